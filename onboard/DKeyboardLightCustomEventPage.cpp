/*
 * Gives one key an on-board back-light event and writes it into the layer file. Each option calls
 * choose with an operateType from 20 to 27 and a value; the close/stop options also pass a mode.
 * With apply mode 1, choose saves at once; otherwise OK saves. The save replaces the key's item
 * through DKeyPageCommon::replaceKeyItem and then emits the update and success signals.
 */
#include "DKeyboardLightCustomEventPage.h"

#include "DDataManager.h"
#include "DKeyPageCommon.h"
#include "ui_DKeyboardLightCustomEventPage.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyboardLightCustomEventPage)
{
    ui->setupUi(this);
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage() { delete ui; }

void DKeyboardLightCustomEventPage::setOperateType(int operateType) { m_operateType = operateType; }

void DKeyboardLightCustomEventPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyboardLightCustomEventPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyboardLightCustomEventPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

// Checking the button by code emits no clicked, so choose is not called and nothing is saved.
void DKeyboardLightCustomEventPage::resetSelection() { ui->radioButton_OverallLightList->setChecked(true); }

void DKeyboardLightCustomEventPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    ui->frame->setVisible(mode != 1);
}

void DKeyboardLightCustomEventPage::changAppTheme()
{
    const ThemeColor &t = DKeyPageCommon::theme();
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
    ui->scrollArea->setStyleSheet(DKeyPageCommon::scrollAreaSheet());
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents{background-color: rgb(%1);}").arg(t.DeviceLeftAreaItemSelectedColor));
}

void DKeyboardLightCustomEventPage::updataAllUI() { ui->retranslateUi(this); }

// The clicked option's operateType replaces any value set by setOperateType. The mode changes only
// when it is given, so only the type-26 options set it.
void DKeyboardLightCustomEventPage::choose(int operateType, int value, int mode)
{
    m_operateType = operateType;
    m_selectValue = value;
    if (mode >= 0)
        m_selectMode = mode;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DKeyboardLightCustomEventPage::on_radioButton_OverallLightList_clicked() { choose(20, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_InteractionLightList_clicked() { choose(20, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_AllLightList_clicked() { choose(20, 2); }

void DKeyboardLightCustomEventPage::on_radioButton_StaticMode_clicked() { choose(20, 3); }

void DKeyboardLightCustomEventPage::on_radioButton_BrightnessUp_clicked() { choose(21, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_BrightnessDown_clicked() { choose(21, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_SpeedAdd_clicked() { choose(22, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_SpeedLessen_clicked() { choose(22, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_DirectionAddOne_clicked() { choose(23, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_DirectionLessenOne_clicked() { choose(23, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_DirectionLoop_clicked() { choose(23, 2); }

void DKeyboardLightCustomEventPage::on_radioButton_FullColor_clicked() { choose(24, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_TopColor_clicked() { choose(24, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_BottomColor_clicked() { choose(24, 2); }

void DKeyboardLightCustomEventPage::on_radioButton_IntoCustomLight01_clicked() { choose(25, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_IntoCustomLight02_clicked() { choose(25, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_CloseAll_clicked() { choose(26, 0, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_CloseBackLight_clicked() { choose(26, 1, 0); }

void DKeyboardLightCustomEventPage::on_radioButton_StopBackLight_clicked() { choose(26, 0, 1); }

void DKeyboardLightCustomEventPage::on_radioButton_LightRecording_clicked() { choose(27, 0); }

// The key's item is replaced; the signals tell the device page only when the
// item was written.
void DKeyboardLightCustomEventPage::on_pushButton_OK_clicked()
{
    // If setOperateType gave a type but no option was clicked, the value is still -1 and nothing
    // is saved.
    if (m_operateType == -1 || m_selectValue == -1)
        return;
    // Only type 26 writes the stored mode; every other type writes 1. Traced values: StopBackLight
    // writes "26", "1", "1", "0"; CloseBackLight writes "26", "1", "0", "1"; SpeedAdd writes "22",
    // "1", "1", "0".
    const int mode = m_operateType == 26 ? m_selectMode : 1;
    const QByteArray layerFile = m_layerFilePath;
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, layerFile.constData(), m_profileIndex, m_keyDec, m_keyCharacter,
            QByteArray::number(m_operateType).constData(), "1", QByteArray::number(mode).constData(),
            QByteArray::number(m_selectValue))) {
        // On failure only this signal is sent, and the key view is not told to update.
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyboardLightCustomEventPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
