// Window chrome: title-bar buttons, logos, tray icon, control arrows and the
// default menu icon.
#include "Picture.h"
#include "Style.h"

#include <QtMath>

namespace {

using DrawGlyph = void (*)(QPainter &, const QRectF &, const QColor &);

// Draws an X whose arms span the middle 36% of the square, because each side is inset by 32%. For
// a 32 px button the cross runs from 10.24 to 21.76 px with a 3.52 px pen.
void glyphClose(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.11));
    const QRectF g = r.adjusted(r.width() * 0.32, r.height() * 0.32, -r.width() * 0.32, -r.height() * 0.32);
    p.drawLine(g.topLeft(), g.bottomRight());
    p.drawLine(g.topRight(), g.bottomLeft());
}

// A horizontal bar through the vertical centre, running from 30% to 70% of the width.
void glyphMin(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.11));
    p.drawLine(
        QPointF(r.left() + r.width() * 0.3, r.center().y()), QPointF(r.right() - r.width() * 0.3, r.center().y()));
}

void glyphMax(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.09));
    // The Sel picture leaves the accent brush set from its disc, so without this the square would
    // be filled instead of outlined.
    p.setBrush(Qt::NoBrush);
    const qreal m = r.width() * 0.31;
    p.drawRoundedRect(r.adjusted(m, m, -m, -m), r.width() * 0.05, r.width() * 0.05);
}

// Two overlapping squares, each 0.34 of the width, with the front one shifted 0.1 left and down.
// The back square is drawn as separate lines only where the front one does not cover it: its top
// and right edges, its left edge down to the front's top, and its bottom edge from the front's
// right side.
void glyphRestore(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.08));
    // Cleared for the same reason as in glyphMax, so the front square stays an outline on the
    // accent disc.
    p.setBrush(Qt::NoBrush);
    const qreal u = r.width();
    const QRectF back(r.left() + u * 0.38, r.top() + u * 0.28, u * 0.34, u * 0.34);
    const QRectF front(r.left() + u * 0.28, r.top() + u * 0.38, u * 0.34, u * 0.34);
    p.drawLine(back.topLeft(), back.topRight());
    p.drawLine(back.topRight(), back.bottomRight());
    p.drawLine(back.topLeft(), QPointF(back.left(), front.top()));
    p.drawLine(QPointF(front.right(), back.bottom()), back.bottomRight());
    p.drawRect(front);
}

void glyphGear(QPainter &p, const QRectF &r, const QColor &c)
{
    const QPointF centre = r.center();
    const qreal outer = r.width() * 0.40, inner = r.width() * 0.29, hole = r.width() * 0.13;
    QPainterPath gear;
    const int teeth = 8;
    // Walks 32 points at 11.25 degree steps. Positions 0 and 1 of every four lie on the outer
    // radius and positions 2 and 3 on the inner one, which gives eight teeth with flat tops and
    // slanted sides. At 36 px the radii are 14.4 and 10.44 px.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = (qreal(i) / (teeth * 4)) * 2 * M_PI;
        const qreal rad = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF pt(centre.x() + rad * qCos(a), centre.y() + rad * qSin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath holePath;
    holePath.addEllipse(centre, hole, hole);
    // Filling rather than stroking means the current pen has no effect, and subtracting the 13%
    // hole leaves the centre transparent.
    p.fillPath(gear.subtracted(holePath), c);
}

// A title-bar button: the plain glyph at rest, the glyph on an accent disc when
// hovered or pressed.
void addWindowButton(PictureList &list, const QString &name, int px, DrawGlyph glyph)
{
    list.append({ Picture::Builtin, QStringLiteral("images/mainpage/%1Def.png").arg(name), QSize(px, px),
        [glyph](QPainter &p, const QSize &s) { glyph(p, QRectF(QPointF(0, 0), s), Style::idle()); } });
    // The disc is inset 1 px and drawn with no pen before the glyph, so the glyph lands on top of
    // it in the bright colour.
    list.append({ Picture::Builtin, QStringLiteral("images/mainpage/%1Sel.png").arg(name), QSize(px, px),
        [glyph](QPainter &p, const QSize &s) {
            const QRectF r(QPointF(0, 0), s);
            p.setPen(Qt::NoPen);
            p.setBrush(Style::accent());
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
            glyph(p, r, Style::bright());
        } });
}

void drawTitleLogo(QPainter &p, const QSize &s, const QColor &accent)
{
    const QRectF r(QPointF(0, 0), s);
    const qreal h = r.height();
    // The emblem sits in a square 2 px shorter than the height, and the wordmark box starts 8 px
    // after it. At 400 x 60 that is a 58 px emblem and a 330 px wide text box at x = 68.
    Style::drawEmblem(p, QRectF(2, 1, h - 2, h - 2), accent);
    Style::drawWordmark(p, QRectF(h + 8, 0, r.width() - h - 10, h), QStringLiteral("TAVRIN"), h * 0.62, Style::bright(),
        Qt::AlignLeft, h * 0.12);
}

void drawChevron(QPainter &p, const QSize &s, const QColor &c)
{
    const QRectF r(QPointF(0, 0), s);
    p.setPen(Style::glyphPen(c, r.width() * 0.12));
    QPolygonF v;
    // A downward V from 22% to 78% of the width, with its point at 64% of the height. At 24 px the
    // points are (5.28, 8.64), (12, 15.36) and (18.72, 8.64).
    v << QPointF(r.width() * 0.22, r.height() * 0.36) << QPointF(r.width() * 0.5, r.height() * 0.64)
      << QPointF(r.width() * 0.78, r.height() * 0.36);
    p.drawPolyline(v);
}

} // namespace

