// The device page in on-board mode: the mode switch, the on-board
// configurations and their files, and the download into the keyboard.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DOnboardPage.h"
#include "DOnboardReportBuilder.h"
#include "DResetDefaultPage.h"
#include "DSideLightCustomEventPage.h"
#include "IndexNameList.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>

namespace {

// The four file names are joined to the folder of m_profileFilePath by setOnboardPaths.
// ListFileName holds the list of on-board configurations. The other three files hold one layer
// each: onboardLayerPath maps layer 0, 1 and 2 to the Default, FN1 and NewFN files.
const char *const ListFileName = "tavrinOnboardProFile.xml";
const char *const DefaultFileName = "OnboardDefaultProFile.xml";
const char *const Fn1FileName = "OnboardFN1ProFile.xml";
const char *const FnFileName = "OnboardNewFNProFile.xml";

// A key entry that addFixedItem writes with set fields. Only the key code, the label and the value
// vary; the three middle fields are always "0", "1", "1".
struct FixedItem
{
    const char *keyCode;
    const char *keyChar;
    const char *value;
};
// Value "-20" with operate type "0" is what onEmptyForKey and onboardFn1Sweep match as an FN1 key.
// Codes -10 and 251 are the key codes onboardFn1Sweep spares on the KBD011RGB model.
const FixedItem FnItem { "-10", "Fn", "-10" };
const FixedItem Fn1Item { "251", "FN1", "-20" };
const FixedItem EscItem { "41", "Esc", "41" };

// Writes the item under configuration key `key` in the file at `path` and returns addKeyItem's
// result. Callers AND that result into their written flag.
bool addFixedItem(xmlInterface &xml, const char *path, const QByteArray &key, const FixedItem &item)
{
    return xml.addKeyItem(path, key.constData(), item.keyCode, item.keyChar, "0", "1", "1", item.value);
}

// Copies a path into a fixed buffer; false (buffer emptied) when it does not fit.
bool putPath(char (&buffer)[256], const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    // The terminator needs one byte, so at most 255 bytes of path fit. A 255-byte path is taken; a
    // 256-byte path is refused.
    if (bytes.size() >= static_cast<int>(sizeof(buffer))) {
        buffer[0] = '\0';
        return false;
    }
    // size() + 1 also copies the null byte that QByteArray keeps after its data.
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return true;
}

// An empty buffer means the path was never set or was cleared, and it counts as missing without
// asking the file system. A directory of that name also counts as missing.
bool fileExists(const char *path) { return path[0] != '\0' && QFileInfo(QFile::decodeName(path)).isFile(); }

} // namespace

// ---------------------------------------------------------------------------
// Mode switch

void DDevicePage::setOnboardPaths()
{
    // The on-board files live beside the profile file. For "cfg/profile.xml" the folder is "cfg",
    // which gives "cfg/tavrinOnboardProFile.xml" and so on.
    const QString dir = QFileInfo(QFile::decodeName(m_profileFilePath)).path();
    // && stops at the first failure: an empty profile path, or any path longer than 255 bytes,
    // skips the rest.
    const bool ok = m_profileFilePath[0] != '\0'
        && putPath(m_onboardProFilePath, dir + QLatin1Char('/') + QLatin1String(ListFileName))
        && putPath(m_onboardDefaultFilePath, dir + QLatin1Char('/') + QLatin1String(DefaultFileName))
        && putPath(m_onboardFN1FilePath, dir + QLatin1Char('/') + QLatin1String(Fn1FileName))
        && putPath(m_onboardNewFNFilePath, dir + QLatin1Char('/') + QLatin1String(FnFileName));
    // All four buffers are cleared together so that no half-set group remains. Callers test only
    // m_onboardProFilePath to see whether the paths resolved.
    if (!ok) {
        m_onboardProFilePath[0] = '\0';
        m_onboardDefaultFilePath[0] = '\0';
        m_onboardFN1FilePath[0] = '\0';
        m_onboardNewFNFilePath[0] = '\0';
    }
}

void DDevicePage::onIntoOnboardDelay500MS()
{
    // The app-mode button is hidden and the on-board button is checked and disabled before the
    // switch, so the user cannot toggle back while it runs.
    ui->pushButton_AppMode->hide();
    ui->pushButton_OnboardMode->setChecked(true);
    ui->pushButton_OnboardMode->setEnabled(false);
    onCurIndexChangedSelMode(1);
}

