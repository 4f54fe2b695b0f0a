// What a light item of the profile file holds changes only by the user's own
// choice: loading a profile or a device writes none, the value ring changes
// only the colour it is turned on, a light switch whose save is refused
// leaves the page, the device and the file agreeing, and the open light tab
// edits the profile the device's own switch key made current.
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMouseLightPage.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "LinkTestSupport.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "tst_lighttab_support.h"
#include "ui_ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "ui_DMouseLightPage.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QFile>
#include <QSlider>
#include <QXmlStreamReader>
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
    return QTest::qWaitFor([&] { return lastNotice(page) == QLatin1String("Set light effect successfully"); }, 20000);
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

// Every element of a profile file, by its place: the profile's index, the
// names on the way (a light item by its mode, a numbered element by its index,
// others by their order) and its attributes as the file holds them.
QMap<QString, QString> fileEntries(const QString &path)
{
    QMap<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QStringList where;
    QList<QMap<QString, int>> order { {} };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            where.removeLast();
            order.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QString name = xml.name().toString();
        if (attributes.hasAttribute("ledType"))
            name += QString("[mode %1]").arg(attributes.value("ledType"));
        else if (attributes.hasAttribute("index"))
            name += QString("[%1]").arg(attributes.value("index"));
        else
            name += QString("#%1").arg(order.last()[name]++);
        where << name;
        order.append(QMap<QString, int>());
        QStringList values;
        // A scheme key's label is left out: OK writes the key view's own.
        for (const QXmlStreamAttribute &a : attributes)
            if (a.name() != QLatin1String("codeName"))
                values << QString("%1=%2").arg(a.name(), a.value());
        entries.insert(where.join('/'), values.join(' '));
    }
    return entries;
}

