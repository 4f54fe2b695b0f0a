/*
 * Reads Qt Linguist translation sources into flat message records and checks them in two ways.
 * problems() flags unfinished or empty entries and placeholder mismatches, while missingTexts()
 * compares a language's current keys with the texts lupdate extracts from the program's sources.
 * initTestCase runs lupdate once and keeps the texts and any error in members, and each later test
 * checks that error before relying on them. Small hand-built bodies test the checks themselves,
 * and per-language rows then test each shipped source file and the compiled file the program
 * loads.
 */
#include "QtLinguist.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Checks the translation sources of every shipped language: each current
// entry is finished, not empty, and keeps the placeholders (%1 .. %99) of its
// source text; entries lupdate marked obsolete or vanished don't count. Every
// language, English included, has every text of the program: the texts are
// read from the sources with lupdate when the test runs, so a text added to
// the code is found missing at once.

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QString comment;          // lupdate's disambiguation, part of the key
    QStringList translations; // one, or one per numerus form
    QString type;             // "", "unfinished", "obsolete", "vanished"
};

// Walks the XML stream once, remembering the latest context name and building one TsMessage from
// each message start tag. A message is appended only at its end tag, so a message left open when
// reading stops is dropped. On a parse error the loop stops, the error text goes to error if it is
// non-null, and the messages read so far are still returned.
QList<TsMessage> readTs(QIODevice *device, QString *error)
{
    QList<TsMessage> messages;
    QXmlStreamReader xml(device);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                // A new context clears the name, so a context without a name element doesn't
                // inherit the previous context's name.
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Resets every field, so a message without a comment or a translation doesn't keep
                // the previous message's values. With no translation, translations stays empty and
                // problems() reports "has no translation".
                message = TsMessage();
                message.context = context;
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                // A missing type attribute gives an empty string, which the checks treat as a
                // finished entry.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // Either text, or one <numerusform> per plural form.
                QString text;
                QStringList forms;
                // Reads the translation's children up to its own end tag. Character data gathers
                // the plain text, and each child start element is read whole by readElementText,
                // which also consumes that child's end tag. The first end element met is therefore
                // the translation's. For example, two numerusform children holding "%n Taste" and
                // "%n Tasten" give forms ["%n Taste", "%n Tasten"].
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement())
                        break;
                    if (xml.isCharacters())
                        text += xml.text().toString();
                    else if (xml.isStartElement())
                        forms << xml.readElementText();
                }
                // An empty translation element gives a list of one empty string, which problems()
                // reports as empty. When forms exist, text between them is dropped.
                message.translations = forms.isEmpty() ? QStringList(text) : forms;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
            inMessage = false;
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return messages;
}

QStringList placeholders(const QString &text)
{
    // Matches %1 to %99, optionally as %L1, capturing only the digits, so %L1 and %1 count the
    // same. %n, %0 and a bare "20 %" don't match. Two digits are taken greedily: "%10" yields
    // "10", not "1".
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    // Sorting lets order differ: "%1 of %2" and "%2 von %1" both give ["1","2"]. Duplicates stay,
    // so a text using %1 twice differs from one using it once.
    found.sort();
    return found;
}

// The faults of one translation source, one line per faulty entry.
QStringList problems(const QList<TsMessage> &messages)
{
    QStringList found;
    for (const TsMessage &m : messages) {
        // Obsolete and vanished entries are skipped entirely, even when empty.
        if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
            continue;
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
        // An unfinished entry is reported once and not checked further, so an unfinished empty
        // entry is one fault, not two.
        if (m.type == QLatin1String("unfinished")) {
            found << where + QStringLiteral(" is unfinished");
            continue;
        }
        if (m.translations.isEmpty())
            found << where + QStringLiteral(" has no translation");
        // Each numerus form is checked on its own and each faulty form adds a line. Plural forms
        // use %n, which placeholders() ignores.
        for (const QString &translation : m.translations) {
            if (translation.trimmed().isEmpty())
                found << where + QStringLiteral(" is empty");
            else if (placeholders(translation) != placeholders(m.source))
                found << where + QStringLiteral(" has placeholders ") + placeholders(translation).join(',')
                             + QStringLiteral(" instead of ") + placeholders(m.source).join(',');
        }
    }
    return found;
}

