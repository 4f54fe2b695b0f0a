#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

// The on-screen keyboard of the tool strip. This first form keeps the key-label
// map that the device page copies: the labels of the layout file of the model
// plus the fixed entries of the Fn and FN1 keys.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Loads the on-screen layout for a model and rebuilds m_hidKeyNameMap.
    void loadKeyboardInfo(const QString &modelName);
    // 0 remap target, 1 combination keys, 2 plain selection.
    void setSelectMode(int mode);
    void setThemeStyleSheet();

    QMap<int, QString> m_hidKeyNameMap;
    QString m_deviceName;
    QString m_modelName;
    int m_selectMode = 2;

signals:
    void sigSoftKeyboardAlreadyLoad();
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
};
