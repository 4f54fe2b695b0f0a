// The device page's side of key assignment: the key-function menu and the
// editor it opens, the captions of key functions, the refresh of keys after a
// save, the refresh of bound macro copies, the on-screen keyboard relay, the
// special-key mode and the sleep times.
#include "CbNotice.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DCustomEventListPage.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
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
#include "DMousePage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DSideLightCustomEventPage.h"
#include "DSoftKeyboardPage.h"
#include "IndexNameList.h"
#include "MainHidInterFace.h"
#include "SoftKeyboardButCustom.h"
#include "hidReportFrame.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "macroEventInfo.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <list>

namespace {

// Clears every field and marks keyCode as "-1", so a record that readKeyItem does not fill still
// reads as missing to isFound. Every caller presets its record this way before a read.
void presetMissing(customKeyInfo &info)
{
    // Zeroing ends every text field at its first byte, so mode, Value and operateType of an
    // unfilled record read as empty, which atoi turns into 0.
    std::memset(&info, 0, sizeof(info));
    std::strcpy(info.keyCode, "-1");
}

// Only a keyCode that atoi reads as -1 counts as missing. An empty keyCode gives 0 and counts as
// found, which is why presetMissing writes "-1" rather than leaving the field empty.
bool isFound(const customKeyInfo &info) { return std::atoi(info.keyCode) != -1; }

// The two comma-separated numbers of a Value; second is false when the text
// has no second part.
void splitPair(const char *value, int &first, int &second, bool &hasSecond)
{
    // parts.value(0) gives an empty array when there is nothing to split, so empty text yields
    // first 0. For example "5,4" gives 5, 4 and true, "5" gives 5, 0 and false, and "5," gives 5,
    // 0 and true, because the empty second part still counts.
    const QList<QByteArray> parts = QByteArray(value).split(',');
    first = std::atoi(parts.value(0).constData());
    hasSecond = parts.size() > 1;
    second = hasSecond ? std::atoi(parts.at(1).constData()) : 0;
}

// A null interface counts as closed, so callers need no separate null check before asking isOpen.
bool deviceOpen(MainHidInterFace *hid) { return hid && hid->isOpen(); }

} // namespace

// ---------------------------------------------------------------------------
// Key-function menu and editor dispatch

void DDevicePage::resetKeyFunctionButtons()
{
    // One row per key-function button: the button, its default icon resource and its untranslated
    // caption.
    struct Entry
    {
        CustomButton *button;
        const char *icon;
        const char *text;
    };
    // QT_TR_NOOP only marks the captions for extraction; the translation happens through tr() in
    // the loop below, under this class's context.
    const Entry entries[] = {
        { ui->toolButton_Default, ":/images/device/defaultDef.png", QT_TR_NOOP("Default") },
        { ui->toolButton_Macro, ":/images/device/macroDef.png", QT_TR_NOOP("Macro") },
        { ui->toolButton_RemapKey, ":/images/device/RemapKeyDef.png", QT_TR_NOOP("Remap key") },
        { ui->toolButton_Mouse, ":/images/device/mouseDef.png", QT_TR_NOOP("Mouse") },
        { ui->toolButton_Text, ":/images/device/textDef.png", QT_TR_NOOP("Text") },
        { ui->toolButton_Disable, ":/images/device/disableDef.png", QT_TR_NOOP("Disable") },
        { ui->toolButton_Multimedia, ":/images/device/multimediaDef.png", QT_TR_NOOP("Multimedia") },
        { ui->toolButton_CombinationKey, ":/images/device/combinationKeyDef.png", QT_TR_NOOP("key combination") },
        { ui->toolButton_OpenApp, ":/images/device/openAppDef.png", QT_TR_NOOP("Launch application") },
        { ui->toolButton_Shortcuts, ":/images/device/ShortcutsDef.png", QT_TR_NOOP("Shortcuts") },
        { ui->toolButton_SwitchProfile, ":/images/device/SwitchProfileDef.png", QT_TR_NOOP("Switch profile") },
        { ui->toolButton_KeyConfigFunction, ":/images/device/onboardLight/keyConfigDef.png", QT_TR_NOOP("Key config") },
        { ui->toolButton_KBLightAbout, ":/images/device/onboardLight/KBLightModeChangedDef.png",
            QT_TR_NOOP("KB light") },
        { ui->toolButton_SideLightAbout, ":/images/device/onboardLight/SideLightModeChangedDef.png",
            QT_TR_NOOP("Atmosphere light") },
    };
    // Every button gets its default icon and caption back and loses its selection, so the
    // dispatcher can then highlight exactly the one it opens.
    for (const Entry &entry : entries) {
        entry.button->setIconAndText(QString::fromLatin1(entry.icon), tr(entry.text));
        entry.button->setSelected(false);
    }
}

// Maps a stored operateType in 0..9 to the menu id that onCurIndexChanged_Key dispatches on. For
// example, operateType 3 gives ids[3] = 6, the multimedia case, and 7 gives 10, switch profile.
// Any other type, such as the on-board types 19 and up, gives -1, and the caller then opens no
// editor.
int DDevicePage::menuIdForOperateType(int operateType)
{
    // Indexed by operateType. The values are menu ids, which are also the ids of the buttons in
    // m_keyFunctionGroup.
    static const int ids[10] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
    return (operateType >= 0 && operateType <= 9) ? ids[operateType] : -1;
}

