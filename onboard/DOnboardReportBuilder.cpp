/*
 * Turns stored key customizations and recorded macros into the 64-byte output reports that write
 * the on-board layers and macro slots. For each key, keyEntry reads the text fields of its
 * customKeyInfo and returns one 4-byte entry. The caller joins the entries and passes each group
 * of up to 14 to keyReport, together with the code from layerCode. A macro goes through macroData
 * to get its 248 packed bytes, then through macroReports to spread them over five 0x19 reports.
 * Every number is read with leadingInt, so a field that has no digits counts as 0.
 */
#include "DOnboardReportBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Indexed by the key's Value for operateType 3. A Value outside 0 to 15 gives a bare code-7 entry
// with zero parameters.
constexpr uint8_t MultimediaCodes[16] = { 16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33 };
// Indexed by Value for operateType 4. Each row supplies the two parameter bytes after code 18, and
// a Value outside 0 to 6 gives entry(18) with zeros.
constexpr uint8_t MouseCodes[7][2] = { { 0, 1 }, { 0, 4 }, { 0, 2 }, { 1, 1 }, { 1, 255 }, { 0, 8 }, { 0, 16 } };

// Keeps the low 8 bits through an unsigned cast, so negative values wrap: -1 becomes 255, and 300
// becomes 44.
uint8_t low(long value) { return static_cast<uint8_t>(static_cast<unsigned long>(value) & 0xFF); }

// An entry is the code byte followed by three parameters, each cut to a byte. Parameters left out
// are 0.
DOnboardReportBuilder::Entry entry(long code, long p1 = 0, long p2 = 0, long p3 = 0)
{
    return { low(code), low(p1), low(p2), low(p3) };
}

// Splits "a,b" into two leading integers; false without a comma or with a
// part that has no digits.
bool splitPair(const char *text, long &a, long &b)
{
    // Only the first comma matters. The first number is read from the start of the text, so "5,4"
    // gives a=5 and b=4, and anything after the second number is ignored.
    const char *comma = std::strchr(text, ',');
    if (!comma)
        return false;
    char *end = nullptr;
    a = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    const char *second = comma + 1;
    b = std::strtol(second, &end, 10);
    return end != second;
}

DOnboardReportBuilder::Report frame(uint8_t command)
{
    // The value-initialised array starts all zero, so every byte a builder leaves unset goes out
    // as 0.
    DOnboardReportBuilder::Report report {};
    report[0] = 0x01;
    report[1] = command;
    return report;
}

} // namespace

// strtol skips leading spaces and stops at the first non-digit, so "12ab" gives 12 and "ab" gives
// 0. Values beyond int are clamped rather than wrapped.
int DOnboardReportBuilder::leadingInt(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int DOnboardReportBuilder::layerCode(int layer)
{
    // Layer 2 goes out as code 3, so no layer uses code 2.
    switch (layer) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return -1;
    }
}

// Device type 3 has 32 macro slots, and every other type has 10.
int DOnboardReportBuilder::macroSlotCount(int hidDeviceType) { return hidDeviceType == 3 ? 32 : 10; }

