// Key capture of the remap and combination pages: the key-code conversion,
// what a sequence of key presses (or on-screen clicks) records, and the
// combination value with its modifier bits.

#include "DChangeKeyPage.h"
#include "DKeyCombinationPage.h"
#include "KeyTestSupport.h"

#include <QtTest>

#include <QLineEdit>

using keytest::ProfileFile;
using keytest::summary;

namespace {

// Tests DChangeKeyPage and DKeyCombinationPage using two small tables, which the tests assign
// straight into each page's hidKeyNameMap and vkToHidMap: usage names here, and virtual-key codes
// to usages below. Key events reach a page through its QLineEdit after a FocusIn. They are turned
// into virtual-key codes (the conversion checked through DChangeKeyPage::qtKeyToVirtualKey), then
// into usages, and a key is taken only if its usage has a name. The remap page records one target.
// The combination page collects modifiers as bits and ends with one key. OK, or apply mode 1
// straight away, writes the item into a keytest::ProfileFile, which is checked through summary().
const QMap<int, QString> names { { 4, "A" }, { 5, "B" }, { 30, "1!" }, { 40, "Enter" }, { 42, "Backspace" },
    { 84, "/" }, { 88, "Enter" }, { 224, "Left Ctrl" }, { 225, "Left Shift" }, { 226, "Left Alt" }, { 227, "Left Win" },
    { 229, "Right Shift" }, { 231, "Win/Command" } };
// Virtual-key code to usage, as the key-layout files give them.
const QMap<int, int> vkToHid { { 65, 4 }, { 66, 5 }, { 49, 30 }, { 999, 40 }, { 998, 88 }, { 8, 42 }, { 111, 84 },
    { 191, 56 }, { 162, 224 }, { 160, 225 }, { 164, 226 }, { 91, 227 }, { 90, 29 } };

// Each page is expected to hold one QLineEdit, the capture field.
QLineEdit *lineEdit(QWidget *page) { return page->findChild<QLineEdit *>(); }

void focusIn(QWidget *w)
{
    // FocusIn is sent directly; the pages are never shown, so they never get real focus.
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &event);
}

// A key event: positive codes are presses, negative ones releases; "r" marks an auto-repeat.
struct Stroke
{
    int key;
    bool press;
    bool repeat;
};

