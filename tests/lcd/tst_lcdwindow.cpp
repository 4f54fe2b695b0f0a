// The LCD dialog opened by the main window over a simulated keyboard: the
// replies reach it through the window's relay, and it closes with its cover
// when the keyboard goes away, also in the middle of a download, or when a
// receiver reports that no keyboard is behind it any more.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DLcdScreenAbout.h"
#include "DMainWidget.h"
#include "LcdTestSupport.h"
#include "LcdTestWaits.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "getHidListThread.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using LcdTestWaits::AnswerWaitMs;

namespace {

// Runs `step` once the window's LCD dialog is up and has its screen width.
void whenDialogReady(DMainWidget *window, const std::function<void(DLcdScreenAbout *)> &step, int width = 32)
{
    QTimer::singleShot(20, window, [window, step, width] {
        DLcdScreenAbout *dialog = window->m_lcdDialog;
        if (!dialog || dialog->isBusy() || dialog->m_lcdWidth != width) {
            whenDialogReady(window, step, width);
            return;
        }
        step(dialog);
    });
}

// The colour of pixel i of an RGB565 stream as the screen keeps it.
QColor streamPixel(const std::vector<uint8_t> &stream, size_t i)
{
    const uint8_t high = stream[3 * i];
    const uint8_t low = stream[3 * i + 1];
    return QColor(high & 0xF8, ((high & 0x07) << 5) | ((low >> 3) & 0x1C), (low & 0x1F) << 3);
}

// A window on the devices plugged so far, once its device page has opened
// every one of them; null when it does not.
std::unique_ptr<DMainWidget> windowOnPluggedDevices()
{
    auto window = std::make_unique<DMainWidget>();
    window->m_getHidListThread->setInterval(50);
    window->show();
    const size_t count = hidsim::pluggedDevices().size();
    auto allOpen = [&] {
        const auto links = window->m_devicePage->m_deviceLinkMap;
        int open = 0;
        for (DDeviceKeyboardLink *link : links)
            open += link->m_hidInterface && link->m_hidInterface->isOpen() ? 1 : 0;
        return window->m_devicePage->m_currentInterface && size_t(open) == count;
    };
    QDeadlineTimer deadline(AnswerWaitMs);
    while (!allOpen() && !deadline.hasExpired())
        QTest::qWait(10);
    if (!allOpen())
        return nullptr;
    return window;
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
        m_deviceId = hidsim::plug(LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen));
        return windowOnPluggedDevices();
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
            // when the keyboard goes away; every packet is answered until
            // then, so the close, not a wait that ran out, ends it.
            dialog->m_ackTimeoutMs = AnswerWaitMs;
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
            // Another keyboard behind the receiver closes nothing, and
            // neither does another receiver losing its keyboard.
            window->on24GDongleIsInvalid(path, "KBD100RGB");
            window->on24GDongleIsInvalid("/dev/hidraw-other-receiver", "Dongle");
            stillOpen = window->m_lcdDialog != nullptr;
            window->on24GDongleIsInvalid(path, "Dongle");
        });
        window->onOpenLedScreen();
        QVERIFY(stillOpen);
        QVERIFY(!window->m_lcdDialog);
        QVERIFY(window->m_dialogOverlay->isHidden());
    }

    // The dialog belongs to its keyboard, not to what the page shows: a
    // mouse plugged (the page moves to it) and unplugged again leaves it
    // open; its keyboard unplugged while the page shows the mouse closes it.
    void dialogFollowsItsOwnKeyboard_data()
    {
        QTest::addColumn<bool>("keyboardGoes");
        QTest::newRow("a mouse plugged and unplugged") << false;
        QTest::newRow("its keyboard unplugged behind the mouse") << true;
    }
    void dialogFollowsItsOwnKeyboard()
    {
        QFETCH(bool, keyboardGoes);
        auto window = openWindow();
        QVERIFY(window);
        DDevicePage *page = window->m_devicePage;
        const auto shows = [page](const char *model) {
            QDeadlineTimer deadline(AnswerWaitMs);
            while (QString::fromUtf8(page->m_currentHidInfo.hidName) != QLatin1String(model) && !deadline.hasExpired())
                QTest::qWait(10);
            return QString::fromUtf8(page->m_currentHidInfo.hidName) == QLatin1String(model);
        };
        bool movedToMouse = false;
        bool movedBack = false;
        bool openAfter = false;
        bool closedByItself = false;
        QPointer<DLcdScreenAbout> seen;
        whenDialogReady(window.get(), [&](DLcdScreenAbout *dialog) {
            seen = dialog;
            const int mouse = hidsim::plug(hidsim::model("MSD001"));
            movedToMouse = shows("MSD001");
            if (keyboardGoes) {
                hidsim::unplug(m_deviceId);
                QDeadlineTimer deadline(AnswerWaitMs);
                while (window->m_lcdDialog && !deadline.hasExpired())
                    QTest::qWait(10);
                closedByItself = !window->m_lcdDialog;
                if (seen && !closedByItself)
                    seen->closeWindow();
                return;
            }
            hidsim::unplug(mouse);
            movedBack = shows("KBD104BTRGB");
            openAfter = window->m_lcdDialog == dialog && dialog->isVisible();
            dialog->closeWindow();
        });
        window->onOpenLedScreen();
        QVERIFY(movedToMouse);
        if (keyboardGoes) {
            QVERIFY(closedByItself);
        } else {
            QVERIFY(movedBack);
            QVERIFY(openAfter);
        }
        QVERIFY(!window->m_lcdDialog);
        QVERIFY(window->m_dialogOverlay->isHidden());
        QTRY_VERIFY(seen.isNull());
    }

    // Only the two keyboards with a screen show the LCD tab; KBD155BTRGB, a
    // keyboard of the same line, has none.
    void lcdTabOnlyForKeyboardsWithAScreen_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("KBD082BTRGB") << "KBD082BTRGB" << true;
        QTest::newRow("KBD155BTRGB") << "KBD155BTRGB" << false;
        QTest::newRow("KBD101RGB") << "KBD101RGB" << false;
    }
    void lcdTabOnlyForKeyboardsWithAScreen()
    {
        QFETCH(QString, model);
        QFETCH(bool, shown);
        hidsim::reset();
        m_deviceId = hidsim::plug(hidsim::model(model.toStdString()));
        auto window = windowOnPluggedDevices();
        QVERIFY(window);
        DDevicePage *page = window->m_devicePage;
        // The device is loaded into the page: its name and its view are shown.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(page->m_currentHidInfo.hidName), model, AnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            page->ui->stackedWidget_DeviceChang->currentWidget() == page->ui->page_deviceShow, AnswerWaitMs);
        auto *tab = page->findChild<QAbstractButton *>("pushButton_PerformanceChang");
        QVERIFY(tab);
        QCOMPARE(tab->isVisibleTo(page), shown);
    }

    // The LCD tab of a keyboard with a screen opens the editor, and a picture
    // downloaded from it reaches the screen.
    void lcdTabDownloadsAPicture()
    {
        hidsim::reset();
        m_deviceId = hidsim::plug(hidsim::model("KBD104BTRGB"));
        auto window = windowOnPluggedDevices();
        QVERIFY(window);
        auto *tab = window->m_devicePage->findChild<QAbstractButton *>("pushButton_PerformanceChang");
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(tab->isVisibleTo(window->m_devicePage), AnswerWaitMs);
        QImage picture(300, 180, QImage::Format_RGB32);
        picture.fill(QColor(0, 255, 255));
        const QString path = m_files.filePath("cyan-screen.png");
        QVERIFY(picture.save(path));
        QString hidName;
        QString notice;
        whenDialogReady(
            window.get(),
            [&](DLcdScreenAbout *dialog) {
                hidName = dialog->m_hidName;
                dialog->m_ackTimeoutMs = AnswerWaitMs; // every packet is answered
                dialog->openPictureFile(path);
                dialog->on_pushButton_DownloadImage_clicked();
                notice = LcdTestSupport::noticeText(dialog);
                dialog->on_pushButton_Close_clicked();
            },
            160);
        tab->click(); // returns when the dialog has closed
        QCOMPARE(hidName, QString("KBD104BTRGB"));
        QCOMPARE(notice, QString("Lcd image downloaded successfully"));
        QVERIFY(!window->m_lcdDialog);
        // The screen shows one frame of 160 x 96 cyan pixels on the Picture target.
        const std::vector<uint8_t> shown = hidsim::spec(m_deviceId).data["lcdShown0"];
        QCOMPARE(int(shown.size()), 2 + 3 * 160 * 96);
        QCOMPARE(int(shown[0]), 1);
        QCOMPARE(int(shown[1]), 0);
        const std::vector<uint8_t> stream(shown.begin() + 2, shown.end());
        for (size_t i : { size_t(0), size_t(160 * 48 + 80), size_t(160 * 96 - 1) }) {
            const QColor c = streamPixel(stream, i);
            QVERIFY2(c.red() <= 16 && c.green() >= 232 && c.blue() >= 232, qPrintable(c.name()));
        }
    }

    // Another keyboard's LCD answers neither acknowledge the dialog's packets
    // nor confirm its settings.
    void repliesOfAnotherKeyboardAreIgnored()
    {
        hidsim::reset();
        LcdTestSupport::LcdSettings screen;
        screen.width = 32;
        screen.height = 16;
        const int first = hidsim::plug(LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen));
        const int second = hidsim::plug(LcdTestSupport::lcdKeyboard("KBD082BTRGB", screen));
        auto window = windowOnPluggedDevices();
        QVERIFY(window);
        const QString currentPath = window->m_devicePage->m_currentInterface->m_strHidPath;
        const int mine = currentPath == QString::fromStdString(hidsim::path(first)) ? first : second;
        const int other = mine == first ? second : first;
        DDeviceKeyboardLink *otherLink
            = window->m_devicePage->m_deviceLinkMap.value(QString::fromStdString(hidsim::path(other)));
        QVERIFY(otherLink);
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = m_files.filePath("red-small.png");
        QVERIFY(picture.save(path));

        QString settingNotice = "unset";
        QString downloadNotice;
        bool otherReplied = false;
        QTimer acks;
        connect(&acks, &QTimer::timeout, this, [other] {
            hidsim::injectInput(other, hidsim::makeReport(0x24)); // status 0: taken
        });
        whenDialogReady(window.get(), [&](DLcdScreenAbout *dialog) {
            QSignalSpy otherReplies(otherLink, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01);
            hidsim::injectInput(other, hidsim::makeReport(0x20));
            otherReplied = otherReplies.wait(AnswerWaitMs);
            settingNotice = LcdTestSupport::noticeText(dialog);

            // The dialog's own keyboard never takes image data.
            hidsim::Faults faults;
            faults.replyDelayMs[0x24] = -1;
            hidsim::setFaults(mine, faults);
            dialog->openPictureFile(path);
            acks.start(5);
            dialog->on_pushButton_DownloadImage_clicked();
            acks.stop();
            downloadNotice = LcdTestSupport::noticeText(dialog);
            dialog->on_pushButton_Close_clicked();
        });
        window->onOpenLedScreen();
        QVERIFY(otherReplied);
        QCOMPARE(settingNotice, QString());
        QCOMPARE(downloadNotice, QString("Lcd image downloaded failed"));
        // The last resend is written after the dialog has given up: a marker
        // queued behind it is written after it.
        DDeviceKeyboardLink *myLink
            = window->m_devicePage->m_deviceLinkMap.value(QString::fromStdString(hidsim::path(mine)));
        QVERIFY(myLink && myLink->m_hidInterface);
        unsigned char marker[64] = { 0x01, 0x7E };
        QCOMPARE(myLink->m_hidInterface->hidWriteData(marker, 64), 0);
        QVERIFY(LinkTestSupport::waitWritten(mine, 0x7E, 1, AnswerWaitMs));
        QCOMPARE(LinkTestSupport::writtenCount(mine, 0x24), 4); // the first packet and its three resends
        QCOMPARE(LinkTestSupport::writtenCount(other, 0x24), 0);
    }
};

QTEST_MAIN(tst_LcdWindow)
#include "tst_lcdwindow.moc"
