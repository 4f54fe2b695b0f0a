// The XML store on the light of a profile: light zones and items, colour swatches and custom-light schemes.
#include "xmlInterface.h"

#include "xmlInterfaceStore.h"

#include <tinyxml.h>

#include <array>

using namespace xmlStore;

namespace {

// Maps zone 0, 1, 2 to light0, light1, light2. Any other zone gives null.
TiXmlElement *zoneElement(TiXmlElement *profile, int zone)
{
    static const char *const names[] = { "light0", "light1", "light2" };
    if (zone < 0 || zone > 2)
        return nullptr;
    return child(profile, names[zone]);
}

TiXmlElement *lightItem(TiXmlElement *profile, int zone, int ledType)
{
    return childByNumber(zoneElement(profile, zone), "ledType", ledType);
}

// Must match lightFields entry for entry: the i-th name is read into and written from the i-th
// pointer. For example, slot 2 pairs "ledBrightness" with ledBrightness. Both arrays hold 14
// entries.
const char *const lightFieldNames[14]
    = { "ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR", "ledModeG", "ledModeB", "ledBgR",
          "ledBgG", "ledBgB", "ledDirection", "ledModeType", "ledOpenOrClose", "ledUpdate" };

// Takes a non-const reference so that readers can fill the record through the pointers;
// writeLightItem points it at its own by-value copy.
std::array<int32_t *, 14> lightFields(colorInfoData &data)
{
    return { &data.ledKeyboardOrSide, &data.ledType, &data.ledBrightness, &data.ledSpeed, &data.ledModeR,
        &data.ledModeG, &data.ledModeB, &data.ledBgR, &data.ledBgG, &data.ledBgB, &data.ledDirection, &data.ledModeType,
        &data.ledOpenOrClose, &data.ledUpdate };
}

// Writes all 14 attributes, including ledKeyboardOrSide and ledType, so the item keeps the zone
// and type of data.
void writeLightItem(TiXmlElement *item, colorInfoData data)
{
    const std::array<int32_t *, 14> fields = lightFields(data);
    for (size_t i = 0; i < fields.size(); ++i)
        setInt(item, lightFieldNames[i], *fields[i]);
}

// Finds the profile by its index attribute only, not by any attribute as entryByKey does. read
// receives the lookup result as it is and must cope with no profile being found.
template <typename Read> auto readProfileByIndex(const std::string &path, const char *index, Read read)
{
    Document doc(path, Document::Read);
    return read(entryByIndex(doc.root(), index));
}

} // namespace

// ---------------------------------------------------------------------------
// Light zones and items

bool xmlInterface::addLightItem(const std::string &path, const char *profileKey, colorInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        // The zone comes from the record itself. A ledKeyboardOrSide outside 0..2 adds nothing.
        TiXmlElement *zone = zoneElement(profile, data.ledKeyboardOrSide);
        if (!zone)
            return;
        // Built on the stack; InsertEndChild stores a copy in the zone.
        TiXmlElement item("item");
        writeLightItem(&item, data);
        zone->InsertEndChild(item);
    });
}

bool xmlInterface::readLightItem(
    const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData &data)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *item = lightItem(profile, zone, ledType);
        if (!item)
            return false;
        // Starts from zeros with ledKeyboardOrSide preset to the zone, and each field's current
        // value is its default. An item without ledKeyboardOrSide therefore reports the zone it
        // was found in, and other absent fields read 0.
        colorInfoData read {};
        read.ledKeyboardOrSide = zone;
        const std::array<int32_t *, 14> fields = lightFields(read);
        for (size_t i = 0; i < fields.size(); ++i)
            *fields[i] = intAttribute(item, lightFieldNames[i], *fields[i]);
        // The caller's record changes only when the item was found.
        data = read;
        return true;
    });
}

bool xmlInterface::updateLightItem(
    const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *item = lightItem(profile, zone, ledType))
            writeLightItem(item, data);
    });
}

bool xmlInterface::lightItemExists(const std::string &path, const char *profileKey, int zone, int ledType)
{
    StoreGuard guard;
    return readProfile(
        path, profileKey, [&](TiXmlElement *profile) { return lightItem(profile, zone, ledType) != nullptr; });
}

int xmlInterface::readLightItemOpenOrClose(const std::string &path, const char *profileKey, int zone, int ledType)
{
    StoreGuard guard;
    // 0 stands for an absent ledOpenOrClose.
    return readProfile(path, profileKey,
        [&](TiXmlElement *profile) { return intAttribute(lightItem(profile, zone, ledType), "ledOpenOrClose", 0); });
}

