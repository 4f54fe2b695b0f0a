/*
 * Checks how a keyboard link turns incoming HID reports into echoed reports according to the
 * function the current profile assigns to each key. Each test writes a key item into the profile
 * through the store with setKeyItem and delivers a report to the link directly or injects it into
 * the simulated device. It then waits for the writes the link makes under a command byte (0x04
 * key, 0x06 multimedia, 0x13 mouse) and compares slices of them with arrays built by keys() and
 * four(). A device is opened before every test function or data row and closed after it, and the
 * expected write counts assume they start at zero after each open. Some tests reach into the
 * link's lighting engine and key-path state to check what reports alone cannot show.
 */
#include "DDeviceKeyPath.h"
#include "DDeviceKeyboardLink.h"
#include "LinkTestCase.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidReportFrame.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "xmlInterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace LinkTestSupport;

namespace {

// Builds an 8-byte keyboard report: byte 0 holds the modifier bits, byte 1 stays zero and the
// usages fill bytes 2 onward in order. For example, keys(0x05, { 6 }) gives 05 00 06 00 00 00 00
// 00.
QByteArray keys(uint8_t modifiers, std::initializer_list<int> usages)
{
    QByteArray out(8, 0);
    out[0] = char(modifiers);
    int i = 2;
    for (int u : usages)
        out[i++] = char(u);
    return out;
}

// Builds the four multimedia group bytes in report order, one byte per group, to compare with
// lastMultimedia().
QByteArray four(int a, int b, int c, int d)
{
    QByteArray out;
    out.append(char(a)).append(char(b)).append(char(c)).append(char(d));
    return out;
}

// HID keyboard usages of the letters A and B.
const int KeyA = 4;
const int KeyB = 5;
// Modifier bit of the application chords (copy, paste): Command on macOS,
// Ctrl elsewhere.
#ifdef Q_OS_MACOS
const uint8_t kCommandBit = 0x08;
#else
const uint8_t kCommandBit = 0x01;
#endif

} // namespace

// The function the current profile gives a key, performed in app mode.
class tst_KeyFunctions : public LinkTestCase
{
    Q_OBJECT

private:
    // Delivers a key report and returns the echoed key report.
    QByteArray keyEcho(uint8_t modifiers, const std::vector<uint8_t> &usages)
    {
        // The count is taken first so the wait targets the echo of this report, not an earlier
        // write under the same command.
        const int before = writtenCount(m_id, 0x04);
        deliver(m_link.get(), keyReport(modifiers, usages));
        // The error text makes the QCOMPARE at the call site fail with a readable reason instead
        // of comparing a stale echo.
        if (!waitWritten(m_id, 0x04, before + 1))
            return QByteArray("no echo");
        // Multimedia and mouse writes caused by the same report must have finished before callers
        // read lastMultimedia() or lastMouseKey().
        if (!drainQueue())
            return QByteArray("queue not drained");
        // The slice is compared with the 8-byte arrays from keys(), so it covers the whole key
        // report inside the echoed frame.
        return bytes(lastWritten(m_id, 0x04), 6, 13);
    }

    // Bytes 6 to 9 hold the four multimedia group bytes, matching the layout built by four().
    QByteArray lastMultimedia() { return bytes(lastWritten(m_id, 0x06), 6, 9); }
    QByteArray lastMouseKey()
    {
        // Byte 6 carries the button bits and byte 11 the wheel step. The data rows expect left
        // 0x01, right 0x02, centre 0x04, back 0x08 and forward 0x10, and wheel 0x01 up or 0xFF
        // down.
        const hidsim::Report r = lastWritten(m_id, 0x13);
        return QByteArray().append(char(r[6])).append(char(r[11]));
    }

private slots:
    void initTestCase() { installModelList({ "KBD100RGB" }); }

    // Opening per test gives each row a fresh profile and fresh write counts.
    void init() { QVERIFY(openDevice("KBD100RGB", 0)); }
    void cleanup() { closeDevice(); }

