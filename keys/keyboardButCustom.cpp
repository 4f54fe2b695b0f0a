/*
 * Paints the key itself on every paint event from a handful of mode flags and colours. The setters
 * only store state; some call update() at once and others leave the repaint to the caller.
 * paintEvent picks the colours by mode and hands them to drawShape. drawShape chooses a rounded
 * rectangle, an ellipse for key 8889, or the L-shaped Enter. The L shape also gets a widget mask,
 * renewed on each paint.
 */
#include "keyboardButCustom.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace {

// Takes the colour by value and returns it with the new alpha. The fill setters use 50 of 255, so
// fills stay translucent while borders stay opaque.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QPen keyPen(const QColor &color, qreal width) { return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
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
    m_keyPosX = x;
    m_keyPosY = y;
}

void keyboardButCustom::setEnterNotch(int x, int y)
{
    m_enterNotchX = x;
    m_enterNotchY = y;
    // Width of the lower part, which needs m_keyWidth set first; for example, a 60 px key with x
    // 15 leaves 45.
    m_enterLowerWidth = m_keyWidth - x;
    // The mask is renewed at every paint; set it now too, so that clicks are
    // right before the key was first shown.
    if (m_isSpecialEnter && m_enterShape == 1)
        setEnterMask();
}

void keyboardButCustom::setKeyInfo(int dec, const QString &text)
{
    m_keyDec = dec;
    m_keyText = text;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setKeyCustomized(bool customized)
{
    m_isCustomized = customized;
    update();
}

void keyboardButCustom::setKeySelected(bool selected, bool repaint)
{
    m_isSelected = selected;
    if (repaint)
        update();
}

void keyboardButCustom::setKeyAssignMode(bool on) { m_isKeyAssignMode = on; }

void keyboardButCustom::setThemeColors(const QColor &clickedColor, const QColor &markColor)
{
    // Hover and the function mark share the mark colour; only selection uses the clicked colour.
    m_hoverFillColor = withAlpha(markColor, 50);
    m_hoverBorderColor = markColor;
    m_selectedFillColor = withAlpha(clickedColor, 50);
    m_selectedBorderColor = clickedColor;
    m_customizedFillColor = withAlpha(markColor, 50);
    m_customizedBorderColor = markColor;
    m_markColor = markColor;
    update();
}

void keyboardButCustom::setHoverFillColor(const QColor &color) { m_hoverFillColor = withAlpha(color, 50); }

void keyboardButCustom::setHoverBorderColor(const QColor &color) { m_hoverBorderColor = color; }

void keyboardButCustom::setSelectedFillColor(const QColor &color) { m_selectedFillColor = withAlpha(color, 50); }

void keyboardButCustom::setSelectedBorderColor(const QColor &color) { m_selectedBorderColor = color; }

void keyboardButCustom::setCustomizedFillColor(const QColor &color) { m_customizedFillColor = withAlpha(color, 50); }

void keyboardButCustom::setCustomizedBorderColor(const QColor &color) { m_customizedBorderColor = color; }

void keyboardButCustom::setCustomLightColor(const QColor &color)
{
    // m_paintedLightColor is invalid after a key-assignment paint, so the first colour set after
    // one always counts as changed.
    m_customLightColor = color;
    // The preview repaints only keys whose colour changed on screen.
    if (m_isLightRepaint && color != m_paintedLightColor)
        update();
}

void keyboardButCustom::setSchemeColor(const QColor &color)
{
    m_schemeColor = color;
    setCustomLightColor(color);
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_isHover = true;
    emit sigCustomButMouseEnter();
    update();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_isHover = false;
    emit sigCustomButMouseLeave();
    update();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor none(0, 0, 0, 0);
    // Modes take precedence in this order: custom-light editing, then the lighting panel, then key
    // assignment. The colour actually shown is recorded for setCustomLightColor's change test.
    const bool showsLight = m_isCustomLightMode || !m_isKeyAssignMode;
    m_paintedLightColor = showsLight ? m_customLightColor : QColor();

    if (m_isCustomLightMode) {
        // Only red, green and blue are tested, so the default transparent (0,0,0,0) also counts as
        // black.
        const bool black
            = m_customLightColor.red() == 0 && m_customLightColor.green() == 0 && m_customLightColor.blue() == 0;
        if (black) {
            // A key without a colour shows only its mark; a drag selection alone leaves it unmarked.
            drawShape(p, none, m_isSelected || m_isHover ? m_markColor : none);
        } else {
            const bool marked = m_isDragSelected || m_isHover || m_isSelected;
            drawShape(p, m_customLightColor, marked ? m_markColor : m_customLightColor);
        }
        return;
    }
    if (!m_isKeyAssignMode) {
        drawShape(p, m_customLightColor, m_customLightColor);
        return;
    }
    // Key assignment: the function mark, then hover over selection on top of it.
    if (m_isCustomized) {
        p.setBrush(Qt::transparent);
        drawShape(p, m_customizedFillColor, m_customizedBorderColor);
    }
    if (m_isSelected || m_isHover) {
        // Hover wins over selection when both apply; the chosen pair is kept in m_fillColor and
        // m_borderColor.
        m_fillColor = m_isHover ? m_hoverFillColor : m_selectedFillColor;
        m_borderColor = m_isHover ? m_hoverBorderColor : m_selectedBorderColor;
        drawShape(p, m_fillColor, m_borderColor);
    }
}

void keyboardButCustom::drawShape(QPainter &p, const QColor &fill, const QColor &border)
{
    // A special Enter whose shape is not 1 draws nothing at all.
    if (m_isSpecialEnter)
        drawEnterShape(p, fill, border);
    else
        drawPlainShape(p, fill, border);
}

void keyboardButCustom::drawPlainShape(QPainter &p, const QColor &fill, const QColor &border)
{
    // Key 8889 gets no fill rectangle, only its ellipse outline. Other keys fill 1 px inside the
    // edge, under the 3 px rounded outline.
    if (m_keyDec != 8889)
        p.fillRect(QRect(1, 1, width() - 2, height() - 2), fill);
    // The outline only: the fill, where there is one, is already down.
    p.setPen(keyPen(border, 3.0));
    p.setBrush(Qt::NoBrush);
    if (m_keyDec == 8889) {
        p.drawEllipse(QRect(QPoint(2, 2), QPoint(m_keyWidth - 2, m_keyHeight - 2)));
    } else {
        p.drawRoundedRect(QRectF(0, 0, m_keyWidth, m_keyHeight), 6.0, 6.0);
    }
}

void keyboardButCustom::drawEnterShape(QPainter &p, const QColor &fill, const QColor &border)
{
    if (m_enterShape != 1)
        return;
    // a and b are the notch's x and y. The straight edges stop 5 px short of each corner, leaving
    // room for the 10 by 10 arc boxes.
    const int a = m_enterNotchX;
    const int b = m_enterNotchY;
    const int w = m_keyWidth;
    const int h = m_keyHeight;
    p.setBrush(Qt::NoBrush);

    // Underside of the upper part's overhang and left side of the lower part.
    p.setPen(keyPen(border, 2.0));
    p.drawLine(5, b, a - 5, b);
    p.drawLine(a, b + 5, a, h - 5);
    // Bottom, right, top and left edges.
    p.setPen(keyPen(border, 3.0));
    p.drawLine(a + 5, h, w - 5, h);
    p.drawLine(w, h - 5, w, 5);
    p.drawLine(w - 5, 0, 5, 0);
    p.drawLine(0, b - 5, 0, 5);
    // Rounded corners, the inner corner of the step included (angles in
    // sixteenths of a degree).
    p.setPen(keyPen(border, 2.0));
    p.drawArc(QRect(0, b - 10, 10, 10), -180 * 16, 90 * 16);
    p.drawArc(QRect(a, h - 10, 10, 10), -180 * 16, 90 * 16);
    p.drawArc(QRect(a - 10, b, 10, 10), 360 * 16, 90 * 16);
    p.drawArc(QRect(w - 10, 0, 10, 10), 360 * 16, 90 * 16);
    p.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    p.drawArc(QRect(w - 10, h - 10, 10, 10), -90 * 16, 90 * 16);
    // This one arc is stroked in the fill colour rather than the border colour, just inside the
    // inner corner of the step.
    p.setPen(keyPen(fill, 2.0));
    p.drawArc(QRect(a - 8, b - 1, 10, 10), 360 * 16, 90 * 16);
    // The two parts' fills.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // With Qt::RelativeSize the radius 6 is a percentage of half of each side, so an upper part 56
    // px wide gets an x radius of about 1.7 px.
    p.drawRoundedRect(QRectF(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    p.drawRoundedRect(QRectF(a + 1, b - 1, m_enterLowerWidth - 3, h - b - 1), 6, 6, Qt::RelativeSize);
    setEnterMask();
}

void keyboardButCustom::setEnterMask()
{
    const int a = m_enterNotchX;
    const int b = m_enterNotchY;
    QPolygon outline;
    // The outline runs 3 px past the notch. For example, with a 60 by 80 key and notch (15, 40),
    // roughly the block from x 0 to 12 and y 43 to 80 is cut away.
    outline << QPoint(0, b + 3) << QPoint(a - 3, b + 3) << QPoint(a - 3, m_keyHeight) << QPoint(m_keyWidth, m_keyHeight)
            << QPoint(m_keyWidth, 0) << QPoint(0, 0) << QPoint(0, b);
    const QRegion region(outline, Qt::OddEvenFill);
    // Compared first so that a paint with an unchanged outline does not set the mask again.
    if (mask() != region)
        setMask(region);
}
