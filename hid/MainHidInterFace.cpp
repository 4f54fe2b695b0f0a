/*
 * Runs one HID device per instance. hidOpenPath opens a read handle and a write handle on the
 * path, queues a serial-number inquiry and starts the handshake timer. run() splits into a reader
 * thread, which posts each input report as a heap copy, and a writer loop, which drains queued
 * commands before complete light frames. Both loops stop when m_isOpen drops. After a failed read,
 * run() opens the path again while it is still listed; otherwise it gives the device up. The
 * "mainThread" instance instead enumerates supported devices, identifies new paths on a thread of
 * its own and rebuilds its tables on the GUI thread.
 */
#include "MainHidInterFace.h"

#include "DDataManager.h"
#include "HidLibrary.h"
#include "HidPlatform.h"
#include "ThreadHandOver.h"
#include "getHidListThread.h"
#include "hidReportFrame.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>

#include <hidapi/hidapi.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace {

// Every copy, read and write uses the full frame size, whatever length a caller passes.
const int kFrameSize = hidReportFrame::Size;

// The device whose reader thread this is, and its read handle.
thread_local MainHidInterFace *t_readerOf = nullptr;
// Both are set only while readLoop runs on this thread. hidWriteData compares t_readerOf with this
// to learn whether the caller is this device's reader and may write through the read handle.
thread_local hid_device *t_readHandle = nullptr;

const int kHandshakeIntervalMs = 700;
// After a light write, a backlog of more than 30 reports is dropped whole.
const int kLightBacklogLimit = 30;
// Four open attempts with 100 ms between them give a node that has just appeared about 300 ms to
// become accessible.
const int kOpenAttempts = 4;
const int kOpenRetryPauseMs = 100;
// How long each identity ask waits for its reply.
const int kIdentityWaitMs = 500;
// How long the build-date report that follows an identity reply is awaited.
const int kBuildDateWaitMs = 100;
// Reasks after a rejected reply, so up to four asks in all.
const int kIdentityReasks = 3;

// Takes the light queue's QMutex and shows the hand-over to ThreadSanitizer.
class LightQueueLock
{
public:
    explicit LightQueueLock(QMutex &mutex)
        : m_locker(&mutex)
    {
        // The hand-over is announced only after the lock is held, so the annotation pairs with the
        // mutex that is actually owned.
        ThreadHandOver::afterLock(&mutex);
    }
    // The destructor body runs before the m_locker member is destroyed, so beforeUnlock is
    // announced while the mutex is still locked.
    ~LightQueueLock() { ThreadHandOver::beforeUnlock(m_locker.mutex()); }
    LightQueueLock(const LightQueueLock &) = delete;
    LightQueueLock &operator=(const LightQueueLock &) = delete;

private:
    QMutexLocker m_locker;
};

unsigned char *copyReport(const unsigned char *report)
{
    // nothrow: when memory runs out, callers get null and drop the report instead of throwing on
    // the reader or writer thread. Receivers free copies with delete[].
    auto *copy = new (std::nothrow) unsigned char[kFrameSize];
    if (copy)
        std::memcpy(copy, report, kFrameSize);
    return copy;
}

// Copies text as UTF-8 into a fixed field, cut at a character boundary and
// always zero-terminated.
void copyText(char *field, int fieldSize, const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > fieldSize - 1) {
        int n = fieldSize - 1;
        // The cut moves back over UTF-8 continuation bytes (10xxxxxx). For example, with fieldSize
        // 4 and "ab" followed by a two-byte character, 4 bytes exceed 3, so n starts at 3; byte 3
        // is a continuation byte, so n becomes 2 and "ab" is kept.
        while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
            --n;
        bytes.truncate(n);
    }
    // Zeroing the whole field leaves the bytes after the text zero, so the field is always
    // terminated.
    std::memset(field, 0, static_cast<size_t>(fieldSize));
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void copyLatin1(char *field, int fieldSize, const QString &text)
{
    // Latin-1 is one byte per character, so a cut at fieldSize - 1 never splits a character.
    const QByteArray bytes = text.toLatin1().left(fieldSize - 1);
    std::memset(field, 0, static_cast<size_t>(fieldSize));
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Payload text of a report: bytes 6 up to the first zero byte, within the
// bytes actually read.
QString payloadText(const unsigned char *report, int length)
{
    // Only bytes actually read count: with a read length of 10, the text is at most 4 bytes.
    const int end = qMin(length, kFrameSize);
    if (end <= hidReportFrame::PayloadOffset)
        return QString();
    const char *start = reinterpret_cast<const char *>(report) + hidReportFrame::PayloadOffset;
    const int max = end - hidReportFrame::PayloadOffset;
    // qstrnlen stops at the first zero or at max, so a payload with no terminator cannot run past
    // the bytes read.
    const int n = int(qstrnlen(start, uint(max)));
    return QString::fromUtf8(start, n);
}

// hidapi may leave its strings null; they become empty text.
QString wideText(const wchar_t *text) { return text ? QString::fromWCharArray(text) : QString(); }

// Reports a device sends by itself; they may arrive at any time.
bool isUnsolicited(unsigned char cmd)
{
    // These can arrive between a request and its reply; the build-date read passes over them.
    return cmd == HidCmd::KeyReport || cmd == HidCmd::FullKeyReport || cmd == HidCmd::MultimediaReport
        || cmd == HidCmd::MouseButtonState || cmd == HidCmd::Handshake;
}

// Reads until a report that the filter accepts arrives or the time is up.
// Returns its length, 0 on time-out, -1 when the device is gone.
template <typename Accept> int readMatching(hid_device *dev, unsigned char *buffer, int waitMs, Accept accept)
{
    // One deadline covers all reads: each hid_read_timeout gets only the time left, so a wait of
    // 500 ms with a report rejected after 200 ms waits at most 300 ms more.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int remaining = waitMs - int(clock.elapsed());
        if (remaining <= 0)
            return 0;
        std::memset(buffer, 0, kFrameSize);
        const int n = hid_read_timeout(dev, buffer, kFrameSize, remaining);
        if (n < 0)
            return -1;
        if (n == 0)
            return 0;
        // buffer[1] is the command byte; reads shorter than 2 bytes are never accepted.
        if (n >= 2 && accept(buffer[1]))
            return n;
    }
}

