/*
 * Frameless main window that creates the shared macro store, reads the model lists and writes
 * default user settings. It also sets up the tray and navigation between the stacked pages, with
 * an optional slide animation. It wires the device, home, macro and linkage pages together. Device
 * changes come from a polling thread as insert, remove and path-list signals; each becomes an
 * enumeration request to MainHidInterFace. On success, the list goes to the device page, which
 * feeds the home page, and permission, LCD-dialog and upgrade checks follow. The window draws its
 * own chrome: edge resizing, dragging by one frame, close-to-tray, and relaying keys and mouse
 * buttons to the macro page while recording. Quitting stops threads and links before shutting down
 * the HID library.
 */
#include "DMainWidget.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DLcdScreenAbout.h"
#include "DLinkagePage.h"
#include "DMacroPage.h"
#include "DSettingsDia.h"
#include "DUpdateFirmwareDia.h"
#include "HidLibrary.h"
#include "MainHidInterFace.h"
#include "QtKeyVirtualKeyTable.h"
#include "getHidListThread.h"
#include "ui_DMainWidget.h"
#include "xmlInterface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>

namespace {

// Read both at startup and on every theme change.
const char *const kDefaultConfig = ":/images/configDir/TavrinDefaultConfig.ini";
// The selector matches the object name that showOverlay gives each overlay.
const char *const kOverlayStyle = "#widget {background-color:rgba(10, 10, 10, 100); border-radius:12px;}";

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd")); }

// strnlen stops at the first zero byte or at the field size, so an unterminated field is read in
// full and never past its end.
QString latin1Field(const char *field, size_t size) { return QString::fromLatin1(field, int(strnlen(field, size))); }

QString local8Field(const char *field, size_t size) { return QString::fromLocal8Bit(field, int(strnlen(field, size))); }

// Copies a built-in list to a temporary directory (the store reads files by
// path) or takes the user's own copy from the resources folder.
template <typename Read> void readListFile(bool userConfig, const QString &fileName, Read read)
{
    if (userConfig) {
        read(DDataManager::resourcesDir() + QStringLiteral("/configDir/") + fileName);
        return;
    }
    QTemporaryDir dir;
    QString path;
    if (dir.isValid()) {
        const QString copy = dir.path() + QLatin1Char('/') + fileName;
        if (QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
            path = copy;
    }
    read(path);
}

} // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DMainWidget)
{
    DDataManager *data = DDataManager::instance();
    m_ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 1920x1080 is assumed. minimumSizeFor then gives 1280x715.
    setMinimumSize(minimumSizeFor(screen ? screen->availableGeometry().size() : QSize(1920, 1080)));
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    // Centres the window on the virtual desktop, 20 pixels higher than true centre. For example, a
    // 1280x715 window on 1920x1080 goes to (320, 162).
    move((desktop.width() - width()) / 2, (desktop.height() - height() - 40) / 2);

    // Mouse tracking delivers moves without a pressed button. mouseMoveEvent needs these to switch
    // to the resize cursor near the edges.
    for (QWidget *w : { static_cast<QWidget *>(m_ui->frame_Bg), static_cast<QWidget *>(m_ui->frame_Title),
             static_cast<QWidget *>(m_ui->frame_Main), static_cast<QWidget *>(m_ui->stackedWidget_Main),
             static_cast<QWidget *>(this) })
        w->setMouseTracking(true);
    m_leftPressed = false;
    // Region 8 means the pointer is over no edge, as resizeRegionAt returns it.
    m_resizeRegion = 8;
    setCursor(Qt::ArrowCursor);
    // The filters serve two purposes: Enter/Leave events swap the window button icons, and key
    // events are captured while a macro is being recorded.
    installEventFilter(this);
    m_ui->frame_Title->installEventFilter(this);
    m_ui->frame_Main->installEventFilter(this);

    data->writeLog(QStringLiteral("********************--------------------Into DMainWidget INIT:") + nowText());

    m_ui->pushButton_Linkage->hide();
    m_ui->pushButton_Close->installEventFilter(this);
    m_ui->pushButton_Min->installEventFilter(this);
    m_ui->pushButton_Max->installEventFilter(this);
    m_ui->frame_but->installEventFilter(this);
    setWindowButtonIcons(false);
    m_ui->pushButton_Setting->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/settingDef.png);}"
                       "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/settingSel.png);}"));

    {
        QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
        defaults.setIniCodec(DDataManager::codecForName("UTF_8"));
        // Set before appFont is called below, which reads this flag.
        data->m_useLocalFont = defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool();
        m_appTitle = QStringLiteral("CompanyName");
        if (defaults.contains(QStringLiteral("CompanyName/ComName")))
            m_appTitle = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    }
    setWindowTitle(m_appTitle);
    QFont titleFont = data->appFont(0);
    titleFont.setPointSize(16);
    m_ui->label_AppName->setFont(titleFont);
    m_ui->label_AppName->setText(m_appTitle);

    m_ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/tavrinLogo.png);}"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tavrinLogo.png")));

    // Macro file and the shared store.
    const QString macroPath = data->m_userConfigPath + QStringLiteral("/tavrinMacro.xml");
    const QByteArray macroBytes = macroPath.toLocal8Bit();
    // The path must be strictly shorter than the buffer, so the extra byte copied for the
    // terminating zero also fits. A path that is too long leaves the buffer unchanged.
    if (macroBytes.size() < int(sizeof m_macroFilePath))
        std::memcpy(m_macroFilePath, macroBytes.constData(), size_t(macroBytes.size()) + 1);
    else
        qWarning() << "Macro file path too long:" << macroPath;
    m_xmlInterface = new xmlInterface();
    // A new macro file is created only when the buffer holds a path and nothing exists there yet.
    if (m_macroFilePath[0] && !QFileInfo(macroPath).isFile())
        m_xmlInterface->createXmlFile(m_macroFilePath);

    // Must follow the creation of m_xmlInterface, which does the parsing. Must also precede the
    // model-name list built further down from m_hidListMap.
    readDeviceLists();

    m_userConfigFile = data->m_userConfigPath + QStringLiteral("/TavrinConfig.ini");
    m_userSettings = new QSettings(m_userConfigFile, QSettings::IniFormat);
    {
        // A separate reader checks which keys exist, so only missing keys get defaults and values
        // the user already has are kept.
        QSettings probe(m_userConfigFile, QSettings::IniFormat);
        if (!probe.contains(QStringLiteral("AutoStart/isAutoStart")))
            m_userSettings->setValue(QStringLiteral("AutoStart/isAutoStart"), false);
        if (!probe.contains(QStringLiteral("MinimizeToTray/isMinimizeToTray")))
            m_userSettings->setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), true);
        if (!probe.contains(QStringLiteral("CloseToTray/isCloseToTray")))
            m_userSettings->setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    }
    // Written on every start. Calling winId makes sure the window has a native handle.
    m_userSettings->setValue(QStringLiteral("MainWinID/MainWinIdNum"), static_cast<qint32>(winId()));
    m_userSettings->sync();

    if (data->m_isSupportAnimation) {
        // The animation exists only when supported. Every later use checks both the flag and the
        // pointer.
        m_pageAnimation = new QPropertyAnimation(m_ui->stackedWidget_Main, "geometry");
        m_pageAnimation->setDuration(500);
    }

    setUpTray();

    m_navigationGroup = new QButtonGroup(this);
    // Ids 10 to 13 are the values onCurIndexChanged switches on and stores in m_currentPageId.
    m_navigationGroup->addButton(m_ui->pushButton_Home, 10);
    m_navigationGroup->addButton(m_ui->pushButton_Device, 11);
    m_navigationGroup->addButton(m_ui->pushButton_Macro, 12);
    m_navigationGroup->addButton(m_ui->pushButton_Linkage, 13);
    m_ui->pushButton_Home->setChecked(true);
    connect(m_navigationGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged(int)));

    // Pages.
    m_devicePage = new DDevicePage(m_ui->page_Device);
    m_ui->horizontalLayout_Device->addWidget(m_devicePage);
    // The window opens on the home page: the device page's preview rests
    // until the page is shown.
    m_devicePage->setLightPreviewShown(false);
    m_devicePage->setXmlPath(m_macroFilePath, m_xmlInterface);
    connect(m_devicePage, SIGNAL(sigCloseWindowForThis_DevicePage()), this, SLOT(onCloseWindowForThis_Main()));
    connect(m_devicePage, &DDevicePage::sigDeviceLost, this, &DMainWidget::onDeviceLost);
    connect(m_devicePage, SIGNAL(sig24GDongleIsInvalid(QString, QString)), this,
        SLOT(on24GDongleIsInvalid(QString, QString)));
    connect(m_devicePage, SIGNAL(sigQN9080Recv0x0bCmd_MainPage(int)), this, SLOT(onQN9080Recv0x0bCmd_MainPage(int)));
    connect(m_devicePage, SIGNAL(sigOpenLedScreen()), this, SLOT(onOpenLedScreen()));
    connect(m_devicePage, SIGNAL(sigRecvedLcdScreenBack_Response02(QString, int, int)), this,
        SLOT(onRecvedLcdScreenBack_Response02(QString, int, int)));
    connect(m_devicePage, SIGNAL(sigUsbHidConnectIsInvalid()), this, SLOT(onUsbHidConnectIsInvalid()));

    m_homePage = new DHomePage(m_ui->page_Home);
    m_ui->horizontalLayout_Home->addWidget(m_homePage);
    // The device page's list signal is chained into the home page's own input signal, which the
    // home page routes to its update slot.
    connect(m_devicePage, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)), m_homePage,
        SIGNAL(sigHidDeviceListUpdateHome(QList<hidStructInfo>)));
    // Both receivers get the click in connection order: the window switches to the device page
    // first, then the device page gets the path.
    connect(m_homePage, SIGNAL(sigHomePage(QString)), this, SLOT(onHomePageDeviceItemClick(QString)));
    connect(m_homePage, SIGNAL(sigHomePage(QString)), m_devicePage, SIGNAL(sigHomePageDeviceItemClicked(QString)));
    // Seeds the home view with whatever list the device page holds now. This call bypasses the
    // slot, so the home page's repeat check starts from its first signalled list.
    m_homePage->updateDeviceView(m_devicePage->m_hidDeviceList);

    m_macroPage = new DMacroPage(m_ui->page_Macro);
    m_ui->horizontalLayout_Macro->addWidget(m_macroPage);
    m_macroPage->setXmlPath(m_macroFilePath, m_xmlInterface);
    connect(m_macroPage, SIGNAL(sigMacroListHaveChanged(QString, QString)), m_devicePage,
        SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)));
    connect(m_macroPage, SIGNAL(sigHookKeyboardRecviveStream(int, int, int)), m_devicePage,
        SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)));
    connect(m_macroPage, SIGNAL(sigStartRecordMacro(int)), this, SLOT(onStartRecordMacro(int)));
    connect(m_macroPage, SIGNAL(sigStopRecordMacro()), this, SLOT(onStopRecordMacro()));
    connect(m_macroPage, SIGNAL(sigEventFilterKeyboardRecviveStream(int, int, int, int, bool)), this,
        SLOT(onEventFilterKeyboardRecviveStream(int, int, int, int, bool)));
    m_devicePage->m_vkToHidMap = m_macroPage->vkToHidMap;

    m_linkagePage = new DLinkagePage(m_ui->page_Linkage);
    m_ui->horizontalLayout_Linkage->addWidget(m_linkagePage);

    m_devicePage->m_mainWidget = this;

    // Device polling and enumeration.
    QStringList modelNames;
    // Names come from the map readDeviceLists filled above, in the map's key order.
    for (auto it = data->m_hidListMap.constBegin(); it != data->m_hidListMap.constEnd(); ++it)
        modelNames << it.key();
    m_getHidListThread = new getHidListThread(this);
    connect(m_getHidListThread, SIGNAL(sigHidConnectNum(int)), this, SLOT(onHidConnectNum(int)));
    connect(m_getHidListThread, SIGNAL(sigInsetOneDevice()), this, SLOT(onInsetOneDevice()));
    connect(m_getHidListThread, SIGNAL(sigRemoveOneDevice()), this, SLOT(onRemoveOneDevice()));
    connect(m_getHidListThread, &getHidListThread::sigSupportedPaths, this, &DMainWidget::onSupportedPaths);
    m_getHidListThread->start(QThread::InheritPriority);
    // Created without a parent and deleted in the destructor.
    m_mainHidInterface = new MainHidInterFace(0, QStringLiteral("mainThread"), nullptr);
    m_mainHidInterface->m_supportNameList = modelNames;
    connect(m_mainHidInterface, SIGNAL(sigGetHidListSuccessful()), this, SLOT(onGetHidListSuccessful()));
    // After each successful enumeration that still finds a device without permission, the timer
    // starts again. Enumeration therefore repeats every 3 seconds while such a device remains.
    m_accessRetryTimer = new QTimer(this);
    m_accessRetryTimer->setSingleShot(true);
    m_accessRetryTimer->setInterval(3000);
    connect(m_accessRetryTimer, &QTimer::timeout, this, [this] { m_mainHidInterface->requestHidList(11); });

    connect(
        this, SIGNAL(sigHidDeviceConnectChanging_Into(QString)), this, SLOT(onHidDeviceConnectChanging_Into(QString)));
    connect(this, SIGNAL(sigHidDeviceConnectChanging_Remove(QString)), this,
        SLOT(onHidDeviceConnectChanging_Remove(QString)));

    data->writeLog(QStringLiteral("********************--------------------END DMainWidget INIT:") + nowText());

    // Applied only now, since the theme change calls into all three pages.
    onChangAppTheme(m_userSettings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt());

    std::fputs("----------------------------------*** Tavrin Runing ***--------------------------------\n", stdout);
    std::fflush(stdout);

    // The first enumeration runs 600 ms later, from the event loop, once the window exists.
    QTimer::singleShot(600, this, SLOT(onGetHidList()));
    qDebug() << "---------------- *** Linux *** ----------------";
}

