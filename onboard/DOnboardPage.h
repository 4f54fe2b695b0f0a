#pragma once

#include <QWidget>

// On-board key view of a keyboard.
// This first form only exists while on-board mode is on.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    void changAppTheme();
};
