#pragma once

#include <QSet>
#include <QString>

class xmlInterface;

// Macro indices that keys still play copies of. A key bound to a macro keeps
// its own copy of the macro's events, found by the macro's index, and the copy
// stays when the macro is deleted; when the events of a macro change, every
// copy bound to its index is replaced. An index some key is bound to is
// therefore not free for a new macro, or that key would start playing it.
class DBoundMacroIndices
{
public:
    // The macro indices (as the key items hold them) of every key bound to a
    // macro in the files of every device folder below the user configuration
    // directory (<configDir>/<model>/<serial>/*.xml: profiles and on-board
    // layers), whether the device is connected or not.
    static QSet<QByteArray> read(xmlInterface &xml, const QString &configDir);
};
