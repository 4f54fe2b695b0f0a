#include "xmlInterface.h"

#include "XmlDepthGuard.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <tinyxml.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

void XmlElementDeleter::operator()(TiXmlElement *element) const { delete element; }

namespace {

// One lock for every file operation of the store: the macro player reads bound
// macros on its own thread while the GUI thread may rewrite the same file.
std::mutex &storeLock()
{
    static std::mutex lock;
    return lock;
}

// Live instances; each announces every write.
std::recursive_mutex &instancesLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::set<xmlInterface *> &instances()
{
    static std::set<xmlInterface *> set;
    return set;
}

// Files written under the store's lock by this thread, announced when the lock
// is released (a receiver may read the file again at once).
thread_local std::vector<std::string> t_writtenPaths;

void announceWrites()
{
    std::vector<std::string> written;
    written.swap(t_writtenPaths);
    if (written.empty())
        return;
    std::lock_guard<std::recursive_mutex> guard(instancesLock());
    for (const std::string &path : written) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(path));
        const std::set<xmlInterface *> current = instances();
        for (xmlInterface *store : current) {
            if (instances().count(store))
                emit store->sigFileWritten(name);
        }
    }
}

// Holds the store's lock for one operation, then announces what it wrote.
class StoreGuard
{
public:
    StoreGuard() { storeLock().lock(); }
    ~StoreGuard()
    {
        storeLock().unlock();
        announceWrites();
    }
    StoreGuard(const StoreGuard &) = delete;
    StoreGuard &operator=(const StoreGuard &) = delete;
};

const char *text(const char *value) { return value ? value : ""; }

bool equals(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

// Decimal value with the rules of C atoi (leading white space, optional sign,
// digits up to the first other character, 0 without digits), clamped to int.
int toInt(const char *value)
{
    if (!value)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(value);
    while (std::isspace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long result = 0;
    while (*p >= '0' && *p <= '9') {
        result = std::min(limit, result * 10 + (*p - '0'));
        ++p;
    }
    if (negative)
        return static_cast<int>(-result);
    return static_cast<int>(std::min<long long>(result, INT_MAX));
}

// Length of the longest prefix of value that fits a field of the given size
// (one byte for the terminating NUL) without splitting a UTF-8 sequence.
size_t fittingLength(const char *value, size_t fieldSize)
{
    size_t length = std::strlen(value);
    if (length < fieldSize)
        return length;
    length = fieldSize - 1;
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

template <size_t N> void copyField(char (&field)[N], const char *value)
{
    const char *source = text(value);
    const size_t length = fittingLength(source, N);
    std::memcpy(field, source, length);
    field[length] = '\0';
}

// Copies a path into its field only when it fits whole; a cut path would name
// another file.
template <size_t N> bool copyPathField(char (&field)[N], const char *value, const char *what)
{
    const char *source = text(value);
    if (std::strlen(source) >= N) {
        qWarning() << "xmlInterface:" << what << "is longer than" << N - 1 << "bytes and was refused";
        field[0] = '\0';
        return false;
    }
    std::memcpy(field, source, std::strlen(source) + 1);
    return true;
}

std::string fittingText(const char *value, size_t fieldSize)
{
    const char *source = text(value);
    return std::string(source, fittingLength(source, fieldSize));
}

std::string decimal(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::map<std::string, int> &saveCounts()
{
    static std::map<std::string, int> counts;
    return counts;
}

// Files whose kept document holds edits of an open batch that are not saved
// yet, each with the thread whose batch saves it. A pending document is served
// as it is, whatever happens to its file meanwhile, until that batch ends.
struct PendingSave
{
    std::thread::id owner;
};

std::map<std::string, PendingSave> &pendingSaves()
{
    static std::map<std::string, PendingSave> pending;
    return pending;
}

bool isPending(const std::string &path) { return pendingSaves().count(path) != 0; }

// Threads whose open batch lost edits before it ended: another operation
// dropped or replaced the document that held them.
std::set<std::thread::id> &lostBatches()
{
    static std::set<std::thread::id> lost;
    return lost;
}

// Depth of the batches open on this thread.
thread_local int t_batchDepth = 0;

// Writes the document as TinyXML prints it into a temporary file next to the
// target, then replaces the target with it.
bool saveDocument(const TiXmlDocument &doc, const std::string &path)
{
    ++saveCounts()[path];
    char *buffer = nullptr;
    size_t length = 0;
    FILE *memory = open_memstream(&buffer, &length);
    if (!memory) {
        qWarning() << "xmlInterface: cannot print" << path.c_str();
        return false;
    }
    const bool printed = doc.SaveFile(memory);
    std::fclose(memory);
    const QByteArray bytes(buffer, static_cast<int>(length));
    std::free(buffer);
    if (!printed) {
        qWarning() << "xmlInterface: cannot print" << path.c_str();
        return false;
    }

    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "xmlInterface: cannot save" << path.c_str() << ":" << file.errorString();
        return false;
    }
    // A small file sits in the write buffer until flushed; a failing flush
    // must not let commit() put a cut-off file in place of the whole one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning() << "xmlInterface: cannot save" << path.c_str() << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "xmlInterface: cannot save" << path.c_str() << ":" << file.errorString();
        return false;
    }
    t_writtenPaths.push_back(path);
    return true;
}

// What identifies one state of a file on disk: a save through QSaveFile puts a
// new inode in place, another program's write changes the size or the
// modification time (kept to the nanosecond).
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    struct timespec changed = {};

    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Stamp of a regular file; false when the path names no regular file.
bool stampOf(const std::string &path, FileStamp &stamp)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return true;
}

// The parsed document of a file as it was when stamped. doc is null when the
// file was not well formed or held no element.
struct CachedFile
{
    FileStamp stamp;
    std::unique_ptr<TiXmlDocument> doc;
    unsigned long long lastUse = 0;
};

// One parse of a file that had the given stamp. The stamp is cleared when the
// file was replaced or changed while it was read, so that it is read again.
CachedFile parseFile(const std::string &path, const FileStamp &stamp)
{
    CachedFile parsed;
    parsed.stamp = stamp;
    parsed.doc.reset(new TiXmlDocument);
    // No row and column bookkeeping: nothing reports where a file is broken,
    // and it costs a tenth of the parse.
    parsed.doc->SetTabSize(0);
    if (!XmlDepthGuard::loadFile(*parsed.doc, path) || !parsed.doc->RootElement())
        parsed.doc.reset();
    FileStamp after;
    if (!stampOf(path, after) || !(after == stamp))
        parsed.stamp = FileStamp();
    return parsed;
}

// Documents kept by the store, by path, the parses made per path, and the
// parses started ahead by prefetch. All are used only under the store's lock,
// so no two threads touch one document; a parse started ahead touches only its
// own document until it is taken.
const size_t KeptDocuments = 16;

std::map<std::string, CachedFile> &keptFiles()
{
    static std::map<std::string, CachedFile> files;
    return files;
}

std::map<std::string, int> &parseCounts()
{
    static std::map<std::string, int> counts;
    return counts;
}

std::map<std::string, std::future<CachedFile>> &parsesAhead()
{
    static std::map<std::string, std::future<CachedFile>> parses;
    return parses;
}

unsigned long long g_useClock = 0;

// The kept entry of a file, parsed anew when the file is not as it was kept.
// Null when the path names no regular file. A parse of the file started ahead
// is waited for first and taken when the file is still as it was then.
CachedFile *keptFile(const std::string &path)
{
    std::map<std::string, CachedFile> &files = keptFiles();
    CachedFile ahead;
    const auto started = parsesAhead().find(path);
    if (started != parsesAhead().end()) {
        ahead = started->second.get();
        parsesAhead().erase(started);
        ++parseCounts()[path];
    }
    if (isPending(path)) {
        auto kept = files.find(path);
        if (kept != files.end()) {
            kept->second.lastUse = ++g_useClock;
            return &kept->second;
        }
        pendingSaves().erase(path);
    }
    FileStamp stamp;
    if (!stampOf(path, stamp)) {
        files.erase(path);
        return nullptr;
    }
    auto found = files.find(path);
    if (found == files.end() || !(found->second.stamp == stamp)) {
        if (found == files.end() && files.size() >= KeptDocuments) {
            // A document with edits not saved yet stays.
            auto oldest = files.end();
            for (auto e = files.begin(); e != files.end(); ++e) {
                if (!isPending(e->first) && (oldest == files.end() || e->second.lastUse < oldest->second.lastUse))
                    oldest = e;
            }
            if (oldest != files.end())
                files.erase(oldest);
        }
        CachedFile parsed;
        if (ahead.stamp == stamp) {
            parsed = std::move(ahead);
        } else {
            ++parseCounts()[path];
            parsed = parseFile(path, stamp);
        }
        CachedFile &entry = files[path];
        entry.stamp = parsed.stamp;
        entry.doc = std::move(parsed.doc);
        found = files.find(path);
    }
    found->second.lastUse = ++g_useClock;
    return &found->second;
}

// Drops the kept document of a file after a failed or skipped save, so that
// the next read takes the file as it is on disk. Edits of a batch that the
// document held are lost with it; that batch reports a failure.
void dropKept(const std::string &path)
{
    keptFiles().erase(path);
    const auto pending = pendingSaves().find(path);
    if (pending == pendingSaves().end())
        return;
    lostBatches().insert(pending->second.owner);
    pendingSaves().erase(pending);
}

// Saves the kept document of a file and takes the stamp of what was written.
bool saveKept(const std::string &path)
{
    const auto found = keptFiles().find(path);
    if (found == keptFiles().end() || !found->second.doc)
        return false;
    if (!saveDocument(*found->second.doc, path)) {
        dropKept(path);
        return false;
    }
    pendingSaves().erase(path);
    FileStamp stamp;
    if (stampOf(path, stamp))
        found->second.stamp = stamp;
    else
        keptFiles().erase(found);
    return true;
}

// A file of the store, served from the kept document. root() is null when the
// file is missing, unreadable, not well formed or holds no element.
//
// A Read document must not be changed. An Edit document is changed in place
// and saved; when it is not saved, or the save fails, the kept document is
// dropped so that the next read takes the file as it is on disk. Inside a
// batch of this thread, save() only marks the document for the batch's save,
// and a document with edits waiting for that save is never dropped unsaved
// (an edit that declines changes nothing).
class Document
{
public:
    enum Mode { Read, Edit };

    explicit Document(const std::string &path, Mode mode = Edit)
        : m_path(path)
        , m_mode(mode)
    {
        if (CachedFile *entry = keptFile(path)) {
            m_doc = entry->doc.get();
            m_root = m_doc ? m_doc->RootElement() : nullptr;
        }
    }

    ~Document()
    {
        if (m_mode == Edit && m_doc && !m_saved && !isPending(m_path))
            keptFiles().erase(m_path);
    }

    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    TiXmlElement *root() const { return m_root; }

    bool save()
    {
        if (!m_doc)
            return false;
        if (t_batchDepth > 0) {
            // A document another thread's batch holds stays that batch's to save.
            pendingSaves().emplace(m_path, PendingSave { std::this_thread::get_id() });
            m_saved = true;
            return true;
        }
        m_saved = saveKept(m_path);
        return m_saved;
    }

private:
    std::string m_path;
    Mode m_mode;
    TiXmlDocument *m_doc = nullptr;
    TiXmlElement *m_root = nullptr;
    bool m_saved = false;
};

TiXmlElement *child(TiXmlElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// Entry by key: the first child whose `index` equals the key; only when no child
// has that index, the first child with any attribute equal to the key.
TiXmlElement *entryByKey(TiXmlElement *parent, const char *key)
{
    if (!parent || !key)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute("index"), key))
            return e;
    }
    if (!*key)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (equals(a->Value(), key))
                return e;
        }
    }
    return nullptr;
}

