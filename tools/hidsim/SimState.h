#pragma once

#include "SimDevice.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hidsim {

// Shared state of the simulator, guarded by mutex.
struct SimState
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, std::shared_ptr<SimDevice>> devices; // plugged devices by id
    int nextDeviceId = 1;
    int nextNode = 0;
    int initCount = 0;
    int exitCount = 0;
    int openHandles = 0;
    int activeReads = 0; // reads inside hid_read / hid_read_timeout
    bool initFails = false;
    bool holdReadTimeouts = false; // reads do not end on their time limit
    int heldOpens = 0; // opens inside their openHoldMs
    // Devices unplugged by replug() that come back under their old paths.
    struct Replug
    {
        int id = 0; // the id the device comes back with
        DeviceSpec spec;
        std::vector<std::string> paths;
        std::shared_ptr<SimDevice> old; // the unplugged device
        SimDevice::Clock::time_point unpluggedAt;
        int returnAfterMs = 0;
    };
    std::vector<Replug> replugs;
};

SimState &state();

// Plugs back the re-plugged devices that are due (see replug()); called
// with the state's mutex held by every call that looks at the devices.
void plugReturningDevices(SimState &s);

} // namespace hidsim
