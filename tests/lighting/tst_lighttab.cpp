// The device page's light tab over simulated devices: mode buttons per zone
// and device kind, the buttons a device's lists show, the on/off and
// synchronisation switches with their reports, the light setting payload,
// the unsaved-light state with the settings panel, a colour picked on the
// wheel, device reports, and the engines on device switches and removal.
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "HidListItem.h"
#include "MainHidInterFace.h"
#include "SVColorArea.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "tst_lighttab_support.h"
#include "ui_ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace DevicePageTestSupport;
using namespace LightTabSupport;

class tst_LightTab : public QObject
{
    Q_OBJECT

    // Rows of one table share one opened device of a model: opening a device
    // takes the link's start-up, and the rows only need one.
    std::unique_ptr<Page> m_shared;
    QString m_sharedModel;
    QByteArray m_sharedFunction;
    int m_sharedId = 0;

    DDevicePage &sharedPage(const QString &model)
    {
        if (!m_shared || m_sharedModel != model) {
            m_shared.reset();
            resetSimulator();
            m_shared = std::make_unique<Page>();
            m_sharedModel = model;
            m_sharedId = openDevice(*m_shared->page, model);
        }
        currentDeviceId() = m_sharedId;
        return *m_shared->page;
    }

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        if (m_sharedFunction == QTest::currentTestFunction())
            return;
        m_shared.reset();
        m_sharedFunction = QTest::currentTestFunction();
        resetSimulator();
    }
    void cleanupTestCase() { m_shared.reset(); }

    void keyModeButtons_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("ledType"); // -1: the click changes nothing
        QTest::newRow("keyboard Static") << "KBD101RGB" << 0 << 0;
        QTest::newRow("keyboard Neon") << "KBD101RGB" << 1 << 3;
        QTest::newRow("keyboard Twinkle") << "KBD101RGB" << 4 << 9;
        QTest::newRow("keyboard Snack") << "KBD101RGB" << 5 << 5;
        QTest::newRow("keyboard Speed Respond") << "KBD101RGB" << 9 << 12;
        QTest::newRow("keyboard Reactive") << "KBD101RGB" << 10 << 6;
        QTest::newRow("keyboard Cross") << "KBD101RGB" << 12 << 11;
        QTest::newRow("keyboard DPI") << "KBD101RGB" << 13 << -1;
        QTest::newRow("keyboard Musical Rhythm") << "KBD101RGB" << 14 << 100;
        QTest::newRow("keyboard Fireworks") << "KBD101RGB" << 17 << 16;
        QTest::newRow("mouse Twinkle") << "MSD001" << 4 << 6;
        QTest::newRow("mouse Snack") << "MSD001" << 5 << 4;
        QTest::newRow("mouse Speed Respond") << "MSD001" << 9 << 8;
        QTest::newRow("mouse Reactive") << "MSD001" << 10 << 5;
        QTest::newRow("mouse Radar") << "MSD001" << 6 << -1;
    }
    void keyModeButtons()
    {
        QFETCH(QString, model);
        QFETCH(int, button);
        QFETCH(int, ledType);
        DDevicePage &page = sharedPage(model);
        QVERIFY(m_sharedId);
        const bool mouse = model.startsWith("MSD");
        page.onCurIndexChangedMainPage(0);
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(page.m_isLightChangeUnsaved, false);
        const int before = page.m_colorWheelTool->m_colorInfoData.ledType;
        page.m_keyboardLightGroup->button(button)->click();

        QCOMPARE(page.m_isLightChangeUnsaved, true);
        QCOMPARE(page.m_keyboardLightModeId, button);
        const auto *clicked = static_cast<CustomButton *>(page.m_keyboardLightGroup->button(button));
        if (ledType < 0) {
            QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, before);
            for (QAbstractButton *b : page.m_keyboardLightGroup->buttons())
                QVERIFY(!static_cast<CustomButton *>(b)->isSelected());
            return;
        }
        QVERIFY(clicked->isSelected());
        QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, ledType);
        if (mouse) {
            QCOMPARE(page.m_currentLink->m_mouseLightType, ledType);
        } else {
            QCOMPARE(page.m_currentLink->m_keyboardLightType, ledType);
            QCOMPARE(page.m_lightDealMain->m_keyMode, ledType);
            QCOMPARE(page.m_lightDealMain->m_rhythmStatus, ledType == 100);
        }
    }

    void sideModeButtonsAndCancel()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(openDevice(page, "KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        page.ui->pushButton_SideLed->click();
        QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_SideLed);
        QVERIFY(page.m_colorWheelTool->m_sideLedSelected);
        QVERIFY(page.m_lightDealMain->m_sidePresent);

        const QList<QPair<int, int>> clicks { { 1, 4 }, { 4, 3 }, { 5, 5 }, { 2, 1 } };
        for (const auto &click : clicks) {
            page.m_sideLightGroup->button(click.first)->click();
            QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, click.second);
            QCOMPARE(page.m_sideLightModeId, click.first);
            QVERIFY(static_cast<CustomButton *>(page.m_sideLightGroup->button(click.first))->isSelected());
        }
        // Cancel on the side zone: the side Static button, unsaved, nothing sent.
        page.m_isLightChangeUnsaved = false;
        const int id = currentDeviceId();
        QVERIFY(answersHandled(page.m_currentLink, id));
        hidsim::clearWritten(id);
        page.onLightCancelSettings(1);
        QVERIFY(page.m_isLightChangeUnsaved);
        QCOMPARE(page.m_sideLightModeId, 0);
        QVERIFY(page.ui->toolButton_SideStatic->isSelected());
        QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, 0);
        QVERIFY(!page.ui->toolButton_SideBreath->isSelected());
        QVERIFY(hidsim::written(id, 0x08).empty());
    }

    void buttonsFromTheDeviceLists_data()
    {
        QTest::addColumn<QList<int>>("keyboardList");
        QTest::addColumn<QList<int>>("sideList");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty lists") << QList<int>() << QList<int>() << QStringList { "toolButton_CustomLed" };
        QTest::newRow("DPI and rhythm never")
            << QList<int> { 13, 100, 0, 3, 17, 99 } << QList<int> { 4, 3 }
            << QStringList { "toolButton_Static", "toolButton_Neon", "toolButton_CustomLed", "toolButton_SideNeon",
                   "toolButton_SideCollision" };
        QTest::newRow("all") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16 }
                             << QList<int> { 0, 1, 2, 3, 4, 5, 9 }
                             << QStringList { "toolButton_Static", "toolButton_Neon", "toolButton_Breath",
                                    "toolButton_Wave", "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar",
                                    "toolButton_Aurora", "toolButton_Ripple", "toolButton_SpeedRespond",
                                    "toolButton_Reactive", "toolButton_CustomLed", "toolButton_Cross",
                                    "toolButton_AutoRipple", "toolButton_Striation", "toolButton_Fireworks",
                                    "toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                                    "toolButton_SideWave", "toolButton_SideCollision", "toolButton_SideClose" };
    }
    void buttonsFromTheDeviceLists()
    {
        QFETCH(QList<int>, keyboardList);
        QFETCH(QList<int>, sideList);
        QFETCH(QStringList, shown);
        DDevicePage &page = sharedPage("KBD101RGB");
        QVERIFY(m_sharedId);
        DDeviceKeyboardLink *link = page.m_currentLink;
        link->m_keyboardLightTypeList = keyboardList;
        link->m_keyboardSpeedMax = 7;
        link->m_keyboardBrightnessMax = 6;
        link->m_sideLightTypeList = sideList;
        link->m_sideSpeedMax = 3;
        link->m_sideBrightnessMax = 2;
        page.updateKeyboardLightModes();
        page.updateSideLightModes();
        QStringList visible;
        for (QAbstractButton *b : page.m_keyboardLightGroup->buttons() + page.m_sideLightGroup->buttons())
            if (!b->isHidden())
                visible << b->objectName();
        std::sort(visible.begin(), visible.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(visible, shown);
        QCOMPARE(page.ui->frame_19->isHidden(), sideList.isEmpty());
        QCOMPARE(page.m_colorWheelTool->keyboardSpeedMax, 7);
        QCOMPARE(page.m_colorWheelTool->keyboardBrightnessMax, 6);
        QCOMPARE(page.m_colorWheelTool->sideSpeedMax, 3);
        QCOMPARE(page.m_colorWheelTool->sideBrightnessMax, 2);
    }

    void lightSettingPayload_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QList<int>>("fields"); // ledType .. ledOpenOrClose (12 values)
        QTest::addColumn<QByteArray>("bytes"); // bytes 5 to 17
        QTest::newRow("keys static full colour sent single")
            << 0 << QList<int> { 0, 4, 2, 255, 0, 0, 0, 0, 255, 0, 1, 0 }
            << QByteArray::fromHex("0e 00 04 02 ff 00 00 00 00 ff 00 00 00");
        QTest::newRow("keys wave full colour") << 0 << QList<int> { 2, 3, 1, 10, 20, 30, 40, 50, 60, 3, 1, 0 }
                                               << QByteArray::fromHex("0e 02 03 01 0a 14 1e 28 32 3c 03 01 00");
        QTest::newRow("keys low eight bits") << 0 << QList<int> { 1, 300, 257, 256, 511, 0, 0, 0, 0, 0, 0, 1 }
                                             << QByteArray::fromHex("0e 01 2c 01 00 ff 00 00 00 00 00 00 01");
        QTest::newRow("side static") << 1 << QList<int> { 0, 4, 4, 0, 255, 0, 1, 2, 3, 1, 1, 0 }
                                     << QByteArray::fromHex("0d 00 04 04 00 ff 00 01 02 03 01 00 00");
        QTest::newRow("side collision") << 1 << QList<int> { 3, 2, 1, 9, 8, 7, 6, 5, 4, 0, 1, 0 }
                                        << QByteArray::fromHex("0d 03 02 01 09 08 07 06 05 04 00 01 00");
    }
    void lightSettingPayload()
    {
        QFETCH(int, zone);
        QFETCH(QList<int>, fields);
        QFETCH(QByteArray, bytes);
        DDevicePage &page = sharedPage("KBD101RGB");
        const int id = m_sharedId;
        QVERIFY(id);
        // Nothing sent before (by the load or an earlier row) is counted.
        QVERIFY(answersHandled(page.m_currentLink, id));
        colorInfoData d = fromFields(fields);
        d.ledKeyboardOrSide = zone;
        d.ledUpdate = 77;
        page.m_colorWheelTool->m_colorInfoData = d;
        const uint8_t command = zone == 0 ? 0x07 : 0x08;
        hidsim::clearWritten(id);
        if (zone == 0)
            page.onSendSetKeyboardColorData();
        else
            page.onSendSetSideColorData();
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, command).size()), 1, 30000);
        const hidsim::Report r = hidsim::written(id, command).front().bytes;
        QCOMPARE(r[0], uint8_t(0x01));
        QCOMPARE(r[2], uint8_t(0));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.data()) + 5, 13), bytes);
        for (int i = 18; i < 64; ++i)
            QCOMPARE(int(r[size_t(i)]), 0);
        QCOMPARE(zone == 0 ? page.m_keyboardLightUsingIndex : page.m_sideLightUsingIndex, fields.at(0));
    }

    void lightOnOff()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        // What loading the keyboard sent (its light settings among them) is
        // on the wire and answered before the counting starts.
        QVERIFY(answersHandled(page.m_currentLink, id));
        const std::string path = profilePathOf(id).toStdString();
        // A stored Static item with the full-colour flag: the on/off report
        // keeps the flag where the OK report clears it.
        xmlInterface &xml = *fixture.xml;
        colorInfoData stored {};
        QVERIFY(xml.readLightItem(path, "1", 0, xml.getLightUsingIndex(path, "1", 0), stored));
        stored.ledType = 0;
        stored.ledModeType = 1;
        stored.ledKeyboardOrSide = 0;
        if (xml.lightItemExists(path, "1", 0, 0))
            QVERIFY(xml.updateLightItem(path, "1", 0, 0, stored));
        else
            QVERIFY(xml.addLightItem(path, "1", stored));
        QVERIFY(xml.setLightUsingIndex(path, "1", 0, 0));
        hidsim::clearWritten(id);

        page.ui->pushButton_LightOnOff->click();
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), 1);
        QCOMPARE(xml.readLightItemOpenOrClose(path, "1", 0, 0), 1);
        QCOMPARE(page.m_ledOpenOrClose, 1);
        QVERIFY(page.ui->frame_Custom->isHidden());
        QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains("ledOff.png"));
        QCOMPARE(lastNotice(page), QString("Close light successful"));
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x07).size()), 1, 30000);
        hidsim::Report r = hidsim::written(id, 0x07).front().bytes;
        QCOMPARE(int(r[5]), 14);
        QCOMPARE(int(r[6]), 0);
        QCOMPARE(int(r[16]), 1);
        QCOMPARE(int(r[17]), 1);

        // Entering the tab again with the light off hides the settings.
        page.onCurIndexChangedMainPage(0);
        page.onCurIndexChangedMainPage(1);
        QVERIFY(page.ui->frame_Custom->isHidden());

        page.ui->pushButton_LightOnOff->click();
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), 0);
        QVERIFY(!page.ui->frame_Custom->isHidden());
        QCOMPARE(lastNotice(page), QString("Open light successful"));
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x07).size()), 2, 30000);
        QCOMPARE(int(hidsim::written(id, 0x07).back().bytes[17]), 0);

        // When the device refuses the report or is closed, the profile and
        // the switch stay as they are and the failure is shown.
        hidsim::Faults faults;
        faults.writeFails = true;
        hidsim::setFaults(id, faults);
        page.ui->pushButton_LightOnOff->click();
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), 0);
        QCOMPARE(xml.readLightItemOpenOrClose(path, "1", 0, 0), 0);
        QCOMPARE(page.m_ledOpenOrClose, 0);
        QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains("ledOn.png"));
        QCOMPARE(lastNotice(page), QString("Close light failed"));
        page.m_notice->showTextDefault(QString());
        hidsim::setFaults(id, hidsim::Faults());
        page.m_currentInterface->hidClose();
        page.ui->pushButton_LightOnOff->click();
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), 0);
        QCOMPARE(xml.readLightItemOpenOrClose(path, "1", 0, 0), 0);
        QCOMPARE(page.m_ledOpenOrClose, 0);
        QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains("ledOn.png"));
        QVERIFY(!page.ui->frame_Custom->isHidden());
        QCOMPARE(lastNotice(page), QString("Close light failed"));
    }

    void mouseLightOnOff()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "MSD001");
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        // The reports of loading the mouse are written before a marker report.
        QVERIFY(flushed(page.m_currentLink, id));
        hidsim::clearWritten(id);
        page.ui->pushButton_LightOnOff->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x42).size()), 1, 30000);
        const hidsim::Report r = hidsim::written(id, 0x42).front().bytes;
        QCOMPARE(int(r[2]), 0);
        QCOMPARE(int(r[5]), 14);
        QCOMPARE(int(r[17]), 1);
        QVERIFY(hidsim::written(id, 0x07).empty());
        QCOMPARE(lastNotice(page), QString("Close light successful"));

        // A mouse that refuses the report, or is closed, keeps its light and
        // the profile says so.
        const std::string path = profilePathOf(id).toStdString();
        for (bool closed : { false, true }) {
            page.m_notice->showTextDefault(QString());
            hidsim::Faults faults;
            faults.writeFails = !closed;
            hidsim::setFaults(id, faults);
            if (closed)
                page.m_currentInterface->hidClose();
            page.ui->pushButton_LightOnOff->click();
            QCOMPARE(lastNotice(page), QString("Open light failed"));
            QCOMPARE(fixture.xml->getLightOpenOrClose(path, "1"), 1);
            QCOMPARE(page.m_ledOpenOrClose, 1);
            QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains("ledOff.png"));
        }
    }

    // A second click on the switch while its report waits for the device
    // belongs to the toggle under way: one report, one toggle.
    void lightSwitchIgnoresClicksWhileWaiting()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        const std::string path = profilePathOf(id).toStdString();
        QCOMPARE(fixture.xml->getLightOpenOrClose(path, "1"), 0);
        QVERIFY(answersHandled(page.m_currentLink, id));
        hidsim::clearWritten(id);
        int writtenAtSecondClick = -1;
        bool waitingAtSecondClick = false;
        QTimer::singleShot(0, &page, [&] {
            // The first report may or may not have left the queue yet.
            writtenAtSecondClick = int(hidsim::written(id, 0x07).size());
            waitingAtSecondClick = page.m_lightSwitchBusy;
            page.ui->pushButton_LightOnOff->click();
        });
        page.ui->pushButton_LightOnOff->click();
        QVERIFY(waitingAtSecondClick);
        QVERIFY(writtenAtSecondClick == 0 || writtenAtSecondClick == 1);
        QCOMPARE(lastNotice(page), QString("Close light successful"));
        QCOMPARE(fixture.xml->getLightOpenOrClose(path, "1"), 1);
        QCOMPARE(page.m_ledOpenOrClose, 1);
        QCoreApplication::processEvents();
        QCOMPARE(int(hidsim::written(id, 0x07).size()), 1);
        // Once the wait is over the switch answers again.
        page.ui->pushButton_LightOnOff->click();
        QCOMPARE(lastNotice(page), QString("Open light successful"));
        QCOMPARE(fixture.xml->getLightOpenOrClose(path, "1"), 0);
    }

    void lightSynchronisation()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        const std::string path = profilePathOf(id).toStdString();
        page.ui->checkBox_LightSynchronize->click();
        QCOMPARE(fixture.xml->getSynchronizeStatus(path, "1"), 1);
        QVERIFY(page.m_currentInterface->m_isLightStreaming);
        QVERIFY(page.m_lightDealMain->sendThreadRunning());
        QTRY_COMPARE_WITH_TIMEOUT(lightSyncState(id), 1, 30000);

        // Frames still queued when the stream is switched off never go out:
        // an unfinished frame keeps three reports waiting. Their area byte
        // (0x7E, neither keys nor side) tells them from the frames the stream
        // wrote before, which may still be on their way to the device.
        const uint8_t queuedMark = 0x7E;
        MainHidInterFace *io = page.m_currentInterface;
        page.m_lightDealMain->setSendThreadRunning(false);
        {
            QMutexLocker lock(&io->m_lightQueueMutex);
            io->m_lightFrameOpen = true;
            for (int i = 0; i < 3; ++i) {
                auto *frame = new unsigned char[64]();
                frame[0] = 0x01;
                frame[1] = 0x0F;
                frame[2] = queuedMark;
                frame[4] = uint8_t(i);
                frame[5] = 54;
                io->m_lightQueue.append(frame);
            }
        }
        page.ui->checkBox_LightSynchronize->click();
        QCOMPARE(io->lightQueueSize(), 0);
        io->m_lightFrameOpen = false;
        QVERIFY(!page.m_currentInterface->m_isLightStreaming);
        QVERIFY(!page.m_lightDealMain->sendThreadRunning());
        QCOMPARE(fixture.xml->getSynchronizeStatus(path, "1"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(lightSyncState(id), 0, 30000);
        // Everything queued for the device until now has been written.
        QVERIFY(flushed(page.m_currentLink, id));
        for (const hidsim::WrittenReport &w : hidsim::written(id, 0x0F))
            QVERIFY2(w.bytes[2] != queuedMark, qPrintable(QString("queued frame %1 went out").arg(w.bytes[4])));
    }

    void unsavedLightWithThePanel()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        // Outside the light panel a mode choice is not an unsaved change.
        page.m_stopPageIndexp = 0;
        page.onCurIndexChanged_Led(3);
        QVERIFY(!page.m_isLightChangeUnsaved);

        page.onCurIndexChangedMainPage(1);
        QCOMPARE(page.m_stopPageIndexp, 1);
        page.ui->toolButton_Breath->click();
        QVERIFY(page.m_isLightChangeUnsaved);
        QVERIFY(answersHandled(page.m_currentLink, id));
        hidsim::clearWritten(id);
        page.m_colorWheelTool->on_pushButton_OK_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page), QString("Set light effect successfully"), 30000);
        QVERIFY(!page.m_isLightChangeUnsaved);
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x07).size()), 1, 30000);
        QCOMPARE(int(hidsim::written(id, 0x07).front().bytes[6]), 1);
        QCOMPARE(fixture.xml->getLightUsingIndex(profilePathOf(id).toStdString(), "1", 0), 1);

        // Cancel on the keys zone goes back to Static, unsaved.
        page.onLightCancelSettings(0);
        QVERIFY(page.m_isLightChangeUnsaved);
        QVERIFY(page.ui->toolButton_Static->isSelected());
        QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, 0);
        QCOMPARE(page.m_lightDealMain->m_keyMode, 0);
    }

    void panelEditsReachTheEngine()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(openDevice(page, "KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Wave->click();
        // A speed edit changes the running effect's tick without restarting
        // it: the fastest speed gives the shortest tick, the slowest the
        // longest, and the wave goes on from where it was.
        lightDealMain &engine = *page.m_lightDealMain;
        auto cells = [&engine] {
            QList<int> out;
            for (const auto &row : engine.m_keyCells)
                for (const lightCell &c : row)
                    out << c.r << c.g << c.b << c.level << c.phase << c.stage << c.extra;
            return out;
        };
        const QList<int> started = cells();
        for (int i = 0; i < 5; ++i)
            engine.onDviceUpdateAllKeyColor();
        const QList<int> running = cells();
        QVERIFY(running != started);
        const int modeBefore = engine.m_keyMode;
        colorInfoData d = page.m_colorWheelTool->m_colorInfoData;
        d.ledSpeed = 4;
        page.m_colorWheelTool->m_colorInfoData = d;
        page.onLightConfigHaveChanged(3, 0);
        QCOMPARE(engine.keyTick(), 8);
        QCOMPARE(cells(), running);
        d.ledSpeed = 0;
        page.m_colorWheelTool->m_colorInfoData = d;
        page.onLightConfigHaveChanged(3, 0);
        QCOMPARE(engine.keyTick(), 28);
        QCOMPARE(engine.m_keyMode, modeBefore);
        QCOMPARE(cells(), running);

        // In Custom a colour edit colours the selected keys only.
        page.ui->toolButton_CustomLed->click();
        keyboardButCustom *key = firstKey(page);
        QVERIFY(key);
        page.m_keyboardPage->m_selectedKeys = { key };
        d = page.m_colorWheelTool->m_colorInfoData;
        d.ledModeR = 12;
        d.ledModeG = 34;
        d.ledModeB = 56;
        page.m_colorWheelTool->m_colorInfoData = d;
        page.onLightConfigHaveChanged(1, 0);
        QCOMPARE(key->customLightColor().rgb(), QColor(12, 34, 56).rgb());
        QCOMPARE(page.m_lightDealMain->m_keyMode, 10);
    }

    // The engines rest while the device page is hidden (unless the device
    // takes the stream) and wake when it is shown again.
    void enginesRestWhileThePageIsHidden_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("keyboard") << "KBD101RGB" << false;
        QTest::newRow("keyboard, synchronised") << "KBD101RGB" << true;
        QTest::newRow("mouse") << "MSD001" << false;
        QTest::newRow("mouse, synchronised") << "MSD001" << true;
    }
    void enginesRestWhileThePageIsHidden()
    {
        QFETCH(QString, model);
        QFETCH(bool, synchronised);
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(openDevice(page, model));
        page.show();
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Wave->click();
        const bool mouse = model == "MSD001";
        auto running = [&] {
            return mouse ? page.m_mouseLightDealMain->isRunning()
                         : page.m_lightDealMain->m_keyEffectRunning && page.m_lightDealMain->uiTickerRunning();
        };
        QVERIFY(running());
        if (synchronised)
            page.ui->checkBox_LightSynchronize->click();
        page.hide();
        QCOMPARE(running(), synchronised);
        page.show();
        QVERIFY(running());
        if (synchronised)
            page.ui->checkBox_LightSynchronize->click();
    }

    // A press on a red spot of the light panel's wheel takes the colour the
    // window shows there as the mode's colour: into the profile file at the
    // release and onto the keyboard at OK. Real windows on an X server
    // (run-on-display.sh runs it on Xvfb and on the X server of a Wayland
    // desktop); the press goes to the window as the platform would hand it
    // over.
    void wheelPickIsStoredAndSent()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        const std::string path = profilePathOf(id).toStdString();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, 30000));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Static->click();
        ColorWheelTool &panel = *page.m_colorWheelTool;
        const int ledType = panel.m_colorInfoData.ledType;
        const auto storedColour = [&] {
            colorInfoData d {};
            return xml.readLightItem(path, "1", 0, ledType, d) ? QColor(d.ledModeR, d.ledModeG, d.ledModeB) : QColor();
        };
        // Blue first, so that the pick is seen to change it.
        panel.ui->lineEdit_R->setText("0");
        panel.ui->lineEdit_G->setText("0");
        panel.ui->lineEdit_B->setText("255");
        QTRY_COMPARE_WITH_TIMEOUT(storedColour(), QColor(0, 0, 255), 30000);

        SVColorArea *wheel = panel.m_svColorArea;
        QVERIFY(wheel->isVisible());
        QWidget *top = wheel->window();
        QVERIFY(top->windowHandle());
        // The window shows the panel as it is now, as when a user clicks.
        top->repaint();
        // Near the top of the disc the wheel is red.
        const QPoint spot = wheel->mapTo(top, QPoint(79, 25));
        const QColor shown = top->grab(QRect(spot, QSize(1, 1))).toImage().pixelColor(0, 0);
        QVERIFY2(shown.red() > 240 && shown.green() < 16 && shown.blue() < 16, qPrintable(shown.name()));

        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(QColor(panel.ui->lineEdit_R->text().toInt(), panel.ui->lineEdit_G->text().toInt(),
                     panel.ui->lineEdit_B->text().toInt()),
            shown);
        QCOMPARE(storedColour(), QColor(0, 0, 255));
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(storedColour(), shown);

        page.m_notice->showTextDefault(QString());
        QTest::mouseClick(panel.ui->pushButton_OK, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page), QString("Set light effect successfully"), 30000);
        const auto held = [id] {
            const hidsim::DeviceSpec keyboard = hidsim::spec(id);
            const auto it = keyboard.data.find("keyboardLight");
            // ledType, brightness, speed, then the mode's colour.
            return it == keyboard.data.end() || it->second.size() < 6
                ? QColor()
                : QColor(it->second[3], it->second[4], it->second[5]);
        };
        QTRY_COMPARE_WITH_TIMEOUT(held(), shown, 30000);
        QCOMPARE(storedColour(), shown);
    }

    void keyViewStacking()
    {
        // A model whose picture is transparent shows it over the keys,
        // except in Custom, where the keys take the clicks.
        HidListItem &record = DDataManager::instance()->m_hidListMap["KBD101RGB"];
        const int saved = record.transparentImg;
        record.transparentImg = 1;
        const auto restore = qScopeGuard([&record, saved] { record.transparentImg = saved; });
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(openDevice(page, "KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        QObject *keys = page.m_keyboardPage;
        QObject *picture = page.m_keyboardImagePage;
        page.ui->toolButton_Wave->click();
        QCOMPARE(keys->parent()->children().last(), picture);
        page.ui->toolButton_CustomLed->click();
        QCOMPARE(keys->parent()->children().last(), keys);
        page.onSelectKeyboardLightType(2);
        page.ui->toolButton_Static->click();
        QCOMPARE(keys->parent()->children().last(), picture);
    }

    void deviceReportsALightSetting()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(openDevice(page, "KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        page.m_hidDeviceType = 3;
        page.m_currentLink->m_sideLightTypeList = { 0, 1, 2 };
        page.onLightConfigHaveChanged_HidSend(1, 2);
        QVERIFY(page.ui->pushButton_SideLed->isChecked());
        QVERIFY(!page.ui->pushButton_KeyboardLed->isChecked());
        QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_SideLed);

        page.onLightConfigHaveChanged_HidSend(0, 2);
        QVERIFY(page.ui->pushButton_KeyboardLed->isChecked());
        QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_KeyboardLed);

        // Without side modes the keys zone is reloaded whatever the report says.
        page.m_currentLink->m_sideLightTypeList.clear();
        page.onLightConfigHaveChanged_HidSend(1, 2);
        QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_KeyboardLed);

        // With the tab closed nothing changes.
        page.m_currentLink->m_sideLightTypeList = { 0 };
        page.onCurIndexChangedMainPage(0);
        page.onLightConfigHaveChanged_HidSend(1, 2);
        QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_KeyboardLed);
    }

    void enginesFollowTheDevices()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        // As openDevice: the loads wait for the devices as long as a busy machine may take.
        page.m_linkReadyTimeoutMs = 20000;
        page.m_writeConfirmWaitMs = 30000;
        page.updateHidDeviceList(records({ kb, mouse }));
        if (QString::fromUtf8(page.m_currentHidInfo.hidName) != "KBD101RGB")
            page.onHomePageDeviceItemClicked(QString::fromStdString(hidsim::path(kb)));
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD101RGB"));
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
        QCOMPARE(page.m_lightDealMain->m_hidInterface, page.m_currentInterface);
        QVERIFY(page.m_lightDealMain->m_uiRefreshEnabled);
        QVERIFY(!page.m_mouseLightDealMain->m_uiRefreshEnabled);
        page.onCurIndexChangedMainPage(1);
        QVERIFY(page.m_lightDealMain->m_keyButtons[0] || page.m_lightDealMain->m_keyButtons[23]);
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_lightDealMain->m_syncOn);

        // Switching to the mouse: the keyboard stream stops, and the engine
        // keeps no widget of the key view that went.
        page.onHomePageDeviceItemClicked(QString::fromStdString(hidsim::path(mouse)));
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("MSD001"));
        QVERIFY(!page.m_lightDealMain->m_syncOn);
        QVERIFY(!page.m_lightDealMain->sendThreadRunning());
        QVERIFY(!page.m_lightDealMain->m_uiRefreshEnabled);
        QVERIFY(page.m_mouseLightDealMain->m_uiRefreshEnabled);
        QCOMPARE(page.m_mouseLightDealMain->m_hidInterface, page.m_currentInterface);
        for (keyboardButCustom *key : page.m_lightDealMain->m_keyButtons)
            QVERIFY(!key);
        QVERIFY(page.m_lightDealMain->m_sideButtons.isEmpty());

        // Removing the current device stops both engines.
        page.onCurIndexChangedMainPage(1);
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_mouseLightDealMain->m_syncOn);
        hidsim::unplug(mouse);
        page.updateHidDeviceList(records({ kb }));
        page.hidDeviceConnectChanged(false, "hidPath");
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD101RGB"));
        QVERIFY(!page.m_mouseLightDealMain->m_syncOn);
        // The keyboard that is current now resumes the synchronisation its
        // profile keeps.
        QCOMPARE(page.m_lightDealMain->m_syncOn, page.ui->checkBox_LightSynchronize->isChecked());
    }
};

QTEST_MAIN(tst_LightTab)
#include "tst_lighttab.moc"
