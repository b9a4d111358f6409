// Puts arbitrary bytes in the program folder as scenario 1 and as save slot 1 and loads them the
// way the game does: by number through the file, with the magic of each kind, and the header
// alone for the slot list. A load that fails must leave the game as it was, byte for byte, and
// a game that loads must save into the slot and load again from there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/ShipNameArray.h"
#include "model/SinarioHeader.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/fuzz/ProgramFolder.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

std::vector<unsigned char> Record(CTamrelDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    WriteGameArchive(doc, ar);
    ar.Close();
    return file.GetData();
}

// Loads through one of the game's entry points; a failed load changes nothing.
template <class Load> bool LoadKeeping(CTamrelDoc& doc, Load load) {
    const std::vector<unsigned char> before = Record(doc);
    CString damage;
    if (load(damage)) return true;
    if (Record(doc) != before) __builtin_trap();
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const ScratchFolder& folder = ProgramFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folder.WriteFile(std::string(MakeScenarioPath(1)), bytes);
    folder.WriteFile(std::string(MakeSaveSlotPath(1)), bytes);
    // The game's one pool of ship names outlives a document: each input starts with it empty.
    GetShipNamePool().DeleteOwnedElements();

    CTamrelDoc doc;
    const bool scenario = LoadKeeping(doc, [&](CString& damage) { return doc.LoadScenarioNumber(1, &damage) != 0; });
    const std::unique_ptr<CSinarioHeader> header = doc.ReadSaveHeader(1);
    const bool save = LoadKeeping(doc, [&](CString& damage) { return doc.LoadSaveSlot(1, &damage) != 0; });
    // The file's magic is of one kind only.
    if (scenario && save) __builtin_trap();
    if (save && !header) __builtin_trap();
    if (!scenario && !save) return 0;

    if (!doc.SaveSaveSlot(2)) __builtin_trap();
    CTamrelDoc again;
    if (again.LoadSaveSlot(2) == 0) __builtin_trap();
    return 0;
}
