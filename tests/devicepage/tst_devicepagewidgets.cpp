// The device page's rows and dialogs: the unsaved-light question and its
// overlay, the special-key mode dialog, the device row, the profile row and
// its menu, the custom-function list, the custom-light row, the page's theme
// and language refresh.
#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DCustomEventListItem.h"
#include "DCustomEventListPage.h"
#include "DCustomEventWidget.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DTipInfoDia.h"
#include "DevicePageTestSupport.h"
#include "FlowLayout.h"
#include "FileSizeLimit.h"
#include "LinkTestSupport.h"
#include "proFileOperateMenuToolWidget.h"
#include "profileListItem.h"
#include "ui_DCustomEventListItem.h"
#include "ui_DCustomEventListPage.h"
#include "ui_DCustomLightListItem.h"
#include "ui_DDeviceListItem.h"
#include "ui_DDevicePage.h"
#include "ui_DSetingSpecialKeyModeDia.h"
#include "ui_DTipInfoDia.h"
#include "ui_proFileOperateMenuToolWidget.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

using namespace DevicePageTestSupport;

namespace {

// Builds a key record whose fixed-size char fields hold numbers as text. The key code is always 4
// with character "A" and a repeat count of 1, so every table row expects key code 4. snprintf cuts
// a value longer than its field and still ends it with a terminator.
customKeyInfo item(int operateType, const QByteArray &value, int mode = 1)
{
    // Value-initialised, so every field not written below is all zero bytes.
    customKeyInfo info {};
    std::strcpy(info.keyCode, "4");
    std::strcpy(info.keyChar, "A");
    std::snprintf(info.operateType, sizeof info.operateType, "%d", operateType);
    std::strcpy(info.repeatNum, "1");
    std::snprintf(info.mode, sizeof info.mode, "%d", mode);
    std::snprintf(info.Value, sizeof info.Value, "%s", value.constData());
    return info;
}

// Presses a button of the modal dialog that the next event-loop turn shows.
void pressLater(std::function<void(DTipInfoDia *)> press)
{
    // The zero-delay timer fires inside the nested event loop that the blocking dialog call runs,
    // so the callback sees the dialog once it is up.
    QTimer::singleShot(0, [press] {
        auto *dialog = qobject_cast<DTipInfoDia *>(QApplication::activeModalWidget());
        // The dialog may not be active on the first turn, so the callback reschedules itself with
        // its own copy of press and polls every turn until a modal tip dialog appears.
        if (!dialog) {
            pressLater(press);
            return;
        }
        press(dialog);
    });
}

} // namespace

