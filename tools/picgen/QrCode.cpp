/*
 * Encodes a short byte string as a QR symbol of version 1 to 4 at error correction level M and
 * holds the resulting grid of dark and light modules. encode() picks the smallest version that
 * fits, builds the padded data codewords, adds Reed-Solomon error correction per block with
 * rsDivisor() and rsRemainder(), and interleaves the blocks. It then draws the fixed patterns,
 * places the codewords in a zigzag, applies mask 0 and writes the format bits. m_isFunction marks
 * the fixed modules so that placeCodewords() and applyMask() leave them untouched, which means
 * drawFunctionPatterns() must run before both.
 */
#include "QrCode.h"

#include <cstdlib>

namespace {

// Versions 1 to 4 at level M: data codewords, error correction codewords per
// block, number of blocks, alignment pattern centre (0 for none).
struct VersionInfo
{
    int dataCodewords;
    int eccPerBlock;
    int blocks;
    int alignment;
};
// The array is indexed by version minus one. The alignment value is used as both the x and y
// centre of a single pattern.
const VersionInfo kVersions[] = {
    { 16, 10, 1, 0 },
    { 28, 16, 1, 18 },
    { 44, 26, 1, 22 },
    { 64, 18, 2, 26 },
};

// Multiplies in GF(256) with the reducing polynomial 0x11D, scanning the bits of y from the top
// and reducing after each shift.
int gfMultiply(int x, int y)
{
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return z & 0xFF;
}

// Builds the generator polynomial coefficients, highest power first with the leading 1 left out,
// by multiplying in (x - 2^i) for each i below degree.
QVector<int> rsDivisor(int degree)
{
    QVector<int> result(degree, 0);
    result[degree - 1] = 1;
    int root = 1;
    for (int i = 0; i < degree; ++i) {
        for (int j = 0; j < degree; ++j) {
            result[j] = gfMultiply(result[j], root);
            if (j + 1 < degree)
                result[j] ^= result[j + 1];
        }
        root = gfMultiply(root, 0x02);
    }
    return result;
}

// Polynomial long division: each data byte, combined with the head of the running remainder,
// scales the divisor, and shifting the list left by one moves to the next term.
QByteArray rsRemainder(const QByteArray &data, const QVector<int> &divisor)
{
    QVector<int> result(divisor.size(), 0);
    for (char c : data) {
        const int factor = (static_cast<unsigned char>(c)) ^ result.takeFirst();
        result.append(0);
        for (int i = 0; i < divisor.size(); ++i)
            result[i] ^= gfMultiply(divisor[i], factor);
    }
    QByteArray out;
    for (int v : result)
        out.append(char(v));
    return out;
}

} // namespace

void QrCode::setFunction(int x, int y, bool dark)
{
    m_modules[y * m_size + x] = dark;
    m_isFunction[y * m_size + x] = true;
}

void QrCode::drawFunctionPatterns(int version)
{
    // The timing lines cover the whole row and column 6; the finders drawn next overwrite the
    // parts that fall inside their areas.
    for (int i = 0; i < m_size; ++i) {
        setFunction(6, i, i % 2 == 0);
        setFunction(i, 6, i % 2 == 0);
    }
    // The finder centres lie 3 modules in from the top-left, top-right and bottom-left corners.
    // The 9 by 9 area around each includes the light separator ring, and cells outside the grid
    // are skipped.
    const int finders[3][2] = { { 3, 3 }, { m_size - 4, 3 }, { 3, m_size - 4 } };
    for (const auto &f : finders) {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = f[0] + dx, y = f[1] + dy;
                if (x < 0 || y < 0 || x >= m_size || y >= m_size)
                    continue;
                const int dist = qMax(std::abs(dx), std::abs(dy));
                // Rings at Chebyshev distance 0, 1 and 3 are dark, and rings 2 and 4 are light.
                setFunction(x, y, dist != 2 && dist != 4);
            }
        }
    }
    const int a = kVersions[version - 1].alignment;
    if (a) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                setFunction(a + dx, a + dy, qMax(std::abs(dx), std::abs(dy)) != 1);
    }
    // Reserve the format areas; drawFormatBits fills them.
    drawFormatBits(0);
}

void QrCode::drawFormatBits(int mask)
{
    const int data = (0 << 3) | mask; // level M has the format bits 00
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    // A 10-bit BCH remainder with generator 0x537 is appended to the 5 data bits, and the 15 bits
    // are XORed with a fixed mask.
    const int bits = ((data << 10) | rem) ^ 0x5412;
    auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };

    for (int i = 0; i <= 5; ++i)
        setFunction(8, i, bit(i));
    setFunction(8, 7, bit(6));
    setFunction(8, 8, bit(7));
    setFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(14 - i, 8, bit(i));
    // The second copy is split: bits 0 to 7 run along row 8 from the right edge, and bits 8 to 14
    // run down column 8 near the bottom.
    for (int i = 0; i < 8; ++i)
        setFunction(m_size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(8, m_size - 15 + i, bit(i));
    // This module next to the bottom-left finder is always dark.
    setFunction(8, m_size - 8, true);
}

