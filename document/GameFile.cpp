#include "document/GameFile.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/Notice.h"
#include "document/FileMagic.h"
#include "document/GermanyDispatch.h"
#include "document/TamrelDoc.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/CorpsListPlus.h"
#include "model/LoadedRange.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"
#include "platform/FileSystem.h"
#include "platform/ScratchWrite.h"

namespace {

constexpr int kArchiveBufferSize = 4096;

// Members that came into the record after the first version, by the version that brought them.
constexpr int kVersionUnitNames = 2;
constexpr int kVersionMoveStocks = 3;
constexpr int kVersionTankPattern = 4;
constexpr int kVersionPatrols = 5;
constexpr int kVersionHistory = 6;

// Germany gives up on 1945 April period 9; a force still on its way there has nowhere to go.
constexpr CTurnDate kGermanSurrender{1945, 4, 9};

constexpr const char* kDeleteFailedText = "ファイルの削除に失敗しました";

// --- writing

void WriteRecords(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar) {
    ar.m_pDocument = &doc;
    const IPointIndex& points = doc;
    // Every reference below becomes an index; the arrays answer from maps built once.
    const CArrayIndexFreeze frozen{&doc.m_BaseArray, &doc.m_UsMainlandBaseArray, &doc.m_CountryArray, &doc.m_TFArray,
                                   &doc.m_SFArray,   &doc.m_ClassArray,          &doc.m_AirArray,     &doc.m_CorpsArray,
                                   &doc.m_ShipArray};
    // Each member turns its pointers into indices just before its record; the pointers stay.
    doc.m_SinarioHeader.FixupPointers(ar, points);
    doc.m_SinarioHeader.Serialize(ar);
    ar << std::int32_t{kGameFileVersion};
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule}) {
        schedule->FixupPointers(ar, doc.m_ClassArray);
        schedule->Serialize(ar);
    }
    doc.m_AirArray.Serialize(ar);
    doc.m_BaseArray.SerializeLinks(ar, points, doc.m_AirArray, doc.m_CorpsArray);
    doc.m_BaseArray.Serialize(ar);
    doc.m_CorpsArray.Serialize(ar);
    doc.m_ClassArray.Serialize(ar);
    doc.m_ShipArray.SerializeLinks(ar, doc.GetShipLinkTargets());
    doc.m_ShipArray.Serialize(ar);
    pool.Serialize(ar);
    CBaseArray::SerializeLinksOf(doc.m_TFArray, ar);
    doc.m_TFArray.Serialize(ar);
    CBaseArray::SerializeLinksOf(doc.m_SFArray, ar);
    doc.m_SFArray.Serialize(ar);
    doc.m_Weather.Serialize(ar);
    doc.m_Technology.Serialize(ar);
    doc.m_TrainArray.FixupPointers(ar, points);
    doc.m_TrainArray.Serialize(ar);
    CBaseArray::SerializeLinksOf(doc.m_CountryArray, ar);
    doc.m_CountryArray.Serialize(ar);
    doc.m_AirProductHistory[0].FixupPointers(ar, doc.m_AirArray);
    doc.m_AirProductHistory[1].FixupPointers(ar, doc.m_AirArray);
    doc.m_AirProductHistory[0].Serialize(ar);
    doc.m_AirProductHistory[1].Serialize(ar);
    doc.m_ShipNameList.Serialize(ar);
    doc.m_Report.Serialize(ar);
    CBaseArray::SerializeLinksOf(doc.m_UsMainlandBaseArray, ar);
    doc.m_UsMainlandBaseArray.Serialize(ar);
    doc.m_UnitNameList.Serialize(ar);
    doc.m_MoveStockArray.FixupPointers(ar, points);
    doc.m_MoveStockArray.Serialize(ar);
    doc.m_CorpsProductHistory.SerializeLinks(ar, doc.m_CorpsArray);
    doc.m_CorpsProductHistory.Serialize(ar);
    doc.m_PatrolArray.FixupPointers(ar, points, doc.m_AirArray);
    doc.m_PatrolArray.Serialize(ar);
    doc.m_HistoryArray.FixupPointers(ar, points, doc.m_ClassArray, doc.m_AirArray, doc.m_CorpsArray);
    doc.m_HistoryArray.Serialize(ar);
}

// --- reading

