#include "keyboardButCustom.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}
} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
}

keyboardButCustom::~keyboardButCustom() = default;

void keyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
}

void keyboardButCustom::setKeyPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
}

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void keyboardButCustom::setKeyCell(int row, int col)
{
    m_row = row;
    m_col = col;
}

void keyboardButCustom::setKeySelected(bool selected, bool repaint)
{
    m_isSelected = selected;
    if (repaint)
        update();
}

void keyboardButCustom::setEnterKeyNotch(int width, int height)
{
    m_notchWidth = width;
    m_notchHeight = height;
    update();
}

void keyboardButCustom::setThemeColors(const QColor &clickedColor, const QColor &customColor)
{
    m_clickedColor = clickedColor;
    m_customColor = customColor;
    update();
}

void keyboardButCustom::setKeyAssignMode(bool on)
{
    m_isAssignMode = on;
    update();
}

void keyboardButCustom::setKeyCustomized(bool customized)
{
    m_hasFunction = customized;
    update();
}

void keyboardButCustom::setCustomLightColor(const QColor &color)
{
    // The preview repaints only keys whose colour changed on screen.
    const bool shown = color == m_customLightColor && color == m_paintedLightColor;
    m_customLightColor = color;
    if ((m_isCustomLight || m_isLightRepaint) && !shown)
        update();
}

QPainterPath keyboardButCustom::keyShape() const
{
    QPainterPath path;
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_keyDec == 8889) {
        path.addEllipse(r);
    } else if (m_isSpecialEnterKey && m_enterKeyShape == 1 && m_notchWidth > 0 && m_notchHeight > 0
        && m_notchWidth < r.width() && m_notchHeight < r.height()) {
        // Upper part full width, lower part narrower by the notch, cut at the lower left.
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left() + m_notchWidth, r.bottom());
        path.lineTo(r.left() + m_notchWidth, r.top() + m_notchHeight);
        path.lineTo(r.left(), r.top() + m_notchHeight);
        path.closeSubpath();
    } else {
        path.addRoundedRect(r, 6, 6);
    }
    return path;
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath shape = keyShape();
    const bool circle = m_keyDec == 8889;
    m_paintedLightColor = m_isAssignMode ? QColor() : m_customLightColor;
    if (m_isAssignMode) {
        QColor outline;
        if (m_isSelected)
            outline = m_clickedColor;
        else if (m_isHovered || m_hasFunction)
            outline = m_customColor;
        if (outline.isValid()) {
            p.setPen(QPen(outline, 2));
            p.setBrush(circle ? QBrush(Qt::NoBrush) : QBrush(withAlpha(outline, 50)));
            p.drawPath(shape);
        } else if (circle) {
            p.setPen(QPen(withAlpha(m_customColor, 160), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shape);
        }
        return;
    }
    // Light display: the key's colour, with outlines in custom-light mode.
    p.setPen(Qt::NoPen);
    p.setBrush(circle ? QBrush(Qt::NoBrush) : QBrush(m_customLightColor));
    p.drawPath(shape);
    if (m_isCustomLight) {
        QColor outline;
        if (m_isSelected || m_isDragMark)
            outline = m_clickedColor;
        else if (m_isHovered)
            outline = m_customColor;
        if (outline.isValid()) {
            p.setPen(QPen(outline, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shape);
        }
    } else if (circle) {
        p.setPen(QPen(m_customLightColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_isHovered = true;
    update();
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_isHovered = false;
    update();
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