    void keyReportFunctions_data()
    {
        // The data rows use 0 remap, 2 combination, 3 multimedia, 4 mouse key, 5 disabled, 6 text,
        // 7 profile switch, 8 launch, 9 shortcut and 21 on-board function.
        QTest::addColumn<int>("operateType"); // -1: no item
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("pressEcho");
        QTest::addColumn<int>("otherCommand"); // 0x06, 0x13 or 0
        QTest::addColumn<QByteArray>("otherOnPress");
        QTest::addColumn<QByteArray>("otherOnRelease");

        const QByteArray none;
        // Without an item KeyA is echoed unchanged. Rows whose function is not a key (multimedia,
        // mouse, disabled, profile switch, launch, on-board) echo an empty key report.
        QTest::newRow("no item passes through") << -1 << "" << keys(0, { KeyA }) << 0 << none << none;
        QTest::newRow("remap") << 0 << "5" << keys(0, { 5 }) << 0 << none << none;
        // The first number of a combination is the modifier mask and the optional second one the
        // usage: "5,6" gives Ctrl plus Alt (0x01 | 0x04) with usage 6, and "2" gives Shift (0x02)
        // with no key.
        QTest::newRow("combination ctrl+alt+c") << 2 << "5,6" << keys(0x05, { 6 }) << 0 << none << none;
        QTest::newRow("combination without key") << 2 << "2" << keys(0x02, {}) << 0 << none << none;
        // The value indexes a bit within the four group bytes: 3 gives group 0 bit 0x08, 9 gives
        // group 2 bit 0x04, 14 gives group 3 bit 0x02 and 15 gives group 1 bit 0x02.
        QTest::newRow("multimedia play/pause")
            << 3 << "3" << keys(0, {}) << 0x06 << four(8, 0, 0, 0) << four(0, 0, 0, 0);
        QTest::newRow("multimedia calculator")
            << 3 << "9" << keys(0, {}) << 0x06 << four(0, 0, 4, 0) << four(0, 0, 0, 0);
        QTest::newRow("multimedia brightness-")
            << 3 << "14" << keys(0, {}) << 0x06 << four(0, 0, 0, 2) << four(0, 0, 0, 0);
        QTest::newRow("multimedia search") << 3 << "15" << keys(0, {}) << 0x06 << four(0, 2, 0, 0) << four(0, 0, 0, 0);
        // An index past the table still writes one multimedia report, with no bit set.
        QTest::newRow("multimedia out of range")
            << 3 << "16" << keys(0, {}) << 0x06 << four(0, 0, 0, 0) << four(0, 0, 0, 0);
        QTest::newRow("mouse left") << 4 << "0" << keys(0, {}) << 0x13 << QByteArray("\x01\x00", 2)
                                    << QByteArray("\x00\x00", 2);
        QTest::newRow("mouse centre") << 4 << "1" << keys(0, {}) << 0x13 << QByteArray("\x04\x00", 2)
                                      << QByteArray("\x00\x00", 2);
        QTest::newRow("mouse right") << 4 << "2" << keys(0, {}) << 0x13 << QByteArray("\x02\x00", 2)
                                     << QByteArray("\x00\x00", 2);
        QTest::newRow("wheel up") << 4 << "3" << keys(0, {}) << 0x13 << QByteArray("\x00\x01", 2)
                                  << QByteArray("\x00\x00", 2);
        QTest::newRow("wheel down") << 4 << "4" << keys(0, {}) << 0x13 << QByteArray("\x00\xFF", 2)
                                    << QByteArray("\x00\x00", 2);
        QTest::newRow("forward") << 4 << "5" << keys(0, {}) << 0x13 << QByteArray("\x10\x00", 2)
                                 << QByteArray("\x00\x00", 2);
        QTest::newRow("back") << 4 << "6" << keys(0, {}) << 0x13 << QByteArray("\x08\x00", 2)
                              << QByteArray("\x00\x00", 2);
        // A mouse report is still written on press and release, but it carries no button or wheel
        // bits.
        QTest::newRow("sniper sends nothing new")
            << 4 << "7" << keys(0, {}) << 0x13 << QByteArray("\x00\x00", 2) << QByteArray("\x00\x00", 2);
        QTest::newRow("disabled") << 5 << "-1" << keys(0, {}) << 0 << none << none;
        // Text is placed on the clipboard and pasted with Ctrl+V (usage 25), the Ctrl bit even on
        // macOS, while the paste shortcut below uses kCommandBit.
        QTest::newRow("text pastes with control+v")
            << 6 << QStringLiteral("héllo") << keys(0x01, { 25 }) << 0 << none << none;
        QTest::newRow("profile switch") << 7 << "2" << keys(0, {}) << 0 << none << none;
        QTest::newRow("launch application") << 8 << "/bin/true" << keys(0, {}) << 0 << none << none;
        QTest::newRow("shortcut paste") << 9 << "7" << keys(kCommandBit, { 25 }) << 0 << none << none;
        QTest::newRow("on-board function") << 21 << "3" << keys(0, {}) << 0 << none << none;
    }

