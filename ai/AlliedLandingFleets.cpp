// The Allied landing fleet: twenty graded organisations are made up from the ships and troops
// waiting on the US west coast, every Japanese base in reach of the battle area is weighed against
// them, and one target is drawn. The transports take on troops, tanks, ammunition and fuel from the
// home stock and sail; when the fleet cannot sail after all, the cargo goes back into the stock.
#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedFleetMovement.h"
#include "ai/AlliedLandingFleets.h"
#include "ai/AlliedSeaThinking.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/CorpsListBattle.h"
#include "model/CorpsTables.h"
#include "model/Country.h"
#include "model/LandingWeakness.h"
#include "model/Rute.h"
#include "model/TurnDate.h"
#include "model/Weather.h"

namespace {

constexpr int kFlag = CFUSASEASAIL;
constexpr int kChannel = 14;

// The ships a landing organisation takes: fast and slow transports, tankers, escort large ships
// and small warships.
struct LandingLevel {
    int fast;
    int slow;
    int tankers;
    int escorts;
    int small;
};
constexpr LandingLevel kLevels[] = {
    {2, 0, 1, 0, 4},   {3, 0, 1, 0, 4},   {4, 0, 1, 0, 4},   {0, 3, 1, 0, 6},   {0, 4, 1, 0, 6},
    {0, 5, 1, 2, 8},   {0, 6, 1, 3, 8},   {0, 7, 1, 4, 10},  {0, 8, 1, 5, 10},  {0, 9, 1, 6, 12},
    {0, 10, 1, 6, 12}, {0, 11, 1, 6, 12}, {0, 12, 1, 6, 12}, {0, 13, 1, 6, 15}, {0, 14, 1, 6, 15},
    {0, 15, 1, 6, 15}, {0, 16, 1, 6, 15}, {0, 17, 1, 6, 15}, {0, 18, 1, 6, 15}, {0, 19, 1, 6, 15},
};
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));
constexpr int kNoLevel = -1;
// Levels up to this one land troops only; the ones above bring tanks.
constexpr int kLastInfantryLevel = 2;
// The units a slow and a fast transport carry for the organisation.
constexpr int kUnitsPerSlowTransport = 39;
constexpr int kUnitsPerFastTransport = 19;

constexpr int kFastTransportLevel = 3;
constexpr int kSlowTransportLevel = 1;
constexpr int kSmallShipsNeeded = 3;
constexpr int kRaiseDraw = 50;

// The heaviest defence the planners dare to land against, by date; later on any.
struct DefenceLimit {
    int year;
    int month;
    int limit;
};
constexpr DefenceLimit kDefenceLimits[] = {{1942, 4, 400},   {1942, 10, 1000}, {1943, 4, 2000},
                                           {1943, 10, 4000}, {1944, 4, 6000},  {1944, 10, 9000}};
constexpr int kLateDefenceLimit = 15000;

// A landing on the home islands: at most once in this many turns, in the long scenarios.
constexpr int kStrategicInterval = 20;
constexpr int kStrategicKindFrom = 5;
constexpr int kStrategicKindsExcluded[] = {8, 10};
constexpr int kTokyoGuardLimit = 300;
constexpr char kTokyo[] = "東京";
constexpr const char* kStrategicTargets[] = {"横須賀", "銚子"};

// The draws of the target choice: below the first the sector's own bases come first, below the
// second the weakest base, above it any.
constexpr int kTypeOneBelow = 60;
constexpr int kTypeTwoBelow = 80;

// A landing fleet has at most twenty large ships, six of them escorts and carriers, and twenty
// small warships.
constexpr int kCoverLargeShips = 20;
constexpr int kCoverEscortShips = 6;
constexpr int kCoverSmallShips = 20;
constexpr int kWinter = 3;

struct Candidate {
    CBase* base;
    bool strategic;
    LandingDefence defence;
    int level;
};

int DefenceLimitAt(int turn) {
    for (const DefenceLimit& d : kDefenceLimits)
        if (turn < DateToTurn(d.year, d.month, 1)) return d.limit;
    return kLateDefenceLimit;
}

