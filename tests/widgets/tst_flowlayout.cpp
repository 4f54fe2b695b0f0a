// Flow layout geometry: wrapping, spacing and the height for a width.
#include "FlowLayout.h"

#include <QtTest>

namespace {

// A widget with a fixed preferred size.
class Box : public QWidget
{
public:
    Box(QSize hint, QWidget *parent)
        : QWidget(parent)
        , m_hint(hint)
    { }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace

Q_DECLARE_METATYPE(QList<QSize>)
Q_DECLARE_METATYPE(QList<QRect>)

class TstFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void emptyLayout();
    void outOfRangeAccess();
    void styleSpacingWhenNegative();
};

// Each row gives an area width, item hints, which items are hidden, the expected geometries and
// the expected height. The layout below has a 5 px left margin and 10 px spacing both ways. In the
// first row the cards land at x 5 and 5+460+10 = 475. A third card at 945 would end at 1405 >
// 1000, so it wraps to y 210+10 = 220, and the height is 220+210 = 430.
void TstFlowLayout::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QSize>>("items");
    QTest::addColumn<QList<bool>>("hidden");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("height");

    const QSize card(460, 210);
    QTest::newRow("three cards wrap after two")
        << 1000 << QList<QSize> { card, card, card } << QList<bool> { false, false, false }
        << QList<QRect> { QRect(5, 0, 460, 210), QRect(475, 0, 460, 210), QRect(5, 220, 460, 210) } << 430;
    QTest::newRow("narrow area: one card per row")
        << 600 << QList<QSize> { card, card } << QList<bool> { false, false }
        << QList<QRect> { QRect(5, 0, 460, 210), QRect(5, 220, 460, 210) } << 430;
    // The 500 px item is placed at x 5 even though it passes the 300 px width; the next row starts
    // at 40+10 = 50.
    QTest::newRow("item wider than the area stands alone and overflows")
        << 300 << QList<QSize> { QSize(500, 40), QSize(50, 20) } << QList<bool> { false, false }
        << QList<QRect> { QRect(5, 0, 500, 40), QRect(5, 50, 50, 20) } << 70;
    // The hidden item advances x by its zero width plus one spacing: 5+100+10 = 115, then 115+0+10
    // = 125.
    QTest::newRow("hidden item still takes one spacing")
        << 1000 << QList<QSize> { QSize(100, 30), QSize(100, 30), QSize(100, 30) } << QList<bool> { false, true, false }
        << QList<QRect> { QRect(5, 0, 100, 30), QRect(115, 0, 0, 0), QRect(125, 0, 100, 30) } << 30;
    // The 80 px box sets the next row at 80+10 = 90. A third box at 225 would end at 325 > 250, so
    // it wraps, and the height is 90+10 = 100.
    QTest::newRow("row height is the tallest item")
        << 250 << QList<QSize> { QSize(100, 30), QSize(100, 80), QSize(100, 10) } << QList<bool> { false, false, false }
        << QList<QRect> { QRect(5, 0, 100, 30), QRect(115, 0, 100, 80), QRect(5, 90, 100, 10) } << 100;
}

void TstFlowLayout::geometry()
{
    QFETCH(int, width);
    QFETCH(QList<QSize>, items);
    QFETCH(QList<bool>, hidden);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, height);

    QWidget host;
    auto *layout = new FlowLayout(&host, 0, 10, 10);
    layout->setContentsMargins(5, 0, 0, 0);
    QList<QWidget *> boxes;
    for (int i = 0; i < items.size(); ++i) {
        auto *box = new Box(items[i], &host);
        box->setVisible(!hidden[i]);
        layout->addWidget(box);
        boxes.append(box);
    }
    // The height is checked before any geometry is set, so heightForWidth must work from the items
    // alone; the same height then sizes the layout rectangle.
    QCOMPARE(layout->heightForWidth(width), height);
    layout->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < boxes.size(); ++i) {
        // Only visible boxes are compared with the expected rectangles.
        if (!hidden[i])
            QCOMPARE(boxes[i]->geometry(), expected[i]);
    }
}

void TstFlowLayout::emptyLayout()
{
    QWidget host;
    auto *layout = new FlowLayout(&host, 7, 10, 10);
    // An empty layout with margin 7 is expected to report these fixed sizes, with its size hint
    // equal to its minimum.
    QCOMPARE(layout->minimumSize(), QSize(13, 13));
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
    QCOMPARE(layout->heightForWidth(500), 14);
    QVERIFY(layout->hasHeightForWidth());
    // No expanding directions, so the layout asks for no extra space in either orientation.
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
}

void TstFlowLayout::outOfRangeAccess()
{
    QWidget host;
    auto *layout = new FlowLayout(&host, 0, 10, 10);
    layout->addWidget(new Box(QSize(10, 10), &host));
    // insertWidget at index 0 puts the 20 by 20 box ahead of the first one, which the itemAt(0)
    // check relies on.
    layout->insertWidget(0, new Box(QSize(20, 20), &host));
    QCOMPARE(layout->count(), 2);
    // Indices below zero or at count give null, and a failed takeAt leaves the count unchanged.
    QVERIFY(!layout->itemAt(-1));
    QVERIFY(!layout->itemAt(2));
    QVERIFY(!layout->takeAt(2));
    QVERIFY(!layout->takeAt(-1));
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->sizeHint(), QSize(20, 20));
    // takeAt hands the removed layout item to the caller to delete; the widget stays a child of
    // host.
    delete layout->takeAt(0);
    QCOMPARE(layout->count(), 1);
}

void TstFlowLayout::styleSpacingWhenNegative()
{
    QWidget host;
    // With a parent widget, a negative horizontal spacing falls back to the style's layout spacing
    // metric for that widget.
    auto *layout = new FlowLayout(&host, 0, -1, -1);
    const int styleSpacing = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
    QCOMPARE(layout->horizontalSpacing(), styleSpacing);
    // Built without a parent, the explicit 4 is returned as is, and the negative vertical spacing
    // comes back as -1.
    FlowLayout orphan(0, 4, -1);
    QCOMPARE(orphan.horizontalSpacing(), 4);
    QCOMPARE(orphan.verticalSpacing(), -1);
}

// QTEST_MAIN builds main; with the widgets module linked it creates the QApplication these widgets
// need.
QTEST_MAIN(TstFlowLayout)
#include "tst_flowlayout.moc"
