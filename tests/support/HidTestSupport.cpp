/*
 * Fills the data manager's list of supported device identities with a fixed set of items and
 * returns the model names that go with it, so that tests see the same devices as the shipped
 * program.
 */
#include "HidTestSupport.h"

#include "DDataManager.h"
#include "HidSupportItem.h"

#include <cstring>

namespace {

HidSupportItem supportItem(const char *vid, const char *pid, int type, const char *nucName)
{
    HidSupportItem item;
    // Zeroing first leaves every unset field empty, and since each strncpy copies at most the
    // field size less one byte, every text field keeps a terminating zero even when the source is
    // longer.
    std::memset(&item, 0, sizeof(item));
    std::strncpy(item.hidType, type == 1 ? "mouse" : "keyboard", sizeof(item.hidType) - 1);
    std::strncpy(item.Vid, vid, sizeof(item.Vid) - 1);
    std::strncpy(item.Pid, pid, sizeof(item.Pid) - 1);
    item.type = type;
    std::strncpy(item.nucName, nucName, sizeof(item.nucName) - 1);
    return item;
}

} // namespace

namespace HidTestSupport {

QStringList shippedModelNames()
{
    return { QStringLiteral("KBD101RGB"), QStringLiteral("KBD100RGB"), QStringLiteral("Dongle"),
        QStringLiteral("KBD155BTRGB"), QStringLiteral("KBD157BTRGB"), QStringLiteral("KBD156BTRGB") };
}

QStringList installShippedDeviceLists()
{
    QList<HidSupportItem> &list = DDataManager::instance()->m_hidSupportList;
    list.clear();
    list << supportItem("0416", "B23C", 0, "NUC121") << supportItem("0416", "C345", 0, "M252")
         << supportItem("0C45", "A21C", 1, "MSD001") << supportItem("2E88", "B30A", 0, "M252")
         << supportItem("0C45", "7043", 0, "M252 SN") << supportItem("0C45", "B12B", 0, "M252 SN")
         << supportItem("05AC", "024F", 0, "M252 Mac") << supportItem("1FC9", "E8C7", 0, "QN9080 Keyboard")
         << supportItem("1FC9", "E8D8", 0, "QN9080 Dongle");
    return shippedModelNames();
}

} // namespace HidTestSupport
