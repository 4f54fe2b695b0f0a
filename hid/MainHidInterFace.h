#pragma once

#include "hidBuildInfo.h"
#include "hidStructInfo.h"
#include "hidVersionInfo.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

struct hid_device_;
class QTimer;

// The only code that talks to an open device: one instance per device link
// owns the device handle, a command queue and a light-stream queue, and runs a
// thread that alternates between writing one queued report and reading one
// input report. A 700 ms handshake keeps the device in the announced mode.
//
// One more instance named "mainThread" is never opened: it enumerates and
// identifies devices on the GUI thread and keeps the device tables.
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
    // Closes the device; always 0.
    int hidClose();

    // Enumeration instance: rebuilds the device tables. 10 everything, 11 after
    // an insertion, 12 after a removal; other values only re-list the paths.
    void getHidList(int mode);
    // Identifies one path: returns the device name ("Keyboard Name" when it
    // does not answer, "Open error" when it cannot be opened).
    QString getHidDeviceInfo(int vid, int pid, QString path);
    void updateInvalid24G_Hid(QString path, QString name);
    void updateInvalid24G_HidName(QString name);

    // Number of reports waiting in the light queue.
    int lightQueueSize();
    bool isOpen() const { return m_isOpen.load(); }

public slots:
    void onShakeHandsRuning();
    void onTimeout();
    // Rebuilds the tables now, or right after the rebuild that is running.
    void requestHidList(int mode);

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigGetHidListSuccessful();
    void sigHidSnGetOver(void *handle, unsigned char *data, QString strHidName);
    void sigClickButton();

protected:
    void run() override;

public:
    hid_device_ *m_hidDevice = nullptr;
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
    std::atomic<bool> m_isLightStreaming { false };
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_isAppMode { true };
    std::atomic<bool> m_clearLightQueue { false };
    bool m_isReadPhase = false;
    QMutex m_lightQueueMutex;
    QMutex m_writePhaseMutex;
    QMutex m_cmdQueueMutex;
    QMutex m_readPhaseMutex;
    QList<unsigned char *> m_cmdQueue;
    QList<unsigned char *> m_lightQueue;
    std::atomic<bool> m_lightFrameOpen { false };
    std::atomic<bool> m_isGettingHidList { false };

private:
    int lightFrameLimit() const;
    void readPhase(unsigned char *buffer);
    void writePhase();
    void identifyPath(const QString &path);
    void forgetPath(const QString &path);
    static void clearQueue(QList<unsigned char *> &queue);

    bool m_libraryReady = false;
    int m_pendingHidListMode = 0; // a rebuild asked for while one was running
    mutable QMutex m_nameMutex; // guards m_strHidName against the GUI thread's renames
};
