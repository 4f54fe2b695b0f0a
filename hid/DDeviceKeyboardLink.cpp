#include "DDeviceKeyboardLink.h"

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DProfileKeyCache.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "playMacroThread.h"
#include "xmlInterface.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const int ReportSize = 64;
const int LastReportByte = ReportSize - 1;
const int PathBufferSize = 256;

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

const int LeftControl = 0xE0;
const int LeftShift = 0xE1;
const int LeftAlt = 0xE2;
const int LeftGui = 0xE3;
const int UsageV = 25;
const int UsageTab = 0x2B;
const int UsageF4 = 0x3D;

// Mouse button bits shared by the mouse-key functions.
const int ButtonLeft = 1;
const int ButtonRight = 2;
const int ButtonMiddle = 4;
const int ButtonBack = 8;
const int ButtonForward = 16;
const int ButtonDpi = 32;

using ReportOwner = std::unique_ptr<unsigned char[]>;

bool isModeListMarker(unsigned char byte) { return byte == 0xA5 || byte == 0x5A; }

// Reads one light-mode list of a reply starting at position pos: the modes up
// to the first marker, then, after the marker run, the speed and brightness
// maxima. Returns the position after the list; never reads past byte 63.
int scanModeList(const unsigned char *data, int pos, QList<int> *modes, int *speedMax, int *brightnessMax)
{
    modes->clear();
    *speedMax = 0;
    *brightnessMax = 0;
    while (pos <= LastReportByte && !isModeListMarker(data[pos]))
        modes->append(data[pos++]);
    while (pos <= LastReportByte && isModeListMarker(data[pos]))
        ++pos;
    if (pos > LastReportByte)
        return pos;
    *speedMax = data[pos];
    if (pos + 1 <= LastReportByte)
        *brightnessMax = data[pos + 1];
    return pos + 2;
}

// Text of a reply payload up to the first zero byte or the end of the report.
QByteArray payloadText(const unsigned char *data)
{
    const char *text = reinterpret_cast<const char *>(data + hidReportFrame::PayloadOffset);
    return QByteArray(text, static_cast<int>(strnlen(text, hidReportFrame::PayloadSize)));
}

void copyField(char *field, size_t size, const QByteArray &value)
{
    std::memset(field, 0, size);
    std::strncpy(field, value.constData(), size - 1);
}

struct MultimediaEntry
{
    int byteIndex;
    unsigned char bit;
};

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

DDeviceKeyboardLink::DDeviceKeyboardLink(int linkIndex, QObject *parent)
    : QObject(parent)
    , m_linkIndex(linkIndex)
    , m_profilePath(new char[PathBufferSize])
    , m_keyCache(std::make_unique<DProfileKeyCache>())
{
    std::memset(m_profilePath, 0, PathBufferSize);
    const QList<int> bits { 1, 2, 4, 8, 16, 32, 64, 128 };
    m_multimediaGroups[0].bits = bits;
    m_multimediaGroups[0].codes = { 128, 129, 127, 153, 154, 155, 64, 128 };
    m_multimediaGroups[1].bits = bits;
    m_multimediaGroups[1].codes = bits;
    m_multimediaGroups[2].bits = bits;
    m_multimediaGroups[2].codes = { 1, 2, 215, 8, 16, 32, 64, 128 };
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    m_closing = true;
    const QList<playMacroThread *> threads = m_macroHeld.keys();
    for (playMacroThread *thread : threads)
        thread->requestStop();
    for (playMacroThread *thread : threads)
        thread->wait();
    if (m_hidInterface) {
        m_hidInterface->hidClose();
        m_hidInterface->wait();
    }
    // Reports and macro events still on their way belong to this link: take
    // them now so every report copy is freed.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    qDeleteAll(threads);
    m_macroHeld.clear();
    m_runningMacroThreads.clear();
    m_keyMacroThreads.clear();
    if (m_hidInterface) {
        m_hidInterface->disconnect(this);
        delete m_hidInterface;
    }
    delete m_cmdSend;
    delete[] m_profilePath;
}

// ---------------------------------------------------------------------------
// Set-up and opening

void DDeviceKeyboardLink::setXml(xmlInterface *xml, const char *profilePath)
{
    if (m_xml != xml) {
        if (m_xml)
            disconnect(m_xml, &xmlInterface::sigFileWritten, this, &DDeviceKeyboardLink::onStoreFileWritten);
        if (xml)
            connect(xml, &xmlInterface::sigFileWritten, this, &DDeviceKeyboardLink::onStoreFileWritten);
    }
    m_xml = xml;
    std::memset(m_profilePath, 0, PathBufferSize);
    if (profilePath) {
        // A cut path would name another file: a path that does not fit is not taken.
        if (strnlen(profilePath, PathBufferSize) >= PathBufferSize)
            qDebug().noquote() << "Profile path too long, not used:" << QString::fromLocal8Bit(profilePath);
        else
            std::strncpy(m_profilePath, profilePath, PathBufferSize - 1);
    }
    m_profileFileName = QDir::cleanPath(QFile::decodeName(QByteArray(m_profilePath)));
    reloadKeyCache();
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_currentProfileIndex = index;
    reloadKeyCache();
}

