// The text page (limits of what is typed or pasted, what OK stores) and the
// launch-application page (the chosen program's path, stored as it is and
// only ever started as a program, never through a shell).

#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "KeyTestSupport.h"

#include <QtTest>

#include <QTextEdit>

using keytest::ProfileFile;
using keytest::summary;

namespace {

QTextEdit *edit(QWidget *page) { return page->findChild<QTextEdit *>(); }

void openText(DKeyWithTextPage &page, ProfileFile &file, int key)
{
    page.setInterface(nullptr, file.xml());
    page.setKeyInfo(key, QStringLiteral("K"));
    page.setFilePath("", file.cpath());
    page.loadKeyInfo();
}

} // namespace

class TstKeyTextApp : public QObject
{
    Q_OBJECT

private slots:
    void textLimits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        const QString full(5000, QLatin1Char('x'));
        QTest::newRow("one character into a full text") << full << 10 << "y" << full << 10;
        const QString base = QString(100, QLatin1Char('a')) + QString(4800, QLatin1Char('b'));
        QString paste;
        for (int i = 0; i < 300; ++i)
            paste += QChar('0' + i % 10);
        QTest::newRow("paste cut from its end")
            << base << 100 << paste
            << QString(100, QLatin1Char('a')) + paste.left(100) + QString(4800, QLatin1Char('b')) << 200;
        QTest::newRow("within the limit") << "abc" << 3 << "def"
                                          << "abcdef" << 6;
        // Three UTF-8 bytes each: the stored field holds 5119 bytes, so 1706 of them.
        QTest::newRow("multi-byte text held to the field")
            << "" << 0 << QString(2000, QChar(0x20AC)) << QString(1706, QChar(0x20AC)) << 1706;
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        QString pairs;
        for (int i = 0; i < 1300; ++i)
            pairs += pair;
        QTest::newRow("surrogate pairs never split") << "" << 0 << pairs << pairs.left(1279 * 2) << 1279 * 2;
    }

    void textLimits()
    {
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        DKeyWithTextPage page;
        edit(&page)->setPlainText(before);
        QTextCursor c = edit(&page)->textCursor();
        c.setPosition(at);
        edit(&page)->setTextCursor(c);
        edit(&page)->insertPlainText(inserted);
        QCOMPARE(edit(&page)->toPlainText(), after);
        QCOMPARE(page.m_keyText, after);
        QCOMPARE(edit(&page)->textCursor().position(), cursor);
        QVERIFY(page.m_keyText.toUtf8().size() <= DKeyWithTextPage::MaxTextBytes);
    }

    // OK stores a non-empty, changed text; markup and line breaks stay text.
    void textSave()
    {
        ProfileFile file(1);
        file.addItem(1, 5, "6", "<b>bold</b>");
        DKeyWithTextPage page;
        QSignalSpy saved(&page, &DKeyWithTextPage::sigCustomKeyInfoSaveSuccessful);
        openText(page, file, 4);
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        edit(&page)->setPlainText(QStringLiteral("line 1\nline 2"));
        page.on_pushButton_OK_clicked();
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(summary(file.item(1, 4)), QByteArray("6|1|1|line 1\nline 2"));
        openText(page, file, 4);
        QCOMPARE(edit(&page)->toPlainText(), QStringLiteral("line 1\nline 2"));
        // Emptied and OK: the stored text stays.
        edit(&page)->clear();
        page.on_pushButton_OK_clicked();
        QCOMPARE(file.count(1, 4), 1);

        // A text that looks like markup loads as the same text and saves back unchanged.
        openText(page, file, 5);
        QCOMPARE(edit(&page)->toPlainText(), QStringLiteral("<b>bold</b>"));
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 5)), QByteArray("6|1|1|<b>bold</b>"));

        // The same text can go to another key.
        openText(page, file, 6);
        edit(&page)->setPlainText(QStringLiteral("line 1\nline 2"));
        page.on_pushButton_OK_clicked();
        QCOMPARE(summary(file.item(1, 6)), QByteArray("6|1|1|line 1\nline 2"));
        QCOMPARE(saved.count(), 2);
    }

    void applicationPage()
    {
        ProfileFile file(1);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("Prögram; rm -rf x"));
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QString answer;
        int dialogs = 0;
        QString filter;
        DKeyWithAppPage page;
        page.m_openFileDialog = [&](QWidget *, const QString &, const QString &, const QString &fileFilter) {
            ++dialogs;
            filter = fileFilter;
            return answer;
        };
        page.setInterface(nullptr, file.xml());
        page.setKeyInfo(4, QStringLiteral("A"));
        page.setFilePath("", file.cpath());
        page.loadKeyInfo();
        QSignalSpy saved(&page, &DKeyWithAppPage::sigCustomKeyInfoSaveSuccessful);
        page.on_pushButton_OK_clicked();
        QCOMPARE(saved.count(), 0);
        // A cancelled dialog, or a path that names no file, changes nothing.
        for (const QString &a : { QString(), dir.filePath(QStringLiteral("missing")), dir.path() }) {
            answer = a;
            page.on_pushButton_selectAppPath_clicked();
        }
        QCOMPARE(dialogs, 3);
        QVERIFY(page.m_appPath.isEmpty());
        answer = program;
        page.on_pushButton_selectAppPath_clicked();
        QCOMPARE(edit(&page)->toPlainText(), program);
        page.on_pushButton_OK_clicked();
        page.on_pushButton_OK_clicked();
        QCOMPARE(file.count(1, 4), 1);
        QCOMPARE(QString::fromUtf8(file.item(1, 4).Value), program);
        QCOMPARE(QByteArray(file.item(1, 4).operateType), QByteArray("8"));
        // Another key shows its own (empty) path, and OK stores what is shown:
        // nothing, not the program chosen for the first key.
        page.setKeyInfo(5, QStringLiteral("B"));
        page.loadKeyInfo();
        QVERIFY(edit(&page)->toPlainText().isEmpty());
        page.on_pushButton_OK_clicked();
        QCOMPARE(file.count(1, 5), 0);
        page.setKeyInfo(4, QStringLiteral("A"));
        page.loadKeyInfo();
        QCOMPARE(edit(&page)->toPlainText(), program);
        QVERIFY(!filter.isEmpty());
    }

    void startFolder()
    {
        const QByteArray saved = qgetenv("USERPROFILE");
        qputenv("USERPROFILE", "/somewhere/user");
        QCOMPARE(DKeyWithAppPage::startFolder(), QStringLiteral("/somewhere/user/Desktop"));
        qunsetenv("USERPROFILE");
        QCOMPARE(DKeyWithAppPage::startFolder(), QDir::homePath() + QStringLiteral("/Desktop"));
        if (!saved.isNull())
            qputenv("USERPROFILE", saved);
    }

    // A stored path runs as one program: characters a shell would act on
    // are part of its name, and nothing else is run.
    void startApplicationWithoutShell()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("ran"));
        const QString injected = dir.filePath(QStringLiteral("injected"));
        const QString program = dir.filePath(QStringLiteral("tool; touch injected $(touch injected)"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        QVERIFY(!DKeyWithAppPage::startApplication(QString()));
        QVERIFY(!DKeyWithAppPage::startApplication(dir.path()));
        QVERIFY(!DKeyWithAppPage::startApplication(dir.filePath(QStringLiteral("tool"))));
        QVERIFY(DKeyWithAppPage::startApplication(program));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 30000);
        QVERIFY(!QFile::exists(injected));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    }
};

QTEST_MAIN(TstKeyTextApp)
#include "tst_keytextapp.moc"
