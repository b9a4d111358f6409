// Reads arbitrary bytes as a master-data file into a small game, the first byte picking the kind
// (class, aircraft fixed part, land weapons, schedules, base, requirement, ship names). A file that
// is refused must leave every byte of the game and the pool as it was; one that is taken must
// write back into a file that reads again and writes the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/GameFile.h"
#include "document/MasterDataFiles.h"
#include "document/TamrelDoc.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr GameWorldSize kSmall{.bases = 4,
                               .usMainlandBases = 2,
                               .airTypes = 2,
                               .corpsTypes = 2,
                               .classes = 3,
                               .ships = 6,
                               .fleets = 1,
                               .subForces = 1,
                               .history = 1,
                               .poolNames = 4};

Bytes GameBytes(CTamrelDoc& doc, CShipNameArray& pool) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteGameArchive(doc, pool, ar);
        ar.Close();
    }
    return file.GetData();
}

bool Read(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, const unsigned char* data, size_t size) {
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    return ReadMasterData(doc, pool, kind, ar);
}

Bytes Write(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteMasterData(doc, pool, kind, ar);
        ar.Close();
    }
    return file.GetData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<MasterDataKind>(data[0] % kMasterDataKindCount);
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    CTamrelDoc doc;
    BuildGameWorld(doc, pool, kSmall);
    const Bytes before = GameBytes(doc, pool);
    if (!Read(doc, pool, kind, data + 1, size - 1)) {
        if (GameBytes(doc, pool) != before) __builtin_trap();
        return 0;
    }
    const Bytes written = Write(doc, pool, kind);
    if (!Read(doc, pool, kind, written.data(), written.size())) __builtin_trap();
    if (Write(doc, pool, kind) != written) __builtin_trap();
    return 0;
}
