// Pop-up bubble geometry and hiding, and the scrolling label's movement.
#include "ArrowWidget.h"
#include "TextMoveWidget.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

class TstBubble : public QObject
{
    Q_OBJECT
private slots:
    void bubbleGeometry_data();
    void bubbleGeometry();
    void bubbleHidesOnDeactivation();
    void bubbleHostsContent();
    void backAndForthFittingText();
    void backAndForthLongText();
    void scrollingWraps_data();
    void scrollingWraps();
    void hoverFreezes();
    void intervalRetimesTimer();
};

void TstBubble::bubbleGeometry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("arrowUp");
    QTest::addColumn<bool>("arrowDown");
    // 240 x 220 bubble, arrow base starting at 113.
    QTest::newRow("up") << 0 << QRect(15, 25, 210, 180) << QMargins(15, 25, 15, 15) << true << false;
    QTest::newRow("down") << 1 << QRect(15, 15, 210, 190) << QMargins(15, 15, 15, 15) << false << true;
    QTest::newRow("none") << 2 << QRect(15, 15, 210, 190) << QMargins(15, 15, 15, 15) << false << false;
}

void TstBubble::bubbleGeometry()
{
    QFETCH(int, direction);
    QFETCH(QRect, body);
    QFETCH(QMargins, margins);
    QFETCH(bool, arrowUp);
    QFETCH(bool, arrowDown);

    ArrowWidget bubble(direction);
    bubble.setFixedSize(240, 220);
    bubble.setStartPos(113);
    QCOMPARE(bubble.size(), QSize(240, 220));
    QCOMPARE(bubble.bodyRect(), body);
    QCOMPARE(bubble.contentMargins(), margins);

    const QPainterPath path = bubble.bubblePath();
    // Inside the body, and the band around it left free for the shadow.
    QVERIFY(path.contains(QPointF(body.center())));
    QVERIFY(!path.contains(QPointF(8, 110)));
    QVERIFY(!path.contains(QPointF(232, 110)));
    // The arrows (tip x = 113 + 7): the upward one rises into the top band,
    // the downward one reaches into the bottom band.
    if (arrowUp) {
        QVERIFY(path.contains(QPointF(120, 20)));
        QVERIFY(!path.contains(QPointF(60, 20)));
        QVERIFY(!path.contains(QPointF(120, 12)));
    } else {
        QVERIFY(!path.contains(QPointF(120, 12)));
    }
    QCOMPARE(path.contains(QPointF(120, 212)), arrowDown);
    QVERIFY(!path.contains(QPointF(60, 212)));
}

void TstBubble::bubbleHidesOnDeactivation()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    auto *bubble = new ArrowWidget(0, &host);
    bubble->setFixedSize(200, 200);
    bubble->show();
    QVERIFY(bubble->isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(bubble, &deactivate);
    QVERIFY(!bubble->isVisible());
}

void TstBubble::bubbleHostsContent()
{
    ArrowWidget bubble(0);
    bubble.setFixedSize(240, 220);
    auto *content = new QLabel(QStringLiteral("menu"));
    bubble.setCenterWidget(content);
    bubble.show();
    QCOMPARE(content->parentWidget(), &bubble);
    QCOMPARE(content->geometry(), QRect(15, 25, 210, 180));
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(qAbs(bubble.windowOpacity() - 0.9) < 0.01);
    bubble.hide();
}

void TstBubble::backAndForthFittingText()
{
    TextMoveWidget mover;
    mover.timer()->stop();
    mover.resize(200, 30);
    mover.setText(QStringLiteral("Hi"));
    const int textWidth = QFontMetrics(mover.font()).horizontalAdvance(QStringLiteral("Hi"));
    QCOMPARE(mover.textX(), 0);

    // Rightwards 2 px per tick until the right end passes the right edge.
    int ticks = 0;
    int last = mover.textX();
    while (mover.isForward() && ticks < 1000) {
        mover.updatePos();
        if (mover.isForward()) {
            QCOMPARE(mover.textX(), last + 2);
        }
        last = mover.textX();
        ++ticks;
    }
    QVERIFY(ticks < 1000);
    // It turned at the first tick where the text had passed the edge.
    QVERIFY(last + 2 + textWidth > 200);
    QVERIFY(last + 2 - 2 + textWidth <= 200 + 2);
    // Back until x is 0 or less, then forward again.
    while (!mover.isForward() && ticks < 2000) {
        mover.updatePos();
        ++ticks;
    }
    QVERIFY(mover.textX() <= 2);
    QCOMPARE(mover.label()->pos().x(), mover.textX());
}

