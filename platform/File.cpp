/*
 * Reads and writes files through plain POSIX descriptors with no buffer in between, and offers the
 * same interface over a byte vector in memory. CFile lets the system keep the position, so Read,
 * Write and Seek act on the descriptor directly and Flush has only the system's own cache to push
 * out; CMemFile keeps its position itself. A file is replaced whole in this order:
 * OpenScratchBeside, Write, Flush, Close, then ReplaceWithScratch. Close throws when the system
 * reports an error, while Abort drops the descriptor silently.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/FileSystem.h"
#include "platform/OsPath.h"
#include "platform/RegularFile.h"

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

[[noreturn]] void ThrowOsError(int osError, const CString& path) {
    throw CFileException(CFileException::OsErrorToCause(osError), osError, path);
}

} // namespace

CFile::CFile(const char* path, unsigned int flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

// A destructor must not throw, so it uses Abort; whoever needs to hear of a failed close calls
// Close first.
CFile::~CFile() { CFile::Abort(); }

bool CFile::Open(const char* path, unsigned int flags, CFileException* error) {
    Abort();
    auto fail = [&](int cause, int osError) {
        if (error) *error = CFileException(cause, osError, path);
        return false;
    };
    if (!path || !*path) return fail(CFileException::badPath, ENOENT);

    int osFlags = O_CLOEXEC;
    // The low two bits are the access mode, and 3 names none. For modeCreate | modeWrite, 0x1001,
    // they give 1: O_WRONLY, to which O_CREAT and O_TRUNC are added below.
    switch (flags & 0x3) {
    case modeRead:
        osFlags |= O_RDONLY;
        break;
    case modeWrite:
        osFlags |= O_WRONLY;
        break;
    case modeReadWrite:
        osFlags |= O_RDWR;
        break;
    default:
        return fail(CFileException::genericException, EINVAL);
    }
    if (flags & modeCreate) {
        osFlags |= O_CREAT;
        if (!(flags & modeNoTruncate)) osFlags |= O_TRUNC;
    }

    // Resolving for writing too: saving over "Save1.DAT" must replace that file, not add "save1.dat".
    ResolvedPath resolved = ResolveOsPath(path);
    // Only a regular file: a FIFO named like a save would hang the game, a folder or a device read oddly.
    int fd = OpenRegularFile(resolved.os.c_str(), osFlags);
    if (fd < 0) {
        int osError = errno;
        bool notAFile = osError == EISDIR || osError == EINVAL;
        return fail(notAFile ? CFileException::accessDenied : CFileException::OsErrorToCause(osError), osError);
    }
    m_fd = fd;
    // Set only on success: after a failed Open the object is closed but still holds the earlier
    // name.
    m_strFilePath = resolved.name;
    return true;
}

unsigned int CFile::Read(void* buffer, unsigned int count) {
    auto* out = static_cast<unsigned char*>(buffer);
    unsigned int done = 0;
    // One read may deliver less than asked before the end, so it is repeated. With 60 bytes left
    // and 100 asked, the first call may give 60, the next gives 0, and 60 is returned.
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowOsError(errno, m_strFilePath);
        }
        if (n == 0) break;
        done += static_cast<unsigned int>(n);
    }
    return done;
}

// Repeats until all bytes are taken, as one write may take only some. When it throws, the bytes
// already taken stay in the file and the position has moved past them.
void CFile::Write(const void* buffer, unsigned int count) {
    const auto* in = static_cast<const unsigned char*>(buffer);
    unsigned int done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowOsError(errno, m_strFilePath);
        }
        // A write that takes nothing and reports no error can only mean there is no room.
        if (n == 0) throw CFileException(CFileException::diskFull, ENOSPC, m_strFilePath);
        done += static_cast<unsigned int>(n);
    }
}

std::uint64_t CFile::Seek(std::int64_t offset, int from) {
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
    if (whence < 0) throw CFileException(CFileException::badSeek, EINVAL, m_strFilePath);
    off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        int osError = errno;
        if (osError == EINVAL || osError == ESPIPE)
            throw CFileException(CFileException::badSeek, osError, m_strFilePath);
        ThrowOsError(osError, m_strFilePath);
    }
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetPosition() const {
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0) ThrowOsError(errno, m_strFilePath);
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetLength() const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) ThrowOsError(errno, m_strFilePath);
    return static_cast<std::uint64_t>(info.st_size);
}

void CFile::Flush() {
    if (m_fd < 0) return;
    // Pipes and terminals cannot be synced and have nothing to lose.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) ThrowOsError(errno, m_strFilePath);
}

void CFile::Close() {
    if (m_fd < 0) return;
    int fd = m_fd;
    // Cleared before closing: if the error below throws, the destructor must not close the same
    // number again, as it may by then belong to another file.
    m_fd = -1;
    // On Linux the descriptor is gone even when close reports EINTR; only real errors count.
    if (::close(fd) != 0 && errno != EINTR) ThrowOsError(errno, m_strFilePath);
}

bool CFile::OpenScratchBeside(const char* path, CFileException* error) {
    Abort();
    if (!path || !*path) {
        if (error) *error = CFileException(CFileException::badPath, ENOENT, path);
        return false;
    }
    ResolvedPath resolved = ResolveOsPath(path);
    std::string created;
    int fd = CreateUniqueSibling(resolved.os, created);
    if (fd < 0) {
        int osError = errno;
        if (error) *error = CFileException(CFileException::OsErrorToCause(osError), osError, path);
        return false;
    }
    m_fd = fd;
    // The added ending is plain ASCII, the same in the game's names as in the system's.
    m_strFilePath = resolved.name + CString(created.substr(resolved.os.size()).c_str());
    return true;
}

// Flush and Close the scratch file before calling this, or the rename may reach the disk ahead of
// the contents.
bool ReplaceWithScratch(const char* scratch, const char* path) {
    if (!RenameFilePath(scratch, path)) return false;
    // The rename is lasting only once the folder is on the disk; the save is there either way.
    SyncFolderOf(ResolveOsPath(path).os);
    return true;
}

void CFile::Abort() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

CMemFile::CMemFile(const void* data, size_t size) {
    if (data && size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_data.assign(bytes, bytes + size);
    }
}

bool CMemFile::Open(const char* path, unsigned int, CFileException* error) {
    // Memory has no name to open; the bytes come from the constructor or from writing.
    if (error) *error = CFileException(CFileException::genericException, EINVAL, path);
    return false;
}

unsigned int CMemFile::Read(void* buffer, unsigned int count) {
    // Seek may have gone past the end; without this test the subtraction below would wrap round.
    // With 10 bytes, position 8 and count 5, n is 2.
    if (m_pos >= m_data.size()) return 0;
    size_t n = std::min<size_t>(count, m_data.size() - m_pos);
    std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return static_cast<unsigned int>(n);
}

void CMemFile::Write(const void* buffer, unsigned int count) {
    if (count == 0) return;
    // Bytes before the end are overwritten in place. With 4 bytes, position 6 and count 3, endPos
    // is 9: resize fills bytes 4 and 5 with zeros and the copy fills 6 to 8.
    size_t endPos = m_pos + count;
    if (endPos > m_data.size()) {
        try {
            m_data.resize(endPos);
        } catch (const std::bad_alloc&) {
            throw CFileException(CFileException::diskFull, ENOMEM);
        } catch (const std::length_error&) { throw CFileException(CFileException::diskFull, ENOMEM); }
    }
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos = endPos;
}

std::uint64_t CMemFile::Seek(std::int64_t offset, int from) {
    std::int64_t base = from == begin     ? 0
                        : from == current ? static_cast<std::int64_t>(m_pos)
                        : from == end     ? static_cast<std::int64_t>(m_data.size())
                                          : -1;
    std::int64_t pos = 0;
    // An unknown from, a sum that overflows and a position before the start are refused with m_pos
    // unchanged. With 10 bytes, -3 from the end gives 7, while -11 gives -1 and throws.
    if (base < 0 || __builtin_add_overflow(base, offset, &pos) || pos < 0)
        throw CFileException(CFileException::badSeek, EINVAL);
    m_pos = static_cast<size_t>(pos);
    return static_cast<std::uint64_t>(pos);
}
