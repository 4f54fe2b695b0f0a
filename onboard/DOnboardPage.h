#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;

// On-board key view of a keyboard. It exists only while on-board mode is on.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    void changAppTheme();
    void clearCurrentKey();

    // HID usages of the keys in download order, gaps (0) included.
    QList<int> keyDecList() const { return m_keyDecList; }
    void setKeyDecList(const QList<int> &keys) { m_keyDecList = keys; }

    int m_currentKeyDec = -1;

    // The keys of the view by HID usage.
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;

signals:
    void sigKeyboardClicked(int keyDec, QString keyChar);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyChar);

private:
    QList<int> m_keyDecList;
};
