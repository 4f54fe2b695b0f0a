#pragma once

// Answer of a simulated device to the firmware upgrade command 0x0B. Not in
// the default table: a device that should take part in an upgrade gets it with
// setHandler(id, 0x0B, answerFirmwareUpgrade) or through its model's handlers.

#include "SimDevice.h"

namespace hidsim {

// The enter request (byte 2 = 0) is answered with 0x0B, byte 2 = 3: the
// device is ready and waits for the confirmation. The confirmation (byte 2 =
// 1) is counted in the model data "upgradeConfirmations" and not answered:
// the device now belongs to its boot loader.
void answerFirmwareUpgrade(SimDevice &device, const Report &request);

} // namespace hidsim
