#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DUpdateFirmwareDia.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "UpdateFirmwareInfoItem.h"
#include "commands/cmd0B_upgrade.h"
#include "hidReportFrame.h"
#include "hidsim.h"

#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace LinkTestSupport;

namespace {

// Far beyond what a loaded machine takes for an answer that comes.
const int AnswerWaitMs = 30000;
// The wait for an answer that never comes, and the room a loaded machine
// gets beyond it before the dialog must have given up: a dialog that waits
// five times as long fails.
const int SilenceMs = 1000;
const int GiveUpRoomMs = 3000;

struct Device
{
    int id = 0;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QString path;
};

hidVersionInfo candidate(const QString &path, const QString &model, const QString &version, const QString &newVersion)
{
    hidVersionInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.hidPath, path.toUtf8().constData(), sizeof info.hidPath - 1);
    std::strncpy(info.modelName, model.toUtf8().constData(), sizeof info.modelName - 1);
    std::strncpy(info.version, version.toUtf8().constData(), sizeof info.version - 1);
    std::strncpy(info.newVersion, newVersion.toUtf8().constData(), sizeof info.newVersion - 1);
    return info;
}

// The 0x0B reports the host wrote to a device, as their byte 2.
QList<int> upgradeSteps(int deviceId)
{
    QList<int> steps;
    for (const hidsim::WrittenReport &w : hidsim::written(deviceId, HidCmd::FirmwareUpgrade))
        steps << w.bytes[2];
    return steps;
}

} // namespace

class tst_FirmwareUpgrade : public QObject
{
    Q_OBJECT

private:
    Device m_a;
    Device m_b;

    static Device open(const QString &model, bool answersUpgrade)
    {
        Device device;
        device.id = hidsim::plug(hidsim::model(model.toStdString()));
        if (answersUpgrade)
            hidsim::setHandler(device.id, HidCmd::FirmwareUpgrade, hidsim::answerFirmwareUpgrade);
        device.link = openReadyLink(device.id, model, 0);
        if (device.link)
            device.path = QString::fromLatin1(device.link->m_hidInfo.hidPath);
        return device;
    }

    QMap<QString, DDeviceKeyboardLink *> links() const
    {
        QMap<QString, DDeviceKeyboardLink *> map;
        for (const Device *d : { &m_a, &m_b }) {
            if (d->link)
                map.insert(d->path, d->link.get());
        }
        return map;
    }

    // Two rows, A (KBD100RGB) first, then B (KBD101RGB).
    void fill(DUpdateFirmwareDia &dialog)
    {
        dialog.setUpgradeDeviceList(
            { candidate(m_a.path, "KBD100RGB", "V1.2", "V1.3"), candidate(m_b.path, "KBD101RGB", "V1.05", "V1.06") },
            links());
    }

    static QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
    {
        return row->findChild<QPushButton *>("pushButton_Update");
    }

    // Starts A's upgrade and waits for the confirmation of A's answer 3.
    static bool startAndConfirm(DUpdateFirmwareDia &dialog, int deviceId)
    {
        upgradeButton(dialog.items().first())->click();
        return waitWritten(deviceId, HidCmd::FirmwareUpgrade, 2, AnswerWaitMs);
    }

    static void injectAnswer(int deviceId, int number)
    {
        hidsim::Report report = hidsim::makeReport(HidCmd::FirmwareUpgrade);
        report[2] = uint8_t(number);
        hidsim::injectInput(deviceId, report);
    }

private slots:
    void initTestCase()
    {
        installModelList({ "KBD100RGB", "KBD101RGB", "Dongle" });
        DDataManager *data = DDataManager::instance();
        data->m_productNameMap.insert("KBD100RGB", "Gaming");
        data->m_likeNameMap.insert("KBD100RGB", "K100");
        data->m_likeNameMap.insert("KBD101RGB", "K101");
    }

    void init()
    {
        hidsim::reset();
        m_a = open("KBD100RGB", true);
        m_b = open("KBD101RGB", true);
        QVERIFY(m_a.link && m_b.link);
    }

    void cleanup()
    {
        m_a = Device();
        m_b = Device();
    }

