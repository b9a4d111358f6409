/*
 * Checks how the folders offered to the user as drives are found: parsing a mount table given as
 * text, finding the home folder, and the list that starts with it. The parser gets a fixed table,
 * while the list is read from the machine the test runs on, so there the tests check what must
 * hold for any entry instead of exact paths.
 */
#include "platform/UserDrives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

std::vector<std::string> Strings(const CStringArray& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list[i].str());
    return out;
}

TEST(UserDrivesTest, MountTableGivesTheFoldersOfRealFileSystemsOnceEach) {
    const char* table = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                        "proc /proc proc rw,nosuid 0 0\n"
                        "sysfs /sys sysfs rw 0 0\n"
                        "tmpfs /run tmpfs rw 0 0\n"
                        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                        "devpts /dev/pts devpts rw 0 0\n"
                        "cgroup2 /mnt/cgroup cgroup2 rw 0 0\n"
                        "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                        "/dev/sda2 /home ext4 rw 0 0\n"
                        "tmpfs /tmp tmpfs rw 0 0\n"
                        "/dev/sda2 /home ext4 rw 0 0\n"
                        "broken-line-without-folder\n"
                        "server:/x relative nfs rw 0 0\n"
                        "/dev/sdc1 /runner\\134back ext4 rw 0 0";
    // Left out are the kernel's file systems, even one mounted under /mnt, whatever lies in /run,
    // the second /home, the line with one word and the folder that is not absolute. "/runner"
    // stays, since it shares just the letters of "/run". The table writes a space as \040 and a
    // backslash as \134, in octal.
    EXPECT_EQ(Strings(ParseMountPoints(table)),
              (std::vector<std::string>{"/", "/media/usb stick", "/home", "/tmp", "/runner\\back"}));
    EXPECT_TRUE(Strings(ParseMountPoints("")).empty());
}

TEST(UserDrivesTest, HomeFolderComesFromTheEnvironmentWithoutATrailingSlash) {
    EnvironmentGuard guard({"HOME"});
    TempFolder home;
    ::setenv("HOME", (home.Path() + "/").c_str(), 1);
    EXPECT_EQ(GetHomeFolder(), CString(home.Path().c_str()));
    // Without one, the user's password entry still knows it.
    ::unsetenv("HOME");
    const CString fromPasswd = GetHomeFolder();
    ASSERT_FALSE(fromPasswd.IsEmpty());
    EXPECT_EQ(fromPasswd[0], '/');
}

TEST(UserDrivesTest, DrivesStartWithTheHomeFolderAndAreWritableFoldersEachOnce) {
    EnvironmentGuard guard({"HOME"});
    TempFolder home;
    ::setenv("HOME", home.Path().c_str(), 1);
    const std::vector<std::string> drives = Strings(ListUserDrives());
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), home.Path());
    for (size_t i = 0; i < drives.size(); ++i) {
        struct stat info {};
        ASSERT_EQ(::stat(drives[i].c_str(), &info), 0) << drives[i];
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << drives[i];
        EXPECT_EQ(::access(drives[i].c_str(), W_OK), 0) << drives[i];
        // rfind with position 0 tests the start of the path and gives 0 when it begins with
        // "/proc".
        EXPECT_NE(drives[i].rfind("/proc", 0), 0u) << drives[i];
        // Compares with the entries before it, so each pair is looked at once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(drives[i], drives[j]);
    }
    // A home folder that is not there is not offered.
    ::setenv("HOME", (home / "gone").c_str(), 1);
    const std::vector<std::string> without = Strings(ListUserDrives());
    // The list may be empty if nothing else is writable, and front() must not be called then.
    EXPECT_TRUE(without.empty() || without.front() != home / "gone");
}

} // namespace
