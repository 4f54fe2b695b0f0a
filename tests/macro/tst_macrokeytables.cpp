// The tables that turn Windows virtual-key codes into HID usages and labels,
// built from the built-in key-layout file.

#include "DMacroPage.h"

#include <QtTest>

// Each DMacroPage fills vkToHidMap and vkToLabelMap from the built-in layout when it is
// constructed. Every slot either checks the tables of a freshly built page or clears them first so
// that parseKeyboardInfo can be tested alone.
class TstMacroKeyTables : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a virtual-key code, the HID usage it must map to and its label. The "gap" row
    // expects code 0 itself to be present, with usage 0 and label "-".
    void builtInLayout_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("hid");
        QTest::addColumn<QString>("label");
        QTest::newRow("gap") << 0 << 0 << "-";
        QTest::newRow("backspace") << 8 << 42 << "Backspace";
        QTest::newRow("esc") << 27 << 41 << "Esc";
        QTest::newRow("space") << 32 << 44 << "Space";
        QTest::newRow("prtsc") << 44 << 70 << "PrtSc";
        QTest::newRow("0") << 48 << 39 << "0)";
        QTest::newRow("1") << 49 << 30 << "1!";
        QTest::newRow("9") << 57 << 38 << "9(";
        QTest::newRow("A") << 65 << 4 << "A";
        QTest::newRow("Z") << 90 << 29 << "Z";
        QTest::newRow("left win") << 91 << 227 << "Left Win";
        QTest::newRow("menu") << 93 << 101 << "Context Menu";
        QTest::newRow("num 0") << 96 << 98 << "Num 0";
        QTest::newRow("num 9") << 105 << 97 << "Num 9";
        QTest::newRow("num .") << 110 << 99 << "Num .Del";
        QTest::newRow("num lock") << 144 << 83 << "Num Lock";
        // Num Enter and Enter are keyed by 998 and 999 rather than by a shared Return code, and
        // builtInLayoutIsComplete checks that Return is absent.
        QTest::newRow("num enter") << 998 << 88 << "Num Enter";
        QTest::newRow("F1") << 112 << 58 << "F1";
        QTest::newRow("F12") << 123 << 69 << "F12";
        QTest::newRow("scroll lock") << 145 << 71 << "ScrLk";
        QTest::newRow("right alt") << 165 << 230 << "Right Alt";
        QTest::newRow("semicolon") << 186 << 51 << "; :";
        QTest::newRow("backslash") << 220 << 49 << "\\|";
        QTest::newRow("quote") << 222 << 52 << "' \"";
        QTest::newRow("enter") << 999 << 40 << "Enter";
        QTest::newRow("iso key") << 226 << 100 << "\\|";
        QTest::newRow("yen") << 981 << 137 << QString::fromUtf8("\xef\xbf\xa5|-");
        QTest::newRow("ro") << 984 << 135 << "\\-";
        QTest::newRow("muhenkan") << 986 << 139 << QString::fromUtf8("無変換");
        QTest::newRow("henkan") << 987 << 138 << QString::fromUtf8("変換");
        QTest::newRow("kana") << 988 << 136 << QString::fromUtf8("カタカナ/ひらかな");
    }

    void builtInLayout()
    {
        QFETCH(int, vk);
        QFETCH(int, hid);
        QFETCH(QString, label);
        DMacroPage page;
        // The fallback -100 stops a missing key from passing as the gap row, whose expected usage
        // 0 is also what value() returns by default.
        QCOMPARE(page.vkToHidMap.value(vk, -100), hid);
        QCOMPARE(page.vkToLabelMap.value(vk), label);
    }

    // The built-in layout yields 110 keys, and the label table must hold exactly the same keys as
    // the usage table.
    void builtInLayoutIsComplete()
    {
        DMacroPage page;
        QCOMPARE(page.vkToHidMap.size(), 110);
        QCOMPARE(page.vkToLabelMap.keys(), page.vkToHidMap.keys());
        // No Return code 13, no Fn (-1 in the file), no right Windows key.
        for (int absent : { 13, -1, 92 })
            QVERIFY2(!page.vkToHidMap.contains(absent), qPrintable(QString::number(absent)));
        // In the file format -10 is the Dec of the Fn item (see parseRules_data), so no usage may
        // carry it.
        QVERIFY(!page.vkToHidMap.values().contains(-10));
        // Letters and digits in one run each.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(page.vkToHidMap.value(65 + i), 4 + i);
        // Virtual key 112 + i maps to usage 58 + i, so F12 is 123 to 69. Letters run the same way,
        // 65 + i to 4 + i, so Z is 90 to 29.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(page.vkToHidMap.value(112 + i), 58 + i);
    }

    // A second loadKeyboardInfo leaves the altered tables as they are. The inserted 5000 stays and
    // the label of 65 stays removed, so the second load neither clears nor refills them.
    void secondLoadChangesNothing()
    {
        DMacroPage page;
        page.vkToHidMap.insert(5000, 1);
        page.vkToLabelMap.remove(65);
        page.loadKeyboardInfo();
        QCOMPARE(page.vkToHidMap.value(5000), 1);
        QVERIFY(!page.vkToLabelMap.contains(65));
    }

    // In the file, Dec is the HID usage and qtDec the virtual key. A later item with the same
    // qtDec overwrites an earlier one, so 300 ends as 8 with "Later". A row name in lower case is
    // still read, rows 00 and 07 add nothing, and 220 and 222 keep their built-in labels rather
    // than the file's Character values.
    void parseRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected"); // "vk:hid:label" besides the fixed pairs
        QTest::newRow("escaped label, later entry wins, Fn and rows 0 and 7 skipped")
            << QByteArray("{\"EveryKeyInfo_Row00\":[{\"Dec\":1,\"qtDec\":700,\"Character\":\"x\"}],"
                          "\"EveryKeyInfo_Row02\":[{\"Dec\":49,\"qtDec\":220,\"Character\":\"\\\"|\"},"
                          "{\"Dec\":-10,\"qtDec\":-1,\"Character\":\"Fn\"},"
                          "{\"Dec\":7,\"qtDec\":300,\"Character\":\"a\\\\b\"}],"
                          "\"everykeyinfo_row05\":[{\"Dec\":8,\"qtDec\":300,\"Character\":\"Later\"},"
                          "{\"Dec\":52,\"qtDec\":222,\"Character\":\"q\"}],"
                          "\"EveryKeyInfo_Row07\":[{\"Dec\":9,\"qtDec\":701,\"Character\":\"y\"}]}")
            << QStringList { "220:49:\\|", "222:52:' \"", "300:8:Later" };
        // An item lacking Dec or qtDec is dropped. One with both but no Character keeps an empty
        // label, as "67:6:" shows.
        QTest::newRow("items without codes are skipped") << QByteArray(
            "{\"EveryKeyInfo_Row01\":[{\"Dec\":4,\"Character\":\"A\"},{\"qtDec\":66},"
            "{\"Dec\":6,\"qtDec\":67}]}") << QStringList { "67:6:" };
    }

    void parseRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        DMacroPage page;
        // The tables are cleared so that only what this parse adds is compared.
        page.vkToHidMap.clear();
        page.vkToLabelMap.clear();
        page.parseKeyboardInfo(json.constData());
        QStringList got;
        for (auto it = page.vkToHidMap.cbegin(); it != page.vkToHidMap.cend(); ++it) {
            // The parser adds these six codes whatever the input, so they are left out of the
            // comparison, and 226 is checked once on its own below.
            if (QList<int> { 226, 981, 984, 986, 987, 988 }.contains(it.key()))
                continue;
            // The expected lists are in ascending virtual-key order, which is the order this
            // iteration must yield.
            got << QStringLiteral("%1:%2:%3").arg(it.key()).arg(it.value()).arg(page.vkToLabelMap.value(it.key()));
        }
        QCOMPARE(got, expected);
        QCOMPARE(page.vkToHidMap.value(226), 100);
    }

    // Neither truncated JSON nor a null pointer adds anything, not even the six fixed codes.
    void textThatIsNotJsonLeavesTablesEmpty()
    {
        DMacroPage page;
        page.vkToHidMap.clear();
        page.vkToLabelMap.clear();
        page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": [");
        page.parseKeyboardInfo(nullptr);
        QVERIFY(page.vkToHidMap.isEmpty());
        QVERIFY(page.vkToLabelMap.isEmpty());
        // The next load tries again.
        page.loadKeyboardInfo();
        QCOMPARE(page.vkToHidMap.size(), 110);
    }
};

QTEST_MAIN(TstMacroKeyTables)
#include "tst_macrokeytables.moc"
