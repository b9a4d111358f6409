// The computer's carrier strikes and scouting from a task force.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "air/BomberKeyTypes.h"
#include "core/CheckFlags.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/ClassTables.h"
#include "model/SinarioHeader.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TaskForceAirPlan.h"
#include "tests/support/TraceCapture.h"

namespace {

// A carrier with dive bombers (whose second load reaches 300 km), torpedo bombers and fighters.
class ForceStrikeTest : public TaskForceAirPlan {
protected:
    ForceStrikeTest() {
        carrier = NewShip(kPlanShipCarrier);
        Embark(carrier, dauntless, 20);
        Embark(carrier, avenger, 12);
        Embark(carrier, wildcat, 30);
    }
    // The Japanese fleet becomes these ships alone: a battleship of 40 steps for each gun count
    // given, and a carrier of 40 steps when asked for.
    void PlaceTarget(int deckArmour, std::vector<int> guns, bool withCarrier = false) {
        for (CShip* old : targets)
            old->m_pLocation = nullptr;
        targets.clear();
        for (int n : guns)
            targets.push_back(NewTargetShip(kPlanShipBattleship, 40, deckArmour, n));
        if (withCarrier) targets.push_back(NewTargetShip(kPlanShipCarrier, 40, deckArmour, 0));
    }
    // A counter-attack planned by a fresh organiser.
    std::unique_ptr<CAirOrganizeForce> CounterAttack(CResponseLevel* counterLevel, bool expected) {
        auto planned = std::make_unique<CAirOrganizeForce>();
        planned->m_nMission = kAirMissionCounterAttack;
        planned->m_pCounterLevel = counterLevel;
        planned->SetFleet(&own, all);
        EXPECT_EQ(planned->PlanCounterAttack(&enemy, counterLevel, World(), keys), expected);
        return planned;
    }

    CAir* dauntless = NewType(
        {.name = "SBD", .kind = kAirKindCarrierBomber, .role = kAirRoleBomber, .bomb = kBombSmall, .secondRange = 300});
    CAir* avenger =
        NewType({.name = "TBF", .kind = kAirKindCarrierBomber, .role = kAirRoleBomber, .bomb = kBombTorpedo});
    CAir* wildcat = NewType({.name = "F4F"});
    CShip* carrier = nullptr;
    std::vector<CShip*> targets;
    BomberKeyTypes keys;
};

struct ArmourCase {
    int deckArmour;
    int torpedo; // TBF
    int dive;    // SBD
};

TEST_F(ForceStrikeTest, ArmouredDecksDrawTorpedoBombersAlone) {
    const ArmourCase cases[] = {
        {16, 12, 0}, // a bomb would bounce off
        {15, 12, 8}, // torpedoes first, then bombs up to a quarter of the 80 steps
    };
    for (const ArmourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "armour " << c.deckArmour);
        PlaceTarget(c.deckArmour, {5, 5});
        const auto planned = CounterAttack(Level(4000), true);
        EXPECT_EQ(planned->GetAssigned(0, 1), c.torpedo);
        EXPECT_EQ(planned->GetAssigned(0, 0), c.dive);
        EXPECT_EQ(planned->GetAssigned(0, 2), 0); // no carriers there: no escorts
        EXPECT_EQ(planned->m_nBombersAssigned, c.torpedo + c.dive);
        EXPECT_EQ(planned->GetLoadout(0, 1), kMissionBomb1);
        // Any range reaches the fleet at hand: the dive bombers take their second load.
        EXPECT_EQ(planned->GetLoadout(0, 0), c.dive > 0 ? kMissionBomb2 : 0);
    }
}

struct CounterLevelCase {
    int maximum; // -1: no level
    int torpedo;
    int dive;
    int escorts;
};

TEST_F(ForceStrikeTest, ACounterAttackStaysWithinItsLevelEscortsIncluded) {
    PlaceTarget(10, {10, 10}, true); // 120 steps: 30 bombers wanted; a carrier: escorts
    const CounterLevelCase cases[] = {
        {-1, 12, 18, 30}, // escorts as many as the bombers
        {40, 12, 18, 10}, // the escorts get what the bombers leave
        {15, 12, 3, 0},   // the bombers use it all
    };
    for (const CounterLevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "maximum " << c.maximum);
        const auto planned = CounterAttack(c.maximum < 0 ? nullptr : Level(c.maximum), true);
        EXPECT_EQ(planned->GetAssigned(0, 1), c.torpedo);
        EXPECT_EQ(planned->GetAssigned(0, 0), c.dive);
        EXPECT_EQ(planned->GetAssigned(0, 2), c.escorts);
        EXPECT_EQ(planned->m_nAssignedTotal, c.torpedo + c.dive + c.escorts);
        EXPECT_EQ(planned->m_nTargetCarriers, 1);
        EXPECT_EQ(planned->m_nDistance, 0);
        EXPECT_EQ(planned->m_pTarget, &enemy);
    }
}

