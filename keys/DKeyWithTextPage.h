#pragma once

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DKeyWithTextPage;
}

// Editor page that gives the key a text; in app mode the key pastes it.
class DKeyWithTextPage : public QWidget
{
    Q_OBJECT
public:
    // Longest text, in the edit's characters (UTF-16 code units).
    static constexpr int MaxTextLength = 5000;
    // Longest stored text in UTF-8 bytes: what the readers' value field holds.
    static constexpr int MaxTextBytes = 5119;

    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void loadKeyInfo();

    Ui::DKeyWithTextPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    QString m_keyText;
    // The text the current key stores (loaded, or saved last by this page).
    QString m_savedKeyText;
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
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
