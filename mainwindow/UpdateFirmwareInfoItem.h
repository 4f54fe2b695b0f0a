#pragma once

#include "hidVersionInfo.h"

#include <QString>
#include <QWidget>

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One device of the firmware upgrade list: its name, current and new
// version, the upgrade progress and the Upgrade button. The row keeps the
// device's HID path, never a pointer to its link: the dialog looks the live
// link up whenever it sends.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // connection: 0 cable, any other value the 2.4 GHz receiver.
    void setDeviceInfo(const QString &sn, const hidVersionInfo &info, int connection = 0);

    void setUpgradeEnabled(bool enabled);
    bool isUpgradeEnabled() const;
    void setProgress(int percent);
    void showComplete();
    bool isBusy() const { return m_busy; }
    // Leaves the busy state without completing (after a failure).
    void clearBusy() { m_busy = false; }

    QString hidPath() const { return m_hidPath; }
    QString serialNumber() const { return m_sn; }
    QString modelName() const { return m_modelName; }
    QString newVersion() const { return m_newVersion; }
    int connection() const { return m_connection; }

    QString likeNameText() const;
    QString oldVersionText() const;
    QString newVersionText() const;
    int progressValue() const;
    QString progressText() const;
    bool isCompleteShown() const;

signals:
    void sigStartUpgradeing();

public slots:
    void on_pushButton_Update_clicked();

private:
    void setThemeStyle();

    Ui::UpdateFirmwareInfoItem *ui;
    QString m_hidPath;
    QString m_sn;
    QString m_modelName;
    QString m_newVersion;
    int m_connection = 0;
    bool m_busy = false;
};
