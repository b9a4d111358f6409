#include "platform/File.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/FifoFeeder.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

int FileCause(const std::function<void()>& action) {
    try {
        action();
    } catch (const CFileException& e) { return e.m_cause; }
    return CFileException::none;
}

std::string ReadAll(CFile& file) {
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    bytes.resize(file.Read(bytes.data(), static_cast<unsigned int>(bytes.size())));
    return bytes;
}

} // namespace

TEST(FileTest, OpenFailuresReportTheirCause) {
    TempFolder folder;
    folder.WriteFile("plain.txt", "x");
    folder.MakeFolder("Data");
    struct Case {
        const char* relative;
        unsigned int flags;
        int cause;
        int osError;
    };
    const Case cases[] = {
        {"missing.dat", CFile::modeRead, CFileException::fileNotFound, ENOENT},
        {"missing.dat", CFile::modeWrite, CFileException::fileNotFound, ENOENT},
        {"nofolder/x.dat", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound, ENOENT},
        {"plain.txt/x.dat", CFile::modeRead, CFileException::badPath, ENOTDIR},
        // Windows refuses to open a folder as a file; Linux would allow it for reading.
        {"Data", CFile::modeRead, CFileException::accessDenied, EISDIR},
        {"Data", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const std::string path = folder / c.relative;
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path.c_str(), c.flags, &error));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_lOsError, c.osError);
        EXPECT_EQ(error.m_strFileName, path.c_str());
        EXPECT_EQ(FileCause([&] { CFile thrown(path.c_str(), c.flags); }), c.cause);
    }
}

// A FIFO, a device or a link to one where a file should be is refused at once; a link to a regular
// file is followed, since a player's folder may hold those.
TEST(FileTest, OpensOnlyRegularFiles) {
    TempFolder folder;
    folder.WriteFile("plain.txt", "plain");
    FifoFeeder fifo(folder / "kvr1.save", "bytes", '\n');
    ASSERT_EQ(::symlink((folder / "kvr1.save").c_str(), (folder / "tofifo").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", (folder / "todevice").c_str()), 0);
    ASSERT_EQ(::symlink((folder / "plain.txt").c_str(), (folder / "toplain").c_str()), 0);
    const struct {
        const char* relative;
        unsigned int flags;
    } refused[] = {
        {"kvr1.save", CFile::modeRead},     {"kvr1.save", CFile::modeCreate | CFile::modeWrite},
        {"tofifo", CFile::modeRead},        {"todevice", CFile::modeRead},
        {"todevice", CFile::modeReadWrite},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.relative);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open((folder / c.relative).c_str(), c.flags, &error));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        EXPECT_EQ(error.m_lOsError, EINVAL);
    }
    CFile linked;
    ASSERT_TRUE(linked.Open((folder / "toplain").c_str(), CFile::modeRead));
    EXPECT_EQ(ReadAll(linked), "plain");
}

// A scratch file gets a name of its own beside the target, even where earlier scratch names are
// taken or are links, and writes nothing through them; replacing puts it in the target's place.
TEST(FileTest, ScratchFilesAreNewAndReplaceTheTarget) {
    TempFolder folder;
    folder.WriteFile("kvr1.save", "old");
    folder.WriteFile("outside/victim", "victim");
    const std::string target = folder / "kvr1.save";
    CFile first;
    ASSERT_TRUE(first.OpenScratchBeside(target.c_str()));
    CFile second;
    ASSERT_TRUE(second.OpenScratchBeside(target.c_str()));
    EXPECT_NE(first.GetFilePath(), second.GetFilePath());
    EXPECT_EQ(std::string(first.GetFilePath()).rfind(target + ".tmp", 0), 0u) << first.GetFilePath();
    second.Close();
    ::unlink(second.GetFilePath());
    first.Write("new", 3);
    first.Close();
    EXPECT_TRUE(ReplaceWithScratch(first.GetFilePath(), target.c_str()));
    EXPECT_EQ(folder.ReadFile("kvr1.save"), "new");
    EXPECT_NE(::access(first.GetFilePath(), F_OK), 0);
    EXPECT_FALSE(ReplaceWithScratch(first.GetFilePath(), target.c_str()));
    EXPECT_EQ(folder.ReadFile("kvr1.save"), "new");
    EXPECT_EQ(folder.ReadFile("outside/victim"), "victim");
    EXPECT_FALSE(CFile().OpenScratchBeside((folder / "nofolder/x.save").c_str()));
}

