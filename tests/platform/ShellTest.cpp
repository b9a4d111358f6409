/*
 * Runs ShellOpen against a real script and checks how GetDesktopPath chooses a folder. In the
 * opener tests, the script inherits a pipe and reports its process id and arguments, so a test
 * sees the exact bytes that arrived and whether anything started. The desktop tests build a home
 * folder of their own, point HOME and XDG_CONFIG_HOME at it and compare the path that comes back.
 * The opener, the current folder and the environment belong to the whole process, so the fixture
 * and EnvironmentValue undo their changes when a test ends.
 */
#include "platform/Shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// In C++20 a u8 literal is char8_t and does not convert to std::string. The cast only relabels the
// bytes, which must end in a NUL.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Sets or clears an environment variable for one test and puts back what was there.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, because setenv may overwrite or free the text
        // getenv points to.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentValue() {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a later change.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::string m_name;
    // Empty means the variable was not set, which differs from set to "": the destructor unsets it
    // in the first case and sets "" in the second.
    std::optional<std::string> m_old;
};

// Stands in for xdg-open: a script that writes its process id and each argument, NUL-ended, into
// a pipe the test holds. Reading the pipe to its end waits for exactly as long as the script
// runs, and an opener that never started leaves it empty at once.
class ShellOpenTest : public ::testing::Test {
protected:
    struct Outcome {
        bool opened = false;
        std::vector<std::string> recorded; // the recorder's process id, then its arguments
    };

    void SetUp() override {
        m_savedFolder = std::filesystem::current_path();
        // The script need not exist yet: Open writes it anew for each call.
        SetShellOpener(Recorder().c_str());
    }
    void TearDown() override {
        SetShellOpener(nullptr);
        // One test makes m_folder the current folder, and later tests must not inherit that.
        std::filesystem::current_path(m_savedFolder);
    }

    std::string Recorder() const { return m_folder / "recorder"; }

    // Runs ShellOpen once on the argument and returns its answer with what the recorder wrote. The
    // loop that reads the pipe is also the wait for the detached script, which the test could not
    // wait for as a child.
    Outcome Open(const char* argument) {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        // The descriptor number is part of the script, so it can be written only once the pipe
        // exists: with fds[1] == 6 it redirects to /dev/fd/6. pipe() leaves close-on-exec off,
        // which lets the script inherit that end.
        m_folder.WriteFile("recorder",
                           "#!/bin/sh\nprintf '%s\\0' \"$$\" \"$@\" > /dev/fd/" + std::to_string(fds[1]) + "\n");
        ::chmod(Recorder().c_str(), 0755);
        Outcome outcome;
        // Our own write end has to stay open during the call, to be inherited, and be closed
        // before reading: read() reports the end only when no process holds a write end, so the
        // loop below would otherwise block forever.
        outcome.opened = ShellOpen(argument);
        ::close(fds[1]);
        std::string bytes;
        char buffer[256];
        ssize_t got;
        // Zero is the end of the pipe. An interrupted read is retried; another error ends the loop
        // with the bytes read so far.
        while ((got = ::read(fds[0], buffer, sizeof(buffer))) != 0) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
        ::close(fds[0]);
        // Splits at the NULs: "1234\0a b\0" has 9 bytes and gives "1234" (0 to 4) and "a b" (5 to
        // 8), then start is 9 and the loop stops. An empty argument is kept as an empty string,
        // and so is a last piece without its NUL.
        for (size_t start = 0; start < bytes.size();) {
            size_t end = bytes.find('\0', start);
            if (end == std::string::npos) end = bytes.size();
            outcome.recorded.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return outcome;
    }

    TempFolder m_folder;
    std::filesystem::path m_savedFolder;
};

} // namespace

