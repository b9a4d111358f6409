#include "maps/ForceMoveRules.h"

#include <iterator>

#include "model/BasePoint.h"
#include "model/ForceHelpers.h"

namespace ForceMoveRules {

namespace {

// Rows: the Japanese choice; columns: the Allied choice.
constexpr int kOutcomes[3][3] = {
    {kOutcomeEncounterBattle, kOutcomeEncounterBattle, kOutcomePursuitBattle},
    {kOutcomeEncounterBattle, kOutcomeNoBattle, kOutcomeNoBattle},
    {kOutcomePursuitBattle, kOutcomeNoBattle, kOutcomeNoBattle},
};

// A pursuit lasts one round longer for every threshold the pursuer's speed margin exceeds.
constexpr int kPursuitBaseRounds = 6;
constexpr int kPursuitThresholds[] = {-17, -14, -11, -8, -5, -2, 1, 4, 7, 10, 13, 16};

constexpr const char* kDirectionWords[] = {"北方", "北東", "東方", "南東", "南方", "南西", "西方", "北西"};

int ClampChoice(int choice) { return choice >= kChoiceFight && choice <= kChoiceEvade ? choice : kChoiceEvade; }

} // namespace

bool IsDayBattle(bool dayFlag, int roll, bool dayFix, bool nightFix) {
    bool day = dayFlag;
    if (roll < kDayFlipBelow) day = !day;
    if (dayFix) day = true;
    if (nightFix) day = false;
    return day;
}

int EncounterOutcome(int japaneseChoice, int alliedChoice) {
    return kOutcomes[ClampChoice(japaneseChoice)][ClampChoice(alliedChoice)];
}

int PursuitRounds(int speedDifference) {
    int rounds = kPursuitBaseRounds;
    for (int threshold : kPursuitThresholds)
        if (speedDifference > threshold) ++rounds;
    return rounds;
}

int AlliedCombatChoice(int alliedShips, int alliedMerchants, int alliedFirepower, int japaneseFirepower) {
    if (alliedShips == 0 || alliedMerchants == alliedShips) return kChoiceEvade;
    // The firepower comparison is made in halves so that × 1.5 stays whole.
    if (alliedFirepower * 3 >= japaneseFirepower * 2) return kChoiceFight;
    if (japaneseFirepower < 2 * alliedFirepower) return kChoiceHoldBack;
    return kChoiceEvade;
}

int AlliedSubmarineIntent(int torpedoes, int fleetShips, int fleetEscorts, int evasionRate, int boats) {
    const bool armed = torpedoes >= kAttackTorpedoesNeeded;
    const bool worthIt = fleetShips > fleetEscorts || evasionRate >= kBoldEvasionRate;
    const bool escortsFew = fleetEscorts < kEscortsPerBoat * boats;
    return armed && worthIt && escortsFew ? kIntentAttack : kIntentEvade;
}

int DetectionThreshold(int intent, int attackRate, int evasionRate) {
    return intent == kIntentEvade ? evasionRate : attackRate;
}

const char* DirectionWord(int direction) {
    if (direction < 0 || direction >= static_cast<int>(std::size(kDirectionWords))) return "";
    return kDirectionWords[direction];
}

CString FormatSightingText(const char* baseName, int direction, int cellDistance) {
    CString text;
    text.Format("%s%s%dkm地点に敵艦隊出現！", baseName, DirectionWord(direction), cellDistance * kKmPerCell);
    return text;
}

CString FormatSightingFallback(const char* fleetName) {
    CString text = fleetName;
    text += "発見せり！";
    return text;
}

AlliedArrival DecideAlliedArrival(const AlliedArrivalFacts& f) {
    if (f.submarine) return AlliedArrival::CountryOfRouteEnd;
    // A demilitarised base is Japan's as much as one it garrisons.
    const auto heldByJapan = [](int side) { return side == kSideJapan || side == kSideDemilitarised; };
    switch (f.mode) {
    case kMoveModeAlliedIntercept:
        if (!f.destinationIsBase) return AlliedArrival::ClearDestination;
        return heldByJapan(f.destinationSide) ? AlliedArrival::InterceptorHome : AlliedArrival::EnterDestinationPort;
    case kMoveModeAlliedStrike:
        if (f.destinationIsRouteEnd) return AlliedArrival::ReverseRoute;
        return heldByJapan(f.departureSide) ? AlliedArrival::StrikerHome : AlliedArrival::EnterDeparturePort;
    case kMoveModeAlliedReinforce:
    case kMoveModeAlliedTransfer:
        return heldByJapan(f.destinationSide) ? AlliedArrival::ReturnHome : AlliedArrival::EnterDestinationPort;
    case kMoveModeAlliedLanding:
        return AlliedArrival::ReturnHome;
    case kMoveModeAlliedReturn:
        return AlliedArrival::CountryOfDestination;
    case kMoveModeAlliedManoeuvre:
        return f.destinationIsRouteEnd ? AlliedArrival::HomeRouteFromDestination : AlliedArrival::CountryOfDeparture;
    default:
        return AlliedArrival::Nothing;
    }
}

} // namespace ForceMoveRules
