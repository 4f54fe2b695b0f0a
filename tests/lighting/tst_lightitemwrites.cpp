// What a light item of the profile file holds changes only by the user's own
// choice: loading a profile or a device writes none, the value ring changes
// only the colour it is turned on, and a light switch whose save is refused
// leaves the page, the device and the file agreeing.
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMouseLightPage.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "tst_lighttab_support.h"
#include "ui_ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QtTest>

using namespace DevicePageTestSupport;
using namespace LightTabSupport;

namespace {

// Every field of a light item, as the file gives it back.
QList<int> itemFields(xmlInterface &xml, const std::string &path, const char *profile, int zone, int ledType)
{
    colorInfoData d {};
    if (!xml.readLightItem(path, profile, zone, ledType, d))
        return {};
    return { d.ledKeyboardOrSide, d.ledType, d.ledBrightness, d.ledSpeed, d.ledModeR, d.ledModeG, d.ledModeB, d.ledBgR,
        d.ledBgG, d.ledBgB, d.ledDirection, d.ledModeType, d.ledOpenOrClose, d.ledUpdate };
}

void typeColour(ColorWheelTool &panel, const QColor &colour)
{
    panel.ui->lineEdit_R->setText(QString::number(colour.red()));
    panel.ui->lineEdit_G->setText(QString::number(colour.green()));
    panel.ui->lineEdit_B->setText(QString::number(colour.blue()));
}

// OK on the light panel, which must report success.
bool pressOk(DDevicePage &page)
{
    page.m_notice->showTextDefault(QString());
    page.m_colorWheelTool->on_pushButton_OK_clicked();
    return QTest::qWaitFor([&] { return lastNotice(page) == QLatin1String("Set light effect successfully"); }, 5000);
}

// Static in one colour and brightness, confirmed with OK.
bool okStatic(DDevicePage &page, const QColor &colour, int brightness)
{
    page.ui->toolButton_Static->click();
    typeColour(*page.m_colorWheelTool, colour);
    page.m_colorWheelTool->m_brightnessSlider->setValue(brightness);
    return pressOk(page);
}

// The light payload (bytes 5 to 17) of the last report of a command.
QByteArray lastPayload(int deviceId, uint8_t command)
{
    const auto reports = hidsim::written(deviceId, command);
    if (reports.empty())
        return {};
    return QByteArray(reinterpret_cast<const char *>(reports.back().bytes.data()) + 5, 13);
}

} // namespace