// Fleets point to bases and ships to fleets, so no reference is resolved before every record is in.
void LinkLoaded(CTamrelDoc& doc, CArchive& ar) {
    const IPointIndex& points = doc;
    doc.m_SinarioHeader.FixupPointers(ar, points);
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        schedule->FixupPointers(ar, doc.m_ClassArray);
    doc.m_BaseArray.SerializeLinks(ar, points, doc.m_AirArray, doc.m_CorpsArray);
    doc.m_ShipArray.SerializeLinks(ar, doc.GetShipLinkTargets());
    CBaseArray::SerializeLinksOf(doc.m_TFArray, ar);
    CBaseArray::SerializeLinksOf(doc.m_SFArray, ar);
    doc.m_TrainArray.FixupPointers(ar, points);
    CBaseArray::SerializeLinksOf(doc.m_CountryArray, ar);
    doc.m_AirProductHistory[0].FixupPointers(ar, doc.m_AirArray);
    doc.m_AirProductHistory[1].FixupPointers(ar, doc.m_AirArray);
    CBaseArray::SerializeLinksOf(doc.m_UsMainlandBaseArray, ar);
    doc.m_MoveStockArray.FixupPointers(ar, points);
    doc.m_CorpsProductHistory.SerializeLinks(ar, doc.m_CorpsArray);
    doc.m_PatrolArray.FixupPointers(ar, points, doc.m_AirArray);
    doc.m_HistoryArray.FixupPointers(ar, points, doc.m_ClassArray, doc.m_AirArray, doc.m_CorpsArray);
}

// No game writes a ship without a class, nor a list slot whose type index names no type of the
// file (an empty slot saves -1): the rules would look up a class or type that is not there.
bool NamesEveryAirType(const CAirList& list) {
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
        if (list.GetSavedIndex(slot) != -1 && !list.GetAir(slot)) return false;
    return true;
}

bool NamesEveryCorpsType(const CCorpsList& list) {
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
        if (list.GetSavedIndex(slot) != -1 && !list.GetCorps(slot)) return false;
    return true;
}

void CheckLinkedTypes(CTamrelDoc& doc, const CArchive& ar) {
    for (CBaseArray* bases : {&doc.m_BaseArray, &doc.m_UsMainlandBaseArray}) {
        for (int i = 0; i < bases->GetSize(); ++i) {
            const CBase* base = bases->GetAtOrNull(i);
            if (!base) continue;
            const CCorpsList* attacker = base->GetBattleAttacker();
            if (!NamesEveryAirType(base->m_AirList) || !NamesEveryCorpsType(base->m_CorpsList) ||
                (attacker && !NamesEveryCorpsType(*attacker)))
                ThrowDamagedRecord(ar);
        }
    }
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (!ship) continue;
        if (!ship->m_pClass || (ship->m_pAirList && !NamesEveryAirType(*ship->m_pAirList))) ThrowDamagedRecord(ar);
        if (const CCarryList* cargo = ship->m_pCargo.get())
            for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
                if (cargo->GetSavedIndex(slot) != -1 && !cargo->GetCorps(slot)) ThrowDamagedRecord(ar);
    }
}

// The turn-event screen sends the Germany dispatch home on the day itself; a game saved later than
// that, by a version without that event, is brought into line here. Loading it again finds the
// U-boat list empty and no force on its way out, so nothing changes twice.
void ApplyGermanSurrender(CTamrelDoc& doc) {
    CSinarioHeader& header = doc.m_SinarioHeader;
    if (header.m_bGermanSovietPeace || !IsTurnOnOrAfterDate(header.m_nTurn, kGermanSurrender)) return;
    EndGermanyDispatch(doc);
}

// Every load runs these, so games saved by older versions of the game meet today's rules. Each
// leaves an already repaired game as it is.
void RepairLoaded(CTamrelDoc& doc) {
    doc.m_TFArray.RenamePatrolFleets();
    doc.m_BaseArray.FixOsakaLinks();
    doc.m_BaseArray.CleanFlyingBoatLists();
    doc.m_BaseArray.RepairGarrisonsAll();
    doc.m_BaseArray.RepairAirListsAll();
    doc.m_BaseArray.RecomputeQuotasAll();
    doc.m_ShipArray.NormaliseAirLists();
    // Old scenarios tie their loose routes to the first base.
    CBasePoint* firstBase = doc.m_BaseArray.GetAtOrNull(0);
    doc.m_CountryArray.NormalizeAllRoutes(firstBase);
    doc.m_BaseArray.NormalizeRoutesAll(firstBase);
    doc.m_TFArray.NormalizeRoutes(firstBase);
    doc.m_BaseArray.RepairStocksAll();
    ApplyGermanSurrender(doc);
    doc.m_SFArray.ClearMissionsAtSea();
    doc.m_ClassArray.ApplyLoadFixup();
    if (doc.m_SinarioHeader.m_anCountryState[kCountrySoviet] == kStateAllied) doc.m_ShipArray.SetSovietShipsAllied();
}

