// The device page's light tab: zones and mode buttons, the light settings
// panel's hand-over to the lighting engines, the on/off and synchronisation
// switches, the light reports 0x07 and 0x08, the custom per-key schemes with
// their 0x09 reports, and what the device itself reports about its light.
#include "DDevicePage.h"

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DMouseLightPage.h"
#include "DSettingsReportBuilder.h"
#include "MainHidInterFace.h"
#include "customLightDefaults.h"
#include "hidReportFrame.h"
#include "customLightKeyCells.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>

namespace {

const char *const kLedOnStyle = "QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}";
const char *const kLedOffStyle = "QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}";

constexpr int kKeyButtons = 18;
constexpr int kSideButtons = 6;
constexpr int kKeySlots = keyboardPage::GridRows * keyboardPage::GridColumns;
constexpr int kCustomMode = 10;
constexpr int kRhythmMode = 100;
constexpr int kCustomButton = 11;

// Keys-zone buttons by id: icon name, caption, keyboard mode, mouse ring mode
// (-1 none) and the value of the device's list that shows the button (-1
// never, -2 always).
struct KeyModeButton
{
    const char *icon;
    const char *caption;
    int keyboardType;
    int ringType;
    int shownFor;
};
const KeyModeButton kKeyModes[kKeyButtons] = {
    { "Static", QT_TRANSLATE_NOOP("DDevicePage", "Static"), 0, 0, 0 },
    { "Neon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), 3, 3, 3 },
    { "Breath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), 1, 1, 1 },
    { "Wave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), 2, 2, 2 },
    { "Twinkle", QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"), 9, 6, 9 },
    { "Snack", QT_TRANSLATE_NOOP("DDevicePage", "Snack"), 5, 4, 5 },
    { "Radar", QT_TRANSLATE_NOOP("DDevicePage", "Radar"), 4, -1, 4 },
    { "Aurora", QT_TRANSLATE_NOOP("DDevicePage", "Aurora"), 7, -1, 7 },
    { "Ripple", QT_TRANSLATE_NOOP("DDevicePage", "Ripple"), 8, -1, 8 },
    { "SpeedRespond", QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"), 12, 8, 12 },
    { "Reactive", QT_TRANSLATE_NOOP("DDevicePage", "Reactive"), 6, 5, 6 },
    { "CustomLed", QT_TRANSLATE_NOOP("DDevicePage", "Custom"), 10, -1, -2 },
    { "Cross", QT_TRANSLATE_NOOP("DDevicePage", "Cross"), 11, -1, 11 },
    { "Dpi", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), -1, 7, -1 },
    { "MusicalRhythm", QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"), 100, -1, -1 },
    { "AutoRipple", QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"), 14, -1, 14 },
    { "Striation", QT_TRANSLATE_NOOP("DDevicePage", "Striation"), 15, -1, 15 },
    { "Fireworks", QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"), 16, -1, 16 },
};

// Side buttons by id: icon name, caption and side mode (also the list value
// that shows the button).
struct SideModeButton
{
    const char *icon;
    const char *caption;
    int sideType;
};
const SideModeButton kSideModes[kSideButtons] = {
    { "Static", QT_TRANSLATE_NOOP("DDevicePage", "Static"), 0 },
    { "Neon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), 4 },
    { "Breath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), 1 },
    { "Wave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), 2 },
    { "Collision", QT_TRANSLATE_NOOP("DDevicePage", "Collision"), 3 },
    { "Close", QT_TRANSLATE_NOOP("DDevicePage", "Close"), 5 },
};

QString modeIcon(const char *name) { return QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(name)); }

// The mode buttons by id (the ids of their button groups).
QList<CustomButton *> keyModeButtons(const Ui::DDevicePage *ui)
{
    return { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
        ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Reactive, ui->toolButton_CustomLed,
        ui->toolButton_Cross, ui->toolButton_MouseDPI, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple,
        ui->toolButton_Striation, ui->toolButton_Fireworks };
}

QList<CustomButton *> sideModeButtons(const Ui::DDevicePage *ui)
{
    return { ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath, ui->toolButton_SideWave,
        ui->toolButton_SideCollision, ui->toolButton_SideClose };
}

QString deviceNameOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidName, int(strnlen(info.hidName, sizeof info.hidName)));
}

} // namespace

// ---------------------------------------------------------------------------
// Mode buttons

void DDevicePage::resetKeyboardLightButtons()
{
    const QList<CustomButton *> buttons = keyModeButtons(ui);
    for (int id = 0; id < kKeyButtons; ++id)
        buttons.at(id)->setIconAndText(modeIcon(kKeyModes[id].icon), tr(kKeyModes[id].caption));
    for (CustomButton *button : buttons)
        button->setSelected(false);
}

void DDevicePage::resetSideLightButtons()
{
    const QList<CustomButton *> buttons = sideModeButtons(ui);
    for (int id = 0; id < kSideButtons; ++id)
        buttons.at(id)->setIconAndText(modeIcon(kSideModes[id].icon), tr(kSideModes[id].caption));
    for (CustomButton *button : buttons)
        button->setSelected(false);
}

void DDevicePage::updateKeyboardLightModes()
{
    for (int id = 0; id < kKeyButtons; ++id)
        keyModeButtons(ui).at(id)->setVisible(kKeyModes[id].shownFor == -2);
    if (!m_currentLink)
        return;
    for (int value : qAsConst(m_currentLink->m_keyboardLightTypeList)) {
        for (int id = 0; id < kKeyButtons; ++id) {
            if (kKeyModes[id].shownFor >= 0 && kKeyModes[id].shownFor == value)
                keyModeButtons(ui).at(id)->show();
        }
    }
    m_colorWheelTool->setSpeedAndBrightnessMaxNum(
        m_currentLink->m_keyboardSpeedMax, m_currentLink->m_keyboardBrightnessMax);
}

void DDevicePage::updateSideLightModes()
{
    ui->frame_19->hide();
    for (int id = 0; id < kSideButtons; ++id)
        sideModeButtons(ui).at(id)->hide();
    if (!m_currentLink)
        return;
    const QList<int> &listed = m_currentLink->m_sideLightTypeList;
    if (!listed.isEmpty()) {
        ui->frame_19->show();
        for (int value : listed) {
            for (int id = 0; id < kSideButtons; ++id) {
                if (kSideModes[id].sideType == value)
                    sideModeButtons(ui).at(id)->show();
            }
        }
    }
    m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(
        m_currentLink->m_sideSpeedMax, m_currentLink->m_sideBrightnessMax);
}

// ---------------------------------------------------------------------------
// Entering the tab, zones and modes

void DDevicePage::enterLightPage()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    if (m_keyboardPage) {
        for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
            if (key)
                key->setKeyCustomized(false);
    }
    m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_keyboardPage) {
        m_keyboardPage->setPageMode(1);
        m_keyboardPage->showSideLightButtons(true);
    }
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    m_stopPageIndexp = 1;
    if (m_keyboardPage)
        m_keyboardPage->setKeyAssignMode(false, false);
    if (m_xmlInterface && profileFileExists())
        m_ledOpenOrClose = m_xmlInterface->getLightOpenOrClose(profilePath(), profileKey().constData());
    if (m_ledOpenOrClose == 1) {
        ui->frame_Custom->hide();
        ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(kLedOffStyle));
    } else {
        ui->frame_Custom->show();
        ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(kLedOnStyle));
    }
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qDebug() << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                "-------------------------------------------";
    m_colorWheelTool->m_sideLedSelected = selIndex != 0;
    // The zones the panel loads on the way are one save of the profile file.
    xmlInterface::Batch batch;
    const bool haveRow = m_oldDeviceItem != nullptr;
    if (haveRow)
        m_lightDealMain->m_deviceName = m_oldDeviceItem->m_hidName;
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    const bool haveProfile = m_xmlInterface && profileFileExists();

    if (selIndex != 0) {
        if (haveProfile)
            m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
        m_lightDealMain->m_sidePresent = true;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
        m_colorWheelTool->setLedSelMode(1, m_sideLightUsingIndex, m_ledOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
        return;
    }

    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    for (int slot = 0; slot < kKeySlots; ++slot)
        m_lightDealMain->m_keyButtons[slot] = m_keyboardPage ? m_keyboardPage->m_keyGrid[slot] : nullptr;
    if (haveProfile)
        m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
    if (m_currentLink)
        m_currentLink->m_keyboardLightType = m_keyboardLightUsingIndex;
    stackKeyView(m_keyboardLightUsingIndex);
    if (haveRow) {
        // A model missing from the device-model list has no key count: the
        // engine keeps the one it has.
        const int keyCount = DDataManager::instance()->m_keyNumMap.value(m_oldDeviceItem->m_hidName, 0);
        if (keyCount > 0) {
            m_lightDealMain->setKeyCount(keyCount);
            m_lightDealMain->checkNucDevice(m_oldDeviceItem->m_chipName);
            m_lightDealMain->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        } else {
            m_lightDealMain->checkNucDevice(m_oldDeviceItem->m_chipName);
        }
    }
    m_lightDealMain->m_sidePresent = false;
    m_lightDealMain->m_sideButtons
        = m_keyboardPage ? m_keyboardPage->m_sideLightButtons : QList<sideLightButtonCustom *>();
    if (m_keyboardPage && m_keyboardPage->sideLightHave) {
        m_lightDealMain->m_sidePresent = true;
        m_colorWheelTool->setLedSelMode(1, m_sideLightUsingIndex, m_ledOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
    }
    m_colorWheelTool->m_sideLedSelected = false;
    m_colorWheelTool->setLedSelMode(0, m_keyboardLightUsingIndex, m_ledOpenOrClose);
    m_lightDealMain->setKeyboardLightConfig(m_colorWheelTool->m_colorInfoData);
    m_lightDealMain->setMusicalRhythmStatus(m_keyboardLightUsingIndex == kRhythmMode);
}

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightChangeUnsaved = true;
    m_keyboardLightModeId = selIndex;
    resetKeyboardLightButtons();
    if (selIndex < 0 || selIndex >= kKeyButtons)
        return;
    const int kind = m_currentHidInfo.hidType;
    int ledType = -1;
    if (kind == 0)
        ledType = kKeyModes[selIndex].keyboardType;
    else if (kind == 1)
        ledType = kKeyModes[selIndex].ringType;
    if (ledType < 0)
        return;
    keyBoardLedType(ledType);
    keyModeButtons(ui).at(selIndex)->setSelected(true);
}

void DDevicePage::keyBoardLedType(int ledType)
{
    // The mode's item and what the scheme list puts right are one save.
    xmlInterface::Batch batch;
    m_colorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    const int kind = m_currentHidInfo.hidType;
    if (kind == 1) {
        if (ledType == 7)
            loadMouseDpiColors();
        if (m_currentLink)
            m_currentLink->m_mouseLightType = ledType;
        if (m_currentInterface)
            m_currentInterface->m_clearLightQueue = true;
        m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->m_colorInfoData);
        return;
    }
    if (kind != 0)
        return;
    if (m_currentLink)
        m_currentLink->m_keyboardLightType = ledType;
    if (m_currentInterface)
        m_currentInterface->m_clearLightQueue = true;
    m_lightDealMain->setKeyboardLightConfig(m_colorWheelTool->m_colorInfoData);
    if (ledType == kRhythmMode) {
        m_lightDealMain->setMusicalRhythmStatus(true);
    } else {
        m_lightDealMain->setMusicalRhythmStatus(false);
        if (ledType == kCustomMode) {
            if (m_keyboardPage)
                m_keyboardPage->setCustomLightMode(true);
            updateCustomLightList();
            ui->frame_CustomLight->show();
        } else {
            if (m_keyboardPage)
                m_keyboardPage->setCustomLightMode(false);
            ui->frame_CustomLight->hide();
        }
    }
    stackKeyView(ledType);
}

void DDevicePage::stackKeyView(int ledType)
{
    if (!m_keyboardPage || !m_keyboardImagePage)
        return;
    const HidListItem record = DDataManager::instance()->m_hidListMap.value(deviceNameOf(m_currentHidInfo));
    // Child widgets stack by their order among their siblings: the one raised
    // last lies on top. In Custom the keys must always take the clicks.
    if (record.transparentImg == 1 && ledType != kCustomMode)
        m_keyboardImagePage->raise();
    else
        m_keyboardPage->raise();
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_stopPageIndexp == 1)
        m_isLightChangeUnsaved = true;
    m_sideLightModeId = selIndex;
    resetSideLightButtons();
    if (selIndex < 0 || selIndex >= kSideButtons)
        return;
    m_colorWheelTool->setLedType(kSideModes[selIndex].sideType, m_ledOpenOrClose);
    m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
    sideModeButtons(ui).at(selIndex)->setSelected(true);
}

void DDevicePage::onSelectKeyboardLightType(int ledType)
{
    if (ledType == kCustomMode) {
        if (m_keyboardPage)
            m_keyboardPage->setCustomLightMode(true);
        updateCustomLightList();
        ui->frame_CustomLight->show();
        resetKeyboardLightButtons();
        m_keyboardLightModeId = kCustomButton;
        keyModeButtons(ui).at(kCustomButton)->setSelected(true);
        return;
    }
    if (m_keyboardPage)
        m_keyboardPage->setCustomLightMode(false);
    ui->frame_CustomLight->hide();
    resetKeyboardLightButtons();
    for (int id = 0; id < kKeyButtons; ++id) {
        if (kKeyModes[id].keyboardType == ledType) {
            m_keyboardLightModeId = id;
            keyModeButtons(ui).at(id)->setSelected(true);
            break;
        }
    }
}

void DDevicePage::onSelectSideLightType(int ledType)
{
    resetSideLightButtons();
    for (int id = 0; id < kSideButtons; ++id) {
        if (kSideModes[id].sideType == ledType) {
            m_sideLightModeId = id;
            sideModeButtons(ui).at(id)->setSelected(true);
            break;
        }
    }
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors)
{
    if (m_keyboardPage)
        m_keyboardPage->setColorBuildUp(positions, colors);
}

void DDevicePage::onInitColorOver() { }

// ---------------------------------------------------------------------------
// Light reports and OK

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    hidReportFrame report(HidCmd::KeyboardLightConfig);
    report.length = 0x0e;
    putLightPayload(report.data(), colorData, true);
    if (!sendReport(report.data())) {
        m_lightReportsFailed = true;
        qDebug() << "USB serial port [Write Led] Failed ...";
    } else
        qDebug() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void DDevicePage::onSendSetKeyboardColorData()
{
    qDebug() << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    beginLightReports();
    const colorInfoData d = m_colorWheelTool->m_colorInfoData;
    m_keyboardLightUsingIndex = d.ledType;
    if (d.ledType != kCustomMode) {
        if (m_isLightTabOpen)
            m_lightDealMain->setKeyboardLightConfig(d);
        send0x07Cmd(d);
        return;
    }

    if (!m_isLightTabOpen) {
        updateCustomLightList();
        // The scheme in use, as the list selected it, goes to its slot; a
        // scheme without a slot, or no scheme at all, goes to the slot that
        // no scheme holds, as from the open tab.
        const bool holdsSlot
            = m_selectedCustomLightItem && m_selectedCustomLightItem->m_isUsing == QLatin1String("Using");
        sendCustomLightData(holdsSlot ? m_selectedCustomLightItem->m_usingFlagIndex : 2);
        return;
    }
    if (!m_selectedCustomLightItem || !m_xmlInterface || !m_keyboardPage) {
        // No scheme is selected (the device named a slot that none holds):
        // nothing can be stored, the colours still go out and the setting is
        // saved.
        sendCustomLightData(2);
        return;
    }
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    const QByteArray scheme = m_selectedCustomLightItem->m_customIndex.toLatin1();
    // The scheme's keys are one save of the profile file, with the rest of the
    // action when it saves in one batch.
    xmlInterface::Batch batch;
    std::list<CustomLedKeyItem> items;
    for (int slot = 0; slot < kKeySlots; ++slot) {
        keyboardButCustom *button = m_keyboardPage->m_keyGrid[slot];
        if (!button)
            continue;
        // What the user painted, never the preview's frame (dimmed for the
        // brightness) that the key shows.
        const QColor colour = button->schemeColor();
        if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
            continue;
        if (button->m_keyDec < 0 && button->m_keyDec != -10)
            continue;
        CustomLedKeyItem item;
        std::memset(&item, 0, sizeof item);
        std::snprintf(item.keyCode, sizeof item.keyCode, "%d", button->m_keyDec);
        QByteArray name
            = button->m_keyDec == 52 ? QByteArray("' \"") : button->m_keyCharacter.toUtf8().replace('"', QByteArray());
        // The stored label holds at most 63 bytes; a cut never splits a character.
        while (name.size() > int(sizeof item.codeName) - 1) {
            name.chop(1);
            while (!name.isEmpty() && (uchar(name.back()) & 0xC0) == 0x80)
                name.chop(1);
            if (!name.isEmpty() && uchar(name.back()) >= 0xC0)
                name.chop(1);
        }
        std::memcpy(item.codeName, name.constData(), size_t(name.size()));
        item.indexX = button->m_row;
        item.indexY = button->m_col;
        item.colorR = colour.red();
        item.colorG = colour.green();
        item.colorB = colour.blue();
        item.transparentNum = 128;
        items.push_back(item);
    }
    bool stored = m_xmlInterface->clearCustomLedKeys(path, key.constData(), scheme.constData());
    if (!items.empty())
        stored = m_xmlInterface->addCustomLedKeys(path, key.constData(), scheme.constData(), items) && stored;
    stored = batch.commit() && stored;
    if (!stored) {
        m_lightStoreFailed = true;
        qWarning() << "The keys of the custom light scheme could not be stored:"
                   << QString::fromLocal8Bit(path.c_str());
    }
    if (m_selectedCustomLightItem->m_isUsing == QLatin1String("Using"))
        sendCustomLightData(m_selectedCustomLightItem->m_usingFlagIndex);
    else
        sendCustomLightData(2);
}

void DDevicePage::onSendSetSideColorData()
{
    qDebug() << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    beginLightReports();
    const colorInfoData d = m_colorWheelTool->m_colorInfoData;
    m_sideLightUsingIndex = d.ledType;
    hidReportFrame report(HidCmd::SideLightConfig);
    report.length = 0x0d;
    putLightPayload(report.data(), d, true);
    if (!sendReport(report.data())) {
        m_lightReportsFailed = true;
        qDebug() << "USB serial port [Write Side Led] Failed ...";
    } else
        qDebug() << QStringLiteral("USB serial port [Write Side Led] Successful ... ledType:%1").arg(d.ledType);
}

void DDevicePage::beginLightReports()
{
    m_lightReportsFailed = false;
    m_lightStoreFailed = false;
    if (m_currentInterface)
        m_currentInterface->beginWriteCheck();
}

void DDevicePage::onSetLightEffectSuccessful(bool saved)
{
    // The panel reports every OK; the setting is saved only when the profile
    // file took all of it and the device took it, that is each report of the
    // setting was written (the I/O thread answers the write check begun
    // before them). Otherwise the change stays unsaved.
    const bool queued = !m_lightReportsFailed;
    const bool stored = saved && !m_lightStoreFailed;
    m_lightReportsFailed = false;
    m_lightStoreFailed = false;
    if (!queued || !finishWriteCheck(m_currentInterface) || !stored) {
        showNotice(tr("Set light effect failed"));
        return;
    }
    m_isLightChangeUnsaved = false;
    showNotice(tr("Set light effect successfully"));
}

// ---------------------------------------------------------------------------
// Panel edits, Cancel and the switches

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    const colorInfoData d = m_colorWheelTool->m_colorInfoData;
    const bool live = lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
    const int kind = m_currentHidInfo.hidType;
    if (kind == 1) {
        if (ledSelMode == 0)
            live ? m_mouseLightDealMain->updateAroundLightConfig(d) : m_mouseLightDealMain->setAroundLightConfig(d);
        else if (ledSelMode == 1)
            live ? m_mouseLightDealMain->updateScrollLightConfig(d) : m_mouseLightDealMain->setScrollLightConfig(d);
        else if (ledSelMode == 2)
            live ? m_mouseLightDealMain->updateLogoLightConfig(d) : m_mouseLightDealMain->setLogoLightConfig(d);
        return;
    }
    if (kind != 0)
        return;
    if (ledSelMode == 0 && m_keyboardLightModeId == kCustomButton) {
        // The panel's colour paints the selected keys when the user edits
        // it; the panel loading its item (a zone switch) paints nothing.
        if (live)
            m_lightDealMain->updateKeyboardLightConfig(d);
        else if (m_keyboardPage && !m_colorWheelTool->m_loadingItem)
            m_keyboardPage->setSelectedKeysColor(d.ledModeR, d.ledModeG, d.ledModeB);
        return;
    }
    if (m_stopPageIndexp != 1)
        return;
    if (ledSelMode == 0)
        live ? m_lightDealMain->updateKeyboardLightConfig(d) : m_lightDealMain->setKeyboardLightConfig(d);
    else
        live ? m_lightDealMain->updateSideLightConfig(d) : m_lightDealMain->setSideLightConfig(d);
}

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    if (m_stopPageIndexp == 1)
        m_isLightChangeUnsaved = true;
    if (ledSelMode != 0) {
        m_sideLightModeId = 0;
        resetSideLightButtons();
        m_colorWheelTool->setLedType(0, m_ledOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
        ui->toolButton_SideStatic->setSelected(true);
        return;
    }
    m_keyboardLightModeId = 0;
    resetKeyboardLightButtons();
    if (m_currentHidInfo.hidType == 0 || m_currentHidInfo.hidType == 1) {
        keyBoardLedType(0);
        ui->toolButton_Static->setSelected(true);
    }
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(ledOpenOrClose == 1 ? kLedOffStyle : kLedOnStyle));
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    // The write wait below handles events: a click that comes meanwhile
    // belongs to the toggle under way and is ignored.
    if (m_lightSwitchBusy || !m_xmlInterface || !profileFileExists())
        return;
    m_lightSwitchBusy = true;
    const auto done = qScopeGuard([this] { m_lightSwitchBusy = false; });
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    const int inUse = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
    colorInfoData d {};
    if (!m_xmlInterface->readLightItem(path, key.constData(), 0, inUse, d))
        return;
    const int old = m_xmlInterface->getLightOpenOrClose(path, key.constData());
    m_ledOpenOrClose = old;
    const int now = old != 0 ? 0 : 1;

