#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestCase.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "playMacroThread.h"
#include "xmlInterface.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <mutex>

using namespace LinkTestSupport;

namespace {

const int KeyA = 4; // the macro key
const int KeyB = 5;
const int KeyC = 6;

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;
// A delay no playback gets through while a test looks at it: the playback
// waits in it until the test ends it.
const int EndlessMs = 120000;
// Far below EndlessMs, far above anything a busy machine takes.
const int PromptlyMs = 20000;

struct Event
{
    int delay;
    const char *type;
    int code;
    bool down;
};

macroEventInfo makeEvent(const Event &e, int mark)
{
    macroEventInfo info;
    std::memset(&info, 0, sizeof(info));
    std::snprintf(info.mark, sizeof(info.mark), "%d", mark);
    std::snprintf(info.delay, sizeof(info.delay), "%d", e.delay);
    std::snprintf(info.type, sizeof(info.type), "%s", e.type);
    std::snprintf(info.keyCode, sizeof(info.keyCode), "%d", e.code);
    std::snprintf(info.codeName, sizeof(info.codeName), "code %d", e.code);
    std::snprintf(info.operateExplain, sizeof(info.operateExplain), "%s", e.down ? "down" : "up");
    return info;
}

QByteArray keys(std::initializer_list<int> usages)
{
    QByteArray out(8, 0);
    int i = 2;
    for (int u : usages)
        out[i++] = char(u);
    return out;
}

} // namespace

// Playback of a key's bound macro in its four modes.
class tst_MacroPlay : public LinkTestCase
{
    Q_OBJECT

private:
    void bindMacro(int macroIndex, std::initializer_list<Event> events)
    {
        std::list<macroEventInfo> list;
        int mark = 1;
        for (const Event &e : events)
            list.push_back(makeEvent(e, mark++));
        const QByteArray index = QByteArray::number(macroIndex);
        QVERIFY(m_xml.addBindMacro(m_profile.toStdString(), "1", list, index.constData(), "macro"));
    }

    void setMacroKey(int keyCode, int macroIndex, int mode, int repeatNum = 1)
    {
        setKeyItem(m_xml, m_profile, 1, keyCode, 1, QString::number(macroIndex), mode, repeatNum);
    }

    void press(int keyCode) { deliver(m_link.get(), keyReport(0, { uint8_t(keyCode) })); }
    void release() { deliver(m_link.get(), keyReport(0, {})); }

    // Key reports written, as 8-byte reports, without the echoes of the
    // device's own key reports.
    QList<QByteArray> keyReports()
    {
        QList<QByteArray> out;
        for (const hidsim::WrittenReport &w : hidsim::written(m_id, 0x04))
            out << bytes(w.bytes, 6, 13);
        return out;
    }

    // How many times the key reports go from without the key to with it. A
    // device's own key report that comes while a macro holds a key is
    // answered with that key held, so a key held once may be in several
    // reports in a row.
    int pressesOf(int usage)
    {
        int n = 0;
        bool held = false;
        for (const QByteArray &r : keyReports()) {
            const bool now = r.mid(2).contains(char(usage));
            n += now && !held;
            held = now;
        }
        return n;
    }

    int countOf(const QByteArray &report)
    {
        int n = 0;
        for (const QByteArray &r : keyReports())
            n += r == report;
        return n;
    }

    // The macro threads of the key path, watched from here (taken on its thread).
    QPointer<playMacroThread> onlyThread()
    {
        QPointer<playMacroThread> thread;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) {
            if (!keys.m_runningMacroThreads.isEmpty())
                thread = keys.m_runningMacroThreads.first();
            else if (!keys.m_keyMacroThreads.isEmpty())
                thread = keys.m_keyMacroThreads.first();
        });
        return thread;
    }
    QList<QPointer<playMacroThread>> runningThreads()
    {
        QList<QPointer<playMacroThread>> threads;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) {
            for (playMacroThread *thread : qAsConst(keys.m_runningMacroThreads))
                threads << thread;
        });
        return threads;
    }
    int keyMacroCount()
    {
        int count = -1;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) { count = keys.m_keyMacroThreads.size(); });
        return count;
    }

