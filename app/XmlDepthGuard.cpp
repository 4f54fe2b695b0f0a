#include "XmlDepthGuard.h"

#include <QDebug>

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The parser's own character classes and UTF-8 sequence lengths, so that the
// scan reads bytes as the parser linked into the program does.
struct ParserChars : TiXmlBase
{
    static bool space(unsigned char c) { return IsWhiteSpace(static_cast<char>(c)); }
    static bool nameStart(unsigned char c) { return IsAlpha(c, TIXML_ENCODING_UNKNOWN) || c == '_'; }
    static bool name(unsigned char c)
    {
        return IsAlphaNum(c, TIXML_ENCODING_UNKNOWN) || c == '_' || c == '-' || c == '.' || c == ':';
    }
    static int sequenceLength(unsigned char c) { return utf8ByteTable[c]; }
};

// One pass over the text, following the parser: at the document level it
// reads markup until anything else; inside an element it reads text up to a
// '<', an end tag, or markup. Each element start is one level deeper.
//
// The parser reads text and quoted values one character at a time, and in a
// UTF-8 document a lead byte takes the next bytes with it whatever they are,
// so a '<' or a closing quote right after one may not end anything; in a
// byte order mark between the parts of a tag, UTF-8 documents see white
// space and others see a name. Where the scan cannot tell, and where the
// parser would stop with an error, it goes on counting every element start as
// one level deeper: that can only count more levels than the parser enters.
class DepthScan
{
public:
    DepthScan(const char *text, size_t size, int maxDepth)
        : m_text(text, size)
        , m_max(maxDepth)
    {
        // The parser reads up to the first NUL byte.
        const size_t end = m_text.find('\0');
        if (end != std::string_view::npos)
            m_text = m_text.substr(0, end);
        for (int c = 1; c < 256; ++c) {
            const unsigned char byte = static_cast<unsigned char>(c);
            m_class[c] = static_cast<unsigned char>((ParserChars::space(byte) ? Space : 0)
                | (ParserChars::nameStart(byte) ? NameStart : 0) | (ParserChars::name(byte) ? Name : 0));
            m_length[c] = static_cast<unsigned char>(ParserChars::sequenceLength(byte));
        }
    }

    bool withinDepth()
    {
        while (m_pos < m_text.size()) {
            if (m_depth == 0) {
                skipDocumentSpace();
                if (at(m_pos) != '<')
                    break; // the parser reads no further
            } else {
                // The parser may take the white space in front of text into
                // the text (then read character by character).
                while (is(m_pos, Space)) {
                    noteLead(m_pos, at(m_pos));
                    ++m_pos;
                }
                const unsigned char c = at(m_pos);
                if (c == 0)
                    break;
                if (c != '<') {
                    if (!readText())
                        break;
                    continue;
                }
                if (at(m_pos + 1) == '/') {
                    // An end tag; one that does not close this element stops the parser.
                    m_pos = past(m_pos + 2, ">");
                    --m_depth;
                    continue;
                }
            }
            if (!readMarkup())
                break;
        }
        if (m_over)
            return false;
        if (m_lostAt != std::string_view::npos)
            return countStartsFrom(m_lostAt);
        return true;
    }

private:
    enum Class : unsigned char { Space = 1, NameStart = 2, Name = 4 };

    unsigned char at(size_t i) const { return i < m_text.size() ? static_cast<unsigned char>(m_text[i]) : 0; }
    bool is(size_t i, Class c) const { return (m_class[at(i)] & c) != 0; }

    // Position just past the first s at or after from, or the end.
    size_t past(size_t from, const char *s) const
    {
        const size_t found = m_text.find(s, from);
        return found == std::string_view::npos ? m_text.size() : found + std::strlen(s);
    }

    bool lost(size_t from)
    {
        m_lostAt = from;
        return false;
    }

    // The last byte a UTF-8 lead byte at i may take with it.
    void noteLead(size_t i, unsigned char c)
    {
        if (c >= 0x80)
            m_reachEnd = std::max(m_reachEnd, i + m_length[c]);
    }

    // Whether the text at i starts with word, compared without case as the
    // parser does in UTF-8 and in other documents; -1 when the two differ.
    int startsWithAnyCase(size_t i, const char *word) const
    {
        bool utf8 = true;
        bool other = true;
        for (; *word; ++word, ++i) {
            const int c = at(i);
            if (c == 0)
                return 0;
            const int lower = std::tolower(c);
            utf8 = utf8 && (c < 128 ? lower : c) == *word;
            other = other && lower == *word;
        }
        return utf8 == other ? int(utf8) : -1;
    }

    bool startsWith(size_t i, const char *s) const { return m_text.compare(i, std::strlen(s), s) == 0; }

    void skipDocumentSpace()
    {
        for (;;) {
            if (is(m_pos, Space)) {
                ++m_pos;
            } else if (at(m_pos) == 0xef
                && ((at(m_pos + 1) == 0xbb && at(m_pos + 2) == 0xbf)
                    || (at(m_pos + 1) == 0xbf && (at(m_pos + 2) == 0xbe || at(m_pos + 2) == 0xbf)))) {
                m_pos += 3;
            } else {
                return;
            }
        }
    }

    // White space inside a tag; false where a byte order mark leaves the
    // parser's reading open.
    bool skipTagSpace(size_t &i)
    {
        while (is(i, Space))
            ++i;
        if (at(i) == 0xef && (at(i + 1) == 0xbb || at(i + 1) == 0xbf))
            return lost(i);
        return true;
    }

