// The device page's key-function menu over a simulated keyboard: which
// editor a menu id or a clicked key opens, the captions of stored key
// functions, the refresh of keys after a save and the special-key mode report.
#include "CbNotice.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DSoftKeyboardPage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "SoftKeyboardButCustom.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace DevicePageTestSupport;

namespace {

// Far beyond what a loaded machine takes for what should happen soon.
const int WaitMs = 30000;

struct Keyboard
{
    // Member initialisers run in declaration order, so the Page fixture exists before hidsim::plug
    // gives the id; the body then needs both and must finish before any test reads the page.
    Keyboard()
        : id(hidsim::plug(hidsim::model("KBD101RGB")))
    {
        // The page loads the keyboard once its link is ready, and waits for
        // the keyboard's answers: far longer than a loaded machine needs.
        fixture.page->m_linkReadyTimeoutMs = WaitMs;
        // Both waits are set before the device list is handed over, so the load that follows
        // already uses them.
        fixture.page->m_writeConfirmWaitMs = WaitMs;
        // The page is given a device list that holds only this keyboard; every later test drives
        // the page state that this one load sets up.
        fixture.page->updateHidDeviceList(records({ id }));
        // Read only after the list update, so path holds the profile file path the page has at
        // that point; the char buffer is converted with the local 8-bit encoding.
        path = QString::fromLocal8Bit(page().m_profileFilePath);
    }
    DDevicePage &page() { return *fixture.page; }
    xmlInterface &xml() { return *fixture.xml; }
    // xmlInterface takes std::string paths, so each call converts the stored QString again.
    std::string file() const { return path.toStdString(); }
    // Writes a key item into profile "1" of the page's profile file, with the key code given as
    // decimal text; the fixed "K" and "1" arguments are passed as they stand and the mode defaults
    // to "1".
    void addItem(int keyCode, const char *type, const char *value, const char *mode = "1")
    {
        xml().addKeyItem(file(), "1", QByteArray::number(keyCode).constData(), "K", type, "1", mode, value);
    }
    // Returns the view's button for keyDec. If the view has none, a bare button is created,
    // parented to the keyboard page and registered in its map, so selection and function marks can
    // be checked for any key code; later calls return that same button.
    keyboardButCustom *key(int keyDec)
    {
        keyboardButCustom *button = page().m_keyboardPage->m_keyButtonMap.value(keyDec, nullptr);
        if (!button) {
            button = new keyboardButCustom(page().m_keyboardPage);
            page().m_keyboardPage->m_keyButtonMap.insert(keyDec, button);
        }
        return button;
    }
    // Looks up the key-function menu button by its group id; the static_cast relies on every
    // button in that group being a CustomButton.
    CustomButton *menuButton(int id) { return static_cast<CustomButton *>(page().m_keyFunctionGroup->button(id)); }
    Page fixture;
    int id;
    QString path;
};

// Builds a zero-initialised record for key code "4", so any field not set here stays an empty
// string; the caption tests feed it to the page as the current key's stored function.
customKeyInfo record(const char *operateType, const char *mode, const char *value)
{
    customKeyInfo info {};
    std::strcpy(info.keyCode, "4");
    std::strcpy(info.operateType, operateType);
    std::strcpy(info.mode, mode);
    std::strcpy(info.Value, value);
    return info;
}

} // namespace

// All test slots share one simulated keyboard and page, so each slot must leave the page in a
// state the next one can use; init() restores most of that state.
class tst_KeyDispatch : public QObject
{
    Q_OBJECT

private slots:
    // One simulated keyboard serves every test; each test starts from app
    // mode without key items.
    void initTestCase()
    {
        // The device models are installed before the simulator is reset and the keyboard plugged,
        // because the Keyboard constructor looks its model up by name.
        installDeviceModels();
        hidsim::reset();
        // The keyboard is built only here, after the models and the reset, which is why it is held
        // by pointer.
        m_keyboard = std::make_unique<Keyboard>();
    }
    // Removes every item for keys 4 and 5 from profile "1", looping while one exists in case a
    // test stored more than one. It then puts the page back in app mode (0) with language 31, no
    // selected key on either view, no on-board view and no chosen menu id or page.
    void init()
    {
        Keyboard &kb = *m_keyboard;
        for (const char *code : { "4", "5" })
            while (kb.xml().keyItemExists(kb.file(), "1", code))
                kb.xml().removeKeyItem(kb.file(), "1", code);
        DDevicePage &page = kb.page();
        page.m_deviceMode = 0;
        page.m_languageNum = 31;
        page.m_selectedKeyDec = -1;
        page.m_onboardSelectedKeyDec = -1;
        page.m_onboardPage = nullptr;
        page.m_keyFunctionMenuId = -1;
        page.m_selectPage = -1;
    }
    void cleanupTestCase() { m_keyboard.reset(); }

