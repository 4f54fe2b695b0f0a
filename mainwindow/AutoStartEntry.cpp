/*
 * Builds and manages a freedesktop autostart desktop entry for one program. The entry path is
 * configHome plus "autostart" and a file name cleaned from the application name, and entryText
 * builds the entry with the program path quoted for its Exec line. setEnabled either writes that
 * text through QSaveFile, so the file is replaced whole or not at all, or removes the file;
 * isEnabled only checks that the file exists.
 */
#include "AutoStartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A file name made of the application name: letters, digits, ".", "_" and "-".
QString fileNameFor(const QString &name)
{
    QString out;
    for (const QChar ch : name) {
        const bool plain = (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            || ch == QLatin1Char('.') || ch == QLatin1Char('_') || ch == QLatin1Char('-');
        // Every other character, spaces and non-ASCII letters included, becomes "_": "My App 2"
        // gives "My_App_2".
        out.append(plain ? ch : QLatin1Char('_'));
    }
    // Leading dots are stripped so the entry is never a hidden file; a name of only dots, like an
    // empty one, ends empty and takes the fallback.
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("tavrin");
    return out;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar ch : text) {
        // Control characters (below 0x20, and DEL) cannot sit in a line-based entry value: a
        // newline would end the line early.
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

AutoStartEntry::AutoStartEntry()
    : AutoStartEntry(QCoreApplication::applicationFilePath(), QCoreApplication::applicationName())
{ }

AutoStartEntry::AutoStartEntry(const QString &programPath, const QString &name)
    : m_programPath(programPath)
    , m_name(name)
{ }

QString AutoStartEntry::configHome()
{
    const QString xdg = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // Relative values are invalid and ignored, as the base directory rules say.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    const QString home = QDir::homePath();
    // Without an absolute home there is no config folder, and entryPath, setEnabled and isEnabled
    // all treat the entry as unavailable.
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QString();
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

QString AutoStartEntry::entryPath() const
{
    const QString config = configHome();
    if (config.isEmpty())
        return QString();
    return config + QStringLiteral("/autostart/") + fileNameFor(m_name) + QStringLiteral(".desktop");
}

QString AutoStartEntry::quoteExecArgument(const QString &argument)
{
    // Inside double quotes, '"', '`', '$' and '\' take a backslash; the string
    // escape rule then doubles every backslash. '%' is a field code: "%%".
    QString quoted;
    for (const QChar ch : argument) {
        // Each of these characters becomes two backslashes and the character: /opt/a$b is written
        // as "/opt/a\\$b"; one backslash becomes four and "%" becomes "%%".
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\") + ch;
        else if (ch == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\\\");
        else if (ch == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else
            quoted += ch;
    }
    // The whole path is always quoted, so spaces in it never split the Exec argument.
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString AutoStartEntry::entryText() const
{
    // An empty, relative or control-character path gives no text, which makes setEnabled(true)
    // fail.
    if (m_programPath.isEmpty() || !QDir::isAbsolutePath(m_programPath) || hasControlCharacter(m_programPath))
        return QString();
    QString name = m_name;
    // A name that is blank or holds control characters is replaced by its cleaned file-name form.
    if (hasControlCharacter(name) || name.trimmed().isEmpty())
        name = fileNameFor(m_name);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 --AutoUp\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(name, quoteExecArgument(m_programPath));
}

bool AutoStartEntry::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (path.isEmpty())
        return false;
    if (!enabled) {
        // Removing an entry that is not there already counts as success.
        if (!QFileInfo::exists(path))
            return true;
        return QFile::remove(path);
    }

    const QString text = entryText();
    if (text.isEmpty())
        return false;
    // The autostart folder may not exist yet; mkpath creates it with its parents.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // A short write cancels, leaving any earlier entry file as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // commit puts the written file in place; its result is the outcome.
    return file.commit();
}

bool AutoStartEntry::isEnabled() const
{
    const QString path = entryPath();
    // An existing file counts as enabled whatever its contents.
    return !path.isEmpty() && QFileInfo::exists(path);
}
