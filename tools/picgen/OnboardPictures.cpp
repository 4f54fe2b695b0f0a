// Pictures of the on-board editor: the busy spinner shown while a download
// runs.
#include "Picture.h"
#include "Style.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int SpinnerDots = 8;

// The dot colours from the head of the spinner (accent) back to its tail (grey).
QList<QColor> spinnerColours()
{
    QList<QColor> colours;
    const QColor head = Style::accent();
    const QColor tail = Style::raised().lighter(150);
    for (int i = 0; i < SpinnerDots; ++i) {
        const qreal t = qreal(i) / (SpinnerDots - 1);
        colours.append(QColor::fromRgbF(head.redF() + (tail.redF() - head.redF()) * t,
            head.greenF() + (tail.greenF() - head.greenF()) * t, head.blueF() + (tail.blueF() - head.blueF()) * t));
    }
    return colours;
}

} // namespace

void addOnboardAnimations(AnimationList &list)
{
    list.append({ QStringLiteral("images/Loading.gif"), QSize(22, 22), SpinnerDots, 10, spinnerColours(),
        [](QPainter &p, const QSize &s, int frame) {
            const QList<QColor> colours = spinnerColours();
            const QPointF centre(s.width() / 2.0, s.height() / 2.0);
            const qreal radius = s.width() * 0.34;
            const qreal dot = s.width() * 0.11;
            p.setPen(Qt::NoPen);
            for (int i = 0; i < SpinnerDots; ++i) {
                // The head moves one place clockwise per frame.
                const int age = (frame - i + SpinnerDots) % SpinnerDots;
                const qreal angle = 2 * M_PI * i / SpinnerDots - M_PI / 2;
                p.setBrush(colours.at(age));
                p.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * radius, dot, dot);
            }
        } });
}
