// Sources of the LCD dialog: pictures and GIFs, the download targets they
// offer, GIF splitting and its frame strip, and broken or oversized files.
#include "DDataManager.h"
#include "DGifFrameListItem.h"
#include "DLcdScreenAbout.h"
#include "GifTestWriter.h"
#include "LcdTestSupport.h"
#include "LcdTestWaits.h"
#include "WidgetImageOperate.h"
#include "ui_DLcdScreenAbout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using LcdTestSupport::Bench;
using LcdTestSupport::LcdSettings;
using LcdTestSupport::noticeText;
using LcdTestWaits::AnswerWaitMs;

namespace {

// Lists regular files only, without subdirectories or dot entries, so the count equals the number
// of frames saved in a work directory.
QStringList plainFiles(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot); }

// Takes only the direct children of the strip's contents widget. Thumbnails removed with
// deleteLater are still found until the deferred deletes run, which is why the wheel case
// processes them before counting.
QList<DGifFrameListItem *> thumbnails(DLcdScreenAbout *dialog)
{
    return dialog->ui->scrollAreaWidgetContents->findChildren<DGifFrameListItem *>(
        QString(), Qt::FindDirectChildrenOnly);
}

// A bitmap header announcing width x height pixels, with almost no pixel data.
QByteArray hugeBitmapHeader(int width, int height)
{
    // Lays out the 14-byte BMP file header and the 40-byte info header, each field little-endian:
    // pixel data at offset 54, one plane, 24 bits, no compression, 2835 pixels per metre. The 64
    // trailing bytes are far short of the 12000 x 12000 x 3 = 432,000,000 bytes the header
    // announces, so the file stays tiny.
    QByteArray b("BM");
    // Appends the least significant byte first, as BMP fields are stored.
    auto put32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&b](quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    put32(quint32(54 + 3 * width * 4)); // file size (not checked by readers)
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(24);
    put32(0);
    put32(0);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    b.append(QByteArray(64, '\x7f'));
    return b;
}

} // namespace

