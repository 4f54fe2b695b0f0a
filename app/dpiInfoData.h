#pragma once

#include <cstdint>

// One DPI level of a mouse profile. The file writes `index` first; the record
// holds selectStatus first.
struct dpiInfoData
{
    int32_t selectStatus;
    int32_t index;
    int32_t isXY;
    int32_t dpiX;
    int32_t dpiY;
    int32_t dpiColorR;
    int32_t dpiColorG;
    int32_t dpiColorB;
};
