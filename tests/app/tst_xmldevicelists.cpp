// The device lists and custom-light default files shipped as resources.

#include "xmlTestFiles.h"

#include <QtTest>

using namespace xmltest;

// Reads the resource files of the config directory through one xmlInterface and checks the records
// each reader fills: model rows, identity rows and the per-scheme default keys of the custom-light
// files.
class TstXmlDeviceLists : public QObject
{
    Q_OBJECT

private:
    xmlInterface m_xml;
    // Lives as long as the test object, so a file copied out by one slot is reused by later slots,
    // and all copies are removed when the directory object is destroyed.
    QTemporaryDir m_dir;

    // The store reads files, so resources are copied out first.
    std::string copyOut(const QString &name)
    {
        const QString target = m_dir.filePath(name);
        // A file already copied by an earlier slot is kept as it is; QFile::copy does not
        // overwrite an existing target, so copying again would fail.
        if (!QFile::exists(target)) {
            // On a failed copy the empty string reaches the caller; modelList and
            // customLightDefaults check for it before reading, the other slots do not.
            if (!QFile::copy(":/images/configDir/" + name, target))
                return std::string();
        }
        return local(target);
    }

    // Renders each key as code@x,y joined by spaces, so one comparison checks both the order and
    // the grid positions; a key with code 26 at row 2, column 2 gives 26@2,2.
    static QByteArray keys(const std::list<CustomLedKeyItem> &items)
    {
        QByteArrayList out;
        for (const CustomLedKeyItem &item : items)
            out << QByteArray(item.keyCode) + "@" + QByteArray::number(item.indexX) + ","
                    + QByteArray::number(item.indexY);
        return out.join(' ');
    }

private slots:
    void modelList()
    {
        const std::string path = copyOut("hidList.xml");
        QVERIFY(!path.empty());
        std::list<HidListItem> items;
        m_xml.readHidList(path, items);
        QStringList rows;
        // The first arg call fills %1 to %4 with the four strings; each single-value arg call then
        // fills the lowest remaining marker, so keyNum goes to %5, width and height to %6x%7, and
        // addTime to %10.
        for (const HidListItem &i : items)
            rows << QString("%1|%2|%3|%4|%5|%6x%7|%8|%9|%10")
                        .arg(i.hidType, i.hidName, i.likeName, i.productName)
                        .arg(i.keyNum)
                        .arg(i.SizeWidth)
                        .arg(i.SizeHeight)
                        .arg(i.LanguageNum)
                        .arg(i.transparentImg)
                        .arg(i.addTime);
        const QStringList expected { "keyboard|KBD101RGB|KBD008RGB||84|521x210|31|0|2020/12/04 AM",
            "keyboard|KBD100RGB|KBD007RGB||68|594x210|31|0|2021/06/04 AM",
            "keyboard|Dongle|Dongle|2.4G|104|700x210|31|0|2020/12/04 AM",
            "keyboard|KBD155BTRGB|KBD010||82|575x240|31|0|2022/06/09 PM",
            "keyboard|KBD157BTRGB|KBD006||84|590x240|31|0|2022/06/13 AM",
            "keyboard|KBD156BTRGB|KBD010||82|575x240|31|0|2022/11/10 PM" };
        // Only the first six rows are compared whole; the last three are checked by prefix, which
        // leaves their final field unchecked.
        QCOMPARE(rows.mid(0, 6), expected);
        // The supported mouse has a model row, so identification keeps it.
        QCOMPARE(rows.size(), 9);
        QVERIFY(rows.at(6).startsWith("mouse|MSD001|MSD001||0|700x210|31|0|"));
        // So do the two keyboards with an LCD, wireless 82-key boards like KBD155BTRGB.
        QVERIFY(rows.at(7).startsWith("keyboard|KBD104BTRGB|KBD104BTRGB||82|575x240|31|0|"));
        QVERIFY(rows.at(8).startsWith("keyboard|KBD082BTRGB|KBD082BTRGB||82|575x240|31|0|"));
    }

    void supportedIdentities()
    {
        const std::string path = copyOut("hidListSupport.xml");
        std::list<HidSupportItem> items;
        m_xml.readHidListSupport(path, items);
        QStringList rows;
        for (const HidSupportItem &i : items)
            rows << QString("%1/%2 %3 %4").arg(i.Vid, i.Pid, i.hidType).arg(i.type);
        QCOMPARE(rows,
            QStringList({ "0416/B23C keyboard 0", "0416/C345 keyboard 0", "0C45/A21C mouse 1", "2E88/B30A keyboard 0",
                "0C45/7043 keyboard 0", "0C45/B12B keyboard 0", "05AC/024F keyboard 0", "1FC9/E8C7 keyboard 0",
                "1FC9/E8D8 keyboard 0" }));
        QCOMPARE(items.front().nucName, "NUC121");
    }

