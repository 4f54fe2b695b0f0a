#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

// Watches the thread it lives on (the GUI thread in the tests): every couple
// of milliseconds it posts an event and notes, on the simulator's clock, when
// it was posted and when it ran, and each time how long the thread has waited
// so far for a processor while ready to run (the kernel's run-queue delay).
// A thread that sleeps shows as a stretch of time in which no event ran and
// it did not wait for a processor; a thread that is merely not given a
// processor on a busy machine waits for one all through its stretch.
class GuiStallProbe : public QObject
{
public:
    explicit GuiStallProbe(QObject *parent = nullptr);
    void start();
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

    // Whether the system tells the thread's run-queue delay; without it none
    // of a stall is taken for a wait for a processor.
    static bool knowsProcessorWaits();

private:
    struct Event
    {
        int64_t postedNs = 0;
        int64_t ranNs = 0;
        int64_t waitAtPostNs = 0;
        int64_t waitAtRunNs = 0;
        bool posted = true; // false for the notes of start() and stop()
    };
    void note();
    QTimer m_timer;
    // Posted events in the order they ran, between a note taken at start()
    // and one taken at stop().
    std::vector<Event> m_events;
};
