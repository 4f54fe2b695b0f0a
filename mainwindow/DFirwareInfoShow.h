#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QVBoxLayout;
class DFirwareInfoItem;

namespace Ui {
class DFirwareInfoShow;
}

// Lists every identified device's firmware key with its version and build
// time, one DFirwareInfoItem per entry, in key order.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    void setFirmwareInfo(const QMap<QString, QString> &info);
    void clearItems();

    QList<DFirwareInfoItem *> items() const;

private:
    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_itemLayout = nullptr;
};
