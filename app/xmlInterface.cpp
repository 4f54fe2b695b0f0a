// The XML store's machinery: kept documents, parse and save, the lock, batches and counts.
#include "xmlInterface.h"

#include "XmlDepthGuard.h"
#include "xmlInterfaceStore.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <tinyxml.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace xmlStore;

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

} // namespace

namespace xmlStore {

StoreGuard::StoreGuard() { storeLock().lock(); }

StoreGuard::~StoreGuard()
{
    storeLock().unlock();
    announceWrites();
}

Document::Document(const std::string &path, Mode mode)
    : m_path(path)
    , m_mode(mode)
{
    if (CachedFile *entry = keptFile(path)) {
        m_doc = entry->doc.get();
        m_root = m_doc ? m_doc->RootElement() : nullptr;
    }
}

Document::~Document()
{
    if (m_mode == Edit && m_doc && !m_saved && !isPending(m_path))
        keptFiles().erase(m_path);
}

bool Document::save()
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

} // namespace xmlStore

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
// New files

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
