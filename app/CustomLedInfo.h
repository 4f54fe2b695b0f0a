#pragma once

#include <cstdint>

// The attributes of one custom-light scheme (`customLight`/`customLed`).
struct CustomLedInfo
{
    char index[16];
    char name[64];
    char isUsing[16]; // "Using" or "UnUsing"
    int32_t usingFlagIndex; // device slot 0 or 1, -1 for none
};
