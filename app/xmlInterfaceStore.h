#pragma once

// Shared by the XML store's files: an operation's lock and document, and helpers of several files.

#include "xmlInterface.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>

namespace xmlStore {

// Holds the store's lock for one operation, then announces what it wrote.
class StoreGuard
{
public:
    StoreGuard();
    ~StoreGuard();
    StoreGuard(const StoreGuard &) = delete;
    StoreGuard &operator=(const StoreGuard &) = delete;
};

inline const char *text(const char *value) { return value ? value : ""; }

inline bool equals(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

// Decimal value with the rules of C atoi (leading white space, optional sign,
// digits up to the first other character, 0 without digits), clamped to int.
inline int toInt(const char *value)
{
    if (!value)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(value);
    while (std::isspace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long result = 0;
    while (*p >= '0' && *p <= '9') {
        result = std::min(limit, result * 10 + (*p - '0'));
        ++p;
    }
    if (negative)
        return static_cast<int>(-result);
    return static_cast<int>(std::min<long long>(result, INT_MAX));
}

// Length of the longest prefix of value that fits a field of the given size
// (one byte for the terminating NUL) without splitting a UTF-8 sequence.
inline size_t fittingLength(const char *value, size_t fieldSize)
{
    size_t length = std::strlen(value);
    if (length < fieldSize)
        return length;
    length = fieldSize - 1;
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

template <size_t N> void copyField(char (&field)[N], const char *value)
{
    const char *source = text(value);
    const size_t length = fittingLength(source, N);
    std::memcpy(field, source, length);
    field[length] = '\0';
}

inline std::string fittingText(const char *value, size_t fieldSize)
{
    const char *source = text(value);
    return std::string(source, fittingLength(source, fieldSize));
}

inline std::string decimal(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// A file of the store, served from the kept document. root() is null when the
// file is missing, unreadable, not well formed or holds no element.
//
// A Read document must not be changed. An Edit document is changed in place
// and saved; when it is not saved, or the save fails, the kept document is
// dropped so that the next read takes the file as it is on disk. Inside a
// batch of this thread, save() only marks the document for the batch's save,
// and a document with edits waiting for that save is never dropped unsaved
// (an edit that declines changes nothing).
class Document
{
public:
    enum Mode { Read, Edit };

    explicit Document(const std::string &path, Mode mode = Edit);

    ~Document();

    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    TiXmlElement *root() const { return m_root; }

    bool save();

private:
    std::string m_path;
    Mode m_mode;
    TiXmlDocument *m_doc = nullptr;
    TiXmlElement *m_root = nullptr;
    bool m_saved = false;
};

inline TiXmlElement *child(TiXmlElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// Entry by key: the first child whose `index` equals the key; only when no child
// has that index, the first child with any attribute equal to the key.
inline TiXmlElement *entryByKey(TiXmlElement *parent, const char *key)
{
    if (!parent || !key)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute("index"), key))
            return e;
    }
    if (!*key)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (equals(a->Value(), key))
                return e;
        }
    }
    return nullptr;
}

// First child whose attribute `name` has exactly the given text.
inline TiXmlElement *childByAttribute(TiXmlElement *parent, const char *name, const char *value)
{
    if (!parent || !value)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute(name), value))
            return e;
    }
    return nullptr;
}

// First child whose attribute `name` is present and has the given numeric value.
inline TiXmlElement *childByNumber(TiXmlElement *parent, const char *name, int value)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *attribute = e->Attribute(name);
        if (attribute && toInt(attribute) == value)
            return e;
    }
    return nullptr;
}

inline int intAttribute(const TiXmlElement *element, const char *name, int absent)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? toInt(value) : absent;
}

inline void setInt(TiXmlElement *element, const char *name, int value) { element->SetAttribute(name, value); }

inline void setText(TiXmlElement *element, const char *name, const char *value) { element->SetAttribute(name, text(value)); }

inline void writeEvent(TiXmlElement *item, const macroEventInfo &event)
{
    setText(item, "mark", event.mark);
    setText(item, "delay", event.delay);
    setText(item, "type", event.type);
    setText(item, "keyCode", event.keyCode);
    setText(item, "codeName", event.codeName);
    setText(item, "operateExplain", event.operateExplain);
}

inline macroEventInfo readEvent(const TiXmlElement *item)
{
    macroEventInfo event;
    copyField(event.mark, item->Attribute("mark"));
    copyField(event.delay, item->Attribute("delay"));
    copyField(event.type, item->Attribute("type"));
    copyField(event.keyCode, item->Attribute("keyCode"));
    copyField(event.codeName, item->Attribute("codeName"));
    copyField(event.operateExplain, item->Attribute("operateExplain"));
    return event;
}

inline void appendEvents(TiXmlElement *macro, const std::list<macroEventInfo> &events)
{
    for (const macroEventInfo &event : events) {
        TiXmlElement item("item");
        writeEvent(&item, event);
        macro->InsertEndChild(item);
    }
}

inline void readEvents(TiXmlElement *macro, std::list<macroEventInfo> &events)
{
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement())
        events.push_back(readEvent(e));
}

inline CustomLedKeyItem readLedKey(const TiXmlElement *item)
{
    CustomLedKeyItem key;
    copyField(key.keyCode, item->Attribute("keyCode"));
    copyField(key.codeName, item->Attribute("codeName"));
    key.indexX = intAttribute(item, "indexX", 0);
    key.indexY = intAttribute(item, "indexY", 0);
    key.colorR = intAttribute(item, "colorR", 0);
    key.colorG = intAttribute(item, "colorG", 0);
    key.colorB = intAttribute(item, "colorB", 0);
    key.transparentNum = intAttribute(item, "transparentNum", 0);
    return key;
}

inline void readLedKeys(TiXmlElement *scheme, std::list<CustomLedKeyItem> &items)
{
    for (TiXmlElement *e = scheme->FirstChildElement(); e; e = e->NextSiblingElement())
        items.push_back(readLedKey(e));
}

// Runs an edit on the profile found by key and saves when the profile exists.
template <typename Edit> bool editProfile(const std::string &path, const char *key, Edit edit)
{
    Document doc(path);
    TiXmlElement *profile = entryByKey(doc.root(), key);
    if (!profile)
        return false;
    edit(profile);
    return doc.save();
}

// As editProfile, but the edit may decline to save by returning false.
template <typename Edit>
bool editProfileIf(
    const std::string &path, TiXmlElement *(*find)(TiXmlElement *, const char *), const char *key, Edit edit)
{
    Document doc(path);
    TiXmlElement *profile = find(doc.root(), key);
    if (!profile || !edit(profile))
        return false;
    return doc.save();
}

inline TiXmlElement *entryByIndex(TiXmlElement *root, const char *index) { return childByAttribute(root, "index", index); }

template <typename Read> auto readProfile(const std::string &path, const char *key, Read read)
{
    Document doc(path, Document::Read);
    return read(entryByKey(doc.root(), key));
}

} // namespace xmlStore
