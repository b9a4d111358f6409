// Reads arbitrary bytes as archive records. Input: one byte choosing the buffer size, one byte
// whose bit pairs choose the record kinds in turn, then the archive's own bytes.
#include <cstddef>
#include <cstdint>

#include "platform/Archive.h"

namespace {

// Every string read must store and load back to itself, and no string can hold more bytes than
// the input had.
void CheckString(const CString& text, size_t inputSize) {
    if (static_cast<size_t>(text.GetLength()) > inputSize) __builtin_trap();
    CMemFile file;
    {
        CArchive out(&file, CArchive::store, 16);
        out << text;
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load, 16);
    CString again;
    in >> again;
    if (again != text) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static constexpr int kBufferSizes[] = {1, 2, 3, 7, 16, 64, 4096, 4096};
    const int bufferSize = kBufferSizes[data[0] & 7];
    const unsigned plan = data[1];
    CMemFile file(data + 2, size - 2);
    CArchive ar(&file, CArchive::load, bufferSize);
    try {
        for (unsigned step = 0;; ++step) {
            switch ((plan >> (2 * (step % 4))) & 3) {
            case 0: {
                CString text;
                ar >> text;
                CheckString(text, size);
                break;
            }
            case 1: {
                std::int32_t value;
                ar >> value;
                break;
            }
            case 2: {
                std::uint8_t small;
                std::int16_t word;
                ar >> small >> word;
                break;
            }
            default: {
                std::int64_t wide;
                double real;
                ar >> wide >> real;
                break;
            }
            }
        }
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {}
    return 0;
}
