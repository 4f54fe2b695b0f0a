// Key echo of one keyboard on the device page while the page talks to another
// device, against the device simulator:
//  - quiet: the keyboard alone types;
//  - receiver: a receiver beside it gets its keyboard and loses it again,
//    every 1.5 s;
//  - on-board: another keyboard, the page's current device, downloads its
//    on-board configuration again and again.
// The keyboard sends a report every 30 ms from its own thread while the GUI
// thread runs its event loop; the latency is from the report to its echo.
//
// Needs a private home (it writes profile files): run it through
// tests/run-isolated.sh. Usage: pausebench [seconds per run] (default 20)

#include "DDataManager.h"
#include "DevicePageTestSupport.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "MainHidInterFace.h"
#include "hidStructInfo.h"
#include "BenchSupport.h"
#include "hidsim.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using DevicePageTestSupport::installDeviceModels;
using DevicePageTestSupport::record;

using benchSupport::keyReport;
using benchSupport::percentile;
using benchSupport::runEventLoop;

namespace {

const int PeriodUs = 30000;
const uint8_t TypedUsage = 0x2C; // space, unassigned in a new profile

// A device page with its own store, as the main window builds it.
struct Page
{
    Page()
        : xml(std::make_unique<xmlInterface>())
        , page(std::make_unique<DDevicePage>())
    {
        const QByteArray macroPath = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toLocal8Bit();
        page->setXmlPath(macroPath.constData(), xml.get());
        page->resize(1382, 844);
    }
    std::unique_ptr<xmlInterface> xml;
    std::unique_ptr<DDevicePage> page;
};

bool waitLinkReady(DDevicePage &page, int deviceId)
{
    QElapsedTimer clock;
    clock.start();
    const QString path = QString::fromStdString(hidsim::path(deviceId));
    while (clock.elapsed() < 5000) {
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(path, nullptr);
        if (link && link->m_isReady)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

// Types on the keyboard for the given time while `busy`, called every
// intervalMs, keeps the page at work; then prints the echo latencies.
void measure(const char *label, int keyboard, int seconds, int intervalMs, const std::function<void()> &busy,
    const std::function<QString()> &work,
    const std::function<std::vector<std::pair<int64_t, int64_t>>()> &pauses = nullptr)
{
    const int reports = seconds * 1000000 / PeriodUs;
    std::vector<int64_t> injectedAt(size_t(reports), 0);
    hidsim::clearWritten(keyboard);
    std::atomic<bool> typing { true };
    std::thread typist([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < reports; ++i) {
            next += std::chrono::microseconds(PeriodUs);
            std::this_thread::sleep_until(next);
            injectedAt[size_t(i)] = hidsim::nowNs();
            hidsim::injectInput(keyboard, keyReport(i % 2 == 0 ? TypedUsage : 0));
        }
        typing = false;
    });
    QTimer worker;
    worker.setSingleShot(true);
    if (busy) {
        QObject::connect(&worker, &QTimer::timeout, [&] {
            busy();
            if (typing)
                worker.start(intervalMs);
        });
        worker.start(intervalMs);
    }
    while (typing)
        runEventLoop(100);
    worker.stop();
    typist.join();
    runEventLoop(500);

    const std::vector<hidsim::WrittenReport> echoes = hidsim::written(keyboard, 0x04);
    std::vector<double> latenciesMs;
    int wrong = 0;
    for (size_t i = 0; i < echoes.size() && i < size_t(reports); ++i) {
        latenciesMs.push_back(double(echoes[i].timeNs - injectedAt[i]) / 1e6);
        if (echoes[i].bytes[8] != (i % 2 == 0 ? TypedUsage : 0))
            ++wrong;
    }
    const int lost = reports - int(std::min(echoes.size(), size_t(reports)));
    if (latenciesMs.empty()) {
        std::printf("%-10s no echo\n", label);
        return;
    }
    // The reports typed while the other device's queue held a pause.
    if (pauses) {
        std::vector<double> inPause;
        const std::vector<std::pair<int64_t, int64_t>> windows = pauses();
        for (size_t i = 0; i < latenciesMs.size(); ++i) {
            for (const auto &w : windows) {
                if (injectedAt[i] >= w.first && injectedAt[i] < w.second)
                    inPause.push_back(latenciesMs[i]);
            }
        }
        if (!inPause.empty())
            std::printf("%-10s typed during the %zu pauses: %zu reports  p50 %7.3f ms  p99 %7.3f ms  max %8.3f ms\n",
                label, windows.size(), inPause.size(), percentile(inPause, 50), percentile(inPause, 99),
                *std::max_element(inPause.begin(), inPause.end()));
    }
    std::printf("%-10s reports %4d  p50 %7.3f ms  p99 %7.3f ms  max %8.3f ms  lost %d  wrong %d  %s\n", label, reports,
        percentile(latenciesMs, 50), percentile(latenciesMs, 99),
        *std::max_element(latenciesMs.begin(), latenciesMs.end()), lost, wrong,
        work ? work().toLocal8Bit().constData() : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    installDeviceModels();

    // Quiet, and a receiver whose keyboard comes and goes.
    {
        const int keyboard = hidsim::plug(hidsim::model("KBD100RGB"));
        const int receiver = hidsim::plug(hidsim::model("Dongle"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList({ record(keyboard), record(receiver) });
        if (!waitLinkReady(page, keyboard) || !waitLinkReady(page, receiver)) {
            std::printf("the links did not become ready\n");
            return 1;
        }
        runEventLoop(1000);
        measure("quiet", keyboard, seconds, 0, nullptr, nullptr);

        hidsim::clearWritten(receiver);
        int arrivals = 0;
        bool present = false;
        // Every 1.5 s the receiver's keyboard comes or goes.
        measure(
            "receiver", keyboard, seconds, 1500,
            [&] {
                present = !present;
                if (present)
                    ++arrivals;
                hidsim::updateSpec(receiver,
                    [&](hidsim::DeviceSpec &spec) { spec.behindModel = present ? "KBD155BTRGB" : std::string(); });
            },
            [&] { return QStringLiteral("(%1 arrivals)").arg(arrivals); },
            [&] {
                // From each 0x15 to the 0x0D written right after it.
                std::vector<std::pair<int64_t, int64_t>> windows;
                const std::vector<hidsim::WrittenReport> wire = hidsim::written(receiver);
                for (size_t i = 1; i < wire.size(); ++i) {
                    if (wire[i].bytes[1] == 0x0D && wire[i - 1].bytes[1] == 0x15)
                        windows.emplace_back(wire[i - 1].timeNs, wire[i].timeNs);
                }
                return windows;
            });
    }
    hidsim::reset();

    // Another keyboard downloads its on-board configuration.
    {
        const int other = hidsim::plug(hidsim::model("KBD101RGB"));
        const int keyboard = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList({ record(other), record(keyboard) });
        if (!waitLinkReady(page, keyboard) || !waitLinkReady(page, other)) {
            std::printf("the links did not become ready\n");
            return 1;
        }
        if (QString::fromLatin1(page.m_currentHidInfo.hidName) != QLatin1String("KBD101RGB")) {
            std::printf("the downloading keyboard is not the current device\n");
            return 1;
        }
        page.onCurIndexChangedSelMode(1);
        runEventLoop(1000);
        measure("quiet", keyboard, seconds, 0, nullptr, nullptr);
        hidsim::clearWritten(other);
        int downloads = 0;
        measure(
            "on-board", keyboard, seconds, 50,
            [&] {
                page.on_toolButton_OnboardDownload_clicked();
                ++downloads;
            },
            [&] { return QStringLiteral("(%1 downloads)").arg(downloads); },
            [&] {
                // From the last layer report of a download to the macro report after it.
                std::vector<std::pair<int64_t, int64_t>> windows;
                const std::vector<hidsim::WrittenReport> wire = hidsim::written(other);
                for (size_t i = 1; i < wire.size(); ++i) {
                    if (wire[i].bytes[1] == 0x19 && wire[i - 1].bytes[1] == 0x18)
                        windows.emplace_back(wire[i - 1].timeNs, wire[i].timeNs);
                }
                return windows;
            });
    }
    return 0;
}
