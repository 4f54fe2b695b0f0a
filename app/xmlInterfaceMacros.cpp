// The XML store on the macro file: macros and their events.
#include "xmlInterface.h"

#include "xmlInterfaceStore.h"

#include <tinyxml.h>

#include <cstring>
#include <utility>

using namespace xmlStore;

namespace {

// Events of a macro that carry the given mark; an empty mark marks nothing.
bool bearsMark(const TiXmlElement *event, const char *mark)
{
    // Both a null and an empty mark are rejected before any attribute is compared, so an empty
    // mark selects no event and callers cannot use it to mean "every event".
    return mark && *mark && equals(event->Attribute("mark"), mark);
}

// Returns the event at zero-based position `which`, counting only the children that carry `mark`.
// For example, with children A(mark x), B(mark y) and C(mark x), a call with x and 1 returns C. It
// returns null when the macro is missing, `which` is negative or fewer events match.
TiXmlElement *markedEvent(TiXmlElement *macro, const char *mark, int which)
{
    if (!macro || which < 0)
        return nullptr;
    int count = 0;
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // The count is only incremented for matching events, and it is compared before the
        // increment, so the first match is compared against 0.
        if (bearsMark(e, mark) && count++ == which)
            return e;
    }
    return nullptr;
}

TiXmlElement *previousElement(TiXmlElement *element)
{
    // Walks back over any non-element siblings, such as comments, so a move always swaps with a
    // real element.
    for (TiXmlNode *node = element->PreviousSibling(); node; node = node->PreviousSibling()) {
        if (TiXmlElement *e = node->ToElement())
            return e;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Macros

bool xmlInterface::addMacro(const std::string &path, const char *index, const char *name)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    // The new entry is appended without checking for an existing macro with the same index.
    TiXmlElement macro("macro");
    setText(&macro, "index", index);
    setText(&macro, "name", name);
    doc.root()->InsertEndChild(macro);
    return doc.save();
}

bool xmlInterface::rewriteMacro(
    const std::string &path, const char *index, const char *name, const std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    // The old entry is removed and the rebuilt one is appended, so rewriting a macro also moves it
    // to the end of the file's order.
    if (TiXmlElement *old = entryByKey(doc.root(), index))
        doc.root()->RemoveChild(old);
    TiXmlElement macro("macro");
    setText(&macro, "index", index);
    setText(&macro, "name", name);
    appendEvents(&macro, events);
    doc.root()->InsertEndChild(macro);
    return doc.save();
}

bool xmlInterface::addMacroItems(const std::string &path, const std::list<macroEventInfo> &events, const char *macroKey)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey))
        appendEvents(macro, events);
    // The document is saved even when no macro matches the key, so the result reports the write
    // and not whether events were added.
    return doc.save();
}

void xmlInterface::readMacroItems(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey))
        readEvents(macro, events);
}

// Returns false when the macro is missing, or when any event has an attribute too long for its
// macroEventInfo field. `events` is only appended to after every event has passed the check.
bool xmlInterface::readMacroItemsWhole(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    if (!macro)
        return false;
    // Each limit is the byte size of the destination array, terminator included. For example, an
    // 8-byte field accepts at most 7 characters, and a length of 8 fails the >= test.
    const macroEventInfo sizes {};
    const std::pair<const char *, size_t> fields[] = { { "mark", sizeof sizes.mark }, { "delay", sizeof sizes.delay },
        { "type", sizeof sizes.type }, { "keyCode", sizeof sizes.keyCode }, { "codeName", sizeof sizes.codeName },
        { "operateExplain", sizeof sizes.operateExplain } };
    for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const auto &field : fields) {
            if (std::strlen(text(e->Attribute(field.first))) >= field.second)
                return false;
        }
    }
    readEvents(macro, events);
    return true;
}

void xmlInterface::readMacroInfo(const std::string &path, const char *key, MacroInfo &info)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    const TiXmlElement *macro = entryByKey(doc.root(), key);
    // When the key matches nothing, `info` is left exactly as the caller passed it.
    if (!macro)
        return;
    info.index = intAttribute(macro, "index", 0);
    copyField(info.name, macro->Attribute("name"));
}

bool xmlInterface::removeMacroItemsByMark(const std::string &path, const char *macroKey, const char *mark)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey)) {
        TiXmlElement *e = macro->FirstChildElement();
        while (e) {
            // The next sibling is taken before removal because TinyXML's RemoveChild deletes the
            // node, so `e` cannot be followed afterwards.
            TiXmlElement *next = e->NextSiblingElement();
            if (bearsMark(e, mark))
                macro->RemoveChild(e);
            e = next;
        }
    }
    return doc.save();
}

bool xmlInterface::modifyMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int which, const macroEventInfo &event)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *item = markedEvent(entryByKey(doc.root(), macroKey), mark, which)) {
        // Only these four attributes are rewritten; the event's mark and operateExplain keep their
        // stored values.
        setText(item, "delay", event.delay);
        setText(item, "type", event.type);
        setText(item, "keyCode", event.keyCode);
        setText(item, "codeName", event.codeName);
    }
    return doc.save();
}

bool xmlInterface::insertMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int after, const macroEventInfo &event)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    // The anchor is always the first event with the mark, whatever its position. A nonzero `after`
    // places the new event behind it, and zero places it in front.
    if (TiXmlElement *anchor = markedEvent(macro, mark, 0)) {
        TiXmlElement item("item");
        writeEvent(&item, event);
        if (after)
            macro->InsertAfterChild(anchor, item);
        else
            macro->InsertBeforeChild(anchor, item);
    }
    return doc.save();
}

bool xmlInterface::moveMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int direction, int which)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    // `which` counts only the events that carry the mark, but the neighbour it swaps with can be
    // any element. Direction 1 moves it one place earlier, and every other value moves it one
    // place later.
    if (TiXmlElement *item = markedEvent(macro, mark, which)) {
        if (direction == 1) {
            if (TiXmlElement *previous = previousElement(item)) {
                // TinyXML inserts a copy of the item, so the original is removed afterwards.
                // Removing it first would delete the node before it could be copied.
                macro->InsertBeforeChild(previous, *item);
                macro->RemoveChild(item);
            }
        } else if (TiXmlElement *next = item->NextSiblingElement()) {
            macro->InsertAfterChild(next, *item);
            macro->RemoveChild(item);
        }
    }
    return doc.save();
}
