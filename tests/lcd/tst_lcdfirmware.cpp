// LCD firmware upgrade of the LCD dialog against the simulated keyboard: the
// upgrade decision, the packets on the wire, the required-upgrade question and
// the failures.
#include "DDataManager.h"
#include "DLcdScreenAbout.h"
#include "LcdTestSupport.h"
#include "LcdTestWaits.h"
#include "LinkTestSupport.h"
#include "commands/SimCommands.h"
#include "hidsim.h"
#include "ui_DLcdScreenAbout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using LcdTestSupport::answerNextQuestion;
using LcdTestSupport::Bench;
using LcdTestSupport::LcdSettings;
using LcdTestSupport::noticeText;
using LcdTestSupport::packetIndex;
using LcdTestSupport::written;
using LcdTestWaits::AnswerWaitMs;

namespace {
const char *const FirmwareModel = "KBD104BTRGB"; // the model whose LCD firmware the program carries
// The dialog's own wait for an acknowledgement the keyboard leaves out.
const int ShortAckMs = 200;
// The reply limit given to the dialog for a reply the keyboard leaves out:
// long enough that a dialog keeping it far too long (five times over) stands
// out from what a loaded machine adds.
const int ReplyLimitMs = 1000;
} // namespace

class tst_LcdFirmware : public QObject
{
    Q_OBJECT

private slots:
    void firmwareUpgrade_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("wholeImage"); // false: the device stops answering after 20 packets
        QTest::newRow("same version") << "V5.00.01" << true << true;
        QTest::newRow("earlier version") << "V1.00.01" << true << false;
        QTest::newRow("later version") << "V5.00.02" << false << false;
        QTest::newRow("empty version") << "" << true << false;
    }
    void firmwareUpgrade()
    {
        QFETCH(QString, version);
        QFETCH(bool, upgraded);
        QFETCH(bool, wholeImage);
        Bench bench;
        const std::string product = "LCD,IPS,SPI,RGB565,PANEL-A," + version.toStdString();
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard(FirmwareModel, LcdSettings(), product);
        if (!wholeImage)
            spec.data["lcdAckLoss"] = { 20, 255 };
        QVERIFY(LcdTestWaits::open(bench, spec));
        QPointer<DLcdScreenAbout> dialog = bench.dialog;
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        if (!wholeImage) {
            // Packets 0 to 19 are answered; the dialog's own short wait from
            // packet 20 on, which never is.
            LcdTestWaits::onAnswer(bench, 0x23, 20, [dialog] {
                if (dialog)
                    dialog->m_ackTimeoutMs = ShortAckMs;
            });
        }
        hidsim::clearWritten(bench.deviceId);
        const int inquiriesBefore = bench.configInquiries;
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();

        // The last resend is written after the dialog has given up.
        QVERIFY(bench.flushWrites());
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x23);
        if (!upgraded) {
            QCOMPARE(noticeText(dialog), QString("Latest version, no update required"));
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 0);
            QCOMPARE(int(packets.size()), 0);
            return;
        }
        if (!wholeImage) {
            // Packet 20 and its three resends, then the transfer is abandoned.
            QCOMPARE(noticeText(dialog), QString("Upgrade failed"));
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 1);
            QCOMPARE(int(packets.size()), 24);
            QCOMPARE(packetIndex(packets.back()), 20);
            QVERIFY(!dialog->m_maskWidget->isVisible());
            return;
        }
        QCOMPARE(noticeText(dialog), QString("Upgrade successful"));
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 1);
        QCOMPARE(int(packets.size()), 2561);
        QFile resource(QString(":/images/UpdateHex/%1_Lcd.bin").arg(FirmwareModel));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QByteArray image = resource.read(0x1E000);
        image.append(QByteArray(0x1E000 - image.size(), '\0'));
        for (int i = 0; i < 2560; ++i) {
            const hidsim::Report &p = packets[size_t(i)];
            QCOMPARE(packetIndex(p), i);
            QCOMPARE(int(p[5]), 0x32);
            for (int k = 0; k < 48; ++k)
                QCOMPARE(int(p[size_t(6 + k)]), int(uchar(~image.at(48 * i + k))));
            QVERIFY(p[54] >= 1 && p[54] <= 200 && p[55] >= 1 && p[55] <= 200);
        }
        QCOMPARE(LinkTestSupport::bytes(packets[2560], 0, 63),
            QByteArray("\x01\x23\x00\xFF\xFF\x32", 6) + QByteArray(58, '\0'));
        QCOMPARE(dialog->ui->label_LcdUpgradeProgressNum->text(), QString("100%"));
        // After the upgrade the dialogue with the device starts again.
        QCOMPARE(bench.configInquiries, inquiriesBefore + 1);
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x26), 2);
        QVERIFY(!dialog->m_maskWidget->isVisible());
    }

    void firmwareUpgradeFailures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("silentCommand"); // a command the device leaves unanswered, 0 none
        QTest::addColumn<bool>("mustUpgrade");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("startCommands"); // 0x22 written
        QTest::newRow("no product information")
            << FirmwareModel << 0x26 << false << "Failed to start the upgrade, Please try again" << 0;
        QTest::newRow("start unanswered") << FirmwareModel << 0x22 << false << "Upgrade failed" << 1;
        QTest::newRow("data unanswered") << FirmwareModel << 0x23 << false << "Upgrade failed" << 1;
        // A model without a built-in image: only the inquiry goes out, and the user is told.
        QTest::newRow("no image") << "KBD082BTRGB" << 0 << false << "There is no firmware image for this keyboard" << 0;
        // A keyboard that must be upgraded but has no image is not switched into its download.
        QTest::newRow("no image, upgrade required") << "KBD082BTRGB" << 0 << true << "Upgrade failed" << 0;
    }
    void firmwareUpgradeFailures()
    {
        QFETCH(QString, model);
        QFETCH(int, silentCommand);
        QFETCH(bool, mustUpgrade);
        QFETCH(QString, notice);
        QFETCH(int, startCommands);
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard(model.toStdString(), LcdSettings())));
        QPointer<DLcdScreenAbout> dialog = bench.dialog;
        // The replies that come are waited for long; the one left out gets
        // ReplyLimitMs: the inquiry's at once, the start request's from the
        // answer to the inquiry on. silentWait times that wait.
        QElapsedTimer silentWait;
        if (silentCommand == 0x26)
            dialog->m_replyTimeoutMs = ReplyLimitMs;
        if (silentCommand == 0x22) {
            LcdTestWaits::onAnswer(bench, 0x26, 1, [dialog, &silentWait] {
                if (dialog)
                    dialog->m_replyTimeoutMs = ReplyLimitMs;
                silentWait.start();
            });
        }
        if (mustUpgrade)
            hidsim::updateSpec(bench.deviceId, [](hidsim::DeviceSpec &s) { s.data["lcdMustUpgrade"] = { 1 }; });
        if (silentCommand) {
            hidsim::Faults faults;
            faults.replyDelayMs[uint8_t(silentCommand)] = -1;
            hidsim::setFaults(bench.deviceId, faults);
        }
        hidsim::clearWritten(bench.deviceId);
        silentWait.start();
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();
        const qint64 waited = silentWait.elapsed();
        QCOMPARE(noticeText(dialog), notice);
        // A reply left out is given up on once its limit has passed, not much later.
        if (silentCommand == 0x26 || silentCommand == 0x22)
            QVERIFY2(waited >= ReplyLimitMs - 20 && waited <= ReplyLimitMs + 2500, qPrintable(QString::number(waited)));
        QVERIFY(bench.flushWrites());
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x26), 1);
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), startCommands);
        if (silentCommand == 0x23)
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x23), 4); // the first packet and three resends
        else
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x23), 0);
        QVERIFY(!dialog->m_maskWidget->isVisible());
        QVERIFY(!dialog->isBusy());
    }

    // The upgrade is done only when the end packet is answered: a screen that
    // takes every data packet but not the end packet (nor its three resends)
    // has failed.
    void firmwareEndPacketMustBeAnswered()
    {
        Bench bench;
        hidsim::DeviceSpec spec
            = LcdTestSupport::lcdKeyboard(FirmwareModel, LcdSettings(), "LCD,IPS,SPI,RGB565,PANEL-A,V1.00.01");
        QVERIFY(LcdTestWaits::open(bench, spec));
        QPointer<DLcdScreenAbout> dialog = bench.dialog;
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        hidsim::clearWritten(bench.deviceId);
        // Every data packet is answered; the end packet and its resends are
        // not, and get the dialog's own short wait.
        hidsim::setHandler(bench.deviceId, 0x23, [](hidsim::SimDevice &device, const hidsim::Report &request) {
            if (request[3] != 0xFF || request[4] != 0xFF)
                hidsim::answerLcdFirmwareData(device, request);
        });
        LcdTestWaits::onAnswer(bench, 0x23, 2560, [dialog] {
            if (dialog)
                dialog->m_ackTimeoutMs = ShortAckMs;
        });
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();
        QCOMPARE(noticeText(dialog), QString("Upgrade failed"));
        QVERIFY(bench.flushWrites());
        const std::vector<hidsim::Report> packets = written(bench.deviceId, 0x23);
        QVERIFY(packets.size() >= 2561);
        QCOMPARE(packetIndex(packets.back()), 0xFFFF);
        QVERIFY(!dialog->m_maskWidget->isVisible());
    }

    void requiredUpgradeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << "No";
        QTest::newRow("yes") << "Yes";
    }
    void requiredUpgradeQuestion()
    {
        QFETCH(QString, answer);
        Bench bench;
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard(FirmwareModel, LcdSettings());
        spec.data["lcdMustUpgrade"] = { 1 };
        spec.data["lcdAckLoss"] = { 20, 255 }; // the transfer is cut short after 20 packets
        QVERIFY(bench.plug(spec));
        // A version that would need no upgrade: a required upgrade does not look at it.
        qstrcpy(DDataManager::instance()->m_lcdProductInfo.section6, "V9.99.99");
        QPointer<DLcdScreenAbout> dialog = bench.openDialog();
        dialog->m_replyTimeoutMs = AnswerWaitMs;
        dialog->m_ackTimeoutMs = AnswerWaitMs;
        LcdTestWaits::onAnswer(bench, 0x23, 20, [dialog] {
            if (dialog)
                dialog->m_ackTimeoutMs = ShortAckMs;
        });
        QString question;
        answerNextQuestion(answer, &question);
        QVERIFY(bench.waitDialogueStarted());
        QCOMPARE(question, QString("Tip|Please upgrade firmware first"));
        if (answer == "No") {
            QCOMPARE(bench.closeSignals, 1);
            QTRY_VERIFY(dialog.isNull());
            QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 0);
            return;
        }
        // The upgrade starts without a version check.
        QVERIFY(dialog);
        QVERIFY(bench.flushWrites());
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 1);
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x23), 24);
        QCOMPARE(noticeText(dialog), QString("Upgrade failed"));
        QCOMPARE(bench.closeSignals, 0);
    }

    void deviceGoneWhileQuestionIsOpen()
    {
        Bench bench;
        hidsim::DeviceSpec spec = LcdTestSupport::lcdKeyboard(FirmwareModel, LcdSettings());
        spec.data["lcdMustUpgrade"] = { 1 };
        QVERIFY(bench.plug(spec));
        QPointer<DLcdScreenAbout> dialog = bench.openDialog();
        dialog->m_replyTimeoutMs = AnswerWaitMs;
        // The main window closes the dialog when its keyboard goes; here once
        // the question is open.
        bool questionOpen = false;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !dialog)
                return;
            look.stop();
            questionOpen = true;
            dialog->closeWindow();
        });
        look.start();
        QVERIFY(bench.waitDialogueStarted());
        QVERIFY(questionOpen);
        QCOMPARE(bench.closeSignals, 1);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 0);
    }
};

QTEST_MAIN(tst_LcdFirmware)
#include "tst_lcdfirmware.moc"
