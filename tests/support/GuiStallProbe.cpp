#include "GuiStallProbe.h"

#include "hidsim.h"

#include <algorithm>
#include <cstdio>

namespace {

// Time the calling thread has spent ready to run but waiting for a
// processor, from the kernel's per-thread scheduler statistics ("run time,
// run-queue delay, time slices" in nanoseconds); -1 when they cannot be read.
int64_t processorWaitNs()
{
    FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    if (!file)
        return -1;
    unsigned long long run = 0;
    unsigned long long wait = 0;
    const int fields = std::fscanf(file, "%llu %llu", &run, &wait);
    std::fclose(file);
    return fields == 2 ? int64_t(wait) : -1;
}

int64_t waitOrNone()
{
    const int64_t wait = processorWaitNs();
    return wait < 0 ? 0 : wait;
}

} // namespace

GuiStallProbe::GuiStallProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const int64_t posted = hidsim::nowNs();
        const int64_t waited = waitOrNone();
        QMetaObject::invokeMethod(
            this,
            [this, posted, waited] {
                m_events.push_back({ posted, hidsim::nowNs(), waited, waitOrNone(), true });
            },
            Qt::QueuedConnection);
    });
}

bool GuiStallProbe::knowsProcessorWaits() { return processorWaitNs() >= 0; }

void GuiStallProbe::note()
{
    const int64_t now = hidsim::nowNs();
    const int64_t waited = waitOrNone();
    m_events.push_back({ now, now, waited, waited, false });
}

void GuiStallProbe::start()
{
    note();
    m_timer.start();
}

void GuiStallProbe::stop()
{
    m_timer.stop();
    note();
}

int64_t GuiStallProbe::longestStallNs(int64_t fromNs, int64_t toNs) const
{
    int64_t previous = fromNs;
    int64_t longest = 0;
    for (const Event &event : m_events) {
        if (event.ranNs < fromNs)
            continue;
        if (event.ranNs > toNs)
            break;
        longest = std::max(longest, event.ranNs - previous);
        previous = event.ranNs;
    }
    return std::max(longest, toNs - previous);
}

int64_t GuiStallProbe::longestBlockNs(int64_t fromNs, int64_t toNs) const
{
    // Each stretch between two events that ran, cut to the window; the wait
    // for a processor is known for the whole stretch only, so all of it is
    // taken off.
    int64_t longest = 0;
    for (size_t i = 1; i < m_events.size(); ++i) {
        const Event &before = m_events[i - 1];
        const Event &after = m_events[i];
        if (after.ranNs <= fromNs || before.ranNs >= toNs)
            continue;
        const int64_t stretch = std::min(after.ranNs, toNs) - std::max(before.ranNs, fromNs);
        longest = std::max(longest, stretch - (after.waitAtRunNs - before.waitAtRunNs));
    }
    if (m_events.empty() || m_events.front().ranNs > fromNs || m_events.back().ranNs < toNs)
        longest = std::max(longest, longestStallNs(fromNs, toNs));
    return longest;
}

int64_t GuiStallProbe::longestLatencyNs(int64_t fromNs, int64_t toNs, bool waitExcluded) const
{
    int64_t longest = -1;
    for (const Event &event : m_events) {
        if (event.posted && event.postedNs >= fromNs && event.postedNs <= toNs) {
            int64_t latency = event.ranNs - event.postedNs;
            if (waitExcluded)
                latency -= event.waitAtRunNs - event.waitAtPostNs;
            longest = std::max(longest, latency);
        }
    }
    return longest;
}
