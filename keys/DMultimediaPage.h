#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QRadioButton;
class xmlInterface;

namespace Ui {
class DMultimediaPage;
}

// Editor page of a multimedia function: the chosen entry's number is stored as the key's value.
class DMultimediaPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    void loadKeyInfo();
    void saveKeyInfo(int value);

    // The radio button of a stored value, or null when the value has none.
    QRadioButton *buttonForValue(int value) const;
    // The value of the selected radio button, -1 when none is selected.
    int selectedValue() const;

    Ui::DMultimediaPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    char m_macroFilePath[256] = {};
    char m_keyFilePath[256] = {};
    int m_applyMode = 0;
    // Model kind from the key-layout file; 3 shows the entries of wireless models.
    int m_hidDeviceType = 1;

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
    void on_radioButton_volAdd_clicked();
    void on_radioButton_volLower_clicked();
    void on_radioButton_mute_clicked();
    void on_radioButton_playOrPause_clicked();
    void on_radioButton_next_clicked();
    void on_radioButton_previous_clicked();
    void on_radioButton_videoStop_clicked();
    void on_radioButton_Player_clicked();
    void on_radioButton_Calculator_clicked();
    void on_radioButton_Computer_clicked();
    void on_radioButton_Browser_clicked();
    void on_radioButton_Email_clicked();
    void on_radioButton_ScreenBrightnessAdd_clicked();
    void on_radioButton_ScreenBrightnessLess_clicked();
    void on_radioButton_wwwSearch_clicked();

private:
    void clearSelection();
    void onChoiceClicked();
    QList<QPair<int, QRadioButton *>> m_choices;
};
