// The hidapi C functions over the simulated devices.

#include "SimState.h"

#include <QtGlobal>

#include <hidapi/hidapi.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

using hidsim::SimDevice;
using hidsim::SimState;

// The handle hidapi hands out: made by openLocked under the state's lock and deleted by hid_close
// only after every read running on it has left.
struct hid_device_
{
    // Shared ownership keeps the simulated device alive after hid_write's vanish fault erases it
    // from the state's device list, so later calls on the handle find it unplugged instead of
    // freed.
    std::shared_ptr<SimDevice> device;
    // Index into device->paths; compared with spec().configInterface to decide whether writes
    // reach handleWrite and whether reads get reports and faults.
    int interfaceNumber = 0;
    // Makes hid_read pass a timeout of 0 instead of -1 (wait without limit).
    bool nonblocking = false;
    // Set by failing reads and writes on this handle and returned by hid_error(dev); an empty
    // string reads as "Success".
    std::wstring lastError;
    // Set by hid_close: reads blocked on the handle return -1 at once, and
    // the handle goes only when the last of them has left.
    bool closing = false;
    // Count of readReport calls inside this handle; hid_close waits for it to reach zero before
    // freeing the handle.
    int readers = 0;
    // Input reports delivered to this handle and not read yet. Like the
    // kernel's hidraw, every open handle of the configuration interface gets
    // its own copy of each report the device sends, and a handle nobody reads
    // keeps only the first ones (see kInboxLimit).
    std::deque<std::pair<hidsim::Report, int>> inbox;
    // The hidapi call running on this handle, null when none (see CallMark).
    std::atomic<const char *> callInProgress { nullptr };
    // Copy of the opened path, used only to name the handle in threading-rule messages.
    std::string path;
};

namespace {

// Reports a handle keeps unread, as the kernel's hidraw buffer: later ones
// are dropped for that handle until it reads.
const size_t kInboxLimit = 64;

// Set by failing opens and returned by hid_error(nullptr).
std::wstring g_globalError;

// The call running on the process-wide error state, null when none.
std::atomic<const char *> g_globalCall { nullptr };

std::mutex g_violationMutex;
// Guarded by g_violationMutex; replaced through setViolationHandler.
hidsim::ViolationHandler g_violationHandler;

void reportViolation(const std::string &message)
{
    // The handler is copied under the lock and called outside it, so a handler may itself call
    // setViolationHandler without deadlocking on the non-recursive mutex.
    hidsim::ViolationHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_violationMutex);
        handler = g_violationHandler;
    }
    if (handler) {
        handler(message);
        return;
    }
    // Under Qt Test this fails the running test function, naming it.
    qFatal("hidsim: %s", message.c_str());
}

// Marks a call as running on one slot (a handle, or the error state) for its
// whole length, before it takes the simulator's lock: two calls that overlap
// find each other's mark whatever order the lock would have put them in.
class CallMark
{
public:
    // On a clash the name already in the slot is reported and this mark does not own the slot, so
    // its release leaves the other call's mark in place.
    CallMark(std::atomic<const char *> &slot, const char *call, const std::string &what)
        : m_slot(slot)
    {
        const char *running = nullptr;
        // On failure compare_exchange_strong writes the running call's name into `running`, which
        // the message then quotes.
        if (slot.compare_exchange_strong(running, call)) {
            m_owned = true;
            return;
        }
        reportViolation(std::string("hidapi threading rule broken: ") + call + " called on " + what + " while "
            + (running ? running : "another call") + " is running on it");
    }
    ~CallMark() { release(); }
    // Ends the mark before the call returns: a read lets go of its handle's
    // mark before a close waiting for it may free the handle.
    void release()
    {
        // Only the call that placed the mark clears it; a second release is harmless.
        if (m_owned)
            m_slot.store(nullptr);
        m_owned = false;
    }
    CallMark(const CallMark &) = delete;
    CallMark &operator=(const CallMark &) = delete;

private:
    std::atomic<const char *> &m_slot;
    bool m_owned = false;
};

