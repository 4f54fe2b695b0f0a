#include "DDeviceKeyboardLink.h"

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyPath.h"
#include "DProfileKeyCache.h"
#include "MainHidInterFace.h"
#include "ThreadHandOver.h"
#include "hidReportFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"
#include "xmlInterface.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const int ReportSize = 64;
const int LastReportByte = ReportSize - 1;
const int PathBufferSize = 256;
// The mouse's DPI button.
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

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int linkIndex, QObject *parent)
    : QObject(parent)
    , m_linkIndex(linkIndex)
    , m_profilePath(new char[PathBufferSize])
    , m_keyPath(new DDeviceKeyPath(this, &m_keyThread))
{
    std::memset(m_profilePath, 0, PathBufferSize);
    m_keyThread.setObjectName(QStringLiteral("keys %1").arg(linkIndex));
    m_keyPath->moveToThread(&m_keyThread);
    connect(m_keyPath, &DDeviceKeyPath::sigReport, this, &DDeviceKeyboardLink::onKeyPathReport);
    connect(m_keyPath, &DDeviceKeyPath::sigKeyLight, this, &DDeviceKeyboardLink::reactiveLight);
    connect(m_keyPath, &DDeviceKeyPath::sigMouseKeyLight, this, &DDeviceKeyboardLink::mouseReactiveLight);
    connect(m_keyPath, &DDeviceKeyPath::sigPasteText, this, &DDeviceKeyboardLink::onPasteText);
    connect(m_keyPath, &DDeviceKeyPath::sigCustomEventChangProfile, this,
        &DDeviceKeyboardLink::sigCustomEventChangProfile);
    connect(m_keyPath, &DDeviceKeyPath::sigMouseTriggeredDPIkey, this, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
    connect(m_keyPath, &DDeviceKeyPath::sigMouseActivatesSniperKey, this,
        &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
    // Qt emits finished() on the key thread once its event loop has ended.
    connect(
        &m_keyThread, &QThread::finished, this, [this] { ThreadHandOver::runReturns(&m_keyThread); },
        Qt::DirectConnection);
    m_keyThread.start();
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // A link being destroyed is past retiring.
    m_retiring = true;
    m_closing = true;
    // Reports still on their way to the key path are freed unread, and no
    // new ones come once the I/O thread has stopped.
    m_keyPath->m_closing = true;
    if (m_hidInterface) {
        m_hidInterface->hidClose();
        m_hidInterface->wait();
    }
    // The key path stops its macro threads and takes what is queued for it
    // on its own thread, then the thread ends.
    callKeyPath([](DDeviceKeyPath &keys) { keys.shutdown(); });
    m_keyThread.quit();
    if (m_keyThread.wait())
        ThreadHandOver::afterRunReturned(&m_keyThread);
    delete m_keyPath;
    m_keyPath = nullptr;
    // Replies still on their way belong to this link: take them now so every
    // report copy is freed.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    if (m_hidInterface) {
        m_hidInterface->disconnect(this);
        delete m_hidInterface;
    }
    delete m_cmdSend;
    delete[] m_profilePath;
}

void DDeviceKeyboardLink::callKeyPath(const std::function<void(DDeviceKeyPath &)> &fn)
{
    DDeviceKeyPath *keys = m_keyPath;
    if (m_keyThread.isRunning() && QThread::currentThread() != &m_keyThread) {
        // The key thread reads only what is made before the hand-over: fn
        // and the argument naming it (a blocking call passes its address).
        void *call = const_cast<std::function<void(DDeviceKeyPath &)> *>(&fn);
        ThreadHandOver::beforePost();
        QMetaObject::invokeMethod(keys, "runCall", Qt::BlockingQueuedConnection, Q_ARG(void *, call));
        ThreadHandOver::afterDelivery();
    } else {
        std::lock_guard<std::recursive_mutex> lock(keys->m_mutex);
        fn(*keys);
    }
}

void DDeviceKeyboardLink::postToKeyPath(std::function<void(DDeviceKeyPath &)> fn)
{
    // A closing link's key path takes no more work; it may be gone already.
    if (m_closing)
        return;
    auto *call = new std::function<void(DDeviceKeyPath &)>(std::move(fn));
    ThreadHandOver::beforePost();
    QMetaObject::invokeMethod(m_keyPath, "runPostedCall", Qt::QueuedConnection, Q_ARG(void *, call));
}

void DDeviceKeyboardLink::retire()
{
    if (m_retiring)
        return;
    m_retiring = true;
    m_closing = true;
    m_keyPath->m_closing = true;
    // Nothing of the page stays with a link that goes: no engine, no key
    // button, no signal, no store notice.
    m_lightEngine = nullptr;
    m_mouseLightEngine = nullptr;
    m_keyLightItems.clear();
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_xml)
        disconnect(m_xml, &xmlInterface::sigFileWritten, this, &DDeviceKeyboardLink::onStoreFileWritten);
    if (m_hidInterface) {
        // The I/O thread lets go of the device within one read wait.
        connect(m_hidInterface, &QThread::finished, this, &DDeviceKeyboardLink::endKeyThread, Qt::QueuedConnection);
        m_hidInterface->hidClose();
        if (m_hidInterface->isRunning())
            return;
    }
    endKeyThread();
}

