// When the page moves to another device, whatever it opened for the device
// before (key editors, menus, profile rows, a slider drag, light streams)
// lets go of it: nothing left over can write that device's files or send
// the new device a report it did not ask for.
#include "ArrowWidget.h"
#include "BasicColorArea.h"
#include "BatteryItem.h"
#include "ColorWheelTool.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DDpiConfigListItem.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSideLightCustomEventPage.h"
#include "DevicePageTestSupport.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "hidsim.h"
#include "mouseLightDealMain.h"
#include "onboardProfileMenuToolWidget.h"
#include "profileListItem.h"
#include "ui_ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "ui_DMousePerformanceView.h"
#include "ui_DmouseConfigView.h"
#include "xmlInterface.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

// Press-drag controls of the page.
enum HeldControl { PollingSlider, DpiRing, LightWheel, LightBrightness, LightSpeed, DpiSlider };

// Where the release of a drag goes when it misses the control: to a popup
// opened during the drag, or to a window of no widget (the pointer then
// moving on over the page, or not).
enum ReleaseTaker { Popup, BareWindow, BareWindowThenMove };

// A change made after the drag: a typed green component, a swatch clicked,
// the arrow key on the slider, or none.
enum LaterChange { TypedGreen, Swatch, ArrowKey, NoChange };

enum Change {
    RowClicked,
    FirstDeviceOpened,
    ShownDeviceRemoved,
    KeyboardBehindReceiver,
    WirelessKeyboardAsleep,
    OtherKindArrives,
};

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

