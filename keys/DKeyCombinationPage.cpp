/*
 * Page that records a modifier-plus-key combination from real key presses (eventFilter,
 * captureKeyEvent) or from on-screen clicks (takeSoftKey); both feed addCombinationKey. Modifier
 * usages 224 to 231 OR their bit into m_SpeciaKeyDec and add their names. The first other key with
 * a name sets m_NormalKeyDec and ends the recording, and saveKeyInfo writes "bits,usage" as
 * operate type "2". m_combinationKeyNames mirrors what the line edit shows, and the soft-key
 * signals tell the on-screen keyboard when to drop its pressed state.
 */
#include "DKeyCombinationPage.h"

#include "DChangeKeyPage.h"
#include "DKeyPageCommon.h"
#include "ui_DKeyCombinationPage.h"

#include <QDebug>
#include <QKeyEvent>

#include <cstring>

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyCombinationPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->lineEdit_keyCombination->installEventFilter(this);
    setThemeStyleSheet();
}

DKeyCombinationPage::~DKeyCombinationPage() { delete ui; }

QString DKeyCombinationPage::modifierName(int bit)
{
    // The index is the modifier bit, that is the HID usage minus 224, in the order of usages 224
    // to 231; any other index gives an empty name.
    static const char *const names[] = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    return bit >= 0 && bit < 8 ? QLatin1String(names[bit]) : QString();
}

void DKeyCombinationPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::captureLineEditSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DKeyCombinationPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_5->setText(tr("key combination"));
    ui->lineEdit_keyCombination->setPlaceholderText(tr("Enter key？"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyCombinationPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyCombinationPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DKeyCombinationPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // Mode 1 hides the buttons because addCombinationKey then saves as soon as the combination is
    // complete.
    ui->frame->setVisible(mode != 1);
}

void DKeyCombinationPage::clearLineEdit() { ui->lineEdit_keyCombination->clear(); }

void DKeyCombinationPage::resetRecording()
{
    // Clears both the shown text and the recorded bits and usage, so a later OK has nothing to
    // save until a new combination is recorded.
    ui->lineEdit_keyCombination->clear();
    m_combinationKeyNames.clear();
    m_combinationKeyCount = 0;
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::loadKeyInfo()
{
    // The on-screen keyboard is reset before the stored value is shown, since loading starts no
    // recording.
    emit sigSoftKeyboardClickedKeyReset();
    resetRecording();
    customKeyInfo info;
    if (!DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info))
        return;
    if (std::strcmp(info.operateType, "2") != 0)
        return;
    const QStringList parts = QString::fromUtf8(info.Value).split(QLatin1Char(','));
    // The modifier bits come from the first field; an empty or non-numeric field gives 0 and no
    // modifier names. Example: "3,4" sets bits 0 and 1, giving "L_CTRL+L_SHIFT", followed by the
    // name of usage 4 if hidKeyNameMap has it.
    const int mods = parts.value(0).trimmed().toInt();
    QStringList names;
    for (int bit = 0; bit < 8; ++bit) {
        if (mods & (1 << bit))
            names << modifierName(bit);
    }
    // A value without a key part shows its modifiers only.
    if (parts.size() > 1) {
        const int key = parts.at(1).trimmed().toInt();
        if (hidKeyNameMap.contains(key))
            names << hidKeyNameMap.value(key);
    }
    const QString text = names.join(QLatin1Char('+'));
    ui->lineEdit_keyCombination->setMaxLength(qMax(1, text.length()));
    // Only the text is restored; m_SpeciaKeyDec and m_NormalKeyDec stay 0, so OK saves nothing
    // until the combination is recorded again.
    ui->lineEdit_keyCombination->setText(text);
    ui->lineEdit_keyCombination->setFocus();
}

bool DKeyCombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEdit_keyCombination) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_isLineEditFocusIn = true;
            emit sigChangKeyOrCombinationKeyFocusIn(true);
            qDebug() << "------------------------------ Combination Key [FocusIn] --------------------------";
            break;
        case QEvent::FocusOut:
            m_isLineEditFocusIn = false;
            emit sigChangKeyOrCombinationKeyFocusIn(false);
            qDebug() << "------------------------------ Combination Key [FocusOut] --------------------------";
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeats are skipped, so holding a key does not add it again.
            if (m_isLineEditFocusIn && !key->isAutoRepeat()) {
                captureKeyEvent(int(key->nativeVirtualKey()), int(key->nativeModifiers()), key->key(),
                    event->type() == QEvent::KeyPress);
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DKeyCombinationPage::captureKeyEvent(int nativeVirtualKey, int nativeModifiers, int qtKey, bool pressed)
{
    const char *flag = pressed ? "Press" : "Release";
    qDebug() << "----------  vkCode:" << nativeVirtualKey << " modCode:" << nativeModifiers << " keyDec:" << qtKey
             << " flag:" << flag;
    const int vk = DChangeKeyPage::qtKeyToVirtualKey(qtKey);
    qDebug() << "---------- lastKeyDec:" << vk << " flag:" << flag;
    // Releases and keys without an HID usage are ignored; modifiers are recognized by their usage
    // alone, not by nativeModifiers.
    if (!pressed || !vkToHidMap.contains(vk))
        return;
    addCombinationKey(vkToHidMap.value(vk));
}

void DKeyCombinationPage::addCombinationKey(int hidUsage)
{
    // A finished combination clears m_isCombinationRecording, so the next key starts from an empty
    // line edit and zeroed bits.
    if (!m_isCombinationRecording)
        resetRecording();
    m_isCombinationRecording = true;

    const bool isModifier = hidUsage >= 224 && hidUsage <= 231;
    // Example: usage 225 gives bit 1 << 1 = 2, and usage 228 gives 16.
    const int bit = isModifier ? 1 << (hidUsage - 224) : 0;
    if (!isModifier && m_combinationKeyCount == 0) {
        // A combination begins with a modifier.
        emit sigSoftKeyboardClickedKeyReset();
        return;
    }
    qDebug() << "--------------------------charDec:" << hidUsage << " SpeciaKeyDec:" << bit;

    if (!isModifier) {
        // The recording ends at the first non-modifier, whether or not that key has a name.
        m_isCombinationRecording = false;
        if (hidKeyNameMap.contains(hidUsage)) {
            const QString label = hidKeyNameMap.value(hidUsage);
            m_NormalKeyDec = hidUsage;
            qDebug() << "---- KeyCombinationPag => Read usb info data[8]) strKeyChar:" << label;
            appendKeyName(label);
            // The names are cleared, but the line edit keeps the full text until the next key
            // resets it; m_SpeciaKeyDec and m_NormalKeyDec keep the combination for saveKeyInfo.
            m_combinationKeyNames.clear();
            m_combinationKeyCount = 0;
            emit sigSoftKeyboardClickedKeyReset();
            if (m_applyMode == 1)
                saveKeyInfo();
        } else if (m_combinationKeyCount == 2) {
            emit sigResetSoftKeyStatusToDefault(hidUsage);
        }
        return;
    }

    if (m_combinationKeyCount == 2) {
        // A third modifier is refused.
        emit sigResetSoftKeyStatusToDefault(hidUsage);
        return;
    }
    // Repeating a modifier ORs the same bit again, and appendKeyName skips the duplicate name, so
    // L_CTRL pressed twice still counts once.
    m_SpeciaKeyDec |= bit;
    qDebug() << "---- KeyCombinationPag => Read usb info data[5]) charDec:" << bit;
    appendKeyName(modifierName(hidUsage - 224));
}

void DKeyCombinationPage::appendKeyName(QString name)
{
    // Duplicates are dropped, which keeps m_combinationKeyCount equal to the number of distinct
    // keys and keeps the two-modifier limit exact.
    if (m_combinationKeyNames.contains(name))
        return;
    m_combinationKeyNames.append(name);
    m_combinationKeyCount = m_combinationKeyNames.size();
    const QString text = m_combinationKeyNames.join(QLatin1Char('+'));
    ui->lineEdit_keyCombination->setMaxLength(qMax(1, text.length()));
    ui->lineEdit_keyCombination->setText(text);
}

void DKeyCombinationPage::saveKeyInfo()
{
    // Both parts are needed; a combination without a modifier or without a key is not written.
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0)
        return;
    // Example: L_CTRL and L_SHIFT with usage 4 give bits 3 and the value "3,4".
    const QByteArray value = QByteArray::number(m_SpeciaKeyDec) + ',' + QByteArray::number(m_NormalKeyDec);
    const bool saved = DKeyPageCommon::replaceKeyItem(
        m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "2", "1", "1", value);
    // Cleared before the result is reported, so after a failed write the combination has to be
    // recorded again.
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    if (saved) {
        emit sigShoudUpdateKeyboard(m_keyDec);
        emit sigCustomKeyInfoSaveSuccessful();
    } else {
        emit sigCustomKeyInfoSaveFailed(QString());
    }
    // The on-screen keyboard is reset after every save attempt that passed the check above.
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::on_pushButton_OK_clicked() { saveKeyInfo(); }

void DKeyCombinationPage::on_pushButton_Cancel_clicked()
{
    // The on-screen keyboard and the recording are cleared before the parent hears of the cancel.
    emit sigSoftKeyboardClickedKeyReset();
    resetRecording();
    emit sigClickedCancel();
}
