/*
 * Maps a model name to its layout resource and reads that file whole. An empty result stands for a
 * refused name, an unreadable file or one over MaxSize, and readText passes an empty path straight
 * through.
 */
#include "mouseLayoutFile.h"

#include <QDebug>
#include <QFile>

namespace mouseLayoutFile {

QString pathFor(const QString &model)
{
    if (model.isEmpty() || model.contains(QLatin1Char('/')) || model.contains(QLatin1Char('\\'))
        || model.contains(QLatin1String("..")))
        return QString();
    return QStringLiteral(":/images/configDir/mouseInfo_") + model + QStringLiteral(".config");
}

QByteArray readText(const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Reading one byte past MaxSize tells an oversized file from one of exactly MaxSize.
    const QByteArray text = file.read(MaxSize + 1);
    if (text.size() > MaxSize) {
        qDebug() << "mouse layout file too large:" << path;
        return QByteArray();
    }
    return text;
}

} // namespace mouseLayoutFile
