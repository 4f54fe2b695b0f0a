// Installing the build gives a working tree: the program, its Resources where
// the installed program looks for them, the desktop entry with its icon, and a
// udev rule for exactly the supported devices; the Debian package holds the
// same files.
#include "DDataManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Result of one external tool run. code stays -1 when the process timed out or ended abnormally,
// so a test that expects 0 fails in both cases.
struct Run
{
    int code = -1;
    QString output;
};

// Runs a program to the end with stdout and stderr merged into one stream, waiting at most
// timeoutMs. The default of four minutes leaves room for an install or a package build.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The sanitizer settings of the test are not meant for the tools.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LD_PRELOAD is removed so that a runtime preloaded into the test process is not also loaded
    // into cmake, cpack or dpkg-deb.
    env.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    // On timeout the child is killed and reaped before returning, so no tool outlives the test.
    // Whatever it printed is kept behind a "timed out: " marker for the failure message.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("timed out: ") + QString::fromLocal8Bit(process.readAll());
        return result;
    }
    // A crashed tool gives -1 instead of exitCode(), because Qt only reports a meaningful exit
    // code after a normal exit.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// "vvvv:pppp" of every device of the supported-device list.
QSet<QString> supportedIdentities()
{
    // The expected ids come from the list in the source tree, not from the install, so the
    // generated rule file is compared against its input.
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/images/configDir/hidListSupport.xml"));
    // An unreadable list gives an empty set, which then fails the check for 9 ids in
    // udevRuleNamesTheSupportedDevices.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("item")) {
            const auto attributes = xml.attributes();
            // Both halves are lowercased, so a list entry with Pid "B23C" becomes "...:b23c". That
            // is the only form the rule pattern accepts ([0-9a-f]{4}). Repeated devices collapse
            // into one set entry.
            ids.insert(attributes.value(QStringLiteral("Vid")).toString().toLower() + QLatin1Char(':')
                + attributes.value(QStringLiteral("Pid")).toString().toLower());
        }
    }
    return ids;
}

