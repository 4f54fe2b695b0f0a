#include "DDevicePage.h"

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

// Keyboard light modes: the custom scheme, and the one that follows the
// music, played by the light engine.
constexpr int kCustomLightMode = 10;
constexpr int kMusicRhythmMode = 100;

// The light item a new profile starts with: brightness and speed 3, red, effect colour.
colorInfoData defaultLightSetting(int zone, int ledType)
{
    colorInfoData data {};
    data.ledKeyboardOrSide = zone;
    data.ledType = ledType;
    data.ledBrightness = 3;
    data.ledSpeed = 3;
    data.ledModeR = 255;
    data.ledModeType = 1;
    return data;
}

const char *const kDongle = "Dongle";

bool isDongle(const hidStructInfo &info) { return std::strncmp(info.hidName, kDongle, sizeof info.hidName) == 0; }

QString pathOf(const hidStructInfo &info)
{
    return QString::fromLocal8Bit(info.hidPath, int(strnlen(info.hidPath, sizeof info.hidPath)));
}

QString nameOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidName, int(strnlen(info.hidName, sizeof info.hidName)));
}

QString productOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.product, int(strnlen(info.product, sizeof info.product)));
}

void setName(hidStructInfo &info, const QString &name)
{
    std::snprintf(info.hidName, sizeof info.hidName, "%s", name.toUtf8().constData());
}

// Copies a path into a 256-byte buffer; a path that does not fit is not cut
// (a cut path would name another file) but refused as an empty path.
void copyPath(char (&buffer)[256], const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= int(sizeof buffer)) {
        qWarning() << "Path too long, not used:" << path;
        buffer[0] = '\0';
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
}

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
QByteArray utf8Within(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

QColor colorFrom(const QString &entry, bool takeAlpha, int alpha)
{
    const QStringList parts = entry.split(QLatin1Char(','));
    const int a = takeAlpha && parts.size() > 3 ? parts.at(3).trimmed().toInt() : alpha;
    return QColor(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(), parts.value(2).trimmed().toInt(),
        qBound(0, a, 255));
}

const char *const kLightOn = "QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}";
const char *const kLightOff = "QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}";

} // namespace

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
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    QFont headerFont = DDataManager::instance()->appFont(0);
    headerFont.setPointSize(14);
    ui->label_ProductName->setFont(headerFont);
    ui->label_DeviceName->setFont(headerFont);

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
    connect(m_customEventListPage, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
        SLOT(onKeyboardClicked(int, QString)));
    m_softKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    host(ui->page_SoftKeyboard, m_softKeyboardPage);
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardAlreadyLoad()), this, SLOT(onSoftKeyboardAlreadyLoad()));
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardClicked(int, QString)), this,
        SLOT(onSoftKeyboardClicked(int, QString)));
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

    m_lightDealMain = new lightDealMain();
    m_mouseLightDealMain = new mouseLightDealMain();

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);

    resetAllButtons();

    m_tipInfoDia = new DTipInfoDia(this);

    m_keyFunctionGroup
        = group({ { ui->toolButton_Default, 0 }, { ui->toolButton_Macro, 1 }, { ui->toolButton_RemapKey, 2 },
                    { ui->toolButton_Mouse, 3 }, { ui->toolButton_Text, 4 }, { ui->toolButton_Disable, 5 },
                    { ui->toolButton_Multimedia, 6 }, { ui->toolButton_CombinationKey, 7 },
                    { ui->toolButton_OpenApp, 8 }, { ui->toolButton_Shortcuts, 9 },
                    { ui->toolButton_SwitchProfile, 10 }, { ui->toolButton_KeyConfigFunction, 19 },
                    { ui->toolButton_KBLightAbout, 20 }, { ui->toolButton_SideLightAbout, 30 } },
            SLOT(onCurIndexChanged_Key(int)));
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_OpenApp->hide();
    m_lightZoneGroup = group(
        { { ui->pushButton_KeyboardLed, 0 }, { ui->pushButton_SideLed, 1 } }, SLOT(onCurIndexChanged_LedSelect(int)));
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
    connect(m_colorWheelTool, SIGNAL(sigSetLightEffectSuccessful()), this, SLOT(onSetLightEffectSuccessful()));
    connect(m_colorWheelTool, SIGNAL(sigLightCancelSettings(int)), this, SLOT(onLightCancelSettings(int)));
    connect(
        m_colorWheelTool, SIGNAL(sigLightConfigHaveChanged(int, int)), this, SLOT(onLightConfigHaveChanged(int, int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseAround(int)), this, SLOT(onSelectMouseAroundLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseScroll(int)), this, SLOT(onSelectMouseScrollLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSelectightTypeMouseLogo(int)), this, SLOT(onSelectMouseLogoLightType(int)));
    connect(m_colorWheelTool, SIGNAL(sigSendSetMouseColorData(int)), this, SLOT(onSendSetMouseColorData(int)));

    m_isLightOn = true;
    ui->pushButton_Test->hide();

    connect(this, SIGNAL(sigHomePageDeviceItemClicked(QString)), this, SLOT(onHomePageDeviceItemClicked(QString)));
    connect(this, SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)), this,
        SLOT(onMacroListHaveChangedSendToDevice(QString, QString)));
    connect(this, SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)), this,
        SLOT(onHookKeyboardRecviveStreamToDevice(int, int, int)));

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    m_loadingMovie->start();
    ui->label_Loading->hide();

    m_batteryAnimNum = 0;
    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, SIGNAL(timeout()), this, SLOT(onTimerChangingBatteryNum()));

    m_profileListLayout = ui->verticalLayout_30;
    m_deviceListLayout = ui->horizontalLayout_24;

    m_chooseImportFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"));
    };
    m_chooseExportFolder = [this] {
        return QFileDialog::getExistingDirectory(
            this, tr("Save directory"), m_desktopPath, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    m_chooseLinkedProgram = [this] {
        return QFileDialog::getOpenFileName(this, tr("Select exe"),
            QString::fromLocal8Bit(qgetenv("USERPROFILE")) + QStringLiteral("\\Desktop"), tr("App(*.exe)"));
    };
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
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        if (link && link->m_hidInterface) {
            link->m_hidInterface->hidClose();
            link->m_hidInterface->quit();
            link->m_hidInterface->wait();
        }
    }
    qDeleteAll(m_createdLinks);
    delete m_lightDealMain;
    m_lightDealMain = nullptr;
    delete m_mouseLightDealMain;
    m_mouseLightDealMain = nullptr;
    delete ui;
}

void DDevicePage::setXmlPath(const char *macroFilePath, xmlInterface *xml)
{
    std::snprintf(m_macroFilePath, sizeof m_macroFilePath, "%s", macroFilePath ? macroFilePath : "");
    m_xmlInterface = xml;
}

// ---------------------------------------------------------------------------
// Small helpers

QByteArray DDevicePage::profileKey() const { return QByteArray::number(m_profileIndex); }

std::string DDevicePage::profilePath() const { return std::string(m_profileFilePath); }

bool DDevicePage::profileFileExists() const
{
    return m_profileFilePath[0] && QFileInfo(QString::fromLocal8Bit(m_profileFilePath)).isFile();
}

void DDevicePage::showNotice(const QString &text) { m_notice->showText(text, noticePos()); }

bool DDevicePage::sendReport(unsigned char *report)
{
    if (!m_currentInterface)
        return false;
    return m_currentInterface->hidWriteData(report, hidReportFrame::Size) == 0;
}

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

bool DDevicePage::finishWriteCheck(MainHidInterFace *hid)
{
    if (!hid)
        return false;
    bool answered = false;
    bool written = false;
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
    disconnect(connection);
    return answered && written;
}

void DDevicePage::putLightPayload(unsigned char *report, const colorInfoData &data, bool staticSingleColour)
{
    DSettingsReportBuilder::putLightPayload(report, data, staticSingleColour);
}

void DDevicePage::sendLightSync(int state)
{
    hidReportFrame report(HidCmd::LightSync);
    report.length = 1;
    report[6] = uchar(state ? 1 : 0);
    sendReport(report.data());
}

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
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    ui->toolButton_KeyConfigFunction->hide();
}

QPoint DDevicePage::noticePos() const
{
    const int side = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width() / 2;
    return QPoint((width() - 1) / 2 + ui->frame->width() / 2 + side, 125);
}

void DDevicePage::updateLayoutMargins()
{
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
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
    updateLayoutMargins();
}

