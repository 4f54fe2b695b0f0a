/*
 * Builds, once on first call, the map from command byte to the default answer that
 * SimDevice::handleWrite uses when the model has no handler of its own; a command in neither, such
 * as 0x0B, gets no answer.
 */
#include "SimCommands.h"

namespace hidsim {

const std::map<uint8_t, CommandHandler> &defaultCommandHandlers()
{
    // Several commands share one answer, e.g. 0x07 and 0x08 both go to answerLightConfig.
    static const std::map<uint8_t, CommandHandler> table = {
        { 0x01, answerStatus },
        { 0x0D, answerIdentity },
        { 0x15, answerSerial },
        { 0x16, answerWriteSerial },
        { 0x14, answerSpecialKeyMode },
        { 0x07, answerLightConfig },
        { 0x08, answerLightConfig },
        { 0x09, answerCustomLight },
        { 0x0A, answerLightModeList },
        { 0x02, answerLightModeList },
        { 0x43, answerMouseLightModeLists },
        { 0x17, answerLightSync },
        { 0x0F, answerKeyColourStream },
        { 0x48, answerMouseColourStream },
        { 0x21, answerLcdConfig },
        { 0x26, answerLcdProductInfo },
        { 0x20, answerLcdSetting },
        { 0x22, answerLcdFirmwareStart },
        { 0x23, answerLcdFirmwareData },
        { 0x24, answerLcdImageData },
        { 0x41, answerMouseDpi },
        { 0x42, answerMouseLight },
        { 0x46, answerMouseRate },
        { 0x47, answerMouseButton },
        { 0x14, answerMouseReset },
        { 0x18, answerOnboardKeyLayer },
        { 0x19, answerOnboardMacro },
    };
    return table;
}

} // namespace hidsim
