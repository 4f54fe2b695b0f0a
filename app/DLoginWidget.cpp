/*
 * Builds the start-up form from its designer layout at a fixed 300 by 400 size, fully transparent,
 * and fades it out once login is reported; the button slot only reports success.
 */
#include "DLoginWidget.h"

#include "ui_DLoginWidget.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLoginWidget)
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(QStringLiteral(":/images/tavrinLogo.png")));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget() { delete ui; }

void DLoginWidget::on_pushButton_Login_clicked() { emit sigLoginFinished(true); }

void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    // A 100 ms fade from 1 to 0 that hides the form when it ends; the effect and animation belong
    // to the widget, and the animation deletes itself once stopped.
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, SIGNAL(finished()), this, SLOT(hide()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
