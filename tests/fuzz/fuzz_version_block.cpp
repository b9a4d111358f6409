// Reads the version block of a program file made of arbitrary bytes. A failed read leaves the
// result alone; a successful one reports a block that lies in the file as it is: marked, of our
// layout, with exactly the versions and names its bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/VersionBlock.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

WORD Le16(const unsigned char* bytes) { return static_cast<WORD>(bytes[0] | bytes[1] << 8); }
std::uint32_t Le32(const unsigned char* bytes) { return Le16(bytes) | std::uint32_t{Le16(bytes + 2)} << 16; }

CString Text(const unsigned char* field) {
    const char* text = reinterpret_cast<const char*>(field);
    return CString(text, static_cast<int>(::strnlen(text, kVersionTextSize)));
}

bool Describes(const unsigned char* block, const VersionInfo& info) {
    if (Le32(block + offsetof(VersionBlock, layout)) != kVersionBlockLayout) return false;
    for (int i = 0; i < kVersionPartCount; ++i) {
        if (Le16(block + offsetof(VersionBlock, fileVersion) + 2 * i) != info.fileVersion[i]) return false;
        if (Le16(block + offsetof(VersionBlock, productVersion) + 2 * i) != info.productVersion[i]) return false;
    }
    return Text(block + offsetof(VersionBlock, productName)) == info.productName &&
           Text(block + offsetof(VersionBlock, fileDescription)) == info.fileDescription;
}

// Some marked block in the file says what the reader reported.
bool FoundInFile(const std::uint8_t* data, size_t size, const VersionInfo& info) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view magic(kVersionMagic, sizeof(kVersionMagic));
    for (size_t at = bytes.find(magic); at != std::string_view::npos; at = bytes.find(magic, at + 1)) {
        if (size - at >= sizeof(VersionBlock) && Describes(data + at, info)) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    static const std::string path = folder / "program";
    folder.WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    VersionInfo info;
    info.productVersion[0] = 0xBEEF;
    info.productName = "untouched";
    if (!ReadVersionBlock(path.c_str(), info)) {
        if (info.productVersion[0] != 0xBEEF || info.productName != "untouched") __builtin_trap();
        return 0;
    }
    if (!FoundInFile(data, size, info)) __builtin_trap();
    return 0;
}