void addChromePictures(PictureList &list)
{
    addWindowButton(list, QStringLiteral("closeWindow"), 32, glyphClose);
    addWindowButton(list, QStringLiteral("minWindow"), 32, glyphMin);
    addWindowButton(list, QStringLiteral("maxWindow"), 32, glyphMax);
    addWindowButton(list, QStringLiteral("intoMaxWindow"), 32, glyphRestore);
    addWindowButton(list, QStringLiteral("setting"), 36, glyphGear);

    list.append(
        { Picture::Builtin, QStringLiteral("images/tavrinLogo.png"), QSize(128, 128), [](QPainter &p, const QSize &s) {
             const QRectF r(QPointF(0, 0), s);
             // Uses the same 22% corner ratio and emblem margins as the desktop icons, but with a
             // fixed 2 px inset instead of one 32nd of the width.
             Style::fillRounded(p, r.adjusted(2, 2, -2, -2), s.width() * 0.22, Style::base());
             Style::drawEmblem(p, r.adjusted(s.width() * 0.16, s.width() * 0.14, -s.width() * 0.16, -s.width() * 0.14),
                 Style::accent());
         } });
    list.append(
        { Picture::Builtin, QStringLiteral("images/trayLogo.ico"), QSize(32, 32), [](QPainter &p, const QSize &s) {
             const QRectF r(QPointF(0, 0), s);
             // At this size a fixed 6 px radius replaces the 22% ratio, and the emblem keeps 4 px
             // side margins and 3 px top and bottom margins.
             Style::fillRounded(p, r, 6, Style::base());
             Style::drawEmblem(p, r.adjusted(4, 3, -4, -3), Style::accent());
         } });
    list.append({ Picture::Builtin, QStringLiteral("images/leftTopLogo.png"), QSize(400, 60),
        [](QPainter &p, const QSize &s) { drawTitleLogo(p, s, Style::accent()); } });
    // Adds one more logo per theme, each in that theme's accent. The theme is captured by value,
    // so each drawing function keeps its own copy after the loop ends.
    for (const Style::Theme &theme : Style::themes()) {
        list.append({ Picture::Builtin, QStringLiteral("images/mainpage/leftTopLogo_%1.png").arg(theme.name),
            QSize(400, 60), [theme](QPainter &p, const QSize &s) { drawTitleLogo(p, s, theme.accent); } });
    }

    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/comboxDef.png"), QSize(24, 24),
        [](QPainter &p, const QSize &s) { drawChevron(p, s, Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/comboxSel.png"), QSize(24, 24),
        [](QPainter &p, const QSize &s) { drawChevron(p, s, Style::accent()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/checkBoxDef.png"), QSize(26, 26),
        [](QPainter &p, const QSize &s) {
            // The 2 px inset leaves a 22 px box, so the 2 px outline is not clipped at the picture
            // edge.
            const QRectF r = QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2);
            p.setPen(Style::glyphPen(Style::idle(), 2));
            p.setBrush(Style::panel());
            p.drawRoundedRect(r, 4, 4);
        } });
    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/checkBoxSel.png"), QSize(26, 26),
        [](QPainter &p, const QSize &s) {
            const QRectF r = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
            Style::fillRounded(p, r, 4, Style::accent());
            p.setPen(Style::glyphPen(Style::bright(), 3));
            QPolygonF tick;
            // The tick uses absolute pixel positions fitted to the 26 x 26 size, so changing that
            // size means rescaling these points.
            tick << QPointF(6.5, 13.5) << QPointF(11, 18) << QPointF(19.5, 8.5);
            p.drawPolyline(tick);
        } });

    // Default icon of the device page's menu buttons: four tiles.
    auto tiles = [](QPainter &p, const QSize &s, const QColor &c) {
        // Splits the square into a 2 x 2 grid of half-width cells and insets each cell by 2 px. At
        // 32 px this gives 12 px tiles at 2 and 18 px, with a 4 px gap between them.
        const qreal u = s.width() / 2.0;
        for (int i = 0; i < 4; ++i)
            Style::fillRounded(p, QRectF((i % 2) * u + 2, (i / 2) * u + 2, u - 4, u - 4), 3, c);
    };
    list.append({ Picture::Builtin, QStringLiteral("images/device/defaultDef.png"), QSize(32, 32),
        [tiles](QPainter &p, const QSize &s) { tiles(p, s, Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/device/defaultSel.png"), QSize(32, 32),
        [tiles](QPainter &p, const QSize &s) { tiles(p, s, Style::accent()); } });
}
