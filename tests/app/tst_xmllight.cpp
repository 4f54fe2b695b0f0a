// Light zones and items, DPI levels, colour swatches and custom-light schemes of
// a profile.

#include "xmlTestFiles.h"

#include <QtTest>

using namespace xmltest;

// Builds profiles with createXmlFile and addProfile, then drives the light, DPI, colour-swatch and
// custom-light calls against them, checking both what the readers return and, where the layout
// matters, the exact bytes written.
class TstXmlLight : public QObject
{
    Q_OBJECT

private:
    xmlInterface m_xml;

    static colorInfoData light(int zone, int type, int base)
    {
        // Fills the fourteen fields in order: zone, type, then base+1 to base+12, so every field
        // of a round trip differs from the others; light(1, 2, 20) gives ledBrightness 21 through
        // ledUpdate 32, as the bytes checked in lightItemsPerZone show.
        return colorInfoData { zone, type, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7,
            base + 8, base + 9, base + 10, base + 11, base + 12 };
    }

    static QByteArray fields(const colorInfoData &d)
    {
        // Reads the record as fourteen consecutive int32_t values starting at ledKeyboardOrSide,
        // so it relies on colorInfoData being exactly those fields in that order.
        const int32_t *p = &d.ledKeyboardOrSide;
        QByteArrayList out;
        for (int i = 0; i < 14; ++i)
            out << QByteArray::number(p[i]);
        return out.join(',');
    }

    static CustomLedKeyItem ledKey(const char *code, const char *name, int x, int y)
    {
        // Value-initialised, so the colour fields not set here stay zero and the key is red
        // 255,0,0 with transparency 128; code and name must fit keyCode and codeName for strcpy.
        CustomLedKeyItem item {};
        std::strcpy(item.keyCode, code);
        std::strcpy(item.codeName, name);
        item.indexX = x;
        item.indexY = y;
        item.colorR = 255;
        item.transparentNum = 128;
        return item;
    }

    static QByteArray keyCodes(const std::list<CustomLedKeyItem> &items)
    {
        QByteArrayList out;
        for (const CustomLedKeyItem &item : items)
            out << item.keyCode;
        return out.join(',');
    }

