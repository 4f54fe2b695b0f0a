#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// Records a signal's arguments like QSignalSpy, for a signal emitted on
// another thread: every emission is queued to the thread that made the log
// and recorded there, so the test may read the log while the other thread
// goes on emitting. (QSignalSpy records on the emitting thread, unlocked.)
// An emission shows once the test's thread handles events (QTRY_*).
class QueuedSignalLog : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Emitter, typename... Args>
    QueuedSignalLog(const Sender *sender, void (Emitter::*signal)(Args...))
    {
        connect(
            sender, signal, this, [this](Args... args) { append(QVariantList { QVariant::fromValue(args)... }); },
            Qt::QueuedConnection);
    }
};
