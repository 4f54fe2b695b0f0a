// The nesting check in front of TinyXML's recursive parser: the depth it
// counts, the bound of the files the store reads, and that it never counts
// fewer levels than the parser enters.

#include "DeepXml.h"
#include "XmlDepthGuard.h"
#include "xmlTestFiles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <tinyxml.h>

using namespace xmltest;

namespace {

// Levels of elements the parser made of text, kept also when it stopped with
// an error: the levels it entered.
int levels(const TiXmlNode *node)
{
    int deepest = 0;
    for (const TiXmlNode *c = node->FirstChild(); c; c = c->NextSibling())
        deepest = std::max(deepest, levels(c));
    return deepest + (node->ToElement() ? 1 : 0);
}

int parserLevels(const QByteArray &text)
{
    // As the store gives text to the parser: up to the first NUL byte, with
    // NUL bytes after it.
    const int end = text.indexOf('\0');
    const QByteArray given = (end < 0 ? text : text.left(end)) + QByteArray(4, '\0');
    TiXmlDocument doc;
    doc.Parse(given.constData());
    return levels(&doc);
}

// The depth the check counts: the least bound it accepts.
int counted(const QByteArray &text)
{
    for (int depth = 0; depth < 200; ++depth) {
        if (XmlDepthGuard::withinDepth(text.constData(), size_t(text.size()), depth))
            return depth;
    }
    return 200;
}

QByteArray nested(int levels)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    for (int i = 0; i < levels; ++i)
        text += "<a n=\"" + QByteArray::number(i) + "\">";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

} // namespace

