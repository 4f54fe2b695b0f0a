// How often the device page and its device link parse the profile file: at
// most once when the page opens on a keyboard, at most once for a profile
// switch, never for a key report, and not at all after a key edit, which
// writes the file once; a file changed by another program is read anew.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DCustomEventListItem.h"
#include "DCustomEventListPage.h"
#include "DCustomEventWidget.h"
#include "DDevicePage.h"
#include "FlowLayout.h"
#include "DevicePageTestSupport.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace DevicePageTestSupport;

namespace {

const int Profiles = 4;

// A profile file with every letter and digit key assigned in each profile,
// put in place as another program would (the store has not seen it).
void installProfileFile(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString made = path + ".made";
    {
        xmlInterface xml;
        QVERIFY(LinkTestSupport::createProfileFile(xml, made, Profiles, 0));
        for (int p = 1; p <= Profiles; ++p) {
            for (int code = 0x04; code <= 0x27; ++code)
                LinkTestSupport::setKeyItem(xml, made, p, code, 0, QString::number(0x04 + (code + p) % 0x20), 1, 1);
        }
    }
    QVERIFY(QFile::rename(made, path));
}

int parses(const QString &path) { return xmlInterface::parseCount(path.toStdString()); }

int rows(DDevicePage &page) { return page.m_customEventListPage->m_customEventWidget->m_flowLayout->count(); }

// Rows of the key list, none when it was never filled.
QStringList rowTexts(DDevicePage &page)
{
    QStringList texts;
    const DCustomEventWidget *grid = page.m_customEventListPage->m_customEventWidget;
    for (int i = 0; grid && i < grid->m_flowLayout->count(); ++i)
        texts << static_cast<DCustomEventListItem *>(grid->m_flowLayout->itemAt(i)->widget())->functionText();
    return texts;
}

} // namespace

class tst_DeviceParses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void keyboardPage()
    {
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        const QString path = profilePathOf(id);
        installProfileFile(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(parses(path), 0);

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ id }));
        QVERIFY(page.m_currentLink);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        QCOMPARE(parses(path), 1);

        // The key list of the current profile, one row per key.
        page.onCurIndexChangedOperate(1);
        QCOMPARE(page.ui->stackedWidget_Tool->currentWidget(), page.ui->page_CustomList);
        QCOMPARE(rows(page), 0x27 - 0x04 + 1);
        QCOMPARE(parses(path), 1);

        // A key report is answered from memory.
        const int echoes = LinkTestSupport::writtenCount(id, 0x04);
        LinkTestSupport::deliver(page.m_currentLink, LinkTestSupport::keyReport(0, { 0x05 }));
        QVERIFY(LinkTestSupport::waitWritten(id, 0x04, echoes + 1));
        QCOMPARE(parses(path), 1);

        // A profile switch reads and writes the kept document.
        QSignalSpy written(fixture.xml.get(), &xmlInterface::sigFileWritten);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page.ui->label_currentProfileName, &press);
        QCOMPARE(page.m_profileItemList.size(), Profiles);
        hidsim::clearWritten(id);
        QMetaObject::invokeMethod(page.m_profileItemList.value(2), "sigProfileItemMouseClicked", Q_ARG(QString, "3"),
            Q_ARG(QString, "Profile 3"));
        QCOMPARE(page.m_profileIndex, 3);
        QTRY_COMPARE_WITH_TIMEOUT(page.m_currentLink->m_currentProfileIndex, 3, 30000);
        QCOMPARE(fixture.xml->getProfileIndex(path.toStdString()), 3);
        QVERIFY(parses(path) <= 2);
        const int afterSwitch = parses(path);

        // A key edit: one write, then the page and the link take it from memory.
        written.clear();
        QVERIFY(fixture.xml->addKeyItem(path.toStdString(), "3", "40", "Enter", "0", "1", "1", "5"));
        page.onShoudUpdateKeyboard(40);
        QCOMPARE(written.count(), 1);
        page.onCurIndexChangedOperate(1);
        QCOMPARE(rows(page), 0x27 - 0x04 + 2);
        const int before = LinkTestSupport::writtenCount(id, 0x04);
        LinkTestSupport::deliver(page.m_currentLink, LinkTestSupport::keyReport(0, { 0x28 }));
        QVERIFY(LinkTestSupport::waitWritten(id, 0x04, before + 1));
        QCOMPARE(int(LinkTestSupport::lastWritten(id, 0x04)[8]), 0x05);
        QCOMPARE(written.count(), 1);
        QCOMPARE(parses(path), afterSwitch);

        // Another program changes the file: the next read takes its change.
        QByteArray text;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
        }
        QVERIFY(text.contains("name=\"Profile 3\""));
        text.replace("name=\"Profile 3\"", "name=\"Outside 3\"");
        const QString outside = path + ".outside";
        {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), qint64(text.size()));
        }
        QVERIFY(std::rename(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()) == 0);
        ProfileInfo info {};
        QVERIFY(fixture.xml->readProfileInfo(path.toStdString(), "3", info));
        QCOMPARE(QByteArray(info.name), QByteArray("Outside 3"));
        QCOMPARE(parses(path), afterSwitch + 1);
    }
    // Opening a device shows the key list and hides it again in one go: the
    // list is filled only once it is shown, as the page left it or by its
    // button, then with the current profile, from the kept document.
    void keyListFilledWhenShown_data()
    {
        QTest::addColumn<int>("switchTo");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("profile of the file, shown as left") << 0 << false;
        QTest::newRow("profile of the file, list button") << 0 << true;
        QTest::newRow("profile switched, list button") << 3 << true;
    }
    void keyListFilledWhenShown()
    {
        QFETCH(int, switchTo);
        QFETCH(bool, byButton);
        const int id = hidsim::plug(hidsim::model("KBD100RGB"));
        const QString path = profilePathOf(id);
        installProfileFile(path);
        if (QTest::currentTestFailed())
            return;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.show();
        page.updateHidDeviceList(records({ id }));
        QVERIFY(page.m_currentLink);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink->m_isReady, 30000);
        QVERIFY(!page.m_customEventListPage->isVisible());
        QCOMPARE(rowTexts(page), QStringList());

        if (switchTo) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(page.ui->label_currentProfileName, &press);
            QMetaObject::invokeMethod(page.m_profileItemList.value(switchTo - 1), "sigProfileItemMouseClicked",
                Q_ARG(QString, QString::number(switchTo)), Q_ARG(QString, QString("Profile %1").arg(switchTo)));
            QCOMPARE(page.m_profileIndex, switchTo);
            QCOMPARE(rowTexts(page), QStringList());
        }
        const int profile = page.m_profileIndex;
        const int parsed = parses(path);

        page.ui->frame_Custom->show();
        if (byButton)
            page.onCurIndexChangedOperate(1);
        else
            page.ui->stackedWidget_Tool->setCurrentWidget(page.ui->page_CustomList);
        QVERIFY(page.m_customEventListPage->isVisible());
        QStringList expected;
        for (int code = 0x04; code <= 0x27; ++code)
            expected << page.m_hidKeyNameMap.value(0x04 + (code + profile) % 0x20);
        QCOMPARE(rowTexts(page), expected);
        QCOMPARE(parses(path), parsed);
    }
};

QTEST_MAIN(tst_DeviceParses)
#include "tst_deviceparses.moc"
