// The keyboard view: keys by cell, clicks on the key page and the lighting
// page, the dragged rectangle, key colours, and the bubbles with the function
// of the key under the pointer.

#include "ArrowWidget.h"
#include "KeyTestSupport.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "keyboardPage.h"

#include <QtTest>

#include <QLabel>

namespace {

// Builds a small keyboard layout as JSON, loads it into a keyboardPage through parseKeyboardInfo,
// and checks the page's key grid and button map. It tests how clicks are reported on the key page
// (mode 0), how they are collected on the lighting page (mode 1) once custom-light mode is on, and
// how a dragged rectangle replaces that selection. It also renders single keyboardButCustom keys
// into an image to check painting by state. It drives keyboardKeyTool directly with a temporary
// keytest::ProfileFile to check the function-type and function lines of the hover bubble. Each
// test builds its own page, so no state passes between tests.
QByteArray key(int x, int y, int dec, const char *label)
{
    // Every key is 20 by 20. The label goes into the JSON unescaped, so it must not contain a
    // quote or a backslash.
    return QStringLiteral("{\"PosX\":%1,\"PosY\":%2,\"Width\":20,\"Height\":20,\"Dec\":%3,\"Character\":\"%4\"}")
        .arg(x)
        .arg(y)
        .arg(dec)
        .arg(QLatin1String(label))
        .toLatin1();
}

// Row 1: Esc, 9 (38), 0 (39); row 2: A (4), B (5), Fn (-10), 3 (32).
QByteArray layoutText()
{
    // Row07 holds the key with Dec 8889 at (120, 0). keysByCell expects KBD101RGB to make it
    // neither a map entry nor the special key, while specialKey expects KBD027RGB to make it
    // m_specialKey.
    return "{\"EveryKeyInfo_Row01\":[" + key(0, 0, 41, "Esc") + "," + key(30, 0, 38, "9(") + "," + key(60, 0, 39, "0)")
        + "],\"EveryKeyInfo_Row02\":[" + key(0, 30, 4, "A") + "," + key(30, 30, 5, "B") + "," + key(60, 30, -10, "Fn")
        + "," + key(90, 30, 32, "3#") + "],\"EveryKeyInfo_Row07\":[" + key(120, 0, 8889, "Special") + "]}";
}

// The model name is set before parseKeyboardInfo, so the page already knows the model while it
// builds its keys.
void load(keyboardPage &page, const QString &model = QStringLiteral("KBD101RGB"))
{
    page.m_keyboardName = model;
    QVERIFY(page.parseKeyboardInfo(layoutText().constData()));
}

void sendEnter(QWidget *w)
{
    // Enter and Leave go straight to the widget, so the bubble logic runs without moving the real
    // pointer.
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(w, &event);
}

void sendLeave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// The text as shown on a line of 140 pixels: whole, or cut with an ellipsis.
bool shownAs(const QString &shown, const QString &full)
{
    // Example: "Cannot be remapped" matches itself, or a prefix such as "Cannot be" followed by
    // the horizontal ellipsis U+2026. A lone ellipsis never matches, because the size must exceed
    // 1.
    if (shown == full)
        return true;
    return shown.endsWith(QChar(0x2026)) && shown.size() > 1 && full.startsWith(shown.chopped(1));
}

int visibleBubbles(const keyboardPage &page)
{
    // Counts only the bubbles still visible, which may be fewer than m_toolTipWidgets holds; each
    // visible one adds 1.
    int n = 0;
    for (ArrowWidget *bubble : page.m_toolTipWidgets)
        n += bubble->isVisible();
    return n;
}

} // namespace

