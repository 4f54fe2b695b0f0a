// The device page's on-board view over a simulated keyboard: the keys and
// their captions, the layer switch and the help bubble.
#include "ArrowWidget.h"
#include "DChangeKeyPage.h"
#include "DDevicePage.h"
#include "DOnboardPage.h"
#include "DevicePageTestSupport.h"
#include "SoftKeyboardButCustom.h"
#include "DMultimediaPage.h"
#include "onboardExplainDia.h"
#include "onboardKeyboardKeyTool.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "ui_DMultimediaPage.h"
#include "ui_onboardExplainDia.h"
#include "ui_onboardKeyboardKeyTool.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

QString caption(OnboardDevice &kb, int dec)
{
    SoftKeyboardButCustom *key = kb.page().m_onboardPage->m_keyButtonMap.value(dec);
    return key ? key->text() : QStringLiteral("<no key>");
}

void sendTo(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// What the help bubble shown over a key says: the key's label, its
// function's kind and the function; nothing while no bubble is shown.
QStringList bubbleTexts(const DOnboardPage *view)
{
    const ArrowWidget *bubble = view->toolTipBubble();
    const auto *tool = bubble && bubble->isVisible() ? bubble->findChild<onboardKeyboardKeyTool *>() : nullptr;
    if (!tool)
        return {};
    return { tool->ui->label_KeyName->text(), tool->ui->label_FunctionType->text(),
        tool->ui->label_Function->text() };
}

// What the bubble of a key says when the pointer comes to it afresh.
QStringList freshBubbleTexts(DOnboardPage *view, SoftKeyboardButCustom *key)
{
    sendTo(key, QEvent::Leave);
    sendTo(key, QEvent::Enter);
    return bubbleTexts(view);
}

} // namespace