void DDevicePage::markCustomKeys(bool on)
{
    if (!m_keyboardPage)
        return;
    for (const QString &code : qAsConst(m_customKeyList)) {
        if (keyboardButCustom *key = m_keyboardPage->m_keyButtonMap.value(code.toInt(), nullptr))
            key->setKeyCustomized(on);
    }
}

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
            m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
            if (m_xmlInterface) {
                m_mouseRingUsingIndex = m_xmlInterface->getLightUsingIndex(profilePath(), profileKey().constData(), 0);
                if (m_currentLink)
                    m_currentLink->m_mouseLightType = m_mouseRingUsingIndex;
                loadMouseDpiColors();
                m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(profilePath(), profileKey().constData());
            }
            ui->frame_Custom->setVisible(m_ledOpenOrClose == 0);
            setLightOnOffPicture();
            const int zones[3] = { 1, 2, 0 };
            const int usingIndexes[3] = { m_mouseScrollUsingIndex, m_mouseLogoUsingIndex, m_mouseRingUsingIndex };
            for (int i = 0; i < 3; ++i) {
                m_colorWheelTool->setLedSelMode(zones[i], usingIndexes[i], m_ledOpenOrClose);
                handMouseZoneToEngine(zones[i]);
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

    const bool modeBar = m_supportOnboard && DDataManager::instance()->m_currentAppIndexNum != 789;
    if (selIndex == 0) {
        m_isLightTabOpen = false;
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
        m_customEventListPage->updateCustomEventList(
            m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        break;
    case 2:
        m_softKeyboardPage->m_deviceName = m_oldDeviceItem ? m_oldDeviceItem->m_hidName : QString();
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

int DDevicePage::showTipInfoDia()
{
    QWidget *window = m_mainWidget ? m_mainWidget : this->window();
    // The previous overlay is hidden by then; it is replaced, not kept.
    if (m_tipMaskWidget)
        m_tipMaskWidget->deleteLater();
    m_tipMaskWidget = new QWidget(window, Qt::FramelessWindowHint);
    m_tipMaskWidget->setObjectName(QStringLiteral("widget"));
    m_tipMaskWidget->setStyleSheet(
        QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}"));
    m_tipMaskWidget->resize(window->size());
    m_tipMaskWidget->show();

    m_tipInfoDia->setThemeStyleSheet();
    m_tipInfoDia->move(window->pos().x() + (window->width() - m_tipInfoDia->width()) / 2,
        window->pos().y() + (window->height() - m_tipInfoDia->height()) / 2);
    m_tipInfoDia->setWindowModality(Qt::WindowModal);
    m_tipInfoDia->m_choice = 0;
    m_tipInfoDia->exec();
    // A dismissal without the dialog's buttons (Escape) must not leave the
    // overlay behind.
    onTipInfoDiaClose();
    return m_tipInfoDia->m_choice;
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_tipMaskWidget)
        m_tipMaskWidget->hide();
}

void DDevicePage::saveCurrentLightMode() { m_colorWheelTool->on_pushButton_OK_clicked(); }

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

void DDevicePage::inquireLcdConfig()
{
    if (m_currentLink)
        m_currentLink->inquireLcdConfig();
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    m_isKeyboardLoaded = true;
    if (m_keyboardPage)
        m_keyboardPage->clearKeyToolTips();
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum) { emit sigQN9080Recv0x0bCmd_MainPage(recvNum); }

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    // Every link's LCD replies come here; the receiver keeps those of its device.
    const auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    const QString path = link && link->m_hidInterface ? link->m_hidInterface->m_strHidPath : QString();
    emit sigRecvedLcdScreenBack_Response02(path, cmd, backStatus);
}

// ---------------------------------------------------------------------------
// Device list and device links

QString DDevicePage::profileFilePathFor(const QString &hidName, const QString &serialNumber)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._ -]*$"));
    if (!safe.match(hidName).hasMatch() || hidName.contains(QLatin1String("..")))
        return QString();
    // Without a serial number the path would be shared by every device of
    // the model: no path then.
    if (serialNumber.isEmpty() || !safe.match(serialNumber).hasMatch())
        return QString();
    if (serialNumber.contains(QLatin1String("..")))
        return QString();
    return DDataManager::instance()->m_userConfigPath + QLatin1Char('/') + hidName + QLatin1Char('/') + serialNumber
        + QStringLiteral("/tavrinProFile.xml");
}

void DDevicePage::waitForLink(DDeviceKeyboardLink *link)
{
    if (!link || link->m_isReady)
        return;
    QPointer<DDeviceKeyboardLink> guard(link);
    DEventWait::until([&] { return !guard || guard->m_isReady; }, m_linkReadyTimeoutMs);
}

void DDevicePage::republishList()
{
    m_hidDeviceList = m_hidInfoMap.values();
    emit sigHidDeviceListUpdate(m_hidDeviceList);
}

void DDevicePage::clearDeviceList()
{
    m_deviceListLayout = ui->horizontalLayout_24;
    const int removals = m_deviceListLayout->count() - 1;
    for (int i = 0; i < removals; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    const bool wasBuilt = m_isDeviceListBuilt;

    if (wasBuilt) {
        m_currentHidPaths.clear();
        for (const hidStructInfo &info : list) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_currentHidPaths.append(pathOf(info));
        }
    } else {
        m_deviceItemList.clear();
        m_deviceItemMap.clear();
        m_currentHidPaths.clear();
        clearDeviceList();
        for (const hidStructInfo &info : list) {
            const QString path = pathOf(info);
            auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
            row->setDeviceInfo(info.vid, info.pid, path, QString::fromUtf8(info.manufacturer), productOf(info),
                nameOf(info), info.hidType, QString::fromUtf8(info.chipName));
            m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
            connect(row, SIGNAL(sigDeviceItemPressed()), this, SLOT(onDeviceItemPressed()));
            m_deviceItemList.append(row);
            if (isDongle(info))
                row->hide();
            // The row is known before the wait for its link, so an event
            // handled during the wait sees a consistent list.
            m_deviceItemMap.insert(path, row);
            m_hidInfoMap.insert(path, info);
            m_currentHidPaths.append(path);
            m_isDeviceListBuilt = true;
            m_knownHidPaths = m_currentHidPaths;
            createDeviceLink(info);
        }
        if (!m_deviceItemList.isEmpty()) {
            for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
                if (row->m_hidName != QLatin1String(kDongle)) {
                    m_oldDeviceItem = row;
                    row->changAppTheme();
                    break;
                }
            }
            openFirstDevice();
        }
        if (m_deviceItemList.size() >= 2) {
            for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
                if (!m_oldDeviceItem)
                    break;
                if (row->m_hidType == m_oldDeviceItem->m_hidType || row->m_hidName == QLatin1String(kDongle))
                    continue;
                onHomePageDeviceItemClicked(row->m_hidPath);
                break;
            }
        }
    }

    emit sigHidDeviceListUpdate(list);
    bool anyDevice = false;
    for (const hidStructInfo &info : list)
        anyDevice = anyDevice || !isDongle(info);
    if (anyDevice) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    } else {
        ui->label_currentProfileName->setText(tr("Profile 1"));
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    }
    return !wasBuilt;
}

void DDevicePage::createDeviceLink(hidStructInfo info)
{
    const QString path = pathOf(info);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(path, nullptr);
    if (!link) {
        link = new DDeviceKeyboardLink(++m_linkCount, nullptr);
        connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
            [this, link](int index) { onLinkProfileSwitch(link, index); });
        connect(link, SIGNAL(sigMouseTriggeredDPIkey()), this, SLOT(onMouseTriggeredDPIkey()));
        connect(link, SIGNAL(sigMouseActivatesSniperKey(bool)), this, SLOT(onMouseActivatesSniperKey(bool)));
        connect(link, SIGNAL(sigRuningOnboard0x19Cmd()), this, SLOT(onRuningOnboard0x19Cmd()));
        connect(link, SIGNAL(sigRuningOnboard0x18Cmd()), this, SLOT(onRuningOnboard0x18Cmd()));
        connect(link, SIGNAL(sigQN9080Recv0x0bCmd(int)), this, SLOT(onQN9080Recv0x0bCmd(int)));
        connect(link, SIGNAL(sigRuningOnboardDownloadStatus(int)), this, SLOT(onRuningOnboardDownloadStatus(int)));
        connect(link, SIGNAL(sigRuningMouse0x47Cmd()), this, SLOT(onRuningMouse0x47Cmd()));
        connect(link, SIGNAL(sigCloseWindowForThis()), this, SIGNAL(sigCloseWindowForThis_DevicePage()));
        connect(link, &DDeviceKeyboardLink::sigDeviceLost, this, &DDevicePage::sigDeviceLost);
        connect(link, SIGNAL(sigSendChargingStatusAndElectricity(int, int, int, int, QString)), this,
            SLOT(onSendChargingStatusAndElectricity(int, int, int, int, QString)));
        connect(
            link, SIGNAL(sigDongleStatus(int, QString, QString)), this, SLOT(onDongleStatus(int, QString, QString)));
        connect(link, SIGNAL(sigWaitForDataReturn_0x0d(QString, QString)), this,
            SLOT(onWaitForDataReturn_0x0d(QString, QString)));
        connect(link, SIGNAL(sigSleepTimeSetSuccessful()), this, SLOT(onSleepTimeSetSuccessful()));
        connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
        connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
        connect(link, SIGNAL(sigRecvedLcdScreenBack_Response01(int, int)), this,
            SLOT(onRecvedLcdScreenBack_Response01(int, int)));
        connect(link, &DDeviceKeyboardLink::sigLightModeListsReceived, this,
            [this, link] { onLightModeListsReceived(link); });
        m_deviceLinkMap.insert(path, link);
        m_createdLinks.append(link);
    }

    if (m_isUpgradePending && m_upgradeHidPath == path) {
        m_isUpgradePending = false;
        link->m_strRestoreSN = m_upgradeSn;
    }

    link->openDevice(info);
    waitForLink(link);

    if (!isDongle(info)) {
        // The link gets its own device's file; the page's path stays that of
        // the current device, which a new device must not take over.
        char linkProfilePath[256] = {};
        copyPath(linkProfilePath, profileFilePathFor(nameOf(info), link->m_strSN));
        link->setXml(m_xmlInterface, linkProfilePath);
    }
}