class tst_LcdSources : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole test case, and every test writes its files there. m_picture
    // is the 400 x 200 yellow PNG made once in initTestCase.
    QTemporaryDir m_files;
    QString m_picture;

    QString file(const QString &name) const { return m_files.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        m_picture = file("yellow.png");
        QVERIFY(image.save(m_picture));
    }

    // Opening a picture sets image type 1 and leaves the target as the radio buttons have it, so
    // Background (1) survives a reopen. A GIF switches to type 2 and target 2 and hides the
    // Picture and Background buttons. The Gif page appears only after the split, hence the timed
    // wait. Reopening a picture then drops the target back to 0.
    void sourcesAndTargets()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        auto *ui = dialog->ui;
        dialog->openPictureFile(m_picture);
        QCOMPARE(dialog->m_imageType, 1);
        QVERIFY(!dialog->m_currentImage.isNull());
        ui->radioButton_Background->click();
        dialog->openPictureFile(m_picture);
        QCOMPARE(dialog->m_downloadTarget, 1);
        QVERIFY(ui->radioButton_Background->isChecked());

        const QString gif = file("two.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(gif, 60, 30, 2, { Qt::red, Qt::blue }));
        dialog->openGifFile(gif);
        QCOMPARE(dialog->m_imageType, 2);
        QCOMPARE(dialog->m_downloadTarget, 2);
        QVERIFY(ui->radioButton_Gif->isChecked() && ui->radioButton_Gif->isVisibleTo(dialog));
        QVERIFY(!ui->radioButton_Picture->isVisibleTo(dialog) && !ui->radioButton_Background->isVisibleTo(dialog));
        QTRY_COMPARE_WITH_TIMEOUT(ui->stackedWidget->currentWidget(), ui->page_Gif, AnswerWaitMs);

        dialog->openPictureFile(m_picture);
        QCOMPARE(dialog->m_downloadTarget, 0);
        QVERIFY(ui->radioButton_Picture->isChecked());
        QVERIFY(!ui->radioButton_BootLogo->isVisibleTo(dialog));
        // The frames of the GIF are kept apart from the picture.
        QCOMPARE(dialog->m_gifImageList.size(), 2);
    }

    // 101 frames is the largest count accepted and 102 the smallest refused.
    void gifFrameCounts_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("one frame") << 1;
        QTest::newRow("three frames") << 3;
        QTest::newRow("101 frames") << 101;
        QTest::newRow("102 frames") << 102;
    }
    void gifFrameCounts()
    {
        QFETCH(int, frames);
        Bench bench;
        LcdSettings s;
        s.width = 64;
        s.height = 32; // ratio 2: thumbnails 180 x 115
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", s)));
        DLcdScreenAbout *dialog = bench.dialog;
        auto *ui = dialog->ui;
        const QString gif = file(QString("frames%1.gif").arg(frames));
        QVERIFY(GifTestWriter::writeSolidFrames(gif, 20, 10, frames, { Qt::red, Qt::green, Qt::blue }, 1));
        dialog->openGifFile(gif);
        const QString gifDir = DDataManager::instance()->m_gifTempPath;
        // A refused GIF is turned down before any splitting. The counter shows 0/0, the analysis
        // page stays and the work directory holds no files.
        if (frames > 101) {
            QCOMPARE(noticeText(dialog), QString("Gif image resources are too large, please reselect"));
            QCOMPARE(ui->label_GifAnalysisLoading->text(), QString("0/0"));
            QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_GifAnalysis);
            QCOMPARE(plainFiles(gifDir), QStringList());
            return;
        }
        // 101 frames are split, saved and cropped one by one: the wait allows
        // for a slow build on a loaded machine.
        QTRY_COMPARE_WITH_TIMEOUT(ui->stackedWidget->currentWidget(), ui->page_Gif, 4 * AnswerWaitMs);
        QCOMPARE(ui->label_GifAnalysisLoading->text(), QString("%1/%1").arg(frames));
        // Frames are saved one per file, 0.png to (frames - 1).png, while the thumbnails are named
        // from Frame 1.
        QCOMPARE(plainFiles(gifDir).size(), frames);
        QVERIFY(QFile::exists(QDir(gifDir).filePath(QString("%1.png").arg(frames - 1))));
        QCOMPARE(dialog->m_gifImageList.size(), frames);
        QList<DGifFrameListItem *> items = thumbnails(dialog);
        QCOMPARE(items.size(), frames);
        QCOMPARE(items.first()->frameName(), QString("Frame 1"));
        QCOMPARE(items.first()->size(), QSize(180, 115));

        if (frames > 3)
            return; // cropping again is the same for any count, and slow for many
        // A wheel step crops again: one thumbnail per frame, the spacer kept.
        QWheelEvent wheel(QPointF(150, 75), QPointF(150, 75), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // One notch of 120 over the editor crops again. Processing the deferred deletes removes
        // the old thumbnails first, so the count shows they were replaced and not added to. The
        // layout then holds the thumbnails plus one trailing spacer.
        QApplication::sendEvent(dialog->m_imageOperate, &wheel);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        items = thumbnails(dialog);
        QCOMPARE(items.size(), frames);
        QCOMPARE(dialog->ui->horizontalLayout_24->count(), frames + 1);
        QVERIFY(dialog->ui->horizontalLayout_24->itemAt(frames)->spacerItem());
        QCOMPARE(items.last()->frameName(), QString("Frame %1").arg(frames));
    }

    // The missing-file row has an empty name, so the test points at missing.png, which is never
    // written. The renamed-picture row's content goes unused because the test writes a PNG into
    // pic.gif.
    void brokenAndOversizedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isGif");
        QTest::addColumn<QString>("notice");
        const QString unreadable("The image cannot be opened, please reselect");
        QTest::newRow("picture: not an image")
            << "junk.png" << QByteArray("not an image at all") << false << unreadable;
        QTest::newRow("picture: empty file") << "empty.jpg" << QByteArray() << false << unreadable;
        QTest::newRow("picture: missing file") << "" << QByteArray() << false << unreadable;
        QTest::newRow("picture: 12000 x 12000") << "huge.bmp" << hugeBitmapHeader(12000, 12000) << false
                                                << "Image resources are too large, please reselect";
        QTest::newRow("gif: not a gif") << "junk.gif" << QByteArray("this is no gif") << true << unreadable;
        QTest::newRow("gif: a picture renamed") << "pic.gif" << QByteArray() << true << unreadable;
        // Screen and frame of 12000 x 12000, with no pixel data.
        QTest::newRow("gif: 12000 x 12000") << "huge.gif"
                                            << QByteArray("GIF89a\xe0\x2e\xe0\x2e\x00\x00\x00"
                                                          "\x2c\x00\x00\x00\x00\xe0\x2e\xe0\x2e\x00\x02\x00\x3b",
                                                   24)
                                            << true << "Gif image resources are too large, please reselect";
    }
    void brokenAndOversizedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, isGif);
        QFETCH(QString, notice);
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        dialog->openPictureFile(m_picture);
        // The good picture is opened first so a refused file has a state to leave alone; an equal
        // cacheKey shows the same pixmap is still held.
        const QPixmap before = dialog->m_currentImage;
        QString path = file("missing.png");
        if (!name.isEmpty()) {
            path = file(name);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (name == "pic.gif") {
                QImage image(10, 10, QImage::Format_RGB32);
                image.fill(Qt::red);
                QVERIFY(image.save(&f, "PNG"));
            } else {
                f.write(content);
            }
        }
        if (isGif)
            dialog->openGifFile(path);
        else
            dialog->openPictureFile(path);
        QCOMPARE(noticeText(dialog), notice);
        // Nothing changed: the picture stays the download source.
        QCOMPARE(dialog->m_imageType, 1);
        QCOMPARE(dialog->m_currentImage.cacheKey(), before.cacheKey());
        QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_Picture);
    }

    void truncatedGifEndsItsSplit()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        const QString whole = file("whole.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(whole, 40, 20, 6, { Qt::red, Qt::green }, 1));
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const QString cut = file("cut.gif");
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Only the first two thirds of the GIF's bytes are kept, so the file stops short of its
        // end.
        out.write(bytes.left(bytes.size() * 2 / 3));
        out.close();
        dialog->openGifFile(cut);
        // Either the frames that could be read are split, or the split ends
        // with a notice; it never waits for ever.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->ui->stackedWidget->currentWidget() == dialog->ui->page_Gif
                || noticeText(dialog) == QString("The image cannot be opened, please reselect"),
            AnswerWaitMs);
    }

    void gifFramesThatCannotBeSaved()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        const QString gif = file("saved.gif");
        QVERIFY(GifTestWriter::writeSolidFrames(gif, 40, 20, 3, { Qt::red, Qt::green }, 1));
        // A work directory below a plain file cannot take the frames.
        QFile blocker(file("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        dialog->m_gifTempDir = file("blocker/frames");
        dialog->openGifFile(gif);
        // After the notice, the analysis page stays, no frames are kept and the movie is stopped,
        // so nothing of the failed split remains.
        QTRY_COMPARE_WITH_TIMEOUT(noticeText(dialog), QString("Gif frames cannot be saved"), AnswerWaitMs);
        QCOMPARE(dialog->ui->stackedWidget->currentWidget(), dialog->ui->page_GifAnalysis);
        QVERIFY(dialog->m_gifImageList.isEmpty());
        QVERIFY(dialog->m_gifMovie->state() == QMovie::NotRunning);
    }
};

// A full application is needed because the tests build widgets and send them events.
QTEST_MAIN(tst_LcdSources)
#include "tst_lcdsources.moc"