    // The switch's report with the light item in use, on or off, to the
    // device the switch was pressed for, whatever the page shows after the
    // write wait.
    const int kind = m_currentHidInfo.hidType;
    const QPointer<MainHidInterFace> hid = m_currentInterface;
    const auto tellDevice = [&](int state) {
        d.ledOpenOrClose = state;
        hidReportFrame report(kind == 1 ? HidCmd::MouseLightConfig : HidCmd::KeyboardLightConfig);
        report.length = 0x0e;
        putLightPayload(report.data(), d, false);
        if (kind == 1)
            report[2] = 0;
        return writeConfirmed(hid, report.data());
    };
    // The profile and the switch follow the device: they change only once
    // the report was written to it. The wait handles events, so the page may
    // show another device by then: the device's own file still follows what
    // it was sent, and the page, which shows another, is left alone.
    const DeviceTicket ticket = takeDeviceTicket();
    if (!tellDevice(now)) {
        qDebug() << "USB serial port [Write Led] Failed ...";
        showNotice(now == 0 ? tr("Open light failed") : tr("Close light failed"));
        return;
    }
    qDebug() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(d.ledType);
    // The light item and the profile's switch are one save.
    xmlInterface::Batch batch;
    bool saved = m_xmlInterface->setLightItemOpenOrClose(path, key.constData(), 0, inUse, now);
    saved = m_xmlInterface->setLightOpenOrClose(path, key.constData(), now) && saved;
    saved = batch.commit() && saved;
    if (!saved) {
        // The device goes back to what the file still holds, as the page
        // does not change.
        if (!tellDevice(old))
            qWarning() << "The light switch could not be put back on the device";
        showNotice(now == 0 ? tr("Open light failed") : tr("Close light failed"));
        return;
    }
    if (!stillOnPage(ticket)) {
        showNotice(now == 0 ? tr("Open light successful") : tr("Close light successful"));
        return;
    }
    if (now == 0) {
        ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(kLedOnStyle));
        ui->frame_Custom->show();
    } else {
        ui->pushButton_LightOnOff->setStyleSheet(QLatin1String(kLedOffStyle));
        ui->frame_Custom->hide();
    }
    m_ledOpenOrClose = now;
    if (kind == 1 && m_mouseLightPage)
        m_mouseLightPage->setLightTypeFrameDisabled(now);
    showNotice(now == 0 ? tr("Open light successful") : tr("Close light successful"));
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    m_lightSynchronizeStatus = on ? 1 : 0;
    if (m_xmlInterface && profileFileExists())
        m_xmlInterface->setSynchronizeStatus(profilePath(), profileKey().constData(), on ? 1 : 0);
    const int kind = m_currentHidInfo.hidType;
    if (on) {
        // The device's I/O thread lets whole frames of the stream through.
        if (m_currentInterface) {
            m_currentInterface->startLightStream(
                lightDealMain::streamFrameReports(m_currentInterface->m_hidType, m_lightDealMain->m_deviceName));
        }
        if (kind == 0) {
            m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
            m_lightDealMain->setLightSynchronize(true);
            m_lightDealMain->setSendThreadRunning(true);
        } else if (kind == 1) {
            m_mouseLightDealMain->clearMouseColors();
            m_mouseLightDealMain->setLightSynchronize(true);
            m_mouseLightDealMain->setSendThreadRunning(true);
        }
        return;
    }
    if (m_currentInterface)
        m_currentInterface->stopLightStream();
    if (kind == 1) {
        m_mouseLightDealMain->setSendThreadRunning(false);
        m_mouseLightDealMain->setLightSynchronize(false);
    } else if (kind == 0) {
        m_lightDealMain->setSendThreadRunning(false);
        m_lightDealMain->setLightSynchronize(false);
    }
    dropQueuedLightFrames();
}

