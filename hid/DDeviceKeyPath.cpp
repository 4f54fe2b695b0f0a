/*
 * Sits between a keyboard or mouse and the host. It takes each raw report the reader thread
 * delivers, works out which keys or buttons were pressed and released, applies the profile's
 * function for each one, and writes the resulting key, multimedia, mouse or raw reports back
 * through DDeviceHidCmdSend. Reports it does not act on go out unchanged as sigReport copies. The
 * state kept between reports (last report, six-key, multimedia and mouse buffers, actions of held
 * keys, macro threads) is guarded by one recursive mutex, which the settings, report, macro and
 * clipboard entry points lock. Echo reports can wait in m_waiting behind a clipboard mark until
 * clipboardReady, and shutdown stops and frees every macro thread.
 */
#include "DDeviceKeyPath.h"

#include "DDeviceHidCmdSend.h"
#include "DProfileKeyCache.h"
#include "MainHidInterFace.h"
#include "ThreadHandOver.h"
#include "hidReportFrame.h"
#include "playMacroThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Every forwarded or raw-written report is copied as 64 bytes, and send copies at most this many.
const int ReportSize = 64;

using ReportOwner = std::unique_ptr<unsigned char[]>;

// operateType values of a key item.
enum OperateType {
    NoFunction = -1,
    Remap = 0,
    Macro = 1,
    KeyCombination = 2,
    Multimedia = 3,
    MouseKey = 4,
    Disable = 5,
    Text = 6,
    ProfileSwitch = 7,
    LaunchApplication = 8,
    SystemShortcut = 9,
};

// Modifier usages 0xE0 to 0xE7 map to bits 0 to 7 of the modifier byte; updateSixKeyBuffer turns
// such a usage into its bit.
const int LeftControl = 0xE0;
const int LeftShift = 0xE1;
const int LeftAlt = 0xE2;
const int LeftGui = 0xE3;
// The V, Tab and F4 usages, used by the paste chord and by the echo filter.
const int UsageV = 25;
const int UsageTab = 0x2B;
const int UsageF4 = 0x3D;

// Mouse button bits shared by the mouse-key functions.
const int ButtonLeft = 1;
const int ButtonRight = 2;
const int ButtonMiddle = 4;
const int ButtonBack = 8;
const int ButtonForward = 16;
// Bit of the DPI button, which runMouseKeyFunction treats specially when it has no function.
const int ButtonDpi = 32;

// One multimedia function: which of the four bitmap bytes it lives in, and its bit there.
struct MultimediaEntry
{
    int byteIndex;
    unsigned char bit;
};

// Indexed by the multimedia function number; sendMultimediaKey ignores a number past the end but
// still sends the report.
const MultimediaEntry multimediaTable[] = {
    { 0, 0x01 }, // Volume Up
    { 0, 0x02 }, // Volume Down
    { 0, 0x04 }, // Mute
    { 0, 0x08 }, // Play/Pause
    { 0, 0x10 }, // Next track
    { 0, 0x20 }, // Prev track
    { 0, 0x40 }, // Stop
    { 0, 0x80 }, { 2, 0x01 }, // Player
    { 2, 0x04 }, // Calculator
    { 2, 0x10 }, // Computer
    { 1, 0x08 }, // Browser
    { 1, 0x01 }, // Email
    { 3, 0x01 }, // Screen brightness+
    { 3, 0x02 }, // Screen brightness-
    { 1, 0x02 }, // Search
};

// A chord of up to two modifiers and one key; applySystemShortcut skips any field that is 0.
struct ShortcutEntry
{
    int firstModifier;
    int secondModifier;
    int key;
};

// The chords of the system-shortcut functions, by function number, as the
// desktop the program runs on understands them.
#ifdef Q_OS_MACOS
const ShortcutEntry shortcutTable[] = {
    { LeftGui, 0, 20 }, // close window: Command+Q
    { LeftGui, 0, 43 }, // switch application: Command+Tab
    { LeftGui, 0, 60 }, // show desktop: Command+F3
    { LeftGui, LeftShift, 6 }, // open my computer: Command+Shift+C
    { LeftGui, LeftControl, 20 }, // lock computer: Control+Command+Q
    { LeftGui, 0, 6 }, // copy: Command+C
    { LeftGui, 0, 27 }, // cut: Command+X
    { LeftGui, 0, 25 }, // paste: Command+V
    { LeftGui, 0, 9 }, // find: Command+F
    { LeftGui, LeftShift, 17 }, // new: Command+Shift+N
    { LeftGui, 0, 19 }, // print: Command+P
    { LeftGui, 0, 22 }, // save: Command+S
};
#else
// Linux desktops: the application chords take Control; the desktop's own
// ones (switch, show desktop, file manager, lock) take Alt or Super as
// GNOME, KDE Plasma and Cinnamon bind them.
const ShortcutEntry shortcutTable[] = {
    { LeftControl, 0, 26 }, // close window: Ctrl+W
    { LeftAlt, 0, 43 }, // switch application: Alt+Tab
    { LeftGui, 0, 7 }, // show desktop: Super+D
    { LeftGui, 0, 8 }, // open my computer (the file manager): Super+E
    { LeftGui, 0, 15 }, // lock computer: Super+L
    { LeftControl, 0, 6 }, // copy: Ctrl+C
    { LeftControl, 0, 27 }, // cut: Ctrl+X
    { LeftControl, 0, 25 }, // paste: Ctrl+V
    { LeftControl, 0, 9 }, // find: Ctrl+F
    { LeftControl, 0, 17 }, // new: Ctrl+N
    { LeftControl, 0, 19 }, // print: Ctrl+P
    { LeftControl, 0, 22 }, // save: Ctrl+S
};
#endif

