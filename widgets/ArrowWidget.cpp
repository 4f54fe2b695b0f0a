#include "ArrowWidget.h"

#include "DDataManager.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

ArrowWidget::ArrowWidget(int direction, QWidget *parent, Opening opening)
    : QDialog(parent)
    , m_opening(opening)
    , m_direction(direction)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(bubbleWindowFlags(opening));
    if (opening == Opening::ByHover) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    setWindowOpacity(0.9);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    installEventFilter(this);
    m_startPos = 50;

    const QStringList parts = DDataManager::instance()->m_themeColor.AllBgColor.split(QLatin1Char(','));
    const int r = parts.value(0).trimmed().toInt();
    const int g = parts.value(1).trimmed().toInt();
    const int b = parts.value(2).trimmed().toInt();
    m_bgColor = QColor(r, g, b, 255);
}

Qt::WindowFlags ArrowWidget::bubbleWindowFlags(Opening opening)
{
    // Never a pop-up: on X11 a pop-up grabs the pointer and the keyboard, so
    // the control under a hover bubble would stop getting its leave and its
    // clicks. A tool-tip window grabs nothing.
    const Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (opening == Opening::ByHover)
        return flags | Qt::WindowTransparentForInput;
    return flags;
}

void ArrowWidget::setFixedSize(int w, int h) { QWidget::setFixedSize(w, h); }

void ArrowWidget::setStartPos(int x) { m_startPos = x; }

QRect ArrowWidget::bodyRect() const
{
    const int w = width();
    const int h = height();
    if (m_direction == 0)
        return QRect(15, 25, w - 30, h - 40);
    return QRect(15, 15, w - 30, h - 30);
}

QMargins ArrowWidget::contentMargins() const
{
    if (m_direction == 0)
        return QMargins(15, 25, 15, 15);
    return QMargins(15, 15, 15, 15);
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(contentMargins());
    layout->addWidget(content);
}

QPainterPath ArrowWidget::bubblePath() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(bodyRect()), 5, 5);
    QPolygonF arrow;
    const int h = height();
    if (m_direction == 0)
        arrow << QPointF(m_startPos, 25) << QPointF(m_startPos + 7, 15) << QPointF(m_startPos + 15, 25);
    else if (m_direction == 1)
        arrow << QPointF(m_startPos, h - 15) << QPointF(m_startPos + 7, h) << QPointF(m_startPos + 15, h - 15);
    if (!arrow.isEmpty()) {
        QPainterPath arrowPath;
        arrowPath.addPolygon(arrow);
        arrowPath.closeSubpath();
        path = path.united(arrowPath);
    }
    return path;
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bgColor);
    painter.drawPath(bubblePath());
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_opening != Opening::ByClick)
        return;
    // An X11 tool-tip window is override-redirect: the window manager never
    // gives it the focus, so it is never deactivated by a click elsewhere.
    // The bubble watches the presses itself from the next event on, so that
    // the press that opened it, still on its way to the parents of the
    // control, does not close it again.
    QTimer::singleShot(0, this, [this] { watchOutsidePresses(isVisible()); });
}

void ArrowWidget::hideEvent(QHideEvent *event)
{
    watchOutsidePresses(false);
    QDialog::hideEvent(event);
}

void ArrowWidget::watchOutsidePresses(bool on)
{
    if (on == m_watchingPresses)
        return;
    m_watchingPresses = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ArrowWidget::isOutside(QObject *watched) const
{
    // Presses reach the filter once for the window and once per widget on
    // their way; the widget deliveries decide.
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() != this;
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    if (m_watchingPresses && watched != this) {
        switch (event->type()) {
        case QEvent::ApplicationStateChange:
            // A click in another application's window.
            if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
                hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            if (isOutside(watched))
                hide();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