// selIndex 0 is app mode; any other value goes to on-board mode.
void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    // Without a loaded device there is nothing to switch.
    if (!m_currentLink || !m_currentInterface || !m_xmlInterface) {
        // With no device loaded, the mode buttons fall back to app mode and nothing else changes.
        ui->pushButton_AppMode->setChecked(true);
        return;
    }
    // Both modes start from the default customize page with no key chosen (key -1, shown as
    // "Empty").
    resetKeyFunctionButtons();
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
    m_resetDefaultPage->setKeyInfo(-1, tr("Empty"));

    if (selIndex == 0) {
        ui->toolButton_KBLightAbout->hide();
        ui->toolButton_SideLightAbout->hide();
        ui->toolButton_KeyConfigFunction->hide();
        m_selectedKeyDec = -1;
        // The on-board view is taken off the page; it is made again on the next switch to on-board
        // mode.
        dropOnboardView();
        // While a download to this link is running, the interface flag and the link's mode are
        // left as they are. Only the page itself switches.
        if (!isDownloadingTo(m_currentLink))
            m_currentInterface->m_isAppMode = true;
        ui->stackedWidget_Onboard->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        m_onboardMode = 0;
        m_deviceMode = 0;
        if (!isDownloadingTo(m_currentLink))
            m_currentLink->setMode(0);
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        ui->toolButton_Text->show();
        ui->toolButton_Disable->show();
        ui->toolButton_Shortcuts->show();
        ui->toolButton_SwitchProfile->show();
        ui->toolButton_OpenApp->hide();
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_CustomList->setChecked(true);
        onCurIndexChangedOperate(1);
        // onOnboardProfileComboxCurrentIndexChanged set these editor pages to an on-board
        // configuration index. Here they go back to the app-mode profile index m_profileIndex.
        m_resetDefaultPage->m_profileIndex = m_profileIndex;
        m_macroCmdPage->m_profileIndex = m_profileIndex;
        m_changeKeyPage->m_profileIndex = m_profileIndex;
        m_mouseKeyPage->m_profileIndex = m_profileIndex;
        m_keyWithTextPage->m_profileIndex = m_profileIndex;
        m_keyDisablePage->m_profileIndex = m_profileIndex;
        m_multimediaPage->m_profileIndex = m_profileIndex;
        m_keyCombinationPage->m_profileIndex = m_profileIndex;
        m_hotKeyPage->m_profileIndex = m_profileIndex;
        m_changProfilePage->m_profileIndex = m_profileIndex;
        m_keyWithAppPage->m_profileIndex = m_profileIndex;
        if (m_keyboardPage)
            m_keyboardPage->clearCurrentKey();
        onCurIndexChangedMainPage(0);
        return;
    }

    // The lighting and key-config buttons show only when m_hidDeviceType is 3. The side-light
    // button also needs at least one side-light type on the link.
    const bool wireless = m_hidDeviceType == 3;
    ui->toolButton_KBLightAbout->setVisible(wireless);
    ui->toolButton_KeyConfigFunction->setVisible(wireless);
    ui->toolButton_SideLightAbout->setVisible(wireless && !m_currentLink->m_sideLightTypeList.isEmpty());
    // Only the model named KBD069BTRGB gets 1 here; every other model gets 0.
    if (wireless)
        m_keyConfigFunctionPage->setUsb24GSwitchHidden(
            QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD069BTRGB") ? 1 : 0);
    // A device without on-board support goes back to app mode with a notice, before any path or
    // mode is touched.
    if (!m_supportOnboard) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(tr("The device is not support On-board"));
        return;
    }
    setOnboardPaths();
    // When the paths could not be built, the page stays in app mode without a notice.
    if (m_onboardProFilePath[0] == '\0') {
        ui->pushButton_AppMode->setChecked(true);
        return;
    }
    ui->pushButton_FN->setVisible(wireless);
    ui->label_LogMsg->hide();
    m_currentInterface->m_isAppMode = false;
    // m_selectPage 10 makes a key click go to the reset-default editor, matching the default page
    // chosen above.
    m_selectPage = 10;
    m_onboardMode = 1;
    m_deviceMode = 1;
    m_currentLink->setMode(1);
    // Each entry into on-board mode starts on layer 0, the Default file.
    m_onboardLayer = 0;
    // The view is made only when none exists. dropOnboardView sets the member to null when app
    // mode is chosen.
    if (!m_onboardPage)
        createOnboardView();
    m_onboardPage->clearCurrentKey();

    // The list file is checked alone. When it is missing, all four files are made fresh, even if
    // some already existed.
    if (!fileExists(m_onboardProFilePath)) {
        // The four files are made in memory and each written once.
        xmlInterface::Batch batch;
        m_xmlInterface->createXmlFile(m_onboardProFilePath);
        m_xmlInterface->createXmlFile(m_onboardDefaultFilePath);
        m_xmlInterface->createXmlFile(m_onboardFN1FilePath);
        m_xmlInterface->createXmlFile(m_onboardNewFNFilePath);
        // Non-interactive mode keeps onProfileCreateNew and applyOnboardPreset from showing
        // notices during this setup.
        m_onboardInteractive = false;
        // The new list is empty, so onProfileCreateNew gives the first configuration index 1 and
        // adds its three layers.
        onProfileCreateNew();
        // m_onboardLayer picks the file applyOnboardPreset writes. Layer 2 gets the FN preset
        // (100), then layer 0 gets QWERTY (1), and the page is left on layer 0.
        m_onboardLayer = 2;
        applyOnboardPreset(100);
        m_onboardLayer = 0;
        applyOnboardPreset(1);
        // A failed save is only logged; the page still goes on into on-board mode.
        if (!batch.commit())
            qWarning() << "The on-board configuration files could not be made";
    }
    // Notices are turned back on before the combo box fills, so later user actions report their
    // result.
    m_onboardInteractive = true;
    fillOnboardProfileCombox();
    // The key-function menu, with the on-board function buttons, is on show.
    showKeyFunctionPanel();

    // The configuration and layer bars line up with the keyboard.
    updateLayoutMargins();
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    ui->toolButton_Text->hide();
    ui->toolButton_Disable->hide();
    ui->toolButton_Shortcuts->hide();
    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_OpenApp->hide();
    ui->pushButton_Performance->hide();
    ui->pushButton_CustomList->hide();
    ui->pushButton_SoftKeyboard->setChecked(true);
    // Operate index 2 is asked for here; the app-mode branch asks for 1.
    onCurIndexChangedOperate(2);
}

// ---------------------------------------------------------------------------
// Key editing

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qDebug().noquote() << "------------------------------------------------------Mouse button press (Left) keyDec:"
                       << keyDec << " keyCharacter:" << keyCharacter;
    // The label from keyLabel, not the raw keyCharacter, is remembered. The Fn1 button writes this
    // label into the layer files.
    QString label = keyLabel(keyDec, keyCharacter);
    m_onboardSelectedKeyDec = keyDec;
    m_onboardSelectedKeyChar = label;
    // For a layer outside 0 to 2 the key is still remembered, but no editor is bound.
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    if (!layerFile)
        return;
    MainHidInterFace *hid = m_currentInterface;
    // m_selectPage chooses the editor that takes the key. Each editor gets the interface, the key
    // and the current layer's file, so its edits go into that layer. Pages 20–27 go to the
    // keyboard-light editor and 30–33 to the side-light editor; other values bind nothing.
    switch (m_selectPage) {
    case 0:
        m_macroCmdPage->setInterface(hid, m_xmlInterface);
        m_macroCmdPage->setKeyInfo(keyDec, label);
        m_macroCmdPage->setFilePath(m_macroFilePath, layerFile);
        break;
    case 1:
        m_changeKeyPage->setInterface(hid, m_xmlInterface);
        m_changeKeyPage->setKeyInfo(keyDec, label);
        m_changeKeyPage->setFilePath(m_macroFilePath, layerFile);
        // Only the change-key and key-combination editors get copies of the two key-name maps.
        m_changeKeyPage->hidKeyNameMap = m_hidKeyNameMap;
        m_changeKeyPage->vkToHidMap = m_vkToHidMap;
        break;
    case 2:
        m_keyCombinationPage->setInterface(hid, m_xmlInterface);
        m_keyCombinationPage->setKeyInfo(keyDec, label);
        m_keyCombinationPage->setFilePath(m_macroFilePath, layerFile);
        m_keyCombinationPage->hidKeyNameMap = m_hidKeyNameMap;
        m_keyCombinationPage->vkToHidMap = m_vkToHidMap;
        m_keyCombinationPage->clearLineEdit();
        break;
    case 3:
        m_multimediaPage->setInterface(hid, m_xmlInterface);
        m_multimediaPage->setKeyInfo(keyDec, label);
        m_multimediaPage->setFilePath(m_macroFilePath, layerFile);
        break;
    case 4:
        m_mouseKeyPage->setInterface(hid, m_xmlInterface);
        m_mouseKeyPage->setKeyInfo(keyDec, label);
        m_mouseKeyPage->setFilePath(m_macroFilePath, layerFile);
        break;
    case 10:
        m_resetDefaultPage->setInterface(hid, m_xmlInterface);
        // The reset-default editor always shows "Empty" as the label, whatever the key.
        m_resetDefaultPage->setKeyInfo(keyDec, tr("Empty"));
        m_resetDefaultPage->setFilePath(m_macroFilePath, layerFile);
        break;
    case 19:
        m_keyConfigFunctionPage->setInterfaces(hid, m_xmlInterface);
        m_keyConfigFunctionPage->setKeyInfo(keyDec, label);
        m_keyConfigFunctionPage->setFilePath(m_macroFilePath, layerFile);
        break;
    default:
        if (m_selectPage >= 20 && m_selectPage <= 27) {
            m_keyboardLightCustomEventPage->setInterfaces(hid, m_xmlInterface);
            m_keyboardLightCustomEventPage->setKeyInfo(keyDec, label);
            m_keyboardLightCustomEventPage->setFilePath(m_macroFilePath, layerFile);
        } else if (m_selectPage >= 30 && m_selectPage <= 33) {
            m_sideLightCustomEventPage->setInterfaces(hid, m_xmlInterface);
            m_sideLightCustomEventPage->setKeyInfo(keyDec, label);
            m_sideLightCustomEventPage->setFilePath(m_macroFilePath, layerFile);
        }
        break;
    }
}

