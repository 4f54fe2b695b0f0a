#include "lightPacingThread.h"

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
    while (m_running) {
        msleep(static_cast<unsigned long>(m_tick.load()));
        if (!m_running)
            break;
        emitTick();
    }
}
