// The light tab against what the device does: OK claims success only when
// the device took the setting, lists and maxima the device reports late reach
// the tab, and entering a mouse's tab gives its engine each zone's setting.
#include "ColorWheelTool.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "MainHidInterFace.h"
#include "SliderToolArea.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "tst_lighttab_support.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace DevicePageTestSupport;
using namespace LightTabSupport;

class tst_LightDeviceState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { resetSimulator(); }

    // OK on a zone claims success only when the device took the setting; a
    // closed device or one that refuses the written reports leaves the change
    // unsaved. Once the reports go out again, OK succeeds.
    void okNeedsTheDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("zone"); // 0 keys (or the mouse ring), 1 side
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closed"); // else every write is refused
        const QString kb = "KBD101RGB";
        QTest::newRow("breath, closed") << kb << 0 << "toolButton_Breath" << true;
        QTest::newRow("custom, closed") << kb << 0 << "toolButton_CustomLed" << true;
        QTest::newRow("breath, writes refused") << kb << 0 << "toolButton_Breath" << false;
        QTest::newRow("custom, writes refused") << kb << 0 << "toolButton_CustomLed" << false;
        QTest::newRow("side, closed") << kb << 1 << "toolButton_SideBreath" << true;
        QTest::newRow("side, writes refused") << kb << 1 << "toolButton_SideBreath" << false;
        QTest::newRow("mouse, closed") << "MSD001" << 0 << "toolButton_Breath" << true;
        QTest::newRow("mouse, writes refused") << "MSD001" << 0 << "toolButton_Breath" << false;
    }
    void okNeedsTheDevice()
    {
        QFETCH(QString, model);
        QFETCH(int, zone);
        QFETCH(QString, button);
        QFETCH(bool, closed);
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, model);
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        if (zone == 1)
            page.onCurIndexChanged_LedSelect(1);
        page.m_isLightChangeUnsaved = false;
        page.findChild<QAbstractButton *>(button)->click();
        QVERIFY(page.m_isLightChangeUnsaved);
        hidsim::Faults refusing;
        refusing.writeFails = true;
        if (closed)
            page.m_currentInterface->hidClose();
        else
            hidsim::setFaults(id, refusing);
        page.m_colorWheelTool->on_pushButton_OK_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page), QString("Set light effect failed"), 30000);
        QVERIFY(page.m_isLightChangeUnsaved);
        // Nothing is left over to spoil the next OK.
        QVERIFY(!page.m_lightReportsFailed);
        if (closed)
            return;
        hidsim::setFaults(id, hidsim::Faults());
        page.m_colorWheelTool->on_pushButton_OK_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page), QString("Set light effect successfully"), 30000);
        QVERIFY(!page.m_isLightChangeUnsaved);
    }

    // OK whose profile file cannot be written: whatever the device took, the
    // setting is not saved. The failure is shown, never the success, the
    // file keeps the old setting and the change stays unsaved. Once the file
    // can be written again OK saves the setting, and the next load of the
    // profile sends it rather than the old one.
    void okNeedsTheProfileFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("zone"); // 0 keys (or the mouse ring), 1 side
        QTest::addColumn<QString>("button");
        const QString kb = "KBD101RGB";
        QTest::newRow("keys, neon") << kb << 0 << "toolButton_Neon";
        QTest::newRow("keys, custom") << kb << 0 << "toolButton_CustomLed";
        QTest::newRow("side, breath") << kb << 1 << "toolButton_SideBreath";
        QTest::newRow("mouse, breath") << "MSD001" << 0 << "toolButton_Breath";
    }
    void okNeedsTheProfileFile()
    {
        QFETCH(QString, model);
        QFETCH(int, zone);
        QFETCH(QString, button);
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, model);
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        if (zone == 1)
            page.onCurIndexChanged_LedSelect(1);
        page.findChild<QAbstractButton *>(button)->click();
        QVERIFY(page.m_isLightChangeUnsaved);
        if (button == "toolButton_CustomLed") {
            keyboardButCustom *key = firstKey(page);
            QVERIFY(key);
            key->setSchemeColor(QColor(255, 0, 0, 180));
        }
        const int ledType = page.m_colorWheelTool->m_colorInfoData.ledType;
        const std::string file = profilePathOf(id).toStdString();
        xmlInterface &xml = *fixture.xml;
        const int usingBefore = xml.getLightUsingIndex(file, "1", zone);
        QVERIFY(usingBefore != ledType);
        auto bytes = [&] {
            QFile f(QString::fromStdString(file));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(!before.isEmpty());
        {
            FileSizeLimit refused(16);
            page.m_colorWheelTool->on_pushButton_OK_clicked();
        }
        QCOMPARE(lastNotice(page), QString("Set light effect failed"));
        QVERIFY(page.m_isLightChangeUnsaved);
        QCOMPARE(bytes(), before);
        QCOMPARE(xml.getLightUsingIndex(file, "1", zone), usingBefore);
        // Nothing is left over to spoil the next OK.
        QVERIFY(!page.m_lightStoreFailed);
        QVERIFY(!page.m_lightReportsFailed);

        page.m_colorWheelTool->on_pushButton_OK_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(lastNotice(page), QString("Set light effect successfully"), 30000);
        QVERIFY(!page.m_isLightChangeUnsaved);
        QCOMPARE(xml.getLightUsingIndex(file, "1", zone), ledType);
        if (model.startsWith("MSD"))
            return;
        hidsim::clearWritten(id);
        page.loadKeyboardProfile(page.m_profileIndex);
        const int reportZone = zone == 0 ? 0x07 : 0x08;
        QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(id, reportZone).empty(), 30000);
        QCOMPARE(int(hidsim::written(id, reportZone).back().bytes[6]), ledType);
    }

    // The light switch follows the device; a profile file that cannot take
    // the new state is reported instead of a success.
    void lightSwitchNeedsTheProfileFile()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        page.onCurIndexChangedMainPage(1);
        const std::string file = profilePathOf(id).toStdString();
        QCOMPARE(fixture.xml->getLightOpenOrClose(file, "1"), 0);
        {
            FileSizeLimit refused(16);
            page.on_pushButton_LightOnOff_clicked();
        }
        QCOMPARE(lastNotice(page), QString("Close light failed"));
        QCOMPARE(fixture.xml->getLightOpenOrClose(file, "1"), 0);
        page.on_pushButton_LightOnOff_clicked();
        QCOMPARE(lastNotice(page), QString("Close light successful"));
        QCOMPARE(fixture.xml->getLightOpenOrClose(file, "1"), 1);
    }

    // The lists and maxima a device reports after the page has loaded it
    // reach the mode buttons, the panel and the engine; entering the tab
    // hands the engine the maxima of the current device.
    void lateModeListReachesTheTab()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "KBD101RGB");
        QVERIFY(id);
        page.m_lightDealMain->setSpeedAndBrightnessMaxNum(0, 0, 0, 0);
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(page.m_lightDealMain->m_keySpeedMax, page.m_currentLink->m_keyboardSpeedMax);
        QCOMPARE(page.m_lightDealMain->m_keyLevels, page.m_currentLink->m_keyboardBrightnessMax + 1);

        // Radar and Custom, speeds 0 to 3, brightness 0 to 2.
        hidsim::Report report = hidsim::makeReport(0x0A);
        const uint8_t payload[] = { 4, 10, 0xA5, 3, 2 };
        report[5] = sizeof payload;
        std::copy(std::begin(payload), std::end(payload), report.begin() + 6);
        hidsim::injectInput(id, report);
        QTRY_COMPARE_WITH_TIMEOUT(page.m_currentLink->m_keyboardLightTypeList, (QList<int> { 4, 10 }), 30000);
        // The buttons follow once the side list has answered too.
        QTRY_VERIFY_WITH_TIMEOUT(page.ui->toolButton_Wave->isHidden(), 30000);
        QVERIFY(!page.ui->toolButton_Radar->isHidden());
        QVERIFY(!page.ui->toolButton_CustomLed->isHidden());
        QCOMPARE(page.m_colorWheelTool->keyboardSpeedMax, 3);
        QCOMPARE(page.m_colorWheelTool->keyboardBrightnessMax, 2);
        QCOMPARE(page.m_colorWheelTool->m_speedSlider->m_maxValue, 3);
        QCOMPARE(page.m_lightDealMain->m_keySpeedMax, 3);
        QCOMPARE(page.m_lightDealMain->m_keyLevels, 3);
    }

    // Entering a mouse's light tab gives the mouse engine each zone's setting.
    void mouseZonesReachTheEngine()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        const int id = openDevice(page, "MSD001");
        QVERIFY(id);
        const std::string path = profilePathOf(id).toStdString();
        xmlInterface &xml = *fixture.xml;
        const int zoneTypes[3] = { xml.getLightUsingIndex(path, "1", 0), xml.getLightUsingIndex(path, "1", 1),
            xml.getLightUsingIndex(path, "1", 2) };
        colorInfoData stored[3] {};
        for (int zone = 0; zone < 3; ++zone) {
            QVERIFY(xml.readLightItem(path, "1", zone, zoneTypes[zone], stored[zone]));
            stored[zone].ledModeR = 11 + zone;
            stored[zone].ledKeyboardOrSide = zone;
            QVERIFY(xml.updateLightItem(path, "1", zone, zoneTypes[zone], stored[zone]));
        }
        page.m_mouseLightDealMain->m_aroundConfig = colorInfoData {};
        page.m_mouseLightDealMain->m_scrollConfig = colorInfoData {};
        page.m_mouseLightDealMain->m_logoConfig = colorInfoData {};
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(page.m_mouseLightDealMain->m_aroundConfig.ledModeR, 11);
        QCOMPARE(page.m_mouseLightDealMain->m_scrollConfig.ledModeR, 12);
        QCOMPARE(page.m_mouseLightDealMain->m_logoConfig.ledModeR, 13);
        QCOMPARE(page.m_mouseLightDealMain->m_aroundConfig.ledType, zoneTypes[0]);
    }
};

QTEST_MAIN(tst_LightDeviceState)
#include "tst_lightdevicestate.moc"
