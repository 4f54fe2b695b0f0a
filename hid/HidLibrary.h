#pragma once

#include <QByteArray>

struct hid_device_;
struct hid_device_info;

// The HID library is initialised once per process and released once, at
// shutdown, after the poller and every I/O thread have stopped.
//
// The library keeps one error text for the whole process, which opening,
// closing, enumerating, initialising and releasing replace: those calls go
// through here, one at a time. Calls on one open handle (read, write, its
// error text) are its owner's to keep apart.
class HidLibrary
{
public:
    // Initialises the library on the first call; later calls return the
    // first result. Thread-safe.
    static bool init();
    // Releases the library if it was initialised. Call it once all HID users
    // have stopped; it also runs by itself when the application object is
    // destroyed.
    static void shutdown();
    static bool isInitialised();

    // hid_open_path, hid_close, hid_enumerate and hid_free_enumeration, one
    // at a time across the process. open() and enumerate() initialise the
    // library first; they return null when it cannot be.
    static hid_device_ *open(const QByteArray &path);
    static void close(hid_device_ *device);
    static hid_device_info *enumerate();
    static void freeEnumeration(hid_device_info *devices);
    // Whether the path is among the enumerated devices now.
    static bool isListed(const QByteArray &path);
};