// The poller is stopped and joined first, so none of its signals reach a window being torn down.
DMainWidget::~DMainWidget()
{
    if (m_getHidListThread) {
        m_getHidListThread->setRunning(false);
        m_getHidListThread->quit();
        m_getHidListThread->wait();
    }
    // The device page's links use the store: they go first.
    delete m_devicePage;
    m_devicePage = nullptr;
    delete m_macroPage;
    m_macroPage = nullptr;
    delete m_xmlInterface;
    m_xmlInterface = nullptr;
    delete m_ui;
    m_ui = nullptr;
    // Objects without a parent that live as long as the window.
    delete m_pageAnimation;
    delete m_mainHidInterface;
    delete m_userSettings;
    delete m_trayMenu;
    m_trayMenu = nullptr;
}

// Reads the model list and the support list through the macro store. When two entries share a
// model name, QMap::insert keeps the later one in every map. The shared maps are replaced whole,
// after the loop.
void DMainWidget::readDeviceLists()
{
    DDataManager *data = DDataManager::instance();
    std::list<HidListItem> models;
    readListFile(data->m_userConfig, QStringLiteral("hidList.xml"), [&](const QString &path) {
        if (!path.isEmpty())
            m_xmlInterface->readHidList(path.toLocal8Bit().toStdString(), models);
    });
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, HidListItem> records;
    for (const HidListItem &item : models) {
        // Model and product names are read as Latin-1, and the friendly name in the local 8-bit
        // encoding.
        const QString name = latin1Field(item.hidName, sizeof item.hidName);
        likeNames.insert(name, local8Field(item.likeName, sizeof item.likeName));
        productNames.insert(name, latin1Field(item.productName, sizeof item.productName));
        keyNums.insert(name, item.keyNum);
        records.insert(name, item);
    }
    data->m_likeNameMap = likeNames;
    data->m_productNameMap = productNames;
    data->m_keyNumMap = keyNums;
    data->m_hidListMap = records;

    std::list<HidSupportItem> support;
    readListFile(data->m_userConfig, QStringLiteral("hidListSupport.xml"), [&](const QString &path) {
        if (!path.isEmpty())
            m_xmlInterface->readHidListSupport(path.toLocal8Bit().toStdString(), support);
    });
    // If the support file could not be read, the list ends up empty.
    data->m_hidSupportList = QList<HidSupportItem>(support.begin(), support.end());
    qDebug() << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

// Both conditions are needed: the icon was created at startup, and a tray is still present now.
bool DMainWidget::trayAvailable() const { return m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable(); }

void DMainWidget::setUpTray()
{
    m_minimizeAction = new QAction(tr("Minimize(&N)"), this);
    m_maximizeAction = new QAction(tr("Maximize(&X)"), this);
    m_restoreAction = new QAction(tr("Revert(&R)"), this);
    m_quitAction = new QAction(tr("Quit(&Q)"), this);
    m_quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    connect(m_minimizeAction, SIGNAL(triggered()), this, SLOT(onMinApp()));
    connect(m_maximizeAction, SIGNAL(triggered()), this, SLOT(showMaximized()));
    connect(m_restoreAction, SIGNAL(triggered()), this, SLOT(showNormal()));
    connect(m_quitAction, SIGNAL(triggered()), this, SLOT(onQuitApp()));

    // The menu is made even without a tray. It has no parent, so the destructor deletes it.
    m_trayMenu = new QMenu(nullptr);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon = new QSystemTrayIcon(this);
        m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
        m_trayIcon->setToolTip(m_appTitle);
        m_trayIcon->setContextMenu(m_trayMenu);
        m_trayIcon->setVisible(true);
        connect(m_trayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)), this,
            SLOT(iconActivated(QSystemTrayIcon::ActivationReason)));
    }
}

