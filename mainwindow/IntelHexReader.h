#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

// Reads a firmware image written in the Intel HEX format into a byte buffer.
//
// Records are ":" count address type data checksum, in hexadecimal digits of
// either case. Every record's checksum is verified. Data records are placed at
// their address plus the base of the last extended segment (02) or extended
// linear (04) address record; start address records (03, 05) are checked and
// skipped. Reading stops at the end-of-file record (01); a file that ends
// without one is an error. Characters between records are skipped, as before
// the first ":".
class IntelHexReader
{
public:
    enum Status {
        Ok = 0,
        MissingEndRecord, // the input ended before the end-of-file record
        TruncatedRecord, // the input ended inside a record
        BadDigit, // a character of a record is not a hexadecimal digit
        BadChecksum,
        BadRecordLength, // an address or end record of the wrong length
        UnknownRecordType,
        OutOfRange, // a data byte lies outside the buffer
        ReadError, // the file could not be opened or read
    };

    // The value 0 to 15 of a hexadecimal digit of either case; -1 for any
    // other character.
    static int hexDigitValue(char c);

    // Reads records into buffer (bufferSize bytes). Bytes that no data record
    // names are left as they were. On an error the buffer may already hold
    // the data of the records before the faulty one.
    Status read(QIODevice &input, unsigned char *buffer, qint64 bufferSize);
    Status readData(const QByteArray &text, unsigned char *buffer, qint64 bufferSize);
    Status readFile(const QString &path, unsigned char *buffer, qint64 bufferSize);

    Status status() const { return m_status; }
    // Line (from 1) of the record the error was found in; 0 when none.
    int errorLine() const { return m_errorLine; }
    QString errorString() const;
    // One past the highest buffer index a data record wrote; 0 when none did.
    qint64 dataEnd() const { return m_dataEnd; }
    // Number of data bytes written.
    qint64 dataBytes() const { return m_dataBytes; }

private:
    Status fail(Status status);

    Status m_status = Ok;
    int m_errorLine = 0;
    qint64 m_dataEnd = 0;
    qint64 m_dataBytes = 0;
};