// Paste shortcut of the platform the program runs on.
int pasteModifier()
{
#ifdef Q_OS_MACOS
    return LeftGui;
#else
    return LeftControl;
#endif
}

} // namespace

DDeviceKeyPath::DDeviceKeyPath(DDeviceKeyboardLink *link, QThread *thread)
    : QObject(nullptr)
    , m_link(link)
    , m_thread(thread)
    , m_cmdSend(new DDeviceHidCmdSend(nullptr))
{
    // Each multimedia group lists, for each bit position, the bit value and the code looked up in
    // the profile. Group 0 holds 128 at positions 0 and 7, which is why runKeyFunctionAt also puts
    // the bit index into the held-key id.
    const QList<int> bits { 1, 2, 4, 8, 16, 32, 64, 128 };
    m_multimediaGroups[0].bits = bits;
    m_multimediaGroups[0].codes = { 128, 129, 127, 153, 154, 155, 64, 128 };
    m_multimediaGroups[1].bits = bits;
    m_multimediaGroups[1].codes = bits;
    m_multimediaGroups[2].bits = bits;
    m_multimediaGroups[2].codes = { 1, 2, 215, 8, 16, 32, 64, 128 };
}

DDeviceKeyPath::~DDeviceKeyPath()
{
    // shutdown runs first, so posted reports and macro events are handled while m_cmdSend still
    // exists.
    shutdown();
    delete m_cmdSend;
}

// ---------------------------------------------------------------------------
// Settings

void DDeviceKeyPath::setDevice(MainHidInterFace *hidInterface, int hidType)
{
    // hidType 0 routes reports to the keyboard path and 1 to the mouse path; with any other value,
    // handleReport frees reports unread.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_hidInterface = hidInterface;
    m_hidType = hidType;
    m_cmdSend->setHidInterface(hidInterface);
}

void DDeviceKeyPath::setProfile(
    std::shared_ptr<const DProfileKeyCache> keys, xmlInterface *xml, const QByteArray &profilePath, int profileIndex)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // All four fields change in one locked block, so a report never sees a new key store with
        // the old profile path; the swap leaves the old store in keys.
        m_keys.swap(keys);
        m_xml = xml;
        m_profilePath = profilePath;
        m_profileIndex = profileIndex;
    }
    // The previous items are freed here, outside the lock.
    keys.reset();
}

void DDeviceKeyPath::setMode(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mode = mode;
}

void DDeviceKeyPath::runCall(void *call)
{
    {
        // Runs the caller's function on this object under the lock; the function object stays the
        // caller's and is not freed here.
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        (*static_cast<std::function<void(DDeviceKeyPath &)> *>(call))(*this);
    }
    // The caller goes on once this returns.
    ThreadHandOver::beforePost();
}

void DDeviceKeyPath::runPostedCall(void *call)
{
    // The poster allocated the function; unique_ptr frees it after the call, or when the call
    // throws.
    std::unique_ptr<std::function<void(DDeviceKeyPath &)>> owned(
        static_cast<std::function<void(DDeviceKeyPath &)> *>(call));
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    (*owned)(*this);
}

void DDeviceKeyPath::shutdown()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A second call does nothing, so the destructor can call it after an explicit shutdown.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // m_closing makes handleReport free incoming reports, and makes the macro slots return at
    // once.
    m_closing = true;
    const QList<playMacroThread *> threads = m_macroHeld.keys();
    for (playMacroThread *thread : threads)
        thread->requestStop();
    // Every thread is asked to stop before any is waited for, so they wind down together.
    for (playMacroThread *thread : threads)
        thread->wait();
    // Reports and macro events still on their way to this object: take them
    // now so every report copy is freed.
    if (QCoreApplication::instance() && thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Threads are deleted only after the waits and after the posted events were delivered; the
    // handlers of those events see m_closing and return.
    qDeleteAll(threads);
    m_macroHeld.clear();
    m_runningMacroThreads.clear();
    m_keyMacroThreads.clear();
    // Echo reports still queued are dropped without being written.
    m_waiting.clear();
}

// ---------------------------------------------------------------------------
// Reports

void DDeviceKeyPath::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    // data is a new[] buffer that handleReport takes over; the length and thread index are not
    // used.
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    handleReport(data);
}

void DDeviceKeyPath::handleReport(unsigned char *data)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // After this check, every path frees data once: on closing, in the default branch, or through
    // the ReportOwner of the keyboard and mouse handlers.
    if (!data)
        return;
    if (m_closing) {
        delete[] data;
        return;
    }
    switch (m_hidType) {
    case 0:
        handleKeyboardReport(data);
        break;
    case 1:
        handleMouseReport(data);
        break;
    default:
        delete[] data;
        break;
    }
}

