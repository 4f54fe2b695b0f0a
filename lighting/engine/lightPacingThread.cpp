#include "lightPacingThread.h"

#include <algorithm>
#include <chrono>
#include <thread>

lightPacingThread::lightPacingThread(int tickMs, QObject *parent)
    : QThread(parent)
    , m_tick(tickMs)
{ }

lightPacingThread::~lightPacingThread() { stopAndWait(); }

void lightPacingThread::startPacing()
{
    if (m_running && (isRunning() || m_manual))
        return;
    if (!m_running && isRunning())
        wait(); // a loop still finishing its last sleep
    m_running = true;
    if (!m_manual)
        start(QThread::InheritPriority);
}

void lightPacingThread::stopPacing()
{
    m_running = false;
    quit();
}

void lightPacingThread::stopAndWait()
{
    stopPacing();
    wait();
}

void lightPacingThread::run()
{
    // Ticks keep to a fixed beat: each sleep ends at the next multiple of the
    // tick, however long the emission took. After a stall (more than a tick
    // late) the beat starts again from now instead of catching up in a burst.
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    while (m_running) {
        const auto tick = std::chrono::milliseconds(std::max(1, m_tick.load()));
        next += tick;
        const Clock::time_point now = Clock::now();
        if (next + tick < now)
            next = now + tick;
        std::this_thread::sleep_until(next);
        if (!m_running)
            break;
        emitTick();
    }
}
