// The device page's side of a mouse: the reports that carry its settings,
// making a profile current on it, its buttons, DPI and sniper keys, its light
// areas and the reset of its current profile.

#include "DDevicePage.h"

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DDeviceKeyboardLink.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DResetDefaultPage.h"
#include "DSettingsReportBuilder.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "ProfileInfo.h"
#include "dpiInfoData.h"
#include "hidReportFrame.h"
#include "mouseLightDealMain.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QFileInfo>
#include <QPointer>

#include <cstdlib>
#include <cstring>

namespace {

// One row for each button index: the caption shown for it, keyValue (the key code its function is
// stored under in the profile, through m_selectedKeyDec), and code (the byte that 0x47 button
// reports carry at offset 2).
struct MouseButton
{
    const char *name;
    int keyValue;
    int code;
};

// Indexed by button index 0 to 7. Forward_L and Forward_R share keyValue 16 and code 2, so both
// sides read and write one profile entry. Backward_L and Backward_R share theirs in the same way.
// Left Click's code 0xFF equals the value mouseButtonCode returns for an index out of range.
const MouseButton kMouseButtons[8] = {
    { QT_TRANSLATE_NOOP("DDevicePage", "Left Click"), 1, 0xFF },
    { QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop"), 32, 4 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Forward_L"), 16, 2 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Backward_L"), 8, 3 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Right Click"), 2, 1 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Center Click"), 4, 0 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Forward_R"), 16, 2 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Backward_R"), 8, 3 },
};

// Payload of the 0x47 button report: the header of a macro, then its events.
constexpr int kMacroHeaderSize = 8;
// Offsets and capacities of the (at most four) packets of a macro stream.
constexpr int kMacroPacketOffsets[4] = { 0, 56, 104, 152 };
// Packet 0 carries bytes 0–55 of the stream, packets 1 and 2 carry 48 bytes each up to byte 151,
// and packet 3 carries up to 58 more, so a stream holds at most 210 bytes.
constexpr int kMacroPacketCapacity[4] = { 56, 48, 48, 58 };
// 152 + 58 − 8 = 202 event bytes. With four bytes per event that allows 50 events (200 bytes), and
// a 51st (204 bytes) is refused.
constexpr int kMacroMaxEventBytes = 152 + 58 - kMacroHeaderSize;

// Surrounding whitespace is trimmed. Text that is not a number, the empty string included, gives
// 0, so " -1 " reads as -1 but "" reads as 0.
int toInt(const char *text) { return QByteArray(text).trimmed().toInt(); }

} // namespace

// ---------------------------------------------------------------------------
// Tables and parsers

int DDevicePage::mouseButtonCode(int buttonIndex)
{
    // Index 0 lies outside the accepted range, but its table code is also 0xFF, so it gets the
    // same result as an index out of range.
    return buttonIndex >= 1 && buttonIndex <= 7 ? kMouseButtons[buttonIndex].code : 0xFF;
}

int DDevicePage::mouseButtonKeyValue(int buttonIndex)
{
    // Gives -1 for an index outside 0–7, which matches no row of the table.
    return buttonIndex >= 0 && buttonIndex <= 7 ? kMouseButtons[buttonIndex].keyValue : -1;
}

// Value holds "mods,key". Each set bit of mods becomes the usage 224 + bit. Only the lowest and
// the highest set bits are kept, so a third modifier between them is not carried. Example: "5,4"
// has bits 0 and 2, giving first 224, second 226 and key 4. "2,4" has only bit 1, giving first 225
// and leaving second as constructed.
DDevicePage::KeyCombination DDevicePage::parseKeyCombination(const customKeyInfo &info)
{
    KeyCombination result;
    const QStringList parts = QString::fromUtf8(info.Value).split(QLatin1Char(','), Qt::KeepEmptyParts);
    const int mods = parts.value(0).trimmed().toInt();
    result.key = parts.value(1).trimmed().toInt();
    // The key is parsed before this check, so a combination without modifiers still carries its
    // key.
    if (mods <= 0)
        return result;
    int lowest = -1;
    int highest = -1;
    int count = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mods & (1 << bit)))
            continue;
        if (lowest < 0)
            lowest = bit;
        highest = bit;
        ++count;
    }
    if (lowest >= 0)
        result.firstModifier = 224 + lowest;
    if (count >= 2)
        result.secondModifier = 224 + highest;
    return result;
}

// Value is an index from 0 to 15 into the mouse's own multimedia codes. Any other value, or text
// that is not a number, gives 0.
int DDevicePage::multimediaCode(const customKeyInfo &info)
{
    static const int codes[16] = { 16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33 };
    const int value = toInt(info.Value);
    return value >= 0 && value < 16 ? codes[value] : 0;
}

