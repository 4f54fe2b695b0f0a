#include "SimCommands.h"

namespace hidsim {

// Handshake: the device remembers the mode the host announces (byte 6) and
// answers with its status: byte 6 the mode, 9 charging, 10 battery, 11 set for
// a receiver, 12 set for a receiver whose keyboard is gone (none behind it), 17 set
// when the request carried sleep times, 13 in on-board mode the status of a
// finished on-board download (once). A device whose model data holds
// "sleepAck" = {0} takes sleep times without acknowledging them; the last
// sleep times taken are kept as "sleepTimes" (bytes 14 to 17 of the request).
void answerStatus(SimDevice &device, const Report &request)
{
    DeviceSpec &spec = device.spec();
    device.onboardMode = request[6];
    Report reply = device.makeReply(0x01);
    reply[5] = 0x01;
    reply[6] = request[6];
    reply[9] = static_cast<uint8_t>(spec.charging);
    reply[10] = static_cast<uint8_t>(spec.battery);
    reply[11] = spec.isReceiver ? 1 : 0;
    reply[12] = (spec.isReceiver && spec.behindModel.empty()) ? 1 : 0;
    const bool sleepTimes = request[14] || request[15] || request[16] || request[17];
    if (sleepTimes) {
        spec.data["sleepTimes"] = { request[14], request[15], request[16], request[17] };
        const auto ack = spec.data.find("sleepAck");
        const bool acknowledges = ack == spec.data.end() || ack->second.empty() || ack->second.front() != 0;
        reply[17] = acknowledges ? 1 : 0;
    }
    if (device.onboardMode == 1 && device.onboardDownloadStatus != 0) {
        reply[13] = static_cast<uint8_t>(device.onboardDownloadStatus);
        device.onboardDownloadStatus = 0;
    }
    device.reply(reply);
}

} // namespace hidsim