void DDevicePage::selectRow(DDeviceListItem *current)
{
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        row->setSelected(row == current);
}

void DDevicePage::openFirstDevice()
{
    if (m_deviceItemList.isEmpty() || m_isFirstDeviceOpened)
        return;
    DDeviceListItem *first = nullptr;
    for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
        if (row->m_hidName != QLatin1String(kDongle)) {
            first = row;
            break;
        }
    }
    if (!first)
        return;
    m_oldDeviceItem = first;
    m_isFirstDeviceOpened = true;
    m_hasOpenedDevice = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    selectRow(first);

    const hidStructInfo info = m_hidInfoMap.value(first->m_hidPath);
    switchLightEngines(-1, info.hidType);
    deleteDeviceViews(true, true);
    buildDeviceViews(info);

    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(first->m_productText);
    ui->label_DeviceName->setText(first->m_displayName);

    m_currentHidInfo = info;
    m_currentLink = m_deviceLinkMap.value(first->m_hidPath, nullptr);
    m_currentInterface = m_currentLink ? m_currentLink->m_hidInterface : nullptr;
    onInitLoadHid(first->m_hidName, 0);
    if (m_currentHidInfo.hidType == 0 && m_keyboardPage) {
        m_keyboardPage->setFilePath(m_profileFilePath, m_macroFilePath, m_xmlInterface);
        m_keyboardPage->m_profileIndex = m_profileIndex;
        m_keyboardPage->m_keyNameMap = m_hidKeyNameMap;
    }
    on_pushButton_CloseKeyCustom_clicked();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    DDeviceListItem *row = m_deviceItemMap.value(hidPath, nullptr);
    if (!row || row == m_oldDeviceItem || row->m_hidName == QLatin1String(kDongle))
        return;
    m_isLightTabOpen = false;
    if (!m_hasOpenedDevice) {
        m_oldDeviceItem = nullptr;
        m_isFirstDeviceOpened = true;
        m_hasOpenedDevice = true;
    }
    selectRow(row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setKeySelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    createDeviceView(m_hidInfoMap.value(hidPath));
    m_oldDeviceItem = row;
    onInitLoadHid(row->m_hidName, 1);
    if (m_currentHidInfo.hidType == 0 && m_keyboardPage) {
        m_keyboardPage->setFilePath(m_profileFilePath, m_macroFilePath, m_xmlInterface);
        m_keyboardPage->m_profileIndex = m_profileIndex;
        m_keyboardPage->m_keyNameMap = m_hidKeyNameMap;
    }
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    if (m_deviceItemMap.value(hidPath, nullptr) == row) {
        ui->label_ProductName->setText(row->m_productText);
        ui->label_DeviceName->setText(row->m_displayName);
    }
}

void DDevicePage::removeRow(const QString &path)
{
    DDeviceListItem *row = m_deviceItemMap.value(path, nullptr);
    if (row) {
        m_deviceItemList.removeAll(row);
        if (m_oldDeviceItem == row)
            m_oldDeviceItem = nullptr;
        for (int i = m_deviceListLayout->count() - 1; i >= 0; --i) {
            QLayoutItem *item = m_deviceListLayout->itemAt(i);
            if (item && item->widget() == row) {
                delete m_deviceListLayout->takeAt(i);
                break;
            }
        }
        row->setParent(nullptr);
        row->deleteLater();
    }
    m_deviceItemMap.remove(path);
    m_hidInfoMap.remove(path);
    m_deviceLinkMap.remove(path);
    if (m_deviceItemList.isEmpty()) {
        m_isDeviceListBuilt = false;
        m_isFirstDeviceOpened = false;
    }
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
        // The new path is the one that has no row yet; every device, the only
        // one of a list included, gets its row and one link.
        QString newPath;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            if (!m_knownHidPaths.contains(path)) {
                newPath = path;
                break;
            }
        }
        if (newPath.isEmpty())
            return;
        m_knownHidPaths.append(newPath);
        const hidStructInfo info = m_hidInfoMap.value(newPath);
        auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
        row->setDeviceInfo(info.vid, info.pid, newPath, QString::fromUtf8(info.manufacturer), productOf(info),
            nameOf(info), info.hidType, QString::fromUtf8(info.chipName));
        m_deviceListLayout = ui->horizontalLayout_24;
        m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
        connect(row, SIGNAL(sigDeviceItemPressed()), this, SLOT(onDeviceItemPressed()));
        m_deviceItemList.append(row);
        row->changAppTheme();
        // A receiver shows a row once its keyboard has told its name.
        if (isDongle(info))
            row->hide();
        m_deviceItemMap.insert(newPath, row);
        m_hidInfoMap.insert(newPath, info);
        m_isDeviceListBuilt = true;
        createDeviceLink(info);
        if (!m_oldDeviceItem || m_oldDeviceItem->m_hidType != info.hidType || m_oldDeviceItem->isHidden())
            onHomePageDeviceItemClicked(newPath);
        return;
    }

    QString gone;
    for (const QString &path : qAsConst(m_knownHidPaths)) {
        if (!m_currentHidPaths.contains(path)) {
            gone = path;
            break;
        }
    }
    if (gone.isEmpty())
        return;
    m_knownHidPaths.removeAll(gone);
    if (m_keyboardPage)
        m_keyboardPage->clearKeyToolTips();
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(gone, nullptr);
    if (link && link->m_hidInterface) {
        link->m_hidInterface->hidClose();
        link->m_hidInterface->quit();
    }
    DDeviceListItem *goneRow = m_deviceItemMap.value(gone, nullptr);
    const int goneKind = goneRow ? goneRow->m_hidType : m_currentHidInfo.hidType;

    if (goneRow && goneRow == m_oldDeviceItem) {
        stopLightEnginesOnRemoval();
        emit sigUsbHidConnectIsInvalid();
        if (m_selectedKeyButton) {
            m_selectedKeyButton->setKeySelected(false, true);
            m_selectedKeyButton = nullptr;
        }
        m_isLightTabOpen = false;
        m_deviceMode = 0;
        on_pushButton_CloseKeyCustom_clicked();
        ui->frame_Custom->hide();
        stopLightSynchronize();
        if (link)
            link->stopAllMacro();
        removeRow(gone);

        QString next;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            const hidStructInfo info = m_hidInfoMap.value(path);
            if (info.hidType == goneKind && !isDongle(info)) {
                next = path;
                break;
            }
        }
        if (next.isEmpty() && !m_currentHidPaths.isEmpty() && !isDongle(m_hidInfoMap.value(m_currentHidPaths.first())))
            next = m_currentHidPaths.first();
        if (!next.isEmpty()) {
            onHomePageDeviceItemClicked(next);
        } else if (m_currentHidPaths.isEmpty()) {
            m_currentInterface = nullptr;
            m_hidDeviceList.clear();
            ui->label_currentProfileName->setText(tr("Profile 1"));
            ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        }
        return;
    }

    removeRow(gone);
    // The engines work for the current device: one of another kind, with no
    // device of that kind left, is the departed device's and stops.
    bool kindLeft = false;
    for (const QString &path : qAsConst(m_currentHidPaths))
        kindLeft = kindLeft || m_hidInfoMap.value(path).hidType == goneKind;
    if (goneKind == m_currentHidInfo.hidType || kindLeft)
        return;
    if (goneKind == 1) {
        m_mouseLightDealMain->stopAllThreads();
        m_mouseLightDealMain->setLightSynchronize(false);
    } else if (goneKind == 0) {
        m_lightDealMain->stopAllThreads();
        m_lightDealMain->setMusicalRhythmStatus(false);
        m_lightDealMain->setLightSynchronize(false);
    }
}

// ---------------------------------------------------------------------------
// Device views and switching

void DDevicePage::forgetKeyButtons()
{
    // Links keep the key buttons of the key view for their light reactions;
    // none may keep a button that is about to go.
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks))
        link->m_keyLightItems.clear();
}

void DDevicePage::deleteDeviceViews(bool keyboardViews, bool mouseViews)
{
    if (keyboardViews) {
        forgetKeyButtons();
        forgetLightEngineKeys();
        delete m_keyboardPage;
        m_keyboardPage = nullptr;
        delete m_keyboardImagePage;
        m_keyboardImagePage = nullptr;
        m_selectedKeyButton = nullptr;
        delete m_keyViewContainer;
        m_keyViewContainer = nullptr;
    }
    if (mouseViews) {
        delete m_mousePage;
        m_mousePage = nullptr;
        m_mouseLightDealMain->m_ledButtons.clear();
        delete m_mouseLightPage;
        m_mouseLightPage = nullptr;
    }
}

