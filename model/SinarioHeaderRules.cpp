// The numbers the battles, the diplomacy and the Allied computer player ask the header for: what a
// setting and the current date give.
#include <algorithm>
#include <iterator>

#include "core/TurnPhases.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

namespace {

// Period 1 of a month, as a turn index.
constexpr int MonthStart(int year, int month) { return 120 * (year - 1941) + 10 * (month - 12); }

// A level the screens never set counts as the nearest one they do.
int ClampLevel(int level) { return std::clamp(level, 0, kHitRateLevelCount - 1); }

int SkillIndex(int force, int role) {
    if (force < 0 || force >= kAircrewForceCount || role < 0 || role > 1) return -1;
    return force * 2 + role;
}

CTurnDate DateOfTurn(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return date;
}

} // namespace

int CSinarioHeader::GetBaseHitRate(int kind, int side) const {
    if (kind < 0 || kind >= kHitRateKindCount || side < 0 || side >= kSideCount) return 0;
    return kBaseHitRates[kind][ClampLevel(HitRateLevel(kind, side))];
}

// A choice outside the list lifts the limit, like the last choice.
int CSinarioHeader::GetMaxAttackCount() const {
    const int last = static_cast<int>(std::size(kMaxAttackCounts)) - 1;
    return kMaxAttackCounts[m_nAttackCountLimit >= 0 && m_nAttackCountLimit < last ? m_nAttackCountLimit : last];
}

int CSinarioHeader::GetAircrewSkill(const CAir& type) const {
    const int index = SkillIndex(type.m_nNationality, type.m_nRole);
    return index < 0 ? 0 : m_anAircrewSkill[index];
}

double CSinarioHeader::GetAircrewFactor(const CAir& type) const {
    const int band = std::clamp(GetAircrewSkill(type) / 20, 0, static_cast<int>(std::size(kAircrewFactors)) - 1);
    return kAircrewFactors[band];
}

int CSinarioHeader::ReduceAircrewSkill(int force, int role, int n) {
    const int index = SkillIndex(force, role);
    if (index < 0) return 0;
    int& skill = m_anAircrewSkill[index];
    if (skill - n < 0) {
        const int lost = skill;
        skill = 0;
        return lost;
    }
    skill -= n;
    return n;
}

void CSinarioHeader::GrowAircrewSkill() {
    if (DateOfTurn(m_nTurn).m_nPeriod % 2 == 0) return;
    for (int force : {kAirNationNavy, kAirNationArmy}) {
        ++m_anAircrewSkill[force * 2 + kAirRoleFighter];
        ++m_anAircrewSkill[force * 2 + kAirRoleBomber];
    }
    // The later scenarios start the Allies with trained crews, so theirs only creep up. Only the
    // countries at war train; the draws run fighter before bomber, country by country.
    const bool lateScenario = m_nSinarioNumber >= 8;
    auto grow = [this](int force, int range, int divisor, int base) {
        for (int role : {kAirRoleFighter, kAirRoleBomber})
            m_anAircrewSkill[force * 2 + role] += RandomBelow(range) / divisor + base;
    };
    if (lateScenario)
        grow(kAirNationUsa, 100, 50, 0);
    else
        grow(kAirNationUsa, 30, 10, 1);
    if (m_anCountryState[kCountryBritain] == kStateAllied) {
        if (lateScenario)
            grow(kAirNationBritain, 100, 50, 0);
        else
            grow(kAirNationBritain, 30, 10, 0);
    }
    if (m_anCountryState[kCountrySoviet] == kStateAllied) {
        if (lateScenario)
            grow(kAirNationSoviet, 100, 50, 0);
        else
            grow(kAirNationSoviet, 20, 10, 1);
    }
    for (int& skill : m_anAircrewSkill)
        skill = std::min(skill, kMaxAircrewSkill);
}

int CSinarioHeader::GetBaseMorale(int side) const {
    constexpr int kEvenMorale = 4;
    if (!m_bMoraleByDate || (side != 0 && side != 1)) return kEvenMorale;
    // Japan's edge of the opening months wears off, and the Allies' grows from 1944.
    struct Stage {
        int untilTurn;
        int morale[kSideCount];
    };
    constexpr Stage kStages[] = {
        {MonthStart(1942, 1), {5, 3}},
        {MonthStart(1942, 7), {5, 4}},
        {MonthStart(1944, 1), {4, 4}},
        {MonthStart(1945, 1), {4, 5}},
    };
    for (const Stage& stage : kStages) {
        if (m_nTurn < stage.untilTurn) return stage.morale[side];
    }
    return side == 0 ? 3 : 5;
}

double CSinarioHeader::GetGunneryYearFactor(int flag) const {
    if (!m_bYearModifier) return 1.0;
    const int year = DateOfTurn(m_nTurn).m_nYear;
    if (year <= 1942) return flag == 0 ? 1.1 : 0.9;
    if (year == 1943) return 1.0;
    return flag == 0 ? 0.9 : 1.1;
}

