/*
 * Lets the user pick a side-light action for one key and writes it to that key's item in the layer
 * file. Each radio button calls choose with an operateType and a value, plus a mode for type 34.
 * On OK the choice goes to DKeyPageCommon::replaceKeyItem, using the xml interface, layer path and
 * key set beforehand through setInterfaces, setFilePath and setKeyInfo. With apply mode 1, every
 * choice is saved at once.
 */
#include "DSideLightCustomEventPage.h"

#include "DKeyPageCommon.h"
#include "ui_DSideLightCustomEventPage.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSideLightCustomEventPage)
{
    ui->setupUi(this);
}

DSideLightCustomEventPage::~DSideLightCustomEventPage() { delete ui; }

void DSideLightCustomEventPage::setOperateType(int operateType) { m_operateType = operateType; }

void DSideLightCustomEventPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DSideLightCustomEventPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DSideLightCustomEventPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    // A null path is stored as an empty array.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

// setChecked does not emit clicked, so the stored choice stays as it was until the user clicks.
void DSideLightCustomEventPage::resetSelection() { ui->radioButton_OverallLightList->setChecked(true); }

void DSideLightCustomEventPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // Mode 1 hides ui->frame, which holds the page's styled buttons, because each choice is saved
    // immediately.
    ui->frame->setVisible(mode != 1);
}

void DSideLightCustomEventPage::changAppTheme()
{
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DSideLightCustomEventPage::updataAllUI() { ui->retranslateUi(this); }

void DSideLightCustomEventPage::choose(int operateType, int value, int mode)
{
    m_operateType = operateType;
    m_selectValue = value;
    // A negative mode leaves the previous mode in place. Only the type-34 buttons pass one.
    if (mode >= 0)
        m_selectMode = mode;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DSideLightCustomEventPage::on_radioButton_OverallLightList_clicked() { choose(30, 0); }

void DSideLightCustomEventPage::on_radioButton_InteractionLightList_clicked() { choose(30, 1); }

void DSideLightCustomEventPage::on_radioButton_AllLightList_clicked() { choose(30, 2); }

void DSideLightCustomEventPage::on_radioButton_BrightnessUp_clicked() { choose(31, 0); }

void DSideLightCustomEventPage::on_radioButton_BrightnessDown_clicked() { choose(31, 1); }

void DSideLightCustomEventPage::on_radioButton_SpeedAdd_clicked() { choose(32, 0); }

void DSideLightCustomEventPage::on_radioButton_SpeedLessen_clicked() { choose(32, 1); }

void DSideLightCustomEventPage::on_radioButton_FullColor_clicked() { choose(33, 0); }

void DSideLightCustomEventPage::on_radioButton_TopColor_clicked() { choose(33, 1); }

void DSideLightCustomEventPage::on_radioButton_BottomColor_clicked() { choose(33, 2); }

// Both type-34 choices carry a mode: Close sends value 2 with mode 0, and Stop sends value 0 with
// mode 1.
void DSideLightCustomEventPage::on_radioButton_CloseSideLight_clicked() { choose(34, 2, 0); }

void DSideLightCustomEventPage::on_radioButton_StopSideLight_clicked() { choose(34, 0, 1); }

// The key's item is replaced; the signals tell the device page only when the
// item was written.
void DSideLightCustomEventPage::on_pushButton_OK_clicked()
{
    // -1 marks that nothing has been chosen, and nothing is written then.
    if (m_operateType == -1 || m_selectValue == -1)
        return;
    // The stored mode is written only for type 34. Every other type writes mode 1.
    const int mode = m_operateType == 34 ? m_selectMode : 1;
    // The local copy keeps the pointer from constData valid for the whole call.
    const QByteArray layerFile = m_layerFilePath;
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, layerFile.constData(), m_profileIndex, m_keyDec, m_keyCharacter,
            QByteArray::number(m_operateType).constData(), "1", QByteArray::number(mode).constData(),
            QByteArray::number(m_selectValue))) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    // After a successful write, the keyboard is refreshed before success is reported. On failure,
    // only the failure signal is sent, with empty text.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DSideLightCustomEventPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
