/*
 * Drives the keyboard light engine one update at a time and checks how key presses light cells and
 * how ripples spread, fade and share a fixed ring of slots. Each test gets a fresh engine from
 * init(). Nothing advances except through ticks(), which calls the engine's update once per step.
 * start() loads a config with a mode, direction, full-colour flag and background that vary per
 * test, but always the same single colour. Assertions read engine state directly: each cell's
 * level, phase, stage and colour, the ripple arrays, and the last key row.
 */
#include "LightTestSupport.h"
#include "lightColorTable.h"
#include "lightDealMain.h"

#include <QtTest>

#include <memory>

using namespace LightTestSupport;

namespace {
// The single colour given to every config from start(); the single-colour paths are expected to
// paint exactly this.
const QColor Mode(0, 200, 0);
}

// Key-press reactions of the keyboard engine and the ripples they start.
class tst_KeyLightReactive : public QObject
{
    Q_OBJECT

    std::unique_ptr<lightDealMain> m_engine;

    lightDealMain &e() { return *m_engine; }
    // Cells are indexed row first, then column, and are read and written in place, so a test can
    // preset a cell before a press.
    lightCell &cell(int row, int col) { return m_engine->m_keyCells[row][col]; }
    QColor colour(int row, int col) { return QColor(cell(row, col).r, cell(row, col).g, cell(row, col).b); }
    // Each tick is one call to the engine's update, so every wait below is a count of calls.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_engine->onDviceUpdateAllKeyColor();
    }
    void start(int mode, int direction = 0, bool fullColour = false, QColor background = Qt::black)
    {
        e().setKeyboardLightConfig(config(mode, Mode, background, direction, fullColour));
    }
    // Counts ring slots whose column is not 255, which is how the tests tell a running ripple from
    // a free slot; the ring has 20 slots.
    int runningRipples() const
    {
        int n = 0;
        for (int i = 0; i < 20; ++i)
            n += m_engine->m_rippleCol[i] != 255;
        return n;
    }

