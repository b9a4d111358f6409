#include "platform/OsPath.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/MciError.h"
#include "platform/NullAudioBackend.h"
#include "platform/Profile.h"
#include "platform/SoundDevices.h"
#include "platform/VersionBlock.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// The literals of this file are CP932, as the game's are; u8 literals spell what lies on disk.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::vector<std::string> Names(const CStringArray& array) {
    std::vector<std::string> names;
    for (const CString& name : array)
        names.push_back(name.str());
    return names;
}

std::string ReadAll(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return "<cannot open>";
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<unsigned int>(bytes.size())));
    return bytes;
}

bool WriteAll(const char* path, const std::string& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
    file.Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return true;
}

// A temporary folder, under its real path (the current folder comes back resolved), entered and
// left again by tests of the program folder.
class OsPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = std::filesystem::current_path();
        char real[PATH_MAX];
        ASSERT_NE(::realpath(m_folder.Path().c_str(), real), nullptr);
        m_root = real;
    }
    void TearDown() override { std::filesystem::current_path(m_saved); }

    // The folder as the game names it; all of its own bytes are ASCII.
    CString Root(const char* cp932 = "") const { return JoinPath(m_root.c_str(), cp932); }
    std::string OnDisk(const std::string& os) const { return m_root + "/" + os; }

    TempFolder m_folder;
    std::string m_root;
    std::filesystem::path m_saved;
};

} // namespace

TEST(OsPathConversionTest, CharactersCp932HoldsConvertBothWaysComponentByComponent) {
    struct Case {
        const char* cp932;
        std::string os;
    };
    const Case cases[] = {
        {"kvr1.save", "kvr1.save"},
        // Plain ASCII passes byte for byte, the backslash and tilde that CP932 tables like to bend included.
        {"C:\\x~y/ !#$%&'()+,-.;=@[]^_`{}", "C:\\x~y/ !#$%&'()+,-.;=@[]^_`{}"},
        {"/home/user/ゲーム/kvr1.save", Utf8(u8"/home/user/ゲーム/kvr1.save")},
        {"表/ソ.bmp", Utf8(u8"表/ソ.bmp")}, // 95 5C and 83 5C: the 0x5C is no separator
        {"ﾊﾟﾗｵ.save", Utf8(u8"ﾊﾟﾗｵ.save")}, // half-width katakana, one byte each
        {"//バックアップ//東京 ソ表/", Utf8(u8"//バックアップ//東京 ソ表/")},
        {"①Ⅰ～＼", Utf8(u8"①Ⅰ～＼")},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        EXPECT_EQ(ToOsPath(c.cp932), c.os);
        EXPECT_EQ(FromOsPath(c.os.c_str()), c.cp932);
        CString converted("untouched");
        EXPECT_TRUE(TryFromOsPath(c.os.c_str(), converted));
        EXPECT_EQ(converted, c.cp932);
    }
    EXPECT_EQ(ToOsPath(nullptr), "");
    EXPECT_EQ(FromOsPath(nullptr), "");
}

