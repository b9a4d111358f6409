// The computer's look at a base before a raid: finding a bombing target, the decoy test and the
// flak estimate.
#include <algorithm>
#include <memory>

#include "air/AirOrganize.h"
#include "air/AirPlanningWorld.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BasePointArray.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CorpsTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/Weather.h"

namespace {

constexpr int kAirOperationChannel = 21;
// The hit-rate row of the anti-aircraft guns.
constexpr int kFlakHitRateKind = 6;
// The hit-rate rows of dive bombing and level bombing.
constexpr int kDiveHitRateKind = 11;
constexpr int kLevelHitRateKind = 12;
// Blows a raid must land to be worth flying.
constexpr int kWorthwhileBlows = 2;
constexpr int kJungle = 3;
constexpr int kForest = 4;

// Passes an empty string for the "%*s" of the format, so indent becomes the number of leading
// spaces. A format given here may hold that one conversion and no other; lines with more values
// call FlaggedTrace directly.
void Trace(const char* format, int indent) {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, format, indent, "");
}

// Takes the snapshot of a base that the target search, the decoy test and the worth test judge, so
// that they count alike. Aircraft and units include those that have already moved.
AirTargetFacts GatherFacts(const CBase& base, const CShipArray& allShips) {
    AirTargetFacts facts;
    facts.airfield = base.GetAirfield();
    facts.aircraft = base.m_AirList.GetTotal(CAirList::kNotMoved) + base.m_AirList.GetTotal(CAirList::kMoved);
    facts.fortification = base.m_nFortification;
    facts.units = base.m_CorpsList.GetTotal(CCorpsList::kNotMoved) + base.m_CorpsList.GetTotal(CCorpsList::kMoved);
    facts.fortificationRatio = base.GetFortificationRatio(-1);
    // Engineers are counted in slot 0 only. When another kind of unit stands there the field keeps
    // its default, even if engineers follow in a later slot.
    if (const CCorps* first = base.m_CorpsList.GetCorps(0); first && first->m_nKind == kCorpsKindEngineer)
        facts.engineers =
            base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved) + base.m_CorpsList.GetCount(0, CCorpsList::kMoved);
    // A negative m_nFactory makes the factory count as 0, whatever the scale field holds.
    facts.factory = base.m_nFactory >= 0 ? base.m_nFactoryScale : 0;
    CShipArray ships;
    allShips.CollectShipsAt(&base, &ships);
    facts.ships = ships.GetSize();
    for (int i = 0; i < ships.GetSize(); ++i)
        if (const CShip* ship = ships.GetAtOrNull(i)) facts.shipSteps += ship->GetFullSteps();
    return facts;
}

} // namespace

// Strong is tested before weak because their thresholds overlap. An airfield of 70 with 9 aircraft
// and nothing else misses the strong test but is weak, being at least 50. An airfield of 40 with 5
// aircraft and nothing else passes the first line and still ends as none.
int ClassifyBombingTarget(const AirTargetFacts& f) {
    // A base with nothing to hit is refused here however large its airfield or strong its works,
    // which the weak test would otherwise accept.
    if (f.aircraft == 0 && f.units == 0 && f.ships == 0 && f.factory == 0) return kBombingTargetNone;
    if ((f.airfield >= 70 && f.aircraft >= 10) || f.units >= 10 || f.factory >= 100 || f.shipSteps >= 100)
        return kBombingTargetStrong;
    if (f.airfield >= 50 || f.fortificationRatio >= 5 || f.units >= 1 || f.factory >= 50 || f.shipSteps >= 20)
        return kBombingTargetWeak;
    return kBombingTargetNone;
}

