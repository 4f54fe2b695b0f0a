#pragma once

#include <QApplication>
#include <QString>

class DLoginWidget;
class DMainWidget;
class QLocalServer;
class QSettings;
class QtLinguist;
class QWidget;

// The application object: application font, language, single-instance guard,
// start-up form and the hand-over to the main window.
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    DAppllication(int &argc, char **argv);
    ~DAppllication() override;

    static DAppllication *instance();

    bool loadLanguage(int language);
    bool loadLanguageFile(const QString &filePath);
    bool isRunning() const;
    void quitWithCode(int code);

    bool notify(QObject *receiver, QEvent *event) override;

    // Name of the local socket of the single-instance guard: the executable's
    // file name and the user id, so instances of other users never meet.
    static QString serverNameFor(const QString &executableName);

    DLoginWidget *m_loginWidget = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_isRunning = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    QWidget *m_activeWindow = nullptr;

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initSettingsAndLanguage();
    void initSingleInstance();
    bool tellRunningInstance();
    void showLogin();

    QSettings *m_languageSettings = nullptr;
};
