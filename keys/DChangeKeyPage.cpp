/*
 * Page for remapping one key to another. The target is captured from a real key press on the line
 * edit (eventFilter, then captureKeyEvent, then Qt key to virtual key to HID usage through
 * vkToHidMap) or handed in as a usage by takeSoftKey. Both paths end in setCapturedKey, which
 * shows the usage's name from hidKeyNameMap and keeps the usage in m_targetKeyDec until OK writes
 * it through DKeyPageCommon as operate type "0". The caller sets the interfaces, key and file
 * paths before loadKeyInfo, because reading needs m_xmlInterface and m_keyFilePath.
 */
#include "DChangeKeyPage.h"

#include "DKeyPageCommon.h"
#include "QtKeyVirtualKeyTable.h"
#include "ui_DChangeKeyPage.h"

#include <QDebug>
#include <QKeyEvent>
#include <QTimer>

#include <cstring>

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DChangeKeyPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The filter sees the line edit's focus and key events before the line edit itself handles
    // them.
    ui->lineEdit_changForKey->installEventFilter(this);
    setThemeStyleSheet();
}

DChangeKeyPage::~DChangeKeyPage() { delete ui; }

void DChangeKeyPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::captureLineEditSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DChangeKeyPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_4->setText(tr("Remap Key"));
    ui->lineEdit_changForKey->setPlaceholderText(tr("Remap with key ？"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DChangeKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DChangeKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DChangeKeyPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // Mode 1 hides the OK/Cancel frame because setCapturedKey then saves as soon as a key is
    // captured.
    ui->frame->setVisible(mode != 1);
}

void DChangeKeyPage::loadKeyInfo()
{
    // Clearing the target means OK does nothing until a new key is captured; the name read from
    // the file is shown but not saved again.
    m_targetKeyDec = -1;
    ui->lineEdit_changForKey->clear();
    customKeyInfo info;
    if (!DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info))
        return;
    // Only an entry stored with operate type "0" is shown; a missing entry or one of another type
    // leaves the edit empty.
    if (std::strcmp(info.operateType, "0") != 0)
        return;
    const int target = DKeyPageCommon::toInt(info.Value);
    if (hidKeyNameMap.contains(target)) {
        const QString label = hidKeyNameMap.value(target);
        // The max length is set before setText so the label is not cut; qMax keeps the limit at 1
        // or more for an empty name.
        ui->lineEdit_changForKey->setMaxLength(qMax(1, label.length()));
        ui->lineEdit_changForKey->setText(label);
    }
    ui->lineEdit_changForKey->setFocus();
}

int DChangeKeyPage::qtKeyToVirtualKey(int qtKey) { return QtKeyVirtualKeyTable::captureCode(qtKey); }

bool DChangeKeyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEdit_changForKey) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_isLineEditFocusIn = true;
            emit sigChangKeyOrCombinationKeyFocusIn(true);
            qDebug() << "------------------------------ Chang Key [FocusIn] --------------------------";
            break;
        case QEvent::FocusOut:
            m_isLineEditFocusIn = false;
            emit sigChangKeyOrCombinationKeyFocusIn(false);
            qDebug() << "------------------------------ Chang Key [FocusOut] --------------------------";
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeats are dropped so holding a key captures it once; KeyRelease also reaches
            // captureKeyEvent but is ignored there.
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
    // The base filter does not consume the event, so the line edit still handles the press, which
    // is why setCapturedKey restores its text later.
    return QWidget::eventFilter(watched, event);
}

void DChangeKeyPage::captureKeyEvent(int nativeVirtualKey, int nativeModifiers, int qtKey, bool pressed)
{
    const char *flag = pressed ? "Press" : "Release";
    qDebug() << "----------  vkCode:" << nativeVirtualKey << " modCode:" << nativeModifiers << " keyDec:" << qtKey
             << " flag:" << flag;
    const int vk = qtKeyToVirtualKey(qtKey);
    qDebug() << "---------- lastKeyDec:" << vk << " flag:" << flag;
    // Only presses whose virtual key has an HID usage in vkToHidMap count; releases and unmapped
    // keys stop here.
    if (!pressed || !vkToHidMap.contains(vk))
        return;
    const int hid = vkToHidMap.value(vk);
    if (hidKeyNameMap.contains(hid))
        ui->lineEdit_changForKey->setMaxLength(qMax(1, hidKeyNameMap.value(hid).length()));
    setCapturedKey(hid);
}

void DChangeKeyPage::setCapturedKey(int hidUsage)
{
    // Capturing the current target again is ignored, so in mode 1 the same key is not saved twice
    // in a row; a usage with no name is ignored too.
    if (hidUsage == m_targetKeyDec || !hidKeyNameMap.contains(hidUsage))
        return;
    const QString label = hidKeyNameMap.value(hidUsage);
    ui->lineEdit_changForKey->clear();
    ui->lineEdit_changForKey->setMaxLength(qMax(1, label.length()));
    ui->lineEdit_changForKey->setText(label);
    // m_targetKeyText keeps the label for onSetTextToLineEdit, which runs 200 ms later and
    // overwrites whatever the line edit typed in the meantime.
    m_targetKeyText = label;
    // Undo whatever the line edit itself does with the key press.
    QTimer::singleShot(200, this, SLOT(onSetTextToLineEdit()));
    m_targetKeyDec = hidUsage;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DChangeKeyPage::onSetTextToLineEdit()
{
    ui->lineEdit_changForKey->clear();
    ui->lineEdit_changForKey->setText(m_targetKeyText);
}

void DChangeKeyPage::on_pushButton_OK_clicked()
{
    // -1 means no key has been captured since loadKeyInfo or the last successful save.
    if (m_targetKeyDec == -1)
        return;
    // Written fields: operate type "0", repeat "1", mode "1", and the usage as decimal text, e.g.
    // usage 4 becomes "4".
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "0",
            "1", "1", QByteArray::number(m_targetKeyDec))) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
    // The target is reset only after success, so a failed write keeps it and OK can retry; a
    // second OK after a success does nothing.
    m_targetKeyDec = -1;
}

void DChangeKeyPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