// Wraps a body in a minimal TS document with the single context "Page". Parse errors are only
// warned about, so a malformed body shows up as a wrong fault count.
QList<TsMessage> readTsText(const QByteArray &body)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                      "<context>\n<name>Page</name>\n"
                      + body + "</context>\n</TS>\n";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QList<TsMessage> messages = readTs(&buffer, &error);
    if (!error.isEmpty())
        qWarning() << error;
    return messages;
}

// The translation argument is raw XML; an empty one leaves the message without a translation
// element.
QByteArray entry(const QByteArray &source, const QByteArray &translation)
{
    return "<message>\n<source>" + source + "</source>\n" + translation + "\n</message>\n";
}

QString sourceFile(const QString &language)
{
    // TAVRIN_SOURCE_DIR is a string literal joined to "/translation/" at compile time.
    return QStringLiteral(TAVRIN_SOURCE_DIR "/translation/") + language + QStringLiteral(".ts");
}

// The shipped languages other than the source language, by the names of
// their files.
QStringList shippedLanguages()
{
    QtLinguist linguist;
    QStringList languages;
    // chopped(3) drops the three-character ".ts" extension, giving the same name that sourceFile()
    // turns back into a path.
    for (const QString &file : linguist.m_languageFiles) {
        const QString name = file.chopped(3);
        if (name != QLatin1String("English"))
            languages << name;
    }
    return languages;
}

QList<TsMessage> readLanguage(const QString &language)
{
    QFile file(sourceFile(language));
    // An unreadable file gives an empty list, which callers treat as a failure or, in
    // missingTexts(), as every text missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const QList<TsMessage> messages = readTs(&file, &error);
    if (!error.isEmpty())
        qWarning() << language << error;
    return messages;
}

// A text's identity: its context, source text and disambiguation.
QString keyOf(const TsMessage &m) { return m.context + QChar(0) + m.source + QChar(0) + m.comment; }

// Only current entries count as present, so a text a language holds only as obsolete or vanished
// is still missing.
QSet<QString> currentKeys(const QList<TsMessage> &messages)
{
    QSet<QString> keys;
    for (const TsMessage &m : messages)
        if (m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished"))
            keys.insert(keyOf(m));
    return keys;
}

// The texts of the program that a language lacks, as "Context: \"text\"",
// sorted.
QStringList missingTexts(const QList<TsMessage> &program, const QList<TsMessage> &language)
{
    const QSet<QString> present = currentKeys(language);
    QStringList missing;
    for (const TsMessage &m : program) {
        if (present.contains(keyOf(m)))
            continue;
        QString line = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
        // The disambiguation is shown so that two texts with the same context and source can be
        // told apart in the report.
        if (!m.comment.isEmpty())
            line += QStringLiteral(" (") + m.comment + QStringLiteral(")");
        missing << line;
    }
    missing.sort();
    return missing;
}

// The texts of the files listed in listFile (one per line), as lupdate finds
// them, through a translation source made for the purpose.
QList<TsMessage> extractTexts(const QString &listFile, QString *error)
{
    // The temporary folder and the file lupdate writes into it are removed when this function
    // returns, after readTs has read the file.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return {};
    }
    const QString ts = dir.filePath(QStringLiteral("program.ts"));
    QProcess lupdate;
    // Merging the channels puts lupdate's error output into the failure report read below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete keeps only the texts now in the sources, "-locations none" leaves out file
    // positions, and the @ prefix makes lupdate read its list of files from listFile.
    lupdate.start(QStringLiteral(TAVRIN_LUPDATE),
        { QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral("-silent"), QLatin1Char('@') + listFile, QStringLiteral("-ts"), ts });
    // The run may take at most 120000 ms (two minutes). A timeout, a crash or a non-zero exit code
    // all count as failure.
    const bool finished = lupdate.waitForFinished(120000);
    if (!finished || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        *error = QStringLiteral(TAVRIN_LUPDATE " failed: ") + lupdate.errorString() + QLatin1Char('\n')
            + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ts + QStringLiteral(" not written by lupdate");
        return {};
    }
    return readTs(&file, error);
}

QString missingReport(const QString &language, const QStringList &missing)
{
    return language + QStringLiteral(" lacks ") + QString::number(missing.size())
        + QStringLiteral(" of the program's texts:\n") + missing.join(QLatin1Char('\n'));
}

} // namespace

class TstTranslationFiles : public QObject
{
    Q_OBJECT

