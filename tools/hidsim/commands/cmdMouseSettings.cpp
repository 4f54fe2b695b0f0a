#include "SimCommands.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace hidsim {

namespace {

// Model data keys where the simulated mouse keeps what it was sent.
const char *const DpiKey = "mouseDpi"; // payload of the last 0x41 (38 bytes)
const char *const RateKey = "mouseRate"; // report interval of the last 0x46
const char *const ResetCountKey = "mouseResets"; // one byte per 0x14 received

std::vector<uint8_t> payloadOf(const Report &request, size_t length)
{
    return std::vector<uint8_t>(request.begin() + 6, request.begin() + 6 + static_cast<long>(length));
}

} // namespace

// DPI table (0x41): kept as sent; no reply.
void answerMouseDpi(SimDevice &device, const Report &request) { device.spec().data[DpiKey] = payloadOf(request, 38); }

// Light of one area (0x42): kept per area ("mouseLight0" to "mouseLight2"); no reply.
void answerMouseLight(SimDevice &device, const Report &request)
{
    if (request[2] > 2)
        return;
    device.spec().data["mouseLight" + std::to_string(request[2])] = payloadOf(request, 14);
}

// Polling rate (0x46): kept; no reply.
void answerMouseRate(SimDevice &device, const Report &request)
{
    device.spec().data[RateKey] = std::vector<uint8_t> { request[6] };
}

// Button function (0x47). A single assignment is kept under
// "mouseButton<code>"; the packets of a macro are gathered by their offset
// under "mouseMacro<code>" and the end packet (bytes 3 and 4 0xFF) closes it.
// Every packet is acknowledged with a 0x47 reply carrying the button code.
void answerMouseButton(SimDevice &device, const Report &request)
{
    if (device.spec().hidType != 1)
        return;
    const std::string code = std::to_string(request[2]);
    auto &data = device.spec().data;
    if (request[3] == 0xFF && request[4] == 0xFF) {
        data["mouseMacroDone" + code] = std::vector<uint8_t> { 1 };
    } else if (request[6] == 5 || request[4] != 0) {
        std::vector<uint8_t> &stream = data["mouseMacro" + code];
        const size_t offset = request[4];
        const size_t length = std::min<size_t>(request[5], 58);
        if (offset == 0)
            stream.clear();
        if (stream.size() < offset + length)
            stream.resize(offset + length);
        std::copy(request.begin() + 6, request.begin() + 6 + static_cast<long>(length),
            stream.begin() + static_cast<long>(offset));
        data.erase("mouseMacroDone" + code);
    } else {
        data["mouseButton" + code] = payloadOf(request, 11);
    }
    Report reply = device.makeReply(0x47);
    reply[2] = request[2];
    device.reply(reply);
}

// Profile reset (0x14): forgets the settings it was sent; no reply.
void answerMouseReset(SimDevice &device, const Report &)
{
    if (device.spec().hidType != 1)
        return;
    auto &data = device.spec().data;
    for (auto it = data.begin(); it != data.end();) {
        const bool mouseSetting
            = it->first.rfind("mouse", 0) == 0 && it->first != ResetCountKey && it->first != "mouseLightModes";
        it = mouseSetting ? data.erase(it) : std::next(it);
    }
    data[ResetCountKey].push_back(1);
}

} // namespace hidsim
