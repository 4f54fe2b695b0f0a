// Inspection channel of tavrin-sim for the desktop tests.
//
// With TAVRIN_SIM_INSPECT=<socket path> set, the program listens on that local
// socket. A test drives the program with real X input only and asks here where
// to point and what came of it; nothing here changes the program's state,
// except "press", which is the simulated keyboard's own key press.
//
// One request per line, one JSON object per answer line. A request may start
// with a number, which its answer carries as "id", so that a client can tell a
// late answer from the one it waits for.
//   window                  {"shown": whether the main window is visible and
//                           active, "x","y","w","h": its global rectangle}
//   widget <path> [n]       the n-th (0) visible widget of that object name:
//                           {"found", "x","y","w","h", "text", "checked",
//                           "enabled", "class"}; a path "a/b" names a widget
//                           b inside a widget a; a slider adds "handleX",
//                           "handleY" (its handle's global centre), "value"
//                           and "down"; a colour wheel adds "value" (its
//                           knob's position, 0 to 100) and "pressed"
//   textwidget <path> <text>  the visible widget of that path showing the text
//   homedevice <model>      the home page's card of a device of that model:
//                           {"found", "x","y","w","h"}
//   key <code>              the drawn key of the key view with that usage:
//                           {"found", "x","y","w","h", "selected", "hover"}
//   onboardkey <code>       the key of the on-board view with that usage:
//                           {"found", "x","y","w","h", "selected", "text"}
//   mousebutton <n>         the n-th button caption of the mouse view:
//                           {"found", "x","y","w","h", "text", "checked"}
//   onboardorder            {"keys": usages of the on-board view's keys in
//                           download order, gaps as 0}
//   outlines                {"keys": usages of the key view's keys that show
//                           the hover outline}
//   bubbles [content]       {"shows": bubbles shown since the last reset,
//                           "visible": [{"x","y","w","h","content"}...]},
//                           content being the class of the bubble's
//                           content; with a class named, only its bubbles
//   resetbubbles            sets the count of shown bubbles to 0
//   focus                   {"class","name"} of the widget with the keyboard focus
//   popup                   {"found", "class", "x","y","w","h"} of the open
//                           pop-up (a menu), if any
//   modal                   {"found", "class", "title", "x","y","w","h"} of
//                           the open modal dialog (a file dialog, a
//                           question), if any
//   notice <class>          {"found", "text": the last text of the notice of
//                           the widget of that class}
//   devices                 {"devices": [{"id","model"}...]} of the simulator
//   written <id> <command>  {"count": reports of the command (hex) written
//                           to the device}
//   data <id> <key>         {"found", "hex": the device's model data}
//   datakeys <id>           {"keys": names of the device's model data}
//   press <id> <usage>      the keyboard sends a press of the key (usage,
//                           hex) and its release; answers with
//                           {"echo": usage of the first key report the
//                           program writes back (-1 when none within 3 s)}

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DHomeDeviceListItem.h"
#include "DMousePage.h"
#include "DOnboardPage.h"
#include "SVColorArea.h"
#include "SoftKeyboardButCustom.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

QJsonObject rectOf(const QWidget *widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return { { "x", topLeft.x() }, { "y", topLeft.y() }, { "w", widget->width() }, { "h", widget->height() } };
}

QString hexOf(const std::vector<uint8_t> &bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size())).toHex());
}

