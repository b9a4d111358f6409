#include "platform/FolderUpdate.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/OsPath.h"

namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

bool CopyAll(int from, int to) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t done = 0; done < got;) {
            ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                if (put == 0) errno = EIO;
                return false;
            }
            done += put;
        }
    }
}

bool IsPlainName(const char* name) {
    return name && *name && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

bool Exists(int dir, const std::string& name) {
    struct stat info {};
    return ::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

CFolderUpdate::~CFolderUpdate() {
    Abort();
    if (m_dir >= 0) ::close(m_dir);
}

bool CFolderUpdate::Open(const char* folder) {
    Abort();
    if (m_dir >= 0) ::close(m_dir);
    m_dir = -1;
    if (!folder || !*folder) {
        m_error = ENOENT;
        return false;
    }
    m_dir = ::open(ResolveOsPath(folder).os.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_dir >= 0 || Fail();
}

bool CFolderUpdate::Fail() {
    m_error = errno;
    return false;
}

std::string CFolderUpdate::TargetName(const char* name) const {
    // Another case of the same name is the same file to the game, which looks names up ignoring case.
    const int copy = ::dup(m_dir);
    if (copy >= 0) {
        if (DIR* dir = ::fdopendir(copy)) {
            ::rewinddir(dir);
            std::string found;
            while (const dirent* entry = ::readdir(dir)) {
                if (FromOsPath(entry->d_name).CompareNoCase(name) == 0) {
                    found = entry->d_name;
                    if (found == ToOsPath(name)) break;
                }
            }
            ::closedir(dir);
            if (!found.empty()) return found;
        } else {
            ::close(copy);
        }
    }
    return ToOsPath(name);
}

std::string CFolderUpdate::NewTemporaryName() {
    // Hidden, and named after this process, so that no other writer's file is ever taken.
    for (;;) {
        std::string name = ".tamrel-update-" + std::to_string(::getpid()) + "-" + std::to_string(++m_counter);
        if (!Exists(m_dir, name)) return name;
    }
}

bool CFolderUpdate::Stage(const char* source, const char* name) {
    if (m_dir < 0) {
        m_error = EBADF;
        return false;
    }
    if (!IsPlainName(name) || !source || !*source) {
        m_error = EINVAL;
        return false;
    }
    Fd from(::open(ResolveOsPath(source).os.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (from.get() < 0 || ::fstat(from.get(), &info) != 0) return Fail();
    if (!S_ISREG(info.st_mode)) {
        m_error = EINVAL;
        return false;
    }
    Staged staged;
    staged.target = TargetName(name);
    staged.temporary = NewTemporaryName();
    Fd to(::openat(m_dir, staged.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (to.get() < 0) return Fail();
    bool whole =
        CopyAll(from.get(), to.get()) && ::fchmod(to.get(), info.st_mode & 07777) == 0 && ::fsync(to.get()) == 0;
    if (!whole) m_error = errno;
    if (!to.Close() && whole) {
        whole = false;
        m_error = errno;
    }
    if (!whole) {
        ::unlinkat(m_dir, staged.temporary.c_str(), 0);
        return false;
    }
    m_staged.push_back(std::move(staged));
    return true;
}

bool CFolderUpdate::Commit() {
    if (m_dir < 0) {
        m_error = EBADF;
        return false;
    }
    size_t done = 0;
    bool ok = true;
    m_failed = -1;
    for (; done < m_staged.size(); ++done) {
        Staged& staged = m_staged[done];
        // A second name keeps the old file (or link) until every new one is in place; the
        // rename then replaces the name alone, so whatever a link pointed at stays untouched.
        if (Exists(m_dir, staged.target)) {
            std::string backup = NewTemporaryName();
            if (::linkat(m_dir, staged.target.c_str(), m_dir, backup.c_str(), 0) != 0) {
                ok = Fail();
                break;
            }
            staged.backup = std::move(backup);
        }
        if (::renameat(m_dir, staged.temporary.c_str(), m_dir, staged.target.c_str()) != 0) {
            ok = Fail();
            break;
        }
        staged.temporary.clear();
    }
    if (!ok) {
        m_failed = static_cast<int>(done);
        for (size_t i = 0; i < done; ++i) {
            const Staged& staged = m_staged[i];
            if (!staged.backup.empty())
                ::renameat(m_dir, staged.backup.c_str(), m_dir, staged.target.c_str());
            else
                ::unlinkat(m_dir, staged.target.c_str(), 0);
        }
        for (size_t i = 0; i < done; ++i)
            m_staged[i].backup.clear();
    }
    RemoveTemporaries();
    ::fsync(m_dir);
    return ok;
}

void CFolderUpdate::Abort() { RemoveTemporaries(); }

void CFolderUpdate::RemoveTemporaries() {
    const int saved = errno;
    for (const Staged& staged : m_staged) {
        if (!staged.temporary.empty()) ::unlinkat(m_dir, staged.temporary.c_str(), 0);
        if (!staged.backup.empty()) ::unlinkat(m_dir, staged.backup.c_str(), 0);
    }
    m_staged.clear();
    errno = saved;
}
