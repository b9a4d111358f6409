// The Allied air moves of the operation phase: aircraft ferried forward along the air routes,
// flying boats to their relay and resident bases, C47s on their supply route, one reconnaissance a
// turn, and the paratroop drop that opens a land attack. Every mission found is handed to the main
// frame with the air-mission step.
#include "ai/AlliedAirMoveThinking.h"

#include <memory>
#include <utility>
#include <vector>

#include "ai/AlliedBaseQueries.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/AirborneAttackPlan.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/AirMissionOrder.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/TF.h"

namespace {

constexpr int kAirMoveChannel = 21;
// Aircraft leave and land only on a field of this scale or more.
constexpr int kAirMoveMinimumAirfield = 100;
// The supply route of the C47s, tried in this order.
constexpr const char* kC47Patna = "ﾊﾟﾄﾅ";
constexpr const char* kC47Moulmein = "ﾓｰﾙﾒﾝ";
constexpr const char* kC47Delhi = "ﾃﾞﾘｰ";
// Even odds between scouting from a base and from a fleet.
constexpr int kReconBaseChance = 50;
// An attacking force holds at most eight unit types.
constexpr int kAttackSlots = CCorpsList::kMaxSlots;

void AirMoveTrace(int indent, const char* text) {
    FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, "%*s%s", indent, "", text);
}

void AirMoveTraceName(int indent, const char* format, CBasePoint& point) {
    if (!CheckFlags[CFUSAAIROPERATION]) return;
    const CString name = point.GetDisplayName();
    FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, format, indent, "", name.GetString());
}

int GridKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
}

// A transfer from the base to the destination, the distance between them.
std::unique_ptr<CAirOrganizeBase> TransferFrom(CBase& source, CBase& destination) {
    auto organiser = std::make_unique<CAirOrganizeBase>(&source);
    organiser->m_pTarget = &destination;
    organiser->m_nDistance = GridKm(source, destination);
    organiser->m_nMission = kAirMissionTransfer;
    return organiser;
}

// How many unit types the force holds.
int CountUsedSlots(const CCorpsList& units) {
    int used = 0;
    for (int slot = 0; slot < kAttackSlots; ++slot)
        if (units.GetCorps(slot)) ++used;
    return used;
}

// The organised mission goes to the main frame with its target.
int HandOverAirMission(CTamrelDoc::IAlliedStepPoster& poster, std::unique_ptr<CAirOrganize> organiser) {
    auto order = std::make_unique<AirMissionOrder>();
    order->target = organiser->m_pTarget;
    order->organiser = std::move(organiser);
    poster.PostAlliedOrder(TurnStep::AlliedAirMission, std::move(order));
    return 1;
}

} // namespace

int CAlliedAirMoveThinking::ThinkAirMove() {
    if (CheckFlags[CFUSAAIRMOVESKIP] || !m_doc.m_pAlliedStepPoster) return 0;
    return ThinkAircraftTransfer() || ThinkPbyMove() || ThinkC47Move() || ThinkReconnaissance() ? 1 : 0;
}

int CAlliedAirMoveThinking::ThinkAircraftTransfer() {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    AirMoveTrace(0, "☆航空機移動");
    CBaseArray from;
    CBaseArray to;
    CollectAlliedAdvanceLinks(m_doc.m_BaseArray, from, to);
    if (CheckFlags[CFUSAAIROPERATION]) {
        AirMoveTrace(2, "使用可能ルート");
        for (int i = 0; i < from.GetSize(); ++i)
            FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, "%*s%-13s->%-13s", 4, "",
                         from.GetAtOrNull(i)->GetDisplayName().GetString(),
                         to.GetAtOrNull(i)->GetDisplayName().GetString());
    }
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    while (from.GetSize() > 0) {
        const int drawn = RandomBelow(from.GetSize());
        CBase* source = from.GetAtOrNull(drawn);
        CBase* destination = to.GetAtOrNull(drawn);
        from.RemoveAt(drawn);
        to.RemoveAt(drawn);
        if (!source || !destination) continue;
        if (CheckFlags[CFUSAAIROPERATION])
            FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, "%*s%-13s->%-13sの移動", 2, "",
                         source->GetDisplayName().GetString(), destination->GetDisplayName().GetString());
        if (!source->IsWeatherNoWorseThan(m_doc.m_Weather, kWeatherSnow) ||
            !destination->IsWeatherNoWorseThan(m_doc.m_Weather, kWeatherSnow)) {
            AirMoveTrace(4, "天候不良");
            continue;
        }
        if (source->GetAirfield() < kAirMoveMinimumAirfield || destination->GetAirfield() < kAirMoveMinimumAirfield) {
            AirMoveTrace(4, "飛行場不足");
            continue;
        }
        if (!destination->HasEnoughMaintenance(turn)) {
            AirMoveTrace(4, "移動先整備限界オーバー");
            continue;
        }
        std::unique_ptr<CAirOrganizeBase> organiser = TransferFrom(*source, *destination);
        if (organiser->OrganizeAircraftMove())
            return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
    }
    return 0;
}

