// The XML store on profiles: key items, bound macros, features, sleep times and DPI levels.
#include "xmlInterface.h"

#include "xmlInterfaceStore.h"

#include <QDebug>

#include <tinyxml.h>

#include <cstring>
#include <string>

using namespace xmlStore;

namespace {

// Copies a path into its field only when it fits whole; a cut path would name
// another file.
template <size_t N> bool copyPathField(char (&field)[N], const char *value, const char *what)
{
    // N counts the terminator. With N = 260, a path of 259 bytes fits, and a path of 260 bytes is
    // refused and leaves the field empty.
    const char *source = text(value);
    if (std::strlen(source) >= N) {
        qWarning() << "xmlInterface:" << what << "is longer than" << N - 1 << "bytes and was refused";
        field[0] = '\0';
        return false;
    }
    // The length plus one also copies the terminating zero.
    std::memcpy(field, source, std::strlen(source) + 1);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Profiles

bool xmlInterface::addProfile(const std::string &path, const char *index, const char *name, const char *appPath,
    const char *appIcon, int deviceKind)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    // Builds a complete default profile in memory, and TinyXML copies it into the document on
    // insertion. Later calls expect this layout: key items live under "macro", bound macros under
    // "bindMacro", and feature and sleep settings under "function". Many of them do nothing when a
    // container is missing.
    TiXmlElement profile("config");
    setText(&profile, "index", index);
    setText(&profile, "name", name);
    setText(&profile, "proFileAppName", appPath);
    setText(&profile, "proFileAppIco", appIcon);

    TiXmlElement light0("light0");
    setInt(&light0, "usingIndex", 2);
    setInt(&light0, "ledOpenOrClose", 0);
    setInt(&light0, "SynchronizeStatus", 0);
    profile.InsertEndChild(light0);
    for (const char *zone : { "light1", "light2" }) {
        TiXmlElement light(zone);
        setInt(&light, "usingIndex", 2);
        // Only deviceKind 1 gives the light1 and light2 zones a linkStatus attribute.
        if (deviceKind == 1)
            setInt(&light, "linkStatus", 0);
        profile.InsertEndChild(light);
    }
    for (const char *empty : { "customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi" })
        profile.InsertEndChild(TiXmlElement(empty));

    TiXmlElement function("function");
    TiXmlElement setting("Setting");
    setInt(&setting, "feature1", 0);
    setInt(&setting, "feature2", 0);
    setInt(&setting, "feature3", 0);
    setInt(&setting, "feature4", 1);
    function.InsertEndChild(setting);
    TiXmlElement sleep("SleepTime");
    // These values are the same fallbacks that readSleepTime uses when an attribute is missing.
    setInt(&sleep, "lightSleepTime", 600);
    setInt(&sleep, "keyboardSleepTime", 30);
    function.InsertEndChild(sleep);
    profile.InsertEndChild(function);
    profile.InsertEndChild(TiXmlElement("bindMacro"));

    doc.root()->InsertEndChild(profile);
    return doc.save();
}

bool xmlInterface::readProfileInfo(const std::string &path, const char *profileKey, ProfileInfo &info)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return false;
        copyField(info.index, profile->Attribute("index"));
        copyField(info.name, profile->Attribute("name"));
        // The second copy is written before `&& whole`, so it still runs after the first path is
        // refused. The result is true only when both paths fit.
        bool whole = copyPathField(info.proFileAppName, profile->Attribute("proFileAppName"), "proFileAppName");
        whole = copyPathField(info.proFileAppIco, profile->Attribute("proFileAppIco"), "proFileAppIco") && whole;
        return whole;
    });
}

bool xmlInterface::modifyProfileInfo(
    const std::string &path, const char *profileKey, const char *name, const char *appPath, const char *appIcon)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        setText(profile, "name", name);
        setText(profile, "proFileAppName", appPath);
        setText(profile, "proFileAppIco", appIcon);
    });
}

bool xmlInterface::addKeyItem(const std::string &path, const char *profileKey, const char *keyCode, const char *keyChar,
    const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        // Unlike replaceKeyItem, this does not look for an existing item with the same keyCode, so
        // the same key can be stored twice.
        TiXmlElement item("item");
        setText(&item, "keyCode", keyCode);
        setText(&item, "keyChar", keyChar);
        setText(&item, "operateType", operateType);
        setText(&item, "repeatNum", repeatNum);
        setText(&item, "mode", mode);
        setText(&item, "Value", Value);
        keys->InsertEndChild(item);
    });
}

