/*
 * Builds a GIF89a byte stream from a list of frames. It writes a header and a global colour table
 * whose entry 0 is transparent and whose later entries hold the palette, then a looping extension.
 * Each frame follows as a graphic control block, an image descriptor and LZW-compressed pixel
 * indices, and the trailer closes the stream. nearest() turns pixels into table indices, lzw()
 * packs them into variable-width codes through BitWriter and splits the codes into length-prefixed
 * sub-blocks. Every frame uses the first frame's width and height and the same delay.
 */
#include "GifWriter.h"

#include <QHash>

#include <climits>

namespace GifWriter {

namespace {

// Writes the low 16 bits in little-endian order, which is how every GIF size, offset and delay
// field is stored; 300 becomes the bytes 0x2C, 0x01.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Packs codes into bytes least significant bit first. A code of at most 12 bits plus fewer than 8
// pending bits always fits in the 32-bit buffer.
class BitWriter
{
public:
    void write(int code, int size)
    {
        m_buffer |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    // Flushes a trailing partial byte, padded with zero bits, and resets the bit state; bytes
    // already written stay in the array.
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_buffer & 0xFF));
        m_buffer = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_count = 0;
};

// LZW code stream of palette indices, in 255-byte sub-blocks.
QByteArray lzw(const QByteArray &indices, int minCodeSize)
{
    // The clear and end codes sit just above the literal indices, so the first dictionary code is
    // clearCode + 2; with minCodeSize 2 that is 4, 5 and then 6.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode;
    QHash<int, int> table;
    BitWriter bits;
    bits.write(clearCode, codeSize);
    int prefix = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int k = quint8(indices.at(i));
        // The key joins the current prefix code with the next byte; prefix codes stay below 4096,
        // so the key fits easily in an int.
        const int key = (prefix << 8) | k;
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        bits.write(prefix, codeSize);
        // The width grows once the newest code reaches the current limit; for example, with
        // minCodeSize 2 codes start 3 bits wide and become 4 bits wide once code 8 is assigned.
        table.insert(key, ++lastCode);
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        // Code 4095 fills the 12-bit table, so a clear code is sent and both the dictionary and
        // the code width start over.
        if (lastCode == 4095) {
            bits.write(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = k;
    }
    bits.write(prefix, codeSize);
    bits.write(endCode, codeSize);
    const QByteArray codes = bits.finish();

    QByteArray data;
    data.append(char(minCodeSize));
    // Each sub-block holds at most 255 bytes and is prefixed by its length; a zero-length block
    // ends the image data.
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        data.append(char(block.size()));
        data.append(block);
    }
    data.append(char(0));
    return data;
}

int nearest(QRgb pixel, const QList<QColor> &palette)
{
    // Returns a 1-based table index because entry 0 is kept for transparency; on equal distances
    // the earlier palette colour wins.
    int best = 1;
    int bestDistance = INT_MAX;
    // Colours are premultiplied: undo it before comparing.
    const QColor colour = QColor::fromRgba(qUnpremultiply(pixel));
    for (int i = 0; i < palette.size(); ++i) {
        const QColor &c = palette.at(i);
        const int dr = c.red() - colour.red(), dg = c.green() - colour.green(), db = c.blue() - colour.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i + 1;
        }
    }
    return best;
}

} // namespace

QByteArray encode(const QList<QImage> &frames, const QList<QColor> &palette, int delayCs)
{
    if (frames.isEmpty() || palette.isEmpty() || palette.size() > 255)
        return {};
    const int width = frames.first().width();
    const int height = frames.first().height();
    // Entry 0 is transparent; the table holds a power of two entries.
    int depth = 1;
    // Finds the smallest power of two that covers the palette plus the transparent entry: 3
    // colours need 4 entries (depth 2), while 4 colours need 5 and so get 8 (depth 3).
    while ((1 << depth) < palette.size() + 1)
        ++depth;
    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    // Sets the global colour table flag together with its size field, which stores depth minus
    // one.
    out.append(char(0x80 | (depth - 1)));
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < (1 << depth); ++i) {
        // Table slots beyond the palette are filled with black.
        const QColor c = i == 0 ? QColor(0, 0, 0) : palette.value(i - 1, Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QByteArray indices;
        indices.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x)
                indices.append(char(qAlpha(line[x]) < 128 ? 0 : nearest(line[x], palette)));
        }
        // Graphic control: restore to background, transparent index 0.
        out.append("\x21\xF9\x04", 3);
        // Holds disposal method 2 in bits 2 to 4 and the transparency flag in bit 0.
        out.append(char(0x09));
        put16(out, delayCs);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out.append(char(0));
        // Keeps the minimum code size at 2 or more, as GIF requires even when the table has only
        // two entries.
        out.append(lzw(indices, qMax(2, depth)));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace GifWriter
