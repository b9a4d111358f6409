#pragma once
// CFile over a POSIX file, and CMemFile over memory. Errors throw CFileException, except Open,
// which reports failure by its result. Paths use '/'; opening goes through the case-insensitive
// resolver (platform/FileSystem.h), since the game's file names mix cases.
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Object.h"
#include "platform/String.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : unsigned int {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Throws CFileException when the file cannot be opened.
    CFile(const char* path, unsigned int flags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual bool Open(const char* path, unsigned int flags, CFileException* error = nullptr);
    // Opens for writing a new file beside path under a name not yet taken (GetFilePath tells it),
    // created exclusively and never through a link: where a whole file is written before it
    // replaces path.
    bool OpenScratchBeside(const char* path, CFileException* error = nullptr);
    // Returns the bytes read; fewer than asked only at the end of the file.
    virtual unsigned int Read(void* buffer, unsigned int count);
    virtual void Write(const void* buffer, unsigned int count);
    virtual std::uint64_t Seek(std::int64_t offset, int from);
    std::uint64_t SeekToBegin() { return Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void Flush();
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    bool IsOpen() const { return m_fd >= 0; }
    const CString& GetFilePath() const { return m_strFilePath; }

protected:
    int m_fd = -1;
    CString m_strFilePath;
};

// Renames a finished scratch file (CFile::OpenScratchBeside) over path and forces the rename to
// the disk. False when the rename fails; the scratch file is then left in place.
bool ReplaceWithScratch(const char* scratch, const char* path);

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    // Starts with a copy of the bytes, positioned at the start.
    CMemFile(const void* data, size_t size);

    bool Open(const char* path, unsigned int flags, CFileException* error = nullptr) override;
    unsigned int Read(void* buffer, unsigned int count) override;
    void Write(const void* buffer, unsigned int count) override;
    std::uint64_t Seek(std::int64_t offset, int from) override;
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_data.size(); }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}
    const std::vector<unsigned char>& GetData() const { return m_data; }

private:
    std::vector<unsigned char> m_data;
    size_t m_pos = 0;
};
