/*
 * Runs a frameless dialog that prepares content for a keyboard's LCD and sends it over HID. A
 * still picture or a split GIF is cropped by WidgetImageOperate, stretched to the screen size,
 * turned into a pixel stream by LcdPacket and sent one packet at a time. The same dialog sends
 * speed, brightness and colour settings and upgrades the LCD firmware. Device answers reach
 * onLcdScreenResponseFrom, which sets m_replyArrived and m_packetAcked. The sending code waits on
 * those flags through waitForFlag, and BusyScope counts the waits so that a close arriving in the
 * middle is put off until the outermost wait returns.
 */
#include "DLcdScreenAbout.h"
#include "ui_DLcdScreenAbout.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DEventWait.h"
#include "DGifFrameListItem.h"
#include "LcdPacket.h"
#include "MainHidInterFace.h"
#include "SliderToolArea.h"
#include "WidgetImageOperate.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMovie>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <vector>

namespace {

// setSwatch fills %1, %2 and %3 with red, green and blue.
const char *const SwatchStyle
    = "\t\t\tQLabel\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\tborder-radius:4px;\t\t\t}\t\t";

// Empties one of the dialog's work directories: every plain file goes (a
// link goes, never its target); hidden files and sub-directories stay.
void removePlainFiles(const QString &dirPath)
{
    // QDir with an empty path would mean the current directory, so nothing is removed.
    if (dirPath.isEmpty())
        return;
    QDir dir(dirPath);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

// QSaveFile writes to a temporary file and puts it at path only on commit, so a failed encode
// leaves any earlier file at path as it was. Returns false when open, encode or commit fails.
bool saveImageAtomically(const QImage &image, const QString &path, const char *format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, format, quality)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Largest pictures and GIF frames the editor takes. The screen has a few
// thousand pixels; these bounds only keep a hostile or oversized file from
// taking the memory (a picture is decoded whole, and every GIF frame is
// decoded again on each crop pass).
const int MaxPictureSide = 8192;
// An image at the side limit, 8192 x 8192 = 67,108,864 pixels, is still over this count of
// 33,554,432, so both bounds apply.
const qint64 MaxPicturePixels = qint64(32) * 1024 * 1024;
const int MaxGifSide = 2048;
// 2048 x 1024 = 2,097,152 pixels, half of a 2048 x 2048 square.
const qint64 MaxGifPixels = qint64(2048) * 1024;

} // namespace

// Counts the operations that wait for the device. A close that arrives inside
// one of their waits is carried out when the outermost one has unwound, so the
// dialog is never deleted under a running loop.
class DLcdScreenAbout::BusyScope
{
public:
    explicit BusyScope(DLcdScreenAbout *dialog)
        : m_dialog(dialog)
    {
        ++m_dialog->m_busyDepth;
    }
    ~BusyScope()
    {
        // Only the outermost scope acts. It calls QDialog::reject directly because finishClose has
        // already done the cleanup, and the override would return on m_closing without closing.
        if (--m_dialog->m_busyDepth == 0 && m_dialog->m_closePending) {
            m_dialog->m_closePending = false;
            m_dialog->QDialog::reject();
        }
    }

private:
    DLcdScreenAbout *m_dialog;
};

DLcdScreenAbout::DLcdScreenAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DLcdScreenAbout)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(850, 480);
    // Rejecting deletes the dialog, which is why closes during a device wait are deferred.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    ui->frame_Right->setFixedWidth(420);

    // Start directory for both file dialogs.
    m_openFilePath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Split GIF frames and the JPEGs for download are written to these two directories, and
    // removePlainFiles empties them.
    m_gifTempDir = DDataManager::instance()->m_gifTempPath;
    m_downloadTempDir = DDataManager::instance()->m_downloadingTempPath;

    m_speedSlider = new SliderToolArea(ui->frame_SliderGifSpeed);
    m_speedSlider->setFixedSize(165, 55);
    // These defaults are overwritten by initWidgetValues and later by the device's limits in
    // applyLcdConfig.
    m_speedSlider->setMaxValue(4);
    m_speedSlider->setValue(3);
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    ui->frame_SliderGifSpeed->layout()->addWidget(m_speedSlider);
    connect(m_speedSlider, SIGNAL(sigValueChanged(int)), this, SLOT(onSpeedSliderValueChanged(int)));

    m_brightnessSlider = new SliderToolArea(ui->frame_SliderLcdBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    m_brightnessSlider->setMaxValue(4);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    ui->frame_SliderLcdBrightness->layout()->addWidget(m_brightnessSlider);
    connect(m_brightnessSlider, SIGNAL(sigValueChanged(int)), this, SLOT(onBrightnessSliderValueChanged(int)));

    ui->widget_BasicColor->setShowMode(1);
    connect(ui->widget_BasicColor, SIGNAL(colorItemSelcSignal(QColor)), this, SLOT(onColorItemSelcSignal(QColor)));
    ui->widget_BasicColor->setAddColorVisible(false);

    // Runs after the slider signals are connected. It raises m_isSettingFromDevice around its
    // setValue calls so these starting values are not sent to the device.
    initWidgetValues();

    // The button id is the download target placed in every image packet: 0 picture, 1 background,
    // 2 GIF, 3 boot logo. buttonClicked stores it in m_downloadTarget.
    m_targetGroup = new QButtonGroup(this);
    m_targetGroup->addButton(ui->radioButton_Picture, 0);
    m_targetGroup->addButton(ui->radioButton_Background, 1);
    m_targetGroup->addButton(ui->radioButton_Gif, 2);
    m_targetGroup->addButton(ui->radioButton_BootLogo, 3);
    ui->radioButton_Picture->setChecked(true);
    connect(m_targetGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChangedDownImageSel(int)));
    ui->radioButton_Picture->show();
    ui->radioButton_Background->show();
    // Only the targets that fit the loaded source are visible; openPictureFile and openGifFile
    // switch which ones are shown.
    ui->radioButton_Gif->hide();
    ui->radioButton_BootLogo->hide();

    // Default screen of 160 x 96 with a ratio of 160 / 96. applyLcdConfig replaces these when the
    // device reports a size that can be used.
    m_lcdWidth = 160;
    m_lcdHeight = 96;
    m_lcdRatio = 1.6666666f;
    ui->frame_DealImageView->setFixedWidth(186);
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    ui->frame_ImageView->setFixedSize(static_cast<int>(m_lcdRatio * 150.0f), 150);

    m_imageOperate = new WidgetImageOperate(ui->frame_ImageView);
    m_imageOperate->setCutRatio(m_lcdRatio);
    ui->frame_ImageView->layout()->addWidget(m_imageOperate);
    // The cropper's results become the data that a download sends: one pixmap for a picture, and a
    // list with one pixmap per frame for a GIF.
    connect(m_imageOperate, SIGNAL(sigBackDealAfterImage(QPixmap)), this, SLOT(onBackDealAfterImage(QPixmap)));
    connect(m_imageOperate, SIGNAL(sigBackDealAfterImageGif(QList<QPixmap>)), this,
        SLOT(onBackDealAfterImageGif(QList<QPixmap>)));

    // Frames left behind by an earlier dialog would otherwise stay in the shared work directory.
    clearGifTempDir();
    // The product inquiry runs later from the event loop. The constructor never sets the HID
    // interface, so setHidInterface must be called before then, or writeReport returns -1 and the
    // inquiry is dropped.
    QTimer::singleShot(200, this, SLOT(onUiInitOver()));
}