int monthNumber(const QString &abbreviation)
{
    static const char *const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    for (int i = 0; i < 12; ++i) {
        if (abbreviation == QLatin1String(months[i]))
            return i + 1;
    }
    // An unknown abbreviation counts as month 1.
    return 1;
}

// "Jan  5 2023,10:11:12" -> "2023/1/5 10:11:12"
QString buildDateText(const QString &text)
{
    // Tracing "Jan  5 2023,10:11:12": the last comma splits off time "10:11:12"; date "Jan  5
    // 2023" gives year "2023", day " 5" with its space removed to "5", month 1, so the result is
    // "2023/1/5 10:11:12".
    const int comma = text.lastIndexOf(QLatin1Char(','));
    const QString time = comma >= 0 ? text.mid(comma + 1) : QString();
    const QString date = comma >= 0 ? text.left(comma) : text;
    const QString year = date.right(4);
    const QString day = date.mid(4, 2).remove(QLatin1Char(' '));
    const int month = monthNumber(date.left(3));
    // The two-argument arg() fills %3 with day and %4 with time in one pass.
    return QStringLiteral("%1/%2/%3 %4").arg(year).arg(month).arg(day, time);
}

// The device name of an identity text: its second-to-last comma section.
QString nameOfIdentity(const QString &text, int *commaBeforeName)
{
    // For "1-A,B,Name,1.0", head is "1-A,B,Name", previous is the comma before "Name", and the
    // result is "Name". Text without commas is returned whole, with commaBeforeName -1.
    const int last = text.lastIndexOf(QLatin1Char(','));
    const QString head = last >= 0 ? text.left(last) : text;
    const int previous = head.lastIndexOf(QLatin1Char(','));
    if (commaBeforeName)
        *commaBeforeName = previous;
    return previous >= 0 ? head.mid(previous + 1) : head;
}

} // namespace

HidWakeFlag &HidWakeFlag::operator=(bool value)
{
    m_value = value;
    // Every assignment wakes the writer, so a writeLoop waiting on the condition checks its
    // predicate again.
    m_owner->wakeWriter();
    return *this;
}

MainHidInterFace::MainHidInterFace(int threadIndex, QString hidName, QObject *parent)
    : QThread(parent)
    , m_threadIndex(threadIndex)
    , m_strHidName(hidName)
{
    // The registration lets sigHidDataArrived and sigHidSnGetOver carry the raw pointer across
    // queued connections.
    qRegisterMetaType<unsigned char *>("unsigned char*");
    m_libraryReady = HidLibrary::init();
    // The "mainThread" instance only enumerates and identifies, so it gets no handshake timer.
    if (hidName != QLatin1String("mainThread")) {
        m_shakeHandsTimer = new QTimer(this);
        connect(m_shakeHandsTimer, SIGNAL(timeout()), this, SLOT(onShakeHandsRuning()));
        // A lost device is closed: no more handshakes (queued to this object's thread).
        connect(this, &MainHidInterFace::sigDeviceLost, this, &MainHidInterFace::stopHandshake);
    }
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    // hidClose drops m_isOpen and wakes the writer so run() ends; wait() joins it before
    // closeHandle, so no loop still holds a handle being closed.
    hidClose();
    if (wait())
        ThreadHandOver::afterRunReturned(this);
    closeHandle();
    // The identification thread writes m_identifyResults, so it is joined before it is deleted.
    if (m_identifyThread) {
        if (m_identifyThread->wait())
            ThreadHandOver::afterRunReturned(m_identifyThread);
        delete m_identifyThread;
    }
    {
        // The queues own their report copies; each is freed under its own mutex.
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        clearQueue(m_cmdQueue);
    }
    LightQueueLock locker(m_lightQueueMutex);
    clearQueue(m_lightQueue);
}

void MainHidInterFace::clearQueue(QList<unsigned char *> &queue)
{
    // Copies come from copyReport and are freed with delete[].
    for (unsigned char *report : qAsConst(queue))
        delete[] report;
    queue.clear();
}

void MainHidInterFace::clearQueue(QList<QueuedCommand> &queue)
{
    for (const QueuedCommand &command : qAsConst(queue))
        delete[] command.report;
    queue.clear();
}

void MainHidInterFace::wakeWriter()
{
    {
        // m_wakePending is set under the wake mutex before the notify, so a writer that has just
        // checked its predicate cannot miss the wake.
        std::lock_guard<std::mutex> locker(m_wakeMutex);
        m_wakePending = true;
    }
    m_wakeCondition.notify_all();
}

void MainHidInterFace::closeHandle()
{
    hid_device *reader = nullptr;
    hid_device *writer = nullptr;
    {
        // The handles are taken out under the lock and closed outside it. A second call finds
        // nulls, and HidLibrary::close returns at once on null.
        std::lock_guard<std::mutex> locker(m_handleMutex);
        reader = m_readDevice;
        writer = m_writeDevice;
        m_readDevice = nullptr;
        m_writeDevice = nullptr;
    }
    HidLibrary::close(reader);
    HidLibrary::close(writer);
}

bool MainHidInterFace::openHandles(const QString &path)
{
    const QByteArray latin1 = path.toLatin1();
    // Two handles on one path: the reader blocks in hid_read_timeout on one while the writer
    // writes on the other.
    hid_device *reader = HidLibrary::open(latin1);
    hid_device *writer = reader ? HidLibrary::open(latin1) : nullptr;
    // If the second open fails, the first handle is closed and nothing is stored.
    if (!writer) {
        HidLibrary::close(reader);
        return false;
    }
    std::lock_guard<std::mutex> locker(m_handleMutex);
    m_readDevice = reader;
    m_writeDevice = writer;
    return true;
}

