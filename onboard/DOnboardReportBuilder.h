#pragma once

#include "customKeyInfo.h"
#include "macroEventInfo.h"

#include <array>
#include <cstdint>
#include <list>
#include <vector>

// Builds the reports that carry the on-board layers (0x18) and the macros
// bound to their keys (0x19) into the keyboard's memory.
class DOnboardReportBuilder
{
public:
    using Entry = std::array<uint8_t, 4>;
    using Report = std::array<uint8_t, 64>;

    static constexpr int KeysPerPacket = 14;
    static constexpr int MacroDataSize = 248;
    static constexpr int MaxMacroEvents = MacroDataSize / 4;

    // Wire code of a layer (0 Default, 1 FN1, 2 FN); -1 for any other layer.
    static int layerCode(int layer);
    // Number of macro slots of the keyboard.
    static int macroSlotCount(int hidDeviceType);

    // The four bytes of one key. macroSlot is used for a macro key only.
    static Entry keyEntry(const customKeyInfo &item, int keyDec, int macroSlot);
    // One 0x18 report: layer code, packet index and up to 14 entries.
    static Report keyReport(int layerCode, int packetIndex, const std::vector<uint8_t> &entryBytes);

    // The 248 data bytes of a macro; eventCount receives the number of events
    // that fit (at most 62; later events are dropped).
    static std::vector<uint8_t> macroData(const std::list<macroEventInfo> &events, int &eventCount);
    // The five 0x19 reports of a macro slot. playMode is the key's `mode`
    // (1 to 4), repeatCount its `repeatNum`.
    static std::array<Report, 5> macroReports(
        int slot, const std::vector<uint8_t> &data, int eventCount, int playMode, int repeatCount);
    // The five 0x19 reports of an empty slot.
    static std::array<Report, 5> emptyMacroReports(int slot);

    // Leading decimal integer of a text; 0 when it has no digits.
    static int leadingInt(const char *text);
};
