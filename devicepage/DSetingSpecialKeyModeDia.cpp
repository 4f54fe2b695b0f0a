/*
 * Frameless tool dialog for the special key's mode. Submit emits sigModeSelection with 1 for Voice
 * or 2 for Brightness and leaves the dialog open; Close shuts it, and WA_DeleteOnClose then
 * deletes it.
 */
#include "DSetingSpecialKeyModeDia.h"

#include "ui_DSetingSpecialKeyModeDia.h"

DSetingSpecialKeyModeDia::DSetingSpecialKeyModeDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSetingSpecialKeyModeDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(440, 210);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->radioButton_Voice->setChecked(true);
    ui->radioButton_Brightness->setChecked(false);
}

DSetingSpecialKeyModeDia::~DSetingSpecialKeyModeDia() { delete ui; }

void DSetingSpecialKeyModeDia::on_pushButton_Submit_clicked()
{
    // If neither radio button is checked, 1 is sent.
    int mode = 1;
    if (ui->radioButton_Voice->isChecked())
        mode = 1;
    else if (ui->radioButton_Brightness->isChecked())
        mode = 2;
    emit sigModeSelection(mode);
}

void DSetingSpecialKeyModeDia::on_pushButton_Close_clicked() { close(); }
