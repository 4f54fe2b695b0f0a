#pragma once

#include <QMetaType>

#include <cstdint>

// One identified device, copied by value. Devices are tracked by hidPath.
struct hidStructInfo
{
    int32_t vid;
    int32_t pid;
    char hidPath[256];
    char manufacturer[64];
    char product[64];
    char hidName[128];
    char chipName[128];
    int32_t hidType;
};

Q_DECLARE_METATYPE(hidStructInfo)
