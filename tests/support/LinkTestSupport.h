#pragma once

#include "hidStructInfo.h"
#include "hidsim.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class DDeviceKeyboardLink;
class xmlInterface;

// Shared set-up of the tests that drive a device link over a simulated device.
namespace LinkTestSupport {

// Puts the model names into the data manager's device-model list.
void installModelList(const QStringList &names);

// The record the device page hands to a link for a plugged device.
hidStructInfo deviceRecord(int deviceId, const QString &name, int hidType);

// Opens a link on a plugged device and waits until it is ready; null when it
// does not become ready within 20 s.
std::unique_ptr<DDeviceKeyboardLink> openReadyLink(int deviceId, const QString &name, int hidType);

// Creates a profile file with profiles 1 to count of the given device kind.
bool createProfileFile(xmlInterface &xml, const QString &path, int count, int kind);

// Writes one key item into a profile (any previous item of the code removed).
void setKeyItem(xmlInterface &xml, const QString &path, int profile, int keyCode, int operateType, const QString &value,
    int mode = 1, int repeatNum = 1);

// Hands an input report to the link as the I/O thread would and returns when
// the key path has handled it and the GUI thread what the key path handed on.
void deliver(DDeviceKeyboardLink *link, const std::vector<uint8_t> &bytes);

// A device report: report id 1, the command and the payload from byte 6.
std::vector<uint8_t> report(uint8_t command, const std::vector<uint8_t> &payload, uint8_t byte2 = 0);
// A key report 0x04 with modifier byte and usages.
std::vector<uint8_t> keyReport(uint8_t modifiers, const std::vector<uint8_t> &usages);
// A mouse button report 0x40 with buttons and wheel.
std::vector<uint8_t> mouseReport(uint8_t buttons, uint8_t wheel = 0);

// Reports of one command the host wrote to the device.
int writtenCount(int deviceId, uint8_t command);
// Waits until at least count reports of the command were written; true then.
bool waitWritten(int deviceId, uint8_t command, int count, int timeoutMs = 20000);
// Bytes of the last report of the command written to the device.
hidsim::Report lastWritten(int deviceId, uint8_t command);
// Payload bytes from..to (inclusive) of a report.
QByteArray bytes(const hidsim::Report &report, int from, int to);

} // namespace LinkTestSupport
