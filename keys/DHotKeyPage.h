#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QRadioButton;
class xmlInterface;

namespace Ui {
class DHotKeyPage;
}

// Editor page of a system shortcut: the chosen entry's number is stored as the key's value. Only OK saves.
class DHotKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void loadKeyInfo();
    void saveKeyInfo(int value);

    // The radio button of a stored value, or null when the value has none.
    QRadioButton *buttonForValue(int value) const;
    // The value of the selected radio button, -1 when none is selected.
    int selectedValue() const;

    Ui::DHotKeyPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    char m_macroFilePath[256] = {};
    char m_keyFilePath[256] = {};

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
    void on_radioButton_CloseWindow_clicked();
    void on_radioButton_ShowDesktop_clicked();
    void on_radioButton_OpenMyComputer_clicked();
    void on_radioButton_LockingComputer_clicked();
    void on_radioButton_Copy_clicked();
    void on_radioButton_Cut_clicked();
    void on_radioButton_Paste_clicked();
    void on_radioButton_Find_clicked();
    void on_radioButton_CreateNew_clicked();
    void on_radioButton_Print_clicked();
    void on_radioButton_Save_clicked();

private:
    void clearSelection();
    void onChoiceClicked();
    QList<QPair<int, QRadioButton *>> m_choices;
};
