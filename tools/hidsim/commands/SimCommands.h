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
void answerWriteSerial(SimDevice &device, const Report &request); // 0x16
void answerSpecialKeyMode(SimDevice &device, const Report &request); // 0x14
void answerLightConfig(SimDevice &device, const Report &request); // 0x07, 0x08
void answerCustomLight(SimDevice &device, const Report &request); // 0x09
void answerLightModeList(SimDevice &device, const Report &request); // 0x0A, 0x02
void answerMouseLightModeLists(SimDevice &device, const Report &request); // 0x43
void answerLightSync(SimDevice &device, const Report &request); // 0x17
void answerKeyColourStream(SimDevice &device, const Report &request); // 0x0F
void answerMouseColourStream(SimDevice &device, const Report &request); // 0x48
void answerLcdConfig(SimDevice &device, const Report &request); // 0x21
void answerLcdProductInfo(SimDevice &device, const Report &request); // 0x26
void answerLcdSetting(SimDevice &device, const Report &request); // 0x20
void answerLcdFirmwareStart(SimDevice &device, const Report &request); // 0x22
void answerLcdFirmwareData(SimDevice &device, const Report &request); // 0x23
void answerLcdImageData(SimDevice &device, const Report &request); // 0x24
void answerMouseDpi(SimDevice &device, const Report &request); // 0x41
void answerMouseLight(SimDevice &device, const Report &request); // 0x42
void answerMouseRate(SimDevice &device, const Report &request); // 0x46
void answerMouseButton(SimDevice &device, const Report &request); // 0x47
void answerMouseReset(SimDevice &device, const Report &request); // 0x14
void answerOnboardKeyLayer(SimDevice &device, const Report &request); // 0x18
void answerOnboardMacro(SimDevice &device, const Report &request); // 0x19

} // namespace hidsim