DOnboardReportBuilder::Entry DOnboardReportBuilder::keyEntry(const customKeyInfo &item, int keyDec, int macroSlot)
{
    // HID usage 0 marks a gap in the layout, which is sent as an all-zero entry.
    if (keyDec == 0)
        return entry(0);
    const int operateType = leadingInt(item.operateType);
    // leadingInt("") is already 0, so the empty-text test is what keeps a key with no function
    // from being sent as operateType 0.
    if (item.operateType[0] == '\0' || operateType == -1)
        return entry(0);
    const int value = leadingInt(item.Value);
    const int mode = leadingInt(item.mode);
    switch (operateType) {
    case 0:
        // The values -10 and -20 map to codes 1 and 20. Any other value becomes the first
        // parameter, so value 4 gives {0,4,0,0}.
        if (value == -10)
            return entry(1);
        if (value == -20)
            return entry(20);
        return entry(0, value);
    case 1:
        // A negative slot means no slot was given, and the key is then sent empty. Otherwise
        // keyDec 30 with slot 2 gives {16,30,2,0}.
        if (macroSlot < 0)
            return entry(0);
        return entry(16, keyDec, macroSlot);
    case 2: {
        long mask = 0;
        long key = 0;
        // Value holds "mask,key", and the mask must fit in one byte.
        if (!splitPair(item.Value, mask, key) || mask < 0 || mask > 255)
            return entry(0);
        int lowest = -1;
        int highest = -1;
        int bits = 0;
        // Finds the lowest and highest set bit and counts the set bits. When three or more bits
        // are set, the bits in between are not sent.
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit)) {
                if (lowest < 0)
                    lowest = bit;
                highest = bit;
                ++bits;
            }
        }
        // Mask 5 (bits 0 and 2) with key 4 gives {19,224,226,4}. A single bit moves the key one
        // place left: mask 2 with key 4 gives {19,225,4,0}, and mask 0 gives {19,0,4,0}.
        if (bits >= 2)
            return entry(19, 224 + lowest, 224 + highest, key);
        return entry(19, bits == 1 ? 224 + lowest : 0, key);
    }
    case 3:
        if (value >= 0 && value <= 15)
            return entry(7, MultimediaCodes[value]);
        return entry(7);
    case 4:
        if (value >= 0 && value <= 6)
            return entry(18, MouseCodes[value][0], MouseCodes[value][1]);
        return entry(18);
    case 19:
        // For operateType 19 the mode chooses the encoding. The modes listed next send the mode
        // and the value as they are.
        switch (mode) {
        case 0:
            return entry(17);
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 12:
            return entry(17, mode, value);
        case 3:
            // The value is split high byte first: 0x0102 gives {17,3,1,2}.
            return entry(17, 3, (value >> 8) & 0xFF, value & 0xFF);
        case 11: {
            long a = 0;
            long b = 0;
            // Mode 11 reads Value as a pair, so "5,7" gives {17,11,5,7}. Text without a comma
            // gives a zero entry.
            if (!splitPair(item.Value, a, b))
                return entry(0);
            return entry(17, 11, a, b);
        }
        case 13:
            // Only the values 0 and 1 have an encoding here; any other value gives a zero entry.
            if (value == 0)
                return entry(17, 13, 6, 1);
            if (value == 1)
                return entry(17, 13, 8, 101);
            return entry(0);
        case 14:
            // Mode 14 ignores the value and always sends {25,2,0,0}.
            return entry(25, 2);
        default:
            return entry(0);
        }
    case 20:
        // operateTypes 20 to 25 map to codes 2 to 6 and then 8, each with the value as its only
        // parameter.
        return entry(2, value);
    case 21:
        return entry(3, value);
    case 22:
        return entry(4, value);
    case 23:
        return entry(5, value);
    case 24:
        return entry(6, value);
    case 25:
        return entry(8, value);
    case 26:
        // Types 26 and 34 agree on mode 0, giving {17,4,value}. In mode 1 they differ, with
        // sub-code 5 here and 6 for type 34.
        if (mode == 0)
            return entry(17, 4, value);
        if (mode == 1)
            return entry(17, 5, value);
        return entry(0);
    case 27:
        return entry(9);
    case 30:
        // operateTypes 30 to 33 map to codes 10 to 13.
        return entry(10, value);
    case 31:
        return entry(11, value);
    case 32:
        return entry(12, value);
    case 33:
        return entry(13, value);
    case 34:
        if (mode == 0)
            return entry(17, 4, value);
        if (mode == 1)
            return entry(17, 6, value);
        return entry(0);
    default:
        return entry(0);
    }
}

DOnboardReportBuilder::Report DOnboardReportBuilder::keyReport(
    int layerCode, int packetIndex, const std::vector<uint8_t> &entryBytes)
{
    // Layout: byte 2 holds the layer, byte 4 the packet index, byte 5 the byte count, and the
    // entries start at byte 6. Byte 3 stays 0.
    Report report = frame(0x18);
    report[2] = low(layerCode);
    report[4] = low(packetIndex);
    // The cap is 56 bytes, so 6 + 56 = 62 fits in 64. Extra bytes are dropped, and byte 5 counts
    // bytes, not entries: three entries give 12.
    const size_t n = std::min<size_t>(entryBytes.size(), KeysPerPacket * 4);
    report[5] = static_cast<uint8_t>(n);
    std::memcpy(report.data() + 6, entryBytes.data(), n);
    return report;
}

