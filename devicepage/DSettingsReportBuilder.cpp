/*
 * Turns profile light, DPI, polling-rate and custom-colour settings into hidReportFrame objects;
 * nothing here sends them. Each builder constructs a frame for one command, sets its length field
 * and fills bytes from 6 on. The keyboard and side-light builders share putLightPayload, while
 * mouseLight writes the same fields itself around a zone byte. DPI values pass through dpiCode,
 * which snaps them to a fixed table built once on first use.
 */
#include "DSettingsReportBuilder.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// Sensor codes of 200 to 5000 DPI in steps of 100.
const std::map<int, int> &dpiCodes()
{
    // A lambda builds the table once, on the first call; std::map keeps the keys ordered so that
    // dpiCode can use lower_bound.
    static const std::map<int, int> table = [] {
        static const int codes[49]
            = { 4, 6, 8, 11, 13, 15, 18, 20, 22, 25, 27, 29, 32, 34, 36, 39, 41, 43, 46, 48, 50, 52, 55, 57, 59, 62, 64,
                  66, 69, 71, 73, 76, 78, 80, 83, 85, 87, 90, 92, 94, 97, 99, 101, 104, 106, 108, 111, 113, 115 };
        std::map<int, int> map;
        for (int i = 0; i < 49; ++i)
            map.emplace(200 + 100 * i, codes[i]);
        return map;
    }();
    return table;
}

} // namespace

void DSettingsReportBuilder::putLightPayload(unsigned char *report, const colorInfoData &data, bool staticSingleColour)
{
    report[6] = uint8_t(data.ledType);
    report[7] = uint8_t(data.ledBrightness);
    report[8] = uint8_t(data.ledSpeed);
    report[9] = uint8_t(data.ledModeR);
    report[10] = uint8_t(data.ledModeG);
    report[11] = uint8_t(data.ledModeB);
    report[12] = uint8_t(data.ledBgR);
    report[13] = uint8_t(data.ledBgG);
    report[14] = uint8_t(data.ledBgB);
    report[15] = uint8_t(data.ledDirection);
    // Any other ledType, or staticSingleColour false, sends ledModeType unchanged in byte 16.
    report[16] = (staticSingleColour && data.ledType == 0) ? 0 : uint8_t(data.ledModeType);
    report[17] = uint8_t(data.ledOpenOrClose);
}

hidReportFrame DSettingsReportBuilder::keyboardLight(const colorInfoData &data)
{
    hidReportFrame report(HidCmd::KeyboardLightConfig);
    report.length = 0x0e;
    putLightPayload(report.data(), data, true);
    return report;
}

hidReportFrame DSettingsReportBuilder::sideLight(const colorInfoData &data)
{
    hidReportFrame report(HidCmd::SideLightConfig);
    report.length = 0x0d;
    putLightPayload(report.data(), data, true);
    return report;
}

hidReportFrame DSettingsReportBuilder::mouseLight(int zone, const colorInfoData &data, bool linked)
{
    hidReportFrame report(HidCmd::MouseLightConfig);
    report[2] = uint8_t(zone);
    report.length = 0x0E;
    report[6] = uint8_t(data.ledType);
    report[7] = uint8_t(data.ledBrightness);
    report[8] = uint8_t(data.ledSpeed);
    report[9] = uint8_t(data.ledModeR);
    report[10] = uint8_t(data.ledModeG);
    report[11] = uint8_t(data.ledModeB);
    report[12] = uint8_t(data.ledBgR);
    report[13] = uint8_t(data.ledBgG);
    report[14] = uint8_t(data.ledBgB);
    report[16] = uint8_t(data.ledModeType);
    // Only zone 0 gets the direction and on/off bytes; other zones leave bytes 15 and 17 as
    // constructed and put the link flag in byte 18: 0 when linked, 1 when independent.
    if (zone == 0) {
        report[15] = uint8_t(data.ledDirection);
        report[17] = uint8_t(data.ledOpenOrClose);
    } else {
        report[18] = linked ? 0 : 1;
    }
    return report;
}

