/*
 * Runs the program under test as a child process with its own data home and scenario file, then
 * talks to it over a local socket using numbered one-line requests and JSON answers. The
 * constructor only starts the process. start() must succeed before ask() can answer, and ask()
 * returns an empty object while unconnected. Lookup helpers poll ask() through waitUntil until a
 * non-empty rectangle comes back. Input helpers run xdotool and succeed only on a normal exit with
 * code 0.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "DesktopSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>

DesktopSession::DesktopSession(const QStringList &devices)
{
    // The data home exists before the program starts and can look into it.
    QDir().mkpath(dataHome());
    writeScenario(devices);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("TAVRIN_SIM_SCENARIO"), m_dir.path() + QStringLiteral("/scenario"));
    // This is the socket path that start() later connects to, inside the same temporary directory.
    env.insert(QStringLiteral("TAVRIN_SIM_INSPECT"), m_dir.path() + QStringLiteral("/inspect"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A value inherited from the runner's environment would otherwise reach the program.
    env.remove(QStringLiteral("TAVRIN_SIM_SHOTS"));
    // The program's debug lines would bury the test's own report.
    env.insert(
        QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;default.warning=false;qt.qpa.*=false"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program's errors show in the test's output, and its standard output is dropped.
    m_program.setStandardOutputFile(QProcess::nullDevice());
    // The start is not waited on here. An empty or unstartable program path shows up as a failure
    // in start().
    m_program.start(qEnvironmentVariable("TAVRIN_SIM_PROGRAM"), QStringList());
}

DesktopSession::~DesktopSession()
{
    m_socket.abort();
    // Shutdown asks first, waits 10 s, then kills and waits at most 5 s more.
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(10000)) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }
}

QString DesktopSession::appData() const
{
    // The folder is named after the executable's file name: a program at /opt/x/tavrin-sim gives
    // <dataHome>/tavrin-sim.
    return dataHome() + QLatin1Char('/') + QFileInfo(qEnvironmentVariable("TAVRIN_SIM_PROGRAM")).fileName();
}

bool DesktopSession::start()
{
    if (!m_program.waitForStarted(30000)) {
        m_failure = QStringLiteral("tavrin-sim did not start: ") + m_program.errorString();
        return false;
    }
    const QString socketPath = m_dir.path() + QStringLiteral("/inspect");
    // The condition also ends the wait when the process has exited; the socket state check below
    // then reports the failure.
    const bool connected = waitUntil(
        [&] {
            if (m_program.state() != QProcess::Running)
                return true;
            m_socket.connectToServer(socketPath);
            // Each attempt waits up to 200 ms, and waitUntil adds 25 ms between attempts.
            return m_socket.waitForConnected(200);
        },
        120000);
    if (!connected || m_socket.state() != QLocalSocket::ConnectedState) {
        m_failure = QStringLiteral("the program's channel did not open");
        return false;
    }
    // The window is mapped by the window manager and has the focus. A
    // sanitizer build starts slowly, more so beside other work: the waits
    // are two minutes, which only a program that never gets there misses.
    if (!waitUntil([&] { return ask(QStringLiteral("window")).value("shown").toBool(); }, 120000)) {
        m_failure = QStringLiteral("the main window was not shown");
        return false;
    }
    return true;
}

QJsonObject DesktopSession::ask(const QString &request, int timeoutMs)
{
    if (m_socket.state() != QLocalSocket::ConnectedState)
        return {};
    // Answers carry the number of their request: one that came too late for
    // an earlier request is passed over.
    const int id = ++m_lastRequest;
    // On the wire, request 7 asking for the window is the line "7 window".
    m_socket.write(QByteArray::number(id) + ' ' + request.toUtf8() + '\n');
    m_socket.flush();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The socket is polled in 50 ms steps. A timeout or a dropped connection gives an empty
        // object.
        while (!m_socket.canReadLine()) {
            if (clock.elapsed() > timeoutMs || m_socket.state() != QLocalSocket::ConnectedState)
                return {};
            m_socket.waitForReadyRead(50);
        }
        // A line that is not a JSON object parses to an empty object with id 0. Ids start at 1, so
        // such a line is skipped like any stale answer.
        const QJsonObject reply = QJsonDocument::fromJson(m_socket.readLine()).object();
        if (reply.value("id").toInt() == id)
            return reply;
    }
}

namespace {

QRect rectOf(const QJsonObject &reply)
{
    // Missing or false "found" gives a null QRect, whose isEmpty() is true.
    if (!reply.value("found").toBool())
        return {};
    return { reply.value("x").toInt(), reply.value("y").toInt(), reply.value("w").toInt(), reply.value("h").toInt() };
}

} // namespace

QRect DesktopSession::widget(const QString &name, int timeoutMs, int index)
{
    // The index goes at the end: widget pushButton_Led 0.
    return find(QStringLiteral("widget %1 %2").arg(name).arg(index), timeoutMs);
}

QRect DesktopSession::find(const QString &request, int timeoutMs)
{
    QRect rect;
    // waitUntil's result is ignored. On timeout, rect keeps the last answer, which is empty.
    waitUntil(
        [&] {
            rect = rectOf(ask(request));
            return !rect.isEmpty();
        },
        timeoutMs);
    return rect;
}

QRect DesktopSession::key(int usage, int timeoutMs) { return find(QStringLiteral("key %1").arg(usage), timeoutMs); }

QRect DesktopSession::onboardKey(int usage, int timeoutMs)
{
    return find(QStringLiteral("onboardkey %1").arg(usage), timeoutMs);
}

int DesktopSession::device(const QString &model)
{
    // -1 also results when the program gives no answer.
    const QJsonArray devices = ask(QStringLiteral("devices")).value("devices").toArray();
    for (const QJsonValue &device : devices) {
        if (device.toObject().value("model").toString() == model)
            return device.toObject().value("id").toInt();
    }
    return -1;
}

bool DesktopSession::writeScenario(const QStringList &devices)
{
    // The simulator reads the file again when its time stamp changes.
    QFile scenario(m_dir.path() + QStringLiteral("/scenario"));
    // The file is truncated and rewritten in place. An empty list still writes one newline, so the
    // check passes.
    return scenario.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)
        && scenario.write(devices.join(QLatin1Char('\n')).toUtf8() + '\n') > 0;
}

bool DesktopSession::setDevices(const QStringList &devices) { return writeScenario(devices); }

bool DesktopSession::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    // --sync waits for the X server, which a busy machine can keep for a while.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool DesktopSession::moveTo(const QPoint &point)
{
    // xdotool's --sync waits for the pointer to move: never ask it to stay.
    static QPoint last(-1, -1);
    if (point == last)
        return true;
    last = point;
    return xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
        QString::number(point.y()) });
}

bool DesktopSession::click(const QPoint &point)
{
    return moveTo(point) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

bool DesktopSession::rightClick(const QPoint &point)
{
    return moveTo(point) && xdotool({ QStringLiteral("click"), QStringLiteral("3") });
}

bool DesktopSession::press(const QPoint &point)
{
    return moveTo(point) && xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
}

bool DesktopSession::release() { return xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }); }

bool DesktopSession::pressKey(const QString &keysym) { return xdotool({ QStringLiteral("key"), keysym }); }

bool DesktopSession::typeText(const QString &text)
{
    // 40 ms between keystrokes.
    return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text });
}

bool DesktopSession::glide(const QPoint &from, const QPoint &to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        // From (0,0) to (80,0) in 8 steps: i=1 gives (10,0) and i=8 gives (80,0). The first move
        // is one step away from the start, and the last lands exactly on the target. With steps of
        // 0 or less, nothing moves and the result is true.
        const QPoint point = from + (to - from) * i / steps;
        if (!moveTo(point))
            return false;
    }
    return true;
}

bool DesktopSession::clickWidget(const QString &name, int index)
{
    QRect rect;
    const bool ready = waitUntil(
        [&] {
            const QJsonObject reply = ask(QStringLiteral("widget %1 %2").arg(name).arg(index));
            rect = rectOf(reply);
            // The widget must be enabled as well as visible before it is clicked, within 30 s.
            return !rect.isEmpty() && reply.value("enabled").toBool();
        },
        30000);
    return ready && click(rect.center());
}

bool DesktopSession::clickText(const QString &name, const QString &text)
{
    const QRect rect = find(QStringLiteral("textwidget %1 %2").arg(name, text));
    return !rect.isEmpty() && click(rect.center());
}

QString DesktopSession::textOf(const QString &name)
{
    // No index is sent, and with no answer the text is empty.
    return ask(QStringLiteral("widget ") + name).value("text").toString();
}
