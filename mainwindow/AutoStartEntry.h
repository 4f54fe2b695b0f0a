#pragma once

#include <QString>

// Registers the program to start at login, the freedesktop way: a desktop
// entry in the user's autostart folder ($XDG_CONFIG_HOME/autostart, or
// ~/.config/autostart) that runs the program with "--AutoUp".
class AutoStartEntry
{
public:
    // Entry for the running program (its file path and application name).
    AutoStartEntry();
    AutoStartEntry(const QString &programPath, const QString &name);

    // Absolute path of the entry file; empty when no absolute config folder
    // is known.
    QString entryPath() const;
    // The desktop entry text; empty when the program path cannot be written
    // into an Exec line (not absolute, or holding control characters).
    QString entryText() const;

    // Writes the entry (atomically) or removes it. True when the entry is
    // in the wanted state afterwards.
    bool setEnabled(bool enabled);
    bool isEnabled() const;

    // Quotes one Exec argument as the desktop entry format asks.
    static QString quoteExecArgument(const QString &argument);
    // The user's configuration folder, absolute; empty when there is none.
    static QString configHome();

private:
    QString m_programPath;
    QString m_name;
};
