#include "DAppllication.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTextStream>

namespace {

const char *const kBundleIdentifier = "com.example.tavrin";

// Runs a program with its arguments (never through a shell) and waits for it.
void runShellCommand(const QString &program, const QStringList &arguments)
{
    qDebug() << "------------------batstring:" << program << arguments.join(QLatin1Char(' '));
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    if (process.waitForFinished(30000))
        qDebug() << "-------- Successful ---------";
    else
        qDebug() << "-------- Failed ---------";
    qDebug() << "------------------ErrorInfo:" << process.errorString();
}

} // namespace

// Message handler that appends debug output to a file in the working directory.
// Not installed by default; useful when chasing problems on a user's machine.
void writeDebugMessageToFile(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Q_UNUSED(type)
    Q_UNUSED(context)
    QFile file(QStringLiteral("VELMORAKMacDebug.log"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream stream(&file);
        stream << text << "\n";
    }
}

int main(int argc, char **argv)
{
    QSharedMemory shared(QStringLiteral("VELMORAKMac1.0"));
    if (!shared.create(1, QSharedMemory::ReadWrite))
        qDebug() << "--------------- EXE already runing -----------------";

#ifdef Q_OS_MACOS
    // Keeps the system from putting the application to sleep.
    runShellCommand(QStringLiteral("defaults"),
        { QStringLiteral("write"), QLatin1String(kBundleIdentifier), QStringLiteral("NSAppSleepDisabled"),
            QStringLiteral("-bool"), QStringLiteral("YES") });
#else
    Q_UNUSED(kBundleIdentifier)
    Q_UNUSED(&runShellCommand)
#endif

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    auto *app = new DAppllication(argc, argv);
    if (app->isRunning()) {
        delete app;
        return 1;
    }

    const int result = app->exec();
    if (result == 123) {
        const QString program = QCoreApplication::applicationFilePath();
        delete app;
        QProcess::startDetached(program, { QStringLiteral("reopen") });
        return 123;
    }
    delete app;
    return result;
}
