/*
 * Checks that each DDeviceHidCmdSend command builder writes its expected 64-byte report to a
 * simulated keyboard, and that with no usable device it logs its own failure line and writes
 * nothing. init resets the hidsim simulator, plugs a KBD100RGB, opens it through a fresh
 * MainHidInterFace and starts it; cleanup destroys that interface. Builders run on a sender bound
 * to the interface. The reports the simulator received are read back with the interface's own
 * serial-number and handshake traffic filtered out. Reports may reach the simulator after the call
 * returns, so tests poll the report count up to WaitMs before comparing bytes.
 */
#include "DDeviceHidCmdSend.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "hidsim.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;

using Builder = std::function<void(DDeviceHidCmdSend &)>;

// One data row shared by builderBytes and closedDeviceLogsFailureOnce: the row tag, a call of one
// sender method, the report prefix it must produce, and the exact debug line it must log when no
// opened device is bound.
struct BuilderCase
{
    const char *name;
    Builder build;
    QByteArray expected; // bytes 0.. of the report; the rest must be zero
    const char *failureLine;
};

// Payloads handed to the builders; each expected row below is a six-byte header followed by the
// payload, e.g. all eight kKeyReport bytes after 0x01, 0x04, 0, 0, 0, 0x09.
const unsigned char kKeyReport[8] = { 0x02, 0x00, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09 };
const unsigned char kMultimedia[4] = { 0x01, 0x20, 0x04, 0x80 };
const unsigned char kMouseKey[2] = { 0x01, 0xFF };

QByteArray fullKeyInput()
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x05;
    report[5] = 0x15;
    for (int i = 6; i < 64; ++i)
        report[i] = char(0x30 + i); // bytes after 18 must not be copied
    return report;
}

// Each int is truncated to char, so values above 0x7F such as 0xFF keep their low byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

QList<BuilderCase> builderCases()
{
    // Static so the buffer outlives this function: the sendFullKeyData lambda reads it without a
    // capture when the test calls it later.
    static const QByteArray fullKey = fullKeyInput();
    // Six header bytes plus input bytes 6..18, 19 bytes in all; padded() supplies the zeros from
    // byte 19 on.
    QByteArray fullKeyExpected = bytes({ 0x01, 0x05, 0, 0, 0, 0x15 }) + fullKey.mid(6, 13);
    return {
        { "sendSixKeyData", [](DDeviceHidCmdSend &s) { s.sendSixKeyData(kKeyReport); },
            bytes({ 0x01, 0x04, 0, 0, 0, 0x09, 0x02, 0x00, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09 }),
            "USB serial port [Write Key] Failed ..." },
        { "sendFullKeyData",
            [](DDeviceHidCmdSend &s) {
                s.sendFullKeyData(reinterpret_cast<const unsigned char *>(fullKey.constData()));
            },
            fullKeyExpected, "USB serial port [Write Key] Failed ..." },
        { "sendMultimediaWebToolData", [](DDeviceHidCmdSend &s) { s.sendMultimediaWebToolData(kMultimedia); },
            bytes({ 0x01, 0x06, 0, 0, 0, 0x04, 0x01, 0x20, 0x04, 0x80 }),
            "USB serial port [Write Multimedia] Failed ..." },
        { "sendMouseKeyData", [](DDeviceHidCmdSend &s) { s.sendMouseKeyData(kMouseKey); },
            bytes({ 0x01, 0x13, 0, 0, 0, 0x06, 0x01, 0, 0, 0, 0, 0xFF }),
            "USB serial port [Write MouseKey] Failed ..." },
        { "inquireLightMode", [](DDeviceHidCmdSend &s) { s.inquireLightMode(); }, bytes({ 0x01, 0x0A }),
            "---------- *** Inquire [Light Mode] Failed *** ----------" },
        { "inquireSideLightMode", [](DDeviceHidCmdSend &s) { s.inquireSideLightMode(); }, bytes({ 0x01, 0x02 }),
            "---------- *** Inquire [Side Light Mode] Failed *** ----------" },
        { "inquireKeyboardLightConfig", [](DDeviceHidCmdSend &s) { s.inquireKeyboardLightConfig(); },
            bytes({ 0x01, 0x07, 0x01 }), "---------- *** Inquire [Keyboard Light Config] Failed *** ----------" },
        { "inquireSideLightConfig", [](DDeviceHidCmdSend &s) { s.inquireSideLightConfig(); },
            bytes({ 0x01, 0x08, 0x01 }), "---------- *** Inquire [Side Light Config] Failed *** ----------" },
        { "inquireLcdConfig", [](DDeviceHidCmdSend &s) { s.inquireLcdConfig(); }, bytes({ 0x01, 0x21 }),
            "---------- *** Inquire [LCD Config] Failed *** ----------" },
        { "checkMouseLightModeList", [](DDeviceHidCmdSend &s) { s.checkMouseLightModeList(); }, bytes({ 0x01, 0x43 }),
            "USB serial port [Check Mouse Light mode list] Failed ..." },
        { "writeSN ten characters", [](DDeviceHidCmdSend &s) { s.writeSN("SN12345678"); },
            bytes({ 0x01, 0x16, 0, 0, 0, 0x20 }) + QByteArray("SN12345678"), "USB serial port [Write SN] Failed ..." },
    };
}

