/*
 * Holds the per-platform rules. Which enumerated interface carries configuration is fixed at
 * compile time for each OS. The report id of a path follows from its text. A failed open counts as
 * a permission problem either from its errno or from a later access check on the node. The
 * hid_device_info overload guards against null and passes the path and interface number on to the
 * string form.
 */
#include "HidPlatform.h"

#include <hidapi/hidapi.h>

#include <QByteArray>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    // The path is read as Latin-1, as the other HID code here reads it.
    return isConfigInterface(QString::fromLatin1(info->path), info->interface_number);
}

unsigned char HidPlatform::reportIdForPath(const QString &path)
{
    // Decided by the path text alone: a path containing "col06" gets 0x06, any other path gets
    // 0x01.
    return path.contains(QLatin1String("col06")) ? 0x06 : 0x01;
}

bool HidPlatform::isPermissionDenied(const QByteArray &path, int openError)
{
    // The errno of the failed open is checked first because it describes that open itself.
    if (openError == EACCES || openError == EPERM)
        return true;
#ifdef Q_OS_UNIX
    // hidapi may have run other calls after the failed open; the node itself
    // tells.
    if (!path.isEmpty() && ::access(path.constData(), R_OK | W_OK) != 0)
        return errno == EACCES;
#endif
    // When the errno said nothing and the node can be read and written, or on builds without the
    // access check, the failure is not counted as a permission problem.
    return false;
}
