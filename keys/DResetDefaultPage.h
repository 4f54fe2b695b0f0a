#pragma once

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DResetDefaultPage;
}

// Gives a key back its default function: OK removes the key's item and, when
// the key was the only one of its configuration bound to a macro, that
// macro's copy as well.
class DResetDefaultPage : public QWidget
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);

    Ui::DResetDefaultPage *ui;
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
};
