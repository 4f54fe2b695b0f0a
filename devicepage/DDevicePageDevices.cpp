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

using namespace devicePageHelpers;

namespace {

// While a device is loaded, the key list is shown and hidden again before
// anything is painted: it is filled only if it is still on screen at the end
// (or later, when it is shown).
class KeyListHold
{
public:
    explicit KeyListHold(DCustomEventListPage *list)
        : m_list(list)
    {
        if (m_list)
            m_list->holdUpdates();
    }
    ~KeyListHold()
    {
        if (m_list)
            m_list->releaseUpdates();
    }
    KeyListHold(const KeyListHold &) = delete;
    KeyListHold &operator=(const KeyListHold &) = delete;

private:
    QPointer<DCustomEventListPage> m_list;
};

// Copies the folder from into to, files and subfolders; false when any of it
// could not be copied.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries
        = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (!(entry.isDir() ? copyFolder(entry.filePath(), target) : QFile::copy(entry.filePath(), target)))
            return false;
    }
    return true;
}

// The device gets a copy of its earlier folder under its new name, which
// appears whole or not at all.
bool copyEarlierFolder(const QDir &models, const QString &earlier, const QString &folder)
{
    // Never a folder name: the serial number's other characters are spelled out.
    const QString part = models.filePath(folder + QStringLiteral(".part"));
    QDir(part).removeRecursively();
    if (copyFolder(models.filePath(earlier), part) && QDir().rename(part, models.filePath(folder)))
        return true;
    QDir(part).removeRecursively();
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Device list and device links

QString DDevicePage::profileFilePathFor(const QString &hidName, const QString &serialNumber)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._ -]*$"));
    if (!safe.match(hidName).hasMatch() || hidName.contains(QLatin1String("..")))
        return QString();
    // Without a serial number the path would be shared by every device of
    // the model: no path then.
    if (serialNumber.isEmpty())
        return QString();
    const QString modelFolder = DDataManager::instance()->m_userConfigPath + QLatin1Char('/') + hidName;
    QString folder = profileFolderName(serialNumber);
    // Earlier versions spelled the other characters out without a marker,
    // which two serials could share. A folder of that name goes to the first
    // device that has none under the new name. A name longer than any serial
    // number is taken over (renamed, so that no second device takes it too).
    // A shorter one could be the own folder of a device whose serial number it
    // is (a keyboard keeps 32 characters, what a receiver reports may be
    // shorter): it stays where it is, and the device gets a copy of it.
    const QString earlier = DDeviceKeyboardLink::pathSafeSerialNumber(serialNumber);
    QDir models(modelFolder);
    if (earlier != folder && !models.exists(folder) && QFileInfo(models.filePath(earlier)).isDir()) {
        if (earlier.size() > DDeviceKeyboardLink::SerialNumberLength) {
            if (!models.rename(earlier, folder)) {
                qWarning() << "The profile folder" << models.filePath(earlier) << "could not be renamed to" << folder;
                folder = earlier;
            }
        } else if (!copyEarlierFolder(models, earlier, folder)) {
            qWarning() << "The profile folder" << models.filePath(earlier) << "could not be copied to" << folder;
        }
    }
    return modelFolder + QLatin1Char('/') + folder + QStringLiteral("/tavrinProFile.xml");
}

QString DDevicePage::profileFolderName(const QString &serialNumber)
{
    // Letters and digits stand for themselves. Any other character is spelled
    // out after the marker '_': two hexadecimal digits, or 'u' and four for
    // one beyond Latin-1. The marker is spelled out too, so each folder name
    // comes from one serial number only.
    QString folder;
    for (const QChar c : serialNumber) {
        const ushort u = c.unicode();
        const bool alnum = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (alnum) {
            folder.append(c);
            continue;
        }
        folder.append(QLatin1Char('_'));
        if (u > 0xFF)
            folder.append(QLatin1Char('u'));
        folder.append(QString::number(u, 16).rightJustified(u > 0xFF ? 4 : 2, QLatin1Char('0')).toUpper());
    }
    return folder;
}

void DDevicePage::waitForLink(DDeviceKeyboardLink *link)
{
    if (!link || link->m_isReady)
        return;
    QPointer<DDeviceKeyboardLink> guard(link);
    DEventWait::until([&] { return !guard || guard->m_isReady; }, m_linkReadyTimeoutMs);
}

void DDevicePage::republishList()
{
    m_hidDeviceList = m_hidInfoMap.values();
    emit sigHidDeviceListUpdate(m_hidDeviceList);
}

