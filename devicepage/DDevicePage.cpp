/*
 * Runs the device page: the constructor builds the key-function editors, light tools and side
 * panels once and wires their signals to the page's slots, and the page then shows one connected
 * device at a time through m_currentLink and m_currentInterface. onInitLoadHid waits for the link,
 * takes its serial number, makes or opens that device's profile file through xmlInterface and
 * loads the keyboard or mouse views. DeviceTicket records which device, profile and on-board files
 * are shown, so code resuming after a wait can tell whether the page moved on.
 */
#include "DDevicePage.h"

#include "DDevicePageHelpers.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DCustomEventListPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DEventWait.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DSettingsReportBuilder.h"
#include "DSideLightCustomEventPage.h"
#include "DSoftKeyboardPage.h"
#include "DTipInfoDia.h"
#include "DeviceAccessNotice.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "ProfileInfo.h"
#include "customLightDefaults.h"
#include "hidReportFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstring>

namespace {

// Turns theme text "r,g,b" or "r,g,b,a" into a colour. Alpha comes from the fourth part only when
// takeAlpha is set and a fourth part exists, otherwise from alpha, and is clamped to 0–255: "10,
// 20, 30, 128" gives alpha 128 with takeAlpha and the passed alpha without it. Missing or
// non-numeric parts read as 0.
QColor colorFrom(const QString &entry, bool takeAlpha, int alpha)
{
    const QStringList parts = entry.split(QLatin1Char(','));
    const int a = takeAlpha && parts.size() > 3 ? parts.at(3).trimmed().toInt() : alpha;
    return QColor(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(), parts.value(2).trimmed().toInt(),
        qBound(0, a, 255));
}

// Style sheets of the light switch button, picked by setLightOnOffPicture.
const char *const kLightOn = "QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}";
const char *const kLightOff = "QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}";

} // namespace

using namespace devicePageHelpers;

