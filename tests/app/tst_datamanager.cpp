/*
 * Tests DDataManager's start-up behaviour and static helpers. init points XDG_DATA_HOME at a
 * missing path inside a new temporary directory. Each case then builds its own manager and reads
 * back the files and settings it leaves.
 */
#include "DDataManager.h"
#include "LogCollectClass.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Each case points the data location at a fresh directory, so every
// DDataManager built here sees a first start unless the case prepares files.
class TstDataManager : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, which also removes the directory.
    QTemporaryDir *m_home = nullptr;

    // Computed on each call, so it follows the XDG_DATA_HOME set in init.
    QString appData() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    QString settingsPath() const { return appData() + "/UserConfig/TavrinConfig.ini"; }

private slots:
    void init()
    {
        m_home = new QTemporaryDir();
        QVERIFY(m_home->isValid());
        // Nested and missing: the data manager must create the whole chain.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + "/not/yet/there"));
    }

    void cleanup()
    {
        delete m_home;
        m_home = nullptr;
    }

    void firstStartCreatesDirectoriesAndSettings()
    {
        DDataManager dm;
        QCOMPARE(dm.m_appDataPath, appData());
        for (const char *dir : { "UserConfig", "UserGifTempDir", "UserDownloadingTempDir", "LogCollect" })
            QVERIFY2(QDir(appData() + "/" + dir).exists(), dir);
        QCOMPARE(dm.m_userConfigPath, appData() + "/UserConfig");
        QCOMPARE(dm.m_gifTempPath, appData() + "/UserGifTempDir");
        QCOMPARE(dm.m_downloadingTempPath, appData() + "/UserDownloadingTempDir");
        QVERIFY(!dm.m_userConfigPath.endsWith('/'));

        // On a first start the settings file holds the defaults, read here as strings.
        QSettings s(settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("Theme/selectThemeIndex").toString(), QString("0"));
        QCOMPARE(s.value("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
        QCOMPARE(s.value("oldVersion/VersionInfo").toString(), QString("V_1.06.01"));
        // A start with no stored version counts as a version change.
        QVERIFY(dm.m_versionChanged);

        // Shipped default configuration.
        QVERIFY(!dm.m_userConfig);
        QVERIFY(!dm.m_isSynchronize);
        QCOMPARE(dm.m_currentAppIndexNum, 21);
        QVERIFY(!dm.m_isSupportAnimation);

        // The start line is in today's log.
        QFile log(appData() + "/LogCollect/" + LogCollectClass::logFileName(QDate::currentDate()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("__********************--------------------Start collect log:"));
    }

    void secondStartWithSameVersionLeavesSettingsAlone()
    {
        {
            DDataManager first;
        }
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        DDataManager second;
        QVERIFY(!second.m_versionChanged);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second start must leave the file byte-for-byte unchanged.
        QCOMPARE(file.readAll(), before);
    }

    void changedVersionIsStoredAndReported()
    {
        // The stored version is set to an older one before the start, and the manager must
        // overwrite it with its own.
        QDir().mkpath(appData() + "/UserConfig");
        {
            QSettings s(settingsPath(), QSettings::IniFormat);
            s.setValue("oldVersion/VersionInfo", "V_1.00.00");
        }
        DDataManager dm;
        QVERIFY(dm.m_versionChanged);
        QSettings s(settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("oldVersion/VersionInfo").toString(), QString("V_1.06.01"));
    }

    void otherThemeNeedsUserConfiguration()
    {
        QDir().mkpath(appData() + "/UserConfig");
        {
            QSettings s(settingsPath(), QSettings::IniFormat);
            // Index 4 is stored, but with the default configuration the manager puts the index
            // back to 0 and loads the Black colours.
            s.setValue("Theme/selectThemeIndex", 4);
        }
        DDataManager dm;
        QSettings s(settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("Theme/selectThemeIndex").toInt(), 0);
        // Black theme: the accent colour of the Black file.
        QCOMPARE(dm.m_themeColor.AllThemeColor, QString("255,49,53"));
    }

    void storedBackgroundImageKeepsAlpha()
    {
        QDir().mkpath(appData() + "/UserConfig");
        {
            QSettings s(settingsPath(), QSettings::IniFormat);
            // Only the flag is stored, and the manager must then add alpha 128 to the main
            // background colour.
            s.setValue("ThemeBgImage/BgImageIsUsing", true);
        }
        DDataManager dm;
        QVERIFY(dm.m_bgImageIsUsing);
        QCOMPARE(dm.m_themeColor.MainWidgetBgColor, QString("30,30,30,128"));
    }

    void appFontFollowsLocalFontFlag()
    {
        DDataManager dm;
        QCOMPARE(dm.appFont(0).family(), QString("Microsoft YaHei"));
        QCOMPARE(dm.appFont(0), dm.m_defaultFont);
        // The flag is changed after construction, so appFont must read it on each call.
        dm.m_useLocalFont = true;
        QCOMPARE(dm.appFont(0), dm.m_boldTextFont);
        QCOMPARE(dm.appFont(1), dm.m_normalTextFont);
        QCOMPARE(dm.appFont(2), dm.m_defaultFont);
        QCOMPARE(dm.m_boldTextFont.weight(), int(QFont::Bold));
        QCOMPARE(dm.m_normalTextFont.weight(), int(QFont::Normal));
        QCOMPARE(dm.m_boldTextFont.pointSize(), 10);
    }

    void elideText()
    {
        QFont font;
        const QString text = "Keyboard profile";
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // One pixel wider than the text, it comes back unchanged.
        QCOMPARE(DDataManager::elideText(font, text, width + 1), text);
        // Exactly as wide as the limit: goes through eliding and still fits.
        QVERIFY(QFontMetrics(font).horizontalAdvance(DDataManager::elideText(font, text, width)) <= width);
        // At half the width the text must be shortened to fit.
        QVERIFY(QFontMetrics(font).horizontalAdvance(DDataManager::elideText(font, text, width / 2)) <= width / 2);
    }

    void numberToChars_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("base");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("negative") << -5 << 10 << QByteArray("-5");
        QTest::newRow("hex") << 255 << 16 << QByteArray("ff");
        QTest::newRow("zero") << 0 << 10 << QByteArray("0");
        QTest::newRow("binary") << 5 << 2 << QByteArray("101");
    }

    void numberToChars()
    {
        QFETCH(int, value);
        QFETCH(int, base);
        QFETCH(QByteArray, expected);
        char buffer[40];
        // The 'x' fill means the comparison passes only if numberToChars writes a closing NUL.
        // Base 16 must use lowercase digits.
        std::memset(buffer, 'x', sizeof buffer);
        DDataManager::numberToChars(value, buffer, base);
        QCOMPARE(QByteArray(buffer), expected);
    }

    void languageNumberOfModels()
    {
        DDataManager dm;
        QCOMPARE(dm.getLanguageNum("NoSuchModel"), 31);
        HidListItem item {};
        item.LanguageNum = 7;
        dm.m_hidListMap.insert("KBD100RGB", item);
        QCOMPARE(dm.getLanguageNum("KBD100RGB"), 7);
        QCOMPARE(dm.getLanguageNum("kbd100rgb"), 31);
    }

    void resourcesDirIsNextToBin()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        // Resources sits beside the binary's directory: the parent of applicationDirPath plus
        // "/Resources".
        QCOMPARE(DDataManager::resourcesDir(), bin.left(bin.lastIndexOf('/')) + "/Resources");
    }

    void styleSheetFileStopsAtNul()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/style.qss");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The 31 bytes are the style sheet, a NUL and seven trailing bytes. Only the text before
        // the NUL may be applied.
        file.write(QByteArray("QWidget { color: red; }\0garbage", 31));
        file.close();
        QWidget widget;
        QVERIFY(DDataManager::applyStyleSheetFile(file.fileName(), &widget));
        QCOMPARE(widget.styleSheet(), QString("QWidget { color: red; }"));
        QVERIFY(!DDataManager::applyStyleSheetFile(dir.path() + "/missing.qss", &widget));
        // The codec lookup must accept the name spelled with an underscore.
        QVERIFY(DDataManager::codecForName("UTF_8") != nullptr);
    }
};

// QTEST_MAIN supplies main and the application object that the QWidget case and applicationDirPath
// need.
QTEST_MAIN(TstDataManager)
#include "tst_datamanager.moc"
