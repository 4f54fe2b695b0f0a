/*
 * Lets the user bind one multimedia function to a key and keeps it in the key file as an item of
 * operate type "3" holding the chosen entry's number. m_choices pairs each number with its radio
 * button, and buttonForValue and selectedValue scan it in order to convert either way.
 * setInterface, setFilePath and setKeyInfo must come before loadKeyInfo or a save, which use the
 * xml interface, key path and key number they store. loadKeyInfo also decides from m_hidDeviceType
 * which entries show, so that field must be set before loading. In apply mode 1 each click on an
 * entry saves at once.
 */
#include "DMultimediaPage.h"

#include "DKeyPageCommon.h"
#include "ui_DMultimediaPage.h"

#include <QRadioButton>

#include <cstring>

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMultimediaPage)
{
    ui->setupUi(this);
    // These numbers are the stored values; the list has no 7, so an item holding 7 matches no
    // entry.
    m_choices = {
        { 0, ui->radioButton_volAdd },
        { 1, ui->radioButton_volLower },
        { 2, ui->radioButton_mute },
        { 3, ui->radioButton_playOrPause },
        { 4, ui->radioButton_next },
        { 5, ui->radioButton_previous },
        { 6, ui->radioButton_videoStop },
        { 8, ui->radioButton_Player },
        { 9, ui->radioButton_Calculator },
        { 10, ui->radioButton_Computer },
        { 11, ui->radioButton_Browser },
        { 12, ui->radioButton_Email },
        { 13, ui->radioButton_ScreenBrightnessAdd },
        { 14, ui->radioButton_ScreenBrightnessLess },
        { 15, ui->radioButton_wwwSearch },
    };
    // These four entries start hidden and nothing in this class shows them again, yet loadKeyInfo
    // still checks one when the stored value points at it, and selectedValue then returns its
    // number.
    ui->radioButton_Calculator->hide();
    ui->radioButton_Computer->hide();
    ui->radioButton_Browser->hide();
    ui->radioButton_Email->hide();
    setThemeStyleSheet();
}

DMultimediaPage::~DMultimediaPage() { delete ui; }

void DMultimediaPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::radioSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DMultimediaPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_6->setText(tr("Multimedia"));
    ui->radioButton_volAdd->setText(tr("Volume Up"));
    ui->radioButton_volLower->setText(tr("Volume Down"));
    ui->radioButton_mute->setText(tr("Mute"));
    ui->radioButton_playOrPause->setText(tr("Play/Pause"));
    ui->radioButton_next->setText(tr("Next track"));
    ui->radioButton_previous->setText(tr("Prev track"));
    ui->radioButton_videoStop->setText(tr("Stop"));
    ui->radioButton_Player->setText(tr("Player"));
    ui->radioButton_Calculator->setText(tr("Calculator"));
    ui->radioButton_Computer->setText(tr("Computer"));
    ui->radioButton_Browser->setText(tr("Browser"));
    ui->radioButton_Email->setText(tr("Email"));
    ui->radioButton_ScreenBrightnessAdd->setText(tr("Screen brightness+"));
    ui->radioButton_ScreenBrightnessLess->setText(tr("Screen brightness-"));
    ui->radioButton_wwwSearch->setText(tr("Search"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DMultimediaPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMultimediaPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMultimediaPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DMultimediaPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // Mode 1 hides the frame with OK and Cancel; onChoiceClicked then saves on each click instead.
    ui->frame->setVisible(mode != 1);
}

QRadioButton *DMultimediaPage::buttonForValue(int value) const
{
    for (const auto &choice : m_choices) {
        if (choice.first == value)
            return choice.second;
    }
    return nullptr;
}

int DMultimediaPage::selectedValue() const
{
    for (const auto &choice : m_choices) {
        if (choice.second->isChecked())
            return choice.first;
    }
    return -1;
}

void DMultimediaPage::clearSelection()
{
    // Exclusive radio buttons refuse to be unchecked one by one.
    for (const auto &choice : m_choices) {
        choice.second->setAutoExclusive(false);
        choice.second->setChecked(false);
        // Restoring exclusivity keeps later user clicks down to one checked entry.
        choice.second->setAutoExclusive(true);
    }
}

void DMultimediaPage::loadKeyInfo()
{
    clearSelection();
    // Evaluated on every load, so a page reused for another device type updates; with the default
    // m_hidDeviceType of 1, Search and both brightness entries are hidden.
    const bool wireless = m_hidDeviceType == 3;
    ui->radioButton_wwwSearch->setVisible(wireless);
    ui->radioButton_ScreenBrightnessAdd->setVisible(wireless);
    ui->radioButton_ScreenBrightnessLess->setVisible(wireless);
    customKeyInfo info;
    const bool hasItem = DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info);
    // With no item, or an item of another operate type, Play/Pause is checked as the default
    // choice.
    if (!hasItem || std::strcmp(info.operateType, "3") != 0) {
        ui->radioButton_playOrPause->setChecked(true);
        return;
    }
    // E.g. Value "4" checks Next track; a value with no entry, such as 7, leaves nothing checked.
    if (QRadioButton *button = buttonForValue(DKeyPageCommon::toInt(info.Value)))
        button->setChecked(true);
}

void DMultimediaPage::saveKeyInfo(int value)
{
    // Written as operate type "3", the two fixed "1" fields, and the chosen number as decimal
    // text.
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "3",
            "1", "1", QByteArray::number(value))) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    // The keyboard refresh signal precedes the success signal.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DMultimediaPage::on_pushButton_OK_clicked()
{
    const int value = selectedValue();
    // -1 means no entry is checked; the press is then ignored without any signal.
    if (value < 0)
        return;
    saveKeyInfo(value);
}

void DMultimediaPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }

void DMultimediaPage::onChoiceClicked()
{
    // With the button row hidden a choice is saved at once.
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMultimediaPage::on_radioButton_volAdd_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_volLower_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_mute_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_playOrPause_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_next_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_previous_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_videoStop_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_Player_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_Calculator_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_Computer_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_Browser_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_Email_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_ScreenBrightnessAdd_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_ScreenBrightnessLess_clicked() { onChoiceClicked(); }

void DMultimediaPage::on_radioButton_wwwSearch_clicked() { onChoiceClicked(); }