// ---------------------------------------------------------------------------
// Construction

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    // Names of profiles and devices are shown as plain text.
    ui->label_currentProfileName->setTextFormat(Qt::PlainText);
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();
    ui->frame_33->hide();
    ui->label_5->hide();
    ui->label_6->hide();
    // Left presses on the profile name reach eventFilter, which opens the profile panel.
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    // Start folder of the import and export dialogs.
    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The notice is a child of the page; showNotice places it at noticePos.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    QFont headerFont = DDataManager::instance()->appFont(0);
    headerFont.setPointSize(14);
    ui->label_ProductName->setFont(headerFont);
    ui->label_DeviceName->setFont(headerFont);

    // Adds the editor to the page's layout; a page without a layout keeps the editor as a plain
    // child, placed by no layout.
    auto host = [](QWidget *page, QWidget *content) {
        if (page->layout())
            page->layout()->addWidget(content);
    };
    m_resetDefaultPage = new DResetDefaultPage(ui->page_Default);
    host(ui->page_Default, m_resetDefaultPage);
    m_macroCmdPage = new DMacroCmdPage(ui->page_Macro);
    host(ui->page_Macro, m_macroCmdPage);
    m_changeKeyPage = new DChangeKeyPage(ui->page_RemapKey);
    host(ui->page_RemapKey, m_changeKeyPage);
    m_mouseKeyPage = new DMouseKeyPage(ui->page_Mouse);
    host(ui->page_Mouse, m_mouseKeyPage);
    m_keyWithTextPage = new DKeyWithTextPage(ui->page_Text);
    host(ui->page_Text, m_keyWithTextPage);
    m_keyDisablePage = new DKeyDisablePage(ui->page_Disable);
    host(ui->page_Disable, m_keyDisablePage);
    m_multimediaPage = new DMultimediaPage(ui->page_Multimedia);
    host(ui->page_Multimedia, m_multimediaPage);
    m_keyCombinationPage = new DKeyCombinationPage(ui->page_CombinationKey);
    host(ui->page_CombinationKey, m_keyCombinationPage);
    m_hotKeyPage = new DHotKeyPage(ui->page_Shortcuts);
    host(ui->page_Shortcuts, m_hotKeyPage);
    m_changProfilePage = new DChangProfilePage(ui->page_SwitchProfile);
    host(ui->page_SwitchProfile, m_changProfilePage);
    m_keyWithAppPage = new DKeyWithAppPage(ui->page_OpenApp);
    host(ui->page_OpenApp, m_keyWithAppPage);
    m_keyboardLightCustomEventPage = new DKeyboardLightCustomEventPage(ui->page_KeyboardLightAbout);
    host(ui->page_KeyboardLightAbout, m_keyboardLightCustomEventPage);
    m_sideLightCustomEventPage = new DSideLightCustomEventPage(ui->page_SideLightAbout);
    host(ui->page_SideLightAbout, m_sideLightCustomEventPage);
    m_keyConfigFunctionPage = new DKeyConfigFunctionPage(ui->page_KeyConfigFunctionAbout);
    host(ui->page_KeyConfigFunctionAbout, m_keyConfigFunctionPage);

    // The thirteen key-function editors report a needed keyboard refresh to onShoudUpdateKeyboard;
    // the reset page sends the same signal to onKeyboardAlreadyLoad instead. All fourteen, the
    // reset page included, report saves, cancels and failed saves.
    const QList<QObject *> editors { m_macroCmdPage, m_changeKeyPage, m_mouseKeyPage, m_keyWithTextPage,
        m_keyDisablePage, m_multimediaPage, m_keyCombinationPage, m_hotKeyPage, m_changProfilePage, m_keyWithAppPage,
        m_keyboardLightCustomEventPage, m_sideLightCustomEventPage, m_keyConfigFunctionPage };
    for (QObject *editor : editors)
        connect(editor, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onShoudUpdateKeyboard(int)));
    connect(m_resetDefaultPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onKeyboardAlreadyLoad(int)));
    QList<QObject *> allEditors = editors;
    allEditors.prepend(m_resetDefaultPage);
    for (QObject *editor : qAsConst(allEditors)) {
        connect(editor, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
        connect(editor, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));
    }
    const QList<QObject *> failingEditors { m_resetDefaultPage, m_macroCmdPage, m_changeKeyPage, m_mouseKeyPage,
        m_keyWithTextPage, m_keyDisablePage, m_multimediaPage, m_keyCombinationPage, m_hotKeyPage, m_changProfilePage,
        m_keyWithAppPage, m_keyboardLightCustomEventPage, m_sideLightCustomEventPage, m_keyConfigFunctionPage };
    for (QObject *editor : failingEditors)
        connect(editor, SIGNAL(sigCustomKeyInfoSaveFailed(QString)), this, SLOT(onCustomKeyInfoSaveFailed(QString)));
    // The remap and combination editors both report focus entering their key field to the same
    // slot.
    connect(m_changeKeyPage, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)), this,
        SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));
    connect(
        m_keyCombinationPage, SIGNAL(sigSoftKeyboardClickedKeyReset()), this, SLOT(onSoftKeyboardClickedKeyReset()));
    connect(m_keyCombinationPage, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)), this,
        SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));
    connect(m_keyCombinationPage, SIGNAL(sigResetSoftKeyStatusToDefault(int)), this,
        SLOT(onResetSoftKeyStatusToDefault(int)));

    m_performancePage = new DPerformancePage(ui->page_Performance);
    host(ui->page_Performance, m_performancePage);
    connect(m_performancePage, SIGNAL(sigResetoreCurrentProfile()), this, SLOT(onResetoreCurrentProfile()));
    connect(m_performancePage, SIGNAL(sigLightAndKeyboardSleepTime(int, int)), this,
        SLOT(onLightAndKeyboardSleepTime(int, int)));
    m_customEventListPage = new DCustomEventListPage(ui->page_CustomList);
    host(ui->page_CustomList, m_customEventListPage);
    // A click on a custom-function row is handled like a click on that key of the keyboard.
    connect(m_customEventListPage, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
        SLOT(onKeyboardClicked(int, QString)));
    m_softKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    host(ui->page_SoftKeyboard, m_softKeyboardPage);
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardAlreadyLoad()), this, SLOT(onSoftKeyboardAlreadyLoad()));
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardClicked(int, QString)), this,
        SLOT(onSoftKeyboardClicked(int, QString)));
    // A fixed board is loaded first so m_hidKeyNameMap has key names before any device is shown; a
    // keyboard's load replaces both with its own board.
    m_softKeyboardPage->loadKeyboardInfo(QStringLiteral("KBD038RGB00"));
    m_hidKeyNameMap = m_softKeyboardPage->m_keyNameMap;

    m_mouseConfigView = new DmouseConfigView(ui->page_MouseDpiConfig);
    host(ui->page_MouseDpiConfig, m_mouseConfigView);
    connect(m_mouseConfigView, SIGNAL(sigDpiConfigChanged()), this, SLOT(onMouseDpiInfoSet()));
    m_mousePerformanceView = new DMousePerformanceView(ui->page_MousePerformance);
    host(ui->page_MousePerformance, m_mousePerformanceView);
    connect(
        m_mousePerformanceView, SIGNAL(sigResetoreMouseCurrentProfile()), this, SLOT(onResetoreMouseCurrentProfile()));
    connect(m_mousePerformanceView, SIGNAL(sigCurIndexChanged_MouseRateNumIndex(int)), this,
        SLOT(onCurIndexChanged_MouseRateNumIndex(int)));

    // Makes a button group owned by the page with the given ids and connects its int click signal
    // to slot by name; the slot receives the id, not the button's position in the list.
    auto group = [this](const QList<QPair<QAbstractButton *, int>> &buttons, const char *slot) {
        auto *buttonGroup = new QButtonGroup(this);
        for (const auto &entry : buttons)
            buttonGroup->addButton(entry.first, entry.second);
        connect(buttonGroup, SIGNAL(buttonClicked(int)), this, slot);
        return buttonGroup;
    };
    m_mainTabGroup
        = group({ { ui->pushButton_Custom, 0 }, { ui->pushButton_Led, 1 }, { ui->pushButton_PerformanceChang, 2 } },
            SLOT(onCurIndexChangedMainPage(int)));
    ui->pushButton_Custom->setChecked(true);

    // Both light engines are made without a parent; the destructor deletes them.
    m_lightDealMain = new lightDealMain();
    m_mouseLightDealMain = new mouseLightDealMain();

    // The side panel and on-board areas start hidden until a device is loaded.
    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);

    resetAllButtons();

    m_tipInfoDia = new DTipInfoDia(this);

    // The ids are not contiguous: 0 to 10, then 19, 20 and 30; updataAllUI maps
    // m_keyFunctionMenuId back to a button by these same ranges.
    m_keyFunctionGroup
        = group({ { ui->toolButton_Default, 0 }, { ui->toolButton_Macro, 1 }, { ui->toolButton_RemapKey, 2 },
                    { ui->toolButton_Mouse, 3 }, { ui->toolButton_Text, 4 }, { ui->toolButton_Disable, 5 },
                    { ui->toolButton_Multimedia, 6 }, { ui->toolButton_CombinationKey, 7 },
                    { ui->toolButton_OpenApp, 8 }, { ui->toolButton_Shortcuts, 9 },
                    { ui->toolButton_SwitchProfile, 10 }, { ui->toolButton_KeyConfigFunction, 19 },
                    { ui->toolButton_KBLightAbout, 20 }, { ui->toolButton_SideLightAbout, 30 } },
            SLOT(onCurIndexChanged_Key(int)));
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    // The open-app button starts hidden, and onInitLoadHid hides it again on each load.
    ui->toolButton_OpenApp->hide();
    m_lightZoneGroup = group(
        { { ui->pushButton_KeyboardLed, 0 }, { ui->pushButton_SideLed, 1 } }, SLOT(onCurIndexChanged_LedSelect(int)));
    // The ids 0 to 17 are what the slot receives; keyboardLightButtons lists the same buttons in
    // another order, which only restyling uses.
    m_keyboardLightGroup = group(
        { { ui->toolButton_Static, 0 }, { ui->toolButton_Neon, 1 }, { ui->toolButton_Breath, 2 },
            { ui->toolButton_Wave, 3 }, { ui->toolButton_Twinkle, 4 }, { ui->toolButton_Snack, 5 },
            { ui->toolButton_Radar, 6 }, { ui->toolButton_Aurora, 7 }, { ui->toolButton_Ripple, 8 },
            { ui->toolButton_SpeedRespond, 9 }, { ui->toolButton_Reactive, 10 }, { ui->toolButton_CustomLed, 11 },
            { ui->toolButton_Cross, 12 }, { ui->toolButton_MouseDPI, 13 }, { ui->toolButton_MusicalRhythm, 14 },
            { ui->toolButton_AutoRipple, 15 }, { ui->toolButton_Striation, 16 }, { ui->toolButton_Fireworks, 17 } },
        SLOT(onCurIndexChanged_Led(int)));
    m_sideLightGroup = group(
        { { ui->toolButton_SideStatic, 0 }, { ui->toolButton_SideNeon, 1 }, { ui->toolButton_SideBreath, 2 },
            { ui->toolButton_SideWave, 3 }, { ui->toolButton_SideCollision, 4 }, { ui->toolButton_SideClose, 5 } },
        SLOT(onCurIndexChanged_SideLed(int)));
    m_scrollLogoLightGroup
        = group({ { ui->toolButton_MouseScrollAndLogoStatic, 0 }, { ui->toolButton_MouseScrollAndLogoNeon, 1 },
                    { ui->toolButton_MouseScrollAndLogoBreath, 2 }, { ui->toolButton_MouseScrollAndLogoDPI, 3 } },
            SLOT(onCurIndexChanged_ScrollAndLogoLed(int)));
    m_toolGroup = group(
        { { ui->pushButton_Performance, 0 }, { ui->pushButton_CustomList, 1 }, { ui->pushButton_SoftKeyboard, 2 },
            { ui->pushButton_MousePerformance, 3 }, { ui->pushButton_MouseDpiConfig, 4 } },
        SLOT(onCurIndexChangedOperate(int)));
    m_modeGroup = group(
        { { ui->pushButton_AppMode, 0 }, { ui->pushButton_OnboardMode, 1 } }, SLOT(onCurIndexChangedSelMode(int)));
    m_layerGroup = group({ { ui->pushButton_Default, 0 }, { ui->pushButton_FN1, 1 }, { ui->pushButton_FN, 2 } },
        SLOT(onCurIndexChangedOn_board(int)));
    connect(ui->comboBox_OnboardProfile, SIGNAL(currentIndexChanged(QString)), this,
        SLOT(onOnboardProfileComboxCurrentIndexChanged(QString)));
    connect(m_tipInfoDia, SIGNAL(sigTipInfoDiaClose()), this, SLOT(onTipInfoDiaClose()));

    // The colour wheel reports edits, chosen light types, saves and cancels for keyboard, side and
    // mouse lights; each reaches the page through the connections below.
    m_colorWheelTool = new ColorWheelTool(ui->page);
    ui->page->layout()->addWidget(m_colorWheelTool);
    connect(m_colorWheelTool, SIGNAL(sigSendUpdataColorBuildUp(QList<double>, QList<QColor>)), this,
        SLOT(onSendUpdataColorBuildUp(QList<double>, QList<QColor>)));
    connect(m_colorWheelTool, SIGNAL(sigInitColorOver()), this, SLOT(onInitColorOver()));
    connect(m_colorWheelTool, SIGNAL(sigSendSetKeyboardColorData()), this, SLOT(onSendSetKeyboardColorData()));
    connect(m_colorWheelTool, SIGNAL(sigSendSetSideColorData()), this, SLOT(onSendSetSideColorData()));
    connect(m_colorWheelTool, SIGNAL(sigSelectKeyboardLightType(int)), this, SLOT(onSelectKeyboardLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectSideLightType(int)), this, SLOT(onSelectSideLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigLightOpenOrCloseType(int)), this, SLOT(onLightOpenOrCloseType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSetLightEffectSuccessful(bool)), this, SLOT(onSetLightEffectSuccessful(bool)));
    connect(m_colorWheelTool, SIGNAL(sigLightCancelSettings(int)), this, SLOT(onLightCancelSettings(int)));
    connect(
        m_colorWheelTool, SIGNAL(sigLightConfigHaveChanged(int, int)), this, SLOT(onLightConfigHaveChanged(int, int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseAround(int)), this, SLOT(onSelectMouseAroundLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseScroll(int)), this, SLOT(onSelectMouseScrollLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseLogo(int)), this, SLOT(onSelectMouseLogoLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSendSetMouseColorData(int)), this, SLOT(onSendSetMouseColorData(int)));

    m_isLightOn = true;
    ui->pushButton_Test->hide();

    // These signals are emitted on the page and handled by its own slots; an emitter on another
    // thread gets a queued call.
    connect(this, SIGNAL(sigHomePageDeviceItemClicked(QString)), this, SLOT(onHomePageDeviceItemClicked(QString)));
    connect(this, SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)), this,
        SLOT(onMacroListHaveChangedSendToDevice(QString, QString)));
    connect(this, SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)), this,
        SLOT(onHookKeyboardRecviveStreamToDevice(int, int, int)));

    // The loading animation runs from the start while its label is hidden, so showing the label is
    // enough to show a moving picture.
    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    m_loadingMovie->start();
    ui->label_Loading->hide();

    m_batteryAnimNum = 0;
    // Once started, the timer steps the battery animation every 50 ms.
    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, SIGNAL(timeout()), this, SLOT(onTimerChangingBatteryNum()));

    m_profileListLayout = ui->verticalLayout_30;
    m_deviceListLayout = ui->horizontalLayout_24;

    // The file dialogs and the reset question are kept as callable members, so code that needs a
    // choice asks through them rather than opening a dialog itself.
    m_chooseImportFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"));
    };
    m_chooseExportFolder = [this] {
        return QFileDialog::getExistingDirectory(
            this, tr("Save directory"), m_desktopPath, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    // The start folder is USERPROFILE's Desktop folder; with the variable unset the dialog starts
    // at "\Desktop".
    m_chooseLinkedProgram = [this] {
        return QFileDialog::getOpenFileName(this, tr("Select exe"),
            QString::fromLocal8Bit(qgetenv("USERPROFILE")) + QStringLiteral("\\Desktop"), tr("App(*.exe)"));
    };
    // Yes is the default button; any close other than Yes, Escape included, answers false.
    m_confirmResetProfile = [this] {
        QMessageBox box(
            QMessageBox::Question, tr("Tip"), tr("Whether to reset the current profile?"), QMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
        box.addButton(tr("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes;
    };
}

DDevicePage::~DDevicePage()
{
    // A link that goes with the page takes replies still on their way as it
    // ends; what they say (a lost device, a profile key) reaches no page.
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        if (link)
            link->disconnect(this);
    }
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        // Each link's HID interface is closed, then its thread asked to quit and waited for, so no
        // thread still runs when qDeleteAll deletes the links.
        if (link && link->m_hidInterface) {
            link->m_hidInterface->hidClose();
            link->m_hidInterface->quit();
            link->m_hidInterface->wait();
        }
    }
    qDeleteAll(m_createdLinks);
    // Links still retiring end their threads here, waiting for them.
    for (const QPointer<DDeviceKeyboardLink> &link : qAsConst(m_retiringLinks))
        delete link.data();
    // The engines are deleted and cleared before ui, which goes last.
    delete m_lightDealMain;
    m_lightDealMain = nullptr;
    delete m_mouseLightDealMain;
    m_mouseLightDealMain = nullptr;
    delete ui;
}

void DDevicePage::setXmlPath(const char *macroFilePath, xmlInterface *xml)
{
    // The path is cut to fit the buffer and ends in a nul; a null path is stored as an empty
    // string.
    std::snprintf(m_macroFilePath, sizeof m_macroFilePath, "%s", macroFilePath ? macroFilePath : "");
    m_xmlInterface = xml;
}

// ---------------------------------------------------------------------------
// Small helpers

QByteArray DDevicePage::profileKey() const { return QByteArray::number(m_profileIndex); }

std::string DDevicePage::profilePath() const { return std::string(m_profileFilePath); }

// Records what the page shows now: the current link and whether there was one, the device kind,
// profile file and index, on-board mode and configuration, and the four on-board file paths joined
// with a newline after each, so a change in any one path changes the joined text.
DDevicePage::DeviceTicket DDevicePage::takeDeviceTicket() const
{
    DeviceTicket ticket;
    ticket.link = m_currentLink;
    ticket.hadLink = m_currentLink != nullptr;
    ticket.kind = m_currentHidInfo.hidType;
    ticket.profilePath = profilePath();
    ticket.profileIndex = m_profileIndex;
    ticket.onboardMode = m_onboardMode;
    ticket.onboardConfig = currentOnboardProfileIndex;
    for (const char *path :
        { m_onboardProFilePath, m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath }) {
        ticket.onboardFiles += path;
        ticket.onboardFiles += '\n';
    }
    return ticket;
}

bool DDevicePage::stillOnPage(const DeviceTicket &ticket) const
{
    // A link whose device went is gone, or retired and no longer the current one.
    const DeviceTicket now = takeDeviceTicket();
    // With a link at ticket time, that link must still exist and still be current; without one,
    // there must still be none. Every other recorded value must also be unchanged.
    const bool sameLink = ticket.hadLink ? ticket.link && ticket.link == now.link : !now.hadLink;
    return sameLink && ticket.kind == now.kind && ticket.profilePath == now.profilePath
        && ticket.profileIndex == now.profileIndex && ticket.onboardMode == now.onboardMode
        && ticket.onboardConfig == now.onboardConfig && ticket.onboardFiles == now.onboardFiles;
}

bool DDevicePage::profileFileExists() const
{
    // An empty path is false without looking at the file system; a directory at the path is false
    // too.
    return m_profileFilePath[0] && QFileInfo(QString::fromLocal8Bit(m_profileFilePath)).isFile();
}

void DDevicePage::showNotice(const QString &text) { m_notice->showText(text, noticePos()); }

// Without a current interface the send fails; otherwise one frame of hidReportFrame::Size bytes is
// written, and only a return of 0 counts as sent.
bool DDevicePage::sendReport(unsigned char *report)
{
    if (!m_currentInterface)
        return false;
    return m_currentInterface->hidWriteData(report, hidReportFrame::Size) == 0;
}

// Works like sendReport, but for a given link, which need not be the current one.
bool DDevicePage::sendReportTo(DDeviceKeyboardLink *link, unsigned char *report)
{
    if (!link || !link->m_hidInterface)
        return false;
    return link->m_hidInterface->hidWriteData(report, hidReportFrame::Size) == 0;
}

// Opens a write check, writes one 64-byte report and waits for the device to confirm it. A failed
// write closes the check and returns false without waiting; a null or closed interface returns
// false before any check is opened.
bool DDevicePage::writeConfirmed(MainHidInterFace *hid, const unsigned char *report)
{
    if (!hid || !hid->isOpen())
        return false;
    hid->beginWriteCheck();
    if (hid->hidWriteData(const_cast<unsigned char *>(report), 64) < 0) {
        hid->endWriteCheck();
        return false;
    }
    return finishWriteCheck(hid);
}

// Closes the open write check and waits for its answer. endWriteCheck returns the check's id;
// answers carrying another id, or arriving before the id is known, are ignored. An id of 0 means
// there is nothing to wait for, and the result is false. The wait ends on an answer, on the
// interface's deletion, or after m_writeConfirmWaitMs. Only an answer that reports everything
// written gives true.
bool DDevicePage::finishWriteCheck(MainHidInterFace *hid)
{
    if (!hid)
        return false;
    bool answered = false;
    bool written = false;
    // The guard turns null if the interface is deleted during the wait, which ends the wait.
    QPointer<MainHidInterFace> guard(hid);
    quint64 check = 0;
    const QMetaObject::Connection connection = connect(
        hid, &MainHidInterFace::sigWriteCheckDone, this, [&](quint64 done, bool allWritten) {
            if (check == 0 || done != check)
                return;
            answered = true;
            written = allWritten;
        });
    check = hid->endWriteCheck();
    if (check != 0)
        DEventWait::until([&] { return answered || !guard; }, m_writeConfirmWaitMs);
    // The lambda holds references to these locals, so it is disconnected before they go out of
    // scope.
    disconnect(connection);
    return answered && written;
}

void DDevicePage::putLightPayload(unsigned char *report, const colorInfoData &data, bool staticSingleColour)
{
    DSettingsReportBuilder::putLightPayload(report, data, staticSingleColour);
}

void DDevicePage::sendLightSync(int state)
{
    // Byte 6 carries 1 for any nonzero state and 0 for zero; the frame's length field is 1.
    hidReportFrame report(HidCmd::LightSync);
    report.length = 1;
    report[6] = uchar(state ? 1 : 0);
    sendReport(report.data());
}

// The function buttons in a fixed order used for restyling; the ids live in the button groups, not
// here.
QList<CustomButton *> DDevicePage::keyFunctionButtons() const
{
    return { ui->toolButton_Default, ui->toolButton_Macro, ui->toolButton_RemapKey, ui->toolButton_Mouse,
        ui->toolButton_Text, ui->toolButton_Disable, ui->toolButton_Multimedia, ui->toolButton_CombinationKey,
        ui->toolButton_OpenApp, ui->toolButton_Shortcuts, ui->toolButton_SwitchProfile,
        ui->toolButton_KeyConfigFunction, ui->toolButton_KBLightAbout, ui->toolButton_SideLightAbout };
}

QList<CustomButton *> DDevicePage::keyboardLightButtons() const
{
    return { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
        ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm, ui->toolButton_MouseDPI,
        ui->toolButton_Cross, ui->toolButton_Reactive, ui->toolButton_CustomLed, ui->toolButton_AutoRipple,
        ui->toolButton_Striation, ui->toolButton_Fireworks };
}

QList<CustomButton *> DDevicePage::sideLightButtons() const
{
    return { ui->toolButton_SideStatic, ui->toolButton_SideBreath, ui->toolButton_SideWave, ui->toolButton_SideNeon,
        ui->toolButton_SideCollision, ui->toolButton_SideClose };
}

QList<CustomButton *> DDevicePage::scrollLogoLightButtons() const
{
    return { ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
        ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI };
}

// ---------------------------------------------------------------------------
// Frame: buttons, tabs, side panel, toasts

void DDevicePage::resetAllButtons()
{
    resetKeyFunctionButtons();
    resetKeyboardLightButtons();
    resetSideLightButtons();
    resetScrollLogoLightButtons();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    // The on-board-only buttons start hidden; updataAllUI shows them again for a type-3 device in
    // on-board mode.
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    ui->toolButton_KeyConfigFunction->hide();
}

QPoint DDevicePage::noticePos() const
{
    // The notice's x is half the page width, plus half the left frame, plus half the side panel
    // when it is shown; y is fixed at 125. With width 1001, a 200-pixel left frame and the panel
    // hidden, x is 500 + 100 + 0 = 600.
    const int side = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width() / 2;
    return QPoint((width() - 1) / 2 + ui->frame->width() / 2 + side, 125);
}

void DDevicePage::updateLayoutMargins()
{
    // The left margin is half the keyboard area's width minus 380: a width of 1000 gives 120, and
    // a width under 760 gives a negative margin.
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Light previews run only while the page is visible; hiding the page turns off the previews of
    // both engines.
    setLightPreviewShown(true);
}

void DDevicePage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setLightPreviewShown(false);
}

void DDevicePage::setLightPreviewShown(bool shown)
{
    if (m_lightDealMain)
        m_lightDealMain->setPreviewShown(shown);
    if (m_mouseLightDealMain)
        m_mouseLightDealMain->setPreviewShown(shown);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizing recomputes the keyboard-area margins, which depend on its width.
    updateLayoutMargins();
}

void DDevicePage::markCustomKeys(bool on)
{
    if (!m_keyboardPage)
        return;
    // m_customKeyList holds key codes as decimal text; a code that is not in the keyboard's button
    // map is skipped.
    for (const QString &code : qAsConst(m_customKeyList)) {
        if (keyboardButCustom *key = m_keyboardPage->m_keyButtonMap.value(code.toInt(), nullptr))
            key->setKeyCustomized(on);
    }
}

// Switches the main tab. Without an open interface only a notice is shown. For kind 0, tab 2 only
// emits sigOpenLedScreen. Kind 1 shows the key and DPI view for tab 0, or the mouse light view for
// any other tab, and returns; other kinds go on to the keyboard code below, where tab 0 is the key
// view and any other tab the light view.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (!m_currentInterface || !m_currentInterface->isOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    const int kind = m_currentHidInfo.hidType;
    if (kind == 0 && selIndex == 2) {
        emit sigOpenLedScreen();
        return;
    }
    ui->frame_6->show();
    ui->frame_Custom->show();
    // In a mouse's key view the tool area shows the DPI page, and the mode and on-board frames
    // stay hidden.
    if (kind == 1) {
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        if (selIndex == 0) {
            m_stopPageIndexp = 0;
            ui->lightOperateFrame->hide();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
            ui->frame_Custom->show();
            ui->pushButton_Custom->setChecked(true);
            ui->pushButton_Led->setChecked(false);
            ui->pushButton_PerformanceChang->setChecked(false);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(240);
        } else {
            // Entering the light view starts with no unsaved light change.
            m_isLightChangeUnsaved = false;
            ui->lightOperateFrame->show();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
            ui->frame_Custom->show();
            ui->pushButton_Led->setChecked(true);
            ui->pushButton_Custom->setChecked(false);
            ui->pushButton_PerformanceChang->setChecked(false);
            ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
            ui->frame_7->hide();
            ui->frame_6->setMaximumHeight(100);
            // The colour wheel is pointed at the current profile each time the light view opens.
            m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
            if (m_xmlInterface) {
                // The ring zone's light index is read again from the file each time, and is handed
                // to the link.
                m_mouseRingUsingIndex = m_xmlInterface->getLightUsingIndex(profilePath(), profileKey().constData(), 0);
                if (m_currentLink)
                    m_currentLink->m_mouseLightType = m_mouseRingUsingIndex;
                loadMouseDpiColors();
                m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(profilePath(), profileKey().constData());
            }
            // The light panel shows only while the lights are switched on, i.e. when
            // m_ledOpenOrClose is 0.
            ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
            setLightOnOffPicture();
            // Scroll, logo and ring zones are loaded in this order, each into the colour wheel and
            // then handed to the mouse light engine.
            const int zones[3] = { 1, 2, 0 };
            const int usingIndexes[3] = { m_mouseScrollUsingIndex, m_mouseLogoUsingIndex, m_mouseRingUsingIndex };
            {
                // The three zones the panel loads are one save of the profile file.
                xmlInterface::Batch batch;
                for (int i = 0; i < 3; ++i) {
                    m_colorWheelTool->setLedSelMode(zones[i], usingIndexes[i], m_ledOpenOrClose);
                    handMouseZoneToEngine(zones[i]);
                }
            }
            if (m_mouseLightPage)
                m_mouseLightPage->loadLinkStatus();
            m_stopPageIndexp = 1;
            ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
            if (m_mouseLightPage)
                m_mouseLightPage->setLightTypeFrameDisabled(m_ledOpenOrClose);
        }
        return;
    }

    // The mode bar needs on-board support and an m_currentAppIndexNum other than 789.
    const bool modeBar = m_supportOnboard && DDataManager::instance()->m_currentAppIndexNum != 789;
    if (selIndex == 0) {
        m_isLightTabOpen = false;
        // m_isLightRepaint is cleared on every key of the grid for the key view; the light view
        // sets it again below.
        if (m_keyboardPage) {
            for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
                if (key)
                    key->m_isLightRepaint = false;
        }
        ui->lightOperateFrame->hide();
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        if (m_keyboardPage) {
            m_keyboardPage->setPageMode(0);
            m_keyboardPage->showSideLightButtons(false);
        }
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(200);
        m_stopPageIndexp = 0;
        if (m_keyboardPage) {
            m_keyboardPage->setCustomLightMode(false);
            m_keyboardPage->clearSelectedKeys();
            m_keyboardPage->setKeyAssignMode(true, true);
        }
        // In app mode the customised keys are marked and the custom-function list is shown; in
        // on-board mode the on-board page and the soft keyboard take their place.
        if (m_deviceMode == 0) {
            markCustomKeys(true);
            ui->frame_HidDeviceTypeChang->setVisible(modeBar);
            ui->stackedWidget_Onboard->hide();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
            onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        } else {
            ui->frame_HidDeviceTypeChang->setVisible(modeBar);
            ui->frame_OnboardProfile->show();
            ui->frame_OnboardDownload->show();
            updateLayoutMargins();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
            onCurIndexChangedOperate(2);
        }
        if (m_keyboardPage)
            m_keyboardPage->raise();
        return;
    }

    if (m_keyboardPage) {
        for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
            if (key)
                key->m_isLightRepaint = true;
    }
    m_isLightTabOpen = true;
    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    m_isLightChangeUnsaved = false;
    // The speed and brightness maxima are handed to the engine before enterLightPage runs.
    handLightMaximaToEngine();
    enterLightPage();
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        // The custom-function list is read again from the profile file each time it is shown.
        m_customEventListPage->updateCustomEventList(
            m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        break;
    case 2:
        // With no device row selected, the soft keyboard gets an empty device name.
        m_softKeyboardPage->m_deviceName = m_oldDeviceItem ? m_oldDeviceItem->m_hidName : QString();
        // An m_selectPage of 1 selects mode 0, 2 selects mode 1, and any other value selects mode
        // 2.
        m_softKeyboardPage->setSelectMode(m_selectPage == 1 ? 0 : m_selectPage == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

// Closing the key panel returns the tool area to the default page for the device kind; in on-board
// mode the margins are recomputed.
void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_currentHidInfo.hidType == 1) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    if (m_deviceMode == 1)
        updateLayoutMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_deviceMode == 1)
        updateLayoutMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    ui->frame_Custom->hide();
    if (m_deviceMode == 1)
        updateLayoutMargins();
}

