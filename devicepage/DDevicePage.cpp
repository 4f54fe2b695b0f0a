#include "DDevicePage.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace {

const char *const kDongle = "Dongle";

bool isDongle(const hidStructInfo &info) { return std::strncmp(info.hidName, kDongle, sizeof info.hidName) == 0; }

QString pathOf(const hidStructInfo &info)
{
    return QString::fromLocal8Bit(info.hidPath, int(strnlen(info.hidPath, sizeof info.hidPath)));
}

QString nameOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidName, int(strnlen(info.hidName, sizeof info.hidName)));
}

void copyPath(char (&buffer)[256], const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= int(sizeof buffer)) {
        qWarning() << "Path too long, not used:" << path;
        buffer[0] = '\0';
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DDevicePage"));
    m_lightDealMain = new lightDealMain();
    m_mouseLightDealMain = new mouseLightDealMain();
}

DDevicePage::~DDevicePage()
{
    for (DDeviceKeyboardLink *link : qAsConst(m_createdLinks)) {
        if (link && link->m_hidInterface) {
            link->m_hidInterface->hidClose();
            link->m_hidInterface->quit();
            link->m_hidInterface->wait();
        }
    }
    qDeleteAll(m_createdLinks);
    delete m_lightDealMain;
    delete m_mouseLightDealMain;
}

void DDevicePage::setXmlPath(const char *macroFilePath, xmlInterface *xml)
{
    std::snprintf(m_macroFilePath, sizeof m_macroFilePath, "%s", macroFilePath ? macroFilePath : "");
    m_xmlInterface = xml;
}

int DDevicePage::showTipInfoDia()
{
    QWidget *window = m_mainWidget ? m_mainWidget : this->window();
    if (!m_tipMaskWidget) {
        m_tipMaskWidget = new QWidget(window, Qt::FramelessWindowHint);
        m_tipMaskWidget->setObjectName(QStringLiteral("widget"));
        m_tipMaskWidget->setStyleSheet(
            QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}"));
    }
    m_tipMaskWidget->resize(window->size());
    m_tipMaskWidget->show();

    QMessageBox box(window);
    box.setObjectName(QStringLiteral("DTipInfoDia"));
    box.setWindowTitle(tr("Tip"));
    box.setText(tr("The light settings have changed. Save the changes?"));
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Close);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    onTipInfoDiaClose();
    if (box.clickedButton() == save)
        return 1;
    if (box.clickedButton() == discard)
        return 2;
    return 0;
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_tipMaskWidget)
        m_tipMaskWidget->hide();
}

void DDevicePage::saveCurrentLightMode()
{
    // The colour editor saves and sends the pending light mode.
}

QString DDevicePage::profileFilePathFor(const QString &hidName, const QString &serialNumber)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._ -]*$"));
    if (!safe.match(hidName).hasMatch() || hidName.contains(QLatin1String("..")))
        return QString();
    if (!serialNumber.isEmpty() && !safe.match(serialNumber).hasMatch())
        return QString();
    if (serialNumber.contains(QLatin1String("..")))
        return QString();
    return DDataManager::instance()->m_userConfigPath + QLatin1Char('/') + hidName + QLatin1Char('/') + serialNumber
        + QStringLiteral("/tavrinProFile.xml");
}

QString DDevicePage::firstRealDevicePath() const
{
    for (const QString &path : m_knownHidPaths) {
        const auto it = m_hidInfoMap.constFind(path);
        if (it != m_hidInfoMap.constEnd() && !isDongle(*it))
            return path;
    }
    return QString();
}

void DDevicePage::makeCurrent(const QString &path)
{
    m_currentHidPath = path;
    m_currentHidInfo = m_hidInfoMap.value(path);
    m_currentLink = m_deviceLinkMap.value(path, nullptr);
    m_currentInterface = m_currentLink ? m_currentLink->m_hidInterface : nullptr;
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    const bool wasBuilt = m_isDeviceListBuilt;
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_currentHidPaths.clear();

    if (wasBuilt) {
        for (const hidStructInfo &info : list) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_currentHidPaths.append(pathOf(info));
        }
    } else {
        m_knownHidPaths.clear();
        for (const hidStructInfo &info : list) {
            const QString path = pathOf(info);
            m_hidInfoMap.insert(path, info);
            m_currentHidPaths.append(path);
            m_knownHidPaths.append(path);
            m_isDeviceListBuilt = true;
            createDeviceLink(info);
        }
        if (!m_knownHidPaths.isEmpty())
            openFirstDevice();
        // With devices of both kinds, end on the first device of the other kind.
        if (m_knownHidPaths.size() >= 2 && !m_currentHidPath.isEmpty()) {
            const int kind = m_currentHidInfo.hidType;
            for (const QString &path : qAsConst(m_knownHidPaths)) {
                if (m_hidInfoMap.value(path).hidType != kind) {
                    onHomePageDeviceItemClicked(path);
                    break;
                }
            }
        }
    }

    emit sigHidDeviceListUpdate(list);
    return !wasBuilt;
}

