#include "GuiStallProbe.h"

#include "hidsim.h"

#include <algorithm>

GuiStallProbe::GuiStallProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const int64_t posted = hidsim::nowNs();
        QMetaObject::invokeMethod(
            this,
            [this, posted] {
                m_events.push_back({ posted, hidsim::nowNs() });
            },
            Qt::QueuedConnection);
    });
}

void GuiStallProbe::start() { m_timer.start(); }

void GuiStallProbe::stop() { m_timer.stop(); }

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

int64_t GuiStallProbe::longestLatencyNs(int64_t fromNs, int64_t toNs) const
{
    int64_t longest = -1;
    for (const Event &event : m_events) {
        if (event.postedNs >= fromNs && event.postedNs <= toNs)
            longest = std::max(longest, event.ranNs - event.postedNs);
    }
    return longest;
}
