// The configuration and layer menus of the device page's on-board bars over a
// simulated keyboard: their items and what each item does to the files.
#include "ArrowWidget.h"
#include "DChangeKeyPage.h"
#include "DDevicePage.h"
#include "DOnboardPage.h"
#include "DevicePageTestSupport.h"
#include "SoftKeyboardButCustom.h"
#include "onboardExplainDia.h"
#include "onboardProfileMenuToolWidget.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "ui_onboardExplainDia.h"
#include "ui_onboardProfileMenuToolWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

// The menu in the page's current pop-up.
onboardProfileMenuToolWidget *openMenu(DDevicePage &page)
{
    // Yields null when the page has no pop-up yet, so callers can QVERIFY the pointer; findChild
    // searches all of the pop-up's descendants, not just its direct children.
    return page.m_arrowMenu ? page.m_arrowMenu->findChild<onboardProfileMenuToolWidget *>() : nullptr;
}

// Only labels visible relative to the menu count, which also works for a menu that is never shown
// on screen (menuVariants). The list keeps findChildren's order, and the expected lists in the
// tests are compared in that order.
QStringList visibleItems(onboardProfileMenuToolWidget *menu)
{
    QStringList items;
    for (QLabel *label : menu->findChildren<QLabel *>()) {
        if (label->isVisibleTo(menu))
            items << label->text();
    }
    return items;
}

// Sends a release with no press before it, so a test that passes relies on the menu items reacting
// to the release alone.
void release(QWidget *label, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(label, button);
}

// A missing key button gives a readable placeholder instead of a null dereference, so a failing
// QCOMPARE shows what went wrong.
QString caption(OnboardDevice &kb, int dec)
{
    SoftKeyboardButCustom *key = kb.page().m_onboardPage->m_keyButtonMap.value(dec);
    return key ? key->text() : QStringLiteral("<no key>");
}

} // namespace

