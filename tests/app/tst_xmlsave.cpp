// How the store writes files: the same bytes as TinyXML's printer, through a
// temporary file that replaces the target, failures reported, and one lock for
// callers on several threads.

#include "FileSizeLimit.h"
#include "PermissionsApply.h"
#include "xmlTestFiles.h"

#include <QDir>
#include <QtTest>

#include <tinyxml.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace xmltest;

// Each slot drives the store through its xmlInterface and judges the result only by the file's
// bytes, the directory listing and the store's own reads.
class TstXmlSave : public QObject
{
    Q_OBJECT

private:
    // One instance is kept across the slots. failedSaveLeavesMemoryAsTheFile depends on the same
    // object both failing the save and serving the reads afterwards.
    xmlInterface m_xml;

    // Builds profile "1" with 96 key items, codes 4 to 99, each carrying a 300-byte value. That is
    // 28 800 bytes of values alone, which is why callers can check for more than 20 000.
    void bigProfileFile(const std::string &path)
    {
        // A failing QVERIFY returns only from this helper. The calling slot carries on, with the
        // failure already recorded.
        QVERIFY(m_xml.createXmlFile(path));
        QVERIFY(m_xml.addProfile(path, "1", "A", "", "", 0));
        for (int code = 4; code < 100; ++code)
            QVERIFY(m_xml.addKeyItem(
                path, "1", QByteArray::number(code).constData(), "K", "6", "1", "1", QByteArray(300, 't').constData()));
    }

private slots:
    // A hand-edited file (byte-order mark, own layout) is written exactly as
    // TinyXML itself would save it after the same edit.
    void bytesAreTinyXmlsOwn()
    {
        TempFile file;
        // The input has a byte-order mark, a single-quoted attribute, extra spaces, a comment and
        // entities. TinyXML does not reproduce that layout exactly, so the test compares against
        // TinyXML's own save of the same text rather than against this input.
        const QByteArray handmade = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<Parameters   profileIndex='1' extra=\"a&amp;b\"><!-- kept -->\n"
                                    "\t<config index=\"1\" name=\"Quote &quot; here\"><macro/></config>\n"
                                    "</Parameters>";
        QVERIFY(writeBytes(file.path(), handmade));
        QVERIFY(m_xml.setProfileIndex(file.path(), 4));

        const std::string reference = file.sibling("reference.xml");
        QVERIFY(writeBytes(reference, handmade));
        TiXmlDocument doc;
        QVERIFY(doc.LoadFile(reference.c_str()));
        // This is the same edit that setProfileIndex(..., 4) is expected to make.
        doc.RootElement()->SetAttribute("profileIndex", 4);
        QVERIFY(doc.SaveFile(reference.c_str()));

        QCOMPARE(bytes(file.path()), bytes(reference));
        // Beyond matching the reference, the mark and the comment must survive. A reference that
        // also lost them would otherwise let the test pass.
        QVERIFY(bytes(file.path()).startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes(file.path()).contains("<!-- kept -->"));
    }

    // The saved file will be larger than before, and it is saved under a limit of half the old
    // size, so the save cannot finish. The target must keep its old bytes, and no temporary file
    // may be left behind.
    void interruptedSaveLeavesPreviousFileWhole()
    {
        TempFile file;
        bigProfileFile(file.path());
        const QByteArray before = bytes(file.path());
        QVERIFY(before.size() > 20000);
        bool saved = true;
        {
            // The limit lives only in this block, so the retry below runs without it.
            FileSizeLimit limit(before.size() / 2);
            saved = m_xml.addKeyItem(file.path(), "1", "200", "X", "0", "1", "1", "4");
        }
        QVERIFY(!saved);
        QCOMPARE(bytes(file.path()), before);
        // Hidden files are listed too, so a leftover temporary with a leading dot would show.
        // store.xml is TempFile's default name.
        QCOMPARE(QDir(file.dir()).entryList(QDir::Files | QDir::Hidden), QStringList { "store.xml" });

        // The next save succeeds and the file is whole again.
        QVERIFY(m_xml.addKeyItem(file.path(), "1", "200", "X", "0", "1", "1", "4"));
        // 200 is the new item and 99 is the last of bigProfileFile's, so the rewrite kept the old
        // items beside the new one.
        QVERIFY(m_xml.keyItemExists(file.path(), "1", "200"));
        QVERIFY(m_xml.keyItemExists(file.path(), "1", "99"));
    }

    // The store keeps the parsed file: after a failed save what it serves is
    // what the file holds, not the edit that was never written, and the
    // next save writes no trace of it either.
    void failedSaveLeavesMemoryAsTheFile()
    {
        TempFile file;
        bigProfileFile(file.path());
        const QByteArray before = bytes(file.path());
        bool saved = true;
        {
            FileSizeLimit limit(before.size() / 2);
            saved = m_xml.addKeyItem(file.path(), "1", "200", "X", "0", "1", "1", "4");
        }
        QVERIFY(!saved);
        QCOMPARE(bytes(file.path()), before);
        QVERIFY(!m_xml.keyItemExists(file.path(), "1", "200"));
        customKeyInfo info {};
        QVERIFY(!m_xml.readKeyItem(file.path(), "1", "200", info));

        QVERIFY(m_xml.setProfileIndex(file.path(), 3));
        QVERIFY(!bytes(file.path()).contains("keyCode=\"200\""));
        // Reading back 3 shows that this save did reach the file.
        QCOMPARE(m_xml.getProfileIndex(file.path()), 3);
    }

