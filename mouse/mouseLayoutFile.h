#pragma once

#include <QByteArray>
#include <QString>

// Reading of a mouse model's layout file (mouseInfo_<model>.config), a
// resource built into the program.
namespace mouseLayoutFile {

// Largest layout file accepted; a longer one is not read.
constexpr qint64 MaxSize = 256 * 1024;

// Resource path of a model's layout file; empty for a name that could leave
// the layout folder.
QString pathFor(const QString &model);
// The whole text of the file at path; empty when it cannot be read or is too large.
QByteArray readText(const QString &path);

} // namespace mouseLayoutFile
