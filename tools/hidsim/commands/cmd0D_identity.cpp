#include "SimCommands.h"

namespace hidsim {

// Identity text, followed at once by the build-date report. A receiver with a
// keyboard behind it answers with that keyboard's identity.
void answerIdentity(SimDevice &device, const Report &)
{
    const DeviceSpec &spec = device.spec();
    std::string identity = spec.identity;
    std::string buildDate = spec.buildDate;
    if (spec.isReceiver && !spec.behindModel.empty()) {
        const DeviceSpec behind = model(spec.behindModel);
        identity = behind.identity;
        buildDate = behind.buildDate;
    }

    Faults &faults = device.faults();
    for (int i = 0; i < faults.unrelatedBeforeIdentity; ++i) {
        Report key = device.makeReply(0x04);
        key[5] = 0x08;
        key[8] = 0x04; // "A" held
        device.reply(key);
    }

    if (faults.colonIdentityReplies != 0) {
        if (faults.colonIdentityReplies > 0)
            --faults.colonIdentityReplies;
        Report busy = device.makeReply(0x0D);
        SimDevice::putText(busy, "ERR:BUSY," + identity);
        device.reply(busy);
        return;
    }

    Report reply = device.makeReply(0x0D);
    SimDevice::putText(reply, identity);
    device.reply(reply);
    if (faults.sendBuildDate) {
        Report date = device.makeReply(0x0D);
        SimDevice::putText(date, buildDate);
        device.reply(date);
    }
}

} // namespace hidsim
