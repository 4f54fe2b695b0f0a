#pragma once

#include <cstdint>

// The setting of one light mode in one light zone; the profile file keeps the
// same names as attributes of a light item, in this order.
struct colorInfoData
{
    int32_t ledKeyboardOrSide; // zone 0, 1 or 2
    int32_t ledType; // light mode
    int32_t ledBrightness;
    int32_t ledSpeed;
    int32_t ledModeR;
    int32_t ledModeG;
    int32_t ledModeB;
    int32_t ledBgR;
    int32_t ledBgG;
    int32_t ledBgB;
    int32_t ledDirection;
    int32_t ledModeType; // full-colour flag
    int32_t ledOpenOrClose; // 0 on, 1 off
    int32_t ledUpdate;
};
