/*
 * Resets one key of the current profile to its default by deleting the key's item from the key
 * file, all inside one xmlInterface::Batch in the OK handler. setInterface, setFilePath and
 * setKeyInfo must come first; without a key number, interface or key path OK does nothing. The
 * outcome is reported with the same signals the other key pages use.
 */
#include "DResetDefaultPage.h"

#include "DKeyPageCommon.h"
#include "ui_DResetDefaultPage.h"
#include "xmlInterface.h"

#include <QDebug>

#include <cstring>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    setThemeStyleSheet();
}

DResetDefaultPage::~DResetDefaultPage() { delete ui; }

void DResetDefaultPage::setThemeStyleSheet()
{
    ui->label_3->setStyleSheet(DKeyPageCommon::labelSheet(11));
    ui->label_KeyChar->setStyleSheet(DKeyPageCommon::keyLabelSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DResetDefaultPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_3->setText(tr("Default"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DResetDefaultPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DResetDefaultPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    ui->label_KeyChar->setText(keyCharacter);
}

void DResetDefaultPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DResetDefaultPage::setApplyMode(int mode)
{
    // Stored only: the page saves on OK in both modes.
    m_applyMode = mode;
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qDebug() << "--------------- keyDefault -----------------";
    // Returns quietly: no failure signal is emitted in these cases.
    if (m_keyDec == -1 || !m_xmlInterface || !m_keyFilePath[0])
        return;
    const QByteArray config = QByteArray::number(m_profileIndex);
    const QByteArray code = QByteArray::number(m_keyDec);
    customKeyInfo info;
    // The macro copy and the key's item go in one save.
    xmlInterface::Batch batch;
    if (DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info)
        && std::strcmp(info.operateType, "1") == 0) {
        // Only an item of operate type "1" is treated as a macro binding, and its Value names the
        // macro.
        const int bindings = m_xmlInterface->countMacroBindings(m_keyFilePath, config.constData(), info.Value);
        if (bindings == 1) {
            // The macro is addressed by the integer form of Value rebuilt as decimal text.
            const QByteArray macro = QByteArray::number(DKeyPageCommon::toInt(info.Value));
            m_xmlInterface->removeBindMacro(m_keyFilePath, config.constData(), macro.constData());
        }
    }
    const bool removed = m_xmlInterface->removeKeyItem(m_keyFilePath, config.constData(), code.constData());
    // batch.commit() is evaluated first, so the batch is committed even when removeKeyItem failed;
    // either failure sends an empty notice.
    if (!batch.commit() || !removed) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
