/*
 * Tests the side-light effects of the keyboard engine with manual pacing. setUp builds the drawn
 * side LEDs, sets the model name and presence, hands the engine the list and applies a keyboard
 * config to start the tickers. side() then applies a side config, and ticks() runs the side update
 * once per tick. Results are read from the side cells, the side frame and the drawn LED colours
 * after the UI update. The model name picks per-model behaviour such as wave rows, gradients and
 * collision lengths.
 */
#include "LightTestSupport.h"
#include "lightColorTable.h"
#include "lightDealMain.h"
#include "lightEffectMath.h"
#include "sideLightButtonCustom.h"

#include <QtTest>

#include <memory>

using namespace LightTestSupport;

namespace {
// Default side colour; red 200 is the value the blend checks in waveSingleColour rely on.
const QColor Mode(200, 0, 0);
}

// Side-light modes of the keyboard engine, driven tick by tick.
class tst_SideLight : public QObject
{
    Q_OBJECT

    std::unique_ptr<lightDealMain> m_engine;
    SideLeds m_leds;

    lightDealMain &e() { return *m_engine; }
    lightCell &cell(int i) { return m_engine->m_sideCells[i]; }
    QColor out(int i) const { return m_engine->sideLightFrame[i]; }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_engine->onDviceUpdateAllSideLightColor();
    }
    // valid holds flags for the LEDs from LED 0 onwards, with 0 marking one as not valid; { 1, 1,
    // 0 } makes LED 2 not valid. setUp must run before side().
    void setUp(const QString &model, int ledCount, const std::vector<int> &valid = {})
    {
        m_leds = makeSideLeds(ledCount, valid);
        e().m_deviceName = model;
        e().m_sidePresent = true;
        e().m_sideButtons = m_leds.list();
        e().setKeyboardLightConfig(config(0)); // starts the tickers
    }
    void side(int mode, int direction = 0, bool fullColour = false, QColor background = Qt::black, QColor colour = Mode)
    {
        e().setSideLightConfig(config(mode, colour, background, direction, fullColour));
    }

