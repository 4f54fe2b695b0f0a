// The performance page and the sleep times: the report the device page sends,
// the wait for the keyboard's acknowledgement and what the profile keeps.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DPerformancePage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"
#include "ui_DPerformancePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QtTest>

#include <memory>

using namespace DevicePageTestSupport;

namespace {

// Far beyond what a loaded machine takes for an answer that comes.
const int AnswerWaitMs = 30000;

// Wireless bundles one simulated KBD155BTRGB keyboard, the device page it is plugged into and the
// path of the profile that page writes, so a test can act on the page and then read back what was
// stored.
struct Wireless
{
    Wireless()
        : id(hidsim::plug(hidsim::model("KBD155BTRGB")))
    {
        // The page loads the keyboard once its link is ready.
        fixture.page->m_linkReadyTimeoutMs = AnswerWaitMs;
        // The write-confirmation wait is lengthened like the link wait, so an answer that does
        // come is never missed on a slow machine. Tests that need a short wait set their own
        // field.
        fixture.page->m_writeConfirmWaitMs = AnswerWaitMs;
        // The waits must be set before this call, because handing the page a list with only this
        // keyboard is what makes it load the keyboard.
        fixture.page->updateHidDeviceList(records({ id }));
        // The path is read only after updateHidDeviceList, so it names the profile of the keyboard
        // just loaded.
        path = QString::fromLocal8Bit(page().m_profileFilePath).toStdString();
    }
    DDevicePage &page() { return *fixture.page; }
    DPerformancePage &perf() { return *page().m_performancePage; }
    // Reads the light and keyboard times of profile entry "1". The -1 start values would show up
    // in a comparison if the read left them untouched.
    void storedTimes(int &light, int &keyboard)
    {
        int32_t l = -1, k = -1;
        fixture.xml->readSleepTime(path, "1", l, k);
        light = l;
        keyboard = k;
    }
    // fixture is declared before id, so the page exists before the keyboard is plugged: members
    // are built in declaration order, whatever the initializer list says.
    Page fixture;
    int id;
    std::string path;
};

} // namespace

class tst_Performance : public QObject
{
    Q_OBJECT

private slots:
    // One simulated wireless keyboard serves every test; each starts with the
    // default times in the profile and a keyboard that acknowledges.
    void initTestCase()
    {
        // Models are installed and the simulator reset before the single keyboard is plugged.
        // Every later test reuses that keyboard, so whatever state a test leaves on it carries on
        // to the next test.
        installDeviceModels();
        hidsim::reset();
        m_keyboard = std::make_unique<Wireless>();
    }
    void init()
    {
        Wireless &kb = *m_keyboard;
        // Resets the profile to 600 and 30 before each test. refusedTimes, noAcknowledgement and
        // the other-keyboard test check that exactly these values survive a set that is rejected
        // or not acknowledged.
        kb.fixture.xml->setSleepTime(kb.path, "1", 600, 30);
        // Erasing sleepAck undoes the {0} that noAcknowledgement and the other-keyboard test put
        // there.
        hidsim::updateSpec(kb.id, [](hidsim::DeviceSpec &spec) { spec.data.erase("sleepAck"); });
        // The keyboard acknowledges; a test of a missing acknowledgement sets
        // the page's own short wait.
        kb.page().m_sleepTimeAckTimeoutMs = AnswerWaitMs;
        // sleepTimesRow switches to type 1, so type 3, the one that shows the sleep-time row, is
        // restored here.
        kb.perf().setDeviceType(3);
    }
    void cleanupTestCase() { m_keyboard.reset(); }

    void sleepTimesRow()
    {
        Wireless &kb = *m_keyboard;
        // With type 3, frame_8 is visible and frame_4 hidden, and the edits show init's 600
        // (seconds) and 30 (minutes).
        QVERIFY(kb.perf().ui->frame_8->isVisibleTo(&kb.perf()));
        QCOMPARE(kb.perf().ui->lineEdit_LightSleep->text(), QString("600"));
        QCOMPARE(kb.perf().ui->lineEdit_KeyboardSleep->text(), QString("30"));
        QVERIFY(!kb.perf().ui->frame_4->isVisibleTo(&kb.perf()));
        kb.perf().setDeviceType(1);
        QVERIFY(!kb.perf().ui->frame_8->isVisibleTo(&kb.perf()));
    }

