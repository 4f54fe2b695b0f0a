#include "SimCommands.h"

#include <algorithm>
#include <vector>

namespace hidsim {

namespace {

// Model data keys of the light answers; a model (or a test) may set them in
// DeviceSpec::data, otherwise the defaults below apply.
const char *const KeyboardLightKey = "keyboardLight"; // 12 bytes: ledType .. ledOpenOrClose
const char *const SideLightKey = "sideLight";
const char *const KeyboardModesKey = "keyboardLightModes"; // payload of 0x0A
const char *const SideModesKey = "sideLightModes"; // payload of 0x02
const char *const MouseModesKey = "mouseLightModes"; // payload of 0x43

std::vector<uint8_t> dataOr(const SimDevice &device, const char *key, const std::vector<uint8_t> &fallback)
{
    const auto &data = device.spec().data;
    const auto it = data.find(key);
    return it == data.end() ? fallback : it->second;
}

void replyWithPayload(SimDevice &device, uint8_t command, const std::vector<uint8_t> &payload)
{
    Report reply = device.makeReply(command);
    const size_t n = std::min<size_t>(payload.size(), reply.size() - 6);
    reply[5] = static_cast<uint8_t>(n);
    std::copy(payload.begin(), payload.begin() + static_cast<long>(n), reply.begin() + 6);
    device.reply(reply);
}

} // namespace

// Keyboard (0x07) and side (0x08) light configuration: an inquiry (byte 2 = 1)
// is answered with the stored setting; a setting is stored and acknowledged.
void answerLightConfig(SimDevice &device, const Report &request)
{
    const uint8_t command = request[1];
    const char *key = command == 0x07 ? KeyboardLightKey : SideLightKey;
    if (request[2] == 1) {
        // Static (mode 2), full brightness, mid speed, red on black.
        const std::vector<uint8_t> fallback { 2, 4, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0 };
        replyWithPayload(device, command, dataOr(device, key, fallback));
        return;
    }
    device.spec().data[key] = std::vector<uint8_t>(request.begin() + 6, request.begin() + 18);
    replyWithPayload(device, command, device.spec().data[key]);
}

// Keyboard light-mode list (0x0A) and side light-mode list (0x02): the modes,
// a marker run, the speed and brightness maxima.
void answerLightModeList(SimDevice &device, const Report &request)
{
    if (request[1] == 0x0A) {
        const std::vector<uint8_t> fallback { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 0xA5, 0xA5, 4, 5 };
        replyWithPayload(device, 0x0A, dataOr(device, KeyboardModesKey, fallback));
    } else {
        const std::vector<uint8_t> fallback { 0, 1, 2, 3, 0xA5, 0x5A, 4, 5 };
        replyWithPayload(device, 0x02, dataOr(device, SideModesKey, fallback));
    }
}

// Mouse light-mode lists (0x43): ring, scroll wheel and logo, each closed by
// a marker run and its two maxima.
void answerMouseLightModeLists(SimDevice &device, const Report &)
{
    const std::vector<uint8_t> fallback { 0, 1, 2, 3, 4, 5, 6, 7, 8, 0xA5, 4, 5, 0, 1, 2, 3, 0xA5, 4, 5, 0, 1, 2, 3,
        0xA5, 4, 5 };
    replyWithPayload(device, 0x43, dataOr(device, MouseModesKey, fallback));
}

} // namespace hidsim
