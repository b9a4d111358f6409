/*
 * Builds the list of folders in which the user can keep files. ListUserDrives reads the mount
 * table as text, ParseMountPoints reduces it to candidate paths by looking at the text alone, and
 * only then is each candidate tested with stat and access. Paths are kept as CString and turned
 * into the system's form just for those calls. Nothing is cached, so each call sees the mounts of
 * that moment.
 */
#include "platform/UserDrives.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/OsPath.h"

namespace {

// File systems the kernel makes of its own state; nobody installs a game on them.
constexpr std::string_view kKernelTypes[] = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "sysfs",     "tracefs",
};
constexpr std::string_view kKernelFolders[] = {"/proc", "/sys", "/dev", "/run"};

// The character after the prefix must be a slash or the end of the path: "/dev" and "/dev/shm" are
// below "/dev", "/development" is not.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path.substr(0, folder.size()) == folder && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The table writes blank, tab, newline and backslash inside a name as three octal digits.
std::string Unescape(std::string_view field) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // i + 3 must still be inside the field, so a cut-off or non-octal sequence is copied as it
        // stands. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, the blank.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
            octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

// Runs of blanks and tabs count as one separator, so no field is empty. The views point into the
// caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        size_t end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > pos) fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

void AddOnce(CStringArray& list, const CString& path) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == path) return;
    list.Add(path);
}

CString WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return FromOsPath(path.c_str());
}

bool IsWritableFolder(const char* osPath) {
    struct stat info {};
    // Creating a file in a folder takes search permission as well as write permission, hence X_OK
    // beside W_OK.
    return ::stat(osPath, &info) == 0 && S_ISDIR(info.st_mode) && ::access(osPath, W_OK | X_OK) == 0;
}

} // namespace

CString GetHomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return WithoutTrailingSlash(home);
    // getpwuid answers with storage that a later call may overwrite; WithoutTrailingSlash takes
    // its own copy of the text.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir == '/')
        return WithoutTrailingSlash(entry->pw_dir);
    return CString();
}

CStringArray ParseMountPoints(std::string_view table) {
    CStringArray points;
    while (!table.empty()) {
        const size_t end = std::min(table.find('\n'), table.size());
        const std::vector<std::string_view> fields = Fields(table.substr(0, end));
        // Done before the checks below, so that each continue moves on to the next line. Without a
        // final newline end equals the table's size, and the min keeps end + 1 from passing it.
        table.remove_prefix(std::min(end + 1, table.size()));
        if (fields.size() < 3) continue;
        const std::string folder = Unescape(fields[1]);
        if (folder.empty() || folder[0] != '/') continue;
        if (std::find(std::begin(kKernelTypes), std::end(kKernelTypes), fields[2]) != std::end(kKernelTypes)) continue;
        // tmpfs is not among the types above, so one mounted on /dev/shm is dropped here by its
        // folder, while one on /tmp stays.
        if (std::any_of(std::begin(kKernelFolders), std::end(kKernelFolders),
                        [&](std::string_view below) { return IsBelow(folder, below); }))
            continue;
        AddOnce(points, WithoutTrailingSlash(folder));
    }
    return points;
}

CStringArray ListUserDrives() {
    CStringArray drives;
    const CString home = GetHomeFolder();
    // Added first, so a home folder that is itself a mount point keeps the front place and AddOnce
    // skips it later.
    if (!home.IsEmpty() && IsWritableFolder(ToOsPath(home).c_str())) drives.Add(home);
    // If the table cannot be opened the text is empty, and the result holds at most the home
    // folder.
    std::ifstream in("/proc/self/mounts", std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const CStringArray points = ParseMountPoints(table);
    for (int i = 0; i < points.GetSize(); ++i)
        if (IsWritableFolder(ToOsPath(points[i]).c_str())) AddOnce(drives, points[i]);
    return drives;
}
