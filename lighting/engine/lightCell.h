#pragma once

#include <cstdint>

// One effect cell: a base colour and the state of its animation.
struct lightCell
{
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    int32_t level = 0; // intensity or blend weight, 0 to 255
    int32_t phase = 0; // 0 idle, 1 rising, 2 falling
    int32_t stage = 0; // mode-specific counter
    int32_t extra = 0; // mode-specific value
};