// ---------------------------------------------------------------------------
// The profile's key items in memory

void DDeviceKeyboardLink::reloadKeyCache()
{
    m_keyCacheStale = false;
    if (hasProfile())
        m_keyCache->load(m_xml, profilePath(), profileKey());
    else
        m_keyCache->clear();
}

void DDeviceKeyboardLink::ensureKeyCacheFresh()
{
    // Only when a key comes between a write and the reload queued for it.
    if (m_keyCacheStale)
        reloadKeyCache();
}

void DDeviceKeyboardLink::onStoreFileWritten(const QString &path)
{
    if (!hasProfile() || QDir::cleanPath(path) != m_profileFileName)
        return;
    // Several writes in a row are read back once, before any later report.
    if (m_keyCacheStale)
        return;
    m_keyCacheStale = true;
    QMetaObject::invokeMethod(this, &DDeviceKeyboardLink::ensureKeyCacheFresh, Qt::QueuedConnection);
}

void DDeviceKeyboardLink::openDevice(hidStructInfo info)
{
    m_hidInfo = info;
    m_hidInfo.hidPath[sizeof(m_hidInfo.hidPath) - 1] = 0;
    m_hidInfo.hidName[sizeof(m_hidInfo.hidName) - 1] = 0;

    m_hidInterface = new MainHidInterFace(m_linkIndex, QString::fromUtf8(m_hidInfo.hidName), nullptr);
    connect(m_hidInterface, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_hidInterface, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(m_hidInterface, &MainHidInterFace::sigHidWriteErrorInfo, this, &DDeviceKeyboardLink::onHidWriteErrorInfo);
    connect(m_hidInterface, &MainHidInterFace::sigDeviceLost, this, &DDeviceKeyboardLink::sigDeviceLost);

    const QString path = QString::fromLatin1(m_hidInfo.hidPath);
    if (m_hidInterface->hidOpenPath(0x0416, 0xB23C, path) != 0) {
        qDebug().noquote() << "------------------------- *** Open hid device failed *** --------------------------";
    } else {
        qDebug().noquote()
            << "------------------------- *** Open hid device successful *** --------------------------hidInfo.hidPath:"
            << path;
        m_hidInterface->start(QThread::InheritPriority);
    }

    m_cmdSend = new DDeviceHidCmdSend(nullptr);
    m_cmdSend->setHidInterface(m_hidInterface);
}

void DDeviceKeyboardLink::inquireLcdConfig()
{
    if (m_cmdSend)
        m_cmdSend->inquireLcdConfig();
}

void DDeviceKeyboardLink::inquireLightConfig()
{
    if (!m_cmdSend || m_hidInfo.hidType != 0)
        return;
    m_cmdSend->inquireKeyboardLightConfig();
    m_cmdSend->inquireSideLightConfig();
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qDebug().noquote() << "USB serial port [Open] successful ..."
                       << " Connect hidName:" << QString::fromUtf8(m_hidInfo.hidName);
    if (!m_hidInterface)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    hidReportFrame frame(HidCmd::TimeSync);
    frame[5] = 0x10;
    frame[6] = static_cast<unsigned char>((date.year() >> 8) & 0xFF);
    frame[7] = static_cast<unsigned char>(date.year() & 0xFF);
    frame[8] = static_cast<unsigned char>(date.month());
    frame[9] = static_cast<unsigned char>(date.day());
    frame[10] = static_cast<unsigned char>(time.hour());
    frame[11] = static_cast<unsigned char>(time.minute());
    frame[12] = static_cast<unsigned char>(time.second());
    m_hidInterface->hidWriteData(frame.data(), ReportSize);
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo) { qDebug().noquote() << errorInfo; }

bool DDeviceKeyboardLink::isValidSerialNumber(const QString &sn)
{
    if (sn.size() != 32)
        return false;
    for (const QChar c : sn) {
        const ushort u = c.unicode();
        const bool alnum = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!alnum)
            return false;
    }
    return true;
}

QString DDeviceKeyboardLink::pathSafeSerialNumber(const QString &sn)
{
    QString safe;
    for (const QChar c : sn) {
        const ushort u = c.unicode();
        const bool alnum = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (alnum)
            safe.append(c);
        else
            safe.append(QStringLiteral("%1").arg(u & 0xFF, 2, 16, QLatin1Char('0')).toUpper());
    }
    return safe;
}

