// The swatch block: presets per mode, add slots, user swatches in their slot
// positions, deletion through the bubble and emptying all slots.
#include "ArrowWidget.h"
#include "BasicColorArea.h"
#include "BasicColorItem.h"
#include "deleteBasicColorItemTool.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

// Drives a BasicColorArea through its public calls and its members to check the swatch block for
// each show mode. Each test builds a fresh area and picks a mode with setShowMode. It then adds,
// clicks, deletes or clears swatches and compares the add row with an expected string list. addRow
// reads the add row layout position by position, and expectedRow builds the same list from a slot
// count and the filled slots, so a mismatch shows which slot position went wrong. Signals are
// counted with QSignalSpy, and tests that check isVisible show the area first, since a widget only
// reports visible once its window is shown.
class TstSwatches : public QObject
{
    Q_OBJECT

    // What the add row shows, position by position: "+k" for the add button of
    // slot k, "sk" for the user swatch of slot k.
    static QStringList addRow(const BasicColorArea &area)
    {
        QStringList out;
        // Every layout item is taken to be a widget. Anything that is not a BasicColorItem is cast
        // to QPushButton and looked up in m_addButtons, whose index is the slot number shown after
        // "+".
        for (int i = 0; i < area.m_addRowLayout->count(); ++i) {
            QWidget *w = area.m_addRowLayout->itemAt(i)->widget();
            if (auto *item = qobject_cast<BasicColorItem *>(w))
                out << QStringLiteral("s%1").arg(item->m_slotIndex);
            else
                out << QStringLiteral("+%1").arg(area.m_addButtons.indexOf(static_cast<QPushButton *>(w)));
        }
        return out;
    }

    // Builds the row addRow should read when every slot sits in order. For slotCount 3 and
    // swatches {1:'s'} it gives "+0", "s1", "+2". Only the map's keys count; its char values are
    // never read.
    static QStringList expectedRow(int slotCount, const QMap<int, char> &swatches = {})
    {
        QStringList out;
        for (int k = 0; k < slotCount; ++k)
            out << QStringLiteral("%1%2").arg(swatches.contains(k) ? 's' : '+').arg(k);
        return out;
    }

