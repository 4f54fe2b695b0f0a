#include "HidTestSupport.h"
#include "MainHidInterFace.h"
#include "getHidListThread.h"
#include "hidsim.h"

#include <QtTest>

#include <hidapi/hidapi.h>

#include <memory>

namespace {

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;
// Far above anything a busy machine takes, far below what a fault costs.
const int PromptlyMs = 20000;

// Records the poller's signals in the order they arrive, on the test's
// thread (a QSignalSpy on the poller would record on the poller's thread).
class PollLog : public QObject
{
public:
    explicit PollLog(getHidListThread *poller)
    {
        connect(poller, &getHidListThread::sigInsetOneDevice, this, [this]() { events << "insert"; });
        connect(poller, &getHidListThread::sigRemoveOneDevice, this, [this]() { events << "remove"; });
        connect(poller, &getHidListThread::sigHidConnectNum, this, [this](int n) {
            events << QString::number(n);
            ++passes;
        });
    }

    // Events of the passes from a mark on, without the leading passes that
    // still report the old count, each distinct event once.
    QStringList changesSince(int mark, int oldCount) const
    {
        QStringList result;
        int pass = 0;
        for (const QString &e : events) {
            const bool isCount = e != "insert" && e != "remove";
            if (pass >= mark && !(result.isEmpty() && e == QString::number(oldCount)))
                result << e;
            if (isCount)
                ++pass;
        }
        result.removeDuplicates();
        return result;
    }

    QStringList events;
    int passes = 0;
};

hidsim::DeviceSpec withoutConfigInterface(const char *model)
{
    hidsim::DeviceSpec spec = hidsim::model(model);
    spec.interfaceCount = 2; // interfaces 0 and 1 only
    spec.configInterface = 1;
    return spec;
}

} // namespace

class tst_HidHotplug : public QObject
{
    Q_OBJECT

    std::unique_ptr<getHidListThread> m_poller;

    void startPoller()
    {
        m_poller = std::make_unique<getHidListThread>();
        m_poller->setInterval(20);
    }

private slots:
    void init() { hidsim::reset(); }

    void cleanup()
    {
        if (m_poller) {
            m_poller->setRunning(false);
            QVERIFY(m_poller->wait(WaitMs));
            m_poller.reset();
        }
    }

    void countsOnlySupportedConfigurationInterfaces()
    {
        hidsim::plug(hidsim::model("KBD100RGB")); // three interfaces, counted once
        hidsim::plug(hidsim::model("MSD001"));
        hidsim::plug(withoutConfigInterface("KBD101RGB"));
        hidsim::DeviceSpec foreign = hidsim::model("KBD156BTRGB");
        foreign.vid = 0x1234;
        hidsim::plug(foreign);
        hidsim::DeviceSpec mac = hidsim::model("KBD157BTRGB");
        mac.vid = 0x05AC;
        mac.pid = 0x024F;
        hidsim::plug(mac);
        QCOMPARE(getHidListThread::scanPaths().size(), 3);
        QVERIFY(getHidListThread::isSupported(0x0C45, 0x7011));
        QVERIFY(!getHidListThread::isSupported(0x0C45, 0x7012));
    }

    void firstPassOnlyCounts()
    {
        hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::plug(hidsim::model("KBD101RGB"));
        startPoller();
        PollLog log(m_poller.get());
        m_poller->start();
        QTRY_VERIFY_WITH_TIMEOUT(log.passes >= 3, WaitMs);
        QCOMPARE(log.events.first(), QStringLiteral("2"));
        QVERIFY(!log.events.contains("insert"));
        QVERIFY(!log.events.contains("remove"));
    }

