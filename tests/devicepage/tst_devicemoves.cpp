// An item of a menu of the page (a profile row's "...", the on-board
// configuration and layer menus) that opens a question or a dialog: while it
// is open the page may move to another device, which lets go of the row and
// the menu the click came from. The click is sent to the item itself, as the window system does; the
// stand-in for the dialog runs event loops as a real one does. Nothing freed
// is touched (the suite runs under AddressSanitizer), no file changes, the
// other device is sent nothing and the failure shows.
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "onboardProfileMenuToolWidget.h"
#include "proFileOperateMenuToolWidget.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "ui_onboardProfileMenuToolWidget.h"
#include "ui_proFileOperateMenuToolWidget.h"
#include "ui_profileListItem.h"
#include "xmlInterface.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

enum Item {
    RowExport,
    RowDelete,
    OnboardExport,
    OnboardExportReplace,
    OnboardImport,
    OnboardCleanLayer,
};

enum Change {
    NoChange,
    MousePlugged,
    ShownUnplugged,
    WirelessAsleep,
    ReceiverKeyboardIdentified,
};

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> filesIn(const QStringList &folders)
{
    QMap<QString, QByteArray> files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName(), file.readAll());
        }
    }
    return files;
}

// Runs the event loop for a while, as an open dialog does: deferred
// deletions posted meanwhile are carried out.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Reports that change a device's settings, profile or memory.
const QList<uint8_t> kSettingCommands { 0x07, 0x08, 0x09, 0x13, 0x14, 0x17, 0x18, 0x19, 0x41, 0x42, 0x47 };

} // namespace

