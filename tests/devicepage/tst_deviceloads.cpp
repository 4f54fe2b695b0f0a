// A device that is slow to get ready keeps the page's load waiting for its
// link, and events are handled meanwhile: a row clicked, the device removed or
// another one plugged gives the page another device. The page then holds that
// device alone: the page, its link and the header are that device's, no file
// is made from two devices, and every keyboard still plays its own remaps.
// Building the device list, and adding a device that arrives, wait for each
// new link in the same way: a newer list or a click handled then is what the
// page is left with. A press on a row, sent through the window, survives a
// change made while the load it starts waits.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "ui_DDeviceListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

enum Change { RowClicked, WaitingDeviceRemoved, MouseArrives };
enum ListChange { OtherUnplugged, WaitingUnplugged, DevicePlugged, WaitingRowClicked };
enum RowPress { RightOnName, LeftOnName, LeftOnPicture };

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

QStringList pathsOf(const QList<hidStructInfo> &list)
{
    QStringList paths;
    for (const hidStructInfo &info : list)
        paths.append(QString::fromUtf8(info.hidPath));
    paths.sort();
    return paths;
}

QStringList sorted(QStringList paths)
{
    paths.sort();
    return paths;
}

// Every profile file and every device folder (<model>/<serial>) below the
// user configuration.
QStringList profileFilesAndFolders()
{
    const QString root = DDataManager::instance()->m_userConfigPath;
    QStringList found;
    QDirIterator it(root, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.endsWith("/tavrinProFile.xml") || (it.fileInfo().isDir() && relative.count('/') == 1))
            found.append(path);
    }
    return found;
}

// The middle of a widget in the coordinates of its window.
QPoint middleInWindow(QWidget *widget) { return widget->mapTo(widget->window(), widget->rect().center()); }

} // namespace

