#include "HidLibrary.h"
#include "getHidListThread.h"
#include "MainHidInterFace.h"
#include "QueuedSignalLog.h"
#include "hidReportFrame.h"
#include "hidsim.h"
#include "lightDealMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <hidapi/hidapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;
// Far above anything a busy machine takes, far below what a fault costs.
const int PromptlyMs = 20000;

QString configPath(int deviceId) { return QString::fromStdString(hidsim::path(deviceId)); }

int countWritten(int deviceId, uint8_t command) { return int(hidsim::written(deviceId, command).size()); }

// Commands and light reports the host wrote, in order, without handshakes.
QList<int> writtenCommands(int deviceId)
{
    QList<int> commands;
    for (const hidsim::WrittenReport &w : hidsim::written(deviceId)) {
        if (w.bytes[1] != HidCmd::Handshake)
            commands << w.bytes[1];
    }
    return commands;
}

hidReportFrame lightReport(uint8_t serial)
{
    hidReportFrame frame(HidCmd::LightFrame);
    frame.param[0] = serial;
    return frame;
}

// Collects the simulator's reports of overlapping library calls instead of
// letting it abort, while it lives.
class ViolationLog
{
public:
    ViolationLog()
    {
        m_previous = hidsim::setViolationHandler([this](const std::string &message) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back(message);
        });
    }
    ~ViolationLog() { hidsim::setViolationHandler(m_previous); }
    std::vector<std::string> messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.clear();
    }

private:
    hidsim::ViolationHandler m_previous;
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

} // namespace

class tst_HidIoThread : public QObject
{
    Q_OBJECT

private:
    // Plugs a model and opens it; the run loop is not started.
    std::unique_ptr<MainHidInterFace> openModel(const QString &model, int *deviceId, const QString &name = QString())
    {
        *deviceId = hidsim::plug(hidsim::model(model.toStdString()));
        auto hid = std::make_unique<MainHidInterFace>(1, name.isEmpty() ? model : name);
        if (hid->hidOpenPath(0, 0, configPath(*deviceId)) != 0)
            return nullptr;
        return hid;
    }

    // The handshake timer runs on this thread: stopped before the test
    // handles any event, it never fires. Then no handshake goes out, and no
    // status report answering one ends a read the test holds or joins the
    // reports it counts, however long the test takes.
    static void stopHandshakes(MainHidInterFace *hid) { hid->m_shakeHandsTimer->stop(); }

    // Queues one command and waits until it has been written: proof that the
    // run loop has gone through several phases.
    void passSomePhases(MainHidInterFace *hid, int deviceId)
    {
        const int before = countWritten(deviceId, HidCmd::LcdConfig);
        hidReportFrame probe(HidCmd::LcdConfig);
        QCOMPARE(hid->hidWriteData(probe.data(), 64), 0);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(deviceId, HidCmd::LcdConfig), before + 1, WaitMs);
    }

