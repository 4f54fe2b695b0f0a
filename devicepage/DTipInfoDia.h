#pragma once

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

// The question put up when the user leaves the device tab with a light setting
// that was not sent: close (0), "Save" (1) or "Discard" (2).
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    void setThemeStyleSheet();

    int m_choice = 0;
    Ui::DTipInfoDia *ui;

signals:
    void sigTipInfoDiaClose();

public slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();
};
