// The colour wheel (picking, value ring, drags) and the captioned slider (step
// geometry, ticks, value signal).
#include "SVColorArea.h"
#include "SliderToolArea.h"

#include <QSlider>
#include <QtTest>

namespace {

// A wheel that picks a fixed colour instead of what it draws.
class FixedPickWheel : public SVColorArea
{
public:
    // The colour drawnPixel hands back whenever m_drawable is true, and so the colour that the rgb
    // and hex signals report; hexText sets it per row.
    QColor m_drawn { 255, 10, 0 };
    // Set to false, drawnPixel reports failure, as for a pixel that cannot be read back.
    bool m_drawable = true;
    // Counts calls to drawnPixel, so a test can tell a press that picks (one read) from a press on
    // the ring (no read).
    int m_reads = 0;

protected:
    // Ignores the point, so every pick inside the disc yields m_drawn wherever it lands; the press
    // position still goes into the other values the wheel emits.
    bool drawnPixel(const QPoint &, QColor &color) const override
    {
        // The override is const, so the counter is raised through a const_cast of this.
        ++const_cast<FixedPickWheel *>(this)->m_reads;
        if (!m_drawable)
            return false;
        color = m_drawn;
        return true;
    }
};

// Records the wheel's signals in the order they come.
struct WheelLog : QObject
{
    // One entry per signal in arrival order, formatted "press:true", "sv:h,s,v", "rgb:r,g,b" or
    // "hex:text"; the tests compare these exact strings.
    QStringList events;
    // Each connection uses this log as its context, so the lambdas are disconnected when the log
    // is destroyed, before the wheel.
    explicit WheelLog(SVColorArea *w)
    {
        connect(w, &SVColorArea::sigMouseIsPress, this,
            [this](bool p) { events << QStringLiteral("press:%1").arg(p ? "true" : "false"); });
        connect(w, &SVColorArea::svChangedSignal, this,
            [this](int h, int s, int v) { events << QStringLiteral("sv:%1,%2,%3").arg(h).arg(s).arg(v); });
        connect(w, &SVColorArea::sigGetRGB, this,
            [this](int r, int g, int b) { events << QStringLiteral("rgb:%1,%2,%3").arg(r).arg(g).arg(b); });
        // The hex text is stored as emitted, after the "hex:" prefix, so its exact form is checked
        // too.
        connect(w, &SVColorArea::sigGetHexRGB, this, [this](const QString &t) { events << "hex:" + t; });
    }
};

} // namespace

// Drives SVColorArea and SliderToolArea with synthetic mouse events and then reads their members
// directly (m_pressInWheel, m_valueRotate, m_stepWidth, m_slider), so the tests need those members
// to stay reachable.
class TstColorWheelWidgets : public QObject
{
    Q_OBJECT

