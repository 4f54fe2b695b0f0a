// How often one user action writes the files of the store: each file it
// changes is saved once, however many items the action edits, and no other
// file of the user's configuration is written.
#include "ColorWheelTool.h"
#include "DChangeKeyPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DMacroCmdPage.h"
#include "DevicePageTestSupport.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "profileListItem.h"
#include "ui_DCustomLightListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

// Order matters here: the test takes every entry from OnboardKeyFunctionOk onward as an on-board
// action. So the place of a new entry decides whether its row switches the page's mode and adds
// the layer files to the named roles.
enum Action {
    KeyFunctionOk,
    MacroKeyOk,
    CustomOk,
    ProfileSwitchCustomOpen,
    MacroEdited,
    ProfileAdd,
    ProfileRename,
    ProfileDeleteCurrent,
    ProfileReset,
    MouseButtonOk,
    OnboardKeyFunctionOk,
    OnboardFn1Key,
    OnboardDownload,
    UsingBoxOn,
    UsingBoxOff,
    UsingBoxTakesSlot1,
    LightModeClick,
    LightModeClickStored,
    LightZoneChange,
    LightOnOff,
    LightTabEntered,
};

// Saves of every file of the user's configuration and of the macro file.
QMap<QString, int> saveCounts(DDevicePage &page)
{
    // Keys are full paths, so the counts from before and after the action can be matched file by
    // file; files are found in every subfolder of the user's configuration folder.
    QMap<QString, int> counts;
    QDirIterator it(DDataManager::instance()->m_userConfigPath, { "*.xml" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // xmlInterface takes paths as std::string, so the Qt path goes through the local file-name
        // encoding, and decodeName below undoes it for the macro path.
        counts[path] = xmlInterface::saveCount(QFile::encodeName(path).toStdString());
    }
    // The macro file is counted by name even when it lies outside the configuration folder, so a
    // stray save of it still shows up.
    const QString macros = QFile::decodeName(page.m_macroFilePath);
    counts[macros] = xmlInterface::saveCount(page.m_macroFilePath);
    return counts;
}

// A scheme's worth of colour on every key of the view.
void colourEveryKey(DDevicePage &page)
{
    // The grid can hold null entries, so those are skipped rather than coloured.
    for (keyboardButCustom *key : page.m_keyboardPage->m_keyGrid) {
        if (key)
            key->setSchemeColor(QColor(10, 200, 30, 180));
    }
}

// Gives the first row whose scheme index matches, or nullptr when no row has it; callers check for
// that before use.
DCustomLightListItem *schemeRow(DDevicePage &page, const QString &index)
{
    for (DCustomLightListItem *row : page.m_customLightItemList)
        if (row->m_customIndex == index)
            return row;
    return nullptr;
}

// The light item of a mode in the keys zone of profile 1, as one saved
// version of the profile file holds it.
colorInfoData keysItemIn(xmlInterface &xml, const QByteArray &content, int ledType)
{
    // readLightItem reads only from a path, so each saved version is put into a file of its own;
    // the folder and file go away when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath("version.xml");
    QFile file(path);
    // If the version cannot be written in full, an empty item is returned instead of reading, and
    // the caller's checks on it then fail.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    file.close();
    colorInfoData item {};
    // Profile "1", zone 0 and the given mode type pick the one item that is read.
    xml.readLightItem(QFile::encodeName(path).toStdString(), "1", 0, ledType, item);
    return item;
}

} // namespace

