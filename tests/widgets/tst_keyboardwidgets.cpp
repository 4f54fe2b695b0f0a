// Keyboard picture, rubber-band selection and side-light bars.
#include "DDataManager.h"
#include "dragShowArea.h"
#include "keyboardImagePage.h"
#include "sideLightButtonCustom.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Paints the widget and its children onto a fully transparent ARGB image, so any pixel with
// nonzero alpha is one the widget drew itself.
QImage renderOf(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the painted pixels; 0 means nothing was drawn.
int opaquePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Presses at from, then sends a move to `to` with the left button marked as held, as in a real
// drag. No release is sent, so the drag stays open for the caller to inspect and finish.
void drag(QWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
}

} // namespace

class TstKeyboardWidgets : public QObject
{
    Q_OBJECT
private slots:
    void dragDrawsAndReports_data();
    void dragDrawsAndReports();
    void clickReportsWithoutDrawing();
    void otherButtonsIgnored();
    void newAreaColourAtNextDrag();
    void squareSideLightDrawsNothing();
    void sideLightGlowsInTheMiddle_data();
    void sideLightGlowsInTheMiddle();
    void sideLightPosition();
    void keyboardPictureIsShown();
};

// Expected rectangles are normalised and leave out the far corner, whatever the drag direction:
// (100,50) to (300,120) gives QPoint(100,50) to QPoint(299,119), 200 by 70 px. Points outside the
// 400 by 200 area are clamped to its first or last pixel, so (900,700) ends at (399,199).
void TstKeyboardWidgets::dragDrawsAndReports_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("down and right") << QPoint(100, 50) << QPoint(300, 120) << QRect(QPoint(100, 50), QPoint(299, 119));
    QTest::newRow("up and left") << QPoint(300, 120) << QPoint(100, 50) << QRect(QPoint(100, 50), QPoint(299, 119));
    QTest::newRow("up and right") << QPoint(100, 120) << QPoint(300, 50) << QRect(QPoint(100, 50), QPoint(299, 119));
    QTest::newRow("out to the upper left stops at the edge")
        << QPoint(100, 50) << QPoint(-40, -30) << QRect(QPoint(0, 0), QPoint(99, 49));
    QTest::newRow("out to the lower right stops at the edge")
        << QPoint(100, 50) << QPoint(900, 700) << QRect(QPoint(100, 50), QPoint(399, 199));
}

void TstKeyboardWidgets::dragDrawsAndReports()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, drawn);
    dragShowArea area;
    area.resize(400, 200);
    QSignalSpy spy(&area, SIGNAL(sigDragArea(int, int, int, int)));

    drag(&area, from, to);
    // While the button is held, the area reports that it is showing and exposes the clamped
    // rectangle it paints.
    QVERIFY(area.isShowing());
    QCOMPARE(area.dragRect(), drawn);

    const QImage image = renderOf(&area);
    // The fill is sampled at the rectangle's centre; the default fill is expected fully red and at
    // least partly opaque.
    const QColor inside = image.pixelColor(drawn.center());
    QCOMPARE(inside.red(), 255);
    QVERIFY(inside.alpha() >= 100);
    // The outline sits on the rectangle's edge; outside nothing is drawn.
    QVERIFY(qAlpha(image.pixel(drawn.topLeft())) > 0);
    // The guards keep each probe, two pixels outside the rectangle, inside the 400 by 200 image.
    // The upper-left row (left 0) skips the left probe, and the lower-right row (bottom 199) skips
    // the one below.
    if (drawn.left() > 2)
        QCOMPARE(qAlpha(image.pixel(drawn.left() - 2, drawn.center().y())), 0);
    if (drawn.bottom() < 197)
        QCOMPARE(qAlpha(image.pixel(drawn.center().x(), drawn.bottom() + 2)), 0);

    // Release ends the drag: the drawing is cleared, and exactly one sigDragArea carries the raw
    // press and release points.
    QTest::mouseRelease(&area, Qt::LeftButton, {}, to);
    QVERIFY(!area.isShowing());
    QCOMPARE(opaquePixels(renderOf(&area)), 0);
    QCOMPARE(spy.count(), 1);
    // The reported points are the press and release points, not clamped.
    QCOMPARE(spy.at(0), (QList<QVariant> { from.x(), from.y(), to.x(), to.y() }));
}

void TstKeyboardWidgets::clickReportsWithoutDrawing()
{
    dragShowArea area;
    area.resize(400, 200);
    QSignalSpy spy(&area, SIGNAL(sigDragArea(int, int, int, int)));
    QSignalSpy pressSpy(&area, SIGNAL(sigDragAreaMousePress()));
    // A click without a move is still reported, with equal start and end points, and draws
    // nothing.
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant> { 30, 40, 30, 40 }));
    QCOMPARE(opaquePixels(renderOf(&area)), 0);
    // A plain left press is expected not to emit sigDragAreaMousePress.
    QCOMPARE(pressSpy.count(), 0);
}