// The texts hold blanks, quotes, wildcards and command substitutions. Had a shell evaluated one of
// the touch commands, the file trap would exist at the end.
TEST_F(ShellOpenTest, ArgumentArrivesAsOneLiteralArgument) {
    const std::string trap = m_folder / "trap";
    struct Case {
        std::string given;    // CP932
        std::string expected; // UTF-8
    };
    const Case cases[] = {
        {"advice.html", "advice.html"},
        {"https://example.com/page?a=1&b=2#top", "https://example.com/page?a=1&b=2#top"},
        {"; rm -rf x", "; rm -rf x"},
        {"$(touch " + trap + ")", "$(touch " + trap + ")"},
        {"`touch " + trap + "` && touch " + trap + " | cat", "`touch " + trap + "` && touch " + trap + " | cat"},
        {"it's \"quoted\" \\ $HOME *", "it's \"quoted\" \\ $HOME *"},
        {"a b  c\tpage.html", "a b  c\tpage.html"},
        {"line\nbreak", "line\nbreak"},
        {"東京 の資料 ﾊﾟﾗｵ.html", Utf8(u8"東京 の資料 ﾊﾟﾗｵ.html")},
        {"/tmp/表ソ.html", Utf8(u8"/tmp/表ソ.html")}, // both end in the trail byte 0x5C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Outcome outcome = Open(c.given.c_str());
        EXPECT_TRUE(outcome.opened);
        // Two entries are the process id and one argument; a text split at its blanks would give
        // more. The assertion also guards the index below.
        ASSERT_EQ(outcome.recorded.size(), 2u);
        EXPECT_EQ(outcome.recorded[1], c.expected);
    }
    EXPECT_FALSE(std::filesystem::exists(trap)) << "some text reached a shell";
}