void DDeviceKeyPath::forward(const unsigned char *data)
{
    ThreadHandOver::beforePost();
    // The QByteArray copies the 64 bytes before the signal goes out, so the caller may free data
    // once forward returns.
    emit sigReport(QByteArray(reinterpret_cast<const char *>(data), ReportSize));
}

void DDeviceKeyPath::handleKeyboardReport(unsigned char *data)
{
    // data is freed when this returns, after any copy made by send or forward.
    ReportOwner owner(data);
    const unsigned char command = data[1];
    // Key reports are processed in both modes, so key lights and held-key state stay right; in
    // mode 1 every other report is only forwarded.
    if (command == HidCmd::KeyReport) {
        handleKeyReport(data);
        return;
    }
    if (m_mode == 1) {
        forward(data);
        return;
    }
    switch (command) {
    case HidCmd::FullKeyReport:
        // The full-key report is echoed unchanged.
        send(Outgoing::FullKey, data, ReportSize);
        break;
    case HidCmd::MultimediaReport:
        handleMultimediaReport(data);
        break;
    case HidCmd::Handshake:
        // The on-board flag decides what the key echo filters.
        if (data[5] != 0)
            m_deviceOnboardFlag = data[6] == 1;
        forward(data);
        break;
    default:
        forward(data);
        break;
    }
}

void DDeviceKeyPath::handleMouseReport(unsigned char *data)
{
    ReportOwner owner(data);
    if (data[1] == HidCmd::MouseButtonState)
        handleMouseButtons(data);
    else
        forward(data);
}

// ---------------------------------------------------------------------------
// Keyboard keys

DDeviceKeyPath::KeyAction DDeviceKeyPath::lookUpKeyAction(int code)
{
    KeyAction action;
    if (!m_keys)
        return action; // no store yet: the key keeps its own function
    const ProfileKeyData::KeyItem *item = m_keys->keyItem(code);
    if (!item)
        return action; // no item: the key keeps its own function
    // The item's fields are text; atoi reads an empty or non-numeric field as 0, which for
    // operateType is Remap.
    action.operateType = std::atoi(item->operateType.c_str());
    action.value = QByteArray::fromStdString(item->value);
    action.mode = std::atoi(item->mode.c_str());
    action.repeatNum = std::atoi(item->repeatNum.c_str());
    return action;
}

void DDeviceKeyPath::handleKeyReport(const unsigned char *data)
{
    // The key state starts at byte 6: the modifier byte, a reserved byte, then six usages in bytes
    // 2 to 7 of that block.
    const unsigned char *now = data + 6;
    const unsigned char *before = m_lastKeyReport;
    auto contains = [](const unsigned char *report, unsigned char usage) {
        for (int i = 2; i < 8; ++i) {
            if (report[i] == usage)
                return true;
        }
        return false;
    };

    // All presses run before all releases, modifiers first each time. With before 02 00 04 00...
    // and now 00 00 04 05..., a press of 0x05 runs, then a release of 0xE1; 0x04, held in both,
    // runs nothing.
    for (int bit = 0; bit < 8; ++bit) {
        if ((now[0] & (1 << bit)) && !(before[0] & (1 << bit)))
            runKeyFunction(HidCmd::KeyReport, -1, 0xE0 + bit, 1);
    }
    for (int i = 2; i < 8; ++i) {
        if (now[i] != 0 && !contains(before, now[i]))
            runKeyFunction(HidCmd::KeyReport, -1, now[i], 1);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now[0] & (1 << bit)) && (before[0] & (1 << bit)))
            runKeyFunction(HidCmd::KeyReport, -1, 0xE0 + bit, 0);
    }
    for (int i = 2; i < 8; ++i) {
        if (before[i] != 0 && !contains(now, before[i]))
            runKeyFunction(HidCmd::KeyReport, -1, before[i], 0);
    }
    // The new state becomes the baseline that the next report is compared with.
    std::memcpy(m_lastKeyReport, now, sizeof(m_lastKeyReport));

    // Only mode 0 echoes the six-key buffer.
    if (m_mode != 0)
        return;
    if (m_deviceOnboardFlag)
        filterEchoByFeatures();
    sendSixKeyReport();
}

void DDeviceKeyPath::removeUsageAt(int position)
{
    // Shifts the later usages left over position and clears the freed last slot; m_sixKeyFill is
    // the next free index, 2 when the buffer is empty. With 04 05 06 in slots 2 to 4 (fill 5),
    // removing slot 2 leaves 05 06 and fill 4.
    for (int i = position; i < m_sixKeyFill - 1; ++i)
        sixKeyReport[i] = sixKeyReport[i + 1];
    sixKeyReport[m_sixKeyFill - 1] = 0;
    --m_sixKeyFill;
}

