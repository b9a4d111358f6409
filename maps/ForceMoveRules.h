#pragma once
// The decisions of a force's move on the main map that need no screen and no world: whether a
// meeting is fought by day, what the two fleets' choices make of it, how long a pursuit lasts,
// what the Allied commanders choose, whether the escorts find the submarines, the sighting texts,
// and what an Allied force does at the end of its route.
#include "platform/String.h"

namespace ForceMoveRules {

// The choices of a sea encounter: 0 積極 (fight), 1 消極 (hold back), 2 退避 (evade).
constexpr int kChoiceFight = 0;
constexpr int kChoiceHoldBack = 1;
constexpr int kChoiceEvade = 2;

// What the choices make of the meeting.
constexpr int kOutcomeEncounterBattle = 0;
constexpr int kOutcomePursuitBattle = 1;
constexpr int kOutcomeNoBattle = 2;

// An encounter battle is fought over this many rounds; a pursuit over 6 to 18.
constexpr int kEncounterRounds = 19;

// A submarine force's intent: attack or evade.
constexpr int kIntentAttack = 0;
constexpr int kIntentEvade = 1;

// The fleet's day-battle flag is flipped on a roll (0-99) below this.
constexpr int kDayFlipBelow = 40;

// Day (true) or night: the fleet's flag, flipped when roll < 40; dayFix forces day, nightFix,
// applied after it, forces night.
bool IsDayBattle(bool dayFlag, int roll, bool dayFix, bool nightFix);

// The outcome for the Japanese choice c and the Allied choice a (each 0-2); a choice outside
// 0-2 counts as evade.
int EncounterOutcome(int japaneseChoice, int alliedChoice);

// The rounds of a pursuit: 6 plus the number of the thresholds -17, -14 … 16 that d exceeds, d
// being the pursuer's slowest battle speed minus the fugitive's.
int PursuitRounds(int speedDifference);

// The Allied fleet's choice: evade with no ships or only merchant hulls; fight while its
// firepower × 1.5 reaches the Japanese; hold back while the Japanese firepower stays under twice
// its own; evade otherwise.
int AlliedCombatChoice(int alliedShips, int alliedMerchants, int alliedFirepower, int japaneseFirepower);

// An Allied submarine force attacks when its boats carry at least 15 torpedoes of the patrol kind,
// the fleet has a ship that is not an escort or the evasion rate is 40 or more, and the fleet's
// escorts number fewer than five for each boat; it evades otherwise.
constexpr int kAttackTorpedoesNeeded = 15;
constexpr int kBoldEvasionRate = 40;
constexpr int kEscortsPerBoat = 5;
int AlliedSubmarineIntent(int torpedoes, int fleetShips, int fleetEscorts, int evasionRate, int boats);

// The rate the roll must stay under: the evasion rate for an evading force, else the attack rate.
int DetectionThreshold(int intent, int attackRate, int evasionRate);

// The word of a direction 0-7 (north, then clockwise); "" outside.
const char* DirectionWord(int direction);

// "<base><direction><km>km地点に敵艦隊出現！", the distance being 16 km a cell.
CString FormatSightingText(const char* baseName, int direction, int cellDistance);
// "<fleet>発見せり！", with no base near enough to place the sighting.
CString FormatSightingFallback(const char* fleetName);

// What an Allied force does at the end of its route.
enum class AlliedArrival {
    Nothing,
    CountryOfRouteEnd,        // home to the country at the route's end
    CountryOfDestination,     // home to its destination when that is a country, else its departure
    CountryOfDeparture,       // home to its departure
    EnterDestinationPort,     // into the destination's port, dissolved
    EnterDeparturePort,       // into the departure base's port, dissolved
    InterceptorHome,          // mode 11 on a home route from the destination, now its departure
    ClearDestination,         // no base to go to: destination cleared, sea command done
    ReverseRoute,             // back the way it came
    StrikerHome,              // mode 11 on a home route from its departure, with a new allowance
    ReturnHome,               // mode 11 on a home route from the destination
    HomeRouteFromDestination, // a home route from the destination, mode kept
};

// Sides as the map objects carry them; kNoSide for no destination or departure.
constexpr int kNoSide = -1;

struct AlliedArrivalFacts {
    bool submarine = false;
    int mode = 0;
    bool destinationIsBase = false;
    int destinationSide = kNoSide;
    bool destinationIsRouteEnd = false;
    int departureSide = kNoSide;
};

AlliedArrival DecideAlliedArrival(const AlliedArrivalFacts& facts);

} // namespace ForceMoveRules
