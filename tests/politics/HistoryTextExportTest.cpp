// The battle-history text file: what it holds, that it follows the display mode, and that a write
// failing on the way leaves the file that was there and no scratch file beside it.
#include "politics/HistoryTextExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/ScratchWrite.h"
#include "tests/support/HistoryLogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

class HistoryTextExportTest : public ::testing::Test, protected HistoryLogFixture {
protected:
    std::string Path() const { return (std::filesystem::path(folder.Path()) / "out.txt").string(); }
    int FilesInFolder() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            ++count;
        return count;
    }

    TempFolder folder;
};

// Shift-JIS lines ended by CR LF, without a header; the open entry is left out.
TEST_F(HistoryTextExportTest, TheFileHoldsEveryClosedEntryInTheDisplayMode) {
    AddTurn(0, 2);
    AddTurn(5, 1, 13);
    AddOpenEntry(14);
    ASSERT_TRUE(HistoryTextExport::Export(m_log, Path().c_str()));
    const std::string normal = "\r\n1941年12月第1ターン\r\n　　日タイ同盟締結\r\n"
                               "\r\n　　日タイ同盟締結\r\n"
                               "\r\n1941年12月第6ターン\r\n　　ソ連国交断絶\r\n";
    EXPECT_EQ(folder.ReadFile("out.txt"), normal);

    // Ships only: the entries show nothing, each turn's date block stays.
    m_header.m_nHistoryDisplay = 1;
    ASSERT_TRUE(HistoryTextExport::Export(m_log, Path().c_str()));
    EXPECT_EQ(folder.ReadFile("out.txt"), "\r\n1941年12月第1ターン\r\n\r\n1941年12月第6ターン\r\n");
    EXPECT_EQ(FilesInFolder(), 1) << "no scratch file left beside it";
}

TEST_F(HistoryTextExportTest, AnEmptyLogGivesAnEmptyFile) {
    folder.WriteFile("out.txt", "old");
    ASSERT_TRUE(HistoryTextExport::Export(m_log, Path().c_str()));
    EXPECT_EQ(folder.ReadFile("out.txt"), "");
}

// The old file stays whole when the writing breaks off half-way or the scratch file cannot be made.
TEST_F(HistoryTextExportTest, AFailedWriteLeavesTheOldFileAsItWas) {
    folder.WriteFile("out.txt", "the previous export\r\n");
    const bool written = WriteThroughScratch(Path().c_str(), [](CArchive& ar) {
        // Past the archive's buffer, so some of it reaches the scratch file before the failure.
        const std::string chunk(10000, 'x');
        ar.Write(chunk.data(), static_cast<unsigned int>(chunk.size()));
        throw CArchiveException(CArchiveException::genericException);
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.ReadFile("out.txt"), "the previous export\r\n");
    EXPECT_EQ(FilesInFolder(), 1) << "the scratch file is gone";

    // A folder that does not exist: nothing is written anywhere.
    EXPECT_FALSE(
        HistoryTextExport::Export(m_log, (std::filesystem::path(folder.Path()) / "none" / "out.txt").string().c_str()));
    EXPECT_FALSE(HistoryTextExport::Export(m_log, ""));
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(HistoryTextExportTest, TheFileNameAndTheQuestion) {
    EXPECT_EQ(HistoryTextExport::PathIn("/home/u/Desktop"), "/home/u/Desktop/戦闘履歴.TXT");
    EXPECT_EQ(HistoryTextExport::PathIn("/game/"), "/game/戦闘履歴.TXT");
    EXPECT_EQ(HistoryTextExport::QuestionText("/home/u/Desktop"),
              "フォルダ/home/u/Desktopへ戦闘履歴テキストファイル\n「戦闘履歴.TXT」を出力しますよろしいですか？");
}

} // namespace
