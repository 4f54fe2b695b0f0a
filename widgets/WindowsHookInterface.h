#pragma once

#include <QObject>

// The object through which pages receive global keyboard and mouse events.
// No system-wide hook is installed on this platform, so neither signal is
// emitted by the system; emitKeyboardStream and emitMouseStream feed them.
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject *parent = nullptr);

    void emitKeyboardStream(int keyCode, int scCode, int flag, int hookFlag);
    void emitMouseStream(int nCode, int mouseSel, int flag);

    // Hook entry points; nothing to install here, each reports success.
    bool installKeyboardHook();
    bool installMouseHook();
    bool uninstallHook();
    bool setHookMode(int mode);

    // The object registered last under the key, or null.
    static QObject *registeredObject(const QString &key);

signals:
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, int mouseSel, int flag);
};