QMap<QString, QByteArray> userFiles()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(
        DDataManager::instance()->m_userConfigPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

// Reports that change a device's settings, profile or memory.
const QList<uint8_t> kSettingCommands { 0x07, 0x08, 0x09, 0x13, 0x14, 0x17, 0x18, 0x19, 0x41, 0x42, 0x47 };

// The file each key-function editor (and the performance page) would save into.
QStringList boundFiles(DDevicePage &page)
{
    return {
        QString::fromLocal8Bit(page.m_resetDefaultPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_macroCmdPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_changeKeyPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_mouseKeyPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_keyWithTextPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_keyDisablePage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_multimediaPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_keyCombinationPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_hotKeyPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_changProfilePage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_keyWithAppPage->m_keyFilePath),
        QString::fromLocal8Bit(page.m_keyConfigFunctionPage->m_layerFilePath),
        QString::fromLocal8Bit(page.m_keyboardLightCustomEventPage->m_layerFilePath),
        QString::fromLocal8Bit(page.m_sideLightCustomEventPage->m_layerFilePath),
        QString::fromLocal8Bit(page.m_performancePage->m_profileFilePath),
    };
}

// The notice after a stale action: none, or a failure.
bool noticeIsNoSuccess(const QString &notice) { return notice == "-" || notice.contains("failed"); }

// The centre of a slider's handle at a position, where a press takes the handle.
QPoint handleCentre(QSlider *slider, int position)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance() != (option.direction == Qt::RightToLeft);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A press, move or release of the left button, as the window system sends it.
void mouseEvent(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Sends the presses, moves and releases of a drag on a control: straight to
// the control, or through its window, where Qt routes them as the window
// system's: to the widget that took the first press until every button is
// up, with the buttons held so far.
class DragSender
{
public:
    DragSender(QWidget *control, bool throughWindow)
        : m_control(control)
        , m_throughWindow(throughWindow)
    { }
    void press(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        if (!m_throughWindow)
            return mouseEvent(m_control, QEvent::MouseButtonPress, pos, button);
        QTest::mousePress(window(), button, {}, inWindow(pos));
    }
    void move(const QPoint &pos)
    {
        if (!m_throughWindow)
            return mouseEvent(m_control, QEvent::MouseMove, pos, Qt::NoButton);
        QTest::mouseMove(window(), inWindow(pos));
    }
    void release(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        if (!m_throughWindow)
            return mouseEvent(m_control, QEvent::MouseButtonRelease, pos, button);
        QTest::mouseRelease(window(), button, {}, inWindow(pos));
    }
    // A click of the right button while the left one is held.
    void rightClick(const QPoint &pos)
    {
        press(pos, Qt::RightButton);
        release(pos, Qt::RightButton);
    }

private:
    QWindow *window() const { return m_control->window()->windowHandle(); }
    QPoint inWindow(const QPoint &pos) const { return m_control->mapTo(m_control->window(), pos); }
    QWidget *m_control;
    bool m_throughWindow;
};

// The device a held control belongs to (a mouse for the mouse's sliders and
// ring, a keyboard for the light tab's), plugged, and with withOther a second
// device of the same kind plugged after it.
struct ControlDevices
{
    bool mouseControl = false;
    int first = 0;
    int other = 0;
};
ControlDevices plugControlDevices(int held, bool withOther)
{
    ControlDevices devices;
    devices.mouseControl = held == PollingSlider || held == DpiRing || held == DpiSlider;
    hidsim::DeviceSpec otherSpec = hidsim::model(devices.mouseControl ? "MSD001" : "KBD100RGB");
    otherSpec.serial = "0C45A21C000000000000000000000002";
    devices.first = hidsim::plug(hidsim::model(devices.mouseControl ? "MSD001" : "KBD101RGB"));
    devices.other = withOther ? hidsim::plug(otherSpec) : 0;
    return devices;
}

QWidget *heldControl(DDevicePage &page, int held)
{
    ColorWheelTool *light = page.m_colorWheelTool;
    QWidget *const controls[] = { page.m_mousePerformanceView->ui->horizontalSlider_RateReturn,
        page.m_mouseConfigView->m_svColorArea, light->m_svColorArea, light->m_brightnessSlider->m_slider,
        light->m_speedSlider->m_slider, page.m_mouseConfigView->ui->horizontalSlider_X };
    return controls[held];
}

// Points on a colour ring, or a slider's handle at each position.
QPoint dragPoint(QWidget *control, int step)
{
    static const QPoint ringPoints[] = { { 80, 155 }, { 150, 80 }, { 80, 5 }, { 10, 80 } };
    auto *slider = qobject_cast<QSlider *>(control);
    return slider ? handleCentre(slider, step % (slider->maximum() + 1)) : ringPoints[step % 4];
}

// Shows the page and brings the view of a press-drag control on screen, so
// that presses through the window reach it.
bool showControl(DDevicePage &page, int held)
{
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    if (held == PollingSlider)
        page.onCurIndexChangedOperate(3);
    else if (held == DpiRing || held == DpiSlider)
        page.onCurIndexChangedOperate(4);
    else
        page.onCurIndexChangedMainPage(1);
    return true;
}

} // namespace

class tst_DeviceChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void changeLetsGoOfTheOldDevice_data()
    {
        QTest::addColumn<int>("change");
        // The on-board menu left open: the configuration menu or the layer menu.
        QTest::addColumn<bool>("layerMenu");
        QTest::newRow("a click on another row") << int(RowClicked) << false;
        QTest::newRow("the first device opened anew") << int(FirstDeviceOpened) << true;
        QTest::newRow("the device on the page removed") << int(ShownDeviceRemoved) << false;
        QTest::newRow("a keyboard identified behind its receiver") << int(KeyboardBehindReceiver) << true;
        QTest::newRow("the wireless keyboard on the page asleep") << int(WirelessKeyboardAsleep) << false;
        QTest::newRow("a device of another kind arriving") << int(OtherKindArrives) << true;
    }
    void changeLetsGoOfTheOldDevice()
    {
        QFETCH(int, change);
        QFETCH(bool, layerMenu);
        const bool asleep = change == WirelessKeyboardAsleep;
        const bool behind = change == KeyboardBehindReceiver;
        // The device on the page first, and the one the page moves to.
        const int started = asleep ? hidsim::plug(hidsim::model("Dongle")) : hidsim::plug(hidsim::model("KBD100RGB"));
        if (asleep)
            hidsim::updateSpec(started, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        const char *otherModel = behind ? "Dongle" : change == OtherKindArrives ? "MSD001" : "KBD101RGB";
        const bool otherFromStart = change == RowClicked || change == ShownDeviceRemoved || asleep || behind;
        int other = otherFromStart ? hidsim::plug(hidsim::model(otherModel)) : 0;
        const QString startedName = asleep ? "KBD155BTRGB" : "KBD100RGB";
        const QString otherName = behind ? "KBD155BTRGB" : otherModel;

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.show();
        page.updateHidDeviceList(records(otherFromStart ? QList<int> { started, other } : QList<int> { started }));
        if (otherFromStart && !behind) {
            // The other device has a second profile too, for a stale Delete to find.
            QTRY_VERIFY_WITH_TIMEOUT(!page.m_deviceItemMap.value(pathOf(started))->isHidden(), 30000);
            page.onHomePageDeviceItemClicked(pathOf(other));
            QCOMPARE(currentName(page), otherName);
            page.on_pushButton_Add_clicked();
            page.onHomePageDeviceItemClicked(pathOf(started));
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), startedName, 30000);
        QVERIFY(page.m_currentLink);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        const QString startedFolder = QFileInfo(page.m_profileFilePath).path();
        QVERIFY(QFileInfo(startedFolder).isDir());

        // On the started device: a second profile with its row's "..." menu
        // open, a remap of A waiting for its OK, then on-board mode with the
        // Default page bound to A and an on-board menu open.
        page.on_pushButton_Add_clicked();
        page.updateProfileList(0);
        QCOMPARE(page.m_profileItemList.size(), 2);
        const QPointer<profileListItem> row = page.m_profileItemList.at(1);
        row->on_pushButton_ProfileOperate_clicked();
        const QPointer<ArrowWidget> rowMenu = row->m_operateMenu;
        QVERIFY(rowMenu && rowMenu->isVisible());

        page.onKeyboardClicked(4, "A");
        page.onCurIndexChanged_Key(2);
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_RemapKey);
        page.m_changeKeyPage->m_targetKeyDec = 5;

        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.m_onboardMode, 1);
        page.m_onboardLayer = 0;
        QVERIFY(fixture.xml->replaceKeyItem(page.onboardLayerPath(0), "1", "4", "A", "0", "1", "1", "5"));
        page.onOnboardKeyboardClicked(4, "A");
        QVERIFY(QString(page.m_resetDefaultPage->m_keyFilePath).startsWith(startedFolder));
        if (layerMenu)
            page.on_pushButton_OnboardConfigMoreOperate_clicked();
        else
            page.on_pushButton_OnboardMoreOperate_clicked();
        const QPointer<ArrowWidget> onboardMenu = page.m_arrowMenu;
        QVERIFY(onboardMenu && onboardMenu->isVisible());
        const QPointer<onboardProfileMenuToolWidget> onboardItems
            = onboardMenu->findChild<onboardProfileMenuToolWidget *>();
        QVERIFY(onboardItems);

        switch (change) {
        case RowClicked:
            emit page.m_deviceItemMap.value(pathOf(other))->sigDeviceItemPressed();
            break;
        case FirstDeviceOpened:
            hidsim::unplug(started);
            page.updateHidDeviceList({});
            page.hidDeviceConnectChanged(false, "hidPath");
            other = hidsim::plug(hidsim::model(otherModel));
            page.updateHidDeviceList(records({ other }));
            break;
        case ShownDeviceRemoved:
        case WirelessKeyboardAsleep:
            if (asleep) {
                hidsim::updateSpec(started, [](hidsim::DeviceSpec &spec) { spec.behindModel.clear(); });
                page.onDongleStatus(1, pathOf(started), "Dongle");
            } else {
                hidsim::unplug(started);
                page.updateHidDeviceList(records({ other }));
                page.hidDeviceConnectChanged(false, "hidPath");
            }
            break;
        case KeyboardBehindReceiver:
            hidsim::updateSpec(other, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
            break;
        case OtherKindArrives:
            other = hidsim::plug(hidsim::model(otherModel));
            page.updateHidDeviceList(records({ started, other }));
            page.hidDeviceConnectChanged(true, "hidPath");
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), otherName, 30000);
        QVERIFY(page.m_currentLink);
        QVERIFY(flushed(page.m_currentLink, other));
        hidsim::clearWritten(other);

        // No editor keeps the old device's file; no menu of it is on screen.
        for (const QString &file : boundFiles(page))
            QVERIFY2(!file.startsWith(startedFolder), qPrintable(file));
        QVERIFY(!page.m_arrowMenu || !page.m_arrowMenu->isVisible());
        QVERIFY(!onboardMenu || !onboardMenu->isVisible());
        QVERIFY(!rowMenu || !rowMenu->isVisible());
        QVERIFY(page.ui->stackedWidget_Customize->currentWidget() != page.ui->page_RemapKey);
        QVERIFY(!page.m_profileItemList.contains(row));

        // What is left over writes nothing, sends nothing and claims no success.
        const QMap<QString, QByteArray> files = userFiles();
        page.showNotice("-");
        page.m_changeKeyPage->on_pushButton_OK_clicked();
        QVERIFY2(noticeIsNoSuccess(lastNotice(page)), qPrintable(lastNotice(page)));
        page.showNotice("-");
        page.m_resetDefaultPage->on_pushButton_OK_clicked();
        QVERIFY2(noticeIsNoSuccess(lastNotice(page)), qPrintable(lastNotice(page)));
        if (onboardItems) {
            page.showNotice("-");
            if (layerMenu)
                emit onboardItems->sigConfigQWERTY();
            else
                emit onboardItems->sigProfileCreateNew();
            QVERIFY2(noticeIsNoSuccess(lastNotice(page)), qPrintable(lastNotice(page)));
        }
        if (row) {
            page.showNotice("-");
            row->onProfileDelete();
            QVERIFY2(noticeIsNoSuccess(lastNotice(page)), qPrintable(lastNotice(page)));
            page.showNotice("-");
            row->onProfileExport();
            QVERIFY2(noticeIsNoSuccess(lastNotice(page)), qPrintable(lastNotice(page)));
        }
        QVERIFY(flushed(page.m_currentLink, other));
        for (uint8_t command : kSettingCommands)
            QVERIFY2(hidsim::written(other, command).empty(), qPrintable(QString("command %1").arg(command, 0, 16)));
        const QMap<QString, QByteArray> now = userFiles();
        QCOMPARE(now.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // A DPI slider held while the page moves to another device sends and
    // saves nothing when it is let go.
    void dpiDragHeldAcrossAHotPlug()
    {
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ mouse }));
        QCOMPARE(currentName(page), QString("MSD001"));
        QSlider *slider = page.m_mouseConfigView->ui->horizontalSlider_X;
        QVERIFY(page.m_mouseConfigView->m_currentItem);
        slider->setSliderDown(true);
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());

        const int keyboard = hidsim::plug(hidsim::model("KBD101RGB"));
        page.updateHidDeviceList(records({ mouse, keyboard }));
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        QVERIFY(flushed(page.m_currentLink, keyboard));
        hidsim::clearWritten(keyboard);
        const QMap<QString, QByteArray> files = userFiles();

        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
        slider->setSliderDown(false);
        QVERIFY(flushed(page.m_currentLink, keyboard));
        QVERIFY(hidsim::written(keyboard, 0x41).empty());
        QCOMPARE(userFiles(), files);
    }

    // A press-drag control held down while the page moves to another device
    // (a device of the other kind arriving, or the shown device removed with
    // another of its kind connected): the moves and the release store and
    // send nothing; the next press works on the device shown.
    void controlHeldAcrossAChange_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("shownRemoved");
        QTest::addColumn<bool>("doubleClick");
        // The right button pressed and let go while the left one drags, the
        // whole drag sent through the window.
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("polling slider, a keyboard arrives") << int(PollingSlider) << false << false << false;
        QTest::newRow("polling slider, the shown mouse removed") << int(PollingSlider) << true << false << false;
        QTest::newRow("DPI colour ring, a keyboard arrives") << int(DpiRing) << false << false << false;
        QTest::newRow("DPI colour ring, the shown mouse removed") << int(DpiRing) << true << false << false;
        QTest::newRow("DPI slider, the shown mouse removed") << int(DpiSlider) << true << false << false;
        QTest::newRow("light wheel, the shown keyboard removed") << int(LightWheel) << true << false << false;
        QTest::newRow("light brightness, the shown keyboard removed") << int(LightBrightness) << true << false << false;
        QTest::newRow("light speed, the shown keyboard removed") << int(LightSpeed) << true << false << false;
        // The second press of a double-click comes as a double-click event
        // alone, and the slider drags from it as from a press.
        QTest::newRow("polling slider held from a double-click, the shown mouse removed")
            << int(PollingSlider) << true << true << false;
        QTest::newRow("DPI slider held from a double-click, the shown mouse removed")
            << int(DpiSlider) << true << true << false;
        QTest::newRow("DPI colour ring held from a double-click, the shown mouse removed")
            << int(DpiRing) << true << true << false;
        QTest::newRow("light brightness held from a double-click, the shown keyboard removed")
            << int(LightBrightness) << true << true << false;
        QTest::newRow("polling slider, a right click in the drag, the shown mouse removed")
            << int(PollingSlider) << true << false << true;
        QTest::newRow("DPI slider, a right click in the drag, the shown mouse removed")
            << int(DpiSlider) << true << false << true;
        QTest::newRow("DPI colour ring, a right click in the drag, the shown mouse removed")
            << int(DpiRing) << true << false << true;
        QTest::newRow("light wheel, a right click in the drag, the shown keyboard removed")
            << int(LightWheel) << true << false << true;
        QTest::newRow("light brightness, a right click in the drag, the shown keyboard removed")
            << int(LightBrightness) << true << false << true;
    }
    void controlHeldAcrossAChange()
    {
        QFETCH(int, held);
        QFETCH(bool, shownRemoved);
        QFETCH(bool, doubleClick);
        QFETCH(bool, rightClick);
        const ControlDevices devices = plugControlDevices(held, shownRemoved);
        const bool mouseControl = devices.mouseControl;
        const int first = devices.first;
        const int other = devices.other;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records(shownRemoved ? QList<int> { first, other } : QList<int> { first }));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(first)));
        if (!mouseControl)
            page.onCurIndexChangedMainPage(1);
        QWidget *control = heldControl(page, held);
        QSlider *slider = qobject_cast<QSlider *>(control);
        const auto at = [&](int step) { return dragPoint(control, step); };
        const auto current = [&] { return slider ? slider->value() : 0; };
        if (rightClick) {
            QVERIFY(showControl(page, held));
            QVERIFY(control->isVisible());
        }
        DragSender drag(control, rightClick);

        drag.press(at(current()));
        if (doubleClick) {
            mouseEvent(control, QEvent::MouseButtonRelease, at(current()), Qt::LeftButton);
            mouseEvent(control, QEvent::MouseButtonDblClick, at(current()), Qt::LeftButton);
            QVERIFY(!slider || slider->isSliderDown());
        }
        drag.move(at(current() + 1));
        if (rightClick) {
            drag.rightClick(at(current()));
            QVERIFY(!slider || slider->isSliderDown());
        }
        int next = other;
        if (shownRemoved) {
            hidsim::unplug(first);
            page.updateHidDeviceList(records({ other }));
            page.hidDeviceConnectChanged(false, "hidPath");
        } else {
            next = hidsim::plug(hidsim::model("KBD101RGB"));
            page.updateHidDeviceList(records({ first, next }));
            page.hidDeviceConnectChanged(true, "hidPath");
        }
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(next)));
        QVERIFY(flushed(page.m_currentLink, next));
        hidsim::clearWritten(next);
        const QMap<QString, QByteArray> files = userFiles();

        for (int step = 2; step < 6; ++step)
            drag.move(at(step));
        drag.release(at(5));
        QVERIFY(flushed(page.m_currentLink, next));
        const QMap<QString, QByteArray> now = userFiles();
        QCOMPARE(now.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
        for (uint8_t command : kSettingCommands + QList<uint8_t> { 0x46 })
            QVERIFY2(hidsim::written(next, command).empty(), qPrintable(QString("command %1").arg(command, 0, 16)));

        // The next press works again, on the device the page shows.
        if (!shownRemoved) {
            page.onHomePageDeviceItemClicked(pathOf(first));
            next = first;
        }
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(next)));
        if (!mouseControl)
            page.onCurIndexChangedMainPage(1);
        QVERIFY(flushed(page.m_currentLink, next));
        hidsim::clearWritten(next);
        const QByteArray before = userFiles().value(profilePathOf(next));
        const int target = slider ? current() + 2 : 3;
        mouseEvent(control, QEvent::MouseButtonPress, at(slider ? current() : 2), Qt::LeftButton);
        mouseEvent(control, QEvent::MouseMove, at(target), Qt::NoButton);
        mouseEvent(control, QEvent::MouseButtonRelease, at(target), Qt::LeftButton);
        QVERIFY(flushed(page.m_currentLink, next));
        QVERIFY(userFiles().value(profilePathOf(next)) != before);
        if (held == PollingSlider) {
            QVERIFY(!hidsim::written(next, 0x46).empty());
            QCOMPARE(fixture.xml->getFeature(profilePathOf(next).toStdString(), "1", 0), target % 4);
        } else if (held == DpiRing || held == DpiSlider) {
            QVERIFY(!hidsim::written(next, 0x41).empty());
        }
    }

    // On one device, the right button pressed and let go while the left one
    // drags changes nothing: nothing is stored or sent before the left
    // release, and then the drag stores what a plain drag to the same point
    // stores, once.
    void rightClickDuringADrag_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("polling slider") << int(PollingSlider);
        QTest::newRow("DPI slider") << int(DpiSlider);
        QTest::newRow("DPI colour ring") << int(DpiRing);
    }
    void rightClickDuringADrag()
    {
        QFETCH(int, held);
        const int id = hidsim::plug(hidsim::model("MSD001"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ id }));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(id)));
        QVERIFY(showControl(page, held));
        QWidget *control = heldControl(page, held);
        QVERIFY(control->isVisible());
        QSlider *slider = qobject_cast<QSlider *>(control);
        const auto at = [&](int step) { return dragPoint(control, step); };
        const QString profile = profilePathOf(id);
        const QList<uint8_t> settings = kSettingCommands + QList<uint8_t> { 0x46 };
        const auto settingReports = [&] {
            int n = 0;
            for (uint8_t command : settings)
                n += int(hidsim::written(id, command).size());
            return n;
        };
        DragSender drag(control, true);
        // What a drag from one point to another, with or without right
        // clicks in it, stored and sent before the left release and after.
        struct Outcome
        {
            QByteArray fileAtStart;
            int reportsBeforeRelease = -1;
            QByteArray fileBeforeRelease;
            int reports = -1;
            QByteArray file;
        };
        const auto dragFromTo = [&](int from, int to, bool rightClick) {
            Outcome outcome;
            if (!flushed(page.m_currentLink, id))
                return outcome;
            hidsim::clearWritten(id);
            outcome.fileAtStart = userFiles().value(profile);
            drag.press(at(from));
            drag.move(at(from + 1));
            if (rightClick)
                drag.rightClick(at(from + 1));
            drag.move(at(from + 2));
            if (rightClick)
                drag.rightClick(at(from + 2));
            if (!flushed(page.m_currentLink, id))
                return outcome;
            outcome.reportsBeforeRelease = settingReports();
            outcome.fileBeforeRelease = userFiles().value(profile);
            drag.move(at(to));
            drag.release(at(to));
            if (!flushed(page.m_currentLink, id))
                return outcome;
            outcome.reports = settingReports();
            outcome.file = userFiles().value(profile);
            return outcome;
        };

        const int start = slider ? slider->value() : 0;
        const int target = slider ? (start + 3) % (slider->maximum() + 1) : 3;
        const Outcome plain = dragFromTo(start, target, false);
        QVERIFY(plain.reports > plain.reportsBeforeRelease);
        QVERIFY(plain.file != plain.fileAtStart);
        QVERIFY(dragFromTo(target, start, false).file != plain.file);
        const Outcome clicked = dragFromTo(start, target, true);
        QCOMPARE(clicked.reportsBeforeRelease, plain.reportsBeforeRelease);
        QCOMPARE(clicked.fileBeforeRelease == clicked.fileAtStart, plain.fileBeforeRelease == plain.fileAtStart);
        QCOMPARE(clicked.reports, plain.reports);
        QVERIFY(clicked.file == plain.file);
        if (slider)
            QCOMPARE(slider->value(), target);
    }

    // A drag whose release the control never gets (a context menu opened
    // from the keyboard during the drag takes the pointer, or another window
    // does): the press ends once the program can tell that no button is down
    // (the popup's release, the next move of the pointer, or a change that
    // asks the input before it saves). What the press held back is then
    // saved and sent once, and the next change of the value or colour is
    // saved and sent once, on the device the press began on. With that
    // device unplugged during the drag, nothing reaches the next one.
    void pressReleasedElsewhere_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("taker");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("unplugged");
        // Profile writes and setting reports when the press ends, before the change.
        QTest::addColumn<int>("savedAtEnd");
        QTest::newRow("DPI colour ring, a popup, a typed green")
            << int(DpiRing) << int(Popup) << int(TypedGreen) << false << 1;
        QTest::newRow("DPI colour ring, a popup, a swatch") << int(DpiRing) << int(Popup) << int(Swatch) << false << 1;
        QTest::newRow("DPI colour ring, another window, a typed green")
            << int(DpiRing) << int(BareWindow) << int(TypedGreen) << false << 0;
        QTest::newRow("DPI slider, a popup") << int(DpiSlider) << int(Popup) << int(NoChange) << false << 1;
        QTest::newRow("DPI slider, another window, the pointer moves on")
            << int(DpiSlider) << int(BareWindowThenMove) << int(NoChange) << false << 1;
        QTest::newRow("polling slider, a popup, an arrow key")
            << int(PollingSlider) << int(Popup) << int(ArrowKey) << false << 0;
        QTest::newRow("light wheel, a popup, a typed green")
            << int(LightWheel) << int(Popup) << int(TypedGreen) << false << 1;
        QTest::newRow("light wheel, another window, a typed green")
            << int(LightWheel) << int(BareWindow) << int(TypedGreen) << false << 0;
        QTest::newRow("light brightness, a popup, an arrow key")
            << int(LightBrightness) << int(Popup) << int(ArrowKey) << false << 0;
        QTest::newRow("DPI colour ring, the mouse unplugged, a popup")
            << int(DpiRing) << int(Popup) << int(NoChange) << true << 0;
        QTest::newRow("DPI colour ring, the mouse unplugged, another window, the pointer moves on")
            << int(DpiRing) << int(BareWindowThenMove) << int(NoChange) << true << 0;
        QTest::newRow("DPI slider, the mouse unplugged, a popup")
            << int(DpiSlider) << int(Popup) << int(NoChange) << true << 0;
        QTest::newRow("polling slider, the mouse unplugged, a popup")
            << int(PollingSlider) << int(Popup) << int(NoChange) << true << 0;
        QTest::newRow("light wheel, the keyboard unplugged, a popup")
            << int(LightWheel) << int(Popup) << int(NoChange) << true << 0;
        QTest::newRow("light brightness, the keyboard unplugged, a popup")
            << int(LightBrightness) << int(Popup) << int(NoChange) << true << 0;
    }
    void pressReleasedElsewhere()
    {
        QFETCH(int, held);
        QFETCH(int, taker);
        QFETCH(int, change);
        QFETCH(bool, unplugged);
        QFETCH(int, savedAtEnd);
        const ControlDevices devices = plugControlDevices(held, unplugged);
        const bool mouseControl = devices.mouseControl;
        const int first = devices.first;
        const int other = devices.other;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records(unplugged ? QList<int> { first, other } : QList<int> { first }));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(first)));
        QVERIFY(showControl(page, held));
        QWidget *control = heldControl(page, held);
        QVERIFY(control->isVisible());
        auto *slider = qobject_cast<QSlider *>(control);
        auto *ring = qobject_cast<SVColorArea *>(control);
        DmouseConfigView *dpi = page.m_mouseConfigView;
        ColorWheelTool *light = page.m_colorWheelTool;
        // A colour the value ring can darken.
        if (held == DpiRing)
            dpi->onColorItemSelcSignal(QColor(0, 0, 200));
        else if (held == LightWheel)
            light->onColorItemSelcSignal(QColor(0, 0, 200));

        const QString profile = profilePathOf(first);
        int profileWrites = 0;
        // Goes before what the count uses.
        QObject counting;
        connect(fixture.xml.get(), &xmlInterface::sigFileWritten, &counting, [&](const QString &path) {
            if (path == profile)
                ++profileWrites;
        });
        const uint8_t settingCommand = held == PollingSlider ? 0x46 : 0x41;
        const auto settingReports
            = [&] { return mouseControl ? int(hidsim::written(first, settingCommand).size()) : 0; };
        const auto at = [&](int step) { return dragPoint(control, step); };
        const int start = slider ? slider->value() : 0;
        DragSender drag(control, true);
        drag.press(at(start));
        drag.move(at(start + 1));
        QVERIFY(ring ? ring->m_pressHeld : slider->isSliderDown());
        QVERIFY(flushed(page.m_currentLink, first));
        hidsim::clearWritten(first);
        profileWrites = 0;

        int next = first;
        if (unplugged) {
            hidsim::unplug(first);
            page.updateHidDeviceList(records({ other }));
            page.hidDeviceConnectChanged(false, "hidPath");
            QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(other)));
            next = other;
            QVERIFY(flushed(page.m_currentLink, next));
            hidsim::clearWritten(next);
        }
        const QMap<QString, QByteArray> files = userFiles();

        // The release goes elsewhere.
        if (taker == Popup) {
            QMenu menu;
            menu.addAction(QStringLiteral("Copy"));
            menu.popup(control->mapToGlobal(at(start + 1)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, QPoint(4, 4));
            menu.close();
        } else {
            QWindow bare;
            bare.setGeometry(page.geometry().right() + 20, page.geometry().top(), 60, 60);
            bare.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bare));
            QTest::mouseRelease(&bare, Qt::LeftButton, {}, QPoint(4, 4));
        }
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
        if (taker == BareWindowThenMove)
            QTest::mouseMove(control->window()->windowHandle(), control->mapTo(control->window(), at(start)));
        QVERIFY(flushed(page.m_currentLink, next));

        if (unplugged) {
            QVERIFY(ring ? !ring->m_pressHeld : !slider->isSliderDown());
            const QMap<QString, QByteArray> now = userFiles();
            QCOMPARE(now.keys(), files.keys());
            for (auto it = files.constBegin(); it != files.constEnd(); ++it)
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
            for (uint8_t command : kSettingCommands + QList<uint8_t> { 0x46 })
                QVERIFY2(hidsim::written(next, command).empty(), qPrintable(QString("command %1").arg(command, 0, 16)));
            return;
        }

        // What the press held back, saved and sent once, when the program
        // can tell that it is over.
        QCOMPARE(profileWrites, savedAtEnd);
        if (mouseControl)
            QCOMPARE(settingReports(), savedAtEnd);
        std::list<dpiInfoData> levels;
        const auto savedLevel = [&] {
            levels.clear();
            fixture.xml->readDpiItems(profile.toStdString(), "1", levels);
            for (const dpiInfoData &level : levels) {
                if (level.index == dpi->m_currentItem->m_index)
                    return level;
            }
            return dpiInfoData {};
        };
        if (held == DpiSlider)
            QCOMPARE(savedLevel().dpiX, slider->value() * 100);
        if (held == DpiRing && savedAtEnd) {
            const dpiInfoData level = savedLevel();
            QCOMPARE((QList<int> { level.dpiColorR, level.dpiColorG, level.dpiColorB }),
                (QList<int> { dpi->ui->lineEdit_R->text().toInt(), dpi->ui->lineEdit_G->text().toInt(),
                    dpi->ui->lineEdit_B->text().toInt() }));
        }
        // The press is over: the slider is let go, the ring no longer held
        // (once a change asks, when only another window saw the release).
        if (taker != BareWindow)
            QVERIFY(ring ? !ring->m_pressHeld : !slider->isSliderDown());
        if (change == NoChange)
            return;

        // The next change, saved and sent once.
        hidsim::clearWritten(first);
        profileWrites = 0;
        QColor colour;
        if (change == TypedGreen) {
            QLineEdit *green = held == DpiRing ? dpi->ui->lineEdit_G : light->ui->lineEdit_G;
            green->setText(QStringLiteral("200"));
            QLineEdit *red = held == DpiRing ? dpi->ui->lineEdit_R : light->ui->lineEdit_R;
            QLineEdit *blue = held == DpiRing ? dpi->ui->lineEdit_B : light->ui->lineEdit_B;
            colour = QColor(red->text().toInt(), 200, blue->text().toInt());
        } else if (change == Swatch) {
            colour = QColor(10, 200, 30);
            emit dpi->m_basicColorArea->colorItemSelcSignal(colour);
        } else {
            QTest::keyClick(slider, slider->value() == slider->maximum() ? Qt::Key_Left : Qt::Key_Right);
        }
        QVERIFY(flushed(page.m_currentLink, first));
        QCOMPARE(profileWrites, 1);
        if (mouseControl)
            QCOMPARE(settingReports(), 1);
        if (held == DpiRing) {
            const dpiInfoData level = savedLevel();
            QCOMPARE(QColor(level.dpiColorR, level.dpiColorG, level.dpiColorB), colour);
            // The level's colour in the DPI table the mouse got.
            const auto sent = hidsim::written(first, 0x41);
            const int colourAt = 7 + 6 * (level.index - 1) + 3;
            QCOMPARE(QColor(sent.back().bytes[size_t(colourAt)], sent.back().bytes[size_t(colourAt + 1)],
                         sent.back().bytes[size_t(colourAt + 2)]),
                colour);
        } else if (held == LightWheel) {
            colorInfoData item {};
            QVERIFY(fixture.xml->readLightItem(profile.toStdString(), "1", 0, light->m_workInfo.ledType, item));
            QCOMPARE(QColor(item.ledModeR, item.ledModeG, item.ledModeB), colour);
        } else if (held == PollingSlider) {
            QCOMPARE(fixture.xml->getFeature(profile.toStdString(), "1", 0), slider->value());
        } else if (held == LightBrightness) {
            colorInfoData item {};
            QVERIFY(fixture.xml->readLightItem(profile.toStdString(), "1", 0, light->m_workInfo.ledType, item));
            QCOMPARE(item.ledBrightness, slider->value());
        }
        QVERIFY(ring ? !ring->m_pressHeld : !slider->isSliderDown());
    }

    // The mouse's screen sync ends when a keyboard identified behind its
    // receiver takes the page.
    void receiverIdentityStopsTheShownMouseStream()
    {
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        const int dongle = hidsim::plug(hidsim::model("Dongle"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ mouse, dongle }));
        QCOMPARE(currentName(page), QString("MSD001"));
        page.ui->checkBox_LightSynchronize->click();
        QVERIFY(page.m_mouseLightDealMain->sendThreadRunning());
        QVERIFY(page.m_mouseLightDealMain->m_syncOn);

        hidsim::updateSpec(dongle, [](hidsim::DeviceSpec &spec) { spec.behindModel = "KBD155BTRGB"; });
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD155BTRGB"), 30000);
        QVERIFY(!page.m_mouseLightDealMain->sendThreadRunning());
        QVERIFY(!page.m_mouseLightDealMain->m_syncOn);
    }

    // The LCD dialog's first inquiry goes to the device it was opened for,
    // whichever device the page shows by then; to none when that one went.
    void lcdInquiryGoesToTheDialogsDevice_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("gone");
        QTest::newRow("still on the page") << false << false;
        QTest::newRow("the page moved to another device") << true << false;
        QTest::newRow("the device went") << true << true;
    }
    void lcdInquiryGoesToTheDialogsDevice()
    {
        QFETCH(bool, moved);
        QFETCH(bool, gone);
        const int first = hidsim::plug(hidsim::model("KBD101RGB"));
        const int second = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ first, second }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        const QPointer<MainHidInterFace> dialogDevice = page.m_currentInterface;
        QVERIFY(dialogDevice);
        if (gone) {
            hidsim::unplug(first);
            page.updateHidDeviceList(records({ second }));
            page.hidDeviceConnectChanged(false, "hidPath");
        } else if (moved) {
            page.onHomePageDeviceItemClicked(pathOf(second));
        }
        QCOMPARE(currentName(page), QString(moved ? "KBD100RGB" : "KBD101RGB"));
        DDeviceKeyboardLink *secondLink = page.m_deviceLinkMap.value(pathOf(second));
        QVERIFY(flushed(secondLink, second));
        const size_t firstBefore = hidsim::written(first, 0x21).size();
        const size_t secondBefore = hidsim::written(second, 0x21).size();

        page.inquireLcdConfig(dialogDevice.data());
        QVERIFY(flushed(secondLink, second));
        if (!gone) {
            QTRY_COMPARE_WITH_TIMEOUT(hidsim::written(first, 0x21).size(), firstBefore + 1, 30000);
        }
        // The flush's own inquiry only.
        QCOMPARE(hidsim::written(second, 0x21).size(), secondBefore + 1);
    }

    // The battery level, the charging animation and the connection label of
    // one device are not shown for the next one before its own report.
    void batteryStateStaysWithItsDevice()
    {
        const int first = hidsim::plug(hidsim::model("KBD101RGB"));
        const int second = hidsim::plug(hidsim::model("KBD100RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ first, second }));
        QCOMPARE(currentName(page), QString("KBD101RGB"));
        page.onSendChargingStatusAndElectricity(1, 40, 1, 0, page.m_currentDeviceSnInfo);
        QVERIFY(page.m_batteryTimer->isActive());
        QCOMPARE(page.ui->label_Mode->text(), QString("2.4G"));
        QCOMPARE(page.m_connectionType, 1);

        page.onHomePageDeviceItemClicked(pathOf(second));
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QVERIFY(!page.m_batteryTimer->isActive());
        QVERIFY(page.ui->label_State->isHidden());
        QVERIFY(page.ui->label_Mode->text().isEmpty());
        QCOMPARE(page.ui->label_ElectricityNum->value(), 0);
        QCOMPARE(page.m_connectionType, 0);
    }

    // A light change left unsaved on the last device does not outlive it:
    // leaving the page asks nothing, and a save writes nothing.
    void lastDeviceGoneLeavesNothingUnsaved()
    {
        const int keyboard = hidsim::plug(hidsim::model("KBD101RGB"));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ keyboard }));
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_Breath->click();
        QVERIFY(page.m_isLightChangeUnsaved);

        hidsim::unplug(keyboard);
        page.updateHidDeviceList({});
        page.hidDeviceConnectChanged(false, "hidPath");
        QVERIFY(!page.m_currentLink);
        QVERIFY(!page.m_isLightChangeUnsaved);
        const QMap<QString, QByteArray> files = userFiles();
        page.saveCurrentLightMode();
        QCOMPARE(userFiles(), files);
    }
};

QTEST_MAIN(tst_DeviceChange)
#include "tst_devicechange.moc"
