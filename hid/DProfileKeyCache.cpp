/*
 * Keeps one profile's key data in memory. load() reads the profile through the xml store into
 * m_data, then indexes the first item of each key code that has an operateType and wraps each
 * bound macro's events in a shared pointer. keyItem, boundMacro and feature then answer from
 * memory alone. load() always begins with clear(), so a missing store, an empty path or a failed
 * read leaves the cache empty rather than holding the previous profile.
 */
#include "DProfileKeyCache.h"

#include "xmlInterface.h"

void DProfileKeyCache::clear()
{
    m_data = ProfileKeyData();
    m_itemByCode.clear();
    m_macroEvents.clear();
}

void DProfileKeyCache::load(xmlInterface *xml, const std::string &path, const QByteArray &profileKey)
{
    // Clearing first means every early return below leaves an empty cache, so each key keeps its
    // own function.
    clear();
    if (!xml || path.empty())
        return;
    if (!xml->readProfileKeyData(path, profileKey.constData(), m_data))
        return;
    for (int i = 0; i < int(m_data.keyItems.size()); ++i) {
        const ProfileKeyData::KeyItem &item = m_data.keyItems[size_t(i)];
        // A hand-edited or imported item without a function is not an
        // assignment; a later item of the same key may still be one.
        if (!item.hasOperateType)
            continue;
        const QByteArray code = QByteArray::fromStdString(item.keyCode);
        // Only the first counted item per code is indexed: with two items of code "30" that both
        // have an operateType, the earlier one wins.
        if (!m_itemByCode.contains(code))
            m_itemByCode.insert(code, i);
    }
    // m_macroEvents is filled in the same order as m_data.boundMacros, so index i of one matches
    // index i of the other; boundMacro relies on this.
    m_macroEvents.reserve(m_data.boundMacros.size());
    for (const ProfileKeyData::BoundMacro &macro : m_data.boundMacros)
        m_macroEvents.push_back(std::make_shared<const std::vector<macroEventInfo>>(macro.events));
}

const ProfileKeyData::KeyItem *DProfileKeyCache::keyItem(int code) const
{
    // Key codes are stored as text, so the lookup uses the decimal form, e.g. 30 becomes "30".
    const auto it = m_itemByCode.constFind(QByteArray::number(code));
    if (it == m_itemByCode.constEnd())
        return nullptr;
    return &m_data.keyItems[size_t(it.value())];
}

DProfileKeyCache::MacroEvents DProfileKeyCache::boundMacro(const QByteArray &macroKey) const
{
    const std::string key = macroKey.toStdString();
    const std::vector<ProfileKeyData::BoundMacro> &macros = m_data.boundMacros;
    // First pass: an entry whose index equals the key wins over any attribute match, even one that
    // comes earlier.
    for (size_t i = 0; i < macros.size(); ++i) {
        if (macros[i].hasIndex && macros[i].index == key)
            return m_macroEvents[i];
    }
    // Second pass, only for a non-empty key: the first entry with any attribute value equal to the
    // key.
    if (!key.empty()) {
        for (size_t i = 0; i < macros.size(); ++i) {
            for (const std::string &value : macros[i].attributeValues) {
                if (value == key)
                    return m_macroEvents[i];
            }
        }
    }
    // A fresh empty list rather than null, so callers can iterate the result without a check.
    return std::make_shared<const std::vector<macroEventInfo>>();
}

std::string DProfileKeyCache::feature(int n) const
{
    // n from 1 to 4 maps to features[0] to features[3], e.g. n = 2 reads features[1]; anything
    // else, or a profile without features, gives an empty string.
    if (n < 1 || n > 4 || !m_data.hasFeatures)
        return std::string();
    return m_data.features[n - 1];
}
