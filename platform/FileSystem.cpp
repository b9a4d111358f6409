/*
 * Carries out file and folder operations on paths written in the game's encoding. Those that touch
 * the disk go through the path resolver before the system call, and names read from the system are
 * converted back with FromOsPath. Failure is reported as false or an empty list, without saying
 * why. DirHandle and FdHandle close what they hold on every return path, which lets the functions
 * leave early at any failed step.
 */
#include "platform/FileSystem.h"

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OsPath.h"
#include "platform/Sjis.h"

using namespace std::string_view_literals;

namespace {

bool IsDotEntry(std::string_view name) { return name == "."sv || name == ".."sv; }

// unique_ptr does not call its deleter for a null pointer, so a failed opendir needs no special
// case here.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Sole owner of a descriptor; a negative one, from a failed open, is allowed and never closed by
// the destructor. Copying is barred because two owners would close the same number twice.
class FdHandle {
public:
    explicit FdHandle(int fd) : m_fd(fd) {}
    ~FdHandle() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FdHandle(const FdHandle&) = delete;
    FdHandle& operator=(const FdHandle&) = delete;
    int get() const { return m_fd; }
    // Closes now and tells whether the last writes reached the file.
    bool Close() {
        int fd = m_fd;
        // Given up before closing, so the destructor does not close it a second time.
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Character-aware: the trail byte 0x41 of "ア" is no letter 'A'.
    return a.size() == b.size() && CString(a).CompareNoCase(CString(b)) == 0;
}

bool IsEntryOfType(DIR* dir, const dirent* entry, mode_t type) {
    // The directory entry settles the type without another system call, unless the file system
    // does not tell it or the entry is a link. Then fstatat follows the link: a link to a folder
    // counts as a folder, a broken one as nothing.
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return (type == S_IFDIR && entry->d_type == DT_DIR) || (type == S_IFREG && entry->d_type == DT_REG);
    struct stat info {};
    return ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == type;
}

// The suffix must start at a character boundary, so the name is walked from its front. With two
// double-byte characters first, the walk goes 0, 2, 4; a suffix starting at byte 3 is passed over
// and refused. An empty suffix matches every name.
bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (suffix.size() > name.size()) return false;
    size_t start = name.size() - suffix.size();
    size_t pos = 0;
    while (pos < start)
        pos = SjisNextChar(name, pos);
    return pos == start && EqualIgnoringAsciiCase(name.substr(start), suffix);
}

// A null path or a folder that cannot be opened gives an empty list, which the caller cannot tell
// from an empty folder. The name is tested before the type, as the type may cost a system call.
template <typename Accept> CStringArray ListEntries(const char* path, mode_t type, Accept accept) {
    CStringArray result;
    if (!path) return result;
    DirHandle dir(::opendir(ResolveOsPath(path).os.c_str()));
    if (!dir) return result;
    std::vector<CString> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (IsDotEntry(entry->d_name)) continue;
        CString name = FromOsPath(entry->d_name);
        if (accept(name.str()) && IsEntryOfType(dir.get(), entry, type)) names.push_back(std::move(name));
    }
    // In the game's own encoding, the order it would see on any disk.
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    for (auto& name : names)
        result.Add(std::move(name));
    return result;
}

