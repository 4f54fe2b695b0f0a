#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

// Builds the link's reports and queues them on the device's command queue.
// A builder called while the device is closed queues nothing and writes its
// failure line to the debug output.
class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hidInterface);

    // 0x16. An empty text makes a new random serial number (32 hex digits).
    // Returns the serial number, queued or not.
    QString writeSN(QString sn);
    // 0x04 echo: modifier byte, reserved byte, six usages.
    void sendSixKeyData(const unsigned char *keyReport);
    // 0x05 echo: bytes 6 to 18 of the received 0x05 report.
    void sendFullKeyData(const unsigned char *report);
    // 0x06 echo: the four multimedia bitmap bytes.
    void sendMultimediaWebToolData(const unsigned char *bitmaps);
    // 0x13: mouse button bits and wheel step (0x01 up, 0xFF down, 0 none).
    void sendMouseKeyData(const unsigned char *mouseKey);
    void inquireLightMode(); // 0x0A
    void inquireSideLightMode(); // 0x02
    void inquireKeyboardLightConfig(); // 0x07, byte 2 = 1
    void inquireSideLightConfig(); // 0x08, byte 2 = 1
    void inquireLcdConfig(); // 0x21
    void checkMouseLightModeList(); // 0x43

    MainHidInterFace *m_hidInterface = nullptr;

private:
    bool queue(unsigned char *report, const char *failureLine);
};