// A missing or unreadable file gives an empty string, so the content checks that follow fail on
// their own.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_install : public QObject
{
    Q_OBJECT

private:
    // One install prefix is shared by every test function. initTestCase fills it once, and
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_prefix;
    bool m_installed = false;

    // Turns a path relative to the prefix, such as "bin/tavrin", into its absolute place in the
    // temporary install tree.
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // Runs "cmake --install <build dir> --prefix <temp dir>". The build in TAVRIN_BINARY_DIR
        // must already exist.
        const Run install = run(QStringLiteral(TAVRIN_CMAKE),
            { QStringLiteral("--install"), QStringLiteral(TAVRIN_BINARY_DIR), QStringLiteral("--prefix"),
                m_prefix.path() });
        // A failed install stops the whole test case here, with cmake's merged output as the
        // message.
        QVERIFY2(install.code == 0, qPrintable(install.output));
        m_installed = true;
    }

    void installedTree()
    {
        const QFileInfo program(installed(QStringLiteral("bin/tavrin")));
        QVERIFY(program.isFile());
        QVERIFY(program.isExecutable());

        // Resources read from disk: translations, the user theme, drawn pictures.
        for (const char *file : { "share/tavrin/translation/English.qm", "share/tavrin/translation/German.qm",
                 "share/tavrin/translation/Japanese.qm", "share/tavrin/configDir/OtherThemeConfig.ini",
                 "share/tavrin/images/hidImages/Keyboard_KBD101RGB.png" }) {
            // QFileInfo reports size 0 for a file that does not exist, so this single check
            // catches both missing and empty resource files.
            QVERIFY2(QFileInfo(installed(QString::fromLatin1(file))).size() > 0, file);
        }
        // The icons go to the desktop's icon theme, not into the Resources.
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral("share/tavrin/icons"))));
        // Each hicolor size folder must hold a picture of exactly that size. A missing file loads
        // as a null QImage of size 0x0, which fails the comparison.
        for (const int size : { 16, 32, 48, 64, 128, 256 }) {
            const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/tavrin.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
        }
        QVERIFY(QFileInfo(installed(QStringLiteral("share/applications/tavrin.desktop"))).isFile());
        QVERIFY(QFileInfo(installed(QStringLiteral("lib/udev/rules.d/70-tavrin.rules"))).isFile());
    }

    // The installed program finds the installed Resources; a build tree or a
    // folder with Resources beside bin/ keeps its own.
    void programFindsItsResources()
    {
        // Installed layout: from prefix/bin, the resources are found in prefix/share/tavrin.
        QCOMPARE(DDataManager::resourcesDirFor(installed(QStringLiteral("bin"))),
            installed(QStringLiteral("share/tavrin")));
        // Build-tree layout: a Resources folder beside bin/ is used.
        QCOMPARE(DDataManager::resourcesDirFor(QStringLiteral(TAVRIN_BINARY_DIR "/bin")),
            QStringLiteral(TAVRIN_BINARY_DIR "/Resources"));
        // A folder that holds both Resources and share/tavrin must resolve to Resources, so the
        // folder beside bin/ takes precedence. The bin folder itself is never created; only the
        // path is passed in.
        QTemporaryDir bundle;
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources")));
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("share/tavrin")));
        QCOMPARE(DDataManager::resourcesDirFor(bundle.filePath(QStringLiteral("bin"))),
            bundle.filePath(QStringLiteral("Resources")));
    }

    void udevRuleNamesTheSupportedDevices()
    {
        const QSet<QString> expected = supportedIdentities();
        // The supported-device list is expected to hold nine distinct vendor:product pairs.
        QCOMPARE(expected.size(), 9);
        // Every line that is not a comment must be exactly one hidraw rule with a lowercase
        // four-hex-digit vendor and product and the uaccess tag. Any other line fails the hasMatch
        // check below.
        static const char pattern[]
            = R"re(^SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re";
        const QRegularExpression line(QString::fromLatin1(pattern));
        QSet<QString> ruled;
        const QString rules = readText(installed(QStringLiteral("lib/udev/rules.d/70-tavrin.rules")));
        // SkipEmptyParts drops blank lines, and lines starting with '#' are treated as comments.
        for (const QString &text : rules.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (text.startsWith(QLatin1Char('#')))
                continue;
            const QRegularExpressionMatch match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            ruled.insert(match.captured(1) + QLatin1Char(':') + match.captured(2));
        }
        // Set equality means every listed device has a rule and no rule names an unlisted device.
        QCOMPARE(ruled, expected);
    }

    void udevRuleRefusesOddIdentifiers()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.xml"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first item is well formed. In the second, once the XML is unescaped, the Vid holds a
        // quote and a RUN+= assignment, which would inject text into a rule line.
        file.write(R"(<hidList><item Vid="0416" Pid="B23C" nucName="A" /><item Vid="04&quot;, RUN+=&quot;x" Pid="0001" nucName="B" /></hidList>)");
        file.close();
        const QString out = dir.filePath(QStringLiteral("out.rules"));
        // Runs MakeUdevRule.cmake directly in cmake script mode (-P), with LIST and OUT passed as
        // -D definitions.
        const Run result = run(QStringLiteral(TAVRIN_CMAKE),
            { QStringLiteral("-DLIST=") + list, QStringLiteral("-DOUT=") + out, QStringLiteral("-P"),
                QStringLiteral(TAVRIN_SOURCE_DIR "/cmake/MakeUdevRule.cmake") });
        QVERIFY(result.code != 0);
        // Rejecting the list must leave no output file at all, not even a partial file holding the
        // valid first item.
        QVERIFY(!QFileInfo::exists(out));
    }

    void desktopEntry()
    {
        const QString path = installed(QStringLiteral("share/applications/tavrin.desktop"));
        const QString text = readText(path);
        // The "\n" around Exec and Icon makes these checks match whole lines only, so
        // "Exec=tavrin-x" would not pass.
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nExec=tavrin\n")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=tavrin\n")));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // desktop-file-validate is optional on the build machine, so its absence skips the check
        // instead of failing it.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        const Run result = run(validator, { path });
        // The validator must exit with 0 and print nothing, so warnings fail the test as well as
        // errors.
        QVERIFY2(result.code == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
    }

    void debianPackage()
    {
        const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        // The test is skipped when either the configured cpack path or the dpkg-deb lookup is
        // empty.
        if (QStringLiteral(TAVRIN_CPACK).isEmpty() || dpkgDeb.isEmpty())
            QSKIP("cpack or dpkg-deb is not available");
        QTemporaryDir out;
        // Builds a DEB from the build folder's CPack configuration into a fresh temporary folder,
        // with gzip compression.
        const Run pack = run(QStringLiteral(TAVRIN_CPACK),
            { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                QStringLiteral(TAVRIN_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out.path(),
                QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=gzip") });
        QVERIFY2(pack.code == 0, qPrintable(pack.output));
        const QStringList debs = QDir(out.path()).entryList({ QStringLiteral("*.deb") }, QDir::Files);
        // Exactly one package must come out, so debs.first() is the package under test.
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const Run contents = run(dpkgDeb, { QStringLiteral("--contents"), deb });
        QCOMPARE(contents.code, 0);
        QSet<QString> packed;
        for (const QString &entry : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // dpkg-deb --contents prints a listing whose last space-separated field is the path,
            // for example "./usr/bin/tavrin". Directory entries end in '/' and are skipped. mid(1)
            // turns the example into "/usr/bin/tavrin".
            QString name = entry.section(QLatin1Char(' '), -1);
            if (name.startsWith(QLatin1String("./")) && !name.endsWith(QLatin1Char('/')))
                packed.insert(name.mid(1));
        }
        // Every installed file is in the package, under /usr.
        QDirIterator it(m_prefix.path(), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString relative = QDir(m_prefix.path()).relativeFilePath(it.next());
            QVERIFY2(packed.contains(QStringLiteral("/usr/") + relative), qPrintable(relative));
            ++files;
        }
        // Each installed file was found in the package above. Equal counts then also mean the
        // package holds no files beyond the install tree.
        QCOMPARE(packed.size(), files);

        const Run depends = run(dpkgDeb, { QStringLiteral("--field"), deb, QStringLiteral("Depends") });
        QCOMPARE(depends.code, 0);
        // The Depends field is checked by substring, so any version constraints around these
        // package names are allowed.
        for (const char *package : { "libqt5widgets5", "libqt5network5", "libhidapi-hidraw0", "libtinyxml2.6.2v5",
                 "libcjson1" }) {
            QVERIFY2(depends.output.contains(QLatin1String(package)), package);
        }
    }
};

QTEST_MAIN(tst_install)
#include "tst_install.moc"