void DDevicePage::dropQueuedLightFrames()
{
    // Frames of a stopped stream still waiting must never reach the device:
    // the queue is emptied under the lock the I/O thread takes.
    if (!m_currentInterface)
        return;
    QMutexLocker lock(&m_currentInterface->m_lightQueueMutex);
    for (unsigned char *report : qAsConst(m_currentInterface->m_lightQueue))
        delete[] report;
    m_currentInterface->m_lightQueue.clear();
}

void DDevicePage::stopLightSynchronize()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    m_lightDealMain->stopAllThreads();
    m_lightDealMain->setMusicalRhythmStatus(false);
    m_mouseLightDealMain->stopAllThreads();
    if (m_currentHidInfo.hidType == 0)
        m_lightDealMain->setLightSynchronize(false);
    else if (m_currentHidInfo.hidType == 1)
        m_mouseLightDealMain->setLightSynchronize(false);
}

// ---------------------------------------------------------------------------
// Engines and device views

void DDevicePage::forgetLightEngineKeys()
{
    // The engine must not keep widgets of a key view that is about to go.
    for (keyboardButCustom *&key : m_lightDealMain->m_keyButtons)
        key = nullptr;
    m_lightDealMain->m_sideButtons.clear();
}

void DDevicePage::switchLightEngines(int previousKind, int newKind)
{
    // The stream of the device left behind ends with it: no more frames go to it.
    if (previousKind == 0) {
        m_lightDealMain->setSendThreadRunning(false);
        m_lightDealMain->setLightSynchronize(false);
    } else if (previousKind == 1) {
        m_mouseLightDealMain->setSendThreadRunning(false);
        m_mouseLightDealMain->setLightSynchronize(false);
    }
    m_lightDealMain->m_uiRefreshEnabled = newKind == 0;
    m_mouseLightDealMain->m_uiRefreshEnabled = newKind == 1;
    m_selectedCustomLightItem = nullptr;
}

