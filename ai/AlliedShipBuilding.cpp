// The Allied ship construction at each turn start: the US schedule with its substitutes for a few
// special classes, the monthly US submarines and destroyers from four named yards, the US
// merchant ships and LSTs towards fixed numbers, the two British schedules, and the rotation of
// the British carriers between the Indian Ocean, the home waters and the strategic reserve.
#include "ai/AlliedShipBuilding.h"

#include <algorithm>
#include <iterator>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"

namespace {

constexpr int kFlag = kShipConstructionTrace.flag;
constexpr int kChannel = kShipConstructionTrace.channel;

// The US schedule builds nothing more once the Allies have this many ships.
constexpr int kMaxAlliedShips = 2000;

// New US warships go to the west coast with this chance in per cent, else to the east coast.
constexpr int kWestCoastChance = 40;

// The US fleet has enough of a kind from these numbers of undamaged ships on.
constexpr int kEnoughUsDestroyers = 50;
constexpr int kEnoughUsSubmarines = 50;
constexpr int kEnoughUsCarriers = 5;

// The special classes of the US schedule, by their position in the class list: while the US lack
// destroyers or submarines, so many of those are built in their place.
struct SpecialClass {
    int position;
    int destroyers;
    int submarines;
};
constexpr SpecialClass kSpecialClasses[] = {
    {215, 5, 7}, {216, 5, 7}, {217, 7, 10}, {207, 7, 10}, {208, 7, 10}, {209, 9, 13},
};
// The carrier built in place of a special class while the US lack carriers.
constexpr int kSubstituteCarrierPosition = 190;

// The monthly construction of one kind of US ship from the capacity of two yards of the US
// mainland. On the first period of the extension months the yards of the type grow instead.
struct YardLine {
    const char* title;
    int extensionMonths[3];
    int factoryType;
    int constructionPeriod;
    // The level of the class built: 0 before the first date, 1 before the second, then 2.
    CTurnDate level1From;
    CTurnDate level2From;
    CClass* (CClassArray::*findByLevel)(int level) const;
    const char* levelTrace;
    const char* yards[2];
    const char* scaleTrace;
};
constexpr int kYardExtension = 50;
constexpr int kYardCapacityPerShip = 100;
constexpr int kMaxMonthlyShips = 12;
constexpr int kFirstPeriod = 1;

constexpr YardLine kSubmarineLine{
    "%*s☆米潜水艦建造 %s",
    {1, 4, 9},
    11,
    6,
    {1943, 4, 1},
    {1944, 10, 1},
    &CClassArray::FindBySubmarineLevel,
    "%*s潜水艦レベル%d %s",
    {"ｻﾝﾌﾗﾝｼｽｺ", "ﾎﾟｰﾂﾏｽ"},
    "%*sｻﾝﾌﾗﾝｼｽｺ工業力%d ﾎﾟｰﾂﾏｽ工業力%d",
};
constexpr YardLine kDestroyerLine{
    "%*s☆米駆逐艦建造 %s",
    {4, 8, 12},
    10,
    3,
    {1942, 10, 1},
    {1945, 1, 1},
    &CClassArray::FindByDestroyerLevel,
    "%*s駆逐艦レベル%d %s",
    {"ﾀｺﾏ", "ﾎﾞｽﾄﾝ"},
    "%*sﾀｺﾏ工業力%d ﾎﾞｽﾄﾝ工業力%d",
};

int LevelOn(const YardLine& line, int turn) {
    if (turn < line.level1From.GetTurn()) return 0;
    return turn < line.level2From.GetTurn() ? 1 : 2;
}

// The kinds of merchant ship the US keep at home, in the order the wheel visits them.
constexpr int kMerchantKinds = 5;
constexpr int kMaxMerchantShipsPerTurn = 10;
struct MerchantKind {
    int shipType;
    int transportLevel;
    int target;
};
constexpr int kTransportSlow = 1;
constexpr int kTransportMedium = 2;
constexpr int kTransportFast = 3;
constexpr MerchantKind kMerchantWheel[kMerchantKinds] = {
    {kShipTypeTransport, kTransportSlow, 50}, {kShipTypeTransport, kTransportMedium, 50},
    {kShipTypeTransport, kTransportFast, 50}, {kShipTypeTanker, kTransportFast, 30},
    {kShipTypeLargeTransport, -1, 50},
};
constexpr int kLstKind = 4;

// The British strategic reserve is filled up to this many ships.
constexpr int kBritishReserveSize = 5;

bool IsBritishOrDutch(const CClass& shipClass) {
    return shipClass.m_nNationality == kClassNationBritain || shipClass.m_nNationality == kClassNationDutch;
}

bool IsUsClass(const CClass* shipClass) { return shipClass && shipClass->m_nNationality == kClassNationUsa; }

// Where a ship counts: its location, or the port of the force it lies in.
const CBasePoint* PlaceOf(const CShip& ship) {
    const CBasePoint* location = ship.m_pLocation;
    if (location && IsForce(location))
        if (const CBasePoint* port = location->GetPortBase()) return port;
    return location;
}

CString TurnText(int turn) {
    CString text;
    FormatTurn(turn, text);
    return text;
}

CString ClassName(const CClass* shipClass) { return shipClass ? shipClass->m_strName : CString("なし"); }

} // namespace

