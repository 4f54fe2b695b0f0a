// The frame of the macro page: the form at start, the macro list and the shown
// macro, language and theme changes and the column widths.

#include "DDataManager.h"
#include "MacroPageFixture.h"
#include "ui_DMacroPage.h"

#include <QApplication>
#include <QIntValidator>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace macrotest;

// Each slot builds a Fixture, registers macros in it, then opens the page over them and checks the
// widgets and the page's own members.
class TstMacroPage : public QObject
{
    Q_OBJECT

private slots:
    void formAtStart()
    {
        Fixture f;
        DMacroPage *page = f.openPage();
        Ui::DMacroPage *ui = page->ui;
        // The plain delay option starts hidden, and of the visible delay modes the recorded-delay
        // one is checked.
        QVERIFY(ui->radioButton_Delay->isHidden());
        QVERIFY(ui->radioButton_RecordDelay->isChecked());
        QVERIFY(ui->radioButton_InsertAfter->isChecked());
        QVERIFY(ui->radioButton_Key->isChecked());
        QVERIFY(ui->radioButton_MouseLeft->isChecked());
        QVERIFY(ui->radioButton_KeyboardEvent->isChecked());
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Key);
        QCOMPARE(ui->stackedWidget_Property->currentWidget(), ui->page_1);
        QCOMPARE(ui->lineEdit_DefaultDelayNum->text(), QStringLiteral("100"));
        QCOMPARE(ui->label_TotalTime->text(), QStringLiteral("0 MS"));
        // All three delay fields accept whole numbers from 0 to 65535, the same ceiling that
        // recorded delays are clipped to in delayModes.
        for (QLineEdit *edit : { ui->lineEdit_DefaultDelayNum, ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum }) {
            auto *validator = qobject_cast<const QIntValidator *>(edit->validator());
            QVERIFY(validator);
            QCOMPARE(validator->bottom(), 0);
            QCOMPARE(validator->top(), 65535);
        }
        QCOMPARE(ui->pushButton_Import->toolTip(), QStringLiteral("Import"));
        QCOMPARE(ui->pushButton_MoveDown->toolTip(), QStringLiteral("Down"));
        // The recording code picks the delay mode by button id, and the default-delay button must
        // be id 2.
        QCOMPARE(page->m_delayModeGroup->id(ui->radioButton_DefaultDelay), 2);
        QCOMPARE(ui->frame_Record->cursor().shape(), Qt::PointingHandCursor);
        // No macros: the empty page, no item, nothing shown.
        QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);
        QVERIFY(page->m_macroItemList.isEmpty());
        QVERIFY(page->m_curMacroItem == nullptr);
    }

    // Macros are added with indexes 7, 2 and 5 and listed by ascending index, so the macro with
    // index 2 is shown first.
    void listOrderAndFirstMacroShown()
    {
        Fixture f;
        f.addMacro("7", "Seven");
        // keyDown and keyUp take the delay as their second argument and the HID code as their
        // third.
        f.addMacro(
            "2", "Two", { keyDown("a", "10", "4", "A"), keyDown("b", "0", "5", "B"), keyUp("a", "250", "4", "A") });
        f.addMacro("5", "Five");
        DMacroPage *page = f.openPage();
        QStringList names;
        for (DMacroListItem *item : page->m_macroItemList)
            names << item->macroName();
        QCOMPARE(names, (QStringList { "Two", "Five", "Seven" }));
        QCOMPARE(page->m_curMacroItem, page->m_macroItemList.first());
        QVERIFY(page->m_macroItemList.first()->isSelected());
        QVERIFY(!page->m_macroItemList.last()->isSelected());
        QCOMPARE(page->m_strMacroIndex, QStringLiteral("2"));
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 3);
        // The total is the sum of the delays, 10 + 0 + 250 = 260 ms. Two of the three events are
        // presses, which gives the count of 2.
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("260 MS"));
        QCOMPARE(page->m_recordMacroListDownOperateNum, 2);
        QCOMPARE(page->ui->stackedWidget_2->currentWidget(), page->ui->page_catchList);

        // Another macro without events: the empty page and nothing counted.
        DMacroListItem *five = page->m_macroItemList[1];
        // Emitting the item's click signal takes the place of a mouse click on it.
        emit five->sigMacroItemMouseClicked(five->macroIndex(), five->macroName());
        QCOMPARE(page->m_curMacroItem, five);
        QVERIFY(five->isSelected());
        QVERIFY(!page->m_macroItemList.first()->isSelected());
        QCOMPARE(page->ui->stackedWidget_2->currentWidget(), page->ui->page_isEmpty);
        QCOMPARE(page->ui->label_TotalTime->text(), QStringLiteral("0 MS"));
        QCOMPARE(page->m_recordMacroListDownOperateNum, 0);

        // Rebuilding the list shows the first macro again, whatever was shown.
        page->loadMacroList();
        QCOMPARE(page->m_strMacroIndex, QStringLiteral("2"));
    }

    // m_macroInfoList holds events that were recorded but not yet saved. Reselecting the shown
    // macro keeps them, while selecting another macro discards them.
    void selectionAndTheWorkingList()
    {
        Fixture f;
        f.addMacro("1", "One", { keyDown("a", "1", "4", "A") });
        f.addMacro("2", "Two");
        DMacroPage *page = f.openPage();
        DMacroListItem *one = page->m_macroItemList[0];
        DMacroListItem *two = page->m_macroItemList[1];
        // This unsaved event shows whether a click keeps or discards the working list.
        page->m_macroInfoList.append(keyDown("w", "0", "4", "A"));

        emit one->sigMacroItemMouseClicked(one->macroIndex(), one->macroName());
        QCOMPARE(page->m_macroInfoList.size(), 1); // same macro: kept
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 1);

        emit two->sigMacroItemMouseClicked(two->macroIndex(), two->macroName());
        QVERIFY(page->m_macroInfoList.isEmpty()); // another macro: emptied
        QCOMPARE(page->m_curMacroItem, two);

        // While recording the shown macro cannot change.
        page->switchRecordMacro();
        // Recording was started just above, so this click leaves the shown macro alone.
        emit one->sigMacroItemMouseClicked(one->macroIndex(), one->macroName());
        QCOMPARE(page->m_curMacroItem, two);
        QCOMPARE(page->m_strMacroIndex, QStringLiteral("2"));
        page->switchRecordMacro();

        // After a deletion the next selection takes the first item, whoever sent it.
        page->m_selectFirstMacro = true;
        emit two->sigMacroItemMouseClicked(one->macroIndex(), one->macroName());
        QCOMPARE(page->m_curMacroItem, one);
        // The flag is cleared by the selection it redirected.
        QVERIFY(!page->m_selectFirstMacro);
    }

    // updataAllUI puts the form back to its start values and reads the shown macro again from the
    // file.
    void languageChangeRestoresDefaults()
    {
        Fixture f;
        f.addMacro("1", "One", { keyDown("a", "1", "4", "A"), keyUp("a", "2", "4", "A") });
        DMacroPage *page = f.openPage();
        Ui::DMacroPage *ui = page->ui;
        ui->lineEdit_DefaultDelayNum->setText("5");
        ui->lineEdit_EnterDelayNum->setText("9");
        ui->radioButton_InsertBefore->setChecked(true);
        ui->radioButton_Mouse->setChecked(true);
        ui->radioButton_MouseRight->setChecked(true);
        // This event is written straight to the file, so the reload can be told apart from the
        // cached rows: 1 + 2 + 4 = 7 ms.
        f.xml.addMacroItems(f.path, { keyDown("c", "4", "6", "C") }, "1");
        page->updataAllUI();
        QCOMPARE(ui->lineEdit_DefaultDelayNum->text(), QStringLiteral("100"));
        QVERIFY(ui->lineEdit_EnterDelayNum->text().isEmpty());
        QVERIFY(ui->radioButton_InsertAfter->isChecked());
        QVERIFY(ui->radioButton_Key->isChecked());
        QVERIFY(ui->radioButton_MouseLeft->isChecked());
        QCOMPARE(ui->label->text(), QStringLiteral("Record"));
        // The shown macro is read again from the file.
        QCOMPARE(page->m_CatchKeyAndMouseItemList.size(), 3);
        QCOMPARE(ui->label_TotalTime->text(), QStringLiteral("7 MS"));
    }

    void themeChangeRebuildsTheList()
    {
        Fixture f;
        f.addMacro("1", "One");
        f.addMacro("2", "Two");
        DMacroPage *page = f.openPage();
        DMacroListItem *two = page->m_macroItemList[1];
        emit two->sigMacroItemMouseClicked(two->macroIndex(), two->macroName());
        // The theme change builds the list anew and shows the first macro again, even though the
        // second one was selected.
        page->changAppTheme();
        QCOMPARE(page->m_strMacroIndex, QStringLiteral("1"));
        QCOMPARE(page->m_macroItemList.size(), 2);
        QVERIFY(!page->m_scrollBarStyleSheet.isEmpty());
        // widget_5 gets the scroll-bar style at once. widget_4 gets it only later from a timer,
        // which is why it must still differ here.
        QCOMPARE(page->ui->widget_5->styleSheet(), page->m_scrollBarStyleSheet);
        QVERIFY(page->ui->widget_4->styleSheet() != page->m_scrollBarStyleSheet);
        // Set half a second later, from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(page->ui->widget_4->styleSheet(), page->m_scrollBarStyleSheet, 30000);
        const ThemeColor theme = DDataManager::instance()->m_themeColor;
        // The notice is filled with alpha 200. Its text red channel is the first comma-separated
        // field of TextCheckedColor, e.g. 255 for "255,255,255".
        QCOMPARE(page->m_notice->fillColor().alpha(), 200);
        QCOMPARE(page->m_notice->textColor().red(), theme.TextCheckedColor.section(',', 0, 0).toInt());
    }

    // The side columns and the centre share the width in the ratio 7:11:7. For example, 1200 is 25
    // parts of 48, giving 336 and 528; 1920 gives 537.6 and 844.8, which are cut to 537 and 844.
    void columnWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("centre");
        QTest::newRow("1200") << 1200 << 336 << 528;
        QTest::newRow("1009") << 1009 << 280 << 440;
        QTest::newRow("1920") << 1920 << 537 << 844;
    }

    void columnWidths()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        QFETCH(int, centre);
        Fixture f;
        DMacroPage *page = f.openPage();
        page->resize(width, 700);
        // A widget that was never shown receives its resize event only once it is shown, so an
        // event with the new size is sent by hand to run the page's column layout.
        QResizeEvent event(page->size(), QSize(1, 1));
        QApplication::sendEvent(page, &event);
        QCOMPARE(page->ui->frame_Left->maximumWidth(), side);
        QCOMPARE(page->ui->frame_Right->maximumWidth(), side);
        QCOMPARE(page->ui->frame_Center->maximumWidth(), centre);
    }
};

QTEST_MAIN(TstMacroPage)
#include "tst_macropage.moc"