// Draws bases at random without putting any back and returns the first that passes the tests, not
// the best one. m_nTargetStrength and m_nDistance are written only when a base is returned.
CBase* CAirOrganize::SearchBombingTarget(int range, const AirPlanningWorld& world) {
    if (!m_pSource) return nullptr;
    CBasePointArray candidates;
    // The range goes in undivided, and nothing in the loop below tests the distance again, so this
    // call alone limits the reach.
    world.bases.CollectInRange(m_pSource->GetPosition(), range, &candidates);
    Trace("%*s☆爆撃目標検索", 4);
    for (int i = 0; i < candidates.GetSize(); ++i)
        if (const CBasePoint* point = candidates.GetAtOrNull(i))
            FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s", 6, "", point->GetName().GetString());
    while (candidates.GetSize() > 0) {
        const int pick = RandomBelow(candidates.GetSize());
        auto* base = dynamic_cast<CBase*>(candidates.GetAtOrNull(pick));
        candidates.RemoveAt(pick);
        if (!base) continue;
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%sチェック", 6, "", base->GetName().GetString());
        if (!base->IsJapanese()) {
            Trace("%*s日本領じゃない", 8);
            continue;
        }
        if (!world.weather.IsNoWorseThan(*base, kWeatherRoughSea)) {
            Trace("%*s悪天候", 8);
            continue;
        }
        // The lookup takes source and target together, so it is asked anew for each candidate of
        // this source.
        if (world.header.IsRecentLostRaid(m_pSource, base)) {
            Trace("%*s玉砕爆撃登録により不可", 8);
            continue;
        }
        const AirTargetFacts f = GatherFacts(*base, world.ships);
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel,
                     "%*s飛行場%d 航空機%d 陣地%d 部隊%d 工場%d 在泊%d ｽﾃｯﾌﾟ%d 陣地レベル%d", 8, "", f.airfield,
                     f.aircraft, f.fortification, f.units, f.factory, f.ships, f.shipSteps, f.fortificationRatio);
        const int strength = ClassifyBombingTarget(f);
        if (strength == kBombingTargetNone) continue;
        Trace(strength == kBombingTargetStrong ? "%*sﾚﾍﾞﾙ１(強)決定" : "%*sﾚﾍﾞﾙ0(弱)決定", 8);
        m_nTargetStrength = strength;
        m_nDistance = PointDistance(m_pSource->GetPosition(), base->GetPosition()) * CBaseArray::kCellKm;
        return base;
    }
    return nullptr;
}

// True means the raid may go on. The test needs the number of attackers because a garrison is
// judged too large in proportion to the raid, not by a fixed size.
bool CAirOrganize::CheckTargetNotDecoy(int attackers, const CBase& base, const AirPlanningWorld& world) const {
    const AirTargetFacts f = GatherFacts(base, world.ships);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel,
                 "%*s目標 部隊%d 工兵%d 陣地%d 陣地ﾚﾍﾞﾙ%d 飛行場%d 航空機%d 在泊艦%d 工場%d", 8, "", f.units,
                 f.engineers, f.fortification, f.fortificationRatio, f.airfield, f.aircraft, f.ships, f.factory);
    // Applies only when neither aircraft nor ships are there. Ten attackers are called off at 60
    // units; at 59 they still have to pass the decoy test below.
    if (f.aircraft == 0 && f.ships == 0 && f.units >= 6 * attackers) {
        Trace("%*s取りやめ", 8);
        return false;
    }
    // A bare field of exactly 30 held by engineers alone behind their works: a decoy.
    if (f.engineers >= 1 && f.fortification >= 1 && f.fortificationRatio >= 20 && f.aircraft == 0 && f.airfield == 30 &&
        f.ships == 0 && f.factory == 0 && f.engineers == f.units) {
        Trace("%*s工兵囮対策：取りやめ", 8);
        return false;
    }
    return true;
}