TEST_F(ForceStrikeTest, ACounterAttackWantsTwoFifthsOfTheTargetsHighAngleGuns) {
    ScopedCheckFlag traced(CFUSAAIROPERATION);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    PlaceTarget(10, {25, 25}); // 80 steps: 20 bombers against 50 guns, 20 wanted
    CounterAttack(Level(4000), true);
    const std::vector<std::string> lines = trace.Lines(21);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "    総機数20");
    EXPECT_EQ(lines[lines.size() - 2], "    目標対空砲火50");
    EXPECT_EQ(lines.back(), "    目標対空砲火修正後20");
    PlaceTarget(10, {25, 28}); // 53 guns: 21 wanted
    CounterAttack(Level(4000), false);
}

TEST_F(ForceStrikeTest, TenOrFewerStayHome) {
    PlaceTarget(16, {0, 0}); // torpedo bombers alone: 12
    carrier->m_pAirList->SubtractCount(1, CAirList::kNotMoved, 2);
    carrier->m_pAirList->SubtractCount(0, CAirList::kNotMoved, 20);
    EXPECT_EQ(CounterAttack(Level(4000), false)->m_nAssignedTotal, 10);
    carrier->m_pAirList->SubtractCount(1, CAirList::kNotMoved, 1);
    // Nine bombers: no range for ten, nothing planned.
    EXPECT_EQ(CounterAttack(Level(4000), false)->m_nAssignedTotal, 0);
}

// A strike on a fleet flies with eleven aircraft, not with ten: here the torpedo bombers alone go
// against the decks no bomb pierces.
TEST_F(ForceStrikeTest, AFleetStrikeNeedsMoreThanTenAircraft) {
    PlaceTarget(16, {0, 0});
    carrier->m_pAirList->SubtractCount(0, CAirList::kNotMoved, 20); // no dive bombers
    struct Case {
        int torpedoBombers;
        bool flies;
    };
    for (const Case c : {Case{11, true}, Case{10, false}}) {
        const int have = carrier->m_pAirList->GetCount(1, CAirList::kNotMoved);
        carrier->m_pAirList->SubtractCount(1, CAirList::kNotMoved, have - c.torpedoBombers);
        CAirOrganizeForce strike;
        strike.m_nMission = kAirMissionDayBombing;
        strike.SetFleet(&own, all);
        EXPECT_EQ(strike.PlanFleetStrike(World(), keys), c.flies) << c.torpedoBombers << " torpedo bombers";
        EXPECT_EQ(strike.GetAssigned(0, 1), c.torpedoBombers);
    }
}

TEST_F(ForceStrikeTest, BombersOnWreckedDecksFailEveryStrike) {
    carrier->m_nUpperSteps = 2; // half of 4: no flying
    PlaceTarget(10, {0, 0});
    EXPECT_EQ(CounterAttack(Level(4000), false)->m_nAssignedTotal, 0);
    NewBase({14, 10}, 80, 30);
    Open(kAirMissionDayBombing);
    EXPECT_FALSE(org.PlanFleetStrike(World(), keys));
    EXPECT_FALSE(org.PlanBaseStrike(World(), keys));
    EXPECT_EQ(org.m_nAssignedTotal, 0);
    EXPECT_EQ(org.m_pTarget, nullptr);
}

