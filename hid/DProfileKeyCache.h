#pragma once

#include "ProfileKeyData.h"
#include "macroEventInfo.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <string>
#include <vector>

class xmlInterface;

// The key items, bound macros and feature switches of the profile a device
// link works with, held in memory so that a key report reads no file. The link
// loads it when its profile changes and again after every write to its file.
class DProfileKeyCache
{
public:
    using MacroEvents = std::shared_ptr<const std::vector<macroEventInfo>>;

    // Reads the profile; an unreadable file or a missing profile leaves the
    // cache empty (every key keeps its own function).
    void load(xmlInterface *xml, const std::string &path, const QByteArray &profileKey);
    void clear();

    // The item of a key code, or null. An item without an operateType does
    // not count: the key keeps its own function.
    const ProfileKeyData::KeyItem *keyItem(int code) const;
    // Events of the bound macro found by key, as the store finds an entry by
    // key; an empty list when there is none.
    MacroEvents boundMacro(const QByteArray &macroKey) const;
    // Feature switch 1 to 4 as stored ("1" on); empty without a setting.
    std::string feature(int n) const;

private:
    ProfileKeyData m_data;
    QHash<QByteArray, int> m_itemByCode; // first counted item of each code
    std::vector<MacroEvents> m_macroEvents; // one per bound macro
};
