#include "getHidListThread.h"

#include "HidLibrary.h"
#include "HidPlatform.h"
#include "ThreadHandOver.h"

#include <QDebug>
#include <QSet>

#include <chrono>

#include <hidapi/hidapi.h>

namespace {
struct SupportedId
{
    unsigned short vid;
    unsigned short pid;
};

const SupportedId kSupported[] = {
    { 0x0416, 0xB23C },
    { 0x0416, 0xC345 },
    { 0x05AC, 0x024F },
    { 0x0C45, 0x7011 },
    { 0x0C45, 0x7043 },
    { 0x0C45, 0xA21C },
    { 0x0C45, 0xB12B },
    { 0x1FC9, 0xE8C7 },
    { 0x1FC9, 0xE8D8 },
    { 0x2E88, 0xB30A },
};
} // namespace

getHidListThread::getHidListThread(QObject *parent)
    : QThread(parent)
{ }

void getHidListThread::setRunning(bool running)
{
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_isRunning = running;
    }
    m_pauseEnd.notify_all();
}

void getHidListThread::setInterval(int milliseconds) { m_intervalMs = milliseconds; }

bool getHidListThread::isSupported(unsigned short vid, unsigned short pid)
{
    for (const SupportedId &id : kSupported) {
        if (id.vid == vid && id.pid == pid)
            return true;
    }
    return false;
}

QStringList getHidListThread::scanPaths()
{
    QStringList paths;
    hid_device_info *devices = HidLibrary::enumerate();
    for (hid_device_info *info = devices; info; info = info->next) {
        if (info->path && isSupported(info->vendor_id, info->product_id) && HidPlatform::isConfigInterface(info))
            paths.append(QString::fromLatin1(info->path));
    }
    HidLibrary::freeEnumeration(devices);
    return paths;
}

void getHidListThread::scanOnce()
{
    const QStringList paths = scanPaths();
    if (m_isFirstPass) {
        m_pathList = paths;
        m_isFirstPass = false;
    }
    // Compare the sets, not only the counts: a device swapped for another
    // between two passes is a removal and an insertion.
    const QSet<QString> before(m_pathList.begin(), m_pathList.end());
    const QSet<QString> now(paths.begin(), paths.end());
    const bool removed = !(before - now).isEmpty();
    const bool inserted = !(now - before).isEmpty();
    ThreadHandOver::beforePost();
    if (removed) {
        qDebug() << "-------------------------- *** Hid Remove *** ----------------------------";
        emit sigRemoveOneDevice();
    }
    if (inserted) {
        qDebug() << "-------------------------- *** Hid Insert *** ----------------------------";
        emit sigInsetOneDevice();
    }
    emit sigHidConnectNum(paths.size());
    // A device unplugged and plugged back between two passes (its node is
    // the same) changes nothing above: the receiver compares the list with
    // the devices it has open.
    emit sigSupportedPaths(paths);
    m_pathList = paths;
}

void getHidListThread::run()
{
    while (m_isRunning) {
        scanOnce();

        // Sleep until the next pass; setRunning(false) wakes the thread at once.
        const auto pauseStart = std::chrono::steady_clock::now();
        const auto pauseEnd = [this, pauseStart] { return pauseStart + std::chrono::milliseconds(m_intervalMs.load()); };
        std::unique_lock<std::mutex> lock(m_pauseMutex);
        while (m_isRunning && std::chrono::steady_clock::now() < pauseEnd())
            m_pauseEnd.wait_until(lock, pauseEnd());
    }
    ThreadHandOver::runReturns(this);
}
