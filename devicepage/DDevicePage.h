#pragma once

#include "colorInfoData.h"
#include "customKeyInfo.h"
#include "hidStructInfo.h"
#include "macroEventInfo.h"

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <list>
#include <string>

class ArrowWidget;
struct CustomLedInfo;
class CbNotice;
class ColorWheelTool;
class CustomButton;
class DChangProfilePage;
class DChangeKeyPage;
class DCustomEventListPage;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class DDeviceListItem;
struct dpiInfoData;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyConfigFunctionPage;
class DKeyDisablePage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DKeyboardLightCustomEventPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DMultimediaPage;
class DOnboardPage;
class DPerformancePage;
class DResetDefaultPage;
class DSideLightCustomEventPage;
class DSoftKeyboardPage;
class DTipInfoDia;
class DmouseConfigView;
class MainHidInterFace;
class QBoxLayout;
class QEventLoop;
class QButtonGroup;
class QLayout;
class QMovie;
class QTimer;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class onboardProfileMenuToolWidget;
class profileListItem;
class xmlInterface;

namespace Ui {
class DDevicePage;
}

// The DEVICE page: the strip of connected devices with one link each, the
// views of the current device, its loading (with the creation of its profile
// file), the receiver and battery state, and the PC profiles of the device.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // Operations of the main window.
    void setXmlPath(const char *macroFilePath, xmlInterface *xml);
    int showTipInfoDia();
    void saveCurrentLightMode();
    void resetMainPageTab();
    // The LCD configuration inquiry to the device of an LCD dialog's
    // interface; none when that device has gone.
    void inquireLcdConfig(const MainHidInterFace *hid);
    void openFirstDevice();
    bool updateHidDeviceList(QList<hidStructInfo> list);
    void hidDeviceConnectChanged(bool isInsert, QString hidPath);
    // Takes a new list of the plugged devices: builds the strip from the
    // first, and after that removes the rows of the devices gone and adds
    // those of the devices come, removals first, one device per step.
    void takeHidList(const QList<hidStructInfo> &list);
    void setUpgradeDeviceInfo(bool pending, QString hidPath, QString sn);
    void updataAllUI();
    void changAppTheme();
    // A supported device is plugged in but may not be opened (no permission):
    // the empty page says so instead of "Device not connected", and the view
    // of a device that opened says so above it.
    void setNoPermissionDevice(bool present);

    // Device list, views and loading.
    // Opens the link of a device and starts reading its profile file ahead,
    // so that the page can build the device's views meanwhile; the link gets
    // the file from giveLinkItsProfile.
    DDeviceKeyboardLink *createDeviceLink(hidStructInfo info);
    void giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info);
    // The shown device's load that stopped for want of its serial number
    // runs once the number is known, as a click on its row would.
    void finishLoadWithSerialNumber(DDeviceKeyboardLink *link);
    void clearDeviceList();
    void createDeviceView(hidStructInfo info);

    // Frame.
    QPoint noticePos() const;
    void updateLayoutMargins();
    void resetAllButtons();
    void showNotice(const QString &text);
    // Shows the key-function menu (Custom tab) when another tab or page hides
    // it and the device is open.
    void showKeyFunctionPanel();

    // PC profiles.
    void updateProfileList(int reason);
    void loadKeyboardProfile(int profileIndex);
    bool addKeyboardLightDefaults(int profileIndex);
    bool addKeyboardLightDefaults(const std::string &path, int profileIndex);
    // Writes a fresh profile of the index, with its defaults, to a scratch file
    // of its own (default lights and schemes); true when the file holds it.
    bool buildResetProfile(const std::string &fresh, int profileIndex, const char *name);
    bool addMouseProfileDefaults(int profileIndex);
    bool addMouseProfileDefaults(int profileIndex, const std::string &path);

    // Services of the key assignment, lighting editor and mouse configuration
    // that the device page itself relies on.
    void resetKeyFunctionButtons();
    void resetKeyboardLightButtons();
    void resetSideLightButtons();
    void resetScrollLogoLightButtons();
    void updateKeyboardLightModes();
    void updateSideLightModes();
    void updateMouseLightModes();
    void enterLightPage();
    void keyBoardLedType(int ledType);
    bool createDefaultCustomLight(int profileIndex);
    void updateCustomLightList();
    void stopLightSynchronize();
    // Empties the light frames queued for the page's device.
    void dropQueuedLightFrames();
    void applyMouseProfile(int profileIndex);
    void loadMouseDpiColors();
    void showOnboardExplainDia();

    // Path of the profile file of a device, inside the user configuration
    // directory; empty when the name cannot form a safe path or there is no
    // serial number. The folder is named by profileFolderName.
    static QString profileFilePathFor(const QString &hidName, const QString &serialNumber);
    // The folder of a serial number's files: letters and digits kept, every
    // other character spelled out behind a marker; one folder per serial.
    static QString profileFolderName(const QString &serialNumber);
    // File that an export of a profile writes into a folder: the profile name
    // made safe as one file name, so the file stays in that folder.
    static QString exportFilePathFor(const QString &folder, const QString &profileName, const QString &profileIndex);
    // Whether a file is a profile file (root element Parameters) of a sane size.
    static bool isProfileFile(const QString &path);
    // The light payload (bytes 6 to 17) of a light setting report.
    static void putLightPayload(unsigned char *report, const colorInfoData &data, bool staticSingleColour);

    // Largest profile file accepted for import.
    static constexpr qint64 kMaxImportFileSize = 8 * 1024 * 1024;
    static constexpr int kMaxProfiles = 10;

    Ui::DDevicePage *ui;
    bool m_isLightTabOpen = false;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    int m_stopPageIndexp = -1;
    bool m_isLightOn = true;
    bool m_isLightChangeUnsaved = false;
    bool m_lightSwitchBusy = false; // the light switch waits for its write
    DTipInfoDia *m_tipInfoDia = nullptr;
    QWidget *m_tipMaskWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
    ArrowWidget *m_arrowMenu = nullptr;
    keyboardPage *m_keyboardPage = nullptr;
    keyboardImagePage *m_keyboardImagePage = nullptr;
    QWidget *m_keyViewContainer = nullptr;
    keyboardButCustom *m_selectedKeyButton = nullptr;
    QMap<int, QString> m_hidKeyNameMap;
    QStringList m_customKeyList;
    int m_languageNum = 31;
    bool m_isKeyboardLoaded = false;
    bool m_noPermissionDevice = false;
    int m_selectedKeyDec = -1;
    QString m_selectedKeyChar;
    int m_selectedMouseButton = 0;
    char m_macroFilePath[256] = {};
    char m_profileFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    char m_onboardProFilePath[256] = {};
    char m_onboardDefaultFilePath[256] = {};
    char m_onboardFN1FilePath[256] = {};
    char m_onboardNewFNFilePath[256] = {};
    QBoxLayout *m_deviceListLayout = nullptr;
    QLayout *m_profileListLayout = nullptr;
    QList<DCustomLightListItem *> m_customLightItemList;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_keyFunctionMenuId = -1;
    int m_keyboardLightModeId = -1;
    int m_sideLightModeId = -1;
    int m_scrollLogoLightModeId = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_profileIndex = 1;
    int m_keyboardLightUsingIndex = 2;
    int m_sideLightUsingIndex = 2;
    int m_ledOpenOrClose = 0;
    int m_lightSynchronizeStatus = 0;
    int m_mouseRingUsingIndex = 2;
    int m_mouseScrollUsingIndex = 2;
    int m_mouseLogoUsingIndex = 2;
    QString m_currentProfileIndexText;
    QString m_currentProfileName;
    bool m_switchToFirstProfileRow = false;
    int m_linkCount = 0;
    bool m_isFirstDeviceOpened = false;
    bool m_hasOpenedDevice = false;

    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DMacroCmdPage *m_macroCmdPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DKeyboardLightCustomEventPage *m_keyboardLightCustomEventPage = nullptr;
    DSideLightCustomEventPage *m_sideLightCustomEventPage = nullptr;
    DKeyConfigFunctionPage *m_keyConfigFunctionPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DSoftKeyboardPage *m_softKeyboardPage = nullptr;
    DmouseConfigView *m_mouseConfigView = nullptr;
    DMousePerformanceView *m_mousePerformanceView = nullptr;
    ColorWheelTool *m_colorWheelTool = nullptr;
    lightDealMain *m_lightDealMain = nullptr;

    QList<DDeviceListItem *> m_deviceItemList;
    DDeviceListItem *m_oldDeviceItem = nullptr;
    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, DDeviceListItem *> m_deviceItemMap;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    bool m_isDeviceListBuilt = false;
    QStringList m_knownHidPaths;
    QStringList m_currentHidPaths;
    profileListItem *m_currentProfileItem = nullptr;
    QList<profileListItem *> m_profileItemList;
    bool m_isMouseProfileLoaded = false;
    MainHidInterFace *m_currentInterface = nullptr;
    DDeviceKeyboardLink *m_currentLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_deviceLinkMap;
    // The links of the devices in the list. A link whose device goes leaves
    // it and is retired: it ends its threads and deletes itself later
    // (signals may still be queued for it); the page deletes those still
    // retiring when it goes.
    QList<DDeviceKeyboardLink *> m_createdLinks;
    QList<QPointer<DDeviceKeyboardLink>> m_retiringLinks;
    hidStructInfo m_currentHidInfo {};
    DMousePage *m_mousePage = nullptr;
    DMouseLightPage *m_mouseLightPage = nullptr;
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    bool m_supportOnboard = true;
    int m_deviceMode = 0;
    int m_onboardLayer = 0;
    int m_hidDeviceType = 1;
    DOnboardPage *m_onboardPage = nullptr;
    // An action run from a widget of the device (a menu item, the on-board
    // view's key menu) may wait in an event loop (a question, a dialog)
    // while the page lets go of the device. The widgets let go of meanwhile
    // are hidden at once and deleted once the outermost such action has
    // returned, so that none is freed under the code that runs from it.
    class HeldAction
    {
    public:
        explicit HeldAction(DDevicePage *page);
        ~HeldAction();
        Q_DISABLE_COPY(HeldAction)

    private:
        DDevicePage *m_page;
    };
    QList<QPointer<QWidget>> m_retiredWidgets;
    int m_heldActionDepth = 0;
    // Lets go of a widget of the device: hidden now, deleted later.
    void dropWidget(QWidget *widget);
    int m_onboardSelectedKeyDec = -1;
    QString m_onboardSelectedKeyChar;
    customKeyInfo m_customKeyInfo {};
    bool m_isUpgradePending = false;
    QString m_upgradeHidPath;
    QString m_upgradeSn;
    QMovie *m_loadingMovie = nullptr;
    int m_connectionType = 0;
    bool m_isSleepTimeSet = false;
    // The link sleep times were sent to while their acknowledgement is awaited.
    const QObject *m_sleepTimeTarget = nullptr;
    QTimer *m_batteryTimer = nullptr;
    int m_batteryAnimNum = 0;
    QMap<int, int> m_vkToHidMap;
    // Longest wait for a link to report ready, in milliseconds.
    int m_linkReadyTimeoutMs = 1500;
    // Raised each time the page lets go of the device it shows. A load
    // handles events while it waits for its link; when the count has moved
    // on, another device took the page meanwhile and that newer load owns it.
    int m_shownDeviceChanges = 0;
    // The count above when the load of the device shown stopped because its
    // serial number was not known yet (it names the profile file); -1 none.
    int m_loadWantsSerialNumber = -1;
    // Raised by each device list the page is given. Building the list waits
    // for each device's link; when the count has moved on, a newer list was
    // handled meanwhile and has made the rows and links of its own devices.
    int m_deviceListChanges = 0;
    // Pause between the serial-number and identity inquiries to a receiver.
    int m_dongleInquiryPauseMs = 250;
    // Pause between a custom light scheme's last packet and the light configuration.
    int m_customLightPauseMs = 5;

    QButtonGroup *m_mainTabGroup = nullptr;
    QButtonGroup *m_keyFunctionGroup = nullptr;
    QButtonGroup *m_lightZoneGroup = nullptr;
    QButtonGroup *m_keyboardLightGroup = nullptr;
    QButtonGroup *m_sideLightGroup = nullptr;
    QButtonGroup *m_scrollLogoLightGroup = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_layerGroup = nullptr;

    // Choosers of the profile import file, the export folder and the linked
    // program, and the reset question; the file dialogs and the message box
    // unless replaced.
    std::function<QString()> m_chooseImportFile;
    std::function<QString()> m_chooseExportFolder;
    std::function<QString()> m_chooseLinkedProgram;
    std::function<bool()> m_confirmResetProfile;

    // An action that waits for the user (a question, a file dialog) takes
    // its device when the user starts it: the link, the kind, the profile
    // file and profile, the on-board files and configuration. Removals and
    // reloads handled during the wait may move the page to another device;
    // the action then writes and sends nothing and shows its failure.
    struct DeviceTicket
    {
        QPointer<DDeviceKeyboardLink> link;
        bool hadLink = false;
        int kind = -1;
        std::string profilePath;
        int profileIndex = 0;
        int onboardMode = 0;
        int onboardConfig = 0;
        std::string onboardFiles;
    };
    DeviceTicket takeDeviceTicket() const;
    // True when the ticket's device is still the one on the page, with the
    // same files and profile.
    bool stillOnPage(const DeviceTicket &ticket) const;

    // Key assignment: key-function captions, menu mapping and sleep-time wait.
    QString macroModeText();
    QString keyCombinationText();
    QString multimediaText();
    QString mouseKeyText();
    QString keyConfigText();
    QString kbLightModeText();
    QString kbLightBrightnessText();
    QString kbLightSpeedText();
    QString kbLightDirectionText();
    QString kbLightColorText();
    QString kbLightCustomText();
    QString kbLightCloseText();
    QString sideLightModeText();
    QString sideLightBrightnessText();
    QString sideLightSpeedText();
    QString sideLightColorText();
    QString sideLightCloseText();
    // Caption of an on-board key from m_customKeyInfo.
    QString onboardKeyCaption();
    // Menu id that opens the editor of a stored operateType; -1 for none.
    static int menuIdForOperateType(int operateType);
    // Default caption of the selected mouse button, kept by the mouse slots.
    QString m_selectedMouseButtonCaption;
    // Longest wait for the acknowledgement of the sleep times, in milliseconds.
    int m_sleepTimeAckTimeoutMs = 1000;
    // Shared by the key, on-board and mouse slots.
    QString keyLabel(int keyDec, const QString &keyCharacter) const;
    void pointKeyPagesAt(int profileIndex);
    // A profile-switch key pressed on the device of link.
    void onLinkProfileSwitch(DDeviceKeyboardLink *link, int changeProfileIndex);
    // Sends the device of a link in the background the settings of a profile
    // of its file: lights, and a mouse's DPI levels and polling rate.
    void sendProfileSettingsTo(DDeviceKeyboardLink *link, int profileIndex);
    bool profileIndexExists(const std::string &path, int profileIndex) const;
    // Light tab: mode selection, switches, custom schemes and light reports.
    void send0x07Cmd(colorInfoData colorData);
    // Starts the reports of one light setting: OK tells whether they all went out.
    void beginLightReports();
    void importDefaultCustomLightKeys(int profileIndex, int schemeIndex);
    void funCustomLightItemChanged(int usingCustomIndex);
    void showCustomSchemeAndSend(QString schemeIndex, int slot, bool cleared);
    // The keys and the preview show the dark frame of the slot the shown
    // scheme gave up, while the keys keep the scheme's colours; it lasts
    // until a scheme is painted on the keys again.
    void showReleasedSlotDark();
    bool m_releasedSlotShownDark = false;
    // Saves, in one save, the scheme of row in the given slot (-1: none), the
    // scheme released giving up its slot (when there is one) and the panel's
    // setting; shows the failure when the file did not take them.
    bool storeCustomLightSlots(DCustomLightListItem *released, DCustomLightListItem *row, int slot);
    // The scheme's colours to the slot and the panel's setting after them, as
    // a load, OK or the "Using" box sends them; dark sends every key black (a
    // slot given up). Nothing is saved (OK has saved the setting).
    void sendCustomLightData(int slot, bool dark = false);
    void sendCustomLightPacket(int slot, int packetIndex, const QList<uint8_t> &bytes);
    void stackKeyView(int ledType);
    void paintCustomScheme(const QString &schemeIndex, int alpha, bool bySlot);
    // Selects the row and shows its stored scheme on the keys and in the preview.
    void showCustomLightRow(DCustomLightListItem *row);
    void loadEngineFromKeyView();
    void forgetLightEngineKeys();
    void switchLightEngines(int previousKind, int newKind);
    void stopLightEnginesOnRemoval();
    // Only the link of the device on the page keeps the light engines.
    void keepLightEnginesWith(DDeviceKeyboardLink *current);
    // The current device's light maxima to the keyboard engine; a mouse zone's
    // settings of the light panel to the mouse engine.
    void handLightMaximaToEngine();
    void handMouseZoneToEngine(int zone);
    // Light-mode lists and maxima a link received after the page loaded its
    // device: they reach the mode buttons, the panel and the engines.
    void onLightModeListsReceived(DDeviceKeyboardLink *link);
    DCustomLightListItem *m_selectedCustomLightItem = nullptr;
    // Set when a report of the light setting being saved could not be sent.
    bool m_lightReportsFailed = false;
    // Set when the profile file did not take the light setting being sent.
    bool m_lightStoreFailed = false;
    // The write check of the last OK, answered by the device's I/O thread.
    void repairCustomLightSlots(std::list<CustomLedInfo> &schemes);
    // On-board memory editor.
    void fillOnboardProfileCombox();
    // Edits of the layer files; each is false when a file did not take its edit.
    bool addOnboardConfigLayers(int index);
    bool removeOnboardConfigLayers(int index);
    bool addDefaultFnLayerConfig(int index);
    void updateOnboardKeyTexts();
    void showOnboardKeyFunction(int keyDec);
    void dropOnboardView();
    void createOnboardView();
    void showArrowPopup(ArrowWidget *popup, QWidget *anchor, int width, int height);
    // Connects an item of an on-board menu to its action, which runs only
    // while the page still shows what the menu was opened for.
    void connectMenuItem(onboardProfileMenuToolWidget *menu, void (onboardProfileMenuToolWidget::*item)(),
        std::function<void()> action, const QString &failure);
    void setOnboardPaths();
    bool exportOnboardConfig(const QString &folder);
    bool importOnboardConfig(const QString &file);
    QString uniqueOnboardConfigName(const QString &name) const;
    QList<int> onboardDownloadKeys() const;
    const char *onboardLayerPath(int layer) const;
    bool onboardDownloadAttempt();
    void sendOnboardKeyPacket(int layerCode, int packetIndex, const QList<int> &entryBytes);
    void sendOnboardMacro(int slot, int layer, customKeyInfo item);
    void sendOnboardMacroPacket(const unsigned char *report);
    bool waitOnboardMacroAck();
    // What a running download sends and to which device, fixed at its start.
    struct OnboardDownload
    {
        DDeviceKeyboardLink *link = nullptr;
        MainHidInterFace *hid = nullptr;
        int deviceType = 1;
        QByteArray configKey;
        QByteArray layerPaths[3];
        QList<int> keys;
        bool lost = false;
    };
    OnboardDownload m_onboardDownload;
    bool isDownloadingTo(const DDeviceKeyboardLink *link) const;
    MainHidInterFace *onboardDownloadInterface() const;
    bool onboardDownloadDeviceLost();
    bool isOnboardDownloadAnswer() const;
    void onIntoOnboardDelay500MS();
    int m_onboardMode = 0;
    bool m_onboardInteractive = false;
    QMap<QString, int> m_onboardConfigNameMap;
    int currentOnboardProfileIndex = 1;
    QString m_currentOnboardProfileName;
    bool m_isOnboardDownloading = false;
    int m_onboardMacroSlot = -1;
    bool m_onboardMacroAcked = true;
    bool m_onboardDownloadOk = true;
    int m_onboardDownloadStatus = -1;
    unsigned char m_lastOnboardMacroPacket[64] = {};
    int m_onboardMacroPacketNumber = 0;
    // Pause between the key layers and the empty macro slots, the wait for an
    // answer to a macro report and the wait for the download status (ms).
    int m_onboardPauseMs = 400;
    int m_onboardAckWaitMs = 100;
    int m_onboardStatusWaitMs = 2999;
    // The pause queued before the empty macro slots, until a report goes
    // behind it; then the extra wait for that report's answer (ms).
    int m_onboardPauseAheadMs = 0;
    int m_onboardAckGraceMs = 0;
    // Longest wait for the I/O thread to say whether a report was written (ms).
    int m_writeConfirmWaitMs = 5000;
    // Queues a report and waits until the I/O thread wrote it: false when the
    // device is closed, refused the report or went away meanwhile.
    bool writeConfirmed(MainHidInterFace *hid, const unsigned char *report);
    // Ends the write check begun on hid and waits for its answer: true when
    // every report queued inside it was written.
    bool finishWriteCheck(MainHidInterFace *hid);
    // True when the layer files were saved.
    bool applyOnboardPreset(int presetType);
    bool onboardFn1Sweep(bool cleaning, bool keep);
    // Questions of the clean layer (keep the FN1 keys?), of the factory reset
    // and of an export onto an earlier export file (replace it?); message
    // boxes unless replaced.
    std::function<bool()> m_confirmKeepFn1;
    std::function<bool()> m_confirmFactoryReset;
    std::function<bool()> m_confirmReplaceExport;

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
    // An LCD reply and the path of the device that sent it.
    void sigRecvedLcdScreenBack_Response02(QString hidPath, int cmd, int backStatus);
    // A link's device stopped answering and could not be opened again.
    void sigDeviceLost(QString hidPath);

