// Device page over simulated devices: the device strip and its links, the
// device opened first, switching, hot plugging, loading with the creation of
// the profile file, the receiver and the battery display.
#include "BatteryItem.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DPerformancePage.h"
#include "DevicePageTestSupport.h"
#include "EventLoopWaits.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "ProfileInfo.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

// Counts only the rows not hidden, so a receiver with no keyboard behind it is in m_deviceItemList
// but not here: "receiver and keyboard" expects 2 rows and 1 visible.
int visibleRows(DDevicePage &page)
{
    int count = 0;
    for (DDeviceListItem *row : page.m_deviceItemList)
        count += row->isHidden() ? 0 : 1;
    return count;
}

// The name the page shows, read from its current device info as UTF-8; for a receiver with a
// keyboard behind it this is the keyboard's model, as the receiver cases below expect.
QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

} // namespace

// Builds DDevicePage over simulated devices and checks its rows, links, profile files and battery
// view. Each case plugs its devices first, then makes a Page fixture and hands it records of those
// ids through updateHidDeviceList.
class tst_DevicePage : public QObject
{
    Q_OBJECT

private slots:
    // Device models are installed once for all cases; the check on KBD100RGB guards the many cases
    // that plug that model.
    void initTestCase()
    {
        installDeviceModels();
        QVERIFY(DDataManager::instance()->m_hidListMap.contains("KBD100RGB"));
    }
    // Qt runs this before every test function and every data row, so device ids and profile files
    // from one row never reach the next, for example the file that
    // existingFileLoadsItsCurrentProfile writes itself.
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    // Columns: the models plugged in that order, the rows and visible rows expected, and the name
    // shown, where an empty name means no device is opened.
    void firstList_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("current");
        QTest::newRow("one keyboard") << QStringList { "KBD101RGB" } << 1 << 1 << "KBD101RGB";
        // A bare receiver gets a row and a link, but its row stays hidden and nothing is opened.
        QTest::newRow("receiver only") << QStringList { "Dongle" } << 1 << 0 << "";
        QTest::newRow("receiver and keyboard") << QStringList { "Dongle", "KBD100RGB" } << 2 << 1 << "KBD100RGB";
        // The mouse is expected on the page although it was plugged second, while with two
        // keyboards the first listed is shown.
        QTest::newRow("keyboard, then mouse") << QStringList { "KBD101RGB", "MSD001" } << 2 << 2 << "MSD001";
        QTest::newRow("two keyboards") << QStringList { "KBD101RGB", "KBD100RGB" } << 2 << 2 << "KBD101RGB";
    }
    // Builds the list once, checks the rows, links and opened device, then builds it again with
    // the same records to check that nothing is added.
    void firstList()
    {
        QFETCH(QStringList, models);
        QFETCH(int, rows);
        QFETCH(int, visible);
        QFETCH(QString, current);
        QList<int> ids;
        for (const QString &model : models)
            ids << hidsim::plug(hidsim::model(model.toStdString()));
        Page fixture;
        DDevicePage &page = *fixture.page;
        // Counts list publications: one per call to updateHidDeviceList, including the second call
        // that builds nothing, hence 1 here and 2 at the end.
        QSignalSpy published(&page, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)));

        // The first list returns true because it builds the rows; each row gets one link, and
        // m_linkCount counts the links made.
        QVERIFY(page.updateHidDeviceList(records(ids)));
        QCOMPARE(page.m_deviceItemList.size(), rows);
        QCOMPARE(visibleRows(page), visible);
        QCOMPARE(page.m_deviceLinkMap.size(), rows);
        QCOMPARE(page.m_linkCount, rows);
        QCOMPARE(published.size(), 1);
        // With nothing opened the page keeps its default label, "Profile 1" with a space, and the
        // tip page.
        if (current.isEmpty()) {
            QVERIFY(!page.m_oldDeviceItem);
            QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile 1"));
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
            return;
        }
        QCOMPARE(currentName(page), current);
        QCOMPARE(page.m_oldDeviceItem->m_hidName, current);
        QVERIFY(page.m_oldDeviceItem->isSelected());
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow);
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
        // An opened device shows "Profile1", the name its new profile file holds (see
        // newProfileFile), not the default "Profile 1".
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile1"));
        // ids were appended in the order of models, so the index of the current model picks its
        // id: in "keyboard, then mouse" MSD001 is at index 1 and so is its id.
        const int currentId = ids.at(models.indexOf(current));
        QVERIFY(QFile::exists(profilePathOf(currentId)));
        // m_profileFilePath holds local 8-bit bytes, hence fromLocal8Bit before the comparison.
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(currentId));

        // A second list builds nothing more.
        QVERIFY(!page.updateHidDeviceList(records(ids)));
        QCOMPARE(page.m_deviceItemList.size(), rows);
        QCOMPARE(page.m_linkCount, rows);
        QCOMPARE(published.size(), 2);
    }

    // What a new profile file holds, by model.
    void newProfileFile_data()
    {
        // sideUsing and sideLedType apply to light zone 1 only; schemes counts custom light
        // schemes and dpiLevels counts DPI items, so keyboards expect no DPI items and the mouse
        // no schemes.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sideUsing");
        QTest::addColumn<int>("sideLedType");
        QTest::addColumn<int>("schemes");
        QTest::addColumn<int>("dpiLevels");
        QTest::newRow("keyboard") << "KBD101RGB" << 2 << 2 << 5 << 0;
        QTest::newRow("keyboard with side modes") << "KBD100RGB" << 1 << 1 << 5 << 0;
        QTest::newRow("mouse") << "MSD001" << 2 << 2 << 0 << 6;
    }
    // Plugs one device, lets the page create its file, then reads that file back through the
    // fixture's xmlInterface, zone by zone.
    void newProfileFile()
    {
        QFETCH(QString, model);
        QFETCH(int, sideUsing);
        QFETCH(int, sideLedType);
        QFETCH(int, schemes);
        QFETCH(int, dpiLevels);
        const int id = hidsim::plug(hidsim::model(model.toStdString()));
        Page fixture;
        fixture.page->updateHidDeviceList(records({ id }));
        const std::string path = profilePathOf(id).toStdString();
        xmlInterface &xml = *fixture.xml;

        // A new file is on profile 1 and lists exactly one profile, "1" named "Profile1".
        QCOMPARE(xml.getProfileIndex(path), 1);
        IndexNameList list;
        xml.readProfileList(path, list);
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(QString::fromStdString(list.front().first), QString("1"));
        QCOMPARE(QString::fromStdString(list.front().second), QString("Profile1"));
        // Zero-initialised so that an empty app name comes from the file and not from leftover
        // memory.
        ProfileInfo info {};
        QVERIFY(xml.readProfileInfo(path, "1", info));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray());

        // Zones 0 and 2 use index 2 for every model; only zone 1 follows the row.
        QCOMPARE(xml.getLightUsingIndex(path, "1", 0), 2);
        QCOMPARE(xml.getLightUsingIndex(path, "1", 1), sideUsing);
        QCOMPARE(xml.getLightUsingIndex(path, "1", 2), 2);
        // Zone 1 is read with the row's led type and the other zones with 2, so for KBD100RGB zone
        // 1 is read as type 1; every zone starts with the same values.
        for (int zone = 0; zone < 3; ++zone) {
            const int ledType = zone == 1 ? sideLedType : 2;
            colorInfoData data {};
            QVERIFY2(xml.readLightItem(path, "1", zone, ledType, data), qPrintable(QString::number(zone)));
            QCOMPARE(data.ledBrightness, 3);
            QCOMPARE(data.ledSpeed, 3);
            QCOMPARE(data.ledModeR, 255);
            QCOMPARE(data.ledModeG, 0);
            QCOMPARE(data.ledModeType, 1);
            QCOMPARE(data.ledOpenOrClose, 0);
        }
        QCOMPARE(xml.getSynchronizeStatus(path, "1"), 0);
        std::list<CustomLedInfo> leds;
        xml.readCustomLedList(path, "1", leds);
        // Keyboards get 5 schemes, from "Alphabets" in use to "Custom 5", and the first scheme has
        // keys; the mouse gets none.
        QCOMPARE(int(leds.size()), schemes);
        if (schemes) {
            QCOMPARE(QByteArray(leds.front().name), QByteArray("Alphabets"));
            QCOMPARE(QByteArray(leds.front().isUsing), QByteArray("Using"));
            QCOMPARE(QByteArray(leds.back().name), QByteArray("Custom 5"));
            std::list<CustomLedKeyItem> keys;
            xml.readCustomLedKeys(path, "1", "0", keys);
            QVERIFY(!keys.empty());
        }
        std::list<dpiInfoData> dpi;
        xml.readDpiItems(path, "1", dpi);
        QCOMPARE(int(dpi.size()), dpiLevels);
        // Only the mouse has DPI items: 6 of them, using index 3, the first at 800 and the last at
        // 600.
        if (dpiLevels) {
            QCOMPARE(xml.getDpiUsingIndex(path, "1"), 3);
            QCOMPARE(xml.getFeature(path, "1", 0), 2);
            QCOMPARE(dpi.front().dpiX, 800);
            QCOMPARE(dpi.back().dpiX, 600);
            QCOMPARE(dpi.back().dpiColorB, 255);
            QCOMPARE(xml.getLightLinkStatus(path, "1", 1), 0);
        }
    }

    // Writes a profile file on profile 3 before the page exists, then checks that loading keeps
    // that profile instead of starting on 1.
    void existingFileLoadsItsCurrentProfile()
    {
        const int id = hidsim::plug(hidsim::model("KBD101RGB"));
        {
            // The xmlInterface lives only in this block, so it is gone before the page reads the
            // file.
            xmlInterface xml;
            const QString path = profilePathOf(id);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(LinkTestSupport::createProfileFile(xml, path, 3, 0));
            QVERIFY(xml.setProfileIndex(path.toStdString(), 3));
        }
        Page fixture;
        fixture.page->updateHidDeviceList(records({ id }));
        // The page, its label and the link all agree on profile 3.
        QCOMPARE(fixture.page->m_profileIndex, 3);
        QCOMPARE(fixture.page->m_currentProfileName, QString("Profile 3"));
        QCOMPARE(fixture.page->ui->label_currentProfileName->text(), QString("Profile 3"));
        QCOMPARE(fixture.page->m_currentLink->m_currentProfileIndex, 3);
    }

    // Two keyboards of one model that differ only by serial number must get two profile files.
    void twoDevicesOfOneModelKeepSeparateFiles()
    {
        hidsim::DeviceSpec second = hidsim::model("KBD101RGB");
        second.serial = "0416B23C000000000000000000000999";
        const int a = hidsim::plug(hidsim::model("KBD101RGB"));
        const int b = hidsim::plug(second);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ a, b }));
        QVERIFY(QFile::exists(profilePathOf(a)));
        // Clicking the second row loads that keyboard, which creates its file; before this only
        // the first keyboard's file is checked.
        page.m_deviceItemList.at(1)->on_pushButton_DeviceLogo_clicked();
        QVERIFY(QFile::exists(profilePathOf(b)));
        QVERIFY(profilePathOf(a) != profilePathOf(b));
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(b));
    }

    // A keyboard keeps its full serial number whatever its characters; only
    // an empty or shorter one is written. The profile folder is named after
    // the serial number with every character but letters and digits spelled
    // out, and stays inside the model's folder.
    void serialNumberAndProfileFolder_data()
    {
        // folder is the folder expected under the model's folder; when it is empty, the serial
        // number read back from the device names it.
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("folder"); // empty: the serial number written
        QTest::newRow("32 letters and digits")
            << "0416B23C00000000000000000000a777" << false << "0416B23C00000000000000000000a777";
        // Each dash becomes "_2D", its code in hex behind the marker: "0416B23C-0000" turns into
        // "0416B23C_2D0000".
        QTest::newRow("32 with dashes") << "0416B23C-0000-0000-0000-00000777" << false
                                        << "0416B23C_2D0000_2D0000_2D0000_2D00000777";
        // "../" repeated 9 times is 27 characters, and "etc/x" brings it to 32; each "../" becomes
        // "_2E_2E_2F" and the last slash "_2F", so no part of the name climbs out of the model's
        // folder.
        QTest::newRow("32 with slashes and ..") << "../../../../../../../../../etc/x" << false
                                                << QString("_2E_2E_2F").repeated(9) + "etc_2Fx";
        QTest::newRow("32 dots") << QString(32, QLatin1Char('.')) << false << QString("_2E").repeated(32);
        QTest::newRow("32 with a space") << "0416B23C00000000000000000000 777" << false
                                         << "0416B23C00000000000000000000_20777";
        QTest::newRow("32 with an underscore") << "0416B23C00000000000000000000_777" << false
                                               << "0416B23C00000000000000000000_5F777";
        // An empty or short serial number is replaced on the device, and the folder is named after
        // what was written.
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("short") << "1234" << true << "";
    }
    // Plugs a KBD101RGB with the row's serial number and checks what is sent to the device, the
    // serial number the link keeps, and where the profile folder ends up.
    void serialNumberAndProfileFolder()
    {
        QFETCH(QString, serial);
        QFETCH(bool, written);
        QFETCH(QString, folder);
        hidsim::DeviceSpec spec = hidsim::model("KBD101RGB");
        spec.serial = serial.toStdString();
        const int id = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        QVERIFY(page.updateHidDeviceList(records({ id })));

        // Exactly one report with command 0x16 goes out when the row expects a write, and none
        // otherwise.
        QCOMPARE(LinkTestSupport::writtenCount(id, 0x16), written ? 1 : 0);
        // Read back from the simulator, so after a write this is the new serial number, not the
        // row's.
        const QString onDevice = QString::fromStdString(hidsim::spec(id).serial);
        QCOMPARE(page.m_currentLink->m_strSN, onDevice);
        // A written serial number is 32 lowercase hex digits; having only letters and digits, it
        // names the folder as it is.
        if (written) {
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(onDevice).hasMatch());
            folder = onDevice;
        } else {
            QCOMPARE(onDevice, serial);
        }

        // The config folder holds only the model's folder, even for the "../" serial.
        const QDir config(DDataManager::instance()->m_userConfigPath);
        QCOMPARE(config.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList("KBD101RGB"));
        const QDir model(config.filePath("KBD101RGB"));
        QCOMPARE(model.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList(folder));
        const QString profile = model.filePath(folder + "/tavrinProFile.xml");
        QVERIFY(QFile::exists(profile));
        // canonicalPath resolves links and dot segments, so the profile folder must really sit
        // directly inside the model's folder.
        QCOMPARE(QFileInfo(profile).canonicalPath(), model.canonicalPath() + "/" + folder);
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), profile);
    }

    // Each serial number has a folder of its own: one that is letters and
    // digits only names it as is, any other character is spelled out behind
    // a marker that no such serial holds.
    void profileFolderNames_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("digits") << "00000000000000000000000000000777" << "00000000000000000000000000000777";
        QTest::newRow("letters and digits") << "0416B23C00000000000000000000a777" << "0416B23C00000000000000000000a777";
        // A space becomes "_20", while the digits "20" in "a20b" stay as they are, so the two
        // names differ.
        QTest::newRow("a space") << "a b" << "a_20b";
        QTest::newRow("the digits 20 where the other has a space") << "a20b" << "a20b";
        // An underscore is the marker, so it is spelled out too ("_5F"); "a_20b" therefore cannot
        // collide with the "a_20b" that "a b" gives.
        QTest::newRow("the marker") << "a_20b" << "a_5F20b";
        // A character beyond ASCII but within Latin-1 is spelled as two hex digits, here "_E9".
        QTest::newRow("Latin-1") << QString::fromUtf8("a\xc3\xa9") << "a_E9";
        // A character beyond Latin-1 is spelled with "u" and four hex digits, here "_u0100".
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("a\xc4\x80") << "a_u0100";
    }
    // Calls the static naming function directly; no device or page is needed.
    void profileFolderNames()
    {
        QFETCH(QString, serial);
        QFETCH(QString, folder);
        QCOMPARE(DDevicePage::profileFolderName(serial), folder);
    }

    // Two keyboards whose serial numbers differ where one has a space and
    // the other the digits 20: each gets its own folder and file. The folder
    // an earlier version named for both is taken over by the first that has
    // none under the new name (its name goes, so the other cannot take it as
    // well); a folder under the new name is used as it is.
    void serialsThatSharedAFolderGetOneEach_data()
    {
        // "earlier" makes the shared folder, "new" makes the spaced keyboard's folder under its
        // new name, and "none" makes neither.
        QTest::addColumn<QString>("before"); // folders there beforehand: earlier, new, or none
        QTest::newRow("no folder yet") << "none";
        QTest::newRow("a folder an earlier version named") << "earlier";
        QTest::newRow("the earlier and the new folder") << "earlier new";
    }
    // Two KBD101RGB keyboards whose serials differ only in where the space sits; checks which file
    // each one loads for each set of folders present beforehand.
    void serialsThatSharedAFolderGetOneEach()
    {
        QFETCH(QString, before);
        const QString prefix = "0416B23C000000000000000000000";
        hidsim::DeviceSpec spaced = hidsim::model("KBD101RGB");
        spaced.serial = (prefix + " 20").toStdString();
        hidsim::DeviceSpec digits = hidsim::model("KBD101RGB");
        digits.serial = (prefix + "20 ").toStdString();
        const QDir model(DDataManager::instance()->m_userConfigPath + "/KBD101RGB");
        // The name both serials get if the space is written as "20" with no marker: prefix + " 20"
        // and prefix + "20 " both become prefix + "2020".
        const QString earlier = prefix + "2020";
        // With the marker the space becomes "_20": the spaced serial gives prefix + "_2020" and
        // the other gives prefix + "20_20".
        const QString spacedFolder = prefix + "_2020";
        const QString digitsFolder = prefix + "20_20";
        // A file whose current profile is 3 in the earlier folder, 2 in the new one.
        const auto makeFile = [&model](const QString &folder, int current) {
            xmlInterface xml;
            const QString path = model.filePath(folder + "/tavrinProFile.xml");
            return QDir().mkpath(QFileInfo(path).path()) && LinkTestSupport::createProfileFile(xml, path, 3, 0)
                && xml.setProfileIndex(path.toStdString(), current);
        };
        if (before.contains("earlier"))
            QVERIFY(makeFile(earlier, 3));
        if (before.contains("new"))
            QVERIFY(makeFile(spacedFolder, 2));

        // The spaced keyboard is plugged first, so it is the one the page opens.
        const int first = hidsim::plug(spaced);
        const int second = hidsim::plug(digits);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ first, second }));
        QCOMPARE(page.m_currentLink->m_strSN, QString::fromStdString(spaced.serial));
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), model.filePath(spacedFolder + "/tavrinProFile.xml"));
        // Its own folder wins when present (2); otherwise it takes the shared folder (3); with
        // neither it starts a new file (1).
        QCOMPARE(page.m_profileIndex, before.contains("new") ? 2 : before.contains("earlier") ? 3 : 1);
        page.m_deviceItemList.at(1)->on_pushButton_DeviceLogo_clicked();
        QCOMPARE(page.m_currentLink->m_strSN, QString::fromStdString(digits.serial));
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), model.filePath(digitsFolder + "/tavrinProFile.xml"));
        // The second keyboard gets profile 3 only in "earlier new": there the first keyboard used
        // its own folder and left the shared one. In "earlier" the first took it and its name is
        // gone, so the second starts on 1.
        QCOMPARE(page.m_profileIndex, before == "earlier new" ? 3 : 1);

        // In every row only the two new names remain, so the shared name is gone wherever it
        // existed; both lists are sorted so listing order does not matter.
        QStringList folders { spacedFolder, digitsFolder };
        folders.sort();
        QCOMPARE(model.entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
        for (const QString &folder : qAsConst(folders))
            QVERIFY2(QFile::exists(model.filePath(folder + "/tavrinProFile.xml")), qPrintable(folder));
    }

    // Keyboards behind receivers have their folders named as every device's.
    // Two whose serial numbers an earlier version gave one folder get one
    // each; that version's folder goes to the first keyboard with none under
    // its own name, as a copy when it is named as another serial number's
    // own, which keeps it; a cabled keyboard plugged later does not take a
    // receiver keyboard's folder.
    void receiverKeyboardsGetAFolderEach_data()
    {
        QTest::addColumn<QString>("firstSerial");
        QTest::addColumn<QString>("secondSerial");
        QTest::addColumn<bool>("secondCabled");
        QTest::addColumn<QString>("earlier"); // folder there beforehand, its file on profile 3; empty: none
        QTest::addColumn<QString>("firstFolder");
        QTest::addColumn<QString>("secondFolder");
        QTest::addColumn<int>("firstProfile"); // profile each keyboard works on
        QTest::addColumn<int>("secondProfile");
        const QString p = "0416B23C000000000000000000000";
        // With no folder beforehand each receiver keyboard gets its own new name and starts on
        // profile 1.
        QTest::newRow("two receivers, no folder yet")
            << p + " 20" << p + "20 " << false << "" << p + "_2020" << p + "20_20" << 1 << 1;
        QTest::newRow("two receivers, a folder an earlier version named")
            << p + " 20" << p + "20 " << false << p + "2020" << p + "_2020" << p + "20_20" << 3 << 1;
        // The cabled keyboard arrives after the receiver keyboard has taken the shared folder, and
        // gets a new file of its own on profile 1.
        QTest::newRow("a receiver, then a cabled keyboard")
            << p + " 20" << p + "20 " << true << p + "2020" << p + "_2020" << p + "20_20" << 3 << 1;
        // "../a b" gives "_2E_2E_2Fa_20b". The folder present is "2E2E2Fa20b", which is the second
        // serial's own name as it has only letters and digits; the first keyboard gets a copy of
        // it and the second keeps the original, so both work on profile 3.
        QTest::newRow("a short serial spelled out as another's") << "../a b"
                                                                 << "2E2E2Fa20b" << false << "2E2E2Fa20b"
                                                                 << "_2E_2E_2Fa_20b"
                                                                 << "2E2E2Fa20b" << 3 << 3;
    }
    // Plugs one or two receivers with the row's serials, lets keyboards arrive behind them (or
    // plugs the second by cable), then checks each link's file, profile and the folders made.
    void receiverKeyboardsGetAFolderEach()
    {
        QFETCH(QString, firstSerial);
        QFETCH(QString, secondSerial);
        QFETCH(bool, secondCabled);
        QFETCH(QString, earlier);
        QFETCH(QString, firstFolder);
        QFETCH(QString, secondFolder);
        QFETCH(int, firstProfile);
        QFETCH(int, secondProfile);
        const QString model = "KBD155BTRGB";
        const QDir config(DDataManager::instance()->m_userConfigPath);
        const QDir models(config.filePath(model));
        if (!earlier.isEmpty()) {
            xmlInterface xml;
            const QString file = models.filePath(earlier + "/tavrinProFile.xml");
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QVERIFY(LinkTestSupport::createProfileFile(xml, file, 3, 0));
            QVERIFY(xml.setProfileIndex(file.toStdString(), 3));
        }
        // A receiver is a Dongle with the given serial; its keyboard appears later through
        // keyboardArrives.
        const auto plugReceiver = [](const QString &serial) {
            hidsim::DeviceSpec spec = hidsim::model("Dongle");
            spec.serial = serial.toStdString();
            return hidsim::plug(spec);
        };
        // Setting behindModel makes the simulated receiver report a KBD155BTRGB behind it.
        const auto keyboardArrives = [](int receiverId) {
            hidsim::updateSpec(receiverId, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        };
        const int first = plugReceiver(firstSerial);
        const int second = secondCabled ? 0 : plugReceiver(secondSerial);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records(secondCabled ? QList<int> { first } : QList<int> { first, second }));
        // The path the page shows, which for a receiver keyboard is the receiver's own path.
        const auto shown = [&page] { return QString::fromLatin1(page.m_currentHidInfo.hidPath); };

        keyboardArrives(first);
        // Waits until the page has moved to the first receiver, so its keyboard has been
        // identified and loaded before the second one arrives.
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QString::fromStdString(hidsim::path(first)), 30000);
        int secondId = second;
        if (secondCabled) {
            hidsim::DeviceSpec cabled = hidsim::model(model.toStdString());
            cabled.serial = secondSerial.toStdString();
            secondId = hidsim::plug(cabled);
            // The list is already built, so false is expected; the connect change that follows
            // makes the page take the new keyboard in.
            QVERIFY(!page.updateHidDeviceList(records({ first, secondId })));
            page.hidDeviceConnectChanged(true, "hidPath");
        } else {
            keyboardArrives(second);
            QTRY_COMPARE_WITH_TIMEOUT(shown(), QString::fromStdString(hidsim::path(second)), 30000);
        }
        // Links are looked up by device path; secondId is either the second receiver or the cabled
        // keyboard.
        const DDeviceKeyboardLink *firstLink = page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(first)));
        const DDeviceKeyboardLink *secondLink
            = page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(secondId)));
        QVERIFY(firstLink && secondLink);
        const QString firstFile = QString::fromLocal8Bit(firstLink->m_profilePath);
        const QString secondFile = QString::fromLocal8Bit(secondLink->m_profilePath);
        // The failure message shows the single path both links ended up with.
        QVERIFY2(firstFile != secondFile, qPrintable("one file for both: " + firstFile));
        QCOMPARE(firstLink->m_currentProfileIndex, firstProfile);
        QCOMPARE(secondLink->m_currentProfileIndex, secondProfile);
        QCOMPARE(firstFile, models.filePath(firstFolder + "/tavrinProFile.xml"));
        QCOMPARE(secondFile, models.filePath(secondFolder + "/tavrinProFile.xml"));
        QVERIFY(QFile::exists(firstFile));

        // Nothing outside the model's folder; there, a folder for each
        // keyboard the page has shown and nothing else.
        QCOMPARE(config.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList(model));
        QStringList folders { firstFolder };
        // A cabled keyboard is not expected to have a folder yet; only keyboards the page has
        // shown get one.
        if (!secondCabled)
            folders << secondFolder;
        folders.sort();
        QCOMPARE(models.entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    }

    // Checks that pressing the current row does nothing, and that pressing another row switches
    // device, resets every link to mode 0 in app mode and rebuilds the views for the new device
    // type.
    void rowPressSwitchesAndPutsEveryLinkInAppMode()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ kb, kb2 }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // Every link is put in mode 1 with app mode off, so the checks after the switch prove that
        // all links are reset, not only the one on the page.
        for (DDeviceKeyboardLink *link : page.m_deviceLinkMap) {
            link->setMode(1);
            link->m_hidInterface->m_isAppMode = false;
        }

        // The current row: nothing happens.
        hidsim::clearWritten(kb);
        DDeviceKeyboardLink *before = page.m_currentLink;
        page.m_deviceItemList.at(0)->on_pushButton_DeviceLogo_clicked();
        QCOMPARE(page.m_currentLink, before);
        QCOMPARE(LinkTestSupport::writtenCount(kb, 0x07), 0);

        page.m_deviceItemList.at(1)->on_pushButton_DeviceLogo_clicked();
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemList.at(1));
        QVERIFY(page.m_deviceItemList.at(1)->isSelected());
        QVERIFY(!page.m_deviceItemList.at(0)->isSelected());
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(kb2))));
        // After the switch every link, including the one left in the background, is back in mode 0
        // with app mode on.
        for (DDeviceKeyboardLink *link : page.m_deviceLinkMap) {
            QCOMPARE(link->mode(), 0);
            QVERIFY(link->m_hidInterface->m_isAppMode);
        }
        QCOMPARE(page.ui->label_DeviceName->text(), page.m_deviceItemList.at(1)->m_displayName);
        QVERIFY(page.m_keyboardPage && !page.m_mousePage);

        // No link keeps a key button of a key view that went.
        auto *key = new keyboardButCustom(page.m_keyboardPage);
        page.m_keyboardPage->m_keyButtonMap.insert(4, key);
        // The link gets the same button pointer the key view holds, under key 4, so leaving the
        // keyboard has something to drop.
        page.m_currentLink->m_keyLightItems = page.m_keyboardPage->m_keyButtonMap;
        DDeviceKeyboardLink *keyboardLink = page.m_currentLink;
        page.m_deviceItemList.at(0)->on_pushButton_DeviceLogo_clicked();
        QVERIFY(keyboardLink->m_keyLightItems.isEmpty());
        // Back on KBD100RGB so the mouse plugged next arrives while a keyboard is shown.
        page.m_deviceItemList.at(1)->on_pushButton_DeviceLogo_clicked();

        // Keyboard to mouse: mouse views, mouse tool pages.
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        page.updateHidDeviceList(records({ kb, kb2, mouse }));
        // As in firstList, a newly listed mouse takes the page from the keyboard.
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(currentName(page), QString("MSD001"));
        QVERIFY(page.m_mousePage && page.m_mouseLightPage && !page.m_keyboardPage);
        // A mouse brings mouse views and the DPI tool page and drops the keyboard view.
        QCOMPARE(page.ui->stackedWidget_Tool->currentWidget(), page.ui->page_MouseDpiConfig);
    }

    // Plugs and unplugs keyboards one by one and checks rows, links, the opened device and the
    // empty page after each step.
    void hotPlug()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        // Counts the page's invalid-connection signal; both keyboards are on the page when they
        // go, hence 1 and then 2.
        QSignalSpy invalid(&page, SIGNAL(sigUsbHidConnectIsInvalid()));
        page.updateHidDeviceList(records({ kb }));

        // A second keyboard: new row and link, the current device stays.
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        // A device plugged into a built list returns false; the connect change that follows adds
        // its row and link.
        QVERIFY(!page.updateHidDeviceList(records({ kb, kb2 })));
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(page.m_deviceItemList.size(), 2);
        QCOMPARE(page.m_linkCount, 2);
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // The page keeps working on the current device's file; the new link
        // has its own.
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(kb));
        QCOMPARE(QString::fromLocal8Bit(
                     page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(kb2)))->m_profilePath),
            profilePathOf(kb2));

        // The current keyboard goes: the other one is opened.
        const QPointer<DDeviceKeyboardLink> goneLink = page.m_currentLink;
        const QPointer<MainHidInterFace> goneInterface = goneLink->m_hidInterface;
        hidsim::unplug(kb);
        page.updateHidDeviceList(records({ kb2 }));
        page.hidDeviceConnectChanged(false, "hidPath");
        QCOMPARE(invalid.size(), 1);
        // The interface is either freed already or at least closed.
        QVERIFY(!goneInterface || !goneInterface->isOpen());
        // Its link goes too.
        QTRY_VERIFY_WITH_TIMEOUT(!goneLink, 30000);
        QCOMPARE(page.m_deviceItemList.size(), 1);
        QCOMPARE(page.m_deviceLinkMap.size(), 1);
        QCOMPARE(currentName(page), QString("KBD100RGB"));

        // The last device goes: the empty page.
        hidsim::unplug(kb2);
        page.updateHidDeviceList({});
        page.hidDeviceConnectChanged(false, "hidPath");
        QCOMPARE(invalid.size(), 2);
        QVERIFY(page.m_deviceItemList.isEmpty());
        // The list is marked as not built, which is why the next list returns true and builds the
        // rows again.
        QVERIFY(!page.m_isDeviceListBuilt);
        QVERIFY(!page.m_currentInterface);
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile 1"));
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);

        // The next list builds the rows again, with a new link.
        const int again = hidsim::plug(hidsim::model("KBD101RGB"));
        QVERIFY(page.updateHidDeviceList(records({ again })));
        // m_linkCount counts every link made and does not drop when links are freed: the two first
        // keyboards and this one make 3.
        QCOMPARE(page.m_linkCount, 3);
        QCOMPARE(currentName(page), QString("KBD101RGB"));
    }

    // A keyboard arrives (plugged, or waking behind its receiver) while the
    // mouse is on the page. With a light choice not saved yet the keyboard is
    // listed and the page stays with the choice; without one the page shows
    // the keyboard, as before.
    void arrivalLeavesUnsavedChangesOnThePage_data()
    {
        // unsaved leaves a light choice unsaved before the keyboard arrives; behindReceiver makes
        // it a receiver keyboard instead of a plugged one.
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("behindReceiver");
        QTest::newRow("plugged, light choice unsaved") << true << false;
        QTest::newRow("plugged, nothing unsaved") << false << false;
        QTest::newRow("behind its receiver, light choice unsaved") << true << true;
        QTest::newRow("behind its receiver, nothing unsaved") << false << true;
    }
    // Puts the mouse on the page, optionally leaves a light choice unsaved, lets a keyboard
    // arrive, and checks which device the page then shows.
    void arrivalLeavesUnsavedChangesOnThePage()
    {
        QFETCH(bool, unsaved);
        QFETCH(bool, behindReceiver);
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        const int dongle = behindReceiver ? hidsim::plug(hidsim::model("Dongle")) : 0;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records(behindReceiver ? QList<int> { mouse, dongle } : QList<int> { mouse }));
        QCOMPARE(currentName(page), QString("MSD001"));
        DDeviceListItem *mouseRow = page.m_oldDeviceItem;
        QVERIFY(mouseRow);
        // Tab 1 is the one whose mouse light page is checked below.
        page.onCurIndexChangedMainPage(1);
        if (unsaved) {
            // Clicking Breath without saving is what sets the unsaved flag checked next.
            page.ui->toolButton_Breath->click();
            QVERIFY(page.m_isLightChangeUnsaved);
        }

        QString keyboardPath;
        QString keyboardName;
        if (behindReceiver) {
            keyboardName = "KBD155BTRGB";
            keyboardPath = QString::fromStdString(hidsim::path(dongle));
            hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
            // The receiver's row shows once its keyboard has been identified.
            QTRY_VERIFY_WITH_TIMEOUT(!page.m_deviceItemMap.value(keyboardPath)->isHidden(), 30000);
        } else {
            keyboardName = "KBD101RGB";
            const int keyboard = hidsim::plug(hidsim::model("KBD101RGB"));
            keyboardPath = QString::fromStdString(hidsim::path(keyboard));
            // false because the list is already built; the connect change then adds the keyboard.
            QVERIFY(!page.updateHidDeviceList(records({ mouse, keyboard })));
            page.hidDeviceConnectChanged(true, "hidPath");
        }
        QVERIFY(page.m_deviceItemMap.contains(keyboardPath));
        QVERIFY(page.m_deviceLinkMap.value(keyboardPath));
        // In every row both devices end up listed and visible; only the device on the page
        // differs.
        QCOMPARE(visibleRows(page), 2);

        if (unsaved) {
            QCOMPARE(currentName(page), QString("MSD001"));
            QCOMPARE(page.m_oldDeviceItem, mouseRow);
            QVERIFY(mouseRow->isSelected());
            QVERIFY(page.m_mousePage && !page.m_keyboardPage);
            QVERIFY(page.m_isLightChangeUnsaved);
            // The unsaved choice survives the arrival: Breath is still selected on the mouse light
            // page.
            QVERIFY(page.ui->toolButton_Breath->isSelected());
            QCOMPARE(page.ui->stackedWidget_DeviceChang->currentWidget(), page.ui->page_MouseLight);
        } else {
            QCOMPARE(currentName(page), keyboardName);
            QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(keyboardPath));
        }
    }

    // A device that goes takes its link with it: the link ends its threads
    // and is freed, and nothing of the page keeps a pointer to it or to its
    // interface, whether it was the device on the page or not.
    void goneDeviceFreesItsLink_data()
    {
        // current removes the device on the page; otherLeft plugs a second keyboard that stays.
        QTest::addColumn<bool>("current"); // the device on the page goes
        QTest::addColumn<bool>("otherLeft"); // another keyboard stays
        QTest::newRow("device on the page, another left") << true << true;
        QTest::newRow("device on the page, none left") << true << false;
        QTest::newRow("device in the background") << false << true;
    }

    // Unplugs one keyboard and checks that its link is freed and that no part of the page still
    // points at its interface.
    void goneDeviceFreesItsLink()
    {
        QFETCH(bool, current);
        QFETCH(bool, otherLeft);
        QList<int> ids { hidsim::plug(hidsim::model("KBD101RGB")) };
        if (otherLeft)
            ids << hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records(ids));
        // One created link per device.
        QCOMPARE(page.m_createdLinks.size(), ids.size());
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // Every link is ready before one of them is taken away.
        for (DDeviceKeyboardLink *link : page.m_createdLinks)
            QTRY_VERIFY_WITH_TIMEOUT(link->m_isReady, 30000);
        QVERIFY(page.m_currentInterface);
        // The light and performance parts share the page's current interface, which is why they
        // are checked again after the device goes.
        QCOMPARE(page.m_lightDealMain->m_hidInterface, page.m_currentInterface);
        QCOMPARE(page.m_performancePage->m_hidInterface, page.m_currentInterface);

        // The first id is the keyboard on the page and the last one is in the background; ids is
        // left holding the devices that stay.
        const int gone = current ? ids.takeFirst() : ids.takeLast();
        const QString gonePath = QString::fromStdString(hidsim::path(gone));
        const QPointer<DDeviceKeyboardLink> link = page.m_deviceLinkMap.value(gonePath);
        QVERIFY(link);
        QCOMPARE(link == page.m_currentLink, current);
        // Compared only, never used once the link is gone.
        const MainHidInterFace *goneInterface = link->m_hidInterface;

        hidsim::unplug(gone);
        page.updateHidDeviceList(records(ids));
        page.hidDeviceConnectChanged(false, "hidPath");
        QTRY_VERIFY_WITH_TIMEOUT(!link, 30000);
        QVERIFY(!page.m_deviceLinkMap.contains(gonePath));
        // m_createdLinks shrinks with the freed link, unlike m_linkCount in hotPlug.
        QCOMPARE(page.m_createdLinks.size(), ids.size());
        QVERIFY(page.m_currentInterface != goneInterface);
        QVERIFY(page.m_lightDealMain->m_hidInterface != goneInterface);
        QVERIFY(page.m_mouseLightDealMain->m_hidInterface != goneInterface);
        QVERIFY(page.m_performancePage->m_hidInterface != goneInterface);
        QVERIFY(page.m_changeKeyPage->m_hidInterface != goneInterface);
        if (otherLeft) {
            // The keyboard left is on the page and works.
            QCOMPARE(currentName(page), QString::fromStdString(hidsim::spec(ids.first()).model));
            QVERIFY(page.m_currentLink && page.m_currentInterface && page.m_currentInterface->isOpen());
            // The remaining keyboard still answers: after one injected key report, one more 0x04
            // report must be written to it.
            const int echoes = LinkTestSupport::writtenCount(ids.first(), 0x04);
            hidsim::injectBytes(ids.first(), LinkTestSupport::keyReport(0, { 0x04 }));
            QVERIFY(LinkTestSupport::waitWritten(ids.first(), 0x04, echoes + 1));
        } else {
            QVERIFY(!page.m_currentLink);
            QVERIFY(!page.m_currentInterface);
        }
    }

    // A device that does not answer in time: the page goes on after the wait
    // and, without a serial number, opens nothing and writes no file.
    void deviceWithoutSerialNumber_data()
    {
        // The page's limit for a link to get ready, in milliseconds.
        QTest::addColumn<int>("limitMs");
        QTest::newRow("short wait") << 200;
        QTest::newRow("the page's usual wait") << 1500;
    }

    // Makes one keyboard withhold its 0x15 reply and checks that the page stops waiting within its
    // limit, opens nothing and writes no folder.
    void deviceWithoutSerialNumber()
    {
        QFETCH(int, limitMs);
        hidsim::DeviceSpec spec = hidsim::model("KBD101RGB");
        const int id = hidsim::plug(spec);
        hidsim::Faults faults;
        // With a delay of -1 the 0x15 reply is not given in this case, which leaves the link
        // without a serial number.
        faults.replyDelayMs[0x15] = -1;
        hidsim::setFaults(id, faults);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_linkReadyTimeoutMs = limitMs;
        // Adds up the time the page spends sleeping in event-loop waits, given by sleptMs below.
        const EventLoopWaits waits;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(page.updateHidDeviceList(records({ id })));
        // The page has stopped waiting for a link that never gets ready; a
        // wait without end is a fault.
        QVERIFY(clock.elapsed() < 20000);
        // It waited for the link when it made it and again when it loaded
        // the device, each time for no longer than its limit. A busy machine
        // wakes it late by far less than the second it is given here.
        const qint64 waitedMs = waits.sleptMs();
        // Between one and two limits, plus a second of slack: 200 ms allows 200 up to 1400, and
        // 1500 allows 1500 up to 4000.
        QVERIFY2(waitedMs >= limitMs && waitedMs < 2 * limitMs + 1000,
            qPrintable(QStringLiteral("waited %1 ms in %2 ms").arg(waitedMs).arg(clock.elapsed())));
        QVERIFY(!page.m_currentLink->m_isReady);
        QVERIFY(!page.m_currentInterface);
        // No serial number, so no profile path; the config folder stays empty as well.
        QCOMPARE(QByteArray(page.m_currentLink->m_profilePath), QByteArray());
        QVERIFY(
            QDir(DDataManager::instance()->m_userConfigPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        page.onCurIndexChangedMainPage(0);
        // With no interface open a tab change is refused with the usual notice.
        QCOMPARE(lastNotice(page), QString("Please open hid first!"));
    }

    // One device goes and another comes between two lists: the new one gets
    // its row and link and is opened.
    void swapBetweenTwoLists()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ kb }));
        // Takes kb away and plugs a KBD100RGB in one step, returning the new ids.
        const std::vector<int> added = hidsim::replace({ kb }, { hidsim::model("KBD100RGB") });
        const int kb2 = added.front();
        // The list is already built, so false; the two connect changes then let the page drop the
        // old row and add the new one.
        QVERIFY(!page.updateHidDeviceList(records({ kb2 })));
        page.hidDeviceConnectChanged(false, "hidPath");
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(page.m_deviceItemList.size(), 1);
        QCOMPARE(page.m_deviceItemList.first()->m_hidPath, QString::fromStdString(hidsim::path(kb2)));
        // Two links were made in all: the old keyboard's and the new one's.
        QCOMPARE(page.m_linkCount, 2);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow);
    }

    // A device reported as being upgraded comes back at the same path with no serial number, and
    // its link gets the serial recorded before it went.
    void upgradedDeviceGetsItsSerialNumberBack()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ kb }));
        const QString path = QString::fromStdString(hidsim::path(kb));
        // Records the device's path and serial number while it is still on the page.
        page.setUpgradeDeviceInfo(true, path, "0416B23C000000000000000000000101");
        hidsim::unplug(kb);
        page.updateHidDeviceList({});
        page.hidDeviceConnectChanged(false, "hidPath");

        hidsim::DeviceSpec wiped = hidsim::model("KBD101RGB");
        // Same path as before, empty serial number.
        wiped.configPath = path.toStdString();
        wiped.serial = "";
        const int back = hidsim::plug(wiped);
        page.updateHidDeviceList(records({ back }));
        // The page recognises the returning device by its path, ends the upgrade, and hands the
        // saved serial number to the link as the one to restore.
        QVERIFY(!page.m_isUpgradePending);
        QCOMPARE(page.m_currentLink->m_strRestoreSN, QString("0416B23C000000000000000000000101"));
    }

    // The battery area follows the handshake replies of the current device.
    void batteryState_data()
    {
        // charging 0, 1 and 2 are the states the rows use; shownLevel -1 means the battery keeps
        // its earlier 55; modeText is the mode label expected.
        QTest::addColumn<int>("charging");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ownSerial");
        QTest::addColumn<bool>("stateShown");
        QTest::addColumn<int>("shownLevel");
        QTest::addColumn<bool>("levelColours");
        QTest::addColumn<bool>("animating");
        QTest::addColumn<QString>("modeText");
        QTest::newRow("discharging, low") << 0 << 20 << 0 << true << false << 20 << true << false << "USB";
        // A charging value of 2 shows 100 whatever level was sent, here 37; mode 1 reads "2.4G"
        // and mode 0 "USB".
        QTest::newRow("full shows 100") << 2 << 37 << 1 << true << true << 100 << true << false << "2.4G";
        QTest::newRow("charging animates") << 1 << 80 << 0 << true << true << -1 << false << true << "USB";
        // A reply carrying another serial number leaves state and level alone, and the mode label
        // reads "Default".
        QTest::newRow("another device") << 0 << 20 << 1 << false << false << -1 << true << false << "Default";
    }
    // Feeds one handshake reply for the current serial number SN1 or for SN2, then checks the
    // state label, level, text colours, animation timer and mode label.
    void batteryState()
    {
        QFETCH(int, charging);
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(bool, ownSerial);
        QFETCH(bool, stateShown);
        QFETCH(int, shownLevel);
        QFETCH(bool, levelColours);
        QFETCH(bool, animating);
        QFETCH(QString, modeText);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_currentDeviceSnInfo = "SN1";
        // Hidden first, so a shown state label can only come from the reply.
        page.ui->label_State->hide();
        BatteryItem *battery = page.ui->label_ElectricityNum;
        // A level set beforehand, so rows that must not change the level can show it stayed.
        battery->setValue(55);
        page.onSendChargingStatusAndElectricity(charging, level, mode, 0, ownSerial ? "SN1" : "SN2");
        QCOMPARE(!page.ui->label_State->isHidden(), stateShown);
        QCOMPARE(battery->value(), shownLevel < 0 ? 55 : shownLevel);
        QCOMPARE(battery->showText(), levelColours);
        QCOMPARE(page.m_batteryTimer->isActive(), animating);
        QCOMPARE(page.ui->label_Mode->text(), modeText);
        // At level 20 the own device's fill turns to (255, 60, 0).
        if (level == 20 && ownSerial)
            QCOMPARE(battery->fillColor(), QColor(255, 60, 0));
    }

    // Starts the charging animation, steps its timer by hand, and ends it with a discharging
    // reply.
    void chargingAnimationRunsOnAndStops()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_currentDeviceSnInfo = "SN1";
        page.onSendChargingStatusAndElectricity(1, 50, 0, 0, "SN1");
        QVERIFY(page.m_batteryTimer->isActive());
        for (int i = 0; i < 5; ++i)
            page.onTimerChangingBatteryNum();
        // Each tick adds one: five ticks give 5.
        QCOMPARE(page.m_batteryAnimNum, 5);
        // Another charging reply does not restart the animation.
        page.onSendChargingStatusAndElectricity(1, 50, 0, 0, "SN1");
        QCOMPARE(page.m_batteryAnimNum, 5);
        page.m_batteryAnimNum = 99;
        // At 99 a tick shows 99 and starts the counter again at 0.
        page.onTimerChangingBatteryNum();
        QCOMPARE(page.m_batteryAnimNum, 0);
        QCOMPARE(page.ui->label_ElectricityNum->value(), 99);
        // A receiver whose keyboard is gone changes nothing.
        page.onSendChargingStatusAndElectricity(0, 10, 1, 1, "SN1");
        QVERIFY(page.m_batteryTimer->isActive());
        page.onSendChargingStatusAndElectricity(0, 10, 0, 0, "SN1");
        QVERIFY(!page.m_batteryTimer->isActive());
        QCOMPARE(page.ui->label_ElectricityNum->value(), 10);
    }

    // A keyboard appears behind a bare receiver and goes away again.
    void receiverFollowsItsKeyboard()
    {
        // A cabled keyboard stays on the page while the receiver is bare, so there is a device to
        // return to when the receiver's keyboard goes away.
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        QSignalSpy renamed(&page, SIGNAL(sig24GDongleIsInvalid(QString, QString)));
        QSignalSpy published(&page, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)));
        page.updateHidDeviceList(records({ kb, dongle }));
        const QString path = QString::fromStdString(hidsim::path(dongle));
        DDeviceListItem *row = page.m_deviceItemMap.value(path);
        // A bare receiver's row is hidden.
        QVERIFY(row && row->isHidden());
        QCOMPARE(currentName(page), QString("KBD101RGB"));

        // Cleared so the 0x15 and 0x0D counts below come from the keyboard's arrival.
        hidsim::clearWritten(dongle);
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 30000);
        QVERIFY(LinkTestSupport::writtenCount(dongle, 0x15) >= 1);
        QVERIFY(LinkTestSupport::writtenCount(dongle, 0x0D) >= 1);
        QVERIFY(!row->isHidden());
        QCOMPARE(row->m_hidName, QString("KBD155BTRGB"));
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("KBD155BTRGB"));
        QVERIFY(!renamed.isEmpty());
        // The renaming signal carries the new name as its second argument.
        QCOMPARE(renamed.last().at(1).toString(), QString("KBD155BTRGB"));

        // Cleared so the list republished when the keyboard leaves can be seen.
        published.clear();
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel.clear(); });
        QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 30000);
        QCOMPARE(renamed.last().at(1).toString(), QString("Dongle"));
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("Dongle"));
        QVERIFY(!published.isEmpty());
        // Once the receiver is bare again the page is back on the cabled keyboard.
        QCOMPARE(currentName(page), QString("KBD101RGB"));
    }

    // Identity asked once: further handshakes while the answer is pending
    // send nothing more and the row stays hidden.
    void receiverWaitsForItsIdentityOnce()
    {
        // Holds back the receiver's 0x0D reply and checks that repeated handshakes ask only once
        // while the name stays pending.
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        const int dongle = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ kb, dongle }));
        const QString path = QString::fromStdString(hidsim::path(dongle));
        hidsim::Faults faults;
        // The 0x0D reply is held back, so the receiver's name stays at "DongleWait".
        faults.replyDelayMs[0x0D] = -1;
        hidsim::setFaults(dongle, faults);
        hidsim::clearWritten(dongle);
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &s) { s.behindModel = "KBD155BTRGB"; });
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("DongleWait"), 30000);
        // Two more status answers reach the page while the name is pending;
        // whatever they made it queue for the receiver has gone out once the
        // receiver's queue is flushed.
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(path);
        QVERIFY(link);
        QSignalSpy statuses(link, &DDeviceKeyboardLink::sigDongleStatus);
        QTRY_VERIFY_WITH_TIMEOUT(statuses.size() >= 2, 30000);
        // After the receiver's queue is flushed exactly one 0x0D has been written, despite the
        // further status answers.
        QVERIFY(flushed(link, dongle));
        QCOMPARE(LinkTestSupport::writtenCount(dongle, 0x0D), 1);
        QVERIFY(page.m_deviceItemMap.value(path)->isHidden());
        QCOMPARE(currentName(page), QString("KBD101RGB"));
    }

    // A 0x0D answer for a keyboard already shown only renames it: the device on the page does not
    // change.
    void identityOfAVisibleDeviceOnlyRenames()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        QSignalSpy renamed(&page, SIGNAL(sig24GDongleIsInvalid(QString, QString)));
        page.updateHidDeviceList(records({ kb, kb2 }));
        const QString path = QString::fromStdString(hidsim::path(kb2));
        page.onWaitForDataReturn_0x0d(path, "KBD155BTRGB");
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(path).hidName), QString("KBD155BTRGB"));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        // Empty names and unknown paths change nothing.
        page.onWaitForDataReturn_0x0d(path, "");
        // An unknown path is handled by the same call without effect.
        page.onWaitForDataReturn_0x0d("/dev/none", "KBD100RGB");
        QCOMPARE(renamed.size(), 1);
    }

    // A receiver with a keyboard behind it from the start; when the keyboard goes and nothing else
    // is plugged, the page ends empty.
    void receiverKeyboardGoneWithNothingElseShowsTheEmptyPage()
    {
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        spec.behindModel = "KBD155BTRGB";
        const int dongle = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ dongle }));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 30000);
        // The keyboard's views are up before it goes.
        QTRY_COMPARE_WITH_TIMEOUT(
            page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentInterface, 30000);
        // The keyboard leaves and only the bare receiver remains.
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &s) { s.behindModel.clear(); });
        // The list without the keyboard shows the tip page first; the link goes when
        // the receiver's answer has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!page.m_currentInterface, 30000);
        // The interface goes later than the tip page shows; the page must not come back from the
        // tip once it has.
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile 1"));
    }

    // The receiver's keyboard is identified while the list is still being
    // built (its link waits for its light lists): the page shows the keyboard
    // and tells of it, not the tip of a list holding only a receiver.
    void receiverKeyboardIdentifiedWhileTheListIsBuiltIsShown()
    {
        // A receiver with a keyboard behind it from the start whose side light list answer is held
        // back, so its link cannot get ready until the test answers.
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        spec.behindModel = "KBD155BTRGB";
        // The side light list, which makes the link ready, is answered only
        // once the keyboard is current.
        spec.handlers[0x02] = [](hidsim::SimDevice &, const hidsim::Report &) {};
        const int dongle = hidsim::plug(spec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        QObject scope;
        bool answered = false;
        // When the keyboard becomes current, the held-back 0x02 answer is injected once; the
        // condition is checked while updateHidDeviceList is still running.
        runOnceWhen(
            &scope, [&] { return currentName(page) == QLatin1String("KBD155BTRGB"); },
            [&] {
                answered = true;
                hidsim::injectBytes(dongle, LinkTestSupport::report(0x02, { 0, 1, 2, 3, 0xA5, 0xA5, 4, 5 }));
            });
        QSignalSpy published(&page, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)));
        page.updateHidDeviceList(records({ dongle }));
        // answered is already true when updateHidDeviceList returns, so the keyboard was shown
        // while the list was still being built.
        QVERIFY(answered);
        QVERIFY(page.m_currentLink && page.m_currentLink->m_isReady);
        QCOMPARE(currentName(page), QString("KBD155BTRGB"));
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow);
        QVERIFY(!published.isEmpty());
        // The last list published holds only the receiver, under the keyboard's name.
        const auto last = published.last().at(0).value<QList<hidStructInfo>>();
        QCOMPARE(last.size(), 1);
        QCOMPARE(QString::fromUtf8(last.first().hidName), QString("KBD155BTRGB"));
    }

    // Sends special key mode 2 and checks the whole report written for it.
    void specialKeyModeReport()
    {
        const int id = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ id }));
        hidsim::clearWritten(id);
        page.onModeSelection_SpecialKey(2);
        QCOMPARE(lastNotice(page), QString("Operate successful"));
        QVERIFY(LinkTestSupport::waitWritten(id, 0x14, 1));
        // A 64-byte report: 0x01 first, command 0x14 next, 0x01 at byte 5 and the mode, 2, at byte
        // 13; every other byte is zero.
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x14;
        expected[5] = 0x01;
        expected[13] = 0x02;
        QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(id, 0x14), 0, 63), expected);
    }

    // Changing the theme rebuilds the profile rows, and updataAllUI refills the labels that were
    // cleared.
    void themeAndLanguageAfterLoading()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ id }));
        page.updateProfileList(0);
        QCOMPARE(page.m_profileItemList.size(), 1);
        QPointer<QWidget> oldRow = page.m_profileItemList.first();
        page.changAppTheme();
        QCOMPARE(page.m_profileItemList.size(), 1);
        // A new row replaces the old one and is selected, while no profile item is marked current.
        QVERIFY(page.m_profileItemList.first() != oldRow.data());
        QVERIFY(page.m_profileItemList.first()->isSelected());
        QVERIFY(!page.m_currentProfileItem);
        // The old row is deleted later than the theme change, so this is polled.
        QTRY_VERIFY(!oldRow);

        page.ui->label_DeviceName->clear();
        page.updataAllUI();
        // The label shows "KBD007RGB" for the plugged KBD100RGB, not its model name.
        QCOMPARE(page.ui->label_DeviceName->text(), QString("KBD007RGB"));
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile1"));
    }

    // With no device, a tab change is refused with a notice, the custom frame stays hidden and the
    // notice sits at y 125.
    void tabsNeedAnOpenDevice()
    {
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.show();
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(lastNotice(page), QString("Please open hid first!"));
        QVERIFY(page.ui->frame_Custom->isHidden());
        QCOMPARE(page.noticePos().y(), 125);
    }
};

// The test's main function: it makes the application object the widgets need and runs every slot
// of tst_DevicePage.
QTEST_MAIN(tst_DevicePage)
#include "tst_devicepage.moc"
