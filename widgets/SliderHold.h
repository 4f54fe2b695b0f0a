#pragma once

#include <QObject>

class QSlider;

class PressWatch;

// Follows the presses on a slider (its handle dragged or its groove held, from
// a single press or from the second press of a double-click), so that its
// owner can end one at once: drop() makes the slider let go as on a release,
// without a signal, and the moves and the release of that press then find no
// press to act on. The next press works as ever.
//
// A press is held only while a button is down: when its release goes
// elsewhere (a popup opened during the drag takes it), the slider lets go as
// soon as the application sees no button down, with its signals, as on the
// release it missed.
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
    void letGo();

    QSlider *m_slider;
    PressWatch *m_watch;
    bool m_held = false;
};
