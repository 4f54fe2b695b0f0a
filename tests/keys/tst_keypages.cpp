// Key-function editor pages: loading a key's item and saving it back through
// a profile file, shared by all pages (one table), then what is particular to
// the choice pages, the macro page, the profile-switch page and the reset page.

#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DResetDefaultPage.h"
#include "KeyTestSupport.h"

#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <functional>
#include <memory>

using keytest::ProfileFile;
using keytest::summary;

namespace {

// Looks up a named child widget of a page's UI; Q_ASSERT is compiled out in release builds, where
// a wrong name gives null and the test crashes at its use instead.
template <class T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// Usage-to-name table given to the pages that show key names: three letters and the two left
// modifiers.
const QMap<int, QString> names { { 4, "A" }, { 5, "B" }, { 6, "C" }, { 224, "Left Ctrl" }, { 225, "Left Shift" } };

// One page set up for a key of a profile file, with a way to make a choice
// and press OK.
struct Harness
{
    // Owns the page; the lambdas below capture the raw page pointer, so they are only valid while
    // this Harness keeps the page alive.
    std::unique_ptr<QWidget> page;
    // Called with the interface, the profile file path, the profile index and the key usage; each
    // page loads its item inside it.
    std::function<void(xmlInterface *, const char *, int, int)> open;
    // choose makes the page's choice and ok presses OK, always in that order.
    std::function<void()> choose;
    std::function<void()> ok;
    QByteArray stored; // summary of the item the choice stores
};

// Wires a page to a profile file in this order: profile index, interface, key with the fixed label
// K, then file path with an empty macro path; the label is what saveProtocol finds stored as
// keyChar.
template <class Page> void openPage(Page *p, xmlInterface *xml, const char *file, int profile, int key)
{
    p->m_profileIndex = profile;
    p->setInterface(nullptr, xml);
    p->setKeyInfo(key, QStringLiteral("K"));
    p->setFilePath("", file);
}

// Builds the harness for one page name; an unknown name leaves page null, which saveProtocol
// rejects. stored is the summary the choice must produce; its middle fields are 1|1 unless the
// macro page plays more than once, as macroPage shows with 1|12|2|3.
Harness makeHarness(const QString &name, const QString &appFile)
{
    Harness h;
    if (name == "remap") {
        auto *p = new DChangeKeyPage;
        p->hidKeyNameMap = names;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // Capturing usage 5 makes it the new key.
        h.choose = [p] { p->setCapturedKey(5); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "0|1|1|5";
        h.page.reset(p);
    } else if (name == "combination") {
        auto *p = new DKeyCombinationPage;
        p->hidKeyNameMap = names;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // Left Ctrl then C; for this pair the page is expected to store the value 1,6.
        h.choose = [p] {
            p->addCombinationKey(224);
            p->addCombinationKey(6);
        };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "2|1|1|1,6";
        h.page.reset(p);
    } else if (name == "macro") {
        auto *p = new DMacroCmdPage;
        // The macro file is created once beside the key file and reused by later opens of the same
        // test, so macros 1 and 2 are not added twice.
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            // Macros 1 and 2 in a macro file beside the key file.
            const std::string macros = std::string(f) + "-macros.xml";
            if (!QFile::exists(QString::fromStdString(macros))) {
                x->createXmlFile(macros);
                x->addMacro(macros, "1", "Alpha");
                x->addMacro(macros, "2", "Beta");
            }
            openPage(p, x, f, i, k);
            // The macro page needs the macro file as well, so its path replaces the empty one
            // openPage set.
            p->setFilePath(macros.c_str(), f);
            p->loadKeyInfo();
        };
        // The second list entry is macro 2, stored as value 2.
        h.choose = [p] { child<QComboBox>(p, "comboBox_Macro")->setCurrentIndex(1); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "1|1|1|2";
        h.page.reset(p);
    } else if (name == "multimedia") {
        auto *p = new DMultimediaPage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // buttonForValue gives the button of a stored value; checking it is the choice.
        h.choose = [p] { p->buttonForValue(2)->setChecked(true); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "3|1|1|2";
        h.page.reset(p);
    } else if (name == "mouse") {
        auto *p = new DMouseKeyPage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        h.choose = [p] { p->buttonForValue(6)->setChecked(true); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "4|1|1|6";
        h.page.reset(p);
    } else if (name == "disable") {
        auto *p = new DKeyDisablePage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // The disable page has nothing to choose; OK alone stores value -1.
        h.choose = [] {};
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "5|1|1|-1";
        h.page.reset(p);
    } else if (name == "text") {
        auto *p = new DKeyWithTextPage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // The newline must survive the round trip into the stored value.
        h.choose = [p] { child<QTextEdit>(p, "textEdit_keyText")->setPlainText(QStringLiteral("hi\nthere")); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "6|1|1|hi\nthere";
        h.page.reset(p);
    } else if (name == "profile") {
        auto *p = new DChangProfilePage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        // The second entry of the profile list is stored as profile 2.
        h.choose = [p] { child<QComboBox>(p, "comboBox_Profile")->setCurrentIndex(1); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "7|1|1|2";
        h.page.reset(p);
    } else if (name == "application") {
        auto *p = new DKeyWithAppPage;
        // The file dialog is replaced so the choice needs no user; it always returns appFile.
        p->m_openFileDialog
            = [appFile](QWidget *, const QString &, const QString &, const QString &) { return appFile; };
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        h.choose = [p] { p->on_pushButton_selectAppPath_clicked(); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        // The path is stored as UTF-8, which the non-ASCII file name puts to the test.
        h.stored = "8|1|1|" + appFile.toUtf8();
        h.page.reset(p);
    } else if (name == "shortcut") {
        auto *p = new DHotKeyPage;
        h.open = [p](xmlInterface *x, const char *f, int i, int k) {
            openPage(p, x, f, i, k);
            p->loadKeyInfo();
        };
        h.choose = [p] { p->buttonForValue(11)->setChecked(true); };
        h.ok = [p] { p->on_pushButton_OK_clicked(); };
        h.stored = "9|1|1|11";
        h.page.reset(p);
    }
    return h;
}

// The ten names makeHarness builds a page for; every all-pages test takes its rows from here.
const char *const allPages[] = { "remap", "combination", "macro", "multimedia", "mouse", "disable", "text", "profile",
    "application", "shortcut" };

} // namespace

// Records the order of the two save signals.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Name of each received signal in arrival order; two separate spies cannot show which came
    // first.
    QStringList events;
public slots:
    void update() { events << QStringLiteral("update"); }
    void saved() { events << QStringLiteral("saved"); }
};

class TstKeyPages : public QObject
{
    Q_OBJECT

    SignalRecorder m_recorder;

    // The directory lives as long as the test object, so the file made in initTestCase stays for
    // every test.
    QTemporaryDir m_appDir;
    QString m_appFile;

private slots:
    void initTestCase()
    {
        // The name holds a space and a non-ASCII letter, so the path must survive storing and
        // reloading unchanged.
        m_appFile = m_appDir.filePath(QStringLiteral("tool ä"));
        QFile f(m_appFile);
        // Opening for writing creates the empty file the application page points at.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    void saveProtocol_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *name : allPages)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Every page replaces the key's first item of the chosen profile, keeps
    // other keys and profiles, signals in order, and reloads what it stored.
    void saveProtocol()
    {
        QFETCH(QString, page);
        // Three profiles; key 4 of profile 2 has two items, one of type 5 first, so the save must
        // replace that one and leave the second.
        ProfileFile file(3);
        file.addItem(2, 4, "5", "-1");
        file.addItem(2, 4, "3", "0");
        file.addItem(2, 7, "3", "1");
        file.addItem(1, 4, "3", "2");
        Harness h = makeHarness(page, m_appFile);
        QVERIFY(h.page);
        h.open(file.xml(), file.cpath(), 2, 4);
        // The spies count the signals; the recorder, connected after them, logs their order.
        QSignalSpy update(h.page.get(), SIGNAL(sigShoudUpdateKeyboard(int)));
        QSignalSpy saved(h.page.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        QStringList order;
        QObject::connect(h.page.get(), SIGNAL(sigShoudUpdateKeyboard(int)), &m_recorder, SLOT(update()));
        QObject::connect(h.page.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()), &m_recorder, SLOT(saved()));
        // Clears events left by earlier rows, since the recorder is shared across rows.
        m_recorder.events.clear();
        h.choose();
        h.ok();
        QCOMPARE(update.count(), 1);
        // The update signal carries the key's usage.
        QCOMPARE(update.at(0).at(0).toInt(), 4);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(m_recorder.events, QStringList({ "update", "saved" }));
        // The first item went; the second one stays before the new one.
        QCOMPARE(file.count(2, 4), 2);
        QCOMPARE(summary(file.item(2, 4)), QByteArray("3|1|1|0"));
        std::list<std::string> codes;
        file.xml()->readKeyCodeList(file.path(), "2", codes);
        QCOMPARE(QByteArray::fromStdString(codes.back()), QByteArray("4"));
        // Key 7 of the same profile and key 4 of profile 1 are untouched.
        QCOMPARE(summary(file.item(2, 7)), QByteArray("3|1|1|1"));
        QCOMPARE(summary(file.item(1, 4)), QByteArray("3|1|1|2"));

        // On a fresh key the page stores exactly its choice.
        h.open(file.xml(), file.cpath(), 2, 9);
        h.choose();
        h.ok();
        QCOMPARE(summary(file.item(2, 9)), h.stored);
        QCOMPARE(QByteArray(file.item(2, 9).keyChar), QByteArray("K"));
    }

    void failedSaveIsNotReported_data() { saveProtocol_data(); }

    // A missing file or profile: nothing is written and nothing claims success.
    void failedSaveIsNotReported()
    {
        QFETCH(QString, page);
        ProfileFile file(1);
        // A path beside the profile file that is never created.
        const std::string missing = file.sibling("missing.xml");
        // Run 0 points the page at the missing file, run 1 at profile 5 of a one-profile file;
        // each run gets a fresh page.
        for (int run = 0; run < 2; ++run) {
            Harness h = makeHarness(page, m_appFile);
            const QByteArray before = file.bytes();
            if (run == 0)
                h.open(file.xml(), missing.c_str(), 1, 4);
            else
                h.open(file.xml(), file.cpath(), 5, 4);
            QSignalSpy saved(h.page.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()));
            QSignalSpy failed(h.page.get(), SIGNAL(sigCustomKeyInfoSaveFailed(QString)));
            h.choose();
            h.ok();
            QCOMPARE(saved.count(), 0);
            // The page says so, for the device page's notice.
            QCOMPARE(failed.count(), 1);
            // A failed save must not create the missing file or change a byte of the real one.
            QVERIFY(!QFile::exists(QString::fromStdString(missing)));
            QCOMPARE(file.bytes(), before);
        }
    }

    // item is added to key 4 of profile 1 before opening; selected is what selectedValue reports
    // after loading; afterOk is the summary after OK with no choice made.
    void choicePages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("item"); // "type|value" or empty
        QTest::addColumn<int>("selected"); // value shown after loading, -1 none
        QTest::addColumn<QByteArray>("afterOk"); // summary after OK
        // A key without an item starts at the page's default: multimedia 3, mouse 0, shortcut 2,
        // the last one on a button not shown.
        QTest::newRow("multimedia, new key") << "multimedia" << QByteArray() << 3 << QByteArray("3|1|1|3");
        QTest::newRow("mouse, new key") << "mouse" << QByteArray() << 0 << QByteArray("4|1|1|0");
        QTest::newRow("shortcut, new key: hidden default") << "shortcut" << QByteArray() << 2 << QByteArray("9|1|1|2");
        // An item of another type is ignored: the mouse page starts at its default and OK replaces
        // the multimedia item.
        QTest::newRow("mouse page over a multimedia item")
            << "mouse" << QByteArray("3|5") << 0 << QByteArray("4|1|1|0");
        // A stored value without a button checks nothing, yet OK stores it again unchanged.
        QTest::newRow("multimedia 7 selects nothing")
            << "multimedia" << QByteArray("3|7") << -1 << QByteArray("3|1|1|7");
        QTest::newRow("shortcut 1 selects nothing") << "shortcut" << QByteArray("9|1") << -1 << QByteArray("9|1|1|1");
        // A stored value on a hidden button still selects it.
        QTest::newRow("hidden multimedia entry kept")
            << "multimedia" << QByteArray("3|13") << 13 << QByteArray("3|1|1|13");
        QTest::newRow("stored shortcut") << "shortcut" << QByteArray("9|10") << 10 << QByteArray("9|1|1|10");
        // Type 44 is not type 4 even though its text begins with 4.
        QTest::newRow("type with trailing text is another type")
            << "mouse" << QByteArray("44|3") << 0 << QByteArray("4|1|1|0");
    }

    void choicePages()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, item);
        QFETCH(int, selected);
        QFETCH(QByteArray, afterOk);
        ProfileFile file(1);
        if (!item.isEmpty()) {
            // Splits on the bar into type and value, so "3|5" adds an item of type 3 with value 5.
            const QList<QByteArray> parts = item.split('|');
            file.addItem(1, 4, parts.at(0).constData(), parts.at(1).constData());
        }
        Harness h = makeHarness(page, m_appFile);
        h.open(file.xml(), file.cpath(), 1, 4);
        // Only the three choice pages have selectedValue, so the page is cast to each in turn; any
        // other page leaves -1.
        int shown = -1;
        if (auto *p = qobject_cast<DMultimediaPage *>(h.page.get()))
            shown = p->selectedValue();
        else if (auto *p = qobject_cast<DMouseKeyPage *>(h.page.get()))
            shown = p->selectedValue();
        else if (auto *p = qobject_cast<DHotKeyPage *>(h.page.get()))
            shown = p->selectedValue();
        QCOMPARE(shown, selected);
        h.ok();
        QCOMPARE(summary(file.item(1, 4)), afterOk);
    }

    // Shown entries follow the device kind; apply mode saves each click at once.
    void choiceVisibilityAndApplyMode()
    {
        ProfileFile file(1);
        DMultimediaPage media;
        media.show();
        openPage(&media, file.xml(), file.cpath(), 1, 4);
        media.loadKeyInfo();
        // With the default device kind, multimedia values 15 and 9 are hidden; after device type 3
        // is set, 15 shows while 9 stays hidden.
        QVERIFY(media.buttonForValue(15)->isHidden());
        QVERIFY(media.buttonForValue(9)->isHidden());
        // The device type is taken when loading, so loadKeyInfo runs again after setting it.
        media.m_hidDeviceType = 3;
        media.loadKeyInfo();
        QVERIFY(!media.buttonForValue(15)->isHidden());
        QVERIFY(media.buttonForValue(9)->isHidden());

        DMouseKeyPage mouse;
        mouse.show();
        // Mouse value 7 shows only after setHidType(1).
        QVERIFY(mouse.buttonForValue(7)->isHidden());
        mouse.setHidType(1);
        QVERIFY(!mouse.buttonForValue(7)->isHidden());
        openPage(&mouse, file.xml(), file.cpath(), 1, 4);
        mouse.loadKeyInfo();
        // Apply mode 1 hides the OK frame and each click saves at once.
        mouse.setApplyMode(1);
        QVERIFY(child<QFrame>(&mouse, "frame")->isHidden());
        QSignalSpy saved(&mouse, &DMouseKeyPage::sigCustomKeyInfoSaveSuccessful);
        mouse.buttonForValue(7)->click();
        QCOMPARE(summary(file.item(1, 4)), QByteArray("4|1|1|7"));
        // Clicking the checked button again saves again: two successes.
        mouse.buttonForValue(7)->click();
        QCOMPARE(saved.count(), 2);
        // Back in mode 0 the frame returns and a click only selects; the file keeps 7.
        mouse.setApplyMode(0);
        QVERIFY(!child<QFrame>(&mouse, "frame")->isHidden());
        mouse.buttonForValue(2)->click();
        QCOMPARE(summary(file.item(1, 4)), QByteArray("4|1|1|7"));

        DHotKeyPage hot;
        // Key 5 has no item, and this page is never put in apply mode, so a click must write
        // nothing.
        openPage(&hot, file.xml(), file.cpath(), 1, 5);
        hot.loadKeyInfo();
        hot.buttonForValue(5)->click();
        QCOMPARE(file.count(1, 5), 0);
    }

    // Loading shows the stored play mode, count and macro; saving keeps one
    // copy of the macro's events per configuration.
    void macroPage()
    {
        // Two profiles and a separate macro file with macros 1 and 3; macro 3 gets the same event
        // twice.
        ProfileFile file(2);
        const std::string macros = file.sibling("tavrinMacro.xml");
        xmlInterface *xml = file.xml();
        QVERIFY(xml->createXmlFile(macros));
        QVERIFY(xml->addMacro(macros, "1", "Alpha"));
        QVERIFY(xml->addMacro(macros, "3", "Gamma"));
        // Value-initialised so the fields not copied below are zero; each strcpy fills a
        // fixed-size char field.
        macroEventInfo e {};
        std::strcpy(e.mark, "1");
        std::strcpy(e.delay, "10");
        std::strcpy(e.type, "1");
        std::strcpy(e.keyCode, "4");
        std::strcpy(e.codeName, "A");
        std::strcpy(e.operateExplain, "down");
        QVERIFY(xml->addMacroItems(macros, { e, e }, "3"));

        DMacroCmdPage page;
        page.m_profileIndex = 1;
        page.setInterface(nullptr, xml);
        page.setKeyInfo(4, QStringLiteral("A"));
        page.setFilePath(macros.c_str(), file.cpath());
        page.loadKeyInfo();
        QCOMPARE(child<QComboBox>(&page, "comboBox_Macro")->count(), 2);
        // A key without an item loads in play-once mode with the count field disabled.
        QVERIFY(child<QRadioButton>(&page, "radioButton_playOne")->isChecked());
        QVERIFY(!child<QLineEdit>(&page, "lineEdit_playMany")->isEnabled());
        // OK without touching the combo box stores the entry shown, the first.
        page.on_pushButton_OK_clicked();
        // Macro 1, the first entry shown, stored once in play-once mode.
        QCOMPARE(summary(file.item(1, 4)), QByteArray("1|1|1|1"));

        child<QComboBox>(&page, "comboBox_Macro")->setCurrentIndex(1);
        child<QRadioButton>(&page, "radioButton_playMany")->click();
        child<QLineEdit>(&page, "lineEdit_playMany")->setText(QStringLiteral("12"));
        // Play-many with count 12 on macro 3 stores count 12 and mode 2, and copies macro 3's two
        // events into the profile file for profile 1.
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 4)), QByteArray("1|12|2|3"));
        std::list<macroEventInfo> copy;
        xml->readBindMacroItems(file.path(), "1", "3", copy);
        QCOMPARE(int(copy.size()), 2);

