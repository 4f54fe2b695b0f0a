#pragma once

#include <cstdint>

// One coloured key of a custom-light scheme.
struct CustomLedKeyItem
{
    char keyCode[16];
    char codeName[64];
    int32_t indexX; // row in the key grid
    int32_t indexY; // column in the key grid
    int32_t colorR;
    int32_t colorG;
    int32_t colorB;
    int32_t transparentNum;
};
