#include "platform/FolderListing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/OsPath.h"
#include "tests/support/TempFolder.h"

namespace {

class KeptFolderListingTest : public ::testing::Test {
protected:
    void TearDown() override { KeepFolderListing(""); }
    // The path of a name in the kept folder, as the game writes it.
    std::string In(const char* name) const { return m_folder / "game" + "/" + name; }
    void Keep() {
        m_folder.MakeFolder("game");
        KeepFolderListing((m_folder / "game").c_str());
    }
    std::string Resolved(const char* name) const { return ResolvePath(In(name).c_str()).str(); }
    void Write(const char* name, const std::string& bytes) const {
        m_folder.WriteFile(std::string("game/") + name, bytes);
    }

    TempFolder m_folder;
};

TEST_F(KeptFolderListingTest, NamesResolveFromTheListingAndFollowAddedAndRemovedFiles) {
    m_folder.MakeFolder("game");
    Write("Pic1.BMP", "a");
    Write("SAVE/Kvr1.save", "s");
    Keep();
    EXPECT_EQ(Resolved("pic1.bmp"), In("Pic1.BMP"));
    EXPECT_EQ(Resolved("save/KVR1.SAVE"), In("SAVE/Kvr1.save")) << "below the folder, the walk as before";
    EXPECT_FALSE(FileExists(In("pic2.bmp").c_str()));
    EXPECT_EQ(Resolved("pic3.bmp"), In("pic3.bmp")) << "a miss keeps the name as written";
    EXPECT_EQ(KeptFolderListingReads(), 1) << "the misses were answered from the listing";

    Write("PIC2.bmp", "b");
    EXPECT_EQ(Resolved("pic2.bmp"), In("PIC2.bmp")) << "a file added to the folder is found";
    EXPECT_TRUE(FileExists(In("pic2.bmp").c_str()));
    std::filesystem::remove(In("Pic1.BMP"));
    EXPECT_EQ(Resolved("pic1.bmp"), In("pic1.bmp")) << "a removed file is a miss";
    EXPECT_FALSE(FileExists(In("Pic1.BMP").c_str()));
    EXPECT_EQ(KeptFolderListingReads(), 1) << "the added and the removed file were taken from the reports";
}

TEST_F(KeptFolderListingTest, AFileWrittenAsAScratchFileAndRenamedIsTakenFromTheReportsWithoutAScan) {
    m_folder.MakeFolder("game");
    Write("kvr1.save", "1234");
    Keep();
    FileStamp stamp;
    ASSERT_TRUE(GetFileStamp(In("KVR1.SAVE").c_str(), stamp));
    EXPECT_EQ(stamp.size, 4);
    EXPECT_EQ(Resolved("new.bmp"), In("new.bmp"));

    // Saved as the game saves: a scratch file beside, written, renamed over the old one.
    Write("kvr1.save.tmp", "123456");
    ASSERT_EQ(std::rename(In("kvr1.save.tmp").c_str(), In("kvr1.save").c_str()), 0);
    ASSERT_TRUE(GetFileStamp(In("KVR1.SAVE").c_str(), stamp));
    EXPECT_EQ(stamp.size, 6);
    EXPECT_EQ(Resolved("KVR1.SAVE.TMP"), In("KVR1.SAVE.TMP")) << "the scratch file is gone";
    EXPECT_FALSE(FileExists(In("kvr1.save.tmp").c_str()));

    // A name missed before is found once its file comes.
    Write("NEW.bmp", "n");
    EXPECT_EQ(Resolved("new.bmp"), In("NEW.bmp"));
    std::filesystem::rename(In("NEW.bmp"), In("New2.bmp"));
    EXPECT_EQ(Resolved("new.bmp"), In("new.bmp"));
    EXPECT_EQ(Resolved("NEW2.BMP"), In("New2.bmp"));
    EXPECT_EQ(KeptFolderListingReads(), 1);
}

TEST_F(KeptFolderListingTest, ALookupTakesTheReportsOnceAndTheListingAnswersAsOfThen) {
    m_folder.MakeFolder("game");
    Write("a.bmp", "a");
    Keep();
    FileStamp stamp;
    int checks = KeptFolderListingChecks();
    EXPECT_EQ(Resolved("A.BMP"), In("a.bmp"));
    EXPECT_EQ(KeptFolderListingChecks() - checks, 1) << "a name looked up";
    checks = KeptFolderListingChecks();
    EXPECT_EQ(Resolved("b.bmp"), In("b.bmp"));
    EXPECT_EQ(KeptFolderListingChecks() - checks, 1) << "a miss";
    checks = KeptFolderListingChecks();
    ASSERT_TRUE(GetFileStamp(In("A.BMP").c_str(), stamp));
    EXPECT_EQ(KeptFolderListingChecks() - checks, 1) << "a name looked up and its stamp";

    // Within one lookup the listing answers as of its start; the next lookup sees the change.
    CFolderListing listing;
    ASSERT_TRUE(listing.Watch(m_folder / "game"));
    ASSERT_TRUE(listing.IsWatching());
    EXPECT_FALSE(listing.Has("b.bmp"));
    Write("b.bmp", "b");
    EXPECT_FALSE(listing.Has("b.bmp"));
    EXPECT_EQ(listing.Find("B.BMP"), nullptr);
    EXPECT_EQ(listing.Reads(), 1);
    ASSERT_TRUE(listing.IsWatching());
    EXPECT_TRUE(listing.Has("b.bmp"));
    ASSERT_NE(listing.Find("B.BMP"), nullptr);
    EXPECT_EQ(listing.Find("B.BMP")->os, "b.bmp");
    EXPECT_EQ(listing.Reads(), 1) << "the added file was taken from the reports";
    EXPECT_EQ(listing.Checks(), 2);
}

TEST_F(KeptFolderListingTest, AFolderRemovedAndMadeAgainIsReadAfresh) {
    m_folder.MakeFolder("game");
    Write("x.bmp", "x");
    Keep();
    EXPECT_EQ(Resolved("X.BMP"), In("x.bmp"));
    std::filesystem::remove_all(m_folder / "game");
    Write("Y.bmp", "y");
    EXPECT_EQ(Resolved("y.bmp"), In("Y.bmp"));
    EXPECT_EQ(Resolved("X.BMP"), In("X.BMP"));
}

TEST_F(KeptFolderListingTest, AFileRewrittenOrReplacedHasANewStamp) {
    m_folder.MakeFolder("game");
    Write("a.bmp", "1234");
    Keep();
    FileStamp stamp;
    ASSERT_TRUE(GetFileStamp(In("A.BMP").c_str(), stamp));
    EXPECT_EQ(stamp.size, 4);

    std::ofstream(In("a.bmp"), std::ios::binary | std::ios::app) << "56";
    ASSERT_TRUE(GetFileStamp(In("a.bmp").c_str(), stamp));
    EXPECT_EQ(stamp.size, 6) << "written in place";

    // Replaced by one of the same size and an older time, as an updater would.
    Write("a.new", "abcdef");
    const timespec times[2] = {{1000, 0}, {1000, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, In("a.new").c_str(), times, 0), 0);
    ASSERT_EQ(std::rename(In("a.new").c_str(), In("a.bmp").c_str()), 0);
    ASSERT_TRUE(GetFileStamp(In("a.bmp").c_str(), stamp));
    EXPECT_EQ(stamp.size, 6);
    EXPECT_EQ(stamp.modifiedNs, 1000000000500);

    // Written again within one tick of the clock: the same size and time, yet another stamp.
    const FileStamp replaced = stamp;
    std::ofstream(In("a.bmp"), std::ios::binary | std::ios::trunc) << "ABCDEF";
    ASSERT_EQ(::utimensat(AT_FDCWD, In("a.bmp").c_str(), times, 0), 0);
    ASSERT_TRUE(GetFileStamp(In("a.bmp").c_str(), stamp));
    EXPECT_EQ(stamp.size, replaced.size);
    EXPECT_EQ(stamp.modifiedNs, replaced.modifiedNs);
    EXPECT_NE(stamp, replaced);

    // A link is taken as its file; a link put in its place is another file.
    m_folder.WriteFile("outside.bmp", "123");
    m_folder.WriteFile("outside2.bmp", "1234");
    std::filesystem::create_symlink(m_folder / "outside.bmp", In("link.bmp"));
    ASSERT_TRUE(GetFileStamp(In("link.bmp").c_str(), stamp));
    EXPECT_EQ(stamp.size, 3);
    std::filesystem::remove(In("link.bmp"));
    std::filesystem::create_symlink(m_folder / "outside2.bmp", In("link.bmp"));
    ASSERT_TRUE(GetFileStamp(In("link.bmp").c_str(), stamp));
    EXPECT_EQ(stamp.size, 4);

    EXPECT_FALSE(GetFileStamp(In("missing.bmp").c_str(), stamp));
    m_folder.MakeFolder("game/folder.bmp");
    EXPECT_FALSE(GetFileStamp(In("folder.bmp").c_str(), stamp)) << "a folder has no stamp";
}

TEST(FolderListingChoice, AnExactNameGoesBeforeOneOfAnotherCaseAndTheFirstInNameOrderAmongEquals) {
    const std::vector<ListedName> entries = {{"b", "File.TXT"}, {"a", "FILE.txt"}, {"c", "file.txt"}};
    const struct {
        const char* name;
        const char* os; // null: no entry
    } cases[] = {{"file.txt", "c"}, {"FILE.TXT", "a"}, {"File.TXT", "b"}, {"fil.txt", nullptr}};
    for (const auto& c : cases) {
        const ListedName* found = ChooseListedName(entries, c.name);
        if (!c.os) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->os, c.os) << c.name;
        }
    }
}

} // namespace