DLcdScreenAbout::~DLcdScreenAbout()
{
    // The frame handler writes into ui labels, so the movie is stopped before ui is deleted.
    if (m_gifMovie)
        m_gifMovie->stop();
    delete ui;
}

void DLcdScreenAbout::initWidgetValues()
{
    ui->radioButton_Picture->setChecked(true);
    m_isSettingFromDevice = true;
    m_speedSlider->setValue(2);
    m_brightnessSlider->setValue(2);
    setSwatch(255, 49, 53);
    ui->lineEdit_R->setText(QStringLiteral("255"));
    ui->lineEdit_G->setText(QStringLiteral("49"));
    ui->lineEdit_B->setText(QStringLiteral("53"));
    m_isSettingFromDevice = false;

    ui->progressBar->setValue(0);
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    // -1 lets the first progress value, even 0, pass the "greater than" test in the update
    // functions.
    m_downloadProgress = -1;
    ui->progressBar_LcdUpgrade->setValue(0);
    ui->progressBar_LcdUpgrade->repaint();
    ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("0%"));

    // A translucent cover the same size as the dialog. It is shown during downloads and upgrades
    // and hidden again by them and by finishClose.
    m_maskWidget = new QWidget(this);
    m_maskWidget->setWindowFlags(Qt::FramelessWindowHint);
    m_maskWidget->setGeometry(0, 0, 850, 480);
    m_maskWidget->setObjectName(QStringLiteral("widget"));
    m_maskWidget->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 35); border-radius:12px;}"));
    m_maskWidget->setAttribute(Qt::WA_StyledBackground);
    m_maskWidget->hide();
}

void DLcdScreenAbout::setHidInterface(MainHidInterFace *hidInterface)
{
    // The name selects the firmware image and the path filters device answers. A null interface
    // clears both, so every answer is dropped and every write returns -1.
    m_hidInterface = hidInterface;
    m_hidName = hidInterface ? hidInterface->m_strHidName : QString();
    m_hidPath = hidInterface ? hidInterface->m_strHidPath : QString();
}

// ---- closing ---------------------------------------------------------------

void DLcdScreenAbout::clearGifTempDir() { removePlainFiles(m_gifTempDir); }

void DLcdScreenAbout::clearDownloadTempDir() { removePlainFiles(m_downloadTempDir); }

void DLcdScreenAbout::finishClose()
{
    // Runs once. Later calls from Escape, the close button, closeWindow or the upgrade question
    // return here.
    if (m_closing)
        return;
    m_closing = true;
    if (m_gifMovie)
        m_gifMovie->stop();
    m_maskWidget->hide();
    if (m_question)
        m_question->reject(); // the device is gone: nobody is left to upgrade
    clearGifTempDir();
    emit sigSettingsWindowClose();
    // Inside a wait the close is only recorded. waitForFlag sees m_closePending and returns at
    // once, and the outermost BusyScope then closes the dialog.
    if (m_busyDepth > 0)
        m_closePending = true;
    else
        QDialog::reject();
}

void DLcdScreenAbout::closeWindow()
{
    // Clearing both flags first makes any running wait end in failure, so no further packet is
    // written.
    m_packetAcked = false;
    m_transferOk = false;
    finishClose();
}

void DLcdScreenAbout::on_pushButton_Close_clicked() { finishClose(); }