    // The texts of the program, read once from its sources.
    QList<TsMessage> m_program;
    QString m_programError;

private slots:
    void initTestCase()
    {
        // Points XDG_DATA_HOME at a folder under TAVRIN_TEST_TMP before any test object is made,
        // so data looked up there comes from the test's own folder.
        qputenv("XDG_DATA_HOME", qgetenv("TAVRIN_TEST_TMP") + "/translationfiles-data");
        // The error is kept, not checked here, so each test that needs the texts reports it
        // through QVERIFY2.
        m_program = extractTexts(QStringLiteral(TAVRIN_TRANSLATED_SOURCES_LIST), &m_programError);
    }

    // The check itself, on small sources with one known fault each.
    void checkFindsFaults_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("faults");
        QTest::newRow("finished") << entry("Open file", "<translation>Datei öffnen</translation>") << 0;
        // Sorted placeholder lists are equal, so reordering is no fault.
        QTest::newRow("placeholders moved") << entry("%1 of %2", "<translation>%2 von %1</translation>") << 0;
        QTest::newRow("localised placeholder") << entry("%1 keys", "<translation>%L1 Tasten</translation>") << 0;
        QTest::newRow("percent sign is no placeholder") << entry("20%", "<translation>20 %</translation>") << 0;
        QTest::newRow("unfinished") << entry("Open file", "<translation type=\"unfinished\">Datei öffnen</translation>")
                                    << 1;
        QTest::newRow("unfinished and empty") << entry("Open file", "<translation type=\"unfinished\"></translation>")
                                              << 1;
        QTest::newRow("empty") << entry("Open file", "<translation></translation>") << 1;
        QTest::newRow("blank") << entry("Open file", "<translation>  </translation>") << 1;
        // An empty argument leaves no translation element, so translations is empty.
        QTest::newRow("no translation element") << entry("Open file", "") << 1;
        QTest::newRow("placeholder dropped") << entry("%1 of %2", "<translation>%1 von</translation>") << 1;
        QTest::newRow("placeholder added") << entry("Profile", "<translation>Profil %1</translation>") << 1;
        // The source uses %1 twice and the translation once: ["1","1"] against ["1"].
        QTest::newRow("placeholder repeated once less")
            << entry("&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;", "<translation>&lt;a href=&quot;%1&quot;&gt;&lt;/a&gt;</translation>")
            << 1;
        QTest::newRow("placeholder renumbered") << entry("%1 of %2", "<translation>%1 von %3</translation>") << 1;
        // "%10 and %1" gives ["1","10"], while "%1 und %1" gives ["1","1"].
        QTest::newRow("two-digit placeholder dropped")
            << entry("%10 and %1", "<translation>%1 und %1</translation>") << 1;
        // Skipped as obsolete, despite being empty.
        QTest::newRow("obsolete unfinished")
            << entry("Old", "<translation type=\"obsolete\"></translation>") << 0;
        QTest::newRow("vanished unfinished")
            << entry("Old", "<translation type=\"vanished\"></translation>") << 0;
        QTest::newRow("numerus finished")
            << entry("%n key(s)", "<translation><numerusform>%n Taste</numerusform><numerusform>%n Tasten</numerusform></translation>")
            << 0;
        QTest::newRow("numerus form empty")
            << entry("%n key(s)", "<translation><numerusform>%n Taste</numerusform><numerusform></numerusform></translation>")
            << 1;
        // "A %1" translated as "B" loses a placeholder and "C" is empty, while "D" is fine, so
        // there are two faults.
        QTest::newRow("two faulty entries")
            << entry("A %1", "<translation>B</translation>") + entry("C", "<translation></translation>")
                   + entry("D", "<translation>E</translation>")
            << 2;
    }

    void checkFindsFaults()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, faults);
        const QStringList found = problems(readTsText(body));
        // On failure, the fault lines found are printed.
        QVERIFY2(found.size() == faults, qPrintable(found.join('\n')));
    }

    // A text added to a source, in a class of its own or with an explicit
    // context, is found missing from a language that has every other text of
    // the program (here: the texts read without that source), named with its
    // context.
    void newTextInASourceIsFoundMissing()
    {
        // The header declares ProbePage with Q_OBJECT, so lupdate gives its tr() call the context
        // ProbePage. The free function names its context "ProbeDialog" explicitly.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile source(dir.filePath(QStringLiteral("ProbePage.cpp")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("#include \"ProbePage.h\"\n\n"
                     "void ProbePage::show() { notice(tr(\"Probe failed: %1\").arg(1)); }\n"
                     "QString probeTitle() { return QCoreApplication::translate(\"ProbeDialog\", \"Probe\"); }\n");
        source.close();
        QFile header(dir.filePath(QStringLiteral("ProbePage.h")));
        QVERIFY(header.open(QIODevice::WriteOnly));
        header.write("#pragma once\n#include <QWidget>\nclass ProbePage : public QWidget\n{\n    Q_OBJECT\n"
                     "public:\n    void show();\n};\n");
        header.close();
        QFile programList(QStringLiteral(TAVRIN_TRANSLATED_SOURCES_LIST));
        QVERIFY(programList.open(QIODevice::ReadOnly));
        QFile list(dir.filePath(QStringLiteral("sources.lst")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The program's list is trimmed so no blank line comes before the two new files, which are
        // added one per line.
        list.write(programList.readAll().trimmed() + '\n' + QFile::encodeName(header.fileName()) + '\n'
            + QFile::encodeName(source.fileName()) + '\n');
        list.close();

        QString error;
        const QList<TsMessage> program = extractTexts(list.fileName(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Adding the two files adds exactly two texts to what initTestCase extracted.
        QCOMPARE(program.size(), m_program.size() + 2);
        // m_program stands in for a language that has every other text. Sorting puts ProbeDialog
        // before ProbePage.
        QCOMPARE(missingTexts(program, m_program),
            QStringList(
                { QStringLiteral("ProbeDialog: \"Probe\""), QStringLiteral("ProbePage: \"Probe failed: %1\"") }));
    }

    // The source language shows the source texts; its file has every text of
    // the program all the same, so that translators start from it.
    void sourceLanguageHasEveryText()
    {
        QVERIFY2(m_programError.isEmpty(), qPrintable(m_programError));
        QVERIFY(!m_program.isEmpty());
        // Only completeness is checked for English; problems() is not run on its entries.
        const QStringList missing = missingTexts(m_program, readLanguage(QStringLiteral("English")));
        QVERIFY2(missing.isEmpty(), qPrintable(missingReport(QStringLiteral("English"), missing)));
    }

    void shippedLanguagesAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = shippedLanguages();
        // A fixed count, so adding or dropping a language file fails until this number is changed
        // with it.
        QCOMPARE(languages.size(), 14);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every entry of a shipped language is translated, with the placeholders
    // of its source, and the language has every text of the program.
    void shippedLanguagesAreComplete()
    {
        QFETCH(QString, language);
        const QList<TsMessage> messages = readLanguage(language);
        // An empty list means the file could not be read or holds no messages; its path is
        // printed.
        QVERIFY2(!messages.isEmpty(), qPrintable(sourceFile(language)));
        QVERIFY2(m_programError.isEmpty(), qPrintable(m_programError));
        QVERIFY(!m_program.isEmpty());
        const QStringList missing = missingTexts(m_program, messages);
        const QStringList found = problems(messages);
        // Missing texts and faulty entries are reported together, so one run shows everything
        // wrong with a language.
        QStringList report;
        if (!missing.isEmpty())
            report << missingReport(language, missing);
        if (!found.isEmpty())
            report << QString::number(found.size()) + " faulty entries:\n" + found.join('\n');
        QVERIFY2(report.isEmpty(), qPrintable(report.join('\n')));
    }

    // The compiled file the program loads gives the translations of the source.
    void compiledFileCarriesTranslations()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Loads the compiled file from ../Resources/translation relative to the test binary's
        // folder.
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/../Resources/translation/" + language
                                + ".qm"));
        int checked = 0;
        for (const TsMessage &m : readLanguage(language)) {
            // Only finished single-form entries are compared. Unfinished, obsolete, vanished and
            // numerus entries are skipped.
            if (!m.type.isEmpty() || m.translations.size() != 1)
                continue;
            QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                m.translations.first());
            ++checked;
        }
        // At least one entry must be compared, so a file whose entries are all skipped cannot
        // pass.
        QVERIFY(checked > 0);
    }

    // Reuses the same rows, including the check on the number of languages.
    void compiledFileCarriesTranslations_data() { shippedLanguagesAreComplete_data(); }
};

// QTEST_MAIN creates the application object, which applicationDirPath() needs.
QTEST_MAIN(TstTranslationFiles)
#include "tst_translationfiles.moc"
