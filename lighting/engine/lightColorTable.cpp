/*
 * Builds, on first use, the flat colour table that the lighting effects index into, and hands out
 * its entries. build() appends blocks in a fixed order, so an entry's index is the number of
 * colours appended before it; the trailing numbers in its comments are those start indices, and
 * changing the length of any block moves every block after it. Keyboard fields are 6 rows of 22
 * cells in row-major order, derived from a few text fields by the relay helpers.
 */
#include "lightColorTable.h"

#include <QString>
#include <QStringList>

namespace {

using Field = QVector<QColor>; // row-major colour field

// Each word is a six-digit hex RGB written without "#", and QColor parses the "#RRGGBB" form.
QColor hex(const QString &text) { return QColor(QStringLiteral("#") + text); }

// Splits on single spaces and skips empty parts, so doubled spaces do no harm. The trailing space
// inside each joined string literal keeps words apart, and the colours come out in text order.
Field parse(const char *text)
{
    Field out;
    for (const QString &word : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << hex(word);
    return out;
}

// build() reuses this list in pieces: cyclePart copies an index range out of these 22 colours.
const char *const kCycle22 = "FF0000 FF3F00 FF7F00 FFBF00 FFFF00 BFFF00 7FFF00 3FFF00 00FF00 00FF3F 00FF7F 00FFBF "
                             "00FFFF 00BFFF 007FFF 003FFF 0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F";

// Six rows of 22 colours of the linear Wave field.
const char *const kFieldL[6] = {
    "FF0000 FF3F00 FF7F00 FFBF00 FFFF00 BFFF00 7FFF00 5DFF00 21FF00 00FF21 00FF5D 00FFBF 00FFFF 00BFFF 007FFF 003FFF "
    "0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F",
    "FF0000 FF3F00 FF7F00 FFBF00 FFFF00 BFFF00 7FFF00 3FFF00 00FF00 00FF3F 00FF7F 00FFBF 00FFFF 00BFFF 007FFF 003FFF "
    "0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F",
    "FF1400 FF5D00 FF9D00 FFDD00 DDFF00 97FF00 61FF00 21FF00 00FF21 00FF5D 00FF9D 00FFDD 00DDFF 00BFFF 007FFF 003FFF "
    "0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F",
    "FF1E00 FF3F00 FF6700 FFA700 FFE700 D3FF00 8DFF00 57FF00 17FF00 00FF2B 00FF67 00FFA7 00FFE7 00D3FF 007FFF 003FFF "
    "0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F",
    "FF0000 FF5300 FF8900 FFC900 E7FF00 BFFF00 7FFF00 3FFF00 00FF17 00FF53 00FF93 00FFD3 00E1FF 0097FF 007FFF 003FFF "
    "0000FF 3F00FF 7F00FF BF00FF FF00BF FF003F",
    "FF0000 FF5D00 FF9300 FFBF00 FFFF00 BFFF00 75FF00 3FFF00 00FF00 00FF3F 00FF67 00FFC9 00E1FF 007FFF 007FFF 003FFF "
    "0000FF 3F00FF 9D00FF BF00FF FF00BF FF003F",
};

// Six rows of 18 colours of the short linear Wave field.
const char *const kFieldS[6] = {
    "FF0000 FF5500 FFAA00 FFFF00 AAFF00 55FF00 00FF00 00FF2D 00FF82 00FFD7 00D7FF 0055FF 0000FF 5500FF AA00FF FF00FF "
    "FF00AA FF0055",
    "FF0000 FF5500 FFAA00 FFFF00 AAFF00 55FF00 00FF00 00FF55 00FFAA 00FFFF 00AAFF 0055FF 0000FF 5500FF AA00FF FF00FF "
    "FF00AA FF0055",
    "FF0028 FF7D00 FFD200 D7FF00 82FF00 2DFF00 00FF28 00FF7D 00FFD2 00D7FF 0082FF 002DFF 2D00FF 5500FF AA00FF FF00FF "
    "FF00AA FF0055",
    "FF001E FF5500 FF8C00 FFE100 DCFF00 73FF00 1EFF00 00FF37 00FFAA 00FFFF 00AAFF 0055FF 0000FF 7D00FF AA00FF FF00FF "
    "FF00AA FF0055",
    "FF0000 FF6900 FFBE00 EBFF00 96FF00 41FF00 00FF14 00FF69 00FFBE 00EBFF 0096FF 0041FF 1400FF 6900FF AA00FF FF00FF "
    "FF00AA FF0055",
    "FF0000 FF7300 FFC800 E1FF00 8CFF00 37FF00 00FF0A 00FF73 00FFC8 00E1FF 008CFF 0037FF 1E00FF 7300FF AA00FF FF00FF "
    "FF00AA FF0055",
};

// The centred (gather and dispersion) Wave field of the full-size layout.
const char *const kCentred[6] = {
    "FF0081 000000 F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 E6FF00 5AFF00 00FF32 00FFBE 00B3FF "
    "0027FF 6500FF F100FF FF0081 FF003F FF003F",
    "FF0081 F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 FF0000 FF8C00 E6FF00 5AFF00 00FF32 00FFBE "
    "00B3FF 0027FF 6500FF F100FF FF0081 FF003F",
    "F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 FF0000 FF0000 FF8C00 E6FF00 000000 5AFF00 00FF32 "
    "00FFBE 00B3FF 0027FF 6500FF F100FF FF0081",
    "FF0081 F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 FF0000 FF0000 FF8C00 E6FF00 5AFF00 00FF32 "
    "00FFBE 00B3FF 0027FF 6500FF F100FF FF0081",
    "FF0081 F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 FF0000 FF8C00 E6FF00 000000 5AFF00 00FF32 "
    "00FFBE 00B3FF 0027FF 6500FF F100FF FF0081",
    "FF0081 F100FF 6500FF 0027FF 00B3FF 00FFBE 00FF32 5AFF00 E6FF00 FF8C00 FF8C00 E6FF00 5AFF00 00FF32 00FFBE 00B3FF "
    "0027FF 6500FF F100FF FF0081 FF003F FF003F",
};

// The Radar base field.
const char *const kRadar[6] = {
    "35FF00 2BFF00 21FF00 14FF00 0AFF00 00FF21 00FF35 00FF4C 00FF5B 00FF9D 00FFD2 009DFF 005BFF 003FFF 0021FF 0800FF "
    "1200FF 2100FF 2B00FF 3F00FF 4900FF 5300FF",
    "5BFF00 51FF00 4BFF00 44FF00 3FFF00 32FF00 1EFF00 14FF00 00FF1E 00FF7F 00FFFF 009DFF 0021FF 1400FF 3200FF 3F00FF "
    "4300FF 4700FF 4B00FF 4F00FF 5300FF 5700FF",
    "75FF00 6FFF00 6AFF00 65FF00 60FF00 5BFF00 53FF00 4BFF00 44FF00 35FF00 00FF3F 3C00FF 4E00FF 5100FF 5B00FF 6000FF "
    "6500FF 6A00FF 6F00FF 7400FF 7900FF 7B00FF",
    "3FFF00 49FF00 53FF00 5DFF00 64FF00 6EFF00 7FFF00 9BFF00 B5FF00 BFFF00 FF7F00 FF00D3 B900FF C600FF CD00FF A200FF "
    "9D00FF 9800FF 9300FF 8E00FF 8A00FF 8500FF",
    "91FF00 9BFF00 A5FF00 AFFF00 B5FF00 BFFF00 D3FF00 E7FF00 FFDD00 FF7F00 FF0021 FF009D FF00D2 FF00E6 F500FF DC00FF "
    "BF00FF C900FF BB00FF B100FF A700FF 9D00FF",
    "AFFF00 BFFF00 C9FF00 D7FF00 DCFF00 E6FF00 FFDD00 FFDD00 FF7F00 FF3F00 FF0000 FF007F FF00BF FF00D2 FF00E6 F500FF "
    "EB00FF E100FF D700FF CD00FF BF00FF C900FF",
};

// Joins the six rows into one row-major field. Each row must hold exactly 22 colours for cell r *
// 22 + c to land in the right place.
Field rows(const char *const text[6])
{
    Field out;
    for (int r = 0; r < 6; ++r)
        out += parse(text[r]);
    return out;
}

// Entry k of the walk round the colour circle in steps of d.
QColor edgeWalk(int d, int k)
{
    // Walks the colour circle in six segments of 256 steps: p / 256 picks the segment and p % 256
    // the position inside it. Example: d 31 and k 9 give p 279, segment 1 and t 23, so QColor(233,
    // 255, 0).
    const int p = d * k;
    const int t = p % 256;
    switch ((p / 256) % 6) {
    case 0:
        return QColor(255, t, 0);
    case 1:
        return QColor(256 - t, 255, 0);
    case 2:
        return QColor(0, 255, t);
    case 3:
        return QColor(0, 256 - t, 255);
    case 4:
        return QColor(t, 0, 255);
    default:
        return QColor(255, 0, 256 - t);
    }
}

// A 6 x 22 field re-laid for another layout: each cell takes the source cell
// that pick() names, or black when it names none.
template <typename Pick> Field relay(const Field &src, Pick pick)
{
    // Reads src as 6 rows of 22 columns, so src needs at least 132 entries. pick may rewrite the
    // row and column it is handed before it returns whether to use them.
    Field out;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            int sr = r, sc = c;
            out << (pick(sr, sc) ? src[sr * 22 + sc] : QColor(0, 0, 0));
        }
    }
    return out;
}

