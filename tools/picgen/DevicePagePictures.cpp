// Pictures of the device page: its tab icons, the pictures of the device
// kinds in the device strip, the icons of the key-function menu and of the
// light modes, and the small buttons of its lists.
#include "Picture.h"
#include "Style.h"

#include <QPainterPath>

namespace {

using Glyph = std::function<void(QPainter &, const QRectF &, const QColor &)>;

// A pair of icons: the glyph in the idle colour and in the accent colour.
void addPair(PictureList &list, const QString &stem, int px, const Glyph &glyph)
{
    // Both entries share the stem and size and differ only in the Def/Sel suffix and colour. The
    // glyph is captured by value, so each lambda keeps its own copy after the caller's temporary
    // is gone. Each draws over the whole px by px square from 0,0.
    list.append({ Picture::Builtin, QStringLiteral("images/%1Def.png").arg(stem), QSize(px, px),
        [glyph](QPainter &p, const QSize &s) { glyph(p, QRectF(QPointF(0, 0), s), Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/%1Sel.png").arg(stem), QSize(px, px),
        [glyph](QPainter &p, const QSize &s) { glyph(p, QRectF(QPointF(0, 0), s), Style::accent()); } });
}

// A menu icon: a rounded outline with a short mark inside.
Glyph markGlyph(const QString &mark)
{
    // The mark is captured by value, so the returned glyph can be stored and called after the
    // caller's string is gone.
    return [mark](QPainter &p, const QRectF &r, const QColor &c) {
        // Stroke width scales with the icon: at 32 px it is about 2.24, so the outline keeps its
        // weight at any size.
        p.setPen(Style::glyphPen(c, r.width() * 0.07));
        p.setBrush(Qt::NoBrush);
        // The 2 px inset on each side keeps the stroke inside the canvas. The corner radius is 18%
        // of the width, e.g. 5.76 at 32 px.
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), r.width() * 0.18, r.width() * 0.18);
        // A one-character mark uses half the icon height and a longer one 36%, so two letters
        // still fit: at 32 px "M" gets 16 and "Ms" about 11.5.
        Style::drawWordmark(p, r, mark, r.height() * (mark.size() > 1 ? 0.36 : 0.5), c, Qt::AlignCenter, 0);
    };
}

void keyboardGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.07));
    p.setBrush(Qt::NoBrush);
    // The body spans 84% of the width and 46% of the height, starting 28% down, which leaves room
    // for the stroke on every side.
    const QRectF body(r.left() + r.width() * 0.08, r.top() + r.height() * 0.28, r.width() * 0.84, r.height() * 0.46);
    p.drawRoundedRect(body, 2, 2);
    // Splitting the body width into six steps puts five dots at steps 1 to 5, inset from both
    // ends. The two rows sit at 33% and 67% of the body height.
    const qreal u = body.width() / 6;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            p.drawPoint(QPointF(body.left() + u * (i + 1), body.top() + body.height() * (0.33 + row * 0.34)));
}

void mouseGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.08));
    p.setBrush(Qt::NoBrush);
    // Half the width by 76% of the height gives a tall shell: on the 50 by 56 canvas the body is
    // 25 by about 42.6.
    const QRectF body(r.left() + r.width() * 0.25, r.top() + r.height() * 0.12, r.width() * 0.5, r.height() * 0.76);
    // A corner radius just under half the body width rounds off the top and bottom ends.
    p.drawRoundedRect(body, body.width() * 0.48, body.width() * 0.48);
    // The line from the top centre down 35% of the body splits the two buttons.
    p.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + body.height() * 0.35));
}

// The light areas of a mouse: its outline from above with the area's part
// drawn in the colour (the ring around the rim, the scroll wheel, the logo)
// and the rest in the line colour.
enum class MouseArea { Around, Scroll, Logo };

