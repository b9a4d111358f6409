/*
 * Tests the settings file class CProfileFile through real files. Each test stores text in a
 * temporary folder, calls the profile, then compares the value returned or the whole file byte for
 * byte, so a stray change to any other line fails too. Some tests rewrite the file behind a living
 * profile, since a call has to answer from the file as it stands and not from an earlier read. The
 * sample lines and expected tables belong together: an expected value can be traced back to one
 * line of the stored text.
 */
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/FifoFeeder.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// Lines joined with the given line end, the last one included.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

class ProfileTest : public ::testing::Test {
protected:
    // The name is in upper case on purpose of the test that stores tamrel.ini: there the two names
    // must mean different files, so that test needs a file system that tells upper from lower
    // case.
    std::string Path() const { return m_folder / "TAMREL.INI"; }
    void Store(const std::string& content) const { m_folder.WriteFile("TAMREL.INI", content); }
    std::string Content() const { return m_folder.ReadFile("TAMREL.INI"); }

    TempFolder m_folder;
};

// Each line holds one parsing case: an indented key, blanks around the equals sign, letters after
// digits, either sign, an empty value, both ends of the int range, and text that is no number. The
// expected values in the reading test depend on these lines.
const std::vector<std::string> kSample = {
    "; settings",   "[OPTION]",       "Sound=1",         "  Music = 12abc  ", "Neg=-7", "Blank=",   "Plus=+5",
    "Spaces=   42", "Max=2147483647", "Min=-2147483648", "Text=東京 ソ",      "",       "[Check3]", "flag1=3",
    "[ゾーン]", // the trail byte of "ゾ" is ']'
    "Key=9",
};

} // namespace

TEST_F(ProfileTest, ReadsIntegersAndStringsWithEitherLineEnd) {
    struct IntCase {
        const char* section;
        const char* key;
        int defaultValue;
        int expected;
    };
    // The default answers only for a missing key or section: Missing gives 33, and Sound asked for
    // in CHECK3 gives 8 because it stands in another section. A key that exists without a number
    // gives 0, as Blank and Text do despite their default of 99. Reading stops at the first
    // character that is not a digit, so 12abc gives 12.
    const IntCase intCases[] = {
        {"OPTION", "Sound", 5, 1},   {"option", "SOUND", 5, 1},     {"OPTION", "Music", 0, 12},
        {"OPTION", "Neg", 0, -7},    {"OPTION", "Blank", 99, 0},    {"OPTION", "Plus", 0, 5},
        {"OPTION", "Spaces", 0, 42}, {"OPTION", "Max", 0, INT_MAX}, {"OPTION", "Min", 0, INT_MIN},
        {"OPTION", "Text", 99, 0},   {"OPTION", "Missing", 33, 33}, {"NOSECTION", "Sound", 44, 44},
        {"CHECK3", "FLAG1", 0, 3},   {"CHECK3", "Sound", 8, 8},     {"ゾーン", "key", 0, 9},
    };
    for (const std::string end : {"\r\n", "\n"}) {
        Store(Lines(kSample, end));
        CProfileFile profile(Path().c_str());
        for (const IntCase& c : intCases) {
            SCOPED_TRACE(testing::Message() << c.section << "/" << c.key << (end == "\n" ? " LF" : " CR LF"));
            EXPECT_EQ(profile.GetProfileInt(c.section, c.key, c.defaultValue), c.expected);
        }
        // Strings are compared whole, so a carriage return left at the end of the value shows up
        // here, while an integer would hide it.
        EXPECT_EQ(profile.GetProfileString("Option", "text", "d"), "東京 ソ");
        // The blanks around the value are dropped, but the letters after the digits stay, unlike
        // in the integer read.
        EXPECT_EQ(profile.GetProfileString("OPTION", "Music", ""), "12abc");
        // An empty value is still a value, so the default is not used.
        EXPECT_EQ(profile.GetProfileString("OPTION", "Blank", "d"), "");
        EXPECT_EQ(profile.GetProfileString("OPTION", "None", "d"), "d");
    }
}

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    CProfileFile profile(Path().c_str());
    EXPECT_EQ(profile.GetProfileInt("OPTION", "Sound", 7), 7);
    EXPECT_EQ(profile.GetProfileString("OPTION", "Sound", "x"), "x");
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