        // A second key bound to the same macro makes no second copy.
        page.setKeyInfo(5, QStringLiteral("B"));
        page.loadKeyInfo();
        child<QComboBox>(&page, "comboBox_Macro")->setCurrentIndex(1);
        page.on_pushButton_OK_clicked();
        // Binding key 5 to macro 3 too leaves a single Macro3 copy in the profile file.
        QCOMPARE(QByteArray(file.bytes()).count("name=\"Macro3\""), 1);

        // Reloading the first key shows what it stores.
        page.setKeyInfo(4, QStringLiteral("A"));
        page.loadKeyInfo();
        QVERIFY(child<QRadioButton>(&page, "radioButton_playMany")->isChecked());
        QCOMPARE(child<QLineEdit>(&page, "lineEdit_playMany")->text(), QStringLiteral("12"));
        QCOMPARE(child<QComboBox>(&page, "comboBox_Macro")->currentText(), QStringLiteral("Gamma"));
        // macroIndex follows the stored macro, not its position in the list.
        QCOMPARE(page.macroIndex, 3);

        // The count never goes past 255, also while it is typed.
        QLineEdit *count = child<QLineEdit>(&page, "lineEdit_playMany");
        count->clear();
        // Typing 256 is capped at 255 while typing, and a minus sign is refused.
        QTest::keyClicks(count, QStringLiteral("256"));
        QCOMPARE(count->text(), QStringLiteral("255"));
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 4)), QByteArray("1|255|2|3"));
        QTest::keyClicks(count, QStringLiteral("-"));
        QCOMPARE(count->text(), QStringLiteral("255"));

        // Apply mode: each change stores at once; a re-translation stores nothing.
        page.setApplyMode(1);
        QVERIFY(child<QFrame>(&page, "frame")->isHidden());
        // Apply mode saves each change: choosing the press-release-stop mode stores mode 3 with
        // count 1 for macro 3.
        child<QRadioButton>(&page, "radioButton_playKeyPressRelStop")->click();
        QCOMPARE(summary(file.item(1, 4)), QByteArray("1|1|3|3"));
        QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
        // Re-translating the UI must emit no save, even in apply mode.
        page.retranslateUi();
        QCOMPARE(saved.count(), 0);

        // Resetting one of two keys bound to macro 3 keeps the copy; the last one removes it.
        DResetDefaultPage reset;
        // Reset on key 4 removes its item but keeps Macro3, since key 5 still uses it; resetting
        // key 5 removes that copy, while the Macro1 copy made by key 4's first binding stays.
        reset.m_profileIndex = 1;
        reset.setInterface(nullptr, xml);
        reset.setFilePath(macros.c_str(), file.cpath());
        reset.setKeyInfo(4, QStringLiteral("A"));
        reset.on_pushButton_OK_clicked();
        QCOMPARE(file.count(1, 4), 0);
        QCOMPARE(QByteArray(file.bytes()).count("name=\"Macro3\""), 1);
        reset.setKeyInfo(5, QStringLiteral("B"));
        reset.on_pushButton_OK_clicked();
        QCOMPARE(QByteArray(file.bytes()).count("name=\"Macro3\""), 0);
        QCOMPARE(QByteArray(file.bytes()).count("name=\"Macro1\""), 1);
    }

    void macroPageBindsTheMacroShown_data()
    {
        QTest::addColumn<QByteArray>("stored"); // Value of the key's macro item, empty for none
        QTest::addColumn<QStringList>("macros"); // "index:name" of the macro file, in order
        QTest::addColumn<QString>("count"); // play count typed in mode 2, empty: play once
        QTest::addColumn<QByteArray>("afterOk"); // summary after OK, empty: nothing stored
        QTest::addColumn<QString>("notice"); // failure notice, empty: saved
        QTest::newRow("untouched list") << QByteArray() << QStringList { "3:Gamma", "5:Epsilon" } << QString()
                                        << QByteArray("1|1|1|3") << QString();
        QTest::newRow("stored macro shown") << QByteArray("5") << QStringList { "3:Gamma", "5:Epsilon" } << QString()
                                            << QByteArray("1|1|1|5") << QString();
        // Two macros share a name, so the page must select by index: stored 5 shows and keeps 5.
        QTest::newRow("two macros of one name")
            << QByteArray("5") << QStringList { "3:Same", "5:Same" } << QString() << QByteArray("1|1|1|5") << QString();
        // Stored macro 4 no longer exists; the page shows macro 3 instead, and OK stores that.
        QTest::newRow("deleted macro: the one shown")
            << QByteArray("4") << QStringList { "3:Gamma" } << QString() << QByteArray("1|1|1|3") << QString();
        // No macros at all: OK is refused with a notice.
        QTest::newRow("no macro at all") << QByteArray() << QStringList() << QString() << QByteArray()
                                         << "The macro does not exist";
        // An empty count switches to play-many with an empty field; 0 is refused like empty, and 7
        // is stored with mode 2.
        QTest::newRow("empty count") << QByteArray() << QStringList { "3:Gamma" } << "" << QByteArray()
                                     << "Please enter the play number";
        QTest::newRow("count 0") << QByteArray() << QStringList { "3:Gamma" } << "0" << QByteArray()
                                 << "Please enter the play number";
        QTest::newRow("count 7") << QByteArray() << QStringList { "3:Gamma" } << "7" << QByteArray("1|7|2|3")
                                 << QString();
    }

    // OK binds the macro the list shows; a missing macro or an empty count is
    // refused with a notice and stores nothing.
    void macroPageBindsTheMacroShown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, macros);
        QFETCH(QString, count);
        QFETCH(QByteArray, afterOk);
        QFETCH(QString, notice);
        ProfileFile file(1);
        const std::string macroFile = file.sibling("tavrinMacro.xml");
        xmlInterface *xml = file.xml();
        QVERIFY(xml->createXmlFile(macroFile));
        for (const QString &macro : macros) {
            const QStringList parts = macro.split(':');
            // Each "index:name" becomes a macro, so "3:Gamma" adds macro 3 named Gamma.
            QVERIFY(xml->addMacro(macroFile, parts.at(0).toUtf8().constData(), parts.at(1).toUtf8().constData()));
        }
        if (!stored.isEmpty())
            file.addItem(1, 4, "1", stored.constData());
        // Snapshot to prove a refused OK leaves the file unchanged byte for byte.
        const QByteArray before = file.bytes();

        DMacroCmdPage page;
        page.m_profileIndex = 1;
        page.setInterface(nullptr, xml);
        page.setKeyInfo(4, QStringLiteral("A"));
        page.setFilePath(macroFile.c_str(), file.cpath());
        page.loadKeyInfo();
        // A null count keeps play-once; an empty but non-null one still switches to play-many.
        if (!count.isNull()) {
            child<QRadioButton>(&page, "radioButton_playMany")->click();
            child<QLineEdit>(&page, "lineEdit_playMany")->setText(count);
        }
        // The spies are made after loading and setup, so only signals from OK are counted.
        QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(&page, &DMacroCmdPage::sigCustomKeyInfoSaveFailed);
        page.on_pushButton_OK_clicked();
        if (notice.isEmpty()) {
            QCOMPARE(summary(file.item(1, 4)), afterOk);
            QCOMPARE(saved.count(), 1);
            QCOMPARE(failed.count(), 0);
            return;
        }
        QCOMPARE(file.bytes(), before);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), notice);
    }

    // The launch-application page stores the path it shows, for the key it
    // shows it for: a program chosen for another key does not carry over.
    void applicationPageStoresWhatItShows()
    {
        ProfileFile file(1);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        for (const QString &path : { first, second }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Key 5 already launches second; key 4 has nothing yet.
        file.addItem(1, 5, "8", second.toUtf8().constData());
        DKeyWithAppPage page;
        // The dialog always returns first, whichever key is shown.
        page.m_openFileDialog = [first](QWidget *, const QString &, const QString &, const QString &) { return first; };
        openPage(&page, file.xml(), file.cpath(), 1, 4);
        page.loadKeyInfo();
        // Choosing for key 4 shows first, and OK stores it for key 4.
        page.on_pushButton_selectAppPath_clicked();
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 4)), "8|1|1|" + first.toUtf8());

        // Key 5 shows its own program; OK keeps it.
        page.setKeyInfo(5, QStringLiteral("B"));
        // Switching to key 5 must replace the shown path with key 5's own, so first does not carry
        // over.
        page.loadKeyInfo();
        QCOMPARE(child<QTextEdit>(&page, "textEdit_appPath")->toPlainText(), second);
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 5)), "8|1|1|" + second.toUtf8());

        // Key 6 has none: OK stores nothing.
        page.setKeyInfo(6, QStringLiteral("C"));
        // Key 6 has no program, so nothing is shown, and OK stores nothing and emits no success.
        page.loadKeyInfo();
        QSignalSpy saved(&page, &DKeyWithAppPage::sigCustomKeyInfoSaveSuccessful);
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(file.count(1, 6), 0);
    }

    void resetPage()
    {
        ProfileFile file(1);
        // One item on key 4, removed only at the end, when key 4 becomes the page's key.
        file.addItem(1, 4, "0", "1");
        DResetDefaultPage reset;
        reset.setInterface(nullptr, file.xml());
        reset.setFilePath("", file.cpath());
        QSignalSpy saved(&reset, &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful);
        // After a profile switch there is no key: nothing happens.
        reset.setKeyInfo(-1, QStringLiteral("Default"));
        // The label shows the text given, even without a key.
        QCOMPARE(child<QLabel>(&reset, "label_KeyChar")->text(), QStringLiteral("Default"));
        reset.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(file.count(1, 4), 1);
        // A key without an item leaves the items alone but still reports.
        reset.setKeyInfo(9, QStringLiteral("Z"));
        reset.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(file.count(1, 4), 1);
        reset.setKeyInfo(4, QStringLiteral("A"));
        reset.setApplyMode(1);
        // The page saves on OK in both modes: its buttons stay.
        QVERIFY(child<QFrame>(&reset, "frame")->isVisibleTo(&reset));
        reset.on_pushButton_OK_clicked();
        QCOMPARE(file.count(1, 4), 0);
    }

    void profileSwitchPage()
    {
        ProfileFile file(3);
        // Three profiles; key 4 switches to profile 3 and key 5 to 9, a profile that does not
        // exist.
        file.addItem(1, 4, "7", "3");
        file.addItem(1, 5, "7", "9");
        DChangProfilePage page;
        openPage(&page, file.xml(), file.cpath(), 1, 4);
        page.loadKeyInfo();
        QCOMPARE(child<QComboBox>(&page, "comboBox_Profile")->count(), 3);
        // Stored 3 shows the third entry, P3.
        QCOMPARE(child<QComboBox>(&page, "comboBox_Profile")->currentText(), QStringLiteral("P3"));
        page.setKeyInfo(5, QStringLiteral("B"));
        page.loadKeyInfo();
        // Stored 9 has no entry, so the first is shown, and OK stores profile 1 for key 5.
        QCOMPARE(child<QComboBox>(&page, "comboBox_Profile")->currentIndex(), 0);
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 5)), QByteArray("7|1|1|1"));
    }

    void profileSwitchPageSelectsByIndex_data()
    {
        // target is the stored profile index, entry the list row that must show it.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("entry");
        QTest::newRow("first of two of one name") << QByteArray("2") << 1;
        QTest::newRow("second of two of one name") << QByteArray("3") << 2;
    }

    // Two profiles of one name: the page shows the stored one, and OK keeps it.
    void profileSwitchPageSelectsByIndex()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, entry);
        ProfileFile file(1);
        // The file starts with profile 1; profiles 2 and 3 are added under one name, giving three
        // entries where 2 and 3 differ only by index.
        QVERIFY(file.xml()->addProfile(file.path(), "2", "Same", "", "", 0));
        QVERIFY(file.xml()->addProfile(file.path(), "3", "Same", "", "", 0));
        file.addItem(1, 4, "7", target.constData());
        DChangProfilePage page;
        openPage(&page, file.xml(), file.cpath(), 1, 4);
        page.loadKeyInfo();
        QComboBox *box = child<QComboBox>(&page, "comboBox_Profile");
        QCOMPARE(box->count(), 3);
        // Target 2 shows at row 1 and target 3 at row 2, so the selection follows the index, not
        // the name.
        QCOMPARE(box->currentIndex(), entry);
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 4)), "7|1|1|" + target);
    }

    // A file without profiles lists none: OK stores nothing and says why.
    void profileSwitchPageWithoutProfiles()
    {
        ProfileFile file(1);
        // A profile file created with no profiles in it.
        const std::string empty = file.sibling("empty.xml");
        QVERIFY(file.xml()->createXmlFile(empty));
        DChangProfilePage page;
        // The page still gets profile 1 and key 4, which the empty file cannot hold.
        openPage(&page, file.xml(), empty.c_str(), 1, 4);
        page.loadKeyInfo();
        QCOMPARE(child<QComboBox>(&page, "comboBox_Profile")->count(), 0);
        QSignalSpy saved(&page, &DChangProfilePage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(&page, &DChangProfilePage::sigCustomKeyInfoSaveFailed);
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("No profile to switch to"));
        // Nothing is written to the real profile file either.
        QCOMPARE(file.count(1, 4), 0);
    }
};

QTEST_MAIN(TstKeyPages)
#include "tst_keypages.moc"