class tst_OnboardCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // On-board mode shows the model's keys with the captions of the current
    // layer; a click reaches the key-function pages.
    void viewShowsModelKeysWithCaptions()
    {
        OnboardDevice kb("KBD155BTRGB");
        kb.page().show();
        kb.enter();
        DOnboardPage *view = kb.page().m_onboardPage;
        QVERIFY(view);
        QVERIFY(view->isVisibleTo(&kb.page()));
        QCOMPARE(view->keyDecList().size(), 132);
        QCOMPARE(view->modelName(), QString("KBD155BTRGB"));
        // Default layer: the QWERTY preset of the first entry.
        QCOMPARE(caption(kb, 4), QString("A"));
        QCOMPARE(caption(kb, 44), kb.page().m_hidKeyNameMap.value(44));
        QVERIFY(!caption(kb, 44).isEmpty());
        // FN layer: the macOS preset.
        kb.page().ui->pushButton_FN->click();
        QCOMPARE(kb.page().m_onboardLayer, 2);
        QCOMPARE(caption(kb, 67), QString("Mute"));
        QCOMPARE(caption(kb, 63), QString("Brightness +"));
        QCOMPARE(caption(kb, 4), QString("A"));
        // FN1 layer: only the Fn key has an item.
        kb.page().ui->pushButton_FN1->click();
        QCOMPARE(caption(kb, 4), QString());
        QCOMPARE(caption(kb, -10), QString("Fn"));

        kb.page().m_selectPage = 1;
        view->m_keyButtonMap.value(4)->click();
        QCOMPARE(kb.page().m_onboardSelectedKeyDec, 4);
        QCOMPARE(kb.page().m_changeKeyPage->m_keyDec, 4);
    }

    // A layer switch drops the selected key before the captions change.
    void layerSwitchClearsSelection()
    {
        OnboardDevice kb("KBD155BTRGB");
        kb.enter();
        DOnboardPage *view = kb.page().m_onboardPage;
        SoftKeyboardButCustom *key = view->m_keyButtonMap.value(4);
        key->click();
        QCOMPARE(view->currentKey(), key);
        QCOMPARE(kb.page().m_onboardSelectedKeyDec, 4);
        kb.page().ui->pushButton_FN1->click();
        QVERIFY(!view->currentKey());
        QVERIFY(!key->m_isOnboardSelected);
        QCOMPARE(kb.page().m_onboardSelectedKeyDec, -1);
        QVERIFY(kb.page().m_onboardSelectedKeyChar.isEmpty());
        kb.page().on_pushButton_Fn1Key_clicked();
        QCOMPARE(lastNotice(kb.page()), QString("Please select one Key first!"));
    }

    void captionFollowsSavedFunction()
    {
        OnboardDevice kb("KBD155BTRGB");
        kb.enter();
        kb.page().onCurIndexChangedOn_board(1);
        kb.xml().addKeyItem(kb.layerPath(1), "1", "5", "B", "21", "1", "1", "1");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "6", "C", "6", "1", "1", "hello");
        kb.xml().addKeyItem(kb.layerPath(1), "1", "999", "?", "0", "1", "1", "4");
        kb.page().onCurIndexChangedOn_board(1);
        QCOMPARE(caption(kb, 5), QString("Brightness -"));
        QCOMPARE(caption(kb, 6), QString());
    }

    // "Set FN1" and "Empty" show the key's new function at once, on the key
    // and in the text its help bubble shows.
    void setFn1AndEmptyShowOnTheKey()
    {
        OnboardDevice kb("KBD155BTRGB");
        kb.enter();
        DDevicePage &page = kb.page();
        SoftKeyboardButCustom *a = page.m_onboardPage->m_keyButtonMap.value(4);
        SoftKeyboardButCustom *b = page.m_onboardPage->m_keyButtonMap.value(5);
        QVERIFY(a && b);
        QCOMPARE(caption(kb, 4), QString("A"));
        a->click();
        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(lastNotice(page), QString("Set FN1 key successful"));
        const QString fn1Text = a->m_functionText;
        const QString fn1Caption = caption(kb, 4);
        QVERIFY(fn1Caption != QString("A"));
        QCOMPARE(a->m_functionType, 0);
        // What a fresh look at the layer shows.
        page.updateOnboardKeyTexts();
        QCOMPARE(caption(kb, 4), fn1Caption);
        QCOMPARE(a->m_functionText, fn1Text);

        // Emptying the FN1 key, and a plain key.
        for (SoftKeyboardButCustom *key : { a, b }) {
            page.m_onboardSelectedKeyDec = key->m_keyDec;
            page.onEmptyForKey();
            QCOMPARE(lastNotice(page), QString("Empty the key successful"));
            QCOMPARE(key->text(), QString());
            QCOMPARE(key->m_functionText, QString());
            QCOMPARE(key->m_functionType, -1);
        }
        QCOMPARE(kb.item(0, 1, "5").keyCode, "");
    }

    // The help bubble shown over a key tells what the key does after each
    // change made while the pointer rests on it: Set FN1, Empty from the
    // key's own menu, a function page's choice and a layer preset. It says
    // what a fresh look at the key says.
    void hoverBubbleFollowsTheKey()
    {
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        page.show();
        kb.enter();
        DOnboardPage *view = page.m_onboardPage;
        SoftKeyboardButCustom *a = view->m_keyButtonMap.value(4);
        QVERIFY(a);
        a->click();
        QCOMPARE(page.m_onboardSelectedKeyDec, 4);
        sendTo(a, QEvent::Enter);
        QCOMPARE(bubbleTexts(view), (QStringList { "A", "Remap key", "A" }));

        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(lastNotice(page), QString("Set FN1 key successful"));
        QCOMPARE(bubbleTexts(view), (QStringList { "A", "Remap key", "FN1" }));
        QCOMPARE(freshBubbleTexts(view, a), bubbleTexts(view));

        // Empty, chosen from the menu the right button opens on the key.
        bool emptied = false;
        QTimer::singleShot(0, &page, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menu->actions().first()->trigger();
                menu->close();
                emptied = true;
            }
        });
        QTest::mousePress(a, Qt::RightButton);
        QTest::mouseRelease(a, Qt::RightButton);
        QVERIFY(emptied);
        QCOMPARE(lastNotice(page), QString("Empty the key successful"));
        QCOMPARE(a->text(), QString());
        QVERIFY(view->toolTipBubble());
        QCOMPARE(bubbleTexts(view), (QStringList { "A", "Default", "Empty" }));
        QCOMPARE(freshBubbleTexts(view, a), bubbleTexts(view));

        // A multimedia function: on-board the choice is saved at once.
        page.ui->toolButton_Multimedia->click();
        QCOMPARE(page.m_multimediaPage->m_keyDec, 4);
        page.m_multimediaPage->ui->radioButton_mute->click();
        QCOMPARE(a->m_functionType, 3);
        QCOMPARE(bubbleTexts(view), (QStringList { "A", "Multimedia", a->m_functionText }));
        QVERIFY(!a->m_functionText.isEmpty());
        QCOMPARE(freshBubbleTexts(view, a), bubbleTexts(view));

        // A layer preset gives the key its letter again.
        page.onConfigMac();
        QCOMPARE(bubbleTexts(view), (QStringList { "A", "Remap key", "A" }));
        QCOMPARE(freshBubbleTexts(view, a), bubbleTexts(view));

        sendTo(a, QEvent::Leave);
        QVERIFY(bubbleTexts(view).isEmpty());
    }

    // A device change while the right-click menu of a key is open: the view
    // under the menu stays until the menu is gone, and "Empty" chosen after
    // the change empties nothing.
    void deviceChangeUnderTheKeyMenu()
    {
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        const int other = hidsim::plug(hidsim::model("KBD100RGB"));
        QVERIFY(!page.updateHidDeviceList(records({ kb.id, other })));
        page.hidDeviceConnectChanged(true, "hidPath");
        QCOMPARE(page.m_deviceItemList.size(), 2);
        page.onHomePageDeviceItemClicked(QString::fromStdString(hidsim::path(kb.id)));
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD155BTRGB"));
        page.show();
        kb.enter();
        const std::string layer = kb.layerPath(0);
        QPointer<DOnboardPage> view = page.m_onboardPage;
        QVERIFY(view);
        SoftKeyboardButCustom *key = view->m_keyButtonMap.value(4);
        bool menuSeen = false;
        bool viewKeptUnderMenu = false;
        QTimer::singleShot(0, &page, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menuSeen = menu != nullptr;
            page.onHomePageDeviceItemClicked(QString::fromStdString(hidsim::path(other)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            viewKeptUnderMenu = !view.isNull();
            if (menu) {
                menu->actions().first()->trigger();
                menu->close();
            }
        });
        QTest::mousePress(key, Qt::RightButton);
        QVERIFY(menuSeen);
        QVERIFY(viewKeptUnderMenu);
        QCOMPARE(QString::fromUtf8(page.m_currentHidInfo.hidName), QString("KBD100RGB"));
        QVERIFY(!page.m_onboardPage);
        QVERIFY(lastNotice(page) != QString("Empty the key successful"));
        customKeyInfo info {};
        QVERIFY(kb.xml().readKeyItem(layer, "1", "4", info));
        QCOMPARE(QByteArray(info.Value), QByteArray("4"));
        QTRY_VERIFY(view.isNull());
    }

    // Hovering the "?" shows the help panel on its layer page; leaving hides it.
    void helpBubble()
    {
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        page.show();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(page.ui->toolButton_Explain, &enter);
        QVERIFY(page.m_arrowMenu && page.m_arrowMenu->isVisible());
        QCOMPARE(page.m_arrowMenu->size(), QSize(460, 510));
        QCOMPARE(page.m_arrowMenu->startPos(), 408);
        // It covers the icon: the pointer must go through it to the icon.
        QCOMPARE(page.m_arrowMenu->opening(), ArrowWidget::Opening::ByHover);
        QVERIFY(page.m_arrowMenu->windowFlags().testFlag(Qt::WindowTransparentForInput));
        auto *help = page.m_arrowMenu->findChild<onboardExplainDia *>();
        QVERIFY(help);
        QCOMPARE(help->size(), QSize(430, 470));
        QCOMPARE(help->ui->stackedWidget->currentWidget(), help->ui->page_2);
        QCOMPARE(help->ui->label_Title03->text(), QString("Layers:"));
        QVERIFY(help->ui->label_AppMode->height() >= 90);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(page.ui->toolButton_Explain, &leave);
        QVERIFY(!page.m_arrowMenu->isVisible());
    }
};

QTEST_MAIN(tst_OnboardCaptions)
#include "tst_onboardcaptions.moc"