// Value is an index from 0 to 7. Indices 0 and 3 both give 1, and anything else gives 0.
int DDevicePage::mouseKeyCode(const customKeyInfo &info)
{
    static const int codes[8] = { 1, 4, 2, 1, 255, 8, 16, 0 };
    const int value = toInt(info.Value);
    return value >= 0 && value < 8 ? codes[value] : 0;
}

// Each event kept becomes four bytes: code, state, delay high byte, delay low byte. Events are
// skipped rather than sent with a zero code, so the result can hold fewer events than the list.
QByteArray DDevicePage::mouseMacroEventBytes(const std::list<macroEventInfo> &events)
{
    QByteArray bytes;
    for (const macroEventInfo &event : events) {
        const QByteArray type(event.type);
        // A type containing "key" is taken as a key even if it also contains "mouse".
        const bool isKey = type.contains("key");
        const bool isMouse = !isKey && type.contains("mouse");
        int code = 0;
        if (isKey) {
            code = toInt(event.keyCode);
        } else if (isMouse) {
            const int message = toInt(event.keyCode);
            // Each pair of message numbers is one button's press and release, and the pairs map to
            // codes 1, 2 and 4.
            if (message == 513 || message == 514)
                code = 1;
            else if (message == 516 || message == 517)
                code = 2;
            else if (message == 519 || message == 520)
                code = 4;
            else
                continue; // a button the mouse has no code for
        } else {
            continue; // neither a key nor a mouse event
        }
        // Bit 0 marks a mouse event, and 0x10 is added for a press. A mouse "down" gives 0x11, a
        // key release gives 0x00.
        int state = isMouse ? 1 : 0;
        if (QByteArray(event.operateExplain) == "down")
            state += 0x10;
        // The mouse takes two delay bytes; a longer delay is held at the most they carry.
        const int delay = qBound(0, toInt(event.delay), 0xFFFF);
        bytes.append(char(code & 0xFF));
        bytes.append(char(state));
        bytes.append(char((delay >> 8) & 0xFF));
        bytes.append(char(delay & 0xFF));
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// Reports

void DDevicePage::onMouseDpiInfoSet()
{
    // The DPI table is a mouse's: no other device on the page gets one.
    if (!m_xmlInterface || m_currentHidInfo.hidType != 1)
        return;
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(path, key.constData());
    std::list<dpiInfoData> levels;
    m_xmlInterface->readDpiItems(path, key.constData(), levels);

    // A value the sensor has no code for is sent as the nearest one it has.
    const bool sniper = m_currentLink && m_currentLink->m_sniperHeld;
    // While the sniper key is held, slot 5 is sent in place of the stored level. Otherwise the
    // stored level, counted from 1, becomes a 0-based slot: level 3 is sent as 2.
    hidReportFrame report = DSettingsReportBuilder::mouseDpi(levels, sniper ? 5 : usingIndex - 1);
    qDebug() << (sendReport(report.data()) ? "USB serial port [Write DPI] Successful ..."
                                           : "USB serial port [Write DPI] Failed ...");
}

void DDevicePage::sendMouseLight(int zone, const colorInfoData &data)
{
    // Zone 1 takes the scroll link flag, and every other zone, the ring included, takes the logo
    // flag.
    const bool linked = zone == 1 ? m_scrollLinked : m_logoLinked;
    hidReportFrame report = DSettingsReportBuilder::mouseLight(zone, data, linked);
    if (sendReport(report.data()))
        qDebug() << QStringLiteral("USB serial port [Write Mouse Light] Successful ... ledType:%1").arg(data.ledType);
    else
        qDebug() << "USB serial port [Write Mouse Light] Failed ...";
}

// Sends whatever the colour wheel currently holds, so callers load m_colorInfoData first, as
// applyMouseProfile does.
void DDevicePage::setMouseLightConfig(int ligetType) { sendMouseLight(ligetType, m_colorWheelTool->m_colorInfoData); }

// beginLightReports runs before the zone's report is sent.
void DDevicePage::onSendSetMouseColorData(int zone)
{
    beginLightReports();
    setMouseLightConfig(zone);
}

// Sends the given data rather than the wheel's, so the wheel keeps what the user is editing.
void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    sendMouseLight(ligetType, colorData);
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int index)
{
    // The polling rate is a mouse's: no other device on the page stores or
    // gets one.
    if (m_currentHidInfo.hidType != 1)
        return;
    // The index is stored as feature 0 before it is sent, so the profile file and the mouse hold
    // the same rate.
    if (m_xmlInterface)
        m_xmlInterface->setFeature(profilePath(), profileKey().constData(), 0, index);
    hidReportFrame report = DSettingsReportBuilder::mousePollingRate(index);
    qDebug() << (sendReport(report.data()) ? "USB serial port [Mouse RateReturn] Successful ..."
                                           : "USB serial port [Mouse RateReturn] Failed ...");
}

// Called for every 0x47 answer. A direct call (no sender) is counted as well.
void DDevicePage::onRuningMouse0x47Cmd()
{
    // Only the answers of the mouse the button reports go to count.
    if (sender() && sender() != m_mouseButtonTarget)
        return;
    // The flag paces waitForMouseAck and the counter serves waitForMouseAcks. Quitting the
    // innermost waiting loop lets it check the count again.
    m_mouse0x47Ack = true;
    ++m_mouse0x47Acks;
    if (m_mouseAckLoop)
        m_mouseAckLoop->quit();
}

// count is a total of answers since m_mouse0x47Acks was last set to 0, not a number still to come.
// Gives false once timeoutMs has passed. Example: count 3 and 1000 ms, with two answers after 400
// ms, starts a new loop of 600 ms.
bool DDevicePage::waitForMouseAcks(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_mouse0x47Acks < count) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        // Sleeps in an event loop that the next answer or the deadline ends.
        QEventLoop loop;
        // With the loop as the timer's context, the timer is dropped when the loop is destroyed at
        // the end of the pass.
        QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
        // The loop that was current before is put back after exec, so a wait begun during another
        // wait does not leave onRuningMouse0x47Cmd quitting a destroyed loop.
        QEventLoop *outer = m_mouseAckLoop;
        m_mouseAckLoop = &loop;
        loop.exec();
        m_mouseAckLoop = outer;
    }
    return true;
}

