#include "model/Base.h"

#include <algorithm>
#include <iterator>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Country.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "platform/Archive.h"
#include "platform/File.h"

IMPLEMENT_SERIAL(CBase, CBasePoint, 1)

namespace {

// Record versions: each added the fields after its name; a reader of an older record keeps
// their defaults.
constexpr int kVersionPby = 2;                // the flying-boat relay and resident flags
constexpr int kVersionWestBase = 3;           // its US-mainland home base in the west
constexpr int kVersionAdvances = 4;           // the air and land advance bases
constexpr int kVersionRequiredRange = 5;      // the flying range needed to reach it
constexpr int kVersionAirEstablishment = 6;   // the fighters and bombers it should hold
constexpr int kVersionRegisteredRoutes = 7;   // the routes registered to it
constexpr int kVersionAttacker = 8;           // the attacking force on it, and the morale
constexpr int kVersionBombingLevel = 9;       // the strategic bombing level
constexpr int kVersionLandEstablishment = 10; // the land units it should hold
constexpr int kVersionRetreat = 11;           // the base its units retreat to
constexpr int kVersionBattleArea = 12;        // the battle area and the fleet interception
constexpr int kVersionMembers = 13;           // the member bases of its battle area
constexpr int kVersionConfusion = 14;         // the confusion flag

// Positions and offshore cells of the main-map bases by base index. Only the rows known here are
// filled; the rest come with the scenario data, and a zero row leaves the base where it is.
struct BaseCell {
    int index;
    CPoint position;
    CPoint offshore;
};
constexpr BaseCell kBaseCells[] = {
    {0, {436, 80}, {437, 81}},    {1, {420, 71}, {0, 0}},      {7, {394, 127}, {393, 126}},
    {59, {379, 407}, {380, 406}}, {184, {522, 12}, {523, 13}},
};

const BaseCell* FindBaseCell(int index) {
    for (const BaseCell& cell : kBaseCells)
        if (cell.index == index) return &cell;
    return nullptr;
}

template <size_t N> const char* CodeName(const char* const (&names)[N], int code) {
    return code >= 0 && code < static_cast<int>(N) ? names[code] : "";
}

std::int32_t Read32(CArchive& ar) {
    std::int32_t value = 0;
    ar >> value;
    return value;
}

CPoint ReadPosition(CArchive& ar) {
    const int x = Read32(ar);
    const int y = Read32(ar);
    return CheckLoadedPosition(ar, CPoint(x, y));
}

int ReadBytes16(const unsigned char* p) { return p[0] | (p[1] << 8); }

int ReadBytes32(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

// The predecessor marks "none" with an all-ones byte.
int ByteOrNone(unsigned char b) { return b == 0xFF ? -1 : b; }

// Hands the routes of one list to another without copying them.
void MoveRoutes(CRuteArray& to, CRuteArray& from) {
    to.DeleteOwnedElements();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
    from.RemoveAll();
}

} // namespace

CBase::CBase() {
    // A new base stands at the origin, unlike a bare marker, which is not placed.
    m_ptPosition = CPoint(0, 0);
    m_RegisteredRutes.m_bOwnsElements = 1;
    m_SurfaceRutes.m_bOwnsElements = 1;
    m_SubmarineRutes.m_bOwnsElements = 1;
}

CBase::~CBase() = default;

void CBase::Serialize(CArchive& ar) {
    if (!ar.IsStoring()) {
        // Read into a fresh base so that a record breaking off leaves this one whole.
        CBase loaded;
        loaded.ReadRecord(ar);
        AdoptLoaded(loaded);
        return;
    }
    CBasePoint::Serialize(ar);
    ar << std::int32_t{kRecordVersion} << m_strName;
    ar << std::int32_t{m_nRegion} << std::int32_t{m_nTerrain} << std::int32_t{m_nSettlement}
       << std::int32_t{m_nResource} << std::int32_t{m_nMiningScale} << std::int32_t{m_nFactory}
       << std::int32_t{m_nPortSize};
    ar << std::int32_t{m_ptPosition.x} << std::int32_t{m_ptPosition.y};
    ar << std::int32_t{m_ptOffshore.x} << std::int32_t{m_ptOffshore.y};
    m_SurfaceRutes.Serialize(ar);
    m_SubmarineRutes.Serialize(ar);
    for (int i = 0; i < kNeighbourCount; ++i)
        ar << std::int32_t{m_nNeighbourIndex[i]} << std::int32_t{m_nRoadGrade[i]};
    ar << std::int32_t{m_nFactoryScale};
    for (const auto& stock : m_nStock)
        ar << std::int32_t{stock[kNotMoved]} << std::int32_t{stock[kMoved]};
    ar << std::int32_t{m_nAirfield} << std::int32_t{m_nFortification} << std::int32_t{m_nPublicOrder}
       << std::int32_t{m_nConstruction} << std::int32_t{m_nSide};
    m_AirList.Serialize(ar);
    m_CorpsList.Serialize(ar);
    ar << std::int32_t{m_nPatrolRadius} << std::int32_t{m_nEmergence} << std::int32_t{m_bSovietEntryCheck}
       << std::int32_t{m_nArea} << std::int32_t{m_bArmyAirPlant} << std::int32_t{m_bNavyAirPlant}
       << std::int32_t{m_nNumber} << std::int32_t{m_bWestCoast} << std::int32_t{m_bOffMap};
    ar << std::int32_t{m_bPbyRelay} << std::int32_t{m_bPbyResident};
    ar << std::int32_t{m_nWestBaseIndex};
    for (int i = 0; i < kAdvanceCount; ++i)
        ar << std::int32_t{m_nAirAdvanceIndex[i]} << std::int32_t{m_nLandAdvanceIndex[i]};
    ar << std::int32_t{m_nRequiredRange};
    ar << std::int32_t{m_nAirEstablishment[0]} << std::int32_t{m_nAirEstablishment[1]};
    m_RegisteredRutes.Serialize(ar);
    ar << std::int32_t{m_pAttacker ? 1 : 0};
    if (m_pAttacker) m_pAttacker->Serialize(ar);
    ar << std::int32_t{m_nMorale};
    ar << std::int32_t{m_nBombingLevel};
    for (int n : m_nLandEstablishment)
        ar << std::int32_t{n};
    ar << std::int32_t{m_nRetreatIndex};
    ar << std::int32_t{m_bBattleAreaCentre} << std::int32_t{m_nBattleAreaNumber} << std::int32_t{m_nReinforceLevel}
       << std::int32_t{m_nLandingLevel} << std::int32_t{m_bFleetIntercept} << std::int32_t{m_nFleetInterceptRange}
       << std::int32_t{m_ptFleetInterceptCentre.x} << std::int32_t{m_ptFleetInterceptCentre.y};
    for (int index : m_nMemberIndex)
        ar << std::int32_t{index};
    ar << std::int32_t{m_bConfusion};
}

void CBase::ReadRecord(CArchive& ar) {
    CBasePoint::Serialize(ar);
    const int version = std::min<int>(Read32(ar), kRecordVersion);
    ar >> m_strName;
    m_nRegion = Read32(ar);
    m_nTerrain = Read32(ar);
    m_nSettlement = Read32(ar);
    m_nResource = Read32(ar);
    m_nMiningScale = Read32(ar);
    m_nFactory = Read32(ar);
    m_nPortSize = Read32(ar);
    m_ptPosition = ReadPosition(ar);
    m_ptOffshore = ReadPosition(ar);
    m_SurfaceRutes.Serialize(ar);
    m_SubmarineRutes.Serialize(ar);
    for (int i = 0; i < kNeighbourCount; ++i) {
        m_nNeighbourIndex[i] = Read32(ar);
        m_nRoadGrade[i] = Read32(ar);
    }
    m_nFactoryScale = LoadInRange(ar, 0, kMaxFactoryScale);
    // A stock half never grows past kMaxStock, and a negative one (which the repairs clear) never
    // sinks below its negative: the sums of the reports stay within an int.
    for (auto& stock : m_nStock) {
        stock[kNotMoved] = LoadInRange(ar, -kMaxStock, kMaxStock);
        stock[kMoved] = LoadInRange(ar, -kMaxStock, kMaxStock);
    }
    m_nAirfield = LoadInRange(ar, 0, kMaxLoadedAirfield);
    m_nFortification = LoadInRange(ar, 0, kMaxFortification);
    m_nPublicOrder = LoadInRange(ar, 0, kMaxPublicOrder);
    m_nConstruction = LoadInRange(ar, kConstructionNone, kConstructionCount - 1);
    m_nSide = LoadInRange(ar, kSideJapan, kSideDemilitarised);
    m_AirList.Serialize(ar);
    m_CorpsList.Serialize(ar);
    m_nPatrolRadius = Read32(ar);
    m_nEmergence = Read32(ar);
    m_bSovietEntryCheck = Read32(ar);
    m_nArea = Read32(ar);
    m_bArmyAirPlant = Read32(ar);
    m_bNavyAirPlant = Read32(ar);
    m_nNumber = Read32(ar);
    m_bWestCoast = Read32(ar);
    m_bOffMap = Read32(ar);
    if (version >= kVersionPby) {
        m_bPbyRelay = Read32(ar);
        m_bPbyResident = Read32(ar);
    }
    if (version >= kVersionWestBase) m_nWestBaseIndex = Read32(ar);
    if (version >= kVersionAdvances) {
        for (int i = 0; i < kAdvanceCount; ++i) {
            m_nAirAdvanceIndex[i] = Read32(ar);
            m_nLandAdvanceIndex[i] = Read32(ar);
        }
    }
    if (version >= kVersionRequiredRange) m_nRequiredRange = Read32(ar);
    if (version >= kVersionAirEstablishment) {
        m_nAirEstablishment[0] = Read32(ar);
        m_nAirEstablishment[1] = Read32(ar);
    }
    if (version >= kVersionRegisteredRoutes) m_RegisteredRutes.Serialize(ar);
    if (version >= kVersionAttacker) {
        if (Read32(ar) == 1) {
            m_pAttacker = std::make_unique<CCorpsListPlus>();
            m_pAttacker->Serialize(ar);
        }
        m_nMorale = Read32(ar);
    }
    if (version >= kVersionBombingLevel) m_nBombingLevel = Read32(ar);
    if (version >= kVersionLandEstablishment) {
        for (int& n : m_nLandEstablishment)
            n = Read32(ar);
    }
    if (version >= kVersionRetreat) m_nRetreatIndex = Read32(ar);
    if (version >= kVersionBattleArea) {
        m_bBattleAreaCentre = Read32(ar);
        m_nBattleAreaNumber = Read32(ar);
        m_nReinforceLevel = Read32(ar);
        m_nLandingLevel = Read32(ar);
        m_bFleetIntercept = Read32(ar);
        m_nFleetInterceptRange = Read32(ar);
        m_ptFleetInterceptCentre = ReadPosition(ar);
    }
    if (version >= kVersionMembers) {
        for (int& index : m_nMemberIndex)
            index = Read32(ar);
    }
    if (version >= kVersionConfusion) m_bConfusion = Read32(ar);
}

void CBase::AdoptLoaded(CBase& loaded) {
    // The link, ship steps and ship tally of the map-object part are not in the record and stay.
    m_strName = loaded.m_strName;
    m_ptPosition = loaded.m_ptPosition;
    m_nSide = loaded.m_nSide;
    m_bScouted = loaded.m_bScouted;
    m_nLinkIndex = loaded.m_nLinkIndex;

    m_nRegion = loaded.m_nRegion;
    m_nTerrain = loaded.m_nTerrain;
    m_nSettlement = loaded.m_nSettlement;
    m_nResource = loaded.m_nResource;
    m_nMiningScale = loaded.m_nMiningScale;
    m_nFactory = loaded.m_nFactory;
    m_nPortSize = loaded.m_nPortSize;
    m_ptOffshore = loaded.m_ptOffshore;
    std::copy(std::begin(loaded.m_nRoadGrade), std::end(loaded.m_nRoadGrade), m_nRoadGrade);
    m_nFactoryScale = loaded.m_nFactoryScale;
    std::copy(&loaded.m_nStock[0][0], &loaded.m_nStock[0][0] + kMaterialCount * 2, &m_nStock[0][0]);
    m_nAirfield = loaded.m_nAirfield;
    m_nFortification = loaded.m_nFortification;
    m_nPublicOrder = loaded.m_nPublicOrder;
    m_nConstruction = loaded.m_nConstruction;
    m_AirList.CopyRecord(loaded.m_AirList);
    m_CorpsList = loaded.m_CorpsList;
    m_nPatrolRadius = loaded.m_nPatrolRadius;
    m_nArea = loaded.m_nArea;
    MoveRoutes(m_RegisteredRutes, loaded.m_RegisteredRutes);
    m_pAttacker = std::move(loaded.m_pAttacker);
    m_nMorale = loaded.m_nMorale;
    m_nBombingLevel = loaded.m_nBombingLevel;
    m_bConfusion = loaded.m_bConfusion;
    m_nNumber = loaded.m_nNumber;
    m_bArmyAirPlant = loaded.m_bArmyAirPlant;
    m_bNavyAirPlant = loaded.m_bNavyAirPlant;
    m_bWestCoast = loaded.m_bWestCoast;
    m_bOffMap = loaded.m_bOffMap;
    m_bPbyRelay = loaded.m_bPbyRelay;
    m_bPbyResident = loaded.m_bPbyResident;
    MoveRoutes(m_SurfaceRutes, loaded.m_SurfaceRutes);
    MoveRoutes(m_SubmarineRutes, loaded.m_SubmarineRutes);
    m_nEmergence = loaded.m_nEmergence;
    m_bSovietEntryCheck = loaded.m_bSovietEntryCheck;
    m_nRequiredRange = loaded.m_nRequiredRange;
    std::copy(std::begin(loaded.m_nAirEstablishment), std::end(loaded.m_nAirEstablishment), m_nAirEstablishment);
    std::copy(std::begin(loaded.m_nLandEstablishment), std::end(loaded.m_nLandEstablishment), m_nLandEstablishment);
    m_bBattleAreaCentre = loaded.m_bBattleAreaCentre;
    m_nBattleAreaNumber = loaded.m_nBattleAreaNumber;
    m_nReinforceLevel = loaded.m_nReinforceLevel;
    m_nLandingLevel = loaded.m_nLandingLevel;
    m_bFleetIntercept = loaded.m_bFleetIntercept;
    m_nFleetInterceptRange = loaded.m_nFleetInterceptRange;
    m_ptFleetInterceptCentre = loaded.m_ptFleetInterceptCentre;

    std::copy(std::begin(loaded.m_nNeighbourIndex), std::end(loaded.m_nNeighbourIndex), m_nNeighbourIndex);
    m_nWestBaseIndex = loaded.m_nWestBaseIndex;
    std::copy(std::begin(loaded.m_nAirAdvanceIndex), std::end(loaded.m_nAirAdvanceIndex), m_nAirAdvanceIndex);
    std::copy(std::begin(loaded.m_nLandAdvanceIndex), std::end(loaded.m_nLandAdvanceIndex), m_nLandAdvanceIndex);
    m_nRetreatIndex = loaded.m_nRetreatIndex;
    std::copy(std::begin(loaded.m_nMemberIndex), std::end(loaded.m_nMemberIndex), m_nMemberIndex);
    ClearReferences();
}

void CBase::ClearReferences() {
    std::fill(std::begin(m_pNeighbour), std::end(m_pNeighbour), nullptr);
    m_pWestBase = nullptr;
    std::fill(std::begin(m_pAirAdvance), std::end(m_pAirAdvance), nullptr);
    std::fill(std::begin(m_pLandAdvance), std::end(m_pLandAdvance), nullptr);
    m_pRetreat = nullptr;
    std::fill(std::begin(m_pMember), std::end(m_pMember), nullptr);
}

void CBase::SerializePartial(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kPartialTag} << std::int32_t{m_nSettlement} << std::int32_t{m_nPortSize};
        return;
    }
    if (Read32(ar) != kPartialTag) return;
    const int settlement = Read32(ar);
    const int portSize = Read32(ar);
    m_nSettlement = settlement;
    m_nPortSize = portSize;
}

