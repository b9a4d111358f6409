#include "platform/FolderEntries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FolderEntriesTest, TellsFoldersLinksHiddenAndReadOnlyEntriesApartWithoutFollowingLinks) {
    TempFolder folder;
    folder.MakeFolder("plain");
    folder.MakeFolder(".hidden");
    folder.MakeFolder("locked");
    ASSERT_EQ(::chmod((folder / "locked").c_str(), 0555), 0);
    folder.WriteFile("file.txt", "x");
    ASSERT_EQ(::symlink((folder / "plain").c_str(), (folder / "link").c_str()), 0);
    ASSERT_EQ(::symlink("/nowhere", (folder / "dangling").c_str()), 0);
    folder.MakeFolder("日本語");

    struct Expected {
        std::string name;
        bool folder, link, hidden, readOnly;
    };
    const std::vector<Expected> expected = {
        {".hidden", true, false, true, false},    {"dangling", false, true, false, false},
        {"file.txt", false, false, false, false}, {"link", false, true, false, false},
        {"locked", true, false, false, true},     {"plain", true, false, false, false},
        {"日本語", true, false, false, false},
    };
    const std::vector<FolderEntry> entries = ListFolderEntries(folder.Path().c_str());
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, CString(expected[i].name.c_str())) << i;
        EXPECT_EQ(entries[i].folder, expected[i].folder) << expected[i].name;
        EXPECT_EQ(entries[i].link, expected[i].link) << expected[i].name;
        EXPECT_EQ(entries[i].hidden, expected[i].hidden) << expected[i].name;
        EXPECT_EQ(entries[i].readOnly, expected[i].readOnly) << expected[i].name;
    }
    ::chmod((folder / "locked").c_str(), 0755);
}

TEST(FolderEntriesTest, AFolderThatCannotBeReadHasNoEntries) {
    TempFolder folder;
    folder.WriteFile("file.txt", "x");
    EXPECT_TRUE(ListFolderEntries((folder / "missing").c_str()).empty());
    EXPECT_TRUE(ListFolderEntries((folder / "file.txt").c_str()).empty());
    EXPECT_TRUE(ListFolderEntries("").empty());
    EXPECT_TRUE(ListFolderEntries(nullptr).empty());
}

} // namespace