// Accepts a target at once when it offers more than troops in the open. Otherwise it rates the
// group's slots one by one and accepts at the first that lands enough blows. Slots are not added
// together, so several weak ones can fail where one strong slot would pass.
bool CAirOrganize::CheckBombingWorth(const CAirListPlus& group, CBase& base, const AirPlanningWorld& world) const {
    const AirTargetFacts f = GatherFacts(base, world.ships);
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標 部隊%d 飛行場%d 航空機%d 在泊艦ｽﾃｯﾌﾟ%d 陣地レベル%d",
                 8, "", f.units, f.airfield, f.aircraft, f.shipSteps, f.fortificationRatio);
    // A base without units passes too, since the rest of the method weighs nothing but hits on
    // troops.
    if (f.units == 0 || f.fortificationRatio >= 5 || f.aircraft >= 1 || f.factory >= 50 || f.shipSteps >= 20)
        return true;
    // Only troops in the open: do the bombs hit enough of them?
    Trace("%*s無効爆撃チェック", 8);
    const bool cloudy = world.weather.AtUnit(base) == kWeatherCloudy;
    // Cover is the bomb power spent per blow, so the same bombs land fewer blows in jungle or
    // forest.
    const int cover = base.m_nTerrain == kJungle || base.m_nTerrain == kForest ? 50 : 30;
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        const CAir* type = group.GetAir(slot);
        if (!type) continue;
        const int loadout = group.GetLoadout(slot);
        const int count = group.GetCount(slot, CAirList::kNotMoved);
        const AirMissionRow& row = type->GetMission(loadout);
        // The loadout is checked before it indexes the name table. Both names here serve the trace
        // only and do not affect the decision.
        CString rowName = loadout >= 0 && loadout < kMissionCount ? kMissionNames[loadout] : "";
        CString bombName = kBombNoneName;
        if (row.m_nBombType >= kBombTorpedo && row.m_nBombType <= kBombLarge)
            bombName = kBombTableEntrys[row.m_nBombType].shortName;
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s航空機%s %d機 装備%s 爆弾%s", 10, "",
                     type->m_strShortName.GetString(), count, rowName.GetString(), bombName.GetString());
        if (!type->CarriesBombs(loadout)) continue;
        double rate =
            type->m_bDiveBomber
                ? world.header.GetBaseHitRate(kDiveHitRateKind, kSideAllied) * world.header.GetAircrewFactor(*type)
                : world.header.GetBaseHitRate(kLevelHitRateKind, kSideAllied) * world.header.GetAircrewFactor(*type);
        // Cloud hinders dive bombers alone: a rate of 20 becomes 6, while level bombers keep
        // theirs.
        if (type->m_bDiveBomber && cloudy) rate *= 0.3;
        const int hitRate = static_cast<int>(rate + 0.5);
        // Integer arithmetic from left to right, so the order matters: fractions of a hit are
        // dropped before the power is applied. With hit rate 10, 2 bombs, 27 aircraft, power 40
        // and cover 30, 540 / 100 gives 5 hits and 200 / 30 gives 6 blows.
        const int blows = hitRate * row.m_nBombCount * count / 100 * GetBombPower(row.m_nBombType) / cover;
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s 命中率%d 打撃数%d", 10, "", hitRate, blows);
        // The comparison is strict: 2 blows are not enough, 3 are.
        if (blows > kWorthwhileBlows) {
            Trace("%*s爆撃よし", 10);
            return true;
        }
    }
    Trace("%*s爆撃だめ", 8);
    return false;
}

// True means the expected losses can be borne, and also when there is no target. The guns of ships
// and base are added, cut to the limit for this many attackers, and turned into expected kills by
// the hit rate.
bool CAirOrganize::EstimateFlak(int attackers, bool strict, const AirPlanningWorld& world) const {
    if (!m_pTarget) return true;
    CShipArray ships;
    world.ships.CollectShipsAt(m_pTarget, &ships);
    int fire = ships.CountHighAngleGuns();
    // A target that is not a base, such as a fleet, adds only the guns of the ships lying there.
    if (const auto* base = dynamic_cast<const CBase*>(m_pTarget)) fire += base->GetAntiAirFire();
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s目標対空砲火%d", 8, "", fire);
    const int guns = std::min(fire, world.header.GetAaGunLimit(attackers));
    // The rate is a percentage and the result is rounded down: 33 guns at 10 percent give 3 kills.
    const int kills = guns * world.header.GetBaseHitRate(kFlakHitRateKind, kSideJapan) / 100;
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s撃破公算%d", 8, "", kills);
    return IsFlakBearable(kills, attackers, strict);
}

// The limit is cut to a whole number before a strict comparison. For 15 attackers it is 7 when
// strict and 10 otherwise, so 6 and 9 kills are borne, 7 and 10 are not. One attacker has a limit
// of 0 and is refused even at 0 kills.
bool IsFlakBearable(int kills, int attackers, bool strict) {
    return kills < static_cast<int>(attackers * (strict ? 0.5 : 0.7));
}