void TstKeyboardWidgets::otherButtonsIgnored()
{
    dragShowArea area;
    area.resize(400, 200);
    QSignalSpy spy(&area, SIGNAL(sigDragArea(int, int, int, int)));
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(10, 10));
    // Right-button presses and releases in the middle of a left drag emit nothing and do not
    // replace the start point set by the left press.
    QTest::mousePress(&area, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&area, Qt::RightButton, {}, QPoint(60, 60));
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(spy.at(0), (QList<QVariant> { 10, 10, 70, 70 }));
}

void TstKeyboardWidgets::newAreaColourAtNextDrag()
{
    dragShowArea area;
    area.resize(400, 200);
    // The colour set before the drag is the one the fill uses. The centre (60,60) of the 100 px
    // drag shows no red and strong blue.
    area.setAreaColor(0, 128, 255);
    drag(&area, QPoint(10, 10), QPoint(110, 110));
    const QColor inside = renderOf(&area).pixelColor(60, 60);
    QCOMPARE(inside.red(), 0);
    QVERIFY(inside.blue() > 200);
}

void TstKeyboardWidgets::squareSideLightDrawsNothing()
{
    sideLightButtonCustom light;
    light.setColor(QColor(255, 0, 0));
    // At 10 by 10 the light paints nothing; only at the elongated 40 by 6 size does it draw.
    light.resize(10, 10);
    QCOMPARE(opaquePixels(renderOf(&light)), 0);
    light.setFixedSize(40, 6);
    QVERIFY(opaquePixels(renderOf(&light)) > 0);
}

// The rows cover a horizontal bar, the same bar with rounded ends, and a vertical bar.
void TstKeyboardWidgets::sideLightGlowsInTheMiddle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("horizontal") << QSize(40, 6) << false;
    QTest::newRow("horizontal rounded") << QSize(40, 6) << true;
    QTest::newRow("vertical") << QSize(6, 40) << false;
}

void TstKeyboardWidgets::sideLightGlowsInTheMiddle()
{
    QFETCH(QSize, size);
    QFETCH(bool, rounded);
    sideLightButtonCustom light;
    // A newly built light is expected at half window opacity.
    QVERIFY(qAbs(light.windowOpacity() - 0.5) < 0.01);
    // m_drawRounded is a public field, set directly before sizing.
    light.m_drawRounded = rounded;
    light.setFixedSize(size.width(), size.height());
    light.setColor(QColor(0, 255, 0));
    const QImage image = renderOf(&light);
    const bool horizontal = size.width() > size.height();
    // Samples alpha along the long axis, through the middle of the short one: row 3 for 40 by 6,
    // column 3 for 6 by 40.
    auto alphaAt = [&](int along) {
        return horizontal ? qAlpha(image.pixel(along, size.height() / 2))
                          : qAlpha(image.pixel(size.width() / 2, along));
    };
    const int length = horizontal ? size.width() : size.height();
    // The glow peaks at the centre and fades toward both ends. For length 40, x 20 is above 230, x
    // 1 and x 38 are below 30, and x 10 lies between 80 and 180.
    QVERIFY(alphaAt(length / 2) > 230);
    QVERIFY(alphaAt(1) < 30);
    QVERIFY(alphaAt(length - 2) < 30);
    QVERIFY(alphaAt(length / 4) > 80 && alphaAt(length / 4) < 180);
}

void TstKeyboardWidgets::sideLightPosition()
{
    QWidget parent;
    sideLightButtonCustom light(&parent);
    light.move(5, 6);
    // setPosition stores a point apart from the widget's own position. position and homePosition
    // both report it, while pos stays where move put it.
    light.setPosition(30, 40);
    QCOMPARE(light.position(), QPoint(30, 40));
    QCOMPARE(light.homePosition(), QPoint(30, 40));
    QCOMPARE(light.pos(), QPoint(5, 6));
    // The default colour is black at alpha 128.
    QCOMPARE(light.color(), QColor(0, 0, 0, 128));
}

void TstKeyboardWidgets::keyboardPictureIsShown()
{
    // The build draws the model pictures into the Resources folder beside the
    // program; the page shows them scaled into its frame.
    const QString picture = keyboardImagePage::imagePath(QStringLiteral("KBD101RGB"));
    // imagePath joins resourcesDir, the hidImages folder and "Keyboard_<model>.png".
    QCOMPARE(picture, DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_KBD101RGB.png"));
    QVERIFY2(QFile::exists(picture), qPrintable(picture));

    keyboardImagePage page;
    page.resize(588, 315);
    // The page rendered before any picture is set is the blank reference.
    QImage empty = renderOf(&page);
    page.setKeyboardImage(QStringLiteral("KBD101RGB"));
    QImage shown = renderOf(&page);
    // The dark case of the drawn keyboard fills the middle of the frame.
    QVERIFY(shown != empty);
    // (294,157) is the centre of the 588 by 315 page.
    const QColor middle = shown.pixelColor(294, 157);
    QVERIFY(middle.lightness() < 90);

    page.setKeyboardImage(QStringLiteral("NoSuchModel"));
    // An unknown model makes the page render exactly as it did when blank, so the earlier picture
    // is not kept.
    QCOMPARE(renderOf(&page), empty);
}

QTEST_MAIN(TstKeyboardWidgets)
#include "tst_keyboardwidgets.moc"