// An available area wider than 1920 or at least 1081 tall gets 1550x850; anything else gets
// 1280x715. For example, 2560x1400 gets the large size, while 1920x1080 and 1920x1040 get the
// small one.
QSize DMainWidget::minimumSizeFor(const QSize &available)
{
    if (available.width() > 1920 || available.height() >= 1081)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

// Each edge band covers 5 pixels inside the window: the edge coordinate plus offsets 0 to 4.
// Corners are tested first. The codes are 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5
// bottom-left, 6 bottom-right, 7 top-right and 8 none. For example, with L=100 and T=50, the point
// (103, 52) gives 4.
int DMainWidget::resizeRegionAt(const QRect &windowPixels, const QPoint &global)
{
    const int L = windowPixels.left();
    const int T = windowPixels.top();
    const int R = windowPixels.right();
    const int B = windowPixels.bottom();
    const int x = global.x();
    const int y = global.y();
    const bool left = L <= x && x <= L + 4;
    const bool right = R - 4 <= x && x <= R;
    const bool top = T <= y && y <= T + 4;
    const bool bottom = B - 4 <= y && y <= B;
    if (left && top)
        return 4;
    if (right && bottom)
        return 6;
    if (left && bottom)
        return 5;
    if (right && top)
        return 7;
    if (left)
        return 2;
    if (right)
        return 3;
    if (top)
        return 0;
    if (bottom)
        return 1;
    return 8;
}

// Opposite edges share a cursor, as do diagonally opposite corners; region 8 and any unknown code
// give the arrow.
Qt::CursorShape DMainWidget::cursorForRegion(int region)
{
    switch (region) {
    case 0:
    case 1:
        return Qt::SizeVerCursor;
    case 2:
    case 3:
        return Qt::SizeHorCursor;
    case 4:
    case 6:
        return Qt::SizeFDiagCursor;
    case 5:
    case 7:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    // While the button is held, the cursor chosen at the press stays put. This method sets only
    // the cursor and does not store the region.
    if (m_leftPressed)
        return;
    const QRect pixels(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
    setCursor(cursorForRegion(resizeRegionAt(pixels, QPoint(globalX, globalY))));
}

// Scales every child's geometry recursively, truncating each product. For example, factor 1.5 on a
// width of 11 gives 16.
void DMainWidget::scaleWidgetTree(QWidget *widget, double factor)
{
    if (!widget)
        return;
    for (QObject *child : widget->children()) {
        QWidget *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        qDebug() << "scale" << w->objectName() << w->width() << w->height();
        const QRect g = w->geometry();
        w->setGeometry(int(g.x() * factor), int(g.y() * factor), int(g.width() * factor), int(g.height() * factor));
        scaleWidgetTree(w, factor);
    }
}

// ---- pages ---------------------------------------------------------------

void DMainWidget::stopRecordingIfAny()
{
    // switchRecordMacro toggles recording, so it is called only while a recording runs.
    if (m_macroPage && m_macroPage->m_isRecording)
        m_macroPage->switchRecordMacro();
}

// Switching away from a page with unsaved light changes asks first. Answer 1 saves and stays on
// the device page, answer 2 discards, and any other answer cancels. Re-checking the device button
// undoes the group's move to the clicked button.
void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_currentPageId)
        return;
    if (m_devicePage->m_isLightChangeUnsaved) {
        const int answer = m_devicePage->showTipInfoDia();
        if (answer == 1) {
            // The change counts as saved only once the device took it; the
            // page clears the mark itself then.
            m_ui->pushButton_Device->setChecked(true);
            m_devicePage->saveCurrentLightMode();
            return;
        }
        if (answer != 2) {
            m_ui->pushButton_Device->setChecked(true);
            return;
        }
        m_devicePage->m_isLightChangeUnsaved = false;
    }

    // Before every switch, the macro page stops counting as current and any recording is stopped.
    // Entering page 12 sets the flag again.
    m_macroPage->m_isMacroPageCurrent = false;
    stopRecordingIfAny();

    switch (selIndex) {
    case 10:
        m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Home);
        break;
    case 11:
        m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Device);
        // Entering the device page always asks it to open its first device.
        m_devicePage->openFirstDevice();
        break;
    case 12:
        m_macroPage->m_isMacroPageCurrent = true;
        m_macroPage->loadKeyboardInfo();
        m_macroPage->loadMacroList();
        m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Macro);
        break;
    case 13:
        m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Linkage);
        break;
    default:
        break;
    }

    if (DDataManager::instance()->m_isSupportAnimation && m_pageAnimation) {
        const int w = m_ui->stackedWidget_Main->width();
        const int h = m_ui->stackedWidget_Main->height();
        if (m_currentPageId != selIndex) {
            // The page slides in from the right when moving to a higher id and from the left when
            // moving to a lower one, ending at x 10. For example, going from 10 to 12 with width
            // 900 starts at x 900.
            const int startX = m_currentPageId < selIndex ? w : -w;
            m_pageAnimation->stop();
            m_pageAnimation->setStartValue(QRect(startX, 1, w, h));
            m_pageAnimation->setEndValue(QRect(10, 1, w, h));
            m_pageAnimation->setEasingCurve(QEasingCurve::Linear);
            m_pageAnimation->setDuration(500);
            m_pageAnimation->start();
        }
    }
    m_currentPageId = selIndex;
}