// A value between two keys goes to the nearer one, and a tie goes up: 250 gets the code of 300,
// because 250 - 200 is not less than 300 - 250. Below 200, lower_bound returns begin and 200's
// code is used; above 5000, the code of 5000 is used.
int DSettingsReportBuilder::dpiCode(int dpi)
{
    const std::map<int, int> &codes = dpiCodes();
    auto it = codes.lower_bound(dpi);
    if (it == codes.end())
        return std::prev(codes.end())->second;
    if (it->first != dpi && it != codes.begin()) {
        auto below = std::prev(it);
        if (dpi - below->first < it->first - dpi)
            return below->second;
    }
    return it->second;
}

hidReportFrame DSettingsReportBuilder::mouseDpi(const std::list<dpiInfoData> &levels, int activeLevel)
{
    hidReportFrame report(HidCmd::MouseDpi);
    // 0x26 is 38 bytes: byte 6 for the active level, six 6-byte levels from byte 7, and one
    // closing byte.
    report.length = 0x26;
    report[6] = uint8_t(activeLevel);
    // Six levels fill the 38 payload bytes; more are not sent.
    int h = 0;
    for (const dpiInfoData &level : levels) {
        if (h == 6)
            break;
        const int at = 7 + 6 * h;
        report[at] = uint8_t(level.selectStatus);
        report[at + 1] = uint8_t(dpiCode(level.dpiX));
        report[at + 2] = uint8_t(dpiCode(level.dpiY));
        report[at + 3] = uint8_t(level.dpiColorR);
        report[at + 4] = uint8_t(level.dpiColorG);
        report[at + 5] = uint8_t(level.dpiColorB);
        ++h;
    }
    // The byte after the last level written is set to 1: byte 43 after six levels, byte 19 after
    // two, byte 7 for an empty list.
    report[6 * h + 7] = 1;
    return report;
}

hidReportFrame DSettingsReportBuilder::mousePollingRate(int rateIndex)
{
    // Index 0 sends 8 and index 3 sends 1 (1000 / 8 = 125, 1000 / 1 = 1000); any other index sends
    // 0.
    static const int intervals[4] = { 8, 4, 2, 1 };
    hidReportFrame report(HidCmd::MousePollingRate);
    report.length = 1;
    report[6] = uint8_t(rateIndex >= 0 && rateIndex < 4 ? intervals[rateIndex] : 0);
    return report;
}

hidReportFrame DSettingsReportBuilder::customLightPacket(int slot, int packetIndex, const uint8_t *rgb, int count)
{
    hidReportFrame report(HidCmd::CustomLight);
    report[2] = uint8_t(slot);
    report[4] = uint8_t(packetIndex);
    // count is clamped to 0..PayloadSize, so a negative count sends an empty packet and an
    // oversized one is cut; the length byte always matches what is copied.
    const int length = std::max(0, std::min(count, int(hidReportFrame::PayloadSize)));
    report.length = uint8_t(length);
    for (int i = 0; i < length; ++i)
        report[hidReportFrame::PayloadOffset + i] = rgb[i];
    return report;
}

std::vector<hidReportFrame> DSettingsReportBuilder::customLightPackets(int slot, const std::vector<uint8_t> &rgb)
{
    std::vector<hidReportFrame> packets;
    // 18 keys times 3 bytes makes 54-byte chunks. A 300-byte grid gives packets 0 to 5, the last
    // with 30 bytes; an empty grid gives no packets.
    const int chunk = CustomLightKeysPerPacket * 3;
    for (size_t at = 0; at < rgb.size(); at += size_t(chunk)) {
        const int count = int(std::min(rgb.size() - at, size_t(chunk)));
        packets.push_back(customLightPacket(slot, int(packets.size()), rgb.data() + at, count));
    }
    return packets;
}