void CAlliedShipBuilding::RunAlliedShipConstruction(CShipArray& reports) {
    if (CheckFlags[kFlag]) {
        CString line;
        line.Format("%*s☆艦船建造", 0, "");
        DebugTrace(kChannel, line, "艦船建造");
    }
    AlliedShipCounters counters;
    CountAlliedShips(counters);
    FlaggedTrace(kFlag, kChannel, "%*s☆現在隻数", 2, "");
    FlaggedTrace(kFlag, kChannel, "%*s総隻数%d 空母数%d 護衛空母%d 潜水艦%d 駆逐艦%d 英空母%d 英艦船%d", 4, "",
                 counters.total, counters.carriers, counters.escortCarriers, counters.submarines,
                 counters.smallWarships, counters.britishCarriers, counters.britishShips);
    BuildUsScheduledShips(counters, reports);
    BuildUsSubmarines(reports);
    BuildUsDestroyers(reports);
    BuildUsMerchantShips();
    BuildBritishScheduledShips(reports);
    BuildBritishSubmarines(reports);
    RotateBritishCarriers();
}

void CAlliedShipBuilding::CountAlliedShips(AlliedShipCounters& counters) {
    counters = AlliedShipCounters{};
    ClearShipNameUse();
    for (int i = 0; i < m_doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = m_doc.m_ShipArray.GetAtOrNull(i);
        if (!ship || ship->m_nAllegiance != kSideAllied) continue;
        ship->MarkNameInUse();
        ++counters.total;
        if (!ship->m_pClass) continue;
        const CClass& shipClass = *ship->m_pClass;
        const bool british = IsBritishOrDutch(shipClass);
        switch (shipClass.GetRoleCategory()) {
        case kShipCategoryCarrier:
            ++counters.carriers;
            if (shipClass.m_nType == kShipTypeEscortCarrier) ++counters.escortCarriers;
            if (british) {
                ++counters.britishCarriers;
                ++counters.britishShips;
            }
            break;
        case kShipCategoryBattleship:
        case kShipCategoryCruiser:
            if (british) ++counters.britishShips;
            break;
        case kShipCategorySmall:
            ++counters.smallWarships;
            if (british) ++counters.britishShips;
            break;
        case kShipCategorySubmarine:
            ++counters.submarines;
            break;
        default:
            break;
        }
    }
}

// --- the US schedule

void CAlliedShipBuilding::BuildUsScheduledShips(AlliedShipCounters& counters, CShipArray& reports) {
    FlaggedTrace(kFlag, kChannel, "%*s☆米大型艦建造", 2, "");
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    for (int i = 0; i < m_doc.m_UsShipSchedule.GetSize(); ++i) {
        if (counters.total >= kMaxAlliedShips) break;
        CUsaShipProduct* entry = m_doc.m_UsShipSchedule.GetAtOrNull(i);
        // An entry whose class the scenario lacks has nothing to build.
        if (!entry || !entry->m_pClass || entry->m_bBuilt || entry->m_nTurn > turn) continue;
        BuildUsScheduledShip(counters, *entry, reports);
    }
}

