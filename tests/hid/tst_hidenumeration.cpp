/*
 * Checks how MainHidInterFace finds simulated HID devices, identifies each through an identity
 * request, and keeps its tables in step as devices are plugged, removed, refused or misbehave. The
 * tables cover paths, device info, version records, firmware keys, build records and
 * permission-refused paths. init resets the hidsim simulator and builds an interface holding the
 * shipped list of supported names; cleanup destroys it and requires every simulated handle to be
 * closed. List rebuilds go through getHidList with a mode: 10 for a full rebuild, and 11 and 12
 * after insertions and removals. Single paths go through getHidDeviceInfo with m_infoQueryCount
 * preset, and faults set through hidsim drive the timing and failure cases.
 */
#include "HidTestSupport.h"
#include "MainHidInterFace.h"
#include "getHidListThread.h"
#include "hidReportFrame.h"
#include "hidsim.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>

// Registers Faults with the meta-type system so faults_data can use it as a QTest column.
Q_DECLARE_METATYPE(hidsim::Faults)

namespace {

// For what should happen soon: only a fault misses it, however busy the
// machine (a sanitizer build among many other programs).
const int WaitMs = 30000;

QString simPath(int deviceId) { return QString::fromStdString(hidsim::path(deviceId)); }

// Counts the identity requests this device has received since init reset the simulator; tests use
// it to tell whether a rebuild asked the device again.
int identityQueries(int deviceId) { return int(hidsim::written(deviceId, HidCmd::Identity).size()); }

// Sorted so comparisons do not depend on the order in which the interface built its list; names
// are read as UTF-8 C strings.
QStringList listedNames(const MainHidInterFace &enumeration)
{
    QStringList names;
    for (const hidStructInfo &info : enumeration.m_hidInfoList)
        names << QString::fromUtf8(info.hidName);
    names.sort();
    return names;
}

} // namespace

class tst_HidEnumeration : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainHidInterFace> m_enumeration;

    // Rebuilds the tables and waits until the identification thread is done.
    void rebuild(int mode)
    {
        // getHidList can return before identification ends (see
        // identificationLeavesTheGuiThreadFree), so this polls the flag; QTRY spins the event loop
        // meanwhile, which delivers sigGetHidListSuccessful and requests queued to this thread.
        m_enumeration->getHidList(mode);
        QTRY_VERIFY_WITH_TIMEOUT(!m_enumeration->m_isGettingHidList, WaitMs);
    }