// Five kinds of carrier bombers, four of them on the first carrier with fighters.
class ForceStrikeTypesTest : public TaskForceAirPlan {
protected:
    ForceStrikeTypesTest() {
        CShip* first = NewShip(kPlanShipCarrier);
        CShip* second = NewShip(kPlanShipCarrier);
        const char* names[] = {"SB2U", "SBD", "SB2C", "TBD", "TBF"};
        for (int i = 0; i < 5; ++i) {
            bombers.push_back(NewType(
                {.name = names[i], .kind = kAirKindCarrierBomber, .role = kAirRoleBomber, .range = 900 - 50 * i}));
            Embark(i < 4 ? first : second, bombers.back(), 4);
        }
        Embark(first, NewType({.name = "F4F"}), 30);
    }
    // Every bomber of the first four types flies, the fifth type stays aboard, and no fighter
    // finds room beside them.
    void ExpectFourTypes() {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(org.GetAssigned(0, j), 4);
        EXPECT_EQ(org.GetAssigned(0, 4), 0);
        EXPECT_EQ(org.GetAssigned(1, 0), 0);
        EXPECT_EQ(org.m_nBombersAssigned, 16);
        EXPECT_EQ(org.m_nAssignedTotal, 16);
    }
    std::vector<CAir*> bombers;
    BomberKeyTypes keys;
};

TEST_F(ForceStrikeTypesTest, AFifthTypeEndsTheFleetStrikesBombers) {
    for (int i = 0; i < 2; ++i)
        NewTargetShip(kPlanShipCarrier, 200, 0, 0); // 400 steps, carriers: escorts wanted
    Open(kAirMissionCounterAttack);
    EXPECT_TRUE(org.PlanCounterAttack(&enemy, nullptr, World(), keys));
    ExpectFourTypes();
}

TEST_F(ForceStrikeTypesTest, TheBaseStrikePassesTheFifthTypeOver) {
    NewBase({20, 10}, 70, 30); // 160 km, a strong target with fighters to escort against
    Open(kAirMissionDayBombing);
    EXPECT_TRUE(org.PlanBaseStrike(World(), keys));
    ExpectFourTypes();
    EXPECT_EQ(org.m_nTargetStrength, 1);
}

struct BaseStrikeCase {
    int airfield;
    int fighters;
    int bombers;
    int escorts;
};

// Two carriers with fifty dive bombers each; the first carries thirty fighters.
class ForceBaseStrikeTest : public TaskForceAirPlan {
protected:
    ForceBaseStrikeTest() {
        first = NewShip(kPlanShipCarrier);
        Embark(first, dauntless, 50);
        Embark(first, wildcat, 30);
        Embark(NewShip(kPlanShipCarrier), dauntless, 50);
    }
    CAir* dauntless = NewType(
        {.name = "SBD", .kind = kAirKindCarrierBomber, .role = kAirRoleBomber, .bomb = kBombSmall, .secondRange = 300});
    CAir* wildcat = NewType({.name = "F4F"});
    CShip* first = nullptr;
    BomberKeyTypes keys;
};

TEST_F(ForceBaseStrikeTest, AWeakBaseTakesEightyAStrongOneAllEscortsAgainstItsFighters) {
    const BaseStrikeCase cases[] = {
        {50, 5, 80, 0},    // weak; a field too small to escort against
        {70, 10, 100, 0},  // strong; 10 fighters are fewer than 100 / 4 and than 20
        {70, 19, 100, 0},  // still fewer than both
        {70, 20, 100, 30}, // 200 escorts wanted, 30 there
    };
    for (const BaseStrikeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "airfield " << c.airfield << " fighters " << c.fighters);
        for (int i = 0; i < bases.GetSize(); ++i)
            bases.GetAtOrNull(i)->SetOwner(kSideAllied); // earlier cases' bases drop out
        CBase* target = NewBase({20, 10}, c.airfield, c.fighters);
        CAirOrganizeForce planned;
        planned.SetFleet(&own, all);
        EXPECT_TRUE(planned.PlanBaseStrike(World(), keys));
        EXPECT_EQ(planned.m_pTarget, target);
        EXPECT_EQ(planned.m_nMission, kAirMissionDayBombing);
        EXPECT_EQ(planned.m_nDistance, 160);
        EXPECT_EQ(planned.m_nBombersAssigned, c.bombers);
        EXPECT_EQ(planned.GetAssigned(0, 0), 50);
        EXPECT_EQ(planned.GetAssigned(1, 0), c.bombers - 50);
        EXPECT_EQ(planned.GetAssigned(0, 1), c.escorts);
        // The second load reaches 300 km, the fighters' 600; fighters left home keep no row.
        EXPECT_EQ(planned.GetLoadout(0, 0), kMissionBomb2);
        EXPECT_EQ(planned.GetLoadout(0, 1), c.escorts > 0 ? kMissionBomb2 : 0);
    }
}