// selIndex is a menu id. App mode (0) edits the key chosen on the keyboard page in the current
// profile file with apply mode 0. On-board mode (1) edits the on-board selection in the file of
// the current layer with apply mode 1. After that the buttons are reset and one editor page is
// opened and loaded.
void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    if (!deviceOpen(m_currentInterface)) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    // The menu id is recorded even when the mode or key checks below stop the call.
    m_keyFunctionMenuId = selIndex;
    // Device modes other than 0 and 1 only record the menu id.
    if (m_deviceMode != 0 && m_deviceMode != 1)
        return;
    const bool onboard = m_deviceMode == 1;
    int keyDec = m_selectedKeyDec;
    QString keyChar = m_selectedKeyChar;
    // A pointer into the member buffer, not a copy; each editor receives this pointer through
    // setFilePath.
    const char *keyFile = m_profileFilePath;
    int applyMode = 0;
    if (!onboard) {
        // -1 means that no key has been picked yet.
        if (m_selectedKeyDec == -1) {
            showNotice(tr("Please select one Key first!"));
            return;
        }
        // Remap (2) and combination (7) pick their target keys on the on-screen keyboard, so the
        // tool panel switches to it. Otherwise a mouse (hidType 1) gets the DPI panel, and any
        // other device gets the custom list.
        if (selIndex == 2 || selIndex == 7) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
        } else if (m_currentHidInfo.hidType == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
        } else {
            onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        }
    } else {
        if (m_onboardSelectedKeyDec == -1) {
            showNotice(tr("Please select one Key first!"));
            return;
        }
        keyDec = m_onboardSelectedKeyDec;
        keyChar = m_onboardSelectedKeyChar;
        // Layer 0 uses the default file, 1 the FN1 file and 2 the new FN file. Any other layer
        // gives an empty path.
        keyFile = m_onboardLayer == 0 ? m_onboardDefaultFilePath
            : m_onboardLayer == 1     ? m_onboardFN1FilePath
            : m_onboardLayer == 2     ? m_onboardNewFNFilePath
                                      : "";
        applyMode = 1;
    }
    // The reset runs before any case, so a menu id with no case leaves every button unselected.
    resetKeyFunctionButtons();

    // Records selectPage, which the capture handlers read (1 routes on-screen keys to the remap
    // editor, 2 to the combination editor), shows the host page, and highlights the button whose
    // group id equals selIndex. An id with no button highlights nothing.
    auto open = [this, selIndex](int selectPage, QWidget *host) {
        m_selectPage = selectPage;
        ui->stackedWidget_Customize->setCurrentWidget(host);
        if (QAbstractButton *button = m_keyFunctionGroup->button(selIndex))
            static_cast<CustomButton *>(button)->setSelected(true);
    };
    // The setup every editor shares: interfaces, key code and label, and the macro and key files.
    // It is generic, so it works with any editor type that has these methods.
    auto setters = [&](auto *editor, const QString &label) {
        editor->setInterface(m_currentInterface, m_xmlInterface);
        editor->setKeyInfo(keyDec, label);
        editor->setFilePath(m_macroFilePath, keyFile);
    };
    // The on-board-only editors (19, 20 and 30). In app mode they do nothing, so the page and
    // m_selectPage stay as they were, while the buttons are already reset.
    auto onboardEditor = [&](auto *editor, int operateType, QWidget *host) {
        if (!onboard)
            return;
        open(operateType, host);
        editor->setOperateType(operateType);
        editor->setInterfaces(m_currentInterface, m_xmlInterface);
        editor->setKeyInfo(keyDec, keyChar);
        editor->setFilePath(m_macroFilePath, keyFile);
        editor->resetSelection();
        editor->setApplyMode(1);
    };
    // Editors that exist in app mode only: on-board mode only notes the code.
    auto appOnlyEditor = [&](auto *editor, int selectPage, QWidget *host) {
        // In on-board mode only the code is noted; the page on screen does not change and the
        // editor is not loaded.
        if (onboard) {
            m_selectPage = selectPage;
            return;
        }
        open(selectPage, host);
        setters(editor, keyChar);
        editor->loadKeyInfo();
    };

    // Each case is a menu id. The first argument of open is the selectPage the rest of the page
    // tests, and it does not equal the menu id; for example, menu 2 (remap) sets selectPage 1.
    switch (selIndex) {
    case 0:
        open(10, ui->page_Default);
        // An on-board key being reset is labelled "Empty" instead of with its layout text.
        setters(m_resetDefaultPage, onboard ? tr("Empty") : keyChar);
        m_resetDefaultPage->setApplyMode(applyMode);
        break;
    case 1:
        open(0, ui->page_Macro);
        setters(m_macroCmdPage, keyChar);
        m_macroCmdPage->loadKeyInfo();
        m_macroCmdPage->setApplyMode(applyMode);
        break;
    case 2:
        open(1, ui->page_RemapKey);
        setters(m_changeKeyPage, keyChar);
        // The editor gets its own copies of the name and key-code maps. m_hidKeyNameMap comes from
        // the on-screen keyboard in onSoftKeyboardAlreadyLoad.
        m_changeKeyPage->hidKeyNameMap = m_hidKeyNameMap;
        m_changeKeyPage->vkToHidMap = m_vkToHidMap;
        m_changeKeyPage->loadKeyInfo();
        // Select mode 0 serves the remap editor; the combination case sets mode 1.
        m_softKeyboardPage->setSelectMode(0);
        m_changeKeyPage->setApplyMode(applyMode);
        break;
    case 3:
        open(4, ui->page_Mouse);
        setters(m_mouseKeyPage, keyChar);
        m_mouseKeyPage->loadKeyInfo();
        // The mouse editor is told whether the device is a keyboard or a mouse by hidType.
        m_mouseKeyPage->setDeviceKind(m_currentHidInfo.hidType);
        m_mouseKeyPage->setApplyMode(applyMode);
        break;
    case 4:
        appOnlyEditor(m_keyWithTextPage, 6, ui->page_Text);
        break;
    case 5:
        appOnlyEditor(m_keyDisablePage, 5, ui->page_Disable);
        break;
    case 6:
        open(3, ui->page_Multimedia);
        setters(m_multimediaPage, keyChar);
        m_multimediaPage->loadKeyInfo();
        m_multimediaPage->setApplyMode(applyMode);
        break;
    case 7:
        open(2, ui->page_CombinationKey);
        setters(m_keyCombinationPage, keyChar);
        m_keyCombinationPage->hidKeyNameMap = m_hidKeyNameMap;
        m_keyCombinationPage->vkToHidMap = m_vkToHidMap;
        m_keyCombinationPage->loadKeyInfo();
        m_softKeyboardPage->setSelectMode(1);
        m_keyCombinationPage->setApplyMode(applyMode);
        break;
    case 8:
        appOnlyEditor(m_keyWithAppPage, 8, ui->page_OpenApp);
        break;
    case 9:
        appOnlyEditor(m_hotKeyPage, 9, ui->page_Shortcuts);
        break;
    case 10:
        appOnlyEditor(m_changProfilePage, 7, ui->page_SwitchProfile);
        break;
    case 19:
        onboardEditor(m_keyConfigFunctionPage, 19, ui->page_KeyConfigFunctionAbout);
        break;
    case 20:
        onboardEditor(m_keyboardLightCustomEventPage, 20, ui->page_KeyboardLightAbout);
        break;
    case 30:
        onboardEditor(m_sideLightCustomEventPage, 30, ui->page_SideLightAbout);
        break;
    default:
        break;
    }
}

