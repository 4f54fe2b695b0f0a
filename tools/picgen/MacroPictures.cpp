// Macro page: list and event buttons, record button, event kinds and the
// press and release marks of the event rows.
#include "Picture.h"
#include "Style.h"

#include <QtMath>

namespace {

using DrawGlyph = void (*)(QPainter &, const QRectF &, const QColor &);

// Every macro glyph measures from (0, 0) by the width alone, so it draws correctly only in a
// square rect at the origin, which is what add() always passes.
qreal unit(const QRectF &r) { return r.width(); }

void glyphDownload(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.08));
    // The arrow shaft stops at 0.62 while the wings meet at 0.63, so the stroke ends overlap at
    // the tip.
    p.drawLine(QPointF(u * 0.5, u * 0.18), QPointF(u * 0.5, u * 0.62));
    p.drawLine(QPointF(u * 0.32, u * 0.45), QPointF(u * 0.5, u * 0.63));
    p.drawLine(QPointF(u * 0.68, u * 0.45), QPointF(u * 0.5, u * 0.63));
    // Three lines draw the tray under the arrow: two short uprights and the base between them.
    p.drawLine(QPointF(u * 0.2, u * 0.7), QPointF(u * 0.2, u * 0.82));
    p.drawLine(QPointF(u * 0.2, u * 0.82), QPointF(u * 0.8, u * 0.82));
    p.drawLine(QPointF(u * 0.8, u * 0.82), QPointF(u * 0.8, u * 0.7));
}

void glyphAdd(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.08));
    p.drawLine(QPointF(u * 0.5, u * 0.2), QPointF(u * 0.5, u * 0.8));
    p.drawLine(QPointF(u * 0.2, u * 0.5), QPointF(u * 0.8, u * 0.5));
}

void glyphClear(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.07));
    p.setBrush(Qt::NoBrush);
    // The lid line, followed by the three strokes of its small handle above it.
    p.drawLine(QPointF(u * 0.2, u * 0.28), QPointF(u * 0.8, u * 0.28));
    p.drawLine(QPointF(u * 0.4, u * 0.28), QPointF(u * 0.42, u * 0.18));
    p.drawLine(QPointF(u * 0.42, u * 0.18), QPointF(u * 0.58, u * 0.18));
    p.drawLine(QPointF(u * 0.58, u * 0.18), QPointF(u * 0.6, u * 0.28));
    // The bin body is an open path with no closing edge, so its top stays open under the lid.
    QPainterPath bin;
    bin.moveTo(u * 0.28, u * 0.34);
    bin.lineTo(u * 0.32, u * 0.84);
    bin.lineTo(u * 0.68, u * 0.84);
    bin.lineTo(u * 0.72, u * 0.34);
    p.drawPath(bin);
    p.drawLine(QPointF(u * 0.44, u * 0.44), QPointF(u * 0.45, u * 0.74));
    p.drawLine(QPointF(u * 0.56, u * 0.44), QPointF(u * 0.55, u * 0.74));
}

void glyphArrow(QPainter &p, const QRectF &r, const QColor &c, bool up)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.08));
    // One routine draws both arrows by swapping the tip and tail ends; for the up arrow on 48
    // pixels the tip is at y 9.6, the tail at 38.4 and the wings at 20.16.
    const qreal tip = up ? 0.2 : 0.8, tail = up ? 0.8 : 0.2, wing = up ? 0.42 : 0.58;
    p.drawLine(QPointF(u * 0.5, u * tip), QPointF(u * 0.5, u * tail));
    p.drawLine(QPointF(u * 0.5, u * tip), QPointF(u * 0.28, u * wing));
    p.drawLine(QPointF(u * 0.5, u * tip), QPointF(u * 0.72, u * wing));
}

void glyphUp(QPainter &p, const QRectF &r, const QColor &c) { glyphArrow(p, r, c, true); }
void glyphDown(QPainter &p, const QRectF &r, const QColor &c) { glyphArrow(p, r, c, false); }

void glyphTime(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(u * 0.5, u * 0.5), u * 0.33, u * 0.33);
    // The short hand points up and the other points down and to the right from the centre.
    p.drawLine(QPointF(u * 0.5, u * 0.5), QPointF(u * 0.5, u * 0.3));
    p.drawLine(QPointF(u * 0.5, u * 0.5), QPointF(u * 0.65, u * 0.6));
}

void glyphRecord(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.07));
    p.setBrush(Qt::NoBrush);
    // A ring of radius 0.38 is drawn with the pen, then a filled dot of radius 0.2 is drawn with
    // no pen.
    p.drawEllipse(QPointF(u * 0.5, u * 0.5), u * 0.38, u * 0.38);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(u * 0.5, u * 0.5), u * 0.2, u * 0.2);
}

void glyphKeyboard(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.06));
    p.setBrush(Qt::NoBrush);
    // The keyboard outline spans from 0.1 to 0.9 of the width and from 0.26 to 0.74 of the height.
    p.drawRoundedRect(QRectF(u * 0.1, u * 0.26, u * 0.8, u * 0.48), u * 0.06, u * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Two rows of five keys, stepped 0.13 apart from x 0.2, so the last key ends at 0.79, inside
    // the outline.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(u * (0.2 + col * 0.13), u * (0.35 + row * 0.11), u * 0.07, u * 0.06));
    }
    // The space bar lies under the key rows.
    p.drawRect(QRectF(u * 0.3, u * 0.6, u * 0.4, u * 0.05));
}

