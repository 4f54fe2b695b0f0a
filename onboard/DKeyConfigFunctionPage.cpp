/*
 * Gives one key an on-board keyboard function and writes it into the layer file. Clicking an
 * option calls choose, which records a mode, a value and a pattern. With apply mode 1 it saves at
 * once; otherwise it saves when OK is pressed. The save replaces the key's item through
 * DKeyPageCommon::replaceKeyItem and then emits the update and success signals. Bluetooth is the
 * one option that needs a second click, on a pattern, before anything is saved.
 */
#include "DKeyConfigFunctionPage.h"

#include "DDataManager.h"
#include "DKeyPageCommon.h"
#include "MainHidInterFace.h"
#include "ui_DKeyConfigFunctionPage.h"

#include <QButtonGroup>
#include <QIntValidator>
#include <QScrollBar>

namespace {

// Mode code of the connection switch, the only mode whose saved value also carries the pattern.
const int ConnectionMode = 11;

} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyConfigFunctionPage)
{
    ui->setupUi(this);
    m_mainGroup = new QButtonGroup(this);
    m_mainGroup->setExclusive(true);
    for (QAbstractButton *button : { static_cast<QAbstractButton *>(ui->radioButton_LockKeyboard),
             static_cast<QAbstractButton *>(ui->radioButton_SwitchLoopWin),
             static_cast<QAbstractButton *>(ui->radioButton_LockWin),
             static_cast<QAbstractButton *>(ui->radioButton_UnlockWin),
             static_cast<QAbstractButton *>(ui->radioButton_DefaultLayer),
             static_cast<QAbstractButton *>(ui->radioButton_FNLayer),
             static_cast<QAbstractButton *>(ui->radioButton_FN1Layer),
             static_cast<QAbstractButton *>(ui->radioButton_PowerQuery),
             static_cast<QAbstractButton *>(ui->radioButton_USB), static_cast<QAbstractButton *>(ui->radioButton_24G),
             static_cast<QAbstractButton *>(ui->radioButton_Bluetooth),
             static_cast<QAbstractButton *>(ui->radioButton_LockF1toF12),
             static_cast<QAbstractButton *>(ui->radioButton_Lcd_OpenOrClose),
             static_cast<QAbstractButton *>(ui->radioButton_Lcd_HomeOrView),
             static_cast<QAbstractButton *>(ui->radioButton_LogoAllLight) })
        m_mainGroup->addButton(button);
    // Limits typed input to whole numbers from 0 to 65535.
    ui->lineEdit_PressingTimeNum->setValidator(new QIntValidator(0, 65535, this));
    // Frames start hidden. frame_7 and frame_8 come back only through setInterfaces, and
    // frame_Bluetooth only through the Bluetooth option.
    ui->frame_KeyMode->hide();
    ui->frame_PressingTime->hide();
    ui->frame_MacroKey->hide();
    ui->frame_System->hide();
    ui->frame_Bluetooth->hide();
    ui->frame_7->hide();
    ui->frame_8->hide();
    // Needed here and again after each retranslateUi, because the form's own text for this button
    // lacks the untranslated "Logo " prefix.
    setLogoText();
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage() { delete ui; }

void DKeyConfigFunctionPage::setLogoText()
{
    ui->radioButton_LogoAllLight->setText(QStringLiteral("Logo ") + tr("Overall light"));
}

void DKeyConfigFunctionPage::setOperateType(int operateType) { m_operateType = operateType; }

void DKeyConfigFunctionPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
    // A null interface gives an empty name, so both model-specific frames stay hidden.
    const QString name = hidInterface ? hidInterface->m_strHidName : QString();
    ui->frame_7->setVisible(name == QLatin1String("KBD104BTRGB") || name == QLatin1String("KBD082BTRGB"));
    ui->frame_8->setVisible(name == QLatin1String("KBD107BTRGB"));
}

void DKeyConfigFunctionPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyConfigFunctionPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    // A null path is stored as an empty array, so later constData calls never see null.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

void DKeyConfigFunctionPage::resetSelection()
{
    ui->radioButton_LockKeyboard->setChecked(true);
    ui->lineEdit_PressingTimeNum->clear();
    ui->frame_Bluetooth->hide();
}

void DKeyConfigFunctionPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    ui->frame->setVisible(mode != 1);
}

void DKeyConfigFunctionPage::setUsb24GSwitchHidden(int hidden)
{
    // Any value other than 0 hides both options.
    ui->radioButton_USB->setVisible(hidden == 0);
    ui->radioButton_24G->setVisible(hidden == 0);
}

void DKeyConfigFunctionPage::changAppTheme()
{
    const ThemeColor &t = DKeyPageCommon::theme();
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
    ui->pushButton_PressingTimeSave->setStyleSheet(DKeyPageCommon::buttonSheet());
    ui->lineEdit_PressingTimeNum->setStyleSheet(DKeyPageCommon::captureLineEditSheet());
    ui->scrollArea->setStyleSheet(DKeyPageCommon::scrollAreaSheet());
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents{background-color: rgb(%1);}").arg(t.DeviceLeftAreaItemSelectedColor));
}

void DKeyConfigFunctionPage::updataAllUI()
{
    // retranslateUi sets the logo button's text back to the form's text, so the prefixed text must
    // be applied after it.
    ui->retranslateUi(this);
    setLogoText();
}

