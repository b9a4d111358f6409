/*
 * Thin wrappers over POSIX calls that open, create and sync files. The kind of a file is checked
 * on the open descriptor, not on the path, so what was checked is what the caller gets.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

int OpenRegularFile(const char* osPath, int osFlags, int mode) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; it is taken off again below unless
    // the caller asked for it.
    int fd = ::open(osPath, osFlags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0) return -1;
    struct stat info {};
    int refusal = 0;
    if (::fstat(fd, &info) != 0)
        refusal = errno;
    else if (S_ISDIR(info.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(info.st_mode))
        refusal = EINVAL;
    else if (!(osFlags & O_NONBLOCK)) {
        int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) refusal = errno;
    }
    if (refusal != 0) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = refusal;
        return -1;
    }
    return fd;
}

int CreateUniqueSibling(const std::string& osPath, std::string& created) {
    static std::atomic<unsigned> s_serial{0};
    // Only a taken name is tried again, with the next serial number; other errors return at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = osPath + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(s_serial++);
        int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool SyncFolderOf(const std::string& osPath) {
    size_t slash = osPath.rfind('/');
    // "a/b.ini" gives "a", "/b.ini" gives "/" and "b.ini" gives ".".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : osPath.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
