#pragma once

#include "hidsim.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class DDeviceKeyboardLink;
class DLcdScreenAbout;

// A simulated keyboard with an LCD, its ready link and an LCD dialog wired to
// it the way the main window wires them.
namespace LcdTestSupport {

struct LcdSettings
{
    int brightness = 1;
    int red = 10;
    int green = 20;
    int blue = 30;
    int speed = 3;
    int width = 32;
    int height = 16;
    int brightnessLevels = 6; // reported maximum + 1
    int speedLevels = 5;
};

// The bytes 6 on of the device's 0x21 reply for these settings.
std::vector<uint8_t> configBytes(const LcdSettings &settings);

// A keyboard of the given model with a screen.
hidsim::DeviceSpec lcdKeyboard(const std::string &model, const LcdSettings &settings,
    const std::string &productText = "LCD,IPS,SPI,RGB565,PANEL-A,V1.00.01");

class Bench
{
public:
    Bench();
    ~Bench();

    // Plugs the keyboard and opens its link; false when the link does not
    // become ready.
    bool plug(const hidsim::DeviceSpec &spec);
    // Opens the dialog on the link (not modal, shown); it starts its dialogue
    // with the device 200 ms later.
    DLcdScreenAbout *openDialog(int is24GMode = 0);
    // Waits until the dialogue start is over (30 s at most): the 0x26 inquiry
    // went out and the dialog is no longer waiting for its answer.
    bool waitDialogueStarted();
    // Waits until every report queued so far has reached the device: a
    // marker report that the device ignores goes through the same queue.
    bool flushWrites();
    // plug, openDialog and waitDialogueStarted in one.
    bool open(const hidsim::DeviceSpec &spec, int is24GMode = 0);

    int deviceId = 0;
    QString model;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QPointer<DLcdScreenAbout> dialog;
    int closeSignals = 0;
    int configInquiries = 0;
};

// Whether a dialog's busy waits are over (no transfer or dialogue running).
bool dialogIdle(DLcdScreenAbout *dialog);

// Reports of one command the host wrote to the device, in order.
std::vector<hidsim::Report> written(int deviceId, uint8_t command);
// Packet index of an LCD data packet (bytes 3 and 4).
int packetIndex(const hidsim::Report &report);
// The text of the dialog's last notice.
QString noticeText(DLcdScreenAbout *dialog);
// Clicks the button of that text in the next message box that opens, from
// inside the box's own loop; *seen gets "title|text" of the box.
void answerNextQuestion(const QString &buttonText, QString *seen);

} // namespace LcdTestSupport
