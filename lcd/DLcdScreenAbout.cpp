#include "DLcdScreenAbout.h"

#include "MainHidInterFace.h"

#include <QTimer>

DLcdScreenAbout::DLcdScreenAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DLcdScreenAbout"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(900, 560);
    QTimer::singleShot(200, this, SLOT(onUiInitOver()));
}

void DLcdScreenAbout::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
    m_hidName = hidInterface ? hidInterface->m_strHidName : QString();
}

void DLcdScreenAbout::onUiInitOver() { emit sigInitUiIsOver_LCD(); }

void DLcdScreenAbout::onLcdScreenResponse(int cmd, int backStatus)
{
    Q_UNUSED(cmd)
    Q_UNUSED(backStatus)
}

void DLcdScreenAbout::closeWindow()
{
    emit sigSettingsWindowClose();
    QDialog::reject();
}

void DLcdScreenAbout::on_pushButton_Close_clicked() { closeWindow(); }

void DLcdScreenAbout::reject()
{
    // Escape and every other way of closing tell the window, so its overlay goes too.
    closeWindow();
}
