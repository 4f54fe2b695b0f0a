// The key-function pages of on-board mode over a simulated wireless keyboard
// with side light: an open page writes only into the key, layer and
// configuration the view shows. A switch of layer or configuration lets go of
// it; the next key selected binds it again.
#include "ArrowWidget.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DSideLightCustomEventPage.h"
#include "DevicePageTestSupport.h"
#include "SoftKeyboardButCustom.h"
#include "onboardProfileMenuToolWidget.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

// A key-function page of on-board mode: the function button that opens it,
// where the panel shows it, and two of its choices with the item each saves
// ("operateType/mode/Value").
struct Editor
{
    QAbstractButton *button = nullptr;
    QWidget *host = nullptr;
    QWidget *page = nullptr;
    QString first;
    QString firstItem;
    QString second;
    QString secondItem;
};

Editor editorOf(DDevicePage &page, const QString &name)
{
    Ui::DDevicePage *ui = page.ui;
    if (name == "KB light")
        return { ui->toolButton_KBLightAbout, ui->page_KeyboardLightAbout, page.m_keyboardLightCustomEventPage,
            "radioButton_StaticMode", "20/1/3", "radioButton_SpeedAdd", "22/1/0" };
    if (name == "keyboard function")
        return { ui->toolButton_KeyConfigFunction, ui->page_KeyConfigFunctionAbout, page.m_keyConfigFunctionPage,
            "radioButton_LockWin", "19/2/1", "radioButton_UnlockWin", "19/2/2" };
    if (name == "side light")
        return { ui->toolButton_SideLightAbout, ui->page_SideLightAbout, page.m_sideLightCustomEventPage,
            "radioButton_BrightnessUp", "31/1/0", "radioButton_SpeedAdd", "32/1/0" };
    return { ui->toolButton_Multimedia, ui->page_Multimedia, page.m_multimediaPage, "radioButton_mute", "3/1/2",
        "radioButton_next", "3/1/4" };
}

// Every key item of the three layer files: "layer/configuration/key" to
// "operateType/mode/Value".
QMap<QString, QString> layerItems(OnboardDevice &kb)
{
    QMap<QString, QString> items;
    for (int layer = 0; layer < 3; ++layer) {
        QFile file(QString::fromStdString(kb.layerPath(layer)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(&file);
        QString config;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = reader.attributes();
            if (reader.name() == QLatin1String("config"))
                config = a.value("index").toString();
            else if (a.hasAttribute("keyCode"))
                items.insert(QStringLiteral("%1/%2/%3").arg(layer).arg(config, a.value("keyCode").toString()),
                    QStringLiteral("%1/%2/%3")
                        .arg(a.value("operateType").toString(), a.value("mode").toString(),
                            a.value("Value").toString()));
        }
    }
    return items;
}

// What changed from one look at the layer files to the next.
QMap<QString, QString> changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QMap<QString, QString> out;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value())
            out.insert(it.key(), it.value());
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            out.insert(it.key(), QStringLiteral("<gone>"));
    }
    return out;
}

// The bytes of the on-board list file and of the three layer files.
QList<QByteArray> fileBytes(OnboardDevice &kb)
{
    QList<QByteArray> out;
    for (const std::string &path : { kb.listPath(), kb.layerPath(0), kb.layerPath(1), kb.layerPath(2) }) {
        QFile file(QString::fromStdString(path));
        out << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>"));
    }
    return out;
}

// Clicks an item of the configuration menu, as the user does.
bool clickMenuItem(DDevicePage &page, const char *label)
{
    page.ui->pushButton_OnboardMoreOperate->click();
    auto *menu = page.m_arrowMenu ? page.m_arrowMenu->findChild<onboardProfileMenuToolWidget *>() : nullptr;
    auto *item = menu ? menu->findChild<QLabel *>(label) : nullptr;
    if (!item)
        return false;
    QTest::mouseRelease(item, Qt::LeftButton);
    return true;
}

void selectKey(DDevicePage &page, int dec) { page.m_onboardPage->m_keyButtonMap.value(dec)->click(); }

} // namespace

