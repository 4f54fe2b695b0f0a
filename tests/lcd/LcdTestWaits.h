#pragma once

// How the LCD tests let the dialog wait for the keyboard. The dialog gives
// each answer a time of its own (200 ms for the acknowledgement of a packet,
// 800 ms for a reply) and resends or gives up when it runs out; on a loaded
// machine an answer can take longer than that to come through, and the dialog
// would then resend or fail where the test expects it to go on. So every
// answer that comes is waited for AnswerWaitMs, and the wait is made short
// only for the answers the keyboard leaves out. The dialog reads its wait time
// when a wait starts: the tests change it right after the last answered wait
// has ended (onAnswer) or when the dialog tells of a resend (LogLines, tests/support).

#include "DDeviceKeyboardLink.h"
#include "DLcdScreenAbout.h"
#include "LcdTestSupport.h"
#include "LinkTestSupport.h"
#include "LogLines.h"
#include "MainHidInterFace.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace LcdTestWaits {

// Far beyond what a loaded machine takes: only an answer that never comes
// runs out of it.
constexpr int AnswerWaitMs = 30000;

// Bench::open, with the dialog waiting AnswerWaitMs for each reply (its
// acknowledgement wait is left as it is). With its own 800 ms a reply to the
// start's inquiry that comes late would end the start early and then arrive
// in the middle of what the test does next.
inline bool open(LcdTestSupport::Bench &bench, const hidsim::DeviceSpec &spec, int is24GMode = 0)
{
    if (!bench.plug(spec))
        return false;
    bench.openDialog(is24GMode)->m_replyTimeoutMs = AnswerWaitMs;
    return bench.waitDialogueStarted();
}

// Runs action when the count-th answer to command, counted from now, reaches
// the bench's link: right after the dialog has taken it, before the dialog
// goes on and starts its next wait.
inline void onAnswer(LcdTestSupport::Bench &bench, int command, int count, const std::function<void()> &action)
{
    auto seen = std::make_shared<int>(0);
    QObject::connect(bench.link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, bench.link.get(),
        [seen, command, count, action](int cmd, int) {
            if (cmd == command && ++*seen == count)
                action();
        });
}

} // namespace LcdTestWaits