void DDeviceKeyPath::filterEchoByFeatures()
{
    if (!m_keys)
        return;
    // A feature counts as on only when its text is exactly "1".
    auto on = [this](int n) { return m_keys->feature(n) == "1"; };
    auto removeAll = [this](unsigned char usage) {
        for (int pos = 2; pos < m_sixKeyFill;) {
            if (sixKeyReport[pos] == usage)
                removeUsageAt(pos);
            else
                ++pos;
        }
    };

    const unsigned char modifiers = sixKeyReport[0];
    // In the HID modifier byte, 0x08 and 0x80 are left and right GUI, 0x04 and 0x40 Alt, 0x02 and
    // 0x20 Shift. With a GUI bit set, only feature 4 is checked, and the Alt and Shift rules are
    // skipped.
    const unsigned char guiBits = 0x08 | 0x80;
    if (modifiers & guiBits) {
        if (on(4))
            sixKeyReport[0] &= static_cast<unsigned char>(~guiBits);
        return;
    }
    // With Alt held, feature 2 drops F4 and feature 1 drops Tab; with Shift held, feature 3 drops
    // Tab. The buffer itself changes, so a dropped usage stays out until it is pressed again.
    if (modifiers & (0x04 | 0x40)) {
        if (on(2))
            removeAll(UsageF4);
        if (on(1))
            removeAll(UsageTab);
    }
    if (modifiers & (0x02 | 0x20)) {
        if (on(3))
            removeAll(UsageTab);
    }
}

void DDeviceKeyPath::handleMultimediaReport(const unsigned char *data)
{
    // Bytes 6 to 8 are the three bitmaps; they are matched to m_multimediaGroups 0 to 2 and passed
    // on as bitmap byte 1 to 3. Group 0 going from 0x00 to 0x04 is a press of code 127 at bit 2.
    for (int k = 1; k <= 3; ++k) {
        MultimediaGroup &group = m_multimediaGroups[k - 1];
        const unsigned char now = data[5 + k];
        const unsigned char before = group.lastReceived;
        if (now != before) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((now & (1 << bit)) && !(before & (1 << bit)))
                    runKeyFunctionAt(HidCmd::MultimediaReport, k, group.codes.at(bit), 1, bit);
            }
            for (int bit = 0; bit < 8; ++bit) {
                if (!(now & (1 << bit)) && (before & (1 << bit)))
                    runKeyFunctionAt(HidCmd::MultimediaReport, k, group.codes.at(bit), 0, bit);
            }
        }
        group.lastReceived = now;
    }

    // The echo drops the bits whose function ran here (heldBits), so only unbound multimedia keys
    // reach the host; byte 9 passes through as it came.
    for (int k = 1; k <= 3; ++k) {
        const int held = m_multimediaGroups[k - 1].heldBits;
        m_multimediaReport[k - 1] = static_cast<unsigned char>(data[5 + k] & ~held);
    }
    m_multimediaReport[3] = data[9];
    sendMultimediaReport();
}

void DDeviceKeyPath::runKeyFunction(int command, int bitmapByte, int code, int pressed)
{
    // A bit index of -1 means no bitmap position, as for six-key reports.
    runKeyFunctionAt(command, bitmapByte, code, pressed, -1);
}

void DDeviceKeyPath::runKeyFunctionAt(int command, int bitmapByte, int code, int pressed, int bitIndex)
{
    ThreadHandOver::beforePost();
    // The light signal goes out for every press and release, bound or not, in any mode. The
    // held-key id below packs the command, bitmap byte + 1 and bit index + 1 above the code, so a
    // -1 becomes 0: command C, byte 1, bit 2, code 127 gives (C << 48) | (2 << 40) | (3 << 32) |
    // 127.
    emit sigKeyLight(code, pressed);

    // A key is remembered by the report it came in, its bitmap bit and code.
    const qint64 heldKey = (static_cast<qint64>(command & 0xFF) << 48)
        | (static_cast<qint64>((bitmapByte + 1) & 0xFF) << 40) | (static_cast<qint64>((bitIndex + 1) & 0xFF) << 32)
        | static_cast<quint32>(code);

    if (m_mode == 1) {
        // The keyboard performs its functions itself.
        if (!pressed)
            m_heldKeyActions.remove(heldKey);
        return;
    }

    KeyAction action;
    // The press stores its action under that id and the release takes it back, so a release undoes
    // the press even if the profile changed in between; a release with no stored press gets a
    // default action.
    if (pressed) {
        action = lookUpKeyAction(code);
        m_heldKeyActions.insert(heldKey, action);
    } else {
        action = m_heldKeyActions.take(heldKey);
    }
    const int type = action.operateType;
    // value is read as a number for the functions that need one; KeyCombination and Text use the
    // raw text.
    const int value = std::atoi(action.value.constData());

    // An unbound six-key usage goes into the buffer as it is. An unbound multimedia bit returns
    // here without being marked held, so handleMultimediaReport echoes it.
    if (type == NoFunction) {
        if (command == HidCmd::KeyReport)
            updateSixKeyBuffer(code, pressed);
        return;
    }

    switch (type) {
    case Remap:
        updateSixKeyBuffer(value, pressed);
        break;
    case Macro:
        startKeyMacro(action.mode, action.repeatNum, value, code, pressed);
        break;
    case KeyCombination:
        applyKeyCombination(QString::fromUtf8(action.value), pressed);
        break;
    case Multimedia:
        sendMultimediaKey(value, pressed);
        break;
    case MouseKey:
        sendMouseKey(value, pressed);
        break;
    case Text:
        typeTextByPaste(QString::fromUtf8(action.value), pressed);
        break;
    case ProfileSwitch:
        if (pressed) {
            ThreadHandOver::beforePost();
            emit sigCustomEventChangProfile(value);
        } else if (command == HidCmd::KeyReport)
            return;
        break;
    case SystemShortcut:
        applySystemShortcut(value, pressed);
        break;
    default:
        break;
    }

    // For six-key reports, handleKeyReport sends the buffer once after all keys; a multimedia
    // function needs it sent here.
    if (command != HidCmd::MultimediaReport)
        return;
    if (bitmapByte >= 1 && bitmapByte <= 3) {
        MultimediaGroup &group = m_multimediaGroups[bitmapByte - 1];
        int position = bitIndex;
        // Without a valid bit index, the position is looked up by code, which finds only the first
        // match.
        if (position < 0 || position > 7)
            position = group.codes.indexOf(code);
        if (position >= 0) {
            const int bit = group.bits.at(position);
            if (pressed)
                group.heldBits |= bit;
            else
                group.heldBits &= ~bit;
        }
    }
    sendSixKeyReport();
}

