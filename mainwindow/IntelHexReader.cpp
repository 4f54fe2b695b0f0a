/*
 * Parses Intel HEX one character at a time from any QIODevice; readData and readFile only wrap a
 * byte array or a file and call read. read resets the status and counters, then loops. On each
 * pass it skips to the next ':', decodes the header, data and checksum bytes, verifies the sum and
 * applies the record by type, until an end-of-file record returns Ok. Every error goes through
 * fail, which stores the status that errorString turns into text, prefixed with m_errorLine.
 */
#include "IntelHexReader.h"

#include <QBuffer>
#include <QFile>

#include <vector>

namespace {

enum RecordType : uint8_t {
    DataRecord = 0x00,
    EndOfFileRecord = 0x01,
    ExtendedSegmentAddress = 0x02,
    StartSegmentAddress = 0x03,
    ExtendedLinearAddress = 0x04,
    StartLinearAddress = 0x05,
};

} // namespace

int IntelHexReader::hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

IntelHexReader::Status IntelHexReader::fail(Status status)
{
    m_status = status;
    return status;
}

IntelHexReader::Status IntelHexReader::read(QIODevice &input, unsigned char *buffer, qint64 bufferSize)
{
    // Reset on each call, so a reused reader reports only this input.
    m_status = Ok;
    m_errorLine = 0;
    m_dataEnd = 0;
    m_dataBytes = 0;

    // Only '\n' seen while skipping between records is counted, so a record's line is the line of
    // its ':'.
    int line = 1;
    // Base added to the 16-bit record addresses, and whether it is a segment
    // base (addresses wrap inside the 64 KiB segment) or a linear one.
    quint64 base = 0;
    bool segmented = false;

    auto getChar = [&input](char &c) { return input.getChar(&c); };

    for (;;) {
        // Skip to the start of the next record.
        char c = 0;
        bool found = false;
        while (getChar(c)) {
            if (c == ':') {
                found = true;
                break;
            }
            if (c == '\n')
                ++line;
        }
        if (!found) {
            m_errorLine = line;
            return fail(MissingEndRecord);
        }

        m_errorLine = line;
        // Two characters per byte, high digit first: "3F" gives 3 * 16 + 15 = 63.
        auto readByte = [&](uint8_t &out) -> Status {
            char hi = 0;
            char lo = 0;
            if (!getChar(hi) || !getChar(lo))
                return TruncatedRecord;
            const int h = hexDigitValue(hi);
            const int l = hexDigitValue(lo);
            if (h < 0 || l < 0)
                return BadDigit;
            out = static_cast<uint8_t>(h * 16 + l);
            return Ok;
        };

        uint8_t header[4] = {};
        for (uint8_t &b : header) {
            const Status s = readByte(b);
            if (s != Ok)
                return fail(s);
        }
        const int count = header[0];
        // Big-endian address: bytes 0x12 and 0x34 give 0x1234.
        const quint32 offset = static_cast<quint32>(header[1]) << 8 | header[2];
        const uint8_t type = header[3];

        std::vector<uint8_t> data(static_cast<size_t>(count));
        for (uint8_t &b : data) {
            const Status s = readByte(b);
            if (s != Ok)
                return fail(s);
        }
        uint8_t checksum = 0;
        const Status s = readByte(checksum);
        if (s != Ok)
            return fail(s);

        // A record is valid when all its bytes, checksum included, sum to 0 modulo 256; e.g.
        // ":00000001FF" sums 0x01 + 0xFF = 0x100, whose low byte is 0.
        unsigned sum = checksum;
        for (uint8_t b : header)
            sum += b;
        for (uint8_t b : data)
            sum += b;
        if ((sum & 0xFF) != 0)
            return fail(BadChecksum);

        switch (type) {
        case DataRecord:
            for (int i = 0; i < count; ++i) {
                quint64 address;
                // With a segment base, offset + i wraps at 0x10000: base 0x10000, offset 0xFFFF
                // and i = 1 give 0x10000, not 0x20000. A linear base is simply added.
                if (segmented)
                    address = base + ((offset + static_cast<quint32>(i)) & 0xFFFF);
                else
                    address = base + offset + static_cast<quint32>(i);
                // A negative bufferSize rejects every data byte.
                if (bufferSize < 0 || address >= static_cast<quint64>(bufferSize))
                    return fail(OutOfRange);
                buffer[address] = data[static_cast<size_t>(i)];
                ++m_dataBytes;
                // m_dataEnd keeps the highest end seen, so records may arrive in any address
                // order.
                if (static_cast<qint64>(address) + 1 > m_dataEnd)
                    m_dataEnd = static_cast<qint64>(address) + 1;
            }
            break;
        case EndOfFileRecord:
            if (count != 0)
                return fail(BadRecordLength);
            // The line is cleared only on success, so errorLine() is 0 for a clean read.
            m_errorLine = 0;
            return Ok;
        case ExtendedSegmentAddress:
        case ExtendedLinearAddress: {
            if (count != 2)
                return fail(BadRecordLength);
            // e.g. value 0x0800 gives base 0x08000000 for type 04, or 0x8000 for type 02.
            const quint64 value = static_cast<quint64>(data[0]) << 8 | data[1];
            segmented = type == ExtendedSegmentAddress;
            base = segmented ? value << 4 : value << 16;
            break;
        }
        case StartSegmentAddress:
        case StartLinearAddress:
            if (count != 4)
                return fail(BadRecordLength);
            // Start addresses are length-checked but not stored.
            break;
        default:
            return fail(UnknownRecordType);
        }
    }
}

IntelHexReader::Status IntelHexReader::readData(const QByteArray &text, unsigned char *buffer, qint64 bufferSize)
{
    // QBuffer needs a non-const QByteArray, so the input is copied first.
    QByteArray copy = text;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    return read(device, buffer, bufferSize);
}

IntelHexReader::Status IntelHexReader::readFile(const QString &path, unsigned char *buffer, qint64 bufferSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorLine = 0;
        m_dataEnd = 0;
        m_dataBytes = 0;
        // A file that fails to open still has its counters reset, as read would do.
        return fail(ReadError);
    }
    return read(file, buffer, bufferSize);
}

QString IntelHexReader::errorString() const
{
    QString text;
    switch (m_status) {
    case Ok:
        return QString();
    case MissingEndRecord:
        text = QStringLiteral("the file ends without an end-of-file record");
        break;
    case TruncatedRecord:
        text = QStringLiteral("the file ends inside a record");
        break;
    case BadDigit:
        text = QStringLiteral("a record holds a character that is not a hexadecimal digit");
        break;
    case BadChecksum:
        text = QStringLiteral("a record's checksum does not match");
        break;
    case BadRecordLength:
        text = QStringLiteral("a record has the wrong length for its type");
        break;
    case UnknownRecordType:
        text = QStringLiteral("a record has an unknown type");
        break;
    case OutOfRange:
        text = QStringLiteral("a data record lies outside the image");
        break;
    case ReadError:
        return QStringLiteral("the file cannot be read");
    }
    return QStringLiteral("line %1: %2").arg(m_errorLine).arg(text);
}
