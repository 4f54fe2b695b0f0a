#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DHomeDeviceListItem.h"
#include "DHomePage.h"
#include "DMacroPage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "DTipInfoDia.h"
#include "DevicePageTestSupport.h"
#include "DeviceAccessNotice.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "getHidListThread.h"
#include "hidsim.h"
#include "CbNotice.h"
#include "ui_DDevicePage.h"
#include "ui_DMacroPage.h"
#include "ui_DMainWidget.h"
#include "ui_DTipInfoDia.h"
#include "xmlInterface.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <string>

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(QList<QVariantList>)

namespace {

QString userConfig() { return DDataManager::instance()->m_userConfigPath; }

// Answers the next modal question of the device page with the given button.
void answerTipLater(const QString &buttonText)
{
    QTimer::singleShot(0, [buttonText] {
        auto *dialog = qobject_cast<DTipInfoDia *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerTipLater(buttonText);
            return;
        }
        if (buttonText == "Close")
            dialog->ui->pushButton_Close->click();
        else if (buttonText == dialog->ui->pushButton_SaveChanged->text())
            dialog->ui->pushButton_SaveChanged->click();
        else if (buttonText == dialog->ui->pushButton_Discard->text())
            dialog->ui->pushButton_Discard->click();
        else
            dialog->reject();
    });
}

int pathCount(const QList<hidStructInfo> &list) { return list.size(); }

// A macro file holding one macro without events, so that the macro page shows
// a macro and can record into it.
void writeMacroFileWithOneMacro()
{
    const std::string path = QFile::encodeName(userConfig() + "/tavrinMacro.xml").toStdString();
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(path));
    QVERIFY(xml.addMacro(path, "1", "Macro1"));
}

// Device cards the home page shows.
int cardCount(DHomePage *home)
{
    int count = 0;
    for (DHomeDeviceListItem *card : home->findChildren<DHomeDeviceListItem *>())
        count += card->isVisibleTo(home) ? 1 : 0;
    return count;
}

// Translates every text to itself in angle brackets, so that a test sees which
// texts were translated again.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return sourceText && *sourceText ? QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }
};

// Threads of this process.
// Threads of the process, but those of Qt's global thread pool: Qt's image
// conversions start up to one a core there, and they end only after half a
// minute idle, whatever the program's devices do.
int threadCount()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("Thread (pooled)"))
            ++count;
    }
    return count;
}

// "r,g,b" of a theme entry, without an alpha part.
QString rgbOf(const QString &entry) { return entry.section(',', 0, 2); }

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

    // One window for the tests that only switch its state, made when first asked for.
    std::unique_ptr<DMainWidget> m_sharedWindow;
    DMainWidget &sharedWindow()
    {
        if (!m_sharedWindow)
            m_sharedWindow.reset(new DMainWidget());
        return *m_sharedWindow;
    }