// Paces a packet stream. If the report sent last has not been answered, it waits for one more
// answer than have come so far. On a timeout it goes on anyway. Clearing the flag makes the next
// call wait for the answer to the report sent in between.
void DDevicePage::waitForMouseAck()
{
    if (!m_mouse0x47Ack)
        waitForMouseAcks(m_mouse0x47Acks + 1, m_mouseAckTimeoutMs);
    m_mouse0x47Ack = false;
}

void DDevicePage::onCustomKeyInfoSaveFailed(QString notice)
{
    // An empty notice is shown as the generic failure text.
    m_notice->showText(notice.isEmpty() ? tr("Operate failed") : notice, noticePos());
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    const QString done = tr("Operate successful");
    // Only a mouse with a selected key goes on to the report. For other devices the save alone
    // counts as success.
    if (m_currentHidInfo.hidType != 1 || m_selectedKeyDec == -1 || !m_xmlInterface) {
        m_notice->showText(done, noticePos());
        return;
    }
    customKeyInfo info {};
    // keyCode is preset to "-1" so that an item readKeyItem does not fill in reads as absent.
    std::strcpy(info.keyCode, "-1");
    const bool found = m_xmlInterface->readKeyItem(
        profilePath(), profileKey().constData(), QByteArray::number(m_selectedKeyDec).constData(), info);
    const int operateType = toInt(info.operateType);
    // Operate types 0–5 are the ones a report is built for: 1 is a macro and goes through
    // sendMouseMacro, and the others fill the single 0x47 report below.
    if (!found || toInt(info.keyCode) == -1 || operateType < 0 || operateType > 5) {
        // Saved; a function the mouse does not take is not sent to it.
        m_notice->showText(done, noticePos());
        return;
    }
    const int buttonCode = mouseButtonCode(m_selectedMouseButton);
    // The reports go to the mouse on the page when OK is pressed, and only its
    // answers count, whatever the page shows while they are on their way. An
    // OK given during the wait puts the earlier mouse back when it is done.
    const QPointer<DDeviceKeyboardLink> earlierTarget = m_mouseButtonTarget;
    m_mouseButtonTarget = m_currentLink;
    // Marks the last report as answered, so that the first macro packet is sent without waiting.
    m_mouse0x47Ack = true;
    if (operateType == 1) {
        const bool acked = sendMouseMacro(m_mouseButtonTarget, info, buttonCode);
        m_mouseButtonTarget = earlierTarget;
        if (acked)
            m_notice->showText(done, noticePos());
        return;
    }
    // Byte 2 carries the button, byte 6 the kind of function, byte 7 its sub-kind, and bytes 14
    // onwards its codes. Example: combination "5,4" gives bytes 6=4, 7=3, 14=224, 15=226, 16=4.
    hidReportFrame report(HidCmd::MouseButtonAssign);
    report[2] = uchar(buttonCode);
    report.length = 0x3A;
    switch (operateType) {
    case 0:
        report[6] = 3;
        report[7] = 2;
        report[14] = uchar(toInt(info.Value));
        break;
    case 2: {
        const KeyCombination combination = parseKeyCombination(info);
        report[6] = 4;
        report[14] = uchar(combination.firstModifier);
        if (combination.secondModifier) {
            report[7] = 3;
            report[15] = uchar(combination.secondModifier);
            report[16] = uchar(combination.key);
        } else {
            report[7] = 2;
            report[15] = uchar(combination.key);
        }
        break;
    }
    case 3:
        report[6] = 3;
        report[7] = 3;
        report[14] = uchar(multimediaCode(info));
        break;
    case 4: {
        const int value = toInt(info.Value);
        // Values 3 and 4 take kind 3/1, the rest kind 1/0. Value 3 sends 3, 1 and code 1, and
        // value 0 sends 1, 0 and code 1.
        const bool scroll = value == 3 || value == 4;
        report[6] = scroll ? 3 : 1;
        report[7] = scroll ? 1 : 0;
        report[14] = uchar(mouseKeyCode(info));
        break;
    }
    default: // disable: the function bytes stay zero
        break;
    }
    // Reset just before the send, so the wait below counts only answers to this report.
    m_mouse0x47Acks = 0;
    const bool queued = sendReportTo(m_mouseButtonTarget, report.data());
    qDebug() << (queued ? "USB serial port [Mouse 0x47] Successful ..." : "USB serial port [Mouse 0x47] Failed ...");
    // Success is what the mouse answers, not that the report was queued.
    const bool acked = queued && waitForMouseAcks(1, m_mouseResultTimeoutMs);
    m_mouseButtonTarget = earlierTarget;
    m_notice->showText(acked ? done : tr("Operate failed"), noticePos());
}