    // One row per candidate with an open link, in candidate order.
    void rows()
    {
        Device closed = open("KBD101RGB", true);
        QVERIFY(closed.link);
        closed.link->m_hidInterface->hidClose();
        QMap<QString, DDeviceKeyboardLink *> map = links();
        map.insert(closed.path, closed.link.get());

        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({ candidate(m_a.path, "KBD100RGB", "V1.2", "V1.3"),
                                        candidate("/no/such/device", "KBD100RGB", "V1.0", "V1.3"),
                                        candidate(closed.path, "KBD101RGB", "V1.0", "V1.3"),
                                        candidate(m_b.path, "KBD101RGB", "V1.05", "V1.06") },
            map);
        const QList<UpdateFirmwareInfoItem *> items = dialog.items();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->hidPath(), m_a.path);
        QCOMPARE(items[0]->likeNameText(), QString("Gaming K100"));
        QCOMPARE(items[0]->oldVersionText(), QString("V1.2"));
        QCOMPARE(items[0]->newVersionText(), QString("V1.3"));
        QCOMPARE(items[0]->serialNumber(), m_a.link->m_strSN);
        QCOMPARE(items[0]->progressText(), QString("0%"));
        QVERIFY(!items[0]->isCompleteShown());
        // No product name: the like name alone, without a leading blank.
        QCOMPARE(items[1]->likeNameText(), QString("K101"));

