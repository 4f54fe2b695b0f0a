/*
 * Checks the firmware info dialog and the two-label info tool. Each test fills a dialog from a
 * key-to-value map, then reads its rows back as "identity | build" strings. It also checks the
 * window title, size and scroll policy, and what a refill or clear leaves in the layout. The data
 * manager singleton is made once before any test runs.
 */
#include "DDataManager.h"
#include "DFirwareInfoItem.h"
#include "DFirwareInfoShow.h"
#include "HidFirmwareInfoTool.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QtTest>

class tst_FirmwareInfo : public QObject
{
    Q_OBJECT

private:
    // Flattens every row into one "identity | build" string, so a whole dialog compares as a
    // single list.
    static QStringList rows(const DFirwareInfoShow &dialog)
    {
        QStringList out;
        for (DFirwareInfoItem *item : dialog.items())
            out << item->identityText() + " | " + item->buildText();
        return out;
    }

private slots:
    // Creates the singleton up front so that no dialog is the first to build it.
    void initTestCase() { DDataManager::instance(); }

    void rows_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QStringList() << QStringList();
        QTest::newRow("counter cut off") << QStringList { "1-NUC121BKV,KBD101RGB" }
                                         << QStringList { "NUC121BKV,KBD101RGB | value of 1-NUC121BKV,KBD101RGB" };
        QTest::newRow("no dash shown whole")
            << QStringList { "NUC121,KBD" } << QStringList { "NUC121,KBD | value of NUC121,KBD" };
        // Only the counter before the first dash is cut: "3-AB-C,KBD-X" shows as "AB-C,KBD-X", and
        // later dashes stay.
        QTest::newRow("only the first dash splits")
            << QStringList { "3-AB-C,KBD-X" } << QStringList { "AB-C,KBD-X | value of 3-AB-C,KBD-X" };
        // QMap sorts keys as strings. "10-A" sorts between "1-C" and "2-B" because '-' (0x2D)
        // sorts before '0' (0x30).
        QTest::newRow("string order of keys")
            << QStringList { "2-B,K2", "10-A,K10", "1-C,K1" }
            << QStringList { "C,K1 | value of 1-C,K1", "A,K10 | value of 10-A,K10", "B,K2 | value of 2-B,K2" };
    }

    void rows()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, expected);
        QMap<QString, QString> info;
        // Each value repeats its key, so a row's build text shows which key it came from.
        for (const QString &key : keys)
            info.insert(key, "value of " + key);
        DFirwareInfoShow dialog;
        dialog.setFirmwareInfo(info);
        QCOMPARE(rows(dialog), expected);
        QCOMPARE(dialog.windowTitle(), QString("Firmware Info"));
        QCOMPARE(dialog.size(), QSize(350, 370));
    }

    // Filling again replaces the rows; the closing spacer keeps them packed
    // at the top, and the old rows are freed.
    void refillReplacesRows()
    {
        DFirwareInfoShow dialog;
        dialog.setFirmwareInfo({ { "1-A,K1", "v1" }, { "2-B,K2", "v2" } });
        QPointer<DFirwareInfoItem> old = dialog.items().first();
        dialog.setFirmwareInfo({ { "3-C,K3", "v3" } });
        QCOMPARE(rows(dialog), QStringList { "C,K3 | v3" });
        // The old row may be freed later rather than at once, so this polls until the guarded
        // pointer goes null.
        QTRY_VERIFY(old.isNull());
        auto *layout = dialog.findChild<QWidget *>("scrollAreaWidgetContents_2")->layout();
        // The single new row sits at index 0 and the closing spacer at index 1.
        QCOMPARE(layout->count(), 2);
        QVERIFY(layout->itemAt(1)->spacerItem());

        dialog.clearItems();
        QVERIFY(dialog.items().isEmpty());
        // Clearing removes the rows but keeps the spacer.
        QCOMPARE(layout->count(), 1);
    }

    void scrollsOnlyVertically()
    {
        DFirwareInfoShow dialog;
        auto *area = dialog.findChild<QScrollArea *>("scrollArea_2");
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void infoTool()
    {
        HidFirmwareInfoTool tool;
        tool.setInfo("KBD101RGB", "V1.05");
        QCOMPARE(tool.firstLabel()->text(), QString("KBD101RGB"));
        QCOMPARE(tool.secondLabel()->text(), QString("V1.05"));
        // With equal minimum and maximum, the tool's height is fixed at 150.
        QCOMPARE(tool.minimumHeight(), 150);
        QCOMPARE(tool.maximumHeight(), 150);
        QCOMPARE(tool.firstLabel()->alignment(), Qt::AlignCenter);
    }
};

QTEST_MAIN(tst_FirmwareInfo)
#include "tst_firmwareinfo.moc"
