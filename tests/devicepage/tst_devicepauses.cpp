// Pauses a device needs between two reports are kept by the device's queue:
// on the wire the two reports are as far apart as before and nothing comes
// between them, while the GUI thread goes on handling events (an event
// posted during the pause does not wait for it to end). Covers the
// receiver's serial and identity inquiries, the on-board download's pause
// before the empty macro slots and the custom light scheme's pause before
// its light configuration.
#include "../onboard/tst_onboard_support.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "GuiStallProbe.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"

#include <QtTest>

#include <set>
#include <utility>

using namespace DevicePageTestSupport;

namespace {

const int64_t kMs = 1000000;

// Index of the first report of the command written at or after start; -1 when none.
int indexOf(const std::vector<hidsim::WrittenReport> &reports, uint8_t command, int start = 0)
{
    for (int i = start; i < int(reports.size()); ++i) {
        if (reports[size_t(i)].bytes[1] == command)
            return i;
    }
    return -1;
}

int lastIndexOf(const std::vector<hidsim::WrittenReport> &reports, uint8_t command)
{
    for (int i = int(reports.size()) - 1; i >= 0; --i) {
        if (reports[size_t(i)].bytes[1] == command)
            return i;
    }
    return -1;
}

// Why the GUI thread was not responsive all through [fromNs, toNs], empty
// when it was: it stopped handling events, or an event posted meanwhile
// waited, for half the pause or more. The time the thread was ready to run
// but waited for a processor does not count: a thread that sleeps through
// the pause stops for all of it, while one that a busy machine leaves
// without a processor, or whose lock another such thread holds, stops for a
// while now and then. The pauses below are long enough for that difference.
QString unresponsive(const GuiStallProbe &probe, int64_t fromNs, int64_t toNs, int pauseMs)
{
    const int64_t stall = probe.longestStallNs(fromNs, toNs);
    const int64_t block = probe.longestBlockNs(fromNs, toNs);
    const int64_t latency = probe.longestLatencyNs(fromNs, toNs);
    const int64_t ownLatency = probe.longestLatencyNs(fromNs, toNs, true);
    const int64_t asleep = probe.seenAsleepNs(fromNs, toNs);
    qInfo("pause %d ms: longest GUI stall %.2f ms (%.2f ms not waiting for a processor), longest wait of a "
          "posted event %.2f ms (%.2f ms), seen asleep %.2f ms in all%s",
        pauseMs, double(stall) / kMs, double(block) / kMs, double(latency) / kMs, double(ownLatency) / kMs,
        double(asleep) / kMs,
        GuiStallProbe::knowsProcessorWaits() ? "" : "; the system does not tell waits for a processor");
    const int64_t limit = int64_t(pauseMs) * kMs / 2;
    if (block >= limit)
        return QStringLiteral("the GUI thread stopped during the pause");
    if (latency < 0)
        return QStringLiteral("no event was posted during the pause");
    if (ownLatency >= limit)
        return QStringLiteral("an event posted during the pause waited");
    return QString();
}

// Why the macro reports of an on-board download are not stop and wait with
// retries, empty when they are. The download sends a macro report once the
// answer to the one before it has come (the first, behind the pause, at
// once) and sends it again, three times at most, each time its wait for the
// answer runs out: the answer wait, and for the first report the pause on
// top. So a report may follow its own copy, no sooner than its waits allow
// after the earliest moment it can have been queued: the click for the
// first report; for the n-th report after it, the n-th answer that reached
// the page, as each report before it took an answer of its own that came
// after it was queued.
QString macroRetryFault(const std::vector<hidsim::WrittenReport> &macros, const std::vector<int64_t> &answersNs,
    int64_t clickedNs, int pauseMs, int answerWaitMs)
{
    std::set<std::pair<int, int>> sent;
    int reports = 0;
    int copies = 0;
    for (size_t i = 0; i < macros.size(); ++i) {
        const hidsim::Report &bytes = macros[i].bytes;
        if (i == 0 || bytes != macros[i - 1].bytes) {
            if (!sent.insert({ bytes[2], bytes[4] }).second)
                return QStringLiteral("a macro report was sent again after another one");
            ++reports;
            copies = 0;
            continue;
        }
        if (++copies > 3)
            return QStringLiteral("a macro report was sent again more than three times");
        int64_t queuedNs = clickedNs;
        int64_t waitNs = int64_t(copies) * answerWaitMs * kMs;
        if (reports == 1) {
            waitNs += int64_t(pauseMs) * kMs;
        } else {
            const size_t answersBefore = size_t(reports - 1);
            if (answersNs.size() < answersBefore)
                return QStringLiteral("a macro report went out before the one before it was answered");
            queuedNs = answersNs[answersBefore - 1];
        }
        if (macros[i].timeNs < queuedNs + waitNs)
            return QStringLiteral("a macro report was sent again before its wait for the answer ran out");
    }
    return QString();
}

void checkResponsive(const GuiStallProbe &probe, int64_t fromNs, int64_t toNs, int pauseMs)
{
    const QString why = unresponsive(probe, fromNs, toNs, pauseMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Lets the calling thread handle its events until the simulator's clock
// reads untilNs.
void handleEventsUntil(int64_t untilNs)
{
    for (int64_t left = untilNs - hidsim::nowNs(); left > 0; left = untilNs - hidsim::nowNs()) {
        QEventLoop loop;
        QTimer::singleShot(int(left / kMs) + 1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void handleEventsFor(int ms) { handleEventsUntil(hidsim::nowNs() + ms * kMs); }

} // namespace

class tst_DevicePauses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // The check of the tests below fails a GUI thread that sleeps through
    // a pause.
    void responsiveCheckFailsASleep()
    {
        const int pauseMs = 250;
        GuiStallProbe probe;
        probe.start();
        const int64_t from = hidsim::nowNs();
        handleEventsFor(20);
        QThread::msleep(300);
        handleEventsFor(20);
        const int64_t to = hidsim::nowNs();
        probe.stop();
        QCOMPARE(unresponsive(probe, from, to, pauseMs), QString("the GUI thread stopped during the pause"));
    }

    // A keyboard appears behind a receiver: 0x15, then 0x0D the receiver's
    // pause later (a quarter of a second; longer here, so that the GUI
    // thread's check has room on a busy machine) with nothing between them.
    void receiverInquiriesArePaused()
    {
        const int kb = hidsim::plug(hidsim::model("KBD101RGB"));
        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        QCOMPARE(page.m_dongleInquiryPauseMs, 250);
        const int pauseMs = 600;
        page.m_dongleInquiryPauseMs = pauseMs;
        page.updateHidDeviceList(records({ kb, dongle }));
        GuiStallProbe probe;
        probe.start();
        hidsim::clearWritten(dongle);
        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD155BTRGB"), 30000);
        probe.stop();

        const std::vector<hidsim::WrittenReport> wire = hidsim::written(dongle);
        const int identity = indexOf(wire, 0x0D);
        QVERIFY(identity > 0);
        QCOMPARE(int(wire[size_t(identity - 1)].bytes[1]), 0x15);
        QCOMPARE(indexOf(wire, 0x0D, identity + 1), -1);
        const int64_t serialAt = wire[size_t(identity - 1)].timeNs;
        const int64_t identityAt = wire[size_t(identity)].timeNs;
        QVERIFY2(identityAt - serialAt >= pauseMs * kMs, "0x0D came before the pause was over");
        // The writer wakes at the end of the pause, late on a busy machine,
        // but not by another whole pause.
        QVERIFY2(identityAt - serialAt < 2 * pauseMs * kMs, "0x0D came a second pause after 0x15 or later");
        checkResponsive(probe, serialAt, identityAt, pauseMs);
    }

    // The pause between the key layers and the empty macro slots: the first
    // macro report follows the last layer report after the pause, no report
    // is sent twice although the pause is longer than the answer wait (but
    // for a retry after an answer a busy machine handed on late), and a
    // wireless keyboard's status after the last report decides the result.
    void onboardDownloadPause_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("wired") << "KBD100RGB";
        QTest::newRow("wireless, with status") << "KBD155BTRGB";
    }
    void onboardDownloadPause()
    {
        QFETCH(QString, model);
        OnboardDevice kb(model.toLatin1().constData());
        kb.enter();
        DDevicePage &page = kb.page();
        const int pauseMs = 600;
        page.m_onboardPauseMs = pauseMs;
        const int answerWaitMs = 400;
        page.m_onboardAckWaitMs = answerWaitMs;
        // However late a busy machine hands on the status, it is the one of
        // this download: no second attempt.
        page.m_onboardStatusWaitMs = 20000;
        // What the load and the entry sent is on the wire and its answers are
        // handled (their profile saves too) before the counting starts.
        QVERIFY(answersHandled(page.m_currentLink, kb.id));
        hidsim::clearWritten(kb.id);
        // The answers to macro reports, when they reach the page.
        std::vector<int64_t> answers;
        const QMetaObject::Connection answered = QObject::connect(page.m_currentLink,
            &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, [&answers] { answers.push_back(hidsim::nowNs()); });
        GuiStallProbe probe;
        probe.start();
        const int64_t clickedAt = hidsim::nowNs();
        page.on_toolButton_OnboardDownload_clicked();
        probe.stop();
        QObject::disconnect(answered);
        QCOMPARE(lastNotice(page), QString("Download config successful"));

        const std::vector<hidsim::WrittenReport> wire = hidsim::written(kb.id);
        const int lastLayer = lastIndexOf(wire, 0x18);
        QVERIFY(lastLayer >= 0);
        QVERIFY(lastLayer + 1 < int(wire.size()));
        QCOMPARE(int(wire[size_t(lastLayer + 1)].bytes[1]), 0x19);
        QCOMPARE(indexOf(wire, 0x19), lastLayer + 1);
        const int64_t layerAt = wire[size_t(lastLayer)].timeNs;
        const int64_t macroAt = wire[size_t(lastLayer + 1)].timeNs;
        QVERIFY2(macroAt - layerAt >= pauseMs * kMs, "the macro slots came before the pause was over");
        const QString retryFault
            = macroRetryFault(hidsim::written(kb.id, 0x19), answers, clickedAt, pauseMs, answerWaitMs);
        QVERIFY2(retryFault.isEmpty(), qPrintable(retryFault));
        checkResponsive(probe, layerAt, macroAt, pauseMs);
    }

    // The custom scheme's packets, the pause, then 0x07.
    void customLightPause_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("as the keyboard needs") << 5;
        QTest::newRow("long") << 600;
    }
    void customLightPause()
    {
        QFETCH(int, pauseMs);
        const int id = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        QCOMPARE(page.m_customLightPauseMs, 5);
        page.updateHidDeviceList(records({ id }));
        QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
        page.m_customLightPauseMs = pauseMs;
        // What the load sent is on the wire and its answers are handled
        // before the counting starts.
        QVERIFY(answersHandled(page.m_currentLink, id));
        hidsim::clearWritten(id);
        GuiStallProbe probe;
        probe.start();
        page.sendCustomLightData(1);
        // The light configuration that follows the scheme's packets.
        const auto configAfterScheme = [id] {
            const std::vector<hidsim::WrittenReport> wire = hidsim::written(id);
            const int firstPacket = indexOf(wire, 0x09);
            return firstPacket < 0 ? -1 : indexOf(wire, 0x07, firstPacket);
        };
        QTRY_VERIFY_WITH_TIMEOUT(configAfterScheme() > 0, 30000);
        probe.stop();

        const std::vector<hidsim::WrittenReport> wire = hidsim::written(id);
        const int config = configAfterScheme();
        QVERIFY(config > 0);
        QCOMPARE(int(wire[size_t(config - 1)].bytes[1]), 0x09);
        QCOMPARE(int(hidsim::written(id, 0x09).size()), 8);
        QVERIFY(lastIndexOf(wire, 0x09) < config);
        const int64_t packetAt = wire[size_t(config - 1)].timeNs;
        const int64_t configAt = wire[size_t(config)].timeNs;
        QVERIFY2(configAt - packetAt >= pauseMs * kMs, "0x07 came before the pause was over");
        if (pauseMs >= 100)
            checkResponsive(probe, packetAt, configAt, pauseMs);
    }
};

QTEST_MAIN(tst_DevicePauses)
#include "tst_devicepauses.moc"