void DDevicePage::clearDeviceList()
{
    m_deviceListLayout = ui->horizontalLayout_24;
    const int removals = m_deviceListLayout->count() - 1;
    for (int i = 0; i < removals; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    const int listChange = ++m_deviceListChanges;
    const int shownDevice = m_shownDeviceChanges;
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    const bool wasBuilt = m_isDeviceListBuilt;

    if (wasBuilt) {
        m_currentHidPaths.clear();
        for (const hidStructInfo &info : list) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_currentHidPaths.append(pathOf(info));
        }
    } else {
        m_deviceItemList.clear();
        m_deviceItemMap.clear();
        m_currentHidPaths.clear();
        clearDeviceList();
        QList<QPair<QPointer<DDeviceKeyboardLink>, hidStructInfo>> newLinks;
        for (const hidStructInfo &info : list) {
            const QString path = pathOf(info);
            auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
            row->setDeviceInfo(info.vid, info.pid, path, QString::fromUtf8(info.manufacturer), productOf(info),
                nameOf(info), info.hidType, QString::fromUtf8(info.chipName));
            m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
            connect(row, SIGNAL(sigDeviceItemPressed()), this, SLOT(onDeviceItemPressed()));
            m_deviceItemList.append(row);
            if (isDongle(info))
                row->hide();
            // The row is known before the wait for its link, so an event
            // handled during the wait sees a consistent list.
            m_deviceItemMap.insert(path, row);
            m_hidInfoMap.insert(path, info);
            m_currentHidPaths.append(path);
            m_isDeviceListBuilt = true;
            m_knownHidPaths = m_currentHidPaths;
            newLinks.append({ createDeviceLink(info), info });
            // A newer list handled during the wait has rows and links for
            // the devices this one has not come to yet, and none for those
            // gone meanwhile: it stands.
            if (m_deviceListChanges != listChange)
                break;
        }
        // A device shown during the waits (a row clicked, a device plugged)
        // stays shown.
        const bool shownMeanwhile
            = m_shownDeviceChanges != shownDevice && m_oldDeviceItem && m_deviceItemList.contains(m_oldDeviceItem);
        if (shownMeanwhile) {
            m_isFirstDeviceOpened = true;
            m_hasOpenedDevice = true;
        }
        if (!shownMeanwhile && !m_deviceItemList.isEmpty()) {
            for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
                if (row->m_hidName != QLatin1String(kDongle)) {
                    m_oldDeviceItem = row;
                    row->changAppTheme();
                    break;
                }
            }
            openFirstDevice();
        }
        if (!shownMeanwhile && m_deviceItemList.size() >= 2) {
            for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
                if (!m_oldDeviceItem)
                    break;
                if (row->m_hidType == m_oldDeviceItem->m_hidType || row->m_hidName == QLatin1String(kDongle))
                    continue;
                onHomePageDeviceItemClicked(row->m_hidPath);
                break;
            }
        }
        for (const auto &link : qAsConst(newLinks))
            giveLinkItsProfile(link.first, link.second);
    }

    // The list published is the newest the page was given. A receiver whose
    // keyboard was identified during the waits is listed and may be shown
    // already: the list published and the area shown tell of its keyboard.
    if (m_deviceListChanges != listChange) {
        list = m_hidDeviceList;
    } else if (!wasBuilt) {
        for (hidStructInfo &info : list) {
            if (isDongle(info) && canBeMadeCurrent(pathOf(info)))
                info = m_hidInfoMap.value(pathOf(info));
        }
    }
    emit sigHidDeviceListUpdate(list);
    bool anyDevice = false;
    for (const hidStructInfo &info : list)
        anyDevice = anyDevice || !isDongle(info);
    if (anyDevice) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    } else {
        ui->label_currentProfileName->setText(tr("Profile 1"));
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    }
    return !wasBuilt;
}

void DDevicePage::takeHidList(const QList<hidStructInfo> &list)
{
    if (updateHidDeviceList(list))
        return;
    // Several devices may have come or gone since the last list (or while an
    // enumeration was running): each step handles one, until the rows agree
    // with the list.
    const int limit = m_knownHidPaths.size() + m_currentHidPaths.size() + 1;
    for (int pass = 0; pass < limit; ++pass) {
        bool removed = false;
        for (const QString &path : qAsConst(m_knownHidPaths))
            removed = removed || !m_currentHidPaths.contains(path);
        bool inserted = false;
        for (const QString &path : qAsConst(m_currentHidPaths))
            inserted = inserted || !m_knownHidPaths.contains(path);
        if (removed)
            hidDeviceConnectChanged(false, QStringLiteral("hidPath"));
        else if (inserted)
            hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        else
            break;
    }
}

