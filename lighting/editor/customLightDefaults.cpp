/*
 * Creates the starting custom-light schemes of a keyboard profile through xmlInterface. The device
 * name picks a built-in default file by the key count the data manager lists for it. The two slot
 * schemes take their key colours from that file's scheme of the same index, read from a copy taken
 * out of the resources. The other three schemes stay empty.
 */
#include "customLightDefaults.h"

#include "DDataManager.h"
#include "xmlInterface.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <list>

QString customLightDefaults::defaultFileName(int keyCount, const QString &modelName)
{
    // Several key counts share a file: 69 and 84 take the 84 file, 97 to 99 take the 98 file, and
    // 82 splits by model name. Any other count, 0 included, takes the general file.
    switch (keyCount) {
    case 34:
        return QStringLiteral("customLightDefaultConfig_34.xml");
    case 61:
        return QStringLiteral("customLightDefaultConfig_61.xml");
    case 68:
        return QStringLiteral("customLightDefaultConfig_68.xml");
    case 69:
    case 84:
        return QStringLiteral("customLightDefaultConfig_84.xml");
    case 81:
        return QStringLiteral("customLightDefaultConfig_81.xml");
    case 82:
        return modelName == QLatin1String("KBD081BTRGB") ? QStringLiteral("customLightDefaultConfig_80.xml")
                                                         : QStringLiteral("customLightDefaultConfig_82.xml");
    case 83:
        return QStringLiteral("customLightDefaultConfig_83.xml");
    case 97:
    case 98:
    case 99:
        return QStringLiteral("customLightDefaultConfig_98.xml");
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}

QString customLightDefaults::defaultFileNameForDevice(const QString &deviceName)
{
    if (deviceName.isEmpty())
        return defaultFileName(0, QString());
    const QMap<QString, int> &keyNums = DDataManager::instance()->m_keyNumMap;
    // A model missing from the list takes the general file.
    const int keyCount = keyNums.value(deviceName, 0);
    return defaultFileName(keyCount, deviceName);
}

void customLightDefaults::createDefaultCustomLight(
    xmlInterface *xml, const std::string &profilePath, int profileIndex, const QString &deviceName)
{
    if (!xml)
        return;
    const QByteArray profileKey = QByteArray::number(profileIndex);
    // The five schemes and their keys are one save of the profile file.
    xmlInterface::Batch batch;
    for (int i = 0; i < 5; ++i) {
        const QByteArray index = QByteArray::number(i);
        QString name;
        const char *isUsing = "UnUsing";
        int usingFlagIndex = -1;
        // Only schemes 0 and 1 are marked "Using", with slot flags 0 and 1. Schemes 2 to 4 are
        // named "Custom 3" to "Custom 5" and get flag -1.
        if (i == 0) {
            name = QStringLiteral("Alphabets");
            isUsing = "Using";
            usingFlagIndex = 0;
        } else if (i == 1) {
            name = QStringLiteral("WASD+Arrows");
            isUsing = "Using";
            usingFlagIndex = 1;
        } else {
            name = QStringLiteral("Custom %1").arg(i + 1);
        }
        xml->addCustomLed(
            profilePath, profileKey.constData(), index.constData(), name.toUtf8().constData(), isUsing, usingFlagIndex);
        // Only the two schemes in use take default keys, each right after it is added.
        if (i <= 1)
            importDefaultCustomLightKeys(xml, profilePath, profileIndex, i, deviceName);
    }
    if (!batch.commit())
        qWarning() << "The default custom light schemes could not be saved";
}

void customLightDefaults::importDefaultCustomLightKeys(
    xmlInterface *xml, const std::string &profilePath, int profileIndex, int schemeIndex, const QString &deviceName)
{
    if (!xml)
        return;
    const QString fileName = defaultFileNameForDevice(deviceName);
    QTemporaryDir tempDir;
    std::string readPath;
    // The reader takes a plain path string, and a ":/" resource path is not on the file system, so
    // the default file is first copied into a temporary directory. That directory is removed with
    // tempDir when this returns, after the read.
    if (tempDir.isValid()) {
        const QString copy = tempDir.path() + QLatin1Char('/') + fileName;
        if (QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
            readPath = QFile::encodeName(copy).toStdString();
    }
    std::list<CustomLedKeyItem> items;
    const QByteArray scheme = QByteArray::number(schemeIndex);
    // When the temporary directory or the copy fails, nothing is read, items stay empty and the
    // scheme gets no keys.
    if (!readPath.empty())
        xml->readCustomLightDefaultKeys(readPath, scheme.constData(), items);
    // All keys of the scheme in one write of the file.
    const QByteArray profileKey = QByteArray::number(profileIndex);
    if (!items.empty())
        xml->addCustomLedKeys(profilePath, profileKey.constData(), scheme.constData(), items);
}
