#include "platform/Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OsPath.h"
#include "platform/RegularFile.h"
#include "platform/Sjis.h"

namespace {

// Lines we add end in CR LF, as in settings files written on Windows, which players may bring
// along; lines already in a file keep their own ends.
constexpr std::string_view kNewLine = "\r\n";

using Line = CProfileFile::Line;

// A version of the file modified less than this before it was read may still be rewritten without
// its stamp changing: timestamps advance in clock ticks (two seconds on FAT) and the size can stay
// the same. Such a version serves the call that read it, and the next call reads the file again.
constexpr std::int64_t kSettleNs = 3'000'000'000;

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CString(a).CompareNoCase(CString(b)) == 0;
}

std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t lf = content.find('\n', pos);
        if (lf == std::string::npos) {
            lines.push_back({content.substr(pos), ""});
            break;
        }
        size_t textEnd = lf > pos && content[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({content.substr(pos, textEnd - pos), content.substr(textEnd, lf + 1 - textEnd)});
        pos = lf + 1;
    }
    return lines;
}

// The name of a "[NAME]" line. The ']' is searched character by character: 0x5D is also the
// trail byte of "ゾ".
std::optional<std::string_view> SectionOf(const Line& line) {
    std::string_view text = Trim(line.text);
    if (text.empty() || text[0] != '[') return std::nullopt;
    for (size_t pos = 1; pos < text.size(); pos = SjisNextChar(text, pos)) {
        if (text[pos] == ']' && SjisCharLength(text, pos) == 1) return Trim(text.substr(1, pos - 1));
    }
    return std::nullopt;
}

// Offset of the '=' of a "KEY=value" line; comments and lines without a key have none.
std::optional<size_t> EqualsOf(const Line& line) {
    std::string_view text = line.text;
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == ';' || text[first] == '[') return std::nullopt;
    size_t equals = text.find('=');
    if (equals == std::string_view::npos || Trim(text.substr(0, equals)).empty()) return std::nullopt;
    return equals;
}

std::string_view KeyOf(const Line& line, size_t equals) { return Trim(std::string_view(line.text).substr(0, equals)); }

struct Position {
    std::optional<size_t> keyLine;     // the key's line, wherever the section appears first with it
    std::optional<size_t> appendAfter; // the first matching section's last key line (or its header)
};