int MainHidInterFace::hidOpenPath(int vid, int pid, QString path)
{
    Q_UNUSED(vid)
    Q_UNUSED(pid)
    // Reopening: the old handles and loop go first.
    hidClose();
    // The old run loop is joined unless this is called from it, since waiting on itself would
    // never return.
    if (isRunning() && QThread::currentThread() != this && wait())
        ThreadHandOver::afterRunReturned(this);
    closeHandle();
    m_strHidPath = path;
    qDebug() << "________________________ MainHidInterFace hidOpenPath:" << path;

    // A failed init in the constructor is tried again here.
    if (!m_libraryReady)
        m_libraryReady = HidLibrary::init();
    if (!m_libraryReady || path.isEmpty() || !openHandles(path)) {
        qDebug() << "Unable to open device\n";
        m_isOpen = false;
        return -1;
    }
    qDebug() << "Open device success\n";
    {
        // A wake left over from before the open is cleared, so the new writer starts by waiting
        // for real work.
        std::lock_guard<std::mutex> locker(m_wakeMutex);
        m_wakePending = false;
    }
    // A failed read from the old handles must not end the new loops at once.
    m_readFailed = false;
    m_isOpen = true;

    // The serial-number inquiry goes into the command queue; it reaches the device once the writer
    // loop drains the queue.
    hidReportFrame inquiry(HidCmd::SerialNumber);
    if (hidWriteData(inquiry.data(), kFrameSize) == 0)
        qDebug()
            << "----------------------------------------- *** Inquire [Device SN  0x15] Successful *** ---------- ";
    else
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";
    m_ShakeHandsRunNum = 0;
    // Only instances other than "mainThread" have the timer; the counter restarts for each open.
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start(kHandshakeIntervalMs);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::hidWriteData(unsigned char *data, int length)
{
    // length is ignored: kFrameSize bytes are always used, so the caller's buffer must hold a
    // whole frame.
    Q_UNUSED(length)
    if (!m_isOpen || !data)
        return -1;
    // On a "col06" path, byte 0 of the caller's buffer is overwritten with report id 0x06.
    if (m_strHidPath.contains(QLatin1String("col06")))
        data[0] = 0x06;
    // A key echo made on the reader thread goes out from there when nothing
    // waits before it, without waking the writer.
    if (t_readerOf == this && writeFromReader(data))
        return 0;
    unsigned char *copy = copyReport(data);
    // When memory runs out, the report is dropped while 0 is still returned.
    if (!copy)
        return 0;
    QueuedCommand command;
    command.report = copy;
    queueCommand(command);
    return 0;
}

// On the reader thread, through the read handle (only this thread calls on
// it): written at once when the writer is not writing a command, no pause
// runs and nothing is queued, so the wire order stays the order of the
// calls. False when the report must be queued.
bool MainHidInterFace::writeFromReader(const unsigned char *report)
{
    // try_to_lock: while the writer holds the wire mutex for a write, the reader does not block;
    // it queues the report instead.
    std::unique_lock<std::mutex> wire(m_wireMutex, std::try_to_lock);
    if (!wire.owns_lock())
        return false;
    {
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        // A queued command or a running pause has to go out first, or the wire order would differ
        // from the call order.
        if (!m_cmdQueue.isEmpty() || m_pauseRunning)
            return false;
    }
    // A failed write is only logged; the report counts as handled and is not queued again.
    if (hid_write(t_readHandle, report, kFrameSize) < 0)
        qDebug() << "hid_write ERROR: report" << Qt::hex << int(report[1]) << "not written";
    return true;
}

int MainHidInterFace::hidWritePause(int milliseconds)
{
    if (!m_isOpen)
        return -1;
    // A zero or negative pause queues nothing.
    if (milliseconds <= 0)
        return 0;
    QueuedCommand pause;
    pause.kind = QueuedCommand::Pause;
    pause.pauseMs = milliseconds;
    queueCommand(pause);
    return 0;
}

bool MainHidInterFace::queueCommand(const QueuedCommand &command)
{
    {
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        m_cmdQueue.append(command);
    }
    wakeWriter();
    return true;
}

void MainHidInterFace::beginWriteCheck()
{
    if (!m_isOpen)
        return;
    QueuedCommand begin;
    begin.kind = QueuedCommand::CheckBegin;
    queueCommand(begin);
}

quint64 MainHidInterFace::endWriteCheck()
{
    if (!m_isOpen)
        return 0;
    QueuedCommand end;
    end.kind = QueuedCommand::CheckEnd;
    {
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        // Check numbers increase from 1 under the queue mutex. The caller gets the same number
        // that sigWriteCheckDone later reports: with begin, two reports and end queued, (n, true)
        // is emitted only if both writes succeeded.
        end.check = ++m_lastCheck;
        m_cmdQueue.append(end);
    }
    wakeWriter();
    return end.check;
}

// The writer stopped: checks still waiting will never see their commands written.
void MainHidInterFace::failPendingChecks()
{
    // The checks are collected under the lock and emitted after it is released. A directly
    // connected receiver that queues more commands would otherwise lock m_cmdQueueMutex twice.
    QList<quint64> checks;
    {
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        for (auto it = m_cmdQueue.begin(); it != m_cmdQueue.end();) {
            if (it->kind == QueuedCommand::CheckEnd) {
                checks << it->check;
                it = m_cmdQueue.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (!checks.isEmpty())
        ThreadHandOver::beforePost();
    for (quint64 check : qAsConst(checks))
        emit sigWriteCheckDone(check, false);
}

void MainHidInterFace::startLightStream(int frameReports)
{
    // A frame holds at least one report.
    m_lightFrameReports = qMax(1, frameReports);
    m_isLightStreaming = true;
}

void MainHidInterFace::stopLightStream() { m_isLightStreaming = false; }

int MainHidInterFace::hidWriteLightData(unsigned char *data, int length)
{
    Q_UNUSED(length)
    if (!m_isOpen || !data)
        return -1;
    if (m_strHidPath.contains(QLatin1String("col06")))
        data[0] = 0x06;
    // limit is the queue size at which the incoming report completes the frame: with frameReports
    // 3, limit is 2; sizes 0 and 1 take reports, and at size 2 the third report closes the frame.
    const int limit = m_lightFrameReports - 1;

    bool frameComplete = false;
    {
        LightQueueLock locker(m_lightQueueMutex);
        // A light-mode change drops whatever of the old stream still waits.
        if (m_clearLightQueue.exchange(false))
            clearQueue(m_lightQueue);
        const int queued = m_lightQueue.size();
        // An empty queue opens a new frame.
        if (queued == 0)
            m_lightFrameOpen = true;
        // When not streaming, or while the writer still drains a closed frame, the report is
        // dropped and the queued count is returned instead of 0.
        if (!m_isLightStreaming || !m_lightFrameOpen)
            return queued;
        if (queued >= limit) {
            m_lightFrameOpen = false; // this report completes the frame
            frameComplete = true;
        }
        unsigned char *copy = copyReport(data);
        if (copy)
            m_lightQueue.append(copy);
    }
    // The writer is woken only for a complete frame, so partial frames never leave.
    if (frameComplete)
        wakeWriter();
    return 0;
}

int MainHidInterFace::lightQueueSize()
{
    LightQueueLock locker(m_lightQueueMutex);
    return m_lightQueue.size();
}

int MainHidInterFace::hidClose()
{
    // The timer is stopped first so it writes no more handshakes.
    stopHandshake();
    if (!m_isOpen)
        return 0;
    m_isOpen = false;
    // The writer wakes, sees m_isOpen false, fails its pending checks and returns.
    wakeWriter();
    // A running I/O thread closes the handles once its reader has left the
    // library; without one nobody else holds them.
    if (!isRunning())
        closeHandle();
    return 0;
}

void MainHidInterFace::stopHandshake()
{
    if (m_shakeHandsTimer && m_shakeHandsTimer->isActive())
        m_shakeHandsTimer->stop();
    // The handshake count restarts from zero.
    m_ShakeHandsRunNum = 0;
}

void MainHidInterFace::run()
{
    // Counts failed reads since the last read that returned data.
    int reopens = 0;
    while (m_isOpen) {
        hid_device *reader = nullptr;
        hid_device *writer = nullptr;
        {
            std::lock_guard<std::mutex> locker(m_handleMutex);
            reader = m_readDevice;
            writer = m_writeDevice;
        }
        if (!reader || !writer)
            break;
        m_readFailed = false;
        bool readSomething = false;
        // The reader runs on a std::thread while the writer runs on this QThread. readSomething is
        // written by the reader and read only after join(), which orders the two.
        std::thread readerThread([this, reader, &readSomething] { readSomething = readLoop(reader); });
        writeLoop(writer);
        readerThread.join();
        // writeLoop returns only on close or on a failed read; any case but an open device with a
        // failed read ends run().
        if (!m_isOpen || !m_readFailed)
            break;

        // A read failed on an open device: its handles are of no more use.
        closeHandle();
        // A handle that delivered at least one report restarts the count at 1; one that read
        // nothing adds 1, so a string of empty failed reads counts 1, 2, 3 until kReopenAttempts
        // is passed.
        reopens = readSomething ? 1 : reopens + 1;
        if (reopens <= kReopenAttempts && reopenAfterFailedRead())
            continue;
        qDebug().noquote() << "Device lost:" << m_strHidPath << "- it is closed";
        m_isOpen = false;
        // The writer has already returned, so checks still queued are failed here.
        failPendingChecks();
        // The hand-over is announced before the signal is posted to receivers on other threads.
        ThreadHandOver::beforePost();
        emit sigDeviceLost(m_strHidPath);
        break;
    }
    if (!m_isOpen)
        closeHandle();
    // This tells ThreadHandOver that run() is returning; whoever waits on this thread pairs it
    // with afterRunReturned.
    ThreadHandOver::runReturns(this);
}

// Opens the path of a device whose read failed again, when it is still listed.
bool MainHidInterFace::reopenAfterFailedRead()
{
    // A path that is not listed is taken as unplugged, and no open is tried.
    if (!HidLibrary::isListed(m_strHidPath.toLatin1())) {
        qDebug().noquote() << "Read failed:" << m_strHidPath << "is no longer listed";
        return false;
    }
    // openHandles stores both new handles only when both opened.
    if (!openHandles(m_strHidPath)) {
        qDebug().noquote() << "Read failed:" << m_strHidPath << "is listed but cannot be opened again";
        return false;
    }
    qDebug().noquote() << "Read failed:" << m_strHidPath << "opened again; reading goes on";
    return true;
}

bool MainHidInterFace::readLoop(hid_device *device)
{
    unsigned char buffer[kFrameSize];
    bool readSomething = false;
    // Reports this thread sends may go out through its own handle (hidWriteData).
    t_readerOf = this;
    t_readHandle = device;
    // ReaderMark's destructor clears the thread-locals on every return, so no later hidWriteData
    // on this thread uses a handle that may already be closed.
    struct ReaderMark
    {
        ~ReaderMark()
        {
            t_readerOf = nullptr;
            t_readHandle = nullptr;
        }
    } readerMark;
    while (m_isOpen) {
        std::memset(buffer, 0, kFrameSize);
        // Waits in the kernel until a report comes; the time limit only
        // bounds how long a close waits for this thread.
        const int n = hid_read_timeout(device, buffer, kFrameSize, kReadWaitMs);
        if (n < 0) {
            // Nothing more comes through this handle: the I/O thread opens
            // the device again or gives it up.
            qDebug() << "hid_read ERROR: the device stopped answering";
            // The flag is set before the wake, so the writer's predicate sees it and writeLoop
            // returns.
            m_readFailed = true;
            wakeWriter();
            return readSomething;
        }
        if (n > 0)
            readSomething = true;
        // A time-out only gives the loop a chance to check m_isOpen again.
        if (n == 0)
            continue;
        // The copies belong to the receivers; make none that nobody would free.
        if (buffer[1] == HidCmd::SerialNumber
            && isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidSnGetOver))) {
            if (unsigned char *copy = copyReport(buffer)) {
                qDebug() << "------------------------------------ *** [hid_read  Read  0x15] *** "
                            "------------------------------------";
                QString name;
                {
                    // The name is read under m_nameMutex because updateInvalid24G_Hid and
                    // updateInvalid24G_HidName change it from another thread.
                    std::lock_guard<std::mutex> nameLock(m_nameMutex);
                    name = m_strHidName;
                }
                ThreadHandOver::beforePost();
                emit sigHidSnGetOver(this, copy, name);
            }
        }
        if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidDataArrived))) {
            if (unsigned char *copy = copyReport(buffer)) {
                ThreadHandOver::beforePost();
                // n is the number of bytes read, while the copy always holds a whole frame.
                emit sigHidDataArrived(copy, n, m_threadIndex);
            }
        }
    }
    return readSomething;
}

