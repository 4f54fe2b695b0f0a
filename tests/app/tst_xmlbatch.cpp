// Store batches: the edits of one action change the kept documents and each
// file is saved once, when the outermost batch ends; a save that fails leaves
// the file and what the store serves as they were, and the batch says so.

#include "FileSizeLimit.h"
#include "PermissionsApply.h"
#include "xmlTestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using namespace xmltest;

namespace {

int saves(const std::string &path) { return xmlInterface::saveCount(path); }
int parses(const std::string &path) { return xmlInterface::parseCount(path); }

QString keyValue(xmlInterface &xml, const std::string &path, const char *code)
{
    customKeyInfo info {};
    if (!xml.readKeyItem(path, "1", code, info))
        return QString();
    return QString::fromUtf8(info.Value);
}

QStringList keyCodes(xmlInterface &xml, const std::string &path)
{
    std::list<std::string> codes;
    xml.readKeyCodeList(path, "1", codes);
    QStringList list;
    for (const std::string &code : codes)
        list << QString::fromStdString(code);
    return list;
}

// A profile file with one profile and a few key items.
void makeProfileFile(xmlInterface &xml, const std::string &path)
{
    QVERIFY(xml.createXmlFile(path));
    QVERIFY(xml.addProfile(path, "1", "A", "", "", 0));
    for (int code = 4; code < 8; ++code)
        QVERIFY(xml.addKeyItem(path, "1", QByteArray::number(code).constData(), "K", "0", "1", "1", "5"));
}

} // namespace

class TstXmlBatch : public QObject
{
    Q_OBJECT

private:
    xmlInterface m_xml;

private slots:
    // Edits of two files inside a batch: nothing is written until it ends,
    // reads see the edits meanwhile, then each file is written once, parsed
    // never again and announced once.
    void editsSaveOncePerFile()
    {
        TempFile profiles;
        const std::string other = profiles.sibling("other.xml");
        makeProfileFile(m_xml, profiles.path());
        makeProfileFile(m_xml, other);
        const QByteArray before = bytes(profiles.path());
        const int saved = saves(profiles.path());
        const int savedOther = saves(other);
        const int parsed = parses(profiles.path());
        QSignalSpy written(&m_xml, &xmlInterface::sigFileWritten);

        xmlInterface::Batch batch;
        QVERIFY(m_xml.replaceKeyItem(profiles.path(), "1", "5", "K", "0", "1", "1", "9"));
        QVERIFY(m_xml.addKeyItem(profiles.path(), "1", "20", "T", "0", "1", "1", "7"));
        QVERIFY(m_xml.removeKeyItem(profiles.path(), "1", "6"));
        QVERIFY(m_xml.setProfileIndex(profiles.path(), 4));
        QVERIFY(m_xml.setProfileIndex(other, 2));
        // A declined edit changes nothing and keeps what came before it.
        QVERIFY(!m_xml.addKeyItem(profiles.path(), "9", "21", "T", "0", "1", "1", "7"));

        QCOMPARE(bytes(profiles.path()), before);
        QCOMPARE(saves(profiles.path()), saved);
        QCOMPARE(written.count(), 0);
        QCOMPARE(keyValue(m_xml, profiles.path(), "5"), QString("9"));
        QCOMPARE(m_xml.getProfileIndex(profiles.path()), 4);

        QVERIFY(batch.commit());
        QCOMPARE(saves(profiles.path()), saved + 1);
        QCOMPARE(saves(other), savedOther + 1);
        QCOMPARE(parses(profiles.path()), parsed);
        QCOMPARE(written.count(), 2);

        // What the file holds is what the edits made, in their order.
        xmlInterface fresh;
        QVERIFY(writeBytes(profiles.sibling("copy.xml"), bytes(profiles.path())));
        const std::string copy = profiles.sibling("copy.xml");
        QCOMPARE(keyCodes(fresh, copy), QStringList({ "4", "7", "5", "20" }));
        QCOMPARE(keyValue(fresh, copy, "5"), QString("9"));
        QCOMPARE(fresh.getProfileIndex(copy), 4);
        QCOMPARE(fresh.getProfileIndex(other), 2);
    }