std::string handleName(const hid_device *dev) { return "the handle of " + dev->path; }

const char *const kErrorState = "the process-wide error state";
// Every handle not yet closed, in opening order; deliverDue walks it to find the receivers of a
// device's reports.
std::vector<hid_device *> g_openHandles; // guarded by the state's mutex

bool isConfig(const hid_device *dev);

// Hands the device's reports that are due to every open handle of its
// configuration interface. With no such handle open they stay queued for
// the next one.
void deliverDue(SimDevice &device)
{
    // Handles already closing are left out so no report is queued to a handle about to be deleted.
    std::vector<hid_device *> receivers;
    for (hid_device *handle : g_openHandles) {
        if (handle->device.get() == &device && isConfig(handle) && !handle->closing)
            receivers.push_back(handle);
    }
    if (receivers.empty())
        return;
    hidsim::Report report;
    int reportLength = 64;
    const auto now = SimDevice::Clock::now();
    bool delivered = false;
    // takeReady hands out only reports due by `now`; each leaves the device even when every
    // receiver's inbox is full, so it is then lost for all of them.
    while (device.takeReady(report, reportLength, now)) {
        for (hid_device *handle : receivers) {
            if (handle->inbox.size() < kInboxLimit)
                handle->inbox.emplace_back(report, reportLength);
        }
        delivered = true;
    }
    if (delivered)
        hidsim::state().changed.notify_all(); // readers of the other handles
}

// Widens each byte on its own to its unsigned value (a byte 0xE9 becomes U+00E9), so multi-byte
// UTF-8 is not decoded; calloc leaves the terminator, and the result is for std::free.
wchar_t *wideCopy(const std::string &text)
{
    const size_t n = text.size();
    auto *w = static_cast<wchar_t *>(std::calloc(n + 1, sizeof(wchar_t)));
    if (!w)
        return nullptr;
    for (size_t i = 0; i < n; ++i)
        w[i] = static_cast<unsigned char>(text[i]);
    return w;
}

bool isConfig(const hid_device *dev) { return dev->interfaceNumber == dev->device->spec().configInterface; }

// Advances the seed with a linear congruential step and keeps the top byte, with bit 0 forced on
// so no byte is zero.
void fillGarbage(unsigned char *data, size_t n, uint32_t &seed)
{
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = static_cast<unsigned char>((seed >> 24) | 0x01); // never zero
    }
    if (n > 1)
        data[1] = 0xA5; // a command nobody uses
}