public slots:
    // Frame.
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_Test_clicked();
    void onTipInfoDiaClose();
    void onKeyboardAlreadyLoad_Over();

    // Device list, switching and loading.
    void onHomePageDeviceItemClicked(QString hidPath);
    void onDeviceItemPressed();
    // Loads the device the page was just given; false when another device
    // took the page while the load waited for its link, and nothing was done.
    bool onInitLoadHid(QString strHidName, int connectFrom);
    // The load of a row's device once its view is built, and what a click on
    // the row shows with it.
    void loadRowDevice(DDeviceListItem *row, int connectFrom);

    // Receiver and battery.
    void onSendChargingStatusAndElectricity(
        int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);

    // PC profiles.
    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    // True when the switch was saved.
    bool onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void onResetoreCurrentProfile();
    bool onCustomEventChangProfile(int changeProfileIndex);

    // Relays of the links' signals.
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);

    // Slots of the key assignment.
    void onCurIndexChanged_Key(int selIndex);
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void onModeSelection_SpecialKey(int selModeIndex);
    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onCustomKeyInfoSaveFailed(QString notice);
    void onClickedCancel();
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int charDec);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onLightAndKeyboardSleepTime(int lightSeconds, int keyboardSeconds);
    void onSleepTimeSetSuccessful();
    // True when every bound copy of the macro was saved.
    bool onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onUpdateCustomLight();

    // Slots of the lighting editor.
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void onInitColorOver();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSelectKeyboardLightType(int ledType);
    void onSelectSideLightType(int ledType);
    void onLightOpenOrCloseType(int type);
    void onSetLightEffectSuccessful(bool saved);
    void onLightCancelSettings(int zone);
    void onLightConfigHaveChanged(int zone, int ledType);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void on_checkBox_LightSynchronize_clicked();
    void on_pushButton_LightOnOff_clicked();
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onCustomLightUsingStatus(bool isUsing);

    // Slots of the on-board editor.
    bool onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText);
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboardDownloadStatus(int statusNum);
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void onCloseMenuWidow();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();
    bool onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    bool onConfigQWERTY();
    bool onConfigMac();
    bool onConfigDvorak();
    bool onConfigFN();
    // False when a layer file did not take the clean layer.
    bool onConfigCleanLayer();

    // Slots of the mouse configuration.
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int index);
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int zone);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool activated);
    void onRuningMouse0x47Cmd();
    void onMouseButtonClicked(int buttonIndex);
    void onMouseInfoAlreadyLoad();
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int ledType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The lighting engines' preview runs only while the page is shown (or
    // light synchronisation streams): a hidden page costs no processor time.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public:
    void setLightPreviewShown(bool shown);

