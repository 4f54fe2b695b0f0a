// Devices other than the current one: what they do reaches them alone. A
// device that goes, a profile-switch key pressed on it and a receiver that
// comes or loses its keyboard leave the current device, its lighting and its
// profile as they were; a mouse loaded after a wireless keyboard shows no
// battery.
#include "ColorWheelTool.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "LightTestSupport.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cstring>

using namespace DevicePageTestSupport;

namespace {

// Reads the name of the device the page treats as current from its HID info, decoded as UTF-8. The
// tests compare it with model names to tell which device the page is on.
QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

// Turns a simulator device id into the path string that the page uses as the key of
// m_deviceLinkMap, m_deviceItemMap and m_hidInfoMap. Every lookup of a link, a row or an info
// record by device goes through this.
QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// Light synchronisation state the simulated device was last told; -1 never.
int lightSyncState(int deviceId)
{
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    const auto it = spec.data.find("lightSync");
    // A missing "lightSync" entry and an empty one both give -1. Otherwise the first stored byte
    // is returned, so a wait for 1 ends only once a value starting with 1 has reached the device.
    return it == spec.data.end() || it->second.empty() ? -1 : it->second[0];
}

} // namespace

class tst_DevicePageBackground : public QObject
{
    Q_OBJECT

private slots:
    // The device models are installed once for the whole run. init then resets the simulator and
    // empties the device folders before every test function and every data row, so no plugged
    // device, written report or profile file carries over from one case to the next.
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        // The simulator is reset before the folders are cleared, so no device from an earlier case
        // is still plugged when the next page is built.
        hidsim::reset();
        clearDeviceFolders();
    }

    // The current keyboard streams its light; another device goes.
    void otherDeviceGoneKeepsTheCurrentLighting_data()
    {
        // Each row names the model that is plugged second and later unplugged: once a keyboard,
        // once a mouse. This checks the removal of both device kinds against the same streaming
        // keyboard.
        QTest::addColumn<QString>("other");
        QTest::newRow("another keyboard") << "KBD100RGB";
        QTest::newRow("a mouse") << "MSD001";
    }
    void otherDeviceGoneKeepsTheCurrentLighting()
    {
        QFETCH(QString, other);
        // The keyboard that stays is plugged first and the other device second. Both ids go to
        // records() in that order to build the list the page receives.
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int gone = hidsim::plug(hidsim::model(other.toStdString()));
        Page fixture;
        DDevicePage &page = *fixture.page;
        // Manual pacing is switched on for both light engines, the keyboard one and the mouse one,
        // before any device is listed.
        page.m_lightDealMain->setManualPacing(true);
        page.m_mouseLightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records({ kb, gone }));
        // Clicking the keyboard's row makes it current explicitly, whatever the list made current
        // on load.
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // Page index 1 is the tab that holds the Wave button and the synchronise check box clicked
        // next. Synchronisation is switched on after the mode is chosen.
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Wave->click();
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_lightDealMain->m_syncOn);
        // Polls the event loop for up to 30 seconds until the simulated keyboard has been told
        // synchronisation state 1. Only then is the starting state known.
        QTRY_COMPARE_WITH_TIMEOUT(lightSyncState(kb), 1, 30000);
        // The link of the device about to go is taken while it is still in the map, so its
        // interface can be checked as closed after the unplug.
        DDeviceKeyboardLink *goneLink = page.m_deviceLinkMap.value(pathOf(gone));
        QVERIFY(goneLink);

        // The device leaves the simulator first, then the page gets the shorter list, then the
        // disconnect notice. The notice carries a fixed string rather than the gone device's path.
        hidsim::unplug(gone);
        page.updateHidDeviceList(records({ kb }));
        page.hidDeviceConnectChanged(false, "hidPath");
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // The gone device's interface is closed. Every part of the current keyboard's light stream
        // is still on: the check box, the sync flag, the send thread and the key effect.
        QVERIFY(!goneLink->m_hidInterface->isOpen());
        QVERIFY(page.ui->checkBox_LightSynchronize->isChecked());
        QVERIFY(page.m_lightDealMain->m_syncOn);
        QVERIFY(page.m_lightDealMain->sendThreadRunning());
        QVERIFY(page.m_lightDealMain->m_keyEffectRunning);
        // The current link is flushed against the keyboard first. After that, the last
        // synchronisation state the keyboard was told is still exactly 1.
        QVERIFY(flushed(page.m_currentLink, kb));
        QCOMPARE(lightSyncState(kb), 1);
    }

    // A switch key of the keyboard in the background switches that keyboard's
    // profile; an index its file does not hold switches nothing.
    void profileSwitchKeyOfEachDevice()
    {
        // Two keyboards of different models. With both listed, the page opens on the first, which
        // is checked before anything is clicked.
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.updateHidDeviceList(records({ kb, kb2 }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // The current keyboard's file path is taken at once. The background keyboard's path is
        // read only after its file exists.
        const std::string ownFile = profilePathOf(kb).toStdString();
        // The background keyboard's link must differ from the current link; otherwise the emits
        // below would come from the page's own device.
        DDeviceKeyboardLink *other = page.m_deviceLinkMap.value(pathOf(kb2));
        QVERIFY(other && other != page.m_currentLink);
        // The background keyboard's file is made when it is first opened.
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        // Clicking the first keyboard again makes it current, so the rest runs with the second
        // keyboard in the background.
        page.onHomePageDeviceItemClicked(pathOf(kb));
        const std::string otherFile = profilePathOf(kb2).toStdString();
        QVERIFY(QFile::exists(QString::fromStdString(otherFile)));
        // Profile 2 is added to both files with the same arguments. This makes index 2 valid for
        // each, while 7, 0 and -1 below stay outside both files.
        QVERIFY(xml.addProfile(otherFile, "2", "Profile2", "", "", 0));
        QVERIFY(xml.addProfile(ownFile, "2", "Profile2", "", "", 0));

        // Emitting the link's signal stands in for the switch key pressed on the background
        // keyboard. Only that keyboard's file and link move to 2; the current file, m_profileIndex
        // and the current link stay at 1.
        emit other->sigCustomEventChangProfile(2);
        QCOMPARE(xml.getProfileIndex(otherFile), 2);
        QCOMPARE(other->m_currentProfileIndex, 2);
        QCOMPARE(xml.getProfileIndex(ownFile), 1);
        QCOMPARE(page.m_profileIndex, 1);
        QCOMPARE(page.m_currentLink->m_currentProfileIndex, 1);

        // Indexes the files do not hold.
        for (int index : { 7, 0, -1 }) {
            // Each index outside the files goes out from both links in turn. Too large, zero and
            // negative alike leave the background file at 2, the current file at 1 and the page at
            // 1.
            emit other->sigCustomEventChangProfile(index);
            emit page.m_currentLink->sigCustomEventChangProfile(index);
        }
        QCOMPARE(xml.getProfileIndex(otherFile), 2);
        QCOMPARE(xml.getProfileIndex(ownFile), 1);
        QCOMPARE(page.m_profileIndex, 1);

        // The current keyboard's own key still switches the page.
        emit page.m_currentLink->sigCustomEventChangProfile(2);
        // A valid index from the current link moves both the current file and m_profileIndex to 2,
        // and the current device stays the same. So the page ignored the earlier 2 because of
        // where it came from, not because of its value.
        QCOMPARE(xml.getProfileIndex(ownFile), 2);
        QCOMPARE(page.m_profileIndex, 2);
        QCOMPARE(currentName(page), QString("KBD101RGB"));
    }

    // A switch key of a device in the background makes that device take the
    // new profile's settings, as a switch on the current device does; the
    // current device gets nothing.
    void profileSwitchKeySendsTheBackgroundDeviceItsSettings_data()
    {
        // The rows are a keyboard with plain light modes, a keyboard with a custom scheme, and a
        // mouse. customScheme is false for the mouse row, and the mouse branch is taken first.
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("customScheme");
        QTest::newRow("keyboard") << "KBD100RGB" << false;
        QTest::newRow("keyboard with a custom scheme") << "KBD100RGB" << true;
        QTest::newRow("mouse") << "MSD001" << false;
    }
    void profileSwitchKeySendsTheBackgroundDeviceItsSettings()
    {
        QFETCH(QString, other);
        QFETCH(bool, customScheme);
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int second = hidsim::plug(hidsim::model(other.toStdString()));
        // This one flag picks the last addProfile argument (1 for the mouse, 0 for keyboards), the
        // settings written to profile 2 and the reports awaited after the switch.
        const bool mouse = other == "MSD001";
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.updateHidDeviceList(records({ kb, second }));
        // The second device is opened once so its file exists, then the first keyboard is made
        // current again.
        page.onHomePageDeviceItemClicked(pathOf(second));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(second));
        const std::string file = profilePathOf(second).toStdString();
        QVERIFY(xml.addProfile(file, "2", "Profile2", "", "", mouse ? 1 : 0));
        // Builds one light setting. Zone, mode and red change per call, while brightness 4, speed
        // 1, green 20 and blue 30 are fixed, so each report can be matched by its zone, mode and
        // red.
        const auto light = [](int zone, int ledType, int red) {
            colorInfoData data {};
            data.ledKeyboardOrSide = zone;
            data.ledType = ledType;
            data.ledBrightness = 4;
            data.ledSpeed = 1;
            data.ledModeR = red;
            data.ledModeG = 20;
            data.ledModeB = 30;
            return data;
        };
        if (mouse) {
            // Mouse case: zones 0 to 2 all use mode 2, with red 100, 101 and 102. This lets each
            // zone's report be told apart by its red value.
            for (int zone = 0; zone < 3; ++zone)
                QVERIFY(xml.addLightItem(file, "2", light(zone, 2, 100 + zone)));
            QVERIFY(xml.setLightLinkStatus(file, "2", 1, 1));
            for (int level : { 800, 1600 }) {
                dpiInfoData item {};
                // The levels 800 and 1600 get indexes 800/800 = 1 and 1600/800 = 2. Both are
                // enabled with blue 255, and index 2 is then made the level in use.
                item.index = level / 800;
                item.selectStatus = 1;
                item.dpiX = item.dpiY = level;
                item.dpiColorB = 255;
                QVERIFY(xml.addDpiItem(file, "2", item));
            }
            QVERIFY(xml.setDpiUsingIndex(file, "2", 2));
            QVERIFY(xml.setFeature(file, "2", 0, 3));
        } else if (customScheme) {
            // Custom-scheme keyboard: zone 0 uses mode 10, and two schemes are stored. Slot 0 is
            // not in use; slot 1 is in use and holds one coloured key.
            QVERIFY(xml.addLightItem(file, "2", light(0, 10, 10)));
            QVERIFY(xml.setLightUsingIndex(file, "2", 0, 10));
            QVERIFY(xml.addCustomLed(file, "2", "0", "Letters", "UnUsing", -1));
            QVERIFY(xml.addCustomLed(file, "2", "1", "Mine", "Using", 1));
            CustomLedKeyItem item {};
            std::strcpy(item.keyCode, "31"); // the key in that cell
            // The key sits at indexX 1, indexY 2. With 22 cells per row that is cell 1*22+2 = 24,
            // where the check below expects the colour 200, 100, 50.
            item.indexX = 1;
            item.indexY = 2;
            item.colorR = 200;
            item.colorG = 100;
            item.colorB = 50;
            QVERIFY(xml.addCustomLedKey(file, "2", "1", item));
        } else {
            // Plain keyboard: zone 0 is made current in mode 3 with red 10, and zone 1 in mode 1
            // with red 40.
            QVERIFY(xml.addLightItem(file, "2", light(0, 3, 10)));
            QVERIFY(xml.setLightUsingIndex(file, "2", 0, 3));
            QVERIFY(xml.addLightItem(file, "2", light(1, 1, 40)));
            QVERIFY(xml.setLightUsingIndex(file, "2", 1, 1));
        }
        // Reports written during setup are cleared on both devices, so every report counted below
        // comes from the switch alone.
        hidsim::clearWritten(kb);
        hidsim::clearWritten(second);

        // The switch key of the background device moves its file to profile 2, while the page's
        // own index stays at 1.
        emit link->sigCustomEventChangProfile(2);
        QCOMPARE(xml.getProfileIndex(file), 2);
        QCOMPARE(page.m_profileIndex, 1);
        if (mouse) {
            // Mouse: waits for a 0x41 report and compares its bytes 6 to 19 with the expected
            // table, then expects a 0x46 report whose byte 6 is 1.
            QVERIFY(LinkTestSupport::waitWritten(second, 0x41, 1));
            const hidsim::Report dpi = LinkTestSupport::lastWritten(second, 0x41);
            QCOMPARE(LinkTestSupport::bytes(dpi, 6, 19),
                QByteArray::fromHex("01" "0112120000ff" "0124240000ff" "01"));
            QVERIFY(LinkTestSupport::waitWritten(second, 0x46, 1));
            QCOMPARE(int(LinkTestSupport::lastWritten(second, 0x46)[6]), 1);
            // The last three 0x42 reports, in order, carry zone 0, 1 and 2 at byte 2, mode 2 at
            // byte 6 and red 100 plus the zone at byte 9. So both the zone order and the values
            // follow profile 2.
            QVERIFY(LinkTestSupport::waitWritten(second, 0x42, 3));
            const std::vector<hidsim::WrittenReport> lights = hidsim::written(second, 0x42);
            for (int zone = 0; zone < 3; ++zone) {
                const auto &report = lights.at(size_t(lights.size() - 3 + zone)).bytes;
                QCOMPARE(int(report[2]), zone);
                QCOMPARE(int(report[6]), 2);
                QCOMPARE(int(report[9]), 100 + zone);
            }
            QCOMPARE(int(lights.at(lights.size() - 2).bytes[18]), 0); // scroll wheel linked
            QCOMPARE(int(lights.back().bytes[18]), 1);
        } else if (customScheme) {
            // The scheme's colours to its slot, then the mode.
            QVERIFY(LinkTestSupport::waitWritten(second, 0x07, 1));
            // Once the mode report has arrived, exactly eight 0x09 packets must already be there.
            const std::vector<hidsim::WrittenReport> packets = hidsim::written(second, 0x09);
            QCOMPARE(packets.size(), size_t(8));
            QByteArray colours;
            // Each packet has 1 at byte 2, its sequence number from 0 at byte 4, and its payload
            // length at byte 5: 54 for the first seven and 18 for the last. That gives 7*54+18 =
            // 396 = 132*3 bytes, one colour for each of 132 cells.
            for (size_t i = 0; i < packets.size(); ++i) {
                QCOMPARE(int(packets[i].bytes[2]), 1);
                QCOMPARE(int(packets[i].bytes[4]), int(i));
                QCOMPARE(int(packets[i].bytes[5]), i < 7 ? 54 : 18);
                // The payload runs from byte 6 to byte 5 plus the length; the payloads are joined
                // in packet order.
                colours += LinkTestSupport::bytes(packets[i].bytes, 6, 5 + packets[i].bytes[5]);
            }
            // Every cell is expected black except cell 24, the one key stored in the scheme.
            QByteArray expected(132 * 3, '\0');
            expected[24 * 3] = char(200);
            expected[24 * 3 + 1] = char(100);
            expected[24 * 3 + 2] = char(50);
            QCOMPARE(colours, expected);
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(second, 0x07), 5, 11),
                QByteArray::fromHex("0e0a04010a141e"));
        } else {
            QVERIFY(LinkTestSupport::waitWritten(second, 0x07, 1));
            // Plain keyboard: one 0x07 and one 0x08 report, each compared on bytes 5 to 11 with
            // the expected bytes.
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(second, 0x07), 5, 11),
                QByteArray::fromHex("0e0304010a141e"));
            QVERIFY(LinkTestSupport::waitWritten(second, 0x08, 1));
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(second, 0x08), 5, 11),
                QByteArray::fromHex("0d01040128141e"));
        }
        // After flushing the current link, none of the six command types seen above reached the
        // current keyboard.
        QVERIFY(flushed(page.m_currentLink, kb));
        for (uint8_t command : { 0x07, 0x08, 0x09, 0x41, 0x42, 0x46 })
            QCOMPARE(hidsim::written(kb, command).size(), size_t(0));
    }

    // The scheme a background keyboard takes with a profile switch reaches
    // the keys it names on that keyboard's layout: one painted on an earlier
    // layout (the letter block and more one cell off) too; a usage that is not
    // a number or not on the keyboard keeps its stored cell.
    void backgroundCustomSchemeReachesTheKeysItNames_data()
    {
        QTest::addColumn<QStringList>("items"); // usage, row, column, red, green, blue
        QTest::addColumn<QStringList>("lit"); // row, column, red, green, blue
        // A, backslash and Up where the earlier layouts had them.
        QTest::newRow("cells of the earlier layout")
            << QStringList { "4,3,1,255,0,0", "49,2,13,0,255,0", "82,4,12,0,0,255" }
            << QStringList { "3,2,255,0,0", "2,14,0,255,0", "4,14,0,0,255" };
        // Here the keys are stored on the keyboard's own cells and light the same cells as in the
        // first row, so both kinds of stored cell end in the same place.
        QTest::newRow("cells of the keyboard")
            << QStringList { "4,3,2,255,0,0", "49,2,14,0,255,0", "82,4,14,0,0,255" }
            << QStringList { "3,2,255,0,0", "2,14,0,255,0", "4,14,0,0,255" };
        // An unknown usage (250), a word ("x") and an empty usage: each key keeps its stored row
        // and column, so the lit cells equal the stored ones.
        QTest::newRow("usage unknown or not a number")
            << QStringList { "x,3,1,255,0,0", "250,2,13,0,255,0", ",4,12,0,0,255" }
            << QStringList { "3,1,255,0,0", "2,13,0,255,0", "4,12,0,0,255" };
    }
    void backgroundCustomSchemeReachesTheKeysItNames()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, lit);
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int second = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.updateHidDeviceList(records({ kb, second }));
        page.onHomePageDeviceItemClicked(pathOf(second));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(second));
        QVERIFY(link);
        const std::string file = profilePathOf(second).toStdString();
        QVERIFY(xml.addProfile(file, "2", "Profile2", "", "", 0));
        // The light is zero-initialised, so it is zone 0; it gets mode 10 and brightness 4 and is
        // made current. The scheme is slot 0, in use.
        colorInfoData light {};
        light.ledType = 10;
        light.ledBrightness = 4;
        QVERIFY(xml.addLightItem(file, "2", light));
        QVERIFY(xml.setLightUsingIndex(file, "2", 0, 10));
        QVERIFY(xml.addCustomLed(file, "2", "0", "Mine", "Using", 0));
        // The row's text items become the scheme's keys, which are stored together in slot 0.
        const std::list<CustomLedKeyItem> stored = LightTestSupport::schemeKeys(items);
        QVERIFY(xml.addCustomLedKeys(file, "2", "0", stored));
        hidsim::clearWritten(second);

        emit link->sigCustomEventChangProfile(2);
        // After the switch, the mode report is awaited and exactly eight colour packets must have
        // been written.
        QVERIFY(LinkTestSupport::waitWritten(second, 0x07, 1));
        QCOMPARE(hidsim::written(second, 0x09).size(), size_t(8));
        const hidsim::DeviceSpec spec = hidsim::spec(second);
        // The simulator keeps the colours of slot 0 under "customLight0"; that entry must exist
        // before it is compared.
        const auto kept = spec.data.find("customLight0");
        QVERIFY(kept != spec.data.end());
        std::vector<uint8_t> expected(132 * 3, 0);
        for (const QString &text : lit) {
            const QStringList f = text.split(',');
            // Each lit cell sits at byte offset (row*22+column)*3. For example "3,2" gives
            // (66+2)*3 = 204, so bytes 204 to 206 become 255, 0, 0. All other bytes of the 132*3
            // stay 0.
            const size_t at = size_t(f[0].toInt() * 22 + f[1].toInt()) * 3;
            for (int c = 0; c < 3; ++c)
                expected[at + size_t(c)] = uint8_t(f[2 + c].toInt());
        }
        QCOMPARE(kept->second, expected);
    }

    // A device whose file has profile 2 current from an earlier run works on
    // profile 2 from the moment it opens, in the background, whether it was
    // listed at start or plugged later: a keyboard plays profile 2's remap, a
    // mouse's DPI key sends profile 2's table and stores profile 2's level.
    // When the file's current profile changes, the device follows.
    void backgroundDeviceWorksOnItsFilesCurrentProfile_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<bool>("pluggedLater");
        QTest::newRow("keyboard listed at start") << false << false;
        QTest::newRow("keyboard plugged later") << false << true;
        QTest::newRow("mouse listed at start") << true << false;
        QTest::newRow("mouse plugged later") << true << true;
    }
    void backgroundDeviceWorksOnItsFilesCurrentProfile()
    {
        QFETCH(bool, mouse);
        QFETCH(bool, pluggedLater);
        // The serial is a fixed prefix followed by the number padded with zeros to 24 digits. Two
        // devices of one model therefore get different serials.
        const auto plugOwnSerial = [](const char *model, int number) {
            hidsim::DeviceSpec spec = hidsim::model(model);
            spec.serial = QStringLiteral("0C45A21C%1").arg(number, 24, 10, QLatin1Char('0')).toStdString();
            return hidsim::plug(spec);
        };
        const char *model = mouse ? "MSD001" : "KBD100RGB";
        // The device plugged first is the one the page shows; the second stays in the background.
        const int shown = plugOwnSerial(model, 1);
        const int behind = plugOwnSerial(model, 2);
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;

        // The file of the device in the background, from an earlier run.
        const QString file = profilePathOf(behind);
        const std::string path = file.toStdString();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(LinkTestSupport::createProfileFile(xml, file, 2, mouse ? 1 : 0));
        if (mouse) {
            // Two enabled levels in each profile, the first active.
            for (int profile : { 1, 2 }) {
                const QByteArray key = QByteArray::number(profile);
                for (int index : { 1, 2 }) {
                    dpiInfoData item {};
                    item.index = index;
                    item.selectStatus = 1;
                    item.dpiX = item.dpiY = profile == 1 ? 800 * index : 1000 * index;
                    item.dpiColorB = 255;
                    QVERIFY(xml.addDpiItem(path, key.constData(), item));
                }
                QVERIFY(xml.setDpiUsingIndex(path, key.constData(), 1));
            }
        } else {
            // The remap is set in profile 2 only, so A plays B only while the device works on
            // profile 2.
            LinkTestSupport::setKeyItem(xml, file, 2, 4, 0, "5"); // A plays B
        }
        QVERIFY(xml.setProfileIndex(path, 2));

        // Plugged later: a list with only the shown device comes first, then the list with both
        // plus a connect notice. Otherwise both devices are in the first list.
        if (pluggedLater) {
            page.updateHidDeviceList(records({ shown }));
            page.updateHidDeviceList(records({ shown, behind }));
            page.hidDeviceConnectChanged(true, "hidPath");
        } else {
            page.updateHidDeviceList(records({ shown, behind }));
        }
        // Either way the shown device stays current, and the background link's profile path equals
        // the prepared file.
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(shown));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(behind));
        QVERIFY(link && link != page.m_currentLink);
        QCOMPARE(QString::fromLocal8Bit(link->m_profilePath), file);
        // After flushing, the background device's writes are cleared, so only reports caused by
        // the injected input count.
        QVERIFY(flushed(link, behind));
        hidsim::clearWritten(behind);

        if (mouse) {
            // Input 32 then 0 from the mouse produces a 0x41 table with profile 2's levels.
            // Profile 2's index in use moves from 1 to 2, while profile 1 keeps 1.
            hidsim::injectBytes(behind, LinkTestSupport::mouseReport(32));
            hidsim::injectBytes(behind, LinkTestSupport::mouseReport(0));
            QVERIFY(LinkTestSupport::waitWritten(behind, 0x41, 1));
            // Profile 2's levels (1000 and 2000 DPI), the second active.
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(behind, 0x41), 6, 19),
                QByteArray::fromHex("01"
                                    "0116160000ff"
                                    "012e2e0000ff"
                                    "01"));
            QCOMPARE(xml.getDpiUsingIndex(path, "2"), 2);
            QCOMPARE(xml.getDpiUsingIndex(path, "1"), 1);
        } else {
            // Key usage 4 down gives a 0x04 report carrying usage 5, the remap, in bytes 6 to 13.
            // The release gives a second 0x04 report.
            hidsim::injectBytes(behind, LinkTestSupport::keyReport(0, { 4 }));
            QVERIFY(LinkTestSupport::waitWritten(behind, 0x04, 1));
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(behind, 0x04), 6, 13),
                QByteArray::fromHex("0000050000000000"));
            hidsim::injectBytes(behind, LinkTestSupport::keyReport(0, {}));
            QVERIFY(LinkTestSupport::waitWritten(behind, 0x04, 2));
        }
        // The file's current profile is still 2, and the page still shows the other device.
        QCOMPARE(xml.getProfileIndex(path), 2);
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(shown));

        // Profile 1 made current in the file: the device takes it.
        QVERIFY(xml.setProfileIndex(path, 1));
        QCOMPARE(link->m_currentProfileIndex, 1);
        if (mouse) {
            // On profile 1 the table holds profile 1's levels. Profile 1's index moves from 1 to
            // 2, and profile 2 keeps the 2 it reached earlier.
            hidsim::injectBytes(behind, LinkTestSupport::mouseReport(32));
            hidsim::injectBytes(behind, LinkTestSupport::mouseReport(0));
            QVERIFY(LinkTestSupport::waitWritten(behind, 0x41, 2));
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(behind, 0x41), 6, 19),
                QByteArray::fromHex("01"
                                    "0112120000ff"
                                    "0124240000ff"
                                    "01"));
            QCOMPARE(xml.getDpiUsingIndex(path, "1"), 2);
            QCOMPARE(xml.getDpiUsingIndex(path, "2"), 2);
        } else {
            // Profile 1 has no remap, so the third 0x04 report carries usage 4 itself.
            hidsim::injectBytes(behind, LinkTestSupport::keyReport(0, { 4 }));
            QVERIFY(LinkTestSupport::waitWritten(behind, 0x04, 3));
            QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(behind, 0x04), 6, 13),
                QByteArray::fromHex("0000040000000000"));
        }
    }

    // A keyboard in the background reports the custom slot it shows (0x09)
    // or a light setting (0x07) while the page's light tab holds an edit not
    // yet confirmed with OK: the report stays with that keyboard (its link,
    // its file); the page keeps its scheme, its colours and its edit.
    void lightReportsOfABackgroundKeyboard_data()
    {
        QTest::addColumn<bool>("slotReport");
        QTest::newRow("custom slot") << true;
        QTest::newRow("light setting") << false;
    }
    void lightReportsOfABackgroundKeyboard()
    {
        QFETCH(bool, slotReport);
        // The page takes light settings that a keyboard reports only for
        // models that keep them: two of those for the light setting.
        const auto plugOwnSerial = [](const char *model, int number) {
            hidsim::DeviceSpec spec = hidsim::model(model);
            spec.serial = QStringLiteral("0C45A21C%1").arg(number, 24, 10, QLatin1Char('0')).toStdString();
            return hidsim::plug(spec);
        };
        // The slot row uses two different models with default serials. The setting row uses two
        // units of one model with different serials.
        const int kb = slotReport ? hidsim::plug(hidsim::model("KBD101RGB")) : plugOwnSerial("KBD155BTRGB", 1);
        const int other = slotReport ? hidsim::plug(hidsim::model("KBD100RGB")) : plugOwnSerial("KBD155BTRGB", 2);
        // The keyboard on the page reports no light of its own meanwhile.
        hidsim::Faults quiet;
        // A delay of -1 is set for 0x07 and 0x08 on the current keyboard before the page is built.
        quiet.replyDelayMs[0x07] = -1;
        quiet.replyDelayMs[0x08] = -1;
        hidsim::setFaults(kb, quiet);
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.m_lightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records({ kb, other }));
        // Both keyboards have been shown once (and have their files).
        page.onHomePageDeviceItemClicked(pathOf(other));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(kb));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(other));
        QVERIFY(link && link != page.m_currentLink);
        const std::string ownFile = profilePathOf(kb).toStdString();
        const std::string otherFile = profilePathOf(other).toStdString();
        // The page moves to the light tab, where the custom and breath buttons used below are.
        page.onCurIndexChangedMainPage(1);

        if (slotReport) {
            // The custom view opens with the scheme item of slot 0 selected.
            page.ui->toolButton_CustomLed->click();
            DCustomLightListItem *selected = page.m_selectedCustomLightItem;
            QVERIFY(selected);
            QCOMPARE(selected->m_usingFlagIndex, 0);
            // A key coloured, not yet stored with OK.
            keyboardButCustom *a = page.m_keyboardPage->m_keyButtonMap.value(4);
            QVERIFY(a);
            // Key usage 4 is painted a translucent red, which stays an edit until OK is pressed.
            a->setSchemeColor(QColor(255, 0, 0, 180));

            // A 0x09 input with byte 2 set to 1 reports slot 1 from the background keyboard. The
            // wait ends when that keyboard's link shows slot 1.
            hidsim::Report report = hidsim::makeReport(0x09);
            report[2] = 1;
            hidsim::injectInput(other, report);
            QTRY_COMPARE_WITH_TIMEOUT(link->m_customLightIndex, 1, 30000);
            // Queued events are delivered before checking that the page's selected item, the key's
            // colours and the current link's slot 0 are unchanged.
            QCoreApplication::processEvents();
            QCOMPARE(page.m_selectedCustomLightItem, selected);
            QVERIFY(selected->m_selected);
            QCOMPARE(a->customLightColor(), QColor(255, 0, 0, 180));
            QCOMPARE(a->schemeColor(), QColor(255, 0, 0, 180));
            QCOMPARE(page.m_currentLink->m_customLightIndex, 0);
        } else {
            // Clicking breath leaves an unsaved edit. The edit's mode and the current file's mode
            // are recorded and must differ.
            page.ui->toolButton_Breath->click();
            const colorInfoData edit = page.m_colorWheelTool->m_colorInfoData;
            QVERIFY(page.m_isLightChangeUnsaved);
            const int ownMode = xml.getLightUsingIndex(ownFile, "1", 0);
            QVERIFY(edit.ledType != ownMode);

            // The keyboard reports a mode that neither the file nor the edit has.
            hidsim::Report report = hidsim::makeReport(0x07);
            // Byte 5 holds the payload length, 12, in the same place where the 0x09 packets above
            // carry theirs. The setting's first byte, 5, becomes the stored mode, and its fourth,
            // 10, the stored red.
            report[5] = 12;
            const uint8_t setting[12] = { 5, 3, 2, 10, 20, 30, 0, 0, 0, 0, 0, 0 };
            std::memcpy(&report[6], setting, sizeof setting);
            // Mode 5 is in neither the edit nor the page's own file, so finding it on the page
            // would show the report went astray.
            QVERIFY(edit.ledType != 5 && ownMode != 5);
            hidsim::injectInput(other, report);
            // The wait ends once the background file holds mode 5 at zone 0 of profile 1; the
            // stored light for that mode has red 10.
            QTRY_COMPARE_WITH_TIMEOUT(xml.getLightUsingIndex(otherFile, "1", 0), 5, 30000);
            colorInfoData stored {};
            QVERIFY(xml.readLightItem(otherFile, "1", 0, 5, stored));
            QCOMPARE(stored.ledModeR, 10);
            // After queued events are delivered, the colour wheel still holds the edit's mode, the
            // unsaved flag is kept and the page's own file keeps its mode.
            QCoreApplication::processEvents();
            QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, edit.ledType);
            QVERIFY(page.m_isLightChangeUnsaved);
            QCOMPARE(xml.getLightUsingIndex(ownFile, "1", 0), ownMode);
        }
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(kb));
    }

    // The current device is the second of the list when a bare receiver
    // comes, or when a receiver's keyboard goes.
    void receiverLeavesTheCurrentDevice()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        // The page's receiver inquiry pause is cut to 20 ms, so the receiver steps finish well
        // within the waits below.
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ kb, kb2 }));
        // The second keyboard of the list is made current and stays so through every receiver
        // change below.
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        QCOMPARE(currentName(page), QString("KBD100RGB"));

        // A receiver with no keyboard behind it gets a row that ends hidden. The current device
        // and m_oldDeviceItem stay the second keyboard.
        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        page.updateHidDeviceList(records({ kb, kb2, dongle }));
        page.hidDeviceConnectChanged(true, "hidPath");
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(dongle));
        QVERIFY(row);
        QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 30000);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(kb2)));

        // A keyboard comes behind the receiver and is opened; the user goes
        // back to the second keyboard; the receiver's keyboard goes.
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        // With nothing unsaved, the page moves to the keyboard that has just arrived behind the
        // receiver.
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 30000);
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        // Clearing behindModel removes the receiver's keyboard, and its row hides again.
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel.clear(); });
        QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 30000);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(kb2)));
        // The second keyboard's interface is still open after the receiver's keyboard went.
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
    }

    // The current keyboard works in on-board mode while a receiver's keyboard
    // comes or goes in the background: the page stays in on-board mode.
    void receiverKeyboardKeepsTheCurrentOnboardMode_data()
    {
        QTest::addColumn<bool>("arrives");
        QTest::newRow("keyboard goes") << false;
        QTest::newRow("keyboard comes, name pending") << true;
    }
    void receiverKeyboardKeepsTheCurrentOnboardMode()
    {
        QFETCH(bool, arrives);
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        // In the "goes" row the receiver has its keyboard from the start. The page moves to that
        // keyboard, and the test clicks back to the cabled one.
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        if (!arrives)
            spec.behindModel = "KBD155BTRGB";
        const int dongle = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ kb, dongle }));
        const QString path = pathOf(dongle);
        if (!arrives) {
            QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 30000);
            page.onHomePageDeviceItemClicked(pathOf(kb));
        }
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        DDeviceKeyboardLink *current = page.m_currentLink;
        // On-board mode is set directly on the page, the link and the interface, with no user
        // action.
        page.m_deviceMode = 1;
        current->setMode(1);
        current->m_hidInterface->m_isAppMode = false;

        if (arrives) {
            hidsim::Faults faults;
            // In the "comes" row the 0x0D reply is held back, so the row's name stays the pending
            // "DongleWait".
            faults.replyDelayMs[0x0D] = -1;
            hidsim::setFaults(dongle, faults);
            hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &s) { s.behindModel = "KBD155BTRGB"; });
            QTRY_COMPARE_WITH_TIMEOUT(
                QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("DongleWait"), 30000);
        } else {
            // In the "goes" row the name returns to "Dongle" and the row is hidden.
            hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &s) { s.behindModel.clear(); });
            QTRY_COMPARE_WITH_TIMEOUT(
                QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("Dongle"), 30000);
            QVERIFY(page.m_deviceItemMap.value(path)->isHidden());
        }
        // The page's mode, its current link, the link's mode and the interface's app flag are all
        // as they were set.
        QCOMPARE(page.m_deviceMode, 1);
        QCOMPARE(page.m_currentLink, current);
        QCOMPARE(current->mode(), 1);
        QVERIFY(!current->m_hidInterface->m_isAppMode);
    }

    // A cabled keyboard and a receiver's keyboard of one model: the wireless
    // one going leaves the cabled current one open, its light synchronised.
    void receiverKeyboardOfTheCurrentModelGoes()
    {
        const int first = hidsim::plug(hidsim::model("KBD101RGB"));
        const int cabled = hidsim::plug(hidsim::model("KBD155BTRGB"));
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        spec.behindModel = "KBD155BTRGB";
        const int dongle = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.m_lightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records({ first, cabled, dongle }));
        // After the list loads, the page moves to the receiver's keyboard, which is awaited before
        // the cabled one is clicked.
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(dongle), 30000);
        // The cabled keyboard has the same model name as the receiver's, so it is told apart by
        // its path.
        page.onHomePageDeviceItemClicked(pathOf(cabled));
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(cabled));
        QCOMPARE(currentName(page), QString("KBD155BTRGB"));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Wave->click();
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_lightDealMain->m_syncOn);
        QTRY_COMPARE_WITH_TIMEOUT(lightSyncState(cabled), 1, 30000);
        DDeviceKeyboardLink *current = page.m_currentLink;

        // The receiver's keyboard goes while the cabled one streams light.
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &s) { s.behindModel.clear(); });
        QTRY_VERIFY_WITH_TIMEOUT(page.m_deviceItemMap.value(pathOf(dongle))->isHidden(), 30000);
        // The cabled keyboard is still the current path, link and old row, with its
        // synchronisation on and its last told state 1.
        QCOMPARE(QString::fromLatin1(page.m_currentHidInfo.hidPath), pathOf(cabled));
        QCOMPARE(page.m_currentLink, current);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(cabled)));
        QVERIFY(page.ui->checkBox_LightSynchronize->isChecked());
        QVERIFY(page.m_lightDealMain->m_syncOn);
        QVERIFY(page.m_lightDealMain->sendThreadRunning());
        QVERIFY(flushed(current, cabled));
        QCOMPARE(lightSyncState(cabled), 1);
    }

    // A receiver plugged without a keyboard shows no row, and pressing its
    // row opens nothing: the current keyboard keeps its link, file and lights.
    void bareReceiverRowOpensNothing()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ kb }));
        // The current link and its profile path are kept before the receiver arrives, to be
        // compared at the end.
        DDeviceKeyboardLink *current = page.m_currentLink;
        const QByteArray file(page.m_profileFilePath);

        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        // No status reply yet: the row is as the plug made it.
        hidsim::Faults faults;
        // A delay of -1 is set for the 0x01 reply before the page learns of the receiver.
        faults.replyDelayMs[0x01] = -1;
        hidsim::setFaults(dongle, faults);
        page.updateHidDeviceList(records({ kb, dongle }));
        page.hidDeviceConnectChanged(true, "hidPath");
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(dongle));
        QVERIFY(row);
        QVERIFY(row->isHidden());

        hidsim::clearWritten(kb);
        // The hidden row is shown and its logo button pressed directly.
        row->show();
        row->on_pushButton_DeviceLogo_clicked();
        QCOMPARE(page.m_currentLink, current);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(kb)));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        QCOMPARE(QByteArray(page.m_profileFilePath), file);
        QCOMPARE(QString::fromUtf8(current->m_hidInfo.hidName), QString("KBD101RGB"));
        // No "Dongle" folder appears under the user config path, so no file was made for the
        // receiver.
        QVERIFY(!QDir(DDataManager::instance()->m_userConfigPath).exists("Dongle"));
        QVERIFY(flushed(current, kb));
        // After the flush, the current keyboard received no 0x07 or 0x08 report from the press.
        QCOMPARE(hidsim::written(kb, 0x07).size(), size_t(0));
        QCOMPARE(hidsim::written(kb, 0x08).size(), size_t(0));
    }

    // A keyboard that arrives behind its receiver plays the remaps of its
    // own file at once, whether the page moves to it or stays with the mouse
    // for a light choice not saved yet. An identity answer naming another
    // model while its row is listed gives it that model's file.
    void receiverKeyboardPlaysItsOwnProfile_data()
    {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("woken behind its receiver, light choice unsaved") << "woken" << true;
        QTest::newRow("receiver plugged with it, light choice unsaved") << "plugged" << true;
        QTest::newRow("named again, light choice unsaved") << "named again" << true;
        QTest::newRow("woken behind its receiver, nothing unsaved") << "woken" << false;
    }
    void receiverKeyboardPlaysItsOwnProfile()
    {
        QFETCH(QString, arrival);
        QFETCH(bool, unsaved);
        const bool pluggedLater = arrival == "plugged";
        // In the "named again" row the file is made for KBD104BTRGB, while the receiver first
        // brings KBD155BTRGB; a later identity report names KBD104BTRGB.
        const QString model = arrival == "named again" ? "KBD104BTRGB" : "KBD155BTRGB";
        hidsim::DeviceSpec receiver = hidsim::model("Dongle");
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        // Unless it is plugged later, the receiver is plugged before the page exists; the 0 is
        // replaced when it is plugged.
        int dongle = pluggedLater ? 0 : hidsim::plug(receiver);
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.m_dongleInquiryPauseMs = 20;

        // The keyboard's file from an earlier run: A plays B.
        const QString file = DDataManager::instance()->m_userConfigPath + "/" + model + "/"
            + QString::fromStdString(receiver.serial) + "/tavrinProFile.xml";
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(LinkTestSupport::createProfileFile(xml, file, 1, 0));
        LinkTestSupport::setKeyItem(xml, file, 1, 4, 0, "5");

        page.updateHidDeviceList(records(pluggedLater ? QList<int> { mouse } : QList<int> { mouse, dongle }));
        QCOMPARE(currentName(page), QString("MSD001"));
        page.onCurIndexChangedMainPage(1);
        if (unsaved) {
            // With the mouse current, clicking breath on the light tab leaves its light choice
            // unsaved.
            page.ui->toolButton_Breath->click();
            QVERIFY(page.m_isLightChangeUnsaved);
        }
        if (pluggedLater) {
            receiver.behindModel = "KBD155BTRGB";
            dongle = hidsim::plug(receiver);
            // Plugged later: the receiver arrives with its keyboard already behind it, through a
            // new list and a connect notice.
            QVERIFY(!page.updateHidDeviceList(records({ mouse, dongle })));
            page.hidDeviceConnectChanged(true, "hidPath");
        } else {
            hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        }
        const QString path = pathOf(dongle);
        // The receiver's row becomes visible once its keyboard is known, and the receiver has a
        // link.
        QTRY_VERIFY_WITH_TIMEOUT(!page.m_deviceItemMap.value(path)->isHidden(), 30000);
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(path);
        QVERIFY(link);
        if (arrival == "named again") {
            const std::string identity = hidsim::model("KBD104BTRGB").identity;
            // A 0x0D input with the KBD104BTRGB identity is injected; the wait ends when the
            // link's name is that model.
            hidsim::injectBytes(dongle, LinkTestSupport::report(0x0D, { identity.begin(), identity.end() }));
            QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(link->m_hidInfo.hidName), model, 30000);
        }
        // With an unsaved choice the mouse stays current; otherwise the page moves to the
        // keyboard.
        QCOMPARE(currentName(page), unsaved ? QString("MSD001") : model);
        QCOMPARE(page.m_currentLink == link, !unsaved);

        QVERIFY(flushed(link, dongle));
        hidsim::clearWritten(dongle);
        // In both cases key usage 4 comes out as usage 5 from the keyboard's own file, and the
        // link's profile path is that file.
        hidsim::injectBytes(dongle, LinkTestSupport::keyReport(0, { 4 }));
        QVERIFY(LinkTestSupport::waitWritten(dongle, 0x04, 1));
        QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(dongle, 0x04), 6, 13),
            QByteArray::fromHex("0000050000000000"));
        hidsim::injectBytes(dongle, LinkTestSupport::keyReport(0, {}));
        QVERIFY(LinkTestSupport::waitWritten(dongle, 0x04, 2));
        QCOMPARE(QString::fromLocal8Bit(link->m_profilePath), file);
    }

    void mouseAfterAWirelessKeyboardShowsNoBattery()
    {
        // A wireless keyboard and a mouse are listed together. The status frame shows for the
        // keyboard, hides for the mouse and shows again on returning to the keyboard.
        const int kb = hidsim::plug(hidsim::model("KBD155BTRGB"));
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ kb, mouse }));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(currentName(page), QString("KBD155BTRGB"));
        QVERIFY(!page.ui->frame_StatusShow->isHidden());
        page.onHomePageDeviceItemClicked(pathOf(mouse));
        QCOMPARE(currentName(page), QString("MSD001"));
        QVERIFY(page.ui->frame_StatusShow->isHidden());
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QVERIFY(!page.ui->frame_StatusShow->isHidden());
    }
};

QTEST_MAIN(tst_DevicePageBackground)
#include "tst_devicepagebackground.moc"