void CBase::SerializeLinks(CArchive& ar) {
    const IPointIndex* points = GetPointIndexOf(ar);
    const auto* types = dynamic_cast<const ICountryStockTypes*>(ar.m_pDocument);
    if (points && types) SerializeLinks(ar, *points, types->GetStockAirTypes(), types->GetStockCorpsTypes());
}

void CBase::SerializeLinks(CArchive& ar, const IPointIndex& points, const CAirArray& airTypes,
                           const CCorpsArray& corpsTypes) {
    m_AirList.SerializeLinks(ar, airTypes);
    m_CorpsList.SerializeLinks(ar, corpsTypes);
    m_RegisteredRutes.FixupPointers(ar, points);
    m_SurfaceRutes.FixupPointers(ar, points);
    m_SubmarineRutes.FixupPointers(ar, points);
    if (m_pAttacker) m_pAttacker->SerializeLinks(ar, corpsTypes);
    if (ar.IsStoring()) {
        for (int i = 0; i < kNeighbourCount; ++i)
            m_nNeighbourIndex[i] = GetMainBaseIndexOf(points, m_pNeighbour[i]);
        for (int i = 0; i < kAdvanceCount; ++i) {
            m_nAirAdvanceIndex[i] = GetMainBaseIndexOf(points, m_pAirAdvance[i]);
            m_nLandAdvanceIndex[i] = GetMainBaseIndexOf(points, m_pLandAdvance[i]);
        }
        m_nRetreatIndex = GetMainBaseIndexOf(points, m_pRetreat);
        for (int i = 0; i < kMemberCount; ++i)
            m_nMemberIndex[i] = GetMainBaseIndexOf(points, m_pMember[i]);
        m_nWestBaseIndex = GetBaseOrCountryIndexOf(points, m_pWestBase);
        return;
    }
    for (int i = 0; i < kNeighbourCount; ++i)
        m_pNeighbour[i] = GetMainBaseAt(points, m_nNeighbourIndex[i]);
    for (int i = 0; i < kAdvanceCount; ++i) {
        m_pAirAdvance[i] = GetMainBaseAt(points, m_nAirAdvanceIndex[i]);
        m_pLandAdvance[i] = GetMainBaseAt(points, m_nLandAdvanceIndex[i]);
    }
    m_pRetreat = GetMainBaseAt(points, m_nRetreatIndex);
    for (int i = 0; i < kMemberCount; ++i)
        m_pMember[i] = GetMainBaseAt(points, m_nMemberIndex[i]);
    m_pWestBase = GetBaseOrCountryAt(points, m_nWestBaseIndex);
}

