// The bytes of the on-board download: one key's entry, the key-layer report
// and the macro reports.
#include "DOnboardReportBuilder.h"

#include <QtTest>

#include <cstring>

namespace {

// Builds a key item as the store would hold it, with every field as text. snprintf cuts an
// over-long argument to the field's size and keeps it terminated. repeat defaults to "1".
customKeyInfo item(int operateType, const char *mode, const char *value, const char *repeat = "1")
{
    customKeyInfo info {};
    std::snprintf(info.operateType, sizeof(info.operateType), "%d", operateType);
    std::snprintf(info.mode, sizeof(info.mode), "%s", mode);
    std::snprintf(info.Value, sizeof(info.Value), "%s", value);
    std::snprintf(info.repeatNum, sizeof(info.repeatNum), "%s", repeat);
    return info;
}

// Builds one macro event from four text fields, each cut to its field's size in the same way as
// item.
macroEventInfo macroEvent(const char *type, const char *code, const char *explain, const char *delay)
{
    macroEventInfo e {};
    std::snprintf(e.type, sizeof(e.type), "%s", type);
    std::snprintf(e.keyCode, sizeof(e.keyCode), "%s", code);
    std::snprintf(e.operateExplain, sizeof(e.operateExplain), "%s", explain);
    std::snprintf(e.delay, sizeof(e.delay), "%s", delay);
    return e;
}

// Copies the four bytes of an entry into a list, so each row can be compared with a list literal.
QList<int> bytes(const DOnboardReportBuilder::Entry &e) { return { e[0], e[1], e[2], e[3] }; }

} // namespace

