#pragma once

// The HID library is initialised once per process and released once, at
// shutdown, after the poller and every I/O thread have stopped.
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
};
