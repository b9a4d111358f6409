#include "platform/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/OsPath.h"

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::vector<FolderEntry> ListFolderEntries(const char* path) {
    std::vector<FolderEntry> entries;
    if (!path || !*path) return entries;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(ResolveOsPath(path).os.c_str()));
    if (!dir) return entries;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        FolderEntry item;
        item.name = FromOsPath(entry->d_name);
        item.folder = S_ISDIR(info.st_mode);
        item.link = S_ISLNK(info.st_mode);
        item.hidden = entry->d_name[0] == '.';
        item.readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        entries.push_back(std::move(item));
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name.str() < b.name.str(); });
    return entries;
}