private:
    // The one place every change of the page's device goes through, before
    // the next device loads: closes the menus and bubbles opened for the
    // device, unbinds the key-function editors, drops the profile rows and
    // the light-tab selection, clears the on-board state, stops the light
    // engines and stream, and resets the battery state.
    void letGoOfShownDevice();
    // Lets go of the key-function editors: no file, key, interface or save
    // mode, no on-board key selected, the panel on its default page.
    void unbindKeyFunctionEditors();
    // The same at a switch of on-board layer or configuration.
    void unbindOnboardEditors();
    void dropProfileRows();
    void forgetKeyButtons();
    void deleteDeviceViews(bool keyboardViews, bool mouseViews);
    void buildDeviceViews(const hidStructInfo &info);
    void selectRow(DDeviceListItem *row);
    void removeRow(const QString &path);
    // Lets go of every pointer the page keeps to the link or its interface,
    // then retires the link.
    void retireLink(DDeviceKeyboardLink *link);
    void waitForLink(DDeviceKeyboardLink *link);
    void showEmptyPage();
    // Whether the newest list holds a device, not a bare receiver, that has
    // no row yet.
    bool hasDeviceWaitingForItsRow() const;
    // Whether the device of a path can be made current: its row is listed
    // and shown, and it is no receiver without a known keyboard behind it.
    bool canBeMadeCurrent(const QString &path) const;
    // Makes the device of a path current as a click on its home-page card
    // does, when it can be made current; false, and the current row left as
    // it is, otherwise.
    bool makeCurrent(const QString &path);
    void setLightOnOffPicture();
    bool sendReport(unsigned char *report);
    // Sends a report to the device of a link, whichever device the page shows.
    bool sendReportTo(DDeviceKeyboardLink *link, unsigned char *report);
    void sendLightSync(int state);
    void sendMouseLight(int zone, const colorInfoData &data);
    void markCustomKeys(bool on);
    void republishList();
    QString firstNonDongle(const QString &skipPath, int kind) const;
    QByteArray profileKey() const;
    std::string profilePath() const;
    bool profileFileExists() const;
    QList<CustomButton *> keyFunctionButtons() const;
    QList<CustomButton *> keyboardLightButtons() const;
    QList<CustomButton *> sideLightButtons() const;
    QList<CustomButton *> scrollLogoLightButtons() const;

    // Mouse configuration.
