// The store keeps the parsed document of each file: reads and edits of a file
// it has parsed parse nothing again, while a file changed on disk by anything
// else is read anew on the next operation.

#include "xmlTestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace xmltest;

namespace {

// A profile file of three profiles with key items, made outside the store.
QByteArray profileFileText(const char *firstName)
{
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement root("Parameters");
    root.SetAttribute("profileIndex", 1);
    for (int p = 1; p <= 3; ++p) {
        TiXmlElement config("config");
        config.SetAttribute("index", p);
        config.SetAttribute("name", p == 1 ? firstName : "Other");
        TiXmlElement keys("macro");
        for (int code = 4; code < 40; ++code) {
            TiXmlElement item("item");
            item.SetAttribute("keyCode", code);
            item.SetAttribute("keyChar", "K");
            item.SetAttribute("operateType", "0");
            item.SetAttribute("repeatNum", "1");
            item.SetAttribute("mode", "1");
            item.SetAttribute("Value", code + 1);
            keys.InsertEndChild(item);
        }
        config.InsertEndChild(keys);
        root.InsertEndChild(config);
    }
    doc.InsertEndChild(root);
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return QByteArray(printer.CStr());
}

QString profileName(xmlInterface &xml, const std::string &path)
{
    ProfileInfo info {};
    if (!xml.readProfileInfo(path, "1", info))
        return QString();
    return QString::fromUtf8(info.name);
}

// Sets the modification time of a file to a given second.
bool setModified(const std::string &path, time_t seconds)
{
    const timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace

class TstXmlCache : public QObject
{
    Q_OBJECT

private slots:
    // Many reads of every kind parse the file once; an edit writes the file
    // once, parses nothing, and what is read afterwards is what the file holds.
    void readsAndEditsParseOnce()
    {
        TempFile file;
        QVERIFY(writeBytes(file.path(), profileFileText("First")));
        xmlInterface xml;
        xmlInterface other;
        QCOMPARE(xmlInterface::parseCount(file.path()), 0);

        for (int round = 0; round < 3; ++round) {
            for (int code = 4; code < 40; ++code) {
                customKeyInfo info {};
                QVERIFY(xml.readKeyItem(file.path(), "2", QByteArray::number(code).constData(), info));
                QCOMPARE(QByteArray(info.Value), QByteArray::number(code + 1));
            }
            IndexNameList list;
            other.readProfileList(file.path(), list);
            QCOMPARE(int(list.size()), 3);
            QCOMPARE(other.getProfileIndex(file.path()), 1);
            QCOMPARE(profileName(xml, file.path()), QString("First"));
        }
        QCOMPARE(xmlInterface::parseCount(file.path()), 1);

        QSignalSpy written(&other, &xmlInterface::sigFileWritten);
        QVERIFY(xml.addKeyItem(file.path(), "2", "100", "X", "0", "1", "1", "7"));
        QVERIFY(xml.modifyProfileInfo(file.path(), "1", "Renamed", "", ""));
        QCOMPARE(written.count(), 2);
        QVERIFY(other.keyItemExists(file.path(), "2", "100"));
        QCOMPARE(profileName(other, file.path()), QString("Renamed"));
        QCOMPARE(xmlInterface::parseCount(file.path()), 1);

        // The file holds what memory holds.
        TiXmlDocument disk;
        QVERIFY(disk.LoadFile(file.path().c_str()));
        const TiXmlElement *first = disk.RootElement()->FirstChildElement("config");
        QCOMPARE(QByteArray(first->Attribute("name")), QByteArray("Renamed"));
        QVERIFY(bytes(file.path()).contains("keyCode=\"100\""));
    }

    // A change made by another program is seen on the next read, whatever
    // way it was written.
    void changeOnDiskIsReadAnew_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("replaced by another file") << "rename";
        QTest::newRow("rewritten in place, other size") << "grow";
        QTest::newRow("rewritten in place, same size") << "same";
        QTest::newRow("removed and written again") << "remove";
    }
    void changeOnDiskIsReadAnew()
    {
        QFETCH(QString, how);
        TempFile file;
        QVERIFY(writeBytes(file.path(), profileFileText("Alpha")));
        QVERIFY(setModified(file.path(), 1000000));
        xmlInterface xml;
        QCOMPARE(profileName(xml, file.path()), QString("Alpha"));
        QCOMPARE(xmlInterface::parseCount(file.path()), 1);

        if (how == "rename") {
            const std::string fresh = file.sibling("fresh.xml");
            QVERIFY(writeBytes(fresh, profileFileText("Bravo")));
            QVERIFY(std::rename(fresh.c_str(), file.path().c_str()) == 0);
        } else if (how == "grow") {
            QVERIFY(writeBytes(file.path(), profileFileText("Charlie-longer")));
            QVERIFY(setModified(file.path(), 1000000));
        } else if (how == "same") {
            QVERIFY(writeBytes(file.path(), profileFileText("Delta")));
            QVERIFY(setModified(file.path(), 1000001));
        } else {
            QVERIFY(QFile::remove(QString::fromStdString(file.path())));
            QCOMPARE(profileName(xml, file.path()), QString());
            QVERIFY(writeBytes(file.path(), profileFileText("Echo")));
        }
        const QString expected = how == "rename" ? "Bravo"
            : how == "grow"                      ? "Charlie-longer"
            : how == "same"                      ? "Delta"
                                                 : "Echo";
        QCOMPARE(profileName(xml, file.path()), expected);
        QCOMPARE(xmlInterface::parseCount(file.path()), 2);
        // An edit after the change keeps the other program's change.
        QVERIFY(xml.addKeyItem(file.path(), "1", "100", "X", "0", "1", "1", "7"));
        QVERIFY(bytes(file.path()).contains(expected.toUtf8()));
        QCOMPARE(xmlInterface::parseCount(file.path()), 2);
    }

    // A file read ahead on another thread serves the next operation with one
    // parse in all, unless the file changed since; a kept current document is
    // not read again.
    void readAhead_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("read after it") << "read";
        QTest::newRow("edit after it") << "edit";
        QTest::newRow("file replaced after it") << "replaced";
        QTest::newRow("document already kept") << "kept";
        QTest::newRow("no file") << "missing";
    }
    void readAhead()
    {
        QFETCH(QString, step);
        TempFile file;
        xmlInterface xml;
        if (step != "missing")
            QVERIFY(writeBytes(file.path(), profileFileText("Alpha")));
        if (step == "kept")
            QCOMPARE(profileName(xml, file.path()), QString("Alpha"));

        xmlInterface::prefetch(file.path());
        if (step == "replaced") {
            const std::string fresh = file.sibling("fresh.xml");
            QVERIFY(writeBytes(fresh, profileFileText("Bravo")));
            QVERIFY(std::rename(fresh.c_str(), file.path().c_str()) == 0);
        }
        if (step == "edit")
            QVERIFY(xml.modifyProfileInfo(file.path(), "1", "Edited", "", ""));

        const QString expected = step == "missing" ? QString()
            : step == "replaced"                   ? QString("Bravo")
            : step == "edit"                       ? QString("Edited")
                                                   : QString("Alpha");
        QCOMPARE(profileName(xml, file.path()), expected);
        customKeyInfo info {};
        QCOMPARE(xml.readKeyItem(file.path(), "3", "39", info), step != "missing");
        if (step == "edit")
            QVERIFY(bytes(file.path()).contains("Edited"));
        if (step == "replaced")
            QVERIFY(xmlInterface::parseCount(file.path()) <= 2);
        else
            QCOMPARE(xmlInterface::parseCount(file.path()), step == "missing" ? 0 : 1);
    }

