// Custom per-key light schemes on the device page: the scheme list of a new
// profile, selection, storing the key colours on OK, the device slots given
// by the "Using" boxes, the eight 0x09 reports followed by the 0x07 setting,
// and the slot the keyboard reports.
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "CustomLedInfo.h"
#include "DCustomLightListItem.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "FileSizeLimit.h"
#include "LightTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "tst_lighttab_support.h"
#include "ui_DCustomLightListItem.h"
#include "ui_DDevicePage.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadUI.h"
#include "xmlInterface.h"

#include <QtTest>

#include <list>

using namespace DevicePageTestSupport;
using namespace LightTabSupport;

namespace {

DCustomLightListItem *rowOf(DDevicePage &page, const QString &index)
{
    for (DCustomLightListItem *row : page.m_customLightItemList)
        if (row->m_customIndex == index)
            return row;
    return nullptr;
}

std::vector<hidsim::Report> customReports(int id)
{
    std::vector<hidsim::Report> reports;
    for (const hidsim::WrittenReport &w : hidsim::written(id, 0x09))
        reports.push_back(w.bytes);
    return reports;
}

// Waits for the 0x07 that closes a custom send and checks the eight 0x09
// reports before it: slot byte, packet numbers and lengths.
void checkCustomSend(int id, int slotByte)
{
    QTRY_COMPARE_WITH_TIMEOUT(int(hidsim::written(id, 0x07).size()), 1, 30000);
    const std::vector<hidsim::WrittenReport> packets = hidsim::written(id, 0x09);
    QCOMPARE(int(packets.size()), 8);
    for (int p = 0; p < 8; ++p) {
        const hidsim::Report &r = packets[size_t(p)].bytes;
        QCOMPARE(int(r[2]), slotByte);
        QCOMPARE(int(r[3]), 0);
        QCOMPARE(int(r[4]), p);
        QCOMPARE(int(r[5]), p < 7 ? 54 : 18);
        for (int i = 6 + r[5]; i < 64; ++i)
            QCOMPARE(int(r[size_t(i)]), 0);
        QVERIFY(packets[size_t(p)].timeNs < hidsim::written(id, 0x07).front().timeNs);
    }
    QCOMPARE(int(hidsim::written(id, 0x07).front().bytes[6]), 10);
}

// The keys a scheme stores, one line each: usage, cell, colour and alpha
// (the key's label is left out: OK writes the key view's own).
QStringList storedKeys(xmlInterface &xml, const std::string &path, const char *scheme)
{
    std::list<CustomLedKeyItem> items;
    xml.readCustomLedKeys(path, "1", scheme, items);
    QStringList out;
    for (const CustomLedKeyItem &i : items)
        out << QString("%1 %2,%3 %4,%5,%6 %7")
                   .arg(QString::fromUtf8(i.keyCode))
                   .arg(i.indexX)
                   .arg(i.indexY)
                   .arg(i.colorR)
                   .arg(i.colorG)
                   .arg(i.colorB)
                   .arg(i.transparentNum);
    return out;
}

// Every scheme of the first profile, by index.
QMap<QString, QStringList> storedSchemes(xmlInterface &xml, const std::string &path)
{
    QMap<QString, QStringList> out;
    for (const char *scheme : { "0", "1", "2", "3", "4" })
        out.insert(scheme, storedKeys(xml, path, scheme));
    return out;
}

bool sameRgb(const QColor &a, const QColor &b) { return a.rgb() == b.rgb(); }

// The key shows its scheme's colour dimmed, as the running preview paints it
// below full brightness.
bool showsDimmed(const keyboardButCustom *key)
{
    const QColor shown = key->customLightColor();
    const QColor held = key->schemeColor();
    return !sameRgb(shown, held) && shown.red() <= held.red() && shown.green() <= held.green()
        && shown.blue() <= held.blue() && shown.red() + shown.green() + shown.blue() > 0;
}

bool previewDims(keyboardButCustom *key)
{
    return QTest::qWaitFor([key] { return showsDimmed(key); }, 30000);
}

// Some frames of the running preview have reached the keys, among them one
// that the engine worked out after this call: a key tick handled on the GUI
// thread, then a UI tick after it. Each ticker's signal reaches the engine's
// slot before the watchers here (the engine connected first), so when a
// watcher runs, the engine has handled that tick.
bool previewTicks(DDevicePage &page)
{
    lightDealMain *engine = page.m_lightDealMain;
    QObject watcher;
    bool keyTick = false;
    int frames = 0;
    int framesAfterKeyTick = 0;
    QObject::connect(
        engine->m_keyTicker, &updateLightMainThread::sigDviceUpdateAllKeyColor, &watcher, [&keyTick] { keyTick = true; },
        Qt::QueuedConnection);
    QObject::connect(
        engine->m_uiTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, &watcher,
        [&] {
            ++frames;
            if (keyTick)
                ++framesAfterKeyTick;
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return frames >= 3 && framesAfterKeyTick >= 1; }, 30000);
}

} // namespace

class tst_LightTabCustom : public QObject
{
    Q_OBJECT

    std::unique_ptr<Page> m_fixture;
    int m_id = 0;
    std::string m_path;
    std::unique_ptr<QSignalSpy> m_answers;

