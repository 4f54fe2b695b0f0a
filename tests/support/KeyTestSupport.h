#pragma once

// Profile files and key items for the key-assignment tests.

#include "customKeyInfo.h"
#include "xmlInterface.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstring>
#include <list>
#include <string>

namespace keytest {

// A profile file with profiles 1 ("P1") to count in a fresh temporary folder.
class ProfileFile
{
public:
    explicit ProfileFile(int count = 2, const char *name = "tavrinProFile.xml")
        : m_path(QFile::encodeName(m_dir.filePath(QString::fromUtf8(name))).toStdString())
    {
        m_xml.createXmlFile(m_path);
        for (int i = 1; i <= count; ++i) {
            const QByteArray index = QByteArray::number(i);
            const QByteArray title = "P" + index;
            m_xml.addProfile(m_path, index.constData(), title.constData(), "", "", 0);
        }
    }
    const std::string &path() const { return m_path; }
    const char *cpath() const { return m_path.c_str(); }
    std::string sibling(const char *name) const
    {
        return QFile::encodeName(m_dir.filePath(QString::fromUtf8(name))).toStdString();
    }
    xmlInterface *xml() { return &m_xml; }

    void addItem(
        int profile, int keyCode, const char *type, const char *value, const char *repeat = "1", const char *mode = "1")
    {
        m_xml.addKeyItem(m_path, QByteArray::number(profile).constData(), QByteArray::number(keyCode).constData(), "K",
            type, repeat, mode, value);
    }

    // The key's item, with every field "-1" when it has none.
    customKeyInfo item(int profile, int keyCode)
    {
        customKeyInfo info;
        for (char *field : { info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode, info.Value })
            std::strcpy(field, "-1");
        m_xml.readKeyItem(
            m_path, QByteArray::number(profile).constData(), QByteArray::number(keyCode).constData(), info);
        return info;
    }

    // Number of items of a key in a profile.
    int count(int profile, int keyCode)
    {
        std::list<std::string> codes;
        m_xml.readKeyCodeList(m_path, QByteArray::number(profile).constData(), codes);
        int n = 0;
        for (const std::string &code : codes)
            n += code == std::to_string(keyCode);
        return n;
    }

    QByteArray bytes() const
    {
        QFile file(QFile::decodeName(QByteArray::fromStdString(m_path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    std::string m_path;
    xmlInterface m_xml;
};

// "operateType|repeatNum|mode|Value" of an item, for compact comparisons.
inline QByteArray summary(const customKeyInfo &info)
{
    return QByteArray(info.operateType) + '|' + info.repeatNum + '|' + info.mode + '|' + info.Value;
}

} // namespace keytest
