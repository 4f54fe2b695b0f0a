/*
 * Paints the stops given to setColorBuildUp as a left-to-right gradient across the widget. Nothing
 * is painted until stops are set, or while the colour list is empty.
 */
#include "buildUpColorShowArea.h"

#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{ }

void buildUpColorShowArea::setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors)
{
    m_positions = positions;
    m_colors = colors;
    m_isValid = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    if (!m_isValid || m_colors.isEmpty())
        return;
    QPainter p(this);
    QLinearGradient gradient(0, 0, width(), 0);
    // Stops pair up by index, so extra entries in the longer list are ignored; each position is
    // clamped to 0..1.
    const int n = qMin(m_positions.size(), m_colors.size());
    for (int i = 0; i < n; ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_colors.at(i));
    p.fillRect(rect(), gradient);
}
