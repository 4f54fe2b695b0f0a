// The LCD dialog as a frame and its settings: start values, the close paths,
// the download targets, the screen's configuration and the 0x20 settings
// reports.
#include "BasicColorArea.h"
#include "DDataManager.h"
#include "DLcdScreenAbout.h"
#include "LcdTestSupport.h"
#include "LcdTestWaits.h"
#include "LinkTestSupport.h"
#include "SliderToolArea.h"
#include "WidgetImageOperate.h"
#include "ui_DLcdScreenAbout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using LcdTestSupport::Bench;
using LcdTestSupport::LcdSettings;
using LcdTestSupport::noticeText;
using LcdTestSupport::written;
using LcdTestWaits::AnswerWaitMs;

namespace {

// Lists regular files only. Without QDir::Hidden it also skips hidden files, which is why the
// close test checks .hidden separately.
QStringList plainFiles(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot); }

} // namespace

class tst_LcdDialog : public QObject
{
    Q_OBJECT

private:
    // Temporary directory holding the test picture. It is removed along with the test object.
    QTemporaryDir m_files;
    QString m_picture;

    QString file(const QString &name) const { return m_files.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        // A 400x200 yellow picture, a 2:1 ratio, that screenConfiguration opens to check scaling.
        m_picture = file("yellow.png");
        QVERIFY(image.save(m_picture));
    }

    void startValues()
    {
        // No device answers: the dialog keeps its start values.
        QPointer<DLcdScreenAbout> dialog = new DLcdScreenAbout(nullptr);
        // The QPointer lets the test delete the dialog itself at the end.
        QSignalSpy started(dialog.data(), SIGNAL(sigInitUiIsOver_LCD()));
        dialog->show();
        QVERIFY(started.wait(AnswerWaitMs)); // the dialogue start runs and finds no interface
        auto *ui = dialog->ui;
        // Its own waits for the keyboard: 200 ms for an acknowledgement, 800 ms for a reply.
        QCOMPARE(dialog->m_ackTimeoutMs, 200);
        QCOMPARE(dialog->m_replyTimeoutMs, 800);
        QCOMPARE(dialog->size(), QSize(850, 480));
        QVERIFY(ui->radioButton_Picture->isVisibleTo(dialog) && ui->radioButton_Background->isVisibleTo(dialog));
        QVERIFY(!ui->radioButton_Gif->isVisibleTo(dialog) && !ui->radioButton_BootLogo->isVisibleTo(dialog));
        QVERIFY(ui->radioButton_Picture->isChecked());
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Picture);
        QCOMPARE(ui->label_DealImageShow->text(), QString("Image"));
        // Both sliders start at 2. Speed has a maximum of 4 before any device reports its levels.
        QCOMPARE(dialog->m_speedSlider->m_slider->value(), 2);
        QCOMPARE(dialog->m_brightnessSlider->m_slider->value(), 2);
        // The sliders and swatches are the lighting editor's own widgets.
        QCOMPARE(QStringList({ dialog->m_speedSlider->m_title, dialog->m_speedSlider->m_minText,
                     dialog->m_speedSlider->m_maxText, dialog->m_brightnessSlider->m_title,
                     dialog->m_brightnessSlider->m_minText, dialog->m_brightnessSlider->m_maxText }),
            QStringList({ "Speed", "Slow", "Fast", "Brightness", "Dark", "Bright" }));
        QCOMPARE(dialog->m_speedSlider->m_slider->maximum(), 4);
        QCOMPARE(dialog->m_brightnessSlider->parentWidget(), ui->frame_SliderLcdBrightness);
        QCOMPARE(ui->widget_BasicColor->m_showMode, 1);
        // The swatch area runs in show mode 1 with nine presets, and every add button is hidden.
        QCOMPARE(ui->widget_BasicColor->m_presetItems.size(), 9);
        for (QPushButton *add : qAsConst(ui->widget_BasicColor->m_addButtons))
            QVERIFY(!add->isVisibleTo(dialog));
        // The default colour is 255,49,53, both in the edits and in the preview label.
        QCOMPARE(
            ui->lineEdit_R->text() + "," + ui->lineEdit_G->text() + "," + ui->lineEdit_B->text(), QString("255,49,53"));
        QVERIFY(ui->label_ColorShow->styleSheet().contains("rgb(255, 49, 53)"));
        QCOMPARE(ui->label_ProgressNum->text(), QString("0%"));
        QCOMPARE(ui->label_LcdUpgradeProgressNum->text(), QString("0%"));
        QCOMPARE(ui->frame_ImageView->size(), QSize(250, 150));
        QCOMPARE(ui->frame_DealImageView->width(), 186);
        QCOMPARE(dialog->m_imageType, 0);

