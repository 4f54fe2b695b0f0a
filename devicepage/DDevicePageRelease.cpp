// Letting go of the device on the page: everything the page opened, bound or
// started for it goes before another device (or none) takes its place.
#include "DDevicePage.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "ColorWheelTool.h"
#include "DCustomLightListItem.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSideLightCustomEventPage.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

void DDevicePage::letGoOfShownDevice()
{
    // Menus and bubbles opened for the device.
    if (m_arrowMenu) {
        dropWidget(m_arrowMenu);
        m_arrowMenu = nullptr;
    }
    dropProfileRows();
    if (m_keyboardPage)
        m_keyboardPage->clearKeyToolTips();
    if (m_onboardPage)
        m_onboardPage->onCustomButMouseLeave();

    // Key-function editors, the performance page and the mouse's views.
    unbindKeyFunctionEditors();
    m_performancePage->setInterface(nullptr, m_xmlInterface);
    m_performancePage->setFilePath(m_macroFilePath, "");
    m_mouseConfigView->dropDrag();
    m_mousePerformanceView->dropDrag();
    m_mouseConfigView->setXmlPath("", m_xmlInterface);
    m_selectedKeyDec = -1;
    m_selectedKeyChar.clear();
    m_selectedMouseButton = 0;

    // The light tab's file, scheme rows, selection and unsaved change were
    // the device's.
    m_colorWheelTool->m_profilePath.clear();
    // A press held on its wheel or sliders ends, unsaved and unsent.
    m_colorWheelTool->m_svColorArea->dropPress();
    m_colorWheelTool->m_isMousePress = false;
    m_colorWheelTool->m_brightnessSlider->dropDrag();
    m_colorWheelTool->m_speedSlider->dropDrag();
    qDeleteAll(m_customLightItemList);
    m_customLightItemList.clear();
    m_selectedCustomLightItem = nullptr;
    m_releasedSlotShownDark = false;
    m_isLightChangeUnsaved = false;
    m_isLightTabOpen = false;

    // On-board mode, configuration and files.
    dropOnboardView();
    for (char *path : { m_onboardProFilePath, m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
        path[0] = '\0';
    m_onboardConfigNameMap.clear();
    m_currentOnboardProfileName.clear();
    currentOnboardProfileIndex = 1;
    m_onboardLayer = 0;
    m_onboardMode = 0;
    m_deviceMode = 0;
    m_onboardInteractive = false;
    {
        const QSignalBlocker block(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->clear();
    }
    // Its bars go with it, and the page is in app mode with the device view
    // on show, also while the next device waits for its serial number.
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->pushButton_AppMode->setChecked(true);

    // Light engines, the screen-sync stream and its queued frames.
    stopLightEnginesOnRemoval();
    m_lightDealMain->setSendThreadRunning(false);
    m_mouseLightDealMain->setSendThreadRunning(false);
    if (m_currentInterface)
        m_currentInterface->stopLightStream();
    dropQueuedLightFrames();
    {
        const QSignalBlocker block(ui->checkBox_LightSynchronize);
        ui->checkBox_LightSynchronize->setChecked(false);
    }

    // Battery and connection state shown for it.
    m_batteryTimer->stop();
    m_batteryAnimNum = 0;
    ui->label_ElectricityNum->setShowText(true);
    ui->label_ElectricityNum->setValue(0);
    ui->label_State->hide();
    ui->label_Mode->clear();
    m_connectionType = 0;
    m_currentDeviceSnInfo.clear();
    // Its file and profile: what is saved from now on is the next device's,
    // once it has loaded.
    m_profileFilePath[0] = '\0';
    m_profileIndex = 1;
    m_currentProfileIndexText.clear();
    m_currentProfileName.clear();
    // A load still waiting for this device's link finds the page moved on.
    ++m_shownDeviceChanges;
}

// Key-function editors: none keeps a file, key, interface or save mode, no
// key is selected on the on-board view, and the panel shows the default page.
// A change of device, of on-board layer and of on-board configuration all let
// go of the editors here; the next key click binds one again.
void DDevicePage::unbindKeyFunctionEditors()
{
    const auto unbind = [this](auto *editor) {
        editor->setInterface(nullptr, m_xmlInterface);
        editor->setKeyInfo(-1, QString());
        editor->setFilePath(m_macroFilePath, "");
    };
    const auto unbindOnboard = [this](auto *editor) {
        editor->setInterfaces(nullptr, m_xmlInterface);
        editor->setKeyInfo(-1, QString());
        editor->setFilePath(m_macroFilePath, "");
        editor->setApplyMode(0);
    };
    unbind(m_resetDefaultPage);
    unbind(m_macroCmdPage);
    unbind(m_changeKeyPage);
    unbind(m_mouseKeyPage);
    unbind(m_keyWithTextPage);
    unbind(m_keyDisablePage);
    unbind(m_multimediaPage);
    unbind(m_keyCombinationPage);
    unbind(m_hotKeyPage);
    unbind(m_changProfilePage);
    unbind(m_keyWithAppPage);
    m_resetDefaultPage->setApplyMode(0);
    m_macroCmdPage->setApplyMode(0);
    m_changeKeyPage->setApplyMode(0);
    m_mouseKeyPage->setApplyMode(0);
    m_multimediaPage->setApplyMode(0);
    m_keyCombinationPage->setApplyMode(0);
    m_changeKeyPage->m_targetKeyDec = -1;
    unbindOnboard(m_keyConfigFunctionPage);
    unbindOnboard(m_keyboardLightCustomEventPage);
    unbindOnboard(m_sideLightCustomEventPage);
    resetKeyFunctionButtons();
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
    m_selectPage = 10;
    m_keyFunctionMenuId = -1;
    m_onboardSelectedKeyDec = -1;
    m_onboardSelectedKeyChar.clear();
}

void DDevicePage::dropProfileRows()
{
    for (profileListItem *row : qAsConst(m_profileItemList)) {
        if (row->m_operateMenu)
            row->m_operateMenu->hide();
    }
    while (m_profileListLayout->count() > 1) {
        QLayoutItem *item = m_profileListLayout->takeAt(0);
        if (QWidget *widget = item->widget())
            dropWidget(widget);
        delete item;
    }
    m_profileItemList.clear();
    m_currentProfileItem = nullptr;
}

void DDevicePage::dropWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    if (m_heldActionDepth > 0) {
        // An action run from it may still be on the stack: it goes once the
        // action has returned, and tells the page nothing meanwhile.
        disconnect(widget, nullptr, this, nullptr);
        m_retiredWidgets.append(widget);
    } else {
        widget->deleteLater();
    }
}

DDevicePage::HeldAction::HeldAction(DDevicePage *page)
    : m_page(page)
{
    ++m_page->m_heldActionDepth;
}

DDevicePage::HeldAction::~HeldAction()
{
    if (--m_page->m_heldActionDepth > 0)
        return;
    // Deleted from the event loop, after the event that started the action
    // has been handled.
    const QList<QPointer<QWidget>> retired = std::exchange(m_page->m_retiredWidgets, {});
    for (const QPointer<QWidget> &widget : retired) {
        if (widget)
            widget->deleteLater();
    }
}
