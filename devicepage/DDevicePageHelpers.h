#ifndef DDEVICEPAGEHELPERS_H
#define DDEVICEPAGEHELPERS_H

// Small helpers the device page's files share: device records and the light
// item a new profile starts with.

#include "DDataManager.h"

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstdio>
#include <cstring>

namespace devicePageHelpers {

// Keyboard light modes: the custom scheme, and the one that follows the
// music, played by the light engine.
inline constexpr int kCustomLightMode = 10;

inline constexpr int kMusicRhythmMode = 100;

// The light item a new profile starts with: brightness and speed 3, red, effect colour.
inline colorInfoData defaultLightSetting(int zone, int ledType)
{
    colorInfoData data {};
    data.ledKeyboardOrSide = zone;
    data.ledType = ledType;
    data.ledBrightness = 3;
    data.ledSpeed = 3;
    data.ledModeR = 255;
    data.ledModeType = 1;
    return data;
}

inline const char *const kDongle = "Dongle";
// A receiver whose keyboard has been asked for its name.
inline const char *const kDongleWait = "DongleWait";

inline bool isDongle(const hidStructInfo &info) { return std::strncmp(info.hidName, kDongle, sizeof info.hidName) == 0; }

inline QString pathOf(const hidStructInfo &info)
{
    return QString::fromLocal8Bit(info.hidPath, int(strnlen(info.hidPath, sizeof info.hidPath)));
}

inline QString nameOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidName, int(strnlen(info.hidName, sizeof info.hidName)));
}

inline QString productOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.product, int(strnlen(info.product, sizeof info.product)));
}

inline void setName(hidStructInfo &info, const QString &name)
{
    std::snprintf(info.hidName, sizeof info.hidName, "%s", name.toUtf8().constData());
}

// Copies a path into a 256-byte buffer; a path that does not fit is not cut
// (a cut path would name another file) but refused as an empty path.
inline void copyPath(char (&buffer)[256], const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= int(sizeof buffer)) {
        qWarning() << "Path too long, not used:" << path;
        buffer[0] = '\0';
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
}

} // namespace devicePageHelpers

#endif
