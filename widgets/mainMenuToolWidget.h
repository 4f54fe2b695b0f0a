#pragma once

#include <QWidget>

namespace Ui {
class mainMenuToolWidget;
}

// Two-entry pop-up menu, "Setting" and "About Tavrin"; releasing the mouse on
// either entry closes the menu.
class mainMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit mainMenuToolWidget(QWidget *parent = nullptr);
    ~mainMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::mainMenuToolWidget *ui;
};
