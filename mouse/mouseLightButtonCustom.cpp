/*
 * Draws one LED as a glow: an ellipse of the LED's size filled with a radial gradient from the set
 * colour at the centre to the same colour fully transparent.
 */
#include "mouseLightButtonCustom.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
    m_color = QColor(0, 255, 0, 200);
    update();
}

void mouseLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void mouseLightButtonCustom::setLedSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(qMax(0, width), qMax(0, height));
}

void mouseLightButtonCustom::setLedPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    m_savedX = x;
    m_savedY = y;
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int cx = m_width / 2;
    const int cy = m_height / 2;
    // The gradient's radius is the full width while the ellipse reaches only half of it, so at the
    // edge the colour has faded only half way: from the default alpha of 200 to about 100.
    QRadialGradient gradient(cx, cy, m_width, cx, cy);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, QColor(m_color.red(), m_color.green(), m_color.blue(), 0));
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(m_width - 1, m_height - 1)));
}
