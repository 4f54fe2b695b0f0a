#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

class DDeviceHidCmdSend;
class DDeviceKeyboardLink;
class DProfileKeyCache;
class MainHidInterFace;
class playMacroThread;
class xmlInterface;

// The key path of one device link: it takes every input report of the device,
// handles the keys, multimedia keys and mouse buttons of app mode (held keys,
// the six-key buffer, the profile's functions, macros) and echoes the result;
// every other report it hands to the link unchanged. The device's reader
// thread hands it each report directly, so an echo costs no extra thread
// switch; the object lives on a thread of its own that the link starts and
// stops, where the macro threads' events and the link's queued calls
// (stopping macros, the clipboard's answer) arrive. Its state is guarded by
// m_mutex; the GUI thread takes it only to hand over a setting (the
// profile's key items, the mode), never while it does other work. What must happen on the GUI thread (the
// clipboard, profile switches, DPI and sniper keys, reactive lighting) leaves
// by queued signals, and nothing here waits for the GUI thread: a text key's
// reports wait, in order, until the GUI thread has put the text on the
// clipboard, while the key path goes on.
class DDeviceKeyPath : public QObject
{
    Q_OBJECT
public:
    DDeviceKeyPath(DDeviceKeyboardLink *link, QThread *thread);
    ~DDeviceKeyPath() override;

    // Settings; the link calls them on the GUI thread, and each takes effect
    // for the next report handled.
    void setDevice(MainHidInterFace *hidInterface, int hidType);
    // The profile's key items and bound macros (null: no profile, every key
    // keeps its own function), and what a macro thread is set up with.
    void setProfile(
        std::shared_ptr<const DProfileKeyCache> keys, xmlInterface *xml, const QByteArray &profilePath, int profileIndex);
    void setMode(int mode);
    void stopAllMacro();
    // The GUI thread has put the text of the oldest waiting text key on the
    // clipboard: the reports that waited for it go out.
    void clipboardReady();
    // Stops and frees the macro threads and drops every report still on its
    // way; nothing is echoed afterwards.
    void shutdown();
    // Set by the link before it closes: reports still on their way are freed
    // unread.
    std::atomic<bool> m_closing { false };

    // One input report; takes ownership of the 64-byte copy.
    void handleReport(unsigned char *data);

    // Guards everything below; taken by every entry point (the reader
    // thread's reports, this object's slots and settings, the link's
    // callKeyPath). Recursive: an entry point may call another.
    std::recursive_mutex m_mutex;

    // App-mode key functions.
    void runKeyFunction(int command, int bitmapByte, int code, int pressed);
    void runMouseKeyFunction(int code, int pressed);
    void setMouseKeyOverride(int value, int pressed);
    void updateSixKeyBuffer(int usage, int pressed);
    void applyKeyCombination(const QString &value, int pressed);
    void sendMultimediaKey(int value, int pressed);
    void sendMouseKey(int value, int pressed);
    void typeTextByPaste(const QString &text, int pressed);
    void applySystemShortcut(int value, int pressed);
    void startKeyMacro(int mode, int repeatNum, int macroIndex, int keyCode, int pressed);

    int m_hidType = 0; // as the link's record before a device is opened
    int m_mode = 0;
    bool m_deviceOnboardFlag = false;
    unsigned char m_lastKeyReport[8] = {};
    unsigned char sixKeyReport[8] = {};
    int m_sixKeyFill = 2;
    unsigned char m_multimediaReport[4] = {};
    // Mouse button bits whose function the key path performs itself; they
    // are taken out of the echoed button byte.
    int m_temporaryNum = 0;
    unsigned char m_mouseReport[2] = {};
    bool m_mouseReportActive = false;

    // One group per bitmap byte of the multimedia report.
    struct MultimediaGroup
    {
        int heldBits = 0;
        unsigned char lastReceived = 0;
        QList<int> bits;
        QList<int> codes;
    };
    MultimediaGroup m_multimediaGroups[3];

    QMap<int, playMacroThread *> m_keyMacroThreads;
    QList<playMacroThread *> m_runningMacroThreads;

signals:
    // Every report that is not the key path's, as received.
    void sigReport(QByteArray report);
    // A key or multimedia key was pressed or released (reactive lighting).
    void sigKeyLight(int code, int pressed);
    // A mouse button was pressed or released (the mouse's reactive lighting).
    void sigMouseKeyLight(int code, int pressed);
    // A text key was pressed: its text goes on the clipboard, then
    // clipboardReady() is called.
    void sigPasteText(QString text);
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);

public slots:
    // A call of the link's callKeyPath() (the caller waits) and of its
    // postToKeyPath() (this object frees the call); both take a
    // std::function<void(DDeviceKeyPath &)> by address and run it under the lock.
    void runCall(void *call);
    void runPostedCall(void *call);
    // Called on the device's reader thread.
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();
    void onPlayMacroThreadOver();

private:
    // What a key press did, kept until the key's release undoes exactly that.
    struct KeyAction
    {
        int operateType = -1;
        QByteArray value;
        int mode = 0;
        int repeatNum = 0;
    };
    // Usages and mouse buttons each playing macro holds down.
    struct MacroHeld
    {
        QList<int> usages;
        int mouseButtons = 0;
    };
    // A report waiting behind a text key's clipboard, or the place where the
    // next clipboardReady() lets the reports after it go.
    struct Outgoing
    {
        enum Kind { SixKey, FullKey, Multimedia, MouseKey, Raw, ClipboardMark };
        Kind kind = Raw;
        std::array<unsigned char, 64> bytes {};
    };

    void handleKeyboardReport(unsigned char *data);
    void handleMouseReport(unsigned char *data);
    void forward(const unsigned char *data);
    void handleKeyReport(const unsigned char *data);
    void handleMultimediaReport(const unsigned char *data);
    void handleMouseButtons(unsigned char *data);
    void filterEchoByFeatures();
    void removeUsageAt(int position);
    void runKeyFunctionAt(int command, int bitmapByte, int code, int pressed, int bitIndex);
    KeyAction lookUpKeyAction(int code);
    void applyMouseFunction(int value, int pressed);

    void sendSixKeyReport();
    void sendMouseKeyReport();
    void sendMultimediaReport();
    void send(Outgoing::Kind kind, const unsigned char *bytes, int size);
    void write(const Outgoing &report);

    playMacroThread *createMacroThread(bool reportOver, int macroIndex);
    void forgetMacroThread(playMacroThread *thread);

    DDeviceKeyboardLink *m_link;
    QThread *m_thread; // the thread of this object and of its macro threads
    MainHidInterFace *m_hidInterface = nullptr;
    DDeviceHidCmdSend *m_cmdSend; // its report builder: no state of its own but the device
    std::shared_ptr<const DProfileKeyCache> m_keys;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    QMap<qint64, KeyAction> m_heldKeyActions;
    QMap<int, KeyAction> m_heldMouseActions;
    QMap<playMacroThread *, MacroHeld> m_macroHeld;
    // Reports behind a text key's clipboard, in wire order; empty when none waits.
    std::deque<Outgoing> m_waiting;
    bool m_shutDown = false;
};