// The label a clicked key shows in the editor pages: the layout's text without
// quotes, with the fixed labels of keys 52, 51 and 47 (language 91).
QString DDevicePage::keyLabel(int keyDec, const QString &keyCharacter) const
{
    // The quotes are stripped first. The fixed labels are set afterwards, and the language check
    // comes last, so with language 91 key 52 ends as "~^" rather than "' \"".
    QString label = keyCharacter;
    label.remove(QLatin1Char('"'));
    if (keyDec == 52)
        label = QStringLiteral("' \"");
    if (m_languageNum == 91) {
        if (keyDec == 52)
            label = QStringLiteral("~^");
        else if (keyDec == 51)
            label = QString::fromUtf8("\xC3\x87");
        else if (keyDec == 47)
            label = QString::fromUtf8("\xC2\xB4 `");
    }
    return label;
}

// Stores the key and its label, reads the key's item from the current profile and opens the editor
// for its stored function, or the Default editor when there is none. Then it moves the keyboard
// highlight to the clicked key.
void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    QString label = keyLabel(keyDec, keyCharacter);
    m_selectedKeyDec = keyDec;
    m_selectedKeyChar = label;

    // Without a readable profile file no editor is opened, but the key is still selected and
    // highlighted.
    if (m_xmlInterface && QFileInfo(QString::fromLocal8Bit(m_profileFilePath)).isFile()) {
        customKeyInfo info;
        // The preset lets isFound tell a missing item from a stored one after the read.
        presetMissing(info);
        const QByteArray key = QByteArray::number(keyDec);
        // Items are looked up by the profile index and the key's decimal code, both passed as
        // text.
        m_xmlInterface->readKeyItem(
            m_profileFilePath, QByteArray::number(m_profileIndex).constData(), key.constData(), info);
        // A key with no stored item opens the Default editor (menu 0).
        if (!isFound(info)) {
            onCurIndexChanged_Key(0);
        } else {
            const int menuId = menuIdForOperateType(std::atoi(info.operateType));
            // A type with no menu id leaves the current editor as it is.
            if (menuId >= 0)
                onCurIndexChanged_Key(menuId);
        }
        showKeyFunctionPanel();
    }

    // The previous key is unhighlighted first. If the new code is not in the map, no key is
    // highlighted, but the old pointer is kept.
    if (m_selectedKeyButton)
        m_selectedKeyButton->setKeySelected(false, true);
    if (m_keyboardPage) {
        if (keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(keyDec, nullptr)) {
            button->setKeySelected(true, true);
            m_selectedKeyButton = button;
        }
    }
    // Only on-board mode recomputes the layout margins after a click.
    if (m_deviceMode == 1)
        updateLayoutMargins();
}

