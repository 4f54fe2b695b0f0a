#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestCase.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "playMacroThread.h"
#include "xmlInterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

using namespace LinkTestSupport;

namespace {

const int KeyA = 4;
const int KeyB = 5;
const int MouseRight = 2;
const int MouseBack = 8;
const int MouseDpi = 32;
// The echo takes well under a millisecond when nothing waits; only a fault
// misses this, however busy the machine (a sanitizer build among many other
// programs).
const int EchoDeadlineMs = 30000;

// Counts the reports of one command the simulated device receives, and lets
// a thread wait for them without running any event loop.
class WriteWatch
{
public:
    void install(int deviceId, uint8_t command)
    {
        std::shared_ptr<State> state = m_state;
        hidsim::setHandler(deviceId, command, [state](hidsim::SimDevice &, const hidsim::Report &) {
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                ++state->count;
            }
            state->written.notify_all();
        });
    }
    // True when at least count reports arrived before the deadline.
    bool waitFor(int count, int deadlineMs = EchoDeadlineMs)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->written.wait_for(
            lock, std::chrono::milliseconds(deadlineMs), [&] { return m_state->count >= count; });
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->count;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable written;
        int count = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

QByteArray keys(uint8_t modifiers, std::initializer_list<int> usages)
{
    QByteArray out(8, 0);
    out[0] = char(modifiers);
    int i = 2;
    for (int u : usages)
        out[i++] = char(u);
    return out;
}

QByteArray toBytes(const std::vector<uint8_t> &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

void inject(int deviceId, const QByteArray &bytes)
{
    hidsim::Report report {};
    std::memcpy(report.data(), bytes.constData(), size_t(std::min(bytes.size(), int(report.size()))));
    hidsim::injectInput(deviceId, report);
}

macroEventInfo keyEvent(int mark, int delayMs, int usage, bool down)
{
    macroEventInfo info;
    std::memset(&info, 0, sizeof(info));
    std::snprintf(info.mark, sizeof(info.mark), "%d", mark);
    std::snprintf(info.delay, sizeof(info.delay), "%d", delayMs);
    std::snprintf(info.type, sizeof(info.type), "key");
    std::snprintf(info.keyCode, sizeof(info.keyCode), "%d", usage);
    std::snprintf(info.codeName, sizeof(info.codeName), "code %d", usage);
    std::snprintf(info.operateExplain, sizeof(info.operateExplain), "%s", down ? "down" : "up");
    return info;
}

// Notes the thread each signal it is connected to arrives on.
class ThreadRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QThread *> threads;
public slots:
    void hit() { threads << QThread::currentThread(); }
};

} // namespace

// The keys of a device are handled off the GUI thread: their echo never waits
// for it, what must run there still does, and closing ends it all cleanly.
class tst_KeyPath : public LinkTestCase
{
    Q_OBJECT

private:
    // A macro of usage B pressed and released, bound to key A in profile 1.
    void bindMacroToKeyA(int mode, int stepMs)
    {
        std::list<macroEventInfo> events { keyEvent(1, stepMs, KeyB, true), keyEvent(2, stepMs, KeyB, false) };
        QVERIFY(m_xml.addBindMacro(m_profile.toStdString(), "1", events, "7", "macro"));
        setKeyItem(m_xml, m_profile, 1, KeyA, 1, "7", mode, 1);
    }

private slots:
    void initTestCase() { installModelList({ "KBD100RGB", "MSD001" }); }
    void cleanup() { closeDevice(); }

    // The GUI thread is held busy (here, in the test itself, which returns to
    // no event loop) while the device sends a report; the echo is on the wire
    // all the same.
    void echoWhileGuiThreadBusy_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hidType");
        QTest::addColumn<int>("itemCode"); // -1: no item
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("itemValue");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("echoCommand");
        QTest::addColumn<int>("from"); // bytes compared of the echo
        QTest::addColumn<QByteArray>("echo");

