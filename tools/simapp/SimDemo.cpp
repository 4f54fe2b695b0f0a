// Demonstration driver of tavrin-sim, for screenshots under a virtual display.
//
// With TAVRIN_SIM_SHOTS=<folder> set, the program walks through a fixed tour
// once its main window shows the devices of the start:
//   home.png          the home page with the devices of the start
//   home-plugged.png  the home page after one more device was plugged
//                     (TAVRIN_SIM_PLUG, a model name appended to the file of
//                     TAVRIN_SIM_SCENARIO)
//   settings.png      the settings dialog
//   firmware.png      the firmware information dialog
//   device.png        the device page with the first device opened
//   device-key-selected.png  the device page with a key (A) selected and its
//                     function panel open
//   device-key-remapped.png  the same after A was remapped to F1: the key
//                     carries the mark of a key with a function
//   device-profiles.png  the device page with its profile panel open
//   onboard.png       the device page in on-board mode with a key selected
//   onboard-layer-menu.png  the same with the layer menu open
//   mouse-light.png   the device page with a simulated mouse plugged (appended
//                     to the file of TAVRIN_SIM_SCENARIO) and its lighting
//                     panel open
//   lcd.png           the LCD editor of a keyboard with a screen, plugged
//                     after the others (TAVRIN_SIM_LCD_PLUG, a model name)
// Each picture is a grab of the whole screen. Then it quits with status 0, or
// with status 3 when a step does not happen within its time.
//
// TAVRIN_SIM_EXPECT is the number of devices at start (2 when not set).
//
// With TAVRIN_SIM_FIRST_PAINT set, the program prints the time from process
// start to the first paint of its main window and quits.

