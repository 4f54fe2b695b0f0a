#include "SimCommands.h"

namespace hidsim {

// Special-key mode (1 voice, 2 brightness) in byte 13: the device keeps it as
// "specialKeyMode" and sends no answer.
void answerSpecialKeyMode(SimDevice &device, const Report &request)
{
    device.spec().data["specialKeyMode"] = { request[13] };
}

} // namespace hidsim