// The chosen area takes colour c and the other parts take Style::line(), so exactly one part
// stands out in each picture.
void mouseAreaGlyph(QPainter &p, const QRectF &r, const QColor &c, MouseArea area)
{
    const qreal w = r.width();
    const QRectF body(r.left() + w * 0.2, r.top() + r.height() * 0.06, w * 0.6, r.height() * 0.88);
    const qreal radius = body.width() * 0.46;
    const QColor rest = Style::line();
    p.setBrush(Qt::NoBrush);
    // The ring is also drawn thicker when it is the chosen area, at 9% of the width rather than
    // 6%, so it reads as lit.
    p.setPen(Style::glyphPen(area == MouseArea::Around ? c : rest, w * (area == MouseArea::Around ? 0.09 : 0.06)));
    p.drawRoundedRect(body, radius, radius);
    // Split of the two main buttons.
    p.setPen(Style::glyphPen(rest, w * 0.04));
    // The split runs only from 6% to 14% of the body height, so it ends just above the wheel,
    // which starts at 15%.
    p.drawLine(QPointF(body.center().x(), body.top() + body.height() * 0.06),
        QPointF(body.center().x(), body.top() + body.height() * 0.14));
    // The wheel and logo are centred on the body but sized from the full width w. At 44 px the
    // logo circle is 8.8 px across.
    const QRectF wheel(body.center().x() - w * 0.05, body.top() + body.height() * 0.15, w * 0.1, body.height() * 0.2);
    const QRectF logo(body.center().x() - w * 0.1, body.top() + body.height() * 0.58, w * 0.2, w * 0.2);
    // Filling without an outline keeps the wheel and logo at their exact sizes.
    p.setPen(Qt::NoPen);
    p.setBrush(area == MouseArea::Scroll ? c : rest);
    p.drawRoundedRect(wheel, wheel.width() / 2, wheel.width() / 2);
    p.setBrush(area == MouseArea::Logo ? c : rest);
    p.drawEllipse(logo);
}

// Two links of a chain, side by side: ties a light area to the ring.
void linkGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    // Each link is half the height tall and 42% of the width wide. With 10% margins the two links
    // overlap slightly: at 50 px wide they span 5..26 and 24..45.
    const qreal h = r.height() * 0.5;
    const qreal w = r.width() * 0.42;
    const qreal pen = r.height() * 0.12;
    p.setPen(Style::glyphPen(c, pen));
    p.setBrush(Qt::NoBrush);
    const qreal top = r.center().y() - h / 2;
    // A radius of half the link height makes each link a stadium shape.
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, top, w, h), h / 2, h / 2);
    p.drawRoundedRect(QRectF(r.right() - r.width() * 0.1 - w, top, w, h), h / 2, h / 2);
    // The bar spans 70% of a link's width around the centre and crosses the overlap, joining the
    // links. At 50 px wide it runs from about 17.65 to 32.35.
    p.drawLine(QPointF(r.center().x() - w * 0.35, r.center().y()), QPointF(r.center().x() + w * 0.35, r.center().y()));
}

void bulbGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.08));
    p.setBrush(Qt::NoBrush);
    // Coordinates here are fractions of the size measured from 0, so r is expected to start at the
    // origin, as the callers here pass it.
    p.drawEllipse(QRectF(r.width() * 0.25, r.height() * 0.1, r.width() * 0.5, r.height() * 0.5));
    // The two shrinking bars below the globe form the base.
    p.drawLine(QPointF(r.width() * 0.38, r.height() * 0.72), QPointF(r.width() * 0.62, r.height() * 0.72));
    p.drawLine(QPointF(r.width() * 0.42, r.height() * 0.86), QPointF(r.width() * 0.58, r.height() * 0.86));
}

void screenGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r.width() * 0.1, r.height() * 0.18, r.width() * 0.8, r.height() * 0.52), 2, 2);
    p.drawLine(QPointF(r.width() * 0.35, r.height() * 0.84), QPointF(r.width() * 0.65, r.height() * 0.84));
}

void plusGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.12));
    // Both strokes run from 20% to 80% and cross at the centre.
    p.drawLine(QPointF(r.center().x(), r.height() * 0.2), QPointF(r.center().x(), r.height() * 0.8));
    p.drawLine(QPointF(r.width() * 0.2, r.center().y()), QPointF(r.width() * 0.8, r.center().y()));
}

void downloadGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.1));
    // The shaft ends at 65% and the head's tip is at 68%, so the head caps the shaft. The bar at
    // 85% is the tray.
    p.drawLine(QPointF(r.center().x(), r.height() * 0.15), QPointF(r.center().x(), r.height() * 0.65));
    QPolygonF head;
    head << QPointF(r.width() * 0.3, r.height() * 0.45) << QPointF(r.center().x(), r.height() * 0.68)
         << QPointF(r.width() * 0.7, r.height() * 0.45);
    // drawPolyline leaves the head open, as a chevron rather than a closed triangle.
    p.drawPolyline(head);
    p.drawLine(QPointF(r.width() * 0.18, r.height() * 0.85), QPointF(r.width() * 0.82, r.height() * 0.85));
}

void tickGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.12));
    QPolygonF tick;
    // The stroke goes down from the left to the low vertex at 42% of the width, then up to the
    // right.
    tick << QPointF(r.width() * 0.2, r.height() * 0.52) << QPointF(r.width() * 0.42, r.height() * 0.74)
         << QPointF(r.width() * 0.8, r.height() * 0.28);
    p.drawPolyline(tick);
}

void crossGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Style::glyphPen(c, r.width() * 0.12));
    p.drawLine(QPointF(r.width() * 0.25, r.height() * 0.25), QPointF(r.width() * 0.75, r.height() * 0.75));
    p.drawLine(QPointF(r.width() * 0.75, r.height() * 0.25), QPointF(r.width() * 0.25, r.height() * 0.75));
}

void dotsGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The dots are centred at 25%, 50% and 75% of the width. At 44 px, d is 6.16, and the extra
    // pixel in the radius makes it about 4.08.
    const qreal d = r.width() * 0.14;
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.width() * (0.25 + 0.25 * i), r.center().y()), d / 2 + 1, d / 2 + 1);
}

// The light switch: a rounded track with its knob at the "on" or "off" end.
void drawSwitch(QPainter &p, const QSize &s, bool on)
{
    // The one-pixel inset keeps antialiased edges inside the canvas: for 90 by 52, r is 88 by 50.
    const QRectF r = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    // A radius of half the height makes the track a pill. It is filled with the accent colour when
    // on and the raised colour when off.
    Style::fillRounded(p, r, r.height() / 2, on ? Style::accent() : Style::raised());
    // The knob diameter is the track height less 6, which leaves a 3 px margin. With a 50 px
    // track, d is 44; x is 42 when on and 4 when off.
    const qreal d = r.height() - 6;
    const qreal x = on ? r.right() - 3 - d : r.left() + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(Style::bright());
    p.drawEllipse(QRectF(x, r.top() + 3, d, d));
}

} // namespace