void DDevicePage::on_pushButton_MoreOperate_clicked() { }

void DDevicePage::on_pushButton_Test_clicked() { }

// A left press on the profile name opens the profile panel and is consumed; it needs an open
// interface and app mode, and shows a notice otherwise. Other events on the label go on unhandled.
// Hovering the explain button shows its explanation and leaving hides the arrow menu; both events
// also go on to the base filter.
bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!m_currentInterface || !m_currentInterface->isOpen()) {
            showNotice(tr("Please open hid first!"));
            return false;
        }
        if (m_deviceMode == 1) {
            showNotice(tr("Currently in On-board mode, please exit first"));
            return false;
        }
        ui->lightOperateFrame->hide();
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        m_stopPageIndexp = 2;
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(false);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(true);
        if (m_currentHidInfo.hidType == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(240);
        } else {
            if (m_keyboardPage) {
                m_keyboardPage->setPageMode(0);
                m_keyboardPage->showSideLightButtons(false);
                m_keyboardPage->setCustomLightMode(false);
                m_keyboardPage->clearSelectedKeys();
                m_keyboardPage->setKeyAssignMode(false, true);
            }
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
            ui->pushButton_Performance->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(200);
        }
        updateProfileList(0);
        return true;
    }
    if (watched == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showOnboardExplainDia();
        else if (event->type() == QEvent::Leave && m_arrowMenu)
            m_arrowMenu->hide();
    }
    return QWidget::eventFilter(watched, event);
}

