#include "SliderHold.h"

#include "PressWatch.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

SliderHold::SliderHold(QSlider *slider)
    : QObject(slider)
    , m_slider(slider)
    , m_watch(new PressWatch(slider))
{
    slider->installEventFilter(this);
    connect(m_watch, &PressWatch::missedRelease, this, &SliderHold::letGo);
}

bool SliderHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider) {
        // The second press of a double-click comes as a double-click event
        // alone; the slider takes it as a press and drags from it. As the
        // slider does, a press counts only when no other button is down, and
        // the press lasts until the release that leaves no button down: a
        // second button pressed and let go during a drag neither starts nor
        // ends it.
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (!(mouse->buttons() & ~mouse->button())) {
                m_held = true;
                m_watch->pressed(mouse->button());
            }
        } else if (type == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
                m_held = false;
                m_watch->ended();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void SliderHold::drop()
{
    m_watch->ended();
    if (!m_held)
        return;
    // The slider ends its press as on a release; its signals say nothing of
    // it, and the value it takes from the handle is nobody's.
    const QSignalBlocker block(m_slider);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_slider, &release);
    m_held = false;
}

void SliderHold::letGo()
{
    if (!m_held)
        return;
    // The slider ends its press as on the release it missed, and says so:
    // what its owner keeps for the release (a value to save) is done now.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_slider, &release);
    m_held = false;
}
