#pragma once

#include "SimDevice.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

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
};

SimState &state();

} // namespace hidsim
