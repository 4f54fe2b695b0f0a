#pragma once

#include "colorInfoData.h"
#include "customKeyInfo.h"
#include "hidStructInfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>

class DDeviceHidCmdSend;
class DDeviceKeyPath;
class DProfileKeyCache;
class MainHidInterFace;
class keyboardButCustom;
class lightDealMain;
class mouseLightDealMain;
class xmlInterface;

// The link to one opened device (keyboard, mouse or 2.4 GHz receiver). It owns
// the device's I/O thread and report builder, runs the opening sequence
// (serial number, time, light configuration and light-mode lists) and parses
// the device's replies on the GUI thread. The keys, multimedia keys and mouse
// buttons of app mode are handled by its key path (DDeviceKeyPath), which the
// device's reader thread hands every input report first and which has a
// thread of the link's own for macro playback; the link hands it the
// profile's key items and the mode, asks it to stop macros, and does on the
// GUI thread what the key path asks for there.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // The device's profile file. The link works on the profile the file has
    // current, from now on and after every later write of the file.
    void setXml(xmlInterface *xml, const char *profilePath);
    void setCurrentProfileIndex(int index);
    // 0 app mode: the program performs the keys' functions; 1 on-board mode:
    // the device does.
    int mode() const { return m_mode; }
    void setMode(int mode);
    void openDevice(hidStructInfo info);
    void inquireLcdConfig();
    void inquireLightConfig();
    void saveLightConfigToProfile(int side);

    // Reply parsers of the reports the key path hands on; each takes
    // ownership of the 64-byte report copy.
    void parseKeyboardReport(unsigned char *data);
    void parseMouseReport(unsigned char *data);

    // Stops every playing macro and releases what they hold (on the key path).
    void stopAllMacro();
    // The device is gone: the link closes it, says nothing more, and ends its
    // threads without waiting for them (the I/O thread first, then the key
    // path, which stops its macros); once both have ended it deletes itself
    // on the event loop (deleteLater), where replies still on their way to
    // it are dropped. Whoever keeps a pointer to the link, or to its
    // interface, lets go of it before calling this.
    void retire();
    // Runs fn on the key path's thread with the key path and returns when it
    // ran (for tests and benchmarks that look at its state).
    void callKeyPath(const std::function<void(DDeviceKeyPath &)> &fn);

    // The longest serial number a device reports.
    static constexpr int SerialNumberLength = 32;
    // A serial number a keyboard or mouse keeps: 32 characters, whichever.
    static bool isValidSerialNumber(const QString &sn);
    // How earlier versions named a device's profile folder: letters and
    // digits kept, every other character written as two hexadecimal digits.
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
    bool m_isReady = false;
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
    // The mouse's sniper key is held: its DPI table carries the sniper level.
    bool m_sniperHeld = false;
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
    // The device's serial number is known now or has changed (m_strSN).
    void sigSerialNumberKnown();
    // The device stopped answering and could not be opened again; the link
    // reads and sends nothing more.
    void sigDeviceLost(QString path);

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // An input report given to the link (the I/O thread hands its reports
    // to the key path itself): it goes on to the key path; takes ownership
    // of the copy.
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);

private slots:
    // The store wrote a file: when it is this link's profile file, its key
    // items are read again and handed to the key path.
    void onStoreFileWritten(const QString &path);
    // A report the key path handed on.
    void onKeyPathReport(const QByteArray &report);
    // What the key path asks of the GUI thread.
    void onPasteText(const QString &text);
    void reactiveLight(int code, int pressed);
    void mouseReactiveLight(int code, int pressed);

private:
    void reloadKeyCache();
    // The current profile the link's file names becomes the link's.
    void takeProfileIndexOfFile();
    QString m_profileFileName; // m_profilePath decoded and cleaned
    int m_mode = 0;
    // The device is a 2.4 GHz receiver: its USB product string, or the name
    // it was opened with, is "Dongle". Decided when it is opened and kept for
    // the link's life, whatever name the keyboard behind it gives it later.
    bool m_isReceiver = false;
    // The key path and its thread; the link touches the key path only
    // through its setters and queued calls.
    QThread m_keyThread;
    DDeviceKeyPath *m_keyPath = nullptr;
    // Set while the link is being destroyed or retired.
    bool m_closing = false;
    bool m_retiring = false;
    bool m_keyThreadEnding = false;
    void endKeyThread();
    // Light records the device has sent (0x07 and 0x08 replies).
    bool m_keyboardLightReceived = false;
    bool m_sideLightReceived = false;

    bool hasProfile() const;
    std::string profilePath() const;
    QByteArray profileKey() const;
    // Runs fn on the key path's thread later; the key path goes on without waiting.
    void postToKeyPath(std::function<void(DDeviceKeyPath &)> fn);

    void handleStatusReport(const unsigned char *data);
    void handleReplyOfBothModes(unsigned char command, const unsigned char *data);
    void handleLightModeList(const unsigned char *data, bool side);
    void handleLightRecord(const unsigned char *data, int side);
    void handleIdentityText(const unsigned char *data);
    void handleLcdConfig(const unsigned char *data);
    void handleLcdProductInfo(const unsigned char *data);
    void handleMouseLightModeLists(const unsigned char *data);
};
