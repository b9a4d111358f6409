// The import of the predecessor's scenario data: every array of the document is built from the old
// file's blocks in order, and what the old data lacked comes from the built-in tables.
#include "document/PredecessorImport.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "document/PredecessorTables.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ForceWorld.h"
#include "model/ObjectChangedNotice.h"
#include "model/Rute.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

using namespace predecessor;

namespace {

constexpr int kArchiveBufferSize = 4096;

static_assert(sizeof kUsMainlandBases / sizeof kUsMainlandBases[0] == 23);
static_assert(sizeof kCountryNames / sizeof kCountryNames[0] == CCountryArray::kCountryCount);
static_assert(sizeof kSecondTableCompletion / sizeof kSecondTableCompletion[0] == kSecondDevelopmentWords);

// Old ship types from 17 on are the merchant hulls; 15 and 16 the submarines.
constexpr int kOldFirstMerchantType = 17;
constexpr int kOldSubmarineTypes[] = {15, 16};
// The merchant classes: the first series up to class 140, the second after it.
constexpr int kFirstMerchantSeriesLast = 140;
constexpr int kFirstMerchantSeriesCentre = 135;
constexpr int kSecondMerchantSeriesCentre = 237;
constexpr int kMerchantCargoStep = 5000;
// The submarines: the depth table's first entry is class 116, or 214 for the second series.
constexpr int kFirstSubmarineSeriesEnd = 143;
constexpr int kFirstSubmarineDepthClass = 116;
constexpr int kSecondSubmarineDepthClass = 214;
constexpr int kMerchantNameBase = 10000;
constexpr int kSecondMerchantNameBase = 11000;
constexpr int kSubmarineNameBase = 13000;
// Ship records: byte 18 254 means the aircraft come from the air-group record numbered in byte 21.
constexpr int kSeparateAirGroup = 254;

// New type indices: the PBY, and the types deleted first when a base holds too many.
constexpr int kPbyIndex = 128;
constexpr int kPriorityDeletionOrder[] = {106, 120, 99, 133, 157, 107, 134, 140, 108};

struct ClassLevel {
    int index;
    int level;
};
constexpr ClassLevel kUsDestroyerLevels[] = {{213, 0}, {214, 1}, {215, 2}};
constexpr ClassLevel kUsSubmarineLevels[] = {{228, 0}, {229, 1}, {230, 2}};
struct ClassNameBase {
    int index;
    int nameBase;
};
constexpr ClassNameBase kClassNameBases[] = {{134, 12000}, {118, 14000}, {122, 14000}, {123, 14000}, {126, 15000}};

constexpr int kArmyAirPlantBase = 6;
constexpr int kNavyAirPlantBase = 13;
constexpr int kSovietEntryCheckBases[] = {19, 21, 22, 23, 24};
constexpr int kEmergence1Bases[] = {77, 75, 72, 70, 69, 66, 173, 172};
constexpr int kEmergence2Bases[] = {124, 125, 129, 130, 131, 88, 102, 174};

// Ships (name id, class index) that may refit from a date on.
struct RefitPermission {
    int nameId;
    int classIndex;
    CTurnDate from;
};
constexpr CTurnDate kRefitEarly{1941, 12, 3};
constexpr CTurnDate kRefitLate{1943, 1, 1};
constexpr RefitPermission kRefitPermissions[] = {
    {449, 143, kRefitEarly}, {450, 143, kRefitEarly}, {451, 145, kRefitEarly}, {452, 145, kRefitEarly},
    {456, 148, kRefitEarly}, {457, 148, kRefitEarly}, {459, 150, kRefitEarly}, {460, 150, kRefitEarly},
    {458, 150, kRefitLate},  {489, 163, kRefitLate},  {488, 163, kRefitLate},
};

// The construction schedules by scenario type: US ships, British ships, British submarines.
constexpr int kUkShipScheduleOffset = 100;
constexpr int kUkSubmarineScheduleOffset = 200;

constexpr const char* kHomeCountryName = "本土";
constexpr const char* kHomelandCountryName = "本国";
constexpr int kHomeCountry = 0;
constexpr int kHomelandCountry = 2;
constexpr const char* kPetropavlovsk = "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ";
constexpr const char* kVladivostok = "ｳﾗｼﾞｵｽﾄｯｸ";

using Block = std::vector<unsigned char>;

Block ReadBlock(CArchive& ar, int size) {
    Block block(static_cast<size_t>(size));
    ar.ReadExact(block.data(), static_cast<unsigned int>(size));
    return block;
}

int Word(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }

int ReadWord(CArchive& ar) {
    unsigned char bytes[2];
    ar.ReadExact(bytes, 2);
    return Word(bytes);
}

int ReadByte(CArchive& ar) {
    unsigned char byte = 0;
    ar.ReadExact(&byte, 1);
    return byte;
}

void Skip(CArchive& ar, int size) { ReadBlock(ar, size); }

template <size_t N> std::span<const unsigned char, N> Record(const Block& block, int index) {
    return std::span<const unsigned char, N>(block.data() + static_cast<size_t>(index) * N, N);
}

int OldDateTurn(const OldDate& date) { return DateToTurn(date.year, date.month, date.period); }

// Walks a table of development lines: (line, position in the line) of each entry in order.
template <size_t N, class Each> void ForEachLineEntry(const int (&lines)[N], Each each) {
    int k = 0;
    for (size_t line = 0; line < N; ++line)
        for (int position = 0; position < lines[line]; ++position)
            each(k++, static_cast<int>(line), position);
}

// Nothing of the game before the import may keep pointing at what the import deletes.
void ForgetHeaderReferences(CSinarioHeader& header) {
    header.m_DangerousRoute.Clear();
    header.m_pLastLandingTarget = nullptr;
    header.m_pPrevLandingTarget = nullptr;
    header.m_pBattleArea = nullptr;
    for (CBasePoint*& recon : header.m_apPastRecon)
        recon = nullptr;
    for (auto& raid : header.m_aLostRaids) {
        raid.m_pOrigin = nullptr;
        raid.m_pTarget = nullptr;
    }
    for (auto& convoy : header.m_aLostConvoys)
        convoy.m_pTarget = nullptr;
}

// A route end by its name in the table.
CBasePoint* FindPlace(CTamrelDoc& doc, const char* name) {
    if (std::string_view(name) == kHomeCountryName) return doc.m_CountryArray.GetAtOrNull(kHomeCountry);
    if (std::string_view(name) == kHomelandCountryName) return doc.m_CountryArray.GetAtOrNull(kHomelandCountry);
    return doc.FindBaseByName(name);
}

CRuteArray* SurfaceRoutesOf(CBasePoint* place) {
    if (auto* base = dynamic_cast<CBase*>(place)) return &base->m_SurfaceRutes;
    if (auto* country = dynamic_cast<CCountry*>(place)) return &country->m_SurfaceRoutes;
    return nullptr;
}

CRuteArray* SubmarineRoutesOf(CBasePoint* place) {
    if (auto* base = dynamic_cast<CBase*>(place)) return &base->m_SubmarineRutes;
    if (auto* country = dynamic_cast<CCountry*>(place)) return &country->m_SubmarineRoutes;
    return nullptr;
}

void AddRoute(CRuteArray* routes, std::unique_ptr<CRute> route) {
    if (routes) routes->Add(route.release());
}

// Each entry makes the route there and the same route back, in the two places' lists. An entry
// naming a base the old data did not have is left out: a route needs both its ends.
void ImportSurfaceRoutes(CTamrelDoc& doc) {
    for (const OldRoute& entry : kSurfaceRoutes) {
        CBasePoint* from = FindPlace(doc, entry.from);
        CBasePoint* to = FindPlace(doc, entry.to);
        if (!from || !to) continue;
        auto there = std::make_unique<CRute>();
        auto back = std::make_unique<CRute>();
        there->m_pStart = back->m_pEnd = from;
        there->m_pEnd = back->m_pStart = to;
        for (const auto& point : entry.points) {
            const CPoint cell = ScaleOldRoutePoint(CPoint(point[0], point[1]));
            if (cell.x == -1) continue;
            there->AddPoint(cell);
            back->InsertPoint(0, cell);
        }
        AddRoute(SurfaceRoutesOf(from), std::move(there));
        AddRoute(SurfaceRoutesOf(to), std::move(back));
    }
}

void ImportSubmarineRoutes(CTamrelDoc& doc) {
    CBasePoint* home = doc.m_CountryArray.GetAtOrNull(kHomeCountry);
    for (const OldSubmarineRoute& entry : kSubmarineRoutes) {
        auto route = std::make_unique<CRute>();
        route->AddPoint(ScaleOldSubmarinePoint(CPoint(entry.start[0], entry.start[1])));
        for (const auto& point : entry.points) {
            if (point[0] == -1) break;
            route->AddPoint(ScaleOldSubmarinePoint(CPoint(point[0], point[1])));
        }
        CBasePoint* base = nullptr;
        CBasePoint* country = nullptr;
        switch (entry.start[0]) {
        case kCountry0Start:
            country = home;
            break;
        case kCountry2Start:
            country = doc.m_CountryArray.GetAtOrNull(kHomelandCountry);
            break;
        case kPetropavlovskStart:
            base = doc.FindBaseByName(kPetropavlovsk);
            break;
        case kVladivostokStart:
            base = doc.FindBaseByName(kVladivostok);
            break;
        default:
            continue;
        }
        if (!home || (!country && !base)) continue;
        if (country) {
            // A patrol out of the country and back: it and its reverse both belong to the country.
            route->m_pStart = route->m_pEnd = country;
            auto reversed = std::make_unique<CRute>(*route);
            reversed->ReversePoints();
            AddRoute(SubmarineRoutesOf(country), std::move(route));
            AddRoute(SubmarineRoutesOf(country), std::move(reversed));
        } else {
            // Out of the Soviet port to the home country, and the way back from there.
            route->m_pStart = base;
            route->m_pEnd = home;
            auto reversed = std::make_unique<CRute>(*route);
            reversed->ReversePoints();
            reversed->SwapEnds();
            AddRoute(SubmarineRoutesOf(base), std::move(route));
            AddRoute(SubmarineRoutesOf(home), std::move(reversed));
        }
    }
}

// Blocks 1 and 2: the types, with what the old records lacked.
void ImportAirTypes(CTamrelDoc& doc, const Block& block) {
    for (int j = 0; j < kAirRecords; ++j) {
        const auto record = Record<kAirRecordSize>(block, j);
        if (record[0] == 0) continue;
        auto type = std::make_unique<CAir>();
        type->LoadRaw(record);
        type->m_nPicture = j;
        doc.m_AirArray.Add(type.release());
    }
    if (CAir* pby = doc.m_AirArray.GetAtOrNull(kPbyIndex)) pby->m_bPby = 1;
    int order = 1;
    for (const int index : kPriorityDeletionOrder) {
        if (CAir* type = doc.m_AirArray.GetAtOrNull(index)) type->m_nPriorityDeletion = order;
        ++order;
    }
}

int DivingDepth(int entry) {
    constexpr int count = static_cast<int>(sizeof kDivingDepths / sizeof kDivingDepths[0]);
    return entry >= 0 && entry < count ? kDivingDepths[entry] : -1;
}

void ImportClasses(CTamrelDoc& doc, const Block& block) {
    for (int c = 0; c < kClassRecords; ++c) {
        const auto record = Record<kClassRecordSize>(block, c);
        if (record[0] == 0) continue;
        auto shipClass = std::make_unique<CClass>();
        shipClass->LoadRaw(record);
        shipClass->m_nPicture = doc.m_ClassArray.GetSize();
        const int oldType = record[13];
        shipClass->m_nDivingDepth = -1;
        if (oldType >= kOldFirstMerchantType) {
            const bool first = c <= kFirstMerchantSeriesLast;
            shipClass->m_nBaseShipNameId = first ? kMerchantNameBase : kSecondMerchantNameBase;
            // Three sizes in turn around each series' centre class; the remainder keeps h's sign.
            const int h = c - (first ? kFirstMerchantSeriesCentre : kSecondMerchantSeriesCentre);
            shipClass->m_nMaxCargo = (h % 3 + 2) * kMerchantCargoStep;
        } else if (oldType == kOldSubmarineTypes[0] || oldType == kOldSubmarineTypes[1]) {
            if (c < kFirstSubmarineSeriesEnd) {
                shipClass->m_nBaseShipNameId = kSubmarineNameBase;
                shipClass->m_nDivingDepth = DivingDepth(c - kFirstSubmarineDepthClass);
            } else {
                shipClass->m_nDivingDepth = DivingDepth(c - kSecondSubmarineDepthClass);
            }
        }
        doc.m_ClassArray.Add(shipClass.release());
    }
    for (const ClassLevel& entry : kUsDestroyerLevels)
        if (CClass* shipClass = doc.m_ClassArray.GetAtOrNull(entry.index)) shipClass->m_nUsDestroyerLevel = entry.level;
    for (const ClassLevel& entry : kUsSubmarineLevels)
        if (CClass* shipClass = doc.m_ClassArray.GetAtOrNull(entry.index)) shipClass->m_nUsSubmarineLevel = entry.level;
    for (const ClassNameBase& entry : kClassNameBases)
        if (CClass* shipClass = doc.m_ClassArray.GetAtOrNull(entry.index))
            shipClass->m_nBaseShipNameId = entry.nameBase;
}

// Block 3.
void ImportBases(CTamrelDoc& doc, const Block& block) {
    for (int i = 0; i < kBaseRecords; ++i) {
        unsigned char record[CBase::kPredecessorRecordSize];
        std::copy_n(block.data() + static_cast<size_t>(i) * kBaseRecordSize, kBaseRecordSize, record);
        auto base = std::make_unique<CBase>();
        base->ImportPredecessorRecord(record, doc.m_CorpsArray);
        base->SetPositionFromTable(i);
        base->SetOffshorePointFromTable(i);
        base->m_nNumber = i;
        doc.m_BaseArray.Add(base.release());
    }
    auto at = [&](int i) { return doc.m_BaseArray.GetAtOrNull(i); };
    if (CBase* base = at(kArmyAirPlantBase)) base->m_bArmyAirPlant = 1;
    if (CBase* base = at(kNavyAirPlantBase)) base->m_bNavyAirPlant = 1;
    for (const int i : kSovietEntryCheckBases)
        if (CBase* base = at(i)) base->m_bSovietEntryCheck = 1;
    for (const int i : kEmergence1Bases)
        if (CBase* base = at(i)) base->m_nEmergence = 1;
    for (const int i : kEmergence2Bases)
        if (CBase* base = at(i)) base->m_nEmergence = 2;
}

// A ship record in use names its place in its first word; -1 is no ship.
bool IsShipInUse(const Block& ships, int i) {
    return Word(ships.data() + static_cast<size_t>(i) * kShipRecordSize) != -1;
}

// The forces that ships lie at but the force records did not bring.
void CreateForcesOfShips(CTamrelDoc& doc, const Block& ships) {
    for (int i = 0; i < kShipRecords; ++i) {
        if (!IsShipInUse(ships, i)) continue;
        const int location = Word(ships.data() + static_cast<size_t>(i) * kShipRecordSize);
        if (location >= kFleetLocationFirst && location < kSubForceLocationFirst) {
            const int k = location - kFleetLocationFirst;
            if (doc.m_TFArray.FindByCode(k)) continue;
            auto fleet = std::make_unique<CTF>();
            fleet->m_nSide = k / CTF::kCodeSideFactor;
            fleet->m_nNumber = k % CTF::kCodeSideFactor;
            fleet->BuildName();
            doc.m_TFArray.Add(fleet.release());
        } else if (location >= kSubForceLocationFirst && location < kSubForceLocationEnd) {
            const int k = location - kSubForceLocationFirst;
            if (doc.m_SFArray.FindByCode(k)) continue;
            auto force = std::make_unique<CSF>();
            force->m_nSide = k / CSF::kCodeSideFactor;
            force->m_nNumber = k % CSF::kCodeSideFactor;
            force->BuildName();
            doc.m_SFArray.Add(force.release());
        }
    }
    SortForcesByNumber(doc.m_TFArray);
    doc.m_SFArray.SortByNumber();
}

void ImportShips(CTamrelDoc& doc, const Block& ships, const Block& airGroups) {
    // The old locations name forces by their code, whatever their place in the sorted arrays.
    CObArray fleetsByCode;
    CObArray subForcesByCode;
    for (int k = 0; k < kSubForceLocationFirst - kFleetLocationFirst; ++k)
        fleetsByCode.Add(doc.m_TFArray.FindByCode(k));
    for (int k = 0; k < kSubForceLocationEnd - kSubForceLocationFirst; ++k)
        subForcesByCode.Add(doc.m_SFArray.FindByCode(k));
    ShipImportSources sources;
    sources.bases = &doc.m_BaseArray;
    sources.countries = &doc.m_CountryArray;
    sources.fleets = &fleetsByCode;
    sources.subForces = &subForcesByCode;
    sources.classes = &doc.m_ClassArray;
    sources.airTypes = &doc.m_AirArray;
    sources.corpsTypes = &doc.m_CorpsArray;
    for (int i = 0; i < kShipRecords; ++i) {
        if (!IsShipInUse(ships, i)) continue;
        const auto record = Record<kShipRecordSize>(ships, i);
        auto ship = std::make_unique<CShip>();
        ship->ImportOldRecord(record, sources);
        if (record[18] == kSeparateAirGroup && record[21] < kAirGroupRecords)
            ship->ImportOldAirGroup(Record<kAirGroupRecordSize>(airGroups, record[21]), doc.m_AirArray);
        doc.m_ShipArray.Add(ship.release());
    }
    for (const RefitPermission& entry : kRefitPermissions)
        if (CShip* ship =
                doc.m_ShipArray.FindByNameAndClass(entry.nameId, doc.m_ClassArray.GetAtOrNull(entry.classIndex)))
            ship->m_nRefitPermissionTurn = entry.from.GetTurn();
}

// Step 1: what the old data replaces, and what points at it.
void ResetForImport(CTamrelDoc& doc) {
    doc.m_SinarioHeader.ResetDefaults();
    ForgetHeaderReferences(doc.m_SinarioHeader);
    doc.m_CorpsArray.CreateDefaultKinds();
    doc.m_PatrolArray.ClearQueue();
    doc.m_PatrolArray.DeleteOwnedElements();
    doc.m_MoveStockArray.DeleteOwnedElements();
    doc.m_TrainArray.Clear();
    doc.m_HistoryArray.DeleteAll();
    doc.m_AirProductHistory[0].CopyFrom(CAirProductHistory());
    doc.m_AirProductHistory[1].CopyFrom(CAirProductHistory());
    doc.m_CorpsProductHistory.Clear();
    doc.m_ShipArray.DeleteOwnedElements();
    doc.m_TFArray.DeleteOwnedElements();
    doc.m_SFArray.DeleteOwnedElements();
    doc.m_BaseArray.DeleteOwnedElements();
    doc.m_AirArray.DeleteOwnedElementsAndValues();
    doc.m_ClassArray.DeleteOwnedElements();
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        schedule->DeleteOwnedElements();
    ResetShipNamePool();
    doc.m_CountryArray.DeleteOwnedElements();
}

void CreateCountriesAndUsBases(CTamrelDoc& doc) {
    for (int i = 0; i < CCountryArray::kCountryCount; ++i) {
        auto country = std::make_unique<CCountry>();
        country->m_nDataId = i;
        country->SetName(kCountryNames[i]);
        doc.m_CountryArray.Add(country.release());
    }
    doc.m_UsMainlandBaseArray.DeleteOwnedElements();
    int i = 0;
    for (const UsMainlandBaseRow& row : kUsMainlandBases) {
        auto base = std::make_unique<CBase>();
        base->SetName(row.name);
        base->m_nFactory = row.factory;
        base->m_nFactoryScale = row.factoryScale;
        base->m_nNumber = i;
        base->m_bWestCoast = i < kWestCoastBases ? 1 : 0;
        base->m_bOffMap = 1;
        doc.m_UsMainlandBaseArray.Add(base.release());
        ++i;
    }
}

void ImportFromArchive(CTamrelDoc& doc, CArchive& ar) {
    ar.m_pDocument = &doc;
    ResetForImport(doc);
    CreateCountriesAndUsBases(doc);
    ImportAirTypes(doc, ReadBlock(ar, kAirRecords * kAirRecordSize));
    ImportClasses(doc, ReadBlock(ar, kClassRecords * kClassRecordSize));
    ImportBases(doc, ReadBlock(ar, kBaseRecords * kBaseRecordSize));
    const Block ships = ReadBlock(ar, kShipRecords * kShipRecordSize);
    const Block airGroups = ReadBlock(ar, kAirGroupRecords * kAirGroupRecordSize);
    doc.ImportOldScenarioState(ar);
    CreateForcesOfShips(doc, ships);
    ImportShips(doc, ships, airGroups);
    // The old records name bases, aircraft and land-weapon types by index; now they are all in.
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
        if (CBase* base = doc.m_BaseArray.GetAtOrNull(i))
            base->SerializeLinks(ar, doc, doc.m_AirArray, doc.m_CorpsArray);
    doc.m_ShipArray.SetSidesFromClasses();
    ImportSurfaceRoutes(doc);
    ImportSubmarineRoutes(doc);
    doc.m_ShipArray.CreateMissingLoadLists();
}

void ImportFromBytes(CTamrelDoc& doc, const unsigned char* data) {
    CMemFile file(data, static_cast<size_t>(kFileSize));
    CArchive ar(&file, CArchive::load, kArchiveBufferSize);
    ImportFromArchive(doc, ar);
}

// While a trial import runs, the program's ship-name pool, the forces' world and the windows'
// notices are the trial's own; afterwards they are the game's again.
class TrialScope {
public:
    TrialScope() : m_pWorld(&GetForceWorld()), m_handler(SetObjectChangedHandler(nullptr)) {
        CShipNameArray& pool = GetShipNamePool();
        m_pool.m_bOwnsElements = 1;
        for (int i = 0; i < pool.GetSize(); ++i)
            m_pool.Add(pool.GetAt(i));
        pool.RemoveAll();
        m_bOwned = pool.m_bOwnsElements;
        pool.m_bOwnsElements = 1;
    }
    ~TrialScope() {
        CShipNameArray& pool = GetShipNamePool();
        pool.DeleteOwnedElements();
        pool.m_bOwnsElements = m_bOwned;
        for (int i = 0; i < m_pool.GetSize(); ++i)
            pool.Add(m_pool.GetAt(i));
        m_pool.RemoveAll();
        SetObjectChangedHandler(m_handler);
        SetForceWorld(m_pWorld);
    }
    TrialScope(const TrialScope&) = delete;
    TrialScope& operator=(const TrialScope&) = delete;

private:
    IForceWorld* m_pWorld;
    ObjectChangedHandler m_handler;
    CShipNameArray m_pool;
    int m_bOwned = 0;
};

// Whether the whole import runs, into a document of its own: a record the game cannot take (a
// count the loader holds out of range) stops it with an archive exception.
bool TryImport(const unsigned char* data) {
    TrialScope scope;
    CTamrelDoc scratch;
    try {
        ImportFromBytes(scratch, data);
    } catch (const CException&) { return false; }
    return true;
}

} // namespace

