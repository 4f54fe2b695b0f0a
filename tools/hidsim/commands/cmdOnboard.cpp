#include "SimCommands.h"

#include <algorithm>
#include <string>

namespace hidsim {

namespace {

// Model data keys of the on-board memory:
// "onboardLayer<code>": the entry bytes received for a layer, by packet order;
// "onboardMacro<slot>": the 248 data bytes received for a macro slot, with
//   the header bytes 7, 9 and 11 of its first packet in front (3 + 248 bytes);
// "onboardMacroSlots": one byte, the number of macro slots (default 32); the
//   download counts as finished with packet 4 of the last slot;
// "onboardDownloadStatuses": the statuses reported after successive finished
//   downloads (1 successful, 2 failed); 1 once the list is used up.
const char *const SlotsKey = "onboardMacroSlots";
const char *const StatusesKey = "onboardDownloadStatuses";

bool hasOnboardMemory(const SimDevice &device) { return device.spec().hidType == 0; }

} // namespace

// Key layer (0x18): the entries are stored at their packet's place and the
// report is acknowledged with its layer and packet index.
void answerOnboardKeyLayer(SimDevice &device, const Report &request)
{
    if (!hasOnboardMemory(device))
        return;
    const int packet = request[4];
    const size_t count = std::min<size_t>(request[5], 56);
    auto &layer = device.spec().data["onboardLayer" + std::to_string(request[2])];
    const size_t offset = static_cast<size_t>(packet) * 56;
    if (packet == 0)
        layer.clear();
    if (layer.size() < offset + count)
        layer.resize(offset + count, 0);
    std::copy(
        request.begin() + 6, request.begin() + 6 + static_cast<long>(count), layer.begin() + static_cast<long>(offset));
    Report reply = device.makeReply(0x18);
    reply[2] = request[2];
    reply[4] = request[4];
    device.reply(reply);
}

// Macro (0x19): the five packets of a slot are stored and each is
// acknowledged with its slot and packet index.
void answerOnboardMacro(SimDevice &device, const Report &request)
{
    if (!hasOnboardMemory(device))
        return;
    auto &data = device.spec().data;
    const int slot = request[2];
    const int packet = request[4];
    auto &macro = data["onboardMacro" + std::to_string(slot)];
    macro.resize(3 + 248, 0);
    if (packet == 0) {
        macro[0] = request[7];
        macro[1] = request[9];
        macro[2] = request[11];
        std::copy(request.begin() + 14, request.end(), macro.begin() + 3);
    } else if (packet <= 3) {
        std::copy(request.begin() + 6, request.end(), macro.begin() + 3 + 50 + 58 * (packet - 1));
    } else if (packet == 4) {
        std::copy(request.begin() + 6, request.begin() + 30, macro.begin() + 3 + 224);
    }
    Report reply = device.makeReply(0x19);
    reply[2] = request[2];
    reply[4] = request[4];
    device.reply(reply);

    const auto slots = data.find(SlotsKey);
    const int lastSlot = (slots == data.end() || slots->second.empty() ? 32 : slots->second[0]) - 1;
    if (slot == lastSlot && packet == 4) {
        auto &statuses = data[StatusesKey];
        const size_t n = static_cast<size_t>(device.onboardDownloads);
        device.onboardDownloadStatus = n < statuses.size() ? statuses[n] : 1;
        ++device.onboardDownloads;
    }
}

} // namespace hidsim
