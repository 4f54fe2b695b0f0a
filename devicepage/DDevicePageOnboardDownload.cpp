// The device page's on-board download: the key layers and bound macros of the
// current configuration go into the keyboard the download started with.
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DEventWait.h"
#include "DOnboardPage.h"
#include "DOnboardReportBuilder.h"
#include "MainHidInterFace.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

QList<int> DDevicePage::onboardDownloadKeys() const
{
    if (m_onboardPage)
        return m_onboardPage->keyDecList();
    return {};
}

bool DDevicePage::isDownloadingTo(const DDeviceKeyboardLink *link) const
{
    return m_isOnboardDownloading && link && link == m_onboardDownload.link;
}

// The interface of the download's device while that device is still there;
// null once it was unplugged or opened anew.
MainHidInterFace *DDevicePage::onboardDownloadInterface() const
{
    const DDeviceKeyboardLink *link = m_onboardDownload.link;
    MainHidInterFace *hid = m_onboardDownload.hid;
    if (!link || !hid || link->m_hidInterface != hid || !hid->isOpen())
        return nullptr;
    return hid;
}

// Ends the attempt when the download's device has gone.
bool DDevicePage::onboardDownloadDeviceLost()
{
    if (onboardDownloadInterface())
        return false;
    if (!m_onboardDownload.lost)
        qDebug().noquote()
            << "-------------------------- *** Onboard Download [Device gone] *** --------------------------";
    m_onboardDownload.lost = true;
    m_onboardDownloadOk = false;
    return true;
}

// Answers count only from the device the running download goes to.
bool DDevicePage::isOnboardDownloadAnswer() const
{
    const auto *from = qobject_cast<const DDeviceKeyboardLink *>(sender());
    return isDownloadingTo(from);
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    if (!isOnboardDownloadAnswer())
        return;
    qDebug().noquote()
        << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------"
        << m_onboardMacroPacketNumber - 1;
    m_onboardMacroAcked = true;
}

void DDevicePage::onRuningOnboard0x18Cmd() { }

void DDevicePage::onRuningOnboardDownloadStatus(int statusNum)
{
    if (!isOnboardDownloadAnswer())
        return;
    qDebug() << "";
    qDebug().noquote() << "-------------------------- *** Onboard Download Status *** -------------------------- [ 1 "
                          "Successful / 2 Failed ] statusNun:"
                       << statusNum;
    qDebug() << "";
    m_onboardDownloadStatus = statusNum;
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    if (m_isOnboardDownloading)
        return;
    if (!m_supportOnboard) {
        showNotice(tr("The device is not support On-board"));
        return;
    }
    // The download keeps the device, files, configuration and keys it started
    // with, whatever row is clicked or device plugged while it runs.
    m_onboardDownload = OnboardDownload();
    m_onboardDownload.link = m_currentLink;
    m_onboardDownload.hid = m_currentInterface;
    m_onboardDownload.deviceType = m_hidDeviceType;
    m_onboardDownload.configKey = QByteArray::number(currentOnboardProfileIndex);
    for (int layer = 0; layer < 3; ++layer) {
        const char *path = onboardLayerPath(layer);
        m_onboardDownload.layerPaths[layer] = QByteArray(path ? path : "");
    }
    m_onboardDownload.keys = onboardDownloadKeys();
    m_isOnboardDownloading = true;
    qDebug().noquote() << "-------------------------- *** Start Onboard Download *** --------------------------";
    ui->label_Loading->show();
    bool ok = onboardDownloadAttempt();
    if (!ok && m_onboardDownload.deviceType == 3 && !m_onboardDownload.lost) {
        qDebug().noquote()
            << "-------------------------- *** Onboard Download [Try again] *** --------------------------";
        ok = onboardDownloadAttempt();
    }
    ui->label_Loading->hide();
    m_isOnboardDownloading = false;
    // A device that the page left while the download ran goes back to app mode.
    DDeviceKeyboardLink *link = m_onboardDownload.link;
    if (link && (link != m_currentLink || m_onboardMode == 0)) {
        link->setMode(0);
        if (MainHidInterFace *hid = onboardDownloadInterface())
            hid->m_isAppMode = true;
    }
    m_onboardDownload = OnboardDownload();
    if (ok) {
        showNotice(tr("Download config successful"));
        ui->label_LogMsg->setText(tr("Write Over"));
    } else {
        showNotice(tr("Download config failed, Please try again"));
    }
}

