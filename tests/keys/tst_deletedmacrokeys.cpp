// A key bound to a macro keeps playing its copy of the macro when the macro
// is deleted, and a macro made afterwards never takes that key over: the
// first change of the new macro's events leaves the copy alone, wherever the
// key is bound. A change of the bound macro itself still reaches the copy.
#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMacroCmdPage.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DevicePageTestSupport.h"
#include "LinkTestSupport.h"
#include "hidsim.h"
#include "ui_DMacroPage.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DevicePageTestSupport;

namespace {

enum Place { ShownProfile, OtherProfile, OtherDevice, UnpluggedDevice, OnboardLayer };
enum Change { AddedRecorded, AddedCleared, ImportedEdited, BoundMacroRecorded };

// Virtual-key codes the main window relays while a macro is recorded, and the
// HID usages they are recorded as.
const int VkH = 72, VkI = 73, VkZ = 90;
const int UsageG = 10, UsageH = 11, UsageI = 12, UsageZ = 29;

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// Far beyond what a loaded machine takes for what should happen soon.
const int WaitMs = 30000;

// The file a macro is imported from; the page's open-file dialog returns it.
QString g_importFile;
QString importDialog(QWidget *, const QString &, const QString &, const QString &) { return g_importFile; }

void recordKeys(DMacroPage &macros, std::initializer_list<int> vks)
{
    macros.switchRecordMacro();
    QVERIFY(macros.m_isRecording);
    for (int vk : vks) {
        macros.onKeyboardRecviveStream(vk, 0, 1, 1);
        macros.onKeyboardRecviveStream(vk, 0, 0, 0);
    }
    macros.switchRecordMacro();
    QVERIFY(!macros.m_isRecording);
}

DMacroListItem *macroItem(DMacroPage &macros, const QString &index)
{
    for (DMacroListItem *item : qAsConst(macros.m_macroItemList)) {
        if (item->macroIndex() == index)
            return item;
    }
    return nullptr;
}

// Clicks a macro of the list, which shows its events.
bool showMacro(DMacroPage &macros, const QString &index)
{
    DMacroListItem *item = macroItem(macros, index);
    if (!item)
        return false;
    emit item->sigMacroItemMouseClicked(item->macroIndex(), item->macroName());
    return macros.m_strMacroIndex == index;
}

// The one macro of the list that is not in before.
QString newMacroIndex(DMacroPage &macros, const QStringList &before)
{
    for (DMacroListItem *item : qAsConst(macros.m_macroItemList)) {
        if (!before.contains(item->macroIndex()))
            return item->macroIndex();
    }
    return QString();
}

QStringList macroIndices(DMacroPage &macros)
{
    QStringList out;
    for (DMacroListItem *item : qAsConst(macros.m_macroItemList))
        out << item->macroIndex();
    return out;
}

// "usage/down|up" of every event of an event list.
QStringList eventsText(const std::list<macroEventInfo> &events)
{
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QStringLiteral("%1/%2").arg(e.keyCode, e.operateExplain);
    return out;
}

// Usages pressed by the key reports the host wrote to the keyboard, in the
// order they were first pressed; the bound key's own usage left out.
QList<int> pressedUsages(int id)
{
    QList<int> out;
    QSet<int> held;
    for (const hidsim::WrittenReport &w : hidsim::written(id, 0x04)) {
        const QByteArray report = LinkTestSupport::bytes(w.bytes, 6, 13);
        QSet<int> now;
        for (int i = 2; i < report.size(); ++i) {
            const int usage = uchar(report[i]);
            if (usage && usage != UsageG)
                now.insert(usage);
        }
        for (int i = 2; i < report.size(); ++i) {
            const int usage = uchar(report[i]);
            if (now.contains(usage) && !held.contains(usage))
                out << usage;
        }
        held = now;
    }
    return out;
}

// Pressed usages of the macro slots downloaded into a keyboard's on-board
// memory: slot data is mode, event bytes, repeat count, then four bytes per
// event (code, flags with 0x10 for a press, delay).
QList<int> onboardSlotPresses(int id, int slot)
{
    const hidsim::DeviceSpec spec = hidsim::spec(id);
    const auto found = spec.data.find("onboardMacro" + std::to_string(slot));
    if (found == spec.data.end())
        return {};
    const std::vector<uint8_t> &data = found->second;
    QList<int> out;
    const size_t events = data.size() > 1 ? data[1] / 4 : 0;
    for (size_t i = 0; i < events && 3 + 4 * i + 1 < data.size(); ++i) {
        if (data[3 + 4 * i + 1] & 0x10)
            out << data[3 + 4 * i];
    }
    return out;
}

struct Setup
{
    Setup()
        : shown(hidsim::plug(hidsim::model("KBD100RGB")))
        , other(hidsim::plug(hidsim::model("KBD101RGB")))
    {
        // The page loads a keyboard once its link is ready, and waits for
        // the keyboard's answers: far longer than a loaded machine needs.
        page().m_linkReadyTimeoutMs = WaitMs;
        page().m_writeConfirmWaitMs = WaitMs;
    }