// The menu runs its own event loop under the key's press: a device change
// while it is open must not delete the view under it, and "Empty" then no
// longer applies.
void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_onboardSelectedKeyDec = keyDec;
    m_onboardSelectedKeyChar = keyCharacter;
    // The view pointer and a ticket are taken before the menu opens. After exec, the action runs
    // only if the same view is still shown, the page is still in on-board mode and stillOnPage
    // accepts the ticket.
    const DOnboardPage *view = m_onboardPage;
    const DeviceTicket ticket = takeDeviceTicket();
    QMenu menu(this);
    QAction *empty = menu.addAction(tr("Empty"));
    connect(empty, &QAction::triggered, this, [this, view, ticket] {
        if (view && m_onboardPage == view && m_onboardMode == 1 && stillOnPage(ticket))
            onEmptyForKey();
        else
            showNotice(tr("Empty the key failed"));
    });
    // held lives across the whole exec call and ends only after the menu's event loop has
    // returned.
    const HeldAction held(this);
    // exec blocks in a nested event loop; the Empty action's handler runs inside it, before exec
    // returns.
    menu.exec(QCursor::pos());
}

// The on-board view goes at once from the page; the widget itself is deleted
// later, and only after a menu opened over it has closed.
void DDevicePage::dropOnboardView()
{
    // Calling this when no view exists does nothing, so repeated app-mode switches are harmless.
    if (!m_onboardPage)
        return;
    DOnboardPage *view = m_onboardPage;
    // The member is cleared first, so a handler reached while the widget is being dropped finds no
    // view. The right-click handler also compares against this member.
    m_onboardPage = nullptr;
    // Every connection from the view to this page is cut, so a late signal from the dropped view
    // reaches no handler.
    disconnect(view, nullptr, this, nullptr);
    dropWidget(view);
}

// Emptying the FN1 key removes it from every layer, as it works across them.
void DDevicePage::onEmptyForKey()
{
    qDebug().noquote() << "--------------------------- Menu [Empty key operate] ---------------------------";
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    // Both a layer file and a selected key are needed; key -1 means no key was clicked.
    if (!layerFile || m_onboardSelectedKeyDec == -1)
        return;
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    const QByteArray code = QByteArray::number(m_onboardSelectedKeyDec);
    customKeyInfo item {};
    // operateType starts as "-1". If readKeyItem fills nothing, the key counts as unset and
    // nothing is removed.
    std::strcpy(item.operateType, "-1");
    m_xmlInterface->readKeyItem(layerFile, key.constData(), code.constData(), item);
    const int operateType = DOnboardReportBuilder::leadingInt(item.operateType);
    if (operateType == -1)
        return;
    xmlInterface::Batch batch;
    bool written = true;
    // An FN1 key (type 0, value "-20") is removed from all three layers. Each removal is written
    // before "&& written", so every removal runs even after one has failed, and written still ends
    // false.
    if (operateType == 0 && std::strcmp(item.Value, "-20") == 0) {
        for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
            written = m_xmlInterface->removeKeyItem(path, key.constData(), code.constData()) && written;
    } else {
        written = m_xmlInterface->removeKeyItem(layerFile, key.constData(), code.constData());
    }
    // The commit comes first in the expression, so the batch is always saved, even when a removal
    // failed.
    written = batch.commit() && written;
    showOnboardKeyFunction(m_onboardSelectedKeyDec);
    showNotice(written ? tr("Empty the key successful") : tr("Empty the key failed"));
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    // Nothing is written until a key has been clicked in the on-board view.
    if (m_onboardSelectedKeyDec == -1) {
        showNotice(tr("Please select one Key first!"));
        return;
    }
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    const QByteArray code = QByteArray::number(m_onboardSelectedKeyDec);
    const QByteArray label = m_onboardSelectedKeyChar.toUtf8();
    // Each layer file is saved once.
    xmlInterface::Batch batch;
    bool written = true;
    // The key becomes an FN1 key (type 0, value "-20") in all three layers, replacing whatever it
    // held, under the current configuration index.
    for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath }) {
        written = m_xmlInterface->replaceKeyItem(
                      path, key.constData(), code.constData(), label.constData(), "0", "1", "1", "-20")
            && written;
    }
    written = batch.commit() && written;
    showOnboardKeyFunction(m_onboardSelectedKeyDec);
    // Only the notice text changes with the model: KBD011RGB reports "FN", every other model
    // "FN1".
    const bool fnKey = QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB");
    if (!written)
        showNotice(fnKey ? tr("Set FN key failed") : tr("Set FN1 key failed"));
    else
        showNotice(fnKey ? tr("Set FN key successful") : tr("Set FN1 key successful"));
}

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    // The ticket is taken before the question, because the dialog runs its own event loop during
    // which the page may switch devices.
    const DeviceTicket ticket = takeDeviceTicket();
    // When set, m_confirmFactoryReset answers instead of the message box. In the box, "Yes" is
    // button 0 and Escape gives -1, so closing the box counts as No.
    const bool yes = m_confirmFactoryReset
        ? m_confirmFactoryReset()
        : QMessageBox::question(
              this, tr("Tip"), tr("Whether to restore the factory settings?"), tr("Yes"), tr("No"), QString(), 0, -1)
            == 0;
    if (!yes)
        return;
    if (!stillOnPage(ticket)) {
        showNotice(tr("Restore the factory settings failed"));
        return;
    }
    // The keyboard is told first: when it cannot take the report the layer
    // files stay as they are, so they keep matching the keyboard.
    unsigned char report[64] = { 0x01, 0x14 };
    report[6] = 1;
    // The wait for the keyboard handles events: the page may move meanwhile,
    // and then no layer file and no view of another device is touched.
    if (!writeConfirmed(m_currentInterface, report) || !stillOnPage(ticket)) {
        qDebug().noquote() << "---------- *** [Reset] Failed *** ----------";
        showNotice(tr("Restore the factory settings failed"));
        return;
    }
    qDebug().noquote() << "---------- *** [Reset] Successful *** ---------- ";
    // The layers and the list are rebuilt in memory and each file saved once.
    xmlInterface::Batch batch;
    // With notices off, the clean-layer calls ask no question, so the FN1 keep answer is false.
    // Layer 0 gets the QWERTY preset; layers 1 and 2 are cleaned.
    m_onboardInteractive = false;
    m_onboardLayer = 0;
    bool written = applyOnboardPreset(1);
    m_onboardLayer = 1;
    written = onConfigCleanLayer() && written;
    m_onboardLayer = 2;
    written = onConfigCleanLayer() && written;
    m_onboardInteractive = true;
    // On KBD011RGB the Default and FN1 layers also get the FN1 and Esc items under the current
    // configuration.
    if (QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB")) {
        const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
        written = addFixedItem(*m_xmlInterface, m_onboardDefaultFilePath, key, Fn1Item) && written;
        written = addFixedItem(*m_xmlInterface, m_onboardFN1FilePath, key, Fn1Item) && written;
        written = addFixedItem(*m_xmlInterface, m_onboardDefaultFilePath, key, EscItem) && written;
        written = addFixedItem(*m_xmlInterface, m_onboardFN1FilePath, key, EscItem) && written;
    }
    // The page goes back to layer 0, and the current configuration is reloaded so that the editors
    // and key texts follow the rebuilt files.
    m_onboardLayer = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    onOnboardProfileComboxCurrentIndexChanged(m_currentOnboardProfileName);
    // The keyboard was reset; layer files that did not take the factory
    // layers no longer match it, and the user is told so.
    const bool saved = batch.commit() && written;
    showNotice(saved ? tr("Restore the factory settings successful") : tr("Restore the factory settings failed"));
}