int MapOldAircraftIndex(int n) {
    if (n == 255 || n < 71) return n;
    if (n == 71) return 166;
    if (n <= 79) return n - 1;
    if (n == 80) return 167;
    if (n == 81) return 79;
    if (n == 82) return 168;
    if (n <= 145) return n - 3;
    if (n == 146) return 169;
    return n - 4;
}

CPoint ScaleOldRoutePoint(CPoint old) {
    CPoint cell = ScaleOldSubmarinePoint(old);
    // The old map's last column and row are the new grid's.
    if (old.x == 638) cell.x = 798;
    if (old.y == 398) cell.y = 498;
    return cell;
}

CPoint ScaleOldSubmarinePoint(CPoint old) { return CPoint(old.x + old.x / 4, old.y + old.y / 4); }

bool ImportPredecessorData(CTamrelDoc& doc, const unsigned char* data, size_t size) {
    // Too short for the blocks: nothing is touched.
    if (size < static_cast<size_t>(kFileSize)) return false;
    if (!TryImport(data)) return false;
    // The same bytes, the same code: what imported into the scratch document imports here too.
    ImportFromBytes(doc, data);
    return true;
}

bool CTamrelDoc::ImportOldVersionData(const char* path) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead)) return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(kFileSize));
    try {
        size_t got = 0;
        while (got < bytes.size()) {
            const unsigned int n = file.Read(bytes.data() + got, static_cast<unsigned int>(bytes.size() - got));
            if (n == 0) break;
            got += n;
        }
        if (got < bytes.size()) return false;
    } catch (const CException&) { return false; }
    return ImportPredecessorData(*this, bytes.data(), bytes.size());
}

