#include "SimCommands.h"

#include <cstring>

namespace hidsim {

// Write serial number: the device keeps the text of bytes 6 to 37 and
// acknowledges with 0x16.
void answerWriteSerial(SimDevice &device, const Report &request)
{
    const char *text = reinterpret_cast<const char *>(request.data() + 6);
    device.spec().serial = std::string(text, strnlen(text, 32));
    Report reply = device.makeReply(0x16);
    reply[2] = 0x01;
    device.reply(reply);
}

} // namespace hidsim
