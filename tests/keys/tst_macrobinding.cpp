// The refresh of the macro copies that a profile or an on-board configuration
// keeps for its keys when the macro editor changes a macro's events.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "KeyTestSupport.h"
#include "macroEventInfo.h"
#include "xmlInterface.h"

#include <QFile>
#include <QtTest>

#include <cstring>

using namespace DevicePageTestSupport;

namespace {

// Builds one key-down event with a fixed delay of 10 and type 0, starting from a zeroed struct;
// mark orders it within a macro and keyCode is the only field that keyCodes later reads back.
macroEventInfo macroEvent(const char *mark, const char *keyCode)
{
    macroEventInfo info {};
    std::strcpy(info.mark, mark);
    std::strcpy(info.delay, "10");
    std::strcpy(info.type, "0");
    std::strcpy(info.keyCode, keyCode);
    std::strcpy(info.codeName, "K");
    std::strcpy(info.operateExplain, "down");
    return info;
}

// Reads the events that the file at path keeps under profile for macro, and returns their key
// codes in stored order, so a whole copy can be checked with one QCOMPARE; if no events are read,
// the list is empty.
QStringList keyCodes(xmlInterface &xml, const std::string &path, const char *profile, const char *macro)
{
    std::list<macroEventInfo> events;
    xml.readBindMacroItems(path, profile, macro, events);
    QStringList out;
    for (const macroEventInfo &info : events)
        out << QString::fromLatin1(info.keyCode);
    return out;
}

// Writes a macro file in which macro 7 holds events with key codes 4 and 5 and macro 8 holds none;
// every refreshed copy is checked against these two.
struct Fixture
{
    Fixture()
    {
        // The file is created at the page's own macro path, so the page's refresh reads the macros
        // written here.
        macroPath = std::string(page().m_macroFilePath);
        xml().createXmlFile(macroPath);
        xml().addMacro(macroPath, "7", "M7");
        xml().addMacroItems(macroPath, { macroEvent("1", "4"), macroEvent("2", "5") }, "7");
        xml().addMacro(macroPath, "8", "M8");
    }
    DDevicePage &page() { return *fixture.page; }
    xmlInterface &xml() { return *fixture.xml; }
    // Points the page at a profile file and a profile index in app mode (0); qstrncpy copies at
    // most 255 characters plus the terminator into the 256-byte path.
    void use(keytest::ProfileFile &file, int profile)
    {
        qstrncpy(page().m_profileFilePath, file.cpath(), 256);
        page().m_profileIndex = profile;
        page().m_deviceMode = 0;
    }
    Page fixture;
    std::string macroPath;
};

} // namespace

class tst_MacroBinding : public QObject
{
    Q_OBJECT

private slots:
    // Every profile's copy follows the macro, not only the current one's.
    void refreshesEveryProfile()
    {
        Fixture f;
        keytest::ProfileFile profiles(2);
        profiles.addItem(1, 30, "1", "7");
        profiles.addItem(2, 30, "1", "7");
        // Both profiles get stale copies, code 99 for macro 7 and 98 for macro 8, so a refreshed
        // copy can be told from an untouched one.
        for (const char *profile : { "1", "2" }) {
            f.xml().addBindMacro(profiles.path(), profile, { macroEvent("1", "99") }, "7", "M7");
            f.xml().addBindMacro(profiles.path(), profile, { macroEvent("1", "98") }, "8", "M8");
        }
        // Key 31 binds macro 8, whose copy must keep its 98 while macro 7 is refreshed.
        profiles.addItem(1, 31, "1", "8");
        f.use(profiles, 1);
        f.page().onMacroListHaveChangedSendToDevice("7", "M7");
        QCOMPARE(keyCodes(*profiles.xml(), profiles.path(), "1", "7"), QStringList({ "4", "5" }));
        QCOMPARE(keyCodes(*profiles.xml(), profiles.path(), "2", "7"), QStringList({ "4", "5" }));
        QCOMPARE(keyCodes(*profiles.xml(), profiles.path(), "1", "8"), QStringList({ "98" }));
        // The new copy is the last child of bindMacro.
        const QByteArray text = profiles.bytes();
        // Finds configuration 1 and then its bindMacro. The copy of 8 now coming before the copy
        // of 7 shows that 7's copy was removed and written again at the end.
        const int config1 = text.indexOf("index=\"1\"");
        const int bind = text.indexOf("<bindMacro", config1);
        QVERIFY(text.indexOf("index=\"8\"", bind) < text.indexOf("index=\"7\"", bind));
    }