// Returns early when the panel is already showing while m_stopPageIndexp is 0, or when no device
// is open. Otherwise it shows the key-function page and checks the Custom tab instead of the light
// and performance tabs.
void DDevicePage::showKeyFunctionPanel()
{
    if ((!ui->frame_Custom->isHidden() && m_stopPageIndexp == 0) || !deviceOpen(m_currentInterface))
        return;
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

// Cancelling returns to the Default editor, menu 0.
void DDevicePage::onClickedCancel() { onCurIndexChanged_Key(0); }

// The clicked key itself is not used; the dialog only chooses a mode. It is ignored while
// m_stopPageIndexp is 1.
void DDevicePage::onKeyboardClicked_Special(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
    if (m_stopPageIndexp == 1)
        return;
    // exec blocks until the dialog closes, so any choice arrives through the connection below
    // before this call returns.
    auto *dialog = new DSetingSpecialKeyModeDia(this);
    // The choice goes to the keyboard the dialog was opened for.
    const DeviceTicket ticket = takeDeviceTicket();
    // The mode is sent only if stillOnPage accepts the ticket taken when the dialog opened;
    // otherwise the user sees a failure notice and nothing is sent.
    connect(dialog, &DSetingSpecialKeyModeDia::sigModeSelection, this, [this, ticket](int mode) {
        if (!stillOnPage(ticket)) {
            showNotice(tr("Operate failed"));
            return;
        }
        onModeSelection_SpecialKey(mode);
    });
    dialog->exec();
}

void DDevicePage::onModeSelection_SpecialKey(int selModeIndex)
{
    qDebug() << "----------------- selModeIndex:" << selModeIndex;
    // A Restore frame with length 1 carries the chosen mode in byte 13. When the send fails, the
    // failure is only logged and no notice is shown.
    hidReportFrame report(HidCmd::Restore);
    report.length = 0x01;
    // The uchar cast keeps only the low 8 bits of the index.
    report[13] = uchar(selModeIndex);
    if (!sendReport(report.data())) {
        qDebug() << "USB serial port [Write 0x14 Mode] Failed ...";
        return;
    }
    showNotice(tr("Operate successful"));
}

// ---------------------------------------------------------------------------
// Capture focus, on-screen keyboard and keyboard hook relay

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    // This flag gates every on-screen and hooked key relay. The on-screen keyboard is told about
    // capture focus only while the combination editor (selectPage 2) is open.
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    if (m_selectPage == 2)
        m_softKeyboardPage->setCaptureFocus(isFocus);
}

// Copies the on-screen keyboard's usage-to-name map. The remap and combination editors receive it
// when opened, and the captions and the custom list use it.
void DDevicePage::onSoftKeyboardAlreadyLoad() { m_hidKeyNameMap = m_softKeyboardPage->m_keyNameMap; }

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    // Keys go to an editor only while its capture field has focus and the device is open:
    // selectPage 1 feeds the remap editor and 2 the combination editor. Any other page drops the
    // key.
    Q_UNUSED(keyCharacter)
    if (!m_isChangKeyOrCombinationKeyFocusIn)
        return;
    if (m_selectPage == 1 && deviceOpen(m_currentInterface))
        m_changeKeyPage->takeSoftKey(keyDec);
    if (m_isChangKeyOrCombinationKeyFocusIn && m_selectPage == 2 && deviceOpen(m_currentInterface))
        m_keyCombinationPage->takeSoftKey(keyDec);
}

void DDevicePage::onSoftKeyboardClickedKeyReset() { m_softKeyboardPage->clickedKeyReset(); }

void DDevicePage::onResetSoftKeyStatusToDefault(int charDec) { m_softKeyboardPage->resetKeyStatus(charDec); }

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    // A physical key caught by the hook is handled as if it were clicked on the on-screen
    // keyboard, but only when m_stopPageIndexp is 0 or 2, flag is non-zero and a capture field has
    // focus. The empty text is fine because onSoftKeyboardClicked ignores it.
    Q_UNUSED(dataFrom)
    qDebug().nospace() << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS *** "
                          "-------------------------keyCode:"
                       << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_stopPageIndexp
                       << " m_isChangKeyOrCombinationKeyFocusIn:"
                       << (m_isChangKeyOrCombinationKeyFocusIn ? "true" : "false") << " m_selectPage:" << m_selectPage;
    if ((m_stopPageIndexp == 0 || m_stopPageIndexp == 2) && flag != 0 && m_isChangKeyOrCombinationKeyFocusIn)
        onSoftKeyboardClicked(keyCode, QString());
}

// ---------------------------------------------------------------------------
// Key-function captions

QString DDevicePage::macroModeText()
{
    // Macro play modes 1 to 4 have captions; any other mode, including an empty field, gives an
    // empty caption.
    switch (std::atoi(m_customKeyInfo.mode)) {
    case 1:
        return tr("Play once");
    case 2:
        return tr("Play multiple times");
    case 3:
        return tr("Continous playback on/off");
    case 4:
        return tr("Play while assigned key is pressed");
    default:
        return QString();
    }
}