std::vector<uint8_t> DOnboardReportBuilder::macroData(const std::list<macroEventInfo> &events, int &eventCount)
{
    std::vector<uint8_t> data;
    data.reserve(MacroDataSize);
    eventCount = 0;
    for (const macroEventInfo &event : events) {
        // 62 events of 4 bytes fill exactly the 248 data bytes. Later events are dropped and not
        // counted.
        if (eventCount == MaxMacroEvents)
            break;
        // "key" is tested first, so a type that contains both words counts as a key. A type that
        // contains neither gets code 0 and no mouse flag.
        const bool key = std::strstr(event.type, "key") != nullptr;
        const bool mouse = !key && std::strstr(event.type, "mouse") != nullptr;
        uint8_t code = 0;
        if (key) {
            code = low(leadingInt(event.keyCode));
        } else if (mouse) {
            const int mouseCode = leadingInt(event.keyCode);
            // These pairs of mouse codes map to 1, 2 and 4, and any other mouse code sends 0.
            if (mouseCode == 513 || mouseCode == 514)
                code = 1;
            else if (mouseCode == 516 || mouseCode == 517)
                code = 2;
            else if (mouseCode == 519 || mouseCode == 520)
                code = 4;
        }
        // Bit 0 marks a mouse event, and 0x10 is set only when operateExplain is exactly "down".
        uint8_t flags = 0;
        if (mouse)
            flags |= 0x01;
        if (std::strcmp(event.operateExplain, "down") == 0)
            flags |= 0x10;
        // The delay is clamped to 0 to 65535 and stored high byte first: 300 gives 0x01, 0x2C.
        int delay = leadingInt(event.delay);
        if (delay < 0)
            delay = 0;
        if (delay > 0xFFFF)
            delay = 0xFFFF;
        data.push_back(code);
        data.push_back(flags);
        data.push_back(static_cast<uint8_t>(delay >> 8));
        data.push_back(static_cast<uint8_t>(delay & 0xFF));
        ++eventCount;
    }
    // Pads with zeros, so the result is always 248 bytes long.
    data.resize(MacroDataSize, 0);
    return data;
}

std::array<DOnboardReportBuilder::Report, 5> DOnboardReportBuilder::macroReports(
    int slot, const std::vector<uint8_t> &data, int eventCount, int playMode, int repeatCount)
{
    // The padded copy keeps the fixed-size copies below in range even when data is shorter than
    // 248.
    std::vector<uint8_t> body = data;
    body.resize(MacroDataSize, 0);
    std::array<Report, 5> reports {};
    for (int packet = 0; packet < 5; ++packet) {
        Report &report = reports[static_cast<size_t>(packet)];
        report = frame(0x19);
        report[2] = low(slot);
        report[4] = static_cast<uint8_t>(packet);
        // Byte 5 is 58 for packets 0 to 3 and 24 for packet 4. Packet 0 still carries only 50 data
        // bytes, from byte 14 to 63, because bytes 7 to 11 hold its header fields.
        report[5] = packet == 4 ? 24 : 58;
    }
    Report &first = reports[0];
    // playMode 1 to 4 is sent as 0 to 3. Byte 9 holds the length in bytes, at most 62 × 4 = 248,
    // which still fits in a byte. repeatCount keeps only its low byte.
    first[7] = low(playMode - 1);
    first[9] = low(eventCount * 4);
    first[11] = low(repeatCount);
    std::memcpy(first.data() + 14, body.data(), 50);
    for (int packet = 1; packet <= 3; ++packet)
        std::memcpy(reports[static_cast<size_t>(packet)].data() + 6, body.data() + 50 + 58 * (packet - 1), 58);
    std::memcpy(reports[4].data() + 6, body.data() + 224, 24);
    return reports;
}

std::array<DOnboardReportBuilder::Report, 5> DOnboardReportBuilder::emptyMacroReports(int slot)
{
    // The headers and lengths match macroReports, but every payload byte, including the event
    // length in byte 9, is zero.
    std::array<Report, 5> reports {};
    for (int packet = 0; packet < 5; ++packet) {
        Report &report = reports[static_cast<size_t>(packet)];
        report = frame(0x19);
        report[2] = low(slot);
        report[4] = static_cast<uint8_t>(packet);
        report[5] = packet == 4 ? 24 : 58;
    }
    return reports;
}
