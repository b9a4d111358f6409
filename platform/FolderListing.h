#pragma once
// The entries of one folder, read once and kept up to date from what the system reports of it (an
// entry added, removed or renamed is added or removed; one written or whose mode changed has its
// stamp taken again): a name looked up there needs no call to the system, and a name the listing
// lacks is a miss without a scan. Reports that were lost, and a change of the folder itself, have
// the entries read again. Where the system cannot watch the folder, nothing is kept. The reports
// are taken by IsWatching, once at the start of a lookup; Has, Find and Stamp answer as of then.
// Internal to platform/ (platform/OsPath.cpp).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/FileStamp.h"

struct ListedName {
    std::string os;   // the system's bytes
    std::string name; // the same as the game reads it (FromOsPath)
};

// The entry the game would call by this name: one that reads exactly so before one that differs in
// ASCII case, and the first in name order among equals. Null when there is none.
const ListedName* ChooseListedName(const std::vector<ListedName>& entries, std::string_view name);

// The stamp of the regular file at the system path, through a link; false when there is none.
bool ReadFileStamp(const std::string& os, FileStamp& stamp);

class CFolderListing {
public:
    CFolderListing() = default;
    ~CFolderListing();
    CFolderListing(const CFolderListing&) = delete;
    CFolderListing& operator=(const CFolderListing&) = delete;

    // Starts watching the folder at the system path; false when the system cannot watch it.
    bool Watch(const std::string& os);
    // Takes what the system has reported since the last call (a change drops what was read). False
    // once the folder itself was removed or moved away, or when it was never watched.
    bool IsWatching();
    // Whether the folder has an entry of exactly these bytes.
    bool Has(const std::string& os);
    // ChooseListedName over the folder's entries; the answer is kept with the listing.
    const ListedName* Find(std::string_view name);
    // The stamp of the entry when it is a regular file or a link to one, taken once while the folder
    // is unchanged; false otherwise.
    bool Stamp(const std::string& os, FileStamp& stamp);
    // How many times the entries were read from the system.
    int Reads() const { return m_reads; }
    // How many times the reports were taken.
    int Checks() const { return m_checks; }

private:
    // Takes what the watch reported.
    void TakeReports();
    // Brings the entries and the stamps up to date with one report on the named entry.
    void TakeReport(const std::string& os, uint32_t mask);
    void ReadEntries();

    int m_watch = -1;
    bool m_gone = false;
    bool m_read = false;
    int m_reads = 0;
    int m_checks = 0;
    std::string m_os;
    std::vector<ListedName> m_entries;
    std::unordered_set<std::string> m_osNames;
    std::unordered_map<std::string, int> m_found; // name -> index into m_entries, -1 for none
    struct KeptStamp {
        bool file = false;
        FileStamp stamp;
    };
    std::unordered_map<std::string, KeptStamp> m_stamps;
    std::unordered_map<std::string, uint64_t> m_reported; // name -> changes reported to it
};
