// The on-board key view and the built-in on-board files: the view layouts
// and layer presets of every keyboard with on-board memory, parsing of a
// layout, click gating and the hover bubble.
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DOnboardPage.h"
#include "DevicePageTestSupport.h"
#include "IndexNameList.h"
#include "SoftKeyboardButCustom.h"
#include "customKeyInfo.h"
#include "onboardKeyboardKeyTool.h"
#include "ui_onboardKeyboardKeyTool.h"
#include "xmlInterface.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>

namespace {

// Qt resource folder of the built-in on-board files. A preset's path is this folder plus the model
// and a suffix such as "_DefQWERTY.xml".
const QString OnboardDir = QStringLiteral(":/images/configDir/onboardDeviceConfig/");
// Models that must ship an FN layer preset for macOS. fnMacOsPresetOnlyForListedModels checks this
// list against the files in both directions.
const QStringList FnMacOsModels { "KBD002BTRGB", "KBD069BTRGB", "KBD079BTRGB", "KBD081BTRGB", "KBD082BTRGB",
    "KBD099RGB", "KBD104BTRGB", "KBD106BTRGB", "KBD107BTRGB", "KBD155BTRGB", "KBD156BTRGB", "KBD157BTRGB" };

// Returns an empty object when the file cannot be opened or its text is not a JSON object, so
// later lookups fall back to defaults.
QJsonObject readLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Keyboards of the shipped model list whose key layout has on-board memory.
QStringList onboardModels()
{
    QStringList models;
    QFile list(QStringLiteral(":/images/configDir/hidList.xml"));
    if (!list.open(QIODevice::ReadOnly))
        return models;
    QXmlStreamReader reader(&list);
    while (!reader.atEnd()) {
        // Only item elements with hidType "keyboard" count. A model whose layout file is missing
        // reads as an empty object, supportOnboard reads as 0, and the model is left out.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("item"))
            continue;
        const auto attributes = reader.attributes();
        if (attributes.value("hidType") != QLatin1String("keyboard"))
            continue;
        const QString model = attributes.value("hidName").toString();
        const QJsonObject layout = readLayout(QStringLiteral(":/images/configDir/KeyInfo_%1.config").arg(model));
        if (layout.value("Keyboard").toObject().value("supportOnboard").toInt() == 1)
            models << model;
    }
    return models;
}

// HID usages of rows 01 to 06 of a layout, gaps included.
QList<int> layoutDecs(const QJsonObject &layout)
{
    QList<int> decs;
    // Each shorter row is padded with zeros to 22 places, so a layout of six such rows gives 6 ×
    // 22 = 132 entries, the count of a preset's key-code list.
    for (int row = 1; row <= 6; ++row) {
        const QJsonArray items = layout.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)).toArray();
        for (const QJsonValue &item : items)
            decs << item.toObject().value("Dec").toInt();
        for (int i = items.size(); i < 22; ++i)
            decs << 0;
    }
    return decs;
}

// A layout of one row with the given items (JSON text of each).
QByteArray oneRowLayout(const QStringList &items, const QByteArray &extra = QByteArray())
{
    // Builds a layout with specialEnterKey 0 and only row 01. extra is pasted before the closing
    // brace, so it must start with a comma.
    return "{\"Keyboard\":{\"specialEnterKey\":0},\"EveryKeyInfo_Row01\":[" + items.join(',').toUtf8() + "]" + extra
        + "}";
}

QString keyItem(int dec, const QString &character, int x = 10)
{
    // The label goes through a one-element JSON array written compactly, with the brackets cut
    // off, so quotes and backslashes come out escaped: the label "| becomes "\"|".
    return QStringLiteral(R"({"PosX":%1,"PosY":10,"Width":26,"Height":26,"Dec":%2,"Character":%3})")
        .arg(x)
        .arg(dec)
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray { character }).toJson(QJsonDocument::Compact).mid(1).chopped(1)));
}

} // namespace