        std::vector<uint8_t> full(13);
        for (size_t i = 0; i < full.size(); ++i)
            full[i] = uint8_t(0x30 + i);
        QTest::newRow("key") << "KBD100RGB" << 0 << -1 << 0 << "" << toBytes(keyReport(0, { KeyA })) << 0x04 << 6
                             << keys(0, { KeyA });
        QTest::newRow("remapped key") << "KBD100RGB" << 0 << KeyA << 0 << "5" << toBytes(keyReport(0, { KeyA }))
                                      << 0x04 << 6 << keys(0, { KeyB });
        QTest::newRow("key combination") << "KBD100RGB" << 0 << KeyA << 2 << "1,6"
                                         << toBytes(keyReport(0, { KeyA })) << 0x04 << 6 << keys(0x01, { 6 });
        QTest::newRow("key as mouse button") << "KBD100RGB" << 0 << KeyA << 4 << "0"
                                             << toBytes(keyReport(0, { KeyA })) << 0x13 << 6 << QByteArray("\x01", 1);
        QTest::newRow("full key report") << "KBD100RGB" << 0 << -1 << 0 << "" << toBytes(report(0x05, full)) << 0x05
                                         << 6 << toBytes(full);
        QTest::newRow("multimedia key") << "KBD100RGB" << 0 << -1 << 0 << "" << toBytes(report(0x06, { 1, 0, 0, 0 }))
                                        << 0x06 << 6 << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("mouse button") << "MSD001" << 1 << -1 << 0 << "" << toBytes(mouseReport(MouseRight)) << 0x40
                                      << 6 << QByteArray(1, char(MouseRight));
        QTest::newRow("mouse button as key") << "MSD001" << 1 << MouseRight << 0 << "4"
                                             << toBytes(mouseReport(MouseRight)) << 0x04 << 6 << keys(0, { KeyA });
    }

    void echoWhileGuiThreadBusy()
    {
        QFETCH(QString, model);
        QFETCH(int, hidType);
        QFETCH(int, itemCode);
        QFETCH(int, itemType);
        QFETCH(QString, itemValue);
        QFETCH(QByteArray, input);
        QFETCH(int, echoCommand);
        QFETCH(int, from);
        QFETCH(QByteArray, echo);

        QVERIFY(openDevice(model, hidType));
        if (itemCode >= 0)
            setKeyItem(m_xml, m_profile, 1, itemCode, itemType, itemValue);
        WriteWatch watch;
        watch.install(m_id, uint8_t(echoCommand));

        inject(m_id, input);
        const bool echoed = watch.waitFor(1);
        QVERIFY2(echoed, "no echo while the GUI thread was busy");
        QCOMPARE(bytes(lastWritten(m_id, uint8_t(echoCommand)), from, from + echo.size() - 1), echo);
    }

    // A macro's key events are echoed while the GUI thread is busy, and the
    // release at its end too.
    void macroPlaysWhileGuiThreadBusy()
    {
        QVERIFY(openDevice("KBD100RGB", 0));
        bindMacroToKeyA(playMacroThread::PlayOnce, 10);
        WriteWatch watch;
        watch.install(m_id, 0x04);

        inject(m_id, toBytes(keyReport(0, { KeyA })));
        // The key's own echo, B pressed, B released.
        QVERIFY2(watch.waitFor(3), qPrintable(QStringLiteral("%1 echoes").arg(watch.count())));
        const std::vector<hidsim::WrittenReport> written = hidsim::written(m_id, 0x04);
        QCOMPARE(bytes(written.at(1).bytes, 6, 13), keys(0, { KeyB }));
        QCOMPARE(bytes(written.at(2).bytes, 6, 13), keys(0, {}));
    }

    // What belongs to the GUI thread reaches it: the link's signals for a
    // profile-switch key, the DPI key and the sniper key come on the GUI
    // thread with their values.
    void guiFunctionsOnGuiThread_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hidType");
        QTest::addColumn<int>("itemCode"); // -1: no item
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("itemValue");
        QTest::addColumn<QByteArray>("press");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument"); // invalid: none

        QTest::newRow("profile switch") << "KBD100RGB" << 0 << KeyA << 7 << "2" << toBytes(keyReport(0, { KeyA }))
                                        << QByteArray(SIGNAL(sigCustomEventChangProfile(int))) << QVariant(2);
        QTest::newRow("profile switch on a mouse button")
            << "MSD001" << 1 << MouseBack << 7 << "2" << toBytes(mouseReport(MouseBack))
            << QByteArray(SIGNAL(sigCustomEventChangProfile(int))) << QVariant(2);
        QTest::newRow("dpi key") << "MSD001" << 1 << -1 << 0 << "" << toBytes(mouseReport(MouseDpi))
                                 << QByteArray(SIGNAL(sigMouseTriggeredDPIkey())) << QVariant();
        QTest::newRow("sniper key") << "MSD001" << 1 << MouseBack << 4 << "7" << toBytes(mouseReport(MouseBack))
                                    << QByteArray(SIGNAL(sigMouseActivatesSniperKey(bool))) << QVariant(true);
    }

    void guiFunctionsOnGuiThread()
    {
        QFETCH(QString, model);
        QFETCH(int, hidType);
        QFETCH(int, itemCode);
        QFETCH(int, itemType);
        QFETCH(QString, itemValue);
        QFETCH(QByteArray, press);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);

        QVERIFY(openDevice(model, hidType));
        if (itemCode >= 0)
            setKeyItem(m_xml, m_profile, 1, itemCode, itemType, itemValue);
        ThreadRecorder recorder;
        QVERIFY(connect(m_link.get(), signal.constData(), &recorder, SLOT(hit()), Qt::DirectConnection));
        QSignalSpy spy(m_link.get(), signal.constData());

        inject(m_id, press);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, EchoDeadlineMs);
        if (argument.isValid())
            QCOMPARE(spy.at(0).at(0), argument);
        QCOMPARE(recorder.threads.size(), 1);
        QVERIFY2(recorder.threads.first() == QThread::currentThread(), "the signal came on another thread");
    }

    // A text key pastes: its text goes on the clipboard on the GUI thread,
    // and the paste chord, with every report after it, waits for that.
    void textWaitsForTheClipboard()
    {
        QVERIFY(openDevice("KBD100RGB", 0));
        const QString text = QStringLiteral("pasted %1").arg(QDateTime::currentMSecsSinceEpoch());
        setKeyItem(m_xml, m_profile, 1, KeyA, 6, text);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        WriteWatch keyEchoes;
        keyEchoes.install(m_id, 0x04);
        WriteWatch probe;
        probe.install(m_id, 0x21);

        // Handled by the key path while this thread runs no event loop; the
        // command queue is then drained up to a probe queued after them.
        deliverToKeyPath(keyReport(0, { KeyA }));
        deliverToKeyPath(keyReport(0, { KeyA, KeyB }));
        m_link->inquireLcdConfig();
        QVERIFY(probe.waitFor(1));
        QCOMPARE(keyEchoes.count(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        QTRY_COMPARE_WITH_TIMEOUT(keyEchoes.count(), 2, EchoDeadlineMs);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        const std::vector<hidsim::WrittenReport> written = hidsim::written(m_id, 0x04);
#ifdef Q_OS_MACOS
        const uint8_t paste = 0x08;
#else
        const uint8_t paste = 0x01;
#endif
        QCOMPARE(bytes(written.at(0).bytes, 6, 13), keys(paste, { 25 }));
        QCOMPARE(bytes(written.at(1).bytes, 6, 13), keys(paste, { 25, KeyB }));
    }

    // Closing the link, or losing the device, while keys are held, a macro
    // plays or a paste waits for the GUI thread ends everything: the macro
    // thread is gone and nothing is used after it was freed (sanitizer run).
    void closeWhileBusy_data()
    {
        QTest::addColumn<int>("macroMode"); // of key A; 0 no macro
        QTest::addColumn<int>("itemType"); // of key A without a macro; -1 none
        QTest::addColumn<bool>("unplug");

        QTest::newRow("keys held") << 0 << -1 << false;
        QTest::newRow("keys held, device unplugged") << 0 << 0 << true;
        QTest::newRow("macro while held") << int(playMacroThread::PlayWhileHeld) << -1 << false;
        QTest::newRow("toggled macro, device unplugged") << int(playMacroThread::PlayToggle) << -1 << true;
        QTest::newRow("paste waiting") << 0 << 6 << false;
        QTest::newRow("paste waiting, device unplugged") << 0 << 6 << true;
    }

    void closeWhileBusy()
    {
        QFETCH(int, macroMode);
        QFETCH(int, itemType);
        QFETCH(bool, unplug);

        QVERIFY(openDevice("KBD100RGB", 0));
        const bool macro = macroMode != 0;
        if (macro)
            bindMacroToKeyA(macroMode, 20);
        else if (itemType >= 0)
            setKeyItem(m_xml, m_profile, 1, KeyA, itemType, itemType == 6 ? "text" : "7");

        deliverToKeyPath(keyReport(0, { KeyA, KeyB }));
        QPointer<playMacroThread> thread;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) {
            if (!keys.m_keyMacroThreads.isEmpty())
                thread = keys.m_keyMacroThreads.first();
        });
        QCOMPARE(!thread.isNull(), macro);
        inject(m_id, toBytes(keyReport(0, { KeyA, KeyB, 6 })));
        if (unplug) {
            QSignalSpy lost(m_link.get(), &DDeviceKeyboardLink::sigDeviceLost);
            QVERIFY(hidsim::unplug(m_id));
            QVERIFY(lost.wait(EchoDeadlineMs));
        }
        m_link.reset();
        QVERIFY(thread.isNull());
        QCoreApplication::processEvents();
    }

private:
    // Hands a report to the key path and returns once it was handled there,
    // without running the GUI thread's event loop.
    void deliverToKeyPath(const std::vector<uint8_t> &bytes)
    {
        auto *copy = new unsigned char[64];
        std::memset(copy, 0, 64);
        std::memcpy(copy, bytes.data(), std::min<size_t>(bytes.size(), 64));
        m_link->callKeyPath([copy](DDeviceKeyPath &keys) { keys.handleReport(copy); });
    }
};

QTEST_MAIN(tst_KeyPath)
#include "tst_keypath.moc"