DDeviceKeyboardLink *DDevicePage::createDeviceLink(hidStructInfo info)
{
    const QString path = pathOf(info);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(path, nullptr);
    if (!link) {
        link = new DDeviceKeyboardLink(++m_linkCount, nullptr);
        connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
            [this, link](int index) { onLinkProfileSwitch(link, index); });
        // A mouse's own DPI and sniper keys act on that mouse.
        connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, [this, link] { onLinkDpiKey(link); });
        connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this,
            [this, link](bool held) { onLinkSniperKey(link, held); });
        connect(link, SIGNAL(sigRuningOnboard0x19Cmd()), this, SLOT(onRuningOnboard0x19Cmd()));
        connect(link, SIGNAL(sigRuningOnboard0x18Cmd()), this, SLOT(onRuningOnboard0x18Cmd()));
        connect(link, SIGNAL(sigQN9080Recv0x0bCmd(int)), this, SLOT(onQN9080Recv0x0bCmd(int)));
        connect(link, SIGNAL(sigRuningOnboardDownloadStatus(int)), this, SLOT(onRuningOnboardDownloadStatus(int)));
        connect(link, SIGNAL(sigRuningMouse0x47Cmd()), this, SLOT(onRuningMouse0x47Cmd()));
        connect(link, SIGNAL(sigCloseWindowForThis()), this, SIGNAL(sigCloseWindowForThis_DevicePage()));
        connect(link, &DDeviceKeyboardLink::sigDeviceLost, this, &DDevicePage::sigDeviceLost);
        connect(link, SIGNAL(sigSendChargingStatusAndElectricity(int, int, int, int, QString)), this,
            SLOT(onSendChargingStatusAndElectricity(int, int, int, int, QString)));
        connect(
            link, SIGNAL(sigDongleStatus(int, QString, QString)), this, SLOT(onDongleStatus(int, QString, QString)));
        connect(link, SIGNAL(sigWaitForDataReturn_0x0d(QString, QString)), this,
            SLOT(onWaitForDataReturn_0x0d(QString, QString)));
        connect(link, SIGNAL(sigSleepTimeSetSuccessful()), this, SLOT(onSleepTimeSetSuccessful()));
        // A device's light reports are in its own file and link already; the
        // page shows them only for the device it shows.
        connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            [this, link](int hidType, int ledType) {
                if (link == m_currentLink)
                    onLightConfigHaveChanged_HidSend(hidType, ledType);
            });
        connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            [this, link](int hidType, int ledType, int usingCustomIndex) {
                if (link == m_currentLink)
                    onCustomLight_ConfigHaveChanged_HidSend0x09(hidType, ledType, usingCustomIndex);
            });
        connect(link, SIGNAL(sigRecvedLcdScreenBack_Response01(int, int)), this,
            SLOT(onRecvedLcdScreenBack_Response01(int, int)));
        connect(link, &DDeviceKeyboardLink::sigLightModeListsReceived, this,
            [this, link] { onLightModeListsReceived(link); });
        // A serial number that comes after the wait below brings the link its
        // own file then, and the page its load of the device: the file's name
        // needs it.
        connect(link, &DDeviceKeyboardLink::sigSerialNumberKnown, this, [this, link] {
            const QString linkPath = m_deviceLinkMap.key(link);
            const hidStructInfo info = m_hidInfoMap.value(linkPath);
            if (!linkPath.isEmpty() && nameOf(info) != QLatin1String(kDongleWait)) {
                giveLinkItsProfile(link, info);
                finishLoadWithSerialNumber(link);
            }
        });
        m_deviceLinkMap.insert(path, link);
        m_createdLinks.append(link);
    }

    if (m_isUpgradePending && m_upgradeHidPath == path) {
        m_isUpgradePending = false;
        link->m_strRestoreSN = m_upgradeSn;
    }

    const QPointer<DDeviceKeyboardLink> guard(link);
    link->openDevice(info);
    waitForLink(link);
    // A device unplugged during the wait has taken its link with it.
    if (!guard)
        return nullptr;

    const QString profile = isDongle(info) ? QString() : profileFilePathFor(nameOf(info), link->m_strSN);
    if (!profile.isEmpty())
        xmlInterface::prefetch(QFile::encodeName(profile).toStdString());
    return link;
}

void DDevicePage::giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info)
{
    if (!link || isDongle(info))
        return;
    // The link gets its own device's file; the page's path stays that of the
    // current device, which a new device must not take over.
    char linkProfilePath[256] = {};
    copyPath(linkProfilePath, profileFilePathFor(nameOf(info), link->m_strSN));
    link->setXml(m_xmlInterface, linkProfilePath);
}

void DDevicePage::selectRow(DDeviceListItem *current)
{
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        row->setSelected(row == current);
}

