// Menu button, battery gauge, shadow effect and the hook registry.
#include "BatteryItem.h"
#include "CustomButton.h"
#include "QtCustomShadowEffect.h"
#include "WindowsHookInterface.h"

#include <QEnterEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paints the widget into a fresh ARGB32 image that starts fully transparent, so colours read back
// exactly and unpainted pixels stay transparent.
QImage renderOf(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

} // namespace

class TstSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void buttonIconsAlternate();
    void buttonHoverRules();
    void batteryBands_data();
    void batteryBands();
    void batteryWithoutText();
    void shadowBoundingRect();
    void shadowOffDrawsSourceUnchanged();
    void hookRegistryKeepsLast();
    void hookSignalsCarryArguments();
};

void TstSmallWidgets::buttonIconsAlternate()
{
    // Two icons of clearly different colours: the normal and the selected one.
    QTemporaryDir dir;
    // The button is only given the normal icon's path, with the selected icon saved beside it, so
    // green after setSelected(true) means the button found funcSel.png from that path.
    QVERIFY(dir.isValid());
    QImage def(16, 16, QImage::Format_ARGB32);
    def.fill(QColor(0, 0, 255));
    QVERIFY(def.save(dir.filePath(QStringLiteral("funcDef.png"))));
    QImage sel(16, 16, QImage::Format_ARGB32);
    sel.fill(QColor(0, 255, 0));
    QVERIFY(sel.save(dir.filePath(QStringLiteral("funcSel.png"))));

    CustomButton button;
    button.resize(200, 60);
    button.setIconAndText(dir.filePath(QStringLiteral("funcDef.png")), QStringLiteral("Lighting"));
    // Assumed to fall inside the 16 by 16 icon of a 200 by 60 button, so its colour tells which
    // icon is shown.
    const QPoint iconPixel(20, 15);
    QCOMPARE(renderOf(&button).pixelColor(iconPixel), QColor(0, 0, 255));
    // Two rounds check that switching works back and forth repeatedly, and that selection never
    // rewrites the stored icon path.
    for (int round = 0; round < 2; ++round) {
        button.setSelected(true);
        QCOMPARE(renderOf(&button).pixelColor(iconPixel), QColor(0, 255, 0));
        QVERIFY(button.iconPath().endsWith(QLatin1String("funcDef.png")));
        button.setSelected(false);
        QCOMPARE(renderOf(&button).pixelColor(iconPixel), QColor(0, 0, 255));
    }
    // Background tells the state too.
    QCOMPARE(renderOf(&button).pixelColor(QPoint(190, 55)), QColor(35, 35, 35));
    // The corner at (190, 55) lies clear of icon and text, so it shows the bare background: 35
    // grey unselected, 25 selected.
    button.setSelected(true);
    QCOMPARE(renderOf(&button).pixelColor(QPoint(190, 55)), QColor(25, 25, 25));
}

void TstSmallWidgets::buttonHoverRules()
{
    CustomButton button;
    button.resize(200, 60);
    // Plain Enter and Leave events are sent straight to the button without a pointer; the hovered
    // background is 40 grey.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(button.isHovered());
    QCOMPARE(renderOf(&button).pixelColor(QPoint(190, 55)), QColor(40, 40, 40));

    // Selecting clears the hover flag, and while selected an Enter no longer sets it.
    button.setSelected(true);
    QVERIFY(!button.isHovered());
    QApplication::sendEvent(&button, &leave);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(!button.isHovered());
    QApplication::sendEvent(&button, &leave);
    QVERIFY(!button.isHovered());
}

void TstSmallWidgets::batteryBands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 60, 0), amber(200, 140, 0), green(100, 150, 100);
    // Stored level up to 25 is red, 26 to 50 amber, above 50 green; the bar width is level times
    // 25 / 100 truncated, e.g. 26 gives 6 and 51 gives 12.
    QTest::newRow("empty") << 0 << 0 << 0 << red;
    QTest::newRow("25 still red") << 25 << 25 << 6 << red;
    QTest::newRow("26 amber") << 26 << 26 << 6 << amber;
    QTest::newRow("50 amber") << 50 << 50 << 12 << amber;
    QTest::newRow("51 green") << 51 << 51 << 12 << green;
    QTest::newRow("full") << 100 << 100 << 25 << green;
    // setValue clamps to 0..100, so 180 acts like 100 and -7 like 0.
    QTest::newRow("above 100 clamps") << 180 << 100 << 25 << green;
    QTest::newRow("negative clamps to empty") << -7 << 0 << 0 << red;
}

void TstSmallWidgets::batteryBands()
{
    QFETCH(int, level);
    QFETCH(int, stored);
    QFETCH(int, barWidth);
    QFETCH(QColor, colour);
    BatteryItem battery;
    battery.resize(40, 20);
    battery.setShowText(false);
    battery.setShowText(true);
    battery.setValue(level);
    QCOMPARE(battery.value(), stored);
    QCOMPARE(battery.fillWidth(), barWidth);
    QCOMPARE(battery.fillColor(), colour);

    // The bar never leaves the cell: nothing of the fill colour right of it.
    const QImage image = renderOf(&battery);
    if (barWidth > 0)
        QCOMPARE(image.pixelColor(2, 12), colour);
    // Columns 28 to 39 lie beyond the widest bar of 25 pixels, so no pixel there may show the fill
    // colour at any level.
    for (int x = 28; x < 40; ++x)
        QVERIFY(image.pixelColor(x, 12) != colour);
}

