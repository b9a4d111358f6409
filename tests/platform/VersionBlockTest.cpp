/*
 * Checks reading the version block that a program carries in an ELF section, and comparing two
 * versions. Some tests read the running test program itself, through /proc/self/exe. The others
 * build small ELF images in memory, with chosen header fields changed, write them to a temporary
 * folder and read them back. A read has two proper outcomes: it fails, or it gives the version
 * stored in the block. Damage to the headers, a cut file or a path that is no program must lead to
 * the first.
 */
#include "platform/VersionBlock.h"

#include <elf.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// Turns the parts into ints in a vector, which gtest can compare and print as a whole.
std::vector<int> Parts(const WORD (&parts)[kVersionPartCount]) { return {parts[0], parts[1], parts[2], parts[3]}; }

// Makes a block that the reader accepts, so that a failed read in a test comes from the damage
// done to it.
VersionBlock MakeBlock(WORD major, WORD minor, WORD build, WORD revision) {
    VersionBlock block{};
    std::memcpy(block.magic, kVersionMagic, sizeof(block.magic));
    block.layout = kVersionBlockLayout;
    const WORD parts[] = {major, minor, build, revision};
    for (int i = 0; i < kVersionPartCount; ++i) {
        block.productVersion[i] = parts[i];
        // The sum is cut to 16 bits: a part of 65535 gives 65635 - 65536 = 99, which the test of
        // both classes expects.
        block.fileVersion[i] = static_cast<WORD>(parts[i] + 100); // distinct, so a swap of the two shows
    }
    std::strcpy(block.productName, "Ostrevo２");
    // The reader has to stop at the end of the field, since no NUL marks the end of the text.
    std::memset(block.fileDescription, 'D', sizeof(block.fileDescription)); // fills its field: no NUL
    return block;
}

// The fields a damaged file can get wrong, in either ELF class.
enum class Field {
    // the file header
    Class,
    Data,
    ShOff,
    ShEntSize,
    ShNum,
    ShStrNdx,
    // e_shentsize, with the headers laid out that far apart
    Stride,
    // section 0, which carries the extended numbers
    FirstSize,
    FirstLink,
    // the section-name string table
    NamesType,
    NamesOffset,
    NamesSize,
    // the version section; its offset also as so many bytes before the end of the file
    VersionName,
    VersionType,
    VersionOffset,
    VersionSize,
    VersionOffsetFromEnd,
};

// One field to overwrite and its new value. The value is 64 bits wide and is cut to the field's
// width when applied, so one list serves both ELF classes.
struct Change {
    Field field;
    std::uint64_t value;
};

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0}; // cut to the field's width
constexpr std::uint64_t kOtherName = 17;              // ".tamrel_versionX" in the name table
constexpr char kNames[] = "\0.shstrtab\0.tamrel_versionX\0.tamrel_version";

// A small ELF file of the given class: header, name table, version block, three section headers.
struct ElfImage {
    std::string bytes;
    // Where the block really lies, whatever the changed headers claim.
    size_t blockOffset = 0;
    size_t tableOffset = 0;
};