Position Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Position found;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionOf(lines[i])) {
            inSection = SameName(*name, section);
            inFirstSection = inSection && !found.appendAfter;
            if (inFirstSection) found.appendAfter = i;
            continue;
        }
        if (!inSection) continue;
        auto equals = EqualsOf(lines[i]);
        if (!equals) continue;
        if (inFirstSection) found.appendAfter = i;
        if (!found.keyLine && SameName(KeyOf(lines[i], *equals), key)) found.keyLine = i;
    }
    return found;
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes a sibling file and renames it over the old one, so a crash leaves either the old
// settings or the new ones, never half a file. Not forced to the disk here: Flush does that once
// for a whole burst of writes (meanwhile ext4, by default, writes out a file that replaces another
// by rename before the rename itself).
bool ReplaceFile(const std::string& path, const std::string& content) {
    std::string temp;
    int fd = CreateUniqueSibling(path, temp);
    if (fd < 0) return false;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    bool written = WriteAll(fd, content);
    written = (::close(fd) == 0 || errno == EINTR) && written;
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The file's data first, then the folder that holds its latest rename.
bool SyncFileAndFolder(const std::string& path) {
    int fd = OpenRegularFile(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && SyncFolderOf(path);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

CProfileFile::~CProfileFile() { Flush(); }

CProfileFile::Stamp CProfileFile::StampOf(const struct stat& info) {
    return Stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                 static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

void CProfileFile::Remember(const std::string& osPath, const struct stat& info, std::vector<Line> lines) const {
    const Stamp stamp = StampOf(info);
    m_lines = std::move(lines);
    m_cachedStamp = stamp;
    m_cachedPath.clear();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t settled = Nanoseconds(now) - kSettleNs;
    if (stamp.modifiedNs < settled) m_cachedPath = osPath;
}

CProfileFile::State CProfileFile::Refresh(const std::string& osPath) const {
    struct stat info {};
    if (::stat(osPath.c_str(), &info) != 0) {
        m_lines.clear();
        m_cachedPath.clear();
        return errno == ENOENT || errno == ENOTDIR ? State::missing : State::unreadable;
    }
    if (m_cachedPath == osPath && m_cachedStamp == StampOf(info)) return State::present;

    m_cachedPath.clear();
    // Not a FIFO or a device in the settings file's place: that would hang or never end.
    int fd = OpenRegularFile(osPath.c_str(), O_RDONLY);
    if (fd < 0) {
        m_lines.clear();
        return errno == ENOENT || errno == ENOTDIR ? State::missing : State::unreadable;
    }
    // The stamp of what is read, taken before reading: a change while reading moves the stamp on.
    bool readable = ::fstat(fd, &info) == 0;
    std::string content;
    char buffer[4096];
    while (readable) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) readable = false;
        if (got <= 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!readable) {
        m_lines.clear();
        return State::unreadable;
    }
    Remember(osPath, info, SplitLines(content));
    return State::present;
}

CString CProfileFile::GetProfileString(const char* section, const char* key, const char* defaultValue) const {
    CString fallback(defaultValue);
    if (!section || !key) return fallback;
    if (Refresh(ResolveOsPath(m_strPath).os) != State::present) return fallback;
    Position found = Locate(m_lines, section, key);
    if (!found.keyLine) return fallback;
    const Line& line = m_lines[*found.keyLine];
    return CString(Trim(std::string_view(line.text).substr(*EqualsOf(line) + 1)));
}

int CProfileFile::GetProfileInt(const char* section, const char* key, int defaultValue) const {
    // No stored value can hold a line break, so "\n" can only mean the key is missing.
    CString value = GetProfileString(section, key, "\n");
    if (value == "\n") return defaultValue;
    std::string_view text = value.str();
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    // Wraps at 32 bits like the system's reader instead of overflowing.
    std::uint32_t result = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        result = result * 10u + static_cast<std::uint32_t>(text[pos] - '0');
    if (negative) result = 0u - result;
    return static_cast<int>(result);
}

bool CProfileFile::WriteProfileInt(const char* section, const char* key, int value) {
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, key, text);
}

bool CProfileFile::WriteProfileString(const char* section, const char* key, const char* value) {
    if (!section || !key || !value || !*key || Trim(key).empty()) return false;
    // A line break inside a name or value would smuggle new lines into the file.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;

    std::string path = ResolveOsPath(m_strPath).os;
    // A file that exists but cannot be read must not be replaced by one holding a single key.
    if (Refresh(path) == State::unreadable) return false;
    std::vector<Line> lines = m_lines;
    Position found = Locate(lines, section, key);

    if (found.keyLine) {
        Line& line = lines[*found.keyLine];
        line.text = line.text.substr(0, *EqualsOf(line) + 1) + value;
    } else {
        std::string keyLine = std::string(key) + "=" + value;
        if (found.appendAfter) {
            size_t at = *found.appendAfter;
            if (lines[at].end.empty()) lines[at].end = kNewLine;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{keyLine, std::string(kNewLine)});
        } else {
            if (!lines.empty() && lines.back().end.empty()) lines.back().end = kNewLine;
            lines.push_back({"[" + std::string(section) + "]", std::string(kNewLine)});
            lines.push_back({keyLine, std::string(kNewLine)});
        }
    }

    std::string output;
    for (const Line& line : lines)
        output += line.text + line.end;
    if (!ReplaceFile(path, output)) return false;
    m_unflushed = true;
    // What was just written is what the next call would read, as long as nobody changes it meanwhile.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        Remember(path, info, std::move(lines));
    } else {
        m_cachedPath.clear();
    }
    return true;
}

bool CProfileFile::Flush() {
    if (!m_unflushed) return true;
    m_unflushed = false;
    return SyncFileAndFolder(ResolveOsPath(m_strPath).os);
}
