#pragma once

#include <QWidget>

namespace Ui {
class DHomeDeviceListItem;
}
class QFrame;
class QLabel;

// One device card of the home page: the model's picture, its product name and
// the device's display name. Any mouse press reports the device's HID path.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    void setDeviceInfo(
        int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName, int hidType);

    // Path of the picture shown for a model.
    static QString imagePath(const QString &hidName);

    QFrame *logoFrame() const;
    QLabel *productLabel() const;
    QLabel *deviceNameLabel() const;

    int vid = 0;
    int pid = 0;
    QString hidPath;
    QString manufacturer;
    QString product;
    QString hidName;
    int hidType = 0;

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyTheme();

    Ui::DHomeDeviceListItem *ui;
};