// Called with the handle's mark placed; works under the state's lock and waits on s.changed, so
// writes, injected reports, unplugs and closes wake it.
int readReport(hid_device *dev, unsigned char *data, size_t length, int milliseconds, CallMark &mark)
{
    if (!dev || !data)
        return -1;
    SimState &s = hidsim::state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Both counters are raised under the lock and lowered by Leave on every return path.
    ++dev->readers;
    ++s.activeReads;
    struct Leave
    {
        hid_device *dev;
        SimState &s;
        CallMark &mark;
        // Runs before the lock's destructor, so the counts drop under the lock; the mark is
        // released first so a close waiting for readers == 0 cannot free the handle while the mark
        // still points into it.
        ~Leave()
        {
            mark.release();
            --s.activeReads;
            if (--dev->readers == 0 && dev->closing)
                s.changed.notify_all();
        }
    } leave { dev, s, mark };
    const auto start = SimDevice::Clock::now();
    // Any negative timeout means no limit; the deadline is then unused.
    const bool noLimit = milliseconds < 0;
    const auto deadline = start + std::chrono::milliseconds(noLimit ? 0 : milliseconds);
    // One seed for all handles and calls, touched only under the state's lock.
    static uint32_t seed = 12345u;
    for (;;) {
        SimDevice &device = *dev->device;
        // Checked on each pass, so a close wakes a blocked read and makes it fail at once.
        if (dev->closing) {
            dev->lastError = L"device closed";
            return -1;
        }
        if (!device.plugged) {
            dev->lastError = L"device disconnected";
            return -1;
        }
        // Only the configuration interface gets faults and reports; a read on another interface
        // just waits until its timeout.
        if (isConfig(dev)) {
            hidsim::Faults &faults = device.faults();
            if (faults.readFailures > 0) {
                --faults.readFailures;
                dev->lastError = L"read failed";
                return -1;
            }
            // A garbage read consumes no report: the inbox is left for later reads.
            if (faults.garbageReads > 0) {
                --faults.garbageReads;
                const size_t n = std::min<size_t>(length, 64);
                fillGarbage(data, n, seed);
                return static_cast<int>(n);
            }
            // Delivery is done here as well as after writes, so delayed reports that came due
            // while nobody wrote reach the inbox.
            deliverDue(device);
            if (!dev->inbox.empty()) {
                const hidsim::Report report = dev->inbox.front().first;
                int reportLength = dev->inbox.front().second;
                dev->inbox.pop_front();
                // Cuts the next report short; with shortReadLength 10 a 64-byte report read into a
                // 64-byte buffer returns 10, and a negative length returns 0 like a timeout.
                if (faults.shortReads > 0) {
                    --faults.shortReads;
                    reportLength = std::min(reportLength, std::max(0, faults.shortReadLength));
                }
                // Bytes past the caller's buffer are dropped with the report.
                const size_t n = std::min<size_t>(length, static_cast<size_t>(reportLength));
                std::memcpy(data, report.data(), n);
                return static_cast<int>(n);
            }
        }
        const auto now = SimDevice::Clock::now();
        // holdReadTimeouts turns a positive timeout into an unlimited wait, but a timeout of 0
        // still returns at once.
        const bool held = s.holdReadTimeouts && milliseconds != 0;
        if (milliseconds == 0 || (!noLimit && !held && now >= deadline))
            return 0;
        // Sleeps until something changes (a write, an injected report, an
        // unplug, a close), the next delayed report is due or the time is up.
        const bool reportDue = isConfig(dev) && device.hasPending();
        if ((noLimit || held) && !reportDue) {
            s.changed.wait(lock);
        } else {
            // A 100 ms read with a report due after 30 ms wakes at 30 ms; with no report due it
            // wakes at the deadline, and under noLimit or a hold only the report's time counts.
            auto wakeAt = reportDue ? device.nextReadyAt() : deadline;
            if (!noLimit && !held && reportDue)
                wakeAt = std::min(wakeAt, deadline);
            s.changed.wait_until(lock, wakeAt);
        }
    }
}

// The caller holds the state's lock and passes an index within device->paths.
hid_device *openLocked(SimState &s, const std::shared_ptr<SimDevice> &device, int interfaceNumber)
{
    auto *dev = new hid_device;
    dev->device = device;
    dev->interfaceNumber = interfaceNumber;
    dev->path = device->paths[static_cast<size_t>(interfaceNumber)];
    ++device->openHandles;
    device->openedAtNs.push_back(hidsim::nowNs());
    ++s.openHandles;
    g_openHandles.push_back(dev);
    return dev;
}

} // namespace

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    CallMark mark(g_globalCall, "hid_init", kErrorState);
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A failing init is not counted in initCount.
    if (s.initFails)
        return -1;
    ++s.initCount;
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    CallMark mark(g_globalCall, "hid_exit", kErrorState);
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.exitCount;
    return 0;
}