void DDevicePage::openFirstDevice()
{
    const KeyListHold keyListHold(m_customEventListPage);
    if (m_deviceItemList.isEmpty() || m_isFirstDeviceOpened)
        return;
    DDeviceListItem *first = nullptr;
    for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
        if (row->m_hidName != QLatin1String(kDongle)) {
            first = row;
            break;
        }
    }
    if (!first)
        return;
    m_oldDeviceItem = first;
    m_isFirstDeviceOpened = true;
    m_hasOpenedDevice = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    selectRow(first);

    letGoOfShownDevice();
    const hidStructInfo info = m_hidInfoMap.value(first->m_hidPath);
    switchLightEngines(-1, info.hidType);
    deleteDeviceViews(true, true);
    buildDeviceViews(info);

    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(first->m_productText);
    ui->label_DeviceName->setText(first->m_displayName);

    m_currentHidInfo = info;
    m_currentLink = m_deviceLinkMap.value(first->m_hidPath, nullptr);
    m_currentInterface = m_currentLink ? m_currentLink->m_hidInterface : nullptr;
    if (!onInitLoadHid(first->m_hidName, 0))
        return;
    if (m_currentHidInfo.hidType == 0 && m_keyboardPage) {
        m_keyboardPage->setFilePath(m_profileFilePath, m_macroFilePath, m_xmlInterface);
        m_keyboardPage->m_profileIndex = m_profileIndex;
        m_keyboardPage->m_keyNameMap = m_hidKeyNameMap;
    }
    on_pushButton_CloseKeyCustom_clicked();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    const KeyListHold keyListHold(m_customEventListPage);
    DDeviceListItem *row = m_deviceItemMap.value(hidPath, nullptr);
    if (!row || row == m_oldDeviceItem || row->m_hidName == QLatin1String(kDongle))
        return;
    m_isLightTabOpen = false;
    if (!m_hasOpenedDevice) {
        m_oldDeviceItem = nullptr;
        m_isFirstDeviceOpened = true;
        m_hasOpenedDevice = true;
    }
    selectRow(row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setKeySelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    createDeviceView(m_hidInfoMap.value(hidPath));
    m_oldDeviceItem = row;
    loadRowDevice(row, 1);
}

void DDevicePage::loadRowDevice(DDeviceListItem *row, int connectFrom)
{
    const QString path = row->m_hidPath;
    if (!onInitLoadHid(row->m_hidName, connectFrom))
        return;
    if (m_currentHidInfo.hidType == 0 && m_keyboardPage) {
        m_keyboardPage->setFilePath(m_profileFilePath, m_macroFilePath, m_xmlInterface);
        m_keyboardPage->m_profileIndex = m_profileIndex;
        m_keyboardPage->m_keyNameMap = m_hidKeyNameMap;
    }
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    if (m_deviceItemMap.value(path, nullptr) == row) {
        ui->label_ProductName->setText(row->m_productText);
        ui->label_DeviceName->setText(row->m_displayName);
    }
}

void DDevicePage::finishLoadWithSerialNumber(DDeviceKeyboardLink *link)
{
    if (!link || link != m_currentLink || m_loadWantsSerialNumber != m_shownDeviceChanges)
        return;
    // Run from the event loop, as a click on the row would be; by then the
    // page may have moved to another device, or loaded this one anew.
    const int shownDevice = m_shownDeviceChanges;
    const QPointer<DDeviceKeyboardLink> waiting(link);
    QMetaObject::invokeMethod(
        this,
        [this, waiting, shownDevice] {
            DDeviceListItem *row = m_oldDeviceItem;
            if (!waiting || waiting != m_currentLink || m_shownDeviceChanges != shownDevice
                || m_loadWantsSerialNumber != shownDevice || !row
                || m_deviceLinkMap.value(row->m_hidPath, nullptr) != waiting)
                return;
            m_loadWantsSerialNumber = -1;
            const KeyListHold keyListHold(m_customEventListPage);
            // The stopped load let go of the device's interface.
            m_currentInterface = waiting->m_hidInterface;
            loadRowDevice(row, 3);
        },
        Qt::QueuedConnection);
}

void DDevicePage::removeRow(const QString &path)
{
    DDeviceListItem *row = m_deviceItemMap.value(path, nullptr);
    if (row) {
        m_deviceItemList.removeAll(row);
        if (m_oldDeviceItem == row)
            m_oldDeviceItem = nullptr;
        for (int i = m_deviceListLayout->count() - 1; i >= 0; --i) {
            QLayoutItem *item = m_deviceListLayout->itemAt(i);
            if (item && item->widget() == row) {
                delete m_deviceListLayout->takeAt(i);
                break;
            }
        }
        row->setParent(nullptr);
        row->deleteLater();
    }
    m_deviceItemMap.remove(path);
    m_hidInfoMap.remove(path);
    m_deviceLinkMap.remove(path);
    if (m_deviceItemList.isEmpty()) {
        m_isDeviceListBuilt = false;
        m_isFirstDeviceOpened = false;
    }
}