void QrCode::placeCodewords(const QByteArray &codewords)
{
    const int totalBits = codewords.size() * 8;
    int i = 0;
    for (int right = m_size - 1; right >= 1; right -= 2) {
        // Column 6 holds vertical timing, so the pair after (8, 7) is (5, 4), followed by (3, 2)
        // and (1, 0).
        if (right == 6)
            right = 5;
        for (int vert = 0; vert < m_size; ++vert) {
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                // The direction alternates with each column pair. For a 21-module grid the first
                // pair, right = 20, runs upward and the next, right = 18, runs downward.
                const bool upward = ((right + 1) & 2) == 0;
                const int y = upward ? m_size - 1 - vert : vert;
                // Bits are taken most significant first; modules left over after the last bit stay
                // light.
                if (!m_isFunction[y * m_size + x] && i < totalBits) {
                    const int byte = static_cast<unsigned char>(codewords[i >> 3]);
                    m_modules[y * m_size + x] = ((byte >> (7 - (i & 7))) & 1) != 0;
                    ++i;
                }
            }
        }
    }
}

void QrCode::applyMask(int mask)
{
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (m_isFunction[y * m_size + x])
                continue;
            bool invert = false;
            switch (mask) {
            case 0:
                // Mask 0 flips the modules where x + y is even; any other value flips the modules
                // on even rows.
                invert = (x + y) % 2 == 0;
                break;
            default:
                invert = y % 2 == 0;
                break;
            }
            if (invert)
                m_modules[y * m_size + x] = !m_modules[y * m_size + x];
        }
    }
}

bool QrCode::encode(const QByteArray &text)
{
    int version = 0;
    for (int v = 1; v <= 4; ++v) {
        // The data bits are the 4-bit mode, the 8-bit count and the text itself. For a 24-byte
        // address, 12 + 192 = 204 bits exceed version 1's 128 but fit version 2's 224, and the
        // largest text that fits version 4 is 62 bytes.
        if (4 + 8 + text.size() * 8 <= kVersions[v - 1].dataCodewords * 8) {
            version = v;
            break;
        }
    }
    if (!version)
        return false;
    const VersionInfo &info = kVersions[version - 1];

    // Bit stream: byte mode, 8-bit count, the bytes, terminator, padding.
    QVector<bool> bits;
    auto append = [&bits](int value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits.append(((value >> i) & 1) != 0);
    };
    append(0x4, 4);
    append(text.size(), 8);
    for (char c : text)
        append(static_cast<unsigned char>(c), 8);
    const int capacity = info.dataCodewords * 8;
    // The terminator is up to four zero bits, shorter when capacity is nearly reached, followed by
    // zeros up to a byte boundary.
    append(0, qMin(4, capacity - bits.size()));
    append(0, (8 - bits.size() % 8) % 8);
    // Pad bytes alternate 0xEC and 0x11 until capacity is reached; the 204-bit example becomes 208
    // bits and then gains two pad bytes.
    for (int pad = 0xEC; bits.size() < capacity; pad ^= 0xEC ^ 0x11)
        append(pad, 8);

    QByteArray data;
    for (int i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        for (int j = 0; j < 8; ++j)
            byte = (byte << 1) | (bits[i + j] ? 1 : 0);
        data.append(char(byte));
    }

    // Split into blocks, add error correction, interleave.
    const QVector<int> divisor = rsDivisor(info.eccPerBlock);
    // Blocks are of equal length; version 4 gives two blocks of 32 data codewords, each with 18
    // error correction codewords.
    const int blockLen = info.dataCodewords / info.blocks;
    QVector<QByteArray> dataBlocks, eccBlocks;
    for (int b = 0; b < info.blocks; ++b) {
        const QByteArray block = data.mid(b * blockLen, blockLen);
        dataBlocks.append(block);
        eccBlocks.append(rsRemainder(block, divisor));
    }
    QByteArray codewords;
    // Codewords are interleaved by taking byte i of each block in turn, data first and error
    // correction after.
    for (int i = 0; i < blockLen; ++i)
        for (const QByteArray &block : dataBlocks)
            codewords.append(block[i]);
    for (int i = 0; i < info.eccPerBlock; ++i)
        for (const QByteArray &block : eccBlocks)
            codewords.append(block[i]);

    // Each version adds 4 modules per side to the 17-module base, so version 2 is 25 by 25.
    m_size = version * 4 + 17;
    m_modules = QVector<bool>(m_size * m_size, false);
    m_isFunction = QVector<bool>(m_size * m_size, false);
    drawFunctionPatterns(version);
    placeCodewords(codewords);
    const int mask = 0;
    applyMask(mask);
    drawFormatBits(mask);
    return true;
}