// Each slot builds its own page or widget. A slot ending in _data feeds rows to the slot of the
// same name through QFETCH.
class TstKeyboardView : public QObject
{
    Q_OBJECT

private slots:
    void keysByCell()
    {
        keyboardPage page;
        load(page);
        // Grid cells are indexed row * 22 + column. Esc at row 0, column 0 is cell 0; "0)" at
        // column 2 is cell 2; "3#" at row 1, column 3 is cell 25.
        QCOMPARE(page.m_keyGrid[0]->m_keyDec, 41);
        QCOMPARE(page.m_keyGrid[2]->m_keyDec, 39);
        QCOMPARE(page.m_keyGrid[22 + 3]->m_keyDec, 32);
        QCOMPARE(page.m_keyGrid[22 + 3]->m_col, 3);
        QCOMPARE(page.m_keyGrid[22 + 3]->m_row, 1);
        // Row 0 has only three keys, so cell 3 stays null.
        QVERIFY(!page.m_keyGrid[3]);
        // Seven keys come from rows 01 and 02 (three plus four); the Row07 key is left out on this
        // model.
        QCOMPARE(page.m_keyButtonMap.size(), 7);
        QVERIFY(!page.m_specialKey);
    }

    void keyPageClicks_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("reported");
        // reported lists the Dec values carried by sigKeyboardClicked, in order. Clicking the
        // current key again emits nothing, but a key is reported again once another key has come
        // between.
        QTest::newRow("one key") << "KBD101RGB" << QList<int> { 4 } << QList<int> { 4 };
        QTest::newRow("current key again") << "KBD101RGB" << QList<int> { 4, 4 } << QList<int> { 4 };
        QTest::newRow("another key") << "KBD101RGB" << QList<int> { 4, 5, 4 } << QList<int> { 4, 5, 4 };
        // Fn (Dec -10) never emits, and it does not stop the next key from being reported.
        QTest::newRow("Fn never") << "KBD101RGB" << QList<int> { -10, 5 } << QList<int> { 5 };
        QTest::newRow("Escape on most models") << "KBD101RGB" << QList<int> { 41 } << QList<int> { 41 };
        // On KBD011RGB the keys Esc, 9 and 0 (41, 38, 39) emit nothing, while 3# (32) still does.
        QTest::newRow("locked keys of one model") << "KBD011RGB" << QList<int> { 41, 38, 39, 32 } << QList<int> { 32 };
    }

    void keyPageClicks()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, reported);
        keyboardPage page;
        load(page, model);
        QSignalSpy spy(&page, &keyboardPage::sigKeyboardClicked);
        // The map is keyed by Dec, and every Dec in the data rows is in the layout, so value()
        // never gives null here.
        for (int dec : clicks)
            page.m_keyButtonMap.value(dec)->click();
        QList<int> got;
        for (const auto &args : spy)
            got << args.at(0).toInt();
        QCOMPARE(got, reported);
        // Exactly one key is marked selected: the last one reported. The signal's second argument
        // is that key's character.
        if (!reported.isEmpty()) {
            keyboardButCustom *current = page.m_keyButtonMap.value(reported.last());
            QCOMPARE(page.m_currentKey, current);
            QCOMPARE(spy.last().at(1).toString(), current->m_keyCharacter);
            for (keyboardButCustom *k : qAsConst(page.m_keyButtonMap))
                QCOMPARE(k->m_isSelected, k == current);
        }
        // clearCurrentKey must drop both the current pointer and every selection flag.
        page.clearCurrentKey();
        QVERIFY(!page.m_currentKey);
        for (keyboardButCustom *k : qAsConst(page.m_keyButtonMap))
            QVERIFY(!k->m_isSelected);
    }

    // On the lighting page a click changes nothing until custom-light mode;
    // then clicks toggle keys in and out of the selection.
    void lightingPageClicks()
    {
        keyboardPage page;
        load(page);
        QSignalSpy spy(&page, &keyboardPage::sigKeyboardClicked);
        // Mode 1 is the lighting page.
        page.setPageMode(1);
        keyboardButCustom *a = page.m_keyButtonMap.value(4);
        keyboardButCustom *b = page.m_keyButtonMap.value(5);
        a->click();
        QVERIFY(page.m_selectedKeys.isEmpty());
        QVERIFY(!a->m_isSelected);
        page.setCustomLightMode(true);
        QVERIFY(a->m_isCustomLight);
        a->click();
        b->click();
        QCOMPARE(page.m_selectedKeys, (QList<keyboardButCustom *> { a, b }));
        a->click();
        QCOMPARE(page.m_selectedKeys, (QList<keyboardButCustom *> { b }));
        // m_touchedKeys keeps every key clicked in custom-light mode, even after it is toggled
        // out. Clicking a in, b in, then a out leaves selected {b} but touched {a, b}.
        QCOMPARE(page.m_touchedKeys, (QList<keyboardButCustom *> { a, b }));
        QVERIFY(!a->m_isSelected);
        // No click on the lighting page emits sigKeyboardClicked.
        QCOMPARE(spy.count(), 0);
        page.setCustomLightMode(false);
        // Leaving custom-light mode clears both lists and the flags on the keys.
        QVERIFY(page.m_selectedKeys.isEmpty() && page.m_touchedKeys.isEmpty());
        QVERIFY(!b->m_isSelected && !b->m_isCustomLight);
    }

    void dragRectangle_data()
    {
        QTest::addColumn<QRect>("drag");
        QTest::addColumn<QList<int>>("selected");
        // A key counts by the point (PosX + 20, PosY + 20) in drag-area coordinates.
        QTest::newRow("top row") << QRect(QPoint(0, 0), QPoint(85, 25)) << QList<int> { 38, 39, 41 };
        // Worked example: each key's point is (PosX + 20, PosY + 20), so Esc, 9 and 0 sit at
        // (20,20), (50,20) and (80,20), inside x 0..85 and y 0..25. A at (20,50) lies below. For
        // the reverse drag, onDragArea gets left 85, top 25, right 0, bottom 0, and must still
        // give the same keys.
        QTest::newRow("reverse drag") << QRect(QPoint(85, 25), QPoint(0, 0)) << QList<int> { 38, 39, 41 };
        // B at (30,30) has its point exactly at (50,50), so a zero-size rectangle on that point
        // selects it: both bounds count as inside.
        QTest::newRow("bounds included") << QRect(QPoint(50, 50), QPoint(50, 50)) << QList<int> { 5 };
        // Esc's point (20,20) lies just outside 0..19, so covering most of a key's area still
        // selects nothing.
        QTest::newRow("upper-left part only") << QRect(QPoint(0, 0), QPoint(19, 19)) << QList<int> {};
    }

    void dragRectangle()
    {
        QFETCH(QRect, drag);
        QFETCH(QList<int>, selected);
        keyboardPage page;
        load(page);
        page.setPageMode(1);
        page.setCustomLightMode(true);
        keyboardButCustom *b3 = page.m_keyButtonMap.value(32);
        b3->click();
        // right() and bottom() give back the corners passed as QPoint, so the page receives the
        // corners exactly as the data row gives them.
        page.onDragArea(drag.left(), drag.top(), drag.right(), drag.bottom());
        QList<int> got;
        for (keyboardButCustom *k : qAsConst(page.m_selectedKeys))
            got << k->m_keyDec;
        // Sorted, because the order of m_selectedKeys after a drag is not part of the check.
        std::sort(got.begin(), got.end());
        QCOMPARE(got, selected);
        // The rectangle replaced the clicked selection.
        QVERIFY(!b3->m_isSelected);
        for (keyboardButCustom *k : qAsConst(page.m_selectedKeys))
            QVERIFY(k->m_isDragMark && k->m_isSelected);
        // Clearing must drop both the drag mark and the selection flag on every key.
        page.clearSelectedKeys();
        for (keyboardButCustom *k : qAsConst(page.m_keyButtonMap))
            QVERIFY(!k->m_isDragMark && !k->m_isSelected);
    }

    void colouringSelection()
    {
        keyboardPage page;
        load(page);
        QSignalSpy spy(&page, &keyboardPage::sigUpdateCustomLight);
        // Before the lighting page is in custom-light mode, setting a colour emits nothing.
        page.setSelectedKeysColor(1, 2, 3);
        QCOMPARE(spy.count(), 0);
        page.setPageMode(1);
        page.setCustomLightMode(true);
        page.m_keyButtonMap.value(4)->click();
        page.m_keyButtonMap.value(5)->click();
        // Blue 300 is out of range. The key is expected to hold it clamped to 255, with alpha 180.
        // One sigUpdateCustomLight covers the whole selection of two keys.
        page.setSelectedKeysColor(10, 20, 300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page.m_keyButtonMap.value(4)->customLightColor(), QColor(10, 20, 255, 180));
        // Esc was not selected, so its custom colour stays transparent.
        QCOMPARE(page.m_keyButtonMap.value(41)->customLightColor(), QColor(Qt::transparent));
    }

    void specialKey()
    {
        keyboardPage page;
        load(page, QStringLiteral("KBD027RGB"));
        // On KBD027RGB the Row07 key (Dec 8889) becomes m_specialKey.
        QVERIFY(page.m_specialKey);
        QSignalSpy special(&page, &keyboardPage::sigKeyboardClicked_Special);
        QSignalSpy normal(&page, &keyboardPage::sigKeyboardClicked);
        // The key is clicked once in each page mode. Both clicks are expected to reach
        // sigKeyboardClicked_Special only, and neither makes it the current key.
        for (int mode : { 0, 1 }) {
            page.setPageMode(mode);
            page.m_specialKey->click();
        }
        // Handed on after the click, whose handler it does not run in.
        QCOMPARE(special.count(), 0);
        // QTRY_COMPARE spins the event loop until both delayed emissions arrive.
        QTRY_COMPARE(special.count(), 2);
        QCOMPARE(special.at(0).at(0).toInt(), 8889);
        QCOMPARE(special.at(0).at(1).toString(), QStringLiteral("Special"));
        QCOMPARE(normal.count(), 0);
        QVERIFY(!page.m_currentKey);
    }

    void assignModeKeepsCurrentKey()
    {
        keyboardPage page;
        load(page);
        keyboardButCustom *a = page.m_keyButtonMap.value(4);
        a->click();
        // Turning assign mode off hides the current key's selection but keeps m_currentKey, so
        // turning it back on shows the same key selected again.
        page.setKeyAssignMode(false, false);
        QVERIFY(!a->m_isSelected);
        QVERIFY(!a->keyAssignMode());
        page.setKeyAssignMode(true, true);
        QVERIFY(a->m_isSelected && a->keyAssignMode());
        QCOMPARE(page.m_currentKey, a);
    }

    // Hovering on the key page shows one bubble at a time, centred above the
    // key; the lighting page shows none.
    void bubbles()
    {
        keytest::ProfileFile profile;
        // An item for usage 4 (key A) with type 5, which the bubble shows as Disable.
        profile.addItem(1, 4, "5", "-1");
        keyboardPage page;
        load(page);
        // The key page passes the profile on to the bubbles it makes, and the tool inside reads
        // the key's function from it.
        page.setFilePath(profile.cpath(), "", profile.xml());
        // The page is shown so that mapToGlobal gives real screen positions for the bubble.
        page.show();
        keyboardButCustom *a = page.m_keyButtonMap.value(4);
        keyboardButCustom *b = page.m_keyButtonMap.value(5);
        sendEnter(a);
        QVERIFY(page.m_toolTipWidget);
        QCOMPARE(page.m_toolTipWidget->size(), QSize(230, 120));
        // A hover bubble: it never takes the pointer from the key.
        QCOMPARE(page.m_toolTipWidget->opening(), ArrowWidget::Opening::ByHover);
        QVERIFY(page.m_toolTipWidget->windowFlags().testFlag(Qt::WindowTransparentForInput));
        // Centred above the key: x is half the key width minus half the bubble width (230 / 2 =
        // 115), and y is minus the bubble height, 120.
        QCOMPARE(page.m_toolTipWidget->pos(), a->mapToGlobal(QPoint(a->width() / 2 - 115, -120)));
        auto *tool = page.m_toolTipWidget->findChild<keyboardKeyTool *>();
        QVERIFY(tool);
        QCOMPARE(tool->m_keyLabel->text(), QStringLiteral("A"));
        QCOMPARE(tool->m_functionTypeLabel->text(), QStringLiteral("Disable"));
        sendEnter(b);
        // Entering b without leaving a must leave only b's bubble visible.
        QCOMPARE(visibleBubbles(page), 1);
        sendLeave(b);
        QVERIFY(!page.m_toolTipWidget);
        QCOMPARE(visibleBubbles(page), 0);
        page.setPageMode(1);
        sendEnter(a);
        // On the lighting page (mode 1), hovering makes no bubble.
        QVERIFY(!page.m_toolTipWidget);
        page.setPageMode(0);
        sendEnter(a);
        // clearKeyToolTips both hides the bubbles and empties m_toolTipWidgets.
        page.clearKeyToolTips();
        QCOMPARE(visibleBubbles(page), 0);
        QVERIFY(page.m_toolTipWidgets.isEmpty());
        // A click on the key ends its bubble: the panel it opens may move
        // the key from under the pointer without a leave.
        sendEnter(b);
        QCOMPARE(visibleBubbles(page), 1);
        b->click();
        QVERIFY(!page.m_toolTipWidget);
        QCOMPARE(visibleBubbles(page), 0);
    }

    void keyPainting_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected"); // invalid: nothing painted there
        // clicked and custom are the two colours that keyPainting gives to setThemeColors; light
        // is the custom light colour, expected fully opaque.
        const QColor clicked(200, 0, 0), custom(0, 0, 200), light(0, 150, 0, 255);
        QTest::newRow("plain key: nothing") << "plain" << QPoint(20, 20) << QColor();
        // (20, 0) lies on the top edge of the 40-pixel key, where the outline is; (20, 20) is its
        // centre, where any fill is.
        QTest::newRow("selected: outline") << "selected" << QPoint(20, 0) << clicked;
        // A selected key is filled with the clicked colour at alpha 50.
        QTest::newRow("selected: light fill") << "selected" << QPoint(20, 20) << QColor(200, 0, 0, 50);
        QTest::newRow("customized: outline") << "customized" << QPoint(20, 0) << custom;
        QTest::newRow("light colour") << "light" << QPoint(20, 20) << light;
        // With setEnterKeyNotch(10, 20), the point (3, 36) near the lower left is expected to stay
        // empty, while (36, 36) gets the light colour.
        QTest::newRow("L-shaped Enter: notch empty") << "enter" << QPoint(3, 36) << QColor();
        QTest::newRow("L-shaped Enter: body") << "enter" << QPoint(36, 36) << light;
        // The key with Dec 8889 is drawn round: when selected, it gets an outline but no fill at
        // its centre.
        QTest::newRow("round key: no fill") << "round" << QPoint(20, 20) << QColor();
        QTest::newRow("round key: outline") << "round" << QPoint(20, 1) << clicked;
    }

    void keyPainting()
    {
        QFETCH(QString, state);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        keyboardButCustom key;
        key.setKeySize(40, 40);
        key.setThemeColors(QColor(200, 0, 0), QColor(0, 0, 200));
        // Dec 8889 makes the round key; every other state uses A's usage 4.
        key.setKeyInfo(state == "round" ? 8889 : 4, QStringLiteral("A"));
        if (state == "selected" || state == "round")
            key.setKeySelected(true, true);
        if (state == "customized")
            key.setKeyCustomized(true);
        if (state == "light" || state == "enter") {
            key.setKeyAssignMode(false);
            key.setCustomLightColor(QColor(0, 150, 0));
        }
        if (state == "enter") {
            key.m_isSpecialEnterKey = true;
            key.m_enterKeyShape = 1;
            key.setEnterKeyNotch(10, 20);
        }
        // The image starts transparent, so any pixel the key does not paint keeps alpha 0.
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        key.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The image is converted out of premultiplied form so its channels compare with the
        // unpremultiplied expected colours. At alpha 50 that conversion rounds, hence the
        // tolerances below.
        const QColor got = QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(at));
        if (!expected.isValid()) {
            QCOMPARE(got.alpha(), 0);
            return;
        }
        QVERIFY2(qAbs(got.alpha() - expected.alpha()) <= 3 && qAbs(got.red() - expected.red()) <= 8
                && qAbs(got.green() - expected.green()) <= 8 && qAbs(got.blue() - expected.blue()) <= 8,
            qPrintable(got.name(QColor::HexArgb)));
    }

    void tooltipLines_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        // line2 is the function type and line3 the function. An empty type writes no item, so
        // usage 4 shows Default and its own name, A.
        QTest::newRow("no item") << QByteArray() << QByteArray() << QByteArray("1") << 4 << "Default"
                                 << "A";
        // Type 0 looks its value up in the usage map given to setFileInfo: 5 is B, while 200 has
        // no name and gives an empty line.
        QTest::newRow("remap") << QByteArray("0") << QByteArray("5") << QByteArray("1") << 4 << "Remap key"
                               << "B";
        QTest::newRow("remap to unknown key")
            << QByteArray("0") << QByteArray("200") << QByteArray("1") << 4 << "Remap key"
            << "";
        QTest::newRow("macro") << QByteArray("1") << QByteArray("1") << QByteArray("3") << 4 << "Macro"
                               << "Continous playback on/off";
        // Macro mode 3 has a name, but mode 9 does not and shows Unknown.
        QTest::newRow("macro, odd mode") << QByteArray("1") << QByteArray("1") << QByteArray("9") << 4 << "Macro"
                                         << "Unknown";
        // A combination value is the modifier bits, then the key. 3 is bits 1 and 2 (L_CTRL and
        // L_SHIFT), followed by 4 (A).
        QTest::newRow("combination") << QByteArray("2") << QByteArray("3,4") << QByteArray("1") << 5
                                     << "key combination"
                                     << "L_CTRL+L_SHIFT+A";
        // 768 is 256 + 512, both above the eight modifier bits, so only the key A is named.
        QTest::newRow("combination, high bits")
            << QByteArray("2") << QByteArray("768,4") << QByteArray("1") << 5 << "key combination"
            << "A";
        // With no key part, 128 alone is the highest modifier bit, R_WIN.
        QTest::newRow("combination without key")
            << QByteArray("2") << QByteArray("128") << QByteArray("1") << 5 << "key combination"
            << "R_WIN";
        QTest::newRow("multimedia") << QByteArray("3") << QByteArray("15") << QByteArray("1") << 4 << "Multimedia"
                                    << "Search";
        // Multimedia 15 has a name; 7 does not.
        QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray("7") << QByteArray("1") << 4 << "Multimedia"
                                      << "Unknown";
        QTest::newRow("mouse sniper") << QByteArray("4") << QByteArray("7") << QByteArray("1") << 4 << "Mouse"
                                      << "Unknown";
        QTest::newRow("disable") << QByteArray("5") << QByteArray("-1") << QByteArray("1") << 4 << "Disable"
                                 << "Disable";
        // The text is shown as it is. The label's format is checked to be plain, so the markup
        // stays literal.
        QTest::newRow("text") << QByteArray("6") << QByteArray("hello <b>x</b>") << QByteArray("1") << 4 << "Text"
                              << "hello <b>x</b>";
        QTest::newRow("profile") << QByteArray("7") << QByteArray("2") << QByteArray("1") << 4 << "Switch profile"
                                 << "Profile:P2";
        // Profile 9 is not in the file, so the line ends after the colon.
        QTest::newRow("missing profile") << QByteArray("7") << QByteArray("9") << QByteArray("1") << 4
                                         << "Switch profile"
                                         << "Profile:";
        QTest::newRow("shortcut") << QByteArray("9") << QByteArray("7") << QByteArray("1") << 4 << "Shortcuts"
                                  << "Stick";
        // Type 10 shows the label as spelled, Unknow, and type 11 falls back to Default.
        QTest::newRow("type 10") << QByteArray("10") << QByteArray("0") << QByteArray("1") << 4 << "Unknow"
                                 << "A";
        QTest::newRow("type 11") << QByteArray("11") << QByteArray("0") << QByteArray("1") << 4 << "Default"
                                 << "A";
        // Fn (usage -10) is shown as not remappable, whatever its item holds.
        QTest::newRow("Fn item") << QByteArray("0") << QByteArray("5") << QByteArray("1") << -10 << "Remap key"
                                 << "Cannot be remapped";
    }

    void tooltipLines()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, mode);
        QFETCH(int, usage);
        QFETCH(QString, line2);
        QFETCH(QString, line3);
        keytest::ProfileFile profile;
        if (!type.isEmpty())
            profile.addItem(1, usage, type.constData(), value.constData(), "1", mode.constData());
        keyboardKeyTool tool;
        tool.setFileInfo(
            profile.cpath(), "", profile.xml(), 1, { { 4, QStringLiteral("A") }, { 5, QStringLiteral("B") } });
        tool.setKeyInfo(QStringLiteral("KBD101RGB"), usage, QStringLiteral("A"));
        QCOMPARE(tool.m_functionTypeLabel->text(), line2);
        // Checked through shownAs, because a long line may be cut with an ellipsis.
        QVERIFY2(shownAs(tool.m_functionLabel->text(), line3), qPrintable(tool.m_functionLabel->text()));
        QCOMPARE(tool.m_functionLabel->textFormat(), Qt::PlainText);
    }

    void tooltipElides_data()
    {
        QTest::addColumn<QString>("style"); // given by the key page, empty: the bubble's own
        QTest::addColumn<int>("pointSize");
        // Without a style, the bubble's own font is expected at 14 points; a given style sheet
        // sets the point size the label paints with.
        QTest::newRow("own style") << QString() << 14;
        QTest::newRow("key page style") << QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Sans\";") << 12;
        QTest::newRow("large style") << QStringLiteral("font: 75 20pt \"Sans\";") << 20;
    }

    // A long third line is cut to under 140 pixels in the font the label
    // paints with, that of its style sheet.
    void tooltipElides()
    {
        QFETCH(QString, style);
        QFETCH(int, pointSize);
        keytest::ProfileFile profile;
        // A 300-character text item is far wider than 140 pixels, so the third line must be
        // elided.
        profile.addItem(1, 4, "6", QByteArray(300, 'w').constData());
        keyboardKeyTool tool;
        tool.setFileInfo(profile.cpath(), "", profile.xml(), 1, {});
        if (!style.isEmpty())
            tool.setTextStyle(style);
        tool.setKeyInfo(QStringLiteral("KBD101RGB"), 4, QStringLiteral("A"));
        const QString shown = tool.m_functionLabel->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The tool is shown and exposed so that the style sheet is applied and font() reports the
        // font actually used for painting.
        tool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));
        const QFont painted = tool.m_functionLabel->font();
        QCOMPARE(painted.pointSize(), pointSize);
        const int width = QFontMetrics(painted).horizontalAdvance(shown);
        QVERIFY2(width < 140, qPrintable(QString::number(width)));
        // The width must also be above 100 pixels: the cut keeps most of the room rather than
        // eliding too early.
        QVERIFY2(width > 100, qPrintable(QString::number(width)));
        // Model KBD011RGB cannot remap its Escape key.
        tool.setKeyInfo(QStringLiteral("KBD011RGB"), 41, QStringLiteral("Esc"));
        QVERIFY(shownAs(tool.m_functionLabel->text(), QStringLiteral("Cannot be remapped")));
    }
};

// QTEST_MAIN supplies main with a QApplication, which these widget tests need.
QTEST_MAIN(TstKeyboardView)
#include "tst_keyboardview.moc"
