#pragma once

#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <functional>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DKeyWithAppPage;
}

// Editor page that gives the key the function "Launch application": the user
// picks a program file with a file dialog and OK stores its path.
class DKeyWithAppPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void loadKeyInfo();

    // Folder the file dialog starts in: the user's desktop.
    static QString startFolder();
    static QString fileFilter();
    // Starts a stored application: the path is the program itself, run with
    // no arguments and never through a shell. False when the path names no
    // executable file or the program could not be started.
    static bool startApplication(const QString &path, qint64 *pid = nullptr);

    // Runs the open-file dialog (parent, caption, folder, filter) and returns
    // the chosen path, empty when cancelled; replaceable for tests.
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> m_openFileDialog;

    Ui::DKeyWithAppPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    QString m_appPath;
    QFileInfo m_appFileInfo;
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
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
};
