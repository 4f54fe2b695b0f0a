#pragma once

#include "CustomColorItem.h"
#include "CustomLedInfo.h"
#include "CustomLedKeyItem.h"
#include "HidListItem.h"
#include "HidSupportItem.h"
#include "IndexNameList.h"
#include "MacroInfo.h"
#include "ProfileInfo.h"
#include "ProfileKeyData.h"
#include "colorInfoData.h"
#include "customKeyInfo.h"
#include "dpiInfoData.h"
#include "macroEventInfo.h"

#include <QObject>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

// Owned deep copy of an entry handed out by xmlInterface::findElement.
struct XmlElementDeleter
{
    void operator()(TiXmlElement *element) const;
};
using XmlElementPtr = std::unique_ptr<TiXmlElement, XmlElementDeleter>;

// Reader and writer of every XML file of the program (profile files, the macro
// file, on-board files, export files, device lists, custom-light defaults).
//
// Every operation is one transaction on one file: find one element, read it or
// edit it, and for an edit write the whole file back; edits made inside a Batch
// are written once, when it ends. The store keeps the parsed
// document of the files it serves (shared by all instances, at most 16 files),
// so a read is a lookup in memory; before each operation it compares the file's
// device, inode, size and modification and change times (to the nanosecond)
// with those it kept, and parses the file again when another program or a copy
// replaced or changed it. An edit changes the kept document and writes the
// whole file to a temporary file in the same directory that then replaces the
// target, so the previous file stays whole when a save fails; a failed or
// skipped save drops the kept document, so the next read takes the file as it
// is on disk. All file operations of all instances are serialised by one lock,
// so any thread may call the store, and no two threads use one document.
//
// Paths are byte strings in the local 8-bit encoding. Keys are compared byte for
// byte. An entry "by key" is the first root entry whose `index` equals the key;
// when no entry has that index, the first entry with any attribute equal to it.
//
// Editing operations return true when the file was written (inside a batch:
// when the edit was applied, to be written when the batch ends), false when nothing
// was written (no file, no root, no entry where the operation needs one) or the
// write failed (also reported on the debug output). Readers leave their output
// as it was when nothing is found; a found item fills every field of its record
// (absent attributes read as empty text or a default number), and text longer than a field is
// cut at a UTF-8 character boundary. readProfileInfo and readKeyItem return
// true when they found their entry; readProfileInfo refuses (empties) a linked
// program path or icon path that does not fit its field and then returns false.
//
// Every instance announces every file that any instance has written, with
// sigFileWritten, once the write succeeded and the store's lock is released;
// the signal comes on the thread that wrote.
class xmlInterface : public QObject
{
    Q_OBJECT

public:
    explicit xmlInterface(QObject *parent = nullptr);
    ~xmlInterface() override;

    // How often the store has parsed the file at path since the program started.
    static int parseCount(const std::string &path);
    // How often the store has written the file at path, or tried to (a failed
    // save counts too), since the program started.
    static int saveCount(const std::string &path);

    // One user action as one transaction: the edits this thread makes, on any
    // file, while a batch is open change the kept documents only, and each
    // file they changed is saved once, atomically, when the outermost batch
    // of the thread ends. Every edit inside returns true when it was applied
    // (it will be saved with the batch). commit() ends the batch and returns
    // whether all its edits reached their files; a file whose save fails is
    // left as it was and its kept document is dropped, so that what the store
    // serves is the file again. A nested batch saves nothing itself: its
    // commit() reports whether the edits are still waiting whole. A batch not
    // committed is committed when it goes out of scope. Other threads see the
    // edits before they are saved; every file saved is announced once, with
    // sigFileWritten, after the save.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        bool commit();