void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    Q_UNUSED(hidPath)
    m_currentPageId = 11;
    m_ui->pushButton_Device->setChecked(true);
    m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Device);
}

void DMainWidget::onCloseMenuWidow() { }

void DMainWidget::onUpdateApp() { }

void DMainWidget::onChangAppTheme(int themeIndex)
{
    qDebug() << "------------------------selThemeIndex:" << themeIndex;
    DDataManager *data = DDataManager::instance();
    // The colours come from the theme already stored in DDataManager. themeIndex only picks the
    // image suffix below.
    const ThemeColor theme = data->m_themeColor;
    {
        QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
        data->m_useLocalFont = defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool();
    }

    QFont titleFont = data->appFont(0);
    titleFont.setPointSize(16);
    m_ui->label_AppName->setFont(titleFont);
    m_ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    m_ui->frame_ChangPage->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: none; color: rgb(%1);}"
                       "QPushButton:!checked{color: rgb(%1);}"
                       "QPushButton:hover{color: rgb(%2);}"
                       "QPushButton:pressed{color: rgb(%3);}"
                       "QPushButton:checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
            .arg(theme.TextDefaultColor, theme.TextHoverColor, theme.TextCheckedColor));
    QFont navFont = data->appFont(0);
    navFont.setPointSize(14);
    for (QPushButton *b :
        { m_ui->pushButton_Home, m_ui->pushButton_Device, m_ui->pushButton_Macro, m_ui->pushButton_Linkage })
        b->setFont(navFont);

    static const char *const names[] = { "Black", "Light", "Blue", "Pink", "Other" };
    // An index outside 0 to 4 leaves the name empty.
    const QString themeName = themeIndex >= 0 && themeIndex <= 4 ? QLatin1String(names[themeIndex]) : QString();
    m_ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(themeName));

    // With background images, frame_Bg keeps its previous style, because only the gradient branch
    // restyles it.
    if (data->m_bgImageIsUsing) {
        m_ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                .arg(DDataManager::resourcesDir() + QStringLiteral("/images/bgImageTitle_%1.png").arg(themeName)));
        m_ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                .arg(DDataManager::resourcesDir() + QStringLiteral("/images/bgImageMain_%1.png").arg(themeName)));
    } else {
        m_ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                           "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255)); "
                           "border-top-left-radius:12px;border-top-right-radius:12px;}")
                .arg(theme.MainWidgetTitleColorStart, theme.MainWidgetTitleColorStop));
        m_ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);"
                                                     "background-color: rgb(%2); border-radius:12px;}")
                                          .arg(theme.MainWidgetBorderColor, theme.MainWidgetBgColor));
        m_ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{background-color: rgb(%1); border-bottom-left-radius:12px;"
                           "border-bottom-right-radius:12px;}")
                .arg(theme.MainWidgetBgColor));
    }

    QElapsedTimer clock;
    clock.start();
    // Each page restyles itself. The logs give elapsed time since the start, so each page's share
    // is the difference from the previous line.
    m_homePage->changeAppTheme();
    qDebug() << "theme: home page" << clock.elapsed() << "ms";
    m_macroPage->changAppTheme();
    qDebug() << "theme: macro page" << clock.elapsed() << "ms";
    m_devicePage->changAppTheme();
    qDebug() << "theme: device page" << clock.elapsed() << "ms";
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi resets texts from the form, so the title and tray action texts are set again
    // afterwards.
    m_ui->retranslateUi(this);
    setWindowTitle(m_appTitle);
    m_ui->label_AppName->setText(m_appTitle);
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_restoreAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    m_devicePage->updataAllUI();
    m_macroPage->updataAllUI();
    m_homePage->updateAllUI();
}

