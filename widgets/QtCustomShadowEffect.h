/*
 * Declares a drop-shadow effect whose distance and blur radius both widen its bounding rectangle.
 * For that reason their setters request a new bounding rectangle, while the colour setter does
 * not.
 */
#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Blurred drop shadow drawn behind its widget.
class QtCustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit QtCustomShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    void setDistance(double distance)
    {
        m_distance = distance;
        updateBoundingRect();
    }
    double distance() const { return m_distance; }
    void setBlurRadius(double radius)
    {
        m_blurRadius = radius;
        updateBoundingRect();
    }
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    // The default shadow is black at alpha 80 of 255.
    QColor m_color { 0, 0, 0, 80 };
};