int CAlliedAirMoveThinking::ThinkPbyMove() {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    AirMoveTrace(0, "☆PBY移動");
    CBaseArray destinations;
    CollectPbyShortBases(m_doc.m_BaseArray, m_doc.m_Weather, &destinations);
    while (destinations.GetSize() > 0) {
        const int drawn = RandomBelow(destinations.GetSize());
        CBase* destination = destinations.GetAtOrNull(drawn);
        destinations.RemoveAt(drawn);
        if (!destination) continue;
        CBaseArray sources;
        CollectPbySources(m_doc.m_BaseArray, *destination, m_doc.m_Weather, &sources);
        if (sources.GetSize() == 0) continue;
        CBase* source = ChoosePbySource(sources, destination);
        if (!source) continue;
        if (CheckFlags[CFUSAAIROPERATION])
            FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, "%*s☆%sへのPBY移動元%s", 2, "",
                         destination->GetDisplayName().GetString(), source->GetDisplayName().GetString());
        std::unique_ptr<CAirOrganizeBase> organiser = TransferFrom(*source, *destination);
        if (organiser->OrganizePbyMove(destination->GetPbyRoom()))
            return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
    }
    return 0;
}

int CAlliedAirMoveThinking::ThinkC47Move() {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    AirMoveTrace(0, "☆C47移動");
    return TryC47Move(kC47Patna, kC47Moulmein) || TryC47Move(kC47Delhi, kC47Patna) ? 1 : 0;
}

int CAlliedAirMoveThinking::TryC47Move(const char* from, const char* to) {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    FlaggedTrace(CFUSAAIROPERATION, kAirMoveChannel, "%*s☆%s->%sC47移動", 2, "", from, to);
    CBase* source = m_doc.m_BaseArray.FindByName(from);
    CBase* destination = m_doc.m_BaseArray.FindByName(to);
    if (!source || !destination) return 0;
    for (CBase* end : {source, destination}) {
        if (end->GetOwner() != kSideAllied) {
            AirMoveTraceName(4, "%*s%s非連合", *end);
            return 0;
        }
    }
    for (CBase* end : {source, destination}) {
        if (!end->IsWeatherNoWorseThan(m_doc.m_Weather, kWeatherSnow)) {
            AirMoveTraceName(4, "%*s%s悪天候", *end);
            return 0;
        }
    }
    if (source->GetAirfield() < kAirMoveMinimumAirfield || destination->GetAirfield() < kAirMoveMinimumAirfield) {
        AirMoveTrace(4, "飛行場不足");
        return 0;
    }
    if (!destination->HasEnoughMaintenance(m_doc.m_SinarioHeader.m_nTurn)) {
        AirMoveTrace(4, "移動先整備限界オーバー");
        return 0;
    }
    std::unique_ptr<CAirOrganizeBase> organiser = TransferFrom(*source, *destination);
    if (!organiser->OrganizeC47Move(*destination)) return 0;
    return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
}

int CAlliedAirMoveThinking::ThinkReconnaissance() {
    if (!m_doc.m_pAlliedStepPoster || m_doc.m_SinarioHeader.m_bReconDone) return 0;
    return RandomBelow(100) < kReconBaseChance ? TryBaseReconnaissance() : TryFleetReconnaissance();
}