// The overlay pointer is passed by reference, so the caller's member keeps the widget. The dialog
// and upgrade paths each have their own overlay. On every call, the overlay is resized to cover
// the whole window and raised above the pages.
QWidget *DMainWidget::showOverlay(QWidget *&overlay)
{
    // One overlay per purpose, reused for every opening.
    if (!overlay) {
        overlay = new QWidget(this, Qt::FramelessWindowHint);
        overlay->setObjectName(QStringLiteral("widget"));
        overlay->setStyleSheet(QLatin1String(kOverlayStyle));
    }
    overlay->setGeometry(0, 0, width(), height());
    overlay->raise();
    overlay->show();
    return overlay;
}

void DMainWidget::centreOnWindow(QWidget *dialog)
{
    // Centres the dialog on the window's position. For example, a 1280x715 window at (100, 50) and
    // a 400x300 dialog give (540, 257).
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    stopRecordingIfAny();
    showOverlay(m_dialogOverlay);
    DSettingsDia *dialog = new DSettingsDia(this);
    dialog->setFirmwareInfoMap(m_mainHidInterface->m_firmwareInfoMap);
    connect(dialog, SIGNAL(sigSettingsWindowClose()), this, SLOT(onSettingsWindowClose()));
    connect(dialog, SIGNAL(sigUpdataAllUI()), this, SLOT(omUpdataAllUI()));
    connect(dialog, SIGNAL(sigUpdateApp()), this, SLOT(onUpdateApp()));
    connect(dialog, SIGNAL(sigChangAppTheme(int)), this, SLOT(onChangAppTheme(int)));
    connect(dialog, SIGNAL(sigFirmwareUpgradeCheck()), this, SLOT(onFirmwareUpgradeCheck()));
    centreOnWindow(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    // exec runs a nested event loop in which the dialog may be deleted, and the guard turns null
    // if that happens.
    QPointer<DSettingsDia> guard(dialog);
    dialog->exec();
    // However the dialog went away (Escape included), the window is usable again.
    onSettingsWindowClose();
    if (guard)
        guard->deleteLater();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_dialogOverlay)
        m_dialogOverlay->hide();
}

// ---- devices -------------------------------------------------------------

void DMainWidget::onGetHidList() { m_mainHidInterface->getHidList(10); }

void DMainWidget::onInsetOneDevice()
{
    qDebug() << "------------------------ *** Insert one Hid *** ------------------------";
    // 11 stands for insertion and 12 for removal. The pending mark is cleared when an enumeration
    // succeeds.
    m_hotplugMode = 11;
    m_hotplugPending = true;
    // While an enumeration runs, the request is remembered and served when it ends.
    m_mainHidInterface->requestHidList(11);
}

void DMainWidget::onRemoveOneDevice()
{
    qDebug() << "------------------------ *** Remove one Hid *** ------------------------";
    m_hotplugMode = 12;
    m_hotplugPending = true;
    m_mainHidInterface->requestHidList(12);
}

void DMainWidget::onDeviceLost(QString hidPath)
{
    qDebug().noquote() << "------------------------ *** Device lost:" << hidPath << "*** ------------------------";
    // The interface is told which path was lost before the removal is handled like an unplug.
    m_mainHidInterface->markDeviceLost(hidPath);
    onRemoveOneDevice();
}

void DMainWidget::onSupportedPaths(QStringList paths)
{
    // The poller compares each pass with its own last one only: a device
    // lost and plugged back under the same node between two passes, or
    // lost while it stays plugged, is found here.
    if (!m_mainHidInterface || !m_mainHidInterface->needsRebuild(paths))
        return;
    qDebug() << "------------------------ *** Device list differs from the system's *** ------------------------";
    m_hotplugMode = 11;
    m_hotplugPending = true;
    m_mainHidInterface->requestHidList(11);
}

void DMainWidget::onHidConnectNum(int num) { Q_UNUSED(num) }

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath) { Q_UNUSED(hidPath) }

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath) { Q_UNUSED(hidPath) }

void DMainWidget::onGetHidListSuccessful()
{
    // Order matters here: the LCD check below reads the device page's paths, which takeHidList has
    // just refreshed.
    m_devicePage->takeHidList(m_mainHidInterface->m_hidInfoList);
    m_hotplugPending = false;
    closeLcdDialogIfItsDeviceWent();
    const bool noPermission = !m_mainHidInterface->m_noPermissionPaths.isEmpty();
    m_homePage->setNoPermissionDevice(noPermission);
    m_devicePage->setNoPermissionDevice(noPermission);
    if (noPermission)
        m_accessRetryTimer->start();
    // After a version change, an automatic upgrade check follows 2 seconds after each successful
    // enumeration. Each device is asked only once.
    if (DDataManager::instance()->m_versionChanged)
        QTimer::singleShot(2000, this, SLOT(ontheHidIntoFirmwareUpgradeWait()));
}