void DLcdScreenAbout::reject()
{
    // Escape closes like the close button, so the window's cover goes too; a
    // running transfer cannot be cancelled, so it is ignored then.
    if (m_busyDepth > 0)
        return;
    finishClose();
}

// Read when each image packet and end packet is built.
void DLcdScreenAbout::onCurIndexChangedDownImageSel(int selIndex) { m_downloadTarget = selIndex; }

// ---- notices and helpers ---------------------------------------------------

void DLcdScreenAbout::showNotice(const QString &text)
{
    m_notice->showText(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

void DLcdScreenAbout::setSwatch(int r, int g, int b)
{
    ui->label_ColorShow->setStyleSheet(QString::fromLatin1(SwatchStyle).arg(r).arg(g).arg(b));
}

void DLcdScreenAbout::resetDownloadProgress()
{
    ui->progressBar->setValue(0);
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    m_downloadProgress = -1;
}

bool DLcdScreenAbout::waitForFlag(const bool &flag, int timeoutMs)
{
    // The flag is taken by reference, so the wait sees onLcdScreenResponse set it while waiting. A
    // pending close that ends the wait without a reply returns false.
    DEventWait::until([&] { return flag || m_closePending; }, timeoutMs);
    return flag;
}

int DLcdScreenAbout::writeReport(hidReportFrame &report)
{
    // Callers treat a negative result as a failed write.
    if (!m_hidInterface)
        return -1;
    return m_hidInterface->hidWriteData(report.data(), hidReportFrame::Size);
}

// ---- device dialogue -------------------------------------------------------

void DLcdScreenAbout::onUiInitOver()
{
    BusyScope busy(this);
    emit sigInitUiIsOver_LCD();
    // Cleared before the write so that an earlier reply cannot count for this inquiry.
    m_replyArrived = false;
    hidReportFrame inquiry = LcdPacket::productInfoInquiry();
    if (writeReport(inquiry) < 0) {
        qDebug() << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return;
    }
    qDebug() << "---------- *** Inquire [LCD Product Info] Success *** ----------";
    // The question appears only when the device answered in time, reported status 2 and the dialog
    // is not closing.
    if (!waitForFlag(m_replyArrived, m_replyTimeoutMs) || !m_mustUpgrade || m_closing)
        return;

    QMessageBox box(
        QMessageBox::Information, tr("Tip"), tr("Please upgrade firmware first"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // While exec runs, finishClose can reject the box through m_question. m_closing then tells
    // this function to stop.
    m_question = &box;
    box.exec();
    m_question = nullptr;
    if (m_closing)
        return;
    // Any outcome but No starts the upgrade, including a box closed without a button.
    if (box.clickedButton() == no) {
        finishClose();
        return;
    }
    on_pushButton_LcdFirmwareUpgrade_clicked();
}

void DLcdScreenAbout::onLcdScreenResponseFrom(const QString &hidPath, int cmd, int backStatus)
{
    // Another keyboard's answer must not acknowledge this dialog's packets.
    if (hidPath.isEmpty() || hidPath != m_hidPath)
        return;
    onLcdScreenResponse(cmd, backStatus);
}

void DLcdScreenAbout::onLcdScreenResponse(int cmd, int backStatus)
{
    switch (cmd) {
    case HidCmd::LcdSetting:
        // Answers the setting reports that sendLcdSetting writes.
        showNotice(backStatus == 0 ? tr("Set config success") : tr("Set config failed"));
        break;
    case HidCmd::LcdConfig:
        applyLcdConfig();
        break;
    case HidCmd::LcdFirmwareStart:
        m_replyArrived = true;
        break;
    case HidCmd::LcdFirmwareData:
        // Status 0 or 3 counts as an acknowledgement. Any other status leaves the flag false, so
        // the waiting send times out and resends.
        m_packetAcked = backStatus == 0 || backStatus == 3;
        break;
    case HidCmd::LcdImageData:
        qDebug() << "-------------------------------------------------- ************* 0x24 _Response" << backStatus
                 << " timestamp1:" << nowMs();
        m_packetAcked = backStatus == 0 || backStatus == 3;
        break;
    case HidCmd::LcdProductInfo:
        // Status 2 sets m_mustUpgrade. Either answer releases the product-info wait in
        // onUiInitOver or in the upgrade.
        m_mustUpgrade = backStatus == 2;
        m_replyArrived = true;
        break;
    default:
        break;
    }
}

void DLcdScreenAbout::resizeForRatio()
{
    // Views and the cropper's cut ratio follow the screen's shape, so crops have the LCD's
    // proportions.
    ui->frame_DealImageView->setFixedWidth(static_cast<int>(m_lcdRatio * 112.0f));
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    ui->frame_ImageView->setFixedSize(static_cast<int>(m_lcdRatio * 150.0f), 150);
    m_imageOperate->setCutRatio(m_lcdRatio);
}

void DLcdScreenAbout::applyLcdConfig()
{
    // A copy of the parameters that DDataManager holds for the LCD.
    const LcdScreenParams params = DDataManager::instance()->m_lcdScreenParams;
    // Raised so that filling the sliders and edits sends nothing back to the device.
    m_isSettingFromDevice = true;
    m_speedSlider->setMaxValue(params.speedMax);
    m_brightnessSlider->setMaxValue(params.brightnessMax);
    m_speedSlider->setValue(params.speed);
    m_brightnessSlider->setValue(params.brightness);
    setSwatch(params.red, params.green, params.blue);
    ui->lineEdit_R->setText(QString::number(params.red));
    ui->lineEdit_G->setText(QString::number(params.green));
    ui->lineEdit_B->setText(QString::number(params.blue));
    m_isSettingFromDevice = false;

    // A size the transfer buffers cannot carry, or no size at all, keeps the
    // previous one: it would give no aspect ratio and no frame to send.
    const qint64 pixels = qint64(params.screenWidth) * params.screenHeight;
    // Three bytes per pixel must fit the stream buffer. For example, 160 x 96 = 15,360 pixels
    // needs 46,080 bytes. The product is computed in qint64 so large reported sizes cannot
    // overflow.
    if (params.screenWidth <= 0 || params.screenHeight <= 0 || 3 * pixels > LcdPacket::StreamCapacity) {
        qDebug() << "LCD size not usable:" << params.screenWidth << "x" << params.screenHeight;
        return;
    }
    m_lcdWidth = params.screenWidth;
    m_lcdHeight = params.screenHeight;
    // For example, 160 / 96 gives about 1.667.
    m_lcdRatio = static_cast<float>(m_lcdWidth) / static_cast<float>(m_lcdHeight);
    resizeForRatio();
}

// ---- image download --------------------------------------------------------

void DLcdScreenAbout::on_pushButton_DownloadImage_clicked()
{
    if (m_is24GMode == 1) {
        showNotice(tr("Is not support download image in 2.4G mode"));
        return;
    }
    // Only what the editor shows goes to the screen: nothing while a GIF is
    // still being split, or after one was refused or broke off.
    const bool gifReady = m_imageType == 2 && !m_gifSplitting && !m_gifImageList.isEmpty();
    const bool pictureReady = m_imageType == 1 && !m_currentImage.isNull();
    if (!gifReady && !pictureReady) {
        showNotice(tr("Please load the image resource first"));
        return;
    }
    BusyScope busy(this);
    m_maskWidget->show();
    m_maskWidget->raise();
    resetDownloadProgress();
    // The ack flag starts true so the first packet is written without waiting. With no last
    // packet, a timeout before any write fails at once instead of resending.
    m_packetAcked = true;
    m_transferOk = true;
    m_hasLastPacket = false;

    // Empties the directory before and after the transfer, so its files are only this transfer's
    // frames.
    clearDownloadTempDir();
    qDebug() << "-------------------------------------------------- Start LCD Image Download... " << nowMs();
    const QDir dir(m_downloadTempDir);
    if (m_imageType == 1) {
        // Stretched to exactly the screen size, ignoring aspect, so the stream must hold 3 x width
        // x height bytes.
        const QImage scaled
            = m_currentImage.toImage().scaled(m_lcdWidth, m_lcdHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The JPEG is read back by LcdPacket::imageToLcdPixelBuffer; -1 keeps Qt's default
        // quality.
        const QString path = dir.filePath(QStringLiteral("Temp.jpg"));
        if (saveImageAtomically(scaled, path, "JPG", -1))
            downloadImageData(path, scaled.width(), scaled.height(), 1, 0);
        else
            m_transferOk = false;
    } else {
        // A local copy, so a new crop list arriving during the waits does not change the frames
        // being sent.
        const QList<QPixmap> frames = m_gifImageList;
        for (int i = 0; i < frames.size(); ++i) {
            const QImage scaled
                = frames.at(i).toImage().scaled(m_lcdWidth, m_lcdHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QString path = dir.filePath(QStringLiteral("Temp%1.jpg").arg(i));
            if (!saveImageAtomically(scaled, path, "JPG", -1))
                m_transferOk = false;
            // Stops at the first frame that fails to save or send, including failures inside
            // downloadImageData.
            if (!m_transferOk)
                break;
            // Frame count and index go into every packet and drive the overall progress.
            downloadImageData(path, scaled.width(), scaled.height(), frames.size(), i);
        }
    }
    // The screen has the image only when it took the last end packet.
    if (m_transferOk)
        waitForAcknowledgement();
    qDebug() << "---------------------------------------------------- End LCD Image Download... " << nowMs();
    clearDownloadTempDir();
    m_maskWidget->hide();
    // A dialog closed during the transfer shows no notice; it is being deleted.
    if (m_closing)
        return;
    showNotice(m_transferOk ? tr("Lcd image downloaded successfully") : tr("Lcd image downloaded failed"));
}

void DLcdScreenAbout::downloadImageData(const QString &path, int width, int height, int frameCount, int frameIndex)
{
    // Zero-filled buffer of the full capacity. The decoded stream must have exactly 3 x width x
    // height bytes, for example 46,080 for 160 x 96, or the frame fails.
    std::vector<unsigned char> stream(LcdPacket::StreamCapacity, 0);
    int streamSize = 0;
    // A frame that cannot be read or does not fit the screen's buffer is not
    // sent at all: half a frame on the screen is worse than the old one.
    if (!LcdPacket::imageToLcdPixelBuffer(path, stream.data(), LcdPacket::StreamCapacity, &streamSize)
        || streamSize != 3 * width * height) {
        qDebug() << "LCD frame not readable:" << path;
        m_transferOk = false;
        return;
    }
    const int pixels = width * height;
    // LcdPacket derives the number of packets for this frame from the pixel count.
    const int packetCount = LcdPacket::imagePacketCount(pixels);
    for (int i = 0; i < packetCount; ++i) {
        const hidReportFrame packet
            = LcdPacket::imagePacket(stream.data(), streamSize, i, m_downloadTarget, frameCount, frameIndex);
        // Progress is shown before each packet is sent, so the bar reaches 100% as the last packet
        // goes out.
        updateDownloadProgress(i + 1, packetCount, frameCount, frameIndex);
        if (!m_transferOk)
            return;
        // Each call first waits for the previous packet's acknowledgement, so packets travel one
        // at a time.
        sendLcdPacketWithRetry(packet.data());
    }
    // The end packet names the target. Its acknowledgement is awaited by the next frame's first
    // send or by the final wait in the caller.
    if (m_transferOk) {
        const hidReportFrame end = LcdPacket::imageEndPacket(m_downloadTarget);
        sendLcdPacketWithRetry(end.data());
    }
}

bool DLcdScreenAbout::waitForAcknowledgement()
{
    // Returns true at once when the flag is already set. Each timeout resends m_lastPacket: tries
    // 1 to 3 resend, and the fourth timeout in a row fails the transfer.
    int tries = 0;
    while (!waitForFlag(m_packetAcked, m_ackTimeoutMs)) {
        // A close or an earlier failure ends the retries.
        if (!m_transferOk)
            return false;
        ++tries;
        // With no packet written yet there is nothing to resend, so the first timeout fails.
        if (tries > 3 || !m_hasLastPacket) {
            m_transferOk = false;
            return false;
        }
        qDebug() << "----------------------------------------------- try Send -------"
                 << " tryNum:" << tries << " timestamp1:" << nowMs();
        // After the resend the loop waits again with the full timeout.
        hidReportFrame again = m_lastPacket;
        writeReport(again);
    }
    return m_transferOk;
}

void DLcdScreenAbout::sendLcdPacketWithRetry(const unsigned char *packet)
{
    if (!m_transferOk)
        return;
    if (!waitForAcknowledgement())
        return;
    // Cleared before the write so that the previous acknowledgement does not count for this
    // packet.
    m_packetAcked = false;
    if (!m_hidInterface)
        return;
    // Copied into its own frame because writeReport takes a modifiable frame and m_lastPacket
    // keeps it for resends.
    hidReportFrame copy;
    std::memcpy(copy.data(), packet, hidReportFrame::Size);
    // When the write fails the packet is not recorded. The flag stays false, so the next wait
    // resends the previous packet or fails when there is none.
    if (writeReport(copy) < 0) {
        qDebug() << "USB serial port [Write LCD image data] Failed ...";
        return;
    }
    m_lastPacket = copy;
    m_hasLastPacket = true;
}

void DLcdScreenAbout::updateDownloadProgress(int packetsDone, int packetsPerFrame, int frameCount, int frameIndex)
{
    // Whole-transfer percentage. With 10 packets per frame, 4 frames, frame index 2 and 5 packets
    // done: (5 + 20) / 40 x 100 = 62.5, shown as 62. Only rises are shown.
    const float value = static_cast<float>(packetsDone + packetsPerFrame * frameIndex)
        / static_cast<float>(packetsPerFrame * frameCount) * 100.0f;
    const int v = static_cast<int>(value);
    if (v > m_downloadProgress) {
        m_downloadProgress = v;
        ui->progressBar->setValue(v);
        ui->progressBar->repaint();
        ui->label_ProgressNum->setText(QStringLiteral("%1%").arg(v));
    }
}

// ---- sources ---------------------------------------------------------------

void DLcdScreenAbout::on_pushButton_OpenPicture_clicked()
{
    const QString path
        = QFileDialog::getOpenFileName(this, tr("Open file"), m_openFilePath, tr("Picture files(*.png *.jpg *.bmp)"));
    if (path.isEmpty())
        return;
    openPictureFile(path);
}

bool DLcdScreenAbout::acceptImageFile(const QString &path, bool isGif)
{
    // Only the header is read here; size() needs no full decode.
    QImageReader reader(path);
    // The format comes from the content, so a GIF with another extension is still recognised, and
    // a file named .gif that is not a GIF is refused.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const bool readable = reader.canRead() && (!isGif || reader.format() == "gif");
    // An invalid or empty size means the file cannot be used.
    if (!readable || !size.isValid() || size.isEmpty()) {
        qDebug() << "Image not readable:" << path << reader.errorString();
        showNotice(tr("The image cannot be opened, please reselect"));
        return false;
    }
    const int maxSide = isGif ? MaxGifSide : MaxPictureSide;
    const qint64 maxPixels = isGif ? MaxGifPixels : MaxPicturePixels;
    // Both bounds apply. A 2048 x 1500 GIF has 3,072,000 pixels and is refused although each side
    // is within 2048.
    if (size.width() > maxSide || size.height() > maxSide || qint64(size.width()) * size.height() > maxPixels) {
        qDebug() << "Image too large:" << path << size;
        showNotice(isGif ? tr("Gif image resources are too large, please reselect")
                         : tr("Image resources are too large, please reselect"));
        return false;
    }
    return true;
}

void DLcdScreenAbout::openPictureFile(const QString &path)
{
    if (!acceptImageFile(path, false))
        return;
    stopGifSplit();
    resetDownloadProgress();
    ui->radioButton_Picture->show();
    ui->radioButton_Background->show();
    ui->radioButton_Gif->hide();
    ui->radioButton_BootLogo->hide();
    // The target resets only when switching from a GIF. Reloading a picture keeps the Picture or
    // Background choice.
    if (m_imageType != 1) {
        m_downloadTarget = 0;
        ui->radioButton_Picture->setChecked(true);
    }
    m_imageType = 1;
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    // The cropper answers through onBackDealAfterImage, which sets m_currentImage.
    m_imageOperate->loadImage(path);
    qDebug() << "-------------------- Picture End --------------------------";
}

void DLcdScreenAbout::on_pushButton_OpenGif_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open file"), m_openFilePath, tr("Gif files(*.gif)"));
    if (path.isEmpty())
        return;
    openGifFile(path);
}

void DLcdScreenAbout::openGifFile(const QString &path)
{
    if (!acceptImageFile(path, true))
        return;
    resetDownloadProgress();
    ui->radioButton_Gif->show();
    ui->radioButton_Picture->hide();
    ui->radioButton_Background->hide();
    ui->radioButton_BootLogo->hide();
    // Target 2 matches the GIF radio button's id.
    if (m_imageType != 2) {
        m_downloadTarget = 2;
        ui->radioButton_Gif->setChecked(true);
    }
    m_imageType = 2;
    ui->label_GifAnalysisLoading->setText(QStringLiteral("0/0"));
    ui->stackedWidget->setCurrentWidget(ui->page_GifAnalysis);

    // The old movie is stopped, disconnected and deleted later, so none of its signals reach this
    // dialog.
    stopGifSplit();
    if (m_gifMovie) {
        m_gifMovie->deleteLater();
        m_gifMovie = nullptr;
    }
    clearGifTempDir();
    m_gifFramePaths.clear();
    // The frames of an earlier GIF are gone from the work directory: neither
    // they nor their crops may stand in for this one.
    m_gifImageList.clear();
    clearGifStrip();
    m_imageOperate->clearImage();
    // The movie is parented to the dialog and replaced only here.
    m_gifMovie = new QMovie(path, QByteArray(), this);
    const int frameCount = m_gifMovie->frameCount();
    // -1 when the frame count is unknown. The frame handler then accepts no frame.
    m_gifLastFrameIndex = frameCount - 1;
    if (frameCount < 1) {
        // The decoder cannot tell the length: the split would never end.
        showNotice(tr("The image cannot be opened, please reselect"));
    } else if (frameCount < 102) {
        // Only GIFs with 1 to 101 frames are split. The direct connection saves each frame while
        // currentImage() still holds it.
        connect(m_gifMovie, SIGNAL(frameChanged(int)), this, SLOT(onGitFrameChanged(int)), Qt::DirectConnection);
        // A file that breaks off before its last frame would leave the split
        // waiting for ever.
        QMovie *movie = m_gifMovie;
        // The lambdas capture their own movie and act only while it is still the current one.
        connect(movie, &QMovie::error, this, [this, movie] {
            if (movie == m_gifMovie)
                onGifSplitBroken(tr("The image cannot be opened, please reselect"));
        });
        connect(movie, &QMovie::finished, this, [this, movie] {
            // Fewer saved paths than frames means the movie ended before its last frame.
            if (movie == m_gifMovie && m_gifFramePaths.size() <= m_gifLastFrameIndex)
                onGifSplitBroken(tr("The image cannot be opened, please reselect"));
        });
        // Blocks downloads until the last frame is saved.
        m_gifSplitting = true;
        m_gifMovie->start();
    } else {
        showNotice(tr("Gif image resources are too large, please reselect"));
    }
    qDebug() << "-------------------- Gif End --------------------------";
}

void DLcdScreenAbout::onGitFrameChanged(int frameNumber)
{
    // Ignores numbers outside the frames counted at opening.
    if (!m_gifMovie || frameNumber < 0 || frameNumber > m_gifLastFrameIndex)
        return;
    // Frames are named by number, for example 0.png, in the GIF work directory.
    const QString path = QDir(m_gifTempDir).filePath(QStringLiteral("%1.png").arg(frameNumber));
    if (!saveImageAtomically(m_gifMovie->currentImage(), path, "PNG", 100)) {
        // A lost frame would be cropped and sent as a black one.
        qDebug() << "GIF frame not saved:" << path;
        onGifSplitBroken(tr("Gif frames cannot be saved"));
        return;
    }
    m_gifFramePaths.append(path);
    ui->label_GifAnalysisLoading->setText(QStringLiteral("%1/%2").arg(frameNumber + 1).arg(m_gifLastFrameIndex + 1));
    // The movie is stopped at the last frame so that a looping GIF does not save frames again. The
    // cropper gets every path and answers with sigBackDealAfterImageGif.
    if (frameNumber == m_gifLastFrameIndex) {
        m_gifMovie->stop();
        m_gifSplitting = false;
        ui->stackedWidget->setCurrentWidget(ui->page_Gif);
        m_imageOperate->setGifImagePaths(QStringList(m_gifFramePaths));
    }
}

void DLcdScreenAbout::onGifSplitBroken(const QString &notice)
{
    // Acts only while the analysis page is showing, that is, while the split runs. After the last
    // frame the page is page_Gif and later signals are ignored.
    if (!m_gifMovie || ui->stackedWidget->currentWidget() != ui->page_GifAnalysis)
        return;
    stopGifSplit();
    showNotice(notice);
}

void DLcdScreenAbout::stopGifSplit()
{
    m_gifSplitting = false;
    if (!m_gifMovie)
        return;
    m_gifMovie->stop();
    // Removes every connection from the movie to this dialog, the frame handler and both lambdas
    // included, so a stopped movie neither saves frames nor reports a second break. openGifFile
    // deletes the movie itself.
    m_gifMovie->disconnect(this);
}

void DLcdScreenAbout::clearGifStrip()
{
    QBoxLayout *strip = ui->horizontalLayout_24;
    // Keeps the last layout item, in front of which onBackDealAfterImageGif inserts thumbnails.
    while (strip->count() >= 2) {
        QLayoutItem *item = strip->takeAt(0);
        if (QWidget *w = item->widget()) {
            // Unparented and deleted later, so a thumbnail still handling an event is not
            // destroyed under it.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

void DLcdScreenAbout::onBackDealAfterImage(QPixmap pixmap)
{
    ui->label_DealImageShow->setScaledContents(true);
    ui->label_DealImageShow->setPixmap(pixmap);
    // The cropped picture is what a picture download sends.
    m_currentImage = pixmap;
}

void DLcdScreenAbout::onBackDealAfterImageGif(QList<QPixmap> pixmapList)
{
    m_gifFrameLayout = ui->horizontalLayout_24;
    clearGifStrip();
    // The crop list replaces the frames that a GIF download sends.
    m_gifImageList = pixmapList;
    ui->scrollAreaWidgetContents->layout()->setSpacing(1);
    for (int i = 0; i < pixmapList.size(); ++i) {
        auto *item = new DGifFrameListItem(ui->scrollAreaWidgetContents);
        item->setRatio(m_lcdRatio);
        item->setFrameImage(pixmapList.at(i), QStringLiteral("Frame ") + QString::number(i + 1));
        // Inserted in front of the last item, keeping frame order.
        m_gifFrameLayout->insertWidget(m_gifFrameLayout->count() - 1, item);
    }
}

// ---- settings --------------------------------------------------------------

void DLcdScreenAbout::sendLcdSetting(int item, int v1, int v2, int v3)
{
    if (!m_hidInterface)
        return;
    // Byte 6 names the setting as the callers use it (0 brightness, 1 colour, 2 speed), and bytes
    // 7 to 9 carry up to three values, each cut to one byte. The device's answer shows a success
    // or failure notice through onLcdScreenResponse.
    hidReportFrame report(HidCmd::LcdSetting);
    report[5] = 0x10;
    report[6] = static_cast<unsigned char>(item);
    report[7] = static_cast<unsigned char>(v1);
    report[8] = static_cast<unsigned char>(v2);
    report[9] = static_cast<unsigned char>(v3);
    writeReport(report);
}

void DLcdScreenAbout::onSpeedSliderValueChanged(int valueSpeed)
{
    if (m_isSettingFromDevice)
        return;
    qDebug() << "------------------- valueSpeed:" << valueSpeed;
    sendLcdSetting(2, valueSpeed);
}

void DLcdScreenAbout::onBrightnessSliderValueChanged(int valueBrightness)
{
    if (m_isSettingFromDevice)
        return;
    qDebug() << "------------------- valueBrightness:" << valueBrightness;
    sendLcdSetting(0, valueBrightness);
}

void DLcdScreenAbout::onColorItemSelcSignal(QColor color)
{
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    setSwatch(r, g, b);
    // Raised so that the three textChanged slots do not send the colour again; it is sent once
    // below.
    m_isSettingFromDevice = true;
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
    m_isSettingFromDevice = false;
    sendLcdColor(r, g, b);
}

void DLcdScreenAbout::on_lineEdit_R_textChanged(QString)
{
    if (!m_isSettingFromDevice)
        applyColorFromEdits();
}

void DLcdScreenAbout::on_lineEdit_G_textChanged(QString)
{
    if (!m_isSettingFromDevice)
        applyColorFromEdits();
}

void DLcdScreenAbout::on_lineEdit_B_textChanged(QString)
{
    if (!m_isSettingFromDevice)
        applyColorFromEdits();
}

void DLcdScreenAbout::applyColorFromEdits()
{
    // A component has one byte on the wire: larger numbers count as 255.
    auto component = [](const QLineEdit *edit) { return qBound(0, edit->text().toInt(), 255); };
    // Text that is not a number reads as 0. For example, "300" gives 255, "-5" gives 0 and "abc"
    // gives 0. Every edit sends the colour.
    const int r = component(ui->lineEdit_R);
    const int g = component(ui->lineEdit_G);
    const int b = component(ui->lineEdit_B);
    setSwatch(r, g, b);
    sendLcdColor(r, g, b);
}

void DLcdScreenAbout::sendLcdColor(int r, int g, int b)
{
    qDebug() << "---------------------------- *** [Send hid cmd] *** ---------------------------- R:" << r << " G:" << g
             << " B:" << b;
    sendLcdSetting(1, r, g, b);
}

// ---- LCD firmware ----------------------------------------------------------

QByteArray DLcdScreenAbout::firmwareImage() const
{
    // The device name picks the image; a name that is not a plain model name
    // picks none.
    if (!LcdPacket::isPlainModelName(m_hidName))
        return QByteArray();
    // The image comes from the application's Qt resources under a path built from the model name.
    QFile file(QStringLiteral(":/images/UpdateHex/%1_Lcd.bin").arg(m_hidName));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Reads at most FirmwareSendSize bytes, so a longer file is cut off.
    QByteArray image = file.read(LcdPacket::FirmwareSendSize);
    if (image.isEmpty())
        return QByteArray();
    // A shorter image is padded with zero bytes, so any non-empty result has exactly
    // FirmwareSendSize bytes.
    image.append(QByteArray(LcdPacket::FirmwareSendSize - image.size(), '\0'));
    return image;
}

void DLcdScreenAbout::on_pushButton_LcdFirmwareUpgrade_clicked()
{
    if (m_is24GMode == 1) {
        showNotice(tr("Is not support firmware upgrade in 2.4G mode"));
        return;
    }
    BusyScope busy(this);
    m_replyArrived = false;
    ui->progressBar_LcdUpgrade->setValue(0);
    ui->progressBar_LcdUpgrade->repaint();
    ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("0%"));
    m_downloadProgress = -1;
    // Same starting state as an image download: the first packet goes out without waiting.
    m_packetAcked = true;
    m_transferOk = true;

    // Asked again so that m_mustUpgrade reflects the device at this moment.
    hidReportFrame inquiry = LcdPacket::productInfoInquiry();
    if (writeReport(inquiry) < 0) {
        qDebug() << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return;
    }
    if (!waitForFlag(m_replyArrived, m_replyTimeoutMs)) {
        if (!m_closing)
            showNotice(tr("Failed to start the upgrade, Please try again"));
        return;
    }
    qDebug() << "-------------------------------------------------- Start LCD firwareUpgrade Download... " << nowMs();

    // A device reporting status 2 skips the image and version checks. Otherwise a missing image or
    // an up-to-date version ends here.
    if (!m_mustUpgrade) {
        if (firmwareImage().isEmpty()) {
            if (!m_closing)
                showNotice(tr("There is no firmware image for this keyboard"));
            return;
        }
        const LcdProductInfo &info = DDataManager::instance()->m_lcdProductInfo;
        // The version is taken from section6 up to its first zero byte or the field's end,
        // whichever comes first.
        const QByteArray version(info.section6, static_cast<int>(qstrnlen(info.section6, sizeof(info.section6))));
        if (!LcdPacket::firmwareUpgradeDue(version.constData())) {
            showNotice(tr("Latest version, no update required"));
            qDebug() << "---------------------------------------------------- END LCD firwareUpgrade Download... "
                     << nowMs();
            return;
        }
    }

    m_maskWidget->show();
    m_maskWidget->raise();
    // The transfer runs with the cover shown, and the cover is hidden afterwards whatever the
    // result.
    const bool ok = downloadLcdFirmware();
    if (!m_closing) {
        if (ok) {
            // Asks for product info again through onUiInitOver, which can ask about upgrading
            // again if the device still reports status 2, and may close the dialog when the answer
            // is No.
            onUiInitOver();
            if (!m_closing)
                showNotice(tr("Upgrade successful"));
        } else {
            showNotice(tr("Upgrade failed"));
        }
    }
    m_maskWidget->hide();
    qDebug() << "---------------------------------------------------- END LCD firwareUpgrade Download... " << nowMs();
}

bool DLcdScreenAbout::downloadLcdFirmware()
{
    // The image first: the LCD controller is not switched into its download
    // when there is nothing to send it.
    const QByteArray image = firmwareImage();
    // Only an empty or unreadable image fails here, since firmwareImage pads every other image to
    // this size.
    if (image.size() != LcdPacket::FirmwareSendSize) {
        qDebug() << "Open file error !";
        return false;
    }
    // The LcdFirmwareStart answer must arrive before any data packet is sent.
    m_replyArrived = false;
    hidReportFrame start = LcdPacket::firmwareStartPacket();
    if (writeReport(start) < 0) {
        qDebug() << "---------- *** Inquire [LCD Firmware Upgrade] Failed *** ----------";
        return false;
    }
    if (!waitForFlag(m_replyArrived, m_replyTimeoutMs))
        return false;
    // No resends before the first data packet.
    m_hasLastPacket = false;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(image.constData());
    // Each packet is built from its index into the image, FirmwarePacketCount packets in all.
    for (int index = 0; index < LcdPacket::FirmwarePacketCount; ++index) {
        const hidReportFrame packet = LcdPacket::firmwarePacket(bytes, index);
        updateUpgradeProgress(index + 1, LcdPacket::FirmwarePacketCount);
        if (!m_transferOk)
            return false;
        sendLcdPacketWithRetry(packet.data());
    }
    if (m_transferOk) {
        const hidReportFrame end = LcdPacket::firmwareEndPacket();
        sendLcdPacketWithRetry(end.data());
    }
    // The screen has the firmware only when it took the end packet.
    if (m_transferOk)
        waitForAcknowledgement();
    return m_transferOk;
}

void DLcdScreenAbout::updateUpgradeProgress(int packetsDone, int packetCount)
{
    // For example, 37 of 200 packets gives 18.5%, shown as 18; the value only rises.
    const int v = static_cast<int>(static_cast<float>(packetsDone) / static_cast<float>(packetCount) * 100.0f);
    if (v > m_downloadProgress) {
        m_downloadProgress = v;
        ui->progressBar_LcdUpgrade->setValue(v);
        ui->progressBar_LcdUpgrade->repaint();
        ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("%1%").arg(v));
    }
}