    // Element text up to the next '<'.
    bool readText()
    {
        for (size_t i = m_pos;; ++i) {
            const unsigned char c = at(i);
            if (c == '<' && i < m_reachEnd)
                return lost(i);
            if (c == '<' || c == 0) {
                m_pos = i;
                return c != 0;
            }
            noteLead(i, c);
        }
    }

    // An attribute value at i, quoted or not; i ends past it.
    bool readValue(size_t &i)
    {
        const unsigned char quote = at(i);
        if (quote == '\'' || quote == '"') {
            for (size_t j = i + 1;; ++j) {
                const unsigned char c = at(j);
                if (c == 0 || (c == quote && j < m_reachEnd))
                    return lost(j);
                if (c == quote) {
                    i = j + 1;
                    return true;
                }
                noteLead(j, c);
            }
        }
        for (;; ++i) {
            const unsigned char c = at(i);
            if (c == 0 || is(i, Space) || c == '/' || c == '>')
                return true;
            if (c == '\'' || c == '"')
                return lost(i);
        }
    }

    // name = value, from i at the name.
    bool readAttribute(size_t &i)
    {
        if (!is(i, NameStart))
            return lost(i);
        while (is(i, Name))
            ++i;
        if (!skipTagSpace(i))
            return false;
        if (at(i) != '=')
            return lost(i);
        ++i;
        if (!skipTagSpace(i))
            return false;
        if (at(i) == 0)
            return lost(i);
        return readValue(i);
    }

    // Markup at the '<' at m_pos that is not an end tag inside an element.
    bool readMarkup()
    {
        const int declaration = startsWithAnyCase(m_pos, "<?xml");
        if (declaration < 0)
            return lost(m_pos);
        if (declaration)
            return readDeclaration();
        if (startsWith(m_pos, "<!--")) {
            m_pos = past(m_pos + 4, "-->");
        } else if (startsWith(m_pos, "<![CDATA[")) {
            m_pos = past(m_pos + 9, "]]>");
        } else if (is(m_pos + 1, NameStart)) {
            return readStartTag();
        } else {
            // Anything else, "<!DOCTYPE", "<?name" and the like included, ends at its first '>'.
            m_pos = past(m_pos + 1, ">");
        }
        return true;
    }

    // The parser reads a version, encoding or standalone value of "<?xml" as
    // an attribute, quotes and all, and steps over anything else up to white
    // space or the '>' that ends it.
    bool readDeclaration()
    {
        size_t i = m_pos + 5;
        for (;;) {
            if (at(i) == 0)
                return lost(i);
            if (at(i) == '>') {
                m_pos = i + 1;
                return true;
            }
            if (!skipTagSpace(i))
                return false;
            int keyword = 0;
            for (const char *word : { "version", "encoding", "standalone" }) {
                const int found = startsWithAnyCase(i, word);
                if (found < 0)
                    return lost(i);
                keyword = keyword || found;
            }
            if (keyword) {
                if (!readAttribute(i))
                    return false;
            } else {
                while (at(i) != 0 && at(i) != '>' && !is(i, Space))
                    ++i;
            }
        }
    }

    bool readStartTag()
    {
        if (++m_depth > m_max) {
            m_over = true;
            return false;
        }
        size_t i = m_pos + 1;
        while (is(i, Name))
            ++i;
        for (;;) {
            if (!skipTagSpace(i))
                return false;
            const unsigned char c = at(i);
            if (c == 0)
                return lost(i);
            if (c == '/') {
                if (at(i + 1) != '>')
                    return lost(i);
                --m_depth;
                m_pos = i + 2;
                return true;
            }
            if (c == '>') {
                m_pos = i + 1;
                return true;
            }
            if (!readAttribute(i))
                return false;
        }
    }

    // Each element start from the given position on as one level deeper.
    bool countStartsFrom(size_t from)
    {
        int depth = m_depth;
        for (size_t i = m_text.find('<', from); i != std::string_view::npos; i = m_text.find('<', i + 1)) {
            if (is(i + 1, NameStart) && ++depth > m_max)
                return false;
        }
        return true;
    }

    std::string_view m_text;
    const int m_max;
    unsigned char m_class[256] = {};
    unsigned char m_length[256] = {};
    size_t m_pos = 0;
    int m_depth = 0;
    size_t m_reachEnd = 0;
    size_t m_lostAt = std::string_view::npos;
    bool m_over = false;
};

} // namespace

bool XmlDepthGuard::withinDepth(const char *text, size_t size, int maxDepth)
{
    return DepthScan(text, size, maxDepth).withinDepth();
}

bool XmlDepthGuard::loadFile(TiXmlDocument &doc, const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string text;
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || text.empty())
        return false;
    // What TiXmlDocument::LoadFile() does with the bytes: the text ends at
    // the first NUL byte, line ends become LF, then the text is parsed. The
    // parser steps over a whole UTF-8 sequence at once, so after a lead byte
    // it would step over a NUL and read on: the bytes after the first NUL are
    // dropped and NUL bytes follow the text.
    size_t kept = 0;
    for (size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        if (text[i] == '\r') {
            text[kept++] = '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            text[kept++] = text[i];
        }
    }
    text.resize(kept);
    if (!withinDepth(text.data(), text.size())) {
        qWarning() << "Not read, nested deeper than" << MaxDepth << "levels:" << path.c_str();
        return false;
    }
    text.append(4, '\0');
    doc.Parse(text.c_str());
    return !doc.Error();
}
