#pragma once

#include "customKeyInfo.h"

#include <QString>

struct ThemeColor;
class xmlInterface;

// What the key-function editor pages share: reading a key's item, the save
// protocol (remove the key's item, append the new one), path buffers and the
// style sheets of the theme.
class DKeyPageCommon
{
public:
    // Copies a path into a page's fixed buffer. A path that does not fit is
    // refused: the buffer is left empty and false is returned.
    static bool copyPath(char (&buffer)[256], const char *path);

    // Reads the key's item of a config into info (prepared with every field
    // "-1"); true when the key has an item.
    static bool readKeyItem(
        xmlInterface *xml, const char *keyFilePath, int profileIndex, int keyDec, customKeyInfo &info);

    // Replaces the key's item: removes its first item of the config, then
    // appends the new one, in one edit of the file. True when the new item was
    // written (or, inside a store batch, applied).
    static bool replaceKeyItem(xmlInterface *xml, const char *keyFilePath, int profileIndex, int keyDec,
        const QString &keyCharacter, const char *operateType, const char *repeatNum, const char *mode,
        const QByteArray &value);

    // Leading decimal number of a stored text (0 when there is none).
    static int toInt(const char *text);

    // Style sheets filled from the current theme.
    static QString buttonSheet();
    static QString selectButtonSheet();
    static QString labelSheet(int pointSize = 10);
    static QString keyLabelSheet();
    static QString radioSheet();
    // A scroll area with the thin vertical scroll bar of the key pages.
    static QString scrollAreaSheet();
    static QString captureLineEditSheet();
    static QString textEditSheet();
    static QString comboSheet();
    static const ThemeColor &theme();
};