// Value holds "modifierBits,usage". For example "3,4" sets bits 0 and 1, giving "L_CTRL+L_SHIFT",
// and then the map's name for usage 4 is appended when the map has one. Empty text gives an empty
// caption.
QString DDevicePage::keyCombinationText()
{
    static const char *const modifiers[8]
        = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    int modifierBits = 0;
    int usage = 0;
    bool hasUsage = false;
    splitPair(m_customKeyInfo.Value, modifierBits, usage, hasUsage);
    QStringList parts;
    // Bit n names modifiers[n], from bit 0 (L_CTRL) to bit 7 (R_WIN). A negative value skips the
    // modifiers entirely.
    if (modifierBits > 0) {
        for (int bit = 0; bit < 8; ++bit)
            if (modifierBits & (1 << bit))
                parts << QString::fromLatin1(modifiers[bit]);
    }
    // Without a second number the combination names no key.
    if (hasUsage && m_hidKeyNameMap.contains(usage))
        parts << m_hidKeyNameMap.value(usage);
    return parts.join(QLatin1Char('+'));
}

QString DDevicePage::multimediaText()
{
    // Indexed by the Value number. Slot 7 is null, so Value 7, like any value outside 0..15, reads
    // "Unknow".
    static const char *const texts[16] = { QT_TR_NOOP("Volume Up"), QT_TR_NOOP("Volume Down"), QT_TR_NOOP("Mute"),
        QT_TR_NOOP("Play/Pause"), QT_TR_NOOP("Next track"), QT_TR_NOOP("Prev track"), QT_TR_NOOP("Stop"), nullptr,
        QT_TR_NOOP("Player"), QT_TR_NOOP("Calculator"), QT_TR_NOOP("Computer"), QT_TR_NOOP("Browser"),
        QT_TR_NOOP("Email"), QT_TR_NOOP("Screen brightness+"), QT_TR_NOOP("Screen brightness-"), QT_TR_NOOP("Search") };
    const int value = std::atoi(m_customKeyInfo.Value);
    if (value < 0 || value > 15 || !texts[value])
        return tr("Unknow");
    return tr(texts[value]);
}

QString DDevicePage::mouseKeyText()
{
    // Mouse functions 0..7. Any other Value, or text that atoi reads outside that range, gives
    // "Unknow".
    static const char *const texts[8]
        = { QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"), QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Scroll Up"),
              QT_TR_NOOP("Scroll Down"), QT_TR_NOOP("Forward"), QT_TR_NOOP("Backward"), QT_TR_NOOP("Sniper Key") };
    const int value = std::atoi(m_customKeyInfo.Value);
    if (value < 0 || value > 7)
        return tr("Unknow");
    return tr(texts[value]);
}

// mode picks the function group and Value picks the option within it through pick, which returns
// "Unknow" outside the list. For example, mode 9 with Value 1 gives "Mac OS", and mode 1 with
// Value 3 gives "Unknow".
QString DDevicePage::keyConfigText()
{
    const int mode = std::atoi(m_customKeyInfo.mode);
    const int value = std::atoi(m_customKeyInfo.Value);
    auto pick = [&](std::initializer_list<const char *> texts) {
        if (value < 0 || value >= int(texts.size()))
            return tr("Unknow");
        return tr(*(texts.begin() + value));
    };
    switch (mode) {
    case 0:
        return tr("Lock keyboard");
    case 1:
        return pick({ QT_TR_NOOP("Switch loop"), QT_TR_NOOP("Six key"), QT_TR_NOOP("Full key") });
    case 2:
        return pick({ QT_TR_NOOP("Switch loop"), QT_TR_NOOP("Lock win"), QT_TR_NOOP("Unlock win") });
    case 3:
        // Value is shown as milliseconds, so Value "50" gives the translated "Pressing time"
        // followed by ":50MS".
        return tr("Pressing time") + QStringLiteral(":") + QString::number(value) + QStringLiteral("MS");
    case 4:
        return pick({ QT_TR_NOOP("Close all"), QT_TR_NOOP("Close back light"), QT_TR_NOOP("Close side light") });
    case 5:
        return tr("Stop back light");
    case 6:
        return tr("Stop side light");
    case 7:
        return tr("Macro key enable");
    case 8:
        return pick({ QT_TR_NOOP("Default layer"), QT_TR_NOOP("FN layer"), QT_TR_NOOP("FN1 layer") });
    case 9:
        return pick({ QT_TR_NOOP("Windows"), QT_TR_NOOP("Mac OS"), QT_TR_NOOP("IOS"), QT_TR_NOOP("Android") });
    case 10:
        return tr("Power query");
    case 11: {
        // Value holds "link,pattern". "0,1" gives Bluetooth with Pattern 2, "1" gives 2.4G and "2"
        // gives USB. "0" has no pattern part and reads "Unknow", as does "0,3".
        int link = 0;
        int pattern = 0;
        bool hasPattern = false;
        splitPair(m_customKeyInfo.Value, link, pattern, hasPattern);
        if (link == 0 && hasPattern && pattern >= 0 && pattern <= 2) {
            static const char *const patterns[3]
                = { QT_TR_NOOP("Pattern 1"), QT_TR_NOOP("Pattern 2"), QT_TR_NOOP("Pattern 3") };
            return tr("Bluetooth") + QStringLiteral(" ") + tr(patterns[pattern]);
        }
        if (link == 1)
            return tr("2.4G switching");
        if (link == 2)
            return tr("USB switching");
        return tr("Unknow");
    }
    case 12:
        return tr("Lock F1~F12");
    case 13:
        return pick({ QT_TR_NOOP("Lcd Open/Close"), QT_TR_NOOP("Lcd Home/View") });
    case 14:
        // Only "Overall light" is translated; the "Logo " prefix stays as written.
        return QStringLiteral("Logo ") + tr("Overall light");
    default:
        return tr("Unknow");
    }
}