#include "ArrowWidget.h"
#include "DChangeKeyPage.h"
#include "DDevicePage.h"
#include "DOnboardPage.h"
#include "DFirwareInfoShow.h"
#include "DLcdScreenAbout.h"
#include "DMainWidget.h"
#include "DMouseLightPage.h"
#include "DSettingsDia.h"
#include "SoftKeyboardButCustom.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Started while the program's static objects are built, at process start.
QElapsedTimer g_sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
}();

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<DMainWidget *>(watched) && !m_done) {
            m_done = true;
            std::printf(
                "first paint of the main window after %lld ms\n", static_cast<long long>(g_sinceStart.elapsed()));
            std::fflush(stdout);
            auto *main = static_cast<DMainWidget *>(watched);
            QTimer::singleShot(0, main, [main] { main->quitApplication(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

class Tour : public QObject
{
public:
    explicit Tour(const QString &folder)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_expect
            = qEnvironmentVariableIsSet("TAVRIN_SIM_EXPECT") ? qEnvironmentVariableIntValue("TAVRIN_SIM_EXPECT") : 2;
        // With TAVRIN_SIM_TOUR_END=device the tour ends after the device page.
        m_endAfterDevicePage = qEnvironmentVariable("TAVRIN_SIM_TOUR_END") == QLatin1String("device");
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
        m_stepClock.start();
    }

private:
    DMainWidget *window() const
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *main = qobject_cast<DMainWidget *>(w); main && main->isVisible())
                return main;
        }
        return nullptr;
    }

    template <typename T> T *visible() const
    {
        for (QWidget *w : QApplication::allWidgets()) {
            if (auto *found = qobject_cast<T *>(w); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    int deviceCount() const
    {
        DMainWidget *main = window();
        return main && main->m_devicePage ? main->m_devicePage->m_knownHidPaths.size() : -1;
    }

    void shoot(const QString &name)
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
        const QString path = m_folder + QLatin1Char('/') + name;
        if (picture.isNull() || !picture.save(path))
            qWarning() << "tour: could not save" << path;
        else
            qInfo() << "tour: saved" << path;
    }

    void next()
    {
        ++m_state;
        m_settleSince = -1;
        m_stepClock.restart();
    }

    // True once the condition has held for a moment, so the picture is painted.
    bool settled(bool condition)
    {
        if (!condition) {
            m_settleSince = -1;
            return false;
        }
        if (m_settleSince < 0)
            m_settleSince = m_stepClock.elapsed();
        return m_stepClock.elapsed() - m_settleSince >= 500;
    }

    void step()
    {
        if (m_stepClock.elapsed() > 60000) {
            qWarning() << "tour: step" << m_state << "did not happen";
            m_timer.stop();
            QCoreApplication::exit(3);
            return;
        }
        DMainWidget *main = window();
        switch (m_state) {
        case 0:
            if (settled(main && deviceCount() >= m_expect)) {
                shoot(QStringLiteral("home.png"));
                const QString scenario = qEnvironmentVariable("TAVRIN_SIM_SCENARIO");
                const QString model = qEnvironmentVariable("TAVRIN_SIM_PLUG");
                if (!scenario.isEmpty() && !model.isEmpty()) {
                    QFile file(scenario);
                    if (file.open(QIODevice::Append | QIODevice::Text))
                        QTextStream(&file) << model << "\n";
                    next();
                } else {
                    m_state = 2;
                    m_settleSince = -1;
                    m_stepClock.restart();
                }
            }
            break;
        case 1:
            if (settled(deviceCount() >= m_expect + 1)) {
                shoot(QStringLiteral("home-plugged.png"));
                next();
            }
            break;
        case 2:
            // The dialog runs its own event loop: open it from the queue.
            QMetaObject::invokeMethod(main, "on_pushButton_Setting_clicked", Qt::QueuedConnection);
            next();
            break;
        case 3:
            if (settled(visible<DSettingsDia>() != nullptr)) {
                shoot(QStringLiteral("settings.png"));
                if (QWidget *logo = visible<DSettingsDia>()->findChild<QWidget *>(QStringLiteral("frame_LogoSet"))) {
                    const QPoint centre = logo->rect().center();
                    QCoreApplication::postEvent(logo,
                        new QMouseEvent(QEvent::MouseButtonDblClick, centre, logo->mapToGlobal(centre), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier));
                }
                next();
            }
            break;
        case 4:
            if (settled(visible<DFirwareInfoShow>() != nullptr)) {
                shoot(QStringLiteral("firmware.png"));
                visible<DFirwareInfoShow>()->reject();
                next();
            }
            break;
        case 5:
            if (DSettingsDia *settings = visible<DSettingsDia>()) {
                settings->reject();
            } else if (main) {
                if (auto *tab = main->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device")))
                    tab->click();
                next();
            }
            break;
        case 6:
            if (settled(main && main->m_devicePage->isVisible() && main->m_devicePage->m_currentInterface)) {
                shoot(QStringLiteral("device.png"));
                if (m_endAfterDevicePage) {
                    m_timer.stop();
                    main->quitApplication();
                    break;
                }
                m_state = 20;
                m_settleSince = -1;
                m_stepClock.restart();
            }
            break;
        case 20:
            // A key selected on the key view: its function panel opens.
            m_remapButton = main->m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_RemapKey"));
            if (keyboardButCustom *key = main->m_devicePage->m_keyboardPage->m_keyButtonMap.value(4, nullptr)) {
                if (main->m_devicePage->m_keyboardPage->m_currentKey != key)
                    key->click();
                if (settled(main->m_devicePage->m_keyboardPage->m_currentKey == key
                        && m_remapButton && m_remapButton->isVisible())) {
                    shoot(QStringLiteral("device-key-selected.png"));
                    QObject::connect(main->m_devicePage->m_changeKeyPage, &DChangeKeyPage::sigCustomKeyInfoSaveSuccessful,
                        this, [this] { m_remapSaved = true; });
                    m_remapButton->click();
                    next();
                }
            }
            break;
        case 21:
            // Remap key: F1 (usage 58), then OK.
            if (settled(main->m_devicePage->m_changeKeyPage->isVisible())) {
                main->m_devicePage->m_changeKeyPage->takeSoftKey(58);
                main->m_devicePage->m_changeKeyPage->on_pushButton_OK_clicked();
                next();
            }
            break;
        case 22:
            if (settled(m_remapSaved)) {
                shoot(QStringLiteral("device-key-remapped.png"));
                QWidget *label = main->m_devicePage->findChild<QWidget *>(QStringLiteral("label_currentProfileName"));
                if (label) {
                    const QPoint centre = label->rect().center();
                    QCoreApplication::postEvent(label,
                        new QMouseEvent(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier));
                }
                m_state = 7;
                m_settleSince = -1;
                m_stepClock.restart();
            }
            break;
        case 7:
            if (settled(main && main->m_devicePage->m_stopPageIndexp == 2)) {
                shoot(QStringLiteral("device-profiles.png"));
                if (auto *mode = main->m_devicePage->findChild<QAbstractButton *>(QStringLiteral("pushButton_OnboardMode")))
                    mode->click();
                next();
            }
            break;
        case 8:
            // On-board mode: the key view of the layer, with one key selected.
            if (DOnboardPage *view = main ? main->m_devicePage->m_onboardPage : nullptr) {
                if (SoftKeyboardButCustom *key = view->m_keyButtonMap.value(4, nullptr); key && !view->currentKey())
                    key->click();
                if (settled(view->isVisible() && view->currentKey() && !view->m_keyButtonMap.value(4)->text().isEmpty())) {
                    shoot(QStringLiteral("onboard.png"));
                    if (auto *more = main->m_devicePage->findChild<QAbstractButton *>(
                            QStringLiteral("pushButton_OnboardConfigMoreOperate")))
                        more->click();
                    next();
                }
            }
            break;
        case 9:
            if (settled(main && main->m_devicePage->m_arrowMenu && main->m_devicePage->m_arrowMenu->isVisible())) {
                shoot(QStringLiteral("onboard-layer-menu.png"));
                main->m_devicePage->m_arrowMenu->hide();
                QFile file(qEnvironmentVariable("TAVRIN_SIM_SCENARIO"));
                if (!file.open(QIODevice::Append | QIODevice::Text)) {
                    m_timer.stop();
                    main->quitApplication();
                    break;
                }
                QTextStream(&file) << "MSD001\n";
                m_devicesBeforeMouse = deviceCount();
                next();
            }
            break;
        case 10:
            if (settled(deviceCount() > m_devicesBeforeMouse)) {
                const auto &devices = main->m_devicePage->m_hidInfoMap;
                for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
                    if (it.value().hidType == 1)
                        QMetaObject::invokeMethod(main->m_devicePage, "onHomePageDeviceItemClicked",
                            Qt::QueuedConnection, Q_ARG(QString, it.key()));
                }
                next();
            }
            break;
        case 11:
            if (settled(main->m_devicePage->m_currentHidInfo.hidType == 1 && main->m_devicePage->m_isMouseProfileLoaded)) {
                if (auto *tab = main->m_devicePage->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led")))
                    tab->click();
                next();
            }
            break;
        case 12:
            if (settled(main->m_devicePage->m_mouseLightPage && main->m_devicePage->m_mouseLightPage->isVisible())) {
                shoot(QStringLiteral("mouse-light.png"));
                m_lcdModel = qEnvironmentVariable("TAVRIN_SIM_LCD_PLUG");
                QFile file(qEnvironmentVariable("TAVRIN_SIM_SCENARIO"));
                if (m_lcdModel.isEmpty() || !file.open(QIODevice::Append | QIODevice::Text)) {
                    m_timer.stop();
                    main->quitApplication();
                    break;
                }
                QTextStream(&file) << m_lcdModel << "\n";
                next();
            }
            break;
        case 13:
            // The keyboard with the screen becomes the page's device.
            if (main) {
                const auto infos = main->m_devicePage->m_hidInfoMap;
                for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
                    if (QString::fromUtf8(it.value().hidName) == m_lcdModel) {
                        main->m_devicePage->onHomePageDeviceItemClicked(it.key());
                        next();
                        break;
                    }
                }
            }
            break;
        case 14: {
            auto *tab = main ? main->m_devicePage->findChild<QAbstractButton *>("pushButton_PerformanceChang") : nullptr;
            const bool ready = tab && tab->isVisible() && main->m_devicePage->m_currentInterface
                && main->m_devicePage->m_currentInterface->m_strHidName == m_lcdModel;
            if (settled(ready)) {
                // The dialog runs its own event loop: open it from the queue.
                QMetaObject::invokeMethod(tab, "click", Qt::QueuedConnection);
                next();
            }
            break;
        }
        case 15: {
            DLcdScreenAbout *lcd = visible<DLcdScreenAbout>();
            if (settled(lcd && !lcd->isBusy() && lcd->m_lcdWidth == 160)) {
                shoot(QStringLiteral("lcd.png"));
                lcd->on_pushButton_Close_clicked();
                m_timer.stop();
                main->quitApplication();
            }
            break;
        }
        default:
            break;
        }
    }

    QString m_folder;
    QString m_lcdModel;
    int m_expect = 2;
    int m_state = 0;
    int m_devicesBeforeMouse = 0;
    bool m_endAfterDevicePage = false;
    bool m_remapSaved = false;
    QAbstractButton *m_remapButton = nullptr;
    qint64 m_settleSince = -1;
    QElapsedTimer m_stepClock;
    QTimer m_timer;
};

void startTour()
{
    if (qEnvironmentVariableIsSet("TAVRIN_SIM_FIRST_PAINT")) {
        auto *probe = new FirstPaint();
        probe->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(probe);
    }
    const QString folder = qEnvironmentVariable("TAVRIN_SIM_SHOTS");
    if (folder.isEmpty())
        return;
    // The tour ends with the application object.
    (new Tour(folder))->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startTour)
