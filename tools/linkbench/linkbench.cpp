// Measures the device link against the device simulator:
//  - latency from a key report (0x04) of the keyboard to the echoed key
//    report, for an unassigned key, a remapped key and a key combination,
//    with a profile file of ten fully populated profiles;
//  - the same latency for reports the keyboard sends at its own pace while
//    the GUI thread runs its event loop: a report every 30 ms, and a burst of
//    1000 reports per second for 5 s, with a check that no echo is lost or
//    out of order;
//  - timing error of macro events for delays of 10, 50 and 250 ms;
//  - process CPU of the light preview of a drawn keyboard, alone and with
//    light synchronisation streaming frames, and the period of the frames.
//
// CPU is process CPU time over a wall interval, which other load on the
// machine does not inflate.
//
// Usage: linkbench [presses] (default 10000) [typing reports] (default 500)

#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "colorInfoData.h"
#include "BenchSupport.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

using benchSupport::keyReport;
using benchSupport::percentile;
using benchSupport::runEventLoop;

namespace {

// Profiles are numbered 1 to 10; every measurement against the link uses profile 1, which main
// makes current.
const int ProfileCount = 10;
// populateProfiles skips this code, so no profile has an item for it.
const int KeyUnassigned = 0x2C; // space
const int KeyRemapped = 0x04; // A -> B
const int KeyCombination = 0x06; // C -> Ctrl+Alt+D
// populateProfiles gives this code a type "3" item like its neighbours (0x07 % 5 is 2);
// measureMacro removes that item from profile 1 and binds its timing macro in its place.
const int KeyMacro = 0x07; // D plays the macro

// Every key of a full-size keyboard gets an item in every profile, with
// functions of every kind, and each profile carries bound macros.
void populateProfiles(xmlInterface &xml, const std::string &path)
{
    xml.createXmlFile(path);
    for (int p = 1; p <= ProfileCount; ++p) {
        const QByteArray index = QByteArray::number(p);
        xml.addProfile(path, index.constData(), ("Profile " + index).constData(), "", "", 0);
        // The event list is built afresh for each profile: 100 events with a 30 ms delay, key
        // codes 4 to 103, alternating down and up from a down.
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
        // Macros 1 to 5 of each profile all carry the same 100 events.
        for (int m = 1; m <= 5; ++m)
            xml.addBindMacro(path, index.constData(), events, QByteArray::number(m).constData(), "macro");

        // 112 usages from 0x04 to 0x73 plus the eight from 0xE0 to 0xE7 make 120 codes; skipping
        // KeyUnassigned leaves 119 key items per profile.
        std::vector<int> codes;
        for (int usage = 0x04; usage <= 0x73; ++usage)
            codes.push_back(usage);
        for (int usage = 0xE0; usage <= 0xE7; ++usage)
            codes.push_back(usage);
        for (int code : codes) {
            if (code == KeyUnassigned)
                continue;
            const QByteArray keyCode = QByteArray::number(code);
            QByteArray type, value;
            if (code == KeyRemapped) {
                type = "0";
                value = "5";
            } else if (code == KeyCombination) {
                type = "2";
                value = "5,7";
            } else {
                // Every other code takes one of five types by code % 5. For example, code 0x05
                // falls in case 0 with value 4 + 35 % 96 = 39, and code 0x0B falls in case 1 with
                // value "1,15".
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
                    // A 200-byte value makes the file larger; it is not read back here.
                    value = QByteArray(200, 'x');
                    break;
                default:
                    type = "9";
                    value = QByteArray::number(code % 12);
                    break;
                }
            }
            xml.addKeyItem(
                path, index.constData(), keyCode.constData(), "key", type.constData(), "1", "1", value.constData());
        }
    }
}