private slots:
    void init()
    {
        m_engine = std::make_unique<lightDealMain>();
        m_engine->setManualPacing(true);
        // Only four maxima here, unlike the six used by the mouse engine.
        m_engine->setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    }
    void cleanup()
    {
        m_engine.reset();
        m_leds.leds.clear();
    }

    void staticColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("output");
        QTest::newRow("colour") << Mode << "200,0,0,250";
        QTest::newRow("black is transparent") << QColor(Qt::black) << "0,0,0,0";
    }
    void staticColour()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, output);
        setUp("KBD101RGB", 10);
        side(0, 0, false, Qt::black, colour);
        // Applying paints the markers dark, then shows the cells transparent.
        QCOMPARE(rgba(m_leds.leds[3]->color()), rgba(QColor(colour.red(), colour.green(), colour.blue(), 0)));
        ticks(1);
        // One tick raises the alpha to 250, or keeps it at 0 for black.
        QCOMPARE(rgba(out(3)), output);
        // The UI update copies the frame colour onto the drawn LED.
        e().onDviceUpdateAllSideLightColorUI();
        QCOMPARE(rgba(m_leds.leds[3]->color()), output);
    }

    void closeAndAbsence()
    {
        setUp("KBD101RGB", 10);
        side(5);
        ticks(1);
        QCOMPARE(rgba(out(9)), QStringLiteral("0,0,0,0"));
        side(0);
        // Without side LEDs present, a tick leaves the frame as the config left it.
        e().m_sidePresent = false;
        ticks(1);
        QCOMPARE(rgba(out(9)), QStringLiteral("200,0,0,0")); // not stepped
        e().m_sidePresent = true;
        // With UI refresh off, the UI update does not touch the drawn LEDs, which keep alpha 0.
        e().m_uiRefreshEnabled = false;
        ticks(1);
        e().onDviceUpdateAllSideLightColorUI();
        QCOMPARE(m_leds.leds[9]->color().alpha(), 0);
    }

    // A drawing with more LEDs than the engine keeps: the rest are left alone.
    void moreThanSixtyWidgets()
    {
        setUp("KBD101RGB", 70);
        side(0);
        ticks(1);
        e().onDviceUpdateAllSideLightColorUI();
        QCOMPARE(rgba(m_leds.leds[59]->color()), QStringLiteral("200,0,0,250"));
        // LED 65 lies past the 60 cells the engine keeps, so it keeps its initial colour.
        QCOMPARE(m_leds.leds[65]->color(), QColor(0, 0, 0, 128));
    }

    void waveSingleColour_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("levels"); // LEDs 0, 2, 3, 6
        QTest::addColumn<QList<int>>("phases");
        // LED 2 is not valid: it is dark and copies the phase before it.
        QTest::newRow("KBD088RGB right") << "KBD088RGB" << 0 << QList<int> { 245, 0, 205, 145 }
                                         << QList<int> { 2, 2, 2, 1 };
        // Left gives the levels of right mirrored, as 255 minus each: 245 becomes 10 and 205
        // becomes 50.
        QTest::newRow("KBD088RGB left") << "KBD088RGB" << 1 << QList<int> { 10, 0, 50, 110 }
                                        << QList<int> { 2, 2, 2, 1 };
        // Direction 2 gives this model no levels.
        QTest::newRow("KBD088RGB up") << "KBD088RGB" << 2 << QList<int> { 0, 0, 0, 0 } << QList<int> { 2, 2, 2, 1 };
        QTest::newRow("model without a row")
            << "KBD101RGB" << 0 << QList<int> { 0, 0, 0, 0 } << QList<int> { 1, 1, 1, 1 };
    }
    void waveSingleColour()
    {
        QFETCH(QString, model);
        QFETCH(int, direction);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, phases);
        setUp(model, 16, { 1, 1, 0 });
        side(2, direction);
        const int leds[4] = { 0, 2, 3, 6 };
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(cell(leds[k]).level, levels[k]);
            QCOMPARE(cell(leds[k]).phase, phases[k]);
        }
        ticks(1);
        // One tick moves the level by 4: down when the phase is 2 and the level is at least 10, up
        // otherwise. For example 245 becomes 241, 10 becomes 6 and 0 becomes 4.
        QCOMPARE(cell(0).level, phases[0] == 2 && levels[0] >= 10 ? levels[0] - 4 : levels[0] + 4);
        const int l = cell(0).level;
        // The frame blends the mode colour over black, with the level as weight and alpha capped
        // at 200.
        QCOMPARE(rgba(out(0)), rgba(lightEffectMath::blend(200, 0, 0, 0, 0, 0, l, std::min(l, 200))));
    }

    void waveFullColour_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("start"); // -1: every LED black
        // Table entry at which the model's gradient starts for that direction.
        QTest::newRow("KBD088RGB") << "KBD088RGB" << 0 << 17;
        QTest::newRow("KBD105RGB left") << "KBD105RGB" << 1 << 45;
        QTest::newRow("other direction") << "KBD088RGB" << 4 << -1;
        QTest::newRow("model without a gradient") << "KBD101RGB" << 0 << -1;
    }
    void waveFullColour()
    {
        QFETCH(QString, model);
        QFETCH(int, direction);
        QFETCH(int, start);
        setUp(model, 12, { 1, 0, 1 });
        side(2, direction, true);
        ticks(1);
        for (int i : { 0, 1, 2, 11 }) {
            // Entries skip the LED that is not valid, so LED 11 uses entry start + 10, which is 27
            // for KBD088RGB.
            const int k = i == 0 ? 0 : i - 1; // LED 1 is not valid
            QColor c = (start < 0 || i == 1) ? QColor(0, 0, 0) : lightColorTable::at(start + k);
            int r = c.red(), g = c.green(), b = c.blue();
            // One tick applies one hue walk to each colour before it is shown at alpha 250.
            lightEffectMath::hueWalk(r, g, b, 0, 9);
            QCOMPARE(rgba(out(i)), rgba(QColor(r, g, b, 250)));
        }
    }

    void breathAlternates()
    {
        setUp("KBD101RGB", 5);
        side(1, 0, false, QColor(0, 0, 90));
        // 127 ticks bring cell 0 to level 1.
        ticks(127);
        QCOMPARE(cell(0).level, 1);
        QCOMPARE(rgba(out(0)), QStringLiteral("0,0,0,1")); // background set: the faint alpha shows
        ticks(1);
        // The hold lasts seven ticks, after which the next breath starts in the background colour.
        QVERIFY(e().m_sideBreathHold);
        QCOMPARE(cell(1).level, 1); // the other LEDs wait for the next breath
        ticks(6);
        QVERIFY(e().m_sideBreathHold);
        ticks(1);
        QCOMPARE(QColor(cell(4).r, cell(4).g, cell(4).b), QColor(0, 0, 90));
        QCOMPARE(cell(4).phase, 1);
        ticks(1);
        QCOMPARE(cell(4).level, 2);
    }

    void neonFullColourWalksBackward()
    {
        setUp("KBD101RGB", 4);
        side(4, 0, true);
        ticks(1);
        // Neon in full colour walks backward to 255,6,0 on the first tick.
        QCOMPARE(rgba(out(2)), QStringLiteral("255,6,0,250"));
    }

    void collisionSweep_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("widgets");
        QTest::addColumn<int>("ledCount");
        QTest::newRow("KBD155BTRGB") << "KBD155BTRGB" << 45 << 45;
        QTest::newRow("KBD107BTRGB") << "KBD107BTRGB" << 26 << 26;
        // A model that is not listed sweeps 33 LEDs even with only 20 drawn.
        QTest::newRow("unlisted with fewer widgets") << "KBD101RGB" << 20 << 33;
    }
    void collisionSweep()
    {
        QFETCH(QString, model);
        QFETCH(int, widgets);
        QFETCH(int, ledCount);
        setUp(model, widgets);
        side(3);
        // Each tick adds 7; after 5 ticks the total is 35, not yet past 40.
        ticks(5);
        QCOMPARE(cell(0).level, 0);
        ticks(1); // 6 x 7 passes 40: the first pair, the two ends
        QCOMPARE(cell(0).level, 255);
        QCOMPARE(cell(ledCount - 1).level, 255);
        QCOMPARE(cell(1).level, 0);
        ticks(6);
        QCOMPARE(cell(1).level, 255);
        QCOMPARE(cell(ledCount - 2).level, 255);
        // After 6 more ticks the first pair has fallen by 6 × 7 = 42, to 213.
        QCOMPARE(cell(0).level, 255 - 6 * 7);
        // After a pair per LED and a pause of seven periods the sweep returns.
        ticks(6 * (ledCount - 2 + 7));
        QCOMPARE(int(e().m_collisionCount), ledCount + 7);
        ticks(6);
        // Six ticks later the sweep runs in reverse, starting from the last LED.
        QVERIFY(e().m_collisionReverse);
        QCOMPARE(int(e().m_collisionPos), ledCount - 1);
    }

    void collisionFullColourStages()
    {
        setUp("KBD101RGB", 33);
        side(3, 0, true);
        ticks(7); // 35 per tick passes 255 in the eighth
        QCOMPARE(cell(0).stage, 0);
        ticks(1);
        // At its peak, cell 0 takes stage 7 and the colour of table entry 4515.
        QCOMPARE(cell(0).stage, 7);
        QCOMPARE(QColor(cell(0).r, cell(0).g, cell(0).b), lightColorTable::at(4515).rgb());
        ticks(1); // at the top: stage 6, falling towards the partner colour
        QCOMPARE(cell(0).stage, 6);
        QCOMPARE(cell(0).phase, 2);
        ticks(8); // at the bottom: stage 5 with a new base colour
        QCOMPARE(cell(0).stage, 5);
        // At the bottom, stage 5 brings a new base colour from entry 4513.
        QCOMPARE(QColor(cell(0).r, cell(0).g, cell(0).b), lightColorTable::at(4513).rgb());
    }
};

QTEST_MAIN(tst_SideLight)
#include "tst_sidelight.moc"