void MainHidInterFace::writeLoop(hid_device *device)
{
    for (;;) {
        {
            std::unique_lock<std::mutex> locker(m_wakeMutex);
            // The writer wakes on close, on queued work or on a failed read.
            m_wakeCondition.wait(locker, [this] { return !m_isOpen || m_wakePending || m_readFailed; });
            // The flag is cleared under the lock; a wake during the writes below sets it again and
            // is not lost.
            m_wakePending = false;
        }
        if (!m_isOpen) {
            // After a close, checks still queued fail at once instead of waiting for an open that
            // may never come.
            failPendingChecks();
            return;
        }
        // The reader failed: what is queued waits for the device to be opened again.
        if (m_readFailed)
            return;
        dropLightQueueWhenAsked();
        // The writer drains everything it can, checking for a close or a failed read, and for a
        // requested light drop, between writes.
        while (m_isOpen && !m_readFailed && writeOne(device))
            dropLightQueueWhenAsked();
    }
}

// Holds the writer for a queued pause: nothing, not even a light report, goes
// to the device until it is over or the device closes. Reports queued
// meanwhile wake the wait without ending it.
void MainHidInterFace::pauseWriter(int milliseconds)
{
    // Notifications during the pause only recheck !m_isOpen and go on waiting. m_wakePending stays
    // set, so writeLoop drains what arrived once the pause ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock<std::mutex> locker(m_wakeMutex);
    m_wakeCondition.wait_until(locker, deadline, [this] { return !m_isOpen; });
}

