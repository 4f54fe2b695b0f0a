/*
 * Plays one macro on its own thread. control() stores the play parameters and starts the thread,
 * or asks it to stop, depending on the mode and on press or release. run() repeats passes as the
 * mode requires. Each pass copies the events, waits out each event's delay on m_clock and emits
 * one queued signal per key or mouse event. Stop requests set flags under m_waitMutex and notify
 * m_waitCondition, so a sleeping wait ends at once. ThreadHandOver calls come before each emit and
 * at the end of run().
 */
#include "playMacroThread.h"

#include "macroEventInfo.h"
#include "xmlInterface.h"

#include "ThreadHandOver.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {
// Shortest pause before an event; also paces passes over an empty macro.
const int MinimumDelayMs = 10;
// Converts millisecond delays to the nanoseconds that QElapsedTimer::nsecsElapsed() counts; 10 ms
// is 10,000,000 ns.
const qint64 NsPerMs = 1000000;

// Mouse messages of a recorded macro mapped to a button bit and a press flag.
bool mouseEventButton(const char *code, bool down, int *button)
{
    struct Entry
    {
        const char *code;
        bool down;
        int button;
    };
    // Each code is tied to one direction and one button bit (1, 2 or 4); a code outside the table
    // emits nothing.
    static const Entry table[] = {
        { "513", true, 1 },
        { "516", true, 2 },
        { "519", true, 4 },
        { "514", false, 1 },
        { "517", false, 2 },
        { "520", false, 4 },
    };
    for (const Entry &entry : table) {
        // Direction and code must both match: "514" with down false gives button 1, while "514"
        // with down true finds no entry and returns false.
        if (entry.down == down && std::strcmp(entry.code, code) == 0) {
            *button = entry.button;
            return true;
        }
    }
    return false;
}
} // namespace

playMacroThread::playMacroThread(DDeviceKeyboardLink *owner)
    : QThread(nullptr)
    , m_owner(owner)
{ }

playMacroThread::~playMacroThread()
{
    // Stopping first wakes a sleeping waitUntil, so wait() does not sit out a long event delay.
    requestStop();
    // The ordering hint applies only when wait() reports the thread ended.
    if (wait())
        ThreadHandOver::afterRunReturned(this);
}

void playMacroThread::setup(xmlInterface *xml, const char *profilePath, int profileIndex)
{
    m_xml = xml;
    // Zeroing the buffer and copying at most size - 1 bytes keeps a long path terminated; a null
    // path leaves it empty, and playOnePass then reads no file.
    std::memset(m_profilePath, 0, sizeof(m_profilePath));
    if (profilePath)
        std::strncpy(m_profilePath, profilePath, sizeof(m_profilePath) - 1);
    m_profileIndex = profileIndex;
}

void playMacroThread::setEvents(std::shared_ptr<const std::vector<macroEventInfo>> events)
{
    // playOnePass copies this vector at the start of each pass, so a replacement takes effect from
    // the next pass.
    m_events = std::move(events);
}

void playMacroThread::control(int mode, int repeatNum, int macroIndex, int pressed)
{
    // The play parameters belong to the running pass once the thread has
    // started; a later call only switches it off.
    if (!isRunning()) {
        // The finished run's reads of the parameters are ordered before they are overwritten.
        // While the thread runs they stay, but the switch below still acts on the mode passed in.
        ThreadHandOver::afterRunReturned(this);
        m_playMode = mode;
        m_repeatNum = repeatNum;
        m_macroIndex = macroIndex;
    }
    m_isHeld = pressed;

    switch (mode) {
    case PlayOnce:
    case PlayRepeat:
        // QThread::start does nothing while the thread runs, so a press during playback does not
        // restart it.
        if (pressed)
            start(QThread::InheritPriority);
        break;
    case PlayToggle:
        if (!pressed)
            break;
        // The first press starts playback and the next press stops it.
        if (m_toggleOn) {
            requestStop();
        } else {
            m_toggleOn = true;
            start(QThread::InheritPriority);
        }
        break;
    case PlayWhileHeld:
        if (pressed)
            start(QThread::InheritPriority);
        else
            requestStop();
        break;
    default:
        break;
    }
}

