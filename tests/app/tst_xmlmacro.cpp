// The macro file: macros and the editing of their events.

#include "xmlTestFiles.h"

#include <QtTest>

using namespace xmltest;

// Builds a macro file with createXmlFile, addMacro and addMacroItems, edits its events by mark and
// position, and reads them back as comma-joined key codes to check their order.
class TstXmlMacro : public QObject
{
    Q_OBJECT

private:
    xmlInterface m_xml;

    // Macro 1 "Copy" with two presses: mark aaaa (code 4) and mark bbbb (code 5).
    void makeMacroFile(const std::string &path)
    {
        QVERIFY(m_xml.createXmlFile(path));
        QVERIFY(m_xml.addMacro(path, "1", "Copy"));
        // The down and up events of a press share one mark, which is what the edits below select
        // on; makeEvent takes mark, delay, type, keyCode, codeName and operateExplain, in the
        // order the attributes are written in newMacroFile.
        const std::list<macroEventInfo> events { makeEvent("aaaa", "0", "key", "4", "A", "down"),
            makeEvent("aaaa", "10", "key", "4", "A", "up"), makeEvent("bbbb", "20", "key", "5", "B", "down"),
            makeEvent("bbbb", "30", "key", "5", "B", "up") };
        QVERIFY(m_xml.addMacroItems(path, events, "1"));
    }

