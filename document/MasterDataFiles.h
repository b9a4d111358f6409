#pragma once
// The master-data files: one part of the master data in a file of its own, so that data edited in
// one game can be carried into another. Each file is its magic with the NUL, then one pass:
//
//   kind          magic               content
//   Class         "TAMREL CLASS"      the classes' partial records (the historical flag)
//   AirFix        "TAMREL AIR FIX"    the aircraft types' mission tables
//   Corps         "TAMREL CORPS"      the land-weapon types' development records
//   Ship          "TAMREL SHIP"       the US ship, British ship and British submarine schedules
//   Base          "TAMREL BASE"       the US-mainland bases' partial records
//   Requirement   "TAMREL BASE"       the main bases' partial records, then the US-mainland bases'
//   ShipName      "TAMREL SHIPNAME"   the whole ship-name pool
//
// The base and requirement files share their magic; nothing in a file tells them apart.
//
// The passes change the running game in place: the class, aircraft and land-weapon passes fill
// the existing types in order and append a default type for each surplus record, the base passes
// fill existing bases only, and the schedules and the pool are replaced. A load either does all of
// that or nothing: the pass first runs over copies, and the game takes the result only when the
// whole file read. A save is written to a scratch file beside the target and renamed over it once
// complete.
class CArchive;
class CShipNameArray;
class CTamrelDoc;

enum class MasterDataKind { Class, AirFix, Corps, Ship, Base, Requirement, ShipName };
constexpr int kMasterDataKindCount = 7;

// The magic of the kind, without its NUL.
const char* GetMasterDataMagic(MasterDataKind kind);

// The magic and the pass. The archive's document becomes the document (the ship-name pass leaves
// it alone); the pool takes part only in the ship-name kind.
void WriteMasterData(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, CArchive& ar);
// False, with the document and the pool untouched, when the magic differs, the pass breaks off or
// leaves bytes behind it (the writer puts none there), or the rest of the archive is larger than
// any game file.
bool ReadMasterData(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, CArchive& ar);

// The same on a file; false when it cannot be opened or created. The ship-name kind works on the
// program's pool.
bool LoadMasterDataFile(CTamrelDoc& doc, MasterDataKind kind, const char* path);
bool SaveMasterDataFile(CTamrelDoc& doc, MasterDataKind kind, const char* path);