// Waits for count reports of the command on the device; returns the time of
// the last one, or -1 after the deadline.
int64_t waitWritten(int id, uint8_t command, size_t count, int timeoutMs = 5000)
{
    // hidsim::written returns every report of the command since the last clearWritten, so count is
    // cumulative: 1 waits for the first report, 2 for the second.
    QElapsedTimer deadline;
    deadline.start();
    for (;;) {
        const std::vector<hidsim::WrittenReport> reports = hidsim::written(id, command);
        if (reports.size() >= count)
            return reports[count - 1].timeNs;
        // The deadline is checked after a poll, so a report that is already there is still
        // returned when the wait runs late.
        if (deadline.elapsed() > timeoutMs)
            return -1;
        // Events are pumped between polls, because a link that delivers its work through the
        // calling thread's event loop would otherwise never write.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void measureKey(DDeviceKeyboardLink &link, int id, const char *label, int usage, int presses)
{
    // The press goes in and comes out through hidsim alone; the link is not touched here.
    Q_UNUSED(link)
    std::vector<double> latenciesUs;
    latenciesUs.reserve(size_t(presses));
    for (int i = 0; i < presses; ++i) {
        // Clearing before each press makes the press echo report 1 and the release echo report 2
        // of the log.
        hidsim::clearWritten(id);
        // The start time is taken before injection, so each latency includes the inject call.
        const int64_t start = hidsim::nowNs();
        hidsim::injectInput(id, keyReport(uint8_t(usage)));
        const int64_t echo = waitWritten(id, 0x04, 1);
        if (echo < 0) {
            std::printf("%s: no echo at press %d\n", label, i);
            return;
        }
        latenciesUs.push_back((echo - start) / 1000.0);
        hidsim::injectInput(id, keyReport(0));
        // The release echo is awaited so that the next press starts with the key up.
        if (waitWritten(id, 0x04, 2) < 0) {
            std::printf("%s: no echo of the release at press %d\n", label, i);
            return;
        }
    }
    // When this is reached, presses is at least 1 (main clamps it) and every press pushed a
    // latency, so the vector is not empty for the mean and max.
    double sum = 0;
    for (double v : latenciesUs)
        sum += v;
    std::printf("%-16s presses %6d  p50 %8.1f us  p99 %8.1f us  mean %8.1f us  max %8.1f us\n", label, presses,
        percentile(latenciesUs, 50), percentile(latenciesUs, 99), sum / latenciesUs.size(),
        *std::max_element(latenciesUs.begin(), latenciesUs.end()));
}

// The macro is bound to KeyMacro in profile 1; pressing that key plays it, and the gaps between
// its key transitions are compared with delayMs.
void measureMacro(
    xmlInterface &xml, const std::string &path, DDeviceKeyboardLink &link, int id, int delayMs, int eventCount)
{
    // Every event uses usage 0x1E, starting with a down, so the transitions on the wire alternate
    // press and release.
    std::list<macroEventInfo> events;
    for (int e = 0; e < eventCount; ++e) {
        macroEventInfo info;
        std::memset(&info, 0, sizeof(info));
        std::snprintf(info.mark, sizeof(info.mark), "%d", e + 1);
        std::snprintf(info.delay, sizeof(info.delay), "%d", delayMs);
        std::snprintf(info.type, sizeof(info.type), "key");
        std::snprintf(info.keyCode, sizeof(info.keyCode), "%d", 0x1E);
        std::snprintf(info.operateExplain, sizeof(info.operateExplain), "%s", e % 2 ? "up" : "down");
        events.push_back(info);
    }
    // The index 100 + delay (110, 150, 350) keeps clear of macros 1 to 5 and differs per delay;
    // the remove first keeps a repeated run from binding it twice.
    const QByteArray macroIndex = QByteArray::number(100 + delayMs);
    xml.removeBindMacro(path, "1", macroIndex.constData());
    xml.addBindMacro(path, "1", events, macroIndex.constData(), "timing");
    // The key's old item is removed first, so profile 1 holds a single item for KeyMacro, whose
    // value is the macro index.
    xml.removeKeyItem(path, "1", QByteArray::number(KeyMacro).constData());
    xml.addKeyItem(path, "1", QByteArray::number(KeyMacro).constData(), "D", "1", "1", "1", macroIndex.constData());

    hidsim::clearWritten(id);
    // Press and release go in back to back, without waiting for the first echo.
    hidsim::injectInput(id, keyReport(KeyMacro));
    hidsim::injectInput(id, keyReport(0));
    // Two echoes of the macro key, the macro's events (an even number, so the
    // macro ends released), the final release.
    const size_t expected = size_t(2 + eventCount + 1);
    // The timeout covers the nominal playing time plus 5 s, e.g. 200 × 10 ms + 5000 = 7000 ms;
    // with 200 events, 203 reports are expected.
    if (waitWritten(id, 0x04, expected, eventCount * delayMs + 5000) < 0) {
        std::printf("macro %d ms: reports missing\n", delayMs);
        return;
    }
    // The events are the reports that carry or drop usage 0x1E.
    std::vector<int64_t> times;
    // Only changes between "0x1E down" and "0x1E up" are timed, so repeated reports with the same
    // state add no entries; the first entry is the macro's first down.
    bool held = false;
    for (const hidsim::WrittenReport &w : hidsim::written(id, 0x04)) {
        bool has = false;
        // Bytes 8 to 13 are scanned; keyReport puts its usage at byte 8.
        for (int b = 8; b < 14; ++b)
            has = has || w.bytes[size_t(b)] == 0x1E;
        if (has != held) {
            times.push_back(w.timeNs);
            held = has;
        }
    }
    std::vector<double> errorsMs;
    // Each gap minus the nominal delay; positive means late. For example, a 10.4 ms gap with a 10
    // ms delay gives +0.4 ms, and 200 events give 199 gaps.
    for (size_t i = 1; i < times.size(); ++i)
        errorsMs.push_back((times[i] - times[i - 1]) / 1e6 - delayMs);
    double sum = 0;
    double sumAbs = 0;
    for (double v : errorsMs) {
        sum += v;
        sumAbs += std::fabs(v);
    }
    std::printf("macro delay %3d ms  gaps %3zu  error per event: mean %+7.3f ms  mean |e| %6.3f ms  p50 %+7.3f ms  "
                "p99 %+7.3f ms  min %+7.3f ms  max %+7.3f ms\n",
        delayMs, errorsMs.size(), sum / errorsMs.size(), sumAbs / errorsMs.size(), percentile(errorsMs, 50),
        percentile(errorsMs, 99), *std::min_element(errorsMs.begin(), errorsMs.end()),
        *std::max_element(errorsMs.begin(), errorsMs.end()));
    // The next measurement waits until the key path holds no running macro threads, so no leftover
    // macro reports land after its clearWritten.
    auto macrosRunning = [&link] {
        bool running = false;
        link.callKeyPath([&](DDeviceKeyPath &keys) { running = !keys.m_runningMacroThreads.isEmpty(); });
        return running;
    };
    while (macrosRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}


double processCpuSeconds()
{
    timespec ts {};
    // The process clock sums all threads of the process, so the link's and the keyboard thread's
    // time count too.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The usage the populated profile gives a remapped key (operateType 0).
int remappedUsage(int code) { return 0x04 + (code * 7) % 0x60; }

// The keyboard sends reports at its own pace from another thread while the
// GUI thread runs its event loop; each press of a remapped key and each
// release must come back in order.
void measurePaced(int id, const char *label, int periodUs, int reports)
{
    // Codes 0x05, 0x0A, …, 0x73 (23 codes) are all multiples of 5, so each has a type "0" item and
    // remappedUsage gives its echo; none is KeyRemapped or KeyCombination.
    std::vector<int> codes;
    for (int code = 0x05; code <= 0x73; code += 5)
        codes.push_back(code);
    std::vector<hidsim::Report> sent;
    std::vector<int> expected; // usage at byte 8 of the echo, 0 for a release
    for (int i = 0; i < reports; ++i) {
        // Even reports press codes[i / 2 % 23]; odd reports release, so each press is followed by
        // its release.
        if (i % 2 == 0) {
            const int code = codes[size_t(i / 2) % codes.size()];
            sent.push_back(keyReport(uint8_t(code)));
            expected.push_back(remappedUsage(code));
        } else {
            sent.push_back(keyReport(0));
            expected.push_back(0);
        }
    }
    // Only the keyboard thread writes this vector; the GUI thread reads it after the join.
    std::vector<int64_t> injectedAt(size_t(reports), 0);
    hidsim::clearWritten(id);
    const double cpuStart = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // Sleeping to an advancing deadline keeps late wakeups from piling up; the first report goes
    // one period after the start.
    std::thread keyboard([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < reports; ++i) {
            next += std::chrono::microseconds(periodUs);
            std::this_thread::sleep_until(next);
            injectedAt[size_t(i)] = hidsim::nowNs();
            hidsim::injectInput(id, sent[size_t(i)]);
        }
    });
    // The event loop runs for the whole send time plus 1 s for the last echoes: 500 × 30 ms gives
    // 16 s in all, and the burst 5000 × 1 ms gives 6 s.
    const int totalMs = int(int64_t(periodUs) * reports / 1000);
    runEventLoop(totalMs + 1000);
    keyboard.join();
    const double cpu = processCpuSeconds() - cpuStart;
    const double seconds = double(wall.nsecsElapsed()) / 1e9;

    const std::vector<hidsim::WrittenReport> echoes = hidsim::written(id, 0x04);
    std::vector<double> latenciesUs;
    int wrong = 0;
    // Echoes are paired with reports by position, so one lost echo also makes every later report
    // count as wrong.
    for (size_t i = 0; i < echoes.size() && i < size_t(reports); ++i) {
        latenciesUs.push_back((echoes[i].timeNs - injectedAt[i]) / 1000.0);
        bool others = false;
        // The echo must carry only the expected usage, with bytes 9 to 13 and byte 6 all zero.
        for (int b = 9; b < 14; ++b)
            others = others || echoes[i].bytes[size_t(b)] != 0;
        if (echoes[i].bytes[8] != expected[i] || others || echoes[i].bytes[6] != 0)
            ++wrong;
    }
    // Missing echoes count as lost, and echoes beyond the report count as extra; process CPU over
    // wall time can exceed 100% when several threads are busy.
    const int lost = reports - int(std::min(echoes.size(), size_t(reports)));
    if (latenciesUs.empty()) {
        std::printf("%-28s no echo\n", label);
        return;
    }
    std::printf("%-28s reports %5d  p50 %7.1f us  p99 %7.1f us  max %8.1f us  lost %d  wrong or out of order %d  "
                "extra %d  CPU %.1f%%\n",
        label, reports, percentile(latenciesUs, 50), percentile(latenciesUs, 99),
        *std::max_element(latenciesUs.begin(), latenciesUs.end()), lost, wrong,
        int(echoes.size()) - int(std::min(echoes.size(), size_t(reports))), 100.0 * cpu / seconds);
}

// The light tab's preview on a drawn keyboard, with and without light
// synchronisation streaming the frames to a simulated keyboard.
void measureLight(int seconds)
{
    // This is a second simulated keyboard, apart from the one main plugs for the link.
    const int id = hidsim::plug(hidsim::model("KBD100RGB"));
    MainHidInterFace hid(7, QStringLiteral("KBD100RGB"));
    // Each handler deletes the buffer its signal carries, so incoming data is freed as it arrives.
    QObject::connect(&hid, &MainHidInterFace::sigHidDataArrived, [](unsigned char *data, int, int) { delete[] data; });
    QObject::connect(
        &hid, &MainHidInterFace::sigHidSnGetOver, [](void *, unsigned char *data, QString) { delete[] data; });
    // A nonzero return means the open failed; the interface is then never started.
    if (hid.hidOpenPath(0, 0, QString::fromStdString(hidsim::path(id))) != 0) {
        std::printf("light: cannot open the simulated keyboard\n");
        return;
    }
    hid.start();

    QWidget view;
    // The view has room for a 22 × 6 grid of 40 px cells; each button is 38 px, leaving a 2 px
    // gap.
    view.resize(22 * 40, 6 * 40);
    lightDealMain engine;
    for (int row = 0; row < lightDealMain::Rows; ++row) {
        for (int col = 0; col < lightDealMain::Cols; ++col) {
            auto *key = new keyboardButCustom(&view);
            key->setGeometry(col * 40, row * 40, 38, 38);
            key->m_isLightRepaint = true;
            // Buttons are stored row-major at row * Cols + col.
            engine.m_keyButtons[row * lightDealMain::Cols + col] = key;
        }
    }
    view.show();
    engine.m_deviceName = QStringLiteral("KBD100RGB");
    engine.m_hidInterface = &hid;
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    colorInfoData wave {};
    wave.ledKeyboardOrSide = 0;
    wave.ledType = 2; // wave
    wave.ledBrightness = 4;
    wave.ledSpeed = 2;
    wave.ledModeR = 255;
    wave.ledModeType = 1;
    engine.setKeyboardLightConfig(wave);
    engine.startAllTickers();
    // A 500 ms warm-up lets the tickers settle before CPU is measured.
    runEventLoop(500);

    // Returns process CPU as a percentage of the wall time of an event loop run of ms
    // milliseconds.
    auto cpuOver = [&](int ms) {
        const double start = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoop(ms);
        return 100.0 * (processCpuSeconds() - start) / (double(wall.nsecsElapsed()) / 1e9);
    };
    std::printf("light preview (wave, %d keys drawn): CPU %.1f%%\n", lightDealMain::KeySlots, cpuOver(seconds * 1000));

    // The stream is started before synchronisation is switched on and stopped after it is switched
    // off.
    hid.startLightStream(lightDealMain::streamFrameReports(0, engine.m_deviceName));
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    runEventLoop(300);
    // After 300 ms of settling, the log is cleared, so only the measured interval's 0x0F reports
    // are counted.
    hidsim::clearWritten(id);
    const double streamingCpu = cpuOver(seconds * 1000);
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    hid.stopLightStream();

    // A frame starts with the first key report (zone 0, packet 0).
    std::vector<double> periodsMs;
    int64_t previous = 0;
    size_t frames = 0;
    // Reports other than frame starts are skipped. The first frame yields no period, and previous
    // == 0 marks "no frame yet", which assumes timeNs is never 0.
    for (const hidsim::WrittenReport &w : hidsim::written(id, 0x0F)) {
        if (w.bytes[2] != 0 || w.bytes[4] != 0)
            continue;
        ++frames;
        if (previous)
            periodsMs.push_back((w.timeNs - previous) / 1e6);
        previous = w.timeNs;
    }
    const int reportsPerFrame = lightDealMain::colorFrameReports(engine.m_deviceName);
    const size_t colourReports = hidsim::written(id, 0x0F).size();
    if (periodsMs.empty()) {
        std::printf("light synchronisation: no frames\n");
    } else {
        std::printf("light preview + synchronisation: CPU %.1f%%  frames %zu (%zu reports, %d per frame)  period p50 "
                    "%.2f ms  p99 %.2f ms  max %.2f ms\n",
            streamingCpu, frames, colourReports, reportsPerFrame, percentile(periodsMs, 50),
            percentile(periodsMs, 99), *std::max_element(periodsMs.begin(), periodsMs.end()));
    }
    // The engine's threads are stopped before the interface is closed; wait then blocks until the
    // work started by hid.start() has finished.
    engine.stopAllThreads();
    hid.hidClose();
    hid.wait();
}

} // namespace

int main(int argc, char **argv)
{
    // An unset platform becomes offscreen, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    // A missing or non-numeric argument gives atoi 0, which is raised to 1 press.
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    // The profile file lives in a temporary directory that is removed when dir goes out of scope.
    QTemporaryDir dir;
    const std::string profile = dir.filePath("tavrinProFile.xml").toStdString();
    xmlInterface xml;
    QElapsedTimer clock;
    clock.start();
    populateProfiles(xml, profile);
    QFile file(QString::fromStdString(profile));
    std::printf("profile file: %d profiles, %lld bytes, written in %lld ms\n", ProfileCount,
        static_cast<long long>(file.size()), static_cast<long long>(clock.elapsed()));

    const int id = hidsim::plug(hidsim::model("KBD100RGB"));
    hidStructInfo info;
    std::memset(&info, 0, sizeof(info));
    std::snprintf(info.hidPath, sizeof(info.hidPath), "%s", hidsim::path(id).c_str());
    std::snprintf(info.hidName, sizeof(info.hidName), "KBD100RGB");
    info.hidType = 0;
    DDeviceKeyboardLink link(1);
    link.openDevice(info);
    clock.restart();
    // The event loop is pumped for up to 1.5 s while the link gets ready.
    while (!link.m_isReady && clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!link.m_isReady) {
        std::printf("the link did not become ready\n");
        return 1;
    }
    // From here profile 1 is current, so every key and macro measurement below uses its items.
    link.setXml(&xml, profile.c_str());
    link.setCurrentProfileIndex(1);

    // At least 2 reports, so a run holds at least one press and its release.
    const int typingReports = argc > 2 ? std::max(2, std::atoi(argv[2])) : 500;
    measurePaced(id, "typing, a report every 30 ms", 30000, typingReports);
    measurePaced(id, "burst, 1000 reports/s, 5 s", 1000, 5000);
    measureKey(link, id, "unassigned key", KeyUnassigned, presses);
    measureKey(link, id, "remapped key", KeyRemapped, presses);
    measureKey(link, id, "combination", KeyCombination, presses);
    // The event counts are even (200, 100, 40), so each macro ends released; the nominal playing
    // times are 2, 5 and 10 s.
    measureMacro(xml, profile, link, id, 10, 200);
    measureMacro(xml, profile, link, id, 50, 100);
    measureMacro(xml, profile, link, id, 250, 40);
    measureLight(5);
    return 0;
}
