// The Allied air operations of the operation phase: which fleet or base tries which strike, the
// strategic raids on Japan's factories and the choice of the factory to bomb. The organisers pick
// the targets and aircraft of the strikes; a mission they put together goes to the main frame with
// its order.
#include "ai/AlliedAirThinking.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/BomberList.h"
#include "air/StrategicTargetTable.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/AirMissionOrder.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

constexpr int kAirThinkingChannel = 21;

#define AIR_TRACE(indent, format, ...)                                                                                 \
    FlaggedTrace(CFUSAAIROPERATION, kAirThinkingChannel, "%*s" format, (indent), "" __VA_OPT__(, ) __VA_ARGS__)

// The air decisions, tried in the order of the pattern drawn.
enum class AirDecision { Strategic, WestCoast, FleetStrike, BaseStrike };
constexpr int kAirPatternCount = 4;
constexpr int kAirDecisionCount = 4;
constexpr AirDecision kAirDecisionOrders[kAirPatternCount][kAirDecisionCount] = {
    {AirDecision::Strategic, AirDecision::WestCoast, AirDecision::FleetStrike, AirDecision::BaseStrike},
    {AirDecision::FleetStrike, AirDecision::WestCoast, AirDecision::Strategic, AirDecision::BaseStrike},
    {AirDecision::BaseStrike, AirDecision::FleetStrike, AirDecision::WestCoast, AirDecision::Strategic},
    {AirDecision::FleetStrike, AirDecision::BaseStrike, AirDecision::WestCoast, AirDecision::Strategic},
};

constexpr int kStrikeOnFleets = 0;
constexpr const char* kTokyo = "東京";
// Airfields below this keep no fighters that count against a raid.
constexpr int kDefendingAirfield = 60;
constexpr int kStrategicBombersNeeded = 50;
constexpr int kWestCoastAirfield = 100;
constexpr int kFactoryScaleWorthRaid = 50;
constexpr int kLevelHeavyDefence = 1;
constexpr int kLevelFlak = 2;
constexpr int kLevelOpen = 3;
constexpr int kLevelMostBombers = 4;
constexpr int kChosenHighAltitude = 2;
constexpr int kChosenNight = 3;

// Each element once, in an order drawn at random.
template <class T> std::vector<T*> DrawnOrder(std::vector<T*> items) {
    std::vector<T*> drawn;
    while (!items.empty()) {
        const int i = RandomBelow(static_cast<int>(items.size()));
        drawn.push_back(items[static_cast<size_t>(i)]);
        items.erase(items.begin() + i);
    }
    return drawn;
}

std::vector<CBase*> BasesOf(const CBaseArray& bases) {
    std::vector<CBase*> list;
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i)) list.push_back(base);
    return list;
}

// Lets the strategic organisers ask the air thinking for their target.
class ThinkingTargetChooser : public IStrategicTargetChooser {
public:
    explicit ThinkingTargetChooser(CAlliedAirThinking& thinking) : m_thinking(thinking) {}
    void ChooseStrategicBombingTarget(CBase& source, StrategicTargetTable& table, const CBomberList& bombers,
                                      bool noRangeLimit) override {
        m_thinking.ChooseStrategicBombingTarget(source, table, bombers, noRangeLimit);
    }

private:
    CAlliedAirThinking& m_thinking;
};

int CellsKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
}

} // namespace

int CAlliedAirThinking::ThinkAirOperation(CTF* fleet) {
    if (CheckFlags[CFUSAAIROPERATIONSKIP]) return 0;
    if (CheckFlags[CFUSAAIROPERATION]) DebugTrace(kAirThinkingChannel, nullptr, "航空作戦思考");
    const int pattern = RandomBelow(100) / 25;
    AIR_TRACE(0, "ﾊﾟﾀｰﾝ%d", pattern);
    for (const AirDecision decision : kAirDecisionOrders[pattern]) {
        int started = 0;
        switch (decision) {
        case AirDecision::Strategic:
            started = ThinkStrategicBombing(fleet);
            break;
        case AirDecision::WestCoast:
            started = ThinkWestCoastBombing(fleet);
            break;
        case AirDecision::FleetStrike:
            started = ThinkTacticalBombing(fleet, kStrikeOnFleets);
            break;
        case AirDecision::BaseStrike:
            started = ThinkTacticalBombing(fleet, 1);
            break;
        }
        if (started) return 1;
    }
    return 0;
}