        // The radio buttons switch the download target: Background sets 1 and Picture sets 0.
        ui->radioButton_Background->click();
        QCOMPARE(dialog->m_downloadTarget, 1);
        ui->radioButton_Picture->click();
        QCOMPARE(dialog->m_downloadTarget, 0);
        delete dialog.data();
    }

    void closePaths_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("close button") << 0;
        QTest::newRow("device gone") << 1;
        QTest::newRow("escape") << 2;
    }
    void closePaths()
    {
        QFETCH(int, path);
        Bench bench;
        // Each row opens the dialog on a simulated KBD104BTRGB and leaves two images, a text file,
        // a hidden file and a subfolder in the gif temp folder.
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        QPointer<DLcdScreenAbout> dialog = bench.dialog.data();
        const QString gifDir = DDataManager::instance()->m_gifTempPath;
        for (const char *name : { "0.png", "7.png", "notes.txt", ".hidden" }) {
            QFile f(QDir(gifDir).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(gifDir).mkpath("keep"));
        // Row 0 closes with the close button, row 1 with closeWindow (the device-gone path) and
        // row 2 with Escape.
        if (path == 0)
            dialog->ui->pushButton_Close->click();
        else if (path == 1)
            dialog->closeWindow();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        // Exactly one close signal is sent, and the count is still one after the dialog is
        // deleted, so the deletion does not signal again.
        QCOMPARE(bench.closeSignals, 1);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(bench.closeSignals, 1);
        // Regular files are removed, while the subfolder and the hidden file stay. The test
        // removes those itself so the next row starts from an empty folder.
        QCOMPARE(plainFiles(gifDir), QStringList());
        QVERIFY(QDir(gifDir).exists("keep"));
        QVERIFY(QDir(gifDir).exists(".hidden"));
        QVERIFY(QDir(gifDir).rmdir("keep"));
        QVERIFY(QDir(gifDir).remove(".hidden"));
    }

    void screenConfiguration_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("preview");
        // The frame height is 150 and the width follows the screen ratio: 150 * 240 / 135 = 266.7,
        // which ends up as 266. For 64x32, 150 * 2 gives 300.
        QTest::newRow("240x135") << 240 << 135 << QSize(266, 150) << 199;
        QTest::newRow("2:1") << 64 << 32 << QSize(300, 150) << 224;
        // Sizes the transfer cannot carry keep the previous screen.
        QTest::newRow("too many pixels") << 320 << 240 << QSize(250, 150) << 186;
        // 320x240 and a zero height are not taken: the frame stays at its start size of 250x150
        // with a preview of 186.
        QTest::newRow("no height") << 160 << 0 << QSize(250, 150) << 186;
    }
    void screenConfiguration()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, frame);
        QFETCH(int, preview);
        Bench bench;
        LcdSettings s;
        s.width = width;
        s.height = height;
        s.brightness = 1;
        s.speed = 3;
        // 6 brightness levels and 5 speed levels give slider maxima of 5 and 4, one less than the
        // level count.
        s.brightnessLevels = 6;
        s.speedLevels = 5;
        s.red = 10;
        s.green = 20;
        s.blue = 30;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", s)));
        DLcdScreenAbout *dialog = bench.dialog;
        // The dialog sends one configuration inquiry while it opens.
        QCOMPARE(bench.configInquiries, 1);
        QCOMPARE(dialog->ui->frame_ImageView->size(), frame);
        QCOMPARE(dialog->ui->frame_DealImageView->width(), preview);
        QCOMPARE(dialog->m_imageOperate->cutSize(), frame);
        // Controls follow the device without sending anything back.
        QCOMPARE(dialog->m_brightnessSlider->m_slider->maximum(), 5);
        QCOMPARE(dialog->m_speedSlider->m_slider->maximum(), 4);
        QCOMPARE(dialog->m_brightnessSlider->m_slider->value(), 1);
        QCOMPARE(dialog->m_speedSlider->m_slider->value(), 3);
        QCOMPARE(dialog->ui->lineEdit_R->text() + "," + dialog->ui->lineEdit_G->text() + ","
                + dialog->ui->lineEdit_B->text(),
            QString("10,20,30"));
        QVERIFY(dialog->ui->label_ColorShow->styleSheet().contains("rgb(10, 20, 30)"));
        // Applying the device's values to the controls sends no 0x20 report.
        QCOMPARE(LinkTestSupport::writtenCount(bench.deviceId, 0x20), 0);

        // With a picture open, the thumbnails and preview follow the new ratio too.
        dialog->openPictureFile(m_picture);
        // The 2:1 picture is cut to the new frame. Its logical size is its pixel size divided by
        // the device pixel ratio.
        QCOMPARE(dialog->m_currentImage.size() / dialog->m_currentImage.devicePixelRatio(), frame);
    }

    void settingsReports()
    {
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        auto *ui = dialog->ui;
        hidsim::clearWritten(bench.deviceId);

        // A drag over a slider sends every position it passes.
        dialog->m_speedSlider->m_slider->setValue(0);
        // Moving speed from 2 to 0 sends a first report. It is awaited and cleared so that only
        // the later moves are counted.
        QVERIFY(LinkTestSupport::waitWritten(bench.deviceId, 0x20, 1, AnswerWaitMs));
        hidsim::clearWritten(bench.deviceId);
        for (int v = 1; v <= 4; ++v)
            dialog->m_speedSlider->m_slider->setValue(v);
        dialog->m_brightnessSlider->m_slider->setValue(4);
        QVERIFY(bench.flushWrites());
        std::vector<hidsim::Report> reports = written(bench.deviceId, 0x20);
        QCOMPARE(int(reports.size()), 5);
        // Byte 6 picks the setting and byte 7 holds its value: speed is 2 with values 1 to 4, then
        // brightness is 0 with value 4. Bytes 0 to 5 form the fixed header 01 20 00 00 00 10.
        const int expected[5][2] = { { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 0, 4 } };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(LinkTestSupport::bytes(reports[size_t(i)], 0, 5), QByteArray("\x01\x20\x00\x00\x00\x10", 6));
            QCOMPARE(int(reports[size_t(i)][6]), expected[i][0]);
            QCOMPARE(int(reports[size_t(i)][7]), expected[i][1]);
        }
        // The device's answer to a setting.
        QTRY_COMPARE_WITH_TIMEOUT(noticeText(dialog), QString("Set config success"), AnswerWaitMs);

        // A swatch: one report for the whole colour, and the edits follow.
        hidsim::clearWritten(bench.deviceId);
        // The swatch sends one report with byte 6 set to 1 and R, G, B in bytes 7 to 9 (00 80 FF),
        // with every later byte zero.
        emit ui->widget_BasicColor->colorItemSelcSignal(QColor(0, 128, 255));
        QVERIFY(bench.flushWrites());
        reports = written(bench.deviceId, 0x20);
        QCOMPARE(int(reports.size()), 1);
        QCOMPARE(LinkTestSupport::bytes(reports[0], 0, 63),
            QByteArray("\x01\x20\x00\x00\x00\x10\x01\x00\x80\xFF", 10) + QByteArray(54, '\0'));
        QCOMPARE(
            ui->lineEdit_R->text() + "," + ui->lineEdit_G->text() + "," + ui->lineEdit_B->text(), QString("0,128,255"));

        // Typing into an edit: clearing sends 0, then each digit its value;
        // more than a byte holds is sent as 255.
        hidsim::clearWritten(bench.deviceId);
        // Trace: clearing sends green 0, and typing 2, 0, 0 sends 2, 20 and 200. Setting blue to
        // 999 then sends a fifth report with green 200 and blue capped at 255.
        ui->lineEdit_G->clear();
        QTest::keyClicks(ui->lineEdit_G, "200");
        ui->lineEdit_B->setText("999");
        QVERIFY(bench.flushWrites());
        reports = written(bench.deviceId, 0x20);
        QCOMPARE(int(reports.size()), 5);
        const int greens[5] = { 0, 2, 20, 200, 200 };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(reports[size_t(i)][6]), 1);
            QCOMPARE(int(reports[size_t(i)][7]), 0);
            QCOMPARE(int(reports[size_t(i)][8]), greens[i]);
        }
        // Report 3 already carries blue 255, left from the swatch, and report 4 carries the cap of
        // 999.
        QCOMPARE(int(reports[3][9]), 255);
        QCOMPARE(int(reports[4][9]), 255);
        QVERIFY(ui->label_ColorShow->styleSheet().contains("rgb(0, 200, 255)"));
    }

    void settingReplyStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("notice");
        QTest::newRow("0 taken") << 0 << "Set config success";
        QTest::newRow("1 refused") << 1 << "Set config failed";
        QTest::newRow("3 refused") << 3 << "Set config failed";
    }
    void settingReplyStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, notice);
        Bench bench;
        QVERIFY(LcdTestWaits::open(bench, LcdTestSupport::lcdKeyboard("KBD104BTRGB", LcdSettings())));
        DLcdScreenAbout *dialog = bench.dialog;
        // No notice is shown before any reply arrives.
        QCOMPARE(noticeText(dialog), QString());
        // The injected 0x20 reply carries its status at byte 2: 0 shows success, and both 1 and 3
        // show failure.
        hidsim::Report reply = hidsim::makeReport(0x20);
        reply[2] = uint8_t(status);
        hidsim::injectInput(bench.deviceId, reply);
        QTRY_COMPARE_WITH_TIMEOUT(noticeText(dialog), notice, AnswerWaitMs);
    }
};

QTEST_MAIN(tst_LcdDialog)
#include "tst_lcddialog.moc"
