/*
 * Paints a menu button by hand: setIconAndText and setSelected store state and repaint, enter and
 * leave toggle a hover state only while unselected, and paintEvent picks background, icon and text
 * colour from that state.
 */
#include "CustomButton.h"

#include <QPainter>

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    // NoFocus keeps clicks from moving keyboard focus to the button.
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setIconAndText(const QString &iconPath, const QString &text)
{
    m_iconPath = iconPath;
    m_text = text;
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    // Hover is cleared so a button that leaves the selected state paints its normal background
    // until the pointer enters again.
    m_hovered = false;
    update();
}

QString CustomButton::currentIconPath() const
{
    if (!m_selected)
        return m_iconPath;
    // "Def" just before the file name's extension becomes "Sel"; dots in the
    // folder names do not count.
    QString path = m_iconPath;
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.indexOf(QLatin1Char('.'), nameStart);
    // For ":/images/device/defaultDef.png" the name starts after the last slash and the three
    // characters before ".png", whatever they are, become "Sel"; a name with no dot or shorter
    // than three characters is returned unchanged.
    if (dot - nameStart >= 3)
        path.replace(dot - 3, 3, QStringLiteral("Sel"));
    return path;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();
    if (m_selected) {
        painter.fillRect(r, m_selectedBgColor);
        // The selected icon is drawn one pixel larger than the normal 15 by 15 one.
        painter.drawPixmap(QRect(15, 10, 16, 16), QPixmap(currentIconPath()));
    } else {
        painter.fillRect(r, m_hovered ? m_hoverBgColor : m_normalBgColor);
        painter.drawPixmap(QRect(15, 10, 15, 15), QPixmap(m_iconPath));
    }

    QPen pen = painter.pen();
    pen.setColor(m_selected ? m_selectedTextColor : m_normalTextColor);
    pen.setWidth(1);
    painter.setPen(pen);
    QFont f(m_fontFamily, 9);
    f.setWeight(75);
    painter.setFont(f);
    painter.drawText(QRect(QPoint(43, 10), QPoint(182, 59)), Qt::AlignLeft | Qt::AlignTop, m_text);
}

void CustomButton::setThemeColors(const QColor &selectedBg, const QColor &hoverBg, const QColor &normalBg,
    const QColor &text, const QColor &selectedText, const QString &fontFamily)
{
    m_selectedBgColor = selectedBg;
    m_hoverBgColor = hoverBg;
    m_normalBgColor = normalBg;
    m_normalTextColor = text;
    m_selectedTextColor = selectedText;
    m_fontFamily = fontFamily;
}
