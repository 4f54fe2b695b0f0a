/*
 * Tests IntelHexReader, which parses Intel HEX text into a byte buffer supplied by the caller.
 * Records are built by record() with a computed checksum, so each data row only states what it
 * contains and what the reader should report. files() runs each row against a buffer filled with
 * 0xEE that has 16 guard bytes after it, and checks the status, the error line, the error text,
 * dataEnd and the chosen addresses. Separate tests cover the value of each hex digit, the bound of
 * a 16-bit image, and reading from a file on disk, including a missing file.
 */
#include "IntelHexReader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// Lets the status type go into a QTest data column. The ByteMap alias exists because the comma in
// QMap<int, int> would split QFETCH's macro arguments.
Q_DECLARE_METATYPE(IntelHexReader::Status)
using ByteMap = QMap<int, int>;

namespace {

// One record with the checksum the format asks for.
QByteArray record(int type, int address, const QByteArray &data, bool lowerCase = false)
{
    QByteArray bytes;
    // The byte count comes first and is stored in a single char, so a record can carry at most 255
    // data bytes.
    bytes.append(char(data.size()));
    // The address is big-endian and keeps only its low 16 bits. Higher addresses need an
    // extended-address record before the data record.
    bytes.append(char((address >> 8) & 0xFF));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    // The checksum is the two's complement of the low byte of the sum of all bytes. For example,
    // record(0, 0x10, {1,2,3}) sums 03+00+10+00+01+02+03 = 0x19, giving 0x100-0x19 = 0xE7, so the
    // line is :03001000010203E7.
    unsigned sum = 0;
    for (char c : bytes)
        sum += uint8_t(c);
    // The final & 0xFF turns a sum whose low byte is zero into a checksum of 0 instead of 0x100.
    bytes.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    QByteArray hex = bytes.toHex();
    if (!lowerCase)
        hex = hex.toUpper();
    // Each record gets the ':' start code and a CRLF line end.
    return ':' + hex + "\r\n";
}

// Type 1 with no data and address 0 gives :00000001FF.
QByteArray endRecord() { return record(1, 0, QByteArray()); }

// Each value is truncated to a char, so values above 255 wrap.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class tst_IntelHex : public QObject
{
    Q_OBJECT

private slots:
    // Both letter cases are accepted. Every other character gives -1, including the neighbours of
    // the accepted ranges: ':' right after '9', '@' right before 'A', and 'G' and 'g' right after
    // 'F' and 'f'.
    void hexDigits_data()
    {
        QTest::addColumn<char>("digit");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << '0' << 0;
        QTest::newRow("9") << '9' << 9;
        QTest::newRow("A") << 'A' << 10;
        QTest::newRow("F") << 'F' << 15;
        QTest::newRow("a") << 'a' << 10;
        QTest::newRow("f") << 'f' << 15;
        QTest::newRow("G") << 'G' << -1;
        QTest::newRow("g") << 'g' << -1;
        QTest::newRow(":") << ':' << -1;
        QTest::newRow("@") << '@' << -1;
        QTest::newRow("space") << ' ' << -1;
    }

    void hexDigits()
    {
        QFETCH(char, digit);
        QFETCH(int, value);
        QCOMPARE(IntelHexReader::hexDigitValue(digit), value);
    }

    void files_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<IntelHexReader::Status>("status");
        QTest::addColumn<int>("errorLine");
        // Expected bytes: address -> value, checked in a buffer filled with 0xEE.
        QTest::addColumn<ByteMap>("expected");
        // dataEnd is one past the highest address written, for example bytes at 16..18 give 19. It
        // is 0 when nothing was written.
        QTest::addColumn<int>("dataEnd");

        const QByteArray abc = bytesOf({ 1, 2, 3 });
        QTest::newRow("three bytes at 0x0010")
            << record(0, 0x10, abc) + endRecord() << IntelHexReader::Ok << 0
            << ByteMap { { 15, 0xEE }, { 16, 1 }, { 17, 2 }, { 18, 3 }, { 19, 0xEE } } << 19;
        QTest::newRow("lower-case digits")
            << record(0, 0xAB, bytesOf({ 0xCD, 0xEF }), true) + endRecord() << IntelHexReader::Ok << 0
            << ByteMap { { 0xAB, 0xCD }, { 0xAC, 0xEF } } << 0xAD;
        QTest::newRow("two records, blank lines between")
            << record(0, 0, bytesOf({ 9 })) + "\n\n" + record(0, 4, bytesOf({ 8 })) + endRecord() << IntelHexReader::Ok
            << 0 << ByteMap { { 0, 9 }, { 4, 8 } } << 5;
        // The type-4 record's data 0x0001 becomes the upper 16 bits, so data at offset 0x0002
        // lands at 0x10002 and address 0x0002 stays untouched.
        QTest::newRow("extended linear address")
            << record(4, 0, bytesOf({ 0x00, 0x01 })) + record(0, 0x0002, bytesOf({ 0x55 })) + endRecord()
            << IntelHexReader::Ok << 0 << ByteMap { { 0x10002, 0x55 }, { 0x0002, 0xEE } } << 0x10003;
        // The type-2 base is 0x1000 * 16 = 0x10000. The first byte goes to 0x1FFFF, and the second
        // byte's offset wraps to 0x0000, landing at 0x10000 rather than 0x20000. dataEnd still
        // follows the highest address written.
        QTest::newRow("extended segment address wraps in its segment")
            << record(2, 0, bytesOf({ 0x10, 0x00 })) + record(0, 0xFFFF, bytesOf({ 0x11, 0x22 })) + endRecord()
            << IntelHexReader::Ok << 0 << ByteMap { { 0x1FFFF, 0x11 }, { 0x10000, 0x22 } } << 0x20000;
        // Records of types 3 and 5 are accepted without writing anything; only the data byte at 1
        // is stored.
        QTest::newRow("start address records are skipped") << record(3, 0, bytesOf({ 0, 0, 0, 0 }))
                + record(5, 0, bytesOf({ 0, 0, 1, 0 })) + record(0, 1, bytesOf({ 7 })) + endRecord()
                                                           << IntelHexReader::Ok << 0 << ByteMap { { 1, 7 } } << 2;
        // Reading stops at the end record, so the later byte meant for address 1 keeps its fill
        // value.
        QTest::newRow("nothing after the end record is read")
            << record(0, 0, bytesOf({ 1 })) + endRecord() + record(0, 1, bytesOf({ 2 })) << IntelHexReader::Ok << 0
            << ByteMap { { 0, 1 }, { 1, 0xEE } } << 1;

        QByteArray badSum = record(0, 0x10, abc);
        // Index size-3 is the last checksum digit, just before "\r\n"; it is swapped between '0'
        // and '1' so it always changes. Error lines count from 1, and the good record before it is
        // still written.
        badSum[badSum.size() - 3] = badSum.at(badSum.size() - 3) == '0' ? '1' : '0';
        QTest::newRow("wrong checksum") << record(0, 0, bytesOf({ 5 })) + badSum + endRecord()
                                        << IntelHexReader::BadChecksum << 2 << ByteMap { { 0, 5 } } << 1;
        QByteArray badDigit = record(0, 0x10, abc);
        // Index 9 is the first digit of the first data byte: ':' sits at 0 and the header digits
        // at 1..8. The error stops the record before anything is written.
        badDigit[9] = 'G';
        QTest::newRow("not a hex digit") << badDigit + endRecord() << IntelHexReader::BadDigit << 1
                                         << ByteMap { { 16, 0xEE } } << 0;
        // A missing end record is reported on the line after the last one, and the data already
        // read stays in the buffer.
        QTest::newRow("no end record") << record(0, 0x10, abc) << IntelHexReader::MissingEndRecord << 2
                                       << ByteMap { { 16, 1 } } << 19;
        QTest::newRow("empty file") << QByteArray() << IntelHexReader::MissingEndRecord << 1 << ByteMap() << 0;
        // left(9) keeps ':' and the eight header digits, so the record ends before its data.
        QTest::newRow("ends inside a record")
            << record(0, 0x10, abc).left(9) << IntelHexReader::TruncatedRecord << 1 << ByteMap { { 16, 0xEE } } << 0;
        QTest::newRow("unknown record type")
            << record(6, 0, bytesOf({ 1 })) + endRecord() << IntelHexReader::UnknownRecordType << 1 << ByteMap() << 0;
        // A type-4 record must carry exactly two data bytes; one byte is refused.
        QTest::newRow("address record of wrong length")
            << record(4, 0, bytesOf({ 1 })) + endRecord() << IntelHexReader::BadRecordLength << 1 << ByteMap() << 0;
        QTest::newRow("data beyond the buffer")
            << record(4, 0, bytesOf({ 0x00, 0x10 })) + record(0, 0, bytesOf({ 1 })) + endRecord()
            << IntelHexReader::OutOfRange << 2 << ByteMap() << 0;
    }

