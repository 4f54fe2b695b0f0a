#include "SimCommands.h"

namespace hidsim {

// Serial number as text from byte 6 (as much of it as fits).
void answerSerial(SimDevice &device, const Report &)
{
    Report reply = device.makeReply(0x15);
    reply[5] = 0x20;
    SimDevice::putText(reply, device.spec().serial);
    device.reply(reply);
}

} // namespace hidsim
