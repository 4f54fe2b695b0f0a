/*
 * Tests a mouse link by delivering button reports to it and checking what it writes back: the echo
 * of buttons and wheel (report 0x40), key reports (0x04) or other reports for buttons bound to
 * functions, signals, and key-path state read on the link's thread. Each test opens an "MSD001"
 * device in init and closes it in cleanup, so items set in m_xml for a profile last only for that
 * test. Items must be set before the report they should affect is delivered. The later tests cover
 * the light-mode list reply (0x43), other replies, a button that plays a macro, and input injected
 * through the simulated device.
 */
#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestCase.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "mouseLightDealMain.h"
#include "xmlInterface.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace LinkTestSupport;

namespace {
// Bits of the report's button byte; buttons held together are OR'd, e.g. Left | Right gives 3.
const int Left = 1;
const int Right = 2;
const int Middle = 4;
const int Back = 8;
const int Forward = 16;
const int Dpi = 32;
} // namespace

// The mouse reply parser and the functions of mouse buttons.
class tst_MouseButtons : public LinkTestCase
{
    Q_OBJECT

private:
    // Delivers a button report; returns the echoed buttons and wheel bytes.
    QByteArray echo(uint8_t buttons, uint8_t wheel = 0)
    {
        // Counted before delivering, so the wait below is met only by this report's echo; if none
        // comes, "no echo" makes the caller's comparison fail with a readable value.
        const int before = writtenCount(m_id, 0x40);
        deliver(m_link.get(), mouseReport(buttons, wheel));
        if (!waitWritten(m_id, 0x40, before + 1))
            return QByteArray("no echo");
        // Byte 6 of the echo holds the buttons and byte 11 the wheel, so the result compares
        // directly with bw().
        const hidsim::Report r = lastWritten(m_id, 0x40);
        return QByteArray().append(char(r[6])).append(char(r[11]));
    }

    // Expected echo in echo()'s layout, e.g. bw(Left | Right, 0x01) is {3, 1}; the rows below
    // expect 0x01 for wheel up and 0xFF for wheel down.
    static QByteArray bw(int buttons, int wheel = 0) { return QByteArray().append(char(buttons)).append(char(wheel)); }

    // Bytes 6 to 13 of the last key report: a modifier byte, a zero byte, then six key slots, as
    // in the "\x01\x00\x06" rows below.
    QByteArray lastKeys() { return bytes(lastWritten(m_id, 0x04), 6, 13); }

    // State of the link's key path, read on its thread.
    struct KeyState
    {
        int temporaryNum = -1;
        bool mouseReportActive = true;
        int sixKeyFill = -1;
        QByteArray multimedia;
    };
    KeyState keyState()
    {
        KeyState state;
        // callKeyPath runs the lambda on the key path's thread; the fields are copied out there,
        // so the checks never read the path's members from the test thread.
        m_link->callKeyPath([&](DDeviceKeyPath &keys) {
            state.temporaryNum = keys.m_temporaryNum;
            state.mouseReportActive = keys.m_mouseReportActive;
            state.sixKeyFill = keys.m_sixKeyFill;
            // Only the first four bytes are taken; a release must leave them all zero.
            state.multimedia = QByteArray(reinterpret_cast<char *>(keys.m_multimediaReport), 4);
        });
        return state;
    }

private slots:
    void initTestCase() { installModelList({ "MSD001" }); }

    void init() { QVERIFY(openDevice("MSD001", 1)); }
    void cleanup() { closeDevice(); }

    // pressEcho is the echo while the button is held; otherCommand is the report expected on press
    // besides the echo (0 for none), and otherOnPress its bytes 6 to 8. Example: "left as
    // combination", value "1,6", expects a key report 01 00 06 (modifier 1, key 6) and an echo
    // with Left cleared.
    void buttonFunctions_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("operateType"); // -1 no item
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("pressEcho");
        QTest::addColumn<int>("otherCommand");
        QTest::addColumn<QByteArray>("otherOnPress"); // bytes 6.. of the other report

