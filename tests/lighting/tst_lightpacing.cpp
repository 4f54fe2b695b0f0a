// The tickers that pace the light engines: stopping and starting them again,
// however soon, never waits for their thread, and the ticks go on.
#include "updateLightMainThreadUI.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <vector>

class tst_LightPacing : public QObject
{
    Q_OBJECT

private slots:
    // A long tick makes a wait for the sleeping loop plain to see: the stop
    // and the start together take far less than one tick, and a tick comes
    // again afterwards.
    void stopAndStartReturnAtOnce_data()
    {
        QTest::addColumn<bool>("endThread"); // stopAndWait() instead of stopPacing()
        QTest::newRow("stop, start within the tick") << false;
        QTest::newRow("end the thread, start again") << true;
    }
    void stopAndStartReturnAtOnce()
    {
        QFETCH(bool, endThread);
        const int tickMs = 3000;
        updateLightMainThreadUI ticker;
        // The first tick comes soon; it makes the tick long, and the loop
        // takes the new length for the sleep that follows the tick (it reads
        // the tick after each one), so once the tick has been seen here the
        // loop sleeps, or is about to sleep, a whole long tick.
        ticker.m_tick = 20;
        const QMetaObject::Connection lengthen = connect(&ticker,
            &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, [&ticker, tickMs] { ticker.m_tick = tickMs; });
        QSignalSpy ticks(&ticker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
        ticker.startPacing();
        QVERIFY(ticks.wait(30000));
        // The loop now sleeps towards its next tick, a whole tick away: a
        // stop that waited for it would take most of the tick, however slow
        // the machine is.
        QElapsedTimer clock;
        clock.start();
        if (endThread)
            ticker.stopAndWait();
        else
            ticker.stopPacing();
        ticker.startPacing();
        const qint64 spent = clock.elapsed();
        QVERIFY2(spent < tickMs / 2, qPrintable(QStringLiteral("stop and start took %1 ms").arg(spent)));
        QVERIFY(ticker.m_running);
        disconnect(lengthen);
        ticker.m_tick = 20;
        ticks.clear();
        // A loop that kept its beat ticks at the end of the long tick.
        QVERIFY(ticks.wait(30000));
        ticker.stopAndWait();
        QVERIFY(!ticker.isRunning());
    }

    // The loop ticks at its tick's pace: the k-th tick never sooner than k
    // ticks after the start. It keeps its beat (a late tick is followed by a
    // sooner one), so of seven gaps in a row at least one is close to the
    // tick however busy the machine, while a loop that slept twice the tick
    // would space them all by two ticks.
    void keepsItsBeat()
    {
        using Clock = std::chrono::steady_clock;
        const int tickMs = 200;
        const int count = 8;
        updateLightMainThreadUI ticker;
        ticker.m_tick = tickMs;
        std::mutex mutex;
        std::vector<Clock::time_point> times;
        // Runs on the loop's thread, as it ticks.
        connect(&ticker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, [&] {
            std::lock_guard<std::mutex> lock(mutex);
            times.push_back(Clock::now());
        });
        const auto tickCount = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return int(times.size());
        };
        const Clock::time_point startedAt = Clock::now();
        ticker.startPacing();
        QTRY_VERIFY_WITH_TIMEOUT(tickCount() >= count, 30000);
        ticker.stopAndWait();
        const auto msBetween = [](Clock::time_point from, Clock::time_point to) {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
        };
        qint64 shortestGapMs = std::numeric_limits<qint64>::max();
        for (int k = 0; k < count; ++k) {
            const qint64 sinceStartMs = msBetween(startedAt, times[size_t(k)]);
            QVERIFY2(sinceStartMs >= qint64(tickMs) * (k + 1),
                qPrintable(QStringLiteral("tick %1 after %2 ms").arg(k + 1).arg(sinceStartMs)));
            if (k > 0)
                shortestGapMs = std::min(shortestGapMs, msBetween(times[size_t(k - 1)], times[size_t(k)]));
        }
        QVERIFY2(shortestGapMs < tickMs * 3 / 2,
            qPrintable(QStringLiteral("the ticks came at least %1 ms apart").arg(shortestGapMs)));
    }

    // A stopped ticker does not tick (its thread is parked, not pacing), and
    // its thread is ended on destruction without waiting out a tick.
    void stoppedTickerIsQuiet()
    {
        const int tickMs = 1000;
        const int longTickMs = 10000;
        QElapsedTimer clock;
        {
            updateLightMainThreadUI ticker;
            ticker.m_tick = tickMs;
            QSignalSpy ticks(&ticker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI);
            ticker.startPacing();
            QVERIFY(ticks.wait(30000));
            ticker.stopPacing();
            QCoreApplication::processEvents();
            ticks.clear();
            // Four ticks' time: a ticker still pacing would tick three times
            // or more; one tick may have been on its way as the stop came.
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 4 * tickMs)
                ticks.wait(int(std::max<qint64>(1, 4 * tickMs - quiet.elapsed())));
            QVERIFY2(ticks.size() <= 1, qPrintable(QStringLiteral("%1 ticks while stopped").arg(ticks.size())));
            // The next tick makes the tick long (see above): the loop then
            // sleeps a long tick when the ticker goes.
            connect(&ticker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI,
                [&ticker, longTickMs] { ticker.m_tick = longTickMs; });
            ticker.startPacing();
            ticks.clear();
            QVERIFY(ticks.wait(30000));
            clock.start();
        }
        QVERIFY2(clock.elapsed() < longTickMs / 2, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

QTEST_MAIN(tst_LightPacing)
#include "tst_lightpacing.moc"
