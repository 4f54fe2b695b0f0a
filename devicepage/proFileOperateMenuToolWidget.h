/*
 * Declares the profile menu widget; its event filter turns label clicks into the close-menu signal
 * followed by one export, delete or rename signal.
 */
#pragma once

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

// The operation menu of a profile row: "Export" and "Delete".
class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

    Ui::proFileOperateMenuToolWidget *ui;

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