namespace {

// A free function has no tr, so it translates through QCoreApplication::translate. Callers pass
// "DDevicePage" so that it finds the same entries as tr inside the class. A Value outside the list
// gives "Unknow".
QString pickText(const char *context, int value, std::initializer_list<const char *> texts)
{
    if (value < 0 || value >= int(texts.size()))
        return QCoreApplication::translate(context, "Unknow");
    return QCoreApplication::translate(context, *(texts.begin() + value));
}

} // namespace

QString DDevicePage::kbLightModeText()
{
    return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value),
        { QT_TR_NOOP("Overall light"), QT_TR_NOOP("Interaction light"), QT_TR_NOOP("All light"),
            QT_TR_NOOP("Static") });
}

QString DDevicePage::kbLightBrightnessText()
{
    return pickText(
        "DDevicePage", std::atoi(m_customKeyInfo.Value), { QT_TR_NOOP("Brightness +"), QT_TR_NOOP("Brightness -") });
}

QString DDevicePage::kbLightSpeedText()
{
    return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value), { QT_TR_NOOP("Speed +"), QT_TR_NOOP("Speed -") });
}

QString DDevicePage::kbLightDirectionText()
{
    return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value),
        { QT_TR_NOOP("Direction +1"), QT_TR_NOOP("Direction -1"), QT_TR_NOOP("Direction Loop") });
}

QString DDevicePage::kbLightColorText()
{
    return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value),
        { QT_TR_NOOP("Into full color"), QT_TR_NOOP("Top color changed"), QT_TR_NOOP("Bottom color changed") });
}

QString DDevicePage::kbLightCustomText()
{
    return pickText(
        "DDevicePage", std::atoi(m_customKeyInfo.Value), { QT_TR_NOOP("Custom 1"), QT_TR_NOOP("Custom 2") });
}

// Mode 1 means stop the back light. Mode 0 lets Value choose between closing everything and
// closing the back light. Any other mode reads "Unknow".
QString DDevicePage::kbLightCloseText()
{
    const int mode = std::atoi(m_customKeyInfo.mode);
    if (mode == 1)
        return tr("Stop back light");
    if (mode == 0)
        return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value),
            { QT_TR_NOOP("Close all"), QT_TR_NOOP("Close back light") });
    return tr("Unknow");
}

QString DDevicePage::sideLightModeText()
{
    return pickText("DDevicePage", std::atoi(m_customKeyInfo.Value),
        { QT_TR_NOOP("Overall light"), QT_TR_NOOP("Interaction light"), QT_TR_NOOP("All light") });
}

// The side light shares the brightness, speed and colour captions of the keyboard light.
QString DDevicePage::sideLightBrightnessText() { return kbLightBrightnessText(); }

QString DDevicePage::sideLightSpeedText() { return kbLightSpeedText(); }

QString DDevicePage::sideLightColorText() { return kbLightColorText(); }

QString DDevicePage::sideLightCloseText()
{
    switch (std::atoi(m_customKeyInfo.mode)) {
    case 0:
        return tr("Close side light");
    case 1:
        return tr("Stop side light");
    default:
        return tr("Unknow");
    }
}