void AddCandidate(std::vector<Candidate>& candidates, CBase* base, bool strategic) {
    if (!base) return;
    for (Candidate& c : candidates)
        if (c.base == base) {
            c.strategic = c.strategic || strategic;
            return;
        }
    candidates.push_back({base, strategic, {0, 0}, kNoLevel});
}

void TraceCandidates(const std::vector<Candidate>& candidates, const char* title) {
    if (!CheckFlags[kFlag]) return;
    FlaggedTrace(kFlag, kChannel, "%*s%s", 4, "", title);
    for (const Candidate& c : candidates)
        FlaggedTrace(kFlag, kChannel, "%*s%s", 6, "", c.base->GetDisplayName().GetString());
}

template <class Pred> void DropCandidates(std::vector<Candidate>& candidates, Pred&& pred) {
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), pred), candidates.end());
}

int UnitsOf(const CCorpsListBattle& force) { return force.GetTotal(CCorpsList::kBoth); }

// The organisation lands at a base of capacity: it fits, and its fire, aimed by what the garrison is
// made of, beats the garrison's defence against each kind of unit the garrison has.
bool CanTake(CCorpsListBattle& force, const CBase& base, const LandingDefence& defence, int capacity, int bazooka) {
    const int units = UnitsOf(force);
    if (units == 0 || units > capacity) return false;
    force.SetTargetShares(base.m_CorpsList, CCorpsList::kBoth);
    if (force.m_nUnitShare != 0 &&
        force.ScaleByUnitShare(force.GetAntiPersonnelPowerWithAmmo(CCorpsList::kBoth)) <= defence.units)
        return false;
    if (force.m_nTankShare != 0 &&
        force.ScaleByTankShare(force.GetAntiTankPowerWithAmmo(CCorpsList::kBoth, bazooka, 0, 0)) <= defence.tanks)
        return false;
    return true;
}

int PickIndexWhere(const std::vector<Candidate>& candidates, bool (*pred)(const Candidate&)) {
    std::vector<int> indices;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (pred(candidates[i])) indices.push_back(static_cast<int>(i));
    if (indices.empty()) return -1;
    return indices[static_cast<size_t>(RandomBelow(static_cast<int>(indices.size())))];
}

// The candidate's level: the lowest organisation that beats its garrison, now and then the next
// one up; none when its defence is beyond the date's limit (a strategic target knows no limit).
void JudgeCandidate(Candidate& c, std::vector<CCorpsListBattle>& forces, int limit, int bazooka) {
    CBase& base = *c.base;
    const CString name = base.GetDisplayName();
    c.defence = GetLandingDefence(base);
    FlaggedTrace(kFlag, kChannel, "%*s%s防御力 部隊%d 戦車%d", 4, "", name.GetString(), c.defence.units,
                 c.defence.tanks);
    if (!c.strategic && c.defence.units + c.defence.tanks > limit) return;
    const int capacity = base.GetUnitCapacity();
    FlaggedTrace(kFlag, kChannel, "%*s%sスタック%d", 4, "", name.GetString(), capacity);
    for (int level = 0; level < kLevelCount && c.level == kNoLevel; ++level)
        if (CanTake(forces[static_cast<size_t>(level)], base, c.defence, capacity, bazooka)) c.level = level;
    // Now and then one organisation stronger than needed, where the next one fits.
    if (c.level != kNoLevel && c.level != kLastInfantryLevel && c.level != kLevelCount - 1) {
        const int units = UnitsOf(forces[static_cast<size_t>(c.level + 1)]);
        if (units > 0 && units <= capacity) {
            const int r = RandomBelow(100);
            FlaggedTrace(kFlag, kChannel, "%*s乱数%d", 6, "", r);
            if (r < kRaiseDraw) {
                ++c.level;
                FlaggedTrace(kFlag, kChannel, "%*s%sに対しての編成１ランクアップ", 6, "", name.GetString());
            }
        }
    }
}

