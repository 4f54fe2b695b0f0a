// Measures the device page over the device simulator, with a profile file of
// ten fully populated profiles (every key assigned, bound macros):
//  - processor time of the GUI thread for opening the device page on a
//    keyboard, for a profile switch and for entering the light tab;
//  - processor time of the GUI thread and saves of the profile file for
//    actions that store many items: Custom OK with every key coloured, a key
//    function OK and a profile switch with the Custom tab open, beside the
//    cost of one save of the profile file;
//  - key echo latency at typing pace (a press or release every 30 ms) of that
//    keyboard while these steps run, beside a one-thread loop that only reads
//    and echoes another simulated keyboard in the same run, which shows what
//    the machine's load alone costs.
//
// Usage: pagebench [--fresh] [--busy N] [--make-file PATH]
//   --fresh          no profile file: the page makes a new one
//   --busy N         N threads that keep a core busy run throughout
//   --make-file PATH writes the ten-profile file to PATH and exits

#include "BenchSupport.h"
#include "ColorWheelTool.h"
#include "DChangeKeyPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "customLightDefaults.h"
#include "hidStructInfo.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <hidapi/hidapi.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using DevicePageTestSupport::installDeviceModels;
using DevicePageTestSupport::record;

using benchSupport::keyReport;
using benchSupport::percentile;
using benchSupport::runEventLoop;

