#include "getHidListThread.h"

#include "HidLibrary.h"
#include "HidPlatform.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QSet>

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
    QMutexLocker lock(&m_pauseMutex);
    m_isRunning = running;
    m_pauseEnd.wakeAll();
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

void getHidListThread::run()
{
    while (m_isRunning) {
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
        if (removed) {
            qDebug() << "-------------------------- *** Hid Remove *** ----------------------------";
            emit sigRemoveOneDevice();
        }
        if (inserted) {
            qDebug() << "-------------------------- *** Hid Insert *** ----------------------------";
            emit sigInsetOneDevice();
        }
        emit sigHidConnectNum(paths.size());
        m_pathList = paths;

        // Sleep until the next pass; setRunning(false) wakes the thread at once.
        QElapsedTimer pause;
        pause.start();
        QMutexLocker lock(&m_pauseMutex);
        while (m_isRunning && pause.elapsed() < m_intervalMs)
            m_pauseEnd.wait(&m_pauseMutex, ulong(qMax<qint64>(1, m_intervalMs - pause.elapsed())));
    }
}
