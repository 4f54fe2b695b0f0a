// Pop-up bubble geometry and hiding, and the scrolling label's movement.
#include "ArrowWidget.h"
#include "TextMoveWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// QMargins is registered as a metatype so a data table column can carry it into QFETCH.
Q_DECLARE_METATYPE(QMargins)

class TstBubble : public QObject
{
    Q_OBJECT
private slots:
    void bubbleGeometry_data();
    void bubbleGeometry();
    void bubbleHidesOnDeactivation();
    void windowFlagsByOpening_data();
    void windowFlagsByOpening();
    void clickBubbleHidesOnPressOutside_data();
    void clickBubbleHidesOnPressOutside();
    void openingPressKeepsBubble();
    void hoverBubbleIgnoresPresses();
    void bubbleHostsContent();
    void backAndForthFittingText();
    void backAndForthLongText();
    void scrollingWraps_data();
    void scrollingWraps();
    void hoverFreezes();
    void intervalRetimesTimer();
};

// Each row is one arrow direction on the same 240 x 220 bubble with its arrow base at 113.
// Direction 0 moves the body's top from 15 to 25, while directions 1 and 2 share one body and one
// set of margins, so the downward arrow shows only in the painted path.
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

    // The direction is fixed by the constructor; the size and the arrow start are set afterwards.
    ArrowWidget bubble(direction);
    bubble.setFixedSize(240, 220);
    bubble.setStartPos(113);
    QCOMPARE(bubble.size(), QSize(240, 220));
    QCOMPARE(bubble.bodyRect(), body);
    QCOMPARE(bubble.contentMargins(), margins);

    const QPainterPath path = bubble.bubblePath();
    // Inside the body, and the band around it left free for the shadow.
    QVERIFY(path.contains(QPointF(body.center())));
    // x 8 and x 232 lie in the 15 px side bands, left of the body's left edge at 15 and right of
    // its right edge at 225.
    QVERIFY(!path.contains(QPointF(8, 110)));
    QVERIFY(!path.contains(QPointF(232, 110)));
    // The arrows (tip x = 113 + 7): the upward one rises into the top band,
    // the downward one reaches into the bottom band.
    if (arrowUp) {
        // At y 20, between the top band and the body's top at 25, only the arrow column around the
        // tip x 120 is filled. x 60 at the same height is empty, and y 12 lies above the tip.
        QVERIFY(path.contains(QPointF(120, 20)));
        QVERIFY(!path.contains(QPointF(60, 20)));
        QVERIFY(!path.contains(QPointF(120, 12)));
    } else {
        QVERIFY(!path.contains(QPointF(120, 12)));
    }
    // y 212 lies below every body's bottom at 205 (15 + 190), so only a downward arrow reaches it.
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
    // sendEvent delivers the deactivation at once, so visibility can be checked on the next line
    // without an event loop.
    QApplication::sendEvent(bubble, &deactivate);
    QVERIFY(!bubble->isVisible());
}

void TstBubble::windowFlagsByOpening_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<bool>("transparent");
    // The opening kind travels through the table as int and is cast back in the test.
    QTest::newRow("click") << int(ArrowWidget::Opening::ByClick) << false;
    QTest::newRow("hover") << int(ArrowWidget::Opening::ByHover) << true;
}

// No bubble is a pop-up (a pop-up grabs the pointer and the keyboard on X11);
// a hover bubble lets the pointer through to the control under it.
void TstBubble::windowFlagsByOpening()
{
    QFETCH(int, opening);
    QFETCH(bool, transparent);
    const auto how = static_cast<ArrowWidget::Opening>(opening);
    const Qt::WindowFlags flags = ArrowWidget::bubbleWindowFlags(how);
    // Masking out the hint bits leaves exactly the ToolTip window type for both opening kinds.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::ToolTip);
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(flags.testFlag(Qt::WindowTransparentForInput), transparent);

    ArrowWidget bubble(0, nullptr, how);
    QCOMPARE(bubble.windowType(), Qt::ToolTip);
    // A constructed bubble carries exactly the flags the static helper reports for its opening
    // kind.
    QCOMPARE(bubble.windowFlags(), flags);
    // Mouse transparency and showing without activation both follow the opening kind: on for hover
    // and off for click.
    QCOMPARE(bubble.testAttribute(Qt::WA_TransparentForMouseEvents), transparent);
    QCOMPARE(bubble.testAttribute(Qt::WA_ShowWithoutActivating), transparent);
}

