// The drawn key of the keyboard view: which colours it paints in each state
// and mode, its outline, the round special key, the L-shaped Enter with its
// click mask, the pointer signals and which changes repaint it.
#include "keyboardButCustom.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Theme colours handed to setThemeColors: one lives in the red channel and the other in the blue,
// so a sampled pixel shows which of the two painted it.
const QColor kClicked(200, 0, 0);
const QColor kMark(0, 0, 200);

// Renders into an image cleared to transparent, so untouched pixels keep alpha 0. It then converts
// to plain ARGB32, so pixel() returns straight channel values that compare directly with
// translucent expectations such as (0, 0, 200, 50).
QImage paintOf(keyboardButCustom &key)
{
    QImage image(key.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    key.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Each of the four channels, alpha included, may differ by the tolerance, because antialiasing and
// blending round the painted values; colours() widens the default 8 to 10.
bool near(const QColor &got, const QColor &expected, int tolerance = 8)
{
    return qAbs(got.alpha() - expected.alpha()) <= tolerance && qAbs(got.red() - expected.red()) <= tolerance
        && qAbs(got.green() - expected.green()) <= tolerance && qAbs(got.blue() - expected.blue()) <= tolerance;
}

// A bare Enter event, sent without a real cursor, is enough to put the key in its hover state;
// pointerSignals checks m_isHover after it.
void hover(keyboardButCustom &key)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&key, &enter);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    // Watches the widget as an event filter and returns false, so every paint still reaches the
    // widget and is only counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a Paint event and 0 for any other.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Lets QTest::addColumn and QFETCH store the setup and change callbacks in the data tables.
Q_DECLARE_METATYPE(std::function<void(keyboardButCustom &)>)

class TstDrawnKey : public QObject
{
    Q_OBJECT

    using Setup = std::function<void(keyboardButCustom &)>;

private slots:
    void colours_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QPoint>("at");
        // When the expected alpha is 0, colours() compares only the alpha, since a transparent
        // pixel's colour channels mean nothing.
        QTest::addColumn<QColor>("expected"); // alpha 0: nothing painted there
        const QColor none(0, 0, 0, 0);
        const QColor green(0, 150, 0);
        const auto selected = [](keyboardButCustom &k) { k.setKeySelected(true, false); };
        const auto selectedHovered = [](keyboardButCustom &k) {
            k.setKeySelected(true, false);
            hover(k);
        };
        const auto customisedHovered = [](keyboardButCustom &k) {
            k.setKeyCustomized(true);
            hover(k);
        };
        // Key assignment: hover wins over selection, and over the function mark
        // whose translucent fill adds up with the hover's.
        QTest::newRow("selected: selected colours") << Setup(selected) << QPoint(20, 0) << kClicked;
        // At the top edge the hover outline, in the mark colour, replaces the selection's
        // kClicked.
        QTest::newRow("selected and hovered: hover outline") << Setup(selectedHovered) << QPoint(20, 0) << kMark;
        QTest::newRow("selected and hovered: hover fill")
            << Setup(selectedHovered) << QPoint(20, 20) << QColor(0, 0, 200, 50);
        // 90 is what two alpha-50 layers of one colour give over transparency: 50 + 50 × 205/255 ≈
        // 90.
        QTest::newRow("customised and hovered: fills add up")
            << Setup(customisedHovered) << QPoint(20, 20) << QColor(0, 0, 200, 90);
        // The outline is three pixels wide: half of it lies inside the key.
        QTest::newRow("outline reaches the second row")
            << Setup(selected) << QPoint(20, 1) << QColor(200, 0, 0, 50 + 102);
        // Lighting panel: the light colour, outline and fill.
        const auto lit = [green](keyboardButCustom &k) {
            // Turning assign mode off gives the lighting panel's drawing, where only the light
            // colour shows at the edge.
            k.setKeyAssignMode(false);
            k.setKeySelected(true, false);
            k.setCustomLightColor(green);
        };
        QTest::newRow("lighting panel: light colour only") << Setup(lit) << QPoint(20, 0) << green;
        // Custom-light editing.
        const auto custom = [](const QColor &light, bool selectedKey, bool dragged) {
            // Captures by value, so each returned setup keeps its own light colour and flags after
            // the helper returns.
            return Setup([=](keyboardButCustom &k) {
                k.m_isCustomLightMode = true;
                k.setCustomLightColor(light);
                k.setKeySelected(selectedKey, false);
                k.m_isDragSelected = dragged;
            });
        };
        QTest::newRow("black key, selected: mark only") << custom(QColor(0, 0, 0, 128), true, false) << QPoint(20, 0)
                                                        << kMark;
        QTest::newRow("black key, selected: no fill") << custom(QColor(0, 0, 0, 128), true, false) << QPoint(20, 20)
                                                      << none;
        // Compared with the coloured key two rows down, this row shows that a drag alone marks a
        // coloured key but not a half-transparent black one.
        QTest::newRow("black key, only dragged: no mark") << custom(QColor(0, 0, 0, 128), false, true) << QPoint(20, 0)
                                                          << none;
        QTest::newRow("coloured key, dragged: mark") << custom(green, false, true) << QPoint(20, 0) << kMark;
        QTest::newRow("coloured key: own outline") << custom(green, false, false) << QPoint(20, 0) << green;
        QTest::newRow("coloured key: fill") << custom(green, false, false) << QPoint(20, 20) << green;
        // The round special key is never filled; its outline is an ellipse.
        const auto round = [green](keyboardButCustom &k) {
            k.setKeyInfo(8889, QStringLiteral("Special"));
            k.m_isCustomLightMode = true;
            k.setCustomLightColor(green);
        };
        QTest::newRow("round key: no fill") << Setup(round) << QPoint(20, 20) << none;
        // On a 40×40 key the pixel (1, 1) lies outside the ellipse, so it stays empty, while (20,
        // 2) falls on the ellipse's top stroke.
        QTest::newRow("round key: ellipse, not the corner") << Setup(round) << QPoint(1, 1) << none;
        QTest::newRow("round key: outline") << Setup(round) << QPoint(20, 2) << green;
        // A special Enter of an unknown shape draws nothing.
        const auto oddEnter = [green](keyboardButCustom &k) {
            k.m_isSpecialEnter = true;
            // Shape 1 is the L-shaped Enter used by enterCornerTakesNoClicks; shape 2 is outside
            // what the key draws.
            k.m_enterShape = 2;
            k.setEnterNotch(10, 20);
            k.setKeyAssignMode(false);
            k.setCustomLightColor(green);
        };
        QTest::newRow("Enter of another shape: nothing") << Setup(oddEnter) << QPoint(36, 36) << none;
    }

    void colours()
    {
        QFETCH(Setup, setup);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        keyboardButCustom key;
        // Every row starts from the same 40×40 key with the test theme and key "A", then applies
        // its own setup before a single pixel is sampled.
        key.setKeySize(40, 40);
        key.setThemeColors(kClicked, kMark);
        key.setKeyInfo(4, QStringLiteral("A"));
        setup(key);
        const QColor got = QColor::fromRgba(paintOf(key).pixel(at));
        if (expected.alpha() == 0)
            QCOMPARE(got.alpha(), 0);
        else
            QVERIFY2(near(got, expected, 10), qPrintable(got.name(QColor::HexArgb)));
    }

    void constructionAndThemeColours()
    {
        keyboardButCustom key;
        // A key built with no arguments is 34×38, has an orange selected border and a translucent
        // red hover fill, and starts in assign mode.
        QCOMPARE(QSize(key.m_keyWidth, key.m_keyHeight), QSize(34, 38));
        QCOMPARE(key.m_selectedBorderColor, QColor(255, 128, 0));
        QCOMPARE(key.m_hoverFillColor, QColor(255, 49, 53, 50));
        QVERIFY(key.m_isKeyAssignMode && !key.m_isCustomLightMode);
        key.setKeySize(60, 40);
        key.setEnterNotch(15, 20);
        // The lower width is the key width less the notch's first value: 60 − 15 = 45.
        QCOMPARE(key.m_enterLowerWidth, 45);
        key.setThemeColors(kClicked, kMark);
        // The selected fill is the clicked colour at alpha 50, while the customised border and the
        // mark both take the mark colour unchanged.
        QCOMPARE(key.m_selectedFillColor, QColor(200, 0, 0, 50));
        QCOMPARE(key.m_customizedBorderColor, kMark);
        QCOMPARE(key.m_markColor, kMark);
        // A plain key that carries nothing draws nothing at all.
        const QImage image = paintOf(key);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }

    // Clicks in the cut-away lower-left corner of the L-shaped Enter reach
    // what lies below it; the rest of the key takes them.
    void enterCornerTakesNoClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("onKey");
        // The points straddle the notch of a 40×40 L-shaped Enter whose notch is set to 10 by 20.
        QTest::newRow("upper part, left") << QPoint(3, 5) << true;
        QTest::newRow("lower part") << QPoint(36, 36) << true;
        QTest::newRow("cut-away corner") << QPoint(3, 36) << false;
        QTest::newRow("cut-away, just below the step") << QPoint(5, 24) << false;
        QTest::newRow("step's own edge") << QPoint(8, 30) << true;
    }
    void enterCornerTakesNoClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, onKey);
        QWidget below;
        below.resize(60, 60);
        // Placing the key as a child of a plain widget lets childAt report whether a point falls
        // through the key's shape to the parent.
        auto *key = new keyboardButCustom(&below);
        key->setKeySize(40, 40);
        key->m_isSpecialEnter = true;
        key->m_enterShape = 1;
        key->setEnterNotch(10, 20);
        QSignalSpy clicked(key, &QAbstractButton::clicked);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        // The key is rendered once before childAt is asked, so the check runs on a key that has
        // already painted.
        paintOf(*key);
        QCOMPARE(below.childAt(at) == key, onKey);
        QWidget *target = below.childAt(at);
        // The click goes to whatever widget lies under the point, mapped into that widget's
        // coordinates, and falls to the parent when the point misses the key; only clicks that
        // reach the key are counted.
        QTest::mouseClick(target ? target : &below, Qt::LeftButton, Qt::NoModifier, target ? target->mapFrom(&below, at) : at);
        QCOMPARE(clicked.count(), onKey ? 1 : 0);
    }

    void pointerSignals()
    {
        keyboardButCustom key;
        QSignalSpy entered(&key, &keyboardButCustom::sigCustomButMouseEnter);
        QSignalSpy left(&key, &keyboardButCustom::sigCustomButMouseLeave);
        hover(key);
        QVERIFY(key.m_isHover);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&key, &leave);
        // Leave clears the hover state that Enter set, and each event emits its own signal exactly
        // once.
        QVERIFY(!key.m_isHover);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }

    // The lighting engine sets every key's colour at every frame: only while
    // the lighting panel asks for it does that repaint the key.
    void whatRepaints_data()
    {
        QTest::addColumn<Setup>("change");
        QTest::addColumn<bool>("repaints");
        // Setting a light colour alone does not repaint, so per-frame colour updates stay cheap;
        // m_isLightRepaint switches repainting on.
        QTest::newRow("light colour, no light repaint")
            << Setup([](keyboardButCustom &k) { k.setCustomLightColor(Qt::red); }) << false;
        QTest::newRow("light colour with light repaint") << Setup([](keyboardButCustom &k) {
            k.m_isLightRepaint = true;
            k.setCustomLightColor(Qt::red);
        }) << true;
        QTest::newRow("selected without repaint")
            << Setup([](keyboardButCustom &k) { k.setKeySelected(true, false); }) << false;
        QTest::newRow("selected with repaint")
            << Setup([](keyboardButCustom &k) { k.setKeySelected(true, true); }) << true;
        // Changing assign mode does not repaint, while setKeyCustomized repaints even when it sets
        // the default false value.
        QTest::newRow("assign mode") << Setup([](keyboardButCustom &k) { k.setKeyAssignMode(false); }) << false;
        QTest::newRow("customised") << Setup([](keyboardButCustom &k) { k.setKeyCustomized(false); }) << true;
    }
    void whatRepaints()
    {
        QFETCH(Setup, change);
        QFETCH(bool, repaints);
        keyboardButCustom key;
        key.setKeySize(40, 40);
        key.show();
        QVERIFY(QTest::qWaitForWindowExposed(&key));
        // Flushing posted events before the counter is installed keeps the first show's paints out
        // of the count; the flush after the change delivers any update it requested.
        QCoreApplication::sendPostedEvents();
        PaintCounter paints(&key);
        change(key);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.count > 0, repaints);
    }
};

QTEST_MAIN(TstDrawnKey)
#include "tst_drawnkey.moc"