void DDevicePage::keepLightEnginesWith(DDeviceKeyboardLink *current)
{
    // The engines preview the device on the page: keys and buttons of the
    // others must not drive them.
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        if (!link || link == current)
            continue;
        link->m_lightEngine = nullptr;
        link->m_mouseLightEngine = nullptr;
        link->m_keyLightItems.clear();
    }
}

void DDevicePage::stopLightEnginesOnRemoval()
{
    m_lightDealMain->stopAllThreads();
    m_lightDealMain->setMusicalRhythmStatus(false);
    m_lightDealMain->setLightSynchronize(false);
    m_mouseLightDealMain->stopAllThreads();
    m_mouseLightDealMain->setLightSynchronize(false);
}

void DDevicePage::handLightMaximaToEngine()
{
    if (!m_currentLink)
        return;
    m_lightDealMain->setSpeedAndBrightnessMaxNum(m_currentLink->m_keyboardSpeedMax,
        m_currentLink->m_keyboardBrightnessMax, m_currentLink->m_sideSpeedMax, m_currentLink->m_sideBrightnessMax);
}

void DDevicePage::handMouseZoneToEngine(int zone)
{
    const colorInfoData d = m_colorWheelTool->m_colorInfoData;
    if (zone == 0)
        m_mouseLightDealMain->setAroundLightConfig(d);
    else if (zone == 1)
        m_mouseLightDealMain->setScrollLightConfig(d);
    else if (zone == 2)
        m_mouseLightDealMain->setLogoLightConfig(d);
}

