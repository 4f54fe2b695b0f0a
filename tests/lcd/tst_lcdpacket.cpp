// Pixel format and packets of the LCD image and firmware transfers.
#include "LcdPacket.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {
// Replaces the random-byte source so that bytes 54 and 55 of a packet come out as 77 and can be
// compared exactly.
int fixedRandom() { return 77; }

// Copies the inclusive range from..to, so bytesOf(frame, 6, 8) gives three bytes; the tests index
// frames up to byte 63.
QByteArray bytesOf(const hidReportFrame &frame, int from, int to)
{
    return QByteArray(reinterpret_cast<const char *>(frame.data()) + from, to - from + 1);
}
} // namespace

class tst_LcdPacket : public QObject
{
    Q_OBJECT
private slots:
    // Each pixel streams as three bytes, RGB565 high byte first and then 0xFF, and the packet
    // carries the bitwise NOT of each, so red streams F8 00 FF and is sent as 07 FF 00. For the
    // mixed row, 0x13>>3 = 2, 0x9C>>2 = 0x27 and 0x47>>3 = 8 pack to 0x14E8, which inverts to EB
    // 17, and the third byte FF becomes 00.
    void pixelOnTheWire_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QByteArray>("wire"); // inverted stream bytes
        QTest::newRow("red") << QColor(255, 0, 0) << QByteArray("\x07\xFF\x00", 3);
        QTest::newRow("green") << QColor(0, 255, 0) << QByteArray("\xF8\x1F\x00", 3);
        QTest::newRow("blue") << QColor(0, 0, 255) << QByteArray("\xFF\xE0\x00", 3);
        QTest::newRow("white") << QColor(255, 255, 255) << QByteArray("\x00\x00\x00", 3);
        QTest::newRow("black") << QColor(0, 0, 0) << QByteArray("\xFF\xFF\x00", 3);
        // Low bits of each component are dropped: 0x1C of green, 0xF8 of red and blue.
        QTest::newRow("mixed") << QColor(0x13, 0x9C, 0x47) << QByteArray("\xEB\x17\x00", 3);
    }
    void pixelOnTheWire()
    {
        QFETCH(QColor, color);
        QFETCH(QByteArray, wire);
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(color);
        const QByteArray stream = LcdPacket::pixelStream(image);
        QCOMPARE(stream.size(), 3);
        const std::vector<unsigned char> bytes(stream.begin(), stream.end());
        const hidReportFrame packet = LcdPacket::imagePacket(bytes.data(), 3, 0, 0, 1, 0, fixedRandom);
        QCOMPARE(bytesOf(packet, 6, 8), wire);
    }

    // Pixels stream row by row from the top-left: red, green, blue, white. The stream itself is
    // not inverted; only packets flip the bits.
    void streamOrderIsRowsFromTheTop()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.setPixelColor(0, 0, Qt::red);
        image.setPixelColor(1, 0, Qt::green);
        image.setPixelColor(0, 1, Qt::blue);
        image.setPixelColor(1, 1, Qt::white);
        QCOMPARE(LcdPacket::pixelStream(image), QByteArray("\xF8\x00\xFF\x07\xE0\xFF\x00\x1F\xFF\xFF\xFF\xFF", 12));
    }

    // 160 x 96 = 15,360 pixels make 46,080 stream bytes at 48 per packet, so 960 packets. The
    // last, index 959 = 0x03BF, goes high byte first into bytes 3 and 4, and byte 53 ends its data
    // with ~0x5A = 0xA5. With no injected source, bytes 54 and 55 fall in 1 to 200, and bytes 56
    // and 57 carry the frame count and frame index passed in.
    void fullFrameOf160x96()
    {
        const int pixels = 160 * 96;
        QCOMPARE(LcdPacket::imagePacketCount(pixels), 960);
        std::vector<unsigned char> stream(3 * pixels, 0x5A);
        const hidReportFrame last = LcdPacket::imagePacket(stream.data(), int(stream.size()), 959, 0, 1, 0);
        QCOMPARE(int(last[3]), 0x03);
        QCOMPARE(int(last[4]), 0xBF);
        QCOMPARE(int(last[5]), 0x34);
        QCOMPARE(int(last[53]), int(0xA5));
        QVERIFY(last[54] >= 1 && last[54] <= 200);
        QVERIFY(last[55] >= 1 && last[55] <= 200);
        QCOMPARE(int(last[56]), 1);
        QCOMPARE(int(last[57]), 0);
        QCOMPARE(bytesOf(last, 58, 63), QByteArray(6, '\0'));

        const hidReportFrame at256 = LcdPacket::imagePacket(stream.data(), int(stream.size()), 256, 1, 1, 0);
        QCOMPARE(int(at256[2]), 1);
        QCOMPARE(int(at256[3]), 0x01);
        QCOMPARE(int(at256[4]), 0x00);
    }

    void shortLastPacket()
    {
        // 17 pixels: one full packet and one of three bytes.
        QCOMPARE(LcdPacket::imagePacketCount(17), 2);
        std::vector<unsigned char> stream(51);
        for (size_t i = 0; i < stream.size(); ++i)
            stream[i] = static_cast<unsigned char>(i);
        // Packet 1 takes stream bytes 48 to 50, whose values 0x30 to 0x32 invert to CF CE CD.
        // Bytes 9 to 55 stay zero, not inverted, including the two slots that a full packet fills
        // with random bytes. Byte 5 reads 0x05 here, where a full packet has 0x34.
        const hidReportFrame second = LcdPacket::imagePacket(stream.data(), 51, 1, 2, 5, 3);
        QCOMPARE(int(second[1]), 0x24);
        QCOMPARE(int(second[2]), 2);
        QCOMPARE(int(second[5]), 0x05);
        QCOMPARE(bytesOf(second, 6, 8), QByteArray("\xCF\xCE\xCD", 3));
        QCOMPARE(bytesOf(second, 9, 55), QByteArray(47, '\0'));
        QCOMPARE(int(second[56]), 5);
        QCOMPARE(int(second[57]), 3);
        QCOMPARE(LcdPacket::imagePacketCount(16), 1);
        QCOMPARE(LcdPacket::imagePacketCount(0), 0);
    }

    void endPackets()
    {
        // End packets carry index 0xFFFF in bytes 3 and 4 and no data. The image one uses command
        // 0x24 and keeps its target argument in byte 2; the firmware one uses 0x23 with byte 2
        // zero.
        const hidReportFrame image = LcdPacket::imageEndPacket(3);
        QCOMPARE(bytesOf(image, 0, 5), QByteArray("\x01\x24\x03\xFF\xFF\x34", 6));
        QCOMPARE(bytesOf(image, 6, 63), QByteArray(58, '\0'));
        const hidReportFrame firmware = LcdPacket::firmwareEndPacket();
        QCOMPARE(bytesOf(firmware, 0, 5), QByteArray("\x01\x23\x00\xFF\xFF\x32", 6));
        QCOMPARE(bytesOf(firmware, 6, 63), QByteArray(58, '\0'));
    }

    void firmwarePackets()
    {
        std::vector<unsigned char> image(LcdPacket::FirmwareSendSize);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<unsigned char>(i * 13);
        // 2,560 packets of 48 bytes cover stream indices 0 to 122,879, which is why the last
        // packet's byte 53 is compared with image[122879].
        QCOMPARE(int(LcdPacket::FirmwarePacketCount), 2560);
        const hidReportFrame first = LcdPacket::firmwarePacket(image.data(), 0, fixedRandom);
        // A firmware packet holds 0x32 in byte 5 and inverts 48 payload bytes into bytes 6 to 53.
        // The two injected random bytes go to 54 and 55, and bytes 56 to 63 stay zero because
        // there are no frame fields.
        QCOMPARE(bytesOf(first, 0, 5), QByteArray("\x01\x23\x00\x00\x00\x32", 6));
        for (int i = 0; i < 48; ++i)
            QCOMPARE(int(first[6 + i]), int(static_cast<unsigned char>(~image[i])));
        QCOMPARE(int(first[54]), 77);
        QCOMPARE(int(first[55]), 77);
        QCOMPARE(bytesOf(first, 56, 63), QByteArray(8, '\0'));
        const hidReportFrame last = LcdPacket::firmwarePacket(image.data(), 2559);
        QCOMPARE(int(last[3]), 0x09);
        QCOMPARE(int(last[4]), 0xFF);
        QCOMPARE(int(last[53]), int(static_cast<unsigned char>(~image[122879])));
        QCOMPARE(int(LcdPacket::firmwarePacket(image.data(), 256)[3]), 1);
    }

    void randomBytesStayInRange()
    {
        for (int i = 0; i < 2000; ++i) {
            const int value = LcdPacket::defaultRandomByte();
            QVERIFY2(value >= 1 && value <= 200, qPrintable(QString::number(value)));
        }
    }

    void pixelBufferRefusesWhatDoesNotFit()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The buffer runs 16 bytes past StreamCapacity, filled with 0xEE, and size starts at -1,
        // so the test can see whether a call wrote anything and whether it reset size.
        std::vector<unsigned char> out(LcdPacket::StreamCapacity + 16, 0xEE);
        int size = -1;

        QImage fits(160, 96, QImage::Format_RGB32);
        fits.fill(Qt::red);
        QVERIFY(fits.save(dir.filePath("fits.png")));
        QVERIFY(
            LcdPacket::imageToLcdPixelBuffer(dir.filePath("fits.png"), out.data(), LcdPacket::StreamCapacity, &size));
        QCOMPARE(size, 3 * 160 * 96);
        QCOMPARE(int(out[0]), 0xF8);

        // 53,334 pixels is one too many for the screen's buffer; nothing is written.
        QImage tooLarge(53334, 1, QImage::Format_RGB32);
        tooLarge.fill(Qt::blue);
        QVERIFY(tooLarge.save(dir.filePath("large.png")));
        // The buffer is refilled so that earlier red data cannot pass for a write. A refused image
        // leaves out[0] and the byte at StreamCapacity untouched and sets size to 0.
        std::fill(out.begin(), out.end(), 0xEE);
        QVERIFY(
            !LcdPacket::imageToLcdPixelBuffer(dir.filePath("large.png"), out.data(), LcdPacket::StreamCapacity, &size));
        QCOMPARE(size, 0);
        QCOMPARE(int(out[0]), 0xEE);
        QCOMPARE(int(out[LcdPacket::StreamCapacity]), 0xEE);

        QFile junk(dir.filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        QVERIFY(
            !LcdPacket::imageToLcdPixelBuffer(dir.filePath("junk.png"), out.data(), LcdPacket::StreamCapacity, &size));
        QCOMPARE(size, 0);
    }

    // An upgrade is due for V5.00.01 and for any text that sorts before it, the empty text
    // included. A later version is not due, and neither is the same text with a character
    // appended.
    void upgradeDecision_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("due");
        QTest::newRow("same version") << QByteArray("V5.00.01") << true;
        QTest::newRow("later version") << QByteArray("V5.00.02") << false;
        QTest::newRow("earlier version") << QByteArray("V1.00.01") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("longer text") << QByteArray("V5.00.01a") << false;
    }
    void upgradeDecision()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, due);
        QCOMPARE(LcdPacket::firmwareUpgradeDue(version.constData()), due);
    }

    // The accepted rows hold only letters, digits, dash and underscore. An empty name is refused,
    // and so is any name with a dot and slash, a slash, a space or a colon.
    void modelNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("model") << "KBD104BTRGB" << true;
        QTest::newRow("dash and underscore") << "KB-1_x" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent dir") << "../KBD104BTRGB" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("space") << "Hid Name" << false;
        QTest::newRow("colon") << ":x" << false;
    }
    void modelNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(LcdPacket::isPlainModelName(name), plain);
    }
};

QTEST_GUILESS_MAIN(tst_LcdPacket)
#include "tst_lcdpacket.moc"