void glyphMouse(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.06));
    p.setBrush(Qt::NoBrush);
    // The body is a tall rounded rect; a line to 0.4 and a cross line at 0.4 mark the two buttons.
    p.drawRoundedRect(QRectF(u * 0.3, u * 0.14, u * 0.4, u * 0.72), u * 0.2, u * 0.2);
    p.drawLine(QPointF(u * 0.5, u * 0.14), QPointF(u * 0.5, u * 0.4));
    p.drawLine(QPointF(u * 0.3, u * 0.4), QPointF(u * 0.7, u * 0.4));
}

void glyphPress(QPainter &p, const QRectF &r, const QColor &c, bool down)
{
    const qreal u = unit(r);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath tri;
    // With down true the filled triangle points downward, otherwise upward; its base and apex move
    // so that both fall inside 0.25 to 0.75 of the height.
    if (down) {
        tri.moveTo(u * 0.2, u * 0.3);
        tri.lineTo(u * 0.8, u * 0.3);
        tri.lineTo(u * 0.5, u * 0.75);
    } else {
        tri.moveTo(u * 0.2, u * 0.7);
        tri.lineTo(u * 0.8, u * 0.7);
        tri.lineTo(u * 0.5, u * 0.25);
    }
    tri.closeSubpath();
    p.drawPath(tri);
}

void glyphDelete(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(u * 0.5, u * 0.5), u * 0.38, u * 0.38);
    // The cross uses a thicker pen than the ring.
    p.setPen(Style::glyphPen(c, u * 0.08));
    p.drawLine(QPointF(u * 0.36, u * 0.36), QPointF(u * 0.64, u * 0.64));
    p.drawLine(QPointF(u * 0.64, u * 0.36), QPointF(u * 0.36, u * 0.64));
}

void glyphSure(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.1));
    // The check mark is two strokes that meet at (0.42, 0.74).
    p.drawLine(QPointF(u * 0.2, u * 0.52), QPointF(u * 0.42, u * 0.74));
    p.drawLine(QPointF(u * 0.42, u * 0.74), QPointF(u * 0.8, u * 0.28));
}

void glyphCancel(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Style::glyphPen(c, u * 0.1));
    p.drawLine(QPointF(u * 0.25, u * 0.25), QPointF(u * 0.75, u * 0.75));
    p.drawLine(QPointF(u * 0.75, u * 0.25), QPointF(u * 0.25, u * 0.75));
}

void glyphDots(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal u = unit(r);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Three dots 0.2 of the width apart, centred on the middle row.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(u * (0.3 + i * 0.2), u * 0.5), u * 0.06, u * 0.06);
}

void add(PictureList &list, const QString &path, DrawGlyph glyph, const QColor &color)
{
    // Every macro picture is a built-in 48 by 48 PNG. The glyph pointer and the colour are
    // captured by value, so the entry does not depend on the caller's variables.
    list.append({ Picture::Builtin, path, QSize(48, 48),
        [glyph, color](QPainter &p, const QSize &s) { glyph(p, QRectF(QPointF(0, 0), s), color); } });
}

// A button picture: the plain glyph at rest, in the accent colour when hovered.
void addPair(PictureList &list, const QString &folder, const QString &name, DrawGlyph glyph)
{
    // For example, folder "macro" and name "download" give images/macro/downloadDef.png in the
    // idle colour and images/macro/downloadSel.png in the accent colour.
    add(list, QStringLiteral("images/%1/%2Def.png").arg(folder, name), glyph, Style::idle());
    add(list, QStringLiteral("images/%1/%2Sel.png").arg(folder, name), glyph, Style::accent());
}

} // namespace

void addMacroPictures(PictureList &list)
{
    // Eleven pairs and four single pictures append 26 entries in all.
    const QString macro = QStringLiteral("macro");
    addPair(list, macro, QStringLiteral("download"), glyphDownload);
    addPair(list, macro, QStringLiteral("add"), glyphAdd);
    addPair(list, macro, QStringLiteral("record"), glyphRecord);
    addPair(list, macro, QStringLiteral("clearMacro"), glyphClear);
    addPair(list, macro, QStringLiteral("moveUp"), glyphUp);
    addPair(list, macro, QStringLiteral("moveDown"), glyphDown);
    addPair(list, macro, QStringLiteral("time"), glyphTime);
    addPair(list, macro, QStringLiteral("delete"), glyphDelete);
    addPair(list, macro, QStringLiteral("sure"), glyphSure);
    addPair(list, macro, QStringLiteral("cancel"), glyphCancel);
    addPair(list, QStringLiteral("publicIco"), QStringLiteral("dian"), glyphDots);
    add(list, QStringLiteral("images/macro/keyboardSel.png"), glyphKeyboard, Style::accent());
    add(list, QStringLiteral("images/macro/mouseSel.png"), glyphMouse, Style::accent());
    // A lambda with no captures converts to the DrawGlyph function pointer, which is how the extra
    // bool of glyphPress is fixed here.
    add(
        list, QStringLiteral("images/macro/keyDownSel.png"),
        [](QPainter &p, const QRectF &r, const QColor &c) { glyphPress(p, r, c, true); }, Style::accent());
    add(
        list, QStringLiteral("images/macro/keyUpDef.png"),
        [](QPainter &p, const QRectF &r, const QColor &c) { glyphPress(p, r, c, false); }, Style::idle());
}
