/*
 * Drives lightDealMain, the keyboard light engine, with manual pacing. Each tick is a call to
 * onDviceUpdateAllKeyColor, after which a test reads keyLightFrame, indexed row × 22 + column, or
 * the per-key lightCell state in m_keyCells[row][col]. init builds a fresh engine with speed and
 * brightness maxima of 4 and attaches a KeyGrid of key widgets, which the UI refresh writes to.
 * Colours are compared as "r,g,b,a" strings through rgba(), and full-colour modes are compared
 * with entries of lightColorTable. The tests cover key-count tables, tick intervals, brightness,
 * starting and stopping, and the first frames of each mode.
 */
#include "LightTestSupport.h"
#include "keyboardButCustom.h"
#include "lightColorTable.h"
#include "lightDealMain.h"
#include "lightEffectMath.h"

#include <QtTest>

#include <memory>

using namespace LightTestSupport;

// The keyboard engine's frame and its modes that run without key presses.
// The pacing is manual: each test runs the tick slots itself.
class tst_KeyLight : public QObject
{
    Q_OBJECT

    std::unique_ptr<lightDealMain> m_engine;
    // Rebuilt in init and attached to the engine; its keys are the widgets whose scheme and
    // preview colours the Custom mode and the UI refresh use.
    KeyGrid m_grid;

    lightDealMain &e() { return *m_engine; }
    // Reads the output frame at row × 22 + column; for example, out(3, 4) reads index 70 and
    // out(1, 18) index 40.
    QColor out(int row, int col) const { return m_engine->keyLightFrame[row * 22 + col]; }
    lightCell &cell(int row, int col) { return m_engine->m_keyCells[row][col]; }
    // Each call advances the key effect by one frame, as a tick from the pacing would.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_engine->onDviceUpdateAllKeyColor();
    }
    // Output of a colour with an alpha at full brightness.
    static QString plain(const QColor &c, int alpha) { return rgba(QColor(c.red(), c.green(), c.blue(), alpha)); }

