// Device reports: whatever a keyboard, a receiver or a mouse sends is given to
// a device link through the entry its I/O thread uses, in app mode and in
// on-board mode, with a store and a profile whose keys carry functions.
//
// Input: one byte of settings (bit 0 mouse, bit 1 on-board mode, bit 2 a
// receiver), then the reports, 64 bytes each.
#include "DDeviceKeyboardLink.h"
#include "FuzzSupport.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace {

xmlInterface *g_xml = nullptr;
QString g_profile;
QByteArray g_pristineProfile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    FuzzSupport::installModels({ "KBD100RGB", "KBD155BTRGB", "MSD001", "Dongle" });
    g_xml = new xmlInterface;
    g_profile = FuzzSupport::workDir() + QStringLiteral("/tavrinProFile.xml");
    if (!FuzzSupport::createProfileFile(*g_xml, g_profile))
        qFatal("cannot create the profile file");
    QFile file(g_profile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the profile file");
    g_pristineProfile = file.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t settings = data[0];
    ++data;
    --size;

    // Every input starts from the same profile.
    {
        QFile file(g_profile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(g_pristineProfile);
    }

    const bool mouse = settings & 1;
    DDeviceKeyboardLink link(1);
    hidStructInfo info;
    std::memset(&info, 0, sizeof(info));
    info.vid = 0x0416;
    info.pid = 0xB23C;
    std::strcpy(info.hidPath, "/dev/hidraw-fuzz");
    std::strcpy(info.hidName, mouse ? "MSD001" : (settings & 4) ? "Dongle" : "KBD100RGB");
    info.hidType = mouse ? 1 : 0;
    link.openDevice(info);
    link.setXml(g_xml, g_profile.toLocal8Bit().constData());
    link.setCurrentProfileIndex(1);
    link.setMode((settings & 2) ? 1 : 0);

    while (size > 0) {
        const size_t n = size < 64 ? size : 64;
        // The I/O thread hands over a 64-byte copy the link owns.
        auto *report = new unsigned char[64];
        std::memset(report, 0, 64);
        std::memcpy(report, data, n);
        link.onHidDataArrived(report, 64, link.m_linkIndex);
        data += n;
        size -= n;
    }
    QCoreApplication::processEvents();
    return 0;
}
