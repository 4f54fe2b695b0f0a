#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

struct macroEventInfo;

class DDeviceKeyboardLink;
class xmlInterface;

// Plays the bound copy of one macro: sleeps between the recorded events and
// hands every event to the link's key path by a queued signal. The thread only
// sleeps and emits (reading the profile file only when no events were given);
// the key path changes its reports on its own thread.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    // Play modes of a macro key.
    enum PlayMode {
        PlayOnce = 1,
        PlayRepeat = 2,
        PlayToggle = 3,
        PlayWhileHeld = 4,
    };

    explicit playMacroThread(DDeviceKeyboardLink *owner);
    ~playMacroThread() override;

    // Store, profile file (copied) and profile whose bound macro is played.
    void setup(xmlInterface *xml, const char *profilePath, int profileIndex);
    // The macro's events, given by the link from memory; when set, playback
    // reads no file.
    void setEvents(std::shared_ptr<const std::vector<macroEventInfo>> events);
    // Starts, toggles or ends playback for a press or release of the key.
    void control(int mode, int repeatNum, int macroIndex, int pressed);
    // Ends playback at the next event boundary without waiting for it.
    void requestStop();

    DDeviceKeyboardLink *owner() const { return m_owner; }
    int playMode() const { return m_playMode; }
    bool isStopRequested() const { return m_stopRequested.load(); }

signals:
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void sigClearnSixkeySendBuf();
    void sigPlayMacroThreadOver();

protected:
    void run() override;

private:
    // One pass over the macro's events; false when playback was stopped.
    bool playOnePass();
    // True while the current play mode should go on with the next event.
    bool shouldContinue() const;
    // Waits until the given moment (nanoseconds on m_clock) or a stop.
    // Returns false when stopped.
    bool waitUntil(qint64 dueNs);

    DDeviceKeyboardLink *m_owner;
    xmlInterface *m_xml = nullptr;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    int m_playMode = 1;
    int m_repeatNum = 1;
    int m_macroIndex = 1;
    std::atomic<int> m_isHeld { 0 };
    std::atomic<bool> m_toggleOn { false };
    std::atomic<bool> m_stopRequested { false };
    std::mutex m_waitMutex;
    std::condition_variable m_waitCondition;
    QElapsedTimer m_clock;
    std::shared_ptr<const std::vector<macroEventInfo>> m_events;
};
