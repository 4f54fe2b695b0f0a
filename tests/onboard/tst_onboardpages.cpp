// The three on-board key-function pages on their own: what each option saves
// into a layer file, the connection patterns, the model options, apply mode
// 0 and a layer without the configuration.
#include "DKeyConfigFunctionPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DSideLightCustomEventPage.h"
#include "MainHidInterFace.h"
#include "customKeyInfo.h"
#include "ui_DKeyConfigFunctionPage.h"
#include "xmlInterface.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A layer file in a temporary directory, holding configuration "1" named Profile1 and no key
// items. path is kept as a member because every xml call takes its const char*. Members are
// destroyed in reverse order, so the directory is removed last.
struct LayerFile
{
    LayerFile()
    {
        path = (dir.path() + "/layer.xml").toLocal8Bit();
        xml.createXmlFile(path.constData());
        xml.addProfile(path.constData(), "1", "Profile1", "", "", 0);
    }
    // Starts from a value-initialized record, so whatever readKeyItem does not fill stays at its
    // default.
    customKeyInfo item(const char *keyCode)
    {
        customKeyInfo info {};
        xml.readKeyItem(path.constData(), "1", keyCode, info);
        return info;
    }
    // Counts the key codes of configuration 1. The tests use it to tell a save that replaces an
    // item from one that adds a second.
    int itemCount()
    {
        std::list<std::string> codes;
        xml.readKeyCodeList(path.constData(), "1", codes);
        return int(codes.size());
    }
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray path;
};

// Points a page at key 4 ("A") of configuration 1 of the layer, as the device
// page does when it opens an on-board page.
template <typename PageT> void open(PageT &page, LayerFile &layer, int operateType, MainHidInterFace *hid = nullptr)
{
    page.setOperateType(operateType);
    page.setInterfaces(hid, &layer.xml);
    page.setKeyInfo(4, "A");
    page.setFilePath("", layer.path.constData());
    page.resetSelection();
    page.setApplyMode(1);
}

// If no button has that name, QVERIFY2 records the failure with the name and returns from this
// helper only, so the calling test goes on.
void click(QWidget &page, const QString &name)
{
    auto *button = page.findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Example: radioButton_LockWin saves keyChar A, operateType 19, repeatNum 1, mode 2 and Value 1,
// which gives "A/19/1/2/1".
QString saved(const customKeyInfo &info)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(info.keyChar, info.operateType, info.repeatNum, info.mode, info.Value);
}

} // namespace

