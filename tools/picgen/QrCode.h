#pragma once

#include <QByteArray>
#include <QVector>

// Minimal QR code encoder: byte mode, error correction level M, the smallest
// of versions 1 to 4 that holds the text, one fixed mask. Enough for the short
// example addresses the pictures carry.
class QrCode
{
public:
    // Encodes the text; returns false when it is too long for version 4-M.
    bool encode(const QByteArray &text);

    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules[y * m_size + x]; }

private:
    void setFunction(int x, int y, bool dark);
    void drawFunctionPatterns(int version);
    void drawFormatBits(int mask);
    void placeCodewords(const QByteArray &codewords);
    void applyMask(int mask);

    int m_size = 0;
    QVector<bool> m_modules;
    QVector<bool> m_isFunction;
};
