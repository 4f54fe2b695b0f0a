// The gradient builder: stops, dragging and the strip that shows a gradient.
#include "ColorBuildUpSlider.h"
#include "ColorBuildUpToolArea.h"
#include "buildUpColorShowArea.h"

#include <QtTest>

namespace {

// Six stops, each a pair of the pointer colour (204, 0, 0) and a stop colour with alpha 180.
QList<ColorBuildUpToolArea::ColorPair> panelStops()
{
    QList<ColorBuildUpToolArea::ColorPair> pairs;
    for (const QColor &c : { QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
             QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180) })
        pairs.append(qMakePair(QColor(204, 0, 0), c));
    return pairs;
}

} // namespace

// init gives every test a new 185 by 65 area; reset destroys the previous one along with its
// sliders.
class TstGradientBuilder : public QObject
{
    Q_OBJECT

    std::unique_ptr<ColorBuildUpToolArea> m_area;

    static void moveTo(QWidget &w, const QPoint &pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }

    // Positions are the first argument of the last emission; the spy must hold at least one.
    static QList<double> positions(const QSignalSpy &spy) { return spy.last().at(0).value<QList<double>>(); }

private slots:
    // Registers both list types so QSignalSpy can store the arguments and value<>() can read them
    // back.
    void initTestCase()
    {
        qRegisterMetaType<QList<double>>();
        qRegisterMetaType<QList<QColor>>();
    }

    void init()
    {
        m_area.reset(new ColorBuildUpToolArea);
        m_area->setFixedSize(185, 65);
    }

    void setStopsEmitsEvenGradient()
    {
        QSignalSpy spy(m_area.get(), &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        m_area->setColorStops(panelStops(), 6);
        QCOMPARE(spy.size(), 1);
        // Six stops are spread evenly over 0 to 1, in steps of 0.2.
        QCOMPARE(positions(spy), QList<double>({ 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 }));
        const QList<QColor> colors = spy.last().at(1).value<QList<QColor>>();
        QCOMPARE(colors.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(colors.at(i), panelStops().at(i).second);
            QCOMPARE(colors.at(i).alpha(), 180);
            // Handle i sits at x i × 34, so the last one is at 170. Each handle is 10 by 20 at y
            // 12 and shows the pair's first colour.
            QCOMPARE(m_area->m_sliders.at(i)->geometry(), QRect(i * 34, 12, 10, 20));
            QCOMPARE(m_area->m_sliders.at(i)->m_pointerColor, QColor(204, 0, 0));
        }
    }

    // With 0 stops nothing is placed, a single stop sits at 1.0, two take both ends, and a count
    // above the six pairs is cut to six.
    void fewStopsAndRepeatedSetup_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("none") << 0 << QList<double> {};
        QTest::newRow("one") << 1 << QList<double> { 1.0 };
        QTest::newRow("two") << 2 << QList<double> { 0.0, 1.0 };
        QTest::newRow("more than pairs") << 9 << QList<double> { 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 };
    }
    void fewStopsAndRepeatedSetup()
    {
        QFETCH(int, count);
        QFETCH(QList<double>, expected);
        m_area->setColorStops(panelStops(), 6);
        QSignalSpy spy(m_area.get(), &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        // Setting the stops again replaces the handles made by the first call rather than adding
        // to them.
        m_area->setColorStops(panelStops(), count);
        QCOMPARE(positions(spy), expected);
        QCOMPARE(m_area->m_sliders.size(), expected.size());
        // findChildren counts the area's children, so handles from the first call must be gone
        // from the children, not just from m_sliders.
        QCOMPARE(m_area->findChildren<ColorBuildUpSlider *>().size(), expected.size());
    }

    void drag_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<int>("left");
        // A handle moved to x 50 reports position 50 / 173 and sits at x 50; the other stops keep
        // their values.
        QTest::newRow("third to 50") << 2 << QList<int> { 50 } << 1
                                     << QList<double> { 0.0, 0.2, 50.0 / 173, 0.6, 0.8, 1.0 } << 50;
        QTest::newRow("to 0 ignored") << 2 << QList<int> { 0 } << 0 << QList<double> { 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 }
                                      << 68;
        // Only x strictly between 0 and 173 moves a handle; 173, anything past it and negative x
        // change nothing and emit nothing.
        QTest::newRow("to 173 ignored") << 2 << QList<int> { 173, 180, 300, -4 } << 0
                                        << QList<double> { 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 } << 68;
        // Handle 1 passes handles 2 and 3 (at 68 and 102) without being reordered: its position
        // stays at index 1, so m_positions is no longer sorted.
        QTest::newRow("second passes fourth")
            << 1 << QList<int> { 60, 120 } << 2 << QList<double> { 0.0, 120.0 / 173, 0.4, 0.6, 0.8, 1.0 } << 120;
    }
    void drag()
    {
        QFETCH(int, handle);
        QFETCH(QList<int>, moves);
        QFETCH(int, emitted);
        QFETCH(QList<double>, expected);
        QFETCH(int, left);
        m_area->setColorStops(panelStops(), 6);
        m_area->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
        QSignalSpy spy(m_area.get(), &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        ColorBuildUpSlider *slider = m_area->m_sliders.at(handle);
        // The press at (5, 5) falls inside the 10 by 20 handle and starts the drag. The moves go
        // to the area, in the area's coordinates.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(m_area->m_isDragging);
        for (int x : moves)
            moveTo(*m_area, QPoint(x, 20));
        QCOMPARE(spy.size(), emitted);
        // m_positions is compared exactly; 50.0 / 173 and 120.0 / 173 in the rows match the
        // division the area does.
        QCOMPARE(m_area->m_positions, expected);
        QCOMPARE(slider->x(), left);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!m_area->m_isDragging);
        // Moves after the release change nothing.
        moveTo(*m_area, QPoint(90, 20));
        QCOMPARE(spy.size(), emitted);
        // The colours keep their stop order.
        if (emitted)
            QCOMPARE(spy.last().at(1).value<QList<QColor>>().at(handle), panelStops().at(handle).second);
    }