// First child whose attribute `name` has exactly the given text.
TiXmlElement *childByAttribute(TiXmlElement *parent, const char *name, const char *value)
{
    if (!parent || !value)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute(name), value))
            return e;
    }
    return nullptr;
}

// First child whose attribute `name` is present and has the given numeric value.
TiXmlElement *childByNumber(TiXmlElement *parent, const char *name, int value)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *attribute = e->Attribute(name);
        if (attribute && toInt(attribute) == value)
            return e;
    }
    return nullptr;
}

TiXmlElement *zoneElement(TiXmlElement *profile, int zone)
{
    static const char *const names[] = { "light0", "light1", "light2" };
    if (zone < 0 || zone > 2)
        return nullptr;
    return child(profile, names[zone]);
}

TiXmlElement *lightItem(TiXmlElement *profile, int zone, int ledType)
{
    return childByNumber(zoneElement(profile, zone), "ledType", ledType);
}

int intAttribute(const TiXmlElement *element, const char *name, int absent)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? toInt(value) : absent;
}

void setInt(TiXmlElement *element, const char *name, int value) { element->SetAttribute(name, value); }

void setText(TiXmlElement *element, const char *name, const char *value) { element->SetAttribute(name, text(value)); }

const char *const lightFieldNames[14]
    = { "ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR", "ledModeG", "ledModeB", "ledBgR",
          "ledBgG", "ledBgB", "ledDirection", "ledModeType", "ledOpenOrClose", "ledUpdate" };

std::array<int32_t *, 14> lightFields(colorInfoData &data)
{
    return { &data.ledKeyboardOrSide, &data.ledType, &data.ledBrightness, &data.ledSpeed, &data.ledModeR,
        &data.ledModeG, &data.ledModeB, &data.ledBgR, &data.ledBgG, &data.ledBgB, &data.ledDirection, &data.ledModeType,
        &data.ledOpenOrClose, &data.ledUpdate };
}

void writeLightItem(TiXmlElement *item, colorInfoData data)
{
    const std::array<int32_t *, 14> fields = lightFields(data);
    for (size_t i = 0; i < fields.size(); ++i)
        setInt(item, lightFieldNames[i], *fields[i]);
}

