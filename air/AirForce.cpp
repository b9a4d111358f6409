#include "air/AirForce.h"

#include <algorithm>
#include <cmath>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/ForceHelpers.h"
#include "model/LandingPlan.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/Weather.h"

IMPLEMENT_SERIAL(CAirForce, CObject, 1)

namespace {

// The target-loss check and the airborne split write to the air-raid trace channel.
constexpr int kAirRaidTraceChannel = 6;
constexpr int kAirRaidTraceIndent = 2;

// The airfield a returning interceptor needs: heavy bombers more than the rest.
constexpr int kAirfieldForHeavyBombers = 80;
constexpr int kAirfieldForOthers = 40;

// Distances beyond the last band all count alike; capping keeps the km figure in range.
constexpr int kFarCells = 100000;

// Base rate of losing a target by distance, in km.
struct LossBand {
    int belowKm;
    int rate;
};
constexpr LossBand kLossBands[] = {{400, 0}, {600, 2}, {900, 4}, {1500, 8}, {2000, 16}};
constexpr int kLossRateFarthest = 24;

// The crews' average skill scales the rate, in tenths: green crews lose more targets.
struct SkillBand {
    int belowSkill;
    int tenths;
};
constexpr SkillBand kSkillBands[] = {{20, 12}, {40, 11}, {60, 10}, {80, 9}};
constexpr int kSkillTenthsBest = 8;

bool IsUsMainlandBase(const CBasePoint* point) {
    return point && IsBase(point) && static_cast<const CBase*>(point)->m_bWestCoast != 0;
}

bool IsTransportKind(const CAir* type) {
    return type && (type->m_nKind == kAirKindTransportFlyingBoat || type->m_nKind == kAirKindTransport);
}

// Ceiling of a / b for a >= 0, b > 0, without overflow on large counts.
int CeilDiv(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

} // namespace

CAirForce::CAirForce() { m_LandingCandidates.m_ptReference = CPoint(kNotPlaced, kNotPlaced); }

CAirForce::~CAirForce() = default;

// --- contents

void CAirForce::AddAircraft(const CAirList& list, const int counts[CAirList::kMaxSlots],
                            const int loadouts[CAirList::kMaxSlots]) {
    m_Group.AddFromList(list, counts, loadouts);
}

void CAirForce::SetGroup(const CAirListPlus& group) {
    m_Group.Copy(group);
    m_Group.m_nCapacity = std::min(m_Group.m_nCapacity, kGroupSlots);
}

int CAirForce::GetAircraftCount() const { return m_Group.GetTotal(CAirList::kBoth); }

void CAirForce::CollectSurvivors(CAirList& list) const {
    list.m_nCapacity = kGroupSlots;
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        CAir* type = m_Group.GetAir(slot);
        if (!type) continue;
        const int inFormation = m_Group.GetCount(slot, CAirList::kNotMoved);
        const int repelled = m_Group.GetRepelled(slot);
        if (inFormation == 0 && repelled == 0) continue;
        const int to = list.FindOrAddSlot(type);
        if (to >= 0) list.AddCount(to, CAirList::kNotMoved, inFormation + repelled);
    }
}

CBasePoint* CAirForce::GetLandingPoint() const { return m_nMission == kAirMissionTransfer ? m_pTarget : m_pSource; }

bool CAirForce::IsStrategicBombing() const {
    return m_nMission >= kAirMissionStrategicHigh && m_nMission <= kAirMissionStrategicDay;
}

// --- flight

bool CAirForce::IsUsMainlandTarget() const { return IsUsMainlandBase(m_pTarget); }

bool CAirForce::IsUsMainlandSource() const { return IsUsMainlandBase(m_pSource); }

int CAirForce::BeginFlightLeg() {
    const CPoint source = m_pSource ? m_pSource->GetPosition() : CPoint(kNotPlaced, kNotPlaced);
    const CPoint target = m_pTarget ? m_pTarget->GetPosition() : CPoint(kNotPlaced, kNotPlaced);
    CPoint from;
    CPoint to;
    if (m_bOutbound) {
        if (IsUsMainlandTarget()) {
            from = source;
            to = CPoint(kEastEdgeX, source.y);
        } else if (IsUsMainlandSource()) {
            from = CPoint(kEastEdgeX, target.y);
            to = target;
        } else {
            from = source;
            to = target;
        }
    } else if (m_ptTarget == kNoTargetPoint) {
        if (IsUsMainlandTarget()) {
            from = CPoint(kEastEdgeX, source.y);
            to = source;
        } else {
            from = target;
            to = CPoint(kEastEdgeX, target.y);
        }
    } else {
        from = m_ptTarget;
        to = source;
    }
    const int direction = m_FlightLine.Setup(from, to);
    return m_nSide == kSideAllied ? direction + kAlliedMarkerFrames : direction;
}

CPoint CAirForce::StepFlight() {
    m_FlightLine.Advance();
    return m_FlightLine.GetPoint();
}

