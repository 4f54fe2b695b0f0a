// The nesting check in front of the store's parser: for any text, it counts
// at least as many levels of elements as TinyXML's parser enters (kept in
// the document even when the parser stops with an error).
#include "XmlDepthGuard.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int levels(const TiXmlNode *node)
{
    int deepest = 0;
    for (const TiXmlNode *c = node->FirstChild(); c; c = c->NextSibling())
        deepest = std::max(deepest, levels(c));
    return deepest + (node->ToElement() ? 1 : 0);
}

// The least bound the check accepts the text with.
int counted(const std::string &text)
{
    int low = 0;
    int high = int(text.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (XmlDepthGuard::withinDepth(text.data(), text.size(), middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    const int count = counted(text);
    // The text up to its first NUL byte and NUL bytes after it, as the store
    // gives it to the parser.
    text.resize(std::min(text.size(), text.find('\0')));
    text.append(4, '\0');
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    if (levels(&doc) > count)
        std::abort();
    return 0;
}