// One entry per path of each matching device; a zero vendor or product id matches any, and devices
// due to return are plugged in first.
struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    CallMark mark(g_globalCall, "hid_enumerate", kErrorState);
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    hidsim::plugReturningDevices(s);
    hid_device_info *first = nullptr;
    hid_device_info *last = nullptr;
    for (const auto &entry : s.devices) {
        const SimDevice &device = *entry.second;
        const hidsim::DeviceSpec &spec = device.spec();
        if ((vendor_id && vendor_id != spec.vid) || (product_id && product_id != spec.pid))
            continue;
        for (size_t i = 0; i < device.paths.size(); ++i) {
            // calloc zeroes the entry, so `next` and every field not set below start as zero or
            // null.
            auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
            // An allocation failure ends the list early and returns what was built so far.
            if (!info)
                return first;
            info->path = strdup(device.paths[i].c_str());
            info->vendor_id = spec.vid;
            info->product_id = spec.pid;
            info->serial_number = wideCopy(spec.serial);
            info->release_number = 0x0100;
            info->manufacturer_string = wideCopy(spec.manufacturer);
            info->product_string = wideCopy(spec.product);
            // Only the configuration interface reports the vendor usage page; the others look like
            // a keyboard interface.
            info->usage_page = static_cast<int>(i) == spec.configInterface ? 0xFF00 : 0x0001;
            info->usage = static_cast<int>(i) == spec.configInterface ? 0x0001 : 0x0006;
            info->interface_number = static_cast<int>(i);
            info->bus_type = HID_API_BUS_USB;
            if (last)
                last->next = info;
            else
                first = info;
            last = info;
        }
    }
    return first;
}

// Frees with std::free, matching the strdup, calloc and wideCopy allocations of hid_enumerate.
void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    while (devs) {
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open_path(const char *path)
{
    CallMark mark(g_globalCall, "hid_open_path", kErrorState);
    if (!path)
        return nullptr;
    SimState &s = hidsim::state();
    std::unique_lock<std::mutex> lock(s.mutex);
    hidsim::plugReturningDevices(s);
    for (const auto &entry : s.devices) {
        SimDevice &device = *entry.second;
        for (size_t i = 0; i < device.paths.size(); ++i) {
            if (device.paths[i] != path)
                continue;
            // Faults are checked in this order: permission, held open, then counted failures.
            hidsim::Faults &faults = device.faults();
            if (faults.noPermission) {
                g_globalError = L"Permission denied";
                errno = EACCES;
                return nullptr;
            }
            if (faults.openHoldMs > 0) {
                // The lock is let go meanwhile: other calls run, and only the
                // marks tell whether they overlap this one.
                const auto until = SimDevice::Clock::now() + std::chrono::milliseconds(faults.openHoldMs);
                // The shared pointer keeps the device alive if a write's vanish fault erases it
                // while the lock is let go.
                const std::shared_ptr<SimDevice> keep = entry.second;
                ++s.heldOpens;
                // The predicate keeps it waiting the full hold even when other calls notify.
                s.changed.wait_until(lock, until, [until] { return SimDevice::Clock::now() >= until; });
                --s.heldOpens;
                // An open that was held never consults openFailures.
                if (!keep->plugged) {
                    g_globalError = L"No such device";
                    return nullptr;
                }
                return openLocked(s, keep, static_cast<int>(i));
            }
            // A negative openFailures fails every open; a positive one counts down by one per
            // failed open.
            if (faults.openFailures != 0) {
                if (faults.openFailures > 0)
                    --faults.openFailures;
                g_globalError = L"Permission denied";
                return nullptr;
            }
            return openLocked(s, entry.second, static_cast<int>(i));
        }
    }
    g_globalError = L"No such device";
    return nullptr;
}

// The serial argument is ignored; the first matching device is opened on its first path, which
// need not be its configuration interface.
HID_API_EXPORT hid_device *HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t *)
{
    std::string found;
    {
        SimState &s = hidsim::state();
        std::lock_guard<std::mutex> lock(s.mutex);
        hidsim::plugReturningDevices(s);
        for (const auto &entry : s.devices) {
            const hidsim::DeviceSpec &spec = entry.second->spec();
            if (spec.vid == vendor_id && spec.pid == product_id && !entry.second->paths.empty()) {
                found = entry.second->paths.front();
                break;
            }
        }
    }
    // The lock is let go first because hid_open_path takes the same mutex and places the
    // error-state mark itself.
    return found.empty() ? nullptr : hid_open_path(found.c_str());
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    if (!dev || !data || length == 0)
        return -1;
    CallMark mark(dev->callInProgress, "hid_write", handleName(dev));
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    SimDevice &device = *dev->device;
    if (!device.plugged) {
        dev->lastError = L"device disconnected";
        return -1;
    }
    if (device.faults().writeFails) {
        dev->lastError = L"write failed";
        return -1;
    }
    // Every write is recorded, whatever the interface; only the first 64 bytes are kept, though
    // the full length is returned.
    hidsim::WrittenReport w;
    w.timeNs = hidsim::nowNs();
    w.interfaceNumber = dev->interfaceNumber;
    w.handle = dev;
    w.length = static_cast<int>(std::min<size_t>(length, 64));
    std::memcpy(w.bytes.data(), data, static_cast<size_t>(w.length));
    device.writtenReports.push_back(w);
    // Byte 1 is the command, so at least two bytes are needed before handleWrite sees the report.
    if (isConfig(dev) && w.length >= 2) {
        device.handleWrite(w.bytes);
        const uint8_t vanish = device.faults().vanishOnCommand;
        // The device vanishes after answering this command; open handles keep it through their
        // shared pointer and then read "device disconnected".
        if (vanish != 0 && vanish == w.bytes[1]) {
            device.plugged = false;
            s.devices.erase(device.id());
        }
    }
    // Wakes blocked readers so replies queued by handleWrite are delivered.
    s.changed.notify_all();
    return static_cast<int>(length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev)
        return -1;
    CallMark mark(dev->callInProgress, "hid_read_timeout", handleName(dev));
    // The mark is passed in so readReport can release it before its reader count drops.
    return readReport(dev, data, length, milliseconds, mark);
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    if (!dev)
        return -1;
    CallMark mark(dev->callInProgress, "hid_read", handleName(dev));
    return readReport(dev, data, length, dev->nonblocking ? 0 : -1, mark);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    if (!dev)
        return -1;
    CallMark mark(dev->callInProgress, "hid_set_nonblocking", handleName(dev));
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    dev->nonblocking = nonblock != 0;
    return 0;
}

