#pragma once

#include <cstdint>

// One supported USB identity of the supported-device list (hidListSupport.xml).
struct HidSupportItem
{
    char hidType[64];
    char addTime[64];
    char Vid[16];
    char Pid[16];
    int32_t type;
    char nucName[128];
};