// ---------------------------------------------------------------------------
// Layer presets and clean layer

bool DDevicePage::onConfigQWERTY() { return applyOnboardPreset(1); }

bool DDevicePage::onConfigMac() { return applyOnboardPreset(2); }

bool DDevicePage::onConfigDvorak() { return applyOnboardPreset(3); }

bool DDevicePage::onConfigFN() { return applyOnboardPreset(100); }

// FN1 keys of the reference layer: removed from the two other layers, or,
// when a cleaned layer keeps them, copied into the cleaned layer.
bool DDevicePage::onboardFn1Sweep(bool cleaning, bool keep)
{
    // The reference file is FN1 for layers 0 and 2, and Default for layer 1. others are the two
    // layer files that are not the current one, so for layers 0 and 1 the reference is one of
    // them.
    const char *reference = nullptr;
    const char *others[2] = { nullptr, nullptr };
    switch (m_onboardLayer) {
    case 0:
        reference = m_onboardFN1FilePath;
        others[0] = m_onboardFN1FilePath;
        others[1] = m_onboardNewFNFilePath;
        break;
    case 1:
        reference = m_onboardDefaultFilePath;
        others[0] = m_onboardDefaultFilePath;
        others[1] = m_onboardNewFNFilePath;
        break;
    case 2:
        reference = m_onboardFN1FilePath;
        others[0] = m_onboardDefaultFilePath;
        others[1] = m_onboardFN1FilePath;
        break;
    default:
        // For any layer outside 0 to 2 there is nothing to sweep, and this counts as success.
        return true;
    }
    const bool special = QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB");
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    bool written = true;
    std::list<std::string> codes;
    // Every key code stored under the current configuration in the reference file is examined. For
    // example, on layer 1 the codes come from the Default file.
    m_xmlInterface->readKeyCodeList(reference, key.constData(), codes);
    for (const std::string &text : codes) {
        const int code = std::atoi(text.c_str());
        const QByteArray codeText = QByteArray::number(code);
        customKeyInfo item {};
        // keyCode starts as "-1". While cleaning, an item whose code stays "-1" after the read is
        // skipped.
        std::strcpy(item.keyCode, "-1");
        m_xmlInterface->readKeyItem(reference, key.constData(), codeText.constData(), item);
        // Only keys with operate type "0" and value "-20" are FN1 keys; all other keys are left
        // alone.
        const bool fn1 = std::strcmp(item.operateType, "0") == 0 && std::strcmp(item.Value, "-20") == 0;
        if (!fn1 || (cleaning && std::strcmp(item.keyCode, "-1") == 0))
            continue;
        // When a cleaned layer keeps FN1, the key is copied into the current layer with the
        // reference's label and nothing is removed.
        if (cleaning && keep) {
            written = m_xmlInterface->addKeyItem(onboardLayerPath(m_onboardLayer), key.constData(),
                          codeText.constData(), item.keyChar, "0", "1", "1", "-20")
                && written;
            continue;
        }
        // On KBD011RGB, key 251 (the FN1 item's code) is spared when a preset is applied, and key
        // -10 (the Fn item's code) is spared when a layer is cleaned.
        if (special && code == (cleaning ? -10 : 251))
            continue;
        // Here the FN1 key is removed from both non-current layers. Removals continue after a
        // failure, and written then ends false.
        for (const char *path : others)
            written = m_xmlInterface->removeKeyItem(path, key.constData(), codeText.constData()) && written;
    }
    return written;
}