void TstBubble::backAndForthLongText()
{
    TextMoveWidget mover;
    mover.timer()->stop();
    mover.resize(100, 30);
    const QString text = QStringLiteral("A warning line much wider than its label");
    mover.setText(text);
    const int textWidth = QFontMetrics(mover.font()).horizontalAdvance(text);
    QVERIFY(textWidth > 140);
    mover.setStep(7);

    int minX = 0, maxX = 0;
    for (int i = 0; i < 200; ++i) {
        mover.updatePos();
        minX = qMin(minX, mover.textX());
        maxX = qMax(maxX, mover.textX());
    }
    // Turns once the left edge is 10 px or more from the left, and once the
    // end is 10 px or more inside the right edge, whatever the step.
    QVERIFY(maxX >= 10 && maxX < 10 + 7);
    QVERIFY(minX <= 100 - textWidth - 10 && minX > 100 - textWidth - 10 - 7);
}

void TstBubble::scrollingWraps_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("left to right") << int(TextMoveWidget::MoveLeftToRight);
    QTest::newRow("right to left") << int(TextMoveWidget::MoveRightToLeft);
    QTest::newRow("standing") << 7;
}

void TstBubble::scrollingWraps()
{
    QFETCH(int, style);
    TextMoveWidget mover;
    mover.timer()->stop();
    mover.resize(120, 30);
    mover.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(style));
    mover.setText(QStringLiteral("Scrolling"));
    const int textWidth = QFontMetrics(mover.font()).horizontalAdvance(QStringLiteral("Scrolling"));
    const int start = mover.textX();

    if (style == TextMoveWidget::MoveLeftToRight) {
        QCOMPARE(start, -mover.label()->width());
        int previous = start;
        bool wrapped = false;
        for (int i = 0; i < 400 && !wrapped; ++i) {
            mover.updatePos();
            if (mover.textX() < previous) {
                wrapped = true;
                QVERIFY(previous > 120);
                QCOMPARE(mover.textX(), -textWidth + 2);
            }
            previous = mover.textX();
        }
        QVERIFY(wrapped);
    } else if (style == TextMoveWidget::MoveRightToLeft) {
        QCOMPARE(start, 120);
        int previous = start;
        bool wrapped = false;
        for (int i = 0; i < 400 && !wrapped; ++i) {
            mover.updatePos();
            if (mover.textX() > previous) {
                wrapped = true;
                QVERIFY(previous < -textWidth);
                QCOMPARE(mover.textX(), 120 - 2);
            }
            previous = mover.textX();
        }
        QVERIFY(wrapped);
    } else {
        mover.updatePos();
        mover.updatePos();
        QCOMPARE(mover.textX(), start);
    }
}

void TstBubble::hoverFreezes()
{
    TextMoveWidget mover;
    mover.timer()->stop();
    mover.resize(200, 30);
    mover.setText(QStringLiteral("Hover"));
    mover.setMouseHoverStop(true);
    mover.updatePos();
    const int x = mover.textX();

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&mover, &enter);
    QVERIFY(mover.label()->font().underline());
    QCOMPARE(mover.cursor().shape(), Qt::PointingHandCursor);
    mover.updatePos();
    mover.updatePos();
    QCOMPARE(mover.textX(), x);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mover, &leave);
    QVERIFY(!mover.label()->font().underline());
    QCOMPARE(mover.cursor().shape(), Qt::ArrowCursor);
    mover.updatePos();
    QCOMPARE(mover.textX(), x + 2);
}

void TstBubble::intervalRetimesTimer()
{
    TextMoveWidget mover;
    QVERIFY(mover.timer()->isActive());
    QCOMPARE(mover.timer()->interval(), 20);
    mover.setInterval(100);
    QCOMPARE(mover.timer()->interval(), 100);
    QVERIFY(mover.timer()->isActive());
    mover.setTextFont(QStringLiteral("DejaVu Sans"), 11);
    QCOMPARE(mover.font().pointSize(), 11);
    QCOMPARE(mover.label()->styleSheet(), QStringLiteral("font: 75 11pt \"DejaVu Sans\""));
}

QTEST_MAIN(TstBubble)
#include "tst_bubble.moc"