    // A replaced key item is one save, at the end of the list as before.
    void replaceKeyItemIsOneSave()
    {
        TempFile file;
        makeProfileFile(m_xml, file.path());
        const int saved = saves(file.path());
        QVERIFY(m_xml.replaceKeyItem(file.path(), "1", "4", "A", "6", "1", "1", "text"));
        QCOMPARE(saves(file.path()), saved + 1);
        QCOMPARE(keyCodes(m_xml, file.path()), QStringList({ "5", "6", "7", "4" }));
        QCOMPARE(keyValue(m_xml, file.path(), "4"), QString("text"));
        QVERIFY(!m_xml.replaceKeyItem(file.path(), "2", "4", "A", "6", "1", "1", "text"));
        QCOMPARE(saves(file.path()), saved + 1);
    }

    // A batch inside a batch saves nothing itself; a new file made in a batch
    // is written with the edits that follow, once.
    void nestedBatchesAndNewFiles()
    {
        TempFile file;
        xmlInterface::Batch outer;
        {
            xmlInterface::Batch inner;
            QVERIFY(m_xml.createXmlFile(file.path()));
            QVERIFY(m_xml.addProfile(file.path(), "1", "A", "", "", 0));
            QVERIFY(inner.commit());
        }
        QVERIFY(!QFile::exists(QString::fromStdString(file.path())));
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "4", "A", "0", "1", "1", "5"));
        QCOMPARE(saves(file.path()), 0);
        QVERIFY(outer.commit());
        QCOMPARE(saves(file.path()), 1);
        xmlInterface fresh;
        QVERIFY(writeBytes(file.sibling("copy.xml"), bytes(file.path())));
        QCOMPARE(keyValue(fresh, file.sibling("copy.xml"), "4"), QString("5"));

        // A batch that ends without commit() saves as well.
        {
            xmlInterface::Batch batch;
            QVERIFY(m_xml.setProfileIndex(file.path(), 3));
        }
        QCOMPARE(saves(file.path()), 2);
        QVERIFY(bytes(file.path()).contains("profileIndex=\"3\""));
    }

    // A batch whose save fails: false, the file as it was, and what the store
    // serves is the file again; the next save writes none of the lost edits.
    void failedSaveLeavesTheFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("disk full") << false;
        QTest::newRow("read-only folder") << true;
    }
    void failedSaveLeavesTheFile()
    {
        QFETCH(bool, readOnlyFolder);
        TempFile file;
        makeProfileFile(m_xml, file.path());
        for (int code = 10; code < 60; ++code)
            QVERIFY(m_xml.addKeyItem(file.path(), "1", QByteArray::number(code).constData(), "K", "6", "1", "1",
                QByteArray(200, 't').constData()));
        const QByteArray before = bytes(file.path());
        const int saved = saves(file.path());
        QSignalSpy written(&m_xml, &xmlInterface::sigFileWritten);

        bool committed = true;
        bool enforced = true;
        {
            xmlInterface::Batch batch;
            QVERIFY(m_xml.replaceKeyItem(file.path(), "1", "4", "A", "0", "1", "1", "99"));
            QVERIFY(m_xml.addKeyItem(file.path(), "1", "200", "X", "0", "1", "1", "4"));
            if (readOnlyFolder) {
                QVERIFY(QFile::setPermissions(file.dir(), QFile::ReadOwner | QFile::ExeOwner));
                PermissionsApply permissions;
                enforced = permissions.active();
                committed = batch.commit();
            } else {
                FileSizeLimit limit(rlim_t(before.size() / 2));
                committed = batch.commit();
            }
        }
        QVERIFY(QFile::setPermissions(file.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (!enforced)
            QSKIP("file permissions cannot be enforced for this user");

        QVERIFY(!committed);
        QCOMPARE(saves(file.path()), saved + 1);
        QCOMPARE(written.count(), 0);
        QCOMPARE(bytes(file.path()), before);
        QCOMPARE(QDir(file.dir()).entryList(QDir::Files | QDir::Hidden), QStringList { "store.xml" });
        QCOMPARE(keyValue(m_xml, file.path(), "4"), QString("5"));
        QVERIFY(!m_xml.keyItemExists(file.path(), "1", "200"));

        QVERIFY(m_xml.setProfileIndex(file.path(), 2));
        QVERIFY(!bytes(file.path()).contains("keyCode=\"200\""));
        QCOMPARE(keyValue(m_xml, file.path(), "4"), QString("5"));

        // The failure was that batch's: the next one saves.
        xmlInterface::Batch next;
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "201", "Y", "0", "1", "1", "5"));
        QVERIFY(next.commit());
        QVERIFY(bytes(file.path()).contains("keyCode=\"201\""));
    }
};

QTEST_GUILESS_MAIN(TstXmlBatch)
#include "tst_xmlbatch.moc"