public:
    struct KeyCombination
    {
        int firstModifier = 0;
        int secondModifier = 0;
        int key = 0;
    };
    static KeyCombination parseKeyCombination(const customKeyInfo &info);
    static int multimediaCode(const customKeyInfo &info);
    static int mouseKeyCode(const customKeyInfo &info);
    static int mouseButtonCode(int buttonIndex);
    static int mouseButtonKeyValue(int buttonIndex);
    // Event bytes of a macro as the mouse takes them (four per event).
    static QByteArray mouseMacroEventBytes(const std::list<macroEventInfo> &events);
    // Sends the macro's packets and end packet to the mouse; true when it acknowledged them all.
    bool sendMouseMacro(DDeviceKeyboardLink *mouse, const customKeyInfo &info, int buttonCode);
    // A mouse's own DPI key and sniper key, acting on that mouse and its file
    // whichever device the page shows.
    void onLinkDpiKey(DDeviceKeyboardLink *mouse);
    void onLinkSniperKey(DDeviceKeyboardLink *mouse, bool held);
    // The level the DPI key makes active after usingIndex: the next enabled
    // one among 1 to 5; -1 when none is enabled.
    static int nextDpiLevel(const std::list<dpiInfoData> &levels, int usingIndex);
    // The DPI table of the mouse's current profile, with the sniper level
    // while its sniper key is held.
    void sendDpiTableTo(DDeviceKeyboardLink *mouse);
    void setMouseLightConfig(int ligetType);
    void setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    void waitForMouseAck();
    // Waits, handling events, until the mouse has acknowledged `count` 0x47
    // reports since m_mouse0x47Acks was cleared or the deadline has passed.
    bool waitForMouseAcks(int count, int timeoutMs);
    int m_mouseButtonKey = 1;
    QString m_mouseButtonName;
    bool m_mouse0x47Ack = true;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
    int m_mouseLightArea = 0;
    int m_scrollLogoMode = -1;
    // Longest wait for the mouse's answer to one macro packet, in milliseconds.
    int m_mouseAckTimeoutMs = 100;
    // 0x47 answers of the target mouse counted since the last button report
    // began, and the longest wait for the last of them before the user is told.
    int m_mouse0x47Acks = 0;
    // The mouse the button reports of the last OK go to, fixed when OK was
    // pressed; its answers alone are counted.
    QPointer<DDeviceKeyboardLink> m_mouseButtonTarget;
    int m_mouseResultTimeoutMs = 500;
    QEventLoop *m_mouseAckLoop = nullptr;
};
