// The on-screen keyboard: the layouts it builds, the key-label map it fills,
// the marking of combination keys and the device page's relay of its clicks.
#include "DDataManager.h"
#include "DSoftKeyboardPage.h"
#include "SoftKeyboardButCustom.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts every key button that is still a child of the page. Buttons queued for deferred deletion
// are counted until those events run, so callers flush them first.
int rowsTotal(const DSoftKeyboardPage &page) { return page.findChildren<SoftKeyboardButCustom *>().size(); }

} // namespace

class tst_SoftKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Three model names are registered with only a language number each: 91 for a second
        // layout, 77 for which no layout loads, and 31, the same language as KBD038RGB00.
        HidListItem item {};
        item.LanguageNum = 91;
        DDataManager::instance()->m_hidListMap.insert("TESTLANG91", item);
        HidListItem missing {};
        missing.LanguageNum = 77;
        DDataManager::instance()->m_hidListMap.insert("TESTLANG77", missing);
        HidListItem us {};
        us.LanguageNum = 31;
        DDataManager::instance()->m_hidListMap.insert("TESTLANG31", us);
    }

    void usLayout()
    {
        DSoftKeyboardPage page;
        QSignalSpy loaded(&page, SIGNAL(sigSoftKeyboardAlreadyLoad()));
        // KBD038RGB00 resolves to language 31, builds 103 key buttons and signals the finished
        // load once.
        page.loadKeyboardInfo("KBD038RGB00");
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.m_layoutLanguageNum, 31);
        QCOMPARE(page.m_keyButtons.size(), 103);
        const QMap<int, QString> &map = page.m_keyNameMap;
        // The map is keyed by HID usage (4 is A). Fn and FN1 use the negative keys -10 and -20.
        QCOMPARE(map.value(4), QString("A"));
        QCOMPARE(map.value(52), QString("' \""));
        QCOMPARE(map.value(51), QString(";"));
        QCOMPARE(map.value(50), QString("~#"));
        QCOMPARE(map.value(-10), QString("Fn"));
        QCOMPARE(map.value(-20), QString("FN1"));
        QCOMPARE(map.value(231), QString("Win/Command"));
        // The map also holds labels for usages 100, 136 and 137.
        QCOMPARE(map.value(100), QString("\\|"));
        QCOMPARE(map.value(137), QString("￥|-"));
        QCOMPARE(map.value(136), QString("カタカナ/ひらかな"));
        // Every key has its geometry from the layout file.
        SoftKeyboardButCustom *esc = page.m_keyButtons.value(41);
        QVERIFY(esc);
        // Key geometry comes from the layout: Esc, at usage 41, has a non-zero size and its
        // character label.
        QVERIFY(esc->width() > 0 && esc->height() > 0);
        QCOMPARE(esc->m_keyCharacter, QString("Esc"));
    }

    void language91Layout()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("KBD038RGB00");
        page.loadKeyboardInfo("TESTLANG91");
        // The first layout's buttons go away through deferred deletion, so posted deletes are
        // flushed before rowsTotal counts children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(page.m_keyButtons.size(), 104);
        QCOMPARE(rowsTotal(page), 104);
        const QMap<int, QString> &map = page.m_keyNameMap;
        QCOMPARE(map.value(52), QString("~^"));
        QCOMPARE(map.value(51), QString("Ç"));
        QCOMPARE(map.value(47), QString("´ `"));
        QCOMPARE(map.value(50), QString("] }"));
        // A usage of the first layout that the second lacks is gone.
        QVERIFY(!map.contains(49));
        // FN1 at -20 stays, because it is present in the second layout too.
        QCOMPARE(map.value(-20), QString("FN1"));
    }

    void missingLayoutLeavesKeyboardEmpty()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("KBD038RGB00");
        QSignalSpy loaded(&page, SIGNAL(sigSoftKeyboardAlreadyLoad()));
        // A load that finds no layout emits no finished signal, yet still clears the buttons and
        // map of the layout it replaces.
        page.loadKeyboardInfo("TESTLANG77");
        QCOMPARE(loaded.count(), 0);
        QVERIFY(page.m_keyButtons.isEmpty());
        QVERIFY(page.m_keyNameMap.isEmpty());
    }

    void combinationMarking()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("KBD038RGB00");
        QSignalSpy clicks(&page, SIGNAL(sigSoftKeyboardClicked(int, QString)));
        auto click = [&](int usage) { page.m_keyButtons.value(usage)->click(); };

        // Without the capture focus clicks are only reported.
        page.setSelectMode(1);
        // Mode 1 is set, but without capture focus the click is only reported and nothing is
        // marked.
        click(224);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(page.m_markedKeys.isEmpty());

        // With focus, clicking ctrl, shift, alt and then A brings the click count to five. Ctrl,
        // shift and A are marked, and alt is refused as a third modifier, giving 3 marked keys and
        // a modifierCount of 2.
        page.setCaptureFocus(true);
        click(224); // left ctrl
        click(225); // left shift
        click(226); // left alt: a third modifier stays unmarked
        click(4);
        QCOMPARE(clicks.count(), 5);
        QCOMPARE(clicks.last().at(0).toInt(), 4);
        QCOMPARE(page.m_markedKeys.size(), 3);
        QCOMPARE(page.m_modifierCount, 2);
        QVERIFY(page.m_keyButtons.value(224)->m_isSoftSelected);
        QVERIFY(!page.m_keyButtons.value(226)->m_isSoftSelected);

        // A marked key stays marked; an unmarked one gets its normal look.
        page.resetKeyStatus(224);
        // resetKeyStatus on a marked key keeps its selected look.
        QVERIFY(page.m_keyButtons.value(224)->m_isSoftSelected);

        // clickedKeyReset clears the marks, the modifier count and every selected look.
        page.clickedKeyReset();
        QVERIFY(page.m_markedKeys.isEmpty());
        QCOMPARE(page.m_modifierCount, 0);
        QVERIFY(!page.m_keyButtons.value(224)->m_isSoftSelected);
        QVERIFY(!page.m_keyButtons.value(4)->m_isSoftSelected);
        // Two clicks of the same alt raise the count to 2, so the count goes up with each click,
        // even when it is the same key twice.
        click(226);
        click(226);
        QCOMPARE(page.m_modifierCount, 2);

        // A reload forgets the keys of the layout it replaces.
        page.loadKeyboardInfo("KBD038RGB00");
        // Reloading the same model drops the marks and the count.
        QVERIFY(page.m_markedKeys.isEmpty());
        QCOMPARE(page.m_modifierCount, 0);
    }

    void otherModesMarkNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("unset") << -1;
        QTest::newRow("remap") << 0;
        QTest::newRow("other") << 2;
    }
    void otherModesMarkNothing()
    {
        QFETCH(int, mode);
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("KBD038RGB00");
        QSignalSpy clicks(&page, SIGNAL(sigSoftKeyboardClicked(int, QString)));
        // Modes -1, 0 and 2 report the click once but mark nothing, even with capture focus.
        page.setSelectMode(mode);
        page.setCaptureFocus(true);
        page.m_keyButtons.value(4)->click();
        QCOMPARE(clicks.count(), 1);
        QVERIFY(page.m_markedKeys.isEmpty());
    }
    // A layout loaded again (the same model, or another of the same language)
    // keeps its keys: each shows what a key of a fresh load shows, with no
    // mark, hover look or count of the combination left; another language
    // builds its own keys.
    void reloadKeepsKeysOfSameLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same model") << "KBD038RGB00" << true;
        QTest::newRow("other model, same language") << "TESTLANG31" << true;
        QTest::newRow("other language") << "TESTLANG91" << false;
    }
    void reloadKeepsKeysOfSameLayout()
    {
        QFETCH(QString, model);
        QFETCH(bool, kept);
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("KBD038RGB00");
        // The pointers are copied so the test can tell whether the same button objects survive the
        // reload.
        const QMap<int, SoftKeyboardButCustom *> before = page.m_keyButtons;
        page.setSelectMode(1);
        page.setCaptureFocus(true);
        // Ctrl and A are marked and key 5 is hovered before the reload. The reload must clear the
        // marks, the count and the hover look.
        page.m_keyButtons.value(224)->click();
        page.m_keyButtons.value(4)->click();
        QEvent enter(QEvent::Enter);
        // A plain Enter event is sent to key 5 to give it the hover look.
        QCoreApplication::sendEvent(page.m_keyButtons.value(5), &enter);
        QVERIFY(page.m_keyButtons.value(4)->m_isSoftSelected);
        QCOMPARE(page.m_markedKeys.size(), 2);

        QSignalSpy loaded(&page, SIGNAL(sigSoftKeyboardAlreadyLoad()));
        page.loadKeyboardInfo(model);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(page.m_markedKeys.isEmpty());
        QCOMPARE(page.m_modifierCount, 0);
        // The same language must keep the very same button objects. For another language, only the
        // checks against a fresh page below apply.
        if (kept)
            QCOMPARE(page.m_keyButtons, before);
        // After deferred deletes are flushed, the page's children are exactly the buttons it
        // lists.
        QCOMPARE(rowsTotal(page), page.m_keyButtons.size());

        // A fresh page loading the same model is the reference. Each key of the reloaded page must
        // match it in text, character, geometry and style, unselected and restoring on leave.
        DSoftKeyboardPage fresh;
        fresh.loadKeyboardInfo(model);
        QCOMPARE(page.m_keyNameMap, fresh.m_keyNameMap);
        QCOMPARE(page.m_keyButtons.keys(), fresh.m_keyButtons.keys());
        for (auto it = fresh.m_keyButtons.cbegin(); it != fresh.m_keyButtons.cend(); ++it) {
            const SoftKeyboardButCustom *key = page.m_keyButtons.value(it.key());
            QCOMPARE(key->text(), it.value()->text());
            QCOMPARE(key->m_keyCharacter, it.value()->m_keyCharacter);
            QCOMPARE(key->geometry(), it.value()->geometry());
            QCOMPARE(key->styleSheet(), it.value()->styleSheet());
            QCOMPARE(key->m_isSoftSelected, false);
            QCOMPARE(key->m_isRestoreOnLeave, true);
        }
    }
};

QTEST_MAIN(tst_SoftKeyboard)
#include "tst_softkeyboard.moc"
