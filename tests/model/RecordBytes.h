#pragma once
// Records as bytes: written through a storing archive, read back through a loading one, so the
// tests can build old layouts by hand, compare bytes and cut records short.
#include <cstdint>
#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"

using RecordBytes = std::vector<unsigned char>;

// Ends every hand-made record in the tests: a reader that stops early or reads too far does not
// find it where the record should end.
constexpr std::int32_t kRecordSentinel = 0x5EA1ED;

template <class Write> RecordBytes WriteRecord(Write&& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.GetData();
}

template <class Read> void ReadRecord(const RecordBytes& bytes, Read&& read) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The bytes with the sentinel appended.
inline RecordBytes WithSentinel(RecordBytes bytes) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(kRecordSentinel) >> (8 * i)));
    return bytes;
}

inline std::int32_t ReadInt(CArchive& ar) {
    std::int32_t value = 0;
    ar >> value;
    return value;
}