void MainHidInterFace::dropLightQueueWhenAsked()
{
    if (m_clearLightQueue.exchange(false)) {
        LightQueueLock locker(m_lightQueueMutex);
        clearQueue(m_lightQueue);
    }
}

// Writes one report: the first command, else the next report of a complete
// light frame. False when there is nothing to write.
bool MainHidInterFace::writeOne(hid_device *device)
{
    QueuedCommand command;
    bool haveCommand = false;
    // The wire mutex is held from dequeue to write, so writeFromReader cannot slip a report
    // between a dequeued command and its write.
    std::unique_lock<std::mutex> wire(m_wireMutex);
    {
        std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
        if (!m_cmdQueue.isEmpty()) {
            command = m_cmdQueue.takeFirst();
            haveCommand = true;
            // The pause is marked in the same locked step as the dequeue, so the reader sees it
            // before the queue looks empty.
            if (command.kind == QueuedCommand::Pause)
                m_pauseRunning = true;
        }
    }
    // The wire mutex is released when no command was taken, or for a pause: during a pause, reader
    // echoes see m_pauseRunning and queue.
    if (!haveCommand || command.kind == QueuedCommand::Pause)
        wire.unlock();
    if (haveCommand) {
        switch (command.kind) {
        case QueuedCommand::CheckBegin:
            // CheckBegin clears the failure flag; any failed report before the matching CheckEnd
            // makes that check report false.
            m_checkFailed = false;
            break;
        case QueuedCommand::CheckEnd:
            ThreadHandOver::beforePost();
            emit sigWriteCheckDone(command.check, !m_checkFailed);
            m_checkFailed = false;
            break;
        case QueuedCommand::Pause: {
            pauseWriter(command.pauseMs);
            std::lock_guard<std::mutex> locker(m_cmdQueueMutex);
            m_pauseRunning = false;
            break;
        }
        case QueuedCommand::Report:
            // m_checkFailed is only ever set here, so it collects every failure since the last
            // CheckBegin or CheckEnd.
            if (hid_write(device, command.report, kFrameSize) < 0) {
                m_checkFailed = true;
                qDebug() << "hid_write ERROR: command" << Qt::hex << int(command.report[1]) << "not written";
            }
            delete[] command.report;
            break;
        }
        return true;
    }

    unsigned char *report = nullptr;

    {
        LightQueueLock locker(m_lightQueueMutex);
        // Only complete frames leave: the gate is closed once the last report is queued.
        if (!m_lightQueue.isEmpty() && m_isLightStreaming && !m_lightFrameOpen)
            report = m_lightQueue.takeFirst();
    }
    if (!report)
        return false;
    const int result = hid_write(device, report, kFrameSize);
    delete[] report;
    {
        LightQueueLock locker(m_lightQueueMutex);
        // After each light write, a backlog of more than kLightBacklogLimit reports is dropped
        // whole, so the lights do not lag behind.
        if (m_lightQueue.size() > kLightBacklogLimit)
            clearQueue(m_lightQueue);
    }
    if (result < 0) {
        // The error text is read on the write handle, which only this thread uses.
        const QString error = wideText(hid_error(device));
        ThreadHandOver::beforePost();
        emit sigHidWriteErrorInfo(QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(result).arg(error));
    }
    return true;
}

void MainHidInterFace::onShakeHandsRuning()
{
    hidReportFrame handshake(HidCmd::Handshake);
    handshake.length = 0x01;
    // The payload byte is 0x00 in app mode and 0x01 otherwise.
    handshake.payload[0] = m_isAppMode ? 0x00 : 0x01;
    // hidWriteData returns -1 only when the device is closed or no data is given.
    if (hidWriteData(handshake.data(), kFrameSize) == -1) {
        QString name;
        {
            std::lock_guard<std::mutex> locker(m_nameMutex);
            name = m_strHidName;
        }
        qDebug().noquote() << QStringLiteral("---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- "
                                             "m_strHidName:%1  Stop_m_ShakeHandsRunNum:%2")
                                  .arg(name)
                                  .arg(m_ShakeHandsRunNum);
    }
}

void MainHidInterFace::onTimeout() { }

// ---------------------------------------------------------------------------
// Enumeration and identification (the "mainThread" instance, GUI thread)

void MainHidInterFace::requestHidList(int mode) { getHidList(mode); }