void CBase::Reset() {
    m_nRegion = m_nTerrain = m_nSettlement = m_nResource = m_nMiningScale = m_nFactory = 0;
    m_nFactoryScale = 0;
    ClearStocks();
    m_nAirfield = m_nFortification = m_nPublicOrder = m_nConstruction = 0;
    m_nSide = kSideJapan;
    m_nPortSize = 0;
    m_ptOffshore = CPoint(0, 0);
    m_ptPosition = CPoint(0, 0);
    m_AirList.Clear();
    m_CorpsList.Clear();
    std::fill(std::begin(m_pNeighbour), std::end(m_pNeighbour), nullptr);
    std::fill(std::begin(m_nRoadGrade), std::end(m_nRoadGrade), 0);
    m_nPatrolRadius = 0;
    m_RegisteredRutes.DeleteOwnedElements();
    m_SurfaceRutes.DeleteOwnedElements();
    m_SubmarineRutes.DeleteOwnedElements();
    m_nEmergence = m_bSovietEntryCheck = m_nArea = 0;
    m_bArmyAirPlant = m_bNavyAirPlant = m_bWestCoast = m_bOffMap = m_bPbyRelay = m_bPbyResident = 0;
    m_nNumber = -1;
    m_pWestBase = nullptr;
    m_nWestBaseIndex = -1;
    std::fill(std::begin(m_pAirAdvance), std::end(m_pAirAdvance), nullptr);
    std::fill(std::begin(m_pLandAdvance), std::end(m_pLandAdvance), nullptr);
    std::fill(std::begin(m_nAirAdvanceIndex), std::end(m_nAirAdvanceIndex), -1);
    std::fill(std::begin(m_nLandAdvanceIndex), std::end(m_nLandAdvanceIndex), -1);
    m_nRequiredRange = 0;
    m_nAirEstablishment[0] = m_nAirEstablishment[1] = 0;
    m_pAttacker.reset();
    m_nMorale = 1;
    m_nBombingLevel = 0;
    std::fill(std::begin(m_nLandEstablishment), std::end(m_nLandEstablishment), 0);
    m_pRetreat = nullptr;
    m_bConfusion = 0;
    m_nRetreatIndex = -1;
}