void writeEvent(TiXmlElement *item, const macroEventInfo &event)
{
    setText(item, "mark", event.mark);
    setText(item, "delay", event.delay);
    setText(item, "type", event.type);
    setText(item, "keyCode", event.keyCode);
    setText(item, "codeName", event.codeName);
    setText(item, "operateExplain", event.operateExplain);
}

macroEventInfo readEvent(const TiXmlElement *item)
{
    macroEventInfo event;
    copyField(event.mark, item->Attribute("mark"));
    copyField(event.delay, item->Attribute("delay"));
    copyField(event.type, item->Attribute("type"));
    copyField(event.keyCode, item->Attribute("keyCode"));
    copyField(event.codeName, item->Attribute("codeName"));
    copyField(event.operateExplain, item->Attribute("operateExplain"));
    return event;
}

void appendEvents(TiXmlElement *macro, const std::list<macroEventInfo> &events)
{
    for (const macroEventInfo &event : events) {
        TiXmlElement item("item");
        writeEvent(&item, event);
        macro->InsertEndChild(item);
    }
}

void readEvents(TiXmlElement *macro, std::list<macroEventInfo> &events)
{
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement())
        events.push_back(readEvent(e));
}

CustomLedKeyItem readLedKey(const TiXmlElement *item)
{
    CustomLedKeyItem key;
    copyField(key.keyCode, item->Attribute("keyCode"));
    copyField(key.codeName, item->Attribute("codeName"));
    key.indexX = intAttribute(item, "indexX", 0);
    key.indexY = intAttribute(item, "indexY", 0);
    key.colorR = intAttribute(item, "colorR", 0);
    key.colorG = intAttribute(item, "colorG", 0);
    key.colorB = intAttribute(item, "colorB", 0);
    key.transparentNum = intAttribute(item, "transparentNum", 0);
    return key;
}

void readLedKeys(TiXmlElement *scheme, std::list<CustomLedKeyItem> &items)
{
    for (TiXmlElement *e = scheme->FirstChildElement(); e; e = e->NextSiblingElement())
        items.push_back(readLedKey(e));
}

// Events of a macro that carry the given mark; an empty mark marks nothing.
bool bearsMark(const TiXmlElement *event, const char *mark)
{
    return mark && *mark && equals(event->Attribute("mark"), mark);
}

TiXmlElement *markedEvent(TiXmlElement *macro, const char *mark, int which)
{
    if (!macro || which < 0)
        return nullptr;
    int count = 0;
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (bearsMark(e, mark) && count++ == which)
            return e;
    }
    return nullptr;
}

TiXmlElement *previousElement(TiXmlElement *element)
{
    for (TiXmlNode *node = element->PreviousSibling(); node; node = node->PreviousSibling()) {
        if (TiXmlElement *e = node->ToElement())
            return e;
    }
    return nullptr;
}

void listEntries(const std::string &path, IndexNameList &list)
{
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    std::map<std::string, std::string> byIndex;
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement())
        byIndex.emplace(fittingText(e->Attribute("index"), 64), fittingText(e->Attribute("name"), 64));
    IndexNameList sorted(byIndex.begin(), byIndex.end());
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const IndexNameList::value_type &a, const IndexNameList::value_type &b) {
            return toInt(a.first.c_str()) < toInt(b.first.c_str());
        });
    list = std::move(sorted);
}

// Appends the entry at the end of the root of the file at dstPath, with the
// given index when setIndex.
bool appendEntry(const std::string &dstPath, TiXmlElement &entry, bool setIndex, int index)
{
    if (setIndex)
        entry.SetAttribute("index", decimal(index).c_str());
    Document destination(dstPath);
    if (!destination.root())
        return false;
    destination.root()->InsertEndChild(entry);
    return destination.save();
}

bool importEntry(const std::string &srcPath, const std::string &dstPath, const char *key, bool setIndex, int index)
{
    std::unique_ptr<TiXmlElement> entry;
    {
        // The kept source stays as its file is: the new index goes on a copy.
        Document source(srcPath, Document::Read);
        if (TiXmlElement *found = entryByKey(source.root(), key))
            entry.reset(static_cast<TiXmlElement *>(found->Clone()));
    }
    return entry && appendEntry(dstPath, *entry, setIndex, index);
}

// The index of an entry added to the file at path: one more than the highest
// index listed, 0 when the file lists none; false when no index is left.
bool nextEntryIndex(const std::string &path, int &index)
{
    IndexNameList existing;
    listEntries(path, existing);
    index = 0;
    if (existing.empty())
        return true;
    const int last = toInt(existing.back().first.c_str());
    if (last == INT_MAX) {
        qWarning() << "xmlInterface: no index left after" << last << "in" << path.c_str();
        return false;
    }
    index = last < 0 ? 0 : last + 1;
    return true;
}

// What a profile holds tells whose it is: the light zones of a mouse profile
// carry linkStatus and it holds DPI levels; a keyboard profile has neither.
int profileKind(const TiXmlElement *profile)
{
    for (const TiXmlElement *e = profile->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string &name = e->ValueStr();
        const bool zone = name == "light0" || name == "light1" || name == "light2";
        if ((zone && e->Attribute("linkStatus")) || (name == "dpi" && e->FirstChildElement("item")))
            return 1;
    }
    return 0;
}

// Runs an edit on the profile found by key and saves when the profile exists.
template <typename Edit> bool editProfile(const std::string &path, const char *key, Edit edit)
{
    Document doc(path);
    TiXmlElement *profile = entryByKey(doc.root(), key);
    if (!profile)
        return false;
    edit(profile);
    return doc.save();
}

// As editProfile, but the edit may decline to save by returning false.
template <typename Edit>
bool editProfileIf(
    const std::string &path, TiXmlElement *(*find)(TiXmlElement *, const char *), const char *key, Edit edit)
{
    Document doc(path);
    TiXmlElement *profile = find(doc.root(), key);
    if (!profile || !edit(profile))
        return false;
    return doc.save();
}

TiXmlElement *entryByIndex(TiXmlElement *root, const char *index) { return childByAttribute(root, "index", index); }

template <typename Read> auto readProfile(const std::string &path, const char *key, Read read)
{
    Document doc(path, Document::Read);
    return read(entryByKey(doc.root(), key));
}

template <typename Read> auto readProfileByIndex(const std::string &path, const char *index, Read read)
{
    Document doc(path, Document::Read);
    return read(entryByIndex(doc.root(), index));
}

} // namespace

xmlInterface::xmlInterface(QObject *)
    : QObject(nullptr)
{
    std::lock_guard<std::recursive_mutex> guard(instancesLock());
    instances().insert(this);
}

xmlInterface::~xmlInterface()
{
    std::lock_guard<std::recursive_mutex> guard(instancesLock());
    instances().erase(this);
}

void xmlInterface::prefetch(const std::string &path)
{
    std::lock_guard<std::mutex> guard(storeLock());
    FileStamp stamp;
    if (!stampOf(path, stamp) || parsesAhead().count(path))
        return;
    const auto kept = keptFiles().find(path);
    if (kept != keptFiles().end() && kept->second.stamp == stamp)
        return;
    parsesAhead()[path] = std::async(std::launch::async, [path, stamp] { return parseFile(path, stamp); });
}

