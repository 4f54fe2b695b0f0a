/*
 * Tests how a DDeviceKeyboardLink opens on devices simulated by hidsim. Each test plugs a model
 * into the simulator, opens a link on it, waits for m_isReady, and then checks what the simulator
 * logged and which fields the link filled. The log of written reports, with the command in byte 1
 * and a timestamp in nanoseconds, is the main evidence. Handshake reports are filtered out of that
 * log because the link sends them on a timer. init resets the simulator before each test, so
 * device ids, logs and faults never carry over, while initTestCase installs the model list once.
 * The data-driven cases cover the report sequence per model, the serial-number rules for keyboards
 * and receivers, and the rule that takes a model name from identity text.
 */
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "hidsim.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

using namespace LinkTestSupport;

namespace {

// Commands the host wrote, in order, without the periodic handshake.
QList<int> commandsWritten(int deviceId)
{
    QList<int> commands;
    // Byte 1 of each written report is its command. Handshakes go out on a timer, so their number
    // and position differ between runs, and keeping them would make the compared list unstable.
    for (const hidsim::WrittenReport &w : hidsim::written(deviceId)) {
        if (w.bytes[1] != HidCmd::Handshake)
            commands << w.bytes[1];
    }
    return commands;
}

QString serialText(const hidsim::Report &report)
{
    // The serial text begins at byte 6 of the report. strnlen caps the read at 32 bytes, the
    // length of a full serial number, so text without a terminating zero still ends there.
    const char *text = reinterpret_cast<const char *>(report.data() + 6);
    return QString::fromLatin1(text, int(strnlen(text, 32)));
}

// A full-length serial number of 32 characters, which the link keeps as the device reports it.
const QString Valid32 = QStringLiteral("0416C345000000000000000000000100");

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;
// Longest step of the opening sequence: far more than a busy machine takes to
// hand an answer on, far less than a wait the link would add.
const int StepMs = 1000;

} // namespace

// Each private slot is a Qt Test case; QTEST_MAIN runs them in declaration order and calls init
// before each one.
class tst_LinkOpen : public QObject
{
    Q_OBJECT

private slots:
    // The list covers every model any test here plugs into the simulator.
    void initTestCase() { installModelList({ "KBD100RGB", "KBD101RGB", "Dongle", "MSD001" }); }
    // Clears the simulator's devices, write logs and faults, so that written and writtenCount
    // start from nothing in each test.
    void init() { hidsim::reset(); }