class tst_OnboardPages : public QObject
{
    Q_OBJECT

private slots:
    // Each option of a page saves its item at once (apply mode 1), as
    // keyChar/operateType/repeatNum/mode/Value.
    void optionSavesItem_data()
    {
        // The page column picks the page and the operate type open() gives it: key 19, kb 20, side
        // 30. The saved operateType can differ from that: on the kb page
        // radioButton_BrightnessDown saves 21 and radioButton_SpeedLessen 22, so each option sets
        // its own type.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("item");
        const QString key = "key";
        QTest::newRow("lock keyboard") << key << "radioButton_LockKeyboard" << "A/19/1/0/0";
        QTest::newRow("win loop") << key << "radioButton_SwitchLoopWin" << "A/19/1/2/0";
        QTest::newRow("lock win") << key << "radioButton_LockWin" << "A/19/1/2/1";
        QTest::newRow("unlock win") << key << "radioButton_UnlockWin" << "A/19/1/2/2";
        QTest::newRow("default layer") << key << "radioButton_DefaultLayer" << "A/19/1/8/0";
        QTest::newRow("fn layer") << key << "radioButton_FNLayer" << "A/19/1/8/1";
        QTest::newRow("fn1 layer") << key << "radioButton_FN1Layer" << "A/19/1/8/2";
        QTest::newRow("power") << key << "radioButton_PowerQuery" << "A/19/1/10/0";
        QTest::newRow("usb") << key << "radioButton_USB" << "A/19/1/11/2,0";
        QTest::newRow("2.4g") << key << "radioButton_24G" << "A/19/1/11/1,0";
        QTest::newRow("lock f keys") << key << "radioButton_LockF1toF12" << "A/19/1/12/0";
        QTest::newRow("lcd on/off") << key << "radioButton_Lcd_OpenOrClose" << "A/19/1/13/0";
        QTest::newRow("lcd home") << key << "radioButton_Lcd_HomeOrView" << "A/19/1/13/1";
        QTest::newRow("logo") << key << "radioButton_LogoAllLight" << "A/19/1/14/2";

        const QString kb = "kb";
        QTest::newRow("kb overall") << kb << "radioButton_OverallLightList" << "A/20/1/1/0";
        QTest::newRow("kb static") << kb << "radioButton_StaticMode" << "A/20/1/1/3";
        QTest::newRow("kb brightness -") << kb << "radioButton_BrightnessDown" << "A/21/1/1/1";
        QTest::newRow("kb speed -") << kb << "radioButton_SpeedLessen" << "A/22/1/1/1";
        QTest::newRow("kb direction loop") << kb << "radioButton_DirectionLoop" << "A/23/1/1/2";
        QTest::newRow("kb top colour") << kb << "radioButton_TopColor" << "A/24/1/1/1";
        QTest::newRow("kb custom 2") << kb << "radioButton_IntoCustomLight02" << "A/25/1/1/1";
        QTest::newRow("kb close all") << kb << "radioButton_CloseAll" << "A/26/1/0/0";
        QTest::newRow("kb close back") << kb << "radioButton_CloseBackLight" << "A/26/1/0/1";
        QTest::newRow("kb stop back") << kb << "radioButton_StopBackLight" << "A/26/1/1/0";
        QTest::newRow("kb recording") << kb << "radioButton_LightRecording" << "A/27/1/1/0";

        const QString side = "side";
        QTest::newRow("side all light") << side << "radioButton_AllLightList" << "A/30/1/1/2";
        QTest::newRow("side brightness -") << side << "radioButton_BrightnessDown" << "A/31/1/1/1";
        QTest::newRow("side speed +") << side << "radioButton_SpeedAdd" << "A/32/1/1/0";
        QTest::newRow("side bottom colour") << side << "radioButton_BottomColor" << "A/33/1/1/2";
        QTest::newRow("side close") << side << "radioButton_CloseSideLight" << "A/34/1/0/2";
        QTest::newRow("side stop") << side << "radioButton_StopSideLight" << "A/34/1/1/0";
    }
    void optionSavesItem()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, item);
        LayerFile layer;
        // The key holds another function first: the save replaces it.
        layer.xml.addKeyItem(layer.path.constData(), "1", "4", "A", "3", "1", "1", "2");
        // All three pages are built for every row, but only the one named by the row is opened and
        // clicked.
        DKeyConfigFunctionPage key;
        DKeyboardLightCustomEventPage kb;
        DSideLightCustomEventPage side;
        QWidget *widget = nullptr;
        if (page == "key") {
            open(key, layer, 19);
            widget = &key;
        } else if (page == "kb") {
            open(kb, layer, 20);
            widget = &kb;
        } else {
            open(side, layer, 30);
            widget = &side;
        }
        // The spies connect through the SIGNAL string, which must match the declared signal names
        // letter for letter, or the spy never counts.
        QSignalSpy update(widget, SIGNAL(sigShoudUpdateKeyboard(int)));
        QSignalSpy success(widget, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        click(*widget, option);
        QCOMPARE(saved(layer.item("4")), item);
        // One item after the click shows that the save overwrote the key's earlier item instead of
        // adding a second one.
        QCOMPARE(layer.itemCount(), 1);
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.at(0).at(0).toInt(), 4);
        QCOMPARE(success.count(), 1);
        // The option already checked saves again.
        click(*widget, option);
        QCOMPARE(success.count(), 2);
        QCOMPARE(layer.itemCount(), 1);
    }

    // Bluetooth opens the patterns and saves nothing until a pattern is
    // clicked; another connection afterwards hides the patterns again.
    void bluetoothPatterns()
    {
        // Each row starts from a fresh LayerFile with no key items, so the counts below start at
        // zero.
        LayerFile layer;
        DKeyConfigFunctionPage page;
        open(page, layer, 19);
        QSignalSpy success(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        page.ui->radioButton_Bluetooth->click();
        QVERIFY(page.ui->frame_Bluetooth->isVisibleTo(&page));
        // Choosing Bluetooth preselects Pattern1 but writes nothing; only clicking a pattern
        // saves.
        QVERIFY(page.ui->radioButton_Pattern1->isChecked());
        QVERIFY(page.ui->radioButton_Bluetooth->isChecked());
        QCOMPARE(success.count(), 0);
        QCOMPARE(layer.itemCount(), 0);
        page.ui->radioButton_Pattern1->click();
        QCOMPARE(QString(layer.item("4").Value), QString("0,0"));
        page.ui->radioButton_Pattern3->click();
        // The pattern number shows in the second value: Pattern1 saves "0,0" and Pattern3 "0,2".
        QCOMPARE(QString(layer.item("4").Value), QString("0,2"));
        QVERIFY(page.ui->radioButton_Bluetooth->isChecked());
        QVERIFY(page.ui->frame_Bluetooth->isVisibleTo(&page));
        page.ui->radioButton_USB->click();
        QCOMPARE(QString(layer.item("4").Value), QString("2,0"));
        QVERIFY(!page.ui->frame_Bluetooth->isVisibleTo(&page));
        // Three saves: Pattern1, Pattern3 and USB. The Bluetooth click itself is not counted.
        QCOMPARE(success.count(), 3);
    }

    // The LCD and logo options follow the device's model; one model hides the
    // USB and 2.4G switching.
    void modelOptions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lcd");
        QTest::addColumn<bool>("logo");
        QTest::newRow("lcd keyboard") << "KBD104BTRGB" << true << false;
        QTest::newRow("other lcd keyboard") << "KBD082BTRGB" << true << false;
        QTest::newRow("logo keyboard") << "KBD107BTRGB" << false << true;
        QTest::newRow("other") << "KBD155BTRGB" << false << false;
        // The lower-case model gets neither the LCD nor the logo options, so the model match is
        // case-sensitive.
        QTest::newRow("case differs") << "kbd104btrgb" << false << false;
    }
    void modelOptions()
    {
        QFETCH(QString, model);
        QFETCH(bool, lcd);
        QFETCH(bool, logo);
        LayerFile layer;
        MainHidInterFace hid(0, model);
        DKeyConfigFunctionPage page;
        open(page, layer, 19, &hid);
        QCOMPARE(page.ui->radioButton_Lcd_OpenOrClose->isVisibleTo(&page), lcd);
        QCOMPARE(page.ui->radioButton_LogoAllLight->isVisibleTo(&page), logo);
        QCOMPARE(page.ui->radioButton_LogoAllLight->text(), QString("Logo Overall light"));
        // updataAllUI is run again, as after a change of language, and must keep the logo caption.
        page.updataAllUI();
        QCOMPARE(page.ui->radioButton_LogoAllLight->text(), QString("Logo Overall light"));
        QVERIFY(page.ui->radioButton_USB->isVisibleTo(&page));
        // setUsb24GSwitchHidden(1) hides USB and 2.4G but keeps Bluetooth; 0 shows them again.
        page.setUsb24GSwitchHidden(1);
        QVERIFY(!page.ui->radioButton_USB->isVisibleTo(&page));
        QVERIFY(!page.ui->radioButton_24G->isVisibleTo(&page));
        QVERIFY(page.ui->radioButton_Bluetooth->isVisibleTo(&page));
        page.setUsb24GSwitchHidden(0);
        QVERIFY(page.ui->radioButton_24G->isVisibleTo(&page));
    }

    // With OK and Cancel shown a choice waits for OK; OK before any choice
    // and Cancel write nothing.
    void applyModeZeroWaitsForOk()
    {
        LayerFile layer;
        DKeyboardLightCustomEventPage page;
        // open() is not used here, so the page starts with no operate type and no cleared
        // selection; the first OK therefore has nothing to write.
        page.setInterfaces(nullptr, &layer.xml);
        page.setKeyInfo(4, "A");
        page.setFilePath("", layer.path.constData());
        page.setApplyMode(0);
        QSignalSpy success(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        QSignalSpy cancel(&page, SIGNAL(sigClickedCancel()));
        click(page, "pushButton_OK");
        QCOMPARE(layer.itemCount(), 0);
        // Opened from its menu button the page holds operateType 20 and no
        // value yet: OK still writes nothing.
        page.setOperateType(20);
        click(page, "pushButton_OK");
        QCOMPARE(layer.itemCount(), 0);
        // In apply mode 0 a choice is only held and not written.
        click(page, "radioButton_SpeedLessen");
        QCOMPARE(layer.itemCount(), 0);
        click(page, "pushButton_Cancel");
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(layer.itemCount(), 0);
        // OK after Cancel still writes SpeedLessen ("A/22/1/1/1"), so Cancel emits its signal but
        // keeps the held choice.
        click(page, "pushButton_OK");
        QCOMPARE(saved(layer.item("4")), QString("A/22/1/1/1"));
        QCOMPARE(success.count(), 1);
    }

    // A layer that lacks the configuration, or a layer file that is missing,
    // takes no item: the page then says the save failed (for the device
    // page's notice) and never claims success.
    void missingConfigurationIsNoSuccess_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("operateType");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("missingFile"); // else a missing configuration
        // The operate type is passed to open() per row: the keyboard row opens with 21 but clicks
        // radioButton_LightRecording.
        QTest::newRow("side light, no configuration") << "side" << 30 << "radioButton_SpeedAdd" << false;
        QTest::newRow("side light, no file") << "side" << 30 << "radioButton_SpeedAdd" << true;
        QTest::newRow("back light, no configuration") << "keyboard" << 21 << "radioButton_LightRecording" << false;
        QTest::newRow("key function, no configuration") << "key" << 19 << "radioButton_PowerQuery" << false;
        QTest::newRow("key function, no file") << "key" << 19 << "radioButton_PowerQuery" << true;
    }
    void missingConfigurationIsNoSuccess()
    {
        QFETCH(QString, page);
        QFETCH(int, operateType);
        QFETCH(QString, option);
        QFETCH(bool, missingFile);
        LayerFile layer;
        std::unique_ptr<QWidget> widget;
        if (page == "side") {
            auto *p = new DSideLightCustomEventPage;
            widget.reset(p);
            open(*p, layer, operateType);
            // The layer file holds only configuration "1", so index 2 points the page at a
            // configuration that does not exist.
            p->m_profileIndex = 2;
            if (missingFile)
                p->setFilePath("", (layer.dir.path() + "/missing.xml").toLocal8Bit().constData());
        } else if (page == "keyboard") {
            auto *p = new DKeyboardLightCustomEventPage;
            widget.reset(p);
            open(*p, layer, operateType);
            p->m_profileIndex = 2;
        } else {
            auto *p = new DKeyConfigFunctionPage;
            widget.reset(p);
            open(*p, layer, operateType);
            // With a missing file the key page keeps index 1, which exists, so the failure comes
            // from the file alone; the side-light row with a missing file has both faults.
            p->m_profileIndex = missingFile ? 1 : 2;
            if (missingFile)
                p->setFilePath("", (layer.dir.path() + "/missing.xml").toLocal8Bit().constData());
        }
        // Taken before the click, so any item the failed save might add would show as a
        // difference.
        const int itemsBefore = layer.itemCount();
        QSignalSpy update(widget.get(), SIGNAL(sigShoudUpdateKeyboard(int)));
        QSignalSpy success(widget.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        QSignalSpy failed(widget.get(), SIGNAL(sigCustomKeyInfoSaveFailed(QString)));
        click(*widget, option);
        QCOMPARE(update.count(), 0);
        QCOMPARE(success.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(layer.itemCount(), itemsBefore);
        // The failed save must not create the missing file either.
        QVERIFY(!QFile::exists(layer.dir.path() + "/missing.xml"));
    }
};

QTEST_MAIN(tst_OnboardPages)
#include "tst_onboardpages.moc"