int xmlInterface::parseCount(const std::string &path)
{
    std::lock_guard<std::mutex> guard(storeLock());
    const auto found = parseCounts().find(path);
    return found == parseCounts().end() ? 0 : found->second;
}

int xmlInterface::saveCount(const std::string &path)
{
    std::lock_guard<std::mutex> guard(storeLock());
    const auto found = saveCounts().find(path);
    return found == saveCounts().end() ? 0 : found->second;
}

// ---------------------------------------------------------------------------
// Batches

xmlInterface::Batch::Batch() { ++t_batchDepth; }

xmlInterface::Batch::~Batch()
{
    if (m_open && !commit())
        qWarning() << "xmlInterface: a batch ended without being committed and its save failed";
}

bool xmlInterface::Batch::commit()
{
    if (!m_open)
        return m_result;
    m_open = false;
    const std::thread::id self = std::this_thread::get_id();
    StoreGuard guard;
    if (--t_batchDepth > 0) {
        m_result = !lostBatches().count(self);
        return m_result;
    }
    m_result = lostBatches().erase(self) == 0;
    std::vector<std::string> paths;
    for (const auto &pending : pendingSaves()) {
        if (pending.second.owner == self)
            paths.push_back(pending.first);
    }
    for (const std::string &path : paths)
        m_result = saveKept(path) && m_result;
    // A failed save above marks this thread's batch as lost; that mark belongs
    // to this batch only, not to the next one.
    lostBatches().erase(self);
    return m_result;
}

// ---------------------------------------------------------------------------
// Whole files and root entries

bool xmlInterface::createXmlFile(const std::string &path)
{
    StoreGuard guard;
    std::unique_ptr<TiXmlDocument> doc(new TiXmlDocument);
    doc->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement root("Parameters");
    root.SetAttribute("profileIndex", 1);
    doc->InsertEndChild(root);
    dropKept(path);
    if (t_batchDepth > 0) {
        // The new file is written by the batch, with the edits that follow.
        CachedFile &entry = keptFiles()[path];
        entry.stamp = FileStamp();
        entry.doc = std::move(doc);
        entry.lastUse = ++g_useClock;
        pendingSaves()[path] = PendingSave { std::this_thread::get_id() };
        return true;
    }
    return saveDocument(*doc, path);
}

int xmlInterface::getProfileIndex(const std::string &path)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    return intAttribute(doc.root(), "profileIndex", 1);
}

bool xmlInterface::setProfileIndex(const std::string &path, int value)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    setInt(doc.root(), "profileIndex", value);
    return doc.save();
}

XmlElementPtr xmlInterface::findElement(const std::string &path, const char *key)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    TiXmlElement *entry = entryByKey(doc.root(), key);
    if (!entry)
        return nullptr;
    return XmlElementPtr(static_cast<TiXmlElement *>(entry->Clone()));
}

bool xmlInterface::removeElement(const std::string &path, const char *key)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *entry = entryByKey(doc.root(), key))
        doc.root()->RemoveChild(entry);
    return doc.save();
}

bool xmlInterface::renameElement(const std::string &path, const char *key, const char *name)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *entry = entryByKey(doc.root(), key))
        setText(entry, "name", name);
    return doc.save();
}

bool xmlInterface::importElement(
    const std::string &srcPath, const std::string &dstPath, const char *key, bool setIndex, int index)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, setIndex, index);
}

bool xmlInterface::importElementAsNew(const std::string &dstPath, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    int index = 0;
    return nextEntryIndex(dstPath, index) && importEntry(srcPath, dstPath, key, true, index);
}

bool xmlInterface::importLastProfileAsNew(const std::string &dstPath, const std::string &srcPath, int deviceKind)
{
    StoreGuard guard;
    std::unique_ptr<TiXmlElement> entry;
    {
        Document source(srcPath, Document::Read);
        const TiXmlElement *last = nullptr;
        for (const TiXmlElement *e = source.root() ? source.root()->FirstChildElement("config") : nullptr; e;
             e = e->NextSiblingElement("config")) {
            if (profileKind(e) == deviceKind)
                last = e;
        }
        if (last)
            entry.reset(static_cast<TiXmlElement *>(last->Clone()));
    }
    int index = 0;
    return entry && nextEntryIndex(dstPath, index) && appendEntry(dstPath, *entry, true, index);
}

bool xmlInterface::importElementWithIndex(
    const std::string &dstPath, int index, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, true, index);
}

bool xmlInterface::copyElement(const std::string &dstPath, const std::string &srcPath, const char *key)
{
    StoreGuard guard;
    return importEntry(srcPath, dstPath, key, false, 0);
}

bool xmlInterface::replaceElement(const std::string &dstPath, const std::string &srcPath, const char *key, bool moveToEnd)
{
    StoreGuard guard;
    Document source(srcPath);
    const TiXmlElement *entry = entryByKey(source.root(), key);
    if (!entry)
        return false;
    Document destination(dstPath);
    TiXmlElement *old = entryByKey(destination.root(), key);
    if (!old)
        return false;
    if (moveToEnd) {
        if (!destination.root()->RemoveChild(old) || !destination.root()->InsertEndChild(*entry))
            return false;
    } else if (!destination.root()->ReplaceChild(old, *entry)) {
        return false;
    }
    return destination.save();
}

void xmlInterface::readMacroList(const std::string &path, IndexNameList &list)
{
    StoreGuard guard;
    listEntries(path, list);
}

void xmlInterface::readProfileList(const std::string &path, IndexNameList &list)
{
    StoreGuard guard;
    listEntries(path, list);
}

// ---------------------------------------------------------------------------
// Profiles

bool xmlInterface::addProfile(const std::string &path, const char *index, const char *name, const char *appPath,
    const char *appIcon, int deviceKind)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement profile("config");
    setText(&profile, "index", index);
    setText(&profile, "name", name);
    setText(&profile, "proFileAppName", appPath);
    setText(&profile, "proFileAppIco", appIcon);

    TiXmlElement light0("light0");
    setInt(&light0, "usingIndex", 2);
    setInt(&light0, "ledOpenOrClose", 0);
    setInt(&light0, "SynchronizeStatus", 0);
    profile.InsertEndChild(light0);
    for (const char *zone : { "light1", "light2" }) {
        TiXmlElement light(zone);
        setInt(&light, "usingIndex", 2);
        if (deviceKind == 1)
            setInt(&light, "linkStatus", 0);
        profile.InsertEndChild(light);
    }
    for (const char *empty : { "customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi" })
        profile.InsertEndChild(TiXmlElement(empty));

    TiXmlElement function("function");
    TiXmlElement setting("Setting");
    setInt(&setting, "feature1", 0);
    setInt(&setting, "feature2", 0);
    setInt(&setting, "feature3", 0);
    setInt(&setting, "feature4", 1);
    function.InsertEndChild(setting);
    TiXmlElement sleep("SleepTime");
    setInt(&sleep, "lightSleepTime", 600);
    setInt(&sleep, "keyboardSleepTime", 30);
    function.InsertEndChild(sleep);
    profile.InsertEndChild(function);
    profile.InsertEndChild(TiXmlElement("bindMacro"));

    doc.root()->InsertEndChild(profile);
    return doc.save();
}

