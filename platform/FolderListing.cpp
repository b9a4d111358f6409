#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <tuple>

#include "platform/OsPath.h"
#include "platform/String.h"

namespace {

// Every change that can alter an entry's presence, name or contents, and the folder's own end.
constexpr uint32_t kListingWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB |
                                       IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// The folder itself went away: nothing under its path is this folder any more.
constexpr uint32_t kListingGoneMask = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

struct ListingDirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool ListedNamesEqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Character-aware: the trail byte 0x41 of "ア" is no letter 'A'.
    return a.size() == b.size() && CString(a).CompareNoCase(CString(b)) == 0;
}

FileStamp StampOf(const struct stat& info) {
    return {static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<uint64_t>(info.st_ino), 0};
}

} // namespace

bool ReadFileStamp(const std::string& os, FileStamp& stamp) {
    struct stat info {};
    if (::stat(os.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp = StampOf(info);
    return true;
}

const ListedName* ChooseListedName(const std::vector<ListedName>& entries, std::string_view name) {
    const ListedName* best = nullptr;
    bool bestExact = false;
    for (const ListedName& entry : entries) {
        const bool exact = entry.name == name;
        if (!exact && !ListedNamesEqualIgnoringAsciiCase(entry.name, name)) continue;
        if (best && (bestExact > exact ||
                     (bestExact == exact && std::tie(best->name, best->os) < std::tie(entry.name, entry.os))))
            continue;
        best = &entry;
        bestExact = exact;
    }
    return best;
}

CFolderListing::~CFolderListing() {
    if (m_watch >= 0) ::close(m_watch);
}

bool CFolderListing::Watch(const std::string& os) {
    if (m_watch >= 0) return false;
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch < 0) return false;
    if (::inotify_add_watch(m_watch, os.empty() ? "." : os.c_str(), kListingWatchMask) < 0) {
        ::close(m_watch);
        m_watch = -1;
        return false;
    }
    m_os = os;
    return true;
}

bool CFolderListing::IsWatching() {
    TakeReports();
    return m_watch >= 0 && !m_gone;
}

void CFolderListing::TakeReports() {
    if (m_watch < 0 || m_gone) return;
    ++m_checks;
    alignas(inotify_event) char buffer[4096];
    bool lost = false;
    for (;;) {
        const ssize_t got = ::read(m_watch, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // EAGAIN: nothing more reported. Any other failure: nothing can be trusted any more.
            if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) m_gone = true;
            break;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & kListingGoneMask) m_gone = true;
            if (event->len != 0) {
                // The name is padded with zero bytes.
                const std::string name(event->name);
                ++m_reported[name];
                TakeReport(name, event->mask);
            } else if (!(event->mask & kListingGoneMask)) {
                // Reports were lost (the queue overflowed), or the folder itself changed.
                lost = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (lost || m_gone) {
        m_entries.clear();
        m_osNames.clear();
        m_found.clear();
        m_stamps.clear();
        m_read = false;
    }
}

void CFolderListing::TakeReport(const std::string& os, uint32_t mask) {
    // The entry's stamp is taken again; its reports count has moved too.
    m_stamps.erase(os);
    if (!m_read) return;
    // Applied in the order reported, each report leaves the entry as it last was, also when the
    // entries were read after some of the reports were made.
    if (mask & (IN_CREATE | IN_MOVED_TO)) {
        if (!m_osNames.insert(os).second) return;
        m_entries.push_back({os, FromOsPath(os.c_str()).str()});
    } else if (mask & (IN_DELETE | IN_MOVED_FROM)) {
        if (m_osNames.erase(os) == 0) return;
        std::erase_if(m_entries, [&os](const ListedName& entry) { return entry.os == os; });
    } else {
        return;
    }
    // A name looked up before may now be found, or found elsewhere.
    m_found.clear();
}

void CFolderListing::ReadEntries() {
    if (m_read || m_gone) return;
    ++m_reads;
    std::unique_ptr<DIR, ListingDirCloser> dir(::opendir(m_os.empty() ? "." : m_os.c_str()));
    if (!dir) {
        m_gone = true;
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view os = entry->d_name;
        if (os == "." || os == "..") continue;
        m_entries.push_back({std::string(os), FromOsPath(entry->d_name).str()});
        m_osNames.insert(std::string(os));
    }
    m_read = true;
}

bool CFolderListing::Has(const std::string& os) {
    ReadEntries();
    return m_osNames.count(os) != 0;
}

const ListedName* CFolderListing::Find(std::string_view name) {
    ReadEntries();
    auto [at, added] = m_found.try_emplace(std::string(name), -1);
    if (added) {
        if (const ListedName* found = ChooseListedName(m_entries, name))
            at->second = static_cast<int>(found - m_entries.data());
    }
    return at->second < 0 ? nullptr : &m_entries[static_cast<size_t>(at->second)];
}

bool CFolderListing::Stamp(const std::string& os, FileStamp& stamp) {
    if (m_gone) return false;
    auto [at, added] = m_stamps.try_emplace(os);
    KeptStamp& kept = at->second;
    if (added) {
        // A link is taken as the file it points to: the program folder of a test or benchmark is
        // made of links to the built files, which are replaced, never written through.
        const std::string path = (m_os.empty() ? std::string(".") : m_os) + '/' + os;
        kept.file = ReadFileStamp(path, kept.stamp);
    }
    if (!kept.file) return false;
    stamp = kept.stamp;
    stamp.reports = m_reported[os];
    return true;
}