void DDevicePage::buildDeviceViews(const hidStructInfo &info)
{
    const QString model = nameOf(info);
    if (info.hidType == 1) {
        m_mousePage = new DMousePage(model, ui->hidDeviceShowFrame);
        connect(m_mousePage, SIGNAL(sigMouseButtonClicked(int)), this, SLOT(onMouseButtonClicked(int)));
        connect(m_mousePage, SIGNAL(sigMouseInfoAlreadyLoad()), this, SLOT(onMouseInfoAlreadyLoad()));
        ui->hidDeviceShowFrame->layout()->addWidget(m_mousePage);
        m_mousePage->m_keyNameMap = m_hidKeyNameMap;
        m_mousePage->m_xmlInterface = m_xmlInterface;
        m_mousePage->loadMouseInfo(model);
        m_mouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
        connect(m_mouseLightPage, SIGNAL(sigScrollLinkStatus(int)), this, SLOT(onScrollLinkStatus(int)));
        connect(m_mouseLightPage, SIGNAL(sigLogoLinkStatus(int)), this, SLOT(onLogoLinkStatus(int)));
        connect(m_mouseLightPage, SIGNAL(sigSelectMouseLightType(int)), this, SLOT(onSelectMouseLightType(int)));
        ui->mouseLightFrame->layout()->addWidget(m_mouseLightPage);
        m_mouseLightPage->loadMouseInfo(model);
        return;
    }
    const HidListItem item = DDataManager::instance()->m_hidListMap.value(model);
    m_keyViewContainer = new QWidget(ui->hidDeviceShowFrame);
    m_keyViewContainer->setFixedSize(item.SizeWidth + 20, item.SizeHeight + 20);
    m_keyboardImagePage = new keyboardImagePage(m_keyViewContainer);
    m_keyboardPage = new keyboardPage(m_keyViewContainer);
    connect(m_keyboardPage, SIGNAL(sigKeyboardAlreadyLoad()), this, SLOT(onKeyboardAlreadyLoad_Over()));
    connect(m_keyboardPage, SIGNAL(sigUpdateCustomLight()), this, SLOT(onUpdateCustomLight()));
    connect(m_keyboardPage, SIGNAL(sigKeyboardClicked(int, QString)), this, SLOT(onKeyboardClicked(int, QString)));
    connect(m_keyboardPage, SIGNAL(sigKeyboardClicked_Special(int, QString)), this,
        SLOT(onKeyboardClicked_Special(int, QString)));
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyboardImagePage);
    stack->addWidget(m_keyboardPage);
    m_keyViewContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(m_keyViewContainer);
    m_keyboardPage->raise();
    m_keyboardImagePage->setKeyboardImage(model);
    m_keyboardPage->setKeyboardName(model);
}

void DDevicePage::createDeviceView(hidStructInfo info)
{
    if (isDongle(info))
        return;
    if (!m_oldDeviceItem) {
        deleteDeviceViews(true, true);
    } else {
        if (m_keyboardPage) {
            forgetKeyButtons();
            forgetLightEngineKeys();
            // The view's own selection lists must not keep keys that go.
            m_keyboardPage->clearSelectedKeys();
            m_keyboardPage->clearCurrentKey();
            for (keyboardButCustom *&key : m_keyboardPage->m_keyGrid) {
                if (key && m_keyboardPage->m_keyButtonMap.value(key->m_keyDec) == key)
                    m_keyboardPage->m_keyButtonMap.remove(key->m_keyDec);
                delete key;
                key = nullptr;
            }
            m_selectedKeyButton = nullptr;
        }
        qDeleteAll(m_customLightItemList);
        m_customLightItemList.clear();
        const int oldKind = m_oldDeviceItem->m_hidType;
        switchLightEngines(oldKind, info.hidType);
        deleteDeviceViews(oldKind == 0, oldKind == 1);
    }
    deleteDeviceViews(true, false);
    buildDeviceViews(info);

    m_currentHidInfo = info;
    m_currentLink = m_deviceLinkMap.value(pathOf(info), nullptr);
    m_currentInterface = m_currentLink ? m_currentLink->m_hidInterface : nullptr;
    if (m_currentInterface)
        m_currentInterface->m_hidType = info.hidType;
    for (DDeviceKeyboardLink *link : qAsConst(m_deviceLinkMap)) {
        // A running on-board download keeps its keyboard in on-board mode.
        if (isDownloadingTo(link))
            continue;
        link->m_mode = 0;
        if (link->m_hidInterface)
            link->m_hidInterface->m_isAppMode = true;
    }
}