// Takes both the error-state mark and the handle's mark, so it clashes with any open, enumerate or
// call on this handle that overlaps it.
void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    if (!dev)
        return;
    {
        CallMark global(g_globalCall, "hid_close", kErrorState);
        CallMark mark(dev->callInProgress, "hid_close", handleName(dev));
        SimState &s = hidsim::state();
        std::unique_lock<std::mutex> lock(s.mutex);
        dev->closing = true;
        s.changed.notify_all();
        // Blocked readers, woken by the notify above, see `closing` and return -1; the close goes
        // on only when all have left.
        s.changed.wait(lock, [dev] { return dev->readers == 0; });
        if (--dev->device->openHandles == 0)
            dev->device->lastHandleClosedAt = SimDevice::Clock::now();
        --s.openHandles;
        // Once off this list the handle gets no more reports from deliverDue.
        g_openHandles.erase(std::remove(g_openHandles.begin(), g_openHandles.end(), dev), g_openHandles.end());
    }
    // Deleted after the scope ends, so both marks are released and the lock is let go before the
    // memory goes.
    delete dev;
}

HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    // A null handle reads and marks the process-wide error state instead of a handle.
    CallMark mark(dev ? dev->callInProgress : g_globalCall, "hid_error", dev ? handleName(dev) : kErrorState);
    SimState &s = hidsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!dev)
        return g_globalError.empty() ? L"Success" : g_globalError.c_str();
    return dev->lastError.empty() ? L"Success" : dev->lastError.c_str();
}

} // extern "C"

namespace hidsim {

// Returns the handler it replaces, so a caller can put it back afterwards.
ViolationHandler setViolationHandler(ViolationHandler handler)
{
    std::lock_guard<std::mutex> lock(g_violationMutex);
    ViolationHandler previous = std::move(g_violationHandler);
    g_violationHandler = std::move(handler);
    return previous;
}

} // namespace hidsim