    void insertRemoveSwap()
    {
        const int first = hidsim::plug(hidsim::model("KBD100RGB"));
        startPoller();
        PollLog log(m_poller.get());
        m_poller->start();
        QTRY_VERIFY_WITH_TIMEOUT(log.passes >= 1, WaitMs);

        // One device: insertion, then the new count.
        int mark = log.passes;
        const int second = hidsim::plug(hidsim::model("KBD101RGB"));
        QTRY_VERIFY_WITH_TIMEOUT(log.changesSince(mark, 1).contains("2"), WaitMs);
        QCOMPARE(log.changesSince(mark, 1), (QStringList { "insert", "2" }));

        // Two devices between two passes: one insertion.
        mark = log.passes;
        const std::vector<int> two = hidsim::replace({}, { hidsim::model("KBD155BTRGB"), hidsim::model("Dongle") });
        QTRY_VERIFY_WITH_TIMEOUT(log.changesSince(mark, 2).contains("4"), WaitMs);
        QCOMPARE(log.changesSince(mark, 2), (QStringList { "insert", "4" }));

        // Removal.
        mark = log.passes;
        hidsim::unplug(two[1]);
        QTRY_VERIFY_WITH_TIMEOUT(log.changesSince(mark, 4).contains("3"), WaitMs);
        QCOMPARE(log.changesSince(mark, 4), (QStringList { "remove", "3" }));

        // A swap keeps the count but is still seen as a removal and an insertion.
        mark = log.passes;
        hidsim::replace({ second }, { hidsim::model("KBD157BTRGB") });
        QTRY_VERIFY_WITH_TIMEOUT(log.changesSince(mark, 3).contains("insert"), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(log.passes > mark + 1, WaitMs);
        QCOMPARE(log.changesSince(mark, 3), (QStringList { "remove", "insert", "3" }));
        Q_UNUSED(first)
    }

    void stopsPromptly()
    {
        startPoller();
        // A pause that only ran out would take a minute.
        m_poller->setInterval(60000);
        PollLog log(m_poller.get());
        m_poller->start();
        QTRY_VERIFY_WITH_TIMEOUT(log.passes >= 1, WaitMs);
        QElapsedTimer clock;
        clock.start();
        m_poller->setRunning(false);
        QVERIFY(m_poller->wait(WaitMs));
        QVERIFY2(clock.elapsed() < PromptlyMs, qPrintable(QString::number(clock.elapsed())));
    }

    // The simulator's re-plug behaves as Linux's hidraw: the device comes
    // back under the node it had, once every handle of the old one is closed,
    // and the old handles fail.
    void replugComesBackUnderTheSameNode()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        const std::string path = hidsim::path(id);
        const std::string serial = hidsim::spec(id).serial;
        hid_device *held = hid_open_path(path.c_str());
        QVERIFY(held);
        const int back = hidsim::replug(id, 0);
        QVERIFY(back != 0 && back != id);
        unsigned char report[64] = {};
        QCOMPARE(hid_read_timeout(held, report, sizeof report, 0), -1);
        QVERIFY(hidsim::path(back).empty());
        QVERIFY(!getHidListThread::scanPaths().contains(QString::fromStdString(path)));
        hid_close(held);
        QCOMPARE(hidsim::path(back), path);
        QVERIFY(getHidListThread::scanPaths().contains(QString::fromStdString(path)));
        QCOMPARE(hidsim::spec(back).serial, serial); // the same device
    }

    // The main window's road: poller signals drive the enumeration table.
    void tableFollowsThePoller()
    {
        MainHidInterFace enumeration(0, "mainThread");
        enumeration.m_supportNameList = HidTestSupport::installShippedDeviceLists();
        const int keyboard = hidsim::plug(hidsim::model("KBD100RGB"));
        startPoller();
        connect(m_poller.get(), &getHidListThread::sigInsetOneDevice, &enumeration,
            [&enumeration]() { enumeration.requestHidList(11); });
        connect(m_poller.get(), &getHidListThread::sigRemoveOneDevice, &enumeration,
            [&enumeration]() { enumeration.requestHidList(12); });
        auto names = [&enumeration]() {
            QStringList result;
            for (const hidStructInfo &info : enumeration.m_hidInfoList)
                result << QString::fromUtf8(info.hidName);
            result.sort();
            return result;
        };
        PollLog log(m_poller.get());
        enumeration.getHidList(10);
        m_poller->start();
        QTRY_VERIFY_WITH_TIMEOUT(log.passes >= 1, WaitMs); // the first pass has seen the keyboard
        // Identification runs on its own thread; the table follows.
        QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList { "KBD100RGB" }, WaitMs);

        const int receiver = hidsim::plug(hidsim::model("Dongle"));
        QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList { "Dongle", "KBD100RGB" }), WaitMs);

        hidsim::replace({ keyboard }, { hidsim::model("KBD156BTRGB") });
        QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList { "Dongle", "KBD156BTRGB" }), WaitMs);

        hidsim::unplug(receiver);
        QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList { "KBD156BTRGB" }, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(enumeration.m_hidPathList.size(), 1, WaitMs);
        QCOMPARE(enumeration.m_versionInfoList.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_HidHotplug)
#include "tst_hidhotplug.moc"