    void openChain_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hidType");
        QTest::addColumn<QList<int>>("expected");
        // hidType is 0 for the keyboard and the receiver and 1 for the mouse. The expected lists
        // show that the receiver never sends 0x07 and 0x08, and that the mouse sequence ends with
        // 0x43.
        QTest::newRow("keyboard") << "KBD100RGB" << 0 << QList<int> { 0x15, 0x25, 0x07, 0x08, 0x0A, 0x02 };
        QTest::newRow("receiver") << "Dongle" << 0 << QList<int> { 0x15, 0x25, 0x0A, 0x02 };
        QTest::newRow("mouse") << "MSD001" << 1 << QList<int> { 0x15, 0x25, 0x43 };
    }

    // The reports of the opening sequence go out in order and the link is
    // ready within the device page's budget.
    void openChain()
    {
        QFETCH(QString, model);
        QFETCH(int, hidType);
        QFETCH(QList<int>, expected);
        // plug returns the simulator id that every later lookup of writes, opens and spec uses.
        const int id = hidsim::plug(hidsim::model(model.toStdString()));

        // The clock starts before the link is created, so readyMs also covers construction and the
        // open call.
        QElapsedTimer clock;
        clock.start();
        auto link = std::make_unique<DDeviceKeyboardLink>(1);
        link->openDevice(deviceRecord(id, model, hidType));
        // QTRY polls while it runs the event loop, so the device's answers queued to the link are
        // handled during the wait.
        QTRY_VERIFY_WITH_TIMEOUT(link->m_isReady, WaitMs);
        const qint64 readyMs = clock.elapsed();
        QVERIFY(link->m_lightListsReceived);
        QCOMPARE(commandsWritten(id), expected);
        // The HID interface keeps its own copy of the serial number, and it must match the link's
        // once the link is ready.
        QCOMPARE(link->m_hidInterface->m_strSN, link->m_strSN);

        // Timed by the device: from the open, each report goes out as soon as
        // the device has answered the one before (the simulator answers at
        // once), never after a wait of the link's own. A step takes what a
        // busy machine needs to pass an answer between two threads, far less
        // than a second; the whole sequence fits the page's 1500 ms.
        const std::vector<int64_t> opens = hidsim::opens(id);
        QVERIFY(!opens.empty());
        // Timing starts at the latest open, so time spent before a retried open is not charged to
        // the first step.
        std::vector<int64_t> times { opens.back() };
        QStringList steps;
        for (const hidsim::WrittenReport &w : hidsim::written(id)) {
            if (w.bytes[1] == HidCmd::Handshake)
                continue;
            // Builds a log entry such as "0x15 after 0 ms" for each command report; it is shown
            // only if a timing check fails.
            steps << QStringLiteral("0x%1 after %2 ms")
                         .arg(w.bytes[1], 2, 16, QLatin1Char('0'))
                         .arg((w.timeNs - times.back()) / 1000000);
            times.push_back(w.timeNs);
        }
        const QString record = QStringLiteral("from the open: %1 (ready after %2 ms)")
                                   .arg(steps.join(QStringLiteral(", ")))
                                   .arg(readyMs);
        // StepMs is in milliseconds and the timestamps in nanoseconds, hence the factor 1000000.
        // The LL suffix keeps the product in 64 bits.
        for (size_t i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] - times[i - 1] < StepMs * 1000000LL, qPrintable(record));
        // The whole span, from the open to the last command report, must stay within the 1500 ms
        // budget.
        QVERIFY2(times.back() - times.front() < 1500 * 1000000LL, qPrintable(record));
    }

    void keyboardListsAreStored()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        // openReadyLink opens the link and waits until it is ready; the QVERIFY ends the test if
        // no link comes back.
        auto link = openReadyLink(id, "KBD100RGB", 0);
        QVERIFY(link);
        // The expected sizes and maxima come from the simulator's KBD100RGB model, so a mismatch
        // points at the parsing of the list replies.
        QCOMPARE(link->m_keyboardLightTypeList.size(), 15);
        QCOMPARE(link->m_keyboardSpeedMax, 4);
        QCOMPARE(link->m_keyboardBrightnessMax, 5);
        QCOMPARE(link->m_sideLightTypeList, (QList<int> { 0, 1, 2, 3 }));
        QCOMPARE(link->m_sideSpeedMax, 4);
    }

    void mouseListsAreStored()
    {
        const int id = hidsim::plug(hidsim::model("MSD001"));
        auto link = openReadyLink(id, "MSD001", 1);
        QVERIFY(link);
        QCOMPARE(link->m_lightTypeList.size(), 9);
        QCOMPARE(link->m_scrollLightTypeList, (QList<int> { 0, 1, 2, 3 }));
        QCOMPARE(link->m_logoLightTypeList, (QList<int> { 0, 1, 2, 3 }));
        QCOMPARE(link->m_logoSpeedMax, 4);
        QCOMPARE(link->m_logoBrightnessMax, 5);
    }

    void timeSynchronisation()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        // The date is read before the link opens. Only the year and month are compared, and the
        // time of day only by range, because the clock keeps moving during the test.
        const QDate today = QDate::currentDate();
        auto link = openReadyLink(id, "KBD100RGB", 0);
        QVERIFY(link);
        // Takes the last report written with command 0x25, the time synchronisation sent during
        // the opening sequence.
        const hidsim::Report sync = lastWritten(id, 0x25);
        QCOMPARE(int(sync[5]), 0x10);
        // The year is big-endian, with its high byte in byte 6 and its low byte in byte 7.
        QCOMPARE((sync[6] << 8) | sync[7], today.year());
        QCOMPARE(int(sync[8]), today.month());
        QVERIFY(sync[10] < 24 && sync[11] < 60 && sync[12] < 60);
    }

    void serialNumber_data()
    {
        // deviceSerial is what the simulated device reports, and restore is the remembered serial
        // set on the link. written tells whether a 0x16 report with a serial number goes out.
        QTest::addColumn<QString>("deviceSerial");
        QTest::addColumn<QString>("restore");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("expected"); // "random" for a new serial number

        // Any 32-character serial is kept and never written, whatever its characters. A shorter
        // one is replaced by the remembered serial if that has 32 characters, and by a random one
        // otherwise.
        QTest::newRow("32 letters and digits kept") << Valid32 << "" << false << Valid32;
        QTest::newRow("mixed case kept") << "AbCdEfGh0123456789AbCdEfGh012345"
                                         << "" << false << "AbCdEfGh0123456789AbCdEfGh012345";
        QTest::newRow("empty gets a new one") << ""
                                              << "" << true << "random";
        QTest::newRow("short gets a new one") << "1234"
                                              << "" << true << "random";
        // Whatever its characters, a full serial number stays on the device.
        QTest::newRow("32 with dashes kept") << "0416C345-0000-0000-0000-00000100"
                                             << "" << false << "0416C345-0000-0000-0000-00000100";
        QTest::newRow("32 with path characters kept") << "../../../../../../../../../etc/x"
                                                      << "" << false << "../../../../../../../../../etc/x";
        QTest::newRow("32 with a space kept") << "0416C34500000000000000000000 100"
                                              << "" << false << "0416C34500000000000000000000 100";
        // The remembered serial is used only because the device's serial is empty, and it is
        // written back to the device.
        QTest::newRow("short restores the remembered one") << "" << Valid32 << true << Valid32;
        QTest::newRow("a remembered one with dashes written back")
            << ""
            << "0416C345-0000-0000-0000-00000100" << true << "0416C345-0000-0000-0000-00000100";
        // A remembered serial of 4 characters is not used; a random one is written instead, and
        // the test checks that the two differ.
        QTest::newRow("a short remembered one is not written") << ""
                                                               << "../x" << true << "random";
        QTest::newRow("a valid reply ignores the remembered one")
            << Valid32 << "ffffffffffffffffffffffffffffffff" << false << Valid32;
    }

    void serialNumber()
    {
        QFETCH(QString, deviceSerial);
        QFETCH(QString, restore);
        QFETCH(bool, written);
        QFETCH(QString, expected);

        hidsim::DeviceSpec spec = hidsim::model("KBD100RGB");
        spec.serial = deviceSerial.toStdString();
        const int id = hidsim::plug(spec);
        auto link = std::make_unique<DDeviceKeyboardLink>(1);
        // Set before openDevice, because the serial-number reply is handled during the opening
        // sequence.
        link->m_strRestoreSN = restore;
        link->openDevice(deviceRecord(id, "KBD100RGB", 0));
        QTRY_VERIFY_WITH_TIMEOUT(link->m_isReady, WaitMs);

        // Exactly one serial write when the serial is replaced, and none when the device's serial
        // is kept.
        QCOMPARE(writtenCount(id, 0x16), written ? 1 : 0);
        if (expected == QLatin1String("random")) {
            // A random serial is 32 lowercase hexadecimal digits.
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(link->m_strSN).hasMatch());
            QVERIFY(link->m_strSN != restore);
        } else {
            QCOMPARE(link->m_strSN, expected);
        }
        QCOMPARE(link->m_hidInterface->m_strSN, link->m_strSN);
        if (written) {
            const hidsim::Report write = lastWritten(id, 0x16);
            QCOMPARE(int(write[5]), 0x20);
            QCOMPARE(serialText(write), link->m_strSN);
        }
        // The simulator stores whatever the link writes, so the device's serial must end equal to
        // the link's. When nothing was written, this holds because the original serial was kept.
        QCOMPARE(QString::fromStdString(hidsim::spec(id).serial), link->m_strSN);
    }

    // A receiver keeps its serial number as it reports it, whatever its
    // characters, and is never written to.
    void receiverSerialNumber_data()
    {
        QTest::addColumn<QString>("deviceSerial");
        QTest::addColumn<QString>("expected");
        // Unlike a keyboard, a receiver keeps even a short or empty serial, and no replacement is
        // written.
        QTest::newRow("short kept") << "1234"
                                    << "1234";
        QTest::newRow("empty kept") << ""
                                    << "";
        QTest::newRow("path characters kept") << "../a b"
                                              << "../a b";
    }

    void receiverSerialNumber()
    {
        QFETCH(QString, deviceSerial);
        QFETCH(QString, expected);
        hidsim::DeviceSpec spec = hidsim::model("Dongle");
        spec.serial = deviceSerial.toStdString();
        const int id = hidsim::plug(spec);
        auto link = openReadyLink(id, "Dongle", 0);
        QVERIFY(link);
        QCOMPARE(link->m_strSN, expected);
        // 0x07 and 0x08 are also absent, in line with the receiver's opening sequence in
        // openChain_data.
        QCOMPARE(writtenCount(id, 0x16), 0);
        QCOMPARE(writtenCount(id, 0x07), 0);
        QCOMPARE(writtenCount(id, 0x08), 0);
    }

    // A serial-number report from another interface than the link's own is
    // not taken.
    void serialNumberFromAnotherSenderIgnored()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        auto link = openReadyLink(id, "KBD100RGB", 0);
        QVERIFY(link);
        const QString before = link->m_strSN;
        // A zeroed 64-byte buffer with only the command byte set, shaped like a serial-number
        // reply.
        auto *copy = new unsigned char[64]();
        copy[1] = 0x15;
        // The sender pointer 0x1 can never be the link's own interface, so the reply must be
        // dropped.
        link->onHidSNDataArrived(reinterpret_cast<void *>(0x1), copy, QStringLiteral("KBD100RGB"));
        QCOMPARE(link->m_strSN, before);
        QCOMPARE(writtenCount(id, 0x16), 0);
    }

    // A device that cannot be opened leaves a closed link that never becomes
    // ready and whose sends fail quietly.
    void openFailure()
    {
        hidsim::DeviceSpec spec = hidsim::model("KBD100RGB");
        const int id = hidsim::plug(spec);
        hidsim::Faults faults;
        // -1 makes every open of this device fail; the isOpen check below relies on that.
        faults.openFailures = -1;
        hidsim::setFaults(id, faults);
        DDeviceKeyboardLink link(1);
        link.openDevice(deviceRecord(id, "KBD100RGB", 0));
        // The command sender is created even though the open failed, so the calls below still take
        // the normal send path.
        QVERIFY(link.m_cmdSend);
        QVERIFY(!link.m_hidInterface->isOpen());
        // On an open device, each of these calls would write a report.
        link.inquireLcdConfig();
        link.callKeyPath([](DDeviceKeyPath &keys) {
            keys.updateSixKeyBuffer(4, 1);
            keys.sendMouseKey(0, 1);
        });
        // Lets any queued call or timer event run before the checks, so a late write would still
        // be counted.
        QCoreApplication::processEvents();
        QVERIFY(!link.m_isReady);
        // Nothing at all reaches the simulator, not even a handshake.
        QCOMPARE(int(hidsim::written(id).size()), 0);
    }

    void identityNameRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // The rows show the rule: the name is the second-to-last comma-separated section, or the
        // whole text when there is no comma. Empty text gives an empty name.
        QTest::newRow("six sections") << "CHIP,B,K,V,KBD100RGB,V1.2"
                                      << "KBD100RGB";
        QTest::newRow("seven sections") << "CHIP,B,K,V,X,KBD100RGB,V1.2"
                                        << "KBD100RGB";
        QTest::newRow("two sections") << "KBD100RGB,V1.2"
                                      << "KBD100RGB";
        QTest::newRow("no comma") << "KBD100RGB"
                                  << "KBD100RGB";
        QTest::newRow("empty") << ""
                               << "";
    }

    void identityNameRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        // nameFromIdentityText is static, so this case needs no device and no link.
        QCOMPARE(DDeviceKeyboardLink::nameFromIdentityText(text), name);
    }
};

QTEST_MAIN(tst_LinkOpen)
#include "tst_linkopen.moc"
