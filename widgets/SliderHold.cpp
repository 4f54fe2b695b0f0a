#include "SliderHold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

SliderHold::SliderHold(QSlider *slider)
    : QObject(slider)
    , m_slider(slider)
{
    slider->installEventFilter(this);
}

bool SliderHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider) {
        // The second press of a double-click comes as a double-click event
        // alone; the slider takes it as a press and drags from it.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_held = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_held = false;
    }
    return QObject::eventFilter(watched, event);
}

void SliderHold::drop()
{
    if (!m_held)
        return;
    // The slider ends its press as on a release; its signals say nothing of
    // it, and the value it takes from the handle is nobody's.
    const QSignalBlocker block(m_slider);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_slider, &release);
    m_held = false;
}