// The draw decides how the target is chosen: the battle area's own sector first, then the sector
// centres, then the home islands; or the weakest base; or any. -1 when none is left.
int ChooseTarget(const std::vector<Candidate>& candidates, CBase* areaBase) {
    int chosen = -1;
    const int r = RandomBelow(100);
    if (r < kTypeOneBelow) {
        FlaggedTrace(kFlag, kChannel, "%*sタイプ１", 4, "");
        CBaseArray listed;
        for (const Candidate& c : candidates)
            listed.Add(c.base);
        if (areaBase) chosen = PickRandomSectorMember(listed, *areaBase);
        if (chosen < 0) chosen = PickRandomSectorCentre(listed);
        if (chosen < 0) chosen = PickIndexWhere(candidates, [](const Candidate& c) { return c.strategic; });
    } else if (r < kTypeTwoBelow) {
        FlaggedTrace(kFlag, kChannel, "%*sタイプ２", 4, "");
        CDWordArray sums;
        for (const Candidate& c : candidates)
            sums.Add(static_cast<DWORD>(c.defence.units + c.defence.tanks));
        chosen = RandomArgMinOf(INT_MAX, sums);
    } else {
        FlaggedTrace(kFlag, kChannel, "%*sタイプ３", 4, "");
        chosen = RandomBelow(static_cast<int>(candidates.size()));
    }
    return chosen;
}

} // namespace

