/*
 * Runs the program's application object. The constructor sets a fixed application font, then picks
 * and installs a translation from the stored setting or the system locale, then sets up a
 * single-instance guard over a per-user local socket. When an earlier instance answers on that
 * socket, this one only sends it its last argument and marks itself as running, with no window
 * made. Otherwise it listens itself and goes through the start-up form straight to the main
 * window. Later knocks from new instances raise the active window, and every mouse move in the
 * program is passed to the main window's resize tracking.
 */
#include "DAppllication.h"

#include "DDataManager.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "QtLinguist.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <cmath>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

DAppllication::DAppllication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The font is set first because loading a translation can create the data manager, which
    // copies the application font as its default.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    initSettingsAndLanguage();
    initSingleInstance();
    // A second instance builds no window; m_isRunning reports that it only passed a message on.
    if (!m_isRunning)
        showLogin();
}

DAppllication::~DAppllication()
{
    // Windows without a parent go before the application object they need.
    delete m_mainWidget;
    // m_activeWindow points at the main window just deleted, so it is cleared, not deleted; the
    // local server is a child of this object and goes with it.
    m_mainWidget = nullptr;
    m_activeWindow = nullptr;
    delete m_loginWidget;
    m_loginWidget = nullptr;
    delete m_languageSettings;
    m_languageSettings = nullptr;
    delete m_linguist;
    m_linguist = nullptr;
}

// Valid only while the running QCoreApplication is a DAppllication; the cast is not checked.
DAppllication *DAppllication::instance() { return static_cast<DAppllication *>(QCoreApplication::instance()); }

void DAppllication::initSettingsAndLanguage()
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    if (!m_linguist)
        m_linguist = new QtLinguist();
    int language = m_linguist->systemLanguage();

    const QString configDir
        = QStringLiteral("%1/UserConfig").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    m_languageSettings = new QSettings(configDir + QStringLiteral("/TavrinConfig.ini"), QSettings::IniFormat);

    const QString key = QStringLiteral("Language/selectLanguageIndex");
    const int stored = m_languageSettings->value(key, -1).toInt();
    // The stored number wins only when the config folder exists, the key is present and the value
    // isn't -1; e.g. with no file on a German system, 10 is loaded and stored.
    if (QDir(configDir).exists() && m_languageSettings->contains(key) && stored != -1) {
        m_linguist->loadLanguage(stored);
        language = stored;
    } else {
        m_linguist->loadLanguage(language);
    }
    // The chosen number is written back whatever loadLanguage returned, so the next start finds
    // it.
    m_languageSettings->setValue(key, language);
    m_languageSettings->sync();

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

QString DAppllication::serverNameFor(const QString &executableName)
{
#ifdef Q_OS_UNIX
    // E.g. executable "app" run by uid 1000 gives "app-1000".
    return QStringLiteral("%1-%2").arg(executableName).arg(static_cast<qulonglong>(getuid()));
#else
    return executableName;
#endif
}

bool DAppllication::tellRunningInstance()
{
    QLocalSocket socket;
    // Connecting succeeds only while another instance listens on the name; 500 ms bounds the wait
    // when nobody answers.
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(500))
        return false;

    const QStringList args = QCoreApplication::arguments();
    // The last argument is sent only when there is at least one beyond the program path; otherwise
    // the text is empty.
    const QString message = args.size() >= 2 ? args.last() : QString();
    QTextStream stream(&socket);
    stream << message;
    stream.flush();
    // Counts as told even if the write times out: the connection itself makes the other instance
    // raise its window.
    socket.waitForBytesWritten(30000);
    socket.close();
    return true;
}

void DAppllication::initSingleInstance()
{
    m_isRunning = false;
    m_localServer = nullptr;
    m_activeWindow = nullptr;
    m_serverName = serverNameFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    qDebug() << "------------------- local server name:" << m_serverName;

    if (tellRunningInstance()) {
        m_isRunning = true;
        return;
    }

    m_localServer = new QLocalServer(this);
    // Restricts the socket to the current user, matching the uid in its name.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    if (m_localServer->listen(m_serverName)) {
        qDebug() << "------------------- single instance server listening";
        return;
    }

    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Either another instance has just started listening, or a crashed one
        // left its socket behind. Only a second failed connect proves the latter.
        if (tellRunningInstance()) {
            m_isRunning = true;
            delete m_localServer;
            m_localServer = nullptr;
            return;
        }
        // Nobody answered twice, so the socket is taken as stale, removed, and listening is tried
        // once more. Any other listen error, or a second failure, leaves the program running
        // unguarded with m_isRunning false.
        QLocalServer::removeServer(m_serverName);
        if (m_localServer->listen(m_serverName))
            qDebug() << "------------------- single instance server listening";
    }
}

void DAppllication::showLogin()
{
    // Parentless and never shown, so it serves only as the sender of the success signal.
    m_loginWidget = new DLoginWidget(nullptr);
    connect(m_loginWidget, SIGNAL(sigLoginFinished(bool)), this, SLOT(onLoginFinished(bool)));
    // Sender and receiver share the thread, so onLoginFinished runs before this returns and the
    // main window exists when the constructor finishes.
    emit m_loginWidget->sigLoginFinished(true);
}

bool DAppllication::loadLanguage(int language) { return m_linguist ? m_linguist->loadLanguage(language) : false; }

bool DAppllication::loadLanguageFile(const QString &filePath)
{
    return m_linguist ? m_linguist->loadLanguageFile(filePath) : false;
}

bool DAppllication::isRunning() const { return m_isRunning; }

void DAppllication::quitWithCode(int code)
{
    // Windows are hidden before leaving the event loop; they are deleted only in the destructor.
    if (m_mainWidget)
        m_mainWidget->hide();
    if (m_loginWidget)
        m_loginWidget->hide();
    QCoreApplication::exit(code);
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPointF global = static_cast<QMouseEvent *>(event)->screenPos();
        // Rounds to the nearest pixel with halves going up: 10.5 gives 11, 10.4 gives 10, -2.5
        // gives -2.
        m_mainWidget->updateResizeRegion(
            static_cast<int>(std::floor(global.x() + 0.5)), static_cast<int>(std::floor(global.y() + 0.5)));
    }
    return QApplication::notify(receiver, event);
}

void DAppllication::onLoginFinished(bool bok)
{
    // A failed login leaves the form as it is and makes no main window.
    if (!bok)
        return;
    m_loginWidget->fadeOut();
    m_mainWidget = new DMainWidget(nullptr);
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    // Later knocks from other instances raise this window.
    m_activeWindow = m_mainWidget;
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    socket->waitForReadyRead(1000);
    {
        QTextStream stream(socket);
        Q_UNUSED(stream)
    }
    delete socket;
    qDebug() << "------------------- another instance knocked: raising the main window";

    if (m_activeWindow) {
        m_activeWindow->raise();
        m_activeWindow->activateWindow();
        // Clears only the minimized bit, keeping e.g. a maximized state, and adds the active flag
        // before showing.
        m_activeWindow->setWindowState((m_activeWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_activeWindow->show();
    }
}