bool xmlInterface::replaceKeyItem(const std::string &path, const char *profileKey, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        // Only the first item with this keyCode is removed. The replacement goes at the end of the
        // list, so its position changes.
        if (TiXmlElement *old = childByAttribute(keys, "keyCode", keyCode))
            keys->RemoveChild(old);
        TiXmlElement item("item");
        setText(&item, "keyCode", keyCode);
        setText(&item, "keyChar", keyChar);
        setText(&item, "operateType", operateType);
        setText(&item, "repeatNum", repeatNum);
        setText(&item, "mode", mode);
        setText(&item, "Value", Value);
        keys->InsertEndChild(item);
    });
}

bool xmlInterface::removeKeyItem(const std::string &path, const char *profileKey, const char *keyCode)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        // Removes only the first item that matches the keyCode.
        if (TiXmlElement *item = childByAttribute(keys, "keyCode", keyCode))
            keys->RemoveChild(item);
    });
}

namespace {

void readKeyRecord(const TiXmlElement *item, customKeyInfo &info)
{
    copyField(info.keyCode, item->Attribute("keyCode"));
    copyField(info.keyChar, item->Attribute("keyChar"));
    copyField(info.operateType, item->Attribute("operateType"));
    copyField(info.repeatNum, item->Attribute("repeatNum"));
    copyField(info.mode, item->Attribute("mode"));
    copyField(info.Value, item->Attribute("Value"));
}

} // namespace

bool xmlInterface::readKeyItem(
    const std::string &path, const char *profileKey, const char *keyCode, customKeyInfo &info)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *item = childByAttribute(child(profile, "macro"), "keyCode", keyCode);
        if (!item)
            return false;
        readKeyRecord(item, info);
        return true;
    });
}

void xmlInterface::readKeyItems(
    const std::string &path, const char *profileKey, std::vector<std::pair<std::string, customKeyInfo>> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        // An item is large (its value holds up to 5 KB): room for all of them
        // at once instead of copying them on every growth.
        size_t count = 0;
        // The count includes items without a keyCode, which are skipped below, so the reservation
        // can be larger than what is appended.
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement())
            ++count;
        // Items are appended to what the caller already holds; the vector is not cleared first.
        items.reserve(items.size() + count);
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char *code = e->Attribute("keyCode");
            if (!code)
                continue;
            customKeyInfo info {};
            readKeyRecord(e, info);
            items.emplace_back(code, info);
        }
    });
}

void xmlInterface::readKeyCodeList(const std::string &path, const char *profileKey, std::list<std::string> &keyCodes)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // Items without a keyCode are skipped, and repeated codes are pushed once for each
            // item.
            if (const char *code = e->Attribute("keyCode"))
                keyCodes.push_back(code);
        }
    });
}

bool xmlInterface::keyItemExists(const std::string &path, const char *profileKey, const char *keyCode)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        return childByAttribute(child(profile, "macro"), "keyCode", keyCode) != nullptr;
    });
}

// Returns -1 when the profile is missing and 0 when it has no key container. Otherwise it counts
// the key items whose operateType is "1" and whose Value equals macroValue.
int xmlInterface::countMacroBindings(const std::string &path, const char *profileKey, const char *macroValue)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return -1;
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return 0;
        int count = 0;
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (equals(e->Attribute("operateType"), "1") && equals(e->Attribute("Value"), text(macroValue)))
                ++count;
        }
        return count;
    });
}

void xmlInterface::readBoundMacroValues(const std::string &path, std::vector<std::string> &values)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    // Scans every entry under the root, not just one profile, so a value bound in several profiles
    // appears once for each binding.
    for (TiXmlElement *entry = doc.root()->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        TiXmlElement *keys = child(entry, "macro");
        for (TiXmlElement *e = keys ? keys->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
            if (equals(e->Attribute("operateType"), "1"))
                values.push_back(text(e->Attribute("Value")));
        }
    }
}

bool xmlInterface::addBindMacro(const std::string &path, const char *profileKey,
    const std::list<macroEventInfo> &events, const char *macroIndex, const char *macroName)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        // The events are copied into the profile's own bindMacro entry, so later changes to the
        // macro file do not reach them.
        TiXmlElement *bound = child(profile, "bindMacro");
        if (!bound)
            return;
        TiXmlElement macro("macro");
        setText(&macro, "index", macroIndex);
        setText(&macro, "name", macroName);
        appendEvents(&macro, events);
        bound->InsertEndChild(macro);
    });
}

