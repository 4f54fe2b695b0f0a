#include "QtLinguist.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Checks the translation sources of every shipped language: each current
// entry is finished, not empty, and keeps the placeholders (%1 .. %99) of its
// source text; entries lupdate marked obsolete or vanished don't count.

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QStringList translations; // one, or one per numerus form
    QString type;             // "", "unfinished", "obsolete", "vanished"
};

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
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage();
                message.context = context;
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // Either text, or one <numerusform> per plural form.
                QString text;
                QStringList forms;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement())
                        break;
                    if (xml.isCharacters())
                        text += xml.text().toString();
                    else if (xml.isStartElement())
                        forms << xml.readElementText();
                }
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
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    found.sort();
    return found;
}

// The faults of one translation source, one line per faulty entry.
QStringList problems(const QList<TsMessage> &messages)
{
    QStringList found;
    for (const TsMessage &m : messages) {
        if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
            continue;
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
        if (m.type == QLatin1String("unfinished")) {
            found << where + QStringLiteral(" is unfinished");
            continue;
        }
        if (m.translations.isEmpty())
            found << where + QStringLiteral(" has no translation");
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

QByteArray entry(const QByteArray &source, const QByteArray &translation)
{
    return "<message>\n<source>" + source + "</source>\n" + translation + "\n</message>\n";
}

QString sourceFile(const QString &language)
{
    return QStringLiteral(TAVRIN_SOURCE_DIR "/translation/") + language + QStringLiteral(".ts");
}

// The shipped languages other than the source language, by the names of
// their files.
QStringList shippedLanguages()
{
    QtLinguist linguist;
    QStringList languages;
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const QList<TsMessage> messages = readTs(&file, &error);
    if (!error.isEmpty())
        qWarning() << language << error;
    return messages;
}

QSet<QString> currentKeys(const QList<TsMessage> &messages)
{
    QSet<QString> keys;
    for (const TsMessage &m : messages)
        if (m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished"))
            keys.insert(m.context + QChar(0) + m.source);
    return keys;
}

} // namespace

class TstTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", qgetenv("TAVRIN_TEST_TMP") + "/translationfiles-data"); }

    // The check itself, on small sources with one known fault each.
    void checkFindsFaults_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("faults");
        QTest::newRow("finished") << entry("Open file", "<translation>Datei öffnen</translation>") << 0;
        QTest::newRow("placeholders moved") << entry("%1 of %2", "<translation>%2 von %1</translation>") << 0;
        QTest::newRow("localised placeholder") << entry("%1 keys", "<translation>%L1 Tasten</translation>") << 0;
        QTest::newRow("percent sign is no placeholder") << entry("20%", "<translation>20 %</translation>") << 0;
        QTest::newRow("unfinished") << entry("Open file", "<translation type=\"unfinished\">Datei öffnen</translation>")
                                    << 1;
        QTest::newRow("unfinished and empty") << entry("Open file", "<translation type=\"unfinished\"></translation>")
                                              << 1;
        QTest::newRow("empty") << entry("Open file", "<translation></translation>") << 1;
        QTest::newRow("blank") << entry("Open file", "<translation>  </translation>") << 1;
        QTest::newRow("no translation element") << entry("Open file", "") << 1;
        QTest::newRow("placeholder dropped") << entry("%1 of %2", "<translation>%1 von</translation>") << 1;
        QTest::newRow("placeholder added") << entry("Profile", "<translation>Profil %1</translation>") << 1;
        QTest::newRow("placeholder repeated once less")
            << entry("&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;", "<translation>&lt;a href=&quot;%1&quot;&gt;&lt;/a&gt;</translation>")
            << 1;
        QTest::newRow("placeholder renumbered") << entry("%1 of %2", "<translation>%1 von %3</translation>") << 1;
        QTest::newRow("two-digit placeholder dropped")
            << entry("%10 and %1", "<translation>%1 und %1</translation>") << 1;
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
        QVERIFY2(found.size() == faults, qPrintable(found.join('\n')));
    }

    void shippedLanguagesAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = shippedLanguages();
        QCOMPARE(languages.size(), 14);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every entry of a shipped language is translated, with the placeholders
    // of its source, and the language has every current text of the program.
    void shippedLanguagesAreComplete()
    {
        QFETCH(QString, language);
        const QList<TsMessage> messages = readLanguage(language);
        QVERIFY2(!messages.isEmpty(), qPrintable(sourceFile(language)));
        const QStringList found = problems(messages);
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " faulty entries:\n" + found.join('\n')));

        const QSet<QString> reference = currentKeys(readLanguage(QStringLiteral("English")));
        QVERIFY(!reference.isEmpty());
        const QSet<QString> missing = reference - currentKeys(messages);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join('\n').replace(QChar(0), ": ")));
    }

    // The compiled file the program loads gives the translations of the source.
    void compiledFileCarriesTranslations()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/../Resources/translation/" + language
                                + ".qm"));
        int checked = 0;
        for (const TsMessage &m : readLanguage(language)) {
            if (!m.type.isEmpty() || m.translations.size() != 1)
                continue;
            QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                m.translations.first());
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void compiledFileCarriesTranslations_data() { shippedLanguagesAreComplete_data(); }
};

QTEST_MAIN(TstTranslationFiles)
#include "tst_translationfiles.moc"