    void newProfile(const std::string &path, int kind = 0)
    {
        // A failed QVERIFY here returns only from this helper; the test is still marked failed,
        // but the calling slot carries on.
        QVERIFY(m_xml.createXmlFile(path));
        QVERIFY(m_xml.addProfile(path, "1", "A", "", "", kind));
    }

private slots:
    void lightItemsPerZone()
    {
        TempFile file;
        newProfile(file.path());
        // Two items in zone 0 with types 2 and 10 and one in zone 1 with type 2, so every lookup
        // below must match zone and type together.
        QVERIFY(m_xml.addLightItem(file.path(), "1", light(0, 2, 10)));
        QVERIFY(m_xml.addLightItem(file.path(), "1", light(1, 2, 20)));
        QVERIFY(m_xml.addLightItem(file.path(), "1", light(0, 10, 30)));
        QVERIFY(bytes(file.path())
                    .contains("<item ledKeyboardOrSide=\"1\" ledType=\"2\" ledBrightness=\"21\" ledSpeed=\"22\" "
                              "ledModeR=\"23\" ledModeG=\"24\" ledModeB=\"25\" ledBgR=\"26\" ledBgG=\"27\" "
                              "ledBgB=\"28\" ledDirection=\"29\" ledModeType=\"30\" ledOpenOrClose=\"31\" "
                              "ledUpdate=\"32\" />"));

        colorInfoData read {};
        QVERIFY(m_xml.readLightItem(file.path(), "1", 0, 2, read));
        QCOMPARE(fields(read), fields(light(0, 2, 10)));
        QVERIFY(m_xml.readLightItem(file.path(), "1", 1, 2, read));
        QCOMPARE(fields(read), fields(light(1, 2, 20)));
        // An item exists only where both zone and type match: type 10 is in zone 0 alone, and zone
        // 2 has no items.
        QVERIFY(m_xml.lightItemExists(file.path(), "1", 0, 10));
        QVERIFY(!m_xml.lightItemExists(file.path(), "1", 1, 10));
        QVERIFY(!m_xml.lightItemExists(file.path(), "1", 2, 2));

        // A mode without an item: false, record as passed.
        colorInfoData untouched = light(5, 5, 50);
        QVERIFY(!m_xml.readLightItem(file.path(), "1", 2, 2, untouched));
        // Profile "9" does not exist, which also gives false and leaves the record untouched.
        QVERIFY(!m_xml.readLightItem(file.path(), "9", 0, 2, untouched));
        QCOMPARE(fields(untouched), fields(light(5, 5, 50)));

        // Updating with another ledType renames the item's mode.
        QVERIFY(m_xml.updateLightItem(file.path(), "1", 0, 2, light(0, 7, 40)));
        QVERIFY(!m_xml.lightItemExists(file.path(), "1", 0, 2));
        QVERIFY(m_xml.readLightItem(file.path(), "1", 0, 7, read));
        QCOMPARE(fields(read), fields(light(0, 7, 40)));

        // readLightItemOpenOrClose returns ledOpenOrClose, the eleventh value after base: 40 + 11
        // = 51 for the item written by updateLightItem.
        QCOMPARE(m_xml.readLightItemOpenOrClose(file.path(), "1", 0, 7), 51);
        QVERIFY(m_xml.setLightItemOpenOrClose(file.path(), "1", 0, 7, 1));
        QCOMPARE(m_xml.readLightItemOpenOrClose(file.path(), "1", 0, 7), 1);
        // A type with no item reads 0, and setting it returns false and leaves the file byte for
        // byte as it was.
        QCOMPARE(m_xml.readLightItemOpenOrClose(file.path(), "1", 0, 99), 0);
        const QByteArray before = bytes(file.path());
        QVERIFY(!m_xml.setLightItemOpenOrClose(file.path(), "1", 0, 99, 1));
        QCOMPARE(bytes(file.path()), before);
    }

    // The item's attributes come in another order and most are missing; the test expects them
    // found by name, absent ones read as 0, and zone and type taken from the arguments 1 and 3 in
    // place of the 9s and 90s passed in.
    void lightItemReadByAttributeName()
    {
        TempFile file;
        QVERIFY(writeBytes(file.path(),
            "<Parameters><config index=\"1\"><light1>"
            "<item ledOpenOrClose=\"1\" ledBrightness=\"4\" ledType=\"3\"/>"
            "</light1></config></Parameters>"));
        colorInfoData read = light(9, 9, 90);
        QVERIFY(m_xml.readLightItem(file.path(), "1", 1, 3, read));
        QCOMPARE(fields(read), QByteArray("1,3,4,0,0,0,0,0,0,0,0,0,1,0"));
        QCOMPARE(m_xml.readLightItemOpenOrClose(file.path(), "1", 1, 3), 1);
    }