double CSinarioHeader::GetTorpedoYearFactor(int flag) const {
    if (!m_bYearModifier || DateOfTurn(m_nTurn).m_nYear > 1942) return 1.0;
    return flag == 0 ? 1.2 : 0.8;
}

// The Allied torpedoes' faulty exploders were fixed in two steps during 1943.
int CSinarioHeader::GetTorpedoDudRate() const {
    if (!m_bTorpedoDuds) return 0;
    if (m_nTurn < MonthStart(1943, 6)) return 30;
    if (m_nTurn < MonthStart(1944, 1)) return 15;
    return 0;
}

double CSinarioHeader::GetUboatFactor() const {
    switch (m_nUboatStrength) {
    case 0:
        return 1.0;
    case 1:
        return 1.5;
    default:
        return 2.0;
    }
}

int CSinarioHeader::GetAaGunLimit(int n) const {
    switch (m_nBaseAaLimit) {
    case 0:
        return static_cast<int>(n * 1.5);
    case 1:
        return 2 * n;
    default:
        return 10000000;
    }
}

double CSinarioHeader::GetLevelBombingShipFactor() const {
    switch (m_nLevelBombingShip) {
    case 0:
        return 0.6;
    case 1:
        return 0.8;
    default:
        return 1.0;
    }
}

int CSinarioHeader::GetAlliedValueCeiling() const {
    struct Stage {
        int untilTurn;
        int ceiling;
    };
    constexpr Stage kStages[] = {
        {MonthStart(1942, 3), 400},  {MonthStart(1942, 9), 1000}, {MonthStart(1943, 3), 2000},
        {MonthStart(1943, 9), 4000}, {MonthStart(1944, 3), 6000}, {MonthStart(1944, 9), 9000},
    };
    for (const Stage& stage : kStages) {
        if (m_nTurn < stage.untilTurn) return stage.ceiling;
    }
    return 15000;
}

// --- season and texts

int CSinarioHeader::GetSeason() const { return DateOfTurn(m_nTurn).GetSeason(); }

void CSinarioHeader::GetSeasonName(CString& text) const { text = kSeasonNames[GetSeason()]; }

namespace {

// The development and production screens run before the patrols and show the patrol phase's name.
bool IsPatrolPhaseName(int phase) {
    return phase == TurnPhase::TurnStart || phase == TurnPhase::Development ||
           phase == TurnPhase::AirDevelopmentFirst || phase == TurnPhase::AirDevelopmentSecond ||
           (phase >= TurnPhase::Statistics && phase <= TurnPhase::ArmyAircraft) || phase == TurnPhase::Patrol;
}

} // namespace

void CSinarioHeader::GetPhaseName(CString& text) const {
    if (IsPatrolPhaseName(m_nPhase)) {
        text = "哨戒フェイズ";
        return;
    }
    switch (m_nPhase) {
    case TurnPhase::Operation:
        text = "作戦フェイズ";
        break;
    case TurnPhase::RouteNavigation:
        text = "航路航海フェイズ";
        break;
    case TurnPhase::Materials:
        text = "物動フェイズ";
        break;
    case TurnPhase::Construction:
        text = "設営フェイズ";
        break;
    case TurnPhase::PublicOrder:
        text = "治安度変化フェイズ";
        break;
    case TurnPhase::Maintenance:
        text = "整備フェイズ";
        break;
    default:
        break;
    }
}

void CSinarioHeader::GetPhaseShortName(CString& text) const {
    if (IsPatrolPhaseName(m_nPhase)) {
        text = "哨戒";
        return;
    }
    switch (m_nPhase) {
    case TurnPhase::Operation:
        text.Format("作戦(%d)", m_nCommandsLeft);
        break;
    case TurnPhase::RouteNavigation:
    case TurnPhase::Materials:
        text = "物動";
        break;
    case TurnPhase::Construction:
        text = "設営";
        break;
    case TurnPhase::PublicOrder:
        text = "治安度変化";
        break;
    case TurnPhase::Maintenance:
        text = "整備";
        break;
    default:
        break;
    }
}

void CSinarioHeader::FormatCommandsLeft(CString& text) const { text.Format("(%d)", m_nCommandsLeft); }

// A country or state code outside the tables gives an empty text.
void CSinarioHeader::GetCountryStateName(int country, CString& text) const {
    text.Empty();
    if (country < 0 || country >= kDiplomacyCountryCount) return;
    const int state = m_anCountryState[country];
    if (state >= 0 && state < static_cast<int>(std::size(kCountryStateNames))) text = kCountryStateNames[state];
}

void CSinarioHeader::FormatProJapaneseDegree(int country, CString& text) const {
    if (country < 0 || country >= kDiplomacyCountryCount)
        text.Empty();
    else
        text.Format("%d", m_anProJapan[country]);
}

void CSinarioHeader::FormatUsWarWill(CString& text) const { text.Format("%d", m_nUsWarWill); }