void DDevicePage::onDeviceItemPressed()
{
    auto *pressed = qobject_cast<DDeviceListItem *>(sender());
    if (!pressed)
        return;
    const QString path = pressed->m_hidPath;
    DDeviceListItem *row = m_deviceItemMap.value(path, nullptr);
    // A receiver without a keyboard has nothing to open.
    if (!row || row == m_oldDeviceItem || row->isHidden() || row->m_hidName == QLatin1String(kDongle))
        return;
    m_isLightChangeUnsaved = false;
    m_isLightTabOpen = false;
    selectRow(row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setKeySelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    createDeviceView(m_hidInfoMap.value(path));
    m_oldDeviceItem = row;
    onInitLoadHid(row->m_hidName, 2);
    if (m_currentHidInfo.hidType == 0 && m_keyboardPage) {
        m_keyboardPage->setFilePath(m_profileFilePath, m_macroFilePath, m_xmlInterface);
        m_keyboardPage->m_profileIndex = m_profileIndex;
        m_keyboardPage->m_keyNameMap = m_hidKeyNameMap;
    }
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    if (m_deviceItemMap.value(path, nullptr) == row) {
        ui->label_ProductName->setText(row->m_productText);
        ui->label_DeviceName->setText(row->m_displayName);
    }
}

// ---------------------------------------------------------------------------
// Device loading and profile-file set-up

void DDevicePage::setLightOnOffPicture()
{
    ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(m_ledOpenOrClose != 0 ? kLightOff : kLightOn));
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qDebug() << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- "
                "001 connectFrom:"
             << connectFrom;
    waitForLink(m_currentLink);
    qDebug()
        << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- 002";

    m_currentDeviceSnInfo = m_currentLink ? m_currentLink->m_strSN : QString();
    if (m_currentLink && m_currentLink->m_hidInterface && !m_currentLink->m_hidInterface->m_strSN.isEmpty())
        m_currentDeviceSnInfo = m_currentLink->m_hidInterface->m_strSN;
    if (m_currentDeviceSnInfo.isEmpty()) {
        m_currentInterface = nullptr;
        return;
    }
    qDebug() << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << m_currentDeviceSnInfo;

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
    ui->pushButton_PerformanceChang->setVisible(
        strHidName == QLatin1String("KBD104BTRGB") || strHidName == QLatin1String("KBD082BTRGB"));
    m_selectedKeyDec = -1;

    if (kind == 1) {
        if (m_mouseLightPage)
            m_mouseLightPage->changeAppTheme();
        m_supportOnboard = false;
        m_deviceMode = 0;
        m_currentLink->m_mode = 0;
        m_isMouseProfileLoaded = false;
        m_selectedMouseButton = 0;
        // A mouse has no battery area: the type of the keyboard loaded
        // before must not carry over.
        m_hidDeviceType = 1;
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        updateMouseLightModes();
        m_currentLink->m_mouseLightEngine = m_mouseLightDealMain;
        m_mouseLightDealMain->m_hidInterface = m_currentInterface;
    } else if (kind == 0) {
        m_supportOnboard = m_keyboardPage && m_keyboardPage->supportOnboard;
        m_deviceMode = 0;
        m_onboardMode = 0;
        if (!isDownloadingTo(m_currentLink)) {
            m_currentLink->m_mode = 0;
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
        if (m_keyboardPage)
            m_currentLink->m_keyLightItems = m_keyboardPage->m_keyButtonMap;
        m_lightDealMain->m_deviceName = strHidName;
        m_languageNum = DDataManager::instance()->getLanguageNum(strHidName);
        m_softKeyboardPage->loadKeyboardInfo(strHidName);
        m_hidKeyNameMap.clear();
        m_hidKeyNameMap = m_softKeyboardPage->m_keyNameMap;
    }

    // <user configuration>/<device name>/<serial number>/tavrinProFile.xml; a
    // name or serial number that would lead out of that directory is refused.
    const QString filePath = profileFilePathFor(strHidName, m_currentDeviceSnInfo);
    if (filePath.isEmpty()) {
        qWarning() << "Device name or serial number not usable in a path:" << strHidName << m_currentDeviceSnInfo;
        m_profileFilePath[0] = '\0';
        m_currentInterface = nullptr;
        return;
    }
    const QString userConfig = DDataManager::instance()->m_userConfigPath;
    QDir(userConfig).mkdir(strHidName);
    QDir(userConfig + QLatin1Char('/') + strHidName).mkdir(m_currentDeviceSnInfo);
    copyPath(m_profileFilePath, filePath);
    m_currentLink->setXml(m_xmlInterface, m_profileFilePath);

    if (!profileFileExists() && m_xmlInterface) {
        const std::string path = profilePath();
        bool written = m_xmlInterface->createXmlFile(path);
        if (kind == 0 || kind == 1) {
            written = written && m_xmlInterface->addProfile(path, "1", "Profile1", "", "", kind);
            if (kind == 0) {
                written = written && addKeyboardLightDefaults(1) && createDefaultCustomLight(1);
                if (strHidName == QLatin1String("KBD027RGB")) {
                    colorInfoData data = defaultLightSetting(1, 0);
                    m_xmlInterface->updateLightItem(path, "1", 1, 0, data);
                    m_xmlInterface->setLightUsingIndex(path, "1", 1, 0);
                }
            } else {
                written = written && addMouseProfileDefaults(1);
            }
            if (DDataManager::instance()->m_isSynchronize)
                m_xmlInterface->setSynchronizeStatus(path, "1", 1);
        }
        if (!written)
            qWarning() << "The profile file of the device could not be written:" << filePath;
        m_profileIndex = 1;
    }

    if (m_xmlInterface)
        m_profileIndex = m_xmlInterface->getProfileIndex(profilePath());
    m_currentLink->setCurrentProfileIndex(m_profileIndex);
    const std::string path = profilePath();
    const QByteArray key = profileKey();

    if (kind == 0) {
        if (m_xmlInterface) {
            m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
            m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
            m_currentLink->m_keyboardLightType = m_keyboardLightUsingIndex;
            m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(path, key.constData());
            m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
        }
        setLightOnOffPicture();
        ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
        m_performancePage->setInterface(m_currentInterface, m_xmlInterface);
        m_performancePage->m_profileIndex = m_profileIndex;
        m_performancePage->setFilePath(m_macroFilePath, m_profileFilePath);
        m_performancePage->loadProfileSetting();
        m_hidDeviceType = m_keyboardPage ? m_keyboardPage->hidDeviceType : 1;
        m_performancePage->setDeviceType(m_hidDeviceType);
        if (m_hidDeviceType == 3 && !m_currentLink->m_lightConfigSeen) {
            m_currentLink->saveLightConfigToProfile(0);
            if (!m_currentLink->m_sideLightTypeList.isEmpty())
                m_currentLink->saveLightConfigToProfile(1);
            m_currentLink->m_lightConfigSeen = true;
        }
        m_multimediaPage->m_hidDeviceType = m_hidDeviceType;
        loadKeyboardProfile(m_profileIndex);
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_customEventListPage->updateCustomEventList(
                m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
        qDebug()
            << "------------------------------------------------------------ *** Light 01 *** ------------------------";
        onCurIndexChangedMainPage(1);
        qDebug()
            << "------------------------------------------------------------ *** Light 02 *** ------------------------";
        onCurIndexChangedMainPage(0);
        qDebug()
            << "------------------------------------------------------------ *** Light 03 *** ------------------------";
    } else if (kind == 1) {
        m_mouseConfigView->setXmlPath(m_profileFilePath, m_xmlInterface);
        if (m_xmlInterface) {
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
        applyMouseProfile(m_profileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        m_isMouseProfileLoaded = true;
        if (m_mouseLightPage)
            m_mouseLightPage->loadLinkStatus();
    }

    m_currentProfileIndexText = QString::number(m_profileIndex);
    ProfileInfo info {};
    if (m_xmlInterface && m_xmlInterface->readProfileInfo(path, m_currentProfileIndexText.toLatin1().constData(), info))
        m_currentProfileName = QString::fromUtf8(info.name);
    else
        m_currentProfileName.clear();
    ui->label_currentProfileName->setText(m_currentProfileName);

    if (m_supportOnboard && DDataManager::instance()->m_currentAppIndexNum != 789) {
        ui->frame_HidDeviceTypeChang->show();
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

    if (m_hidDeviceType == 3) {
        ui->frame_StatusShow->show();
        ui->horizontalLayout_2->setContentsMargins(30, 0, 0, 0);
    } else {
        ui->frame_StatusShow->hide();
        ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    }
}

// ---------------------------------------------------------------------------
// Receiver and battery state

void DDevicePage::onSendChargingStatusAndElectricity(
    int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN)
{
    if ((KeyboardMode == 1 && is24GValid == 1) || strCurrentSN != m_currentDeviceSnInfo)
        return;
    BatteryItem *battery = ui->label_ElectricityNum;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_State->show();
        battery->setShowText(false);
        if (ChargingStatus == 1) {
            if (!m_batteryTimer->isActive()) {
                m_batteryAnimNum = 0;
                m_batteryTimer->start();
            }
        } else {
            m_batteryTimer->stop();
            battery->setShowText(true);
            battery->setValue(100);
        }
    } else {
        ui->label_State->hide();
        battery->setShowText(true);
        m_batteryTimer->stop();
        battery->setValue(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
    m_connectionType = KeyboardMode;
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setValue(m_batteryAnimNum);
    m_batteryAnimNum = (m_batteryAnimNum + 1) % 100;
}

void DDevicePage::showEmptyPage()
{
    ui->label_currentProfileName->setText(tr("Profile 1"));
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    m_currentInterface = nullptr;
    ui->pushButton_PerformanceChang->hide();
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    if (!m_currentHidPaths.contains(strCurrentHidPath))
        return;
    hidStructInfo record = m_hidInfoMap.value(strCurrentHidPath);
    if (productOf(record) != QLatin1String(kDongle))
        return;
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);

    if (is24GValid == 1) {
        setName(record, QLatin1String(kDongle));
        m_hidInfoMap.insert(strCurrentHidPath, record);
        DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath, nullptr);
        if (!row || row->isHidden())
            return;
        if (link) {
            link->m_hidInfo = record;
            if (link->m_hidInterface)
                link->m_hidInterface->m_isAppMode = true;
            link->m_mode = 0;
        }
        emit sig24GDongleIsInvalid(strCurrentHidPath, QLatin1String(kDongle));
        row->hide();
        republishList();
        // The receiver's own row tells whether its keyboard was the current
        // device; another keyboard of the same model may be.
        const bool wasCurrent = row == m_oldDeviceItem;
        if (wasCurrent) {
            stopLightSynchronize();
            if (link)
                link->stopAllMacro();
        } else if (m_oldDeviceItem && m_deviceItemList.contains(m_oldDeviceItem) && !m_oldDeviceItem->isHidden()) {
            // Another device is current and still connected: it stays current,
            // in the mode it is in.
            return;
        }
        m_deviceMode = 0;
        if (m_currentHidPaths.isEmpty()) {
            showEmptyPage();
            return;
        }
        QString next;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            if (path != strCurrentHidPath && !isDongle(m_hidInfoMap.value(path)) && m_deviceItemMap.contains(path)) {
                next = path;
                break;
            }
        }
        if (next.isEmpty()) {
            if (wasCurrent)
                m_oldDeviceItem = nullptr;
            showEmptyPage();
            return;
        }
        if (m_oldDeviceItem && m_oldDeviceItem->m_hidPath == next)
            return;
        m_oldDeviceItem = nullptr;
        qDebug() << "------------------------------------------ ****************************** [ m_oldDeviceItem = "
                    "NULL  =>  0x01 2.4G] ****************************** --------------------------------------------";
        onHomePageDeviceItemClicked(next);
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
        return;
    }

    if (nameOf(record) != QLatin1String(kDongle) || !link || !link->m_hidInterface)
        return;
    link->m_hidInterface->m_isAppMode = true;
    if (m_deviceItemMap.value(strCurrentHidPath, nullptr) == m_oldDeviceItem)
        m_deviceMode = 0;
    link->m_mode = 0;
    link->inquireLightConfig();
    hidReportFrame serial(HidCmd::SerialNumber);
    link->m_hidInterface->hidWriteData(serial.data(), hidReportFrame::Size);
    link->m_hidInterface->hidWritePause(m_dongleInquiryPauseMs);
    hidReportFrame identity(HidCmd::Identity);
    link->m_hidInterface->hidWriteData(identity.data(), hidReportFrame::Size);
    setName(record, QStringLiteral("DongleWait"));
    m_hidInfoMap.insert(strCurrentHidPath, record);
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    if (strHidName.isEmpty() || !m_hidInfoMap.contains(strCurrentHidPath))
        return;
    qDebug()
        << "------------------------------------------ ****************************** [ onWaitForDataReturn_0x0d ] "
           "****************************** --------------------------------------------";
    hidStructInfo record = m_hidInfoMap.value(strCurrentHidPath);
    setName(record, strHidName);
    m_hidInfoMap.insert(strCurrentHidPath, record);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);
    if (link) {
        link->m_hidInfo = record;
        if (link->m_hidInterface)
            link->m_hidInterface->updateInvalid24G_HidName(strHidName);
    }
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);
    DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath, nullptr);
    if (!row || !row->isHidden())
        return;
    row->setDeviceInfo(record.vid, record.pid, strCurrentHidPath, QString::fromUtf8(record.manufacturer),
        productOf(record), strHidName, record.hidType, QString::fromUtf8(record.chipName));
    row->show();
    m_isDeviceListBuilt = true;
    m_oldDeviceItem = nullptr;
    onHomePageDeviceItemClicked(strCurrentHidPath);
    republishList();
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
}

void DDevicePage::setUpgradeDeviceInfo(bool pending, QString hidPath, QString sn)
{
    m_isUpgradePending = pending;
    m_upgradeHidPath = hidPath;
    m_upgradeSn = sn;
}

// ---------------------------------------------------------------------------
// PC profiles