void DDeviceKeyPath::updateSixKeyBuffer(int usage, int pressed)
{
    // A modifier usage becomes a bit: 0xE1 sets or clears 0x02 in byte 0.
    if (usage >= 0xE0 && usage <= 0xE7) {
        const unsigned char bit = static_cast<unsigned char>(1 << (usage - 0xE0));
        if (pressed)
            sixKeyReport[0] |= bit;
        else
            sixKeyReport[0] &= static_cast<unsigned char>(~bit);
        return;
    }
    // Key usages are one byte; anything else is not a key.
    if (usage <= 0 || usage > 0xFF)
        return;
    if (pressed) {
        // Slots 2 to 7 hold at most six usages, and a seventh press is dropped. A duplicate press
        // takes a second slot; a release removes every copy.
        if (m_sixKeyFill <= 7)
            sixKeyReport[m_sixKeyFill++] = static_cast<unsigned char>(usage);
        return;
    }
    for (int pos = 2; pos < m_sixKeyFill;) {
        if (sixKeyReport[pos] == usage)
            removeUsageAt(pos);
        else
            ++pos;
    }
}

void DDeviceKeyPath::applyKeyCombination(const QString &value, int pressed)
{
    // The value is "modifiers,usage" in decimal: "5,4" sets bits 0 and 2, so 0xE0 and 0xE2, then
    // usage 4. With no comma the usage is 0, which updateSixKeyBuffer ignores.
    const QStringList parts = value.split(QLatin1Char(','));
    const int modifiers = std::atoi(parts.value(0).toLatin1().constData());
    const int usage = parts.size() > 1 ? std::atoi(parts.at(1).toLatin1().constData()) : 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            updateSixKeyBuffer(0xE0 + bit, pressed);
    }
    updateSixKeyBuffer(usage, pressed);
}

void DDeviceKeyPath::sendMultimediaKey(int value, int pressed)
{
    if (value >= 0 && value < static_cast<int>(sizeof(multimediaTable) / sizeof(multimediaTable[0]))) {
        const MultimediaEntry &entry = multimediaTable[value];
        // A press writes the entry's bit as the whole byte; a release clears only that bit.
        if (pressed)
            m_multimediaReport[entry.byteIndex] = entry.bit;
        else
            m_multimediaReport[entry.byteIndex] &= static_cast<unsigned char>(~entry.bit);
    }
    sendMultimediaReport();
}

// Sets or clears the mouse button or wheel step of a mouse function
// (0 left, 1 middle, 2 right, 3 wheel up, 4 wheel down, 5 forward, 6 back).
void DDeviceKeyPath::applyMouseFunction(int value, int pressed)
{
    unsigned char &buttons = m_mouseReport[0];
    unsigned char &wheel = m_mouseReport[1];
    auto button = [&](int bit) {
        if (pressed)
            buttons |= bit;
        else
            buttons &= static_cast<unsigned char>(~bit);
    };
    switch (value) {
    case 0:
        button(ButtonLeft);
        break;
    case 1:
        button(ButtonMiddle);
        break;
    case 2:
        button(ButtonRight);
        break;
    case 3:
        // The wheel byte counts steps: wheel up adds one on press and takes it back on release;
        // wheel down from 0 wraps to 0xFF.
        wheel = static_cast<unsigned char>(pressed ? wheel + 1 : wheel - 1);
        break;
    case 4:
        wheel = static_cast<unsigned char>(pressed ? wheel - 1 : wheel + 1);
        break;
    case 5:
        button(ButtonForward);
        break;
    case 6:
        button(ButtonBack);
        break;
    default:
        break;
    }
}

void DDeviceKeyPath::sendMouseKey(int value, int pressed)
{
    applyMouseFunction(value, pressed);
    sendMouseKeyReport();
}

void DDeviceKeyPath::typeTextByPaste(const QString &text, int pressed)
{
    // The chord is only set in the buffer; the caller's send follows and queues behind the mark. A
    // release adds no mark, so while the mark waits, the release queues behind it too.
    const int modifier = pasteModifier();
    if (pressed) {
        // The paste chord must not reach the host before the text is on the
        // clipboard: reports from here on wait for the GUI thread's answer.
        Outgoing mark;
        mark.kind = Outgoing::ClipboardMark;
        m_waiting.push_back(mark);
        ThreadHandOver::beforePost();
        emit sigPasteText(text);
        updateSixKeyBuffer(modifier, 1);
        updateSixKeyBuffer(UsageV, 1);
    } else {
        updateSixKeyBuffer(modifier, 0);
        updateSixKeyBuffer(UsageV, 0);
    }
}