void MainHidInterFace::getHidList(int mode)
{
    // A request during a rebuild is merged into one pending mode: 10 beats everything, then 11,
    // with 12 folded into 11, else the latest mode. For example, 11 then 10 leaves 10; 12 then 5
    // leaves 11.
    if (m_isGettingHidList) {
        // A change during a rebuild is handled as soon as the rebuild ends.
        if (mode == 10 || m_pendingHidListMode == 10)
            m_pendingHidListMode = 10;
        else if (mode == 11 || mode == 12 || m_pendingHidListMode == 11)
            m_pendingHidListMode = 11;
        else
            m_pendingHidListMode = mode;
        return;
    }
    m_isGettingHidList = true;
    m_pendingHidListMode = 0;
    // Mode 10 forgets every table, so every listed device is asked again.
    if (mode == 10) {
        m_hidInfoMap.clear();
        m_buildInfoMap.clear();
        m_versionInfoMap.clear();
        m_unsupportedPaths.clear(); // a full rebuild asks every device
        m_noPermissionPaths.clear();
    }

    // The loop works on a copy of the support list.
    const QList<HidSupportItem> supportList = DDataManager::instance()->m_hidSupportList;
    QStringList paths;
    QMap<QString, hidStructInfo> records;
    QSet<QString> enumerated;
    hid_device_info *devices = HidLibrary::enumerate();
    for (hid_device_info *info = devices; info; info = info->next) {
        // Only configuration interfaces count; enumerated keeps all of them, supported or not, for
        // m_settledPaths.
        if (!info->path || !HidPlatform::isConfigInterface(info))
            continue;
        enumerated.insert(QString::fromLatin1(info->path));
        const HidSupportItem *match = nullptr;
        for (const HidSupportItem &entry : supportList) {
            bool vidOk = false;
            bool pidOk = false;
            // Vid and Pid are parsed as hexadecimal; an entry that does not parse never matches,
            // and the first matching entry wins.
            const int vid = QString::fromLatin1(entry.Vid).toInt(&vidOk, 16);
            const int pid = QString::fromLatin1(entry.Pid).toInt(&pidOk, 16);
            if (vidOk && pidOk && vid == info->vendor_id && pid == info->product_id) {
                match = &entry;
                break;
            }
        }
        if (!match)
            continue;
        const QString path = QString::fromLatin1(info->path);
        qDebug() << "-------------------------- ************** vidNum:" << info->vendor_id
                 << " pidNum : " << info->product_id << "  nucName:" << match->nucName;
        // A path already taken is skipped.
        if (paths.contains(path))
            continue;
        paths.append(path);

        hidStructInfo record;
        // Zeroing the record first leaves its fixed text fields terminated.
        std::memset(&record, 0, sizeof(record));
        record.vid = info->vendor_id;
        record.pid = info->product_id;
        copyLatin1(record.hidPath, sizeof(record.hidPath), path);
        copyLatin1(record.manufacturer, sizeof(record.manufacturer), wideText(info->manufacturer_string));
        copyLatin1(record.product, sizeof(record.product), wideText(info->product_string));
        copyLatin1(record.hidName, sizeof(record.hidName), QStringLiteral("Hid Name"));
        record.hidType = match->type;
        records.insert(path, record);
    }
    HidLibrary::freeEnumeration(devices);

    // Paths whose device named an unsupported model stay out until they go
    // away. Paths of lost devices go out of this rebuild only: their links
    // go, and a later rebuild identifies them again while they are listed.
    const QSet<QString> present(paths.begin(), paths.end());
    // Unsupported paths are kept only while their device is still present.
    for (auto it = m_unsupportedPaths.begin(); it != m_unsupportedPaths.end();) {
        if (present.contains(*it))
            ++it;
        else
            it = m_unsupportedPaths.erase(it);
    }
    // The lost set is used up by this rebuild. m_settledPaths, all listed configuration interfaces
    // except lost ones, is what needsRebuild compares against.
    const QSet<QString> lostPaths = m_lostPaths;
    m_lostPaths.clear();
    m_settledPaths = enumerated - lostPaths;
    m_hasListed = true;
    // Permission records of devices that are gone are dropped, so a device plugged in again is
    // logged once more.
    m_noPermissionPaths.intersect(present);
    m_noPermissionTold.intersect(present);

    QStringList toIdentify;
    if (mode == 10) {
        // Mode 10 identifies every path; a mode other than 10, 11 or 12 identifies none and
        // republishes the tables.
        toIdentify = paths;
    } else if (mode == 11 || mode == 12) {
        // Compare path sets: every vanished path leaves, every new one is
        // identified, however many changed since the last rebuild.
        for (const QString &known : qAsConst(m_hidPathList)) {
            // A known path that vanished or was lost leaves the tables.
            if (!present.contains(known) || lostPaths.contains(known))
                forgetPath(known);
        }
        for (const QString &path : qAsConst(paths)) {
            if (!m_hidPathList.contains(path))
                toIdentify.append(path);
        }
    }
    // Unsupported and lost paths are kept out of both the identification and the final list.
    for (const QString &path : m_unsupportedPaths + lostPaths) {
        toIdentify.removeAll(path);
        paths.removeAll(path);
    }

    m_identifyQueue.clear();
    m_identifyResults.clear();
    for (const QString &path : qAsConst(toIdentify)) {
        m_hidInfoMap.insert(path, records.value(path));
        // Each path gets a new, increasing query number, which identify puts in front of the
        // payload text.
        m_identifyQueue.append(qMakePair(path, ++m_infoQueryCount));
    }
    // onIdentifyFinished starts from this list.
    m_identifyPaths = paths;
    qDebug().noquote() << "Device list rebuild, mode" << mode << "- known:" << m_hidPathList.join(QLatin1Char(' '))
                       << "- to identify:" << toIdentify.join(QLatin1Char(' '));
    if (m_identifyQueue.isEmpty()) {
        // With nothing to identify, the rebuild finishes at once on this thread.
        finishHidList(paths, QStringList());
        return;
    }

    // Identification waits for each device's answer: it runs on a thread of
    // its own so that the GUI stays responsive, and the tables are completed
    // on the GUI thread when it is done.
    const QList<QPair<QString, int>> queue = m_identifyQueue;
    // A rebuild starts only after finishHidList has cleared m_isGettingHidList, so the old thread
    // has finished its work; wait() joins it before it is deleted.
    if (m_identifyThread) {
        if (m_identifyThread->wait())
            ThreadHandOver::afterRunReturned(m_identifyThread);
        delete m_identifyThread;
    }
    // The queue is captured by value. The thread touches the instance only through identify(),
    // which reads no member, and through m_identifyResults under m_handleMutex.
    m_identifyThread = QThread::create([this, queue] {
        QList<QPair<QString, Identity>> results;
        for (const auto &entry : queue)
            results.append(qMakePair(entry.first, identify(entry.first, entry.second)));
        {
            std::lock_guard<std::mutex> locker(m_handleMutex);
            m_identifyResults = results;
        }
        // Its finished() is queued to onIdentifyFinished(); the thread object
        // is deleted after a wait().
        ThreadHandOver::runReturns(QThread::currentThread());
    });
    // Queued, so the tables are completed on this object's thread.
    connect(m_identifyThread, &QThread::finished, this, &MainHidInterFace::onIdentifyFinished, Qt::QueuedConnection);
    m_identifyThread->start();
}