// Lays out a valid file first and then applies the changes to the headers alone. The data stays
// where it was, so a changed offset or size makes the header wrong about the file. Stride is the
// exception: it moves the section headers themselves, and the file stays valid.
template <class Ehdr, class Shdr>
ElfImage BuildElf(const VersionBlock& block, const std::vector<Change>& changes = {}) {
    ElfImage image;
    size_t stride = sizeof(Shdr);
    // Read ahead of the other changes, because the entry size in the header and the file's length
    // depend on it.
    for (const Change& change : changes)
        if (change.field == Field::Stride) stride = change.value;
    const size_t namesOffset = sizeof(Ehdr);
    // Rounds up to a multiple of 8. The name table takes 44 bytes, so after a 64-byte ELF64 header
    // the block starts at 112, and after the 52 bytes of ELF32 at 96.
    image.blockOffset = (namesOffset + sizeof(kNames) + 7) & ~size_t{7};
    image.tableOffset = image.blockOffset + sizeof(block);

    Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(Ehdr) == sizeof(Elf64_Ehdr) ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_ehsize = sizeof(Ehdr);
    header.e_shoff = image.tableOffset;
    header.e_shentsize = static_cast<decltype(header.e_shentsize)>(stride);
    header.e_shnum = 3;
    header.e_shstrndx = 1;

    // Section 0 stays zeroed, as ELF wants it, unless a change uses it for the extended numbers.
    Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesOffset;
    sections[1].sh_size = sizeof(kNames);
    // The version name comes last in the table and both sizes count its closing NUL, so the
    // difference is its offset: 44 - 16 = 28.
    sections[2].sh_name = sizeof(kNames) - sizeof(kVersionSectionName);
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = image.blockOffset;
    sections[2].sh_size = sizeof(block);
    // The last entry gets a full stride too, so the file ends where the header says the table
    // does.
    const size_t fileSize = image.tableOffset + 3 * stride;

    for (const Change& change : changes) {
        switch (change.field) {
        case Field::Class:
            header.e_ident[EI_CLASS] = static_cast<unsigned char>(change.value);
            break;
        case Field::Data:
            header.e_ident[EI_DATA] = static_cast<unsigned char>(change.value);
            break;
        case Field::ShOff:
            header.e_shoff = static_cast<decltype(header.e_shoff)>(change.value);
            break;
        case Field::ShEntSize:
            header.e_shentsize = static_cast<decltype(header.e_shentsize)>(change.value);
            break;
        case Field::ShNum:
            header.e_shnum = static_cast<decltype(header.e_shnum)>(change.value);
            break;
        case Field::ShStrNdx:
            header.e_shstrndx = static_cast<decltype(header.e_shstrndx)>(change.value);
            break;
        case Field::FirstSize:
            sections[0].sh_size = static_cast<decltype(sections[0].sh_size)>(change.value);
            break;
        case Field::FirstLink:
            sections[0].sh_link = static_cast<decltype(sections[0].sh_link)>(change.value);
            break;
        case Field::NamesType:
            sections[1].sh_type = static_cast<decltype(sections[1].sh_type)>(change.value);
            break;
        case Field::NamesOffset:
            sections[1].sh_offset = static_cast<decltype(Shdr::sh_offset)>(change.value);
            break;
        case Field::NamesSize:
            sections[1].sh_size = static_cast<decltype(Shdr::sh_size)>(change.value);
            break;
        case Field::VersionName:
            sections[2].sh_name = static_cast<decltype(Shdr::sh_name)>(change.value);
            break;
        case Field::VersionType:
            sections[2].sh_type = static_cast<decltype(Shdr::sh_type)>(change.value);
            break;
        case Field::VersionOffset:
            sections[2].sh_offset = static_cast<decltype(Shdr::sh_offset)>(change.value);
            break;
        case Field::VersionSize:
            sections[2].sh_size = static_cast<decltype(Shdr::sh_size)>(change.value);
            break;
        case Field::VersionOffsetFromEnd:
            // Counted from the end, so a case need not know the file's length, which differs
            // between the classes.
            sections[2].sh_offset = static_cast<decltype(Shdr::sh_offset)>(fileSize - change.value);
            break;
        case Field::Stride:
            break;
        }
    }

    image.bytes.assign(fileSize, '\0');
    // The headers are written where the layout put them, not where a changed e_shoff points.
    std::memcpy(image.bytes.data(), &header, sizeof(header));
    std::memcpy(image.bytes.data() + namesOffset, kNames, sizeof(kNames));
    std::memcpy(image.bytes.data() + image.blockOffset, &block, sizeof(block));
    for (int i = 0; i < 3; ++i)
        std::memcpy(image.bytes.data() + image.tableOffset + i * stride, &sections[i], sizeof(Shdr));
    return image;
}