class tst_OnboardReports : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a key item (operate type, mode, value), the key's own usage keyDec, a macro
    // slot (-1 for none) and the four entry bytes expected. Rows that the builder cannot encode
    // expect the all-zero entry.
    void keyEntry_data()
    {
        QTest::addColumn<int>("operateType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("expected");
        // A gap in the layout (keyDec 0) stays empty even though the item asks for a remap.
        QTest::newRow("gap key") << 0 << "1"
                                 << "5" << 0 << -1 << QList<int> { 0, 0, 0, 0 };
        QTest::newRow("default") << -1 << ""
                                 << "" << 4 << -1 << QList<int> { 0, 0, 0, 0 };
        // Remapping to Fn (-10) or FN1 (-20) gives a first byte of its own, 1 or 20. An ordinary
        // remap leaves byte 0 at 0 and puts the target usage, here 4, in byte 1.
        QTest::newRow("remap Fn") << 0 << "1"
                                  << "-10" << 4 << -1 << QList<int> { 1, 0, 0, 0 };
        QTest::newRow("remap FN1") << 0 << "1"
                                   << "-20" << 4 << -1 << QList<int> { 20, 0, 0, 0 };
        QTest::newRow("remap key") << 0 << "1"
                                   << "4" << 5 << -1 << QList<int> { 0, 4, 0, 0 };
        // A macro entry carries 16, the key's own usage and the slot: 16, 30, 7. Without a slot
        // nothing is written.
        QTest::newRow("macro") << 1 << "2"
                               << "3" << 30 << 7 << QList<int> { 16, 30, 7, 0 };
        QTest::newRow("macro without slot") << 1 << "2"
                                            << "3" << 30 << -1 << QList<int> { 0, 0, 0, 0 };
        // A combo Value is "mask,usage". Mask 5 becomes the bytes 224 and 226, mask 2 becomes 225
        // and mask 0 leaves a zero, with the usage after them. The three-bit mask 7 expects the
        // same bytes as mask 5, since the four bytes leave room for at most two modifiers.
        QTest::newRow("combo two mods") << 2 << ""
                                        << "5,4" << 9 << -1 << QList<int> { 19, 224, 226, 4 };
        QTest::newRow("combo one mod") << 2 << ""
                                       << "2,4" << 9 << -1 << QList<int> { 19, 225, 4, 0 };
        QTest::newRow("combo no mod") << 2 << ""
                                      << "0,4" << 9 << -1 << QList<int> { 19, 0, 4, 0 };
        QTest::newRow("combo three mods") << 2 << ""
                                          << "7,4" << 9 << -1 << QList<int> { 19, 224, 226, 4 };
        // A combo with no comma, or with the mask 300, is rejected as a whole.
        QTest::newRow("combo without comma") << 2 << ""
                                             << "7" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        QTest::newRow("combo mask too big") << 2 << ""
                                            << "300,4" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        // Multimedia value 11 maps to 35 in byte 1. Value 16 has no mapping, so byte 1 stays 0,
        // while the type byte 7 is still set.
        QTest::newRow("multimedia browser") << 3 << ""
                                            << "11" << 9 << -1 << QList<int> { 7, 35, 0, 0 };
        QTest::newRow("multimedia unknown") << 3 << ""
                                            << "16" << 9 << -1 << QList<int> { 7, 0, 0, 0 };
        // Mouse values map to a pair of bytes: 4 gives 1 and 255, and 6 gives 0 and 16. Value 7
        // has no pair, so only the type byte 18 is set.
        QTest::newRow("mouse wheel down") << 4 << ""
                                          << "4" << 9 << -1 << QList<int> { 18, 1, 255, 0 };
        QTest::newRow("mouse back") << 4 << ""
                                    << "6" << 9 << -1 << QList<int> { 18, 0, 16, 0 };
        QTest::newRow("mouse sniper") << 4 << ""
                                      << "7" << 9 << -1 << QList<int> { 18, 0, 0, 0 };
        // Text items have no on-board form and give zeros.
        QTest::newRow("text") << 6 << ""
                              << "abc" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        // For type 19, byte 0 is 17 and the mode goes to byte 1. The value is laid out according
        // to the mode. Mode 8 copies 2 into byte 2. Mode 3 splits 1000 big-endian into 3 and 232
        // (3 × 256 + 232). Mode 11 needs the comma and takes both numbers of "2,1". Mode 13
        // accepts only the value 1, which becomes 8 and 101.
        QTest::newRow("fn lock kb") << 19 << "0"
                                    << "0" << 9 << -1 << QList<int> { 17, 0, 0, 0 };
        QTest::newRow("fn layer") << 19 << "8"
                                  << "2" << 9 << -1 << QList<int> { 17, 8, 2, 0 };
        QTest::newRow("fn pressing time") << 19 << "3"
                                          << "1000" << 9 << -1 << QList<int> { 17, 3, 3, 232 };
        QTest::newRow("fn bluetooth") << 19 << "11"
                                      << "2,1" << 9 << -1 << QList<int> { 17, 11, 2, 1 };
        QTest::newRow("fn bluetooth no comma") << 19 << "11"
                                               << "2" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        QTest::newRow("fn lcd view") << 19 << "13"
                                     << "1" << 9 << -1 << QList<int> { 17, 13, 8, 101 };
        QTest::newRow("fn lcd other") << 19 << "13"
                                      << "2" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        // Mode 14 gives an entry with a different type byte, 25 followed by 2. Mode 15 is unknown
        // and writes nothing.
        QTest::newRow("fn logo") << 19 << "14"
                                 << "0" << 9 << -1 << QList<int> { 25, 2, 0, 0 };
        QTest::newRow("fn unknown mode") << 19 << "15"
                                         << "0" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        // Back-light types 20 and 25 write their own type byte and put the value in byte 1. Type
        // 26 chooses by mode: mode 1 gives 17 and 5, and mode 0 gives 17, 4 and then the value.
        QTest::newRow("back-light mode") << 20 << "0"
                                         << "2" << 9 << -1 << QList<int> { 2, 2, 0, 0 };
        QTest::newRow("back-light custom") << 25 << "0"
                                           << "1" << 9 << -1 << QList<int> { 8, 1, 0, 0 };
        QTest::newRow("back-light stop") << 26 << "1"
                                         << "0" << 9 << -1 << QList<int> { 17, 5, 0, 0 };
        QTest::newRow("back-light close") << 26 << "0"
                                          << "1" << 9 << -1 << QList<int> { 17, 4, 1, 0 };
        // Type 27 sets only its type byte, 9.
        QTest::newRow("back-light 27") << 27 << "0"
                                       << "0" << 9 << -1 << QList<int> { 9, 0, 0, 0 };
        // Side-light types follow the same pattern with their own codes. Mode 2 of type 34 lies
        // outside 0 and 1 and writes nothing, as does the unknown type 40.
        QTest::newRow("side-light colour") << 33 << "0"
                                           << "2" << 9 << -1 << QList<int> { 13, 2, 0, 0 };
        QTest::newRow("side-light stop") << 34 << "1"
                                         << "0" << 9 << -1 << QList<int> { 17, 6, 0, 0 };
        QTest::newRow("side-light bad mode") << 34 << "2"
                                             << "0" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
        QTest::newRow("unknown type") << 40 << "0"
                                      << "0" << 9 << -1 << QList<int> { 0, 0, 0, 0 };
    }
    void keyEntry()
    {
        QFETCH(int, operateType);
        QFETCH(QString, mode);
        QFETCH(QString, value);
        QFETCH(int, keyDec);
        QFETCH(int, slot);
        QFETCH(QList<int>, expected);
        // The QStrings reach item's C strings through Latin-1; repeat keeps its default.
        const customKeyInfo info = item(operateType, mode.toLatin1().constData(), value.toLatin1().constData());
        QCOMPARE(bytes(DOnboardReportBuilder::keyEntry(info, keyDec, slot)), expected);
    }

    void keyReportLayout()
    {
        // Fills 56 entry bytes with 1 to 56, so each position in the report shows which entry
        // landed there.
        std::vector<uint8_t> entries(56);
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i] = static_cast<uint8_t>(i + 1);
        auto report = DOnboardReportBuilder::keyReport(3, 9, entries);
        // Byte 0 is 0x01, byte 1 is the report id 0x18, byte 2 is the first argument and byte 4
        // the second. Byte 5 counts the entry bytes. The entries run from byte 6 to byte 61 (6 +
        // 56 - 1), leaving byte 62 zero.
        QCOMPARE(int(report[0]), 0x01);
        QCOMPARE(int(report[1]), 0x18);
        QCOMPARE(int(report[2]), 3);
        QCOMPARE(int(report[4]), 9);
        QCOMPARE(int(report[5]), 56);
        QCOMPARE(int(report[6]), 1);
        QCOMPARE(int(report[61]), 56);
        QCOMPARE(int(report[62]), 0);
        // More than one packet of entries is never written past the report.
        entries.resize(80, 7);
        // With 80 entry bytes (the extra ones set to 7), the count stays 56 and byte 63 stays
        // zero, so the surplus is dropped.
        report = DOnboardReportBuilder::keyReport(0, 0, entries);
        QCOMPARE(int(report[5]), 56);
        QCOMPARE(int(report[63]), 0);
        // layerCode maps layer 2 to 3 and gives -1 for layer 5.
        QCOMPARE(DOnboardReportBuilder::layerCode(2), 3);
        QCOMPARE(DOnboardReportBuilder::layerCode(5), -1);
    }

    void macroEvents_data()
    {
        // Each row is one event (type, code, up/down text, delay) with the four bytes it should
        // become. Byte 0 is the key or button. Byte 1 holds the direction plus the mouse marker.
        // Bytes 2 and 3 hold the delay, big-endian.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QList<int>>("expected");
        // Key down sets 16 in byte 1. The delay 300 splits into 1 and 44 (1 × 256 + 44).
        QTest::newRow("key down long delay") << "key"
                                             << "4"
                                             << "down"
                                             << "300" << QList<int> { 4, 16, 1, 44 };
        // The type "keyboard" is accepted like "key", and up leaves byte 1 at 0.
        QTest::newRow("key up") << "keyboard"
                                << "41"
                                << "up"
                                << "20" << QList<int> { 41, 0, 0, 20 };
        // Mouse codes become buttons: 514 gives 1, 516 gives 2 and 522 gives 0. Byte 1 is 1 for
        // any mouse event, and down adds 16 to make 17.
        QTest::newRow("mouse left up") << "mouse"
                                       << "514"
                                       << "up"
                                       << "50" << QList<int> { 1, 1, 0, 50 };
        QTest::newRow("mouse right down") << "mouse"
                                          << "516"
                                          << "down"
                                          << "5" << QList<int> { 2, 17, 0, 5 };
        QTest::newRow("mouse wheel") << "mouse"
                                     << "522"
                                     << "up"
                                     << "5" << QList<int> { 0, 1, 0, 5 };
        // The delay is clamped to 0 to 65535: 70000 becomes 255, 255 and -3 becomes 0, 0.
        QTest::newRow("delay clamped") << "key"
                                       << "4"
                                       << "up"
                                       << "70000" << QList<int> { 4, 0, 255, 255 };
        QTest::newRow("negative delay") << "key"
                                        << "4"
                                        << "up"
                                        << "-3" << QList<int> { 4, 0, 0, 0 };
    }
    void macroEvents()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, explain);
        QFETCH(QString, delay);
        QFETCH(QList<int>, expected);
        std::list<macroEventInfo> events { macroEvent(type.toLatin1().constData(), code.toLatin1().constData(),
            explain.toLatin1().constData(), delay.toLatin1().constData()) };
        int count = 0;
        // Even one event fills a whole 248-byte buffer (62 events of 4 bytes). count gives the
        // number of events written, and the byte after the first event stays zero.
        const std::vector<uint8_t> data = DOnboardReportBuilder::macroData(events, count);
        QCOMPARE(count, 1);
        QCOMPARE(int(data.size()), 248);
        QCOMPARE((QList<int> { data[0], data[1], data[2], data[3] }), expected);
        QCOMPARE(int(data[4]), 0);
    }

    // A macro of more events than fit keeps the first 62 and counts only those.
    void macroReportsLayout()
    {
        std::list<macroEventInfo> events;
        for (int i = 0; i < 70; ++i)
            events.push_back(macroEvent("key", QByteArray::number(4 + i % 50).constData(), "down", "1"));
        int count = 0;
        std::vector<uint8_t> data = DOnboardReportBuilder::macroData(events, count);
        QCOMPARE(count, 62);
        // Overwrites the 248 data bytes with their own index, so each report byte shows which data
        // byte it carries.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<uint8_t>(i);
        // The 248 bytes are split into 5 reports of id 0x19 for slot 5, each numbered in byte 4.
        // The first report spends bytes 6 to 13 on a header and carries data bytes 0 to 49 in
        // bytes 14 to 63. Reports 1 to 3 carry 58 bytes each from byte 6 (data 50 to 223), and the
        // last carries the remaining 24 (data 224 to 247). Byte 5 therefore reads 58 (8 + 50 in
        // the first) for every report but the last, which reads 24.
        const auto reports = DOnboardReportBuilder::macroReports(5, data, count, 2, 3);
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(int(reports[p][1]), 0x19);
            QCOMPARE(int(reports[p][2]), 5);
            QCOMPARE(int(reports[p][4]), p);
            QCOMPARE(int(reports[p][5]), p == 4 ? 24 : 58);
        }
        QCOMPARE(int(reports[0][7]), 1);
        // In the first report's header, byte 9 holds the data length 248 and byte 11 holds the
        // last argument, 3.
        QCOMPARE(int(reports[0][9]), 248);
        QCOMPARE(int(reports[0][11]), 3);
        QCOMPARE(int(reports[0][14]), 0);
        QCOMPARE(int(reports[0][63]), 49);
        QCOMPARE(int(reports[1][6]), 50);
        QCOMPARE(int(reports[3][63]), 223);
        QCOMPARE(int(reports[4][6]), 224);
        QCOMPARE(int(reports[4][29]), 247);
        QCOMPARE(int(reports[4][30]), 0);
        // emptyMacroReports gives reports for slot 9 whose bytes from 6 onward are all zero.
        const auto empty = DOnboardReportBuilder::emptyMacroReports(9);
        for (const auto &r : empty) {
            QCOMPARE(int(r[2]), 9);
            for (int i = 6; i < 64; ++i)
                QCOMPARE(int(r[i]), 0);
        }
        // macroSlotCount gives 32 for 3 and 10 for 1.
        QCOMPARE(DOnboardReportBuilder::macroSlotCount(3), 32);
        QCOMPARE(DOnboardReportBuilder::macroSlotCount(1), 10);
    }
};

// QTEST_GUILESS_MAIN sets up only a QCoreApplication, which is enough because no widget is made.
QTEST_GUILESS_MAIN(tst_OnboardReports)
#include "tst_onboardreports.moc"
