#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Polls the HID devices once a second and signals when supported devices
// appear or disappear since its last pass, and after every pass which
// supported devices the system lists, so that whoever keeps the devices can
// reconcile its own list with the system's. Opens and identifies nothing.
class getHidListThread : public QThread
{
    Q_OBJECT
public:
    explicit getHidListThread(QObject *parent = nullptr);

    void setRunning(bool running);
    // Pause between two passes; one second unless changed (tests shorten it).
    void setInterval(int milliseconds);

    // Whether a vendor and product id belong to the supported devices.
    static bool isSupported(unsigned short vid, unsigned short pid);
    // One enumeration: the paths of the configuration interfaces of the
    // supported devices, in enumeration order.
    static QStringList scanPaths();
    // One pass: lists the supported devices and signals. run() makes one a
    // second; a test may make them itself while the thread does not run.
    void scanOnce();

signals:
    void sigHidConnectNum(int num);
    void sigInsetOneDevice();
    void sigRemoveOneDevice();
    // The paths of the supported devices the pass found (scanPaths()).
    void sigSupportedPaths(QStringList paths);

protected:
    void run() override;

public:
    std::atomic<bool> m_isRunning { true };
    bool m_isFirstPass = true;
    QStringList m_pathList;

private:
    std::atomic<int> m_intervalMs { 1000 };
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseEnd;
};
