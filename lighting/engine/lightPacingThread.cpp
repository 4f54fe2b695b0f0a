#include "lightPacingThread.h"

#include <algorithm>
#include <chrono>

lightPacingThread::lightPacingThread(int tickMs, QObject *parent)
    : QThread(parent)
    , m_tick(tickMs)
{ }

lightPacingThread::~lightPacingThread() { stopAndWait(); }

void lightPacingThread::startPacing()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_running && (isRunning() || m_manual))
            return;
        m_running = true;
        m_quit = false;
    }
    if (m_manual)
        return;
    // A thread that was started before is alive until stopAndWait(): parked
    // or pacing, it takes the flag from the wake-up.
    m_wake.notify_all();
    if (!isRunning())
        start(QThread::InheritPriority);
}

void lightPacingThread::stopPacing()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
}

void lightPacingThread::stopAndWait()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_quit = true;
    }
    m_wake.notify_all();
    wait();
}

void lightPacingThread::run()
{
    // Ticks keep to a fixed beat: each sleep ends at the next multiple of the
    // tick, however long the emission took. After a stall (more than a tick
    // late) the beat starts again from now instead of catching up in a burst.
    // A stop and a start that come before the loop saw the stop keep the beat.
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        m_wake.wait(lock, [this] { return m_quit || m_running; });
        Clock::time_point next = Clock::now();
        while (!m_quit && m_running) {
            const auto tick = std::chrono::milliseconds(std::max(1, m_tick.load()));
            next += tick;
            const Clock::time_point now = Clock::now();
            if (next + tick < now)
                next = now + tick;
            if (m_wake.wait_until(lock, next, [this] { return m_quit || !m_running; }))
                break;
            lock.unlock();
            emitTick();
            lock.lock();
        }
    }
}