class Inspector : public QObject
{
public:
    explicit Inspector(const QString &path)
    {
        QLocalServer::removeServer(path);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        if (!m_server.listen(path))
            qWarning("inspector: cannot listen on %s", qPrintable(path));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *bubble = qobject_cast<ArrowWidget *>(watched))
                m_bubbleShows.append(contentOf(bubble));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void serve(QLocalSocket *socket)
    {
        while (socket->canReadLine()) {
            QStringList words
                = QString::fromUtf8(socket->readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool numbered = false;
            const int id = words.value(0).toInt(&numbered);
            if (numbered)
                words.removeFirst();
            if (words.isEmpty())
                continue;
            if (words.at(0) == QLatin1String("press") && words.size() == 3) {
                press(socket, id, words.at(1).toInt(), words.at(2).toInt(nullptr, 16));
                continue;
            }
            QJsonObject reply = handle(words);
            reply.insert("id", id);
            answer(socket, reply);
        }
    }

    static void answer(QLocalSocket *socket, const QJsonObject &reply)
    {
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }

    QJsonObject handle(const QStringList &words)
    {
        const QString &command = words.at(0);
        const QString argument = words.value(1);
        if (command == QLatin1String("window")) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->inherits("DMainWidget") && top->isVisible()) {
                    QJsonObject reply = rectOf(top);
                    reply.insert("shown", top->isActiveWindow());
                    return reply;
                }
            }
            return { { "shown", false } };
        }
        if (command == QLatin1String("widget") || command == QLatin1String("textwidget")) {
            const bool byText = command == QLatin1String("textwidget");
            const QString text = byText ? QStringList(words.mid(2)).join(QLatin1Char(' ')) : QString();
            int wanted = byText ? 0 : words.value(2).toInt();
            for (QWidget *widget : QApplication::allWidgets()) {
                if (!matches(widget, argument) || !widget->isVisible())
                    continue;
                QJsonObject reply = describe(widget);
                if ((byText && reply.value("text").toString() != text) || wanted-- > 0)
                    continue;
                return reply;
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("homedevice")) {
            for (DHomeDeviceListItem *card : visibleOf<DHomeDeviceListItem>()) {
                if (card->hidName == argument) {
                    QJsonObject reply = rectOf(card);
                    reply.insert("found", true);
                    return reply;
                }
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("key")) {
            for (keyboardPage *view : visibleOf<keyboardPage>()) {
                if (keyboardButCustom *key = view->m_keyButtonMap.value(argument.toInt(), nullptr);
                    key && key->isVisible()) {
                    QJsonObject reply = rectOf(key);
                    reply.insert("found", true);
                    reply.insert("selected", key->m_isSelected);
                    reply.insert("hover", key->m_isHover);
                    return reply;
                }
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("onboardkey")) {
            for (DOnboardPage *view : visibleOf<DOnboardPage>()) {
                if (SoftKeyboardButCustom *key = view->m_keyButtonMap.value(argument.toInt(), nullptr);
                    key && key->isVisible()) {
                    QJsonObject reply = rectOf(key);
                    reply.insert("found", true);
                    reply.insert("selected", view->currentKey() == key);
                    reply.insert("text", key->m_functionText);
                    return reply;
                }
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("mousebutton")) {
            for (DMousePage *view : visibleOf<DMousePage>()) {
                QPushButton *button = view->caption(argument.toInt() & 7);
                if (button && button->isVisible())
                    return describe(button);
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("onboardorder")) {
            QJsonArray keys;
            for (DOnboardPage *view : visibleOf<DOnboardPage>()) {
                for (int usage : view->keyDecList())
                    keys.append(usage);
                break;
            }
            return { { "keys", keys } };
        }
        if (command == QLatin1String("outlines")) {
            QJsonArray keys;
            for (keyboardPage *view : visibleOf<keyboardPage>()) {
                for (keyboardButCustom *key : qAsConst(view->m_keyButtonMap)) {
                    if (key->m_isHover)
                        keys.append(key->m_keyDec);
                }
            }
            return { { "keys", keys } };
        }
        if (command == QLatin1String("bubbles")) {
            QJsonArray shown;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *bubble = qobject_cast<ArrowWidget *>(top);
                if (!bubble || !bubble->isVisible() || (!argument.isEmpty() && contentOf(bubble) != argument))
                    continue;
                QJsonObject entry = rectOf(bubble);
                entry.insert("content", contentOf(bubble));
                shown.append(entry);
            }
            const int shows = argument.isEmpty() ? m_bubbleShows.size() : m_bubbleShows.count(argument);
            return { { "shows", shows }, { "visible", shown } };
        }
        if (command == QLatin1String("resetbubbles")) {
            m_bubbleShows.clear();
            return { { "shows", 0 } };
        }
        if (command == QLatin1String("focus")) {
            QWidget *focus = QApplication::focusWidget();
            return { { "class", focus ? QString::fromLatin1(focus->metaObject()->className()) : QString() },
                { "name", focus ? focus->objectName() : QString() } };
        }
        if (command == QLatin1String("popup")) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup || !popup->isVisible())
                return { { "found", false } };
            return describe(popup);
        }
        if (command == QLatin1String("modal")) {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return { { "found", false } };
            QJsonObject reply = describe(dialog);
            reply.insert("title", dialog->windowTitle());
            return reply;
        }
        if (command == QLatin1String("notice")) {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *notice = qobject_cast<CbNotice *>(widget);
                if (notice && notice->parentWidget() && notice->parentWidget()->inherits(argument.toLatin1()))
                    return { { "found", true }, { "text", notice->text() } };
            }
            return { { "found", false } };
        }
        if (command == QLatin1String("devices")) {
            QJsonArray devices;
            for (int id : hidsim::pluggedDevices())
                devices.append(
                    QJsonObject { { "id", id }, { "model", QString::fromStdString(hidsim::spec(id).model) } });
            return { { "devices", devices } };
        }
        if (command == QLatin1String("written") && words.size() == 3) {
            const auto reports = hidsim::written(argument.toInt(), uint8_t(words.at(2).toInt(nullptr, 16)));
            return { { "count", static_cast<int>(reports.size()) } };
        }
        if (command == QLatin1String("data") && words.size() == 3) {
            const hidsim::DeviceSpec spec = hidsim::spec(argument.toInt());
            const auto found = spec.data.find(words.at(2).toStdString());
            if (found == spec.data.end())
                return { { "found", false } };
            return { { "found", true }, { "hex", hexOf(found->second) } };
        }
        if (command == QLatin1String("datakeys")) {
            QJsonArray keys;
            for (const auto &entry : hidsim::spec(argument.toInt()).data)
                keys.append(QString::fromStdString(entry.first));
            return { { "keys", keys } };
        }
        return { { "error", QStringLiteral("unknown request") } };
    }

    static QString contentOf(const ArrowWidget *bubble)
    {
        const QList<QWidget *> children = bubble->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return children.isEmpty() ? QString() : QString::fromLatin1(children.first()->metaObject()->className());
    }

    // Whether the widget is the last name of the path, inside widgets of the
    // names before it.
    static bool matches(const QWidget *widget, const QString &path)
    {
        const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (names.isEmpty() || widget->objectName() != names.last())
            return false;
        int next = names.size() - 2;
        for (const QWidget *up = widget->parentWidget(); up && next >= 0; up = up->parentWidget()) {
            if (up->objectName() == names.at(next))
                --next;
        }
        return next < 0;
    }

    static QJsonObject describe(QWidget *widget)
    {
        QJsonObject reply = rectOf(widget);
        reply.insert("found", true);
        reply.insert("class", QString::fromLatin1(widget->metaObject()->className()));
        reply.insert("enabled", widget->isEnabled());
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            reply.insert("text", button->text());
            reply.insert("checked", button->isChecked());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            reply.insert("text", label->text());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            reply.insert("text", edit->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            reply.insert("text", combo->currentText());
        } else if (auto *textEdit = qobject_cast<QTextEdit *>(widget)) {
            reply.insert("text", textEdit->toPlainText());
        } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
            // Where the handle is, to press and drag it.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.upsideDown = slider->invertedAppearance();
            option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
            const QRect handle
                = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
            const QPoint centre = slider->mapToGlobal(handle.center());
            reply.insert("handleX", centre.x());
            reply.insert("handleY", centre.y());
            reply.insert("value", slider->value());
            reply.insert("down", slider->isSliderDown());
        } else if (auto *wheel = qobject_cast<SVColorArea *>(widget)) {
            reply.insert("value", int(wheel->m_valueRotate));
            reply.insert("pressed", wheel->m_pressHeld);
        }
        return reply;
    }

    template <typename T> static QList<T *> visibleOf()
    {
        QList<T *> found;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *view = qobject_cast<T *>(widget); view && view->isVisible())
                found.append(view);
        }
        return found;
    }

    // The key report of the configuration interface: length 8, usage at byte 8.
    static hidsim::Report keyReport(int usage)
    {
        hidsim::Report report = hidsim::makeReport(0x04);
        report[5] = 8;
        report[8] = uint8_t(usage);
        return report;
    }

    void press(QLocalSocket *socket, int id, int device, int usage)
    {
        const size_t before = hidsim::written(device, 0x04).size();
        hidsim::injectInput(device, keyReport(usage));
        hidsim::injectInput(device, keyReport(0), 20);
        auto *poll = new QTimer(this);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QPointer<QLocalSocket> target(socket);
        connect(poll, &QTimer::timeout, this, [=] {
            const auto echoes = hidsim::written(device, 0x04);
            int echo = -1;
            for (size_t i = before; i < echoes.size() && echo < 0; ++i) {
                if (echoes[i].bytes[8] != 0)
                    echo = echoes[i].bytes[8];
            }
            if (echo < 0 && clock->elapsed() < 3000)
                return;
            poll->deleteLater();
            if (target)
                answer(target, { { "echo", echo }, { "id", id } });
        });
        poll->start(10);
    }

    QLocalServer m_server;
    // The content class of every bubble shown, in order.
    QStringList m_bubbleShows;
};

void startInspector()
{
    const QString path = qEnvironmentVariable("TAVRIN_SIM_INSPECT");
    if (path.isEmpty())
        return;
    // The channel ends with the application object.
    (new Inspector(path))->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startInspector)