// One pass over the layers, their macros and the empty macro slots; true when
// the keyboard acknowledged the last report (and, for a wireless keyboard,
// reported success).
bool DDevicePage::onboardDownloadAttempt()
{
    ui->label_LogMsg->setText(tr("Write Start"));
    m_onboardMacroSlot = -1;
    m_onboardMacroAcked = true;
    m_onboardDownloadOk = true;
    m_onboardDownloadStatus = -1;
    m_onboardMacroPacketNumber = 0;
    m_onboardPauseAheadMs = 0;
    m_onboardAckGraceMs = 0;
    std::memset(m_lastOnboardMacroPacket, 0, sizeof(m_lastOnboardMacroPacket));
    if (onboardDownloadDeviceLost())
        return false;

    const int deviceType = m_onboardDownload.deviceType;
    const int slotCount = DOnboardReportBuilder::macroSlotCount(deviceType);
    const QByteArray &key = m_onboardDownload.configKey;
    const int layerCount = deviceType == 3 ? 3 : 2;
    for (int layer = 0; layer < layerCount; ++layer) {
        const QByteArray &path = m_onboardDownload.layerPaths[layer];
        const int code = DOnboardReportBuilder::layerCode(layer);
        QList<int> entries;
        int packetIndex = 0;
        int inPacket = 0;
        for (int dec : qAsConst(m_onboardDownload.keys)) {
            customKeyInfo item {};
            std::strcpy(item.operateType, "-1");
            int slot = -1;
            if (dec != 0) {
                const QByteArray keyCode = QByteArray::number(dec);
                m_xmlInterface->readKeyItem(path.constData(), key.constData(), keyCode.constData(), item);
                // A macro key takes the next slot while there is one; a key
                // beyond the keyboard's slots is sent without a function.
                if (DOnboardReportBuilder::leadingInt(item.operateType) == 1 && m_onboardMacroSlot + 1 < slotCount) {
                    slot = ++m_onboardMacroSlot;
                    sendOnboardMacro(slot, layer, item);
                }
            }
            for (uint8_t byte : DOnboardReportBuilder::keyEntry(item, dec, slot))
                entries.append(byte);
            if (++inPacket == DOnboardReportBuilder::KeysPerPacket) {
                sendOnboardKeyPacket(code, packetIndex++, entries);
                entries.clear();
                inPacket = 0;
            }
        }
        if (inPacket > 0)
            sendOnboardKeyPacket(code, packetIndex, entries);
    }
    qDebug().noquote()
        << "-------------------- ****** Download Over [ Default & FN1 & FN ] ****** --------------------";
    qDebug() << "";
    // The keyboard needs a pause after the layers; the device's queue keeps
    // it, so the reports after it leave only when it is over.
    m_onboardPauseAheadMs = 0;
    if (MainHidInterFace *hid = onboardDownloadInterface()) {
        if (m_onboardPauseMs > 0 && hid->hidWritePause(m_onboardPauseMs) == 0)
            m_onboardPauseAheadMs = m_onboardPauseMs;
    }

    for (int slot = m_onboardMacroSlot + 1; slot < slotCount; ++slot) {
        for (const auto &report : DOnboardReportBuilder::emptyMacroReports(slot))
            sendOnboardMacroPacket(report.data());
    }
    qDebug().noquote() << "-------------------------- *** End Onboard Download *** --------------------------";

    // A status that came while the reports went out belongs to an earlier
    // download; only one reported after the last report counts. The last
    // report leaves the queue after the pause, and its answers come after it.
    m_onboardDownloadStatus = -1;
    if (m_onboardDownloadOk && !waitOnboardMacroAck())
        return false;
    if (deviceType != 3)
        return m_onboardDownloadOk;
    // With no report behind the pause, the status wait allows for it.
    const int statusWaitMs = m_onboardStatusWaitMs + m_onboardPauseAheadMs;
    m_onboardPauseAheadMs = 0;
    DEventWait::until([this] { return m_onboardDownloadStatus != -1 || onboardDownloadDeviceLost(); }, statusWaitMs);
    return m_onboardDownloadStatus == 1 && m_onboardDownloadOk;
}

