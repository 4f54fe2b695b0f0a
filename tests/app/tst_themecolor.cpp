/*
 * Tests the theme colours of DDataManager. Each theme ini in the resources must hold exactly the
 * keys that the THEME_COLOR_KEYS macro lists. loadThemeColor fills ThemeColor for an index, and
 * unknown indices fall back to the black values. normaliseThemeColor drops a fourth component
 * unless a background image is in use. Loading a theme also sets the bold and normal fonts to its
 * TextFont. The tests set members such as m_bgImageIsUsing directly before each call.
 */
#include "DDataManager.h"

#include <QSettings>
#include <QtTest>

class TstThemeColor : public QObject
{
    Q_OBJECT

private:
    // The macro expands to one append per key, in the order the macro lists them, so the list
    // stays in step with ThemeColor without naming each field.
    static QStringList fields(const ThemeColor &t)
    {
        QStringList out;
#define THEME_FIELD(name) out << t.name;
        THEME_COLOR_KEYS(THEME_FIELD)
#undef THEME_FIELD
        return out;
    }

private slots:
    // Points the user data location into TAVRIN_TEST_TMP, as the linguist test does.
    void initTestCase() { qputenv("XDG_DATA_HOME", qgetenv("TAVRIN_TEST_TMP") + "/theme-data"); }

    void everyThemeFileHasAllKeys_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : { "Black", "Light", "Blue", "Pink", "Other" })
            QTest::newRow(name) << QString(":/images/StyleQss/%1ThemeConfig.ini").arg(name);
    }

    void everyThemeFileHasAllKeys()
    {
        QFETCH(QString, file);
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup("ThemeColor");
        QStringList expected;
#define THEME_KEY(name) expected << #name;
        THEME_COLOR_KEYS(THEME_KEY)
#undef THEME_KEY
        QCOMPARE(expected.size(), ThemeColor::keyCount);
        QStringList keys = settings.childKeys();
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
    }

    void loadsEachTheme_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("mainBg");
        // With a background image, the main background gains an alpha of 128: "30,30,30" becomes
        // "30,30,30,128".
        QTest::newRow("black") << 0 << false << "255,49,53"
                               << "30,30,30";
        QTest::newRow("black with image") << 0 << true << "255,49,53"
                                          << "30,30,30,128";
        QTest::newRow("light") << 1 << false << "255,49,53"
                               << "240,240,240";
        QTest::newRow("light with image") << 1 << true << "255,49,53"
                                          << "240,240,240,128";
        QTest::newRow("blue") << 2 << false << "0,128,255"
                              << "100,149,237";
        QTest::newRow("pink") << 3 << false << "235,0,235"
                              << "255,80,255";
        QTest::newRow("other built in") << 4 << false << "0,128,255"
                                        << "30,30,30";
        // Index 7 and index -1 both give the black values.
        QTest::newRow("unknown index is black") << 7 << false << "255,49,53"
                                                << "30,30,30";
        QTest::newRow("negative index is black") << -1 << false << "255,49,53"
                                                 << "30,30,30";
    }

    void loadsEachTheme()
    {
        QFETCH(int, index);
        QFETCH(bool, bgImage);
        QFETCH(QString, accent);
        QFETCH(QString, mainBg);
        DDataManager dm;
        dm.m_bgImageIsUsing = bgImage;
        dm.loadThemeColor(index);
        QCOMPARE(dm.m_themeColor.AllThemeColor, accent);
        QCOMPARE(dm.m_themeColor.MainWidgetBgColor, mainBg);
        QCOMPARE(dm.m_themeColor.TextFont, QString("Microsoft YaHei"));
        const QStringList all = fields(dm.m_themeColor);
        // All 68 fields are collected. The loop checks the first 67 as integer colours: three
        // components, or three or four with a background image. The '.' check rules out fractional
        // values.
        QCOMPARE(all.size(), 68);
        for (int i = 0; i < 67; ++i) {
            const int commas = all[i].count(',');
            QVERIFY2(!all[i].isEmpty() && !all[i].contains('.'), qPrintable(all[i]));
            QVERIFY2(bgImage ? (commas == 2 || commas == 3) : commas == 2, qPrintable(all[i]));
        }
        QCOMPARE(dm.m_boldTextFont.family(), QString("Microsoft YaHei"));
    }

    void otherThemeWithUserConfigurationReadsResourcesFolder()
    {
        DDataManager dm;
        // With m_userConfig set, index 4 resolves to the configDir file under resourcesDir()
        // rather than the compiled resource.
        dm.m_userConfig = true;
        QCOMPARE(dm.themeFilePath(4), DDataManager::resourcesDir() + "/configDir/OtherThemeConfig.ini");
        dm.loadThemeColor(4);
        QCOMPARE(dm.m_themeColor.AllThemeColor, QString("0,128,255"));
    }

    void normalisation_data()
    {
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Without an image, only exactly four components lose the last one, so "30,30,30,128"
        // becomes "30,30,30". Three or five components, and the empty string, are returned
        // unchanged. With an image nothing is dropped.
        QTest::newRow("four components lose alpha") << false << "30,30,30,128"
                                                    << "30,30,30";
        QTest::newRow("three stay") << false << "30,30,30"
                                    << "30,30,30";
        QTest::newRow("five stay") << false << "1,2,3,4,5"
                                   << "1,2,3,4,5";
        QTest::newRow("empty") << false << ""
                               << "";
        QTest::newRow("image keeps four") << true << "30,30,30,128"
                                          << "30,30,30,128";
        QTest::newRow("image keeps five") << true << "1,2,3,4,5"
                                          << "1,2,3,4,5";
    }

    void normalisation()
    {
        QFETCH(bool, bgImage);
        QFETCH(QString, in);
        QFETCH(QString, out);
        DDataManager dm;
        dm.m_bgImageIsUsing = bgImage;
        QCOMPARE(dm.normaliseThemeColor(in), out);
    }

    void fontsFollowTheTheme()
    {
        DDataManager dm;
        // Set to a dummy family first, so the test proves that loadThemeColor overwrites the font
        // rather than leaving an earlier value.
        dm.m_boldTextFont = QFont("Nothing");
        dm.loadThemeColor(2);
        QCOMPARE(dm.m_boldTextFont.family(), dm.m_themeColor.TextFont);
        QCOMPARE(dm.m_normalTextFont.family(), dm.m_themeColor.TextFont);
    }
};

QTEST_MAIN(TstThemeColor)
#include "tst_themecolor.moc"