QString DDeviceKeyboardLink::nameFromIdentityText(const QString &text)
{
    const int lastComma = text.lastIndexOf(QLatin1Char(','));
    const QString front = lastComma < 0 ? text : text.left(lastComma);
    const int previousComma = front.lastIndexOf(QLatin1Char(','));
    return previousComma < 0 ? front : front.mid(previousComma + 1);
}

void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName)
{
    ReportOwner owner(data);
    if (m_closing || !data || !m_hidInterface || handle != m_hidInterface)
        return;

    const char *text = reinterpret_cast<const char *>(data + hidReportFrame::PayloadOffset);
    const QString sn = QString::fromLatin1(text, static_cast<int>(strnlen(text, 32)));

    if (strHidName == QLatin1String("Dongle")) {
        // A receiver keeps what it reports and is never given a serial
        // number; only characters that could not stand in a file name are
        // spelled out as hexadecimal digits.
        m_strSN = pathSafeSerialNumber(sn);
        m_hidInterface->m_strSN = m_strSN;
        if (m_hidInfo.hidType == 0)
            m_cmdSend->inquireLightMode();
        else if (m_hidInfo.hidType == 1)
            m_cmdSend->checkMouseLightModeList();
        return;
    }

    if (isValidSerialNumber(sn)) {
        m_strSN = sn;
    } else {
        // Missing, wiped or malformed: give the device a serial number, the
        // one it had before a firmware upgrade when that is known.
        const QString restore = isValidSerialNumber(m_strRestoreSN) ? m_strRestoreSN : QString();
        m_strSN = m_cmdSend->writeSN(restore);
    }
    m_hidInterface->m_strSN = m_strSN;

    if (m_hidInfo.hidType == 0) {
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
        m_cmdSend->inquireLightMode();
    } else if (m_hidInfo.hidType == 1) {
        m_cmdSend->checkMouseLightModeList();
    }
}

void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    if (!data)
        return;
    if (m_closing) {
        delete[] data;
        return;
    }
    switch (m_hidInfo.hidType) {
    case 0:
        parseKeyboardReport(data);
        break;
    case 1:
        parseMouseReport(data);
        break;
    default:
        delete[] data;
        break;
    }
}

// ---------------------------------------------------------------------------
// Profile access

bool DDeviceKeyboardLink::hasProfile() const { return m_xml && m_profilePath[0] != 0; }

std::string DDeviceKeyboardLink::profilePath() const { return std::string(m_profilePath); }

QByteArray DDeviceKeyboardLink::profileKey() const { return QByteArray::number(m_currentProfileIndex); }

DDeviceKeyboardLink::KeyAction DDeviceKeyboardLink::lookUpKeyAction(int code)
{
    KeyAction action;
    if (!hasProfile())
        return action; // no store yet: the key keeps its own function
    ensureKeyCacheFresh();
    const ProfileKeyData::KeyItem *item = m_keyCache->keyItem(code);
    if (!item)
        return action; // no item: the key keeps its own function
    action.operateType = std::atoi(item->operateType.c_str());
    action.value = QByteArray::fromStdString(item->value);
    action.mode = std::atoi(item->mode.c_str());
    action.repeatNum = std::atoi(item->repeatNum.c_str());
    return action;
}

// ---------------------------------------------------------------------------
// Keyboard reply parser

void DDeviceKeyboardLink::parseKeyboardReport(unsigned char *data)
{
    ReportOwner owner(data);
    const unsigned char command = data[1];

    if (m_mode == 1) {
        if (command == HidCmd::Handshake && data[5] != 0) {
            emit sigSendChargingStatusAndElectricity(data[9], data[10], data[11], data[12], m_strSN);
            if (data[11] == 1)
                emit sigDongleStatus(
                    data[12], QString::fromLatin1(m_hidInfo.hidPath), QString::fromUtf8(m_hidInfo.hidName));
            if (data[13] != 0)
                emit sigRuningOnboardDownloadStatus(data[13]);
        }
        handleReplyOfBothModes(command, data);
        return;
    }

    switch (command) {
    case HidCmd::Handshake:
        handleStatusReport(data);
        break;
    case HidCmd::SideLightModeList:
        handleLightModeList(data, true);
        break;
    case HidCmd::FullKeyReport:
        if (m_cmdSend)
            m_cmdSend->sendFullKeyData(data);
        break;
    case HidCmd::MultimediaReport:
        handleMultimediaReport(data);
        break;
    case HidCmd::KeyboardLightModeList:
        handleLightModeList(data, false);
        break;
    case HidCmd::Identity:
        handleIdentityText(data);
        break;
    case HidCmd::WriteSerialNumber:
        qDebug().noquote() << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    default:
        handleReplyOfBothModes(command, data);
        break;
    }
}

