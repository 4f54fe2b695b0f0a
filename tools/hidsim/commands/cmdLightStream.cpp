#include "SimCommands.h"

#include <algorithm>
#include <vector>

namespace hidsim {

namespace {

// Model data keys the light stream writes; tests read them through spec().
const char *const LightSyncKey = "lightSync"; // one byte: 1 on, 0 off
const char *const KeyColoursKey = "keyColours"; // 132 x (r, g, b)
const char *const SideColoursKey = "sideColours"; // 60 x (r, g, b)
const char *const MouseColoursKey = "mouseColours"; // 18 x (r, g, b)
const char *const RejectedKey = "rejectedColourReports"; // one byte, saturating

const int KeySlots = 132;
const int SideLeds = 60;
const int LedsPerPacket = 18;

bool syncOn(const SimDevice &device)
{
    const auto &data = device.spec().data;
    const auto it = data.find(LightSyncKey);
    return it != data.end() && !it->second.empty() && it->second[0] == 1;
}

void reject(SimDevice &device)
{
    std::vector<uint8_t> &count = device.spec().data[RejectedKey];
    if (count.empty())
        count.push_back(0);
    if (count[0] < 255)
        ++count[0];
}

} // namespace

// Light synchronisation (0x17): byte 6 switches the device into showing the
// colours streamed by the host (1) or back to its own effects (0).
void answerLightSync(SimDevice &device, const Report &request)
{
    device.spec().data[LightSyncKey] = { static_cast<uint8_t>(request[6] == 1 ? 1 : 0) };
}

// Key and side colour stream (0x0F): byte 2 the area (0 keys, 1 side LEDs),
// byte 4 the packet number, byte 5 the payload length (3 per LED). Shown only
// while synchronisation is on; a malformed packet is counted and dropped.
void answerKeyColourStream(SimDevice &device, const Report &request)
{
    const int area = request[2];
    const int packet = request[4];
    const int length = request[5];
    const int leds = area == 0 ? KeySlots : SideLeds;
    const int first = packet * LedsPerPacket;
    if (!syncOn(device) || area > 1 || length % 3 != 0 || length > 3 * LedsPerPacket || first + length / 3 > leds) {
        reject(device);
        return;
    }
    std::vector<uint8_t> &colours = device.spec().data[area == 0 ? KeyColoursKey : SideColoursKey];
    colours.resize(static_cast<size_t>(leds * 3), 0);
    std::copy(request.begin() + 6, request.begin() + 6 + length, colours.begin() + first * 3);
}

// Mouse colour stream (0x48): 18 LED positions, 54 bytes from byte 6 on.
void answerMouseColourStream(SimDevice &device, const Report &request)
{
    if (!syncOn(device) || request[5] != 54) {
        reject(device);
        return;
    }
    device.spec().data[MouseColoursKey] = std::vector<uint8_t>(request.begin() + 6, request.begin() + 60);
}

} // namespace hidsim
