#pragma once

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Watches the thread it lives on (the GUI thread in the tests): every couple
// of milliseconds it posts an event and notes, on the simulator's clock, when
// it was posted and when it ran, and each time how long the thread has run
// and waited so far for a processor while ready to run (the kernel's
// run-queue delay). A thread that sleeps shows as a stretch of time in which
// no event ran and it did not wait for a processor; a thread that is merely
// not given a processor on a busy machine waits for one all through its
// stretch.
//
// The kernel's run-queue delay is not always right: on a busy machine it has
// been seen to count nearly all of a 300 ms sleep as a wait for a processor.
// So a helper thread also looks at the watched thread's state every
// millisecond; the time it saw the thread asleep, and the time the thread
// ran, are never taken for a wait.
class GuiStallProbe : public QObject
{
public:
    explicit GuiStallProbe(QObject *parent = nullptr);
    ~GuiStallProbe() override;
    void start();
    // The figures below are those of the time between start() and stop().
    void stop();

    // Longest stretch of [fromNs, toNs] in which no posted event ran.
    int64_t longestStallNs(int64_t fromNs, int64_t toNs) const;
    // The same, less the time the thread waited for a processor within each
    // stretch: how long it slept, worked or waited for another thread.
    int64_t longestBlockNs(int64_t fromNs, int64_t toNs) const;
    // Longest time an event posted within [fromNs, toNs] waited to run; -1
    // when none was posted there. With waitExcluded, less the time the
    // thread waited for a processor meanwhile.
    int64_t longestLatencyNs(int64_t fromNs, int64_t toNs, bool waitExcluded = false) const;
    // Time within [fromNs, toNs] in which the helper thread saw the watched
    // thread asleep all along (a lower bound of how long it slept there).
    int64_t seenAsleepNs(int64_t fromNs, int64_t toNs) const;

    // Whether the system tells the thread's run-queue delay; without it none
    // of a stall is taken for a wait for a processor.
    static bool knowsProcessorWaits();

private:
    // The thread's time on a processor and waiting for one, as the kernel
    // counts them.
    struct Times
    {
        int64_t runNs = 0;
        int64_t waitNs = 0;
    };
    struct Event
    {
        int64_t postedNs = 0;
        int64_t ranNs = 0;
        Times atPost;
        Times atRun;
        bool posted = true; // false for the notes of start() and stop()
    };
    // A time the watched thread was seen asleep, from the first look to the
    // last of one sleep.
    struct Sleep
    {
        int64_t fromNs = 0;
        int64_t toNs = 0;
    };
    void note();
    void watch();
    void stopWatching();
    // Of the time the kernel counts as waiting for a processor between two
    // notes, the part that can have been one: neither run nor seen asleep.
    int64_t possibleWaitNs(int64_t fromNs, const Times &from, int64_t toNs, const Times &to) const;

    QTimer m_timer;
    // Posted events in the order they ran, between a note taken at start()
    // and one taken at stop().
    std::vector<Event> m_events;

    long m_watchedThread = 0;
    std::thread m_watcher;
    std::mutex m_watchMutex;
    std::condition_variable m_watchStop;
    bool m_stopWatching = false;
    // Written by the helper thread until it has ended; read after.
    std::vector<Sleep> m_sleeps;
};