// The I/O thread has ended (or never ran): no report reaches the key path
// any more. It stops its macros on its own thread, which ends after that.
void DDeviceKeyboardLink::endKeyThread()
{
    if (m_keyThreadEnding)
        return;
    m_keyThreadEnding = true;
    connect(&m_keyThread, &QThread::finished, this, &QObject::deleteLater, Qt::QueuedConnection);
    if (!m_keyThread.isRunning()) {
        deleteLater();
        return;
    }
    auto *call = new std::function<void(DDeviceKeyPath &)>([](DDeviceKeyPath &keys) {
        keys.shutdown();
        QThread::currentThread()->quit();
    });
    ThreadHandOver::beforePost();
    QMetaObject::invokeMethod(m_keyPath, "runPostedCall", Qt::QueuedConnection, Q_ARG(void *, call));
}

void DDeviceKeyboardLink::setMode(int mode)
{
    m_mode = mode;
    m_keyPath->setMode(mode);
}

void DDeviceKeyboardLink::stopAllMacro()
{
    postToKeyPath([](DDeviceKeyPath &keys) { keys.stopAllMacro(); });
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
    // The device works on the profile its file has current from the moment
    // it has the file, shown on the page or not.
    takeProfileIndexOfFile();
    reloadKeyCache();
}

void DDeviceKeyboardLink::takeProfileIndexOfFile()
{
    if (!hasProfile())
        return;
    const int index = m_xml->getProfileIndex(profilePath());
    if (index > 0)
        m_currentProfileIndex = index;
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
    // Read here, from the store's kept document; the key path gets a copy
    // of its own that nobody changes afterwards.
    std::shared_ptr<DProfileKeyCache> keys;
    if (hasProfile()) {
        keys = std::make_shared<DProfileKeyCache>();
        keys->load(m_xml, profilePath(), profileKey());
    }
    // Handed over at once, so that the next report handled finds it.
    m_keyPath->setProfile(std::move(keys), m_xml, QByteArray(m_profilePath), m_currentProfileIndex);
}

void DDeviceKeyboardLink::onStoreFileWritten(const QString &path)
{
    if (m_closing || !hasProfile() || QDir::cleanPath(path) != m_profileFileName)
        return;
    // Whoever switched the file's current profile (the page, this device's
    // switch key, another link to the same file), the device follows it.
    takeProfileIndexOfFile();
    // At once, so that a key pressed after the write finds the new items.
    reloadKeyCache();
}