    // A move with the left button held.
    static void dragTo(QWidget &w, const QPoint &pos)
    {
        // The changed button is Qt::NoButton and the held buttons are LeftButton, which makes this
        // a drag move; sendEvent delivers it synchronously, so its effects can be checked on the
        // next line.
        QMouseEvent move(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }

private slots:
    // The rotate column is the m_valueRotate expected after the press. Ring rows follow ringValue:
    // left 25, below 50, right 75.
    void pressInsideOrOnRing_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("picks");
        QTest::addColumn<double>("rotate");
        // Distance 59 from (80, 80) picks; 60 turns the knob.
        QTest::newRow("centre") << QPoint(80, 80) << true << 0.0;
        QTest::newRow("distance 59 right") << QPoint(139, 80) << true << 0.0;
        // (80, 140) lies exactly 60 below the centre, the first distance that turns the knob
        // instead of picking.
        QTest::newRow("distance 60 below") << QPoint(80, 140) << false << 50.0;
        QTest::newRow("ring left") << QPoint(10, 79) << false << 25.0;
        QTest::newRow("ring right") << QPoint(150, 79) << false << 75.0;
    }
    // A picking press reads the pixel once and emits four signals. A ring press reads nothing,
    // emits only the press signal and moves the knob to the pressed value.
    void pressInsideOrOnRing()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, picks);
        QFETCH(double, rotate);
        FixedPickWheel wheel;
        // Starting at 33 makes every row's expected rotation differ from the start. A press that
        // picks is expected to leave the rotation at 0.
        wheel.m_valueRotate = 33.0;
        WheelLog log(&wheel);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, pos);
        QCOMPARE(wheel.m_pressInWheel, picks);
        QCOMPARE(wheel.m_reads, picks ? 1 : 0);
        QVERIFY(qAbs(wheel.m_valueRotate - rotate) < 0.5);
        QCOMPARE(log.events.first(), QStringLiteral("press:true"));
        // 4 is press:true followed by sv, rgb and hex; 1 is press:true alone. No release is sent,
        // so press:false never appears here.
        QCOMPARE(log.events.size(), picks ? 4 : 1);
    }

    void pressInsideEmitsInOrder()
    {
        FixedPickWheel wheel;
        WheelLog log(&wheel);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(70, 100));
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(70, 100));
        // The sv values come from the press point, while rgb and hex both come from m_drawn (255,
        // 10, 0). press:false arrives only on the release, after everything the press emitted.
        QCOMPARE(log.events, QStringList({ "press:true", "sv:0,70,155", "rgb:255,10,0", "hex:#FFA0", "press:false" }));
    }

    // Each channel is written in uppercase hex without zero padding: 255, 10, 0 becomes FF, A, 0
    // and so "#FFA0"; 16, 171, 1 becomes 10, AB, 1 and so "#10AB1"; black becomes "#000".
    void hexText_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zeros") << QColor(255, 10, 0) << "#FFA0";
        QTest::newRow("black") << QColor(0, 0, 0) << "#000";
        QTest::newRow("mixed") << QColor(16, 171, 1) << "#10AB1";
    }
    void hexText()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        FixedPickWheel wheel;
        wheel.m_drawn = color;
        QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
        // The centre is at distance 0, so this press always picks and exactly one hex text is
        // expected.
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 80));
        QCOMPARE(hex.size(), 1);
        QCOMPARE(hex.at(0).at(0).toString(), text);
    }

    // A failed pixel read still reports the press but emits neither rgb nor hex.
    void unreadablePixelPicksNothing()
    {
        FixedPickWheel wheel;
        wheel.m_drawable = false;
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
        QSignalSpy press(&wheel, &SVColorArea::sigMouseIsPress);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 80));
        QCOMPARE(rgb.size(), 0);
        QCOMPARE(hex.size(), 0);
        // Only the press signal is counted here; no release is sent, so there is one emission.
        QCOMPARE(press.size(), 1);
    }

    // A press inside the disc, then a drag to (80, 150), 70 below the centre on the ring. The knob
    // must stay at 0 and no second pick may follow, so the mode chosen at the press holds for the
    // whole drag.
    void dragFromWheelNeitherPicksNorTurns()
    {
        FixedPickWheel wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 80));
        dragTo(wheel, QPoint(80, 150));
        // 0.0 is the default rotation of a new wheel; the drag onto the ring does not move it.
        QCOMPARE(wheel.m_valueRotate, 0.0);
        QCOMPARE(rgb.size(), 1);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(80, 150));
    }

    // sigMoveingStatus carries the ring value first. Its second argument is -180 for the point
    // straight below the centre.
    void dragOnRingTurnsKnobAndReportsPosition()
    {
        FixedPickWheel wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 150));
        // The press paints at once: its position is reported before any release.
        QVERIFY(!moving.isEmpty());
        // (80, 150) is straight below the centre, which is 50 on the ring.
        QCOMPARE(moving.last().at(0).toInt(), 50);
        QCOMPARE(moving.last().at(1).toInt(), -180);

        // (10, 79) is left of the centre, which is 25 on the ring.
        dragTo(wheel, QPoint(10, 79));
        QCOMPARE(moving.last().at(0).toInt(), 25);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(10, 79));

        wheel.resetRotate();
        QCOMPARE(wheel.m_valueRotate, 0.0);
        // The report after resetRotate is awaited with QTRY because it may come through the event
        // loop rather than during the call.
        QTRY_COMPARE(moving.last().at(0).toInt(), 0);
    }

    // The knob's position is reported as the user turns it, never by a
    // paint: whatever repaints a turned ring reports nothing.
    void paintReportsNoPosition_data()
    {
        QTest::addColumn<QString>("repaint");
        QTest::newRow("repaint") << "repaint";
        QTest::newRow("theme colour") << "theme";
        QTest::newRow("hidden and shown") << "hide";
    }
    // The press and release at (80, 150) first turn the knob to 50. Then each row repaints in its
    // own way, and no position may be reported while the rotation stays at 50.
    void paintReportsNoPosition()
    {
        QFETCH(QString, repaint);
        FixedPickWheel wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(80, 150));
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(80, 150));
        // Flushes the paint queued by the press, so the spy made next only sees reports caused by
        // the repaint under test.
        QCoreApplication::processEvents();
        QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
        if (repaint == "theme") {
            wheel.setThemeColor(QColor(1, 2, 3));
        } else if (repaint == "hide") {
            wheel.hide();
            wheel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        }
        wheel.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(moving.size(), 0);
        // int() truncates, so a rotation anywhere in [50, 51) passes.
        QCOMPARE(int(wheel.m_valueRotate), 50);
    }

    // The ring value runs from 0 at the top to 100, rising anticlockwise on screen: left 25, below
    // 50, right 75. The two points beside x 79 at the top give 0.4 and 99.6, so the value wraps
    // from just under 100 to just over 0 there.
    void ringValue_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<double>("value");
        QTest::newRow("below") << QPoint(79, 150) << 50.0;
        QTest::newRow("left") << QPoint(0, 79) << 25.0;
        QTest::newRow("right") << QPoint(159, 79) << 75.0;
        QTest::newRow("just left of top") << QPoint(78, 0) << 0.4;
        QTest::newRow("just right of top") << QPoint(80, 0) << 99.6;
    }
    // ringValueAt needs no press or show; it is computed from the point alone, with a tolerance of
    // 0.5.
    void ringValue()
    {
        QFETCH(QPoint, pos);
        QFETCH(double, value);
        SVColorArea wheel;
        QVERIFY2(qAbs(wheel.ringValueAt(pos) - value) < 0.5, qPrintable(QString::number(wheel.ringValueAt(pos))));
    }

    // A press on the disc picks what the window shows at that point: the
    // wheel's own colours, and at the soft edge of the rim the wheel blended
    // with what lies under it. Real windows on an X server (run-on-display.sh
    // runs it on Xvfb and on the X server of a Wayland desktop, whose screen
    // cannot be read back); the press goes to the window as the platform
    // would hand it over.
    void pickReadsTheShownWheel_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("white middle") << QPoint(80, 80) << QColor(252, 253, 255);
        QTest::newRow("red at the top") << QPoint(79, 25) << QColor(255, 0, 1);
        QTest::newRow("green at the lower left") << QPoint(38, 115) << QColor(0, 255, 2);
        // Blue (0, 91, 255) at a third of full cover over the orange below.
        QTest::newRow("soft edge of the rim") << QPoint(122, 122) << QColor(132, 110, 87);
    }
    // The host fills its background with orange (200, 120, 0) so the blended edge has a known
    // underlay. The wheel sits at (20, 20) inside it.
    void pickReadsTheShownWheel()
    {
        QFETCH(QPoint, pos);
        QFETCH(QColor, shown);
        QWidget host;
        host.setFixedSize(200, 200);
        host.setAutoFillBackground(true);
        QPalette below = host.palette();
        below.setColor(QPalette::Window, QColor(200, 120, 0));
        host.setPalette(below);
        SVColorArea wheel(&host);
        wheel.move(20, 20);
        host.show();
        // Allows up to 30 seconds for the window to be exposed, since reading back the shown
        // screen needs a real exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&host, 30000));
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QWindow *window = host.windowHandle();
        QVERIFY(window);
        // The event goes to the host's QWindow, so the wheel point is mapped into host coordinates
        // first.
        QTest::mousePress(window, Qt::LeftButton, {}, wheel.mapTo(&host, pos));
        QTest::mouseRelease(window, Qt::LeftButton, {}, wheel.mapTo(&host, pos));
        QCOMPARE(rgb.size(), 1);
        const QColor picked(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt());
        // Each channel may differ by at most 3 from the expected shown colour.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
        };
        QVERIFY2(near(picked, shown),
            qPrintable(QStringLiteral("picked %1,%2,%3").arg(picked.red()).arg(picked.green()).arg(picked.blue())));
    }

    // The widget is fixed at 160 by 160 and holds a 140 by 140 pixmap of the wheel. The pixmap's
    // corner is transparent, pixel (80, 80) is near white, and (80, 24) has saturation over 150.
    void wheelPixmapAndSize()
    {
        SVColorArea wheel;
        QCOMPARE(wheel.size(), QSize(160, 160));
        QCOMPARE(wheel.m_wheelPixmap.size(), QSize(140, 140));
        const QImage img = wheel.m_wheelPixmap.toImage();
        QCOMPARE(qAlpha(img.pixel(2, 2)), 0);
        const QColor middle = img.pixelColor(80, 80);
        QVERIFY(middle.red() > 240 && middle.green() > 240 && middle.blue() > 240);
        // Near the rim the hues are saturated.
        const QColor rim = img.pixelColor(80, 24);
        QVERIFY(rim.hsvSaturation() > 150);
    }

    // The widget width is step × maximum + 18, and step comes from (width − 18) / maximum. For
    // example, 147 / 4 = 36.75 gives 37 and 37 × 4 + 18 = 166, while 153 / 4 = 38.25 gives 38 and
    // a width of 170.
    void sliderSteps_data()
    {
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<QList<int>>("maxima");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sliderMax");
        QTest::newRow("165 by 4 rounds up from .75") << 165 << QList<int> { 4 } << 37 << 166 << 4;
        QTest::newRow("166 by 9 rounds up from .44") << 166 << QList<int> { 9 } << 17 << 171 << 9;
        QTest::newRow("then 4 from 171 keeps .25") << 166 << QList<int> { 9, 4 } << 38 << 170 << 4;
        QTest::newRow("165 by 3 is exact") << 165 << QList<int> { 3 } << 49 << 165 << 3;
        // A zero maximum is divided as if it were 1: the step is 165 − 18 = 147, but the width is
        // 0 × 147 + 18 = 18.
        QTest::newRow("zero maximum") << 165 << QList<int> { 0 } << 147 << 18 << 0;
    }
    void sliderSteps()
    {
        QFETCH(int, startWidth);
        QFETCH(QList<int>, maxima);
        QFETCH(int, step);
        QFETCH(int, width);
        QFETCH(int, sliderMax);
        SliderToolArea slider;
        slider.setFixedSize(startWidth, 55);
        // Maxima are applied in order, and each one starts from the width the previous one left.
        // That is why 4 after 9 starts from 171 and not from 166.
        for (int n : maxima)
            slider.setMaxValue(n);
        QCOMPARE(slider.m_stepWidth, step);
        QCOMPARE(slider.width(), width);
        QCOMPARE(slider.height(), 55);
        QCOMPARE(slider.m_slider->maximum(), sliderMax);
        QCOMPARE(slider.m_slider->minimum(), 0);
        // m_maxValue never drops below 1, even when the inner QSlider's maximum is 0 as in the
        // last row.
        QVERIFY(slider.m_maxValue >= 1);
    }

    // The first three theme numbers are the tick colour (10, 200, 30). The two "r,g,b" strings end
    // up in the inner slider's style sheet as rgb(...).
    void sliderTicksAndTitle()
    {
        SliderToolArea slider;
        slider.setFixedSize(165, 55);
        slider.setMaxValue(0);
        slider.setThemeStyle(10, 200, 30, "1,2,3", "4,5,6", "Sans");
        slider.setTexts("Title", "Low", "High");
        QCOMPARE(slider.m_title, QStringLiteral("Title"));
        QCOMPARE(slider.m_minText, QStringLiteral("Low"));
        QCOMPARE(slider.m_maxText, QStringLiteral("High"));
        QImage img(slider.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        slider.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        // Two ticks for a zero maximum: at x 9 and x 9 + step (beyond the 18
        // pixels of the widget only the first shows).
        QCOMPARE(img.pixelColor(9, 52), QColor(10, 200, 30));
        // No tick reaches x 12, so a tick starting at x 9 is narrower than 3 pixels.
        QCOMPARE(qAlpha(img.pixel(12, 52)), 0);
        QVERIFY(slider.m_slider->styleSheet().contains("rgb(1,2,3)"));
        QVERIFY(slider.m_slider->styleSheet().contains("rgb(4,5,6)"));
    }

    // setValue emits only on a real change and clamps to the maximum: 3 emits, the second 3 is
    // silent, and 9 is cut to 4 and emits 4.
    void sliderValueSignal()
    {
        SliderToolArea slider;
        slider.setFixedSize(165, 55);
        slider.setMaxValue(4);
        QSignalSpy changed(&slider, &SliderToolArea::sigValueChanged);
        slider.setValue(3);
        slider.setValue(3);
        slider.setValue(9);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 3);
        QCOMPARE(changed.at(1).at(0).toInt(), 4);
        // A smaller maximum pulls the value down and says so.
        slider.setMaxValue(2);
        QCOMPARE(changed.last().at(0).toInt(), 2);
        // After the maximum shrinks to 2, the inner slider's page step is 1.
        QCOMPARE(slider.m_slider->pageStep(), 1);
    }

    // Eight directions in two states make 16 rows named like "RightDef", plus four named pictures
    // and two from other folders: 22 rows, each a resource path.
    void picturesOfTheColourTools_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *d : { "Right", "Left", "Up", "Down", "Dispersion", "Gather", "Cw", "Uncw" })
            for (const char *state : { "Def", "Sel" })
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(d, state)))
                    << QStringLiteral(":/images/deviceLed/Light%1%2.png").arg(d, state);
        for (const char *name : { "fullColor", "sliderDef", "addColorDef", "addColorSel" })
            QTest::newRow(name) << QStringLiteral(":/images/deviceLed/%1.png").arg(name);
        QTest::newRow("delete") << ":/images/macro/deleteDef.png";
        QTest::newRow("check box") << ":/images/publicIco/checkBoxSel.png";
    }
    // Fails when the resource is missing (null image) or when every pixel is fully transparent.
    void picturesOfTheColourTools()
    {
        QFETCH(QString, path);
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        // Something is drawn on it.
        bool drawn = false;
        // The scan stops at the first pixel with non-zero alpha.
        for (int y = 0; y < img.height() && !drawn; ++y)
            for (int x = 0; x < img.width() && !drawn; ++x)
                drawn = qAlpha(img.pixel(x, y)) > 0;
        QVERIFY(drawn);
    }

    void sliderGeometryFollowsResize()
    {
        SliderToolArea slider;
        slider.setFixedSize(165, 55);
        slider.setMaxValue(4);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // setMaxValue(4) widened the widget from 165 to 166. The inner slider spans all 166
        // columns (QRect's corner points are inclusive, 0 to 165) and rows 20 to 49.
        QCOMPARE(slider.m_slider->geometry(), QRect(QPoint(0, 20), QPoint(165, 49)));
    }
};

QTEST_MAIN(TstColorWheelWidgets)
#include "tst_colorwheelwidgets.moc"