void MainHidInterFace::onIdentifyFinished()
{
    QList<QPair<QString, Identity>> results;
    {
        std::lock_guard<std::mutex> locker(m_handleMutex);
        results = m_identifyResults;
        m_identifyResults.clear();
    }
    QStringList paths = m_identifyPaths;
    QStringList identified;
    for (const auto &result : qAsConst(results)) {
        const QString &path = result.first;
        const Identity &identity = result.second;
        // A device that cannot be opened is tried again every few seconds; the
        // log tells it once for as long as it stays plugged.
        const bool toldBefore = identity.noPermission && m_noPermissionTold.contains(path);
        storeIdentity(path, identity, !toldBefore);
        if (identity.noPermission) {
            m_noPermissionPaths.insert(path);
            m_noPermissionTold.insert(path);
        } else {
            m_noPermissionPaths.remove(path);
            m_noPermissionTold.remove(path);
        }
        // A device whose name is not in the support list leaves this rebuild. One that answered is
        // remembered as unsupported; one that did not answer, or could not be opened, is tried
        // again on the next change.
        if (!m_supportNameList.contains(identity.name)) {
            // A device that named its model is not asked again while it stays;
            // one that did not answer is asked on the next change.
            qDebug().noquote() << "Device left out of the list:" << path << "named" << identity.name
                               << (identity.answered ? "(answered)" : "(no answer)");
            if (identity.answered)
                m_unsupportedPaths.insert(path);
            forgetPath(path);
            paths.removeAll(path);
            continue;
        }
        identified.append(path);
    }
    finishHidList(paths, identified);
}

void MainHidInterFace::finishHidList(QStringList paths, const QStringList &identified)
{
    for (const QString &path : identified) {
        hidStructInfo record = m_hidInfoMap.value(path);
        QString chip;
        const auto build = m_buildInfoMap.constFind(path);
        if (build != m_buildInfoMap.constEnd()) {
            const QString key = QString::fromUtf8(build->infoKey);
            // The chip name is the text between the first '-' and the first comma after it. For
            // identity text "3-X,Y,Name,1.0", infoKey is "3-XY,Name", so the chip is "XY".
            const int dash = key.indexOf(QLatin1Char('-'));
            const int comma = key.indexOf(QLatin1Char(','));
            if (dash >= 0 && comma > dash)
                chip = key.mid(dash + 1, comma - dash - 1);
        }
        copyText(record.chipName, sizeof(record.chipName), chip);
        m_hidInfoMap.insert(path, record);
    }

    // The published lists are rebuilt from the maps.
    m_hidInfoList = m_hidInfoMap.values();
    m_firmwareInfoMap.clear();
    for (const hidBuildInfo &build : qAsConst(m_buildInfoMap))
        m_firmwareInfoMap.insert(QString::fromUtf8(build.infoKey), QString::fromUtf8(build.infoValue));
    m_versionInfoList = m_versionInfoMap.values();
    m_hidPathList = paths;

    qDebug().noquote() << "\n\n---------------------------------------------------- ***** [ Main_thread Get hid list "
                          "over ] ****** ---------------------------------------------------- hid Num:"
                       << m_hidPathList.size() << "\n\n";
    emit sigGetHidListSuccessful();
    // The flag is cleared after the emit, so a rebuild asked for by a directly connected receiver
    // is stored as pending.
    m_isGettingHidList = false;

    if (m_pendingHidListMode != 0) {
        const int pending = m_pendingHidListMode;
        m_pendingHidListMode = 0;
        // The pending rebuild is queued, so it runs after the current call has returned.
        QMetaObject::invokeMethod(
            this, [this, pending]() { getHidList(pending); }, Qt::QueuedConnection);
    }
}

void MainHidInterFace::markDeviceLost(const QString &path)
{
    qDebug().noquote() << "Device list: the device of" << path << "was lost; it goes out of the list";
    // The next rebuild takes the path out of its list and out of the tables.
    m_lostPaths.insert(path);
}

bool MainHidInterFace::needsRebuild(const QStringList &listedPaths) const
{
    // No rebuild is asked for before the first listing or while one runs.
    if (m_isGettingHidList || !m_hasListed)
        return false;
    if (!m_lostPaths.isEmpty())
        return true;
    for (const QString &path : listedPaths) {
        if (!m_settledPaths.contains(path))
            return true;
    }
    // Only paths the system would list count: the device tables may know
    // models that the poller does not look for.
    for (auto it = m_hidInfoMap.constBegin(); it != m_hidInfoMap.constEnd(); ++it) {
        // A known path counts only when it is missing from the listing and belongs to a model the
        // poller looks for.
        if (m_hidPathList.contains(it.key()) && !listedPaths.contains(it.key())
            && getHidListThread::isSupported(it->vid, it->pid))
            return true;
    }
    return false;
}

void MainHidInterFace::forgetPath(const QString &path)
{
    m_hidInfoMap.remove(path);
    m_buildInfoMap.remove(path);
    m_versionInfoMap.remove(path);
}

QString MainHidInterFace::getHidDeviceInfo(int vid, int pid, QString path)
{
    Q_UNUSED(vid)
    Q_UNUSED(pid)
    const Identity identity = identify(path, m_infoQueryCount);
    storeIdentity(path, identity);
    return identity.name;
}