    // Presses at (5, 5), which lies inside the 12 by 12 size that presetsByMode expects of every
    // preset item.
    static void rightPress(BasicColorItem *item) { QTest::mousePress(item, Qt::RightButton, {}, QPoint(5, 5)); }

private slots:
    // Mode 1 gives nine presets with nine add slots in two rows, and mode 0 gives ten presets with
    // five add slots in three rows. Any other mode, here 7, builds no presets, no slots and no
    // rows.
    void presetsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QColor>>("presets");
        QTest::addColumn<int>("addSlots");
        QTest::addColumn<int>("rows");
        QTest::newRow("mode 1") << 1
                                << QList<QColor> { { 255, 0, 0 }, { 255, 128, 0 }, { 255, 255, 0 }, { 0, 255, 0 },
                                       { 0, 255, 255 }, { 0, 0, 255 }, { 128, 0, 255 }, { 0, 0, 0 }, { 255, 255, 255 } }
                                << 9 << 2;
        QTest::newRow("mode 0") << 0
                                << QList<QColor> { { 255, 0, 0 }, { 255, 128, 0 }, { 255, 255, 0 }, { 0, 255, 0 },
                                       { 0, 255, 255 }, { 255, 0, 255 }, { 128, 0, 255 }, { 0, 0, 255 }, { 0, 0, 0 },
                                       { 255, 255, 255 } }
                                << 5 << 3;
        QTest::newRow("unknown mode builds nothing") << 7 << QList<QColor> {} << 0 << 0;
    }
    void presetsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<QColor>, presets);
        QFETCH(int, addSlots);
        QFETCH(int, rows);
        BasicColorArea area;
        area.setShowMode(mode);
        QList<QColor> shown;
        for (BasicColorItem *item : area.m_presetItems) {
            shown << item->color();
            // Presets carry slot index -1, while user swatches carry slot numbers from 0, which
            // addRow prints as "sk".
            QCOMPARE(item->m_slotIndex, -1);
            QCOMPARE(item->size(), QSize(12, 12));
        }
        QCOMPARE(shown, presets);
        QCOMPARE(area.m_addButtons.size(), addSlots);
        // The number of rows is read as the item count of the main layout.
        QCOMPARE(area.m_mainLayout->count(), rows);
        // The add row is compared only when the mode has add slots; for mode 1 that is "+0"
        // through "+8".
        if (addSlots)
            QCOMPARE(addRow(area), expectedRow(addSlots));
    }

    // Each of the nine mode 1 add buttons, clicked in order, emits sigAddColor with its own slot
    // index, so emission k carries k.
    void addButtonsEmitTheirSlot()
    {
        BasicColorArea area;
        area.setShowMode(1);
        QSignalSpy add(&area, &BasicColorArea::sigAddColor);
        for (int k = 0; k < 9; ++k)
            QTest::mouseClick(area.m_addButtons.at(k), Qt::LeftButton);
        QCOMPARE(add.size(), 9);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(add.at(k).at(0).toInt(), k);
    }

    void swatchTakesItsSlotPosition()
    {
        BasicColorArea area;
        area.setShowMode(1);
        area.show();
        // addColorItem(slot, r, g, b) puts the swatch at its slot's position in place of the add
        // button, which is hidden. Slots filled out of order, here 2 then 0 and 8, still end up in
        // slot order.
        area.addColorItem(2, 10, 20, 30);
        QCOMPARE(addRow(area), expectedRow(9, { { 2, 's' } }));
        QVERIFY(area.m_addButtons.at(2)->isHidden());
        area.addColorItem(0, 1, 2, 3);
        area.addColorItem(8, 4, 5, 6);
        QCOMPARE(addRow(area), expectedRow(9, { { 0, 's' }, { 2, 's' }, { 8, 's' } }));

        // A second colour for a filled slot recolours its swatch.
        area.addColorItem(2, 90, 91, 92);
        QCOMPARE(addRow(area), expectedRow(9, { { 0, 's' }, { 2, 's' }, { 8, 's' } }));
        // No item is made for the refilled slot: the count stays 3, and the first custom item, the
        // one made for slot 2, now holds 90, 91, 92.
        QCOMPARE(area.m_customItems.size(), 3);
        QCOMPARE(area.m_customItems.at(0)->color(), QColor(90, 91, 92));
    }

    // Left clicks on a preset and on a swatch each emit colorItemSelcSignal with the item's
    // colour. The middle click on preset 0 emits nothing, hence two emissions.
    void clicksReportColours()
    {
        BasicColorArea area;
        area.setShowMode(1);
        area.addColorItem(4, 300, -2, 30);
        QSignalSpy picked(&area, &BasicColorArea::colorItemSelcSignal);
        // Preset 6 of mode 1 is 128, 0, 255 in the data table of presetsByMode.
        QTest::mouseClick(area.m_presetItems.at(6), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(area.m_customItems.at(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(area.m_presetItems.at(0), Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(128, 0, 255));
        // Components out of range are held to 0..255.
        QCOMPARE(picked.at(1).at(0).value<QColor>(), QColor(255, 0, 30));
        // The swatch shows its colour.
        QCOMPARE(area.m_customItems.at(0)->pixmap(Qt::ReturnByValue).toImage().pixelColor(6, 6), QColor(255, 0, 30));
    }

    // Only user swatches open the delete bubble; a right press on a preset leaves the
    // m_deleteBubble pointer null.
    void rightPressOnPresetOpensNoBubble()
    {
        BasicColorArea area;
        area.setShowMode(1);
        rightPress(area.m_presetItems.at(0));
        QVERIFY(area.m_deleteBubble.isNull());
    }

    void deleteThroughBubble()
    {
        BasicColorArea area;
        area.setShowMode(1);
        area.show();
        // Waits until the window is exposed, so the global position taken with mapToGlobal below
        // is settled before the bubble position is compared.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.addColorItem(4, 1, 1, 1);
        area.addColorItem(6, 2, 2, 2);
        QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);

        // The first custom item is the slot 4 swatch, since it was added first.
        rightPress(area.m_customItems.at(0));
        QVERIFY(area.m_deleteBubble);
        QCOMPARE(area.m_deleteBubble->size(), QSize(60, 60));
        QCOMPARE(area.m_deleteBubble->direction(), 1);
        QCOMPARE(area.m_deleteBubble->startPos(), 23);
        const QPoint at = area.m_customItems.at(0)->mapToGlobal(QPoint(8, 16));
        // The bubble sits 32 to the left of and 76 above the item's point (8, 16) in global
        // coordinates. For that point at (100, 200) the bubble would be at (68, 124).
        QCOMPARE(area.m_deleteBubble->pos(), QPoint(at.x() - 32, at.y() - 76));
        // A second right press replaces the bubble.
        QPointer<ArrowWidget> first = area.m_deleteBubble;
        rightPress(area.m_customItems.at(0));
        // The QPointer goes null only if the first bubble object was destroyed, not just hidden.
        QVERIFY(first.isNull());

        auto *tool = area.m_deleteBubble->findChild<deleteBasicColorItemTool *>();
        QVERIFY(tool);
        // The delete button reports slot 4 through sigDeleteColor, hides the bubble, shows add
        // button 4 again and drops the swatch, leaving only slot 6.
        QTest::mouseClick(tool->m_deleteButton, Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.at(0).at(0).toInt(), 4);
        QVERIFY(area.m_deleteBubble->isHidden());
        QCOMPARE(addRow(area), expectedRow(9, { { 6, 's' } }));
        QVERIFY(area.m_addButtons.at(4)->isVisible());
        QCOMPARE(area.m_customItems.size(), 1);

        // A stale delete click does nothing.
        area.onDeleteBasicColor();
        QCOMPARE(deleted.size(), 1);
    }

    // clearCustomColors removes every swatch and shows all nine add buttons again without emitting
    // sigDeleteColor or sigAddColor. removeCustomColors afterwards leaves the same empty row.
    void clearingEmptiesEverySlotSilently()
    {
        BasicColorArea area;
        area.setShowMode(1);
        area.show();
        // Slots are filled out of order, 7, 1, 3, and each slot number is reused as its grey
        // level.
        for (int slot : { 7, 1, 3 })
            area.addColorItem(slot, slot, slot, slot);
        QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
        QSignalSpy added(&area, &BasicColorArea::sigAddColor);
        area.clearCustomColors();
        QCOMPARE(addRow(area), expectedRow(9));
        QVERIFY(area.m_customItems.isEmpty());
        for (QPushButton *b : area.m_addButtons)
            QVERIFY(b->isVisible());
        QCOMPARE(deleted.size(), 0);
        QCOMPARE(added.size(), 0);

        area.addColorItem(0, 1, 1, 1);
        area.removeCustomColors();
        QCOMPARE(addRow(area), expectedRow(9));
    }

    void addButtonsCanBeHidden()
    {
        BasicColorArea area;
        area.setShowMode(1);
        area.show();
        area.addColorItem(1, 5, 5, 5);
        // Hiding the add buttons leaves the swatches visible, and showing them again brings back
        // only the buttons of empty slots.
        area.setAddColorVisible(false);
        for (QPushButton *b : area.m_addButtons)
            QVERIFY(b->isHidden());
        QVERIFY(area.m_customItems.at(0)->isVisible());
        area.setAddColorVisible(true);
        QVERIFY(area.m_addButtons.at(0)->isVisible());
        // The button of a filled slot stays hidden.
        QVERIFY(area.m_addButtons.at(1)->isHidden());
    }

    // In mode 0 there are five add buttons. A swatch for slot 7 has no button to replace, so it is
    // appended after "+4", and clearing returns the row to the five buttons.
    void modeZeroSlotsBeyondItsButtons()
    {
        BasicColorArea area;
        area.setShowMode(0);
        area.addColorItem(7, 1, 2, 3);
        QCOMPARE(addRow(area), QStringList({ "+0", "+1", "+2", "+3", "+4", "s7" }));
        area.clearCustomColors();
        QCOMPARE(addRow(area), expectedRow(5));
    }
};

// Expands to a main that creates the application object and runs every private slot of
// TstSwatches.
QTEST_MAIN(TstSwatches)
#include "tst_swatches.moc"