class tst_DeviceLoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void changeDuringTheLoadsWait_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("another row clicked") << int(RowClicked);
        QTest::newRow("the waiting device removed") << int(WaitingDeviceRemoved);
        QTest::newRow("a mouse plugged") << int(MouseArrives);
    }
    void changeDuringTheLoadsWait()
    {
        QFETCH(int, change);
        // The keyboard the page shows first, with a remap stored from an
        // earlier run, and a keyboard that never answers its light-mode
        // inquiry, so that its link is never ready.
        const int ready = hidsim::plug(hidsim::model("KBD101RGB"));
        const int slow = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::Faults silent;
        silent.replyDelayMs[0x0A] = -1;
        hidsim::setFaults(slow, silent);
        Page fixture;
        DDevicePage &page = *fixture.page;
        const QString readyFile = profilePathOf(ready);
        QVERIFY(QDir().mkpath(QFileInfo(readyFile).path()));
        QVERIFY(LinkTestSupport::createProfileFile(*fixture.xml, readyFile, 1, 0));
        LinkTestSupport::setKeyItem(*fixture.xml, readyFile, 1, 4, 0, "5");

        // The list is built with a short wait, which the slow keyboard's link
        // runs out; its serial number, and with it its file, comes all the
        // same, as does the shown keyboard's.
        page.m_linkReadyTimeoutMs = 100;
        page.updateHidDeviceList(records({ ready, slow }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        DDeviceKeyboardLink *slowLink = page.m_deviceLinkMap.value(pathOf(slow));
        QVERIFY(slowLink && !slowLink->m_isReady);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(slowLink->m_profilePath), profilePathOf(slow), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(ready), 30000);

        // The change comes while the click on the slow keyboard's row waits:
        // the click handles no event before its wait. The change ends the
        // wait; a link that arrives with it gets ready in its own wait.
        page.m_linkReadyTimeoutMs = 20000;
        int mouse = 0;
        bool changedInTheWait = false;
        QTimer::singleShot(0, &page, [&] {
            changedInTheWait = page.m_currentLink == slowLink && !slowLink->m_isReady;
            if (change == RowClicked) {
                emit page.m_deviceItemMap.value(pathOf(ready))->sigDeviceItemPressed();
            } else if (change == WaitingDeviceRemoved) {
                hidsim::unplug(slow);
                page.updateHidDeviceList(records({ ready }));
                page.hidDeviceConnectChanged(false, "hidPath");
            } else {
                mouse = hidsim::plug(hidsim::model("MSD001"));
                page.updateHidDeviceList(records({ ready, slow, mouse }));
                page.hidDeviceConnectChanged(true, "hidPath");
            }
        });
        emit page.m_deviceItemMap.value(pathOf(slow))->sigDeviceItemPressed();
        QVERIFY(changedInTheWait);

        const int shown = change == MouseArrives ? mouse : ready;
        QCOMPARE(currentName(page), QString(change == MouseArrives ? "MSD001" : "KBD101RGB"));
        QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(shown));
        QVERIFY(page.m_currentLink);
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(shown)));
        QCOMPARE(QString::fromLocal8Bit(page.m_currentLink->m_profilePath), profilePathOf(shown));
        const DDeviceListItem *shownRow = page.m_deviceItemMap.value(pathOf(shown));
        QCOMPARE(page.ui->label_DeviceName->text(), shownRow->m_displayName);
        QCOMPARE(page.ui->label_ProductName->text(), shownRow->m_productText);

        // Only the devices' own files and folders.
        QList<int> devices { ready, slow };
        if (mouse)
            devices.append(mouse);
        QStringList own;
        for (int device : devices)
            own << profilePathOf(device) << QFileInfo(profilePathOf(device)).path();
        for (const QString &path : profileFilesAndFolders())
            QVERIFY2(own.contains(path), qPrintable(path));
        for (int device : devices) {
            DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(device));
            if (link)
                QCOMPARE(QString::fromLocal8Bit(link->m_profilePath), profilePathOf(device));
        }

        // The keyboard plays its stored remap: key A comes out as the remap.
        DDeviceKeyboardLink *readyLink = page.m_deviceLinkMap.value(pathOf(ready));
        QVERIFY(flushed(readyLink, ready));
        hidsim::clearWritten(ready);
        hidsim::injectBytes(ready, LinkTestSupport::keyReport(0, { 4 }));
        QVERIFY(LinkTestSupport::waitWritten(ready, 0x04, 1));
        QCOMPARE(LinkTestSupport::bytes(LinkTestSupport::lastWritten(ready, 0x04), 6, 13),
            QByteArray::fromHex("0000050000000000"));
        hidsim::injectBytes(ready, LinkTestSupport::keyReport(0, {}));
        QVERIFY(LinkTestSupport::waitWritten(ready, 0x04, 2));
    }

    // While the device list is built, and while a device that arrives is
    // added to it, the page waits for each new link and handles events
    // meanwhile: a newer list (a device plugged or unplugged) or a row
    // clicked. The page then has one row and one link for each connected
    // device and none for a gone one, publishes the connected devices, and
    // its shown row, link and header are one device.
    void changeDuringTheListsWait_data()
    {
        QTest::addColumn<bool>("arrives");
        QTest::addColumn<int>("change");
        QTest::newRow("build: another device unplugged") << false << int(OtherUnplugged);
        QTest::newRow("build: the waiting device unplugged") << false << int(WaitingUnplugged);
        QTest::newRow("build: a device plugged") << false << int(DevicePlugged);
        QTest::newRow("build: the waiting device's row clicked") << false << int(WaitingRowClicked);
        QTest::newRow("arrival: the arriving device unplugged") << true << int(WaitingUnplugged);
    }
    void changeDuringTheListsWait()
    {
        QFETCH(bool, arrives);
        QFETCH(int, change);
        // A keyboard that never answers its light-mode inquiry: the page
        // waits for its link until the wait runs out.
        const int slow = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::Faults silent;
        silent.replyDelayMs[0x0A] = -1;
        hidsim::setFaults(slow, silent);
        const int other = change == DevicePlugged ? 0 : hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        QSignalSpy published(&page, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)));
        // The slow keyboard comes after the other one, except where the other
        // one is unplugged while the list waits for the slow one.
        const QList<int> listed = change == DevicePlugged ? QList<int> { slow }
            : change == OtherUnplugged                    ? QList<int> { slow, other }
                                                          : QList<int> { other, slow };
        if (arrives)
            page.updateHidDeviceList(records({ other }));
        // The page's usual wait, which the slow keyboard's link runs out.
        page.m_linkReadyTimeoutMs = 1500;

        int plugged = 0;
        bool changedInTheWait = false;
        // Each pass of the event loop looks whether the page waits for the
        // slow keyboard's link yet.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, &page, [&] {
            DDeviceKeyboardLink *slowLink = page.m_deviceLinkMap.value(pathOf(slow));
            if (!slowLink || slowLink->m_isReady)
                return;
            poll.stop();
            changedInTheWait = true;
            if (change == OtherUnplugged || change == WaitingUnplugged) {
                const int gone = change == OtherUnplugged ? other : slow;
                hidsim::unplug(gone);
                QList<int> left = listed;
                left.removeAll(gone);
                page.updateHidDeviceList(records(left));
                page.hidDeviceConnectChanged(false, "hidPath");
            } else if (change == DevicePlugged) {
                plugged = hidsim::plug(hidsim::model("KBD101RGB"));
                page.updateHidDeviceList(records({ slow, plugged }));
                page.hidDeviceConnectChanged(true, "hidPath");
            } else {
                emit page.m_deviceItemMap.value(pathOf(slow))->sigDeviceItemPressed();
            }
        });
        poll.start();
        page.updateHidDeviceList(records(listed));
        if (arrives)
            page.hidDeviceConnectChanged(true, "hidPath");
        QVERIFY(changedInTheWait);

        QList<int> connected = listed;
        if (change == OtherUnplugged)
            connected.removeAll(other);
        if (change == WaitingUnplugged)
            connected.removeAll(slow);
        if (plugged)
            connected.append(plugged);
        QStringList paths;
        for (int device : connected)
            paths.append(pathOf(device));
        paths.sort();

        // One row and one link for each connected device.
        QCOMPARE(sorted(page.m_deviceItemMap.keys()), paths);
        QCOMPARE(page.m_deviceItemList.size(), connected.size());
        QCOMPARE(page.ui->horizontalLayout_24->count() - 1, connected.size());
        for (DDeviceListItem *row : qAsConst(page.m_deviceItemList))
            QCOMPARE(page.m_deviceItemMap.value(row->m_hidPath), row);
        QCOMPARE(sorted(page.m_deviceLinkMap.keys()), paths);
        QCOMPARE(sorted(page.m_currentHidPaths), paths);
        QCOMPARE(sorted(page.m_knownHidPaths), paths);
        QVERIFY(!published.isEmpty());
        QCOMPARE(pathsOf(published.last().first().value<QList<hidStructInfo>>()), paths);

        // The shown row, link and header are of one device: the one the user
        // clicked, the one plugged while none was shown, or the first left.
        const int shown = change == WaitingRowClicked ? slow : change == DevicePlugged ? plugged : connected.first();
        DDeviceListItem *shownRow = page.m_deviceItemMap.value(pathOf(shown));
        QCOMPARE(page.m_oldDeviceItem, shownRow);
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidPath), pathOf(shown));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(shown)));
        QVERIFY(shownRow->isSelected());
        QCOMPARE(page.ui->label_DeviceName->text(), shownRow->m_displayName);

        // A click on another row shows that device.
        if (connected.size() > 1) {
            const int next = shown == slow ? connected.first() : slow;
            page.m_linkReadyTimeoutMs = 100;
            emit page.m_deviceItemMap.value(pathOf(next))->sigDeviceItemPressed();
            QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(next)));
            QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidPath), pathOf(next));
            QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(next)));
        }
    }

    // A row pressed through the window opens a keyboard that is not ready:
    // its load waits, handling events. Meanwhile the user lets go of the
    // button and clicks another such keyboard's row, and while that load
    // waits the first keyboard is unplugged, which takes its row away. A
    // right press is followed by a context-menu event to the pressed widget.
    // Nothing freed is touched (the suite runs under AddressSanitizer) and
    // the page ends on a plugged keyboard with its own file.
    void pressOnARowWhileTheDevicesChange_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("changes");
        QTest::newRow("right press on the name, another row clicked, the first unplugged") << int(RightOnName) << true;
        QTest::newRow("left press on the name, another row clicked, the first unplugged") << int(LeftOnName) << true;
        QTest::newRow("left click on the picture, another row clicked, the first unplugged")
            << int(LeftOnPicture) << true;
        QTest::newRow("right press on the name, nothing changes") << int(RightOnName) << false;
        QTest::newRow("left click on the picture, nothing changes") << int(LeftOnPicture) << false;
    }
    void pressOnARowWhileTheDevicesChange()
    {
        QFETCH(int, press);
        QFETCH(bool, changes);
        const int ready = hidsim::plug(hidsim::model("KBD101RGB"));
        const int first = hidsim::plug(keyboardReadyOnRequest("KBD100RGB"));
        hidsim::DeviceSpec secondSpec = keyboardReadyOnRequest("KBD100RGB");
        secondSpec.serial = "0416C345000000000000000000000200";
        const int second = hidsim::plug(secondSpec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.m_linkReadyTimeoutMs = 100;
        page.updateHidDeviceList(records({ ready, first, second }));
        DDeviceKeyboardLink *firstLink = page.m_deviceLinkMap.value(pathOf(first));
        DDeviceKeyboardLink *secondLink = page.m_deviceLinkMap.value(pathOf(second));
        QVERIFY(firstLink && secondLink);
        QTRY_VERIFY_WITH_TIMEOUT(!firstLink->m_strSN.isEmpty() && !secondLink->m_strSN.isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(ready), 30000);
        QVERIFY(!firstLink->m_isReady && !secondLink->m_isReady);
        page.m_linkReadyTimeoutMs = 20000;

        QPointer<DDeviceListItem> firstRow = page.m_deviceItemMap.value(pathOf(first));
        DDeviceListItem *secondRow = page.m_deviceItemMap.value(pathOf(second));
        QWidget *target = press == LeftOnPicture ? static_cast<QWidget *>(firstRow->ui->pushButton_DeviceLogo)
                                                 : firstRow->ui->label_DeviceName;
        const Qt::MouseButton button = press == RightOnName ? Qt::RightButton : Qt::LeftButton;
        // A press on the row opens the device; on the picture the click does.
        const bool opensOnPress = press != LeftOnPicture;
        QWindow *window = page.windowHandle();
        const QPoint at = middleInWindow(target);
        const QPoint secondAt = middleInWindow(secondRow->ui->label_DeviceName);
        QCOMPARE(page.childAt(at), target);
        QVERIFY(secondRow->isAncestorOf(page.childAt(secondAt)));

        QObject scope;
        const auto waitsFor = [&](DDeviceKeyboardLink *link) { return page.m_currentLink == link && !link->m_isReady; };
        bool firstWaited = false;
        bool secondWaited = false;
        runOnceWhen(
            &scope, [&] { return waitsFor(firstLink); },
            [&] {
                firstWaited = true;
                if (opensOnPress)
                    QTest::mouseRelease(window, button, {}, at);
                if (!changes) {
                    answerLightModes(first);
                    return;
                }
                runOnceWhen(
                    &scope, [&] { return waitsFor(secondLink); },
                    [&] {
                        secondWaited = true;
                        hidsim::unplug(first);
                        page.updateHidDeviceList(records({ ready, second }));
                        page.hidDeviceConnectChanged(false, "hidPath");
                        // The second keyboard gets ready once the first one's row is gone.
                        runOnceWhen(
                            &scope, [&] { return firstRow.isNull(); }, [&] { answerLightModes(second); });
                    });
                QTest::mouseClick(window, Qt::LeftButton, {}, secondAt);
            });
        QTest::mousePress(window, button, {}, at);
        if (!opensOnPress)
            QTest::mouseRelease(window, button, {}, at);

        const int shown = changes ? second : first;
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(shown), 20000);
        QVERIFY(firstWaited);
        QCOMPARE(secondWaited, changes);
        QCOMPARE(firstRow.isNull(), changes);
        QVERIFY(QFile::exists(profilePathOf(shown)));
        DDeviceListItem *shownRow = page.m_deviceItemMap.value(pathOf(shown));
        QVERIFY(shownRow);
        QCOMPARE(page.m_oldDeviceItem, shownRow);
        QVERIFY(shownRow->isSelected());
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(shown)));
        QCOMPARE(QString::fromLocal8Bit(page.m_currentLink->m_profilePath), profilePathOf(shown));
        QCOMPARE(page.ui->label_DeviceName->text(), shownRow->m_displayName);
        QStringList own;
        for (int device : { ready, first, second })
            own << profilePathOf(device) << QFileInfo(profilePathOf(device)).path();
        for (const QString &path : profileFilesAndFolders())
            QVERIFY2(own.contains(path), qPrintable(path));
    }

    // A key of the drawn keyboard clicked while the keyboard's load waits
    // opens nothing: the keyboard has no file yet. Once loaded, the key is
    // not left drawn selected, and a click on it opens its key panel.
    void keyClickedWhileTheLoadWaits()
    {
        const int ready = hidsim::plug(hidsim::model("KBD101RGB"));
        const int slow = hidsim::plug(keyboardReadyOnRequest("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_linkReadyTimeoutMs = 100;
        page.updateHidDeviceList(records({ ready, slow }));
        DDeviceKeyboardLink *slowLink = page.m_deviceLinkMap.value(pathOf(slow));
        QVERIFY(slowLink);
        QTRY_VERIFY_WITH_TIMEOUT(!slowLink->m_strSN.isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(ready), 30000);
        page.m_linkReadyTimeoutMs = 20000;

        QObject scope;
        QPointer<keyboardButCustom> keyA;
        runOnceWhen(
            &scope, [&] { return page.m_currentLink == slowLink && !slowLink->m_isReady; },
            [&] {
                keyA = page.m_keyboardPage ? page.m_keyboardPage->m_keyButtonMap.value(4) : nullptr;
                if (keyA)
                    keyA->click();
                answerLightModes(slow);
            });
        emit page.m_deviceItemMap.value(pathOf(slow))->sigDeviceItemPressed();
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(slow), 20000);
        QVERIFY(keyA);
        QVERIFY(page.ui->frame_Custom->isHidden());
        QVERIFY(!keyA->m_isSelected);
        QCOMPARE(page.m_selectedKeyDec, -1);

        keyA->click();
        QCOMPARE(page.m_selectedKeyDec, 4);
        QVERIFY(keyA->m_isSelected);
        QVERIFY(!page.ui->frame_Custom->isHidden());
    }

    // The page leaves on-board mode with the keyboard it was in: a keyboard
    // clicked next whose serial number has not come has no file to load yet,
    // and meanwhile the page shows its keys, in app mode, without the
    // on-board bars of the keyboard before.
    void onboardBarsGoWithTheirKeyboard()
    {
        const int onboard = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::DeviceSpec lateSpec = hidsim::model("KBD101RGB");
        lateSpec.handlers[0x15] = [](hidsim::SimDevice &, const hidsim::Report &) {};
        const int late = hidsim::plug(lateSpec);
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_linkReadyTimeoutMs = 100;
        page.updateHidDeviceList(records({ onboard, late }));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(onboard), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.m_onboardMode, 1);
        QVERIFY(!page.ui->frame_OnboardProfile->isHidden());
        QCOMPARE(page.ui->stackedWidget_DeviceChang->currentWidget(), page.ui->page_Onboard);

        emit page.m_deviceItemMap.value(pathOf(late))->sigDeviceItemPressed();
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(late)));
        QVERIFY(page.m_currentLink->m_strSN.isEmpty());
        QVERIFY(QByteArray(page.m_profileFilePath).isEmpty());
        QCOMPARE(page.m_onboardMode, 0);
        QVERIFY(page.ui->frame_OnboardProfile->isHidden());
        QVERIFY(page.ui->frame_OnboardDownload->isHidden());
        QVERIFY(page.ui->stackedWidget_Onboard->isHidden());
        QCOMPARE(page.ui->stackedWidget_DeviceChang->currentWidget(), page.ui->page_deviceShow);
        QVERIFY(page.ui->pushButton_AppMode->isChecked());
        QVERIFY(page.m_keyboardPage && page.m_keyboardPage->isVisibleTo(page.ui->stackedWidget_DeviceChang));
    }
};

QTEST_MAIN(tst_DeviceLoads)
#include "tst_deviceloads.moc"