void ReadRecords(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar) {
    ar.m_pDocument = &doc;
    doc.m_SinarioHeader.Serialize(ar);
    // A version this game never wrote has a layout nobody knows.
    const int version = LoadInRange(ar, 1, kGameFileVersion);
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        schedule->Serialize(ar);
    doc.m_AirArray.Serialize(ar);
    doc.m_BaseArray.Serialize(ar);
    doc.m_CorpsArray.Serialize(ar);
    doc.m_ClassArray.Serialize(ar);
    doc.m_ShipArray.Serialize(ar);
    pool.Serialize(ar);
    doc.m_TFArray.Serialize(ar);
    doc.m_SFArray.Serialize(ar);
    doc.m_Weather.Serialize(ar);
    doc.m_Technology.Serialize(ar);
    doc.m_TrainArray.Serialize(ar);
    doc.m_CountryArray.Serialize(ar);
    doc.m_AirProductHistory[0].Serialize(ar);
    doc.m_AirProductHistory[1].Serialize(ar);
    doc.m_ShipNameList.Serialize(ar);
    doc.m_Report.Serialize(ar);
    doc.m_UsMainlandBaseArray.Serialize(ar);
    if (version >= kVersionUnitNames)
        doc.m_UnitNameList.Serialize(ar);
    else
        doc.m_UnitNameList.Clear();
    if (version >= kVersionMoveStocks)
        doc.m_MoveStockArray.Serialize(ar);
    else
        doc.m_MoveStockArray.DeleteOwnedElements();
    if (version >= kVersionTankPattern)
        doc.m_CorpsProductHistory.Serialize(ar);
    else
        doc.m_CorpsProductHistory.Clear();
    if (version >= kVersionPatrols) {
        doc.m_PatrolArray.Serialize(ar);
    } else {
        doc.m_PatrolArray.ClearQueue();
        doc.m_PatrolArray.DeleteOwnedElements();
    }
    if (version >= kVersionHistory)
        doc.m_HistoryArray.Serialize(ar);
    else
        doc.m_HistoryArray.DeleteAll();
    // The writer puts nothing behind the last member: bytes there are damage, not a later version.
    unsigned char extra = 0;
    if (ar.Read(&extra, 1) != 0) ThrowDamagedRecord(ar);
    LinkLoaded(doc, ar);
    CheckLinkedTypes(doc, ar);
    RepairLoaded(doc);
    doc.ResolveKeyBases();
}

void ReadRecordBytes(CTamrelDoc& doc, CShipNameArray& pool, const std::vector<unsigned char>& bytes) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load, kArchiveBufferSize);
    ReadRecords(doc, pool, ar);
}

// The rest of the archive; false, with what was read, as soon as it is longer than any game.
bool ReadRemainingBytes(CArchive& ar, std::vector<unsigned char>& bytes) {
    unsigned char chunk[kArchiveBufferSize];
    for (;;) {
        const unsigned int got = ar.Read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxGameFileSize) return false;
        if (got < sizeof chunk) return true;
    }
}

CString DamageText(const CArchive& ar) {
    const CFile* file = ar.GetFile();
    return CArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().GetString() : nullptr)
        .GetErrorMessage();
}

// A scratch document registers itself as the forces' world while it lives and unregisters when
// it goes; the running game's registration has to come back afterwards.
class ForceWorldKeeper {
public:
    ForceWorldKeeper() : m_pWorld(&GetForceWorld()) {}
    ~ForceWorldKeeper() { SetForceWorld(m_pWorld); }
    ForceWorldKeeper(const ForceWorldKeeper&) = delete;
    ForceWorldKeeper& operator=(const ForceWorldKeeper&) = delete;

private:
    IForceWorld* m_pWorld;
};

// No window shows anything of a scratch document, so its removals are nobody's business.
class NoticeSilencer {
public:
    NoticeSilencer() : m_handler(SetObjectChangedHandler(nullptr)) {}
    ~NoticeSilencer() { SetObjectChangedHandler(m_handler); }
    NoticeSilencer(const NoticeSilencer&) = delete;
    NoticeSilencer& operator=(const NoticeSilencer&) = delete;

private:
    ObjectChangedHandler m_handler;
};

