#pragma once

#include "hidStructInfo.h"

#include <QList>
#include <QWidget>

namespace Ui {
class DHomePage;
}
class ArrowWidget;
class DHomeDeviceListWidget;
class QPushButton;

// First page of the main window: one card per connected device, or the
// "Device not connected" picture; link buttons and the company link.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);
    ~DHomePage() override;

    void updateDeviceView(QList<hidStructInfo> list);
    void updateAllUI();
    void changeAppTheme();
    // A supported device is plugged in but may not be opened (no permission):
    // the page says so instead of "Device not connected", or below the cards
    // of the devices that opened.
    void setNoPermissionDevice(bool present);

    DHomeDeviceListWidget *deviceListWidget() const { return m_deviceListWidget; }
    ArrowWidget *qrCodeBubble() const { return m_qrCodeBubble; }

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> list);
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void onCloseMenuWidow();
    void onLickActivited(QString str);
    void onLickActivited_EN(QString str);
    void on_pushButton_Tavrin_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString companyLinkText(const QString &link) const;
    void fillCompanyLinks();
    void showQrBubble(QPushButton *button, const QString &imagePath);
    static void openLink(const QString &address);
    void showTipText();

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_hidStructInfoList;
    bool m_hasDeviceList = false; // the list above came with the signal at least once
    DHomeDeviceListWidget *m_deviceListWidget = nullptr;
    ArrowWidget *m_qrCodeBubble = nullptr;
    QString m_webUrl;
    QString m_jdUrl;
    QString m_taoBaoUrl;
    QString m_companyLink;
    QString m_companyLinkEN;
    bool m_noPermissionDevice = false;
};
