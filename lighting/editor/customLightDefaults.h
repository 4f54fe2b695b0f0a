#pragma once

#include <QString>

#include <string>

class xmlInterface;

// The five custom-light schemes every new keyboard profile starts with: a
// letters scheme and a WASD-and-arrows scheme holding the two device slots,
// filled from the built-in default file of the model's key count, and three
// empty ones. The device page calls these when it creates a keyboard profile.
class customLightDefaults
{
public:
    // Name of the built-in default file for a model with that key count.
    static QString defaultFileName(int keyCount, const QString &modelName);
    // The default file of a device, by the key count the device-model list
    // gives its model; the general file when the name is empty or unlisted.
    static QString defaultFileNameForDevice(const QString &deviceName);

    // Appends the five default schemes to a profile of the profile file.
    static void createDefaultCustomLight(
        xmlInterface *xml, const std::string &profilePath, int profileIndex, const QString &deviceName);
    // Appends the default key colours of one scheme to the scheme of the same
    // index in the profile.
    static void importDefaultCustomLightKeys(xmlInterface *xml, const std::string &profilePath, int profileIndex,
        int schemeIndex, const QString &deviceName);
};
