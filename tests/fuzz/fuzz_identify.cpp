// Identification: what the system lists of a device (manufacturer and
// product strings), the replies it gives while the device list is rebuilt
// (identity text, build date) and the serial number it reports once opened.
//
// Input: one byte of settings (bit 0 a receiver, bit 1 a mouse), 32 bytes of
// manufacturer and product strings, then the device's replies, 64 bytes
// each; the first reply is also taken as the serial number report.
#include "DDeviceKeyboardLink.h"
#include "DDataManager.h"
#include "FuzzHid.h"
#include "FuzzSupport.h"
#include "HidSupportItem.h"
#include "MainHidInterFace.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    FuzzSupport::installModels({ "KBD100RGB", "MSD001", "Dongle" });
    HidSupportItem item;
    std::memset(&item, 0, sizeof(item));
    std::strcpy(item.Vid, "0416");
    std::strcpy(item.Pid, "B23C");
    std::strcpy(item.nucName, "fuzz");
    DDataManager::instance()->m_hidSupportList.append(item);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t settings = data[0];
    ++data;
    --size;

    wchar_t strings[2][17] = {};
    for (int i = 0; i < 32 && size_t(i) < size; ++i)
        strings[i / 16][i % 16] = wchar_t(data[i]);
    const size_t skip = size < 32 ? size : 32;
    data += skip;
    size -= skip;

    {
        MainHidInterFace hid(0, QStringLiteral("mainThread"));
        hid.m_supportNameList = QStringList { QStringLiteral("KBD100RGB"), QStringLiteral("MSD001"),
            QStringLiteral("Dongle") };
        FuzzHid::setOpenable(true);
        FuzzHid::setListed(strings[0], strings[1]);
        FuzzHid::setReplies(data, size);
        hid.getHidList(10);
        // Identification runs on a thread of its own; the rebuild is over
        // when its results were taken on this thread. Only then may the
        // stand-in device change.
        while (hid.m_isGettingHidList)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        FuzzHid::setReplies(data, size);
        const QString name = hid.getHidDeviceInfo(0x0416, 0xB23C, QStringLiteral("/dev/hidraw-fuzz"));
        DDeviceKeyboardLink::nameFromIdentityText(name);
        FuzzHid::setListed(nullptr, nullptr);
        FuzzHid::setOpenable(false);
        FuzzHid::setReplies(nullptr, 0);
    }

    DDeviceKeyboardLink link(1);
    hidStructInfo info;
    std::memset(&info, 0, sizeof(info));
    std::strcpy(info.hidPath, "/dev/hidraw-fuzz");
    const bool dongle = settings & 1;
    std::strcpy(info.hidName, dongle ? "Dongle" : (settings & 2) ? "MSD001" : "KBD100RGB");
    info.hidType = (settings & 2) ? 1 : 0;
    link.openDevice(info);
    auto *report = new unsigned char[64];
    std::memset(report, 0, 64);
    std::memcpy(report, data, size < 64 ? size : 64);
    link.onHidSNDataArrived(link.m_hidInterface, report, QString::fromLatin1(info.hidName));
    QCoreApplication::processEvents();
    return 0;
}