class tst_OnboardEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // Key A of the Default layer of configuration 1 is given a function; then
    // the layer or the configuration is switched (the factory reset ends in a
    // switch to the Default layer), and the page, still at hand, is clicked
    // again: nothing is written and no success shown. Key B of the layer and
    // configuration now shown takes the function, and nothing else does.
    // Without a switch the page writes key A once per click, as before.
    void openPageWritesOnlyTheShownKey_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("change");
        for (const char *editor : { "KB light", "keyboard function", "side light", "multimedia" }) {
            for (const char *change : { "none", "layer", "Create New", "Delete", "wheel", "factory reset" })
                QTest::newRow(QByteArray(editor) + ", " + change) << editor << change;
        }
    }
    void openPageWritesOnlyTheShownKey()
    {
        QFETCH(QString, editor);
        QFETCH(QString, change);
        OnboardDevice kb("KBD155BTRGB");
        DDevicePage &page = kb.page();
        // The side light button is offered once the keyboard told its modes.
        QTRY_VERIFY_WITH_TIMEOUT(
            page.m_currentLink && !page.m_currentLink->m_sideLightTypeList.isEmpty(), AnswerWaitMs);
        page.ui->pushButton_OnboardMode->click();
        QCOMPARE(page.m_onboardMode, 1);
        QVERIFY(page.m_onboardPage);
        const Editor e = editorOf(page, editor);
        QVERIFY(e.button->isVisibleTo(&page));
        if (change == "Delete" || change == "wheel") {
            // A second configuration, and back to the first.
            QVERIFY(clickMenuItem(page, "label_CreateNew"));
            QCOMPARE(page.currentOnboardProfileIndex, 2);
            page.ui->comboBox_OnboardProfile->setCurrentIndex(0);
            QCOMPARE(page.currentOnboardProfileIndex, 1);
        }
        QSignalSpy saved(e.page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));

        QMap<QString, QString> before = layerItems(kb);
        selectKey(page, 4);
        e.button->click();
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), e.host);
        e.page->findChild<QRadioButton *>(e.first)->click();
        QCOMPARE(lastNotice(page), QString("Operate successful"));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(changed(before, layerItems(kb)), (QMap<QString, QString> { { "0/1/4", e.firstItem } }));

        if (change == "none") {
            before = layerItems(kb);
            page.showNotice(QString());
            e.page->findChild<QRadioButton *>(e.second)->click();
            QCOMPARE(lastNotice(page), QString("Operate successful"));
            QCOMPARE(saved.count(), 2);
            QCOMPARE(changed(before, layerItems(kb)), (QMap<QString, QString> { { "0/1/4", e.secondItem } }));
            return;
        }

        QString shown = "1/1";
        if (change == "layer") {
            page.ui->pushButton_FN1->click();
            QCOMPARE(page.m_onboardLayer, 1);
        } else if (change == "Create New") {
            QVERIFY(clickMenuItem(page, "label_CreateNew"));
            shown = "0/2";
        } else if (change == "Delete") {
            QVERIFY(clickMenuItem(page, "label_Delete"));
            QCOMPARE(lastNotice(page), QString("Delete config successful"));
            shown = "0/2";
        } else if (change == "factory reset") {
            // It ends on the Default layer, given its preset again.
            page.m_confirmFactoryReset = [] { return true; };
            page.ui->toolButton_RestoreFactorySettings->click();
            QCOMPARE(lastNotice(page), QString("Restore the factory settings successful"));
            shown = "0/1";
        } else {
            QComboBox *box = page.ui->comboBox_OnboardProfile;
            QWheelEvent wheel(QPointF(box->width() / 2, box->height() / 2), box->mapToGlobal(box->rect().center()),
                QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(box, &wheel);
            shown = "0/2";
        }
        QCOMPARE(QStringLiteral("%1/%2").arg(page.m_onboardLayer).arg(page.currentOnboardProfileIndex), shown);
        QVERIFY(!page.m_onboardPage->currentKey());

        // A click on the page left open for key A writes nothing anywhere.
        before = layerItems(kb);
        const QList<QByteArray> bytes = fileBytes(kb);
        page.showNotice(QString());
        e.page->findChild<QRadioButton *>(e.second)->click();
        QVERIFY2(fileBytes(kb) == bytes, qPrintable(QStringList(changed(before, layerItems(kb)).keys()).join(' ')));
        QVERIFY2(lastNotice(page) != QString("Operate successful"), qPrintable(lastNotice(page)));
        QCOMPARE(saved.count(), 1);
        // The panel is back on its default page.
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Default);

        // Key B of the layer and configuration shown takes the function.
        selectKey(page, 5);
        e.button->click();
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), e.host);
        e.page->findChild<QRadioButton *>(e.second)->click();
        QCOMPARE(lastNotice(page), QString("Operate successful"));
        QCOMPARE(saved.count(), 2);
        QCOMPARE(changed(before, layerItems(kb)), (QMap<QString, QString> { { shown + "/5", e.secondItem } }));
    }
};

QTEST_MAIN(tst_OnboardEditors)
#include "tst_onboardeditors.moc"