void DDevicePage::retireLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    const MainHidInterFace *hid = link->m_hidInterface;
    for (auto it = m_deviceLinkMap.begin(); it != m_deviceLinkMap.end();) {
        if (it.value() == link)
            it = m_deviceLinkMap.erase(it);
        else
            ++it;
    }
    m_createdLinks.removeAll(link);
    if (m_currentLink == link)
        m_currentLink = nullptr;
    if (hid && m_currentInterface == hid)
        m_currentInterface = nullptr;
    if (hid && m_lightDealMain && m_lightDealMain->m_hidInterface == hid)
        m_lightDealMain->m_hidInterface = nullptr;
    if (hid && m_mouseLightDealMain && m_mouseLightDealMain->m_hidInterface == hid)
        m_mouseLightDealMain->m_hidInterface = nullptr;
    if (m_sleepTimeTarget == link)
        m_sleepTimeTarget = nullptr;
    // A download to the device ends: it finds its device gone.
    if (m_onboardDownload.link == link) {
        m_onboardDownload.link = nullptr;
        m_onboardDownload.hid = nullptr;
    }
    // The key editors keep the interface of the device they were opened for;
    // none keeps one that goes.
    const auto letGo = [hid](auto *editor) {
        if (hid && editor && editor->m_hidInterface == hid)
            editor->m_hidInterface = nullptr;
    };
    letGo(m_resetDefaultPage);
    letGo(m_macroCmdPage);
    letGo(m_changeKeyPage);
    letGo(m_mouseKeyPage);
    letGo(m_keyWithTextPage);
    letGo(m_keyDisablePage);
    letGo(m_multimediaPage);
    letGo(m_keyCombinationPage);
    letGo(m_hotKeyPage);
    letGo(m_changProfilePage);
    letGo(m_keyWithAppPage);
    letGo(m_keyboardLightCustomEventPage);
    letGo(m_sideLightCustomEventPage);
    letGo(m_keyConfigFunctionPage);
    letGo(m_performancePage);
    m_retiringLinks.removeAll(nullptr);
    m_retiringLinks.append(link);
    link->retire();
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
        // The new path is the one that has no row yet; every device, the only
        // one of a list included, gets its row and one link.
        QString newPath;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            if (!m_knownHidPaths.contains(path)) {
                newPath = path;
                break;
            }
        }
        if (newPath.isEmpty())
            return;
        m_knownHidPaths.append(newPath);
        const hidStructInfo info = m_hidInfoMap.value(newPath);
        auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
        row->setDeviceInfo(info.vid, info.pid, newPath, QString::fromUtf8(info.manufacturer), productOf(info),
            nameOf(info), info.hidType, QString::fromUtf8(info.chipName));
        m_deviceListLayout = ui->horizontalLayout_24;
        m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
        connect(row, SIGNAL(sigDeviceItemPressed()), this, SLOT(onDeviceItemPressed()));
        m_deviceItemList.append(row);
        row->changAppTheme();
        // A receiver shows a row once its keyboard has told its name.
        if (isDongle(info))
            row->hide();
        m_deviceItemMap.insert(newPath, row);
        m_hidInfoMap.insert(newPath, info);
        m_isDeviceListBuilt = true;
        const QPointer<DDeviceKeyboardLink> link = createDeviceLink(info);
        // A device of another kind is shown as it arrives, unless the page
        // holds changes not saved yet: the device is listed and the page stays.
        const bool showsDevice = m_oldDeviceItem && !m_oldDeviceItem->isHidden();
        if (!showsDevice || (m_oldDeviceItem->m_hidType != info.hidType && !m_isLightChangeUnsaved))
            onHomePageDeviceItemClicked(newPath);
        giveLinkItsProfile(link, info);
        return;
    }

    QString gone;
    for (const QString &path : qAsConst(m_knownHidPaths)) {
        if (!m_currentHidPaths.contains(path)) {
            gone = path;
            break;
        }
    }
    if (gone.isEmpty())
        return;
    m_knownHidPaths.removeAll(gone);
    if (m_keyboardPage)
        m_keyboardPage->clearKeyToolTips();
    // The link goes with its device: a device that comes back gets a new one.
    retireLink(m_deviceLinkMap.value(gone, nullptr));
    DDeviceListItem *goneRow = m_deviceItemMap.value(gone, nullptr);
    const int goneKind = goneRow ? goneRow->m_hidType : m_currentHidInfo.hidType;

    if (goneRow && goneRow == m_oldDeviceItem) {
        letGoOfShownDevice();
        emit sigUsbHidConnectIsInvalid();
        if (m_selectedKeyButton) {
            m_selectedKeyButton->setKeySelected(false, true);
            m_selectedKeyButton = nullptr;
        }
        m_isLightTabOpen = false;
        m_deviceMode = 0;
        on_pushButton_CloseKeyCustom_clicked();
        ui->frame_Custom->hide();
        stopLightSynchronize();
        removeRow(gone);

        // The next device is one of the gone device's kind, else any device
        // the page can show; a receiver still without its keyboard's name is
        // none. With none left, the page is empty, as with nothing plugged.
        QString next;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            if (m_hidInfoMap.value(path).hidType == goneKind && canBeMadeCurrent(path)) {
                next = path;
                break;
            }
        }
        for (int i = 0; next.isEmpty() && i < m_currentHidPaths.size(); ++i) {
            if (canBeMadeCurrent(m_currentHidPaths.at(i)))
                next = m_currentHidPaths.at(i);
        }
        if (!next.isEmpty() && makeCurrent(next))
            return;
        if (m_currentHidPaths.isEmpty())
            m_hidDeviceList.clear();
        // A device of the same list still waiting for its row is shown as it
        // arrives: the page is not emptied in between.
        if (!hasDeviceWaitingForItsRow())
            showEmptyPage();
        return;
    }

    removeRow(gone);
    // The engines work for the current device: one of another kind, with no
    // device of that kind left, is the departed device's and stops.
    bool kindLeft = false;
    for (const QString &path : qAsConst(m_currentHidPaths))
        kindLeft = kindLeft || m_hidInfoMap.value(path).hidType == goneKind;
    if (goneKind == m_currentHidInfo.hidType || kindLeft)
        return;
    if (goneKind == 1) {
        m_mouseLightDealMain->stopAllThreads();
        m_mouseLightDealMain->setLightSynchronize(false);
    } else if (goneKind == 0) {
        m_lightDealMain->stopAllThreads();
        m_lightDealMain->setMusicalRhythmStatus(false);
        m_lightDealMain->setLightSynchronize(false);
    }
}

