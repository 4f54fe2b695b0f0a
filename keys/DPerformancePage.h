#pragma once

#include <QByteArray>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DPerformancePage;
}

// The keyboard performance page of the tool strip: the Windows-key lock
// options of the current profile (kept, their boxes hidden), the light and
// keyboard sleep times of a wireless keyboard, and the reset of the profile.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setFilePath(const char *macroFilePath, const char *profileFilePath);
    // Shows the sleep-time row only for hidDeviceType 3 (wireless keyboards).
    void setDeviceType(int hidDeviceType);
    // Shows the current profile's options and sleep times.
    void loadProfileSetting();
    void setThemeStyleSheet();
    void retranslateUi();

    Ui::DPerformancePage *ui;
    int m_profileIndex = 1;
    int m_hidDeviceType = 1;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_macroFilePath;
    QByteArray m_profileFilePath;

signals:
    void sigResetoreCurrentProfile();
    // Both times in seconds.
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_pushButton_SubmitSleepTime_clicked();

private:
    void saveFeatures();
};
