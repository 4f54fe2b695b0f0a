/*
 * Keeps the PC-side profiles in the device's profile XML file: it builds the list rows, adds,
 * imports, exports, deletes, switches, renames, resets and pushes a profile's settings to a device
 * in the background. Steps that write the file are grouped in an xmlInterface::Batch, so a group
 * is one save; the commit result is combined with each step's result to report success. Actions
 * that wait on a user dialog take a device ticket first and check it with stillOnPage afterwards,
 * so they only act on the device and profile they began with. Switching a profile loads it into
 * the key editors, colour wheel and light settings, then stores the new index in the file and on
 * the link.
 */
#include "DDevicePage.h"

#include "DDevicePageHelpers.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DCustomEventListPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DEventWait.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DSettingsReportBuilder.h"
#include "DSideLightCustomEventPage.h"
#include "DSoftKeyboardPage.h"
#include "DTipInfoDia.h"
#include "DeviceAccessNotice.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "ProfileInfo.h"
#include "customLightDefaults.h"
#include "hidReportFrame.h"
#include "customLightKeyCells.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstring>

namespace {

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
QByteArray utf8Within(const QString &text, int maxBytes)
{
    // The text is encoded whole and only cut when it is too long, so short text comes back
    // unchanged.
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    // A byte with top bits 10 continues a character, so stepping back over such bytes makes
    // left(end) end before the split character. For "aé" (61 C3 A9) and maxBytes 2, bytes.at(2) is
    // A9, so end drops to 1 and only "a" is kept. at(end) is in range because end is below size
    // here.
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

} // namespace

using namespace devicePageHelpers;

// ---------------------------------------------------------------------------
// PC profiles

void DDevicePage::updateProfileList(int reason)
{
    // Runs before every early return below, so an empty or unreadable list leaves no old rows
    // behind.
    dropProfileRows();
    if (!m_xmlInterface)
        return;
    IndexNameList list;
    m_xmlInterface->readProfileList(profilePath(), list);
    if (list.empty())
        return;
    // A keyboard whose key page is not built yet gets no rows.
    if (m_currentHidInfo.hidType == 0 && !m_keyboardPage)
        return;
    // Old-style string connects only work while these signatures match the row's signals exactly;
    // otherwise Qt reports the failure at run time and the slot never runs.
    for (const auto &pair : list) {
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, SIGNAL(sigExportProfileChildList(QString, QString)), this,
            SLOT(onExportProfileChildList(QString, QString)));
        connect(row, SIGNAL(sigDeleteProfile(QString, QString)), this, SLOT(onDeleteProfile(QString, QString)));
        connect(row, SIGNAL(sigProfileItemMouseClicked(QString, QString)), this,
            SLOT(onProfileItemMouseClicked(QString, QString)));
        const QString index = QString::fromStdString(pair.first);
        row->setProfileInfo(index, QString::fromStdString(pair.second));
        // Inserting at count() - 1 keeps the layout's last item below every row.
        static_cast<QBoxLayout *>(m_profileListLayout)->insertWidget(m_profileListLayout->count() - 1, row);
        m_profileItemList.append(row);
        // Only the row of the profile in use is selected, and only its name and linked program
        // fill the editors.
        if (index.toInt() == m_profileIndex) {
            row->setSelected(true);
            ProfileInfo info {};
            if (m_xmlInterface->readProfileInfo(profilePath(), pair.first.c_str(), info)) {
                ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
                ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
            }
        }
    }
    // The callers here pass 1 after an import, 2 after an add and 3 after a delete or edit. Only
    // reason 0 on a keyboard marks the custom keys again.
    if (reason == 0 && m_currentHidInfo.hidType == 0)
        markCustomKeys(true);
}

