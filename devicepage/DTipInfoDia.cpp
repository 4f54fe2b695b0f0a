/*
 * Frameless, translucent tool dialog that asks what to do with settings that were not sent.
 * setThemeStyleSheet restyles it from the shared theme. Each of the three buttons emits
 * sigTipInfoDiaClose, records its choice in m_choice and closes the dialog. WA_DeleteOnClose is
 * not set, so m_choice stays readable after close.
 */
#include "DTipInfoDia.h"

#include "DDataManager.h"
#include "ui_DTipInfoDia.h"

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(450, 180);
    // The translucent background lets the 12px radii on the frames show as rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
}

DTipInfoDia::~DTipInfoDia() { delete ui; }

void DTipInfoDia::setThemeStyleSheet()
{
    // Retranslating first refreshes the texts before the colours are applied.
    ui->retranslateUi(this);
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    setStyleSheet(QStringLiteral("QDialog#DTipInfoDia{ background-color: rgb(%1); }").arg(t.MainWidgetBgColor));
    ui->frame_16->setStyleSheet(QStringLiteral("QFrame#frame_16{ border-radius: 12px; }"));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2); "
                       "border-top-left-radius: 12px; border-top-right-radius: 12px; } "
                       "QLabel#label_Title{ color: rgb(%3); font: 75 13pt \"%4\"; }")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextFont));
    ui->frame_Bottom->setStyleSheet(
        QStringLiteral("QFrame#frame_Bottom{ background-color: rgb(%1); "
                       "border-bottom-left-radius: 12px; border-bottom-right-radius: 12px; }")
            .arg(t.MainWidgetBgColor));
    ui->label_TipMessage->setStyleSheet(
        QStringLiteral("QLabel#label_TipMessage{ color: rgb(%1); font: 75 10pt \"%2\"; }")
            .arg(t.TextCheckedColor, t.TextFont));
    // A multi-argument arg fills %1 to %6 by number, not by their place in the text, so the hover
    // colour lands in %3 and TextFont in %6.
    ui->frame_3->setStyleSheet(QStringLiteral(
        "QPushButton{ border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%4); "
        "font: 75 10pt \"%6\"; } QPushButton:hover{ background-color: rgb(%3, 130); border: 1px solid rgb(%5); } "
        "QPushButton:pressed{ color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5); }")
                                   .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor,
                                       t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    // The signal goes out before m_choice is set, so a directly connected slot still reads the
    // previous value.
    emit sigTipInfoDiaClose();
    m_choice = 0;
    close();
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    emit sigTipInfoDiaClose();
    m_choice = 1;
    close();
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    emit sigTipInfoDiaClose();
    m_choice = 2;
    close();
}