// The places whose entries differ between two reads of a file.
QStringList changedEntries(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    QStringList changed;
    for (const QString &key : qAsConst(keys)) {
        if (before.value(key, "(none)") != after.value(key, "(none)"))
            changed << key;
    }
    changed.sort();
    return changed;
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
        // As openDevice: the loads and OK wait for the devices as long as a
        // busy machine may take.
        page.m_linkReadyTimeoutMs = 20000;
        page.m_writeConfirmWaitMs = 30000;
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
        QTRY_VERIFY_WITH_TIMEOUT(!lastPayload(id, 0x07).isEmpty(), 20000);
        // Static, brightness 3, colour 0 0 255.
        const QByteArray sent = lastPayload(id, 0x07);
        QCOMPARE(int(sent.at(1)), 0);
        QCOMPARE(int(sent.at(2)), 3);
        QCOMPARE(sent.mid(4, 3), QByteArray::fromHex("0000ff"));
        QCOMPARE(itemFields(xml, target, shownProfile, 0, 0), staticItem);
    }

    // The device's own profile-switch key pressed while the light tab is open
    // (a keyboard key, the mouse's button): the tab then shows the new
    // profile as entering it does, an edit and OK land in that profile's item
    // and go out in its report, and every other item of both profiles stays
    // as it was, with the preview running at its own pace.
    void deviceSwitchKeyMovesTheLightTab_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shown"); // what profile 1 shows when the key is pressed
        QTest::addColumn<int>("mode"); // the mode profile 2 uses in its first zone
        QTest::addColumn<int>("brightness"); // the edit
        QTest::addColumn<bool>("linkScroll"); // the scroll wheel tied to the ring before OK
        QTest::newRow("keyboard, Side zone shown") << "KBD101RGB"
                                                   << "side" << 1 << 1 << false;
        QTest::newRow("keyboard, Custom shown, profile 2 uses Wave") << "KBD101RGB"
                                                                     << "custom" << 2 << 1 << false;
        QTest::newRow("keyboard, Static shown, profile 2 uses Custom") << "KBD101RGB"
                                                                       << "static" << 10 << 1 << false;
        QTest::newRow("mouse, ring brightness") << "MSD001"
                                                << "ring" << 0 << 0 << false;
        QTest::newRow("mouse, link scroll") << "MSD001"
                                            << "ring" << 0 << 0 << true;
    }
    void deviceSwitchKeyMovesTheLightTab()
    {
        QFETCH(QString, model);
        QFETCH(QString, shown);
        QFETCH(int, mode);
        QFETCH(int, brightness);
        QFETCH(bool, linkScroll);
        const bool mouse = model.startsWith("MSD");
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        const int id = openDevice(page, model, Pacing::Own);
        QVERIFY(id);
        const QString file = profilePathOf(id);
        const std::string path = file.toStdString();
        page.on_pushButton_Add_clicked();
        if (page.m_profileIndex != 1)
            QVERIFY(clickProfileRow(page, 1));
        QCOMPARE(page.m_profileIndex, 1);
        // Profile 2's first zone uses the row's mode, in a colour of its own.
        const colorInfoData own = fromFields({ mode, 3, 2, 10, 200, 30 });
        if (xml.lightItemExists(path, "2", 0, mode))
            QVERIFY(xml.updateLightItem(path, "2", 0, mode, own));
        else
            QVERIFY(xml.addLightItem(path, "2", own));
        QVERIFY(xml.setLightUsingIndex(path, "2", 0, mode));
        // Profile 1's key A, or the mouse's back button, switches to profile 2.
        const int switchKey = mouse ? 8 : 4;
        LinkTestSupport::setKeyItem(xml, file, 1, switchKey, 7, "2");

        page.onCurIndexChangedMainPage(1);
        if (shown == "side")
            page.ui->pushButton_SideLed->click();
        else if (shown == "custom")
            page.ui->toolButton_CustomLed->click();
        else if (shown == "static")
            page.ui->toolButton_Static->click();
        QCOMPARE(page.m_colorWheelTool->m_profileIndex, 1);
        QVERIFY(flushed(page.m_currentLink, id));
        const QMap<QString, QString> before = fileEntries(file);
        QVERIFY(!before.isEmpty());

        hidsim::injectBytes(id, mouse ? LinkTestSupport::mouseReport(8) : LinkTestSupport::keyReport(0, { 4 }));
        hidsim::injectBytes(id, mouse ? LinkTestSupport::mouseReport(0) : LinkTestSupport::keyReport(0, {}));
        QTRY_COMPARE_WITH_TIMEOUT(page.m_profileIndex, 2, 20000);
        QCOMPARE(xml.getProfileIndex(path), 2);

        // The tab shows profile 2: its first zone, the mode it uses and that
        // mode's values; the mode chosen in profile 1 and not saved is gone.
        ColorWheelTool &panel = *page.m_colorWheelTool;
        QCOMPARE(panel.m_profileIndex, 2);
        QCOMPARE(panel.m_ledSelMode, 0);
        QCOMPARE(panel.m_colorInfoData.ledType, mode);
        QCOMPARE(panel.m_brightnessSlider->m_slider->value(), 3);
        QVERIFY(!page.m_isLightChangeUnsaved);
        QCOMPARE(page.m_stopPageIndexp, 1);
        CustomButton *modeButton = mode == 0 ? page.ui->toolButton_Static
            : mode == 1                      ? page.ui->toolButton_Breath
            : mode == 2                      ? page.ui->toolButton_Wave
                                             : page.ui->toolButton_CustomLed;
        QVERIFY(modeButton->isSelected());
        for (CustomButton *other : { page.ui->toolButton_Static, page.ui->toolButton_Breath, page.ui->toolButton_Wave,
                 page.ui->toolButton_CustomLed })
            QCOMPARE(other->isSelected(), other == modeButton);
        if (mouse) {
            QCOMPARE(page.ui->stackedWidget_DeviceChang->currentWidget(), page.ui->page_MouseLight);
            QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_KeyboardLed);
            QCOMPARE(page.m_mouseLightPage->m_profileIndex, 2);
            QCOMPARE(page.m_mouseLightDealMain->m_aroundConfig.ledModeG, 200);
        } else {
            QVERIFY(page.ui->pushButton_KeyboardLed->isChecked());
            QVERIFY(!page.ui->pushButton_SideLed->isChecked());
            QCOMPARE(page.ui->stackedWidget->currentWidget(), page.ui->page_KeyboardLed);
            QCOMPARE(page.m_lightDealMain->m_keyConfig.ledType, mode);
            QCOMPARE(page.ui->frame_CustomLight->isHidden(), mode != 10);
            QCOMPARE(page.m_keyboardPage->m_customLightMode, mode == 10);
            if (mode == 10) {
                QVERIFY(!page.m_customLightItemList.isEmpty());
                for (DCustomLightListItem *row : page.m_customLightItemList)
                    QCOMPARE(row->m_profileIndexText, QString("2"));
            } else {
                QCOMPARE(page.m_lightDealMain->m_keyConfig.ledModeG, 200);
            }
        }

        // What OK may change: the root, which names the profile in use, and
        // the item of profile 2's mode in use.
        const QString root = before.firstKey();
        const QString zone = root + "/config[2]/light%1#0";
        QStringList expected { root, zone.arg(0) + QString("/item[mode %1]").arg(mode) };
        QVERIFY(before.contains(expected.last()));
        if (linkScroll) {
            hidsim::clearWritten(id);
            page.m_mouseLightPage->ui->pushButton_LinkScroll->click();
            QCOMPARE(xml.getLightLinkStatus(path, "2", 1), 1);
            QCOMPARE(xml.getLightLinkStatus(path, "1", 1), 0);
            expected << zone.arg(1);
            // The scroll wheel goes out tied to the ring, with profile 2's item.
            QVERIFY(flushed(page.m_currentLink, id));
            const int scrollMode = xml.getLightUsingIndex(path, "2", 1);
            bool tied = false;
            for (const hidsim::WrittenReport &r : hidsim::written(id, 0x42))
                tied = tied || (r.bytes[2] == 1 && r.bytes[6] == scrollMode && r.bytes[18] == 0);
            QVERIFY(tied);
        }
        if (mode == 10) {
            // OK stores the keys of the scheme shown, profile 2's in use, as
            // they are.
            QVERIFY(page.m_selectedCustomLightItem);
            QCOMPARE(page.m_selectedCustomLightItem->m_profileIndexText, QString("2"));
        }

        hidsim::clearWritten(id);
        panel.m_brightnessSlider->setValue(brightness);
        QVERIFY(pressOk(page));
        QVERIFY(flushed(page.m_currentLink, id));
        colorInfoData stored {};
        QVERIFY(xml.readLightItem(path, "2", 0, mode, stored));
        QCOMPARE(stored.ledBrightness, brightness);
        QCOMPARE(stored.ledModeG, 200);
        QCOMPARE(xml.getLightUsingIndex(path, "2", 0), mode);
        const uint8_t command = mouse ? 0x42 : 0x07;
        const std::vector<hidsim::WrittenReport> sent = hidsim::written(id, command);
        QVERIFY(!sent.empty());
        const hidsim::Report &report = sent.back().bytes;
        QCOMPARE(int(report[2]), 0);
        QCOMPARE(int(report[6]), mode);
        QCOMPARE(int(report[7]), brightness);
        QCOMPARE(LinkTestSupport::bytes(report, 9, 11), QByteArray::fromHex("0ac81e"));
        if (!mouse) {
            QVERIFY(hidsim::written(id, 0x08).empty());
            // Profile 2's scheme in use goes to the slot it holds.
            const std::vector<hidsim::WrittenReport> scheme = hidsim::written(id, 0x09);
            QCOMPARE(int(scheme.size()), mode == 10 ? 8 : 0);
            if (mode == 10)
                QCOMPARE(int(scheme.front().bytes[2]), page.m_selectedCustomLightItem->m_usingFlagIndex);
        }
        // Profile 1 and the rest of profile 2 as they were.
        expected.sort();
        QCOMPARE(changedEntries(before, fileEntries(file)), expected);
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
        QVERIFY(QTest::qWaitForWindowExposed(&page, 30000));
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
            QVERIFY(QTest::qWaitForWindowExposed(&page, 30000));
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
        QTRY_VERIFY_WITH_TIMEOUT(!lastPayload(id, command).isEmpty(), 20000);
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
