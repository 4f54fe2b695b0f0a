/*
 * Editor page for a key that makes a chosen profile current. After setInterface, setKeyInfo and
 * setFilePath, loadKeyInfo fills the combo box from the key file's profile list and preselects the
 * profile the key already switches to. OK writes the key item with operate type "7" and the chosen
 * profile index, then signals the keyboard update and success. Cancel only signals.
 */
#include "DChangProfilePage.h"

#include "DKeyPageCommon.h"
#include "ui_DChangProfilePage.h"
#include "xmlInterface.h"

#include <QSignalBlocker>

#include <cstring>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    setThemeStyleSheet();
}

DChangProfilePage::~DChangProfilePage() { delete ui; }

void DChangProfilePage::setThemeStyleSheet()
{
    ui->label_2->setStyleSheet(DKeyPageCommon::labelSheet());
    ui->comboBox_Profile->setStyleSheet(DKeyPageCommon::comboSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DChangProfilePage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_2->setText(tr("Assign proFile"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DChangProfilePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DChangProfilePage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DChangProfilePage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DChangProfilePage::loadKeyInfo()
{
    // Blocks currentIndexChanged while the list is cleared, filled and preselected.
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    if (m_xmlInterface && m_keyFilePath[0]) {
        IndexNameList list;
        m_xmlInterface->readProfileList(m_keyFilePath, list);
        for (const auto &entry : list) {
            const QString index = QString::fromUtf8(entry.first.c_str());
            const QString name = QString::fromUtf8(entry.second.c_str());
            // The visible text is the profile name; the item data holds its index as a string.
            ui->comboBox_Profile->addItem(name, index);
        }
    }
    ui->comboBox_Profile->setCurrentIndex(0);
    customKeyInfo info;
    // Preselects only when the key's stored item has operate type "7"; otherwise the first entry
    // stays selected.
    if (DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info)
        && std::strcmp(info.operateType, "7") == 0) {
        // By index: two profiles may share a name.
        const int target = DKeyPageCommon::toInt(info.Value);
        for (int entry = 0; entry < ui->comboBox_Profile->count(); ++entry) {
            // Compares the stored index with each entry's data, not its name, so profiles with the
            // same name stay apart.
            if (ui->comboBox_Profile->itemData(entry).toString().toInt() == target) {
                ui->comboBox_Profile->setCurrentIndex(entry);
                break;
            }
        }
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(const QString &) { }

void DChangProfilePage::on_pushButton_OK_clicked()
{
    const int entry = ui->comboBox_Profile->currentIndex();
    // An empty combo gives entry -1 and target 0, and non-numeric data converts to 0; both are
    // refused below with a notice.
    const int target = entry >= 0 ? ui->comboBox_Profile->itemData(entry).toString().toInt() : 0;
    if (target < 1) {
        emit sigCustomKeyInfoSaveFailed(tr("No profile to switch to"));
        return;
    }
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "7",
            "1", "1", QByteArray::number(target))) {
        // An empty notice tells the receiver that the write failed rather than being refused.
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    // The keyboard update is signalled before success, and only after the item was written.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DChangProfilePage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
