// The XML store on whole files and their root entries: find, remove, rename, import, copy, replace and list.
#include "xmlInterface.h"

#include "xmlInterfaceStore.h"

#include <QDebug>

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

using namespace xmlStore;

namespace {

// Gives every root entry as an (index, name) pair, whatever the entry's element name, ordered by
// the numeric value of the index. When the file has no root, the list passed in is left as it was.
void listEntries(const std::string &path, IndexNameList &list)
{
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    // Keyed by index text, so emplace keeps only the first entry of a repeated index and drops
    // later ones. The map orders by text ("10" before "2" before "9"); the stable sort below
    // reorders by number (2, 9, 10). Texts that give the same number keep their text order.
    std::map<std::string, std::string> byIndex;
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement())
        byIndex.emplace(fittingText(e->Attribute("index"), 64), fittingText(e->Attribute("name"), 64));
    IndexNameList sorted(byIndex.begin(), byIndex.end());
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const IndexNameList::value_type &a, const IndexNameList::value_type &b) {
            return toInt(a.first.c_str()) < toInt(b.first.c_str());
        });
    // The caller's list is replaced only here, with the whole sorted result.
    list = std::move(sorted);
}

// Appends the entry at the end of the root of the file at dstPath, with the
// given index when setIndex.
bool appendEntry(const std::string &dstPath, TiXmlElement &entry, bool setIndex, int index)
{
    // The index goes on the caller's element before the destination is opened, so an element is
    // still changed when the destination has no root.
    if (setIndex)
        entry.SetAttribute("index", decimal(index).c_str());
    // Opened without Document::Read, unlike the readers, because its root is edited and then
    // saved.
    Document destination(dstPath);
    if (!destination.root())
        return false;
    destination.root()->InsertEndChild(entry);
    return destination.save();
}

bool importEntry(const std::string &srcPath, const std::string &dstPath, const char *key, bool setIndex, int index)
{
    // A clone, so the entry outlives the source Document, which closes at the end of the block
    // before the destination is opened.
    std::unique_ptr<TiXmlElement> entry;
    {
        // The kept source stays as its file is: the new index goes on a copy.
        Document source(srcPath, Document::Read);
        if (TiXmlElement *found = entryByKey(source.root(), key))
            entry.reset(static_cast<TiXmlElement *>(found->Clone()));
    }
    // False with the destination untouched when the key matches no source entry.
    return entry && appendEntry(dstPath, *entry, setIndex, index);
}

// The index of an entry added to the file at path: one more than the highest
// index listed, 0 when the file lists none; false when no index is left.
bool nextEntryIndex(const std::string &path, int &index)
{
    IndexNameList existing;
    listEntries(path, existing);
    // listEntries sorts numerically, so back() holds the highest index. Example: indices 0, 3, 7
    // give 8; an empty file gives 0.
    index = 0;
    if (existing.empty())
        return true;
    const int last = toInt(existing.back().first.c_str());
    // Refuses rather than let last + 1 overflow.
    if (last == INT_MAX) {
        qWarning() << "xmlInterface: no index left after" << last << "in" << path.c_str();
        return false;
    }
    // A highest index below zero, such as -5, restarts numbering at 0.
    index = last < 0 ? 0 : last + 1;
    return true;
}

// What a profile holds tells whose it is: the light zones of a mouse profile
// carry linkStatus and it holds DPI levels; a keyboard profile has neither.
int profileKind(const TiXmlElement *profile)
{
    // Looks only at the profile's direct children and answers 1 at the first match. The results 0
    // and 1 are the deviceKind values of importLastProfileAsNew.
    for (const TiXmlElement *e = profile->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string &name = e->ValueStr();
        const bool zone = name == "light0" || name == "light1" || name == "light2";
        if ((zone && e->Attribute("linkStatus")) || (name == "dpi" && e->FirstChildElement("item")))
            return 1;
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Whole files and root entries

int xmlInterface::getProfileIndex(const std::string &path)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    // 1 is the value given for an absent profileIndex attribute.
    return intAttribute(doc.root(), "profileIndex", 1);
}

bool xmlInterface::setProfileIndex(const std::string &path, int value)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    setInt(doc.root(), "profileIndex", value);
    return doc.save();
}

