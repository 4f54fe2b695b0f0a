#pragma once

#include <cstdint>

// One device model of the device-model list (hidList.xml).
struct HidListItem
{
    char hidType[64];
    char addTime[64];
    int32_t transparentImg;
    int32_t SizeWidth;
    int32_t SizeHeight;
    int32_t LanguageNum;
    char hidName[128];
    int32_t keyNum;
    char productName[128];
    char likeName[128];
};