void DDevicePage::on_pushButton_Add_clicked()
{
    if (!m_xmlInterface || !m_profileFilePath[0])
        return;
    const std::string path = profilePath();
    // The new profile and all its defaults are one save of the profile file.
    xmlInterface::Batch batch;
    // With no file yet, the file is created holding one profile with index 1 and its default
    // custom light, and the click ends there.
    if (!profileFileExists()) {
        bool written = m_xmlInterface->createXmlFile(path)
            && m_xmlInterface->addProfile(path, "1", "Profile1", "TEST.EXE", "EXEico", 0)
            && createDefaultCustomLight(1);
        // commit() comes first so the batch is always saved, even when a step above failed.
        written = batch.commit() && written;
        if (!written)
            showNotice(tr("Add profile failed"));
        return;
    }
    IndexNameList list;
    m_xmlInterface->readProfileList(path, list);
    // The limit counts the profiles already in this device's file.
    if (int(list.size()) >= kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    // The new index is one more than the last listed index. For entries 1, 2 and 5 the new profile
    // is Profile6 with index 6; an empty list would start at 2.
    const QString lastIndex = list.empty() ? QStringLiteral("1") : QString::fromStdString(list.back().first);
    if (!list.empty())
        qDebug() << " key:" << lastIndex << " Value:" << QString::fromStdString(list.back().second);
    const int newIndex = lastIndex.toInt() + 1;
    const QByteArray indexText = QByteArray::number(newIndex);
    const QByteArray name = QStringLiteral("Profile%1").arg(newIndex).toUtf8();
    bool written = false;
    // hidType 1 gets addMouseProfileDefaults and 0 gets the keyboard light defaults. Any other
    // type writes nothing, so the add is reported as failed.
    if (m_currentHidInfo.hidType == 1) {
        written = m_xmlInterface->addProfile(path, indexText.constData(), name.constData(), "", "", 1)
            && addMouseProfileDefaults(newIndex);
    } else if (m_currentHidInfo.hidType == 0) {
        written = m_xmlInterface->addProfile(path, indexText.constData(), name.constData(), "", "", 0)
            && createDefaultCustomLight(newIndex) && addKeyboardLightDefaults(newIndex);
    }
    // The synchronize flag is only written when the profile itself was added.
    if (written && DDataManager::instance()->m_isSynchronize)
        written = m_xmlInterface->setSynchronizeStatus(path, indexText.constData(), 1);
    written = batch.commit() && written;
    updateProfileList(2);
    showNotice(written ? tr("Add profile successful") : tr("Add profile failed"));
}

void DDevicePage::on_pushButton_Import_clicked()
{
    if (!m_xmlInterface || !m_profileFilePath[0])
        return;
    // The ticket is taken before the file dialog, so a device change while it is open is noticed
    // at the check below.
    const DeviceTicket ticket = takeDeviceTicket();
    // When no chooser is set, this behaves like a cancelled dialog.
    const QString chosen = m_chooseImportFile ? m_chooseImportFile() : QString();
    if (chosen.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    if (!stillOnPage(ticket)) {
        showNotice(tr("Import profile failed"));
        return;
    }
    const std::string path = profilePath();
    IndexNameList own;
    m_xmlInterface->readProfileList(path, own);
    // Checked before the file is read, so a full list never reads the chosen file.
    if (int(own.size()) >= kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    // The chosen file is outside input: only a regular file of a sane size is
    // read, and only a profile made for this kind of device is imported. A
    // file may hold several exports: the last one of this kind is taken.
    if (!isProfileFile(chosen)) {
        showNotice(tr("Import profile failed"));
        return;
    }
    // Converted with the local 8-bit encoding for the file API.
    const std::string sourcePath = chosen.toLocal8Bit().toStdString();
    // The device type picks which export in the file is accepted.
    const bool imported = m_xmlInterface->importLastProfileAsNew(path, sourcePath, m_currentHidInfo.hidType);
    // The list is rebuilt whether or not the import worked, so it shows what the file holds.
    updateProfileList(1);
    showNotice(imported ? tr("Import profile successful") : tr("Import profile failed"));
}

// Builds the target path from the profile name. For example, "a/b:c" gives "folder/a_b_c.xml",
// while an empty name, "." or ".." for index 3 gives "folder/Profile3.xml".
QString DDevicePage::exportFilePathFor(const QString &folder, const QString &profileName, const QString &profileIndex)
{
    QString name = profileName;
    // One file name inside the chosen folder: no separators, no control
    // characters, no name that means a directory.
    for (QChar &c : name) {
        // Separators, ':' and control characters all become '_', so the name cannot leave the
        // folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Profile%1").arg(profileIndex);
    return folder + QLatin1Char('/') + name + QStringLiteral(".xml");
}

// Accepts a path only when it is a regular file no larger than kMaxImportFileSize whose first
// element is "Parameters".
bool DDevicePage::isProfileFile(const QString &path)
{
    QFile file(path);
    // isFile is tested first, so directories and missing paths fail before their size is read.
    if (!QFileInfo(path).isFile() || file.size() > kMaxImportFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    // Only the first start element decides. A read error makes atEnd true, so a file that is
    // malformed before any element returns false.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("Parameters");
    }
    return false;
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    if (!m_xmlInterface)
        return;
    // A row of a list the page has dropped (another device's) exports nothing.
    auto *row = qobject_cast<profileListItem *>(sender());
    // A sender that is not a row (a direct call) passes this check.
    if (row && !m_profileItemList.contains(row)) {
        showNotice(tr("Export profile failed"));
        return;
    }
    // The row and its menu stay until the export has returned.
    const HeldAction held(this);
    // The ticket is taken before the folder dialog, so a device change while it is open fails the
    // export.
    const DeviceTicket ticket = takeDeviceTicket();
    const QString folder = m_chooseExportFolder ? m_chooseExportFolder() : QString();
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    if (!stillOnPage(ticket)) {
        showNotice(tr("Export profile failed"));
        return;
    }
    const QString file = exportFilePathFor(folder, strProfileName, strProfileIndex);
    const std::string target = file.toLocal8Bit().toStdString();
    const std::string source = profilePath();
    const QByteArray key = strProfileIndex.toLatin1();
    bool written = false;
    // An existing file is only added to when it is a profile file; any other file of that name is
    // not touched.
    if (!QFileInfo::exists(file)) {
        // A new file is put together in memory and written once, and only
        // when the profile is there to go in it.
        xmlInterface::Batch batch;
        // findElement runs first, so a profile missing from the source never creates an empty
        // target.
        written = m_xmlInterface->findElement(source, key.constData()) && m_xmlInterface->createXmlFile(target)
            && m_xmlInterface->importElement(source, target, key.constData(), false, 0);
        // The batch is saved before the cleanup below, so the removal sees what was really
        // written.
        written = batch.commit() && written;
        // A file this export made but could not fill does not stay behind.
        if (!written)
            QFile::remove(file);
    } else if (isProfileFile(file)) {
        written = m_xmlInterface->importElement(source, target, key.constData(), false, 0);
    } // another file of that name is left alone
    showNotice(written ? tr("Export profile successful") : tr("Export profile failed"));
}

// Deletes the sender row's profile and, when that was the profile in use, switches to the first
// remaining one in the same save.
void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    auto *row = qobject_cast<profileListItem *>(sender());
    if (!row || !m_xmlInterface)
        return;
    // A row of a list the page has dropped deletes nothing.
    if (!m_profileItemList.contains(row)) {
        showNotice(tr("Delete profile failed"));
        return;
    }
    IndexNameList list;
    m_xmlInterface->readProfileList(profilePath(), list);
    // Deleting is refused when it would leave the file with no profile.
    if (list.size() < 2) {
        showNotice(tr("Need keep at least one profile"));
        return;
    }
    // The removal and the switch away from a removed current profile are one
    // save of the profile file.
    xmlInterface::Batch batch;
    // The batch is still committed on failure so its group ends before the notice.
    if (!m_xmlInterface->removeElement(profilePath(), strProfileIndex.toLatin1().constData())) {
        batch.commit();
        showNotice(tr("Delete profile failed"));
        return;
    }
    // The row is the sender of the signal being handled, so it is hidden and deleted later rather
    // than at once.
    m_profileListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_profileItemList.removeAll(row);
    if (m_currentProfileItem == row)
        m_currentProfileItem = nullptr;
    bool switched = true;
    // Deleting the profile in use switches to the first profile left. The flag makes
    // onProfileItemMouseClicked take row 0 instead of sender(), which is the deleted row.
    if (strProfileIndex == m_currentProfileIndexText) {
        m_currentProfileItem = nullptr;
        list.clear();
        m_xmlInterface->readProfileList(profilePath(), list);
        if (!list.empty()) {
            m_switchToFirstProfileRow = true;
            switched = onProfileItemMouseClicked(
                QString::fromStdString(list.front().first), QString::fromStdString(list.front().second));
        }
    }
    // A failed save or switch rebuilds the list from the file before failure is shown.
    if (!batch.commit() || !switched) {
        // The list shows what the file holds.
        updateProfileList(3);
        showNotice(tr("Delete profile failed"));
        return;
    }
    showNotice(tr("Delete profile successful"));
}

// Switches to a row's profile and returns whether the batch saved. False, with nothing changed,
// when there is no row, the row is already current, or there is no XML interface.
bool DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    profileListItem *row = nullptr;
    // The flag is cleared at once, so only the next call takes row 0.
    if (m_switchToFirstProfileRow) {
        m_switchToFirstProfileRow = false;
        row = m_profileItemList.value(0, nullptr);
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    // The delete path clears m_currentProfileItem first, so its switch is not refused here.
    if (!row || row == m_currentProfileItem || !m_xmlInterface)
        return false;
    // Whatever the switch stores (the profile in use, the light it loads and
    // shows) is one save of the profile file.
    xmlInterface::Batch batch;
    ProfileInfo info {};
    // A failed read leaves info zeroed, so the name shown is empty.
    m_xmlInterface->readProfileInfo(profilePath(), strProfileIndex.toLatin1().constData(), info);
    const QString name = QString::fromUtf8(info.name);
    ui->textEdit_profileName->setPlainText(name);
    ui->label_currentProfileName->setText(name);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    // Saved key text belongs to the old profile.
    m_keyWithTextPage->m_savedKeyText.clear();

    const int newIndex = strProfileIndex.toInt();
    // A mouse opens its DPI page. A keyboard loads the profile and resets key selection and
    // editors to the Default page.
    if (m_currentHidInfo.hidType == 1) {
        applyMouseProfile(newIndex);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    } else {
        if (m_keyboardPage)
            m_keyboardPage->m_profileIndex = newIndex;
        loadKeyboardProfile(newIndex);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        if (m_keyboardPage)
            m_keyboardPage->clearCurrentKey();
        m_resetDefaultPage->setKeyInfo(-1, QStringLiteral("Default"));
        m_selectedKeyDec = -1;
        m_selectedKeyChar.clear();
        resetKeyFunctionButtons();
        m_selectPage = 10;
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        ui->toolButton_Default->setSelected(true);
    }
    // Exactly one row, the new one, ends up selected.
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelected(item == row);
    m_currentProfileIndexText = strProfileIndex;
    m_currentProfileName = name;
    m_currentProfileItem = row;
    m_profileIndex = newIndex;
    // The file and the link both get the new index, so the list and the device agree.
    m_xmlInterface->setProfileIndex(profilePath(), m_profileIndex);
    if (m_currentLink)
        m_currentLink->setCurrentProfileIndex(m_profileIndex);
    if (m_currentHidInfo.hidType == 1) {
        if (m_mouseLightPage) {
            m_mouseLightPage->m_profileIndex = m_profileIndex;
            m_mouseLightPage->loadLinkStatus();
        }
    } else {
        // The colour wheel is pointed at the new profile, and the side light saved in it is sent
        // again.
        m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
        m_colorWheelTool->setLedSelMode(0, m_keyboardLightUsingIndex, m_ledOpenOrClose);
        colorInfoData side = defaultLightSetting(1, m_sideLightUsingIndex);
        if (m_xmlInterface->readLightItem(profilePath(), profileKey().constData(), 1, m_sideLightUsingIndex, side)) {
            m_colorWheelTool->m_colorInfoData = side;
            onSendSetSideColorData();
        }
    }
    m_colorWheelTool->clearCustomColors();
    // The switch counts as done only when the save succeeds.
    return batch.commit();
}

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    // The index is set before the file check, so it changes even when nothing else can load.
    m_profileIndex = profileIndex;
    // The key view's bubbles tell the functions of the profile loaded,
    // whichever way it came (a row, the keyboard's switch key, a reset).
    if (m_keyboardPage)
        m_keyboardPage->m_profileIndex = profileIndex;
    if (!profileFileExists() || !m_xmlInterface)
        return;
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    // Marks of the old profile are cleared before the list is replaced. New ones are only drawn
    // when m_stopPageIndexp is 0 or 2.
    markCustomKeys(false);
    std::list<std::string> codes;
    m_xmlInterface->readKeyCodeList(path, key.constData(), codes);
    m_customKeyList.clear();
    for (const std::string &code : codes)
        m_customKeyList.append(QString::fromStdString(code));
    if (m_stopPageIndexp == 0 || m_stopPageIndexp == 2)
        markCustomKeys(true);

    ProfileInfo info {};
    if (m_xmlInterface->readProfileInfo(path, key.constData(), info))
        ui->label_currentProfileName->setText(QString::fromUtf8(info.name));

    // The custom event list is only refreshed while it is the page shown.
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qDebug() << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->updateCustomEventList(
            m_xmlInterface, m_profileFilePath, m_profileIndex, m_hidKeyNameMap);
    }

    // The editor pages are pointed at the profile and read again before the performance page and
    // lights load.
    pointKeyPagesAt(m_profileIndex);
    m_performancePage->m_profileIndex = m_profileIndex;
    m_performancePage->loadProfileSetting();

    m_colorWheelTool->setXmlPath(m_profileFilePath, m_xmlInterface, m_profileIndex);
    // The using index comes from the file; when the item cannot be read, this whole block is
    // skipped and no keyboard light is sent.
    m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
    colorInfoData keys = defaultLightSetting(0, m_keyboardLightUsingIndex);
    if (m_xmlInterface->readLightItem(path, key.constData(), 0, m_keyboardLightUsingIndex, keys)) {
        m_colorWheelTool->m_colorInfoData = keys;
        m_colorWheelTool->m_ledOpenOrClose = keys.ledOpenOrClose;
        // ledType 100 selects the rhythm button, keyboard light mode 14 and synchronize on. The
        // main page is toggled through 1 and 0 unless m_stopPageIndexp is 2.
        if (keys.ledType == 100) {
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            if (m_stopPageIndexp == 1)
                m_isLightChangeUnsaved = true;
            m_keyboardLightModeId = 14;
            resetKeyboardLightButtons();
            keyBoardLedType(100);
            ui->toolButton_MusicalRhythm->setSelected(true);
            on_checkBox_LightSynchronize_clicked();
        } else {
            // Other types send their colour data, and the synchronize box follows the file's flag;
            // type 10 refreshes the custom light list first.
            if (keys.ledType == 10)
                updateCustomLightList();
            onSendSetKeyboardColorData();
            m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
            ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        // The image view is raised only for a model with transparentImg set and a light type other
        // than 10; otherwise the key view is raised.
        if (m_keyboardPage && m_keyboardImagePage) {
            const HidListItem item = DDataManager::instance()->m_hidListMap.value(nameOf(m_currentHidInfo));
            if (keys.ledType != 10 && item.transparentImg == 1)
                m_keyboardImagePage->raise();
            else
                m_keyboardPage->raise();
        }
    }

    // The side light is read and sent on its own, whatever the key light did.
    m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
    colorInfoData side = defaultLightSetting(1, m_sideLightUsingIndex);
    if (m_xmlInterface->readLightItem(path, key.constData(), 1, m_sideLightUsingIndex, side)) {
        m_colorWheelTool->m_colorInfoData = side;
        onSendSetSideColorData();
    }
    m_colorWheelTool->clearCustomColors();
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    // The ticket is taken before the program dialog, so a choice made after a device change is
    // refused.
    const DeviceTicket ticket = takeDeviceTicket();
    const QString chosen = m_chooseLinkedProgram ? m_chooseLinkedProgram() : QString();
    // The program goes into the editor of the profile it was chosen for.
    if (!chosen.isEmpty() && !stillOnPage(ticket)) {
        showNotice(tr("Modify profile info failed"));
        return;
    }
    // Only an existing regular file replaces the editor's text; a cancelled dialog leaves it
    // unchanged.
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) {
        ui->textEdit_profileLinkProgram->clear();
        ui->textEdit_profileLinkProgram->setPlainText(chosen);
    }
}

void DDevicePage::on_pushButton_OK_clicked()
{
    const QString name = ui->textEdit_profileName->toPlainText();
    // The text is not trimmed, so a name of spaces passes this check.
    if (name.isEmpty()) {
        showNotice(tr("Profile name can't empty"));
        return;
    }
    if (!m_xmlInterface)
        return;
    // The list shows at most 63 bytes of a name and the profile record keeps
    // at most 255 bytes of a linked program: longer text is cut to fit.
    const QByteArray storedName = utf8Within(name, 63);
    const QByteArray program = utf8Within(ui->textEdit_profileLinkProgram->toPlainText(), 255);
    const bool written = m_xmlInterface->modifyProfileInfo(profilePath(),
        m_currentProfileIndexText.toLatin1().constData(), storedName.constData(), program.constData(), "");
    // The list is rebuilt before either notice, so it shows the file even after a failed write.
    updateProfileList(3);
    if (!written) {
        showNotice(tr("Modify profile info failed"));
        return;
    }
    showNotice(tr("Modify profile info successful"));
    // The stored, possibly shortened name becomes the current one, not the text typed.
    m_currentProfileName = QString::fromUtf8(storedName);
    ui->label_currentProfileName->setText(m_currentProfileName);
}

void DDevicePage::onResetoreCurrentProfile()
{
    const DeviceTicket ticket = takeDeviceTicket();
    // Without a confirm callback, the reset goes ahead without asking.
    if (m_confirmResetProfile && !m_confirmResetProfile())
        return;
    if (!m_xmlInterface)
        return;
    if (!stillOnPage(ticket)) {
        showNotice(tr("Reset the current profile failed"));
        return;
    }
    // Both using indexes are set to 2 before the rebuild.
    m_keyboardLightUsingIndex = 2;
    m_sideLightUsingIndex = 2;
    qDebug() << "--------------------------- Reset Profile ----------------------------";
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    ProfileInfo info {};
    // A profile that cannot be read is left as it is rather than rebuilt without its name.
    const bool found = m_xmlInterface->readProfileInfo(path, key.constData(), info);
    // The scratch file lives in a temporary directory that is removed when this function returns.
    QTemporaryDir scratch;
    const std::string fresh = QFile::encodeName(scratch.filePath(QStringLiteral("reset.xml"))).toStdString();
    // Short-circuit order: no build without the old profile's info and a valid scratch directory.
    bool written = found && scratch.isValid() && buildResetProfile(fresh, m_profileIndex, info.name);
    {
        // The new profile takes the old one's place, and what loading it
        // stores goes with it, in one save of the profile file: the file
        // holds either the old profile or the new.
        xmlInterface::Batch batch;
        written = written && m_xmlInterface->replaceElement(path, fresh, key.constData());
        // The profile is loaded even after a failed replace, so the page shows whatever the file
        // holds.
        loadKeyboardProfile(m_profileIndex);
        written = batch.commit() && written;
    }
    onCurIndexChanged_Key(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);

    // A profile the file kept stays on the keyboard too.
    bool queued = false;
    if (written) {
        // The restore report is only queued once the file write succeeded; success needs both.
        hidReportFrame report(HidCmd::Restore);
        report.length = 1;
        report[6] = 1;
        queued = sendReport(report.data());
        qDebug() << (queued ? "---------- *** [Reset] Successful *** ---------- "
                            : "---------- *** [Reset] Failed *** ----------");
    }
    showNotice(written && queued ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}

// Builds a one-profile scratch file with the default lights. It counts as built only when at least
// five custom light schemes can be read back.
bool DDevicePage::buildResetProfile(const std::string &fresh, int profileIndex, const char *name)
{
    const QByteArray key = QByteArray::number(profileIndex);
    // The scratch profile is built in memory and written once.
    xmlInterface::Batch batch;
    bool built = m_xmlInterface->createXmlFile(fresh)
        && m_xmlInterface->addProfile(fresh, key.constData(), name, "", "", 0)
        && addKeyboardLightDefaults(fresh, profileIndex);
    // The custom light default's own result is not used; the scheme count below decides instead.
    if (built)
        customLightDefaults::createDefaultCustomLight(m_xmlInterface, fresh, profileIndex, nameOf(m_currentHidInfo));
    std::list<CustomLedInfo> schemes;
    m_xmlInterface->readCustomLedList(fresh, key.constData(), schemes);
    built = built && schemes.size() >= 5;
    return batch.commit() && built;
}

// Index 0, negative indexes and a missing XML interface give false without reading the file.
bool DDevicePage::profileIndexExists(const std::string &path, int profileIndex) const
{
    ProfileInfo info {};
    return m_xmlInterface && profileIndex > 0
        && m_xmlInterface->readProfileInfo(path, QByteArray::number(profileIndex).constData(), info);
}

// Applies a profile-switch key from a device. The current device goes through the page's switch;
// any other device switches in its own file.
void DDevicePage::onLinkProfileSwitch(DDeviceKeyboardLink *link, int changeProfileIndex)
{
    if (!link || !m_xmlInterface)
        return;
    if (link == m_currentLink) {
        onCustomEventChangProfile(changeProfileIndex);
        return;
    }
    // A device in the background switches in its own file; the page stays
    // with the current device.
    if (!link->m_profilePath || !link->m_profilePath[0])
        return;
    const std::string path(link->m_profilePath);
    // An index missing from that device's file changes nothing.
    if (!profileIndexExists(path, changeProfileIndex))
        return;
    // The file is written before the link and device hear of it, so a failed write leaves them
    // unchanged.
    if (!m_xmlInterface->setProfileIndex(path, changeProfileIndex))
        return;
    link->setCurrentProfileIndex(changeProfileIndex);
    sendProfileSettingsTo(link, changeProfileIndex);
}

// Writes a profile's lights (and a mouse's DPI and polling rate) straight to the link's interface,
// not through the page. A closed or missing interface gets nothing.
void DDevicePage::sendProfileSettingsTo(DDeviceKeyboardLink *link, int profileIndex)
{
    MainHidInterFace *hid = link->m_hidInterface;
    if (!hid || !hid->isOpen())
        return;
    const std::string path(link->m_profilePath);
    const QByteArray key = QByteArray::number(profileIndex);
    // Each report is written as hidReportFrame::Size bytes; write results are not checked.
    const auto send = [hid](hidReportFrame report) { hid->hidWriteData(report.data(), hidReportFrame::Size); };
    // Reads the zone's light in use; false when that item is missing, and then the zone is
    // skipped.
    const auto lightOf = [&](int zone, colorInfoData &data) {
        const int usingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), zone);
        return m_xmlInterface->readLightItem(path, key.constData(), zone, usingIndex, data);
    };

    if (link->m_hidInfo.hidType == 1) {
        std::list<dpiInfoData> levels;
        m_xmlInterface->readDpiItems(path, key.constData(), levels);
        // The file counts levels from 1 (the defaults store 3 for six levels), so the builder gets
        // the index less one: 3 becomes 2.
        if (!levels.empty())
            send(DSettingsReportBuilder::mouseDpi(
                levels, m_xmlInterface->getDpiUsingIndex(path, key.constData()) - 1));
        send(DSettingsReportBuilder::mousePollingRate(m_xmlInterface->getFeature(path, key.constData(), 0)));
        // Each of the three mouse zones is sent only when its light item can be read.
        for (int zone = 0; zone < 3; ++zone) {
            colorInfoData data {};
            if (lightOf(zone, data))
                send(DSettingsReportBuilder::mouseLight(
                    zone, data, m_xmlInterface->getLightLinkStatus(path, key.constData(), zone) == 1));
        }
        return;
    }
    // Devices that are neither type 0 nor type 1 get nothing more.
    if (link->m_hidInfo.hidType != 0)
        return;
    colorInfoData keys {};
    // Music rhythm is played by the page's light engine for the current
    // keyboard only; a keyboard in the background keeps its light for it.
    if (lightOf(0, keys) && keys.ledType != kMusicRhythmMode) {
        if (keys.ledType == kCustomLightMode) {
            // The profile's scheme in use goes to its slot first, as from the page.
            int scheme = m_xmlInterface->findUsingCustomLed(path, key.constData());
            if (scheme < 0)
                scheme = 0;
            // The slot stays 2 unless the scheme is marked "Using" with a usingFlagIndex of 0 or
            // 1. strnlen keeps the read inside an index field with no terminator.
            int slot = 2;
            std::list<CustomLedInfo> schemes;
            m_xmlInterface->readCustomLedList(path, key.constData(), schemes);
            for (const CustomLedInfo &info : schemes) {
                if (QByteArray(info.index, int(strnlen(info.index, sizeof info.index))).toInt() == scheme
                    && std::strncmp(info.isUsing, "Using", sizeof info.isUsing) == 0 && info.usingFlagIndex >= 0
                    && info.usingFlagIndex <= 1) {
                    slot = info.usingFlagIndex;
                    break;
                }
            }
            // Three bytes per grid cell, all zero, so cells with no placed key stay black.
            std::vector<uint8_t> rgb(size_t(keyboardPage::GridRows * keyboardPage::GridColumns * 3), 0);
            std::list<CustomLedKeyItem> items;
            m_xmlInterface->readCustomLedKeys(path, key.constData(), QByteArray::number(scheme).constData(), items);
            // The keys go to their cells on this device's own layout (a
            // scheme painted on an earlier layout holds other cells).
            const customLightKeyCells::Placement placed
                = customLightKeyCells::place(items, customLightKeyCells::gridOfModel(nameOf(link->m_hidInfo)));
            for (int cell = 0; cell < customLightKeyCells::Cells; ++cell) {
                if (const CustomLedKeyItem *item = placed[size_t(cell)]) {
                    const size_t at = size_t(cell) * 3;
                    rgb[at] = uint8_t(item->colorR);
                    rgb[at + 1] = uint8_t(item->colorG);
                    rgb[at + 2] = uint8_t(item->colorB);
                }
            }
            // The custom packets, then the pause, then the light configuration, in this order on
            // the device's queue.
            for (const hidReportFrame &packet : DSettingsReportBuilder::customLightPackets(slot, rgb))
                send(packet);
            // The same gap as from the page before the light configuration.
            hid->hidWritePause(m_customLightPauseMs);
        }
        send(DSettingsReportBuilder::keyboardLight(keys));
    }
    colorInfoData side {};
    // The side light is sent even when the key light was skipped.
    if (lightOf(1, side))
        send(DSettingsReportBuilder::sideLight(side));
}