void DMainWidget::on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName)
{
    m_mainHidInterface->updateInvalid24G_Hid(strCurrentHidPath, strHidName);
    // Only the dialog of the receiver that lost its keyboard closes.
    if (strHidName == QLatin1String("Dongle") && m_lcdDialog && m_lcdDialog->m_hidPath == strCurrentHidPath)
        m_lcdDialog->closeWindow();
}

void DMainWidget::onUsbHidConnectIsInvalid() { closeLcdDialogIfItsDeviceWent(); }

void DMainWidget::closeLcdDialogIfItsDeviceWent()
{
    // The dialog belongs to its keyboard, whatever the page shows: it closes
    // when that keyboard (or its receiver) is no longer connected.
    if (m_lcdDialog && !m_devicePage->m_currentHidPaths.contains(m_lcdDialog->m_hidPath))
        m_lcdDialog->closeWindow();
}

void DMainWidget::onOpenLedScreen()
{
    showOverlay(m_dialogOverlay);
    DLcdScreenAbout *dialog = new DLcdScreenAbout(this);
    m_lcdDialog = dialog;
    connect(dialog, SIGNAL(sigSettingsWindowClose()), this, SLOT(onLcdScreenWindowClose()));
    connect(dialog, SIGNAL(sigInitUiIsOver_LCD()), this, SLOT(onInitUiIsOver_LCD()));
    centreOnWindow(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setHidInterface(m_devicePage->m_currentInterface);
    // The device page's connection type is passed to the dialog as its 2.4G mode.
    dialog->m_is24GMode = m_devicePage->m_connectionType;
    QPointer<DLcdScreenAbout> guard(dialog);
    dialog->exec();
    // If the dialog's close signal already cleared m_lcdDialog, or a newer dialog replaced it, the
    // close handling is not run twice.
    if (m_lcdDialog && m_lcdDialog == guard)
        onLcdScreenWindowClose();
    if (guard)
        guard->deleteLater();
}

void DMainWidget::onLcdScreenWindowClose()
{
    m_devicePage->resetMainPageTab();
    if (m_dialogOverlay)
        m_dialogOverlay->hide();
    // Clearing the pointer stops later device events from reaching a closed dialog.
    m_lcdDialog = nullptr;
}

void DMainWidget::onInitUiIsOver_LCD()
{
    // The inquiry goes to the device the dialog was opened for, whichever
    // device the page shows by now.
    const auto *dialog = qobject_cast<DLcdScreenAbout *>(sender());
    m_devicePage->inquireLcdConfig(dialog ? dialog->m_hidInterface.data() : nullptr);
}

void DMainWidget::onRecvedLcdScreenBack_Response02(QString hidPath, int cmd, int backStatus)
{
    if (m_lcdDialog)
        m_lcdDialog->onLcdScreenResponseFrom(hidPath, cmd, backStatus);
}

// ---- window chrome -------------------------------------------------------

void DMainWidget::setWindowButtonIcons(bool selected)
{
    const QString suffix = selected ? QStringLiteral("Sel.png") : QStringLiteral("Def.png");
    m_ui->pushButton_Close->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindow") + suffix));
    m_ui->pushButton_Min->setIcon(QIcon(QStringLiteral(":/images/mainpage/minWindow") + suffix));
    m_ui->pushButton_Max->setIcon(QIcon(QStringLiteral(":/images/mainpage/maxWindow") + suffix));
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter) {
        if (watched == m_ui->frame_Main)
            setCursor(Qt::ArrowCursor);
        // Entering frame_but switches the icons to selected. Entering any other watched object
        // except the three buttons switches them back.
        setWindowButtonIcons(watched == m_ui->frame_but);
        if (watched == m_ui->pushButton_Close || watched == m_ui->pushButton_Min || watched == m_ui->pushButton_Max)
            setWindowButtonIcons(true);
    } else if (type == QEvent::Leave) {
        if (watched == m_ui->pushButton_Close || watched == m_ui->pushButton_Min || watched == m_ui->pushButton_Max)
            setWindowButtonIcons(false);
    } else if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && m_recordStatus == 1) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is skipped, so a held key is recorded as one press.
        if (!key->isAutoRepeat()) {
            const int qtKey = key->key();
            const bool keypad = key->modifiers() & Qt::KeypadModifier;
            // Held keys are tracked by the physical key: Shift+1 presses Key_Exclam
            // but, with Shift let go first, releases Key_1.
            const qint64 physical = physicalKeyOf(key);
            if (type == QEvent::KeyPress && !m_pressedKeys.contains(physical)) {
                // The code is stored at press time, and the release sends that same code instead
                // of recomputing it from the released key.
                m_pressedKeys.insert(physical, macroKeyCode(qtKey, keypad));
                m_modCode_Press = int(key->nativeModifiers());
                translateAndRelayKey(int(key->nativeVirtualKey()), int(key->nativeModifiers()), qtKey, true, keypad);
            } else if (type == QEvent::KeyRelease && m_pressedKeys.contains(physical)) {
                qDebug() << "relay key" << key->nativeVirtualKey() << key->nativeModifiers() << qtKey << "Release";
                relayKeyCode(m_pressedKeys.take(physical), false);
            }
        }
    }
    // Events are passed on to the base class, so the watched widgets still receive them.
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_isDragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        // Dragging starts only over frame_4. Its geometry is in its parent's coordinates, so the
        // press point is mapped there first.
        if (m_ui->frame_4->geometry().contains(m_ui->frame_4->parentWidget()->mapFrom(this, event->pos()))) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_isDragging = true;
        }
    } else if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
    }
    if (m_recordStatus == 1 && m_macroPage)
        m_macroPage->onMouseRecviveStream(0, macroMouseCode(event->button(), true), 1);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_isDragging = false;
        m_leftPressed = false;
        // Ending a resize restores the arrow cursor and the "no edge" region.
        if (m_resizeRegion != 8) {
            releaseMouse();
            setCursor(Qt::ArrowCursor);
            m_resizeRegion = 8;
        }
    }
    if (m_recordStatus == 1 && m_macroPage)
        m_macroPage->onMouseRecviveStream(0, macroMouseCode(event->button(), false), 1);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The fractional screen position is rounded to the nearest pixel: 100.5 becomes 101, and 100.4
    // becomes 100.
    const QPoint global(static_cast<int>(std::floor(event->screenPos().x() + 0.5)),
        static_cast<int>(std::floor(event->screenPos().y() + 0.5)));
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    if (!m_leftPressed) {
        // With no button held, the region is stored here, and a later press resizes by it.
        m_resizeRegion = resizeRegionAt(QRect(tl, br), global);
        setCursor(cursorForRegion(m_resizeRegion));
    } else if (!isMaximized() && !isFullScreen()) {
        if (m_isDragging) {
            move(global - m_dragOffset);
            event->accept();
        } else {
            QRect r(tl, br);
            const int x = global.x();
            const int y = global.y();
            auto moveTop = [&] {
                // Top and left move only while the remaining size stays above the minimum. For
                // example, with the bottom at 800 and a minimum height of 715, a pointer at y=90
                // leaves the top unchanged (710), while y=80 moves it to 80 (720).
                if (br.y() - y > minimumHeight())
                    r.setTop(y);
            };
            auto moveLeft = [&] {
                if (br.x() - x > minimumWidth())
                    r.setLeft(x);
            };
            switch (m_resizeRegion) {
            case 0:
                moveTop();
                break;
            case 1:
                // Bottom and right follow the pointer, one pixel inside it.
                r.setBottom(y - 1);
                break;
            case 2:
                moveLeft();
                break;
            case 3:
                r.setRight(x - 1);
                break;
            case 4:
                moveLeft();
                moveTop();
                break;
            case 5:
                r.setBottom(y - 1);
                moveLeft();
                break;
            case 6:
                r.setRight(x - 1);
                r.setBottom(y - 1);
                break;
            case 7:
                r.setRight(x - 1);
                moveTop();
                break;
            default:
                break;
            }
            if (m_resizeRegion != 8)
                setGeometry(r);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // Hides the tray icon as the window closes.
    if (m_trayIcon)
        m_trayIcon->setVisible(false);
    QWidget::closeEvent(event);
}

bool DMainWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // Returning false leaves every native event to Qt.
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopRecordingIfAny();
    QSettings settings(m_userConfigFile, QSettings::IniFormat);
    const QString key = QStringLiteral("CloseToTray/isCloseToTray");
    // Without a tray the window could not be brought back once hidden, and
    // only closing it lets the user quit: close quits then.
    if (settings.contains(key) && settings.value(key).toBool() && trayAvailable()) {
        qDebug() << "----------------------------- is_closeToTray == true ----------------------------------";
        hide();
        return;
    }
    qDebug() << "----------------------------- is_closeToTray == false ----------------------------------";
    onQuitApp();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // The icon shows the state the window is in after the click.
    if (isMaximized() || isFullScreen()) {
        m_ui->pushButton_Max->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/mainpage/maxWindowDef.png);}"
                           "QPushButton:hover, QPushButton:pressed{border-image: "
                           "url(:/images/mainpage/maxWindowSel.png);}"));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        m_ui->pushButton_Max->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/mainpage/intoMaxWindowDef.png);}"
                           "QPushButton:hover, QPushButton:pressed{border-image: "
                           "url(:/images/mainpage/intoMaxWindowSel.png);}"));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopRecordingIfAny();
    showMinimized();
}