void CBase::ImportPredecessorRecord(const unsigned char (&record)[kPredecessorRecordSize],
                                    const CCorpsArray& corpsTypes) {
    Reset();
    char name[14] = {};
    std::copy(record, record + 13, name);
    m_strName = name;
    m_nRegion = record[13];
    m_nTerrain = record[14];
    m_nSettlement = record[15];
    m_nResource = ByteOrNone(record[16]);
    m_nMiningScale = ReadBytes16(record + 18);
    m_nFactory = ByteOrNone(record[20]);
    m_nFactoryScale = ReadBytes16(record + 22);
    for (int m = 0; m < kMaterialCount; ++m) {
        m_nStock[m][kNotMoved] = ReadBytes32(record + 24 + 8 * m);
        m_nStock[m][kMoved] = ReadBytes32(record + 28 + 8 * m);
    }
    m_nAirfield = ReadBytes16(record + 80);
    m_nFortification = ReadBytes16(record + 82);
    m_nPublicOrder = record[84];
    m_nConstruction = record[85];
    m_nSide = record[86];
    m_bScouted = record[87];

    // The air list takes saved type indices only through its own record.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out << std::int32_t{CAirList::kRecordVersion} << std::int32_t{CAirList::kMaxSlots};
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            if (slot < 8) {
                out << std::int32_t{record[88 + slot]} << std::int32_t{ReadBytes16(record + 96 + 2 * slot)}
                    << std::int32_t{ReadBytes16(record + 112 + 2 * slot)};
            } else {
                out << std::int32_t{-1} << std::int32_t{0} << std::int32_t{0};
            }
        }
        out.Close();
    }
    file.SeekToBegin();
    {
        CArchive in(&file, CArchive::load);
        m_AirList.Serialize(in);
    }

    // The predecessor keeps engineers after maintenance units; the garrison lists them before.
    constexpr int kKindOrder[kPredecessorCorpsKinds] = {0, 1, 3, 2, 4};
    for (int kind : kKindOrder) {
        const int notMoved = ReadBytes16(record + 128 + 4 * kind);
        const int moved = ReadBytes16(record + 130 + 4 * kind);
        if (notMoved == 0 && moved == 0) continue;
        CCorps* type = corpsTypes.FindByKind(kind);
        if (!type) continue;
        const int slot = m_CorpsList.FindOrAdd(type);
        if (slot < 0) continue;
        m_CorpsList.SetSavedIndex(slot, corpsTypes.IndexOfObject(type));
        m_CorpsList.AddCount(slot, kNotMoved, notMoved);
        m_CorpsList.AddCount(slot, kMoved, moved);
    }

    m_nPortSize = record[148];
    m_ptPosition = CPoint(ReadBytes16(record + 150), ReadBytes16(record + 152));
    const int offX = ReadBytes16(record + 154);
    const int offY = ReadBytes16(record + 156);
    // The predecessor's map was four fifths the size of this one.
    m_ptOffshore = CPoint(offX + offX / 4, offY + offY / 4);
    for (int i = 0; i < kNeighbourCount; ++i) {
        m_nNeighbourIndex[i] = record[158 + i];
        m_nRoadGrade[i] = record[162 + i];
    }
}

