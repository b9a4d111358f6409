// File names in CP932, the game's encoding, against the system's UTF-8 names. The input is a name
// the game uses (CP932 bytes), then a NUL, then a name as another program may have left it on disk
// (any bytes). Both are converted as whole paths and as text; then, in a fresh folder, the second
// is created as it stands and the first through the game's own file opening, and every name the
// game lists must open, and the game's own name must reach what it wrote.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/OsPath.h"
#include "platform/Sjis.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr size_t kLongestName = 255; // bytes of one name on Linux file systems

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

size_t Slashes(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '/')); }

void CheckConversions(const std::string& game, const std::string& os) {
    // '/' separates names in both encodings and is never part of a character.
    const std::string toOs = ToOsPath(game.c_str());
    Check(Slashes(toOs) == Slashes(game) && toOs.find('\0') == std::string::npos);
    const CString fromOs = FromOsPath(os.c_str());
    Check(Slashes(fromOs.str()) == Slashes(os) && fromOs.str().find('\0') == std::string::npos);
    CString tried("unchanged");
    if (TryFromOsPath(os.c_str(), tried))
        Check(tried == fromOs);
    else
        Check(tried == CString("unchanged"));

    // Stepping through the characters always moves on and ends on the last byte.
    size_t pos = 0;
    while (pos < game.size()) {
        const int length = SjisCharLength(game, pos);
        Check(length == 1 || length == 2);
        const size_t next = SjisNextChar(game, pos);
        Check(next == pos + static_cast<size_t>(length) && next <= game.size());
        pos = next;
    }
    Check(SjisCharLength(game, game.size()) == 0);

    // Text that reads as CP932 without a bad byte comes back the same way from its UTF-8.
    const std::string utf8 = Cp932ToUtf8(game);
    if (utf8.find(kReplacement) == std::string::npos) {
        CString again;
        Check(Utf8ToCp932(utf8, again));
        Check(Cp932ToUtf8(again.str()) == utf8);
        Check(Cp932ToUtf32(again.str()).size() == Cp932ToUtf32(game).size());
    }
}

bool IsOneName(std::string_view name, size_t systemLength) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           systemLength <= kLongestName;
}

void CheckFolder(const ScratchFolder& scratch, const std::string& game, const std::string& os) {
    const std::string folder = scratch / "names";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!std::filesystem::create_directory(folder)) __builtin_trap();

    if (IsOneName(os, os.size())) {
        const int fd = ::open((folder + "/" + os).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        Check(fd >= 0);
        ::close(fd);
    }
    const bool gameFile = IsOneName(game, ToOsPath(game.c_str()).size());
    const CString gamePath = JoinPath(folder.c_str(), game.c_str());
    if (gameFile) {
        CFile file;
        Check(file.Open(gamePath, CFile::modeCreate | CFile::modeWrite));
        file.Write(game.data(), static_cast<unsigned int>(game.size()));
        file.Close();
        Check(FileExists(gamePath));
        CFile back;
        Check(back.Open(gamePath, CFile::modeRead));
        std::string read(game.size() + 1, '\0');
        read.resize(back.Read(read.data(), static_cast<unsigned int>(read.size())));
        Check(read == game);
    }

    size_t onDisk = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        onDisk += entry.is_regular_file();
    const CStringArray listed = ListFiles(folder.c_str(), "");
    Check(static_cast<size_t>(listed.GetSize()) == onDisk);
    for (int i = 0; i < listed.GetSize(); ++i) {
        const CString path = JoinPath(folder.c_str(), listed[i]);
        Check(FileExists(path));
        CFile file;
        Check(file.Open(path, CFile::modeRead));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const ScratchFolder scratch;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    const std::string game(input.substr(0, nul));
    std::string os(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));
    os = os.substr(0, os.find('\0'));
    CheckConversions(game, os);
    CheckFolder(scratch, game, os);
    return 0;
}
