// Light settings panel: direction buttons, the full-colour mark, the slider
// handle and the add-colour slot.
#include "Picture.h"
#include "Style.h"

#include <QConicalGradient>
#include <QtMath>

namespace {

using DrawGlyph = void (*)(QPainter &, qreal, const QColor &);

// Draws two barbs back from the tip at 0.6 radians either side of the reversed direction, using
// the current pen. Angles are in screen terms with y pointing down, so 90 points down; for 0 the
// barbs go up-left and down-left.
void arrowHead(QPainter &p, QPointF tip, qreal angleDeg, qreal len)
{
    const qreal a = qDegreesToRadians(angleDeg);
    for (qreal side : { -1.0, 1.0 }) {
        const qreal w = a + M_PI + side * 0.6;
        p.drawLine(tip, tip + QPointF(qCos(w) * len, qSin(w) * len));
    }
}

// Draws a shaft 0.64 of the width long through the centre, with the head at its forward end. At 36
// px that is a 23.04 px shaft, 9 px barbs and a 3.6 px pen.
void glyphStraight(QPainter &p, qreal u, const QColor &c, qreal angleDeg)
{
    p.setPen(Style::glyphPen(c, u * 0.1));
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF centre(u / 2, u / 2);
    const QPointF d(qCos(a) * u * 0.32, qSin(a) * u * 0.32);
    p.drawLine(centre - d, centre + d);
    arrowHead(p, centre + d, angleDeg, u * 0.25);
}

void glyphRight(QPainter &p, qreal u, const QColor &c) { glyphStraight(p, u, c, 0); }
void glyphLeft(QPainter &p, qreal u, const QColor &c) { glyphStraight(p, u, c, 180); }
void glyphUp(QPainter &p, qreal u, const QColor &c) { glyphStraight(p, u, c, -90); }
void glyphDown(QPainter &p, qreal u, const QColor &c) { glyphStraight(p, u, c, 90); }

// Four short arrows pointing away from (outward) or towards the centre.
void glyphRadial(QPainter &p, qreal u, const QColor &c, bool outward)
{
    p.setPen(Style::glyphPen(c, u * 0.08));
    const QPointF centre(u / 2, u / 2);
    // Draws diagonals at 45, 135, 225 and 315 degrees, each from 0.12 to 0.4 of the width out.
    // Outward heads sit at the outer end and point away; inward heads sit at the inner end, turned
    // by 180 degrees to point at the centre.
    for (int i = 0; i < 4; ++i) {
        const qreal deg = 45 + 90 * i;
        const qreal a = qDegreesToRadians(deg);
        const QPointF inner = centre + QPointF(qCos(a), qSin(a)) * u * 0.12;
        const QPointF outer = centre + QPointF(qCos(a), qSin(a)) * u * 0.4;
        p.drawLine(inner, outer);
        if (outward)
            arrowHead(p, outer, deg, u * 0.14);
        else
            arrowHead(p, inner, deg + 180, u * 0.14);
    }
}

void glyphDispersion(QPainter &p, qreal u, const QColor &c) { glyphRadial(p, u, c, true); }
void glyphGather(QPainter &p, qreal u, const QColor &c) { glyphRadial(p, u, c, false); }

void glyphTurn(QPainter &p, qreal u, const QColor &c, bool clockwise)
{
    p.setPen(Style::glyphPen(c, u * 0.09));
    p.setBrush(Qt::NoBrush);
    const QRectF r(u * 0.2, u * 0.2, u * 0.6, u * 0.6);
    // drawArc takes angles in sixteenths of a degree, counted anticlockwise with y up.
    p.drawArc(r, 120 * 16, 280 * 16);
    // The arc runs anticlockwise from 120 degrees to 40 degrees; its heads
    // show the turning sense.
    const qreal endDeg = clockwise ? 120 : 40;
    const qreal a = qDegreesToRadians(endDeg);
    // The 0.3 radius matches the 0.6 wide arc box. The sine is negated because arc angles count
    // upward while screen y grows downward.
    const QPointF end(u / 2 + qCos(a) * u * 0.3, u / 2 - qSin(a) * u * 0.3);
    // With y up, the anticlockwise tangent at angle t is t + 90, which becomes -t - 90 on screen;
    // the clockwise head sits at the arc's start and is turned by 180. For example, the
    // anticlockwise head at 40 degrees points at -130 (up and left), and the clockwise one at 120
    // points at -30 (up and right).
    const qreal tangent = clockwise ? -endDeg - 90 + 180 : -endDeg - 90;
    arrowHead(p, end, tangent, u * 0.2);
}

void glyphCw(QPainter &p, qreal u, const QColor &c) { glyphTurn(p, u, c, true); }
void glyphUncw(QPainter &p, qreal u, const QColor &c) { glyphTurn(p, u, c, false); }

void addDirection(PictureList &list, const QString &name, DrawGlyph glyph)
{
    // Adds a Def picture in the idle colour and a Sel one in the accent, named like
    // LightRightSel.png. The glyph receives only the width, so it assumes a square picture.
    for (bool selected : { false, true }) {
        const QColor c = selected ? Style::accent() : Style::idle();
        list.append(
            { Picture::Builtin, QStringLiteral("images/deviceLed/Light%1%2.png").arg(name, selected ? "Sel" : "Def"),
                QSize(36, 36), [glyph, c](QPainter &p, const QSize &s) { glyph(p, s.width(), c); } });
    }
}

void drawFullColour(QPainter &p, const QSize &s)
{
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    // Hues start at 90 degrees, the top, and go round through seven stops at sixths. Red at both 0
    // and 1 closes the ring without a seam.
    QConicalGradient hues(r.center(), 90);
    const QColor stops[] = { Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red };
    for (int i = 0; i < 7; ++i)
        hues.setColorAt(i / 6.0, stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawEllipse(r);
}

void drawSliderHandle(QPainter &p, const QSize &s)
{
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    p.setPen(QPen(Style::line(), 1));
    p.setBrush(Style::bright());
    // A radius of half the height gives round ends. At 40 x 32 the inset rect is 38 x 30 with a
    // radius of 15.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void drawAddSlot(QPainter &p, const QSize &s, const QColor &c)
{
    const qreal u = s.width();
    p.setPen(QPen(c, u * 0.06));
    p.setBrush(Qt::NoBrush);
    // The frame is inset 5% with a pen of 6% of the width, and the plus spans 25% to 75%. At 24 px
    // that is a 1.44 px frame and a plus from 6 to 18 px.
    p.drawRect(QRectF(u * 0.05, u * 0.05, u * 0.9, u * 0.9));
    p.setPen(Style::glyphPen(c, u * 0.1));
    p.drawLine(QPointF(u * 0.5, u * 0.25), QPointF(u * 0.5, u * 0.75));
    p.drawLine(QPointF(u * 0.25, u * 0.5), QPointF(u * 0.75, u * 0.5));
}

} // namespace

void addColorToolPictures(PictureList &list)
{
    // Adds twenty pictures in all: sixteen direction buttons (eight names, each in Def and Sel),
    // then the colour wheel, the slider handle and the two add-slot states.
    addDirection(list, QStringLiteral("Right"), glyphRight);
    addDirection(list, QStringLiteral("Left"), glyphLeft);
    addDirection(list, QStringLiteral("Up"), glyphUp);
    addDirection(list, QStringLiteral("Down"), glyphDown);
    addDirection(list, QStringLiteral("Dispersion"), glyphDispersion);
    addDirection(list, QStringLiteral("Gather"), glyphGather);
    addDirection(list, QStringLiteral("Cw"), glyphCw);
    addDirection(list, QStringLiteral("Uncw"), glyphUncw);
    list.append({ Picture::Builtin, QStringLiteral("images/deviceLed/fullColor.png"), QSize(40, 40), drawFullColour });
    list.append(
        { Picture::Builtin, QStringLiteral("images/deviceLed/sliderDef.png"), QSize(40, 32), drawSliderHandle });
    list.append({ Picture::Builtin, QStringLiteral("images/deviceLed/addColorDef.png"), QSize(24, 24),
        [](QPainter &p, const QSize &s) { drawAddSlot(p, s, Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/deviceLed/addColorSel.png"), QSize(24, 24),
        [](QPainter &p, const QSize &s) { drawAddSlot(p, s, Style::accent()); } });
}
