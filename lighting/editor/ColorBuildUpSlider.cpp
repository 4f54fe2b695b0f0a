/*
 * Draws a 10 x 20 stop handle, a stop-colour square above a pointer triangle. It reports a left
 * press as true and any release as false through sigSelectSliderStatus, which the gradient bar
 * uses to start and end a drag.
 */
#include "ColorBuildUpSlider.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

ColorBuildUpSlider::ColorBuildUpSlider(int stopIndex, QWidget *parent)
    : QWidget(parent)
    , m_stopIndex(stopIndex)
{
    setFixedSize(10, 20);
}

void ColorBuildUpSlider::setColors(const QColor &pointerColor, const QColor &stopColor)
{
    m_pointerColor = pointerColor;
    m_stopColor = stopColor;
    update();
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit sigSelectSliderStatus(true);
    else if (event->button() == Qt::RightButton)
        qDebug() << "---------- RightButton ADD ---------";
}

// A release of any button sends false, so a drag ends on whichever button comes up.
void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *) { emit sigSelectSliderStatus(false); }

void ColorBuildUpSlider::enterEvent(QEvent *event) { QWidget::enterEvent(event); }

void ColorBuildUpSlider::leaveEvent(QEvent *event) { QWidget::leaveEvent(event); }

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(m_pointerColor);
    p.setBrush(m_pointerColor);
    // The apex (5, 20) is the bottom centre and the base runs along y = 10 under the square.
    p.drawPolygon(QPolygon({ QPoint(5, 20), QPoint(0, 10), QPoint(10, 10) }));
    p.setPen(m_stopColor);
    p.setBrush(m_stopColor);
    p.drawRect(QRect(0, 0, 10, 10));
}
