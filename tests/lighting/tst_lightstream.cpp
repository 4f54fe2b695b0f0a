/*
 * Drives the keyboard and mouse light engines against a simulated HID device and checks the
 * reports that reach it. Each test plugs a simulated model, opens a MainHidInterFace on its path
 * with light streaming set up, and points an engine at it. Most tests switch the engine to manual
 * pacing, so frames go out only when the test asks. The interface's I/O loop begins with start(),
 * and its thread then writes the queued reports. The test reads back what the device recorded
 * through hidsim::written and the spec's data, and init and cleanup reset the simulation around
 * every test.
 */
#include "LightTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace LightTestSupport;

namespace {

// These values are matched against byte 1 of each written report, as the expected sync report
// further down shows.
const uint8_t SyncCmd = 0x17;
const uint8_t KeyColourCmd = 0x0F;
const uint8_t MouseColourCmd = 0x48;

// Counts the reports the device has recorded so far for one command.
int countWritten(int id, uint8_t command) { return int(hidsim::written(id, command).size()); }

// Waits until the device holds `count` reports of the command, without
// handling events: the I/O thread writes them on its own, while the engine's
// keep-alive timer, which adds a synchronisation report every few seconds,
// cannot fire meanwhile. The counts then hold however slow the machine is.
bool writtenWithoutEvents(int id, uint8_t command, int count)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 2 ms and gives up after 30 s.
    while (countWritten(id, command) < count && clock.elapsed() < 30000)
        QThread::msleep(2);
    // The check is for equality, not "at least", so one report too many fails as surely as one too
    // few.
    return countWritten(id, command) == count;
}

// Returns an empty vector when the device holds no entry under the key, so a size check of zero
// passes both for an empty entry and for a missing one.
std::vector<uint8_t> deviceData(int id, const char *key)
{
    const auto data = hidsim::spec(id).data;
    const auto it = data.find(key);
    return it == data.end() ? std::vector<uint8_t>() : it->second;
}

// Gives each slot a distinct colour whose red, green and blue can be checked byte by byte: slot
// 131 gives red 131 and green 124. The alpha values never appear in the checked bytes.
QColor keyColour(int slot) { return QColor(slot, 255 - slot, slot % 7, 200); }
QColor sideColour(int led) { return QColor(100 + led, led, 7, 10); }

} // namespace

// Light synchronisation and the colour frames, through the HID interface's
// queues to the simulated device.
class tst_LightStream : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainHidInterFace> m_hid;
    // Holds the simulated device id from hidsim::plug, which every read-back uses.
    int m_id = 0;

    // Plugs and opens a model with light streaming on; the I/O loop is not started.
    bool open(const QString &model, int hidType = 0, const std::string &path = std::string())
    {
        // The type and config path are overridden on the model's spec before it is plugged.
        // col06Path relies on that path.
        hidsim::DeviceSpec spec = hidsim::model(model.toStdString());
        spec.hidType = hidType;
        spec.configPath = path;
        m_id = hidsim::plug(spec);
        m_hid = std::make_unique<MainHidInterFace>(1, model);
        m_hid->m_hidType = hidType;
        // The stream is given the model's frame layout before the device is opened.
        m_hid->startLightStream(lightDealMain::streamFrameReports(hidType, model));
        // Returns true only when hidOpenPath returns 0.
        return m_hid->hidOpenPath(0, 0, QString::fromStdString(hidsim::path(m_id))) == 0;
    }

    void fillKeyboardFrame(lightDealMain &engine)
    {
        // Fills 132 key slots and 60 side LEDs; each model's side packets read back only as many
        // side LEDs as they carry.
        for (int slot = 0; slot < 132; ++slot)
            engine.keyLightFrame[slot] = keyColour(slot);
        for (int led = 0; led < 60; ++led)
            engine.sideLightFrame[led] = sideColour(led);
    }