bool xmlInterface::readProfileInfo(const std::string &path, const char *profileKey, ProfileInfo &info)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return false;
        copyField(info.index, profile->Attribute("index"));
        copyField(info.name, profile->Attribute("name"));
        bool whole = copyPathField(info.proFileAppName, profile->Attribute("proFileAppName"), "proFileAppName");
        whole = copyPathField(info.proFileAppIco, profile->Attribute("proFileAppIco"), "proFileAppIco") && whole;
        return whole;
    });
}

bool xmlInterface::modifyProfileInfo(
    const std::string &path, const char *profileKey, const char *name, const char *appPath, const char *appIcon)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        setText(profile, "name", name);
        setText(profile, "proFileAppName", appPath);
        setText(profile, "proFileAppIco", appIcon);
    });
}

bool xmlInterface::addKeyItem(const std::string &path, const char *profileKey, const char *keyCode, const char *keyChar,
    const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        TiXmlElement item("item");
        setText(&item, "keyCode", keyCode);
        setText(&item, "keyChar", keyChar);
        setText(&item, "operateType", operateType);
        setText(&item, "repeatNum", repeatNum);
        setText(&item, "mode", mode);
        setText(&item, "Value", Value);
        keys->InsertEndChild(item);
    });
}

bool xmlInterface::replaceKeyItem(const std::string &path, const char *profileKey, const char *keyCode,
    const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        if (TiXmlElement *old = childByAttribute(keys, "keyCode", keyCode))
            keys->RemoveChild(old);
        TiXmlElement item("item");
        setText(&item, "keyCode", keyCode);
        setText(&item, "keyChar", keyChar);
        setText(&item, "operateType", operateType);
        setText(&item, "repeatNum", repeatNum);
        setText(&item, "mode", mode);
        setText(&item, "Value", Value);
        keys->InsertEndChild(item);
    });
}

bool xmlInterface::removeKeyItem(const std::string &path, const char *profileKey, const char *keyCode)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (TiXmlElement *item = childByAttribute(keys, "keyCode", keyCode))
            keys->RemoveChild(item);
    });
}

namespace {
void readKeyRecord(const TiXmlElement *item, customKeyInfo &info)
{
    copyField(info.keyCode, item->Attribute("keyCode"));
    copyField(info.keyChar, item->Attribute("keyChar"));
    copyField(info.operateType, item->Attribute("operateType"));
    copyField(info.repeatNum, item->Attribute("repeatNum"));
    copyField(info.mode, item->Attribute("mode"));
    copyField(info.Value, item->Attribute("Value"));
}
} // namespace

bool xmlInterface::readKeyItem(
    const std::string &path, const char *profileKey, const char *keyCode, customKeyInfo &info)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *item = childByAttribute(child(profile, "macro"), "keyCode", keyCode);
        if (!item)
            return false;
        readKeyRecord(item, info);
        return true;
    });
}

void xmlInterface::readKeyItems(
    const std::string &path, const char *profileKey, std::vector<std::pair<std::string, customKeyInfo>> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        // An item is large (its value holds up to 5 KB): room for all of them
        // at once instead of copying them on every growth.
        size_t count = 0;
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement())
            ++count;
        items.reserve(items.size() + count);
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char *code = e->Attribute("keyCode");
            if (!code)
                continue;
            customKeyInfo info {};
            readKeyRecord(e, info);
            items.emplace_back(code, info);
        }
    });
}

void xmlInterface::readKeyCodeList(const std::string &path, const char *profileKey, std::list<std::string> &keyCodes)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return;
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (const char *code = e->Attribute("keyCode"))
                keyCodes.push_back(code);
        }
    });
}

bool xmlInterface::keyItemExists(const std::string &path, const char *profileKey, const char *keyCode)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        return childByAttribute(child(profile, "macro"), "keyCode", keyCode) != nullptr;
    });
}

int xmlInterface::countMacroBindings(const std::string &path, const char *profileKey, const char *macroValue)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return -1;
        TiXmlElement *keys = child(profile, "macro");
        if (!keys)
            return 0;
        int count = 0;
        for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (equals(e->Attribute("operateType"), "1") && equals(e->Attribute("Value"), text(macroValue)))
                ++count;
        }
        return count;
    });
}

bool xmlInterface::addBindMacro(const std::string &path, const char *profileKey,
    const std::list<macroEventInfo> &events, const char *macroIndex, const char *macroName)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *bound = child(profile, "bindMacro");
        if (!bound)
            return;
        TiXmlElement macro("macro");
        setText(&macro, "index", macroIndex);
        setText(&macro, "name", macroName);
        appendEvents(&macro, events);
        bound->InsertEndChild(macro);
    });
}

bool xmlInterface::removeBindMacro(const std::string &path, const char *profileKey, const char *macroKey)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *bound = child(profile, "bindMacro");
        if (TiXmlElement *macro = entryByKey(bound, macroKey))
            bound->RemoveChild(macro);
    });
}

void xmlInterface::readBindMacroItems(
    const std::string &path, const char *profileKey, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *macro = entryByKey(child(profile, "bindMacro"), macroKey))
            readEvents(macro, events);
    });
}

bool xmlInterface::readProfileKeyData(const std::string &path, const char *profileKey, ProfileKeyData &data)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (!profile)
            return false;
        ProfileKeyData read;
        read.found = true;
        if (TiXmlElement *keys = child(profile, "macro")) {
            for (TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const char *code = e->Attribute("keyCode");
                if (!code)
                    continue;
                ProfileKeyData::KeyItem item;
                item.keyCode = code;
                item.hasOperateType = e->Attribute("operateType") != nullptr;
                item.operateType = fittingText(e->Attribute("operateType"), sizeof(customKeyInfo::operateType));
                item.repeatNum = fittingText(e->Attribute("repeatNum"), sizeof(customKeyInfo::repeatNum));
                item.mode = fittingText(e->Attribute("mode"), sizeof(customKeyInfo::mode));
                item.value = fittingText(e->Attribute("Value"), sizeof(customKeyInfo::Value));
                read.keyItems.push_back(std::move(item));
            }
        }
        if (TiXmlElement *bound = child(profile, "bindMacro")) {
            for (TiXmlElement *e = bound->FirstChildElement(); e; e = e->NextSiblingElement()) {
                ProfileKeyData::BoundMacro macro;
                for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
                    macro.attributeValues.push_back(text(a->Value()));
                if (const char *index = e->Attribute("index")) {
                    macro.hasIndex = true;
                    macro.index = index;
                }
                for (TiXmlElement *event = e->FirstChildElement(); event; event = event->NextSiblingElement())
                    macro.events.push_back(readEvent(event));
                read.boundMacros.push_back(std::move(macro));
            }
        }
        if (const TiXmlElement *setting = child(child(profile, "function"), "Setting")) {
            read.hasFeatures = true;
            const char *const names[] = { "feature1", "feature2", "feature3", "feature4" };
            for (int i = 0; i < 4; ++i)
                read.features[i] = fittingText(setting->Attribute(names[i]), 8);
        }
        data = std::move(read);
        return true;
    });
}

