#pragma once

#include <QDialog>

namespace Ui {
class DSetingSpecialKeyModeDia;
}

// Chooses what the keyboard's special key does: "Voice" (1) or "Brightness" (2).
class DSetingSpecialKeyModeDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSetingSpecialKeyModeDia(QWidget *parent = nullptr);
    ~DSetingSpecialKeyModeDia() override;

    Ui::DSetingSpecialKeyModeDia *ui;

signals:
    void sigModeSelection(int selModeIndex);

public slots:
    void on_pushButton_Submit_clicked();
    void on_pushButton_Close_clicked();
};
