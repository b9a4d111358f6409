#pragma once
// Our programs carry their version in an ELF section of their own, so that the updater can tell
// an installed game program from a newer one by reading the file, never by running it.
#include <cstddef>
#include <cstdint>

#include "platform/String.h"
#include "platform/Types.h"

inline constexpr char kVersionSectionName[] = ".tamrel_version";
inline constexpr char kVersionMagic[16] = "TAMREL-VERSION"; // NUL-padded to its 16 bytes
inline constexpr std::uint32_t kVersionBlockLayout = 1;
inline constexpr int kVersionPartCount = 4; // major, minor, build, revision
inline constexpr int kVersionTextSize = 64;

// The section's bytes exactly as they lie in the file, little-endian. The texts are CP932,
// NUL-padded; a text that fills its field has no NUL.
struct VersionBlock {
    char magic[16];
    std::uint32_t layout;
    WORD fileVersion[kVersionPartCount];
    WORD productVersion[kVersionPartCount];
    char productName[kVersionTextSize];
    char fileDescription[kVersionTextSize];
};
static_assert(sizeof(VersionBlock) == 164, "the block's layout is a file format");
static_assert(offsetof(VersionBlock, fileVersion) == 20 && offsetof(VersionBlock, productVersion) == 28 &&
              offsetof(VersionBlock, productName) == 36 && offsetof(VersionBlock, fileDescription) == 100);

struct VersionInfo {
    WORD fileVersion[kVersionPartCount] = {};
    WORD productVersion[kVersionPartCount] = {};
    CString productName;
    CString fileDescription;
};

// This program's own block. Every main must call it: the linker leaves out a library member that
// nothing refers to, and the section would go with it.
const VersionBlock& OwnVersionBlock();

// The version block of a program file (64- or 32-bit little-endian ELF). False, with out left as
// it was, when the file cannot be read, is no such ELF file, is damaged or has no valid block.
bool ReadVersionBlock(const char* path, VersionInfo& out);

// Below zero, zero or above zero as a's product version is lower than, equal to or higher than
// b's. The parts decide in order from the major one; the file versions play no part.
int CompareVersions(const VersionInfo& a, const VersionInfo& b);
