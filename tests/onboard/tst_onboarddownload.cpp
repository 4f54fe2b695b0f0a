// The on-board download into a simulated keyboard: the key-layer reports, the
// macros with their acknowledgements, the empty slots, the download status of
// a wireless keyboard and a keyboard that stops answering.
#include "DDevicePage.h"
#include "DOnboardPage.h"
#include "DevicePageTestSupport.h"
#include "commands/SimCommands.h"
#include "hidsim.h"
#include "macroEventInfo.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

using namespace DevicePageTestSupport;

namespace {

QList<int> column(const std::vector<hidsim::WrittenReport> &reports, int byte)
{
    QList<int> out;
    for (const auto &r : reports)
        out << r.bytes[static_cast<size_t>(byte)];
    return out;
}

macroEventInfo keyEvent(const char *code, const char *explain, const char *delay)
{
    macroEventInfo e {};
    std::snprintf(e.type, sizeof(e.type), "key");
    std::snprintf(e.keyCode, sizeof(e.keyCode), "%s", code);
    std::snprintf(e.operateExplain, sizeof(e.operateExplain), "%s", explain);
    std::snprintf(e.delay, sizeof(e.delay), "%s", delay);
    return e;
}

// The room a loaded machine gets beyond the waits the page must keep before
// it gives up: a page that waits five times as long as it should fails.
const int GiveUpRoomMs = 3000;
const int64_t kMs = 1000000;

// Position of a key in the download order.
int keyPosition(DDevicePage &page, int keyDec) { return page.m_onboardPage->keyDecList().indexOf(keyDec); }

// Enters on-board mode. The counts of reports below assume no resends: the
// page waits AnswerWaitMs for each answer (OnboardDevice); a test of the
// resends sets its own wait.
void enter(OnboardDevice &kb) { kb.enter(); }

} // namespace

