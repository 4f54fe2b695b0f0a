#pragma once

#include <cstdint>
#include <cstring>

// Every report exchanged with a device is 64 bytes, the same layout in both
// directions: report id, command, three parameters, payload length, payload.
// There is no checksum.
struct hidReportFrame
{
    enum { Size = 64, PayloadOffset = 6, PayloadSize = Size - PayloadOffset };

    uint8_t reportId; // 0x01, or 0x06 on a "col06" collection path
    uint8_t cmd;
    uint8_t param[3]; // param[0] is byte 2: the usual sub-command, packet or status byte
    uint8_t length; // payload length as the command defines it
    uint8_t payload[PayloadSize];

    hidReportFrame() { clear(); }
    explicit hidReportFrame(uint8_t command)
    {
        clear();
        cmd = command;
    }

    void clear()
    {
        std::memset(this, 0, sizeof(*this));
        reportId = 0x01;
    }
    unsigned char *data() { return reinterpret_cast<unsigned char *>(this); }
    const unsigned char *data() const { return reinterpret_cast<const unsigned char *>(this); }
    unsigned char &operator[](int index) { return data()[index]; }
    unsigned char operator[](int index) const { return data()[index]; }
};

static_assert(sizeof(hidReportFrame) == 64, "a report is 64 bytes");

// The command byte (byte 1) of a report.
namespace HidCmd {
enum : uint8_t {
    Handshake = 0x01, // handshake and device status; also carries the sleep times
    SideLightModeList = 0x02,
    KeyReport = 0x04, // device report, echoed
    FullKeyReport = 0x05, // device report, echoed
    MultimediaReport = 0x06, // device report, echoed
    KeyboardLightConfig = 0x07,
    SideLightConfig = 0x08,
    CustomLight = 0x09,
    KeyboardLightModeList = 0x0A,
    FirmwareUpgrade = 0x0B,
    Identity = 0x0D,
    LightFrame = 0x0F, // host only, light queue
    MouseKey = 0x13, // host only
    Restore = 0x14, // host only
    SerialNumber = 0x15,
    WriteSerialNumber = 0x16,
    LightSync = 0x17, // host only
    OnboardKeyLayer = 0x18,
    OnboardMacro = 0x19,
    LcdSetting = 0x20,
    LcdConfig = 0x21,
    LcdFirmwareStart = 0x22,
    LcdFirmwareData = 0x23,
    LcdImageData = 0x24,
    TimeSync = 0x25, // host only
    LcdProductInfo = 0x26,
    MouseButtonState = 0x40, // device report, echoed
    MouseDpi = 0x41, // host only
    MouseLightConfig = 0x42, // host only
    MouseLightModeList = 0x43,
    MousePollingRate = 0x46, // host only
    MouseButtonAssign = 0x47,
    MouseLightFrame = 0x48, // host only, light queue
};

// Whether a command byte belongs to the protocol; reports carrying any other
// command are dropped.
inline bool isKnown(uint8_t cmd)
{
    switch (cmd) {
    case Handshake:
    case SideLightModeList:
    case KeyReport:
    case FullKeyReport:
    case MultimediaReport:
    case KeyboardLightConfig:
    case SideLightConfig:
    case CustomLight:
    case KeyboardLightModeList:
    case FirmwareUpgrade:
    case Identity:
    case LightFrame:
    case MouseKey:
    case Restore:
    case SerialNumber:
    case WriteSerialNumber:
    case LightSync:
    case OnboardKeyLayer:
    case OnboardMacro:
    case LcdSetting:
    case LcdConfig:
    case LcdFirmwareStart:
    case LcdFirmwareData:
    case LcdImageData:
    case TimeSync:
    case LcdProductInfo:
    case MouseButtonState:
    case MouseDpi:
    case MouseLightConfig:
    case MouseLightModeList:
    case MousePollingRate:
    case MouseButtonAssign:
    case MouseLightFrame:
        return true;
    default:
        return false;
    }
}
} // namespace HidCmd
