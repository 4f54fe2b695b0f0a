// The LCD dialog opened by the main window over a simulated keyboard: the
// replies reach it through the window's relay, and it closes with its cover
// when the keyboard goes away, also in the middle of a download, or when a
// receiver reports that no keyboard is behind it any more.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DLcdScreenAbout.h"
#include "DMainWidget.h"
#include "LcdTestSupport.h"
#include "LinkTestSupport.h"
#include "getHidListThread.h"
#include "hidsim.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `step` once the window's LCD dialog is up and has its screen size.
void whenDialogReady(DMainWidget *window, const std::function<void(DLcdScreenAbout *)> &step)
{
    QTimer::singleShot(20, window, [window, step] {
        DLcdScreenAbout *dialog = window->m_lcdDialog;
        if (!dialog || dialog->isBusy() || dialog->m_lcdWidth != 32) {
            whenDialogReady(window, step);
            return;
        }
        step(dialog);
    });
}

} // namespace

class tst_LcdWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    int m_deviceId = 0;

    // A window whose device page has the simulated keyboard open; null when
    // the page does not open it.
    std::unique_ptr<DMainWidget> openWindow()
    {
        hidsim::reset();
        LcdTestSupport::LcdSettings screen;
        screen.width = 32;
        screen.height = 16;
        m_deviceId = hidsim::plug(LcdTestSupport::lcdKeyboard("KBD101RGB", screen));
        auto window = std::make_unique<DMainWidget>();
        window->m_getHidListThread->setInterval(50);
        window->show();
        QDeadlineTimer deadline(20000);
        while (!window->m_devicePage->m_currentInterface && !deadline.hasExpired())
            QTest::qWait(10);
        if (!window->m_devicePage->m_currentInterface)
            return nullptr;
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        DDataManager::instance();
    }

    void repliesReachTheDialogAndUnplugClosesIt()
    {
        auto window = openWindow();
        QVERIFY(window);
        QPointer<DLcdScreenAbout> seen;
        int width = 0;
        whenDialogReady(window.get(), [&](DLcdScreenAbout *dialog) {
            seen = dialog;
            width = dialog->m_lcdWidth;
            QVERIFY(window->m_dialogOverlay && window->m_dialogOverlay->isVisible());
            hidsim::unplug(m_deviceId);
        });
        window->onOpenLedScreen(); // returns when the dialog has closed
        QCOMPARE(width, 32);
        QVERIFY(!window->m_lcdDialog);
        QVERIFY(window->m_dialogOverlay->isHidden());
        QTRY_VERIFY(seen.isNull());
    }

    void unplugDuringDownload()
    {
        auto window = openWindow();
        QVERIFY(window);
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::cyan);
        const QString path = m_files.filePath("cyan.png");
        QVERIFY(picture.save(path));
        int packetsAtUnplug = -1;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (packetsAtUnplug < 0 && LinkTestSupport::writtenCount(m_deviceId, 0x24) >= 5) {
                packetsAtUnplug = LinkTestSupport::writtenCount(m_deviceId, 0x24);
                hidsim::unplug(m_deviceId);
            }
        });
        whenDialogReady(window.get(), [&](DLcdScreenAbout *dialog) {
            dialog->openPictureFile(path);
            // The device answers slowly, so the download is still running
            // when the keyboard goes away.
            hidsim::Faults faults;
            faults.replyDelayMs[0x24] = 20;
            hidsim::setFaults(m_deviceId, faults);
            watcher.start(1);
            dialog->on_pushButton_DownloadImage_clicked();
        });
        window->onOpenLedScreen();
        QVERIFY(packetsAtUnplug >= 5);
        QVERIFY(!window->m_lcdDialog);
        QVERIFY(window->m_dialogOverlay->isHidden());
        // 32 x 16 pixels take 32 packets and the end packet: the download stopped early.
        QVERIFY(LinkTestSupport::writtenCount(m_deviceId, 0x24) < 33);
    }

    void receiverReports()
    {
        auto window = openWindow();
        QVERIFY(window);
        const QString path = QString::fromStdString(hidsim::path(m_deviceId));
        bool stillOpen = false;
        whenDialogReady(window.get(), [&](DLcdScreenAbout *) {
            // Another keyboard behind the receiver closes nothing.
            window->on24GDongleIsInvalid(path, "KBD100RGB");
            stillOpen = window->m_lcdDialog != nullptr;
            window->on24GDongleIsInvalid(path, "Dongle");
        });
        window->onOpenLedScreen();
        QVERIFY(stillOpen);
        QVERIFY(!window->m_lcdDialog);
        QVERIFY(window->m_dialogOverlay->isHidden());
    }
};

QTEST_MAIN(tst_LcdWindow)
#include "tst_lcdwindow.moc"
