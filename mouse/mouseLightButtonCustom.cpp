#include "mouseLightButtonCustom.h"

#include <QPainter>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
}

void mouseLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}
