// Times the store operations on the path of every key press and of the profile
// list, on profile files holding 1 and 10 fully populated profiles: every key
// assigned, light items in every mode, swatches, five custom-light schemes and
// bound macros of 100 events each.

#include "xmlInterface.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Builds profile files through the store and times four store calls on them with Google Benchmark.
// buildSingleProfile fills one profile using the store's own add calls. profileFile copies that
// profile into a file of 1 or 10 profiles and caches the path for each count, so every file is
// built once per process and shared by all benchmarks. Each benchmark takes the profile count from
// its argument, works on the last profile and reports the file size. main must set workDir and
// store before any benchmark runs, because every helper dereferences them.
const int firstKey = 4;
const int keyCount = 104;
const int boundMacros = 5;
const int eventsPerMacro = 100;

// Both point to objects on main's stack and stay null until main sets them.
QTemporaryDir *workDir = nullptr;
xmlInterface *store = nullptr;

std::string local(const QString &path) { return QFile::encodeName(path).toStdString(); }

QByteArray num(int value) { return QByteArray::number(value); }

// One profile with index 1 built through the store itself.
std::string buildSingleProfile()
{
    const std::string path = local(workDir->filePath("one.xml"));
    store->createXmlFile(path);
    store->addProfile(path, "1", "Profile 1", "", "", 0);

    for (int zone = 0; zone < 2; ++zone) {
        // Zone 0 gets 17 light modes and zone 1 gets 6, so each profile holds 23 light items.
        const int modes = zone == 0 ? 17 : 6;
        for (int type = 0; type < modes; ++type)
            store->addLightItem(path, "1", colorInfoData { zone, type, 4, 2, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0 });
    }
    for (int i = 0; i < 10; ++i)
        store->addCustomColor(path, "1", CustomColorItem { i, 1, 10 * i, 20, 30, 128 });

    for (int scheme = 0; scheme < 5; ++scheme) {
        const QByteArray index = num(scheme);
        store->addCustomLed(path, "1", index.constData(), ("Custom " + index).constData(),
            scheme < 2 ? "Using" : "UnUsing", scheme < 2 ? scheme : -1);
        for (int key = 0; key < keyCount; ++key) {
            CustomLedKeyItem item {};
            std::snprintf(item.keyCode, sizeof item.keyCode, "%d", firstKey + key);
            std::snprintf(item.codeName, sizeof item.codeName, "Key %d", key);
            // This lays the keys out in rows of 20: key 45 gives indexX 2 and indexY 5.
            item.indexX = key / 20;
            item.indexY = key % 20;
            item.colorR = 255;
            item.transparentNum = 128;
            store->addCustomLedKey(path, "1", index.constData(), item);
        }
    }

    std::list<macroEventInfo> events;
    for (int i = 0; i < eventsPerMacro; ++i) {
        macroEventInfo e {};
        // Events i and i+1 (i even) share a mark: 0 and 1 both print 0x1000 as 16 hex digits, the
        // even one "down" and the odd one "up".
        std::snprintf(e.mark, sizeof e.mark, "%016x", 0x1000 + i / 2);
        std::snprintf(e.delay, sizeof e.delay, "%d", 10 + i);
        std::strcpy(e.type, "key");
        // Key codes cycle through 26 values from firstKey: i = 27 gives 4 + 1 = 5.
        std::snprintf(e.keyCode, sizeof e.keyCode, "%d", firstKey + i % 26);
        std::strcpy(e.codeName, "A");
        std::strcpy(e.operateExplain, i % 2 ? "up" : "down");
        events.push_back(e);
    }
    for (int macro = 1; macro <= boundMacros; ++macro)
        store->addBindMacro(path, "1", events, num(macro).constData(), ("Macro " + num(macro)).constData());

    // Every key assigned: macros, remaps, combinations and texts in turn.
    for (int key = 0; key < keyCount; ++key) {
        const QByteArray code = num(firstKey + key);
        switch (key % 4) {
        case 0:
            // Bound macro indexes cycle from 1 to 5: key 4 gives 1 + 4 % 5 = 5.
            store->addKeyItem(path, "1", code.constData(), "K", "1", "1", "1", num(1 + key % boundMacros).constData());
            break;
        case 1:
            store->addKeyItem(path, "1", code.constData(), "K", "0", "1", "1", "5");
            break;
        case 2:
            store->addKeyItem(path, "1", code.constData(), "K", "2", "1", "1", "3,4");
            break;
        default:
            store->addKeyItem(
                path, "1", code.constData(), "K", "6", "1", "1", "Some typed text, forty characters long.");
        }
    }
    return path;
}

