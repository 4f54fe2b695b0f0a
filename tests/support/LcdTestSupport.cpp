/*
 * Builds simulated keyboards carrying LCD settings and a product text, and a Bench that plugs one,
 * opens a ready link to it and shows the LCD dialog wired to that link. A test calls open, or
 * plug, openDialog and waitDialogueStarted in that order, then checks the recorded reports with
 * written and packetIndex.
 */
#include "LcdTestSupport.h"

#include "DDeviceKeyboardLink.h"
#include "DLcdScreenAbout.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"

#include "CbNotice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

namespace LcdTestSupport {

// Eleven bytes: brightness, the three colour parts and speed, then width and height high byte
// first, then the two level counts; a width of 480 gives 0x01, 0xE0.
std::vector<uint8_t> configBytes(const LcdSettings &s)
{
    return { uint8_t(s.brightness), uint8_t(s.red), uint8_t(s.green), uint8_t(s.blue), uint8_t(s.speed),
        uint8_t(s.width >> 8), uint8_t(s.width & 0xFF), uint8_t(s.height >> 8), uint8_t(s.height & 0xFF),
        uint8_t(s.brightnessLevels), uint8_t(s.speedLevels) };
}

hidsim::DeviceSpec lcdKeyboard(const std::string &model, const LcdSettings &settings, const std::string &productText)
{
    hidsim::DeviceSpec spec = hidsim::model(model);
    spec.data["lcdConfig"] = configBytes(settings);
    spec.data["lcdProduct"] = std::vector<uint8_t>(productText.begin(), productText.end());
    return spec;
}

Bench::Bench() { hidsim::reset(); }

// The dialog goes before the link because it uses the link's HID interface; the reset leaves the
// next bench with no devices.
Bench::~Bench()
{
    if (dialog)
        delete dialog.data();
    link.reset();
    hidsim::reset();
}

bool Bench::plug(const hidsim::DeviceSpec &spec)
{
    model = QString::fromStdString(spec.model);
    LinkTestSupport::installModelList({ model });
    deviceId = hidsim::plug(spec);
    link = LinkTestSupport::openReadyLink(deviceId, model, 0);
    return link != nullptr;
}

DLcdScreenAbout *Bench::openDialog(int is24GMode)
{
    auto *d = new DLcdScreenAbout(nullptr);
    dialog = d;
    d->setHidInterface(link->m_hidInterface);
    d->m_is24GMode = is24GMode;
    QObject::connect(link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, d,
        [this, d](int cmd, int status) {
            d->onLcdScreenResponseFrom(link->m_hidInterface->m_strHidPath, cmd, status);
        });
    QObject::connect(d, &DLcdScreenAbout::sigInitUiIsOver_LCD, link.get(), [this] {
        ++configInquiries;
        link->inquireLcdConfig();
    });
    QObject::connect(d, &DLcdScreenAbout::sigSettingsWindowClose, link.get(), [this] { ++closeSignals; });
    d->show();
    return d;
}

bool Bench::waitDialogueStarted()
{
    // Succeeds once at least one 0x26 report has been written and the dialog, if still open, is
    // not busy; gives up after 30 s.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (LinkTestSupport::writtenCount(deviceId, 0x26) > 0 && (!dialog || dialogIdle(dialog)))
            return true;
    }
    return false;
}

bool Bench::flushWrites()
{
    const uint8_t marker = 0x7E;
    const int before = LinkTestSupport::writtenCount(deviceId, marker);
    // The second byte is the marker; once its count rises, the reports queued before it are taken
    // to be written.
    unsigned char report[64] = { 0x01, marker };
    if (link->m_hidInterface->hidWriteData(report, 64) != 0)
        return false;
    return LinkTestSupport::waitWritten(deviceId, marker, before + 1, 30000);
}

bool Bench::open(const hidsim::DeviceSpec &spec, int is24GMode)
{
    if (!plug(spec))
        return false;
    openDialog(is24GMode);
    return waitDialogueStarted();
}

bool dialogIdle(DLcdScreenAbout *dialog) { return !dialog->isBusy(); }

std::vector<hidsim::Report> written(int deviceId, uint8_t command)
{
    std::vector<hidsim::Report> out;
    for (const hidsim::WrittenReport &r : hidsim::written(deviceId, command))
        out.push_back(r.bytes);
    return out;
}

// Big-endian index in bytes 3 and 4: 0x01 and 0x2C give 300.
int packetIndex(const hidsim::Report &report) { return (report[3] << 8) | report[4]; }

QString noticeText(DLcdScreenAbout *dialog) { return dialog->m_notice->text(); }

void answerNextQuestion(const QString &buttonText, QString *seen)
{
    // Every 20 ms, looks for a visible message box, records its title and text, and clicks the
    // button with that text; with no such button it looks again.
    QTimer::singleShot(20, [buttonText, seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            *seen = box->windowTitle() + "|" + box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == buttonText) {
                    button->click();
                    return;
                }
            }
        }
        answerNextQuestion(buttonText, seen); // not open yet
    });
}

} // namespace LcdTestSupport
