#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One entry of the device strip at the top of the device page: the picture of
// the device kind, the product text and the display name of one connected
// device, with a bar that marks the selected entry.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setDeviceInfo(int vid, int pid, const QString &hidPath, const QString &manufacturer, const QString &product,
        const QString &hidName, int hidType, const QString &chipName);
    void setSelected(bool selected);
    void changAppTheme();

    bool isSelected() const;

    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    QString m_displayName;
    QString m_productText;
    QString m_chipName;
    int m_hidType = 0;
    bool m_isNameElided = false;

    Ui::DDeviceListItem *ui;

signals:
    void sigDeviceItemPressed();

public slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