// Switches the current device to a profile named by a key; returns whether the batch saved.
bool DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!m_currentLink || !m_xmlInterface)
        return false;
    // A switch key may name a profile the file does not hold (deleted since,
    // or a hand-edited file): nothing changes then.
    if (!profileIndexExists(profilePath(), changeProfileIndex))
        return false;
    // One save of the profile file for all the switch stores.
    xmlInterface::Batch batch;
    const bool mouse = m_currentHidInfo.hidType == 1;
    // Taken before the load: a keyboard profile in Musical Rhythm passes
    // through the key tab on its way in.
    const bool lightTabShown = m_stopPageIndexp == 1
        && (mouse ? ui->stackedWidget_DeviceChang->currentWidget() == ui->page_MouseLight : m_isLightTabOpen);
    // The file and the link are updated before the profile loads.
    m_xmlInterface->setProfileIndex(profilePath(), changeProfileIndex);
    m_currentLink->setCurrentProfileIndex(changeProfileIndex);
    if (mouse)
        applyMouseProfile(changeProfileIndex);
    else
        loadKeyboardProfile(changeProfileIndex);
    // Set after the load, so a mouse load also leaves the page on the new index.
    m_profileIndex = changeProfileIndex;
    // The mouse's light page reads and writes the link flags of the new
    // profile, as after a profile row.
    if (mouse && m_mouseLightPage)
        m_mouseLightPage->m_profileIndex = changeProfileIndex;
    if (lightTabShown) {
        // The open light tab shows the new profile as entering the tab does
        // (zones, mode in use, panel, schemes, engine); a mode chosen and not
        // saved is dropped with the profile it was chosen in.
        onCurIndexChangedMainPage(1);
    } else if (mouse && m_mouseLightPage) {
        m_mouseLightPage->loadLinkStatus();
    }
    // The row is matched by index text; when no row matches, none is selected.
    m_currentProfileIndexText = QString::number(changeProfileIndex);
    ProfileInfo info {};
    if (m_xmlInterface->readProfileInfo(profilePath(), m_currentProfileIndexText.toLatin1().constData(), info))
        m_currentProfileName = QString::fromUtf8(info.name);
    else
        m_currentProfileName.clear();
    m_currentProfileItem = nullptr;
    for (profileListItem *row : qAsConst(m_profileItemList)) {
        if (row->m_strProfileIndex == m_currentProfileIndexText)
            m_currentProfileItem = row;
    }
    for (profileListItem *row : qAsConst(m_profileItemList))
        row->setSelected(row == m_currentProfileItem);
    return batch.commit();
}