// A model without the preset's file gets a fresh layer holding the Fn key,
// so the configuration never goes missing from the layer.
bool DDevicePage::applyOnboardPreset(int presetType)
{
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    // The layer and the FN1 keys of the other layers: each file saved once.
    xmlInterface::Batch batch;
    bool written = true;
    // The current layer's configuration is removed first, so the preset or the fresh layer below
    // replaces it whole.
    if (layerFile)
        written = m_xmlInterface->removeElement(layerFile, key.constData());
    const char *suffix = presetType == 2 ? "_DefMac.xml"
        : presetType == 3                ? "_DefDvorak.xml"
        : presetType == 100              ? "_DefFN_MacOS.xml"
                                         : "_DefQWERTY.xml";
    // For a model named ABC, preset 2 gives "ABC_DefMac.xml".
    const QString fileName = QString::fromUtf8(m_currentHidInfo.hidName) + QLatin1String(suffix);
    // The preset is copied out of the Qt resource into a temporary directory so that xmlInterface
    // gets a real file path. The directory and the copy are removed when dir goes out of scope.
    QTemporaryDir dir;
    char presetPath[256] = {};
    const QString copy = dir.path() + QLatin1Char('/') + fileName;
    // A model name containing '/' is refused, so the copy stays inside the temporary directory.
    // When there is no resource for the model, the copy fails and presetPath stays empty.
    if (dir.isValid() && !fileName.contains(QLatin1Char('/'))
        && QFile::copy(QStringLiteral(":/images/configDir/onboardDeviceConfig/") + fileName, copy))
        putPath(presetPath, copy);
    IndexNameList pairs;
    if (presetPath[0] != '\0')
        m_xmlInterface->readProfileList(presetPath, pairs);
    for (const auto &pair : pairs)
        qDebug().noquote() << " key:" << QString::fromStdString(pair.first)
                           << " Value:" << QString::fromStdString(pair.second);
    bool imported = false;
    if (layerFile && !pairs.empty())
        imported = m_xmlInterface->importElementWithIndex(
            layerFile, currentOnboardProfileIndex, presetPath, pairs.front().first.c_str());
    if (layerFile && !imported) {
        const QByteArray name = "Profile" + key;
        written = m_xmlInterface->addProfile(layerFile, key.constData(), name.constData(), "", "", 0)
            && addFixedItem(*m_xmlInterface, layerFile, key, FnItem) && written;
    }
    // The sweep runs after the layer is rebuilt, so the FN1 keys of the reference layer are
    // handled against the new content.
    written = onboardFn1Sweep(false, false) && written;
    if (QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB")
        && (m_onboardLayer == 0 || m_onboardLayer == 1)) {
        // On layer 0 the extras go to the FN1 file, on layer 1 to the Default file. Layer 2 adds
        // none.
        const char *extras = m_onboardLayer == 0 ? m_onboardFN1FilePath : m_onboardDefaultFilePath;
        written = addFixedItem(*m_xmlInterface, extras, key, Fn1Item) && written;
        written = addFixedItem(*m_xmlInterface, extras, key, EscItem) && written;
    }
    const bool saved = batch.commit() && written;
    // The key texts are refreshed even after a failed save, so the view shows what the files now
    // hold.
    updateOnboardKeyTexts();
    if (m_onboardInteractive)
        showNotice(saved ? tr("Fast config successful") : tr("Operate failed"));
    return saved;
}

bool DDevicePage::onConfigCleanLayer()
{
    qDebug().noquote() << "------------ *** On-board [CleanLayer] *** -------------";
    const bool special = QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB");
    bool keep = false;
    // Only interactive use asks about FN1. In silent use (setup, factory reset) keep stays false.
    if (m_onboardInteractive) {
        const DeviceTicket ticket = takeDeviceTicket();
        // When set, m_confirmKeepFn1 answers instead of the message box.
        if (m_confirmKeepFn1) {
            keep = m_confirmKeepFn1();
        } else {
            const QString text = special ? tr("Do you want to keep the FN key setting?")
                                         : tr("Do you want to keep the FN1 key setting?");
            keep = QMessageBox::question(this, tr("Tip"), text, tr("Yes"), tr("No"), QString(), 0, -1) == 0;
        }
        // If the page moved to another device during the question, no file is touched.
        if (!stillOnPage(ticket)) {
            showNotice(tr("Operate failed"));
            return false;
        }
    }
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    // Each layer file is saved once.
    xmlInterface::Batch batch;
    bool written = true;
    if (layerFile) {
        // The configuration is removed and added again empty as "Profile<n>"; for index 3 that is
        // "Profile3".
        written = m_xmlInterface->removeElement(layerFile, key.constData());
        const QByteArray name = "Profile" + key;
        written = m_xmlInterface->addProfile(layerFile, key.constData(), name.constData(), "", "", 0) && written;
        // Models other than KBD011RGB get only the Fn item in the cleaned layer.
        if (!special)
            written = addFixedItem(*m_xmlInterface, layerFile, key, FnItem) && written;
    }
    // KBD011RGB always gets Esc in the Default and FN1 layers, and gets the FN1 item there too
    // when the user keeps it.
    if (special) {
        if (keep) {
            written = addFixedItem(*m_xmlInterface, m_onboardDefaultFilePath, key, Fn1Item) && written;
            written = addFixedItem(*m_xmlInterface, m_onboardFN1FilePath, key, Fn1Item) && written;
        }
        written = addFixedItem(*m_xmlInterface, m_onboardDefaultFilePath, key, EscItem) && written;
        written = addFixedItem(*m_xmlInterface, m_onboardFN1FilePath, key, EscItem) && written;
    }
    // Cleaning sweeps with the keep answer: kept FN1 keys are copied into the cleaned layer,
    // otherwise they are removed from the other layers.
    written = onboardFn1Sweep(true, keep) && written;
    const bool saved = batch.commit() && written;
    updateOnboardKeyTexts();
    if (m_onboardInteractive)
        showNotice(saved ? tr("Clean layer successful") : tr("Operate failed"));
    return saved;
}

// ---------------------------------------------------------------------------
// Configurations

const char *DDevicePage::onboardLayerPath(int layer) const
{
    // The pointers point into the page's own buffers and stay valid while the page lives. A buffer
    // cleared by setOnboardPaths still returns a non-null, empty string.
    switch (layer) {
    case 0:
        return m_onboardDefaultFilePath;
    case 1:
        return m_onboardFN1FilePath;
    case 2:
        return m_onboardNewFNFilePath;
    default:
        return nullptr;
    }
}

