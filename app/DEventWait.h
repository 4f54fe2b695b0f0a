#pragma once

#include <functional>

// Waits on the GUI thread for a condition that events make true (device
// replies reach the GUI thread as queued signals), handling events meanwhile.
// The thread sleeps until an event or the deadline comes; it never polls.
class DEventWait
{
public:
    // True once done() holds; false when timeoutMs passed first.
    static bool until(const std::function<bool()> &done, int timeoutMs);
};