void DDevicePage::createDeviceLink(hidStructInfo info)
{
    const QString path = pathOf(info);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(path, nullptr);
    if (!link) {
        link = new DDeviceKeyboardLink(++m_linkCount, nullptr);
        connect(link, SIGNAL(sigCustomEventChangProfile(int)), this, SLOT(onCustomEventChangProfile(int)));
        connect(link, SIGNAL(sigMouseTriggeredDPIkey()), this, SLOT(onMouseTriggeredDPIkey()));
        connect(link, SIGNAL(sigMouseActivatesSniperKey(bool)), this, SLOT(onMouseActivatesSniperKey(bool)));
        connect(link, SIGNAL(sigRuningOnboard0x19Cmd()), this, SLOT(onRuningOnboard0x19Cmd()));
        connect(link, SIGNAL(sigRuningOnboard0x18Cmd()), this, SLOT(onRuningOnboard0x18Cmd()));
        connect(link, SIGNAL(sigQN9080Recv0x0bCmd(int)), this, SLOT(onQN9080Recv0x0bCmd(int)));
        connect(link, SIGNAL(sigRuningOnboardDownloadStatus(int)), this, SLOT(onRuningOnboardDownloadStatus(int)));
        connect(link, SIGNAL(sigRuningMouse0x47Cmd()), this, SLOT(onRuningMouse0x47Cmd()));
        connect(link, SIGNAL(sigCloseWindowForThis()), this, SIGNAL(sigCloseWindowForThis_DevicePage()));
        connect(link, SIGNAL(sigSendChargingStatusAndElectricity(int, int, int, int, QString)), this,
            SLOT(onSendChargingStatusAndElectricity(int, int, int, int, QString)));
        connect(
            link, SIGNAL(sigDongleStatus(int, QString, QString)), this, SLOT(onDongleStatus(int, QString, QString)));
        connect(link, SIGNAL(sigWaitForDataReturn_0x0d(QString, QString)), this,
            SLOT(onWaitForDataReturn_0x0d(QString, QString)));
        connect(link, SIGNAL(sigSleepTimeSetSuccessful()), this, SLOT(onSleepTimeSetSuccessful()));
        connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
        connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
        connect(link, SIGNAL(sigRecvedLcdScreenBack_Response01(int, int)), this,
            SLOT(onRecvedLcdScreenBack_Response01(int, int)));
        m_deviceLinkMap.insert(path, link);
        m_createdLinks.append(link);
    }

    if (m_isUpgradePending && m_upgradeHidPath == path) {
        m_isUpgradePending = false;
        link->m_strRestoreSN = m_upgradeSn;
    }

    link->openDevice(info);

    if (!link->m_isReady) {
        m_waitTimer.start();
        while (!link->m_isReady && m_waitTimer.elapsed() < m_linkReadyTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    if (!isDongle(info)) {
        copyPath(m_profileFilePath, profileFilePathFor(nameOf(info), link->m_strSN));
        link->setXml(m_xmlInterface, m_profileFilePath);
    }
}

void DDevicePage::createDeviceView(hidStructInfo info)
{
    const QString path = pathOf(info);
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(path, nullptr);
    if (!link)
        return;
    if (link->m_hidInterface) {
        link->m_hidInterface->m_hidType = info.hidType;
        link->m_hidInterface->m_isAppMode = true;
    }
    link->m_mode = 0;
    makeCurrent(path);
}

void DDevicePage::openFirstDevice()
{
    if (m_knownHidPaths.isEmpty() || m_isFirstDeviceOpened)
        return;
    const QString path = firstRealDevicePath();
    if (path.isEmpty())
        return;
    m_isFirstDeviceOpened = true;
    m_hasOpenedDevice = true;
    makeCurrent(path);
    onInitLoadHid(nameOf(m_currentHidInfo), 0);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (!m_knownHidPaths.contains(hidPath) || hidPath == m_currentHidPath)
        return;
    const hidStructInfo info = m_hidInfoMap.value(hidPath);
    if (isDongle(info))
        return;
    if (!m_hasOpenedDevice) {
        m_currentHidPath.clear();
        m_isFirstDeviceOpened = true;
        m_hasOpenedDevice = true;
    }
    createDeviceView(info);
    onInitLoadHid(nameOf(info), 1);
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    Q_UNUSED(connectFrom)
    if (!m_currentLink)
        return;
    m_currentLink->m_lightEngine = m_lightDealMain;
    m_currentLink->m_mouseLightEngine = m_mouseLightDealMain;
    m_currentLink->m_mode = 0;
    copyPath(m_profileFilePath, profileFilePathFor(strHidName, m_currentLink->m_strSN));
    m_currentLink->setXml(m_xmlInterface, m_profileFilePath);
    m_currentLink->setCurrentProfileIndex(m_profileIndex);
}

void DDevicePage::forgetDevice(const QString &path)
{
    m_hidInfoMap.remove(path);
    m_deviceLinkMap.remove(path);
    if (m_knownHidPaths.isEmpty()) {
        m_isDeviceListBuilt = false;
        m_isFirstDeviceOpened = false;
    }
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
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
        createDeviceLink(info);
        m_hidInfoMap.insert(newPath, info);
        if (m_currentHidPath.isEmpty() || m_currentHidInfo.hidType != info.hidType || isDongle(m_currentHidInfo))
            onHomePageDeviceItemClicked(newPath);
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
    const hidStructInfo goneInfo = m_hidInfoMap.value(gone, m_currentHidInfo);
    const int goneKind = goneInfo.hidType;
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(gone, nullptr);
    if (link && link->m_hidInterface) {
        link->m_hidInterface->hidClose();
        link->m_hidInterface->quit();
    }

    if (gone == m_currentHidPath) {
        emit sigUsbHidConnectIsInvalid();
        m_deviceMode = 0;
        if (link)
            link->stopAllMacro();
        m_currentHidPath.clear();
        forgetDevice(gone);

        QString next;
        for (const QString &path : qAsConst(m_currentHidPaths)) {
            const hidStructInfo info = m_hidInfoMap.value(path);
            if (info.hidType == goneKind && !isDongle(info)) {
                next = path;
                break;
            }
        }
        if (next.isEmpty() && !m_currentHidPaths.isEmpty() && !isDongle(m_hidInfoMap.value(m_currentHidPaths.first())))
            next = m_currentHidPaths.first();
        if (!next.isEmpty()) {
            onHomePageDeviceItemClicked(next);
        } else if (m_currentHidPaths.isEmpty()) {
            m_currentInterface = nullptr;
            m_hidDeviceList.clear();
        }
        return;
    }

    forgetDevice(gone);
}

void DDevicePage::updataAllUI() { }

void DDevicePage::changAppTheme() { }

void DDevicePage::resetMainPageTab() { }

void DDevicePage::inquireLcdConfig()
{
    if (m_currentLink)
        m_currentLink->inquireLcdConfig();
}

void DDevicePage::setUpgradeDeviceInfo(bool pending, QString hidPath, QString sn)
{
    m_isUpgradePending = pending;
    m_upgradeHidPath = hidPath;
    m_upgradeSn = sn;
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex) { Q_UNUSED(changeProfileIndex) }

void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onMouseActivatesSniperKey(bool activated) { Q_UNUSED(activated) }

void DDevicePage::onRuningOnboard0x19Cmd() { }

void DDevicePage::onRuningOnboard0x18Cmd() { }

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum) { emit sigQN9080Recv0x0bCmd_MainPage(recvNum); }

void DDevicePage::onRuningOnboardDownloadStatus(int statusNum) { Q_UNUSED(statusNum) }

void DDevicePage::onRuningMouse0x47Cmd() { }

void DDevicePage::onSendChargingStatusAndElectricity(
    int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN)
{
    Q_UNUSED(ChargingStatus)
    Q_UNUSED(Electricity)
    Q_UNUSED(KeyboardMode)
    Q_UNUSED(strCurrentSN)
    m_connectionType = is24GValid;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(is24GValid)
    Q_UNUSED(strCurrentHidName)
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);
    if (!link || !link->m_hidInterface)
        return;
    link->m_hidInterface->m_isAppMode = true;
    link->m_mode = 0;
    hidReportFrame serial(HidCmd::SerialNumber);
    link->m_hidInterface->hidWriteData(serial.data(), hidReportFrame::Size);
    hidReportFrame identity(HidCmd::Identity);
    link->m_hidInterface->hidWriteData(identity.data(), hidReportFrame::Size);
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    DDeviceKeyboardLink *link = m_deviceLinkMap.value(strCurrentHidPath, nullptr);
    if (!link)
        return;
    const QByteArray name = strHidName.toLatin1();
    std::snprintf(link->m_hidInfo.hidName, sizeof link->m_hidInfo.hidName, "%s", name.constData());
    if (m_hidInfoMap.contains(strCurrentHidPath))
        std::snprintf(m_hidInfoMap[strCurrentHidPath].hidName, sizeof link->m_hidInfo.hidName, "%s", name.constData());
    if (link->m_hidInterface)
        link->m_hidInterface->updateInvalid24G_HidName(strHidName);
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);
}

void DDevicePage::onSleepTimeSetSuccessful() { }

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}
