#pragma once

#include <QCoreApplication>
#include <QString>

// The sentence the home page and the device page show instead of "Device not
// connected" while a supported device is plugged in but may not be opened.
class DeviceAccessNotice
{
    Q_DECLARE_TR_FUNCTIONS(DeviceAccessNotice)

public:
    static QString text();
};