bool DDevicePage::sendMouseMacro(DDeviceKeyboardLink *mouse, const customKeyInfo &info, int buttonCode)
{
    // The link may go while the page waits for an answer.
    const QPointer<DDeviceKeyboardLink> target(mouse);
    std::list<macroEventInfo> events;
    // The macro is looked up by the name in Value in the macro file, not in the profile file.
    m_xmlInterface->readMacroItems(std::string(m_macroFilePath), info.Value, events);
    const QByteArray eventBytes = mouseMacroEventBytes(events);
    if (eventBytes.size() > kMacroMaxEventBytes) {
        // Cutting the macro could leave a key pressed on the mouse; send none of it.
        qDebug() << "USB serial port [Mouse 0x47] macro too long:" << eventBytes.size();
        m_notice->showText(tr("The macro is too long for a mouse button"), noticePos());
        return false;
    }
    QByteArray stream;
    // Header bytes: 0 is 5, 1 is mode − 1, 3 is the event byte count (at most 202, so it fits a
    // byte), 5 is the repeat count, and the rest are 0. Mode 1 with 10 events gives 0 and 40.
    stream.append(char(5));
    stream.append(char((toInt(info.mode) - 1) & 0xFF));
    stream.append(char(0));
    stream.append(char(eventBytes.size()));
    stream.append(char(0));
    stream.append(char(toInt(info.repeatNum) & 0xFF));
    stream.append(char(0));
    stream.append(char(0));
    stream.append(eventBytes);

    int sent = 0;
    bool queued = true;
    m_mouse0x47Acks = 0;
    // Packet 0 always goes, even when the stream is only the 8-byte header. With 20 events the
    // stream is 88 bytes: packet 0 sends 56 bytes from 0 and packet 1 sends 32 from 56, then 104 ≥
    // 88 stops the loop, and sent is 2.
    for (int packet = 0; packet < 4; ++packet) {
        const int offset = kMacroPacketOffsets[packet];
        if (packet > 0 && offset >= stream.size())
            break;
        const int length = qMin(kMacroPacketCapacity[packet], int(stream.size()) - offset);
        hidReportFrame report(HidCmd::MouseButtonAssign);
        report[2] = uchar(buttonCode);
        // Byte 4 carries the packet's offset in the stream, at most 152.
        report[4] = uchar(offset);
        report.length = uchar(length);
        std::memcpy(report.data() + hidReportFrame::PayloadOffset, stream.constData() + offset, size_t(length));
        // Waits for the answer to the packet before sending this one, so the mouse gets them in
        // order.
        waitForMouseAck();
        const bool accepted = sendReportTo(target, report.data());
        qDebug() << (accepted ? "USB serial port [Mouse 0x47] Successful ..." : "USB serial port [Mouse 0x47] Failed ...");
        queued = queued && accepted;
        ++sent;
    }
    waitForMouseAck();
    hidReportFrame end(HidCmd::MouseButtonAssign);
    end[2] = uchar(buttonCode);
    // Bytes 3 and 4 set to 0xFF and byte 6 set to 5 mark the end of the stream.
    end[3] = 0xFF;
    end[4] = 0xFF;
    end.length = 0x3A;
    end[6] = 5;
    // The end packet is sent even when an earlier packet was refused, and the result still counts
    // as a failure.
    queued = sendReportTo(target, end.data()) && queued;
    ++sent;
    // The macro is on the mouse once every packet and the end packet were answered.
    const bool acked = queued && waitForMouseAcks(sent, m_mouseResultTimeoutMs);
    if (!acked)
        m_notice->showText(tr("Operate failed"), noticePos());
    return acked;
}

// ---------------------------------------------------------------------------
// Making a profile current

