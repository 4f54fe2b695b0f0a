/*
 * Wraps hidapi's process-wide calls behind one mutex. init() runs hid_init and, once an
 * application object exists, registers a post routine, so shutdown() runs when that object is
 * destroyed. open, close, enumerate and freeEnumeration each hold the same mutex around their
 * single library call. isListed builds on enumerate to test one path. g_ready is the state that
 * all of them share.
 */
#include "HidLibrary.h"

#include <QCoreApplication>

#include <hidapi/hidapi.h>

#include <cstring>
#include <mutex>

namespace {
// Guards the readiness flag and every call that touches the library's
// process-wide state.
std::mutex g_mutex;
// True only after hid_init succeeded; shutdown() sets it back to false.
bool g_ready = false;
// Keeps the post routine registered at most once per process, even when init() runs again after a
// shutdown.
bool g_postRoutineAdded = false;

void releaseAtExit() { HidLibrary::shutdown(); }
} // namespace

bool HidLibrary::init()
{
    std::lock_guard<std::mutex> locker(g_mutex);
    if (g_ready)
        return true;
    // A failed hid_init leaves g_ready false, so the next call tries hid_init again.
    g_ready = hid_init() == 0;
    // Without a QCoreApplication there is nothing to attach the post routine to; shutdown() must
    // then be called explicitly.
    if (g_ready && !g_postRoutineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(releaseAtExit);
        g_postRoutineAdded = true;
    }
    return g_ready;
}

void HidLibrary::shutdown()
{
    std::lock_guard<std::mutex> locker(g_mutex);
    // hid_exit runs only after a successful hid_init.
    if (g_ready)
        hid_exit();
    g_ready = false;
}

bool HidLibrary::isInitialised()
{
    std::lock_guard<std::mutex> locker(g_mutex);
    return g_ready;
}

hid_device *HidLibrary::open(const QByteArray &path)
{
    // init() takes g_mutex itself, so it has to run before the lock below: std::mutex is not
    // recursive, and taking the lock first would deadlock.
    if (path.isEmpty() || !init())
        return nullptr;
    std::lock_guard<std::mutex> locker(g_mutex);
    return hid_open_path(path.constData());
}

void HidLibrary::close(hid_device *device)
{
    if (!device)
        return;
    std::lock_guard<std::mutex> locker(g_mutex);
    hid_close(device);
}

hid_device_info *HidLibrary::enumerate()
{
    if (!init())
        return nullptr;
    std::lock_guard<std::mutex> locker(g_mutex);
    return hid_enumerate(0, 0);
}

void HidLibrary::freeEnumeration(hid_device_info *devices)
{
    if (!devices)
        return;
    std::lock_guard<std::mutex> locker(g_mutex);
    hid_free_enumeration(devices);
}

bool HidLibrary::isListed(const QByteArray &path)
{
    // A null list, from a failed init, leaves the loop at once and gives false.
    hid_device_info *devices = enumerate();
    bool listed = false;
    // The loop stops at the first match; entries without a path are passed over.
    for (hid_device_info *info = devices; info && !listed; info = info->next)
        listed = info->path && path == info->path;
    freeEnumeration(devices);
    return listed;
}