void CTamrelDoc::ImportOldScenarioState(CArchive& ar) {
    CSinarioHeader& header = m_SinarioHeader;
    header.m_nTurn = ReadWord(ar);
    Skip(ar, 2);
    const int id = ReadWord(ar);
    header.m_nPhase = 0;
    header.m_nSinarioNumber = id;
    if (id >= 0 && id < static_cast<int>(sizeof kScenarioTypes / sizeof kScenarioTypes[0]))
        header.m_nSinarioType = kScenarioTypes[id];
    const int first[3] = {ReadWord(ar), ReadWord(ar), ReadWord(ar)};
    const int last[3] = {ReadWord(ar), ReadWord(ar), ReadWord(ar)};
    header.m_nFirstTurn = DateToTurn(first[0], first[1], first[2]);
    header.m_nLastTurn = DateToTurn(last[0], last[1], last[2]);
    header.m_nCommandsLeft = ReadWord(ar);
    header.m_bSkipAlliedCommands = ReadByte(ar);
    header.m_bSkipAlliedInterception = ReadByte(ar);
    Block name = ReadBlock(ar, kScenarioNameBytes);
    name.push_back(0);
    header.m_strSinarioName = reinterpret_cast<const char*>(name.data());

    const Block firstTable = ReadBlock(ar, 2 * kFirstDevelopmentWords);
    ForEachLineEntry(kFirstTableLines, [&](int k, int line, int position) {
        CAir* type = m_AirArray.GetAtOrNull(MapOldAircraftIndex(k));
        if (!type) return;
        const int value = Word(firstTable.data() + 2 * k);
        type->m_nDevelopmentCategory = line;
        type->m_nDevelopmentOrder = position;
        type->m_nDevelopment = value;
        type->m_nDevelopmentPoints = value;
    });
    const Block secondTable = ReadBlock(ar, 2 * kSecondDevelopmentWords);
    constexpr int kSecondTableCategoryBase = 12;
    ForEachLineEntry(kSecondTableLines, [&](int j, int line, int position) {
        CAir* type = m_AirArray.GetAtOrNull(MapOldAircraftIndex(kFirstDevelopmentWords + j));
        if (!type) return;
        type->m_nDevelopmentCategory = kSecondTableCategoryBase + line;
        type->m_nDevelopmentOrder = position;
        type->m_nDevelopment = Word(secondTable.data() + 2 * j);
        type->m_nCompletionTurn = OldDateTurn(kSecondTableCompletion[j]);
    });
    Skip(ar, 8);

    m_TFArray.DeleteOwnedElements();
    m_SFArray.DeleteOwnedElements();
    const Block fleets = ReadBlock(ar, kFleetRecords * kFleetRecordSize);
    for (int k = 0; k < kFleetRecords; ++k) {
        const auto record = Record<kFleetRecordSize>(fleets, k);
        if (Word(record.data()) == -1) continue;
        auto fleet = std::make_unique<CTF>();
        fleet->ImportPredecessorRecord(record, k / CTF::kCodeSideFactor, k % CTF::kCodeSideFactor, m_BaseArray,
                                       m_CountryArray);
        fleet->BuildName();
        m_TFArray.Add(fleet.release());
    }
    const Block subForces = ReadBlock(ar, kSubForceRecords * kSubForceRecordSize);
    for (int k = 0; k < kSubForceRecords; ++k) {
        const auto record = Record<kSubForceRecordSize>(subForces, k);
        if (Word(record.data()) == -1) continue;
        auto force = std::make_unique<CSF>();
        force->ImportPredecessorRecord(record, k / CSF::kCodeSideFactor, k % CSF::kCodeSideFactor);
        force->BuildName();
        m_SFArray.Add(force.release());
    }

    m_Weather.SetFromBytes(ReadBlock(ar, kWeatherBytes).data());
    m_Technology.ImportResearchPoints(ReadBlock(ar, kResearchBytes).data());
    m_Technology.ImportAlliedTechnologies(ReadBlock(ar, kAlliedTechnologyBytes).data());
    m_Technology.ImportAtomicBomb(ReadBlock(ar, kAtomicBombBytes).data());
    const Block skill = ReadBlock(ar, kAircrewSkillBytes);
    for (int i = 0; i < kAircrewSkillBytes && i < kAircrewSkillCount; ++i)
        header.m_anAircrewSkill[i] = skill[static_cast<size_t>(i)];
    Skip(ar, 640);

    m_TrainArray.Clear();
    for (int i = 0; i < kRailwayRecords; ++i) {
        const int a = ReadWord(ar);
        const int b = ReadWord(ar);
        if (a != -1) m_TrainArray.AddRailway(m_BaseArray.GetAtOrNull(a), m_BaseArray.GetAtOrNull(b));
    }
    const int buildA = ReadWord(ar);
    const int buildB = ReadWord(ar);
    const int progress = ReadWord(ar);
    if (buildA != -1) {
        m_TrainArray.StartConstruction(m_BaseArray.GetAtOrNull(buildA), m_BaseArray.GetAtOrNull(buildB));
        m_TrainArray.m_nBuildProgress = progress;
    }
    Skip(ar, 889);

    std::int16_t counts[4];
    for (std::int16_t& count : counts)
        count = static_cast<std::int16_t>(ReadWord(ar));
    if (CCountry* home = m_CountryArray.GetAtOrNull(kHomeCountry)) home->SetCorpsStockFromImport(counts, m_CorpsArray);
    Skip(ar, 4);

    const int type = header.m_nSinarioType;
    m_UsShipSchedule.ImportSchedule(type, m_ClassArray);
    m_UkShipSchedule.ImportSchedule(type + kUkShipScheduleOffset, m_ClassArray);
    m_UkSubmarineSchedule.ImportSchedule(type + kUkSubmarineScheduleOffset, m_ClassArray);
}
