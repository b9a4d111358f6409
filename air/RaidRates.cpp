/*
 * Works out the chances and limits that air raids share. A hit rate starts as a whole percentage
 * from the scenario's table, is multiplied as a double by one factor after another, and is rounded
 * once in FinishHitRate. Nothing is kept between calls: the caller holds the rate and the log, and
 * the order of its calls is the order of the log lines.
 */
#include "air/RaidRates.h"

#include <algorithm>

#include "air/AntiAirRates.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/BasePoint.h"
#include "model/RandomSource.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "platform/String.h"

namespace {

// Below this many steps a large ship is a smaller target.
constexpr int kSmallLargeShipSteps = 150;
// Large enough to act as no limit.
constexpr int kNoMachineGunLimit = 10000000;

} // namespace

// A single draw covers both chances, with the repel range stacked on top of the shoot-down range.
RaidHitOutcome RollAntiAirHitOutcome(IRandomSource& random, int defence) {
    const int shootDown = AntiAirShootDownRate(defence);
    const int draw = random.Below(100);
    if (draw < shootDown) return RaidHitOutcome::ShotDown;
    if (draw < shootDown + AntiAirRepelRate(defence)) return RaidHitOutcome::Repelled;
    return RaidHitOutcome::NoEffect;
}

void ApplyAircrewFactor(double& rate, const CAir& type, const CSinarioHeader& header, CStringArrayPlus& log) {
    const double factor = header.GetAircrewFactor(type);
    if (factor == 1.0) return;
    CString text;
    text.Format("練度修正%1.1f倍", factor);
    log.AddLine(text);
    rate *= factor;
}

// The format must take exactly one int. Returning a double lets the later factors keep their
// fractions.
double BaseHitRate(const CSinarioHeader& header, int kind, int side, const char* format, CStringArrayPlus& log) {
    const int value = header.GetBaseHitRate(kind, side);
    CString text;
    text.Format(format, value);
    log.AddLine(text);
    return value;
}

double DayAttackRate(const CAir& type, int bombType, int side, bool againstShip, int weather,
                     const RaidTechnology& tech, const CSinarioHeader& header, CStringArrayPlus& log, bool& level) {
    level = false;
    double rate = 0.0;
    if (bombType == kBombTorpedo) {
        rate = BaseHitRate(header, kHitRateTorpedo, side, "雷撃基本命中率%d%%", log);
        ApplyAircrewFactor(rate, type, header, log);
        if (tech.guidedTorpedo[side]) {
            log.AddLine("誘導魚雷修正1.5倍");
            rate *= 1.5;
        }
    } else if (type.m_bDiveBomber) {
        rate = BaseHitRate(header, kHitRateDiveBombing, side, "急降下爆撃基本命中率%d%%", log);
        ApplyAircrewFactor(rate, type, header, log);
        if (weather == 1) {
            log.AddLine("曇り修正0.3倍");
            rate *= 0.3;
        }
    } else {
        level = true;
        rate = BaseHitRate(header, kHitRateLevelBombing, side, "水平爆撃基本命中率%d%%", log);
        ApplyAircrewFactor(rate, type, header, log);
        if (againstShip && side == kSideJapan && tech.japaneseGuidedBomb) {
            log.AddLine("イ号誘導弾修正6倍");
            rate *= 6;
        }
    }
    return rate;
}

void ApplyLevelBombingShipFactor(double& rate, const CSinarioHeader& header, CStringArrayPlus& log) {
    const double factor = header.GetLevelBombingShipFactor();
    if (factor == 1.0) return;
    CString text;
    text.Format("水平爆撃対艦命中率修正%1.1f倍", factor);
    log.AddLine(text);
    rate *= factor;
}

// A warship of exactly 150 steps keeps the full rate; at 149 a rate of 20 becomes 18.
void ApplyTargetSizeFactor(double& rate, const CShip& ship, CStringArrayPlus& log) {
    switch (GroupOf(ship)) {
    case kShipGroupWarship:
        if (ship.GetFullSteps() < kSmallLargeShipSteps) {
            log.AddLine("目標規模修正0.9倍");
            rate *= 0.9;
        }
        break;
    case kShipGroupSmall:
    case kShipGroupSubmarine:
        log.AddLine("目標規模修正0.8倍");
        rate *= 0.8;
        break;
    default:
        break;
    }
}

// 12.5 becomes 13, while 0.2 rounds to 0 and is raised to 1, so even the poorest attack keeps a
// chance.
int FinishHitRate(double rate, CStringArrayPlus& log) {
    const int rounded = std::clamp(static_cast<int>(rate + 0.5), 1, 100);
    CString text;
    text.Format("最終命中率%d%%", rounded);
    log.AddLine(text);
    return rounded;
}

// Four attackers allow 24 or 36 guns under the two limited settings.
int MachineGunLimit(const CSinarioHeader& header, int aircraft) {
    switch (header.m_nFleetAaLimit) {
    case 0:
        return 6 * aircraft;
    case 1:
        return 9 * aircraft;
    default:
        return kNoMachineGunLimit;
    }
}

// Up to 5 losses give the minimum of 20 frames, 30 losses give 70, and from 195 on the length
// stays at 400.
int RaidAnimationFrames(int maxCasualties) { return std::clamp(2 * maxCasualties + 10, 20, 400); }
