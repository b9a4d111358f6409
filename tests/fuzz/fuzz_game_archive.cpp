// Reads arbitrary bytes as a saved game or scenario file: magic, then the whole game record with
// its link passes and repairs, into a fresh document. A game that loads must save again into a
// record that loads: whatever the reader lets in, the writer has to be able to put back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "tests/fuzz/GameRoundTrip.h"

namespace {

bool HasMagic(const std::uint8_t* data, size_t size, const char* magic) {
    const size_t length = std::strlen(magic);
    return size > length && std::memcmp(data, magic, length) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    size_t magic = 0;
    if (HasMagic(data, size, kSaveFileMagic))
        magic = sizeof kSaveFileMagic;
    else if (HasMagic(data, size, kScenarioFileMagic))
        magic = sizeof kScenarioFileMagic;
    else
        return 0;
    CTamrelDoc doc;
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    CMemFile file(data + magic, size - magic);
    CArchive ar(&file, CArchive::load);
    if (!ReadGameArchive(doc, pool, ar)) return 0;

    RequireGameSavesAndLoadsAgain(doc, pool);
    return 0;
}
