/*
 * Checks the light colour table: it holds 4648 opaque entries, gives black for any index outside
 * the table, and holds the expected colour at sampled indices. The entries_data() rows feed
 * entries(), which compares each colour's hex name without its leading '#'. Some rows are literal
 * hex strings. Edge-walk rows are recomputed by the private helper lightEffectMathEdge(), so they
 * follow the same colour-circle formula the table is defined by.
 */
#include "lightColorTable.h"
#include "lightEffectMath.h"

#include <QtTest>

class tst_LightColorTable : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndAlpha()
    {
        const QVector<QColor> &t = lightColorTable::entries();
        // The valid indices are 0 to 4647, so the "unread tail" row at 4647 is the table's last
        // entry.
        QCOMPARE(t.size(), 4648);
        for (int i = 0; i < t.size(); ++i) {
            // A default-constructed or semi-transparent entry fails here and names its index,
            // which locates a shifted or unfilled slot.
            if (!t[i].isValid() || t[i].alpha() != 255)
                QFAIL(qPrintable(QStringLiteral("entry %1 is not an opaque colour").arg(i)));
        }
        // Both neighbours of the valid range, -1 and the size itself, must come back as black
        // rather than reading past the vector.
        QCOMPARE(lightColorTable::at(-1), QColor(0, 0, 0));
        QCOMPARE(lightColorTable::at(4648), QColor(0, 0, 0));
    }

    // Each row names an entry and the colour it must hold; the rows reach into
    // every sub-table so a shifted index anywhere shows.
    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("colour");
        QTest::newRow("basic first") << 0 << "ff0000";
        QTest::newRow("basic last") << 8 << "000000";
        QTest::newRow("breath first") << 9 << "ff0000";
        QTest::newRow("breath white") << 15 << "ffffff";
        QTest::newRow("breath unread black") << 16 << "000000";
        QTest::newRow("side 088 first") << 17 << "ff0000";
        QTest::newRow("side 090 first") << 31 << "8000ff";
        QTest::newRow("edge walk 31 k0") << 45 << "ff0000";
        QTest::newRow("edge walk 31 k9 falling edge") << 54 << "e9ff00";
        // The expected colour for this row is computed by the helper rather than written out, so
        // the row checks the walk formula at step 31, entry 44.
        QTest::newRow("edge walk 31 k44") << 138 << lightEffectMathEdge(31, 44);
        QTest::newRow("cycle twice then red") << 183 << "ff0000";
        QTest::newRow("edge walk 38 k40") << 224 << lightEffectMathEdge(38, 40);
        QTest::newRow("083 cycle colour 10") << 257 << "00ff7f";
        QTest::newRow("084 edge walk 90 k16") << 314 << lightEffectMathEdge(90, 16);
        QTest::newRow("084 cycle colour 10") << 323 << "00ff7f";
        QTest::newRow("side 107 last") << 350 << "ff0040";
        QTest::newRow("side 029 first") << 351 << "8000ff";
        QTest::newRow("side 110 last") << 380 << "8000ff";
        QTest::newRow("mouse wave first") << 381 << "ff0000";
        QTest::newRow("mouse wave last") << 388 << "0000ff";
        // Sub-table offsets are written as the sub-table's start plus the position inside it, so a
        // wrong start shows in every row of that sub-table.
        QTest::newRow("wave 108 filler") << 389 + 22 << "000000";
        QTest::newRow("wave 108 row 1 col 0") << 389 + 24 << "ff0000";
        QTest::newRow("wave centred 108 row 0 col 1") << 533 + 1 << "000000";
        QTest::newRow("wave centred 108 row 1 col 10") << 533 + 22 + 10 << "ff0000";
        QTest::newRow("wave centred 97 row 0 col 0") << 1085 << "f100ff";
        QTest::newRow("wave centred 97 row 0 col 21") << 1085 + 21 << "000000";
        QTest::newRow("wave short field col 17") << 1217 + 17 << "ff0055";
        QTest::newRow("wave short field col 18") << 1217 + 18 << "000000";
        QTest::newRow("wave 34 keys last column") << 2273 + 21 << "ff003f";
        QTest::newRow("wave centred 34 row 0 col 0") << 2405 << "00ff32";
        QTest::newRow("wave centred 34 row 0 col 16") << 2405 + 16 << "000000";
        QTest::newRow("wave 68 keys last entry") << 3076 << "000000";
        QTest::newRow("radar base first") << 3077 << "35ff00";
        QTest::newRow("radar 97 row 0 col 0") << 3341 << "21ff00";
        QTest::newRow("radar 97 row 0 col 20") << 3341 + 20 << "000000";
        QTest::newRow("radar 61 row 1 takes base row 0") << 3737 + 22 << "14ff00";
        QTest::newRow("radar 34 col 0") << 4001 << "00ff4c";
        QTest::newRow("radar 21 col 18") << 4133 + 18 << "00ff5b";
        QTest::newRow("radar 68 last") << 4396 << "000000";
        QTest::newRow("fade first") << 4397 << "ff00ff";
        QTest::newRow("fade last") << 4405 << "ffff00";
        QTest::newRow("head") << 4406 << "ff7f00";
        QTest::newRow("hue circle last") << 4428 << "ff0000";
        QTest::newRow("rhythm general first") << 4429 << "ff0000";
        QTest::newRow("rhythm 34 band 6") << 4446 << "8000ff";
        QTest::newRow("rhythm 34 band 7") << 4447 << "000000";
        QTest::newRow("rhythm 21 band 18") << 4451 + 18 << "ff0000";
        QTest::newRow("rhythm 21 band 21") << 4451 + 21 << "8000ff";
        QTest::newRow("speed respond rows") << 4494 << "ffff00";
        QTest::newRow("mouse speed respond") << 4500 << "ff8000";
        QTest::newRow("side fade first") << 4508 << "ff00ff";
        QTest::newRow("collision pair colour") << 4515 << "ff3f00";
        QTest::newRow("unread tail") << 4647 << "ff00ff";
    }

    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, colour);
        // QColor::name() gives "#rrggbb" in lower case, and mid(1) strips the '#', so the data
        // rows hold bare six-digit hex.
        QCOMPARE(lightColorTable::at(index).name().mid(1), colour);
    }

private:
    // The colour-circle walk with step d, entry k, as the table is defined.
    static QString lightEffectMathEdge(int d, int k)
    {
        // Worked example for d=31, k=44: p is 1364, t is 1364 % 256 = 84, and the segment is (1364
        // / 256) % 6 = 5. That reaches the default case, which gives QColor(255, 0, 172), or
        // "ff00ac".
        const int p = d * k, t = p % 256;
        QColor c;
        // Each segment spans 256 steps of p, and six segments cover the circle: red, yellow,
        // green, cyan, blue, magenta, then back to red. The segment index wraps every 1536 steps.
        switch ((p / 256) % 6) {
        case 0:
            c = QColor(255, t, 0);
            break;
        case 1:
            c = QColor(256 - t, 255, 0);
            break;
        case 2:
            c = QColor(0, 255, t);
            break;
        case 3:
            c = QColor(0, 256 - t, 255);
            break;
        case 4:
            c = QColor(t, 0, 255);
            break;
        default:
            c = QColor(255, 0, 256 - t);
        }
        return c.name().mid(1);
    }
};

// No application object is created, since these tests use only QColor and strings.
QTEST_APPLESS_MAIN(tst_LightColorTable)
#include "tst_lightcolortable.moc"
