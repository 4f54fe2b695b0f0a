#pragma once

#include <cstdint>

// One button of a mouse layout file: its leader line, its position among the
// mouse's buttons, its key value and its name.
struct mouseKeyInfo
{
    int32_t PosX01;
    int32_t PosY01;
    int32_t PosX02;
    int32_t PosY02;
    int32_t PosX03;
    int32_t PosY03;
    int32_t Index;
    int32_t Dec;
    int32_t qtDec;
    char Character[64];
};