void DDevicePage::sendOnboardKeyPacket(int layerCode, int packetIndex, const QList<int> &entryBytes)
{
    MainHidInterFace *hid = onboardDownloadInterface();
    if (!m_onboardDownloadOk || !hid)
        return;
    std::vector<uint8_t> bytes;
    for (int b : entryBytes)
        bytes.push_back(static_cast<uint8_t>(b & 0xFF));
    auto report = DOnboardReportBuilder::keyReport(layerCode, packetIndex, bytes);
    if (hid->hidWriteData(report.data(), 64) < 0)
        qDebug().noquote() << "USB serial port [Write keyboard Onboard-data] Failed ...";
    else
        qDebug().noquote()
            << QStringLiteral("USB serial port [Write  Onboard-data] Successful ... dataPkNum: %1").arg(packetIndex);
}

void DDevicePage::sendOnboardMacro(int slot, int layer, customKeyInfo item)
{
    if (layer < 0 || layer > 2)
        return;
    const QByteArray &path = m_onboardDownload.layerPaths[layer];
    std::list<macroEventInfo> events;
    m_xmlInterface->readBindMacroItems(path.constData(), m_onboardDownload.configKey.constData(), item.Value, events);
    int eventCount = 0;
    const std::vector<uint8_t> data = DOnboardReportBuilder::macroData(events, eventCount);
    const auto reports = DOnboardReportBuilder::macroReports(slot, data, eventCount,
        DOnboardReportBuilder::leadingInt(item.mode), DOnboardReportBuilder::leadingInt(item.repeatNum));
    for (const auto &report : reports)
        sendOnboardMacroPacket(report.data());
}

// Waits for the answer to the last macro report, sending it again three
// times; false (and the attempt failed) when none comes or the device goes.
bool DDevicePage::waitOnboardMacroAck()
{
    int unanswered = 0;
    while (true) {
        // A report queued behind a pause is answered that much later.
        const int waitMs = m_onboardAckWaitMs + m_onboardAckGraceMs;
        m_onboardAckGraceMs = 0;
        DEventWait::until([this] { return m_onboardMacroAcked || onboardDownloadDeviceLost(); }, waitMs);
        // An answer queued while a long event was handled still counts.
        if (!m_onboardMacroAcked)
            QCoreApplication::processEvents();
        if (m_onboardMacroAcked)
            return true;
        if (onboardDownloadDeviceLost())
            return false;
        ++unanswered;
        if (unanswered > 3) {
            qDebug().noquote()
                << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
            ui->label_LogMsg->setText(QStringLiteral("Onboard Download [Failed]"));
            m_onboardDownloadOk = false;
            return false;
        }
        qDebug().noquote()
            << "-------------------------- *** Onboard Download [Retry] *** -------------------------- PkgNum:"
            << m_lastOnboardMacroPacket[2] << "  index:" << m_lastOnboardMacroPacket[4];
        if (MainHidInterFace *hid = onboardDownloadInterface()) {
            unsigned char copy[64];
            std::memcpy(copy, m_lastOnboardMacroPacket, sizeof(copy));
            hid->hidWriteData(copy, 64);
        }
    }
}

// Stop and wait: the answer to the previous macro report is awaited before
// the next one goes out.
void DDevicePage::sendOnboardMacroPacket(const unsigned char *report)
{
    if (!m_onboardDownloadOk || !waitOnboardMacroAck())
        return;
    std::memcpy(m_lastOnboardMacroPacket, report, sizeof(m_lastOnboardMacroPacket));
    m_onboardMacroAcked = false;
    qDebug().noquote()
        << "-------------------------- *** Onboard Download [Write 0x19 Send data] *** --------------------------"
        << m_onboardMacroPacketNumber++;
    MainHidInterFace *hid = onboardDownloadInterface();
    if (!hid)
        return;
    unsigned char copy[64];
    std::memcpy(copy, report, sizeof(copy));
    if (hid->hidWriteData(copy, 64) < 0) {
        qDebug().noquote() << "USB serial port [Write keyboard Macro-data list Failed ...";
    } else {
        qDebug().noquote() << "USB serial port [Write Macro-data list] Successful ...";
        m_onboardAckGraceMs = m_onboardPauseAheadMs;
        m_onboardPauseAheadMs = 0;
    }
}