TEST(FileTest, WritesReadsAndSeeks) {
    TempFolder folder;
    const std::string path = folder / "seek.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);

    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    EXPECT_EQ(file.Seek(-1, CFile::current), 6u);
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);

    file.Close();
    EXPECT_FALSE(file.IsOpen());
    file.Close(); // a second close does nothing
}

TEST(FileTest, CreateTruncatesUnlessTold) {
    TempFolder folder;
    struct Case {
        unsigned int flags;
        const char* after;
    };
    const Case cases[] = {
        {CFile::modeCreate | CFile::modeWrite, "XY"},
        {CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, "XYcdef"},
        {CFile::modeWrite, "XYcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        folder.WriteFile("data.bin", "abcdef");
        CFile file((folder / "data.bin").c_str(), c.flags);
        file.Write("XY", 2);
        file.Close();
        EXPECT_EQ(folder.ReadFile("data.bin"), c.after);
    }
    // Keeping the old bytes still creates a file that is not there yet.
    CFile created((folder / "new.bin").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(created.GetLength(), 0u);
}

TEST(FileTest, OpensNamesWrittenInAnotherCase) {
    TempFolder folder;
    folder.WriteFile("Data/GndMap1.bmp", "BM");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "data/GNDMAP1.BMP").c_str(), CFile::modeRead));
    EXPECT_EQ(file.GetFilePath(), (folder / "Data/GndMap1.bmp").c_str());
    EXPECT_EQ(ReadAll(file), "BM");
}

TEST(FileTest, WriteFailuresThrow) {
    // /dev/full takes no bytes: every write fails with "no space". Open refuses devices, so the
    // file is handed the descriptor.
    struct DescriptorFile : CFile {
        explicit DescriptorFile(int fd) { m_fd = fd; }
    };
    const int fullFd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fullFd, 0);
    DescriptorFile full(fullFd);
    EXPECT_EQ(FileCause([&] { full.Write("x", 1); }), CFileException::diskFull);

    TempFolder folder;
    folder.WriteFile("read.txt", "abc");
    CFile readOnly((folder / "read.txt").c_str(), CFile::modeRead);
    EXPECT_NE(FileCause([&] { readOnly.Write("x", 1); }), CFileException::none);
    EXPECT_EQ(folder.ReadFile("read.txt"), "abc");
}

TEST(FileTest, ClosedFileRefusesWork) {
    CFile file;
    char byte = 0;
    EXPECT_EQ(FileCause([&] { file.Read(&byte, 1); }), CFileException::invalidFile);
    EXPECT_EQ(FileCause([&] { file.Write(&byte, 1); }), CFileException::invalidFile);
    file.Abort();
    file.Close();
}

TEST(FileTest, MemFileGrowsAndReadsBack) {
    CMemFile file;
    file.Write("abc", 3);
    EXPECT_EQ(file.Seek(5, CFile::begin), 5u);
    file.Write("Z", 1);
    const std::vector<unsigned char> expected = {'a', 'b', 'c', 0, 0, 'Z'};
    EXPECT_EQ(file.GetData(), expected);

    char buffer[8] = {};
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.Seek(100, CFile::begin), 100u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    EXPECT_EQ(FileCause([&] { file.Seek(-7, CFile::end); }), CFileException::badSeek);

    CFileException error;
    EXPECT_FALSE(file.Open("anything", CFile::modeRead, &error));
}

TEST(FileTest, ErrnoMapsToCauses) {
    const std::pair<int, int> cases[] = {
        {ENOENT, CFileException::fileNotFound},     {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},      {ENOSPC, CFileException::diskFull},
        {EMFILE, CFileException::tooManyOpenFiles}, {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},    {EIO, CFileException::genericException},
    };
    for (auto [osError, cause] : cases)
        EXPECT_EQ(CFileException::OsErrorToCause(osError), cause) << osError;
}

TEST(FileTest, ErrorMessageNamesTheFile) {
    EXPECT_EQ(CFileException(CFileException::fileNotFound, ENOENT, "kvrsnr1.snr").GetErrorMessage(),
              "kvrsnr1.snr が見つかりません。");
    EXPECT_EQ(CFileException(CFileException::diskFull).GetErrorMessage(),
              "ディスクがいっぱいのため 名前のないファイル に書き込めません。");
    // A '%' in a file name is text, not a format.
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile, "100%s.dat").GetErrorMessage(),
              "100%s.dat の終わりを越えて読み込もうとしました。");
}