void CBase::SetPositionFromTable(int index) {
    if (const BaseCell* cell = FindBaseCell(index)) m_ptPosition = cell->position;
}

void CBase::SetOffshorePointFromTable(int index) {
    if (const BaseCell* cell = FindBaseCell(index)) m_ptOffshore = cell->offshore;
}

bool CBase::IsShown() const { return IsJapaneseHeld() || CheckFlags[CFDATAFREE]; }

bool CBase::IsOwn() const { return GetSide() == kSideJapan || CheckFlags[CFDATAFREE]; }

void CBase::GetOffshorePointText(CString& text) {
    if (m_nPortSize == kPortNone)
        text = "-----------";
    else
        text.Format("X=%3d,Y=%3d", m_ptOffshore.x, m_ptOffshore.y);
}

void CBase::GetShipStepsText(CString& text) {
    const int capacity = m_nPortSize >= 0 && m_nPortSize < kPortSizeCount ? kPortStepCapacity[m_nPortSize] : 0;
    if (IsShown()) {
        if (capacity == kUnlimitedPortSteps)
            text.Format("%5d:無制限", GetShipSteps());
        else if (capacity == 0)
            text = "    0:なし";
        else
            text.Format("%5d:最大%d", GetShipSteps(), capacity);
        return;
    }
    if (capacity == kUnlimitedPortSteps)
        text = "    ?:無制限";
    else if (capacity == 0)
        text = "    ?:なし";
    else
        text.Format("    ?:最大%d", capacity);
}

