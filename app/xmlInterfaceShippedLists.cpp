// The XML store on the read-only lists shipped with the program: device lists and custom-light defaults.
#include "xmlInterface.h"

#include "xmlInterfaceStore.h"

#include <tinyxml.h>

using namespace xmlStore;

// ---------------------------------------------------------------------------
// Shipped lists

void xmlInterface::readHidList(const std::string &path, std::list<HidListItem> &items)
{
    // The guard holds the store's lock for the whole read, so the kept document does not change
    // while the list is built.
    StoreGuard guard;
    Document doc(path, Document::Read);
    // A missing, unreadable or malformed file, or one with no element, appends nothing and leaves
    // the items already in the list untouched.
    if (!doc.root())
        return;
    // Every child element of the root becomes one item, whatever its tag, in document order.
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        HidListItem item;
        copyField(item.hidType, e->Attribute("hidType"));
        copyField(item.addTime, e->Attribute("addTime"));
        item.transparentImg = intAttribute(e, "transparentImg", 0);
        item.SizeWidth = intAttribute(e, "SizeWidth", 0);
        item.SizeHeight = intAttribute(e, "SizeHeight", 0);
        // An absent LanguageNum reads as 31, while the other numbers default to 0; a present but
        // non-numeric value reads as 0 through toInt.
        item.LanguageNum = intAttribute(e, "LanguageNum", 31);
        // copyField cuts text to the field size without splitting a UTF-8 sequence; an absent
        // attribute gives an empty string.
        copyField(item.hidName, e->Attribute("hidName"));
        item.keyNum = intAttribute(e, "keyNum", 0);
        copyField(item.productName, e->Attribute("productName"));
        copyField(item.likeName, e->Attribute("likeName"));
        items.push_back(item);
    }
}

void xmlInterface::readHidListSupport(const std::string &path, std::list<HidSupportItem> &items)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        HidSupportItem item;
        copyField(item.hidType, e->Attribute("hidType"));
        copyField(item.addTime, e->Attribute("addTime"));
        copyField(item.Vid, e->Attribute("Vid"));
        copyField(item.Pid, e->Attribute("Pid"));
        item.type = intAttribute(e, "type", 0);
        copyField(item.nucName, e->Attribute("nucName"));
        items.push_back(item);
    }
}

void xmlInterface::readCustomLightDefaultKeys(
    const std::string &path, const char *schemeIndex, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    // entryByIndex matches only an exact `index` attribute, with no fallback to other attributes
    // as entryByKey has; a null root or a null scheme index finds nothing and leaves items
    // unchanged.
    if (TiXmlElement *led = entryByIndex(doc.root(), schemeIndex))
        readLedKeys(led, items);
}
