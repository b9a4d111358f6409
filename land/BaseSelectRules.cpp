#include "land/BaseSelectRules.h"

#include "industry/TrainArray.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/RefusalTexts.h"
#include "model/Weather.h"

namespace {

constexpr int kReasonNotAlliedBase = 10;            // "連合軍根拠地ではありません"
constexpr int kReasonNotJapaneseBase = 11;          // "日本軍根拠地ではありません"
constexpr int kReasonNoMoveToAllied = 131;          // "連合軍根拠地へは移動不可"
constexpr int kReasonNoMoveToNeutral = 132;         // "中立根拠地へは移動不可"
constexpr int kReasonJapaneseTerritory = 156;       // "日本軍領です"
constexpr int kReasonFifthGradeRoad = 161;          // "５級道路のため陸戦不可"
constexpr int kReasonNoLandBattleWeather = 162;     // "悪天候により陸戦不可"
constexpr int kReasonNeutralTerritory = 163;        // "中立領のため陸戦不可"
constexpr int kReasonLowMorale = 164;               // "士気が１以下のため侵攻不可"
constexpr int kReasonNoRetreatToNeutral = 196;      // "中立根拠地へは後退不可"
constexpr int kReasonNoRetreatToAllied = 197;       // "連合軍根拠地へは後退不可"
constexpr int kReasonNoRetreatToBattle = 198;       // "継戦根拠地へは後退不可"
constexpr int kReasonNoRetreatToFleetWeather = 199; // "悪天候のため艦隊へは後退不可"
constexpr int kReasonNoLandingWeather = 202;        // "悪天候のため上陸不可"
constexpr int kReasonNoBombardWeather = 207;        // "悪天候のため艦砲射撃不可"
constexpr int kReasonDemilitarised = 212;           // "非武装根拠地不可"
constexpr int kReasonNoRailOnFifthGrade = 214;      // "５級道路不可"
constexpr int kReasonNoRailAtBattle = 215;          // "継戦根拠地の設営任務変更不可"
constexpr int kReasonRailwayBuilt = 216;            // "鉄道敷設済みです"
constexpr int kReasonBattleContinues = 221;         // "継戦根拠地不可"
constexpr int kReasonLandCommandUsed = 232;         // "陸上作戦使用済み"
constexpr int kReasonNoRailway = 247;               // "鉄道が敷設されていません"

// A road between two bases too poor for fighting or building on.
constexpr int kWorstRoadGrade = 5;
// A terrain bonus that rules out fighting in the weather.
constexpr int kNoFighting = -1;
// A morale this low stops an attack.
constexpr int kLowestMorale = 1;

const CWeather& WeatherOf(const BaseSelectWorld& world) {
    static const CWeather fair;
    return world.weather ? *world.weather : fair;
}

CBase* AsBase(CBasePoint* object) { return IsBase(object) ? static_cast<CBase*>(object) : nullptr; }

int RoadGrade(CBasePoint* from, CBasePoint& to) {
    const CBase* origin = AsBase(from);
    return origin ? origin->GetRoadGrade(AsBase(&to)) : 0;
}

bool RailwayLinks(const BaseSelectWorld& world, CBasePoint* from, CBasePoint& to) {
    const CBase* a = AsBase(from);
    const CBase* b = AsBase(&to);
    return world.trains && a && b && world.trains->HasRailway(a, b);
}

// A base whose land battle goes on holds the attacker's stack; nothing else has one.
bool BattleContinuesAt(CBasePoint& object) {
    const CBase* base = AsBase(&object);
    return base && base->IsLandBattleContinuing();
}

// Land units move only into Japanese and demilitarised bases.
int MoveReason(CBasePoint& candidate, CBasePoint*, const BaseSelectWorld&) {
    if (candidate.IsAllied()) return kReasonNoMoveToAllied;
    if (candidate.IsNeutral()) return kReasonNoMoveToNeutral;
    return kRefusalAllowed;
}

// An invasion over a road needs an enemy base, a road better than grade 5, weather its terrain
// allows fighting in, and a morale above 1 at home unless it reinforces a battle that goes on.
int InvasionReason(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    if (candidate.GetOwner() == kSideJapan) return kReasonJapaneseTerritory;
    if (candidate.GetOwner() == kSideDemilitarised) return kReasonDemilitarised;
    if (candidate.IsNeutral()) return kReasonNeutralTerritory;
    if (RoadGrade(origin, candidate) == kWorstRoadGrade) return kReasonFifthGradeRoad;
    CBase* target = AsBase(&candidate);
    if (target && target->GetTerrainBonus(WeatherOf(world)) == kNoFighting) return kReasonNoLandBattleWeather;
    const CBase* home = AsBase(origin);
    if (!BattleContinuesAt(candidate) && home && home->m_nMorale <= kLowestMorale) return kReasonLowMorale;
    return kRefusalAllowed;
}

// A retreat goes to a Japanese fleet in weather no worse than cloudy, to a Japanese base whose own
// battle is not going on, or to a demilitarised base.
int RetreatReason(CBasePoint& candidate, CBasePoint*, const BaseSelectWorld& world) {
    if (candidate.IsJapanese()) {
        if (IsForce(&candidate)) {
            if (!WeatherOf(world).IsNoWorseThan(candidate, kWeatherCloudy)) return kReasonNoRetreatToFleetWeather;
        } else if (BattleContinuesAt(candidate)) {
            return kReasonNoRetreatToBattle;
        }
        return kRefusalAllowed;
    }
    if (candidate.GetSide() == kSideAllied) return kReasonNoRetreatToAllied;
    if (candidate.GetSide() == kSideNeutral) return kReasonNoRetreatToNeutral;
    return kRefusalAllowed;
}

// A landing goes ashore at an Allied base in weather no worse than cloudy.
int LandingReason(CBasePoint& candidate, CBasePoint*, const BaseSelectWorld& world) {
    if (candidate.GetSide() != kSideAllied) return kReasonNotAlliedBase;
    if (!WeatherOf(world).IsNoWorseThan(candidate, kWeatherCloudy)) return kReasonNoLandingWeather;
    return kRefusalAllowed;
}

// A fleet shells only an Allied base under weather no worse than snow, and not one whose land
// battle goes on (its attacking stack stands there).
int BombardmentReason(CBasePoint& candidate, CBasePoint*, const BaseSelectWorld& world) {
    if (candidate.GetSide() != kSideAllied) return kReasonNotAlliedBase;
    if (!WeatherOf(world).IsNoWorseThan(candidate, kWeatherSnow)) return kReasonNoBombardWeather;
    if (BattleContinuesAt(candidate)) return kReasonBattleContinues;
    return kRefusalAllowed;
}

// Materials go by rail between friendly bases that a railway links.
int RailTransportReason(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    if (!candidate.IsFriendly()) return kReasonNotJapaneseBase;
    if (!RailwayLinks(world, origin, candidate)) return kReasonNoRailway;
    return kRefusalAllowed;
}

// A railway is laid to a Japanese base over a road better than grade 5, not while its battle goes
// on, and not twice.
int RailwayReason(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    if (candidate.GetSide() == kSideAllied || candidate.GetSide() == kSideNeutral) return kReasonNotJapaneseBase;
    if (candidate.GetOwner() == kSideDemilitarised) return kReasonDemilitarised;
    if (RoadGrade(origin, candidate) == kWorstRoadGrade) return kReasonNoRailOnFifthGrade;
    if (BattleContinuesAt(candidate)) return kReasonNoRailAtBattle;
    if (RailwayLinks(world, origin, candidate)) return kReasonRailwayBuilt;
    return kRefusalAllowed;
}

// Troops join an airborne attack from a Japanese base next to the target (over a road better than
// grade 5, in weather the target's terrain allows fighting in, with a morale above 1), or from a
// fleet in weather no worse than cloudy that has not used its land command this turn.
int CooperativeAttackReason(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    const bool base = IsBase(&candidate);
    const bool fleet = IsForce(&candidate);
    if (base && candidate.GetOwner() != kSideJapan) return kReasonNotJapaneseBase;
    if (fleet) {
        CBasePoint* port = candidate.GetPortBase();
        if (!WeatherOf(world).IsNoWorseThan(port ? *port : candidate, kWeatherCloudy)) return kReasonNoLandingWeather;
        if (candidate.IsLandCommandDone()) return kReasonLandCommandUsed;
    }
    if (!base) return kRefusalAllowed;
    if (RoadGrade(origin, candidate) == kWorstRoadGrade) return kReasonFifthGradeRoad;
    if (const CBase* target = AsBase(origin)) {
        if (target->GetTerrainBonusFor(WeatherOf(world).AtUnit(*origin)) == kNoFighting)
            return kReasonNoLandBattleWeather;
    }
    if (static_cast<const CBase&>(candidate).m_nMorale <= kLowestMorale) return kReasonLowMorale;
    return kRefusalAllowed;
}

using ReasonRule = int (*)(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world);

struct ModeEntry {
    const char* title; // null: the caller's title stays
    bool marksMap;
    ReasonRule rule;
};

constexpr ModeEntry kModes[BaseSelectMode::kCount] = {
    {nullptr, true, MoveReason},
    {"侵攻先選択", true, InvasionReason},
    {nullptr, true, RetreatReason},
    {"上陸目標選択", true, LandingReason},
    {nullptr, true, BombardmentReason},
    {nullptr, true, RailTransportReason},
    {"鉄道敷設先選択", false, RailwayReason},
    {"協同攻撃元選択", true, CooperativeAttackReason},
    {nullptr, true, RailTransportReason}, // material transport
};

const ModeEntry* Entry(int mode) { return mode >= 0 && mode < BaseSelectMode::kCount ? &kModes[mode] : nullptr; }

} // namespace

bool CBaseSelectRules::IsMode(int mode) { return Entry(mode) != nullptr; }

const char* CBaseSelectRules::ModeTitle(int mode) {
    const ModeEntry* entry = Entry(mode);
    return entry ? entry->title : nullptr;
}

bool CBaseSelectRules::MarksMap(int mode) {
    const ModeEntry* entry = Entry(mode);
    return entry && entry->marksMap;
}

int CBaseSelectRules::GetReason(int mode, CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    const ModeEntry* entry = Entry(mode);
    return entry ? entry->rule(candidate, origin, world) : kRefusalCodeError;
}
