/*
 * Answers the firmware upgrade command: an enter request gets a ready reply, and a confirmation
 * only increments a counter in model data.
 */
#include "cmd0B_upgrade.h"

namespace hidsim {

void answerFirmwareUpgrade(SimDevice &device, const Report &request)
{
    if (request[2] == 0x00) {
        Report reply = device.makeReply(0x0B);
        reply[2] = 3;
        device.reply(reply);
    } else if (request[2] == 0x01) {
        std::vector<uint8_t> &count = device.spec().data["upgradeConfirmations"];
        if (count.empty())
            count.push_back(0);
        ++count[0];
    }
}

} // namespace hidsim
