#pragma once

#include <cstdint>

// LCD settings reported by a keyboard with a screen (reply 0x21).
struct LcdScreenParams
{
    int32_t brightness = 0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t speed = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t brightnessMax = 0;
    int32_t speedMax = 0;
};
