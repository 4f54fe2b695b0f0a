#pragma once

#include "hidBuildInfo.h"
#include "hidStructInfo.h"
#include "hidVersionInfo.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QPair>
#include <QSet>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

struct hid_device_;
class MainHidInterFace;
class QTimer;
class QThread;

// A flag that other threads set for the I/O thread: setting it wakes the
// writer so that it acts on the new value at once.
class HidWakeFlag
{
public:
    explicit HidWakeFlag(MainHidInterFace *owner)
        : m_owner(owner)
    { }
    HidWakeFlag(const HidWakeFlag &) = delete;
    HidWakeFlag &operator=(const HidWakeFlag &) = delete;
    HidWakeFlag &operator=(bool value);
    operator bool() const { return m_value.load(); }
    bool exchange(bool value) { return m_value.exchange(value); }

private:
    MainHidInterFace *m_owner;
    std::atomic<bool> m_value { false };
};

// The only code that talks to an open device: one instance per device link
// owns two handles of the device, a command queue and a light-stream queue.
// Its thread writes through the write handle: it sleeps until a report is
// queued and then writes the queue out, commands before light reports. A
// reader thread beside it waits in the HID library on the read handle for
// input reports and hands each on the moment it arrives. The library allows
// no two calls on one handle at once: each handle has one thread, and the
// kernel gives every open handle its own copy of each input report, while a
// write through either reaches the device. A report the reader thread sends
// itself (a key echo made while it hands a key report on) goes out through
// the read handle at once when nothing is queued before it, no pause runs
// and the writer is not writing; otherwise it is queued like any other. A
// 700 ms handshake keeps the device in the announced mode.
//
// A read that fails while the device is open: the thread opens the path
// again when it is still listed and goes on; otherwise, or when reads keep
// failing, the device is lost: the instance closes and says so
// (sigDeviceLost).
//
// One more instance named "mainThread" is never opened: it enumerates devices
// on the GUI thread, identifies new ones on a helper thread and keeps the
// device tables.
//
// Report copies sent with sigHidDataArrived and sigHidSnGetOver are allocated
// with new[] per signal and belong to the receiver, which frees them with delete[].
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, QString hidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // Opens the device; 0 on success, -1 on failure. vid and pid are not used.
    int hidOpenPath(int vid, int pid, QString path);
    // Queues a 64-byte report on the command queue; -1 when the device is not
    // open, 0 otherwise. length is not consulted.
    int hidWriteData(unsigned char *data, int length);
    // Offers a 64-byte report of the light stream; -1 when not open, 0 when
    // queued, the number of reports already queued when the frame gate refuses it.
    int hidWriteLightData(unsigned char *data, int length);
    // Light streaming: the gate lets whole frames of frameReports reports
    // through (at least one). Whoever streams knows the frame.
    void startLightStream(int frameReports);
    void stopLightStream();
    // Queues a pause on the command queue: the I/O thread writes nothing to
    // the device for that long between the reports queued before and after
    // it, while the caller goes on at once. A close ends the pause. -1 when
    // the device is not open, 0 otherwise.
    int hidWritePause(int milliseconds);
    // Write checks: sigWriteCheckDone tells whether every command queued
    // between beginWriteCheck() and endWriteCheck() reached the device. The
    // check is answered in queue order, after those commands were written;
    // a device closed before that answers it as failed. endWriteCheck()
    // returns the check's number, 0 when the device is not open.
    void beginWriteCheck();
    quint64 endWriteCheck();
    // Closes the device; always 0. Returns at once: a running I/O thread
    // lets go of the handle within one read wait (kReadWaitMs).
    int hidClose();

    // Enumeration instance: rebuilds the device tables. 10 everything, 11 after
    // an insertion, 12 after a removal; other values only re-list the paths.
    void getHidList(int mode);
    // Identifies one path: returns the device name ("Keyboard Name" when it
    // does not answer, "Open error" when it cannot be opened).
    QString getHidDeviceInfo(int vid, int pid, QString path);
    void updateInvalid24G_Hid(QString path, QString name);
    // Enumeration instance: the open device of the path was lost (see
    // sigDeviceLost). The next rebuild takes the path out of the tables, so
    // that its link goes; a rebuild after that identifies it again when it is
    // still listed (the device stayed plugged, or came back under its node).
    void markDeviceLost(const QString &path);
    // Enumeration instance: whether the supported paths the system lists
    // (getHidListThread::scanPaths()) and the tables disagree: a listed path
    // the last rebuild did not look at, or looked at only to take out a lost
    // device; or a path in the tables the system no longer lists. False
    // while a rebuild runs and before the first. Paths left out on purpose (an unsupported model,
    // no answer, no permission) do not count until something changes.
    bool needsRebuild(const QStringList &listedPaths) const;
    void updateInvalid24G_HidName(QString name);

    // Number of reports waiting in the light queue.
    int lightQueueSize();
    // Reports of one light frame, as given to startLightStream().
    int lightFrameReports() const { return m_lightFrameReports.load(); }
    bool isOpen() const { return m_isOpen.load(); }
    // Wakes the writer; the wake flags call it.
    void wakeWriter();

    // Longest time a read waits in the HID library before the reader looks
    // at the stop flag again.
    static const int kReadWaitMs = 100;
    // Times in a row the thread opens a device again after a failed read,
    // with no good read between, before it counts the device as lost.
    static const int kReopenAttempts = 3;