void DDevicePage::fillOnboardProfileCombox()
{
    // Names made unique, a missing FN layer and the configuration in use: one
    // save of each file.
    xmlInterface::Batch batch;
    IndexNameList list;
    // Each pair of the list holds the configuration index as text and its name.
    m_xmlInterface->readMacroList(m_onboardProFilePath, list);
    // Signals are blocked while the box refills; the chosen configuration is loaded once,
    // explicitly, further down.
    ui->comboBox_OnboardProfile->blockSignals(true);
    ui->comboBox_OnboardProfile->clear();
    m_onboardConfigNameMap.clear();
    QMap<int, QString> names;
    for (const auto &pair : list) {
        const int index = std::atoi(pair.first.c_str());
        QString name = QString::fromStdString(pair.second);
        qDebug().noquote() << "------------------------ *** index:" << index << "  name:" << name;
        // A name that an earlier entry bears is numbered, in the list file
        // too, so that every configuration can be chosen.
        if (m_onboardConfigNameMap.contains(name)) {
            name = uniqueOnboardConfigName(name);
            m_xmlInterface->renameElement(m_onboardProFilePath, pair.first.c_str(), name.toUtf8().constData());
        }
        ui->comboBox_OnboardProfile->addItem(name, index);
        names.insert(index, name);
        m_onboardConfigNameMap.insert(name, index);
    }
    // The stored index picks the selection. An index with no list entry gives an empty name, and
    // the load further down then finds nothing unless a configuration has an empty name.
    const int current = m_xmlInterface->getProfileIndex(m_onboardProFilePath);
    const QString name = names.value(current);
    ui->comboBox_OnboardProfile->setCurrentText(name);
    ui->comboBox_OnboardProfile->blockSignals(false);
    currentOnboardProfileIndex = current;
    // A missing FN layer file is made again with a default configuration for the current index
    // only. Other configurations get theirs when they are chosen.
    if (!fileExists(m_onboardNewFNFilePath)) {
        m_xmlInterface->createXmlFile(m_onboardNewFNFilePath);
        addDefaultFnLayerConfig(current);
    }
    onOnboardProfileComboxCurrentIndexChanged(name);
    if (!batch.commit())
        qWarning() << "The on-board configuration files could not be saved";
}

bool DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    // Configurations are looked up by name, which is why names must be unique. An unknown name
    // changes nothing and returns false.
    const auto it = m_onboardConfigNameMap.constFind(strCurrentText);
    if (it == m_onboardConfigNameMap.constEnd())
        return false;
    xmlInterface::Batch batch;
    m_currentOnboardProfileName = strCurrentText;
    currentOnboardProfileIndex = it.value();
    qDebug().noquote() << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                       << strCurrentText << "  currentOnboardProfileIndex:" << currentOnboardProfileIndex;

    IndexNameList fnList;
    m_xmlInterface->readProfileList(m_onboardNewFNFilePath, fnList);
    const std::string key = std::to_string(currentOnboardProfileIndex);
    bool found = false;
    // found becomes true once any configuration in the FN layer file has the current index as its
    // key.
    for (const auto &pair : fnList)
        found = found || pair.first == key;
    // A configuration without an FN layer gets a default one (an empty "Profile<n>" with the Fn
    // item) before it is used.
    if (!found)
        addDefaultFnLayerConfig(currentOnboardProfileIndex);
    // The choice is stored in the list file, so the next fill selects it again.
    m_xmlInterface->setProfileIndex(m_onboardProFilePath, currentOnboardProfileIndex);
    // The editors are unbound before their configuration index changes.
    unbindOnboardEditors();

    // Every editor page below is set to the on-board configuration index. The app-mode branch of
    // the mode switch sets them back.
    const int index = currentOnboardProfileIndex;
    m_resetDefaultPage->m_profileIndex = index;
    m_macroCmdPage->m_profileIndex = index;
    m_changeKeyPage->m_profileIndex = index;
    m_mouseKeyPage->m_profileIndex = index;
    m_keyWithTextPage->m_profileIndex = index;
    m_keyDisablePage->m_profileIndex = index;
    m_multimediaPage->m_profileIndex = index;
    m_keyCombinationPage->m_profileIndex = index;
    m_hotKeyPage->m_profileIndex = index;
    m_changProfilePage->m_profileIndex = index;
    m_keyWithAppPage->m_profileIndex = index;
    m_keyConfigFunctionPage->m_profileIndex = index;
    m_keyboardLightCustomEventPage->m_profileIndex = index;
    m_sideLightCustomEventPage->m_profileIndex = index;
    updateOnboardKeyTexts();
    return batch.commit();
}

bool DDevicePage::addOnboardConfigLayers(int index)
{
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    bool written = true;
    // Each layer file gets an empty configuration named "Profile<n>"; for index 4 that is
    // "Profile4". Every call runs even after an earlier one has failed.
    for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
        written = m_xmlInterface->addProfile(path, key.constData(), name.constData(), "", "", 0) && written;
    // KBD011RGB gets FN1 and Esc in the Default and FN1 layers only, and its FN layer stays empty.
    // Other models get the Fn item in all three layers.
    if (QString::fromUtf8(m_currentHidInfo.hidName) == QLatin1String("KBD011RGB")) {
        for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath }) {
            written = addFixedItem(*m_xmlInterface, path, key, Fn1Item) && written;
            written = addFixedItem(*m_xmlInterface, path, key, EscItem) && written;
        }
    } else {
        for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
            written = addFixedItem(*m_xmlInterface, path, key, FnItem) && written;
    }
    return written;
}