private slots:
    void init() { hidsim::reset(); }
    void cleanup()
    {
        // The interface is destroyed first, while its simulated device still exists; the reset
        // then clears the plugged devices and their records.
        m_hid.reset();
        hidsim::reset();
    }

    void keyboardFrame_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("sideLengths");
        // Side packet lengths are in bytes, three per LED. For example, 54 + 45 = 99 bytes gives
        // 33 LEDs, and KBD105RGB's 54 + 54 + 39 = 147 bytes gives 49 LEDs.
        QTest::newRow("33 side LEDs") << "KBD101RGB" << QList<int> { 54, 45 };
        QTest::newRow("KBD105RGB") << "KBD105RGB" << QList<int> { 54, 54, 39 };
        QTest::newRow("KBD135RGB") << "KBD135RGB" << QList<int> { 54, 54, 27 };
        QTest::newRow("KBD009RGB") << "KBD009RGB" << QList<int> { 54, 54, 15 };
        QTest::newRow("KBD111RGB") << "KBD111RGB" << QList<int> { 54, 54, 42 };
    }
    void keyboardFrame()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, sideLengths);
        QVERIFY(open(model));
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        engine.m_deviceName = model;
        fillKeyboardFrame(engine);
        engine.setLightSynchronize(true);
        // Under manual pacing this queues one whole frame, and nothing is written until start()
        // runs the I/O loop.
        engine.sendKeyboardColorFrame();
        m_hid->start();
        // Expects eight key packets plus one per side length: 10 reports for KBD101RGB and 11 for
        // the other models.
        const int reports = 8 + sideLengths.size();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(m_id, KeyColourCmd), reports, 30000);

        const auto written = hidsim::written(m_id, KeyColourCmd);
        for (int i = 0; i < reports; ++i) {
            const hidsim::Report &r = written[size_t(i)].bytes;
            const bool key = i < 8;
            const int packet = key ? i : i - 8;
            // Key packets carry 54 bytes (18 slots) except the eighth, which carries 18 bytes (6
            // slots), so 7 × 18 + 6 = 132 slots.
            const int length = key ? (packet < 7 ? 54 : 18) : sideLengths[packet];
            // Byte 2 tells keys (0) from side LEDs (1), byte 4 is the packet index, byte 5 the
            // data length, and colours start at byte 6.
            QCOMPARE(int(r[0]), 1);
            QCOMPARE(int(r[2]), key ? 0 : 1);
            QCOMPARE(int(r[3]), 0);
            QCOMPARE(int(r[4]), packet);
            QCOMPARE(int(r[5]), length);
            for (int led = 0; led < length / 3; ++led) {
                // Each packet covers 18 LEDs, so packet 2, LED 3 is slot 39.
                const QColor c = key ? keyColour(packet * 18 + led) : sideColour(packet * 18 + led);
                QCOMPARE(int(r[size_t(6 + 3 * led)]), c.red());
                QCOMPARE(int(r[size_t(7 + 3 * led)]), c.green());
                QCOMPARE(int(r[size_t(8 + 3 * led)]), c.blue());
            }
            // The bytes after the data, up to the report's 64th byte, must be zero.
            for (size_t b = size_t(6 + length); b < 64; ++b)
                QCOMPARE(int(r[b]), 0);
        }
        // The device shows what it was sent.
        const std::vector<uint8_t> shown = deviceData(m_id, "keyColours");
        QCOMPARE(int(shown.size()), 132 * 3);
        // Slot 131, the last key, has keyColour red 131 and green 255 − 131 = 124.
        QCOMPARE(int(shown[131 * 3]), 131);
        QCOMPARE(int(shown[131 * 3 + 1]), 124);
        QCOMPARE(deviceData(m_id, "rejectedColourReports").size(), size_t(0));
    }

    // The light gate takes one frame; a frame offered while it waits is
    // dropped whole, and the next one after the queue drained is taken again.
    void oneFrameAtATime()
    {
        QVERIFY(open("KBD101RGB"));
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        engine.m_deviceName = QStringLiteral("KBD101RGB");
        engine.setLightSynchronize(true);
        fillKeyboardFrame(engine);
        engine.sendKeyboardColorFrame();
        engine.keyLightFrame[0] = QColor(1, 1, 1);
        engine.sendKeyboardColorFrame();
        // Only the first frame's 10 reports are queued; the second frame was dropped while the
        // gate held the first.
        QCOMPARE(m_hid->lightQueueSize(), 10);
        m_hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_hid->lightQueueSize(), 0, 30000);
        QCOMPARE(countWritten(m_id, KeyColourCmd), 10);
        // Byte 6 of the first report is slot 0's red, which is 0 from keyColour and not the 1 of
        // the dropped frame.
        QCOMPARE(int(hidsim::written(m_id, KeyColourCmd)[0].bytes[6]), 0);
        engine.sendKeyboardColorFrame();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(m_id, KeyColourCmd), 20, 30000);
        // The frame sent after the queue drained was taken, with slot 0's red now 1.
        QCOMPARE(int(hidsim::written(m_id, KeyColourCmd)[10].bytes[6]), 1);
    }

    void guards()
    {
        QVERIFY(open("KBD101RGB"));
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        // Either busy flag turns the frame send into a no-op. The report flag also clears the
        // frame flag, as the check below shows.
        engine.m_frameBusy = true;
        engine.sendKeyboardColorFrame();
        QCOMPARE(m_hid->lightQueueSize(), 0);
        engine.m_frameBusy = false;
        engine.m_reportBusy = true;
        engine.sendKeyboardColorFrame();
        QCOMPARE(m_hid->lightQueueSize(), 0);
        QVERIFY(!engine.m_frameBusy);
        engine.m_reportBusy = false;
        // A single report is queued on its own, outside the frame path.
        engine.sendColorReport(1, 4, { 9, 8, 7 });
        QCOMPARE(m_hid->lightQueueSize(), 1);
        // Without an interface nothing is sent and nothing fails.
        engine.m_hidInterface = nullptr;
        engine.sendKeyboardColorFrame();
        engine.setLightSynchronize(true);
        QCOMPARE(m_hid->lightQueueSize(), 1);
    }

    void closedDeviceFails()
    {
        QVERIFY(open("KBD101RGB"));
        m_hid->hidClose();
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        // Expects one logged failure for the sync report and one for each of the ten colour
        // reports. An expected message that never arrives fails the test.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [ Into Light Synchronous ] Failed ...");
        engine.setLightSynchronize(true);
        for (int i = 0; i < 10; ++i)
            QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write keyboard Color] Failed ...");
        engine.sendKeyboardColorFrame();
        // The frame flag is released even after failed writes, so a later frame is not blocked.
        QVERIFY(!engine.m_frameBusy);
        QCOMPARE(countWritten(m_id, KeyColourCmd), 0);
    }

    void synchronisation()
    {
        QVERIFY(open("KBD101RGB"));
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        m_hid->start();
        // The I/O thread writes this report, and writtenWithoutEvents keeps the keep-alive timer
        // from adding reports while the count is taken.
        engine.setLightSynchronize(true);
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, 1));
        QVERIFY(engine.m_syncTimer->isActive());
        QCOMPARE(engine.m_syncTimer->interval(), 3000);
        engine.setLightSynchronize(true); // again: another report, the period restarts
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, 2));
        // The simulated device records the last synchronisation state it was sent.
        QCOMPARE(deviceData(m_id, "lightSync"), std::vector<uint8_t> { 1 });
        // With the events handled, the keep-alive timer repeats the report.
        QTRY_VERIFY_WITH_TIMEOUT(countWritten(m_id, SyncCmd) >= 3, 30000);
        QCOMPARE(int(hidsim::written(m_id, SyncCmd).back().bytes[6]), 1);
        const int sent = countWritten(m_id, SyncCmd);
        engine.setLightSynchronize(false);
        // Turning synchronisation off sends exactly one more report and stops the keep-alive
        // timer.
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, sent + 1));
        QVERIFY(!engine.m_syncTimer->isActive());
        const hidsim::Report last = hidsim::written(m_id, SyncCmd).back().bytes;
        // In the off report only bytes 0, 1 and 5 are set and byte 6 is zero, whereas the on
        // reports carry 1 in byte 6.
        hidsim::Report expected {};
        expected[0] = 1;
        expected[1] = SyncCmd;
        expected[5] = 1;
        QCOMPARE(last, expected);
        QCOMPARE(deviceData(m_id, "lightSync"), std::vector<uint8_t> { 0 });
        // Clearing before streaming starts: all key colours transparent black.
        fillKeyboardFrame(engine);
        engine.clearLed_WaveFullColor_TabSaveUpdateAll();
        // Only key slots are cleared; side LEDs keep their colours.
        QCOMPARE(rgba(engine.keyLightFrame[77]), QStringLiteral("0,0,0,0"));
        QCOMPARE(rgba(engine.sideLightFrame[7]), rgba(sideColour(7)));
    }

    void col06Path()
    {
        // Opening the device with this config path makes byte 0 of both colour and sync reports 6
        // instead of 1.
        QVERIFY(open("KBD101RGB", 0, "/dev/hidraw-test-col06"));
        lightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        engine.setLightSynchronize(true);
        engine.sendKeyboardColorFrame();
        m_hid->start();
        QVERIFY(writtenWithoutEvents(m_id, KeyColourCmd, 10));
        // Waits for the KBD101RGB frame's ten colour reports and the single sync report.
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, 1));
        for (const hidsim::WrittenReport &w : hidsim::written(m_id)) {
            if (w.bytes[1] == KeyColourCmd || w.bytes[1] == SyncCmd)
                QCOMPARE(int(w.bytes[0]), 6);
        }
    }

    void mouseFrame_data()
    {
        QTest::addColumn<bool>("scrollLinked");
        QTest::addColumn<bool>("logoLinked");
        QTest::newRow("own scroll wheel and logo") << false << false;
        QTest::newRow("both follow the ring") << true << true;
    }
    void mouseFrame()
    {
        QFETCH(bool, scrollLinked);
        QFETCH(bool, logoLinked);
        QVERIFY(open("MSD001", 1));
        mouseLightDealMain engine;
        engine.setManualPacing(true);
        engine.m_hidInterface = m_hid.get();
        engine.m_scrollLinked = scrollLinked;
        engine.m_logoLinked = logoLinked;
        for (int i = 0; i < 20; ++i)
            engine.mouseLightFrame[i] = QColor(i, 2 * i, 3 * i, 100);
        m_hid->start();
        engine.setLightSynchronize(true);
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, 1));
        engine.setSendThreadRunning(true);
        QVERIFY(engine.sendThreadRunning());
        // A mouse report waits in the light queue until the next one closes the gate.
        engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
        engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
        // Both queued mouse reports reach the device.
        QVERIFY(writtenWithoutEvents(m_id, MouseColourCmd, 2));
        const hidsim::Report r = hidsim::written(m_id, MouseColourCmd)[0].bytes;
        QCOMPARE(int(r[1]), 0x48);
        // The data length is 0x36, that is 54 bytes for 18 LEDs of three bytes each.
        QCOMPARE(int(r[5]), 0x36);
        for (int j = 0; j < 18; ++j) {
            int source = j;
            // When not linked, position 7 takes frame slot 18 and position 5 takes slot 19;
            // otherwise each position takes its own slot. Red equals the slot and blue is three
            // times the slot.
            if (j == 7 && !scrollLinked)
                source = 18;
            if (j == 5 && !logoLinked)
                source = 19;
            QCOMPARE(int(r[size_t(6 + 3 * j)]), source);
            QCOMPARE(int(r[size_t(8 + 3 * j)]), 3 * source);
        }
        // The data ends at byte 6 + 54 = 60, so bytes 60 to 63 are padding.
        for (size_t b = 60; b < 64; ++b)
            QCOMPARE(int(r[b]), 0);
        QCOMPARE(int(deviceData(m_id, "mouseColours").size()), 54);

        // Off: one report with byte 6 = 0 and no keep-alive after it.
        engine.setSendThreadRunning(false);
        engine.setLightSynchronize(false);
        // This is the second sync report overall, and it carries the off state.
        QVERIFY(writtenWithoutEvents(m_id, SyncCmd, 2));
        QCOMPARE(int(hidsim::written(m_id, SyncCmd).back().bytes[6]), 0);
        QVERIFY(!engine.m_syncTimer->isActive());
        // Before synchronisation the ring is cleared to opaque black.
        engine.clearMouseColors();
        // Ring slot 17 becomes opaque black, while slot 18 keeps its red of 18.
        QCOMPARE(rgba(engine.mouseLightFrame[17]), QStringLiteral("0,0,0,255"));
        QCOMPARE(engine.mouseLightFrame[18].red(), 18);
    }

    // The real send thread paces frames to the device until it is stopped.
    void pacedFrames()
    {
        QVERIFY(open("KBD101RGB"));
        // No manual pacing here, so the engine's own send thread paces the frames.
        auto engine = std::make_unique<lightDealMain>();
        engine->m_hidInterface = m_hid.get();
        m_hid->start();
        engine->setLightSynchronize(true);
        engine->setSendThreadRunning(true);
        // Twenty key colour reports means at least two full KBD101RGB frames of 10 reports each.
        QTRY_VERIFY_WITH_TIMEOUT(countWritten(m_id, KeyColourCmd) >= 20, 30000);
        // The threads are stopped before the engine is destroyed by the reset below.
        engine->stopAllThreads();
        QVERIFY(!engine->sendThreadRunning());
        engine.reset();
    }
};

QTEST_MAIN(tst_LightStream)
#include "tst_lightstream.moc"
