/*
 * Tests QtLinguist, covering three areas: the mapping from a system locale to a language number
 * from 1 to 15, the table of translation files for each number, and loading a language by number.
 * It also checks that a failed file load leaves no translator behind, so Qt returns the source
 * texts. The tests read m_languageFiles and m_translator directly and create a new QtLinguist for
 * each case.
 */
#include "QtLinguist.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

class TstLinguist : public QObject
{
    Q_OBJECT

private slots:
    // Points the user data location into TAVRIN_TEST_TMP before any QtLinguist is created, so the
    // test never touches the real home folder.
    void initTestCase() { qputenv("XDG_DATA_HOME", qgetenv("TAVRIN_TEST_TMP") + "/linguist-data"); }

    void localeMapping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        // The rows cover several rules. Chinese is split by region: zh_CN gives 1, while zh_TW and
        // zh_HK both give 2. A language without its own number, such as Dutch, gives 3, the same
        // as English. German is matched by language alone, so de_AT gives 10.
        QTest::newRow("Chinese, China") << "zh_CN" << 1;
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
        QTest::newRow("English") << "en_US" << 3;
        QTest::newRow("Dutch") << "nl_NL" << 3;
        QTest::newRow("Japanese") << "ja_JP" << 4;
        QTest::newRow("Korean") << "ko_KR" << 5;
        QTest::newRow("Russian") << "ru_RU" << 6;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("Spanish") << "es_ES" << 8;
        QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
        QTest::newRow("German") << "de_AT" << 10;
        QTest::newRow("Italian") << "it_IT" << 11;
        QTest::newRow("Polish") << "pl_PL" << 12;
        QTest::newRow("French, Canada") << "fr_CA" << 13;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
    }

    void localeMapping()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    void languageFiles()
    {
        QtLinguist linguist;
        // Fifteen entries, keyed 1 to 15. The checks at 1, 9 and 15 pin both ends of the range.
        // Number 9 (pt_BR above) maps to Portugal.qm.
        QCOMPARE(linguist.m_languageFiles.size(), 15);
        QCOMPARE(linguist.m_languageFiles.value(1), QString("Zh_SM.qm"));
        QCOMPARE(linguist.m_languageFiles.value(9), QString("Portugal.qm"));
        QCOMPARE(linguist.m_languageFiles.value(15), QString("Czech.qm"));
        // The build ships a compiled file for every language.
        for (const QString &file : linguist.m_languageFiles)
            QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/../Resources/translation/" + file),
                qPrintable(file));
    }

    void loadLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("loaded");
        // 0, 16 and -1 lie outside 1 to 15, so loadLanguage must refuse them.
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("sixteen") << 16 << false;
        QTest::newRow("minus one") << -1 << false;
        QTest::newRow("English") << 3 << true;
        QTest::newRow("German") << 10 << true;
        QTest::newRow("Czech") << 15 << true;
    }

    void loadLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, loaded);
        QtLinguist linguist;
        QCOMPARE(linguist.loadLanguage(language), loaded);
    }

    void missingFileFallsBackToSourceTexts()
    {
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(10));
        // German was loaded first. A later failed load must remove it rather than keep the old
        // translator, so "Login" comes back untranslated.
        QVERIFY(!linguist.loadLanguageFile(QCoreApplication::applicationDirPath() + "/no-such.qm"));
        QVERIFY(linguist.m_translator.isEmpty());
        QCOMPARE(QCoreApplication::translate("DLoginWidget", "Login"), QString("Login"));
    }
};

QTEST_MAIN(TstLinguist)
#include "tst_linguist.moc"