// Covers the window with a dimmed, rounded overlay and runs the tip dialog modally, centred on
// that window. The return is the dialog's m_choice, or 0 when a choice of 1 no longer applies.
int DDevicePage::showTipInfoDia()
{
    // The overlay goes on m_mainWidget when it is set, else on the page's top window.
    QWidget *window = m_mainWidget ? m_mainWidget : this->window();
    // The previous overlay is hidden by then; it is replaced, not kept.
    if (m_tipMaskWidget)
        m_tipMaskWidget->deleteLater();
    // The overlay is a frameless child sized to the whole window; its style sheet darkens it and
    // rounds its corners.
    m_tipMaskWidget = new QWidget(window, Qt::FramelessWindowHint);
    m_tipMaskWidget->setObjectName(QStringLiteral("widget"));
    m_tipMaskWidget->setStyleSheet(
        QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}"));
    m_tipMaskWidget->resize(window->size());
    m_tipMaskWidget->show();

    m_tipInfoDia->setThemeStyleSheet();
    // Centring example: a window at x 100 and 1000 wide with a 400-wide dialog places the dialog
    // at 100 + 300 = 400.
    m_tipInfoDia->move(window->pos().x() + (window->width() - m_tipInfoDia->width()) / 2,
        window->pos().y() + (window->height() - m_tipInfoDia->height()) / 2);
    m_tipInfoDia->setWindowModality(Qt::WindowModal);
    // The choice starts at 0, so a dialog closed without a choice returns 0.
    m_tipInfoDia->m_choice = 0;
    // Taken before exec, because events run while the dialog is open and the shown device may
    // change.
    const DeviceTicket ticket = takeDeviceTicket();
    m_tipInfoDia->exec();
    // A dismissal without the dialog's buttons (Escape) must not leave the
    // overlay behind.
    onTipInfoDiaClose();
    // The change to save was made on the device the question was about; with
    // another device on the page there is nothing to save, and the page stays.
    if (m_tipInfoDia->m_choice == 1 && !stillOnPage(ticket)) {
        showNotice(tr("Set light effect failed"));
        return 0;
    }
    return m_tipInfoDia->m_choice;
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_tipMaskWidget)
        m_tipMaskWidget->hide();
}