// Profile file with the given number of copies of the single profile.
const std::string &profileFile(int profiles)
{
    // The cache is keyed by profile count. The returned reference stays valid because std::map
    // never moves its elements on insertion.
    static std::map<int, std::string> files;
    auto found = files.find(profiles);
    if (found != files.end())
        return found->second;
    // A function-local static, so the single profile is built on the first call only and then
    // serves as the import source for every count.
    static const std::string single = buildSingleProfile();
    const std::string path = local(workDir->filePath(QString("profiles_%1.xml").arg(profiles)));
    store->createXmlFile(path);
    for (int i = 1; i <= profiles; ++i)
        store->importElementWithIndex(path, i, single, "1");
    return files[profiles] = path;
}

void fileCounters(benchmark::State &state, const std::string &path)
{
    state.counters["fileKiB"] = QFileInfo(QString::fromStdString(path)).size() / 1024.0;
}

// The profile read is the last one in the file, the key the last assigned.
QByteArray lastProfile(benchmark::State &state) { return num(static_cast<int>(state.range(0))); }

void readKeyItem(benchmark::State &state)
{
    const std::string &path = profileFile(static_cast<int>(state.range(0)));
    const QByteArray profile = lastProfile(state);
    // 4 + 104 - 1 = 107. That is key 103, and 103 % 4 = 3, so it holds the typed-text assignment.
    const QByteArray code = num(firstKey + keyCount - 1);
    for (auto _ : state) {
        customKeyInfo info {};
        store->readKeyItem(path, profile.constData(), code.constData(), info);
        benchmark::DoNotOptimize(info.operateType[0]);
    }
    fileCounters(state, path);
}

void replaceKeyItem(benchmark::State &state)
{
    const std::string &path = profileFile(static_cast<int>(state.range(0)));
    const QByteArray profile = lastProfile(state);
    // 4 + 52 = 56. Key 52 starts as a macro; after the first iteration it always holds remap "5".
    // Only this key changes, so readKeyItem's key 107 is untouched.
    const QByteArray code = num(firstKey + keyCount / 2);
    for (auto _ : state) {
        store->removeKeyItem(path, profile.constData(), code.constData());
        store->addKeyItem(path, profile.constData(), code.constData(), "K", "0", "1", "1", "5");
    }
    fileCounters(state, path);
}

void readProfileList(benchmark::State &state)
{
    const std::string &path = profileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IndexNameList list;
        store->readProfileList(path, list);
        benchmark::DoNotOptimize(list.data());
    }
    fileCounters(state, path);
}

void readBindMacroItems(benchmark::State &state)
{
    const std::string &path = profileFile(static_cast<int>(state.range(0)));
    const QByteArray profile = lastProfile(state);
    // Macro 5 is the last bound macro, each holding 100 events.
    const QByteArray macro = num(boundMacros);
    for (auto _ : state) {
        std::list<macroEventInfo> events;
        store->readBindMacroItems(path, profile.constData(), macro.constData(), events);
        benchmark::DoNotOptimize(events.size());
    }
    fileCounters(state, path);
}

// Each benchmark runs with 1 and 10 profiles, reported in microseconds.
BENCHMARK(readKeyItem)->ArgName("profiles")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(replaceKeyItem)->ArgName("profiles")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(readProfileList)->ArgName("profiles")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(readBindMacroItems)->ArgName("profiles")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Both outlive every benchmark run; QTemporaryDir removes the generated files when main
    // returns.
    QTemporaryDir dir;
    xmlInterface xml;
    workDir = &dir;
    store = &xml;
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark did not consume makes the program exit with 1 before running.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
