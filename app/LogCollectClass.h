#pragma once

#include <QDateTime>
#include <QObject>

#include <cstdio>
#include <functional>

// The daily log: one plain-text file per start date in the LogCollect
// directory, one line per milestone. Every line is flushed at once so a
// crash loses nothing already written.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    LogCollectClass();
    ~LogCollectClass() override;

    // Opens the log file of today in dirPath for appending. Returns 0, or 201
    // when the file cannot be opened. With enable 0 nothing is opened.
    int openLogFile(const char *dirPath, int enable);
    void writeLogLine(const char *text);

    // File name of the log of the given day, e.g. "2023-2-7_Log.txt".
    static QString logFileName(const QDate &date);
    // The prefix of a line written at the given moment, e.g. "2023-2-7 09:05:03".
    static QString linePrefix(const QDateTime &when);

    // Replaces the clock used for file names and line prefixes (tests).
    void setClock(Clock clock);

    bool m_enabled = false;
    FILE *m_file = nullptr;

private:
    Clock m_clock;
};