bool xmlInterface::setLightItemOpenOrClose(
    const std::string &path, const char *profileKey, int zone, int ledType, int value)
{
    StoreGuard guard;
    // The lambda's false reports that the profile lacks the light item, so the edit does not
    // apply. The zone-level setters below use editProfile and need only the profile.
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *item = lightItem(profile, zone, ledType);
        if (!item)
            return false;
        setInt(item, "ledOpenOrClose", value);
        return true;
    });
}

namespace {

// The profile is found by key, and the zone element is read directly. absent is the fallback for
// each caller: 1 for usingIndex, 0 for the others.
int zoneAttribute(const std::string &path, const char *profileKey, int zone, const char *name, int absent)
{
    Document doc(path, Document::Read);
    return intAttribute(zoneElement(entryByKey(doc.root(), profileKey), zone), name, absent);
}

// A missing zone element leaves the profile without the attribute.
bool setZoneAttribute(const std::string &path, const char *profileKey, int zone, const char *name, int value)
{
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *element = zoneElement(profile, zone))
            setInt(element, name, value);
    });
}

} // namespace

int xmlInterface::getLightOpenOrClose(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    // The on/off switch and SynchronizeStatus of the whole light live on zone 0 (light0) only.
    return zoneAttribute(path, profileKey, 0, "ledOpenOrClose", 0);
}

bool xmlInterface::setLightOpenOrClose(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, 0, "SynchronizeStatus", 0);
}

bool xmlInterface::setSynchronizeStatus(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightUsingIndex(const std::string &path, const char *profileKey, int zone)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, zone, "usingIndex", 1);
}

bool xmlInterface::setLightUsingIndex(const std::string &path, const char *profileKey, int zone, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, zone, "usingIndex", value);
}

int xmlInterface::getLightLinkStatus(const std::string &path, const char *profileKey, int zone)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, zone, "linkStatus", 0);
}

bool xmlInterface::setLightLinkStatus(const std::string &path, const char *profileKey, int zone, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, zone, "linkStatus", value);
}

// ---------------------------------------------------------------------------
// Colour swatches

bool xmlInterface::addCustomColor(const std::string &path, const char *profileKey, CustomColorItem item)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        // A swatch is added only under an existing customColor container; this edit never creates
        // it.
        TiXmlElement *swatches = child(profile, "customColor");
        if (!swatches)
            return;
        TiXmlElement swatch("item");
        setInt(&swatch, "index", item.index);
        setInt(&swatch, "actionStatus", item.actionStatus);
        setInt(&swatch, "colorR", item.colorR);
        setInt(&swatch, "colorG", item.colorG);
        setInt(&swatch, "colorB", item.colorB);
        setInt(&swatch, "transparentNum", item.transparentNum);
        swatches->InsertEndChild(swatch);
    });
}

void xmlInterface::readCustomColors(const std::string &path, const char *profileKey, std::list<CustomColorItem> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *swatches = child(profile, "customColor");
        if (!swatches)
            return;
        // Reads every child element, whatever its name, with absent numbers as 0. It appends to
        // items without clearing them first.
        for (TiXmlElement *e = swatches->FirstChildElement(); e; e = e->NextSiblingElement()) {
            CustomColorItem item;
            item.index = intAttribute(e, "index", 0);
            item.actionStatus = intAttribute(e, "actionStatus", 0);
            item.colorR = intAttribute(e, "colorR", 0);
            item.colorG = intAttribute(e, "colorG", 0);
            item.colorB = intAttribute(e, "colorB", 0);
            item.transparentNum = intAttribute(e, "transparentNum", 0);
            items.push_back(item);
        }
    });
}

bool xmlInterface::removeCustomColor(const std::string &path, const char *profileKey, const char *swatchIndex)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *swatches = child(profile, "customColor");
        // Removes only the first swatch whose index text equals swatchIndex.
        if (TiXmlElement *swatch = childByAttribute(swatches, "index", swatchIndex))
            swatches->RemoveChild(swatch);
    });
}

// ---------------------------------------------------------------------------
// Custom-light schemes

namespace {

TiXmlElement *scheme(TiXmlElement *profile, const char *schemeIndex)
{
    // The scheme is the customLight child whose index text equals schemeIndex.
    return childByAttribute(child(profile, "customLight"), "index", schemeIndex);
}

} // namespace

bool xmlInterface::addCustomLed(const std::string &path, const char *profileIndex, const char *schemeIndex,
    const char *name, const char *isUsing, int usingFlagIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (TiXmlElement *schemes = child(profile, "customLight")) {
            TiXmlElement led("customLed");
            setText(&led, "index", schemeIndex);
            setText(&led, "name", name);
            setText(&led, "isUsing", isUsing);
            setInt(&led, "usingFlagIndex", usingFlagIndex);
            schemes->InsertEndChild(led);
        }
        // Returns true even when the profile has no customLight container, in which case nothing
        // is added.
        return true;
    });
}