void CAlliedShipBuilding::BuildUsScheduledShip(AlliedShipCounters& counters, CUsaShipProduct& entry,
                                               CShipArray& reports) {
    CClass* shipClass = entry.m_pClass;
    if (!shipClass) return;
    FlaggedTrace(kFlag, kChannel, "%*s%s型建造(米軍大型艦建造) 名前%d番", 4, "", shipClass->m_strName.GetString(),
                 entry.m_nShipNameIndex);
    if (m_doc.ChooseAlliedShipName(entry.m_nShipNameIndex, *shipClass) < 0) {
        FlaggedTrace(kFlag, kChannel, "%*s名前が足りない", 6, "");
        return;
    }

    const int position = m_doc.m_ClassArray.IndexOfObject(shipClass);
    const auto special = std::find_if(std::begin(kSpecialClasses), std::end(kSpecialClasses),
                                      [&](const SpecialClass& row) { return row.position == position; });
    if (special != std::end(kSpecialClasses)) {
        if (!HasEnoughUsDestroyers()) {
            BuildUsDestroyersInstead(counters, reports, special->destroyers);
            entry.m_bBuilt = 1;
            return;
        }
        if (!HasEnoughUsSubmarines()) {
            BuildUsSubmarinesInstead(counters, reports, special->submarines);
            entry.m_bBuilt = 1;
            return;
        }
        if (!HasEnoughUsCarriers() &&
            BuildAlliedShip(-1, m_doc.m_ClassArray.GetAtOrNull(kSubstituteCarrierPosition), reports)) {
            ++counters.total;
            ++counters.carriers;
            entry.m_bBuilt = 1;
            return;
        }
    }
    if (BuildScheduledShip(entry, reports)) {
        ++counters.total;
        entry.m_bBuilt = 1;
    }
}

int CAlliedShipBuilding::BuildScheduledShip(const CUsaShipProduct& entry, CShipArray& reports) {
    return BuildAlliedShip(entry.m_nShipNameIndex, entry.m_pClass, reports);
}

int CAlliedShipBuilding::BuildAlliedShip(int nameIndex, CClass* shipClass, CShipArray& reports) {
    if (!shipClass) return 0;
    const int nameId = m_doc.ChooseAlliedShipName(nameIndex, *shipClass);
    CShip* ship = nameId < 0 ? nullptr : m_doc.MakeNamedAlliedShip(nameId, *shipClass);
    if (!ship) {
        FlaggedTrace(kFlag, kChannel, "%*s名前が足りない", 6, "");
        return 0;
    }
    const bool us = IsUsClass(shipClass);
    int home = kBritishHomeCountry;
    if (us) {
        const int draw = RandomBelow(100);
        FlaggedTrace(kFlag, kChannel, "%*s乱数%d", 6, "", draw);
        home = draw < kWestCoastChance ? kUsHomeCountry : kUsEastCoastCountry;
        FlaggedTrace(kFlag, kChannel, home == kUsHomeCountry ? "%*s西部へ" : "%*s東部へ", 6, "");
    } else {
        FlaggedTrace(kFlag, kChannel, "%*s英本土へ", 6, "");
    }
    ship->m_pLocation = m_doc.m_CountryArray.GetAtOrNull(home);

    CString name;
    ship->GetShipName(name);
    FlaggedTrace(kFlag, kChannel, "%*s%s型%s", 6, "", shipClass->m_strName.GetString(), name.GetString());
    const int category = shipClass->GetRoleCategory();
    if (us && category >= kShipCategoryCarrier && category <= kShipCategoryOther &&
        RandomBelow(100) < m_doc.m_SinarioHeader.m_nIntelligenceRate)
        reports.Add(ship);
    return 1;
}

// --- the monthly US submarines and destroyers