bool DDevicePage::addKeyboardLightDefaults(int profileIndex)
{
    return addKeyboardLightDefaults(profilePath(), profileIndex);
}

// Adds a light item for each of three zones. Zone 1 on the two listed models gets 1 as its second
// argument and using index 1; every other zone gets 2.
bool DDevicePage::addKeyboardLightDefaults(const std::string &path, int profileIndex)
{
    if (!m_xmlInterface)
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const QString model = nameOf(m_currentHidInfo);
    const bool twoSideModes = model == QLatin1String("KBD100RGB") || model == QLatin1String("KBD109RGB");
    bool written = true;
    for (int zone = 0; zone < 3; ++zone) {
        const int ledType = (zone == 1 && twoSideModes) ? 1 : 2;
        // The add comes before && so every zone is written even after a failure.
        written = m_xmlInterface->addLightItem(path, key.constData(), defaultLightSetting(zone, ledType)) && written;
    }
    if (twoSideModes)
        written = m_xmlInterface->setLightUsingIndex(path, key.constData(), 1, 1) && written;
    return written;
}

bool DDevicePage::addMouseProfileDefaults(int profileIndex)
{
    return addMouseProfileDefaults(profileIndex, profilePath());
}

// Adds three zone lights, six DPI levels with equal X and Y, all selected, and using index 3,
// which is the 2200 level.
bool DDevicePage::addMouseProfileDefaults(int profileIndex, const std::string &path)
{
    if (!m_xmlInterface)
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    bool written = true;
    for (int zone = 0; zone < 3; ++zone)
        written = m_xmlInterface->addLightItem(path, key.constData(), defaultLightSetting(zone, 2)) && written;
    struct Level
    {
        int dpi, r, g, b;
    };
    const Level levels[6] = { { 800, 255, 0, 0 }, { 1500, 255, 255, 0 }, { 2200, 0, 255, 0 }, { 2900, 0, 255, 255 },
        { 3600, 0, 0, 255 }, { 600, 128, 0, 255 } };
    for (int i = 0; i < 6; ++i) {
        dpiInfoData item {};
        item.index = i + 1;
        item.selectStatus = 1;
        item.isXY = 0;
        item.dpiX = levels[i].dpi;
        item.dpiY = levels[i].dpi;
        item.dpiColorR = levels[i].r;
        item.dpiColorG = levels[i].g;
        item.dpiColorB = levels[i].b;
        // Each level is written even after an earlier one fails.
        written = m_xmlInterface->addDpiItem(path, key.constData(), item) && written;
    }
    written = m_xmlInterface->setDpiUsingIndex(path, key.constData(), 3) && written;
    written = m_xmlInterface->setFeature(path, key.constData(), 0, 2) && written;
    return written;
}