void DDeviceKeyPath::applySystemShortcut(int value, int pressed)
{
    qDebug().noquote()
        << "------------------------------------------ ***Start*** ------------------------------------------ flag:"
        << pressed;
    // A function number outside the 12 entries changes nothing; number 7 applies the paste chord
    // from the platform's table.
    if (value < 0 || value >= static_cast<int>(sizeof(shortcutTable) / sizeof(shortcutTable[0])))
        return;
    const ShortcutEntry &entry = shortcutTable[value];
    if (entry.firstModifier)
        updateSixKeyBuffer(entry.firstModifier, pressed);
    if (entry.secondModifier)
        updateSixKeyBuffer(entry.secondModifier, pressed);
    if (entry.key)
        updateSixKeyBuffer(entry.key, pressed);
}

// ---------------------------------------------------------------------------
// Mouse buttons

void DDeviceKeyPath::handleMouseButtons(unsigned char *data)
{
    static const int buttonBits[] = { 1, 2, 4, 8, 16, 32 };
    const unsigned char buttons = data[6];
    // For a mouse, byte 0 of m_lastKeyReport holds the previous button state, and the rest is kept
    // zero.
    const unsigned char previous = m_lastKeyReport[0];

    // Presses and releases, also when the wheel moves in the same report.
    if (buttons != previous) {
        // Only the six bits 1 to 32 are compared; higher bits are echoed but run no function.
        for (int value : buttonBits) {
            if ((buttons & value) && !(previous & value)) {
                qDebug().noquote() << "-------- 1 Key Press:" << value;
                runMouseKeyFunction(value, 1);
            }
        }
        for (int value : buttonBits) {
            if (!(buttons & value) && (previous & value)) {
                qDebug().noquote() << "-------- 3 Key Release:" << value;
                runMouseKeyFunction(value, 0);
            }
        }
    }
    std::memset(m_lastKeyReport, 0, sizeof(m_lastKeyReport));
    m_lastKeyReport[0] = buttons;

    // Buttons whose function the key path performs are taken out of the
    // echo; the real buttons stay while a mouse-key function adds its own.
    unsigned char echoed = static_cast<unsigned char>(buttons & ~m_temporaryNum);
    // A nonzero override wheel step replaces byte 11; a zero step leaves the device's own value.
    if (m_mouseReportActive) {
        echoed |= m_mouseReport[0];
        if (m_mouseReport[1] != 0)
            data[11] = m_mouseReport[1];
    }
    data[6] = echoed;
    // The whole edited report goes out raw; ReportOwner frees data after send has copied it.
    send(Outgoing::Raw, data, ReportSize);
}

void DDeviceKeyPath::runMouseKeyFunction(int code, int pressed)
{
    ThreadHandOver::beforePost();
    emit sigMouseKeyLight(code, pressed);

    // A release undoes what the press did, whatever the profile says now.
    KeyAction action;
    // Held mouse actions are keyed by the button bit alone.
    if (pressed) {
        action = lookUpKeyAction(code);
        m_heldMouseActions.insert(code, action);
    } else {
        action = m_heldMouseActions.take(code);
    }
    const int type = action.operateType;

    // The DPI button with no function is never added to m_temporaryNum, so the device still sees
    // it in the echo.
    if (code == ButtonDpi && pressed == 1 && type == NoFunction) {
        qDebug().noquote() << "----------------------- *** [DPI is pressed] *** -----------------------";
        ThreadHandOver::beforePost();
        emit sigMouseTriggeredDPIkey();
        return;
    }
    if (type == NoFunction)
        return;

    // Every other bound button is masked out of the echo while it is held.
    if (pressed)
        m_temporaryNum |= code;
    else
        m_temporaryNum &= ~code;

    const int value = std::atoi(action.value.constData());
    switch (type) {
    case Remap:
        // No later step sends the six-key buffer for a mouse report, so each function that changes
        // keys sends it here.
        updateSixKeyBuffer(value, pressed);
        sendSixKeyReport();
        break;
    case Macro:
        startKeyMacro(action.mode, action.repeatNum, value, code, pressed);
        break;
    case KeyCombination:
        applyKeyCombination(QString::fromUtf8(action.value), pressed);
        sendSixKeyReport();
        break;
    case Multimedia:
        sendMultimediaKey(value, pressed);
        break;
    case MouseKey:
        // The override sends nothing itself; handleMouseButtons merges it into the raw echo after
        // the button loops.
        setMouseKeyOverride(value, pressed);
        break;
    case Text:
        typeTextByPaste(QString::fromUtf8(action.value), pressed);
        sendSixKeyReport();
        break;
    case ProfileSwitch:
        if (pressed) {
            ThreadHandOver::beforePost();
            emit sigCustomEventChangProfile(value);
        }
        break;
    case SystemShortcut:
        applySystemShortcut(value, pressed);
        sendSixKeyReport();
        break;
    default:
        break;
    }
}

