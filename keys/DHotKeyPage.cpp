/*
 * Page for choosing one system shortcut for a key. m_choices ties each stored number to a radio
 * button, and buttonForValue and selectedValue translate between the two in either direction.
 * loadKeyInfo clears the buttons and checks the one that matches the stored value; OK reads the
 * checked one back, and saveKeyInfo writes it as operate type "9". Radio clicks change only the
 * selection.
 */
#include "DHotKeyPage.h"

#include "DKeyPageCommon.h"
#include "ui_DHotKeyPage.h"

#include <QRadioButton>

#include <cstring>

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHotKeyPage)
{
    ui->setupUi(this);
    // Number 1 has no entry, so a stored 1 checks no button. The first three buttons are hidden
    // but stay in the list, so their values still load and save.
    m_choices = {
        { 0, ui->radioButton_CloseWindow },
        { 2, ui->radioButton_ShowDesktop },
        { 3, ui->radioButton_OpenMyComputer },
        { 4, ui->radioButton_LockingComputer },
        { 5, ui->radioButton_Copy },
        { 6, ui->radioButton_Cut },
        { 7, ui->radioButton_Paste },
        { 8, ui->radioButton_Find },
        { 9, ui->radioButton_CreateNew },
        { 10, ui->radioButton_Print },
        { 11, ui->radioButton_Save },
    };
    ui->radioButton_CloseWindow->hide();
    ui->radioButton_ShowDesktop->hide();
    ui->radioButton_OpenMyComputer->hide();
    setThemeStyleSheet();
}

DHotKeyPage::~DHotKeyPage() { delete ui; }

void DHotKeyPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DHotKeyPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label->setText(tr("Shortcuts"));
    ui->radioButton_CloseWindow->setText(tr("Close window"));
    ui->radioButton_ShowDesktop->setText(tr("Show desktop"));
    ui->radioButton_OpenMyComputer->setText(tr("Open my computer"));
    ui->radioButton_LockingComputer->setText(tr("Lock computer"));
    ui->radioButton_Copy->setText(tr("Copy"));
    ui->radioButton_Cut->setText(tr("Cut"));
    ui->radioButton_Paste->setText(tr("Stick"));
    ui->radioButton_Find->setText(tr("Find"));
    ui->radioButton_CreateNew->setText(tr("New"));
    ui->radioButton_Print->setText(tr("Print"));
    ui->radioButton_Save->setText(tr("Save"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DHotKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DHotKeyPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DHotKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

QRadioButton *DHotKeyPage::buttonForValue(int value) const
{
    // Linear search in list order; the first pair with the value wins.
    for (const auto &choice : m_choices) {
        if (choice.first == value)
            return choice.second;
    }
    return nullptr;
}

int DHotKeyPage::selectedValue() const
{
    // Returns the value of the first checked button in m_choices order.
    for (const auto &choice : m_choices) {
        if (choice.second->isChecked())
            return choice.first;
    }
    return -1;
}

void DHotKeyPage::clearSelection()
{
    // Exclusive radio buttons refuse to be unchecked one by one.
    for (const auto &choice : m_choices) {
        // Exclusivity is restored right after, so the buttons act as a group again for the user's
        // clicks.
        choice.second->setAutoExclusive(false);
        choice.second->setChecked(false);
        choice.second->setAutoExclusive(true);
    }
}

void DHotKeyPage::loadKeyInfo()
{
    // Clearing first means a stored value without a button leaves nothing checked, so
    // selectedValue gives -1 and OK does nothing.
    clearSelection();
    customKeyInfo info;
    const bool hasItem = DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info);
    // A missing entry, or one stored with another operate type, falls back to the button of value
    // 2, so OK then saves 2.
    if (!hasItem || std::strcmp(info.operateType, "9") != 0) {
        ui->radioButton_ShowDesktop->setChecked(true);
        return;
    }
    if (QRadioButton *button = buttonForValue(DKeyPageCommon::toInt(info.Value)))
        button->setChecked(true);
}

void DHotKeyPage::saveKeyInfo(int value)
{
    // Fields: operate type "9", repeat "1", mode "1", and the value as decimal text, e.g. Copy's 5
    // becomes "5". A failed write emits an empty notice and sends no keyboard update.
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "9",
            "1", "1", QByteArray::number(value))) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DHotKeyPage::on_pushButton_OK_clicked()
{
    const int value = selectedValue();
    // -1 means no button is checked, so nothing is written.
    if (value < 0)
        return;
    saveKeyInfo(value);
}

void DHotKeyPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }

void DHotKeyPage::onChoiceClicked()
{
    // Only OK saves on this page.
}

// Each radio slot only forwards to onChoiceClicked, so a click changes the selection and writes
// nothing.
void DHotKeyPage::on_radioButton_CloseWindow_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_ShowDesktop_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_OpenMyComputer_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_LockingComputer_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Copy_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Cut_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Paste_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Find_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_CreateNew_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Print_clicked() { onChoiceClicked(); }

void DHotKeyPage::on_radioButton_Save_clicked() { onChoiceClicked(); }