void CSinarioHeader::FormatUsOpinion(CString& text) const { text.Format("%d", m_nUsCivicLevel); }

int CSinarioHeader::CountUsDisasters() const {
    int count = 0;
    for (int flag : {m_bFirstStrategicBombingEvent, m_bHawaiiCaptured, m_bDutchHarborCaptured, m_bSamoaCaptured,
                     m_bNewCaledoniaCaptured})
        count += flag != 0 ? 1 : 0;
    return count;
}

// --- opening surprise

// On the morning of the first attack the Allies are caught unready for as long as the player
// acts quickly; the thresholds count operation commands spent.
void CSinarioHeader::UpdateOpeningSurprise() {
    m_bSkipAlliedInterception = 0;
    m_bSkipAlliedCommands = 0;
    m_bSurpriseAttack = 0;
    if (m_nSinarioType != kWarOpeningType || m_nTurn != 2) return;
    // Wide: the editor and a file may put any int into either count.
    const long long used = static_cast<long long>(m_nCommandsPerTurn) - m_nCommandsLeft;
    if (used < m_anSurpriseThreshold[0]) {
        m_bSkipAlliedInterception = 1;
        m_bSurpriseAttack = 1;
    }
    if (used < m_anSurpriseThreshold[1]) m_bSkipAlliedCommands = 1;
}

// --- the computer player's memories

void CSinarioHeader::PushReconTarget(CBasePoint* point) {
    if (!IsBase(point)) return;
    std::copy_backward(std::begin(m_apPastRecon), std::end(m_apPastRecon) - 1, std::end(m_apPastRecon));
    m_apPastRecon[0] = point;
}

// An empty slot is no target, so null is never recent.
int CSinarioHeader::IsRecentReconTarget(const CBasePoint* point) const {
    if (point == nullptr) return 0;
    return std::find(std::begin(m_apPastRecon), std::end(m_apPastRecon), point) != std::end(m_apPastRecon) ? 1 : 0;
}

void CSinarioHeader::PushLandingTarget(CBasePoint* base) {
    m_pPrevLandingTarget = m_pLastLandingTarget;
    m_pLastLandingTarget = base;
}

void CSinarioHeader::RecordLostRaid(CBasePoint* origin, CBasePoint* target) {
    std::copy_backward(std::begin(m_aLostRaids), std::end(m_aLostRaids) - 1, std::end(m_aLostRaids));
    m_aLostRaids[0] = LostRaid{origin, target, m_nTurn};
}

int CSinarioHeader::IsRecentLostRaid(const CBasePoint* origin, const CBasePoint* target) const {
    if (origin == nullptr || target == nullptr) return 0;
    for (const LostRaid& raid : m_aLostRaids) {
        if (raid.m_pOrigin == origin && raid.m_pTarget == target && m_nTurn <= raid.m_nTurn + 4) return 1;
    }
    return 0;
}

void CSinarioHeader::RecordLostConvoyTarget(CBasePoint* point) {
    std::copy_backward(std::begin(m_aLostConvoys), std::end(m_aLostConvoys) - 1, std::end(m_aLostConvoys));
    m_aLostConvoys[0] = LostConvoy{point, m_nTurn};
}

void CSinarioHeader::MoveLostConvoyTargetsLast(CObArray& points) const {
    for (int i = kLostMemory - 1; i >= 0; --i) {
        const LostConvoy& convoy = m_aLostConvoys[i];
        if (convoy.m_pTarget == nullptr || convoy.m_nTurn + 10 < m_nTurn) continue;
        CObject* const target = convoy.m_pTarget;
        for (int j = 0; j < points.GetSize(); ++j) {
            if (points[j] != target) continue;
            points.RemoveAt(j);
            points.Add(target);
            break;
        }
    }
}

// --- European timeline

int CSinarioHeader::GetEuropeanEventIndex() const {
    if (m_bGermanSovietPeace == 0) {
        const int* found = std::find(std::begin(kEuropeanTimeline), std::end(kEuropeanTimeline), m_nTurn);
        return found != std::end(kEuropeanTimeline) ? static_cast<int>(found - std::begin(kEuropeanTimeline)) : -1;
    }
    const int* found =
        std::find(std::begin(kEuropeanTimelineAfterPeace), std::end(kEuropeanTimelineAfterPeace), m_nTurn);
    return found != std::end(kEuropeanTimelineAfterPeace)
               ? kEuropeanEventCount + static_cast<int>(found - std::begin(kEuropeanTimelineAfterPeace))
               : -1;
}

EuropeanMarker CSinarioHeader::GetEuropeanMarker(int eventIndex) {
    if (eventIndex >= 0 && eventIndex < kEuropeanEventCount) return kEuropeanMarkers[eventIndex];
    const int second = eventIndex - kEuropeanEventCount;
    if (second >= 0 && second < kEuropeanEventCountAfterPeace) return kEuropeanMarkersAfterPeace[second];
    return {0, 0};
}
