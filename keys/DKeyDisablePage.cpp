/*
 * Page that disables a key: it only shows the key's character, and on OK it writes an entry with
 * operate type "5" and value "-1" through DKeyPageCommon. It reads nothing back from the key file.
 */
#include "DKeyDisablePage.h"

#include "DKeyPageCommon.h"
#include "ui_DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    setThemeStyleSheet();
}

DKeyDisablePage::~DKeyDisablePage() { delete ui; }

void DKeyDisablePage::setThemeStyleSheet()
{
    ui->label_3->setStyleSheet(DKeyPageCommon::labelSheet(11));
    ui->label_KeyChar->setStyleSheet(DKeyPageCommon::keyLabelSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DKeyDisablePage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_3->setText(tr("Disable Key"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyDisablePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyDisablePage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    // The label is updated only here, so it names whichever key was set last.
    ui->label_KeyChar->setText(keyCharacter);
}

void DKeyDisablePage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DKeyDisablePage::loadKeyInfo()
{
    // The page shows no stored state.
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    // Repeat "1" and mode "1" match the other pages; a failed write emits an empty notice and
    // skips the keyboard update.
    if (!DKeyPageCommon::replaceKeyItem(
            m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "5", "1", "1", "-1")) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyDisablePage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