public slots:
    void onShakeHandsRuning();
    void onTimeout();
    // Rebuilds the tables now, or right after the rebuild that is running.
    void requestHidList(int mode);

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigWriteCheckDone(quint64 check, bool allWritten);
    // The open device stopped answering and could not be opened again; the
    // instance is closed. Emitted from the I/O thread.
    void sigDeviceLost(QString path);
    void sigGetHidListSuccessful();
    void sigHidSnGetOver(void *handle, unsigned char *data, QString strHidName);
    void sigClickButton();

protected:
    void run() override;

public:
    // The reader thread's and the writer's handles of the open device.
    hid_device_ *m_readDevice = nullptr;
    hid_device_ *m_writeDevice = nullptr;
    std::atomic<bool> m_isOpen { false };
    QString m_strHidPath;
    QList<hidStructInfo> m_hidInfoList;
    QList<hidVersionInfo> m_versionInfoList;
    QStringList m_hidPathList;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    int m_infoQueryCount = 0;
    QMap<QString, QString> m_firmwareInfoMap;
    QMap<QString, hidBuildInfo> m_buildInfoMap;
    QMap<QString, hidVersionInfo> m_versionInfoMap;
    int m_threadIndex = 0;
    QString m_strHidName;
    std::atomic<int> m_hidType { 0 };
    QString m_strSN;
    QStringList m_supportNameList;
    HidWakeFlag m_isLightStreaming { this };
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_isAppMode { true };
    HidWakeFlag m_clearLightQueue { this };
    // A QMutex because code outside the transport takes it too (the light page
    // empties the queue); the transport takes it through a guard that shows
    // it to ThreadSanitizer, which cannot see inside Qt's QMutex.
    QMutex m_lightQueueMutex;
    std::mutex m_cmdQueueMutex;
    // A command-queue entry: a report, the start or end of a write check, or
    // a pause between two reports.
    struct QueuedCommand
    {
        enum Kind { Report, CheckBegin, CheckEnd, Pause };
        Kind kind = Report;
        unsigned char *report = nullptr; // owned; only for Report
        quint64 check = 0; // only for CheckEnd
        int pauseMs = 0; // only for Pause
    };
    QList<QueuedCommand> m_cmdQueue;
    QList<unsigned char *> m_lightQueue;
    std::atomic<bool> m_lightFrameOpen { false };
    std::atomic<bool> m_isGettingHidList { false };
    // Paths of supported devices that are plugged in but could not be opened
    // for lack of permission on their node, as of the last list.
    QSet<QString> m_noPermissionPaths;

private slots:
    void onIdentifyFinished();

private:
    // Paths of devices without permission that the log has told of; a path
    // leaves when its device is unplugged (a full rebuild keeps them).
    QSet<QString> m_noPermissionTold;
    // What identifying one path found; made off the GUI thread.
    struct Identity
    {
        QString name;
        bool answered = false; // the device sent an identity text
        bool noPermission = false; // it could not be opened: no read and write permission
        bool hasVersion = false;
        hidVersionInfo version {};
        bool hasBuild = false;
        hidBuildInfo build {};
        QStringList logLines; // daily log lines, written on the GUI thread
    };
    static Identity identify(const QString &path, int queryNumber);
    void storeIdentity(const QString &path, const Identity &identity, bool log = true);
    void finishHidList(QStringList paths, const QStringList &identified);
    // Reads until the device is closed; false when a read failed.
    bool readLoop(hid_device_ *device);
    void writeLoop(hid_device_ *device);
    // Opens both handles of the path; false (and none open) when either fails.
    bool openHandles(const QString &path);
    bool reopenAfterFailedRead();
    void stopHandshake();
    bool writeOne(hid_device_ *device);
    bool writeFromReader(const unsigned char *report);
    void pauseWriter(int milliseconds);
    void dropLightQueueWhenAsked();
    void closeHandle();
    void forgetPath(const QString &path);
    static void clearQueue(QList<unsigned char *> &queue);
    static void clearQueue(QList<QueuedCommand> &queue);
    bool queueCommand(const QueuedCommand &command);
    void failPendingChecks();

    bool m_libraryReady = false;
    int m_pendingHidListMode = 0; // a rebuild asked for while one was running
    mutable std::mutex m_nameMutex; // guards m_strHidName against the GUI thread's renames
    std::mutex m_handleMutex; // guards the handles between opening, the I/O thread and closing
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCondition;
    bool m_wakePending = false; // guarded by m_wakeMutex
    // Held by the writer while it takes and writes a command; a report the
    // reader thread sends goes out at once only when it can take it.
    std::mutex m_wireMutex;
    bool m_pauseRunning = false; // guarded by m_cmdQueueMutex
    quint64 m_lastCheck = 0; // guarded by m_cmdQueueMutex
    bool m_checkFailed = false; // the I/O thread's: a write of the open check failed
    std::atomic<bool> m_readFailed { false }; // the reader left on a failed read
    std::atomic<int> m_lightFrameReports { 1 };

    // Identification of new paths, off the GUI thread.
    QThread *m_identifyThread = nullptr;
    QStringList m_identifyPaths; // the supported paths of the rebuild under way
    QList<QPair<QString, int>> m_identifyQueue; // path and query number
    QList<QPair<QString, Identity>> m_identifyResults; // in queue order
    // Paths whose device named a model that is not supported; they are not
    // asked again until they go away.
    QSet<QString> m_unsupportedPaths;
    // Paths of lost devices, for the next rebuild to take out.
    QSet<QString> m_lostPaths;
    // The configuration-interface paths the last rebuild enumerated, whether
    // it kept them or left them out, less the lost ones it took out.
    QSet<QString> m_settledPaths;
    bool m_hasListed = false; // a rebuild has enumerated
};
