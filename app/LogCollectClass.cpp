/*
 * Writes the daily log. openLogFile opens the file named after the clock's current date for
 * appending, and each writeLogLine writes one line prefixed with the clock's time and flushes it.
 * Lines are written only after a successful open with enable set. The clock can be swapped for
 * tests.
 */
#include "LogCollectClass.h"

#include <QByteArray>

LogCollectClass::LogCollectClass()
    : m_clock([] { return QDateTime::currentDateTime(); })
{ }

LogCollectClass::~LogCollectClass()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void LogCollectClass::setClock(Clock clock)
{
    // A null clock restores the system clock, so m_clock always holds a callable.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QString LogCollectClass::logFileName(const QDate &date)
{
    // Fields are not zero-padded: 7 February 2023 gives "2023-2-7_Log.txt".
    return QStringLiteral("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QString LogCollectClass::linePrefix(const QDateTime &when)
{
    const QDate d = when.date();
    return QStringLiteral("%1-%2-%3 %4")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(when.time().toString(QStringLiteral("hh:mm:ss")));
}

int LogCollectClass::openLogFile(const char *dirPath, int enable)
{
    if (enable == 0) {
        m_enabled = false;
        return 0;
    }
    const QByteArray path = QByteArray(dirPath ? dirPath : "") + '/' + logFileName(m_clock().date()).toLocal8Bit();
    // "ab+" creates the file when missing and always appends, so restarts on one day share a file.
    FILE *file = std::fopen(path.constData(), "ab+");
    if (m_file && m_file != file)
        std::fclose(m_file);
    m_file = file;
    if (!file) {
        std::fputs("The file can not be opened.\n", stdout);
        // The previous file is already closed and m_file is null, so lines are dropped until an
        // open succeeds.
        return 201;
    }
    m_enabled = true;
    return 0;
}

void LogCollectClass::writeLogLine(const char *text)
{
    if (!m_enabled || !m_file)
        return;
    QByteArray line = linePrefix(m_clock()).toLocal8Bit();
    line += "__";
    // A null text writes just the prefix and separator, e.g. "2023-2-7 09:05:03__".
    line += text ? text : "";
    line += '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_file);
    std::fflush(m_file);
}
