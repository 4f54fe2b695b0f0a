/*
 * Collects the bound macro values of every XML file in each device folder two levels below the
 * configuration directory, through the xml store. It returns them as a set of byte strings, so a
 * value found in several files appears once.
 */
#include "DBoundMacroIndices.h"

#include "xmlInterface.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

QSet<QByteArray> DBoundMacroIndices::read(xmlInterface &xml, const QString &configDir)
{
    // An empty directory name gives an empty set without touching the disk.
    if (configDir.isEmpty())
        return {};
    std::vector<std::string> values;
    const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot;
    const QDir config(configDir);
    for (const QString &model : config.entryList(folders)) {
        const QDir modelDir(config.filePath(model));
        for (const QString &device : modelDir.entryList(folders)) {
            const QDir deviceDir(modelDir.filePath(device));
            for (const QString &file : deviceDir.entryList({ QStringLiteral("*.xml") }, QDir::Files))
                xml.readBoundMacroValues(QFile::encodeName(deviceDir.filePath(file)).toStdString(), values);
        }
    }
    // The store appends every value to one vector across all files; the set then drops the
    // duplicates.
    QSet<QByteArray> indices;
    for (const std::string &value : values)
        indices.insert(QByteArray::fromStdString(value));
    return indices;
}