private slots:
    void init()
    {
        m_engine = std::make_unique<lightDealMain>();
        m_engine->setManualPacing(true);
        m_engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    }
    void cleanup() { m_engine.reset(); }

    void pressesOnlyWhileRunning()
    {
        start(6);
        // Row -1 and column 22 fall outside the 6 by 22 grid the other tests walk, so neither
        // press is recorded and the last key row stays at -10.
        e().keyPressLight(-1, 3);
        e().keyPressLight(2, 22);
        QCOMPARE(e().m_lastKeyRow, -10);
        // Once the threads are stopped, a press no longer raises the cell.
        e().stopAllThreads();
        e().keyPressLight(2, 3);
        QCOMPARE(cell(2, 3).level, 0);
        start(9); // Twinkle ignores presses
        e().keyPressLight(2, 3);
        QCOMPARE(e().m_lastKeyRow, -10);
    }

    void reactiveSingleColourFade()
    {
        start(6, 0, false, QColor(0, 0, 40));
        e().keyPressLight(2, 3);
        QCOMPARE(colour(2, 3), Mode);
        QCOMPARE(cell(2, 3).level, 255);
        // The level falls 2 per tick from 255, giving 1 after 127 ticks. The next tick clamps it
        // to 0, clears the phase and brings back the (0,0,40) background.
        ticks(127);
        QCOMPARE(cell(2, 3).level, 1);
        ticks(1);
        QCOMPARE(cell(2, 3).level, 0);
        QCOMPARE(cell(2, 3).phase, 0);
        QCOMPARE(colour(2, 3), QColor(0, 0, 40));
    }

    // Full colour: the head colour, then the trail colours, then rest. The
    // Reactive key keeps its last trail colour; Cross returns to the background.
    void trailsInFullColour_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("restColour");
        QTest::newRow("reactive") << 6 << "#bf00ff";
        QTest::newRow("cross") << 11 << "#000000";
    }
    void trailsInFullColour()
    {
        QFETCH(int, mode);
        QFETCH(QString, restColour);
        start(mode, 0, true);
        e().keyPressLight(2, 3);
        // A full-colour press starts at stage 9 with the head colour.
        QCOMPARE(colour(2, 3).name(), QStringLiteral("#ff7f00"));
        QCOMPARE(cell(2, 3).stage, 9);
        ticks(1); // held at the top for one tick
        QCOMPARE(cell(2, 3).level, 255);
        QCOMPARE(cell(2, 3).stage, 8);
        // The frame is read at row * 22 + column. It carries the colour scaled just below full,
        // with an alpha of 180.
        QCOMPARE(rgba(e().keyLightFrame[2 * 22 + 3]), QStringLiteral("254,126,0,180"));
        ticks(19); // the fall by 14 reaches the bottom: stage 7 takes its colour
        QCOMPARE(cell(2, 3).stage, 7);
        QCOMPARE(colour(2, 3).name(), QStringLiteral("#7fff00"));
        // Three hundred more ticks run every stage down to 0 and end the phase, leaving the mode's
        // rest colour.
        ticks(300);
        QCOMPARE(cell(2, 3).phase, 0);
        QCOMPARE(cell(2, 3).stage, 0);
        QCOMPARE(colour(2, 3).name(), restColour);
    }

    void crossLightsRowAndColumn()
    {
        start(11);
        // A stage is preset on a cell in the pressed column so the test can show that a
        // single-colour press leaves it alone.
        cell(4, 7).stage = 4;
        e().keyPressLight(1, 7);
        // All 6 rows of the pressed column go to full level, every one of the 22 cells on the
        // pressed row enters phase 2, and a cell on neither line stays dark.
        for (int row = 0; row < 6; ++row)
            QCOMPARE(cell(row, 7).level, 255);
        for (int col = 0; col < 22; ++col)
            QCOMPARE(cell(1, col).phase, 2);
        QCOMPARE(cell(2, 8).level, 0);
        QCOMPARE(cell(4, 7).stage, 4); // single colour keeps the stage
    }

    void speedRespondRows_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("rows"); // rows from the bottom of the bar
        QTest::newRow("up") << 0 << QList<int> { 5, 4, 3, 2, 1, 0 };
        QTest::newRow("down") << 1 << QList<int> { 0, 1, 2, 3, 4, 5 };
    }
    void speedRespondRows()
    {
        QFETCH(int, direction);
        QFETCH(QList<int>, rows);
        start(12, direction, true);
        // Seven presses on one key stop at 6 rows, the height of the bar.
        for (int press = 0; press < 7; ++press)
            e().keyPressLight(0, 0);
        QCOMPARE(e().responesRowCnt, 6);
        // Bar row b has level 255 - 20 * b (255 down to 155) and table colour 4494 + b. Direction
        // 1 reverses which grid row comes first.
        for (int b = 0; b < 6; ++b) {
            QCOMPARE(cell(rows[b], 10).level, 255 - 20 * b);
            QCOMPARE(colour(rows[b], 10), lightColorTable::at(4494 + b).rgb());
        }
        // Only the top row fades, 25 per tick: 155 reaches 0 in the seventh.
        ticks(6);
        QCOMPARE(e().responesRowCnt, 6);
        // After 6 ticks the top row is at 155 - 6 * 25 = 5, while the row below it has not moved
        // from 175. Column 0 shows that the bar spans the row.
        QCOMPARE(cell(rows[5], 0).level, 5);
        QCOMPARE(cell(rows[4], 0).level, 175);
        ticks(1);
        QCOMPARE(e().responesRowCnt, 5);
        ticks(1);
        // With the top gone, the row below becomes the top and falls 175 to 150 in one tick.
        QCOMPARE(cell(rows[4], 0).level, 150);
        // A press while the top is still bright adds a row again.
        e().keyPressLight(0, 0);
        QCOMPARE(e().responesRowCnt, 6);
    }

    // Twenty ripples at most: a press on a full ring is dropped, and one
    // finished ripple makes room for exactly one more without disturbing the others.
    void rippleRingFull()
    {
        start(16);
        // The newest ripple sits in slot 0 and the oldest in slot 19, so 20 presses leave column
        // 19 in slot 0.
        e().keyPressLight(2, 0); // the oldest
        ticks(6); // its first spread
        for (int i = 0; i < 19; ++i)
            e().keyPressLight(3, 1 + i);
        QCOMPARE(runningRipples(), 20);
        e().keyPressLight(5, 21);
        QCOMPARE(runningRipples(), 20);
        QCOMPARE(int(e().m_rippleCol[0]), 19);
        ticks(18); // the oldest reaches radius 3 and goes
        QCOMPARE(runningRipples(), 19);
        // When the oldest ripple ends, the others each move up one slot, which frees slot 0 for
        // exactly one new press.
        QCOMPARE(int(e().m_rippleCol[19]), 1);
        QCOMPARE(int(e().m_rippleCol[1]), 19);
        e().keyPressLight(5, 21);
        QCOMPARE(runningRipples(), 20);
        QCOMPARE(int(e().m_rippleCol[0]), 21);
        QCOMPARE(int(e().m_rippleCol[1]), 19);
        // The ring is full again, so this press is dropped and slot 0 keeps column 21.
        e().keyPressLight(5, 20);
        QCOMPARE(int(e().m_rippleCol[0]), 21);
        ticks(6); // all the others go together
        QCOMPARE(runningRipples(), 1);
        QCOMPARE(int(e().m_rippleCol[19]), 21);
        // After the others end together, the one survivor sits in slot 19 and the next-slot index
        // reads 18.
        QCOMPARE(int(e().m_rippleNext), 18);
    }

    void fireworkAtACorner()
    {
        start(16);
        // The ring grows by one step every 6 ticks. At distance 1 from the corner the two
        // neighbours light at 80, while the diagonal stays at 0. At distance 2 the three cells
        // light at 160. The next spread ends the ripple.
        e().keyPressLight(0, 0);
        ticks(6);
        QCOMPARE(cell(0, 0).phase, 1);
        ticks(6);
        QCOMPARE(cell(0, 1).level, 80);
        QCOMPARE(cell(1, 0).level, 80);
        QCOMPARE(cell(1, 1).level, 0);
        ticks(6);
        for (QPoint p : { QPoint(2, 0), QPoint(1, 1), QPoint(0, 2) })
            QCOMPARE(cell(p.y(), p.x()).level, 160);
        QCOMPARE(runningRipples(), 1);
        ticks(6);
        QCOMPARE(runningRipples(), 0);
    }

    // Gather from column 10: only the right cell is on the row until the
    // radius is 10; the pair meets at the key and that spread ends the ripple.
    void auroraGather()
    {
        start(7, 1);
        e().keyPressLight(0, 10);
        // The ripple starts at radius 11 in slot 19 and counts down. The guard counter caps both
        // loops, so a stuck ripple fails the test instead of hanging it.
        QCOMPARE(int(e().m_rippleRadius[19]), 11);
        int guard = 0;
        while (e().m_rippleRadius[19] == 11 && guard++ < 50)
            ticks(1);
        QCOMPARE(cell(0, 21).level, 255);
        // 10 - 11 + 22 is 21, the column the first spread marks with stage 1.
        QCOMPARE(cell(0, 10 - 11 + 22).stage, 1);
        int lastRadius = 10;
        while (e().m_rippleCol[19] != 255 && guard++ < 500) {
            lastRadius = e().m_rippleRadius[19];
            ticks(1);
        }
        QCOMPARE(lastRadius, 0);
        QCOMPARE(cell(0, 10).level, 255); // painted at radius 0 in the last spread
        QCOMPARE(cell(1, 10).level, 0); // rings stay on the pressed row
    }

    void rippleBars()
    {
        start(8);
        // The device name chosen here decides the shape mode 8 draws: bars for this name, and the
        // diamond of diamondRipple for "SN32".
        e().checkNucDevice(QStringLiteral("NUC"));
        e().keyPressLight(3, 5);
        ticks(5); // 5 x 11 passes 48
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(cell(row, 5).level, 255);
            QCOMPARE(colour(row, 5), Mode);
        }
        QCOMPARE(cell(0, 4).level, 0);
        ticks(5);
        QCOMPARE(cell(0, 4).level, 255);
        QCOMPARE(cell(5, 6).level, 255);
        // The top of the pressed column has fallen 12 per tick for the 5 ticks since it lit: 255 -
        // 60 = 195.
        QCOMPARE(cell(0, 5).level, 255 - 5 * 12);
    }

    void rippleBarsFullColour()
    {
        start(8, 0, true);
        e().checkNucDevice(QStringLiteral("NUC"));
        e().keyPressLight(2, 5);
        ticks(6); // 6 x 8 reaches 48
        QCOMPARE(cell(4, 5).phase, 1);
        QCOMPARE(cell(4, 5).stage, 9);
        ticks(1);
        // One tick after entering phase 1 at stage 9, the cell shows table colour 4406 at level 8.
        QCOMPARE(colour(4, 5), lightColorTable::at(4406).rgb());
        QCOMPARE(cell(4, 5).level, 8);
        ticks(5); // radius 1: the bars take the stage of the next colour
        QCOMPARE(cell(0, 4).stage, 8);
        QCOMPARE(cell(0, 6).stage, 8);
        ticks(1);
        QCOMPARE(colour(0, 6), lightColorTable::at(4405).rgb());
    }

    void diamondLayers_data()
    {
        QTest::addColumn<int>("startLevel");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("phase");
        // The repainted levels fit 255 - 50 per layer past 5 (205 at layer 6, 55 at layer 9).
        // Inner layers paint at full level.
        QTest::newRow("inner layer always repaints") << 100 << 3 << 255 << 0;
        QTest::newRow("layer 6 repaints a glowing cell") << 100 << 6 << 205 << 2;
        QTest::newRow("layer 7 leaves a glowing cell") << 100 << 7 << 100 << 1;
        QTest::newRow("layer 9 paints a dark cell") << 0 << 9 << 55 << 2;
    }
    void diamondLayers()
    {
        QFETCH(int, startLevel);
        QFETCH(int, layer);
        QFETCH(int, level);
        QFETCH(int, phase);
        start(8, 0, true);
        lightCell c { 1, 2, 3, startLevel, 1, 0, 0 };
        // Called directly with colour index 9, the layer under test and stage 12. Only a repaint
        // sets the stage and colour.
        e().paintDiamondCell(c, 9, layer, 12);
        QCOMPARE(c.level, level);
        QCOMPARE(c.phase, phase);
        if (level != startLevel) {
            QCOMPARE(c.stage, 12);
            QCOMPARE(QColor(c.r, c.g, c.b), lightColorTable::at(6).rgb()); // colour index above 6 taken as 6
        }
    }

    void diamondRipple()
    {
        start(8);
        e().checkNucDevice(QStringLiteral("SN32"));
        e().keyPressLight(2, 10);
        ticks(4); // 4 x 11 passes 42
        QCOMPARE(cell(2, 10).level, 255);
        ticks(4);
        // Four more ticks light the four neighbours at distance 1, while the diagonal neighbour
        // stays dark.
        for (QPoint p : { QPoint(9, 2), QPoint(11, 2), QPoint(10, 1), QPoint(10, 3) })
            QCOMPARE(cell(p.y(), p.x()).level, 255);
        QCOMPARE(cell(1, 9).level, 0);
    }

    void autoRippleRepeats()
    {
        // Both cursors are reset before each run, so the second run has to repeat the first one
        // pick for pick.
        auto run = [this]() {
            e().m_autoRippleColourCursor = 0;
            e().m_autoRippleColumnCursor = 0;
            start(14);
            QList<int> picks;
            for (int i = 0; i < 400; ++i) {
                const bool wasFree = e().m_rippleCol[19] == 255;
                ticks(1);
                if (wasFree && e().m_rippleCol[19] != 255)
                    picks << e().m_rippleRow[19] * 32 + e().m_rippleCol[19] << e().m_rippleColour[19];
            }
            return picks;
        };
        const QList<int> first = run();
        QVERIFY(first.size() >= 6);
        // Every packed start must be one of these keys and use a colour index of at most 7.
        const QList<uint8_t> keys { 34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178, 172, 81, 105, 144 };
        for (int i = 0; i < first.size(); i += 2) {
            QVERIFY(keys.contains(uint8_t(first[i])));
            QVERIFY(first[i + 1] <= 7);
        }
        QCOMPARE(run(), first);
        e().keyPressLight(1, 1); // presses do nothing here
        QCOMPARE(e().m_lastKeyRow, -10);
    }
};

// Builds the test runner's main for this class.
QTEST_MAIN(tst_KeyLightReactive)
#include "tst_keylightreactive.moc"
