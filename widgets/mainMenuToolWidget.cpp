/*
 * Watches the two menu labels and emits the close signal when a mouse button is released over
 * either one. The event is still passed on, so the labels handle it as usual.
 */
#include "mainMenuToolWidget.h"
#include "ui_mainMenuToolWidget.h"

#include <QEvent>

mainMenuToolWidget::mainMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::mainMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Setting->installEventFilter(this);
    ui->label_AboutTavrin->installEventFilter(this);
}

mainMenuToolWidget::~mainMenuToolWidget() { delete ui; }

bool mainMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->label_Setting || watched == ui->label_AboutTavrin)
        && event->type() == QEvent::MouseButtonRelease)
        emit sigCloseMenuWidow();
    return QWidget::eventFilter(watched, event);
}
