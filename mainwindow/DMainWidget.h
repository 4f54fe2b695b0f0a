#pragma once

#include "hidVersionInfo.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

class DDevicePage;
class DHomePage;
class DLcdScreenAbout;
class DLinkagePage;
class DMacroPage;
class DUpdateFirmwareDia;
class MainHidInterFace;
class QAction;
class QButtonGroup;
class QKeyEvent;
class QMenu;
class QPropertyAnimation;
class QSettings;
class QTimer;
class getHidListThread;
class xmlInterface;

namespace Ui {
class DMainWidget;
}

// The main window: a frameless window with its own title bar, four pages
// (home, device, macro, linkage), the tray icon and the machinery that finds
// devices as they come and go.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Takes the global cursor position and adjusts the resize cursor of the
    // frameless window.
    void updateResizeRegion(int globalX, int globalY);
    void scaleWidgetTree(QWidget *widget, double factor);

    // Minimum window size for the available area of the primary screen.
    static QSize minimumSizeFor(const QSize &available);
    // Resize region (0 top, 1 bottom, 2 left, 3 right, 4 top-left,
    // 5 bottom-left, 6 bottom-right, 7 top-right, 8 none) of a global point for
    // a window whose top-left and bottom-right pixels are given.
    static int resizeRegionAt(const QRect &windowPixels, const QPoint &global);
    static Qt::CursorShape cursorForRegion(int region);
    // Macro key code of a Qt key; keypad keys when keypad is true.
    static int macroKeyCode(int qtKey, bool keypad = false);
    // Macro code of a mouse button press or release.
    static int macroMouseCode(Qt::MouseButton button, bool press);
    // Firmware image name for an upgrade of the model.
    static QString upgradeImageName(const QString &modelName, int connectionType);

    bool checkFirmwareUpgrade(int mode);
    // Asks the user to quit: stops a recording, the poller and every device
    // link, writes the stop line and ends the event loop with status 0.
    void quitApplication();

    Ui::DMainWidget *m_ui = nullptr;
    bool m_hotplugPending = false;
    int m_hotplugMode = 10;
    // While a supported device may not be opened for lack of permission, the
    // list is made again every so often: the device opens once the udev rule
    // is in place.
    QTimer *m_accessRetryTimer = nullptr;
    QPoint m_dragOffset;
    bool m_isDragging = false;
    bool m_leftPressed = false;
    int m_resizeRegion = 8;
    int m_currentPageId = 10;
    QWidget *m_dialogOverlay = nullptr;
    QWidget *m_upgradeOverlay = nullptr;
    MainHidInterFace *m_mainHidInterface = nullptr;
    char m_macroFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_appTitle;
    QString m_userConfigFile;
    QSettings *m_userSettings = nullptr;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QList<hidVersionInfo> m_upgradeCandidates;
    QPointer<DUpdateFirmwareDia> m_upgradeDialog;
    QString m_upgradeImageName;
    int m_upgradeCheckMode = 0;
    int m_upgradeImageDongle = 0;
    int m_testNum = 0;
    QPropertyAnimation *m_pageAnimation = nullptr;
    getHidListThread *m_getHidListThread = nullptr;
    QPointer<DLcdScreenAbout> m_lcdDialog;
    int m_recordStatus = 0;
    // The physical keys pressed and not yet released while recording, each
    // with the code its press was relayed with, which its release takes too.
    QMap<qint64, int> m_pressedKeys;
    int m_modCode_Press = -1;
    QButtonGroup *m_navigationGroup = nullptr;
    // Devices already offered an upgrade by the automatic check in this run.
    QSet<QString> m_autoCheckedPaths;

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onCurIndexChanged(int selIndex);
    void onCloseMenuWidow();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onLcdScreenWindowClose();
    void onChangAppTheme(int themeIndex);
    void onHomePageDeviceItemClick(QString hidPath);
    void onMinApp();
    void onQuitApp();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void ontheHidIntoFirmwareUpgradeWait();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    void onCloseWindowForThis_Main();
    void on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName);
    void onQN9080Recv0x0bCmd_MainPage(int recvNum);
    void onOpenLedScreen();
    void onInitUiIsOver_LCD();
    void onRecvedLcdScreenBack_Response02(QString hidPath, int cmd, int backStatus);
    void onUsbHidConnectIsInvalid();
    void onStartRecordMacro(int EventStatus);
    void onStopRecordMacro();
    void onEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag, bool keypad = false);
    void onHidConnectNum(int num);
    void onInsetOneDevice();
    void onRemoveOneDevice();
    // A link lost its device: it goes out of the list as an unplugged one
    // does, and comes back at the next pass of the poller while it is listed.
    void onDeviceLost(QString hidPath);
    // After every pass of the poller: the devices the program has and the
    // supported devices the system lists are made to agree.
    void onSupportedPaths(QStringList paths);
    void onGetHidList();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onGetHidListSuccessful();
    void onFirmwareUpgradeCheck();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    void translateAndRelayKey(int vkCode, int modCode, int keyDec, bool press, bool keypad = false);
    void relayKeyCode(int code, bool press);
    static qint64 physicalKeyOf(const QKeyEvent *event);
    void readDeviceLists();
    void setUpTray();
    QWidget *showOverlay(QWidget *&overlay);
    void centreOnWindow(QWidget *dialog);
    void closeLcdDialogIfItsDeviceWent();
    void setWindowButtonIcons(bool selected);
    void stopRecordingIfAny();
    bool trayAvailable() const;
};
