#pragma once

#include "colorInfoData.h"
#include "dpiInfoData.h"
#include "hidReportFrame.h"

#include <cstdint>
#include <list>
#include <vector>

// Builds the reports that carry a profile's settings to a device: keyboard
// and side light (0x07, 0x08), custom-scheme colours (0x09), a mouse's light
// areas (0x42), DPI levels (0x41) and polling rate (0x46). It knows bytes only; the page decides what
// goes to which device.
class DSettingsReportBuilder
{
public:
    // Bytes 6 to 17 of a light report. With staticSingleColour, the static
    // mode (0) is sent as a single colour.
    static void putLightPayload(unsigned char *report, const colorInfoData &data, bool staticSingleColour);
    static hidReportFrame keyboardLight(const colorInfoData &data);
    static hidReportFrame sideLight(const colorInfoData &data);
    // Light of a mouse area (0 ring, 1 scroll wheel, 2 logo); a linked scroll
    // wheel or logo follows the ring.
    static hidReportFrame mouseLight(int zone, const colorInfoData &data, bool linked);
    // The sensor code of a DPI value: the nearest the sensor has.
    static int dpiCode(int dpi);
    // The DPI table (at most six levels) with the active level's index
    // (0-based; 5 while the sniper key is held).
    static hidReportFrame mouseDpi(const std::list<dpiInfoData> &levels, int activeLevel);
    // Polling rate by the stored index (0 125 Hz to 3 1000 Hz).
    static hidReportFrame mousePollingRate(int rateIndex);

    // Red, green and blue of 18 keys fill one custom-light packet.
    static constexpr int CustomLightKeysPerPacket = 18;
    // One 0x09 packet of a custom scheme for a device slot (0, 1; 2 for a
    // scheme without one): at most 58 colour bytes.
    static hidReportFrame customLightPacket(int slot, int packetIndex, const uint8_t *rgb, int count);
    // The packets of a whole key grid, three bytes per key in grid order.
    static std::vector<hidReportFrame> customLightPackets(int slot, const std::vector<uint8_t> &rgb);
};