// Saving reuses the colour wheel's OK handler.
void DDevicePage::saveCurrentLightMode() { m_colorWheelTool->on_pushButton_OK_clicked(); }

// Re-checks the tab named by m_stopPageIndexp: 0 the key tab, 1 the light tab. Any other value,
// such as the 2 set by the profile panel, leaves all three buttons as they are.
void DDevicePage::resetMainPageTab()
{
    if (m_stopPageIndexp == 0) {
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
    } else if (m_stopPageIndexp == 1) {
        ui->pushButton_Led->setChecked(true);
        ui->pushButton_Custom->setChecked(false);
    } else {
        return;
    }
    ui->pushButton_PerformanceChang->setChecked(false);
}

// Finds the link that owns this interface among the links the page made; with none, or with a null
// interface, nothing is asked.
void DDevicePage::inquireLcdConfig(const MainHidInterFace *hid)
{
    if (!hid)
        return;
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        if (link->m_hidInterface == hid) {
            link->inquireLcdConfig();
            return;
        }
    }
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    // The keyboard is marked as loaded and its key tooltips are cleared.
    m_isKeyboardLoaded = true;
    if (m_keyboardPage)
        m_keyboardPage->clearKeyToolTips();
}

// Passed on unchanged to the main page's signal.
void DDevicePage::onQN9080Recv0x0bCmd(int recvNum) { emit sigQN9080Recv0x0bCmd_MainPage(recvNum); }

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    // Every link's LCD replies come here; the receiver keeps those of its device.
    const auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // A sender that is not a link, or a link without an interface, gives an empty path.
    const QString path = link && link->m_hidInterface ? link->m_hidInterface->m_strHidPath : QString();
    emit sigRecvedLcdScreenBack_Response02(path, cmd, backStatus);
}

// ---------------------------------------------------------------------------
// Device loading and profile-file set-up

void DDevicePage::setLightOnOffPicture()
{
    // Any nonzero m_ledOpenOrClose shows the off picture; only 0 shows the on picture.
    ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(m_ledOpenOrClose != 0 ? kLightOff : kLightOn));
}

