/*
 * Draws a battery gauge: setValue clamps the level, picks the bar colour and width and repaints,
 * and paintEvent draws the cell, its nub, the bar and, when text is on, the percent label.
 */
#include "BatteryItem.h"

#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{ }

void BatteryItem::setValue(int level)
{
    // A device may report a level outside the percent range; keep the bar
    // inside its cell.
    level = qBound(0, level, 100);
    // Without the label the bar stays green; with it, 25 or less is red-orange and 50 or less
    // amber. The colour is chosen here, so setShowText changes it only at the next setValue.
    if (!m_showText)
        m_fillColor = QColor(100, 150, 100, 255);
    else if (level <= 25)
        m_fillColor = QColor(255, 60, 0, 255);
    else if (level <= 50)
        m_fillColor = QColor(200, 140, 0, 255);
    else
        m_fillColor = QColor(100, 150, 100, 255);
    m_value = level;
    // A quarter pixel per percent: 100 gives 25 px spanning x 2..26, 60 gives 15 px, and 3 gives
    // 0, so no bar is drawn.
    m_fillWidth = level / 4;
    update();
}

void BatteryItem::setFillColor(const QColor &color) { m_storedColor = color; }

void BatteryItem::setShowText(bool show)
{
    m_showText = show;
    update();
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(136, 205, 12));
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2);
    painter.drawRect(QRect(QPoint(29, 5), QPoint(29, 10)));
    painter.drawRect(QRect(QPoint(29, 5), QPoint(30, 10)));

    painter.setPen(m_fillColor);
    painter.setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    if (m_fillWidth > 0)
        painter.drawRect(QRect(QPoint(2, 2), QPoint(m_fillWidth + 1, 12)));

    if (m_showText) {
        QFont f(QStringLiteral("Microsoft YaHei"), 7, 75, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(f);
        painter.setPen(QColor(235, 245, 245));
        painter.drawText(QRect(2, 2, 25, 11), Qt::AlignCenter, QString::number(m_value) + QStringLiteral("%"));
    }
}
