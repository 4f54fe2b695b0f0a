// A device that is slow to get ready keeps the page's load waiting for its
// link, and events are handled meanwhile: a row clicked, the device removed or
// another one plugged gives the page another device. The page then holds that
// device alone: the page, its link and the header are that device's, no file
// is made from two devices, and every keyboard still plays its own remaps.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

enum Change { RowClicked, WaitingDeviceRemoved, MouseArrives };

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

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

        // The list is built with the usual wait, which the slow keyboard's
        // link runs out (its serial number is known by then).
        page.updateHidDeviceList(records({ ready, slow }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        DDeviceKeyboardLink *slowLink = page.m_deviceLinkMap.value(pathOf(slow));
        QVERIFY(slowLink && !slowLink->m_isReady);
        QCOMPARE(QString::fromLocal8Bit(slowLink->m_profilePath), profilePathOf(slow));

        // The change comes while the click on the slow keyboard's row waits:
        // the click handles no event before its wait.
        page.m_linkReadyTimeoutMs = 5000;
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
};

QTEST_MAIN(tst_DeviceLoads)
#include "tst_deviceloads.moc"