    void acknowledgedTimes_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboardMinutes");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("storedMinutes");
        // bytes is what report bytes 14 to 17 must hold: light seconds, then keyboard seconds,
        // each as a big-endian 16-bit value. Here 300 s is 0x012c, and 5 min is 300 s, so 0x012c
        // again.
        QTest::newRow("300 s, 5 min") << "300"
                                      << "5" << QByteArray::fromHex("012c012c") << 5;
        // 0 s gives 0x0000, and 10 min is 600 s, which gives 0x0258. The keyboard half keeps the
        // four bytes non-zero, which the search in acknowledgedTimes depends on.
        QTest::newRow("0 s") << "0"
                             << "10" << QByteArray::fromHex("00000258") << 10;
        // 255 s is 0x00ff and 30 min is 1800 s, which is 0x0708.
        QTest::newRow("255 s") << "255"
                               << "30" << QByteArray::fromHex("00ff0708") << 30;
        // 256 s is 0x0100, the first value that carries into the high byte.
        QTest::newRow("256 s") << "256"
                               << "30" << QByteArray::fromHex("01000708") << 30;
        // 1000 min is 60000 s, which is 0xea60 and still fits 16 bits. The same holds for the
        // light time of 60000 s.
        QTest::newRow("1000 min") << "60000"
                                  << "1000" << QByteArray::fromHex("ea60ea60") << 1000;
    }
    void acknowledgedTimes()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboardMinutes);
        QFETCH(QByteArray, bytes);
        QFETCH(int, storedMinutes);
        Wireless &kb = *m_keyboard;
        // Written reports are cleared first, so the search below sees only what this Submit sent.
        hidsim::clearWritten(kb.id);
        kb.perf().ui->lineEdit_LightSleep->setText(light);
        kb.perf().ui->lineEdit_KeyboardSleep->setText(keyboardMinutes);
        kb.perf().ui->pushButton_SubmitSleepTime->click();
        QCOMPARE(lastNotice(kb.page()), QString("Sleep time has been set"));
        bool found = false;
        // Of the 0x01 reports, only those whose bytes 14 to 17 are not all zero count as the
        // sleep-time report. Each such report must match bytes and carry 1 at byte 5, and at least
        // one must exist.
        for (const hidsim::WrittenReport &report : hidsim::written(kb.id, 0x01)) {
            const QByteArray times(reinterpret_cast<const char *>(report.bytes.data()) + 14, 4);
            if (times != QByteArray(4, '\0')) {
                QCOMPARE(times.toHex(), bytes.toHex());
                QCOMPARE(int(report.bytes[5]), 1);
                found = true;
            }
        }
        QVERIFY(found);
        int storedLight = 0, storedKeyboard = 0;
        kb.storedTimes(storedLight, storedKeyboard);
        // The profile keeps the light time in seconds, as typed, and the keyboard time in minutes.
        QCOMPARE(storedLight, light.toInt());
        QCOMPARE(storedKeyboard, storedMinutes);
        // A reload shows the stored times.
        kb.perf().ui->lineEdit_LightSleep->clear();
        // The edit is cleared before loadProfileSetting, so the text shown afterwards can only
        // have come from the profile.
        kb.perf().loadProfileSetting();
        QCOMPARE(kb.perf().ui->lineEdit_LightSleep->text(), light);
    }

    // A language change re-translates the page but keeps the times it shows,
    // the stored ones as well as a time typed and not yet submitted; Submit
    // afterwards sends and stores those.
    void languageChangeKeepsTimes()
    {
        Wireless &kb = *m_keyboard;
        QVERIFY(kb.fixture.xml->setSleepTime(kb.path, "1", 300, 10));
        kb.perf().loadProfileSetting();
        // updataAllUI is the re-translation a language change runs. The row must still show the
        // stored 300 and 10 after it.
        kb.page().updataAllUI();
        QCOMPARE(kb.perf().ui->lineEdit_LightSleep->text(), QString("300"));
        QCOMPARE(kb.perf().ui->lineEdit_KeyboardSleep->text(), QString("10"));
        // 12 is typed but not submitted, and the second updataAllUI must leave it in the edit.
        kb.perf().ui->lineEdit_KeyboardSleep->setText("12");
        kb.page().updataAllUI();
        QCOMPARE(kb.perf().ui->lineEdit_KeyboardSleep->text(), QString("12"));
        hidsim::clearWritten(kb.id);
        kb.perf().ui->pushButton_SubmitSleepTime->click();
        QCOMPARE(lastNotice(kb.page()), QString("Sleep time has been set"));
        // The keyboard receives 300 s as 0x012c and 12 min, which is 720 s, as 0x02d0. So the
        // typed 12 was sent, not the stored 10.
        QCOMPARE(hidsim::spec(kb.id).data["sleepTimes"], (std::vector<uint8_t> { 0x01, 0x2c, 0x02, 0xd0 }));
        int storedLight = 0, storedKeyboard = 0;
        kb.storedTimes(storedLight, storedKeyboard);
        QCOMPARE(storedLight, 300);
        QCOMPARE(storedKeyboard, 12);
    }

    void refusedTimes_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("notice");
        const QString longer = "The time when the light enters sleep cannot be longer than the keyboard enters sleep";
        // Rows give both times in seconds. A light time of 600 above a keyboard time of 300 is
        // refused.
        QTest::newRow("light above keyboard") << 600 << 300 << longer;
        // 600 and 240 break both the order rule and the too-short rule. The longer notice shows
        // that the order check comes first.
        QTest::newRow("light first") << 600 << 240 << longer;
        // 240 s is refused as too short even with light at 0, and a keyboard time of 0 gets the
        // same notice.
        QTest::newRow("keyboard too short") << 0 << 240 << "Keyboard enters sleep time is too short";
        QTest::newRow("keyboard empty") << 0 << 0 << "Keyboard enters sleep time is too short";
        // 9999 min is 599940 s, above the 65535 that two bytes can hold.
        QTest::newRow("beyond 16 bits") << 600 << 9999 * 60 << "Sleep time is too long";
    }
    void refusedTimes()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(QString, notice);
        Wireless &kb = *m_keyboard;
        hidsim::clearWritten(kb.id);
        // Called directly with seconds, so the edits play no part in this test.
        kb.page().onLightAndKeyboardSleepTime(light, keyboard);
        QCOMPARE(lastNotice(kb.page()), notice);
        // Bytes 16 and 17 carry the keyboard time. No 0x01 report may have sent one, and the
        // profile must keep init's 600 and 30.
        for (const hidsim::WrittenReport &report : hidsim::written(kb.id, 0x01))
            QVERIFY(!report.bytes[16] && !report.bytes[17]);
        int storedLight = 0, storedKeyboard = 0;
        kb.storedTimes(storedLight, storedKeyboard);
        QCOMPARE(storedLight, 600);
        QCOMPARE(storedKeyboard, 30);
    }

    void noAcknowledgement()
    {
        Wireless &kb = *m_keyboard;
        // A sleepAck of {0} makes the simulated keyboard leave out its acknowledgement. init
        // erases it again for the next test.
        hidsim::updateSpec(kb.id, [](hidsim::DeviceSpec &spec) { spec.data["sleepAck"] = { 0 }; });
        // The page gives up after its wait, with room for a loaded machine:
        // a page that waits five times as long fails.
        const int ackWaitMs = 1000;
        kb.page().m_sleepTimeAckTimeoutMs = ackWaitMs;
        QElapsedTimer clock;
        clock.start();
        kb.page().onLightAndKeyboardSleepTime(300, 600);
        const qint64 waited = clock.elapsed();
        // The bound is 4000 ms: a 1000 ms wait passes with 3000 ms to spare, while a 5000 ms wait
        // fails it.
        QVERIFY2(waited < ackWaitMs + 3000, qPrintable(QString("gave up after %1 ms").arg(waited)));
        QCOMPARE(lastNotice(kb.page()), QString("Sleep time set failed"));
        int storedLight = 0, storedKeyboard = 0;
        kb.storedTimes(storedLight, storedKeyboard);
        QCOMPARE(storedLight, 600);
        QCOMPARE(storedKeyboard, 30);
        // The times reached the keyboard all the same (written after the
        // page had given up, on a loaded machine).
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::spec(kb.id).data["sleepTimes"].size()), 4, AnswerWaitMs);
    }

    void optionsSavedTogether()
    {
        Wireless &kb = *m_keyboard;
        kb.perf().ui->checkBox_disableALT_F4->setChecked(true);
        // setChecked emits no clicked signal, so the slot is invoked by name to get the save that
        // a real click would trigger.
        QMetaObject::invokeMethod(&kb.perf(), "on_checkBox_disableALT_F4_clicked");
        xmlInterface &xml = *kb.fixture.xml;
        char f1[8] = "", f2[8] = "", f3[8] = "", f4[8] = "";
        // The four flags are read as C strings into zeroed 8-byte buffers and joined, and 0101
        // must come back. After the box is cleared, a reload re-checks both the ALT+F4 box and the
        // Windows-key box from the stored flags.
        xml.readFeatures(kb.path, "1", f1, f2, f3, f4);
        QCOMPARE(QByteArray(f1) + QByteArray(f2) + QByteArray(f3) + QByteArray(f4), QByteArray("0101"));
        kb.perf().ui->checkBox_disableALT_F4->setChecked(false);
        kb.perf().loadProfileSetting();
        QVERIFY(kb.perf().ui->checkBox_disableALT_F4->isChecked());
        QVERIFY(kb.perf().ui->checkBox_disableWindowsKey->isChecked());
    }

    void resetRequest()
    {
        Wireless &kb = *m_keyboard;
        // The page's reset confirmation is replaced by a lambda returning false. One click on
        // Restore must still emit sigResetoreCurrentProfile exactly once.
        kb.page().m_confirmResetProfile = [] { return false; };
        QSignalSpy reset(&kb.perf(), SIGNAL(sigResetoreCurrentProfile()));
        kb.perf().ui->pushButton_Restore->click();
        QCOMPARE(reset.count(), 1);
    }

    // An acknowledgement from another keyboard does not count: the times sent
    // to a keyboard that never acknowledges fail and are not stored. (Plugs a
    // second keyboard into the shared page.)
    void anotherKeyboardAcknowledgementDoesNotCount()
    {
        Wireless &kb = *m_keyboard;
        // A second keyboard of the same model is plugged in and both are listed. The page must
        // link both (a map size of 2) yet keep the first as its current device.
        const int other = hidsim::plug(hidsim::model("KBD155BTRGB"));
        kb.page().updateHidDeviceList(records({ kb.id, other }));
        kb.page().hidDeviceConnectChanged(true, "hidPath");
        QTRY_COMPARE_WITH_TIMEOUT(kb.page().m_deviceLinkMap.size(), 2, AnswerWaitMs);
        QCOMPARE(QString::fromLatin1(kb.page().m_currentHidInfo.hidPath), QString::fromStdString(hidsim::path(kb.id)));
        // The current keyboard stays silent, and the page waits only 400 ms.
        hidsim::updateSpec(kb.id, [](hidsim::DeviceSpec &spec) { spec.data["sleepAck"] = { 0 }; });
        kb.page().m_sleepTimeAckTimeoutMs = 400;
        hidsim::Report ack = hidsim::makeReport(0x01);
        // Byte 5 is set to 1, as the sent sleep-time report carries it, so these reports from
        // other look like an acknowledgement.
        ack[5] = 0x01;
        ack[17] = 0x01;
        // Twenty such reports are queued on other with the third argument at 20 * i, from 0 to
        // 380. The set must still fail and leave 600 and 30 stored.
        for (int i = 0; i < 20; ++i)
            hidsim::injectInput(other, ack, 20 * i);
        kb.page().onLightAndKeyboardSleepTime(300, 600);
        QCOMPARE(lastNotice(kb.page()), QString("Sleep time set failed"));
        int storedLight = 0, storedKeyboard = 0;
        kb.storedTimes(storedLight, storedKeyboard);
        QCOMPARE(storedLight, 600);
        QCOMPARE(storedKeyboard, 30);
    }

    // Last: closes the shared keyboard.
    void closedDeviceFails()
    {
        Wireless &kb = *m_keyboard;
        kb.page().m_sleepTimeAckTimeoutMs = 200;
        // This slot must stay last, because QtTest runs slots in declaration order and every later
        // test would find the shared keyboard closed. With the interface closed, the set reports
        // failure.
        kb.page().m_currentInterface->hidClose();
        kb.page().onLightAndKeyboardSleepTime(300, 600);
        QCOMPARE(lastNotice(kb.page()), QString("Sleep time set failed"));
    }

private:
    // Created in initTestCase and destroyed in cleanupTestCase, so every slot in between shares
    // one keyboard.
    std::unique_ptr<Wireless> m_keyboard;
};

QTEST_MAIN(tst_Performance)
#include "tst_performance.moc"
