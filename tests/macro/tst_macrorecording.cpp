// Recording key and mouse events into the shown macro: pairs by mark, delays
// and delay modes, the limits and the key capture of the editing panels.

#include "MacroPageFixture.h"
#include "ui_DMacroPage.h"

#include <QSignalSpy>
#include <QtTest>

using namespace macrotest;

namespace {

// Relayed the way the main window relays them.
void press(DMacroPage *page, int vk) { page->onKeyboardRecviveStream(vk, 0, 1, 1); }
// A release passes 0 in both flag arguments, where a press passes 1.
void release(DMacroPage *page, int vk) { page->onKeyboardRecviveStream(vk, 0, 0, 0); }
// Mouse input is passed as a single code, e.g. 513 for a left press and 514 for a left release, as
// the labels in mouseButtons show.
void mouse(DMacroPage *page, int code) { page->onMouseRecviveStream(0, code, 1); }

} // namespace

// Each slot opens a page over a Fixture macro, toggles recording with switchRecordMacro and feeds
// input through the helpers above. Events gather in m_macroInfoList and reach the file only when
// recording stops.
class TstMacroRecording : public QObject
{
    Q_OBJECT

private slots:
    void keysPairByMarkAndAreSavedAtStop()
    {
        Fixture f;
        f.addMacro("1", "Run");
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        // sigStartRecordMacro carries 1 when a macro recording starts and 2 when the key-edit
        // capture starts (see keyEditCapture).
        QSignalSpy started(page, SIGNAL(sigStartRecordMacro(int)));

        page->switchRecordMacro();
        QVERIFY(page->m_isRecording);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].toInt(), 1);
        QCOMPARE(f.notice(), QStringLiteral("Start record macro"));
        // The centre panel stays disabled while recording.
        QVERIFY(!page->ui->frame_Center->isEnabled());

        // Overlapping keys: A down, B down, A up, B up.
        press(page, 65);
        press(page, 66);
        release(page, 65);
        release(page, 66);
        release(page, 67); // never pressed: nothing
        QCOMPARE(page->m_macroInfoList.size(), 4);
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 4);
        QVERIFY(f.events().empty()); // written only at the stop

        page->switchRecordMacro();
        QVERIFY(!page->m_isRecording);
        // Stopping saves the working list and then empties it.
        QVERIFY(page->m_macroInfoList.isEmpty());
        QCOMPARE(changed.size(), 1);
        // sigMacroListHaveChanged carries the index and the name of the shown macro.
        QCOMPARE(changed[0][0].toString(), QStringLiteral("1"));
        QCOMPARE(changed[0][1].toString(), QStringLiteral("Run"));

        const std::list<macroEventInfo> stored = f.events();
        const std::vector<macroEventInfo> events(stored.begin(), stored.end());
        QCOMPARE(events.size(), size_t(4));
        // Virtual key 65 is stored as HID usage 4 with label "A", both taken from the key tables,
        // and the first event waits 0 ms.
        QCOMPARE(QByteArray(events[0].keyCode), QByteArray("4"));
        QCOMPARE(QByteArray(events[0].codeName), QByteArray("A"));
        QCOMPARE(QByteArray(events[0].delay), QByteArray("0"));
        QCOMPARE(QByteArray(events[1].keyCode), QByteArray("5"));
        QCOMPARE(QByteArray(events[2].operateExplain), QByteArray("up"));
        QCOMPARE(QByteArray(events[2].keyCode), QByteArray("4"));
        // A's up carries A's mark, B's up B's; the marks differ.
        QCOMPARE(QByteArray(events[2].mark), QByteArray(events[0].mark));
        QCOMPARE(QByteArray(events[3].mark), QByteArray(events[1].mark));
        QVERIFY(QByteArray(events[0].mark) != QByteArray(events[1].mark));
        // Each press gets a fresh mark of 16 lowercase hex digits, and its release copies that
        // mark.
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromLatin1(events[0].mark)).hasMatch());
        // The page shows the macro again from the file.
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 4);
        // After the reload, the two stored presses count toward the page's limit of twenty.
        QCOMPARE(page->m_recordMacroListDownOperateNum, 2);
    }

    // Codes 523, 524 and 0 add nothing, and neither does 516 while m_ignoreMouseEvents is set. K,
    // virtual key 75, becomes HID 14.
    void mouseButtons()
    {
        Fixture f;
        f.addMacro("1", "Clicks");
        DMacroPage *page = f.openPage();
        page->switchRecordMacro();
        mouse(page, 513); // left down
        press(page, 75); // K down during the click
        mouse(page, 514); // left up belongs to the left press, not to K
        release(page, 75);
        mouse(page, 523); // back
        mouse(page, 524); // forward
        mouse(page, 0);
        page->m_ignoreMouseEvents = true; // pointer over the record button
        mouse(page, 516);
        page->m_ignoreMouseEvents = false;
        mouse(page, 519);
        mouse(page, 520);

        QStringList got;
        // Each entry reads as type, HID or mouse code, then label.
        for (const macroEventInfo &e : page->m_macroInfoList)
            got << QStringLiteral("%1 %2 %3").arg(e.type, e.keyCode, QString::fromUtf8(e.codeName));
        QCOMPARE(got,
            (QStringList { "mouse 513 Left Click Down", "key 14 K", "mouse 514 Left Click Up", "key 14 K",
                "mouse 519 Center Click Down", "mouse 520 Center Click Up" }));
        const QList<macroEventInfo> &e = page->m_macroInfoList;
        QCOMPARE(QByteArray(e[2].mark), QByteArray(e[0].mark));
        QCOMPARE(QByteArray(e[3].mark), QByteArray(e[1].mark));
        QVERIFY(QByteArray(e[0].mark) != QByteArray(e[1].mark));
        // The centre release takes the mark of the centre press.
        QCOMPARE(QByteArray(e[5].mark), QByteArray(e[4].mark));
        page->switchRecordMacro();
    }

    // Every release carries the mark of its own press, whatever was pressed in
    // between; a release whose press was not recorded records nothing.
    void releasesPairWithTheirOwnPress_data()
    {
        QTest::addColumn<QStringList>("input"); // k<vk>+/- keys, m<code> mouse
        QTest::addColumn<QStringList>("recorded"); // code/explain/index of the press it pairs with
        QTest::newRow("left around a key") << QStringList { "m513", "k75+", "m514", "k75-" }
                                           << QStringList { "513/down/0", "14/down/1", "514/up/0", "14/up/1" };
        QTest::newRow("key around a click") << QStringList { "k65+", "m516", "m517", "k65-" }
                                            << QStringList { "4/down/0", "516/down/1", "517/up/1", "4/up/0" };
        QTest::newRow("two buttons crossed") << QStringList { "m513", "m519", "m514", "m520" }
                                             << QStringList { "513/down/0", "519/down/1", "514/up/0", "520/up/1" };
        // Neither 514 nor 517 has a recorded press, so only A's press and release remain.
        QTest::newRow("release of an unrecorded press") << QStringList { "m514", "k65+", "m517", "k65-" }
                                                        << QStringList { "4/down/0", "4/up/0" };
        // The left press is dropped while the pointer is over the record button, so its later
        // release 514 has no press and is dropped too.
        QTest::newRow("press over the record button")
            << QStringList { "ignore", "m513", "attend", "k65+", "m514", "k65-" }
            << QStringList { "4/down/0", "4/up/0" };
    }

    // "ignore" and "attend" switch m_ignoreMouseEvents, an "m" step sends a mouse code, and a "k"
    // step sends a key press or release by its trailing sign.
    void releasesPairWithTheirOwnPress()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, recorded);
        Fixture f;
        f.addMacro("1", "Pairs");
        DMacroPage *page = f.openPage();
        page->switchRecordMacro();
        for (const QString &step : input) {
            if (step == "ignore" || step == "attend")
                page->m_ignoreMouseEvents = step == "ignore";
            else if (step.startsWith('m'))
                mouse(page, step.mid(1).toInt());
            else if (step.endsWith('+'))
                press(page, step.mid(1, step.size() - 2).toInt());
            else
                release(page, step.mid(1, step.size() - 2).toInt());
        }
        page->switchRecordMacro();
        // Number the presses in order and name each event by the press whose mark it carries.
        QStringList pressMarks;
        QStringList got;
        for (const macroEventInfo &e : f.events()) {
            const QString mark = QString::fromLatin1(e.mark);
            if (QByteArray(e.operateExplain) == "down")
                pressMarks << mark;
            // In the case "key around a click", 65 down is press 0 and 516 down is press 1. The
            // release 517 carries 516's mark, so it reads "517/up/1".
            got << QStringLiteral("%1/%2/%3").arg(e.keyCode, e.operateExplain).arg(pressMarks.indexOf(mark));
        }
        QCOMPARE(got, recorded);
    }

    // Keys and buttons still held at the stop are released then: the latest
    // press first, the first release after the time since the last event and
    // the others at the same moment.
    void heldAtStopAreReleased_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("recorded"); // code/explain/delay
        QTest::newRow("a key") << QStringList { "k65+" } << QStringList { "4/down/0", "4/up/30" };
        QTest::newRow("a button") << QStringList { "m516" } << QStringList { "516/down/0", "517/up/30" };
        QTest::newRow("shift and a key")
            << QStringList { "k160+", "k65+" } << QStringList { "225/down/0", "4/down/30", "4/up/30", "225/up/0" };
        QTest::newRow("a key released, a button held")
            << QStringList { "k65+", "m513", "k65-" }
            << QStringList { "4/down/0", "513/down/30", "4/up/30", "514/up/30" };
        QTest::newRow("nothing held") << QStringList { "k65+", "k65-" } << QStringList { "4/down/0", "4/up/30" };
    }

    void heldAtStopAreReleased()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, recorded);
        Fixture f;
        f.addMacro("1", "Held");
        DMacroPage *page = f.openPage();
        qint64 now = 1000;
        // m_now replaces the clock, and each step below moves it on by 30 ms. In "shift and a
        // key", shift goes down at 1000 with delay 0 and A at 1030 with 30. The stop at 1060 then
        // releases A first with 30 and shift after it with 0.
        page->m_now = [&now] { return now; };
        page->switchRecordMacro();
        for (const QString &step : input) {
            if (step.startsWith('m'))
                mouse(page, step.mid(1).toInt());
            else if (step.endsWith('+'))
                press(page, step.mid(1, step.size() - 2).toInt());
            else
                release(page, step.mid(1, step.size() - 2).toInt());
            now += 30;
        }
        page->switchRecordMacro();
        QCOMPARE(f.fileEvents(), recorded);
        // Each release carries its press's mark.
        QMap<QString, int> balance;
        // Each mark gains one for a press and loses one for a release, so every mark must end at
        // zero.
        for (const macroEventInfo &e : f.events())
            balance[QString::fromLatin1(e.mark)] += QByteArray(e.operateExplain) == "down" ? 1 : -1;
        for (int open : balance)
            QCOMPARE(open, 0);
        // No press remains open after the stop.
        QVERIFY(page->m_openKeyMarks.isEmpty());

        // The key let go after the stop records nothing in the next recording.
        page->switchRecordMacro();
        // A was let go after the earlier stop, so it has no open press in this recording, and
        // neither has the button released by 517.
        release(page, 65);
        mouse(page, 517);
        QVERIFY(page->m_macroInfoList.isEmpty());
        // Stopping with nothing recorded leaves the saved events as they were.
        page->switchRecordMacro();
        QCOMPARE(f.fileEvents(), recorded);
    }

    // A press held at the stop with no room left for its release is not kept:
    // the saved macro never holds a key it does not let go.
    void heldPressWithoutRoomForItsRelease()
    {
        // The 39 stored rows are all releases, so none of them counts as a press.
        Fixture f;
        std::list<macroEventInfo> events;
        for (int i = 0; i < 39; ++i)
            events.push_back(keyUp(qPrintable(QStringLiteral("m%1").arg(i)), "0", "4", "A"));
        f.addMacro("1", "Long", events);
        DMacroPage *page = f.openPage();
        page->switchRecordMacro();
        // The press enters the working list, but at the stop its release would need a 41st row, so
        // the press is dropped and the file keeps 39 rows.
        press(page, 66); // the 40th row, held
        QCOMPARE(page->m_macroInfoList.size(), 1);
        page->switchRecordMacro();
        QCOMPARE(f.events().size(), size_t(39));
        QCOMPARE(page->m_recordMacroListDownOperateNum, 0);
    }

    // Mode 0 uses the measured gap clipped to 0..65535, so 70000 becomes 65535 and a clock set
    // back by 500 ms gives 0. Mode 1 gives 0 everywhere. Mode 2 gives the default field's value to
    // every event, the first included, or 0 when the field is empty.
    void delayModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("defaultDelay");
        QTest::addColumn<QList<qint64>>("gaps"); // milliseconds before each event after the first
        QTest::addColumn<QStringList>("delays");
        const QList<qint64> gaps { 120, 35, 900 };
        QTest::newRow("recording") << 0 << "100" << gaps << QStringList { "0", "120", "35", "900" };
        QTest::newRow("recording, long gap")
            << 0 << "100" << QList<qint64> { 70000, 1, 65535 } << QStringList { "0", "65535", "1", "65535" };
        QTest::newRow("recording, clock set back")
            << 0 << "100" << QList<qint64> { -500, 10, 0 } << QStringList { "0", "0", "10", "0" };
        QTest::newRow("no delay") << 1 << "100" << gaps << QStringList { "0", "0", "0", "0" };
        QTest::newRow("default") << 2 << "100" << gaps << QStringList { "100", "100", "100", "100" };
        QTest::newRow("default, empty") << 2 << "" << gaps << QStringList { "0", "0", "0", "0" };
    }

    // Press A, release A, press B, release B with the given gaps between them.
    void delayModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, defaultDelay);
        QFETCH(QList<qint64>, gaps);
        QFETCH(QStringList, delays);
        Fixture f;
        f.addMacro("1", "Timed");
        DMacroPage *page = f.openPage();
        // The start lies above the 32-bit range, so the gaps come out right only if times are
        // subtracted as 64-bit values.
        qint64 now = 1700000000000;
        page->m_now = [&now] { return now; };
        // The mode is chosen through the button ids of the delay-mode group.
        page->m_delayModeGroup->button(mode)->setChecked(true);
        page->ui->lineEdit_DefaultDelayNum->setText(defaultDelay);
        page->switchRecordMacro();
        press(page, 65);
        now += gaps[0];
        release(page, 65);
        now += gaps[1];
        press(page, 66);
        now += gaps[2];
        release(page, 66);
        QStringList got;
        for (const macroEventInfo &e : page->m_macroInfoList)
            got << QString::fromLatin1(e.delay);
        // Each delay is fixed as its event is recorded, before the stop.
        QCOMPARE(got, delays);
        page->switchRecordMacro();
        int total = 0;
        for (const QString &d : delays)
            total += d.toInt();
        // After the stop the total label sums the delays, e.g. 0 + 120 + 35 + 900 = 1055 ms.
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("%1 MS").arg(total));
        QStringList stored;
        for (const macroEventInfo &e : f.events())
            stored << QString::fromLatin1(e.delay);
        QCOMPARE(stored, delays);
    }

    // A new recording starts its delays afresh; the first event waits nothing.
    void secondRecordingStartsAtZero()
    {
        Fixture f;
        f.addMacro("1", "Twice");
        DMacroPage *page = f.openPage();
        qint64 now = 5000;
        page->m_now = [&now] { return now; };
        page->switchRecordMacro();
        press(page, 65);
        now += 40;
        release(page, 65);
        page->switchRecordMacro();
        // The 10 s between the two recordings is not counted, so B's press waits 0.
        now += 10000;
        page->switchRecordMacro();
        press(page, 66);
        now += 7;
        release(page, 66);
        page->switchRecordMacro();
        QCOMPARE(f.fileEvents(), (QStringList { "4/down/0", "4/up/40", "5/down/0", "5/up/7" }));
    }

    void limitOfTwentyPresses()
    {
        Fixture f;
        std::list<macroEventInfo> events;
        for (int i = 0; i < 20; ++i)
            events.push_back(keyDown(qPrintable(QStringLiteral("m%1").arg(i)), "0", "4", "A"));
        f.addMacro("1", "Full", events);
        DMacroPage *page = f.openPage();
        // Presses already stored in the macro count toward the limit as soon as the page opens.
        QCOMPARE(page->m_recordMacroListDownOperateNum, 20);
        page->switchRecordMacro();
        // The 20 stored presses already fill the limit, so B's press is refused with a notice.
        press(page, 66);
        QCOMPARE(f.notice(), QStringLiteral("The record of events has reached the limit"));
        release(page, 66); // its press was refused: nothing
        QVERIFY(page->m_macroInfoList.isEmpty());
        page->switchRecordMacro();
        // The file still holds only the 20 stored presses.
        QCOMPARE(f.events().size(), size_t(20));
    }

    // At the row limit a release that finds no row leaves its press open, and
    // a press still open at the stop is not saved: a saved macro never holds
    // a key or button it does not release.
    void limitOfFortyRows_data()
    {
        QTest::addColumn<int>("filler"); // rows the macro has before recording
        QTest::addColumn<QStringList>("input"); // k<vk>+/- keys, m<code> mouse
        QTest::addColumn<QStringList>("recorded"); // code/explain saved after the filler
        QTest::addColumn<bool>("refused"); // a row was refused while recording
        // With 39 rows, B's press makes row 40, so its release is refused and the still-open press
        // is dropped at the stop. With 38 rows the pair fits. With 36 rows, three events make 39,
        // and the stop adds B's release as row 40.
        QTest::newRow("key press as the 40th row") << 39 << QStringList { "k66+", "k66-" } << QStringList() << true;
        QTest::newRow("button press as the 40th row") << 39 << QStringList { "m513", "m514" } << QStringList() << true;
        QTest::newRow("a pair fits") << 38 << QStringList { "k66+", "k66-" } << QStringList { "5/down", "5/up" } << false;
        QTest::newRow("two held, no room") << 38 << QStringList { "k66+", "m516", "k66-", "m517" } << QStringList() << true;
        QTest::newRow("pressed again at the limit")
            << 38 << QStringList { "k66+", "k67+", "k66-", "k66+", "k66-" } << QStringList() << true;
        QTest::newRow("held at the stop, room for its release")
            << 36 << QStringList { "k66+", "m513", "m514" }
            << QStringList { "5/down", "513/down", "514/up", "5/up" } << false;
    }

    void limitOfFortyRows()
    {
        QFETCH(int, filler);
        QFETCH(QStringList, input);
        QFETCH(QStringList, recorded);
        QFETCH(bool, refused);
        Fixture f;
        std::list<macroEventInfo> events;
        for (int i = 0; i < filler; ++i)
            events.push_back(keyUp(qPrintable(QStringLiteral("m%1").arg(i)), "0", "4", "A"));
        f.addMacro("1", "Long", events);
        DMacroPage *page = f.openPage();
        page->switchRecordMacro();
        for (const QString &step : input) {
            if (step.startsWith('m'))
                mouse(page, step.mid(1).toInt());
            else if (step.endsWith('+'))
                press(page, step.mid(1, step.size() - 2).toInt());
            else
                release(page, step.mid(1, step.size() - 2).toInt());
        }
        // The row count stays within maxEventRows throughout the recording, not only after the
        // stop.
        QVERIFY(page->m_CatchKeyAndMouseItemList.size() <= DMacroPage::maxEventRows);
        // The limit notice must appear exactly when the row says a row was refused.
        QCOMPARE(f.notice() == QStringLiteral("The record of events has reached the limit"), refused);
        page->switchRecordMacro();
        const std::list<macroEventInfo> stored = f.events();
        QVERIFY(int(stored.size()) >= filler);
        QStringList got;
        int position = 0;
        for (const macroEventInfo &e : stored) {
            // Only the rows after the filler are compared.
            if (position++ >= filler)
                got << QStringLiteral("%1/%2").arg(e.keyCode, e.operateExplain);
        }
        QCOMPARE(got, recorded);
    }

    // With no macro there is nothing to record into, so the call changes no state and emits no
    // signal or notice.
    void startWithoutMacroDoesNothing()
    {
        Fixture f;
        DMacroPage *page = f.openPage();
        QSignalSpy started(page, SIGNAL(sigStartRecordMacro(int)));
        page->switchRecordMacro();
        QVERIFY(!page->m_isRecording);
        QCOMPARE(started.size(), 0);
        QVERIFY(f.notice().isEmpty());
    }

    // Stopping with nothing recorded still emits the change signal once, leaves the saved events
    // untouched and shows 5 + 7 = 12 ms.
    void stopWithNothingRecordedStillAnnounces()
    {
        Fixture f;
        f.addMacro("1", "Same", { keyDown("a", "5", "4", "A"), keyUp("a", "7", "4", "A") });
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->switchRecordMacro();
        page->switchRecordMacro();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.fileEvents(), (QStringList { "4/down/5", "4/up/7" }));
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("12 MS"));
    }

    void recordButtonFrame()
    {
        Fixture f;
        f.addMacro("1", "Run");
        DMacroPage *page = f.openPage();
        // The page is shown so that the simulated clicks reach frame_Record.
        page->show();
        QTest::mouseClick(page->ui->frame_Record, Qt::LeftButton);
        QVERIFY(page->m_isRecording);
        QCOMPARE(page->ui->label->text(), QStringLiteral("Stop"));
        QTest::mouseClick(page->ui->frame_Record, Qt::LeftButton);
        QVERIFY(!page->m_isRecording);
        QCOMPARE(page->ui->label->text(), QStringLiteral("Record"));
    }

    void keysOffThePageGoToTheDevicePage_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("usage");
        QTest::newRow("F5 press") << 116 << 1 << 62;
        QTest::newRow("enter release") << 999 << 0 << 40;
        QTest::newRow("unknown") << 4242 << 1 << -1;
    }

    // When the macro page is not current, keys go out through sigHookKeyboardRecviveStream as (0,
    // HID usage, flag) instead of being recorded or captured. An unknown virtual key sends -1, and
    // F5, virtual key 116, sends 58 + 4 = 62.
    void keysOffThePageGoToTheDevicePage()
    {
        QFETCH(int, vk);
        QFETCH(int, flag);
        QFETCH(int, usage);
        Fixture f;
        f.addMacro("1", "Run");
        DMacroPage *page = f.openPage();
        page->m_isMacroPageCurrent = false;
        QSignalSpy hook(page, SIGNAL(sigHookKeyboardRecviveStream(int, int, int)));
        // The flag fills both press arguments, so 1 is a press and 0 a release.
        page->onKeyboardRecviveStream(vk, 0, flag, flag);
        QCOMPARE(hook.size(), 1);
        QCOMPARE(hook[0][0].toInt(), 0);
        QCOMPARE(hook[0][1].toInt(), usage);
        QCOMPARE(hook[0][2].toInt(), flag);
        QVERIFY(page->strKeyChar.isEmpty());
    }

    // Focusing lineEdit_EnterKey starts the key capture with sigStartRecordMacro(2) and ignores
    // the mouse. A Qt key press in the field is relayed raw, with the Qt key third and the flag
    // fourth. The field's label and HID usage appear only when the translated virtual key comes
    // back through onKeyboardRecviveStream, and losing focus emits sigStopRecordMacro.
    void keyEditCapture()
    {
        Fixture f;
        f.addMacro("1", "Run");
        DMacroPage *page = f.openPage();
        page->show();
        // The window must be active for focus changes to take effect.
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSignalSpy started(page, SIGNAL(sigStartRecordMacro(int)));
        QSignalSpy relayed(page, SIGNAL(sigEventFilterKeyboardRecviveStream(int, int, int, int, bool)));
        page->ui->lineEdit_EnterKey->setFocus();
        QTRY_VERIFY(page->m_keyEditFocused);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].toInt(), 2);
        QVERIFY(page->m_ignoreMouseEvents);

        QTest::keyPress(page->ui->lineEdit_EnterKey, Qt::Key_F5);
        QCOMPARE(relayed.size(), 1);
        QCOMPARE(relayed[0][2].toInt(), int(Qt::Key_F5));
        QCOMPARE(relayed[0][3].toInt(), 1);
        // The main window translates and relays it back.
        page->onKeyboardRecviveStream(116, 0, 1, 1);
        QCOMPARE(page->strKeyChar, QStringLiteral("F5"));
        QCOMPARE(page->charDefDec, 62);
        QCOMPARE(page->ui->lineEdit_EnterKey->text(), QStringLiteral("F5"));
        // A later key replaces the field's text rather than appending to it, and the captured keys
        // never enter the working list.
        page->onKeyboardRecviveStream(65, 0, 1, 1);
        QCOMPARE(page->ui->lineEdit_EnterKey->text(), QStringLiteral("A"));
        QCOMPARE(page->charDefDec, 4);
        QVERIFY(page->m_macroInfoList.isEmpty());

        QSignalSpy stopped(page, SIGNAL(sigStopRecordMacro()));
        page->setFocus();
        QTRY_VERIFY(!page->m_keyEditFocused);
        QCOMPARE(stopped.size(), 1);
    }
};

QTEST_MAIN(TstMacroRecording)
#include "tst_macrorecording.moc"
