// Editing the events of the shown macro: selecting, modifying, deleting,
// inserting, moving and clearing, on the rows and in the macro file, and the
// event row itself.

#include "DDataManager.h"
#include "MacroPageFixture.h"
#include "ui_DCatchKeyAndMouseItem.h"
#include "ui_DMacroPage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace macrotest;

// Registers macroEventInfo with the meta-type system, so QList<macroEventInfo> can be a test data
// column in deleteTakesThePress_data.
Q_DECLARE_METATYPE(macroEventInfo)

namespace {

void pressOn(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    // The button is both the trigger and the held button. sendEvent delivers the press at (5, 5)
    // straight to the widget, so its press handler runs at once, with no event loop and no shown
    // window.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A key typed into a key edit comes back from the main window this way.
void captureKey(DMacroPage *page, int vk) { page->onKeyboardRecviveStream(vk, 0, 1, 1); }

// A press of A (delays 10 and 20), then a left click (5 and 6).
std::list<macroEventInfo> keyThenClick()
{
    // Mark "a" ties the key's two events and mark "m" ties the click's two. The four delays add up
    // to 41, the total the modify data starts from.
    return { keyDown("a", "10", "4", "A"), keyUp("a", "20", "4", "A"),
        event("m", "5", "mouse", "513", "Left Click Down", "down"),
        event("m", "6", "mouse", "514", "Left Click Up", "up") };
}

QList<macroEventInfo> toQList(const std::list<macroEventInfo> &events)
{
    // Copies in order, because a test data column holds a QList while Fixture::addMacro takes a
    // std::list.
    QList<macroEventInfo> out;
    for (const macroEventInfo &e : events)
        out << e;
    return out;
}

// Both the file and the rows of keyThenClick print as this list. move compares against it to tell
// a move that changed nothing.
const QStringList keyThenClickEvents { "4/down/10", "4/up/20", "513/down/5", "514/up/6" };

// "code/explain/delay/name" of every event in the file.
QStringList fileDetails(Fixture &f, const char *index = "1")
{
    // Like Fixture::fileEvents with the code name added, so a changed key or mouse button also
    // shows in its name.
    QStringList out;
    for (const macroEventInfo &e : f.events(index))
        out << QStringLiteral("%1/%2/%3/%4").arg(e.keyCode, e.operateExplain, e.delay, QString::fromUtf8(e.codeName));
    return out;
}

QStringList rowDetails(Fixture &f)
{
    QStringList out;
    // Reads the same four fields from each event row, stopping one short of the layout count as
    // Fixture::rowEvents does.
    for (int i = 0; i < f.page->m_eventListLayout->count() - 1; ++i) {
        DCatchKeyAndMouseItem *row = f.row(i);
        out << QStringLiteral("%1/%2/%3/%4").arg(row->keyCode, row->operateExplain, row->delay, row->codeName);
    }
    return out;
}

} // namespace

// Each test builds its own Fixture, fills macro 1, opens the page on it and checks the page and
// the file after one kind of edit.
class TstMacroEditing : public QObject
{
    Q_OBJECT

private slots:
    void selectingFillsThePropertyPanel()
    {
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));

        // A press with either button selects a row. Row 1 is the key's release, so m_selectedIsUp
        // is 1 with mark "a", delay 20 and the key page showing "A".
        pressOn(f.row(1), Qt::RightButton);
        QVERIFY(page->m_rowSelected);
        QCOMPARE(page->m_selectedIsUp, 1);
        QCOMPARE(page->m_selectedMark, QStringLiteral("a"));
        QCOMPARE(page->m_selectedRowPos, 1);
        QCOMPARE(page->ui->lineEdit_DelayNum->text(), QStringLiteral("20"));
        QCOMPARE(page->ui->stackedWidget_Property->currentWidget(), page->ui->page_1);
        QVERIFY(page->ui->radioButton_KeyboardEvent->isChecked());
        QCOMPARE(page->ui->lineEdit_PressKey->text(), QStringLiteral("A"));

        // Row 2 is the left click press: the panel switches to the mouse page with the left button
        // checked and an empty key field.
        pressOn(f.row(2));
        QCOMPARE(page->m_selectedIsUp, 0);
        QCOMPARE(page->ui->stackedWidget_Property->currentWidget(), page->ui->page_2);
        QVERIFY(page->ui->radioButton_MouseEvent->isChecked());
        QVERIFY(page->ui->radioButton_1left->isChecked());
        QVERIFY(page->ui->lineEdit_PressKey->text().isEmpty());