TEST(OsPathConversionTest, NamesWithoutAnExactCp932FormKeepTheirBytes) {
    struct Case {
        const char* what;
        std::string os;
        std::string cp932;  // what the game is given
        bool bytesComeBack; // ToOsPath alone restores them: bytes that are no CP932 text
    };
    const Case cases[] = {
        {"no UTF-8, no CP932", "\xFF\xFE", "\xFF\xFE", true},
        {"a lead byte cut off", "a\x81", "a\x81", true},
        {"CP932 bytes written by some old tool", "\x83\x5C.txt", "ソ.txt", false},
        {"a character CP932 lacks", Utf8(u8"\U0001F5A5desk"), Utf8(u8"\U0001F5A5desk"), false},
        {"CP932 would turn the yen sign into the backslash", Utf8(u8"¥100"), Utf8(u8"¥100"), false},
        {"CP932 would turn the overline into the tilde", Utf8(u8"a‾b"), Utf8(u8"a‾b"), false},
        {"CP932 would drop a tag character", Utf8(u8"a\U000E0041b"), Utf8(u8"a\U000E0041b"), false},
        {"only the odd component", Utf8(u8"/home/ゲーム/") + "\xFF/" + Utf8(u8"セーブ"),
         std::string("/home/ゲーム/\xFF/セーブ"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromOsPath(c.os.c_str()), CString(c.cp932));
        CString converted("untouched");
        EXPECT_FALSE(TryFromOsPath(c.os.c_str(), converted));
        EXPECT_EQ(converted, "untouched");
        if (c.bytesComeBack) { EXPECT_EQ(ToOsPath(c.cp932.c_str()), c.os); }
    }
}

TEST(OsPathConversionTest, CharactersCp932ReadsAsLookAlikesConvertOneWay) {
    // As Japanese input on Linux types them; CP932 has only the full-width forms.
    const std::string os = Utf8(u8"波〜−—‖¢£¬");
    EXPECT_EQ(FromOsPath(os.c_str()), "波～－―∥￠￡￢");
    CString converted;
    EXPECT_TRUE(TryFromOsPath(os.c_str(), converted));
    EXPECT_EQ(ToOsPath(converted), Utf8(u8"波～－―∥￠￡￢"));
}

TEST_F(OsPathTest, JapaneseNamesOnDiskAreFoundAndListedByTheirCp932Names) {
    m_folder.WriteFile(Utf8(u8"セーブ/Kvr1.SAVE"), "save");
    m_folder.WriteFile(Utf8(u8"セーブ/ﾊﾟﾗｵ.txt"), "");
    m_folder.WriteFile(Utf8(u8"セーブ/ソ表.TXT"), "");
    m_folder.MakeFolder(Utf8(u8"セーブ/表ソ"));
    for (const char8_t* name : {u8"セーブ/バックアップ", u8"セーブ/一", u8"セーブ/亜"})
        m_folder.MakeFolder(Utf8(name));

    EXPECT_TRUE(FolderExists(Root("セーブ")));
    EXPECT_TRUE(FileExists(Root("セーブ/kvr1.save")));
    EXPECT_FALSE(FileExists(Root("セーブ/表ソ")));
    EXPECT_EQ(ResolvePath(Root("セーブ/kvr1.save")), Root("セーブ/Kvr1.SAVE"));
    EXPECT_EQ(ResolvePath(Root("セーブ/ソ表.txt")), Root("セーブ/ソ表.TXT"));
    // Kept as written below a folder that is missing, ready for a file to be created there.
    EXPECT_EQ(ResolvePath(Root("ｾｰﾌﾞ/ソ")), Root("ｾｰﾌﾞ/ソ"));
    EXPECT_EQ(Names(ListFiles(Root("セーブ"), ".txt")), (std::vector<std::string>{"ソ表.TXT", "ﾊﾟﾗｵ.txt"}));
    // In the order of the game's own bytes: CP932 puts "亜" (88 9F) before "一" (88 EA), Unicode after.
    EXPECT_EQ(Names(ListSubfolders(Root("セーブ"))), (std::vector<std::string>{"バックアップ", "亜", "一", "表ソ"}));
}

TEST_F(OsPathTest, FilesUnderJapaneseNamesAreMadeReadCopiedAndDeletedUnderTheirUtf8Names) {
    m_folder.WriteFile(Utf8(u8"セーブ/Kvr1.SAVE"), "save");
    CFile file;
    ASSERT_TRUE(file.Open(Root("セーブ/kvr1.save"), CFile::modeRead));
    EXPECT_EQ(file.GetFilePath(), Root("セーブ/Kvr1.SAVE"));
    file.Close();
    CFileException error;
    EXPECT_FALSE(file.Open(Root("セーブ/無い.save"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, Root("セーブ/無い.save"));

    EXPECT_TRUE(CreateFolder(Root("セーブ/東京ソ")));
    EXPECT_TRUE(WriteAll(Root("セーブ/東京ソ/ﾊﾟﾗｵ.dat"), "new"));
    EXPECT_TRUE(CopyFilePath(Root("セーブ/KVR1.save"), Root("セーブ/東京ソ/表.save")));
    CProfileFile profile(Root("セーブ/東京ソ/設定.ini"));
    EXPECT_TRUE(profile.WriteProfileString("OPTION", "Name", "東京"));
    EXPECT_EQ(profile.GetProfileString("OPTION", "Name", ""), "東京");
    EXPECT_TRUE(DeleteFilePath(Root("セーブ/kvr1.save")));

    EXPECT_EQ(m_folder.ReadFile(Utf8(u8"セーブ/東京ソ/ﾊﾟﾗｵ.dat")), "new");
    EXPECT_EQ(m_folder.ReadFile(Utf8(u8"セーブ/東京ソ/表.save")), "save");
    EXPECT_EQ(m_folder.ReadFile(Utf8(u8"セーブ/東京ソ/設定.ini")), "[OPTION]\r\nName=東京\r\n");
    // Nothing else: no CP932 name a file manager would garble, no temporary file left by the settings.
    std::vector<std::string> onDisk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
        onDisk.push_back(entry.path().lexically_relative(m_root).string());
    std::sort(onDisk.begin(), onDisk.end());
    std::vector<std::string> expected = {Utf8(u8"セーブ"), Utf8(u8"セーブ/東京ソ"), Utf8(u8"セーブ/東京ソ/ﾊﾟﾗｵ.dat"),
                                         Utf8(u8"セーブ/東京ソ/表.save"), Utf8(u8"セーブ/東京ソ/設定.ini")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(onDisk, expected);
}

TEST_F(OsPathTest, SoundsAndProgramsReachTheSystemUnderTheirUtf8Names) {
    m_folder.WriteFile(Utf8(u8"音/SE4A.wav"), "RIFF");
    auto backend = std::make_unique<CNullAudioBackend>();
    CNullAudioBackend* null = backend.get();
    CSoundDevices devices(std::move(backend));
    UINT id = 0;
    ASSERT_EQ(devices.OpenWave(Root("音/se4a.wav"), id), 0u);
    EXPECT_EQ(null->Log(),
              (std::vector<std::string>{"open wave " + std::to_string(id) + " " + OnDisk(Utf8(u8"音/SE4A.wav"))}));
    EXPECT_EQ(devices.OpenWave(Root("音/無い.wav"), id), static_cast<DWORD>(MCIERR_FILE_NOT_FOUND));

    m_folder.MakeFolder(Utf8(u8"ゲーム"));
    std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"), OnDisk(Utf8(u8"ゲーム/Tamrel")));
    VersionInfo info;
    ASSERT_TRUE(ReadVersionBlock(Root("ゲーム/tamrel"), info));
    EXPECT_EQ(info.productVersion[0], OwnVersionBlock().productVersion[0]);
    EXPECT_EQ(info.productName, "Ostrevo２");
}

TEST_F(OsPathTest, TheProgramFolderComesBackAsANameThatReachesItAgain) {
    struct Case {
        const char* what;
        std::string os;
        std::string cp932;
    };
    const Case cases[] = {
        {"Japanese", Utf8(u8"ゲーム/太平洋の嵐"), "ゲーム/太平洋の嵐"},
        {"half-width and a 0x5C trail byte", Utf8(u8"ｹﾞｰﾑ ソフト"), "ｹﾞｰﾑ ソフト"},
        {"a character CP932 lacks", Utf8(u8"\U0001F3AEgames"), Utf8(u8"\U0001F3AEgames")},
        {"no UTF-8", "\xFF\xFEgames", "\xFF\xFEgames"},
        {"CP932 bytes from an old tool", "\x83\x5C\x83\x74\x83\x67", "ソフト"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_folder.MakeFolder(c.os);
        std::filesystem::current_path(OnDisk(c.os));
        CString folder = GetCurrentFolder();
        EXPECT_EQ(folder, Root(c.cp932.c_str()));
        EXPECT_TRUE(FolderExists(folder));
        EXPECT_TRUE(WriteAll(JoinPath(folder, "kvr1.save"), c.what));
        EXPECT_EQ(m_folder.ReadFile(c.os + "/kvr1.save"), c.what);
        EXPECT_EQ(Names(ListFiles(folder, ".SAVE")), (std::vector<std::string>{"kvr1.save"}));
        std::filesystem::current_path(m_saved);
    }
}

TEST_F(OsPathTest, NamesWithoutAnExactCp932FormAreListedAndOpenedAgain) {
    struct Case {
        std::string os;
        std::string listed;
    };
    // None of them is where ToOsPath of its listed name points.
    const Case cases[] = {
        {"\x83\x5C.txt", "ソ.txt"},
        {"\xFF\xFE.txt", "\xFF\xFE.txt"},
        {Utf8(u8"\U0001F5A5.txt"), Utf8(u8"\U0001F5A5.txt")},
        {Utf8(u8"¥100.txt"), Utf8(u8"¥100.txt")},
        {Utf8(u8"波〜.txt"), "波～.txt"},
    };
    // Below a folder whose own name has no CP932 form either.
    const std::string folderOs = Utf8(u8"\U0001F4BE");
    for (const Case& c : cases)
        m_folder.WriteFile(folderOs + "/" + c.os, c.os);
    ASSERT_EQ(Names(ListSubfolders(Root())), std::vector<std::string>{folderOs});
    const CString folder = JoinPath(Root(), folderOs.c_str());

    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(c.listed);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(ListFiles(folder, ".TXT")), expected);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        CString path = JoinPath(folder, c.listed.c_str());
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(ResolvePath(path), path);
        EXPECT_EQ(ReadAll(path), c.os);
        CString upper = path.Left(path.GetLength() - 3) + "TXT";
        EXPECT_EQ(ReadAll(upper), c.os);
        EXPECT_EQ(ResolvePath(upper), path);
    }
    for (const Case& c : cases)
        EXPECT_TRUE(DeleteFilePath(JoinPath(folder, c.listed.c_str()))) << c.os;
    EXPECT_TRUE(std::filesystem::is_empty(OnDisk(folderOs)));
}
