// An on-board download stays with the keyboard it started on: another row
// clicked or another keyboard answering meanwhile changes nothing, an
// unplugged keyboard ends it with a failure, a status reported before the
// last report does not decide it, and the last report must be answered.
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "commands/SimCommands.h"
#include "hidsim.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"

#include <QTimer>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

int count(int id, uint8_t command) { return int(hidsim::written(id, command).size()); }

hidsim::Report statusReport(uint8_t status)
{
    hidsim::Report report = hidsim::makeReport(0x01);
    report[5] = 0x10;
    report[13] = status;
    return report;
}

} // namespace

class tst_OnboardDownloadDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // A click on another keyboard's row while the download runs: the page
    // shows that keyboard, the download goes on to the first one only, and
    // the first keyboard returns to app mode when it is done.
    void rowClickedDuringDownload()
    {
        OnboardDevice kb("KBD155BTRGB");
        const int other = hidsim::plug(hidsim::model("KBD101RGB"));
        DDevicePage &page = kb.page();
        QVERIFY(!page.updateHidDeviceList(records({ kb.id, other })));
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(page.m_deviceItemList.size(), 2);
        kb.enter();
        DDeviceKeyboardLink *target = page.m_currentLink;
        hidsim::clearWritten(kb.id);
        hidsim::clearWritten(other);
        QTimer::singleShot(0, &page, [&] { page.m_deviceItemList.at(1)->on_pushButton_DeviceLogo_clicked(); });
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config successful"));
        QVERIFY(page.m_currentLink != target);
        QCOMPARE(count(kb.id, 0x18), 30);
        QCOMPARE(int(hidsim::spec(kb.id).data.count("onboardMacro31")), 1);
        QCOMPARE(count(other, 0x18), 0);
        QCOMPARE(count(other, 0x19), 0);
        QCOMPARE(target->mode(), 0);
        QVERIFY(target->m_hidInterface->m_isAppMode);
    }

    // Acknowledgements from another keyboard do not count for the download.
    void otherKeyboardAnswersDoNotCount()
    {
        OnboardDevice kb("KBD100RGB");
        const int other = hidsim::plug(hidsim::model("KBD101RGB"));
        DDevicePage &page = kb.page();
        QVERIFY(!page.updateHidDeviceList(records({ kb.id, other })));
        page.hidDeviceConnectChanged(true, "hidPath");
        kb.enter();
        hidsim::Faults faults;
        faults.replyDelayMs[0x19] = -1;
        hidsim::setFaults(kb.id, faults);
        page.m_onboardAckWaitMs = 150;
        for (int i = 0; i < 40; ++i)
            hidsim::injectInput(other, hidsim::makeReport(0x19), 20 * i);
        hidsim::clearWritten(kb.id);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config failed, Please try again"));
        // The last resend is written after the page has given up.
        QVERIFY(kb.flush());
        QCOMPARE(count(kb.id, 0x19), 4);
    }

    // A download status sent by another keyboard in on-board mode does not
    // count: the keyboard downloaded to reports a failure while the other
    // one keeps reporting success.
    void otherKeyboardStatusDoesNotCount()
    {
        OnboardDevice kb("KBD155BTRGB");
        const int other = hidsim::plug(hidsim::model("KBD101RGB"));
        DDevicePage &page = kb.page();
        QVERIFY(!page.updateHidDeviceList(records({ kb.id, other })));
        page.hidDeviceConnectChanged(true, "hidPath");
        // The other keyboard is in on-board mode too, so its link passes its
        // statuses on.
        DDeviceKeyboardLink *otherLink = page.m_deviceLinkMap.value(QString::fromStdString(hidsim::path(other)));
        QVERIFY(otherLink);
        otherLink->setMode(1);
        kb.enter();
        hidsim::setHandler(kb.id, 0x19, [](hidsim::SimDevice &device, const hidsim::Report &request) {
            hidsim::answerOnboardMacro(device, request);
            if (request[2] == 31 && request[4] == 4)
                device.onboardDownloadStatus = 2;
        });
        for (int i = 0; i < 200; ++i)
            hidsim::injectInput(other, statusReport(1), 30 * i);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config failed, Please try again"));
        QCOMPARE(count(other, 0x18), 0);
    }

    // A keyboard plugged while the download runs gets its row and link, and
    // nothing of the download.
    void devicePluggedDuringDownload()
    {
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        kb.enter();
        hidsim::clearWritten(kb.id);
        int other = 0;
        QTimer::singleShot(0, &page, [&] {
            other = hidsim::plug(hidsim::model("KBD101RGB"));
            page.updateHidDeviceList(records({ kb.id, other }));
            page.hidDeviceConnectChanged(true, "hidPath");
        });
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config successful"));
        QVERIFY(other != 0);
        QCOMPARE(page.m_deviceItemList.size(), 2);
        QCOMPARE(count(kb.id, 0x18), 30);
        QCOMPARE(int(hidsim::spec(kb.id).data.count("onboardMacro31")), 1);
        QCOMPARE(count(other, 0x18), 0);
        QCOMPARE(count(other, 0x19), 0);
    }

    // The keyboard is unplugged while the download runs; the other keyboard
    // becomes the page's device but receives nothing.
    void unplugDuringDownload()
    {
        OnboardDevice kb("KBD155BTRGB");
        const int other = hidsim::plug(hidsim::model("KBD101RGB"));
        DDevicePage &page = kb.page();
        QVERIFY(!page.updateHidDeviceList(records({ kb.id, other })));
        page.hidDeviceConnectChanged(true, "hidPath");
        kb.enter();
        hidsim::clearWritten(kb.id);
        hidsim::clearWritten(other);
        int keyReports = -1;
        QTimer::singleShot(0, &page, [&] {
            // The key layer is queued by now; the writer thread may still be
            // writing it out (the macros wait behind a 400 ms pause).
            QTRY_COMPARE_WITH_TIMEOUT(count(kb.id, 0x18), 30, AnswerWaitMs);
            keyReports = count(kb.id, 0x18);
            hidsim::unplug(kb.id);
            page.updateHidDeviceList(records({ other }));
            page.hidDeviceConnectChanged(false, "hidPath");
        });
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config failed, Please try again"));
        QVERIFY(!page.m_isOnboardDownloading);
        QCOMPARE(keyReports, 30);
        QCOMPARE(count(other, 0x18), 0);
        QCOMPARE(count(other, 0x19), 0);
    }

    // A status that arrives while the reports still go out (left from an
    // earlier download) does not decide the result.
    void earlierStatusDoesNotDecide()
    {
        OnboardDevice kb("KBD155BTRGB");
        kb.enter();
        DDevicePage &page = kb.page();
        hidsim::clearWritten(kb.id);
        hidsim::injectInput(kb.id, statusReport(2));
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config successful"));
        QCOMPARE(count(kb.id, 0x18), 30);
    }

    // The answer to the very last macro report is awaited, on every kind of
    // keyboard, before the download counts as done.
    void lastReportMustBeAnswered_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("lastSlot");
        QTest::newRow("wired") << "KBD100RGB" << 9;
        QTest::newRow("wireless") << "KBD155BTRGB" << 31;
    }
    void lastReportMustBeAnswered()
    {
        QFETCH(QString, model);
        QFETCH(int, lastSlot);
        OnboardDevice kb(model.toLatin1().constData());
        kb.enter();
        DDevicePage &page = kb.page();
        // The keyboard takes the last report (and reports success) but never
        // answers it, nor anything after it: a second attempt (a wireless
        // keyboard's) fails at its first report.
        auto lastTaken = std::make_shared<std::atomic<bool>>(false);
        hidsim::setHandler(
            kb.id, 0x19, [lastSlot, lastTaken](hidsim::SimDevice &device, const hidsim::Report &request) {
                if (request[2] == lastSlot && request[4] == 4) {
                    device.onboardDownloadStatus = 1;
                    lastTaken->store(true);
                    return;
                }
                if (!lastTaken->load())
                    hidsim::answerOnboardMacro(device, request);
            });
        // Every report before the last is answered and waited for long; from
        // the answer to the one before the last on, the page's own short wait.
        const int reports = (lastSlot + 1) * 5;
        kb.onMacroAnswer(reports - 1, [&page] { page.m_onboardAckWaitMs = 200; });
        // The attempt that failed at its first report still waits for a
        // status, which never comes: the page's own short wait.
        page.m_onboardStatusWaitMs = 400;
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config failed, Please try again"));
        QCOMPARE(page.ui->label_LogMsg->text(), QString("Onboard Download [Failed]"));
    }
};

QTEST_MAIN(tst_OnboardDownloadDevice)
#include "tst_onboarddownloaddevice.moc"