bool StatResolved(const char* path, mode_t type) {
    if (!path || !*path) return false;
    struct stat info {};
    return ::stat(ResolveOsPath(path).os.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

bool CopyBytes(int from, int to) {
    std::vector<unsigned char> buffer(64 * 1024);
    for (;;) {
        ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        ssize_t done = 0;
        while (done < got) {
            ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            // A write that takes nothing counts as failure; trying again could loop forever.
            if (put <= 0) return false;
            done += put;
        }
    }
}

} // namespace

CString GetCurrentFolder() {
    std::string buffer(256, '\0');
    while (!::getcwd(buffer.data(), buffer.size())) {
        // The folder may have been removed under us; "." still names it for the calls that follow.
        if (errno != ERANGE) return CString(".");
        // ERANGE means the buffer is too short, so it grows from 256 to 512 and on until the path
        // fits.
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    if (buffer.size() > 1 && buffer.back() == '/') buffer.pop_back();
    return FromOsPath(buffer.c_str());
}

// Puts exactly one '/' after a folder that lacks it, and gives the name alone for an empty folder.
// A name that is itself absolute is not recognized; callers such as CFileDialog::Accept test for
// that first.
CString JoinPath(const char* folder, const char* name) {
    std::string_view a = folder ? folder : "";
    std::string_view b = name ? name : "";
    if (a.empty()) return CString(b);
    std::string joined(a);
    if (joined.back() != '/') joined += '/';
    joined += b;
    return CString(std::move(joined));
}

CString ResolvePath(const char* path) { return ResolveOsPath(path).name; }

void KeepFolderListing(const char* folder) { KeepOsFolderListing(folder); }

bool GetFileStamp(const char* path, FileStamp& stamp) { return StampOsPath(path, stamp); }

bool IsUsablePath(const char* path) {
    const std::string os = ToOsPath(path);
    // The limits count bytes in the system's encoding. PATH_MAX includes the terminator, hence >=
    // here, while NAME_MAX does not, hence > below: where it is 255, a part of 255 bytes passes
    // and one of 256 fails.
    if (os.empty() || os.size() >= PATH_MAX) return false;
    for (size_t at = 0; at <= os.size();) {
        size_t end = os.find('/', at);
        if (end == std::string::npos) end = os.size();
        if (end - at > NAME_MAX) return false;
        at = end + 1;
    }
    return true;
}

bool FileExists(const char* path) { return StatResolved(path, S_IFREG); }

bool FolderExists(const char* path) { return StatResolved(path, S_IFDIR); }

bool IsSymbolicLink(const char* path) {
    if (!path || !*path) return false;
    struct stat info {};
    return ::lstat(ResolveOsPath(path).os.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool CopyFilePath(const char* source, const char* target, bool overwrite) {
    if (!source || !target || !*source || !*target) return false;
    FdHandle from(::open(ResolveOsPath(source).os.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceInfo {};
    if (from.get() < 0 || ::fstat(from.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) return false;

    std::string targetPath = ResolveOsPath(target).os;
    // Not truncated at open: copying a file onto itself must fail, not empty it.
    FdHandle to(::open(targetPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? 0 : O_EXCL), 0666));
    if (to.get() < 0) return false;
    struct stat targetInfo {};
    if (::fstat(to.get(), &targetInfo) != 0) return false;
    // Device and inode together identify a file, so a copy onto itself is caught even through a
    // link or a second name. This has to come before ftruncate.
    if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) return false;

    bool copied = ::ftruncate(to.get(), 0) == 0 && CopyBytes(from.get(), to.get());
    // Close stands first so that it runs even when copying has failed; the other way round &&
    // would skip it.
    copied = to.Close() && copied;
    // A half-written copy is worse than none: whoever reads it next would take it for the whole file.
    if (!copied) ::unlink(targetPath.c_str());
    return copied;
}

bool DeleteFilePath(const char* path) {
    if (!path || !*path) return false;
    return ::unlink(ResolveOsPath(path).os.c_str()) == 0;
}

bool RenameFilePath(const char* source, const char* target) {
    if (!source || !*source || !target || !*target) return false;
    // An existing target file is replaced in one step without asking. Source and target must lie
    // on the same file system.
    return std::rename(ResolveOsPath(source).os.c_str(), ResolveOsPath(target).os.c_str()) == 0;
}

bool CreateFolder(const char* path) {
    if (!path || !*path) return false;
    // Makes only the last folder of the path; a missing parent or a name already taken gives
    // false.
    return ::mkdir(ResolveOsPath(path).os.c_str(), 0755) == 0;
}

CStringArray ListSubfolders(const char* path) {
    return ListEntries(path, S_IFDIR, [](std::string_view) { return true; });
}

CStringArray ListFiles(const char* path, const char* extension) {
    std::string_view suffix = extension ? extension : "";
    return ListEntries(path, S_IFREG, [suffix](std::string_view name) { return EndsWithIgnoringCase(name, suffix); });
}