// Loads the current device into the page. Returns false only when another device took the page
// during the wait for the link. It returns true otherwise, including when the load stops early to
// wait for a serial number or because no usable profile path exists.
bool DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qDebug() << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- "
                "001 connectFrom:"
             << connectFrom;
    keepLightEnginesWith(m_currentLink);
    // Events are handled while the link gets ready: a row clicked, the device
    // removed or another one plugged meanwhile gives the page another device,
    // whose own load has run by the time the wait ends. Nothing of this load
    // may then touch the page or a link.
    const int shownDevice = m_shownDeviceChanges;
    // The wait is made only for a link that is not ready yet. It ends when the link is ready or
    // deleted, when another device is shown, or after m_linkReadyTimeoutMs; a timeout with the
    // same device still shown lets the load go on with the link not ready.
    if (m_currentLink && !m_currentLink->m_isReady) {
        const QPointer<DDeviceKeyboardLink> link(m_currentLink);
        DEventWait::until(
            [&] { return !link || link->m_isReady || m_shownDeviceChanges != shownDevice; }, m_linkReadyTimeoutMs);
    }
    if (m_shownDeviceChanges != shownDevice)
        return false;
    qDebug()
        << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- 002";

    // The link's serial number is the fallback; a non-empty one from its HID interface takes
    // precedence.
    m_currentDeviceSnInfo = m_currentLink ? m_currentLink->m_strSN : QString();
    if (m_currentLink && m_currentLink->m_hidInterface && !m_currentLink->m_hidInterface->m_strSN.isEmpty())
        m_currentDeviceSnInfo = m_currentLink->m_hidInterface->m_strSN;
    if (m_currentDeviceSnInfo.isEmpty()) {
        // Finished by finishLoadWithSerialNumber when the number comes.
        m_currentInterface = nullptr;
        // The device-change count at this point is kept for the later step.
        m_loadWantsSerialNumber = m_shownDeviceChanges;
        return true;
    }
    qDebug() << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << m_currentDeviceSnInfo;

    // Each load starts with the custom-light frame and on-board areas hidden, app mode checked,
    // and the key-function buttons shown again, except the open-app button.
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    const int kind = m_currentHidInfo.hidType;
    m_colorWheelTool->m_deviceKind = kind;
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    ui->toolButton_Text->show();
    ui->toolButton_Disable->show();
    ui->toolButton_Shortcuts->show();
    ui->toolButton_SwitchProfile->show();
    ui->toolButton_OpenApp->hide();
    m_connectionType = 0;
    // The performance-change tab is offered for two named boards only.
    ui->pushButton_PerformanceChang->setVisible(
        strHidName == QLatin1String("KBD104BTRGB") || strHidName == QLatin1String("KBD082BTRGB"));
    // A key clicked while the load waited opened nothing: it is not left
    // drawn selected, and the next click on it opens it.
    m_selectedKeyDec = -1;
    m_selectedKeyChar.clear();
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setKeySelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    if (m_keyboardPage)
        m_keyboardPage->clearCurrentKey();

    if (kind == 1) {
        if (m_mouseLightPage)
            m_mouseLightPage->changeAppTheme();
        // A mouse is put in app mode without on-board support, and its profile-loaded flag and
        // selected button start over.
        m_supportOnboard = false;
        m_deviceMode = 0;
        m_currentLink->setMode(0);
        m_isMouseProfileLoaded = false;
        m_selectedMouseButton = 0;
        // A mouse has no battery area: the type of the keyboard loaded
        // before must not carry over.
        m_hidDeviceType = 1;
        // A mouse's tool area offers the mouse performance and DPI pages instead of the keyboard's
        // performance page and custom list.
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        updateMouseLightModes();
        // The mouse light engine is lent to the link and pointed at the current interface.
        m_currentLink->m_mouseLightEngine = m_mouseLightDealMain;
        m_mouseLightDealMain->m_hidInterface = m_currentInterface;
    } else if (kind == 0) {
        // On-board support comes from the keyboard page; with no keyboard page there is none.
        m_supportOnboard = m_keyboardPage && m_keyboardPage->supportOnboard;
        m_deviceMode = 0;
        m_onboardMode = 0;
        // A link that is being downloaded to keeps its mode; otherwise the link and its interface
        // are set to app mode.
        if (!isDownloadingTo(m_currentLink)) {
            m_currentLink->setMode(0);
            if (m_currentInterface)
                m_currentInterface->m_isAppMode = true;
        }
        dropOnboardView();
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->toolButton_KeyConfigFunction->hide();
        ui->toolButton_KBLightAbout->hide();
        ui->toolButton_SideLightAbout->hide();
        updateKeyboardLightModes();
        updateSideLightModes();
        m_currentLink->m_lightEngine = m_lightDealMain;
        m_lightDealMain->m_hidInterface = m_currentInterface;
        m_lightDealMain->setSpeedAndBrightnessMaxNum(m_currentLink->m_keyboardSpeedMax,
            m_currentLink->m_keyboardBrightnessMax, m_currentLink->m_sideSpeedMax, m_currentLink->m_sideBrightnessMax);
        // The link gets the keyboard page's key buttons, keyed by key code.
        if (m_keyboardPage)
            m_currentLink->m_keyLightItems = m_keyboardPage->m_keyButtonMap;
        m_lightDealMain->m_deviceName = strHidName;
        m_languageNum = DDataManager::instance()->getLanguageNum(strHidName);
        // The soft keyboard and the key-name map switch to this board.
        m_softKeyboardPage->loadKeyboardInfo(strHidName);
        m_hidKeyNameMap.clear();
        m_hidKeyNameMap = m_softKeyboardPage->m_keyNameMap;
    }

    // <user configuration>/<device name>/<serial number>/tavrinProFile.xml; a
    // name that would lead out of that directory is refused, and a serial
    // number's characters that cannot stand in a file name are spelled out.
    const QString filePath = profileFilePathFor(strHidName, m_currentDeviceSnInfo);
    // With no usable path the page keeps no profile file and no interface, and the load ends here.
    if (filePath.isEmpty()) {
        qWarning() << "Device name or serial number not usable in a path:" << strHidName << m_currentDeviceSnInfo;
        m_profileFilePath[0] = '\0';
        m_currentInterface = nullptr;
        return true;
    }
    // The device's folder is made before the path is copied into the fixed buffer and handed to
    // the link.
    QDir().mkpath(QFileInfo(filePath).path());
    copyPath(m_profileFilePath, filePath);
    m_currentLink->setXml(m_xmlInterface, m_profileFilePath);

    // A file is made only when none exists. Each counted step runs only if the steps before it
    // succeeded.
    if (!profileFileExists() && m_xmlInterface) {
        const std::string path = profilePath();
        // The new file with its first profile is made in memory and written once.
        xmlInterface::Batch batch;
        bool written = m_xmlInterface->createXmlFile(path);
        if (kind == 0 || kind == 1) {
            written = written && m_xmlInterface->addProfile(path, "1", "Profile1", "", "", kind);
            if (kind == 0) {
                // A keyboard's first profile gets the keyboard light defaults and a default custom
                // light; a mouse's gets the mouse defaults.
                written = written && addKeyboardLightDefaults(1) && createDefaultCustomLight(1);
                if (strHidName == QLatin1String("KBD027RGB")) {
                    colorInfoData data = defaultLightSetting(1, 0);
                    m_xmlInterface->updateLightItem(path, "1", 1, 0, data);
                    m_xmlInterface->setLightUsingIndex(path, "1", 1, 0);
                }
            } else {
                written = written && addMouseProfileDefaults(1);
            }
            // The app-wide synchronise flag is copied into the new profile.
            if (DDataManager::instance()->m_isSynchronize)
                m_xmlInterface->setSynchronizeStatus(path, "1", 1);
        }
        // commit is called even after a failed step; the result holds only when both the steps and
        // the commit succeeded.
        written = batch.commit() && written;
        if (!written)
            qWarning() << "The profile file of the device could not be written:" << filePath;
        // Index 1 stands only until the file is read just below.
        m_profileIndex = 1;
    }

    // The profile index is read from the file, new or existing, whenever there is an xmlInterface.
    if (m_xmlInterface)
        m_profileIndex = m_xmlInterface->getProfileIndex(profilePath());
    // The link learns the profile index before any light or key data is loaded for it.
    m_currentLink->setCurrentProfileIndex(m_profileIndex);
    const std::string path = profilePath();
    const QByteArray key = profileKey();

    if (kind == 0) {
        if (m_xmlInterface) {
            // Zone 0's using index goes to the keyboard light and zone 1's to the side light.
            m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
            m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
            m_currentLink->m_keyboardLightType = m_keyboardLightUsingIndex;
            // The on/off state and the synchronise status read here set the switch picture and the
            // check box below.
            m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(path, key.constData());
            m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
        }
        setLightOnOffPicture();
        ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
        // The performance page gets the interface, the profile index and both file paths before it
        // loads the profile's settings.
        m_performancePage->setInterface(m_currentInterface, m_xmlInterface);
        m_performancePage->m_profileIndex = m_profileIndex;
        m_performancePage->setFilePath(m_macroFilePath, m_profileFilePath);
        m_performancePage->loadProfileSetting();
        // Without a keyboard page the device type is taken as 1.
        m_hidDeviceType = m_keyboardPage ? m_keyboardPage->hidDeviceType : 1;
        m_performancePage->setDeviceType(m_hidDeviceType);
        // A type-3 keyboard's light configuration is saved to the profile once per link; the side
        // light is saved only when the link lists side light types.
        if (m_hidDeviceType == 3 && !m_currentLink->m_lightConfigSeen) {
            m_currentLink->saveLightConfigToProfile(0);
            if (!m_currentLink->m_sideLightTypeList.isEmpty())
                m_currentLink->saveLightConfigToProfile(1);
            m_currentLink->m_lightConfigSeen = true;
        }
        m_multimediaPage->m_hidDeviceType = m_hidDeviceType;
        loadKeyboardProfile(m_profileIndex);
        // The custom-function list is refreshed only when it is the page shown.
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_customEventListPage->updateCustomEventList(
                m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
        qDebug()
            << "------------------------------------------------------------ *** Light 01 *** ------------------------";
        // Passing through the light tab loads the light state, and the second call leaves the page
        // on the key tab.
        onCurIndexChangedMainPage(1);
        qDebug()
            << "------------------------------------------------------------ *** Light 02 *** ------------------------";
        onCurIndexChangedMainPage(0);
        qDebug()
            << "------------------------------------------------------------ *** Light 03 *** ------------------------";
    } else if (kind == 1) {
        // The DPI view, the mouse page and the light page are pointed at the same profile file and
        // index before applyMouseProfile runs.
        m_mouseConfigView->setXmlPath(m_profileFilePath, m_xmlInterface);
        if (m_xmlInterface) {
            // Zones 0, 1 and 2 hold the ring, scroll and logo light indexes of a mouse.
            m_mouseRingUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
            m_mouseScrollUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
            m_mouseLogoUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 2);
            m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(path, key.constData());
            m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
        }
        m_currentLink->m_mouseLightType = m_mouseRingUsingIndex;
        m_currentLink->m_scrollLightType = m_mouseScrollUsingIndex;
        m_currentLink->m_logoLightType = m_mouseLogoUsingIndex;
        if (m_mousePage)
            std::memcpy(m_mousePage->m_profilePath, m_profileFilePath, sizeof m_profileFilePath);
        m_mousePerformanceView->m_profileIndex = m_profileIndex;
        m_mouseConfigView->m_profileIndex = m_profileIndex;
        if (m_mouseLightPage) {
            m_mouseLightDealMain->m_ledButtons = m_mouseLightPage->m_ledButtonList;
            m_mouseLightPage->setXmlPath(m_profileFilePath, m_xmlInterface);
            m_mouseLightPage->m_profileIndex = m_profileIndex;
        }
        setLightOnOffPicture();
        ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
        // applyMouseProfile runs before the tab pass, which then loads the three mouse light
        // zones.
        applyMouseProfile(m_profileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        // The mouse profile counts as loaded only after both tab passes.
        m_isMouseProfileLoaded = true;
        if (m_mouseLightPage)
            m_mouseLightPage->loadLinkStatus();
    }

    // The index as decimal text, e.g. 3 gives "3", is also the key for reading the profile's name.
    m_currentProfileIndexText = QString::number(m_profileIndex);
    ProfileInfo info {};
    // The name comes from the file; a failed read leaves the label empty.
    if (m_xmlInterface && m_xmlInterface->readProfileInfo(path, m_currentProfileIndexText.toLatin1().constData(), info))
        m_currentProfileName = QString::fromUtf8(info.name);
    else
        m_currentProfileName.clear();
    ui->label_currentProfileName->setText(m_currentProfileName);

    if (m_supportOnboard && DDataManager::instance()->m_currentAppIndexNum != 789) {
        ui->frame_HidDeviceTypeChang->show();
        // One named board shows the factory-reset button; other boards show the two mode buttons
        // and hide it.
        if (strHidName == QLatin1String("KBD011RGB")) {
            ui->toolButton_RestoreFactorySettings->show();
        } else {
            ui->pushButton_AppMode->show();
            ui->pushButton_OnboardMode->show();
            ui->toolButton_RestoreFactorySettings->hide();
        }
    } else {
        ui->frame_HidDeviceTypeChang->hide();
    }

    // Only device type 3 shows the status area, indented by 30 pixels.
    if (m_hidDeviceType == 3) {
        ui->frame_StatusShow->show();
        ui->horizontalLayout_2->setContentsMargins(30, 0, 0, 0);
    } else {
        ui->frame_StatusShow->hide();
        ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Texts and language change

// Without a device the notice takes the place of "Device not connected"; with
// devices that opened it stands above the current device's view.
void DDevicePage::setNoPermissionDevice(bool present)
{
    m_noPermissionDevice = present;
    ui->label_Tip->setWordWrap(true);
    ui->label_Tip->setText(present ? DeviceAccessNotice::text() : tr("Device not connected"));
    ui->label_AccessNotice->setText(present ? DeviceAccessNotice::text() : QString());
    ui->label_AccessNotice->setVisible(present);
}

// Reapplies texts after a language change. retranslateUi resets the texts of the designer widgets,
// so the access notice, the button selections, the device and profile labels and the subpages'
// texts are set again afterwards.
void DDevicePage::updataAllUI()
{
    ui->retranslateUi(this);
    setNoPermissionDevice(m_noPermissionDevice);
    resetAllButtons();
    // The on-board function buttons belong to wireless keyboards only.
    if (m_deviceMode == 1 && m_hidDeviceType == 3) {
        ui->toolButton_KBLightAbout->show();
        ui->toolButton_KeyConfigFunction->show();
        if (m_currentLink)
            ui->toolButton_SideLightAbout->setVisible(!m_currentLink->m_sideLightTypeList.isEmpty());
    }
    if (m_oldDeviceItem) {
        ui->label_ProductName->setText(m_oldDeviceItem->m_productText);
        ui->label_DeviceName->setText(m_oldDeviceItem->m_displayName);
    }
    ui->label_currentProfileName->setText(m_currentProfileName);

    // The remembered key-function id picks its button by range: 0 to 10 from the group, 19 the
    // key-configuration button, 20 to 27 the keyboard-light button, 30 to 34 the side-light
    // button. For example, 23 selects the keyboard-light button, and an id outside these ranges
    // selects none.
    const int keyId = m_keyFunctionMenuId;
    CustomButton *keyButton = nullptr;
    if (keyId >= 0 && keyId <= 10)
        keyButton = static_cast<CustomButton *>(m_keyFunctionGroup->button(keyId));
    else if (keyId == 19)
        keyButton = ui->toolButton_KeyConfigFunction;
    else if (keyId >= 20 && keyId <= 27)
        keyButton = ui->toolButton_KBLightAbout;
    else if (keyId >= 30 && keyId <= 34)
        keyButton = ui->toolButton_SideLightAbout;
    if (keyButton)
        keyButton->setSelected(true);
    // Light mode ids 0 to 12 and 14 to 17 get their button selected again; side ids outside 0 to 5
    // select none.
    if ((m_keyboardLightModeId >= 0 && m_keyboardLightModeId <= 12)
        || (m_keyboardLightModeId >= 14 && m_keyboardLightModeId <= 17))
        static_cast<CustomButton *>(m_keyboardLightGroup->button(m_keyboardLightModeId))->setSelected(true);
    if (m_sideLightModeId >= 0 && m_sideLightModeId <= 5)
        static_cast<CustomButton *>(m_sideLightGroup->button(m_sideLightModeId))->setSelected(true);

    m_macroCmdPage->retranslateUi();
    m_resetDefaultPage->retranslateUi();
    m_changeKeyPage->retranslateUi();
    m_mouseKeyPage->retranslateUi();
    m_keyWithTextPage->retranslateUi();
    m_keyDisablePage->retranslateUi();
    m_multimediaPage->retranslateUi();
    m_keyCombinationPage->retranslateUi();
    m_hotKeyPage->retranslateUi();
    m_changProfilePage->retranslateUi();
    m_keyWithAppPage->retranslateUi();
    m_keyboardLightCustomEventPage->updataAllUI();
    m_sideLightCustomEventPage->updataAllUI();
    m_keyConfigFunctionPage->updataAllUI();
    m_performancePage->retranslateUi();
    m_customEventListPage->updataAllUI();
    // The custom-function list is read again after the retranslation.
    m_customEventListPage->updateCustomEventList(m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    m_colorWheelTool->updataAllUI();

    // For a mouse, m_customKeyList and the button captions are rebuilt from the profile's key
    // items. Each code is normalised through atoi, e.g. "007" reads item "7", while the list keeps
    // the text as read. keyCode starts as "-1", so an item that readKeyItem does not fill leaves
    // its caption untouched.
    if (m_currentHidInfo.hidType == 1 && m_mousePage && m_xmlInterface) {
        m_mousePage->resetButtonCaptions();
        std::list<std::string> codes;
        m_xmlInterface->readKeyCodeList(profilePath(), profileKey().constData(), codes);
        m_customKeyList.clear();
        for (const std::string &code : codes) {
            customKeyInfo info {};
            std::strcpy(info.keyCode, "-1");
            const QByteArray normalised = QByteArray::number(std::atoi(code.c_str()));
            m_xmlInterface->readKeyItem(profilePath(), profileKey().constData(), normalised.constData(), info);
            m_customKeyList.append(QString::fromStdString(code));
            if (std::atoi(info.keyCode) != -1)
                m_mousePage->updateButtonCaption(normalised.toInt(), info);
        }
        // The mouse light, performance and DPI views are retranslated only for a mouse with a
        // mouse page and an xmlInterface.
        if (m_mouseLightPage)
            m_mouseLightPage->retranslate();
        m_mousePerformanceView->retranslate();
        m_mouseConfigView->retranslate();
    }
    // In on-board mode the shown layer, 0 to 2, is selected again.
    if (m_deviceMode == 1 && m_onboardLayer >= 0 && m_onboardLayer <= 2)
        onCurIndexChangedOn_board(m_onboardLayer);
}

// ---------------------------------------------------------------------------
// Theme

void DDevicePage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    QFont labelFont = data->appFont(0);
    // A copy of the theme is taken once; every style sheet below reads from it.
    const ThemeColor t = data->m_themeColor;

    // The notice text is opaque; its background takes the theme colour at alpha 200.
    m_notice->setColors(colorFrom(t.TextCheckedColor, false, 255), colorFrom(t.AllBgColor, false, 200));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    // Device rows are restyled only when devices are known.
    if (!m_hidInfoMap.isEmpty()) {
        for (DDeviceListItem *row : qAsConst(m_deviceItemList))
            row->changAppTheme();
    }

    // %1 is the frame's object name, so each rule applies to that frame alone and not to frames
    // inside it.
    const QString frameBg = QStringLiteral("QFrame#%1{ background-color: rgb(%2); }");
    // Hover uses the control hover colour with ", 130" appended as a fourth value; pressed and
    // checked use it plain.
    const QString tabButtons = QStringLiteral(
        "QPushButton { border-radius:0px; border: 0px solid rgb(195, 160, 129); background-color: rgb(%1); color: "
        "rgb(%3); font: 75 12pt \"%5\"; } QPushButton:hover { background-color: rgb(%2, 130); } QPushButton:pressed { "
        "color: rgb(%4); background-color: rgb(%2); } QPushButton::unchecked { color: rgb(%3); font: 75 12pt \"%5\"; } "
        "QPushButton::checked { color: rgb(%4); background-color: rgb(%2); }")
                                   .arg(t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                                       t.TextCheckedColor, t.TextFont);
    const QString thinScrollBar = QStringLiteral(
        "QScrollBar:vertical{ background:transparent; width:3px; margin: 3px 0px 3px 0px; } "
        "QScrollBar::handle:vertical{ "
        "background:rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; } QScrollBar::handle:vertical:hover{ "
        "background:rgba(0, 0, 0, 30% ); } QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; "
        "subcontrol-origin: margin; } QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; "
        "subcontrol-origin: margin; } QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical { "
        "background:rgb(%1); "
        "border-radius:3px; }")
                                      .arg(t.HomeScrollBarBgColor);
    // Near-transparent background: alpha 1 out of 255.
    const QString transparent = QStringLiteral("0,0,0,1");

    // One style sheet on frame_10 colours two differently named frames inside it by their object
    // names.
    ui->frame_10->setStyleSheet(QStringLiteral("QFrame#frame_ConfigSelect { background-color: rgb(%1); } "
                                               "QFrame#frame_DeviceList { background-color: rgb(%1); }")
                                    .arg(t.DeviceListAreaDefaultBgColor));
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea{ background-color: rgb(%1); }").arg(transparent));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }")
            .arg(t.DeviceListAreaDefaultBgColor));
    ui->label_currentProfileName->setStyleSheet(
        QStringLiteral("QLabel#label_currentProfileName { color: rgb(%1); }").arg(t.TextDefaultColor));
    labelFont.setPointSize(12);
    ui->label_currentProfileName->setFont(labelFont);
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame { background-color: rgb(%1); border: none; border-right: 2px solid rgb(%2); }")
            .arg(t.DeviceLeftBgColor, t.DeviceBorderColor));
    // Four centre frames share the centre colour, each addressed by its own name.
    for (QFrame *frame : { ui->frame_2, ui->frame_18, ui->frame_20, ui->frame_31 })
        frame->setStyleSheet(frameBg.arg(frame->objectName(), t.DeviceCenterBgColor));
    ui->frame_9->setStyleSheet(
        QStringLiteral("QFrame#frame_9 { background-color: rgb(%1); border: none; border-bottom: "
                       "3px solid rgb(%2); } QLabel#label_ProductName{ color: rgb(%3); } "
                       "QLabel#label_DeviceName{ color: rgb(%4); }")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextDefaultColor));
    // One font object is resized in turn: 12 points for the profile name, 14 for the product and
    // device names, then 10 and 11 for later labels.
    labelFont.setPointSize(14);
    ui->label_ProductName->setFont(labelFont);
    ui->label_DeviceName->setFont(labelFont);
    ui->label_ElectricityNum->setFillColor(colorFrom(t.TextCheckedColor, false, 255));
    ui->frame_StatusShow->setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); }").arg(t.TextDefaultColor));
    labelFont.setPointSize(10);
    ui->label_Mode->setFont(labelFont);
    ui->frame_19->setStyleSheet(tabButtons);
    ui->lightOperateFrame->setStyleSheet(QStringLiteral(
        "QCheckBox { color: rgb(%1); } QCheckBox:unchecked { color: rgb(%1); } QCheckBox:checked { color: "
        "rgb(%2); } QCheckBox::indicator { width: 13px; height: 13px; } QCheckBox::indicator:unchecked { "
        "image: url(:/images/publicIco/checkBoxDef.png); } QCheckBox::indicator:checked { image: "
        "url(:/images/publicIco/checkBoxSel.png); }")
                                             .arg(t.TextDefaultColor, t.TextCheckedColor));
    ui->label_2->setStyleSheet(QStringLiteral("QLabel#label_2 { color: rgb(%1); }").arg(t.TextDefaultColor));
    labelFont.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(labelFont);
    ui->label_2->setFont(labelFont);
    ui->widget_4->setStyleSheet(thinScrollBar);
    ui->scrollArea_3->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_3{ background-color: rgb(%1); }").arg(transparent));
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{ background-color: rgb(%1); }").arg(transparent));

    // Custom light rows are restyled only when light mode 11, the custom-light button's id, is the
    // one remembered.
    if (m_keyboardLightModeId == 11) {
        for (DCustomLightListItem *row : qAsConst(m_customLightItemList))
            row->changAppTheme();
    }

    ui->label_MacroGroup->setStyleSheet(
        QStringLiteral("QLabel#label_MacroGroup { color: rgb(%1); font: 75 12pt \"%2\"; }")
            .arg(t.TextCheckedColor, t.TextFont));
    ui->frame_22->setStyleSheet(frameBg.arg(QStringLiteral("frame_22"), t.DeviceCenterBgColor));
    ui->frame_27->setStyleSheet(
        QStringLiteral("QFrame#frame_27 { border: none; border-bottom: 2px solid rgb(%1); }").arg(t.DeviceBorderColor));
    ui->widget_profile->setStyleSheet(thinScrollBar);
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_2{ background-color: rgb(%1); }").arg(transparent));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{ background-color: rgb(%1); }").arg(transparent));
    ui->frame_13->setStyleSheet(frameBg.arg(QStringLiteral("frame_13"), t.DeviceRightBgColor));
    ui->page_profileModify->setStyleSheet(
        QStringLiteral(
            "QLabel { color: rgb(%1); font: 75 10pt \"%4\"; } QTextEdit { color: rgb(%1); font: 75 10pt "
            "\"%4\"; background-color: rgb(%2); border: 1px solid rgb(%1); } QTextEdit:hover { border: 1px solid "
            "rgb(%3); } QTextEdit:pressed { border: 1px solid rgb(%3); }")
            .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.TextCheckedColor, t.TextFont));
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        QStringLiteral("QLineEdit { color: rgb(%2); font: 75 10pt \"%4\"; background-color: rgb(%1); border: 1px solid "
                       "rgb(%2); } QLineEdit:hover{ border: 1px solid rgb(%3); } QLineEdit:pressed { border: 1px solid "
                       "rgb(%3); }")
            .arg(t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    const QString squareButton = QStringLiteral(
        "QPushButton { border-radius:0px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%4); font: "
        "75 "
        "10pt \"%6\"; } QPushButton:hover { background-color: rgb(%3, 130); border: 1px solid rgb(%5); } "
        "QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5); }")
                                     .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor,
                                         t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    ui->pushButton_selectAppPath->setStyleSheet(squareButton);
    // The rounded style is the square one with its radius text replaced, so the two stay in step.
    QString rounded = squareButton;
    rounded.replace(QStringLiteral("border-radius:0px;"), QStringLiteral("border-radius:8px;"));
    ui->frame_26->setStyleSheet(rounded);
    // Three button bars reuse the tab button style.
    for (QFrame *frame : { ui->frame_7, ui->frame_ModeSelect, ui->frame_Onboard })
        frame->setStyleSheet(tabButtons);
    // The text colour fills both %2 and %3 of the combo box style.
    ui->comboBox_OnboardProfile->setStyleSheet(
        QStringLiteral(
            "QComboBox { background-color: rgb(%1); padding-left:5px ; border: 1px solid rgb(%2); font: 75 "
            "10pt \"%5\"; color: rgb(%3); } QComboBox:hover { border: 1px solid rgb(%4); } QComboBox "
            "QAbstractItemView::item { height:40px; left:10px; } QComboBox::down-arrow { border-image: "
            "url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px; } QComboBox::down-arrow:hover { "
            "border-image: url(:/images/publicIco/comboxDef.png); } QComboBox::down-arrow:on { border-image: "
            "url(:/images/publicIco/comboxSel.png); selection-background-color: rgb(255, 35, 76); } "
            "QComboBox::drop-down { width:20px; padding-right:3px; background:transparent; position: relative; "
            "top: 0px; right: 0px; } QComboBox QAbstractItemView { outline:0px; }")
            .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    const QString smallButton = QStringLiteral(
        "QPushButton { border-radius: 6px; border: 1px solid rgb(%2); background-color: rgb(%1); color: rgb(%3); font: "
        "75 10pt \"%6\"; } QPushButton:hover { background-color: rgb(%4, 130); border: 1px solid rgb(%5); } "
        "QPushButton:pressed { color: rgb(%5); background-color: rgb(%4); border: 1px solid rgb(%5); }")
                                    .arg(t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor,
                                        t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont);
    ui->pushButton_Fn1Key->setStyleSheet(smallButton);
    QString smallTool = smallButton;
    // The tool-button style is the push-button one with the selector renamed.
    smallTool.replace(QStringLiteral("QPushButton"), QStringLiteral("QToolButton"));
    ui->toolButton_OnboardDownload->setStyleSheet(smallTool);
    ui->toolButton_RestoreFactorySettings->setStyleSheet(smallTool);
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor));
    QFont tipFont = data->appFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);
    ui->label_AccessNotice->setStyleSheet(
        QStringLiteral("QLabel#label_AccessNotice { color:rgb(%1); }").arg(t.TextCheckedColor));
    QFont accessFont = data->appFont(0);
    accessFont.setPointSize(11);
    ui->label_AccessNotice->setFont(accessFont);

    // With a background image in use, the selected and hover colours take alpha from the theme
    // entry's fourth part when it is present; otherwise they are opaque. The unselected background
    // has alpha 1.
    const bool bgImage = data->m_bgImageIsUsing;
    const QColor selectedBg = colorFrom(t.DeviceLeftAreaItemSelectedColor, bgImage, 255);
    const QColor hoverBg = colorFrom(t.DeviceLeftAreaItemHoverColor, bgImage, 255);
    const QColor normalBg = colorFrom(t.DeviceLeftBgColor, false, 1);
    const QColor text = colorFrom(t.DeviceLeftAreaItemTextDefaultColor, false, 255);
    const QColor selectedText = colorFrom(t.DeviceLeftAreaItemTextSelectedColor, false, 255);
    QList<CustomButton *> buttons = keyFunctionButtons();
    buttons << keyboardLightButtons() << sideLightButtons() << scrollLogoLightButtons();
    // Every function and light button gets the same colour set.
    for (CustomButton *button : qAsConst(buttons))
        button->setThemeColors(selectedBg, hoverBg, normalBg, text, selectedText, t.TextFont);

    updateProfileList(0);
    ui->frame_16->setStyleSheet(frameBg.arg(QStringLiteral("frame_16"), t.DeviceRightBgColor));
    m_colorWheelTool->setThemeStyleSheet();
    ui->frame_3->setStyleSheet(frameBg.arg(QStringLiteral("frame_3"), t.DeviceRightBgColor));

    m_resetDefaultPage->setThemeStyleSheet();
    m_macroCmdPage->setThemeStyleSheet();
    m_changeKeyPage->setThemeStyleSheet();
    m_mouseKeyPage->setThemeStyleSheet();
    m_keyWithTextPage->setThemeStyleSheet();
    m_keyDisablePage->setThemeStyleSheet();
    m_multimediaPage->setThemeStyleSheet();
    m_keyCombinationPage->setThemeStyleSheet();
    m_hotKeyPage->setThemeStyleSheet();
    m_changProfilePage->setThemeStyleSheet();
    m_keyWithAppPage->setThemeStyleSheet();
    m_keyboardLightCustomEventPage->changAppTheme();
    m_sideLightCustomEventPage->changAppTheme();
    m_keyConfigFunctionPage->changAppTheme();
    m_performancePage->setThemeStyleSheet();
    m_customEventListPage->changAppTheme();
    // The custom-function list is read again after its restyle.
    m_customEventListPage->updateCustomEventList(m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    m_softKeyboardPage->setThemeStyleSheet();
    if (m_onboardPage)
        m_onboardPage->changAppTheme();
    if (m_keyboardPage)
        m_keyboardPage->setThemeColor();
    // Mouse button captions are reset, then rebuilt from each key item of the current profile
    // whose keyCode reads as other than -1.
    if (m_mousePage && m_xmlInterface) {
        m_mousePage->changeAppTheme();
        m_mousePage->resetButtonCaptions();
        m_customKeyList.clear();
        std::list<std::string> codes;
        m_xmlInterface->readKeyCodeList(profilePath(), profileKey().constData(), codes);
        for (const std::string &code : codes) {
            m_customKeyList.append(QString::fromStdString(code));
            customKeyInfo info {};
            std::strcpy(info.keyCode, "-1");
            m_xmlInterface->readKeyItem(profilePath(), profileKey().constData(), code.c_str(), info);
            if (std::atoi(info.keyCode) != -1)
                m_mousePage->updateButtonCaption(std::atoi(code.c_str()), info);
        }
    }
    if (m_mouseLightPage)
        m_mouseLightPage->changeAppTheme();
    m_mousePerformanceView->changeAppTheme();
    m_mouseConfigView->changeAppTheme();
}