void CBase::GetAircraftCountText(CString& text) { m_AirList.FormatTotal(text); }

void CBase::GetLocationText(CString& text) { text.Format("X=%3d,Y=%3d", m_ptPosition.x, m_ptPosition.y); }

void CBase::GetAircraftCountsByKind(int counts[11]) { m_AirList.CountByKind(counts, true); }

bool CBase::HasNeighboursButNoneJapanese() const {
    if (!m_pNeighbour[0]) return false;
    for (const CBase* neighbour : m_pNeighbour)
        if (neighbour && neighbour->GetSide() == kSideJapan) return false;
    return true;
}

void CBase::GetRegionName(CString& text) const {
    text = m_bWestCoast ? kUsMainlandRegionName : CodeName(kRegionNames, m_nRegion);
}

void CBase::GetTerrainName(CString& text) const { text = CodeName(kTerrainNames, m_nTerrain); }
void CBase::GetSettlementName(CString& text) const { text = CodeName(kSettlementNames, m_nSettlement); }
void CBase::GetAreaName(CString& text) const { text = CodeName(kAreaNames, m_nArea); }
void CBase::GetPortSizeName(CString& text) const { text = CodeName(kPortSizeNames, m_nPortSize); }

void CBase::GetResourceName(CString& text) const {
    text = m_nResource == kMaterialNone ? "-" : CodeName(kMaterialNames, m_nResource);
}