void DDevicePage::onLightModeListsReceived(DDeviceKeyboardLink *link)
{
    if (!link || link != m_currentLink)
        return;
    const int kind = m_currentHidInfo.hidType;
    if (kind == 1) {
        updateMouseLightModes();
        if (m_stopPageIndexp == 1 && ui->stackedWidget_DeviceChang->currentWidget() == ui->page_MouseLight) {
            const int zones[3] = { 1, 2, 0 };
            const int usingIndexes[3] = { m_mouseScrollUsingIndex, m_mouseLogoUsingIndex, m_mouseRingUsingIndex };
            for (int i = 0; i < 3; ++i) {
                m_colorWheelTool->setLedSelMode(zones[i], usingIndexes[i], m_ledOpenOrClose);
                handMouseZoneToEngine(zones[i]);
            }
        }
        return;
    }
    if (kind != 0)
        return;
    updateKeyboardLightModes();
    updateSideLightModes();
    handLightMaximaToEngine();
    // An open light tab takes the new maxima into its sliders and the engine.
    if (m_isLightTabOpen && m_stopPageIndexp == 1)
        onCurIndexChanged_LedSelect(m_colorWheelTool->m_sideLedSelected ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Device reports

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    qDebug() << "------------------------------------- hidType" << hidType << " ledType:" << ledType;
    if (m_hidDeviceType != 3 || m_currentHidInfo.hidType != 0 || !m_isLightTabOpen)
        return;
    // The keyboard answers each setting sent to it, a custom scheme's too: the
    // scheme shown stays the one shown when the list is read again, and so
    // does the dark frame of the slot it gave up.
    const QString shownScheme = m_selectedCustomLightItem ? m_selectedCustomLightItem->m_customIndex : QString();
    const bool shownDark = m_releasedSlotShownDark;
    const bool sideModes = m_currentLink && !m_currentLink->m_sideLightTypeList.isEmpty();
    if (sideModes) {
        ui->pushButton_SideLed->setChecked(hidType != 0);
        ui->pushButton_KeyboardLed->setChecked(hidType == 0);
        onCurIndexChanged_LedSelect(hidType);
    } else {
        onCurIndexChanged_LedSelect(0);
    }
    if (shownScheme.isEmpty() || m_keyboardLightModeId != kCustomButton || !m_selectedCustomLightItem)
        return;
    if (m_selectedCustomLightItem->m_customIndex != shownScheme) {
        for (DCustomLightListItem *row : qAsConst(m_customLightItemList)) {
            if (row->m_customIndex == shownScheme) {
                showCustomLightRow(row);
                break;
            }
        }
    }
    if (shownDark && m_selectedCustomLightItem->m_customIndex == shownScheme)
        showReleasedSlotDark();
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    funCustomLightItemChanged(usingCustomIndex);
}

// ---------------------------------------------------------------------------
// Custom schemes

bool DDevicePage::createDefaultCustomLight(int profileIndex)
{
    // The file may be one a batch of the store has made in memory only: the
    // store itself refuses a file that is not there.
    if (!m_xmlInterface || !m_profileFilePath[0])
        return false;
    customLightDefaults::createDefaultCustomLight(
        m_xmlInterface, profilePath(), profileIndex, deviceNameOf(m_currentHidInfo));
    // The store saves every append at once; the schemes are there when the
    // profile now lists five of them.
    std::list<CustomLedInfo> schemes;
    m_xmlInterface->readCustomLedList(profilePath(), QByteArray::number(profileIndex).constData(), schemes);
    return schemes.size() >= 5;
}

void DDevicePage::importDefaultCustomLightKeys(int profileIndex, int schemeIndex)
{
    customLightDefaults::importDefaultCustomLightKeys(
        m_xmlInterface, profilePath(), profileIndex, schemeIndex, deviceNameOf(m_currentHidInfo));
}

void DDevicePage::paintCustomScheme(const QString &schemeIndex, int alpha, bool bySlot)
{
    m_releasedSlotShownDark = false;
    if (!m_keyboardPage)
        return;
    for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
        if (key)
            key->setSchemeColor(QColor(0, 0, 0, 128));
    if (!m_xmlInterface || schemeIndex.isEmpty())
        return;
    std::list<CustomLedKeyItem> items;
    const QByteArray index = schemeIndex.toLatin1();
    if (bySlot)
        m_xmlInterface->readCustomLedKeysByFlag(profilePath(), profileKey().constData(), index.constData(), items);
    else
        m_xmlInterface->readCustomLedKeys(profilePath(), profileKey().constData(), index.constData(), items);
    // A scheme painted on an earlier layout is shown on the keys it names.
    const customLightKeyCells::Placement placed
        = customLightKeyCells::place(items, customLightKeyCells::gridOf(*m_keyboardPage));
    for (int cell = 0; cell < customLightKeyCells::Cells; ++cell) {
        const CustomLedKeyItem *item = placed[size_t(cell)];
        keyboardButCustom *key = m_keyboardPage->m_keyGrid[cell];
        if (item && key)
            key->setSchemeColor(QColor(qBound(0, int(item->colorR), 255), qBound(0, int(item->colorG), 255),
                qBound(0, int(item->colorB), 255), alpha));
    }
}

void DDevicePage::loadEngineFromKeyView()
{
    for (int slot = 0; slot < kKeySlots; ++slot)
        m_lightDealMain->m_keyButtons[slot] = m_keyboardPage ? m_keyboardPage->m_keyGrid[slot] : nullptr;
    m_lightDealMain->loadCustomColorsFromKeys();
}

void DDevicePage::updateCustomLightList()
{
    if (m_keyboardPage) {
        for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
            if (key)
                key->setSchemeColor(QColor(0, 0, 0, 128));
    }
    int inUse = 0;
    while (ui->verticalLayout_39->count() > 1) {
        QLayoutItem *item = ui->verticalLayout_39->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_customLightItemList.clear();
    m_selectedCustomLightItem = nullptr;
    if (!m_xmlInterface || !profileFileExists())
        return;

    std::list<CustomLedInfo> schemes;
    m_xmlInterface->readCustomLedList(profilePath(), profileKey().constData(), schemes);
    repairCustomLightSlots(schemes);
    // The scheme shown is the first that holds a slot once the list is
    // repaired, so a scheme not in use is never taken for it.
    for (const CustomLedInfo &scheme : schemes) {
        if ((scheme.usingFlagIndex == 0 || scheme.usingFlagIndex == 1) && scheme.index[0] != '\0') {
            inUse = std::max(0, std::atoi(scheme.index));
            break;
        }
    }
    for (const CustomLedInfo &scheme : schemes) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, SIGNAL(sigCustomLightItemMouseClicked(QString, QString)), this,
            SLOT(onCustomLightItemMouseClicked(QString, QString)));
        connect(row, SIGNAL(sigModifyCustomLightItemNameIsEmpty()), this, SLOT(onModifyCustomLightItemNameIsEmpty()));
        connect(row, SIGNAL(sigModifyCustomLightItemNameSuccess()), this, SLOT(onModifyCustomLightItemNameSuccess()));
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
            [this] { showNotice(tr("Modify custom light name failed")); });
        connect(row, SIGNAL(sigCustomLightUsingStatus(bool)), this, SLOT(onCustomLightUsingStatus(bool)));
        row->setXmlPath(m_profileFilePath, m_xmlInterface);
        row->setCustomLightInfo(QString::number(m_profileIndex),
            QString::fromUtf8(scheme.index, int(strnlen(scheme.index, sizeof scheme.index))),
            QString::fromUtf8(scheme.name, int(strnlen(scheme.name, sizeof scheme.name))),
            QString::fromUtf8(scheme.isUsing, int(strnlen(scheme.isUsing, sizeof scheme.isUsing))),
            scheme.usingFlagIndex);
        ui->verticalLayout_39->insertWidget(ui->verticalLayout_39->count() - 1, row);
        if (!m_selectedCustomLightItem && row->m_customIndex.toInt() == inUse) {
            m_selectedCustomLightItem = row;
            row->setSelected(true);
        }
        m_customLightItemList.append(row);
    }
    if (!m_selectedCustomLightItem && !m_customLightItemList.isEmpty()) {
        m_selectedCustomLightItem = m_customLightItemList.first();
        m_selectedCustomLightItem->setSelected(true);
    }
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    paintCustomScheme(QString::number(inUse), 180, false);
    loadEngineFromKeyView();
}