private slots:
    void init()
    {
        m_engine = std::make_unique<lightDealMain>();
        // Manual pacing is set before any configuration, so no pacing thread ticks between a
        // test's own steps.
        m_engine->setManualPacing(true);
        // All four maxima are 4, which gives a brightness step of 32 (see brightness).
        m_engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        m_grid = makeKeyGrid();
        m_grid.attach(*m_engine);
    }
    void cleanup()
    {
        // The engine is destroyed first, while the keys it was given still exist.
        m_engine.reset();
        m_grid.keys.clear();
    }

    // Each key count selects the last key index of its layout: 87 gives 107 and 104 gives 131.
    void keyCountTable_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("lastIndex");
        QTest::newRow("87") << QList<int> { 87 } << 107;
        QTest::newRow("104") << QList<int> { 104 } << 131;
        QTest::newRow("61") << QList<int> { 61 } << 74;
        QTest::newRow("69") << QList<int> { 69 } << 79;
        QTest::newRow("84") << QList<int> { 84 } << 95;
        QTest::newRow("99") << QList<int> { 99 } << 113;
        // An unlisted count keeps the index that was set before it (87 then 100 gives 107), but
        // m_keyCount still takes the unlisted value.
        QTest::newRow("unlisted keeps the previous") << QList<int> { 87, 100 } << 107;
        // A new engine starts with 131, the value for 104 keys, so an unlisted first count leaves
        // 131.
        QTest::newRow("unlisted at start") << QList<int> { 100 } << 131;
    }
    void keyCountTable()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, lastIndex);
        for (int n : counts)
            e().setKeyCount(n);
        QCOMPARE(e().m_lastKeyIndex, lastIndex);
        QCOMPARE(e().m_keyCount, counts.last());
    }

    // The tick interval follows the speed within a table sized by the speed maximum: with maximum
    // 4, speed 2 gives 19; with maximum 9, speed 2 gives 24.
    void ticks_data()
    {
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ledType");
        QTest::addColumn<int>("keyTick");
        QTest::addColumn<int>("sideTick");
        QTest::newRow("max 4, five entries") << 4 << 2 << 0 << 19 << 19;
        QTest::newRow("max 9, ten entries") << 9 << 2 << 0 << 24 << 24;
        // Keys take the five-entry table below 5, the side only at exactly 4.
        QTest::newRow("max 3: keys five, side ten") << 3 << 2 << 0 << 19 << 24;
        // Speed 9 at maximum 9 is the shortest interval, 8. Speed 40 gives the same 8, so speeds
        // past the table act as the fastest.
        QTest::newRow("fastest") << 9 << 9 << 0 << 8 << 8;
        QTest::newRow("speed past the table") << 9 << 40 << 0 << 8 << 8;
        // Speed −3 gives 28, the same as speed 0 at maximum 4 (see the check after the live
        // change), so negative speeds act as 0.
        QTest::newRow("negative speed") << 4 << -3 << 0 << 28 << 28;
        // In musical rhythm mode (100) the key tick at speed 0 is 14, half the side's 28.
        QTest::newRow("musical rhythm") << 4 << 0 << 100 << 14 << 28;
    }
    void ticks()
    {
        QFETCH(int, speedMax);
        QFETCH(int, speed);
        QFETCH(int, ledType);
        QFETCH(int, keyTick);
        QFETCH(int, sideTick);
        e().setSpeedAndBrightnessMaxNum(speedMax, 4, speedMax, 4);
        e().setKeyboardLightConfig(config(ledType, Qt::red, Qt::black, 0, false, 4, speed));
        e().setSideLightConfig(config(0, Qt::red, Qt::black, 0, false, 4, speed));
        QCOMPARE(e().keyTick(), keyTick);
        QCOMPARE(e().sideTick(), sideTick);
        // A live change of the pace keeps the mode and its cells.
        cell(2, 3).level = 77;
        // The cell level set just before this call must survive it, showing that
        // updateKeyboardLightConfig changes the pace without reinitialising the mode.
        e().updateKeyboardLightConfig(config(ledType, Qt::red, Qt::black, 0, false, 4, 0));
        QCOMPARE(e().keyTick(), ledType == 100 ? 14 : 28);
        QCOMPARE(cell(2, 3).level, 77);
    }

    // Each brightness level below the maximum darkens by a further 32: factor = 100 + 32 × (4 −
    // brightness), so 2 gives 164 and 0 gives 228.
    void brightness_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("factor");
        QTest::newRow("maximum") << 4 << 100;
        QTest::newRow("middle") << 2 << 164;
        QTest::newRow("minimum") << 0 << 228;
        // A brightness the map does not know keeps the colour as it is.
        QTest::newRow("outside the levels") << 9 << 100;
    }
    void brightness()
    {
        QFETCH(int, brightness);
        QFETCH(int, factor);
        const QColor mode(200, 100, 50);
        e().setKeyboardLightConfig(config(0, mode, Qt::black, 0, false, brightness));
        QCOMPARE(e().m_keyLevelStep, 32);
        ticks(1);
        // Static output carries alpha 180, and darker() is applied to the channels with the alpha
        // put back.
        QColor expected(200, 100, 50, 180);
        if (factor != 100) {
            expected = expected.darker(factor);
            expected.setAlpha(180);
        }
        QCOMPARE(rgba(out(3, 4)), rgba(expected));
    }

    // Each band covers one or more of the 22 columns. On 87 keys the 11 bands take 1, 1, seven 2s,
    // 1, 1, which is 18 columns; 104 keys give 11 bands of two; two device names override the key
    // count with 7 or 22 bands of one.
    void musicalRhythmColumns_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("87 keys") << "KBD101RGB" << 87 << QList<int> { 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1 };
        QTest::newRow("104 keys") << "KBD101RGB" << 104 << QVector<int>(11, 2).toList();
        QTest::newRow("seven bands on KBD011RGB") << "KBD011RGB" << 34 << QVector<int>(7, 1).toList();
        QTest::newRow("22 bands on KBD083RGB") << "KBD083RGB" << 104 << QVector<int>(22, 1).toList();
    }
    void musicalRhythmColumns()
    {
        QFETCH(QString, device);
        QFETCH(int, keyCount);
        QFETCH(QList<int>, counts);
        e().m_deviceName = device;
        // 11 bands over 30 to 930, so each band is 900 / 11 ≈ 81.8 wide.
        e().initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        QCOMPARE(int(e().m_rhythmBands.size()), counts.size());
        // m_rhythmBandColumns always has 22 entries, zero for bands that do not exist.
        QList<int> padded = counts;
        while (padded.size() < 22)
            padded << 0;
        QCOMPARE(e().m_rhythmBandColumns, padded);
        int column = 0;
        for (int band = 0; band < counts.size(); ++band)
            for (int k = 0; k < counts[band]; ++k)
                QCOMPARE(e().m_rhythmColumnBand.value(column++), band);
        // Columns beyond the last band are present in m_rhythmColumnBand with band 0; the default
        // −1 would show an absent entry.
        for (; column < 22; ++column)
            QCOMPARE(e().m_rhythmColumnBand.value(column, -1), 0);
    }

    void musicalRhythmInput()
    {
        e().initMusicalRhythm(104, 11, 30.0, 930.0);
        QCOMPARE(e().rhythmBandOf(30.0), 0);
        // 30 + 2.5 band widths lies in the middle of band 2.
        QCOMPARE(e().rhythmBandOf(30.0 + 900.0 / 11 * 2.5), 2);
        e().m_rhythmBands[1].value = 0.5; // quantised to 3: columns 2 and 3
        // With m_rhythmUp false, applyRhythmLevels writes no levels.
        e().m_rhythmUp = false;
        e().applyRhythmLevels();
        QCOMPARE(cell(5, 2).level, 0);
        // When on, band 1 lights columns 2 and 3 from row 5 up to row 2 at level 255 with extra 3.
        // Only the top row, 2, gets phase 2; rows 0 and 1 stay dark.
        e().m_rhythmUp = true;
        e().applyRhythmLevels();
        for (int col : { 2, 3 }) {
            for (int row = 2; row <= 5; ++row) {
                QCOMPARE(cell(row, col).level, 255);
                QCOMPARE(cell(row, col).extra, 3);
                QCOMPARE(cell(row, col).phase, row == 2 ? 2 : 0);
            }
            QCOMPARE(cell(1, col).level, 0);
            QCOMPARE(cell(0, col).level, 0);
        }
        // A silent band keeps only its bottom row, with no height to show.
        QCOMPARE(cell(5, 4).extra, 0);
        QCOMPARE(cell(4, 4).level, 0);
        // The explicit form writes whatever the drawing direction.
        e().m_rhythmUp = false;
        // setRhythmBandLevel writes even with m_rhythmUp false. Here only row 5 of column 21
        // lights, and as the top of its column it takes phase 2, as row 2 did above.
        e().setRhythmBandLevel(0, 21, 5);
        QCOMPARE(cell(5, 21).level, 255);
        QCOMPARE(cell(5, 21).phase, 2);
        QCOMPARE(cell(4, 21).level, 0);
    }

    // Settings that arrive before the device maxima, or with colours out of
    // range from a damaged profile, still give usable colours.
    void unusualSettings()
    {
        // No maxima are set on this engine, so its level step is 160 instead of 32.
        lightDealMain fresh;
        fresh.setManualPacing(true);
        colorInfoData c = config(0);
        // Channels outside 0–255 are clamped in the output: 300 becomes 255 and −5 becomes 0,
        // giving "255,0,128,180" at index 40.
        c.ledModeR = 300;
        c.ledModeG = -5;
        c.ledModeB = 128;
        fresh.setKeyboardLightConfig(c);
        QCOMPARE(fresh.m_keyLevelStep, 160);
        fresh.onDviceUpdateAllKeyColor();
        QCOMPARE(rgba(fresh.keyLightFrame[40]), QStringLiteral("255,0,128,180"));
        fresh.setSideLightConfig(c);
        QCOMPARE(fresh.m_sideLevelStep, 160);
    }

    // The first name clears m_nucAbsent and the second sets it, so each call decides the flag
    // anew.
    void checkNucDevice()
    {
        e().checkNucDevice(QStringLiteral("Nuc-M252"));
        QVERIFY(!e().m_nucAbsent);
        e().checkNucDevice(QStringLiteral("SN32F"));
        QVERIFY(e().m_nucAbsent);
    }

    // Custom: the keys keep their own colours; a black key shows nothing.
    void customKeepsTheKeys()
    {
        // Mode 10 takes each key's scheme colour. An all-black scheme colour gives alpha 0 in the
        // frame.
        m_grid.keys[0]->setSchemeColor(QColor(10, 20, 30));
        m_grid.keys[5]->setSchemeColor(QColor(0, 0, 0));
        e().setKeyboardLightConfig(config(10));
        QCOMPARE(m_grid.keys[0]->customLightColor(), QColor(10, 20, 30));
        QCOMPARE(e().m_keyMode, 10);
        ticks(1);
        QCOMPARE(rgba(out(0, 0)), QStringLiteral("10,20,30,180"));
        QCOMPARE(out(0, 5).alpha(), 0);

        // Selected keys reload only their own cells.
        m_grid.keys[0]->setSchemeColor(QColor(1, 2, 3));
        m_grid.keys[1]->setSchemeColor(QColor(4, 5, 6));
        // Only key 1 is reloaded, so key 0 keeps showing 10, 20, 30 although its scheme colour has
        // changed.
        e().loadCustomColorsFromList({ m_grid.keys[1].get() });
        ticks(1);
        QCOMPARE(rgba(out(0, 0)), QStringLiteral("10,20,30,180"));
        QCOMPARE(rgba(out(0, 1)), QStringLiteral("4,5,6,180"));
    }

    // The keys' scheme colours load Custom, not the frame the preview last
    // painted on them (dimmed for the brightness), however often it reloads.
    void customLoadsTheSchemeNotThePreview()
    {
        // Each key's scheme colour and preview colour differ here, so the frame shows which of the
        // two Custom loaded.
        m_grid.keys[0]->setSchemeColor(QColor(0, 0, 255, 180));
        m_grid.keys[0]->setCustomLightColor(QColor(0, 0, 152, 180));
        m_grid.keys[1]->setSchemeColor(QColor(255, 0, 0, 180));
        m_grid.keys[1]->setCustomLightColor(QColor(168, 0, 0, 180));
        // Three rounds, because a load must not take the preview that the previous round's UI
        // refresh painted.
        for (int load = 0; load < 3; ++load) {
            e().setKeyboardLightConfig(config(10));
            e().loadCustomColorsFromList({ m_grid.keys[1].get() });
            ticks(1);
            QCOMPARE(rgba(out(0, 0)), QStringLiteral("0,0,255,180"));
            QCOMPARE(rgba(out(0, 1)), QStringLiteral("255,0,0,180"));
            // The refresh writes the preview colour and leaves schemeColor as it was.
            e().onDviceUpdateAllKeyColorUI();
            QCOMPARE(m_grid.keys[0]->schemeColor(), QColor(0, 0, 255, 180));
        }
    }

    // A mode other than Custom overwrites the key's colour with the mode colour at alpha 0.
    void otherModesRepaintTheKeys()
    {
        m_grid.keys[7]->setCustomLightColor(QColor(10, 20, 30));
        e().setKeyboardLightConfig(config(0, QColor(1, 2, 3)));
        QCOMPARE(rgba(m_grid.keys[7]->customLightColor()), QStringLiteral("1,2,3,0"));
        // The frame holds the mode colour at alpha 255 right after the configuration, with no tick
        // in between.
        QCOMPARE(rgba(out(0, 7)), QStringLiteral("1,2,3,255"));
    }

    void widgetRefresh()
    {
        e().setKeyboardLightConfig(config(0, QColor(1, 2, 3)));
        ticks(1);
        // With the UI refresh off, the key keeps its earlier colour, whose alpha is 0.
        e().m_uiRefreshEnabled = false;
        e().onDviceUpdateAllKeyColorUI();
        QCOMPARE(m_grid.keys[30]->customLightColor().alpha(), 0);
        e().m_uiRefreshEnabled = true;
        e().onDviceUpdateAllKeyColorUI();
        QCOMPARE(rgba(m_grid.keys[30]->customLightColor()), QStringLiteral("1,2,3,180"));
    }

    // With no view showing the colours and no synchronisation the effect
    // rests; it runs again for a view or for the stream, and a stopped
    // effect is not started by a view.
    void restsWithoutAView()
    {
        // Without the preview or synchronisation, configuring a mode starts neither the key effect
        // nor the UI ticker.
        e().setPreviewShown(false);
        e().setKeyboardLightConfig(config(0));
        QVERIFY(!e().m_keyEffectRunning);
        QVERIFY(!e().uiTickerRunning());
        e().setLightSynchronize(true);
        QVERIFY(e().m_keyEffectRunning && e().m_sideEffectRunning);
        e().setLightSynchronize(false);
        QVERIFY(!e().m_keyEffectRunning);
        QVERIFY(!e().uiTickerRunning());
        e().setPreviewShown(true);
        QVERIFY(e().m_keyEffectRunning && e().m_sideEffectRunning);
        QVERIFY(e().uiTickerRunning());
        // stopAllThreads is sticky: showing the preview again afterwards does not restart the
        // effects.
        e().stopAllThreads();
        e().setPreviewShown(false);
        e().setPreviewShown(true);
        QVERIFY(!e().m_keyEffectRunning);
        QVERIFY(!e().uiTickerRunning());
    }

    // A keyboard configuration starts the key and side effects and the UI ticker together;
    // stopAllThreads stops all of them and the send thread.
    void startAndStop()
    {
        QVERIFY(!e().m_keyEffectRunning);
        e().setKeyboardLightConfig(config(0));
        QVERIFY(e().m_keyEffectRunning);
        QVERIFY(e().m_sideEffectRunning);
        QVERIFY(e().uiTickerRunning());
        e().setSendThreadRunning(true);
        QVERIFY(e().sendThreadRunning());
        e().stopAllThreads();
        QVERIFY(!e().m_keyEffectRunning);
        QVERIFY(!e().m_sideEffectRunning);
        QVERIFY(!e().uiTickerRunning());
        QVERIFY(!e().sendThreadRunning());
        // A tick still queued finds the engine stopped.
        const QColor before = out(1, 1);
        // The cell is changed so that a tick still running after the stop would show a different
        // colour at (1, 1).
        e().m_keyCells[1][1].r = 99;
        ticks(1);
        QCOMPARE(out(1, 1), before);
        e().setSideLightConfig(config(0));
        // A side configuration after the stop does not restart the key effect.
        QVERIFY(!e().m_keyEffectRunning);
    }

    // The real pacing threads deliver ticks to the GUI thread and end with the engine.
    void pacingThreads()
    {
        // This engine has no manual pacing, so its own threads tick the breathing mode.
        auto engine = std::make_unique<lightDealMain>();
        engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine->setKeyboardLightConfig(config(1, QColor(200, 100, 50)));
        engine->setSendThreadRunning(true);
        // The breath starts at level 255 and falls, so a level under 250 means ticks reached the
        // engine; the wait allows up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(engine->m_keyCells[0][0].level < 250, 30000);
        engine.reset(); // joins the running threads
    }

    // ---- modes ----

    void hueWalk_data()
    {
        // hueWalk moves a saturated colour along the edges of the colour cube by step per call, in
        // the direction given.
        QTest::addColumn<QColor>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("step");
        QTest::addColumn<QColor>("to");
        // From red, direction 0 raises blue towards magenta and direction 1 raises green towards
        // yellow.
        QTest::newRow("red forward to magenta") << QColor(255, 0, 0) << 0 << 9 << QColor(255, 0, 9);
        QTest::newRow("red backward to yellow") << QColor(255, 0, 0) << 1 << 6 << QColor(255, 6, 0);
        QTest::newRow("magenta forward to blue") << QColor(255, 0, 255) << 0 << 9 << QColor(246, 0, 255);
        QTest::newRow("blue forward to cyan") << QColor(0, 0, 255) << 2 << 9 << QColor(0, 9, 255);
        QTest::newRow("cyan forward to green") << QColor(0, 255, 255) << 0 << 9 << QColor(0, 255, 246);
        QTest::newRow("green forward to yellow") << QColor(0, 255, 0) << 0 << 9 << QColor(9, 255, 0);
        QTest::newRow("yellow forward to red") << QColor(255, 255, 0) << 0 << 9 << QColor(255, 246, 0);
        // 250 + 9 would pass 255, so blue stops at 255.
        QTest::newRow("clamped at the corner") << QColor(255, 0, 250) << 0 << 9 << QColor(255, 0, 255);
        // A grey, with no channel at 0 or 255, is left unchanged.
        QTest::newRow("not saturated") << QColor(100, 100, 100) << 0 << 9 << QColor(100, 100, 100);
    }
    void hueWalk()
    {
        QFETCH(QColor, from);
        QFETCH(int, direction);
        QFETCH(int, step);
        QFETCH(QColor, to);
        int r = from.red(), g = from.green(), b = from.blue();
        lightEffectMath::hueWalk(r, g, b, direction, step);
        QCOMPARE(QColor(r, g, b), to);
        r = from.red(), g = from.green(), b = from.blue();
        lightEffectMath::hueWalkStrict(r, g, b, direction, step);
        // hueWalkStrict gives the same result as hueWalk for directions 0 and 1 and leaves the
        // colour unchanged for any other direction.
        QCOMPARE(QColor(r, g, b), direction <= 1 ? to : from);
    }

    // Static black at brightness 0 comes out fully transparent.
    void staticBlackIsTransparent()
    {
        e().setKeyboardLightConfig(config(0, Qt::black, Qt::black, 0, false, 0));
        ticks(1);
        QCOMPARE(out(2, 2).alpha(), 0);
    }

    void unlistedModeKeepsEverything()
    {
        e().setKeyboardLightConfig(config(0, QColor(1, 2, 3)));
        ticks(1);
        // Mode 13 is accepted and kept in m_keyMode; the cells keep the colour the previous mode
        // gave them.
        e().setKeyboardLightConfig(config(13));
        QCOMPARE(e().m_keyMode, 13);
        QCOMPARE(cell(4, 4).r, 1);
        ticks(3);
        QCOMPARE(rgba(out(4, 4)), rgba(QColor(0, 0, 0, 250))); // painted dark when applied, never stepped
    }

    void breathSingleColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("secondColour");
        // With a black background, breathing returns to the mode colour after the pause; otherwise
        // the background is the second colour.
        QTest::newRow("black background repeats the colour") << QColor(Qt::black) << QColor(200, 100, 50);
        QTest::newRow("background is the second colour") << QColor(0, 0, 90) << QColor(0, 0, 90);
    }
    void breathSingleColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, secondColour);
        e().setKeyboardLightConfig(config(1, QColor(200, 100, 50), background));
        ticks(1);
        // Breathing starts at 255 and falls by 2 per tick; the output of 200, 100, 50 at level 253
        // is 197, 98, 49 with alpha 200.
        QCOMPARE(cell(0, 0).level, 253);
        QCOMPARE(rgba(out(0, 0)), QStringLiteral("197,98,49,200"));
        ticks(127); // 255 falls by 2 per tick to 1, then to 0 and the pause
        QCOMPARE(cell(0, 0).level, 0);
        QVERIFY(e().m_neonHold);
        QCOMPARE(out(0, 0).alpha(), 0);
        QCOMPARE(cell(0, 1).level, 1); // the rest of that frame was skipped
        // The pause lasts seven ticks in all; m_neonHold is still set after six.
        ticks(6);
        QVERIFY(e().m_neonHold);
        ticks(1); // the seventh: next colour, rising from 0
        QVERIFY(!e().m_neonHold);
        // The next colour is loaded into the cells with phase 1, rising by 2 per tick from 0.
        QCOMPARE(QColor(cell(3, 3).r, cell(3, 3).g, cell(3, 3).b), secondColour);
        QCOMPARE(cell(3, 3).phase, 1);
        ticks(1);
        QCOMPARE(cell(3, 3).level, 2);
    }

    // Each colour is a table entry advanced one hueWalk step of 9, in the walk direction.
    // Directions 3 and 5 walk backwards.
    void waveFullColour_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("oneColourPerRow");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("walk");
        QTest::newRow("right") << 0 << false << 665 << 0;
        QTest::newRow("up") << 2 << true << 665 << 0;
        QTest::newRow("down") << 3 << true << 665 << 1;
        QTest::newRow("dispersion") << 4 << false << 809 << 0;
        QTest::newRow("gather") << 5 << false << 809 << 1;
    }
    void waveFullColour()
    {
        QFETCH(int, direction);
        QFETCH(bool, oneColourPerRow);
        QFETCH(int, first);
        QFETCH(int, walk);
        e().setKeyboardLightConfig(config(2, Qt::red, Qt::black, direction, true));
        ticks(1);
        for (int row = 0; row < 6; ++row) {
            for (int col : { 0, 7, 21 }) {
                // Rows are 24 entries apart for directions up to 3 and 22 for dispersion and
                // gather.
                const int width = direction <= 3 ? 24 : 22;
                // Up and down give one colour per row: the entry is first + 24 + 3 × (5 − row), so
                // row 5 takes first + 24.
                const int index = oneColourPerRow ? first + 24 + 3 * (5 - row) : first + row * width + col;
                QColor c = lightColorTable::at(index);
                int r = c.red(), g = c.green(), b = c.blue();
                lightEffectMath::hueWalk(r, g, b, walk, 9);
                QCOMPARE(rgba(out(row, col)), plain(QColor(r, g, b), 180));
            }
        }
    }

    // The colour every full-colour mode starts a key with, by layout.
    void fullColourStart_data()
    {
        // The table entry a key starts with, by mode, key count and direction, set by the
        // configuration with no tick.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("key"); // (column, row)
        QTest::addColumn<int>("entry");
        // For example, 108 keys moving right put key (21, 5) at entry 389 + 5 × 24 + 21.
        QTest::newRow("wave 108 right") << 2 << 108 << 0 << QPoint(21, 5) << 389 + 5 * 24 + 21;
        QTest::newRow("wave 108 up") << 2 << 108 << 2 << QPoint(4, 0) << 389 + 24 + 15;
        QTest::newRow("wave 97 gather") << 2 << 97 << 5 << QPoint(3, 2) << 1085 + 2 * 22 + 3;
        QTest::newRow("wave 87 right") << 2 << 87 << 0 << QPoint(17, 1) << 1217 + 22 + 17;
        QTest::newRow("wave 84 dispersion") << 2 << 84 << 4 << QPoint(0, 0) << 1613;
        QTest::newRow("wave 62 right") << 2 << 62 << 0 << QPoint(5, 5) << 1745 + 5 * 22 + 5;
        QTest::newRow("wave 65 gather") << 2 << 65 << 5 << QPoint(5, 1) << 2141 + 22 + 5;
        QTest::newRow("wave 34 right") << 2 << 34 << 0 << QPoint(21, 0) << 2273 + 21;
        QTest::newRow("wave 21 down") << 2 << 21 << 3 << QPoint(9, 5) << 2537 + 24;
        QTest::newRow("wave 69 dispersion") << 2 << 69 << 4 << QPoint(21, 5) << 2945 + 131;
        QTest::newRow("radar 108") << 4 << 108 << 0 << QPoint(3, 2) << 3077 + 47;
        QTest::newRow("radar 104") << 4 << 104 << 0 << QPoint(3, 2) << 3209 + 47;
        QTest::newRow("radar 98") << 4 << 98 << 0 << QPoint(3, 2) << 3341 + 47;
        QTest::newRow("radar 88") << 4 << 88 << 0 << QPoint(3, 2) << 3473 + 47;
        QTest::newRow("radar 82") << 4 << 82 << 0 << QPoint(3, 2) << 3605 + 47;
        QTest::newRow("radar 61") << 4 << 61 << 0 << QPoint(3, 2) << 3737 + 47;
        QTest::newRow("radar 63") << 4 << 63 << 0 << QPoint(3, 2) << 3869 + 47;
        QTest::newRow("radar 34") << 4 << 34 << 0 << QPoint(3, 2) << 4001 + 47;
        QTest::newRow("radar 21") << 4 << 21 << 0 << QPoint(3, 2) << 4133 + 47;
        QTest::newRow("radar 68") << 4 << 68 << 0 << QPoint(3, 2) << 4265 + 47;
        QTest::newRow("rhythm 104 band 10") << 100 << 104 << 0 << QPoint(21, 0) << 4429 + 10;
        QTest::newRow("rhythm 34, first column in band 2") << 100 << 34 << 0 << QPoint(0, 0) << 4440 + 2;
        QTest::newRow("rhythm 21 band 0") << 100 << 21 << 0 << QPoint(0, 3) << 4451;
        // Neon takes entry 0 and breathing takes entry 9 for the keys named here.
        QTest::newRow("neon") << 3 << 104 << 0 << QPoint(0, 0) << 0;
        QTest::newRow("breath") << 1 << 104 << 0 << QPoint(8, 4) << 9;
    }
    void fullColourStart()
    {
        QFETCH(int, mode);
        QFETCH(int, keyCount);
        QFETCH(int, direction);
        QFETCH(QPoint, key);
        QFETCH(int, entry);
        // The key count is set before the rhythm setup and the configuration, which both read it.
        e().setKeyCount(keyCount);
        e().initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        e().setKeyboardLightConfig(config(mode, Qt::white, Qt::black, direction, true));
        // name() compares only the RGB, so the output's alpha does not matter here.
        QCOMPARE(out(key.y(), key.x()).name(), lightColorTable::at(entry).name());
    }

    // Single-colour wave: cell (0, 0) starts at 10 falling (phase 2) and cell (0, 10) at 240
    // rising (phase 1). Each tick moves a level by 4.
    void waveSingleColourStart()
    {
        e().setKeyboardLightConfig(config(2, QColor(200, 0, 0), Qt::black, 0));
        QCOMPARE(cell(0, 0).level, 10);
        QCOMPARE(cell(0, 0).phase, 2);
        QCOMPARE(cell(0, 10).level, 240);
        QCOMPARE(cell(0, 10).phase, 1);
        ticks(1);
        QCOMPARE(cell(0, 0).level, 6);
        QCOMPARE(cell(0, 10).level, 244);
        // At level 244, the 200 red channel comes out as 190 with alpha 200.
        QCOMPARE(rgba(out(0, 10)), QStringLiteral("190,0,0,200"));
        ticks(2); // 6 rises again: below 10 it turns
        QCOMPARE(cell(0, 0).phase, 1);
        // Gather on a 61-key layout takes that layout's table.
        e().setKeyCount(61);
        // Gather on 61 keys starts (0, 0) at 255 − 102 rising and (0, 5) falling.
        e().setKeyboardLightConfig(config(2, QColor(200, 0, 0), Qt::black, 5));
        QCOMPARE(cell(0, 0).level, 255 - 102);
        QCOMPARE(cell(0, 0).phase, 1);
        QCOMPARE(cell(0, 5).phase, 2);
    }

    // Radar in full colour with direction 2 shows key (row 1, column 5) at entry 3209 + 22 + 5 and
    // still shows it after five ticks.
    void radarOtherDirection()
    {
        e().setKeyboardLightConfig(config(4, Qt::red, Qt::black, 2, true));
        const QColor start = lightColorTable::at(3209 + 22 + 5);
        ticks(5);
        QCOMPARE(rgba(out(1, 5)), plain(start, 180));
        // In single colour with direction 2 the cells start at 0 and rise by 4 per tick, at (3, 3)
        // and at (5, 20) alike.
        e().setKeyboardLightConfig(config(4, Qt::red, Qt::black, 2, false));
        QCOMPARE(cell(3, 3).level, 0);
        ticks(1);
        QCOMPARE(cell(3, 3).level, 4);
        QCOMPARE(cell(5, 20).level, 4);
        // Clockwise starts from the Radar field.
        e().setKeyboardLightConfig(config(4, Qt::red, Qt::black, 0, false));
        // Clockwise single-colour radar starts row 0 of column 10 rising at 254 and row 5 falling.
        QCOMPARE(cell(0, 10).level, 254);
        QCOMPARE(cell(0, 10).phase, 1);
        QCOMPARE(cell(5, 10).phase, 2);
    }

    // The snake head starts at a corner chosen by key count and direction and moves to the next
    // key along the path.
    void snackPath_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("start"); // (column, row)
        QTest::addColumn<QPoint>("next");
        QTest::newRow("104 keys, clockwise") << 104 << 0 << QPoint(0, 0) << QPoint(1, 0);
        QTest::newRow("104 keys, anticlockwise") << 104 << 1 << QPoint(0, 5) << QPoint(1, 5);
        QTest::newRow("61 keys, anticlockwise") << 61 << 1 << QPoint(14, 5) << QPoint(13, 5);
        QTest::newRow("87 keys, anticlockwise") << 87 << 1 << QPoint(0, 5) << QPoint(1, 5);
    }
    void snackPath()
    {
        QFETCH(int, keyCount);
        QFETCH(int, direction);
        QFETCH(QPoint, start);
        QFETCH(QPoint, next);
        e().setKeyCount(keyCount);
        e().setKeyboardLightConfig(config(5, QColor(0, 200, 0), Qt::black, direction));
        QCOMPARE(cell(start.y(), start.x()).stage, 1);
        QCOMPARE(cell(start.y(), start.x()).level, 255);
        // The head falls by 5 per tick: after four ticks it is 235, still above 234; the fifth
        // makes it 230 and the head moves.
        ticks(4); // 255 falls by 5: the head moves when it is 234 or less
        QCOMPARE(cell(next.y(), next.x()).stage, 0);
        ticks(1);
        QCOMPARE(cell(start.y(), start.x()).stage, 0);
        QCOMPARE(cell(next.y(), next.x()).stage, 1);
    }

    void snackFullColour()
    {
        e().setKeyboardLightConfig(config(5, QColor(0, 200, 0), Qt::black, 0, true));
        // The full-colour snake starts its head orange, at stage 9.
        QCOMPARE(QColor(cell(0, 0).r, cell(0, 0).g, cell(0, 0).b).name(), QStringLiteral("#ff7f00"));
        QCOMPARE(cell(0, 0).stage, 9);
        // The head rises by 60 per tick, from 0 to 240 in four ticks.
        ticks(4); // rising by 60
        QCOMPARE(cell(0, 0).level, 240);
        // The new head at (0, 1) is stepped in the same tick, so it already shows level 60.
        ticks(1); // over the top: the head moves on and is stepped in the same tick
        QCOMPARE(cell(0, 0).stage, 8);
        QCOMPARE(cell(0, 0).phase, 2);
        QCOMPARE(cell(0, 1).stage, 9);
        QCOMPARE(cell(0, 1).level, 60);
        // Stage 8 blends against the trail colour FFFF00.
        QCOMPARE(rgba(out(0, 0)), QStringLiteral("254,126,0,180"));
        // Stage 8 falls to the bottom and turns into stage 7 with table entry 4404.
        ticks(5); // at the bottom: stage 7 and its colour
        QCOMPARE(cell(0, 0).stage, 7);
        QCOMPARE(QColor(cell(0, 0).r, cell(0, 0).g, cell(0, 0).b), lightColorTable::at(4404).rgb());
    }

    void snackWraps()
    {
        e().setKeyboardLightConfig(config(5, QColor(0, 200, 0), Qt::black, 1));
        // Put the head at path position 0 (cell (0, 0)) as if it had walked there.
        cell(5, 0).stage = 0;
        // Cell (0, 0) is made the head at level 240, falling, with the snake position at the last
        // path index.
        cell(0, 0).stage = 1;
        cell(0, 0).level = 240;
        cell(0, 0).phase = 2;
        // Anticlockwise, the path's last index is reached just before position 0.
        e().m_snackPos = e().m_lastKeyIndex;
        ticks(2);
        // Two ticks wrap the position from m_lastKeyIndex to 0.
        QCOMPARE(e().m_snackPos, 0);
        QCOMPARE(cell(5, 0).stage, 1); // back at the last position
    }

    // Twinkle lights keys in a fixed order; an order value is column × 6 + row, so 109 = 18 × 6 +
    // 1 is row 1, column 18.
    void twinkleFirstKey()
    {
        e().setKeyboardLightConfig(config(9, QColor(0, 0, 200)));
        ticks(1);
        QCOMPARE(cell(1, 18).phase, 0);
        // The first tick lights nothing; the second lights the key at order value 109 with level
        // 1.
        ticks(1); // O[1] = 109: row 1, column 18
        QCOMPARE(cell(1, 18).phase, 1);
        QCOMPARE(cell(1, 18).level, 1);
        ticks(2);
        QCOMPARE(cell(1, 18).level, 9);
        // Two ticks later the lit key has risen by 4 per tick to 9, and the key at 17 (row 5,
        // column 2) has started.
        QCOMPARE(cell(17 % 6, 17 / 6).phase, 1); // O[2] = 17
        // Full colour: stage picks a basic colour and steps back on each lighting.
        e().setKeyboardLightConfig(config(9, QColor(0, 0, 200), Qt::black, 0, true));
        QCOMPARE(cell(1, 18).stage, 0); // S[18 x 6 + 1]
        ticks(2);
        // The first lighting of key (row 1, column 18) steps its stage back from 0, wrapping to 7.
        QCOMPARE(cell(1, 18).stage, 7); // 0 wraps to 7, white
        ticks(1);
        QCOMPARE(rgba(out(1, 18)), QStringLiteral("3,3,3,4"));
    }

    void striationFirstStreak()
    {
        e().setKeyboardLightConfig(config(15, QColor(0, 200, 0)));
        ticks(5);
        QCOMPARE(cell(0, 1).level, 0);
        // The streak fires on the sixth tick, lighting cell (0, 1) at 255, falling, and starting a
        // countdown of 30 for that row.
        ticks(1); // 6 x 7 reaches the threshold 40
        QCOMPARE(cell(0, 1).level, 255);
        QCOMPARE(cell(0, 1).phase, 2);
        QCOMPARE(e().m_striationCountdown[1], 30);
        // Only row 0 lights; the rows below stay dark.
        for (int row = 1; row < 6; ++row)
            for (int col = 0; col < 22; ++col)
                QCOMPARE(cell(row, col).level, 0);
        // Leftwards the streak starts from the other side.
        e().setKeyboardLightConfig(config(15, QColor(0, 200, 0), Qt::black, 1));
        // With direction 1, the streak appears at column 20 after the same six ticks.
        ticks(6);
        QCOMPARE(cell(0, 20).level, 255);
    }

    void musicalRhythmShowsOnlyTheBackground()
    {
        e().initMusicalRhythm(104, 11, 30.0, 930.0);
        // Column 2 belongs to band 1, whose colour sets green to 128 on top of the mode's red.
        e().setKeyboardLightConfig(config(100, QColor(255, 0, 0), QColor(10, 20, 30), 0, true));
        QCOMPARE(cell(0, 2).r, 255);
        QCOMPARE(cell(0, 2).g, 128); // band 1
        ticks(3);
        // Without band input each row shows only the background, 10, 20, 30 coming out as 9, 19,
        // 29 with alpha 180.
        for (int row = 0; row < 6; ++row)
            QCOMPARE(rgba(out(row, 2)), QStringLiteral("9,19,29,180"));
        // Band input lights a column; its top falls and hands the fall down.
        e().setRhythmBandLevel(2, 0, 1);
        // After one tick, row 3 of the lit column has fallen from 255 to 230, and rows 0 and 4
        // differ.
        ticks(1);
        QCOMPARE(cell(3, 0).level, 230);
        QVERIFY(out(4, 0) != out(0, 0));
    }

    void neonSingleColourPause()
    {
        e().setKeyboardLightConfig(config(3, QColor(0, 200, 0)));
        // Single-colour neon starts each cell rising (phase 1) from 0, at 1 per tick.
        QCOMPARE(cell(0, 0).phase, 1);
        ticks(1);
        QCOMPARE(cell(0, 0).level, 1);
        // A cell that reaches black pauses the six cells after it.
        cell(0, 0).phase = 2;
        // Cell (0, 0) is put at black while falling, with its neighbour set to 50, to see which
        // cells the pause holds.
        cell(0, 0).level = 0;
        cell(0, 1).level = 50;
        ticks(1);
        // Unlike breathing, a pause in neon does not set m_neonHold.
        QVERIFY(!e().m_neonHold);
        QCOMPARE(cell(0, 1).level, 50);
        // Cells past the pause keep stepping: 1 becomes 2 on this tick.
        QCOMPARE(cell(0, 6).level, 1); // the sixth cell after it was paused too
        QCOMPARE(cell(0, 7).level, 2);
        QCOMPARE(cell(0, 8).level, 2);
    }
};

QTEST_MAIN(tst_KeyLight)
#include "tst_keylight.moc"
