#pragma once

#include "hidStructInfo.h"
#include "hidsim.h"
#include "macroEventInfo.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class DDevicePage;
class DDeviceKeyboardLink;
class QObject;
class xmlInterface;

// Shared set-up of the tests that drive the device page over simulated devices.
namespace DevicePageTestSupport {

// Reads the built-in device-model list into the data manager, as the main
// window does at start.
void installDeviceModels();

// Removes every device's folder of profile and on-board files, so that each
// test starts with devices the program has never seen.
void clearDeviceFolders();

// A device page with its own XML store and macro file, as the main window
// builds it, that waits up to 20 s for a link to get ready and up to 30 s
// for a report to be confirmed written.
struct Page
{
    Page();
    ~Page();
    std::unique_ptr<xmlInterface> xml;
    std::unique_ptr<DDevicePage> page;
};

// The record enumeration makes for a plugged simulated device.
hidStructInfo record(int deviceId);
// Records of the plugged devices, in plug order.
QList<hidStructInfo> records(const QList<int> &deviceIds);

// Profile file of a plugged device (model and serial number of the simulator).
QString profilePathOf(int deviceId);

// Text of the last toast of the page.
QString lastNotice(DDevicePage &page);

// Opens the profile list and clicks the row of a profile; false when the
// list has no row for it.
bool clickProfileRow(DDevicePage &page, int index);

// Every report queued for the device before this call has been written once
// a marker report queued now has been (waits at most 20 s).
bool flushed(DDeviceKeyboardLink *link, int deviceId);

// The same, and the link has handled every answer of the device to those
// reports (and whatever it does on them, a profile save included): a report
// the device sends after the answers has reached it (waits at most 20 s).
bool answersHandled(DDeviceKeyboardLink *link, int deviceId);

// A keyboard of the model whose link gets ready only once the test answers
// its light-mode inquiry with answerLightModes.
hidsim::DeviceSpec keyboardReadyOnRequest(const char *model);
void answerLightModes(int deviceId);

// Runs the action once, from the event loop (a wait of the page included), as
// soon as the condition holds; the timer that looks goes with scope.
void runOnceWhen(QObject *scope, const std::function<bool()> &condition, const std::function<void()> &action);

// A macro event with a fixed mark.
macroEventInfo macroEvent(const char *type, const char *code, const char *explain, const char *delay);

} // namespace DevicePageTestSupport