// Lets the tests loop over both classes. A function pointer does not carry the default argument of
// BuildElf, so callers through it pass an empty list for no changes.
struct ElfClass {
    const char* name;
    ElfImage (*build)(const VersionBlock&, const std::vector<Change>&);
    size_t headerSize;
    size_t entrySize;
};
const ElfClass kClasses[] = {
    {"ELF64", BuildElf<Elf64_Ehdr, Elf64_Shdr>, sizeof(Elf64_Ehdr), sizeof(Elf64_Shdr)},
    {"ELF32", BuildElf<Elf32_Ehdr, Elf32_Shdr>, sizeof(Elf32_Ehdr), sizeof(Elf32_Shdr)},
};

// Uses one file name for any image, so a test can run many cases in a single folder.
bool ReadBytes(const TempFolder& folder, const std::string& bytes, VersionInfo& out) {
    folder.WriteFile("program", bytes);
    return ReadVersionBlock((folder / "program").c_str(), out);
}

// The shell's exit status is 0 when it finds the command; the output is dropped.
bool HaveObjcopy() { return std::system("command -v objcopy >/dev/null 2>&1") == 0; }

} // namespace

TEST(VersionBlockTest, OwnBlockCarriesTheProjectVersionAndReadsBackFromOurOwnFile) {
    const VersionBlock& own = OwnVersionBlock();
    // The + 0 leaves a valid expression even if a version macro expands to nothing, and that part
    // then counts as 0.
    const std::vector<int> project = {TAMREL_VERSION_MAJOR + 0, TAMREL_VERSION_MINOR + 0, TAMREL_VERSION_PATCH + 0,
                                      TAMREL_VERSION_TWEAK + 0};
    EXPECT_EQ(Parts(own.productVersion), project);
    EXPECT_EQ(Parts(own.fileVersion), project);

    VersionInfo read;
    // Reads the file on disk, while OwnVersionBlock gives the block in the running program.
    // Comparing the two shows that the section made it into the linked file.
    ASSERT_TRUE(ReadVersionBlock("/proc/self/exe", read));
    EXPECT_EQ(Parts(read.productVersion), project);
    EXPECT_EQ(Parts(read.fileVersion), project);
    EXPECT_EQ(read.productName, CString(own.productName));
    EXPECT_EQ(read.fileDescription, CString(own.fileDescription));
    EXPECT_EQ(read.productName, "Ostrevo２");
}

TEST(VersionBlockTest, SectionHoldsExactlyTheBlockTheProgramSees) {
    if (!HaveObjcopy()) GTEST_SKIP() << "objcopy is not installed";
    TempFolder folder;
    // The link has to be resolved here: inside objcopy, /proc/self/exe would mean objcopy itself.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe");
    const std::string dumped = folder / "dumped";
    const std::string stripped = folder / "stripped";
    // objcopy rewrites its input when no output file is named, so the scratch path keeps it off
    // the running program.
    ASSERT_EQ(std::system(("objcopy --dump-section .tamrel_version='" + dumped + "' '" + exe + "' '" +
                           (folder / "scratch") + "'")
                              .c_str()),
              0);
    const std::string section = folder.ReadFile("dumped");
    // The section may be longer than the block, for example through padding, so the comparison
    // covers the block's own bytes.
    ASSERT_GE(section.size(), sizeof(VersionBlock));
    EXPECT_EQ(std::memcmp(section.data(), &OwnVersionBlock(), sizeof(VersionBlock)), 0);

    // The same program without the section has no version information.
    ASSERT_EQ(std::system(("objcopy --remove-section .tamrel_version '" + exe + "' '" + stripped + "'").c_str()), 0);
    VersionInfo info;
    // A mark that the failing read must not overwrite.
    info.productVersion[0] = 77;
    EXPECT_FALSE(ReadVersionBlock(stripped.c_str(), info));
    EXPECT_EQ(info.productVersion[0], 77) << "a failed read must leave the result alone";
}