void DDevicePage::updateProfileList(int reason)
{
    while (m_profileListLayout->count() > 1) {
        QLayoutItem *item = m_profileListLayout->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_profileItemList.clear();
    m_currentProfileItem = nullptr;
    if (!m_xmlInterface)
        return;
    IndexNameList list;
    m_xmlInterface->readProfileList(profilePath(), list);
    if (list.empty())
        return;
    if (m_currentHidInfo.hidType == 0 && !m_keyboardPage)
        return;
    for (const auto &pair : list) {
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, SIGNAL(sigExportProfileChildList(QString, QString)), this,
            SLOT(onExportProfileChildList(QString, QString)));
        connect(row, SIGNAL(sigDeleteProfile(QString, QString)), this, SLOT(onDeleteProfile(QString, QString)));
        connect(row, SIGNAL(sigProfileItemMouseClicked(QString, QString)), this,
            SLOT(onProfileItemMouseClicked(QString, QString)));
        const QString index = QString::fromStdString(pair.first);
        row->setProfileInfo(index, QString::fromStdString(pair.second));
        static_cast<QBoxLayout *>(m_profileListLayout)->insertWidget(m_profileListLayout->count() - 1, row);
        m_profileItemList.append(row);
        if (index.toInt() == m_profileIndex) {
            row->setSelected(true);
            ProfileInfo info {};
            if (m_xmlInterface->readProfileInfo(profilePath(), pair.first.c_str(), info)) {
                ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
                ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
            }
        }
    }
    if (reason == 0 && m_currentHidInfo.hidType == 0)
        markCustomKeys(true);
}