    QByteArray codesOf(const std::string &path, const char *key = "1")
    {
        // Reads into a fresh list, so the result holds only the events the file has.
        std::list<macroEventInfo> events;
        m_xml.readMacroItems(path, key, events);
        return codes(events);
    }

private slots:
    void newMacroFile()
    {
        TempFile file;
        makeMacroFile(file.path());
        // The file must start with the declaration, a root with profileIndex 1, and four-space
        // indentation per level.
        QVERIFY(bytes(file.path())
                    .startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                "<Parameters profileIndex=\"1\">\n"
                                "    <macro index=\"1\" name=\"Copy\">\n"
                                "        <item mark=\"aaaa\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                "operateExplain=\"down\" />\n"));
        // The list is pre-filled with code 99; the read appends after it rather than clearing it,
        // so 99 comes first.
        std::list<macroEventInfo> events { makeEvent("x", "", "", "99", "", "") };
        m_xml.readMacroItems(file.path(), "1", events);
        QCOMPARE(codes(events), QByteArray("99,4,4,5,5"));
        QCOMPARE(events.back().delay, "30");
        QCOMPARE(events.back().operateExplain, "up");
        events.clear();
        m_xml.readMacroItems(file.path(), "2", events);
        QVERIFY(events.empty());
        QVERIFY(m_xml.findElement(file.path(), "1"));
        QVERIFY(!m_xml.findElement(file.path(), "2"));
    }

    void sameIndexTwice()
    {
        TempFile file;
        makeMacroFile(file.path());
        // A second macro with index 1 is reported as added, yet the file keeps only Copy and its
        // four events.
        QVERIFY(m_xml.addMacro(file.path(), "1", "Later"));
        IndexNameList list;
        m_xml.readMacroList(file.path(), list);
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list.front().second, std::string("Copy"));
        QCOMPARE(codesOf(file.path()), QByteArray("4,4,5,5"));
    }

    void removeByMarkMatchesWholeMark_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("expected");
        // Only a mark equal to the whole argument removes events: aaaa removes both code 4 events,
        // leaving 5,5, while a prefix, an empty mark or the type value key remove nothing.
        QTest::newRow("both events of a press") << QByteArray("aaaa") << QByteArray("5,5");
        QTest::newRow("part of a mark") << QByteArray("aa") << QByteArray("4,4,5,5");
        QTest::newRow("empty mark") << QByteArray("") << QByteArray("4,4,5,5");
        QTest::newRow("another attribute's value") << QByteArray("key") << QByteArray("4,4,5,5");
    }

    void removeByMarkMatchesWholeMark()
    {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, expected);
        TempFile file;
        makeMacroFile(file.path());
        // Returns true even when no event matches.
        QVERIFY(m_xml.removeMacroItemsByMark(file.path(), "1", mark.constData()));
        QCOMPARE(codesOf(file.path()), expected);
    }

    void modifyChosenEvent_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("expected");
        // which picks the first (0) or second (1) event bearing the mark, and code 9 replaces it;
        // cccc has one event, so which 1 finds none and nothing changes.
        QTest::newRow("down event") << QByteArray("bbbb") << 0 << QByteArray("4,4,9,5");
        QTest::newRow("up event") << QByteArray("bbbb") << 1 << QByteArray("4,4,5,9");
        QTest::newRow("no second event") << QByteArray("cccc") << 1 << QByteArray("4,4,5,5");
    }

    void modifyChosenEvent()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, which);
        QFETCH(QByteArray, expected);
        TempFile file;
        makeMacroFile(file.path());
        // An extra cccc event at the end gives the third row a mark with a single event; it is
        // popped before comparing.
        QVERIFY(m_xml.addMacroItems(file.path(), { makeEvent("cccc", "0", "key", "6", "C", "down") }, "1"));
        QVERIFY(m_xml.modifyMacroItem(
            file.path(), "1", mark.constData(), which, makeEvent("zzzz", "77", "mouse", "9", "Nine", "sideways")));
        std::list<macroEventInfo> events;
        m_xml.readMacroItems(file.path(), "1", events);
        events.pop_back(); // the single cccc event
        QCOMPARE(codes(events), expected);
        // The replaced event keeps its mark and operateExplain, while delay, type and codeName
        // come from the new event, whose mark zzzz and operateExplain sideways are dropped.
        for (const macroEventInfo &e : events) {
            if (QByteArray(e.keyCode) == "9") {
                QCOMPARE(e.mark, mark.constData()); // mark and direction stay
                QCOMPARE(e.operateExplain, which ? "up" : "down");
                QCOMPARE(e.delay, "77");
                QCOMPARE(e.type, "mouse");
                QCOMPARE(e.codeName, "Nine");
            }
        }
    }

    void insertBeforeAndAfter_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("after");
        QTest::addColumn<QByteArray>("expected");
        // after 0 inserts before the mark's first event, after 1 after it: for bbbb that lands
        // between 5 down and 5 up, giving 4,4,5,8,5.
        QTest::newRow("before first") << QByteArray("aaaa") << 0 << QByteArray("8,4,4,5,5");
        QTest::newRow("after first bearer") << QByteArray("bbbb") << 1 << QByteArray("4,4,5,8,5");
        QTest::newRow("before second press") << QByteArray("bbbb") << 0 << QByteArray("4,4,8,5,5");
        QTest::newRow("unknown mark") << QByteArray("none") << 1 << QByteArray("4,4,5,5");
    }

    void insertBeforeAndAfter()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, after);
        QFETCH(QByteArray, expected);
        TempFile file;
        makeMacroFile(file.path());
        QVERIFY(m_xml.insertMacroItem(
            file.path(), "1", mark.constData(), after, makeEvent("new1", "5", "key", "8", "H", "down")));
        QCOMPARE(codesOf(file.path()), expected);
    }

    void moveEvent_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("expected");
        // Events: 4 down (aaaa), 4 up (aaaa), 5 down (bbbb), 5 up (bbbb); shown by code and mark's first letter.
        QTest::newRow("down, second to last") << QByteArray("bbbb") << 0 << 0 << QByteArray("4a,4a,5b,5b|up,down");
        QTest::newRow("up, second event") << QByteArray("aaaa") << 1 << 1 << QByteArray("4a,4a,5b,5b|up,down");
        QTest::newRow("up, third event") << QByteArray("bbbb") << 1 << 0 << QByteArray("4a,5b,4a,5b");
        QTest::newRow("first event up") << QByteArray("aaaa") << 1 << 0 << QByteArray("4a,4a,5b,5b");
        QTest::newRow("last event down") << QByteArray("bbbb") << 0 << 1 << QByteArray("4a,4a,5b,5b");
        QTest::newRow("no such event") << QByteArray("aaaa") << 0 << 2 << QByteArray("4a,4a,5b,5b");
    }

    void moveEvent()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, direction);
        QFETCH(int, which);
        QFETCH(QByteArray, expected);
        TempFile file;
        makeMacroFile(file.path());
        QVERIFY(m_xml.moveMacroItem(file.path(), "1", mark.constData(), direction, which));
        std::list<macroEventInfo> events;
        m_xml.readMacroItems(file.path(), "1", events);
        QByteArrayList shown;
        QByteArrayList explain;
        for (const macroEventInfo &e : events) {
            // e.mark[0] is a single char, so only the mark's first letter is appended.
            shown << QByteArray(e.keyCode) + e.mark[0];
            if (QByteArray(e.mark) == mark)
                explain << e.operateExplain;
        }
        QByteArray result = shown.join(',');
        // Only rows whose expected value holds a bar compare the operateExplain list.
        if (expected.contains('|'))
            result += "|" + explain.join(',');
        QCOMPARE(result, expected);
    }

    void editsWithoutMacroRewriteUnchanged()
    {
        TempFile file;
        makeMacroFile(file.path());
        const QByteArray before = bytes(file.path());
        const macroEventInfo e = makeEvent("aaaa", "1", "key", "8", "H", "down");
        // Every edit names macro 7, which does not exist: each returns true, yet the file stays
        // byte for byte the same.
        QVERIFY(m_xml.addMacroItems(file.path(), { e }, "7"));
        QVERIFY(m_xml.insertMacroItem(file.path(), "7", "aaaa", 1, e));
        QVERIFY(m_xml.modifyMacroItem(file.path(), "7", "aaaa", 0, e));
        QVERIFY(m_xml.moveMacroItem(file.path(), "7", "aaaa", 0, 0));
        QVERIFY(m_xml.removeMacroItemsByMark(file.path(), "7", "aaaa"));
        QCOMPARE(bytes(file.path()), before);
        // Against a file that does not exist, both adds return false and no file is created.
        QVERIFY(!m_xml.addMacroItems(file.sibling("none.xml"), { e }, "1"));
        QVERIFY(!m_xml.addMacro(file.sibling("none.xml"), "1", "x"));
        QVERIFY(!QFile::exists(QString::fromStdString(file.sibling("none.xml"))));
    }

    void macroInfo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("name");
        // Macro 1 is named "3", so the lookup of key "3" must match index 3 rather than that name;
        // key "Three" must match by name.
        const QByteArray own = "<macro index=\"1\" name=\"3\"/><macro index=\"3\" name=\"Three\"/>";
        QTest::newRow("by index, behind a name") << own << QByteArray("3") << 3 << QByteArray("Three");
        QTest::newRow("name before index")
            << QByteArray("<macro name=\"Five\" index=\"5\"/>") << QByteArray("5") << 5 << QByteArray("Five");
        QTest::newRow("by name") << own << QByteArray("Three") << 3 << QByteArray("Three");
        QTest::newRow("no name") << QByteArray("<macro index=\"6\"/>") << QByteArray("6") << 6 << QByteArray("");
        // A missing key leaves the pre-filled -7 and "kept" in place.
        QTest::newRow("missing") << own << QByteArray("9") << -7 << QByteArray("kept");
        // A 60-character name comes back cut to 47 characters.
        QTest::newRow("long name") << QByteArray("<macro index=\"2\" name=\"") + QByteArray(60, 'n') + "\"/>"
                                   << QByteArray("2") << 2 << QByteArray(47, 'n');
    }

    void macroInfo()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, key);
        QFETCH(int, index);
        QFETCH(QByteArray, name);
        TempFile temp;
        QVERIFY(writeBytes(temp.path(), "<Parameters profileIndex=\"1\">" + file + "</Parameters>"));
        // Pre-filled so that the missing row can show the record is left alone.
        MacroInfo info { -7, "kept" };
        m_xml.readMacroInfo(temp.path(), key.constData(), info);
        QCOMPARE(info.index, index);
        QCOMPARE(QByteArray(info.name), name);
    }

    void rebuildMovesMacroToEndButListStaysOrdered()
    {
        TempFile file;
        makeMacroFile(file.path());
        QVERIFY(m_xml.addMacro(file.path(), "2", "Paste"));
        // Macro 1 is removed and added again after macro 2, yet the list comes back in the order 1
        // then 2, with the rename of 2 applied.
        QVERIFY(m_xml.removeElement(file.path(), "1"));
        QVERIFY(m_xml.addMacro(file.path(), "1", "Copy"));
        QVERIFY(m_xml.renameElement(file.path(), "2", "Paste all"));
        IndexNameList list;
        m_xml.readMacroList(file.path(), list);
        QCOMPARE(list, (IndexNameList { { "1", "Copy" }, { "2", "Paste all" } }));
    }
};

QTEST_GUILESS_MAIN(TstXmlMacro)
#include "tst_xmlmacro.moc"