TEST(VersionBlockTest, OurOwnFileCutShortHasNoVersion) {
    TempFolder folder;
    const std::string copy = folder / "program";
    std::filesystem::copy_file("/proc/self/exe", copy);
    const auto size = std::filesystem::file_size(copy);
    VersionInfo info;
    // Shows that the whole copy is readable, so the failure after the cut is due to the missing
    // byte.
    ASSERT_TRUE(ReadVersionBlock(copy.c_str(), info));
    // The section headers lie at the end: losing the last byte loses the table.
    std::filesystem::resize_file(copy, size - 1);
    EXPECT_FALSE(ReadVersionBlock(copy.c_str(), info));
}

TEST(VersionBlockTest, ReadsBothClassesAndTheExtendedSectionNumbers) {
    const VersionBlock block = MakeBlock(1, 2, 3, 65535);
    // Each variant is a valid file that stores the same facts in another way, so the result must
    // not change. In the last one the headers lie 256 bytes apart, and a reader that stepped by
    // its own header size would land between them.
    const std::vector<std::vector<Change>> variants = {
        {},
        {{Field::ShNum, 0}, {Field::FirstSize, 3}},             // count kept in section 0
        {{Field::ShStrNdx, SHN_XINDEX}, {Field::FirstLink, 1}}, // name table index kept in section 0
        {{Field::Stride, 0x100}},                               // entries larger than the headers we know
    };
    TempFolder folder;
    for (const ElfClass& elfClass : kClasses) {
        for (size_t v = 0; v < variants.size(); ++v) {
            SCOPED_TRACE(std::string(elfClass.name) + " variant " + std::to_string(v));
            VersionInfo info;
            ASSERT_TRUE(ReadBytes(folder, elfClass.build(block, variants[v]).bytes, info));
            EXPECT_EQ(Parts(info.productVersion), (std::vector<int>{1, 2, 3, 65535}));
            EXPECT_EQ(Parts(info.fileVersion), (std::vector<int>{101, 102, 103, 99}));
            EXPECT_EQ(info.productName, "Ostrevo２");
            // The text comes back at the field's full length, with no byte taken from beyond it.
            EXPECT_EQ(info.fileDescription, CString(std::string(kVersionTextSize, 'D')));
        }
    }
}

TEST(VersionBlockTest, DamagedFilesHaveNoVersion) {
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    // Each row breaks one thing in an otherwise valid file. The wrapping rows are picked so that
    // careless arithmetic would look right: 1 << 58 sections of 64 bytes come to 2^64, which is 0
    // in 64 bits. ELF32 has a 32-bit size field, so there the same value is cut to a count of 0.
    const Case cases[] = {
        {"unknown class", {{Field::Class, 3}}},
        {"big-endian", {{Field::Data, ELFDATA2MSB}}},
        {"no section table", {{Field::ShOff, 0}}},
        {"table past the end", {{Field::ShOff, 0x10000}}},
        {"table offset wraps around", {{Field::ShOff, kAllOnes - 8}}},
        {"entries of size zero", {{Field::ShEntSize, 0}}},
        {"entries smaller than a header", {{Field::ShEntSize, 8}}},
        {"entries so large the table leaves the file", {{Field::ShEntSize, 0xFFFF}}},
        {"more sections than the file holds", {{Field::ShNum, 0xFEFF}}},
        {"extended count past the file", {{Field::ShNum, 0}, {Field::FirstSize, kAllOnes}}},
        {"extended count whose table size wraps around", {{Field::ShNum, 0}, {Field::FirstSize, 1ull << 58}}},
        {"extended count of zero", {{Field::ShNum, 0}, {Field::FirstSize, 0}}},
        {"name table index out of range", {{Field::ShStrNdx, 3}}},
        {"extended name table index out of range", {{Field::ShStrNdx, SHN_XINDEX}, {Field::FirstLink, 99}}},
        {"name table without bytes", {{Field::NamesType, SHT_NOBITS}}},
        {"name table past the end", {{Field::NamesOffset, 0x10000}}},
        {"name table size wraps around", {{Field::NamesSize, kAllOnes}}},
        {"name table offset wraps around", {{Field::NamesOffset, kAllOnes}}},
        {"section name past the name table", {{Field::VersionName, 0x1000}}},
        {"section name running off the name table", {{Field::VersionName, sizeof(kNames) - 2}}},
        {"section name with a longer name", {{Field::VersionName, kOtherName}}},
        {"section name wraps around", {{Field::VersionName, kAllOnes}}},
        {"block without bytes", {{Field::VersionType, SHT_NOBITS}}},
        {"block past the end", {{Field::VersionOffset, 0x10000}}},
        {"block running off the end", {{Field::VersionOffsetFromEnd, sizeof(VersionBlock) - 1}}},
        {"block offset wraps around", {{Field::VersionOffset, kAllOnes - 4}}},
        {"block smaller than its layout", {{Field::VersionSize, sizeof(VersionBlock) - 1}}},
        {"block at the name table", {{Field::VersionOffset, 0}}},
    };
    TempFolder folder;
    const VersionBlock block = MakeBlock(1, 0, 0, 19);
    for (const ElfClass& elfClass : kClasses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(elfClass.name) + ": " + c.what);
            VersionInfo info;
            EXPECT_FALSE(ReadBytes(folder, elfClass.build(block, c.changes).bytes, info));
        }
        const ElfImage whole = elfClass.build(block, {});
        // The cuts fall at the places where a reader needs more bytes: inside the ELF magic,
        // inside the identification, one byte short of the header, within the block, after the
        // first section header and one byte before the end.
        const size_t cuts[] = {0,
                               3,
                               EI_NIDENT - 1,
                               elfClass.headerSize - 1,
                               whole.blockOffset + 10,
                               whole.tableOffset + elfClass.entrySize,
                               whole.bytes.size() - 1};
        for (size_t cut : cuts) {
            SCOPED_TRACE(std::string(elfClass.name) + ": cut to " + std::to_string(cut) + " bytes");
            VersionInfo info;
            EXPECT_FALSE(ReadBytes(folder, whole.bytes.substr(0, cut), info));
        }
    }
}