// ---------------------------------------------------------------------------
// Device views and switching

void DDevicePage::forgetKeyButtons()
{
    // Links keep the key buttons of the key view for their light reactions;
    // none may keep a button that is about to go.
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks))
        link->m_keyLightItems.clear();
}

void DDevicePage::deleteDeviceViews(bool keyboardViews, bool mouseViews)
{
    if (keyboardViews) {
        forgetKeyButtons();
        forgetLightEngineKeys();
        delete m_keyboardPage;
        m_keyboardPage = nullptr;
        delete m_keyboardImagePage;
        m_keyboardImagePage = nullptr;
        m_selectedKeyButton = nullptr;
        delete m_keyViewContainer;
        m_keyViewContainer = nullptr;
    }
    if (mouseViews) {
        delete m_mousePage;
        m_mousePage = nullptr;
        m_mouseLightDealMain->m_ledButtons.clear();
        delete m_mouseLightPage;
        m_mouseLightPage = nullptr;
    }
}

void DDevicePage::buildDeviceViews(const hidStructInfo &info)
{
    const QString model = nameOf(info);
    if (info.hidType == 1) {
        m_mousePage = new DMousePage(model, ui->hidDeviceShowFrame);
        connect(m_mousePage, SIGNAL(sigMouseButtonClicked(int)), this, SLOT(onMouseButtonClicked(int)));
        connect(m_mousePage, SIGNAL(sigMouseInfoAlreadyLoad()), this, SLOT(onMouseInfoAlreadyLoad()));
        ui->hidDeviceShowFrame->layout()->addWidget(m_mousePage);
        m_mousePage->m_keyNameMap = m_hidKeyNameMap;
        m_mousePage->m_xmlInterface = m_xmlInterface;
        m_mousePage->loadMouseInfo(model);
        m_mouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
        connect(m_mouseLightPage, SIGNAL(sigScrollLinkStatus(int)), this, SLOT(onScrollLinkStatus(int)));
        connect(m_mouseLightPage, SIGNAL(sigLogoLinkStatus(int)), this, SLOT(onLogoLinkStatus(int)));
        connect(m_mouseLightPage, SIGNAL(sigSelectMouseLightType(int)), this, SLOT(onSelectMouseLightType(int)));
        ui->mouseLightFrame->layout()->addWidget(m_mouseLightPage);
        m_mouseLightPage->loadMouseInfo(model);
        return;
    }
    const HidListItem item = DDataManager::instance()->m_hidListMap.value(model);
    m_keyViewContainer = new QWidget(ui->hidDeviceShowFrame);
    m_keyViewContainer->setFixedSize(item.SizeWidth + 20, item.SizeHeight + 20);
    m_keyboardImagePage = new keyboardImagePage(m_keyViewContainer);
    m_keyboardPage = new keyboardPage(m_keyViewContainer);
    connect(m_keyboardPage, SIGNAL(sigKeyboardAlreadyLoad()), this, SLOT(onKeyboardAlreadyLoad_Over()));
    connect(m_keyboardPage, SIGNAL(sigUpdateCustomLight()), this, SLOT(onUpdateCustomLight()));
    connect(m_keyboardPage, SIGNAL(sigKeyboardClicked(int, QString)), this, SLOT(onKeyboardClicked(int, QString)));
    connect(m_keyboardPage, SIGNAL(sigKeyboardClicked_Special(int, QString)), this,
        SLOT(onKeyboardClicked_Special(int, QString)));
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyboardImagePage);
    stack->addWidget(m_keyboardPage);
    m_keyViewContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(m_keyViewContainer);
    m_keyboardPage->raise();
    m_keyboardImagePage->setKeyboardImage(model);
    m_keyboardPage->setKeyboardName(model);
}

