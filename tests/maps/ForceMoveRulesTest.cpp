// The decisions of a move on the main map: day or night, the choices of a meeting, the length of
// a pursuit, the Allied commanders' choices, the sighting texts and the Allied orders at the end
// of a route.
#include <gtest/gtest.h>

#include "maps/ForceMoveRules.h"
#include "model/BasePoint.h"
#include "tests/support/Printers.h"

namespace {

using namespace ForceMoveRules;

// The steps apply in order: a roll below 40 flips the flag, the day fix then sets day, and the
// night fix sets night last. In the final row a night fleet with roll 0 flips to day, the day fix
// keeps it there, and the night fix still makes it night.
TEST(ForceMoveRulesTest, DayOrNightFromTheFleetsFlagTheRollAndTheTwoFixes) {
    struct Case {
        bool dayFlag;
        int roll;
        bool dayFix;
        bool nightFix;
        bool day;
    } cases[] = {
        {true, 40, false, false, true},   // no flip at 40
        {true, 39, false, false, false},  // flipped below 40
        {false, 0, false, false, true},   // a night fleet flipped to day
        {false, 99, false, false, false}, // stays night
        {false, 99, true, false, true},   // day forced
        {true, 40, false, true, false},   // night forced
        {true, 40, true, true, false},    // both on: night, applied after day
        {false, 0, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDayBattle(c.dayFlag, c.roll, c.dayFix, c.nightFix), c.day)
            << c.dayFlag << " roll " << c.roll << " fixes " << c.dayFix << c.nightFix;
}

TEST(ForceMoveRulesTest, TheTwoChoicesDecideTheKindOfBattleOrNone) {
    // The table is symmetric, so it does not matter which side made which choice: 0 against 2 and
    // 2 against 0 both give 1, and 1 against 2 gives 2 either way round.
    const int expected[3][3] = {{0, 0, 1}, {0, 2, 2}, {1, 2, 2}};
    for (int c = 0; c < 3; ++c)
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(EncounterOutcome(c, a), expected[c][a]) << c << " against " << a;
    EXPECT_EQ(EncounterOutcome(kChoiceHoldBack, kChoiceHoldBack), kOutcomeNoBattle);
    // A choice from nowhere never starts a battle the table does not give.
    EXPECT_EQ(EncounterOutcome(7, kChoiceHoldBack), kOutcomeNoBattle);
}

// The values fit 12 rounds plus a third of d, rounded to the nearest whole and held between 6 and
// 18. For d = -16 a third is -5.33, so 12 - 5 = 7; for d = 17 it is 5.67, so 12 + 6 = 18. The rows
// -20 and 40 would pass the limits and are held at them.
TEST(ForceMoveRulesTest, APursuitLastsLongerTheFasterThePursuer) {
    struct Case {
        int d;
        int rounds;
    } cases[] = {
        {-20, 6}, {-17, 6}, {-16, 7}, {-2, 11}, {0, 12}, {1, 12}, {2, 13}, {16, 17}, {17, 18}, {40, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PursuitRounds(c.d), c.rounds) << "d = " << c.d;
}

// Both limits include the equal case. With Allied firepower 20, one and a half times is 30, so 30
// Japanese means a fight and 31 does not; twice is 40, so 39 still holds back and 40 evades. A
// fleet whose ships are all merchants evades even at 50 against 10, so the hulls are judged before
// the firepower.
TEST(ForceMoveRulesTest, TheAlliedFleetFightsHoldsBackOrEvadesByFirepower) {
    struct Case {
        const char* what;
        int ships, merchants, allied, japanese;
        int choice;
    } cases[] = {
        {"no ships", 0, 0, 0, 10, kChoiceEvade},
        {"merchant hulls only", 3, 3, 50, 10, kChoiceEvade},
        {"allied 1.5 times reaches the Japanese", 4, 1, 20, 30, kChoiceFight},
        {"just short of it", 4, 0, 20, 31, kChoiceHoldBack},
        {"the Japanese under twice", 4, 0, 20, 39, kChoiceHoldBack},
        {"the Japanese at twice", 4, 0, 20, 40, kChoiceEvade},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlliedCombatChoice(c.ships, c.merchants, c.allied, c.japanese), c.choice) << c.what;
}

// Fifteen torpedoes are needed before anything else counts. A fleet with more ships than escorts
// is then attacked at any evasion. Against escorts alone the force needs evasion of at least 40
// and fewer than five escorts to each boat: five to one boat is too many, nine to two boats is
// below the limit of ten.
TEST(ForceMoveRulesTest, AnAlliedSubmarineForceAttacksOnlyArmedAndWithAChance) {
    struct Case {
        const char* what;
        int torpedoes, fleetShips, escorts, evasion, boats;
        int intent;
    } cases[] = {
        {"escorts only, evasion 39", 15, 3, 3, 39, 1, kIntentEvade},
        {"escorts only, evasion 40", 15, 3, 3, 40, 1, kIntentAttack},
        {"evasion 40 but five escorts to the boat", 15, 5, 5, 40, 1, kIntentEvade},
        {"two boats: nine escorts are still few", 15, 9, 9, 40, 2, kIntentAttack},
        {"a big ship to go for, evasion 0", 15, 4, 3, 0, 1, kIntentAttack},
        {"14 torpedoes are not enough", 14, 4, 0, 90, 1, kIntentEvade},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlliedSubmarineIntent(c.torpedoes, c.fleetShips, c.escorts, c.evasion, c.boats), c.intent) << c.what;
    // The intent picks one of the two numbers unchanged: the last one when evading, the middle one
    // when attacking.
    EXPECT_EQ(DetectionThreshold(kIntentEvade, 70, 21), 21);
    EXPECT_EQ(DetectionThreshold(kIntentAttack, 70, 21), 70);
}

TEST(ForceMoveRulesTest, SightingTextsPlaceTheFleetByABaseOrNameIt) {
    EXPECT_EQ(FormatSightingText("ﾄﾗｯｸ", 3, 20), CString("ﾄﾗｯｸ南東320km地点に敵艦隊出現！"));
    EXPECT_EQ(FormatSightingText("東京", 0, 0), CString("東京北方0km地点に敵艦隊出現！"));
    // The words run clockwise from north in steps of 45 degrees, so index 3 is the south-east used
    // in the first text above. Index 8 is one past the last word.
    const char* words[] = {"北方", "北東", "東方", "南東", "南方", "南西", "西方", "北西"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CString(DirectionWord(i)), CString(words[i])) << i;
    EXPECT_EQ(CString(DirectionWord(8)), CString(""));
    EXPECT_EQ(FormatSightingFallback("米第1艦隊"), CString("米第1艦隊発見せり！"));
}

// The submarine flag is looked at before the mode: the first row has the strike mode at its
// route's end, where a fleet in mode 4 would reverse its route, and the force goes to a country
// instead.
TEST(ForceMoveRulesTest, WhatAnAlliedForceDoesAtTheEndOfItsRoute) {
    using A = AlliedArrival;
    struct Case {
        const char* what;
        bool submarine;
        int mode;
        bool destinationIsBase;
        // Japanese or not is too coarse a test. A transfer in mode 12 enters a neutral port but
        // returns home from a demilitarised or a Japanese one, and a landing in mode 10 returns
        // home even from an Allied base.
        int destinationSide;
        bool destinationIsRouteEnd;
        // This side decides the outcome for a strike that ends elsewhere than at its target: it
        // enters the departure port while that is Allied, and takes the StrikerHome action once it
        // is Japanese or demilitarised.
        int departureSide;
        A action;
    } cases[] = {
        {"a submarine force in any mode", true, kMoveModeAlliedStrike, true, kSideJapan, true, kSideAllied,
         A::CountryOfRouteEnd},
        {"interceptor at an Allied base", false, 3, true, kSideAllied, true, kSideAllied, A::EnterDestinationPort},
        {"interceptor at a Japanese base", false, 3, true, kSideJapan, true, kSideAllied, A::InterceptorHome},
        {"interceptor after a fleet", false, 3, false, kSideJapan, false, kSideAllied, A::ClearDestination},
        {"strike at its target", false, 4, true, kSideJapan, true, kSideAllied, A::ReverseRoute},
        {"strike elsewhere, Allied departure", false, 4, true, kSideJapan, false, kSideAllied, A::EnterDeparturePort},
        {"strike elsewhere, departure taken", false, 4, true, kSideJapan, false, kSideJapan, A::StrikerHome},
        {"a fleet in mode 6", false, 6, true, kSideJapan, true, kSideAllied, A::Nothing},
        {"reinforcement to a demilitarised base", false, 9, true, kSideDemilitarised, true, kSideAllied, A::ReturnHome},
        {"reinforcement to an Allied base", false, 9, true, kSideAllied, true, kSideAllied, A::EnterDestinationPort},
        {"landing", false, 10, true, kSideAllied, true, kSideAllied, A::ReturnHome},
        {"return", false, 11, false, kNoSide, false, kSideAllied, A::CountryOfDestination},
        {"transfer to a demilitarised base", false, 12, true, kSideDemilitarised, true, kSideAllied, A::ReturnHome},
        {"transfer to a neutral base", false, 12, true, kSideNeutral, true, kSideAllied, A::EnterDestinationPort},
        {"interceptor at a demilitarised base", false, 3, true, kSideDemilitarised, true, kSideAllied,
         A::InterceptorHome},
        {"strike elsewhere, departure demilitarised", false, 4, true, kSideJapan, false, kSideDemilitarised,
         A::StrikerHome},
        {"transfer to a Japanese base", false, 12, true, kSideJapan, true, kSideAllied, A::ReturnHome},
        {"manoeuvre at its target", false, 13, true, kSideJapan, true, kSideAllied, A::HomeRouteFromDestination},
        {"manoeuvre elsewhere", false, 13, true, kSideJapan, false, kSideAllied, A::CountryOfDeparture},
        {"an Allied fleet on a route voyage", false, 1, true, kSideAllied, true, kSideAllied, A::Nothing},
    };
    for (const Case& c : cases) {
        // Made anew for each row and filled field by field, so nothing is carried over from the
        // row before. A field added to the facts needs a column in Case and a line here.
        AlliedArrivalFacts facts;
        facts.submarine = c.submarine;
        facts.mode = c.mode;
        facts.destinationIsBase = c.destinationIsBase;
        facts.destinationSide = c.destinationSide;
        facts.destinationIsRouteEnd = c.destinationIsRouteEnd;
        facts.departureSide = c.departureSide;
        // Compared as integers so that a failure prints the two values as plain numbers.
        EXPECT_EQ(static_cast<int>(DecideAlliedArrival(facts)), static_cast<int>(c.action)) << c.what;
    }
}

} // namespace