TEST(VersionBlockTest, BlockWithoutItsMarksHasNoVersion) {
    VersionBlock wrongMagic = MakeBlock(1, 0, 0, 0);
    wrongMagic.magic[0] = 't';
    VersionBlock magicUnpadded = MakeBlock(1, 0, 0, 0);
    // The bytes after the magic's text count as well, so a stray one among them makes the block
    // invalid.
    magicUnpadded.magic[15] = 'X';
    VersionBlock laterLayout = MakeBlock(1, 0, 0, 0);
    // A layout number above the known one is refused, since its fields may lie elsewhere.
    laterLayout.layout = kVersionBlockLayout + 1;
    TempFolder folder;
    for (const VersionBlock& block : {wrongMagic, magicUnpadded, laterLayout}) {
        VersionInfo info;
        EXPECT_FALSE(ReadBytes(folder, BuildElf<Elf64_Ehdr, Elf64_Shdr>(block).bytes, info));
    }
}

TEST(VersionBlockTest, WhatIsNoProgramFileHasNoVersion) {
    TempFolder folder;
    folder.WriteFile("text", "#!/bin/sh\necho not an ELF file\n");
    // Just the four magic bytes: the file passes for ELF at first sight but has no header to read.
    folder.WriteFile("magic only", ELFMAG);
    folder.MakeFolder("folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0); // must not wait for a writer
    for (const char* name : {"text", "magic only", "folder", "fifo", "missing"}) {
        SCOPED_TRACE(name);
        VersionInfo info;
        EXPECT_FALSE(ReadVersionBlock((folder / name).c_str(), info));
    }
    VersionInfo info;
    // An empty or null path must give an ordinary failure.
    EXPECT_FALSE(ReadVersionBlock("", info));
    EXPECT_FALSE(ReadVersionBlock(nullptr, info));
}

TEST(VersionBlockTest, RandomDamageNeverReadsAWrongVersion) {
    // Whatever is damaged, a read either fails or finds the block where it is, as it is: the
    // magic intact and the version those bytes say. The sanitizer build watches the reads. A
    // fixed sample of damage per class, the same on every run; the fuzz target of the version
    // block (tests/fuzz) is where damage is searched widely.
    constexpr int kRounds = 64;
    const VersionBlock block = MakeBlock(3, 1, 4, 1);
    TempFolder folder;
    std::mt19937 random(20240611);
    int readsChecked = 0;
    for (const ElfClass& elfClass : kClasses) {
        const ElfImage image = elfClass.build(block, {});
        for (int round = 0; round < kRounds; ++round) {
            std::string bytes = image.bytes;
            // Changes one to four bytes. They may hit the same place twice or get the value they
            // had, so an image can also come out intact.
            const int damaged = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < damaged; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            // About one image in eight is cut as well, to anything from nothing to one byte short.
            if (random() % 8 == 0) bytes.resize(random() % bytes.size());
            VersionInfo info;
            if (!ReadBytes(folder, bytes, info)) continue;
            SCOPED_TRACE(std::string(elfClass.name) + " round " + std::to_string(round));
            // Must come before the copy below, which would otherwise read past the end of a
            // shortened image.
            ASSERT_GE(bytes.size(), image.blockOffset + sizeof(VersionBlock));
            VersionBlock found;
            std::memcpy(&found, bytes.data() + image.blockOffset, sizeof(found));
            EXPECT_EQ(std::memcmp(found.magic, kVersionMagic, sizeof(found.magic)), 0);
            EXPECT_EQ(Parts(info.productVersion), Parts(found.productVersion));
            // The count must pass 2 * 64 / 8 = 16 of the 128 images, or the test fails for having
            // checked too little.
            ++readsChecked;
        }
    }
    // Damage that leaves the file readable must come up too, or the checks above never run.
    EXPECT_GT(readsChecked, 2 * kRounds / 8);
}

TEST(VersionBlockTest, ComparesProductVersionsPartByPartFromTheMajorOne) {
    struct Case {
        std::vector<int> a, b;
        int sign; // of CompareVersions(a, b)
    };
    const Case cases[] = {
        {{1, 0, 0, 19}, {1, 0, 0, 19}, 0},
        {{1, 0, 0, 19}, {1, 0, 1, 0}, -1}, // an installed 1.0.0.19 is older than a new 1.0.1.0
        {{1, 1, 0, 0}, {1, 0, 9, 9}, 1},   // an installed 1.1.0.0 is newer than a new 1.0.9.9
        {{2, 0, 0, 0}, {1, 9, 9, 9}, 1},
        {{1, 2, 0, 0}, {1, 1, 9, 9}, 1},
        {{1, 1, 2, 0}, {1, 1, 1, 9}, 1},
        {{1, 1, 1, 2}, {1, 1, 1, 1}, 1},
        {{65535, 0, 0, 0}, {0, 65535, 65535, 65535}, 1},
        {{0x8000, 0, 0, 0}, {0x7FFF, 0, 0, 0}, 1}, // the parts are unsigned
        {{0, 0, 0, 65535}, {0, 0, 0, 65534}, 1},
        {{65535, 65535, 65535, 65535}, {65535, 65535, 65535, 65535}, 0},
        {{0, 0, 0, 0}, {0, 0, 0, 1}, -1},
    };
    // Brings a result to -1, 0 or 1, so the test depends on the sign of CompareVersions and not on
    // its size.
    auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const Case& c : cases) {
        VersionInfo a, b;
        for (int i = 0; i < kVersionPartCount; ++i) {
            a.productVersion[i] = static_cast<WORD>(c.a[i]);
            b.productVersion[i] = static_cast<WORD>(c.b[i]);
            // File versions that disagree the other way must not matter.
            a.fileVersion[i] = static_cast<WORD>(c.b[i] + 1);
            b.fileVersion[i] = static_cast<WORD>(c.a[i] + 2);
        }
        SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
        EXPECT_EQ(sign(CompareVersions(a, b)), c.sign);
        // Swapping the two must turn the sign round, which also covers each row in the other
        // direction.
        EXPECT_EQ(sign(CompareVersions(b, a)), -c.sign);
    }
}
