#include "air/RaidRates.h"

#include <algorithm>

#include "air/AntiAirRates.h"
#include "model/Air.h"
#include "model/RandomSource.h"
#include "model/Ship.h"
#include "model/ShipCategory.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "platform/String.h"

namespace {

// Below this many steps a large ship is a smaller target.
constexpr int kSmallLargeShipSteps = 150;
constexpr int kNoMachineGunLimit = 10000000;

} // namespace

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

int FinishHitRate(double rate, CStringArrayPlus& log) {
    const int rounded = std::clamp(static_cast<int>(rate + 0.5), 1, 100);
    CString text;
    text.Format("最終命中率%d%%", rounded);
    log.AddLine(text);
    return rounded;
}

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

int RaidAnimationFrames(int maxCasualties) { return std::clamp(2 * maxCasualties + 10, 20, 400); }
