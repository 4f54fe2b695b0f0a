#pragma once

#include <QObject>

class QWidget;

// Learns that a press held on a control is over when its release never
// reaches the control: a popup opened during the drag (a field's context menu
// opened from the keyboard) takes the pointer, and the release goes to it.
// While a press the window system reported is held, each mouse event that
// reaches another widget tells whether a button is still down; once none is
// (or a press elsewhere starts with no other button down), the press is over
// and missedRelease() says so, before that event is handled. A press sent to
// the control by hand, which the window system never reported, ends only at
// the control's own release.
class PressWatch : public QObject
{
    Q_OBJECT
public:
    // Watches for the control for as long as the control lives.
    explicit PressWatch(QWidget *control);

    // The control took a press of this button with no other button down.
    void pressed(Qt::MouseButton button);
    // The press ended where the control saw it: its release, or its owner
    // let go of it.
    void ended();
    // Whether the press is over though no release reached the control: the
    // window system reported it, and reports no button down now.
    bool releasedElsewhere() const;

signals:
    // The press is over though no release reached the control; the watch
    // has ended.
    void missedRelease();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
    bool m_watching = false;
};
