/*
 * Turns images into the LCD's three-byte pixel stream and cuts that stream, or a firmware image,
 * into numbered HID reports of 48 payload bytes each, followed by an end report. Payload bytes
 * travel bitwise inverted, and full packets carry two random check bytes.
 */
#include "LcdPacket.h"

#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <cstring>

namespace LcdPacket {

// bounded's upper limit is exclusive, so this yields 1 to 200.
int defaultRandomByte() { return static_cast<int>(QRandomGenerator::global()->bounded(1, 201)); }

void pixelBytes(int red, int green, int blue, unsigned char out[3])
{
    // Red's top five bits and green's top three form the first byte, and green's next three and
    // blue's top five form the second; pure red (255, 0, 0) gives 0xF8, 0x00.
    out[0] = static_cast<unsigned char>((red & 0xF8) | ((green & 0xFF) >> 5));
    out[1] = static_cast<unsigned char>(((green & 0x1C) << 3) | ((blue & 0xFF) >> 3));
    out[2] = 0xFF;
}

QByteArray pixelStream(const QImage &source)
{
    if (source.isNull())
        return QByteArray();
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray stream;
    stream.resize(3 * image.width() * image.height());
    unsigned char *out = reinterpret_cast<unsigned char *>(stream.data());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 3)
            pixelBytes(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), out);
    }
    return stream;
}

bool imageToLcdPixelBuffer(const QString &path, unsigned char *out, int capacity, int *size)
{
    *size = 0;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize imageSize = reader.size();
    // Refuse before decoding what could never fit.
    if (imageSize.isValid() && qint64(3) * imageSize.width() * imageSize.height() > capacity)
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QByteArray stream = pixelStream(image);
    if (stream.size() > capacity)
        return false;
    std::memcpy(out, stream.constData(), static_cast<size_t>(stream.size()));
    *size = stream.size();
    return true;
}

// Sixteen pixels fill one 48-byte packet, and any remainder adds one short packet: 160 by 96 is
// 15360 pixels and 960 packets, while 17 pixels give 2.
int imagePacketCount(int pixels) { return pixels / 16 + ((3 * pixels) % BytesPerPacket != 0 ? 1 : 0); }

hidReportFrame imagePacket(const unsigned char *stream, int streamSize, int index, int target, int frameCount,
    int frameIndex, const RandomByte &random)
{
    hidReportFrame packet(HidCmd::LcdImageData);
    packet[2] = static_cast<unsigned char>(target);
    packet[3] = static_cast<unsigned char>((index >> 8) & 0xFF);
    packet[4] = static_cast<unsigned char>(index & 0xFF);
    const int offset = BytesPerPacket * index;
    const int remaining = streamSize - offset;
    // The last packet carries what is left, and an index past the end carries nothing.
    const int count = qBound(0, remaining, int(BytesPerPacket));
    for (int i = 0; i < count; ++i)
        packet[6 + i] = static_cast<unsigned char>(~stream[offset + i]);
    if (count == BytesPerPacket) {
        packet[5] = ImageLength;
        packet[54] = static_cast<unsigned char>(random());
        packet[55] = static_cast<unsigned char>(random());
    } else {
        // A short packet's length byte is its data plus two, and it has no check bytes: 3 bytes
        // left give 5, while a full packet's ImageLength is 52.
        packet[5] = static_cast<unsigned char>(count + 2);
    }
    packet[56] = static_cast<unsigned char>(frameCount);
    packet[57] = static_cast<unsigned char>(frameIndex);
    return packet;
}

hidReportFrame imageEndPacket(int target)
{
    hidReportFrame packet(HidCmd::LcdImageData);
    packet[2] = static_cast<unsigned char>(target);
    // Index 0xFFFF (EndIndex) stands in place of a data index to end the frame.
    packet[3] = 0xFF;
    packet[4] = 0xFF;
    packet[5] = ImageLength;
    return packet;
}

hidReportFrame firmwarePacket(const unsigned char *image, int index, const RandomByte &random)
{
    hidReportFrame packet(HidCmd::LcdFirmwareData);
    packet[3] = static_cast<unsigned char>((index >> 8) & 0xFF);
    packet[4] = static_cast<unsigned char>(index & 0xFF);
    packet[5] = FirmwareLength;
    // Each packet always reads 48 bytes from offset 48 × index, so index must stay below
    // FirmwarePacketCount, which is 2560 for the 0x1E000-byte send size.
    for (int i = 0; i < BytesPerPacket; ++i)
        packet[6 + i] = static_cast<unsigned char>(~image[BytesPerPacket * index + i]);
    packet[54] = static_cast<unsigned char>(random());
    packet[55] = static_cast<unsigned char>(random());
    return packet;
}

hidReportFrame firmwareEndPacket()
{
    hidReportFrame packet(HidCmd::LcdFirmwareData);
    packet[3] = 0xFF;
    packet[4] = 0xFF;
    packet[5] = FirmwareLength;
    return packet;
}

hidReportFrame firmwareStartPacket() { return hidReportFrame(HidCmd::LcdFirmwareStart); }

hidReportFrame productInfoInquiry() { return hidReportFrame(HidCmd::LcdProductInfo); }

const char *carriedFirmwareVersion() { return "V5.00.01"; }

// strcmp compares character by character, and an equal version also counts as due; versionText
// must be a NUL-terminated string.
bool firmwareUpgradeDue(const char *versionText) { return std::strcmp(carriedFirmwareVersion(), versionText) >= 0; }

bool isPlainModelName(const QString &name)
{
    // Accepts 1 to 64 ASCII letters, digits, underscores and hyphens, and refuses anything else,
    // spaces and path separators included.
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok
            = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace LcdPacket