bool xmlInterface::addCustomLedKey(
    const std::string &path, const char *profileIndex, const char *schemeIndex, CustomLedKeyItem item)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        // Without customLight the edit reports false. When the container exists but the scheme is
        // missing, the lambda still returns true and nothing is added.
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex)) {
            TiXmlElement key("item");
            setText(&key, "keyCode", item.keyCode);
            setText(&key, "codeName", item.codeName);
            setInt(&key, "indexX", item.indexX);
            setInt(&key, "indexY", item.indexY);
            setInt(&key, "colorR", item.colorR);
            setInt(&key, "colorG", item.colorG);
            setInt(&key, "colorB", item.colorB);
            setInt(&key, "transparentNum", item.transparentNum);
            led->InsertEndChild(key);
        }
        return true;
    });
}

bool xmlInterface::addCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex,
    const std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex)) {
            // All keys are added within one edit, so the file is written once rather than once per
            // key.
            for (const CustomLedKeyItem &item : items) {
                TiXmlElement key("item");
                setText(&key, "keyCode", item.keyCode);
                setText(&key, "codeName", item.codeName);
                setInt(&key, "indexX", item.indexX);
                setInt(&key, "indexY", item.indexY);
                setInt(&key, "colorR", item.colorR);
                setInt(&key, "colorG", item.colorG);
                setInt(&key, "colorB", item.colorB);
                setInt(&key, "transparentNum", item.transparentNum);
                led->InsertEndChild(key);
            }
        }
        return true;
    });
}

void xmlInterface::readCustomLedList(
    const std::string &path, const char *profileIndex, std::list<CustomLedInfo> &schemes)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *all = child(profile, "customLight");
        if (!all)
            return;
        for (TiXmlElement *e = all->FirstChildElement(); e; e = e->NextSiblingElement()) {
            CustomLedInfo info;
            copyField(info.index, e->Attribute("index"));
            copyField(info.name, e->Attribute("name"));
            copyField(info.isUsing, e->Attribute("isUsing"));
            // An absent usingFlagIndex reads as -1. The text fields are copied with copyField.
            info.usingFlagIndex = intAttribute(e, "usingFlagIndex", -1);
            schemes.push_back(info);
        }
    });
}

void xmlInterface::readCustomLedKeys(
    const std::string &path, const char *profileIndex, const char *schemeIndex, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        if (TiXmlElement *led = scheme(profile, schemeIndex))
            readLedKeys(led, items);
    });
}

void xmlInterface::readCustomLedKeysByFlag(
    const std::string &path, const char *profileIndex, const char *slot, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        // The first scheme whose usingFlagIndex text equals slot, compared as text rather than as
        // a number.
        if (TiXmlElement *led = childByAttribute(child(profile, "customLight"), "usingFlagIndex", slot))
            readLedKeys(led, items);
    });
}

bool xmlInterface::renameCustomLed(
    const std::string &path, const char *profileIndex, const char *schemeIndex, const char *name)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *led = scheme(profile, schemeIndex);
        // A missing scheme reports false, unlike the add operations above.
        if (!led)
            return false;
        setText(led, "name", name);
        return true;
    });
}

bool xmlInterface::setCustomLedUsing(
    const std::string &path, const char *profileIndex, const char *schemeIndex, const char *isUsing, int usingFlagIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *led = scheme(profile, schemeIndex);
        if (!led)
            return false;
        setText(led, "isUsing", isUsing);
        // isUsing and usingFlagIndex are set in the same edit, so both are saved together.
        setInt(led, "usingFlagIndex", usingFlagIndex);
        return true;
    });
}

int xmlInterface::findUsingCustomLed(const std::string &path, const char *profileIndex)
{
    StoreGuard guard;
    return readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *all = child(profile, "customLight");
        if (!all)
            return -1;
        for (TiXmlElement *e = all->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // Only slots 0 and 1 count as in use. Example: schemes flagged -1, then 1 with index
            // "3", give 3; no such scheme, or no customLight, gives -1.
            const int slot = intAttribute(e, "usingFlagIndex", -1);
            if ((slot == 0 || slot == 1) && e->Attribute("index"))
                return toInt(e->Attribute("index"));
        }
        return -1;
    });
}

bool xmlInterface::clearCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex))
            led->Clear();
        return true;
    });
}