void playMacroThread::requestStop()
{
    {
        // The flags are set under the mutex that waitUntil holds, so the notify cannot fall
        // between its check of m_stopRequested and its wait.
        std::lock_guard<std::mutex> locker(m_waitMutex);
        m_isHeld = 0;
        m_toggleOn = false;
        m_stopRequested = true;
    }
    m_waitCondition.notify_all();
}

bool playMacroThread::shouldContinue() const
{
    if (m_stopRequested)
        return false;
    // A stop request overrides every mode; once and repeat otherwise go on, and run() counts the
    // repeats.
    if (m_playMode == PlayToggle)
        return m_toggleOn;
    if (m_playMode == PlayWhileHeld)
        return m_isHeld != 0;
    return true;
}

bool playMacroThread::waitUntil(qint64 dueNs)
{
    // Waits out the whole time even when the condition wakes early.
    std::unique_lock<std::mutex> locker(m_waitMutex);
    while (!m_stopRequested) {
        // Recomputed after every wake: with 50 ms due, a wake at 30 ms waits another 20 ms.
        // Returns true only when the time passes without a stop.
        const qint64 remainingNs = dueNs - m_clock.nsecsElapsed();
        if (remainingNs <= 0)
            return true;
        m_waitCondition.wait_for(locker, std::chrono::nanoseconds(remainingNs));
    }
    return false;
}

bool playMacroThread::playOnePass()
{
    std::list<macroEventInfo> events;
    if (m_events) {
        events.assign(m_events->begin(), m_events->end());
    } else if (m_xml && m_profilePath[0]) {
        const QByteArray profileKey = QByteArray::number(m_profileIndex);
        const QByteArray macroKey = QByteArray::number(m_macroIndex);
        m_xml->readBindMacroItems(m_profilePath, profileKey.constData(), macroKey.constData(), events);
    }

    if (events.empty()) {
        // An empty macro still paces its passes instead of spinning.
        return waitUntil(m_clock.nsecsElapsed() + MinimumDelayMs * NsPerMs);
    }

    for (const macroEventInfo &event : events) {
        if (!shouldContinue())
            return false;
        const int delay = std::atoi(event.delay);
        // atoi gives 0 for text that is not a number. Delays of 5 ms or less become 10 ms: "3"
        // waits 10 ms, "120" waits 120 ms. Each wait counts from just before it, not from the pass
        // start.
        const qint64 due = m_clock.nsecsElapsed() + qint64(delay > 5 ? delay : MinimumDelayMs) * NsPerMs;
        // Checking again after the wait catches a toggle-off or release that came during it.
        if (!waitUntil(due) || !shouldContinue())
            return false;

        // Anything other than "down" counts as a release.
        const bool down = std::strcmp(event.operateExplain, "down") == 0;
        // Key events send type 0 with the numeric key code; mouse events send type 1 with a button
        // bit. Other types and unmapped mouse codes emit nothing, though their delay was spent.
        if (std::strstr(event.type, "key")) {
            ThreadHandOver::beforePost();
            emit sigPlayMacroKeyDecSend(0, std::atoi(event.keyCode), down ? 1 : 0);
        } else if (std::strstr(event.type, "mouse")) {
            int button = 0;
            if (mouseEventButton(event.keyCode, down, &button)) {
                ThreadHandOver::beforePost();
                emit sigPlayMacroKeyDecSend(1, button, down ? 1 : 0);
            }
        }
    }
    return true;
}

void playMacroThread::run()
{
    // Due times are measured from this restart, once per run.
    m_clock.start();
    switch (m_playMode) {
    case PlayOnce:
        // The finished signal is emitted even when the pass was stopped.
        playOnePass();
        ThreadHandOver::beforePost();
        emit sigPlayMacroThreadOver();
        break;
    case PlayRepeat:
        // A repeat count of 3 plays up to three passes; 0 or less plays none but still signals the
        // end.
        for (int pass = 0; pass < m_repeatNum && shouldContinue(); ++pass) {
            if (!playOnePass())
                break;
        }
        ThreadHandOver::beforePost();
        emit sigPlayMacroThreadOver();
        break;
    case PlayToggle:
    // Toggle and held modes loop until stopped and emit no finished signal.
    case PlayWhileHeld:
        while (shouldContinue()) {
            if (!playOnePass())
                break;
        }
        break;
    default:
        break;
    }
    // Must stay last, after every emit, as the ordering hint requires.
    ThreadHandOver::runReturns(this);
}
