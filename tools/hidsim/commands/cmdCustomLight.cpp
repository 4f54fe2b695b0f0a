#include "SimCommands.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hidsim {

namespace {

const int KeySlots = 132;
const int SlotsPerPacket = 18;
const int Packets = 8;

} // namespace

// Custom per-key colours (0x09): byte 2 the custom-light slot (0, 1, or any
// other value for colours that no slot keeps), byte 4 the packet 0 to 7, byte
// 5 the colour byte count (54, or 18 in packet 7), the colours of 18 key slots
// from byte 6 on. The device keeps the colours of each slot under
// "customLight<slot>" (132 x (r, g, b)) and counts malformed packets under
// "rejectedCustomLightReports". It does not answer: its own 0x09 report only
// tells which slot it shows.
void answerCustomLight(SimDevice &device, const Report &request)
{
    const int slot = request[2];
    const int packet = request[4];
    const int length = request[5];
    const int expected = packet == Packets - 1 ? (KeySlots - SlotsPerPacket * (Packets - 1)) * 3 : SlotsPerPacket * 3;
    if (packet >= Packets || length != expected) {
        std::vector<uint8_t> &count = device.spec().data["rejectedCustomLightReports"];
        if (count.empty())
            count.push_back(0);
        if (count[0] < 255)
            ++count[0];
        return;
    }
    std::vector<uint8_t> &colours = device.spec().data["customLight" + std::to_string(slot)];
    colours.resize(static_cast<size_t>(KeySlots * 3), 0);
    std::copy(request.begin() + 6, request.begin() + 6 + length, colours.begin() + packet * SlotsPerPacket * 3);
}

} // namespace hidsim
