#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// Placeholder page of the main window that only shows its caption.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};
