#pragma once

#include "hidStructInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class DDeviceKeyboardLink;
class MainHidInterFace;
class lightDealMain;
class mouseLightDealMain;
class xmlInterface;

// The DEVICE page: the connected devices with one link each, the current
// device and its views. This part keeps the device list, creates, opens and
// closes the device links, relays their signals and republishes the list.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void setXmlPath(const char *macroFilePath, xmlInterface *xml);
    int showTipInfoDia();
    void saveCurrentLightMode();
    void openFirstDevice();
    bool updateHidDeviceList(QList<hidStructInfo> list);
    void hidDeviceConnectChanged(bool isInsert, QString hidPath);
    void createDeviceLink(hidStructInfo info);
    void createDeviceView(hidStructInfo info);
    void updataAllUI();
    void changAppTheme();
    void resetMainPageTab();
    void inquireLcdConfig();
    void setUpgradeDeviceInfo(bool pending, QString hidPath, QString sn);

    // Path of the profile file of a device, inside the user configuration
    // directory; empty when the name or serial number cannot form a safe path.
    static QString profileFilePathFor(const QString &hidName, const QString &serialNumber);

    int m_stopPageIndexp = -1;
    bool m_isLightChangeUnsaved = false;
    QWidget *m_tipMaskWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
    char m_macroFilePath[256] = {};
    char m_profileFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    QElapsedTimer m_waitTimer;
    int m_profileIndex = 1;
    int m_linkCount = 0;
    bool m_isFirstDeviceOpened = false;
    bool m_hasOpenedDevice = false;
    lightDealMain *m_lightDealMain = nullptr;
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    bool m_isDeviceListBuilt = false;
    QStringList m_knownHidPaths;
    QStringList m_currentHidPaths;
    // Path of the current device (the device whose views the page shows).
    QString m_currentHidPath;
    MainHidInterFace *m_currentInterface = nullptr;
    DDeviceKeyboardLink *m_currentLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_deviceLinkMap;
    // Every link created in this run; links of removed devices stay alive
    // (signals may still be queued for them) until the page goes.
    QList<DDeviceKeyboardLink *> m_createdLinks;
    hidStructInfo m_currentHidInfo {};
    int m_deviceMode = 0;
    bool m_isUpgradePending = false;
    QString m_upgradeHidPath;
    QString m_upgradeSn;
    int m_connectionType = 0;
    QMap<int, int> m_vkToHidMap;
    // Longest wait for a new link to report ready, in milliseconds.
    int m_linkReadyTimeoutMs = 1500;

signals:
    void sigHidDeviceListUpdate(QList<hidStructInfo>);
    void sigHomePageDeviceItemClicked(QString);
    void sigMacroListHaveChangedSendToDevice(QString, QString);
    void sigHookKeyboardRecviveStreamToDevice(int, int, int);
    void sigCloseWindowForThis_DevicePage();
    void sig24GDongleIsInvalid(QString strCurrentHidPath, QString strCurrentHidName);
    void sigUsbHidConnectIsInvalid();
    void sigQN9080Recv0x0bCmd_MainPage(int recvNum);
    void sigOpenLedScreen();
    void sigRecvedLcdScreenBack_Response02(int cmd, int backStatus);

public slots:
    void onHomePageDeviceItemClicked(QString hidPath);
    void onInitLoadHid(QString strHidName, int connectFrom);
    void onTipInfoDiaClose();

    // Slots of the device links' signals.
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool activated);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRuningOnboardDownloadStatus(int statusNum);
    void onRuningMouse0x47Cmd();
    void onSendChargingStatusAndElectricity(
        int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);

private:
    void makeCurrent(const QString &path);
    void forgetDevice(const QString &path);
    QString firstRealDevicePath() const;
};
