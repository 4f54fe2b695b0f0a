/*
 * A 12 x 12 label that shows its colour as a filled pixmap and turns mouse input into signals. A
 * left press sends its colour; a right press, enter and leave send plain notifications to the
 * block that owns it.
 */
#include "BasicColorItem.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(12, 12);
    setColor(color);
}

void BasicColorItem::setColor(const QColor &color)
{
    m_color = color;
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Source composition writes the colour with its alpha straight over the transparent fill, so a
    // translucent colour stays translucent instead of blending.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(color, Qt::SolidPattern));
    p.drawRect(QRect(0, 0, 12, 12));
    p.end();
    setPixmap(QPixmap::fromImage(image));
    update();
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    // Middle and other buttons emit nothing.
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit sigBasicColorItemMouseEnter();
    update();
}

void BasicColorItem::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit sigBasicColorItemMouseLeave();
    update();
}

void BasicColorItem::paintEvent(QPaintEvent *event) { QLabel::paintEvent(event); }
