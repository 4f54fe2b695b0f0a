#include "WindowsHookInterface.h"

#include <QMap>
#include <QPointer>

#include <cstring>

namespace {
// Registry of hook objects by name; it does not own them, and an entry whose
// object is gone reads as null.
QMap<QString, QPointer<QObject>> &hookRegistry()
{
    static QMap<QString, QPointer<QObject>> registry;
    return registry;
}

// Key state table of the hook; cleared when the hook mode changes.
unsigned char g_keyStateTable[128];
} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    hookRegistry().insert(QStringLiteral("HOOK"), this);
}

void WindowsHookInterface::emitKeyboardStream(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigKeyboardRecviveStreamEX(keyCode, scCode, flag, hookFlag);
}

void WindowsHookInterface::emitMouseStream(int nCode, int mouseSel, int flag)
{
    emit sigMouseRecviveStream(nCode, mouseSel, flag);
}

bool WindowsHookInterface::installKeyboardHook() { return true; }

bool WindowsHookInterface::installMouseHook() { return true; }

bool WindowsHookInterface::uninstallHook() { return true; }

bool WindowsHookInterface::setHookMode(int mode)
{
    if (mode != 4)
        std::memset(g_keyStateTable, 0, sizeof(g_keyStateTable));
    return true;
}

QObject *WindowsHookInterface::registeredObject(const QString &key) { return hookRegistry().value(key).data(); }