namespace {

// The yard's factory scale; a yard the scenario lacks has none.
int YardScale(const CBaseArray& bases, const char* name) {
    const CBase* yard = bases.FindByName(name);
    return yard ? yard->m_nFactoryScale : 0;
}

// The class of the line's current level, traced; null when the scenario has none.
CClass* TraceLevelClass(const CTamrelDoc& doc, const YardLine& line, int indent) {
    const int level = LevelOn(line, doc.m_SinarioHeader.m_nTurn);
    CClass* shipClass = (doc.m_ClassArray.*line.findByLevel)(level);
    FlaggedTrace(kFlag, kChannel, line.levelTrace, indent, "", level, ClassName(shipClass).GetString());
    return shipClass;
}

// Up to n ships of the class, until one cannot be built; how many were.
int BuildSeries(CTamrelDoc& doc, CClass* shipClass, int n, CShipArray& reports) {
    int built = 0;
    while (shipClass && built < n && CAlliedShipBuilding(doc).BuildAlliedShip(-1, shipClass, reports))
        ++built;
    return built;
}

void BuildFromUsYards(CTamrelDoc& doc, const YardLine& line, CShipArray& reports) {
    const int turn = doc.m_SinarioHeader.m_nTurn;
    FlaggedTrace(kFlag, kChannel, line.title, 2, "", TurnText(turn).GetString());
    CTurnDate date;
    TurnToDate(turn, date);
    const bool extensionMonth = std::find(std::begin(line.extensionMonths), std::end(line.extensionMonths),
                                          date.m_nMonth) != std::end(line.extensionMonths);
    if (date.m_nPeriod == kFirstPeriod && extensionMonth) {
        FlaggedTrace(kFlag, kChannel, "%*s工場増築", 4, "");
        doc.m_UsMainlandBaseArray.AddFactoryScaleByType(line.factoryType, kYardExtension);
        return;
    }
    if (date.m_nPeriod != line.constructionPeriod) return;

    FlaggedTrace(kFlag, kChannel, "%*s☆生産ターン", 4, "");
    CClass* shipClass = TraceLevelClass(doc, line, 4);
    if (!shipClass) return;
    const int first = YardScale(doc.m_UsMainlandBaseArray, line.yards[0]);
    const int second = YardScale(doc.m_UsMainlandBaseArray, line.yards[1]);
    FlaggedTrace(kFlag, kChannel, line.scaleTrace, 4, "", first, second);
    const int n = std::min((first + second) / kYardCapacityPerShip, kMaxMonthlyShips);
    FlaggedTrace(kFlag, kChannel, "%*s建造数%d", 4, "", n);
    BuildSeries(doc, shipClass, n, reports);
}

} // namespace

void CAlliedShipBuilding::BuildUsSubmarines(CShipArray& reports) { BuildFromUsYards(m_doc, kSubmarineLine, reports); }

void CAlliedShipBuilding::BuildUsDestroyers(CShipArray& reports) { BuildFromUsYards(m_doc, kDestroyerLine, reports); }

void CAlliedShipBuilding::BuildUsSubmarinesInstead(AlliedShipCounters& counters, CShipArray& reports, int n) {
    FlaggedTrace(kFlag, kChannel, "%*s☆米潜水艦建造(大型艦代替) %s", 6, "",
                 TurnText(m_doc.m_SinarioHeader.m_nTurn).GetString());
    CClass* shipClass = TraceLevelClass(m_doc, kSubmarineLine, 6);
    FlaggedTrace(kFlag, kChannel, "%*s建造数%d", 6, "", n);
    const int built = BuildSeries(m_doc, shipClass, n, reports);
    counters.total += built;
    counters.submarines += built;
}

void CAlliedShipBuilding::BuildUsDestroyersInstead(AlliedShipCounters& counters, CShipArray& reports, int n) {
    FlaggedTrace(kFlag, kChannel, "%*s☆米駆逐艦代替建造 %s", 6, "",
                 TurnText(m_doc.m_SinarioHeader.m_nTurn).GetString());
    CClass* shipClass = TraceLevelClass(m_doc, kDestroyerLine, 6);
    FlaggedTrace(kFlag, kChannel, "%*s建造数%d", 6, "", n);
    const int built = BuildSeries(m_doc, shipClass, n, reports);
    counters.total += built;
    counters.smallWarships += built;
}