private slots:
    // Plugs nothing: each test adds its own devices, and only names on the shipped list count as
    // supported.
    void init()
    {
        hidsim::reset();
        m_enumeration = std::make_unique<MainHidInterFace>(0, "mainThread");
        m_enumeration->m_supportNameList = HidTestSupport::installShippedDeviceLists();
    }

    void cleanup()
    {
        m_enumeration.reset();
        // Destroying the interface must close every simulated handle, including those left by
        // failed identifications.
        QCOMPARE(hidsim::openHandleCount(), 0);
    }

    // Every shipped model must be listed under its own name. The extra row plugs a receiver
    // reporting a KBD155BTRGB behind it, which must be listed under the keyboard's name while vid,
    // pid and product stay the receiver's.
    void identifiesShippedModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QString>("expectedName");
        for (const QString &model : HidTestSupport::shippedModelNames())
            QTest::newRow(qPrintable(model)) << model << QString() << model;
        QTest::newRow("receiver with its keyboard") << "Dongle"
                                                    << "KBD155BTRGB"
                                                    << "KBD155BTRGB";
    }

    void identifiesShippedModels()
    {
        QFETCH(QString, model);
        QFETCH(QString, behind);
        QFETCH(QString, expectedName);
        hidsim::DeviceSpec spec = hidsim::model(model.toStdString());
        spec.behindModel = behind.toStdString();
        const int id = hidsim::plug(spec);
        // The identity text of the expected name, not of the plugged model, gives the chip name
        // and firmware key, so the receiver row checks the keyboard's identity.
        const hidsim::DeviceSpec shown = hidsim::model(expectedName.toStdString());

        QSignalSpy done(m_enumeration.get(), &MainHidInterFace::sigGetHidListSuccessful);
        // Mode 10 is a full rebuild and must emit sigGetHidListSuccessful exactly once.
        rebuild(10);
        QCOMPARE(done.count(), 1);
        QVERIFY(!m_enumeration->m_isGettingHidList);
        QCOMPARE(m_enumeration->m_hidPathList, QStringList { simPath(id) });
        QCOMPARE(m_enumeration->m_hidInfoList.size(), 1);
        const hidStructInfo info = m_enumeration->m_hidInfoList.front();
        QCOMPARE(QString::fromUtf8(info.hidName), expectedName);
        QCOMPARE(info.vid, int(spec.vid));
        QCOMPARE(info.pid, int(spec.pid));
        QCOMPARE(info.hidType, 0);
        QCOMPARE(QString::fromLatin1(info.hidPath), simPath(id));
        QCOMPARE(QString::fromLatin1(info.product), QString::fromStdString(spec.product));

        // Chip name: the identity sections in front of the name, without commas.
        const QStringList sections = QString::fromStdString(shown.identity).split(',');
        QCOMPARE(QString::fromUtf8(info.chipName), sections.mid(0, 4).join(QString()));
        // The key is the query number, '-', the chip name, ',' and the name; after one rebuild the
        // number is 1. The value starts with the sixth section followed by "---".
        const QString key = "1-" + sections.mid(0, 4).join(QString()) + "," + expectedName;
        QCOMPARE(m_enumeration->m_firmwareInfoMap.keys(), QStringList { key });
        QVERIFY(m_enumeration->m_firmwareInfoMap.value(key).startsWith(sections.at(5) + "---"));
        QCOMPARE(m_enumeration->m_versionInfoList.size(), 1);
        QCOMPARE(QString::fromUtf8(m_enumeration->m_versionInfoList.front().modelName), expectedName);
        QCOMPARE(QString::fromLatin1(m_enumeration->m_versionInfoList.front().hidPath), simPath(id));
    }

    // A worked identity: the chip "CHIPBKV" joins the first four sections and the key is
    // "1-CHIPBKV,KBD100RGB". The build date "Jan  5 2023,10:11:12" becomes "2023/1/5 10:11:12":
    // the month name turns into a number, month and day get no zero padding, and the time is
    // unchanged.
    void exampleIdentity()
    {
        hidsim::DeviceSpec spec = hidsim::model("KBD100RGB");
        spec.identity = "CHIP,B,K,V,KBD100RGB,V1.2";
        spec.buildDate = "Jan  5 2023,10:11:12";
        hidsim::plug(spec);
        rebuild(10);
        QCOMPARE(m_enumeration->m_hidInfoList.size(), 1);
        QCOMPARE(QByteArray(m_enumeration->m_hidInfoList.front().hidName), QByteArray("KBD100RGB"));
        QCOMPARE(QByteArray(m_enumeration->m_hidInfoList.front().chipName), QByteArray("CHIPBKV"));
        QCOMPARE(m_enumeration->m_firmwareInfoMap,
            (QMap<QString, QString> { { "1-CHIPBKV,KBD100RGB", "V1.2---2023/1/5 10:11:12" } }));
        const hidVersionInfo version = m_enumeration->m_versionInfoList.front();
        QCOMPARE(QByteArray(version.infoSection0), QByteArray("CHIP"));
        QCOMPARE(QByteArray(version.infoSection1), QByteArray("B"));
        QCOMPARE(QByteArray(version.infoSection2), QByteArray("K"));
        QCOMPARE(QByteArray(version.infoSection3), QByteArray("V"));
        QCOMPARE(QByteArray(version.modelName), QByteArray("KBD100RGB"));
        QCOMPARE(QByteArray(version.version), QByteArray("V1.2"));
        QCOMPARE(QByteArray(version.newVersion), QByteArray());

        // A second full rebuild numbers the query 2.
        rebuild(10);
        // The earlier "1-" key is gone, so the map holds only the key of the latest query.
        QCOMPARE(m_enumeration->m_firmwareInfoMap.keys(), QStringList { "2-CHIPBKV,KBD100RGB" });
    }

    // Edge cases of identity parsing, each checked against the returned name, the build record's
    // key and value, and the six version fields.
    void identityTexts_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("buildDate");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("versionSections");
        // "Foo" is no month name, and the date comes out with month 1.
        QTest::newRow("unknown month") << "CHIP,B,K,V,KBD100RGB,V1.2"
                                       << "Foo 17 2024,01:02:03"
                                       << "KBD100RGB"
                                       << "1-CHIPBKV,KBD100RGB"
                                       << "V1.2---2024/1/17 01:02:03"
                                       << QStringList { "CHIP", "B", "K", "V", "KBD100RGB", "V1.2" };
        QTest::newRow("December") << "CHIP,B,K,V,KBD100RGB,V1.2"
                                  << "Dec 25 2021,23:59:59"
                                  << "KBD100RGB"
                                  << "1-CHIPBKV,KBD100RGB"
                                  << "V1.2---2021/12/25 23:59:59"
                                  << QStringList { "CHIP", "B", "K", "V", "KBD100RGB", "V1.2" };
        // With eight sections the name and version are the last two and the key joins the six
        // before them, while the version record keeps only the first six sections.
        QTest::newRow("more than six sections")
            << "A,B,C,D,E,F,KBD100RGB,V9"
            << "Mar  1 2022,12:00:00"
            << "KBD100RGB"
            << "1-ABCDEF,KBD100RGB"
            << "V9---2022/3/1 12:00:00" << QStringList { "A", "B", "C", "D", "E", "F" };
        // With two sections or one, the returned name is "1-" plus the first section, and the key
        // is that name after an empty chip name and a comma. The value begins with the second
        // section, or with the name when there is none, and missing version fields are empty.
        QTest::newRow("one comma") << "KBD100RGB,V1"
                                   << "Mar  1 2022,12:00:00"
                                   << "1-KBD100RGB"
                                   << ",1-KBD100RGB"
                                   << "V1---2022/3/1 12:00:00" << QStringList { "KBD100RGB", "V1", "", "", "", "" };
        QTest::newRow("no comma") << "KBD100RGB"
                                  << "Mar  1 2022,12:00:00"
                                  << "1-KBD100RGB"
                                  << ",1-KBD100RGB"
                                  << "1-KBD100RGB---2022/3/1 12:00:00"
                                  << QStringList { "KBD100RGB", "", "", "", "", "" };
    }

    // Calls getHidDeviceInfo on one path directly, without a list rebuild; m_infoQueryCount is set
    // to 1 first and supplies the "1-" in the expected texts.
    void identityTexts()
    {
        QFETCH(QString, identity);
        QFETCH(QString, buildDate);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, versionSections);
        hidsim::DeviceSpec spec = hidsim::model("KBD100RGB");
        spec.identity = identity.toStdString();
        spec.buildDate = buildDate.toStdString();
        const int id = hidsim::plug(spec);
        m_enumeration->m_infoQueryCount = 1;
        QCOMPARE(m_enumeration->getHidDeviceInfo(0, 0, simPath(id)), name);
        const hidBuildInfo build = m_enumeration->m_buildInfoMap.value(simPath(id));
        QCOMPARE(QString::fromUtf8(build.infoKey), key);
        QCOMPARE(QString::fromUtf8(build.infoValue), value);
        const hidVersionInfo version = m_enumeration->m_versionInfoMap.value(simPath(id));
        const QStringList got { version.infoSection0, version.infoSection1, version.infoSection2, version.infoSection3,
            version.modelName, version.version };
        QCOMPARE(got, versionSections);
    }

    // Each row gives the faults, the name getHidDeviceInfo must return, how many identity requests
    // the device must see, and whether a build record is kept for the path.
    void faults_data()
    {
        QTest::addColumn<hidsim::Faults>("faults");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("queries");
        QTest::addColumn<bool>("buildRecord");

        hidsim::Faults none;
        QTest::newRow("no fault") << none << "KBD100RGB" << 1 << true;
        hidsim::Faults f;
        f.replyDelayMs[HidCmd::Identity] = 300;
        // A 300 ms delay is inside the 500 ms reply window, so the device is still identified.
        QTest::newRow("reply within the window") << f << "KBD100RGB" << 1 << true;
        f = none;
        f.replyDelayMs[HidCmd::Identity] = -1;
        // With a delay of -1 no reply comes; the fallback name "Keyboard Name" is returned and no
        // build record is kept.
        QTest::newRow("reply never sent") << f << "Keyboard Name" << 1 << false;
        f = none;
        f.unrelatedBeforeIdentity = 2;
        QTest::newRow("key reports before the reply") << f << "KBD100RGB" << 1 << true;
        f = none;
        f.colonIdentityReplies = 2;
        // A reply containing a colon is asked for again: two such replies, then a good one, make
        // three requests.
        QTest::newRow("two replies with a colon") << f << "KBD100RGB" << 3 << true;
        f = none;
        f.colonIdentityReplies = -1;
        // When every reply has a colon, identification stops after four requests.
        QTest::newRow("always a colon") << f << "Keyboard Name" << 4 << false;
        f = none;
        f.garbageReads = 2;
        QTest::newRow("garbage reads") << f << "KBD100RGB" << 1 << true;
        f = none;
        f.shortReads = 1;
        // A truncated identity read leaves only the "1-" prefix as the name, yet a build record is
        // still kept.
        QTest::newRow("short identity read") << f << "1-" << 1 << true;
        f = none;
        f.vanishOnCommand = HidCmd::Identity;
        QTest::newRow("vanishes during the query") << f << "Keyboard Name" << 1 << false;
        f = none;
        f.openFailures = 3;
        // Three failed opens are retried and the device is then identified.
        QTest::newRow("node not ready at once") << f << "KBD100RGB" << 1 << true;
        f = none;
        f.openFailures = -1;
        // When opening never succeeds the name is "Open error" and the device gets no request.
        QTest::newRow("cannot be opened") << f << "Open error" << 0 << false;
        f = none;
        f.sendBuildDate = false;
        // Without a build date the device is still named, but no build record is kept.
        QTest::newRow("no build date") << f << "KBD100RGB" << 1 << false;
    }

    // Besides each row's expectations, every case must finish within 3000 ms and leave no
    // simulated handle open, even when opening failed or the device vanished.
    void faults()
    {
        QFETCH(hidsim::Faults, faults);
        QFETCH(QString, name);
        QFETCH(int, queries);
        QFETCH(bool, buildRecord);
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        const QString path = simPath(id);
        hidsim::setFaults(id, faults);
        m_enumeration->m_infoQueryCount = 1;
        // ignoreMessage makes this debug line required: only the open-failure row must log it.
        if (name == "Open error")
            QTest::ignoreMessage(QtDebugMsg, "\nUnable to open Hid\n");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(m_enumeration->getHidDeviceInfo(0, 0, path), name);
        // The longest wait the program means is the 500 ms reply window.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // With retried opens the call must take at least 250 ms, so the attempts are spaced out
        // rather than repeated at once.
        if (faults.openFailures > 0) // a short pause between attempts gives the node time
            QVERIFY(clock.elapsed() >= 250);
        // Skipped for the vanishing device, whose request count is not pinned down here.
        if (faults.vanishOnCommand == 0)
            QCOMPARE(identityQueries(id), queries);
        QCOMPARE(m_enumeration->m_buildInfoMap.contains(path), buildRecord);
        QCOMPARE(hidsim::openHandleCount(), 0);
    }

    // A device that never answers is given up once the 500 ms reply window
    // has passed since it took the query in: never sooner, and, of three
    // tries (a busy machine may make one or two late), at least one ends
    // well before a window of twice the length would.
    void silentDeviceGivenUpAfterTheReplyWindow()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::Faults silent;
        silent.replyDelayMs[HidCmd::Identity] = -1;
        hidsim::setFaults(id, silent);
        // Starts at the largest value, so the first round always lowers it.
        int64_t shortestMs = std::numeric_limits<int64_t>::max();
        for (int round = 1; round <= 3; ++round) {
            QCOMPARE(m_enumeration->getHidDeviceInfo(0, 0, simPath(id)), QStringLiteral("Keyboard Name"));
            const int64_t returnedAt = hidsim::nowNs();
            QCOMPARE(identityQueries(id), round);
            // Measured from the simulator's timestamp of the latest identity request to the moment
            // the call returned, in nanoseconds divided by 1,000,000: 512,000,000 ns gives 512 ms.
            const int64_t waitedMs = (returnedAt - hidsim::written(id, HidCmd::Identity).back().timeNs) / 1000000;
            QVERIFY2(waitedMs >= 490, qPrintable(QStringLiteral("given up after %1 ms").arg(waitedMs)));
            shortestMs = std::min(shortestMs, waitedMs);
        }
        // 900 ms is below 1000 ms, twice the window, so a doubled window would fail here even if
        // every round were quick.
        QVERIFY2(shortestMs < 900, qPrintable(QStringLiteral("given up after %1 ms at the soonest").arg(shortestMs)));
    }

    // Neither KBD999RGB, which answers with an unsupported name, nor MSD001 gets any record. Once
    // MSD001 is added to m_supportNameList, the next full rebuild lists it with hidType 1 and the
    // keyboard with hidType 0.
    void unsupportedNamesLeaveNoRecords()
    {
        const int good = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::DeviceSpec stranger = hidsim::model("KBD999RGB"); // known identity, unknown model
        const int other = hidsim::plug(stranger);
        const int mouse = hidsim::plug(hidsim::model("MSD001")); // not in the model list
        rebuild(10);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });
        QCOMPARE(m_enumeration->m_hidPathList, QStringList { simPath(good) });
        QCOMPARE(m_enumeration->m_versionInfoList.size(), 1);
        QCOMPARE(m_enumeration->m_firmwareInfoMap.size(), 1);
        QVERIFY(!m_enumeration->m_versionInfoMap.contains(simPath(other)));
        QVERIFY(!m_enumeration->m_buildInfoMap.contains(simPath(mouse)));

        // With the mouse model known, it is listed as a mouse.
        m_enumeration->m_supportNameList << "MSD001";
        rebuild(10);
        QCOMPARE(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "MSD001" }));
        for (const hidStructInfo &info : m_enumeration->m_hidInfoList)
            QCOMPARE(info.hidType, QByteArray(info.hidName) == "MSD001" ? 1 : 0);
    }

    void onlyConfigurationInterfaceOfSupportedIds()
    {
        hidsim::DeviceSpec twoInterfaces = hidsim::model("KBD100RGB");
        twoInterfaces.interfaceCount = 2;
        twoInterfaces.configInterface = 1;
        hidsim::plug(twoInterfaces);
        hidsim::DeviceSpec foreign = hidsim::model("KBD101RGB");
        foreign.vid = 0x1234;
        hidsim::plug(foreign);
        const int real = hidsim::plug(hidsim::model("KBD156BTRGB"));
        rebuild(10);
        // Only the KBD156BTRGB path is listed: neither the device with vid 0x1234 nor the
        // KBD100RGB exposing two interfaces, with its configuration on interface 1, yields an
        // entry.
        QCOMPARE(m_enumeration->m_hidPathList, QStringList { simPath(real) });
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD156BTRGB" });
    }

    // Mode 11 after insertions identifies only paths not yet in the tables. Mode 12 after removals
    // drops the records of paths that are gone and leaves the rest untouched.
    void insertionAndRemoval()
    {
        const int first = hidsim::plug(hidsim::model("KBD100RGB"));
        rebuild(10);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });

        // Two devices at once: both are identified.
        const std::vector<int> added
            = hidsim::replace({}, { hidsim::model("KBD101RGB"), hidsim::model("KBD157BTRGB") });
        // replace plugged both new devices in one step, and one rebuild must identify both.
        rebuild(11);
        QCOMPARE(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "KBD101RGB", "KBD157BTRGB" }));
        QCOMPARE(identityQueries(first), 1); // the known device is not asked again

        // An insertion signal with nothing new identifies nothing.
        rebuild(11);
        // One request per device in total, so the repeated mode-11 rebuild asked no one.
        QCOMPARE(identityQueries(first) + identityQueries(added[0]) + identityQueries(added[1]), 3);
        QCOMPARE(m_enumeration->m_hidInfoList.size(), 3);

        // Removing one keeps the others with their records.
        hidsim::unplug(added[0]);
        const QString gone = QString::fromStdString(hidsim::path(added[0]));
        rebuild(12);
        QCOMPARE(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "KBD157BTRGB" }));
        QCOMPARE(m_enumeration->m_versionInfoList.size(), 2);
        QCOMPARE(m_enumeration->m_firmwareInfoMap.size(), 2);
        QCOMPARE(m_enumeration->m_hidPathList.size(), 2);

        // Two removed at once.
        hidsim::replace({ first, added[1] }, {});
        // replace unplugged both remaining devices at once, and every table must end empty.
        rebuild(12);
        QVERIFY(m_enumeration->m_hidInfoList.isEmpty());
        QVERIFY(m_enumeration->m_versionInfoList.isEmpty());
        QVERIFY(m_enumeration->m_firmwareInfoMap.isEmpty());
        QVERIFY(m_enumeration->m_hidPathList.isEmpty());
    }

    // A supported device whose node may not be opened for lack of permission
    // is kept apart from one that fails to open otherwise, asked again on the
    // next list, and forgotten when it opens or goes away.
    void noPermissionIsKnown()
    {
        // One device is refused for permission; the other cannot be opened at all, since its
        // configPath names no existing file and openFailures is -1. Only the first goes into
        // m_noPermissionPaths, and neither is listed.
        hidsim::Faults denied;
        denied.noPermission = true;
        const int locked = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::setFaults(locked, denied);
        hidsim::DeviceSpec broken = hidsim::model("KBD101RGB");
        broken.configPath = "/nonexistent/tavrin-test-hidraw";
        const int failing = hidsim::plug(broken);
        hidsim::Faults fails;
        fails.openFailures = -1;
        hidsim::setFaults(failing, fails);
        const QString lockedPath = simPath(locked);

        rebuild(10);
        QVERIFY(m_enumeration->m_hidInfoList.isEmpty());
        QCOMPARE(m_enumeration->m_noPermissionPaths, QSet<QString> { lockedPath });

        // Still without permission on the next list; then the rule is in place.
        rebuild(11);
        // A mode-11 rebuild asks the locked device again and keeps it in the set while the refusal
        // lasts; once its faults are cleared, the next rebuild lists it and empties the set.
        QCOMPARE(m_enumeration->m_noPermissionPaths, QSet<QString> { lockedPath });
        hidsim::setFaults(locked, {});
        rebuild(11);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });
        QVERIFY(m_enumeration->m_noPermissionPaths.isEmpty());

        // A locked device that is unplugged is forgotten.
        const int second = hidsim::plug(hidsim::model("KBD157BTRGB"));
        // A second locked device joins the set, and the mode-12 rebuild after it is unplugged
        // takes it out.
        hidsim::setFaults(second, denied);
        rebuild(11);
        QCOMPARE(m_enumeration->m_noPermissionPaths, QSet<QString> { simPath(second) });
        hidsim::unplug(second);
        rebuild(12);
        QVERIFY(m_enumeration->m_noPermissionPaths.isEmpty());
    }

    // The old device is unplugged and a new one plugged between two rebuilds; either a removal
    // (12) or an insertion (11) rebuild must settle both changes.
    void swapBetweenPolls_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("handled on the removal") << 12;
        QTest::newRow("handled on the insertion") << 11;
    }

    void swapBetweenPolls()
    {
        QFETCH(int, mode);
        const int old = hidsim::plug(hidsim::model("KBD100RGB"));
        rebuild(10);
        const std::vector<int> added = hidsim::replace({ old }, { hidsim::model("KBD156BTRGB") });
        rebuild(mode);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD156BTRGB" });
        QCOMPARE(m_enumeration->m_hidPathList, QStringList { simPath(added[0]) });
        // A single firmware entry means the old device's record left with it.
        QCOMPARE(m_enumeration->m_firmwareInfoMap.size(), 1);
    }

    void changeDuringRebuildIsHandledAfterIt()
    {
        hidsim::plug(hidsim::model("KBD100RGB"));
        bool pluggedMeanwhile = false;
        int rebuilds = 0;
        QList<QStringList> listed;
        // Runs on each completed rebuild; the first time, it plugs a device and requests a mode-11
        // rebuild while m_isGettingHidList is still true. That request must be carried out after
        // the running rebuild, not lost or merged into it: two rebuilds in all, the first listing
        // only KBD100RGB.
        connect(m_enumeration.get(), &MainHidInterFace::sigGetHidListSuccessful, this, [&]() {
            ++rebuilds;
            listed << listedNames(*m_enumeration);
            QVERIFY(m_enumeration->m_isGettingHidList);
            if (!pluggedMeanwhile) {
                // A receiver of the signal processes events; a device arrives and
                // its insertion is reported while the rebuild is still running.
                pluggedMeanwhile = true;
                hidsim::plug(hidsim::model("KBD101RGB"));
                m_enumeration->requestHidList(11);
            }
        });
        rebuild(10);
        // Polled because the second rebuild starts only after the first has finished.
        QTRY_COMPARE_WITH_TIMEOUT(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "KBD101RGB" }), WaitMs);
        QCOMPARE(rebuilds, 2);
        QCOMPARE(listed.front(), QStringList { "KBD100RGB" });
    }

    void identificationLeavesTheGuiThreadFree()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        // The device is slow to open and to answer (inside the 500 ms reply
        // window): the identification cannot be over, nor the device asked,
        // before the open's hold ends.
        const int holdMs = 2000;
        // The open holds 2000 ms and the identity reply then takes 400 ms.
        hidsim::Faults faults;
        faults.openHoldMs = holdMs;
        faults.replyDelayMs[HidCmd::Identity] = 400;
        hidsim::setFaults(id, faults);
        QSignalSpy done(m_enumeration.get(), &MainHidInterFace::sigGetHidListSuccessful);
        QElapsedTimer clock;
        clock.start();
        m_enumeration->getHidList(10);
        const qint64 returnedMs = clock.elapsed();
        // Returned before the device was asked, which a blocking call waits for.
        QCOMPARE(identityQueries(id), 0);
        // getHidList must return within half the hold, long before the device could be asked, with
        // the rebuild flag set and no completion signal yet.
        QVERIFY2(returnedMs < holdMs / 2, qPrintable(QString::number(returnedMs)));
        QVERIFY(m_enumeration->m_isGettingHidList);
        QCOMPARE(done.count(), 0);
        // The GUI thread keeps handling events while the device answers.
        bool timerRan = false;
        // The timer firing shows the event loop keeps running while identification is still under
        // way.
        QTimer::singleShot(10, [&] { timerRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(timerRan, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, WaitMs);
        QVERIFY(!m_enumeration->m_isGettingHidList);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });
    }

    // An unsupported name is asked once and then remembered for its path: later insertion and
    // removal rebuilds do not ask it again, and it never enters m_hidPathList.
    void unsupportedNameIsNotAskedAgain()
    {
        const int stranger = hidsim::plug(hidsim::model("KBD999XYZ"));
        rebuild(10);
        QVERIFY(listedNames(*m_enumeration).isEmpty());
        QCOMPARE(identityQueries(stranger), 1);

        // Later changes identify only the new device.
        hidsim::plug(hidsim::model("KBD100RGB"));
        rebuild(11);
        const int removed = hidsim::plug(hidsim::model("KBD101RGB"));
        rebuild(11);
        hidsim::unplug(removed);
        rebuild(12);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });
        QCOMPARE(identityQueries(stranger), 1);
        QVERIFY(!m_enumeration->m_hidPathList.contains(simPath(stranger)));

        // Plugged in again, it is a new arrival and is asked once more.
        const int again = hidsim::replace({ stranger }, { hidsim::model("KBD999XYZ") }).front();
        rebuild(11);
        QCOMPARE(identityQueries(again), 1);

        // A device that did not answer is asked again on the next change.
        hidsim::Faults silent;
        // A device that never answers stays unknown and is asked again by the next mode-11
        // rebuild, which makes two requests.
        silent.replyDelayMs[HidCmd::Identity] = -1;
        const int mute = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::setFaults(mute, silent);
        rebuild(11);
        hidsim::plug(hidsim::model("KBD157BTRGB"));
        rebuild(11);
        QCOMPARE(identityQueries(mute), 2);
    }

    // The poller's list of each pass against the tables: only what the last
    // rebuild did not settle asks for another. Devices left out on purpose
    // (an unsupported name, no answer) do not; a lost device that stays
    // listed goes out with one rebuild and comes back with the next.
    void rebuildNeededOnlyForWhatTheTablesMissed()
    {
        // needsRebuild compares a scan of system paths with the tables. It must be false before
        // any rebuild and after each rebuild that settled everything, even with the unsupported
        // and silent devices left out.
        const int kept = hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::plug(hidsim::model("KBD999XYZ"));
        hidsim::Faults silent;
        silent.replyDelayMs[HidCmd::Identity] = -1;
        const int mute = hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::setFaults(mute, silent);
        // Nothing to compare with before the first rebuild.
        QVERIFY(!m_enumeration->needsRebuild(getHidListThread::scanPaths()));
        rebuild(10);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "KBD100RGB" });
        QVERIFY(!m_enumeration->needsRebuild(getHidListThread::scanPaths()));

        // A device in the tables that the system no longer lists.
        QStringList without = getHidListThread::scanPaths();
        // A path in the tables but missing from the scan needs a rebuild.
        without.removeAll(simPath(kept));
        QVERIFY(m_enumeration->needsRebuild(without));

        // A device plugged since.
        hidsim::plug(hidsim::model("KBD157BTRGB"));
        // A newly plugged path needs one as well.
        QVERIFY(m_enumeration->needsRebuild(getHidListThread::scanPaths()));
        rebuild(11);
        QCOMPARE(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "KBD157BTRGB" }));
        QVERIFY(!m_enumeration->needsRebuild(getHidListThread::scanPaths()));

        // A lost device that stays listed.
        m_enumeration->markDeviceLost(simPath(kept));
        // markDeviceLost makes a path that is still scanned need a rebuild. The mode-12 rebuild
        // drops it from the path list, yet the scan still shows it, so a mode-11 rebuild asks it
        // once more and lists it again.
        QVERIFY(m_enumeration->needsRebuild(getHidListThread::scanPaths()));
        rebuild(12);
        QVERIFY(!m_enumeration->m_hidPathList.contains(simPath(kept)));
        QVERIFY(m_enumeration->needsRebuild(getHidListThread::scanPaths()));
        const int asked = identityQueries(kept);
        rebuild(11);
        QVERIFY(m_enumeration->m_hidPathList.contains(simPath(kept)));
        QCOMPARE(identityQueries(kept), asked + 1);
        QCOMPARE(listedNames(*m_enumeration), (QStringList { "KBD100RGB", "KBD157BTRGB" }));
        QVERIFY(!m_enumeration->needsRebuild(getHidListThread::scanPaths()));
    }

    // updateInvalid24G_Hid renames a listed receiver in m_hidInfoMap, in the version list and in
    // m_strHidName. updateInvalid24G_HidName sets m_strHidName even on an interface that never
    // opened a device.
    void receiverRenames()
    {
        const int id = hidsim::plug(hidsim::model("Dongle"));
        rebuild(10);
        QCOMPARE(listedNames(*m_enumeration), QStringList { "Dongle" });
        m_enumeration->updateInvalid24G_Hid(simPath(id), "KBD155BTRGB");
        QCOMPARE(QByteArray(m_enumeration->m_hidInfoMap.value(simPath(id)).hidName), QByteArray("KBD155BTRGB"));
        QCOMPARE(QByteArray(m_enumeration->m_versionInfoList.front().modelName), QByteArray("KBD155BTRGB"));
        QCOMPARE(m_enumeration->m_strHidName, QStringLiteral("KBD155BTRGB"));
        // An unknown path changes no record.
        m_enumeration->updateInvalid24G_Hid("/dev/none", "Dongle");
        QCOMPARE(m_enumeration->m_hidInfoMap.size(), 1);
        MainHidInterFace link(4, "Dongle");
        link.updateInvalid24G_HidName("KBD157BTRGB");
        QCOMPARE(link.m_strHidName, QStringLiteral("KBD157BTRGB"));
    }
};

QTEST_GUILESS_MAIN(tst_HidEnumeration)
#include "tst_hidenumeration.moc"
