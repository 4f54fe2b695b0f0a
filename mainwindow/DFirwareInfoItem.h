#pragma once

#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

// One line of the firmware information list: the device's identity over its
// firmware version and build time.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // key: query number, "-", identity; value: version and build time.
    void setInfo(const QString &key, const QString &value);

    QString identityText() const;
    QString buildText() const;

private:
    Ui::DFirwareInfoItem *ui;
};
