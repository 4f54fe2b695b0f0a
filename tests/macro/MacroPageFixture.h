/*
 * Gives each macro test its own macro file, in a fresh temporary directory and written through
 * xmlInterface, plus a DMacroPage that reads it. The order of calls matters: the constructor
 * creates the file, addMacro fills it, and only then does openPage build the page and load its
 * macro list. Edits made on the page are then checked two ways. events, fileEvents and macroNames
 * read the file again, while rowEvents and row read the page's event rows. Both sides are printed
 * as "code/explain/delay" strings so they compare directly.
 */
#pragma once

// A macro page on a macro file in a temporary directory, and helpers to fill
// the file and read it back.

#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "xmlInterface.h"

#include <QButtonGroup>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace macrotest {

// Zeroes the struct, then copies each C string into its fixed char field with strcpy, so every
// argument must fit its field along with its terminator.
inline macroEventInfo event(
    const char *mark, const char *delay, const char *type, const char *code, const char *name, const char *explain)
{
    macroEventInfo e {};
    std::strcpy(e.mark, mark);
    std::strcpy(e.delay, delay);
    std::strcpy(e.type, type);
    std::strcpy(e.keyCode, code);
    std::strcpy(e.codeName, name);
    std::strcpy(e.operateExplain, explain);
    return e;
}

inline macroEventInfo keyDown(const char *mark, const char *delay, const char *code, const char *name)
{
    return event(mark, delay, "key", code, name, "down");
}

inline macroEventInfo keyUp(const char *mark, const char *delay, const char *code, const char *name)
{
    return event(mark, delay, "key", code, name, "up");
}

class Fixture
{
public:
    // path is built from dir, which is declared first among the members and so is constructed
    // before it; the XML file is created at once.
    Fixture()
        : path(QFile::encodeName(dir.filePath(QStringLiteral("tavrinMacro.xml"))).toStdString())
    {
        xml.createXmlFile(path);
    }

    void addMacro(const char *index, const char *name, const std::list<macroEventInfo> &events = {})
    {
        // The macro entry is always written, but items are added only for a non-empty event list.
        xml.addMacro(path, index, name);
        if (!events.empty())
            xml.addMacroItems(path, events, index);
    }

    // The page, built after the file is filled; shows the first macro.
    DMacroPage *openPage()
    {
        // reset destroys any earlier page before the new one reads the file. m_isMacroPageCurrent
        // is set before loadMacroList runs.
        page.reset(new DMacroPage);
        page->resize(1200, 700);
        page->setXmlPath(path.c_str(), &xml);
        page->m_isMacroPageCurrent = true;
        page->loadMacroList();
        return page.get();
    }

    std::list<macroEventInfo> events(const char *index = "1")
    {
        std::list<macroEventInfo> list;
        xml.readMacroItems(path, index, list);
        return list;
    }

    // "code/explain/delay" of every event of a macro in the file, e.g. "4/down/0".
    QStringList fileEvents(const char *index = "1")
    {
        QStringList out;
        for (const macroEventInfo &e : events(index))
            out << QStringLiteral("%1/%2/%3").arg(e.keyCode, e.operateExplain, e.delay);
        return out;
    }

    // The same for the rows as the page shows them.
    QStringList rowEvents() const
    {
        QStringList out;
        // Stops one short of the layout count, leaving out the last item, which is not an event
        // row. After a clear the layout count is 1 with no events.
        for (int i = 0; i < page->m_eventListLayout->count() - 1; ++i) {
            auto *row = qobject_cast<DCatchKeyAndMouseItem *>(page->m_eventListLayout->itemAt(i)->widget());
            out << QStringLiteral("%1/%2/%3").arg(row->keyCode, row->operateExplain, row->delay);
        }
        return out;
    }

    DCatchKeyAndMouseItem *row(int position) const
    {
        // position counts from 0 in layout order, the same order rowEvents prints.
        return qobject_cast<DCatchKeyAndMouseItem *>(page->m_eventListLayout->itemAt(position)->widget());
    }

    QStringList macroNames()
    {
        IndexNameList list;
        xml.readMacroList(path, list);
        QStringList out;
        // Each macro is listed as "index:name" in the order readMacroList gives.
        for (const auto &pair : list)
            out << QString::fromStdString(pair.first + ":" + pair.second);
        return out;
    }

    QString notice() const { return page->m_notice->text(); }

    QTemporaryDir dir;
    xmlInterface xml;
    std::string path;
    std::unique_ptr<DMacroPage> page;
};

} // namespace macrotest
