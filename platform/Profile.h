#pragma once
// INI profile files: [SECTION] lines and KEY=value lines. Section and key names compare ignoring
// ASCII case; integers are decimal with an optional sign; a missing file, section or key gives
// the default. Writing changes only the one value and keeps every other line of the file.
//
// Every call answers from the file as it is on disk now, as the system's profile functions do; the
// object only keeps the lines it parsed last and reads again when the file may have changed since.
// Each write replaces the file whole (a crash leaves the old settings or the new ones, never half
// a file) and is visible to any reader at once; it is made durable against a power cut by Flush,
// which the destructor calls, so a burst of writes costs one disk flush instead of one per key.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/String.h"

struct stat;

class CProfileFile {
public:
    explicit CProfileFile(const char* path) : m_strPath(path) {}
    ~CProfileFile();
    CProfileFile(const CProfileFile&) = default;
    CProfileFile& operator=(const CProfileFile&) = default;

    // The leading decimal integer of the value (as the system's profile functions read it:
    // "12abc" is 12, a value without digits is 0); the default when the key is missing.
    int GetProfileInt(const char* section, const char* key, int defaultValue) const;
    CString GetProfileString(const char* section, const char* key, const char* defaultValue) const;
    // Create the file, the section or the key as needed; false when the file cannot be written.
    bool WriteProfileInt(const char* section, const char* key, int value);
    bool WriteProfileString(const char* section, const char* key, const char* value);
    // Forces what this object wrote to the disk; false when that failed. Nothing to do after no write.
    bool Flush();

    const CString& GetPath() const { return m_strPath; }

    struct Line {
        std::string text;
        std::string end; // "\r\n", "\n", or "" for a last line without one
    };

private:
    // What identifies one version of the file on disk.
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    enum class State { present, missing, unreadable };

    // Brings m_lines up to the file on disk, reading it again only when it may have changed.
    State Refresh(const std::string& osPath) const;
    static Stamp StampOf(const struct stat& info);
    // Keeps the lines for this call, and for later ones only when their version has settled.
    void Remember(const std::string& osPath, const struct stat& info, std::vector<Line> lines) const;

    CString m_strPath;
    mutable std::vector<Line> m_lines;
    mutable std::string m_cachedPath; // the system path m_lines came from; empty when nothing is kept
    mutable Stamp m_cachedStamp;
    bool m_unflushed = false;
};