    // Menu ids and m_selectPage numbers differ: for example menu 0 (default) gives page 10 and
    // menu 1 (macro) gives page 0. Only remap and combination put the on-screen keyboard in the
    // tool stack; every other editor shows the custom list.
    void menuOpensEditor_data()
    {
        QTest::addColumn<int>("menuId");
        QTest::addColumn<int>("selectPage");
        QTest::addColumn<QString>("hostPage");
        QTest::addColumn<QString>("toolPage");
        QTest::newRow("default") << 0 << 10 << "page_Default"
                                 << "page_CustomList";
        QTest::newRow("macro") << 1 << 0 << "page_Macro"
                               << "page_CustomList";
        QTest::newRow("remap") << 2 << 1 << "page_RemapKey"
                               << "page_SoftKeyboard";
        QTest::newRow("mouse") << 3 << 4 << "page_Mouse"
                               << "page_CustomList";
        QTest::newRow("text") << 4 << 6 << "page_Text"
                              << "page_CustomList";
        QTest::newRow("disable") << 5 << 5 << "page_Disable"
                                 << "page_CustomList";
        QTest::newRow("multimedia") << 6 << 3 << "page_Multimedia"
                                    << "page_CustomList";
        QTest::newRow("combination") << 7 << 2 << "page_CombinationKey"
                                     << "page_SoftKeyboard";
        QTest::newRow("launch") << 8 << 8 << "page_OpenApp"
                                << "page_CustomList";
        QTest::newRow("shortcut") << 9 << 9 << "page_Shortcuts"
                                  << "page_CustomList";
        QTest::newRow("switch profile") << 10 << 7 << "page_SwitchProfile"
                                        << "page_CustomList";
    }
    // A key is clicked first, because a menu choice with no selected key only shows a notice (see
    // refusals).
    void menuOpensEditor()
    {
        QFETCH(int, menuId);
        QFETCH(int, selectPage);
        QFETCH(QString, hostPage);
        QFETCH(QString, toolPage);
        Keyboard &kb = *m_keyboard;
        kb.page().onKeyboardClicked(4, "A");
        kb.page().onCurIndexChanged_Key(menuId);
        QCOMPARE(kb.page().m_selectPage, selectPage);
        QCOMPARE(kb.page().m_keyFunctionMenuId, menuId);
        QCOMPARE(kb.page().ui->stackedWidget_Customize->currentWidget()->objectName(), hostPage);
        QCOMPARE(kb.page().ui->stackedWidget_Tool->currentWidget()->objectName(), toolPage);
        // Exactly one menu button may be marked. The list includes the on-board ids 19, 20 and 30,
        // so an app-mode choice must also clear those.
        for (int id : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30 })
            QCOMPARE(kb.menuButton(id)->isSelected(), id == menuId);
        // Remap and combination share the on-screen keyboard page and differ only in its select
        // mode: 0 for remap, 1 for combination.
        if (menuId == 2 || menuId == 7)
            QCOMPARE(kb.page().m_softKeyboardPage->m_selectMode, menuId == 2 ? 0 : 1);
    }

    // In on-board mode each menu id still sets m_selectPage. Only default, macro and the three
    // on-board ids open a page and mark their button; the rest leave the shown editor unchanged.
    void onboardMenu_data()
    {
        QTest::addColumn<int>("menuId");
        QTest::addColumn<int>("selectPage");
        QTest::addColumn<bool>("opensPage");
        QTest::newRow("default") << 0 << 10 << true;
        QTest::newRow("macro") << 1 << 0 << true;
        QTest::newRow("text") << 4 << 6 << false;
        QTest::newRow("disable") << 5 << 5 << false;
        QTest::newRow("launch") << 8 << 8 << false;
        QTest::newRow("shortcut") << 9 << 9 << false;
        QTest::newRow("switch profile") << 10 << 7 << false;
        QTest::newRow("key config") << 19 << 19 << true;
        QTest::newRow("back light") << 20 << 20 << true;
        QTest::newRow("side light") << 30 << 30 << true;
    }
    // Key 4 is selected on the on-board view rather than clicked on the app keyboard, since
    // m_onboardSelectedKeyDec is what this mode reads.
    void onboardMenu()
    {
        QFETCH(int, menuId);
        QFETCH(int, selectPage);
        QFETCH(bool, opensPage);
        Keyboard &kb = *m_keyboard;
        kb.page().m_deviceMode = 1;
        kb.page().m_onboardSelectedKeyDec = 4;
        kb.page().m_onboardSelectedKeyChar = "A";
        // page_Mouse is shown beforehand as a marker, so a menu id that opens nothing can be seen
        // to have left it in place.
        kb.page().ui->stackedWidget_Customize->setCurrentWidget(kb.page().ui->page_Mouse);
        kb.page().onCurIndexChanged_Key(menuId);
        QCOMPARE(kb.page().m_selectPage, selectPage);
        QCOMPARE(kb.menuButton(menuId)->isSelected(), opensPage);
        if (!opensPage)
            QCOMPARE(kb.page().ui->stackedWidget_Customize->currentWidget(), kb.page().ui->page_Mouse);
        // In on-board mode the default menu switches the reset page to apply mode 1.
        if (menuId == 0)
            QCOMPARE(kb.page().m_resetDefaultPage->m_applyMode, 1);
    }

    // init() leaves no key selected, so the macro choice is refused with a notice. The chosen menu
    // id is still recorded.
    void refusals()
    {
        Keyboard &kb = *m_keyboard;
        kb.page().onCurIndexChanged_Key(1);
        QCOMPARE(lastNotice(kb.page()), QString("Please select one Key first!"));
        QCOMPARE(kb.page().m_keyFunctionMenuId, 1);
        // The app-only ids of the on-board pages open nothing in app mode.
        kb.page().onKeyboardClicked(4, "A");
        // Taken after a key is selected, so an unchanged value shows that id 19 itself opened
        // nothing in app mode.
        const int before = kb.page().m_selectPage;
        kb.page().onCurIndexChanged_Key(19);
        QCOMPARE(kb.page().m_selectPage, before);
        QVERIFY(!kb.menuButton(19)->isSelected());
    }

    // Maps a stored operate type to the menu id and editor page that a click on that key opens. A
    // key with no item opens the default editor (0, page 10). Type "19" leaves both at -1.
    void clickedKeyOpensItsEditor_data()
    {
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<int>("menuId");
        QTest::addColumn<int>("selectPage");
        QTest::newRow("none") << QByteArray() << 0 << 10;
        QTest::newRow("remap") << QByteArray("0") << 2 << 1;
        QTest::newRow("macro") << QByteArray("1") << 1 << 0;
        QTest::newRow("combination") << QByteArray("2") << 7 << 2;
        QTest::newRow("multimedia") << QByteArray("3") << 6 << 3;
        QTest::newRow("mouse") << QByteArray("4") << 3 << 4;
        QTest::newRow("disable") << QByteArray("5") << 5 << 5;
        QTest::newRow("text") << QByteArray("6") << 4 << 6;
        QTest::newRow("switch profile") << QByteArray("7") << 10 << 7;
        QTest::newRow("launch") << QByteArray("8") << 8 << 8;
        QTest::newRow("shortcut") << QByteArray("9") << 9 << 9;
        QTest::newRow("on-board type") << QByteArray("19") << -1 << -1;
    }
    void clickedKeyOpensItsEditor()
    {
        QFETCH(QByteArray, operateType);
        QFETCH(int, menuId);
        QFETCH(int, selectPage);
        Keyboard &kb = *m_keyboard;
        // The item is written before the click, because the click reads the key's stored function
        // to choose the editor.
        if (!operateType.isEmpty())
            kb.addItem(4, operateType.constData(), "1");
        keyboardButCustom *key = kb.key(4);
        // The label arrives wrapped in double quotes and is stored as A, so the quotes are
        // stripped from the caption.
        kb.page().onKeyboardClicked(4, "\"A\"");
        QCOMPARE(kb.page().m_selectedKeyDec, 4);
        QCOMPARE(kb.page().m_selectedKeyChar, QString("A"));
        QCOMPARE(kb.page().m_keyFunctionMenuId, menuId);
        QCOMPARE(kb.page().m_selectPage, selectPage);
        QVERIFY(key->m_isSelected);
        QCOMPARE(kb.page().m_selectedKeyButton, key);
        // isVisibleTo is checked against the page, because the page itself may not be shown in a
        // test run.
        QVERIFY(kb.page().ui->frame_Custom->isVisibleTo(&kb.page()));
        // The next click moves the selection.
        keyboardButCustom *other = kb.key(5);
        kb.page().onKeyboardClicked(5, "B");
        QVERIFY(!key->m_isSelected);
        QVERIFY(other->m_isSelected);
    }

    // Some key labels depend on m_languageNum. Under language 31 (set by init) key 52 "'" becomes
    // "' \"" while key 51 keeps ";". Under 91 the same two keys read "Ç" and "~^".
    void labelsOfClickedKeys()
    {
        Keyboard &kb = *m_keyboard;
        kb.page().onKeyboardClicked(52, "'");
        QCOMPARE(kb.page().m_selectedKeyChar, QString("' \""));
        kb.page().onKeyboardClicked(51, ";");
        QCOMPARE(kb.page().m_selectedKeyChar, QString(";"));
        kb.page().m_languageNum = 91;
        kb.page().onKeyboardClicked(51, ";");
        QCOMPARE(kb.page().m_selectedKeyChar, QString("Ç"));
        kb.page().onKeyboardClicked(52, "'");
        QCOMPARE(kb.page().m_selectedKeyChar, QString("~^"));
    }

    // Opens the text editor (menu 4 gives page 6 in menuOpensEditor_data) and cancels it. The page
    // goes back to the default editor (page 10), and that editor is set for key 4, which is still
    // selected.
    void cancelReturnsToDefault()
    {
        Keyboard &kb = *m_keyboard;
        kb.page().onKeyboardClicked(4, "A");
        kb.page().onCurIndexChanged_Key(6);
        kb.page().onClickedCancel();
        QCOMPARE(kb.page().m_selectPage, 10);
        QCOMPARE(kb.page().ui->stackedWidget_Customize->currentWidget(), kb.page().ui->page_Default);
        QCOMPARE(kb.page().m_resetDefaultPage->m_keyDec, 4);
    }

    // Worked cases for the caption getters. Combination values are modifier bits, a comma, then a
    // key code: "3,4" reads L_CTRL+L_SHIFT+A. "257,4" shows only L_CTRL. "5,9999" drops the key
    // because 9999 has no name. "128" with no comma is a lone modifier. For the Bluetooth config
    // "0,2" gives Pattern 3 and "0,1" gives Pattern 2.
    void captions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("macro once") << "macro" << QByteArray("1") << QByteArray() << "Play once";
        QTest::newRow("macro 0") << "macro" << QByteArray("0") << QByteArray() << "";
        QTest::newRow("macro 5") << "macro" << QByteArray("5") << QByteArray() << "";
        QTest::newRow("multimedia empty") << "multimedia" << QByteArray() << QByteArray() << "Volume Up";
        QTest::newRow("multimedia 7") << "multimedia" << QByteArray() << QByteArray("7") << "Unknow";
        QTest::newRow("multimedia 15") << "multimedia" << QByteArray() << QByteArray("15") << "Search";
        QTest::newRow("multimedia 16") << "multimedia" << QByteArray() << QByteArray("16") << "Unknow";
        QTest::newRow("mouse empty") << "mouse" << QByteArray() << QByteArray() << "Mouse Left";
        QTest::newRow("mouse 7") << "mouse" << QByteArray() << QByteArray("7") << "Sniper Key";
        QTest::newRow("mouse 8") << "mouse" << QByteArray() << QByteArray("8") << "Unknow";
        QTest::newRow("combo 3+A") << "combination" << QByteArray() << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
        QTest::newRow("combo A") << "combination" << QByteArray() << QByteArray("0,4") << "A";
        QTest::newRow("combo no label") << "combination" << QByteArray() << QByteArray("5,9999") << "L_CTRL+L_ALT";
        QTest::newRow("combo high bits") << "combination" << QByteArray() << QByteArray("257,4") << "L_CTRL+A";
        QTest::newRow("combo no comma") << "combination" << QByteArray() << QByteArray("128") << "R_WIN";
        QTest::newRow("config lock") << "config" << QByteArray("0") << QByteArray("9") << "Lock keyboard";
        QTest::newRow("config time") << "config" << QByteArray("3") << QByteArray("0") << "Pressing time:0MS";
        QTest::newRow("config time 500") << "config" << QByteArray("3") << QByteArray("500") << "Pressing time:500MS";
        QTest::newRow("config os") << "config" << QByteArray("9") << QByteArray("3") << "Android";
        QTest::newRow("config os 4") << "config" << QByteArray("9") << QByteArray("4") << "Unknow";
        QTest::newRow("config bt 3") << "config" << QByteArray("11") << QByteArray("0,2") << "Bluetooth Pattern 3";
        QTest::newRow("config bt 2") << "config" << QByteArray("11") << QByteArray("0,1") << "Bluetooth Pattern 2";
        QTest::newRow("config bt bad") << "config" << QByteArray("11") << QByteArray("0,3") << "Unknow";
        QTest::newRow("config bt no pattern") << "config" << QByteArray("11") << QByteArray("0") << "Unknow";
        QTest::newRow("config usb") << "config" << QByteArray("11") << QByteArray("2,0") << "USB switching";
        QTest::newRow("config link 3") << "config" << QByteArray("11") << QByteArray("3,0") << "Unknow";
        QTest::newRow("config f keys") << "config" << QByteArray("12") << QByteArray("0") << "Lock F1~F12";
        QTest::newRow("config logo") << "config" << QByteArray("14") << QByteArray("0") << "Logo Overall light";
        QTest::newRow("config 15") << "config" << QByteArray("15") << QByteArray("0") << "Unknow";
        QTest::newRow("kb mode static") << "kbMode" << QByteArray() << QByteArray("3") << "Static";
        QTest::newRow("side mode 3") << "sideMode" << QByteArray() << QByteArray("3") << "Unknow";
        QTest::newRow("kb close stop") << "kbClose" << QByteArray("1") << QByteArray("7") << "Stop back light";
        QTest::newRow("kb close 0 2") << "kbClose" << QByteArray("0") << QByteArray("2") << "Unknow";
        QTest::newRow("kb close 0 1") << "kbClose" << QByteArray("0") << QByteArray("1") << "Close back light";
        QTest::newRow("side close") << "sideClose" << QByteArray("0") << QByteArray("9") << "Close side light";
        QTest::newRow("side close 1") << "sideClose" << QByteArray("1") << QByteArray("0") << "Stop side light";
        QTest::newRow("direction loop") << "kbDirection" << QByteArray() << QByteArray("2") << "Direction Loop";
        QTest::newRow("custom 3") << "kbCustom" << QByteArray() << QByteArray("2") << "Unknow";
    }
    // Key 4 is given the name "A" and 9999 is removed from the name map, so the combination rows
    // do not depend on what earlier tests left in it.
    void captions()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, value);
        QFETCH(QString, caption);
        Keyboard &kb = *m_keyboard;
        DDevicePage &page = kb.page();
        page.m_hidKeyNameMap.insert(4, "A");
        page.m_hidKeyNameMap.remove(9999);
        // The operate type is always "0" here; only mode and value vary, because each getter reads
        // just those fields.
        page.m_customKeyInfo = record("0", mode.constData(), value.constData());
        // The getters are keyed by the data's function names, so every row calls exactly one of
        // them on the record set just above.
        const QMap<QString, std::function<QString()>> functions {
            { "macro", [&] { return page.macroModeText(); } },
            { "multimedia", [&] { return page.multimediaText(); } },
            { "mouse", [&] { return page.mouseKeyText(); } },
            { "combination", [&] { return page.keyCombinationText(); } },
            { "config", [&] { return page.keyConfigText(); } },
            { "kbMode", [&] { return page.kbLightModeText(); } },
            { "sideMode", [&] { return page.sideLightModeText(); } },
            { "kbClose", [&] { return page.kbLightCloseText(); } },
            { "sideClose", [&] { return page.sideLightCloseText(); } },
            { "kbDirection", [&] { return page.kbLightDirectionText(); } },
            { "kbCustom", [&] { return page.kbLightCustomText(); } },
        };
        QCOMPARE(functions.value(function)(), caption);
    }

    // onCurIndexChangedOperate(1) fills the page's list of keys with functions. The count is taken
    // after it, so only the save's own addition is measured.
    void refreshAfterSaveInAppMode()
    {
        Keyboard &kb = *m_keyboard;
        keyboardButCustom *key = kb.key(4);
        kb.page().onCurIndexChangedOperate(1);
        const int listed = kb.page().m_customKeyList.size();
        // A multimedia item (type "3") is stored for key 4 the way an editor's save would write
        // it, then the page is told that key changed.
        kb.addItem(4, "3", "2");
        kb.page().onShoudUpdateKeyboard(4);
        QVERIFY(key->m_hasFunction);
        QCOMPARE(kb.page().m_customKeyList.size(), listed + 1);
        // The refreshed key is appended at the end of the list, as its decimal code.
        QCOMPARE(kb.page().m_customKeyList.last(), QString("4"));
        // A key the view does not show changes nothing.
        kb.page().onShoudUpdateKeyboard(9998);
        QCOMPARE(kb.page().m_customKeyList.size(), listed + 1);
        // A reset clears the mark.
        kb.page().onKeyboardAlreadyLoad(4);
        QVERIFY(!key->m_hasFunction);
    }

    // A key reset to its default keeps no mark when the key tab marks the
    // keys with functions again (light tab and back).
    void resetKeyStaysUnmarked()
    {
        // Key 4 is first given a function and a mark, so the reset below has something to clear.
        Keyboard &kb = *m_keyboard;
        keyboardButCustom *key = kb.key(4);
        kb.addItem(4, "3", "2");
        kb.page().onShoudUpdateKeyboard(4);
        QVERIFY(key->m_hasFunction);
        // The reset page is wired by hand: profile 1, no HID interface and the shared
        // xmlInterface, so its OK click only edits the profile file and the page.
        DResetDefaultPage *reset = kb.page().m_resetDefaultPage;
        reset->m_profileIndex = 1;
        reset->setInterface(nullptr, &kb.xml());
        reset->setFilePath(kb.page().m_macroFilePath, kb.page().m_profileFilePath);
        reset->setKeyInfo(4, QStringLiteral("A"));
        reset->on_pushButton_OK_clicked();
        // The reset removed the stored item itself, not just the mark.
        QVERIFY(!kb.xml().keyItemExists(kb.file(), "1", "4"));
        QVERIFY(!key->m_hasFunction);
        // Switching to the light tab and back makes the key tab mark the keys with functions again
        // from the stored items; key 4 has none left, so it must stay unmarked and out of the
        // list.
        kb.page().onCurIndexChangedMainPage(1);
        kb.page().onCurIndexChangedMainPage(0);
        QVERIFY(!key->m_hasFunction);
        QVERIFY(!kb.page().m_customKeyList.contains(QString("4")));
    }

    // A save that could not be written shows the failure, not success.
    void failedSaveShowsItsNotice()
    {
        // The disable editor writes its save to the profile file path it is given, so a bad path
        // makes that save fail.
        Keyboard &kb = *m_keyboard;
        DKeyDisablePage *disable = kb.page().m_keyDisablePage;
        // The "missing" directory is never created, so no file can be written at this path.
        const QByteArray missing = QFile::encodeName(QFileInfo(kb.path).absolutePath() + "/missing/tavrinProFile.xml");
        disable->m_profileIndex = 1;
        disable->setInterface(nullptr, &kb.xml());
        disable->setFilePath(kb.page().m_macroFilePath, missing.constData());
        disable->setKeyInfo(4, QStringLiteral("A"));
        // A marker notice is shown first, so the comparison below proves the OK click replaced it.
        kb.page().m_notice->showText(QString("marker"), QPoint());
        disable->on_pushButton_OK_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Operate failed"));
        // A refusal with a reason shows that reason.
        emit kb.page().m_changProfilePage->sigCustomKeyInfoSaveFailed(QString("No profile to switch to"));
        QCOMPARE(lastNotice(kb.page()), QString("No profile to switch to"));
    }

    // Builds three on-board profile files (Default, FN1 and NewFN layers) in a temporary
    // directory, each with profile "1", and a one-key on-board view, then checks how a saved key
    // is spread across the layers.
    void refreshAfterSaveOnBoard()
    {
        Keyboard &kb = *m_keyboard;
        QTemporaryDir dir;
        const QByteArray def = QFile::encodeName(dir.filePath("OnboardDefaultProFile.xml"));
        const QByteArray fn1 = QFile::encodeName(dir.filePath("OnboardFN1ProFile.xml"));
        const QByteArray fn = QFile::encodeName(dir.filePath("OnboardNewFNProFile.xml"));
        xmlInterface &xml = kb.xml();
        for (const QByteArray &file : { def, fn1, fn }) {
            xml.createXmlFile(file.toStdString());
            xml.addProfile(file.toStdString(), "1", "C1", "", "", 0);
        }
        DDevicePage &page = kb.page();
        // qstrncpy copies at most 255 characters into each of the page's char path fields and
        // always terminates them.
        qstrncpy(page.m_onboardDefaultFilePath, def.constData(), 256);
        qstrncpy(page.m_onboardFN1FilePath, fn1.constData(), 256);
        qstrncpy(page.m_onboardNewFNFilePath, fn.constData(), 256);
        // On-board mode with layer 0, the Default layer whose file gets the new function below.
        page.m_deviceMode = 1;
        page.m_onboardLayer = 0;
        // The view lives on the stack and holds only the button for key 30. The page points at it,
        // and the pointer is cleared at the end because the view is destroyed when the test
        // returns.
        DOnboardPage view;
        auto *button = new SoftKeyboardButCustom(1, &view);
        view.m_keyButtonMap.insert(30, button);
        page.m_onboardPage = &view;

        // The key is FN1 in the FN1 layer and gets a multimedia function in
        // the Default layer: it loses its items in the two other layers.
        xml.addKeyItem(fn1.toStdString(), "1", "30", "1", "0", "1", "0", "-20");
        // The same multimedia item goes into the NewFN and Default files; the FN1 item above is
        // the key's FN1 role in that layer.
        xml.addKeyItem(fn.toStdString(), "1", "30", "1", "3", "1", "0", "2");
        xml.addKeyItem(def.toStdString(), "1", "30", "1", "3", "1", "0", "2");
        // The caption and type come from the Default layer's item: multimedia (3) with value "2"
        // reads "Mute".
        page.onShoudUpdateKeyboard(30);
        QCOMPARE(button->m_functionText, QString("Mute"));
        QCOMPARE(button->m_functionType, 3);
        // keyCode is preset to "-1"; a code still "-1" after a read is taken as no item for key 30
        // in that file.
        customKeyInfo info {};
        std::strcpy(info.keyCode, "-1");
        xml.readKeyItem(fn1.toStdString(), "1", "30", info);
        QCOMPARE(QByteArray(info.keyCode), QByteArray("-1"));
        xml.readKeyItem(fn.toStdString(), "1", "30", info);
        QCOMPARE(QByteArray(info.keyCode), QByteArray("-1"));

        // A key made FN1 in the current layer removes nothing.
        xml.addKeyItem(fn1.toStdString(), "1", "31", "1", "0", "1", "0", "-20");
        // Key 31 is FN1 in the Default layer itself, which is the current layer, so the update
        // must leave its FN1 item in the other file.
        xml.addKeyItem(def.toStdString(), "1", "31", "1", "0", "1", "0", "-20");
        page.onShoudUpdateKeyboard(31);
        std::strcpy(info.keyCode, "-1");
        xml.readKeyItem(fn1.toStdString(), "1", "31", info);
        // The FN1 file's item for key 31 survives and reads back with its own key code.
        QCOMPARE(QByteArray(info.keyCode), QByteArray("31"));

        // A reset in on-board mode clears the caption.
        xml.removeKeyItem(def.toStdString(), "1", "30");
        // With the Default item gone, the reset clears the on-board button's type to -1 and
        // empties its caption.
        page.onKeyboardAlreadyLoad(30);
        QCOMPARE(button->m_functionType, -1);
        QVERIFY(button->m_functionText.isEmpty());
        // Cleared before the view goes out of scope, so later tests do not reach a destroyed view.
        page.m_onboardPage = nullptr;
    }

    void specialKeyModeReport_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("voice") << 1;
        QTest::newRow("brightness") << 2;
    }
    // Old writes are cleared first, so the first report found under 0x14 is the one this call
    // sent.
    void specialKeyModeReport()
    {
        QFETCH(int, mode);
        Keyboard &kb = *m_keyboard;
        hidsim::clearWritten(kb.id);
        kb.page().onModeSelection_SpecialKey(mode);
        QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(kb.id, 0x14).empty(), WaitMs);
        // Copies the bytes of the first such report before they are checked.
        const auto report = hidsim::written(kb.id, 0x14).front().bytes;
        // Byte 5 is 1 and byte 13 carries the chosen mode, for both modes.
        QCOMPARE(int(report[5]), 1);
        QCOMPARE(int(report[13]), mode);
        QCOMPARE(lastNotice(kb.page()), QString("Operate successful"));
        // Also waits until the simulated keyboard's stored specialKeyMode holds the mode, so the
        // write reached the device state, not just the report log.
        QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::spec(kb.id).data["specialKeyMode"].at(0)), mode, WaitMs);
    }

    // Each row chooses an editor, whether its key field keeps the focus, how the key arrives, the
    // hook flag, the open panel, and whether the editor takes the key. The hook is ignored on
    // release, without focus or with the light panel open; the profile panel still lets it
    // through.
    void softKeyRelay_data()
    {
        QTest::addColumn<int>("menuId"); // 2 remap, 7 combination
        QTest::addColumn<bool>("focus"); // the editor's key field has the focus
        QTest::addColumn<QString>("via"); // "click" on the on-screen keyboard, "hook" a key relayed from the hook
        QTest::addColumn<int>("flag"); // hook: 1 press, 0 release
        QTest::addColumn<int>("panel"); // 0 keys, 1 light, 2 profiles
        QTest::addColumn<bool>("taken");
        QTest::newRow("remap, click") << 2 << true << "click" << 1 << 0 << true;
        QTest::newRow("remap, click without focus") << 2 << false << "click" << 1 << 0 << false;
        QTest::newRow("combination, click") << 7 << true << "click" << 1 << 0 << true;
        QTest::newRow("combination, click without focus") << 7 << false << "click" << 1 << 0 << false;
        QTest::newRow("remap, hook press") << 2 << true << "hook" << 1 << 0 << true;
        QTest::newRow("remap, hook release") << 2 << true << "hook" << 0 << 0 << false;
        QTest::newRow("remap, hook without focus") << 2 << false << "hook" << 1 << 0 << false;
        QTest::newRow("combination, hook press") << 7 << true << "hook" << 1 << 0 << true;
        QTest::newRow("combination, hook on the profile panel") << 7 << true << "hook" << 1 << 2 << true;
        QTest::newRow("remap, hook with the light panel open") << 2 << true << "hook" << 1 << 1 << false;
    }

    // The key field of the remap and combination editors tells the page when
    // it has the focus (the combination editor's on-screen keyboard marks keys
    // then); while it has, a click on the on-screen keyboard or a key pressed
    // relayed from the keyboard hook is the editor's key.
    void softKeyRelay()
    {
        QFETCH(int, menuId);
        QFETCH(bool, focus);
        QFETCH(QString, via);
        QFETCH(int, flag);
        QFETCH(int, panel);
        QFETCH(bool, taken);
        Keyboard &kb = *m_keyboard;
        DDevicePage &page = kb.page();
        DSoftKeyboardPage *soft = page.m_softKeyboardPage;
        // Capture focus is switched off first, so the check below shows that a focus-in turns it
        // on only for the combination editor.
        soft->setCaptureFocus(false);
        page.onKeyboardClicked(4, "A");
        page.onCurIndexChanged_Key(menuId);
        // The key field is found by object name inside the chosen editor; a missing field fails at
        // the QVERIFY that follows.
        QLineEdit *field = menuId == 2 ? page.m_changeKeyPage->findChild<QLineEdit *>("lineEdit_changForKey")
                                       : page.m_keyCombinationPage->findChild<QLineEdit *>("lineEdit_keyCombination");
        QVERIFY(field);
        // Focus events are sent directly to the field, so no window needs to be shown or active.
        QFocusEvent in(QEvent::FocusIn);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &in);
        QVERIFY(page.m_isChangKeyOrCombinationKeyFocusIn);
        QCOMPARE(soft->m_isCaptureFocus, menuId == 7);
        if (!focus) {
            // Losing the focus clears both flags, so neither a click nor the hook should reach the
            // editor afterwards.
            QApplication::sendEvent(field, &out);
            QVERIFY(!page.m_isChangKeyOrCombinationKeyFocusIn);
            QVERIFY(!soft->m_isCaptureFocus);
        }
        // m_stopPageIndexp is the open panel that gates relayed hook keys: 0 keys, 1 light, 2
        // profiles.
        page.m_stopPageIndexp = panel;

        // 225 is used both as the on-screen button's key and as the hooked key code, so both paths
        // deliver the same key.
        const int leftShift = 225;
        if (via == "click") {
            QVERIFY(soft->m_keyButtons.contains(leftShift));
            soft->m_keyButtons.value(leftShift)->click();
        } else {
            emit page.sigHookKeyboardRecviveStreamToDevice(0, leftShift, flag);
        }
        // Remap stores the key code itself (-1 when not taken). The combination editor stores 2,
        // which matches the L_SHIFT bit in the combination captions (3 reads L_CTRL+L_SHIFT, 257
        // only L_CTRL).
        if (menuId == 2)
            QCOMPARE(page.m_changeKeyPage->m_targetKeyDec, taken ? leftShift : -1);
        else
            QCOMPARE(page.m_keyCombinationPage->m_SpeciaKeyDec, taken ? 2 : 0);
        // A taken key also shows in the field, so the field stays empty exactly when the key was
        // refused.
        QCOMPARE(field->text().isEmpty(), !taken);
        // Focus and panel are restored, because the same page serves the later tests.
        QApplication::sendEvent(field, &out);
        page.m_stopPageIndexp = 0;
    }

    // The special key is refused while the light panel is open.
    void specialKey_data()
    {
        QTest::addColumn<bool>("lightPanel");
        QTest::addColumn<bool>("opens");
        QTest::newRow("key panel") << false << true;
        QTest::newRow("light panel open") << true << false;
    }

    // The special key opens the mode dialog, whose choice is sent; not while
    // the light panel is open.
    void specialKey()
    {
        QFETCH(bool, lightPanel);
        QFETCH(bool, opens);
        Keyboard &kb = *m_keyboard;
        DDevicePage &page = kb.page();
        // Choosing the main tab also sets m_stopPageIndexp, which the special-key handler checks.
        page.onCurIndexChangedMainPage(lightPanel ? 1 : 0);
        QCOMPARE(page.m_stopPageIndexp, lightPanel ? 1 : 0);
        hidsim::clearWritten(kb.id);
        int dialogs = 0;
        // A single-shot timer tied to scope is never called once scope is destroyed, so an unused
        // callback cannot fire in a later test.
        QObject scope; // ends the timer with the test
        // Chooses brightness in the dialog and closes it; also ends a dialog
        // that should not have opened.
        QTimer::singleShot(0, &scope, [&dialogs] {
            // Runs inside the modal dialog's event loop when the emit opens one; with no modal
            // widget it only returns.
            auto *dialog = qobject_cast<DSetingSpecialKeyModeDia *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++dialogs;
            // Chooses brightness, submits it (which sends the report), then closes the dialog so
            // the emit returns.
            dialog->findChild<QRadioButton *>("radioButton_Brightness")->setChecked(true);
            dialog->findChild<QPushButton *>("pushButton_Submit")->click();
            dialog->findChild<QPushButton *>("pushButton_Close")->click();
        });
        // The signal is handled inside this emit, so an opened dialog has already run and closed
        // when it returns.
        emit page.m_keyboardPage->sigKeyboardClicked_Special(-10, "Fn");
        if (opens) {
            QCOMPARE(dialogs, 1);
            QTRY_VERIFY_WITH_TIMEOUT(!hidsim::written(kb.id, 0x14).empty(), WaitMs);
            // Brightness is sent as mode 2 in byte 13, as in the brightness row of
            // specialKeyModeReport_data.
            QCOMPARE(int(hidsim::written(kb.id, 0x14).front().bytes[13]), 2);
        } else {
            // No dialog ran while the signal was handled.
            QCOMPARE(dialogs, 0);
            QVERIFY(page.findChildren<DSetingSpecialKeyModeDia *>().isEmpty());
            QVERIFY(hidsim::written(kb.id, 0x14).empty());
        }
        // Back to the key panel for the tests that follow.
        page.onCurIndexChangedMainPage(0);
    }

    // Last: closes the shared keyboard.
    void closedDeviceRefused()
    {
        // A key is selected first, so the refusal below comes from the closed device and not from
        // the missing selection.
        Keyboard &kb = *m_keyboard;
        kb.page().onKeyboardClicked(4, "A");
        // QtTest runs private slots in declaration order, which keeps this after every test that
        // needs the device open.
        kb.page().m_currentInterface->hidClose();
        kb.page().onCurIndexChanged_Key(1);
        QCOMPARE(lastNotice(kb.page()), QString("Please open hid first!"));
    }

private:
    // Created in initTestCase and released in cleanupTestCase, so every slot in between shares it.
    std::unique_ptr<Keyboard> m_keyboard;
};

// With QApplication included, QTEST_MAIN starts a widget application, which the page, the dialogs
// and the focus events need; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_KeyDispatch)
#include "tst_keydispatch.moc"
