// Firmware images: the Intel HEX reader over any text.
#include "IntelHexReader.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte picks a buffer size, small ones included, so that
    // records at and past its end are tried.
    if (size < 1)
        return 0;
    const qint64 bufferSize = qint64(data[0]) * 257;
    std::vector<unsigned char> buffer(size_t(bufferSize) + 1, 0xA5);
    IntelHexReader reader;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const IntelHexReader::Status status = reader.readData(text, buffer.data(), bufferSize);
    if (status == IntelHexReader::Ok && reader.dataEnd() > bufferSize)
        __builtin_trap();
    if (buffer[size_t(bufferSize)] != 0xA5)
        __builtin_trap(); // written past the buffer
    (void)reader.errorString();
    return 0;
}
