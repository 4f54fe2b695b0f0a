#include "SimCommands.h"

#include <algorithm>

namespace hidsim {

namespace {
// Model data of a keyboard with an LCD; a device without "lcdConfig" has no
// screen and leaves the LCD inquiries unanswered.
const char *const LcdConfigKey = "lcdConfig"; // reply bytes 6 to 16 of 0x21
const char *const LcdProductKey = "lcdProduct"; // text of the 0x26 reply
// Non-zero first byte: the LCD firmware must be upgraded before anything else,
// so 0x26 is answered with status 2 until a firmware download has ended.
const char *const LcdMustUpgradeKey = "lcdMustUpgrade";
} // namespace

// LCD configuration inquiry (0x21): brightness, colour, speed, width and
// height (big-endian) and the two level counts.
void answerLcdConfig(SimDevice &device, const Report &)
{
    const auto &data = device.spec().data;
    const auto it = data.find(LcdConfigKey);
    if (it == data.end())
        return;
    Report reply = device.makeReply(0x21);
    const size_t n = std::min<size_t>(it->second.size(), reply.size() - 6);
    std::copy(it->second.begin(), it->second.begin() + static_cast<long>(n), reply.begin() + 6);
    reply[5] = static_cast<uint8_t>(n);
    device.reply(reply);
}

// LCD product information (0x26): status 0 and the comma-separated text, or
// status 2 while the LCD firmware must be upgraded.
void answerLcdProductInfo(SimDevice &device, const Report &)
{
    const auto &data = device.spec().data;
    const auto it = data.find(LcdProductKey);
    if (data.find(LcdConfigKey) == data.end())
        return;
    Report reply = device.makeReply(0x26);
    const auto must = data.find(LcdMustUpgradeKey);
    if (must != data.end() && !must->second.empty() && must->second[0] != 0) {
        reply[2] = 2;
        device.reply(reply);
        return;
    }
    const std::string text = it == data.end() ? std::string("LCD,240,135,RGB565,SCREEN,V1.00")
                                              : std::string(it->second.begin(), it->second.end());
    SimDevice::putText(reply, text);
    reply[5] = static_cast<uint8_t>(std::min<size_t>(text.size(), 58));
    device.reply(reply);
}

} // namespace hidsim