class TstXmlDepthGuard : public QObject
{
    Q_OBJECT

private slots:
    // Markup that holds '<', '>' or '/' without being an element, read as
    // the parser reads it; where the parser's reading cannot be told, every
    // element start after that point counts.
    void countsTheLevelsTheParserEnters_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("depth");
        const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";
        QTest::newRow("plain") << QByteArray("<a><b><c/></b></a>") << 3;
        QTest::newRow("self-closing siblings") << QByteArray("<a><b/><b /><b x=\"1\"/></a>") << 2;
        QTest::newRow("none") << QByteArray("") << 0;
        QTest::newRow("only a declaration") << utf8 << 0;
        QTest::newRow("comment") << utf8 + "<!-- <x><y><z> > -- --><a><b/><!----></a>" << 2;
        QTest::newRow("CDATA") << QByteArray("<a><![CDATA[<x><y><z>]]></a>") << 1;
        QTest::newRow("quoted '>' and '/'") << QByteArray("<a v=\"x>y/z\" w='</a>'><b u=\"/>\" t='>'/></a>") << 2;
        QTest::newRow("entities") << QByteArray("<a v=\"&quot;>&#62;&#x3e;\">&lt;b&gt;<b/></a>") << 2;
        QTest::newRow("unquoted values") << QByteArray("<a v=1><b w=x/></a>") << 2;
        QTest::newRow("end tag with space") << QByteArray("<a><b></b ><c/></a >") << 2;
        QTest::newRow("doctype") << QByteArray("<!DOCTYPE a><a><b/></a>") << 2;
        QTest::newRow("instruction ends at its first '>'") << QByteArray("<a><?pi x=\"</a>\"?><b><c/></b></a>") << 3;
        QTest::newRow("declaration value holding an end tag")
            << QByteArray("<r><?xml version=\"></r>\"?><a><b/></a></r>") << 3;
        QTest::newRow("declaration other text ends at '>'") << QByteArray("<r><?xml other=\"></r>\"?><a/>") << 1;
        QTest::newRow("UTF-8 names and text") << utf8
                + "<\xc3\xa4 \xc3\xb6=\"\xe2\x82\xac\">\xf0\x9f\x98\x80<b/>"
                  "\xc3\xbc</\xc3\xa4>" << 2;
        QTest::newRow("lead byte before an end tag") << utf8 + "<r><a>\xc3</a><a>\xc3</a><a/></a></a></r>" << 4;
        QTest::newRow("lead byte before a closing quote") << utf8 + "<r><a v=\"\xc3\"></a>\"><b/></a></r>" << 3;
        QTest::newRow("byte order mark inside a tag") << QByteArray("\xef\xbb\xbf<r><a \xef\xbb\xbf><b/></a></r>") << 3;
        QTest::newRow("second root element") << QByteArray("<a/><b><c/></b>") << 2;
        QTest::newRow("text after the root is not read") << QByteArray("<a/>text<b><c><d/></c></b>") << 1;
        QTest::newRow("NUL ends the text") << QByteArray("<a/>\0<b><c/></b>", 16) << 1;
        QTest::newRow("not closed") << QByteArray("<a><b><c>") << 3;
        QTest::newRow("end tag at the top") << QByteArray("</a></a><a><b/></a>") << 2;
    }
    void countsTheLevelsTheParserEnters()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, depth);
        QCOMPARE(counted(text), depth);
        QVERIFY2(parserLevels(text) <= depth, QByteArray::number(parserLevels(text)).constData());
    }

    // Random text made of the pieces that the parser and a simple count may
    // read differently: the count is never below the levels the parser enters.
    void neverBelowTheParser()
    {
        const char *const pieces[] = { "<a>", "<b x='1'>", "</a>", "</b>", "<c/>", "<a v=\"", "\"", "'", ">", "/>",
            "<?xml version=\"", "<?xml encoding='", "?>", "<?pi ", "<!--", "-->", "<![CDATA[", "]]>", "<!DOCTYPE ",
            "\xc3", "\xe2\x82", "\xf0", "\xc3\xa4", "\xef\xbb\xbf", " ", "=", "/", "<", "&#62;", "&lt;", "x", "\n",
            "<a\xef\xbb\xbf", "</a \xef\xbb\xbf>", "<\xc3\xa4>", "\xc4\0" };
        const int count = int(sizeof pieces / sizeof pieces[0]);
        QRandomGenerator random(36);
        int deepest = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray text = round % 2 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "";
            const int length = 1 + int(random.bounded(40));
            for (int i = 0; i < length; ++i) {
                const int piece = int(random.bounded(count));
                text += QByteArray(pieces[piece], piece == count - 1 ? 2 : -1);
            }
            const int parser = parserLevels(text);
            deepest = std::max(deepest, parser);
            if (counted(text) < parser)
                QFAIL(("counted " + QByteArray::number(counted(text)) + " below the parser's "
                    + QByteArray::number(parser) + " levels: " + text.toPercentEncoding())
                          .constData());
        }
        QVERIFY(deepest >= 5);
    }

    // The store's files: at the bound they are read, one level more and they
    // are refused as unreadable, and a file tens of thousands of levels deep
    // is refused at once.
    void loadsUpToTheBound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("at the bound") << nested(XmlDepthGuard::MaxDepth) << true;
        QTest::newRow("one level more") << nested(XmlDepthGuard::MaxDepth + 1) << false;
        QTest::newRow("40000 levels") << deeplyNestedFile() << false;
        QTest::newRow("empty") << QByteArray() << false;
        // In a UTF-8 document the parser would step over the NUL with the lead
        // byte before it.
        QTest::newRow("40000 levels after a NUL byte")
            << QByteArray("\xef\xbb\xbf<r>\xc4\0", 8) + deeplyNestedFile() << false;
    }
    void loadsUpToTheBound()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, loaded);
        TempFile file;
        QVERIFY(writeBytes(file.path(), text));
        TiXmlDocument doc;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(XmlDepthGuard::loadFile(doc, file.path()), loaded);
        if (loaded)
            QVERIFY(doc.RootElement());
        QVERIFY(timer.elapsed() < 5000);
    }

    void missingFileIsNotLoaded()
    {
        TempFile file;
        TiXmlDocument doc;
        QVERIFY(!XmlDepthGuard::loadFile(doc, file.path()));
    }
};

QTEST_MAIN(TstXmlDepthGuard)
#include "tst_xmldepthguard.moc"
