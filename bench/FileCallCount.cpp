#include "bench/FileCallCount.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<long> countedPictureOpens{0};
std::atomic<long> countedNameLookups{0};

// The C library's own definition of the function this executable stands in for.
template <typename Function> Function LibraryDefinition(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool IsPictureFileName(const char* path) {
    const size_t length = ::strlen(path);
    return length >= 4 && ::strcasecmp(path + length - 4, ".bmp") == 0;
}

void CountNameLookup() { countedNameLookups.fetch_add(1, std::memory_order_relaxed); }

} // namespace

namespace bench {

FileCalls CountedFileCalls() {
    return {countedPictureOpens.load(std::memory_order_relaxed), countedNameLookups.load(std::memory_order_relaxed)};
}

} // namespace bench

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto libraryOpen = LibraryDefinition<int (*)(const char*, int, ...)>("open");
    // The mode is passed only when the call creates a file.
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = static_cast<mode_t>(va_arg(rest, int));
        va_end(rest);
    }
    if (IsPictureFileName(path)) countedPictureOpens.fetch_add(1, std::memory_order_relaxed);
    return libraryOpen(path, flags, mode);
}

int stat(const char* path, struct stat* info) noexcept {
    static const auto libraryStat = LibraryDefinition<int (*)(const char*, struct stat*)>("stat");
    CountNameLookup();
    return libraryStat(path, info);
}

int lstat(const char* path, struct stat* info) noexcept {
    static const auto libraryLstat = LibraryDefinition<int (*)(const char*, struct stat*)>("lstat");
    CountNameLookup();
    return libraryLstat(path, info);
}

int fstatat(int folder, const char* path, struct stat* info, int flags) noexcept {
    static const auto libraryFstatat = LibraryDefinition<int (*)(int, const char*, struct stat*, int)>("fstatat");
    CountNameLookup();
    return libraryFstatat(folder, path, info, flags);
}

int access(const char* path, int mode) noexcept {
    static const auto libraryAccess = LibraryDefinition<int (*)(const char*, int)>("access");
    CountNameLookup();
    return libraryAccess(path, mode);
}

} // extern "C"