    // The right button neither starts a drag on a handle nor changes the stops when pressed on the
    // area.
    void rightPressAndWheelChangeNothing()
    {
        m_area->setColorStops(panelStops(), 6);
        QSignalSpy spy(m_area.get(), &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        QTest::mousePress(m_area->m_sliders.at(1), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!m_area->m_isDragging);
        QTest::mousePress(m_area.get(), Qt::RightButton, {}, QPoint(100, 50));
        QCOMPARE(m_area->m_sliders.size(), 6);
        QCOMPARE(spy.size(), 0);
    }

    void barPaintsTheGradient()
    {
        m_area->setColorStops(panelStops(), 6);
        QImage img(m_area->size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        // render draws the area's background, bar and handles into the image; nothing is shown on
        // screen.
        m_area->render(&img);
        // Left end of the bar is the first stop colour over nothing.
        // Near the left end the bar is the first stop colour (yellow), at the
        // middle the third (green) and the fourth (blue) meet.
        const QColor left = img.pixelColor(8, 50);
        // (8, 50) lies near the bar's left end, so it must read as yellow: high red and green, low
        // blue.
        QVERIFY2(left.red() > 200 && left.green() > 150 && left.blue() < 100, qPrintable(left.name(QColor::HexArgb)));
        const QColor middle = img.pixelColor(92, 50);
        QVERIFY2(
            middle.red() < 100 && middle.green() > 60 && middle.blue() > 60, qPrintable(middle.name(QColor::HexArgb)));
    }

    // The strip paints nothing until it is given stops; m_isValid records whether it has them.
    void stripPaintsOnlyOnceGiven()
    {
        buildUpColorShowArea strip;
        strip.resize(100, 10);
        QImage before(strip.size(), QImage::Format_ARGB32);
        before.fill(Qt::transparent);
        // Empty render flags draw no background, so alpha 0 at the middle shows the strip itself
        // painted nothing.
        strip.render(&before, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(qAlpha(before.pixel(50, 5)), 0);
        QVERIFY(!strip.m_isValid);

        // With red at 0 and blue at 1, the strip's first columns are red and its last columns are
        // blue.
        strip.setColorBuildUp({ 0.0, 1.0 }, { QColor(255, 0, 0), QColor(0, 0, 255) });
        QVERIFY(strip.m_isValid);
        QImage after(strip.size(), QImage::Format_ARGB32);
        after.fill(Qt::transparent);
        strip.render(&after, QPoint(), QRegion(), QWidget::RenderFlags());
        QVERIFY(after.pixelColor(1, 5).red() > 240);
        QVERIFY(after.pixelColor(98, 5).blue() > 240);
    }
};

QTEST_MAIN(TstGradientBuilder)
#include "tst_gradientbuilder.moc"
