#include "document/FileMagic.h"

#include <cstring>
#include <vector>

#include "platform/Archive.h"

void WriteMagic(CArchive& ar, const char* magic) { ar.Write(magic, static_cast<unsigned int>(std::strlen(magic) + 1)); }

bool ReadMagic(CArchive& ar, const char* magic) {
    const size_t size = std::strlen(magic) + 1;
    std::vector<char> read(size);
    if (ar.Read(read.data(), static_cast<unsigned int>(size)) < size) return false;
    return std::memcmp(read.data(), magic, size - 1) == 0;
}
