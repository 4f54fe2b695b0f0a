#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

// Watches the GUI thread: every couple of milliseconds it posts an event and
// notes, on the simulator's clock, when it was posted and when it ran. A
// thread that sleeps shows as a stretch of time in which no event ran.
class GuiStallProbe : public QObject
{
public:
    explicit GuiStallProbe(QObject *parent = nullptr);
    void start();
    void stop();

    // Longest stretch of [fromNs, toNs] in which no posted event ran.
    int64_t longestStallNs(int64_t fromNs, int64_t toNs) const;
    // Longest time an event posted within [fromNs, toNs] waited to run; -1
    // when none was posted there.
    int64_t longestLatencyNs(int64_t fromNs, int64_t toNs) const;

private:
    struct Event
    {
        int64_t postedNs = 0;
        int64_t ranNs = 0;
    };
    QTimer m_timer;
    std::vector<Event> m_events;
};
