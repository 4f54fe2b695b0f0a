// LCD firmware upgrade of the LCD dialog against the simulated keyboard: the
// upgrade decision, the packets on the wire, the required-upgrade question and
// the failures.
#include "DDataManager.h"
#include "DLcdScreenAbout.h"
#include "LcdTestSupport.h"
#include "LinkTestSupport.h"
#include "commands/SimCommands.h"
#include "hidsim.h"
#include "ui_DLcdScreenAbout.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using LcdTestSupport::answerNextQuestion;
using LcdTestSupport::Bench;
using LcdTestSupport::LcdSettings;
using LcdTestSupport::noticeText;
using LcdTestSupport::packetIndex;
using LcdTestSupport::written;

namespace {
const char *const FirmwareModel = "KBD104BTRGB"; // the model whose LCD firmware the program carries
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
        QVERIFY(bench.open(spec));
        DLcdScreenAbout *dialog = bench.dialog;
        if (wholeImage) {
            // A loaded machine may answer late; nothing is lost here.
            dialog->m_ackTimeoutMs = 2000;
            dialog->m_replyTimeoutMs = 3000;
        }
        hidsim::clearWritten(bench.deviceId);
        const int inquiriesBefore = bench.configInquiries;
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();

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
        QVERIFY(bench.open(LcdTestSupport::lcdKeyboard(model.toStdString(), LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        if (silentCommand != 0x26)
            dialog->m_replyTimeoutMs = 3000; // a loaded machine may answer the inquiry late
        if (mustUpgrade)
            hidsim::updateSpec(bench.deviceId, [](hidsim::DeviceSpec &s) { s.data["lcdMustUpgrade"] = { 1 }; });
        if (silentCommand) {
            hidsim::Faults faults;
            faults.replyDelayMs[uint8_t(silentCommand)] = -1;
            hidsim::setFaults(bench.deviceId, faults);
        }
        hidsim::clearWritten(bench.deviceId);
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();
        QCOMPARE(noticeText(dialog), notice);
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
        QVERIFY(bench.open(spec));
        DLcdScreenAbout *dialog = bench.dialog;
        dialog->m_ackTimeoutMs = 500;
        dialog->m_replyTimeoutMs = 3000;
        hidsim::clearWritten(bench.deviceId);
        // Every data packet is answered; the end packet and its resends are not.
        hidsim::setHandler(bench.deviceId, 0x23, [](hidsim::SimDevice &device, const hidsim::Report &request) {
            if (request[3] != 0xFF || request[4] != 0xFF)
                hidsim::answerLcdFirmwareData(device, request);
        });
        dialog->on_pushButton_LcdFirmwareUpgrade_clicked();
        QCOMPARE(noticeText(dialog), QString("Upgrade failed"));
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
        QTimer::singleShot(300, [&] {
            if (dialog)
                dialog->closeWindow();
        });
        QVERIFY(bench.waitDialogueStarted());
        QCOMPARE(bench.closeSignals, 1);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x22), 0);
    }
};

QTEST_MAIN(tst_LcdFirmware)
#include "tst_lcdfirmware.moc"