int CAlliedLandingFleets::DepartLandingFleet() {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    FlaggedTrace(kFlag, kChannel, "%*s☆上陸艦隊出港", 2, "");
    CBasePoint* area = header.m_pBattleArea;
    if (!area) {
        FlaggedTrace(kFlag, kChannel, "%*s中心点なし出港中止", 4, "");
        return 0;
    }
    if (m_doc.m_TFArray.HasAlliedLandingFleet()) {
        FlaggedTrace(kFlag, kChannel, "%*s上陸艦隊あり出港中止", 4, "");
        return 0;
    }
    CCountry* home = m_doc.m_CountryArray.FindById(0);
    if (!home) return 0;

    // --- the ships waiting at home, undamaged only
    const AirGroupRules rules{header.m_nSinarioNumber, m_doc.m_AirArray};
    CShipArray here;
    m_doc.m_ShipArray.CollectAfloatShipsAt(home, &here);
    CShipArray small, landingShips, fast, slow, tankers, escorts, escortCarriers, fleetCarriers, cruisers, battleships;
    here.SelectUsableSmallWarships(true, small);
    if (small.GetSize() < kSmallShipsNeeded) {
        FlaggedTrace(kFlag, kChannel, "%*s駆逐艦３隻未満出港中止", 4, "");
        return 0;
    }
    here.SelectLargeTransports(true, landingShips);
    FlaggedTrace(kFlag, kChannel, "%*s揚陸艦%d隻", 4, "", landingShips.GetSize());
    here.SelectTransportsOfSpeed(true, kFastTransportLevel, fast);
    here.SelectTransportsOfSpeed(true, kSlowTransportLevel, slow);
    here.SelectTankers(true, tankers);
    here.SelectEscortFlaggedShips(true, escorts, rules);
    here.SelectEscortCarriers(true, escortCarriers, rules);
    here.SelectFleetCarriers(true, fleetCarriers, rules);
    here.SelectCruisers(true, cruisers);
    here.SelectBattleships(true, battleships);

    CClass* landingClass = m_doc.m_ClassArray.FindByNationAndCategory(kClassNationUsa, kShipCategoryLargeTransport);
    const int landingCount = std::min(landingShips.GetSize(), CCountry::kMaxPlannedShips);
    if (landingClass && CheckFlags[kFlag])
        FlaggedTrace(kFlag, kChannel, "%*s最大戦車搭載数%d", 4, "",
                     home->CountVehiclesForShips(landingCount, *landingClass));
    const double ratio = home->GetVehicleRatioFactor();
    FlaggedTrace(kFlag, kChannel, "%*s部隊比率値%1.1f", 4, "", ratio);

    // --- the organisations the home can make up
    CCorps* infantry = m_doc.m_CorpsArray.GetAtOrNull(0);
    const int troops = home->m_Corps.GetKindCount(kCorpsKindAttack);
    std::vector<CCorpsListBattle> forces(static_cast<size_t>(kLevelCount));
    int tanks[kLevelCount] = {};
    for (int level = 0; level < kLevelCount; ++level) {
        CCorpsListBattle& force = forces[static_cast<size_t>(level)];
        force.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
        const LandingLevel& row = kLevels[level];
        FlaggedTrace(kFlag, kChannel, "%*s☆編成%d", 4, "", level);
        if (fast.GetSize() < row.fast) continue;
        FlaggedTrace(kFlag, kChannel, "%*s高速商船よし", 6, "");
        if (slow.GetSize() < row.slow) continue;
        FlaggedTrace(kFlag, kChannel, "%*s低速商船よし", 6, "");
        if (tankers.GetSize() < row.tankers) continue;
        FlaggedTrace(kFlag, kChannel, "%*sタンカーよし", 6, "");
        const int required = row.slow * kUnitsPerSlowTransport + row.fast * kUnitsPerFastTransport;
        FlaggedTrace(kFlag, kChannel, "%*s必要部隊数%d", 6, "", required);
        if (troops < required) {
            FlaggedTrace(kFlag, kChannel, "%*s本国部隊なし", 6, "");
            continue;
        }
        FlaggedTrace(kFlag, kChannel, "%*s本国部隊あり", 6, "");
        if (level > kLastInfantryLevel) {
            tanks[level] = static_cast<int>(required * ratio);
            FlaggedTrace(kFlag, kChannel, "%*s必要戦車数%d", 6, "", tanks[level]);
            if (landingClass) home->PlanVehicleTransport(landingCount, tanks[level], *landingClass, force);
        }
        if (infantry) {
            const int slot = force.FindOrAdd(infantry);
            if (slot >= 0) force.AddCount(slot, CCorpsList::kNotMoved, required);
        }
    }
    if (CheckFlags[kFlag]) {
        FlaggedTrace(kFlag, kChannel, "%*s☆搭載部隊編成リスト", 4, "");
        for (int level = 0; level < kLevelCount; ++level) {
            FlaggedTrace(kFlag, kChannel, "%*s☆編成%d", 4, "", level);
            forces[static_cast<size_t>(level)].TraceList(kChannel, 6);
            FlaggedTrace(kFlag, kChannel, "%*s戦車数%d", 6, "", tanks[level]);
        }
    }

    // --- the candidate targets
    std::vector<Candidate> candidates;
    CBaseArray bases;
    CollectSectorCentres(m_doc.m_BaseArray, &bases);
    for (int i = 0; i < bases.GetSize(); ++i)
        AddCandidate(candidates, bases.GetAtOrNull(i), false);
    CBase* areaBase = IsBase(area) ? static_cast<CBase*>(area) : nullptr;
    if (areaBase) {
        bases.RemoveAll();
        CollectSectorMembers(m_doc.m_BaseArray, areaBase->m_nBattleAreaNumber, &bases);
        for (int i = 0; i < bases.GetSize(); ++i)
            AddCandidate(candidates, bases.GetAtOrNull(i), false);
    }
    TraceCandidates(candidates, "☆上陸目標候補");

    const int turn = header.m_nTurn;
    const int lastStrategic = header.m_nLastStrategicLandingTurn;
    const int kind = header.m_nSinarioType;
    if ((lastStrategic == -1 || turn - lastStrategic >= kStrategicInterval) && kind >= kStrategicKindFrom &&
        std::find(std::begin(kStrategicKindsExcluded), std::end(kStrategicKindsExcluded), kind) ==
            std::end(kStrategicKindsExcluded)) {
        FlaggedTrace(kFlag, kChannel, "%*s☆戦略上陸追加チェック", 4, "");
        if (UnitsOf(forces[kLastInfantryLevel]) > 0 || UnitsOf(forces[kLastInfantryLevel + 1]) > 0) {
            FlaggedTrace(kFlag, kChannel, "%*s編成２か編成３が有効", 6, "");
            const CBase* tokyo = m_doc.m_BaseArray.FindByName(kTokyo);
            if (tokyo && tokyo->m_CorpsList.GetKindTotal(kCorpsKindAttack) +
                                 tokyo->m_CorpsList.GetVehicleTotal(CCorpsList::kBoth) <
                             kTokyoGuardLimit) {
                FlaggedTrace(kFlag, kChannel, "%*s東京の攻撃と戦車合計が３００未満横須賀・銚子ついか", 6, "");
                for (const char* name : kStrategicTargets)
                    AddCandidate(candidates, m_doc.m_BaseArray.FindByName(name), true);
            }
        }
    }

    DropCandidates(candidates, [](const Candidate& c) { return c.base->GetOwner() != kSideJapan; });
    TraceCandidates(candidates, "日本領以外を除外後");
    if (header.GetSeason() == kWinter) {
        DropCandidates(candidates, [](const Candidate& c) { return CWeather::IsNorthPacificClimate(*c.base); });
        TraceCandidates(candidates, "冬の除外後");
    }

    // --- each candidate against the organisations
    const int limit = DefenceLimitAt(turn);
    for (Candidate& c : candidates)
        JudgeCandidate(c, forces, limit, header.m_bBazooka);
    if (CheckFlags[kFlag]) {
        FlaggedTrace(kFlag, kChannel, "%*s目標戦力判定後のレベル", 4, "");
        for (const Candidate& c : candidates)
            FlaggedTrace(kFlag, kChannel, "%*s%s LEVEL %d", 6, "", c.base->GetDisplayName().GetString(), c.level);
    }
    DropCandidates(candidates, [](const Candidate& c) { return c.level == kNoLevel; });
    TraceCandidates(candidates, "上陸不適合を除外後");
    if (candidates.size() > 2) {
        DropCandidates(candidates, [&header](const Candidate& c) {
            return c.base == header.m_pLastLandingTarget || c.base == header.m_pPrevLandingTarget;
        });
        TraceCandidates(candidates, "前の上陸目標を除外");
    }
    if (candidates.empty()) return 0;

    // --- the target
    const int chosen = ChooseTarget(candidates, areaBase);
    if (chosen < 0) return 0;
    const Candidate target = candidates[static_cast<size_t>(chosen)];
    const LandingLevel& row = kLevels[target.level];

    // --- the fleet, strongest first, and its cargo
    CShipArray group;
    fast.PickStrongest(row.fast, group);
    slow.PickStrongest(row.slow, group);
    tankers.PickStrongest(row.tankers, group);
    int escortShips = escorts.PickStrongest(row.escorts, group);
    const int smallTaken = small.PickStrongest(row.small, group);
    FlaggedTrace(kFlag, kChannel, "%*s搭載戦車数%d", 4, "", tanks[target.level]);
    CShipArray landing;
    int largeShips = escortShips + home->LoadTransportsWithVehicles(landingShips, landing, tanks[target.level]);
    group.AppendList(landing);
    home->LoadConvoy(group, infantry);
    home->m_Corps.RemoveEmptyEntries();

    // In the odd periods of the month heavier ships cover the landing.
    CTurnDate date;
    date.SetTurn(turn);
    if (date.m_nPeriod % 2 == 1) {
        small.PickStrongest(kCoverSmallShips - smallTaken, group);
        // A flagged cruiser may already sail as an escort.
        auto cover = [&](CShipArray& list, int n, bool carriers) {
            list.RemoveListed(group);
            const int taken = list.PickStrongest(n, group);
            largeShips += taken;
            if (carriers) escortShips += taken;
        };
        cover(escortCarriers, std::min(kCoverEscortShips - escortShips, kCoverLargeShips - largeShips), true);
        cover(cruisers, kCoverLargeShips - largeShips, false);
        cover(fleetCarriers, std::min(kCoverEscortShips - escortShips, kCoverLargeShips - largeShips), true);
        cover(battleships, kCoverLargeShips - largeShips, false);
    }

    const CRute* route = home->m_SurfaceRoutes.PickRandomOtherRouteTo(target.base, &header.m_DangerousRoute);
    bool sailed = false;
    if (route && CAlliedFleetMovement(m_doc).CanSailUndetected(*route, group)) {
        CAlliedSeaThinking::AlliedFleetLaunch launch =
            CAlliedSeaThinking::AlliedFleetLaunch::FromPort(home, target.base, kMoveModeAlliedLanding, *route, group);
        launch.loadAircraft = true;
        sailed = CAlliedSeaThinking(m_doc).LaunchAlliedFleet(launch) != nullptr;
    }
    if (!sailed) {
        home->UnloadShipsIntoStock(group);
        return 0;
    }
    // Remembered once the fleet is out: a landing that never sailed is no landing.
    if (target.strategic) header.m_nLastStrategicLandingTurn = turn;
    header.PushLandingTarget(target.base);
    return 1;
}
