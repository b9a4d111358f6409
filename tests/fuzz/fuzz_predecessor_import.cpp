// Imports arbitrary bytes as the predecessor's scenario data into a small game. An import that is
// refused (bytes too few for the blocks, a record the game cannot take) must leave every byte of
// the game as it was. An import that runs must leave a game
// that saves, and whose save the loader reads or refuses as a whole (the old records are taken as
// they are, so values the loader holds out of range make a save it refuses).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/GameFile.h"
#include "document/PredecessorImport.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes GameBytes(CTamrelDoc& doc) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteGameArchive(doc, ar);
        ar.Close();
    }
    return file.GetData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The import refills the program's pool; it owns its entries as in the game.
    CShipNameArray& pool = GetShipNamePool();
    pool.m_bOwnsElements = 1;
    pool.DeleteOwnedElements();
    CTamrelDoc doc;
    BuildGameWorld(doc, pool, GameWorldSize{.bases = 3, .ships = 4, .history = 1, .poolNames = 3});
    const Bytes before = GameBytes(doc);
    if (!ImportPredecessorData(doc, data, size)) {
        if (GameBytes(doc) != before) __builtin_trap();
        return 0;
    }
    if (size < static_cast<size_t>(predecessor::kFileSize)) __builtin_trap();
    const Bytes saved = GameBytes(doc);
    CMemFile file(saved.data(), saved.size());
    CArchive ar(&file, CArchive::load);
    CTamrelDoc again;
    ReadGameArchive(again, pool, ar);
    return 0;
}
