#pragma once

#include "colorInfoData.h"
#include "dpiInfoData.h"
#include "hidReportFrame.h"

#include <list>

// Builds the reports that carry a profile's settings to a device: keyboard
// and side light (0x07, 0x08), a mouse's light areas (0x42), DPI levels
// (0x41) and polling rate (0x46). It knows bytes only; the page decides what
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
};