void DKeyConfigFunctionPage::choose(int mode, int value, int pattern)
{
    // The pattern defaults to 0, so every option other than a Bluetooth pattern resets it. For
    // example, USB gives mode 11, value 2, pattern 0.
    m_selectMode = mode;
    m_selectValue = value;
    m_selectPattern = pattern;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DKeyConfigFunctionPage::choosePattern(int pattern)
{
    m_selectPattern = pattern;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DKeyConfigFunctionPage::on_radioButton_LockKeyboard_clicked() { choose(0, 0); }

void DKeyConfigFunctionPage::on_radioButton_SwitchLoopKey_clicked() { choose(1, 0); }

void DKeyConfigFunctionPage::on_radioButton_SixKey_clicked() { choose(1, 1); }

void DKeyConfigFunctionPage::on_radioButton_FullKey_clicked() { choose(1, 2); }

void DKeyConfigFunctionPage::on_radioButton_SwitchLoopWin_clicked() { choose(2, 0); }

void DKeyConfigFunctionPage::on_radioButton_LockWin_clicked() { choose(2, 1); }

void DKeyConfigFunctionPage::on_radioButton_UnlockWin_clicked() { choose(2, 2); }

void DKeyConfigFunctionPage::on_pushButton_PressingTimeSave_clicked()
{
    // Mode 3 takes its value from the pressing-time field rather than from the option itself.
    choose(3, DKeyPageCommon::toInt(ui->lineEdit_PressingTimeNum->text().toLatin1().constData()));
}

void DKeyConfigFunctionPage::on_radioButton_MacroKeyEnable_clicked() { choose(7, 0); }

// The layer codes of the keyboard: 1 is the FN layer, 2 the FN1 layer.
void DKeyConfigFunctionPage::on_radioButton_DefaultLayer_clicked() { choose(8, 0); }

void DKeyConfigFunctionPage::on_radioButton_FNLayer_clicked() { choose(8, 1); }

void DKeyConfigFunctionPage::on_radioButton_FN1Layer_clicked() { choose(8, 2); }

void DKeyConfigFunctionPage::on_radioButton_Windows_clicked() { choose(9, 0); }

void DKeyConfigFunctionPage::on_radioButton_MacOS_clicked() { choose(9, 1); }

void DKeyConfigFunctionPage::on_radioButton_IOS_clicked() { choose(9, 2); }

void DKeyConfigFunctionPage::on_radioButton_Android_clicked() { choose(9, 3); }

void DKeyConfigFunctionPage::on_radioButton_PowerQuery_clicked() { choose(10, 0); }

void DKeyConfigFunctionPage::on_radioButton_USB_clicked() { choose(ConnectionMode, 2); }

void DKeyConfigFunctionPage::on_radioButton_24G_clicked() { choose(ConnectionMode, 1); }

// Bluetooth needs a pattern: the patterns open with the first checked, and
// nothing is saved until one of them is clicked.
void DKeyConfigFunctionPage::on_radioButton_Bluetooth_clicked()
{
    // These fields are set directly rather than through choose, so apply mode 1 does not save on
    // this click.
    m_selectMode = ConnectionMode;
    m_selectValue = 0;
    m_selectPattern = 0;
    ui->frame_Bluetooth->show();
    // setChecked does not emit clicked, so pattern 0 here matches Pattern1 without calling
    // choosePattern.
    ui->radioButton_Pattern1->setChecked(true);
    // Scrolls 90 pixels further down so the newly shown pattern frame comes into view. The maximum
    // is raised first because setValue clamps to the current range, and the layout may not have
    // grown yet.
    QScrollBar *bar = ui->scrollArea->verticalScrollBar();
    const int target = bar->value() + 90;
    bar->setMaximum(target);
    bar->setValue(target);
}

void DKeyConfigFunctionPage::on_radioButton_Pattern1_clicked() { choosePattern(0); }

void DKeyConfigFunctionPage::on_radioButton_Pattern2_clicked() { choosePattern(1); }

void DKeyConfigFunctionPage::on_radioButton_Pattern3_clicked() { choosePattern(2); }

void DKeyConfigFunctionPage::on_radioButton_LockF1toF12_clicked() { choose(12, 0); }

void DKeyConfigFunctionPage::on_radioButton_Lcd_OpenOrClose_clicked() { choose(13, 0); }

void DKeyConfigFunctionPage::on_radioButton_Lcd_HomeOrView_clicked() { choose(13, 1); }

void DKeyConfigFunctionPage::on_radioButton_LogoAllLight_clicked() { choose(14, 2); }

// The key's item is replaced; the signals tell the device page only when the
// item was written.
void DKeyConfigFunctionPage::on_pushButton_OK_clicked()
{
    // With no option chosen yet, both fields are still -1 and OK does nothing, emitting no signal.
    if (m_selectMode == -1 || m_selectValue == -1)
        return;
    // Leaving another option checked hides a pattern frame that a Bluetooth click opened earlier.
    if (!ui->radioButton_Bluetooth->isChecked())
        ui->frame_Bluetooth->hide();
    // The value is text. For the connection switch the pattern follows a comma: Bluetooth with
    // Pattern3 gives "0,2", and 2.4G gives "1,0".
    QByteArray value = QByteArray::number(m_selectValue);
    if (m_selectMode == ConnectionMode)
        value += ',' + QByteArray::number(m_selectPattern);
    const QByteArray layerFile = m_layerFilePath;
    // The item always carries operateType "19", the fixed "1", the mode as text and the value
    // built above.
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, layerFile.constData(), m_profileIndex, m_keyDec, m_keyCharacter,
            "19", "1", QByteArray::number(m_selectMode).constData(), value)) {
        // On failure only this signal is sent, and the key view is not told to update.
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyConfigFunctionPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
