// PC profiles of the device page over a simulated keyboard and mouse: the
// list, add, delete, rename, switch (by a row and by the device), reset,
// export and import, and what the profile file holds afterwards.
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DeepXml.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "LinkTestSupport.h"
#include "ProfileInfo.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "keyboardPage.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <tinyxml.h>

using namespace DevicePageTestSupport;

namespace {

// Reads the profile list of the file at path and flattens each index/name pair into "index=name",
// in the order readProfileList gives them. Tests can then compare the whole list in one QCOMPARE.
// The list starts empty, so if the read adds nothing the result is an empty QStringList.
QStringList names(xmlInterface &xml, const QString &path)
{
    IndexNameList list;
    xml.readProfileList(path.toStdString(), list);
    QStringList out;
    for (const auto &pair : list)
        out << QString::fromStdString(pair.first) + "=" + QString::fromStdString(pair.second);
    return out;
}

// The device page over one plugged simulated device.
struct Device
{
    // With existingProfiles, the device already has a profile file with the
    // profiles 1 to existingProfiles ("Profile N").
    explicit Device(const char *model, int existingProfiles = 0)
        : id(hidsim::plug(hidsim::model(model)))
    {
        // The path is found before any file is written. createProfileFile needs it, and the page
        // is told of the device only afterwards, at updateHidDeviceList.
        path = profilePathOf(id);
        // The file is written before the page takes up the device, so the page lists these
        // profiles when the panel opens. addUpToTenProfiles relies on this to start with 8 rows.
        if (existingProfiles > 0) {
            // The device folder may not exist yet, because init clears the device folders before
            // every test.
            QDir().mkpath(QFileInfo(path).path());
            LinkTestSupport::createProfileFile(*fixture.xml, path, existingProfiles, hidsim::spec(id).hidType);
        }
        // With no existing profiles, tests still expect a file holding "1=Profile1" after this
        // call. addWithoutFileCreatesProfileOne removes it and importOfAFolderFails lists it.
        fixture.page->updateHidDeviceList(records({ id }));
    }
    DDevicePage &page() { return *fixture.page; }
    xmlInterface &xml() { return *fixture.xml; }
    std::string file() const { return path.toStdString(); }
    // Opens the profile panel as a click on the current-profile label would. Only the press is
    // sent, not a release.
    void openPanel()
    {
        // sendEvent delivers synchronously, so the panel state (m_stopPageIndexp 2, the rows) is
        // in place when openPanel returns. In on-board mode the press is refused instead; see
        // panelRefusedInOnboardMode.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page().ui->label_currentProfileName, &press);
    }
    // QList::value gives a null pointer for an index out of range instead of asserting. Callers
    // that dereference the result assume the row exists.
    profileListItem *row(int i) { return page().m_profileItemList.value(i); }

