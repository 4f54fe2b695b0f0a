#pragma once

// Small pieces the benchmarks over the device simulator share.

#include "hidsim.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace benchSupport {

// A keyboard input report with one key down (usage 0: all keys up).
inline hidsim::Report keyReport(uint8_t usage)
{
    hidsim::Report r = hidsim::makeReport(0x04);
    r[5] = 8;
    r[8] = usage;
    return r;
}

// The p-th percentile (0-100) by the nearest-rank method; 0 for no values.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(std::ceil(p / 100.0 * values.size())) - 1);
    return values[index];
}

// Runs the calling thread's event loop for the given time.
inline void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace benchSupport
