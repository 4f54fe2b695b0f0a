// Image download and LCD firmware upgrade of the LCD dialog against the
// simulated keyboard: packets on the wire, acknowledgements, resends, a device
// that stops answering or goes away, progress and the notices.
#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DLcdScreenAbout.h"
#include "GifTestWriter.h"
#include "LcdTestSupport.h"
#include "LcdTestWaits.h"
#include "LinkTestSupport.h"
#include "WidgetImageOperate.h"
#include "ui_DLcdScreenAbout.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using LcdTestSupport::Bench;
using LcdTestSupport::LcdSettings;
using LcdTestWaits::AnswerWaitMs;

namespace {

// The dialog's own wait for an acknowledgement, for those the keyboard leaves out.
const int ShortAckMs = 200;

std::vector<hidsim::Report> written(int deviceId, uint8_t command)
{
    return LcdTestSupport::written(deviceId, command);
}
int packetIndex(const hidsim::Report &r) { return LcdTestSupport::packetIndex(r); }
QString noticeText(DLcdScreenAbout *dialog) { return LcdTestSupport::noticeText(dialog); }
QStringList plainFiles(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot); }

} // namespace

class tst_LcdTransfer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    QString m_redPicture;

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QImage red(1000, 500, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        m_redPicture = m_files.filePath("red.png");
        QVERIFY(red.save(m_redPicture));
    }

    void pictureDownload_data()
    {
        QTest::addColumn<int>("target"); // the radio button clicked before the download
        QTest::newRow("picture") << 0;
        QTest::newRow("background") << 1;
    }
    void pictureDownload()
    {
        QFETCH(int, target);
        Bench bench;
        LcdSettings screen;
        screen.width = 32;
        screen.height = 16;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen)));
        DLcdScreenAbout *dialog = bench.dialog;
        // Every packet is answered: none may be resent.
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        QCOMPARE(dialog->m_lcdWidth, 32);
        QCOMPARE(dialog->m_lcdHeight, 16);

        dialog->openPictureFile(m_redPicture);
        if (target == 1)
            dialog->ui->radioButton_Background->click();
        QCOMPARE(dialog->m_downloadTarget, target);
        QFile stale(QDir(DDataManager::instance()->m_downloadingTempPath).filePath("Temp7.jpg"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();

        // 32 x 16 pixels are 1,536 stream bytes: 32 full packets, then the end packet.
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x24);
        QCOMPARE(int(packets.size()), 33);
        for (int i = 0; i < 32; ++i) {
            const hidsim::Report &p = packets[size_t(i)];
            QCOMPARE(packetIndex(p), i);
            QCOMPARE(int(p[2]), target);
            QCOMPARE(int(p[5]), 0x34);
            QVERIFY(p[54] >= 1 && p[54] <= 200);
            QCOMPARE(int(p[56]), 1);
            QCOMPARE(int(p[57]), 0);
            // Every pixel is red: NOT 0xF8, NOT 0x00, NOT 0xFF.
            for (int k = 6; k < 54; k += 3) {
                QCOMPARE(int(p[size_t(k)]), 0x07);
                QCOMPARE(int(p[size_t(k + 1)]), 0xFF);
                QCOMPARE(int(p[size_t(k + 2)]), 0x00);
            }
        }
        QByteArray end("\x01\x24\x00\xFF\xFF\x34", 6);
        end[2] = char(target);
        QCOMPARE(LinkTestSupport::bytes(packets[32], 0, 63), end + QByteArray(58, '\0'));
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded successfully"));
        QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("100%"));
        QCOMPARE(dialog->ui->progressBar->value(), 100);
        QVERIFY(!dialog->m_maskWidget->isVisible());
        QCOMPARE(plainFiles(DDataManager::instance()->m_downloadingTempPath), QStringList());
    }

    void gifDownload()
    {
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen)));
        DLcdScreenAbout *dialog = bench.dialog;
        // Every packet is answered: none may be resent.
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        const QString gif = m_files.filePath("three.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(gif, 400, 200, 3, { Qt::red, Qt::green, Qt::blue }));
        dialog->openGifFile(gif);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->m_gifImageList.size(), 3, AnswerWaitMs);
        QCOMPARE(dialog->m_downloadTarget, 2);

        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();

        // 128 pixels: 8 packets per frame and one end packet after each frame.
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x24);
        QCOMPARE(int(packets.size()), 27);
        const QByteArray wire[3]
            = { QByteArray("\x07\xFF\x00", 3), QByteArray("\xF8\x1F\x00", 3), QByteArray("\xFF\xE0\x00", 3) };
        for (int frame = 0; frame < 3; ++frame) {
            for (int i = 0; i < 8; ++i) {
                const hidsim::Report &p = packets[size_t(frame * 9 + i)];
                QCOMPARE(packetIndex(p), i);
                QCOMPARE(int(p[2]), 2);
                QCOMPARE(int(p[56]), 3);
                QCOMPARE(int(p[57]), frame);
                QCOMPARE(LinkTestSupport::bytes(p, 6, 8), wire[frame]);
            }
            QCOMPARE(packetIndex(packets[size_t(frame * 9 + 8)]), 0xFFFF);
            QCOMPARE(int(packets[size_t(frame * 9 + 8)][56]), 0);
        }
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded successfully"));
        QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("100%"));
    }

    void progressAcrossFrames()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        // Three frames of N = 8 packets: the first packet of frame 1 shows
        // int(9 / 24 * 100) = 37, and the bar never moves back.
        dialog->m_downloadProgress = -1;
        dialog->updateDownloadProgress(8, 8, 3, 0);
        QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("33%"));
        dialog->updateDownloadProgress(1, 8, 3, 1);
        QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("37%"));
        dialog->updateDownloadProgress(1, 8, 3, 0);
        QCOMPARE(dialog->ui->progressBar->value(), 37);
        dialog->updateDownloadProgress(8, 8, 3, 2);
        QCOMPARE(dialog->ui->label_ProgressNum->text(), QString("100%"));

        // The firmware bar: 0% up to packet 25 of 2,560, 1% at packet 26.
        dialog->m_downloadProgress = -1;
        dialog->updateUpgradeProgress(25, 2560);
        QCOMPARE(dialog->ui->label_LcdUpgradeProgressNum->text(), QString("0%"));
        dialog->updateUpgradeProgress(26, 2560);
        QCOMPARE(dialog->ui->label_LcdUpgradeProgressNum->text(), QString("1%"));
        dialog->updateUpgradeProgress(2560, 2560);
        QCOMPARE(dialog->ui->label_LcdUpgradeProgressNum->text(), QString("100%"));
    }

    void acknowledgementStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << false;
    }
    void acknowledgementStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, acknowledged);
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen);
        spec.data["lcdAckStatus"] = { uint8_t(status) };
        QVERIFY(LcdTestWaits::open(bench, spec));
        DLcdScreenAbout *dialog = bench.dialog;
        // A refusal never acknowledges: the dialog's own short wait then.
        dialog->m_ackTimeoutMs = acknowledged ? AnswerWaitMs : ShortAckMs;
        dialog->openPictureFile(m_redPicture);
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        // The last resend is written after the dialog has given up.
        QVERIFY(bench.flushWrites());
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x24);
        if (acknowledged) {
            QCOMPARE(int(packets.size()), 9);
            QCOMPARE(noticeText(dialog), QString("Lcd image downloaded successfully"));
        } else {
            // The first packet and its three resends; nothing after it.
            QCOMPARE(int(packets.size()), 4);
            for (const hidsim::Report &p : packets)
                QCOMPARE(packetIndex(p), 0);
            QCOMPARE(noticeText(dialog), QString("Lcd image downloaded failed"));
        }
    }

    void lostAcknowledgementsAreResent()
    {
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen);
        spec.data["lcdAckLoss"] = { 3, 2 }; // acknowledge 3 packets, lose the next 2
        QVERIFY(LcdTestWaits::open(bench, spec));
        QPointer<DLcdScreenAbout> dialog = bench.dialog;
        // The answered packets are waited for long, the two lost answers
        // (packet 3 and its first resend) the dialog's own short time: short
        // from the answer to packet 2 on, long again from the second resend
        // on, which the dialog tells just before it writes it.
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        LcdTestWaits::onAnswer(bench, 0x24, 3, [dialog] {
            if (dialog)
                dialog->m_ackTimeoutMs = ShortAckMs;
        });
        bool secondResendTold = false;
        const QRegularExpression resend(QStringLiteral("try Send.*tryNum:\\s*(\\d+)"));
        LogLines log([&](const QString &line) {
            const QRegularExpressionMatch match = resend.match(line);
            if (match.hasMatch() && match.captured(1) == QLatin1String("2") && dialog) {
                secondResendTold = true;
                dialog->m_ackTimeoutMs = AnswerWaitMs;
            }
        });
        dialog->openPictureFile(m_redPicture);
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        QVERIFY(secondResendTold);

        std::vector<int> indices;
        for (const hidsim::Report &p : written(bench.deviceId, 0x24))
            indices.push_back(packetIndex(p));
        // Packet 3 went unanswered twice: it is sent again twice, then the transfer goes on.
        const std::vector<int> expected { 0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 0xFFFF };
        QCOMPARE(indices, expected);
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded successfully"));
    }

    void silentDeviceIsAbandoned()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        // A limit long enough that a dialog keeping it far too long (five
        // times over) stands out from what a loaded machine adds.
        const int limitMs = 500;
        dialog->m_ackTimeoutMs = limitMs;
        dialog->openPictureFile(m_redPicture);
        hidsim::Faults faults;
        faults.replyDelayMs[0x24] = -1;
        hidsim::setFaults(bench.deviceId, faults);
        hidsim::clearWritten(bench.deviceId);
        QElapsedTimer timer;
        timer.start();
        dialog->on_pushButton_DownloadImage_clicked();
        const qint64 took = timer.elapsed();
        QVERIFY(bench.flushWrites());
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x24);
        QCOMPARE(int(packets.size()), 4);
        QVERIFY(packets[1] == packets[0] && packets[3] == packets[0]);
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded failed"));
        // Four waits of the limit (after the packet and after each resend),
        // and not many more.
        QVERIFY2(took >= 4 * limitMs - 20 && took <= 4 * limitMs + 3000, qPrintable(QString::number(took)));
        QVERIFY(!dialog->m_maskWidget->isVisible());
        QVERIFY(dialog->ui->label_ProgressNum->text() != QString("100%"));
    }

    void deviceGoneDuringDownload()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        QPointer<DLcdScreenAbout> dialog = bench.dialog.data();
        // Every packet is answered until the keyboard goes: the close, not a
        // wait that ran out, ends the download.
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        dialog->openPictureFile(m_redPicture);
        const QString gifDir = DDataManager::instance()->m_gifTempPath;
        QFile leftover(QDir(gifDir).filePath("0.png"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        hidsim::clearWritten(bench.deviceId);

        // The main window closes the dialog when the device goes away, here
        // after the tenth packet.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (LinkTestSupport::writtenCount(bench.deviceId, 0x24) >= 10 && dialog) {
                watcher.stop();
                hidsim::unplug(bench.deviceId);
                dialog->closeWindow();
            }
        });
        watcher.start(1);
        dialog->on_pushButton_DownloadImage_clicked();
        QCOMPARE(bench.closeSignals, 1);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(LinkTestSupport::writtenCount(bench.deviceId, 0x24) < 16);
        QCOMPARE(plainFiles(gifDir), QStringList());
    }

    void downloadRefusals()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        QCOMPARE(noticeText(dialog), QString("Please load the image resource first"));
        dialog->openPictureFile(m_redPicture);
        dialog->m_is24GMode = 1;
        dialog->on_pushButton_DownloadImage_clicked();
        QCOMPARE(noticeText(dialog), QString("Is not support download image in 2.4G mode"));
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();
        QCOMPARE(noticeText(dialog), QString("Is not support firmware upgrade in 2.4G mode"));
        for (uint8_t command : { 0x22, 0x23, 0x24, 0x26 })
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, command), 0);
    }

    void endPacketMustBeConfirmed()
    {
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen);
        spec.data["lcdAckLoss"] = { 8, 4 }; // the 8 data packets are answered, the end packet never
        QVERIFY(LcdTestWaits::open(bench, spec));
        QPointer<DLcdScreenAbout> dialog = bench.dialog;
        // The data packets are waited for long; from the answer to the last
        // one on, the dialog's own short wait.
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        LcdTestWaits::onAnswer(bench, 0x24, 8, [dialog] {
            if (dialog)
                dialog->m_ackTimeoutMs = ShortAckMs;
        });
        dialog->openPictureFile(m_redPicture);
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        QVERIFY(bench.flushWrites());

        std::vector<int> indices;
        for (const hidsim::Report &p : written(bench.deviceId, 0x24))
            indices.push_back(packetIndex(p));
        // The end packet is sent again three times, then the download has failed.
        const std::vector<int> expected { 0, 1, 2, 3, 4, 5, 6, 7, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF };
        QCOMPARE(indices, expected);
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded failed"));
        QVERIFY(!dialog->m_maskWidget->isVisible());
    }

    // Download sends what the editor shows, or nothing: never the frames of
    // an earlier GIF.
    void downloadSendsOnlyWhatTheEditorShows_data()
    {
        QTest::addColumn<QString>("second"); // what happens after a first GIF was split
        QTest::newRow("GIF of too many frames") << "refused";
        QTest::newRow("GIF whose frames cannot be saved") << "broken";
        QTest::newRow("GIF still being split") << "splitting";
    }
    void downloadSendsOnlyWhatTheEditorShows()
    {
        QFETCH(QString, second);
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen)));
        DLcdScreenAbout *dialog = bench.dialog;
        const QString first = m_files.filePath("first.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(first, 40, 20, 2, { Qt::red, Qt::green }, 1));
        dialog->openGifFile(first);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->m_gifImageList.size(), 2, AnswerWaitMs);

        const QString next = m_files.filePath(second + ".gif");
        if (second == "refused") {
            QVERIFY(GifTestWriter::writeSolidFrames(next, 20, 10, 102, { Qt::blue }, 1));
            dialog->openGifFile(next);
            QCOMPARE(noticeText(dialog), QString("Gif image resources are too large, please reselect"));
        } else if (second == "broken") {
            QVERIFY(GifTestWriter::writeSolidFrames(next, 40, 20, 3, { Qt::blue }, 1));
            QFile blocker(m_files.filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            dialog->m_gifTempDir = m_files.filePath("blocker/frames");
            dialog->openGifFile(next);
            QTRY_COMPARE_WITH_TIMEOUT(noticeText(dialog), QString("Gif frames cannot be saved"), AnswerWaitMs);
        } else {
            // Ten frames of two seconds each: the split runs for a long while.
            QVERIFY(GifTestWriter::writeSolidFrames(next, 40, 20, 10, { Qt::blue }, 200));
            dialog->openGifFile(next);
            QVERIFY(dialog->m_gifMovie->state() == QMovie::Running);
        }
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        QCOMPARE(noticeText(dialog), QString("Please load the image resource first"));
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x24), 0);
        // The editor no longer shows the first GIF either.
        QVERIFY(!dialog->m_imageOperate->hasImage());
    }

    void pictureOpenedDuringGifSplit()
    {
        Bench bench;
        LcdSettings screen;
        screen.width = 16;
        screen.height = 8;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", screen)));
        DLcdScreenAbout *dialog = bench.dialog;
        dialog->m_ackTimeoutMs = AnswerWaitMs; // every packet is answered
        const QString gif = m_files.filePath("slow.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(gif, 40, 20, 3, { Qt::blue }, 20));
        dialog->openGifFile(gif);
        QVERIFY(dialog->m_gifMovie->state() == QMovie::Running);
        dialog->openPictureFile(m_redPicture);
        // The split is over: its last frame can no longer turn the editor
        // into a GIF editor behind the picture.
        QVERIFY(dialog->m_gifMovie->state() == QMovie::NotRunning);
        QSignalSpy gifCrops(dialog->m_imageOperate, &WidgetImageOperate::sigBackDealAfterImageGif);
        emit dialog->m_gifMovie->frameChanged(dialog->m_gifLastFrameIndex); // a late last frame
        QCOMPARE(gifCrops.count(), 0);
        QVERIFY(!dialog->m_imageOperate->isGifMode());
        QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Picture);
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_DownloadImage_clicked();
        QCOMPARE(noticeText(dialog), QString("Lcd image downloaded successfully"));
        // The red picture went to the Picture target.
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x24);
        QCOMPARE(int(packets.size()), 9);
        QCOMPARE(int(packets[0][2]), 0);
        QCOMPARE(int(packets[0][56]), 1);
        QCOMPARE(LinkTestSupport::bytes(packets[0], 6, 8), QByteArray("\x07\xFF\x00", 3));
    }
};

QTEST_MAIN(tst_LcdTransfer)
#include "tst_lcdtransfer.moc"
