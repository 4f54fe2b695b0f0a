#pragma once

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QObject>

// While it lives, adds up the time the event loop of the thread it is made on
// sleeps waiting for an event or a timer: how long the program itself chose
// to wait there, without the time it spent working, which a busy machine
// stretches. A sleep counts until the loop is awake again, so each one also
// holds how late the thread was woken.
class EventLoopWaits
{
public:
    EventLoopWaits()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_scope, [this] { m_sleep.start(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_scope, [this] {
            if (m_sleep.isValid())
                m_sleptNs += m_sleep.nsecsElapsed();
            m_sleep.invalidate();
        });
    }
    EventLoopWaits(const EventLoopWaits &) = delete;
    EventLoopWaits &operator=(const EventLoopWaits &) = delete;

    qint64 sleptMs() const { return m_sleptNs / 1000000; }

private:
    QElapsedTimer m_sleep;
    qint64 m_sleptNs = 0;
    QObject m_scope; // first to go: no call comes after the counts
};