class tst_DeviceMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void deviceChangesWhileAnItemAsks_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("notice");
        QTest::newRow("row Export, a mouse plugged") << int(RowExport) << int(MousePlugged) << "Export profile failed";
        QTest::newRow("row Export, the shown keyboard unplugged")
            << int(RowExport) << int(ShownUnplugged) << "Export profile failed";
        QTest::newRow("row Export, the wireless keyboard asleep")
            << int(RowExport) << int(WirelessAsleep) << "Export profile failed";
        QTest::newRow("row Export of a mouse, a receiver keyboard identified")
            << int(RowExport) << int(ReceiverKeyboardIdentified) << "Export profile failed";
        // Delete asks nothing: its own row goes while the click is handled.
        QTest::newRow("row Delete") << int(RowDelete) << int(NoChange) << "Delete profile successful";
        QTest::newRow("on-board Export, a mouse plugged")
            << int(OnboardExport) << int(MousePlugged) << "Export profile failed";
        QTest::newRow("on-board Export, the wireless keyboard asleep")
            << int(OnboardExport) << int(WirelessAsleep) << "Export profile failed";
        QTest::newRow("on-board Export's replace question, the shown keyboard unplugged")
            << int(OnboardExportReplace) << int(ShownUnplugged) << "Export profile failed";
        QTest::newRow("on-board Import, a mouse plugged")
            << int(OnboardImport) << int(MousePlugged) << "Import profile failed";
        QTest::newRow("on-board Import, the shown keyboard unplugged")
            << int(OnboardImport) << int(ShownUnplugged) << "Import profile failed";
        QTest::newRow("on-board Clean layer, a mouse plugged")
            << int(OnboardCleanLayer) << int(MousePlugged) << "Operate failed";
        QTest::newRow("on-board Clean layer, the wireless keyboard asleep")
            << int(OnboardCleanLayer) << int(WirelessAsleep) << "Operate failed";
    }
    void deviceChangesWhileAnItemAsks()
    {
        QFETCH(int, item);
        QFETCH(int, change);
        QFETCH(QString, notice);
        const bool onboard = item >= OnboardExport && item <= OnboardCleanLayer;
        // The device on the page, and the one the page moves to.
        QString startedModel = "KBD100RGB";
        QString otherModel = "KBD101RGB";
        QString movesTo = otherModel;
        if (change == MousePlugged) {
            otherModel = movesTo = "MSD001";
        } else if (change == WirelessAsleep) {
            startedModel = "Dongle";
        } else if (change == ReceiverKeyboardIdentified) {
            startedModel = "MSD001";
            otherModel = "Dongle";
            movesTo = "KBD155BTRGB";
        }
        const int started = hidsim::plug(hidsim::model(startedModel.toStdString()));
        if (change == WirelessAsleep)
            hidsim::updateSpec(started, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        int other = change == MousePlugged ? 0 : hidsim::plug(hidsim::model(otherModel.toStdString()));

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.show();
        page.updateHidDeviceList(records(other ? QList<int> { started, other } : QList<int> { started }));
        const QString startedName = change == WirelessAsleep ? "KBD155BTRGB" : startedModel;
        if (other && change != ReceiverKeyboardIdentified) {
            // Both devices have their files; the started one is on the page.
            QTRY_VERIFY_WITH_TIMEOUT(!page.m_deviceItemMap.value(pathOf(started))->isHidden(), 30000);
            page.onHomePageDeviceItemClicked(pathOf(other));
            page.onHomePageDeviceItemClicked(pathOf(started));
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), startedName, 30000);
        QVERIFY(page.m_currentLink);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        if (onboard) {
            page.onCurIndexChangedSelMode(1);
            QCOMPARE(page.m_onboardMode, 1);
            QVERIFY(page.m_onboardInteractive);
        }

        // Files the items take: an earlier export of the configuration.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString exported;
        if (item == OnboardExportReplace || item == OnboardImport) {
            page.m_chooseExportFolder = [&folder] { return folder.path(); };
            page.onProfileExport();
            QCOMPARE(lastNotice(page), QString("Export profile successful"));
            exported = folder.filePath(page.m_currentOnboardProfileName + ".xml");
            QVERIFY(QFile::exists(exported));
        }

        // The stand-in for the question or dialog: the page moves to the
        // other device, and the event loop runs, before the user answers.
        const QStringList folders { DDataManager::instance()->m_userConfigPath, folder.path() };
        QMap<QString, QByteArray> files;
        bool moved = false;
        const auto changeDevice = [&] {
            switch (change) {
            case MousePlugged:
                other = hidsim::plug(hidsim::model("MSD001"));
                page.updateHidDeviceList(records({ started, other }));
                page.hidDeviceConnectChanged(true, "hidPath");
                break;
            case ShownUnplugged:
                hidsim::unplug(started);
                page.updateHidDeviceList(records({ other }));
                page.hidDeviceConnectChanged(false, "hidPath");
                break;
            case WirelessAsleep:
                hidsim::updateSpec(started, [](hidsim::DeviceSpec &spec) { spec.behindModel.clear(); });
                page.onDongleStatus(1, pathOf(started), "Dongle");
                break;
            case ReceiverKeyboardIdentified:
                hidsim::updateSpec(other, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
                break;
            }
            QDeadlineTimer deadline(30000);
            while (!(currentName(page) == movesTo && page.m_currentLink) && !deadline.hasExpired())
                spin(10);
            spin(50);
            moved = currentName(page) == movesTo && page.m_currentLink;
            // What the move sent and wrote is not the item's.
            if (moved && flushed(page.m_currentLink, other))
                hidsim::clearWritten(other);
            files = filesIn(folders);
        };
        page.m_chooseExportFolder = [&] {
            if (item != OnboardExportReplace)
                changeDevice();
            return folder.path();
        };
        page.m_confirmReplaceExport = [&] {
            changeDevice();
            return true;
        };
        page.m_chooseImportFile = [&] {
            changeDevice();
            return exported;
        };
        page.m_confirmKeepFn1 = [&] {
            changeDevice();
            return true;
        };

        // The click on the item.
        page.showNotice("-");
        QPointer<profileListItem> row;
        if (item == RowExport || item == RowDelete) {
            if (item == RowDelete)
                page.on_pushButton_Add_clicked();
            page.updateProfileList(0);
            row = page.m_profileItemList.value(item == RowDelete ? 1 : 0);
            QVERIFY(row);
            QTest::mouseClick(row->ui->pushButton_ProfileOperate, Qt::LeftButton);
            QVERIFY(row->m_operateMenu && row->m_operateMenu->isVisible());
            auto *menu = row->m_operateMenu->findChild<proFileOperateMenuToolWidget *>();
            QVERIFY(menu);
            QTest::mouseClick(item == RowExport ? menu->ui->label_Export : menu->ui->label_Delete, Qt::LeftButton);
        } else {
            if (item == OnboardCleanLayer)
                page.on_pushButton_OnboardConfigMoreOperate_clicked();
            else
                page.on_pushButton_OnboardMoreOperate_clicked();
            QVERIFY(page.m_arrowMenu && page.m_arrowMenu->isVisible());
            auto *menu = page.m_arrowMenu->findChild<onboardProfileMenuToolWidget *>();
            QVERIFY(menu);
            QWidget *label = item == OnboardCleanLayer ? menu->ui->label_CleanLayer
                : item == OnboardImport                ? menu->ui->label_Import
                                                       : menu->ui->label_Export;
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // What was let go of meanwhile goes now.
        spin(50);

        if (change == NoChange) {
            QCOMPARE(lastNotice(page), notice);
            QVERIFY(row.isNull());
            QCOMPARE(page.m_profileItemList.size(), 1);
            return;
        }
        QVERIFY(moved);
        QVERIFY(flushed(page.m_currentLink, other));
        for (uint8_t command : kSettingCommands)
            QVERIFY2(hidsim::written(other, command).empty(), qPrintable(QString("command %1").arg(command, 0, 16)));
        const QMap<QString, QByteArray> now = filesIn(folders);
        QCOMPARE(now.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(lastNotice(page), notice);
    }

    // The light switch waits for its report to be written: when the page
    // moves meanwhile, the keyboard the switch was pressed for and its own
    // file take the new state, while the next device's file stays and its
    // switch shows its own state.
    void lightSwitchAcrossAMove_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("another device's row clicked") << int(NoChange);
        QTest::newRow("the shown keyboard unplugged") << int(ShownUnplugged);
        QTest::newRow("a mouse plugged") << int(MousePlugged);
    }
    void lightSwitchAcrossAMove()
    {
        QFETCH(int, change);
        const int started = hidsim::plug(hidsim::model("KBD101RGB"));
        int other = change == MousePlugged ? 0 : hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records(other ? QList<int> { started, other } : QList<int> { started }));
        if (other)
            page.onHomePageDeviceItemClicked(pathOf(other));
        page.onHomePageDeviceItemClicked(pathOf(started));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        page.onCurIndexChangedMainPage(1);
        const std::string startedPath = profilePathOf(started).toStdString();
        QCOMPARE(fixture.xml->getLightOpenOrClose(startedPath, "1"), 0);
        QByteArray otherFile;
        bool moved = false;
        // The answers to the write checks of the keyboard's I/O thread.
        QSignalSpy writeChecks(page.m_currentInterface, &MainHidInterFace::sigWriteCheckDone);
        // Runs inside the switch's wait for its report.
        QTimer::singleShot(0, &page, [&] {
            switch (change) {
            case NoChange:
                page.onHomePageDeviceItemClicked(pathOf(other));
                break;
            case ShownUnplugged:
                // It goes once it took the report and its I/O thread has
                // told so: a device pulled before would leave the switch
                // failed, as it should (a report written, but not yet
                // confirmed when the device is closed, counts as not sent).
                QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(started, 0x07).empty(), 30000);
                QTRY_VERIFY_WITH_TIMEOUT(!writeChecks.isEmpty(), 30000);
                hidsim::unplug(started);
                page.updateHidDeviceList(records({ other }));
                page.hidDeviceConnectChanged(false, "hidPath");
                break;
            case MousePlugged:
                other = hidsim::plug(hidsim::model("MSD001"));
                page.updateHidDeviceList(records({ started, other }));
                page.hidDeviceConnectChanged(true, "hidPath");
                break;
            }
            moved = page.m_currentLink && page.m_currentLink == page.m_deviceLinkMap.value(pathOf(other));
            otherFile = fileBytes(profilePathOf(other));
        });
        hidsim::clearWritten(started);
        page.ui->pushButton_LightOnOff->click();
        QVERIFY(moved);
        // The keyboard was sent the switch before it went or the page moved
        // (an unplugged device's record goes with it).
        if (change != ShownUnplugged)
            QCOMPARE(hidsim::written(started, 0x07).size(), size_t(1));
        QCOMPARE(lastNotice(page), QString("Close light successful"));
        QCOMPARE(fixture.xml->getLightOpenOrClose(startedPath, "1"), 1);
        QVERIFY(!otherFile.isEmpty());
        QCOMPARE(fileBytes(profilePathOf(other)), otherFile);
        // The switch shows what the shown device's profile holds.
        const std::string path = profilePathOf(other).toStdString();
        QCOMPARE(page.m_ledOpenOrClose, fixture.xml->getLightOpenOrClose(path, "1"));
        QVERIFY(page.ui->pushButton_LightOnOff->styleSheet().contains(
            page.m_ledOpenOrClose == 1 ? "ledOff.png" : "ledOn.png"));
    }

    // Once no device is on the page (the shown mouse removed, or a receiver
    // keyboard taking the page from it), the next device's own light engine
    // previews it, as after a click on its row.
    void previewFollowsTheNextDevice_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("the shown mouse unplugged") << int(ShownUnplugged);
        QTest::newRow("a receiver keyboard identified") << int(ReceiverKeyboardIdentified);
    }
    void previewFollowsTheNextDevice()
    {
        QFETCH(int, change);
        const bool receiver = change == ReceiverKeyboardIdentified;
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        const int keyboard = hidsim::plug(hidsim::model(receiver ? "Dongle" : "KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ mouse, keyboard }));
        page.onHomePageDeviceItemClicked(pathOf(mouse));
        QCOMPARE(currentName(page), QString("MSD001"));
        QVERIFY(!page.m_lightDealMain->m_uiRefreshEnabled);
        QVERIFY(page.m_mouseLightDealMain->m_uiRefreshEnabled);

        if (receiver) {
            hidsim::updateSpec(keyboard, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        } else {
            hidsim::unplug(mouse);
            page.updateHidDeviceList(records({ keyboard }));
            page.hidDeviceConnectChanged(false, "hidPath");
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString(receiver ? "KBD155BTRGB" : "KBD101RGB"), 30000);
        QVERIFY(page.m_lightDealMain->m_uiRefreshEnabled);
        QVERIFY(!page.m_mouseLightDealMain->m_uiRefreshEnabled);
    }
};

QTEST_MAIN(tst_DeviceMoves)
#include "tst_devicemoves.moc"
