// Key-layout files: the shipped file of every keyboard model, the reading
// rules of the keyboard view (flags, rows, labels, Enter notch, side lights)
// and files that must be refused.

#include "DDataManager.h"
#include "DOnboardPage.h"
#include "customLightDefaults.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "sideLightButtonCustom.h"

#include <QtTest>

#include <QProcess>
#include <QXmlStreamReader>

namespace {

// Builds one key entry of a layout file as JSON text. The label goes in unquoted, so callers pass
// it with its own quotes (as "\"K\""), and vk fills the qtDec field, -1 unless given. Example:
// keyItem(30, 40, 25, 18, 41, "\"Esc\"") gives PosX 30, PosY 40, Width 25, Height 18, Dec 41,
// qtDec -1 and Character "Esc".
QByteArray keyItem(int x, int y, int w, int h, int dec, const QByteArray &label, int vk = -1)
{
    // QString::arg replaces the lowest-numbered marker still left, so the seven arg calls below
    // must stay in the order of %1 to %7 for each value to reach its field.
    return QStringLiteral("{\"PosX\":%1,\"PosY\":%2,\"Width\":%3,\"Height\":%4,\"Dec\":%5,\"qtDec\":%6,"
                          "\"Character\":%7}")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(dec)
        .arg(vk)
        .arg(QString::fromLatin1(label))
        .toLatin1();
}

// A placeholder item: position -1,-1 and size 0 take a grid cell without making a key, since
// keyCount and the layout checks count only keys of positive width.
QByteArray gap() { return keyItem(-1, -1, 0, 0, 0, "\"-\""); }

// A row of n keys with usages first, first + 1, ... padded with gaps to 22 items.
QByteArray row(int index, int first, int n, int total = 22)
{
    // Item i sits 20 pixels right of item i - 1 and each row 20 pixels below the previous, with
    // 18x18 keys, so no two keys overlap; row(1, 4, 3) gives usages 4, 5 and 6 at x 10, 30 and 50,
    // y 30, followed by 19 gaps.
    QByteArrayList items;
    for (int i = 0; i < total; ++i)
        items << (i < n ? keyItem(10 + 20 * i, 10 + 20 * index, 18, 18, first + i, "\"K\"") : gap());
    // The index is appended after a literal 0, so the name has the file's two-digit form only for
    // indexes 0 to 9.
    return "\"EveryKeyInfo_Row0" + QByteArray::number(index) + "\":[" + items.join(',') + "]";
}

// Builds one side-light entry at x -10 and y index * 8, so after the page's 10-pixel margin the
// light at index 1 lands at 0,18, as sideLightMarkers checks; valid fills validStatus and rounded
// fills isDrawRounded.
QByteArray sideItem(int index, int valid, int rounded)
{
    return QStringLiteral("{\"PosX\":-10,\"PosY\":%1,\"Width\":20,\"Height\":6,\"Index\":%2,\"validStatus\":%3,"
                          "\"SidePosition\":1,\"Mark\":\"0x01\",\"isDrawRounded\":%4}")
        .arg(index * 8)
        .arg(index)
        .arg(valid)
        .arg(rounded)
        .toLatin1();
}

// One keyboard entry of the model list: its name, its picture size in pixels and the number of
// keys its layout must hold.
struct LayoutModel
{
    QString name;
    int width = 0;
    int height = 0;
    int keyNum = 0;
};

// Returns an empty list when the resource cannot be opened; every caller then fails on its own
// check of at least six models.
QList<LayoutModel> keyboardModels()
{
    QList<LayoutModel> models;
    QFile file(QStringLiteral(":/images/configDir/hidList.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return models;
    QXmlStreamReader reader(&file);
    // readNextStartElement also returns false on an end element, not only at the end, so the
    // second test keeps the walk going past closing tags; only item elements whose hidType is
    // keyboard are taken.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("item")
            && reader.attributes().value(QLatin1String("hidType")) == QLatin1String("keyboard")) {
            const auto a = reader.attributes();
            // Missing or non-numeric size and key-count attributes read as 0.
            models.append({ a.value(QLatin1String("hidName")).toString(), a.value(QLatin1String("SizeWidth")).toInt(),
                a.value(QLatin1String("SizeHeight")).toInt(), a.value(QLatin1String("keyNum")).toInt() });
        }
        // atEnd is also true after a read error, so a broken list stops the loop with the models
        // read so far.
        if (reader.atEnd())
            break;
    }
    return models;
}

// Keys of the two filled schemes of a default custom-light file as
// "usage@row,column".
QStringList schemeCells(const QString &fileName)
{
    // Every item element adds one entry, whatever its parent, so both schemes land in one list and
    // nothing is deduplicated; keyCode 4 at indexX 2, indexY 1 becomes "4@2,1".
    QStringList cells;
    QFile file(QStringLiteral(":/images/configDir/") + fileName);
    // An unopenable file gives an empty list, which fails the caller's check of at least 38 cells.
    if (!file.open(QIODevice::ReadOnly))
        return cells;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("item"))
            continue;
        const auto a = reader.attributes();
        cells << QStringLiteral("%1@%2,%3")
                     .arg(a.value(QLatin1String("keyCode")).toInt())
                     .arg(a.value(QLatin1String("indexX")).toInt())
                     .arg(a.value(QLatin1String("indexY")).toInt());
    }
    return cells;
}