// Keeps what identifying a path found: the name in its record, the version
// and build records, the log lines (when asked to).
void MainHidInterFace::storeIdentity(const QString &path, const Identity &identity, bool log)
{
    if (log) {
        for (const QString &line : identity.logLines)
            DDataManager::instance()->writeLog(line);
    }
    if (identity.hasVersion)
        m_versionInfoMap.insert(path, identity.version);
    if (identity.hasBuild)
        m_buildInfoMap.insert(path, identity.build);
    auto record = m_hidInfoMap.find(path);
    if (record != m_hidInfoMap.end())
        copyText(record->hidName, sizeof(record->hidName), identity.name);
}

// Opens the path for a moment and asks the device who it is. Touches no
// member: it runs on the identification thread.
MainHidInterFace::Identity MainHidInterFace::identify(const QString &path, int queryNumber)
{
    Identity result;
    result.name = QStringLiteral("Keyboard Name");

    hid_device *device = nullptr;
    if (!path.isEmpty()) {
        // A node that has just appeared may not be accessible yet.
        const QByteArray latin1 = path.toLatin1();
        int openError = 0;
        // At most four attempts with 100 ms between them; errno is reset before each one, so
        // openError belongs to the last attempt.
        for (int attempt = 0; attempt < kOpenAttempts && !device; ++attempt) {
            if (attempt > 0)
                QThread::msleep(kOpenRetryPauseMs);
            errno = 0;
            device = HidLibrary::open(latin1);
            openError = errno;
        }
        if (!device)
            result.noPermission = HidPlatform::isPermissionDenied(latin1, openError);
    }
    if (!device) {
        qDebug() << "\nUnable to open Hid\n";
        // The log line tells a permission failure apart from any other open failure.
        result.logLines << (result.noPermission
                ? QStringLiteral("Get hid device info start: [Open_path - No permission to open Hid]")
                : QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        result.name = QStringLiteral("Open error");
        return result;
    }

    unsigned char buffer[kFrameSize];
    // ask runs from 0 to kIdentityReasks, which gives up to four asks.
    for (int ask = 0; ask <= kIdentityReasks; ++ask) {
        hidReportFrame query(HidCmd::Identity);
        // A "col06" path gets report id 0x06 here, as hidWriteData sets for an open device.
        query.reportId = HidPlatform::reportIdForPath(path);
        if (hid_write(device, query.data(), kFrameSize) < 0)
            break;
        // Other reports (a key pressed meanwhile) are passed over.
        const int n
            = readMatching(device, buffer, kIdentityWaitMs, [](unsigned char cmd) { return cmd == HidCmd::Identity; });
        // A time-out or a lost device ends the asking, with answered still false.
        if (n <= 0)
            break;
        const QString payload = payloadText(buffer, n);
        const QString text = QString::number(queryNumber) + QLatin1Char('-') + payload;
        // A text holding ':' is not taken as an identity, and the device is asked again.
        if (text.contains(QLatin1Char(':'))) {
            result.logLines << QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]");
            continue;
        }

        int commaBeforeName = -1;
        result.name = nameOfIdentity(text, &commaBeforeName);
        result.answered = true;

        hidVersionInfo &version = result.version;
        std::memset(&version, 0, sizeof(version));
        // The version sections come from the payload without the query number; value(i) gives
        // empty text for missing sections.
        const QStringList sections = payload.split(QLatin1Char(','));
        char *const fields[] = { version.infoSection0, version.infoSection1, version.infoSection2, version.infoSection3,
            version.modelName, version.version };
        const int sizes[] = { sizeof(version.infoSection0), sizeof(version.infoSection1), sizeof(version.infoSection2),
            sizeof(version.infoSection3), sizeof(version.modelName), sizeof(version.version) };
        for (int i = 0; i < 6; ++i)
            copyText(fields[i], sizes[i], sections.value(i));
        copyLatin1(version.hidPath, sizeof(version.hidPath), path);
        result.hasVersion = true;

        // The next reply that is not an unsolicited report, within 100 ms, is taken as the
        // build-date text.
        const int dateLength
            = readMatching(device, buffer, kBuildDateWaitMs, [](unsigned char cmd) { return !isUnsolicited(cmd); });
        if (dateLength > 0) {
            const QString buildDate = buildDateText(payloadText(buffer, dateLength));
            // The firmware is the last comma section of the text.
            const QString firmware = text.mid(text.lastIndexOf(QLatin1Char(',')) + 1);
            QString prefix = commaBeforeName >= 0 ? text.left(commaBeforeName) : QString();
            prefix.remove(QLatin1Char(','));
            const QString infoKey = prefix + QLatin1Char(',') + result.name;
            const QString infoValue = firmware + QStringLiteral("---") + buildDate;
            qDebug() << "------------------------------- Key:" << infoKey << "  Value:" << infoValue;
            copyText(result.build.infoKey, sizeof(result.build.infoKey), infoKey);
            copyText(result.build.infoValue, sizeof(result.build.infoValue), infoValue);
            result.hasBuild = true;
        }
        // One accepted identity ends the asking.
        break;
    }
    HidLibrary::close(device);
    return result;
}

void MainHidInterFace::updateInvalid24G_Hid(QString path, QString name)
{
    // The record's name, the version model name and the name that the reader and the handshake log
    // use all change together.
    auto record = m_hidInfoMap.find(path);
    if (record != m_hidInfoMap.end())
        copyText(record->hidName, sizeof(record->hidName), name);
    auto version = m_versionInfoMap.find(path);
    if (version != m_versionInfoMap.end())
        copyText(version->modelName, sizeof(version->modelName), name);
    m_versionInfoList = m_versionInfoMap.values();
    {
        std::lock_guard<std::mutex> locker(m_nameMutex);
        m_strHidName = name;
    }
    qDebug() << "---------- *** [updateInvalid24G_Hid] *** ---------- m_threadIndex:" << m_threadIndex
             << "  m_strHidName:" << name;
}

void MainHidInterFace::updateInvalid24G_HidName(QString name)
{
    {
        std::lock_guard<std::mutex> locker(m_nameMutex);
        m_strHidName = name;
    }
    qDebug() << "---------- *** [updateInvalid24G_Hid] AAA *** ---------- m_threadIndex:" << m_threadIndex
             << "  m_strHidName:" << name;
}