TEST_F(ForceStrikeTest, AFleetStrikeFindsTheSpottedFleetAndEscortsAgainstItsCarrier) {
    PlaceTarget(10, {0}, true); // 80 steps: 20 bombers
    Open(kAirMissionDayBombing);
    EXPECT_TRUE(org.PlanFleetStrike(World(), keys));
    EXPECT_EQ(org.m_pTarget, &enemy);
    EXPECT_EQ(org.m_nDistance, 320);
    EXPECT_EQ(org.GetAssigned(0, 1), 12);
    EXPECT_EQ(org.GetAssigned(0, 0), 8);
    EXPECT_EQ(org.GetAssigned(0, 2), 20);
    // The dive bombers' second load falls short of 320 km; the fighters' reaches.
    EXPECT_EQ(org.GetLoadout(0, 0), kMissionBomb1);
    EXPECT_EQ(org.GetLoadout(0, 1), kMissionBomb1);
    EXPECT_EQ(org.GetLoadout(0, 2), kMissionBomb2);
    EXPECT_EQ(org.m_nRange, 600);

    enemy.m_bDetected = 0; // nothing spotted: nothing to strike
    CAirOrganizeForce unseen;
    unseen.m_nMission = kAirMissionDayBombing;
    unseen.SetFleet(&own, all);
    EXPECT_FALSE(unseen.PlanFleetStrike(World(), keys));
    EXPECT_EQ(unseen.m_nAssignedTotal, 0);
}

// A battleship and a cruiser with their seaplanes, a Dutch cruiser's and a carrier's that never
// scout, and a Japanese base 160 km away.
class ForceReconTest : public TaskForceAirPlan {
protected:
    ForceReconTest() {
        Embark(NewShip(kPlanShipBattleship), kingfisher, 3);
        Embark(NewShip(kPlanShipCruiser), seagull, 2);
        CShip* dutch = NewShip(kPlanShipCruiser);
        classes.back()->m_nNationality = kClassNationDutch;
        Embark(dutch, seagull, 5);
        Embark(NewShip(kPlanShipCarrier), NewType({.name = "F4F"}), 9);
        target = NewBase({20, 10}, 50, 0);
        enemy.m_bDetected = 0;
    }
    CAir* kingfisher = NewType({.name = "OS2U", .kind = kAirKindSeaplane, .range = 800});
    CAir* seagull = NewType({.name = "SOC", .kind = kAirKindSeaplane, .range = 400});
    CBase* target = nullptr;
};

TEST_F(ForceReconTest, OneToThreeScoutsFlyOnTheReconnaissanceRow) {
    std::set<int> sizes;
    for (unsigned int seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        CAirOrganizeForce planned;
        planned.m_nMission = kAirMissionReconnaissance;
        planned.SetFleet(&own, all);
        ASSERT_TRUE(planned.PlanReconnaissance(World()));
        EXPECT_EQ(planned.m_pTarget, target);
        EXPECT_EQ(planned.m_nDistance, 160);
        const int total = planned.m_nAssignedTotal;
        sizes.insert(total);
        // The longest-ranged scouts go first.
        EXPECT_EQ(planned.GetAssigned(0, 0), total);
        EXPECT_EQ(planned.GetAssigned(1, 0), 0);
        EXPECT_EQ(planned.GetLoadout(0, 0), kMissionRecon);
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
}

TEST_F(ForceReconTest, NoFlightToARecentTargetOrWithFewerThanThreeScouts) {
    header.PushReconTarget(target);
    Open(kAirMissionReconnaissance);
    EXPECT_FALSE(org.PlanReconnaissance(World()));
    EXPECT_EQ(org.m_nAssignedTotal, 0);

    CSinarioHeader fresh;
    const AirPlanningWorld world{bases, all, fleets, weather, fresh};
    ships[0]->m_pAirList->SubtractCount(0, CAirList::kNotMoved, 2); // 1 + 1 left, the Dutch aside
    ships[1]->m_pAirList->SubtractCount(0, CAirList::kNotMoved, 1);
    CAirOrganizeForce shortOfScouts;
    shortOfScouts.SetFleet(&own, all);
    EXPECT_FALSE(shortOfScouts.PlanReconnaissance(world));
    EXPECT_EQ(shortOfScouts.m_pTarget, nullptr);
}

} // namespace
