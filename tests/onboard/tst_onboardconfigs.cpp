// The device page in on-board mode over a simulated keyboard: the mode switch,
// the on-board files and configurations, export and import.
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DKeyConfigFunctionPage.h"
#include "DeepXml.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "MainHidInterFace.h"
#include "customKeyInfo.h"
#include "hidsim.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

using namespace DevicePageTestSupport;

// Each test builds a fresh simulated keyboard with OnboardDevice, usually enters on-board mode
// with enter(), and then calls the DDevicePage slots directly. It checks the last notice shown,
// the list and layer XML files, and the reports written to the simulated HID device. Dialogs are
// replaced by the page's hook members (m_chooseExportFolder, m_chooseImportFile,
// m_confirmReplaceExport, m_confirmKeepFn1, m_confirmFactoryReset), so no test waits for a user,
// except exportAsksInAMessageBox, which answers a real message box.
class tst_OnboardConfigs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test functions, so every OnboardDevice below can find its model.
    void initTestCase() { installDeviceModels(); }
    // Runs before each test function (and before each data row), so every test starts from a first
    // entry with no configurations left by the one before.
    void init() { OnboardDevice::clearUserConfig(); }

    // Only the wireless model shows the FN button; both models must otherwise set up the same
    // files.
    void firstEntrySetsUpFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fnShown");
        QTest::newRow("wired") << "KBD100RGB" << false;
        QTest::newRow("wireless") << "KBD155BTRGB" << true;
    }
    // The first entry creates one configuration, "NewConfig1" at index 1, and makes it current in
    // the list file. Each of the three layer files gets an element with index 1 that holds only
    // the key "-10" with value "-10". The key-function page follows profile 1, and the interface
    // and link leave app mode.
    void firstEntrySetsUpFiles()
    {
        QFETCH(QString, model);
        QFETCH(bool, fnShown);
        OnboardDevice kb(model.toLatin1().constData());
        kb.enter();
        DDevicePage &page = kb.page();
        QCOMPARE(page.m_onboardMode, 1);
        QVERIFY(page.m_onboardInteractive);
        QVERIFY(page.m_onboardPage);
        QCOMPARE(lastNotice(page), QString());
        QCOMPARE(kb.listNames(), QStringList { "1=NewConfig1" });
        QCOMPARE(kb.xml().getProfileIndex(kb.listPath()), 1);
        for (int layer = 0; layer < 3; ++layer) {
            QCOMPARE(kb.layerIndices(layer), QStringList { "1" });
            QCOMPARE(kb.item(layer, 1, "-10").Value, "-10");
        }
        QCOMPARE(page.ui->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
        QCOMPARE(page.ui->pushButton_FN->isVisibleTo(&page), fnShown);
        QCOMPARE(page.m_keyConfigFunctionPage->m_profileIndex, 1);
        QVERIFY(!page.m_currentInterface->m_isAppMode);
        QCOMPARE(page.m_currentLink->mode(), 1);
    }

    // The keyboard learns the mode from the handshake only; the switch itself
    // sends nothing.
    void modeSwitchTravelsInHandshake()
    {
        // The loop goes through 1, 0, 1 so both directions are checked, including switching back
        // on after an exit.
        OnboardDevice kb("KBD100RGB");
        for (int mode : { 1, 0, 1 }) {
            // Clears the record of written reports, so only what this switch causes is counted.
            hidsim::clearWritten(kb.id);
            kb.page().onCurIndexChangedSelMode(mode);
            // A handshake queued before the switch may still be on its way:
            // everything queued so far is written, then only handshakes made
            // after the switch count (they are made on this thread).
            QVERIFY(kb.flush());
            // Counts reports other than 0x01 and subtracts the flush markers from that count; the
            // result must be zero. Example: 5 written, 3 of them 0x01 and 2 flush markers, gives
            // others = 2 and 2 - 2 = 0.
            const int others = int(hidsim::written(kb.id).size() - hidsim::written(kb.id, 0x01).size());
            QCOMPARE(others - int(hidsim::written(kb.id, OnboardDevice::FlushMarker).size()), 0);
            // Cleared again so the wait below sees only a handshake made after the switch, never a
            // stale one.
            hidsim::clearWritten(kb.id);
            QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(kb.id, 0x01).empty(), AnswerWaitMs);
            // Byte 6 of the newest handshake must equal the mode just chosen.
            QCOMPARE(int(hidsim::written(kb.id, 0x01).back().bytes[6]), mode);
            QCOMPARE(kb.page().m_onboardMode, mode);
            // The on-board page object exists only while the mode is 1.
            QCOMPARE(kb.page().m_onboardPage != nullptr, mode == 1);
        }
        // Back in app mode the PC pages carry the PC profile index again.
        kb.page().onCurIndexChangedSelMode(0);
        QCOMPARE(kb.page().m_changeKeyPage->m_profileIndex, kb.page().m_profileIndex);
    }

    // A model without on-board memory (the wired KBD101RGB; the receiver's
    // own layout has none either, see tst_keylayout) is told so: no editor,
    // no files, no download.
    void modelWithoutOnboardMemoryStaysInAppMode()
    {
        // This model is recognised by its HID name but reports no on-board support, so the mode
        // frame is hidden.
        OnboardDevice kb("KBD101RGB");
        DDevicePage &page = kb.page();
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD101RGB"));
        QVERIFY(!page.m_supportOnboard);
        QVERIFY(!page.ui->frame_HidDeviceTypeChang->isVisibleTo(&page));
        // Anything written from here on would come from the refused switch or the refused
        // download.
        hidsim::clearWritten(kb.id);
        // Asking for mode 1 is refused with a notice: the mode stays 0, the App button stays
        // checked, and no on-board profile file is created.
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(lastNotice(page), QString("The device is not support On-board"));
        QCOMPARE(page.m_onboardMode, 0);
        QVERIFY(!page.m_onboardPage);
        QVERIFY(page.ui->pushButton_AppMode->isChecked());
        QVERIFY(!QFile::exists(QString::fromLocal8Bit(page.m_onboardProFilePath)));
        // Download is refused with the same notice, and the check below confirms that neither
        // report 0x18 nor 0x19 reaches the device.
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("The device is not support On-board"));
        QCOMPARE(int(hidsim::written(kb.id, 0x18).size()), 0);
        QCOMPARE(int(hidsim::written(kb.id, 0x19).size()), 0);
    }

    // Create reuses the lowest free index; its elements go to the end.
    void createTakesLowestFreeIndex_data()
    {
        // made counts the configurations before any deletion: enter() makes index 1 and the loop
        // adds made - 1 more. Example: the row "gaps at 1 and 3" makes 1 to 4, deletes 1 and 3 to
        // leave {2, 4}, and expects the new one to take 1.
        QTest::addColumn<int>("made");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<int>("expected");
        QTest::newRow("after 1,2,3") << 3 << QList<int> {} << 4;
        QTest::newRow("gap at 2") << 3 << QList<int> { 2 } << 2;
        QTest::newRow("gap at 1") << 3 << QList<int> { 1 } << 1;
        QTest::newRow("gaps at 1 and 3") << 4 << QList<int> { 1, 3 } << 1;
    }
    void createTakesLowestFreeIndex()
    {
        QFETCH(int, made);
        QFETCH(QList<int>, deleted);
        QFETCH(int, expected);
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        // Starts at 1 because enter() already created configuration 1.
        for (int i = 1; i < made; ++i)
            kb.page().onProfileCreateNew();
        for (int index : deleted) {
            // Delete acts on the current configuration, so each index is made current first.
            kb.makeCurrent(index);
            kb.page().onProfileDelete();
            QCOMPARE(lastNotice(kb.page()), QString("Delete config successful"));
        }
        kb.page().onProfileCreateNew();
        QCOMPARE(lastNotice(kb.page()), QString("Create new config successful"));
        // The new index must agree in three places: the page, the list file's profileIndex and the
        // change-key page.
        QCOMPARE(kb.page().currentOnboardProfileIndex, expected);
        QCOMPARE(kb.xml().getProfileIndex(kb.listPath()), expected);
        QCOMPARE(kb.page().m_changeKeyPage->m_profileIndex, expected);
        // The new element is appended, so even a reused low index appears last in every layer
        // file.
        for (int layer = 0; layer < 3; ++layer)
            QCOMPARE(kb.layerIndices(layer).last(), QString::number(expected));
    }

    // Three configurations are made and then renamed. "Alpha" sorts before "beta" under either
    // case rule, while "beta" holds the lower index, so the result tells name order apart from
    // index order.
    void deleteMakesFirstNameCurrentAndKeepsOne()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        kb.page().onProfileCreateNew();
        kb.page().onProfileCreateNew();
        kb.rename(1, "beta");
        kb.rename(2, "Alpha");
        kb.makeCurrent(3);
        // Configuration 3 is deleted; the current one becomes "Alpha" at index 2, not index 1.
        kb.page().onProfileDelete();
        QCOMPARE(kb.page().m_currentOnboardProfileName, QString("Alpha"));
        QCOMPARE(kb.page().currentOnboardProfileIndex, 2);
        QCOMPARE(kb.xml().getProfileIndex(kb.listPath()), 2);
        QCOMPARE(kb.layerIndices(0), (QStringList { "1", "2" }));
        // The second delete removes Alpha (index 2). The third is refused, because at least one
        // configuration has to stay.
        kb.page().onProfileDelete();
        kb.page().onProfileDelete();
        QCOMPARE(lastNotice(kb.page()), QString("Need keep at least one config"));
        QCOMPARE(kb.listNames(), QStringList { "1=beta" });
    }

    void renameAndRestore()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // Opens the rename page. An empty name is refused and the page stays open; the UTF-8 name
        // "Büro" is then stored, shown in the combo box, and the page returns to the operate view.
        page.onProfileModifyName();
        QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardModifyName);
        page.ui->lineEdit_OnboardModifyProfileName->clear();
        page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(lastNotice(page), QString("Config name can't be empty"));
        QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardModifyName);
        page.ui->lineEdit_OnboardModifyProfileName->setText(QString::fromUtf8("Büro"));
        page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(kb.listNames(), QStringList { QString::fromUtf8("1=Büro") });
        QCOMPARE(page.ui->comboBox_OnboardProfile->currentText(), QString::fromUtf8("Büro"));
        QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardOperate);

        // Restore gives the layers their initial content back.
        kb.xml().addKeyItem(kb.layerPath(0), "1", "4", "A", "0", "1", "1", "5");
        // Restore must remove key 4 added above, keep the Fn key "-10" and keep the
        // configuration's name.
        page.onProfileRestore();
        QCOMPARE(lastNotice(page), QString("Restore config successful"));
        customKeyInfo none {};
        QVERIFY(!kb.xml().readKeyItem(kb.layerPath(0), "1", "4", none));
        QCOMPARE(kb.item(0, 1, "-10").Value, "-10");
        QCOMPARE(kb.listNames(), QStringList { QString::fromUtf8("1=Büro") });
    }

    // Data written before the FN layer existed: the FN file is made again
    // and each configuration gets its FN element when it becomes current.
    void missingFnLayerIsAdded()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        // A second configuration makes index 2 current, so the rebuilt FN file first holds only
        // index 2.
        kb.page().onProfileCreateNew();
        // Leaving on-board mode before the file is removed lets the re-entry at the next step
        // rebuild it.
        kb.page().onCurIndexChangedSelMode(0);
        QVERIFY(QFile::remove(QString::fromLocal8Bit(kb.layerPath(2).c_str())));
        kb.page().onCurIndexChangedSelMode(1);
        QCOMPARE(kb.layerIndices(2), QStringList { "2" });
        // Making index 1 current appends its FN element after the element for 2, holding the Fn
        // key.
        kb.makeCurrent(1);
        QCOMPARE(kb.layerIndices(2), (QStringList { "2", "1" }));
        QCOMPARE(kb.item(2, 1, "-10").Value, "-10");
    }

    // The FN1 key works across the layers: Set FN1 writes it into all three,
    // and emptying it in any layer removes it from all three; any other key
    // is emptied in the shown layer only.
    void fn1KeyAcrossLayers_data()
    {
        // Layer 0 is Default, 1 is FN1 and 2 is FN, as the row names show. remaining holds, per
        // layer, whether key 57 still has an item after it is emptied.
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("setFn1");
        QTest::addColumn<QList<bool>>("remaining");
        QTest::addColumn<QString>("notice");
        QTest::newRow("FN1 key emptied in FN1")
            << 1 << true << QList<bool> { false, false, false } << "Empty the key successful";
        QTest::newRow("FN1 key emptied in FN")
            << 2 << true << QList<bool> { false, false, false } << "Empty the key successful";
        // This row writes a plain remap into all three layers by hand; emptying it in FN leaves
        // Default and FN1 untouched.
        QTest::newRow("remap emptied in FN")
            << 2 << false << QList<bool> { true, true, false } << "Empty the key successful";
    }
    void fn1KeyAcrossLayers()
    {
        QFETCH(int, layer);
        QFETCH(bool, setFn1);
        QFETCH(QList<bool>, remaining);
        QFETCH(QString, notice);
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // With no key selected, Set FN1 is refused with a notice.
        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(lastNotice(page), QString("Please select one Key first!"));
        page.onOnboardKeyboardClicked(57, "Caps");
        if (setFn1) {
            // Set FN1 writes key 57 with value "-20" into every layer at once.
            page.on_pushButton_Fn1Key_clicked();
            QCOMPARE(lastNotice(page), QString("Set FN1 key successful"));
            for (int l = 0; l < 3; ++l)
                QCOMPARE(kb.item(l, 1, "57").Value, "-20");
        } else {
            for (int l = 0; l < 3; ++l)
                kb.xml().addKeyItem(kb.layerPath(l), "1", "57", "Caps", "0", "1", "1", "4");
        }
        // Shows the layer under test and selects key 57 there before emptying it.
        page.onCurIndexChangedOn_board(layer);
        page.onOnboardKeyboardClicked(57, "Caps");
        page.onEmptyForKey();
        QCOMPARE(lastNotice(page), notice);
        for (int l = 0; l < 3; ++l) {
            customKeyInfo info {};
            QCOMPARE(kb.xml().readKeyItem(kb.layerPath(l), "1", "57", info), remaining.at(l));
        }
        // A key without an item in the layer: nothing changes, nothing shown.
        page.onOnboardKeyboardClicked(58, "F1");
        page.onEmptyForKey();
        QCOMPARE(lastNotice(page), notice);
    }

    // The open key-function page is pointed at the clicked key and the file of
    // the shown layer.
    void keyClickPointsOpenPage()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // The FN1 layer is shown, so the file path handed on below must be layer 1's.
        page.onCurIndexChangedOn_board(1);
        // With m_selectPage at 10 the click only records the key character; the pair "'\"" is
        // stored as "' \"" with a space between the two characters, and the key-function page
        // keeps key -1.
        page.m_selectPage = 10;
        page.onOnboardKeyboardClicked(52, "'\"");
        QCOMPARE(page.m_onboardSelectedKeyChar, QString("' \""));
        QCOMPARE(page.m_keyConfigFunctionPage->m_keyDec, -1);
        // With m_selectPage at 19 the same kind of click hands the key code 4 and the shown
        // layer's file to the key-function page.
        page.m_selectPage = 19;
        page.onOnboardKeyboardClicked(4, "A");
        QCOMPARE(page.m_keyConfigFunctionPage->m_keyDec, 4);
        QCOMPARE(page.m_keyConfigFunctionPage->m_layerFilePath, QByteArray(kb.layerPath(1).c_str()));
    }

    // Clean layer (here FN1, whose reference layer is Default): the layer
    // keeps only the Fn key, and the FN1 keys of the reference layer either
    // leave the other layers or are copied into the cleaned one.
    void cleanLayer_data()
    {
        // keep is the answer to whether to keep the FN1 keys. cleanedCodes is what FN1 holds
        // afterwards, and othersKeepFn1 is whether Default and FN still hold key 57.
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("cleanedCodes");
        QTest::addColumn<bool>("othersKeepFn1");
        QTest::newRow("no") << false << QStringList { "-10" } << false;
        QTest::newRow("yes") << true << QStringList { "-10", "57" } << true;
    }
    void cleanLayer()
    {
        QFETCH(bool, keep);
        QFETCH(QStringList, cleanedCodes);
        QFETCH(bool, othersKeepFn1);
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // Caps is first made the FN1 key in all three layers; the extra key 4 in FN1 is what the
        // clean must remove.
        page.onOnboardKeyboardClicked(57, "Caps");
        page.on_pushButton_Fn1Key_clicked();
        kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "0", "1", "1", "5");
        page.onCurIndexChangedOn_board(1);
        // Answers the keep question without a dialog.
        page.m_confirmKeepFn1 = [&] { return keep; };
        page.onConfigCleanLayer();
        QCOMPARE(lastNotice(page), QString("Clean layer successful"));
        QCOMPARE(kb.keyCodes(1), cleanedCodes);
        // When kept, key 57 is copied back into the cleaned layer with its character "Caps".
        QCOMPARE(kb.item(1, 1, "57").keyChar, keep ? "Caps" : "");
        customKeyInfo info {};
        QCOMPARE(kb.xml().readKeyItem(kb.layerPath(0), "1", "57", info), othersKeepFn1);
        QCOMPARE(kb.xml().readKeyItem(kb.layerPath(2), "1", "57", info), othersKeepFn1);
    }

    // A preset the model has no file for still leaves the layer with its
    // configuration (holding the Fn key); FN1 keys of the reference layer go.
    void presetWithoutFileKeepsConfiguration()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // Every shipped model has its presets: stand in for one that has none.
        qstrncpy(page.m_currentHidInfo.hidName, "KBD999RGB", sizeof(page.m_currentHidInfo.hidName));
        page.onOnboardKeyboardClicked(57, "Caps");
        page.on_pushButton_Fn1Key_clicked();
        // Adds an extra key in Default that the preset must clear, next to the FN1 key set just
        // before.
        kb.xml().addKeyItem(kb.layerPath(0), "1", "4", "A", "0", "1", "1", "5");
        page.onCurIndexChangedOn_board(0);
        // The Dvorak preset on Default leaves each layer with only the Fn key, removes the FN1 key
        // from all three layers, and keeps the configuration and its name.
        page.onConfigDvorak();
        QCOMPARE(lastNotice(page), QString("Fast config successful"));
        QCOMPARE(kb.layerIndices(0), QStringList { "1" });
        QCOMPARE(kb.keyCodes(0), QStringList { "-10" });
        QCOMPARE(kb.keyCodes(1), QStringList { "-10" });
        QCOMPARE(kb.keyCodes(2), QStringList { "-10" });
        QCOMPARE(kb.listNames(), QStringList { "1=NewConfig1" });
    }

    void factoryReset_data()
    {
        // answer is the reply to the confirmation, deviceOpen is whether the interface is still
        // open, and refused is whether the simulated device fails writes.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("deviceOpen");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no") << false << true << false;
        QTest::newRow("yes") << true << true << false;
        QTest::newRow("yes, device gone") << true << false << false;
        QTest::newRow("yes, device refuses the report") << true << true << true;
    }
    void factoryReset()
    {
        QFETCH(bool, answer);
        QFETCH(bool, deviceOpen);
        QFETCH(bool, refused);
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // Puts key 4 into every layer so that a reset, or its absence, can be seen in each file.
        for (int layer = 0; layer < 3; ++layer)
            kb.xml().addKeyItem(kb.layerPath(layer), "1", "4", "A", "0", "1", "1", "5");
        // FN is shown first, so the check that Default is shown and checked after the reset means
        // something.
        page.onCurIndexChangedOn_board(2);
        QList<QStringList> layersBefore;
        for (int layer = 0; layer < 3; ++layer)
            layersBefore << kb.keyCodes(layer);
        hidsim::clearWritten(kb.id);
        // Closing the interface stands for a keyboard that is gone.
        if (!deviceOpen)
            page.m_currentInterface->hidClose();
        if (refused) {
            // A writeFails fault makes the device refuse the reset report.
            hidsim::Faults faults;
            faults.writeFails = true;
            hidsim::setFaults(kb.id, faults);
        }
        // The keep question is answered here too, so no dialog can block the test.
        page.m_confirmKeepFn1 = [] { return true; };
        page.m_confirmFactoryReset = [&] { return answer; };
        page.on_toolButton_RestoreFactorySettings_clicked();
        // When the report cannot be sent, the notice says so and all three layer files keep
        // exactly their earlier keys.
        if (!deviceOpen || refused) {
            // The keyboard was not told: the layers stay as they were.
            QCOMPARE(lastNotice(page), QString("Restore the factory settings failed"));
            for (int layer = 0; layer < 3; ++layer) {
                QVERIFY(kb.keyCodes(layer).contains("4"));
                QCOMPARE(kb.keyCodes(layer), layersBefore.at(layer));
            }
            return;
        }
        // Answering No changes nothing: FN1 still holds key 4, no notice is shown and no 0x14
        // report is written.
        if (!answer) {
            QCOMPARE(kb.keyCodes(1), (QStringList { "-10", "4" }));
            QCOMPARE(lastNotice(page), QString());
            QVERIFY(hidsim::written(kb.id, 0x14).empty());
            return;
        }
        QCOMPARE(lastNotice(page), QString("Restore the factory settings successful"));
        // Default takes the QWERTY preset; FN1 and FN hold the Fn key only.
        QCOMPARE(kb.keyCodes(0).size(), 132);
        // In the QWERTY preset on Default, key 4 maps to itself.
        QCOMPARE(kb.item(0, 1, "4").Value, "4");
        for (int layer = 1; layer < 3; ++layer)
            QCOMPARE(kb.keyCodes(layer), QStringList { "-10" });
        QCOMPARE(page.m_onboardLayer, 0);
        QVERIFY(page.m_onboardInteractive);
        QVERIFY(page.ui->pushButton_Default->isChecked());
        // The reset report arrives asynchronously, so the test waits until exactly one 0x14 report
        // has been written.
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(kb.id, 0x14).size()), 1, AnswerWaitMs);
        const auto report = hidsim::written(kb.id, 0x14).front().bytes;
        // Bytes 0, 1, 5, 6 and 7 of that report are compared with fixed values.
        QCOMPARE(
            (QList<int> { report[0], report[1], report[5], report[6], report[7] }), (QList<int> { 1, 0x14, 0, 1, 0 }));
    }

    // An action on the configurations whose files cannot be written says so,
    // never that it succeeded: the files, the configurations offered and
    // their names stay as they were.
    void actionsNeedTheirFiles_data()
    {
        // Every action except factory reset reports the generic "Operate failed".
        QTest::addColumn<QString>("failure"); // the action is the row's name
        const QString failed = "Operate failed";
        QTest::newRow("fast config") << failed;
        QTest::newRow("clean layer") << failed;
        QTest::newRow("create") << failed;
        QTest::newRow("delete") << failed;
        QTest::newRow("restore") << failed;
        QTest::newRow("rename") << failed;
        QTest::newRow("factory reset") << QString("Restore the factory settings failed");
    }
    void actionsNeedTheirFiles()
    {
        QFETCH(QString, failure);
        // The row name selects the action, so data tag and branch names must match.
        const QString action = QString::fromLatin1(QTest::currentDataTag());
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // A second configuration exists so that delete has something it may remove, and create and
        // delete work on more than the first entry.
        page.onProfileCreateNew(); // a second configuration, so that one can be deleted
        QCOMPARE(lastNotice(page), QString("Create new config successful"));
        page.m_confirmKeepFn1 = [] { return false; };
        page.m_confirmFactoryReset = [] { return true; };
        // Snapshots the list and the three layer files. A file that cannot be opened is recorded
        // as "missing", so a file vanishing also counts as a change.
        auto files = [&] {
            QList<QByteArray> contents;
            for (const std::string &path : { kb.listPath(), kb.layerPath(0), kb.layerPath(1), kb.layerPath(2) }) {
                QFile file(QString::fromStdString(path));
                contents << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing"));
            }
            return contents;
        };
        // The snapshot covers the combo box items, its current text, the keys of the name map
        // joined by commas, and the current name, so any partial update shows up.
        auto offered = [&] {
            QStringList names;
            QComboBox *box = page.ui->comboBox_OnboardProfile;
            for (int i = 0; i < box->count(); ++i)
                names << box->itemText(i);
            return names << box->currentText() << QStringList(page.m_onboardConfigNameMap.keys()).join(',')
                         << page.m_currentOnboardProfileName;
        };
        const QList<QByteArray> filesBefore = files();
        const QStringList offeredBefore = offered();
        {
            // The FileSizeLimit object lives only inside the braces, so the snapshots after it are
            // taken without it.
            FileSizeLimit refused(16);
            if (action == "fast config")
                page.onConfigQWERTY();
            else if (action == "clean layer")
                page.onConfigCleanLayer();
            else if (action == "create")
                page.onProfileCreateNew();
            else if (action == "delete")
                page.onProfileDelete();
            else if (action == "restore")
                page.onProfileRestore();
            else if (action == "rename")
                kb.rename(page.currentOnboardProfileIndex, "Work");
            else if (action == "factory reset")
                page.on_toolButton_RestoreFactorySettings_clicked();
            else
                QFAIL("unknown action");
        }
        // After the failed action the notice, the files and what is offered must all match their
        // state before it.
        QCOMPARE(lastNotice(page), failure);
        QCOMPARE(files(), filesBefore);
        QCOMPARE(offered(), offeredBefore);
    }

    void exportAndImportRoundTrip()
    {
        QTemporaryDir folder;
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        // An FN1 key with value 6 is added, so the import can be checked to carry layer content.
        kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "0", "1", "1", "6");
        kb.rename(1, "Work");
        kb.page().m_chooseExportFolder = [&] { return folder.path(); };
        // The second export writes over Work.xml, and the hook agrees to the replacement.
        kb.page().m_confirmReplaceExport = [] { return true; };
        kb.page().onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Export profile successful"));
        kb.page().onProfileExport();
        const std::string exported = (folder.path() + "/Work.xml").toStdString();
        IndexNameList pairs;
        // The exported file holds one element per layer, numbered 1 to 3, and readProfileList
        // reads exactly those three.
        QCOMPARE(kb.xml().findElement(exported, "3") != nullptr, true);
        kb.xml().readProfileList(exported, pairs);
        QCOMPARE(int(pairs.size()), 3);

        kb.page().m_chooseImportFile = [&] { return QString::fromStdString(exported); };
        // Importing the export adds index 2 to the list and to every layer file, while the current
        // configuration stays 1.
        kb.page().onProfileImport();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile successful"));
        QCOMPARE(kb.listNames(), (QStringList { "1=Work", "2=NewConfig2" }));
        for (int layer = 0; layer < 3; ++layer)
            QCOMPARE(kb.layerIndices(layer), (QStringList { "1", "2" }));
        // The FN1 key with value 6 has arrived under the new index 2 in layer 1.
        QCOMPARE(kb.item(1, 2, "4").Value, "6");
        QCOMPARE(kb.page().currentOnboardProfileIndex, 1);
        QCOMPARE(kb.page().ui->comboBox_OnboardProfile->count(), 2);
    }

    // Export over a file of the same name: an earlier export, or a profile
    // export of that name, is replaced by the configuration's three layers
    // when the user agrees and kept whole when not; any other file is left
    // alone unasked and the export reported as failed, as is a folder that
    // cannot be written.
    void exportReplacesOrRefuses_data()
    {
        // An empty before means the file comes from a real earlier export; otherwise these bytes
        // are written as the existing file.
        QTest::addColumn<QByteArray>("before"); // the file's content; empty: an earlier export
        QTest::addColumn<bool>("writableFolder");
        QTest::addColumn<bool>("answer"); // to the question whether to replace the file
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("succeeds");
        const QByteArray profileExport("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">"
                                       "<config index=\"1\" name=\"Work\"><macro/></config></Parameters>\n");
        // Only files recognised as an earlier export or a profile export lead to the question;
        // plain text, other XML and a missing folder fail without one.
        QTest::newRow("earlier export, replaced") << QByteArray() << true << true << 1 << true;
        QTest::newRow("earlier export, kept") << QByteArray() << true << false << 1 << false;
        QTest::newRow("profile export, replaced") << profileExport << true << true << 1 << true;
        QTest::newRow("profile export, kept") << profileExport << true << false << 1 << false;
        QTest::newRow("other file") << QByteArray("notes, not a profile\n") << true << true << 0 << false;
        QTest::newRow("other xml") << QByteArray("<?xml version=\"1.0\"?><Other/>\n") << true << true << 0 << false;
        QTest::newRow("folder gone") << QByteArray() << false << true << 0 << false;
    }
    void exportReplacesOrRefuses()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, writableFolder);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        QFETCH(bool, succeeds);
        QTemporaryDir root;
        const QString folder = root.path() + "/out";
        QVERIFY(QDir(root.path()).mkdir("out"));
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        kb.rename(1, "Work");
        page.m_chooseExportFolder = [&] { return folder; };
        const QString file = folder + "/Work.xml";
        // The earlier export carries value 6; the key is then removed so the current layers differ
        // from the file.
        if (before.isEmpty()) {
            kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "0", "1", "1", "6");
            page.onProfileExport();
            QCOMPARE(lastNotice(page), QString("Export profile successful"));
            kb.xml().removeKeyItem(kb.layerPath(1), "1", "4");
        } else {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
        // Value 7 marks the latest content, which a successful replacement must contain.
        kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "0", "1", "1", "7");
        // Removing the folder makes the export target unwritable.
        if (!writableFolder)
            QVERIFY(QDir(folder).removeRecursively());
        QFile original(file);
        // Records what is there before the export; this is empty when the folder was removed.
        const QByteArray kept = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
        original.close();
        int questions = 0;
        // Counts how often the replace question is asked, so unasked refusals can be checked.
        page.m_confirmReplaceExport = [&] {
            ++questions;
            return answer;
        };
        page.onProfileExport();
        QCOMPARE(questions, asked);
        QCOMPARE(lastNotice(page), succeeds ? QString("Export profile successful") : QString("Export profile failed"));
        // A missing folder must not be created again by the export, and no file appears in it.
        if (!writableFolder) {
            QVERIFY(!QFile::exists(file));
            return;
        }
        // Every refusal leaves the existing file byte for byte as it was.
        if (!succeeds) {
            QFile after(file);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), kept);
            return;
        }
        // Exactly the three layers of this export, the latest key included.
        QStringList indices;
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&after);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("config"))
                indices << reader.attributes().value("index").toString();
        }
        // The replaced file holds the three layer elements numbered 1 to 3, and nothing left from
        // the old content.
        QCOMPARE(indices, (QStringList { "1", "2", "3" }));
        customKeyInfo info {};
        // Element 2 is the FN1 layer and must hold key 4 with the latest value 7.
        QVERIFY(kb.xml().readKeyItem(file.toStdString(), "2", "4", info));
        QCOMPARE(QByteArray(info.Value), QByteArray("7"));
        // No temporary or backup file, hidden ones included, may remain beside the result.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "Work.xml" });
    }

    // Unless a test answers it, the question is the program's Yes/No message
    // box titled "Tip"; No keeps the earlier export.
    void exportAsksInAMessageBox()
    {
        QTemporaryDir folder;
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        page.m_chooseExportFolder = [&] { return folder.path(); };
        // The first export creates NewConfig1.xml; the key added below makes the second export
        // differ from it.
        page.onProfileExport();
        QCOMPARE(lastNotice(page), QString("Export profile successful"));
        const QString file = folder.filePath("NewConfig1.xml");
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray kept = earlier.readAll();
        earlier.close();
        kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "0", "1", "1", "7");

        QString title, text;
        QStringList buttons;
        QElapsedTimer waited;
        waited.start();
        // The answer is a std::function, so the lambda can reschedule itself through the
        // reference. It polls every 10 ms until the modal box appears, and gives up after
        // AnswerWaitMs.
        std::function<void()> answer;
        QObject scope; // ends the checks still pending when the test returns
        answer = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                if (waited.elapsed() < AnswerWaitMs)
                    QTimer::singleShot(10, &scope, answer);
                return;
            }
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // It clicks No, which must keep the earlier export.
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("No"))
                    button->click();
            }
        };
        // This is scheduled before the export because the export blocks in the message box's own
        // event loop, and the timer fires inside that loop.
        QTimer::singleShot(0, &scope, answer);
        page.onProfileExport();
        // The title, the text and the button names are read from the box that the export opened.
        QCOMPARE(title, QString("Tip"));
        QCOMPARE(text, QString("The file already exists, do you want to replace it?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList { "No", "Yes" }));
        QCOMPARE(lastNotice(page), QString("Export profile failed"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), kept);
    }

    // A name that would lead out of the chosen folder stays a file name in it.
    void exportNameStaysInFolder()
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir("inner");
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        // The name "../../escape" would point two folders up if used as a path.
        kb.rename(1, "../../escape");
        const QString inner = folder.path() + "/inner";
        kb.page().m_chooseExportFolder = [&] { return inner; };
        kb.page().onProfileExport();
        // The outer folder stays empty and the inner one gets exactly one file, so the name was
        // kept inside the chosen folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(inner).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // An empty folder choice is refused with a notice instead of exporting.
        kb.page().m_chooseExportFolder = [] { return QString(); };
        kb.page().onProfileExport();
        QCOMPARE(lastNotice(kb.page()), QString("Please select save directory first"));
    }

    void importRefusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not xml") << QByteArray("\x01\x02garbage");
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><Other><config index=\"1\"/></Other>");
        // The spaces alone are kMaxImportFileSize bytes, so the whole file is larger than the
        // limit.
        QTest::newRow("oversized") << QByteArray("<?xml version=\"1.0\"?><Parameters>")
                + QByteArray(int(DDevicePage::kMaxImportFileSize), ' ') + QByteArray("</Parameters>");
        // Empty content means no file is written at all, as the check below shows, so this row
        // imports a path that does not exist.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("no configuration") << QByteArray("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"/>");
        QTest::newRow("children without index")
            << QByteArray("<?xml version=\"1.0\"?><Parameters><config name=\"x\"/></Parameters>");
        // A file nested 40000 levels deep must also be refused.
        QTest::newRow("nested 40000 levels") << deeplyNestedFile();
    }
    void importRefusesBadFiles()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = folder.path() + "/in.xml";
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        kb.page().m_chooseImportFile = [&] { return path; };
        kb.page().onProfileImport();
        QCOMPARE(lastNotice(kb.page()), QString("Import profile failed"));
        // Every bad file leaves the list and the combo box with the single first configuration.
        QCOMPARE(kb.listNames(), QStringList { "1=NewConfig1" });
        QCOMPARE(kb.page().ui->comboBox_OnboardProfile->count(), 1);
        // An empty file choice is refused with its own notice.
        kb.page().m_chooseImportFile = [] { return QString(); };
        kb.page().onProfileImport();
        QCOMPARE(lastNotice(kb.page()), QString("Please select import file first"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_OnboardConfigs)
#include "tst_onboardconfigs.moc"