    void files()
    {
        QFETCH(QByteArray, text);
        QFETCH(IntelHexReader::Status, status);
        QFETCH(int, errorLine);
        QFETCH(ByteMap, expected);
        QFETCH(int, dataEnd);

        // 128 KiB + 16: room for the extended-address cases, and a canary
        // guard after it that no record may reach.
        const int size = 0x20000;
        std::vector<unsigned char> buffer(size + 16, 0xEE);
        IntelHexReader reader;
        // The returned status and status() must agree.
        QCOMPARE(reader.readData(text, buffer.data(), size), status);
        QCOMPARE(reader.status(), status);
        QCOMPARE(reader.errorLine(), errorLine);
        // The error text is empty exactly when the status is Ok.
        QCOMPARE(reader.errorString().isEmpty(), status == IntelHexReader::Ok);
        QCOMPARE(int(reader.dataEnd()), dataEnd);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            QCOMPARE(int(buffer[size_t(it.key())]), it.value());
        // The 16 guard bytes past size must keep their 0xEE fill.
        for (int i = size; i < size + 16; ++i)
            QCOMPARE(int(buffer[size_t(i)]), 0xEE);
    }

    // The 16-bit layout of the firmware images: the highest data byte of a
    // full record at 0xFFFF lands at 65,789 of a 65,790-byte buffer, and a
    // smaller buffer is refused instead of being overrun.
    void sixteenBitBufferBound()
    {
        // 255 bytes is the largest data length a one-byte count allows. Starting at 0xFFFF, the
        // last byte goes to 65535 + 254 = 65789.
        const QByteArray full(255, char(0x5A));
        const QByteArray text = record(0, 0xFFFF, full) + endRecord();
        std::vector<unsigned char> buffer(65790, 0);
        IntelHexReader reader;
        QCOMPARE(reader.readData(text, buffer.data(), qint64(buffer.size())), IntelHexReader::Ok);
        QCOMPARE(int(buffer[65789]), 0x5A);
        // dataBytes counts the data bytes stored, here all 255.
        QCOMPARE(reader.dataBytes(), qint64(255));

        // The vector is 8 bytes longer than the size passed to the reader. Those extra bytes must
        // stay 0, showing that the refused record wrote nothing past the bound.
        std::vector<unsigned char> small(65789 + 8, 0);
        QCOMPARE(reader.readData(text, small.data(), 65789), IntelHexReader::OutOfRange);
        for (size_t i = 65789; i < small.size(); ++i)
            QCOMPARE(int(small[i]), 0);
    }

    // readFile is given the same buffer and size contract as readData. A path that cannot be
    // opened gives ReadError.
    void readsFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("image.hex");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record(0, 2, bytesOf({ 0x42 })) + endRecord());
        file.close();

        unsigned char buffer[8] = {};
        IntelHexReader reader;
        // The record puts 0x42 at address 2 of the 8-byte buffer.
        QCOMPARE(reader.readFile(path, buffer, sizeof buffer), IntelHexReader::Ok);
        QCOMPARE(int(buffer[2]), 0x42);
        QCOMPARE(reader.readFile(dir.filePath("missing.hex"), buffer, sizeof buffer), IntelHexReader::ReadError);
    }
};

QTEST_GUILESS_MAIN(tst_IntelHex)
#include "tst_intelhex.moc"
