/*
 * Binds a key to a macro of the macro file, with play mode 1 to 4 and, for mode 2, a repeat count
 * from 1 to 255. The combo's item text is the macro name and its item data is the index as text.
 * loadKeyInfo resets the controls and refills the list, then restores mode, count and macro from
 * an item of operate type "1", all with signals blocked. OK, or in apply mode 1 any change of a
 * radio, the count or the macro, calls saveKeyInfo. saveKeyInfo checks the macro exists and, in
 * one batch, writes the key's item and, when no key of the configuration uses the macro yet, a
 * copy of its events.
 */
#include "DMacroCmdPage.h"

#include "DDataManager.h"
#include "DKeyPageCommon.h"
#include "ui_DMacroCmdPage.h"
#include "xmlInterface.h"

#include <QDebug>
#include <QIntValidator>
#include <QSignalBlocker>

#include <cstring>
#include <list>

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroCmdPage)
{
    ui->setupUi(this);
    // The top of 255 matches the clamp in on_lineEdit_playMany_textChanged and in OK.
    ui->lineEdit_playMany->setValidator(new QIntValidator(1, 255, ui->lineEdit_playMany));
    ui->radioButton_playMany->setToolTip(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setToolTip(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setToolTip(tr("Play while assigned key is pressed"));
    setThemeStyleSheet();
}

DMacroCmdPage::~DMacroCmdPage() { delete ui; }

void DMacroCmdPage::setThemeStyleSheet()
{
    const ThemeColor &t = DKeyPageCommon::theme();
    // %1 is the text colour, used for text and border alike; %2 is the background, %3 the font
    // family, and %4 the checked colour for hover and pressed borders.
    setStyleSheet(DKeyPageCommon::radioSheet()
        + QStringLiteral("QLineEdit{color: rgb(%1); border: 1px solid rgb(%1); background-color: rgb(%2); "
                         "font: 75 10pt \"%3\";}"
                         "QLineEdit:hover{border: 1px solid rgb(%4);}"
                         "QLineEdit:pressed{border: 1px solid rgb(%4);}")
              .arg(t.TextDefaultColor, t.MacroLeftBgColor, t.TextFont, t.TextCheckedColor));
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{background-color: rgb(0, 0, 0, 1);}"));
    ui->comboBox_Macro->setStyleSheet(DKeyPageCommon::comboSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DMacroCmdPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label->setText(tr("Play Type"));
    ui->radioButton_playOne->setText(tr("Play once"));
    ui->radioButton_playMany->setText(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setText(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setText(tr("Play while assigned key is pressed"));
    ui->radioButton_playMany->setToolTip(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setToolTip(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setToolTip(tr("Play while assigned key is pressed"));
    ui->label_2->setText(tr("Assign Macro"));
    ui->label_3->setText(tr("Play Number"));
    ui->lineEdit_playMany->setPlaceholderText(tr("Play Number 1,2,3..."));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
    // A re-translation never stores anything.
    const QSignalBlocker blocker(ui->lineEdit_playMany);
    ui->lineEdit_playMany->clear();
}

void DMacroCmdPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMacroCmdPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMacroCmdPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DMacroCmdPage::setApplyMode(int mode)
{
    m_applyMode = mode;
    // In apply mode 1 the OK/Cancel frame is hidden, because every control change saves at once.
    ui->frame->setVisible(mode != 1);
}

void DMacroCmdPage::loadMacroList()
{
    ui->comboBox_Macro->clear();
    // Without an xml interface or a macro path, the combo stays empty.
    if (!m_xmlInterface || !m_macroFilePath[0])
        return;
    IndexNameList list;
    m_xmlInterface->readMacroList(m_macroFilePath, list);
    for (const auto &entry : list) {
        const QString index = QString::fromUtf8(entry.first.c_str());
        const QString name = QString::fromUtf8(entry.second.c_str());
        // The index is kept as item data, so a macro is found by its index rather than by a name
        // that two macros may share. toInt gives 0 for an index that is not a number.
        ui->comboBox_Macro->addItem(name, index);
        m_macroNameMap.insert(index.toInt(), name);
    }
}

void DMacroCmdPage::showPlayMode(int mode)
{
    // Only mode 2 shows and enables the count field.
    const bool many = mode == 2;
    ui->frame_5->setVisible(many);
    ui->lineEdit_playMany->setEnabled(many);
}

void DMacroCmdPage::loadKeyInfo()
{
    // These blockers last until the function returns, so refilling the controls never triggers a
    // save in apply mode 1.
    const QSignalBlocker comboBlocker(ui->comboBox_Macro);
    const QSignalBlocker countBlocker(ui->lineEdit_playMany);
    macroIndex = 0;
    m_repeatCount = 1;
    m_playMode = 1;
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    loadMacroList();
    // Selects the first macro by default; on an empty list the index stays -1.
    ui->comboBox_Macro->setCurrentIndex(0);

    customKeyInfo info;
    if (!DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info)
        || std::strcmp(info.operateType, "1") != 0) {
        // A key with no macro item keeps play once and hides the count field.
        ui->frame_5->hide();
        return;
    }
    // Any value other than 2, 3 or 4 shows as play once, including 0 for text that is not a
    // number.
    const int mode = DKeyPageCommon::toInt(info.mode);
    switch (mode) {
    case 2:
        ui->radioButton_playMany->setChecked(true);
        ui->lineEdit_playMany->setText(QString::fromUtf8(info.repeatNum));
        break;
    case 3:
        ui->radioButton_playKeyPressRelStop->setChecked(true);
        break;
    case 4:
        ui->radioButton_playWhellKeyPress->setChecked(true);
        break;
    default:
        ui->radioButton_playOne->setChecked(true);
        break;
    }
    if (mode != 2)
        ui->lineEdit_playMany->setText(QStringLiteral("1"));
    showPlayMode(mode);

    // The entry of the stored macro itself, even when two macros share a name.
    const int index = DKeyPageCommon::toInt(info.Value);
    const int entry = ui->comboBox_Macro->findData(QString::number(index));
    // A stored macro that is missing from the list leaves the first entry selected, while
    // macroIndex below still holds the stored index.
    if (entry >= 0)
        ui->comboBox_Macro->setCurrentIndex(entry);
    macroIndex = index;
    m_repeatCount = DKeyPageCommon::toInt(info.repeatNum);
    m_playMode = mode;
}

void DMacroCmdPage::on_pushButton_OK_clicked()
{
    int mode = 0;
    // The mode follows the checked radio; with none checked, nothing is saved.
    if (ui->radioButton_playOne->isChecked())
        mode = 1;
    else if (ui->radioButton_playMany->isChecked())
        mode = 2;
    else if (ui->radioButton_playKeyPressRelStop->isChecked())
        mode = 3;
    else if (ui->radioButton_playWhellKeyPress->isChecked())
        mode = 4;
    if (mode == 0)
        return;
    m_playMode = mode;
    // The macro bound is the one the list shows.
    const int entry = ui->comboBox_Macro->currentIndex();
    // An empty combo gives index 0, which macroExists rejects.
    macroIndex = entry >= 0 ? ui->comboBox_Macro->itemData(entry).toString().toInt() : 0;
    if (mode == 2) {
        // Text above 255 is held to 255. Empty or non-number text gives 0, so "0" or "" is refused
        // with a notice.
        m_repeatCount = qMin(ui->lineEdit_playMany->text().toInt(), 255);
        if (m_repeatCount < 1) {
            emit sigCustomKeyInfoSaveFailed(tr("Please enter the play number"));
            return;
        }
        saveKeyInfo(m_repeatCount, 2, macroIndex);
    } else {
        saveKeyInfo(1, mode, macroIndex);
    }
}

bool DMacroCmdPage::macroExists(int index) const
{
    // An index below 1 never names a macro. The macro file is read again on each call, so a macro
    // removed after the list was loaded is not found.
    if (index < 1 || !m_xmlInterface || !m_macroFilePath[0])
        return false;
    IndexNameList list;
    m_xmlInterface->readMacroList(m_macroFilePath, list);
    // Indices are compared as the decimal text of index.
    const std::string text = std::to_string(index);
    for (const auto &macro : list) {
        if (macro.first == text)
            return true;
    }
    return false;
}

void DMacroCmdPage::saveKeyInfo(int count, int playMode, int macroIndexValue)
{
    // Every mode other than 2 stores a repeat of 1.
    const int repeat = playMode == 2 ? count : 1;
    // A key bound to a macro the macro file does not hold would play nothing.
    if (!macroExists(macroIndexValue)) {
        emit sigCustomKeyInfoSaveFailed(tr("The macro does not exist"));
        return;
    }
    // A missing key file path fails with an empty notice, the same as a failed write.
    if (!m_xmlInterface || !m_keyFilePath[0]) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    const QByteArray config = QByteArray::number(m_profileIndex);
    const QByteArray value = QByteArray::number(macroIndexValue);
    // Counted before the key's old item goes: any key of the configuration
    // already bound to this macro means its copy is there.
    const int bindings = m_xmlInterface->countMacroBindings(m_keyFilePath, config.constData(), value.constData());
    // The macro's copy and the key's item are one save.
    xmlInterface::Batch batch;
    // When another key already binds this macro, no new copy is made; otherwise the result of
    // bindMacroToConfig starts saved.
    bool saved = bindings >= 1 || bindMacroToConfig(macroIndexValue);
    // replaceKeyItem is evaluated first, so the key's item is written even when the copy failed.
    // saved stays true only when both steps succeeded.
    saved = DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "1",
                QByteArray::number(repeat).constData(), QByteArray::number(playMode).constData(), value)
        && saved;
    // A failed commit or either failed step reports a write failure with an empty notice.
    if (!batch.commit() || !saved) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

bool DMacroCmdPage::bindMacroToConfig(int macroIndexValue)
{
    const QByteArray config = QByteArray::number(m_profileIndex);
    const QByteArray index = QByteArray::number(macroIndexValue);
    xmlInterface::Batch batch;
    // The configuration's earlier copy of this macro goes first, so the add below does not leave
    // two.
    m_xmlInterface->removeBindMacro(m_keyFilePath, config.constData(), index.constData());
    std::list<macroEventInfo> events;
    // Without a macro path the event list stays empty, and the copy is added with no events.
    if (m_macroFilePath[0])
        m_xmlInterface->readMacroItems(m_macroFilePath, index.constData(), events);
    // The copy is named from the index, not from the user's macro name: index 3 gives "Macro3".
    const QByteArray name = QStringLiteral("Macro%1").arg(macroIndexValue).toUtf8();
    const bool added
        = m_xmlInterface->addBindMacro(m_keyFilePath, config.constData(), events, index.constData(), name.constData());
    // Both the commit and the add must succeed; the result of the remove is not checked.
    return batch.commit() && added;
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    showPlayMode(1);
    m_playMode = 1;
    // In apply mode 1 a click saves at once; otherwise it only updates the count field.
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    showPlayMode(2);
    m_playMode = 2;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    showPlayMode(3);
    m_playMode = 3;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    showPlayMode(4);
    m_playMode = 4;
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    qDebug() << "--------------- lineEdit_playMany ----------------- textChanged:" << text;
    // The validator lets a number above the top through while it is typed;
    // the count never goes past 255.
    if (text.toInt() > 255) {
        // setText re-enters this slot with "255", and that pass sets the count and saves. This
        // pass returns so the save does not happen twice.
        ui->lineEdit_playMany->setText(QStringLiteral("255"));
        return;
    }
    // 0 for empty or non-number text.
    m_repeatCount = text.toInt();
    // An emptied field is a count still being typed: nothing to store yet.
    if (m_applyMode == 1 && !text.isEmpty())
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    const int entry = ui->comboBox_Macro->currentIndex();
    // As in OK, the item data gives the index, not the text shown.
    macroIndex = entry >= 0 ? ui->comboBox_Macro->itemData(entry).toString().toInt() : 0;
    qDebug() << "--------------- Macro playWhellKeyPress ----------------- arg1:" << text
             << "  macroIndex:" << macroIndex;
    // loadKeyInfo blocks this signal while it refills the list, so only a choice by the user saves
    // here.
    if (m_applyMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