void DDevicePage::repairCustomLightSlots(std::list<CustomLedInfo> &schemes)
{
    // Each of the device's two slots is held by one scheme at most. A file
    // edited by hand may name a slot twice, or a slot the device lacks, or
    // give a slot to a scheme not in use: the later claims and the claims of
    // schemes not in use are dropped, in the file too.
    bool taken[2] = { false, false };
    for (CustomLedInfo &scheme : schemes) {
        const int slot = scheme.usingFlagIndex;
        const bool holdsSlot = slot == 0 || slot == 1;
        if (std::strncmp(scheme.isUsing, "Using", sizeof scheme.isUsing) != 0) {
            if (!holdsSlot)
                continue;
        } else if (holdsSlot && !taken[slot]) {
            taken[slot] = true;
            continue;
        }
        std::snprintf(scheme.isUsing, sizeof scheme.isUsing, "%s", "UnUsing");
        scheme.usingFlagIndex = -1;
        const QByteArray index(scheme.index, int(strnlen(scheme.index, sizeof scheme.index)));
        m_xmlInterface->setCustomLedUsing(profilePath(), profileKey().constData(), index.constData(), "UnUsing", -1);
    }
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
    showCustomLightRow(qobject_cast<DCustomLightListItem *>(sender()));
}

void DDevicePage::showCustomLightRow(DCustomLightListItem *row)
{
    if (!row || row == m_selectedCustomLightItem)
        return;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectedKeys();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *item : qAsConst(m_customLightItemList))
        item->setSelected(item == row);
    m_selectedCustomLightItem = row;
    paintCustomScheme(row->m_customIndex, 180, false);
    loadEngineFromKeyView();
}

