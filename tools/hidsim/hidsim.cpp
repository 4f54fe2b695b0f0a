/*
 * Implements the simulator's control functions over one process-wide SimState. Each function locks
 * its mutex, looks the device up by id through find, and reads or changes the shared SimDevice.
 * After a change that a waiting thread must see, it calls notify_all on the changed condition.
 * Devices are held by shared_ptr, so an unplug clears the object's plugged flag before the map
 * drops it, and any other holder of the pointer sees the flag. Unknown ids are not errors: queries
 * return empty or default values and setters do nothing.
 */
#include "hidsim.h"

#include "SimState.h"

namespace hidsim {

SimState &state()
{
    static SimState *s = new SimState; // outlives every static user
    return *s;
}

namespace {

// The caller must already hold s.mutex, because this reads s.devices and runs plugReturningDevices
// on the shared state; every lookup in this file passes through that call first. It returns
// nullptr for an id not in the map, and callers treat that as an unknown device.
std::shared_ptr<SimDevice> find(SimState &s, int deviceId)
{
    plugReturningDevices(s);
    const auto it = s.devices.find(deviceId);
    return it == s.devices.end() ? nullptr : it->second;
}

} // namespace

int64_t nowNs()
{
    // Nanoseconds of the steady clock since its own epoch; only the difference between two values
    // means anything, not the absolute number.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Report makeReport(uint8_t command)
{
    Report r {};
    r[0] = 0x01;
    r[1] = command;
    return r;
}

void reset()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The flag is cleared on each device before the map drops it, so anything still holding the
    // shared_ptr sees the device as gone.
    for (auto &entry : s.devices)
        entry.second->plugged = false;
    s.devices.clear();
    s.replugs.clear();
    // nextDeviceId and nextNode keep counting, so ids and /dev/hidrawN numbers are not reused
    // after a reset; the open-handle, active-read and held-open counts are also left as they are.
    s.initCount = 0;
    s.exitCount = 0;
    s.initFails = false;
    s.holdReadTimeouts = false;
    s.changed.notify_all();
}

int heldOpens()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.heldOpens;
}

namespace {

// Needs s.mutex held. The configuration interface takes spec.configPath when set, and every other
// interface takes the next /dev/hidrawN. Example: interfaceCount 3, configInterface 2, nextNode 5
// and an empty configPath give hidraw5, hidraw6 and hidraw7. With configPath set they give
// hidraw5, hidraw6 and that path, and nextNode advances by only two. An interfaceCount of 0 gives
// no paths at all.
int plugLocked(SimState &s, const DeviceSpec &spec)
{
    const int id = s.nextDeviceId++;
    auto device = std::make_shared<SimDevice>(id, spec);
    for (int i = 0; i < spec.interfaceCount; ++i) {
        if (i == spec.configInterface && !spec.configPath.empty())
            device->paths.push_back(spec.configPath);
        else
            device->paths.push_back("/dev/hidraw" + std::to_string(s.nextNode++));
    }
    s.devices[id] = device;
    return id;
}

} // namespace

int plug(const DeviceSpec &spec)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const int id = plugLocked(s, spec);
    s.changed.notify_all();
    return id;
}

std::vector<int> replace(const std::vector<int> &unplugIds, const std::vector<DeviceSpec> &specs)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Everything runs under one lock and ends with one notify, so no other thread sees the state
    // between the unplugs and the plugs. Ids that are unknown, or repeated in unplugIds, are
    // skipped.
    for (int id : unplugIds) {
        if (auto device = find(s, id)) {
            device->plugged = false;
            s.devices.erase(id);
        }
    }
    std::vector<int> ids;
    for (const DeviceSpec &spec : specs)
        ids.push_back(plugLocked(s, spec));
    s.changed.notify_all();
    return ids;
}

bool unplug(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    if (!device)
        return false;
    device->plugged = false;
    s.devices.erase(deviceId);
    s.changed.notify_all();
    return true;
}

std::vector<int> pluggedDevices()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // This walks the map directly instead of going through find, so it runs plugReturningDevices
    // itself.
    plugReturningDevices(s);
    std::vector<int> ids;
    for (const auto &entry : s.devices)
        ids.push_back(entry.first);
    return ids;
}

std::string path(int deviceId, int interfaceNumber)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    if (!device)
        return {};
    // Any negative number, not only -1, selects the configuration interface; with the default spec
    // that is interface 2. An index past the generated paths returns empty, and so does a
    // configInterface outside 0..interfaceCount-1.
    if (interfaceNumber < 0)
        interfaceNumber = device->spec().configInterface;
    if (interfaceNumber >= static_cast<int>(device->paths.size()))
        return {};
    return device->paths[static_cast<size_t>(interfaceNumber)];
}

void injectInput(int deviceId, const Report &report, int delayMs)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (auto device = find(s, deviceId)) {
        // An unknown id drops the report silently. The notify wakes threads waiting on changed.
        device->send(report, delayMs);
        s.changed.notify_all();
    }
}

void injectBytes(int deviceId, const std::vector<uint8_t> &bytes, int delayMs)
{
    Report report {};
    // Copies at most 64 bytes and leaves the rest zero. For example, {0x01, 0x04} sets bytes 0 and
    // 1 and leaves 62 zero bytes; longer input is cut at 64.
    for (size_t i = 0; i < bytes.size() && i < report.size(); ++i)
        report[i] = bytes[i];
    injectInput(deviceId, report, delayMs);
}

std::vector<WrittenReport> written(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    return device ? device->writtenReports : std::vector<WrittenReport>();
}

std::vector<WrittenReport> written(int deviceId, uint8_t command)
{
    std::vector<WrittenReport> result;
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    if (!device)
        return result;
    for (const WrittenReport &w : device->writtenReports) {
        // Byte 1 is where makeReport puts the command. configInterface is read at query time, so
        // after updateSpec moves it, earlier reports are filtered by the new interface.
        if (w.interfaceNumber == device->spec().configInterface && w.bytes[1] == command)
            result.push_back(w);
    }
    return result;
}

std::vector<int64_t> opens(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    return device ? device->openedAtNs : std::vector<int64_t>();
}

void clearWritten(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (auto device = find(s, deviceId))
        device->writtenReports.clear();
}

void setFaults(int deviceId, const Faults &faults)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // This replaces the whole Faults value, so any field the caller left at its default goes back
    // to that default. The notify below runs even for an unknown id.
    if (auto device = find(s, deviceId))
        device->faults() = faults;
    s.changed.notify_all(); // a garbage read is due at once
}

Faults faults(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    return device ? device->faults() : Faults();
}

void setHandler(int deviceId, uint8_t command, CommandHandler handler)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (auto device = find(s, deviceId))
        device->spec().handlers[command] = std::move(handler);
}

void updateSpec(int deviceId, const std::function<void(DeviceSpec &)> &change)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // change runs with s.mutex held. Calling any function of this file from it would lock that
    // std::mutex a second time on the same thread, which std::mutex does not allow.
    if (auto device = find(s, deviceId))
        change(device->spec());
}

DeviceSpec spec(int deviceId)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto device = find(s, deviceId);
    return device ? device->spec() : DeviceSpec();
}

int initCount()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.initCount;
}

int exitCount()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.exitCount;
}

int openHandleCount()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.openHandles;
}

int activeReads()
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.activeReads;
}

void holdReadTimeouts(bool hold)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.holdReadTimeouts = hold;
    // The notify wakes threads waiting on changed so they see the new setting at once;
    // setInitFails below does not notify.
    s.changed.notify_all();
}

void setInitFails(bool fails)
{
    SimState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.initFails = fails;
}

} // namespace hidsim