void sendStroke(QWidget *w, const Stroke &s)
{
    // The event text is left empty, so the pages must work from the key code alone.
    QKeyEvent event(s.press ? QEvent::KeyPress : QEvent::KeyRelease, s.key, Qt::NoModifier, QString(), s.repeat);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// Needed so that QList<Stroke> can be a QTest data column.
Q_DECLARE_METATYPE(QList<Stroke>)

class TstKeyCapture : public QObject
{
    Q_OBJECT

private slots:
    void virtualKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("vk");
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << 90;
        QTest::newRow("0") << int(Qt::Key_0) << 48;
        QTest::newRow("space") << int(Qt::Key_Space) << 32;
        QTest::newRow("minus, main block") << int(Qt::Key_Minus) << 189;
        // Slash converts to the number pad's code 111, while minus converts to the main block's
        // 189.
        QTest::newRow("slash, number pad") << int(Qt::Key_Slash) << 111;
        QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << 106;
        // Key_Return and Key_Enter get 999 and 998, so the two Enter keys stay apart.
        QTest::newRow("return") << int(Qt::Key_Return) << 999;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 998;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << 123;
        // Of the function keys, F1 is 112 and F12 is 123, while F13 has no conversion and gives 0.
        QTest::newRow("F13 unknown") << int(Qt::Key_F13) << 0;
        // Linux: Control is the physical Ctrl key, Meta the Super (GUI) key,
        // as the macro recording takes them.
        QTest::newRow("control is left control") << int(Qt::Key_Control) << 162;
        QTest::newRow("super is the GUI key") << int(Qt::Key_Meta) << 91;
        QTest::newRow("X11 left super is the GUI key") << int(Qt::Key_Super_L) << 91;
        QTest::newRow("X11 right super is the GUI key") << int(Qt::Key_Super_R) << 91;
        QTest::newRow("shift") << int(Qt::Key_Shift) << 160;
        QTest::newRow("alt") << int(Qt::Key_Alt) << 164;
        QTest::newRow("menu") << int(Qt::Key_Menu) << 93;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 34;
        // Shifted symbols such as ! and a lower-case code like 'a' (97, which is not Qt::Key_A)
        // have no conversion and give 0.
        QTest::newRow("exclamation") << int(Qt::Key_Exclam) << 0;
        QTest::newRow("lower-case code") << int('a') << 0;
    }

    void virtualKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(int, vk);
        QCOMPARE(DChangeKeyPage::qtKeyToVirtualKey(qtKey), vk);
    }

    void remapCapture_data()
    {
        QTest::addColumn<QList<Stroke>>("strokes");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        // target is the usage captured into m_targetKeyDec, with -1 meaning none; text is the
        // label shown.
        QTest::newRow("A") << QList<Stroke> { { Qt::Key_A, true, false }, { Qt::Key_A, false, false } } << true << 4
                           << "A";
        QTest::newRow("numeric slash") << QList<Stroke> { { Qt::Key_Slash, true, false } } << true << 84 << "/";
        QTest::newRow("return") << QList<Stroke> { { Qt::Key_Return, true, false } } << true << 40 << "Enter";
        QTest::newRow("ctrl is left ctrl")
            << QList<Stroke> { { Qt::Key_Control, true, false } } << true << 224 << "Left Ctrl";
        QTest::newRow("super is the GUI key")
            << QList<Stroke> { { Qt::Key_Meta, true, false } } << true << 227 << "Left Win";
        QTest::newRow("X11 left super is the GUI key")
            << QList<Stroke> { { Qt::Key_Super_L, true, false } } << true << 227 << "Left Win";
        QTest::newRow("X11 right super is the GUI key")
            << QList<Stroke> { { Qt::Key_Super_R, true, false } } << true << 227 << "Left Win";
        // Auto-repeats and releases capture nothing.
        QTest::newRow("auto-repeat ignored") << QList<Stroke> { { Qt::Key_A, true, true } } << true << -1 << "";
        QTest::newRow("release ignored") << QList<Stroke> { { Qt::Key_A, false, false } } << true << -1 << "";
        // Shift is captured first. ! then converts to 0 and is dropped, so Left Shift stays.
        QTest::newRow("shift then exclamation")
            << QList<Stroke> { { Qt::Key_Shift, true, false }, { Qt::Key_Exclam, true, false } } << true << 225
            << "Left Shift";
        // Z converts to 90 and then to usage 29, which has no name, so nothing is taken.
        QTest::newRow("key without a label") << QList<Stroke> { { Qt::Key_Z, true, false } } << true << -1 << "";
        // Without the FocusIn, the line edit does not capture.
        QTest::newRow("without focus") << QList<Stroke> { { Qt::Key_A, true, false } } << false << -1 << "";
    }

    void remapCapture()
    {
        QFETCH(QList<Stroke>, strokes);
        QFETCH(bool, focused);
        QFETCH(int, target);
        QFETCH(QString, text);
        DChangeKeyPage page;
        page.hidKeyNameMap = names;
        page.vkToHidMap = vkToHid;
        // The page announces each FocusIn through this signal.
        QSignalSpy focus(&page, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn);
        if (focused)
            focusIn(lineEdit(&page));
        QCOMPARE(focus.count(), focused ? 1 : 0);
        for (const Stroke &s : strokes)
            sendStroke(lineEdit(&page), s);
        QCOMPARE(page.m_targetKeyDec, target);
        QCOMPARE(lineEdit(&page)->text(), text);
    }

    // Pressing a key and OK stores it under the edited key; the same key again
    // is a no-op until saved; Backspace gets its label back after the line
    // edit has deleted a character.
    void remapSave()
    {
        ProfileFile file(1);
        DChangeKeyPage page;
        page.hidKeyNameMap = names;
        page.vkToHidMap = vkToHid;
        // No device interface is given; only the profile XML.
        page.setInterface(nullptr, file.xml());
        page.setKeyInfo(30, QStringLiteral("1!"));
        page.setFilePath("", file.cpath());
        page.loadKeyInfo();
        QSignalSpy update(&page, &DChangeKeyPage::sigShoudUpdateKeyboard);
        // Nothing has been captured yet, so OK has nothing to save and emits no update.
        page.on_pushButton_OK_clicked();
        QCOMPARE(update.count(), 0);
        focusIn(lineEdit(&page));
        QTest::keyClick(lineEdit(&page), Qt::Key_A);
        page.on_pushButton_OK_clicked();
        // summary starts with type 0 (remap) and ends with the target usage, 4. The item keeps the
        // edited key's own label, 1!.
        QCOMPARE(summary(file.item(1, 30)), QByteArray("0|1|1|4"));
        QCOMPARE(QString::fromUtf8(file.item(1, 30).keyChar), QStringLiteral("1!"));
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.at(0).at(0).toInt(), 30);
        // After OK, the capture resets to -1 while the line edit keeps showing A.
        QCOMPARE(page.m_targetKeyDec, -1);
        QCOMPARE(lineEdit(&page)->text(), QStringLiteral("A"));

        // Apply mode 1 stores each captured key at once, without OK.
        page.setApplyMode(1);
        QSignalSpy saved(&page, &DChangeKeyPage::sigCustomKeyInfoSaveSuccessful);
        page.setCapturedKey(5);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(summary(file.item(1, 30)), QByteArray("0|1|1|5"));
        page.setCapturedKey(5);
        // Capturing B a second time does not duplicate the item: key 30 still has exactly one.
        QCOMPARE(file.count(1, 30), 1);
        page.setApplyMode(0);

        // Backspace is captured as usage 42. The line edit deletes a character first, so the label
        // comes back later, which QTRY_COMPARE waits for.
        QTest::keyClick(lineEdit(&page), Qt::Key_Backspace);
        QCOMPARE(page.m_targetKeyDec, 42);
        QTRY_COMPARE(lineEdit(&page)->text(), QStringLiteral("Backspace"));

        // Reloading shows the stored target in full, even after a shorter text.
        page.loadKeyInfo();
        // The stored target is B, from setCapturedKey(5).
        QCOMPARE(lineEdit(&page)->text(), QStringLiteral("B"));
        file.addItem(1, 31, "0", "229");
        page.setKeyInfo(31, QStringLiteral("2@"));
        page.loadKeyInfo();
        QCOMPARE(lineEdit(&page)->text(), QStringLiteral("Right Shift"));
        // Usage 200 has no name, so the field is left empty.
        file.addItem(1, 32, "0", "200");
        page.setKeyInfo(32, QStringLiteral("3#"));
        page.loadKeyInfo();
        QCOMPARE(lineEdit(&page)->text(), QString());
    }

    void combination_data()
    {
        QTest::addColumn<QList<int>>("usages");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored"); // empty: OK stores nothing
        QTest::addColumn<QList<int>>("refused"); // sigResetSoftKeyStatusToDefault arguments
        // refused holds the usages carried by sigResetSoftKeyStatusToDefault; stored is the value
        // part after "2|1|1|".
        QTest::newRow("ctrl shift A") << QList<int> { 224, 225, 4 } << "L_CTRL+L_SHIFT+A" << QByteArray("3,4")
                                      << QList<int> {};
        // At most two modifiers are kept. A third, Left Alt (226), is refused, and A still
        // completes the combination.
        QTest::newRow("third modifier refused")
            << QList<int> { 224, 225, 226, 4 } << "L_CTRL+L_SHIFT+A" << QByteArray("3,4") << QList<int> { 226 };
        // A repeated modifier counts once: L_CTRL alone is bit 1.
        QTest::newRow("same modifier twice")
            << QList<int> { 224, 224, 4 } << "L_CTRL+A" << QByteArray("1,4") << QList<int> {};
        // The text follows the press order, but the bits, and so the stored 3, are the same.
        QTest::newRow("shift first") << QList<int> { 225, 224, 4 } << "L_SHIFT+L_CTRL+A" << QByteArray("3,4")
                                     << QList<int> {};
        // Right Shift is bit 32, and Win/Command (231) is R_WIN, bit 128: 32 + 128 = 160.
        QTest::newRow("right-hand modifiers")
            << QList<int> { 229, 231, 5 } << "R_SHIFT+R_WIN+B" << QByteArray("160,5") << QList<int> {};
        // A key needs at least one modifier before it; on its own it records nothing.
        QTest::newRow("no modifier") << QList<int> { 4 } << "" << QByteArray() << QList<int> {};
        // A key after the complete L_CTRL+A leaves the field empty, and OK then stores nothing.
        QTest::newRow("key after a complete combination")
            << QList<int> { 224, 4, 5 } << "" << QByteArray() << QList<int> {};
        // A modifier after a complete combination starts a new one: L_SHIFT (2) with B (5).
        QTest::newRow("new combination after a complete one")
            << QList<int> { 224, 4, 225, 5 } << "L_SHIFT+B" << QByteArray("2,5") << QList<int> {};
        // An unlabelled key after two modifiers is refused through the signal; after one modifier
        // it is dropped without the signal. Neither completes the combination.
        QTest::newRow("unlabelled key after two modifiers")
            << QList<int> { 224, 225, 200 } << "L_CTRL+L_SHIFT" << QByteArray() << QList<int> { 200 };
        QTest::newRow("unlabelled key after one modifier")
            << QList<int> { 224, 200 } << "L_CTRL" << QByteArray() << QList<int> {};
    }

    void combination()
    {
        QFETCH(QList<int>, usages);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QList<int>, refused);
        ProfileFile file(1);
        DKeyCombinationPage page;
        page.hidKeyNameMap = names;
        page.setInterface(nullptr, file.xml());
        page.setKeyInfo(30, QStringLiteral("1!"));
        page.setFilePath("", file.cpath());
        page.loadKeyInfo();
        QSignalSpy refusedSpy(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
        QSignalSpy saved(&page, &DKeyCombinationPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy resets(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        for (int usage : usages)
            page.addCombinationKey(usage);
        QCOMPARE(lineEdit(&page)->text(), text);
        QList<int> got;
        for (const auto &args : refusedSpy)
            got << args.at(0).toInt();
        QCOMPARE(got, refused);
        const int resetsBefore = resets.count();
        page.on_pushButton_OK_clicked();
        if (stored.isEmpty()) {
            QCOMPARE(saved.count(), 0);
            QCOMPARE(file.count(1, 30), 0);
        } else {
            QCOMPARE(saved.count(), 1);
            // Type 2 marks a combination item.
            QCOMPARE(summary(file.item(1, 30)), "2|1|1|" + stored);
            QCOMPARE(resets.count(), resetsBefore + 1);
            // After saving, both collected parts are reset to 0 for the next combination.
            QCOMPARE(page.m_SpeciaKeyDec, 0);
            QCOMPARE(page.m_NormalKeyDec, 0);
        }
    }

    // From the computer's keyboard: Control, Shift and A record L_CTRL+L_SHIFT+A;
    // the Super key as X11 reports it is the Win key.
    void combinationFromKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // Left Win is bit 8. Meta and both X11 Super keys record L_WIN, so Super_R with Shift
        // gives 8 + 2 = 10, followed by B (5).
        QTest::newRow("ctrl shift A") << QList<int> { Qt::Key_Control, Qt::Key_Shift, Qt::Key_A }
                                      << QByteArray("2|1|1|3,4") << "L_CTRL+L_SHIFT+A";
        QTest::newRow("super A, as Qt names it")
            << QList<int> { Qt::Key_Meta, Qt::Key_A } << QByteArray("2|1|1|8,4") << "L_WIN+A";
        QTest::newRow("left super A, X11")
            << QList<int> { Qt::Key_Super_L, Qt::Key_A } << QByteArray("2|1|1|8,4") << "L_WIN+A";
        QTest::newRow("right super shift B, X11") << QList<int> { Qt::Key_Super_R, Qt::Key_Shift, Qt::Key_B }
                                                  << QByteArray("2|1|1|10,5") << "L_WIN+L_SHIFT+B";
    }

    void combinationFromKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        ProfileFile file(1);
        DKeyCombinationPage page;
        page.hidKeyNameMap = names;
        page.vkToHidMap = vkToHid;
        page.setInterface(nullptr, file.xml());
        page.setKeyInfo(30, QStringLiteral("1!"));
        page.setFilePath("", file.cpath());
        page.setApplyMode(1);
        QLineEdit *edit = lineEdit(&page);
        focusIn(edit);
        for (int k : keys) {
            // Each key is pressed and released before the next, so modifiers do not need to be
            // held down.
            sendStroke(edit, { k, true, false });
            sendStroke(edit, { k, false, false });
        }
        // Apply mode stores the moment the combination is complete.
        QCOMPARE(summary(file.item(1, 30)), stored);
        QCOMPARE(edit->text(), text);
    }

    void combinationLoad_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // Bits are named from lowest to highest: 255 sets all eight, from L_CTRL (1) to R_WIN
        // (128).
        QTest::newRow("bit order") << QByteArray("2") << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
        QTest::newRow("all modifiers") << QByteArray("2") << QByteArray("255,5")
                                       << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+B";
        // A value without a comma holds only modifiers.
        QTest::newRow("no key part") << QByteArray("2") << QByteArray("1") << "L_CTRL";
        // Type 0 is a remap, so the combination page shows nothing.
        QTest::newRow("other type") << QByteArray("0") << QByteArray("3,4") << "";
    }

    // A stored combination is shown in full; OK right after loading stores nothing.
    void combinationLoad()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        ProfileFile file(1);
        file.addItem(1, 30, type.constData(), value.constData());
        DKeyCombinationPage page;
        page.hidKeyNameMap = names;
        page.setInterface(nullptr, file.xml());
        page.setKeyInfo(30, QStringLiteral("1!"));
        page.setFilePath("", file.cpath());
        // Text placed beforehand, which loadKeyInfo must replace, or clear when the item is not a
        // combination.
        lineEdit(&page)->setText(QStringLiteral("x"));
        page.loadKeyInfo();
        QCOMPARE(lineEdit(&page)->text(), text);
        QSignalSpy saved(&page, &DKeyCombinationPage::sigCustomKeyInfoSaveSuccessful);
        // Loading alone leaves nothing new to store.
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        QSignalSpy cancel(&page, &DKeyCombinationPage::sigClickedCancel);
        // After a modifier is added, Cancel must clear the field and the collected modifier bits,
        // and emit sigClickedCancel once.
        page.addCombinationKey(224);
        page.on_pushButton_Cancel_clicked();
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(lineEdit(&page)->text(), QString());
        QCOMPARE(page.m_SpeciaKeyDec, 0);
    }
};

// QTEST_MAIN provides the QApplication the pages need.
QTEST_MAIN(TstKeyCapture)
#include "tst_keycapture.moc"
