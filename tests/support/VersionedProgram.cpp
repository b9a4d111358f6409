#include "tests/support/VersionedProgram.h"

#include <elf.h>

#include <cstring>

#include "platform/VersionBlock.h"

std::string MakeVersionedProgram(const VersionParts& product, const VersionParts& file, std::string_view payload) {
    static constexpr char kNames[] = "\0.shstrtab\0.tamrel_version";
    VersionBlock block{};
    std::memcpy(block.magic, kVersionMagic, sizeof(block.magic));
    block.layout = kVersionBlockLayout;
    for (int i = 0; i < kVersionPartCount; ++i) {
        block.productVersion[i] = product[i];
        block.fileVersion[i] = file[i];
    }
    std::strcpy(block.productName, "Ostrevo２");

    const size_t namesOffset = sizeof(Elf64_Ehdr);
    const size_t blockOffset = (namesOffset + sizeof(kNames) + 7) & ~size_t{7};
    const size_t payloadOffset = blockOffset + sizeof(block);
    const size_t tableOffset = (payloadOffset + payload.size() + 7) & ~size_t{7};

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_ehsize = sizeof(header);
    header.e_shoff = tableOffset;
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 3;
    header.e_shstrndx = 1;

    Elf64_Shdr sections[3]{};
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
    std::memcpy(bytes.data() + payloadOffset, payload.data(), payload.size());
    std::memcpy(bytes.data() + tableOffset, sections, sizeof(sections));
    return bytes;
}