class tst_LightItemWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { resetSimulator(); }

    // A profile (or a keyboard) that uses Custom and holds a Static item of
    // its own is shown after another one whose Static is green at
    // brightness 0: its items stay as they were, and choosing Static there
    // shows and sends its own colour.
    void showingAProfileWritesNoLightItem_data()
    {
        QTest::addColumn<bool>("otherKeyboard"); // else another profile of the same keyboard
        QTest::addColumn<bool>("tabOpen"); // the light tab is open when it is shown
        QTest::newRow("profile, light tab closed") << false << false;
        QTest::newRow("profile, light tab open") << false << true;
        QTest::newRow("keyboard, light tab closed") << true << false;
        QTest::newRow("keyboard, light tab open") << true << true;
    }
    void showingAProfileWritesNoLightItem()
    {
        QFETCH(bool, otherKeyboard);
        QFETCH(bool, tabOpen);
        const int first = hidsim::plug(hidsim::model("KBD101RGB"));
        const int second = otherKeyboard ? hidsim::plug(hidsim::model("KBD100RGB")) : first;
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.m_lightDealMain->setManualPacing(true);
        page.m_mouseLightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records(otherKeyboard ? QList<int> { first, second } : QList<int> { first }));
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());

        // What is shown: the second keyboard, or profile 2 of the first.
        const char *shownProfile = otherKeyboard ? "1" : "2";
        auto show = [&](bool shown) {
            if (!otherKeyboard)
                return clickProfileRow(page, shown ? 2 : 1);
            page.m_deviceItemList.at(shown ? 1 : 0)->on_pushButton_DeviceLogo_clicked();
            return page.m_currentLink
                == page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(shown ? second : first)));
        };
        if (!otherKeyboard)
            page.on_pushButton_Add_clicked();
        QVERIFY(show(true));
        const std::string target = profilePathOf(second).toStdString();
        page.onCurIndexChangedMainPage(1);
        QVERIFY(okStatic(page, QColor(0, 0, 255), 3));
        page.ui->toolButton_CustomLed->click();
        QVERIFY(pressOk(page));
        QCOMPARE(xml.getLightUsingIndex(target, shownProfile, 0), 10);
        const QList<int> staticItem = itemFields(xml, target, shownProfile, 0, 0);
        const QList<int> customItem = itemFields(xml, target, shownProfile, 0, 10);
        QCOMPARE(staticItem.mid(4, 3), (QList<int> { 0, 0, 255 }));
        QCOMPARE(staticItem.at(2), 3);

        QVERIFY(show(false));
        page.onCurIndexChangedMainPage(1);
        QVERIFY(okStatic(page, QColor(0, 255, 0), 0));
        if (!tabOpen)
            page.onCurIndexChangedMainPage(0);
        QVERIFY(show(true));
        QCOMPARE(itemFields(xml, target, shownProfile, 0, 0), staticItem);
        QCOMPARE(itemFields(xml, target, shownProfile, 0, 10), customItem);

        const int id = otherKeyboard ? second : first;
        page.onCurIndexChangedMainPage(1);
        hidsim::clearWritten(id);
        page.ui->toolButton_Static->click();
        QCOMPARE(page.m_colorWheelTool->ui->lineEdit_B->text(), QString("255"));
        QCOMPARE(page.m_colorWheelTool->ui->lineEdit_G->text(), QString("0"));
        QVERIFY(pressOk(page));
        QTRY_VERIFY_WITH_TIMEOUT(!lastPayload(id, 0x07).isEmpty(), 5000);
        // Static, brightness 3, colour 0 0 255.
        const QByteArray sent = lastPayload(id, 0x07);
        QCOMPARE(int(sent.at(1)), 0);
        QCOMPARE(int(sent.at(2)), 3);
        QCOMPARE(sent.mid(4, 3), QByteArray::fromHex("0000ff"));
        QCOMPARE(itemFields(xml, target, shownProfile, 0, 0), staticItem);
    }

    // The value ring turned on the top colour, then the bottom colour
    // chosen: whatever repaints the wheel afterwards, the bottom colour stays
    // as the user set it, in the file and in what OK sends.
    void ringChangesOnlyTheColourTurned_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("repaint");
        for (const char *model : { "KBD101RGB", "MSD001" }) {
            for (const char *repaint : { "hide and show", "theme change", "light off and on" })
                QTest::newRow(qPrintable(QString("%1, %2").arg(model, repaint))) << model << repaint;
        }
    }
    void ringChangesOnlyTheColourTurned()
    {
        QFETCH(QString, model);
        QFETCH(QString, repaint);
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        const int id = openDevice(page, model);
        QVERIFY(id);
        const std::string path = profilePathOf(id).toStdString();
        const uint8_t command = model.startsWith("MSD") ? 0x42 : 0x07;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Breath->click();
        ColorWheelTool &panel = *page.m_colorWheelTool;
        const int ledType = panel.m_colorInfoData.ledType;
        QVERIFY(panel.ui->pushButton_afterColor->isVisible());
        QTest::mouseClick(panel.ui->pushButton_afterColor, Qt::LeftButton);
        typeColour(panel, QColor(0, 0, 255));
        QTest::mouseClick(panel.ui->pushButton_beforeColor, Qt::LeftButton);
        typeColour(panel, QColor(255, 0, 0));
        // Straight below the centre: half way round, 255 becomes 127.
        SVColorArea *wheel = panel.m_svColorArea;
        QVERIFY(wheel->isVisible());
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        const QList<int> colours { 127, 0, 0, 0, 0, 255 };
        QCOMPARE(itemFields(xml, path, "1", 0, ledType).mid(4, 6), colours);
        QTest::mouseClick(panel.ui->pushButton_afterColor, Qt::LeftButton);

        if (repaint == "hide and show") {
            page.hide();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
        } else if (repaint == "theme change") {
            page.changAppTheme();
        } else {
            page.ui->pushButton_LightOnOff->click();
            page.ui->pushButton_LightOnOff->click();
            QCOMPARE(lastNotice(page), QString("Open light successful"));
        }
        QVERIFY(wheel->isVisible());
        wheel->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(panel.ui->lineEdit_B->text(), QString("255"));
        QCOMPARE(itemFields(xml, path, "1", 0, ledType).mid(4, 6), colours);

        hidsim::clearWritten(id);
        QVERIFY(pressOk(page));
        QTRY_VERIFY_WITH_TIMEOUT(!lastPayload(id, command).isEmpty(), 5000);
        QCOMPARE(lastPayload(id, command).mid(4, 6), QByteArray::fromHex("7f00000000ff"));
        QCOMPARE(itemFields(xml, path, "1", 0, ledType).mid(4, 6), colours);
    }

    // A light switch whose new state the profile file refuses: the failure
    // shows, and the page, the device and the file all keep the old state.
    void refusedLightSwitchKeepsAllAgreeing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fromOff");
        QTest::newRow("keyboard, closing") << "KBD101RGB" << false;
        QTest::newRow("keyboard, opening") << "KBD101RGB" << true;
        QTest::newRow("mouse, closing") << "MSD001" << false;
        QTest::newRow("mouse, opening") << "MSD001" << true;
    }
    void refusedLightSwitchKeepsAllAgreeing()
    {
        QFETCH(QString, model);
        QFETCH(bool, fromOff);
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        const int id = openDevice(page, model);
        QVERIFY(id);
        const bool mouse = model.startsWith("MSD");
        const uint8_t command = mouse ? 0x42 : 0x07;
        const std::string path = profilePathOf(id).toStdString();
        page.onCurIndexChangedMainPage(1);
        if (fromOff) {
            page.ui->pushButton_LightOnOff->click();
            QCOMPARE(lastNotice(page), QString("Close light successful"));
        }
        const int state = fromOff ? 1 : 0;
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), state);
        QVERIFY(flushed(page.m_currentLink, id));
        hidsim::clearWritten(id);
        {
            FileSizeLimit refused(16);
            page.ui->pushButton_LightOnOff->click();
        }
        QCOMPARE(lastNotice(page), QString(fromOff ? "Open light failed" : "Close light failed"));
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), state);
        QCOMPARE(page.m_ledOpenOrClose, state);
        QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains(fromOff ? "ledOff.png" : "ledOn.png"));
        QCOMPARE(page.ui->frame_Custom->isHidden(), fromOff);
        if (mouse)
            QCOMPARE(page.m_mouseLightPage->findChild<QWidget *>("frame_4")->isEnabled(), !fromOff);
        // The device was told last what the file holds.
        QVERIFY(flushed(page.m_currentLink, id));
        QVERIFY(!lastPayload(id, command).isEmpty());
        QCOMPARE(int(lastPayload(id, command).at(12)), state);
    }
};

QTEST_MAIN(tst_LightItemWrites)
#include "tst_lightitemwrites.moc"
