#pragma once

// Answers of the simulated devices, one command per source file. The table in
// SimCommandTable.cpp maps each command byte to its default answer; a model
// can replace one with DeviceSpec::handlers.

#include "SimDevice.h"

#include <cstdint>
#include <map>

namespace hidsim {

const std::map<uint8_t, CommandHandler> &defaultCommandHandlers();

void answerStatus(SimDevice &device, const Report &request); // 0x01
void answerIdentity(SimDevice &device, const Report &request); // 0x0D
void answerSerial(SimDevice &device, const Report &request); // 0x15

} // namespace hidsim
