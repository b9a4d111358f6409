#include "land/BaseSelectRules.h"

#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/RefusalTexts.h"
#include "model/Weather.h"

namespace {

constexpr int kReasonNotAlliedBase = 10;     // "連合軍根拠地ではありません"
constexpr int kReasonNoBombardWeather = 207; // "悪天候のため艦砲射撃不可"
constexpr int kReasonBattleContinues = 221;  // "継戦根拠地不可"

using ReasonRule = int (*)(CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world);

// A fleet shells only an Allied base under weather no worse than snow, and not one whose land
// battle goes on (its attacking stack stands there).
int BombardmentReason(CBasePoint& candidate, CBasePoint*, const BaseSelectWorld& world) {
    if (candidate.GetSide() != kSideAllied) return kReasonNotAlliedBase;
    if (world.weather && !world.weather->IsNoWorseThan(candidate, kWeatherSnow)) return kReasonNoBombardWeather;
    const auto* base = dynamic_cast<const CBase*>(&candidate);
    if (base && base->IsLandBattleContinuing()) return kReasonBattleContinues;
    return kRefusalAllowed;
}

struct ModeEntry {
    const char* title; // null: the caller's title stays
    bool marksMap;
    ReasonRule rule; // null: not built yet
};

constexpr ModeEntry kModes[BaseSelectMode::kCount] = {
    {nullptr, true, nullptr},           // move
    {"侵攻先選択", true, nullptr},      // invasion
    {nullptr, true, nullptr},           // retreat or withdrawal
    {"上陸目標選択", true, nullptr},    // landing
    {nullptr, true, BombardmentReason}, // bombardment
    {nullptr, true, nullptr},           // rail transport
    {"鉄道敷設先選択", false, nullptr}, // railway building
    {"協同攻撃元選択", true, nullptr},  // co-operative attack
    {nullptr, true, nullptr},           // material transport
};

const ModeEntry* Entry(int mode) { return mode >= 0 && mode < BaseSelectMode::kCount ? &kModes[mode] : nullptr; }

} // namespace

const char* CBaseSelectRules::ModeTitle(int mode) {
    const ModeEntry* entry = Entry(mode);
    return entry ? entry->title : nullptr;
}

bool CBaseSelectRules::MarksMap(int mode) {
    const ModeEntry* entry = Entry(mode);
    return entry && entry->marksMap;
}

bool CBaseSelectRules::HasRule(int mode) {
    const ModeEntry* entry = Entry(mode);
    return entry && entry->rule;
}

int CBaseSelectRules::GetReason(int mode, CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world) {
    const ModeEntry* entry = Entry(mode);
    return entry && entry->rule ? entry->rule(candidate, origin, world) : kRefusalAllowed;
}
