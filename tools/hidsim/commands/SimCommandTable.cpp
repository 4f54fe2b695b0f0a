#include "SimCommands.h"

namespace hidsim {

const std::map<uint8_t, CommandHandler> &defaultCommandHandlers()
{
    static const std::map<uint8_t, CommandHandler> table = {
        { 0x01, answerStatus },
        { 0x0D, answerIdentity },
        { 0x15, answerSerial },
    };
    return table;
}

} // namespace hidsim
