#include "GuiStallProbe.h"

#include "hidsim.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The whole of a small /proc file in one read, so that its lines belong to
// one moment; empty when it cannot be read.
std::string readProcFile(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    char buffer[4096];
    const ssize_t length = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    return length > 0 ? std::string(buffer, size_t(length)) : std::string();
}

// The kernel's per-thread scheduler statistics ("run time, run-queue delay,
// time slices" in nanoseconds) of the file; false when they cannot be read.
bool readSchedStat(const char *path, int64_t &runNs, int64_t &waitNs)
{
    const std::string text = readProcFile(path);
    unsigned long long run = 0;
    unsigned long long wait = 0;
    if (std::sscanf(text.c_str(), "%llu %llu", &run, &wait) != 2)
        return false;
    runNs = int64_t(run);
    waitNs = int64_t(wait);
    return true;
}

// The value after "name:" in a /proc status text; -1 when missing.
long statusNumber(const std::string &text, const char *name)
{
    const size_t at = text.find(name);
    if (at == std::string::npos)
        return -1;
    return std::strtol(text.c_str() + at + std::strlen(name), nullptr, 10);
}

// Whether a /proc status text shows a thread that is neither running nor
// ready to run ("R").
bool asleepIn(const std::string &status)
{
    const size_t line = status.find("\nState:");
    if (line == std::string::npos)
        return false;
    const size_t letter = status.find_first_not_of(" \t", line + 7);
    return letter != std::string::npos && status[letter] != 'R';
}

} // namespace

GuiStallProbe::GuiStallProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        Event event;
        event.postedNs = hidsim::nowNs();
        readSchedStat("/proc/thread-self/schedstat", event.atPost.runNs, event.atPost.waitNs);
        QMetaObject::invokeMethod(
            this,
            [this, event]() mutable {
                event.ranNs = hidsim::nowNs();
                readSchedStat("/proc/thread-self/schedstat", event.atRun.runNs, event.atRun.waitNs);
                m_events.push_back(event);
            },
            Qt::QueuedConnection);
    });
}

GuiStallProbe::~GuiStallProbe() { stopWatching(); }

bool GuiStallProbe::knowsProcessorWaits()
{
    int64_t run = 0;
    int64_t wait = 0;
    return readSchedStat("/proc/thread-self/schedstat", run, wait);
}

void GuiStallProbe::note()
{
    Event event;
    event.postedNs = event.ranNs = hidsim::nowNs();
    readSchedStat("/proc/thread-self/schedstat", event.atRun.runNs, event.atRun.waitNs);
    event.atPost = event.atRun;
    event.posted = false;
    m_events.push_back(event);
}

void GuiStallProbe::start()
{
    stopWatching();
    m_sleeps.clear();
    m_watchedThread = long(::gettid());
    m_stopWatching = false;
    m_watcher = std::thread([this] { watch(); });
    note();
    m_timer.start();
}

void GuiStallProbe::stop()
{
    m_timer.stop();
    note();
    stopWatching();
}

void GuiStallProbe::stopWatching()
{
    if (!m_watcher.joinable())
        return;
    {
        std::lock_guard<std::mutex> locker(m_watchMutex);
        m_stopWatching = true;
    }
    m_watchStop.notify_all();
    m_watcher.join();
}

// The helper thread: looks at the watched thread's state, its count of
// voluntary switches (one more each time it goes to sleep) and its run time.
// Two looks that both find it asleep, with the same count and run time, are
// one sleep: it did not run between them.
void GuiStallProbe::watch()
{
    const std::string task = "/proc/self/task/" + std::to_string(m_watchedThread);
    const std::string statusPath = task + "/status";
    const std::string schedStatPath = task + "/schedstat";
    struct Look
    {
        int64_t fromNs = 0; // before the files were read
        int64_t toNs = 0; // after
        bool asleep = false;
        long switches = -1;
        int64_t runNs = -1;
    };
    Look last;
    bool inSleep = false;
    std::unique_lock<std::mutex> locker(m_watchMutex);
    while (!m_stopWatching) {
        locker.unlock();
        Look look;
        look.fromNs = hidsim::nowNs();
        const std::string status = readProcFile(statusPath.c_str());
        look.asleep = asleepIn(status);
        look.switches = statusNumber(status, "\nvoluntary_ctxt_switches:");
        int64_t wait = 0;
        if (!readSchedStat(schedStatPath.c_str(), look.runNs, wait))
            look.runNs = -1;
        look.toNs = hidsim::nowNs();
        const bool sameSleep = look.asleep && last.asleep && look.switches >= 0 && look.switches == last.switches
            && look.runNs >= 0 && look.runNs == last.runNs;
        if (sameSleep && inSleep)
            m_sleeps.back().toNs = look.fromNs;
        else if (sameSleep)
            m_sleeps.push_back({ last.toNs, look.fromNs });
        inSleep = sameSleep;
        last = look;
        locker.lock();
        m_watchStop.wait_for(locker, std::chrono::milliseconds(1), [this] { return m_stopWatching; });
    }
}

int64_t GuiStallProbe::seenAsleepNs(int64_t fromNs, int64_t toNs) const
{
    int64_t asleep = 0;
    for (const Sleep &sleep : m_sleeps)
        asleep += std::max<int64_t>(0, std::min(sleep.toNs, toNs) - std::max(sleep.fromNs, fromNs));
    return asleep;
}

int64_t GuiStallProbe::possibleWaitNs(int64_t fromNs, const Times &from, int64_t toNs, const Times &to) const
{
    const int64_t counted = to.waitNs - from.waitNs;
    const int64_t possible = (toNs - fromNs) - (to.runNs - from.runNs) - seenAsleepNs(fromNs, toNs);
    return std::max<int64_t>(0, std::min(counted, possible));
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
    // taken off. What the thread was seen asleep within the window counts
    // whatever the kernel says.
    int64_t longest = 0;
    for (size_t i = 1; i < m_events.size(); ++i) {
        const Event &before = m_events[i - 1];
        const Event &after = m_events[i];
        if (after.ranNs <= fromNs || before.ranNs >= toNs)
            continue;
        const int64_t from = std::max(before.ranNs, fromNs);
        const int64_t to = std::min(after.ranNs, toNs);
        const int64_t waited = possibleWaitNs(before.ranNs, before.atRun, after.ranNs, after.atRun);
        longest = std::max({ longest, (to - from) - waited, seenAsleepNs(from, to) });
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
                latency -= possibleWaitNs(event.postedNs, event.atPost, event.ranNs, event.atRun);
            longest = std::max(longest, latency);
        }
    }
    return longest;
}
