/*
 * Tracks a left-button drag. The press records the start point, each move clamps the pointer to
 * the contents size and repaints, and the release records the end point, hides the rectangle and
 * reports start and end. paintEvent draws the rectangle from the start to the current point with a
 * solid border and a translucent fill of the same colour.
 */
#include "dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{ }

void dragShowArea::setAreaColor(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

QRect dragShowArea::dragRect() const
{
    // The rectangle covers the pixels from the press point up to, but not
    // including, the current point, in whichever direction the drag goes.
    const int left = qMin(m_start.x(), m_current.x());
    const int top = qMin(m_start.y(), m_current.y());
    // Subtracting 1 makes QRect's inclusive corner leave out the current point; for example, start
    // (10,10) and current (20,15) give a 10 by 5 rectangle.
    const int right = qMax(m_start.x(), m_current.x()) - 1;
    const int bottom = qMax(m_start.y(), m_current.y()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_start = m_end = event->localPos().toPoint();
    m_showing = false;
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    m_showing = true;
    QPoint p = event->localPos().toPoint();
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < 0)
        p.setY(0);
    const QRect contents = contentsRect();
    if (p.x() > contents.width())
        p.setX(contents.width());
    if (p.y() > contents.height())
        p.setY(contents.height());
    m_current = p;
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Unlike the moves, the end point is not clamped, so the reported end can lie outside the
    // widget.
    m_end = event->localPos().toPoint();
    m_showing = false;
    update();
    emit sigDragArea(m_start.x(), m_start.y(), m_end.x(), m_end.y());
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_showing)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(m_red, m_green, m_blue, 255), 1, Qt::SolidLine));
    const QRect r = dragRect();
    painter.fillRect(r, QColor(m_red, m_green, m_blue, 100));
    painter.drawRect(r);
}
