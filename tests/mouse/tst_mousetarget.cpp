// What a mouse does acts on that mouse, whichever device the page shows: its
// DPI and sniper keys change its own file and reach it alone, its clicks
// drive no preview of another device, and a macro given to one of its
// buttons reaches it whole when the page moves to another device meanwhile.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DDpiConfigListItem.h"
#include "DevicePageTestSupport.h"
#include "DmouseConfigView.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "macroEventInfo.h"
#include "mouseLightDealMain.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstring>
#include <list>

using namespace DevicePageTestSupport;

namespace {

const uint8_t Forward = 16;
const uint8_t Dpi = 32;

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// A device page whose loads wait for the devices' first answers as long as a
// busy machine may take, not the short while the program gives a device.
struct PatientPage : Page
{
    PatientPage() { page->m_linkReadyTimeoutMs = 20000; }
};

QString currentPath(DDevicePage &page) { return QString::fromLatin1(page.m_currentHidInfo.hidPath); }

// A simulated mouse of its own serial number, so that it has a file of its own.
int plugMouse(int number)
{
    hidsim::DeviceSpec spec = hidsim::model("MSD001");
    spec.serial = QStringLiteral("0C45A21C%1").arg(number, 24, 10, QLatin1Char('0')).toStdString();
    return hidsim::plug(spec);
}

// The mouse reports its buttons as the device does.
void buttons(int mouse, uint8_t held)
{
    hidsim::Report report = hidsim::makeReport(0x40);
    report[5] = 6;
    report[6] = held;
    hidsim::injectInput(mouse, report);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Active-level byte of the DPI tables the device was sent, in order.
QList<int> dpiTablesSent(int deviceId)
{
    QList<int> active;
    for (const hidsim::WrittenReport &report : hidsim::written(deviceId, 0x41))
        active << report.bytes[6];
    return active;
}

} // namespace

class tst_MouseTarget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    // The mouse's DPI key twice, then its sniper key held and let go. Levels
    // 2 and 4 are enabled, 2 is active: the key makes 4 active, then 2.
    void ownKeysActOnTheirMouse_data()
    {
        QTest::addColumn<QString>("onPage");
        QTest::newRow("a keyboard on the page") << "keyboard";
        QTest::newRow("the mouse on the page, a keyboard behind") << "mouse";
        QTest::newRow("another mouse on the page, this one never shown") << "other mouse";
    }
    void ownKeysActOnTheirMouse()
    {
        QFETCH(QString, onPage);
        const int mouse = plugMouse(1);
        const bool otherMouse = onPage == "other mouse";
        const int other = otherMouse ? plugMouse(2) : hidsim::plug(hidsim::model("KBD101RGB"));
        PatientPage fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        const QString file = profilePathOf(mouse);
        if (otherMouse) {
            page.updateHidDeviceList(records({ other }));
            // The mouse comes with a file from an earlier run.
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QVERIFY(QFile::copy(profilePathOf(other), file));
            page.updateHidDeviceList(records({ other, mouse }));
            page.hidDeviceConnectChanged(true, "hidPath");
        } else {
            page.updateHidDeviceList(records({ mouse, other }));
            if (onPage == "mouse")
                page.onHomePageDeviceItemClicked(pathOf(mouse));
        }
        QCOMPARE(currentPath(page), pathOf(onPage == "mouse" ? mouse : other));
        DDeviceKeyboardLink *mouseLink = page.m_deviceLinkMap.value(pathOf(mouse));
        DDeviceKeyboardLink *otherLink = page.m_deviceLinkMap.value(pathOf(other));
        QVERIFY(mouseLink && otherLink);
        QCOMPARE(QString::fromLocal8Bit(mouseLink->m_profilePath), file);

        const std::string path = file.toStdString();
        std::list<dpiInfoData> levels;
        xml.readDpiItems(path, "1", levels);
        QVERIFY(levels.size() >= 5);
        for (dpiInfoData level : levels) {
            level.selectStatus = level.index == 2 || level.index == 4 ? 1 : 0;
            QVERIFY(xml.updateDpiItem(path, "1", level.index, level));
        }
        QVERIFY(xml.saveDpiUsingIndex(path, "1", 2));
        QVERIFY(xml.addKeyItem(path, "1", "16", "", "4", "0", "0", "7")); // Forward: sniper
        DmouseConfigView *view = page.m_mouseConfigView;
        if (onPage == "mouse")
            view->loadProfileData();
        QVERIFY(flushed(mouseLink, mouse));
        QVERIFY(flushed(otherLink, other));
        hidsim::clearWritten(mouse);
        hidsim::clearWritten(other);
        const QByteArray otherFile = fileBytes(profilePathOf(other));
        QVERIFY(!otherFile.isEmpty());
        const int viewLevel = view->m_usingIndex;

        buttons(mouse, Dpi);
        buttons(mouse, 0);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(mouse), (QList<int> { 3 }), 30000);
        QCOMPARE(xml.getDpiUsingIndex(path, "1"), 4);
        buttons(mouse, Dpi);
        buttons(mouse, 0);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(mouse), (QList<int> { 3, 1 }), 30000);
        QCOMPARE(xml.getDpiUsingIndex(path, "1"), 2);
        if (onPage == "mouse") {
            QCOMPARE(view->m_usingIndex, 2);
            QVERIFY(view->m_currentItem);
            QCOMPARE(view->m_currentItem->m_index, 2);
        } else {
            QCOMPARE(view->m_usingIndex, viewLevel);
        }

        // The sniper level while the key is held, the active level after.
        buttons(mouse, Forward);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(mouse), (QList<int> { 3, 1, 5 }), 30000);
        buttons(mouse, 0);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(mouse), (QList<int> { 3, 1, 5, 1 }), 30000);
        QCOMPARE(int(hidsim::spec(mouse).data.at("mouseDpi").at(0)), 1);
        QCOMPARE(xml.getDpiUsingIndex(path, "1"), 2);

        QVERIFY(flushed(otherLink, other));
        QCOMPARE(dpiTablesSent(other), QList<int>());
        QCOMPARE(fileBytes(profilePathOf(other)), otherFile);
        QCOMPARE(currentPath(page), pathOf(onPage == "mouse" ? mouse : other));
    }

    // The DPI ring's preview follows the mouse's DPI key through the enabled
    // levels only, so it shows the colour of the level the mouse is on.
    void dpiPreviewFollowsTheEnabledLevels_data()
    {
        QTest::addColumn<QList<int>>("enabledLevels");
        QTest::addColumn<int>("usingLevel");
        QTest::addColumn<QList<int>>("levelsAfterPresses");
        QTest::newRow("all five enabled") << QList<int> { 1, 2, 3, 4, 5 } << 1 << QList<int> { 2, 3, 4 };
        QTest::newRow("2 and 4 disabled") << QList<int> { 1, 3, 5 } << 1 << QList<int> { 3, 5, 1 };
        QTest::newRow("from the fifth back to the first enabled") << QList<int> { 2, 5 } << 5
                                                                  << QList<int> { 2, 5, 2 };
        QTest::newRow("only one enabled") << QList<int> { 4 } << 4 << QList<int> { 4, 4, 4 };
    }
    void dpiPreviewFollowsTheEnabledLevels()
    {
        QFETCH(QList<int>, enabledLevels);
        QFETCH(int, usingLevel);
        QFETCH(QList<int>, levelsAfterPresses);
        const int mouse = plugMouse(1);
        PatientPage fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        mouseLightDealMain *engine = page.m_mouseLightDealMain;
        engine->setManualPacing(true);
        page.updateHidDeviceList(records({ mouse }));
        QCOMPARE(currentPath(page), pathOf(mouse));
        DDeviceKeyboardLink *link = page.m_currentLink;
        QVERIFY(link);

        const std::string path = profilePathOf(mouse).toStdString();
        std::list<dpiInfoData> levels;
        xml.readDpiItems(path, "1", levels);
        QVERIFY(levels.size() >= 5);
        for (dpiInfoData level : levels) {
            if (level.index > 5)
                continue; // the sniper level
            level.selectStatus = enabledLevels.contains(level.index) ? 1 : 0;
            level.dpiColorR = level.index * 40;
            level.dpiColorG = 0;
            level.dpiColorB = 0;
            QVERIFY(xml.updateDpiItem(path, "1", level.index, level));
        }
        QVERIFY(xml.saveDpiUsingIndex(path, "1", usingLevel));

        // The light tab with the ring in the DPI mode.
        page.onCurIndexChangedMainPage(1);
        QCOMPARE(engine->m_dpiIndex, usingLevel - 1);
        engine->m_tickersWanted = true;
        engine->m_aroundMode = 7;
        link->m_mouseLightType = 7;
        QVERIFY(flushed(link, mouse));
        hidsim::clearWritten(mouse);

        QList<int> sent;
        for (int level : levelsAfterPresses) {
            buttons(mouse, Dpi);
            buttons(mouse, 0);
            sent << level - 1;
            QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(mouse), sent, 30000);
            QCoreApplication::processEvents();
            QCOMPARE(xml.getDpiUsingIndex(path, "1"), level);
            QCOMPARE(engine->m_dpiIndex, level - 1);
            QCOMPARE(engine->m_dpiColors.value(engine->m_dpiIndex), QColor(level * 40, 0, 0));
        }
    }

    // Clicks of a device in the background drive no light preview: only the
    // link of the device on the page keeps the engines.
    void lightEnginesStayWithTheDeviceOnThePage()
    {
        const int first = plugMouse(1);
        const int second = plugMouse(2);
        const int keyboard = hidsim::plug(hidsim::model("KBD101RGB"));
        PatientPage fixture;
        DDevicePage &page = *fixture.page;
        page.m_lightDealMain->setManualPacing(true);
        page.m_mouseLightDealMain->setManualPacing(true);
        page.updateHidDeviceList(records({ first, second, keyboard }));
        QCOMPARE(currentPath(page), pathOf(keyboard));
        page.onHomePageDeviceItemClicked(pathOf(second));
        page.onHomePageDeviceItemClicked(pathOf(first));
        QCOMPARE(currentPath(page), pathOf(first));
        DDeviceKeyboardLink *firstLink = page.m_deviceLinkMap.value(pathOf(first));
        DDeviceKeyboardLink *secondLink = page.m_deviceLinkMap.value(pathOf(second));
        DDeviceKeyboardLink *keyboardLink = page.m_deviceLinkMap.value(pathOf(keyboard));
        QVERIFY(firstLink && secondLink && keyboardLink);
        QCOMPARE(firstLink->m_mouseLightEngine, page.m_mouseLightDealMain);
        QVERIFY(!secondLink->m_mouseLightEngine);
        QVERIFY(!keyboardLink->m_lightEngine);
        QVERIFY(keyboardLink->m_keyLightItems.isEmpty());

        // Both mice show the DPI mode on their ring.
        mouseLightDealMain *engine = page.m_mouseLightDealMain;
        engine->m_tickersWanted = true;
        engine->m_aroundMode = 7;
        engine->m_dpiIndex = 0;
        firstLink->m_mouseLightType = 7;
        secondLink->m_mouseLightType = 7;
        hidsim::clearWritten(first);
        hidsim::clearWritten(second);
        // The DPI table the key sends comes after the light reaction.
        buttons(second, Dpi);
        buttons(second, 0);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(second).size(), 1, 30000);
        QCoreApplication::processEvents();
        QCOMPARE(engine->m_dpiIndex, 0);
        buttons(first, Dpi);
        buttons(first, 0);
        QTRY_COMPARE_WITH_TIMEOUT(dpiTablesSent(first).size(), 1, 30000);
        QCoreApplication::processEvents();
        QCOMPARE(engine->m_dpiIndex, 1);
    }

    // A macro of four packets on the mouse's DPI button; the page goes to
    // another device when the mouse answers the first packet.
    void buttonMacroFinishesOnItsMouse_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("a keyboard") << "keyboard";
        QTest::newRow("another mouse") << "mouse";
    }
    void buttonMacroFinishesOnItsMouse()
    {
        QFETCH(QString, other);
        const int mouse = plugMouse(1);
        const int second = other == "mouse" ? plugMouse(2) : hidsim::plug(hidsim::model("KBD101RGB"));
        PatientPage fixture;
        DDevicePage &page = *fixture.page;
        xmlInterface &xml = *fixture.xml;
        page.updateHidDeviceList(records({ mouse, second }));
        page.onHomePageDeviceItemClicked(pathOf(mouse));
        QCOMPARE(currentPath(page), pathOf(mouse));
        DDeviceKeyboardLink *mouseLink = page.m_deviceLinkMap.value(pathOf(mouse));
        DDeviceKeyboardLink *secondLink = page.m_deviceLinkMap.value(pathOf(second));
        QVERIFY(mouseLink && secondLink);

        const std::string macroFile = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toStdString();
        QVERIFY(xml.createXmlFile(macroFile));
        QVERIFY(xml.addMacro(macroFile, "3", "m"));
        std::list<macroEventInfo> events;
        for (int i = 0; i < 50; ++i)
            events.push_back(i % 2 ? macroEvent("mouse", "514", "up", "20") : macroEvent("key", "4", "down", "300"));
        QVERIFY(xml.addMacroItems(macroFile, events, "3"));
        QVERIFY(xml.addKeyItem(profilePathOf(mouse).toStdString(), "1", "32", "", "1", "5", "2", "3"));
        page.onMouseButtonClicked(1);
        QVERIFY(flushed(mouseLink, mouse));
        QVERIFY(flushed(secondLink, second));
        hidsim::clearWritten(mouse);
        hidsim::clearWritten(second);
        // The mouse answers every packet: each one goes once the one before
        // was answered (so the page has moved before the second packet),
        // however long a busy machine takes.
        page.m_mouseAckTimeoutMs = 30000;
        page.m_mouseResultTimeoutMs = 30000;

        bool switched = false;
        const QMetaObject::Connection connection
            = connect(mouseLink, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, &page, [&] {
                  if (switched)
                      return;
                  switched = true;
                  page.onHomePageDeviceItemClicked(pathOf(second));
              });
        page.onCustomKeyInfoSaveSuccessful();
        disconnect(connection);
        QVERIFY(switched);
        QCOMPARE(currentPath(page), pathOf(second));
        QCOMPARE(lastNotice(page), QString("Operate successful"));

        // Four packets and the end packet, all on the mouse.
        QCOMPARE(hidsim::written(mouse, 0x47).size(), size_t(5));
        const hidsim::DeviceSpec got = hidsim::spec(mouse);
        QCOMPARE(int(got.data.at("mouseMacro4").size()), 8 + 4 * 50);
        QVERIFY(got.data.count("mouseMacroDone4"));
        QVERIFY(flushed(secondLink, second));
        QCOMPARE(hidsim::written(second, 0x47).size(), size_t(0));
    }
};

QTEST_MAIN(tst_MouseTarget)
#include "tst_mousetarget.moc"