bool xmlInterface::setFeatures(const std::string &path, const char *profileKey, const char *feature1,
    const char *feature2, const char *feature3, const char *feature4)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        if (TiXmlElement *old = child(function, "Setting")) {
            function->RemoveChild(old);
            TiXmlElement setting("Setting");
            setText(&setting, "feature1", feature1);
            setText(&setting, "feature2", feature2);
            setText(&setting, "feature3", feature3);
            setText(&setting, "feature4", feature4);
            function->InsertEndChild(setting);
        }
        return true;
    });
}

void xmlInterface::readFeatures(const std::string &path, const char *profileKey, char (&feature1)[8],
    char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *setting = child(child(profile, "function"), "Setting");
        if (!setting)
            return;
        copyField(feature1, setting->Attribute("feature1"));
        copyField(feature2, setting->Attribute("feature2"));
        copyField(feature3, setting->Attribute("feature3"));
        copyField(feature4, setting->Attribute("feature4"));
    });
}

namespace {
TiXmlElement *featureHolder(TiXmlElement *function, int n, std::string &name)
{
    if (!function || n < 0 || n > 3)
        return nullptr;
    name = "feature" + decimal(n + 1);
    for (TiXmlElement *e = function->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(name.c_str()))
            return e;
    }
    return nullptr;
}
} // namespace

int xmlInterface::getFeature(const std::string &path, const char *profileKey, int n)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        std::string name;
        TiXmlElement *holder = featureHolder(child(profile, "function"), n, name);
        return holder ? toInt(holder->Attribute(name.c_str())) : 0;
    });
}

bool xmlInterface::setFeature(const std::string &path, const char *profileKey, int n, int value)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        std::string name;
        if (TiXmlElement *holder = featureHolder(function, n, name))
            setInt(holder, name.c_str(), value);
        return true;
    });
}

bool xmlInterface::setSleepTime(const std::string &path, const char *profileKey, int lightSeconds, int keyboardMinutes)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = child(profile, "function");
        if (!function)
            return false;
        if (TiXmlElement *old = child(function, "SleepTime")) {
            function->RemoveChild(old);
            TiXmlElement sleep("SleepTime");
            setInt(&sleep, "lightSleepTime", lightSeconds);
            setInt(&sleep, "keyboardSleepTime", keyboardMinutes);
            function->InsertEndChild(sleep);
        }
        return true;
    });
}

void xmlInterface::readSleepTime(
    const std::string &path, const char *profileKey, int32_t &lightSeconds, int32_t &keyboardMinutes)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *sleep = child(child(profile, "function"), "SleepTime");
        if (!sleep)
            return;
        lightSeconds = intAttribute(sleep, "lightSleepTime", 600);
        keyboardMinutes = intAttribute(sleep, "keyboardSleepTime", 30);
    });
}

// ---------------------------------------------------------------------------
// Light zones and items

bool xmlInterface::addLightItem(const std::string &path, const char *profileKey, colorInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *zone = zoneElement(profile, data.ledKeyboardOrSide);
        if (!zone)
            return;
        TiXmlElement item("item");
        writeLightItem(&item, data);
        zone->InsertEndChild(item);
    });
}

bool xmlInterface::readLightItem(
    const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData &data)
{
    StoreGuard guard;
    return readProfile(path, profileKey, [&](TiXmlElement *profile) {
        const TiXmlElement *item = lightItem(profile, zone, ledType);
        if (!item)
            return false;
        colorInfoData read {};
        read.ledKeyboardOrSide = zone;
        const std::array<int32_t *, 14> fields = lightFields(read);
        for (size_t i = 0; i < fields.size(); ++i)
            *fields[i] = intAttribute(item, lightFieldNames[i], *fields[i]);
        data = read;
        return true;
    });
}

bool xmlInterface::updateLightItem(
    const std::string &path, const char *profileKey, int zone, int ledType, colorInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *item = lightItem(profile, zone, ledType))
            writeLightItem(item, data);
    });
}

bool xmlInterface::lightItemExists(const std::string &path, const char *profileKey, int zone, int ledType)
{
    StoreGuard guard;
    return readProfile(
        path, profileKey, [&](TiXmlElement *profile) { return lightItem(profile, zone, ledType) != nullptr; });
}

int xmlInterface::readLightItemOpenOrClose(const std::string &path, const char *profileKey, int zone, int ledType)
{
    StoreGuard guard;
    return readProfile(path, profileKey,
        [&](TiXmlElement *profile) { return intAttribute(lightItem(profile, zone, ledType), "ledOpenOrClose", 0); });
}

bool xmlInterface::setLightItemOpenOrClose(
    const std::string &path, const char *profileKey, int zone, int ledType, int value)
{
    StoreGuard guard;
    return editProfileIf(path, entryByKey, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *item = lightItem(profile, zone, ledType);
        if (!item)
            return false;
        setInt(item, "ledOpenOrClose", value);
        return true;
    });
}

namespace {
int zoneAttribute(const std::string &path, const char *profileKey, int zone, const char *name, int absent)
{
    Document doc(path, Document::Read);
    return intAttribute(zoneElement(entryByKey(doc.root(), profileKey), zone), name, absent);
}

bool setZoneAttribute(const std::string &path, const char *profileKey, int zone, const char *name, int value)
{
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *element = zoneElement(profile, zone))
            setInt(element, name, value);
    });
}
} // namespace

int xmlInterface::getLightOpenOrClose(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, 0, "ledOpenOrClose", 0);
}

bool xmlInterface::setLightOpenOrClose(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, 0, "SynchronizeStatus", 0);
}

bool xmlInterface::setSynchronizeStatus(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightUsingIndex(const std::string &path, const char *profileKey, int zone)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, zone, "usingIndex", 1);
}

bool xmlInterface::setLightUsingIndex(const std::string &path, const char *profileKey, int zone, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, zone, "usingIndex", value);
}

int xmlInterface::getLightLinkStatus(const std::string &path, const char *profileKey, int zone)
{
    StoreGuard guard;
    return zoneAttribute(path, profileKey, zone, "linkStatus", 0);
}

bool xmlInterface::setLightLinkStatus(const std::string &path, const char *profileKey, int zone, int value)
{
    StoreGuard guard;
    return setZoneAttribute(path, profileKey, zone, "linkStatus", value);
}

// ---------------------------------------------------------------------------
// Colour swatches

bool xmlInterface::addCustomColor(const std::string &path, const char *profileKey, CustomColorItem item)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *swatches = child(profile, "customColor");
        if (!swatches)
            return;
        TiXmlElement swatch("item");
        setInt(&swatch, "index", item.index);
        setInt(&swatch, "actionStatus", item.actionStatus);
        setInt(&swatch, "colorR", item.colorR);
        setInt(&swatch, "colorG", item.colorG);
        setInt(&swatch, "colorB", item.colorB);
        setInt(&swatch, "transparentNum", item.transparentNum);
        swatches->InsertEndChild(swatch);
    });
}