void CBase::GetResourceNameOrNone(CString& text) const {
    text = m_nResource == kMaterialNone ? "なし" : CodeName(kMaterialNames, m_nResource);
}

void CBase::GetResourceShortName(CString& text) const {
    text = m_nResource == kMaterialNone ? "-" : CodeName(kMaterialShortNames, m_nResource);
}

void CBase::FormatResource(CString& text) const {
    if (m_nResource == kMaterialNone)
        text = "-";
    else
        text.Format("%s:%d", CodeName(kMaterialNames, m_nResource), m_nMiningScale);
}

void CBase::FormatMiningScale(CString& text) const {
    if (m_nResource == kMaterialNone)
        text = "-";
    else
        text.Format("%d", m_nMiningScale);
}

void CBase::GetFactoryName(CString& text) const {
    if (m_nFactory == kFactoryNone) {
        text = "-";
        return;
    }
    GetFactoryNameOrNone(text);
}

void CBase::GetFactoryNameOrNone(CString& text) const {
    int code = m_nFactory;
    if (code == kFactoryNone) {
        text = "なし";
        return;
    }
    if (m_bWestCoast && code >= kFactoryWestCoastPlantFirst)
        code = kFactoryAircraftPlant;
    else if (m_bWestCoast && code >= kFactoryWestCoastShipyardFirst)
        code = kFactoryNavyYard;
    else if (!m_bWestCoast && code >= kFactoryWestCoastShipyardFirst)
        code = -1; // the sub-kinds mean nothing away from the west coast
    text = CodeName(kFactoryNames, code);
}

void CBase::FormatFactory(CString& text) const {
    if (m_nFactory == kFactoryNone) {
        text = "-";
        return;
    }
    CString name;
    GetFactoryNameOrNone(name);
    text.Format("%s:%d", name.GetString(), m_nFactoryScale);
}

void CBase::FormatFactoryScale(CString& text) const {
    if (m_nFactory == kFactoryNone)
        text = "-";
    else
        text.Format("%d", m_nFactoryScale);
}

void CBase::FormatPublicOrder(CString& text) const {
    if (IsOwn())
        text.Format("%d", m_nPublicOrder);
    else
        text = "--";
}

int CBase::GetRequiredOrderPower() const {
    if (m_nRegion == kRegionJapan) return 0;
    return m_nSettlement >= 0 && m_nSettlement < kSettlementCount ? kRequiredOrderPower[m_nSettlement] : 0;
}

void CBase::FormatRequiredOrderPower(CString& text) const {
    if (IsJapaneseOutsideJapan())
        text.Format("要:%d", GetRequiredOrderPower());
    else
        text = "-------";
}

void CBase::FormatCurrentOrderPower(CString& text, bool includeMoved) const {
    if (IsJapaneseOutsideJapan())
        text.Format("現在:%d", m_CorpsList.GetSecurityFire(includeMoved));
    else
        text = "-------";
}

void CBase::FormatOrderFirepower(CString& text) const {
    if (GetSide() != kSideJapan)
        text.Empty();
    else if (m_nRegion == kRegionJapan)
        text = "火力(---/---)";
    else
        text.Format("火力(%d/%3d)", m_CorpsList.GetSecurityFire(true), GetRequiredOrderPower());
}

void CBase::FormatAirfieldAndMax(CString& text, int maxAirfield) const {
    if (IsShown() || IsScouted())
        text.Format("%3d/%3d", m_nAirfield, maxAirfield);
    else
        text.Format("??"
                    "?/%3d",
                    maxAirfield); // split: "??/" would read as a trigraph
}

void CBase::FormatFortification(CString& text) const {
    if (IsShown() || IsScouted())
        text.Format("%d", m_nFortification);
    else
        text = "???";
}

void CBase::GetConstructionTaskName(CString& text) const {
    text = IsShown() ? CodeName(kConstructionNames, m_nConstruction) : "----";
}

void CBase::GetPatrolRadiusText(CString& text) const { text.Format("%d", (m_nPatrolRadius * 16 + 99) / 100 * 100); }

int CBase::GetStock(int material, int half) const {
    if (half == kBoth && IsStockIndex(material, 0)) return m_nStock[material][kNotMoved] + m_nStock[material][kMoved];
    return IsStockIndex(material, half) ? m_nStock[material][half] : 0;
}

