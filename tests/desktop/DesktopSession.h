#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// One run of tavrin-sim on the X display of the test, with its own data
// folder and scenario file, and the inspection channel the program opens
// when TAVRIN_SIM_INSPECT names a socket. Every user action goes through real
// X input (xdotool, which uses XTest); the channel only tells where things
// are and what came of the actions.
class DesktopSession
{
public:
    // Starts the program with the simulated devices of the scenario.
    explicit DesktopSession(const QStringList &devices);
    ~DesktopSession();

    // Whether the program answers on its channel and its window is shown.
    bool start();
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    // The program's own data folder under the run's data home.
    QString appData() const;
    QString failure() const { return m_failure; }

    // One request of the channel; an empty object when it does not answer.
    QJsonObject ask(const QString &request, int timeoutMs = 30000);
    // The global rectangle of a visible widget by object name; empty while
    // there is none (waits up to timeoutMs for one). The waits are long: a
    // sanitizer build beside other work can take seconds to lay out a page,
    // and only a fault leaves a widget away for good.
    QRect widget(const QString &name, int timeoutMs = 30000, int index = 0);
    // The rectangle a request of the channel answers with once it is found.
    QRect find(const QString &request, int timeoutMs = 30000);
    QRect key(int usage, int timeoutMs = 30000);
    QRect onboardKey(int usage, int timeoutMs = 30000);
    // Id of the first simulated device of a model; -1 when none.
    int device(const QString &model);
    // Plugs and unplugs simulated devices so that these are the ones present.
    bool setDevices(const QStringList &devices);

    // Real X input.
    static bool moveTo(const QPoint &point);
    static bool click(const QPoint &point);
    static bool rightClick(const QPoint &point);
    // Presses the left button at a point and keeps it down; release() lets go.
    static bool press(const QPoint &point);
    static bool release();
    static bool pressKey(const QString &keysym);
    static bool typeText(const QString &text);
    // Moves in small steps from one point to another, as a hand does.
    static bool glide(const QPoint &from, const QPoint &to, int steps = 8);
    // Clicks the middle of a visible, enabled widget; false when there is none.
    bool clickWidget(const QString &name, int index = 0);
    // Clicks the visible widget of that name that shows the text.
    bool clickText(const QString &name, const QString &text);
    // The text a visible widget shows; empty when there is none.
    QString textOf(const QString &name);

private:
    bool writeScenario(const QStringList &devices);
    static bool xdotool(const QStringList &arguments);

    QTemporaryDir m_dir;
    QProcess m_program;
    QLocalSocket m_socket;
    QString m_failure;
    int m_lastRequest = 0;
};

// Polls a condition with the event loop running until it holds or the time
// is up.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(25);
    }
    return true;
}