int CAlliedAirThinking::ThinkTacticalBombing(CTF* fleet, int kind) {
    const bool onFleets = kind == kStrikeOnFleets;
    AIR_TRACE(2, "☆戦術爆撃思考(%s)", onFleets ? "艦隊" : "戦術");
    std::vector<CTF*> fleets;
    if (fleet) {
        fleets.push_back(fleet);
    } else {
        CObArray allied;
        m_doc.m_TFArray.CollectBySide(kSideAllied, allied);
        for (int i = 0; i < allied.GetSize(); ++i)
            if (auto* tf = dynamic_cast<CTF*>(allied.GetAt(i))) fleets.push_back(tf);
    }
    for (CTF* source : DrawnOrder(std::move(fleets)))
        if (onFleets ? TryFleetStrikeFromFleet(*source) : TryBaseStrikeFromFleet(*source)) return 1;
    if (fleet) return 0;

    CBaseArray allied;
    m_doc.m_BaseArray.CollectBySide(kSideAllied, &allied);
    for (CBase* source : DrawnOrder(BasesOf(allied)))
        if (onFleets ? TryFleetStrikeFromBase(*source) : TryBaseStrikeFromBase(*source)) return 1;
    return 0;
}

namespace {

// One strike from a fleet or a base: the source's weather, then the organiser; the mission goes to
// the main frame when it was put together.
enum class StrikeSource { Fleet, Base };
struct StrikeKind {
    const char* head; // after the source's name
    StrikeSource source;
    int targetClass;
    bool onFleets;
};
constexpr StrikeKind kFleetStrikeFromFleet{"の艦隊爆撃", StrikeSource::Fleet, CAirOrganize::kTargetClassShipsInPort,
                                           true};
constexpr StrikeKind kFleetStrikeFromBase{"の艦隊爆撃", StrikeSource::Base, CAirOrganize::kTargetClassShipsInPort,
                                          true};
constexpr StrikeKind kBaseStrikeFromFleet{"の戦術爆撃", StrikeSource::Fleet, CAirOrganize::kTargetClassFree, false};
constexpr StrikeKind kBaseStrikeFromBase{"の戦術爆撃", StrikeSource::Base, CAirOrganize::kTargetClassFree, false};

// Carriers fly in fine or cloudy weather only; airfields up to snow.
int StrikeWeatherLimit(StrikeSource source) { return source == StrikeSource::Fleet ? kWeatherCloudy : kWeatherSnow; }

int TryStrike(CTamrelDoc& doc, CBasePoint& source, const StrikeKind& kind) {
    AIR_TRACE(4, "☆%s%s", source.GetDisplayName().GetString(), kind.head);
    if (!doc.m_Weather.IsNoWorseThan(source, StrikeWeatherLimit(kind.source))) {
        AIR_TRACE(6, "悪天候不可");
        return 0;
    }
    const AirPlanningWorld world{doc.m_BaseArray, doc.m_ShipArray, doc.m_TFArray, doc.m_Weather, doc.m_SinarioHeader};
    const BomberKeyTypes keys = doc.GetBomberKeyTypes();
    std::unique_ptr<CAirOrganize> organiser;
    bool organised = false;
    if (kind.source == StrikeSource::Fleet) {
        auto force = std::make_unique<CAirOrganizeForce>();
        force->SetFleet(static_cast<CTF*>(&source), doc.m_ShipArray);
        force->m_nMission = kAirMissionDayBombing;
        force->m_nTargetClass = kind.targetClass;
        organised = kind.onFleets ? force->PlanFleetStrike(world, keys) : force->PlanBaseStrike(world, keys);
        organiser = std::move(force);
    } else {
        auto base = std::make_unique<CAirOrganizeBase>(static_cast<CBase*>(&source));
        base->m_nMission = kAirMissionDayBombing;
        base->m_nTargetClass = kind.targetClass;
        organised =
            kind.onFleets ? base->OrganizeFleetBombing(world, keys) : base->OrganizeTacticalBombing(world, keys);
        organiser = std::move(base);
    }
    if (!organised || !organiser->m_pTarget) return 0;
    auto order = std::make_unique<AirMissionOrder>();
    order->target = organiser->m_pTarget;
    order->organiser = std::move(organiser);
    if (!doc.m_pAlliedStepPoster) return 0;
    doc.m_pAlliedStepPoster->PostAlliedOrder(TurnStep::AlliedAirMission, std::move(order));
    return 1;
}

} // namespace