void CBase::AddStock(int material, int half, int n) {
    if (!IsStockIndex(material, half)) return;
    const long long sum = static_cast<long long>(m_nStock[material][half]) + n;
    m_nStock[material][half] = sum >= kMaxStock ? kMaxStock : static_cast<int>(sum);
}

void CBase::SubStock(int material, int half, int n) {
    if (IsStockIndex(material, half)) m_nStock[material][half] -= n;
}

void CBase::UseStock(int material, int half, int n) {
    if (!IsStockIndex(material, half)) return;
    int& own = m_nStock[material][half];
    own -= n;
    if (own < 0) {
        m_nStock[material][1 - half] += own;
        own = 0;
    }
}

void CBase::SpendFuelAndAmmo(int fuel, int ammunition) {
    m_nStock[kMaterialFuel][kNotMoved] -= fuel;
    m_nStock[kMaterialAmmunition][kNotMoved] -= ammunition;
}

int CBase::GetStockRoom(int material, int half) const {
    return IsStockIndex(material, half) ? kMaxStock - m_nStock[material][half] : 0;
}

void CBase::ClearStocks() { std::fill(&m_nStock[0][0], &m_nStock[0][0] + kMaterialCount * 2, 0); }

void CBase::ClampStocks() {
    for (auto& stock : m_nStock)
        for (int& half : stock)
            half = std::max(half, 0);
}

void CBase::CopyStocksTo(int out[kMaterialCount * 2]) const {
    std::copy(&m_nStock[0][0], &m_nStock[0][0] + kMaterialCount * 2, out);
}

void CBase::CopyStocksFrom(const int in[kMaterialCount * 2]) {
    std::copy(in, in + kMaterialCount * 2, &m_nStock[0][0]);
}

bool CBase::CanAddCargoMaterials(const CCarryList& cargo) const {
    long long stock[kMaterialCount];
    for (int m = 0; m < kMaterialCount; ++m)
        stock[m] = m_nStock[m][kNotMoved];
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot) {
        const int material = cargo.GetMaterial(slot);
        if (cargo.GetCorps(slot) || material < 0 || material >= kMaterialCount) continue;
        stock[material] += cargo.GetAmount(slot, CCarryList::kNotMoved);
        if (stock[material] > kMaxStock) return false;
    }
    return true;
}

void CBase::AddFactoryScale(int delta) {
    m_nFactoryScale += delta;
    if (m_nFactoryScale > kMaxFactoryScale) m_nFactoryScale = kMaxFactoryScale;
}

void CBase::LowerPublicOrder(int n) { m_nPublicOrder = std::max(m_nPublicOrder - n, 0); }

int CBase::LowerMorale() {
    if (m_nMorale > 1) --m_nMorale;
    return m_nMorale;
}

int CBase::GetRoadGrade(const CBase* neighbour) const {
    for (int i = 0; i < kNeighbourCount; ++i)
        if (neighbour && m_pNeighbour[i] == neighbour) return m_nRoadGrade[i];
    return 0;
}

int CBase::GetRoadGradeOrOne(const CBase* neighbour) const {
    for (int i = 0; i < kNeighbourCount; ++i)
        if (neighbour && m_pNeighbour[i] == neighbour) return m_nRoadGrade[i];
    return 1;
}

bool CBase::IsBattleAreaMember(const CBase* base) const {
    return base && std::find(std::begin(m_pMember), std::end(m_pMember), base) != std::end(m_pMember);
}

void CBase::ClampUnitCounts() {
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        if (!m_CorpsList.GetCorps(slot)) continue;
        for (int k : {kNotMoved, kMoved}) {
            // Taking the count from itself: negating the most negative int would overflow.
            const int n = m_CorpsList.GetCount(slot, k);
            if (n < 0) m_CorpsList.SubCount(slot, k, n);
        }
    }
    m_CorpsList.Compact();
}

void CBase::ClampAircraftCounts() {
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        if (!m_AirList.GetAir(slot)) continue;
        for (int k : {kNotMoved, kMoved}) {
            const int n = m_AirList.GetCount(slot, k);
            if (n < 0) m_AirList.SubtractCount(slot, k, n);
        }
    }
    m_AirList.Compact();
}

void CBase::NormalizeRoutes(CBasePoint* firstBase) {
    m_SurfaceRutes.NormalizeAll(firstBase);
    m_RegisteredRutes.AttachAllToFirstBase(firstBase);
}

void CBase::EnsureBattleAttacker() {
    if (m_pAttacker)
        m_pAttacker->Clear();
    else
        m_pAttacker = std::make_unique<CCorpsListPlus>();
}
