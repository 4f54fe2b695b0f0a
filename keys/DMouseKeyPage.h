#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QRadioButton;
class xmlInterface;

namespace Ui {
class DMouseKeyPage;
}

// Editor page of a mouse-button function: the chosen entry's number is stored as the key's value.
class DMouseKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    // Shows "Sniper Key" only for a mouse (hidType 1).
    void setHidType(int hidType);
    // The device kind (0 keyboard, 1 mouse): the same as setHidType.
    void setDeviceKind(int kind) { setHidType(kind); }
    void loadKeyInfo();
    void saveKeyInfo(int value);

    // The radio button of a stored value, or null when the value has none.
    QRadioButton *buttonForValue(int value) const;
    // The value of the selected radio button, -1 when none is selected.
    int selectedValue() const;

    Ui::DMouseKeyPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    char m_macroFilePath[256] = {};
    char m_keyFilePath[256] = {};
    int m_applyMode = 0;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // The save was refused or could not be written; notice is the reason
    // to show, empty for a failed write.
    void sigCustomKeyInfoSaveFailed(QString notice);

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_radioButton_mouseLeft_clicked();
    void on_radioButton_mouseCenter_clicked();
    void on_radioButton_mouseRight_clicked();
    void on_radioButton_mouseWheelUp_clicked();
    void on_radioButton_mouseWheelDown_clicked();
    void on_radioButton_Going_clicked();
    void on_radioButton_Return_clicked();
    void on_radioButton_SniperKey_clicked();

private:
    void clearSelection();
    void onChoiceClicked();
    QList<QPair<int, QRadioButton *>> m_choices;
};
