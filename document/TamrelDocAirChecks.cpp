// The computer's checks of how strongly a defender answers a raid and how strongly a fleet that met
// an enemy fleet strikes back with its aircraft: a level from a roll, the weather and the radars,
// for either side.
#include <algorithm>
#include <memory>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

constexpr int kCheckTraceChannel = 5;
// A roll of 0-99 gives a level of 1-10.
constexpr int kLevelRoll = 100;
constexpr int kLevelRollStep = 10;
// The Allies never reach the unlimited level by their radars.
constexpr int kAlliedMaxLevel = 9;
constexpr int kJapaneseMaxLevel = CResponseLevel::kMaxLevel;
constexpr int kCloudPenalty = 1;
constexpr int kRainOrSnowPenalty = 2;

int RollBaseLevel() { return RandomBelow(kLevelRoll) / kLevelRollStep + CResponseLevel::kMinLevel; }

// The radars of the defender's side and kind added, capped for the side, at least the lowest
// level; the developer flags then force the top or the bottom (the bottom wins).
int FinishLevel(int level, int radars, bool allied) {
    level = std::min(level + radars, allied ? kAlliedMaxLevel : kJapaneseMaxLevel);
    level = std::max(level, CResponseLevel::kMinLevel);
    FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s最終レベル%d", 1, "", level);
    if (CheckFlags[CFINTERSEPTRATE100]) level = CResponseLevel::kMaxLevel;
    if (CheckFlags[CFINTERSEPTRATE0]) level = CResponseLevel::kMinLevel;
    return level;
}

} // namespace

std::unique_ptr<CResponseLevel> CTamrelDoc::CheckInterception(const CAirForce& raid, CBasePoint& defender) {
    int level = RollBaseLevel();
    const int weather = m_Weather.AtUnit(defender);
    const bool fleet = IsTF(&defender);
    FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s☆%s迎撃チェック", 0, "", defender.GetDisplayName().GetString());
    FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s基本レベル%d 天候%s", 1, "", level,
                 CWeather::GetCodeName(weather));
    // Aircraft rise from an airfield in anything up to snow, from a deck only up to a storm at sea.
    if (!CWeather::IsCodeNoWorseThan(weather, fleet ? kWeatherRoughSea : kWeatherSnow)) {
        FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s天候不良迎撃なし", 1, "");
        return nullptr;
    }
    auto result = std::make_unique<CResponseLevel>();
    result->m_nKind = CResponseLevel::kKindInterception;
    result->m_nBaseCount = raid.GetAircraftCount();
    if (fleet && weather == kWeatherRoughSea) {
        FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s時化のため迎撃率０", 1, "");
        result->m_nLevel = 0;
        result->m_nPercent = 0;
        result->m_nMaximum = 0;
        return result;
    }
    if (weather == kWeatherCloudy) {
        FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s曇り　レベルー１", 1, "");
        level -= kCloudPenalty;
    } else if (weather == kWeatherRain || weather == kWeatherSnow) {
        FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s雨雪　レベルー２", 1, "");
        level -= kRainOrSnowPenalty;
    }
    const bool allied = defender.IsAllied();
    int radars = 0;
    if (allied)
        radars = fleet ? m_Technology.CountShipRadars() : m_Technology.CountLandRadars();
    else
        radars = fleet ? m_Technology.CountJapaneseShipRadars() : m_Technology.CountJapaneseLandRadars();
    result->m_nLevel = FinishLevel(level, radars, allied);
    result->SetInterceptPercent();
    result->CalcInterceptAmount();
    return result;
}

std::unique_ptr<CResponseLevel> CTamrelDoc::CheckCounterAttack(CTF& fleet) {
    const int level = RollBaseLevel();
    FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s☆%s反撃度チェック", 0, "", fleet.GetDisplayName().GetString());
    FlaggedTrace(CFDOGFIGHT, kCheckTraceChannel, "%*s基本レベル%d ", 1, "", level);
    const bool allied = fleet.IsAllied();
    const int radars = allied ? m_Technology.CountShipRadars() : m_Technology.CountJapaneseShipRadars();
    auto result = std::make_unique<CResponseLevel>();
    result->m_nKind = CResponseLevel::kKindCounterAttack;
    result->m_nLevel = FinishLevel(level, radars, allied);
    CShipArray aboard;
    m_ShipArray.CollectShipsAt(&fleet, &aboard);
    result->m_nBaseCount = aboard.CountEmbarkedAircraft();
    result->SetCounterPercent();
    result->CalcCounterAmount();
    return result;
}
