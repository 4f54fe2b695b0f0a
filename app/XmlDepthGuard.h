#pragma once

#include <cstddef>
#include <string>

class TiXmlDocument;

// TinyXML's parser calls itself once per level of element nesting, so a
// document nested some tens of thousands of levels deep overflows the stack
// while it is read. The store reads every file through loadFile(), which
// refuses such a document before the parser sees it.
//
// The count follows the parser's own reading of the text (what it takes for
// a comment, CDATA, a declaration or other "<?"/"<!" markup, a quoted value,
// an end tag), so it never counts fewer levels than the parser will enter.
// Where the parser's reading cannot be followed exactly (bytes that are not
// UTF-8 before a '<' or a closing quote, a byte order mark inside a tag, text
// the parser rejects) every element start from there on counts as one level
// deeper and no end tag counts.
class XmlDepthGuard
{
public:
    // The files the program writes are five levels deep (a key of a custom
    // light scheme or an event of a bound macro in a profile); the shipped
    // files it reads at most four.
    static constexpr int MaxDepth = 32;

    // Whether the parser, reading text (up to its first NUL byte), enters at
    // most maxDepth nested elements. Linear in the size, without recursion.
    static bool withinDepth(const char *text, size_t size, int maxDepth = MaxDepth);

    // TiXmlDocument::LoadFile() of the file at path (read once), refused
    // like an unreadable file when it is nested deeper than MaxDepth.
    static bool loadFile(TiXmlDocument &doc, const std::string &path);
};