    // Members are built in declaration order, so the page and xml of fixture exist before the
    // initializer plugs the device and before the constructor body uses them.
    Page fixture;
    int id;
    QString path;
};

// Every report queued for the device before this call has been written once
// a marker report queued now has been.
bool flushedTo(Device &device) { return flushed(device.page().m_currentLink, device.id); }

// Small profile entries as an export file holds them, all of index 1: a
// keyboard's light zones are plain, a mouse's carry linkStatus and it has a
// DPI level.
QByteArray keyboardEntry(const char *name)
{
    // The name is spliced into the attribute without escaping, so callers pass plain names. Every
    // entry has index 1, so the import tests can put several entries of one index in a file.
    return QByteArray("<config index=\"1\" name=\"") + name
        + "\" proFileAppName=\"\" proFileAppIco=\"\"><light0 usingIndex=\"2\" ledOpenOrClose=\"0\" "
          "SynchronizeStatus=\"0\"/><light1 usingIndex=\"2\"/><light2 usingIndex=\"2\"/><macro><item "
          "keyCode=\"8\" keyChar=\"E\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"9\"/></macro><dpi/>"
          "</config>";
}
// The mouse counterpart of keyboardEntry, with the same fixed index 1 and unescaped name. It has
// one DPI item of 800 by 800, selected and in use as index 1.
QByteArray mouseEntry(const char *name)
{
    return QByteArray("<config index=\"1\" name=\"") + name
        + "\" proFileAppName=\"\" proFileAppIco=\"\"><light0 usingIndex=\"2\"/><light1 usingIndex=\"2\" "
          "linkStatus=\"0\"/><light2 usingIndex=\"2\" linkStatus=\"1\"/><macro><item keyCode=\"8\" keyChar=\"E\" "
          "operateType=\"3\" repeatNum=\"1\" mode=\"1\" Value=\"4\"/></macro><dpi usingIndex=\"1\"><item "
          "index=\"1\" selectStatus=\"1\" isXY=\"0\" dpiX=\"800\" dpiY=\"800\" dpiColorR=\"255\" dpiColorG=\"0\" "
          "dpiColorB=\"0\"/></dpi></config>";
}
// Builds an export-style file: an XML declaration and a Parameters root with profileIndex 1
// holding the entries in the order given. The import tests depend on that order, since the last
// entry of the device's kind is the one expected.
QByteArray exportFile(const QList<QByteArray> &entries)
{
    QByteArray text("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">");
    for (const QByteArray &entry : entries)
        text += entry;
    // The root is closed after the last entry, and the text ends in a newline.
    return text + "</Parameters>\n";
}

// An entry as TinyXML prints it, with the index given.
QByteArray printed(const TiXmlElement &entry, const char *index)
{
    // Works on a copy, so the caller's element, which may belong to a document, keeps its own
    // index.
    TiXmlElement copy(entry);
    // Only the index is overwritten. Two entries that differ only in index then print the same,
    // which lets an imported profile be compared with its source entry.
    copy.SetAttribute("index", index);
    // TiXmlPrinter prints the whole subtree, children and attribute order included. Comparing the
    // printed text therefore checks more than the attributes read one by one.
    TiXmlPrinter printer;
    copy.Accept(&printer);
    return QByteArray(printer.CStr());
}

// The entry of the file that bears that name, printed with the index given.
QByteArray printedByName(const QByteArray &file, const char *name, const char *index)
{
    // The parse result is not checked. Malformed text leaves RootElement null, the loop does not
    // run, and an empty array comes back.
    TiXmlDocument doc;
    doc.Parse(file.constData());
    // Only the direct children of the root are walked, and the first child whose name matches
    // wins. The test data gives each entry its own name.
    for (const TiXmlElement *e = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement()) {
        // Attribute returns null for a missing attribute, so it is checked before a QByteArray is
        // built from it.
        if (e->Attribute("name") && QByteArray(e->Attribute("name")) == name)
            return printed(*e, index);
    }
    // An empty array never equals a printed element, so a name missing from the file fails the
    // comparison that uses it.
    return QByteArray();
}

// The three lines of the bubble the key view shows while the pointer is on
// the key.
QString bubbleText(keyboardPage &view, keyboardButCustom *key)
{
    // The Enter event is delivered synchronously, so the bubble built in response is looked up
    // right after. If there is no tool widget or no keyboardKeyTool inside it, the result is "no
    // bubble", so the QCOMPARE fails with readable text.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(key, &enter);
    const keyboardKeyTool *tool = view.m_toolTipWidget ? view.m_toolTipWidget->findChild<keyboardKeyTool *>() : nullptr;
    // The three labels are joined with " / ". For example, the key label A, the type Default and
    // the function A give "A / Default / A".
    const QString text = tool
        ? QStringList { tool->m_keyLabel->text(), tool->m_functionTypeLabel->text(), tool->m_functionLabel->text() }
              .join(" / ")
        : QString("no bubble");
    // A matching Leave follows each Enter, so every call is one full hover and the next call
    // starts from a fresh Enter.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(key, &leave);
    return text;
}

// A file that cannot be opened and an empty file both read as an empty array. A comparison of two
// reads treats them as equal.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_DeviceProfiles : public QObject
{
    Q_OBJECT

private slots:
    // The simulated device models are installed once for the whole test class, before the first
    // test.
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        // The simulator is reset first, so each test plugs only its own device and sees only its
        // own written reports.
        hidsim::reset();
        // Every test starts without profile files.
        clearDeviceFolders();
    }

    // The limit is ten profiles. Two adds bring eight existing profiles to ten, and the third add
    // is refused with the maximum notice.
    void addUpToTenProfiles()
    {
        Device kb("KBD100RGB", 8);
        kb.openPanel();
        // The test expects page index 2 once the panel is open. panelRefusedInOnboardMode checks
        // the opposite when the panel is refused.
        QCOMPARE(kb.page().m_stopPageIndexp, 2);
        QCOMPARE(kb.page().m_profileItemList.size(), 8);
        for (int i = 9; i <= 10; ++i) {
            kb.page().on_pushButton_Add_clicked();
            QCOMPARE(lastNotice(kb.page()), QString("Add profile successful"));
        }
        kb.page().on_pushButton_Add_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("The number of profile has reached the maximum"));
        // Ten entries are expected. Entry 8 is the ninth, the first one added, and added names
        // carry no space ("Profile9"), unlike the prepared "Profile N".
        const QStringList list = names(kb.xml(), kb.path);
        QCOMPARE(list.size(), 10);
        QCOMPARE(list.at(8), QString("9=Profile9"));
        QCOMPARE(list.last(), QString("10=Profile10"));
        QCOMPARE(kb.page().m_profileItemList.size(), 10);
        // A new keyboard profile of this model: side item of mode 1 in use,
        // the custom-light schemes, function defaults; the current one stays.
        QCOMPARE(kb.xml().getLightUsingIndex(kb.file(), "9", 1), 1);
        // Reads item 1 of light 1 of the new profile 9. The test expects its red component at 255.
        colorInfoData side {};
        QVERIFY(kb.xml().readLightItem(kb.file(), "9", 1, 1, side));
        QCOMPARE(side.ledModeR, 255);
        std::list<CustomLedInfo> schemes;
        kb.xml().readCustomLedList(kb.file(), "9", schemes);
        // Five custom-light schemes are expected in a newly added keyboard profile.
        QCOMPARE(int(schemes.size()), 5);
        int32_t lightSeconds = 0, keyboardMinutes = 0;
        kb.xml().readSleepTime(kb.file(), "9", lightSeconds, keyboardMinutes);
        // The defaults expected for a new profile are 600 and 30 in the units the variable names
        // give.
        QCOMPARE(lightSeconds, 600);
        QCOMPARE(keyboardMinutes, 30);
        QCOMPARE(kb.xml().getSynchronizeStatus(kb.file(), "9"), 0);
        // Adding does not switch profiles: profile 1 stays current and row 0 stays the selected
        // one.
        QCOMPARE(kb.page().m_profileIndex, 1);
        QVERIFY(kb.row(0)->isSelected());
        QVERIFY(!kb.row(1)->isSelected());
    }

