// The button of the on-screen keyboard (kind 0) and of the on-board view
// (kind 1): texts, looks by state, pointer and right-click reports.

#include "SoftKeyboardButCustom.h"

#include <QtTest>

namespace {

// Sends a bare event of the given type synchronously, which is enough to drive the button's enter
// and leave handling.
void sendEvent(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

// The selected look is read from the style sheet: a full 1px border for kind 1 and a 1px bottom
// border for kind 0.
bool looksSelected(const SoftKeyboardButCustom &b)
{
    return b.styleSheet().contains(
        b.m_buttonKind == 1 ? QLatin1String("border: 1px solid") : QLatin1String("border-bottom: 1px solid"));
}

} // namespace

class TstSoftKeyButton : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << 0 << 4 << "A" << QString() << "A";
        // 7& shows as 7&&, because a single & in a Qt button text marks a shortcut and would not
        // be shown.
        QTest::newRow("seven") << 0 << 36 << "7&" << QString() << "7&&";
        // On kind 1 the label Right Alt is shown as Alt.
        QTest::newRow("right alt") << 1 << 230 << "Right Alt" << QString() << "Alt";
        // Usage 144 shows Korean/English whatever label it is given.
        QTest::newRow("korean") << 0 << 144 << "x" << QString() << "Korean/English";
        // Function text has its & doubled only on kind 1. Kind 0 shows the function text exactly
        // as given.
        QTest::newRow("on-board function with ampersand") << 1 << 4 << "A"
                                                          << "7&"
                                                          << "7&&";
        QTest::newRow("on-screen function kept") << 0 << 4 << "A"
                                                 << "7&"
                                                 << "7&";
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(int, usage);
        QFETCH(QString, label);
        QFETCH(QString, function);
        QFETCH(QString, shown);
        SoftKeyboardButCustom b(kind);
        b.setKeyInfo(usage, label);
        QCOMPARE(b.m_keyCharacter, label);
        // The function is set only for rows that have one. Afterwards, a call with an empty text
        // must clear the shown text for every row.
        if (!function.isEmpty())
            b.setKeyFunction(1, 2, function);
        QCOMPARE(b.text(), shown);
        b.setKeyFunction(1, 2, QString());
        QCOMPARE(b.text(), QString());
    }

    void looks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("restoreOnLeave");
        QTest::addColumn<bool>("selectedAfterLeave");
        // Enter always gives the selected look. After Leave, kind 0 keeps it only with status 1
        // and restoreOnLeave off, while kind 1 keeps it whenever status is 1.
        QTest::newRow("on-screen marked key keeps its look") << 0 << 1 << false << true;
        QTest::newRow("on-screen unmarked key restored") << 0 << 0 << true << false;
        QTest::newRow("on-screen status 1 with restore") << 0 << 1 << true << false;
        QTest::newRow("on-board selected key keeps its frame") << 1 << 1 << true << true;
        QTest::newRow("on-board unselected key loses it") << 1 << 0 << true << false;
    }

    void looks()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(bool, restoreOnLeave);
        QFETCH(bool, selectedAfterLeave);
        SoftKeyboardButCustom b(kind);
        b.setRestoreOnLeave(restoreOnLeave);
        b.setKeyStatus(status);
        sendEvent(&b, QEvent::Enter);
        QVERIFY(looksSelected(b));
        sendEvent(&b, QEvent::Leave);
        QCOMPARE(looksSelected(b), selectedAfterLeave);
        // A theme change keeps the state, in the new colours.
        b.setThemeStyleSheet(QStringLiteral("1,2,3"), QStringLiteral("4,5,6"), QStringLiteral("7,8,9"));
        // The third colour appears in every state and the second only while the button is
        // selected, checked against the selected flag of the button's kind.
        QVERIFY(b.styleSheet().contains(QLatin1String("rgb(7,8,9)")));
        const bool selected = kind == 1 ? b.m_isOnboardSelected : b.m_isSoftSelected;
        QCOMPARE(b.styleSheet().contains(QLatin1String("rgb(4,5,6)")), selected);
    }

    void colouredStatuses()
    {
        SoftKeyboardButCustom soft(0);
        // Status 3 gives kind 0 the green #22ba20. Kind 1 ignores status 3 and keeps its style
        // sheet unchanged.
        soft.setKeyStatus(3);
        QVERIFY(soft.styleSheet().contains(QLatin1String("#22ba20")));
        SoftKeyboardButCustom board(1);
        const QString before = board.styleSheet();
        board.setKeyStatus(3);
        QCOMPARE(board.styleSheet(), before);
    }

    void pointerAndRightClick()
    {
        SoftKeyboardButCustom soft(0);
        soft.setKeyInfo(4, QStringLiteral("A"));
        QSignalSpy softRight(&soft, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
        QSignalSpy softEnter(&soft, &SoftKeyboardButCustom::sigCustomButMouseEnter);
        sendEvent(&soft, QEvent::Enter);
        QTest::mousePress(&soft, Qt::RightButton);
        // Kind 0 emits neither a right-click signal nor an enter signal.
        QCOMPARE(softRight.count(), 0);
        QCOMPARE(softEnter.count(), 0);

        SoftKeyboardButCustom board(1);
        board.setKeyInfo(230, QStringLiteral("Right Alt"));
        QSignalSpy right(&board, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
        QSignalSpy enter(&board, &SoftKeyboardButCustom::sigCustomButMouseEnter);
        QSignalSpy leave(&board, &SoftKeyboardButCustom::sigCustomButMouseLeave);
        sendEvent(&board, QEvent::Enter);
        sendEvent(&board, QEvent::Leave);
        QTest::mousePress(&board, Qt::RightButton);
        // Kind 1 reports enter, leave and the right-click. The right-click carries usage 230 and
        // the label as set, not the shown Alt.
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toInt(), 230);
        QCOMPARE(right.at(0).at(1).toString(), QStringLiteral("Right Alt"));
    }

    void enterNotch()
    {
        SoftKeyboardButCustom b(1);
        b.setKeySize(60, 50);
        b.setEnterKeyNotch(9, 23);
        QCOMPARE(b.size(), QSize(60, 50));
        // The rest sizes are the key size minus the notch: 60 - 9 = 51 and 50 - 23 = 27, while the
        // button itself stays 60 x 50.
        QCOMPARE(b.m_notchRestWidth, 51);
        QCOMPARE(b.m_notchRestHeight, 27);
    }
};

QTEST_MAIN(TstSoftKeyButton)
#include "tst_softkeybutton.moc"