    // A file smaller than the write buffer fails only when the buffer is
    // written out; the previous file stays whole then too.
    void interruptedSaveOfASmallFile()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        QVERIFY(m_xml.addProfile(file.path(), "1", "A", "", "", 0));
        const QByteArray before = bytes(file.path());
        QVERIFY(before.size() < 4096);
        bool saved = true;
        {
            FileSizeLimit limit(16);
            saved = m_xml.addKeyItem(file.path(), "1", "4", "A", "0", "1", "1", "5");
        }
        QVERIFY(!saved);
        QCOMPARE(bytes(file.path()), before);
        QCOMPARE(QDir(file.dir()).entryList(QDir::Files | QDir::Hidden), QStringList { "store.xml" });
    }

    void saveIntoReadOnlyDirectoryIsReported()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        QVERIFY(m_xml.addProfile(file.path(), "1", "A", "", "", 0));
        const QByteArray before = bytes(file.path());
        const std::string fresh = file.sibling("fresh.xml");
        // Only the owner's read and search bits remain, so nothing can be created in the
        // directory, neither a temporary beside the target nor fresh.xml.
        QVERIFY(QFile::setPermissions(file.dir(), QFile::ReadOwner | QFile::ExeOwner));
        bool edited = true;
        bool created = true;
        bool enforced = false;
        {
            PermissionsApply permissions;
            // active() is read while the object is alive. When it is false the outcomes are not
            // checked, and the slot skips once the directory is writable again.
            enforced = permissions.active();
            edited = m_xml.addKeyItem(file.path(), "1", "4", "A", "0", "1", "1", "5");
            created = m_xml.createXmlFile(fresh);
        }
        // The directory is restored before any check can return, so QTemporaryDir can still remove
        // it.
        QVERIFY(QFile::setPermissions(
            file.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser));
        if (!enforced)
            QSKIP("file permissions cannot be enforced for this user");
        QVERIFY(!edited);
        QVERIFY(!created);
        QCOMPARE(bytes(file.path()), before);
        QVERIFY(!QFile::exists(QString::fromStdString(fresh)));
    }

    void unwritableTargetIsReported()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        const std::string directory = file.sibling("sub.xml");
        QVERIFY(QDir().mkpath(QString::fromStdString(directory)));
        QVERIFY(!m_xml.createXmlFile(directory)); // a directory named like the file
        // The parent directory does not exist.
        QVERIFY(!m_xml.createXmlFile(file.sibling("no/such/dir.xml")));
        // The test expects 1 when the path is a directory rather than a readable file.
        QCOMPARE(m_xml.getProfileIndex(directory), 1);
    }

    void newFileGetsUsualPermissions()
    {
        TempFile file;
        // The umask is fixed only around the create and restored at once, so the expected mode
        // does not depend on the runner's umask.
        const mode_t old = umask(022);
        QVERIFY(m_xml.createXmlFile(file.path()));
        umask(old);
        // Qt's permission flags are hex nibbles. 0x0666 keeps the read and write bits for user,
        // group and other; 0x0644 is user read/write with group and other read only. That is mode
        // 0644, which umask 022 leaves from 0666.
        QCOMPARE(int(QFile::permissions(QString::fromStdString(file.path())) & 0x0666), int(0x0644));
    }

    // Two writers and the macro player's reads on other threads: no edit is
    // lost and every read sees a whole file.
    void threadsAreSerialised()
    {
        TempFile file;
        QVERIFY(m_xml.createXmlFile(file.path()));
        QVERIFY(m_xml.addProfile(file.path(), "1", "A", "", "", 0));
        // A 100-event macro bound to key 3. A reader that caught a half-written file would see
        // fewer events and count a bad read.
        std::list<macroEventInfo> events;
        for (int i = 0; i < 100; ++i)
            events.push_back(makeEvent("m", "1", "key", QByteArray::number(i).constData(), "K", "down"));
        QVERIFY(m_xml.addBindMacro(file.path(), "1", events, "3", "Bound"));

        std::atomic<bool> writing { true };
        std::atomic<int> badReads { 0 };
        std::atomic<int> reads { 0 };
        // Each writer has its own xmlInterface, so the serialising must hold across instances.
        // Codes 1000-1039 and 2000-2039 do not overlap, so 2 × 40 gives the expected 80.
        auto writer = [&](int first) {
            xmlInterface store;
            for (int code = first; code < first + 40; ++code)
                store.addKeyItem(file.path(), "1", QByteArray::number(code).constData(), "K", "0", "1", "1", "4");
        };
        std::thread reader([&] {
            xmlInterface store;
            // The reads == 0 clause makes the reader run at least once even if both writers finish
            // first, which keeps reads > 0 true.
            while (writing || reads == 0) {
                std::list<macroEventInfo> read;
                store.readBindMacroItems(file.path(), "1", "3", read);
                if (read.size() != 100)
                    ++badReads;
                ++reads;
            }
        });
        std::thread a(writer, 1000);
        std::thread b(writer, 2000);
        a.join();
        b.join();
        // writing is cleared only after both joins, so the reader spans the whole time the writers
        // run.
        writing = false;
        reader.join();

        std::list<std::string> codes;
        m_xml.readKeyCodeList(file.path(), "1", codes);
        QCOMPARE(int(codes.size()), 80);
        QCOMPARE(badReads.load(), 0);
        QVERIFY(reads > 0);
    }
};

QTEST_GUILESS_MAIN(TstXmlSave)
#include "tst_xmlsave.moc"