Field shiftLeft(const Field &src, int n, bool rowDown)
{
    // Cell (r, c) shows source column c + n, and goes black once that passes column 21; with n 3,
    // columns 19 to 21 are black. With rowDown, each row below the first reads the row above, so
    // source row 0 shows in rows 0 and 1 and source row 5 drops out.
    return relay(src, [n, rowDown](int &r, int &c) {
        if (rowDown && r > 0)
            r -= 1;
        c += n;
        return c < 22;
    });
}

Field rotateLeft(const Field &src, int n)
{
    // Wraps round instead of blanking: with n 7, column 15 reads source column 0 and column 0
    // reads source column 7.
    return relay(src, [n](int &, int &c) {
        c = (c + n) % 22;
        return true;
    });
}

Field twentyOneKeys(const Field &src)
{
    // Columns 18 to 21 repeat source columns 8 to 11; columns 0 to 17 are unchanged.
    return relay(src, [](int &, int &c) {
        if (c >= 18)
            c -= 10;
        return true;
    });
}

// Widens each row of a field that is width columns wide to width + fill, with the extra cells
// black. With 22 and 2, 132 colours become 144.
Field withFiller(const Field &src, int width, int fill)
{
    Field out;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < width; ++c)
            out << src[r * width + c];
        for (int c = 0; c < fill; ++c)
            out << QColor(0, 0, 0);
    }
    return out;
}