// Replies handled alike in app mode and in on-board mode.
void DDeviceKeyboardLink::handleReplyOfBothModes(unsigned char command, const unsigned char *data)
{
    switch (command) {
    case HidCmd::KeyReport:
        handleKeyReport(data);
        break;
    case HidCmd::KeyboardLightConfig:
        handleLightRecord(data, 0);
        break;
    case HidCmd::SideLightConfig:
        handleLightRecord(data, 1);
        break;
    case HidCmd::CustomLight:
        m_customLightIndex = data[2];
        emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, data[2]);
        break;
    case HidCmd::FirmwareUpgrade:
        emit sigQN9080Recv0x0bCmd(data[2]);
        break;
    case HidCmd::OnboardKeyLayer:
        emit sigRuningOnboard0x18Cmd();
        break;
    case HidCmd::OnboardMacro:
        emit sigRuningOnboard0x19Cmd();
        break;
    case HidCmd::LcdSetting:
    case HidCmd::LcdFirmwareData:
    case HidCmd::LcdImageData:
        emit sigRecvedLcdScreenBack_Response01(command, data[2]);
        break;
    case HidCmd::LcdConfig:
        handleLcdConfig(data);
        break;
    case HidCmd::LcdFirmwareStart:
        emit sigRecvedLcdScreenBack_Response01(command, 0);
        break;
    case HidCmd::LcdProductInfo:
        handleLcdProductInfo(data);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::handleStatusReport(const unsigned char *data)
{
    if (data[5] == 0)
        return;
    m_deviceOnboardFlag = data[6] == 1;
    emit sigSendChargingStatusAndElectricity(data[9], data[10], data[11], data[12], m_strSN);
    if (data[11] == 1)
        emit sigDongleStatus(data[12], QString::fromLatin1(m_hidInfo.hidPath), QString::fromUtf8(m_hidInfo.hidName));
    if (data[17] == 1)
        emit sigSleepTimeSetSuccessful();
}

void DDeviceKeyboardLink::handleKeyReport(const unsigned char *data)
{
    const unsigned char *now = data + 6;
    const unsigned char *before = m_lastKeyReport;
    auto contains = [](const unsigned char *report, unsigned char usage) {
        for (int i = 2; i < 8; ++i) {
            if (report[i] == usage)
                return true;
        }
        return false;
    };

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
    std::memcpy(m_lastKeyReport, now, sizeof(m_lastKeyReport));

    if (m_mode != 0)
        return;
    if (m_deviceOnboardFlag)
        filterEchoByFeatures();
    sendSixKeyReport();
}

void DDeviceKeyboardLink::removeUsageAt(int position)
{
    for (int i = position; i < m_sixKeyFill - 1; ++i)
        sixKeyReport[i] = sixKeyReport[i + 1];
    sixKeyReport[m_sixKeyFill - 1] = 0;
    --m_sixKeyFill;
}

void DDeviceKeyboardLink::filterEchoByFeatures()
{
    if (!hasProfile())
        return;
    ensureKeyCacheFresh();
    const std::string feature1 = m_keyCache->feature(1);
    const std::string feature2 = m_keyCache->feature(2);
    const std::string feature3 = m_keyCache->feature(3);
    const std::string feature4 = m_keyCache->feature(4);
    auto on = [](const std::string &feature) { return feature == "1"; };

    auto removeAll = [this](unsigned char usage) {
        QMutexLocker locker(&m_keyReportMutex);
        for (int pos = 2; pos < m_sixKeyFill;) {
            if (sixKeyReport[pos] == usage)
                removeUsageAt(pos);
            else
                ++pos;
        }
    };

    const unsigned char modifiers = sixKeyReport[0];
    const unsigned char guiBits = 0x08 | 0x80;
    if (modifiers & guiBits) {
        if (on(feature4))
            sixKeyReport[0] &= static_cast<unsigned char>(~guiBits);
        return;
    }
    if (modifiers & (0x04 | 0x40)) {
        if (on(feature2))
            removeAll(UsageF4);
        if (on(feature1))
            removeAll(UsageTab);
    }
    if (modifiers & (0x02 | 0x20)) {
        if (on(feature3))
            removeAll(UsageTab);
    }
}

void DDeviceKeyboardLink::handleMultimediaReport(const unsigned char *data)
{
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

    for (int k = 1; k <= 3; ++k) {
        const int held = m_multimediaGroups[k - 1].heldBits;
        m_multimediaReport[k - 1] = static_cast<unsigned char>(data[5 + k] & ~held);
    }
    m_multimediaReport[3] = data[9];
    sendMultimediaReport();
}

void DDeviceKeyboardLink::handleLightModeList(const unsigned char *data, bool side)
{
    qDebug().noquote() << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    QList<int> modes;
    int speedMax = 0;
    int brightnessMax = 0;
    scanModeList(data, hidReportFrame::PayloadOffset, &modes, &speedMax, &brightnessMax);
    const QString name = QString::fromUtf8(m_hidInfo.hidName);
    if (!side) {
        m_keyboardLightTypeList = modes;
        m_keyboardSpeedMax = speedMax;
        m_keyboardBrightnessMax = brightnessMax;
        qDebug().noquote() << "-------------[Keyboard] hidName:" << name << " lightTypeList Num:" << modes.size()
                           << "  SpeedMax:" << speedMax << "  BrightnessMax:" << brightnessMax;
        if (m_cmdSend)
            m_cmdSend->inquireSideLightMode();
    } else {
        m_sideLightTypeList = modes;
        m_sideSpeedMax = speedMax;
        m_sideBrightnessMax = brightnessMax;
        qDebug().noquote() << "-------------[Side] hidName:" << name << " lightTypeList Num:" << modes.size()
                           << "  SpeedMax:" << speedMax << "  BrightnessMax:" << brightnessMax;
        m_isReady = true;
        m_lightListsReceived = true;
        emit sigLightModeListsReceived();
    }
}

void DDeviceKeyboardLink::handleLightRecord(const unsigned char *data, int side)
{
    colorInfoData record {};
    record.ledKeyboardOrSide = side;
    int32_t *fields[] = { &record.ledType, &record.ledBrightness, &record.ledSpeed, &record.ledModeR, &record.ledModeG,
        &record.ledModeB, &record.ledBgR, &record.ledBgG, &record.ledBgB, &record.ledDirection, &record.ledModeType,
        &record.ledOpenOrClose };
    for (int i = 0; i < 12; ++i)
        *fields[i] = data[6 + i];
    record.ledUpdate = 0;
    if (side == 0) {
        m_lastKeyboardLight = record;
        m_keyboardLightReceived = true;
    } else {
        m_lastSideLight = record;
        m_sideLightReceived = true;
    }
    if (m_lightConfigSeen)
        saveLightConfigToProfile(side);
}

void DDeviceKeyboardLink::saveLightConfigToProfile(int side)
{
    const bool received = side == 0 ? m_keyboardLightReceived : m_sideLightReceived;
    if (!received || !hasProfile()) {
        // Nothing the device has sent yet: the reply is written when it comes.
        m_lightConfigSeen = true;
        return;
    }
    colorInfoData record = side == 0 ? m_lastKeyboardLight : m_lastSideLight;
    record.ledKeyboardOrSide = side;
    const int ledType = record.ledType;
    const std::string path = profilePath();
    const QByteArray key = profileKey();
    if (m_xml->lightItemExists(path, key.constData(), side, ledType))
        m_xml->updateLightItem(path, key.constData(), side, ledType, record);
    else
        m_xml->addLightItem(path, key.constData(), record);
    m_xml->setLightUsingIndex(path, key.constData(), side, ledType);
    if (m_lightConfigSeen)
        emit sigLightConfigHaveChanged_HidSend(side, ledType);
    m_lightConfigSeen = true;
}

void DDeviceKeyboardLink::handleIdentityText(const unsigned char *data)
{
    const QString name = nameFromIdentityText(QString::fromUtf8(payloadText(data)));
    if (!DDataManager::instance()->m_hidListMap.contains(name)) {
        qDebug().noquote() << "Identity reply with an unknown device name ignored:" << name;
        return;
    }
    emit sigWaitForDataReturn_0x0d(QString::fromLatin1(m_hidInfo.hidPath), name);
}

void DDeviceKeyboardLink::handleLcdConfig(const unsigned char *data)
{
    LcdScreenParams &params = DDataManager::instance()->m_lcdScreenParams;
    params.brightness = data[6];
    params.red = data[7];
    params.green = data[8];
    params.blue = data[9];
    params.speed = data[10];
    params.screenWidth = (data[11] << 8) | data[12];
    params.screenHeight = (data[13] << 8) | data[14];
    // A maximum is reported as the number of levels; none is level 0.
    params.brightnessMax = data[15] > 0 ? data[15] - 1 : 0;
    params.speedMax = data[16] > 0 ? data[16] - 1 : 0;
    emit sigRecvedLcdScreenBack_Response01(HidCmd::LcdConfig, 0);
}

void DDeviceKeyboardLink::handleLcdProductInfo(const unsigned char *data)
{
    if (data[2] == 0) {
        const QList<QByteArray> sections = payloadText(data).split(',');
        LcdProductInfo info;
        char *fields[] = { info.section1, info.section2, info.section3, info.section4, info.section5, info.section6 };
        const size_t sizes[] = { sizeof(info.section1), sizeof(info.section2), sizeof(info.section3),
            sizeof(info.section4), sizeof(info.section5), sizeof(info.section6) };
        for (int i = 0; i < 6 && i < sections.size(); ++i)
            copyField(fields[i], sizes[i], sections.at(i));
        DDataManager::instance()->m_lcdProductInfo = info;
    }
    emit sigRecvedLcdScreenBack_Response01(HidCmd::LcdProductInfo, data[2]);
}

// ---------------------------------------------------------------------------
// Mouse reply parser

void DDeviceKeyboardLink::parseMouseReport(unsigned char *data)
{
    ReportOwner owner(data);
    switch (data[1]) {
    case HidCmd::MouseButtonAssign:
        emit sigRuningMouse0x47Cmd();
        break;
    case HidCmd::MouseLightModeList:
        handleMouseLightModeLists(data);
        break;
    case HidCmd::MouseButtonState:
        handleMouseButtons(data);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::handleMouseButtons(unsigned char *data)
{
    const unsigned char buttons = data[6];
    const unsigned char previous = m_lastKeyReport[0];

    // Presses and releases, also when the wheel moves in the same report.
    if (buttons != previous) {
        for (int bit = 0; bit < 6; ++bit) {
            const int value = m_mouseButtonBits.at(bit);
            if ((buttons & value) && !(previous & value)) {
                qDebug().noquote() << "-------- 1 Key Press:" << value;
                runMouseKeyFunction(value, 1);
            }
        }
        for (int bit = 0; bit < 6; ++bit) {
            const int value = m_mouseButtonBits.at(bit);
            if (!(buttons & value) && (previous & value)) {
                qDebug().noquote() << "-------- 3 Key Release:" << value;
                runMouseKeyFunction(value, 0);
            }
        }
    }
    std::memset(m_lastKeyReport, 0, sizeof(m_lastKeyReport));
    m_lastKeyReport[0] = buttons;

    // Buttons whose function the link performs are taken out of the echo;
    // the real buttons stay while a mouse-key function adds its own.
    unsigned char echoed = static_cast<unsigned char>(buttons & ~m_temporaryNum);
    if (m_mouseReportActive) {
        echoed |= m_mouseReport[0];
        if (m_mouseReport[1] != 0)
            data[11] = m_mouseReport[1];
    }
    data[6] = echoed;
    if (m_hidInterface)
        m_hidInterface->hidWriteData(data, ReportSize);
}

void DDeviceKeyboardLink::handleMouseLightModeLists(const unsigned char *data)
{
    int pos = hidReportFrame::PayloadOffset;
    pos = scanModeList(data, pos, &m_lightTypeList, &m_lightSpeedMax, &m_lightBrightnessMax);
    pos = scanModeList(data, pos, &m_scrollLightTypeList, &m_scrollSpeedMax, &m_scrollBrightnessMax);
    scanModeList(data, pos, &m_logoLightTypeList, &m_logoSpeedMax, &m_logoBrightnessMax);
    qDebug().noquote() << "----------------------------------- 01 lightTypeList.size:" << m_lightTypeList.size()
                       << " Speed:" << m_lightSpeedMax << "Brightness" << m_lightBrightnessMax;
    qDebug().noquote() << "----------------------------------- 02 scrollLightTypeList.size:"
                       << m_scrollLightTypeList.size() << " Speed:" << m_scrollSpeedMax << "Brightness"
                       << m_scrollBrightnessMax;
    qDebug().noquote() << "----------------------------------- 03 logoLightTypeList.size:" << m_logoLightTypeList.size()
                       << " Speed:" << m_logoSpeedMax << "Brightness" << m_logoBrightnessMax;
    m_isReady = true;
    m_lightListsReceived = true;
    emit sigLightModeListsReceived();
}

void DDeviceKeyboardLink::runMouseKeyFunction(int code, int pressed)
{
    if (m_mouseLightEngine) {
        if (m_mouseLightType == 8)
            m_mouseLightEngine->keyPressLight();
        if ((m_mouseLightType == 7 || m_scrollLightType == 3 || m_logoLightType == 3) && code == ButtonDpi
            && pressed == 1)
            m_mouseLightEngine->nextDpiColor();
    }

    // A release undoes what the press did, whatever the profile says now.
    KeyAction action;
    if (pressed) {
        action = lookUpKeyAction(code);
        m_heldMouseActions.insert(code, action);
    } else {
        action = m_heldMouseActions.take(code);
    }
    const int type = action.operateType;

    if (code == ButtonDpi && pressed == 1 && type == NoFunction) {
        qDebug().noquote() << "----------------------- *** [DPI is pressed] *** -----------------------";
        emit sigMouseTriggeredDPIkey();
        return;
    }
    if (type == NoFunction)
        return;

    if (pressed)
        m_temporaryNum |= code;
    else
        m_temporaryNum &= ~code;

    const int value = std::atoi(action.value.constData());
    switch (type) {
    case Remap:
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
        setMouseKeyOverride(value, pressed);
        break;
    case Text:
        typeTextByPaste(QString::fromUtf8(action.value), pressed);
        sendSixKeyReport();
        break;
    case ProfileSwitch:
        if (pressed)
            emit sigCustomEventChangProfile(value);
        break;
    case SystemShortcut:
        applySystemShortcut(value, pressed);
        sendSixKeyReport();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::setMouseKeyOverride(int value, int pressed)
{
    if (pressed)
        m_mouseReportActive = true;
    if (value == 7)
        emit sigMouseActivatesSniperKey(pressed != 0);
    else
        applyMouseFunction(value, pressed);
    const unsigned char buttons = m_mouseReport[0];
    const unsigned char wheel = m_mouseReport[1];
    if (!pressed && buttons == 0 && wheel == 0)
        m_mouseReportActive = false;
}

// ---------------------------------------------------------------------------
// App-mode key functions

void DDeviceKeyboardLink::runKeyFunction(int command, int bitmapByte, int code, int pressed)
{
    runKeyFunctionAt(command, bitmapByte, code, pressed, -1);
}

void DDeviceKeyboardLink::reactiveLight(int code, int pressed)
{
    if (!m_lightEngine || !m_lightListsReceived)
        return;
    const int mode = m_keyboardLightType;
    if (pressed) {
        switch (mode) {
        case 6:
        case 7:
        case 8:
        case 11:
        case 16:
        case 12: {
            keyboardButCustom *key = m_keyLightItems.value(code, nullptr);
            if (!key)
                break;
            if (mode == 12)
                m_lightEngine->keyPressLight(0, 0);
            else
                m_lightEngine->keyPressLight(key->m_row, key->m_col);
            break;
        }
        default:
            break;
        }
    } else if (mode == 12) {
        m_lightEngine->keyPressLight(0, 0);
    }
}

void DDeviceKeyboardLink::runKeyFunctionAt(int command, int bitmapByte, int code, int pressed, int bitIndex)
{
    reactiveLight(code, pressed);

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
    if (pressed) {
        action = lookUpKeyAction(code);
        m_heldKeyActions.insert(heldKey, action);
    } else {
        action = m_heldKeyActions.take(heldKey);
    }
    const int type = action.operateType;
    const int value = std::atoi(action.value.constData());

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
        if (pressed)
            emit sigCustomEventChangProfile(value);
        else if (command == HidCmd::KeyReport)
            return;
        break;
    case SystemShortcut:
        applySystemShortcut(value, pressed);
        break;
    default:
        break;
    }

    if (command != HidCmd::MultimediaReport)
        return;
    if (bitmapByte >= 1 && bitmapByte <= 3) {
        MultimediaGroup &group = m_multimediaGroups[bitmapByte - 1];
        int position = bitIndex;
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

void DDeviceKeyboardLink::updateSixKeyBuffer(int usage, int pressed)
{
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
    QMutexLocker locker(&m_keyReportMutex);
    if (pressed) {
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

void DDeviceKeyboardLink::applyKeyCombination(const QString &value, int pressed)
{
    const QStringList parts = value.split(QLatin1Char(','));
    const int modifiers = std::atoi(parts.value(0).toLatin1().constData());
    const int usage = parts.size() > 1 ? std::atoi(parts.at(1).toLatin1().constData()) : 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            updateSixKeyBuffer(0xE0 + bit, pressed);
    }
    updateSixKeyBuffer(usage, pressed);
}

void DDeviceKeyboardLink::sendMultimediaKey(int value, int pressed)
{
    if (value >= 0 && value < static_cast<int>(sizeof(multimediaTable) / sizeof(multimediaTable[0]))) {
        const MultimediaEntry &entry = multimediaTable[value];
        if (pressed)
            m_multimediaReport[entry.byteIndex] = entry.bit;
        else
            m_multimediaReport[entry.byteIndex] &= static_cast<unsigned char>(~entry.bit);
    }
    sendMultimediaReport();
}

// Sets or clears the mouse button or wheel step of a mouse function
// (0 left, 1 middle, 2 right, 3 wheel up, 4 wheel down, 5 forward, 6 back).
void DDeviceKeyboardLink::applyMouseFunction(int value, int pressed)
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

void DDeviceKeyboardLink::sendMouseKey(int value, int pressed)
{
    applyMouseFunction(value, pressed);
    sendMouseKeyReport();
}

void DDeviceKeyboardLink::typeTextByPaste(const QString &text, int pressed)
{
    const int modifier = pasteModifier();
    if (pressed) {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::clipboard()->setText(text);
        updateSixKeyBuffer(modifier, 1);
        updateSixKeyBuffer(UsageV, 1);
    } else {
        updateSixKeyBuffer(modifier, 0);
        updateSixKeyBuffer(UsageV, 0);
    }
}

void DDeviceKeyboardLink::applySystemShortcut(int value, int pressed)
{
    qDebug().noquote()
        << "------------------------------------------ ***Start*** ------------------------------------------ flag:"
        << pressed;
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

void DDeviceKeyboardLink::sendSixKeyReport()
{
    if (m_cmdSend)
        m_cmdSend->sendSixKeyData(sixKeyReport);
}

void DDeviceKeyboardLink::sendMouseKeyReport()
{
    if (m_cmdSend)
        m_cmdSend->sendMouseKeyData(m_mouseReport);
}

void DDeviceKeyboardLink::sendMultimediaReport()
{
    if (m_cmdSend)
        m_cmdSend->sendMultimediaWebToolData(m_multimediaReport);
}

// ---------------------------------------------------------------------------
// Macro playback

playMacroThread *DDeviceKeyboardLink::createMacroThread(bool reportOver, int macroIndex)
{
    auto *thread = new playMacroThread(this);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyboardLink::onPlayMacroKeyDecSend,
        Qt::QueuedConnection);
    connect(thread, &playMacroThread::sigClearnSixkeySendBuf, this, &DDeviceKeyboardLink::onClearnSixkeySendBuf,
        Qt::QueuedConnection);
    connect(thread, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished, Qt::QueuedConnection);
    if (reportOver) {
        connect(thread, &playMacroThread::sigPlayMacroThreadOver, this, &DDeviceKeyboardLink::onPlayMacroThreadOver,
            Qt::QueuedConnection);
    }
    thread->setup(m_xml, m_profilePath, m_currentProfileIndex);
    if (hasProfile()) {
        ensureKeyCacheFresh();
        thread->setEvents(m_keyCache->boundMacro(QByteArray::number(macroIndex)));
    }
    m_macroHeld.insert(thread, MacroHeld());
    return thread;
}

void DDeviceKeyboardLink::startKeyMacro(int mode, int repeatNum, int macroIndex, int keyCode, int pressed)
{
    if (pressed && (mode == playMacroThread::PlayOnce || mode == playMacroThread::PlayRepeat)) {
        playMacroThread *thread = createMacroThread(true, macroIndex);
        thread->control(mode, repeatNum, macroIndex, 1);
        m_runningMacroThreads.append(thread);
    } else if (pressed && mode == playMacroThread::PlayWhileHeld) {
        if (playMacroThread *previous = m_keyMacroThreads.take(keyCode))
            previous->requestStop();
        playMacroThread *thread = createMacroThread(false, macroIndex);
        thread->control(mode, repeatNum, macroIndex, 1);
        m_keyMacroThreads.insert(keyCode, thread);
    } else if (pressed && mode == playMacroThread::PlayToggle) {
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

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    MacroHeld *held = nullptr;
    if (thread && m_macroHeld.contains(thread))
        held = &m_macroHeld[thread];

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
    m_mouseReport[1] = 0;
    sendMouseKeyReport();
}

void DDeviceKeyboardLink::onClearnSixkeySendBuf()
{
    if (m_closing)
        return;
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
        QMutexLocker locker(&m_keyReportMutex);
        std::memset(sixKeyReport, 0, sizeof(sixKeyReport));
        m_sixKeyFill = 2;
        std::memset(m_mouseReport, 0, sizeof(m_mouseReport));
    }
    sendSixKeyReport();
    sendMouseKeyReport();
}

void DDeviceKeyboardLink::onThreadFinished()
{
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    if (!thread || !m_macroHeld.contains(thread))
        return;
    onClearnSixkeySendBuf();
    forgetMacroThread(thread);
    thread->deleteLater();
}

void DDeviceKeyboardLink::onPlayMacroThreadOver()
{
    if (m_closing)
        return;
    auto *thread = qobject_cast<playMacroThread *>(sender());
    m_runningMacroThreads.removeOne(thread);
}

void DDeviceKeyboardLink::forgetMacroThread(playMacroThread *thread)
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

void DDeviceKeyboardLink::stopAllMacro()
{
    // Threads end at their next event boundary and are freed when they
    // report that they finished; nothing here waits for them.
    for (playMacroThread *thread : qAsConst(m_runningMacroThreads))
        thread->requestStop();
    m_runningMacroThreads.clear();
    for (playMacroThread *thread : qAsConst(m_keyMacroThreads))
        thread->requestStop();
    m_keyMacroThreads.clear();
    for (MacroHeld &held : m_macroHeld) {
        held.usages.clear();
        held.mouseButtons = 0;
    }

    {
        QMutexLocker locker(&m_keyReportMutex);
        std::memset(sixKeyReport, 0, sizeof(sixKeyReport));
        m_sixKeyFill = 2;
    }
    sendSixKeyReport();
    std::memset(m_mouseReport, 0, sizeof(m_mouseReport));
    sendMouseKeyReport();
}