void DMainWidget::onMinApp()
{
    // Without a tray, the window is minimized instead of hidden, since it could not be brought
    // back from a tray.
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void DMainWidget::onCloseWindowForThis_Main() { showMinimized(); }

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A single click or a double click on the tray icon restores the window.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        showNormal();
}

void DMainWidget::onQuitApp() { quitApplication(); }

// Shutdown order: stop recording, stop and join the poller, then for each link stop its macros,
// close its HID interface and join its thread. Only after that is the HID library shut down, the
// log written and the application exited.
void DMainWidget::quitApplication()
{
    stopRecordingIfAny();
    if (m_getHidListThread) {
        m_getHidListThread->setRunning(false);
        m_getHidListThread->quit();
        m_getHidListThread->wait();
    }
    if (m_devicePage) {
        for (DDeviceKeyboardLink *link : qAsConst(m_devicePage->m_deviceLinkMap)) {
            // The link map may hold null entries, which are skipped.
            if (!link)
                continue;
            link->stopAllMacro();
            if (link->m_hidInterface) {
                link->m_hidInterface->hidClose();
                link->m_hidInterface->quit();
                link->m_hidInterface->wait();
            }
        }
    }
    HidLibrary::shutdown();
    DDataManager::instance()->writeLog(
        QStringLiteral("********************--------------------*** Stop collect log:") + nowText());
    close();
    QCoreApplication::exit(0);
}

// ---- macro recording relay -------------------------------------------------

void DMainWidget::onStartRecordMacro(int EventStatus)
{
    qDebug() << "------------------ *** Start Record *** -----------------EventStatus:" << EventStatus;
    // Cleared so that a key held before recording started does not send a stray release into the
    // macro.
    m_pressedKeys.clear();
    // Only status 1 makes the event filter and mouse handlers record.
    m_recordStatus = EventStatus;
}

void DMainWidget::onStopRecordMacro()
{
    qDebug() << "------------------ *** Stop Record *** -----------------";
    m_pressedKeys.clear();
    m_recordStatus = 0;
}

void DMainWidget::onEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag, bool keypad)
{
    // A nonzero flag counts as a press. Only flag 1 updates the stored press modifiers.
    if (flag == 1)
        m_modCode_Press = modCode;
    translateAndRelayKey(vkCode, modCode, keyDec, flag != 0, keypad);
}

int DMainWidget::macroKeyCode(int qtKey, bool keypad) { return QtKeyVirtualKeyTable::recordCode(qtKey, keypad); }

// Back and forward buttons send the same code for press and release; unlisted buttons give 0.
int DMainWidget::macroMouseCode(Qt::MouseButton button, bool press)
{
    switch (button) {
    case Qt::LeftButton:
        return press ? 513 : 514;
    case Qt::RightButton:
        return press ? 516 : 517;
    case Qt::MiddleButton:
        return press ? 519 : 520;
    case Qt::BackButton:
        return 523;
    case Qt::ForwardButton:
        return 524;
    default:
        return 0;
    }
}

void DMainWidget::translateAndRelayKey(int vkCode, int modCode, int keyDec, bool press, bool keypad)
{
    qDebug() << "relay key" << vkCode << modCode << keyDec << (press ? "Press" : "Release") << m_modCode_Press;
    // Only keyDec and keypad decide the code; vkCode and modCode are logged only.
    const int code = macroKeyCode(keyDec, keypad);
    relayKeyCode(code, press);
}

