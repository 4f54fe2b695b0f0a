#include "ArrowWidget.h"

#include "DDataManager.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

ArrowWidget::ArrowWidget(int direction, QWidget *parent)
    : QDialog(parent)
    , m_direction(direction)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(bubbleWindowFlags());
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

Qt::WindowFlags ArrowWidget::bubbleWindowFlags()
{
    // An X11 tool-tip window is override-redirect: the window manager never
    // gives it the focus, so it would never be deactivated by a click
    // elsewhere. A pop-up window looks the same and is closed by Qt on any
    // click outside it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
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

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
