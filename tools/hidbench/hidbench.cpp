// Measures, against the device simulator:
//  - the CPU time the program spends per second with N idle open devices
//    (nothing sent but the handshake);
//  - the time from a device's input report to its arrival on the GUI thread.
//
// Usage: tavrin_hidbench [seconds per idle run] [latency samples]

#include "MainHidInterFace.h"
#include "hidsim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// CPU time of every thread of the process in seconds, so device threads count as well as the GUI
// thread.
double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs a nested event loop for the given time, so queued signals from device threads are delivered
// meanwhile.
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

const char *const kModels[] = { "KBD100RGB", "KBD101RGB", "KBD155BTRGB", "KBD157BTRGB" };

// CPU seconds per wall second with n devices open and idle.
double idleCpu(int devices, int seconds)
{
    // Devices cycle through the four models, e.g. 6 devices use the first two models twice; a
    // failed open returns -1 at once.
    hidsim::reset();
    std::vector<std::unique_ptr<MainHidInterFace>> links;
    for (int i = 0; i < devices; ++i) {
        const int id = hidsim::plug(hidsim::model(kModels[i % 4]));
        auto hid = std::make_unique<MainHidInterFace>(i, QString::fromLatin1(kModels[i % 4]));
        QObject::connect(
            hid.get(), &MainHidInterFace::sigHidDataArrived, [](unsigned char *data, int, int) { delete[] data; });
        QObject::connect(
            hid.get(), &MainHidInterFace::sigHidSnGetOver, [](void *, unsigned char *data, QString) { delete[] data; });
        if (hid->hidOpenPath(0, 0, QString::fromStdString(hidsim::path(id))) != 0)
            return -1;
        hid->start();
        links.push_back(std::move(hid));
    }
    runEventLoop(500); // settle: the serial number exchange is over
    const double cpuStart = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(seconds * 1000);
    const double cpu = processCpuSeconds() - cpuStart;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    for (auto &hid : links)
        hid->hidClose();
    // Example: 0.05 CPU seconds over 5 wall seconds gives 0.01, printed as 10.0 ms per second and
    // 1.0% of one core.
    return cpu / elapsed;
}

void latency(int samples)
{
    hidsim::reset();
    const int id = hidsim::plug(hidsim::model("KBD100RGB"));
    MainHidInterFace hid(0, "KBD100RGB");
    std::vector<double> micros;
    // Nonzero only while an injected report is in flight, so reports it did not time, such as the
    // handshake, are ignored.
    int64_t injectedAt = 0;
    QEventLoop loop;
    QObject::connect(
        &hid, &MainHidInterFace::sigHidSnGetOver, [](void *, unsigned char *data, QString) { delete[] data; });
    QObject::connect(&hid, &MainHidInterFace::sigHidDataArrived, [&](unsigned char *data, int, int) {
        // Only key reports (byte 1 = 0x04, as injected below) are timed; the buffer is freed first
        // so every return path releases it.
        const bool isKey = data[1] == 0x04;
        delete[] data;
        if (!isKey || injectedAt == 0)
            return;
        micros.push_back(double(hidsim::nowNs() - injectedAt) / 1000.0);
        injectedAt = 0;
        loop.quit();
    });
    if (hid.hidOpenPath(0, 0, QString::fromStdString(hidsim::path(id))) != 0)
        return;
    hid.start();
    runEventLoop(300);
    for (int i = 0; i < samples; ++i) {
        // Each sample is injected 2 to 6 ms after its loop starts, and loop.exec() returns only
        // when the handler quits on the matching report.
        QTimer::singleShot(2 + i % 5, [&]() {
            injectedAt = hidsim::nowNs();
            hidsim::injectBytes(id, { 0x01, 0x04, 0, 0, 0, 0x08, 0x00, 0x00, uint8_t(0x04 + i % 20) });
        });
        loop.exec();
    }
    hid.hidClose();
    std::sort(micros.begin(), micros.end());
    // Nearest-rank quantile, index q times the count capped at the last: 500 samples give index
    // 250 for the median and 475 for p95.
    const auto at = [&](double q) { return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))]; };
    std::printf("input report -> GUI thread, %zu samples: median %.0f us, p95 %.0f us, max %.0f us\n", micros.size(),
        at(0.5), at(0.95), micros.back());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Non-numeric arguments read as 0 and are raised to the minimum, 1 second or 10 samples.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int samples = argc > 2 ? std::max(10, atoi(argv[2])) : 500;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // The run with no device open gives the baseline cost of the process alone.
    const double baseline = idleCpu(0, seconds);
    std::printf("idle, no device open: %.1f ms CPU per second\n", baseline * 1000);
    for (int n : { 1, 4 }) {
        const double cpu = idleCpu(n, seconds);
        std::printf("idle, %d device(s) open: %.1f ms CPU per second (%.1f%% of one core)\n", n, cpu * 1000, cpu * 100);
    }
    latency(samples);
    return 0;
}
