// Toast notice: placement, size, fade timeline and the graphics-scene variant.
#include "CbGraphicsNotice.h"
#include "CbNotice.h"

#include <QGraphicsOpacityEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the first QPropertyAnimation child of the notice, taken to be its fade, or null if it
// has none.
QPropertyAnimation *fadeOf(QObject *notice) { return notice->findChild<QPropertyAnimation *>(); }

// Reads the opacity of the notice's graphics effect; the static_cast assumes that the installed
// effect is a QGraphicsOpacityEffect.
qreal opacityOf(QWidget *notice) { return static_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect())->opacity(); }

} // namespace

class TstNotice : public QObject
{
    Q_OBJECT
private slots:
    void placementFollowsPointOrDefault_data();
    void placementFollowsPointOrDefault();
    void defaultPointIgnoresParentScreenPosition();
    void fadeTimeline_data();
    void fadeTimeline();
    void secondShowRestartsOpaque();
    void zeroHideTimeStaysOpaque();
    void cornerRadiusByHeight_data();
    void cornerRadiusByHeight();
    void paintsAPill();
    void pressHides();
    void showAgainUsesLastText();
    void graphicsNoticePlacementAndFade();
};

// A null point (both coordinates zero, per QPoint::isNull) falls back to the default point,
// (400,400) for an 800 by 600 parent. (0,5) is not null and is used as given.
void TstNotice::placementFollowsPointOrDefault_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("null point uses the default") << QPoint(0, 0) << QPoint(400, 400);
    QTest::newRow("x zero only is a real point") << QPoint(0, 5) << QPoint(0, 5);
    QTest::newRow("ordinary point") << QPoint(120, 80) << QPoint(120, 80);
}

void TstNotice::placementFollowsPointOrDefault()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, centre);
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showText(QStringLiteral("Set config success"), point);

    // The notice is the text width plus 36 px wide and 40 px high, centred on the point. With a
    // text width of 100 at (120,80), it is 136 wide and placed at (52,60).
    const int expectedWidth = notice.textWidth() + 36;
    QVERIFY(notice.textWidth() > 0);
    QCOMPARE(notice.size(), QSize(expectedWidth, 40));
    QCOMPARE(notice.pos(), QPoint(centre.x() - expectedWidth / 2, centre.y() - 20));
    QVERIFY(notice.isVisibleTo(&parent));
}

void TstNotice::defaultPointIgnoresParentScreenPosition()
{
    QWidget parent;
    // The parent is given a position on screen to show that the default point does not depend on
    // it.
    parent.setGeometry(350, 220, 800, 600);
    CbNotice notice(&parent);
    QCOMPARE(notice.defaultPos(), QPoint(400, 400));
    parent.resize(1000, 1000); // later resizes do not move the default point
    notice.showTextDefault(QStringLiteral("x"));
    // showTextDefault centres on the stored default point: half the width to the left and 20 px
    // up.
    QCOMPARE(notice.pos(), QPoint(400 - notice.width() / 2, 400 - 20));
}

// The fade lasts 2300 ms. Opacity stays full up to 1300, then falls linearly to zero over 1000 ms
// as 1 - (t - 1300) / 1000, so it is 0.5 at 1800 and 0.1 at 2200. At 2300 the notice is hidden and
// sigFinished fires once.
void TstNotice::fadeTimeline_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("visible");
    QTest::newRow("start") << 0 << 1.0 << true;
    QTest::newRow("still opaque") << 1000 << 1.0 << true;
    QTest::newRow("end of the opaque part") << 1300 << 1.0 << true;
    QTest::newRow("half way through the fade") << 1800 << 0.5 << true;
    QTest::newRow("nearly gone") << 2200 << 0.1 << true;
    QTest::newRow("end") << 2300 << 0.0 << false;
}

void TstNotice::fadeTimeline()
{
    QFETCH(int, time);
    QFETCH(double, opacity);
    QFETCH(bool, visible);
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, SIGNAL(sigFinished()));
    notice.showTextDefault(QStringLiteral("Saved"));
    QPropertyAnimation *fade = fadeOf(&notice);
    QVERIFY(fade);
    QCOMPARE(fade->duration(), 2300);

    // Setting the current time drives the animation directly, without waiting in real time.
    fade->setCurrentTime(time);
    QVERIFY(qAbs(opacityOf(&notice) - opacity) < 0.01);
    QCOMPARE(notice.isVisibleTo(&parent), visible);
    QCOMPARE(finished.count(), visible ? 0 : 1);
}

void TstNotice::secondShowRestartsOpaque()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, SIGNAL(sigFinished()));
    notice.showTextDefault(QStringLiteral("A"));
    const int firstWidth = notice.width();
    // Stops partway through the fade, with opacity near 0.5.
    fadeOf(&notice)->setCurrentTime(1800);
    QVERIFY(opacityOf(&notice) < 0.6);

    // Showing again during the fade restarts it at time 0 with full opacity, new text and a new
    // width. No sigFinished is emitted for the interrupted run.
    notice.showTextDefault(QStringLiteral("A much longer second message"));
    QCOMPARE(opacityOf(&notice), 1.0);
    QCOMPARE(fadeOf(&notice)->currentTime(), 0);
    QCOMPARE(notice.text(), QStringLiteral("A much longer second message"));
    QVERIFY(notice.width() > firstWidth);
    QCOMPARE(finished.count(), 0);
    // The finish signal comes once, from the restarted fade.
    fadeOf(&notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
}