bool xmlInterface::removeBindMacro(const std::string &path, const char *profileKey, const char *macroKey)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *bound = child(profile, "bindMacro");
        if (TiXmlElement *macro = entryByKey(bound, macroKey))
            bound->RemoveChild(macro);
    });
}

void xmlInterface::readBindMacroItems(
    const std::string &path, const char *profileKey, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *macro = entryByKey(child(profile, "bindMacro"), macroKey))
            readEvents(macro, events);
    });
}

bool xmlInterface::readProfileKeyData(const std::string &path, const char *profileKey, ProfileKeyData &data)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return false;
        // Everything is read into a local object and moved into `data` only at the end. When the
        // profile is missing, the caller's data stays untouched.
        ProfileKeyData read;
        read.found = true;
        if (TiXmlElement *keys = child(profile, "macro")) {
            for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const char *code = e->Attribute("keyCode");
                if (!code)
                    continue;
                ProfileKeyData::KeyItem item;
                item.keyCode = code;
                // This records whether the attribute exists, so a missing operateType can be told
                // apart from an empty one.
                item.hasOperateType = e->Attribute("operateType") != nullptr;
                // Each value is passed the byte size of the matching customKeyInfo field.
                item.operateType = fittingText(e->Attribute("operateType"), sizeof(customKeyInfo::operateType));
                item.repeatNum = fittingText(e->Attribute("repeatNum"), sizeof(customKeyInfo::repeatNum));
                item.mode = fittingText(e->Attribute("mode"), sizeof(customKeyInfo::mode));
                item.value = fittingText(e->Attribute("Value"), sizeof(customKeyInfo::Value));
                read.keyItems.push_back(std::move(item));
            }
        }
        if (TiXmlElement *bound = child(profile, "bindMacro")) {
            for (TiXmlElement *e = bound->FirstChildElement(); e; e = e->NextSiblingElement()) {
                ProfileKeyData::BoundMacro macro;
                // Every attribute value of the bound macro is collected in the order it appears in
                // the document, whatever its name.
                for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
                    macro.attributeValues.push_back(text(a->Value()));
                if (const char *index = e->Attribute("index")) {
                    macro.hasIndex = true;
                    macro.index = index;
                }
                for (TiXmlElement *event = e->FirstChildElement(); event; event = event->NextSiblingElement())
                    macro.events.push_back(readEvent(event));
                read.boundMacros.push_back(std::move(macro));
            }
        }
        if (const TiXmlElement *setting = child(child(profile, "function"), "Setting")) {
            read.hasFeatures = true;
            const char *const names[] = { "feature1", "feature2", "feature3", "feature4" };
            for (int i = 0; i < 4; ++i)
                read.features[i] = fittingText(setting->Attribute(names[i]), 8);
        }
        data = std::move(read);
        return true;
    });
}

bool xmlInterface::setFeatures(const std::string &path, const char *profileKey, const char *feature1,
    const char *feature2, const char *feature3, const char *feature4)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        // The Setting element is only replaced when it already exists, and the new one is appended
        // last in "function", so it then follows SleepTime. True is returned even when no Setting
        // was present; false is returned only when "function" is missing.
        if (TiXmlElement *old = child(function, "Setting")) {
            function->RemoveChild(old);
            TiXmlElement setting("Setting");
            setText(&setting, "feature1", feature1);
            setText(&setting, "feature2", feature2);
            setText(&setting, "feature3", feature3);
            setText(&setting, "feature4", feature4);
            function->InsertEndChild(setting);
        }
        return true;
    });
}

void xmlInterface::readFeatures(const std::string &path, const char *profileKey, char (&feature1)[8],
    char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *setting = child(child(profile, "function"), "Setting");
        if (!setting)
            return;
        copyField(feature1, setting->Attribute("feature1"));
        copyField(feature2, setting->Attribute("feature2"));
        copyField(feature3, setting->Attribute("feature3"));
        copyField(feature4, setting->Attribute("feature4"));
    });
}

namespace {

TiXmlElement *featureHolder(TiXmlElement *function, int n, std::string &name)
{
    // n is zero-based: n = 2 looks for the attribute "feature3", and values outside 0 to 3 give
    // null. The matched name is passed back through `name` for the caller to read or write.
    if (!function || n < 0 || n > 3)
        return nullptr;
    name = "feature" + decimal(n + 1);
    // The search returns the first child of "function" that carries the attribute, whichever
    // element that is.
    for (TiXmlElement *e = function->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(name.c_str()))
            return e;
    }
    return nullptr;
}

} // namespace