void DDevicePage::applyMouseProfile(int profileIndex)
{
    m_profileIndex = profileIndex;
    // The list and the captions are cleared before the file check, so a missing profile file
    // leaves them empty.
    m_customKeyList.clear();
    if (m_mousePage)
        m_mousePage->resetButtonCaptions();
    if (!m_xmlInterface || !QFileInfo(QString::fromLocal8Bit(m_profileFilePath)).isFile())
        return;
    const std::string path = profilePath();
    const QByteArray key = profileKey();

    std::list<std::string> codes;
    m_xmlInterface->readKeyCodeList(path, key.constData(), codes);
    for (const std::string &code : codes) {
        customKeyInfo info {};
        std::strcpy(info.keyCode, "-1");
        m_xmlInterface->readKeyItem(path, key.constData(), code.c_str(), info);
        m_customKeyList.append(QString::fromStdString(code));
        // Only items with a key code give their button a caption.
        if (toInt(info.keyCode) != -1 && m_mousePage)
            m_mousePage->updateButtonCaption(std::atoi(code.c_str()), info);
    }
    ProfileInfo profile {};
    if (m_xmlInterface->readProfileInfo(path, key.constData(), profile)) {
        m_currentProfileName = QString::fromUtf8(profile.name);
        ui->label_currentProfileName->setText(m_currentProfileName);
    }

    pointKeyPagesAt(profileIndex);
    m_mousePerformanceView->m_profileIndex = profileIndex;
    m_mouseConfigView->m_profileIndex = profileIndex;
    m_mouseConfigView->loadProfileData();

    // The stored rate is both shown and sent again through the handler, which also writes the same
    // index back as feature 0.
    const int rate = m_xmlInterface->getFeature(path, key.constData(), 0);
    m_mousePerformanceView->setRateIndex(rate);
    onCurIndexChanged_MouseRateNumIndex(rate);

    // Zones 0, 1 and 2 are ring, scroll and logo. Each zone's item is loaded into the wheel and
    // sent, and a zone whose item cannot be read is not sent. The wheel is left holding the last
    // zone read.
    int *usingIndexes[3] = { &m_mouseRingUsingIndex, &m_mouseScrollUsingIndex, &m_mouseLogoUsingIndex };
    for (int zone = 0; zone < 3; ++zone) {
        *usingIndexes[zone] = m_xmlInterface->getLightUsingIndex(path, key.constData(), zone);
        colorInfoData data {};
        if (!m_xmlInterface->readLightItem(path, key.constData(), zone, *usingIndexes[zone], data))
            continue;
        m_colorWheelTool->m_colorInfoData = data;
        m_colorWheelTool->m_ledOpenOrClose = data.ledOpenOrClose;
        setMouseLightConfig(zone);
    }
    m_colorWheelTool->clearCustomColors();

    m_lightSynchronizeStatus = m_xmlInterface->getSynchronizeStatus(path, key.constData());
    // The box is set from the file and then its click handler runs, as if the user had clicked it.
    ui->checkBox_LightSynchronize->setChecked(m_lightSynchronizeStatus == 1);
    on_checkBox_LightSynchronize_clicked();
}

// ---------------------------------------------------------------------------
// Light modes and DPI colours

void DDevicePage::updateMouseLightModes()
{
    // frame_19 is hidden even when no link is current.
    ui->frame_19->hide();
    if (!m_currentLink)
        return;
    const DDeviceKeyboardLink *link = m_currentLink;
    m_mouseLightDealMain->setSpeedAndBrightnessMaxNum(link->m_lightSpeedMax, link->m_lightBrightnessMax,
        link->m_scrollSpeedMax, link->m_scrollBrightnessMax, link->m_logoSpeedMax, link->m_logoBrightnessMax);
    m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(link->m_lightSpeedMax, link->m_lightBrightnessMax);
    m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(link->m_scrollSpeedMax, link->m_scrollBrightnessMax);
    m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(link->m_logoSpeedMax, link->m_logoBrightnessMax);

    // Indexed by light mode number 0 to 8, the same order onSelectMouseAroundLightType uses.
    CustomButton *const ringButtons[9] = { ui->toolButton_Static, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Neon, ui->toolButton_Snack, ui->toolButton_Reactive, ui->toolButton_Twinkle,
        ui->toolButton_MouseDPI, ui->toolButton_SpeedRespond };
    // Every button keyboardLightButtons returns is hidden, then only the ring modes the link lists
    // are shown. Mode numbers outside 0–8 are skipped.
    for (CustomButton *button : keyboardLightButtons())
        button->hide();
    for (int mode : link->m_lightTypeList) {
        if (mode >= 0 && mode <= 8)
            ringButtons[mode]->show();
    }
    // Scroll and logo buttons are only unselected here, and the modes 0–3 the link lists are
    // shown.
    const QList<CustomButton *> scrollButtons = scrollLogoLightButtons();
    for (CustomButton *button : scrollButtons)
        button->setSelected(false);
    for (int mode : link->m_scrollLightTypeList) {
        if (mode >= 0 && mode <= 3)
            scrollButtons.at(mode)->show();
    }
}