private slots:
    void initTestCase()
    {
        hidsim::reset();
        DDataManager::instance();
    }

    void cleanupTestCase() { m_sharedWindow.reset(); }

    void minimumSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("full hd") << QSize(1920, 1080) << QSize(1280, 715);
        QTest::newRow("wider") << QSize(1921, 1080) << QSize(1550, 850);
        QTest::newRow("taller") << QSize(1920, 1081) << QSize(1550, 850);
        QTest::newRow("small") << QSize(1366, 728) << QSize(1280, 715);
        QTest::newRow("4k") << QSize(3840, 2100) << QSize(1550, 850);
    }

    void minimumSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(DMainWidget::minimumSizeFor(available), minimum);
    }

    void resizeRegions_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("region");
        // Window pixels from (100, 100) to (899, 599).
        QTest::newRow("top-left corner, 3 inside") << QPoint(103, 103) << 4;
        QTest::newRow("bottom-right corner") << QPoint(899, 599) << 6;
        QTest::newRow("bottom-left corner") << QPoint(100, 597) << 5;
        QTest::newRow("top-right corner") << QPoint(896, 100) << 7;
        QTest::newRow("left band, 4 inside") << QPoint(104, 300) << 2;
        QTest::newRow("left, 5 inside is nothing") << QPoint(105, 300) << 8;
        QTest::newRow("right band") << QPoint(895, 300) << 3;
        QTest::newRow("top band") << QPoint(500, 104) << 0;
        QTest::newRow("bottom band") << QPoint(500, 595) << 1;
        QTest::newRow("middle") << QPoint(500, 300) << 8;
        QTest::newRow("outside") << QPoint(50, 50) << 8;
    }

    void resizeRegions()
    {
        QFETCH(QPoint, point);
        QFETCH(int, region);
        QCOMPARE(DMainWidget::resizeRegionAt(QRect(QPoint(100, 100), QPoint(899, 599)), point), region);
        const Qt::CursorShape cursors[] = { Qt::SizeVerCursor, Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeHorCursor,
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor };
        QCOMPARE(DMainWidget::cursorForRegion(region), cursors[region]);
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << int(Qt::Key_A) << false << 65;
        QTest::newRow("7") << int(Qt::Key_7) << false << 55;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("none") << -1 << false << -1;
        QTest::newRow("return") << int(Qt::Key_Return) << false << 999;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 998;
        QTest::newRow("main slash") << int(Qt::Key_Slash) << false << 191;
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << true << 111;
        QTest::newRow("main star is shift 8") << int(Qt::Key_Asterisk) << false << 56;
        QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << true << 106;
        QTest::newRow("main plus is the equal key") << int(Qt::Key_Plus) << false << 187;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 107;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << true << 101;
        QTest::newRow("exclam is 1") << int(Qt::Key_Exclam) << false << 49;
        QTest::newRow("question is slash key") << int(Qt::Key_Question) << false << 191;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << false << 222;
        QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << false << 192;
        QTest::newRow("shift") << int(Qt::Key_Shift) << false << 160;
        QTest::newRow("physical ctrl") << int(Qt::Key_Control) << false << 162;
        QTest::newRow("super") << int(Qt::Key_Meta) << false << 91;
        QTest::newRow("X11 left super") << int(Qt::Key_Super_L) << false << 91;
        QTest::newRow("X11 right super") << int(Qt::Key_Super_R) << false << 91;
        QTest::newRow("alt") << int(Qt::Key_Alt) << false << 164;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << false << 34;
        QTest::newRow("menu") << int(Qt::Key_Menu) << false << 93;
        QTest::newRow("unknown") << int(Qt::Key_F20) << false << 0;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(DMainWidget::macroKeyCode(key, keypad), code);
    }

    void mouseCodes_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("release");
        QTest::newRow("left") << Qt::LeftButton << 513 << 514;
        QTest::newRow("right") << Qt::RightButton << 516 << 517;
        QTest::newRow("middle") << Qt::MiddleButton << 519 << 520;
        QTest::newRow("back") << Qt::BackButton << 523 << 523;
        QTest::newRow("forward") << Qt::ForwardButton << 524 << 524;
        QTest::newRow("other") << Qt::ExtraButton5 << 0 << 0;
    }

    void mouseCodes()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, press);
        QFETCH(int, release);
        QCOMPARE(DMainWidget::macroMouseCode(button, true), press);
        QCOMPARE(DMainWidget::macroMouseCode(button, false), release);
    }

    void upgradeImageNames()
    {
        QCOMPARE(DMainWidget::upgradeImageName("KBD099RGB", 0), QString("KBD099RGB.bin"));
        QCOMPARE(DMainWidget::upgradeImageName("KBD099RGB", 1), QString("Dongle.bin"));
        QCOMPARE(DMainWidget::upgradeImageName("KBD100RGB", 1), QString("KBD100RGB.hex"));
    }

    void firstAndSecondConstruction()
    {
        QFile::remove(userConfig() + "/tavrinMacro.xml");
        {
            DMainWidget window;
            QVERIFY(QFile::exists(userConfig() + "/tavrinMacro.xml"));
            QSettings s(userConfig() + "/TavrinConfig.ini", QSettings::IniFormat);
            QCOMPARE(s.value("AutoStart/isAutoStart").toString(), QString("false"));
            QCOMPARE(s.value("MinimizeToTray/isMinimizeToTray").toString(), QString("true"));
            QCOMPARE(s.value("CloseToTray/isCloseToTray").toString(), QString("true"));
            QVERIFY(s.contains("MainWinID/MainWinIdNum"));
            QCOMPARE(window.windowTitle(), QString("VELMORAK"));
            // The shipped device lists reached the data manager.
            QCOMPARE(DDataManager::instance()->m_hidListMap.size(), 9);
            QCOMPARE(DDataManager::instance()->m_hidSupportList.size(), 9);
            QCOMPARE(DDataManager::instance()->m_likeNameMap.value("KBD157BTRGB"), QString("KBD006"));
            QVERIFY(window.m_ui->pushButton_Linkage->isHidden());
            QCOMPARE(window.m_currentPageId, 10);
            QVERIFY(window.m_pageAnimation == nullptr);
        }
        {
            QSettings s(userConfig() + "/TavrinConfig.ini", QSettings::IniFormat);
            s.setValue("CloseToTray/isCloseToTray", false);
        }
        DMainWidget again;
        QSettings s(userConfig() + "/TavrinConfig.ini", QSettings::IniFormat);
        QCOMPARE(s.value("CloseToTray/isCloseToTray").toBool(), false);
        s.setValue("CloseToTray/isCloseToTray", true);
    }

    void pageSwitching()
    {
        writeMacroFileWithOneMacro();
        DMainWidget window;
        QStackedWidget *stack = window.m_ui->stackedWidget_Main;

        window.onCurIndexChanged(12);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Macro);
        QVERIFY(window.m_macroPage->m_isMacroPageCurrent);

        // Recording stops before another page is shown.
        window.m_macroPage->switchRecordMacro();
        QVERIFY(window.m_macroPage->m_isRecording);
        QCOMPARE(window.m_recordStatus, 1);
        window.onCurIndexChanged(11);
        QVERIFY(!window.m_macroPage->m_isRecording);
        QCOMPARE(window.m_recordStatus, 0);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QVERIFY(!window.m_macroPage->m_isMacroPageCurrent);

        // Unsaved light change: close keeps the page and asks again.
        window.m_devicePage->m_isLightChangeUnsaved = true;
        answerTipLater("Close");
        window.onCurIndexChanged(10);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QVERIFY(window.m_devicePage->m_isLightChangeUnsaved);
        QVERIFY(window.m_ui->pushButton_Device->isChecked());

        // Save without a device: nothing took the change, so it stays unsaved
        // (saveFromLeavePromptNeedsTheDevice saves to a device).
        answerTipLater("Save");
        window.onCurIndexChanged(10);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QVERIFY(window.m_devicePage->m_isLightChangeUnsaved);

        answerTipLater("Discard");
        window.onCurIndexChanged(10);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Home);
        QVERIFY(!window.m_devicePage->m_isLightChangeUnsaved);
        QCOMPARE(window.m_currentPageId, 10);

        // A card click switches without asking.
        window.m_devicePage->m_isLightChangeUnsaved = true;
        window.onHomePageDeviceItemClick("any");
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QCOMPARE(window.m_currentPageId, 11);
        window.m_devicePage->m_isLightChangeUnsaved = false;
    }

    void keyFieldsTellKeypadKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("usage"); // HID usage the macro page takes
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << true << 0x54;
        QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << true << 0x55;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 0x57;
        QTest::newRow("main slash") << int(Qt::Key_Slash) << false << 0x38;
        QTest::newRow("main star") << int(Qt::Key_Asterisk) << false << 0x25;
        QTest::newRow("main plus") << int(Qt::Key_Plus) << false << 0x2e;
    }

    // A key typed into a key field of the macro page goes through the main
    // window's translation and comes back as the key it is, keypad or not.
    void keyFieldsTellKeypadKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, usage);
        writeMacroFileWithOneMacro();
        DMainWidget window;
        DMacroPage *macro = window.m_macroPage;
        macro->m_isMacroPageCurrent = true;
        macro->m_keyEditFocused = true;
        window.onStartRecordMacro(2);
        QTest::keyClick(macro->ui->lineEdit_PressKey, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(macro->charDefDec, usage);
        window.onStopRecordMacro();
    }

    // "Save" on the prompt when leaving the device page: the change counts as
    // saved only when the device took it; a failed save keeps it unsaved, so
    // the next attempt to leave asks again.
    void saveFromLeavePromptNeedsTheDevice_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("written") << false;
        QTest::newRow("write fails") << true;
    }
    void saveFromLeavePromptNeedsTheDevice()
    {
        QFETCH(bool, writeFails);
        hidsim::reset();
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        DMainWidget window;
        QStackedWidget *stack = window.m_ui->stackedWidget_Main;
        DDevicePage *page = window.m_devicePage;
        window.onCurIndexChanged(11);
        // The window's own first enumeration brings the keyboard to the page.
        // The write fault comes only after it: an enumeration that found the
        // keyboard not answering would leave it out of the list.
        const QString path = QString::fromStdString(hidsim::path(id));
        const auto listed = [&] {
            for (const hidStructInfo &info : qAsConst(window.m_mainHidInterface->m_hidInfoList)) {
                if (QString::fromLatin1(info.hidPath) == path)
                    return !window.m_mainHidInterface->m_isGettingHidList;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed() && page->m_currentLink && page->m_currentLink->m_isReady
                && page->m_currentInterface && page->m_currentInterface->isOpen(),
            20000);
        page->onCurIndexChangedMainPage(1);
        page->m_isLightChangeUnsaved = true;
        // The writer thread tells whether the reports went out; a failed
        // write is told at once, a loaded machine may take its time with the rest.
        page->m_writeConfirmWaitMs = 30000;
        hidsim::Faults faults;
        faults.writeFails = writeFails;
        hidsim::setFaults(id, faults);
        answerTipLater("Save");
        window.onCurIndexChanged(10);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Device);
        QCOMPARE(page->m_isLightChangeUnsaved, writeFails);
        QCOMPARE(DevicePageTestSupport::lastNotice(*page),
            writeFails ? QString("Set light effect failed") : QString("Set light effect successfully"));
        // Leaving again asks again only while the change is unsaved.
        if (writeFails)
            answerTipLater("Discard");
        window.onCurIndexChanged(10);
        QCOMPARE(stack->currentWidget(), window.m_ui->page_Home);
        hidsim::reset();
    }

    void keyAndMouseRelay()
    {
        writeMacroFileWithOneMacro();
        DMainWidget window;
        window.show();
        DMacroPage *macro = window.m_macroPage;
        macro->vkToHidMap = { { 65, 4 }, { 160, 225 }, { 999, 40 } };
        QSignalSpy hook(macro, SIGNAL(sigHookKeyboardRecviveStream(int, int, int)));

        emit macro->sigStartRecordMacro(1);
        QTest::keyPress(&window, Qt::Key_Shift);
        QTest::keyPress(&window, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyRelease(&window, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyRelease(&window, Qt::Key_Shift);
        QTest::keyRelease(&window, Qt::Key_Return); // never pressed: not relayed
        QCOMPARE(hook.size(), 4);
        const QList<int> codes { hook[0][1].toInt(), hook[1][1].toInt(), hook[2][1].toInt(), hook[3][1].toInt() };
        QCOMPARE(codes, (QList<int> { 225, 4, 4, 225 }));
        QCOMPARE(hook[0][2].toInt(), 1);
        QCOMPARE(hook[3][2].toInt(), 0);

        // Status 2 (a key edit focused): the window's own filter relays nothing.
        hook.clear();
        emit macro->sigStartRecordMacro(2);
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(hook.size(), 0);
        // Keys the macro page reports itself are relayed in any state.
        window.onEventFilterKeyboardRecviveStream(0, 0, Qt::Key_Return, 1);
        QCOMPARE(hook.size(), 1);
        QCOMPARE(hook[0][1].toInt(), 40);

        // Mouse buttons on the window record while status is 1.
        emit macro->sigStopRecordMacro();
        macro->m_isMacroPageCurrent = true;
        macro->switchRecordMacro();
        QCOMPARE(window.m_recordStatus, 1);
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(600, 400));
        QTest::mouseClick(&window, Qt::BackButton, Qt::NoModifier, QPoint(600, 400));
        QCOMPARE(macro->m_macroInfoList.size(), 2);
        QCOMPARE(QByteArray(macro->m_macroInfoList[0].keyCode), QByteArray("516"));
        QCOMPARE(QByteArray(macro->m_macroInfoList[1].keyCode), QByteArray("517"));
        macro->switchRecordMacro();
    }

    // The tray menu's Minimize without a tray to come back from: the window
    // stays reachable. (Close without a tray quits: tst_windowclose.)
    void minimiseWithoutTrayKeepsTheWindow()
    {
        DMainWidget window;
        window.show();
        QVERIFY(window.m_trayIcon == nullptr || !QSystemTrayIcon::isSystemTrayAvailable());
        window.onMinApp();
        QVERIFY(!window.isHidden());
    }

    // Held keys are matched by the physical key, so a release reaches the
    // recording although its Qt key differs from the press's (Shift let go
    // first), and takes the code its press was relayed with.
    void heldKeysFollowThePhysicalKey_data()
    {
        // Steps: "+" press, "-" release; Qt key, Shift held, scan code (0: none).
        QTest::addColumn<QList<QVariantList>>("steps");
        QTest::addColumn<QList<int>>("relayed"); // usage, negative for a release
        const int shift = Qt::Key_Shift;
        QTest::newRow("shift+1, shift up first")
            << QList<QVariantList> { { "+", shift, false, 50 }, { "+", int(Qt::Key_Exclam), true, 10 },
                   { "-", shift, false, 50 }, { "-", int(Qt::Key_1), false, 10 }, { "+", int(Qt::Key_1), false, 10 },
                   { "-", int(Qt::Key_1), false, 10 } }
            << QList<int> { 225, 30, -225, -30, 30, -30 };
        QTest::newRow("shift+1 without scan codes")
            << QList<QVariantList> { { "+", shift, false, 0 }, { "+", int(Qt::Key_Exclam), true, 0 },
                   { "-", shift, false, 0 }, { "-", int(Qt::Key_1), false, 0 }, { "+", int(Qt::Key_1), false, 0 },
                   { "-", int(Qt::Key_1), false, 0 } }
            << QList<int> { 225, 30, -225, -30, 30, -30 };
        // A layout whose Shift+7 gives "/": the release is the 7 key's, its
        // press was relayed as the slash.
        QTest::newRow("shifted symbol of another key")
            << QList<QVariantList> { { "+", shift, false, 50 }, { "+", int(Qt::Key_Slash), true, 16 },
                   { "-", shift, false, 50 }, { "-", int(Qt::Key_7), false, 16 } }
            << QList<int> { 225, 56, -225, -56 };
        QTest::newRow("second sighting of a press")
            << QList<QVariantList> { { "+", int(Qt::Key_A), false, 38 }, { "+", int(Qt::Key_A), false, 38 },
                   { "-", int(Qt::Key_A), false, 38 }, { "-", int(Qt::Key_A), false, 38 } }
            << QList<int> { 4, -4 };
    }

    void heldKeysFollowThePhysicalKey()
    {
        QFETCH(QList<QVariantList>, steps);
        QFETCH(QList<int>, relayed);
        DMainWidget &window = sharedWindow();
        DMacroPage *macro = window.m_macroPage;
        macro->vkToHidMap = { { 65, 4 }, { 49, 30 }, { 55, 36 }, { 160, 225 }, { 191, 56 } };
        QSignalSpy hook(macro, SIGNAL(sigHookKeyboardRecviveStream(int, int, int)));
        emit macro->sigStartRecordMacro(1);
        for (const QVariantList &step : steps) {
            const bool press = step[0].toString() == "+";
            const Qt::KeyboardModifiers modifiers = step[2].toBool() ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, step[1].toInt(), modifiers,
                quint32(step[3].toInt()), 0, 0);
            QApplication::sendEvent(&window, &event);
        }
        QList<int> got;
        for (const QList<QVariant> &signal : qAsConst(hook))
            got << (signal[2].toInt() == 1 ? signal[1].toInt() : -signal[1].toInt());
        QCOMPARE(got, relayed);
        emit macro->sigStopRecordMacro();
    }

    void devicesComeAndGo()
    {
        hidsim::reset();
        const int first = hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::plug(hidsim::model("KBD100RGB"));

        DMainWidget window;
        window.m_getHidListThread->setInterval(50);
        DDevicePage *page = window.m_devicePage;
        QSignalSpy lists(page, SIGNAL(sigHidDeviceListUpdate(QList<hidStructInfo>)));
        QTRY_VERIFY_WITH_TIMEOUT(!lists.isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 2, 20000);
        QCOMPARE(page->m_deviceLinkMap.size(), 2);
        QVERIFY(page->m_currentLink != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 2, 20000);

        // Plug a third device.
        hidsim::plug(hidsim::model("KBD157BTRGB"));
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 3, 20000);

        // Two at once: one comes, one goes.
        hidsim::unplug(first);
        hidsim::plug(hidsim::model("KBD156BTRGB"));
        const QString gone = QString::fromStdString(hidsim::path(first));
        QTRY_VERIFY_WITH_TIMEOUT(!page->m_knownHidPaths.contains(gone) && page->m_knownHidPaths.size() == 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 3, 20000);

        // Two plugged at once.
        hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::plug(hidsim::model("MSD001"));
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 5, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 5, 20000);

        // A device plugged while an enumeration runs (the new link of the
        // previous device is slow to answer, so the page waits for it inside
        // the enumeration) is not lost.
        bool pluggedDuring = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            if (window.m_mainHidInterface->m_isGettingHidList) {
                hidsim::plug(hidsim::model("KBD155BTRGB"));
                pluggedDuring = true;
                watch.stop();
            }
        });
        hidsim::DeviceSpec slow = hidsim::model("KBD100RGB");
        const int slowId = hidsim::plug(slow);
        hidsim::Faults faults;
        faults.replyDelayMs[0x15] = 800;
        hidsim::setFaults(slowId, faults);
        watch.start();
        QTRY_VERIFY_WITH_TIMEOUT(pluggedDuring, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 7, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 7, 20000);

        // Remove everything: the page is empty again.
        for (int id : hidsim::pluggedDevices())
            hidsim::unplug(id);
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(pathCount(lists.last().first().value<QList<hidStructInfo>>()), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 0, 20000);
    }

    // A keyboard without the udev rule: both pages name the rule instead of
    // "Device not connected", until the keyboard opens.
    void deviceWithoutPermissionIsNamed()
    {
        hidsim::reset();
        hidsim::Faults denied;
        denied.noPermission = true;
        const int id = hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::setFaults(id, denied);

        DMainWidget window;
        window.m_accessRetryTimer->setInterval(50);
        auto *homeTip = window.m_homePage->findChild<QLabel *>("label_Tip");
        auto *deviceTip = window.m_devicePage->ui->label_Tip;
        QTRY_COMPARE_WITH_TIMEOUT(homeTip->text(), DeviceAccessNotice::text(), 20000);
        QVERIFY(DeviceAccessNotice::text().contains("70-tavrin.rules"));
        QCOMPARE(deviceTip->text(), DeviceAccessNotice::text());
        QCOMPARE(cardCount(window.m_homePage), 0);

        // The rule is installed (the node's permissions change in place).
        hidsim::setFaults(id, {});
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(homeTip->text(), QString("Device not connected"), 20000);
        QCOMPARE(deviceTip->text(), QString("Device not connected"));
        QVERIFY(!window.m_accessRetryTimer->isActive());

        hidsim::unplug(id);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 0, 20000);
    }

    // A device without the udev rule beside one that opened: the home page
    // shows the card of the one that opened and, below it, the notice naming
    // the rule; the device page shows the opened device's view with the notice
    // above it. Once the rule is in place the notice goes from both.
    void deviceWithoutPermissionBesideOneThatOpens_data()
    {
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("opened");
        QTest::newRow("keyboard locked, mouse opens") << "KBD101RGB" << "MSD001";
        QTest::newRow("mouse locked, keyboard opens") << "MSD001" << "KBD100RGB";
    }
    void deviceWithoutPermissionBesideOneThatOpens()
    {
        QFETCH(QString, locked);
        QFETCH(QString, opened);
        hidsim::reset();
        hidsim::Faults denied;
        denied.noPermission = true;
        const int lockedId = hidsim::plug(hidsim::model(locked.toStdString()));
        hidsim::setFaults(lockedId, denied);
        const int openedId = hidsim::plug(hidsim::model(opened.toStdString()));
        const QString openedPath = QString::fromStdString(hidsim::path(openedId));

        DMainWidget window;
        window.m_accessRetryTimer->setInterval(50);
        DHomePage *home = window.m_homePage;
        DDevicePage *page = window.m_devicePage;
        auto *homeNotice = home->findChild<QLabel *>("label_AccessNotice");
        auto *homeStack = home->findChild<QStackedWidget *>("stackedWidget");
        QVERIFY(homeNotice && homeStack);
        const auto cardPaths = [home] {
            QStringList paths;
            for (DHomeDeviceListItem *card : home->findChildren<DHomeDeviceListItem *>()) {
                if (card->isVisibleTo(home))
                    paths.append(card->hidPath);
            }
            return paths;
        };

        QTRY_COMPARE_WITH_TIMEOUT(cardPaths(), QStringList { openedPath }, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(homeNotice->isVisibleTo(home), 20000);
        QCOMPARE(homeNotice->text(), DeviceAccessNotice::text());
        QCOMPARE(homeStack->currentWidget()->objectName(), QString("page_DeviceListShow"));

        QCOMPARE(QString::fromUtf8(page->m_currentHidInfo.hidName), opened);
        QCOMPARE(page->ui->stackedWidget_KeyboardArea->currentWidget(), page->ui->page_KeyboardShow);
        QVERIFY(page->ui->label_AccessNotice->isVisibleTo(page));
        QCOMPARE(page->ui->label_AccessNotice->text(), DeviceAccessNotice::text());
        // The program keeps trying the locked device (the retry is a single
        // shot started again after each look, so it is waited for, not looked at).
        QSignalSpy retried(window.m_accessRetryTimer, &QTimer::timeout);
        QVERIFY(retried.wait(20000));

        // The rule is installed: both devices open and the notice goes.
        hidsim::setFaults(lockedId, {});
        QTRY_COMPARE_WITH_TIMEOUT(cardPaths().size(), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!homeNotice->isVisibleTo(home), 20000);
        QVERIFY(!page->ui->label_AccessNotice->isVisibleTo(page));
        QCOMPARE(page->ui->stackedWidget_KeyboardArea->currentWidget(), page->ui->page_KeyboardShow);
    }

    // A device without permission is looked at again after every look for
    // devices while it stays plugged. The daily log tells it once per plug,
    // and the home page keeps the cards of the devices that opened: they are
    // built again only when the list changes.
    void deviceWithoutPermissionIsToldOncePerPlug()
    {
        // The shared window would look for devices too and write to the same
        // log; the tests that use it make it again.
        m_sharedWindow.reset();
        hidsim::reset();
        hidsim::plug(hidsim::model("KBD100RGB"));
        hidsim::Faults denied;
        denied.noPermission = true;
        hidsim::DeviceSpec lockedSpec = hidsim::model("MSD001");
        int locked = hidsim::plug(lockedSpec);
        hidsim::setFaults(locked, denied);
        lockedSpec.configPath = hidsim::path(locked);

        const QString logDir = DDataManager::instance()->m_appDataPath + "/LogCollect";
        const auto toldLines = [&logDir] {
            int count = 0;
            for (const QFileInfo &info : QDir(logDir).entryInfoList(QDir::Files)) {
                QFile file(info.filePath());
                if (file.open(QIODevice::ReadOnly))
                    count += file.readAll().count("[Open_path - No permission to open Hid]");
            }
            return count;
        };
        const int before = toldLines();

        DMainWidget window;
        // The test makes every look itself.
        window.m_getHidListThread->setInterval(3600 * 1000);
        window.m_accessRetryTimer->setInterval(3600 * 1000);
        MainHidInterFace *hid = window.m_mainHidInterface;
        QSignalSpy looks(hid, SIGNAL(sigGetHidListSuccessful()));
        const auto look = [&] {
            const int done = looks.size();
            hid->requestHidList(11);
            QTRY_VERIFY_WITH_TIMEOUT(looks.size() > done, 20000);
        };
        auto *homeNotice = window.m_homePage->findChild<QLabel *>("label_AccessNotice");
        QVERIFY(homeNotice);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(homeNotice->isVisibleTo(window.m_homePage), 20000);
        QCOMPARE(toldLines(), before + 1);
        // Cards built again would come without the mark.
        for (DHomeDeviceListItem *card : window.m_homePage->findChildren<DHomeDeviceListItem *>())
            card->setProperty("builtFirst", true);
        const auto firstCards = [&window] {
            int count = 0;
            for (DHomeDeviceListItem *card : window.m_homePage->findChildren<DHomeDeviceListItem *>())
                count += card->isVisibleTo(window.m_homePage) && card->property("builtFirst").toBool() ? 1 : 0;
            return count;
        };

        for (int pass = 0; pass < 4; ++pass)
            look();
        QCOMPARE(toldLines(), before + 1);
        QCOMPARE(cardCount(window.m_homePage), 1);
        QCOMPARE(firstCards(), 1);
        QVERIFY(homeNotice->isVisibleTo(window.m_homePage));

        // Unplugged and plugged again: told once more.
        hidsim::unplug(locked);
        look();
        QVERIFY(!homeNotice->isVisibleTo(window.m_homePage));
        locked = hidsim::plug(lockedSpec);
        hidsim::setFaults(locked, denied);
        look();
        look();
        QCOMPARE(toldLines(), before + 2);
        QVERIFY(homeNotice->isVisibleTo(window.m_homePage));
        QCOMPARE(firstCards(), 1);
        hidsim::reset();
    }

    // A device that stays listed but whose reads keep failing is given up
    // by its link and leaves the list as an unplugged one does; the other
    // device stays.
    void lostDeviceLeavesTheList()
    {
        hidsim::reset();
        const int failing = hidsim::plug(hidsim::model("KBD101RGB"));
        hidsim::plug(hidsim::model("KBD100RGB"));
        const QString lostPath = QString::fromStdString(hidsim::path(failing));

        DMainWidget window;
        window.m_getHidListThread->setInterval(50);
        DDevicePage *page = window.m_devicePage;
        QTRY_COMPARE_WITH_TIMEOUT(page->m_knownHidPaths.size(), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 2, 20000);
        QSignalSpy lost(page, &DDevicePage::sigDeviceLost);

        hidsim::Faults faults;
        faults.readFailures = 1000000;
        hidsim::setFaults(failing, faults);
        hidsim::injectInput(failing, hidsim::makeReport(0x04)); // wakes the waiting read
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 20000);
        QCOMPARE(lost.front().front().toString(), lostPath);
        QTRY_VERIFY_WITH_TIMEOUT(!page->m_knownHidPaths.contains(lostPath) && page->m_knownHidPaths.size() == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 1, 20000);
        QVERIFY(hidsim::pluggedDevices().size() == 2); // still plugged, still listed
    }

    // A device lost while it stays listed is identified and opened again at
    // the poller's next pass, with a new link whose keys echo: one whose
    // reads failed while it stayed plugged, and one unplugged and plugged
    // back under the same node between two passes (the poller's own lists
    // of the two passes are the same). The passes are made here, one at a
    // time.
    void lostDeviceOpensAgainWithinOnePass_data()
    {
        QTest::addColumn<bool>("replugged");
        QTest::newRow("plugged back under the same node") << true;
        QTest::newRow("reads failed, still plugged") << false;
    }

    void lostDeviceOpensAgainWithinOnePass()
    {
        QFETCH(bool, replugged);
        m_sharedWindow.reset();
        hidsim::reset();
        int id = hidsim::plug(hidsim::model("KBD101RGB"));
        const QString path = QString::fromStdString(hidsim::path(id));

        DMainWidget window;
        getHidListThread *poller = window.m_getHidListThread;
        poller->setRunning(false);
        QVERIFY(poller->wait(30000));
        DDevicePage *page = window.m_devicePage;
        const auto open = [page, &path] {
            DDeviceKeyboardLink *link = page->m_deviceLinkMap.value(path, nullptr);
            return link && link->m_isReady && link->m_hidInterface && link->m_hidInterface->isOpen();
        };
        QTRY_VERIFY_WITH_TIMEOUT(open(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.m_mainHidInterface->m_isGettingHidList, 20000);
        poller->scanOnce(); // the pass before: the device is listed

        QSignalSpy lost(page, &DDevicePage::sigDeviceLost);
        if (replugged) {
            // Back 200 ms after the program has closed the old node.
            id = hidsim::replug(id, 200);
        } else {
            hidsim::Faults faults;
            faults.readFailures = MainHidInterFace::kReopenAttempts + 1;
            hidsim::setFaults(id, faults);
        }
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 20000);
        QCOMPARE(lost.front().front().toString(), path);
        QTRY_VERIFY_WITH_TIMEOUT(!page->m_deviceLinkMap.contains(path), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(getHidListThread::scanPaths().contains(path), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.m_mainHidInterface->m_isGettingHidList, 20000);
        QVERIFY(!page->m_deviceLinkMap.contains(path));

        poller->scanOnce();
        QTRY_VERIFY_WITH_TIMEOUT(open(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(cardCount(window.m_homePage), 1, 20000);
        const int echoes = LinkTestSupport::writtenCount(id, 0x04);
        hidsim::injectBytes(id, LinkTestSupport::keyReport(0, { 0x04 }));
        QVERIFY(LinkTestSupport::waitWritten(id, 0x04, echoes + 1, 30000));
    }

    // Re-plugs of a keyboard and a mouse leave the process's thread count
    // where it was after the first: the link of a device that goes ends its
    // threads and is freed, and the device gets a new one when it comes back.
    void replugsLeaveNoThreadsBehind()
    {
        m_sharedWindow.reset();
        hidsim::reset();
        QList<int> ids { hidsim::plug(hidsim::model("KBD101RGB")), hidsim::plug(hidsim::model("MSD001")) };
        QStringList paths;
        for (int id : ids)
            paths << QString::fromStdString(hidsim::path(id));

        DMainWidget window;
        window.m_getHidListThread->setInterval(50);
        DDevicePage *page = window.m_devicePage;
        // The device of the id is open in the program and has heard from it.
        const auto open = [page](const QString &path, int id) {
            DDeviceKeyboardLink *link = page->m_deviceLinkMap.value(path, nullptr);
            return link && link->m_isReady && link->m_hidInterface && link->m_hidInterface->isOpen()
                && !hidsim::written(id).empty();
        };
        for (int i = 0; i < ids.size(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(open(paths[i], ids[i]), 20000);
        const auto replugAll = [&] {
            for (int &id : ids)
                id = hidsim::replug(id, 100);
            for (int i = 0; i < ids.size(); ++i)
                QTRY_VERIFY_WITH_TIMEOUT(open(paths[i], ids[i]), 20000);
        };

        replugAll();
        if (QTest::currentTestFailed())
            return;
        const int afterFirst = threadCount();
        const int replugs = 20;
        for (int round = 0; round < replugs && !QTest::currentTestFailed(); ++round)
            replugAll();
        if (QTest::currentTestFailed())
            return;
        const bool flat = QTest::qWaitFor([&] { return threadCount() <= afterFirst; }, 30000);
        std::fprintf(stderr, "threads after the first re-plug: %d, after %d more: %d\n", afterFirst, replugs,
            threadCount());
        QVERIFY(flat);
    }

    void settingsDialogClosedWithEscape()
    {
        DMainWidget window;
        window.show();
        for (int round = 0; round < 2; ++round) {
            QTimer::singleShot(0, [] {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<DSettingsDia *>(dialog));
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            window.on_pushButton_Setting_clicked();
            QVERIFY(window.m_dialogOverlay);
            QVERIFY(window.m_dialogOverlay->isHidden());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One overlay, reused; no dialog left behind.
        QCOMPARE(window.findChildren<DSettingsDia *>().size(), 0);
        int overlays = 0;
        for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            overlays += child->objectName() == "widget" ? 1 : 0;
        QCOMPARE(overlays, 1);
    }

    void upgradeCheckOffersEachDeviceOnce()
    {
        hidsim::reset();
        DMainWidget window;
        auto record = [](const char *path, const char *version, const char *newVersion) {
            hidVersionInfo info {};
            std::snprintf(info.hidPath, sizeof info.hidPath, "%s", path);
            std::snprintf(info.modelName, sizeof info.modelName, "KBD100RGB");
            std::snprintf(info.version, sizeof info.version, "%s", version);
            std::snprintf(info.newVersion, sizeof info.newVersion, "%s", newVersion);
            return info;
        };
        auto *link = new DDeviceKeyboardLink(99);
        window.m_devicePage->m_createdLinks.append(link);
        window.m_devicePage->m_deviceLinkMap.insert("/dev/hidraw-open", link);
        window.m_mainHidInterface->m_versionInfoList = {
            record("/dev/hidraw-open", "V1.0", "V1.1"), // newer firmware, open link: offered
            record("/dev/hidraw-open2", "V1.0", "V1.1"), // no open link: skipped
            record("/dev/hidraw-open", "V1.1", "V1.1"), // up to date
            record("/dev/hidraw-open", "V1.1", ""), // nothing known
        };
        QVERIFY(window.checkFirmwareUpgrade(0));
        QCOMPARE(window.m_upgradeCandidates.size(), 1);
        QCOMPARE(QByteArray(window.m_upgradeCandidates[0].newVersion), QByteArray("V1.1"));
        // The automatic check offers a device only once per run.
        QVERIFY(window.checkFirmwareUpgrade(0));
        QVERIFY(window.m_upgradeCandidates.isEmpty());

        window.m_mainHidInterface->m_versionInfoList.clear();
        QVERIFY(!window.checkFirmwareUpgrade(1));
        QVERIFY(window.checkFirmwareUpgrade(0));
    }

    // A theme switch restyles the window from the theme's colours, names the
    // theme's title-bar logo and restyles the pages.
    void themeSwitch_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("backgroundImage");
        QTest::newRow("black") << 0 << "Black" << false;
        QTest::newRow("light") << 1 << "Light" << false;
        QTest::newRow("blue") << 2 << "Blue" << false;
        QTest::newRow("pink") << 3 << "Pink" << false;
        QTest::newRow("other") << 4 << "Other" << false;
        QTest::newRow("light with background image") << 1 << "Light" << true;
    }

    void themeSwitch()
    {
        QFETCH(int, theme);
        QFETCH(QString, name);
        QFETCH(bool, backgroundImage);
        DMainWidget &window = sharedWindow();
        DDataManager *data = DDataManager::instance();
        data->m_bgImageIsUsing = backgroundImage;
        data->loadThemeColor(theme);
        window.onChangAppTheme(theme);
        const ThemeColor t = data->m_themeColor;
        Ui::DMainWidget *ui = window.m_ui;

        const QString logo = QString(":/images/mainpage/leftTopLogo_%1.png").arg(name);
        QCOMPARE(ui->pushButton->styleSheet(), QString("QPushButton{border-image: url(%1);}").arg(logo));
        QVERIFY2(QFile::exists(logo), qPrintable(logo));
        QCOMPARE(ui->label_AppName->styleSheet(),
            QString("QLabel#label_AppName{color: rgb(%1);}").arg(t.TextCheckedColor));
        const QString tabs = ui->frame_ChangPage->styleSheet();
        QVERIFY(tabs.contains(QString("QPushButton:hover{color: rgb(%1);}").arg(t.TextHoverColor)));
        QVERIFY(tabs.contains(
            QString("QPushButton:checked{color: rgb(%1); border-bottom: 3px solid rgb(%1);}").arg(t.TextCheckedColor)));
        QVERIFY(tabs.contains(QString("QPushButton:!checked{color: rgb(%1);}").arg(t.TextDefaultColor)));
        if (backgroundImage) {
            QCOMPARE(ui->frame_Title->styleSheet(),
                QString("QFrame#frame_Title{border-image:url(%1/images/bgImageTitle_%2.png);}")
                    .arg(DDataManager::resourcesDir(), name));
            QCOMPARE(ui->frame_Main->styleSheet(),
                QString("QFrame#frame_Main{border-image:url(%1/images/bgImageMain_%2.png);}")
                    .arg(DDataManager::resourcesDir(), name));
        } else {
            QVERIFY(ui->frame_Title->styleSheet().contains(
                QString("stop:0 rgba(%1, 255), stop:1 rgba(%2, 255)")
                    .arg(t.MainWidgetTitleColorStart, t.MainWidgetTitleColorStop)));
            QCOMPARE(ui->frame_Bg->styleSheet(),
                QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2); "
                        "border-radius:12px;}")
                    .arg(t.MainWidgetBorderColor, t.MainWidgetBgColor));
            QVERIFY(ui->frame_Main->styleSheet().contains(QString("rgb(%1)").arg(t.MainWidgetBgColor)));
        }
        // The pages took the theme too.
        const QStringList fill = rgbOf(t.AllBgColor).split(',');
        const QColor toastBox(fill[0].toInt(), fill[1].toInt(), fill[2].toInt(), 200);
        QCOMPARE(window.m_macroPage->m_notice->fillColor(), toastBox);
        QCOMPARE(window.m_devicePage->m_notice->bgColor(), toastBox);
        QVERIFY(window.m_homePage->findChild<QFrame *>("frame")->styleSheet().contains(
            QString("rgb(%1)").arg(t.HomeBgColor)));

        data->m_bgImageIsUsing = false;
        data->loadThemeColor(0);
    }

    // A language switch translates the window's texts, its tray menu and
    // every page again; the title keeps the company name.
    void languageSwitch()
    {
        DMainWidget &window = sharedWindow();
        const QString title = window.windowTitle();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        window.omUpdataAllUI();
        QCoreApplication::removeTranslator(&translator);

        Ui::DMainWidget *ui = window.m_ui;
        QCOMPARE(ui->pushButton_Home->text(), QString("<HOME>"));
        QCOMPARE(ui->pushButton_Device->text(), QString("<DEVICE>"));
        QCOMPARE(ui->pushButton_Macro->text(), QString("<MACRO>"));
        QCOMPARE(ui->pushButton_Linkage->text(), QString("<LINKAGE>"));
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(ui->label_AppName->text(), title);
        QCOMPARE(window.m_minimizeAction->text(), QString("<Minimize(&N)>"));
        QCOMPARE(window.m_maximizeAction->text(), QString("<Maximize(&X)>"));
        QCOMPARE(window.m_restoreAction->text(), QString("<Revert(&R)>"));
        QCOMPARE(window.m_quitAction->text(), QString("<Quit(&Q)>"));
        QCOMPARE(window.m_homePage->findChild<QLabel *>("label_Tip")->text(), QString("<Device not connected>"));
        QCOMPARE(window.m_macroPage->ui->label->text(), QString("<Record>"));
        QCOMPARE(window.m_devicePage->ui->pushButton_Led->toolTip(),
            QString("<Light Setting>"));

        // Back to the built-in texts.
        window.omUpdataAllUI();
        QCOMPARE(ui->pushButton_Home->text(), QString("HOME"));
        QCOMPARE(window.m_quitAction->text(), QString("Quit(&Q)"));
        QCOMPARE(ui->label_AppName->text(), title);
    }

    // Last: quitting ends the event loop of the whole test program.
    void quitStopsEverythingAndWritesTheStopLine()
    {
        hidsim::reset();
        hidsim::plug(hidsim::model("KBD101RGB"));
        auto *window = new DMainWidget();
        QTRY_COMPARE_WITH_TIMEOUT(window->m_devicePage->m_knownHidPaths.size(), 1, 20000);
        DDeviceKeyboardLink *link = window->m_devicePage->m_currentLink;
        QVERIFY(link);
        {
            QSettings s(userConfig() + "/TavrinConfig.ini", QSettings::IniFormat);
            s.setValue("CloseToTray/isCloseToTray", false);
        }
        window->on_pushButton_Close_clicked();
        QVERIFY(window->m_getHidListThread->isFinished());
        for (auto *l : window->m_devicePage->m_deviceLinkMap)
            QVERIFY(!l->m_hidInterface || !l->m_hidInterface->isOpen());
        const QString logDir = DDataManager::instance()->m_appDataPath + "/LogCollect";
        const QStringList logs = QDir(logDir).entryList(QDir::Files);
        QVERIFY(!logs.isEmpty());
        QFile log(logDir + "/" + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("*** Stop collect log:"));
        delete window;
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
