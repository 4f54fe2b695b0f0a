// Measures the device link against the device simulator:
//  - latency from a key report (0x04) of the keyboard to the echoed key
//    report, for an unassigned key, a remapped key and a key combination,
//    with a profile file of ten fully populated profiles;
//  - timing error of macro events for delays of 10, 50 and 250 ms.
//
// Usage: linkbench [presses] (default 10000)

#include "DDeviceKeyboardLink.h"
#include "hidsim.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int ProfileCount = 10;
const int KeyUnassigned = 0x2C; // space
const int KeyRemapped = 0x04; // A -> B
const int KeyCombination = 0x06; // C -> Ctrl+Alt+D
const int KeyMacro = 0x07; // D plays the macro

hidsim::Report keyReport(uint8_t usage)
{
    hidsim::Report r = hidsim::makeReport(0x04);
    r[5] = 8;
    r[8] = usage;
    return r;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(std::ceil(p / 100.0 * values.size())) - 1);
    return values[index];
}

// Every key of a full-size keyboard gets an item in every profile, with
// functions of every kind, and each profile carries bound macros.
void populateProfiles(xmlInterface &xml, const std::string &path)
{
    xml.createXmlFile(path);
    for (int p = 1; p <= ProfileCount; ++p) {
        const QByteArray index = QByteArray::number(p);
        xml.addProfile(path, index.constData(), ("Profile " + index).constData(), "", "", 0);
        std::list<macroEventInfo> events;
        for (int e = 0; e < 20; ++e) {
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
            const QByteArray keyCode = QByteArray::number(code);
            QByteArray type, value;
            if (code == KeyRemapped) {
                type = "0";
                value = "5";
            } else if (code == KeyCombination) {
                type = "2";
                value = "5,7";
            } else {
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
    QElapsedTimer deadline;
    deadline.start();
    for (;;) {
        const std::vector<hidsim::WrittenReport> reports = hidsim::written(id, command);
        if (reports.size() >= count)
            return reports[count - 1].timeNs;
        if (deadline.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void measureKey(DDeviceKeyboardLink &link, int id, const char *label, int usage, int presses)
{
    Q_UNUSED(link)
    std::vector<double> latenciesUs;
    latenciesUs.reserve(size_t(presses));
    for (int i = 0; i < presses; ++i) {
        hidsim::clearWritten(id);
        const int64_t start = hidsim::nowNs();
        hidsim::injectInput(id, keyReport(uint8_t(usage)));
        const int64_t echo = waitWritten(id, 0x04, 1);
        if (echo < 0) {
            std::printf("%s: no echo at press %d\n", label, i);
            return;
        }
        latenciesUs.push_back((echo - start) / 1000.0);
        hidsim::injectInput(id, keyReport(0));
        if (waitWritten(id, 0x04, 2) < 0) {
            std::printf("%s: no echo of the release at press %d\n", label, i);
            return;
        }
    }
    double sum = 0;
    for (double v : latenciesUs)
        sum += v;
    std::printf("%-16s presses %6d  p50 %8.1f us  p99 %8.1f us  mean %8.1f us  max %8.1f us\n", label, presses,
        percentile(latenciesUs, 50), percentile(latenciesUs, 99), sum / latenciesUs.size(),
        *std::max_element(latenciesUs.begin(), latenciesUs.end()));
}

void measureMacro(
    xmlInterface &xml, const std::string &path, DDeviceKeyboardLink &link, int id, int delayMs, int eventCount)
{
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
    const QByteArray macroIndex = QByteArray::number(100 + delayMs);
    xml.removeBindMacro(path, "1", macroIndex.constData());
    xml.addBindMacro(path, "1", events, macroIndex.constData(), "timing");
    xml.removeKeyItem(path, "1", QByteArray::number(KeyMacro).constData());
    xml.addKeyItem(path, "1", QByteArray::number(KeyMacro).constData(), "D", "1", "1", "1", macroIndex.constData());

    hidsim::clearWritten(id);
    hidsim::injectInput(id, keyReport(KeyMacro));
    hidsim::injectInput(id, keyReport(0));
    // Two echoes of the macro key, the macro's events (an even number, so the
    // macro ends released), the final release.
    const size_t expected = size_t(2 + eventCount + 1);
    if (waitWritten(id, 0x04, expected, eventCount * delayMs + 5000) < 0) {
        std::printf("macro %d ms: reports missing\n", delayMs);
        return;
    }
    // The events are the reports that carry or drop usage 0x1E.
    std::vector<int64_t> times;
    bool held = false;
    for (const hidsim::WrittenReport &w : hidsim::written(id, 0x04)) {
        bool has = false;
        for (int b = 8; b < 14; ++b)
            has = has || w.bytes[size_t(b)] == 0x1E;
        if (has != held) {
            times.push_back(w.timeNs);
            held = has;
        }
    }
    std::vector<double> errorsMs;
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
    while (!link.m_runningMacroThreads.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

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
    while (!link.m_isReady && clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!link.m_isReady) {
        std::printf("the link did not become ready\n");
        return 1;
    }
    link.setXml(&xml, profile.c_str());
    link.setCurrentProfileIndex(1);

    measureKey(link, id, "unassigned key", KeyUnassigned, presses);
    measureKey(link, id, "remapped key", KeyRemapped, presses);
    measureKey(link, id, "combination", KeyCombination, presses);
    measureMacro(xml, profile, link, id, 10, 200);
    measureMacro(xml, profile, link, id, 50, 100);
    measureMacro(xml, profile, link, id, 250, 40);
    return 0;
}