// Builds the caption from m_customKeyInfo, so the caller must load the item into it first, as
// onShoudUpdateKeyboard does. Type 0 shows the name of the target key, except that "Win" reads
// "Com" while on-board profile 2 is active. Unlisted types give an empty caption.
QString DDevicePage::onboardKeyCaption()
{
    const int operateType = std::atoi(m_customKeyInfo.operateType);
    switch (operateType) {
    case 0: {
        const QString label = m_hidKeyNameMap.value(std::atoi(m_customKeyInfo.Value));
        if (currentOnboardProfileIndex == 2 && label == QLatin1String("Win"))
            return QStringLiteral("Com");
        return label;
    }
    case 1:
        return macroModeText();
    case 2:
        return keyCombinationText();
    case 3:
        return multimediaText();
    case 4:
        return mouseKeyText();
    case 19:
        return keyConfigText();
    case 20:
        return kbLightModeText();
    case 21:
        return kbLightBrightnessText();
    case 22:
        return kbLightSpeedText();
    case 23:
        return kbLightDirectionText();
    case 24:
        return kbLightColorText();
    case 25:
        return kbLightCustomText();
    case 26:
        return kbLightCloseText();
    case 27:
        return tr("Light recording");
    case 30:
        return sideLightModeText();
    case 31:
        return sideLightBrightnessText();
    case 32:
        return sideLightSpeedText();
    case 33:
        return sideLightColorText();
    case 34:
        return sideLightCloseText();
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------
// Refresh of keys after a save

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    // On-board mode repaints the key from the files instead. In app mode a mouse gets back its
    // original button caption, and a keyboard key loses its customized mark.
    if (m_deviceMode == 1) {
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (m_deviceMode != 0)
        return;
    if (m_currentHidInfo.hidType == 1) {
        if (m_mousePage)
            m_mousePage->restoreButtonCaption(keyDec);
        return;
    }
    if (m_currentHidInfo.hidType != 0 || !m_keyboardPage)
        return;
    keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(keyDec, nullptr);
    if (!button)
        return;
    // The key has no function any more: the mark must not come back when
    // the key tab marks the keys of the list again.
    m_customKeyList.removeAll(QString::number(keyDec));
    button->setKeyCustomized(false);
    // The custom list is rebuilt only while it is on screen.
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qDebug() << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->updateCustomEventList(
            m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    }
}

// Repaints one key after its item changes: an app-mode keyboard key gets the customized mark, an
// app-mode mouse button gets its caption, and an on-board key gets the caption of its item in the
// current layer.
void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    if (!m_xmlInterface)
        return;
    const QByteArray keyText = QByteArray::number(keyDec);
    if (m_deviceMode == 0 && m_currentHidInfo.hidType == 0) {
        if (!m_keyboardPage)
            return;
        keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(keyDec, nullptr);
        if (!button)
            return;
        // The code may be appended more than once; removeAll in onKeyboardAlreadyLoad drops every
        // copy, so repeats leave no stale mark.
        m_customKeyList.append(QString::number(keyDec));
        button->setKeyCustomized(true);
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_customEventListPage->updateCustomEventList(
                m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
        return;
    }
    // The mouse branch reads the item of m_selectedKeyDec, not of keyDec.
    if (m_deviceMode == 0 && m_currentHidInfo.hidType == 1) {
        customKeyInfo info;
        presetMissing(info);
        m_xmlInterface->readKeyItem(m_profileFilePath, QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(m_selectedKeyDec).constData(), info);
        if (!m_mousePage)
            return;
        // A stored item sets the caption from the item; otherwise the caption remembered for the
        // selected button is restored.
        if (isFound(info))
            m_mousePage->updateButtonCaption(m_selectedKeyDec, info);
        else
            m_mousePage->setButtonCaption(m_selectedKeyDec, m_selectedMouseButtonCaption);
        return;
    }
    if (m_deviceMode != 1)
        return;

    const char *current = nullptr;
    const char *reference = nullptr;
    const char *third = nullptr;
    // current is the file of the layer being edited, reference is the default file (or FN1 when
    // editing the default layer), and third is the remaining file. An unknown layer leaves all
    // three null, so nothing is read and both items stay missing.
    switch (m_onboardLayer) {
    case 0:
        current = m_onboardDefaultFilePath, reference = m_onboardFN1FilePath, third = m_onboardNewFNFilePath;
        break;
    case 1:
        current = m_onboardFN1FilePath, reference = m_onboardDefaultFilePath, third = m_onboardNewFNFilePath;
        break;
    case 2:
        current = m_onboardNewFNFilePath, reference = m_onboardDefaultFilePath, third = m_onboardFN1FilePath;
        break;
    default:
        break;
    }
    // On-board items are keyed by the on-board profile index, not by m_profileIndex.
    const QByteArray configKey = QByteArray::number(currentOnboardProfileIndex);
    customKeyInfo currentItem;
    customKeyInfo referenceItem;
    presetMissing(currentItem);
    presetMissing(referenceItem);
    if (current) {
        m_xmlInterface->readKeyItem(current, configKey.constData(), keyText.constData(), currentItem);
        m_xmlInterface->readKeyItem(reference, configKey.constData(), keyText.constData(), referenceItem);
    }
    SoftKeyboardButCustom *button = m_onboardPage ? m_onboardPage->m_keyButtonMap.value(keyDec, nullptr) : nullptr;
    // Holds when the reference file has an item for this key whose Value is -20. If the current
    // layer's item is missing or has a different Value, the key's items in the reference and third
    // files are removed. For example, on layer 1 these are the default and new FN files.
    const bool referenceIsFn1 = isFound(referenceItem) && std::atoi(referenceItem.Value) == -20;
    bool dropOthers = false;
    if (isFound(currentItem)) {
        m_customKeyInfo = currentItem;
        const QString caption = onboardKeyCaption();
        // The key shows its type, mode and caption; a missing item clears it with -1, -1 and an
        // empty text.
        if (button)
            button->setKeyFunction(std::atoi(currentItem.operateType), std::atoi(currentItem.mode), caption);
        dropOthers = referenceIsFn1 && std::atoi(currentItem.Value) != -20;
    } else {
        if (button)
            button->setKeyFunction(-1, -1, QString());
        dropOthers = referenceIsFn1;
    }
    if (dropOthers) {
        m_xmlInterface->removeKeyItem(reference, configKey.constData(), keyText.constData());
        m_xmlInterface->removeKeyItem(third, configKey.constData(), keyText.constData());
    }
}

// ---------------------------------------------------------------------------
// Refresh of the macro copies bound to keys

bool DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    // Replaces every bound copy of the macro with its current events. The result is false when
    // there is no XML interface, when any remove or add fails, or when the commit fails.
    qDebug() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" << strMacroIndex
             << " strMacroName:" << strMacroName;
    if (!m_xmlInterface)
        return false;
    // Every copy bound anywhere follows the macro: each profile of the
    // current device and of the other connected devices, and each on-board
    // configuration of every layer.
    QStringList files;
    // Empty and repeated paths are skipped, so a file shared by several sources is processed once.
    auto addFile = [&files](const char *path) {
        const QString file = QString::fromLocal8Bit(path);
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    };
    addFile(m_profileFilePath);
    for (DDeviceKeyboardLink *link : qAsConst(m_deviceLinkMap)) {
        if (link && link->m_profilePath)
            addFile(link->m_profilePath);
    }
    addFile(m_onboardDefaultFilePath);
    addFile(m_onboardFN1FilePath);
    addFile(m_onboardNewFNFilePath);

    const QByteArray macroIndex = strMacroIndex.toUtf8();
    const QByteArray macroName = strMacroName.toUtf8();
    std::list<macroEventInfo> events;
    // The macro's events are read once and reused for every copy.
    m_xmlInterface->readMacroItems(m_macroFilePath, macroIndex.constData(), events);
    // Every file that holds a copy is saved once, however many copies it holds.
    xmlInterface::Batch batch;
    bool replaced = true;
    for (const QString &fileName : qAsConst(files)) {
        const std::string file = fileName.toLocal8Bit().toStdString();
        IndexNameList configs;
        m_xmlInterface->readProfileList(file, configs);
        for (const auto &config : configs) {
            const char *configKey = config.first.c_str();
            // Configurations with no binding to this macro are left untouched.
            if (m_xmlInterface->countMacroBindings(file, configKey, macroIndex.constData()) <= 0)
                continue;
            // The call comes before && replaced, so one failure does not skip the remaining copies
            // and files.
            replaced = m_xmlInterface->removeBindMacro(file, configKey, macroIndex.constData()) && replaced;
            replaced
                = m_xmlInterface->addBindMacro(file, configKey, events, macroIndex.constData(), macroName.constData())
                && replaced;
        }
    }
    // The commit runs even after a failed copy, and either failure makes the result false.
    return batch.commit() && replaced;
}

// ---------------------------------------------------------------------------
// Sleep times

void DDevicePage::onLightAndKeyboardSleepTime(int lightSeconds, int keyboardSeconds)
{
    // Checks the times in order: the light time must not exceed the keyboard time, the keyboard
    // time must be at least 300 seconds, and neither may exceed 60000. For example, 600 and 1800
    // pass, while 1800 and 600 fail the first check.
    if (lightSeconds > keyboardSeconds) {
        showNotice(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSeconds < 300) {
        showNotice(tr("Keyboard enters sleep time is too short"));
        return;
    }
    // The report carries each time in 16 bits; larger times would wrap.
    if (lightSeconds > 60000 || keyboardSeconds > 60000) {
        showNotice(tr("Sleep time is too long"));
        return;
    }
    // Only the keyboard the times go to can acknowledge them, and they are
    // stored in its profile even if another device is chosen meanwhile.
    m_isSleepTimeSet = false;
    m_sleepTimeTarget = m_currentLink;
    const std::string profileFile = m_profileFilePath;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    hidReportFrame report(HidCmd::Handshake);
    report.length = 0x01;
    // Each time is sent high byte first: 1800 is 0x0708, so byte 16 gets 0x07 and byte 17 gets
    // 0x08.
    report[14] = uchar((lightSeconds >> 8) & 0xFF);
    report[15] = uchar(lightSeconds & 0xFF);
    report[16] = uchar((keyboardSeconds >> 8) & 0xFF);
    report[17] = uchar(keyboardSeconds & 0xFF);
    // A failed send is only logged; the code still goes on to wait for the acknowledgement.
    if (!sendReport(report.data()))
        qDebug() << "---------- *** [Sleep time] Failed *** ----------";
    else
        qDebug() << "---------- *** [Sleep time] Successful *** ---------- ";

    // acknowledged is the result of DEventWait::until on the flag that onSleepTimeSetSuccessful
    // sets, bounded by m_sleepTimeAckTimeoutMs.
    const bool acknowledged = DEventWait::until([this] { return m_isSleepTimeSet; }, m_sleepTimeAckTimeoutMs);
    // With the target cleared, an acknowledgement arriving after this point is ignored.
    m_sleepTimeTarget = nullptr;
    if (!acknowledged) {
        showNotice(tr("Sleep time set failed"));
        return;
    }
    // The light time is stored in seconds and the keyboard time in whole minutes, so 1800 seconds
    // is stored as 30 and 1830 is also stored as 30.
    if (!m_xmlInterface->setSleepTime(profileFile, profile.constData(), lightSeconds, keyboardSeconds / 60)) {
        showNotice(tr("Sleep time set failed"));
        return;
    }
    showNotice(tr("Sleep time has been set"));
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    // sender() is the object that emitted the signal. Only the link recorded as the target counts,
    // and nothing counts while no request is pending.
    if (m_sleepTimeTarget && sender() == m_sleepTimeTarget)
        m_isSleepTimeSet = true;
}