    // A hand-written list with a comment, a model element and an item element; the test expects
    // both elements to become items whatever their tag, and the comment to be skipped.
    void anyElementCountsAndCommentsAreSkipped()
    {
        const std::string path = local(m_dir.filePath("handmade.xml"));
        QVERIFY(writeBytes(path,
            "<hidList><!-- a comment --><model hidName=\"X1\" keyNum=\"7 keys\"/>"
            "<item hidName=\"X2\"/></hidList>"));
        std::list<HidListItem> items;
        m_xml.readHidList(path, items);
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(items.front().hidName, "X1");
        // The test expects keyNum "7 keys" to read as its leading number, 7.
        QCOMPARE(items.front().keyNum, 7);
        QCOMPARE(items.back().LanguageNum, 31); // absent layout number
        QCOMPARE(items.back().likeName, "");
        // Reading a file that does not exist leaves the list as it was, neither cleared nor added
        // to, so it still holds two items.
        m_xml.readHidList(local(m_dir.filePath("absent.xml")), items);
        QCOMPARE(items.size(), size_t(2));
    }

    // Each row names a default file, the key count of scheme 0 and the exact keys of scheme 1;
    // most files share the wasd group and differ only in where the four keys after it sit, for
    // example row 4, column 14 in the 68 family and column 15 for 82 and 83.
    void customLightDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scheme0");
        QTest::addColumn<QByteArray>("scheme1");
        const QByteArray wasd = "26@2,2 4@3,2 22@3,3 7@3,4";
        QTest::newRow("general") << "customLightDefaultConfig.xml" << 34 << wasd + " 82@4,16 80@5,15 81@5,16 79@5,17";
        QTest::newRow("34") << "customLightDefaultConfig_34.xml" << 11 << QByteArray("82@4,1 80@5,0 81@5,1 79@5,2");
        QTest::newRow("61") << "customLightDefaultConfig_61.xml" << 34 << wasd;
        for (const char *n : { "68", "80", "81", "84", "98" })
            QTest::newRow(n) << QString("customLightDefaultConfig_%1.xml").arg(n) << 34
                             << wasd + " 82@4,14 80@5,13 81@5,14 79@5,15";
        for (const char *n : { "82", "83" })
            QTest::newRow(n) << QString("customLightDefaultConfig_%1.xml").arg(n) << 34
                             << wasd + " 82@4,15 80@5,14 81@5,15 79@5,16";
    }

    void customLightDefaults()
    {
        QFETCH(QString, file);
        QFETCH(int, scheme0);
        QFETCH(QByteArray, scheme1);
        const std::string path = copyOut(file);
        QVERIFY(!path.empty());

        std::list<CustomLedKeyItem> first;
        m_xml.readCustomLightDefaultKeys(path, "0", first);
        QCOMPARE(int(first.size()), scheme0);
        // Every key of scheme 0 must be blue 0,0,255 with transparency 128.
        for (const CustomLedKeyItem &k : first)
            QVERIFY(k.colorR == 0 && k.colorG == 0 && k.colorB == 255 && k.transparentNum == 128);

        std::list<CustomLedKeyItem> second;
        m_xml.readCustomLightDefaultKeys(path, "1", second);
        QCOMPARE(keys(second), scheme1);
        // Every key of scheme 1 must be red 255,0,0 with transparency 128.
        for (const CustomLedKeyItem &k : second)
            QVERIFY(k.colorR == 255 && k.colorG == 0 && k.colorB == 0 && k.transparentNum == 128);

        std::list<CustomLedKeyItem> none;
        // The test expects reads of schemes 2 and 7 to add nothing; reusing one list checks both
        // at once.
        m_xml.readCustomLightDefaultKeys(path, "2", none);
        m_xml.readCustomLightDefaultKeys(path, "7", none);
        QVERIFY(none.empty());
    }

    void generalLetterBlock()
    {
        std::list<CustomLedKeyItem> items;
        m_xml.readCustomLightDefaultKeys(copyOut("customLightDefaultConfig.xml"), "0", items);
        QCOMPARE(keys(items),
            QByteArray("20@2,1 26@2,2 8@2,3 21@2,4 23@2,5 28@2,6 24@2,7 12@2,8 18@2,9 19@2,10 47@2,11 48@2,12 49@2,14 "
                       "4@3,2 22@3,3 7@3,4 9@3,5 10@3,6 11@3,7 13@3,8 14@3,9 15@3,10 51@3,11 52@3,12 "
                       "29@4,2 27@4,3 6@4,4 25@4,5 5@4,6 17@4,7 16@4,8 54@4,9 55@4,10 56@4,11"));
        QStringList labels;
        for (const CustomLedKeyItem &k : items)
            labels << QString::fromUtf8(k.codeName);
        // Positions 10 to 12 of the list are the bracket and backslash keys, whose labels are two
        // characters each.
        QCOMPARE(labels.mid(10, 3), QStringList({ "[{", "]}", "\\|" }));
        QCOMPARE(labels.at(23), QString("' \"")); // entity-encoded in the file
        QCOMPARE(labels.at(22), QString("; :"));
    }
};

QTEST_GUILESS_MAIN(TstXmlDeviceLists)
#include "tst_xmldevicelists.moc"
