#pragma once

#include "hidReportFrame.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

class CbNotice;
class MainHidInterFace;
class QBoxLayout;
class QButtonGroup;
class QMessageBox;
class QMovie;
class SliderToolArea;
class WidgetImageOperate;

namespace Ui {
class DLcdScreenAbout;
}

// The LCD screen dialog of keyboards with a screen: pictures and GIFs cropped
// to the screen and downloaded with acknowledged packets, the LCD settings and
// the LCD firmware. Opened modally by the main window.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DLcdScreenAbout(QWidget *parent = nullptr);
    ~DLcdScreenAbout() override;

    void setHidInterface(MainHidInterFace *hidInterface);
    // Closes for a device that went away; a running transfer ends at its next check.
    void closeWindow();

    // Transfers, public for the tools that drive them.
    void downloadImageData(const QString &path, int width, int height, int frameCount, int frameIndex);
    void sendLcdPacketWithRetry(const unsigned char *packet);
    bool downloadLcdFirmware();
    void updateDownloadProgress(int packetsDone, int packetsPerFrame, int frameCount, int frameIndex);
    void updateUpgradeProgress(int packetsDone, int packetCount);
    // Whether a transfer or the start of the device dialogue is waiting for the device.
    bool isBusy() const { return m_busyDepth > 0; }
    // The firmware image of the device's model; empty when there is none.
    QByteArray firmwareImage() const;

    Ui::DLcdScreenAbout *ui;
    // The device's interface; null once the device's link has gone.
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidName;
    QString m_hidPath; // the device whose LCD replies the dialog takes
    CbNotice *m_notice = nullptr;
    QString m_openFilePath;
    QString m_gifTempDir;
    QString m_downloadTempDir;
    bool m_isSettingFromDevice = false;
    SliderToolArea *m_speedSlider = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    int m_lcdWidth = 160;
    int m_lcdHeight = 96;
    float m_lcdRatio = 1.6666666f;
    int m_imageType = 0;
    WidgetImageOperate *m_imageOperate = nullptr;
    QMovie *m_gifMovie = nullptr;
    int m_gifLastFrameIndex = 0;
    QStringList m_gifFramePaths;
    QBoxLayout *m_gifFrameLayout = nullptr;
    QPixmap m_currentImage;
    QList<QPixmap> m_gifImageList;
    bool m_gifSplitting = false; // a GIF is being split into frames
    QWidget *m_maskWidget = nullptr;
    QButtonGroup *m_targetGroup = nullptr;
    int m_downloadTarget = 0;
    int m_downloadProgress = -1;
    int m_is24GMode = 0;

    // Transfer state.
    bool m_replyArrived = false;
    bool m_mustUpgrade = false;
    bool m_packetAcked = false;
    bool m_transferOk = true;
    hidReportFrame m_lastPacket;
    bool m_hasLastPacket = false;

    // Waits for a device answer, in milliseconds.
    int m_replyTimeoutMs = 800;
    int m_ackTimeoutMs = 200;

signals:
    void sigSettingsWindowClose();
    void sigInitUiIsOver_LCD();

public slots:
    void onSpeedSliderValueChanged(int valueSpeed);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onColorItemSelcSignal(QColor color);
    void onUiInitOver();
    void onBackDealAfterImage(QPixmap pixmap);
    void onGitFrameChanged(int frameNumber);
    void onBackDealAfterImageGif(QList<QPixmap> pixmapList);
    void on_lineEdit_R_textChanged(QString arg1);
    void on_lineEdit_G_textChanged(QString arg1);
    void on_lineEdit_B_textChanged(QString arg1);
    void onCurIndexChangedDownImageSel(int selIndex);
    void on_pushButton_Close_clicked();
    void on_pushButton_OpenPicture_clicked();
    void on_pushButton_OpenGif_clicked();
    void on_pushButton_DownloadImage_clicked();
    void on_pushButton_LcdFirmwareUpgrade_clicked();

public:
    // One LCD reply of the device at hidPath, relayed by the main window;
    // replies of other devices are not for this dialog.
    void onLcdScreenResponseFrom(const QString &hidPath, int cmd, int backStatus);
    // One LCD reply of the dialog's own device.
    void onLcdScreenResponse(int cmd, int backStatus);

    // The two source steps after the file dialogs, for callers that already
    // have a file.
    void openPictureFile(const QString &path);
    void openGifFile(const QString &path);

protected:
    void reject() override;

private:
    class BusyScope;
    friend class BusyScope;

    void initWidgetValues();
    void clearGifTempDir();
    void clearDownloadTempDir();
    void applyLcdConfig();
    void applyColorFromEdits();
    void sendLcdColor(int r, int g, int b);
    void sendLcdSetting(int item, int v1, int v2 = 0, int v3 = 0);
    void setSwatch(int r, int g, int b);
    void resetDownloadProgress();
    void resizeForRatio();
    void showNotice(const QString &text);
    bool waitForFlag(const bool &flag, int timeoutMs);
    int writeReport(hidReportFrame &report);
    // The steps every close path shares; the actual close waits for a
    // running transfer loop to unwind.
    void finishClose();
    // Whether a picked image file can be opened within the limits; shows why
    // not when it cannot.
    bool acceptImageFile(const QString &path, bool isGif);
    // Stops a GIF split that cannot be finished and tells why.
    void onGifSplitBroken(const QString &notice);
    // Stops a running GIF split, so its frames never replace another source.
    void stopGifSplit();
    void clearGifStrip();
    // Waits for the acknowledgement of the last packet sent, sending it again
    // up to three times; false (and the transfer ended) when none comes.
    bool waitForAcknowledgement();

    int m_busyDepth = 0;
    bool m_closing = false;
    bool m_closePending = false;
    QMessageBox *m_question = nullptr; // the required-upgrade question while it is open
};
