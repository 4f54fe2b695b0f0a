/*
 * Builds hidReportFrame objects for the device's key echo and status queries, and writes each one
 * through the HID interface given to setHidInterface. Every builder fills in its command, length
 * and payload, then calls queue. queue writes the whole frame; when the interface is missing or
 * the write returns a negative result, it logs the builder's failure line. No builder passes that
 * failure on to its caller.
 */
#include "DDeviceHidCmdSend.h"

#include "MainHidInterFace.h"
#include "hidReportFrame.h"

#include <QDebug>
#include <QUuid>

#include <cstring>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{ }

void DDeviceHidCmdSend::setHidInterface(MainHidInterFace *hidInterface) { m_hidInterface = hidInterface; }

bool DDeviceHidCmdSend::queue(unsigned char *report, const char *failureLine)
{
    // A missing interface counts as a failed write (-1).
    const int result = m_hidInterface ? m_hidInterface->hidWriteData(report, hidReportFrame::Size) : -1;
    if (result < 0) {
        qDebug().noquote() << failureLine;
        return false;
    }
    return true;
}

QString DDeviceHidCmdSend::writeSN(QString sn)
{
    if (sn.isEmpty())
        sn = QUuid::createUuid().toString(QUuid::Id128);
    hidReportFrame frame(HidCmd::WriteSerialNumber);
    frame.length = 0x20;
    // The text is converted to local 8-bit and cut to 32 bytes. A shorter serial number copies
    // only its own bytes, leaving the rest of the payload as the frame was built.
    const QByteArray bytes = sn.toLocal8Bit().left(32);
    std::memcpy(frame.payload, bytes.constData(), static_cast<size_t>(bytes.size()));
    queue(frame.data(), "USB serial port [Write SN] Failed ...");
    return sn;
}

void DDeviceHidCmdSend::sendSixKeyData(const unsigned char *keyReport)
{
    hidReportFrame frame(HidCmd::KeyReport);
    frame.length = 0x09;
    // A null report still sends the frame, with the payload as constructed.
    if (keyReport)
        std::memcpy(frame.payload, keyReport, 8);
    queue(frame.data(), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendFullKeyData(const unsigned char *report)
{
    hidReportFrame frame(HidCmd::FullKeyReport);
    frame.length = 0x15;
    if (report)
        std::memcpy(frame.payload, report + hidReportFrame::PayloadOffset, 13);
    queue(frame.data(), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char *bitmaps)
{
    hidReportFrame frame(HidCmd::MultimediaReport);
    frame.length = 0x04;
    if (bitmaps)
        std::memcpy(frame.payload, bitmaps, 4);
    queue(frame.data(), "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::sendMouseKeyData(const unsigned char *mouseKey)
{
    hidReportFrame frame(HidCmd::MouseKey);
    frame.length = 0x06;
    if (mouseKey) {
        // Button bits go to payload byte 0 and the wheel step to byte 5; bytes 1 to 4 stay as
        // constructed.
        frame.payload[0] = mouseKey[0];
        frame.payload[5] = mouseKey[1];
    }
    queue(frame.data(), "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    hidReportFrame frame(HidCmd::KeyboardLightModeList);
    queue(frame.data(), "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    hidReportFrame frame(HidCmd::SideLightModeList);
    queue(frame.data(), "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    hidReportFrame frame(HidCmd::KeyboardLightConfig);
    // This command also carries a light configuration (see DSettingsReportBuilder); byte 2 set to
    // 1 asks for it instead.
    frame.param[0] = 0x01;
    queue(frame.data(), "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    hidReportFrame frame(HidCmd::SideLightConfig);
    frame.param[0] = 0x01;
    queue(frame.data(), "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireLcdConfig()
{
    hidReportFrame frame(HidCmd::LcdConfig);
    queue(frame.data(), "---------- *** Inquire [LCD Config] Failed *** ----------");
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    hidReportFrame frame(HidCmd::MouseLightModeList);
    queue(frame.data(), "USB serial port [Check Mouse Light mode list] Failed ...");
}
