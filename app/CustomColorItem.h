#pragma once

#include <cstdint>

// One saved colour swatch of a profile (`customColor`/`item`).
struct CustomColorItem
{
    int32_t index;
    int32_t actionStatus;
    int32_t colorR;
    int32_t colorG;
    int32_t colorB;
    int32_t transparentNum;
};
