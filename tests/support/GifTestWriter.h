#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Writes small animated GIF files for tests (Qt reads GIF but cannot write it).
namespace GifTestWriter {

// A GIF of width x height whose frame i is filled with colors[i % size], every
// frame shown for delayCs hundredths of a second. False when the file cannot
// be written.
bool writeSolidFrames(
    const QString &path, int width, int height, int frameCount, const QList<QColor> &colors, int delayCs = 2);

} // namespace GifTestWriter