// waitpid answers ECHILD for a process that is not the caller's child, whereas a child of ours
// would give its id or 0. The last call asks about any child: 0 or -1 passes, while a process id
// would mean that an ended child was still unreaped.
TEST_F(ShellOpenTest, OpenerIsNeitherOurChildNorLeftAZombie) {
    Outcome outcome = Open("advice.html");
    ASSERT_TRUE(outcome.opened);
    ASSERT_EQ(outcome.recorded.size(), 2u);
    const pid_t opener = static_cast<pid_t>(std::stol(outcome.recorded[0]));
    // Our own child would stay a zombie until we reaped it; the detached opener is none of ours.
    errno = 0;
    EXPECT_EQ(::waitpid(opener, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    // The intermediate child has been reaped already.
    EXPECT_LE(::waitpid(-1, nullptr, WNOHANG), 0);
}

// An opener would take a leading '-' for an option. A name that exists in the current folder is
// therefore passed as "./-page.html", and one that does not exist is refused.
TEST_F(ShellOpenTest, LeadingDashOnlyAsAFileInFrontOfWhichGoesDotSlash) {
    // The names are relative, so they are found only if the test's folder is the current one.
    std::filesystem::current_path(m_folder.Path());
    m_folder.WriteFile("-page.html", "<html></html>");
    m_folder.MakeFolder("--folder");
    struct Case {
        const char* given;
        const char* expected; // null: refused, nothing started
    };
    const Case cases[] = {
        {"-page.html", "./-page.html"},
        {"--folder", "./--folder"},
        {"-rf", nullptr},
        {"--help", nullptr},
        {"-", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Outcome outcome = Open(c.given);
        EXPECT_EQ(outcome.opened, c.expected != nullptr);
        if (c.expected) {
            ASSERT_EQ(outcome.recorded.size(), 2u);
            EXPECT_EQ(outcome.recorded[1], c.expected);
        } else {
            // The script writes at least its process id, so an empty record shows that it did not
            // run.
            EXPECT_TRUE(outcome.recorded.empty());
        }
    }
    EXPECT_FALSE(ShellOpen(nullptr));
}

// The opener is not our child, so its exec happens in another process; the failure still has to
// come back to the caller as false.
TEST_F(ShellOpenTest, OpenerThatCannotStartIsAFailure) {
    m_folder.WriteFile("not-executable", "#!/bin/sh\nexit 0\n");
    m_folder.MakeFolder("a-folder");
    // The file exists and is made executable, but exec fails because the interpreter on its first
    // line does not exist.
    m_folder.WriteFile("no-interpreter", "#!/nonexistent/interpreter\n");
    ::chmod((m_folder / "no-interpreter").c_str(), 0755);
    // The first is looked up on PATH; the last is found, but its exec fails.
    const std::string openers[] = {"tamrel-no-such-opener", m_folder / "missing", m_folder / "not-executable",
                                   m_folder / "a-folder", m_folder / "no-interpreter"};
    for (const std::string& opener : openers) {
        SCOPED_TRACE(opener);
        SetShellOpener(opener.c_str());
        EXPECT_FALSE(Open("advice.html").opened);
    }
}

TEST_F(ShellOpenTest, OpenerIsFoundOnThePath) {
    m_folder.MakeFolder("bin");
    // The link dangles until Open writes the recorder; creating a symlink does not need its
    // target.
    std::filesystem::create_symlink(Recorder(), m_folder / "bin/tamrel-test-opener");
    const char* oldPath = std::getenv("PATH");
    // The missing folder in front shows that the search goes on past it. The old PATH is copied
    // into the string here, before EnvironmentValue calls setenv and may invalidate oldPath.
    const std::string path = "/nonexistent:" + (m_folder / "bin") + ":" + (oldPath ? oldPath : "/usr/bin:/bin");
    EnvironmentValue pathValue("PATH", path.c_str());
    SetShellOpener("tamrel-test-opener");
    Outcome outcome = Open("advice.html");
    EXPECT_TRUE(outcome.opened);
    EXPECT_EQ(outcome.recorded.size(), 2u);
}

namespace {

// Replaces each "{root}" (6 characters), so "{root}/config" becomes "/tmp/t/config" for the root
// "/tmp/t". The search restarts from the beginning each time, so root must not contain "{root}"
// itself, or the loop would not end.
std::string WithRoot(std::string text, const std::string& root) {
    for (size_t at; (at = text.find("{root}")) != std::string::npos;)
        text.replace(at, 6, root);
    return text;
}

} // namespace

// Many rows also create a folder that a wrong reading would pick. The commented-out row makes
// home/Bureau, so a parser that ignored '#' would return a real folder and fail; homeX does the
// same for a plain replacement of $HOME inside $HOMEX.
TEST(DesktopPathTest, FollowsUserDirsThenDesktopThenTheApplicationFolder) {
    struct Case {
        const char* what;
        const char* userDirs;             // UTF-8, "{root}" for the test's folder; null: no file
        std::vector<std::string> folders; // made under the test's folder
        const char* expected;             // under the test's folder
        const char* configHome = nullptr; // XDG_CONFIG_HOME, "{root}" as above; null: unset
        // Where the file is written, independent of configHome. One row points XDG_CONFIG_HOME at
        // a folder without the file and leaves the file here, to show that it is then not read.
        const char* userDirsAt = "home/.config/user-dirs.dirs";
        bool homeSet = true;
    };
    // After C++ unescaping, the escaped row's file holds $HOME/my \"desk\" \$x and means the
    // folder my "desk" $x: a backslash keeps the next character literal, so that second $ starts
    // no variable.
    const Case cases[] = {
        {"the usual file",
         "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         {"home/Bureau", "home/Desktop"},
         "home/Bureau"},
        {"an absolute folder, trailing '/' dropped",
         "XDG_DESKTOP_DIR=\"{root}/elsewhere/\"\n",
         {"elsewhere", "home/Desktop"},
         "elsewhere"},
        {"indented, escaped, the last one wins",
         "XDG_DESKTOP_DIR=\"$HOME/first\"\n  \tXDG_DESKTOP_DIR=\"$HOME/my \\\"desk\\\" \\$x\"\n",
         {"home/first", "home/my \"desk\" $x"},
         "home/my \"desk\" $x"},
        {"commented out", "#XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", {"home/Bureau", "home/Desktop"}, "home/Desktop"},
        {"a relative path is invalid", "XDG_DESKTOP_DIR=\"Bureau\"\n", {"home/Bureau", "home/Desktop"}, "home/Desktop"},
        {"an unclosed quote", "XDG_DESKTOP_DIR=\"$HOME/Bureau\n", {"home/Bureau", "home/Desktop"}, "home/Desktop"},
        {"$HOMEX is no $HOME", "XDG_DESKTOP_DIR=\"$HOMEX\"\n", {"homeX", "home/Desktop"}, "home/Desktop"},
        {"set to the home folder: no desktop", "XDG_DESKTOP_DIR=\"$HOME/\"\n", {"home/Desktop"}, "home/Desktop"},
        {"names a missing folder", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", {"home/Desktop"}, "home/Desktop"},
        {"names a missing folder, no Desktop", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", {}, "app"},
        {"no file, Desktop exists", nullptr, {"home/Desktop"}, "home/Desktop"},
        {"no file, no Desktop", nullptr, {}, "app"},
        {"XDG_CONFIG_HOME has the file",
         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         {"home/Bureau", "home/Desktop"},
         "home/Bureau",
         "{root}/config",
         "config/user-dirs.dirs"},
        {"XDG_CONFIG_HOME without the file hides ~/.config's",
         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         {"home/Bureau", "home/Desktop", "config"},
         "home/Desktop",
         "{root}/config"},
        {"a relative XDG_CONFIG_HOME is ignored",
         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         {"home/Bureau", "config"},
         "home/Bureau",
         "config"},
        {"no HOME, absolute entry",
         "XDG_DESKTOP_DIR=\"{root}/elsewhere\"\n",
         {"elsewhere"},
         "elsewhere",
         "{root}/config",
         "config/user-dirs.dirs",
         false},
        {"no HOME, $HOME entry",
         "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         {"home/Bureau"},
         "app",
         "{root}/config",
         "config/user-dirs.dirs",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so that nothing made for an earlier row can satisfy a later
        // one.
        TempFolder root;
        root.MakeFolder("home");
        root.MakeFolder("app");
        for (const std::string& folder : c.folders)
            root.MakeFolder(folder);
        if (c.userDirs) root.WriteFile(c.userDirsAt, WithRoot(c.userDirs, root.Path()));
        // The temporary strings live until the constructor returns, and setenv copies the value,
        // so no pointer is left dangling.
        EnvironmentValue home("HOME", c.homeSet ? (root / "home").c_str() : nullptr);
        EnvironmentValue configHome("XDG_CONFIG_HOME",
                                    c.configHome ? WithRoot(c.configHome, root.Path()).c_str() : nullptr);
        EXPECT_EQ(GetDesktopPath((root / "app").c_str()), CString(root / c.expected));
    }
}

TEST(DesktopPathTest, ComesBackAsCp932OrNotAtAll) {
    TempFolder root;
    EnvironmentValue home("HOME", (root / "home").c_str());
    EnvironmentValue configHome("XDG_CONFIG_HOME", nullptr);
    root.MakeFolder("app");
    // The file system and user-dirs.dirs speak UTF-8; the game gets CP932.
    root.MakeFolder(Utf8(u8"home/デスクトップ"));
    root.WriteFile("home/.config/user-dirs.dirs", Utf8(u8"XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n"));
    EXPECT_EQ(GetDesktopPath((root / "app").c_str()), CString(root / "home/") + "デスクトップ");

    // A name CP932 cannot hold would be no path the game can use.
    for (const std::string& name : {Utf8(u8"home/\U0001F5A5desk"), std::string("home/\xff\xfe")}) {
        SCOPED_TRACE(name);
        // The folder is really made, so the fallback comes from its name and not from its absence.
        // No home/Desktop exists here, which leaves the application folder.
        root.MakeFolder(name);
        root.WriteFile("home/.config/user-dirs.dirs",
                       WithRoot("XDG_DESKTOP_DIR=\"{root}/" + name + "\"\n", root.Path()));
        EXPECT_EQ(GetDesktopPath((root / "app").c_str()), CString(root / "app"));
    }
}

// HOME names a folder that is not created, so neither user-dirs.dirs nor Desktop can be found. A
// null and an empty application folder must then give the same result.
TEST(DesktopPathTest, WithoutAnApplicationFolderFallsBackToTheCurrentOne) {
    TempFolder root;
    EnvironmentValue home("HOME", (root / "home").c_str());
    EnvironmentValue configHome("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(GetDesktopPath(nullptr), GetCurrentFolder());
    EXPECT_EQ(GetDesktopPath(""), GetCurrentFolder());
}