bool DDevicePage::removeOnboardConfigLayers(int index)
{
    const QByteArray key = QByteArray::number(index);
    bool written = true;
    // Only the three layer files are changed here; the list entry is removed by the caller.
    for (const char *path : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
        written = m_xmlInterface->removeElement(path, key.constData()) && written;
    return written;
}

bool DDevicePage::addDefaultFnLayerConfig(int index)
{
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    // && stops early here: when addProfile fails, no Fn item is written.
    return m_xmlInterface->addProfile(m_onboardNewFNFilePath, key.constData(), name.constData(), "", "", 0)
        && addFixedItem(*m_xmlInterface, m_onboardNewFNFilePath, key, FnItem);
}

bool DDevicePage::onProfileCreateNew()
{
    qDebug().noquote() << "------------ *** On-board [CreateNew] *** -------------";
    IndexNameList list;
    m_xmlInterface->readMacroList(m_onboardProFilePath, list);
    // next is the first index missing from the run that starts at 1, as the list is read. Indices
    // 1, 2, 4 give 3; indices 1, 2, 3 give 4; indices 2, 3 give 1.
    int next = 1;
    for (const auto &pair : list) {
        const int index = std::atoi(pair.first.c_str());
        if (index != next)
            break;
        ++next;
    }
    // The name is "NewConfig<next>", numbered further when that name is already taken.
    const QString name = uniqueOnboardConfigName(QStringLiteral("NewConfig%1").arg(next));
    // The list entry and the three layers: each file saved once.
    xmlInterface::Batch batch;
    bool written
        = m_xmlInterface->addMacro(m_onboardProFilePath, std::to_string(next).c_str(), name.toUtf8().constData());
    written = addOnboardConfigLayers(next) && written;
    // The previous selection is remembered so it can be restored if the save fails.
    const QString before = ui->comboBox_OnboardProfile->currentText();
    ui->comboBox_OnboardProfile->addItem(name, next);
    m_onboardConfigNameMap.insert(name, next);
    ui->comboBox_OnboardProfile->setCurrentText(name);
    const bool saved = batch.commit() && written;
    // When the save fails, the new item and its map entry are taken out and the previous
    // configuration is loaded again.
    if (!saved) {
        // A configuration the files did not take is not offered.
        ui->comboBox_OnboardProfile->blockSignals(true);
        ui->comboBox_OnboardProfile->removeItem(ui->comboBox_OnboardProfile->findData(next));
        m_onboardConfigNameMap.remove(name);
        ui->comboBox_OnboardProfile->setCurrentText(before);
        ui->comboBox_OnboardProfile->blockSignals(false);
        onOnboardProfileComboxCurrentIndexChanged(before);
    }
    if (m_onboardInteractive)
        showNotice(saved ? tr("Create new config successful") : tr("Operate failed"));
    return saved;
}

void DDevicePage::onProfileDelete()
{
    // The last configuration can never be deleted.
    if (m_onboardConfigNameMap.size() == 1) {
        showNotice(tr("Need keep at least one config"));
        return;
    }
    qDebug().noquote() << "------------ *** On-board [Delete] *** -------------";
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    // The list entry, the three layers and the configuration in use after it:
    // each file saved once.
    xmlInterface::Batch batch;
    bool written = m_xmlInterface->removeElement(m_onboardProFilePath, key.constData());
    written = removeOnboardConfigLayers(currentOnboardProfileIndex) && written;
    // The name, index and combo row are kept so that a failed save can put the configuration back
    // where it was.
    const QString goneName = m_currentOnboardProfileName;
    const int goneIndex = currentOnboardProfileIndex;
    const int goneRow = ui->comboBox_OnboardProfile->currentIndex();
    ui->comboBox_OnboardProfile->blockSignals(true);
    m_onboardConfigNameMap.remove(m_currentOnboardProfileName);
    ui->comboBox_OnboardProfile->removeItem(ui->comboBox_OnboardProfile->currentIndex());
    // The next selection is the first key of the QMap, that is, the name that sorts first. With
    // "Beta" and "Alpha" left, "Alpha" is chosen.
    const QString first = m_onboardConfigNameMap.isEmpty() ? QString() : m_onboardConfigNameMap.firstKey();
    ui->comboBox_OnboardProfile->setCurrentText(first);
    ui->comboBox_OnboardProfile->blockSignals(false);
    // The handler runs before the commit and also stores the new selection in the list file,
    // within the same batch.
    onOnboardProfileComboxCurrentIndexChanged(first);
    if (!(batch.commit() && written)) {
        // The files still hold the configuration: it stays in the list.
        ui->comboBox_OnboardProfile->blockSignals(true);
        // The configuration goes back into its old row, is selected and loaded again.
        ui->comboBox_OnboardProfile->insertItem(goneRow, goneName, goneIndex);
        m_onboardConfigNameMap.insert(goneName, goneIndex);
        ui->comboBox_OnboardProfile->setCurrentIndex(goneRow);
        ui->comboBox_OnboardProfile->blockSignals(false);
        onOnboardProfileComboxCurrentIndexChanged(goneName);
        showNotice(tr("Operate failed"));
        return;
    }
    showNotice(tr("Delete config successful"));
}

void DDevicePage::onProfileRestore()
{
    qDebug().noquote() << "------------ *** On-board [Restore] *** -------------";
    xmlInterface::Batch batch;
    // Restore is remove plus add: the three layers go back to the fresh state of a new
    // configuration, and the list entry and name stay.
    bool written = removeOnboardConfigLayers(currentOnboardProfileIndex);
    written = addOnboardConfigLayers(currentOnboardProfileIndex) && written;
    const bool saved = batch.commit() && written;
    updateOnboardKeyTexts();
    showNotice(saved ? tr("Restore config successful") : tr("Operate failed"));
}

void DDevicePage::onProfileModifyName()
{
    qDebug().noquote() << "------------ *** On-board [ModifyName] *** -------------";
    // The rename page opens with the current name filled in. Save or Cancel returns to the operate
    // page.
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    const QString text = ui->lineEdit_OnboardModifyProfileName->text();
    if (text.isEmpty()) {
        showNotice(tr("Config name can't be empty"));
        return;
    }
    // Names pick the configuration in the combo box, so two may not share one.
    if (text != m_currentOnboardProfileName && m_onboardConfigNameMap.contains(text)) {
        showNotice(tr("Config name already exists"));
        return;
    }
    // The name changes only once the list file took it.
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    if (!m_xmlInterface->renameElement(m_onboardProFilePath, key.constData(), text.toUtf8().constData())) {
        showNotice(tr("Operate failed"));
        return;
    }
    // The map is keyed by name, so the old key is dropped and the new one points to the same
    // index.
    m_onboardConfigNameMap.remove(m_currentOnboardProfileName);
    m_onboardConfigNameMap.insert(text, currentOnboardProfileIndex);
    m_currentOnboardProfileName = text;
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    // Only the item text changes, so blocking signals keeps the reload from running.
    ui->comboBox_OnboardProfile->blockSignals(true);
    ui->comboBox_OnboardProfile->setItemText(ui->comboBox_OnboardProfile->currentIndex(), text);
    ui->comboBox_OnboardProfile->blockSignals(false);
    showNotice(tr("Modify config name successful"));
}

void DDevicePage::onProfileExport()
{
    qDebug().noquote() << "------------ *** On-board [Export] *** -------------";
    // The ticket is taken before the folder chooser, which may run its own event loop.
    const DeviceTicket ticket = takeDeviceTicket();
    // With no folder chooser set, the folder is empty and the user is asked to pick a directory.
    const QString folder = m_chooseExportFolder ? m_chooseExportFolder() : QString();
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    if (!stillOnPage(ticket)) {
        showNotice(tr("Export profile failed"));
        return;
    }
    // An earlier export of that name is replaced only when the user agrees.
    const QString path
        = exportFilePathFor(folder, m_currentOnboardProfileName, QString::number(currentOnboardProfileIndex));
    // Only an existing profile file prompts for replacement. A file of that name that is not a
    // profile file gets no question, and the export refuses it.
    if (QFileInfo::exists(path) && isProfileFile(path)) {
        // When set, m_confirmReplaceExport answers instead of the message box; "Yes" is button 0.
        const bool replace = m_confirmReplaceExport
            ? m_confirmReplaceExport()
            : QMessageBox::question(this, tr("Tip"), tr("The file already exists, do you want to replace it?"),
                  tr("Yes"), tr("No"), QString(), 0, -1)
                == 0;
        if (!replace || !stillOnPage(ticket)) {
            showNotice(tr("Export profile failed"));
            return;
        }
    }
    showNotice(exportOnboardConfig(folder) ? tr("Export profile successful") : tr("Export profile failed"));
}

// The export file is named after the configuration, made safe as one file
// name inside the folder; a path too long for the store is refused. The file
// holds the configuration's three layers and nothing else: it is put together
// aside and then replaces an earlier export of that name in one step. A file
// of that name that is not a profile file is left alone.
bool DDevicePage::exportOnboardConfig(const QString &folder)
{
    const QString path
        = exportFilePathFor(folder, m_currentOnboardProfileName, QString::number(currentOnboardProfileIndex));
    char buffer[256];
    // The path must fit the 256-byte buffer, even though only the draft path is passed to
    // xmlInterface.
    if (!putPath(buffer, path))
        return false;
    if (QFileInfo::exists(path) && !isProfileFile(path))
        return false;
    QTemporaryDir aside;
    const QString draftPath = aside.filePath(QStringLiteral("export.xml"));
    char draft[256];
    if (!aside.isValid() || !putPath(draft, draftPath))
        return false;
    {
        // The draft is put together in memory and written once.
        xmlInterface::Batch batch;
        // && stops at the first failure, so later layers are not imported once one has failed. The
        // layers are numbered 1, 2 and 3, in the order Default, FN1, NewFN.
        bool built = m_xmlInterface->createXmlFile(draft);
        const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
        int layer = 1;
        for (const char *source : { m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath })
            built = built && m_xmlInterface->importElement(source, draft, key.constData(), true, layer++);
        // The commit is called first, so the draft is written out even when building it failed;
        // the result is then refused.
        if (!batch.commit() || !built)
            return false;
    }
    QFile written(draftPath);
    // QSaveFile writes beside the target and renames it on commit, so an earlier export is
    // replaced whole or not at all.
    QSaveFile target(path);
    if (!written.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = written.readAll();
    // A short write returns false before the commit, and QSaveFile discards its temporary file.
    return target.write(bytes) == bytes.size() && target.commit();
}

void DDevicePage::onProfileImport()
{
    // The ticket is taken before the file chooser; with no chooser set, the file is empty and
    // nothing is imported.
    const DeviceTicket ticket = takeDeviceTicket();
    const QString file = m_chooseImportFile ? m_chooseImportFile() : QString();
    if (file.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    if (!stillOnPage(ticket)) {
        showNotice(tr("Import profile failed"));
        return;
    }
    showNotice(importOnboardConfig(file) ? tr("Import profile successful") : tr("Import profile failed"));
}

// Only a file whose root is Parameters and whose size is sane is taken, and
// only when it holds a configuration. The list entry and the layer copies
// take one index, above every index of the four files, and the name is one
// no other configuration bears.
bool DDevicePage::importOnboardConfig(const QString &file)
{
    char source[256];
    // The file must pass isProfileFile and its path must fit the 256-byte buffer.
    if (!isProfileFile(file) || !putPath(source, file))
        return false;
    IndexNameList pairs;
    m_xmlInterface->readProfileList(source, pairs);
    for (const auto &pair : pairs)
        qDebug().noquote() << " key:" << QString::fromStdString(pair.first)
                           << " Value:" << QString::fromStdString(pair.second);
    if (pairs.empty())
        return false;
    // The new index is above every key in the list and in all three layers. With list keys 1 and 2
    // and a leftover 5 in a layer file, the index is 6.
    int highest = 0;
    for (const char *path :
        { m_onboardProFilePath, m_onboardDefaultFilePath, m_onboardFN1FilePath, m_onboardNewFNFilePath }) {
        IndexNameList list;
        m_xmlInterface->readMacroList(path, list);
        for (const auto &pair : list)
            highest = qMax(highest, std::atoi(pair.first.c_str()));
    }
    const int index = highest + 1;
    // The layer copies and the list entry: each file saved once.
    xmlInterface::Batch batch;
    int layer = 0;
    int copied = 0;
    // The source's first three configurations go, in order, to layers 0, 1 and 2; any more are
    // ignored. A configuration that fails to copy still uses up its layer.
    for (const auto &pair : pairs) {
        if (layer > 2)
            break;
        if (m_xmlInterface->importElementWithIndex(onboardLayerPath(layer), index, source, pair.first.c_str()))
            ++copied;
        ++layer;
    }
    if (copied == 0)
        return false;
    const QString name = uniqueOnboardConfigName(QStringLiteral("NewConfig%1").arg(index));
    // When the list entry cannot be added, the copied layers are removed again and that removal is
    // saved.
    if (!m_xmlInterface->addMacro(m_onboardProFilePath, std::to_string(index).c_str(), name.toUtf8().constData())) {
        removeOnboardConfigLayers(index);
        batch.commit();
        return false;
    }
    if (!batch.commit())
        return false;
    // The item is added with signals blocked, so an import does not change which configuration is
    // selected.
    ui->comboBox_OnboardProfile->blockSignals(true);
    ui->comboBox_OnboardProfile->addItem(name, index);
    ui->comboBox_OnboardProfile->blockSignals(false);
    m_onboardConfigNameMap.insert(name, index);
    return true;
}

// A name no configuration bears: the name itself, or numbered " (2)", " (3)"...
QString DDevicePage::uniqueOnboardConfigName(const QString &name) const
{
    // A free name is returned unchanged.
    if (!m_onboardConfigNameMap.contains(name))
        return name;
    // The numbers count up from 2. With "Work" and "Work (2)" taken, the result is "Work (3)". The
    // loop ends because the map holds finitely many names.
    for (int n = 2;; ++n) {
        const QString numbered = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!m_onboardConfigNameMap.contains(numbered))
            return numbered;
    }
}
