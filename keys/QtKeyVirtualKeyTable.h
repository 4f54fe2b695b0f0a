#pragma once

// The one table from Qt key codes to the Windows virtual-key codes that the
// key-layout files give as `qtDec` (with 999 for Return and 998 for keypad
// Enter). The key-function pages capture keys with it, the macro recording
// relay records them with it.
//
// The table names the modifiers as Qt does on macOS, where Qt::Key_Control is
// the Command key (the GUI key, 91) and Qt::Key_Meta the Control key (162).
// Elsewhere Qt::Key_Control is the physical Ctrl key and the Super key comes as
// Qt::Key_Meta or, on X11, as Qt::Key_Super_L / Qt::Key_Super_R; platformKey()
// turns them into the table's names there, and both lookups go through it.
class QtKeyVirtualKeyTable
{
public:
    // The Qt key under the table's (macOS) naming of Control and Meta.
    static int platformKey(int qtKey);

    // Virtual-key code of a key captured by the remap and combination pages:
    // symbols map to their own key (Asterisk, Plus and Slash to the numeric
    // pad's), shifted symbols are unknown. Unknown keys give 0.
    static int captureCode(int qtKey);

    // Virtual-key code of a key recorded into a macro: shifted symbols record
    // as the key that types them, keypad keys as the numeric pad's; -1 passes
    // through. Unknown keys give 0.
    static int recordCode(int qtKey, bool keypad);
};
