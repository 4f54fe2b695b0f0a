/*
 * Supplies the drawing helpers that picture code calls with its own QPainter: a theme table, a
 * round-capped pen, flat rounded fills, text drawn as a filled path, the shield emblem and a
 * rainbow gradient. drawWordmark and drawEmblem change painter state, so they save and restore it
 * and callers keep their pen, brush and transform. The emblem's "T" is filled with base() from the
 * header, not with any colour the caller passes.
 */
#include "Style.h"

#include <QFont>
#include <QFontMetricsF>

namespace Style {

QVector<Theme> themes()
{
    // Only "Light" sets the light flag; the other four entries pair an accent with a dark
    // background and a darker background end.
    return {
        { QStringLiteral("Black"), QColor(255, 49, 53), QColor(34, 34, 36), QColor(14, 14, 16), false },
        { QStringLiteral("Light"), QColor(255, 49, 53), QColor(246, 246, 248), QColor(206, 208, 214), true },
        { QStringLiteral("Blue"), QColor(0, 128, 255), QColor(24, 44, 86), QColor(10, 18, 40), false },
        { QStringLiteral("Pink"), QColor(235, 0, 235), QColor(70, 22, 70), QColor(28, 8, 30), false },
        { QStringLiteral("Other"), QColor(0, 128, 255), QColor(34, 34, 36), QColor(14, 14, 16), false },
    };
}

QPen glyphPen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void fillRounded(QPainter &p, const QRectF &r, qreal radius, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, color);
}

void drawWordmark(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &color,
    Qt::Alignment align, qreal letterSpacing)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The int conversion truncates, so a size of 13.7 gives a 13-pixel font.
    font.setPixelSize(int(pixelSize));
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    // The text is laid out at the origin, so the bounding box gives the ink's offset from that
    // point, which the lines below cancel.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centring is the default; AlignCenter carries neither the left nor the right flag, so it
    // stays here. Example: r spans 0 to 200 and the box centre is at 40, so x is 60. Vertical
    // placement always centres the ink box, not the font's line box.
    qreal x = r.center().x() - box.center().x();
    if (align & Qt::AlignLeft)
        x = r.left() - box.left();
    else if (align & Qt::AlignRight)
        x = r.right() - box.right();
    const qreal y = r.center().y() - box.center().y();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.translate(x, y);
    p.drawPath(path);
    p.restore();
}

void drawEmblem(QPainter &p, const QRectF &r, const QColor &accent)
{
    // The emblem is drawn in the largest square centred in r, so it never stretches. For a 100 by
    // 60 r at the origin, s is 60, b starts at x 20, and at(0.5, 0.04) is (50, 2.4).
    const qreal s = qMin(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    auto at = [&b](qreal fx, qreal fy) { return QPointF(b.left() + fx * b.width(), b.top() + fy * b.height()); };

    // Shield outline.
    QPainterPath shield;
    shield.moveTo(at(0.5, 0.04));
    shield.lineTo(at(0.92, 0.18));
    shield.lineTo(at(0.86, 0.62));
    shield.lineTo(at(0.5, 0.96));
    shield.lineTo(at(0.14, 0.62));
    shield.lineTo(at(0.08, 0.18));
    shield.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shield, accent);
    // Darker right facet gives the flat shape some depth.
    QPainterPath facet;
    // Same top, right and bottom points as the shield but closed through the middle, so this
    // covers the shield's right half and must be filled after it.
    facet.moveTo(at(0.5, 0.04));
    facet.lineTo(at(0.92, 0.18));
    facet.lineTo(at(0.86, 0.62));
    facet.lineTo(at(0.5, 0.96));
    facet.closeSubpath();
    p.fillPath(facet, accent.darker(130));

    // The "T" cut out in the base colour.
    QPainterPath t;
    t.moveTo(at(0.26, 0.26));
    t.lineTo(at(0.74, 0.26));
    t.lineTo(at(0.70, 0.38));
    t.lineTo(at(0.57, 0.38));
    t.lineTo(at(0.57, 0.78));
    t.lineTo(at(0.5, 0.84));
    t.lineTo(at(0.43, 0.78));
    t.lineTo(at(0.43, 0.38));
    t.lineTo(at(0.30, 0.38));
    t.closeSubpath();
    // Filled last so the letter cuts through both the shield and its facet.
    p.fillPath(t, base());
    p.restore();
}

QLinearGradient rgbGradient(qreal x1, qreal x2, qreal y, int alpha)
{
    QLinearGradient g(x1, y, x2, y);
    const QColor stops[] = { QColor(255, 40, 60), QColor(255, 150, 0), QColor(250, 230, 0), QColor(0, 220, 120),
        QColor(0, 170, 255), QColor(150, 60, 255), QColor(255, 40, 160) };
    // Seven stops spread evenly from 0 to 1, at steps of 1/6, each with the caller's alpha.
    const int n = int(sizeof(stops) / sizeof(stops[0]));
    for (int i = 0; i < n; ++i) {
        QColor c = stops[i];
        c.setAlpha(alpha);
        g.setColorAt(qreal(i) / (n - 1), c);
    }
    return g;
}

} // namespace Style
