#pragma once

#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;

// On-board key view of a keyboard.
// This first form only exists while on-board mode is on.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    void changAppTheme();

    // The keys of the view by HID usage.
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
};
