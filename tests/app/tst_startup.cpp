// Starts the real program as separate processes to check first start, the
// single-instance guard and the stored language.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

// Marker texts the program prints. The tests wait for them in the merged output to learn that the
// single-instance server is up, or that it was contacted.
const char *const kListening = "single instance server listening";
const char *const kKnocked = "another instance knocked";

// One running instance of the program with its collected output.
struct Instance
{
    // The QProcess is owned by the Instance and is killed in the destructor if it still runs.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray output;

    void start(const QProcessEnvironment &env, const QStringList &args = {})
    {
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Output is gathered only while the event loop runs, which is why the tests poll with the
        // QTRY_ macros that process events while waiting.
        QObject::connect(process.get(), &QProcess::readyRead, [this] { output += process->readAll(); });
        process->start(QString::fromLocal8Bit(TAVRIN_PROGRAM), args);
    }

    bool running() const { return process->state() != QProcess::NotRunning; }

    // Kills the program and waits up to 10 s, so no program outlives the test function that
    // started it.
    ~Instance()
    {
        if (running()) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
};

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, so each test function starts with empty data and tmp
    // folders.
    QTemporaryDir *m_dir = nullptr;
    QProcessEnvironment m_env;

    QString appData() const { return m_dir->path() + "/data/tavrin"; }
    QString settingsPath() const { return appData() + "/UserConfig/TavrinConfig.ini"; }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir();
        QVERIFY(m_dir->isValid());
        QDir(m_dir->path()).mkpath("tmp");
        m_env = QProcessEnvironment::systemEnvironment();
        // XDG_DATA_HOME and TMPDIR point into the temporary folder, so settings, logs and the
        // socket (tmp/tavrin-<uid>, as staleSocketIsReplaced builds it) belong to this test alone.
        // The offscreen platform needs no display. LC_ALL=C, with LANG and LANGUAGE removed, fixes
        // the system locale unless a test sets its own.
        m_env.insert("XDG_DATA_HOME", m_dir->path() + "/data");
        m_env.insert("TMPDIR", m_dir->path() + "/tmp");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("LC_ALL", "C");
        m_env.remove("LANG");
        m_env.remove("LANGUAGE");
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void firstStartThenSecondStartRaisesTheFirst()
    {
        Instance first;
        first.start(m_env);
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains(kListening), 60000);
        QVERIFY(first.running());

        // First start wrote its settings and the start line of the day's log.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        // With the C locale, the first start stores 3, the number QtLinguist gives English.
        QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), 3);
        QCOMPARE(settings.value("Theme/selectThemeIndex").toInt(), 0);
        for (const char *dir : { "UserConfig", "UserGifTempDir", "UserDownloadingTempDir", "LogCollect" })
            QVERIFY2(QDir(appData() + "/" + dir).exists(), dir);
        const QStringList logs = QDir(appData() + "/LogCollect").entryList(QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(appData() + "/LogCollect/" + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Start collect log:"));

        Instance second;
        second.start(m_env, { "hello" });
        // The second start gets an argument and must end normally with status 1 without ever
        // listening. The first instance must then report the knock and keep running.
        QVERIFY(second.process->waitForFinished(60000));
        QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process->exitCode(), 1);
        QVERIFY(!second.output.contains(kListening));
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains(kKnocked), 30000);
        QVERIFY(first.running());
    }

    void twoStartedTogetherLeaveOneRunning()
    {
        Instance a;
        Instance b;
        a.start(m_env);
        b.start(m_env);
        // Exactly one of them gives way with status 1; the other keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(!a.running() || !b.running(), 60000);
        Instance &loser = a.running() ? b : a;
        Instance &winner = a.running() ? a : b;
        QCOMPARE(loser.process->exitCode(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(winner.output.contains(kListening), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(winner.output.contains(kKnocked), 30000);
        QVERIFY(winner.running());
    }

    void staleSocketIsReplaced()
    {
        // A socket file nobody listens on, as a crashed instance leaves behind.
        const QByteArray path = QFile::encodeName(m_dir->path() + "/tmp/tavrin-" + QString::number(getuid()));
        // bind creates the socket file. Closing the socket without listen leaves a file that
        // nobody accepts connections on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        // The strict < check keeps at least one zero byte after the copied path, and that byte
        // comes from the zeroed struct.
        QVERIFY(size_t(path.size()) < sizeof addr.sun_path);
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFile::exists(QFile::decodeName(path)));

        Instance first;
        first.start(m_env);
        // The first instance must still reach listening, so the stale file is replaced rather than
        // treated as a running instance.
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains(kListening), 60000);
        QVERIFY(first.running());
    }

    void storedLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("expected");
        // Both -1 and a missing value follow LC_ALL: de_DE gives 10 and fr_FR gives 13. A stored 4
        // is kept. So is 42, even though it lies outside 1 to 15.
        QTest::newRow("minus one follows the system") << "-1"
                                                      << "de_DE.UTF-8" << 10;
        QTest::newRow("missing follows the system") << ""
                                                    << "fr_FR.UTF-8" << 13;
        QTest::newRow("stored value wins") << "4"
                                           << "de_DE.UTF-8" << 4;
        QTest::newRow("unknown value is kept") << "42"
                                               << "de_DE.UTF-8" << 42;
    }

    void storedLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(int, expected);
        QDir().mkpath(appData() + "/UserConfig");
        // An empty stored value means the key is never written, which is the missing case.
        if (!stored.isEmpty()) {
            QSettings s(settingsPath(), QSettings::IniFormat);
            s.setValue("Language/selectLanguageIndex", stored.toInt());
        }
        QProcessEnvironment env = m_env;
        // Overrides the LC_ALL=C set in init, only for this instance.
        env.insert("LC_ALL", locale);

        Instance first;
        first.start(env);
        QTRY_VERIFY_WITH_TIMEOUT(first.output.contains(kListening), 60000);
        QSettings s(settingsPath(), QSettings::IniFormat);
        // The setting is read after the listening marker appears; by then the program has written
        // the value.
        QCOMPARE(s.value("Language/selectLanguageIndex").toInt(), expected);
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