XmlElementPtr xmlInterface::findElement(const std::string &path, const char *key)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    TiXmlElement *entry = entryByKey(doc.root(), key);
    if (!entry)
        return nullptr;
    // Returns a deep copy, so the caller's element stays valid after the guard is released and the
    // kept document is edited or parsed again.
    return XmlElementPtr(static_cast<TiXmlElement *>(entry->Clone()));
}

bool xmlInterface::removeElement(const std::string &path, const char *key)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    // A key that matches nothing is not refused: the file is saved unchanged and the save's result
    // is returned. renameElement below behaves the same way.
    if (TiXmlElement *entry = entryByKey(doc.root(), key))
        doc.root()->RemoveChild(entry);
    return doc.save();
}

bool xmlInterface::renameElement(const std::string &path, const char *key, const char *name)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *entry = entryByKey(doc.root(), key))
        setText(entry, "name", name);
    return doc.save();
}

bool xmlInterface::importElement(
    const std::string &srcPath, const std::string &dstPath, const char *key, bool setIndex, int index)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, setIndex, index);
}

bool xmlInterface::importElementAsNew(const std::string &dstPath, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    int index = 0;
    // The new index is taken from the destination before the source is read; with no index left,
    // nothing is imported.
    return nextEntryIndex(dstPath, index) && importEntry(srcPath, dstPath, key, true, index);
}

bool xmlInterface::importLastProfileAsNew(const std::string &dstPath, const std::string &srcPath, int deviceKind)
{
    StoreGuard guard;
    std::unique_ptr<TiXmlElement> entry;
    {
        Document source(srcPath, Document::Read);
        const TiXmlElement *last = nullptr;
        // Walks every config entry and keeps overwriting last, so the match furthest down the file
        // wins.
        for (const TiXmlElement *e = source.root() ? source.root()->FirstChildElement("config") : nullptr; e;
             e = e->NextSiblingElement("config")) {
            if (profileKind(e) == deviceKind)
                last = e;
        }
        if (last)
            entry.reset(static_cast<TiXmlElement *>(last->Clone()));
    }
    int index = 0;
    // In order: a matching profile, a free index in the destination, then the append. The first
    // step that fails stops the rest.
    return entry && nextEntryIndex(dstPath, index) && appendEntry(dstPath, *entry, true, index);
}

bool xmlInterface::importElementWithIndex(
    const std::string &dstPath, int index, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, true, index);
}

bool xmlInterface::copyElement(const std::string &dstPath, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, false, 0);
}

bool xmlInterface::replaceElement(const std::string &dstPath, const std::string &srcPath, const char *key, bool moveToEnd)
{
    StoreGuard guard;
    // The source stays open while the destination is edited, because entry points into the
    // source's document until it is copied.
    Document source(srcPath);
    const TiXmlElement *entry = entryByKey(source.root(), key);
    if (!entry)
        return false;
    Document destination(dstPath);
    TiXmlElement *old = entryByKey(destination.root(), key);
    if (!old)
        return false;
    if (moveToEnd) {
        // InsertEndChild and ReplaceChild insert a copy of entry, leaving the source document
        // unchanged.
        if (!destination.root()->RemoveChild(old) || !destination.root()->InsertEndChild(*entry))
            return false;
    } else if (!destination.root()->ReplaceChild(old, *entry)) {
        return false;
    }
    return destination.save();
}

// Same listing as readProfileList; neither filters by element name.
void xmlInterface::readMacroList(const std::string &path, IndexNameList &list)
{
    StoreGuard guard;
    listEntries(path, list);
}

void xmlInterface::readProfileList(const std::string &path, IndexNameList &list)
{
    StoreGuard guard;
    listEntries(path, list);
}