void DDeviceKeyboardLink::openDevice(hidStructInfo info)
{
    m_hidInfo = info;
    m_hidInfo.hidPath[sizeof(m_hidInfo.hidPath) - 1] = 0;
    m_hidInfo.hidName[sizeof(m_hidInfo.hidName) - 1] = 0;
    const auto isDongle = [](const char *text, size_t size) {
        return QString::fromUtf8(text, static_cast<int>(strnlen(text, size))) == QLatin1String("Dongle");
    };
    m_isReceiver = m_isReceiver || isDongle(m_hidInfo.product, sizeof(m_hidInfo.product))
        || isDongle(m_hidInfo.hidName, sizeof(m_hidInfo.hidName));

    m_hidInterface = new MainHidInterFace(m_linkIndex, QString::fromUtf8(m_hidInfo.hidName), nullptr);
    connect(m_hidInterface, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    // The reader thread runs the key path itself: an echo waits for no other thread.
    connect(m_hidInterface, &MainHidInterFace::sigHidDataArrived, m_keyPath, &DDeviceKeyPath::onHidDataArrived,
        Qt::DirectConnection);
    connect(m_hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(m_hidInterface, &MainHidInterFace::sigHidWriteErrorInfo, this, &DDeviceKeyboardLink::onHidWriteErrorInfo);
    connect(m_hidInterface, &MainHidInterFace::sigDeviceLost, this, &DDeviceKeyboardLink::sigDeviceLost);

    m_keyPath->setDevice(m_hidInterface, m_hidInfo.hidType);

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

bool DDeviceKeyboardLink::isValidSerialNumber(const QString &sn) { return sn.size() == SerialNumberLength; }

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
    const QString sn = QString::fromLatin1(text, static_cast<int>(strnlen(text, SerialNumberLength)));

    const QString known = m_strSN;
    if (m_isReceiver) {
        // A receiver keeps what it reports, whatever its length and
        // characters, and is never given a serial number, whether its
        // keyboard is behind it or not and whatever the keyboard is called.
        // Its keyboard's profile folder is named after it as any device's is
        // (DDevicePage::profileFilePathFor).
        m_strSN = sn;
    } else if (isValidSerialNumber(sn)) {
        // A full serial number stays on the device whatever its characters:
        // the profile folder named after it spells out those that cannot
        // stand in a file name (DDevicePage::profileFilePathFor).
        m_strSN = sn;
    } else {
        // Missing, shorter or wiped: give the device a serial number, the one
        // it had before a firmware upgrade when that is known.
        const QString restore = isValidSerialNumber(m_strRestoreSN) ? m_strRestoreSN : QString();
        m_strSN = m_cmdSend->writeSN(restore);
    }
    m_hidInterface->m_strSN = m_strSN;

    if (strHidName == QLatin1String("Dongle")) {
        // No keyboard behind the receiver yet: only the light-mode lists.
        if (m_hidInfo.hidType == 0)
            m_cmdSend->inquireLightMode();
        else if (m_hidInfo.hidType == 1)
            m_cmdSend->checkMouseLightModeList();
    } else if (m_hidInfo.hidType == 0) {
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
        m_cmdSend->inquireLightMode();
    } else if (m_hidInfo.hidType == 1) {
        m_cmdSend->checkMouseLightModeList();
    }
    if (!m_strSN.isEmpty() && m_strSN != known)
        emit sigSerialNumberKnown();
}

void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    if (!data)
        return;
    const QByteArray report(reinterpret_cast<const char *>(data), ReportSize);
    delete[] data;
    if (m_closing)
        return;
    postToKeyPath([report](DDeviceKeyPath &keys) {
        auto *copy = new unsigned char[ReportSize];
        std::memcpy(copy, report.constData(), ReportSize);
        keys.handleReport(copy);
    });
}

void DDeviceKeyboardLink::onKeyPathReport(const QByteArray &report)
{
    if (m_closing || report.size() != ReportSize)
        return;
    auto *data = new unsigned char[ReportSize];
    std::memcpy(data, report.constData(), ReportSize);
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

void DDeviceKeyboardLink::onPasteText(const QString &text)
{
    if (m_closing)
        return;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
    postToKeyPath([](DDeviceKeyPath &keys) { keys.clipboardReady(); });
}

// ---------------------------------------------------------------------------
// Profile access

bool DDeviceKeyboardLink::hasProfile() const { return m_xml && m_profilePath[0] != 0; }

std::string DDeviceKeyboardLink::profilePath() const { return std::string(m_profilePath); }

QByteArray DDeviceKeyboardLink::profileKey() const { return QByteArray::number(m_currentProfileIndex); }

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
    emit sigSendChargingStatusAndElectricity(data[9], data[10], data[11], data[12], m_strSN);
    if (data[11] == 1)
        emit sigDongleStatus(data[12], QString::fromLatin1(m_hidInfo.hidPath), QString::fromUtf8(m_hidInfo.hidName));
    if (data[17] == 1)
        emit sigSleepTimeSetSuccessful();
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
    {
        // The item and the mode in use are one save.
        xmlInterface::Batch batch;
        if (m_xml->lightItemExists(path, key.constData(), side, ledType))
            m_xml->updateLightItem(path, key.constData(), side, ledType, record);
        else
            m_xml->addLightItem(path, key.constData(), record);
        m_xml->setLightUsingIndex(path, key.constData(), side, ledType);
        if (!batch.commit())
            qWarning() << "The light setting the device reported could not be saved:"
                       << QString::fromLocal8Bit(m_profilePath);
    }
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
    default:
        break;
    }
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

void DDeviceKeyboardLink::mouseReactiveLight(int code, int pressed)
{
    if (!m_mouseLightEngine)
        return;
    if (m_mouseLightType == 8)
        m_mouseLightEngine->keyPressLight();
    if ((m_mouseLightType == 7 || m_scrollLightType == 3 || m_logoLightType == 3) && code == ButtonDpi && pressed == 1)
        m_mouseLightEngine->nextDpiColor();
}

// ---------------------------------------------------------------------------
// Reactive lighting of the keys the key path handled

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
