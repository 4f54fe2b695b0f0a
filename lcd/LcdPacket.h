#pragma once

#include "hidReportFrame.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QImage;

// Reports of the LCD image and firmware transfers and the screen's pixel format.
namespace LcdPacket {

enum {
    StreamCapacity = 160000, // bytes of one frame's pixel stream at most
    BytesPerPacket = 48, // stream bytes carried by one data packet
    ImageLength = 0x34, // length byte of a full image packet
    FirmwareLength = 0x32, // length byte of a firmware packet
    FirmwareSendSize = 0x1E000, // bytes of a firmware image that are sent
    FirmwarePacketCount = FirmwareSendSize / BytesPerPacket,
    EndIndex = 0xFFFF,
};

// Supplies the two check bytes of a full packet; must give 1 to 200.
using RandomByte = std::function<int()>;
int defaultRandomByte();

// The three stream bytes of one pixel: RGB565 high byte, low byte, 0xFF.
void pixelBytes(int red, int green, int blue, unsigned char out[3]);
// The pixel stream of an image: rows from the top, each from the left.
QByteArray pixelStream(const QImage &image);

// Loads the image file and writes its pixel stream into out, which holds
// capacity bytes. False when the file is no image or its stream does not fit;
// *size gets the number of bytes written (0 then).
bool imageToLcdPixelBuffer(const QString &path, unsigned char *out, int capacity, int *size);

// Number of data packets of a frame of the given pixel count.
int imagePacketCount(int pixels);
// Data packet `index` of a frame's stream of streamSize bytes.
hidReportFrame imagePacket(const unsigned char *stream, int streamSize, int index, int target, int frameCount,
    int frameIndex, const RandomByte &random = defaultRandomByte);
// The packet that ends a frame.
hidReportFrame imageEndPacket(int target);

// Firmware data packet `index` of an image of FirmwareSendSize bytes.
hidReportFrame firmwarePacket(const unsigned char *image, int index, const RandomByte &random = defaultRandomByte);
hidReportFrame firmwareEndPacket();
// The command that switches the LCD controller into its firmware download.
hidReportFrame firmwareStartPacket();
// The product information inquiry.
hidReportFrame productInfoInquiry();

// The version of the firmware image the program carries.
const char *carriedFirmwareVersion();
// Whether a keyboard reporting this LCD firmware version gets the carried
// image: it does unless it reports a later version.
bool firmwareUpgradeDue(const char *versionText);
// Whether a device name may be used to name a firmware image.
bool isPlainModelName(const QString &name);

} // namespace LcdPacket