        const QByteArray none;
        // Without an item a button passes through to the echo; Dpi does too and also raises the
        // DPI signal.
        QTest::newRow("left without item") << Left << -1 << "" << bw(Left) << 0 << none;
        QTest::newRow("dpi without item stays") << Dpi << -1 << "" << bw(Dpi) << 0 << none;
        QTest::newRow("right remapped to a key") << Right << 0 << "4" << bw(0) << 0x04 << QByteArray("\x00\x00\x04", 3);
        QTest::newRow("left as combination") << Left << 2 << "1,6" << bw(0) << 0x04 << QByteArray("\x01\x00\x06", 3);
        QTest::newRow("middle as mute") << Middle << 3 << "2" << bw(0) << 0x06 << QByteArray("\x04\x00\x00", 3);
        QTest::newRow("forward as left click") << Forward << 4 << "0" << bw(Left) << 0 << none;
        QTest::newRow("back as middle click") << Back << 4 << "1" << bw(Middle) << 0 << none;
        QTest::newRow("back as right click") << Back << 4 << "2" << bw(Right) << 0 << none;
        QTest::newRow("back as wheel up") << Back << 4 << "3" << bw(0, 1) << 0 << none;
        QTest::newRow("back as wheel down") << Back << 4 << "4" << bw(0, 0xFF) << 0 << none;
        QTest::newRow("left as forward") << Left << 4 << "5" << bw(Forward) << 0 << none;
        QTest::newRow("left as back") << Left << 4 << "6" << bw(Back) << 0 << none;
        QTest::newRow("middle disabled") << Middle << 5 << "-1" << bw(0) << 0 << none;
        QTest::newRow("right types text") << Right << 6 << "abc" << bw(0) << 0x04 << QByteArray("\x01\x00\x19", 3);
        // A profile switch and a launch write nothing else to the device; the switch shows only as
        // a signal.
        QTest::newRow("forward switches profile") << Forward << 7 << "2" << bw(0) << 0 << none;
        QTest::newRow("forward launches") << Forward << 8 << "/bin/true" << bw(0) << 0 << none;
        QTest::newRow("dpi as copy") << Dpi << 9 << "5" << bw(0) << 0x04 << QByteArray("\x01\x00\x06", 3);
    }

    void buttonFunctions()
    {
        QFETCH(int, button);
        QFETCH(int, operateType);
        QFETCH(QString, value);
        QFETCH(QByteArray, pressEcho);
        QFETCH(int, otherCommand);
        QFETCH(QByteArray, otherOnPress);

        // -1 sets no item, so the button keeps its own function.
        if (operateType != -1)
            setKeyItem(m_xml, m_profile, 1, button, operateType, value);
        QSignalSpy profileSwitch(m_link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        QSignalSpy dpi(m_link.get(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);

        QCOMPARE(echo(uint8_t(button)), pressEcho);
        if (otherCommand) {
            QVERIFY(waitWritten(m_id, uint8_t(otherCommand), 1));
            QCOMPARE(bytes(lastWritten(m_id, uint8_t(otherCommand)), 6, 8), otherOnPress);
        }
        // While held, temporaryNum is the bound button's bit; it stays 0 for a button with no
        // item.
        QCOMPARE(keyState().temporaryNum, operateType == -1 ? 0 : button);
        QCOMPARE(profileSwitch.count(), operateType == 7 ? 1 : 0);
        // The DPI signal comes only for an unbound Dpi button; a Dpi item with a function
        // suppresses it.
        QCOMPARE(dpi.count(), button == Dpi && operateType == -1 ? 1 : 0);

        // The release must echo no buttons, clear temporaryNum and leave mouseReportActive false,
        // whatever the press did.
        QCOMPARE(echo(0), bw(0));
        QCOMPARE(keyState().temporaryNum, 0);
        QVERIFY(!keyState().mouseReportActive);
        // A key function writes a second key report at release, all zeros, so no key stays held.
        if (otherCommand == 0x04) {
            QVERIFY(waitWritten(m_id, 0x04, 2));
            QCOMPARE(lastKeys(), QByteArray(8, 0));
        }
        // Neither signal is raised again by the release.
        QCOMPARE(profileSwitch.count(), operateType == 7 ? 1 : 0);
        QCOMPARE(dpi.count(), button == Dpi && operateType == -1 ? 1 : 0);
    }

    void sniperKey()
    {
        // Type 4 with value "7" makes Back the sniper key: the echo drops the button, and the
        // signal carries true at press and false at release.
        setKeyItem(m_xml, m_profile, 1, Back, 4, "7");
        QSignalSpy sniper(m_link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
        QCOMPARE(echo(Back), bw(0));
        QCOMPARE(echo(0), bw(0));
        QCOMPARE(sniper.count(), 2);
        QCOMPARE(sniper.at(0).at(0).toBool(), true);
        QCOMPARE(sniper.at(1).at(0).toBool(), false);
    }

    void releaseOfTwoButtonsInOneReport()
    {
        setKeyItem(m_xml, m_profile, 1, Left, 0, "4");
        setKeyItem(m_xml, m_profile, 1, Right, 0, "5");
        // Both remapped buttons pressed in one report: after two key reports the last holds 4 and
        // 5 together; one release report clears both, ending at four key reports, all zero.
        QCOMPARE(echo(Left | Right), bw(0));
        QVERIFY(waitWritten(m_id, 0x04, 2));
        QCOMPARE(lastKeys(), QByteArray("\x00\x00\x04\x05\x00\x00\x00\x00", 8));
        QCOMPARE(echo(0), bw(0));
        QVERIFY(waitWritten(m_id, 0x04, 4));
        QCOMPARE(lastKeys(), QByteArray(8, 0));
    }

    void wheelOnlyReport()
    {
        // A report that only moves the wheel passes through and writes no key report, even with a
        // remapped button.
        setKeyItem(m_xml, m_profile, 1, Left, 0, "4");
        QCOMPARE(echo(0, 0xFF), bw(0, 0xFF));
        QCOMPARE(echo(0, 0x01), bw(0, 0x01));
        QCOMPARE(writtenCount(m_id, 0x04), 0);
    }

    // A release in a report that also moves the wheel is still a release.
    void releaseWhileTheWheelMoves()
    {
        setKeyItem(m_xml, m_profile, 1, Right, 0, "4");
        QCOMPARE(echo(Right), bw(0));
        // The wheel byte in the same report must not hide that Right went up.
        QCOMPARE(echo(0, 0x01), bw(0, 0x01));
        QVERIFY(waitWritten(m_id, 0x04, 2));
        QCOMPARE(lastKeys(), QByteArray(8, 0));
        QCOMPARE(keyState().temporaryNum, 0);
        QCOMPARE(echo(Right), bw(0));
        // Right goes up while Left goes down and the wheel turns: Left and the wheel pass, and the
        // key report for Right is cleared.
        QCOMPARE(echo(Left, 0xFF), bw(Left, 0xFF));
        QVERIFY(waitWritten(m_id, 0x04, 4));
        QCOMPARE(lastKeys(), QByteArray(8, 0));
    }

    // While a button clicks another one, the real buttons stay pressed.
    void overrideKeepsRealButtons()
    {
        // Forward clicks Left: Left is OR'd into the real buttons, so Right and the wheel still
        // pass, and releasing Forward leaves Right held.
        setKeyItem(m_xml, m_profile, 1, Forward, 4, "0");
        QCOMPARE(echo(Forward), bw(Left));
        QCOMPARE(echo(Forward | Right), bw(Left | Right));
        QCOMPARE(echo(Forward | Right, 0x01), bw(Left | Right, 0x01));
        QCOMPARE(echo(Right), bw(Right));
        QCOMPARE(echo(0), bw(0));
    }

    void overrideWheelReplacesTheWheel()
    {
        setKeyItem(m_xml, m_profile, 1, Back, 4, "4");
        // The wheel-down function replaces the report's wheel: 0x01 in becomes 0xFF out while Back
        // is held; once Back is released the wheel passes unchanged.
        QCOMPARE(echo(Back, 0x01), bw(0, 0xFF));
        QCOMPARE(echo(0, 0x01), bw(0, 0x01));
    }

    // A profile switch while a button is held leaves nothing stuck.
    void releaseAfterProfileSwitch_data()
    {
        QTest::addColumn<int>("operateType");
        QTest::addColumn<QString>("value");
        QTest::newRow("remap") << 0 << "4";
        QTest::newRow("mouse key") << 4 << "2";
        QTest::newRow("multimedia") << 3 << "0";
    }

    void releaseAfterProfileSwitch()
    {
        QFETCH(int, operateType);
        QFETCH(QString, value);
        setKeyItem(m_xml, m_profile, 1, Right, operateType, value);
        echo(Right);
        // Switching to profile 2 while Right is held: the release must still undo what profile 1's
        // item did, although profile 2 is current.
        m_link->setCurrentProfileIndex(2);
        QCOMPARE(echo(0), bw(0));
        QCOMPARE(keyState().temporaryNum, 0);
        QVERIFY(!keyState().mouseReportActive);
        QCOMPARE(keyState().sixKeyFill, 2);
        QCOMPARE(keyState().multimedia, QByteArray(4, 0));
        // And the other way: a button without item in the old profile keeps
        // its own function at release.
        m_link->setCurrentProfileIndex(1);
        // Left is disabled in profile 2 only; pressed under profile 1 with no item, its release
        // after the switch is still a plain Left release.
        setKeyItem(m_xml, m_profile, 2, Left, 5, "-1");
        QCOMPARE(echo(Left), bw(Left));
        m_link->setCurrentProfileIndex(2);
        QCOMPARE(echo(0), bw(0));
        QCOMPARE(keyState().temporaryNum, 0);
    }

    void mouseLight()
    {
        // The engine lives on this stack frame, so the link's pointer to it is cleared before the
        // test returns.
        mouseLightDealMain engine;
        engine.m_aroundEffectRunning = true;
        engine.m_aroundMode = 8;
        m_link->m_mouseLightEngine = &engine;
        m_link->m_mouseLightType = 8;
        echo(Left);
        echo(0);
        // One response for the press and one for the release.
        QCOMPARE(engine.m_respondCount, 2);

        engine.m_scrollMode = 3;
        m_link->m_scrollLightType = 3;
        echo(Dpi);
        // With scroll type 3, a Dpi press moves the engine's DPI index to 1; the release leaves it
        // there.
        QCOMPARE(engine.m_dpiIndex, 1);
        echo(0);
        QCOMPARE(engine.m_dpiIndex, 1);
        m_link->m_mouseLightEngine = nullptr;
    }

    // Buttons pressed before the device page handed over the store keep
    // their own function.
    void buttonsBeforeTheStore()
    {
        setKeyItem(m_xml, m_profile, 1, Right, 0, "4");
        // With no store, the Right item is unreadable: Right passes through, no key report is
        // written, and temporaryNum stays 0.
        m_link->setXml(nullptr, "");
        QCOMPARE(echo(Right), bw(Right));
        QCOMPARE(echo(0), bw(0));
        QCOMPARE(writtenCount(m_id, 0x04), 0);
        QCOMPARE(keyState().temporaryNum, 0);
    }

    // A button may play a macro; its events come as key reports.
    void buttonPlaysMacro()
    {
        // The macro is a single key, 30, pressed and then released, each after 10 ms.
        macroEventInfo down {}, up {};
        std::strcpy(down.delay, "10");
        std::strcpy(down.type, "key");
        std::strcpy(down.keyCode, "30");
        std::strcpy(down.operateExplain, "down");
        up = down;
        std::strcpy(up.operateExplain, "up");
        QVERIFY(m_xml.addBindMacro(m_profile.toStdString(), "1", { down, up }, "3", "m"));
        // Mode 1 with repeat 1, as in the macro tests: one playback per press.
        setKeyItem(m_xml, m_profile, 1, Forward, 1, "3", 1, 1);
        QCOMPARE(echo(Forward), bw(0));
        QCOMPARE(echo(0), bw(0));
        QVERIFY(waitWritten(m_id, 0x04, 3));
        const std::vector<hidsim::WrittenReport> reports = hidsim::written(m_id, 0x04);
        // The first key report holds 30 in the first key slot (byte 8); the second has that slot
        // empty.
        QCOMPARE(int(reports[0].bytes[8]), 30);
        QCOMPARE(int(reports[1].bytes[8]), 0);
    }

    void otherReplies()
    {
        QSignalSpy ack(m_link.get(), &DDeviceKeyboardLink::sigRuningMouse0x47Cmd);
        // A 0x47 reply raises its signal once, while a keyboard's name reply (0x0D) raises nothing
        // on a mouse link.
        deliver(m_link.get(), report(0x47, {}));
        QCOMPARE(ack.count(), 1);
        // Keyboard replies mean nothing to a mouse.
        QSignalSpy named(m_link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
        deliver(m_link.get(), report(0x0D, { 'a', ',', 'M', 'S', 'D', '0', '0', '1', ',', 'V' }));
        QCOMPARE(named.count(), 0);
    }

    void lightModeLists_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("ring");
        QTest::addColumn<QList<int>>("ringMax");
        QTest::addColumn<QList<int>>("scroll");
        QTest::addColumn<QList<int>>("scrollMax");
        QTest::addColumn<QList<int>>("logo");
        QTest::addColumn<QList<int>>("logoMax");
        QTest::newRow("three lists") << QByteArray("\x01\x02\xA5\x03\x04\x05\x5A\x06\x07\x08\xA5\xA5\x09\x0A", 14)
                                     << QList<int> { 1, 2 } << QList<int> { 3, 4 } << QList<int> { 5 }
                                     << QList<int> { 6, 7 } << QList<int> { 8 } << QList<int> { 9, 10 };
        QByteArray noMarker;
        QList<int> all;
        // 58 values cycling 1 to 9 with no marker byte: all of them are expected in the ring list,
        // every maximum stays 0 and the other lists stay empty.
        for (int i = 0; i < 58; ++i) {
            noMarker.append(char(1 + i % 9));
            all << 1 + i % 9;
        }
        QTest::newRow("ring without marker") << noMarker << all << QList<int> { 0, 0 } << QList<int> {}
                                             << QList<int> { 0, 0 } << QList<int> {} << QList<int> { 0, 0 };
    }

    void lightModeLists()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, ring);
        QFETCH(QList<int>, ringMax);
        QFETCH(QList<int>, scroll);
        QFETCH(QList<int>, scrollMax);
        QFETCH(QList<int>, logo);
        QFETCH(QList<int>, logoMax);
        // Cleared first, so the check below shows that this 0x43 reply is what set it.
        m_link->m_isReady = false;
        deliver(m_link.get(), report(0x43, std::vector<uint8_t>(payload.begin(), payload.end())));
        QVERIFY(m_link->m_isReady);
        QCOMPARE(m_link->m_lightTypeList, ring);
        QCOMPARE((QList<int> { m_link->m_lightSpeedMax, m_link->m_lightBrightnessMax }), ringMax);
        QCOMPARE(m_link->m_scrollLightTypeList, scroll);
        QCOMPARE((QList<int> { m_link->m_scrollSpeedMax, m_link->m_scrollBrightnessMax }), scrollMax);
        QCOMPARE(m_link->m_logoLightTypeList, logo);
        QCOMPARE((QList<int> { m_link->m_logoSpeedMax, m_link->m_logoBrightnessMax }), logoMax);
    }

    // End to end: the simulated mouse sends its buttons and reads the echo.
    void simulatedMouse()
    {
        setKeyItem(m_xml, m_profile, 1, Right, 0, "4");
        const int before = writtenCount(m_id, 0x40);
        const std::vector<uint8_t> bytes = mouseReport(Right | Left);
        hidsim::Report press {};
        std::copy(bytes.begin(), bytes.end(), press.begin());
        // Goes through the simulated device instead of deliver(): the remapped Right is dropped
        // from the echo while Left passes, and key 4 goes into the first key slot.
        hidsim::injectInput(m_id, press);
        QVERIFY(waitWritten(m_id, 0x40, before + 1));
        QCOMPARE(int(lastWritten(m_id, 0x40)[6]), Left);
        QVERIFY(waitWritten(m_id, 0x04, 1));
        QCOMPARE(lastKeys(), QByteArray("\x00\x00\x04\x00\x00\x00\x00\x00", 8));
    }
};

QTEST_MAIN(tst_MouseButtons)
#include "tst_mousebuttons.moc"