void xmlInterface::readCustomColors(const std::string &path, const char *profileKey, std::list<CustomColorItem> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *swatches = child(profile, "customColor");
        if (!swatches)
            return;
        for (TiXmlElement *e = swatches->FirstChildElement(); e; e = e->NextSiblingElement()) {
            CustomColorItem item;
            item.index = intAttribute(e, "index", 0);
            item.actionStatus = intAttribute(e, "actionStatus", 0);
            item.colorR = intAttribute(e, "colorR", 0);
            item.colorG = intAttribute(e, "colorG", 0);
            item.colorB = intAttribute(e, "colorB", 0);
            item.transparentNum = intAttribute(e, "transparentNum", 0);
            items.push_back(item);
        }
    });
}

bool xmlInterface::removeCustomColor(const std::string &path, const char *profileKey, const char *swatchIndex)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *swatches = child(profile, "customColor");
        if (TiXmlElement *swatch = childByAttribute(swatches, "index", swatchIndex))
            swatches->RemoveChild(swatch);
    });
}

// ---------------------------------------------------------------------------
// Custom-light schemes

namespace {
TiXmlElement *scheme(TiXmlElement *profile, const char *schemeIndex)
{
    return childByAttribute(child(profile, "customLight"), "index", schemeIndex);
}
} // namespace

bool xmlInterface::addCustomLed(const std::string &path, const char *profileIndex, const char *schemeIndex,
    const char *name, const char *isUsing, int usingFlagIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (TiXmlElement *schemes = child(profile, "customLight")) {
            TiXmlElement led("customLed");
            setText(&led, "index", schemeIndex);
            setText(&led, "name", name);
            setText(&led, "isUsing", isUsing);
            setInt(&led, "usingFlagIndex", usingFlagIndex);
            schemes->InsertEndChild(led);
        }
        return true;
    });
}

bool xmlInterface::addCustomLedKey(
    const std::string &path, const char *profileIndex, const char *schemeIndex, CustomLedKeyItem item)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex)) {
            TiXmlElement key("item");
            setText(&key, "keyCode", item.keyCode);
            setText(&key, "codeName", item.codeName);
            setInt(&key, "indexX", item.indexX);
            setInt(&key, "indexY", item.indexY);
            setInt(&key, "colorR", item.colorR);
            setInt(&key, "colorG", item.colorG);
            setInt(&key, "colorB", item.colorB);
            setInt(&key, "transparentNum", item.transparentNum);
            led->InsertEndChild(key);
        }
        return true;
    });
}

bool xmlInterface::addCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex,
    const std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex)) {
            for (const CustomLedKeyItem &item : items) {
                TiXmlElement key("item");
                setText(&key, "keyCode", item.keyCode);
                setText(&key, "codeName", item.codeName);
                setInt(&key, "indexX", item.indexX);
                setInt(&key, "indexY", item.indexY);
                setInt(&key, "colorR", item.colorR);
                setInt(&key, "colorG", item.colorG);
                setInt(&key, "colorB", item.colorB);
                setInt(&key, "transparentNum", item.transparentNum);
                led->InsertEndChild(key);
            }
        }
        return true;
    });
}

void xmlInterface::readCustomLedList(
    const std::string &path, const char *profileIndex, std::list<CustomLedInfo> &schemes)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *all = child(profile, "customLight");
        if (!all)
            return;
        for (TiXmlElement *e = all->FirstChildElement(); e; e = e->NextSiblingElement()) {
            CustomLedInfo info;
            copyField(info.index, e->Attribute("index"));
            copyField(info.name, e->Attribute("name"));
            copyField(info.isUsing, e->Attribute("isUsing"));
            info.usingFlagIndex = intAttribute(e, "usingFlagIndex", -1);
            schemes.push_back(info);
        }
    });
}

void xmlInterface::readCustomLedKeys(
    const std::string &path, const char *profileIndex, const char *schemeIndex, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        if (TiXmlElement *led = scheme(profile, schemeIndex))
            readLedKeys(led, items);
    });
}

void xmlInterface::readCustomLedKeysByFlag(
    const std::string &path, const char *profileIndex, const char *slot, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        if (TiXmlElement *led = childByAttribute(child(profile, "customLight"), "usingFlagIndex", slot))
            readLedKeys(led, items);
    });
}

bool xmlInterface::renameCustomLed(
    const std::string &path, const char *profileIndex, const char *schemeIndex, const char *name)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *led = scheme(profile, schemeIndex);
        if (!led)
            return false;
        setText(led, "name", name);
        return true;
    });
}

bool xmlInterface::setCustomLedUsing(
    const std::string &path, const char *profileIndex, const char *schemeIndex, const char *isUsing, int usingFlagIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *led = scheme(profile, schemeIndex);
        if (!led)
            return false;
        setText(led, "isUsing", isUsing);
        setInt(led, "usingFlagIndex", usingFlagIndex);
        return true;
    });
}

int xmlInterface::findUsingCustomLed(const std::string &path, const char *profileIndex)
{
    StoreGuard guard;
    return readProfileByIndex(path, profileIndex, [&](TiXmlElement *profile) {
        TiXmlElement *all = child(profile, "customLight");
        if (!all)
            return -1;
        for (TiXmlElement *e = all->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const int slot = intAttribute(e, "usingFlagIndex", -1);
            if ((slot == 0 || slot == 1) && e->Attribute("index"))
                return toInt(e->Attribute("index"));
        }
        return -1;
    });
}

bool xmlInterface::clearCustomLedKeys(const std::string &path, const char *profileIndex, const char *schemeIndex)
{
    StoreGuard guard;
    return editProfileIf(path, entryByIndex, profileIndex, [&](TiXmlElement *profile) {
        if (!child(profile, "customLight"))
            return false;
        if (TiXmlElement *led = scheme(profile, schemeIndex))
            led->Clear();
        return true;
    });
}

// ---------------------------------------------------------------------------
// DPI levels

int xmlInterface::getDpiUsingIndex(const std::string &path, const char *profileKey)
{
    StoreGuard guard;
    return readProfile(
        path, profileKey, [&](TiXmlElement *profile) { return intAttribute(child(profile, "dpi"), "usingIndex", 1); });
}

bool xmlInterface::setDpiUsingIndex(const std::string &path, const char *profileKey, int value)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *dpi = child(profile, "dpi"))
            setInt(dpi, "usingIndex", value);
    });
}

bool xmlInterface::saveDpiUsingIndex(const std::string &path, const char *profileKey, int value)
{
    return setDpiUsingIndex(path, profileKey, value);
}

namespace {
void writeDpiItem(TiXmlElement *item, const dpiInfoData &data)
{
    setInt(item, "index", data.index);
    setInt(item, "selectStatus", data.selectStatus);
    setInt(item, "isXY", data.isXY);
    setInt(item, "dpiX", data.dpiX);
    setInt(item, "dpiY", data.dpiY);
    setInt(item, "dpiColorR", data.dpiColorR);
    setInt(item, "dpiColorG", data.dpiColorG);
    setInt(item, "dpiColorB", data.dpiColorB);
}
} // namespace

bool xmlInterface::addDpiItem(const std::string &path, const char *profileKey, dpiInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = child(profile, "dpi");
        if (!dpi)
            return;
        TiXmlElement item("item");
        writeDpiItem(&item, data);
        dpi->InsertEndChild(item);
    });
}

