// Devices other than the current one: what they do reaches them alone. A
// device that goes, a profile-switch key pressed on it and a receiver that
// comes or loses its keyboard leave the current device, its lighting and its
// profile as they were; a mouse loaded after a wireless keyboard shows no
// battery.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// Light synchronisation state the simulated device was last told; -1 never.
int lightSyncState(int deviceId)
{
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    const auto it = spec.data.find("lightSync");
    return it == spec.data.end() || it->second.empty() ? -1 : it->second[0];
}

// Every report queued for the device before this call has been written once
// a marker report queued now has been.
bool flushed(DDeviceKeyboardLink *link, int deviceId)
{
    const size_t before = hidsim::written(deviceId, 0x21).size();
    link->inquireLcdConfig();
    QElapsedTimer timer;
    timer.start();
    while (hidsim::written(deviceId, 0x21).size() <= before && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return hidsim::written(deviceId, 0x21).size() > before;
}

} // namespace

class tst_DevicePageBackground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        QDir config(DDataManager::instance()->m_userConfigPath);
        for (const QString &entry : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(config.filePath(entry)).removeRecursively();
    }

    // The current keyboard streams its light; another device goes.
    void otherDeviceGoneKeepsTheCurrentLighting_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("another keyboard") << "KBD100RGB";
        QTest::newRow("a mouse") << "MSD001";
    }
    void otherDeviceGoneKeepsTheCurrentLighting()
    {
        QFETCH(QString, other);
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int gone = hidsim::plug(hidsim::model(other.toStdString()));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_lightDealMain->setManualPacing(true);
        page.m_mouseLightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records({ kb, gone }));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Wave->click();
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_lightDealMain->m_syncOn);
        QTRY_COMPARE_WITH_TIMEOUT(lightSyncState(kb), 1, 5000);
        DDeviceKeyboardLink *goneLink = page.m_deviceLinkMap.value(pathOf(gone));
        QVERIFY(goneLink);

        hidsim::unplug(gone);
        page.updateHidDeviceList(records({ kb }));
        page.hidDeviceConnectChanged(false, "hidPath");
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        QVERIFY(!goneLink->m_hidInterface->isOpen());
        QVERIFY(page.ui->checkBox_LightSynchronize->isChecked());
        QVERIFY(page.m_lightDealMain->m_syncOn);
        QVERIFY(page.m_lightDealMain->sendThreadRunning());
        QVERIFY(page.m_lightDealMain->m_keyEffectRunning);
        QVERIFY(flushed(page.m_currentLink, kb));
        QCOMPARE(lightSyncState(kb), 1);
    }

    // A switch key of the keyboard in the background switches that keyboard's
    // profile; an index its file does not hold switches nothing.
    void profileSwitchKeyOfEachDevice()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.updateHidDeviceList(records({ kb, kb2 }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        const std::string ownFile = profilePathOf(kb).toStdString();
        DDeviceKeyboardLink *other = page.m_deviceLinkMap.value(pathOf(kb2));
        QVERIFY(other && other != page.m_currentLink);
        // The background keyboard's file is made when it is first opened.
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        page.onHomePageDeviceItemClicked(pathOf(kb));
        const std::string otherFile = profilePathOf(kb2).toStdString();
        QVERIFY(QFile::exists(QString::fromStdString(otherFile)));
        QVERIFY(xml.addProfile(otherFile, "2", "Profile2", "", "", 0));
        QVERIFY(xml.addProfile(ownFile, "2", "Profile2", "", "", 0));

        emit other->sigCustomEventChangProfile(2);
        QCOMPARE(xml.getProfileIndex(otherFile), 2);
        QCOMPARE(other->m_currentProfileIndex, 2);
        QCOMPARE(xml.getProfileIndex(ownFile), 1);
        QCOMPARE(page.m_profileIndex, 1);
        QCOMPARE(page.m_currentLink->m_currentProfileIndex, 1);

        // Indexes the files do not hold.
        for (int index : { 7, 0, -1 }) {
            emit other->sigCustomEventChangProfile(index);
            emit page.m_currentLink->sigCustomEventChangProfile(index);
        }
        QCOMPARE(xml.getProfileIndex(otherFile), 2);
        QCOMPARE(xml.getProfileIndex(ownFile), 1);
        QCOMPARE(page.m_profileIndex, 1);

        // The current keyboard's own key still switches the page.
        emit page.m_currentLink->sigCustomEventChangProfile(2);
        QCOMPARE(xml.getProfileIndex(ownFile), 2);
        QCOMPARE(page.m_profileIndex, 2);
        QCOMPARE(currentName(page), QString("KBD101RGB"));
    }

    // The current device is the second of the list when a bare receiver
    // comes, or when a receiver's keyboard goes.
    void receiverLeavesTheCurrentDevice()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int kb2 = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ kb, kb2 }));
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        QCOMPARE(currentName(page), QString("KBD100RGB"));

        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        page.updateHidDeviceList(records({ kb, kb2, dongle }));
        page.hidDeviceConnectChanged(true, "hidPath");
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(dongle));
        QVERIFY(row);
        QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 10000);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(kb2)));

        // A keyboard comes behind the receiver and is opened; the user goes
        // back to the second keyboard; the receiver's keyboard goes.
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 10000);
        page.onHomePageDeviceItemClicked(pathOf(kb2));
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel.clear(); });
        QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 10000);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(kb2)));
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
    }

    void mouseAfterAWirelessKeyboardShowsNoBattery()
    {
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