    DDevicePage &page() { return *fixture.page; }
    xmlInterface &xml() { return *fixture.xml; }

    bool showDevice(int id)
    {
        emit page().m_deviceItemMap.value(pathOf(id))->sigDeviceItemPressed();
        return page().m_currentLink == page().m_deviceLinkMap.value(pathOf(id));
    }

    // Binds key G to macro 1 with the key-function page of the device page,
    // in the file and configuration that the page shows.
    void bindG(bool onboard)
    {
        if (onboard)
            page().onOnboardKeyboardClicked(UsageG, "G");
        else
            page().onKeyboardClicked(UsageG, "G");
        page().onCurIndexChanged_Key(1);
        page().m_macroCmdPage->saveKeyInfo(1, 1, 1);
    }

    int shown;
    int other;
    Page fixture;
    std::unique_ptr<DMacroPage> macros;
};

} // namespace

class tst_DeletedMacroKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    void deletedMacroKeepsItsKeys_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("place");
        const struct
        {
            const char *name;
            Change change;
        } changes[] = {
            { "added and recorded", AddedRecorded },
            { "added and cleared", AddedCleared },
            { "imported and edited", ImportedEdited },
            { "control: the bound macro recorded again", BoundMacroRecorded },
        };
        const struct
        {
            const char *name;
            Place place;
        } places[] = {
            { "shown profile", ShownProfile },
            { "other profile", OtherProfile },
            { "other connected device", OtherDevice },
            { "device unplugged meanwhile", UnpluggedDevice },
            { "on-board layer", OnboardLayer },
        };
        for (const auto &change : changes) {
            for (const auto &place : places)
                QTest::addRow("%s, key in the %s", change.name, place.name) << int(change.change) << int(place.place);
        }
    }
    void deletedMacroKeepsItsKeys()
    {
        QFETCH(int, change);
        QFETCH(int, place);
        Setup s;
        DDevicePage &page = s.page();
        xmlInterface &xml = s.xml();
        QVERIFY(xml.createXmlFile(page.m_macroFilePath));
        page.show();
        page.updateHidDeviceList(records({ s.shown, s.other }));
        QVERIFY(s.showDevice(s.shown));
        for (int id : { s.shown, s.other })
            QTRY_VERIFY_WITH_TIMEOUT(page.m_deviceLinkMap.value(pathOf(id))->m_isReady, WaitMs);

        // The macro page on the same store and macro file, its changes
        // relayed to the device page as the main window does.
        s.macros.reset(new DMacroPage);
        DMacroPage &macros = *s.macros;
        qint64 clock = 1000;
        macros.m_now = [&clock] { return clock += 10; };
        macros.setXmlPath(page.m_macroFilePath, &xml);
        macros.m_isMacroPageCurrent = true;
        macros.loadMacroList();
        QObject::connect(&macros, SIGNAL(sigMacroListHaveChanged(QString, QString)), &page,
            SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)));

        // Macro1 types h, i.
        macros.on_pushButton_Add_clicked();
        QVERIFY(showMacro(macros, "1"));
        recordKeys(macros, { VkH, VkI });
        const QStringList hi { "11/down", "11/up", "12/down", "12/up" };
        {
            std::list<macroEventInfo> events;
            xml.readMacroItems(page.m_macroFilePath, "1", events);
            QCOMPARE(eventsText(events), hi);
        }

        // Key G is bound to Macro1 where the row says.
        std::string keyFile = profilePathOf(s.shown).toStdString();
        std::string configKey = "1";
        switch (place) {
        case ShownProfile:
            s.bindG(false);
            break;
        case OtherProfile:
            page.on_pushButton_Add_clicked();
            QVERIFY(clickProfileRow(page, 2));
            s.bindG(false);
            QVERIFY(clickProfileRow(page, 1));
            configKey = "2";
            break;
        case OtherDevice:
        case UnpluggedDevice:
            QVERIFY(s.showDevice(s.other));
            s.bindG(false);
            QVERIFY(s.showDevice(s.shown));
            keyFile = profilePathOf(s.other).toStdString();
            break;
        case OnboardLayer:
            page.onCurIndexChangedSelMode(1);
            QCOMPARE(page.m_deviceMode, 1);
            page.m_onboardAckWaitMs = WaitMs; // the keyboard answers every report
            s.bindG(true);
            keyFile = page.onboardLayerPath(0);
            configKey = std::to_string(page.currentOnboardProfileIndex);
            break;
        }
        customKeyInfo item {};
        QVERIFY(xml.readKeyItem(keyFile, configKey.c_str(), "10", item));
        QCOMPARE(QByteArray(item.operateType), QByteArray("1"));
        QCOMPARE(QByteArray(item.Value), QByteArray("1"));
        auto copy = [&] {
            std::list<macroEventInfo> events;
            xml.readBindMacroItems(keyFile, configKey.c_str(), "1", events);
            return eventsText(events);
        };
        QCOMPARE(copy(), hi);

        // The next macro and its first change. A key of a device that is not
        // connected meanwhile is refreshed only by a change made once it is
        // back: the change is made then once more.
        const bool unplugged = place == UnpluggedDevice;
        if (unplugged) {
            hidsim::unplug(s.other);
            page.updateHidDeviceList(records({ s.shown }));
            page.hidDeviceConnectChanged(false, pathOf(s.other));
            QVERIFY(!page.m_deviceLinkMap.contains(pathOf(s.other)));
        }
        QString newIndex;
        QStringList newEvents;
        QStringList expectedCopy = hi;
        QList<int> expectedPresses { UsageH, UsageI };
        auto changeOnce = [&] {
            QSignalSpy changed(&macros, SIGNAL(sigMacroListHaveChanged(QString, QString)));
            QVERIFY(showMacro(macros, change == BoundMacroRecorded ? "1" : newIndex));
            switch (change) {
            case AddedRecorded:
                recordKeys(macros, { VkZ });
                newEvents << "29/down"
                          << "29/up";
                break;
            case AddedCleared:
                macros.ui->pushButton_ClearMacroLst->click();
                QCOMPARE(macros.m_notice->text(), QString("Clear record macro successful"));
                break;
            case ImportedEdited: {
                // Its first event gets another delay.
                auto *row = qobject_cast<DCatchKeyAndMouseItem *>(macros.m_eventListLayout->itemAt(0)->widget());
                QVERIFY(row);
                QMouseEvent press(
                    QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(row, &press);
                macros.ui->lineEdit_DelayNum->setText(row->delay == "40" ? "50" : "40");
                macros.ui->pushButton_ModifyMacro->click();
                QCOMPARE(macros.m_notice->text(), QString("Modify successful"));
                break;
            }
            case BoundMacroRecorded:
                recordKeys(macros, { VkZ });
                break;
            }
            QCOMPARE(changed.size(), 1);
        };

        if (change != BoundMacroRecorded) {
            DMacroListItem *deleted = macroItem(macros, "1");
            QVERIFY(deleted);
            emit deleted->sigDeleteMacro("1", "Macro1");
            QCOMPARE(macros.m_notice->text(), QString("Delete macro successful"));
            const QStringList before = macroIndices(macros);
            QVERIFY(before.isEmpty());
            QCOMPARE(copy(), hi);
            if (change == ImportedEdited) {
                QTemporaryDir dir;
                g_importFile = dir.filePath("Zed.xml");
                const std::string source = QFile::encodeName(g_importFile).toStdString();
                std::list<macroEventInfo> z { macroEvent("key", "29", "down", "10"),
                    macroEvent("key", "29", "up", "10") };
                for (macroEventInfo &e : z)
                    qstrcpy(e.codeName, "Z");
                QVERIFY(xml.createXmlFile(source) && xml.addMacro(source, "1", "Macro1")
                    && xml.addMacroItems(source, z, "1"));
                macros.m_openFileDialog = importDialog;
                macros.on_pushButton_Import_clicked();
                QCOMPARE(macros.m_notice->text(), QString("Import macro successful"));
                newIndex = newMacroIndex(macros, before);
                newEvents << "29/down"
                          << "29/up";
            } else {
                macros.on_pushButton_Add_clicked();
                QCOMPARE(macros.m_notice->text(), QString("Add macro successful"));
                newIndex = newMacroIndex(macros, before);
                QVERIFY(!newIndex.isEmpty());
                // Still named after its index.
                QCOMPARE(macroItem(macros, newIndex)->macroName(), "Macro" + newIndex);
            }
            QVERIFY(!newIndex.isEmpty());
        }
        changeOnce();
        if (QTest::currentTestFailed())
            return;
        if (unplugged) {
            const int back = hidsim::plug(hidsim::model("KBD101RGB"));
            QCOMPARE(profilePathOf(back).toStdString(), keyFile);
            s.other = back;
            page.updateHidDeviceList(records({ s.shown, s.other }));
            page.hidDeviceConnectChanged(true, pathOf(s.other));
            QVERIFY(page.m_deviceLinkMap.contains(pathOf(s.other)));
            QTRY_VERIFY_WITH_TIMEOUT(page.m_deviceLinkMap.value(pathOf(s.other))->m_isReady, WaitMs);
            changeOnce();
            if (QTest::currentTestFailed())
                return;
        }
        if (change == BoundMacroRecorded) {
            // The copy follows the bound macro: h, i and each z recorded.
            std::list<macroEventInfo> events;
            xml.readMacroItems(page.m_macroFilePath, "1", events);
            expectedCopy = eventsText(events);
            QCOMPARE(expectedCopy.mid(0, 4), hi);
            for (int n = 0; n < expectedCopy.count("29/down"); ++n)
                expectedPresses << UsageZ;
            QCOMPARE(expectedCopy.size(), 4 + 2 * (1 + int(unplugged)));
        } else {
            // The new macro holds its own events.
            std::list<macroEventInfo> events;
            xml.readMacroItems(page.m_macroFilePath, newIndex.toLatin1().constData(), events);
            QCOMPARE(eventsText(events), newEvents);
        }

        // The copy the key plays.
        QCOMPARE(copy(), expectedCopy);

        // And the key plays it: the keyboard's key G in app mode, or the
        // macro slot the on-board download gives it.
        if (place == OnboardLayer) {
            hidsim::clearWritten(s.shown);
            page.on_toolButton_OnboardDownload_clicked();
            QCOMPARE(lastNotice(page), QString("Download config successful"));
            QCOMPARE(onboardSlotPresses(s.shown, 0), expectedPresses);
            return;
        }
        const int keyboard = place == OtherDevice || place == UnpluggedDevice ? s.other : s.shown;
        if (place == OtherProfile)
            QVERIFY(clickProfileRow(page, 2));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(keyboard));
        QVERIFY(flushed(link, keyboard));
        hidsim::clearWritten(keyboard);
        hidsim::injectBytes(keyboard, LinkTestSupport::keyReport(0, { uint8_t(UsageG) }));
        hidsim::injectBytes(keyboard, LinkTestSupport::keyReport(0, {}));
        QTRY_COMPARE_WITH_TIMEOUT(pressedUsages(keyboard), expectedPresses, WaitMs);
    }
};

QTEST_MAIN(tst_DeletedMacroKeys)
#include "tst_deletedmacrokeys.moc"