void DDevicePage::on_pushButton_Add_clicked()
{
    if (!m_xmlInterface || !m_profileFilePath[0])
        return;
    const std::string path = profilePath();
    if (!profileFileExists()) {
        const bool written = m_xmlInterface->createXmlFile(path)
            && m_xmlInterface->addProfile(path, "1", "Profile1", "TEST.EXE", "EXEico", 0)
            && createDefaultCustomLight(1);
        if (!written)
            showNotice(tr("Add profile failed"));
        return;
    }
    IndexNameList list;
    m_xmlInterface->readProfileList(path, list);
    if (int(list.size()) >= kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const QString lastIndex = list.empty() ? QStringLiteral("1") : QString::fromStdString(list.back().first);
    if (!list.empty())
        qDebug() << " key:" << lastIndex << " Value:" << QString::fromStdString(list.back().second);
    const int newIndex = lastIndex.toInt() + 1;
    const QByteArray indexText = QByteArray::number(newIndex);
    const QByteArray name = QStringLiteral("Profile%1").arg(newIndex).toUtf8();
    bool written = false;
    if (m_currentHidInfo.hidType == 1) {
        written = m_xmlInterface->addProfile(path, indexText.constData(), name.constData(), "", "", 1)
            && addMouseProfileDefaults(newIndex);
    } else if (m_currentHidInfo.hidType == 0) {
        written = m_xmlInterface->addProfile(path, indexText.constData(), name.constData(), "", "", 0)
            && createDefaultCustomLight(newIndex) && addKeyboardLightDefaults(newIndex);
    }
    if (written && DDataManager::instance()->m_isSynchronize)
        written = m_xmlInterface->setSynchronizeStatus(path, indexText.constData(), 1);
    updateProfileList(2);
    showNotice(written ? tr("Add profile successful") : tr("Add profile failed"));
}

void DDevicePage::on_pushButton_Import_clicked()
{
    if (!m_xmlInterface || !m_profileFilePath[0])
        return;
    const QString chosen = m_chooseImportFile ? m_chooseImportFile() : QString();
    if (chosen.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    const std::string path = profilePath();
    IndexNameList own;
    m_xmlInterface->readProfileList(path, own);
    if (int(own.size()) >= kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    // The chosen file is outside input: only a regular file of a sane size is
    // read, and only a file that holds a profile is imported.
    if (!isProfileFile(chosen)) {
        showNotice(tr("Import profile failed"));
        return;
    }
    const std::string sourcePath = chosen.toLocal8Bit().toStdString();
    IndexNameList theirs;
    m_xmlInterface->readProfileList(sourcePath, theirs);
    for (const auto &pair : theirs)
        qDebug() << " key:" << QString::fromStdString(pair.first) << " Value:" << QString::fromStdString(pair.second);
    bool imported = false;
    if (!theirs.empty())
        imported = m_xmlInterface->importElementAsNew(path, sourcePath, theirs.back().first.c_str());
    updateProfileList(1);
    showNotice(imported ? tr("Import profile successful") : tr("Import profile failed"));
}

QString DDevicePage::exportFilePathFor(const QString &folder, const QString &profileName, const QString &profileIndex)
{
    QString name = profileName;
    // One file name inside the chosen folder: no separators, no control
    // characters, no name that means a directory.
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Profile%1").arg(profileIndex);
    return folder + QLatin1Char('/') + name + QStringLiteral(".xml");
}

bool DDevicePage::isProfileFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxImportFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("Parameters");
    }
    return false;
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    if (!m_xmlInterface)
        return;
    const QString folder = m_chooseExportFolder ? m_chooseExportFolder() : QString();
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    const QString file = exportFilePathFor(folder, strProfileName, strProfileIndex);
    const std::string target = file.toLocal8Bit().toStdString();
    bool written = true;
    if (!QFileInfo::exists(file))
        written = m_xmlInterface->createXmlFile(target);
    else if (!isProfileFile(file))
        written = false; // another file of that name is left alone
    written = written
        && m_xmlInterface->importElement(profilePath(), target, strProfileIndex.toLatin1().constData(), false, 0);
    showNotice(written ? tr("Export profile successful") : tr("Export profile failed"));
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    auto *row = qobject_cast<profileListItem *>(sender());
    if (!row || !m_xmlInterface)
        return;
    IndexNameList list;
    m_xmlInterface->readProfileList(profilePath(), list);
    if (list.size() < 2) {
        showNotice(tr("Need keep at least one profile"));
        return;
    }
    if (!m_xmlInterface->removeElement(profilePath(), strProfileIndex.toLatin1().constData())) {
        showNotice(tr("Delete profile failed"));
        return;
    }
    m_profileListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_profileItemList.removeAll(row);
    if (m_currentProfileItem == row)
        m_currentProfileItem = nullptr;
    showNotice(tr("Delete profile successful"));
    if (strProfileIndex == m_currentProfileIndexText) {
        m_currentProfileItem = nullptr;
        list.clear();
        m_xmlInterface->readProfileList(profilePath(), list);
        if (list.empty())
            return;
        m_switchToFirstProfileRow = true;
        onProfileItemMouseClicked(
            QString::fromStdString(list.front().first), QString::fromStdString(list.front().second));
    }
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    profileListItem *row = nullptr;
    if (m_switchToFirstProfileRow) {
        m_switchToFirstProfileRow = false;
        row = m_profileItemList.value(0, nullptr);
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    if (!row || row == m_currentProfileItem || !m_xmlInterface)
        return;
    ProfileInfo info {};
    m_xmlInterface->readProfileInfo(profilePath(), strProfileIndex.toLatin1().constData(), info);
    const QString name = QString::fromUtf8(info.name);
    ui->textEdit_profileName->setPlainText(name);
    ui->label_currentProfileName->setText(name);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    m_keyWithTextPage->m_savedKeyText.clear();

    const int newIndex = strProfileIndex.toInt();
    if (m_currentHidInfo.hidType == 1) {
        applyMouseProfile(newIndex);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    } else {
        if (m_keyboardPage)
            m_keyboardPage->m_profileIndex = newIndex;
        loadKeyboardProfile(newIndex);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        if (m_keyboardPage)
            m_keyboardPage->clearCurrentKey();
        m_resetDefaultPage->setKeyInfo(-1, QStringLiteral("Default"));
        m_selectedKeyDec = -1;
        m_selectedKeyChar.clear();
        resetKeyFunctionButtons();
        m_selectPage = 10;
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        ui->toolButton_Default->setSelected(true);
    }
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelected(item == row);
    m_currentProfileIndexText = strProfileIndex;
    m_currentProfileName = name;
    m_currentProfileItem = row;
    m_profileIndex = newIndex;
    m_xmlInterface->setProfileIndex(profilePath(), m_profileIndex);
    if (m_currentLink)
        m_currentLink->setCurrentProfileIndex(m_profileIndex);
    if (m_currentHidInfo.hidType == 1) {
        if (m_mouseLightPage) {
            m_mouseLightPage->m_profileIndex = m_profileIndex;
            m_mouseLightPage->loadLinkStatus();
        }
    } else {
        m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
        m_colorWheelTool->setLedSelMode(0, m_keyboardLightUsingIndex, m_ledOpenOrClose);
        colorInfoData side = defaultLightSetting(1, m_sideLightUsingIndex);
        if (m_xmlInterface->readLightItem(profilePath(), profileKey().constData(), 1, m_sideLightUsingIndex, side)) {
            m_colorWheelTool->m_colorInfoData = side;
            onSendSetSideColorData();
        }
    }
    m_colorWheelTool->clearCustomColors();
}

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    m_profileIndex = profileIndex;
    if (!profileFileExists() || !m_xmlInterface)
        return;
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    markCustomKeys(false);
    std::list<std::string> codes;
    m_xmlInterface->readKeyCodeList(path, key.constData(), codes);
    m_customKeyList.clear();
    for (const std::string &code : codes)
        m_customKeyList.append(QString::fromStdString(code));
    if (m_stopPageIndexp == 0 || m_stopPageIndexp == 2)
        markCustomKeys(true);

    ProfileInfo info {};
    if (m_xmlInterface->readProfileInfo(path, key.constData(), info))
        ui->label_currentProfileName->setText(QString::fromUtf8(info.name));

    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qDebug() << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->updateCustomEventList(
            m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    }

    pointKeyPagesAt(m_profileIndex);
    m_performancePage->m_profileIndex = m_profileIndex;
    m_performancePage->loadProfileSetting();

    m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
    m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
    colorInfoData keys = defaultLightSetting(0, m_keyboardLightUsingIndex);
    if (m_xmlInterface->readLightItem(path, key.constData(), 0, m_keyboardLightUsingIndex, keys)) {
        m_colorWheelTool->m_colorInfoData = keys;
        m_colorWheelTool->m_ledOpenOrClose = keys.ledOpenOrClose;
        if (keys.ledType == 100) {
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            if (m_stopPageIndexp == 1)
                m_isLightChangeUnsaved = true;
            m_keyboardLightModeId = 14;
            resetKeyboardLightButtons();
            keyBoardLedType(100);
            ui->toolButton_MusicalRhythm->setSelected(true);
            on_checkBox_LightSynchronize_clicked();
        } else {
            if (keys.ledType == 10)
                updateCustomLightList();
            onSendSetKeyboardColorData();
            m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
            ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        if (m_keyboardPage && m_keyboardImagePage) {
            const HidListItem item = DDataManager::instance()->m_hidListMap.value(nameOf(m_currentHidInfo));
            if (keys.ledType != 10 && item.transparentImg == 1)
                m_keyboardImagePage->raise();
            else
                m_keyboardPage->raise();
        }
    }

    m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
    colorInfoData side = defaultLightSetting(1, m_sideLightUsingIndex);
    if (m_xmlInterface->readLightItem(path, key.constData(), 1, m_sideLightUsingIndex, side)) {
        m_colorWheelTool->m_colorInfoData = side;
        onSendSetSideColorData();
    }
    m_colorWheelTool->clearCustomColors();
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    const QString chosen = m_chooseLinkedProgram ? m_chooseLinkedProgram() : QString();
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) {
        ui->textEdit_profileLinkProgram->clear();
        ui->textEdit_profileLinkProgram->setPlainText(chosen);
    }
}

void DDevicePage::on_pushButton_OK_clicked()
{
    const QString name = ui->textEdit_profileName->toPlainText();
    if (name.isEmpty()) {
        showNotice(tr("Profile name can't empty"));
        return;
    }
    if (!m_xmlInterface)
        return;
    // The list shows at most 63 bytes of a name and the profile record keeps
    // at most 255 bytes of a linked program: longer text is cut to fit.
    const QByteArray storedName = utf8Within(name, 63);
    const QByteArray program = utf8Within(ui->textEdit_profileLinkProgram->toPlainText(), 255);
    const bool written = m_xmlInterface->modifyProfileInfo(profilePath(),
        m_currentProfileIndexText.toLatin1().constData(), storedName.constData(), program.constData(), "");
    updateProfileList(3);
    if (!written) {
        showNotice(tr("Modify profile info failed"));
        return;
    }
    showNotice(tr("Modify profile info successful"));
    m_currentProfileName = QString::fromUtf8(storedName);
    ui->label_currentProfileName->setText(m_currentProfileName);
}

void DDevicePage::onResetoreCurrentProfile()
{
    if (m_confirmResetProfile && !m_confirmResetProfile())
        return;
    if (!m_xmlInterface)
        return;
    m_keyboardLightUsingIndex = 2;
    m_sideLightUsingIndex = 2;
    qDebug() << "--------------------------- Reset Profile ----------------------------";
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    ProfileInfo info {};
    // A profile that cannot be read is left as it is rather than rebuilt without its name.
    const bool found = m_xmlInterface->readProfileInfo(path, key.constData(), info);
    const bool written = found && resetKeyboardProfileInFile(path, m_profileIndex, info.name);
    loadKeyboardProfile(m_profileIndex);
    onCurIndexChanged_Key(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);

    // A profile the file kept stays on the keyboard too.
    bool queued = false;
    if (written) {
        hidReportFrame report(HidCmd::Restore);
        report.length = 1;
        report[6] = 1;
        queued = sendReport(report.data());
        qDebug() << (queued ? "---------- *** [Reset] Successful *** ---------- "
                            : "---------- *** [Reset] Failed *** ----------");
    }
    showNotice(written && queued ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}

bool DDevicePage::resetKeyboardProfileInFile(const std::string &path, int profileIndex, const char *name)
{
    // The new profile is built in a scratch file and takes the old one's place
    // in one save: the profile file holds either the old profile or the new.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const std::string fresh = QFile::encodeName(scratch.filePath(QStringLiteral("reset.xml"))).toStdString();
    const QByteArray key = QByteArray::number(profileIndex);
    if (!m_xmlInterface->createXmlFile(fresh) || !m_xmlInterface->addProfile(fresh, key.constData(), name, "", "", 0)
        || !addKeyboardLightDefaults(fresh, profileIndex))
        return false;
    customLightDefaults::createDefaultCustomLight(m_xmlInterface, fresh, profileIndex, nameOf(m_currentHidInfo));
    std::list<CustomLedInfo> schemes;
    m_xmlInterface->readCustomLedList(fresh, key.constData(), schemes);
    return schemes.size() >= 5 && m_xmlInterface->replaceElement(path, fresh, key.constData());
}

bool DDevicePage::profileIndexExists(const std::string &path, int profileIndex) const
{
    ProfileInfo info {};
    return m_xmlInterface && profileIndex > 0
        && m_xmlInterface->readProfileInfo(path, QByteArray::number(profileIndex).constData(), info);
}

void DDevicePage::onLinkProfileSwitch(DDeviceKeyboardLink *link, int changeProfileIndex)
{
    if (!link || !m_xmlInterface)
        return;
    if (link == m_currentLink) {
        onCustomEventChangProfile(changeProfileIndex);
        return;
    }
    // A device in the background switches in its own file; the page stays
    // with the current device.
    if (!link->m_profilePath || !link->m_profilePath[0])
        return;
    const std::string path(link->m_profilePath);
    if (!profileIndexExists(path, changeProfileIndex))
        return;
    if (!m_xmlInterface->setProfileIndex(path, changeProfileIndex))
        return;
    link->setCurrentProfileIndex(changeProfileIndex);
    sendProfileSettingsTo(link, changeProfileIndex);
}

void DDevicePage::sendProfileSettingsTo(DDeviceKeyboardLink *link, int profileIndex)
{
    MainHidInterFace *hid = link->m_hidInterface;
    if (!hid || !hid->isOpen())
        return;
    const std::string path(link->m_profilePath);
    const QByteArray key = QByteArray::number(profileIndex);
    const auto send = [hid](hidReportFrame report) { hid->hidWriteData(report.data(), hidReportFrame::Size); };
    const auto lightOf = [&](int zone, colorInfoData &data) {
        const int usingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), zone);
        return m_xmlInterface->readLightItem(path, key.constData(), zone, usingIndex, data);
    };

    if (link->m_hidInfo.hidType == 1) {
        std::list<dpiInfoData> levels;
        m_xmlInterface->readDpiItems(path, key.constData(), levels);
        if (!levels.empty())
            send(DSettingsReportBuilder::mouseDpi(
                levels, m_xmlInterface->getDpiUsingIndex(path, key.constData()) - 1));
        send(DSettingsReportBuilder::mousePollingRate(m_xmlInterface->getFeature(path, key.constData(), 0)));
        for (int zone = 0; zone < 3; ++zone) {
            colorInfoData data {};
            if (lightOf(zone, data))
                send(DSettingsReportBuilder::mouseLight(
                    zone, data, m_xmlInterface->getLightLinkStatus(path, key.constData(), zone) == 1));
        }
        return;
    }
    if (link->m_hidInfo.hidType != 0)
        return;
    colorInfoData keys {};
    // Music rhythm is played by the page's light engine for the current
    // keyboard only; a keyboard in the background keeps its light for it.
    if (lightOf(0, keys) && keys.ledType != kMusicRhythmMode) {
        if (keys.ledType == kCustomLightMode) {
            // The profile's scheme in use goes to its slot first, as from the page.
            int scheme = m_xmlInterface->findUsingCustomLed(path, key.constData());
            if (scheme < 0)
                scheme = 0;
            int slot = 2;
            std::list<CustomLedInfo> schemes;
            m_xmlInterface->readCustomLedList(path, key.constData(), schemes);
            for (const CustomLedInfo &info : schemes) {
                if (QByteArray(info.index, int(strnlen(info.index, sizeof info.index))).toInt() == scheme
                    && std::strncmp(info.isUsing, "Using", sizeof info.isUsing) == 0 && info.usingFlagIndex >= 0
                    && info.usingFlagIndex <= 1) {
                    slot = info.usingFlagIndex;
                    break;
                }
            }
            std::vector<uint8_t> rgb(size_t(keyboardPage::GridRows * keyboardPage::GridColumns * 3), 0);
            std::list<CustomLedKeyItem> items;
            m_xmlInterface->readCustomLedKeys(path, key.constData(), QByteArray::number(scheme).constData(), items);
            for (const CustomLedKeyItem &item : items) {
                if (item.indexX < 0 || item.indexX >= keyboardPage::GridRows || item.indexY < 0
                    || item.indexY >= keyboardPage::GridColumns)
                    continue;
                const size_t at = size_t(item.indexX * keyboardPage::GridColumns + item.indexY) * 3;
                rgb[at] = uint8_t(item.colorR);
                rgb[at + 1] = uint8_t(item.colorG);
                rgb[at + 2] = uint8_t(item.colorB);
            }
            for (const hidReportFrame &packet : DSettingsReportBuilder::customLightPackets(slot, rgb))
                send(packet);
            // The same gap as from the page before the light configuration.
            hid->hidWritePause(m_customLightPauseMs);
        }
        send(DSettingsReportBuilder::keyboardLight(keys));
    }
    colorInfoData side {};
    if (lightOf(1, side))
        send(DSettingsReportBuilder::sideLight(side));
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!m_currentLink || !m_xmlInterface)
        return;
    // A switch key may name a profile the file does not hold (deleted since,
    // or a hand-edited file): nothing changes then.
    if (!profileIndexExists(profilePath(), changeProfileIndex))
        return;
    m_xmlInterface->setProfileIndex(profilePath(), changeProfileIndex);
    m_currentLink->setCurrentProfileIndex(changeProfileIndex);
    if (m_currentHidInfo.hidType == 1)
        applyMouseProfile(changeProfileIndex);
    else
        loadKeyboardProfile(changeProfileIndex);
    m_profileIndex = changeProfileIndex;
    m_currentProfileIndexText = QString::number(changeProfileIndex);
    ProfileInfo info {};
    if (m_xmlInterface->readProfileInfo(profilePath(), m_currentProfileIndexText.toLatin1().constData(), info))
        m_currentProfileName = QString::fromUtf8(info.name);
    else
        m_currentProfileName.clear();
    m_currentProfileItem = nullptr;
    for (profileListItem *row : qAsConst(m_profileItemList)) {
        if (row->m_strProfileIndex == m_currentProfileIndexText)
            m_currentProfileItem = row;
    }
    for (profileListItem *row : qAsConst(m_profileItemList))
        row->setSelected(row == m_currentProfileItem);
}