class tst_OnboardDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // A wired keyboard gets the Default and FN1 layers (132 keys each, in ten
    // packets) and its ten macro slots, here all empty.
    void wiredKeyboardGetsTwoLayersAndTenSlots()
    {
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        DDevicePage &page = kb.page();
        QCOMPARE(page.m_onboardPage->keyDecList().size(), 132);
        // The Default layer starts from the QWERTY preset: key 4 is given anew.
        kb.xml().removeKeyItem(kb.layerPath(0), "1", "4");
        kb.xml().addKeyItem(kb.layerPath(0), "1", "4", "A", "0", "1", "1", "5");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "5", "B", "2", "1", "1", "5,4");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "6", "C", "0", "1", "1", "-20");
        hidsim::clearWritten(kb.id);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config successful"));
        QCOMPARE(page.ui->label_LogMsg->text(), QString("Write Over"));
        QVERIFY(!page.m_isOnboardDownloading);

        const auto keys = hidsim::written(kb.id, 0x18);
        QCOMPARE(int(keys.size()), 20);
        QList<int> layers;
        for (int layer : { 0, 1 })
            for (int i = 0; i < 10; ++i)
                layers << layer;
        QCOMPARE(column(keys, 2), layers);
        QCOMPARE(column(keys, 4).mid(0, 10), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        QCOMPARE(column(keys, 5).mid(8, 2), (QList<int> { 56, 24 }));

        const auto spec = hidsim::spec(kb.id);
        const std::vector<uint8_t> &layer0 = spec.data.at("onboardLayer0");
        const std::vector<uint8_t> &layer1 = spec.data.at("onboardLayer1");
        QCOMPARE(int(layer0.size()), 132 * 4);
        auto entryOf = [&](const std::vector<uint8_t> &layer, int keyDec) {
            const size_t at = static_cast<size_t>(keyPosition(page, keyDec)) * 4;
            return QList<int> { layer[at], layer[at + 1], layer[at + 2], layer[at + 3] };
        };
        QCOMPARE(entryOf(layer0, 4), (QList<int> { 0, 5, 0, 0 }));
        QCOMPARE(entryOf(layer1, 5), (QList<int> { 19, 224, 226, 4 }));
        QCOMPARE(entryOf(layer1, 6), (QList<int> { 20, 0, 0, 0 }));
        QCOMPARE(entryOf(layer1, 4), (QList<int> { 0, 0, 0, 0 }));

        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(kb.id, 0x19).size()), 50, AnswerWaitMs);
        const auto macros = hidsim::written(kb.id, 0x19);
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(int(macros[static_cast<size_t>(i)].bytes[2]), i / 5);
            QCOMPARE(int(macros[static_cast<size_t>(i)].bytes[4]), i % 5);
        }
    }

    // Macro keys take slots in the order they are met, Default layer first;
    // each macro goes out before the key report that carries its key.
    void macroKeysTakeSlotsInOrder()
    {
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        DDevicePage &page = kb.page();
        const std::list<macroEventInfo> events { keyEvent("4", "down", "300"), keyEvent("4", "up", "20") };
        QVERIFY(kb.xml().addBindMacro(kb.layerPath(0), "1", events, "7", "M"));
        kb.xml().removeKeyItem(kb.layerPath(0), "1", "30");
        kb.xml().addKeyItem(kb.layerPath(0), "1", "30", "1", "1", "3", "2", "7");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "4", "A", "1", "1", "1", "8");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "5", "B", "1", "1", "4", "9");
        hidsim::clearWritten(kb.id);
        page.on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(page), QString("Download config successful"));

        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(kb.id, 0x19).size()), 50, AnswerWaitMs);
        const auto macros = hidsim::written(kb.id, 0x19);
        const hidsim::DeviceSpec device = hidsim::spec(kb.id);
        const auto &slot0 = device.data.at("onboardMacro0");
        // Play mode 2 (mode - 1 = 1), two events, repeat 3, then the events.
        QCOMPARE((QList<int> { slot0[0], slot0[1], slot0[2] }), (QList<int> { 1, 8, 3 }));
        QCOMPARE((QList<int> { slot0[3], slot0[4], slot0[5], slot0[6], slot0[7], slot0[10] }),
            (QList<int> { 4, 16, 1, 44, 4, 20 }));
        // A missing bound macro: a slot without events but with the key's mode.
        const auto &slot2 = device.data.at("onboardMacro2");
        QCOMPARE((QList<int> { slot2[0], slot2[1] }), (QList<int> { 3, 0 }));
        const auto &layer0 = device.data.at("onboardLayer0");
        const size_t at = static_cast<size_t>(keyPosition(page, 30)) * 4;
        QCOMPARE((QList<int> { layer0[at], layer0[at + 1], layer0[at + 2] }), (QList<int> { 16, 30, 0 }));
        const auto &layer1 = device.data.at("onboardLayer1");
        const size_t at5 = static_cast<size_t>(keyPosition(page, 5)) * 4;
        QCOMPARE(int(layer1[at5 + 2]), 2);

        // Order: the first macro report precedes the key report of key 30.
        const auto all = hidsim::written(kb.id);
        int firstMacro = -1;
        int keyPacket = -1;
        const int packetOf30 = keyPosition(page, 30) / 14;
        for (int i = 0; i < int(all.size()); ++i) {
            const auto &b = all[static_cast<size_t>(i)].bytes;
            if (b[1] == 0x19 && firstMacro < 0)
                firstMacro = i;
            if (b[1] == 0x18 && b[2] == 0 && b[4] == packetOf30 && keyPacket < 0)
                keyPacket = i;
        }
        QVERIFY(firstMacro >= 0 && keyPacket > firstMacro);
        QCOMPARE(int(macros[15].bytes[2]), 3);
    }

    // The keyboard stops answering macro reports: the second report waits,
    // the first is sent again three times, and the attempt gives up, each
    // wait for an answer taking the page's own time.
    void keyboardThatStopsAnswering()
    {
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        hidsim::Faults faults;
        faults.replyDelayMs[0x19] = -1;
        hidsim::setFaults(kb.id, faults);
        const int ackWaitMs = 500;
        kb.page().m_onboardAckWaitMs = ackWaitMs;
        hidsim::clearWritten(kb.id);
        kb.page().on_toolButton_OnboardDownload_clicked();
        const int64_t gaveUpNs = hidsim::nowNs();
        QCOMPARE(lastNotice(kb.page()), QString("Download config failed, Please try again"));
        QCOMPARE(kb.page().ui->label_LogMsg->text(), QString("Onboard Download [Failed]"));
        // The last resend is written after the page has given up.
        QVERIFY(kb.flush());
        QCOMPARE(int(hidsim::written(kb.id, 0x19).size()), 4);
        const auto macros = hidsim::written(kb.id, 0x19);
        for (const auto &r : macros)
            QCOMPARE((QList<int> { r.bytes[2], r.bytes[4] }), (QList<int> { 0, 0 }));
        // Four waits for an answer follow the first report.
        const int64_t waitedMs = (gaveUpNs - macros.front().timeNs) / kMs;
        QVERIFY2(waitedMs < 4 * ackWaitMs + GiveUpRoomMs,
            qPrintable(QString("gave up %1 ms after the first report").arg(waitedMs)));
        QCOMPARE(int(hidsim::written(kb.id, 0x18).size()), 20);
        QVERIFY(!kb.page().m_isOnboardDownloading);
    }

    // A wireless keyboard also gets the FN layer (code 3) and 32 slots, and
    // reports the result; a failed first attempt is followed by one more.
    void wirelessKeyboardStatus_data()
    {
        QTest::addColumn<QByteArray>("statuses");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("statusWaitMs");
        // A status that comes is waited for long.
        QTest::newRow("ok") << QByteArray("\x01", 1) << 1 << true << AnswerWaitMs;
        QTest::newRow("failed then ok") << QByteArray("\x02\x01", 2) << 2 << true << AnswerWaitMs;
        QTest::newRow("failed twice") << QByteArray("\x02\x02", 2) << 2 << false << AnswerWaitMs;
        // A keyboard that never reports a status: each attempt waits its time
        // out, and the download is a failure.
        QTest::newRow("never reported") << QByteArray("\x00\x00", 2) << 2 << false << 1000;
    }
    void wirelessKeyboardStatus()
    {
        QFETCH(QByteArray, statuses);
        QFETCH(int, attempts);
        QFETCH(bool, success);
        QFETCH(int, statusWaitMs);
        OnboardDevice kb("KBD155BTRGB");
        enter(kb);
        kb.page().m_onboardStatusWaitMs = statusWaitMs;
        QCOMPARE(kb.page().m_hidDeviceType, 3);
        hidsim::updateSpec(kb.id, [&](hidsim::DeviceSpec &spec) {
            spec.data["onboardDownloadStatuses"] = std::vector<uint8_t>(statuses.begin(), statuses.end());
        });
        // The handshake carries on-board mode before the download starts.
        hidsim::clearWritten(kb.id);
        QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(kb.id, 0x01).empty(), AnswerWaitMs);
        hidsim::clearWritten(kb.id);
        kb.page().on_toolButton_OnboardDownload_clicked();
        const int64_t doneNs = hidsim::nowNs();
        QCOMPARE(lastNotice(kb.page()),
            success ? QString("Download config successful") : QString("Download config failed, Please try again"));
        const auto keys = hidsim::written(kb.id, 0x18);
        QCOMPARE(int(keys.size()), 30 * attempts);
        QCOMPARE(column(keys, 2).mid(20, 10), QList<int>() << 3 << 3 << 3 << 3 << 3 << 3 << 3 << 3 << 3 << 3);
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(kb.id, 0x19).size()), 160 * attempts, AnswerWaitMs);
        const auto macros = hidsim::written(kb.id, 0x19);
        QCOMPARE(int(macros.back().bytes[2]), 31);
        if (attempts == 2)
            QCOMPARE(int(macros[160].bytes[2]), 0);
        if (statusWaitMs < AnswerWaitMs) {
            // Each attempt waits the page's own time for the status after its
            // last report: the first until the second attempt's first report,
            // the second until the download is over.
            const int64_t secondStartNs = std::min(keys[30].timeNs, macros[160].timeNs);
            const int64_t waitedMs = (secondStartNs - macros[159].timeNs + doneNs - macros.back().timeNs) / kMs;
            QVERIFY2(waitedMs < 2 * statusWaitMs + GiveUpRoomMs,
                qPrintable(QString("waited %1 ms in all for the statuses").arg(waitedMs)));
        }
    }

    // The keyboard misses the first macro report one to three times: the
    // report goes again, unchanged, until it is answered, and the download
    // still succeeds and sends everything else once.
    void missedAcknowledgementsAreResent_data()
    {
        QTest::addColumn<int>("missed");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    void missedAcknowledgementsAreResent()
    {
        QFETCH(int, missed);
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        // The missed answers get the page's own short wait; from the resend
        // that is answered on (the page tells of it just before it writes
        // it), every answer is waited for long again.
        DDevicePage *page = &kb.page();
        page->m_onboardAckWaitMs = 300;
        int resends = 0;
        LogLines log([page, &resends, missed](const QString &line) {
            if (line.contains(QLatin1String("Onboard Download [Retry]")) && ++resends == missed)
                page->m_onboardAckWaitMs = AnswerWaitMs;
        });
        auto dropped = std::make_shared<std::atomic<int>>(0);
        hidsim::setHandler(kb.id, 0x19, [dropped, missed](hidsim::SimDevice &device, const hidsim::Report &request) {
            if (request[2] == 0 && request[4] == 0 && dropped->load() < missed) {
                ++*dropped;
                return;
            }
            hidsim::answerOnboardMacro(device, request);
        });
        hidsim::clearWritten(kb.id);
        kb.page().on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Download config successful"));
        QCOMPARE(resends, missed);
        QCOMPARE(dropped->load(), missed);
        const auto macros = hidsim::written(kb.id, 0x19);
        QList<int> firstPacket;
        for (const auto &r : macros) {
            if (r.bytes[2] == 0 && r.bytes[4] == 0) {
                QVERIFY(r.bytes == macros.front().bytes);
                firstPacket << 1;
            }
        }
        QCOMPARE(firstPacket.size(), missed + 1);
        QCOMPARE(int(macros.size()), 50 + missed);
        QCOMPARE(int(hidsim::written(kb.id, 0x18).size()), 20);
        QCOMPARE(int(hidsim::spec(kb.id).data.count("onboardMacro9")), 1);
    }

    // A view without keys (its layout could not be read): the layers send
    // nothing, the macro slots are still emptied.
    void emptyKeyListSendsNoLayer()
    {
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        QVERIFY(!kb.page().m_onboardPage->parseKeyboardInfo(""));
        QVERIFY(kb.page().m_onboardPage->keyDecList().isEmpty());
        hidsim::clearWritten(kb.id);
        kb.page().on_toolButton_OnboardDownload_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Download config successful"));
        QCOMPARE(int(hidsim::written(kb.id, 0x18).size()), 0);
        const auto macros = hidsim::written(kb.id, 0x19);
        QCOMPARE(int(macros.size()), 50);
        QCOMPARE(column(macros, 2).last(), 9);
        QVERIFY(!kb.page().m_isOnboardDownloading);
    }

    // A click on Download while a download runs does nothing.
    void secondClickDuringDownloadIsIgnored()
    {
        OnboardDevice kb("KBD100RGB");
        enter(kb);
        hidsim::clearWritten(kb.id);
        QTimer::singleShot(0, &kb.page(), [&] { kb.page().on_toolButton_OnboardDownload_clicked(); });
        kb.page().on_toolButton_OnboardDownload_clicked();
        QCoreApplication::processEvents();
        QCOMPARE(int(hidsim::written(kb.id, 0x18).size()), 20);
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(kb.id, 0x19).size()), 50, AnswerWaitMs);
    }
};

QTEST_MAIN(tst_OnboardDownload)
#include "tst_onboarddownload.moc"
