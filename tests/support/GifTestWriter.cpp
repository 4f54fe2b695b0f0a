#include "GifTestWriter.h"

#include <QByteArray>
#include <QFile>

namespace GifTestWriter {

namespace {

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Image data of one frame whose pixels all use palette entry `index`, coded
// without compression: 3-bit codes with a clear code before every second
// pixel, so the code table never grows past what 3 bits can name.
QByteArray solidImageData(int pixels, int index)
{
    const int clearCode = 4;
    const int endCode = 5;
    QByteArray codes;
    int bitBuffer = 0;
    int bitCount = 0;
    auto emitCode = [&](int code) {
        bitBuffer |= code << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            codes.append(char(bitBuffer & 0xFF));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            emitCode(clearCode);
        emitCode(index);
    }
    emitCode(endCode);
    if (bitCount > 0)
        codes.append(char(bitBuffer & 0xFF));

    QByteArray data;
    data.append(char(2)); // minimum code size
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        data.append(char(block.size()));
        data.append(block);
    }
    data.append(char(0));
    return data;
}

} // namespace

bool writeSolidFrames(
    const QString &path, int width, int height, int frameCount, const QList<QColor> &colors, int delayCs)
{
    if (colors.isEmpty() || colors.size() > 4 || width <= 0 || height <= 0)
        return false;
    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    out.append(char(0x81)); // global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 4; ++i) {
        const QColor c = colors.value(i, Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    // Loop forever, as most animations do.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frameCount; ++f) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x04)); // keep the frame, no transparency
        put16(out, delayCs);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out.append(char(0));
        out.append(solidImageData(width * height, f % colors.size()));
    }
    out.append(char(0x3B));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}

} // namespace GifTestWriter