QVector<QColor> build()
{
    QVector<QColor> t;
    t.reserve(lightColorTable::Size);
    const Field cycle = parse(kCycle22);
    // Copies cycle entries from "from" to "to", both ends included, so (0, 21) adds 22 colours and
    // (0, 10) adds 11.
    auto cyclePart = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            t << cycle[i];
    };
    // Appends edgeWalk(d, 0) up to edgeWalk(d, count - 1). The counts match the start indices in
    // the comments; for example, 45 + 49 = 94.
    auto edge = [&](int d, int count) {
        for (int k = 0; k < count; ++k)
            t << edgeWalk(d, k);
    };

    t += parse("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF FF00FF FFFFFF 000000"); // 0
    t += parse("FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FFFFFF 000000"); // 9
    // Side Wave gradients, 17 to 380.
    t += parse("FF0000 FF5500 FFAA00 FFFF00 7FFF00 00FF21 00FFBF 00FFFF 007FFF 0000FF 5500FF AB00FF FF00BF FF0055");
    t += parse("8000FF 0000FF 00FFFF 00FF00 FFFF00 FF8000 FF0000 FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF");
    edge(31, 49); // 45
    edge(31, 45); // 94
    cyclePart(0, 21); // 139
    // The two 22-colour cycles plus one red make 45 entries, 139 to 183.
    cyclePart(0, 21);
    t << QColor(255, 0, 0);
    edge(38, 41); // 184
    cyclePart(0, 21); // 225
    cyclePart(0, 10);
    t += parse("FF0000 FF3400 FF6800 FF9C00 FFD000 FCFF00 C8FF00 74FF00 40FF00 0CFF00 00FF34 00FF68 00FF9C 00FFD0 "
               "00FFFC 00D2FF 00A8FF 007EFF 0054FF 002AFF 0000FF 2A00FF 5400FF 7E00FF A800FF D200FF FF00FC FF00D2 "
               "FF00A8 FF007E FF0054 FF002A FF0000"); // 258
    // These 7, 17 and 9 colours fill the block from 291 to 323.
    cyclePart(0, 6); // 291
    edge(90, 17);
    cyclePart(2, 10);
    t += parse("FF0000 FF4000 FF8000 FFC000 FFFF00 C0FF00 80FF00 40FF00 00FF00 00FF33 00FF66 00FF99 00FFCC 00FFFF "
               "00CCFF 0099FF 0066FF 0033FF 0000FF 3300FF 6600FF 9900FF CC00FF FF00FF FF00C0 FF0080 FF0040"); // 324
    t += parse("8000FF 0000FF 0080FF 00FFFF 00FF00 FFFF00 FF8000 FF0000 FF0000 FF8000 FFFF00 00FF00 00FFFF 0080FF "
               "0000FF 8000FF"); // 351
    t += parse("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF FF00FF"); // 367
    t += parse("FF0000 FFFF00 00FF00 00FFFF 0000FF 8000FF"); // 375
    t += parse("FF0000 FF8000 FFFF00 00FF00 00FFFF FF00FF 8000FF 0000FF"); // 381, mouse ring Wave

    // Keyboard Wave frames, 389 to 3076.
    const Field fieldL = rows(kFieldL);
    // The long field is padded to 24 columns per row, 144 entries, while the centred fields and
    // fieldS take 132 each. A keyboard's pair is therefore 276 or 264 entries, and the start
    // indices in the comments follow from that.
    const Field fieldL24 = withFiller(fieldL, 22, 2);
    Field fieldS;
    // Each row of the short field gets 4 black cells, making 18 + 4 = 22 columns.
    for (int r = 0; r < 6; ++r) {
        fieldS += parse(kFieldS[r]);
        for (int c = 0; c < 4; ++c)
            fieldS << QColor(0, 0, 0);
    }
    const Field centred = rows(kCentred);
    const Field centred2 = shiftLeft(centred, 2, false);
    const Field centred3 = shiftLeft(centred, 3, false);
    const Field centredLow = shiftLeft(centred, 3, true);
    t += fieldL24; // 389, 108 keys
    t += centred;
    t += fieldL24; // 665, other key counts
    t += centred;
    t += fieldL24; // 941, 97 keys
    t += centred2;
    t += fieldS; // 1217, 87 keys
    t += centred2;
    t += fieldS; // 1481, 84 keys
    t += centred3;
    t += fieldS; // 1745, 61 keys
    t += centredLow;
    t += fieldS; // 2009, 63 keys
    t += centredLow;
    // The 34-key pair uses the unpadded 22-column field, so it is 264 entries long: 2273 + 264 =
    // 2537.
    t += fieldL; // 2273, 34 keys
    t += rotateLeft(centred, 7);
    t += fieldL24; // 2537, 21 keys
    t += twentyOneKeys(centred);
    t += fieldS; // 2813, 68 keys
    t += centredLow;

    // Keyboard Radar frames, 3077 to 4396.
    const Field radar = rows(kRadar);
    // Ten radar fields of 132 entries each, 3077 + 1320 = 4397. They are re-laid by the same
    // transforms, in the same order, as the centred Wave fields above.
    t += radar;
    t += radar;
    t += shiftLeft(radar, 2, false);
    t += shiftLeft(radar, 2, false);
    t += shiftLeft(radar, 3, false);
    t += shiftLeft(radar, 3, true);
    t += shiftLeft(radar, 3, true);
    t += rotateLeft(radar, 7);
    t += twentyOneKeys(radar);
    t += shiftLeft(radar, 3, true);

    t += parse("FF00FF BF00FF 9600FF 7F00FF 007FFF 00FFBF 00FF3F 7FFF00 FFFF00"); // 4397, reaction fade
    t += parse("FF7F00"); // 4406, reaction head
    t += parse("FF0000 FF5500 FFAA00 FFFF00 BDFF00 7EFF00 3FFF00 00FF00 00FF3F 00FF7E 00FFBD 00FFFF 00BDFF 007EFF "
               "003FFF 0000FF 5500FF AA00FF FF00FF FF00AA FF0055 FF0000"); // 4407, hue circle
    t += parse("FF0000 FF8000 FFFF00 80FF00 00FF00 00FF80 00FFFF 0080FF 0000FF 8000FF FF00FF"); // 4429
    t += parse("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF 000000 000000 000000 000000"); // 4440
    // The 11 colours at 4440 and these 18 blacks run up to 4468. The next 4 + 11 + 10 colours then
    // reach 4494.
    for (int i = 0; i < 18; ++i) // 4451
        t << QColor(0, 0, 0);
    t += parse("FF0000 FFFF00 00FFFF 8000FF");
    for (int i = 0; i < 11; ++i)
        t << QColor(255, 0, 0);
    for (int i = 0; i < 10; ++i)
        t << QColor(0, 255, 0);
    t += parse("FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000"); // 4494, Speed Respond rows
    t += parse("FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF FF00FF FF0000"); // 4500, mouse Speed Respond
    t += parse("FF00FF 7F00FF 007FFF 00FFBF 00FF3F FFFF00 FF7F00 FF3F00"); // 4508, side fade
    // Everything from 4516 to the end is magenta padding up to lightColorTable::Size. If the
    // blocks above held more than Size, the Q_ASSERT, which runs only in debug builds, would catch
    // it.
    while (t.size() < lightColorTable::Size) // 4516
        t << QColor(255, 0, 255);
    Q_ASSERT(t.size() == lightColorTable::Size);
    return t;
}

} // namespace

const QVector<QColor> &lightColorTable::entries()
{
    // A function-local static, built on the first call; C++ makes that first build happen only
    // once, even with concurrent callers.
    static const QVector<QColor> table = build();
    return table;
}

QColor lightColorTable::at(int index)
{
    const QVector<QColor> &t = entries();
    // Indices outside 0 to size - 1 give black.
    if (index < 0 || index >= t.size())
        return QColor(0, 0, 0);
    return t[index];
}