// A FIFO in the settings file's place reads as no file at all, at once, and is not replaced.
TEST_F(ProfileTest, AFifoInTheFilesPlaceGivesDefaults) {
    // The text handed to the feeder says Sound=7, so getting the default 3 back shows that the
    // profile took nothing from the pipe.
    FifoFeeder fifo(Path(), Lines({"[OPTION]", "Sound=7"}), '\n');
    CProfileFile profile(Path().c_str());
    EXPECT_EQ(profile.GetProfileInt("OPTION", "Sound", 3), 3);
    EXPECT_EQ(profile.GetProfileString("OPTION", "Sound", "none"), "none");
    struct stat info {};
    ASSERT_EQ(::stat(Path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ProfileTest, WritingChangesOnlyTheOneLine) {
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
        std::vector<std::string> after;
    };
    const std::vector<std::string> before = {
        "; keep me", "[OPTION]", "Sound=1", "  Music = 2", "", "; between", "[Check3]", "flag1=3", "; tail",
    };
    // An update keeps the old line up to and including the equals sign and replaces the rest, so "
    // Music = 2" becomes "  Music =5". A new key goes right after the last key of its section, not
    // at the section's end: Speed lands before the blank line and "; between", and flag2 before ";
    // tail". Only an unknown section is added at the end of the file.
    const Case cases[] = {
        {"update in place, key case and spacing kept",
         "option",
         "MUSIC",
         "5",
         {"; keep me", "[OPTION]", "Sound=1", "  Music =5", "", "; between", "[Check3]", "flag1=3", "; tail"}},
        {"append after the section's last key",
         "OPTION",
         "Speed",
         "3",
         {"; keep me", "[OPTION]", "Sound=1", "  Music = 2", "Speed=3", "", "; between", "[Check3]", "flag1=3",
          "; tail"}},
        {"append to the last section",
         "CHECK3",
         "flag2",
         "0",
         {"; keep me", "[OPTION]", "Sound=1", "  Music = 2", "", "; between", "[Check3]", "flag1=3", "flag2=0",
          "; tail"}},
        {"new section at the end",
         "MAP",
         "Zoom",
         "東京",
         {"; keep me", "[OPTION]", "Sound=1", "  Music = 2", "", "; between", "[Check3]", "flag1=3", "; tail", "[MAP]",
          "Zoom=東京"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is stored afresh for each case, so no case sees the line written by the one
        // before.
        Store(Lines(before));
        CProfileFile profile(Path().c_str());
        EXPECT_TRUE(profile.WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(Content(), Lines(c.after));
    }
}

TEST_F(ProfileTest, NewLinesGetCrLfWhateverTheFileUses) {
    // The last line has no line end. Replacing its value adds none, and the bare LFs before it
    // stay as they are.
    Store("[OPTION]\nSound=1\nMusic=2");
    CProfileFile profile(Path().c_str());
    EXPECT_TRUE(profile.WriteProfileInt("OPTION", "Music", 3));
    EXPECT_EQ(Content(), "[OPTION]\nSound=1\nMusic=3");
    // Appending must first end the open last line, or the new key would run on as
    // "Music=3Speed=-4". Both that line end and the new line's own are CR LF.
    EXPECT_TRUE(profile.WriteProfileInt("OPTION", "Speed", -4));
    EXPECT_EQ(Content(), "[OPTION]\nSound=1\nMusic=3\r\nSpeed=-4\r\n");

    // A new section heading needs the same care: the unfinished Sound=1 is ended before [CHECK3]
    // is written.
    Store("[OPTION]\nSound=1");
    EXPECT_TRUE(profile.WriteProfileInt("CHECK3", "flag1", 1));
    EXPECT_EQ(Content(), "[OPTION]\nSound=1\r\n[CHECK3]\r\nflag1=1\r\n");
}

// Starts with no file at all, so the first write has to create it. The first round stores values
// from -50 to 124, which covers negative numbers as well.
TEST_F(ProfileTest, CreatesTheFileAndRoundTripsManyKeys) {
    CProfileFile profile(Path().c_str());
    for (int i = 0; i < 59; ++i) {
        EXPECT_TRUE(profile.WriteProfileInt("CHECK3", ("flag" + std::to_string(i)).c_str(), i * 3 - 50));
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(profile.WriteProfileInt("OPTION", ("opt" + std::to_string(i)).c_str(), i));
    }
    // Rewriting every value must not add lines.
    for (int i = 0; i < 59; i += 2) {
        // Section and key are given in the other case, so a lookup that minded case would append
        // 30 new lines instead of replacing the old ones.
        EXPECT_TRUE(profile.WriteProfileInt("check3", ("FLAG" + std::to_string(i)).c_str(), -i));
    }
    for (int i = 0; i < 59; ++i) {
        // Odd keys keep their first value and even ones hold the second: flag1 is 1 * 3 - 50 =
        // -47, flag2 is -2. The default 999 lies outside both ranges, so a lost key cannot pass.
        EXPECT_EQ(profile.GetProfileInt("CHECK3", ("flag" + std::to_string(i)).c_str(), 999), i % 2 ? i * 3 - 50 : -i)
            << i;
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(profile.GetProfileInt("OPTION", ("opt" + std::to_string(i)).c_str(), 99), i);

    const std::string content = Content();
    EXPECT_EQ(content.substr(0, 19), "[CHECK3]\r\nflag0=0\r\n");
    // Two headings and 65 keys, each on a line of its own.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 2 + 59 + 6);
    // Only the settings file is left: the temporary copies were renamed or removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

TEST_F(ProfileTest, FindsAndUpdatesTheFileWrittenInAnotherCase) {
    m_folder.WriteFile("tamrel.ini", "[OPTION]\r\nSound=1\r\n");
    CProfileFile profile(Path().c_str());
    EXPECT_EQ(profile.GetProfileInt("OPTION", "Sound", 0), 1);
    EXPECT_TRUE(profile.WriteProfileInt("OPTION", "Sound", 0));
    EXPECT_EQ(m_folder.ReadFile("tamrel.ini"), "[OPTION]\r\nSound=0\r\n");
    // The write went to the file already there. Creating the upper-case name beside it would leave
    // two settings files that disagree.
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(ProfileTest, RefusesWritesThatWouldDamageTheFile) {
    const std::string before = Lines({"[OPTION]", "Sound=1"});
    Store(before);
    CProfileFile profile(Path().c_str());
    // A line break in a value would start a line of its own, here a false section heading; one in
    // a section name would split the heading. An empty key and a null value are refused as well,
    // and the null does not remove the key.
    EXPECT_FALSE(profile.WriteProfileString("OPTION", "Sound", "1\r\n[EVIL]"));
    EXPECT_FALSE(profile.WriteProfileString("OPT\nION", "Sound", "1"));
    EXPECT_FALSE(profile.WriteProfileString("OPTION", "", "1"));
    EXPECT_FALSE(profile.WriteProfileString("OPTION", "Sound", nullptr));
    EXPECT_EQ(Content(), before);

    // A settings path that is a folder (or in a missing folder) cannot be written and reads as empty.
    m_folder.MakeFolder("Folder.ini");
    CProfileFile folderProfile((m_folder / "Folder.ini").c_str());
    EXPECT_FALSE(folderProfile.WriteProfileInt("OPTION", "Sound", 1));
    EXPECT_EQ(folderProfile.GetProfileInt("OPTION", "Sound", 6), 6);
    CProfileFile lostProfile((m_folder / "missing/TAMREL.INI").c_str());
    EXPECT_FALSE(lostProfile.WriteProfileInt("OPTION", "Sound", 1));
}

// The file may change under a profile between two calls (another copy of the game, an editor);
// every call must answer from the file as it is then, whether the version read before was just
// written or had long settled.
TEST_F(ProfileTest, EveryCallSeesTheFileAsItIsNow) {
    namespace fs = std::filesystem;
    // The change is a plain function pointer, so the lambdas can capture nothing and get the
    // folder as an argument. The expected number is what a read with default 7 gives afterwards.
    struct Change {
        const char* what;
        void (*apply)(const TempFolder& folder);
        int expected;
    };
    // The first change keeps the file's length, so its size alone cannot reveal it. The rename
    // puts a different file under the same name, where a handle kept open on the old one would
    // still read Sound=1. After the deletion only the default 7 is left.
    const Change changes[] = {
        {"rewritten in place, same size",
         [](const TempFolder& f) {
             f.WriteFile("TAMREL.INI", Lines({"[OPTION]", "Sound=2"}));
         },
         2},
        {"rewritten in place, longer",
         [](const TempFolder& f) {
             f.WriteFile("TAMREL.INI", Lines({"[OPTION]", "Sound=10"}));
         },
         10},
        {"replaced by another file",
         [](const TempFolder& f) {
             f.WriteFile("new.ini", Lines({"[OPTION]", "Sound=3"}));
             fs::rename(f / "new.ini", f / "TAMREL.INI");
         },
         3},
        {"deleted", [](const TempFolder& f) { fs::remove(f / "TAMREL.INI"); }, 7},
    };
    for (bool settled : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << change.what << (settled ? ", after the read version settled" : ""));
            Store(Lines({"[OPTION]", "Sound=1"}));
            // Sets the modification time an hour back before the first read, so the version read
            // looks long unchanged. Otherwise it is only moments old when the change comes.
            if (settled) fs::last_write_time(Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
            CProfileFile profile(Path().c_str());
            ASSERT_EQ(profile.GetProfileInt("OPTION", "Sound", 7), 1);
            change.apply(m_folder);
            EXPECT_EQ(profile.GetProfileInt("OPTION", "Sound", 7), change.expected);
        }
    }
}

TEST_F(ProfileTest, AWriteKeepsWhatOthersChangedSinceTheLastCall) {
    namespace fs = std::filesystem;
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "fresh");
        Store(Lines({"[OPTION]", "Sound=1"}));
        if (settled) fs::last_write_time(Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
        CProfileFile profile(Path().c_str());
        ASSERT_EQ(profile.GetProfileInt("OPTION", "Sound", 0), 1);
        // Someone else adds Music=5 after the profile has read the file. Writing back the lines
        // read earlier would lose it, so the write has to start from the present content.
        Store(Lines({"[OPTION]", "Sound=1", "Music=5"}));
        EXPECT_TRUE(profile.WriteProfileInt("OPTION", "Speed", 3));
        EXPECT_EQ(Content(), Lines({"[OPTION]", "Sound=1", "Music=5", "Speed=3"}));
        // And after its own write.
        Store(Lines({"[OPTION]", "Sound=9", "Music=5", "Speed=3"}));
        // Sound became 9 from outside after the profile's own write, so the text it wrote last
        // must not be reused either.
        EXPECT_TRUE(profile.WriteProfileInt("OPTION", "Music", 6));
        EXPECT_EQ(Content(), Lines({"[OPTION]", "Sound=9", "Music=6", "Speed=3"}));
    }
}
