#pragma once

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <functional>

// While it lives, hands each message the program logs on the GUI thread to
// onLine (the messages still reach the test log): a test can act at the
// moment the program tells of a step, such as a resend it is about to write.
class LogLines
{
public:
    explicit LogLines(std::function<void(const QString &)> onLine)
    {
        s_onLine() = std::move(onLine);
        s_previous().store(qInstallMessageHandler(&LogLines::handle));
    }
    ~LogLines()
    {
        qInstallMessageHandler(s_previous().load());
        s_onLine() = nullptr;
    }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

private:
    static std::function<void(const QString &)> &s_onLine()
    {
        static std::function<void(const QString &)> onLine;
        return onLine;
    }
    static std::atomic<QtMessageHandler> &s_previous()
    {
        static std::atomic<QtMessageHandler> previous { nullptr };
        return previous;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Only the GUI thread touches onLine.
        if (QThread::currentThread() == QCoreApplication::instance()->thread() && s_onLine())
            s_onLine()(text);
        if (QtMessageHandler previous = s_previous().load())
            previous(type, context, text);
    }
};