private slots:
    void initTestCase() { installModelList({ "KBD100RGB" }); }

    void init() { QVERIFY(openDevice("KBD100RGB", 0)); }
    void cleanup() { closeDevice(); }

    void playOnce()
    {
        bindMacro(7, { { 10, "key", KeyB, true }, { 10, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 1);
        press(KeyA);
        // On a busy machine the macro may have played through already, and
        // its thread be gone from the lists before the end released its
        // keys: the mouse-key report of that release is waited for as well.
        QPointer<playMacroThread> thread = onlyThread();
        release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull() && writtenCount(m_id, 0x13) >= 1, WaitMs);
        QVERIFY(runningThreads().isEmpty());
        QVERIFY(drainQueue());
        QCOMPARE(pressesOf(KeyB), 1);
        QCOMPARE(keyReports().last(), keys({}));
        QVERIFY(writtenCount(m_id, 0x13) >= 1);
        QCOMPARE(bytes(lastWritten(m_id, 0x13), 6, 11), QByteArray(6, 0));
    }

    void playRepeated_data()
    {
        QTest::addColumn<int>("repeatNum");
        QTest::newRow("three times") << 3;
        QTest::newRow("none") << 0;
    }

    void playRepeated()
    {
        QFETCH(int, repeatNum);
        bindMacro(7, { { 10, "key", KeyB, true }, { 10, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 2, repeatNum);
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        release();
        // The end of the playback releases its keys with a mouse-key report.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull() && writtenCount(m_id, 0x13) >= 1, WaitMs);
        QVERIFY(drainQueue());
        QCOMPARE(pressesOf(KeyB), repeatNum);
        QCOMPARE(keyReports().last(), keys({}));
    }

    // Toggle: the first press starts, the second stops, the third starts
    // anew; releases do nothing.
    void playToggled()
    {
        bindMacro(7, { { 15, "key", KeyB, true }, { 15, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 3);
        press(KeyA);
        release();
        QPointer<playMacroThread> first = onlyThread();
        QVERIFY(first);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) >= 3, WaitMs);
        QVERIFY(first); // a release does not stop it

        press(KeyA);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), WaitMs);
        QVERIFY(keyMacroCount() == 0);
        QVERIFY(drainQueue());
        const int played = countOf(keys({ KeyB }));
        QCOMPARE(keyReports().last(), keys({}));
        release();

        press(KeyA);
        QPointer<playMacroThread> second = onlyThread();
        QVERIFY(second && second != first);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) > played, WaitMs);
        release();
        press(KeyA);
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), WaitMs);
    }

    void playWhileHeld()
    {
        bindMacro(7, { { 15, "key", KeyB, true }, { 15, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 4);
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) >= 2, WaitMs); // passes repeat while held
        release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), WaitMs);
        QVERIFY(drainQueue());
        const int played = countOf(keys({ KeyB }));
        QCOMPARE(keyReports().last(), keys({}));
        QVERIFY(drainQueue());
        QCOMPARE(countOf(keys({ KeyB })), played);
        const int presses = pressesOf(KeyB);

        // The release neither waits for the playback nor lets it finish the
        // delay under way: here B is held for a delay no test outlives.
        bindMacro(8, { { 15, "key", KeyB, true }, { EndlessMs, "key", KeyB, false } });
        setMacroKey(KeyA, 8, 4);
        press(KeyA);
        thread = onlyThread();
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) > played, WaitMs);
        QElapsedTimer clock;
        clock.start();
        release();
        QVERIFY2(clock.elapsed() < PromptlyMs, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), WaitMs);
        QVERIFY(drainQueue());
        QCOMPARE(keyReports().last(), keys({}));
        QCOMPARE(pressesOf(KeyB), presses + 1);
    }

    // Mouse events become mouse-key reports; wheel and side buttons are not
    // played but their delays pass.
    void mouseEvents()
    {
        bindMacro(7,
            { { 10, "mouse", 513, true }, { 10, "mouse", 522, true }, { 60, "mouse", 523, true },
                { 60, "mouse", 524, true }, { 10, "mouse", 514, false }, { 10, "mouse", 516, true },
                { 10, "mouse", 519, true }, { 10, "mouse", 517, false }, { 10, "mouse", 520, false } });
        setMacroKey(KeyA, 7, 1);
        const qint64 pressedAt = hidsim::nowNs();
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull() && writtenCount(m_id, 0x13) >= 7, WaitMs);
        QVERIFY(drainQueue());
        const std::vector<hidsim::WrittenReport> reports = hidsim::written(m_id, 0x13);
        QList<int> buttons;
        for (const hidsim::WrittenReport &w : reports)
            buttons << w.bytes[6];
        // Played: left down, left up, right down, middle down, right up,
        // middle up, then the end of the macro.
        QCOMPARE(buttons, (QList<int> { 1, 0, 2, 6, 4, 0, 0 }));
        // The left button goes up after the delays of the five events up to
        // it (150 ms from the start), not after the played ones only (20 ms).
        // Counted from before the press, which is before the playback began,
        // so that a late write of the press cannot shorten it.
        const qint64 upAfterMs = (reports[1].timeNs - pressedAt) / 1000000;
        QVERIFY2(upAfterMs >= 145, qPrintable(QString::number(upAfterMs)));
    }

    void delays_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("minimumMs");
        QTest::newRow("3 waits 10") << 3 << 10;
        QTest::newRow("not a number waits 10") << -1 << 10;
        QTest::newRow("250") << 250 << 250;
        // Long enough that a step waited twice is late by far more than a
        // busy machine makes it.
        QTest::newRow("2000") << 2000 << 2000;
    }

    // Measured where the events leave the playback thread.
    void delays()
    {
        QFETCH(int, delay);
        QFETCH(int, minimumMs);
        bindMacro(7, { { 10, "key", KeyB, true }, { delay, "key", KeyB, false }, { 10, "key", KeyC, true } });
        playMacroThread thread(m_link.get());
        std::mutex mutex;
        QList<qint64> playedAt;
        QElapsedTimer clock;
        clock.start();
        connect(
            &thread, &playMacroThread::sigPlayMacroKeyDecSend, this,
            [&](int, int, int) {
                std::lock_guard<std::mutex> locker(mutex);
                playedAt << clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        thread.setup(&m_xml, m_profile.toLocal8Bit().constData(), 1);
        thread.control(1, 1, 7, 1);
        QVERIFY(thread.wait(WaitMs));
        QList<qint64> times;
        {
            std::lock_guard<std::mutex> locker(mutex);
            times = playedAt;
        }
        QCOMPARE(times.size(), 3);
        const double gapMs = (times[1] - times[0]) / 1e6;
        // Never shorter. A busy machine wakes the thread late by far less
        // than a second; a delay taken in the wrong unit, or waited twice, is
        // late by seconds.
        QVERIFY2(gapMs >= minimumMs && gapMs < minimumMs + 1000, qPrintable(QString::number(gapMs)));
        const double minimumGapMs = (times[2] - times[1]) / 1e6;
        QVERIFY2(minimumGapMs >= 10, qPrintable(QString::number(minimumGapMs)));
    }

    // Stopping every macro returns at once and leaves all keys released; the
    // threads end at their next event boundary and are freed.
    void stopAllMacro_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("once") << 1;
        QTest::newRow("repeat") << 2;
        QTest::newRow("toggle") << 3;
        QTest::newRow("while held") << 4;
    }

    void stopAllMacro()
    {
        QFETCH(int, mode);
        // After B, the playback waits for C until it is stopped.
        bindMacro(7,
            { { 200, "key", KeyB, true }, { EndlessMs, "key", KeyC, true }, { EndlessMs, "key", KeyB, false },
                { EndlessMs, "key", KeyC, false } });
        setMacroKey(KeyA, 7, mode, 100);
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) >= 1, WaitMs);

        QElapsedTimer clock;
        clock.start();
        m_link->stopAllMacro();
        // At once, not after the event under way.
        QVERIFY2(clock.elapsed() < PromptlyMs, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), WaitMs);
        QVERIFY(drainQueue());
        const QList<QByteArray> reports = keyReports();
        QCOMPARE(reports.last(), keys({}));
        QCOMPARE(bytes(lastWritten(m_id, 0x13), 6, 11), QByteArray(6, 0));
        QCOMPARE(countOf(keys({ KeyB, KeyC })), 0);
        release();
    }

    // The end of a macro releases what it pressed and nothing else.
    void endReleasesOnlyItsOwnKeys()
    {
        bindMacro(7, { { 10, "key", KeyC, true }, { 10, "mouse", 516, true } });
        setMacroKey(KeyA, 7, 1);
        setKeyItem(m_xml, m_profile, 1, 0x2C, 4, "0"); // space clicks the left button
        deliver(m_link.get(), keyReport(0, { KeyB, 0x2C }));
        press(KeyA); // B and space released by this report: press them again
        deliver(m_link.get(), keyReport(0, { KeyB, 0x2C, KeyA }));
        QTRY_VERIFY_WITH_TIMEOUT(runningThreads().isEmpty(), WaitMs);
        // Its thread may leave the list before the end released its keys:
        // that release is the only one of C and of the right button.
        auto ended = [&] {
            bool pressedC = false;
            for (const QByteArray &r : keyReports())
                pressedC = pressedC || r.mid(2).contains(char(KeyC));
            bool pressedRight = false;
            for (const hidsim::WrittenReport &w : hidsim::written(m_id, 0x13))
                pressedRight = pressedRight || (w.bytes[6] & 2);
            return pressedC && pressedRight && !keyReports().last().mid(2).contains(char(KeyC))
                && !(lastWritten(m_id, 0x13)[6] & 2);
        };
        QTRY_VERIFY_WITH_TIMEOUT(ended(), WaitMs);
        QVERIFY(drainQueue());
        QCOMPARE(keyReports().last(), keys({ KeyB }));
        QCOMPARE(int(lastWritten(m_id, 0x13)[6]), 1);
        deliver(m_link.get(), keyReport(0, {}));
        QVERIFY(drainQueue());
        QCOMPARE(keyReports().last(), keys({}));
        QCOMPARE(int(lastWritten(m_id, 0x13)[6]), 0);
    }

    void missingMacroEndsQuietly()
    {
        setMacroKey(KeyA, 99, 1);
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        release();
        // Its end still releases the keys it might hold.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull() && writtenCount(m_id, 0x13) >= 1, WaitMs);
        QVERIFY(drainQueue());
        QCOMPARE(countOf(keys({ KeyB })), 0);
    }

    // Every press starts its own playback; their keys share the report.
    // Each playback presses B, then waits with it held until the test ends
    // them: neither can be over before the other has begun.
    void overlappingPresses()
    {
        bindMacro(7, { { 10, "key", KeyB, true }, { EndlessMs, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 1);
        press(KeyA);
        release();
        press(KeyA);
        release();
        const QList<QPointer<playMacroThread>> threads = runningThreads();
        QCOMPARE(threads.size(), 2);
        QPointer<playMacroThread> first = threads.at(0);
        QPointer<playMacroThread> second = threads.at(1);
        QVERIFY(first && second && first != second);

        // Both play at once: the one report holds the B of each.
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB, KeyB })) >= 1, WaitMs);
        QVERIFY(first && second);
        QCOMPARE(runningThreads().size(), 2);

        m_link->stopAllMacro();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), WaitMs);
        QVERIFY(runningThreads().isEmpty());
        QVERIFY(drainQueue());
        QCOMPARE(pressesOf(KeyB), 1); // held from the first press to the stop
        QCOMPARE(keyReports().last(), keys({}));
    }

    // A link destroyed while a macro plays stops it and frees everything.
    void destroyedWhilePlaying()
    {
        bindMacro(7, { { 100, "key", KeyB, true }, { EndlessMs, "key", KeyB, false } });
        setMacroKey(KeyA, 7, 3);
        press(KeyA);
        QPointer<playMacroThread> thread = onlyThread();
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(keys({ KeyB })) >= 1, WaitMs);
        // The playback now waits out a delay no test outlives: the link's
        // end must end it, not wait for it.
        QElapsedTimer clock;
        clock.start();
        m_link.reset();
        QVERIFY2(clock.elapsed() < PromptlyMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(thread.isNull());
    }
};

QTEST_MAIN(tst_MacroPlay)
#include "tst_macroplay.moc"