void DDevicePage::createDeviceView(hidStructInfo info)
{
    if (isDongle(info))
        return;
    letGoOfShownDevice();
    if (!m_oldDeviceItem) {
        // No device was shown: the engine of the device's kind previews it.
        switchLightEngines(-1, info.hidType);
        deleteDeviceViews(true, true);
    } else {
        if (m_keyboardPage) {
            forgetKeyButtons();
            forgetLightEngineKeys();
            // The view's own selection lists must not keep keys that go.
            m_keyboardPage->clearSelectedKeys();
            m_keyboardPage->clearCurrentKey();
            for (keyboardButCustom *&key : m_keyboardPage->m_keyGrid) {
                if (key && m_keyboardPage->m_keyButtonMap.value(key->m_keyDec) == key)
                    m_keyboardPage->m_keyButtonMap.remove(key->m_keyDec);
                delete key;
                key = nullptr;
            }
            m_selectedKeyButton = nullptr;
        }
        const int oldKind = m_oldDeviceItem->m_hidType;
        switchLightEngines(oldKind, info.hidType);
        deleteDeviceViews(oldKind == 0, oldKind == 1);
    }
    deleteDeviceViews(true, false);
    buildDeviceViews(info);
    // The device made current is shown, whatever the page showed before.
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);

    m_currentHidInfo = info;
    m_currentLink = m_deviceLinkMap.value(pathOf(info), nullptr);
    m_currentInterface = m_currentLink ? m_currentLink->m_hidInterface : nullptr;
    if (m_currentInterface)
        m_currentInterface->m_hidType = info.hidType;
    for (DDeviceKeyboardLink *link : qAsConst(m_deviceLinkMap)) {
        // A running on-board download keeps its keyboard in on-board mode.
        if (isDownloadingTo(link))
            continue;
        link->setMode(0);
        if (link->m_hidInterface)
            link->m_hidInterface->m_isAppMode = true;
    }
}