void DDeviceKeyPath::setMouseKeyOverride(int value, int pressed)
{
    if (pressed)
        m_mouseReportActive = true;
    // Function 7 is not a button: it emits sigMouseActivatesSniperKey on both press and release.
    if (value == 7) {
        ThreadHandOver::beforePost();
        emit sigMouseActivatesSniperKey(pressed != 0);
    } else {
        applyMouseFunction(value, pressed);
    }
    const unsigned char buttons = m_mouseReport[0];
    const unsigned char wheel = m_mouseReport[1];
    // The override ends on a release that leaves no button and no wheel step.
    if (!pressed && buttons == 0 && wheel == 0)
        m_mouseReportActive = false;
}

// ---------------------------------------------------------------------------
// Echo

void DDeviceKeyPath::sendSixKeyReport() { send(Outgoing::SixKey, sixKeyReport, sizeof(sixKeyReport)); }

void DDeviceKeyPath::sendMouseKeyReport() { send(Outgoing::MouseKey, m_mouseReport, sizeof(m_mouseReport)); }

void DDeviceKeyPath::sendMultimediaReport()
{
    send(Outgoing::Multimedia, m_multimediaReport, sizeof(m_multimediaReport));
}

void DDeviceKeyPath::send(Outgoing::Kind kind, const unsigned char *bytes, int size)
{
    Outgoing report;
    report.kind = kind;
    // The report is copied, so the caller's buffer may change afterwards. While anything waits in
    // m_waiting, new reports queue behind it to keep their order.
    std::memcpy(report.bytes.data(), bytes, static_cast<size_t>(std::min(size, ReportSize)));
    if (m_waiting.empty())
        write(report);
    else
        m_waiting.push_back(report);
}

void DDeviceKeyPath::write(const Outgoing &report)
{
    // Without an interface the report is dropped, not kept.
    if (!m_hidInterface)
        return; // no device yet: nothing to echo to
    unsigned char *bytes = const_cast<unsigned char *>(report.bytes.data());
    switch (report.kind) {
    case Outgoing::SixKey:
        m_cmdSend->sendSixKeyData(bytes);
        break;
    case Outgoing::FullKey:
        m_cmdSend->sendFullKeyData(bytes);
        break;
    case Outgoing::Multimedia:
        m_cmdSend->sendMultimediaWebToolData(bytes);
        break;
    case Outgoing::MouseKey:
        m_cmdSend->sendMouseKeyData(bytes);
        break;
    case Outgoing::Raw:
        // Raw reports skip the command builder and are written as the 64 received bytes.
        m_hidInterface->hidWriteData(bytes, ReportSize);
        break;
    case Outgoing::ClipboardMark:
        break;
    }
}

void DDeviceKeyPath::clipboardReady()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Only a mark at the front is consumed. With mark, press, mark, release queued, one call
    // writes the press and stops at the second mark, which waits for the next call.
    if (m_waiting.empty() || m_waiting.front().kind != Outgoing::ClipboardMark)
        return;
    m_waiting.pop_front();
    while (!m_waiting.empty() && m_waiting.front().kind != Outgoing::ClipboardMark) {
        write(m_waiting.front());
        m_waiting.pop_front();
    }
}

// ---------------------------------------------------------------------------
// Macro playback

playMacroThread *DDeviceKeyPath::createMacroThread(bool reportOver, int macroIndex)
{
    auto *thread = new playMacroThread(m_link);
    // Made on the reader thread, which runs no event loop: the thread object
    // belongs to the key path's thread, where it is freed when it finished.
    thread->moveToThread(m_thread);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyPath::onPlayMacroKeyDecSend,
        Qt::QueuedConnection);
    connect(thread, &playMacroThread::sigClearnSixkeySendBuf, this, &DDeviceKeyPath::onClearnSixkeySendBuf,
        Qt::QueuedConnection);
    connect(thread, &QThread::finished, this, &DDeviceKeyPath::onThreadFinished, Qt::QueuedConnection);
    // Only once and repeat macros report when they are over, since only they sit in
    // m_runningMacroThreads.
    if (reportOver) {
        connect(thread, &playMacroThread::sigPlayMacroThreadOver, this, &DDeviceKeyPath::onPlayMacroThreadOver,
            Qt::QueuedConnection);
    }
    thread->setup(m_xml, m_profilePath.constData(), m_profileIndex);
    if (m_keys)
        thread->setEvents(m_keys->boundMacro(QByteArray::number(macroIndex)));
    // Every thread gets a MacroHeld record of the keys and buttons it presses.
    m_macroHeld.insert(thread, MacroHeld());
    return thread;
}

