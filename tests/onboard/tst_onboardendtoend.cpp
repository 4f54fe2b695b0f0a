// On-board mode from the user's side with a simulated wireless keyboard:
// choose the FN1 layer, select a key, give it functions through the on-board
// pages of the key-function menu, download, and find the functions in the
// keyboard's FN1 layer and nowhere else.
#include "DDevicePage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DOnboardPage.h"
#include "DevicePageTestSupport.h"
#include "SoftKeyboardButCustom.h"
#include "hidsim.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "ui_DKeyConfigFunctionPage.h"

#include <QRadioButton>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

QList<int> entryOf(const std::vector<uint8_t> &layer, int position)
{
    const size_t at = static_cast<size_t>(position) * 4;
    if (position < 0 || layer.size() < at + 4)
        return {};
    return { layer[at], layer[at + 1], layer[at + 2], layer[at + 3] };
}

} // namespace

class tst_OnboardEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    void keyFunctionReachesTheKeyboardLayer()
    {
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        page.ui->pushButton_OnboardMode->click();
        QCOMPARE(page.m_onboardMode, 1);
        QVERIFY(page.ui->toolButton_KeyConfigFunction->isVisibleTo(&page));
        QVERIFY(page.ui->toolButton_KBLightAbout->isVisibleTo(&page));

        page.ui->pushButton_FN1->click();
        QCOMPARE(page.m_onboardLayer, 1);
        // Keys are chosen on the on-board view, which shows the model's keys.
        QVERIFY(page.m_onboardPage);
        QTRY_VERIFY_WITH_TIMEOUT(
            page.m_onboardPage->m_keyButtonMap.value(4) && page.m_onboardPage->m_keyButtonMap.value(5), AnswerWaitMs);
        page.m_onboardPage->m_keyButtonMap.value(4)->click();
        page.ui->toolButton_KeyConfigFunction->click();
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_KeyConfigFunctionAbout);
        QVERIFY(!page.m_keyConfigFunctionPage->ui->pushButton_OK->isVisibleTo(page.m_keyConfigFunctionPage));
        page.m_keyConfigFunctionPage->ui->radioButton_LockWin->click();
        QCOMPARE(lastNotice(page), QString("Operate successful"));

        page.m_onboardPage->m_keyButtonMap.value(5)->click();
        page.ui->toolButton_KBLightAbout->click();
        page.m_keyboardLightCustomEventPage->findChild<QRadioButton *>("radioButton_SpeedLessen")->click();

        QCOMPARE(kb.item(1, 1, "4").operateType, "19");
        QCOMPARE(kb.item(1, 1, "5").operateType, "22");
        QCOMPARE(QString(kb.item(0, 1, "4").operateType), QString(kb.item(2, 1, "4").operateType));
        QVERIFY(QString(kb.item(0, 1, "4").operateType) != QString("19"));

        page.ui->toolButton_OnboardDownload->click();
        QCOMPARE(lastNotice(page), QString("Download config successful"));
        const QList<int> keys = page.m_onboardPage->keyDecList();
        const auto data = hidsim::spec(kb.id).data;
        // FN1 goes out with layer code 1, Default with 0 and FN with 3.
        QCOMPARE(entryOf(data.at("onboardLayer1"), keys.indexOf(4)), (QList<int> { 17, 2, 1, 0 }));
        QCOMPARE(entryOf(data.at("onboardLayer1"), keys.indexOf(5)), (QList<int> { 4, 1, 0, 0 }));
        QVERIFY(entryOf(data.at("onboardLayer0"), keys.indexOf(4)).value(0) != 17);
        QVERIFY(entryOf(data.at("onboardLayer3"), keys.indexOf(4)).value(0) != 17);
    }

    // The on-board function buttons are offered on wireless keyboards only,
    // also after a change of language.
    void functionButtonsOnWirelessKeyboardsOnly_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wired") << "KBD100RGB" << false;
        QTest::newRow("wireless") << "KBD155BTRGB" << true;
    }
    void functionButtonsOnWirelessKeyboardsOnly()
    {
        QFETCH(QString, model);
        QFETCH(bool, shown);
        OnboardDevice kb(model.toLatin1().constData());
        DDevicePage &page = kb.page();
        kb.enter();
        QCOMPARE(page.ui->toolButton_KeyConfigFunction->isVisibleTo(&page), shown);
        page.updataAllUI();
        QCOMPARE(page.ui->toolButton_KeyConfigFunction->isVisibleTo(&page), shown);
        QCOMPARE(page.ui->toolButton_KBLightAbout->isVisibleTo(&page), shown);
    }
};

QTEST_MAIN(tst_OnboardEndToEnd)
#include "tst_onboardendtoend.moc"
