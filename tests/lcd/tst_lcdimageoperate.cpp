// The crop and zoom editor of the LCD dialog: frame geometry, zoom steps,
// dragging limits, what starts a drag, and the grabbed results.
#include "WidgetImageOperate.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

void wheel(QWidget *w, int delta)
{
    // The event is placed at the widget's centre, and a delta of 120 is one wheel notch, so each
    // call is one zoom step.
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A mouse event; a move is sent with the left button held, as in a drag.
void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    // A press reports only the given button and a release reports none. A move always claims the
    // left button is held, whatever button is passed, so the right-button sequence in
    // whatStartsNoDrag differs from a real drag only by its press.
    Qt::MouseButtons buttons = Qt::MouseButtons(button);
    if (type == QEvent::MouseButtonRelease)
        buttons = Qt::NoButton;
    else if (type == QEvent::MouseMove)
        buttons = Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The whole drag is a single move, so the editor sees one jump from the press point straight to
// the end point.
void drag(QWidget *w, QPoint from, QPoint to)
{
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

} // namespace

class tst_LcdImageOperate : public QObject
{
    Q_OBJECT

private:
    // Holds the generated pictures for the whole run; they are removed when the test object is
    // destroyed.
    QTemporaryDir m_files;
    QString m_wide; // 500 x 250, white

    // The default ratio is the 160x96 row's. Each test gets its own editor, so no scale or offset
    // carries over between tests.
    std::unique_ptr<WidgetImageOperate> makeEditor(float ratio = 1.6666666f)
    {
        auto editor = std::make_unique<WidgetImageOperate>();
        editor->setCutRatio(ratio);
        return editor;
    }

private slots:
    // The wide white picture is written once and shared by all tests that only read it.
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QImage white(500, 250, QImage::Format_RGB32);
        white.fill(Qt::white);
        m_wide = m_files.filePath("wide.png");
        QVERIFY(white.save(m_wide));
    }

    // In every row the frame is 150 high and its width follows the ratio; for example, 2.0 gives
    // 300.
    void frameForRatio_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("160x96") << 1.6666666f << QSize(250, 150);
        QTest::newRow("240x135") << float(240.0f / 135.0f) << QSize(266, 150);
        QTest::newRow("2:1") << 2.0f << QSize(300, 150);
        QTest::newRow("square") << 1.0f << QSize(150, 150);
    }
    // The widget, the frame size and the frame rectangle at the origin must all agree.
    void frameForRatio()
    {
        QFETCH(float, ratio);
        QFETCH(QSize, frame);
        auto editor = makeEditor(ratio);
        QCOMPARE(editor->cutSize(), frame);
        QCOMPARE(editor->cutRect(), QRect(QPoint(0, 0), frame));
        QCOMPARE(editor->size(), frame);

        // The grab is the frame alone: no guide lines, no outline.
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        editor->loadImage(m_wide);
        QCOMPARE(spy.count(), 1);
        const QImage grab = spy.at(0).at(0).value<QPixmap>().toImage();
        QCOMPARE(grab.size() / grab.devicePixelRatio(), frame);
        // The sampled points include the one-third columns, where guide lines would fall, and both
        // corners, where an outline would show. All of them must stay white.
        const int third = frame.width() / 3;
        for (const QPoint p : { QPoint(third, 10), QPoint(2 * third, 20), QPoint(10, 50), QPoint(20, 100), QPoint(0, 0),
                 QPoint(frame.width() - 1, frame.height() - 1) })
            QCOMPARE(grab.pixelColor(p), QColor(Qt::white));
    }

    // Zooming in multiplies the scale by 1.1 per step, so two steps give 1.21 and ten give 1.1^10.
    // Zooming out multiplies by 0.9, so 38 steps give 0.9^38. The rows from 11 steps in and 39
    // steps out expect the limits 3.0 and 0.01.
    void zoomSteps_data()
    {
        QTest::addColumn<int>("steps"); // positive: zoom in, negative: zoom out
        QTest::addColumn<float>("scale");
        QTest::newRow("in 1") << 1 << 1.1f;
        QTest::newRow("in 2") << 2 << 1.21f;
        QTest::newRow("in 10") << 10 << 2.5937424f;
        QTest::newRow("in 11") << 11 << 3.0f;
        QTest::newRow("in 14") << 14 << 3.0f;
        QTest::newRow("out 1") << -1 << 0.9f;
        QTest::newRow("out 38") << -38 << 0.018248f;
        QTest::newRow("out 39") << -39 << 0.01f;
        QTest::newRow("out 45") << -45 << 0.01f;
    }
    void zoomSteps()
    {
        QFETCH(int, steps);
        QFETCH(float, scale);
        auto editor = makeEditor();
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        editor->loadImage(m_wide);
        for (int i = 0; i < qAbs(steps); ++i)
            wheel(editor.get(), steps > 0 ? 120 : -120);
        // The repeated float multiplication is compared within a tolerance rather than exactly.
        QVERIFY2(qAbs(editor->scale() - scale) < 1e-4f, qPrintable(QString::number(double(editor->scale()))));
        // A crop is emitted on every step, even once the limit is reached: 14 steps in give 15
        // signals.
        QCOMPARE(spy.count(), 1 + qAbs(steps)); // one crop per step
    }

    void zoomInFromTheSmallest()
    {
        auto editor = makeEditor();
        editor->loadImage(m_wide);
        for (int i = 0; i < 40; ++i)
            wheel(editor.get(), -120);
        QCOMPARE(editor->scale(), 0.01f);
        wheel(editor.get(), 120);
        // One step up from the lower limit gives 0.01 * 1.1, so the limit does not hold the scale
        // once zooming in starts.
        QVERIFY(qAbs(editor->scale() - 0.011f) < 1e-6f);
    }

    void dragLimits_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("offset");
        // At scale 1 the offset follows the mouse one to one: a move of (+40, -30) gives that same
        // offset.
        QTest::newRow("inside the limits") << QPoint(125 + 40, 75 - 30) << QPoint(40, -30);
        // 500 x 250 at scale 1 in a 250 x 150 frame: at most 365 and 190 from the centre.
        QTest::newRow("far right and down") << QPoint(125 + 900, 75 + 900) << QPoint(365, 190);
        QTest::newRow("far left and up") << QPoint(125 - 900, 75 - 900) << QPoint(-365, -190);
    }
    void dragLimits()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, offset);
        auto editor = makeEditor();
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        editor->loadImage(m_wide);
        // The press lands on the frame's centre, which is (125, 75) for the 250 x 150 frame.
        drag(editor.get(), QPoint(125, 75), to);
        QCOMPARE(editor->imageOffset(), offset);
        // The move itself emits nothing; only the release produces a new crop.
        QCOMPARE(spy.count(), 2); // the load and the release
    }

    void whatStartsNoDrag()
    {
        auto editor = makeEditor();
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        // Before any source: wheel and drag change and emit nothing.
        wheel(editor.get(), 120);
        drag(editor.get(), QPoint(125, 75), QPoint(160, 90));
        QCOMPARE(editor->scale(), 1.0f);
        QCOMPARE(spy.count(), 0);

        editor->loadImage(m_wide);
        QCOMPARE(spy.count(), 1);
        // A press outside the frame, a move without a press, a right-button drag.
        drag(editor.get(), QPoint(260, 75), QPoint(300, 90));
        mouse(editor.get(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
        mouse(editor.get(), QEvent::MouseButtonPress, QPoint(125, 75), Qt::RightButton);
        mouse(editor.get(), QEvent::MouseMove, QPoint(150, 75), Qt::NoButton);
        mouse(editor.get(), QEvent::MouseButtonRelease, QPoint(150, 75), Qt::RightButton);
        // Rendering the widget must not emit a crop either; the count stays at the one from the
        // load.
        editor->grab();
        QCOMPARE(editor->imageOffset(), QPoint(0, 0));
        QCOMPARE(spy.count(), 1);
    }

    // A file that cannot be read still produces one crop on load, filled black.
    void unreadableFileCropsBlack()
    {
        auto editor = makeEditor();
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        editor->loadImage(m_files.filePath("missing.png"));
        QCOMPARE(spy.count(), 1);
        const QImage grab = spy.at(0).at(0).value<QPixmap>().toImage();
        QCOMPARE(grab.pixelColor(125, 75), QColor(Qt::black));
        wheel(editor.get(), 120); // no image to scale: still no crash
        // Each wheel step emits even with no image behind the frame.
        QCOMPARE(spy.count(), 2);
    }

    // At scale 3 the 6000 x 4000 picture still covers the whole frame, so even the corner pixel is
    // blue.
    void largeImageAtHighZoom()
    {
        // A large picture zoomed to the top: the crop still shows its middle.
        QImage big(6000, 4000, QImage::Format_RGB32);
        big.fill(Qt::blue);
        const QString path = m_files.filePath("big.png");
        QVERIFY(big.save(path));
        auto editor = makeEditor();
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImage(QPixmap)));
        editor->loadImage(path);
        for (int i = 0; i < 11; ++i)
            wheel(editor.get(), 120);
        QCOMPARE(editor->scale(), 3.0f);
        const QImage grab = spy.last().at(0).value<QPixmap>().toImage();
        QCOMPARE(grab.pixelColor(125, 75), QColor(Qt::blue));
        QCOMPARE(grab.pixelColor(0, 0), QColor(Qt::blue));
    }

    // The four frames alternate red and green, so their order can be checked in the emitted list.
    void gifPasses()
    {
        QStringList frames;
        for (int i = 0; i < 4; ++i) {
            QImage frame(500, 250, QImage::Format_RGB32);
            frame.fill(i % 2 ? Qt::green : Qt::red);
            frames << m_files.filePath(QString("frame%1.png").arg(i));
            QVERIFY(frame.save(frames.last()));
        }
        auto editor = makeEditor();
        // Frames are reported together as one list, through a different signal from the
        // single-image crop.
        QSignalSpy spy(editor.get(), SIGNAL(sigBackDealAfterImageGif(QList<QPixmap>)));
        editor->setGifImagePaths(frames);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).value<QList<QPixmap>>().size(), 4);

        // One wheel step scales once for the whole pass, not once per frame.
        wheel(editor.get(), 120);
        QCOMPARE(spy.count(), 2);
        QVERIFY(qAbs(editor->scale() - 1.1f) < 1e-6f);
        const QList<QPixmap> crops = spy.last().at(0).value<QList<QPixmap>>();
        QCOMPARE(crops.size(), 4);
        // The crops keep the order of the given paths: frame 0 is red and frame 1 is green.
        QCOMPARE(crops.at(0).toImage().pixelColor(125, 75), QColor(Qt::red));
        QCOMPARE(crops.at(1).toImage().pixelColor(125, 75), QColor(Qt::green));

        // A drag over the frames, like a wheel step, ends in one emission of all four crops.
        drag(editor.get(), QPoint(125, 75), QPoint(135, 75));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().at(0).value<QList<QPixmap>>().size(), 4);
    }
};

// Runs the slots in declaration order, inside an application object that the widgets need.
QTEST_MAIN(tst_LcdImageOperate)
#include "tst_lcdimageoperate.moc"