// The key-function editor pages edit the given profile, read again.
void DDevicePage::pointKeyPagesAt(int profileIndex)
{
    // Every page gets the index before any loads, so the loads all use the same profile.
    m_macroCmdPage->m_profileIndex = profileIndex;
    m_changeKeyPage->m_profileIndex = profileIndex;
    m_keyCombinationPage->m_profileIndex = profileIndex;
    m_multimediaPage->m_profileIndex = profileIndex;
    m_mouseKeyPage->m_profileIndex = profileIndex;
    m_keyDisablePage->m_profileIndex = profileIndex;
    m_keyWithTextPage->m_profileIndex = profileIndex;
    m_changProfilePage->m_profileIndex = profileIndex;
    m_keyWithAppPage->m_profileIndex = profileIndex;
    m_hotKeyPage->m_profileIndex = profileIndex;
    // The reset page only takes the index; it has no loadKeyInfo call below.
    m_resetDefaultPage->m_profileIndex = profileIndex;
    m_macroCmdPage->loadKeyInfo();
    m_changeKeyPage->loadKeyInfo();
    m_keyCombinationPage->loadKeyInfo();
    m_multimediaPage->loadKeyInfo();
    m_mouseKeyPage->loadKeyInfo();
    m_keyDisablePage->loadKeyInfo();
    m_keyWithTextPage->loadKeyInfo();
    m_changProfilePage->loadKeyInfo();
    m_keyWithAppPage->loadKeyInfo();
    m_hotKeyPage->loadKeyInfo();
}
