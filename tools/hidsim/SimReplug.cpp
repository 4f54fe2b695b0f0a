// A device unplugged and plugged back under the same paths (see replug()).

#include "SimState.h"

#include <algorithm>

namespace hidsim {

// Returns 0 for an unknown id (ids start at 1), else the id the device comes back with; the entry
// keeps the old object alive so its open handles can still be checked.
int replug(int deviceId, int returnAfterMs)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    plugReturningDevices(s);
    const auto it = s.devices.find(deviceId);
    if (it == s.devices.end())
        return 0;
    SimState::Replug entry;
    entry.id = s.nextDeviceId++;
    entry.old = it->second;
    entry.spec = entry.old->spec();
    entry.paths = entry.old->paths;
    entry.unpluggedAt = SimDevice::Clock::now();
    entry.returnAfterMs = std::max(0, returnAfterMs);
    entry.old->plugged = false;
    s.devices.erase(it);
    s.replugs.push_back(entry);
    s.changed.notify_all();
    return entry.id;
}

void plugReturningDevices(SimState &s)
{
    if (s.replugs.empty())
        return;
    const auto now = SimDevice::Clock::now();
    bool plugged = false;
    for (auto it = s.replugs.begin(); it != s.replugs.end();) {
        const SimDevice &old = *it->old;
        // The node stays taken while the host holds a handle of the old device.
        const auto freeSince = std::max(it->unpluggedAt, old.lastHandleClosedAt);
        // Example: unplugged at 0 ms with returnAfterMs 100 and its last handle closed at 80 ms,
        // the device returns at 180 ms.
        if (old.openHandles > 0 || now < freeSince + std::chrono::milliseconds(it->returnAfterMs)) {
            ++it;
            continue;
        }
        // The returning device is a fresh object with the spec copied at unplug time and the old
        // paths, but an empty queue and default counters and faults.
        auto device = std::make_shared<SimDevice>(it->id, it->spec);
        device->paths = it->paths;
        s.devices[it->id] = device;
        it = s.replugs.erase(it);
        plugged = true;
    }
    if (plugged)
        s.changed.notify_all();
}

} // namespace hidsim