// Reports are compared as whole 64-byte buffers; the prefix must not exceed 64 bytes, and the
// longest used here is 38.
QByteArray padded(const QByteArray &prefix) { return prefix + QByteArray(64 - prefix.size(), '\0'); }

} // namespace

class tst_HidCmdSend : public QObject
{
    Q_OBJECT

    int m_deviceId = 0;
    // Recreated by init for every test function, so no interface state carries from one test into
    // the next.
    std::unique_ptr<MainHidInterFace> m_hid;

    // The last report the device received (apart from the opening 0x15 and handshakes).
    QByteArray lastWritten()
    {
        QByteArray last;
        for (const hidsim::WrittenReport &w : hidsim::written(m_deviceId)) {
            // Byte 1 is compared with HidCmd values to drop reports the interface exchanges by
            // itself; of the rest, the latest one is kept.
            if (w.bytes[1] != HidCmd::SerialNumber && w.bytes[1] != HidCmd::Handshake)
                last = QByteArray(reinterpret_cast<const char *>(w.bytes.data()), w.length);
        }
        return last;
    }

    // Uses the same filter as lastWritten, so the count covers only reports caused by the test's
    // own calls.
    int writtenCount()
    {
        int count = 0;
        for (const hidsim::WrittenReport &w : hidsim::written(m_deviceId)) {
            if (w.bytes[1] != HidCmd::SerialNumber && w.bytes[1] != HidCmd::Handshake)
                ++count;
        }
        return count;
    }

private slots:
    void init()
    {
        hidsim::reset();
        m_deviceId = hidsim::plug(hidsim::model("KBD100RGB"));
        m_hid = std::make_unique<MainHidInterFace>(1, "KBD100RGB");
        // The simulated path must open with result 0, or the test function stops here.
        QCOMPARE(m_hid->hidOpenPath(0, 0, QString::fromStdString(hidsim::path(m_deviceId))), 0);
        m_hid->start();
    }

    void cleanup() { m_hid.reset(); }

    // Rows carry only an index into builderCases(), which each test rebuilds and looks up.
    void builderBytes_data()
    {
        QTest::addColumn<int>("index");
        const QList<BuilderCase> cases = builderCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void builderBytes()
    {
        QFETCH(int, index);
        const BuilderCase c = builderCases().at(index);
        DDeviceHidCmdSend sender;
        sender.setHidInterface(m_hid.get());
        c.build(sender);
        // Waits until exactly one report has arrived, then requires the whole 64-byte report to
        // match.
        QTRY_COMPARE_WITH_TIMEOUT(writtenCount(), 1, WaitMs);
        QCOMPARE(lastWritten(), padded(c.expected));
    }

    void closedDeviceLogsFailureOnce_data() { builderBytes_data(); }

    // Runs every builder twice, once with no interface and once with an interface that was never
    // opened; ignoreMessage, set before each call, makes the row's failure line required on both.
    void closedDeviceLogsFailureOnce()
    {
        QFETCH(int, index);
        const BuilderCase c = builderCases().at(index);
        MainHidInterFace closed(2, "KBD100RGB");
        for (MainHidInterFace *target : { static_cast<MainHidInterFace *>(nullptr), &closed }) {
            DDeviceHidCmdSend sender;
            sender.setHidInterface(target);
            QTest::ignoreMessage(QtDebugMsg, c.failureLine);
            c.build(sender);
        }
        // The open device got nothing from the closed one.
        QCOMPARE(writtenCount(), 0);
    }

    void writeSnMakesRandomSerial()
    {
        DDeviceHidCmdSend sender;
        sender.setHidInterface(m_hid.get());
        // An empty text makes the sender produce its own serial and return it.
        const QString first = sender.writeSN(QString());
        const QString second = sender.writeSN(QString());
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch());
        QVERIFY(first != second);
        QTRY_COMPARE_WITH_TIMEOUT(writtenCount(), 2, WaitMs);
        // reports[0] is the first serial write, so it must carry first: 0x20 (32) at offset 5, the
        // 32 characters from offset 6, and a zero at offset 38 just after them.
        const auto reports = hidsim::written(m_deviceId, HidCmd::WriteSerialNumber);
        QCOMPARE(int(reports[0].bytes[5]), 0x20);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reports[0].bytes.data()) + 6, 32), first.toLatin1());
        QCOMPARE(int(reports[0].bytes[38]), 0);
    }

    // Without an interface the text comes back unchanged and the failure line is logged; with the
    // device open, a 40-character text is still returned whole while only 32 bytes go out after
    // the header.
    void writeSnKeepsTextWhenClosed()
    {
        DDeviceHidCmdSend sender;
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
        QCOMPARE(sender.writeSN("ABC"), QStringLiteral("ABC"));
        // A text longer than the field is cut at 32 bytes on the wire.
        sender.setHidInterface(m_hid.get());
        const QString longText(40, QLatin1Char('x'));
        QCOMPARE(sender.writeSN(longText), longText);
        QTRY_COMPARE_WITH_TIMEOUT(writtenCount(), 1, WaitMs);
        QCOMPARE(lastWritten(), padded(bytes({ 0x01, 0x16, 0, 0, 0, 0x20 }) + QByteArray(32, 'x')));
    }
};

QTEST_GUILESS_MAIN(tst_HidCmdSend)
#include "tst_hidcmdsend.moc"