// A single data-driven test: each row plugs a simulated device, performs one user action and
// compares which store files changed their save count.
class tst_DeviceSaves : public QObject
{
    Q_OBJECT

private slots:
    // Device models are installed once for all rows.
    void initTestCase() { installDeviceModels(); }
    // Runs before each row, so no simulated device, written report or store file carries over from
    // the row before.
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void oneSavePerFileAndAction_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("action");
        // Files (the profile file, on-board layers 0 to 2, the macro file)
        // that the action saves exactly once; every other file is not saved.
        QTest::addColumn<QStringList>("saved");
        const QStringList profile { "profile" };
        QTest::newRow("key function OK") << "KBD101RGB" << int(KeyFunctionOk) << profile;
        QTest::newRow("macro key OK") << "KBD101RGB" << int(MacroKeyOk) << profile;
        QTest::newRow("Custom OK, every key coloured") << "KBD101RGB" << int(CustomOk) << profile;
        QTest::newRow("profile switch, Custom tab open") << "KBD101RGB" << int(ProfileSwitchCustomOpen) << profile;
        QTest::newRow("macro edited, bound in two profiles") << "KBD101RGB" << int(MacroEdited) << profile;
        QTest::newRow("profile add") << "KBD101RGB" << int(ProfileAdd) << profile;
        QTest::newRow("profile rename") << "KBD101RGB" << int(ProfileRename) << profile;
        QTest::newRow("profile delete, the current one") << "KBD101RGB" << int(ProfileDeleteCurrent) << profile;
        QTest::newRow("profile reset") << "KBD101RGB" << int(ProfileReset) << profile;
        QTest::newRow("mouse button OK") << "MSD001" << int(MouseButtonOk) << profile;
        // The on-board rows use a model whose layers are kept in files of their own, named layer0
        // to layer2 in the expected lists.
        QTest::newRow("on-board key function OK")
            << "KBD100RGB" << int(OnboardKeyFunctionOk) << QStringList { "layer0" };
        QTest::newRow("on-board FN1 key")
            << "KBD100RGB" << int(OnboardFn1Key) << QStringList { "layer0", "layer1", "layer2" };
        // A download only sends the stored configuration to the device, so no file may be saved.
        QTest::newRow("on-board download") << "KBD100RGB" << int(OnboardDownload) << QStringList();
        QTest::newRow("custom scheme's Using box ticked") << "KBD101RGB" << int(UsingBoxOn) << profile;
        QTest::newRow("custom scheme's Using box cleared") << "KBD101RGB" << int(UsingBoxOff) << profile;
        QTest::newRow("Using box ticked, slot 1 given up by another scheme")
            << "KBD101RGB" << int(UsingBoxTakesSlot1) << profile;
        QTest::newRow("light mode click, new item") << "KBD101RGB" << int(LightModeClick) << profile;
        QTest::newRow("light mode click, stored item") << "KBD101RGB" << int(LightModeClickStored) << profile;
        QTest::newRow("light zone change") << "KBD101RGB" << int(LightZoneChange) << profile;
        QTest::newRow("light on/off") << "KBD101RGB" << int(LightOnOff) << profile;
        QTest::newRow("light tab entered") << "KBD101RGB" << int(LightTabEntered) << profile;
        // The same action on a mouse model, whose light tab is built another way.
        QTest::newRow("mouse light tab entered") << "MSD001" << int(LightTabEntered) << profile;
    }
    // Steps run in this order: plug, build the page, wait for the link, set up, count, act, count
    // again, compare.
    void oneSavePerFileAndAction()
    {
        QFETCH(QString, model);
        QFETCH(int, action);
        QFETCH(QStringList, saved);
        // The id returned here names the device in the page's records, in its profile path and in
        // the report log.
        const int id = hidsim::plug(hidsim::model(model.toStdString()));
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.show();
        // Reset asks for confirmation; answering yes at once keeps the test from blocking on a
        // dialog.
        page.m_confirmResetProfile = [] { return true; };
        page.updateHidDeviceList(records({ id }));
        QVERIFY(page.m_currentLink);
        // The link becomes ready only after the simulated device has answered, so the wait is
        // polled for up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        const std::string path = profilePathOf(id).toStdString();
        const bool onboard = action >= OnboardKeyFunctionOk;
        if (onboard) {
            page.onCurIndexChangedSelMode(1);
            // The keyboard answers every report: only a lost answer runs
            // out the wait.
            page.m_onboardAckWaitMs = 30000;
        }
        // A macro in the macro file, for the rows that bind one.
        QVERIFY(xml.createXmlFile(page.m_macroFilePath));
        QVERIFY(xml.addMacro(page.m_macroFilePath, "1", "M1"));

        // Set-up the action needs, before the counts are taken.
        switch (action) {
        // Main page 1 is the light tab; every key gets a colour so that OK has many keys to store,
        // yet the profile file must still be saved only once.
        case CustomOk:
            page.onCurIndexChangedMainPage(1);
            page.ui->toolButton_CustomLed->click();
            QVERIFY(page.m_isLightTabOpen);
            colourEveryKey(page);
            break;
        case ProfileSwitchCustomOpen: {
            // Adds profile 2, so that the row has a second profile to switch to.
            page.on_pushButton_Add_clicked();
            // The second profile shows a custom scheme on its keys.
            colorInfoData custom = ColorWheelTool::defaultLightItem(0, 0, 10);
            // Scheme 10 is stored in profile 2 and marked in use for zone 0, so the switch loads
            // custom colours while the Custom tab is open.
            QVERIFY(xml.addLightItem(path, "2", custom));
            QVERIFY(xml.setLightUsingIndex(path, "2", 0, 10));
            page.onCurIndexChangedMainPage(1);
            page.ui->toolButton_CustomLed->click();
            QVERIFY(page.m_isLightTabOpen);
            colourEveryKey(page);
            break;
        }
        case MacroEdited:
            // Keys 4 and 5 in both profiles bind macro 1, so one macro edit reaches four key items
            // spread over two profiles, all in one file.
            page.on_pushButton_Add_clicked();
            for (const char *profile : { "1", "2" }) {
                QVERIFY(xml.addBindMacro(path, profile, {}, "1", "Macro1"));
                QVERIFY(xml.addKeyItem(path, profile, "4", "A", "1", "1", "1", "1"));
                QVERIFY(xml.addKeyItem(path, profile, "5", "B", "1", "1", "1", "1"));
            }
            break;
        case ProfileRename:
        case ProfileDeleteCurrent:
            // Profile 2 is made current, so rename and delete act on a profile other than the
            // first; after the delete the page must fall back to profile 1.
            page.on_pushButton_Add_clicked();
            QVERIFY(clickProfileRow(page, 2));
            QCOMPARE(page.m_profileIndex, 2);
            break;
        case OnboardDownload:
            // Layer 0 is edited before the counts, so this write is not charged to the download.
            QVERIFY(xml.replaceKeyItem(page.onboardLayerPath(0), "1", "4", "A", "0", "1", "1", "5"));
            break;
        case UsingBoxOn:
        case UsingBoxOff:
        case UsingBoxTakesSlot1:
            page.onCurIndexChangedMainPage(1);
            page.ui->toolButton_CustomLed->click();
            QVERIFY(page.m_isLightTabOpen);
            QVERIFY(schemeRow(page, "2"));
            // A new profile has schemes 0 and 1 in slots 0 and 1.
            if (action == UsingBoxOn)
                emit schemeRow(page, "1")->sigCustomLightUsingStatus(false);
            // Reports from the set-up go out before counting, so they cannot land among the
            // click's reports.
            QVERIFY(flushed(page.m_currentLink, id));
            break;
        case LightModeClick:
        case LightModeClickStored: {
            // The mode in use has values of its own, which the clicked mode's
            // item must never take.
            colorInfoData previous = ColorWheelTool::defaultLightItem(0, 0, 1);
            previous.ledBrightness = 1;
            previous.ledSpeed = 1;
            previous.ledModeR = 1;
            previous.ledModeG = 2;
            previous.ledModeB = 3;
            QVERIFY(xml.addLightItem(path, "1", previous));
            QVERIFY(xml.setLightUsingIndex(path, "1", 0, 1));
            // In the stored row, profile 1 already holds a mode 2 item, so the click loads it
            // instead of making a new one.
            if (action == LightModeClickStored)
                QVERIFY(xml.addLightItem(path, "1", ColorWheelTool::defaultLightItem(0, 0, 2)));
            page.onCurIndexChangedMainPage(1);
            QVERIFY(page.m_isLightTabOpen);
            // A blue value of 3 shows that the tool loaded the mode-1 item that is in use.
            QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledModeB, 3);
            break;
        }
        case LightZoneChange:
        case LightOnOff:
            page.onCurIndexChangedMainPage(1);
            QVERIFY(page.m_isLightTabOpen);
            break;
        default:
            break;
        }
        // Each version of the profile file the action saves.
        QList<QByteArray> versions;
        // The connection is tied to this object, which is destroyed before versions is, so the
        // lambda never runs with a dangling capture.
        QObject watching;
        connect(&xml, &xmlInterface::sigFileWritten, &watching, [&](const QString &written) {
            // Only writes of the profile file are kept, read at once because a later save
            // overwrites what is on disk.
            if (written == profilePathOf(id)) {
                QFile file(written);
                versions << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            }
        });
        // Counts are taken after all set-up, so only saves made by the action itself are compared.
        const QMap<QString, int> before = saveCounts(page);

        switch (action) {
        case KeyFunctionOk:
        case MouseButtonOk:
            // Mouse button 2 or keyboard key 4 is picked, then function type 2 is chosen and key 6
            // is captured before OK.
            if (action == MouseButtonOk)
                page.onMouseButtonClicked(2);
            else
                page.onKeyboardClicked(4, "A");
            page.onCurIndexChanged_Key(2);
            page.m_changeKeyPage->setCapturedKey(6);
            page.m_changeKeyPage->on_pushButton_OK_clicked();
            break;
        case MacroKeyOk:
            page.onKeyboardClicked(4, "A");
            page.onCurIndexChanged_Key(1);
            page.m_macroCmdPage->saveKeyInfo(1, 1, 1);
            break;
        case CustomOk:
            QVERIFY(page.m_colorWheelTool->applyLightConfig());
            break;
        case ProfileSwitchCustomOpen:
            QVERIFY(clickProfileRow(page, 2));
            QCOMPARE(page.m_profileIndex, 2);
            break;
        case MacroEdited:
            QVERIFY(page.onMacroListHaveChangedSendToDevice("1", "Macro1"));
            break;
        case ProfileAdd:
            page.on_pushButton_Add_clicked();
            QCOMPARE(lastNotice(page), QString("Add profile successful"));
            break;
        case ProfileRename:
            page.ui->textEdit_profileName->setPlainText("Renamed");
            page.on_pushButton_OK_clicked();
            QCOMPARE(lastNotice(page), QString("Modify profile info successful"));
            break;
        case ProfileDeleteCurrent:
            // Deleting the current profile, number 2, must leave profile 1 current.
            emit page.m_currentProfileItem->sigDeleteProfile("2", "Profile2");
            QCOMPARE(lastNotice(page), QString("Delete profile successful"));
            QCOMPARE(page.m_profileIndex, 1);
            break;
        case ProfileReset:
            page.onResetoreCurrentProfile();
            QCOMPARE(lastNotice(page), QString("Reset the current profile successful"));
            break;
        case OnboardKeyFunctionOk:
            page.onOnboardKeyboardClicked(4, "A");
            page.onCurIndexChanged_Key(2);
            // On-board, a captured key is applied at once.
            page.m_changeKeyPage->setCapturedKey(6);
            break;
        case OnboardFn1Key:
            page.onOnboardKeyboardClicked(7, "D");
            page.on_pushButton_Fn1Key_clicked();
            QCOMPARE(lastNotice(page), QString("Set FN1 key successful"));
            break;
        case OnboardDownload:
            page.on_toolButton_OnboardDownload_clicked();
            QCOMPARE(lastNotice(page), QString("Download config successful"));
            break;
        case UsingBoxOn:
        case UsingBoxOff:
        case UsingBoxTakesSlot1: {
            DCustomLightListItem *row = schemeRow(page, action == UsingBoxOff ? "0" : "2");
            // Old reports are cleared, so the wait below counts only the reports sent for this
            // click.
            hidsim::clearWritten(id);
            row->ui->checkBox->click();
            QCOMPARE(row->ui->checkBox->isChecked(), action != UsingBoxOff);
            QCOMPARE(row->m_isUsing, QString(action == UsingBoxOff ? "UnUsing" : "Using"));
            // Up to 30 seconds are allowed until eight reports of kind 0x09 are logged, so every
            // save the click starts has finished before the counts are read again.
            QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x09).size()), 8, 30000);
            break;
        }
        case LightModeClick:
        case LightModeClickStored:
            // Clicking Wave switches the tool to mode type 2, as checked next.
            page.ui->toolButton_Wave->click();
            QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, 2);
            break;
        case LightZoneChange:
            page.ui->pushButton_SideLed->click();
            // The side-LED button moves the tool to zone 1; the saves it makes must still touch
            // only the profile file.
            QCOMPARE(page.m_colorWheelTool->m_ledSelMode, 1);
            break;
        case LightOnOff:
            page.ui->pushButton_LightOnOff->click();
            QCOMPARE(lastNotice(page), QString("Close light successful"));
            break;
        case LightTabEntered:
            // With no set-up, this is the first entry into the light tab, which may store items
            // for the device.
            page.onCurIndexChangedMainPage(1);
            QCOMPARE(page.m_stopPageIndexp, 1);
            break;
        }
        if (action == LightModeClick || action == LightModeClickStored) {
            // No saved version gives the clicked mode the values of the mode
            // used before.
            QVERIFY(!versions.isEmpty());
            for (const QByteArray &version : qAsConst(versions)) {
                const colorInfoData wave = keysItemIn(xml, version, 2);
                QCOMPARE(wave.ledType, 2);
                // Each version must hold colour 255, 0, 0 at brightness 3 for Wave, never the 1,
                // 2, 3 and brightness 1 of mode 1.
                QCOMPARE(QList<int>({ wave.ledModeR, wave.ledModeG, wave.ledModeB, wave.ledBrightness }),
                    QList<int>({ 255, 0, 0, 3 }));
            }
        }

        const QMap<QString, int> after = saveCounts(page);
        // Roles give known files the short names of the data column; any other file keeps its full
        // path.
        QMap<QString, QString> roles;
        roles[profilePathOf(id)] = "profile";
        if (onboard) {
            for (int layer = 0; layer < 3; ++layer)
                roles[QFile::decodeName(page.onboardLayerPath(layer))] = QString("layer%1").arg(layer);
        }
        QStringList savedOnce;
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            // A file that is missing from the first counts gets 0 from value(), so a file the
            // action both creates and saves once counts as one save.
            const int saves = it.value() - before.value(it.key());
            // Two or more saves of one file fail at once, with the path and the count in the
            // message.
            QVERIFY2(saves <= 1, qPrintable(QString("%1 saved %2 times").arg(it.key()).arg(saves)));
            if (saves == 1)
                savedOnce << roles.value(it.key(), it.key());
        }
        // Sorting makes the list independent of path order; the expected lists are written already
        // sorted.
        savedOnce.sort();
        QCOMPARE(savedOnce, saved);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_DeviceSaves)
#include "tst_devicesaves.moc"
