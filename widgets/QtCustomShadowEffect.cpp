/*
 * Draws a shadow from the source's alpha shape. The padded source pixmap is enlarged, blurred on
 * its alpha only and tinted with the colour. It is then drawn at the source's offset, and the
 * source is painted on top of it. Distance plus blur radius sets how far the bounding rectangle
 * grows on every side.
 */
#include "QtCustomShadowEffect.h"

#include <QPainter>

QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

QtCustomShadowEffect::QtCustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{ }

QRectF QtCustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const double d = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-d, -d, d, d));
}

void QtCustomShadowEffect::draw(QPainter *painter)
{
    // If distance plus blur is zero or less there is no shadow area, so the source is drawn
    // unchanged.
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap px = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;

    const QTransform restoreTransform = painter->worldTransform();
    // The pixmap is in device coordinates, so it only lines up under an identity transform; the
    // old transform is restored at the end.
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::Antialiasing);

    const QSize size(int(px.width() + 2 * m_distance), int(px.height() + 2 * m_distance));
    QImage tmp(size, QImage::Format_ARGB32_Premultiplied);
    tmp.fill(0);
    {
        QPainter tmpPainter(&tmp);
        tmpPainter.setCompositionMode(QPainter::CompositionMode_Source);
        // For example, a 100-wide pixmap with distance 4 is scaled to 108 and drawn from x -4,
        // shifted up and left by the distance.
        tmpPainter.drawPixmap(
            QPointF(-m_distance, -m_distance), px.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(tmp.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, tmp, m_blurRadius, false, true);
    }
    tmp = blurred;

    {
        QPainter tmpPainter(&tmp);
        // SourceIn keeps the blurred alpha and replaces every colour with m_color.
        tmpPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tmpPainter.fillRect(tmp.rect(), m_color);
    }

    painter->drawImage(offset, tmp);
    painter->drawPixmap(offset, px, QRectF());
    painter->setWorldTransform(restoreTransform);
}
