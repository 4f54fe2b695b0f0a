/*
 * Tests how a DDeviceKeyboardLink handles the reports that come from a simulated KBD100RGB
 * keyboard. The tests build on LinkTestCase, which provides m_link, m_id, m_xml, m_profile,
 * openDevice, closeDevice and drainQueue. init opens a new link for each test, stops the handshake
 * and waits until the device's earlier answers have been handled, so each test starts on a quiet
 * link; cleanup closes it. Tests feed reports in with deliver, or ask the device through the
 * link's own inquiries. They then read back the reports the link wrote to the simulator, found by
 * command byte; the signals it emitted; its fields; the profile XML; or the DDataManager
 * singleton. Key-path state is read through callKeyPath.
 */
#include "DDataManager.h"
#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestCase.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "hidsim.h"
#include "xmlInterface.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace LinkTestSupport;

namespace {

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;

} // namespace

// The keyboard reply parser of a link opened on a simulated keyboard.
class tst_LinkParser : public LinkTestCase
{
    Q_OBJECT

private:
    // Proof that the command queue is drained: everything the link queued
    // before this call has been written once the probe is.

    QByteArray lastEcho() { return bytes(lastWritten(m_id, 0x04), 6, 13); }

    // State of the link's key path, read on its thread.
    bool keyPathOnboardFlag()
    {
        // Stays false if the callback never runs.
        bool flag = false;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) { flag = keys.m_deviceOnboardFlag; });
        return flag;
    }
    int heldBits(int group)
    {
        // -1 marks that the callback did not run.
        int bits = -1;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) { bits = keys.m_multimediaGroups[group].heldBits; });
        return bits;
    }

    QByteArray sendKeys(uint8_t modifiers, const std::vector<uint8_t> &usages)
    {
        // Counting the 0x04 writes before delivery lets the wait tell this echo from earlier ones.
        // "no echo" turns a timeout into a comparison failure that prints a readable value.
        const int before = writtenCount(m_id, 0x04);
        deliver(m_link.get(), keyReport(modifiers, usages));
        if (!waitWritten(m_id, 0x04, before + 1))
            return QByteArray("no echo");
        return lastEcho();
    }

    static QByteArray keys(uint8_t modifiers, const std::vector<uint8_t> &usages)
    {
        // Builds the 8-byte echo layout: modifiers in byte 0, byte 1 left zero, usages from byte 2
        // on in the given order, and unused slots zero. For example, keys(0x02, {5}) gives 02 00
        // 05 00 00 00 00 00.
        QByteArray out(8, 0);
        out[0] = char(modifiers);
        for (size_t i = 0; i < usages.size(); ++i)
            out[int(2 + i)] = char(usages[i]);
        return out;
    }

