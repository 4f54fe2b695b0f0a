#pragma once

#include "hidsim.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace hidsim {

// One plugged device. Command handlers get it to read and change the model's
// state and to queue their replies.
class SimDevice
{
public:
    using Clock = std::chrono::steady_clock;

    struct Pending
    {
        Clock::time_point readyAt;
        Report bytes;
        int length;
    };

    SimDevice(int id, const DeviceSpec &spec);

    int id() const { return m_id; }
    DeviceSpec &spec() { return m_spec; }
    const DeviceSpec &spec() const { return m_spec; }
    Faults &faults() { return m_faults; }

    // Queues a reply to the command being answered, honouring the delay
    // knobs of that command.
    void reply(const Report &report);
    // Queues an input report after delayMs, regardless of fault knobs.
    void send(const Report &report, int delayMs = 0, int length = 64);

    // Report id 0x01, the command byte, the rest zero.
    Report makeReply(uint8_t command) const;
    // Puts text into the payload (bytes 6 on, at most 58 bytes).
    static void putText(Report &report, const std::string &text);

    // Called by the simulator.
    void handleWrite(const Report &request);
    bool takeReady(Report &out, int &length, Clock::time_point now);
    bool hasPending() const { return !m_input.empty(); }
    Clock::time_point nextReadyAt() const { return m_input.front().readyAt; }

    std::vector<WrittenReport> writtenReports;
    // When the host opened one of its interfaces (nowNs()), in order.
    std::vector<int64_t> openedAtNs;
    std::vector<std::string> paths; // one per interface
    bool plugged = true;
    bool vanishPending = false;
    // Handles of this device the host holds open, and when the last one
    // closed (a re-plugged device waits for it, see replug()).
    int openHandles = 0;
    Clock::time_point lastHandleClosedAt {};
    int onboardMode = 0; // last handshake byte 6
    // Download status (byte 13 of the handshake answer) not yet reported; 0 none.
    int onboardDownloadStatus = 0;
    // Number of on-board downloads the device has finished.
    int onboardDownloads = 0;

private:
    int m_id;
    DeviceSpec m_spec;
    Faults m_faults;
    std::deque<Pending> m_input;
    uint8_t m_currentCommand = 0;
};

} // namespace hidsim
