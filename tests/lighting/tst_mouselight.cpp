/*
 * Tests the mouse lighting engine by calling its per-zone update methods by hand in place of its
 * timers. Each test applies a ring, scroll-wheel or logo config, ticks a zone a chosen number of
 * times, then reads the engine's cells, its output frame or the colours painted on the drawn LEDs.
 * init builds a fresh engine with manual pacing and all maxima at 4 before wiring the drawn LEDs,
 * so every test starts from the same state. Only pacingThreads leaves the timing to the engine
 * itself.
 */
#include "LightTestSupport.h"
#include "lightColorTable.h"
#include "mouseLightButtonCustom.h"
#include "mouseLightDealMain.h"

#include <QtTest>

#include <memory>

using namespace LightTestSupport;

namespace {
// Default effect colour for these tests; with no darkening a static ring shows exactly these
// components.
const QColor Mode(0, 100, 200);
}

// The mouse engine: ring, scroll-wheel and logo effects, ticked by hand.
class tst_MouseLight : public QObject
{
    Q_OBJECT

    std::unique_ptr<mouseLightDealMain> m_engine;
    // Owns the drawn LEDs; the engine only receives the list of them, so these must outlive it.
    MouseLeds m_leds;

    mouseLightDealMain &e() { return *m_engine; }
    // Per-LED effect state (level, phase, stage, colour) as the engine keeps it between ticks.
    lightCell &cell(int i) { return m_engine->m_ledCells[i]; }
    // The colour last computed for frame index i; index 18 is where the scroll-wheel shows in
    // these tests.
    QColor out(int i) const { return m_engine->mouseLightFrame[i]; }
    // One call is one tick of the ring effect, since manual pacing stops the engine ticking on its
    // own.
    void ring(int n)
    {
        for (int i = 0; i < n; ++i)
            m_engine->onDviceUpdateMouseAroundColor();
    }
    // Argument order follows config(): mode, colour, background, direction, full colour,
    // brightness. Brightness 4 is the top level under the maxima of 4 set in init.
    void around(int mode, int direction = 0, bool fullColour = false, QColor background = Qt::black,
        QColor colour = Mode, int brightness = 4)
    {
        e().setAroundLightConfig(config(mode, colour, background, direction, fullColour, brightness));
    }

private slots:
    void init()
    {
        m_engine = std::make_unique<mouseLightDealMain>();
        // Must come before any config is applied, or the effects would also advance on the
        // engine's own timing and the tick counts below would not hold.
        m_engine->setManualPacing(true);
        m_engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
        // 18 drawn LEDs with a ring of 8 valid ones; waveSingleColour relies on cells 0 to 7 being
        // valid and cell 8 not.
        m_leds = makeMouseLeds(18, 8);
        m_engine->m_ledButtons = m_leds.list();
    }
    void cleanup()
    {
        // Destroys the engine first, so it never outlives the widgets listed in its m_ledButtons.
        m_engine.reset();
        m_leds.leds.clear();
    }

    void ticks_data()
    {
        QTest::addColumn<int>("brightnessMax");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("tick");
        // The tick period depends on both the brightness maximum and the speed: with a maximum of
        // 3, speed 0 gives 28 and speed 4 gives 8. A speed of 30 lies past the end of the table
        // and still gives 8.
        QTest::newRow("four levels: five entries, slowest") << 3 << 0 << 28;
        QTest::newRow("four levels: five entries, fastest") << 3 << 4 << 8;
        QTest::newRow("five levels: ten entries") << 4 << 4 << 20;
        QTest::newRow("speed past the table") << 4 << 30 << 8;
    }
    // The ring and logo configs go through update*, not set*, so the rows also check that updating
    // a config picks the same tick period as setting it.
    void ticks()
    {
        QFETCH(int, brightnessMax);
        QFETCH(int, speed);
        QFETCH(int, tick);
        e().setSpeedAndBrightnessMaxNum(4, brightnessMax, 4, brightnessMax, 4, brightnessMax);
        // Speed is the seventh config argument; brightness is passed as 0 because only the period
        // is compared here.
        e().updateAroundLightConfig(config(0, Mode, Qt::black, 0, false, 0, speed));
        e().setScrollLightConfig(config(0, Mode, Qt::black, 0, false, 0, speed));
        e().updateLogoLightConfig(config(0, Mode, Qt::black, 0, false, 0, speed));
        QCOMPARE(e().aroundTick(), tick);
        QCOMPARE(e().scrollTick(), tick);
        QCOMPARE(e().logoTick(), tick);
    }