    // An import gives the copy a new index; the source file, kept by the
    // store, is not changed by it.
    void importLeavesTheSourceAsItIs()
    {
        TempFile file;
        const std::string source = file.sibling("import.xml");
        QVERIFY(writeBytes(source, profileFileText("Imported")));
        QVERIFY(writeBytes(file.path(), profileFileText("Own")));
        xmlInterface xml;
        QVERIFY(xml.importElementAsNew(file.path(), source, "1"));
        ProfileInfo info {};
        QVERIFY(xml.readProfileInfo(source, "1", info));
        QCOMPARE(QByteArray(info.name), QByteArray("Imported"));
        IndexNameList list;
        xml.readProfileList(source, list);
        QCOMPARE(int(list.size()), 3);
        QCOMPARE(QString::fromStdString(list.front().first), QString("1"));
        QVERIFY(xml.readProfileInfo(file.path(), "4", info));
        QCOMPARE(QByteArray(info.name), QByteArray("Imported"));
    }

    // An edit that finds nothing to change saves nothing and leaves memory
    // as the file; a file that is not well formed is served as missing.
    void nothingSavedAndBrokenFiles()
    {
        TempFile file;
        QVERIFY(writeBytes(file.path(), profileFileText("Alpha")));
        xmlInterface xml;
        QSignalSpy written(&xml, &xmlInterface::sigFileWritten);
        QVERIFY(!xml.addKeyItem(file.path(), "9", "100", "X", "0", "1", "1", "7"));
        QCOMPARE(written.count(), 0);
        QVERIFY(!xml.keyItemExists(file.path(), "1", "100"));

        QVERIFY(writeBytes(file.path(), "<Parameters><config index=\"1\""));
        QVERIFY(setModified(file.path(), 1000002));
        QCOMPARE(profileName(xml, file.path()), QString());
        QVERIFY(!xml.setProfileIndex(file.path(), 2));
        QCOMPARE(bytes(file.path()), QByteArray("<Parameters><config index=\"1\""));
    }
};

QTEST_GUILESS_MAIN(TstXmlCache)
#include "tst_xmlcache.moc"