void TstBubble::clickBubbleHidesOnPressOutside_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("hides");
    QTest::newRow("on the bubble's content") << "content" << false;
    QTest::newRow("on the bubble") << "bubble" << false;
    QTest::newRow("on another widget") << "other" << true;
    QTest::newRow("on the host window") << "host" << true;
    QTest::newRow("in another application") << "elsewhere" << true;
}

// A click-opened bubble grabs nothing, so it watches the presses itself.
void TstBubble::clickBubbleHidesOnPressOutside()
{
    QFETCH(QString, where);
    QFETCH(bool, hides);
    QWidget host;
    host.resize(400, 300);
    auto *other = new QPushButton(QStringLiteral("other"), &host);
    other->setGeometry(300, 250, 80, 30);
    host.show();
    // The host is exposed before the bubble is placed, so mapToGlobal gives a real screen
    // position.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *bubble = new ArrowWidget(0, &host);
    bubble->setFixedSize(200, 150);
    auto *content = new QPushButton(QStringLiteral("entry"));
    bubble->setCenterWidget(content);
    // The 200 x 150 bubble starts at the host's (10, 10). The other button at (300, 250) and the
    // host point (390, 10) lie outside it.
    bubble->move(host.mapToGlobal(QPoint(10, 10)));
    bubble->show();
    QVERIFY(QTest::qWaitForWindowExposed(bubble));
    // Armed from the next turn of the event loop on.
    QTest::qWait(0);

    if (where == QLatin1String("content"))
        QTest::mouseClick(content, Qt::LeftButton);
    else if (where == QLatin1String("bubble"))
        QTest::mouseClick(bubble, Qt::LeftButton, {}, QPoint(5, 5));
    else if (where == QLatin1String("other"))
        QTest::mouseClick(other, Qt::LeftButton);
    else if (where == QLatin1String("host"))
        QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(390, 10));
    else {
        // Another application taking the focus is imitated by sending an application-inactive
        // state change to qApp, which must also hide a click bubble.
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
    }
    QCOMPARE(bubble->isVisible(), !hides);

    // Hidden, it no longer watches: shown again, it is armed again.
    bubble->hide();
    // Hiding and showing again re-arms the bubble; the qWait(0) that follows lets that arming turn
    // of the loop pass before the click.
    bubble->show();
    QTest::qWait(0);
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!bubble->isVisible());
}

// The press that opens a bubble travels on to the parents of the control
// after the bubble is shown; it must not close the bubble again.
void TstBubble::openingPressKeepsBubble()
{
    // Opener creates its bubble inside its own press handler and ignores the press, so the same
    // press goes on to the host after the bubble is shown.
    struct Opener : QWidget
    {
        ArrowWidget *bubble = nullptr;
        void mousePressEvent(QMouseEvent *event) override
        {
            bubble = new ArrowWidget(0, this);
            bubble->setFixedSize(100, 100);
            bubble->show();
            event->ignore();
        }
    };
    QWidget host;
    host.resize(300, 200);
    auto *opener = new Opener;
    opener->setParent(&host);
    opener->setGeometry(0, 0, 100, 50);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mousePress(opener, Qt::RightButton);
    // The bubble pointer is set right after the press, showing it was made during that press.
    QVERIFY(opener->bubble);
    QTest::mouseRelease(opener, Qt::RightButton);
    QTest::qWait(0);
    // Still visible after a turn of the loop, the bubble has not taken its opening press as a
    // press outside.
    QVERIFY(opener->bubble->isVisible());
    // A later press on the host at (200, 150) counts as outside and hides the bubble.
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(!opener->bubble->isVisible());
}

// A hover bubble belongs to the control under the pointer: presses pass it by
// and the control hides it when the pointer leaves.
void TstBubble::hoverBubbleIgnoresPresses()
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The bubble has no parent and is opened by hover, so it never watches the host's presses.
    ArrowWidget bubble(1, nullptr, ArrowWidget::Opening::ByHover);
    bubble.setFixedSize(100, 100);
    bubble.show();
    QTest::qWait(0);
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(bubble.isVisible());
}

