// On-board configuration names stay unique, so that each configuration can
// be chosen in the combo box and deleted; an imported configuration takes one
// index in the list and in all three layer files.
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "IndexNameList.h"
#include "tst_onboard_support.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

QStringList comboTexts(DDevicePage &page)
{
    QStringList out;
    for (int i = 0; i < page.ui->comboBox_OnboardProfile->count(); ++i)
        out << page.ui->comboBox_OnboardProfile->itemText(i);
    return out;
}

} // namespace

class tst_OnboardConfigNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { OnboardDevice::clearUserConfig(); }

    // A rename to a name another configuration bears is refused; a rename to
    // the configuration's own name is not.
    void renameRefusesTakenName()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        page.onProfileCreateNew();
        kb.rename(2, "NewConfig1");
        QCOMPARE(lastNotice(page), QString("Config name already exists"));
        QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardModifyName);
        QCOMPARE(kb.listNames(), (QStringList { "1=NewConfig1", "2=NewConfig2" }));
        QCOMPARE(comboTexts(page), (QStringList { "NewConfig1", "NewConfig2" }));
        kb.rename(2, "NewConfig2");
        QCOMPARE(lastNotice(page), QString("Modify config name successful"));
        kb.rename(2, "Work");
        QCOMPARE(kb.listNames(), (QStringList { "1=NewConfig1", "2=Work" }));
    }

    // Create and import number a name that is already taken.
    void createAndImportNumberTakenNames()
    {
        QTemporaryDir folder;
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        kb.rename(1, "NewConfig2");
        page.onProfileCreateNew();
        QCOMPARE(kb.listNames(), (QStringList { "1=NewConfig2", "2=NewConfig2 (2)" }));
        kb.rename(2, "NewConfig3");
        page.m_chooseExportFolder = [&] { return folder.path(); };
        page.onProfileExport();
        page.m_chooseImportFile = [&] { return folder.path() + "/NewConfig3.xml"; };
        page.onProfileImport();
        QCOMPARE(lastNotice(page), QString("Import profile successful"));
        QCOMPARE(kb.listNames(), (QStringList { "1=NewConfig2", "2=NewConfig3", "3=NewConfig3 (2)" }));
        // Every configuration can be chosen by its name.
        for (int index : { 1, 2, 3 }) {
            kb.makeCurrent(index);
            QCOMPARE(page.currentOnboardProfileIndex, index);
        }
    }

    // Layer files that hold an index the list does not (edited by hand): the
    // imported configuration still takes one index everywhere.
    void importTakesOneIndexEverywhere()
    {
        QTemporaryDir folder;
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        kb.xml().addKeyItem(kb.layerPath(2), "1", "4", "A", "0", "1", "1", "7");
        page.m_chooseExportFolder = [&] { return folder.path(); };
        page.onProfileExport();
        kb.xml().addProfile(kb.layerPath(1), "5", "Profile5", "", "", 0);
        page.m_chooseImportFile = [&] { return folder.path() + "/NewConfig1.xml"; };
        page.onProfileImport();
        QCOMPARE(kb.listNames(), (QStringList { "1=NewConfig1", "6=NewConfig6" }));
        QCOMPARE(kb.layerIndices(0), (QStringList { "1", "6" }));
        QCOMPARE(kb.layerIndices(1), (QStringList { "1", "5", "6" }));
        QCOMPARE(kb.layerIndices(2), (QStringList { "1", "6" }));
        QCOMPARE(kb.item(2, 6, "4").Value, "7");
    }

    // A list file that already names two configurations alike: both are
    // offered under different names, and each can be chosen and deleted.
    void storedDuplicateNamesAreNumbered()
    {
        OnboardDevice kb("KBD100RGB");
        kb.enter();
        DDevicePage &page = kb.page();
        page.onProfileCreateNew();
        QVERIFY(kb.xml().renameElement(kb.listPath(), "1", "Work"));
        QVERIFY(kb.xml().renameElement(kb.listPath(), "2", "Work"));
        kb.enter();
        QCOMPARE(comboTexts(page), (QStringList { "Work", "Work (2)" }));
        QCOMPARE(kb.listNames(), (QStringList { "1=Work", "2=Work (2)" }));
        kb.makeCurrent(2);
        QCOMPARE(page.currentOnboardProfileIndex, 2);
        page.onProfileDelete();
        QCOMPARE(kb.listNames(), QStringList { "1=Work" });
        QCOMPARE(page.currentOnboardProfileIndex, 1);
    }
};

QTEST_MAIN(tst_OnboardConfigNames)
#include "tst_onboardconfignames.moc"