    void ringStaticAndBrightness_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("alpha");
        QTest::newRow("full brightness") << Mode << 4 << 100 << 250;
        QTest::newRow("lowest brightness") << Mode << 0 << 228 << 250;
        QTest::newRow("black is transparent") << QColor(Qt::black) << 4 << 100 << 0;
    }
    void ringStaticAndBrightness()
    {
        QFETCH(QColor, colour);
        QFETCH(int, brightness);
        QFETCH(int, factor);
        QFETCH(int, alpha);
        around(0, 0, false, Qt::black, colour, brightness);
        // Applying the config paints the drawn LED at once with alpha 180, before any tick has
        // run.
        QCOMPARE(rgba(m_leds.leds[3]->color()), rgba(QColor(colour.red(), colour.green(), colour.blue(), 180)));
        ring(1);
        QColor expected(colour.red(), colour.green(), colour.blue(), alpha);
        // Brightness 0 of 4 matches QColor::darker(228) on the colour. The alpha is set again
        // afterwards so that only the RGB part is taken from the darkened value.
        if (factor != 100) {
            expected = expected.darker(factor);
            expected.setAlpha(alpha);
        }
        QCOMPARE(rgba(out(3)), rgba(expected));
    }

    void reactiveHasNoEffect()
    {
        // Mode 5 applied on top of mode 0 shows black at alpha 180, both when applied and after
        // three ticks, so it draws no effect of its own on the ring.
        around(0);
        around(5);
        QCOMPARE(rgba(m_leds.leds[0]->color()), QStringLiteral("0,0,0,180"));
        ring(3);
        QCOMPARE(rgba(out(0)), QStringLiteral("0,0,0,180"));
    }

    void waveSingleColour_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("phases");
        // Levels fall by 35 per LED from 245, and the last LED gets 10. Left mirrors them as 255
        // minus each level, for example 245 becomes 10, and swaps phases 1 and 2.
        const QList<int> w { 245, 210, 175, 140, 105, 70, 35, 10 };
        QList<int> inverse;
        for (int v : w)
            inverse << 255 - v;
        QTest::newRow("right") << 0 << w << QList<int> { 1, 1, 1, 1, 1, 1, 2, 2 };
        QTest::newRow("direction 6 is right") << 6 << w << QList<int> { 1, 1, 1, 1, 1, 1, 2, 2 };
        QTest::newRow("left") << 1 << inverse << QList<int> { 2, 2, 2, 2, 2, 2, 1, 1 };
        // Direction 3 gives every valid LED level 0 and phase 1.
        QTest::newRow("other") << 3 << QList<int>(QVector<int>(8, 0).toList())
                               << QList<int>(QVector<int>(8, 1).toList());
    }
    void waveSingleColour()
    {
        QFETCH(int, direction);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, phases);
        around(2, direction);
        for (int j = 0; j < 8; ++j) {
            QCOMPARE(cell(j).level, levels[j]);
            QCOMPARE(cell(j).phase, phases[j]);
        }
        QCOMPARE(cell(8).level, 0); // not valid: dark, the phase of the one before
        QCOMPARE(cell(8).phase, phases[7]);
    }

    void fullColourWalks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("output");
        QTest::newRow("wave forward") << 2 << "255,0,9,250";
        QTest::newRow("neon backward") << 3 << "255,6,0,180";
    }
    void fullColourWalks()
    {
        QFETCH(int, mode);
        QFETCH(QString, output);
        around(mode, 0, true);
        ring(1);
        QCOMPARE(rgba(out(0)), output);
        if (mode == 2) {
            QCOMPARE(QColor(cell(1).r, cell(1).g, cell(1).b).name(),
                QStringLiteral("#ff7700")); // entry 382 walked towards red
            // Cell 9 lies past the 8 valid ring LEDs, so the walk leaves it black.
            QCOMPARE(QColor(cell(9).r, cell(9).g, cell(9).b), QColor(0, 0, 0));
        }
    }

    // More valid ring LEDs than Wave colours: the rest stay dark. Settings
    // before the maxima still work.
    void unusualRings()
    {
        mouseLightDealMain fresh;
        fresh.setManualPacing(true);
        MouseLeds leds = makeMouseLeds(18, 10);
        fresh.m_ledButtons = leds.list();
        fresh.setAroundLightConfig(config(2, Mode, Qt::black, 0, true));
        fresh.onDviceUpdateMouseAroundColor();
        QCOMPARE(fresh.m_ledCells[7].g, 9); // entry 388, blue, walked towards cyan
        QCOMPARE(QColor(fresh.m_ledCells[8].r, fresh.m_ledCells[8].g, fresh.m_ledCells[8].b), QColor(0, 0, 0));
        fresh.setAroundLightConfig(config(2, Mode, Qt::black, 0, false));
        // In single colour, the tenth valid LED still gets a level, 10, whereas in full colour
        // cell 8 stayed black.
        QCOMPARE(fresh.m_ledCells[9].level, 10);
    }

    void breathPause()
    {
        around(1);
        ring(1);
        // After one tick the level is 253; 127 more ticks bring cell 0 to 0, at which point the
        // ring pauses.
        QCOMPARE(cell(0).level, 253);
        QCOMPARE(rgba(out(0)), rgba(QColor(0, 98, 197, 253)));
        ring(127);
        QCOMPARE(cell(0).level, 0);
        QVERIFY(e().m_aroundBreath.pause);
        // While cell 0 breathes, cell 1 sits at level 1 waiting for the next breath.
        QCOMPARE(cell(1).level, 1);
        // The pause lasts through six further ticks and ends on the seventh.
        ring(6);
        QVERIFY(e().m_aroundBreath.pause);
        ring(1);
        QVERIFY(!e().m_aroundBreath.pause);
        // When the pause ends, cell 17 restarts with phase 1 in the mode colour.
        QCOMPARE(cell(17).phase, 1);
        QCOMPARE(QColor(cell(17).r, cell(17).g, cell(17).b), Mode);
    }

    void snackFullColour_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("next");
        QTest::newRow("forward") << 0 << 0 << 1;
        // With 8 valid LEDs, backward starts the head at the last one (7) and moves it towards 6.
        QTest::newRow("direction 7 is backward") << 7 << 7 << 6;
    }
    void snackFullColour()
    {
        QFETCH(int, direction);
        QFETCH(int, head);
        QFETCH(int, next);
        around(4, direction, true);
        // Stage 4 marks the head of the snake; cells that have not been reached yet stay at stage
        // 0.
        QCOMPARE(cell(head).stage, 4);
        QCOMPARE(QColor(cell(head).r, cell(head).g, cell(head).b).name(), QStringLiteral("#007fff"));
        // Six ticks are not enough to finish the head's ramp, so the next cell has not started.
        ring(6);
        QCOMPARE(cell(next).stage, 0);
        ring(1); // the head's ramp ends: it moves on
        QCOMPARE(cell(next).stage, 4);
        QCOMPARE(cell(head).stage, 3);
        QCOMPARE(QColor(cell(head).r, cell(head).g, cell(head).b).name(), QStringLiteral("#7f00ff"));
        ring(2); // the falling ramp ends at once, then the stages go on
        QCOMPARE(cell(head).stage, 2);
    }

    void twinkleFirstSpark()
    {
        around(6);
        // The first spark on cell 1 appears only on tick 35.
        ring(34);
        QCOMPARE(cell(1).phase, 0);
        ring(1);
        QCOMPARE(cell(1).phase, 1);
        QCOMPARE(cell(1).level, 1);
    }

    void speedRespond()
    {
        // Presses count only while the ring is running.
        e().keyPressLight(); // not running yet
        QCOMPARE(e().m_respondCount, 0);
        around(8, 0, true);
        // Nine presses stop at a count of 8, one for each valid ring LED. Cells light from 7 down
        // to 0, each in table entry 4500 plus its press number.
        for (int press = 0; press < 9; ++press)
            e().keyPressLight();
        QCOMPARE(e().m_respondCount, 8);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(cell(7 - k).level, 255);
            QCOMPARE(QColor(cell(7 - k).r, cell(7 - k).g, cell(7 - k).b), lightColorTable::at(4500 + k).rgb());
        }
        ring(8); // the top segment (cell 0) loses 30 per tick
        // 255 minus 8 ticks times 30 is 15. The next tick would go below zero, so the count drops
        // to 7 and cell 1 becomes the top segment.
        QCOMPARE(cell(0).level, 15);
        QCOMPARE(e().m_respondCount, 8);
        ring(1);
        QCOMPARE(e().m_respondCount, 7);
        QCOMPARE(cell(1).level, 255);
        // Another mode ignores presses.
        around(0);
        e().keyPressLight();
        QCOMPARE(e().m_respondCount, 7);
    }

    void dpiColours()
    {
        // The DPI index starts at 0 after setting the colours.
        e().setDpiColors({ QColor(255, 0, 0), QColor(0, 255, 0) }, 1);
        QCOMPARE(e().m_dpiIndex, 0);
        e().setScrollLightConfig(config(3));
        // Presses made before the ring effect is running leave the index unchanged.
        e().nextDpiColor(); // the ring is not running
        QCOMPARE(e().m_dpiIndex, 0);
        // Mode 7 shows the colour at the current DPI index on the ring, and scroll mode 3 shows it
        // on the wheel too.
        around(7);
        ring(1);
        QCOMPARE(rgba(out(0)), QStringLiteral("255,0,0,250"));
        e().nextDpiColor();
        ring(1);
        QCOMPARE(rgba(out(0)), QStringLiteral("0,255,0,250"));
        e().onDviceUpdateMouseScrollColor();
        QCOMPARE(rgba(out(18)), QStringLiteral("0,255,0,250"));
        for (int i = 0; i < 3; ++i)
            e().nextDpiColor();
        // Three presses from index 1 reach 4. In this setup there is no colour for index 4, and
        // the press after it wraps the index back to 0.
        QCOMPARE(e().m_dpiIndex, 4);
        ring(1);
        QCOMPARE(out(0).alpha(), 0); // a level without a colour shows nothing
        e().nextDpiColor();
        QCOMPARE(e().m_dpiIndex, 0);
    }

    // DPI presses while the page is hidden and synchronisation is off: the
    // tickers rest, the level still follows the mouse, and the ring shows it
    // once the page is back.
    void dpiPressesCountWhileResting()
    {
        e().setDpiColors({ QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255) }, 1);
        e().setPreviewShown(false);
        e().setLightSynchronize(false);
        around(7);
        QVERIFY(!e().isRunning());
        e().nextDpiColor();
        e().nextDpiColor();
        QCOMPARE(e().m_dpiIndex, 2);
        e().setPreviewShown(true);
        QVERIFY(e().isRunning());
        ring(1);
        QCOMPARE(rgba(out(0)), QStringLiteral("0,0,255,250"));
        // Stopped for good, presses no longer count.
        e().stopAllThreads();
        e().nextDpiColor();
        QCOMPARE(e().m_dpiIndex, 2);
    }

    void previewAndLinks()
    {
        around(0, 0, false, Qt::black, QColor(10, 10, 10));
        e().setScrollLightConfig(config(0, QColor(20, 20, 20)));
        e().setLogoLightConfig(config(0, QColor(30, 30, 30)));
        // Setting the scroll and logo configs paints frame 18 and the logo LED at once, with alpha
        // 180.
        QCOMPARE(rgba(out(18)), QStringLiteral("20,20,20,180"));
        QCOMPARE(rgba(m_leds.leds[5]->color()), QStringLiteral("30,30,30,180"));
        ring(1);
        e().onDviceUpdateMouseScrollColor();
        e().onDviceUpdateMouseLogoColor();
        // Copies the frame to the drawn LEDs: scroll to LED 7, logo to LED 5 and ring to LED 6.
        e().onDviceUpdateMouseAllColorUIAround();
        QCOMPARE(m_leds.leds[7]->color().red(), 20);
        QCOMPARE(m_leds.leds[5]->color().red(), 30);
        QCOMPARE(m_leds.leds[6]->color().red(), 10);
        e().m_scrollLinked = true;
        e().m_logoLinked = true;
        // Once linked, scroll and logo show the ring's colour, 10, in place of their own.
        e().onDviceUpdateMouseAllColorUIAround();
        QCOMPARE(m_leds.leds[7]->color().red(), 10);
        QCOMPARE(m_leds.leds[5]->color().red(), 10);
        e().m_uiRefreshEnabled = false;
        e().m_scrollLinked = false;
        // With UI refresh off, unlinking does not repaint, so LED 7 keeps the linked colour.
        e().onDviceUpdateMouseAllColorUIAround();
        QCOMPARE(m_leds.leds[7]->color().red(), 10);
    }

    // Scroll-wheel Neon pauses once per tick; an update keeps the effect going.
    void scrollNeonAndUpdate()
    {
        around(0);
        e().setScrollLightConfig(config(1, Mode));
        QCOMPARE(cell(18).phase, 1);
        // Forcing phase 2 at level 0 puts the breath at its bottom, so the next update starts a
        // pause.
        cell(18).phase = 2;
        cell(18).level = 0;
        e().onDviceUpdateMouseScrollColor();
        QVERIFY(e().m_scrollBreath.pause);
        QCOMPARE(int(e().m_scrollBreath.pauseCount), 1);
        for (int i = 0; i < 6; ++i)
            e().onDviceUpdateMouseScrollColor();
        QVERIFY(!e().m_scrollBreath.pause);
        QCOMPARE(cell(18).level, 0);
        // Once the pause is over, the level climbs by 1 per update.
        e().onDviceUpdateMouseScrollColor();
        QCOMPARE(cell(18).level, 1);
        // updateScrollLightConfig carries on from the current level (1 becomes 2), while
        // setScrollLightConfig below restarts it at 0.
        e().updateScrollLightConfig(config(1, Mode, Qt::black, 0, false, 0, 9));
        e().onDviceUpdateMouseScrollColor();
        QCOMPARE(cell(18).level, 2);
        e().setScrollLightConfig(config(1, Mode));
        QCOMPARE(cell(18).level, 0);
    }

    void restsWithoutAView()
    {
        // With the preview hidden, applying a config does not start the effects.
        e().setPreviewShown(false);
        around(0);
        QVERIFY(!e().isRunning());
        // Synchronisation keeps all three zones running even while hidden.
        e().setLightSynchronize(true);
        QVERIFY(e().m_aroundEffectRunning && e().m_scrollEffectRunning && e().m_logoEffectRunning);
        e().setLightSynchronize(false);
        QVERIFY(!e().isRunning());
        e().setPreviewShown(true);
        QVERIFY(e().isRunning());
        // After stopAllThreads, showing the preview again no longer restarts anything.
        e().stopAllThreads();
        e().setPreviewShown(false);
        e().setPreviewShown(true);
        QVERIFY(!e().isRunning());
    }

    void startAndStop()
    {
        QVERIFY(!e().isRunning());
        around(0);
        QVERIFY(e().m_aroundEffectRunning && e().m_scrollEffectRunning && e().m_logoEffectRunning);
        e().setSendThreadRunning(true);
        // Stopping also clears the send-thread flag set just before.
        e().stopAllThreads();
        QVERIFY(!e().isRunning());
        QVERIFY(!e().sendThreadRunning());
        // The tick after stopping does not show the 99 written into cell 0; the frame keeps the
        // static colour's red.
        cell(0).r = 99;
        ring(1);
        QCOMPARE(out(0).red(), Mode.red());
    }

    void pacingThreads()
    {
        // No manual pacing here: the engine's own timing must move the levels of cells 0 and 19
        // below 250 within 30 seconds.
        auto engine = std::make_unique<mouseLightDealMain>();
        engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
        engine->setAroundLightConfig(config(1, Mode));
        engine->setLogoLightConfig(config(2, Mode));
        QTRY_VERIFY_WITH_TIMEOUT(engine->m_ledCells[0].level < 250 && engine->m_ledCells[19].level < 250, 30000);
        engine.reset();
    }
};

QTEST_MAIN(tst_MouseLight)
#include "tst_mouselight.moc"