    private:
        bool m_open = true;
        bool m_result = false;
    };

    // Starts reading the file at path on a thread of its own, unless its kept
    // document is current. The next operation on the file waits for that parse
    // and takes its document when the file has not changed since.
    static void prefetch(const std::string &path);

    // Whole files and root entries.
    bool createXmlFile(const std::string &path);
    int getProfileIndex(const std::string &path);
    bool setProfileIndex(const std::string &path, int value);
    XmlElementPtr findElement(const std::string &path, const char *key);
    bool removeElement(const std::string &path, const char *key);
    bool renameElement(const std::string &path, const char *key, const char *name);
    bool importElement(
        const std::string &srcPath, const std::string &dstPath, const char *key, bool setIndex, int index);
    bool importElementAsNew(const std::string &dstPath, const std::string &srcPath, const char *key);
    bool importElementWithIndex(const std::string &dstPath, int index, const std::string &srcPath, const char *key);
    // Appends to the destination a copy of the last `config` entry of the
    // source, by its place in the file, that is a profile of the given kind of
    // device (0 keyboard, 1 mouse; a profile whose light zones carry linkStatus
    // or that holds DPI levels is a mouse's), with the index importElementAsNew
    // gives. False, with the destination untouched, when the source holds no
    // such profile or the save fails.
    bool importLastProfileAsNew(const std::string &dstPath, const std::string &srcPath, int deviceKind);
    bool copyElement(const std::string &dstPath, const std::string &srcPath, const char *key);
    // In one save: the entry of the destination found by key is replaced, where
    // it stands, by the entry of the source found by that key. False, with the
    // destination untouched, when either entry is missing or the save fails.
    // With moveToEnd the new entry goes to the end of the root instead, as a
    // removal followed by an addition would put it.
    bool replaceElement(const std::string &dstPath, const std::string &srcPath, const char *key, bool moveToEnd = false);
    void readMacroList(const std::string &path, IndexNameList &list);
    void readProfileList(const std::string &path, IndexNameList &list);

    // Profiles, key items, bound macros, features and sleep times.
    bool addProfile(const std::string &path, const char *index, const char *name, const char *appPath,
        const char *appIcon, int deviceKind);
    bool readProfileInfo(const std::string &path, const char *profileKey, ProfileInfo &info);
    bool modifyProfileInfo(
        const std::string &path, const char *profileKey, const char *name, const char *appPath, const char *appIcon);
    bool addKeyItem(const std::string &path, const char *profileKey, const char *keyCode, const char *keyChar,
        const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    bool removeKeyItem(const std::string &path, const char *profileKey, const char *keyCode);
    // In one save: the first item of the key code (when there is one) is
    // removed and the new item appended, as removeKeyItem then addKeyItem.
    bool replaceKeyItem(const std::string &path, const char *profileKey, const char *keyCode, const char *keyChar,
        const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    bool readKeyItem(const std::string &path, const char *profileKey, const char *keyCode, customKeyInfo &info);
    void readKeyCodeList(const std::string &path, const char *profileKey, std::list<std::string> &keyCodes);
    // Every key item of a profile with a keyCode, in file order, each with its
    // whole keyCode text and its record as readKeyItem fills it.
    void readKeyItems(const std::string &path, const char *profileKey,
        std::vector<std::pair<std::string, customKeyInfo>> &items);
    bool keyItemExists(const std::string &path, const char *profileKey, const char *keyCode);
    int countMacroBindings(const std::string &path, const char *profileKey, const char *macroValue);
    // Adds to values the Value text of every key item bound to a macro
    // (operateType "1") in every entry of the file: the macro indices whose
    // copies the keys of that file play.
    void readBoundMacroValues(const std::string &path, std::vector<std::string> &values);
    bool addBindMacro(const std::string &path, const char *profileKey, const std::list<macroEventInfo> &events,
        const char *macroIndex, const char *macroName);
    bool removeBindMacro(const std::string &path, const char *profileKey, const char *macroKey);
    void readBindMacroItems(
        const std::string &path, const char *profileKey, const char *macroKey, std::list<macroEventInfo> &events);
    // Key items, bound macros and feature switches of a profile in one load;
    // false (data untouched) when the profile is not found.
    bool readProfileKeyData(const std::string &path, const char *profileKey, ProfileKeyData &data);
    bool setFeatures(const std::string &path, const char *profileKey, const char *feature1, const char *feature2,
        const char *feature3, const char *feature4);
    void readFeatures(const std::string &path, const char *profileKey, char (&feature1)[8], char (&feature2)[8],
        char (&feature3)[8], char (&feature4)[8]);
    int getFeature(const std::string &path, const char *profileKey, int n);
    bool setFeature(const std::string &path, const char *profileKey, int n, int value);
    bool setSleepTime(const std::string &path, const char *profileKey, int lightSeconds, int keyboardMinutes);
    void readSleepTime(
        const std::string &path, const char *profileKey, int32_t &lightSeconds, int32_t &keyboardMinutes);

    // Light zones and light items (zone 0, 1 or 2).
    bool addLightItem(const std::string &path, const char *profileKey, colorInfoData data);
    bool readLightItem(const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData &data);
    bool updateLightItem(const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData data);
    bool lightItemExists(const std::string &path, const char *profileKey, int zone, int ledType);
    int readLightItemOpenOrClose(const std::string &path, const char *profileKey, int zone, int ledType);
    bool setLightItemOpenOrClose(const std::string &path, const char *profileKey, int zone, int ledType, int value);
    int getLightOpenOrClose(const std::string &path, const char *profileKey);
    bool setLightOpenOrClose(const std::string &path, const char *profileKey, int value);
    int getSynchronizeStatus(const std::string &path, const char *profileKey);
    bool setSynchronizeStatus(const std::string &path, const char *profileKey, int value);
    int getLightUsingIndex(const std::string &path, const char *profileKey, int zone);
    bool setLightUsingIndex(const std::string &path, const char *profileKey, int zone, int value);
    int getLightLinkStatus(const std::string &path, const char *profileKey, int zone);
    bool setLightLinkStatus(const std::string &path, const char *profileKey, int zone, int value);

    // Colour swatches.
    bool addCustomColor(const std::string &path, const char *profileKey, CustomColorItem item);
    void readCustomColors(const std::string &path, const char *profileKey, std::list<CustomColorItem> &items);
    bool removeCustomColor(const std::string &path, const char *profileKey, const char *swatchIndex);

    // Custom-light schemes; the profile is given by its `index` text.
    bool addCustomLed(const std::string &path, const char *profileIndex, const char *schemeIndex, const char *name,
        const char *isUsing, int usingFlagIndex);
    bool addCustomLedKey(
        const std::string &path, const char *profileIndex, const char *schemeIndex, CustomLedKeyItem item);
    // Appends several keys to a scheme in one write.
    bool addCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex,
        const std::list<CustomLedKeyItem> &items);
    void readCustomLedList(const std::string &path, const char *profileIndex, std::list<CustomLedInfo> &schemes);
    void readCustomLedKeys(
        const std::string &path, const char *profileIndex, const char *schemeIndex, std::list<CustomLedKeyItem> &items);
    void readCustomLedKeysByFlag(
        const std::string &path, const char *profileIndex, const char *slot, std::list<CustomLedKeyItem> &items);
    bool renameCustomLed(const std::string &path, const char *profileIndex, const char *schemeIndex, const char *name);
    bool setCustomLedUsing(const std::string &path, const char *profileIndex, const char *schemeIndex,
        const char *isUsing, int usingFlagIndex);
    int findUsingCustomLed(const std::string &path, const char *profileIndex);
    bool clearCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex);

    // DPI levels of a mouse profile.
    int getDpiUsingIndex(const std::string &path, const char *profileKey);
    bool setDpiUsingIndex(const std::string &path, const char *profileKey, int value);
    bool saveDpiUsingIndex(const std::string &path, const char *profileKey, int value);
    bool addDpiItem(const std::string &path, const char *profileKey, dpiInfoData data);
    void readDpiItems(const std::string &path, const char *profileKey, std::list<dpiInfoData> &items);
    bool updateDpiItem(const std::string &path, const char *profileKey, int level, dpiInfoData data);

    // Macros and their events.
    bool addMacro(const std::string &path, const char *index, const char *name);
    bool addMacroItems(const std::string &path, const std::list<macroEventInfo> &events, const char *macroKey);
    // In one save: removes the entry found by key (when there is one) and appends
    // a `macro` with that index, the name and the events at the end of the root.
    bool rewriteMacro(
        const std::string &path, const char *index, const char *name, const std::list<macroEventInfo> &events);
    void readMacroItems(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events);
    // Reads the events of a macro only when every attribute of every event fits
    // its field whole; appends nothing and returns false when the macro is not
    // found or a value would have to be cut.
    bool readMacroItemsWhole(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events);
    void readMacroInfo(const std::string &path, const char *key, MacroInfo &info);
    bool removeMacroItemsByMark(const std::string &path, const char *macroKey, const char *mark);
    bool modifyMacroItem(
        const std::string &path, const char *macroKey, const char *mark, int which, const macroEventInfo &event);
    bool insertMacroItem(
        const std::string &path, const char *macroKey, const char *mark, int after, const macroEventInfo &event);
    bool moveMacroItem(const std::string &path, const char *macroKey, const char *mark, int direction, int which);

    // Read-only lists shipped with the program.
    void readHidList(const std::string &path, std::list<HidListItem> &items);
    void readHidListSupport(const std::string &path, std::list<HidSupportItem> &items);
    void readCustomLightDefaultKeys(
        const std::string &path, const char *schemeIndex, std::list<CustomLedKeyItem> &items);

signals:
    // A file of the store was written (path in the local 8-bit encoding, decoded).
    void sigFileWritten(const QString &path);
};
