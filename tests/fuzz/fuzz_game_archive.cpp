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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const size_t magic = GameRecordStart(data, size);
    if (magic == 0) return 0;
    CTamrelDoc doc;
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    CMemFile file(data + magic, size - magic);
    CArchive ar(&file, CArchive::load);
    if (!ReadGameArchive(doc, pool, ar)) return 0;

    RequireGameSavesAndLoadsAgain(doc, pool);
    return 0;
}
