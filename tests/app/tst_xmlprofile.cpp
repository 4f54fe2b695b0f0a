// Profile files: whole entries, lookup, lists, import, key items, bound macros,
// features and sleep times.

#include "DeepXml.h"
#include "xmlTestFiles.h"

#include <QtTest>

#include <tinyxml.h>

using namespace xmltest;

// Drives one xmlInterface through the profile XML file it reads and writes, checking each result
// against exact file bytes or against what the read calls return. Each slot builds its own file,
// usually with makeFile or raw bytes, then calls writers and readers on it by path. After a
// writer, the test reads the file back through bytes() or through the interface's own readers. The
// data-driven slots pair a _data method, which declares columns and rows, with a test that takes
// each row through QFETCH. Many cases also check that a failing writer leaves the file byte for
// byte as it was.
class TstXmlProfile : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot; each call names the file it works on by path.
    xmlInterface m_xml;

    // A profile file with the given (index, name) entries, in this order.
    void makeFile(const std::string &path, const std::vector<std::pair<const char *, const char *>> &entries)
    {
        // createXmlFile also clears an existing file, so calling makeFile twice on one path starts
        // over with only the new entries.
        QVERIFY(m_xml.createXmlFile(path));
        for (const auto &entry : entries)
            QVERIFY(m_xml.addProfile(path, entry.first, entry.second, "", "", 0));
    }

    // Joins entries as "index:name" with commas, so a list {("1","A"),("2","B")} becomes "1:A,2:B"
    // and an empty list gives an empty array, which QCOMPARE shows readably.
    static QByteArray names(const IndexNameList &list)
    {
        QByteArray out;
        for (const auto &pair : list)
            out += (out.isEmpty() ? "" : ",") + QByteArray::fromStdString(pair.first + ":" + pair.second);
        return out;
    }

