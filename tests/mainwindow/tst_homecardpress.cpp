// A press on a device card of the home page, sent through the window, shows
// the device page and opens the card's device. The load of a keyboard that is
// not ready waits, handling events; a keyboard plugged meanwhile makes the
// home page rebuild its cards, the pressed one among them. A right press is
// followed by a context-menu event to the pressed widget. Nothing freed is
// touched (the suite runs under AddressSanitizer) and the page ends on the
// pressed keyboard, with its own file.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DHomeDeviceListItem.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "DevicePageTestSupport.h"
#include "getHidListThread.h"
#include "hidsim.h"
#include "ui_DMainWidget.h"

#include <QFile>
#include <QPointer>
#include <QStackedWidget>
#include <QWindow>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// Far beyond what a loaded machine takes for what should happen soon.
const int WaitMs = 30000;

// The shown card of a device, or null.
DHomeDeviceListItem *cardOf(DHomePage *home, const QString &path)
{
    for (DHomeDeviceListItem *card : home->findChildren<DHomeDeviceListItem *>()) {
        if (card->hidPath == path && card->isVisibleTo(home))
            return card;
    }
    return nullptr;
}

int cardCount(DHomePage *home)
{
    int count = 0;
    for (DHomeDeviceListItem *card : home->findChildren<DHomeDeviceListItem *>())
        count += card->isVisibleTo(home) ? 1 : 0;
    return count;
}

} // namespace

class tst_HomeCardPress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::instance(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }
    void cleanup() { hidsim::reset(); }

    void pressWhileAKeyboardIsPlugged_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("plugs");
        QTest::newRow("right press, a keyboard plugged during the load") << int(Qt::RightButton) << true;
        QTest::newRow("left press, a keyboard plugged during the load") << int(Qt::LeftButton) << true;
        QTest::newRow("right press, nothing changes") << int(Qt::RightButton) << false;
    }
    void pressWhileAKeyboardIsPlugged()
    {
        QFETCH(int, button);
        QFETCH(bool, plugs);
        const int ready = hidsim::plug(hidsim::model("KBD101RGB"));
        const int slow = hidsim::plug(keyboardReadyOnRequest("KBD100RGB"));

        DMainWidget window;
        window.m_getHidListThread->setInterval(50);
        DDevicePage *page = window.m_devicePage;
        DHomePage *home = window.m_homePage;
        QStackedWidget *stack = window.m_ui->stackedWidget_Main;
        // The list arrives from the event loop: the first load waits briefly.
        page->m_linkReadyTimeoutMs = 100;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 2, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(home), 2, WaitMs);
        DDeviceKeyboardLink *slowLink = page->m_deviceLinkMap.value(pathOf(slow));
        QVERIFY(slowLink);
        QTRY_VERIFY_WITH_TIMEOUT(!slowLink->m_strSN.isEmpty(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page->m_profileFilePath), profilePathOf(ready), WaitMs);
        QVERIFY(!slowLink->m_isReady);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Home);
        // The load of the pressed keyboard waits for it until the test has
        // made it ready.
        page->m_linkReadyTimeoutMs = WaitMs;

        QPointer<DHomeDeviceListItem> card = cardOf(home, pathOf(slow));
        QVERIFY(card);
        QWindow *handle = window.windowHandle();
        const QPoint at = card->mapTo(&window, card->rect().center());
        QVERIFY(card->isAncestorOf(window.childAt(at)) || window.childAt(at) == card);

        QObject scope;
        bool waited = false;
        int plugged = 0;
        runOnceWhen(
            &scope, [&] { return page->m_currentLink == slowLink && !slowLink->m_isReady; },
            [&] {
                waited = true;
                QTest::mouseRelease(handle, Qt::MouseButton(button), {}, at);
                if (!plugs) {
                    answerLightModes(slow);
                    return;
                }
                plugged = hidsim::plug(hidsim::model("KBD157BTRGB"));
                // The keyboard gets ready once the home page has let go of the
                // pressed card.
                runOnceWhen(
                    &scope, [&] { return card.isNull(); }, [&] { answerLightModes(slow); });
            });
        QTest::mousePress(handle, Qt::MouseButton(button), {}, at);

        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page->m_profileFilePath), profilePathOf(slow), WaitMs);
        QVERIFY(waited);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QVERIFY(QFile::exists(profilePathOf(slow)));
        QCOMPARE(page->m_currentLink, slowLink);
        QCOMPARE(QString::fromLocal8Bit(slowLink->m_profilePath), profilePathOf(slow));
        QCOMPARE(page->m_oldDeviceItem, page->m_deviceItemMap.value(pathOf(slow)));
        if (plugs) {
            QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 3, WaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(cardOf(home, pathOf(plugged)), WaitMs);
            QCOMPARE(page->m_currentLink, slowLink);
        }
    }
};

QTEST_MAIN(tst_HomeCardPress)
#include "tst_homecardpress.moc"