bool DDevicePage::addKeyboardLightDefaults(int profileIndex)
{
    return addKeyboardLightDefaults(profilePath(), profileIndex);
}

bool DDevicePage::addKeyboardLightDefaults(const std::string &path, int profileIndex)
{
    if (!m_xmlInterface)
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const QString model = nameOf(m_currentHidInfo);
    const bool twoSideModes = model == QLatin1String("KBD100RGB") || model == QLatin1String("KBD109RGB");
    bool written = true;
    for (int zone = 0; zone < 3; ++zone) {
        const int ledType = (zone == 1 && twoSideModes) ? 1 : 2;
        written = m_xmlInterface->addLightItem(path, key.constData(), defaultLightSetting(zone, ledType)) && written;
    }
    if (twoSideModes)
        written = m_xmlInterface->setLightUsingIndex(path, key.constData(), 1, 1) && written;
    return written;
}

bool DDevicePage::addMouseProfileDefaults(int profileIndex)
{
    return addMouseProfileDefaults(profileIndex, profilePath());
}

bool DDevicePage::addMouseProfileDefaults(int profileIndex, const std::string &path)
{
    if (!m_xmlInterface)
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    bool written = true;
    for (int zone = 0; zone < 3; ++zone)
        written = m_xmlInterface->addLightItem(path, key.constData(), defaultLightSetting(zone, 2)) && written;
    struct Level
    {
        int dpi, r, g, b;
    };
    const Level levels[6] = { { 800, 255, 0, 0 }, { 1500, 255, 255, 0 }, { 2200, 0, 255, 0 }, { 2900, 0, 255, 255 },
        { 3600, 0, 0, 255 }, { 600, 128, 0, 255 } };
    for (int i = 0; i < 6; ++i) {
        dpiInfoData item {};
        item.index = i + 1;
        item.selectStatus = 1;
        item.isXY = 0;
        item.dpiX = levels[i].dpi;
        item.dpiY = levels[i].dpi;
        item.dpiColorR = levels[i].r;
        item.dpiColorG = levels[i].g;
        item.dpiColorB = levels[i].b;
        written = m_xmlInterface->addDpiItem(path, key.constData(), item) && written;
    }
    written = m_xmlInterface->setDpiUsingIndex(path, key.constData(), 3) && written;
    written = m_xmlInterface->setFeature(path, key.constData(), 0, 2) && written;
    return written;
}

// The key-function editor pages edit the given profile, read again.
void DDevicePage::pointKeyPagesAt(int profileIndex)
{
    m_macroCmdPage->m_profileIndex = profileIndex;
    m_changeKeyPage->m_profileIndex = profileIndex;
    m_keyCombinationPage->m_profileIndex = profileIndex;
    m_multimediaPage->m_profileIndex = profileIndex;
    m_mouseKeyPage->m_profileIndex = profileIndex;
    m_keyDisablePage->m_profileIndex = profileIndex;
    m_keyWithTextPage->m_profileIndex = profileIndex;
    m_changProfilePage->m_profileIndex = profileIndex;
    m_keyWithAppPage->m_profileIndex = profileIndex;
    m_hotKeyPage->m_profileIndex = profileIndex;
    m_resetDefaultPage->m_profileIndex = profileIndex;
    m_macroCmdPage->loadKeyInfo();
    m_changeKeyPage->loadKeyInfo();
    m_keyCombinationPage->loadKeyInfo();
    m_multimediaPage->loadKeyInfo();
    m_mouseKeyPage->loadKeyInfo();
    m_keyDisablePage->loadKeyInfo();
    m_keyWithTextPage->loadKeyInfo();
    m_changProfilePage->loadKeyInfo();
    m_keyWithAppPage->loadKeyInfo();
    m_hotKeyPage->loadKeyInfo();
}

// ---------------------------------------------------------------------------
// Texts and language change

void DDevicePage::setNoPermissionDevice(bool present)
{
    m_noPermissionDevice = present;
    ui->label_Tip->setWordWrap(true);
    ui->label_Tip->setText(present ? DeviceAccessNotice::text() : tr("Device not connected"));
}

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
    m_customEventListPage->updateCustomEventList(m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    m_colorWheelTool->updataAllUI();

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
        if (m_mouseLightPage)
            m_mouseLightPage->retranslate();
        m_mousePerformanceView->retranslate();
        m_mouseConfigView->retranslate();
    }
    if (m_deviceMode == 1 && m_onboardLayer >= 0 && m_onboardLayer <= 2)
        onCurIndexChangedOn_board(m_onboardLayer);
}

// ---------------------------------------------------------------------------
// Theme

void DDevicePage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    QFont labelFont = data->appFont(0);
    const ThemeColor t = data->m_themeColor;

    m_notice->setColors(colorFrom(t.TextCheckedColor, false, 255), colorFrom(t.AllBgColor, false, 200));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    if (!m_hidInfoMap.isEmpty()) {
        for (DDeviceListItem *row : qAsConst(m_deviceItemList))
            row->changAppTheme();
    }

    const QString frameBg = QStringLiteral("QFrame#%1{ background-color: rgb(%2); }");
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
    const QString transparent = QStringLiteral("0,0,0,1");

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
    for (QFrame *frame : { ui->frame_2, ui->frame_18, ui->frame_20, ui->frame_31 })
        frame->setStyleSheet(frameBg.arg(frame->objectName(), t.DeviceCenterBgColor));
    ui->frame_9->setStyleSheet(
        QStringLiteral("QFrame#frame_9 { background-color: rgb(%1); border: none; border-bottom: "
                       "3px solid rgb(%2); } QLabel#label_ProductName{ color: rgb(%3); } "
                       "QLabel#label_DeviceName{ color: rgb(%4); }")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextDefaultColor));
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
    QString rounded = squareButton;
    rounded.replace(QStringLiteral("border-radius:0px;"), QStringLiteral("border-radius:8px;"));
    ui->frame_26->setStyleSheet(rounded);
    for (QFrame *frame : { ui->frame_7, ui->frame_ModeSelect, ui->frame_Onboard })
        frame->setStyleSheet(tabButtons);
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
    smallTool.replace(QStringLiteral("QPushButton"), QStringLiteral("QToolButton"));
    ui->toolButton_OnboardDownload->setStyleSheet(smallTool);
    ui->toolButton_RestoreFactorySettings->setStyleSheet(smallTool);
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor));
    QFont tipFont = data->appFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    const bool bgImage = data->m_bgImageIsUsing;
    const QColor selectedBg = colorFrom(t.DeviceLeftAreaItemSelectedColor, bgImage, 255);
    const QColor hoverBg = colorFrom(t.DeviceLeftAreaItemHoverColor, bgImage, 255);
    const QColor normalBg = colorFrom(t.DeviceLeftBgColor, false, 1);
    const QColor text = colorFrom(t.DeviceLeftAreaItemTextDefaultColor, false, 255);
    const QColor selectedText = colorFrom(t.DeviceLeftAreaItemTextSelectedColor, false, 255);
    QList<CustomButton *> buttons = keyFunctionButtons();
    buttons << keyboardLightButtons() << sideLightButtons() << scrollLogoLightButtons();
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
    m_customEventListPage->updateCustomEventList(m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    m_softKeyboardPage->setThemeStyleSheet();
    if (m_onboardPage)
        m_onboardPage->changAppTheme();
    if (m_keyboardPage)
        m_keyboardPage->setThemeColor();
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
