#pragma once

#include "hidVersionInfo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class CbNotice;
class DDeviceKeyboardLink;
class QTimer;
class QVBoxLayout;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

// Lists the devices offered a newer firmware and upgrades one at a time: it
// tells the window which device leaves (sigStartHidUpgrade), asks the device
// to enter its upgrade mode (0x0B) and confirms the device's answer 3. Only
// the upgraded device's answers count. Progress and outcome come from the code
// that transfers the image; when the device stays silent for the answer
// time-out the upgrade fails, so the dialog can always be closed.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // The live link of a device path (null when the device has none). When
    // not set, the links handed to setUpgradeDeviceList are used as long as
    // they exist.
    using LinkLookup = std::function<DDeviceKeyboardLink *(const QString &hidPath)>;
    void setLinkLookup(LinkLookup lookup);

    // Replaces the rows: one per candidate whose device has an open link.
    void setUpgradeDeviceList(
        const QList<hidVersionInfo> &candidates, const QMap<QString, DDeviceKeyboardLink *> &linksByPath);
    // Removes every row.
    void clearDeviceItems();

    // A device's 0x0B answer; ignored unless it comes from the device being
    // upgraded while the upgrade runs.
    void onRecv0x0bCmd(const QString &hidPath, int recvNum);
    // An answer relayed without its device cannot be told apart from the
    // answers of other devices and is ignored: the dialog takes the answers
    // straight from the link of the device being upgraded.
    void onRecv0x0bCmd(int recvNum);

    void setUpgradeProgress(int total, int done);
    void notifyUpgradeSuccess();
    void notifyUpgradeFailed();

    // Longest silence of the device during an upgrade, in milliseconds.
    void setAnswerTimeout(int ms);
    int answerTimeout() const { return m_answerTimeoutMs; }

    bool isClosable() const { return m_closable; }
    QList<UpdateFirmwareInfoItem *> items() const { return m_items; }
    UpdateFirmwareInfoItem *currentItem() const { return m_currentItem; }
    // The connection of the device being upgraded (0 cable, 1 receiver);
    // -1 when none. Valid when sigStartHidUpgrade is emitted.
    int currentConnection() const;
    CbNotice *notice() const { return m_notice; }

    // 0 cable, 1 when the link's device is a 2.4 GHz receiver.
    static int connectionOf(const DDeviceKeyboardLink *link);

    // Every way of closing ends here: refused while an upgrade runs, else the
    // opener is told once through sigUpdateFirmwareWindowClose.
    void done(int result) override;

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);

public slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();

private slots:
    void onCurrentLinkRecv0x0bCmd(int recvNum);
    void onAnswerTimeout();

private:
    DDeviceKeyboardLink *liveLink(const QString &hidPath) const;
    // Writes 0x0B with byte 2 = step to the device being upgraded.
    bool sendUpgradeReport(int step);
    void endUpgrade();
    void setThemeStyle();
    void showNotice(const QString &text);

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_itemLayout = nullptr;
    UpdateFirmwareInfoItem *m_currentItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_items;
    CbNotice *m_notice = nullptr;
    bool m_closable = true;
    int m_lastPercent = -1;

    LinkLookup m_linkLookup;
    QMap<QString, QPointer<DDeviceKeyboardLink>> m_links;
    QPointer<DDeviceKeyboardLink> m_currentLink;
    QTimer *m_answerTimer = nullptr;
    int m_answerTimeoutMs = 10000;
    bool m_closeAnnounced = false;
};