class tst_OnboardView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fills the data manager's model maps before any view looks a model up. It fails before
        // the tests run if no model has on-board memory, since that would leave the data-driven
        // tests without rows.
        DevicePageTestSupport::installDeviceModels();
        QVERIFY(!onboardModels().isEmpty());
    }

    // Each model's presets read back through the store: one configuration of
    // 132 slots whose keys give what the layout stands for.
    void presetsReadBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("index");
        // key code, operateType, mode, Value
        QTest::addColumn<QList<QStringList>>("keys");
        // QWERTY maps keys to themselves, Fn (-10) included. The Mac preset swaps 226 and 227 and
        // maps 230 to 231. Dvorak moves letter positions, e.g. 20 to 52. The FN macOS layer holds
        // items of types 3, 2, 19 and 21 beside plain keys.
        const QList<QStringList> qwerty { { "4", "0", "1", "4" }, { "20", "0", "1", "20" }, { "227", "0", "1", "227" },
            { "-10", "0", "1", "-10" } };
        const QList<QStringList> mac { { "4", "0", "1", "4" }, { "227", "0", "1", "226" }, { "226", "0", "1", "227" },
            { "230", "0", "1", "231" } };
        const QList<QStringList> dvorak { { "4", "0", "1", "4" }, { "20", "0", "1", "52" }, { "22", "0", "1", "18" },
            { "56", "0", "1", "29" }, { "45", "0", "1", "47" }, { "225", "0", "1", "225" } };
        const QList<QStringList> fnMacOs { { "67", "3", "1", "2" }, { "60", "2", "1", "1,82" },
            { "41", "19", "3", "3000" }, { "82", "21", "1", "0" }, { "4", "0", "1", "4" }, { "-10", "0", "1", "-10" } };
        for (const QString &model : onboardModels()) {
            const QByteArray m = model.toLatin1();
            // The expected configuration index is 1 for QWERTY, 2 for Mac, 3 for Dvorak and 1 for
            // the FN layer.
            QTest::newRow(m + " QWERTY") << model << "_DefQWERTY.xml" << "1" << qwerty;
            QTest::newRow(m + " Mac") << model << "_DefMac.xml" << "2" << mac;
            QTest::newRow(m + " Dvorak") << model << "_DefDvorak.xml" << "3" << dvorak;
            if (FnMacOsModels.contains(model))
                QTest::newRow(m + " FN macOS") << model << "_DefFN_MacOS.xml" << "1" << fnMacOs;
        }
    }
    void presetsReadBack()
    {
        QFETCH(QString, model);
        QFETCH(QString, suffix);
        QFETCH(QString, index);
        QFETCH(QList<QStringList>, keys);
        // xmlInterface reads by file-system path, which a ":/" resource does not have, so the
        // preset is first copied into a temporary folder. The folder and the copy go away when dir
        // leaves scope.
        QTemporaryDir dir;
        const QString copy = dir.filePath(model + suffix);
        QVERIFY(QFile::copy(OnboardDir + model + suffix, copy));
        xmlInterface xml;
        const std::string path = QFile::encodeName(copy).toStdString();
        IndexNameList configs;
        xml.readProfileList(path, configs);
        // A preset holds exactly one configuration, with the row's index. Its key-code list has
        // 132 codes, the 6 × 22 places of a layout.
        QCOMPARE(int(configs.size()), 1);
        QCOMPARE(QString::fromStdString(configs.front().first), index);
        std::list<std::string> codes;
        xml.readKeyCodeList(path, index.toLatin1().constData(), codes);
        QCOMPARE(int(codes.size()), 132);
        for (const QStringList &key : keys) {
            customKeyInfo item {};
            // keyCode is filled before the lookup. A key that readKeyItem cannot find fails with
            // its code as the message.
            std::strcpy(item.keyCode, "-1");
            QVERIFY2(xml.readKeyItem(path, index.toLatin1().constData(), key[0].toLatin1().constData(), item),
                qPrintable(key[0]));
            QCOMPARE(QString(item.operateType), key[1]);
            QCOMPARE(QString(item.mode), key[2]);
            QCOMPARE(QString(item.Value), key[3]);
        }
    }

    // Only the models of the list have the FN layer for macOS.
    void fnMacOsPresetOnlyForListedModels()
    {
        // Checked in both directions: a listed model must have the file, and an unlisted one must
        // not.
        for (const QString &model : onboardModels())
            QCOMPARE(QFile::exists(OnboardDir + model + "_DefFN_MacOS.xml"), FnMacOsModels.contains(model));
    }

    // Every model's view: 132 keys in the order of the ordinary layout (the
    // download order), every key inside the view's size.
    void modelViewLayouts_data()
    {
        QTest::addColumn<QString>("model");
        for (const QString &model : onboardModels())
            QTest::newRow(model.toLatin1()) << model;
    }
    void modelViewLayouts()
    {
        QFETCH(QString, model);
        DOnboardPage view;
        // The load signal must fire exactly once per load.
        QSignalSpy loaded(&view, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
        view.loadModelLayout(model);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(view.size(), DOnboardPage::viewSizeFor(model));
        // The view's key codes must equal the layout's padded list, which is the order in which
        // entries are downloaded.
        QCOMPARE(view.keyDecList(),
            layoutDecs(readLayout(QStringLiteral(":/images/configDir/KeyInfo_%1.config").arg(model))));
        int shown = 0;
        for (SoftKeyboardButCustom *key : view.m_keyList) {
            // Gaps (dec 0) stay as 0 × 0 buttons, so the list keeps every place. Shown keys must
            // lie inside the view and be at least 15 pixels in each direction.
            if (key->m_keyDec == 0) {
                QCOMPARE(key->size(), QSize(0, 0));
                continue;
            }
            ++shown;
            QVERIFY2(view.rect().contains(key->geometry()), qPrintable(QString::number(key->m_keyDec)));
            QVERIFY(key->width() >= 15 && key->height() >= 15);
        }
        // At least 60 keys must be visible, and usage 4 must be labelled "A".
        QVERIFY(shown >= 60);
        QVERIFY(view.m_keyButtonMap.contains(4));
        QCOMPARE(view.m_keyButtonMap.value(4)->text(), QString("A"));
    }

    void viewSizes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("size");
        // Listed models get their own size. KBD999RGB is not listed and gets 700 × 210.
        QTest::newRow("smallest") << "KBD083RGB" << QSize(145, 210);
        QTest::newRow("taller") << "KBD133RGB" << QSize(678, 230);
        QTest::newRow("wireless") << "KBD155BTRGB" << QSize(521, 210);
        QTest::newRow("not listed") << "KBD999RGB" << QSize(700, 210);
    }
    void viewSizes()
    {
        QFETCH(QString, model);
        QFETCH(QSize, size);
        DOnboardPage view;
        view.loadModelLayout(model);
        QCOMPARE(view.size(), size);
    }

    // What a layout text gives: key count, labels and whether loading ends.
    void parseLayouts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("loaded");
        // Labels are rewritten: "| shows as \| and '" shows as ' ".
        QTest::newRow("labels") << oneRowLayout({ keyItem(49, "\"|"), keyItem(52, "'\""), keyItem(4, "A") }) << 3
                                << QStringList { "\\|", "' \"", "A" } << true;
        // Only rows 01 to 06 are read, so rows 00 and 07 add no keys.
        QTest::newRow("row 00 and 07 not read")
            << oneRowLayout({ keyItem(4, "A") },
                   ",\"EveryKeyInfo_Row00\":[" + keyItem(5, "B").toUtf8() + "],\"EveryKeyInfo_Row07\":["
                       + keyItem(6, "C").toUtf8() + "]")
            << 1 << QStringList { "A" } << true;
        // Items with no Character, or no values at all, still become keys with empty labels. No
        // Keyboard object is needed.
        QTest::newRow("missing values") << QByteArray(R"({"EveryKeyInfo_Row02":[{"Dec":4},{}]})") << 2
                                        << QStringList { "", "" } << true;
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << keyItem(4 + i, "K", i * 27);
        // Thirty items in one row give only 22 keys.
        QTest::newRow("row longer than 22") << oneRowLayout(many) << 22 << QStringList {} << true;
        // Text that is not JSON, or is a JSON array, makes parseKeyboardInfo return false, emit no
        // load signal and build no keys.
        QTest::newRow("not json") << QByteArray("not a layout") << 0 << QStringList {} << false;
        QTest::newRow("array") << QByteArray("[1,2]") << 0 << QStringList {} << false;
    }
    void parseLayouts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, keys);
        QFETCH(QStringList, labels);
        QFETCH(bool, loaded);
        DOnboardPage view;
        QSignalSpy spy(&view, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
        QCOMPARE(view.parseKeyboardInfo(text.constData()), loaded);
        QCOMPARE(spy.count(), loaded ? 1 : 0);
        QCOMPARE(view.m_keyList.size(), keys);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(view.m_keyList.at(i)->text(), labels.at(i));
    }

    // Left clicks select and report a key, except the Fn key (and Esc of the
    // model that keeps it); right clicks pass everything but Fn.
    void clickGating_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("dec");
        QTest::addColumn<bool>("leftReported");
        QTest::addColumn<bool>("rightReported");
        QTest::newRow("letter") << "KBD155BTRGB" << 4 << true << true;
        QTest::newRow("Fn") << "KBD155BTRGB" << -10 << false << false;
        QTest::newRow("Esc") << "KBD155BTRGB" << 41 << true << true;
        QTest::newRow("fixed Esc") << "KBD011RGB" << 41 << false << true;
        QTest::newRow("Fn on fixed-Esc model") << "KBD011RGB" << -10 << false << false;
    }
    void clickGating()
    {
        QFETCH(QString, model);
        QFETCH(int, dec);
        QFETCH(bool, leftReported);
        QFETCH(bool, rightReported);
        DOnboardPage view;
        // The model is loaded first so that its own rules apply (KBD011RGB keeps Esc fixed). The
        // test then parses a one-row layout with B at x 60 and the key under test at the default x
        // 10, and clicks those buttons.
        view.loadModelLayout(model);
        view.parseKeyboardInfo(oneRowLayout({ keyItem(5, "B", 60), keyItem(dec, "X") }).constData());
        SoftKeyboardButCustom *other = view.m_keyButtonMap.value(5);
        // B is selected first, so that a refused left click can be seen leaving the selection on
        // B.
        other->click();
        QCOMPARE(view.currentKey(), other);
        QSignalSpy left(&view, &DOnboardPage::sigKeyboardClicked);
        QSignalSpy right(&view, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        SoftKeyboardButCustom *key = view.m_keyButtonMap.value(dec);
        key->click();
        QCOMPARE(left.count(), leftReported ? 1 : 0);
        // A reported left click makes the key current and moves the selection flag from B to it. A
        // refused click leaves both as they were. The signal carries the code and the label.
        QCOMPARE(view.currentKey(), leftReported ? key : other);
        QCOMPARE(key->m_isOnboardSelected, leftReported);
        QCOMPARE(other->m_isOnboardSelected, !leftReported);
        if (leftReported)
            QCOMPARE(left.first(), (QList<QVariant> { dec, QString("X") }));
        // A right press is reported for every key but Fn and never moves the selection.
        QTest::mousePress(key, Qt::RightButton);
        QCOMPARE(right.count(), rightReported ? 1 : 0);
        QCOMPARE(view.currentKey(), leftReported ? key : other);
        // clearCurrentKey leaves no current key and clears both selection flags.
        view.clearCurrentKey();
        QVERIFY(!view.currentKey());
        QVERIFY(!key->m_isOnboardSelected && !other->m_isOnboardSelected);
    }

    // The bubble over a key: label, function type and function, or "Empty"
    // and "Cannot be remapped"; it goes when the pointer leaves.
    void hoverBubble_data()
    {
        QTest::addColumn<int>("dec");
        QTest::addColumn<int>("operateType");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        // Each row gives the key, its function type and caption, and the three labels the bubble
        // should show: key name, function-type name and function. No function (-1) shows "Default"
        // and "Empty". Surrounding quotes are dropped from a caption. Fn shows "Cannot be
        // remapped" instead of its caption.
        QTest::newRow("no function") << 4 << -1 << "" << QStringList { "A", "Default", "Empty" };
        QTest::newRow("multimedia") << 4 << 3 << "Mute" << QStringList { "A", "Multimedia", "Mute" };
        QTest::newRow("back light") << 4 << 21 << "Brightness +" << QStringList { "A", "KB light", "Brightness +" };
        QTest::newRow("quotes dropped") << 4 << 0 << "\"B\"" << QStringList { "A", "Remap key", "B" };
        QTest::newRow("Fn") << -10 << 0 << "Fn" << QStringList { "A", "Remap key", "Cannot be remapped" };
    }
    void hoverBubble()
    {
        QFETCH(int, dec);
        QFETCH(int, operateType);
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        DOnboardPage view;
        view.parseKeyboardInfo(oneRowLayout({ keyItem(dec, "A") }).constData());
        // The view is shown so that the key has a place on screen for mapToGlobal and the bubble.
        view.show();
        SoftKeyboardButCustom *key = view.m_keyList.first();
        key->setKeyFunction(operateType, 1, caption);
        QEvent enter(QEvent::Enter);
        // An Enter event sent straight to the key opens the bubble without moving the real
        // pointer.
        QCoreApplication::sendEvent(key, &enter);
        ArrowWidget *bubble = view.toolTipBubble();
        QVERIFY(bubble && bubble->isVisible());
        QCOMPARE(bubble->opening(), ArrowWidget::Opening::ByHover);
        QVERIFY(bubble->windowFlags().testFlag(Qt::WindowTransparentForInput));
        auto *tool = bubble->findChild<onboardKeyboardKeyTool *>();
        QVERIFY(tool);
        QCOMPARE((QStringList { tool->ui->label_KeyName->text(), tool->ui->label_FunctionType->text(),
                     tool->ui->label_Function->text() }),
            shown);
        // The bubble sits 115 pixels left of and 120 pixels above the key's top centre, in global
        // coordinates.
        const QPoint keyTop = key->mapToGlobal(QPoint(key->width() / 2, 0));
        QCOMPARE(bubble->pos(), QPoint(keyTop.x() - 115, keyTop.y() - 120));
        // The QPointer turns null only once the bubble is deleted, so leaving must destroy the
        // bubble, not just hide it.
        QPointer<ArrowWidget> gone(bubble);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(key, &leave);
        QVERIFY(!view.toolTipBubble());
        QVERIFY(gone.isNull());
    }

    void longCaptionIsElided()
    {
        onboardKeyboardKeyTool tool;
        // Sixty W's are wider than the function label, so the shown text is shorter and ends with
        // an ellipsis (U+2026). A single "A" at 140 pixels is returned unchanged.
        const QString caption(60, QLatin1Char('W'));
        tool.setKeyShowInfo("KBD155BTRGB", 4, caption, "Macro", "A");
        const QString shown = tool.ui->label_Function->text();
        QVERIFY(shown.size() < caption.size());
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QCOMPARE(onboardKeyboardKeyTool::elideText(tool.font(), "A", 140), QString("A"));
    }
};

// QTEST_MAIN creates a QApplication, which is needed because the tests build and show widgets.
QTEST_MAIN(tst_OnboardView)
#include "tst_onboardview.moc"
