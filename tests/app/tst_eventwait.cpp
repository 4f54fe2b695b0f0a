#include "DEventWait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <time.h>

namespace {
qint64 threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
} // namespace

class tst_EventWait : public QObject
{
    Q_OBJECT

private slots:
    // A queued event makes the condition true: the wait ends with it.
    void endsWithTheEventThatMakesItTrue()
    {
        bool arrived = false;
        QTimer::singleShot(50, [&] { arrived = true; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(DEventWait::until([&] { return arrived; }, 20000));
        QVERIFY(clock.elapsed() < 10000);
    }

    // Nothing comes: false at the deadline, and the thread slept meanwhile
    // instead of handling events in a loop.
    void sleepsUntilTheDeadline()
    {
        const qint64 cpuBefore = threadCpuMs();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!DEventWait::until([] { return false; }, 400));
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY2(threadCpuMs() - cpuBefore < 150, "the wait used the processor instead of sleeping");
    }

    void trueAtOnceWithoutWaiting()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(DEventWait::until([] { return true; }, 20000));
        QVERIFY(DEventWait::until([] { return true; }, 0));
        QVERIFY(clock.elapsed() < 5000);
    }
};

QTEST_MAIN(tst_EventWait)
#include "tst_eventwait.moc"