void xmlInterface::readDpiItems(const std::string &path, const char *profileKey, std::list<dpiInfoData> &items)
{
    StoreGuard guard;
    readProfile(path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = child(profile, "dpi");
        if (!dpi)
            return;
        for (TiXmlElement *e = dpi->FirstChildElement(); e; e = e->NextSiblingElement()) {
            dpiInfoData data;
            data.selectStatus = intAttribute(e, "selectStatus", 0);
            data.index = intAttribute(e, "index", 0);
            data.isXY = intAttribute(e, "isXY", 0);
            data.dpiX = intAttribute(e, "dpiX", 0);
            data.dpiY = intAttribute(e, "dpiY", 0);
            data.dpiColorR = intAttribute(e, "dpiColorR", 0);
            data.dpiColorG = intAttribute(e, "dpiColorG", 0);
            data.dpiColorB = intAttribute(e, "dpiColorB", 0);
            items.push_back(data);
        }
    });
}

bool xmlInterface::updateDpiItem(const std::string &path, const char *profileKey, int level, dpiInfoData data)
{
    StoreGuard guard;
    return editProfile(path, profileKey, [&](TiXmlElement *profile) {
        if (TiXmlElement *item = childByNumber(child(profile, "dpi"), "index", level))
            writeDpiItem(item, data);
    });
}

// ---------------------------------------------------------------------------
// Macros

bool xmlInterface::addMacro(const std::string &path, const char *index, const char *name)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement macro("macro");
    setText(&macro, "index", index);
    setText(&macro, "name", name);
    doc.root()->InsertEndChild(macro);
    return doc.save();
}

bool xmlInterface::rewriteMacro(
    const std::string &path, const char *index, const char *name, const std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *old = entryByKey(doc.root(), index))
        doc.root()->RemoveChild(old);
    TiXmlElement macro("macro");
    setText(&macro, "index", index);
    setText(&macro, "name", name);
    appendEvents(&macro, events);
    doc.root()->InsertEndChild(macro);
    return doc.save();
}

bool xmlInterface::addMacroItems(const std::string &path, const std::list<macroEventInfo> &events, const char *macroKey)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey))
        appendEvents(macro, events);
    return doc.save();
}

void xmlInterface::readMacroItems(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey))
        readEvents(macro, events);
}

bool xmlInterface::readMacroItemsWhole(const std::string &path, const char *macroKey, std::list<macroEventInfo> &events)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    if (!macro)
        return false;
    const macroEventInfo sizes {};
    const std::pair<const char *, size_t> fields[] = { { "mark", sizeof sizes.mark }, { "delay", sizeof sizes.delay },
        { "type", sizeof sizes.type }, { "keyCode", sizeof sizes.keyCode }, { "codeName", sizeof sizes.codeName },
        { "operateExplain", sizeof sizes.operateExplain } };
    for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const auto &field : fields) {
            if (std::strlen(text(e->Attribute(field.first))) >= field.second)
                return false;
        }
    }
    readEvents(macro, events);
    return true;
}

void xmlInterface::readMacroInfo(const std::string &path, const char *key, MacroInfo &info)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    const TiXmlElement *macro = entryByKey(doc.root(), key);
    if (!macro)
        return;
    info.index = intAttribute(macro, "index", 0);
    copyField(info.name, macro->Attribute("name"));
}

bool xmlInterface::removeMacroItemsByMark(const std::string &path, const char *macroKey, const char *mark)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *macro = entryByKey(doc.root(), macroKey)) {
        TiXmlElement *e = macro->FirstChildElement();
        while (e) {
            TiXmlElement *next = e->NextSiblingElement();
            if (bearsMark(e, mark))
                macro->RemoveChild(e);
            e = next;
        }
    }
    return doc.save();
}

bool xmlInterface::modifyMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int which, const macroEventInfo &event)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    if (TiXmlElement *item = markedEvent(entryByKey(doc.root(), macroKey), mark, which)) {
        setText(item, "delay", event.delay);
        setText(item, "type", event.type);
        setText(item, "keyCode", event.keyCode);
        setText(item, "codeName", event.codeName);
    }
    return doc.save();
}

bool xmlInterface::insertMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int after, const macroEventInfo &event)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    if (TiXmlElement *anchor = markedEvent(macro, mark, 0)) {
        TiXmlElement item("item");
        writeEvent(&item, event);
        if (after)
            macro->InsertAfterChild(anchor, item);
        else
            macro->InsertBeforeChild(anchor, item);
    }
    return doc.save();
}

bool xmlInterface::moveMacroItem(
    const std::string &path, const char *macroKey, const char *mark, int direction, int which)
{
    StoreGuard guard;
    Document doc(path);
    if (!doc.root())
        return false;
    TiXmlElement *macro = entryByKey(doc.root(), macroKey);
    if (TiXmlElement *item = markedEvent(macro, mark, which)) {
        if (direction == 1) {
            if (TiXmlElement *previous = previousElement(item)) {
                macro->InsertBeforeChild(previous, *item);
                macro->RemoveChild(item);
            }
        } else if (TiXmlElement *next = item->NextSiblingElement()) {
            macro->InsertAfterChild(next, *item);
            macro->RemoveChild(item);
        }
    }
    return doc.save();
}

// ---------------------------------------------------------------------------
// Shipped lists

void xmlInterface::readHidList(const std::string &path, std::list<HidListItem> &items)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        HidListItem item;
        copyField(item.hidType, e->Attribute("hidType"));
        copyField(item.addTime, e->Attribute("addTime"));
        item.transparentImg = intAttribute(e, "transparentImg", 0);
        item.SizeWidth = intAttribute(e, "SizeWidth", 0);
        item.SizeHeight = intAttribute(e, "SizeHeight", 0);
        item.LanguageNum = intAttribute(e, "LanguageNum", 31);
        copyField(item.hidName, e->Attribute("hidName"));
        item.keyNum = intAttribute(e, "keyNum", 0);
        copyField(item.productName, e->Attribute("productName"));
        copyField(item.likeName, e->Attribute("likeName"));
        items.push_back(item);
    }
}

void xmlInterface::readHidListSupport(const std::string &path, std::list<HidSupportItem> &items)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (!doc.root())
        return;
    for (TiXmlElement *e = doc.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        HidSupportItem item;
        copyField(item.hidType, e->Attribute("hidType"));
        copyField(item.addTime, e->Attribute("addTime"));
        copyField(item.Vid, e->Attribute("Vid"));
        copyField(item.Pid, e->Attribute("Pid"));
        item.type = intAttribute(e, "type", 0);
        copyField(item.nucName, e->Attribute("nucName"));
        items.push_back(item);
    }
}

void xmlInterface::readCustomLightDefaultKeys(
    const std::string &path, const char *schemeIndex, std::list<CustomLedKeyItem> &items)
{
    StoreGuard guard;
    Document doc(path, Document::Read);
    if (TiXmlElement *led = entryByIndex(doc.root(), schemeIndex))
        readLedKeys(led, items);
}
