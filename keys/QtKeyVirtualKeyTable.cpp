#include "QtKeyVirtualKeyTable.h"

#include <QtGlobal>
#include <qnamespace.h>

namespace {

struct Entry
{
    int qtKey;
    int capture; // 0: not captured by the key-function pages
    int record; // 0: not recorded
};

// Letters, digits and F1-F12 are computed; every other key is here.
constexpr Entry kTable[] = {
    { Qt::Key_Space, 32, 32 },
    { Qt::Key_Apostrophe, 222, 222 },
    { Qt::Key_QuoteDbl, 0, 222 },
    { Qt::Key_Asterisk, 106, 56 }, // recorded as Shift+8 of the main block
    { Qt::Key_Plus, 107, 187 }, // recorded as Shift+= of the main block
    { Qt::Key_Equal, 187, 187 },
    { Qt::Key_Comma, 188, 188 },
    { Qt::Key_Less, 0, 188 },
    { Qt::Key_Minus, 189, 189 },
    { Qt::Key_Underscore, 0, 189 },
    { Qt::Key_Period, 190, 190 },
    { Qt::Key_Greater, 0, 190 },
    { Qt::Key_Slash, 111, 191 },
    { Qt::Key_Question, 0, 191 },
    { Qt::Key_Semicolon, 186, 186 },
    { Qt::Key_Colon, 0, 186 },
    { Qt::Key_BracketLeft, 219, 219 },
    { Qt::Key_BraceLeft, 0, 219 },
    { Qt::Key_Backslash, 220, 220 },
    { Qt::Key_Bar, 0, 220 },
    { Qt::Key_BracketRight, 221, 221 },
    { Qt::Key_BraceRight, 0, 221 },
    { Qt::Key_QuoteLeft, 192, 192 },
    { Qt::Key_AsciiTilde, 0, 192 },
    { Qt::Key_Exclam, 0, 49 },
    { Qt::Key_At, 0, 50 },
    { Qt::Key_NumberSign, 0, 51 },
    { Qt::Key_Dollar, 0, 52 },
    { Qt::Key_Percent, 0, 53 },
    { Qt::Key_AsciiCircum, 0, 54 },
    { Qt::Key_Ampersand, 0, 55 },
    { Qt::Key_ParenLeft, 0, 57 },
    { Qt::Key_ParenRight, 0, 48 },
    { Qt::Key_Escape, 27, 27 },
    { Qt::Key_Tab, 9, 9 },
    { Qt::Key_Backtab, 0, 9 },
    { Qt::Key_Backspace, 8, 8 },
    { Qt::Key_Return, 999, 999 },
    { Qt::Key_Enter, 998, 998 },
    { Qt::Key_Insert, 45, 45 },
    { Qt::Key_Delete, 46, 46 },
    { Qt::Key_Pause, 19, 19 },
    { Qt::Key_Print, 44, 44 },
    { Qt::Key_Home, 36, 36 },
    { Qt::Key_End, 35, 35 },
    { Qt::Key_Left, 37, 37 },
    { Qt::Key_Up, 38, 38 },
    { Qt::Key_Right, 39, 39 },
    { Qt::Key_Down, 40, 40 },
    { Qt::Key_PageUp, 33, 33 },
    { Qt::Key_PageDown, 34, 34 },
    { Qt::Key_Shift, 160, 160 },
    { Qt::Key_Control, 91, 91 }, // Command on macOS: the GUI key
    { Qt::Key_Meta, 162, 162 }, // Control on macOS
    { Qt::Key_Alt, 164, 164 },
    { Qt::Key_CapsLock, 20, 20 },
    { Qt::Key_NumLock, 144, 144 },
    { Qt::Key_ScrollLock, 145, 145 },
    { Qt::Key_Menu, 93, 93 },
};

const Entry *find(int qtKey)
{
    for (const Entry &e : kTable) {
        if (e.qtKey == qtKey)
            return &e;
    }
    return nullptr;
}

// Letters, digits and F1-F12 give the same code in both uses.
int computedCode(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

int keypadCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Enter:
        return 998;
    default:
        return 0;
    }
}

} // namespace

int QtKeyVirtualKeyTable::platformKey(int qtKey)
{
#ifndef Q_OS_MACOS
    // Qt names the macOS Command key Control; elsewhere Control is the
    // physical Ctrl key and Meta, or on X11 Super_L / Super_R, the Super key.
    if (qtKey == Qt::Key_Control)
        return Qt::Key_Meta;
    if (qtKey == Qt::Key_Meta || qtKey == Qt::Key_Super_L || qtKey == Qt::Key_Super_R)
        return Qt::Key_Control;
#endif
    return qtKey;
}

int QtKeyVirtualKeyTable::captureCode(int qtKey)
{
    qtKey = platformKey(qtKey);
    if (const int code = computedCode(qtKey))
        return code;
    const Entry *e = find(qtKey);
    return e ? e->capture : 0;
}

int QtKeyVirtualKeyTable::recordCode(int qtKey, bool keypad)
{
    if (qtKey == -1)
        return -1;
    qtKey = platformKey(qtKey);
    if (keypad) {
        if (const int code = keypadCode(qtKey))
            return code;
    }
    if (const int code = computedCode(qtKey))
        return code;
    const Entry *e = find(qtKey);
    return e ? e->record : 0;
}
