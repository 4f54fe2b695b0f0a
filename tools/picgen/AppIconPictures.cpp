// The program's icon for desktop menus, in the sizes desktops ask for. They
// are written into Resources/icons/hicolor/ and installed under share/icons.
#include "Picture.h"
#include "Style.h"

#include <QPainter>

void addAppIconPictures(PictureList &list)
{
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        list.append({ Picture::OnDisk, QStringLiteral("icons/hicolor/%1x%1/apps/tavrin.png").arg(size),
            QSize(size, size), [](QPainter &p, const QSize &s) {
                const QRectF r(QPointF(0, 0), s);
                const qreal inset = s.width() / 32.0;
                Style::fillRounded(p, r.adjusted(inset, inset, -inset, -inset), s.width() * 0.22, Style::base());
                Style::drawEmblem(p,
                    r.adjusted(s.width() * 0.16, s.width() * 0.14, -s.width() * 0.16, -s.width() * 0.14),
                    Style::accent());
            } });
    }
}
