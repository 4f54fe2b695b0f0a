#pragma once

#include <cstdint>

// Number and name of one macro, as read by xmlInterface::readMacroInfo.
struct MacroInfo
{
    int32_t index;
    char name[48];
};
