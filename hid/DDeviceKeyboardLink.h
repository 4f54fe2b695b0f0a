#pragma once

#include "colorInfoData.h"
#include "customKeyInfo.h"
#include "hidStructInfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class DDeviceHidCmdSend;
class DProfileKeyCache;
class MainHidInterFace;
class keyboardButCustom;
class lightDealMain;
class mouseLightDealMain;
class playMacroThread;
class xmlInterface;

// The link to one opened device (keyboard, mouse or 2.4 GHz receiver). It owns
// the device's I/O thread and report builder, runs the opening sequence
// (serial number, time, light configuration and light-mode lists), parses the
// device's reports and, in app mode, performs the function the current
// profile gives each pressed key or mouse button and sends the resulting
// report back. Everything runs on the GUI thread.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    void setXml(xmlInterface *xml, const char *profilePath);
    void setCurrentProfileIndex(int index);
    void openDevice(hidStructInfo info);
    void inquireLcdConfig();
    void inquireLightConfig();
    void saveLightConfigToProfile(int side);

    // Reply parsers; each takes ownership of the 64-byte report copy.
    void parseKeyboardReport(unsigned char *data);
    void parseMouseReport(unsigned char *data);

    // App-mode key functions.
    void runKeyFunction(int command, int bitmapByte, int code, int pressed);
    void runMouseKeyFunction(int code, int pressed);
    void setMouseKeyOverride(int value, int pressed);
    void updateSixKeyBuffer(int usage, int pressed);
    void applyKeyCombination(const QString &value, int pressed);
    void sendMultimediaKey(int value, int pressed);
    void sendMouseKey(int value, int pressed);
    void typeTextByPaste(const QString &text, int pressed);
    void applySystemShortcut(int value, int pressed);

    // Macro playback.
    void startKeyMacro(int mode, int repeatNum, int macroIndex, int keyCode, int pressed);
    void stopAllMacro();

    // Serial numbers of the form the program keeps: 32 letters and digits.
    static bool isValidSerialNumber(const QString &sn);
    // A serial number as it may stand in a path: letters and digits kept,
    // every other character written as two hexadecimal digits.
    static QString pathSafeSerialNumber(const QString &sn);
    // The device name of an identity text: its second-to-last comma field.
    static QString nameFromIdentityText(const QString &text);

    int m_linkIndex;
    MainHidInterFace *m_hidInterface = nullptr;
    hidStructInfo m_hidInfo {};
    DDeviceHidCmdSend *m_cmdSend = nullptr;
    xmlInterface *m_xml = nullptr;
    char *m_profilePath;
    int m_currentProfileIndex = 1;
    bool m_lightListsReceived = false;
    QString m_strSN;
    bool m_deviceOnboardFlag = false;
    QList<int> m_modifierUsages { 224, 225, 226, 227, 228, 229, 230, 231 };
    QList<int> m_modifierBits { 1, 2, 4, 8, 16, 32, 64, 128 };
    bool m_isReady = false;
    QList<int> m_mouseButtonBits { 1, 2, 4, 8, 16, 32 };
    // Mouse button bits whose function the link performs itself; they are
    // taken out of the echoed button byte.
    int m_temporaryNum = 0;
    QMutex m_keyReportMutex;
    unsigned char m_lastKeyReport[8] = {};
    unsigned char sixKeyReport[8] = {};
    int m_sixKeyFill = 2;
    unsigned char m_multimediaReport[4] = {};

    // One group per bitmap byte of the multimedia report.
    struct MultimediaGroup
    {
        int heldBits = 0;
        unsigned char lastReceived = 0;
        QList<int> bits;
        QList<int> codes;
    };
    MultimediaGroup m_multimediaGroups[3];

    QMap<int, playMacroThread *> m_keyMacroThreads;
    QList<playMacroThread *> m_runningMacroThreads;
    unsigned char m_mouseReport[2] = {};
    bool m_mouseReportActive = false;
    QList<int> m_keyboardLightTypeList;
    int m_keyboardSpeedMax = 0;
    int m_keyboardBrightnessMax = 0;
    QList<int> m_sideLightTypeList;
    int m_sideSpeedMax = 0;
    int m_sideBrightnessMax = 0;
    QList<int> m_lightTypeList;
    int m_lightSpeedMax = 0;
    int m_lightBrightnessMax = 0;
    QList<int> m_scrollLightTypeList;
    int m_scrollSpeedMax = 0;
    int m_scrollBrightnessMax = 0;
    QList<int> m_logoLightTypeList;
    int m_logoSpeedMax = 0;
    int m_logoBrightnessMax = 0;
    int m_keyboardLightType = -1;
    lightDealMain *m_lightEngine = nullptr;
    QMap<int, keyboardButCustom *> m_keyLightItems;
    mouseLightDealMain *m_mouseLightEngine = nullptr;
    int m_mouseLightType = 2;
    int m_scrollLightType = 2;
    int m_logoLightType = 2;
    int m_mode = 0;
    QString m_strRestoreSN;
    colorInfoData m_lastKeyboardLight {};
    colorInfoData m_lastSideLight {};
    bool m_lightConfigSeen = false;
    int m_customLightIndex = 0;

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();
    void sigSendChargingStatusAndElectricity(
        int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigSleepTimeSetSuccessful();
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigRecvedLcdScreenBack_Response01(int cmd, int backStatus);
    // The light-mode lists with their maxima have arrived: a keyboard's with
    // its side list (which its keyboard list asks for), a mouse's at once.
    void sigLightModeListsReceived();
    // The device stopped answering and could not be opened again; the link
    // reads and sends nothing more.
    void sigDeviceLost(QString path);

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();
    void onPlayMacroThreadOver();

private slots:
    // The store wrote a file: when it is this link's profile file, its key
    // items are read again before the next report is handled.
    void onStoreFileWritten(const QString &path);

private:
    void reloadKeyCache();
    void ensureKeyCacheFresh();
    // The current profile's key items, bound macros and feature switches.
    std::unique_ptr<DProfileKeyCache> m_keyCache;
    bool m_keyCacheStale = false;
    QString m_profileFileName; // m_profilePath decoded and cleaned
    // What a key press did, kept until the key's release undoes exactly that.
    struct KeyAction
    {
        int operateType = -1;
        QByteArray value;
        int mode = 0;
        int repeatNum = 0;
    };
    // Keys and buttons the link has seen pressed, with the action of the press.
    QMap<qint64, KeyAction> m_heldKeyActions;
    QMap<int, KeyAction> m_heldMouseActions;
    // Set while the link is being destroyed.
    bool m_closing = false;
    // Light records the device has sent (0x07 and 0x08 replies).
    bool m_keyboardLightReceived = false;
    bool m_sideLightReceived = false;
    // Usages and mouse buttons each playing macro holds down.
    struct MacroHeld
    {
        QList<int> usages;
        int mouseButtons = 0;
    };
    QMap<playMacroThread *, MacroHeld> m_macroHeld;

    void runKeyFunctionAt(int command, int bitmapByte, int code, int pressed, int bitIndex);
    KeyAction lookUpKeyAction(int code);
    bool hasProfile() const;
    std::string profilePath() const;
    QByteArray profileKey() const;
    void reactiveLight(int code, int pressed);

    void handleStatusReport(const unsigned char *data);
    void handleKeyReport(const unsigned char *data);
    void handleReplyOfBothModes(unsigned char command, const unsigned char *data);
    void filterEchoByFeatures();
    void handleMultimediaReport(const unsigned char *data);
    void handleLightModeList(const unsigned char *data, bool side);
    void handleLightRecord(const unsigned char *data, int side);
    void handleIdentityText(const unsigned char *data);
    void handleLcdConfig(const unsigned char *data);
    void handleLcdProductInfo(const unsigned char *data);
    void handleMouseButtons(unsigned char *data);
    void handleMouseLightModeLists(const unsigned char *data);
    void removeUsageAt(int position);

    void sendSixKeyReport();
    void sendMouseKeyReport();
    void applyMouseFunction(int value, int pressed);
    void sendMultimediaReport();
    playMacroThread *createMacroThread(bool reportOver, int macroIndex);
    void forgetMacroThread(playMacroThread *thread);
};