int CAlliedAirThinking::TryFleetStrikeFromFleet(CTF& fleet) { return TryStrike(m_doc, fleet, kFleetStrikeFromFleet); }
int CAlliedAirThinking::TryFleetStrikeFromBase(CBase& base) { return TryStrike(m_doc, base, kFleetStrikeFromBase); }
int CAlliedAirThinking::TryBaseStrikeFromFleet(CTF& fleet) { return TryStrike(m_doc, fleet, kBaseStrikeFromFleet); }
int CAlliedAirThinking::TryBaseStrikeFromBase(CBase& base) { return TryStrike(m_doc, base, kBaseStrikeFromBase); }

int CAlliedAirThinking::ThinkStrategicBombing(CTF* fleet) {
    if (fleet) return 0;
    AIR_TRACE(2, "☆戦略爆撃");
    CBase* tokyo = m_doc.m_BaseArray.FindByName(kTokyo);
    if (!tokyo) return 0;
    CBaseArray sources;
    m_doc.m_BaseArray.CollectStrategicBomberBases(*tokyo, m_doc.m_Weather, &sources);
    AIR_TRACE(2, "☆東京から８０００ｋｍ以内で爆撃可能");
    for (CBase* source : BasesOf(sources))
        AIR_TRACE(4, "%s", source->GetDisplayName().GetString());
    for (CBase* source : DrawnOrder(BasesOf(sources)))
        if (TryStrategicBombingFrom(*source, CellsKm(*source, *tokyo))) return 1;
    return 0;
}

namespace {

int PostStrategicRaid(CTamrelDoc& doc, std::unique_ptr<CAirOrganizeBase> organiser) {
    if (!organiser->m_pTarget || !doc.m_pAlliedStepPoster) return 0;
    auto order = std::make_unique<AirMissionOrder>();
    order->target = organiser->m_pTarget;
    order->organiser = std::move(organiser);
    doc.m_pAlliedStepPoster->PostAlliedOrder(TurnStep::AlliedAirMission, std::move(order));
    return 1;
}

} // namespace

int CAlliedAirThinking::TryStrategicBombingFrom(CBase& base, int distance) {
    AIR_TRACE(4, "☆%sの戦略爆撃", base.GetDisplayName().GetString());
    auto organiser = std::make_unique<CAirOrganizeBase>(&base);
    organiser->m_nTargetClass = CAirOrganize::kTargetClassFactory;
    organiser->m_nDistance = distance;
    organiser->m_nMission = kAirMissionDayBombing;
    ThinkingTargetChooser chooser(*this);
    if (!organiser->OrganizeStrategicBombing(chooser, m_doc.GetBomberKeyTypes())) return 0;
    return PostStrategicRaid(m_doc, std::move(organiser));
}

int CAlliedAirThinking::ThinkWestCoastBombing(CTF* fleet) {
    if (fleet) return 0;
    AIR_TRACE(2, "☆西部根拠地戦略爆撃");
    CBaseArray sources;
    m_doc.m_UsMainlandBaseArray.CollectWestCoastBases(&sources);
    for (CBase* base : DrawnOrder(BasesOf(sources))) {
        if (!m_doc.m_Weather.IsNoWorseThan(*base, kWeatherSnow) || base->m_nAirfield < kWestCoastAirfield) continue;
        auto organiser = std::make_unique<CAirOrganizeBase>(base);
        organiser->m_nTargetClass = CAirOrganize::kTargetClassFactory;
        organiser->m_nMission = kAirMissionDayBombing;
        ThinkingTargetChooser chooser(*this);
        if (organiser->OrganizeWesternStrategicBombing(chooser)) return PostStrategicRaid(m_doc, std::move(organiser));
    }
    return 0;
}

namespace {

// The first reason the base is no factory target for raids from source; null when it is one.
const char* StrategicTargetRefusal(CBase& base, const CBase& source, const CWeather& weather,
                                   const CSinarioHeader& header) {
    if (base.m_nRegion != kRegionJapan) return "日本じゃない";
    if (base.GetOwner() != kSideJapan) return "日本領じゃない";
    if (base.m_nFactory == -1) return "工場が無い";
    if (base.m_nFactoryScale < kFactoryScaleWorthRaid) return "生産力５０未満";
    if (!weather.IsNoWorseThan(base, kWeatherRoughSea)) return "天候不良";
    if (header.IsRecentLostRaid(&source, &base)) return "玉砕爆撃登録により不可";
    return nullptr;
}

} // namespace