// --- what the US fleet has

namespace {

// The undamaged US ships of a kind at the places counted.
template <class ShipTest, class PlaceTest>
int CountUndamagedUsShips(const CShipArray& ships, ShipTest&& isKind, PlaceTest&& isCountedPlace) {
    int n = 0;
    for (int i = 0; i < ships.GetSize(); ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !IsUsClass(ship->m_pClass) || !isKind(*ship->m_pClass) || !ship->IsUndamaged()) continue;
        if (isCountedPlace(PlaceOf(*ship))) ++n;
    }
    return n;
}

struct UsHomePorts {
    const CBasePoint* west;
    const CBasePoint* east;
    bool operator()(const CBasePoint* place) const { return place && (place == west || place == east); }
};

} // namespace

bool CAlliedShipBuilding::HasEnoughUsDestroyers() const {
    const UsHomePorts isUsHomePort{m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry),
                                   m_doc.m_CountryArray.GetAtOrNull(kUsEastCoastCountry)};
    const int n = CountUndamagedUsShips(
        m_doc.m_ShipArray, [](const CClass& c) { return c.m_nType == kShipTypeDestroyer; },
        [&](const CBasePoint* place) { return IsTF(place) || IsBase(place) || isUsHomePort(place); });
    return n >= kEnoughUsDestroyers;
}

bool CAlliedShipBuilding::HasEnoughUsSubmarines() const {
    const UsHomePorts isUsHomePort{m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry),
                                   m_doc.m_CountryArray.GetAtOrNull(kUsEastCoastCountry)};
    const int n = CountUndamagedUsShips(
        m_doc.m_ShipArray, [](const CClass& c) { return c.m_nType == kShipTypeSubmarine; },
        [&](const CBasePoint* place) { return IsSF(place) || isUsHomePort(place); });
    return n >= kEnoughUsSubmarines;
}

bool CAlliedShipBuilding::HasEnoughUsCarriers() const {
    // Carriers count in a submarine force, as the rule has always read.
    const UsHomePorts isUsHomePort{m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry),
                                   m_doc.m_CountryArray.GetAtOrNull(kUsEastCoastCountry)};
    const int n = CountUndamagedUsShips(
        m_doc.m_ShipArray,
        [](const CClass& c) { return c.GetRoleCategory() == kShipCategoryCarrier && !c.m_bLargeEscort; },
        [&](const CBasePoint* place) { return IsSF(place) || isUsHomePort(place); });
    return n >= kEnoughUsCarriers;
}

// --- US merchant ships and LSTs

void CAlliedShipBuilding::BuildUsMerchantShips() {
    FlaggedTrace(kFlag, kChannel, "%*s☆米商船建造 %s", 2, "", TurnText(m_doc.m_SinarioHeader.m_nTurn).GetString());
    CShipArray home;
    m_doc.m_ShipArray.SelectAlliedPacificShips(home);
    int counts[kMerchantKinds] = {};
    for (int i = 0; i < home.GetSize(); ++i) {
        const CShip* ship = home.GetAtOrNull(i);
        if (!ship || !ship->m_pClass) continue;
        for (int k = 0; k < kMerchantKinds; ++k) {
            const MerchantKind& kind = kMerchantWheel[k];
            if (ship->m_pClass->m_nType != kind.shipType) continue;
            if (k == kLstKind || ship->m_pClass->m_nTransportLevel == kind.transportLevel) ++counts[k];
        }
    }
    FlaggedTrace(kFlag, kChannel, "%*s高速輸送船%d 中速輸送船%d 低速輸送船%d 高速タンカー%d ＬＳＴ%d", 4, "", counts[2],
                 counts[1], counts[0], counts[3], counts[4]);

    CClass* classes[kMerchantKinds];
    for (int k = 0; k < kMerchantKinds; ++k)
        classes[k] =
            k == kLstKind
                ? m_doc.m_ClassArray.FindByNationAndCategory(kClassNationUsa, kShipCategoryLargeTransport)
                : m_doc.m_ClassArray.FindByTypeAndLevel(kMerchantWheel[k].shipType, kMerchantWheel[k].transportLevel);
    auto allReached = [&] {
        for (int k = 0; k < kMerchantKinds; ++k)
            if (counts[k] < kMerchantWheel[k].target) return false;
        return true;
    };
    // A kind without a class never grows: a whole turn of the wheel that builds nothing ends it.
    int built = 0;
    int idle = 0;
    for (int k = 0; built < kMaxMerchantShipsPerTurn && idle < kMerchantKinds && !allReached();
         k = (k + 1) % kMerchantKinds) {
        if (counts[k] >= kMerchantWheel[k].target || !classes[k]) {
            ++idle;
            continue;
        }
        if (k == kLstKind)
            m_doc.CreateAlliedLst(classes[k]);
        else
            m_doc.CreateAlliedMerchantShip(classes[k]);
        ++counts[k];
        ++built;
        idle = 0;
    }
}