void DDevicePage::loadMouseDpiColors()
{
    if (!m_xmlInterface)
        return;
    std::list<dpiInfoData> levels;
    m_xmlInterface->readDpiItems(profilePath(), profileKey().constData(), levels);
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(profilePath(), profileKey().constData());
    // With no levels the preview keeps the colours it had.
    if (levels.empty())
        return;
    QList<QColor> colors;
    QList<bool> enabled;
    for (const dpiInfoData &level : levels) {
        // Each channel is masked to 0–255 and the colour is fully opaque. A level counts as
        // enabled only when selectStatus is 1.
        colors.append(QColor(level.dpiColorR & 0xFF, level.dpiColorG & 0xFF, level.dpiColorB & 0xFF, 255));
        enabled.append(level.selectStatus == 1);
    }
    // The preview steps through the levels the DPI key steps through.
    m_mouseLightDealMain->setDpiColors(colors, usingIndex, enabled);
}

void DDevicePage::resetScrollLogoLightButtons()
{
    // Same order as scrollLogoLightButtons: 0 Static, 1 Neon, 2 Breath, 3 DPI. Index 1 gives the
    // icon ":/images/deviceLed/NeonDef.png".
    static const char *const names[] = { "Static", "Neon", "Breath", "Dpi" };
    static const char *const texts[]
        = { QT_TR_NOOP("Static"), QT_TR_NOOP("Neon"), QT_TR_NOOP("Breath"), QT_TR_NOOP("DPI") };
    const QList<CustomButton *> buttons = scrollLogoLightButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setIconAndText(
            QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(names[i])), tr(texts[i]));
        buttons.at(i)->setSelected(false);
    }
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    // Only on page 1 does a mode change mark the light settings unsaved.
    if (m_stopPageIndexp == 1)
        m_isLightChangeUnsaved = true;
    m_scrollLogoMode = selIndex;
    m_scrollLogoLightModeId = selIndex;
    resetScrollLogoLightButtons();
    // A mode outside 0–3 is still stored and all buttons are left unselected, but nothing is sent
    // to the preview.
    if (selIndex < 0 || selIndex > 3)
        return;
    // Mode 3 loads the DPI colours before the wheel switches to it.
    if (selIndex == 3)
        loadMouseDpiColors();
    m_colorWheelTool->setLedType(selIndex, m_ledOpenOrClose);
    if (m_currentInterface)
        m_currentInterface->m_clearLightQueue = true;
    // Area 1 is scroll and 2 is logo. With area 0 neither the link nor the preview changes, but
    // the button is still selected.
    if (m_mouseLightArea == 1) {
        if (m_currentLink)
            m_currentLink->m_scrollLightType = selIndex;
        m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
    } else if (m_mouseLightArea == 2) {
        if (m_currentLink)
            m_currentLink->m_logoLightType = selIndex;
        m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
    }
    scrollLogoLightButtons().at(selIndex)->setSelected(true);
}

void DDevicePage::onSelectMouseLightType(int ledType)
{
    m_mouseLightArea = ledType;
    if (m_xmlInterface) {
        const std::string path = profilePath();
        const QByteArray key = profileKey();
        // All three zones' using indexes are read again on each selection, so they follow the
        // file.
        m_mouseRingUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 0);
        m_mouseScrollUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 1);
        m_mouseLogoUsingIndex = m_xmlInterface->getLightUsingIndex(path, key.constData(), 2);
    }
    // A linked scroll or logo zone falls through to the ring branch. ledType 1 with scroll linked
    // shows the ring page with wheel mode 0. A type outside 0–2 only changes m_mouseLightArea.
    if (ledType == 1 && !m_scrollLinked) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        m_colorWheelTool->setLedSelMode(1, m_mouseScrollUsingIndex, m_ledOpenOrClose);
        m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
    } else if (ledType == 2 && !m_logoLinked) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        m_colorWheelTool->setLedSelMode(2, m_mouseLogoUsingIndex, m_ledOpenOrClose);
        m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
    } else if (ledType >= 0 && ledType <= 2) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        m_colorWheelTool->setLedSelMode(0, m_mouseRingUsingIndex, m_ledOpenOrClose);
        m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->m_colorInfoData);
    }
}

void DDevicePage::onSelectMouseAroundLightType(int ledType)
{
    resetKeyboardLightButtons();
    CustomButton *const ringButtons[9] = { ui->toolButton_Static, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Neon, ui->toolButton_Snack, ui->toolButton_Reactive, ui->toolButton_Twinkle,
        ui->toolButton_MouseDPI, ui->toolButton_SpeedRespond };
    if (ledType >= 0 && ledType <= 8)
        ringButtons[ledType]->setSelected(true);
    // Stored even when outside 0–8, where no button is selected.
    m_mouseRingUsingIndex = ledType;
    if (m_currentLink)
        m_currentLink->m_mouseLightType = ledType;
}

