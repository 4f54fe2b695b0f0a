// Home page: link buttons, QR-code pictures and the not-connected picture.
#include "Picture.h"
#include "QrCode.h"
#include "Style.h"

#include <QtMath>

namespace {

using DrawGlyph = void (*)(QPainter &, const QRectF &);

// Web portal: a globe.
void glyphGlobe(QPainter &p, const QRectF &r)
{
    // Every stroke width and offset is a fraction of the rect's width, so the globe scales with
    // the tile.
    p.setPen(Style::glyphPen(Style::bright(), r.width() * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    // A narrower ellipse, inset 28% of the width on each side, draws the meridians.
    p.drawEllipse(r.adjusted(r.width() * 0.28, 0, -r.width() * 0.28, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // The two latitude lines sit a quarter of the height above and below the equator and are inset
    // 7% of the width at each end so they stay near the circle.
    const qreal dy = r.height() * 0.25;
    const qreal dx = r.width() * 0.07;
    p.drawLine(QPointF(r.left() + dx, r.center().y() - dy), QPointF(r.right() - dx, r.center().y() - dy));
    p.drawLine(QPointF(r.left() + dx, r.center().y() + dy), QPointF(r.right() - dx, r.center().y() + dy));
}

// First shop: a shopping cart.
void glyphCart(QPainter &p, const QRectF &r)
{
    const qreal u = r.width();
    // Both coordinates scale by the width alone, so the shape assumes a square rect; addLinkButton
    // always passes a 68 by 68 square.
    auto at = [&r, u](qreal fx, qreal fy) { return QPointF(r.left() + fx * u, r.top() + fy * u); };
    p.setPen(Style::glyphPen(Style::bright(), u * 0.065));
    p.setBrush(Qt::NoBrush);
    QPolygonF body;
    // An open polyline runs from the handle tip down the frame and back along the top of the
    // basket.
    body << at(0.02, 0.12) << at(0.18, 0.12) << at(0.30, 0.64) << at(0.84, 0.64) << at(0.96, 0.26) << at(0.22, 0.26);
    p.drawPolyline(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::accent());
    // The wheels are filled discs in the accent colour with a radius of 7.5% of the width, drawn
    // with no pen.
    p.drawEllipse(at(0.36, 0.82), u * 0.075, u * 0.075);
    p.drawEllipse(at(0.78, 0.82), u * 0.075, u * 0.075);
}

// Second shop: a shopping bag.
void glyphBag(QPainter &p, const QRectF &r)
{
    const qreal u = r.width();
    auto at = [&r, u](qreal fx, qreal fy) { return QPointF(r.left() + fx * u, r.top() + fy * u); };
    p.setPen(Style::glyphPen(Style::bright(), u * 0.065));
    p.setBrush(Qt::NoBrush);
    // The bag body is a closed trapezoid that is wider at the bottom.
    QPainterPath bag;
    bag.moveTo(at(0.14, 0.32));
    bag.lineTo(at(0.86, 0.32));
    bag.lineTo(at(0.92, 0.96));
    bag.lineTo(at(0.08, 0.96));
    bag.closeSubpath();
    p.drawPath(bag);
    QPainterPath handle;
    handle.moveTo(at(0.32, 0.44));
    handle.lineTo(at(0.32, 0.24));
    // The handle rises from inside the body and bends over in a single cubic curve between the two
    // uprights.
    handle.cubicTo(at(0.32, 0.02), at(0.68, 0.02), at(0.68, 0.24));
    handle.lineTo(at(0.68, 0.44));
    p.drawPath(handle);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::accent());
    // Accent dots mark where the handle meets the bag.
    p.drawEllipse(at(0.32, 0.46), u * 0.05, u * 0.05);
    p.drawEllipse(at(0.68, 0.46), u * 0.05, u * 0.05);
}

// Public account: two speech bubbles.
void glyphChat(QPainter &p, const QRectF &r)
{
    const qreal u = r.width();
    auto at = [&r, u](qreal fx, qreal fy) { return QPointF(r.left() + fx * u, r.top() + fy * u); };
    p.setPen(Style::glyphPen(Style::bright(), u * 0.06));
    p.setBrush(Qt::NoBrush);
    QPainterPath back;
    // The outline bubble's rounded rect is built from two corner points given as fractions.
    back.addRoundedRect(QRectF(at(0.0, 0.08), at(0.66, 0.60)), u * 0.12, u * 0.12);
    QPainterPath tail;
    tail.moveTo(at(0.14, 0.56));
    tail.lineTo(at(0.10, 0.74));
    tail.lineTo(at(0.30, 0.58));
    // Joining the tail to the bubble gives one outline, with no stroke across the joint.
    p.drawPath(back.united(tail));
    QPainterPath front;
    // The front bubble overlaps the lower right of the back one and is filled in the accent colour
    // with no pen, so it covers the outline beneath it.
    front.addRoundedRect(QRectF(at(0.40, 0.40), at(1.0, 0.86)), u * 0.12, u * 0.12);
    p.setBrush(Style::accent());
    p.setPen(Qt::NoPen);
    QPainterPath frontTail;
    frontTail.moveTo(at(0.78, 0.82));
    frontTail.lineTo(at(0.90, 0.98));
    frontTail.lineTo(at(0.88, 0.80));
    p.drawPath(front.united(frontTail));
    p.setBrush(Style::bright());
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(at(0.56 + i * 0.14, 0.63), u * 0.035, u * 0.035);
}

// Micro-blog: a broadcast mark, a dot with radiating arcs.
void glyphBroadcast(QPainter &p, const QRectF &r)
{
    const qreal u = r.width();
    // The source dot sits in the lower-left corner, 22% of the width in from the left and bottom
    // edges.
    const QPointF origin(r.left() + u * 0.22, r.bottom() - u * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::accent());
    p.drawEllipse(origin, u * 0.10, u * 0.10);
    p.setPen(Style::glyphPen(Style::bright(), u * 0.08));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // The arc radii are 0.38, 0.58 and 0.78 of the width. A span of 90 * 16 sixteenths of a
        // degree from 0 draws the quarter that faces up and to the right.
        const qreal rad = u * (0.18 + 0.2 * i);
        p.drawArc(QRectF(origin.x() - rad, origin.y() - rad, 2 * rad, 2 * rad), 0, 90 * 16);
    }
}

// A link button: the glyph on a raised tile with an accent rim.
void addLinkButton(PictureList &list, const QString &name, DrawGlyph glyph)
{
    // Each button is a 150 by 150 built-in PNG under images/home. Only the function pointer is
    // captured, so the drawing code runs later, when the list is rendered.
    list.append({ Picture::Builtin, QStringLiteral("images/home/%1.png").arg(name), QSize(150, 150),
        [glyph](QPainter &p, const QSize &s) {
            // The 3-pixel inset keeps the 3-pixel rim pen inside the canvas, leaving a 144 by 144
            // tile at (3, 3).
            const QRectF r = QRectF(QPointF(0, 0), s).adjusted(3, 3, -3, -3);
            p.setPen(Style::glyphPen(Style::raised(), 3));
            p.setBrush(Style::panel());
            p.drawRoundedRect(r, 26, 26);
            p.setPen(Qt::NoPen);
            p.setBrush(Style::accent());
            // The accent bar starts 36 pixels in from each side of the tile and 10 pixels above
            // its bottom edge, and is 5 pixels tall.
            p.drawRoundedRect(QRectF(r.left() + 36, r.bottom() - 10, r.width() - 72, 5), 2.5, 2.5);
            // The glyph box is the tile less 38 on each side, 34 at the top and 42 at the bottom:
            // 144 - 76 = 68 square, from (41, 37) to (109, 105).
            glyph(p, r.adjusted(38, 34, -38, -42));
        } });
}

// A QR code of an example address on a white card.
void addQrPicture(PictureList &list, const QString &name, const QByteArray &address)
{
    list.append({ Picture::Builtin, QStringLiteral("images/LoadImages/%1.png").arg(name), QSize(290, 290),
        [address](QPainter &p, const QSize &s) {
            // The white rounded card is drawn first, so a failed encode still leaves a blank card.
            Style::fillRounded(p, QRectF(QPointF(0, 0), s), 12, QColor(250, 250, 250));
            QrCode code;
            if (!code.encode(address))
                return;
            const int quiet = 3;
            // Each module is a whole number of pixels, with three modules of margin on each side.
            // Both example addresses are 24 bytes and encode as a 25-module code, so module = 290
            // / 31 = 9 and origin = (290 - 225) / 2 = 32.
            const int module = s.width() / (code.size() + 2 * quiet);
            const int origin = (s.width() - module * code.size()) / 2;
            // Antialiasing is turned off so adjacent modules meet without blended seams.
            p.setRenderHint(QPainter::Antialiasing, false);
            for (int y = 0; y < code.size(); ++y)
                for (int x = 0; x < code.size(); ++x)
                    if (code.isDark(x, y))
                        p.fillRect(origin + x * module, origin + y * module, module, module, Style::base());
        } });
}

void drawNoConnect(QPainter &p, const QSize &s)
{
    const QRectF r(QPointF(0, 0), s);
    const qreal u = r.width();
    p.setPen(Qt::NoPen);
    p.setBrush(Style::panel());
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
    p.setPen(Style::glyphPen(Style::raised(), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(8, 8, -8, -8));

    // The canvas rect starts at the origin, so the fractions need no offset; like the glyphs, they
    // scale by the width only.
    auto at = [u](qreal fx, qreal fy) { return QPointF(fx * u, fy * u); };
    // Cable and plug from the lower left.
    p.setPen(Style::glyphPen(Style::line(), u * 0.035));
    QPainterPath cable;
    cable.moveTo(at(0.16, 0.80));
    cable.cubicTo(at(0.26, 0.80), at(0.26, 0.60), at(0.34, 0.60));
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    // The plug body sits at the cable's end, and the narrower bar to its right is the plug's
    // prong.
    Style::fillRounded(p, QRectF(at(0.33, 0.52), at(0.46, 0.68)), u * 0.02, Style::idle());
    Style::fillRounded(p, QRectF(at(0.46, 0.555), at(0.52, 0.645)), u * 0.01, Style::line());
    // Socket at the upper right.
    Style::fillRounded(p, QRectF(at(0.58, 0.34), at(0.74, 0.50)), u * 0.02, Style::idle());
    // An inner slot in the panel colour makes the socket look hollow.
    Style::fillRounded(p, QRectF(at(0.61, 0.39), at(0.71, 0.45)), u * 0.01, Style::panel());
    p.setPen(Style::glyphPen(Style::line(), u * 0.035));
    QPainterPath lead;
    lead.moveTo(at(0.74, 0.42));
    lead.cubicTo(at(0.80, 0.42), at(0.78, 0.22), at(0.86, 0.22));
    p.drawPath(lead);
    // The break between them.
    p.setPen(Style::glyphPen(Style::accent(), u * 0.03));
    // Three short accent strokes radiate from the gap between the prong and the socket.
    p.drawLine(at(0.50, 0.44), at(0.55, 0.39));
    p.drawLine(at(0.54, 0.50), at(0.60, 0.54));
    p.drawLine(at(0.47, 0.39), at(0.47, 0.33));
}

} // namespace

// Each call appends one entry, so the list order is the order of these calls: five link buttons,
// two QR cards and then the 320 by 320 not-connected picture.
void addHomePictures(PictureList &list)
{
    addLinkButton(list, QStringLiteral("Tavrin"), glyphGlobe);
    addLinkButton(list, QStringLiteral("JD"), glyphCart);
    addLinkButton(list, QStringLiteral("TaoBao"), glyphBag);
    addLinkButton(list, QStringLiteral("WeChatPublic"), glyphChat);
    addLinkButton(list, QStringLiteral("WeiBo"), glyphBroadcast);

    addQrPicture(list, QStringLiteral("WeChatQR"), "https://www.example.com/");
    addQrPicture(list, QStringLiteral("WeiBoQR"), "https://news.example.com/");

    list.append({ Picture::Builtin, QStringLiteral("images/NoConnect.png"), QSize(320, 320), drawNoConnect });
}
