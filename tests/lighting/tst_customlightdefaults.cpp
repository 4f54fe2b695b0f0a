// The five custom-light schemes of a new keyboard profile and the default key
// colours chosen by the model's key count.
#include "DDataManager.h"
#include "customLightDefaults.h"
#include "xmlInterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Renders each item as "keyCode@indexX,indexY" and joins them with spaces, so a whole scheme,
// order included, compares as one string such as "26@2,2 4@3,2".
QString keys(const std::list<CustomLedKeyItem> &items)
{
    QStringList out;
    for (const CustomLedKeyItem &k : items)
        out << QStringLiteral("%1@%2,%3").arg(QString::fromUtf8(k.keyCode)).arg(k.indexX).arg(k.indexY);
    return out.join(' ');
}

} // namespace

// Each test builds a profile file in the temporary directory, writes default schemes into profile
// "3" through customLightDefaults, and reads them back through the same xmlInterface.
class TstCustomLightDefaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by newProfileFile; a test must call that before writing or reading schemes.
    std::string m_path;
    xmlInterface m_xml;

    // Creates the file with two profiles. Profile "1" is there so the tests can show that writes
    // to profile "3" leave it empty.
    void newProfileFile()
    {
        // encodeName gives the path in the local 8-bit encoding that xmlInterface takes as a
        // std::string.
        m_path = QFile::encodeName(m_dir.filePath("tavrinProFile.xml")).toStdString();
        QVERIFY(m_xml.createXmlFile(m_path));
        QVERIFY(m_xml.addProfile(m_path, "1", "P1", "", "", 0));
        QVERIFY(m_xml.addProfile(m_path, "3", "P3", "", "", 0));
    }

    // readCustomLedKeys' result is not checked, so a scheme that cannot be read comes back as an
    // empty list, the same as an empty scheme.
    std::list<CustomLedKeyItem> schemeKeys(const char *scheme, const char *profile = "3")
    {
        std::list<CustomLedKeyItem> items;
        m_xml.readCustomLedKeys(m_path, profile, scheme, items);
        return items;
    }