        // The selected event shows the checked text colour, its partner only the background.
        const ThemeColor theme = DDataManager::instance()->m_themeColor;
        const QString checked = QStringLiteral("rgb(%1)").arg(theme.TextCheckedColor);
        const QString selectedBg = QStringLiteral("rgb(%1)").arg(theme.MacroListItemSelectedColor);
        QVERIFY(f.row(2)->ui->label_DelayTime->styleSheet().contains(checked));
        QVERIFY(f.row(3)->ui->frame->styleSheet().contains(selectedBg));
        // Each negative check runs only when the two theme colours differ, since equal colours
        // would make the stylesheet match either way.
        if (theme.TextCheckedColor != theme.MacroListItemTextColor)
            QVERIFY(!f.row(3)->ui->label_DelayTime->styleSheet().contains(checked));
        if (theme.MacroListItemSelectedColor != theme.MacroCenterBgColor)
            QVERIFY(!f.row(0)->ui->frame->styleSheet().contains(selectedBg));
        // Selecting changes nothing: sigMacroListHaveChanged is not emitted, and the file still
        // holds four events.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fileDetails(f).size(), 4);
    }

    // Each row selects the event at position, optionally types a key or picks a mouse button, sets
    // a delay and gives the expected file and total. A new key or button also goes to the event's
    // partner, while the delay changes only the selected event. "up of a key to another key" turns
    // both A events into B (code 5) and sets the up delay to 55, giving 10 + 55 + 5 + 6 = 76.
    void modify_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("keyVk"); // -1: keep the key
        QTest::addColumn<QString>("button"); // mouse button to choose, empty: keyboard event
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("total");
        QTest::newRow("up of a key to another key")
            << 1 << 66 << ""
            << "55"
            << QStringList { "5/down/10/B", "5/up/55/B", "513/down/5/Left Click Down", "514/up/6/Left Click Up" } << 76;
        QTest::newRow("delay of a key down only")
            << 0 << -1 << ""
            << "0" << QStringList { "4/down/0/A", "4/up/20/A", "513/down/5/Left Click Down", "514/up/6/Left Click Up" }
            << 31;
        QTest::newRow("left down to right")
            << 2 << -1 << "right"
            << "5"
            << QStringList { "4/down/10/A", "4/up/20/A", "516/down/5/Right Click Down", "517/up/6/Right Click Up" }
            << 41;
        QTest::newRow("left up to center")
            << 3 << -1 << "center"
            << "9"
            << QStringList { "4/down/10/A", "4/up/20/A", "519/down/5/Center Click Down", "520/up/9/Center Click Up" }
            << 44;
        // Turning the key press into a click keeps both delays, 10 and 20, and gives the pair the
        // left codes 513 and 514, for a total of 10 + 20 + 5 + 6 = 41.
        QTest::newRow("key press to a left click")
            << 0 << -1 << "left"
            << "10"
            << QStringList { "513/down/10/Left Click Down", "514/up/20/Left Click Up", "513/down/5/Left Click Down",
                   "514/up/6/Left Click Up" }
            << 41;
        // An emptied delay is stored empty and counts as 0.
        QTest::newRow("empty delay") << 1 << -1 << ""
                                     << ""
                                     << QStringList { "4/down/10/A", "4/up//A", "513/down/5/Left Click Down",
                                            "514/up/6/Left Click Up" }
                                     << 21;
    }

    void modify()
    {
        QFETCH(int, position);
        QFETCH(int, keyVk);
        QFETCH(QString, button);
        QFETCH(QString, delay);
        QFETCH(QStringList, expected);
        QFETCH(int, total);
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));

        pressOn(f.row(position));
        if (keyVk >= 0)
            captureKey(page, keyVk);
        if (!button.isEmpty()) {
            // The mouse event radio is clicked only while unchecked, which turns a key event into
            // a mouse event. The wanted button radio is then set directly.
            if (!page->ui->radioButton_MouseEvent->isChecked())
                page->ui->radioButton_MouseEvent->click();
            QRadioButton *radio = button == "left" ? page->ui->radioButton_1left
                : button == "right"                ? page->ui->radioButton_3right
                                                   : page->ui->radioButton_2center;
            radio->setChecked(true);
        }
        page->ui->lineEdit_DelayNum->setText(delay);
        page->ui->pushButton_ModifyMacro->click();

        QCOMPARE(f.notice(), QStringLiteral("Modify successful"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(fileDetails(f), expected);
        QStringList rowsExpected = expected;
        // The rows show an emptied delay as 0, so the file's "4/up//A" is expected as "4/up/0/A"
        // on the row.
        rowsExpected[position].replace(QStringLiteral("//"), QStringLiteral("/0/"));
        QCOMPARE(rowDetails(f), rowsExpected);
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("%1 MS").arg(total));
        // Two presses, the key's and the click's, stay counted whichever event was edited.
        QCOMPARE(page->m_recordMacroListDownOperateNum, 2);
    }

    // Modify is refused with a notice first without a selection, then with the key field emptied
    // on a key event. The file keeps its four events, and no change is signalled.
    void modifyRefusals()
    {
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->ui->pushButton_ModifyMacro->click();
        QCOMPARE(f.notice(), QStringLiteral("Please select a specific location first"));
        pressOn(f.row(0));
        page->ui->lineEdit_PressKey->clear();
        page->ui->pushButton_ModifyMacro->click();
        QCOMPARE(f.notice(), QStringLiteral("Please enter a key"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.fileEvents(), keyThenClickEvents);
    }

    // Deleting a row also removes one more event: its partner of the same mark in the paired
    // cases, where one press is left. The irregular cases below check that the file keeps exactly
    // the rows left on the page.
    void deleteTakesThePress_data()
    {
        QTest::addColumn<QList<macroEventInfo>>("events");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("downs");
        const QList<macroEventInfo> normal = toQList(keyThenClick());
        QTest::newRow("down row") << normal << 0 << QStringList { "513/down/5", "514/up/6" } << 1;
        QTest::newRow("up row") << normal << 1 << QStringList { "513/down/5", "514/up/6" } << 1;
        QTest::newRow("mouse up row") << normal << 3 << QStringList { "4/down/10", "4/up/20" } << 1;
        // Events that do not pair cleanly: the file keeps exactly the rows left.
        const QList<macroEventInfo> threeOfOneMark { keyDown("x", "1", "4", "A"), keyUp("x", "2", "4", "A"),
            keyDown("x", "3", "5", "B"), keyUp("y", "4", "6", "C") };
        // Deleting row 0 of three x events removes the first two and keeps 5/down/3.
        QTest::newRow("mark of three events") << threeOfOneMark << 0 << QStringList { "5/down/3", "6/up/4" } << 1;
        const QList<macroEventInfo> noMarks { keyDown("", "1", "4", "A"), keyDown("", "2", "5", "B"),
            keyDown("", "3", "6", "C") };
        // With three unmarked presses, deleting the middle one removes it together with the first,
        // leaving only 6/down/3.
        QTest::newRow("events without mark") << noMarks << 1 << QStringList { "6/down/3" } << 1;
        // A lone up event is removed alone, and the v press stays.
        QTest::newRow("lone up event") << QList<macroEventInfo> { keyUp("u", "7", "4", "A"),
            keyDown("v", "1", "5", "B") }
                                       << 0 << QStringList { "5/down/1" } << 1;
    }

    void deleteTakesThePress()
    {
        QFETCH(QList<macroEventInfo>, events);
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        QFETCH(int, downs);
        Fixture f;
        f.addMacro("1", "Run", std::list<macroEventInfo>(events.begin(), events.end()));
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        pressOn(f.row(position));
        // The delete button belongs to the row itself and is clicked after the press has selected
        // that row.
        f.row(position)->ui->pushButton_Delete->click();

        QCOMPARE(changed.size(), 1);
        QVERIFY(!page->m_rowSelected);
        QCOMPARE(f.fileEvents(), expected);
        QCOMPARE(f.rowEvents(), expected);
        // The shown total is the sum of the remaining delays, taken from the third field of each
        // string. For "513/down/5" and "514/up/6" that is 11.
        int total = 0;
        for (const QString &e : expected)
            total += e.section('/', 2).toInt();
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("%1 MS").arg(total));
        QCOMPARE(page->m_recordMacroListDownOperateNum, downs);
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), expected.size());
    }

    // Macro 1 holds three key presses, codes 30, 31 and 32. An insert adds a whole press and
    // release with delay 0, before or after the selected row: key 14 for vk 75, or the chosen
    // mouse button.
    void insert_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("before");
        QTest::addColumn<QString>("mode"); // "key" or a mouse button
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("key after the second")
            << 1 << false << "key" << QStringList { "30/down/0", "31/down/0", "14/down/0", "14/up/0", "32/down/0" };
        QTest::newRow("key before the second")
            << 1 << true << "key" << QStringList { "30/down/0", "14/down/0", "14/up/0", "31/down/0", "32/down/0" };
        QTest::newRow("key after the last")
            << 2 << false << "key" << QStringList { "30/down/0", "31/down/0", "32/down/0", "14/down/0", "14/up/0" };
        QTest::newRow("middle button before the first")
            << 0 << true << "center" << QStringList { "519/down/0", "520/up/0", "30/down/0", "31/down/0", "32/down/0" };
        QTest::newRow("right button after the first")
            << 0 << false << "right" << QStringList { "30/down/0", "516/down/0", "517/up/0", "31/down/0", "32/down/0" };
    }

    void insert()
    {
        QFETCH(int, position);
        QFETCH(bool, before);
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        Fixture f;
        f.addMacro("1", "Run",
            { keyDown("k1", "0", "30", "1!"), keyDown("k2", "0", "31", "2@"), keyDown("k3", "0", "32", "3#") });
        // A second macro in the file lets the test see where macro 1 is written back.
        f.addMacro("2", "Other");
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));

        pressOn(f.row(position));
        (before ? page->ui->radioButton_InsertBefore : page->ui->radioButton_InsertAfter)->setChecked(true);
        if (mode == "key") {
            captureKey(page, 75);
        } else {
            page->ui->radioButton_Mouse->click();
            (mode == "center" ? page->ui->radioButton_MouseCenter : page->ui->radioButton_MouseRight)->setChecked(true);
        }
        page->ui->pushButton_InsertMacro->click();

        QCOMPARE(f.notice(), QStringLiteral("Insert successful"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.rowEvents(), expected);
        QCOMPARE(f.fileEvents(), expected);
        // Four presses after the insert: the three existing downs and the inserted one.
        QCOMPARE(page->m_recordMacroListDownOperateNum, 4);
        QVERIFY(page->m_macroInfoList.isEmpty());
        // The two inserted events share one new mark.
        const int inserted = expected.indexOf(QRegularExpression("^(14|519|516)/down/0$"));
        QCOMPARE(f.row(inserted)->mark, f.row(inserted + 1)->mark);
        QVERIFY(f.row(inserted)->mark != QLatin1String("k1"));
        // The macro was written again whole, as the last one of the file, with its name.
        QCOMPARE(f.macroNames(), (QStringList { "1:Run", "2:Other" }));
        QFile file(QString::fromStdString(f.path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // In the raw XML, macro 1's index now comes after macro 2's.
        QVERIFY(text.indexOf("index=\"1\"") > text.indexOf("index=\"2\""));
    }

    // The first insert after row 1 leaves the selection on its own press. The second insert, key
    // 15, therefore nests inside the first pair: 14 down, 15 down, 15 up, 14 up.
    void secondInsertGoesAfterTheFirstInsertedPress()
    {
        Fixture f;
        f.addMacro("1", "Run",
            { keyDown("k1", "0", "30", "1!"), keyDown("k2", "0", "31", "2@"), keyDown("k3", "0", "32", "3#") });
        DMacroPage *page = f.openPage();
        pressOn(f.row(1));
        captureKey(page, 75);
        page->ui->pushButton_InsertMacro->click();
        captureKey(page, 76);
        page->ui->pushButton_InsertMacro->click();
        const QStringList expected { "30/down/0", "31/down/0", "14/down/0", "15/down/0", "15/up/0", "14/up/0",
            "32/down/0" };
        QCOMPARE(f.rowEvents(), expected);
        QCOMPARE(f.fileEvents(), expected);
    }

    // The insert is refused three times, in turn: without a selection, without a key, and then
    // with forty events already in the macro. Neither the file nor the rows grow past 40.
    void insertRefusals()
    {
        Fixture f;
        std::list<macroEventInfo> forty;
        for (int i = 0; i < 40; ++i)
            forty.push_back(keyUp(qPrintable(QStringLiteral("m%1").arg(i)), "0", "4", "A"));
        f.addMacro("1", "Full", forty);
        DMacroPage *page = f.openPage();
        page->ui->pushButton_InsertMacro->click();
        QCOMPARE(f.notice(), QStringLiteral("Please select a specific location first"));
        pressOn(f.row(0));
        page->ui->pushButton_InsertMacro->click();
        QCOMPARE(f.notice(), QStringLiteral("Please enter a key"));
        captureKey(page, 75);
        page->ui->pushButton_InsertMacro->click();
        QCOMPARE(f.notice(), QStringLiteral("The record of events has reached the limit"));
        QCOMPARE(f.events().size(), size_t(40));
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 40);
    }

    // A move swaps the selected row with its neighbour unless the row is at either end or the
    // neighbour is its own partner. cursor is the row where the selection ends up.
    void move_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("step"); // -1 up, 1 down
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("cursor");
        const QStringList moved { "4/down/10", "513/down/5", "4/up/20", "514/up/6" };
        QTest::newRow("down row up past an unrelated row") << 2 << -1 << moved << 1;
        QTest::newRow("up row down past an unrelated row") << 1 << 1 << moved << 2;
        QTest::newRow("up at the first row") << 0 << -1 << keyThenClickEvents << 0;
        QTest::newRow("down at the last row") << 3 << 1 << keyThenClickEvents << 3;
        QTest::newRow("down onto its own up") << 0 << 1 << keyThenClickEvents << 0;
        QTest::newRow("up onto its own down") << 3 << -1 << keyThenClickEvents << 3;
    }

    void move()
    {
        QFETCH(int, position);
        QFETCH(int, step);
        QFETCH(QStringList, expected);
        QFETCH(int, cursor);
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        pressOn(f.row(position));
        (step < 0 ? page->ui->pushButton_MoveUp : page->ui->pushButton_MoveDown)->click();
        QCOMPARE(f.rowEvents(), expected);
        QCOMPARE(f.fileEvents(), expected);
        QCOMPARE(page->m_selectedRowPos, cursor);
        // sigMacroListHaveChanged fires only when the order actually changed.
        QCOMPARE(changed.size(), expected == keyThenClickEvents ? 0 : 1);
        // Even a move that changes nothing leaves the notice empty.
        QVERIFY(f.notice().isEmpty());
    }

    // Repeated moves keep rows and file alike, also for events without a mark.
    void movesKeepFileAndRowsAlike()
    {
        Fixture f;
        f.addMacro("1", "Run",
            { keyDown("", "1", "4", "A"), keyDown("", "2", "5", "B"), keyDown("p", "3", "6", "C"),
                keyUp("p", "4", "6", "C") });
        DMacroPage *page = f.openPage();
        page->ui->pushButton_MoveUp->click();
        QCOMPARE(f.notice(), QStringLiteral("Please select a specific location first"));
        pressOn(f.row(0));
        // The selection follows the moved event. The second click moves 4/down/1 again, past the
        // marked 6/down/3, and the file keeps the same order.
        page->ui->pushButton_MoveDown->click();
        QCOMPARE(f.rowEvents(), (QStringList { "5/down/2", "4/down/1", "6/down/3", "6/up/4" }));
        page->ui->pushButton_MoveDown->click();
        QCOMPARE(f.rowEvents(), (QStringList { "5/down/2", "6/down/3", "4/down/1", "6/up/4" }));
        QCOMPARE(f.fileEvents(), f.rowEvents());
    }

    // Clearing empties the shown macro's events but keeps both macros and their names. The page
    // switches to its empty view, with no rows, no selection, 0 MS and no presses counted.
    void clear()
    {
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        f.addMacro("2", "Other");
        DMacroPage *page = f.openPage();
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        pressOn(f.row(0));
        page->ui->pushButton_ClearMacroLst->click();
        QCOMPARE(f.notice(), QStringLiteral("Clear record macro successful"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(f.events().empty());
        QCOMPARE(f.macroNames(), (QStringList { "1:Run", "2:Other" }));
        // Count 1: only the layout's trailing item, the one that is not an event row, remains.
        QCOMPARE(page->m_eventListLayout->count(), 1);
        QVERIFY(page->m_CatchKeyAndMouseItemList.isEmpty());
        QVERIFY(!page->m_rowSelected);
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("0 MS"));
        QCOMPARE(page->ui->stackedWidget_2->currentWidget(), page->ui->page_isEmpty);
        QCOMPARE(page->m_recordMacroListDownOperateNum, 0);
    }

    void clearWithoutMacro()
    {
        // With no macro in the file, a clear is refused with a notice.
        Fixture f;
        DMacroPage *page = f.openPage();
        page->ui->pushButton_ClearMacroLst->click();
        QCOMPARE(f.notice(), QStringLiteral("Please select a macro first"));
    }

    // A rename of the shown macro survives edits that write the macro whole.
    void renamedMacroKeepsItsNameThroughEdits()
    {
        Fixture f;
        f.addMacro("1", "Run", keyThenClick());
        DMacroPage *page = f.openPage();
        DMacroListItem *item = page->m_macroItemList.first();
        // The rename goes through the list item's own slots; after saving, the file lists
        // "1:Sprint".
        item->onMacroModifyNanme();
        item->findChild<QLineEdit *>("lineEdit_MacroName")->setText("Sprint");
        item->on_pushButton_Save_clicked();
        QCOMPARE(f.macroNames(), (QStringList { "1:Sprint" }));
        QSignalSpy changed(page, SIGNAL(sigMacroListHaveChanged(QString, QString)));
        page->ui->pushButton_ClearMacroLst->click();
        QCOMPARE(f.macroNames(), (QStringList { "1:Sprint" }));
        // The second argument of the change signal carries the new name, not the one the page
        // first loaded.
        QCOMPARE(changed[0][1].toString(), QStringLiteral("Sprint"));
    }

    // Each row maps an event type, code name and explain to icon and status images and to the
    // shown text. Explain "down" gives keyDownSel and anything else keyUpDef. Mouse click names
    // lose their " Up" or " Down" ending, and wheel and back button events show no text.
    void eventRow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("key press") << "key"
                                   << "A"
                                   << "down"
                                   << "keyboardSel"
                                   << "keyDownSel"
                                   << "A";
        QTest::newRow("right release") << "mouse"
                                       << "Right Click Up"
                                       << "up"
                                       << "mouseSel"
                                       << "keyUpDef"
                                       << "Right Click";
        QTest::newRow("center press") << "mouse"
                                      << "Center Click Down"
                                      << "down"
                                      << "mouseSel"
                                      << "keyDownSel"
                                      << "Center Click";
        QTest::newRow("wheel") << "mouse"
                               << "Wheel UP"
                               << "down"
                               << "mouseSel"
                               << "keyDownSel"
                               << "";
        QTest::newRow("back button") << "mouse"
                                     << "Click BACK"
                                     << "up"
                                     << "mouseSel"
                                     << "keyUpDef"
                                     << "";
        QTest::newRow("other kind") << "delay"
                                    << "Wait"
                                    << "pause"
                                    << "timeSel"
                                    << "keyUpDef"
                                    << "Wait";
    }

    void eventRow()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, explain);
        QFETCH(QString, icon);
        QFETCH(QString, status);
        QFETCH(QString, text);
        // The row is built from its mark alone, which label_MarkNum shows.
        DCatchKeyAndMouseItem row(QStringLiteral("0123456789abcdef"));
        QCOMPARE(row.height(), 46);
        QVERIFY(row.ui->pushButton_Delete->isHidden());
        QCOMPARE(row.ui->label_MarkNum->text(), QStringLiteral("0123456789abcdef"));
        // Arguments are delay 7, type, code 516, code name and explain; the delay shows as "7 MS".
        row.setEventInfo(7, type, 516, codeName, explain);
        QVERIFY(row.ui->pushButton_EventSelect->styleSheet().contains(":/images/macro/" + icon + ".png"));
        QVERIFY(row.ui->pushButton_EventStatus->styleSheet().contains(":/images/macro/" + status + ".png"));
        QCOMPARE(row.ui->label_CatchEventExplain->text(), text);
        QCOMPARE(row.ui->label_DelayTime->text(), QStringLiteral("7 MS"));

        QSignalSpy clicked(&row, SIGNAL(sigKeyOrMouseEventClick(QString, QString, QString, QString, QString)));
        QSignalSpy deleted(&row, SIGNAL(sigDeleteKeyAndMouseEvent()));
        row.setDelayTime(0);
        QCOMPARE(row.ui->label_DelayTime->text(), QStringLiteral("0 MS"));
        // A right press emits sigKeyOrMouseEventClick with the delay, already reset to 0, and the
        // type, code, code name and explain as strings.
        pressOn(&row, Qt::RightButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0], (QVariantList { "0", type, "516", codeName, explain }));
        row.ui->pushButton_Delete->click();
        QCOMPARE(deleted.size(), 1);
        // The delete click emits sigDeleteKeyAndMouseEvent only, with no second click signal.
        QCOMPARE(clicked.size(), 1);
    }
};

// Expands to a main that creates the application object and runs every private slot of
// TstMacroEditing.
QTEST_MAIN(TstMacroEditing)
#include "tst_macroediting.moc"
