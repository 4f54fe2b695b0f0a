#pragma once

#include <QObject>

class QSlider;

// Follows the presses on a slider (its handle dragged or its groove held, from
// a single press or from the second press of a double-click), so that its
// owner can end one at once: drop() makes the slider let go as on a release,
// without a signal, and the moves and the release of that press then find no
// press to act on. The next press works as ever.
class SliderHold : public QObject
{
    Q_OBJECT
public:
    // Watches the slider for as long as the slider lives.
    explicit SliderHold(QSlider *slider);

    void drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSlider *m_slider;
    bool m_held = false;
};
