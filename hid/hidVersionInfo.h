#pragma once

#include <QMetaType>

// Firmware identity of one identified device, listed for the firmware dialogs.
struct hidVersionInfo
{
    char infoSection0[64];
    char infoSection1[64];
    char infoSection2[64];
    char infoSection3[64];
    char modelName[128];
    char version[64];
    char hidPath[256];
    char newVersion[64];
};

Q_DECLARE_METATYPE(hidVersionInfo)
