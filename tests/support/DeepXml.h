#pragma once

// A well-formed file of the store nested far deeper than any file the program
// writes: under the root, one entry of the given element (a profile "config",
// a "macro") holds that many levels of nested elements.

#include <QByteArray>

inline QByteArray deeplyNestedFile(const QByteArray &entry = "config", int levels = 40000)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\"><" + entry
        + " index=\"1\" name=\"Deep\">";
    text.reserve(text.size() + levels * 7 + 64);
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text + "</" + entry + "></Parameters>\n";
}
