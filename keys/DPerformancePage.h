#pragma once

#include <QByteArray>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

// The keyboard performance page of the tool strip (profile reset, sleep
// times). This first form keeps what the device page hands it.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setFilePath(const char *macroFilePath, const char *profileFilePath);
    void loadProfileSetting();
    void setThemeStyleSheet();
    void retranslateUi();

    int m_profileIndex = 1;
    int m_hidDeviceType = 1;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_macroFilePath;
    QByteArray m_profileFilePath;

signals:
    void sigResetoreCurrentProfile();
    void sigLightAndKeyboardSleepTime(int lightSeconds, int keyboardMinutes);
};
