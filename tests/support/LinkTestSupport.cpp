/*
 * Helpers for tests that drive a DDeviceKeyboardLink over the hidsim simulator. They build the
 * device record a link opens from, open a link and pump the GUI event loop until it is ready, and
 * fill a profile file through xmlInterface. They also feed input reports in as if read from the
 * device and read back what the host wrote. Inputs are 64-byte reports built by report(), with
 * report id 1 and the command in byte 1. Outputs are read back per command from hidsim, and
 * waitWritten keeps processing events so queued writes can go out while a test waits.
 */
#include "LinkTestSupport.h"

#include "DDataManager.h"
#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstring>

namespace LinkTestSupport {

void installModelList(const QStringList &names)
{
    // Entries go into the singleton's map by name; installing a name twice replaces the earlier
    // entry.
    QMap<QString, HidListItem> &models = DDataManager::instance()->m_hidListMap;
    for (const QString &name : names) {
        HidListItem item;
        // Zeroing first leaves each copied name terminated, because strncpy is limited to one byte
        // less than the field.
        std::memset(&item, 0, sizeof(item));
        std::strncpy(item.hidName, name.toUtf8().constData(), sizeof(item.hidName) - 1);
        models.insert(name, item);
    }
}

hidStructInfo deviceRecord(int deviceId, const QString &name, int hidType)
{
    hidStructInfo info;
    std::memset(&info, 0, sizeof(info));
    // vid, pid and path all come from the simulator for that device id, so the link opens the
    // simulated device.
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    info.vid = spec.vid;
    info.pid = spec.pid;
    std::strncpy(info.hidPath, hidsim::path(deviceId).c_str(), sizeof(info.hidPath) - 1);
    std::strncpy(info.hidName, name.toUtf8().constData(), sizeof(info.hidName) - 1);
    info.hidType = hidType;
    return info;
}

std::unique_ptr<DDeviceKeyboardLink> openReadyLink(int deviceId, const QString &name, int hidType)
{
    auto link = std::make_unique<DDeviceKeyboardLink>(1);
    link->openDevice(deviceRecord(deviceId, name, hidType));
    QDeadlineTimer deadline(20000);
    // Polls m_isReady while processing events for up to 5 ms at a time, giving up after 20 s.
    while (!link->m_isReady && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!link->m_isReady)
        return nullptr;
    return link;
}

bool createProfileFile(xmlInterface &xml, const QString &path, int count, int kind)
{
    const std::string file = path.toStdString();
    if (!xml.createXmlFile(file))
        return false;
    // Profiles are numbered from 1: count 2 adds index "1" named "Profile 1" and index "2" named
    // "Profile 2". The first failing add stops the loop and returns false.
    for (int i = 1; i <= count; ++i) {
        const QByteArray index = QByteArray::number(i);
        const QByteArray name = "Profile " + index;
        if (!xml.addProfile(file, index.constData(), name.constData(), "", "", kind))
            return false;
    }
    return true;
}

void setKeyItem(xmlInterface &xml, const QString &path, int profile, int keyCode, int operateType, const QString &value,
    int mode, int repeatNum)
{
    const std::string file = path.toStdString();
    const QByteArray key = QByteArray::number(profile);
    const QByteArray code = QByteArray::number(keyCode);
    // Removing first keeps at most one item per key code in the profile.
    xml.removeKeyItem(file, key.constData(), code.constData());
    xml.addKeyItem(file, key.constData(), code.constData(), "key", QByteArray::number(operateType).constData(),
        QByteArray::number(repeatNum).constData(), QByteArray::number(mode).constData(), value.toUtf8().constData());
}

void deliver(DDeviceKeyboardLink *link, const std::vector<uint8_t> &bytes)
{
    // The link gets a fresh 64-byte buffer: input longer than 64 bytes is cut, and shorter input
    // is padded with zeros.
    auto *copy = new unsigned char[64];
    std::memset(copy, 0, 64);
    std::memcpy(copy, bytes.data(), std::min<size_t>(bytes.size(), 64));
    link->onHidDataArrived(copy, 64, link->m_linkIndex);
    // The key path has handled it once a call queued after it ran; what it
    // handed to the GUI thread is then waiting there.
    link->callKeyPath([](DDeviceKeyPath &) {});
    // Only the MetaCall events posted to the link itself are delivered here; events posted to
    // other objects stay queued.
    QCoreApplication::sendPostedEvents(link, QEvent::MetaCall);
}

std::vector<uint8_t> report(uint8_t command, const std::vector<uint8_t> &payload, uint8_t byte2)
{
    std::vector<uint8_t> bytes(64, 0);
    // Layout: byte 0 is report id 1, byte 1 the command, byte 2 the extra byte and byte 5 the
    // payload length, with the payload from byte 6 on; bytes 3 and 4 stay 0.
    bytes[0] = 0x01;
    bytes[1] = command;
    bytes[2] = byte2;
    bytes[5] = static_cast<uint8_t>(payload.size());
    // At most 58 payload bytes fit, since the rest would pass byte 63; byte 5 still holds the full
    // payload size.
    for (size_t i = 0; i < payload.size() && 6 + i < 64; ++i)
        bytes[6 + i] = payload[i];
    return bytes;
}

std::vector<uint8_t> keyReport(uint8_t modifiers, const std::vector<uint8_t> &usages)
{
    // Eight payload bytes: modifiers in byte 0, byte 1 left 0, and up to six usages in bytes 2 to
    // 7; usages past the sixth are dropped.
    std::vector<uint8_t> payload(8, 0);
    payload[0] = modifiers;
    for (size_t i = 0; i < usages.size() && i < 6; ++i)
        payload[2 + i] = usages[i];
    return report(0x04, payload);
}

std::vector<uint8_t> mouseReport(uint8_t buttons, uint8_t wheel)
{
    std::vector<uint8_t> payload(6, 0);
    // Buttons go in payload byte 0 and wheel in byte 5, leaving bytes 1 to 4 at zero.
    payload[0] = buttons;
    payload[5] = wheel;
    return report(0x40, payload);
}

int writtenCount(int deviceId, uint8_t command) { return static_cast<int>(hidsim::written(deviceId, command).size()); }

bool waitWritten(int deviceId, uint8_t command, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The count is checked before the deadline, so a count already reached returns true at once,
    // even with a zero timeout.
    while (writtenCount(deviceId, command) < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        // Yielding between polls gives other threads a turn to write.
        QThread::yieldCurrentThread();
    }
    return true;
}

hidsim::Report lastWritten(int deviceId, uint8_t command)
{
    const std::vector<hidsim::WrittenReport> reports = hidsim::written(deviceId, command);
    // When the command was never written, the result is an empty report.
    return reports.empty() ? hidsim::Report {} : reports.back().bytes;
}

QByteArray bytes(const hidsim::Report &report, int from, int to)
{
    // The range is inclusive, so from 6 to 9 gives 4 bytes; the caller keeps both ends inside the
    // report.
    return QByteArray(reinterpret_cast<const char *>(report.data() + from), to - from + 1);
}

} // namespace LinkTestSupport