    // A keyboard on the light tab in Custom, the scheme list built.
    DDevicePage &openCustom(const QString &model = "KBD101RGB", Pacing pacing = Pacing::Manual)
    {
        m_fixture = std::make_unique<Page>();
        DDevicePage &page = *m_fixture->page;
        m_id = openDevice(page, model, pacing);
        m_path = profilePathOf(m_id).toStdString();
        if (!m_id)
            return page;
        m_answers
            = std::make_unique<QSignalSpy>(page.m_currentLink, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        // A wireless keyboard reports the light of both zones once it is
        // opened: the reports are taken before the tab opens.
        if (page.m_hidDeviceType == 3 && !QTest::qWaitFor([this] { return m_answers->count() >= 2; }, 30000))
            qWarning("the keyboard did not report its light");
        page.onCurIndexChangedMainPage(1);
        page.ui->toolButton_CustomLed->click();
        return page;
    }

    // OK on the panel: true once every report went out with success and, on
    // a wireless keyboard, the page took the keyboard's answer to the setting.
    bool pressOk(DDevicePage &page)
    {
        const int answered = m_answers->count();
        page.m_colorWheelTool->on_pushButton_OK_clicked();
        if (!flushed(page.m_currentLink, m_id) || lastNotice(page) != "Set light effect successfully")
            return false;
        return customAnswered(page, answered);
    }

    // On a wireless keyboard, waits for its answer to a custom setting after
    // the first `answered` answers, which the page has taken once it is here.
    bool customAnswered(DDevicePage &page, int answered)
    {
        const auto custom = [&] {
            for (int i = answered; i < m_answers->count(); ++i)
                if (m_answers->at(i).value(0).toInt() == 0 && m_answers->at(i).value(1).toInt() == 10)
                    return true;
            return false;
        };
        return page.m_hidDeviceType != 3 || QTest::qWaitFor(custom, 30000);
    }

    // Selects the key and picks a colour on the panel, as a click and the
    // wheel do.
    static void paintKey(DDevicePage &page, keyboardButCustom *key, const QColor &colour)
    {
        key->click();
        QVERIFY(page.m_keyboardPage->m_selectedKeys.contains(key));
        page.m_colorWheelTool->onColorItemSelcSignal(colour);
        QVERIFY(sameRgb(key->schemeColor(), colour));
    }

    // The colours of the keyboard's slot at the key's cell.
    QColor slotColour(int slot, const keyboardButCustom *key) const
    {
        const std::vector<uint8_t> colours = customSlotColours(m_id, slot);
        const size_t at = size_t(key->m_row * 22 + key->m_col) * 3;
        return colours.size() < at + 3 ? QColor() : QColor(colours[at], colours[at + 1], colours[at + 2]);
    }

private slots:
    void initTestCase() { installDeviceModels(); }
    void init() { resetSimulator(); }
    void cleanup()
    {
        m_answers.reset();
        m_fixture.reset();
    }

    void newProfileSchemesAndTheList()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        std::list<CustomLedInfo> schemes;
        xml.readCustomLedList(m_path, "1", schemes);
        QStringList names;
        for (const CustomLedInfo &s : schemes)
            names << QString::fromUtf8(s.name);
        QCOMPARE(names, (QStringList { "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" }));

        QCOMPARE(page.m_customLightItemList.size(), 5);
        QVERIFY(!page.ui->frame_CustomLight->isHidden());
        QVERIFY(page.ui->toolButton_CustomLed->isSelected());
        QCOMPARE(page.m_keyboardLightModeId, 11);
        QCOMPARE(page.m_selectedCustomLightItem, rowOf(page, "0"));
        // The letters scheme is painted blue at alpha 180, other keys dark.
        keyboardButCustom *q = keyByUsage(page, 20);
        keyboardButCustom *esc = keyByUsage(page, 41);
        QVERIFY(q && esc);
        QCOMPARE(q->customLightColor(), QColor(0, 0, 255, 180));
        QCOMPARE(esc->customLightColor(), QColor(0, 0, 0, 128));
        QCOMPARE(page.m_lightDealMain->m_keyMode, 10);
        // The key view lies on top in Custom.
        QCOMPARE(page.m_keyboardPage->parentWidget()->children().last(), static_cast<QObject *>(page.m_keyboardPage));

        // Clicking another row shows its scheme; clicking it again changes nothing.
        DCustomLightListItem *wasd = rowOf(page, "1");
        emit wasd->sigCustomLightItemMouseClicked("1", "WASD+Arrows");
        QCOMPARE(page.m_selectedCustomLightItem, wasd);
        QVERIFY(wasd->m_selected);
        QVERIFY(!rowOf(page, "0")->m_selected);
        QCOMPARE(keyByUsage(page, 26)->customLightColor(), QColor(255, 0, 0, 180));
        QCOMPARE(q->customLightColor(), QColor(0, 0, 0, 128));
    }