    void unboundMacroLeavesFileUntouched()
    {
        Fixture f;
        keytest::ProfileFile profiles(1);
        profiles.addItem(1, 30, "1", "07"); // a leading zero does not bind to 7
        profiles.addItem(1, 31, "2", "7"); // not a macro item
        f.use(profiles, 1);
        // A byte-for-byte snapshot: with no item binding "7", the file must not even be rewritten.
        const QByteArray before = profiles.bytes();
        f.page().onMacroListHaveChangedSendToDevice("7", "M7");
        QCOMPARE(profiles.bytes(), before);
    }

    void emptiedMacroLeavesEmptyCopy()
    {
        Fixture f;
        keytest::ProfileFile profiles(1);
        profiles.addItem(1, 30, "1", "8");
        f.xml().addBindMacro(profiles.path(), "1", { macroEvent("1", "99") }, "8", "M8");
        f.use(profiles, 1);
        // Macro 8 has no events in the macro file, so its copy loses the old 99 but keeps its
        // element named M8.
        f.page().onMacroListHaveChangedSendToDevice("8", "M8");
        QVERIFY(keyCodes(*profiles.xml(), profiles.path(), "1", "8").isEmpty());
        QVERIFY(profiles.bytes().contains("name=\"M8\""));
    }

    // Every on-board configuration of every layer, in app mode as well; the
    // profile file of the current device too.
    void onboardLayers_data()
    {
        // The same checks run with deviceMode 1 and 0, so the on-board files are refreshed
        // whatever the mode.
        QTest::addColumn<int>("deviceMode");
        QTest::newRow("on-board mode") << 1;
        QTest::newRow("app mode") << 0;
    }
    void onboardLayers()
    {
        QFETCH(int, deviceMode);
        Fixture f;
        // Only fn1 binds macro 7, in configurations 1 and 2 with different stale codes (99 and
        // 97). def and fn bind nothing and must come out byte-identical.
        keytest::ProfileFile def(1, "OnboardDefaultProFile.xml");
        keytest::ProfileFile fn1(2, "OnboardFN1ProFile.xml");
        keytest::ProfileFile fn(1, "OnboardNewFNProFile.xml");
        keytest::ProfileFile profiles(1);
        profiles.addItem(1, 30, "1", "7");
        f.xml().addBindMacro(profiles.path(), "1", { macroEvent("1", "99") }, "7", "M7");
        f.use(profiles, 1);
        fn1.addItem(1, 30, "1", "7");
        fn1.xml()->addBindMacro(fn1.path(), "1", { macroEvent("1", "99") }, "7", "M7");
        fn1.addItem(2, 31, "1", "7");
        fn1.xml()->addBindMacro(fn1.path(), "2", { macroEvent("1", "97") }, "7", "M7");
        // Each path goes into a fixed 256-byte buffer on the page, like the profile path in use.
        qstrncpy(f.page().m_onboardDefaultFilePath, def.cpath(), 256);
        qstrncpy(f.page().m_onboardFN1FilePath, fn1.cpath(), 256);
        qstrncpy(f.page().m_onboardNewFNFilePath, fn.cpath(), 256);
        f.page().m_deviceMode = deviceMode;
        const QByteArray defBefore = def.bytes();
        const QByteArray fnBefore = fn.bytes();
        f.page().onMacroListHaveChangedSendToDevice("7", "M7");
        QCOMPARE(keyCodes(*fn1.xml(), fn1.path(), "1", "7"), QStringList({ "4", "5" }));
        QCOMPARE(keyCodes(*fn1.xml(), fn1.path(), "2", "7"), QStringList({ "4", "5" }));
        QCOMPARE(keyCodes(*profiles.xml(), profiles.path(), "1", "7"), QStringList({ "4", "5" }));
        QCOMPARE(def.bytes(), defBefore);
        QCOMPARE(fn.bytes(), fnBefore);
    }
};

// The moc include is needed because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_MacroBinding)
#include "tst_macrobinding.moc"