void DDeviceKeyPath::startKeyMacro(int mode, int repeatNum, int macroIndex, int keyCode, int pressed)
{
    // Once and repeat macros start on every press and then run on their own; releases do nothing
    // for them or for toggle macros.
    if (pressed && (mode == playMacroThread::PlayOnce || mode == playMacroThread::PlayRepeat)) {
        playMacroThread *thread = createMacroThread(true, macroIndex);
        thread->control(mode, repeatNum, macroIndex, 1);
        m_runningMacroThreads.append(thread);
    } else if (pressed && mode == playMacroThread::PlayWhileHeld) {
        // A new press on the same key stops the previous while-held thread before starting
        // another.
        if (playMacroThread *previous = m_keyMacroThreads.take(keyCode))
            previous->requestStop();
        playMacroThread *thread = createMacroThread(false, macroIndex);
        thread->control(mode, repeatNum, macroIndex, 1);
        m_keyMacroThreads.insert(keyCode, thread);
    } else if (pressed && mode == playMacroThread::PlayToggle) {
        // A toggle press takes the key's running thread out of the map before passing it the
        // press; with none running, a new thread starts.
        if (playMacroThread *running = m_keyMacroThreads.take(keyCode)) {
            running->control(mode, repeatNum, macroIndex, 1); // switches it off
        } else {
            playMacroThread *thread = createMacroThread(false, macroIndex);
            thread->control(mode, repeatNum, macroIndex, 1);
            m_keyMacroThreads.insert(keyCode, thread);
        }
    } else if (!pressed && mode == playMacroThread::PlayWhileHeld) {
        if (playMacroThread *running = m_keyMacroThreads.take(keyCode))
            running->control(mode, repeatNum, macroIndex, 0); // ends it at the next event
    }
}

void DDeviceKeyPath::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    MacroHeld *held = nullptr;
    // Events from a thread this object no longer knows still change the buffers but are not
    // recorded.
    if (thread && m_macroHeld.contains(thread))
        held = &m_macroHeld[thread];

    // sendType 0 carries a key usage; any other value carries mouse button bits in keyDec.
    if (sendType == 0) {
        updateSixKeyBuffer(keyDec, keyFlags);
        if (held) {
            if (keyFlags == 1)
                held->usages.append(keyDec);
            else
                held->usages.removeOne(keyDec);
        }
        sendSixKeyReport();
        return;
    }

    const unsigned char bits = static_cast<unsigned char>(keyDec);
    if (keyFlags == 1) {
        m_mouseReport[0] |= bits;
        if (held)
            held->mouseButtons |= bits;
    } else {
        m_mouseReport[0] &= static_cast<unsigned char>(~bits);
        if (held)
            held->mouseButtons &= ~bits;
    }
    // The wheel byte is reset, so a macro's button report never repeats a wheel step.
    m_mouseReport[1] = 0;
    sendMouseKeyReport();
}

void DDeviceKeyPath::onClearnSixkeySendBuf()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_closing)
        return;
    // When onThreadFinished calls this directly, sender() still returns the finished thread. A
    // sender that is not a known thread clears nothing, but both reports are still sent.
    auto *thread = qobject_cast<playMacroThread *>(sender());
    if (thread && m_macroHeld.contains(thread)) {
        // Release what this macro still holds, nothing that others hold.
        MacroHeld &held = m_macroHeld[thread];
        for (int usage : qAsConst(held.usages))
            updateSixKeyBuffer(usage, 0);
        held.usages.clear();
        m_mouseReport[0] &= static_cast<unsigned char>(~held.mouseButtons);
        held.mouseButtons = 0;
    } else if (!thread) {
        // With no sender, as in a direct call from outside a slot, all keys and mouse buttons are
        // cleared.
        std::memset(sixKeyReport, 0, sizeof(sixKeyReport));
        m_sixKeyFill = 2;
        std::memset(m_mouseReport, 0, sizeof(m_mouseReport));
    }
    sendSixKeyReport();
    sendMouseKeyReport();
}

void DDeviceKeyPath::onThreadFinished()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // During shutdown, shutdown itself frees the threads, so nothing is done here.
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    if (!thread || !m_macroHeld.contains(thread))
        return;
    // The keys this thread holds are released before its records are dropped and it is freed.
    onClearnSixkeySendBuf();
    forgetMacroThread(thread);
    thread->deleteLater();
}

void DDeviceKeyPath::onPlayMacroThreadOver()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    // The thread stays in m_macroHeld until it finishes.
    m_runningMacroThreads.removeOne(thread);
}

// Removes every reference to the thread from the three containers; it neither stops nor frees the
// thread.
void DDeviceKeyPath::forgetMacroThread(playMacroThread *thread)
{
    m_runningMacroThreads.removeAll(thread);
    for (auto it = m_keyMacroThreads.begin(); it != m_keyMacroThreads.end();) {
        if (it.value() == thread)
            it = m_keyMacroThreads.erase(it);
        else
            ++it;
    }
    m_macroHeld.remove(thread);
}

void DDeviceKeyPath::stopAllMacro()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Threads end at their next event boundary and are freed when they
    // report that they finished; nothing here waits for them.
    for (playMacroThread *thread : qAsConst(m_runningMacroThreads))
        thread->requestStop();
    m_runningMacroThreads.clear();
    for (playMacroThread *thread : qAsConst(m_keyMacroThreads))
        thread->requestStop();
    m_keyMacroThreads.clear();
    // The MacroHeld records stay, so onThreadFinished can still find and free each thread; they
    // are emptied because the buffers below are cleared wholesale.
    for (MacroHeld &held : m_macroHeld) {
        held.usages.clear();
        held.mouseButtons = 0;
    }

    std::memset(sixKeyReport, 0, sizeof(sixKeyReport));
    m_sixKeyFill = 2;
    sendSixKeyReport();
    std::memset(m_mouseReport, 0, sizeof(m_mouseReport));
    sendMouseKeyReport();
}