void TstSmallWidgets::batteryWithoutText()
{
    BatteryItem withText;
    withText.resize(40, 20);
    withText.setValue(100);
    BatteryItem plain;
    plain.resize(40, 20);
    plain.setShowText(false);
    plain.setValue(10);
    // Level 10 is red in text mode, yet with the text hidden the fill is green.
    QCOMPARE(plain.fillColor(), QColor(100, 150, 100));

    // The full bar without text is one flat colour; with text some pixels
    // carry the light text colour.
    plain.setValue(100);
    const QImage bare = renderOf(&plain);
    const QImage labelled = renderOf(&withText);
    int bareOdd = 0, labelledOdd = 0;
    // The block x 4 to 23, y 3 to 11 is taken to lie inside a full bar, where withText draws its
    // label.
    for (int y = 3; y < 12; ++y) {
        for (int x = 4; x < 24; ++x) {
            bareOdd += bare.pixelColor(x, y) != QColor(100, 150, 100);
            labelledOdd += labelled.pixelColor(x, y) != QColor(100, 150, 100);
        }
    }
    QCOMPARE(bareOdd, 0);
    QVERIFY(labelledOdd > 5);
}

void TstSmallWidgets::shadowBoundingRect()
{
    QtCustomShadowEffect effect;
    // The defaults grow each side by 14, so 100 by 50 at the origin becomes 128 by 78 from -14;
    // with distance and blur 0 the rectangle comes back unchanged.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-14, -14, 128, 78));
    effect.setDistance(0);
    effect.setBlurRadius(0);
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(0, 0, 100, 50));
}

void TstSmallWidgets::shadowOffDrawsSourceUnchanged()
{
    QGraphicsScene scene(0, 0, 100, 80);
    auto *item = scene.addRect(20, 20, 60, 40, Qt::NoPen, QColor(10, 200, 30));
    auto *effect = new QtCustomShadowEffect;
    effect->setDistance(0);
    effect->setBlurRadius(0);
    item->setGraphicsEffect(effect);

    QImage image(100, 80, QImage::Format_ARGB32);
    auto renderScene = [&]() {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 100, 80), QRectF(0, 0, 100, 80));
    };
    renderScene();
    QCOMPARE(image.pixelColor(50, 40), QColor(10, 200, 30));
    // (50, 63) is three pixels below the item's bottom edge at y 60 and (85, 65) lies off to the
    // lower right; with no shadow both stay white.
    QCOMPARE(image.pixelColor(50, 63), QColor(Qt::white));
    QCOMPARE(image.pixelColor(85, 65), QColor(Qt::white));

    // With the defaults a shadow darkens the area just outside the item.
    effect->setDistance(4);
    effect->setBlurRadius(10);
    renderScene();
    QCOMPARE(image.pixelColor(50, 40), QColor(10, 200, 30));
    // Distance 4 and blur 10 put shadow just below the bottom edge, while the item's centre keeps
    // its fill.
    QVERIFY(image.pixelColor(50, 63).lightness() < 250);
}

void TstSmallWidgets::hookRegistryKeepsLast()
{
    auto *first = new WindowsHookInterface;
    // Each new instance takes the name HOOK, so the newest wins; deleting an older one keeps the
    // newer, deleting the last leaves none.
    QCOMPARE(WindowsHookInterface::registeredObject(QStringLiteral("HOOK")), first);
    auto *second = new WindowsHookInterface;
    QCOMPARE(WindowsHookInterface::registeredObject(QStringLiteral("HOOK")), second);
    delete first;
    QCOMPARE(WindowsHookInterface::registeredObject(QStringLiteral("HOOK")), second);
    delete second;
    QVERIFY(!WindowsHookInterface::registeredObject(QStringLiteral("HOOK")));
}

void TstSmallWidgets::hookSignalsCarryArguments()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, SIGNAL(sigKeyboardRecviveStreamEX(int, int, int, int)));
    QSignalSpy mouse(&hook, SIGNAL(sigMouseRecviveStream(int, int, int)));
    // Installing, switching mode and uninstalling all report success and emit nothing on their
    // own.
    QVERIFY(hook.installKeyboardHook());
    QVERIFY(hook.installMouseHook());
    QVERIFY(hook.setHookMode(1));
    QVERIFY(hook.setHookMode(4));
    QVERIFY(hook.uninstallHook());
    QCOMPARE(keys.count() + mouse.count(), 0);
    hook.emitKeyboardStream(65, 30, 1, 2);
    hook.emitMouseStream(513, 1, 0);
    QCOMPARE(keys.takeFirst(), (QList<QVariant> { 65, 30, 1, 2 }));
    QCOMPARE(mouse.takeFirst(), (QList<QVariant> { 513, 1, 0 }));
}

QTEST_MAIN(TstSmallWidgets)
#include "tst_smallwidgets.moc"