        // Filling again replaces the rows and keeps the trailing spacer.
        fill(dialog);
        QCOMPARE(dialog.items().size(), 2);
        QLayout *layout = dialog.findChild<QWidget *>("scrollAreaWidgetContents_2")->layout();
        QCOMPARE(layout->count(), 3);
        QVERIFY(layout->itemAt(2)->spacerItem());
    }

    // The toast takes the theme: its text in the checked colour, its box in
    // the background colour at alpha 200, the theme font at 14 px.
    void toastTakesTheTheme_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("box");
        QTest::newRow("black") << 0 << QColor(255, 49, 53, 255) << QColor(50, 50, 50, 200);
        QTest::newRow("blue") << 2 << QColor(0, 0, 255, 255) << QColor(0, 128, 255, 200);
        QTest::newRow("pink") << 3 << QColor(235, 0, 235, 255) << QColor(235, 128, 235, 200);
    }

    void toastTakesTheTheme()
    {
        QFETCH(int, theme);
        QFETCH(QColor, text);
        QFETCH(QColor, box);
        DDataManager::instance()->loadThemeColor(theme);
        DUpdateFirmwareDia dialog;
        DDataManager::instance()->loadThemeColor(0);
        QCOMPARE(dialog.notice()->textColor(), text);
        QCOMPARE(dialog.notice()->bgColor(), box);
        QCOMPARE(dialog.notice()->font().family(), QString("Microsoft YaHei"));
        QCOMPARE(dialog.notice()->font().pixelSize(), 14);
    }

    // Upgrade of A: the window hears of it first, A gets the enter request and
    // the confirmation of its answer 3, B gets nothing.
    void exchange()
    {
        DUpdateFirmwareDia dialog;
        fill(dialog);
        QSignalSpy started(&dialog, SIGNAL(sigStartHidUpgrade(QString, QString, QString)));
        UpdateFirmwareInfoItem *rowA = dialog.items()[0];
        UpdateFirmwareInfoItem *rowB = dialog.items()[1];

        QVERIFY(startAndConfirm(dialog, m_a.id));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0), QVariantList({ m_a.path, m_a.link->m_strSN, QString("KBD100RGB") }));
        QCOMPARE(dialog.currentConnection(), 0);
        QVERIFY(!dialog.isClosable());
        QVERIFY(rowA->isUpgradeEnabled() && rowA->isBusy());
        QVERIFY(!rowB->isUpgradeEnabled());
        QCOMPARE(upgradeSteps(m_a.id), QList<int>({ 0x00, 0x01 }));
        QCOMPARE(hidsim::spec(m_a.id).data["upgradeConfirmations"], std::vector<uint8_t> { 1 });

        // A second press of the busy row sends nothing; B's answer and answers
        // that name another device or none are not taken for A's.
        upgradeButton(rowA)->click();
        QSignalSpy answerOfB(m_b.link.get(), SIGNAL(sigQN9080Recv0x0bCmd(int)));
        injectAnswer(m_b.id, 3);
        QVERIFY(answerOfB.wait(AnswerWaitMs));
        dialog.onRecv0x0bCmd(m_b.path, 3);
        dialog.onRecv0x0bCmd(3);
        // A's own next answer 3 is confirmed again, answer 1 is not.
        injectAnswer(m_a.id, 1);
        injectAnswer(m_a.id, 3);
        QVERIFY(waitWritten(m_a.id, HidCmd::FirmwareUpgrade, 3, AnswerWaitMs));
        QSignalSpy answerOfA(m_a.link.get(), SIGNAL(sigQN9080Recv0x0bCmd(int)));
        injectAnswer(m_a.id, 3);
        QVERIFY(waitWritten(m_a.id, HidCmd::FirmwareUpgrade, 4, AnswerWaitMs));
        QCOMPARE(upgradeSteps(m_a.id), QList<int>({ 0x00, 0x01, 0x01, 0x01 }));
        QCOMPARE(writtenCount(m_b.id, HidCmd::FirmwareUpgrade), 0);
        QCOMPARE(started.count(), 1);
    }

    // While the upgrade runs nothing closes the dialog; after the outcome
    // every way of closing tells the window once.
    void closingDuringAndAfter_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("how");
        QTest::newRow("failure, close button") << false << "button";
        QTest::newRow("failure, escape") << false << "escape";
        QTest::newRow("success, close button") << true << "button";
        QTest::newRow("success, escape") << true << "escape";
    }

    void closingDuringAndAfter()
    {
        QFETCH(bool, success);
        QFETCH(QString, how);
        DUpdateFirmwareDia dialog;
        fill(dialog);
        QSignalSpy closed(&dialog, SIGNAL(sigUpdateFirmwareWindowClose()));
        QSignalSpy succeeded(&dialog, SIGNAL(sigUpgradeFirmwareSuc()));
        QSignalSpy failed(&dialog, SIGNAL(sigUpgradeFirmwareFailed()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(startAndConfirm(dialog, m_a.id));

        auto closeIt = [&]() {
            if (how == "button")
                dialog.findChild<QPushButton *>("pushButton_Close")->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        closeIt();
        dialog.close();
        QVERIFY(dialog.isVisible());
        QCOMPARE(closed.count(), 0);

        UpdateFirmwareInfoItem *rowA = dialog.items()[0];
        UpdateFirmwareInfoItem *rowB = dialog.items()[1];
        if (success) {
            dialog.notifyUpgradeSuccess();
            QCOMPARE(succeeded.count(), 1);
            QVERIFY(rowA->isCompleteShown() && !rowA->isBusy());
            QVERIFY(rowB->isUpgradeEnabled());
            QCOMPARE(dialog.notice()->text(), QString("Upgrade successful"));
        } else {
            dialog.notifyUpgradeFailed();
            QCOMPARE(failed.count(), 1);
            QVERIFY(rowA->isBusy() && !rowA->isCompleteShown());
            QVERIFY(!rowB->isUpgradeEnabled());
            QCOMPARE(dialog.notice()->text(), QString("Upgrade failed"));
        }
        QVERIFY(dialog.isClosable());
        closeIt();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dialog.isVisible());
        dialog.close();
        QCOMPARE(closed.count(), 1);
    }

    void progress_data()
    {
        QTest::addColumn<QList<QPoint>>("feed"); // (total, done)
        QTest::addColumn<QList<int>>("emitted");
        QTest::addColumn<int>("bar");
        QTest::newRow("quarter") << QList<QPoint> { { 200, 50 } } << QList<int> { 25 } << 25;
        QTest::newRow("never backwards") << QList<QPoint> { { 200, 50 }, { 200, 49 }, { 200, 50 } } << QList<int> { 25 }
                                         << 25;
        QTest::newRow("total 0 shows nothing") << QList<QPoint> { { 0, 5 } } << QList<int>() << 0;
        QTest::newRow("first 0 is shown") << QList<QPoint> { { 200, 0 } } << QList<int> { 0 } << 0;
        QTest::newRow("thirds truncate") << QList<QPoint> { { 3, 1 }, { 3, 2 }, { 3, 3 } } << QList<int> { 33, 66, 100 }
                                         << 100;
    }

    void progress()
    {
        QFETCH(QList<QPoint>, feed);
        QFETCH(QList<int>, emitted);
        QFETCH(int, bar);
        DUpdateFirmwareDia dialog;
        fill(dialog);
        QVERIFY(startAndConfirm(dialog, m_a.id));
        QSignalSpy progress(&dialog, SIGNAL(sigUpgradeProgress(int)));
        for (const QPoint &step : feed)
            dialog.setUpgradeProgress(step.x(), step.y());
        QList<int> seen;
        for (const QVariantList &args : progress)
            seen << args.at(0).toInt();
        QCOMPARE(seen, emitted);
        QCOMPARE(dialog.items()[0]->progressValue(), bar);
        QCOMPARE(dialog.items()[0]->progressText(), QString::number(bar) + "%");
        QCOMPARE(dialog.items()[1]->progressValue(), 0);
    }

    // A device that never answers, or goes silent after confirming, ends the
    // upgrade with a failure after the answer time-out.
    void silentDeviceFails_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("no answer at all") << false;
        QTest::newRow("silent after the confirmation") << true;
    }

    void silentDeviceFails()
    {
        QFETCH(bool, answers);
        if (!answers)
            hidsim::setHandler(m_a.id, HidCmd::FirmwareUpgrade, nullptr);
        DUpdateFirmwareDia dialog;
        // An answer that comes is waited for long; only the silence after
        // the last one gets the short time (a new time restarts the wait).
        dialog.setAnswerTimeout(answers ? AnswerWaitMs : SilenceMs);
        fill(dialog);
        QSignalSpy failed(&dialog, SIGNAL(sigUpgradeFirmwareFailed()));
        QElapsedTimer silence;
        silence.start();
        upgradeButton(dialog.items()[0])->click();
        QVERIFY(!dialog.isClosable());
        if (answers) {
            // The answer 3 came and is confirmed; the keyboard says no more.
            QVERIFY(waitWritten(m_a.id, HidCmd::FirmwareUpgrade, 2, AnswerWaitMs));
            QVERIFY(!dialog.isClosable());
            silence.start();
            dialog.setAnswerTimeout(SilenceMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isClosable(), AnswerWaitMs);
        QVERIFY2(silence.elapsed() < SilenceMs + GiveUpRoomMs,
            qPrintable(QString("gave up %1 ms into the silence").arg(silence.elapsed())));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(dialog.notice()->text(), QString("Upgrade failed"));
        QCOMPARE(upgradeSteps(m_a.id).first(), 0x00);
        QCOMPARE(upgradeSteps(m_a.id).size(), answers ? 2 : 1);

        // A late answer after the failure starts nothing.
        QSignalSpy answerOfA(m_a.link.get(), SIGNAL(sigQN9080Recv0x0bCmd(int)));
        injectAnswer(m_a.id, 3);
        QVERIFY(answerOfA.wait(AnswerWaitMs));
        QCOMPARE(upgradeSteps(m_a.id).size(), answers ? 2 : 1);
    }

    // The dialog keeps paths: a link that went away after the list was filled
    // fails the upgrade at once instead of being used.
    void linkGoneBeforeStart_data()
    {
        QTest::addColumn<bool>("withLookup");
        QTest::newRow("links handed over") << false;
        QTest::newRow("live lookup") << true;
    }

    void linkGoneBeforeStart()
    {
        QFETCH(bool, withLookup);
        QMap<QString, DDeviceKeyboardLink *> live = links();
        DUpdateFirmwareDia dialog;
        if (withLookup)
            dialog.setLinkLookup([&live](const QString &path) { return live.value(path); });
        fill(dialog);
        live.remove(m_a.path);
        m_a.link.reset();
        QSignalSpy failed(&dialog, SIGNAL(sigUpgradeFirmwareFailed()));
        QSignalSpy started(&dialog, SIGNAL(sigStartHidUpgrade(QString, QString, QString)));
        upgradeButton(dialog.items()[0])->click();
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.count(), 1);
        QVERIFY(dialog.isClosable());
        QCOMPARE(writtenCount(m_a.id, HidCmd::FirmwareUpgrade), 0);
    }

    // The live lookup finds the link the device has now, e.g. after it was
    // plugged in again.
    void lookupFindsTheNewLink()
    {
        QMap<QString, DDeviceKeyboardLink *> live = links();
        DUpdateFirmwareDia dialog;
        dialog.setLinkLookup([&live](const QString &path) { return live.value(path); });
        fill(dialog);
        m_a.link.reset();
        auto again = openReadyLink(m_a.id, "KBD100RGB", 0);
        QVERIFY(again);
        live.insert(m_a.path, again.get());
        QVERIFY(startAndConfirm(dialog, m_a.id));
        QCOMPARE(upgradeSteps(m_a.id), QList<int>({ 0x00, 0x01 }));
    }

    void connectionOfTheCandidate_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("connection");
        QTest::newRow("keyboard by cable") << "KBD100RGB" << 0;
        QTest::newRow("receiver") << "Dongle" << 1;
    }

    void connectionOfTheCandidate()
    {
        QFETCH(QString, model);
        QFETCH(int, connection);
        Device device = open(model, true);
        QVERIFY(device.link);
        QCOMPARE(DUpdateFirmwareDia::connectionOf(device.link.get()), connection);
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList(
            { candidate(device.path, model, "V1", "V2") }, { { device.path, device.link.get() } });
        QCOMPARE(dialog.currentConnection(), -1);
        QCOMPARE(dialog.items().size(), 1);
        QCOMPARE(dialog.items()[0]->connection(), connection);
        QVERIFY(startAndConfirm(dialog, device.id));
        QCOMPARE(dialog.currentConnection(), connection);
    }
};

QTEST_MAIN(tst_FirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
