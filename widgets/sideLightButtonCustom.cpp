/*
 * Paints a side-light bar as a linear gradient along its longer side, transparent at both ends and
 * full colour in the middle. setFixedSize records the size the painting uses, and setPosition sets
 * both the current and the home position.
 */
#include "sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
    update();
}

void sideLightButtonCustom::setColor(QColor color)
{
    if (color == m_color)
        return; // nothing changes on screen
    m_color = color;
    update();
}

void sideLightButtonCustom::setFixedSize(int w, int h)
{
    m_width = w;
    m_height = h;
    QWidget::setFixedSize(w, h);
}

void sideLightButtonCustom::setPosition(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_homeX = x;
    m_homeY = y;
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    // A square has no longer side to run the gradient along, so nothing is drawn.
    if (m_width == m_height)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const bool horizontal = m_width > m_height;
    QLinearGradient gradient(0, 0, horizontal ? m_width : 0, horizontal ? 0 : m_height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_color);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);

    const QRect r(0, 0, m_width, m_height);
    if (horizontal && m_drawRounded) {
        // A radius just under half the height makes the ends nearly semicircular; for example,
        // height 10 gives radius 4.
        const int radius = m_height / 2 - 1;
        painter.drawRoundedRect(r, radius, radius);
    } else {
        painter.drawRect(r);
    }
}
