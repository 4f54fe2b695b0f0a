#pragma once

#include <cstdint>

// One LED slot of a mouse layout file.
struct mouseLedInfo
{
    int32_t PosX;
    int32_t PosY;
    int32_t Width;
    int32_t Height;
    int32_t Index;
    int32_t validStatus;
    int32_t SidePosition;
};
