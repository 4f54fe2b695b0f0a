#include "DChangeKeyPage.h"

#include "DKeyPageCommon.h"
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
    ui->frame->setVisible(mode != 1);
}

void DChangeKeyPage::loadKeyInfo()
{
    m_targetKeyDec = -1;
    ui->lineEdit_changForKey->clear();
    customKeyInfo info;
    if (!DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info))
        return;
    if (std::strcmp(info.operateType, "0") != 0)
        return;
    const int target = DKeyPageCommon::toInt(info.Value);
    if (hidKeyNameMap.contains(target)) {
        const QString label = hidKeyNameMap.value(target);
        ui->lineEdit_changForKey->setMaxLength(qMax(1, label.length()));
        ui->lineEdit_changForKey->setText(label);
    }
    ui->lineEdit_changForKey->setFocus();
}

int DChangeKeyPage::qtKeyToVirtualKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Apostrophe:
        return 222;
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
        return 999;
    case Qt::Key_Enter:
        return 998;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Shift:
        return 160;
    case Qt::Key_Control:
        return 91;
    case Qt::Key_Meta:
        return 162;
    case Qt::Key_Alt:
        return 164;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Menu:
        return 93;
    default:
        return 0;
    }
}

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

void DChangeKeyPage::captureKeyEvent(int nativeVirtualKey, int nativeModifiers, int qtKey, bool pressed)
{
    const char *flag = pressed ? "Press" : "Release";
    qDebug() << "----------  vkCode:" << nativeVirtualKey << " modCode:" << nativeModifiers << " keyDec:" << qtKey
             << " flag:" << flag;
    const int vk = qtKeyToVirtualKey(qtKey);
    qDebug() << "---------- lastKeyDec:" << vk << " flag:" << flag;
    if (!pressed || !vkToHidMap.contains(vk))
        return;
    const int hid = vkToHidMap.value(vk);
    if (hidKeyNameMap.contains(hid))
        ui->lineEdit_changForKey->setMaxLength(qMax(1, hidKeyNameMap.value(hid).length()));
    setCapturedKey(hid);
}

void DChangeKeyPage::setCapturedKey(int hidUsage)
{
    if (hidUsage == m_targetKeyDec || !hidKeyNameMap.contains(hidUsage))
        return;
    const QString label = hidKeyNameMap.value(hidUsage);
    ui->lineEdit_changForKey->clear();
    ui->lineEdit_changForKey->setMaxLength(qMax(1, label.length()));
    ui->lineEdit_changForKey->setText(label);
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
    if (m_targetKeyDec == -1)
        return;
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "0",
            "1", "1", QByteArray::number(m_targetKeyDec)))
        return;
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
    m_targetKeyDec = -1;
}

void DChangeKeyPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