    void addAfterAnEmptyList()
    {
        // No existing profiles, so the page-made profile 1 is the only one until removeElement
        // takes it out of the file.
        Device kb("KBD101RGB");
        QVERIFY(kb.xml().removeElement(kb.file(), "1"));
        kb.page().on_pushButton_Add_clicked();
        // With the list emptied, the test expects the added profile to get index 2, not to reuse
        // 1.
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "2=Profile2" });
    }

    void addWithoutFileCreatesProfileOne()
    {
        Device kb("KBD101RGB");
        // The remove must succeed, which shows that the page wrote the file when it took up the
        // device.
        QVERIFY(QFile::remove(kb.path));
        kb.page().on_pushButton_Add_clicked();
        // With no file at all, Add makes a file whose only profile is "1=Profile1".
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "1=Profile1" });
        ProfileInfo info {};
        QVERIFY(kb.xml().readProfileInfo(kb.file(), "1", info));
        // The profile made this way is expected to have "TEST.EXE" as its linked program.
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray("TEST.EXE"));
        colorInfoData data {};
        // Item 2 of light 0 is expected to be absent in a profile made without a file, so
        // readLightItem fails.
        QVERIFY(!kb.xml().readLightItem(kb.file(), "1", 0, 2, data));
    }

    void mouseProfileDefaults()
    {
        Device mouse("MSD001");
        mouse.openPanel();
        // The page made profile 1 when it took up the mouse, so this add gives profile 2, whose
        // defaults are read below.
        mouse.page().on_pushButton_Add_clicked();
        std::list<dpiInfoData> dpi;
        mouse.xml().readDpiItems(mouse.file(), "2", dpi);
        // The expected mouse defaults: six DPI items, DPI index 3 in use, feature 0 at 2, and link
        // status 0 on light 2.
        QCOMPARE(int(dpi.size()), 6);
        QCOMPARE(mouse.xml().getDpiUsingIndex(mouse.file(), "2"), 3);
        QCOMPARE(mouse.xml().getFeature(mouse.file(), "2", 0), 2);
        QCOMPARE(mouse.xml().getLightLinkStatus(mouse.file(), "2", 2), 0);
    }

    void deleteProfiles()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        kb.page().on_pushButton_Add_clicked();
        kb.page().on_pushButton_Add_clicked();
        QCOMPARE(kb.page().m_profileItemList.size(), 3);

        // Switch to profile 2, delete profile 3: profile 2 stays current.
        QMetaObject::invokeMethod(
            kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile2"));
        QCOMPARE(kb.page().m_profileIndex, 2);
        // Deleting a profile that is not current leaves the current index at 2.
        kb.row(2)->onProfileDelete();
        QCOMPARE(lastNotice(kb.page()), QString("Delete profile successful"));
        QCOMPARE(names(kb.xml(), kb.path), (QStringList { "1=Profile1", "2=Profile2" }));
        QCOMPARE(kb.page().m_profileIndex, 2);

        // Delete the current one: the first listed becomes current.
        kb.row(1)->onProfileDelete();
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "1=Profile1" });
        QCOMPARE(kb.page().m_profileIndex, 1);
        QCOMPARE(kb.xml().getProfileIndex(kb.file()), 1);
        QCOMPARE(kb.page().m_currentLink->m_currentProfileIndex, 1);
        QVERIFY(kb.row(0)->isSelected());

        // The last one stays.
        kb.row(0)->onProfileDelete();
        QCOMPARE(lastNotice(kb.page()), QString("Need keep at least one profile"));
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "1=Profile1" });
    }

    void switchByRowSendsTheProfileLights()
    {
        Device kb("KBD100RGB");
        kb.openPanel();
        kb.page().on_pushButton_Add_clicked();
        // This runs before the written reports are cleared, so nothing it sends is counted by the
        // waits below.
        kb.page().updateProfileList(0);
        // Clearing here means the waits and lastWritten reads below see only what the switch to
        // profile 2 sends.
        hidsim::clearWritten(kb.id);
        QMetaObject::invokeMethod(
            kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile2"));
        QCOMPARE(kb.page().m_profileIndex, 2);
        QCOMPARE(kb.page().m_currentProfileIndexText, QString("2"));
        QCOMPARE(kb.page().ui->label_currentProfileName->text(), QString("Profile2"));
        QCOMPARE(kb.xml().getProfileIndex(kb.file()), 2);
        QCOMPARE(kb.page().m_currentLink->m_currentProfileIndex, 2);
        QVERIFY(kb.row(1)->isSelected() && !kb.row(0)->isSelected());
        // The switch is expected to write reports 0x07, 0x17 and 0x08. The byte checks below read
        // the last report of each of the two kinds named.
        QVERIFY(LinkTestSupport::waitWritten(kb.id, 0x07, 1));
        QVERIFY(LinkTestSupport::waitWritten(kb.id, 0x17, 1));
        QVERIFY(LinkTestSupport::waitWritten(kb.id, 0x08, 2));
        const hidsim::Report keys = LinkTestSupport::lastWritten(kb.id, 0x07);
        QCOMPARE(int(keys[5]), 0x0e);
        QCOMPARE(int(keys[6]), 2);
        QCOMPARE(int(keys[9]), 255);
        QCOMPARE(int(LinkTestSupport::lastWritten(kb.id, 0x08)[6]), 1);

        // A second click on the same row does nothing.
        const int sent = LinkTestSupport::writtenCount(kb.id, 0x07);
        QMetaObject::invokeMethod(
            kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile2"));
        // The wait lets queued events run. flushedTo then makes sure every report queued so far
        // has gone out, so an unchanged count means nothing was queued, not that it was still
        // pending.
        QTest::qWait(50);
        // Whatever the click and the events since queued has gone out.
        QVERIFY(flushedTo(kb));
        QCOMPARE(LinkTestSupport::writtenCount(kb.id, 0x07), sent);
    }

    void mouseSwitchSendsReportRateAndLights()
    {
        // Two prepared profiles, named "Profile 1" and "Profile 2" with a space, hence the name
        // passed with the click.
        Device mouse("MSD001", 2);
        mouse.openPanel();
        // Feature 0 of profile 2 is set before the switch, so the report the switch sends must
        // come from the file's value, not from a default.
        QVERIFY(mouse.xml().setFeature(mouse.file(), "2", 0, 3));
        hidsim::clearWritten(mouse.id);
        QMetaObject::invokeMethod(
            mouse.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile 2"));
        QCOMPARE(mouse.page().m_profileIndex, 2);
        QCOMPARE(mouse.xml().getProfileIndex(mouse.file()), 2);
        // Switching a mouse profile shows the DPI page of the tool stack.
        QCOMPARE(mouse.page().ui->stackedWidget_Tool->currentWidget(), mouse.page().ui->page_MouseDpiConfig);
        QVERIFY(LinkTestSupport::waitWritten(mouse.id, 0x46, 1));
        QCOMPARE(int(LinkTestSupport::lastWritten(mouse.id, 0x46)[6]), 1); // 1000 Hz: one millisecond
        // A mouse switch sends no 0x07 report.
        QCOMPARE(LinkTestSupport::writtenCount(mouse.id, 0x07), 0);
    }

    void switchRequestedByTheDevice()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        kb.page().on_pushButton_Add_clicked();
        // The page's slot is called directly with index 2, as when the device asks for the switch.
        kb.page().onCustomEventChangProfile(2);
        QCOMPARE(kb.page().m_profileIndex, 2);
        QCOMPARE(kb.page().m_currentProfileName, QString("Profile2"));
        QCOMPARE(kb.xml().getProfileIndex(kb.file()), 2);
        // The current row pointer moves as well as the index. The rename below depends on it and
        // goes to profile 2.
        QCOMPARE(kb.page().m_currentProfileItem, kb.row(1));
        QVERIFY(kb.row(1)->isSelected());
        // A rename now goes to the new current profile.
        kb.page().ui->textEdit_profileName->setPlainText("Game");
        // The rename goes only to profile 2; profile 1 keeps its name.
        kb.page().on_pushButton_OK_clicked();
        QCOMPARE(names(kb.xml(), kb.path), (QStringList { "1=Profile1", "2=Game" }));
    }

    // The key view's hover bubble tells what the current profile gives the
    // key, after a switch by a profile row and by the keyboard's own switch
    // key alike.
    void keyBubbleFollowsTheSwitch_data()
    {
        // Each row runs the same check, one switching through a profile row and one through the
        // link's signal.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a profile row") << false;
        QTest::newRow("the keyboard's switch key") << true;
    }
    void keyBubbleFollowsTheSwitch()
    {
        QFETCH(bool, byKey);
        // Two prepared profiles; profile 2 is then given its own mapping for key 4 before the
        // panel opens.
        Device kb("KBD100RGB", 2);
        LinkTestSupport::setKeyItem(kb.xml(), kb.path, 2, 4, 0, "5"); // profile 2: A plays B
        kb.openPanel();
        keyboardPage *view = kb.page().m_keyboardPage;
        QVERIFY(view);
        // Key 4 of the view's button map is the key whose bubble reads "A"; it must exist in the
        // view.
        keyboardButCustom *a = view->m_keyButtonMap.value(4);
        QVERIFY(a);
        // Before the switch, profile 1 is current and gives the key its default function.
        QCOMPARE(bubbleText(*view, a), QString("A / Default / A"));
        // Emitting the link's signal also checks that the page is connected to it.
        // switchRequestedByTheDevice calls the page's slot directly instead.
        if (byKey)
            emit kb.page().m_currentLink->sigCustomEventChangProfile(2);
        else
            QMetaObject::invokeMethod(
                kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile 2"));
        QCOMPARE(kb.page().m_profileIndex, 2);
        // The bubble is built from the now current profile 2, so it shows the remap to B.
        QCOMPARE(bubbleText(*view, a), QString("A / Remap key / B"));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("notice");
        QTest::newRow("plain") << "Work"
                               << "Work"
                               << "Modify profile info successful";
        // An empty name is refused: the stored name stays "Profile1" and the notice says why.
        QTest::newRow("empty") << ""
                               << "Profile1"
                               << "Profile name can't empty";
        // 70 characters are cut to 63, the longest stored name these rows show.
        QTest::newRow("too long for the list")
            << QString(70, 'x') << QString(63, 'x') << "Modify profile info successful";
        // é takes two bytes in UTF-8, so 40 of them are 80 bytes. 31 are 62 bytes and 32 would be
        // 64, so a 63-byte cut keeps 31 whole characters and never half of one.
        QTest::newRow("multi-byte cut whole")
            << QString(40, QChar(0x00E9)) << QString(31, QChar(0x00E9)) << "Modify profile info successful";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, notice);
        Device kb("KBD101RGB");
        kb.openPanel();
        kb.page().ui->textEdit_profileName->setPlainText(typed);
        // A linked program is set along with the name, to check that the OK button stores both.
        kb.page().ui->textEdit_profileLinkProgram->setPlainText("/opt/game/run");
        kb.page().on_pushButton_OK_clicked();
        QCOMPARE(lastNotice(kb.page()), notice);
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "1=" + stored });
        // For the refused empty name nothing else is checked, because the rename did not go
        // through.
        if (!typed.isEmpty()) {
            QCOMPARE(kb.page().ui->label_currentProfileName->text(), stored);
            ProfileInfo info {};
            QVERIFY(kb.xml().readProfileInfo(kb.file(), "1", info));
            // The program path is stored as typed.
            QCOMPARE(QByteArray(info.proFileAppName), QByteArray("/opt/game/run"));
        }
    }

    void resetKeepsIndexAndName()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        kb.page().on_pushButton_Add_clicked();
        QMetaObject::invokeMethod(
            kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile2"));
        kb.page().ui->textEdit_profileName->setPlainText("Game");
        kb.page().ui->textEdit_profileLinkProgram->setPlainText("/opt/game");
        kb.page().on_pushButton_OK_clicked();
        // Profile 2 gets a key item and light 0 is set to 7, so the reset has something to undo in
        // both.
        LinkTestSupport::setKeyItem(kb.xml(), kb.path, 2, 4, 5, "0");
        QVERIFY(kb.xml().setLightUsingIndex(kb.file(), "2", 0, 7));

        int asked = 0;
        // The first call returns false (asked is 1) and later calls return true, so the first
        // reset is declined and the second goes ahead.
        kb.page().m_confirmResetProfile = [&asked] {
            ++asked;
            return asked > 1;
        };
        kb.page().onResetoreCurrentProfile();
        // The declined reset leaves the key item in place.
        QVERIFY(kb.xml().keyItemExists(kb.file(), "2", "4"));

        // Cleared here so the wait below sees only the report sent by the accepted reset.
        hidsim::clearWritten(kb.id);
        kb.page().onResetoreCurrentProfile();
        QCOMPARE(lastNotice(kb.page()), QString("Reset the current profile successful"));
        // The reset keeps index 2 and the name "Game", but the linked program is cleared (checked
        // below).
        QCOMPARE(names(kb.xml(), kb.path), (QStringList { "1=Profile1", "2=Game" }));
        QVERIFY(!kb.xml().keyItemExists(kb.file(), "2", "4"));
        // Light 0 goes back from 7 to 2 in use.
        QCOMPARE(kb.xml().getLightUsingIndex(kb.file(), "2", 0), 2);
        ProfileInfo info {};
        QVERIFY(kb.xml().readProfileInfo(kb.file(), "2", info));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
        QCOMPARE(kb.page().m_profileIndex, 2);
        QVERIFY(LinkTestSupport::waitWritten(kb.id, 0x14, 1));
        const hidsim::Report restore = LinkTestSupport::lastWritten(kb.id, 0x14);
        // Bytes 0 to 7 are eight bytes, the sixteen hex digits given. Bytes 8 to 63 are 56 bytes,
        // all expected zero.
        QCOMPARE(LinkTestSupport::bytes(restore, 0, 7), QByteArray::fromHex("0114000000010100"));
        QCOMPARE(LinkTestSupport::bytes(restore, 8, 63), QByteArray(56, '\0'));
    }

    // The reset is one save of the profile file: it holds the old profile or
    // the new one, never neither; the keyboard is reset only behind a reset file.
    void resetIsOneSave_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("saved") << false;
        QTest::newRow("save fails") << true;
    }
    void resetIsOneSave()
    {
        QFETCH(bool, saveFails);
        // Three prepared profiles, so profile 2 has a neighbour after it whose place is checked at
        // the end.
        Device kb("KBD101RGB", 3);
        kb.openPanel();
        QMetaObject::invokeMethod(
            kb.row(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "Profile 2"));
        QCOMPARE(kb.page().m_profileIndex, 2);
        // A key item in profile 2 marks the old state that the save checks below tell apart from
        // the reset one.
        LinkTestSupport::setKeyItem(kb.xml(), kb.path, 2, 4, 5, "0");
        QFile file(kb.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file as it stands before the reset, compared with it whole when the save fails.
        const QByteArray before = file.readAll();
        file.close();
        // The size of the file without the profile: a save of that size
        // still succeeds, a larger one fails.
        QTemporaryDir folder;
        // A copy with profile 2 removed gives the size of the file without that profile.
        const std::string without = QFile::encodeName(folder.filePath("without.xml")).toStdString();
        QVERIFY(QFile::copy(kb.path, QString::fromStdString(without)));
        QVERIFY(kb.xml().removeElement(without, "2"));
        const qint64 withoutSize = QFileInfo(QString::fromStdString(without)).size();
        // The old file is larger than the copy, so a limit of the copy's size is smaller than any
        // file that still holds profile 2.
        QVERIFY(withoutSize < before.size());

        // Every save of the profile file holds the old profile whole or the new one whole.
        const QString ownFile = QFileInfo(kb.path).absoluteFilePath();
        int saves = 0;
        QStringList halfway;
        // Runs on every save signal, but only saves of this device's file are counted. Each save
        // is read back with a separate reader, as it is on disk.
        connect(&kb.xml(), &xmlInterface::sigFileWritten, this, [&](const QString &path) {
            if (QFileInfo(path).absoluteFilePath() != ownFile)
                return;
            ++saves;
            xmlInterface reader;
            std::list<CustomLedInfo> schemes;
            reader.readCustomLedList(kb.file(), "2", schemes);
            // The old state is the key item with no schemes. The fresh state is no key item, five
            // schemes and item 2 of light 0.
            const bool old = reader.keyItemExists(kb.file(), "2", "4") && schemes.empty();
            const bool fresh = !reader.keyItemExists(kb.file(), "2", "4") && schemes.size() == 5
                && reader.lightItemExists(kb.file(), "2", 0, 2);
            // A save that lost "2=Profile 2" or matches neither state is recorded in halfway,
            // which must stay empty.
            if (!names(reader, kb.path).contains("2=Profile 2") || (!old && !fresh))
                halfway << names(reader, kb.path).join(',');
        });
        // Always confirms, so the reset goes ahead in both rows.
        kb.page().m_confirmResetProfile = [] { return true; };
        hidsim::clearWritten(kb.id);
        if (saveFails) {
            // The limit object lives only in this branch, so the reads and comparisons below run
            // after it is destroyed.
            FileSizeLimit limit { rlim_t(withoutSize) };
            kb.page().onResetoreCurrentProfile();
        } else {
            kb.page().onResetoreCurrentProfile();
        }
        // Everything the reset queued has gone out before the written reports are counted.
        QVERIFY(flushedTo(kb));
        if (saveFails) {
            QCOMPARE(lastNotice(kb.page()), QString("Reset the current profile failed"));
            QCOMPARE(halfway, QStringList());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            QVERIFY(kb.xml().keyItemExists(kb.file(), "2", "4"));
            // A failed save sends no 0x14 report to the keyboard.
            QCOMPARE(hidsim::written(kb.id, 0x14).size(), size_t(0));
            return;
        }
        QCOMPARE(lastNotice(kb.page()), QString("Reset the current profile successful"));
        // At least one save of the own file was seen, and every one was checked by the handler
        // above.
        QVERIFY(saves >= 1);
        QCOMPARE(halfway, QStringList());
        QCOMPARE(names(kb.xml(), kb.path), (QStringList { "1=Profile 1", "2=Profile 2", "3=Profile 3" }));
        QVERIFY(!kb.xml().keyItemExists(kb.file(), "2", "4"));
        std::list<CustomLedInfo> schemes;
        kb.xml().readCustomLedList(kb.file(), "2", schemes);
        QCOMPARE(int(schemes.size()), 5);
        // The profile keeps its place in the file.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The reset profile keeps its place: index 2 still comes before index 3 in the text.
        QVERIFY(text.indexOf("<config index=\"2\"") < text.indexOf("<config index=\"3\""));
        // A successful reset sends exactly one 0x14 report.
        QCOMPARE(hidsim::written(kb.id, 0x14).size(), size_t(1));
    }

    void exportAndImportRoundTrip()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        // Profile 1 is renamed "Game", so the export file below is named after it: Game.xml.
        kb.page().ui->textEdit_profileName->setPlainText("Game");
        kb.page().on_pushButton_OK_clicked();
        LinkTestSupport::setKeyItem(kb.xml(), kb.path, 1, 4, 5, "0");
        kb.page().on_pushButton_Add_clicked();
        kb.page().on_pushButton_Add_clicked();

        QTemporaryDir folder;
        // The hook stands in for the folder dialog. The temporary folder is captured by reference
        // and lives until the end of the test.
        kb.page().m_chooseExportFolder = [&folder] { return folder.path(); };
        kb.row(0)->onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Export profile successful"));
        const QString exported = folder.filePath("Game.xml");
        // The export file holds the single profile at index 1 and records 1 as its current
        // profile.
        QCOMPARE(names(kb.xml(), exported), QStringList { "1=Game" });
        QCOMPARE(kb.xml().getProfileIndex(exported.toStdString()), 1);
        QVERIFY(kb.xml().keyItemExists(exported.toStdString(), "1", "4"));

        // Importing the file just exported gives the profile back under the next free index.
        kb.page().m_chooseImportFile = [exported] { return exported; };
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile successful"));
        // The imported profile gets index 4 after the three in use and keeps its name, so "Game"
        // is listed twice.
        QCOMPARE(names(kb.xml(), kb.path), (QStringList { "1=Game", "2=Profile2", "3=Profile3", "4=Game" }));
        QVERIFY(kb.xml().keyItemExists(kb.file(), "4", "4"));
        // Import does not switch: profile 1 stays current, while the list grows to four rows.
        QCOMPARE(kb.page().m_profileIndex, 1);
        QCOMPARE(kb.page().m_profileItemList.size(), 4);

        // A second export into the same folder adds to the file.
        kb.row(0)->onProfileExport();
        // After the second export the file holds two config entries, but its list still reads a
        // single "1=Game".
        QCOMPARE(names(kb.xml(), exported), QStringList { "1=Game" });
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("<config"), 2);
    }

    // Import takes the last profile of the device's kind by its place in the
    // file, whatever its index, and gives it the next index; a file without a
    // profile of that kind changes nothing.
    void importTakesTheNewestOfTheDevicesKind_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("file");
        // The taken column is empty for rows where nothing of the device's kind is in the file and
        // the import is expected to be refused.
        QTest::addColumn<QByteArray>("taken"); // the name of the profile taken; empty: refused
        const QString keyboard("KBD101RGB");
        const QString mouse("MSD001");
        QTest::newRow("one profile") << keyboard << exportFile({ keyboardEntry("Solo") }) << QByteArray("Solo");
        QTest::newRow("three of one index")
            << keyboard << exportFile({ keyboardEntry("First"), keyboardEntry("Second"), keyboardEntry("Third") })
            << QByteArray("Third");
        QTest::newRow("three of one index, mouse")
            << mouse << exportFile({ mouseEntry("First"), mouseEntry("Second"), mouseEntry("Third") })
            << QByteArray("Third");
        // The two refused rows give a device a file holding only the other kind.
        QTest::newRow("keyboard file into a mouse") << mouse << exportFile({ keyboardEntry("Keys") }) << QByteArray();
        QTest::newRow("mouse file into a keyboard") << keyboard << exportFile({ mouseEntry("Mouse") }) << QByteArray();
        // With both kinds present, the last entry of the device's own kind is taken, even when an
        // entry of the other kind comes after it.
        QTest::newRow("both kinds into a keyboard")
            << keyboard << exportFile({ keyboardEntry("KeysOld"), keyboardEntry("KeysNew"), mouseEntry("Mouse") })
            << QByteArray("KeysNew");
        QTest::newRow("both kinds into a mouse")
            << mouse << exportFile({ mouseEntry("MouseOld"), mouseEntry("MouseNew"), keyboardEntry("Keys") })
            << QByteArray("MouseNew");
    }
    void importTakesTheNewestOfTheDevicesKind()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, taken);
        // The model names are plain ASCII, so the Latin-1 bytes give the name the simulator
        // expects.
        Device device(model.toLatin1().constData());
        device.openPanel();
        QTemporaryDir folder;
        const QString chosen = folder.filePath("Exported.xml");
        QFile out(chosen);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        // The device file before the import, compared with it whole when the import is refused.
        const QByteArray before = contentOf(device.path);

        device.page().m_chooseImportFile = [chosen] { return chosen; };
        device.page().on_pushButton_Import_clicked();
        if (taken.isEmpty()) {
            QCOMPARE(lastNotice(device.page()), QString("Import profile failed"));
            QCOMPARE(contentOf(device.path), before);
            // A refused import leaves the single page-made profile as the only row.
            QCOMPARE(device.page().m_profileItemList.size(), 1);
            return;
        }
        QCOMPARE(lastNotice(device.page()), QString("Import profile successful"));
        // The taken profile gets index 2, after the page-made profile 1, and keeps its name.
        QCOMPARE(names(device.xml(), device.path), (QStringList { "1=Profile1", "2=" + QString::fromLatin1(taken) }));
        const XmlElementPtr imported = device.xml().findElement(device.file(), "2");
        QVERIFY(imported);
        // Both sides are printed with index 2, so the whole imported element, children included,
        // must equal the entry taken from the file.
        QCOMPARE(printed(*imported, "2"), printedByName(file, taken.constData(), "2"));
        QCOMPARE(device.page().m_profileItemList.size(), 2);
        // Import leaves profile 1 current.
        QCOMPARE(device.page().m_profileIndex, 1);
    }

    // A profile exported twice into one folder is one file with two entries of
    // its index; importing that file gives back the profile as exported last.
    void exportThenImportGivesBackTheProfile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("keyboard") << "KBD101RGB";
        QTest::newRow("mouse") << "MSD001";
    }
    void exportThenImportGivesBackTheProfile()
    {
        QFETCH(QString, model);
        Device device(model.toLatin1().constData());
        device.openPanel();
        const bool mouse = model == QLatin1String("MSD001");
        QTemporaryDir folder;
        device.page().m_chooseExportFolder = [&folder] { return folder.path(); };
        // The key item set before the first export is in both exported entries.
        LinkTestSupport::setKeyItem(device.xml(), device.path, 1, 4, 5, "0");
        device.row(0)->onProfileExport();
        QCOMPARE(lastNotice(device.page()), QString("Export profile successful"));

        // A second key item and kind-specific settings are changed before the second export. The
        // two entries then differ, and the import must give back the second one.
        LinkTestSupport::setKeyItem(device.xml(), device.path, 1, 8, 3, "2");
        if (mouse) {
            QVERIFY(device.xml().setLightLinkStatus(device.file(), "1", 2, 1));
            QVERIFY(device.xml().setDpiUsingIndex(device.file(), "1", 5));
        } else {
            QVERIFY(device.xml().setLightUsingIndex(device.file(), "1", 0, 7));
        }
        device.row(0)->onProfileExport();
        QCOMPARE(lastNotice(device.page()), QString("Export profile successful"));
        // The export file is named after the profile name, Profile1.xml, and both exports went
        // into it.
        const QString exported = folder.filePath("Profile1.xml");
        QCOMPARE(contentOf(exported).count("<config"), 2);
        // Read after the second export, so it matches the state that export wrote.
        const XmlElementPtr original = device.xml().findElement(device.file(), "1");
        QVERIFY(original);

        device.page().m_chooseImportFile = [exported] { return exported; };
        device.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(device.page()), QString("Import profile successful"));
        QCOMPARE(names(device.xml(), device.path), (QStringList { "1=Profile1", "2=Profile1" }));
        const XmlElementPtr imported = device.xml().findElement(device.file(), "2");
        QVERIFY(imported);
        // Both sides are printed with index 1, so only the contents are compared.
        QCOMPARE(printed(*imported, "1"), printed(*original, "1"));
    }

    void nothingChosen()
    {
        Device kb("KBD101RGB");
        // The hooks return empty strings, as a cancelled dialog would. They are set before the
        // panel opens.
        kb.page().m_chooseExportFolder = [] { return QString(); };
        kb.page().m_chooseImportFile = [] { return QString(); };
        kb.openPanel();
        kb.row(0)->onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Please select save directory first"));
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Please select import file first"));
    }

    // An imported file is outside input: whatever it holds, the device file is
    // either given one more profile or left as it was, and a failure says so.
    void importOfBadFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        // Rows with size 0 keep their content as written; only the oversized row is grown.
        QTest::newRow("not xml") << QByteArray("this is not a profile") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><Parameters><config index=\"1\" name=\"x\">")
                                   << qint64(0);
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><x><config index=\"1\" name=\"n\"/></x>")
                                    << qint64(0);
        QTest::newRow("no profile") << QByteArray("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"/>")
                                    << qint64(0);
        // QFile::resize pads the file with zero bytes to one byte over kMaxImportFileSize, so the
        // size alone exceeds the limit, whatever the short content before it.
        QTest::newRow("oversized") << QByteArray(
            "<?xml version=\"1.0\"?><Parameters><config index=\"1\" name=\"big\"/>")
                                   << DDevicePage::kMaxImportFileSize + 1;
        QTest::newRow("nested 40000 levels") << deeplyNestedFile() << qint64(0);
    }
    void importOfBadFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        Device kb("KBD101RGB");
        kb.openPanel();
        QTemporaryDir folder;
        const QString bad = folder.filePath("bad.xml");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Only the oversized row resizes.
        if (size > 0)
            QVERIFY(file.resize(size));
        file.close();
        QFile before(kb.path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The device file is read and closed, then reopened after the import to check it is byte
        // for byte the same.
        const QByteArray original = before.readAll();
        before.close();

        kb.page().m_chooseImportFile = [bad] { return bad; };
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile failed"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), original);
    }

    // The device's own profile file nested far too deep is unreadable: an
    // import into it fails and leaves it as it was.
    void importIntoOwnFileNestedTooDeep()
    {
        // One prepared profile, written in the normal form before the page takes up the device.
        Device kb("KBD101RGB", 1);
        QTemporaryDir folder;
        const QString good = folder.filePath("good.xml");
        // The file to import has the same hidType as the device, so the failure can only come from
        // the device's own file.
        LinkTestSupport::createProfileFile(kb.xml(), good, 1, hidsim::spec(kb.id).hidType);
        const QByteArray deep = deeplyNestedFile();
        QFile own(kb.path);
        // The own file is replaced after the page took up the device but before the panel opens
        // and the import runs.
        QVERIFY(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(own.write(deep), qint64(deep.size()));
        own.close();

        kb.openPanel();
        kb.page().m_chooseImportFile = [good] { return good; };
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile failed"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), deep);
    }

    void importOfAFolderFails()
    {
        Device kb("KBD101RGB");
        QTemporaryDir folder;
        // The hook returns a folder, not a file. The device's list stays at the page-made profile
        // 1.
        kb.page().m_chooseImportFile = [&folder] { return folder.path(); };
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile failed"));
        QCOMPARE(names(kb.xml(), kb.path), QStringList { "1=Profile1" });
    }

    void importRefusedWhenFull()
    {
        Device kb("KBD101RGB", 10);
        // The device's own full file is chosen. The test expects the maximum notice, not the
        // import failure notice, and the file still holds ten profiles.
        kb.page().m_chooseImportFile = [&kb] { return kb.path; };
        kb.page().on_pushButton_Import_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("The number of profile has reached the maximum"));
        QCOMPARE(names(kb.xml(), kb.path).size(), 10);
    }

    // The export file of a profile stays in the chosen folder, whatever the
    // profile's name.
    void exportFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Game"
                               << "Game.xml";
        // Each slash and backslash in a name becomes an underscore, so "../../evil" gives
        // ".._.._evil.xml".
        QTest::newRow("parent folder") << "../../evil"
                                       << ".._.._evil.xml";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "_etc_passwd.xml";
        QTest::newRow("backslashes") << "..\\x"
                                     << ".._x.xml";
        // ".." alone and an empty name give no usable file name, so the file is named after the
        // index: Profile plus "7".
        QTest::newRow("dot dot") << ".."
                                 << "Profile7.xml";
        QTest::newRow("empty") << ""
                               << "Profile7.xml";
        // The newline also becomes an underscore.
        QTest::newRow("control") << QString("a\nb") << "a_b.xml";
    }
    void exportFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // A static call with no device, with the folder "/data/out" and index "7".
        const QString path = DDevicePage::exportFilePathFor("/data/out", name, "7");
        QCOMPARE(path, "/data/out/" + file);
        // The folder of the result must be the chosen one exactly, which catches any name that
        // would leave it.
        QCOMPARE(QFileInfo(path).dir().path(), QString("/data/out"));
    }

    void exportWithAHostileNameStaysInTheFolder()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        // The hostile name goes in through the rename, so the stored profile name holds the slash.
        kb.page().ui->textEdit_profileName->setPlainText("../escaped");
        kb.page().on_pushButton_OK_clicked();
        QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkdir("out"));
        const QString folder = parent.filePath("out");
        kb.page().m_chooseExportFolder = [folder] { return folder; };
        kb.row(0)->onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Export profile successful"));
        // Nothing lands in the parent folder; the file is in "out" with the slash turned into an
        // underscore.
        QVERIFY(!QFile::exists(parent.filePath("escaped.xml")));
        QVERIFY(QFile::exists(folder + "/.._escaped.xml"));
    }

    void exportLeavesAnotherFileOfThatNameAlone()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        QTemporaryDir folder;
        // A file that is not a profile export already has the name the export would use.
        const QByteArray foreign("<?xml version=\"1.0\"?><settings><item a=\"1\"/></settings>\n");
        QFile other(folder.filePath("Profile1.xml"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(foreign);
        other.close();
        kb.page().m_chooseExportFolder = [&folder] { return folder.path(); };
        kb.row(0)->onProfileExport();
        // The export refuses to write into it, and the file keeps its content byte for byte.
        QCOMPARE(lastNotice(kb.page()), QString("Export profile failed"));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), foreign);
    }

    void exportIntoAnUnwritableFolderFails()
    {
        Device kb("KBD101RGB");
        kb.openPanel();
        // A folder that does not exist cannot take the export, and the failure notice is given.
        kb.page().m_chooseExportFolder = [] { return QString("/nonexistent/folder"); };
        kb.row(0)->onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Export profile failed"));
    }

    // An export writes its file once: a new file is made with the profile in
    // it, an earlier export takes one more profile. One that fails leaves no
    // file behind and says so.
    void exportWritesTheFileOnce_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("earlierExport");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<QStringList>("exported"); // empty: the export fails
        QTest::newRow("new file") << "1" << false << false << false << QStringList { "1" };
        QTest::newRow("onto an earlier export") << "1" << true << false << false << QStringList { "1", "1" };
        // Index 9 is not a profile of the device file, so there is nothing to export.
        QTest::newRow("profile not in the file") << "9" << false << false << false << QStringList();
        // Disk full is simulated by a 200-byte file size limit, set only while the export runs.
        QTest::newRow("disk full") << "1" << false << true << false << QStringList();
        // A regular file stands where the export folder should be.
        QTest::newRow("folder is a file") << "1" << false << false << true << QStringList();
    }
    void exportWritesTheFileOnce()
    {
        QFETCH(QString, index);
        QFETCH(bool, earlierExport);
        QFETCH(bool, diskFull);
        QFETCH(bool, folderIsAFile);
        QFETCH(QStringList, exported);
        Device kb("KBD101RGB");
        kb.openPanel();
        QTemporaryDir parent;
        QString folder = parent.path();
        if (folderIsAFile) {
            folder = parent.filePath("plain");
            // Opening for writing creates the empty regular file; it is closed when plain goes out
            // of scope.
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // Captured by reference, so the hook returns the folder chosen above.
        kb.page().m_chooseExportFolder = [&folder] { return folder; };
        const QString file = folder + "/Profile" + index + ".xml";
        if (earlierExport) {
            // The page's slot is called directly with index and name, with no profile row in
            // between.
            kb.page().onExportProfileChildList(index, "Profile" + index);
            QCOMPARE(lastNotice(kb.page()), QString("Export profile successful"));
        }
        // The count is taken after any earlier export, so the difference counts only the saves of
        // the export under test.
        const int savesBefore = xmlInterface::saveCount(QFile::encodeName(file).toStdString());
        if (diskFull) {
            FileSizeLimit limit { rlim_t(200) };
            kb.page().onExportProfileChildList(index, "Profile" + index);
        } else {
            kb.page().onExportProfileChildList(index, "Profile" + index);
        }
        const int saves = xmlInterface::saveCount(QFile::encodeName(file).toStdString()) - savesBefore;
        if (exported.isEmpty()) {
            QCOMPARE(lastNotice(kb.page()), QString("Export profile failed"));
            QVERIFY(!QFile::exists(file));
            // A failed export leaves no file at the target path and makes at most one save.
            QVERIFY(saves <= 1);
            if (!folderIsAFile)
                QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
            return;
        }
        QCOMPARE(lastNotice(kb.page()), QString("Export profile successful"));
        // A successful export, new file or addition alike, saves the file exactly once.
        QCOMPARE(saves, 1);
        // The profiles of the file, in file order.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The index attributes of every config entry are gathered in file order and compared with
        // the expected list.
        QXmlStreamReader reader(&written);
        QStringList indexes;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("config"))
                indexes << reader.attributes().value("index").toString();
        }
        QCOMPARE(indexes, exported);
    }

    void panelRefusedInOnboardMode()
    {
        Device kb("KBD101RGB");
        // The mode is set before the panel opens; 1 is the value this test uses for on-board mode,
        // going by the notice.
        kb.page().m_deviceMode = 1;
        kb.openPanel();
        QCOMPARE(lastNotice(kb.page()), QString("Currently in On-board mode, please exit first"));
        // The refused panel leaves the page off page index 2.
        QVERIFY(kb.page().m_stopPageIndexp != 2);
    }
};

// Builds the test's main. The moc include is needed because the Q_OBJECT class is defined in this
// .cpp file.
QTEST_MAIN(tst_DeviceProfiles)
#include "tst_deviceprofiles.moc"