private slots:
    void createReplacesExistingFile()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" }, { "2", "B" } });
        QVERIFY(m_xml.setProfileIndex(file.path(), 2));
        // Recreating must discard both the entries and the profileIndex of 2 set just before,
        // going back to the default index of 1.
        QVERIFY(m_xml.createXmlFile(file.path()));
        QCOMPARE(bytes(file.path()),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                       "<Parameters profileIndex=\"1\" />\n"));
        IndexNameList list;
        m_xml.readProfileList(file.path(), list);
        QVERIFY(list.empty());
    }

    void profileIndexOfMissingOrBrokenFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // An empty row means no file is written at all, which the test checks below.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not well formed") << QByteArray("<Parameters profileIndex=\"4\">");
        QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\" ?>\n<!-- nothing -->\n");
        QTest::newRow("nested 40000 levels") << deeplyNestedFile();
    }

    void profileIndexOfMissingOrBrokenFile()
    {
        QFETCH(QByteArray, content);
        TempFile file;
        if (!content.isEmpty())
            QVERIFY(writeBytes(file.path(), content));
        // Each kind of unreadable file makes getProfileIndex fall back to 1.
        QCOMPARE(m_xml.getProfileIndex(file.path()), 1);
        QVERIFY(!m_xml.setProfileIndex(file.path(), 5));
        QVERIFY(!m_xml.addProfile(file.path(), "1", "A", "", "", 0));
        QVERIFY(!m_xml.removeElement(file.path(), "1"));
        // Nothing was written: a missing file stays missing, a broken one as it was.
        QCOMPARE(QFile::exists(QString::fromStdString(file.path())), !content.isEmpty());
        QCOMPARE(bytes(file.path()), content);
    }

    void profileIndexRoundTrip()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        // Checks that the index is written as a number and read back as the same number, not the
        // default 1.
        QVERIFY(m_xml.setProfileIndex(file.path(), 7));
        QCOMPARE(m_xml.getProfileIndex(file.path()), 7);
    }

    void newProfileLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("zones");
        // Kind 0 and kind 1 differ only in the linkStatus attribute on light1 and light2; light0
        // and the remaining children are the same for both.
        QTest::newRow("keyboard") << 0
                                  << QByteArray("        <light1 usingIndex=\"2\" />\n"
                                                "        <light2 usingIndex=\"2\" />\n");
        QTest::newRow("mouse") << 1
                               << QByteArray("        <light1 usingIndex=\"2\" linkStatus=\"0\" />\n"
                                             "        <light2 usingIndex=\"2\" linkStatus=\"0\" />\n");
    }

    void newProfileLayout()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, zones);
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        // The name carries &, < and >, so the expected bytes show them escaped, while
        // readProfileInfo below must return them unescaped.
        QVERIFY(m_xml.addProfile(file.path(), "1", "Game & <Work>", "/usr/bin/app", "app.png", kind));
        // Exact bytes pin both the child order and the four-space indentation; a change to either
        // breaks this comparison.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                    "<Parameters profileIndex=\"1\">\n"
                                    "    <config index=\"1\" name=\"Game &amp; &lt;Work&gt;\" "
                                    "proFileAppName=\"/usr/bin/app\" proFileAppIco=\"app.png\">\n"
                                    "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
            + zones
            + "        <customColor />\n"
              "        <customLight />\n"
              "        <ribbon />\n"
              "        <onboardBinding />\n"
              "        <macro />\n"
              "        <dpi />\n"
              "        <function>\n"
              "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
              "            <SleepTime lightSleepTime=\"600\" keyboardSleepTime=\"30\" />\n"
              "        </function>\n"
              "        <bindMacro />\n"
              "    </config>\n"
              "</Parameters>\n";
        QCOMPARE(bytes(file.path()), expected);

        ProfileInfo info {};
        QVERIFY(m_xml.readProfileInfo(file.path(), "1", info));
        QCOMPARE(info.name, "Game & <Work>");
        QCOMPARE(info.proFileAppName, "/usr/bin/app");
    }

    // An entry by key is the entry with that index, even when an earlier entry
    // has the key as its name; the name matches only when no index does.
    void keyFindsIndexBeforeOtherAttributes_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("foundIndex");
        QTest::newRow("index behind a name") << QByteArray("2") << QByteArray("2");
        QTest::newRow("own index") << QByteArray("1") << QByteArray("1");
        QTest::newRow("name without index") << QByteArray("Second") << QByteArray("2");
    }

    void keyFindsIndexBeforeOtherAttributes()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, foundIndex);
        TempFile file;
        // Entry 1 is named "2", so key "2" matches entry 1 by name and entry 2 by index; the rows
        // show the index wins.
        makeFile(file.path(), { { "1", "2" }, { "2", "Second" } });

        ProfileInfo info {};
        QVERIFY(m_xml.readProfileInfo(file.path(), key.constData(), info));
        QCOMPARE(QByteArray(info.index), foundIndex);

        // The same key must reach the same entry for adding, checking, removing and renaming key
        // items, not only for reading info.
        QVERIFY(m_xml.addKeyItem(file.path(), key.constData(), "4", "A", "5", "1", "1", "-1"));
        QVERIFY(m_xml.keyItemExists(file.path(), foundIndex.constData(), "4"));
        QVERIFY(m_xml.removeKeyItem(file.path(), key.constData(), "4"));
        QVERIFY(!m_xml.keyItemExists(file.path(), foundIndex.constData(), "4"));

        QVERIFY(m_xml.removeElement(file.path(), key.constData()));
        IndexNameList list;
        m_xml.readProfileList(file.path(), list);
        QCOMPARE(list.size(), size_t(1));
        // One entry remains, and it is the one the key did not select.
        QVERIFY(list.front().first != foundIndex.toStdString());

        // Rebuilds the file because the removal above left only one entry.
        makeFile(file.path(), { { "1", "2" }, { "2", "Second" } });
        QVERIFY(m_xml.renameElement(file.path(), key.constData(), "Renamed"));
        list.clear();
        m_xml.readProfileList(file.path(), list);
        // For key "1" entry 1 is renamed; for "2" and "Second" entry 2 is, giving "1:2,2:Renamed".
        QCOMPARE(names(list), foundIndex == "1" ? QByteArray("1:Renamed,2:Second") : QByteArray("1:2,2:Renamed"));
    }

    void removeWithoutMatchRewritesUnchanged()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        const QByteArray before = bytes(file.path());
        // A key that matches nothing, including the empty key, still counts as success.
        QVERIFY(m_xml.removeElement(file.path(), "9"));
        QVERIFY(m_xml.removeElement(file.path(), ""));
        // The rewrite after a no-match removal must reproduce the file exactly.
        QCOMPARE(bytes(file.path()), before);
    }

    void listIsSortedByNumericIndexAndKeepsFirstDuplicate_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        // Sorting is numeric, not by text: as strings "10" would sort before "2".
        QTest::newRow("numeric order") << QByteArray("<config index=\"10\" name=\"ten\"/>"
                                                     "<config index=\"2\" name=\"two\"/>"
                                                     "<config index=\"1\" name=\"one\"/>")
                                       << QByteArray("1:one,2:two,10:ten");
        // Index 3 appears twice; only the first entry, "first", survives in the list.
        QTest::newRow("duplicate index") << QByteArray("<config index=\"3\" name=\"first\"/>"
                                                       "<config index=\"1\" name=\"one\"/>"
                                                       "<config index=\"3\" name=\"second\"/>")
                                         << QByteArray("1:one,3:first");
        // Comments are skipped and element names other than config are listed too; a missing index
        // or name reads as empty, and the empty index sorts first.
        QTest::newRow("missing attributes, comments") << QByteArray("<!-- c --><macro index=\"4\"/>"
                                                                    "<macro name=\"no index\"/>")
                                                      << QByteArray(":no index,4:");
    }

    void listIsSortedByNumericIndexAndKeepsFirstDuplicate()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        TempFile temp;
        QVERIFY(
            writeBytes(temp.path(), "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\">" + file + "</Parameters>"));
        // The list starts filled, so passing proves readMacroList clears its output before filling
        // it.
        IndexNameList list { { "old", "content" } };
        m_xml.readMacroList(temp.path(), list);
        QCOMPARE(names(list), expected);
        // The same list, already filled by readMacroList, is reused here, so readProfileList must
        // clear it too rather than append.
        m_xml.readProfileList(temp.path(), list);
        QCOMPARE(names(list), expected);
    }

    void listOfMissingFileLeavesOutput()
    {
        TempFile file;
        IndexNameList list { { "1", "kept" } };
        m_xml.readProfileList(file.path(), list);
        // A missing file leaves the output untouched instead of clearing it, unlike a readable
        // file.
        QCOMPARE(names(list), QByteArray("1:kept"));
    }

    void listCutsLongNamesAtCharacterBoundary()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        // Two bytes and two-byte characters: the 63rd byte is the first half of a character.
        const QByteArray name = "aa" + QString(40, QChar(0xE9)).toUtf8();
        QVERIFY(m_xml.addMacro(file.path(), "1", name.constData()));
        IndexNameList list;
        m_xml.readMacroList(file.path(), list);
        QCOMPARE(QByteArray::fromStdString(list.at(0).second), name.left(62));
    }

    void importAsNew_data()
    {
        QTest::addColumn<QByteArray>("destinationIndices");
        QTest::addColumn<QByteArray>("expectedIndex");
        // The new entry gets one past the highest index: with 1, 5 and 2 that is 6, not one past
        // the last-added 2.
        QTest::newRow("after highest") << QByteArray("1,5,2") << QByteArray("6");
        QTest::newRow("empty destination") << QByteArray() << QByteArray("0");
        // When no entry exists or the highest index is negative, the new entry takes index 0.
        QTest::newRow("negative last") << QByteArray("-4") << QByteArray("0");
    }

    void importAsNew()
    {
        QFETCH(QByteArray, destinationIndices);
        QFETCH(QByteArray, expectedIndex);
        TempFile source("export.xml");
        const std::string destination = source.sibling("profiles.xml");
        makeFile(source.path(), { { "3", "Exported" } });
        // The key item checks that the entry's children are imported with it, not only its
        // attributes.
        QVERIFY(m_xml.addKeyItem(source.path(), "3", "4", "A", "6", "1", "1", "hello"));
        const QByteArray sourceBefore = bytes(source.path());

        QVERIFY(m_xml.createXmlFile(destination));
        for (const QByteArray &index : destinationIndices.split(','))
            if (!index.isEmpty())
                QVERIFY(m_xml.addProfile(destination, index.constData(), "P", "", "", 0));

        QVERIFY(m_xml.importElementAsNew(destination, source.path(), "3"));
        // Importing only reads the source; its bytes must not change.
        QCOMPARE(bytes(source.path()), sourceBefore);

        ProfileInfo info {};
        QVERIFY(m_xml.readProfileInfo(destination, expectedIndex.constData(), info));
        QCOMPARE(info.name, "Exported");
        customKeyInfo key {};
        QVERIFY(m_xml.readKeyItem(destination, expectedIndex.constData(), "4", key));
        QCOMPARE(key.Value, "hello");
    }

    void importFailures()
    {
        TempFile source("export.xml");
        const std::string destination = source.sibling("profiles.xml");
        makeFile(source.path(), { { "3", "Exported" } });
        makeFile(destination, { { "1", "A" } });
        const QByteArray before = bytes(destination);

        // Source has no entry "8", so the import fails.
        QVERIFY(!m_xml.importElementAsNew(destination, source.path(), "8"));
        // importElement takes the source first; here the destination file is missing.
        QVERIFY(!m_xml.importElement(source.path(), source.sibling("missing.xml"), "3", false, 0));
        // copyElement takes the destination first; here the source file is missing.
        QVERIFY(!m_xml.copyElement(destination, source.sibling("missing.xml"), "3"));
        QCOMPARE(bytes(destination), before);
        // No failing call may create the missing file as a side effect.
        QVERIFY(!QFile::exists(QString::fromStdString(source.sibling("missing.xml"))));
    }

    // An entry replaced in one save keeps its place; a missing entry on
    // either side leaves the destination as it was.
    void replaceElement()
    {
        TempFile source("fresh.xml");
        const std::string destination = source.sibling("profiles.xml");
        makeFile(source.path(), { { "2", "Fresh" } });
        makeFile(destination, { { "1", "A" }, { "2", "Old" }, { "3", "C" } });
        const QByteArray before = bytes(destination);
        // The destination has entry 3 but the source does not, so nothing is replaced.
        QVERIFY(!m_xml.replaceElement(destination, source.path(), "3"));
        QVERIFY(!m_xml.replaceElement(destination, source.sibling("missing.xml"), "2"));
        QVERIFY(!m_xml.replaceElement(source.sibling("missing.xml"), source.path(), "2"));
        QCOMPARE(bytes(destination), before);
        QVERIFY(!QFile::exists(QString::fromStdString(source.sibling("missing.xml"))));

        QVERIFY(m_xml.replaceElement(destination, source.path(), "2"));
        const QByteArray after = bytes(destination);
        // Checked by byte offsets: A before Fresh before C means entry 2 kept its place between
        // its neighbours.
        QVERIFY(after.indexOf("name=\"A\"") < after.indexOf("name=\"Fresh\""));
        QVERIFY(after.indexOf("name=\"Fresh\"") < after.indexOf("name=\"C\""));
        QVERIFY(!after.contains("Old"));

        // Moved to the end: the others keep their order before it.
        QVERIFY(m_xml.replaceElement(destination, source.path(), "2", true));
        const QByteArray moved = bytes(destination);
        QVERIFY(moved.indexOf("name=\"A\"") < moved.indexOf("name=\"C\""));
        QVERIFY(moved.indexOf("name=\"C\"") < moved.indexOf("name=\"Fresh\""));
        // Moving must not leave a second copy of the entry behind.
        QCOMPARE(moved.count("name=\"Fresh\""), 1);
    }

    void importKeepsOrSetsIndex()
    {
        TempFile source("export.xml");
        const std::string destination = source.sibling("profiles.xml");
        makeFile(source.path(), { { "3", "Exported" } });
        makeFile(destination, {});
        // copyElement keeps the source index 3.
        QVERIFY(m_xml.copyElement(destination, source.path(), "3"));
        // Source and destination swap places compared with copyElement; the entry is found by its
        // name, and with true and 9 the copy gets index 9.
        QVERIFY(m_xml.importElement(source.path(), destination, "Exported", true, 9));
        // The copy of entry 3 is placed under index 4.
        QVERIFY(m_xml.importElementWithIndex(destination, 4, source.path(), "3"));
        IndexNameList list;
        m_xml.readProfileList(destination, list);
        // Three entries share a name but differ in index, and the list comes back sorted by index.
        QCOMPARE(names(list), QByteArray("3:Exported,4:Exported,9:Exported"));
    }

    void foundElementOutlivesTheFile()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" }, { "2", "B" } });
        // findElement returns a pointer that stays usable after the file itself is replaced.
        XmlElementPtr entry = m_xml.findElement(file.path(), "2");
        QVERIFY(entry);
        QVERIFY(m_xml.createXmlFile(file.path()));
        QCOMPARE(entry->Attribute("name"), "B");
        // The replaced file no longer has entry 2, so a fresh lookup fails.
        QVERIFY(!m_xml.findElement(file.path(), "2"));
    }

    void keyItems()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "4", "A", "0", "1", "1", "5"));
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "5", "B", "6", "1", "1", "text <&> \"'"));
        // Adding a second item with an existing code does not replace the first; both stay.
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "4", "A", "5", "1", "1", "-1")); // duplicate code

        customKeyInfo key {};
        QVERIFY(m_xml.readKeyItem(file.path(), "1", "4", key));
        QCOMPARE(key.operateType, "0"); // the first of two items with one code
        QVERIFY(m_xml.readKeyItem(file.path(), "1", "5", key));
        // The quotes, angle brackets and ampersand must survive escaping on write and read back
        // unchanged.
        QCOMPARE(key.Value, "text <&> \"'");
        QCOMPARE(key.keyChar, "B");

        // The list starts with "x" and keeps it, so readKeyCodeList appends instead of clearing;
        // the duplicate code 4 is listed twice, in file order.
        std::list<std::string> codes { "x" };
        m_xml.readKeyCodeList(file.path(), "1", codes);
        QCOMPARE(codes, (std::list<std::string> { "x", "4", "5", "4" }));

        // Saving an assignment is remove then add: the item moves to the end.
        QVERIFY(m_xml.removeKeyItem(file.path(), "1", "5"));
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "5", "B", "3", "1", "1", "7"));
        codes.clear();
        m_xml.readKeyCodeList(file.path(), "1", codes);
        QCOMPARE(codes, (std::list<std::string> { "4", "4", "5" }));
        // Only the first item with code 4 is removed; the later one, with operateType 5, remains
        // and now answers reads.
        QVERIFY(m_xml.removeKeyItem(file.path(), "1", "4"));
        QVERIFY(m_xml.readKeyItem(file.path(), "1", "4", key));
        QCOMPARE(key.operateType, "5");
        QVERIFY(m_xml.keyItemExists(file.path(), "1", "4"));
        QVERIFY(!m_xml.keyItemExists(file.path(), "1", "6"));
        // Profile 2 does not exist, so the check is false even though code 4 exists in profile 1.
        QVERIFY(!m_xml.keyItemExists(file.path(), "2", "4"));
    }

    void missingKeyLeavesRecordAsPrepared()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        customKeyInfo key {};
        // Fields are set to non-default values so a failed read that touched them would show.
        std::strcpy(key.keyCode, "-1");
        std::strcpy(key.Value, "prepared");
        QVERIFY(!m_xml.readKeyItem(file.path(), "1", "30", key));
        QVERIFY(!m_xml.readKeyItem(file.path(), "2", "30", key));
        QCOMPARE(key.keyCode, "-1");
        QCOMPARE(key.Value, "prepared");
        // Without a profile nothing is written.
        const QByteArray before = bytes(file.path());
        // Profile 2 does not exist; both writers fail and the file keeps its bytes.
        QVERIFY(!m_xml.addKeyItem(file.path(), "2", "4", "A", "0", "1", "1", "5"));
        QVERIFY(!m_xml.removeKeyItem(file.path(), "2", "4"));
        QCOMPARE(bytes(file.path()), before);
    }

    void longValuesAreCutAtCharacterBoundary()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        // keyChar holds 63 bytes; its 63rd byte would be the first half of a character.
        const QByteArray label = "aa" + QString(40, QChar(0xE9)).toUtf8();
        // The value is 5117 + 3 × 3 = 5126 bytes; the test expects it cut before the first
        // three-byte character, leaving the 5117 x bytes.
        const QByteArray text = QByteArray(5117, 'x') + QString(3, QChar(0x20AC)).toUtf8(); // three-byte characters
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "4", label.constData(), "6", "1", "1", text.constData()));
        customKeyInfo key;
        // Filling with 0x7f instead of zeroing checks that every field read is written with its
        // own terminator.
        std::memset(&key, 0x7f, sizeof key);
        QVERIFY(m_xml.readKeyItem(file.path(), "1", "4", key));
        QCOMPARE(QByteArray(key.keyChar), label.left(62));
        QCOMPARE(QByteArray(key.Value), QByteArray(5117, 'x'));
        // Shows a field after two cut ones is still read correctly.
        QCOMPARE(QByteArray(key.repeatNum), QByteArray("1"));
    }

    void absentAttributesReadAsEmpty()
    {
        TempFile file;
        QVERIFY(writeBytes(file.path(),
            "<Parameters><config index=\"1\" name=\"A\"><macro>"
            "<item keyCode=\"4\" operateType=\"0\"/></macro></config></Parameters>"));
        customKeyInfo key;
        // Filled with 'z' so a field left unwritten would read as z's instead of the expected
        // empty string.
        std::memset(&key, 'z', sizeof key);
        QVERIFY(m_xml.readKeyItem(file.path(), "1", "4", key));
        QCOMPARE(key.keyChar, "");
        QCOMPARE(key.Value, "");
        QCOMPARE(key.operateType, "0");

        ProfileInfo info;
        std::memset(&info, 'z', sizeof info);
        QVERIFY(m_xml.readProfileInfo(file.path(), "1", info));
        QCOMPARE(info.proFileAppName, "");
        QCOMPARE(info.proFileAppIco, "");
    }

    void linkedProgramPathThatDoesNotFitIsRefused()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        // A path of 305 bytes, used to test the refusal.
        const QByteArray longPath = "/opt/" + QByteArray(300, 'p');
        QVERIFY(m_xml.addProfile(file.path(), "1", "A", longPath.constData(), "icon.png", 0));
        ProfileInfo info {};
        // The read reports failure because the path does not fit, yet the other fields below are
        // still filled.
        QVERIFY(!m_xml.readProfileInfo(file.path(), "1", info));
        QCOMPARE(info.proFileAppName, ""); // never a cut path
        QCOMPARE(info.proFileAppIco, "icon.png");
        QCOMPARE(info.name, "A");
    }

    void macroBindingCount_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<int>("expected");
        // Counts items with operateType 1 whose Value equals "3" exactly: codes 4 and 7 match, 5
        // has the wrong type and 6 has "33", so the count is 2.
        QTest::newRow("macro and other types") << QByteArray("<item keyCode=\"4\" operateType=\"1\" Value=\"3\"/>"
                                                             "<item keyCode=\"5\" operateType=\"0\" Value=\"3\"/>"
                                                             "<item keyCode=\"6\" operateType=\"1\" Value=\"33\"/>"
                                                             "<item keyCode=\"7\" operateType=\"1\" Value=\"3\"/>")
                                               << 2;
        // Attribute order in the item does not affect the match.
        QTest::newRow("Value before operateType")
            << QByteArray("<item keyCode=\"4\" Value=\"3\" operateType=\"1\"/>") << 1;
        QTest::newRow("none") << QByteArray("") << 0;
    }

    void macroBindingCount()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, expected);
        TempFile file;
        QVERIFY(writeBytes(file.path(),
            "<Parameters><config index=\"1\"><macro>" + items
                + "</macro></config>"
                  "<config index=\"2\"/></Parameters>"));
        QCOMPARE(m_xml.countMacroBindings(file.path(), "1", "3"), expected);
        // A profile without a macro child counts 0, while a missing profile or file gives -1
        // below.
        QCOMPARE(m_xml.countMacroBindings(file.path(), "2", "3"), 0); // no key list
        QCOMPARE(m_xml.countMacroBindings(file.path(), "9", "3"), -1); // no profile
        QCOMPARE(m_xml.countMacroBindings(file.sibling("none.xml"), "1", "3"), -1);
    }

    void boundMacros()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        const std::list<macroEventInfo> two { makeEvent("m1", "0", "key", "4", "A", "down"),
            makeEvent("m1", "20", "key", "4", "A", "up") };
        const std::list<macroEventInfo> one { makeEvent("m2", "5", "mouse", "513", "Left", "down") };
        // Macro 1 is named "2" so that key "2" can match one macro by index and another by name.
        QVERIFY(m_xml.addBindMacro(file.path(), "1", one, "1", "2")); // macro 1 is named "2"
        QVERIFY(m_xml.addBindMacro(file.path(), "1", two, "2", "Two"));

        std::list<macroEventInfo> events;
        // Key "2" matches macro 2 by index before macro 1 by its name "2".
        m_xml.readBindMacroItems(file.path(), "1", "2", events);
        QCOMPARE(codes(events), QByteArray("4,4"));
        QCOMPARE(events.back().delay, "20");
        QCOMPARE(events.back().operateExplain, "up");

        QVERIFY(m_xml.removeBindMacro(file.path(), "1", "2"));
        events.clear();
        m_xml.readBindMacroItems(file.path(), "1", "2", events); // now only found through the name
        QCOMPARE(codes(events), QByteArray("513"));
        events.clear();
        m_xml.readBindMacroItems(file.path(), "1", "1", events);
        QCOMPARE(codes(events), QByteArray("513"));
        events.clear();
        m_xml.readBindMacroItems(file.path(), "1", "7", events);
        QVERIFY(events.empty());
        // Profile 4 does not exist, so binding fails.
        QVERIFY(!m_xml.addBindMacro(file.path(), "4", one, "3", "x"));
    }

    void featuresAndSleepTimes()
    {
        TempFile file;
        makeFile(file.path(), { { "1", "A" } });
        // Each buffer starts as "x" so an unwritten one would show in the joined result.
        char f1[8] = "x", f2[8] = "x", f3[8] = "x", f4[8] = "x";
        m_xml.readFeatures(file.path(), "1", f1, f2, f3, f4);
        // A new profile's defaults read as feature1..3 = 0 and feature4 = 1.
        QCOMPARE(QByteArray(f1) + QByteArray(f2) + QByteArray(f3) + QByteArray(f4), QByteArray("0001"));
        // The feature number is zero-based: 3 reads feature4, while 4 and -1 are out of range and
        // give 0.
        QCOMPARE(m_xml.getFeature(file.path(), "1", 3), 1);
        QCOMPARE(m_xml.getFeature(file.path(), "1", 4), 0);
        QCOMPARE(m_xml.getFeature(file.path(), "1", -1), 0);

        QVERIFY(m_xml.setSleepTime(file.path(), "1", 300, 10));
        // setSleepTime keeps the Setting element before SleepTime.
        QVERIFY(bytes(file.path())
                    .contains("<Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
                              "            <SleepTime lightSleepTime=\"300\" keyboardSleepTime=\"10\" />"));
        QVERIFY(m_xml.setFeatures(file.path(), "1", "1", "0", "1", "0"));
        // After setFeatures the test expects Setting after SleepTime, so the element is written in
        // a new position rather than edited where it stood.
        QVERIFY(bytes(file.path())
                    .contains("<SleepTime lightSleepTime=\"300\" keyboardSleepTime=\"10\" />\n"
                              "            <Setting feature1=\"1\" feature2=\"0\" feature3=\"1\" "
                              "feature4=\"0\" />"));
        // Writes feature1, the zero-based index 0, as 3.
        QVERIFY(m_xml.setFeature(file.path(), "1", 0, 3));
        QCOMPARE(m_xml.getFeature(file.path(), "1", 0), 3);
        m_xml.readFeatures(file.path(), "1", f1, f2, f3, f4);
        // "3010" shows setFeature changed only feature1 of the values set by setFeatures.
        QCOMPARE(QByteArray(f1) + QByteArray(f2) + QByteArray(f3) + QByteArray(f4), QByteArray("3010"));
        int32_t light = 0, keyboard = 0;
        m_xml.readSleepTime(file.path(), "1", light, keyboard);
        QCOMPARE(light, 300);
        QCOMPARE(keyboard, 10);
    }

    void featuresWithoutFunctionChangeNothing()
    {
        TempFile file;
        // The config has no function child, so there is nowhere to write features or sleep times.
        QVERIFY(writeBytes(file.path(), "<Parameters><config index=\"1\"/></Parameters>"));
        QVERIFY(!m_xml.setFeatures(file.path(), "1", "1", "1", "1", "1"));
        QVERIFY(!m_xml.setSleepTime(file.path(), "1", 1, 1));
        QVERIFY(!m_xml.setFeature(file.path(), "1", 0, 1));
        // Failed writers leave the file untouched, including its compact formatting.
        QCOMPARE(bytes(file.path()), QByteArray("<Parameters><config index=\"1\"/></Parameters>"));
        // Starting at -5 shows that readSleepTime leaves its outputs alone when there is nothing
        // to read.
        int32_t light = -5, keyboard = -5;
        m_xml.readSleepTime(file.path(), "1", light, keyboard);
        QCOMPARE(light, -5);
        QCOMPARE(keyboard, -5);
    }
};

// Runs the slots with a QCoreApplication and no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstXmlProfile)
#include "tst_xmlprofile.moc"