void CAlliedAirThinking::ChooseStrategicBombingTarget(CBase& source, StrategicTargetTable& table,
                                                      const CBomberList& bombers, bool noRangeLimit) {
    AIR_TRACE(4, "☆戦略爆撃目標算定");
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (!base) continue;
        AIR_TRACE(6, "%s", base->GetDisplayName().GetString());
        if (const char* refusal = StrategicTargetRefusal(*base, source, m_doc.m_Weather, m_doc.m_SinarioHeader)) {
            AIR_TRACE(8, "%s", refusal);
            continue;
        }
        StrategicTargetCandidate candidate;
        candidate.base = base;
        candidate.factoryScale = base->m_nFactoryScale;
        candidate.distance = noRangeLimit ? 0 : CellsKm(source, *base);
        candidate.bombersInReach = bombers.CountWithRange(candidate.distance);
        if (!noRangeLimit && candidate.bombersInReach < kStrategicBombersNeeded) {
            AIR_TRACE(8, "届く爆撃機が５０未満");
            continue;
        }
        CShipArray ships;
        candidate.antiAircraft =
            m_doc.m_ShipArray.CollectShipsAtBase(base, &ships)->CountHighAngleGuns() + base->GetAntiAirFire();
        if (base->m_nAirfield >= kDefendingAirfield)
            base->m_AirList.CountSpecialFighters(candidate.highAltitudeFighters, candidate.nightFighters);
        const int reach = candidate.bombersInReach;
        if (candidate.highAltitudeFighters >= 2 * reach && candidate.nightFighters >= 2 * reach)
            candidate.level = kLevelHeavyDefence;
        else if (candidate.antiAircraft < 4 * reach)
            candidate.level = kLevelOpen;
        else
            candidate.level = kLevelFlak;
        table.candidates.push_back(candidate);
    }
    AIR_TRACE(4, "目標数%d", static_cast<int>(table.candidates.size()));
    if (table.candidates.empty()) return;

    // The open targets that the most bombers reach come first.
    int mostInReach = 0;
    for (const StrategicTargetCandidate& c : table.candidates)
        if (c.level == kLevelOpen) mostInReach = std::max(mostInReach, c.bombersInReach);
    if (mostInReach > 0)
        for (StrategicTargetCandidate& c : table.candidates)
            if (c.level == kLevelOpen && c.bombersInReach == mostInReach) c.level = kLevelMostBombers;

    // The best level held, its largest factories, one of them drawn.
    int level = kLevelMostBombers;
    while (std::none_of(table.candidates.begin(), table.candidates.end(),
                        [level](const StrategicTargetCandidate& c) { return c.level == level; }))
        --level;
    int largest = 0;
    for (const StrategicTargetCandidate& c : table.candidates)
        if (c.level == level) largest = std::max(largest, c.factoryScale);
    std::vector<int> drawable;
    for (size_t i = 0; i < table.candidates.size(); ++i)
        if (table.candidates[i].level == level && table.candidates[i].factoryScale == largest)
            drawable.push_back(static_cast<int>(i));
    const int chosen = drawable[static_cast<size_t>(RandomBelow(static_cast<int>(drawable.size())))];

    for (const StrategicTargetCandidate& c : table.candidates)
        AIR_TRACE(6, "%-14s工場%d 距離%d 爆撃機機数%d 対空%d 高高度%d 夜間%d ﾚﾍﾞﾙ%d",
                  c.base->GetDisplayName().GetString(), c.factoryScale, c.distance, c.bombersInReach, c.antiAircraft,
                  c.highAltitudeFighters, c.nightFighters, c.level);

    table.chosenIndex = chosen;
    const StrategicTargetCandidate& target = table.candidates[static_cast<size_t>(chosen)];
    // Night bombing unless the night fighters are both as many as the bombers and more than the
    // fighters that climb high.
    const bool night =
        target.nightFighters < target.bombersInReach || target.nightFighters <= target.highAltitudeFighters;
    table.chosenMission = night ? kChosenNight : kChosenHighAltitude;
}
