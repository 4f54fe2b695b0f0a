#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// Encodes an animation as a GIF89a that loops forever. Each frame is mapped
// onto the given palette (at most 255 colours; the nearest colour wins) and
// pixels less than half opaque become transparent.
namespace GifWriter {

QByteArray encode(const QList<QImage> &frames, const QList<QColor> &palette, int delayCs);

} // namespace GifWriter
