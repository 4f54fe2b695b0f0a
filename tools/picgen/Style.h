#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>

// The shared look of every drawing: dark, flat surfaces, one accent colour,
// rounded shapes and even stroke widths.
namespace Style {

// Surfaces from dark to light.
inline QColor base() { return QColor(24, 24, 26); }
inline QColor panel() { return QColor(38, 38, 42); }
inline QColor raised() { return QColor(56, 56, 62); }
inline QColor keycap() { return QColor(46, 46, 52); }
inline QColor keycapTop() { return QColor(62, 62, 70); }
inline QColor line() { return QColor(120, 120, 128); }
inline QColor idle() { return QColor(185, 185, 185); }
inline QColor bright() { return QColor(235, 235, 235); }
// The program's accent red.
inline QColor accent() { return QColor(255, 49, 53); }

// One theme as the pictures need it.
struct Theme
{
    QString name; // "Black", "Light", "Blue", "Pink", "Other"
    QColor accent;
    QColor background;
    QColor backgroundEnd;
    bool light;
};
QVector<Theme> themes();

// A pen for line glyphs scaled to the canvas.
QPen glyphPen(const QColor &color, qreal width);
// Rounded rectangle filled flat.
void fillRounded(QPainter &p, const QRectF &r, qreal radius, const QColor &color);
// Text as a filled path in the bundled sans font, centred in r.
void drawWordmark(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &color,
    Qt::Alignment align = Qt::AlignCenter, qreal letterSpacing = 0);
// The program's emblem, a faceted "T" shield, fitted into r.
void drawEmblem(QPainter &p, const QRectF &r, const QColor &accent);
// Horizontal rainbow used for RGB light strips.
QLinearGradient rgbGradient(qreal x1, qreal x2, qreal y, int alpha = 255);

} // namespace Style