void TstNotice::zeroHideTimeStaysOpaque()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    // Hide time is the length of the fading part, and the duration is 1300 plus it: 2300 by
    // default, 1300 when it is 0.
    notice.setHideTime(0);
    QCOMPARE(notice.hideTime(), 0);
    QSignalSpy finished(&notice, SIGNAL(sigFinished()));
    notice.showTextDefault(QStringLiteral("Hold"));
    QPropertyAnimation *fade = fadeOf(&notice);
    QCOMPARE(fade->duration(), 1300);
    // With no fading part, opacity stays at 1 through the last millisecond.
    for (int t : { 0, 650, 1299 }) {
        fade->setCurrentTime(t);
        QCOMPARE(opacityOf(&notice), 1.0);
        QVERIFY(notice.isVisibleTo(&parent));
    }
    // At the end the notice hides and reports finished once.
    fade->setCurrentTime(1300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!notice.isVisibleTo(&parent));
}

// The radius steps with height: 3 below 25, 12 from 25 to 37, and 22 from 38 up.
void TstNotice::cornerRadiusByHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    QTest::newRow("24") << 24 << 3;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("30") << 30 << 12;
    QTest::newRow("37") << 37 << 12;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("default 40") << 40 << 22;
}

void TstNotice::cornerRadiusByHeight()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    // This notice has no parent; its height is set before showing and is kept by the show.
    CbNotice notice;
    notice.setHeight(height);
    notice.showTextDefault(QStringLiteral("r"));
    QCOMPARE(notice.height(), height);
    QCOMPARE(notice.cornerRadius(), radius);
}

void TstNotice::paintsAPill()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    notice.showTextDefault(QStringLiteral("Pill"));
    // Premultiplied ARGB, started transparent, so pixels outside the rounded corners stay at alpha
    // 0.
    QImage image(notice.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    notice.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Corners cut away by the 22 px radius, edges filled.
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(image.pixel(notice.width() - 2, notice.height() - 2)), 0);
    QVERIFY(qAlpha(image.pixel(notice.width() / 2, 1)) > 150);
    QVERIFY(qAlpha(image.pixel(2, notice.height() / 2)) > 150);
}

void TstNotice::pressHides()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, SIGNAL(sigFinished()));
    notice.showTextDefault(QStringLiteral("Click me"));
    // A press hides the notice at once but does not stop the fade.
    QTest::mousePress(&notice, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!notice.isVisibleTo(&parent));
    // The fade still runs to its end and reports it.
    fadeOf(&notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
}

void TstNotice::showAgainUsesLastText()
{
    QWidget parent;
    parent.resize(800, 600);
    CbNotice notice(&parent);
    // The notice is first shown at an explicit point, then left to finish.
    notice.showText(QStringLiteral("Again"), QPoint(50, 50));
    fadeOf(&notice)->setCurrentTime(2300);
    QVERIFY(!notice.isVisibleTo(&parent));
    // showAgain reuses the last text and restarts at full opacity. It centres on the default point
    // (400,400), not on the earlier (50,50).
    notice.showAgain();
    QVERIFY(notice.isVisibleTo(&parent));
    QCOMPARE(notice.text(), QStringLiteral("Again"));
    QCOMPARE(notice.pos(), QPoint(400 - notice.width() / 2, 400 - 20));
    QCOMPARE(opacityOf(&notice), 1.0);
}

void TstNotice::graphicsNoticePlacementAndFade()
{
    QGraphicsScene scene;
    auto *background = scene.addRect(0, 0, 800, 600);
    // A graphics-scene notice whose parent is an 800 by 600 rectangle item. It has the same
    // (400,400) default point and starts hidden.
    auto *notice = new CbGraphicsNotice(background);
    QCOMPARE(notice->defaultPos(), QPoint(400, 400));
    QVERIFY(!notice->isVisible());
    QSignalSpy finished(notice, SIGNAL(sigFinished()));

    notice->showText(QStringLiteral("Scene"), QPoint(100, 200));
    QVERIFY(notice->isVisible());
    // Same sizing and centring as CbNotice: text width plus 36 by 40, centred on the given point.
    QCOMPARE(notice->width(), notice->textWidth() + 36);
    QCOMPARE(notice->height(), 40);
    QCOMPARE(notice->pos(), QPointF(100 - notice->width() / 2, 200 - 20));

    // Same 2300 ms timeline: still opaque at 1300, half at 1800, hidden and finished at 2300.
    QPropertyAnimation *fade = fadeOf(notice);
    QCOMPARE(fade->duration(), 2300);
    auto *effect = static_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect());
    fade->setCurrentTime(1300);
    QVERIFY(effect->opacity() > 0.999);
    fade->setCurrentTime(1800);
    QVERIFY(qAbs(effect->opacity() - 0.5) < 0.01);
    fade->setCurrentTime(2300);
    QVERIFY(!notice->isVisible());
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TstNotice)
#include "tst_notice.moc"