bool CAirForce::TurnForHome() {
    const bool fliesHome = (m_nMission >= kAirMissionHighAltitudeBombing && m_nMission <= kAirMissionDayBombing) ||
                           (m_nMission >= kAirMissionReconnaissance && m_nMission <= kAirMissionCounterAttack);
    if (!fliesHome || !m_bOutbound) return false;
    m_bOutbound = 0;
    return true;
}

// --- defence

CBasePoint* CAirForce::TakeDefenderAt(int index) {
    if (!m_pDefenders || index < 0) return nullptr;
    CBasePoint* defender = m_pDefenders->GetAtOrNull(index);
    m_pDefenders->RemoveAt(index);
    return defender;
}

CBasePoint* CAirForce::TakeNearestDefender() {
    return m_pDefenders ? TakeDefenderAt(m_pDefenders->FindNearest()) : nullptr;
}

CBasePoint* CAirForce::TakeNearestDefenderExceptTarget() {
    return m_pDefenders ? TakeDefenderAt(m_pDefenders->FindNearestExcept(m_pTarget)) : nullptr;
}

void CAirForce::SetInterceptors(CAirForce* interceptors) { m_pInterceptors.reset(interceptors); }

CAirForce* CAirForce::TakeInterceptors() { return m_pInterceptors.release(); }

// --- texts

int CAirForce::GetBombCount(int slot, int count) const {
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return 0;
    const int aircraft = count == -1 ? m_Group.GetCount(slot, CAirList::kNotMoved) : count;
    return aircraft * type->GetMission(m_Group.GetLoadout(slot)).m_nBombCount;
}

void CAirForce::FormatBombLoad(CString& text, int slot, int count, bool hit) const {
    text.Empty();
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return;
    const int bombType = type->GetMission(m_Group.GetLoadout(slot)).m_nBombType;
    const char* name = bombType >= kBombTorpedo && bombType <= kBombLarge ? kBombTableEntrys[bombType].longName : "";
    text.Format("%s%d発", name, GetBombCount(slot, count));
    text += hit ? "命中" : "投下";
}

void CAirForce::GetAttackMethodName(int slot, CString& text) const {
    switch (m_nMission) {
    case kAirMissionAirborne: text = "空挺作戦"; return;
    case kAirMissionHighAltitudeBombing: text = "高高度爆撃"; return;
    case kAirMissionNightBombing: text = "夜間爆撃"; return;
    default: break;
    }
    text.Empty();
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return;
    const int bombType = type->GetMission(m_Group.GetLoadout(slot)).m_nBombType;
    if (bombType == kBombNone) return;
    if (bombType == kBombTorpedo)
        text = "雷撃";
    else
        text = type->m_bDiveBomber ? "急降下爆撃" : "水平爆撃";
}

void CAirForce::FormatRaidKind(CString& text) const {
    switch (m_nMission) {
    case kAirMissionHighAltitudeBombing:
    case kAirMissionStrategicHigh: text = "高高度爆撃"; break;
    case kAirMissionNightBombing:
    case kAirMissionStrategicNight: text = "夜間爆撃"; break;
    case kAirMissionDayBombing:
    case kAirMissionStrategicDay: text = "昼間爆撃"; break;
    case kAirMissionInterceptHigh:
    case kAirMissionInterceptNight:
    case kAirMissionInterceptDay:
    case kAirMissionInterceptOther: text = "迎撃"; break;
    case kAirMissionReconnaissance: text = "偵察"; break;
    case kAirMissionCounterAttack: text = "航空反撃"; break;
    default: text.Empty(); break;
    }
}

void CAirForce::FormatMissionText(CString& text) const {
    CString kind;
    if (m_nMission == kAirMissionAirborne)
        kind = "空挺";
    else
        FormatRaidKind(kind);
    text = "任務：";
    text += kind;
}

// --- launch and return

void CAirForce::TakeLoadFromSource() {
    if (m_nSide != kSideJapan && m_nSide != kSideDemilitarised) return;
    if (!m_pSource || !IsBase(m_pSource)) return;
    auto* base = static_cast<CBase*>(m_pSource);
    if (m_pAirborneTroops) base->m_CorpsList.SubtractList(*m_pAirborneTroops);
    if (m_pCargo) base->TakeAirTransportLoad(*m_pCargo);
}

int CAirForce::CalcTargetLossRate(const TargetLossFacts& facts) {
    double rate = kLossRateFarthest;
    for (const LossBand& band : kLossBands) {
        if (facts.distanceKm < band.belowKm) {
            rate = band.rate;
            break;
        }
    }
    if (facts.mission == kAirMissionNightBombing) rate *= 8;
    if (facts.mission == kAirMissionHighAltitudeBombing) {
        rate *= 4;
        // Bombing from above the clouds cannot see the target at all.
        if (facts.weather == kWeatherCloudy)
            rate = 100;
        else if (facts.weather == kWeatherRoughSea)
            rate *= 1.2;
    } else if (facts.weather == kWeatherCloudy) {
        rate *= 1.4;
    } else if (facts.weather == kWeatherRoughSea) {
        rate *= 1.2;
    }
    if (facts.scouted) rate *= 0.8;
    int tenths = kSkillTenthsBest;
    for (const SkillBand& band : kSkillBands) {
        if (facts.averageSkill < band.belowSkill) {
            tenths = band.tenths;
            break;
        }
    }
    rate = rate * tenths / 10;
    // Products such as 44.8 or 4 x 1.2 x 1.1 land a hair off the exact figure in binary; the
    // nudge keeps an exact half rounding up.
    const int rounded = static_cast<int>(std::floor(rate + 0.5 + 1e-9));
    return std::clamp(rounded, 0, 100);
}

