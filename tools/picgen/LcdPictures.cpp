// Pictures of the LCD screen dialog: the picture the crop editor shows before
// the user opens one.
#include "Picture.h"
#include "Style.h"

#include <QLinearGradient>

void addLcdPictures(PictureList &list)
{
    list.append({ Picture::Builtin, QStringLiteral("images/LcdDefaultImage.png"), QSize(500, 250),
        [](QPainter &p, const QSize &s) {
            const QRectF r(QPointF(0, 0), s);
            QLinearGradient bg(r.topLeft(), r.bottomRight());
            bg.setColorAt(0, Style::base());
            bg.setColorAt(1, Style::raised());
            p.fillRect(r, bg);
            // A thin light strip across the middle and the emblem above it.
            p.fillRect(QRectF(0, r.height() * 0.78, r.width(), r.height() * 0.04), Style::rgbGradient(0, r.width(), 0));
            Style::drawEmblem(
                p, QRectF(r.width() * 0.4, r.height() * 0.12, r.width() * 0.2, r.height() * 0.5), Style::accent());
        } });
}
