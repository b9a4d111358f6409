// Writes the seed program files of fuzz_version_block: small valid ELF files holding a version
// block, so that mutations start from files the reader accepts and reach every check on the way.
// Not part of the build; after a change of the block's layout run, from the top of the checkout:
//   g++ -std=c++20 -I. tests/fuzz/MakeVersionBlockSeeds.cpp -o /tmp/seeds &&
//   /tmp/seeds tests/fuzz/corpus/version_block
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/VersionBlock.h"

namespace {

constexpr char kNames[] = "\0.shstrtab\0.tamrel_version";

VersionBlock MakeBlock() {
    VersionBlock block{};
    std::memcpy(block.magic, kVersionMagic, sizeof(block.magic));
    block.layout = kVersionBlockLayout;
    const WORD parts[kVersionPartCount] = {1, 0, 0, 19};
    for (int i = 0; i < kVersionPartCount; ++i) {
        block.productVersion[i] = parts[i];
        block.fileVersion[i] = parts[i];
    }
    std::strcpy(block.productName, "Ostrevo\x82\x51"); // CP932, whatever the compiler's character set
    std::strcpy(block.fileDescription, "Tamrel");
    return block;
}

// Header, name table, block, then the section table: null section, names, block. extended: the
// section count and the name table's index kept in section 0, as files with many sections do.
template <class Ehdr, class Shdr> std::string BuildElf(bool extended) {
    const VersionBlock block = MakeBlock();
    const size_t namesOffset = sizeof(Ehdr);
    const size_t blockOffset = (namesOffset + sizeof(kNames) + 7) & ~size_t{7};
    const size_t tableOffset = blockOffset + sizeof(block);

    Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(Ehdr) == sizeof(Elf64_Ehdr) ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof(Ehdr);
    header.e_shoff = tableOffset;
    header.e_shentsize = sizeof(Shdr);
    header.e_shnum = extended ? 0 : 3;
    header.e_shstrndx = extended ? SHN_XINDEX : 1;

    Shdr sections[3]{};
    if (extended) {
        sections[0].sh_size = 3;
        sections[0].sh_link = 1;
    }
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesOffset;
    sections[1].sh_size = sizeof(kNames);
    sections[2].sh_name = sizeof(kNames) - sizeof(kVersionSectionName);
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = blockOffset;
    sections[2].sh_size = sizeof(block);

    std::string bytes(tableOffset + sizeof(sections), '\0');
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + namesOffset, kNames, sizeof(kNames));
    std::memcpy(bytes.data() + blockOffset, &block, sizeof(block));
    std::memcpy(bytes.data() + tableOffset, sections, sizeof(sections));
    return bytes;
}

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = Write(folder + "/elf64", BuildElf<Elf64_Ehdr, Elf64_Shdr>(false)) &&
                         Write(folder + "/elf32", BuildElf<Elf32_Ehdr, Elf32_Shdr>(false)) &&
                         Write(folder + "/elf64-extended-numbers", BuildElf<Elf64_Ehdr, Elf64_Shdr>(true));
    if (!written) std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
    return written ? 0 : 1;
}