void addDevicePagePictures(PictureList &list)
{
    addPair(list, QStringLiteral("customMade"), 56, keyboardGlyph);
    addPair(list, QStringLiteral("led"), 56, bulbGlyph);
    // These three get only a Def picture. The softKeyboard and Mouse pictures are 50 by 56, so
    // their glyphs stretch with separate width and height fractions.
    list.append({ Picture::Builtin, QStringLiteral("images/capabilityDef.png"), QSize(56, 56),
        [](QPainter &p, const QSize &s) { screenGlyph(p, QRectF(QPointF(0, 0), s), Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/softKeyboardDef.png"), QSize(50, 56),
        [](QPainter &p, const QSize &s) { keyboardGlyph(p, QRectF(QPointF(0, 0), s), Style::idle()); } });
    list.append({ Picture::Builtin, QStringLiteral("images/MouseDef.png"), QSize(50, 56),
        [](QPainter &p, const QSize &s) { mouseGlyph(p, QRectF(QPointF(0, 0), s), Style::idle()); } });

    // Each entry pairs a path under images/device/ with the mark drawn in its outline. A path
    // containing a slash, such as onboardLight/keyConfig, lands in a subfolder.
    const QList<QPair<QString, QString>> menu { { "macro", "M" }, { "RemapKey", "R" }, { "mouse", "Ms" },
        { "text", "T" }, { "disable", "X" }, { "multimedia", "Md" }, { "combinationKey", "+" }, { "openApp", "A" },
        { "Shortcuts", "S" }, { "SwitchProfile", "P" }, { "onboardLight/keyConfig", "K" },
        { "onboardLight/KBLightModeChanged", "L" }, { "onboardLight/SideLightModeChanged", "Sd" } };
    for (const auto &entry : menu)
        addPair(list, QStringLiteral("device/") + entry.first, 32, markGlyph(entry.second));

    // Each light mode gets a Def/Sel pair at 32 px under images/deviceLed/. Two-letter marks are
    // drawn smaller by markGlyph.
    const QList<QPair<QString, QString>> modes { { "Static", "St" }, { "Neon", "N" }, { "Breath", "B" },
        { "Wave", "W" }, { "Twinkle", "Tw" }, { "Snack", "Sn" }, { "Radar", "Ra" }, { "Aurora", "Au" },
        { "Ripple", "Ri" }, { "SpeedRespond", "Sp" }, { "MusicalRhythm", "Mu" }, { "Dpi", "D" }, { "Cross", "+" },
        { "Reactive", "Re" }, { "CustomLed", "C" }, { "AutoRipple", "AR" }, { "Striation", "Si" }, { "Fireworks", "F" },
        { "Collision", "Co" }, { "Close", "X" } };
    for (const auto &entry : modes)
        addPair(list, QStringLiteral("deviceLed/") + entry.first, 32, markGlyph(entry.second));
    // The two switch states are separate pictures rather than an idle/accent pair, both 90 by 52.
    list.append({ Picture::Builtin, QStringLiteral("images/deviceLed/ledOn.png"), QSize(90, 52),
        [](QPainter &p, const QSize &s) { drawSwitch(p, s, true); } });
    list.append({ Picture::Builtin, QStringLiteral("images/deviceLed/ledOff.png"), QSize(90, 52),
        [](QPainter &p, const QSize &s) { drawSwitch(p, s, false); } });

    // Light-area and link buttons of the mouse lighting page, drawn at twice
    // the size they are shown.
    const QList<QPair<QString, MouseArea>> areas { { "Around", MouseArea::Around }, { "Scroll", MouseArea::Scroll },
        { "Logo", MouseArea::Logo } };
    for (const auto &entry : areas) {
        // The area is copied into a local so the lambda captures the enum value rather than
        // referring to the loop entry.
        const MouseArea area = entry.second;
        // The Around ring is 64 px square; the wheel and logo buttons are 44 px.
        addPair(list, QStringLiteral("MouseImg/mouse_") + entry.first, entry.second == MouseArea::Around ? 64 : 44,
            [area](QPainter &p, const QRectF &r, const QColor &c) { mouseAreaGlyph(p, r, c, area); });
    }
    // This follows the same Def/Sel naming as addPair, but at 50 by 32, a size that addPair's
    // square px cannot give.
    for (const bool selected : { false, true }) {
        list.append({ Picture::Builtin, QStringLiteral("images/publicIco/Link%1.png").arg(selected ? "Sel" : "Def"),
            QSize(50, 32), [selected](QPainter &p, const QSize &s) {
                linkGlyph(p, QRectF(QPointF(0, 0), s), selected ? Style::accent() : Style::idle());
            } });
    }

    addPair(list, QStringLiteral("macro/download"), 36, downloadGlyph);
    addPair(list, QStringLiteral("macro/add"), 36, plusGlyph);
    addPair(list, QStringLiteral("macro/sure"), 32, tickGlyph);
    addPair(list, QStringLiteral("macro/cancel"), 32, crossGlyph);
    addPair(list, QStringLiteral("publicIco/dian"), 44, dotsGlyph);
    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/question.png"), QSize(28, 28),
        [](QPainter &p, const QSize &s) {
            // "?" is one character, so markGlyph draws it at half the 28 px height.
            markGlyph(QStringLiteral("?"))(p, QRectF(QPointF(0, 0), s), Style::idle());
        } });
    list.append({ Picture::Builtin, QStringLiteral("images/publicIco/Charging.png"), QSize(24, 44),
        [](QPainter &p, const QSize &s) {
            QPolygonF bolt;
            // The six points run: top tip, left point, inner notch, bottom tip, right point, inner
            // notch. Together they outline a zigzag bolt.
            bolt << QPointF(s.width() * 0.6, 2) << QPointF(s.width() * 0.15, s.height() * 0.55)
                 << QPointF(s.width() * 0.48, s.height() * 0.55) << QPointF(s.width() * 0.38, s.height() - 2)
                 << QPointF(s.width() * 0.85, s.height() * 0.42) << QPointF(s.width() * 0.52, s.height() * 0.42);
            p.setPen(Qt::NoPen);
            // The fill is a fixed green, so this picture does not follow the Style colours.
            p.setBrush(QColor(100, 200, 100));
            p.drawPolygon(bolt);
        } });
}