private slots:
    // Identity text is accepted only for models in this list; see the unknown-model row of
    // identityText.
    void initTestCase() { installModelList({ "KBD100RGB", "Dongle" }); }

    void init()
    {
        // hidType 0 opens the link as a keyboard, which is what the key, light and LCD tests below
        // expect.
        QVERIFY(openDevice("KBD100RGB", 0));
        // The device answers each periodic handshake with a status report,
        // which sets the on-board flag and emits the charging signal: on a
        // busy machine one may come in the middle of a test. No handshake
        // goes out from here on, and the answers to those sent already are
        // handled first: they come before a report the device sends once
        // everything queued was written.
        m_link->m_hidInterface->m_shakeHandsTimer->stop();
        QVERIFY(drainQueue());
        QSignalSpy named(m_link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        // The text has six sections naming KBD100RGB, so the link accepts it and emits the signal
        // awaited below. Because the report arrives through the device's input, it follows the
        // answers already waiting there, so its signal shows that those answers were handled.
        const QByteArray text("CHIP,B,K,V,KBD100RGB,V1.2");
        const std::vector<uint8_t> marker = report(0x0D, std::vector<uint8_t>(text.begin(), text.end()));
        hidsim::Report input {};
        std::copy(marker.begin(), marker.end(), input.begin());
        hidsim::injectInput(m_id, input);
        QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, WaitMs);
    }
    // Closing after each test lets the next init open a new link on a new device.
    void cleanup() { closeDevice(); }

    // What each command does in app mode (0) and on-board mode (1): the
    // report sent back and the signal emitted.
    void modeTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("reply"); // command the link sends back, 0 none
        QTest::addColumn<QString>("signal"); // signal emitted, empty none

        // For each command, the command the link should send back and the signal it should emit,
        // once in app mode and once in on-board mode. 0 and "" mean none.
        struct Row
        {
            int command;
            int appReply;
            const char *appSignal;
            int onboardReply;
            const char *onboardSignal;
        };
        const Row rows[] = {
            { 0x04, 0x04, "", 0, "" },
            { 0x05, 0x05, "", 0, "" },
            { 0x06, 0x06, "", 0, "" },
            { 0x0A, 0x02, "sigLightModeListsReceived", 0, "" },
            { 0x0D, 0, "sigWaitForDataReturn_0x0d", 0, "" },
            { 0x16, 0, "", 0, "" },
            { 0x09, 0, "sigCustomLight_ConfigHaveChanged_HidSend0x09", 0,
                "sigCustomLight_ConfigHaveChanged_HidSend0x09" },
            { 0x0B, 0, "sigQN9080Recv0x0bCmd", 0, "sigQN9080Recv0x0bCmd" },
            { 0x18, 0, "sigRuningOnboard0x18Cmd", 0, "sigRuningOnboard0x18Cmd" },
            { 0x19, 0, "sigRuningOnboard0x19Cmd", 0, "sigRuningOnboard0x19Cmd" },
            { 0x20, 0, "sigRecvedLcdScreenBack_Response01", 0, "sigRecvedLcdScreenBack_Response01" },
            { 0x22, 0, "sigRecvedLcdScreenBack_Response01", 0, "sigRecvedLcdScreenBack_Response01" },
            { 0x23, 0, "sigRecvedLcdScreenBack_Response01", 0, "sigRecvedLcdScreenBack_Response01" },
            { 0x24, 0, "sigRecvedLcdScreenBack_Response01", 0, "sigRecvedLcdScreenBack_Response01" },
            { 0x15, 0, "", 0, "" },
            { 0x3F, 0, "", 0, "" },
        };
        // Each row gives two test rows named by the command in hex, for example "app 0xa" and
        // "on-board 0xa".
        for (const Row &row : rows) {
            const QByteArray hex = QByteArray::number(row.command, 16);
            QTest::newRow(("app 0x" + hex).constData()) << 0 << row.command << row.appReply << row.appSignal;
            QTest::newRow(("on-board 0x" + hex).constData())
                << 1 << row.command << row.onboardReply << row.onboardSignal;
        }
    }

    void modeTable()
    {
        QFETCH(int, mode);
        QFETCH(int, command);
        QFETCH(int, reply);
        QFETCH(QString, signal);

        // The mode is set before the report arrives, since each mode expects different replies.
        m_link->setMode(mode);
        QList<QSignalSpy *> spies;
        const QMetaObject *meta = m_link->metaObject();
        QMap<QString, QSignalSpy *> byName;
        // methodOffset is the index of the first method declared in the link's most derived class,
        // so only signals declared there get a spy; inherited QObject signals are left out.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // "2" is the prefix Qt's SIGNAL() macro puts before a signature, which the
            // string-based QSignalSpy constructor expects.
            auto *spy = new QSignalSpy(m_link.get(), QByteArray("2" + method.methodSignature()).constData());
            byName.insert(QString::fromLatin1(method.name()), spy);
            spies << spy;
        }
        // Counts taken before delivery, so only writes caused by this report are compared.
        const QList<int> watched { 0x02, 0x04, 0x05, 0x06 };
        QMap<int, int> before;
        for (int c : watched)
            before[c] = writtenCount(m_id, uint8_t(c));

        // Identity-shaped text, so the 0x0D row gets a payload its parser can read.
        std::vector<uint8_t> payload { 'A', ',', 'B', ',', 'K', 'B', 'D', '1', '0', '0', 'R', 'G', 'B', ',', 'V' };
        deliver(m_link.get(), report(uint8_t(command), payload, 3));
        // Once the queue is drained, any reply the link queued for this report has reached the
        // simulator.
        QVERIFY(drainQueue());

        for (int c : watched)
            QCOMPARE(writtenCount(m_id, uint8_t(c)) - before[c], c == reply ? 1 : 0);
        // A signal may wait for the device's answer to the report the link sent.
        if (!signal.isEmpty() && byName.contains(signal))
            QTRY_VERIFY_WITH_TIMEOUT(byName.value(signal)->count() >= 1, WaitMs);
        // The expected signal must fire exactly once, and every other spied signal must stay
        // silent.
        for (auto it = byName.constBegin(); it != byName.constEnd(); ++it)
            QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        qDeleteAll(spies);
    }

    // The light configuration inquiry asks a keyboard for both records and a
    // mouse for nothing.
    void inquireLightConfig()
    {
        // Opening already sent 0x07 and 0x08 once each, so a count of 2 catches this inquiry's
        // pair.
        m_link->inquireLightConfig();
        QVERIFY(waitWritten(m_id, 0x07, 2));
        QVERIFY(waitWritten(m_id, 0x08, 2));
        QCOMPARE(int(lastWritten(m_id, 0x07)[2]), 1);
        // With hidType 1 the inquiry queues nothing. After the drain, the 0x07 count is still 2.
        m_link->m_hidInfo.hidType = 1;
        m_link->inquireLightConfig();
        QVERIFY(drainQueue());
        QCOMPARE(writtenCount(m_id, 0x07), 2);
        // Restores the keyboard type for the rest of the test.
        m_link->m_hidInfo.hidType = 0;
    }

    void fullKeyEcho()
    {
        std::vector<uint8_t> payload;
        // 20 payload bytes, 0x30 to 0x43.
        for (int i = 0; i < 20; ++i)
            payload.push_back(uint8_t(0x30 + i));
        deliver(m_link.get(), report(0x05, payload));
        QVERIFY(waitWritten(m_id, 0x05, 1));
        const hidsim::Report echo = lastWritten(m_id, 0x05);
        // Byte 5 of the echo is 0x15. Bytes 6 to 18 match the first 13 payload bytes, and byte 19
        // is zero. bytes() takes an inclusive range.
        QCOMPARE(int(echo[5]), 0x15);
        QCOMPARE(bytes(echo, 6, 18),
            bytes(
                [&] {
                    // Puts the payload at its position in a report-sized buffer, so both sides are
                    // cut by the same range.
                    hidsim::Report r {};
                    std::copy(payload.begin(), payload.end(), r.begin() + 6);
                    return r;
                }(),
                6, 18));
        QCOMPARE(int(echo[19]), 0);
    }

    // Presses and releases found by comparing a key report with the previous
    // one; keys without an item pass through in the echo.
    void keyDiff()
    {
        // Each call waits for a new echo. The link compares every report with the one before, so
        // the order of these calls matters.
        QCOMPARE(sendKeys(0, { 4 }), keys(0, { 4 }));
        QCOMPARE(sendKeys(0, { 4, 5 }), keys(0, { 4, 5 }));
        QCOMPARE(sendKeys(0x02, { 5 }), keys(0x02, { 5 }));
        QCOMPARE(sendKeys(0x02, { 5 }), keys(0x02, { 5 })); // unchanged report still echoed
        // The previous report held 5, and this one lists 6 and 5. The held key 5 stays first and
        // the new 6 follows, giving an echo of 5, 6 with modifiers 0x22.
        QCOMPARE(sendKeys(0x22, { 6, 5 }), keys(0x22, { 5, 6 }));
        QCOMPARE(sendKeys(0, {}), keys(0, {}));
        // Six keys fill every usage slot.
        QCOMPARE(sendKeys(0, { 4, 5, 6, 7, 8, 9 }), keys(0, { 4, 5, 6, 7, 8, 9 }));
        QCOMPARE(sendKeys(0, {}), keys(0, {}));
    }

    void echoFilter_data()
    {
        QTest::addColumn<bool>("onboardFlag");
        QTest::addColumn<QByteArray>("features"); // feature1..4 as '0'/'1'
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("usages");
        QTest::addColumn<QByteArray>("echo"); // modifier, then usages

        // Modifier bits and usages follow the USB HID keyboard layout: 0x01 left Ctrl, 0x02 left
        // Shift, 0x04 left Alt, 0x08 left GUI, 0x40 right Alt; 0x2B is Tab and 0x3D is F4.
        auto u = [](std::initializer_list<int> list) {
            QByteArray out;
            for (int v : list)
                out.append(char(v));
            return out;
        };
        // Taken together, the rows show the filter's rules. Feature 2 drops F4 under Alt. Feature
        // 1 drops Tab under either Alt. Feature 3 drops Tab under Shift unless only feature 1 is
        // set. With 1011 or 1111, the GUI bit is cleared and the remaining keys are kept.
        QTest::newRow("alt+f4 blocked") << true << QByteArray("0100") << 0x04 << u({ 0x3D }) << u({ 0x04 });
        QTest::newRow("alt+f4 allowed") << true << QByteArray("0000") << 0x04 << u({ 0x3D }) << u({ 0x04, 0x3D });
        QTest::newRow("alt+tab blocked") << true << QByteArray("1000") << 0x40 << u({ 0x2B }) << u({ 0x40 });
        QTest::newRow("shift+tab blocked") << true << QByteArray("0010") << 0x02 << u({ 0x2B }) << u({ 0x02 });
        QTest::newRow("shift+tab allowed by alt switch")
            << true << QByteArray("1000") << 0x02 << u({ 0x2B }) << u({ 0x02, 0x2B });
        QTest::newRow("win+tab loses the win bits")
            << true << QByteArray("1011") << 0x08 << u({ 0x2B }) << u({ 0x00, 0x2B });
        QTest::newRow("win+alt+f4 only loses win")
            << true << QByteArray("1111") << 0x0C << u({ 0x3D }) << u({ 0x04, 0x3D });
        QTest::newRow("ctrl+tab never changed")
            << true << QByteArray("1111") << 0x01 << u({ 0x2B }) << u({ 0x01, 0x2B });
        // A removed usage leaves no gap: the 0x05 after F4 moves up behind 0x04.
        QTest::newRow("keeps later keys in order")
            << true << QByteArray("0100") << 0x04 << u({ 0x04, 0x3D, 0x05 }) << u({ 0x04, 0x04, 0x05 });
        QTest::newRow("no filter without the device flag")
            << false << QByteArray("1111") << 0x04 << u({ 0x3D }) << u({ 0x04, 0x3D });
    }

    void echoFilter()
    {
        QFETCH(bool, onboardFlag);
        QFETCH(QByteArray, features);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, usages);
        QFETCH(QByteArray, echo);

        // Each flag becomes a one-character C string for setFeatures.
        const char f[4][2] = { { features[0], 0 }, { features[1], 0 }, { features[2], 0 }, { features[3], 0 } };
        QVERIFY(m_xml.setFeatures(m_profile.toStdString(), "1", f[0], f[1], f[2], f[3]));
        // Byte 0 of the status payload sets the key path's on-board flag. The filter applies only
        // when the flag is set, as the last row shows.
        deliver(m_link.get(), report(0x01, { uint8_t(onboardFlag ? 1 : 0), 0, 0, 0, 100, 0 }));
        QCOMPARE(keyPathOnboardFlag(), onboardFlag);

        std::vector<uint8_t> pressed;
        for (char c : usages)
            pressed.push_back(uint8_t(c));
        QByteArray expected(8, 0);
        // echo[0] is the modifier byte. The usages go from byte 2 on, matching the layout of
        // keys().
        expected[0] = echo[0];
        for (int i = 1; i < echo.size(); ++i)
            expected[1 + i] = echo[i];
        QCOMPARE(sendKeys(uint8_t(modifiers), pressed), expected);
    }

    void statusReport()
    {
        QSignalSpy charging(m_link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy dongle(m_link.get(), &DDeviceKeyboardLink::sigDongleStatus);
        QSignalSpy sleep(m_link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        QSignalSpy download(m_link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);

        m_link->callKeyPath([](DDeviceKeyPath &keys) { keys.m_deviceOnboardFlag = true; });
        // The first report's on-board byte is 0, which clears the flag set just above.
        deliver(m_link.get(), report(0x01, { 0, 0, 0, 1, 80, 1, 1, 5, 0, 0, 0, 1 }) /* byte 5 set below */);
        std::vector<uint8_t> zero = report(0x01, { 1, 0, 0, 1, 80, 1, 1, 5, 0, 0, 0, 1 });
        zero[5] = 0;
        deliver(m_link.get(), zero);
        // The second report has byte 5 zeroed and adds no charging signal. Although its first
        // payload byte is 1, the on-board flag stays false.
        QCOMPARE(charging.count(), 1); // the first report has payload length 12
        QVERIFY(!keyPathOnboardFlag());

        charging.clear();
        dongle.clear();
        sleep.clear();
        // A full report in app mode emits charging, receiver status and sleep-time signals, but no
        // download status, and sets the on-board flag again.
        deliver(m_link.get(), report(0x01, { 1, 0, 0, 1, 80, 1, 1, 5, 0, 0, 0, 1 }));
        QCOMPARE(charging.count(), 1);
        QCOMPARE(charging.at(0).at(0).toInt(), 1);
        // 80 is payload byte 4.
        QCOMPARE(charging.at(0).at(1).toInt(), 80);
        QCOMPARE(charging.at(0).at(2).toInt(), 1);
        QCOMPARE(charging.at(0).at(3).toInt(), 1);
        // The charging signal also carries the link's serial number.
        QCOMPARE(charging.at(0).at(4).toString(), m_link->m_strSN);
        QCOMPARE(dongle.count(), 1);
        QCOMPARE(dongle.at(0).at(0).toInt(), 1);
        QCOMPARE(dongle.at(0).at(2).toString(), QStringLiteral("KBD100RGB"));
        QCOMPARE(sleep.count(), 1);
        QCOMPARE(download.count(), 0);
        QVERIFY(keyPathOnboardFlag());

        m_link->setMode(1);
        sleep.clear();
        // In on-board mode, with byte 5 cleared and byte 7 set to 7, the download status carries 7
        // and no sleep signal follows.
        deliver(m_link.get(), report(0x01, { 1, 0, 0, 1, 80, 0, 1, 7, 0, 0, 0, 1 }));
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toInt(), 7);
        QCOMPARE(sleep.count(), 0);
    }

    // A multimedia report: bits without an item pass through; a bit whose key
    // has a function is held by the link and taken out of the echo.
    void multimediaDiff()
    {
        // No key item is set yet, so the multimedia bitmap is echoed unchanged and no 0x04 key
        // report appears.
        deliver(m_link.get(), report(0x06, { 0x03, 0x00, 0x00, 0x09 }));
        QVERIFY(waitWritten(m_id, 0x06, 1));
        QCOMPARE(bytes(lastWritten(m_id, 0x06), 6, 9), QByteArray("\x03\x00\x00\x09", 4));
        deliver(m_link.get(), report(0x06, { 0x00, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x06, 2));
        QCOMPARE(bytes(lastWritten(m_id, 0x06), 6, 9), QByteArray(4, 0));
        QCOMPARE(writtenCount(m_id, 0x04), 0);

        // Group 1 bit 1 is code 129: make it a remap to 'A'.
        setKeyItem(m_xml, m_profile, 1, 129, 0, "4");
        // With the remap, bit 1 is taken out of the echo, so 0x03 becomes 0x01, and a key report
        // for usage 4 follows. Releasing bit 1 sends an empty key report and clears the held bits
        // of group 0.
        deliver(m_link.get(), report(0x06, { 0x03, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x06, 3));
        QCOMPARE(bytes(lastWritten(m_id, 0x06), 6, 9), QByteArray("\x01\x00\x00\x00", 4));
        QVERIFY(waitWritten(m_id, 0x04, 1));
        QCOMPARE(lastEcho(), keys(0, { 4 }));
        deliver(m_link.get(), report(0x06, { 0x01, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x04, 2));
        QCOMPARE(lastEcho(), keys(0, {}));
        QCOMPARE(heldBits(0), 0);
    }

    // Bit 7 of the first bitmap byte shares its code with bit 0; each holds
    // and releases its own bit.
    void multimediaSharedCode()
    {
        // An item for code 128, which bits 7 and 0 of the first byte share. Any bit carrying it is
        // held instead of echoed.
        setKeyItem(m_xml, m_profile, 1, 128, 5, "-1");
        deliver(m_link.get(), report(0x06, { 0x80, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x06, 1));
        QCOMPARE(bytes(lastWritten(m_id, 0x06), 6, 6), QByteArray(1, 0));
        QCOMPARE(heldBits(0), 0x80);
        // Both bits are now held, so neither shows in the echo.
        deliver(m_link.get(), report(0x06, { 0x81, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x06, 2));
        QCOMPARE(bytes(lastWritten(m_id, 0x06), 6, 6), QByteArray(1, 0));
        // Releasing bit 7 alone leaves 0x01 held, which shows that the two bits are tracked
        // separately.
        deliver(m_link.get(), report(0x06, { 0x01, 0x00, 0x00, 0x00 }));
        QVERIFY(waitWritten(m_id, 0x06, 3));
        QCOMPARE(heldBits(0), 0x01);
    }

    void modeListScan_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("brightnessMax");
        // In these rows, 0xA5 and 0x5A act as markers. Bytes before the first marker are modes, a
        // run of markers is skipped, and the next two bytes are the speed and brightness maxima.
        // For example, 01 02 03, then A5 A5, then 04 05 gives modes 1, 2, 3, speed 4 and
        // brightness 5.
        QTest::newRow("markers then maxima")
            << QByteArray("\x01\x02\x03\xA5\xA5\x04\x05", 7) << QList<int> { 1, 2, 3 } << 4 << 5;
        QTest::newRow("mixed markers") << QByteArray("\x07\x5A\xA5\x5A\x09\x0A", 6) << QList<int> { 7 } << 9 << 10;
        QTest::newRow("no modes") << QByteArray("\xA5\x03\x02", 3) << QList<int> {} << 3 << 2;
        QList<int> all;
        QByteArray full;
        // 58 bytes of values 0 to 16, none of them a marker. Every byte becomes a mode and both
        // maxima stay 0, so the scan stops at 58 bytes.
        for (int i = 0; i < 58; ++i) {
            full.append(char(i % 17));
            all << i % 17;
        }
        QTest::newRow("no marker") << full << all << 0 << 0;
        // A marker in the last scanned byte leaves no room for maxima. The next row, with a speed
        // in the last byte, gets speed 6 and brightness 0.
        QByteArray markerLast = full.left(57) + QByteArray("\xA5", 1);
        QTest::newRow("marker in the last byte") << markerLast << all.mid(0, 57) << 0 << 0;
        QByteArray speedLast = full.left(56) + QByteArray("\xA5\x06", 2);
        QTest::newRow("speed in the last byte") << speedLast << all.mid(0, 56) << 6 << 0;
    }

    void modeListScan()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, modes);
        QFETCH(int, speedMax);
        QFETCH(int, brightnessMax);
        std::vector<uint8_t> bytes(payload.begin(), payload.end());

        // Cleared so the wait below sees the readiness set by the side-list answer.
        m_link->m_isReady = false;
        deliver(m_link.get(), report(0x0A, bytes));
        QCOMPARE(m_link->m_keyboardLightTypeList, modes);
        QCOMPARE(m_link->m_keyboardSpeedMax, speedMax);
        QCOMPARE(m_link->m_keyboardBrightnessMax, brightnessMax);

        // The keyboard list asks the device for its side list: its answer
        // comes before the test's own.
        QTRY_VERIFY_WITH_TIMEOUT(m_link->m_isReady, WaitMs);
        // Cleared again, so the final check shows that this 0x02 report sets it.
        m_link->m_isReady = false;
        deliver(m_link.get(), report(0x02, bytes));
        QCOMPARE(m_link->m_sideLightTypeList, modes);
        QCOMPARE(m_link->m_sideSpeedMax, speedMax);
        QCOMPARE(m_link->m_sideBrightnessMax, brightnessMax);
        QVERIFY(m_link->m_isReady);
    }

    // Light records reach the profile only after the device page's first save
    // and only once the device has sent them.
    void lightRecords()
    {
        QSignalSpy changed(m_link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        const std::string file = m_profile.toStdString();
        colorInfoData record {};

        // Sent at opening; not saved before the page's first save.
        QVERIFY(!m_xml.lightItemExists(file, "1", 0, 2));
        // The first save of group 0 writes the record sent at opening: index 2, red 255. It is not
        // a device change, so no signal fires.
        m_link->saveLightConfigToProfile(0);
        QVERIFY(m_xml.readLightItem(file, "1", 0, 2, record));
        QCOMPARE(record.ledModeR, 255);
        QCOMPARE(m_xml.getLightUsingIndex(file, "1", 0), 2);
        QCOMPARE(changed.count(), 0);

        // Byte 0 picks record 6, byte 1 gives brightness 3, byte 5 blue 30 and byte 9 direction 4.
        // The record becomes the one in use, and the signal carries group 0 and index 6.
        deliver(m_link.get(), report(0x07, { 6, 3, 1, 10, 20, 30, 1, 2, 3, 4, 0, 0 }));
        QVERIFY(m_xml.readLightItem(file, "1", 0, 6, record));
        QCOMPARE(record.ledBrightness, 3);
        QCOMPARE(record.ledModeB, 30);
        QCOMPARE(record.ledDirection, 4);
        QCOMPARE(m_xml.getLightUsingIndex(file, "1", 0), 6);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QCOMPARE(changed.at(0).at(1).toInt(), 6);

        // The same record with brightness 1 overwrites the stored one and signals again.
        deliver(m_link.get(), report(0x07, { 6, 1, 1, 10, 20, 30, 1, 2, 3, 4, 0, 0 }));
        QVERIFY(m_xml.readLightItem(file, "1", 0, 6, record));
        QCOMPARE(record.ledBrightness, 1);
        QCOMPARE(changed.count(), 2);
    }

    void lightRecordBeforeFirstSave()
    {
        QSignalSpy changed(m_link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        // Snapshot of the profile file, so the check can show it is left byte for byte unchanged.
        const QByteArray before = [&] {
            QFile f(m_profile);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Before the first save, the side record is kept only in m_lastSideLight, with type 3 from
        // payload byte 0.
        deliver(m_link.get(), report(0x08, { 3, 1, 1, 10, 20, 30, 1, 2, 3, 4, 0, 0 }));
        QFile f(m_profile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_link->m_lastSideLight.ledType, 3);
        QCOMPARE(m_link->m_lastSideLight.ledKeyboardOrSide, 1);
    }

    // A first save asked for before the device sent a record writes nothing;
    // the record is written when it arrives.
    void firstSaveBeforeTheDeviceAnswered()
    {
        // A second link that is never opened but shares the profile; deliver feeds it reports
        // directly.
        DDeviceKeyboardLink fresh(2);
        fresh.setXml(&m_xml, m_profile.toLocal8Bit().constData());
        fresh.saveLightConfigToProfile(1);
        const std::string file = m_profile.toStdString();
        colorInfoData record {};
        QVERIFY(!m_xml.lightItemExists(file, "1", 1, 0));
        // The index in use stays 2 because nothing was saved.
        QCOMPARE(m_xml.getLightUsingIndex(file, "1", 1), 2);
        // hidType 0 makes the 0x08 record count as a keyboard's.
        fresh.m_hidInfo.hidType = 0;
        // Record 9 arrives after the save was asked for, so it is written and becomes the one in
        // use.
        deliver(&fresh, report(0x08, { 9, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0 }));
        QVERIFY(m_xml.readLightItem(file, "1", 1, 9, record));
        QCOMPARE(m_xml.getLightUsingIndex(file, "1", 1), 9);
    }

    void identityText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name"); // empty: not accepted
        QTest::newRow("six sections") << QByteArray("CHIP,B,K,V,KBD100RGB,V1.2") << "KBD100RGB";
        QTest::newRow("seven sections") << QByteArray("CHIP,B,K,V,X,KBD100RGB,V1.2") << "KBD100RGB";
        QTest::newRow("receiver") << QByteArray("QN9080,D,R,V,Dongle,V2.01") << "Dongle";
        // The two rejected rows: a model missing from the installed list, and a name containing
        // path characters.
        QTest::newRow("unknown model") << QByteArray("CHIP,B,K,V,KBD999,V1.2") << "";
        QTest::newRow("path in the name") << QByteArray("CHIP,B,K,V,../../x,V1.2") << "";
    }

    void identityText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QSignalSpy named(m_link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        deliver(m_link.get(), report(0x0D, std::vector<uint8_t>(text.begin(), text.end())));
        if (name.isEmpty()) {
            QCOMPARE(named.count(), 0);
            return;
        }
        QCOMPARE(named.count(), 1);
        // The signal carries the simulator's device path first and the accepted name second.
        QCOMPARE(named.at(0).at(0).toString(), QString::fromStdString(hidsim::path(m_id)));
        QCOMPARE(named.at(0).at(1).toString(), name);
    }

    void lcdConfig_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("params");
        // Bytes 0 to 4 give brightness, red, green, blue and speed. Bytes 5 and 6 give the width,
        // big-endian (0x01 0x05 is 261), and bytes 7 and 8 the height (0x00 0xAA is 170). Bytes 9
        // and 10 give the brightness and speed maxima one lower (6 gives 5, 5 gives 4). The second
        // row shows that a zero maximum stays 0.
        QTest::newRow("screen 261 x 170") << QByteArray("\x03\x10\x20\x30\x02\x01\x05\x00\xAA\x06\x05", 11)
                                          << QList<int> { 3, 0x10, 0x20, 0x30, 2, 261, 170, 5, 4 };
        QTest::newRow("maxima of zero stay zero") << QByteArray("\x00\x00\x00\x00\x00\x00\xF0\x00\x87\x00\x00", 11)
                                                  << QList<int> { 0, 0, 0, 0, 0, 240, 135, 0, 0 };
    }

    // The LCD configuration arrives from a simulated keyboard with a screen.
    void lcdConfig()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, params);
        // The simulator answers the LCD inquiry with this payload.
        hidsim::updateSpec(m_id, [&](hidsim::DeviceSpec &spec) {
            spec.data["lcdConfig"] = std::vector<uint8_t>(payload.begin(), payload.end());
        });
        QSignalSpy lcd(m_link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
        m_link->inquireLcdConfig();
        QVERIFY(lcd.wait(WaitMs));
        // The signal carries 0x21 and a result of 0.
        QCOMPARE(lcd.at(0).at(0).toInt(), 0x21);
        QCOMPARE(lcd.at(0).at(1).toInt(), 0);
        // The parsed values land in the DDataManager singleton, not on the link.
        const LcdScreenParams &p = DDataManager::instance()->m_lcdScreenParams;
        const QList<int> got { p.brightness, p.red, p.green, p.blue, p.speed, p.screenWidth, p.screenHeight,
            p.brightnessMax, p.speedMax };
        QCOMPARE(got, params);
    }

    void lcdProductInfo()
    {
        QSignalSpy lcd(m_link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
        const QByteArray three("A1,B2,C3");
        // Three sections fill fields 1 to 3 and leave the later ones empty.
        deliver(m_link.get(), report(0x26, std::vector<uint8_t>(three.begin(), three.end())));
        const LcdProductInfo &info = DDataManager::instance()->m_lcdProductInfo;
        QCOMPARE(QByteArray(info.section1), QByteArray("A1"));
        QCOMPARE(QByteArray(info.section3), QByteArray("C3"));
        QCOMPARE(QByteArray(info.section4), QByteArray());
        QCOMPARE(QByteArray(info.section6), QByteArray());
        QCOMPARE(lcd.count(), 1);
        QCOMPARE(lcd.at(0).at(1).toInt(), 0);

        // An over-long section is cut to its field; a failed reply keeps the record.
        QByteArray longText = QByteArray(70, 'x') + ",b,c,d,e,V9";
        deliver(m_link.get(), report(0x26, std::vector<uint8_t>(longText.begin(), longText.end())));
        // The 70-character first section is cut to 58 characters.
        QCOMPARE(qstrlen(info.section1), uint(58));
        // A report built with 2 as its third argument gives 2 as the signal's second argument, and
        // section1 keeps its earlier text.
        deliver(m_link.get(), report(0x26, { 'Z' }, 2));
        QCOMPARE(lcd.last().at(1).toInt(), 2);
        QVERIFY(info.section1[0] == 'x');
    }

    // The LCD product text from a simulated keyboard with a screen.
    void lcdProductInfoFromDevice()
    {
        hidsim::updateSpec(m_id, [&](hidsim::DeviceSpec &spec) {
            // The LCD configuration is set as well as the product text.
            spec.data["lcdConfig"] = { 1, 0, 0, 0, 1, 0, 240, 0, 135, 5, 5 };
            const std::string text = "S1,S2,S3,S4,S5,V2.00";
            spec.data["lcdProduct"] = std::vector<uint8_t>(text.begin(), text.end());
        });
        QSignalSpy lcd(m_link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
        // The request goes straight through the HID interface, past the link's queue; the device's
        // answer still passes through the link's parser.
        hidReportFrame ask(0x26);
        m_link->m_hidInterface->hidWriteData(ask.data(), 64);
        QVERIFY(lcd.wait(WaitMs));
        QCOMPARE(lcd.at(0).at(0).toInt(), 0x26);
        // The text has six sections, and the last one, V2.00, fills section6.
        QCOMPARE(QByteArray(DDataManager::instance()->m_lcdProductInfo.section6), QByteArray("V2.00"));
    }
};

QTEST_MAIN(tst_LinkParser)
#include "tst_linkparser.moc"