void CAirForce::CheckTargetLost(const CSinarioHeader& header, const CWeather& weather) {
    if (!header.m_bTargetLostCheck || !m_pSource || !m_pTarget) return;
    TargetLossFacts facts;
    facts.mission = m_nMission;
    facts.distanceKm = std::min(PointDistance(m_pSource->GetPosition(), m_pTarget->GetPosition()), kFarCells) * kKmPerCell;
    facts.weather = weather.AtUnit(*m_pTarget);
    facts.scouted = m_pTarget->IsScouted();
    facts.averageSkill = m_Group.GetAverageAircrewSkill(header);
    const int rate = CalcTargetLossRate(facts);
    const int roll = RandomBelow(100);
    if (roll < rate) m_bTargetLost = 1;

    const int indent = kAirRaidTraceIndent;
    const int channel = kAirRaidTraceChannel;
    FlaggedTrace(CFFLEETBOMB, channel, "%*s%s", indent, "", "目標喪失チェック");
    FlaggedTrace(CFFLEETBOMB, channel, "%*s%s->%s 距離:%d", indent, "", m_pSource->GetDisplayName().GetString(),
                 m_pTarget->GetDisplayName().GetString(), facts.distanceKm);
    FlaggedTrace(CFFLEETBOMB, channel, "%*s目標天候%s", indent, "", CWeather::GetCodeName(facts.weather));
    FlaggedTrace(CFFLEETBOMB, channel, "%*sコマンド%s", indent, "",
                 m_nMission >= 0 && m_nMission < kAirMissionCodeCount ? kAirMissionCodeNames[m_nMission] : "");
    FlaggedTrace(CFFLEETBOMB, channel, "%*s平均練度%d", indent, "", facts.averageSkill);
    FlaggedTrace(CFFLEETBOMB, channel, "%*s乱数%d レート%d", indent, "", roll, rate);
}

void CAirForce::SettleAirborneTroops() {
    int survived = 0;
    int shotDown = 0;
    int repelled = 0;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        if (!IsTransportKind(m_Group.GetAir(slot))) continue;
        survived += std::max(0, m_Group.GetCount(slot, CAirList::kNotMoved));
        shotDown += std::max(0, m_Group.GetShotDown(slot));
        repelled += std::max(0, m_Group.GetRepelled(slot));
    }
    FlaggedTrace(CFBASEBOMB, kAirRaidTraceChannel, "%*s 生き残り%d 撃墜%d 撃退%d", kAirRaidTraceIndent, "", survived,
                 shotDown, repelled);
    if (!m_pAirborneTroops) return;
    const int troops = std::max(0, m_pAirborneTroops->GetCount(0, CCorpsList::kNotMoved));
    const long long total = static_cast<long long>(survived) + shotDown + repelled;
    int landed = 0;
    int back = troops;
    // Without transports nobody is carried over the target: every trooper flies back.
    if (total > 0 && troops > 0) {
        landed = std::min(troops, std::max(1, CeilDiv(static_cast<long long>(troops) * survived, total)));
        back = CeilDiv(static_cast<long long>(troops) * repelled, total);
        if (landed + back > troops) back = troops - landed;
    }
    CCorpsList& list = *m_pAirborneTroops;
    list.SubCount(0, CCorpsList::kNotMoved, list.GetCount(0, CCorpsList::kNotMoved));
    list.SubCount(0, CCorpsList::kMoved, list.GetCount(0, CCorpsList::kMoved));
    list.AddCount(0, CCorpsList::kNotMoved, landed);
    list.AddCount(0, CCorpsList::kMoved, back);
    FlaggedTrace(CFBASEBOMB, kAirRaidTraceChannel, "%*s 残り空挺%d 帰還空挺%d", kAirRaidTraceIndent, "", landed, back);
}

bool CAirForce::ForceLandShortOfAirfield(int airfieldScale) {
    bool lost = false;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const CAir* type = m_Group.GetAir(slot);
        if (!type) break;
        if (type->IsSeaplane()) continue;
        const int needed = type->m_nKind == kAirKindHeavyBomber ? kAirfieldForHeavyBombers : kAirfieldForOthers;
        if (airfieldScale >= needed) continue;
        const int down = m_Group.GetCount(slot, CAirList::kNotMoved) + m_Group.GetRepelled(slot);
        if (down == 0) continue;
        m_Group.LoseSlot(slot);
        lost = true;
    }
    return lost;
}

void CAirForce::LandOnFleet(const CShipArray& ships) {
    if (!m_pSource) return;
    CShipArray decks;
    ships.CollectShipsAt(m_pSource, &decks);
    decks.KeepFlightDeckShips();
    CAirList survivors;
    CollectSurvivors(survivors);
    decks.EmbarkAircraftFrom(survivors);
}