void DDevicePage::onSelectMouseScrollLightType(int ledType)
{
    resetScrollLogoLightButtons();
    if (ledType >= 0 && ledType <= 3)
        scrollLogoLightButtons().at(ledType)->setSelected(true);
}

// The logo zone shares the scroll zone's buttons.
void DDevicePage::onSelectMouseLogoLightType(int ledType) { onSelectMouseScrollLightType(ledType); }

void DDevicePage::onScrollLinkStatus(int status)
{
    // Only status 1 links the zone. The flag is set before the send below, so sendMouseLight
    // reports the new state.
    m_scrollLinked = status == 1;
    m_mouseLightDealMain->m_scrollLinked = m_scrollLinked;
    if (m_scrollLinked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    // Before a mouse profile is loaded, only the flag and the page change.
    if (!m_isMouseProfileLoaded || !m_xmlInterface)
        return;
    m_mouseScrollUsingIndex = m_xmlInterface->getLightUsingIndex(profilePath(), profileKey().constData(), 1);
    colorInfoData item {};
    if (m_xmlInterface->readLightItem(profilePath(), profileKey().constData(), 1, m_mouseScrollUsingIndex, item))
        setMouseLightConfigLinkChanged(1, item);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    // Only status 1 links the zone. The flag is set first, so the report below carries the new
    // state.
    m_logoLinked = status == 1;
    m_mouseLightDealMain->m_logoLinked = m_logoLinked;
    if (m_logoLinked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    if (!m_isMouseProfileLoaded || !m_xmlInterface)
        return;
    m_mouseLogoUsingIndex = m_xmlInterface->getLightUsingIndex(profilePath(), profileKey().constData(), 2);
    colorInfoData item {};
    if (m_xmlInterface->readLightItem(profilePath(), profileKey().constData(), 2, m_mouseLogoUsingIndex, item))
        setMouseLightConfigLinkChanged(2, item);
}

// ---------------------------------------------------------------------------
// Buttons and the mouse's own keys

void DDevicePage::onMouseButtonClicked(int buttonIndex)
{
    m_selectedMouseButton = buttonIndex;
    if (buttonIndex >= 0 && buttonIndex <= 7) {
        m_mouseButtonKey = kMouseButtons[buttonIndex].keyValue;
        m_mouseButtonName = tr(kMouseButtons[buttonIndex].name);
    } else {
        m_mouseButtonName.clear();
    }
    m_selectedKeyDec = m_mouseButtonKey;
    m_selectedKeyChar = m_mouseButtonName;

    int menuId = 0;
    const QByteArray code = QByteArray::number(m_mouseButtonKey);
    if (m_xmlInterface && m_xmlInterface->keyItemExists(profilePath(), profileKey().constData(), code.constData())) {
        customKeyInfo info {};
        std::strcpy(info.keyCode, "-1");
        m_xmlInterface->readKeyItem(profilePath(), profileKey().constData(), code.constData(), info);
        // Maps operate types 0–9 to the key page's menu ids: type 0 opens menu 2 and type 1 opens
        // menu 1. An absent item or any other type opens menu 0.
        static const int menus[10] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
        const int operateType = toInt(info.operateType);
        if (toInt(info.keyCode) != -1 && operateType >= 0 && operateType <= 9)
            menuId = menus[operateType];
    }
    onCurIndexChanged_Key(menuId);

    showKeyFunctionPanel();
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    // The XY option shows only when a mouse page exists and reports 1.
    m_mouseConfigView->setEnableXYVisible(m_mousePage && m_mousePage->m_supportEnableXY == 1);
}

void DDevicePage::onMouseTriggeredDPIkey() { onLinkDpiKey(m_currentLink); }

void DDevicePage::onMouseActivatesSniperKey(bool activated) { onLinkSniperKey(m_currentLink, activated); }

void DDevicePage::onLinkDpiKey(DDeviceKeyboardLink *mouse)
{
    // Works from the link's own profile file and profile index, so a mouse that is not on the page
    // can still step its level.
    if (!mouse || mouse->m_hidInfo.hidType != 1 || !m_xmlInterface || !mouse->m_profilePath[0])
        return;
    const std::string path(mouse->m_profilePath);
    const QByteArray key = QByteArray::number(mouse->m_currentProfileIndex);
    std::list<dpiInfoData> levels;
    m_xmlInterface->readDpiItems(path, key.constData(), levels);
    // A result of −1 means no level from 1 to 5 is enabled, and nothing is saved or sent.
    const int level = nextDpiLevel(levels, m_xmlInterface->getDpiUsingIndex(path, key.constData()));
    if (level < 0)
        return;
    // The mouse takes the level only once its file holds it, so that the two agree.
    if (!m_xmlInterface->saveDpiUsingIndex(path, key.constData(), level)) {
        qWarning() << "The DPI level could not be saved in" << QString::fromStdString(path);
        return;
    }
    sendDpiTableTo(mouse);
    // The view follows only when this mouse is the one on the page.
    if (mouse == m_currentLink && m_currentHidInfo.hidType == 1)
        m_mouseConfigView->showUsingLevel(level);
}

void DDevicePage::onLinkSniperKey(DDeviceKeyboardLink *mouse, bool held)
{
    if (!mouse || mouse->m_hidInfo.hidType != 1)
        return;
    // The flag lives on the link. While it is set, sendDpiTableTo sends slot 5, and a release
    // sends the saved level again.
    mouse->m_sniperHeld = held;
    if (m_xmlInterface && mouse->m_profilePath[0])
        sendDpiTableTo(mouse);
}

// A usingIndex outside 1–4 starts at 1. Five tries look at each level once. Example: levels 1 and
// 3 enabled and using 3 tries 4, then 5, then 1, and gives 1.
int DDevicePage::nextDpiLevel(const std::list<dpiInfoData> &levels, int usingIndex)
{
    // The key steps through the enabled levels among 1 to 5, from the fifth back to the first.
    int level = usingIndex;
    for (int tries = 0; tries < 5; ++tries) {
        level = level >= 1 && level < 5 ? level + 1 : 1;
        for (const dpiInfoData &item : levels) {
            if (item.index == level && item.selectStatus == 1)
                return level;
        }
    }
    return -1;
}

// Needs a link with a profile path and an xml interface, as both of its callers check first. The
// sniper slot follows the same rule as onMouseDpiInfoSet.
void DDevicePage::sendDpiTableTo(DDeviceKeyboardLink *mouse)
{
    const std::string path(mouse->m_profilePath);
    const QByteArray key = QByteArray::number(mouse->m_currentProfileIndex);
    std::list<dpiInfoData> levels;
    m_xmlInterface->readDpiItems(path, key.constData(), levels);
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(path, key.constData());
    hidReportFrame report = DSettingsReportBuilder::mouseDpi(levels, mouse->m_sniperHeld ? 5 : usingIndex - 1);
    qDebug() << (sendReportTo(mouse, report.data()) ? "USB serial port [Write DPI] Successful ..."
                                                     : "USB serial port [Write DPI] Failed ...");
}

// ---------------------------------------------------------------------------
// Reset of the current profile

void DDevicePage::onResetoreMouseCurrentProfile()
{
    // Taken before the confirmation, which can wait for the user. stillOnPage checks it after the
    // answer.
    const DeviceTicket ticket = takeDeviceTicket();
    if (m_confirmResetProfile && !m_confirmResetProfile())
        return;
    if (!m_xmlInterface)
        return;
    if (!stillOnPage(ticket)) {
        showNotice(tr("Reset the current profile failed"));
        return;
    }
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    ProfileInfo info {};
    // A profile that cannot be read is left as it is rather than rebuilt without its name.
    const bool found = m_xmlInterface->readProfileInfo(path, key.constData(), info);
    // The fresh profile is put together in a scratch file and replaces the
    // old one in a single save, at the end of the file as before: a failure
    // leaves the profile file as it was.
    bool written = false;
    // The scratch directory and the draft inside it are removed when it goes out of scope.
    QTemporaryDir scratch;
    if (found && scratch.isValid()) {
        const std::string draft = QFile::encodeName(scratch.filePath(QStringLiteral("profile.xml"))).toStdString();
        // The draft is built in memory: the draft and the profile file are
        // each written once.
        xmlInterface::Batch batch;
        // Each step runs only if the one before it succeeded. A failed step leaves the profile
        // file unreplaced.
        written = m_xmlInterface->createXmlFile(draft)
            && m_xmlInterface->addProfile(draft, key.constData(), info.name, "", "", 1)
            && addMouseProfileDefaults(m_profileIndex, draft)
            && m_xmlInterface->replaceElement(path, draft, key.constData(), true);
        // The batch is committed even after a failed step, and both must succeed for the reset to
        // count.
        written = batch.commit() && written;
    }
    // The page is reloaded from the file whether or not it was written, so it shows what the file
    // holds.
    applyMouseProfile(m_profileIndex);
    onCurIndexChanged_Key(0);
    if (m_mousePage)
        m_mousePage->resetButtonCaptions();

    // A profile the file could not reset stays on the mouse too, so that the
    // mouse keeps what the page shows.
    bool queued = false;
    if (written) {
        // Byte 6 = 1 asks the mouse for the reset, and this is sent only after the file was
        // written.
        hidReportFrame report(HidCmd::Restore);
        report[6] = 1;
        queued = sendReport(report.data());
        qDebug() << (queued ? "---------- *** [Reset] Successful *** ---------- "
                            : "---------- *** [Reset] Failed *** ----------");
    }
    showNotice(written && queued ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}