void DMainWidget::relayKeyCode(int code, bool press)
{
    qDebug() << "---------- lastKeyDec:" << code << (press ? "Press" : "Release");
    // The macro page gets the code with 1 for a press and 0 for a release.
    if (m_macroPage)
        m_macroPage->onKeyboardRecviveStream(code, 0, press ? 1 : 0, press ? 1 : 0);
}

qint64 DMainWidget::physicalKeyOf(const QKeyEvent *event)
{
    // The scan code names the key whatever the modifiers; events without one
    // (made by the program itself) fall back on the code the key records as,
    // which is the same for a key with and without Shift.
    if (event->nativeScanCode() != 0)
        return (qint64(1) << 32) | event->nativeScanCode();
    const int code = macroKeyCode(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (code != 0)
        return (qint64(2) << 32) | quint32(code);
    return (qint64(3) << 32) | quint32(event->key());
}

// ---- firmware upgrade glue ---------------------------------------------------

QString DMainWidget::upgradeImageName(const QString &modelName, int connectionType)
{
    // For KBD099RGB, connection 0 gives "KBD099RGB.bin" and any other connection gives
    // "Dongle.bin". Every other model gives "<name>.hex".
    if (modelName == QLatin1String("KBD099RGB"))
        return QStringLiteral("%1.bin").arg(connectionType == 0 ? modelName : QStringLiteral("Dongle"));
    return QStringLiteral("%1.hex").arg(modelName);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade() { }

// Mode 0 is the automatic check.
void DMainWidget::ontheHidIntoFirmwareUpgradeWait() { checkFirmwareUpgrade(0); }

void DMainWidget::onFirmwareUpgradeCheck()
{
    qDebug() << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    // Only a manual check with no candidates reports false, and the settings dialog that asked
    // then says so.
    if (!checkFirmwareUpgrade(1)) {
        if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
            dialog->showNoUpgradeableDevices();
    }
}

bool DMainWidget::checkFirmwareUpgrade(int mode)
{
    // The version records are copied, and candidates are rebuilt from scratch on each check.
    m_upgradeCandidates.clear();
    const QList<hidVersionInfo> records = m_mainHidInterface->m_versionInfoList;
    for (const hidVersionInfo &record : records) {
        // A device is offered an upgrade when a newer firmware is known for it
        // and its link is open; the automatic check asks once per device.
        const QString path = local8Field(record.hidPath, sizeof record.hidPath);
        if (strnlen(record.newVersion, sizeof record.newVersion) == 0)
            continue;
        // A record whose new version matches its current version, up to the field size, is not
        // offered.
        if (std::strncmp(record.newVersion, record.version, sizeof record.version) == 0)
            continue;
        if (!m_devicePage->m_deviceLinkMap.contains(path))
            continue;
        if (mode == 0 && m_autoCheckedPaths.contains(path))
            continue;
        m_upgradeCandidates.append(record);
    }
    // An automatic check marks every record it saw, offered or not, so later automatic checks skip
    // those devices.
    if (mode == 0) {
        for (const hidVersionInfo &record : records)
            m_autoCheckedPaths.insert(local8Field(record.hidPath, sizeof record.hidPath));
    }
    if (!m_upgradeCandidates.isEmpty()) {
        m_upgradeCheckMode = mode;
        // An automatic check opens the dialog after 1.3 seconds; a manual check opens it at once.
        if (mode == 0)
            QTimer::singleShot(1300, this, SLOT(onUpdateFirmwareWindowOpen()));
        else
            onUpdateFirmwareWindowOpen();
        return true;
    }
    // With no candidates, mode 0 still returns true.
    return mode != 1;
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    // Only one upgrade dialog exists at a time.
    if (m_upgradeDialog)
        return;
    ++m_testNum;
    qDebug() << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_testNum;
    // Only the automatic check shows its own overlay. A manual check comes from the settings
    // dialog, whose overlay is already up.
    if (m_upgradeCheckMode == 0)
        showOverlay(m_upgradeOverlay);
    DUpdateFirmwareDia *dialog = new DUpdateFirmwareDia(this);
    m_upgradeDialog = dialog;
    // The dialog keeps device paths and looks the live link up whenever it sends.
    dialog->setLinkLookup(
        [this](const QString &hidPath) { return m_devicePage->m_deviceLinkMap.value(hidPath, nullptr); });
    dialog->setUpgradeDeviceList(m_upgradeCandidates, m_devicePage->m_deviceLinkMap);
    connect(dialog, SIGNAL(sigUpdateFirmwareWindowClose()), this, SLOT(onUpdateFirmwareWindowClose()));
    connect(dialog, SIGNAL(sigStartHidUpgrade(QString, QString, QString)), this,
        SLOT(onStartHidUpgrade(QString, QString, QString)));
    centreOnWindow(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    // If the dialog ended without its close signal, the close handling still runs once.
    if (m_upgradeDialog)
        onUpdateFirmwareWindowClose();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_upgradeOverlay)
        m_upgradeOverlay->hide();
    // deleteLater is used because this may run from the dialog's own signal.
    if (m_upgradeDialog)
        m_upgradeDialog->deleteLater();
    m_upgradeDialog = nullptr;
}

void DMainWidget::onQN9080Recv0x0bCmd_MainPage(int recvNum)
{
    if (m_upgradeDialog)
        m_upgradeDialog->onRecv0x0bCmd(recvNum);
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qDebug() << "----------------------------------------- strHidPath:" << strHidPath << "  strSN:" << strSN
             << "  strHidName:" << strHidName;
    m_upgradeImageDongle = 0;
    m_upgradeImageName.clear();
    if (strHidName == QLatin1String("KBD099RGB")) {
        // The connection of the device being upgraded, not of the current one.
        const int connection = m_upgradeDialog ? m_upgradeDialog->currentConnection() : -1;
        m_upgradeImageDongle = connection >= 0 ? connection : m_devicePage->m_connectionType;
    }
    m_upgradeImageName = upgradeImageName(strHidName, m_upgradeImageDongle);
    // The image name is set before the device page is told to start, and it stays in place for the
    // upgrade that follows.
    m_devicePage->setUpgradeDeviceInfo(true, strHidPath, strSN);
}