void DDevicePage::funCustomLightItemChanged(int usingCustomIndex)
{
    DCustomLightListItem *candidate = nullptr;
    for (DCustomLightListItem *item : qAsConst(m_customLightItemList)) {
        const bool holds = item->m_usingFlagIndex == usingCustomIndex;
        item->setSelected(holds);
        if (holds)
            candidate = item;
    }
    if (candidate == m_selectedCustomLightItem)
        return;
    qDebug() << "******************************************---------------------------------------- Custom "
                "usingCustomIndex:"
             << usingCustomIndex;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectedKeys();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    m_selectedCustomLightItem = candidate;
    paintCustomScheme(QString::number(usingCustomIndex), 180, true);
    loadEngineFromKeyView();
}

void DDevicePage::onUpdateCustomLight()
{
    if (m_keyboardPage)
        m_lightDealMain->loadCustomColorsFromList(m_keyboardPage->m_selectedKeys);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty() { showNotice(tr("Custom light name can't be empty")); }

void DDevicePage::onModifyCustomLightItemNameSuccess() { showNotice(tr("Modify custom light name successful")); }

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_xmlInterface)
        return;
    // The row is selected only once its slot is saved: a refused save leaves
    // the scheme shown, and the keys, as they were.
    const auto selectRow = [this, row] {
        for (DCustomLightListItem *item : qAsConst(m_customLightItemList))
            item->setSelected(item == row);
        m_selectedCustomLightItem = row;
        m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    };

    if (!isUsing) {
        qDebug() << "------------------------ *** isUsing == false *** ------------------------";
        const int oldSlot = row->m_usingFlagIndex;
        if (!storeCustomLightSlots(nullptr, row, -1)) {
            row->setUsingChecked(true);
            return;
        }
        selectRow();
        row->setUsingChecked(false);
        row->m_usingFlagIndex = -1;
        row->m_isUsing = QStringLiteral("UnUsing");
        showCustomSchemeAndSend(row->m_customIndex, oldSlot, true);
        return;
    }

    qDebug() << "------------------------ *** isUsing == true *** ------------------------";
    int count = 0;
    DCustomLightListItem *holder0 = nullptr;
    DCustomLightListItem *holder1 = nullptr;
    for (DCustomLightListItem *item : qAsConst(m_customLightItemList)) {
        if (item->m_isUsing != QLatin1String("Using"))
            continue;
        ++count;
        if (item->m_usingFlagIndex == 0)
            holder0 = item;
        else if (item->m_usingFlagIndex == 1)
            holder1 = item;
    }
    int slot = -1;
    DCustomLightListItem *released = nullptr;
    if (count == 0) {
        slot = 0;
    } else if (count == 1) {
        slot = !holder0 ? 0 : (!holder1 ? 1 : -1);
    } else if (count == 2) {
        released = holder1;
        slot = 1;
    }
    if (slot < 0) {
        // The schemes no longer keep one scheme per slot (an edited file):
        // no slot is given, and the box shows that.
        row->setUsingChecked(false);
        return;
    }
    if (!storeCustomLightSlots(released, row, slot)) {
        row->setUsingChecked(false);
        return;
    }
    selectRow();
    if (released) {
        released->setUsingChecked(false);
        released->m_isUsing = QStringLiteral("UnUsing");
        released->m_usingFlagIndex = -1;
    }
    row->setUsingChecked(true);
    row->m_usingFlagIndex = slot;
    row->m_isUsing = QStringLiteral("Using");
    showCustomSchemeAndSend(row->m_customIndex, slot, false);
}

