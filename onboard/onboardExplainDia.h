#pragma once

#include <QWidget>

namespace Ui {
class onboardExplainDia;
}

// Help panel of the mode bar: what app mode and on-board mode do and what
// the layers are. Fixed texts, coloured by the theme of when it is built.
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

    Ui::onboardExplainDia *ui;
};