private slots:
    void init() { hidsim::reset(); }

    void lightGate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hidType");
        QTest::addColumn<int>("frameSize");
        QTest::newRow("listed keyboard KBD100RGB") << "KBD100RGB" << 0 << 11;
        QTest::newRow("listed keyboard KBD155BTRGB") << "KBD155BTRGB" << 0 << 11;
        QTest::newRow("listed keyboard KBD157BTRGB") << "KBD157BTRGB" << 0 << 11;
        QTest::newRow("other keyboard KBD101RGB") << "KBD101RGB" << 0 << 10;
        QTest::newRow("side light of 45 LEDs KBD156BTRGB") << "KBD156BTRGB" << 0 << 11;
        QTest::newRow("receiver") << "Dongle" << 0 << 10;
        QTest::newRow("mouse") << "MSD001" << 1 << 2;
        QTest::newRow("mouse type wins over the name") << "KBD100RGB" << 1 << 2;
    }

    void lightGate()
    {
        QFETCH(QString, name);
        QFETCH(int, hidType);
        QFETCH(int, frameSize);
        int id = 0;
        auto hid = openModel(name, &id);
        QVERIFY(hid);
        hid->m_hidType = hidType;
        hid->startLightStream(lightDealMain::streamFrameReports(hidType, name));

        // A complete frame is taken, the next report is refused with the queue length.
        for (int i = 0; i < frameSize; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        }
        hidReportFrame extra = lightReport(0xEE);
        QCOMPARE(hid->hidWriteLightData(extra.data(), 64), frameSize);
        QCOMPARE(hid->lightQueueSize(), frameSize);

        // The run loop writes the whole frame, in order, and the gate opens again.
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LightFrame), frameSize, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hid->lightQueueSize(), 0, WaitMs);
        const auto frames = hidsim::written(id, HidCmd::LightFrame);
        for (int i = 0; i < frameSize; ++i)
            QCOMPARE(int(frames[size_t(i)].bytes[2]), i);
        hidReportFrame next = lightReport(0x42);
        QCOMPARE(hid->hidWriteLightData(next.data(), 64), 0);
        QCOMPARE(hid->lightQueueSize(), 1);
        hid->hidClose();
    }

    void partialFrameStaysQueued()
    {
        int id = 0;
        auto hid = openModel("KBD101RGB", &id);
        QVERIFY(hid);
        hid->startLightStream(10);
        for (int i = 0; i < 5; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        }
        hid->start();
        passSomePhases(hid.get(), id);
        QCOMPARE(countWritten(id, HidCmd::LightFrame), 0);
        QCOMPARE(hid->lightQueueSize(), 5);
        hid->hidClose();
    }

    void commandsGoFirst()
    {
        int id = 0;
        auto hid = openModel("KBD101RGB", &id);
        QVERIFY(hid);
        hid->startLightStream(10);
        for (int i = 0; i < 10; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        }
        for (uint8_t cmd : { HidCmd::KeyboardLightModeList, HidCmd::SideLightModeList, HidCmd::LcdConfig }) {
            hidReportFrame frame(cmd);
            QCOMPARE(hid->hidWriteData(frame.data(), 64), 0);
        }
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LightFrame), 10, WaitMs);
        const QList<int> order = writtenCommands(id);
        QCOMPARE(order.mid(0, 4),
            (QList<int> {
                HidCmd::SerialNumber, HidCmd::KeyboardLightModeList, HidCmd::SideLightModeList, HidCmd::LcdConfig }));
        QCOMPARE(order.mid(4), QVector<int>(10, HidCmd::LightFrame).toList());
        hid->hidClose();
    }

    void streamingOff()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        // Refused with the current queue length while streaming is off.
        for (int i = 0; i < 3; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0 /* empty queue */);
        }
        QCOMPARE(hid->lightQueueSize(), 0);

        // A complete frame queued while streaming waits when streaming goes off.
        hid->startLightStream(11);
        for (int i = 0; i < 11; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        }
        hid->stopLightStream();
        hidReportFrame refused = lightReport(0x77);
        QCOMPARE(hid->hidWriteLightData(refused.data(), 64), 11);
        hid->start();
        passSomePhases(hid.get(), id);
        QCOMPARE(countWritten(id, HidCmd::LightFrame), 0);
        hid->startLightStream(11);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LightFrame), 11, WaitMs);
        hid->hidClose();
    }

    void clearLightQueue()
    {
        int id = 0;
        auto hid = openModel("KBD101RGB", &id);
        QVERIFY(hid);
        hid->startLightStream(10);
        for (int i = 0; i < 6; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        }
        hid->m_clearLightQueue = true;
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(hid->lightQueueSize(), 0, WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!hid->m_clearLightQueue, WaitMs);
        QCOMPARE(countWritten(id, HidCmd::LightFrame), 0);
        // The next report starts a fresh frame.
        hidReportFrame frame = lightReport(0);
        QCOMPARE(hid->hidWriteLightData(frame.data(), 64), 0);
        hid->hidClose();
    }

    void handshakeMode_data()
    {
        QTest::addColumn<bool>("appMode");
        QTest::addColumn<int>("byte6");
        QTest::newRow("app mode") << true << 0;
        QTest::newRow("on-board mode") << false << 1;
    }

    void handshakeMode()
    {
        QFETCH(bool, appMode);
        QFETCH(int, byte6);
        int id = 0;
        // Before the open, which starts the handshake timer.
        const int64_t openedAt = hidsim::nowNs();
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        hid->m_isAppMode = appMode;
        hid->start();
        QTRY_VERIFY_WITH_TIMEOUT(countWritten(id, HidCmd::Handshake) >= 1, WaitMs);
        const hidsim::WrittenReport handshake = hidsim::written(id, HidCmd::Handshake).front();
        QVERIFY2(handshake.timeNs - openedAt >= 600 * 1000000LL, "the first handshake came early");
        QCOMPARE(int(handshake.bytes[0]), 0x01);
        QCOMPARE(int(handshake.bytes[5]), 0x01);
        QCOMPARE(int(handshake.bytes[6]), byte6);
        QCOMPARE(hidsim::written(id).front().bytes[1], uint8_t(HidCmd::SerialNumber));
        // It repeats every 700 ms. A write may be late on a busy machine,
        // never early: the k-th comes k intervals after the open at the
        // soonest. The timer keeps its beat, so the one after a late write
        // comes sooner: of five intervals in a row at least one is close to
        // 700 ms however busy the machine, while an interval of twice the
        // length stretches them all.
        const int count = 6;
        QTRY_VERIFY_WITH_TIMEOUT(countWritten(id, HidCmd::Handshake) >= count, WaitMs);
        const auto handshakes = hidsim::written(id, HidCmd::Handshake);
        int64_t shortestGapMs = std::numeric_limits<int64_t>::max();
        for (int k = 0; k < count; ++k) {
            const int64_t sinceOpenMs = (handshakes[size_t(k)].timeNs - openedAt) / 1000000;
            QVERIFY2(sinceOpenMs >= 600 * (k + 1),
                qPrintable(QStringLiteral("handshake %1 after %2 ms").arg(k + 1).arg(sinceOpenMs)));
            QCOMPARE(int(handshakes[size_t(k)].bytes[6]), byte6);
            if (k > 0)
                shortestGapMs = std::min(
                    shortestGapMs, (handshakes[size_t(k)].timeNs - handshakes[size_t(k - 1)].timeNs) / 1000000);
        }
        QVERIFY2(shortestGapMs < 1050,
            qPrintable(QStringLiteral("the handshakes came at least %1 ms apart").arg(shortestGapMs)));
        hid->hidClose();
    }

    void closedDeviceSends()
    {
        hidReportFrame frame(HidCmd::KeyboardLightModeList);
        MainHidInterFace never(3, "KBD100RGB");
        QCOMPARE(never.hidWriteData(frame.data(), 64), -1);
        QCOMPARE(never.hidWriteLightData(frame.data(), 64), -1);
        QCOMPARE(never.hidClose(), 0);
        QVERIFY(!never.isOpen());

        // A path that cannot be opened.
        QSignalSpy opened(&never, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(never.hidOpenPath(0, 0, "/dev/hidraw-none"), -1);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(never.hidWriteData(frame.data(), 64), -1);

        // Open, run and close: every send is refused afterwards.
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        hid->start();
        QCOMPARE(hid->hidClose(), 0);
        QVERIFY(hid->wait(WaitMs));
        QCOMPARE(hid->hidWriteData(frame.data(), 64), -1);
        QCOMPARE(hid->hidWriteLightData(frame.data(), 64), -1);
        QCOMPARE(hid->hidClose(), 0);
        QCOMPARE(hidsim::openHandleCount(), 0);
        QTest::ignoreMessage(QtDebugMsg,
            "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:KBD100RGB  "
            "Stop_m_ShakeHandsRunNum:0");
        hid->onShakeHandsRuning();
    }

    void serialReplyReachesBothSignals()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        QList<unsigned char *> snCopies;
        QList<unsigned char *> dataCopies;
        QList<QByteArray> dataBytes;
        QString snName;
        connect(hid.get(), &MainHidInterFace::sigHidSnGetOver, this, [&](void *, unsigned char *data, QString name) {
            snCopies << data;
            snName = name;
        });
        connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this, [&](unsigned char *data, int length, int) {
            dataCopies << data;
            dataBytes << QByteArray(reinterpret_cast<char *>(data), length);
        });
        hid->start(); // the open queued 0x15; the device answers it
        QTRY_COMPARE_WITH_TIMEOUT(snCopies.size(), 1, WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!dataCopies.isEmpty(), WaitMs);
        QVERIFY(snCopies.front() != dataCopies.front());
        QCOMPARE(
            QByteArray(reinterpret_cast<char *>(snCopies.front()) + 6), QByteArray(hidsim::spec(id).serial.c_str()));
        QCOMPARE(dataBytes.front().at(1), char(HidCmd::SerialNumber));
        QCOMPARE(snName, QStringLiteral("KBD100RGB"));
        hid->hidClose();
        hid->wait();
        QCoreApplication::processEvents();
        for (unsigned char *p : snCopies)
            delete[] p;
        for (unsigned char *p : dataCopies)
            delete[] p;
    }

    void inputReportsAndBadReads()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        stopHandshakes(hid.get());
        struct Received
        {
            int length;
            QByteArray bytes;
        };
        QList<Received> received;
        connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this, [&](unsigned char *data, int length, int index) {
            QCOMPARE(index, 1);
            received << Received { length, QByteArray(reinterpret_cast<char *>(data), 64) };
            delete[] data;
        });
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, WaitMs); // the 0x15 answer
        received.clear();

        // A short read carries its length; the rest of the copy is zero, not
        // left over from the previous read.
        hidsim::Faults faults;
        faults.shortReads = 1;
        faults.shortReadLength = 3;
        hidsim::setFaults(id, faults);
        hidsim::injectBytes(id, { 0x01, 0x04, 0x00, 0x00, 0x00, 0x08, 0x02, 0x00, 0x04 });
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, WaitMs);
        QCOMPARE(received[0].length, 3);
        QCOMPARE(received[0].bytes.left(3), QByteArray("\x01\x04\x00", 3));
        QCOMPARE(received[0].bytes.mid(3), QByteArray(61, '\0'));

        // A full key report arrives whole.
        hidsim::injectBytes(id, { 0x01, 0x04, 0x00, 0x00, 0x00, 0x08, 0x02, 0x00, 0x04 });
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, WaitMs);
        QCOMPARE(received[1].length, 64);
        QCOMPARE(int(received[1].bytes.at(8)), 0x04);

        // Garbage is handed on like any report; the receivers drop unknown commands.
        faults.shortReads = 0;
        faults.garbageReads = 1;
        hidsim::setFaults(id, faults);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, WaitMs);
        QVERIFY(!HidCmd::isKnown(uint8_t(received[2].bytes.at(1))));
        hid->hidClose();
    }

    // A device that vanishes while open: the read fails, the path is no
    // longer listed, so the instance closes and says so; sends are refused.
    void deviceVanishesWhileOpen()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        hidsim::Faults faults;
        faults.vanishOnCommand = HidCmd::SerialNumber;
        hidsim::setFaults(id, faults);
        hid->startLightStream(11);
        QueuedSignalLog lost(hid.get(), &MainHidInterFace::sigDeviceLost);
        const QString path = configPath(id);
        hid->start();
        QTRY_VERIFY_WITH_TIMEOUT(hidsim::pluggedDevices().empty(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, WaitMs);
        QCOMPARE(lost.front().front().toString(), path);
        QVERIFY(hid->wait(WaitMs));
        QVERIFY(!hid->isOpen());
        hidReportFrame frame = lightReport(0);
        QCOMPARE(hid->hidWriteLightData(frame.data(), 64), -1);
        QCOMPARE(hid->hidClose(), 0);
        QCOMPARE(hidsim::openHandleCount(), 0);
    }

    void reportIdOnCollectionPath()
    {
        hidsim::DeviceSpec spec = hidsim::model("KBD100RGB");
        spec.configPath = "\\\\?\\hid#vid_0416&pid_c345&mi_02&col06#8&1";
        const int id = hidsim::plug(spec);
        MainHidInterFace hid(1, "KBD100RGB");
        QCOMPARE(hid.hidOpenPath(0, 0, configPath(id)), 0);
        hid.startLightStream(11);
        hidReportFrame command(HidCmd::LcdConfig);
        QCOMPARE(hid.hidWriteData(command.data(), 64), 0);
        QCOMPARE(int(command.reportId), 0x06); // the caller's buffer is marked too
        for (int i = 0; i < 11; ++i) {
            hidReportFrame frame = lightReport(uint8_t(i));
            QCOMPARE(hid.hidWriteLightData(frame.data(), 64), 0);
        }
        hid.start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LightFrame), 11, WaitMs);
        for (const hidsim::WrittenReport &w : hidsim::written(id))
            QCOMPARE(int(w.bytes[0]), 0x06);
        hid.hidClose();
    }

    void libraryInitialisedOncePerProcess()
    {
        HidLibrary::shutdown();
        hidsim::reset();
        {
            const int id = hidsim::plug(hidsim::model("KBD100RGB"));
            MainHidInterFace enumeration(0, "mainThread");
            MainHidInterFace first(1, "KBD100RGB");
            MainHidInterFace second(2, "KBD101RGB");
            QCOMPARE(first.hidOpenPath(0, 0, configPath(id)), 0);
            first.start();
            first.hidClose();
            QCOMPARE(second.hidOpenPath(0, 0, configPath(id)), 0);
            second.hidClose();
            QVERIFY(enumeration.m_shakeHandsTimer == nullptr);
        }
        QCOMPARE(hidsim::initCount(), 1);
        QCOMPARE(hidsim::exitCount(), 0);
        HidLibrary::shutdown();
        QCOMPARE(hidsim::exitCount(), 1);
        HidLibrary::shutdown();
        QCOMPARE(hidsim::exitCount(), 1);
    }

    // The writer wakes on its queue: a command goes out at once although the
    // device sends nothing and the reader is held inside its read.
    void queuedCommandIsWrittenWithoutInput()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        stopHandshakes(hid.get());
        hidsim::Faults silent;
        silent.replyDelayMs[HidCmd::SerialNumber] = -1;
        silent.replyDelayMs[HidCmd::LcdConfig] = -1;
        hidsim::setFaults(id, silent);
        hidsim::holdReadTimeouts(true);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);
        for (int round = 0; round < 3; ++round) {
            hidReportFrame probe(HidCmd::LcdConfig);
            QCOMPARE(hid->hidWriteData(probe.data(), 64), 0);
            QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LcdConfig), round + 1, WaitMs);
            QCOMPARE(hidsim::activeReads(), 1); // no read ended for the write
        }
        hidsim::holdReadTimeouts(false);
        hid->hidClose();
    }

    // Closing returns at once, without waiting for the read, and the I/O
    // thread ends when the read does; an unplugged device ends the read at
    // once. The reader is held inside its read, so the order is certain.
    void closeAndUnplugEndBlockedRead_data()
    {
        QTest::addColumn<bool>("unplugFirst");
        QTest::newRow("close") << false;
        QTest::newRow("unplug, then close") << true;
    }

    void closeAndUnplugEndBlockedRead()
    {
        QFETCH(bool, unplugFirst);
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        stopHandshakes(hid.get());
        QList<unsigned char *> copies;
        connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this,
            [&](unsigned char *data, int, int) { copies << data; });
        hidsim::holdReadTimeouts(true);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(copies.size(), 1, WaitMs); // the 0x15 answer; the reader waits now
        QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);

        // Should the close wait for the held read, this lets it go after a
        // while, so the test fails instead of hanging.
        std::mutex watchMutex;
        std::condition_variable watchDone;
        bool closed = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(watchMutex);
            if (!watchDone.wait_for(lock, std::chrono::milliseconds(WaitMs), [&] { return closed; }))
                hidsim::holdReadTimeouts(false);
        });
        if (unplugFirst) {
            hidsim::unplug(id);
            QTRY_VERIFY_WITH_TIMEOUT(hidsim::pluggedDevices().empty(), WaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 0, WaitMs); // the read ended at once
        }
        QCOMPARE(hid->hidClose(), 0);
        const bool stillReading = hidsim::activeReads() == 1;
        {
            std::lock_guard<std::mutex> lock(watchMutex);
            closed = true;
        }
        watchDone.notify_all();
        watchdog.join();
        if (unplugFirst) {
            QVERIFY(hid->wait(WaitMs)); // nothing held it
        } else {
            QVERIFY2(stillReading, "the close waited for the read");
            hidsim::holdReadTimeouts(false);
            QVERIFY(hid->wait(WaitMs));
        }
        hidsim::holdReadTimeouts(false);
        QCOMPARE(hidsim::openHandleCount(), 0);
        QCoreApplication::processEvents();
        for (unsigned char *p : copies)
            delete[] p;
    }

    // The simulator's reads mean what the library's mean: a blocking read
    // waits for a report, its time or the end of the device.
    void simulatorBlockingReads_data()
    {
        QTest::addColumn<int>("timeoutMs"); // -1 forever
        QTest::addColumn<QString>("event"); // report, unplug, close, none
        QTest::addColumn<int>("result");
        QTest::newRow("report ends a read without limit") << -1 << "report" << 64;
        QTest::newRow("report ends a long read") << 60000 << "report" << 64;
        QTest::newRow("unplug ends a read without limit") << -1 << "unplug" << -1;
        QTest::newRow("unplug ends a long read") << 60000 << "unplug" << -1;
        QTest::newRow("close ends a read without limit") << -1 << "close" << -1;
        QTest::newRow("a short read times out") << 50 << "none" << 0;
    }

    void simulatorBlockingReads()
    {
        QFETCH(int, timeoutMs);
        QFETCH(QString, event);
        QFETCH(int, result);
        QVERIFY(HidLibrary::init());
        // Closing a handle while a read waits on it breaks the library's
        // rule: the simulator ends the read as the library would, and says so.
        ViolationLog violations;
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        hid_device *device = hid_open_path(hidsim::path(id).c_str());
        QVERIFY(device);
        std::atomic<int> got { -2 };
        std::atomic<int64_t> endedAt { 0 };
        std::thread reader([&] {
            unsigned char buffer[64];
            got = hid_read_timeout(device, buffer, 64, timeoutMs);
            endedAt = hidsim::nowNs();
        });
        // A short read may be over before this looks; the others wait for an event.
        if (event != "none")
            QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);
        const int64_t eventAt = hidsim::nowNs();
        if (event == "report")
            hidsim::injectInput(id, hidsim::makeReport(HidCmd::KeyReport));
        else if (event == "unplug")
            hidsim::unplug(id);
        if (event == "close") {
            hid_close(device); // waits until the read has left
            device = nullptr;
        }
        reader.join();
        QCOMPARE(got.load(), result);
        const int64_t afterMs = (endedAt - eventAt) / 1000000;
        // Far below the long read's limit: the event, not the time, ended it.
        if (event != "none")
            QVERIFY2(afterMs < PromptlyMs, qPrintable(QString::number(afterMs)));
        if (device)
            hid_close(device);
        QCOMPARE(hidsim::openHandleCount(), 0);
        QCOMPARE(int(violations.messages().size()), event == "close" ? 1 : 0);
    }

    // As with the kernel's hidraw nodes, every open handle of a device gets
    // each report it sends: identifying a device while its link reads from
    // it must not lose the answer to either of them.
    void simulatorHandlesEachGetTheReports()
    {
        QVERIFY(HidLibrary::init());
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        hid_device *link = hid_open_path(hidsim::path(id).c_str());
        hid_device *probe = hid_open_path(hidsim::path(id).c_str());
        QVERIFY(link && probe);
        std::atomic<int> linkGot { -2 };
        std::atomic<int> linkCommand { 0 };
        std::thread reader([&] {
            unsigned char buffer[64] = {};
            linkGot = hid_read_timeout(link, buffer, 64, WaitMs);
            linkCommand = buffer[1];
        });
        QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);
        hidsim::injectInput(id, hidsim::makeReport(HidCmd::KeyReport));
        unsigned char buffer[64] = {};
        QCOMPARE(hid_read_timeout(probe, buffer, 64, WaitMs), 64);
        QCOMPARE(int(buffer[1]), int(HidCmd::KeyReport));
        reader.join();
        QCOMPARE(linkGot.load(), 64);
        QCOMPARE(linkCommand.load(), int(HidCmd::KeyReport));
        // Each copy is read once.
        QCOMPARE(hid_read_timeout(probe, buffer, 64, 0), 0);
        QCOMPARE(hid_read_timeout(link, buffer, 64, 0), 0);
        hid_close(probe);
        hid_close(link);
        QCOMPARE(hidsim::openHandleCount(), 0);
    }

    // A write check answers after the commands queued inside it were
    // written, with whether the device took them all; a check on a closed
    // device is refused at once.
    void writeChecksFollowTheWrites_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("written") << false;
        QTest::newRow("refused by the device") << true;
    }
    void writeChecksFollowTheWrites()
    {
        QFETCH(bool, refused);
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        QueuedSignalLog checks(hid.get(), &MainHidInterFace::sigWriteCheckDone);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        hidsim::Faults faults;
        faults.writeFails = refused;
        hidsim::setFaults(id, faults);
        hid->beginWriteCheck();
        for (int i = 0; i < 3; ++i) {
            hidReportFrame report(HidCmd::KeyboardLightConfig);
            QCOMPARE(hid->hidWriteData(report.data(), 64), 0);
        }
        const quint64 check = hid->endWriteCheck();
        QVERIFY(check != 0);
        QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 1, WaitMs);
        QCOMPARE(checks.front().at(0).value<quint64>(), check);
        QCOMPARE(checks.front().at(1).toBool(), !refused);
        if (!refused)
            QCOMPARE(countWritten(id, HidCmd::KeyboardLightConfig), 3);

        // The next check starts clean once the device takes writes again.
        hidsim::setFaults(id, hidsim::Faults());
        hid->beginWriteCheck();
        hidReportFrame report(HidCmd::KeyboardLightConfig);
        QCOMPARE(hid->hidWriteData(report.data(), 64), 0);
        const quint64 next = hid->endWriteCheck();
        QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 2, WaitMs);
        QCOMPARE(checks.at(1).at(0).value<quint64>(), next);
        QVERIFY(checks.at(1).at(1).toBool());

        hid->hidClose();
        QCOMPARE(hid->endWriteCheck(), quint64(0));
    }

    // A queued pause spaces the two reports around it on the wire by its
    // length, keeps light reports back as well, and leaves the caller and
    // every other device free meanwhile.
    void queuedPauseSpacesTheWrites()
    {
        int id = 0;
        int otherId = 0;
        auto hid = openModel("KBD100RGB", &id);
        auto other = openModel("KBD101RGB", &otherId);
        QVERIFY(hid && other);
        hid->start();
        other->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(otherId, HidCmd::SerialNumber), 1, WaitMs);
        hid->m_isLightStreaming = true;
        // Long enough that a busy machine's own delays stay well inside it.
        const int pauseMs = 2000;
        QElapsedTimer caller;
        caller.start();
        hidReportFrame first(HidCmd::LcdConfig);
        QCOMPARE(hid->hidWriteData(first.data(), 64), 0);
        QCOMPARE(hid->hidWritePause(pauseMs), 0);
        hidReportFrame second(HidCmd::KeyboardLightModeList);
        QCOMPARE(hid->hidWriteData(second.data(), 64), 0);
        for (int i = 0; i < hid->lightFrameReports(); ++i) {
            hidReportFrame light = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(light.data(), 64), 0);
        }
        QVERIFY2(caller.elapsed() < pauseMs / 2, "queueing a pause returned only after it");
        // Another device is written to during the pause.
        hidReportFrame probe(HidCmd::LcdConfig);
        QCOMPARE(other->hidWriteData(probe.data(), 64), 0);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(otherId, HidCmd::LcdConfig), 1, WaitMs);
        const int64_t otherAt = hidsim::written(otherId, HidCmd::LcdConfig).front().timeNs;

        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LightFrame), hid->lightFrameReports(), WaitMs);
        QList<int> expected { HidCmd::SerialNumber, HidCmd::LcdConfig, HidCmd::KeyboardLightModeList };
        for (int i = 0; i < hid->lightFrameReports(); ++i)
            expected << HidCmd::LightFrame;
        QCOMPARE(writtenCommands(id), expected);
        const int64_t firstAt = hidsim::written(id, HidCmd::LcdConfig).front().timeNs;
        const int64_t secondAt = hidsim::written(id, HidCmd::KeyboardLightModeList).front().timeNs;
        const int64_t lightAt = hidsim::written(id, HidCmd::LightFrame).front().timeNs;
        QVERIFY2(secondAt - firstAt >= int64_t(pauseMs) * 1000000, "the second report did not wait for the pause");
        // Nor much longer: a busy machine wakes the writer late by far less
        // than the pause's own length.
        QVERIFY2(secondAt - firstAt < 2 * int64_t(pauseMs) * 1000000,
            qPrintable(QStringLiteral("the pause held the writer %1 ms").arg((secondAt - firstAt) / 1000000)));
        QVERIFY(lightAt >= secondAt);
        QVERIFY2(otherAt < firstAt + int64_t(pauseMs) * 1000000, "another device waited for this one's pause");

        // Nothing to pause on a closed device; a pause of no length is no item.
        QCOMPARE(hid->hidWritePause(0), 0);
        hid->hidClose();
        QCOMPARE(hid->hidWritePause(10), -1);
    }

    // A report sent from the reader thread (a key echo) goes out from there,
    // through the read handle, when nothing waits before it; behind a queued
    // pause or queued commands it takes its turn in the queue, so the wire
    // order is the order of the calls.
    void readerThreadWritesWhenNothingWaits_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("queuedBefore");
        QTest::newRow("nothing queued") << 0 << 0;
        // The key comes while the pause runs: long enough that a busy
        // machine cannot let it run out first.
        QTest::newRow("behind a pause") << 2000 << 0;
        QTest::newRow("behind a pause and commands") << 2000 << 5;
    }

    void readerThreadWritesWhenNothingWaits()
    {
        QFETCH(int, pauseMs);
        QFETCH(int, queuedBefore);
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        stopHandshakes(hid.get()); // none may be on its way when the key comes
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        // Echoes each key report on the thread that read it.
        connect(
            hid.get(), &MainHidInterFace::sigHidDataArrived, hid.get(),
            [&](unsigned char *data, int, int) {
                if (data[1] == HidCmd::KeyReport) {
                    hidReportFrame echo(HidCmd::KeyReport);
                    std::memcpy(echo.data() + 6, data + 6, 8);
                    hid->hidWriteData(echo.data(), 64);
                }
                delete[] data;
            },
            Qt::DirectConnection);
        // Before the pause is queued: it cannot have begun earlier.
        const int64_t pausedAt = hidsim::nowNs();
        if (pauseMs > 0)
            QCOMPARE(hid->hidWritePause(pauseMs), 0);
        for (int i = 0; i < queuedBefore; ++i) {
            hidReportFrame command(HidCmd::LcdConfig);
            QCOMPARE(hid->hidWriteData(command.data(), 64), 0);
        }
        hidsim::Report key {};
        key[1] = HidCmd::KeyReport;
        key[8] = 0x04;
        hidsim::injectInput(id, key);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::KeyReport), 1, WaitMs);
        const hidsim::WrittenReport echo = hidsim::written(id, HidCmd::KeyReport).front();
        QCOMPARE(int(echo.bytes[8]), 0x04);
        const std::vector<hidsim::WrittenReport> commands = hidsim::written(id, HidCmd::LcdConfig);
        QCOMPARE(int(commands.size()), queuedBefore);
        if (pauseMs == 0 && queuedBefore == 0) {
            QVERIFY2(echo.handle == hid->m_readDevice, "the echo waited for the writer thread");
        } else {
            QVERIFY2(echo.handle == hid->m_writeDevice, "the echo overtook what was queued before it");
            if (pauseMs > 0)
                QVERIFY2(echo.timeNs - pausedAt >= int64_t(pauseMs) * 1000000, "the echo was written in the pause");
            for (const hidsim::WrittenReport &command : commands)
                QVERIFY(command.timeNs <= echo.timeNs);
        }
    }

    // A close ends a pause at once; what was queued behind it is not written.
    void closeEndsAQueuedPause()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        stopHandshakes(hid.get()); // only the report behind the pause is queued after it
        // A pause no test outlives.
        QCOMPARE(hid->hidWritePause(120000), 0);
        hidReportFrame behind(HidCmd::LcdConfig);
        QCOMPARE(hid->hidWriteData(behind.data(), 64), 0);
        // The close comes once the writer is in the pause: it has taken it
        // from the queue, where only the report behind it waits.
        const auto queued = [&hid] {
            std::lock_guard<std::mutex> lock(hid->m_cmdQueueMutex);
            return hid->m_cmdQueue.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(queued(), 1, WaitMs);
        QElapsedTimer clock;
        clock.start();
        hid->hidClose();
        QVERIFY2(hid->wait(WaitMs), "the writer stayed in its pause after the close");
        QVERIFY2(clock.elapsed() < PromptlyMs, "the writer stayed in its pause after the close");
        QCOMPARE(countWritten(id, HidCmd::LcdConfig), 0);
    }

    void destroyedWhileRunning()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        hid.reset(); // closes the device and waits for its loop
        QCOMPARE(hidsim::openHandleCount(), 0);
    }
    // The simulator's check of the library's rule: calls that overlap on one
    // handle or on the process-wide error state are reported, naming both;
    // calls on two handles of one device are not.
    void simulatorReportsOverlappingCalls_data()
    {
        QTest::addColumn<QString>("second"); // what runs while a read or an open waits
        QTest::addColumn<QString>("message"); // empty: no report
        QTest::newRow("write on the reading handle") << "write same" << "hid_write called on the handle of %1 while hid_read_timeout is running on it";
        QTest::newRow("error text of the reading handle") << "error same" << "hid_error called on the handle of %1 while hid_read_timeout is running on it";
        QTest::newRow("close of the reading handle") << "close same" << "hid_close called on the handle of %1 while hid_read_timeout is running on it";
        QTest::newRow("write on another handle") << "write other" << "";
        QTest::newRow("enumeration during an open") << "enumerate" << "hid_enumerate called on the process-wide error state while hid_open_path is running on it";
        QTest::newRow("global error text during an open") << "global error" << "hid_error called on the process-wide error state while hid_open_path is running on it";
    }

    void simulatorReportsOverlappingCalls()
    {
        QFETCH(QString, second);
        QFETCH(QString, message);
        QVERIFY(HidLibrary::init());
        ViolationLog log;
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        const std::string path = hidsim::path(id);
        hidReportFrame frame(HidCmd::LcdConfig);
        if (second == "enumerate" || second == "global error") {
            // The second call must run while the open is held. A busy machine
            // may let a short hold run out first: then it is tried again with
            // a longer one, until the call both began and ended inside it.
            bool inside = false;
            for (int holdMs = 200; !inside && holdMs <= 51200; holdMs *= 4) {
                log.clear();
                hidsim::Faults hold;
                hold.openHoldMs = holdMs;
                hidsim::setFaults(id, hold);
                hid_device *opened = nullptr;
                std::thread opener([&] { opened = hid_open_path(path.c_str()); });
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
                while (hidsim::heldOpens() == 0 && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::yield();
                const bool held = hidsim::heldOpens() == 1;
                if (second == "enumerate")
                    hid_free_enumeration(hid_enumerate(0, 0));
                else
                    hid_error(nullptr);
                inside = held && hidsim::heldOpens() == 1;
                opener.join();
                QVERIFY2(held, "the open was never held");
                QVERIFY(opened);
                hid_close(opened);
            }
            QVERIFY2(inside, "the call never ran while the open was held");
        } else {
            hid_device *reading = hid_open_path(path.c_str());
            hid_device *other = hid_open_path(path.c_str());
            QVERIFY(reading && other);
            std::thread reader([&] {
                unsigned char buffer[64];
                hid_read_timeout(reading, buffer, 64, -1);
            });
            QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);
            if (second == "write same")
                hid_write(reading, frame.data(), 64);
            else if (second == "error same")
                hid_error(reading);
            else if (second == "write other")
                hid_write(other, frame.data(), 64);
            if (second == "close same") {
                hid_close(reading); // ends the read
                reading = nullptr;
            } else {
                hidsim::injectInput(id, hidsim::makeReport(HidCmd::KeyReport));
            }
            reader.join();
            hid_close(other);
            if (reading)
                hid_close(reading);
        }
        const std::vector<std::string> found = log.messages();
        if (message.isEmpty()) {
            QCOMPARE(int(found.size()), 0);
        } else {
            QCOMPARE(int(found.size()), 1);
            QCOMPARE(QString::fromStdString(found.front()),
                "hidapi threading rule broken: " + message.replace("%1", QString::fromStdString(path)));
        }
    }

    // The reader waits inside the library while the writer writes commands
    // and light reports, and asks for the error text of a failed write: none
    // of it may overlap on one handle. The simulator aborts the test when it
    // does; the reader is held inside its read, so the overlap would be certain.
    void readerAndWriterNeverShareAHandle()
    {
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        stopHandshakes(hid.get());
        hidsim::holdReadTimeouts(true);
        hid->startLightStream(11);
        QueuedSignalLog errors(hid.get(), &MainHidInterFace::sigHidWriteErrorInfo);
        hid->start();
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::SerialNumber), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hidsim::activeReads(), 1, WaitMs);
        hidReportFrame command(HidCmd::LcdConfig);
        QCOMPARE(hid->hidWriteData(command.data(), 64), 0);
        QTRY_COMPARE_WITH_TIMEOUT(countWritten(id, HidCmd::LcdConfig), 1, WaitMs);
        hidsim::Faults faults;
        faults.writeFails = true;
        hidsim::setFaults(id, faults);
        for (int i = 0; i < 11; ++i) {
            hidReportFrame light = lightReport(uint8_t(i));
            QCOMPARE(hid->hidWriteLightData(light.data(), 64), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 11, WaitMs);
        // Light writes that fail report the library's error text.
        QCOMPARE(errors.front().front().toString(), QStringLiteral("hid_write lightData ERROR:[-1] write failed"));
        QCOMPARE(hidsim::activeReads(), 1); // the read went on all the while
        hidsim::holdReadTimeouts(false);
        hid->hidClose();
        QVERIFY(hid->wait(WaitMs));
    }

    // Opening (here held inside the library for a while) and enumerating
    // from another thread both touch the library's process-wide error state:
    // the enumeration waits for the open. The simulator aborts the test when
    // they overlap.
    void openAndEnumerationNeverOverlap()
    {
        const int held = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::Faults hold;
        hold.openHoldMs = 150;
        hidsim::setFaults(held, hold);
        QStringList seen;
        std::atomic<bool> openReturned { false };
        std::thread enumerator([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
            while (hidsim::heldOpens() == 0 && !openReturned && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            seen = getHidListThread::scanPaths();
        });
        MainHidInterFace hid(1, "KBD100RGB");
        const int opened = hid.hidOpenPath(0, 0, configPath(held));
        openReturned = true;
        enumerator.join();
        QCOMPARE(opened, 0);
        QCOMPARE(seen, QStringList { configPath(held) });
        hid.hidClose();
        QCOMPARE(hidsim::openHandleCount(), 0);
    }

    // A read that fails on a device still listed: the link opens it again
    // and reads on; one that is gone, or whose reads keep failing, ends the
    // link (sigDeviceLost, every handle closed, waiting write checks failed).
    void failedRead_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("one failed read") << "fail once" << true;
        QTest::newRow("device unplugged") << "unplug" << false;
        QTest::newRow("reads keep failing") << "fail always" << false;
    }

    void failedRead()
    {
        QFETCH(QString, cause);
        QFETCH(bool, reopened);
        int id = 0;
        auto hid = openModel("KBD100RGB", &id);
        QVERIFY(hid);
        QList<int> arrived;
        connect(hid.get(), &MainHidInterFace::sigHidDataArrived, this, [&](unsigned char *data, int, int) {
            arrived << data[1];
            delete[] data;
        });
        QueuedSignalLog lost(hid.get(), &MainHidInterFace::sigDeviceLost);
        QueuedSignalLog checks(hid.get(), &MainHidInterFace::sigWriteCheckDone);
        const QString path = configPath(id);
        hid->start();
        QTRY_VERIFY_WITH_TIMEOUT(arrived.contains(HidCmd::SerialNumber), WaitMs);
        if (cause == "unplug") {
            hidsim::unplug(id);
        } else {
            hidsim::Faults faults;
            faults.readFailures = cause == "fail once" ? 1 : 1000000;
            hidsim::setFaults(id, faults);
            hidsim::injectInput(id, hidsim::makeReport(HidCmd::Handshake)); // wakes the read
        }
        if (reopened) {
            QTRY_COMPARE_WITH_TIMEOUT(hidsim::faults(id).readFailures, 0, WaitMs);
            // Reading goes on: a key report sent afterwards arrives, and
            // commands still reach the device.
            hidsim::injectInput(id, hidsim::makeReport(HidCmd::KeyReport));
            QTRY_VERIFY_WITH_TIMEOUT(arrived.contains(HidCmd::KeyReport), WaitMs);
            hid->beginWriteCheck();
            hidReportFrame command(HidCmd::LcdConfig);
            QCOMPARE(hid->hidWriteData(command.data(), 64), 0);
            hid->endWriteCheck();
            QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 1, WaitMs);
            QVERIFY(checks.front().at(1).toBool());
            QVERIFY(hid->isOpen());
            QCOMPARE(lost.count(), 0);
            QCOMPARE(hidsim::openHandleCount(), 2);
            hid->hidClose();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, WaitMs);
            QCOMPARE(lost.front().front().toString(), path);
            QVERIFY(hid->wait(WaitMs));
            QVERIFY(!hid->isOpen());
            QCOMPARE(hidsim::openHandleCount(), 0);
            hidReportFrame command(HidCmd::LcdConfig);
            QCOMPARE(hid->hidWriteData(command.data(), 64), -1);
        }
        QVERIFY(hid->wait(WaitMs));
        QCOMPARE(hidsim::openHandleCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_HidIoThread)
#include "tst_hidiothread.moc"
