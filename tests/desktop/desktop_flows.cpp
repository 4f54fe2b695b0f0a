// Desktop flows: tavrin-sim on a real X server with a window manager, driven
// only by real pointer motion, clicks and key presses (XTest through
// xdotool). Each flow checks its outcome in the files the program saves and
// in the simulated devices, never in pixels. Run by run-desktop.sh.

#include "DesktopSession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// HID usages.
const int UsageA = 0x04;
const int UsageF1 = 0x3A;

// The knob's position (0 to 100) a colour wheel takes for a point of its
// ring, reckoned as the wheel does from the angle around its middle; the
// wheel as the channel describes it, the point on the screen.
int ringValueAt(const QJsonObject &wheel, const QPoint &point)
{
    const int cx = (wheel.value("w").toInt() - 1) / 2;
    const int cy = (wheel.value("h").toInt() - 1) / 2;
    const QPoint local = point - QPoint(wheel.value("x").toInt(), wheel.value("y").toInt());
    const double theta = std::atan2(double(local.x() - cx), double(local.y() - cy));
    return int(qBound(0.0, 100.0 / 360.0 * (180.0 + theta * 180.0 / M_PI), 100.0));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text of every file under a folder whose name matches, concatenated.
QByteArray filesText(const QString &folder, const QString &pattern)
{
    QByteArray text;
    QDirIterator it(folder, { pattern }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        text += readAll(it.next());
    return text;
}

} // namespace

class DesktopFlows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopSession> m_session;

    // Starts the program with these simulated devices and waits for its window.
    bool launch(const QStringList &devices)
    {
        m_session = std::make_unique<DesktopSession>(devices);
        if (!m_session->start()) {
            qWarning("%s", qPrintable(m_session->failure()));
            return false;
        }
        return true;
    }

    // Opens the device page of a model from its card on the home page. The
    // device's first answers and the page's loading are the heaviest work of
    // a flow, and a sanitizer build beside other work is slow at them: the
    // waits are a minute.
    bool openDevice(const QString &model)
    {
        const QRect card = m_session->find(QStringLiteral("homedevice ") + model, 60000);
        if (card.isEmpty() || !DesktopSession::click(card.center()))
            return false;
        // The page is ready once the device answered and its tabs show.
        return !m_session->widget(QStringLiteral("pushButton_Led"), 60000).isEmpty();
    }

    // A device's profile file once the page has written it. The page writes
    // it whole while it loads the device, which can end after the page's
    // controls show.
    QByteArray writtenProfile(const QString &folder)
    {
        QByteArray text;
        waitUntil(
            [&] {
                text = filesText(folder, QStringLiteral("tavrinProFile.xml"));
                return !text.isEmpty();
            },
            30000);
        return text;
    }

    // Types a path into the open file dialog's name field and waits until
    // the field shows it. On a busy machine Qt's dialog has been seen to put
    // the bare file name there in place of the typed path; the path is then
    // typed again over it.
    bool typePathIntoDialog(const QString &path)
    {
        const auto focused = [&] {
            return m_session->ask(QStringLiteral("focus")).value("name").toString() == QLatin1String("fileNameEdit");
        };
        const auto shown = [&] { return m_session->textOf(QStringLiteral("fileNameEdit")) == path; };
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!waitUntil(focused, 30000))
                return false;
            if (attempt > 0 && !DesktopSession::pressKey(QStringLiteral("ctrl+a")))
                return false;
            if (!DesktopSession::typeText(path))
                return false;
            if (waitUntil(shown, 20000))
                return true;
        }
        return false;
    }

    int writtenCount(int device, const QString &command)
    {
        return m_session->ask(QStringLiteral("written %1 %2").arg(device).arg(command)).value("count").toInt();
    }

    QList<QRect> visibleBubbles()
    {
        QList<QRect> rects;
        for (const QJsonValue &value : m_session->ask(QStringLiteral("bubbles")).value("visible").toArray()) {
            const QJsonObject bubble = value.toObject();
            rects.append(QRect(bubble.value("x").toInt(), bubble.value("y").toInt(), bubble.value("w").toInt(),
                bubble.value("h").toInt()));
        }
        return rects;
    }

    // Whether one bubble is shown, and it points at the key from above.
    bool bubbleOnlyOver(const QRect &key)
    {
        const QList<QRect> bubbles = visibleBubbles();
        if (bubbles.size() != 1)
            return false;
        const QRect &bubble = bubbles.first();
        return bubble.left() <= key.center().x() && key.center().x() <= bubble.right()
            && bubble.bottom() <= key.top() + 4 && bubble.bottom() >= key.top() - 40;
    }

    QList<int> outlinedKeys()
    {
        QList<int> keys;
        for (const QJsonValue &value : m_session->ask(QStringLiteral("outlines")).value("keys").toArray())
            keys.append(value.toInt());
        return keys;
    }

    // Plugs a KBD101RGB beside the shown mouse, while the pointer may hold a
    // control of the mouse down, and waits until the page shows the
    // keyboard's key A; the keyboard's device number, or 0.
    int plugKeyboardBesideMouse()
    {
        if (!m_session->setDevices({ QStringLiteral("MSD001"), QStringLiteral("KBD101RGB") })
            || m_session->key(UsageA, 60000).isEmpty())
            return 0;
        return m_session->device(QStringLiteral("KBD101RGB"));
    }

    // Input is handled in order: once key A shows the pointer's hover, the
    // moves and the release before it have been handled.
    bool inputHandledUpToKeyA()
    {
        const QRect keyA = m_session->key(UsageA);
        return DesktopSession::moveTo(keyA.center())
            && QTest::qWaitFor([&] { return outlinedKeys().contains(UsageA); }, 30000);
    }

    // Glides the pointer over the keys in turn and rests on the last one for
    // two seconds: each key shows its bubble as the pointer reaches it, and the
    // last one's bubble is shown once and stays while the pointer rests. In
    // the key view no other key keeps its hover outline.
    void hoverAndRest(const QList<int> &usages, bool onboard)
    {
        QList<QRect> keys;
        for (int usage : usages) {
            keys.append(onboard ? m_session->onboardKey(usage) : m_session->key(usage));
            QVERIFY2(!keys.last().isEmpty(), qPrintable(QStringLiteral("key %1 not shown").arg(usage)));
        }
        QVERIFY(DesktopSession::moveTo(keys.first().center()));
        for (int i = 1; i + 1 < keys.size(); ++i)
            QVERIFY(DesktopSession::glide(keys.at(i - 1).center(), keys.at(i).center(), 4));
        const QRect &beforeLast = keys.at(keys.size() - 2);
        QTRY_VERIFY2_WITH_TIMEOUT(
            bubbleOnlyOver(beforeLast), "the bubble does not follow the pointer to the key it rests on", 30000);
        const int shows = m_session->ask(QStringLiteral("bubbles")).value("shows").toInt();
        const QRect &last = keys.last();
        QVERIFY(DesktopSession::glide(beforeLast.center(), last.center(), 4));
        QTRY_VERIFY2_WITH_TIMEOUT(bubbleOnlyOver(last), "no bubble over the key the pointer rests on", 30000);
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 2000) {
            QVERIFY2(bubbleOnlyOver(last),
                qPrintable(QStringLiteral("the bubble left its key after %1 ms of rest").arg(rest.elapsed())));
            if (!onboard) {
                const QList<int> outlined = outlinedKeys();
                QStringList names;
                for (int usage : outlined)
                    names.append(QString::number(usage, 16));
                QVERIFY2(outlined.isEmpty() || outlined == QList<int> { usages.last() },
                    qPrintable(QStringLiteral("keys with a hover outline after %1 ms of rest: %2")
                                   .arg(rest.elapsed())
                                   .arg(names.join(QLatin1Char(' ')))));
            }
            QTest::qWait(50);
        }
        QCOMPARE(m_session->ask(QStringLiteral("bubbles")).value("shows").toInt(), shows + 1);
    }

    // Gives the selected key the F1 key through the remap editor.
    void remapToF1(bool withOk)
    {
        QVERIFY(m_session->clickWidget(QStringLiteral("toolButton_RemapKey")));
        QVERIFY(m_session->clickWidget(QStringLiteral("lineEdit_changForKey")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->ask(QStringLiteral("focus")).value("name").toString(),
            QStringLiteral("lineEdit_changForKey"), 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("F1")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->textOf(QStringLiteral("lineEdit_changForKey")), QStringLiteral("F1"), 30000);
        if (withOk)
            QVERIFY(m_session->clickWidget(QStringLiteral("page_RemapKey/pushButton_OK")));
    }

    // The function item of a key in a layer or profile file (the element of
    // the key that has an operation type): its element's text.
    static QString keyItem(const QByteArray &fileText, int usage)
    {
        const QRegularExpression item(QStringLiteral("<[^<>]*keyCode=\"%1\"[^<>]*>").arg(usage));
        auto matches = item.globalMatch(QString::fromUtf8(fileText));
        while (matches.hasNext()) {
            const QString element = matches.next().captured(0);
            if (element.contains(QLatin1String("operateType=")))
                return element;
        }
        return {};
    }

private slots:
    void cleanup() { m_session.reset(); }

    // Light mode Wave with "Light Synchronize" ticked: the keyboard receives
    // the light stream's frames.
    void lightWaveSynchronize()
    {
        QVERIFY(launch({ QStringLiteral("KBD101RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD101RGB")));
        const int keyboard = m_session->device(QStringLiteral("KBD101RGB"));
        QVERIFY(keyboard > 0);
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_Led")));
        QVERIFY(m_session->clickWidget(QStringLiteral("toolButton_Wave")));
        QVERIFY(m_session->clickWidget(QStringLiteral("checkBox_LightSynchronize")));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("widget checkBox_LightSynchronize")).value("checked").toBool(), 30000);
        const int before = writtenCount(keyboard, QStringLiteral("0F"));
        QTRY_VERIFY_WITH_TIMEOUT(writtenCount(keyboard, QStringLiteral("0F")) >= before + 10, 30000);
    }

    // Adds a profile, switches to it, renames it and switches back: the
    // profile file holds the new profile under its new name, and the page
    // shows the profile switched to.
    void profileAddRenameSwitch()
    {
        QVERIFY(launch({ QStringLiteral("KBD101RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD101RGB")));
        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/KBD101RGB");
        const auto profiles = [&] { return filesText(folder, QStringLiteral("tavrinProFile.xml")); };
        QTRY_VERIFY_WITH_TIMEOUT(profiles().contains("Profile1"), 30000);
        QVERIFY(!profiles().contains("Profile2"));

        QVERIFY(m_session->clickWidget(QStringLiteral("label_currentProfileName")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_Add")));
        QTRY_VERIFY_WITH_TIMEOUT(profiles().contains("\"Profile2\""), 30000);

        QVERIFY(m_session->clickText(QStringLiteral("label_ProfileName"), QStringLiteral("Profile2")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->textOf(QStringLiteral("label_currentProfileName")), QStringLiteral("Profile2"), 30000);

        QVERIFY(m_session->clickWidget(QStringLiteral("page_profileModify/textEdit_profileName")));
        QVERIFY(DesktopSession::pressKey(QStringLiteral("ctrl+a")));
        QVERIFY(DesktopSession::typeText(QStringLiteral("Desk Flow")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->textOf(QStringLiteral("page_profileModify/textEdit_profileName")),
            QStringLiteral("Desk Flow"), 30000);
        QVERIFY(m_session->clickWidget(QStringLiteral("page_profileModify/pushButton_OK")));
        QTRY_VERIFY_WITH_TIMEOUT(profiles().contains("\"Desk Flow\""), 30000);
        QVERIFY(!profiles().contains("\"Profile2\""));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->textOf(QStringLiteral("label_currentProfileName")), QStringLiteral("Desk Flow"), 30000);

        QVERIFY(m_session->clickText(QStringLiteral("label_ProfileName"), QStringLiteral("Profile1")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->textOf(QStringLiteral("label_currentProfileName")), QStringLiteral("Profile1"), 30000);
        QVERIFY(profiles().contains("\"Desk Flow\""));
    }

    // A profile row's "..." -> Export opens the folder dialog; while it is
    // open a mouse arrives and the page moves to it. Answering the dialog
    // then, with a folder or by cancelling it, writes no file, and the
    // program runs on.
    void profileExportDialogAcrossAnArrival_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("a folder chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void profileExportDialogAcrossAnArrival()
    {
        QFETCH(bool, choose);
        QTemporaryDir target;
        QVERIFY(target.isValid());
        QVERIFY(launch({ QStringLiteral("KBD101RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD101RGB")));
        QVERIFY(m_session->clickWidget(QStringLiteral("label_currentProfileName")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_ProfileOperate")));
        QVERIFY(m_session->clickWidget(QStringLiteral("proFileOperateMenuToolWidget/label_Export")));
        const auto modalClass = [&] { return m_session->ask(QStringLiteral("modal")).value("class").toString(); };
        QTRY_COMPARE_WITH_TIMEOUT(modalClass(), QStringLiteral("QFileDialog"), 30000);

        QVERIFY(m_session->setDevices({ QStringLiteral("KBD101RGB"), QStringLiteral("MSD001") }));
        QVERIFY(!m_session->find(QStringLiteral("mousebutton 2"), 60000).isEmpty());
        QCOMPARE(modalClass(), QStringLiteral("QFileDialog"));
        if (choose) {
            QTRY_COMPARE_WITH_TIMEOUT(m_session->ask(QStringLiteral("focus")).value("name").toString(),
                QStringLiteral("fileNameEdit"), 30000);
            QVERIFY(typePathIntoDialog(target.path()));
            QTRY_COMPARE_WITH_TIMEOUT(m_session->textOf(QStringLiteral("fileNameEdit")), target.path(), 30000);
            QVERIFY(DesktopSession::pressKey(QStringLiteral("Return")));
        } else {
            QVERIFY(DesktopSession::pressKey(QStringLiteral("Escape")));
        }
        // The program answers, with no dialog open any more.
        const auto answers = [&] { return m_session->ask(QStringLiteral("modal")).contains("found"); };
        QTRY_VERIFY2_WITH_TIMEOUT(answers(), "the program no longer answers", 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_session->ask(QStringLiteral("modal")).value("found").toBool(), 30000);
        QVERIFY(m_session->ask(QStringLiteral("window")).contains("x"));
        QVERIFY(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(m_session->ask(QStringLiteral("notice DDevicePage")).value("text").toString(),
            choose ? QStringLiteral("Export profile failed") : QStringLiteral("Please select save directory first"));
    }

    // Gives a mouse button the function of the F1 key: the profile file holds
    // the button's item and the simulated mouse was sent it.
    void mouseButtonFunction()
    {
        QVERIFY(launch({ QStringLiteral("MSD001") }));
        QVERIFY(openDevice(QStringLiteral("MSD001")));
        const int mouse = m_session->device(QStringLiteral("MSD001"));
        QVERIFY(mouse > 0);
        // "Forward_L", button code 16.
        const QRect button = m_session->find(QStringLiteral("mousebutton 2"));
        QVERIFY(!button.isEmpty());
        QVERIFY(DesktopSession::click(button.center()));
        QVERIFY(m_session->clickWidget(QStringLiteral("toolButton_RemapKey")));
        QVERIFY(m_session->clickWidget(QStringLiteral("lineEdit_changForKey")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->ask(QStringLiteral("focus")).value("name").toString(),
            QStringLiteral("lineEdit_changForKey"), 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("F1")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->textOf(QStringLiteral("lineEdit_changForKey")), QStringLiteral("F1"), 30000);
        QVERIFY(m_session->clickWidget(QStringLiteral("page_RemapKey/pushButton_OK")));

        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/MSD001");
        QTRY_VERIFY_WITH_TIMEOUT(
            filesText(folder, QStringLiteral("tavrinProFile.xml")).contains("keyCode=\"16\""), 30000);
        const auto dataKeys = [&] {
            QStringList keys;
            for (const QJsonValue &key :
                m_session->ask(QStringLiteral("datakeys %1").arg(mouse)).value("keys").toArray())
                keys.append(key.toString());
            return keys;
        };
        // The device keeps a button's function under its position.
        QTRY_VERIFY2_WITH_TIMEOUT(
            dataKeys().contains(QStringLiteral("mouseButton2")), qPrintable(dataKeys().join(' ')), 30000);
        const QByteArray payload = QByteArray::fromHex(
            m_session->ask(QStringLiteral("data %1 mouseButton2").arg(mouse)).value("hex").toString().toLatin1());
        QVERIFY2(payload.contains(char(UsageF1)), payload.toHex().constData());
    }

    // Downloads a picture to the screen of the simulated LCD keyboard: the
    // picture is chosen in the file dialog by typing its path, and the
    // keyboard's screen shows a frame afterwards.
    void lcdPictureDownload()
    {
        QTemporaryDir pictures;
        const QString picture = pictures.filePath(QStringLiteral("screen.png"));
        QImage image(160, 96, QImage::Format_RGB32);
        image.fill(QColor(20, 140, 220));
        QVERIFY(image.save(picture));

        QVERIFY(launch({ QStringLiteral("KBD104BTRGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD104BTRGB")));
        const int keyboard = m_session->device(QStringLiteral("KBD104BTRGB"));
        QVERIFY(keyboard > 0);
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_PerformanceChang")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OpenPicture")));
        // The file dialog takes a typed path.
        QVERIFY(!m_session->widget(QStringLiteral("fileNameEdit")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("focus")).value("name").toString(), QStringLiteral("fileNameEdit"), 30000);
        QVERIFY(typePathIntoDialog(picture));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->textOf(QStringLiteral("fileNameEdit")), picture, 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Return")));
        QTRY_VERIFY_WITH_TIMEOUT(m_session->widget(QStringLiteral("fileNameEdit"), 0).isEmpty(), 30000);

        const auto shownFrames = [&] {
            QStringList shown;
            for (const QJsonValue &key :
                m_session->ask(QStringLiteral("datakeys %1").arg(keyboard)).value("keys").toArray()) {
                if (key.toString().startsWith(QLatin1String("lcdShown")))
                    shown.append(key.toString());
            }
            return shown;
        };
        QVERIFY(shownFrames().isEmpty());
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_DownloadImage")));
        QTRY_VERIFY_WITH_TIMEOUT(!shownFrames().isEmpty(), 120000);
    }

    // The on-board view's "?" help bubble stays open while the pointer rests
    // on the button, and closes when the pointer leaves it.
    void onboardHelpBubble()
    {
        QVERIFY(launch({ QStringLiteral("KBD100RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD100RGB")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OnboardMode")));
        const QRect help = m_session->widget(QStringLiteral("toolButton_Explain"));
        QVERIFY(!help.isEmpty());
        QVERIFY(DesktopSession::moveTo(help.center() + QPoint(0, 80)));
        m_session->ask(QStringLiteral("resetbubbles"));
        QVERIFY(DesktopSession::glide(help.center() + QPoint(0, 80), help.center()));
        // Only the help's bubble counts: the pointer may cross keys on its way.
        const auto helpBubbles = [&] { return m_session->ask(QStringLiteral("bubbles onboardExplainDia")); };
        const auto visibleBubbles = [&] { return helpBubbles().value("visible").toArray().size(); };
        QTRY_COMPARE_WITH_TIMEOUT(visibleBubbles(), 1, 30000);
        // Resting on the button: the bubble stays, and is not shown again.
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 1500) {
            QVERIFY2(visibleBubbles() == 1,
                qPrintable(QStringLiteral("the help bubble closed while the pointer rested on its button after %1 ms "
                                          "(%2 shows)")
                               .arg(rest.elapsed())
                               .arg(helpBubbles().value("shows").toInt())));
            QTest::qWait(50);
        }
        QCOMPARE(helpBubbles().value("shows").toInt(), 1);
        QVERIFY(DesktopSession::moveTo(help.center() + QPoint(0, 80)));
        QTRY_COMPARE_WITH_TIMEOUT(visibleBubbles(), 0, 30000);
    }

    // A key of the on-board view that has a function, emptied from the menu
    // its right button opens while the pointer rests on it: the key's bubble
    // then says "Empty", and the layer file no longer holds the key.
    void onboardEmptyKeyBubble()
    {
        QVERIFY(launch({ QStringLiteral("KBD100RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD100RGB")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OnboardMode")));
        const int usageA = 0x04;
        const auto keyText
            = [&] { return m_session->ask(QStringLiteral("onboardkey %1").arg(usageA)).value("text").toString(); };
        QTRY_COMPARE_WITH_TIMEOUT(keyText(), QStringLiteral("A"), 30000);
        const QRect keyA = m_session->onboardKey(usageA);
        QVERIFY(!keyA.isEmpty());
        const auto bubbleFunction
            = [&] { return m_session->textOf(QStringLiteral("onboardKeyboardKeyTool/label_Function")); };
        QVERIFY(DesktopSession::moveTo(keyA.center()));
        QTRY_COMPARE_WITH_TIMEOUT(bubbleFunction(), QStringLiteral("A"), 30000);

        QVERIFY(DesktopSession::rightClick(keyA.center()));
        QTRY_VERIFY_WITH_TIMEOUT(m_session->ask(QStringLiteral("popup")).value("found").toBool(), 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Down")));
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Return")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_session->ask(QStringLiteral("popup")).value("found").toBool(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(keyText(), QString(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(bubbleFunction(), QStringLiteral("Empty"), 30000);
        QVERIFY(bubbleOnlyOver(keyA));
        const QByteArray layer = filesText(m_session->appData(), QStringLiteral("OnboardDefaultProFile.xml"));
        QVERIFY(!layer.isEmpty());
        QVERIFY2(keyItem(layer, usageA).isEmpty(), qPrintable(keyItem(layer, usageA)));
    }

    // Records a macro from real key presses in the window and binds it to a
    // key: the macro file holds the presses and releases in order, the profile
    // file the key's binding.
    void macroRecordAndBind()
    {
        QVERIFY(launch({ QStringLiteral("KBD101RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD101RGB")));
        const QString macroFile = m_session->appData() + QStringLiteral("/UserConfig/tavrinMacro.xml");
        QVERIFY(m_session->clickWidget(QStringLiteral("DMainWidget/pushButton_Macro")));
        QVERIFY(m_session->clickWidget(QStringLiteral("DMacroPage/pushButton_Add")));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(macroFile).contains("\"Macro1\""), 30000);
        QVERIFY(m_session->clickText(QStringLiteral("label_MacroName"), QStringLiteral("Macro1")));
        QVERIFY(m_session->clickWidget(QStringLiteral("frame_Record")));
        QVERIFY(DesktopSession::typeText(QStringLiteral("ab")));
        QVERIFY(m_session->clickWidget(QStringLiteral("frame_Record")));
        // a (usage 4) and b (5), each pressed and released, in that order.
        const QRegularExpression recorded(
            QStringLiteral(
                "keyCode=\"4\"[^>]*down.*keyCode=\"4\"[^>]*up.*keyCode=\"5\"[^>]*down.*keyCode=\"5\"[^>]*up"),
            QRegularExpression::DotMatchesEverythingOption);
        QTRY_VERIFY2_WITH_TIMEOUT(
            recorded.match(QString::fromUtf8(readAll(macroFile))).hasMatch(), readAll(macroFile).constData(), 30000);

        // Bound to G on the device page: the profile file's item of G plays
        // macro 1 once.
        const int usageG = 0x0A;
        QVERIFY(m_session->clickWidget(QStringLiteral("DMainWidget/pushButton_Device")));
        const QRect keyG = m_session->key(usageG);
        QVERIFY(!keyG.isEmpty());
        QVERIFY(DesktopSession::click(keyG.center()));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("key %1").arg(usageG)).value("selected").toBool(), 30000);
        QVERIFY(m_session->clickWidget(QStringLiteral("toolButton_Macro")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->textOf(QStringLiteral("comboBox_Macro")), QStringLiteral("Macro1"), 30000);
        QVERIFY(m_session->clickWidget(QStringLiteral("page_Macro/pushButton_OK")));
        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/KBD101RGB");
        const auto itemOfG = [&] { return keyItem(filesText(folder, QStringLiteral("tavrinProFile.xml")), usageG); };
        QTRY_VERIFY_WITH_TIMEOUT(!itemOfG().isEmpty(), 30000);
        QVERIFY2(itemOfG().contains(QStringLiteral("operateType=\"1\""))
                && itemOfG().contains(QStringLiteral("Value=\"1\"")),
            qPrintable(itemOfG()));
    }

    // Hover across Q W E R, rest on T, click it and remap it to F1: the
    // profile file holds the item and the keyboard's T is answered with F1.
    void keyRemap()
    {
        QVERIFY(launch({ QStringLiteral("KBD101RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD101RGB")));
        const int keyboard = m_session->device(QStringLiteral("KBD101RGB"));
        QVERIFY(keyboard > 0);
        const int usageT = 0x17;
        hoverAndRest({ 0x14, 0x1A, 0x08, 0x15, usageT }, false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(DesktopSession::click(m_session->key(usageT).center()));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("key %1").arg(usageT)).value("selected").toBool(), 30000);
        remapToF1(true);
        if (QTest::currentTestFailed())
            return;

        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/KBD101RGB");
        QTRY_VERIFY_WITH_TIMEOUT(
            !keyItem(filesText(folder, QStringLiteral("tavrinProFile.xml")), usageT).isEmpty(), 30000);
        const QString item = keyItem(filesText(folder, QStringLiteral("tavrinProFile.xml")), usageT);
        QVERIFY2(item.contains(QStringLiteral("operateType=\"0\"")) && item.contains(QStringLiteral("Value=\"58\"")),
            qPrintable(item));
        // The channel waits 3 s for the program's answer to the keyboard's T
        // and says -1 when none came; a busy machine can take longer, so T is
        // pressed again while there is no answer (a wrong one fails at once).
        QJsonObject answer;
        QElapsedTimer pressing;
        pressing.start();
        do {
            answer = m_session->ask(QStringLiteral("press %1 %2").arg(keyboard).arg(usageT, 0, 16));
        } while (answer.value("echo").toInt(-1) == -1 && pressing.elapsed() < 30000);
        QCOMPARE(answer.value("echo").toInt(), UsageF1);
        const QList<int> outlined = outlinedKeys();
        QVERIFY(outlined.isEmpty() || outlined == QList<int> { usageT });
    }

    // The same in the on-board view on layer FN1, then Download: the
    // keyboard's FN1 layer gives T the F1 key.
    void onboardFn1Remap()
    {
        QVERIFY(launch({ QStringLiteral("KBD100RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD100RGB")));
        const int keyboard = m_session->device(QStringLiteral("KBD100RGB"));
        QVERIFY(keyboard > 0);
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OnboardMode")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_FN1")));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("widget pushButton_FN1")).value("checked").toBool(), 30000);
        const int usageT = 0x17;
        hoverAndRest({ 0x14, 0x1A, 0x08, 0x15, usageT }, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(DesktopSession::click(m_session->onboardKey(usageT).center()));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_session->ask(QStringLiteral("onboardkey %1").arg(usageT)).value("selected").toBool(), 30000);
        // On-board keys take the key as soon as it is pressed.
        remapToF1(false);
        if (QTest::currentTestFailed())
            return;
        const auto layerItem
            = [&] { return keyItem(filesText(m_session->appData(), QStringLiteral("OnboardFN1ProFile.xml")), usageT); };
        QTRY_VERIFY_WITH_TIMEOUT(layerItem().contains(QStringLiteral("Value=\"58\"")), 30000);

        const QJsonArray order = m_session->ask(QStringLiteral("onboardorder")).value("keys").toArray();
        const int position = order.toVariantList().indexOf(usageT);
        QVERIFY(position >= 0);
        QVERIFY(m_session->clickWidget(QStringLiteral("toolButton_OnboardDownload")));
        const auto entryOfT = [&] {
            const QByteArray layer
                = QByteArray::fromHex(m_session->ask(QStringLiteral("data %1 onboardLayer1").arg(keyboard))
                                          .value("hex")
                                          .toString()
                                          .toLatin1());
            return layer.mid(position * 4, 4);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(entryOfT().size() == 4 && entryOfT().at(0) == 0 && entryOfT().contains(char(UsageF1)),
            entryOfT().toHex().constData(), 120000);
    }

    // The on-board menu left open on a keyboard when a mouse arrives and
    // the page moves to it: the menu's window goes with the keyboard, and
    // the keyboard's on-board files stay as they were.
    void onboardMenuGoesWithItsDevice()
    {
        QVERIFY(launch({ QStringLiteral("KBD100RGB") }));
        QVERIFY(openDevice(QStringLiteral("KBD100RGB")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OnboardMode")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_OnboardMoreOperate")));
        const QString menuItem = QStringLiteral("onboardProfileMenuToolWidget/label_CreateNew");
        QVERIFY(!m_session->widget(menuItem).isEmpty());
        const QByteArray onboardFiles = filesText(m_session->appData(), QStringLiteral("Onboard*.xml"));
        QVERIFY(!onboardFiles.isEmpty());

        QVERIFY(m_session->setDevices({ QStringLiteral("KBD100RGB"), QStringLiteral("MSD001") }));
        QVERIFY(!m_session->find(QStringLiteral("mousebutton 2"), 60000).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_session->widget(menuItem, 0).isEmpty(), 30000);
        QCOMPARE(filesText(m_session->appData(), QStringLiteral("Onboard*.xml")), onboardFiles);
    }

    // A DPI slider of the mouse held down with the real pointer while a
    // keyboard arrives and the page moves to it: dragging on and letting go
    // saves nothing in the mouse's file and sends no DPI table to the
    // keyboard.
    void dpiDragHeldAcrossAHotPlug()
    {
        QVERIFY(launch({ QStringLiteral("MSD001") }));
        QVERIFY(openDevice(QStringLiteral("MSD001")));
        const auto slider = [&] { return m_session->ask(QStringLiteral("widget horizontalSlider_X")); };
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("found").toBool(), 30000);
        const QJsonObject start = slider();
        const QPoint handle(start.value("handleX").toInt(), start.value("handleY").toInt());
        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/MSD001");
        const QByteArray profile = writtenProfile(folder);
        QVERIFY(!profile.isEmpty());

        QVERIFY(DesktopSession::press(handle));
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("down").toBool(), 30000);
        const QPoint away = handle + QPoint(start.value("value").toInt() > 25 ? -60 : 60, 0);
        QVERIFY(DesktopSession::glide(handle, away, 6));
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("value").toInt() != start.value("value").toInt(), 30000);

        const int keyboard = plugKeyboardBesideMouse();
        QVERIFY(keyboard > 0);
        const int dpiReports = writtenCount(keyboard, QStringLiteral("41"));
        QVERIFY(DesktopSession::glide(away, handle, 6));
        QVERIFY(DesktopSession::release());
        QVERIFY(inputHandledUpToKeyA());
        QCOMPARE(writtenCount(keyboard, QStringLiteral("41")), dpiReports);
        QCOMPARE(filesText(folder, QStringLiteral("tavrinProFile.xml")), profile);
    }

    // The mouse's polling-rate handle held down with the real pointer while
    // a keyboard arrives and the page moves to it: dragging on and letting
    // go sends the keyboard no polling rate and changes neither the
    // keyboard's file (where the first feature is a keyboard setting) nor the
    // mouse's.
    void pollingDragHeldAcrossAHotPlug()
    {
        QVERIFY(launch({ QStringLiteral("MSD001") }));
        QVERIFY(openDevice(QStringLiteral("MSD001")));
        QVERIFY(m_session->clickWidget(QStringLiteral("pushButton_MousePerformance")));
        const auto slider = [&] { return m_session->ask(QStringLiteral("widget horizontalSlider_RateReturn")); };
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("found").toBool(), 30000);
        const QJsonObject start = slider();
        const QPoint handle(start.value("handleX").toInt(), start.value("handleY").toInt());
        // One rate step and a little more, towards the side with room.
        const int step = start.value("w").toInt() / 3 + 10;
        const QPoint away = handle + QPoint(start.value("value").toInt() >= 2 ? -step : step, 0);

        QVERIFY(DesktopSession::press(handle));
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("down").toBool(), 30000);
        QVERIFY(DesktopSession::glide(handle, away, 6));
        QTRY_VERIFY_WITH_TIMEOUT(slider().value("value").toInt() != start.value("value").toInt(), 30000);

        const int keyboard = plugKeyboardBesideMouse();
        QVERIFY(keyboard > 0);
        const QString mouseFolder = m_session->appData() + QStringLiteral("/UserConfig/MSD001");
        const QString keyboardFolder = m_session->appData() + QStringLiteral("/UserConfig/KBD101RGB");
        const QByteArray mouseProfile = writtenProfile(mouseFolder);
        const QByteArray keyboardProfile = writtenProfile(keyboardFolder);
        QVERIFY(!mouseProfile.isEmpty());
        QVERIFY(!keyboardProfile.isEmpty());
        const int rateReports = writtenCount(keyboard, QStringLiteral("46"));

        QVERIFY(DesktopSession::glide(away, handle, 6));
        QVERIFY(DesktopSession::glide(handle, away, 6));
        QVERIFY(DesktopSession::release());
        QVERIFY(inputHandledUpToKeyA());
        QCOMPARE(writtenCount(keyboard, QStringLiteral("46")), rateReports);
        QCOMPARE(filesText(keyboardFolder, QStringLiteral("tavrinProFile.xml")), keyboardProfile);
        QCOMPARE(filesText(mouseFolder, QStringLiteral("tavrinProFile.xml")), mouseProfile);
    }

    // The mouse's DPI colour ring dragged with the real pointer, the right
    // button clicked while the left one holds it: the drag goes on, nothing
    // is saved or sent before the left button is let go, and the level's
    // colour is saved and sent then.
    void dpiRingRightClickDuringADrag()
    {
        QVERIFY(launch({ QStringLiteral("MSD001") }));
        QVERIFY(openDevice(QStringLiteral("MSD001")));
        const int mouse = m_session->device(QStringLiteral("MSD001"));
        QVERIFY(mouse >= 0);
        const auto ring = [&] { return m_session->ask(QStringLiteral("widget frame_Color/svColorArea")); };
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("found").toBool(), 30000);
        const QJsonObject shown = ring();
        const QPoint origin(shown.value("x").toInt(), shown.value("y").toInt());
        // The ring's bottom, right and top.
        const QPoint bottom = origin + QPoint(80, 152);
        const QPoint right = origin + QPoint(152, 80);
        const QPoint top = origin + QPoint(80, 8);
        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/MSD001");
        const QByteArray profile = writtenProfile(folder);
        QVERIFY(!profile.isEmpty());
        const int dpiReports = writtenCount(mouse, QStringLiteral("41"));

        QVERIFY(DesktopSession::press(bottom));
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("pressed").toBool(), 30000);
        const int pressedAt = ring().value("value").toInt();
        QVERIFY(DesktopSession::glide(bottom, right, 6));
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("value").toInt() != pressedAt, 30000);
        // The knob has followed the pointer to the ring's right, so every
        // move before the click is handled: a change after the click comes
        // from the moves after it.
        QTRY_COMPARE_WITH_TIMEOUT(ring().value("value").toInt(), ringValueAt(shown, right), 30000);
        QVERIFY(DesktopSession::rightClick(right));
        const int clickedAt = ring().value("value").toInt();
        QVERIFY(DesktopSession::glide(right, top, 6));
        // The moves after the click are handled, so the click was too.
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("value").toInt() != clickedAt, 30000);
        QCOMPARE(writtenCount(mouse, QStringLiteral("41")), dpiReports);
        QCOMPARE(filesText(folder, QStringLiteral("tavrinProFile.xml")), profile);
        QVERIFY(ring().value("pressed").toBool());

        QVERIFY(DesktopSession::release());
        QTRY_VERIFY_WITH_TIMEOUT(!ring().value("pressed").toBool(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(writtenCount(mouse, QStringLiteral("41")) > dpiReports, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(filesText(folder, QStringLiteral("tavrinProFile.xml")) != profile, 30000);
    }

    // The mouse's DPI colour ring dragged with the real pointer while its red
    // field has the keyboard focus; the Menu key opens the field's context
    // menu, which takes the pointer, and the button is let go over the menu.
    // The ring lets go all the same: the level's colour as dragged is saved
    // and sent then, once, and a green component typed afterwards is saved
    // and sent once.
    void dpiRingReleaseTakenByAMenu()
    {
        QVERIFY(launch({ QStringLiteral("MSD001") }));
        QVERIFY(openDevice(QStringLiteral("MSD001")));
        const int mouse = m_session->device(QStringLiteral("MSD001"));
        QVERIFY(mouse >= 0);
        const auto ring = [&] { return m_session->ask(QStringLiteral("widget DmouseConfigView/svColorArea")); };
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("found").toBool(), 30000);
        const QJsonObject shown = ring();
        const QPoint origin(shown.value("x").toInt(), shown.value("y").toInt());
        // The ring's bottom and right.
        const QPoint bottom = origin + QPoint(80, 152);
        const QPoint right = origin + QPoint(152, 80);
        const auto focused = [&] { return m_session->ask(QStringLiteral("focus")).value("name").toString(); };
        const auto menuOpen = [&] { return m_session->ask(QStringLiteral("popup")).value("found").toBool(); };
        const QString folder = m_session->appData() + QStringLiteral("/UserConfig/MSD001");
        const auto profile = [&] { return filesText(folder, QStringLiteral("tavrinProFile.xml")); };
        // A component of the active level's colour in the DPI table the mouse
        // holds (0 red, 1 green, 2 blue); -1 before it holds one.
        const auto held = [&](int component) {
            const QByteArray table = QByteArray::fromHex(
                m_session->ask(QStringLiteral("data %1 mouseDpi").arg(mouse)).value("hex").toString().toLatin1());
            const int at = table.isEmpty() ? -1 : 1 + 6 * quint8(table.at(0)) + 3 + component;
            return at > 0 && at < table.size() ? int(quint8(table.at(at))) : -1;
        };
        const QRect red = m_session->widget(QStringLiteral("DmouseConfigView/lineEdit_R"));
        QVERIFY(!red.isEmpty());
        QVERIFY(DesktopSession::click(red.center()));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("lineEdit_R"), 30000);
        const QByteArray before = writtenProfile(folder);
        QVERIFY(!before.isEmpty());
        const int dpiReports = writtenCount(mouse, QStringLiteral("41"));

        QVERIFY(DesktopSession::press(bottom));
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("pressed").toBool(), 30000);
        const int pressedAt = ring().value("value").toInt();
        QVERIFY(DesktopSession::glide(bottom, right, 6));
        QTRY_VERIFY_WITH_TIMEOUT(ring().value("value").toInt() != pressedAt, 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Menu")));
        QTRY_VERIFY_WITH_TIMEOUT(menuOpen(), 30000);
        QCOMPARE(writtenCount(mouse, QStringLiteral("41")), dpiReports);
        QCOMPARE(profile(), before);
        QVERIFY(DesktopSession::release());
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!menuOpen(), 30000);

        // The level's colour as dragged, saved and sent; the ring let go.
        QTRY_COMPARE_WITH_TIMEOUT(writtenCount(mouse, QStringLiteral("41")), dpiReports + 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(profile() != before, 30000);
        QVERIFY(!ring().value("pressed").toBool());
        const QByteArray dragged = profile();

        // A green component typed into its field (Tab selects the field's
        // text, a digit replaces it), then a blue one: once the mouse holds
        // the blue, every report sent for the green has been written.
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Tab")));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("lineEdit_G"), 30000);
        const int green = m_session->textOf(QStringLiteral("DmouseConfigView/lineEdit_G")) == "7" ? 8 : 7;
        QVERIFY(DesktopSession::typeText(QString::number(green)));
        QTRY_COMPARE_WITH_TIMEOUT(held(1), green, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(profile() != dragged, 30000);
        QVERIFY(DesktopSession::pressKey(QStringLiteral("Tab")));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("lineEdit_B"), 30000);
        const int blue = m_session->textOf(QStringLiteral("DmouseConfigView/lineEdit_B")) == "5" ? 6 : 5;
        QVERIFY(DesktopSession::typeText(QString::number(blue)));
        QTRY_COMPARE_WITH_TIMEOUT(held(2), blue, 30000);
        QCOMPARE(held(1), green);
        QCOMPARE(writtenCount(mouse, QStringLiteral("41")), dpiReports + 3);
    }
};

QTEST_GUILESS_MAIN(DesktopFlows)
#include "desktop_flows.moc"
