#pragma once

#include <QString>

struct hid_device_info;

// Platform rules of the HID transport.
class HidPlatform
{
public:
    // Whether an enumerated interface is the configuration interface of a
    // device: the "@2" interface location on macOS, collection "col06" on
    // Windows, interface number 2 on Linux.
    static bool isConfigInterface(const QString &path, int interfaceNumber);
    static bool isConfigInterface(const hid_device_info *info);

    // Report id the device expects on a path: 0x06 on a "col06" collection, else 0x01.
    static unsigned char reportIdForPath(const QString &path);

    // Whether opening the device node at path failed for lack of permission:
    // the open reported EACCES or EPERM (openError, the errno of the failed
    // open), or the node exists but may not be read and written. On Linux
    // that is a /dev/hidraw node without the udev rule.
    static bool isPermissionDenied(const QByteArray &path, int openError);
};
