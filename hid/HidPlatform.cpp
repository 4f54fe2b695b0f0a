#include "HidPlatform.h"

#include <hidapi/hidapi.h>

bool HidPlatform::isConfigInterface(const QString &path, int interfaceNumber)
{
#if defined(Q_OS_MACOS)
    Q_UNUSED(interfaceNumber)
    return path.contains(QLatin1String("@2"));
#elif defined(Q_OS_WIN)
    Q_UNUSED(interfaceNumber)
    return path.contains(QLatin1String("col06"));
#else
    Q_UNUSED(path)
    return interfaceNumber == 2;
#endif
}

bool HidPlatform::isConfigInterface(const hid_device_info *info)
{
    if (!info || !info->path)
        return false;
    return isConfigInterface(QString::fromLatin1(info->path), info->interface_number);
}

unsigned char HidPlatform::reportIdForPath(const QString &path)
{
    return path.contains(QLatin1String("col06")) ? 0x06 : 0x01;
}