// Counts grid cells that hold a key of positive width; the bool adds 0 or 1, so null cells and gap
// items are left out.
int keyCount(const keyboardPage &page)
{
    int n = 0;
    for (keyboardButCustom *key : page.m_keyGrid)
        n += key && key->m_keyWidth > 0;
    return n;
}

} // namespace

// Each test builds its own pages; refusedFiles changes a field of the shared DDataManager instance
// and puts it back before checking.
class TstKeyLayout : public QObject
{
    Q_OBJECT

private slots:
    // One row per keyboard of the model list, named by the model, carrying the picture size the
    // key positions are checked against.
    void shippedLayouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const QList<LayoutModel> models = keyboardModels();
        // Guards against an unreadable or cut-short model list, which would otherwise give a data
        // table with no rows and a test that passes.
        QVERIFY(models.size() >= 6);
        for (const LayoutModel &m : models)
            QTest::newRow(qPrintable(m.name)) << m.name << m.width << m.height;
    }

    // Every keyboard of the device list has a layout whose keys lie on its
    // picture, one key per usage, each in its own grid cell.
    void shippedLayouts()
    {
        QFETCH(QString, model);
        QFETCH(int, width);
        QFETCH(int, height);
        // setKeyboardName loads the model's shipped layout; the spy is connected before it because
        // the load signal is expected from inside that call.
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        page.setKeyboardName(model);
        // Exactly one load signal: the layout was found and parsed once.
        QCOMPARE(loaded.count(), 1);
        QVERIFY(keyCount(page) >= 60);
        QSet<int> usages;
        // Every cell must hold an object, gap or key, and that object must know its own cell:
        // m_row * GridColumns + m_col equal to the index, e.g. row 2, column 1 at cell 45 with the
        // 22 columns keyGeometryAndCells relies on.
        for (int cell = 0; cell < keyboardPage::GridRows * keyboardPage::GridColumns; ++cell) {
            keyboardButCustom *key = page.m_keyGrid[cell];
            QVERIFY2(key, qPrintable(QStringLiteral("cell %1 empty").arg(cell)));
            QCOMPARE(key->m_row * keyboardPage::GridColumns + key->m_col, cell);
            // Gaps are placed but carry no usage, so they are not checked for duplicates, labels
            // or position.
            if (key->m_keyWidth == 0)
                continue;
            // A usage appearing twice would give two keys for one code; the message names that
            // usage.
            QVERIFY2(!usages.contains(key->m_keyDec), qPrintable(QString::number(key->m_keyDec)));
            usages.insert(key->m_keyDec);
            QVERIFY(!key->m_keyCharacter.isEmpty());
            // geometry already includes the page's 10-pixel margin, so a key inside the picture
            // keeps 10 <= left and right < width + 10; an 18-pixel key at file x 0 spans 10 to 27.
            const QRect r = key->geometry();
            QVERIFY2(r.left() >= 10 && r.top() >= 10 && r.right() < width + 10 && r.bottom() < height + 10,
                qPrintable(QStringLiteral("%1 at %2,%3").arg(key->m_keyCharacter).arg(r.x()).arg(r.y())));
        }
        // 41 is the usage labelled Esc and 40 the Enter in the tests below; a layout lacking any
        // of the three usages fails here.
        QVERIFY(usages.contains(41) && usages.contains(40) && usages.contains(-10));
        // On-board memory only on the models that have it; not on KBD101RGB,
        // nor on the receiver's own layout.
        static const QSet<QString> onboard { "KBD100RGB", "KBD155BTRGB", "KBD157BTRGB", "KBD156BTRGB", "KBD104BTRGB",
            "KBD082BTRGB" };
        // supportOnboard must be true exactly for the names in this set and false for every other
        // model.
        QCOMPARE(page.supportOnboard, onboard.contains(model));
        // Shipped layouts are expected to bring no side lights and no row-07 special key.
        QCOMPARE(page.m_sideLightButtons.size(), 0);
        QVERIFY(!page.m_specialKey);
        // The expected device type follows the model name alone: 3 for names containing BT or
        // equal to Dongle, 1 otherwise.
        const bool wireless = model.contains(QLatin1String("BT")) || model == QLatin1String("Dongle");
        QCOMPARE(page.hidDeviceType, wireless ? 3 : 1);
    }

    // The light engines size their key tables by the model list's key count:
    // every keyboard's layout holds exactly that many keys.
    void keyCountsFollowTheModelList()
    {
        // One page per model; every mismatch is gathered before failing, so one run names all
        // wrong models at once.
        const QList<LayoutModel> models = keyboardModels();
        QVERIFY(models.size() >= 6);
        QStringList wrong;
        for (const LayoutModel &m : models) {
            keyboardPage page;
            page.setKeyboardName(m.name);
            // Gaps are not counted, so keyNum must equal the real keys only.
            const int count = keyCount(page);
            if (count != m.keyNum)
                wrong << QStringLiteral("%1: %2 keys, list says %3").arg(m.name).arg(count).arg(m.keyNum);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Each model gets a row for its keyboard layout and, when an on-board layout resource exists
    // for it, a second row checking that copy against the same default schemes.
    void schemeKeysInTheirCells_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("onboard");
        QTest::addColumn<QString>("schemes");
        const QList<LayoutModel> models = keyboardModels();
        QVERIFY(models.size() >= 6);
        for (const LayoutModel &m : models) {
            // The default scheme file is chosen from the key count and the name together.
            const QString schemes = customLightDefaults::defaultFileName(m.keyNum, m.name);
            QTest::newRow(qPrintable(m.name)) << m.name << false << schemes;
            if (QFile::exists(QStringLiteral(":/images/configDir/onboardDeviceConfig/KeyInfo_%1.config").arg(m.name)))
                QTest::newRow(qPrintable(m.name + QStringLiteral(" on-board"))) << m.name << true << schemes;
        }
    }

    // Key lights, custom colours and on-board layers address a key by its
    // grid cell, so every key of the default schemes the model starts with
    // (letters, WASD and the arrows) sits in the layout's cell of the same
    // place: a key one cell off lights or programs its neighbour.
    void schemeKeysInTheirCells()
    {
        // grid ends up as one usage per cell in cell order, with 0 for empty cells and gaps,
        // whichever view built it.
        QFETCH(QString, model);
        QFETCH(bool, onboard);
        QFETCH(QString, schemes);
        QList<int> grid;
        keyboardPage page;
        DOnboardPage view;
        // The on-board view reports its own usage list; the keyboard view's grid is flattened
        // below into the same form.
        if (onboard) {
            view.loadModelLayout(model);
            grid = view.keyDecList();
        } else {
            page.setKeyboardName(model);
            for (keyboardButCustom *key : page.m_keyGrid)
                grid << (key && key->m_keyWidth > 0 ? key->m_keyDec : 0);
        }
        // Both sources must cover the whole grid, or the indexes computed below would point at
        // other cells.
        QCOMPARE(grid.size(), keyboardPage::GridRows * keyboardPage::GridColumns);
        const QStringList cells = schemeCells(schemes);
        // Fewer than 38 entries means the scheme file could not be read or is nearly empty.
        QVERIFY(cells.size() >= 38);
        QStringList wrong;
        for (const QString &cell : cells) {
            // Splits "usage@row,column": for "4@2,1" usage is 4, row 2 and column 1; the row is
            // the file's indexX.
            const int usage = cell.section(QLatin1Char('@'), 0, 0).toInt();
            const int row = cell.section(QLatin1Char('@'), 1).section(QLatin1Char(','), 0, 0).toInt();
            // Taking the text after the first comma is enough because the usage and row parts
            // contain none.
            const int column = cell.section(QLatin1Char(','), 1).toInt();
            // value returns 0 for an index outside the list, so an out-of-range cell is reported
            // as holding 0 rather than crashing.
            const int found = grid.value(row * keyboardPage::GridColumns + column);
            if (found != usage)
                wrong << QStringLiteral("%1 holds %2").arg(cell).arg(found);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(schemes + QStringLiteral(": ") + wrong.join(QStringLiteral("; "))));
    }

    // The layouts and their on-board copies are written by the generators of
    // tools/keylayoutgen and tools/onboardgen: what is kept in images/ is what
    // they write now, so a change to a generator's tables cannot be left
    // without its files, nor a file changed by hand.
    void generatedFilesAreCurrent()
    {
        // The source-tree path is fixed at build time; generated files are compared with the kept
        // files there, not with the copies built into the resources.
        const QString source = QStringLiteral(TAVRIN_SOURCE_DIR);
        const QString kept = source + QStringLiteral("/images/configDir");
        // Everything is generated into a temporary tree laid out like the source's images folder,
        // so the kept files are never overwritten.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(QStringLiteral("images/configDir"));
        QVERIFY(QDir().mkpath(out));
        // The model list is copied into the output folder before either generator runs.
        QVERIFY(QFile::copy(kept + QStringLiteral("/hidList.xml"), out + QStringLiteral("/hidList.xml")));
        // The layout generator runs first, then the on-board one; each gets its script path and
        // the output folder as arguments.
        for (const char *tool : { "keylayoutgen/keylayoutgen.py", "onboardgen/onboardgen.py" }) {
            QProcess run;
            // The tool's error output goes straight to the test's, so a generator failure shows
            // its own message; standard output stays captured and unread.
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.start(QStringLiteral("python3"), { source + QStringLiteral("/tools/") + QLatin1String(tool), out });
            // Two minutes per tool; a timeout, a crash or a nonzero exit fails with the tool's
            // name.
            QVERIFY2(run.waitForFinished(120000), tool);
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, tool);
        }
        const QString onboard = QStringLiteral("/onboardDeviceConfig");
        QStringList names;
        // Layout files sit at the top level; on-board files are listed with their folder prefix,
        // so one relative name addresses the same file in both trees.
        for (const QString &name : QDir(out).entryList({ QStringLiteral("KeyInfo_*.config") }, QDir::Files))
            names << name;
        for (const QString &name : QDir(out + onboard).entryList(QDir::Files))
            names << onboard.mid(1) + QLatin1Char('/') + name;
        // Fewer than eight names means the generators wrote far less than a full set.
        QVERIFY(names.size() >= 8);
        // The on-board folder holds only what the generator writes (the
        // macro editor's own key table beside the layouts is not generated).
        QStringList keptOnboard;
        // Both lists come from entryList in its default name order, so the comparison is exact: an
        // extra kept file or a missing one fails, not only a changed one.
        for (const QString &name : QDir(kept + onboard).entryList(QDir::Files))
            keptOnboard << onboard.mid(1) + QLatin1Char('/') + name;
        QCOMPARE(keptOnboard, names.filter(onboard.mid(1) + QLatin1Char('/')));
        QStringList differ;
        for (const QString &name : names) {
            QFile made(out + QLatin1Char('/') + name);
            QFile file(kept + QLatin1Char('/') + name);
            // A file missing on either side counts as differing, as does any byte difference.
            if (!made.open(QIODevice::ReadOnly) || !file.open(QIODevice::ReadOnly) || made.readAll() != file.readAll())
                differ << name;
        }
        // The generated resource list lands beside configDir, one level above the folder passed to
        // the tools, and must equal the kept one byte for byte.
        QFile madeList(dir.filePath(QStringLiteral("images/onboard.qrc")));
        QFile keptList(source + QStringLiteral("/images/onboard.qrc"));
        if (!madeList.open(QIODevice::ReadOnly) || !keptList.open(QIODevice::ReadOnly)
            || madeList.readAll() != keptList.readAll())
            differ << QStringLiteral("onboard.qrc");
        // All differing names are reported in one message.
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
    }

    // text is given to parseKeyboardInfo and parses is what it must return; keys, sideLights,
    // specialKey and deviceType are what the page must hold afterwards.
    void parsing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("sideLights");
        QTest::addColumn<bool>("specialKey");
        QTest::addColumn<int>("deviceType");

        // Rows 1 to 6 with 3, 2, 1, 1, 1 and 1 keys: nine keys, usages 4 to 6, 10 and 11, 20, 30,
        // 40 and 50.
        const QByteArray six = row(1, 4, 3) + ',' + row(2, 10, 2) + ',' + row(3, 20, 1) + ',' + row(4, 30, 1) + ','
            + row(5, 40, 1) + ',' + row(6, 50, 1);
        QTest::newRow("plain") << "M1"
                               << "{" + six + "}" << true << 9 << 0 << false << 1;
        // Rows 2 to 5 are absent; rows 1 and 6 still load, 3 + 2 = 5 keys.
        QTest::newRow("missing row skipped")
            << "M1"
            << "{" + row(1, 4, 3) + "," + row(6, 50, 2) + "}" << true << 5 << 0 << false << 1;
        // With the flag set both Row00 entries become side lights, the invalid one too, and the
        // Keyboard object's hidDeviceType 3 is taken over.
        QTest::newRow("side light") << "M1"
                                    << "{\"Keyboard\":{\"sideLightHave\":1,\"hidDeviceType\":3},"
                                       "\"EveryKeyInfo_Row00\":["
                + sideItem(1, 1, 1) + "," + sideItem(2, 0, 1) + "]," + six + "}"
                                    << true << 9 << 2 << false << 3;
        // The flag alone makes no side lights when Row00 is absent.
        QTest::newRow("side light flag without row")
            << "KBD041UKRGB"
            << "{\"Keyboard\":{\"sideLightHave\":1}," + six + "}" << true << 9 << 0 << false << 1;
        // Without the flag, Row00 entries are not read as side lights and add no keys either.
        QTest::newRow("side row ignored without flag")
            << "M1"
            << "{\"EveryKeyInfo_Row00\":[" + sideItem(1, 1, 0) + "]," + six + "}" << true << 9 << 0 << false << 1;
        // The text holds EveryKeyInfo_Row07 twice; the special key expected is usage 8889 of the
        // first, and only this model makes one.
        QTest::newRow("special key of its model, first row 07 only")
            << "KBD027RGB"
            << "{" + six + ",\"EveryKeyInfo_Row07\":[" + keyItem(5, 5, 20, 20, 8889, "\"Special\"")
                + "],\"EveryKeyInfo_Row07\":[" + keyItem(5, 5, 20, 20, 7777, "\"Other\"") + "]}"
            << true << 9 << 0 << true << 1;
        // For other models a Row07 adds neither a special key nor a counted key.
        QTest::newRow("row 07 of other models unused")
            << "M1"
            << "{" + six + ",\"EveryKeyInfo_Row07\":[" + keyItem(5, 5, 20, 20, 8889, "\"Special\"") + "]}" << true << 9
            << 0 << false << 1;
        // A row of 24 keys keeps only 22.
        QTest::newRow("items past the 22nd dropped") << "M1"
                                                     << "{" + row(1, 4, 24, 24) + "}" << true << 22 << 0 << false << 1;
        // Lower-case field names must be read, and numbers with leading zeros, which standard JSON
        // does not allow, must still be accepted.
        QTest::newRow("leading zeros and lower-case names")
            << "M1"
            << QByteArray("{\"everykeyinfo_row01\":[{\"posx\":010,\"posy\":00,\"width\":020,\"height\":20,"
                          "\"dec\":4,\"character\":\"A\"}]}")
            << true << 1 << 0 << false << 1;
        // An item with size and usage but no PosX or PosY makes no key, while the text still
        // counts as parsed.
        QTest::newRow("item without a position skipped")
            << "M1" << QByteArray("{\"EveryKeyInfo_Row01\":[{\"Width\":20,\"Height\":20,\"Dec\":4}]}") << true << 0 << 0
            << false << 1;
        // Truncated text, a top-level array and empty input must all fail and emit no load signal.
        QTest::newRow("not json") << "M1" << QByteArray("{\"EveryKeyInfo_Row01\":[") << false << 0 << 0 << false << 1;
        QTest::newRow("not an object") << "M1" << QByteArray("[1,2,3]") << false << 0 << 0 << false << 1;
        QTest::newRow("empty") << "M1" << QByteArray("") << false << 0 << 0 << false << 1;
        // Wrong types are tolerated: a number as Keyboard leaves device type 1, a row given as an
        // object or holding non-objects adds nothing, and the text still parses.
        QTest::newRow("rows of the wrong type") << "M1"
                                                << QByteArray("{\"Keyboard\":5,\"EveryKeyInfo_Row01\":{\"a\":1},"
                                                              "\"EveryKeyInfo_Row02\":[1,\"x\",null]}")
                                                << true << 0 << 0 << false << 1;
    }

    // m_keyboardName is set directly instead of through setKeyboardName, so no file is looked up
    // and the text is the only input; the name still decides model rules such as the special key.
    void parsing()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        QFETCH(int, keys);
        QFETCH(int, sideLights);
        QFETCH(bool, specialKey);
        QFETCH(int, deviceType);
        keyboardPage page;
        page.m_keyboardName = model;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        // The spy is connected first; the load signal must come once on success and never on
        // failure.
        QCOMPARE(page.parseKeyboardInfo(text.constData()), parses);
        QCOMPARE(loaded.count(), parses ? 1 : 0);
        QCOMPARE(keyCount(page), keys);
        QCOMPARE(page.m_sideLightButtons.size(), sideLights);
        QCOMPARE(page.m_specialKey != nullptr, specialKey);
        // The special key stands apart: row index 6 for file row 07, usage 8889, and absent from
        // the usage-to-key map, so a lookup by usage never returns it.
        if (specialKey) {
            QCOMPARE(page.m_specialKey->m_keyDec, 8889);
            QCOMPARE(page.m_specialKey->m_row, 6);
            QVERIFY(!page.m_keyButtonMap.values().contains(page.m_specialKey));
        }
        QCOMPARE(page.hidDeviceType, deviceType);
    }

    // Keys sit at their file position plus the 10-pixel margin.
    void keyGeometryAndCells()
    {
        // Row 01's first item is a gap, so Esc is its second item and cell 1; row 03's key lands
        // at 2 * 22 = 44, which shows file rows count from 1.
        keyboardPage page;
        page.m_keyboardName = QStringLiteral("M1");
        const QByteArray text = "{\"EveryKeyInfo_Row01\":[" + gap() + "," + keyItem(30, 40, 25, 18, 41, "\"Esc\"")
            + "],\"EveryKeyInfo_Row03\":[" + keyItem(1, 2, 3, 4, 4, "\"A\"") + "]}";
        QVERIFY(page.parseKeyboardInfo(text.constData()));
        keyboardButCustom *esc = page.m_keyGrid[1];
        QVERIFY(esc);
        // File position 30,40 plus the 10-pixel margin gives 40,50; the size is kept as written.
        QCOMPARE(esc->geometry(), QRect(40, 50, 25, 18));
        QCOMPARE(QPoint(esc->m_posX, esc->m_posY), QPoint(40, 50));
        // The usage map finds the key by its Dec value.
        QCOMPARE(page.m_keyButtonMap.value(41), esc);
        QCOMPARE(page.m_keyGrid[2 * 22]->m_keyDec, 4);
        // The gap still takes cell 0, at size 0 by 0.
        QCOMPARE(page.m_keyGrid[0]->size(), QSize(0, 0));
        // Row 02 is absent, so cell 22, its first, stays null.
        QVERIFY(!page.m_keyGrid[22]);
    }

    // The same file is read for two models; only the model decides whether the rounded flag is
    // kept.
    void sideLightMarkers_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("roundedFirst");
        QTest::newRow("rounded model") << "KBD061RGB" << true;
        QTest::newRow("other model ignores the flag") << "KBD041UKRGB" << false;
    }

    void sideLightMarkers()
    {
        QFETCH(QString, model);
        QFETCH(bool, roundedFirst);
        keyboardPage page;
        page.m_keyboardName = model;
        // Light 1 is valid and light 2 invalid, both asking to be drawn rounded, with one key row
        // so the text has keys too.
        const QByteArray text = "{\"Keyboard\":{\"sideLightHave\":1},\"EveryKeyInfo_Row00\":[" + sideItem(1, 1, 1) + ","
            + sideItem(2, 0, 1) + "]," + row(1, 4, 2) + "}";
        QVERIFY(page.parseKeyboardInfo(text.constData()));
        QCOMPARE(page.m_sideLightButtons.size(), 2);
        sideLightButtonCustom *first = page.m_sideLightButtons.at(0);
        QCOMPARE(first->m_index, 1);
        QCOMPARE(first->m_validity, 1);
        // x -10 + 10 = 0 and y 1 * 8 + 10 = 18: sideItem's position plus the margin.
        QCOMPARE(first->position(), QPoint(0, 18));
        QCOMPARE(first->m_drawRounded, roundedFirst);
        // The invalid light is never drawn rounded, whatever the model.
        QVERIFY(!page.m_sideLightButtons.at(1)->m_drawRounded);
        // Side lights start hidden until shown on purpose.
        QVERIFY(first->isHidden());
        page.show();
        // Showing reveals only valid lights; the invalid one stays hidden, and
        // showSideLightButtons(false) hides them again.
        page.showSideLightButtons(true);
        QVERIFY(!first->isHidden());
        QVERIFY(page.m_sideLightButtons.at(1)->isHidden());
        page.showSideLightButtons(false);
        QVERIFY(first->isHidden());
    }

    // Each row passes raw through labelFromCharacter, then overrideLabel with the usage and
    // language; label is the final text.
    void labels_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << QByteArray("Esc") << 41 << 31 << "Esc";
        QTest::newRow("quote and bar") << QByteArray("\"|") << 49 << 31 << "\\|";
        QTest::newRow("backslash doubled") << QByteArray("\\") << 49 << 31 << "\\\\";
        QTest::newRow("control characters") << QByteArray("a\tb\x01") << 4 << 31 << "a\\tb\\u0001";
        // For usage 52 the label is replaced whatever the raw text, and the replacement depends on
        // the language; usages 51 and 47 are replaced only for language 91.
        QTest::newRow("apostrophe key") << QByteArray("anything") << 52 << 31 << "' \"";
        QTest::newRow("apostrophe key, language 91") << QByteArray("x") << 52 << 91 << "~^";
        QTest::newRow("semicolon, language 91") << QByteArray(";") << 51 << 91 << "Ç";
        QTest::newRow("bracket, language 91") << QByteArray("[") << 47 << 91 << "´ `";
        QTest::newRow("bracket, other language") << QByteArray("[{") << 47 << 31 << "[{";
        // Some usages get fixed labels, non-ASCII text included, regardless of the raw bytes.
        QTest::newRow("yen from illegible bytes") << QByteArray("\xa3\xa4|-") << 137 << 31 << "￥|-";
        QTest::newRow("henkan") << QByteArray("?") << 138 << 31 << "変換 ";
        QTest::newRow("international backslash") << QByteArray("?") << 135 << 31 << "\\-";
        // Empty raw text gives an empty label.
        QTest::newRow("empty") << QByteArray() << 4 << 31 << "";
    }

    void labels()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, usage);
        QFETCH(int, language);
        QFETCH(QString, label);
        // Only the composed result is checked, so either step may change as long as the pair still
        // gives the same label.
        QCOMPARE(keyboardPage::overrideLabel(usage, language, keyboardPage::labelFromCharacter(raw)), label);
    }

    // Each row names a model and the notch width and height its L-shaped Enter must get; a model
    // outside the four listed gets 10 by 30.
    void enterNotch_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("notch");
        QTest::newRow("9x23") << "KBD030UKRGB" << QSize(9, 23);
        QTest::newRow("10x28") << "KBD072JPRGB" << QSize(10, 28);
        QTest::newRow("8x22") << "KBD043UKRGB" << QSize(8, 22);
        QTest::newRow("8x26") << "KBD041UKRGB" << QSize(8, 26);
        QTest::newRow("other model") << "KBD101RGB" << QSize(10, 30);
    }

    // The L-shaped Enter takes the notch of its model; a model without the
    // flag keeps a plain Enter.
    void enterNotch()
    {
        QFETCH(QString, model);
        QFETCH(QSize, notch);
        // Each model is read twice, with the flag on and off, each time on a fresh page.
        for (bool special : { true, false }) {
            keyboardPage page;
            page.m_keyboardName = model;
            // specialEnterKeyShape is 1 in both runs; only specialEnterKey decides, so with it off
            // the key and the page both report shape 0.
            const QByteArray text = QByteArray("{\"Keyboard\":{\"specialEnterKey\":") + (special ? "1" : "0")
                + ",\"specialEnterKeyShape\":1},\"EveryKeyInfo_Row03\":[" + keyItem(0, 0, 40, 60, 40, "\"Enter\"")
                + "]}";
            QVERIFY(page.parseKeyboardInfo(text.constData()));
            // The Enter is found through its usage 40.
            keyboardButCustom *enter = page.m_keyButtonMap.value(40);
            QVERIFY(enter);
            QCOMPARE(enter->m_isSpecialEnterKey, special);
            QCOMPARE(enter->m_enterKeyShape, special ? 1 : 0);
            QCOMPARE(page.specialEnterKeyShape, special ? 1 : 0);
            // The notch size is only checked for the L-shaped key.
            if (special)
                QCOMPARE(QSize(enter->m_notchWidth, enter->m_notchHeight), notch);
        }
    }

    // Files found through the user configuration folder: an oversized file
    // and names that would leave the folder are refused without keys.
    void refusedFiles_data()
    {
        // Each row writes content, if any, as a layout file in the user configuration folder under
        // the model's last name part, and expects keys keys after loading that model.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("keys");
        // The process id makes the names unique, so no shipped or user layout is hit and parallel
        // runs do not share files.
        const QString unique = QStringLiteral("Test%1").arg(QCoreApplication::applicationPid());
        const QByteArray valid = "{" + row(1, 4, 2) + "}";
        QTest::newRow("readable") << unique + "ok" << valid << 2;
        QByteArray big = valid;
        // MaxLayoutFileSize spaces after a valid layout put the file past the limit by the
        // layout's own length while its JSON stays valid, so only the size can refuse it.
        big.append(QByteArray(keyboardPage::MaxLayoutFileSize, ' '));
        QTest::newRow("oversized") << unique + "big" << big << 0;
        // The name carries folder parts; the test writes a valid file under its last part, and
        // loading the full name must still give no keys.
        QTest::newRow("parent folder") << QStringLiteral("../configDir/KeyInfo_") + unique + "ok" << valid << 0;
        // No content means no file is written, so the load finds nothing.
        QTest::newRow("missing") << unique + "none" << QByteArray() << 0;
    }

    void refusedFiles()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, content);
        QFETCH(int, keys);
        DDataManager *data = DDataManager::instance();
        // Creates the user configuration folder if needed; the file name keeps only the last part
        // of the model name, so the test writes inside that folder.
        const QString dir = DDataManager::resourcesDir() + QStringLiteral("/configDir");
        QVERIFY(QDir().mkpath(dir));
        const QString file
            = dir + QStringLiteral("/KeyInfo_") + QFileInfo(model).fileName() + QStringLiteral(".config");
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        // m_userConfig is set so the page looks in the user folder, and restored right after
        // loading, before any check can fail and leave it set for later tests.
        const bool saved = data->m_userConfig;
        data->m_userConfig = true;
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        page.setKeyboardName(model);
        data->m_userConfig = saved;
        // The file is removed before the checks for the same reason.
        QFile::remove(file);
        QCOMPARE(keyCount(page), keys);
        // A load signal comes only when keys were loaded.
        QCOMPARE(loaded.count(), keys ? 1 : 0);
    }
};

QTEST_MAIN(TstKeyLayout)
#include "tst_keylayout.moc"
