#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DMacroCmdPage;
}

// Editor page that binds a macro of the user's macro file to a key, with one
// of four play modes and a count for playing it several times. Saving also
// keeps a copy of the macro's events in the configuration's bindMacro element.
class DMacroCmdPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    void loadKeyInfo();
    void loadMacroList();
    void saveKeyInfo(int count, int playMode, int macroIndexValue);
    // True when the copy of the macro was bound to the configuration.
    bool bindMacroToConfig(int macroIndexValue);
    // True when the macro file holds a macro of this index.
    bool macroExists(int index) const;

    Ui::DMacroCmdPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QMap<int, QString> m_macroNameMap;
    int m_profileIndex = 1;
    int macroIndex = 0;
    int m_repeatCount = 1;
    int m_playMode = 1;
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
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void on_comboBox_Macro_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showPlayMode(int mode);
};
