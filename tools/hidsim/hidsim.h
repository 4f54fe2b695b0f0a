#pragma once

// Control interface of the device simulator, for tests and tools.
//
// The simulator provides the hidapi C functions over simulated devices. A test
// plugs devices (built from the model catalogue), injects input reports, reads
// back every report the host wrote and turns fault knobs. Every function here is
// thread-safe.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hidsim {

using Report = std::array<uint8_t, 64>;

class SimDevice;

// Answers one command written to the configuration interface. Runs with the
// simulator's lock held: use only the SimDevice passed in, never the functions
// of this header.
using CommandHandler = std::function<void(SimDevice &device, const Report &request)>;

// Faults a device can show.
struct Faults
{
    // Extra delay in milliseconds of the replies to a command; -1 never replies.
    std::map<uint8_t, int> replyDelayMs;
    // Unrelated key reports (0x04) the device sends before its identity reply.
    int unrelatedBeforeIdentity = 0;
    // Number of identity replies that carry ":" before a clean one (-1 always).
    int colonIdentityReplies = 0;
    // Whether the build-date report follows the identity reply.
    bool sendBuildDate = true;
    // The next N reads return a report of random bytes.
    int garbageReads = 0;
    // The next N reads return only shortReadLength bytes of the report.
    int shortReads = 0;
    int shortReadLength = 3;
    // The device is unplugged right after this command is written (0 off).
    uint8_t vanishOnCommand = 0;
    // For a receiver: its keyboard goes out of reach (asleep, switched off)
    // right after the receiver has answered this command; once (0 off).
    uint8_t keyboardLeavesOnCommand = 0;
    // hid_open_path fails this many times before it succeeds (-1 always).
    int openFailures = 0;
    // hid_open_path fails as for a /dev/hidraw node the user may not read and
    // write (errno EACCES: the udev rule is not installed), until cleared.
    bool noPermission = false;
    // hid_write fails on every call.
    bool writeFails = false;
    // The next N reads on the configuration interface fail (return -1) while
    // the device stays plugged, as a read of a node the kernel reset does.
    int readFailures = 0;
    // hid_open_path of this device takes this long (milliseconds), all the
    // while holding the process-wide error state; lets a test see whether
    // another call touches that state meanwhile.
    int openHoldMs = 0;
};

// What a simulated device is: its USB identity and interfaces, and the
// answers of its model.
struct DeviceSpec
{
    std::string model; // model name, as it appears in the identity text
    uint16_t vid = 0;
    uint16_t pid = 0;
    std::string manufacturer;
    std::string product;
    int interfaceCount = 3;
    int configInterface = 2; // the interface that speaks the protocol
    // Path of the configuration interface; generated ("/dev/hidrawN") when empty.
    std::string configPath;
    int hidType = 0; // 0 keyboard, 1 mouse
    std::string identity; // "S0,S1,S2,S3,NAME,VER"
    std::string buildDate; // "Jan  5 2023,10:11:12"
    std::string serial; // any length or content
    // Status fields of the answer to the handshake.
    int battery = 100;
    int charging = 0;
    bool isReceiver = false;
    // For a receiver: the model of the keyboard behind it; empty when none.
    std::string behindModel;
    // Per-model answers that replace the default answer of a command.
    std::map<uint8_t, CommandHandler> handlers;
    // Free-form model data that command handlers read and write.
    std::map<std::string, std::vector<uint8_t>> data;
};

struct WrittenReport
{
    int64_t timeNs = 0; // steady clock, same base as nowNs()
    int interfaceNumber = 0;
    int length = 0;
    Report bytes {};
    const void *handle = nullptr; // the hid_device it was written through
};

// Names of the models of the catalogue.
std::vector<std::string> modelNames();
// The spec of a catalogued model; an unknown name gives a keyboard of that
// name with a generic identity.
DeviceSpec model(const std::string &name);

// Unplugs every device and resets every counter.
void reset();
// Plugs a device in; returns its id (never 0).
int plug(const DeviceSpec &spec);
// Unplugs a device; open handles fail from now on. Returns false for an unknown id.
bool unplug(int deviceId);
std::vector<int> pluggedDevices();
// Unplugs some devices and plugs others in one step, as if between two polls;
// returns the ids of the new devices.
std::vector<int> replace(const std::vector<int> &unplugIds, const std::vector<DeviceSpec> &specs);
// Unplugs a device and plugs it back as a fresh device of the same spec under
// the same paths, as Linux's hidraw hands a device plugged back quickly the
// same /dev/hidrawN: the node is free only once the host has closed every
// handle of the old device, and the device comes back returnAfterMs after
// that (the time the bus takes to announce it again; counted from the unplug
// when no handle is open). Handles of the old device fail from now on.
// Returns the id the device comes back with (it is not plugged until then),
// 0 for an unknown id.
int replug(int deviceId, int returnAfterMs = 50);
// Path of an interface (the configuration interface when -1); empty when unknown.
std::string path(int deviceId, int interfaceNumber = -1);

// Input reports the device sends by itself on its configuration interface.
void injectInput(int deviceId, const Report &report, int delayMs = 0);
void injectBytes(int deviceId, const std::vector<uint8_t> &bytes, int delayMs = 0);

// Every report the host wrote to the device, in order.
std::vector<WrittenReport> written(int deviceId);
// Only the reports of one command on the configuration interface.
std::vector<WrittenReport> written(int deviceId, uint8_t command);
void clearWritten(int deviceId);
// When the host opened one of the device's interfaces, in order (same clock
// as nowNs()).
std::vector<int64_t> opens(int deviceId);

void setFaults(int deviceId, const Faults &faults);
Faults faults(int deviceId);
// Replaces the answer to one command for one plugged device.
void setHandler(int deviceId, uint8_t command, CommandHandler handler);
// Changes the device's spec (serial number, battery, keyboard behind a receiver...).
void updateSpec(int deviceId, const std::function<void(DeviceSpec &)> &change);
DeviceSpec spec(int deviceId);

// Library bookkeeping.
int initCount();
int exitCount();
int openHandleCount();
// Reads that are inside hid_read or hid_read_timeout right now.
int activeReads();
// While set, reads do not end when their time limit passes: only a report,
// an unplug or a close ends them. Lets a test hold a reader inside its read.
void holdReadTimeouts(bool hold);
// Makes hid_init fail while set.
void setInitFails(bool fails);
// Opens that are inside their openHoldMs right now.
int heldOpens();

// hidapi's threading rule: no two calls on one device handle at once, and no
// two calls at once that touch the library's process-wide error state
// (hid_init, hid_exit, hid_enumerate, hid_open_path, hid_open, hid_close,
// hid_error(NULL)). The simulator marks the call in progress on each handle
// and on the error state before it does anything else; a call that finds the
// mark of another is a violation. The handler gets a message naming both
// calls; the default one ends the program with qFatal, so that under Qt
// Test the test function that caused it fails with the message. Returns the previous handler; an empty one restores the default.
using ViolationHandler = std::function<void(const std::string &message)>;
ViolationHandler setViolationHandler(ViolationHandler handler);

int64_t nowNs();

// Helper: a zeroed report with report id 0x01 and the command byte.
Report makeReport(uint8_t command);

} // namespace hidsim