bool DDevicePage::storeCustomLightSlots(DCustomLightListItem *released, DCustomLightListItem *row, int slot)
{
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    // The slot given up by one scheme, the slot taken (or given up) by the
    // other and the panel's setting that goes out with the scheme are one
    // save; the scheme goes to the device only once it is saved.
    xmlInterface::Batch batch;
    bool stored = true;
    if (released) {
        stored = m_xmlInterface->setCustomLedUsing(
            path, key.constData(), released->m_customIndex.toLatin1().constData(), "UnUsing", -1);
    }
    stored = m_xmlInterface->setCustomLedUsing(path, key.constData(), row->m_customIndex.toLatin1().constData(),
                 slot < 0 ? "UnUsing" : "Using", slot)
        && stored;
    stored = m_colorWheelTool->saveLightConfig() && stored;
    stored = batch.commit() && stored;
    if (!stored) {
        qWarning() << "The custom light scheme's slot could not be saved:" << QString::fromLocal8Bit(path.c_str());
        showNotice(tr("Set light effect failed"));
    }
    return stored;
}

void DDevicePage::showCustomSchemeAndSend(QString schemeIndex, int slot, bool cleared)
{
    // The keys hold the scheme as it is stored, for a later OK or tick of its
    // box. A slot given up gets a dark frame, which the keys and the preview
    // show and no scheme takes.
    paintCustomScheme(schemeIndex, 128, false);
    loadEngineFromKeyView();
    if (cleared)
        showReleasedSlotDark();
    sendCustomLightData(slot, cleared);
}

void DDevicePage::showReleasedSlotDark()
{
    m_lightDealMain->loadCustomColorsFromKeys(true);
    if (m_keyboardPage) {
        for (keyboardButCustom *key : m_keyboardPage->m_keyGrid)
            if (key)
                key->setCustomLightColor(QColor(0, 0, 0, 128));
    }
    m_releasedSlotShownDark = true;
}

void DDevicePage::sendCustomLightData(int slot, bool dark)
{
    // Only the scheme's colours and the setting go out: OK has stored the
    // setting already, and loading a profile or a device stores nothing.
    QList<uint8_t> bytes;
    int packet = 0;
    for (int row = 0; row < keyboardPage::GridRows; ++row) {
        for (int column = 0; column < keyboardPage::GridColumns; ++column) {
            const int index = row * keyboardPage::GridColumns + column;
            keyboardButCustom *key = m_keyboardPage ? m_keyboardPage->m_keyGrid[index] : nullptr;
            const QColor colour = key && !dark ? key->schemeColor() : QColor(0, 0, 0);
            bytes << uint8_t(colour.red()) << uint8_t(colour.green()) << uint8_t(colour.blue());
            const int n = index + 1;
            if (n % 18 == 0) {
                sendCustomLightPacket(slot, packet, bytes);
                bytes.clear();
                ++packet;
            } else if (n % 18 == 6 && packet == 7) {
                sendCustomLightPacket(slot, packet, bytes);
            }
        }
    }
    // The keyboard takes its light configuration only a moment after the
    // scheme's last packet: the pause is the device queue's, not this thread's.
    if (m_currentInterface)
        m_currentInterface->hidWritePause(m_customLightPauseMs);
    const colorInfoData d = m_colorWheelTool->m_colorInfoData;
    qDebug() << "--------------------------------------- ************ colorData info [colorData.ledType]:" << d.ledType;
    send0x07Cmd(d);
    m_keyboardLightUsingIndex = d.ledType;
}

void DDevicePage::sendCustomLightPacket(int slot, int packetIndex, const QList<uint8_t> &bytes)
{
    const std::vector<uint8_t> rgb(bytes.begin(), bytes.end());
    hidReportFrame report = DSettingsReportBuilder::customLightPacket(slot, packetIndex, rgb.data(), int(rgb.size()));
    if (!sendReport(report.data())) {
        m_lightReportsFailed = true;
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
    }
}
