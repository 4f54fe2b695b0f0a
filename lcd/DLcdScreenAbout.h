#pragma once

#include <QDialog>
#include <QString>

class MainHidInterFace;

// The LCD screen dialog of keyboards with a screen: pictures and GIFs, LCD
// settings and the LCD firmware. Opened modally by the main window.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DLcdScreenAbout(QWidget *parent = nullptr);

    void setHidInterface(MainHidInterFace *hidInterface);
    void closeWindow();

    MainHidInterFace *m_hidInterface = nullptr;
    QString m_hidName;
    int m_is24GMode = 0;

signals:
    void sigSettingsWindowClose();
    void sigInitUiIsOver_LCD();

public slots:
    void onLcdScreenResponse(int cmd, int backStatus);
    void onUiInitOver();
    void on_pushButton_Close_clicked();

protected:
    void reject() override;
};
