/*
 * Embeds this program's version block in a section of its own and reads the same kind of block out
 * of other ELF files. ReadVersionBlock checks the file's identification bytes and picks the 64- or
 * 32-bit form of ReadFromElf, which finds the section by name and hands its bytes to DecodeBlock.
 * Offsets and sizes found in the file go through ProgramFile's bounds check before data is read
 * with them. The caller's out is assigned in one place, at the end of DecodeBlock, so a failure
 * earlier on leaves it unchanged.
 */
#include "platform/VersionBlock.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/OsPath.h"

// The build passes the project version; "+ 0" turns a part the project version leaves out into 0.
#if !defined(TAMREL_VERSION_MAJOR) || !defined(TAMREL_VERSION_MINOR) || !defined(TAMREL_VERSION_PATCH) ||              \
    !defined(TAMREL_VERSION_TWEAK)
#error "the build must define TAMREL_VERSION_MAJOR, _MINOR, _PATCH and _TWEAK"
#endif

namespace {

constexpr long kVersionParts[kVersionPartCount] = {TAMREL_VERSION_MAJOR + 0, TAMREL_VERSION_MINOR + 0,
                                                   TAMREL_VERSION_PATCH + 0, TAMREL_VERSION_TWEAK + 0};
// Part narrows each value to a WORD; without this check 65536 would be stored as 0.
static_assert(kVersionParts[0] >= 0 && kVersionParts[0] <= 0xFFFF && kVersionParts[1] >= 0 &&
                  kVersionParts[1] <= 0xFFFF && kVersionParts[2] >= 0 && kVersionParts[2] <= 0xFFFF &&
                  kVersionParts[3] >= 0 && kVersionParts[3] <= 0xFFFF,
              "each version part must fit in 16 bits");

constexpr WORD Part(int index) { return static_cast<WORD>(kVersionParts[index]); }

// "used" keeps the block in the object even though only OwnVersionBlock refers to it.
__attribute__((section(".tamrel_version"), used)) const VersionBlock g_ownBlock = {
    "TAMREL-VERSION",
    kVersionBlockLayout,
    {Part(0), Part(1), Part(2), Part(3)},
    {Part(0), Part(1), Part(2), Part(3)},
    "Ostrevo２",
    "Tamrel",
};

// The section is read with plain copies into <elf.h>'s structures, which is right only on a
// little-endian host; the files we accept are little-endian as well.
static_assert(std::endian::native == std::endian::little);

// A program file opened for reading; every read is checked against the file's size, because
// the file may be damaged or made to mislead.
class ProgramFile {
public:
    // Failure is not reported here: when the open fails or the path is no regular file, m_size
    // stays 0, and then Contains refuses any read of one byte or more.
    explicit ProgramFile(const char* path) {
        // O_NONBLOCK: a FIFO put where the program should be must not hang the caller.
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat info {};
        if (m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode)) m_size = info.st_size;
    }
    ~ProgramFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    std::uint64_t Size() const { return m_size; }
    bool Contains(std::uint64_t offset, std::uint64_t length) const {
        // Written as a subtraction because offset + length could wrap around. With a size of 100,
        // offset 90 and length 20, the test is 20 <= 10 and fails.
        return offset <= m_size && length <= m_size - offset;
    }
    bool Read(std::uint64_t offset, void* buffer, std::uint64_t length) const {
        if (!Contains(offset, length)) return false;
        auto* bytes = static_cast<char*>(buffer);
        // pread may deliver less than asked for, so the loop goes on from where it stopped. A
        // signal is a reason to try again; 0 means the file has become shorter since its size was
        // taken.
        while (length > 0) {
            ssize_t got = ::pread(m_fd, bytes, length, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            bytes += got;
            offset += static_cast<std::uint64_t>(got);
            length -= static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

std::uint32_t ReadLe32(const unsigned char* bytes) {
    // The top byte is made unsigned before the shift: promoted to int, a value of 0x80 or more
    // would run into the sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}
WORD ReadLe16(const unsigned char* bytes) { return static_cast<WORD>(bytes[0] | bytes[1] << 8); }

CString FixedText(const unsigned char* field) {
    const char* text = reinterpret_cast<const char*>(field);
    // The length is capped at the field's 64 bytes, since a text that fills its field has no NUL
    // to stop at.
    return CString(text, static_cast<int>(::strnlen(text, kVersionTextSize)));
}

// bytes must hold a whole VersionBlock; nothing here checks the length. The magic is compared over
// its full 16 bytes, padding included.
bool DecodeBlock(const unsigned char* bytes, VersionInfo& out) {
    if (std::memcmp(bytes, kVersionMagic, sizeof(kVersionMagic)) != 0) return false;
    if (ReadLe32(bytes + offsetof(VersionBlock, layout)) != kVersionBlockLayout) return false;
    VersionInfo info;
    for (int i = 0; i < kVersionPartCount; ++i) {
        // The parts lie two bytes apart: fileVersion[1] is read at 20 + 2 * 1 = 22,
        // productVersion[1] at 28 + 2 * 1 = 30.
        info.fileVersion[i] = ReadLe16(bytes + offsetof(VersionBlock, fileVersion) + 2 * i);
        info.productVersion[i] = ReadLe16(bytes + offsetof(VersionBlock, productVersion) + 2 * i);
    }
    info.productName = FixedText(bytes + offsetof(VersionBlock, productName));
    info.fileDescription = FixedText(bytes + offsetof(VersionBlock, fileDescription));
    out = info;
    return true;
}

template <class Ehdr, class Shdr> bool ReadFromElf(const ProgramFile& file, VersionInfo& out) {
    Ehdr header;
    if (!file.Read(0, &header, sizeof(header))) return false;
    // Entries larger than Shdr are accepted: the table is stepped through by the file's own entry
    // size and only the leading part of an entry is used. Smaller ones would make a copy run into
    // the next entry.
    if (header.e_shoff == 0 || header.e_shentsize < sizeof(Shdr)) return false;
    const std::uint64_t entrySize = header.e_shentsize;

    // Reads one entry straight from the file; needed for section 0 before the number of sections,
    // and with it the table's length, is known.
    auto readHeader = [&](std::uint64_t index, Shdr& section) {
        std::uint64_t offset = 0;
        if (__builtin_mul_overflow(index, entrySize, &offset) ||
            __builtin_add_overflow(offset, header.e_shoff, &offset))
            return false;
        return file.Read(offset, &section, sizeof(section));
    };

    // Files with too many sections for the header's fields keep the real numbers in section 0.
    std::uint64_t count = header.e_shnum;
    std::uint64_t namesIndex = header.e_shstrndx;
    // A count of 0 means that section 0's sh_size holds it; SHN_XINDEX means that its sh_link
    // holds the index of the name table. Either can occur without the other.
    if (count == 0 || namesIndex == SHN_XINDEX) {
        Shdr first;
        if (!readHeader(0, first)) return false;
        if (count == 0) count = first.sh_size;
        if (namesIndex == SHN_XINDEX) namesIndex = first.sh_link;
    }
    // The whole table must lie in the file; this also bounds a made-up count by the file's size.
    if (count == 0 || namesIndex >= count) return false;
    // The division comes first, so that count * entrySize cannot wrap here or in the allocation
    // below. A file of 1000 bytes with 64-byte entries allows at most 1000 / 64 = 15 sections.
    if (count > file.Size() / entrySize || !file.Contains(header.e_shoff, count * entrySize)) return false;
    std::vector<unsigned char> table(count * entrySize);
    if (!file.Read(header.e_shoff, table.data(), table.size())) return false;
    auto sectionAt = [&](std::uint64_t index) {
        Shdr section;
        // Copied out rather than cast, because an entry in the byte table need not be aligned for
        // Shdr. The index must be below count.
        std::memcpy(&section, table.data() + index * entrySize, sizeof(section));
        return section;
    };

    const Shdr namesSection = sectionAt(namesIndex);
    // A NOBITS section takes up no bytes in the file, so its offset and size do not describe
    // anything that could be read.
    if (namesSection.sh_type == SHT_NOBITS || !file.Contains(namesSection.sh_offset, namesSection.sh_size))
        return false;
    std::vector<char> names(namesSection.sh_size);
    if (!file.Read(namesSection.sh_offset, names.data(), names.size())) return false;

    // Comparing the NUL too makes this an exact match of 16 bytes; a longer name that merely
    // starts the same way does not count.
    constexpr std::string_view kWanted(kVersionSectionName, sizeof(kVersionSectionName)); // with its NUL
    for (std::uint64_t index = 0; index < count; ++index) {
        const Shdr section = sectionAt(index);
        // The first test keeps the subtraction in the second from wrapping. An offset with fewer
        // than 16 bytes left after it cannot hold the name.
        if (section.sh_name >= names.size() || names.size() - section.sh_name < kWanted.size()) continue;
        if (std::string_view(names.data() + section.sh_name, kWanted.size()) != kWanted) continue;
        // The first section of this name decides; a later one is not tried. It may be longer than
        // the block, of which the leading 164 bytes are read.
        if (section.sh_type == SHT_NOBITS || section.sh_size < sizeof(VersionBlock)) return false;
        unsigned char bytes[sizeof(VersionBlock)];
        return file.Read(section.sh_offset, bytes, sizeof(bytes)) && DecodeBlock(bytes, out);
    }
    return false;
}

} // namespace

const VersionBlock& OwnVersionBlock() { return g_ownBlock; }

bool ReadVersionBlock(const char* path, VersionInfo& out) {
    if (!path || !*path) return false;
    ProgramFile file(ResolveOsPath(path).os.c_str());
    unsigned char ident[EI_NIDENT];
    if (!file.Read(0, ident, sizeof(ident))) return false;
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) return false;
    if (ident[EI_CLASS] == ELFCLASS64) return ReadFromElf<Elf64_Ehdr, Elf64_Shdr>(file, out);
    if (ident[EI_CLASS] == ELFCLASS32) return ReadFromElf<Elf32_Ehdr, Elf32_Shdr>(file, out);
    return false;
}

int CompareVersions(const VersionInfo& a, const VersionInfo& b) {
    for (int i = 0; i < kVersionPartCount; ++i) {
        if (a.productVersion[i] != b.productVersion[i]) return a.productVersion[i] < b.productVersion[i] ? -1 : 1;
    }
    return 0;
}