    // Presses and releases KeyA once. The other report must be written exactly once on press and
    // once on release, and the profile-switch signal fires on press only.
    void keyReportFunctions()
    {
        QFETCH(int, operateType);
        QFETCH(QString, value);
        QFETCH(QByteArray, pressEcho);
        QFETCH(int, otherCommand);
        QFETCH(QByteArray, otherOnPress);
        QFETCH(QByteArray, otherOnRelease);

        if (operateType != -1)
            setKeyItem(m_xml, m_profile, 1, KeyA, operateType, value);
        QSignalSpy profileSwitch(m_link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        // The baseline lets the checks count only the writes caused by this press and release.
        const int otherBefore = otherCommand ? writtenCount(m_id, uint8_t(otherCommand)) : 0;

        QCOMPARE(keyEcho(0, { KeyA }), pressEcho);
        if (otherCommand) {
            QCOMPARE(writtenCount(m_id, uint8_t(otherCommand)), otherBefore + 1);
            QCOMPARE(otherCommand == 0x06 ? lastMultimedia() : lastMouseKey(), otherOnPress);
        }
        // The clipboard must hold the item's text exactly, including the non-ASCII character.
        if (operateType == 6)
            QCOMPARE(QGuiApplication::clipboard()->text(), value);
        QCOMPARE(profileSwitch.count(), operateType == 7 ? 1 : 0);
        // The signal's first argument is the target profile taken from the item's value.
        if (operateType == 7)
            QCOMPARE(profileSwitch.at(0).at(0).toInt(), 2);

        QCOMPARE(keyEcho(0, {}), keys(0, {}));
        if (otherCommand) {
            QCOMPARE(writtenCount(m_id, uint8_t(otherCommand)), otherBefore + 2);
            QCOMPARE(otherCommand == 0x06 ? lastMultimedia() : lastMouseKey(), otherOnRelease);
        }
        // A second check after release proves the release does not emit the switch again.
        QCOMPARE(profileSwitch.count(), operateType == 7 ? 1 : 0);
    }

    void systemShortcuts_data()
    {
        // Values 0 to 11 select a system shortcut and 12 lies past them, so it produces an empty
        // report.
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("echo");
        // Modifier bits: 0x01 Ctrl, 0x02 Shift, 0x04 Alt, 0x08 GUI (Command, Super).
#ifdef Q_OS_MACOS
        QTest::newRow("close window") << 0 << keys(0x08, { 20 });
        QTest::newRow("gui+tab") << 1 << keys(0x08, { 43 });
        QTest::newRow("show desktop") << 2 << keys(0x08, { 60 });
        // 0x0A is GUI plus Shift and 0x09 is GUI plus Ctrl.
        QTest::newRow("open my computer") << 3 << keys(0x0A, { 6 });
        QTest::newRow("lock computer") << 4 << keys(0x09, { 20 });
        QTest::newRow("copy") << 5 << keys(0x08, { 6 });
        QTest::newRow("cut") << 6 << keys(0x08, { 27 });
        QTest::newRow("paste") << 7 << keys(0x08, { 25 });
        QTest::newRow("find") << 8 << keys(0x08, { 9 });
        QTest::newRow("new") << 9 << keys(0x0A, { 17 });
        QTest::newRow("print") << 10 << keys(0x08, { 19 });
        QTest::newRow("save") << 11 << keys(0x08, { 22 });
#else
        // Linux desktops: Control chords for the applications, as text keys
        // paste with Ctrl+V; Alt and Super for the desktop's own.
        QTest::newRow("close window: Ctrl+W") << 0 << keys(0x01, { 26 });
        QTest::newRow("switch application: Alt+Tab") << 1 << keys(0x04, { 43 });
        QTest::newRow("show desktop: Super+D") << 2 << keys(0x08, { 7 });
        QTest::newRow("open my computer: Super+E") << 3 << keys(0x08, { 8 });
        QTest::newRow("lock computer: Super+L") << 4 << keys(0x08, { 15 });
        QTest::newRow("copy: Ctrl+C") << 5 << keys(0x01, { 6 });
        QTest::newRow("cut: Ctrl+X") << 6 << keys(0x01, { 27 });
        QTest::newRow("paste: Ctrl+V") << 7 << keys(0x01, { 25 });
        QTest::newRow("find: Ctrl+F") << 8 << keys(0x01, { 9 });
        QTest::newRow("new: Ctrl+N") << 9 << keys(0x01, { 17 });
        QTest::newRow("print: Ctrl+P") << 10 << keys(0x01, { 19 });
        QTest::newRow("save: Ctrl+S") << 11 << keys(0x01, { 22 });
#endif
        QTest::newRow("unknown") << 12 << keys(0, {});
    }

    void systemShortcuts()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, echo);
        // Operate type 9 is the shortcut function.
        setKeyItem(m_xml, m_profile, 1, KeyA, 9, QString::number(value));
        QCOMPARE(keyEcho(0, { KeyA }), echo);
        QCOMPARE(keyEcho(0, {}), keys(0, {}));
    }

    void sixKeysAtMost()
    {
        // Six usages fill every slot of the report and pass through in order.
        QCOMPARE(keyEcho(0, { 4, 5, 6, 7, 8, 9 }), keys(0, { 4, 5, 6, 7, 8, 9 }));
        // The device reports six; a remapped modifier-free seventh key through
        // a function is dropped.
        setKeyItem(m_xml, m_profile, 1, 0xE0, 0, "10");
        // Modifier bit 0x01 corresponds to usage 0xE0, which now carries a remap to usage 10. The
        // echo keeps neither that modifier nor usage 10, since all six slots are already taken.
        QCOMPARE(keyEcho(0x01, { 4, 5, 6, 7, 8, 9 }), keys(0, { 4, 5, 6, 7, 8, 9 }));
        QCOMPARE(keyEcho(0, {}), keys(0, {}));
    }

    // Functions on multimedia keys of the keyboard (report 0x06).
    void multimediaKeyFunctions()
    {
        // Group 3 bit 2 is the calculator key (code 215): remap it to 'B'.
        setKeyItem(m_xml, m_profile, 1, 215, 0, QString::number(KeyB));
        // Group 2 bit 0x04 is the key remapped above. The link answers with a key report carrying
        // KeyB and a multimedia report with that bit cleared.
        deliver(m_link.get(), report(0x06, { 0, 0, 0x04, 0 }));
        QVERIFY(waitWritten(m_id, 0x04, 1));
        QVERIFY(waitWritten(m_id, 0x06, 1));
        QCOMPARE(bytes(lastWritten(m_id, 0x04), 6, 13), keys(0, { KeyB }));
        QCOMPARE(lastMultimedia(), four(0, 0, 0, 0));
        deliver(m_link.get(), report(0x06, { 0, 0, 0, 0 }));
        QVERIFY(waitWritten(m_id, 0x04, 2));
        QCOMPARE(bytes(lastWritten(m_id, 0x04), 6, 13), keys(0, {}));

        // A profile switch on a multimedia key: the signal on press only, a
        // key report on both.
        QSignalSpy profileSwitch(m_link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        setKeyItem(m_xml, m_profile, 1, 215, 7, "2");
        deliver(m_link.get(), report(0x06, { 0, 0, 0x04, 0 }));
        // Press and release each write a key report, so the counts reach 3 and 4.
        QVERIFY(waitWritten(m_id, 0x04, 3));
        deliver(m_link.get(), report(0x06, { 0, 0, 0, 0 }));
        QVERIFY(waitWritten(m_id, 0x04, 4));
        QCOMPARE(profileSwitch.count(), 1);
        int heldBits = -1;
        // heldBits of group 2 must be zero after the release, so the switch leaves no bit marked
        // as held.
        m_link->callKeyPath([&](DDeviceKeyPath &keys) { heldBits = keys.m_multimediaGroups[2].heldBits; });
        QCOMPARE(heldBits, 0);
    }

    // Each key undoes at its release what its press did, even when the
    // profile changed in between.
    void releaseUndoesThePress_data()
    {
        QTest::addColumn<int>("firstType");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<int>("secondType"); // in profile 2, -1 none
        QTest::addColumn<QString>("secondValue");
        QTest::addColumn<QByteArray>("pressEcho");
        // pressEcho comes from the profile 1 item. The release after switching to profile 2 must
        // still undo that press, not apply profile 2's item.
        QTest::newRow("remapped, then unassigned") << 0 << "5" << -1 << "" << keys(0, { 5 });
        QTest::newRow("unassigned, then remapped") << -1 << "" << 0 << "5" << keys(0, { KeyA });
        QTest::newRow("combination, then disabled") << 2 << "1,6" << 5 << "-1" << keys(0x01, { 6 });
        QTest::newRow("shortcut, then text") << 9 << "5" << 6 << "x" << keys(kCommandBit, { 6 });
        QTest::newRow("mouse key, then remap") << 4 << "0" << 0 << "5" << keys(0, {});
        QTest::newRow("multimedia, then mouse key") << 3 << "0" << 4 << "2" << keys(0, {});
    }

    void releaseUndoesThePress()
    {
        QFETCH(int, firstType);
        QFETCH(QString, firstValue);
        QFETCH(int, secondType);
        QFETCH(QString, secondValue);
        QFETCH(QByteArray, pressEcho);
        if (firstType != -1)
            setKeyItem(m_xml, m_profile, 1, KeyA, firstType, firstValue);
        if (secondType != -1)
            setKeyItem(m_xml, m_profile, 2, KeyA, secondType, secondValue);

        // Pressed under profile 1.
        QCOMPARE(keyEcho(0, { KeyA }), pressEcho);
        // Switching before the release is what the rows test.
        m_link->setCurrentProfileIndex(2);
        QCOMPARE(keyEcho(0, {}), keys(0, {}));
        // Mouse and multimedia reports are checked only in rows whose press wrote one.
        if (writtenCount(m_id, 0x13))
            QCOMPARE(lastMouseKey(), QByteArray(2, 0));
        if (writtenCount(m_id, 0x06))
            QCOMPARE(lastMultimedia(), four(0, 0, 0, 0));
        int fill = 0;
        m_link->callKeyPath([&](DDeviceKeyPath &keys) { fill = keys.m_sixKeyFill; });
        // 2 is where keys() puts the first usage, so the check expects the six-key buffer to hold
        // no usage after the release.
        QCOMPARE(fill, 2);
    }

    // A multimedia release clears only its own bit.
    void multimediaReleaseKeepsOtherBits()
    {
        // Both items are in group 0: value 0 is bit 0x01 and value 1 is bit 0x02.
        setKeyItem(m_xml, m_profile, 1, KeyA, 3, "0"); // volume up
        setKeyItem(m_xml, m_profile, 1, KeyB, 3, "1"); // volume down
        keyEcho(0, { KeyA });
        QCOMPARE(lastMultimedia(), four(1, 0, 0, 0));
        keyEcho(0, { KeyA, KeyB });
        // With both held the report carries 0x02 alone, not 0x03.
        QCOMPARE(lastMultimedia(), four(2, 0, 0, 0));
        keyEcho(0, { KeyB });
        // Releasing A leaves B's bit in place.
        QCOMPARE(lastMultimedia(), four(2, 0, 0, 0));
        keyEcho(0, {});
        QCOMPARE(lastMultimedia(), four(0, 0, 0, 0));
    }

    // Two keys holding the same mouse button hold one bit, not a sum.
    void mouseButtonsAreBits()
    {
        setKeyItem(m_xml, m_profile, 1, KeyA, 4, "0");
        setKeyItem(m_xml, m_profile, 1, KeyB, 4, "0");
        keyEcho(0, { KeyA });
        // With both keys held the button byte stays 0x01, not 0x02.
        keyEcho(0, { KeyA, KeyB });
        QCOMPARE(lastMouseKey(), QByteArray("\x01\x00", 2));
        keyEcho(0, {});
        // The button clears only once both keys are up.
        QCOMPARE(lastMouseKey(), QByteArray(2, 0));
    }

    void onboardModeRunsNoFunction()
    {
        // The mouse function on KeyA would write a 0x13 report if it ran.
        setKeyItem(m_xml, m_profile, 1, KeyA, 4, "0");
        // A local engine and key cell are wired into the link's members directly, with the key in
        // the reactive light mode 6.
        lightDealMain engine;
        engine.m_keyEffectRunning = true;
        engine.m_keyMode = 6;
        keyboardButCustom key;
        key.setKeyCell(3, 7);
        m_link->m_lightEngine = &engine;
        m_link->m_keyboardLightType = 6;
        m_link->m_keyLightItems.insert(KeyA, &key);
        // Mode 1 is the one under test. In it the key reaches the lighting engine but no function
        // runs.
        m_link->setMode(1);

        deliver(m_link.get(), keyReport(0, { KeyA }));
        deliver(m_link.get(), keyReport(0, {}));
        QVERIFY(drainQueue());
        QCOMPARE(engine.m_lastKeyRow, 3);
        QCOMPARE(engine.m_lastKeyCol, 7);
        // KeyA has a function, yet neither a key echo nor a mouse report is written.
        QCOMPARE(writtenCount(m_id, 0x04), 0);
        QCOMPARE(writtenCount(m_id, 0x13), 0);
    }

    void reactiveLight_data()
    {
        QTest::addColumn<int>("lightType");
        QTest::addColumn<bool>("listsReceived");
        QTest::addColumn<bool>("inMap");
        // -10 means the engine saw no key. Modes 6, 7, 8, 11 and 16 react to the press only, mode
        // 12 reacts to both, and it reacts to the release even without the key in the map, passing
        // 0.
        QTest::addColumn<int>("pressRow"); // -10: no reaction
        QTest::addColumn<int>("pressCol");
        QTest::addColumn<int>("releaseRow");

        for (int type : { 6, 7, 8, 11, 16 })
            QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(type))) << type << true << true << 2 << 9 << -10;
        QTest::newRow("speed respond") << 12 << true << true << 0 << 0 << 0;
        QTest::newRow("static mode") << 0 << true << true << -10 << -10 << -10;
        QTest::newRow("lists not received") << 6 << false << true << -10 << -10 << -10;
        QTest::newRow("key not in the view") << 6 << true << false << -10 << -10 << -10;
        QTest::newRow("speed respond release without key") << 12 << true << false << -10 << -10 << 0;
    }

    void reactiveLight()
    {
        QFETCH(int, lightType);
        QFETCH(bool, listsReceived);
        QFETCH(bool, inMap);
        QFETCH(int, pressRow);
        QFETCH(int, pressCol);
        QFETCH(int, releaseRow);

        lightDealMain engine;
        engine.m_keyEffectRunning = true;
        engine.m_keyMode = lightType;
        keyboardButCustom key;
        key.setKeyCell(2, 9);
        m_link->m_lightEngine = &engine;
        m_link->m_keyboardLightType = lightType;
        m_link->m_lightListsReceived = listsReceived;
        if (inMap)
            m_link->m_keyLightItems.insert(KeyA, &key);

        deliver(m_link.get(), keyReport(0, { KeyA }));
        QCOMPARE(engine.m_lastKeyRow, pressRow);
        QCOMPARE(engine.m_lastKeyCol, pressCol);
        // Resetting the row to the sentinel lets the next check see only what the release did.
        engine.m_lastKeyRow = -10;
        deliver(m_link.get(), keyReport(0, {}));
        QCOMPARE(engine.m_lastKeyRow, releaseRow);
        // engine is a local, so the link's pointer is cleared before the engine is destroyed.
        m_link->m_lightEngine = nullptr;
    }

    // End to end: the simulated keyboard reports a remapped key, a key
    // combination and a multimedia key and reads the echoes.
    void simulatedKeyboard()
    {
        // A becomes B, and B becomes the combination Alt (0x04) plus usage 7.
        setKeyItem(m_xml, m_profile, 1, KeyA, 0, QString::number(KeyB));
        setKeyItem(m_xml, m_profile, 1, KeyB, 2, "4,7");
        // Copies the report bytes into a zero-filled hidsim::Report, so the bytes after them stay
        // zero.
        auto inject = [&](const std::vector<uint8_t> &bytes) {
            hidsim::Report r {};
            std::copy(bytes.begin(), bytes.end(), r.begin());
            hidsim::injectInput(m_id, r);
        };
        inject(keyReport(0, { KeyA }));
        QVERIFY(waitWritten(m_id, 0x04, 1));
        QCOMPARE(bytes(lastWritten(m_id, 0x04), 6, 13), keys(0, { KeyB }));
        inject(keyReport(0, { KeyA, KeyB }));
        QVERIFY(waitWritten(m_id, 0x04, 2));
        // With A and B held, the remapped B comes first and the combination adds its modifier and
        // usage 7 after it.
        QCOMPARE(bytes(lastWritten(m_id, 0x04), 6, 13), keys(0x04, { KeyB, 7 }));
        inject(keyReport(0, {}));
        QVERIFY(waitWritten(m_id, 0x04, 3));
        QCOMPARE(bytes(lastWritten(m_id, 0x04), 6, 13), keys(0, {}));
        // No item covers this multimedia bit, so it is echoed unchanged.
        inject(report(0x06, { 0x01, 0, 0, 0 }));
        QVERIFY(waitWritten(m_id, 0x06, 1));
        QCOMPARE(lastMultimedia(), four(1, 0, 0, 0));
    }

    // The link answers keys from memory: an edit written through the store
    // (by any instance) is seen by the next key press, and a key report reads
    // no file.
    void profileEditSeenByNextKeyPress()
    {
        // Each call writes a press and a release echo, so the expected counts go 1, 3, 5 and so
        // on.
        auto pressA = [&](int expectedCount) {
            hidsim::Report r {};
            const std::vector<uint8_t> press = keyReport(0, { KeyA });
            std::copy(press.begin(), press.end(), r.begin());
            hidsim::injectInput(m_id, r);
            if (!waitWritten(m_id, 0x04, expectedCount))
                return QByteArray("no echo");
            const QByteArray echo = bytes(lastWritten(m_id, 0x04), 6, 13);
            hidsim::Report up {};
            const std::vector<uint8_t> release = keyReport(0, {});
            std::copy(release.begin(), release.end(), up.begin());
            hidsim::injectInput(m_id, up);
            if (!waitWritten(m_id, 0x04, expectedCount + 1))
                return QByteArray("no release echo");
            return echo;
        };
        QCOMPARE(pressA(1), keys(0, { KeyA }));
        setKeyItem(m_xml, m_profile, 1, KeyA, 0, QString::number(KeyB));
        QCOMPARE(pressA(3), keys(0, { KeyB }));

        // A separate store instance writes the same file, and the link sees the change on the next
        // press.
        xmlInterface otherStore;
        setKeyItem(otherStore, m_profile, 1, KeyA, 0, "7");
        QCOMPARE(pressA(5), keys(0, { 7 }));
        // A write to another profile of the file changes nothing for this one.
        setKeyItem(m_xml, m_profile, 2, KeyA, 0, "8");
        QCOMPARE(pressA(7), keys(0, { 7 }));

        // With the file gone, keys still get their functions.
        QVERIFY(QFile::remove(m_profile));
        QCOMPARE(pressA(9), keys(0, { 7 }));
        // Switching the profile reads the file again: nothing there now.
        m_link->setCurrentProfileIndex(1);
        QCOMPARE(pressA(11), keys(0, { KeyA }));
    }

    // A hand-edited or imported key item without operateType is no
    // assignment: the key keeps its own function.
    void itemWithoutOperateTypeCountsAsAbsent_data()
    {
        QTest::addColumn<QString>("strip"); // attribute text removed from the file
        QTest::addColumn<QByteArray>("echo");
        // Removing this attribute leaves the key item in place without its operate type.
        QTest::newRow("no operateType") << " operateType=\"0\"" << keys(0, { KeyA });
        QTest::newRow("complete item") << QString() << keys(0, { KeyB });
    }

    void itemWithoutOperateTypeCountsAsAbsent()
    {
        QFETCH(QString, strip);
        QFETCH(QByteArray, echo);
        setKeyItem(m_xml, m_profile, 1, KeyA, 0, QString::number(KeyB));
        QFile file(m_profile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        if (!strip.isEmpty()) {
            // The attribute must be present before removal, or the row would test nothing.
            QVERIFY(text.contains(strip.toUtf8()));
            text.replace(strip.toUtf8(), QByteArray());
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        file.close();
        // The hand edit is written behind the store's back, so the profile is reloaded for the
        // link to read it.
        m_link->setCurrentProfileIndex(1); // a hand edit is read on the next profile load
        QCOMPARE(keyEcho(0, { KeyA }), echo);
        QCOMPARE(keyEcho(0, {}), keys(0, {}));
    }

    // A profile path that does not fit the link's buffer is not cut into
    // another path: the keys keep their own function.
    void overlongProfilePath()
    {
        setKeyItem(m_xml, m_profile, 1, KeyA, 0, "5");
        // The path is the real profile path followed by 300 extra characters. The remap written to
        // the real file must not apply.
        const QByteArray longPath = m_profile.toLocal8Bit() + QByteArray(300, 'x');
        m_link->setXml(&m_xml, longPath.constData());
        QCOMPARE(keyEcho(0, { KeyA }), keys(0, { KeyA }));
        QCOMPARE(keyEcho(0, {}), keys(0, {}));
    }

    // Reports that arrive before the device page has handed over the store
    // pass through unchanged.
    void reportsBeforeTheStore()
    {
        // This link has no store set and is separate from the device opened by init().
        DDeviceKeyboardLink bare(3);
        bare.m_hidInfo.hidType = 0;
        auto sixKeys = [&bare] {
            QByteArray out;
            bare.callKeyPath([&](DDeviceKeyPath &k) { out = QByteArray(reinterpret_cast<char *>(k.sixKeyReport), 8); });
            return out;
        };
        // The usage is placed in the first slot, byte 2 of the report.
        bare.callKeyPath([](DDeviceKeyPath &k) { k.updateSixKeyBuffer(KeyA, 1); });
        QCOMPARE(sixKeys(), keys(0, { KeyA }));
        // runKeyFunction with no store puts KeyB in the next free slot, as if it had no item.
        bare.callKeyPath([](DDeviceKeyPath &k) { k.runKeyFunction(0x04, -1, KeyB, 1); });
        QCOMPARE(sixKeys(), keys(0, { KeyA, KeyB }));
        deliver(&bare, keyReport(0, { 6 }));
        // The multimedia bit is copied into the report (byte 0 becomes 1) but not recorded in
        // heldBits, since no function holds it.
        deliver(&bare, report(0x06, { 1, 0, 0, 0 }));
        int heldBits = -1;
        int multimedia = -1;
        bare.callKeyPath([&](DDeviceKeyPath &k) {
            heldBits = k.m_multimediaGroups[0].heldBits;
            multimedia = k.m_multimediaReport[0];
        });
        QCOMPARE(heldBits, 0);
        QCOMPARE(multimedia, 1);
    }
};

// QTEST_MAIN supplies the application object that QGuiApplication::clipboard() needs in the text
// row.
QTEST_MAIN(tst_KeyFunctions)
#include "tst_keyfunctions.moc"
