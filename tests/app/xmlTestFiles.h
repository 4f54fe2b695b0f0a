/*
 * Helpers for the store tests. Paths go to xmlInterface as std::string in the local 8-bit
 * file-name encoding and come back through QFile, so files can be read and written as raw bytes.
 * TempFile keeps a private temporary directory alive for as long as the object exists, so every
 * path it hands out goes away with it. makeEvent and codes build macro events and read their key
 * codes back.
 */
#pragma once

// Small helpers shared by the XML store tests.

#include "xmlInterface.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace xmltest {

// encodeName gives the local 8-bit form; decodeName in bytes and writeBytes turns it back into a
// QString.
inline std::string local(const QString &path) { return QFile::encodeName(path).toStdString(); }

// A missing or unreadable file gives an empty array, just as an empty file does.
inline QByteArray bytes(const std::string &path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeBytes(const std::string &path, const QByteArray &content)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // A short write counts as a failure as well as a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file path inside a fresh temporary directory.
class TempFile
{
public:
    // m_dir is declared before m_path, so it is built first and filePath can be used in this
    // initialiser.
    explicit TempFile(const char *name = "store.xml")
        : m_path(local(m_dir.filePath(QString::fromUtf8(name))))
    { }
    const std::string &path() const { return m_path; }
    std::string sibling(const char *name) const { return local(m_dir.filePath(QString::fromUtf8(name))); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

inline macroEventInfo makeEvent(
    const char *mark, const char *delay, const char *type, const char *code, const char *name, const char *explain)
{
    // The braces zero-fill every field, so fields not copied below are empty strings.
    macroEventInfo e {};
    std::strcpy(e.mark, mark);
    std::strcpy(e.delay, delay);
    std::strcpy(e.type, type);
    std::strcpy(e.keyCode, code);
    std::strcpy(e.codeName, name);
    std::strcpy(e.operateExplain, explain);
    return e;
}

// The codes of a list of events, joined by commas: "4,4,5,5".
inline QByteArray codes(const std::list<macroEventInfo> &events)
{
    QByteArray out;
    for (const macroEventInfo &e : events)
        out += (out.isEmpty() ? "" : ",") + QByteArray(e.keyCode);
    return out;
}

} // namespace xmltest
