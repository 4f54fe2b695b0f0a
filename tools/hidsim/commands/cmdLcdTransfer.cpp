#include "SimCommands.h"

#include <algorithm>
#include <string>

namespace hidsim {

namespace {
const char *const LcdConfigKey = "lcdConfig";
// Status byte of every data acknowledgement (0x23, 0x24); 0 when absent.
const char *const AckStatusKey = "lcdAckStatus";
// { pass, drop }: let `pass` data acknowledgements through, then lose the next
// `drop` ones, then answer again. Counts down as packets arrive.
const char *const AckLossKey = "lcdAckLoss";
// Counters kept by the device: data packets of the image and firmware
// transfers (two bytes each, high first) and the firmware start requests.
const char *const ImagePacketsKey = "lcdImagePackets";
const char *const FirmwarePacketsKey = "lcdFirmwarePackets";
const char *const FirmwareStartsKey = "lcdFirmwareStarts";
const char *const MustUpgradeKey = "lcdMustUpgrade";
// The pixel stream of the frame being received (bytes as the screen takes
// them, not inverted), and what the screen shows after an end packet:
// "lcdShown<target>" holds frame count, frame index of the last frame ended
// and that frame's stream.
const char *const ImageStreamKey = "lcdImageStream";
const char *const ShownKeyPrefix = "lcdShown";

bool hasScreen(SimDevice &device) { return device.spec().data.count(LcdConfigKey) != 0; }

void countUp(SimDevice &device, const char *key)
{
    std::vector<uint8_t> &counter = device.spec().data[key];
    counter.resize(2, 0);
    const int value = ((counter[0] << 8) | counter[1]) + 1;
    counter[0] = static_cast<uint8_t>((value >> 8) & 0xFF);
    counter[1] = static_cast<uint8_t>(value & 0xFF);
}

// Whether the acknowledgement of this data packet is lost.
bool ackLost(SimDevice &device)
{
    auto &data = device.spec().data;
    const auto it = data.find(AckLossKey);
    if (it == data.end() || it->second.size() < 2)
        return false;
    std::vector<uint8_t> &loss = it->second;
    if (loss[0] > 0) {
        --loss[0];
        return false;
    }
    if (loss[1] > 0) {
        --loss[1];
        return true;
    }
    return false;
}

void acknowledgeData(SimDevice &device, uint8_t command)
{
    if (ackLost(device))
        return;
    const auto &data = device.spec().data;
    const auto status = data.find(AckStatusKey);
    Report reply = device.makeReply(command);
    reply[2] = (status != data.end() && !status->second.empty()) ? status->second[0] : 0;
    device.reply(reply);
}
} // namespace

// One LCD setting (0x20): the keyboard keeps it, so a later 0x21 reports it,
// and answers with status 0.
void answerLcdSetting(SimDevice &device, const Report &request)
{
    if (!hasScreen(device))
        return;
    std::vector<uint8_t> &config = device.spec().data[LcdConfigKey];
    config.resize(11, 0);
    switch (request[6]) {
    case 0:
        config[0] = request[7];
        break;
    case 1:
        config[1] = request[7];
        config[2] = request[8];
        config[3] = request[9];
        break;
    case 2:
        config[4] = request[7];
        break;
    default:
        break;
    }
    device.reply(device.makeReply(0x20));
}

// Start of the LCD firmware download (0x22).
void answerLcdFirmwareStart(SimDevice &device, const Report &)
{
    if (!hasScreen(device))
        return;
    countUp(device, FirmwareStartsKey);
    device.reply(device.makeReply(0x22));
}

// One LCD firmware packet (0x23); the end packet is answered too and ends a
// pending must-upgrade state.
void answerLcdFirmwareData(SimDevice &device, const Report &request)
{
    if (!hasScreen(device))
        return;
    if (request[3] == 0xFF && request[4] == 0xFF)
        device.spec().data.erase(MustUpgradeKey);
    else
        countUp(device, FirmwarePacketsKey);
    acknowledgeData(device, 0x23);
}

// One LCD image packet (0x24): the screen keeps the frame's bytes, and shows
// the frame when its end packet comes. The end packet is answered too.
void answerLcdImageData(SimDevice &device, const Report &request)
{
    if (!hasScreen(device))
        return;
    auto &data = device.spec().data;
    std::vector<uint8_t> &stream = data[ImageStreamKey];
    const int index = (request[3] << 8) | request[4];
    if (index == 0xFFFF) {
        std::vector<uint8_t> shown = data["lcdFrameInfo"];
        shown.resize(2, 0);
        shown.insert(shown.end(), stream.begin(), stream.end());
        data[ShownKeyPrefix + std::to_string(request[2])] = shown;
        stream.clear();
    } else {
        countUp(device, ImagePacketsKey);
        // A full packet has 48 stream bytes; a short last one its length less
        // the two frame bytes.
        const size_t count = request[5] == 0x34 ? 48 : size_t(std::max(0, request[5] - 2));
        const size_t offset = size_t(index) * 48;
        if (stream.size() < offset + count)
            stream.resize(offset + count, 0);
        for (size_t i = 0; i < count && 6 + i < 54; ++i)
            stream[offset + i] = static_cast<uint8_t>(~request[6 + i]);
        data["lcdFrameInfo"] = { request[56], request[57] };
    }
    acknowledgeData(device, 0x24);
}

} // namespace hidsim
