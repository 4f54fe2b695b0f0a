// Operations on whole macros: add, import, export and delete, and the list
// item with its rename mode and operation menu.

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DeepXml.h"
#include "MacroPageFixture.h"
#include "ReadOnlyStore.h"
#include "macroMenuToolWidget.h"
#include "ui_DCatchKeyAndMouseItem.h"
#include "ui_DMacroListItem.h"
#include "ui_DMacroPage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace macrotest;

// Macros of a file: index and number of events.
using MacroSpec = QList<QPair<QByteArray, int>>;

namespace {

// What the file dialogs answer.
QString g_chosenFile;
// The answer of the directory dialog. An empty value acts as a cancelled dialog: export then asks
// for a directory first, and an empty g_chosenFile makes import do nothing.
QString g_chosenDirectory;

// Stands in for the open-file dialog. It ignores its parent, caption, start directory and filter,
// and returns whatever the test last put in g_chosenFile.
QString chooseFile(QWidget *, const QString &, const QString &, const QString &) { return g_chosenFile; }
// Stands in for the directory dialog and returns g_chosenDirectory, so export needs no user.
QString chooseDirectory(QWidget *, const QString &, const QString &) { return g_chosenDirectory; }

// Opens the fixture's page and swaps its two dialog hooks for the stubs above. Tests that import
// or export must open the page this way before clicking, or a real dialog would block the run.
DMacroPage *openWithDialogs(Fixture &f)
{
    DMacroPage *page = f.openPage();
    page->m_openFileDialog = chooseFile;
    page->m_directoryDialog = chooseDirectory;
    return page;
}

// Returns an empty array when the file can't be opened. A missing store and an empty one therefore
// compare equal in the before/after checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates any existing content and fails the test unless every byte is written. Tests use it
// both for malformed import files and for stale content that export must overwrite.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Sends the event straight to the widget at (3, 3), inside any widget, with no event loop
// round-trip. A release reports NoButton as the buttons still held, so the widget sees the button
// as up again after a press/release pair.
void mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(
        type, QPointF(3, 3), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A macro file with the given (index, events) macros, written through the store.
void writeMacroFile(const QString &path, const MacroSpec &macros)
{
    // Builds the file through the same xmlInterface the application uses, so its layout matches
    // what import expects.
    xmlInterface xml;
    // encodeName gives the local 8-bit path that the std::string API takes, so non-ASCII temp
    // paths still work.
    const std::string p = QFile::encodeName(path).toStdString();
    QVERIFY(xml.createXmlFile(p));
    for (const auto &macro : macros) {
        QVERIFY(xml.addMacro(p, macro.first.constData(), "Any"));
        std::list<macroEventInfo> events;
        for (int i = 0; i < macro.second; ++i) {
            // Each mark is "<index>m<i>", for example "10m2", so no two events in the file share a
            // mark.
            const QByteArray mark = macro.first + "m" + QByteArray::number(i);
            // Every event's delay is the macro's own index. For {"10", 3} this gives three events
            // with delay "10", so a test can tell from the delays alone which source macro was
            // imported.
            events.push_back(keyDown(mark.constData(), macro.first.constData(), "4", "A"));
        }
        // Also runs for a count of zero, so a macro with an empty event list is still written.
        QVERIFY(xml.addMacroItems(p, events, macro.first.constData()));
    }
}

// Collects only the delay field of each event, in stored order. Given how writeMacroFile fills
// delays, this is enough to identify the imported source macro and its event count.
QStringList delays(const std::list<macroEventInfo> &events)
{
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QString::fromLatin1(e.delay);
    return out;
}

} // namespace

// Each test builds a fresh Fixture holding a macro store, fills it with addMacro, opens a
// DMacroPage and drives it through buttons, item slots or synthetic mouse events. Results are then
// checked in three places: the store (macroNames, events), the page's item lists and selection,
// and the notice text.
class TstMacroFiles : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the indices already in use and the one Add must pick: the lowest free index
    // from 1 up. For 1, 2, 4 that is 3; for 1, 2, 10 it is also 3, not 11. An existing 0 does not
    // count as the first, so 0, 1, 2 gives 3.
    void add_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("added");
        QTest::newRow("gap") << QStringList { "1", "2", "4" } << "3";
        QTest::newRow("no first") << QStringList { "2", "3" } << "1";
        QTest::newRow("run") << QStringList { "1", "2", "3" } << "4";
        QTest::newRow("none") << QStringList {} << "1";
        QTest::newRow("numeric order") << QStringList { "1", "2", "10" } << "3";
        QTest::newRow("index 0 in use") << QStringList { "0", "1", "2" } << "3";
    }

    // Existing macros are named "M<index>", and the added one is expected as "Macro<index>". A row
    // like "3:Macro3" can therefore only come from Add.
    void add()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, added);
        Fixture f;
        QStringList expected;
        for (const QString &index : existing) {
            f.addMacro(qPrintable(index), qPrintable("M" + index));
            expected << index + ":M" + index;
        }
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->ui->pushButton_Add->click();
        QCOMPARE(f.notice(), QStringLiteral("Add macro successful"));
        expected << added + ":Macro" + added;
        // Sorts by the numeric part before ':' because the store is expected to list macros in
        // numeric index order. Compared as strings, "10" would come before "3".
        std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return a.section(':', 0, 0).toInt() < b.section(':', 0, 0).toInt();
        });
        QCOMPARE(f.macroNames(), expected);
        QCOMPARE(page->m_macroItemList.size(), expected.size());
        // After Add the first macro in the list is the shown one and its item is selected; the new
        // macro is not shown.
        QCOMPARE(page->m_strMacroIndex, expected.first().section(':', 0, 0));
        QVERIFY(page->m_macroItemList.first()->isSelected());
        // Adding is expected to emit sigMacroListHaveChanged not at all.
        QCOMPARE(changed.size(), 0);
    }

    // A key keeps its copy of a deleted macro, found by the macro's index: a
    // new macro takes no index that a key of some device, connected or not,
    // is bound to, in any profile or on-board layer.
    void newMacroSkipsIndicesKeysAreBoundTo_data()
    {
        // False runs Add and true runs Import, since the two pick indices differently. Add takes
        // the lowest index that is free both in the store and among bound keys. Import takes one
        // past the highest of both.
        QTest::addColumn<bool>("import");
        QTest::addColumn<QStringList>("existing");
        // "file:configuration:operateType:Value" of key items in a device folder.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        // Keys go into two file names at once: this profile file and on-board layer files such as
        // "OnboardFN1ProFile.xml". The rows show that both kinds are scanned.
        const QString profile = QStringLiteral("tavrinProFile.xml");
        QTest::newRow("add, a profile key bound to 1")
            << false << QStringList {} << QStringList { profile + ":1:1:1" } << "2";
        QTest::newRow("add, the lowest of two deleted")
            << false << QStringList { "2" } << QStringList { profile + ":1:1:1" } << "3";
        // Store holds 1, and profile 2 has keys bound to 2 and 3. The lowest index free of both is
        // 4.
        QTest::newRow("add, a key of the second profile")
            << false << QStringList { "1" } << QStringList { profile + ":2:1:2", profile + ":2:1:3" } << "4";
        QTest::newRow("add, an on-board layer")
            << false << QStringList {} << QStringList { "OnboardFN1ProFile.xml:3:1:1" } << "2";
        // The key has operate type 0, not 1. Its value 1 is therefore no macro binding, and Add
        // still picks 1.
        QTest::newRow("add, a remap with the same value is no macro")
            << false << QStringList {} << QStringList { profile + ":1:0:1" } << "1";
        // Store holds 1 and a key is bound to 2. Import goes one past the highest of both, 3, even
        // though nothing is stored at 2.
        QTest::newRow("import, the highest deleted")
            << true << QStringList { "1" } << QStringList { profile + ":1:1:2" } << "3";
        QTest::newRow("import, keys past the highest")
            << true << QStringList { "1" } << QStringList { profile + ":1:1:2", "OnboardDefaultProFile.xml:1:1:3" }
            << "4";
        // Store holds 2 and a key is bound to 1. The highest is 2, so import takes 3; the key
        // below it does not raise the result.
        QTest::newRow("import, a key below the highest")
            << true << QStringList { "2" } << QStringList { profile + ":1:1:1" } << "3";
    }

    void newMacroSkipsIndicesKeysAreBoundTo()
    {
        QFETCH(bool, import);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        // The folder of a device that is not connected.
        QDir device(DDataManager::instance()->m_userConfigPath + QStringLiteral("/KBD100RGB/SN0001"));
        QVERIFY(device.mkpath(QStringLiteral(".")));
        // The guard removes the whole model folder when the test returns, including an early
        // return from a failed QVERIFY. Without it, its key files would leak into later tests that
        // share the user config path.
        struct Cleanup
        {
            QDir model;
            ~Cleanup() { model.removeRecursively(); }
        } cleanup { QDir(DDataManager::instance()->m_userConfigPath + QStringLiteral("/KBD100RGB")) };
        xmlInterface xml;
        for (const QString &key : keys) {
            const QStringList part = key.split(':');
            const std::string path = QFile::encodeName(device.filePath(part[0])).toStdString();
            // Two rows may name the same file. It is created only the first time, so a second key
            // is added to it rather than replacing it.
            if (!QFile::exists(device.filePath(part[0])))
                QVERIFY(xml.createXmlFile(path));
            const QByteArray config = part[1].toLatin1();
            IndexNameList configs;
            xml.readProfileList(path, configs);
            // A configuration is added only if the file doesn't list it yet. The two keys of
            // "profile:2" therefore land in one configuration.
            if (std::none_of(configs.begin(), configs.end(), [&](const auto &c) { return c.first == config.data(); }))
                QVERIFY(xml.addProfile(path, config.constData(), "P", "", "", 0));
            // The third and fourth parts of the row become the key's operate type and value. The
            // other arguments are the same for every key.
            QVERIFY(xml.addKeyItem(
                path, config.constData(), "10", "G", qPrintable(part[2]), "1", "1", qPrintable(part[3])));
        }
        Fixture f;
        for (const QString &index : existing)
            f.addMacro(qPrintable(index), qPrintable("M" + index));
        DMacroPage *page = openWithDialogs(f);
        if (import) {
            // The imported file holds one macro at index 1. It is named "Run" after the file, so
            // the expected entry is "<index>:Run".
            g_chosenFile = f.dir.filePath(QStringLiteral("Run.xml"));
            writeMacroFile(g_chosenFile, MacroSpec { { "1", 1 } });
            page->ui->pushButton_Import->click();
            QCOMPARE(f.notice(), QStringLiteral("Import macro successful"));
        } else {
            page->ui->pushButton_Add->click();
            QCOMPARE(f.notice(), QStringLiteral("Add macro successful"));
        }
        // Dropping the pre-existing "M<index>" entries leaves only the newly created macro, whose
        // index is then checked against the row.
        QStringList names = f.macroNames();
        for (const QString &index : existing)
            names.removeOne(index + ":M" + index);
        QCOMPARE(names, QStringList { expected + (import ? ":Run" : ":Macro" + expected) });
    }

    void import_data()
    {
        // "existing" are store indices; "source" is the (index, events) content of the file.
        // "expectedMacro" is "<new index>:<name>", and "expectedDelays" identify which source
        // macro was copied, through the delay = source index rule of writeMacroFile.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<MacroSpec>("source");
        QTest::addColumn<QString>("expectedMacro");
        QTest::addColumn<QStringList>("expectedDelays");
        // Store holds 1, 2 and 7. Import takes 8, one past the highest, not the free 3. It copies
        // the file's only macro with its two events of delay "1".
        QTest::newRow("gaps are not reused") << QStringList { "1", "2", "7" } << "Run.xml" << MacroSpec { { "1", 2 } }
                                             << "8:Run" << QStringList { "1", "1" };
        // Of the file's indices 2, 10 and 9, the numerically highest, 10, is imported; compared as
        // strings, "9" would win. Its three events show up as three "10" delays. The name is the
        // part before the first dot: "Fast" from "Fast.combo.xml".
        QTest::newRow("highest index by number")
            << QStringList {} << "Fast.combo.xml" << MacroSpec { { "2", 1 }, { "10", 3 }, { "9", 2 } } << "1:Fast"
            << QStringList { "10", "10", "10" };
        // A file name without a dot is used whole as the name. A source macro with no events
        // imports as a macro with an empty event list.
        QTest::newRow("name without dot")
            << QStringList { "3" } << "macro" << MacroSpec { { "5", 0 } } << "4:macro" << QStringList {};
        // Nothing comes before the dot, so the name falls back to "Macro<index>". Here that is
        // "Macro2", since 1 is taken.
        QTest::newRow("no name before the dot")
            << QStringList { "1" } << ".xml" << MacroSpec { { "1", 1 } } << "2:Macro2" << QStringList { "1" };
    }

    void import()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, fileName);
        QFETCH(MacroSpec, source);
        QFETCH(QString, expectedMacro);
        QFETCH(QStringList, expectedDelays);
        Fixture f;
        for (const QString &index : existing)
            f.addMacro(qPrintable(index), "Old");
        g_chosenFile = f.dir.filePath(fileName);
        writeMacroFile(g_chosenFile, source);
        DMacroPage *page = openWithDialogs(f);
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->ui->pushButton_Import->click();
        QCOMPARE(f.notice(), QStringLiteral("Import macro successful"));
        // The new macro is the last one listed, which holds in these rows because import picks an
        // index above all existing ones.
        QCOMPARE(f.macroNames().last(), expectedMacro);
        QCOMPARE(f.macroNames().size(), existing.size() + 1);
        // Reads the events stored under the new macro's index, the part of expectedMacro before
        // ':'.
        QCOMPARE(delays(f.events(qPrintable(expectedMacro.section(':', 0, 0)))), expectedDelays);
        // No entries may be left in m_macroInfoList once the import has finished.
        QVERIFY(page->m_macroInfoList.isEmpty());
        QCOMPARE(page->m_macroItemList.size(), existing.size() + 1);
        QCOMPARE(changed.size(), 0);
    }

    void importRefusesBadFiles_data()
    {
        // An empty value means the file is never written, so the dialog names a missing file.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
        const QByteArray item = "<item mark=\"a\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                "operateExplain=\"down\" />\n";
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not xml") << QByteArray("this is not a macro file");
        // Valid content up to an open macro with one item, then the file just ends.
        QTest::newRow("cut short") << head + "<macro index=\"1\" name=\"x\">" + item;
        QTest::newRow("no macro") << head + "</Parameters>\n";
        // 64-character code names, 16-digit delays and 64-character marks are each refused as a
        // whole file, not cut short.
        QTest::newRow("long code name") << head
                + "<macro index=\"1\" name=\"x\"><item mark=\"a\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\""
                + QByteArray(64, 'N') + "\" operateExplain=\"down\" /></macro></Parameters>\n";
        QTest::newRow("long delay") << head + "<macro index=\"1\" name=\"x\"><item mark=\"a\" delay=\""
                + QByteArray(16, '9')
                + "\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" /></macro></Parameters>\n";
        QTest::newRow("long mark") << head + "<macro index=\"1\" name=\"x\"><item mark=\"" + QByteArray(64, 'f')
                + "\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" /></macro>"
                  "</Parameters>\n";
        // 41 copies of the item in one macro. Refusing this shows that a macro holds no more than
        // 40 events.
        QByteArray many = head + "<macro index=\"1\" name=\"x\">";
        for (int i = 0; i < 41; ++i)
            many += item;
        QTest::newRow("more events than a macro holds") << many + "</macro></Parameters>\n";
        // One valid item, followed by an XML comment padded with maxImportFileSize bytes. The file
        // is well formed but larger than the limit, so it is refused by its size alone.
        QByteArray huge = head + "<macro index=\"1\" name=\"x\">" + item + "<!-- ";
        huge += QByteArray(int(DMacroPage::maxImportFileSize), 'x');
        QTest::newRow("huge") << huge + " --></macro></Parameters>\n";
        // Deep nesting must end in a refusal notice, not in a crash or hang while parsing.
        QTest::newRow("nested 40000 levels") << deeplyNestedFile("macro");
    }

    void importRefusesBadFiles()
    {
        QFETCH(QByteArray, content);
        Fixture f;
        // A kept macro with one event, so any partial write from a failed import would change the
        // store's bytes.
        f.addMacro("1", "Kept", { keyDown("a", "3", "4", "A") });
        g_chosenFile = f.dir.filePath(QStringLiteral("bad.xml"));
        if (!content.isEmpty())
            writeFile(g_chosenFile, content);
        const QByteArray before = readAll(QString::fromStdString(f.path));
        DMacroPage *page = openWithDialogs(f);
        page->ui->pushButton_Import->click();
        QCOMPARE(f.notice(), QStringLiteral("Import macro failed"));
        // A refused file leaves the store byte-for-byte unchanged and adds no list item.
        QCOMPARE(readAll(QString::fromStdString(f.path)), before);
        QCOMPARE(page->m_macroItemList.size(), 1);
    }

    void importCancelled()
    {
        Fixture f;
        f.addMacro("1", "Kept");
        const QByteArray before = readAll(QString::fromStdString(f.path));
        DMacroPage *page = openWithDialogs(f);
        // An empty answer acts as a cancelled dialog. Import then shows no notice at all, not a
        // failure.
        g_chosenFile.clear();
        page->ui->pushButton_Import->click();
        QVERIFY(f.notice().isEmpty());
        QCOMPARE(readAll(QString::fromStdString(f.path)), before);
    }

    void exportAndImportBack()
    {
        Fixture f;
        // Keyboard and mouse events with distinct delays, codes and explanations, so the round
        // trip checks every field, not only the count.
        const std::list<macroEventInfo> events { keyDown("a", "10", "4", "A"), keyUp("a", "20", "4", "A"),
            macrotest::event("m", "5", "mouse", "513", "Left Click Down", "down"),
            macrotest::event("m", "6", "mouse", "514", "Left Click Up", "up") };
        f.addMacro("3", "Run", events);
        QTemporaryDir out;
        g_chosenDirectory = out.path();
        const QString target = out.filePath(QStringLiteral("Run.xml"));
        // The target already exists with stale content. The checks below show that export replaces
        // it entirely.
        writeFile(target, "old content");
        DMacroPage *page = openWithDialogs(f);
        // Exports through the item slot directly, skipping the operation menu.
        page->m_macroItemList.first()->onMacroExport();
        QCOMPARE(f.notice(), QStringLiteral("Export macro successful"));
        QVERIFY(page->m_macroInfoList.isEmpty());

        // One macro named after its index; the file name carries the macro's name.
        xmlInterface xml;
        const std::string exported = QFile::encodeName(target).toStdString();
        IndexNameList list;
        xml.readMacroList(exported, list);
        QCOMPARE(list.size(), size_t(1));
        // Inside the exported file the macro keeps its index, 3, but is named "Macro3" after that
        // index. Only the file name carries "Run".
        QCOMPARE(QByteArray(list[0].first.c_str()), QByteArray("3"));
        QCOMPARE(QByteArray(list[0].second.c_str()), QByteArray("Macro3"));
        QVERIFY(readAll(target).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
        QVERIFY(QFileInfo(target).permissions() & QFileDevice::ReadOther);
        // Listing hidden files as well shows that export leaves no temporary or other extra file
        // beside Run.xml.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Run.xml" });

        g_chosenFile = target;
        page->ui->pushButton_Import->click();
        QCOMPARE(f.notice(), QStringLiteral("Import macro successful"));
        // Importing the file back makes the new macro 4, one past the highest, named "Run" from
        // the file name.
        QCOMPARE(f.macroNames(), (QStringList { "3:Run", "4:Run" }));
        QStringList original, imported;
        for (const macroEventInfo &e : f.events("3"))
            original << QString::fromUtf8(
                QByteArray(e.mark) + e.delay + e.type + e.keyCode + e.codeName + e.operateExplain);
        for (const macroEventInfo &e : f.events("4"))
            imported << QString::fromUtf8(
                QByteArray(e.mark) + e.delay + e.type + e.keyCode + e.codeName + e.operateExplain);
        // Compares the six text fields of every event, in order, between the original and the
        // imported macro.
        QCOMPARE(imported, original);
    }

    void exportFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // Each row maps a macro name to the file name that exportFileName makes for index "3".
        // Path separators become '_', and ".." or an all-blank name falls back to
        // "Macro<index>.xml".
        QTest::newRow("plain") << "Run"
                               << "Run.xml";
        // Both '/' become '_', so the dots are left as part of an ordinary file name:
        // ".._.._evil".
        QTest::newRow("up and out") << "../../evil"
                                    << ".._.._evil.xml";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b.xml";
        QTest::newRow("parent") << ".."
                                << "Macro3.xml";
        QTest::newRow("blank") << "   "
                               << "Macro3.xml";
        // Non-ASCII letters pass through unchanged.
        QTest::newRow("unicode") << QString::fromUtf8("Käse") << QString::fromUtf8("Käse.xml");
    }

    void exportFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(DMacroPage::exportFileName(name, QStringLiteral("3")), file);
    }

    void exportStaysInTheChosenDirectory()
    {
        Fixture f;
        // The macro name would climb one directory if used as a path. The export must write
        // ".._evil.xml" inside "inner" and nothing in its parent.
        f.addMacro("3", "../evil", { keyDown("a", "1", "4", "A") });
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("inner"));
        g_chosenDirectory = out.filePath("inner");
        DMacroPage *page = openWithDialogs(f);
        page->m_macroItemList.first()->onMacroExport();
        QCOMPARE(f.notice(), QStringLiteral("Export macro successful"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
        QCOMPARE(QDir(g_chosenDirectory).entryList(QDir::Files | QDir::Hidden), QStringList { ".._evil.xml" });
    }

    void exportFailures()
    {
        Fixture f;
        f.addMacro("1", "Run");
        DMacroPage *page = openWithDialogs(f);
        // First call: no directory chosen, so a prompt notice appears. Second call: the directory
        // doesn't exist, so writing fails.
        g_chosenDirectory.clear();
        page->m_macroItemList.first()->onMacroExport();
        QCOMPARE(f.notice(), QStringLiteral("Please select save directory first"));
        g_chosenDirectory = f.dir.filePath(QStringLiteral("no/such/directory"));
        page->m_macroItemList.first()->onMacroExport();
        QCOMPARE(f.notice(), QStringLiteral("Export macro failed"));
        QVERIFY(page->m_macroInfoList.isEmpty());
    }

    // Adding, exporting and importing while a recording runs lose none of its events.
    void fileOperationsDuringARecording()
    {
        // Macro 1, the first and thus shown one, is the one being recorded. Macro 2 has two events
        // to export and import.
        Fixture f;
        f.addMacro("1", "One");
        f.addMacro("2", "Two", { keyDown("a", "1", "4", "A"), keyUp("a", "2", "4", "A") });
        QTemporaryDir out;
        g_chosenDirectory = out.path();
        g_chosenFile = out.filePath(QStringLiteral("Two.xml"));
        DMacroPage *page = openWithDialogs(f);
        page->switchRecordMacro();
        // Each call is one key event for code 65 or 66. A press and a release record two events,
        // so two keys give the four checked at the end.
        page->onKeyboardRecviveStream(65, 0, 1, 1);
        page->onKeyboardRecviveStream(65, 0, 0, 0);
        // Add takes the lowest free index, 3. Exporting item 1 ("Two") then writes Two.xml, which
        // g_chosenFile points at, so the import adds "4:Two".
        page->ui->pushButton_Add->click();
        page->m_macroItemList[1]->onMacroExport();
        QCOMPARE(f.notice(), QStringLiteral("Export macro successful"));
        page->ui->pushButton_Import->click();
        QCOMPARE(f.notice(), QStringLiteral("Import macro successful"));
        QCOMPARE(page->m_macroItemList.size(), 4);
        // The recorded macro stays the selected one.
        QVERIFY(page->m_curMacroItem);
        QCOMPARE(page->m_curMacroItem->macroIndex(), QStringLiteral("1"));
        QVERIFY(page->m_curMacroItem->isSelected());
        QVERIFY(!page->m_macroItemList.last()->isSelected());
        // Keys after the file operations still go to macro 1, so none of its recording is lost.
        page->onKeyboardRecviveStream(66, 0, 1, 1);
        page->onKeyboardRecviveStream(66, 0, 0, 0);
        page->switchRecordMacro();
        QCOMPARE(f.fileEvents("1").size(), 4);
        // The imported copy holds exactly the two events of Two, and none of the recorded keys.
        QCOMPARE(f.fileEvents("4").size(), 2);
        QCOMPARE(f.macroNames(), (QStringList { "1:One", "2:Two", "3:Macro3", "4:Two" }));
    }

    void deleteMacro_data()
    {
        // Three macros: 2 with one event, 5 with two, 7 with none. Each row deletes the item at
        // "deleted" while the item at "shownBefore" is shown, and names the index shown
        // afterwards.
        QTest::addColumn<int>("deleted"); // position in the list
        QTest::addColumn<int>("shownBefore");
        QTest::addColumn<QString>("shownAfter"); // index, empty: none
        // Deleting the shown 5 switches to the first remaining macro, 2. Deleting the shown first
        // macro, 2, switches to 5, the new first. Deleting 7 while 2 is shown keeps 2.
        QTest::newRow("the shown one") << 1 << 1 << "2";
        QTest::newRow("the shown first one") << 0 << 0 << "5";
        QTest::newRow("another one") << 2 << 0 << "2";
    }

    void deleteMacro()
    {
        QFETCH(int, deleted);
        QFETCH(int, shownBefore);
        QFETCH(QString, shownAfter);
        Fixture f;
        f.addMacro("2", "Two", { keyDown("a", "1", "4", "A") });
        f.addMacro("5", "Five", { keyDown("b", "2", "5", "B"), keyUp("b", "3", "5", "B") });
        f.addMacro("7", "Seven");
        DMacroPage *page = f.openPage();
        DMacroListItem *shown = page->m_macroItemList[shownBefore];
        // Emitting the item's click signal makes the page show that macro before the delete.
        emit shown->sigMacroItemMouseClicked(shown->macroIndex(), shown->macroName());
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->m_macroItemList[deleted]->onMacroDelete();
        QCOMPARE(f.notice(), QStringLiteral("Delete macro successful"));
        QCOMPARE(f.macroNames().size(), 2);
        QCOMPARE(page->m_macroItemList.size(), 2);
        QCOMPARE(page->m_strMacroIndex, shownAfter);
        QVERIFY(page->m_curMacroItem != nullptr);
        QCOMPARE(page->m_curMacroItem->macroIndex(), shownAfter);
        QVERIFY(page->m_curMacroItem->isSelected());
        // The event rows shown must belong to the macro shown afterwards: two rows for 5, one for
        // 2.
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), shownAfter == "5" ? 2 : 1);
        QCOMPARE(changed.size(), 0);
    }

    void deleteTheOnlyMacro()
    {
        Fixture f;
        f.addMacro("1", "Only", { keyDown("a", "1", "4", "A") });
        DMacroPage *page = f.openPage();
        page->m_macroItemList.first()->onMacroDelete();
        QVERIFY(f.macroNames().isEmpty());
        QVERIFY(page->m_curMacroItem == nullptr);
        QVERIFY(page->m_CatchKeyAndMouseItemList.isEmpty());
        // With no macro left, the page switches to its empty view and drops the current item and
        // every event row.
        QCOMPARE(page->ui->stackedWidget_2->currentWidget(), page->ui->page_isEmpty);
        // Nothing is shown, so nothing can be recorded.
        page->switchRecordMacro();
        // With no current macro, starting a recording has no effect.
        QVERIFY(!page->m_isRecording);
    }

    void deleteWhileRecordingIsIgnored()
    {
        Fixture f;
        f.addMacro("1", "One");
        f.addMacro("2", "Two");
        DMacroPage *page = f.openPage();
        page->switchRecordMacro();
        // A delete during recording is ignored, so the store and the list keep both macros.
        page->m_macroItemList.last()->onMacroDelete();
        QCOMPARE(f.macroNames().size(), 2);
        QCOMPARE(page->m_macroItemList.size(), 2);
        // The second switch stops the recording, so it does not run on into later tests.
        page->switchRecordMacro();
    }

    void menuClosesBeforeItsEntryActs_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("export") << "label_Export";
        QTest::newRow("delete") << "label_Delete";
        QTest::newRow("rename") << "label_ModifyNanme";
    }

    void menuClosesBeforeItsEntryActs()
    {
        QFETCH(QString, entry);
        Fixture f;
        f.addMacro("1", "One");
        f.addMacro("2", "Two");
        DMacroPage *page = openWithDialogs(f);
        // The page must be shown, or the bubble could never report itself as visible.
        page->show();
        // An empty directory makes the export entry stop at its prompt, so no file is written.
        g_chosenDirectory.clear();
        DMacroListItem *item = page->m_macroItemList.last();
        item->ui->pushButton_MacroOperate->click();
        ArrowWidget *bubble = item->menuBubble();
        QVERIFY(bubble && bubble->isVisible());
        // The operation menu opens in a bubble of fixed size 200×150.
        QCOMPARE(bubble->size(), QSize(200, 150));
        auto *menu = item->findChild<macroMenuToolWidget *>();
        QVERIFY(menu);
        bool hiddenFirst = false;
        // Records, at the moment the entry's signal fires, whether the bubble is already hidden.
        // Each entry must close the menu before it acts.
        auto check = [&] { hiddenFirst = !bubble->isVisible(); };
        connect(item, &DMacroListItem::sigExportMacroChildList, check);
        connect(item, &DMacroListItem::sigDeleteMacro, check);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, check);
        QLabel *label = menu->findChild<QLabel *>(entry);
        // Press and release on the label, as a real click. The entries react to these mouse
        // events, not to a button click.
        mouse(label, QEvent::MouseButtonPress);
        mouse(label, QEvent::MouseButtonRelease);
        QVERIFY(hiddenFirst);
        // Delete removes macro 2, export reaches its prompt, and rename switches the item to its
        // name editor.
        if (entry == "label_Delete")
            QCOMPARE(f.macroNames(), QStringList { "1:One" });
        else if (entry == "label_Export")
            QCOMPARE(f.notice(), QStringLiteral("Please select save directory first"));
        else
            QCOMPARE(item->ui->stackedWidget->currentWidget(), item->ui->page_ModifyName);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("stillRenaming");
        // Each row: the new name typed, the expected notice, the name stored afterwards, and
        // whether the item stays in rename mode. Non-ASCII, all-space and unchanged names are
        // accepted as given, without trimming. Only the empty name is refused, leaving the old
        // name and the editor open.
        QTest::newRow("new name") << QString::fromUtf8("Schnell ü") << "Modify macro name successful"
                                  << QString::fromUtf8("Schnell ü") << false;
        QTest::newRow("spaces only") << "   "
                                     << "Modify macro name successful"
                                     << "   " << false;
        QTest::newRow("same name") << "One"
                                   << "Modify macro name successful"
                                   << "One" << false;
        QTest::newRow("empty") << ""
                               << "Macro name can't be empty"
                               << "One" << true;
    }

    void rename()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        QFETCH(QString, stored);
        QFETCH(bool, stillRenaming);
        Fixture f;
        f.addMacro("1", "One");
        DMacroPage *page = f.openPage();
        DMacroListItem *item = page->m_macroItemList.first();
        QSignalSpy clicked(item, SIGNAL(sigMacroItemMouseClicked(QString, QString)));
        // Press and release emit one click. The following double-click opens rename mode and must
        // not emit a second click.
        mouse(item, QEvent::MouseButtonPress);
        mouse(item, QEvent::MouseButtonRelease);
        mouse(item, QEvent::MouseButtonDblClick);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(item->ui->stackedWidget->currentWidget(), item->ui->page_ModifyName);
        // The editor starts out holding the current name.
        QCOMPARE(item->ui->lineEdit_MacroName->text(), QStringLiteral("One"));
        item->ui->lineEdit_MacroName->setText(name);
        item->ui->pushButton_Save->click();
        QCOMPARE(f.notice(), notice);
        QCOMPARE(f.macroNames(), QStringList { "1:" + stored });
        QCOMPARE(item->ui->label_MacroName->text(), stored);
        QCOMPARE(item->ui->stackedWidget->currentWidget() == item->ui->page_ModifyName, stillRenaming);
    }

    // A store that refuses to write: each operation says it failed, and the
    // page keeps showing what the file holds.
    void refusedWritesAreReported_data()
    {
        // Each row is one operation run while the store's directory can't be written, together
        // with the failure notice it must show.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        QTest::newRow("add") << "add"
                             << "Add macro failed";
        QTest::newRow("delete") << "delete"
                                << "Delete macro failed";
        QTest::newRow("rename") << "rename"
                                << "Modify macro name failed";
        // A recording is written only when it stops, so the failure is reported at the second
        // switchRecordMacro.
        QTest::newRow("recording saved at the stop") << "record"
                                                     << "Save macro failed";
        QTest::newRow("event list cleared") << "clear"
                                            << "Save macro failed";
        QTest::newRow("event deleted") << "delete event"
                                       << "Save macro failed";
    }

    void refusedWritesAreReported()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        Fixture f;
        f.addMacro("1", "One", { keyDown("a", "5", "4", "A"), keyUp("a", "7", "4", "A") });
        f.addMacro("2", "Two");
        DMacroPage *page = f.openPage();
        const QByteArray before = readAll(QString::fromStdString(f.path));
        {
            ReadOnlyStore store(f.dir.path());
            // Skips when the permission change can't be enforced for this user: the writes would
            // succeed and the test would prove nothing.
            if (!store.enforced())
                QSKIP("file permissions cannot be enforced for this user");
            if (operation == "add") {
                page->on_pushButton_Add_clicked();
            } else if (operation == "delete") {
                page->m_macroItemList.last()->onMacroDelete();
            } else if (operation == "rename") {
                DMacroListItem *item = page->m_macroItemList.first();
                item->onMacroModifyNanme();
                item->ui->lineEdit_MacroName->setText("Other");
                item->ui->pushButton_Save->click();
                // A refused rename keeps the editor open and the old label.
                QCOMPARE(item->ui->stackedWidget->currentWidget(), item->ui->page_ModifyName);
                QCOMPARE(item->ui->label_MacroName->text(), QStringLiteral("One"));
            } else if (operation == "record") {
                page->switchRecordMacro();
                page->onKeyboardRecviveStream(66, 0, 1, 1);
                page->onKeyboardRecviveStream(66, 0, 0, 0);
                page->switchRecordMacro();
            } else if (operation == "clear") {
                page->ui->pushButton_ClearMacroLst->click();
            } else {
                // The press selects the first event row, and that row's own delete button then
                // removes it.
                mouse(f.row(0), QEvent::MouseButtonPress);
                f.row(0)->ui->pushButton_Delete->click();
            }
            QCOMPARE(f.notice(), notice);
        }
        // After any refused write, the file, the list, the first name and macro 1's shown events
        // ("keyCode/explain/delay") are what they were before.
        QCOMPARE(readAll(QString::fromStdString(f.path)), before);
        QCOMPARE(page->m_macroItemList.size(), 2);
        QCOMPARE(page->m_macroItemList.first()->macroName(), QStringLiteral("One"));
        QCOMPARE(f.rowEvents(), (QStringList { "4/down/5", "4/up/7" }));
    }

    void renameCancelled()
    {
        Fixture f;
        f.addMacro("1", "One");
        DMacroPage *page = f.openPage();
        DMacroListItem *item = page->m_macroItemList.first();
        item->onMacroModifyNanme();
        item->ui->lineEdit_MacroName->setText("Other");
        // Cancel leaves rename mode for the default view without storing the typed name or showing
        // a notice.
        item->ui->pushButton_Cancel->click();
        QCOMPARE(item->ui->stackedWidget->currentWidget(), item->ui->page_Default);
        QCOMPARE(f.macroNames(), QStringList { "1:One" });
        QVERIFY(f.notice().isEmpty());
    }
};

QTEST_MAIN(TstMacroFiles)
#include "tst_macrofiles.moc"
