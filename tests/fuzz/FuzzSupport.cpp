/*
 * Prepares a process for the fuzz targets. startApplication makes one temporary folder, points the
 * home and XDG folders into it and starts an offscreen QApplication. workDir and writeFile use
 * that folder, so startApplication has to run first. installModels registers model names in the
 * data manager, and createProfileFile fills a profile file with two profiles of fixed key items.
 */
#include "FuzzSupport.h"

#include "DDataManager.h"
#include "HidListItem.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

namespace FuzzSupport {

namespace {
// Null until startApplication sets it.
QTemporaryDir *g_dir = nullptr;
}

void startApplication(int *argc, char ***argv)
{
    // Files are saved many times a second: a memory file system, when there
    // is one, spares the disk.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_dir = new QTemporaryDir(base + QStringLiteral("/tavrin-fuzz-XXXXXX"));
    const QByteArray root = g_dir->path().toLocal8Bit();
    // Each variable gets its own subfolder, readable only by its owner, which is what the XDG base
    // directory rules require of the runtime folder.
    for (const char *name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
        const QByteArray dir = root + '/' + name;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, dir);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    // argc is passed by pointer because QApplication keeps a reference to it, so it has to stay
    // valid for as long as the application lives.
    new QApplication(*argc, *argv);
}

QString workDir() { return g_dir->path(); }

QString writeFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = g_dir->filePath(name);
    QFile file(path);
    // If the file cannot be opened, the path is still returned and nothing is written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

void installModels(const QStringList &names)
{
    QMap<QString, HidListItem> &models = DDataManager::instance()->m_hidListMap;
    for (const QString &name : names) {
        HidListItem item;
        // Zeroing first and copying one byte less than the field keeps the name terminated; longer
        // names are cut, and a repeated name replaces the earlier entry.
        std::memset(&item, 0, sizeof(item));
        std::strncpy(item.hidName, name.toUtf8().constData(), sizeof(item.hidName) - 1);
        models.insert(name, item);
    }
}

bool createProfileFile(xmlInterface &xml, const QString &path)
{
    const std::string file = path.toStdString();
    if (!xml.createXmlFile(file))
        return false;
    struct Item
    {
        int code;
        const char *type;
        const char *value;
    };
    // Plain key, combination, multimedia, mouse button, disabled, shortcut,
    // profile switch and on-board function, on keyboard keys and on mouse
    // buttons alike.
    const Item items[] = { { 4, "0", "5" }, { 5, "2", "4,7" }, { 6, "3", "0" }, { 7, "4", "0" }, { 8, "5", "-1" },
        { 9, "9", "7" }, { 10, "7", "2" }, { 11, "21", "3" }, { 0xE0, "0", "10" }, { 1, "4", "1" }, { 2, "0", "4" },
        { 3, "3", "1" }, { 128, "5", "-1" }, { 129, "0", "4" } };
    // Profiles "1" and "2" get the last argument 0 and 1. The results of addKeyItem are not
    // checked, so true means only that the file and both profiles were made.
    for (int profile = 1; profile <= 2; ++profile) {
        const QByteArray index = QByteArray::number(profile);
        if (!xml.addProfile(file, index.constData(), ("Profile " + index).constData(), "", "", profile - 1))
            return false;
        for (const Item &item : items)
            xml.addKeyItem(file, index.constData(), QByteArray::number(item.code).constData(), "key", item.type, "1",
                "0", item.value);
    }
    return true;
}

} // namespace FuzzSupport
