#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

// A thread that only paces a light engine: while its running flag is set it
// sleeps its tick and then emits its signal. All the work happens in the
// engine's slots on the GUI thread.
//
// Once started the thread stays until stopAndWait(): a stop parks it on a
// condition variable and a start wakes it, so neither ever waits for the
// thread, however soon one follows the other.
class lightPacingThread : public QThread
{
    Q_OBJECT
public:
    explicit lightPacingThread(int tickMs, QObject *parent = nullptr);
    ~lightPacingThread() override;

    // Changed under m_mutex by the calls below; anyone may read it.
    std::atomic<bool> m_running { false };
    std::atomic<int> m_tick;
    // With manual pacing the flags behave as usual but no thread is started:
    // whoever drives the engine calls its tick slots itself.
    bool m_manual = false;

    // Sets the running flag and wakes the thread, starting it the first time.
    void startPacing();
    // Clears the running flag; the loop parks at once, without a tick.
    void stopPacing();
    // Clears the running flag and ends the thread: the thread wakes at once,
    // so the wait is only for it to leave its loop.
    void stopAndWait();

protected:
    void run() override;
    virtual void emitTick() = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false; // guarded by m_mutex
};