int CAlliedAirMoveThinking::TryBaseReconnaissance() {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    AirMoveTrace(0, "☆根拠地偵察");
    CBaseArray bases;
    m_doc.m_BaseArray.CollectAlliedFairWeather(m_doc.m_Weather, &bases);
    if (bases.GetSize() == 0) return 0;
    CBase* base = bases.GetAtOrNull(RandomBelow(bases.GetSize()));
    if (!base) return 0;
    AirMoveTraceName(2, "%*s☆偵察元根拠地%s", *base);
    auto organiser = std::make_unique<CAirOrganizeBase>(base);
    organiser->m_nMission = kAirMissionReconnaissance;
    const AirPlanningWorld world{m_doc.m_BaseArray, m_doc.m_ShipArray, m_doc.m_TFArray, m_doc.m_Weather,
                                 m_doc.m_SinarioHeader};
    if (!organiser->OrganizeReconnaissance(world)) return 0;
    return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
}

int CAlliedAirMoveThinking::TryFleetReconnaissance() {
    if (!m_doc.m_pAlliedStepPoster) return 0;
    AirMoveTrace(0, "☆艦隊偵察");
    std::vector<CTF*> fleets;
    for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i) {
        CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i);
        if (fleet && fleet->IsAllied()) fleets.push_back(fleet);
    }
    if (fleets.empty()) return 0;
    CTF* fleet = fleets[static_cast<size_t>(RandomBelow(static_cast<int>(fleets.size())))];
    // A fleet in port scouts nothing.
    if (fleet->GetPortBase()) return 0;
    AirMoveTraceName(2, "%*s偵察艦隊%s", *fleet);
    if (!m_doc.m_Weather.IsNoWorseThan(*fleet, kWeatherCloudy)) {
        AirMoveTrace(2, "悪天候");
        return 0;
    }
    auto organiser = std::make_unique<CAirOrganizeForce>();
    organiser->SetFleet(fleet, m_doc.m_ShipArray);
    organiser->m_nMission = kAirMissionReconnaissance;
    const AirPlanningWorld world{m_doc.m_BaseArray, m_doc.m_ShipArray, m_doc.m_TFArray, m_doc.m_Weather,
                                 m_doc.m_SinarioHeader};
    if (!organiser->PlanReconnaissance(world)) return 0;
    return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
}

int CAlliedAirMoveThinking::ThinkAirborneOperation(LandAttackOrder& order) {
    if (!m_doc.m_pAlliedStepPoster || !order.units || !order.target) return 0;
    CBase& target = *order.target;
    AirMoveTrace(0, "☆空挺作戦思考");
    if (!target.IsWeatherNoWorseThan(m_doc.m_Weather, kWeatherRoughSea)) {
        AirMoveTraceName(2, "%*s目的地(%s)悪天候", target);
        return 0;
    }
    CCorpsListPlus& units = *order.units;
    if (units.FindKind(kCorpsKindAirborne) < 0 && CountUsedSlots(units) >= kAttackSlots) {
        AirMoveTrace(2, "編成部隊に空挺部隊を入れられない");
        return 0;
    }
    const int committed = units.GetTotal(CCorpsList::kBoth);
    if (committed >= target.GetUnitCapacity()) {
        AirMoveTrace(2, "編成部隊数オーバー空挺部隊を入れられない");
        return 0;
    }
    CBase* airborneBase = FindAirborneBase(m_doc.m_BaseArray, target, m_doc.m_Weather);
    if (!airborneBase) return 0;
    AirMoveTraceName(2, "%*s空挺降下拠点%s", *airborneBase);
    auto organiser = std::make_unique<CAirOrganizeBase>(airborneBase);
    organiser->m_pTarget = &target;
    organiser->m_nMission = kAirMissionAirborne;
    // The transports fly from the airborne base to the target.
    organiser->m_nDistance = GridKm(*airborneBase, target);
    CCorpsList* paratroops = nullptr;
    if (!organiser->OrganizeAirborne(paratroops, committed)) return 0;
    // The attack's units go with the drop and join the battle where it lands.
    auto plan = std::make_unique<AirborneAttackPlan>();
    plan->m_pCorps = std::move(order.units);
    plan->m_pOrigin = order.source;
    plan->m_pTarget = &target;
    organiser->m_pAttackPlan = std::move(plan);
    return HandOverAirMission(*m_doc.m_pAlliedStepPoster, std::move(organiser));
}
