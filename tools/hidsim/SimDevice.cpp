/*
 * Simulates one plugged device: handleWrite dispatches each written report by its command byte to
 * a handler, which queues replies through reply() or send(), and the simulator drains them with
 * takeReady() once due. m_currentCommand is set only during handleWrite, letting reply() apply
 * that command's delay fault.
 */
#include "SimDevice.h"

#include "commands/SimCommands.h"

#include <algorithm>
#include <cstring>

namespace hidsim {

SimDevice::SimDevice(int id, const DeviceSpec &spec)
    : m_id(id)
    , m_spec(spec)
{ }

void SimDevice::reply(const Report &report)
{
    int delay = 0;
    const auto it = m_faults.replyDelayMs.find(m_currentCommand);
    if (it != m_faults.replyDelayMs.end()) {
        // A negative delay for the command drops the reply entirely.
        if (it->second < 0)
            return;
        delay = it->second;
    }
    send(report, delay);
}

void SimDevice::send(const Report &report, int delayMs, int length)
{
    // upper_bound places the report after all with the same time: with 5, 10, 10 ms queued, a new
    // 10 ms report goes last.
    Pending pending { Clock::now() + std::chrono::milliseconds(delayMs), report, length };
    // Keep the queue ordered by delivery time; equal times keep their order.
    auto pos = std::upper_bound(m_input.begin(), m_input.end(), pending.readyAt,
        [](const Clock::time_point &t, const Pending &p) { return t < p.readyAt; });
    m_input.insert(pos, pending);
}

Report SimDevice::makeReply(uint8_t command) const { return makeReport(command); }

void SimDevice::putText(Report &report, const std::string &text)
{
    const size_t n = std::min<size_t>(text.size(), report.size() - 6);
    std::memcpy(report.data() + 6, text.data(), n);
}

void SimDevice::handleWrite(const Report &request)
{
    m_currentCommand = request[1];
    auto own = m_spec.handlers.find(request[1]);
    if (own != m_spec.handlers.end()) {
        // A model entry with an empty handler silences the command, skipping the default answer
        // too.
        if (own->second)
            own->second(*this, request);
    } else {
        const auto &table = defaultCommandHandlers();
        const auto it = table.find(request[1]);
        if (it != table.end())
            it->second(*this, request);
    }
    // The receiver loses its keyboard only after the command is answered, so that answer still
    // shows the keyboard; the fault fires once.
    const uint8_t leaves = m_faults.keyboardLeavesOnCommand;
    if (leaves != 0 && leaves == request[1] && m_spec.isReceiver) {
        m_spec.behindModel.clear();
        m_faults.keyboardLeavesOnCommand = 0;
    }
    m_currentCommand = 0;
}

bool SimDevice::takeReady(Report &out, int &length, Clock::time_point now)
{
    if (m_input.empty() || m_input.front().readyAt > now)
        return false;
    out = m_input.front().bytes;
    length = m_input.front().length;
    m_input.pop_front();
    return true;
}

} // namespace hidsim