// --- British ships

namespace {

void BuildBritishSchedule(CTamrelDoc& doc, CUsaShipProductArray& schedule, CShipArray& reports) {
    if (doc.m_SinarioHeader.m_bJapanBritainTreaty) {
        FlaggedTrace(kFlag, kChannel, "%*s和平", 4, "");
        return;
    }
    const int turn = doc.m_SinarioHeader.m_nTurn;
    for (int i = 0; i < schedule.GetSize(); ++i) {
        CUsaShipProduct* entry = schedule.GetAtOrNull(i);
        if (!entry || !entry->m_pClass || entry->m_bBuilt || entry->m_nTurn > turn) continue;
        // Built or not (no name left), the entry is done with.
        CAlliedShipBuilding(doc).BuildScheduledShip(*entry, reports);
        entry->m_bBuilt = 1;
    }
}

} // namespace

void CAlliedShipBuilding::BuildBritishScheduledShips(CShipArray& reports) {
    FlaggedTrace(kFlag, kChannel, "%*s☆英大型艦建造", 2, "");
    BuildBritishSchedule(m_doc, m_doc.m_UkShipSchedule, reports);
}

void CAlliedShipBuilding::BuildBritishSubmarines(CShipArray& reports) {
    FlaggedTrace(kFlag, kChannel, "%*s☆英潜水艦建造", 2, "");
    BuildBritishSchedule(m_doc, m_doc.m_UkSubmarineSchedule, reports);
}

void CAlliedShipBuilding::RotateBritishCarriers() {
    CBasePointArray fleets;
    if (CCountry* indianOcean = m_doc.m_CountryArray.GetAtOrNull(kIndianOceanCountry))
        m_doc.GetFleetsAtBase(indianOcean, &fleets);
    if (fleets.GetSize() == 0) return;
    CCountry* britain = m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    CCountry* reserve = m_doc.m_CountryArray.GetAtOrNull(kBritishReserveCountry);
    const AirGroupRules rules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray};

    CShipArray inFleet;
    m_doc.m_ShipArray.CollectShipsAt(fleets.GetAtOrNull(0), &inFleet);
    CShipArray unfit;
    inFleet.SelectUnfitCarriers(unfit, rules);
    if (britain) unfit.SetLocationAll(britain);

    if (!britain || !reserve) return;
    CShipArray inReserve;
    m_doc.m_ShipArray.CollectShipsAt(reserve, &inReserve);
    CShipArray atHome;
    m_doc.m_ShipArray.CollectShipsAt(britain, &atHome);
    CShipArray escorts;
    atHome.SelectEscortCarriers(true, escorts, rules);
    for (int i = 0, inPlace = inReserve.GetSize(); i < escorts.GetSize() && inPlace < kBritishReserveSize; ++i) {
        CShip* carrier = escorts.GetAtOrNull(i);
        if (!carrier) continue;
        carrier->m_pLocation = reserve;
        ++inPlace;
    }
}