    void zoneAttributes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("keyboard") << 0;
        QTest::newRow("mouse") << 1;
    }

    void zoneAttributes()
    {
        QFETCH(int, kind);
        TempFile file;
        newProfile(file.path(), kind);
        // A new profile's defaults: zone 0's usingIndex reads 2, and the switch, synchronize and
        // link values read 0.
        QCOMPARE(m_xml.getLightUsingIndex(file.path(), "1", 0), 2);
        QCOMPARE(m_xml.getLightOpenOrClose(file.path(), "1"), 0);
        QCOMPARE(m_xml.getSynchronizeStatus(file.path(), "1"), 0);
        QCOMPARE(m_xml.getLightLinkStatus(file.path(), "1", 1), 0);

        QVERIFY(m_xml.setLightUsingIndex(file.path(), "1", 2, 100));
        QVERIFY(m_xml.setLightOpenOrClose(file.path(), "1", 1));
        QVERIFY(m_xml.setSynchronizeStatus(file.path(), "1", 1));
        QVERIFY(m_xml.setLightLinkStatus(file.path(), "1", 2, 1));
        QCOMPARE(m_xml.getLightUsingIndex(file.path(), "1", 2), 100);
        // Setting zone 2 leaves zone 1 at its default of 2.
        QCOMPARE(m_xml.getLightUsingIndex(file.path(), "1", 1), 2);
        QCOMPARE(m_xml.getLightOpenOrClose(file.path(), "1"), 1);
        QCOMPARE(m_xml.getSynchronizeStatus(file.path(), "1"), 1);
        QCOMPARE(m_xml.getLightLinkStatus(file.path(), "1", 2), 1);
        // A keyboard's zones get linkStatus appended after usingIndex.
        QVERIFY(bytes(file.path()).contains("<light2 usingIndex=\"100\" linkStatus=\"1\" />"));
    }

    void zoneOutsideRangeChangesNothing_data()
    {
        QTest::addColumn<int>("zone");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }

    void zoneOutsideRangeChangesNothing()
    {
        QFETCH(int, zone);
        TempFile file;
        newProfile(file.path());
        const QByteArray before = bytes(file.path());
        // Out of range, the getters return 1 for usingIndex and 0 for linkStatus, unlike the 2 of
        // a zone in range.
        QCOMPARE(m_xml.getLightUsingIndex(file.path(), "1", zone), 1);
        QCOMPARE(m_xml.getLightLinkStatus(file.path(), "1", zone), 0);
        // Return values are ignored here; only the unchanged bytes at the end decide the test.
        m_xml.setLightUsingIndex(file.path(), "1", zone, 5);
        m_xml.setLightLinkStatus(file.path(), "1", zone, 5);
        m_xml.addLightItem(file.path(), "1", light(zone, 1, 0));
        m_xml.updateLightItem(file.path(), "1", zone, 1, light(zone, 1, 0));
        QVERIFY(!m_xml.lightItemExists(file.path(), "1", zone, 1));
        QCOMPARE(bytes(file.path()), before);
    }

    void dpiLevels()
    {
        TempFile file;
        newProfile(file.path(), 1);
        // No dpi usingIndex attribute is written when the profile is made, yet the getter reads 1.
        QCOMPARE(m_xml.getDpiUsingIndex(file.path(), "1"), 1);
        QVERIFY(!bytes(file.path()).contains("<dpi usingIndex"));
        QVERIFY(m_xml.setDpiUsingIndex(file.path(), "1", 3));
        QCOMPARE(m_xml.getDpiUsingIndex(file.path(), "1"), 3);
        // saveDpiUsingIndex and setDpiUsingIndex both change the value the getter returns.
        QVERIFY(m_xml.saveDpiUsingIndex(file.path(), "1", 2));
        QCOMPARE(m_xml.getDpiUsingIndex(file.path(), "1"), 2);

        // dpiInfoData fields run selectStatus, index, isXY, dpiX, dpiY and the three colours: the
        // second item's 0, 2, 1, 1600, 1200 shows up as index 2, selectStatus 0, isXY 1 in the
        // bytes below.
        QVERIFY(m_xml.addDpiItem(file.path(), "1", dpiInfoData { 1, 1, 0, 800, 800, 255, 0, 0 }));
        QVERIFY(m_xml.addDpiItem(file.path(), "1", dpiInfoData { 0, 2, 1, 1600, 1200, 0, 255, 0 }));
        QVERIFY(bytes(file.path())
                    .contains("<item index=\"2\" selectStatus=\"0\" isXY=\"1\" dpiX=\"1600\" dpiY=\"1200\" "
                              "dpiColorR=\"0\" dpiColorG=\"255\" dpiColorB=\"0\" />"));
        QVERIFY(m_xml.updateDpiItem(file.path(), "1", 2, dpiInfoData { 1, 2, 0, 3200, 3200, 0, 0, 255 }));
        const QByteArray before = bytes(file.path());
        // Index 7 has no item: the update still returns true but changes no byte.
        QVERIFY(m_xml.updateDpiItem(file.path(), "1", 7, dpiInfoData {}));
        QCOMPARE(bytes(file.path()), before);

        std::list<dpiInfoData> levels;
        m_xml.readDpiItems(file.path(), "1", levels);
        QCOMPARE(levels.size(), size_t(2));
        const dpiInfoData &second = levels.back();
        QCOMPARE(second.selectStatus, 1);
        QCOMPARE(second.index, 2);
        QCOMPARE(second.dpiX, 3200);
        QCOMPARE(second.dpiColorB, 255);
    }

    void colourSwatches()
    {
        TempFile file;
        newProfile(file.path());
        // The first CustomColorItem field is the index that removeCustomColor matches, so removing
        // "1" leaves swatches 0 and 2.
        QVERIFY(m_xml.addCustomColor(file.path(), "1", CustomColorItem { 0, 1, 10, 20, 30, 128 }));
        QVERIFY(m_xml.addCustomColor(file.path(), "1", CustomColorItem { 1, 1, 40, 50, 60, 128 }));
        QVERIFY(m_xml.addCustomColor(file.path(), "1", CustomColorItem { 2, 1, 70, 80, 90, 128 }));
        QVERIFY(m_xml.removeCustomColor(file.path(), "1", "1"));
        std::list<CustomColorItem> swatches;
        m_xml.readCustomColors(file.path(), "1", swatches);
        QCOMPARE(swatches.size(), size_t(2));
        QCOMPARE(swatches.front().colorB, 30);
        QCOMPARE(swatches.back().index, 2);
        QCOMPARE(swatches.back().colorR, 70);
        QCOMPARE(swatches.back().transparentNum, 128);
    }

    void customLightSchemes()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        QVERIFY(m_xml.addProfile(file.path(), "2", "1", "", "", 0)); // named "1": not profile 1
        QVERIFY(m_xml.addProfile(file.path(), "1", "A", "", "", 0));
        // Schemes 0, 1 and 2, all UnUsing with usingFlagIndex -1, so none is in use yet and the
        // lookup gives -1.
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_xml.addCustomLed(file.path(), "1", QByteArray::number(i).constData(),
                QByteArray("Custom ").append(QByteArray::number(i)).constData(), "UnUsing", -1));
        QCOMPARE(m_xml.findUsingCustomLed(file.path(), "1"), -1);

        // Keys go to scheme 2 (codes 4 and 52) and to scheme 0 (code 26).
        QVERIFY(m_xml.addCustomLedKey(file.path(), "1", "2", ledKey("4", "A", 3, 2)));
        QVERIFY(m_xml.addCustomLedKey(file.path(), "1", "2", ledKey("52", "' \"", 3, 12)));
        QVERIFY(m_xml.addCustomLedKey(file.path(), "1", "0", ledKey("26", "W", 2, 2)));
        QVERIFY(m_xml.setCustomLedUsing(file.path(), "1", "2", "Using", 0));
        QVERIFY(m_xml.setCustomLedUsing(file.path(), "1", "0", "Using", 1));
        // Scheme 0 holds usingFlagIndex 1 and scheme 2 holds 0; here and in
        // usingSchemeFoundByAttributeName the expected result is the index of the scheme whose
        // usingFlagIndex is 1.
        QCOMPARE(m_xml.findUsingCustomLed(file.path(), "1"), 0);
        QVERIFY(m_xml.renameCustomLed(file.path(), "1", "2", "Mine"));
        QVERIFY(bytes(file.path())
                    .contains("<customLed index=\"2\" name=\"Mine\" isUsing=\"Using\" "
                              "usingFlagIndex=\"0\">"));

        std::list<CustomLedInfo> schemes;
        m_xml.readCustomLedList(file.path(), "1", schemes);
        QCOMPARE(schemes.size(), size_t(3));
        QCOMPARE(schemes.back().name, "Mine");
        QCOMPARE(schemes.back().isUsing, "Using");
        QCOMPARE(schemes.back().usingFlagIndex, 0);
        schemes.clear();
        // Profile 2 has no schemes, so its list stays empty even though its name is "1".
        m_xml.readCustomLedList(file.path(), "2", schemes);
        QVERIFY(schemes.empty());

        std::list<CustomLedKeyItem> keys;
        m_xml.readCustomLedKeysByFlag(file.path(), "1", "0", keys); // slot 0 is the third scheme
        // The two readers look schemes up differently: slot "0" names scheme 2 and gives 4,52,
        // while scheme index "0" gives 26.
        QCOMPARE(keyCodes(keys), QByteArray("4,52"));
        // The name holding a quote and a double quote comes back unchanged through the file.
        QCOMPARE(keys.back().codeName, "' \"");
        QCOMPARE(keys.back().indexY, 12);
        keys.clear();
        m_xml.readCustomLedKeys(file.path(), "1", "0", keys);
        QCOMPARE(keyCodes(keys), QByteArray("26"));

        QVERIFY(m_xml.clearCustomLedKeys(file.path(), "1", "2"));
        keys.clear();
        m_xml.readCustomLedKeys(file.path(), "1", "2", keys);
        QVERIFY(keys.empty());
        // With no keys left, the scheme element is written self-closing.
        QVERIFY(bytes(file.path())
                    .contains("<customLed index=\"2\" name=\"Mine\" isUsing=\"Using\" "
                              "usingFlagIndex=\"0\" />"));

        // A missing scheme changes nothing.
        const QByteArray before = bytes(file.path());
        QVERIFY(!m_xml.renameCustomLed(file.path(), "1", "8", "x"));
        QVERIFY(!m_xml.setCustomLedUsing(file.path(), "1", "8", "Using", 0));
        // Adding a key to a scheme that does not exist still returns true, but no byte changes.
        QVERIFY(m_xml.addCustomLedKey(file.path(), "1", "8", ledKey("4", "A", 3, 2)));
        // Profile 7 does not exist, so no scheme is added.
        QVERIFY(!m_xml.addCustomLed(file.path(), "7", "0", "x", "UnUsing", -1));
        QCOMPARE(bytes(file.path()), before);
    }

    void usingSchemeFoundByAttributeName()
    {
        TempFile file;
        QVERIFY(writeBytes(file.path(),
            "<Parameters><config index=\"1\"><customLight>"
            "<customLed usingFlagIndex=\"-1\" index=\"0\"/>"
            "<customLed usingFlagIndex=\"1\" name=\"x\" index=\"4\"/>"
            "</customLight></config></Parameters>"));
        QCOMPARE(m_xml.findUsingCustomLed(file.path(), "1"), 4);
    }

    // A profile without a customLight element: adding or clearing keys fails without writing, and
    // no scheme counts as in use.
    void schemeOperationsWithoutCustomLight()
    {
        TempFile file;
        const QByteArray content = "<Parameters><config index=\"1\"/></Parameters>";
        QVERIFY(writeBytes(file.path(), content));
        QVERIFY(!m_xml.addCustomLedKey(file.path(), "1", "0", ledKey("4", "A", 3, 2)));
        QVERIFY(!m_xml.clearCustomLedKeys(file.path(), "1", "0"));
        QCOMPARE(bytes(file.path()), content);
        QCOMPARE(m_xml.findUsingCustomLed(file.path(), "1"), -1);
    }
};

QTEST_GUILESS_MAIN(TstXmlLight)
#include "tst_xmllight.moc"