namespace {

const int ProfileCount = 10;
const int KeyUnassigned = 0x2C; // space: echoed as it is

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The same file as linkbench's: every key of a full-size keyboard has an item
// in every profile, with functions of every kind, and five bound macros of
// 100 events each.
void populateProfiles(xmlInterface &xml, const std::string &path)
{
    xml.createXmlFile(path);
    for (int p = 1; p <= ProfileCount; ++p) {
        const QByteArray index = QByteArray::number(p);
        xml.addProfile(path, index.constData(), ("Profile " + index).constData(), "", "", 0);
        std::list<macroEventInfo> events;
        for (int e = 0; e < 100; ++e) {
            macroEventInfo info;
            std::memset(&info, 0, sizeof(info));
            std::snprintf(info.mark, sizeof(info.mark), "%d", e + 1);
            std::snprintf(info.delay, sizeof(info.delay), "%d", 30);
            std::snprintf(info.type, sizeof(info.type), "key");
            std::snprintf(info.keyCode, sizeof(info.keyCode), "%d", 4 + e);
            std::snprintf(info.codeName, sizeof(info.codeName), "K%d", e);
            std::snprintf(info.operateExplain, sizeof(info.operateExplain), "%s", e % 2 ? "up" : "down");
            events.push_back(info);
        }
        for (int m = 1; m <= 5; ++m)
            xml.addBindMacro(path, index.constData(), events, QByteArray::number(m).constData(), "macro");
        std::vector<int> codes;
        for (int usage = 0x04; usage <= 0x73; ++usage)
            codes.push_back(usage);
        for (int usage = 0xE0; usage <= 0xE7; ++usage)
            codes.push_back(usage);
        for (int code : codes) {
            if (code == KeyUnassigned)
                continue;
            QByteArray type, value;
            switch (code % 5) {
            case 0:
                type = "0";
                value = QByteArray::number(0x04 + (code * 7) % 0x60);
                break;
            case 1:
                type = "2";
                value = "1," + QByteArray::number(0x04 + code % 0x20);
                break;
            case 2:
                type = "3";
                value = QByteArray::number(code % 16);
                break;
            case 3:
                type = "6";
                value = QByteArray(200, 'x');
                break;
            default:
                type = "9";
                value = QByteArray::number(code % 12);
                break;
            }
            xml.addKeyItem(path, index.constData(), QByteArray::number(code).constData(), "key", type.constData(), "1",
                "1", value.constData());
        }
    }
    xml.setProfileIndex(path, 1);
}

// Parses of a file so far, where the store counts them (-1 where it does not).
template <typename Store> auto parsesOf(const std::string &path, int) -> decltype(Store::parseCount(path))
{
    return Store::parseCount(path);
}
template <typename Store> int parsesOf(const std::string &, long) { return -1; }

// Saves of a file so far, where the store counts them (-1 where it does not).
template <typename Store> auto savesOf(const std::string &path, int) -> decltype(Store::saveCount(path))
{
    return Store::saveCount(path);
}
template <typename Store> int savesOf(const std::string &, long) { return -1; }

// One key echo: injected at, echoed at (ns of hidsim's clock).
struct Sample
{
    int64_t injected;
    int64_t echoed;
};

// Presses and releases a key of a simulated keyboard every 30 ms from its own
// thread, from the moment the keyboard is opened, and times the echo of each
// (a report without an echo within 20 s is not counted).
class TypingProbe
{
public:
    // Starts typing once more than handlesBefore device handles are open.
    TypingProbe(int deviceId, int handlesBefore)
        : m_id(deviceId)
        , m_handlesBefore(handlesBefore)
    { }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    std::vector<Sample> samples()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_samples;
    }

private:
    void run()
    {
        // Typing starts once the program has opened the keyboard.
        while (!m_stop && hidsim::openHandleCount() <= m_handlesBefore)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        auto next = std::chrono::steady_clock::now();
        bool press = true;
        while (!m_stop) {
            next += std::chrono::milliseconds(30);
            std::this_thread::sleep_until(next);
            const size_t before = hidsim::written(m_id, 0x04).size();
            const int64_t injected = hidsim::nowNs();
            hidsim::injectInput(m_id, keyReport(press ? KeyUnassigned : 0));
            press = !press;
            int64_t echoed = -1;
            while (!m_stop && hidsim::nowNs() - injected < 20000000000LL) {
                const std::vector<hidsim::WrittenReport> reports = hidsim::written(m_id, 0x04);
                if (reports.size() > before) {
                    echoed = reports[before].timeNs;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            if (echoed < 0)
                continue;
            std::lock_guard<std::mutex> guard(m_mutex);
            m_samples.push_back({ injected, echoed });
            next = std::max(next, std::chrono::steady_clock::now());
        }
    }

    int m_id;
    int m_handlesBefore;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Sample> m_samples;
};

// The reference: one thread that only reads the keyboard's reports and
// writes each key report back.
class EchoLoop
{
public:
    explicit EchoLoop(int deviceId)
        : m_path(hidsim::path(deviceId))
    { }
    bool start()
    {
        m_device = hid_open_path(m_path.c_str());
        if (!m_device)
            return false;
        m_thread = std::thread([this] {
            unsigned char buffer[64];
            while (!m_stop) {
                const int n = hid_read_timeout(m_device, buffer, sizeof buffer, 50);
                if (n > 1 && buffer[1] == 0x04)
                    hid_write(m_device, buffer, sizeof buffer);
            }
        });
        return true;
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_device)
            hid_close(m_device);
    }

private:
    std::string m_path;
    hid_device *m_device = nullptr;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

struct Window
{
    const char *name;
    int64_t from;
    int64_t to;
};

// Latencies of the samples whose wait overlaps the window.
std::vector<double> latenciesMs(const std::vector<Sample> &samples, int64_t from, int64_t to)
{
    std::vector<double> out;
    for (const Sample &s : samples) {
        if (s.echoed >= from && s.injected <= to)
            out.push_back((s.echoed - s.injected) / 1e6);
    }
    return out;
}

void printLatencies(const char *label, const std::vector<double> &values)
{
    if (values.empty()) {
        std::printf("  %-22s no samples\n", label);
        return;
    }
    std::printf("  %-22s n %4zu  p50 %8.3f ms  p99 %8.3f ms  max %8.3f ms\n", label, values.size(),
        percentile(values, 50), percentile(values, 99), *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool fresh = false;
    int busy = 0;
    QString makeFile;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--fresh")
            fresh = true;
        else if (arg == "--busy" && i + 1 < argc)
            busy = std::atoi(argv[++i]);
        else if (arg == "--make-file" && i + 1 < argc)
            makeFile = QString::fromLocal8Bit(argv[++i]);
    }
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (!makeFile.isEmpty()) {
        xmlInterface xml;
        populateProfiles(xml, QFile::encodeName(makeFile).toStdString());
        std::printf("%s: %lld bytes\n", qPrintable(makeFile), QFileInfo(makeFile).size());
        return 0;
    }

    installDeviceModels();
    const int keyboard = hidsim::plug(hidsim::model("KBD100RGB"));
    const int reference = hidsim::plug(hidsim::model("KBD101RGB"));
    const hidsim::DeviceSpec spec = hidsim::spec(keyboard);
    const QString profilePath = DDataManager::instance()->m_userConfigPath + "/" + QString::fromStdString(spec.model)
        + "/" + QString::fromStdString(spec.serial) + "/tavrinProFile.xml";
    if (!fresh) {
        QDir().mkpath(QFileInfo(profilePath).path());
        // Written by a store of its own and moved in place: the page's store
        // finds a file it has never read, as at a start of the program.
        const QString made = home.filePath("made.xml");
        xmlInterface maker;
        populateProfiles(maker, QFile::encodeName(made).toStdString());
        QFile::rename(made, profilePath);
    }
    std::printf("profile file: %s, %lld bytes; busy threads %d; cores %u\n", fresh ? "none (fresh)" : "10 profiles",
        QFileInfo(profilePath).size(), busy, std::thread::hardware_concurrency());

    EchoLoop echo(reference);
    if (!echo.start()) {
        std::printf("reference keyboard not opened\n");
        return 1;
    }
    std::atomic<bool> stopBusy { false };
    std::vector<std::thread> busyThreads;
    for (int i = 0; i < busy; ++i) {
        busyThreads.emplace_back([&stopBusy] {
            volatile unsigned long long n = 0;
            while (!stopBusy.load(std::memory_order_relaxed))
                n = n + 1;
        });
    }

    TypingProbe referenceProbe(reference, 0);
    TypingProbe pageProbe(keyboard, hidsim::openHandleCount());
    referenceProbe.start();
    runEventLoop(1000);

    auto xml = std::make_unique<xmlInterface>();
    auto page = std::make_unique<DDevicePage>();
    const QByteArray macroPath = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toLocal8Bit();
    page->setXmlPath(macroPath.constData(), xml.get());
    page->resize(1382, 844);
    page->show();
    runEventLoop(500);

    std::vector<Window> windows;
    const std::string file = QFile::encodeName(profilePath).toStdString();
    auto report = [&](const char *step, double cpuMs, int64_t from, int parsesBefore) {
        std::printf("%-28s GUI thread %8.1f ms  parses of the profile file %d\n", step, cpuMs,
            parsesBefore < 0 ? -1 : parsesOf<xmlInterface>(file, 0) - parsesBefore);
        windows.push_back({ step, from, hidsim::nowNs() });
    };

    // Opening the page: the keyboard is typed on from the moment it is plugged.
    pageProbe.start();
    {
        const int parses = parsesOf<xmlInterface>(file, 0);
        const int64_t from = hidsim::nowNs();
        const double cpu0 = threadCpuMs();
        QElapsedTimer call;
        call.start();
        page->updateHidDeviceList({ record(keyboard) });
        const double cpuCall = threadCpuMs() - cpu0;
        std::printf("%-28s wall %8.1f ms in the call\n", "open device page", call.nsecsElapsed() / 1e6);
        QElapsedTimer wait;
        wait.start();
        while (!(page->m_currentLink && page->m_currentLink->m_isReady) && wait.elapsed() < 10000)
            runEventLoop(5);
        runEventLoop(1000);
        std::printf("%-28s GUI thread %8.1f ms in the call\n", "open device page", cpuCall);
        report("open device page + 1 s", threadCpuMs() - cpu0, from, parses);
    }
    runEventLoop(1000);

    // A profile switch by a row of the profile panel.
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->ui->label_currentProfileName, &press);
        runEventLoop(500);
        profileListItem *row = page->m_profileItemList.value(1);
        if (row) {
            const int parses = parsesOf<xmlInterface>(file, 0);
            const int64_t from = hidsim::nowNs();
            const double cpu0 = threadCpuMs();
            QMetaObject::invokeMethod(
                row, "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile 2"));
            const double cpuCall = threadCpuMs() - cpu0;
            runEventLoop(1000);
            std::printf("%-28s GUI thread %8.1f ms in the call (profile %d)\n", "profile switch", cpuCall,
                page->m_profileIndex);
            report("profile switch + 1 s", threadCpuMs() - cpu0, from, parses);
        } else {
            std::printf("profile switch: no second profile row\n");
        }
    }
    runEventLoop(1000);

    // The light tab.
    {
        const int parses = parsesOf<xmlInterface>(file, 0);
        const int64_t from = hidsim::nowNs();
        const double cpu0 = threadCpuMs();
        page->enterLightPage();
        const double cpuCall = threadCpuMs() - cpu0;
        runEventLoop(1000);
        std::printf("%-28s GUI thread %8.1f ms in the call\n", "enter light tab", cpuCall);
        report("enter light tab + 1 s", threadCpuMs() - cpu0, from, parses);
    }
    // Actions that store many items. Each is measured in its call: the GUI
    // thread's processor time, wall time, and the saves of the profile file.
    {
        // prepare runs after the pause, just before the measured call (the light
        // engine repaints the keys meanwhile).
        auto action = [&](const char *step, const std::function<void()> &run,
                          const std::function<void()> &prepare = std::function<void()>()) {
            runEventLoop(500);
            if (prepare)
                prepare();
            const int saves = savesOf<xmlInterface>(file, 0);
            const int parses = parsesOf<xmlInterface>(file, 0);
            const int64_t from = hidsim::nowNs();
            QElapsedTimer wall;
            wall.start();
            const double cpu0 = threadCpuMs();
            run();
            const double cpu = threadCpuMs() - cpu0;
            const double wallMs = wall.nsecsElapsed() / 1e6;
            std::printf("%-34s GUI thread %8.1f ms  wall %8.1f ms  saves %d  parses %d\n", step, cpu, wallMs,
                saves < 0 ? -1 : savesOf<xmlInterface>(file, 0) - saves,
                parses < 0 ? -1 : parsesOf<xmlInterface>(file, 0) - parses);
            windows.push_back({ step, from, hidsim::nowNs() });
        };
        auto colourEveryKey = [&] {
            for (keyboardButCustom *key : page->m_keyboardPage->m_keyGrid) {
                if (key)
                    key->setCustomLightColor(QColor(10, 200, 30, 180));
            }
        };
        // The ten profiles get the usual custom schemes, and the third one
        // shows a scheme on its keys (not measured).
        for (int p = 1; p <= ProfileCount; ++p)
            customLightDefaults::createDefaultCustomLight(xml.get(), file, p, QStringLiteral("KBD100RGB"));
        xml->addLightItem(file, "3", ColorWheelTool::defaultLightItem(0, 0, 10));
        xml->setLightUsingIndex(file, "3", 0, 10);
        std::printf("profile file with custom schemes: %lld bytes\n", QFileInfo(profilePath).size());

        // One save of the file, for comparison.
        action("one save (profile index)", [&] { xml->setProfileIndex(file, page->m_profileIndex); });
        action("one save (profile index)", [&] { xml->setProfileIndex(file, page->m_profileIndex); });

        page->onCurIndexChangedMainPage(1);
        page->ui->toolButton_CustomLed->click();
        runEventLoop(500);
        action(
            "Custom OK, every key coloured", [&] { page->m_colorWheelTool->on_pushButton_OK_clicked(); },
            colourEveryKey);
        action(
            "Custom OK, every key coloured", [&] { page->m_colorWheelTool->on_pushButton_OK_clicked(); },
            colourEveryKey);
        if (DCustomLightListItem *scheme = page->m_selectedCustomLightItem) {
            std::list<CustomLedKeyItem> stored;
            xml->readCustomLedKeys(file, QByteArray::number(page->m_profileIndex).constData(),
                scheme->m_customIndex.toLatin1().constData(), stored);
            std::printf("  keys stored in the scheme: %zu\n", stored.size());
        }

        page->onCurIndexChangedMainPage(0);
        runEventLoop(500);
        page->onKeyboardClicked(0x04, QStringLiteral("A"));
        page->onCurIndexChanged_Key(2);
        page->m_changeKeyPage->setCapturedKey(0x06);
        action("key function OK", [&] { page->m_changeKeyPage->on_pushButton_OK_clicked(); });
        page->m_changeKeyPage->setCapturedKey(0x07);
        action("key function OK", [&] { page->m_changeKeyPage->on_pushButton_OK_clicked(); });

        page->onCurIndexChangedMainPage(1);
        page->ui->toolButton_CustomLed->click();
        runEventLoop(500);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->ui->label_currentProfileName, &press);
        runEventLoop(500);
        profileListItem *row = page->m_profileItemList.value(2);
        if (row) {
            action(
                "profile switch, Custom tab open",
                [&] {
                    QMetaObject::invokeMethod(
                        row, "sigProfileItemMouseClicked", Q_ARG(QString, "3"), Q_ARG(QString, "Profile 3"));
                },
                colourEveryKey);
            std::printf("  now on profile %d, light tab open %d\n", page->m_profileIndex, int(page->m_isLightTabOpen));
        } else {
            std::printf("profile switch, Custom tab open: no third profile row\n");
        }
    }

    const int64_t quietFrom = hidsim::nowNs();
    runEventLoop(3000);
    windows.push_back({ "afterwards (3 s)", quietFrom, hidsim::nowNs() });

    pageProbe.stop();
    referenceProbe.stop();
    echo.stop();
    stopBusy = true;
    for (std::thread &t : busyThreads)
        t.join();

    const std::vector<Sample> pageSamples = pageProbe.samples();
    const std::vector<Sample> referenceSamples = referenceProbe.samples();
    std::printf("key echo at typing pace (page keyboard / one-thread read-and-echo loop):\n");
    for (const Window &w : windows) {
        std::printf(" %s\n", w.name);
        printLatencies("page keyboard", latenciesMs(pageSamples, w.from, w.to));
        printLatencies("read-and-echo loop", latenciesMs(referenceSamples, w.from, w.to));
    }
    std::printf(" whole run\n");
    printLatencies("page keyboard", latenciesMs(pageSamples, 0, INT64_MAX));
    printLatencies("read-and-echo loop", latenciesMs(referenceSamples, 0, INT64_MAX));

    page.reset();
    xml.reset();
    return 0;
}