void DDevicePage::onDeviceItemPressed()
{
    const KeyListHold keyListHold(m_customEventListPage);
    auto *pressed = qobject_cast<DDeviceListItem *>(sender());
    if (!pressed)
        return;
    const QString path = pressed->m_hidPath;
    DDeviceListItem *row = m_deviceItemMap.value(path, nullptr);
    // A receiver without a keyboard has nothing to open.
    if (!row || row == m_oldDeviceItem || row->isHidden() || row->m_hidName == QLatin1String(kDongle))
        return;
    m_isLightChangeUnsaved = false;
    m_isLightTabOpen = false;
    selectRow(row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setKeySelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    createDeviceView(m_hidInfoMap.value(path));
    m_oldDeviceItem = row;
    loadRowDevice(row, 2);
}

// ---------------------------------------------------------------------------
// Receiver and battery state

void DDevicePage::onSendChargingStatusAndElectricity(
    int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN)
{
    if ((KeyboardMode == 1 && is24GValid == 1) || strCurrentSN != m_currentDeviceSnInfo)
        return;
    BatteryItem *battery = ui->label_ElectricityNum;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_State->show();
        battery->setShowText(false);
        if (ChargingStatus == 1) {
            if (!m_batteryTimer->isActive()) {
                m_batteryAnimNum = 0;
                m_batteryTimer->start();
            }
        } else {
            m_batteryTimer->stop();
            battery->setShowText(true);
            battery->setValue(100);
        }
    } else {
        ui->label_State->hide();
        battery->setShowText(true);
        m_batteryTimer->stop();
        battery->setValue(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
    m_connectionType = KeyboardMode;
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setValue(m_batteryAnimNum);
    m_batteryAnimNum = (m_batteryAnimNum + 1) % 100;
}

void DDevicePage::showEmptyPage()
{
    ui->label_currentProfileName->setText(tr("Profile 1"));
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    m_currentInterface = nullptr;
    ui->pushButton_PerformanceChang->hide();
}

bool DDevicePage::hasDeviceWaitingForItsRow() const
{
    for (const QString &path : qAsConst(m_currentHidPaths)) {
        if (!m_knownHidPaths.contains(path) && !isDongle(m_hidInfoMap.value(path)))
            return true;
    }
    return false;
}

bool DDevicePage::canBeMadeCurrent(const QString &path) const
{
    const DDeviceListItem *row = m_deviceItemMap.value(path, nullptr);
    if (!row || row->isHidden() || row->m_hidName == QLatin1String(kDongle) || !m_hidInfoMap.contains(path))
        return false;
    const QString name = nameOf(m_hidInfoMap.value(path));
    return name != QLatin1String(kDongle) && name != QLatin1String(kDongleWait);
}

bool DDevicePage::makeCurrent(const QString &path)
{
    if (!canBeMadeCurrent(path))
        return false;
    // The click then loads the device even when its row is the current one.
    m_oldDeviceItem = nullptr;
    onHomePageDeviceItemClicked(path);
    return true;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    if (!m_currentHidPaths.contains(strCurrentHidPath))
        return;
    hidStructInfo record = m_hidInfoMap.value(strCurrentHidPath);
    if (productOf(record) != QLatin1String(kDongle))
        return;
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);

    if (is24GValid == 1) {
        setName(record, QLatin1String(kDongle));
        m_hidInfoMap.insert(strCurrentHidPath, record);
        DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath, nullptr);
        if (!row || row->isHidden())
            return;
        if (link) {
            link->m_hidInfo = record;
            if (link->m_hidInterface)
                link->m_hidInterface->m_isAppMode = true;
            link->setMode(0);
        }
        emit sig24GDongleIsInvalid(strCurrentHidPath, QLatin1String(kDongle));
        row->hide();
        republishList();
        // The receiver's own row tells whether its keyboard was the current
        // device; another keyboard of the same model may be.
        const bool wasCurrent = row == m_oldDeviceItem;
        if (wasCurrent) {
            letGoOfShownDevice();
            stopLightSynchronize();
            if (link)
                link->stopAllMacro();
        } else if (m_oldDeviceItem && m_deviceItemList.contains(m_oldDeviceItem) && !m_oldDeviceItem->isHidden()) {
            // Another device is current and still connected: it stays current,
            // in the mode it is in.
            return;
        }
        m_deviceMode = 0;
        if (m_currentHidPaths.isEmpty()) {
            showEmptyPage();
            return;
        }
        QString next;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            if (path != strCurrentHidPath && canBeMadeCurrent(path)) {
                next = path;
                break;
            }
        }
        if (next.isEmpty()) {
            if (wasCurrent)
                m_oldDeviceItem = nullptr;
            showEmptyPage();
            return;
        }
        if (m_oldDeviceItem && m_oldDeviceItem->m_hidPath == next)
            return;
        qDebug() << "------------------------------------------ ****************************** [ m_oldDeviceItem = "
                    "NULL  =>  0x01 2.4G] ****************************** --------------------------------------------";
        makeCurrent(next);
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
        return;
    }

    if (nameOf(record) != QLatin1String(kDongle) || !link || !link->m_hidInterface)
        return;
    link->m_hidInterface->m_isAppMode = true;
    if (m_deviceItemMap.value(strCurrentHidPath, nullptr) == m_oldDeviceItem)
        m_deviceMode = 0;
    link->setMode(0);
    link->inquireLightConfig();
    hidReportFrame serial(HidCmd::SerialNumber);
    link->m_hidInterface->hidWriteData(serial.data(), hidReportFrame::Size);
    link->m_hidInterface->hidWritePause(m_dongleInquiryPauseMs);
    hidReportFrame identity(HidCmd::Identity);
    link->m_hidInterface->hidWriteData(identity.data(), hidReportFrame::Size);
    setName(record, QLatin1String(kDongleWait));
    m_hidInfoMap.insert(strCurrentHidPath, record);
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    if (strHidName.isEmpty() || !m_hidInfoMap.contains(strCurrentHidPath))
        return;
    qDebug()
        << "------------------------------------------ ****************************** [ onWaitForDataReturn_0x0d ] "
           "****************************** --------------------------------------------";
    hidStructInfo record = m_hidInfoMap.value(strCurrentHidPath);
    DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath, nullptr);
    // A receiver that answers with its own name has no keyboard behind it:
    // the keyboard that woke is out of reach again. A receiver waiting for
    // its keyboard's name is a bare receiver again, everywhere its record is
    // kept; its row stays hidden, the page stays on its device, and the next
    // wake asks again. A keyboard already on the list goes when the
    // receiver's status says it is gone.
    const bool noKeyboard = strHidName == QLatin1String(kDongle);
    if (noKeyboard && (productOf(record) != QLatin1String(kDongle) || (row && !row->isHidden())))
        return;
    setName(record, strHidName);
    m_hidInfoMap.insert(strCurrentHidPath, record);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);
    if (link) {
        link->m_hidInfo = record;
        if (link->m_hidInterface)
            link->m_hidInterface->updateInvalid24G_HidName(strHidName);
    }
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);
    if (noKeyboard)
        return;
    // The keyboard plays the remaps, macros and switch keys of its own file
    // from the moment its name is known, whether the page shows it or not.
    // The page's device got its file as it was loaded.
    const auto giveItsProfile = [this, strCurrentHidPath] {
        DDeviceKeyboardLink *identified = m_deviceLinkMap.value(strCurrentHidPath, nullptr);
        if (identified && identified != m_currentLink)
            giveLinkItsProfile(identified, m_hidInfoMap.value(strCurrentHidPath));
    };
    if (!row || !row->isHidden()) {
        giveItsProfile();
        return;
    }
    row->setDeviceInfo(record.vid, record.pid, strCurrentHidPath, QString::fromUtf8(record.manufacturer),
        productOf(record), strHidName, record.hidType, QString::fromUtf8(record.chipName));
    row->show();
    m_isDeviceListBuilt = true;
    // Like any device that arrives: listed, and not shown while the page holds
    // changes not saved yet.
    if (!m_isLightChangeUnsaved || !m_oldDeviceItem || m_oldDeviceItem->isHidden())
        makeCurrent(strCurrentHidPath);
    giveItsProfile();
    republishList();
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
}

void DDevicePage::setUpgradeDeviceInfo(bool pending, QString hidPath, QString sn)
{
    m_isUpgradePending = pending;
    m_upgradeHidPath = hidPath;
    m_upgradeSn = sn;
}