int xmlInterface::getFeature(const std::string &path, const char *profileKey, int n)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        std::string name;
        TiXmlElement *holder = featureHolder(child(profile, "function"), n, name);
        // Returns 0 when the profile, the holder or the attribute is missing.
        return holder ? toInt(holder->Attribute(name.c_str())) : 0;
    });
}

bool xmlInterface::setFeature(const std::string &path, const char *profileKey, int n, int value)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        std::string name;
        // When no element holds that feature, nothing is written, but true is still returned.
        if (TiXmlElement *holder = featureHolder(function, n, name))
            setInt(holder, name.c_str(), value);
        return true;
    });
}

bool xmlInterface::setSleepTime(const std::string &path, const char *profileKey, int lightSeconds, int keyboardMinutes)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        // This uses the same replace-and-append pattern as setFeatures, so SleepTime moves to the
        // end of "function". A missing SleepTime is not created.
        if (TiXmlElement *old = child(function, "SleepTime")) {
            function->RemoveChild(old);
            TiXmlElement sleep("SleepTime");
            setInt(&sleep, "lightSleepTime", lightSeconds);
            setInt(&sleep, "keyboardSleepTime", keyboardMinutes);
            function->InsertEndChild(sleep);
        }
        return true;
    });
}

void xmlInterface::readSleepTime(
    const std::string &path, const char *profileKey, int32_t &lightSeconds, int32_t &keyboardMinutes)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *sleep = child(child(profile, "function"), "SleepTime");
        if (!sleep)
            return;
        // Both outputs are left untouched when SleepTime is missing. When only an attribute is
        // missing, the default from addProfile is used.
        lightSeconds = intAttribute(sleep, "lightSleepTime", 600);
        keyboardMinutes = intAttribute(sleep, "keyboardSleepTime", 30);
    });
}

// ---------------------------------------------------------------------------
// DPI levels

int xmlInterface::getDpiUsingIndex(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    return readProfile(
        path, profileKey, [&](TiXmlElement *profile) { return intAttribute(child(profile, "dpi"), "usingIndex", 1); });
}

bool xmlInterface::setDpiUsingIndex(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *dpi = child(profile, "dpi"))
            setInt(dpi, "usingIndex", value);
    });
}

bool xmlInterface::saveDpiUsingIndex(const std::string &path, const char *profileKey, int value)
{
    // The store guard is taken inside setDpiUsingIndex.
    return setDpiUsingIndex(path, profileKey, value);
}

namespace {

void writeDpiItem(TiXmlElement *item, const dpiInfoData &data)
{
    // Every field is written as an integer, so the same routine serves both new items and in-place
    // updates.
    setInt(item, "index", data.index);
    setInt(item, "selectStatus", data.selectStatus);
    setInt(item, "isXY", data.isXY);
    setInt(item, "dpiX", data.dpiX);
    setInt(item, "dpiY", data.dpiY);
    setInt(item, "dpiColorR", data.dpiColorR);
    setInt(item, "dpiColorG", data.dpiColorG);
    setInt(item, "dpiColorB", data.dpiColorB);
}

} // namespace

bool xmlInterface::addDpiItem(const std::string &path, const char *profileKey, dpiInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = child(profile, "dpi");
        if (!dpi)
            return;
        TiXmlElement item("item");
        writeDpiItem(&item, data);
        dpi->InsertEndChild(item);
    });
}

void xmlInterface::readDpiItems(const std::string &path, const char *profileKey, std::list<dpiInfoData> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = child(profile, "dpi");
        if (!dpi)
            return;
        // Items are appended in document order, and any missing attribute reads as 0.
        for (TiXmlElement *e = dpi->FirstChildElement(); e; e = e->NextSiblingElement()) {
            dpiInfoData data;
            data.selectStatus = intAttribute(e, "selectStatus", 0);
            data.index = intAttribute(e, "index", 0);
            data.isXY = intAttribute(e, "isXY", 0);
            data.dpiX = intAttribute(e, "dpiX", 0);
            data.dpiY = intAttribute(e, "dpiY", 0);
            data.dpiColorR = intAttribute(e, "dpiColorR", 0);
            data.dpiColorG = intAttribute(e, "dpiColorG", 0);
            data.dpiColorB = intAttribute(e, "dpiColorB", 0);
            items.push_back(data);
        }
    });
}

bool xmlInterface::updateDpiItem(const std::string &path, const char *profileKey, int level, dpiInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        // The item is matched by its stored index attribute equal to `level`, not by its position
        // in the list. When no item matches, nothing changes.
        if (TiXmlElement *item = childByNumber(child(profile, "dpi"), "index", level))
            writeDpiItem(item, data);
    });
}
