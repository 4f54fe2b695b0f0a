#pragma once

#include <QThread>

#include <atomic>

// A thread that only paces a light engine: while its running flag is set it
// sleeps its tick and then emits its signal. All the work happens in the
// engine's slots on the GUI thread.
class lightPacingThread : public QThread
{
    Q_OBJECT
public:
    explicit lightPacingThread(int tickMs, QObject *parent = nullptr);
    ~lightPacingThread() override;

    std::atomic<bool> m_running { false };
    std::atomic<int> m_tick;
    // With manual pacing the flags behave as usual but no thread is started:
    // whoever drives the engine calls its tick slots itself.
    bool m_manual = false;

    // Sets the running flag and starts the thread unless it runs already.
    void startPacing();
    // Clears the running flag; the loop ends after its current sleep.
    void stopPacing();
    // Clears the running flag and waits for the loop to end.
    void stopAndWait();

protected:
    void run() override;
    virtual void emitTick() = 0;
};
