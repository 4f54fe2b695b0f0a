#include "HidLibrary.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <hidapi/hidapi.h>

namespace {
QMutex g_mutex;
bool g_ready = false;
bool g_postRoutineAdded = false;

void releaseAtExit() { HidLibrary::shutdown(); }
} // namespace

bool HidLibrary::init()
{
    QMutexLocker locker(&g_mutex);
    if (g_ready)
        return true;
    g_ready = hid_init() == 0;
    if (g_ready && !g_postRoutineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(releaseAtExit);
        g_postRoutineAdded = true;
    }
    return g_ready;
}

void HidLibrary::shutdown()
{
    QMutexLocker locker(&g_mutex);
    if (g_ready)
        hid_exit();
    g_ready = false;
}

bool HidLibrary::isInitialised()
{
    QMutexLocker locker(&g_mutex);
    return g_ready;
}
