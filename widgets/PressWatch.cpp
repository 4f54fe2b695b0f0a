#include "PressWatch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

PressWatch::PressWatch(QWidget *control)
    : QObject(control)
    , m_control(control)
{ }

void PressWatch::pressed(Qt::MouseButton button)
{
    // Only a press the input knows of can end without the control hearing
    // of it; the application's events show its end only while it is watched.
    const bool reported = QGuiApplication::mouseButtons() & button;
    if (reported && !m_watching)
        qApp->installEventFilter(this);
    else if (!reported && m_watching)
        qApp->removeEventFilter(this);
    m_watching = reported;
}

void PressWatch::ended()
{
    if (!m_watching)
        return;
    m_watching = false;
    qApp->removeEventFilter(this);
}

bool PressWatch::releasedElsewhere() const { return m_watching && QGuiApplication::mouseButtons() == Qt::NoButton; }

bool PressWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_watching || !watched->isWidgetType() || !event->spontaneous()
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return false;
    // A move with no button down, wherever it goes (the control gets the
    // pointer's moves until a release reaches its window), shows the press
    // is over. Elsewhere, so does a release that leaves no button down, or a
    // press with no other button down; the control's own presses and
    // releases are its own to handle.
    const Qt::MouseButtons down = QGuiApplication::mouseButtons();
    if (type == QEvent::MouseMove) {
        if (down != Qt::NoButton)
            return false;
    } else {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == m_control || m_control->isAncestorOf(widget))
            return false;
        const bool press = type != QEvent::MouseButtonRelease;
        if (down != Qt::NoButton && !(press && !(down & ~static_cast<QMouseEvent *>(event)->button())))
            return false;
    }
    ended();
    emit missedRelease();
    return false;
}
