#include "maps/MainMapRules.h"

#include "maps/MainMapLayout.h"
#include "model/BasePoint.h"
#include "model/TF.h"

namespace MainMapRules {

using namespace MainMapLayout;

int PatrolCircleIndex(int radius) {
    for (int i = 0; i < kPatrolCircleCount; ++i)
        if (kPatrolCircleRadii[i] == radius) return i;
    return 0;
}

void FillDigitCells(int value, int count, int* cells) {
    for (int i = 0; i < count; ++i)
        cells[i] = kBlankDigit;
    if (value < 0) return;
    // Lowest digit first, from the right; a zero value still shows its one digit.
    int rest = value;
    for (int i = count - 1; i >= 0; --i) {
        cells[i] = rest % 10;
        rest /= 10;
        if (rest == 0) break;
    }
}

std::optional<TurnStep> FollowUpStep(int kind) {
    // Kinds 2, 9, 11 and 15 (and any other) post nothing.
    static constexpr std::optional<TurnStep> kSteps[] = {TurnStep::AirCombatOver,
                                                         TurnStep::FleetRaidOver,
                                                         std::nullopt,
                                                         TurnStep::BaseRaidOver,
                                                         TurnStep::LandBattleOver,
                                                         TurnStep::LandBattleOver,
                                                         TurnStep::BombardmentOver,
                                                         TurnStep::SeaBattleOver,
                                                         TurnStep::SubmarineBattleOver,
                                                         std::nullopt,
                                                         TurnStep::AirborneLandingOver,
                                                         std::nullopt,
                                                         TurnStep::StrategicTargetChosen,
                                                         TurnStep::StrategicTargetCancelled,
                                                         TurnStep::DiplomacyClosed,
                                                         std::nullopt};
    if (kind < 0 || kind >= static_cast<int>(sizeof(kSteps) / sizeof(kSteps[0]))) return std::nullopt;
    return kSteps[kind];
}

bool BlinkRects(CPoint position, CRect& target, CRect& source) {
    const CRect whole(position.x - 7, position.y - 7, position.x + 9, position.y + 9);
    target = whole;
    target.IntersectRect(target, kBlinkClip);
    if (target.IsRectEmpty()) return false;
    source = CRect(target.left - whole.left, target.top - whole.top, kBlinkSprite - (whole.right - target.right),
                   kBlinkSprite - (whole.bottom - target.bottom));
    return true;
}

bool IsForceShown(CBasePoint& force, bool dataFree) {
    if (force.GetPosition().x == -1) return false;
    if (force.GetDisplayPosition().x == kNotPlaced) return false;
    if (dataFree || force.IsJapanese()) return true;
    if (!IsTF(&force)) return false;
    const auto& fleet = static_cast<const CTF&>(force);
    return fleet.m_bDetected != 0 || fleet.IsScouted();
}

int LargeMarkerRow(CBasePoint& force, bool moving) {
    if (!force.IsJapanese()) return kLargeAllied;
    const bool fleet = IsTF(&force);
    if (moving || force.IsSeaCommandDone()) return fleet ? kLargeFleetDone : kLargeSubDone;
    if (force.GetMoveMode() != kMoveModeOperation) return fleet ? kLargeFleetWithMode : kLargeSubWithMode;
    return fleet ? kLargeFleet : kLargeSub;
}

int PointerVariant(CPoint position) { return position.x <= kMapWidth / 2 ? 0 : 2; }

CPoint PointerCorner(CPoint position) {
    return position.x <= kMapWidth / 2 ? CPoint(position.x - 1, position.y - 1)
                                       : CPoint(position.x - 1, position.y - 22);
}

} // namespace MainMapRules