// Drives the device page's widgets directly through their ui members and private fields. Signals
// are checked with spies, and QTRY macros wait on emissions that happen later.
class tst_DevicePageWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Registers the device models that the page and rows rely on before any test runs.
    void initTestCase() { installDeviceModels(); }

    void tipDialogAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        // Each row names the dialog button to click and the value that showTipInfoDia must return
        // for it.
        QTest::newRow("save") << "pushButton_SaveChanged" << 1;
        QTest::newRow("discard") << "pushButton_Discard" << 2;
        QTest::newRow("close") << "pushButton_Close" << 0;
    }
    void tipDialogAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        // A shown host window of fixed size gives the overlay a size to copy, which is checked
        // after the dialog closes.
        QWidget window;
        window.resize(800, 600);
        window.show();
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.setParent(&window);
        page.m_mainWidget = &window;
        QSignalSpy closing(page.m_tipInfoDia, SIGNAL(sigTipInfoDiaClose()));
        // A stale choice of 2 is left in place, so the close row shows that closing answers 0
        // rather than keeping the last answer.
        page.m_tipInfoDia->m_choice = 2;
        bool overlayShown = false;
        pressLater([&](DTipInfoDia *dialog) {
            // Read while the dialog is still open, because the overlay is hidden again by the time
            // showTipInfoDia returns.
            overlayShown = page.m_tipMaskWidget && page.m_tipMaskWidget->isVisible();
            dialog->findChild<QPushButton *>(button)->click();
        });
        // showTipInfoDia blocks until the dialog closes, and pressLater clicks the button from
        // inside that wait.
        QCOMPARE(page.showTipInfoDia(), choice);
        QVERIFY(overlayShown);
        // Every button closes through the close signal exactly once.
        QCOMPARE(closing.size(), 1);
        QVERIFY(!page.m_tipMaskWidget->isVisible());
        // The overlay covers the whole main widget, 800 by 600 here.
        QCOMPARE(page.m_tipMaskWidget->size(), window.size());
        QCOMPARE(page.m_tipMaskWidget->objectName(), QString("widget"));
    }

    // Escape dismisses the dialog without any button, so the page must still hide its overlay and
    // answer 0.
    void tipDialogEscapeLeavesNoOverlay()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        Page fixture;
        DDevicePage &page = *fixture.page;
        // Unlike the previous test, the page is not parented to the window; only m_mainWidget
        // points at it.
        page.m_mainWidget = &window;
        QSignalSpy closing(page.m_tipInfoDia, SIGNAL(sigTipInfoDiaClose()));
        pressLater([](DTipInfoDia *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(page.showTipInfoDia(), 0);
        // Escape skips the close signal that the buttons emit.
        QCOMPARE(closing.size(), 0);
        QVERIFY(!page.m_tipMaskWidget->isVisible());
        // The prompt text is checked after the dialog is gone, so it stays set on the reused
        // dialog.
        QCOMPARE(page.m_tipInfoDia->ui->label_TipMessage->text(),
            QString("Do you want to save the current light mode to the device?"));
    }

    void specialKeyDialog()
    {
        // Allocated on the heap because closing the dialog destroys it; the guard turns null once
        // that happens.
        auto *dialog = new DSetingSpecialKeyModeDia;
        QPointer<DSetingSpecialKeyModeDia> guard(dialog);
        QSignalSpy modes(dialog, SIGNAL(sigModeSelection(int)));
        // Voice is the default choice, which the first submit reports as mode 1.
        QVERIFY(dialog->ui->radioButton_Voice->isChecked());
        dialog->ui->pushButton_Submit->click();
        dialog->ui->radioButton_Brightness->setChecked(true);
        dialog->ui->pushButton_Submit->click();
        // A repeated submit with no change still emits, giving three signals: 1, 2 and 2.
        dialog->ui->pushButton_Submit->click();
        QCOMPARE(modes.size(), 3);
        QCOMPARE(modes.at(0).at(0).toInt(), 1);
        QCOMPARE(modes.at(1).at(0).toInt(), 2);
        QCOMPARE(modes.at(2).at(0).toInt(), 2);
        dialog->show();
        // Close emits no mode, so the count stays at three.
        dialog->ui->pushButton_Close->click();
        QCOMPARE(modes.size(), 3);
        // Destruction comes after the click returns, so this spins the event loop until the guard
        // clears.
        QTRY_VERIFY(!guard);
    }

    void deviceRow()
    {
        DDeviceListItem row;
        QSignalSpy pressed(&row, SIGNAL(sigDeviceItemPressed()));
        // Device type 0 gets the keyboard logo. The model string passed is not what the row shows,
        // since the expected display name is KBD007RGB.
        row.setDeviceInfo(1, 2, "/dev/x", "Maker", "Gaming Keyboard", "KBD100RGB", 0, "chip");
        QCOMPARE(row.m_displayName, QString("KBD007RGB"));
        QVERIFY(row.ui->label_ProductName->isHidden());
        // The tool tip carries a leading space before the display name.
        QCOMPARE(row.ui->label_DeviceName->toolTip(), QString(" KBD007RGB"));
        QVERIFY(row.ui->pushButton_DeviceLogo->styleSheet().contains("softKeyboardDef.png"));
        // Device type 1 switches the logo on the same row to the mouse picture.
        row.setDeviceInfo(1, 2, "/dev/y", "Maker", "Gaming Mouse", "MSD001", 1, "chip");
        QVERIFY(row.ui->pushButton_DeviceLogo->styleSheet().contains("MouseDef.png"));
        QVERIFY(!row.isSelected());
        row.setSelected(true);
        QVERIFY(row.isSelected());

        // Any button presses; the double-click event itself adds nothing. A
        // press, and a click on the picture, are handed on once handled.
        QTest::mousePress(&row, Qt::RightButton);
        // The press signal is not emitted during the press itself; QTRY waits for the emission
        // that follows.
        QCOMPARE(pressed.size(), 0);
        QTRY_COMPARE(pressed.size(), 1);
        QTest::mouseDClick(&row, Qt::LeftButton);
        // Draining the queue after a double-click shows that it schedules no further signal.
        QCoreApplication::processEvents();
        QCOMPARE(pressed.size(), 1);
        // A logo click behaves like a press: nothing at once, then one signal later.
        row.ui->pushButton_DeviceLogo->click();
        QCOMPARE(pressed.size(), 1);
        QTRY_COMPARE(pressed.size(), 2);
        // A second drain checks that the logo click queued only one signal.
        QCoreApplication::processEvents();
        QCOMPARE(pressed.size(), 2);

        // A long display name is cut at the end; the tool tip keeps it whole.
        DDataManager::instance()->m_likeNameMap.insert("LONGNAME", QString(60, 'W'));
        row.setDeviceInfo(1, 2, "/dev/z", "Maker", "Keyboard", "LONGNAME", 0, "chip");
        QVERIFY(row.m_isNameElided);
        // U+2026 is the ellipsis character that Qt's eliding appends.
        QVERIFY(row.ui->label_DeviceName->text().endsWith(QChar(0x2026)));
        QVERIFY(row.ui->label_DeviceName->toolTip().endsWith(QString(60, 'W')));
    }

    void profileRowAndMenu()
    {
        QWidget host;
        // Parented to host, so it is deleted with it and its menu can show once host is visible.
        auto *row = new profileListItem(&host);
        QSignalSpy clicked(row, SIGNAL(sigProfileItemMouseClicked(QString, QString)));
        QSignalSpy exported(row, SIGNAL(sigExportProfileChildList(QString, QString)));
        QSignalSpy deleted(row, SIGNAL(sigDeleteProfile(QString, QString)));
        QTest::mousePress(row, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // Before any profile info is set, the row reports the id "-1".
        QCOMPARE(clicked.at(0).at(0).toString(), QString("-1"));
        row->setProfileInfo("3", "<b>Game</b>");
        // Markup in a profile name must appear literally and not be rendered as rich text.
        QCOMPARE(row->findChild<QLabel *>("label_ProfileName")->textFormat(), Qt::PlainText);
        row->setProfileInfo("3", "Game");
        // The right button also counts as a click, carrying the id and name that were set last.
        QTest::mousePress(row, Qt::RightButton);
        QCOMPARE(clicked.last().at(0).toString(), QString("3"));
        QCOMPARE(clicked.last().at(1).toString(), QString("Game"));

        host.show();
        // Called directly rather than through a click; host must be shown for the menu to become
        // visible.
        row->on_pushButton_ProfileOperate_clicked();
        QVERIFY(row->m_operateMenu && row->m_operateMenu->isVisible());
        auto *menu = row->m_operateMenu->findChild<proFileOperateMenuToolWidget *>();
        QVERIFY(menu);
        // The rename entry of the menu is hidden for this row.
        QVERIFY(menu->ui->label_ModifyNanme->isHidden());
        QTest::mouseRelease(menu->ui->label_Export, Qt::LeftButton);
        // Choosing an entry closes the menu.
        QVERIFY(!row->m_operateMenu->isVisible());
        QCOMPARE(exported.size(), 1);
        QCOMPARE(exported.at(0).at(1).toString(), QString("Game"));
        // The tool widget is looked up again after reopening, since the menu may hold a new one.
        row->on_pushButton_ProfileOperate_clicked();
        auto *second = row->m_operateMenu->findChild<proFileOperateMenuToolWidget *>();
        QTest::mouseRelease(second->ui->label_Delete, Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.at(0).at(0).toString(), QString("3"));
        // Menu actions add no click signals; both recorded clicks come from the two mouse presses.
        QCOMPARE(clicked.size(), 2);
    }

    // The function text of a row of the custom-function list.
    void functionText_data()
    {
        QTest::addColumn<int>("operateType");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // The key names map codes 4 and 5 to A and B, so remapping to 5 shows B.
        QTest::newRow("remap") << 0 << QByteArray("5") << 1 << "B";
        // A code with no entry in the map gives empty text rather than a placeholder.
        QTest::newRow("remap, unknown key") << 0 << QByteArray("200") << 1 << "";
        QTest::newRow("macro played repeatedly") << 1 << QByteArray("3") << 2 << "Macro:Play multiple times";
        // The macro text depends on the mode: 2 gives the repeated-play wording, and an unlisted
        // mode 9 gives Unknown.
        QTest::newRow("macro, other mode") << 1 << QByteArray("3") << 9 << "Macro:Unknown";
        // A combination value is a modifier number and a key code; the key part is looked up in
        // the names map.
        QTest::newRow("combination") << 2 << QByteArray("5,4") << 1 << "L_CTRL+L_ALT+A";
        QTest::newRow("combination, no modifier") << 2 << QByteArray("0,4") << 1 << "A";
        // Key code 300 is missing from the map, so only the modifier names appear, with no
        // trailing key.
        QTest::newRow("combination, all modifiers")
            << 2 << QByteArray("255,300") << 1 << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN";
        QTest::newRow("multimedia") << 3 << QByteArray("15") << 1 << "Search";
        // Value 7 has no name in either the multimedia list or the mouse-button list.
        QTest::newRow("multimedia 7") << 3 << QByteArray("7") << 1 << "Unknown";
        QTest::newRow("mouse button") << 4 << QByteArray("6") << 1 << "Mouse left side key-Back";
        QTest::newRow("mouse button 7") << 4 << QByteArray("7") << 1 << "Unknown";
        QTest::newRow("disable") << 5 << QByteArray("0") << 1 << "Disable";
        // A text value is UTF-8 bytes and must come back as the same characters, here with an
        // accented e.
        QTest::newRow("text") << 6 << QByteArray("h\xc3\xa9llo") << 1 << QString::fromUtf8("h\xc3\xa9llo");
        QTest::newRow("application") << 8 << QByteArray("/usr/bin/app") << 1 << "/usr/bin/app";
        QTest::newRow("shortcut") << 9 << QByteArray("11") << 1 << "Save";
        // Shortcut value 1 gives empty text, while 12, past the end, gives Unknown, so the two
        // out-of-table cases differ.
        QTest::newRow("shortcut 1") << 9 << QByteArray("1") << 1 << "";
        QTest::newRow("shortcut, out of range") << 9 << QByteArray("12") << 1 << "Unknown";
        // Operate types without a branch of their own fall back to this text.
        QTest::newRow("on-board function") << 20 << QByteArray("1") << 1 << "Unknow";
    }
    void functionText()
    {
        QFETCH(int, operateType);
        QFETCH(QByteArray, value);
        QFETCH(int, mode);
        QFETCH(QString, text);
        DCustomEventListItem row;
        row.setKeyInfo({ { 4, "A" }, { 5, "B" } }, item(operateType, value, mode));
        QCOMPARE(row.functionText(), text);
        // The key code comes from the record's keyCode field, whatever the operate type.
        QCOMPARE(row.m_keyCode, 4);
    }

    void profileSwitchRowNamesItsTarget()
    {
        DCustomEventListItem row;
        // The profile name is set before the key info, and a profile-switch row then shows it
        // instead of the value.
        row.setProfileName("Game");
        // An empty names map still lets the row report its key, because the character comes from
        // the record itself.
        row.setKeyInfo({}, item(7, "2"));
        QCOMPARE(row.functionText(), QString("Profile:Game"));
        QSignalSpy pressed(&row, SIGNAL(sigCustomEventItemMouseClicked(int, QString)));
        QTest::mousePress(&row, Qt::RightButton);
        QCOMPARE(pressed.size(), 1);
        // A right press reports the code and character taken from the record, 4 and "A".
        QCOMPARE(pressed.at(0).at(0).toInt(), 4);
        QCOMPARE(pressed.at(0).at(1).toString(), QString("A"));
    }

    // The grid keeps its rows when another profile is listed: each row then
    // shows only the new profile's key (text, tooltip, key code), rows beyond
    // the new list go, and a longer list adds rows after the kept ones.
    // Items are "code:type:value"; "~" in an expected text is a text elided
    // from the value, with the whole value as its tooltip.
    void customEventRowsRefilled_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("texts");
        // 200 characters are expected to be wider than the row's label, so the text is elided.
        const QString longText(200, QLatin1Char('x'));
        QTest::newRow("longer list") << QStringList { "4:0:5" } << QStringList { "4:0:6", "5:3:2", "6:5:0" }
                                     << QStringList { "C", "Mute", "Disable" };
        QTest::newRow("shorter list") << QStringList { "4:0:6", "5:3:2", "6:5:0" } << QStringList { "7:0:4" }
                                      << QStringList { "A" };
        QTest::newRow("long text, then short") << QStringList { "4:6:" + longText, "5:0:5" }
                                               << QStringList { "4:6:hi", "5:0:4" } << QStringList { "hi", "A" };
        QTest::newRow("short text, then long") << QStringList { "4:6:hi" } << QStringList { "4:6:" + longText }
                                               << QStringList { "~" };
        QTest::newRow("profile switch key") << QStringList { "4:7:2" } << QStringList { "5:7:1" }
                                            << QStringList { "Profile:Profile 1" };
        QTest::newRow("to none") << QStringList { "4:0:5", "5:0:6" } << QStringList {} << QStringList {};
        QTest::newRow("from none") << QStringList {} << QStringList { "4:0:5", "5:5:0" }
                                   << QStringList { "B", "Disable" };
    }
    void customEventRowsRefilled()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, texts);
        QTemporaryDir folder;
        const QString path = folder.filePath("tavrinProFile.xml");
        xmlInterface xml;
        // Two profiles are created; profile 1 gets the first list and profile 2 the second.
        QVERIFY(LinkTestSupport::createProfileFile(xml, path, 2, 0));
        QStringList values;
        for (int profile = 1; profile <= 2; ++profile) {
            for (const QString &entry : profile == 1 ? first : second) {
                const QStringList parts = entry.split(QLatin1Char(':'));
                LinkTestSupport::setKeyItem(xml, path, profile, parts[0].toInt(), parts[1].toInt(), parts[2]);
                // Only profile 2's values are kept, for the tooltip of an elided row, since the
                // second listing is the one checked.
                if (profile == 2)
                    values << parts[2];
            }
        }
        // Codes 4 to 7 are named A to D, so for example 4:0:6 reads as a remap to C.
        const QMap<int, QString> names { { 4, "A" }, { 5, "B" }, { 6, "C" }, { 7, "D" } };
        const QByteArray file = path.toLocal8Bit();
        DCustomEventListPage list;
        QSignalSpy clicked(&list, SIGNAL(sigCustomEventItemMouseClicked(int, QString)));
        // Reads rows in layout order; qobject_cast yields null for anything that is not a list
        // row, and the loop below rejects that.
        auto shownRows = [&list] {
            QList<DCustomEventListItem *> rows;
            FlowLayout *layout = list.m_customEventWidget->m_flowLayout;
            for (int i = 0; i < layout->count(); ++i)
                rows << qobject_cast<DCustomEventListItem *>(layout->itemAt(i)->widget());
            return rows;
        };
        list.updateCustomEventList(&xml, file.constData(), 1, names);
        const QList<DCustomEventListItem *> before = shownRows();
        QCOMPARE(before.size(), first.size());
        // The second listing replaces the first on the same page, which exercises row reuse.
        list.updateCustomEventList(&xml, file.constData(), 2, names);

        const QList<DCustomEventListItem *> rows = shownRows();
        QCOMPARE(rows.size(), texts.size());
        // No extra row widgets linger as children beyond those in the layout.
        QCOMPARE(list.m_customEventWidget->findChildren<DCustomEventListItem *>().size(), texts.size());
        // An empty list switches to the no-features page; any rows show the list page.
        QCOMPARE(list.ui->stackedWidget->currentWidget(), texts.isEmpty() ? list.ui->page_NoHave : list.ui->page_CustomList);
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY(rows[i]);
            // Rows up to the old count must be the same widget objects, refilled in place.
            if (i < before.size())
                QCOMPARE(rows[i], before[i]);
            const QLabel *label = rows[i]->ui->label_CustomEvent;
            // For the long-text row, the label is shorter than the value and ends in an ellipsis,
            // with the whole value as its tooltip.
            if (texts[i] == QLatin1String("~")) {
                QVERIFY(label->text().endsWith(QChar(0x2026)));
                QVERIFY(label->text().size() < values[i].size());
                QCOMPARE(label->toolTip(), values[i]);
            } else {
                QCOMPARE(label->text(), texts[i]);
                // A text that fits leaves no tooltip, so a tooltip left from an earlier long text
                // must be cleared.
                QCOMPARE(label->toolTip(), QString());
            }
            QCOMPARE(rows[i]->ui->label_Key->toolTip(), QString());
            // The code of the second list's entry, for example 5 for 5:3:2, is what a refilled row
            // must report.
            const int code = second[i].section(QLatin1Char(':'), 0, 0).toInt();
            // Cleared for each row so that each press is counted alone.
            clicked.clear();
            QTest::mousePress(rows[i], Qt::LeftButton);
            QCOMPARE(clicked.size(), 1);
            QCOMPARE(clicked.at(0).at(0).toInt(), code);
        }
    }

    void customEventList()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("tavrinProFile.xml");
        xmlInterface xml;
        QVERIFY(LinkTestSupport::createProfileFile(xml, path, 2, 0));
        const QByteArray file = path.toLocal8Bit();
        DCustomEventListPage list;
        QSignalSpy clicked(&list, SIGNAL(sigCustomEventItemMouseClicked(int, QString)));

        // A missing file: the grid stays empty, no empty-state text.
        list.updateCustomEventList(&xml, (path + ".missing").toLocal8Bit().constData(), 1, {});
        // A missing file leaves the stack on its starting page, not the empty-state one.
        QCOMPARE(list.ui->stackedWidget->currentWidget(), list.ui->page_CustomList);

        list.updateCustomEventList(&xml, file.constData(), 1, {});
        // A readable profile with no keys shows the empty-state page and its tip.
        QCOMPARE(list.ui->stackedWidget->currentWidget(), list.ui->page_NoHave);
        QCOMPARE(list.ui->label_Tip->text(), QString("No custom features added"));

        // Key 4 is disabled and key 5 switches to profile 2.
        LinkTestSupport::setKeyItem(xml, path, 1, 4, 5, "0");
        LinkTestSupport::setKeyItem(xml, path, 1, 5, 7, "2");
        list.updateCustomEventList(&xml, file.constData(), 1, { { 4, "A" } });
        // Running the same update twice must not add rows, so two rows and two layout items
        // remain.
        list.updateCustomEventList(&xml, file.constData(), 1, { { 4, "A" } });
        QCOMPARE(list.ui->stackedWidget->currentWidget(), list.ui->page_CustomList);
        QCOMPARE(list.ui->verticalLayout->count(), 2);
        const QList<DCustomEventListItem *> rows = list.m_customEventWidget->findChildren<DCustomEventListItem *>();
        QCOMPARE(rows.size(), 2);
        // Rows come in creation order and the second is key 5; value 2 picks profile 2's name from
        // the file.
        QCOMPARE(rows.at(1)->functionText(), QString("Profile:Profile 2"));
        QTest::mousePress(rows.at(0), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // The click on the first row reports key code 4.
        QCOMPARE(clicked.at(0).at(0).toInt(), 4);

        // Nothing to read from: the list keeps what it shows.
        list.updateCustomEventList(nullptr, file.constData(), 1, {});
        QCOMPARE(list.m_customEventWidget->findChildren<DCustomEventListItem *>().size(), 2);
    }

    void customLightRow()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("tavrinProFile.xml");
        xmlInterface xml;
        QVERIFY(LinkTestSupport::createProfileFile(xml, path, 1, 0));
        // Adds the custom light scheme "Custom 2", with id "2", to profile "1", not in use.
        QVERIFY(xml.addCustomLed(path.toStdString(), "1", "2", "Custom 2", "UnUsing", -1));
        const QByteArray file = path.toLocal8Bit();

        DCustomLightListItem row;
        QSignalSpy empty(&row, SIGNAL(sigModifyCustomLightItemNameIsEmpty()));
        QSignalSpy renamed(&row, SIGNAL(sigModifyCustomLightItemNameSuccess()));
        QSignalSpy using_(&row, SIGNAL(sigCustomLightUsingStatus(bool)));
        QSignalSpy pressed(&row, SIGNAL(sigCustomLightItemMouseClicked(QString, QString)));
        row.setXmlPath(file.constData(), &xml);
        // Status matching is case-sensitive: "using" leaves the box unchecked, while "Using"
        // checks it.
        row.setCustomLightInfo("1", "2", "Custom 2", "using", -1);
        QVERIFY(!row.ui->checkBox->isChecked());
        row.setCustomLightInfo("1", "2", "Custom 2", "Using", 0);
        QVERIFY(row.ui->checkBox->isChecked());
        // Setting the box from code emits no using signal.
        row.setUsingChecked(false);
        QCOMPARE(using_.size(), 0);

        // A right press also reports a click.
        QTest::mousePress(&row, Qt::RightButton);
        QCOMPARE(pressed.size(), 1);
        // A double-click switches the row to the rename editor.
        QTest::mouseDClick(&row, Qt::LeftButton);
        QCOMPARE(row.ui->stackedWidget->currentWidget(), row.ui->page_ModifyName);
        row.ui->lineEdit_CustomItemName->clear();
        // An empty name is refused: the empty signal fires and the editor stays open.
        row.ui->pushButton_Save->click();
        QCOMPARE(empty.size(), 1);
        QCOMPARE(row.ui->stackedWidget->currentWidget(), row.ui->page_ModifyName);
        // A name of spaces only is accepted and stored untrimmed, in both the file and the label.
        row.ui->lineEdit_CustomItemName->setText("  ");
        row.ui->pushButton_Save->click();
        QCOMPARE(renamed.size(), 1);
        std::list<CustomLedInfo> schemes;
        // Reads the profile's schemes back; the renamed scheme is expected last in the list.
        xml.readCustomLedList(path.toStdString(), "1", schemes);
        QCOMPARE(QByteArray(schemes.back().name), QByteArray("  "));
        QCOMPARE(row.ui->label_CustomItemName->text(), QString("  "));

        QTest::mouseDClick(&row, Qt::LeftButton);
        row.ui->lineEdit_CustomItemName->setText("Other");
        // Cancel drops the typed text and keeps the saved name.
        row.ui->pushButton_Cancel->click();
        QCOMPARE(row.ui->label_CustomItemName->text(), QString("  "));

        // A user click on the box emits the using signal with the new checked state, true.
        row.ui->checkBox->click();
        QCOMPARE(using_.size(), 1);
        QCOMPARE(using_.at(0).at(0).toBool(), true);
    }

    // A name the file could not take is not shown, nor reported as changed.
    void customLightRenameThatCannotBeSaved_data()
    {
        // The two rows fail the save in different ways: by a write limit or by removing the file.
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("full disk") << false;
        QTest::newRow("file gone") << true;
    }
    void customLightRenameThatCannotBeSaved()
    {
        QFETCH(bool, fileGone);
        QTemporaryDir folder;
        const QString path = folder.filePath("tavrinProFile.xml");
        xmlInterface xml;
        QVERIFY(LinkTestSupport::createProfileFile(xml, path, 1, 0));
        QVERIFY(xml.addCustomLed(path.toStdString(), "1", "2", "Custom 2", "UnUsing", -1));
        const QByteArray file = path.toLocal8Bit();
        DCustomLightListItem row;
        QSignalSpy renamed(&row, SIGNAL(sigModifyCustomLightItemNameSuccess()));
        QSignalSpy failed(&row, SIGNAL(sigModifyCustomLightItemNameFailed()));
        row.setXmlPath(file.constData(), &xml);
        row.setCustomLightInfo("1", "2", "Custom 2", "UnUsing", -1);
        QTest::mouseDClick(&row, Qt::LeftButton);
        row.ui->lineEdit_CustomItemName->setText("Evening");
        if (fileGone) {
            // The file is removed after the editor opens, so the save finds no file.
            QVERIFY(QFile::remove(path));
            row.ui->pushButton_Save->click();
        } else {
            // Declared inside the block, so the limit object lasts only through the save click;
            // the reread below runs outside it.
            FileSizeLimit full(16);
            row.ui->pushButton_Save->click();
        }
        QCOMPARE(renamed.size(), 0);
        // A failure has its own signal, emitted once, and no success signal follows.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(row.ui->label_CustomItemName->text(), QString("Custom 2"));
        // Both the label and the stored name keep the old value.
        QCOMPARE(row.m_customName, QString("Custom 2"));
        // The editor stays open with the typed name for another try.
        QCOMPARE(row.ui->stackedWidget->currentWidget(), row.ui->page_ModifyName);
        QCOMPARE(row.ui->lineEdit_CustomItemName->text(), QString("Evening"));
        if (!fileGone) {
            std::list<CustomLedInfo> schemes;
            xml.readCustomLedList(path.toStdString(), "1", schemes);
            // The file still holds the old name.
            QCOMPARE(QByteArray(schemes.back().name), QByteArray("Custom 2"));
        }
    }

    void themeGivesTheMenuButtonsTheirColours()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        DDataManager *data = DDataManager::instance();
        // The data manager is a shared singleton, so this flag is restored at the end for later
        // tests.
        const bool before = data->m_bgImageIsUsing;
        data->m_themeColor.DeviceLeftAreaItemSelectedColor = "10,20,30,40";
        data->m_themeColor.DeviceLeftBgColor = "1,2,3,200";
        data->m_bgImageIsUsing = false;
        // Without a background image, the selected colour's alpha of 40 becomes 255, and the
        // normal colour's alpha of 200 becomes 1.
        page.changAppTheme();
        QCOMPARE(page.ui->toolButton_Macro->selectedBgColor(), QColor(10, 20, 30, 255));
        QCOMPARE(page.ui->toolButton_Static->normalBgColor(), QColor(1, 2, 3, 1));
        data->m_bgImageIsUsing = true;
        // With a background image, the selected colour keeps alpha 40, while the normal colour
        // still gets alpha 1.
        page.changAppTheme();
        QCOMPARE(page.ui->toolButton_SideClose->selectedBgColor(), QColor(10, 20, 30, 40));
        QCOMPARE(page.ui->toolButton_MouseScrollAndLogoDPI->normalBgColor().alpha(), 1);
        // The scroll area's stylesheet uses a nearly transparent black.
        QVERIFY(page.ui->scrollArea_3->styleSheet().contains("rgb(0,0,0,1)"));
        // The theme also sets the device name font to 14 points.
        QCOMPARE(page.ui->label_DeviceName->font().pointSize(), 14);
        data->m_bgImageIsUsing = before;
    }

    void languageRefreshKeepsHeaderAndSelection()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        // With no profile or selection set, the headers show their default texts and the profile
        // label stays empty.
        page.updataAllUI();
        QCOMPARE(page.ui->label_ProductName->text(), QString("Product"));
        QCOMPARE(page.ui->label_DeviceName->text(), QString("Keyboard Name"));
        QCOMPARE(page.ui->label_currentProfileName->text(), QString());
        // The about button for the keyboard light stays hidden after a refresh.
        QVERIFY(page.ui->toolButton_KBLightAbout->isHidden());

        page.m_currentProfileName = "Game";
        page.m_keyFunctionMenuId = 7;
        page.m_keyboardLightModeId = 13;
        page.m_sideLightModeId = 5;
        // A refresh must keep the profile name and the buttons selected for the stored ids.
        page.updataAllUI();
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Game"));
        // Menu id 7 selects the combination-key button and not the DPI one, and side light id 5
        // selects the side-close button.
        QVERIFY(page.ui->toolButton_CombinationKey->isSelected());
        QVERIFY(!page.ui->toolButton_MouseDPI->isSelected());
        QVERIFY(page.ui->toolButton_SideClose->isSelected());
        // Texts and tooltips are applied again in the current language.
        QCOMPARE(page.ui->toolButton_CombinationKey->text(), QString("key combination"));
        QCOMPARE(page.ui->pushButton_Import->toolTip(), QString("Import"));
    }

    void noticeFollowsTheSidePanel()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        // Shown and processed so that layouts give the widgets real sizes before positions are
        // read.
        page.show();
        QApplication::processEvents();
        const QPoint closed = page.noticePos();
        page.ui->frame_Custom->show();
        QApplication::processEvents();
        // Opening the side panel moves the notice right by half the panel's width.
        QCOMPARE(page.noticePos(), closed + QPoint(page.ui->frame_Custom->width() / 2, 0));
        page.updateLayoutMargins();
        // For example, a keyboard area 1000 wide gives a left margin of 120.
        const int left = page.ui->stackedWidget_KeyboardArea->width() / 2 - 380;
        // The right margins are fixed at 9 and 36.
        QCOMPARE(page.ui->horizontalLayout_32->contentsMargins(), QMargins(left, 0, 9, 0));
        QCOMPARE(page.ui->horizontalLayout_35->contentsMargins(), QMargins(left, 0, 36, 0));
    }
};

// Builds a QApplication, since the tests create widgets, and runs every slot.
QTEST_MAIN(tst_DevicePageWidgets)
#include "tst_devicepagewidgets.moc"