// Whether the whole record reads, with every link pass and repair, into a document and pool of
// its own.
bool TryReadRecordBytes(const std::vector<unsigned char>& bytes) {
    ForceWorldKeeper keeper;
    NoticeSilencer silencer;
    CTamrelDoc scratch;
    CShipNameArray scratchPool;
    scratchPool.m_bOwnsElements = 1;
    try {
        ReadRecordBytes(scratch, scratchPool, bytes);
    } catch (const CException&) { return false; }
    return true;
}

// --- files

// A save is written whole to a new file of its own beside the slot, then renamed into the slot's
// place: a crash or a failed write leaves the previous file, and nothing planted beside the slot
// (a link under an old scratch name) is written through.
bool SaveWithMagic(CTamrelDoc& doc, const char* path, const char* magic) {
    return WriteThroughScratch(path, [&](CArchive& ar) {
        WriteMagic(ar, magic);
        WriteGameArchive(doc, ar);
    });
}

int LoadWithMagic(CTamrelDoc& doc, const char* path, const char* magic, CString* damage) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead)) return 0;
    try {
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        if (!ReadMagic(ar, magic)) return 0;
        if (file.GetLength() > kMaxGameFileSize) {
            if (damage) *damage = DamageText(ar);
            return 0;
        }
        return ReadGameArchive(doc, ar, damage) ? 1 : 0;
    } catch (const CException& e) {
        // A read error of the file itself, before the record is in memory.
        if (damage) *damage = e.GetErrorMessage();
        return 0;
    }
}

} // namespace

CString MakeSaveSlotPath(int slot) {
    CString name;
    name.Format("kvr%d.save", slot);
    return MakeAppPath(name);
}

CString MakeScenarioPath(int number) {
    CString name;
    name.Format("kvrsnr%d.snr", number);
    return MakeAppPath(name);
}

void WriteGameArchive(CTamrelDoc& doc, CArchive& ar) { WriteGameArchive(doc, GetShipNamePool(), ar); }

void WriteGameArchive(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar) { WriteRecords(doc, pool, ar); }

bool ReadGameArchive(CTamrelDoc& doc, CArchive& ar, CString* error) {
    return ReadGameArchive(doc, GetShipNamePool(), ar, error);
}

bool ReadGameArchive(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar, CString* error) {
    std::vector<unsigned char> bytes;
    if (!ReadRemainingBytes(ar, bytes)) {
        if (error) *error = DamageText(ar);
        return false;
    }
    if (!TryReadRecordBytes(bytes)) {
        // The record was tried from memory: the text names the file it came from.
        if (error) *error = DamageText(ar);
        return false;
    }
    // The same bytes, the same code: what read into the scratch document reads here too.
    ReadRecordBytes(doc, pool, bytes);
    return true;
}

bool SaveGameFile(CTamrelDoc& doc, const char* path) { return SaveWithMagic(doc, path, kSaveFileMagic); }

bool SaveScenarioFile(CTamrelDoc& doc, const char* path) { return SaveWithMagic(doc, path, kScenarioFileMagic); }

bool SaveSaveSlot(CTamrelDoc& doc, int slot) { return SaveGameFile(doc, MakeSaveSlotPath(slot)); }

int LoadGameFile(CTamrelDoc& doc, const char* path, CString* damage) {
    return LoadWithMagic(doc, path, kSaveFileMagic, damage);
}

int LoadScenarioFile(CTamrelDoc& doc, const char* path, CString* damage) {
    return LoadWithMagic(doc, path, kScenarioFileMagic, damage);
}

int LoadSaveSlot(CTamrelDoc& doc, int slot, CString* damage) {
    return LoadGameFile(doc, MakeSaveSlotPath(slot), damage);
}

int LoadScenarioNumber(CTamrelDoc& doc, int number, CString* damage) {
    return LoadScenarioFile(doc, MakeScenarioPath(number), damage);
}

std::unique_ptr<CSinarioHeader> ReadGameFileHeader(const char* path) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead)) return nullptr;
    try {
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        if (!ReadMagic(ar, kSaveFileMagic)) return nullptr;
        auto header = std::make_unique<CSinarioHeader>();
        header->Serialize(ar);
        return header;
    } catch (const CException&) { return nullptr; }
}

std::unique_ptr<CSinarioHeader> ReadSaveHeader(int slot) { return ReadGameFileHeader(MakeSaveSlotPath(slot)); }

bool DeleteSaveSlot(int slot) {
    if (DeleteFilePath(MakeSaveSlotPath(slot))) return true;
    ShowNotice("", kDeleteFailedText);
    return false;
}
