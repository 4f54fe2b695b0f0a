#include "buildUpColorShowArea.h"

#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorBuildUp(QList<double> positions, QList<QColor> colors)
{
    m_positions = positions;
    m_colors = colors;
    m_isValid = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    if (!m_isValid)
        return;
    QPainter p(this);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), 0));
    for (int i = 0; i < m_positions.size() && i < m_colors.size(); ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_colors.at(i));
    p.fillRect(rect(), gradient);
}