    // The two default schemes light the keys they name on the keyboard (its
    // cells are the schemes' cells) and leave their neighbours dark.
    void defaultSchemesLightTheirKeys_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<QList<int>>("dark");
        // A, Z, backslash, quote, slash; Enter, right Shift, PgUp, PgDn, the right Alt.
        QTest::newRow("Alphabets") << "0" << QColor(0, 0, 255, 180) << QList<int> { 4, 29, 49, 52, 56, 20, 19 }
                                   << QList<int> { 40, 229, 75, 78, 230, 57, 225 };
        // W, A, S, D and the arrows; F, the right Ctrl and End.
        QTest::newRow("WASD+Arrows") << "1" << QColor(255, 0, 0, 180) << QList<int> { 26, 4, 22, 7, 82, 80, 81, 79 }
                                     << QList<int> { 9, 228, 77, 20, 8 };
    }
    void defaultSchemesLightTheirKeys()
    {
        QFETCH(QString, scheme);
        QFETCH(QColor, colour);
        QFETCH(QList<int>, lit);
        QFETCH(QList<int>, dark);
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        DCustomLightListItem *row = rowOf(page, scheme);
        QVERIFY(row);
        emit row->sigCustomLightItemMouseClicked(scheme, row->m_customName);
        QCOMPARE(page.m_selectedCustomLightItem, row);
        for (int usage : lit) {
            keyboardButCustom *key = keyByUsage(page, usage);
            QVERIFY2(key && key->customLightColor() == colour, qPrintable(QString::number(usage)));
        }
        for (int usage : dark) {
            keyboardButCustom *key = keyByUsage(page, usage);
            QVERIFY2(key && key->customLightColor() == QColor(0, 0, 0, 128), qPrintable(QString::number(usage)));
        }
    }

    // A scheme stores each key with its cell and its usage. One painted on an
    // earlier layout (the letter block and more one cell off) lights the keys
    // it names; a usage that is not a number or not on the keyboard keeps its
    // stored cell. Reading it does not write the file.
    void schemeCellsFollowTheKeysTheyName_data()
    {
        QTest::addColumn<QStringList>("items"); // usage, row, column, red, green, blue
        QTest::addColumn<QStringList>("lit"); // usage, red, green, blue
        QTest::addColumn<QList<int>>("dark");
        // A, backslash and Up where the earlier layouts had them: a gap, a
        // gap and the right Shift now.
        QTest::newRow("cells of the earlier layout")
            << QStringList { "4,3,1,255,0,0", "49,2,13,0,255,0", "82,4,12,0,0,255" }
            << QStringList { "4,255,0,0", "49,0,255,0", "82,0,0,255" } << QList<int> { 229, 57, 48, 22 };
        QTest::newRow("cells of the keyboard")
            << QStringList { "4,3,2,255,0,0", "49,2,14,0,255,0", "82,4,14,0,0,255" }
            << QStringList { "4,255,0,0", "49,0,255,0", "82,0,0,255" } << QList<int> { 229, 57, 48, 22 };
        QTest::newRow("usage unknown or not a number")
            << QStringList { "x,3,2,255,0,0", "250,2,14,0,255,0", ",4,12,0,0,255" }
            << QStringList { "4,255,0,0", "49,0,255,0", "229,0,0,255" } << QList<int> { 82, 57, 22 };
        // The key at its own cell wins; of two moved to one key the first.
        QTest::newRow("one key named twice")
            << QStringList { "4,3,1,255,0,0", "4,3,2,0,0,255", "49,2,13,0,255,0", "49,3,1,255,255,0" }
            << QStringList { "4,0,0,255", "49,0,255,0" } << QList<int> { 57, 48, 22 };
    }
    void schemeCellsFollowTheKeysTheyName()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, lit);
        QFETCH(QList<int>, dark);
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        const std::list<CustomLedKeyItem> stored = LightTestSupport::schemeKeys(items);
        QVERIFY(m_fixture->xml->addCustomLedKeys(m_path, "1", "2", stored));
        QFile file(QString::fromStdString(m_path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        DCustomLightListItem *row = rowOf(page, "2");
        QVERIFY(row);
        emit row->sigCustomLightItemMouseClicked("2", row->m_customName);
        QCOMPARE(page.m_selectedCustomLightItem, row);
        for (const QString &text : lit) {
            const QStringList f = text.split(',');
            keyboardButCustom *key = keyByUsage(page, f[0].toInt());
            QVERIFY2(key, qPrintable(f[0]));
            const QColor colour = key->customLightColor();
            QVERIFY2(colour.red() == f[1].toInt() && colour.green() == f[2].toInt() && colour.blue() == f[3].toInt(),
                qPrintable(f[0] + ": " + colour.name()));
        }
        for (int usage : dark) {
            keyboardButCustom *key = keyByUsage(page, usage);
            QVERIFY2(key && key->customLightColor() == QColor(0, 0, 0, 128), qPrintable(QString::number(usage)));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void okStoresTheKeysAndSendsThem()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        DCustomLightListItem *empty = rowOf(page, "2");
        emit empty->sigCustomLightItemMouseClicked("2", "Custom 3");
        keyboardButCustom *a = keyByUsage(page, 4);
        keyboardButCustom *quote = keyByUsage(page, 52);
        keyboardButCustom *b = keyByUsage(page, 5);
        QVERIFY(a && quote && b);
        a->setSchemeColor(QColor(255, 0, 0, 180));
        quote->setSchemeColor(QColor(0, 255, 0, 180));
        b->setSchemeColor(QColor(0, 0, 0, 180)); // black: no item
        const int aSlot = a->m_row * 22 + a->m_col;
        hidsim::clearWritten(m_id);
        colorInfoData d = page.m_colorWheelTool->m_colorInfoData;
        QCOMPARE(d.ledType, 10);
        page.m_colorWheelTool->on_pushButton_OK_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!page.m_isLightChangeUnsaved, 30000);

        std::list<CustomLedKeyItem> items;
        m_fixture->xml->readCustomLedKeys(m_path, "1", "2", items);
        QCOMPARE(int(items.size()), 2);
        for (const CustomLedKeyItem &item : items) {
            QCOMPARE(item.transparentNum, 128);
            if (QByteArray(item.keyCode) == "52") {
                QCOMPARE(QByteArray(item.codeName), QByteArray("' \""));
                QCOMPARE(item.colorG, 255);
            } else {
                QCOMPARE(QByteArray(item.keyCode), QByteArray("4"));
                QCOMPARE(item.colorR, 255);
                QCOMPARE(item.indexX, a->m_row);
                QCOMPARE(item.indexY, a->m_col);
            }
        }
        // The scheme holds no slot: the colours go to slot 2.
        checkCustomSend(m_id, 2);
        const std::vector<uint8_t> colours = customSlotColours(m_id, 2);
        QCOMPARE(int(colours.size()), 132 * 3);
        QCOMPARE(int(colours[size_t(aSlot * 3)]), 255);
        QCOMPARE(int(colours[size_t(aSlot * 3 + 1)]), 0);
        QCOMPARE(m_fixture->xml->getLightUsingIndex(m_path, "1", 0), 10);
    }

    void usingBoxesAssignTheSlots()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        // Schemes 0 and 1 hold slots 0 and 1: ticking scheme 2 frees slot 1.
        DCustomLightListItem *third = rowOf(page, "2");
        DCustomLightListItem *wasd = rowOf(page, "1");
        hidsim::clearWritten(m_id);
        emit third->sigCustomLightUsingStatus(true);
        QCOMPARE(third->m_usingFlagIndex, 1);
        QCOMPARE(third->m_isUsing, QString("Using"));
        QCOMPARE(wasd->m_usingFlagIndex, -1);
        QCOMPARE(wasd->m_isUsing, QString("UnUsing"));
        std::list<CustomLedInfo> schemes;
        xml.readCustomLedList(m_path, "1", schemes);
        QMap<QString, int> slotOf;
        for (const CustomLedInfo &s : schemes)
            slotOf.insert(QString::fromUtf8(s.index), s.usingFlagIndex);
        QCOMPARE(slotOf.value("0"), 0);
        QCOMPARE(slotOf.value("1"), -1);
        QCOMPARE(slotOf.value("2"), 1);
        checkCustomSend(m_id, 1);
        QCOMPARE(page.m_selectedCustomLightItem, third);

        // Clearing the slot-0 scheme sends a dark frame to slot 0.
        DCustomLightListItem *letters = rowOf(page, "0");
        hidsim::clearWritten(m_id);
        emit letters->sigCustomLightUsingStatus(false);
        QCOMPARE(letters->m_usingFlagIndex, -1);
        checkCustomSend(m_id, 0);
        for (const hidsim::Report &r : customReports(m_id))
            for (int i = 6; i < 6 + r[5]; ++i)
                QCOMPARE(int(r[size_t(i)]), 0);

        // One scheme left in slot 1: the next one ticked takes slot 0.
        hidsim::clearWritten(m_id);
        emit wasd->sigCustomLightUsingStatus(true);
        QCOMPARE(wasd->m_usingFlagIndex, 0);
        checkCustomSend(m_id, 0);
        // The WASD scheme is shown at alpha 128.
        QCOMPARE(keyByUsage(page, 26)->customLightColor(), QColor(255, 0, 0, 128));
    }

    // OK in Custom from outside the light tab: the scheme in use goes to the
    // slot it holds; a scheme that holds no slot goes to slot 2, as from the
    // open tab.
    void okWithTheTabClosedUsesASlot_data()
    {
        QTest::addColumn<QStringList>("released"); // schemes that give up their slot
        QTest::addColumn<int>("slotByte");
        QTest::newRow("scheme in slot 0") << QStringList {} << 0;
        QTest::newRow("scheme in slot 1") << QStringList { "0" } << 1;
        QTest::newRow("no scheme in a slot") << QStringList { "0", "1" } << 2;
    }
    void okWithTheTabClosedUsesASlot()
    {
        QFETCH(QStringList, released);
        QFETCH(int, slotByte);
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        for (const QString &scheme : released)
            QVERIFY(xml.setCustomLedUsing(m_path, "1", scheme.toLatin1().constData(), "UnUsing", -1));
        page.onCurIndexChangedMainPage(0);
        QVERIFY(!page.m_isLightTabOpen);
        QCOMPARE(page.m_colorWheelTool->m_colorInfoData.ledType, 10);
        hidsim::clearWritten(m_id);
        page.onSendSetKeyboardColorData();
        checkCustomSend(m_id, slotByte);
        if (slotByte != 2)
            QCOMPARE(page.m_selectedCustomLightItem, rowOf(page, QString::number(slotByte)));
    }

    // A file whose schemes claim one slot twice, or a slot the device lacks,
    // or whose scheme not in use still names a slot, is repaired when the
    // list is read: at most one scheme per slot, held only by a scheme in
    // use, also after another scheme is ticked.
    void schemeListRepairedOnLoad()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        QVERIFY(xml.setCustomLedUsing(m_path, "1", "1", "Using", 0));
        QVERIFY(xml.setCustomLedUsing(m_path, "1", "3", "Using", 5));
        // A scheme not in use that still names slot 1: slot 1 is free.
        QVERIFY(xml.setCustomLedUsing(m_path, "1", "4", "UnUsing", 1));
        page.updateCustomLightList();
        auto heldSlots = [&] {
            std::list<CustomLedInfo> schemes;
            xml.readCustomLedList(m_path, "1", schemes);
            QMap<QString, int> out;
            for (const CustomLedInfo &s : schemes)
                if (QByteArray(s.isUsing) == "Using")
                    out.insert(QString::fromUtf8(s.index), s.usingFlagIndex);
            return out;
        };
        QCOMPARE(heldSlots(), (QMap<QString, int> { { "0", 0 } }));
        QCOMPARE(rowOf(page, "1")->m_isUsing, QString("UnUsing"));
        QCOMPARE(rowOf(page, "3")->m_usingFlagIndex, -1);
        QCOMPARE(rowOf(page, "4")->m_usingFlagIndex, -1);
        {
            std::list<CustomLedInfo> schemes;
            xml.readCustomLedList(m_path, "1", schemes);
            for (const CustomLedInfo &s : schemes)
                if (QByteArray(s.isUsing) != "Using")
                    QCOMPARE(s.usingFlagIndex, -1);
        }
        // Selection by slot finds no scheme in slot 1.
        page.funCustomLightItemChanged(1);
        QVERIFY(!page.m_selectedCustomLightItem);

        emit rowOf(page, "2")->sigCustomLightUsingStatus(true);
        QCOMPARE(heldSlots(), (QMap<QString, int> { { "0", 0 }, { "2", 1 } }));
    }

    // A "Using" box whose save the profile file refuses: the box, the rows
    // and the file stay as they were, the failure is shown and nothing goes
    // to the keyboard. Once the file can be written the same click works.
    void usingBoxWhoseSaveIsRefused_data()
    {
        QTest::addColumn<QString>("scheme"); // the row whose box is clicked
        QTest::addColumn<QStringList>("released"); // schemes that give up their slot first
        QTest::addColumn<int>("slotByte"); // where the click then sends
        QTest::newRow("tick, slot 1 free") << "2" << QStringList { "1" } << 1;
        QTest::newRow("tick, slot 1 given up by another scheme") << "2" << QStringList {} << 1;
        QTest::newRow("clear") << "0" << QStringList {} << 0;
    }
    void usingBoxWhoseSaveIsRefused()
    {
        QFETCH(QString, scheme);
        QFETCH(QStringList, released);
        QFETCH(int, slotByte);
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        for (const QString &other : released)
            QVERIFY(xml.setCustomLedUsing(m_path, "1", other.toLatin1().constData(), "UnUsing", -1));
        page.updateCustomLightList();
        // Each row as it shows and the schemes as the store serves them.
        auto state = [&] {
            QStringList out;
            for (DCustomLightListItem *row : page.m_customLightItemList)
                out << QString("row %1: %2 %3 %4")
                           .arg(row->m_customIndex, row->m_isUsing)
                           .arg(row->m_usingFlagIndex)
                           .arg(row->ui->checkBox->isChecked());
            std::list<CustomLedInfo> schemes;
            xml.readCustomLedList(m_path, "1", schemes);
            for (const CustomLedInfo &s : schemes)
                out << QString("scheme %1: %2 %3").arg(s.index, s.isUsing).arg(s.usingFlagIndex);
            return out;
        };
        auto bytes = [&] {
            QFile f(QString::fromStdString(m_path));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        DCustomLightListItem *row = rowOf(page, scheme);
        QVERIFY(row);
        const bool wasUsing = row->ui->checkBox->isChecked();
        const QStringList before = state();
        const QByteArray file = bytes();
        QVERIFY(flushed(page.m_currentLink, m_id));
        hidsim::clearWritten(m_id);
        {
            FileSizeLimit refused(16);
            row->ui->checkBox->click();
        }
        QCOMPARE(lastNotice(page), QString("Set light effect failed"));
        QCOMPARE(state(), before);
        QCOMPARE(bytes(), file);
        QVERIFY(flushed(page.m_currentLink, m_id));
        QCOMPARE(int(hidsim::written(m_id, 0x09).size()), 0);
        QCOMPARE(int(hidsim::written(m_id, 0x07).size()), 0);

        hidsim::clearWritten(m_id);
        row->ui->checkBox->click();
        QCOMPARE(row->ui->checkBox->isChecked(), !wasUsing);
        QCOMPARE(row->m_usingFlagIndex, wasUsing ? -1 : slotByte);
        checkCustomSend(m_id, slotByte);
        QVERIFY(state() != before);
    }

    // A scheme not in use that names slot 0 ahead of the scheme in slot 1 is
    // not the one shown, and loses its claim.
    void schemeNotInUseIsNotShown()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        QVERIFY(m_fixture->xml->setCustomLedUsing(m_path, "1", "0", "UnUsing", 0));
        page.updateCustomLightList();
        QCOMPARE(page.m_selectedCustomLightItem, rowOf(page, "1"));
        QCOMPARE(rowOf(page, "0")->m_usingFlagIndex, -1);
        QCOMPARE(m_fixture->xml->findUsingCustomLed(m_path, "1"), 1);
        QCOMPARE(keyByUsage(page, 26)->customLightColor(), QColor(255, 0, 0, 180));
    }

    void keyboardReportsItsSlot()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        hidsim::Report report = hidsim::makeReport(0x09);
        report[2] = 1;
        hidsim::injectInput(m_id, report);
        QTRY_COMPARE_WITH_TIMEOUT(page.m_selectedCustomLightItem, rowOf(page, "1"), 30000);
        QCOMPARE(keyByUsage(page, 26)->customLightColor(), QColor(255, 0, 0, 180));
        QVERIFY(!rowOf(page, "0")->m_selected);

        // A slot no scheme holds: no row, every key dark.
        page.funCustomLightItemChanged(5);
        QVERIFY(!page.m_selectedCustomLightItem);
        for (DCustomLightListItem *row : page.m_customLightItemList)
            QVERIFY(!row->m_selected);
        QCOMPARE(keyByUsage(page, 26)->customLightColor(), QColor(0, 0, 0, 128));

        // OK then has no scheme to store into; the keys still go out.
        hidsim::clearWritten(m_id);
        page.onSendSetKeyboardColorData();
        checkCustomSend(m_id, 2);
    }

    // OK stores and sends the colours the scheme holds, however often it is
    // pressed and whatever the running preview shows on the keys (the
    // brightness dims them there). A wireless keyboard answers each setting,
    // and the page reads the scheme list again.
    void okKeepsTheColoursWhileThePreviewRuns_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("paintQ"); // Q painted red before the first OK
        QTest::newRow("wired, untouched") << "KBD101RGB" << false;
        QTest::newRow("wired, Q painted") << "KBD101RGB" << true;
        QTest::newRow("wireless, untouched") << "KBD104BTRGB" << false;
        QTest::newRow("wireless, Q painted") << "KBD104BTRGB" << true;
    }
    void okKeepsTheColoursWhileThePreviewRuns()
    {
        QFETCH(QString, model);
        QFETCH(bool, paintQ);
        DDevicePage &page = openCustom(model, Pacing::Own);
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        keyboardButCustom *q = keyByUsage(page, 20);
        keyboardButCustom *a = keyByUsage(page, 4);
        QVERIFY(q && a);
        const QColor qColour = paintQ ? QColor(255, 0, 0) : QColor(0, 0, 255);
        if (paintQ)
            paintKey(page, q, qColour);
        QStringList expected = storedKeys(xml, m_path, "0");
        QCOMPARE(expected.size(), 34);
        if (paintQ)
            expected.replaceInStrings(QRegularExpression("^20 (.*) 0,0,255 128$"), "20 \\1 255,0,0 128");
        const QMap<QString, QStringList> others = storedSchemes(xml, m_path);

        for (int press = 0; press < 4; ++press) {
            QVERIFY2(previewDims(q), qPrintable(QString("press %1").arg(press)));
            QVERIFY2(pressOk(page), qPrintable(QString("press %1").arg(press)));
            QCOMPARE(storedKeys(xml, m_path, "0"), expected);
            QCOMPARE(slotColour(0, q), qColour);
            QCOMPARE(slotColour(0, a), QColor(0, 0, 255));
            QCOMPARE(page.m_selectedCustomLightItem, rowOf(page, "0"));
        }
        for (const char *scheme : { "1", "2", "3", "4" })
            QCOMPARE(storedKeys(xml, m_path, scheme), others.value(scheme));
        // The preview still shows the brightness: dimmer than the scheme.
        QVERIFY(previewDims(q));
        QVERIFY(sameRgb(q->schemeColor(), qColour));
    }

    // A key painted in one scheme stays in it: the device's answer to OK,
    // leaving for the home page and coming back, or opening the tab again,
    // show each scheme as stored, and a later OK leaves the others as they
    // were, byte for byte.
    void paintedKeyStaysInItsScheme_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("reopenTab"); // the light tab opened again on coming back
        QTest::addColumn<QString>("shownAfter"); // the scheme shown then
        QTest::newRow("wireless, back to the tab") << "KBD104BTRGB" << false << "1";
        QTest::newRow("wireless, tab opened again") << "KBD104BTRGB" << true << "0";
        QTest::newRow("wired, tab opened again") << "KBD101RGB" << true << "0";
    }
    void paintedKeyStaysInItsScheme()
    {
        QFETCH(QString, model);
        QFETCH(bool, reopenTab);
        QFETCH(QString, shownAfter);
        DDevicePage &page = openCustom(model, Pacing::Own);
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        DCustomLightListItem *wasd = rowOf(page, "1");
        emit wasd->sigCustomLightItemMouseClicked("1", wasd->m_customName);
        QCOMPARE(page.m_selectedCustomLightItem, wasd);
        keyboardButCustom *q = keyByUsage(page, 20);
        keyboardButCustom *w = keyByUsage(page, 26);
        QVERIFY(q && w);
        paintKey(page, q, QColor(255, 0, 0));
        QMap<QString, QStringList> before = storedSchemes(xml, m_path);
        QVERIFY(previewDims(w));
        QVERIFY(pressOk(page));
        QStringList wasdKeys = storedKeys(xml, m_path, "1");
        QCOMPARE(wasdKeys.size(), before.value("1").size() + 1);
        QCOMPARE(wasdKeys.filter(QRegularExpression("^20 .* 255,0,0 128$")).size(), 1);
        before.insert("1", wasdKeys);
        QCOMPARE(page.m_selectedCustomLightItem, rowOf(page, "1"));

        // Home, then the device's card again.
        page.setLightPreviewShown(false);
        page.onHomePageDeviceItemClicked(QString::fromStdString(hidsim::path(m_id)));
        page.setLightPreviewShown(true);
        if (reopenTab) {
            page.onCurIndexChangedMainPage(0);
            page.onCurIndexChangedMainPage(1);
        }
        DCustomLightListItem *shown = rowOf(page, shownAfter);
        QCOMPARE(page.m_selectedCustomLightItem, shown);
        QVERIFY(sameRgb(q->schemeColor(), shownAfter == "1" ? QColor(255, 0, 0) : QColor(0, 0, 255)));
        // The preview shows that scheme too, dimmed.
        QVERIFY(previewDims(q));
        QVERIFY(pressOk(page));
        QCOMPARE(storedSchemes(xml, m_path), before);
    }

    // A "Using" box ticked or cleared changes which slot a scheme holds and
    // what the keyboard shows, never what a scheme holds: OK after it stores
    // every scheme as it was, with the preview running or not. The keys show
    // the clicked scheme; a slot given up gets a dark frame.
    void usingBoxLeavesTheSchemesAsStored_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("previewRuns");
        QTest::newRow("tick the empty scheme, preview running") << "2" << true << true;
        QTest::newRow("tick the empty scheme") << "2" << true << false;
        QTest::newRow("clear WASD, preview running") << "1" << false << true;
        QTest::newRow("clear WASD") << "1" << false << false;
    }
    void usingBoxLeavesTheSchemesAsStored()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, tick);
        QFETCH(bool, previewRuns);
        DDevicePage &page = openCustom("KBD101RGB", previewRuns ? Pacing::Own : Pacing::Manual);
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        keyboardButCustom *w = keyByUsage(page, 26);
        keyboardButCustom *q = keyByUsage(page, 20);
        QVERIFY(w && q);
        const QMap<QString, QStringList> before = storedSchemes(xml, m_path);
        DCustomLightListItem *row = rowOf(page, scheme);
        QCOMPARE(row->ui->checkBox->isChecked(), !tick);
        hidsim::clearWritten(m_id);
        row->ui->checkBox->click();
        QCOMPARE(row->ui->checkBox->isChecked(), tick);
        checkCustomSend(m_id, 1);
        QCOMPARE(page.m_selectedCustomLightItem, row);
        // The keys show the clicked scheme as stored.
        QVERIFY(sameRgb(w->schemeColor(), scheme == "1" ? QColor(255, 0, 0) : QColor(0, 0, 0)));
        QVERIFY(sameRgb(q->schemeColor(), QColor(0, 0, 0)));
        if (!tick) {
            for (const hidsim::Report &r : customReports(m_id))
                for (int i = 6; i < 6 + r[5]; ++i)
                    QCOMPARE(int(r[size_t(i)]), 0);
        }
        if (previewRuns) {
            // The preview shows the clicked scheme too: Q, a letter, is dark.
            QVERIFY(previewTicks(page));
            QVERIFY2(sameRgb(q->customLightColor(), QColor(0, 0, 0)),
                qPrintable(LightTestSupport::rgba(q->customLightColor())));
        }
        QVERIFY(pressOk(page));
        QCOMPARE(storedSchemes(xml, m_path), before);
        // The scheme in slot 1 now, or the one without a slot in slot 2.
        QCOMPARE(slotColour(tick ? 1 : 2, w), scheme == "1" ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QCOMPARE(slotColour(tick ? 1 : 2, q), QColor(0, 0, 0));
    }

    // A "Using" box cleared: the keyboard's slot, the keys and the preview
    // show dark while the keys keep the scheme's stored colours, which the
    // next tick of the box sends to the slot again. A wireless keyboard
    // answers each setting, and the page reads the scheme list again.
    void clearedBoxShowsTheSlotDark_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("previewRuns");
        QTest::newRow("preview running") << "KBD101RGB" << true;
        QTest::newRow("preview paced by hand") << "KBD101RGB" << false;
        QTest::newRow("wireless keyboard answers, preview running") << "KBD104BTRGB" << true;
        QTest::newRow("wireless keyboard answers, preview paced by hand") << "KBD104BTRGB" << false;
    }
    void clearedBoxShowsTheSlotDark()
    {
        QFETCH(QString, model);
        QFETCH(bool, previewRuns);
        DDevicePage &page = openCustom(model, previewRuns ? Pacing::Own : Pacing::Manual);
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        keyboardButCustom *w = keyByUsage(page, 26);
        QVERIFY(w);
        const QMap<QString, QStringList> before = storedSchemes(xml, m_path);
        DCustomLightListItem *wasd = rowOf(page, "1");
        QCOMPARE(wasd->m_usingFlagIndex, 1);
        hidsim::clearWritten(m_id);
        int answered = m_answers->count();
        wasd->ui->checkBox->click();
        QVERIFY(!wasd->ui->checkBox->isChecked());
        checkCustomSend(m_id, 1);
        QVERIFY(customAnswered(page, answered));
        QCOMPARE(slotColour(1, w), QColor(0, 0, 0));
        // The answer has rebuilt the list: the scheme is still the one shown.
        wasd = rowOf(page, "1");
        QCOMPARE(page.m_selectedCustomLightItem, wasd);
        QVERIFY(!wasd->ui->checkBox->isChecked());
        if (previewRuns)
            QVERIFY(previewTicks(page));
        QVERIFY2(
            sameRgb(w->customLightColor(), QColor(0, 0, 0)), qPrintable(LightTestSupport::rgba(w->customLightColor())));
        QVERIFY(sameRgb(w->schemeColor(), QColor(255, 0, 0)));
        QCOMPARE(storedSchemes(xml, m_path), before);

        hidsim::clearWritten(m_id);
        answered = m_answers->count();
        wasd->ui->checkBox->click();
        QVERIFY(wasd->ui->checkBox->isChecked());
        checkCustomSend(m_id, 1);
        QVERIFY(customAnswered(page, answered));
        QCOMPARE(slotColour(1, w), QColor(255, 0, 0));
        QCOMPARE(slotColour(1, keyByUsage(page, 20)), QColor(0, 0, 0));
        QVERIFY(sameRgb(w->schemeColor(), QColor(255, 0, 0)));
        if (previewRuns)
            QVERIFY(previewDims(w));
        else
            QCOMPARE(w->customLightColor(), w->schemeColor());
        QCOMPARE(storedSchemes(xml, m_path), before);
    }

    // The panel reloading its item on a zone round trip (side, then keys)
    // paints no key: the selected key keeps its colour, and OK stores it.
    void zoneRoundTripPaintsNoKey()
    {
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        keyboardButCustom *q = keyByUsage(page, 20);
        QVERIFY(q);
        // Custom is the mode in use, its panel holds another colour than the key's.
        page.m_colorWheelTool->onColorItemSelcSignal(QColor(0, 255, 0));
        QVERIFY(pressOk(page));
        q->click();
        QVERIFY(page.m_keyboardPage->m_selectedKeys.contains(q));
        const QStringList before = storedKeys(xml, m_path, "0");
        page.ui->pushButton_SideLed->click();
        page.ui->pushButton_KeyboardLed->click();
        QVERIFY(page.ui->toolButton_CustomLed->isSelected());
        QVERIFY2(sameRgb(q->schemeColor(), QColor(0, 0, 255)), qPrintable(LightTestSupport::rgba(q->schemeColor())));
        QVERIFY(pressOk(page));
        QCOMPARE(storedKeys(xml, m_path, "0"), before);
    }

    // A "Using" box whose save the file refuses leaves the scheme shown as it
    // was: the row clicked is not selected, and a later OK stores the keys
    // into the scheme they belong to.
    void refusedUsingBoxKeepsTheSchemeShown_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tick the empty scheme") << "2";
        QTest::newRow("clear WASD") << "1";
    }
    void refusedUsingBoxKeepsTheSchemeShown()
    {
        QFETCH(QString, scheme);
        DDevicePage &page = openCustom();
        QVERIFY(m_id);
        xmlInterface &xml = *m_fixture->xml;
        DCustomLightListItem *letters = rowOf(page, "0");
        QCOMPARE(page.m_selectedCustomLightItem, letters);
        const QMap<QString, QStringList> before = storedSchemes(xml, m_path);
        DCustomLightListItem *row = rowOf(page, scheme);
        {
            FileSizeLimit refused(16);
            row->ui->checkBox->click();
        }
        QCOMPARE(lastNotice(page), QString("Set light effect failed"));
        QCOMPARE(page.m_selectedCustomLightItem, letters);
        QVERIFY(letters->m_selected);
        QVERIFY(!row->m_selected);
        QVERIFY(sameRgb(keyByUsage(page, 20)->schemeColor(), QColor(0, 0, 255)));
        QVERIFY(pressOk(page));
        QCOMPARE(storedSchemes(xml, m_path), before);
    }

    // The wireless keyboard's answer to OK keeps the scheme shown selected,
    // with its keys.
    void wirelessAnswerKeepsTheSchemeShown()
    {
        DDevicePage &page = openCustom("KBD104BTRGB");
        QVERIFY(m_id);
        DCustomLightListItem *wasd = rowOf(page, "1");
        emit wasd->sigCustomLightItemMouseClicked("1", wasd->m_customName);
        const int answers = m_answers->count();
        QVERIFY(pressOk(page));
        QVERIFY(m_answers->count() > answers);
        // The list was read again: its rows are new.
        wasd = rowOf(page, "1");
        QCOMPARE(page.m_selectedCustomLightItem, wasd);
        QVERIFY(wasd->m_selected);
        QVERIFY(!rowOf(page, "0")->m_selected);
        QVERIFY(sameRgb(keyByUsage(page, 26)->schemeColor(), QColor(255, 0, 0)));
        QVERIFY(sameRgb(keyByUsage(page, 20)->schemeColor(), QColor(0, 0, 0)));
    }
};

QTEST_MAIN(tst_LightTabCustom)
#include "tst_lighttabcustom.moc"
