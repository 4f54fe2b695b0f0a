// Background pictures of the main window, one title and one body picture per
// theme, read from disk when the user turns the background image on.
#include "Picture.h"
#include "Style.h"

namespace {

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Diagonal light streaks in the accent colour over a vertical gradient.
void drawBody(QPainter &p, const QSize &s, const Style::Theme &theme)
{
    const QRectF r(QPointF(0, 0), s);
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, theme.background);
    g.setColorAt(1, theme.backgroundEnd);
    p.fillRect(r, g);

    // Fine dot grid.
    const QColor dot = theme.light ? QColor(0, 0, 0, 18) : QColor(255, 255, 255, 10);
    for (int y = 12; y < s.height(); y += 24)
        for (int x = 12; x < s.width(); x += 24)
            p.fillRect(QRectF(x, y, 2, 2), dot);

    // Streaks from the lower right.
    p.setPen(Qt::NoPen);
    const qreal w = r.width();
    const qreal h = r.height();
    const struct
    {
        qreal x, width;
        int alpha;
    } streaks[] = { { 0.62, 0.05, 26 }, { 0.70, 0.015, 60 }, { 0.76, 0.09, 16 }, { 0.90, 0.02, 44 } };
    for (const auto &st : streaks) {
        QPolygonF band;
        band << QPointF(w * st.x + h * 0.6, h) << QPointF(w * (st.x + st.width) + h * 0.6, h)
             << QPointF(w * (st.x + st.width), 0) << QPointF(w * st.x, 0);
        QLinearGradient fade(0, h, 0, 0);
        fade.setColorAt(0, withAlpha(theme.accent, st.alpha));
        fade.setColorAt(1, withAlpha(theme.accent, 0));
        p.setBrush(fade);
        p.drawPolygon(band);
    }
    // Soft glow in the lower left.
    QRadialGradient glow(QPointF(0, h), h * 0.9);
    glow.setColorAt(0, withAlpha(theme.accent, theme.light ? 30 : 40));
    glow.setColorAt(1, withAlpha(theme.accent, 0));
    p.fillRect(r, glow);
}

void drawTitle(QPainter &p, const QSize &s, const Style::Theme &theme)
{
    const QRectF r(QPointF(0, 0), s);
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, theme.backgroundEnd);
    g.setColorAt(1, theme.background);
    p.fillRect(r, g);
    QLinearGradient edge(0, 0, r.width(), 0);
    edge.setColorAt(0, withAlpha(theme.accent, 0));
    edge.setColorAt(0.5, withAlpha(theme.accent, 200));
    edge.setColorAt(1, withAlpha(theme.accent, 0));
    p.fillRect(QRectF(0, r.height() - 2, r.width(), 2), edge);
}

} // namespace

void addBackgroundPictures(PictureList &list)
{
    // The main window is 1192 x 663 with a 45 px title bar.
    for (const Style::Theme &theme : Style::themes()) {
        list.append({ Picture::OnDisk, QStringLiteral("images/bgImageTitle_%1.png").arg(theme.name), QSize(1192, 45),
            [theme](QPainter &p, const QSize &s) { drawTitle(p, s, theme); } });
        list.append({ Picture::OnDisk, QStringLiteral("images/bgImageMain_%1.png").arg(theme.name), QSize(1192, 618),
            [theme](QPainter &p, const QSize &s) { drawBody(p, s, theme); } });
    }
}
