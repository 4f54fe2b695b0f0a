/*
 * Lets the user bind one mouse function to a key and keeps it in the key file as an item of
 * operate type "4" whose value is the chosen entry's number. m_choices pairs each number with its
 * radio button, and buttonForValue and selectedValue scan it in order to convert either way.
 * setInterface, setFilePath and setKeyInfo must run before loadKeyInfo or a save, because both use
 * the xml interface, key path and key number those setters store. In apply mode 1 every click on
 * an entry saves at once; otherwise only OK saves.
 */
#include "DMouseKeyPage.h"

#include "DKeyPageCommon.h"
#include "ui_DMouseKeyPage.h"

#include <QRadioButton>

#include <cstring>

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseKeyPage)
{
    ui->setupUi(this);
    // These numbers are what is written to and read from the file, so renumbering one makes
    // existing items select a different entry.
    m_choices = {
        { 0, ui->radioButton_mouseLeft },
        { 1, ui->radioButton_mouseCenter },
        { 2, ui->radioButton_mouseRight },
        { 3, ui->radioButton_mouseWheelUp },
        { 4, ui->radioButton_mouseWheelDown },
        { 5, ui->radioButton_Going },
        { 6, ui->radioButton_Return },
        { 7, ui->radioButton_SniperKey },
    };
    // Sniper Key starts hidden, and only setHidType can show it again.
    ui->radioButton_SniperKey->hide();
    setThemeStyleSheet();
}

DMouseKeyPage::~DMouseKeyPage() { delete ui; }

void DMouseKeyPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DMouseKeyPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_7->setText(tr("Mouse Key"));
    ui->radioButton_mouseLeft->setText(tr("Mouse Left"));
    ui->radioButton_mouseCenter->setText(tr("Mouse Center"));
    ui->radioButton_mouseRight->setText(tr("Mouse Right"));
    ui->radioButton_mouseWheelUp->setText(tr("Wheel Up"));
    ui->radioButton_mouseWheelDown->setText(tr("Wheel Down"));
    ui->radioButton_Going->setText(tr("Mouse left side key-Go"));
    ui->radioButton_Return->setText(tr("Mouse left side key-Back"));
    ui->radioButton_SniperKey->setText(tr("Sniper Key"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DMouseKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMouseKeyPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMouseKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DMouseKeyPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // Mode 1 hides the frame that holds OK and Cancel, which is why onChoiceClicked saves directly
    // in that mode.
    ui->frame->setVisible(mode != 1);
}

void DMouseKeyPage::setHidType(int hidType) { ui->radioButton_SniperKey->setVisible(hidType == 1); }

QRadioButton *DMouseKeyPage::buttonForValue(int value) const
{
    for (const auto &choice : m_choices) {
        if (choice.first == value)
            return choice.second;
    }
    return nullptr;
}

int DMouseKeyPage::selectedValue() const
{
    for (const auto &choice : m_choices) {
        if (choice.second->isChecked())
            return choice.first;
    }
    return -1;
}

void DMouseKeyPage::clearSelection()
{
    // Exclusive radio buttons refuse to be unchecked one by one.
    for (const auto &choice : m_choices) {
        choice.second->setAutoExclusive(false);
        choice.second->setChecked(false);
        // Exclusivity is switched back on so later user clicks still leave only one entry checked.
        choice.second->setAutoExclusive(true);
    }
}

void DMouseKeyPage::loadKeyInfo()
{
    clearSelection();
    customKeyInfo info;
    const bool hasItem = DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info);
    // A missing item, or one of another operate type, falls back to Mouse Left, so the page never
    // opens with nothing checked.
    if (!hasItem || std::strcmp(info.operateType, "4") != 0) {
        ui->radioButton_mouseLeft->setChecked(true);
        return;
    }
    // For example Value "2" checks Mouse Right, while a value with no pair in m_choices leaves
    // every entry unchecked after clearSelection.
    if (QRadioButton *button = buttonForValue(DKeyPageCommon::toInt(info.Value)))
        button->setChecked(true);
}

void DMouseKeyPage::saveKeyInfo(int value)
{
    // The item is rewritten with operate type "4", the two fixed "1" fields and the value as
    // decimal text, e.g. 6 becomes "6".
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "4",
            "1", "1", QByteArray::number(value))) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    // The keyboard refresh signal goes out before the success signal.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DMouseKeyPage::on_pushButton_OK_clicked()
{
    const int value = selectedValue();
    // Negative only when no entry is checked; then nothing is written and no signal is emitted.
    if (value < 0)
        return;
    saveKeyInfo(value);
}

void DMouseKeyPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }

void DMouseKeyPage::onChoiceClicked()
{
    // With the button row hidden a choice is saved at once.
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMouseKeyPage::on_radioButton_mouseLeft_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_mouseCenter_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_mouseRight_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_mouseWheelUp_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_mouseWheelDown_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_Going_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_Return_clicked() { onChoiceClicked(); }

void DMouseKeyPage::on_radioButton_SniperKey_clicked() { onChoiceClicked(); }