void TstBubble::bubbleHostsContent()
{
    ArrowWidget bubble(0);
    bubble.setFixedSize(240, 220);
    auto *content = new QLabel(QStringLiteral("menu"));
    bubble.setCenterWidget(content);
    bubble.show();
    QCOMPARE(content->parentWidget(), &bubble);
    // The content fills the same body rectangle as the "up" row, because direction 0 at 240 x 220
    // gives (15, 25, 210, 180).
    QCOMPARE(content->geometry(), QRect(15, 25, 210, 180));
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The opacity is compared within 0.01, since the window system may store it with less
    // precision.
    QVERIFY(qAbs(bubble.windowOpacity() - 0.9) < 0.01);
    bubble.hide();
}

void TstBubble::backAndForthFittingText()
{
    TextMoveWidget mover;
    // The timer is stopped so only explicit updatePos calls move the text; otherwise its 20 ms
    // ticks would move it during the checks.
    mover.timer()->stop();
    mover.resize(200, 30);
    mover.setText(QStringLiteral("Hi"));
    const int textWidth = QFontMetrics(mover.font()).horizontalAdvance(QStringLiteral("Hi"));
    QCOMPARE(mover.textX(), 0);

    // Rightwards 2 px per tick until the right end passes the right edge.
    int ticks = 0;
    int last = mover.textX();
    // The 1000-tick cap ends the loop when the text never turns, and the QVERIFY after it then
    // fails.
    while (mover.isForward() && ticks < 1000) {
        mover.updatePos();
        if (mover.isForward()) {
            // Only ticks that leave the text going forward must add exactly 2; the turning tick is
            // checked by the bounds below.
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
    // The backward run may stop up to one step past 0, so any x up to 2 is accepted.
    QVERIFY(mover.textX() <= 2);
    // textX() is where the label widget actually sits.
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
    // Text over 140 px in a 100 px label cannot fit, which selects the long-text turning rule.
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
    // 7 is neither moving style, and such a style must leave the text where it starts.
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
        // Left to right starts one label width left of 0, fully hidden.
        QCOMPARE(start, -mover.label()->width());
        int previous = start;
        bool wrapped = false;
        for (int i = 0; i < 400 && !wrapped; ++i) {
            mover.updatePos();
            // The wrap shows as the first tick where x decreases. It must come only after x passed
            // the right edge at 120, and it restarts one step of 2 past -textWidth.
            if (mover.textX() < previous) {
                wrapped = true;
                QVERIFY(previous > 120);
                QCOMPARE(mover.textX(), -textWidth + 2);
            }
            previous = mover.textX();
        }
        QVERIFY(wrapped);
    } else if (style == TextMoveWidget::MoveRightToLeft) {
        // Right to left starts at the right edge, 120.
        QCOMPARE(start, 120);
        int previous = start;
        bool wrapped = false;
        for (int i = 0; i < 400 && !wrapped; ++i) {
            mover.updatePos();
            if (mover.textX() > previous) {
                wrapped = true;
                // The wrap comes only after the text has fully left on the left, and it restarts
                // one step of 2 inside the right edge, at 118.
                QVERIFY(previous < -textWidth);
                QCOMPARE(mover.textX(), 120 - 2);
            }
            previous = mover.textX();
        }
        QVERIFY(wrapped);
    } else {
        mover.updatePos();
        mover.updatePos();
        // Two ticks of an unknown style leave x where it started.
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
    // One tick before hovering sets the x that the hover must freeze.
    mover.updatePos();
    const int x = mover.textX();

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&mover, &enter);
    // Entering underlines the text and shows a pointing hand. Ticks while the pointer stays inside
    // do not move the text.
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
    // After leaving, movement resumes with the usual step of 2 from the frozen x.
    QCOMPARE(mover.textX(), x + 2);
}

void TstBubble::intervalRetimesTimer()
{
    TextMoveWidget mover;
    // The timer runs from construction with a 20 ms interval, and setInterval changes the interval
    // without stopping it.
    QVERIFY(mover.timer()->isActive());
    QCOMPARE(mover.timer()->interval(), 20);
    mover.setInterval(100);
    QCOMPARE(mover.timer()->interval(), 100);
    QVERIFY(mover.timer()->isActive());
    mover.setTextFont(QStringLiteral("DejaVu Sans"), 11);
    QCOMPARE(mover.font().pointSize(), 11);
    // The font is applied through the label's style sheet, with weight 75, the size in points and
    // the family in quotes.
    QCOMPARE(mover.label()->styleSheet(), QStringLiteral("font: 75 11pt \"DejaVu Sans\""));
}

// QTEST_MAIN creates the application and runs every private slot, each with the rows of its _data
// function.
QTEST_MAIN(TstBubble)
#include "tst_bubble.moc"