class tst_OnboardMenus : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function, so the device models are in place for every row.
    void initTestCase() { installDeviceModels(); }
    // Runs before each test function and each data row, so no row sees configuration files written
    // by an earlier one.
    void init() { OnboardDevice::clearUserConfig(); }

    // Which items each menu offers, by model and device type.
    void menuItems_data()
    {
        // A layerMenu of false means the configuration menu.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("layerMenu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("height");
        // The heights follow the item count: five visible items give 210 and the wired layer menu,
        // which lacks FN, gives 180, or 30 less for one item fewer.
        QTest::newRow("configuration menu")
            << "KBD155BTRGB" << false << QStringList { "Create New", "Export", "Import", "Delete", "Modify Name" }
            << 210;
        QTest::newRow("layer menu, wireless")
            << "KBD155BTRGB" << true << QStringList { "QWERTY", "Mac", "Dvorak", "FN", "Clean layer" } << 210;
        QTest::newRow("layer menu, wired")
            << "KBD100RGB" << true << QStringList { "QWERTY", "Mac", "Dvorak", "Clean layer" } << 180;
    }
    void menuItems()
    {
        QFETCH(QString, model);
        QFETCH(bool, layerMenu);
        QFETCH(QStringList, items);
        QFETCH(int, height);
        OnboardDevice kb(model.toLatin1().constData());
        kb.enter();
        // pushButton_OnboardConfigMoreOperate opens the layer menu and
        // pushButton_OnboardMoreOperate opens the configuration menu, as the item lists in the
        // rows show.
        if (layerMenu)
            kb.page().ui->pushButton_OnboardConfigMoreOperate->click();
        else
            kb.page().ui->pushButton_OnboardMoreOperate->click();
        onboardProfileMenuToolWidget *menu = openMenu(kb.page());
        QVERIFY(menu);
        QVERIFY(kb.page().m_arrowMenu->isVisible());
        // The pop-up is always 200 wide; only its height depends on the row.
        QCOMPARE(kb.page().m_arrowMenu->size(), QSize(200, height));
        QCOMPARE(visibleItems(menu), items);
    }

    void menuVariants()
    {
        // Built with no device page: the constructor argument, setMenuType and setFnItemVisible
        // alone decide which labels are visible. Here Mac and Dvorak drop out, and in the second
        // menu Restore appears.
        onboardProfileMenuToolWidget fewPresets(2);
        fewPresets.setMenuType(2);
        fewPresets.setFnItemVisible(3);
        QCOMPARE(visibleItems(&fewPresets), (QStringList { "QWERTY", "FN", "Clean layer" }));
        onboardProfileMenuToolWidget other(1);
        other.setMenuType(7);
        QCOMPARE(visibleItems(&other), (QStringList { "Create New", "Export", "Import", "Delete", "Restore", "Modify Name" }));
    }

    // Each menu item, released with any button, hides the menu and changes
    // the files as its operation does.
    void menuItemChangesFiles_data()
    {
        QTest::addColumn<bool>("layerMenu");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("notice");
        // The notice column is the exact text lastNotice must return. The rename row expects an
        // empty one because it only opens a page.
        QTest::newRow("create") << false << "label_CreateNew" << "Create new config successful";
        QTest::newRow("export") << false << "label_Export" << "Export profile successful";
        QTest::newRow("import") << false << "label_Import" << "Import profile successful";
        QTest::newRow("delete") << false << "label_Delete" << "Delete config successful";
        QTest::newRow("rename") << false << "label_ModifyNanme" << "";
        QTest::newRow("QWERTY") << true << "label_QWERTY" << "Fast config successful";
        QTest::newRow("Mac") << true << "label_Mac" << "Fast config successful";
        QTest::newRow("Dvorak") << true << "label_Dvorak" << "Fast config successful";
        QTest::newRow("FN") << true << "label_FN" << "Fast config successful";
        QTest::newRow("clean layer") << true << "label_CleanLayer" << "Clean layer successful";
    }
    void menuItemChangesFiles()
    {
        QFETCH(bool, layerMenu);
        QFETCH(QString, label);
        QFETCH(QString, notice);
        // folder is declared before kb, so it is destroyed after the page whose lambdas below
        // capture it by reference.
        QTemporaryDir folder;
        OnboardDevice kb("KBD155BTRGB");
        kb.enter();
        DDevicePage &page = kb.page();
        // These hooks stand in for the folder, file and confirmation dialogs with fixed answers,
        // so no modal dialog can block a row.
        page.m_chooseExportFolder = [&] { return folder.path(); };
        page.m_chooseImportFile = [&] { return folder.filePath("Saved.xml"); };
        page.m_confirmKeepFn1 = [] { return false; };
        page.m_confirmReplaceExport = [] { return true; };
        // Common starting state: configuration 1 is named Saved and exported to Saved.xml (which
        // the import row reads back), then a second configuration NewConfig2 is created and 1 is
        // made current again. Create therefore expects three configurations, and deleting 1 leaves
        // only 2.
        kb.rename(1, "Saved");
        page.onProfileExport();
        page.onProfileCreateNew();
        kb.makeCurrent(1);
        // The FN1 layer is edited through the layer menu.
        if (layerMenu)
            page.ui->pushButton_FN1->click();
        // Clears the notice so lastNotice reports only what the menu item did. Without this, the
        // rename row would see the notice left by the setup steps.
        page.showNotice(QString());

        if (layerMenu)
            page.ui->pushButton_OnboardConfigMoreOperate->click();
        else
            page.ui->pushButton_OnboardMoreOperate->click();
        onboardProfileMenuToolWidget *menu = openMenu(page);
        QVERIFY(menu);
        auto *item = menu->findChild<QLabel *>(label);
        QVERIFY(item);
        // Export is released with the right button to show that any button triggers an item.
        release(item, label == "label_Export" ? Qt::RightButton : Qt::LeftButton);
        QVERIFY(!page.m_arrowMenu->isVisible());
        QCOMPARE(lastNotice(page), notice);

        // The data tag picks the checks below, so it must match the row names in
        // menuItemChangesFiles_data exactly.
        const QString row = QTest::currentDataTag();
        if (row == "create") {
            QCOMPARE(kb.listNames(), (QStringList { "1=Saved", "2=NewConfig2", "3=NewConfig3" }));
            QCOMPARE(page.currentOnboardProfileIndex, 3);
        } else if (row == "export") {
            IndexNameList pairs;
            kb.xml().readProfileList(folder.filePath("Saved.xml").toStdString(), pairs);
            QCOMPARE(int(pairs.size()), 3);
            QCOMPARE(kb.xml().findElement(folder.filePath("Saved.xml").toStdString(), "1") != nullptr, true);
        } else if (row == "import") {
            QCOMPARE(kb.listNames(), (QStringList { "1=Saved", "2=NewConfig2", "3=NewConfig3" }));
            QCOMPARE(kb.layerIndices(0), (QStringList { "1", "2", "3" }));
            QCOMPARE(kb.item(0, 3, "4").Value, "4");
        } else if (row == "delete") {
            QCOMPARE(kb.listNames(), QStringList { "2=NewConfig2" });
            QCOMPARE(kb.layerIndices(0), QStringList { "2" });
            QCOMPARE(page.currentOnboardProfileIndex, 2);
        } else if (row == "rename") {
            QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardModifyName);
            QCOMPARE(page.ui->lineEdit_OnboardModifyProfileName->text(), QString("Saved"));
            QCOMPARE(kb.listNames(), (QStringList { "1=Saved", "2=NewConfig2" }));
        } else if (row == "clean layer") {
            // After cleaning, the FN1 layer (layer 1) holds a single key code, while layer 0 keeps
            // all 132.
            QCOMPARE(kb.keyCodes(1), QStringList { "-10" });
            QCOMPARE(kb.keyCodes(0).size(), 132);
        } else {
            // Presets: the FN1 layer of configuration 1 takes the preset's keys.
            const QMap<QString, QStringList> expected {
                { "QWERTY", { "227", "20", "67" } },
                { "Mac", { "226", "20", "67" } },
                { "Dvorak", { "227", "52", "67" } },
            };
            QCOMPARE(kb.keyCodes(1).size(), 132);
            if (row == "FN") {
                QCOMPARE(kb.item(1, 1, "67").operateType, "3");
            } else {
                QCOMPARE(QString(kb.item(1, 1, "227").Value), expected[row][0]);
                QCOMPARE(QString(kb.item(1, 1, "20").Value), expected[row][1]);
                QCOMPARE(QString(kb.item(1, 1, "67").Value), expected[row][2]);
            }
            // Key 4 on the on-board view still shows "A" after a preset.
            QCOMPARE(caption(kb, 4), QString("A"));
            // Other configurations are left alone.
            QCOMPARE(kb.item(1, 2, "4").keyCode, "");
        }
    }

};

QTEST_MAIN(tst_OnboardMenus)
#include "tst_onboardmenus.moc"