private slots:
    // Fills the key-count map of the DDataManager singleton that the file choice is tested
    // against. The singleton keeps these entries for every test that follows. KBD081BTRGB has the
    // same count, 82, as MODEL82.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QMap<QString, int> &keyNums = DDataManager::instance()->m_keyNumMap;
        const QList<QPair<QString, int>> models { { "MODEL34", 34 }, { "MODEL61", 61 }, { "MODEL68", 68 },
            { "MODEL69", 69 }, { "MODEL80", 80 }, { "MODEL81", 81 }, { "MODEL82", 82 }, { "KBD081BTRGB", 82 },
            { "MODEL83", 83 }, { "MODEL84", 84 }, { "MODEL97", 97 }, { "MODEL99", 99 }, { "MODEL104", 104 } };
        for (const auto &m : models)
            keyNums.insert(m.first, m.second);
    }

    // The file is chosen mostly by key count: 69 shares 84's file, and 97 and 99 share _98. Counts
    // 80 and 104, unlisted models and an empty device all fall back to the general file.
    // KBD081BTRGB gets _80 although its count is 82.
    void fileByKeyCount_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("file");
        QTest::newRow("34") << "MODEL34"
                            << "customLightDefaultConfig_34.xml";
        QTest::newRow("61") << "MODEL61"
                            << "customLightDefaultConfig_61.xml";
        QTest::newRow("68") << "MODEL68"
                            << "customLightDefaultConfig_68.xml";
        QTest::newRow("69 takes 84") << "MODEL69"
                                     << "customLightDefaultConfig_84.xml";
        QTest::newRow("80 takes the general file") << "MODEL80"
                                                   << "customLightDefaultConfig.xml";
        QTest::newRow("81") << "MODEL81"
                            << "customLightDefaultConfig_81.xml";
        QTest::newRow("82") << "MODEL82"
                            << "customLightDefaultConfig_82.xml";
        QTest::newRow("82 of the one model") << "KBD081BTRGB"
                                             << "customLightDefaultConfig_80.xml";
        QTest::newRow("83") << "MODEL83"
                            << "customLightDefaultConfig_83.xml";
        QTest::newRow("84") << "MODEL84"
                            << "customLightDefaultConfig_84.xml";
        QTest::newRow("97") << "MODEL97"
                            << "customLightDefaultConfig_98.xml";
        QTest::newRow("99") << "MODEL99"
                            << "customLightDefaultConfig_98.xml";
        QTest::newRow("other count") << "MODEL104"
                                     << "customLightDefaultConfig.xml";
        QTest::newRow("unlisted model") << "NOSUCHMODEL"
                                        << "customLightDefaultConfig.xml";
        QTest::newRow("no device") << ""
                                   << "customLightDefaultConfig.xml";
    }
    void fileByKeyCount()
    {
        QFETCH(QString, device);
        QFETCH(QString, file);
        QCOMPARE(customLightDefaults::defaultFileNameForDevice(device), file);
        // Every file the choice can name must also exist under :/images/configDir/ in the
        // resources.
        QVERIFY(QFile::exists(":/images/configDir/" + file));
    }

    // The first two schemes are named and in use with flag indexes 0 and 1; the other three are
    // "Custom n", unused, with -1.
    void newProfileHasFiveSchemes()
    {
        newProfileFile();
        customLightDefaults::createDefaultCustomLight(&m_xml, m_path, 3, "MODEL84");
        std::list<CustomLedInfo> schemes;
        m_xml.readCustomLedList(m_path, "3", schemes);
        QStringList shown;
        for (const CustomLedInfo &s : schemes)
            shown << QStringLiteral("%1|%2|%3|%4").arg(s.index, s.name, s.isUsing).arg(s.usingFlagIndex);
        QCOMPARE(shown,
            QStringList({ "0|Alphabets|Using|0", "1|WASD+Arrows|Using|1", "2|Custom 3|UnUsing|-1",
                "3|Custom 4|UnUsing|-1", "4|Custom 5|UnUsing|-1" }));
        // The other profile is left alone.
        std::list<CustomLedInfo> other;
        m_xml.readCustomLedList(m_path, "1", other);
        QVERIFY(other.empty());

        const std::list<CustomLedKeyItem> letters = schemeKeys("0");
        // The letters scheme on an 84-key model holds 34 keys, all blue (0, 0, 255) with
        // transparency 128, and its first key is named "Q".
        QCOMPARE(letters.size(), size_t(34));
        for (const CustomLedKeyItem &k : letters) {
            QCOMPARE(QList<int>({ k.colorR, k.colorG, k.colorB, k.transparentNum }), QList<int>({ 0, 0, 255, 128 }));
        }
        QCOMPARE(QString::fromUtf8(letters.front().codeName), QStringLiteral("Q"));
        for (const char *scheme : { "2", "3", "4" })
            QVERIFY(schemeKeys(scheme).empty());
    }

    // The second scheme is the four wasd keys followed by four arrow keys whose columns depend on
    // the layout: 15–17 in the general file, 13–15 for KBD081BTRGB, 14–16 for MODEL82. The 61-key
    // layout has no arrows, and the 34-key pad has only the arrows, at columns 0–2.
    void secondSchemeByModel_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected");
        const QString wasd = "26@2,2 4@3,2 22@3,3 7@3,4";
        QTest::newRow("general file") << "MODEL80" << wasd + " 82@4,16 80@5,15 81@5,16 79@5,17";
        QTest::newRow("the one 82-key model") << "KBD081BTRGB" << wasd + " 82@4,14 80@5,13 81@5,14 79@5,15";
        QTest::newRow("other 82-key model") << "MODEL82" << wasd + " 82@4,15 80@5,14 81@5,15 79@5,16";
        QTest::newRow("61 keys, no arrows") << "MODEL61" << wasd;
        QTest::newRow("number pad") << "MODEL34"
                                    << "82@4,1 80@5,0 81@5,1 79@5,2";
    }
    void secondSchemeByModel()
    {
        QFETCH(QString, device);
        QFETCH(QString, expected);
        newProfileFile();
        customLightDefaults::createDefaultCustomLight(&m_xml, m_path, 3, device);
        const std::list<CustomLedKeyItem> items = schemeKeys("1");
        // keys() keeps the read order, so the order of the scheme is checked as well as its
        // content.
        QCOMPARE(keys(items), expected);
        for (const CustomLedKeyItem &k : items)
            QCOMPARE(QList<int>({ k.colorR, k.colorG, k.colorB }), QList<int>({ 255, 0, 0 }));
    }

    void numberPadLetters()
    {
        newProfileFile();
        customLightDefaults::createDefaultCustomLight(&m_xml, m_path, 3, "MODEL34");
        // On the 34-key pad the letters scheme holds 11 keys in rows 2–5 and columns 3–5, not the
        // 34 of a full layout.
        QCOMPARE(keys(schemeKeys("0")),
            QStringLiteral("95@2,3 96@2,4 97@2,5 92@3,3 93@3,4 94@3,5 89@4,3 90@4,4 91@4,5 98@5,3 99@5,5"));
    }

    void importAppendsToTheSchemeOnly()
    {
        newProfileFile();
        customLightDefaults::createDefaultCustomLight(&m_xml, m_path, 3, "MODEL61");
        customLightDefaults::importDefaultCustomLightKeys(&m_xml, m_path, 3, 1, "MODEL61");
        // 8 is the four keys that createDefaultCustomLight wrote plus the same four appended
        // again: the import adds to the scheme and keeps the duplicates.
        QCOMPARE(schemeKeys("1").size(), size_t(8));
        QCOMPARE(schemeKeys("0").size(), size_t(34));
        // A scheme the file has no keys for adds nothing.
        customLightDefaults::importDefaultCustomLightKeys(&m_xml, m_path, 3, 3, "MODEL61");
        QVERIFY(schemeKeys("3").empty());
    }
    // A new profile's five schemes and the keys of its first two go into the
    // file in one write, and the keys of one scheme in one write: not one
    // write per key or per scheme (each write waits for the disk).
    void oneWritePerScheme()
    {
        newProfileFile();
        // Counts the file writes that xmlInterface reports.
        QSignalSpy written(&m_xml, &xmlInterface::sigFileWritten);
        customLightDefaults::createDefaultCustomLight(&m_xml, m_path, 3, "MODEL61");
        // The read between the two checks must not raise the count.
        QCOMPARE(schemeKeys("0").size(), size_t(34));
        QCOMPARE(written.count(), 1);
        written.clear();
        customLightDefaults::importDefaultCustomLightKeys(&m_xml, m_path, 3, 1, "MODEL61");
        QCOMPARE(written.count(), 1);
        customLightDefaults::importDefaultCustomLightKeys(&m_xml, m_path, 3, 3, "MODEL61");
        // The spy is not cleared after the first import, so 1 means the import into a scheme with
        // no keys added no write.
        QCOMPARE(written.count(), 1);
    }
};

QTEST_MAIN(TstCustomLightDefaults)
#include "tst_customlightdefaults.moc"
