// The Allied fleets at sea: the movement checks by mode, turning back, the route phase's checks
// and the look-ahead that decides whether a departure can sail unseen.
#include <gtest/gtest.h>

#include <memory>

#include "ai/AlliedFleetMovement.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/Printers.h"

namespace {

using namespace allied_sea;

class FleetMovementTest : public AlliedSeaWorld {
protected:
    FleetMovementTest() : AlliedSeaWorld(7, Countries::None) {
        SetFineWeather();
        home = AddPort("ﾊﾟｰﾙﾊｰﾊﾞｰ", kSideAllied, CPoint(700, 200));
        goal = AddPort("ｳｪｰｸ", kSideJapan, CPoint(500, 200));
        cruiser = AddClassOfSpeed(kHeavyCruiser, 30);
        battleship = AddClassOfSpeed(kBattleship, 21);
        carrier = AddClassOfSpeed(kFleetCarrier, 30, 100);
        transport = AddClassOfSpeed(kShipTypeTransport, 12);
        plane = std::make_unique<CAir>();
    }
    // An Allied fleet at sea halfway between home and the goal, sailing from home to the goal.
    CTF* AddFleet(int mode) {
        CTF* fleet = AddFleetAtSea(kSideAllied, CPoint(600, 200));
        fleet->SetMoveMode(mode);
        fleet->m_pDeparture = home;
        fleet->m_pTarget = goal;
        CRute route;
        route.AddPoint(home->m_ptOffshore);
        route.AddPoint(goal->m_ptOffshore);
        route.m_pStart = home;
        route.m_pEnd = goal;
        fleet->m_Move.SetRoute(route);
        fleet->m_Move.SetSegmentIndex(0);
        return fleet;
    }
    void AddCarrierWithAircraft(CTF* fleet, int aircraft) { Embark(*AddShip(carrier, fleet), plane.get(), aircraft); }
    void SetWeatherAt(CPoint cell, int code) { doc.m_Weather.m_anCode[CWeather::GetZone(cell)] = code; }

    CBase* home = nullptr;
    CBase* goal = nullptr;
    CClass* cruiser = nullptr;
    CClass* battleship = nullptr;
    CClass* carrier = nullptr;
    CClass* transport = nullptr;
    std::unique_ptr<CAir> plane;
};

// --- the strike group's judgement

struct JudgeCase {
    const char* what;
    int mode;
    int cruisers;
    int battleships;
    int battleshipUses;
    int carriers;
    int aircraftEach;
    int expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.what; }

class StrikeJudgeTest : public FleetMovementTest, public testing::WithParamInterface<JudgeCase> {};

TEST_P(StrikeJudgeTest, TheGroupSailsOnTurnsBackOrGoesOnAsCarriersOnly) {
    const JudgeCase c = GetParam();
    CTF* fleet = AddFleet(c.mode);
    for (int i = 0; i < c.cruisers; ++i)
        AddShip(cruiser, fleet);
    for (int i = 0; i < c.battleships; ++i)
        AddShip(battleship, fleet)->m_nWeaponUses[0] = c.battleshipUses;
    for (int i = 0; i < c.carriers; ++i)
        AddCarrierWithAircraft(fleet, c.aircraftEach);
    EXPECT_EQ(CAlliedFleetMovement(doc).JudgeStrikeGroup(*fleet), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, StrikeJudgeTest,
    testing::Values(JudgeCase{"strike of 5 large ships with 200 aircraft", 4, 3, 0, 0, 2, 100, -1},
                    JudgeCase{"strike of 6 with 100 aircraft, no battleship", 4, 4, 0, 0, 2, 50, -2},
                    JudgeCase{"strike of 6 with 99 aircraft, no battleship", 4, 4, 0, 0, 2, 50 - 1, -1},
                    JudgeCase{"carrier fleet of 2 carriers with 100 aircraft", 13, 0, 0, 0, 2, 50, -2},
                    JudgeCase{"strike of 6 with an armed battleship", 4, 5, 1, 2, 0, 0, 0},
                    JudgeCase{"a battleship with one shell left is no battleship", 4, 5, 1, 1, 0, 0, -1}));

// --- the checks by mode

TEST_F(FleetMovementTest, ACarrierFleetWhoseTargetFellGoesHomeAndPostsItsMove) {
    AlliedStepRecorder steps(doc);
    CTF* fleet = AddFleet(kMoveModeAlliedManoeuvre);
    AddCarrierWithAircraft(fleet, 100);
    goal->SetOwner(kSideAllied);

    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn);
    EXPECT_EQ(fleet->m_pTarget, home);
    EXPECT_EQ(fleet->m_Move.m_pEnd, home);
    EXPECT_EQ(fleet->m_Move.GetPoint(0), goal->m_ptOffshore);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(FleetMovementTest, AStrikeFleetTooSmallSailsBackButKeepsItsMode) {
    AlliedStepRecorder steps(doc);
    CTF* fleet = AddFleet(kMoveModeAlliedStrike);
    AddShip(cruiser, fleet);
    AddCarrierWithAircraft(fleet, 100);
    AddCarrierWithAircraft(fleet, 100);

    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedStrike);
    EXPECT_EQ(fleet->m_Move.m_pEnd, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
    // Once it has turned, it is judged no more.
    steps.Clear();
    fleet->m_bSeaCommandDone = 0;
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->m_Move.m_pEnd, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(FleetMovementTest, ATransferToAdduNeverTurnsBackAndOthersOutsideTheBattleAreaDo) {
    AlliedStepRecorder steps(doc);
    goal->m_strName = "ｱｯｽﾞ";
    CTF* addu = AddFleet(kMoveModeAlliedTransfer);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*addu), 1);
    EXPECT_EQ(addu->GetMoveMode(), kMoveModeAlliedTransfer);
    EXPECT_EQ(addu->m_Move.m_pEnd, goal);
    // An Allied action of the operation phase (87), so the phase goes on with the next one; the
    // route phase only animates it (93).
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, addu));
    steps.Clear();
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckRoutePhaseMovement(*addu), 1);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AnimateMove, addu));

    steps.Clear();
    goal->m_strName = "ｳｪｰｸ";
    CTF* other = AddFleet(kMoveModeAlliedTransfer);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*other), 1);
    EXPECT_EQ(other->GetMoveMode(), kMoveModeAlliedReturn);
    EXPECT_EQ(other->m_pDeparture, goal);
    EXPECT_EQ(other->m_pTarget, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AnimateMove, other));

    // Into the battle area it sails on: an Allied action in the operation phase.
    steps.Clear();
    doc.m_SinarioHeader.m_pBattleArea = goal;
    CTF* toArea = AddFleet(kMoveModeAlliedTransfer);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*toArea), 1);
    EXPECT_EQ(toArea->GetMoveMode(), kMoveModeAlliedTransfer);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, toArea));
    steps.Clear();
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckRoutePhaseMovement(*toArea), 1);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AnimateMove, toArea));
}

TEST_F(FleetMovementTest, ASupplyFleetSailsToAFriendlyPortAndTurnsBackFromALostOne) {
    AlliedStepRecorder steps(doc);
    CTF* fleet = AddFleet(kMoveModeAlliedReinforce);
    AddShip(transport, fleet);
    goal->SetOwner(kSideNeutral);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReinforce);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AnimateMove, fleet));

    steps.Clear();
    goal->SetOwner(kSideDemilitarised);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckRoutePhaseMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn);
    EXPECT_EQ(fleet->m_pTarget, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AnimateMove, fleet));
}

// The garrison: 4 defence units of durability 20, +15 for open ground in fair weather and +10 for
// the landing's approach: 45, defence factor 17 each, 68 in all; 60 % of it is 40.8. The force
// aboard: attack units of fire 1.0 each, four times that with unlimited ammunition.
class LandingCheckTest : public FleetMovementTest {
protected:
    LandingCheckTest() {
        defender = std::make_unique<CCorps>();
        defender->m_nKind = kCorpsKindDefence;
        defender->m_nTankKind = 4;
        defender->m_nDurability = 20;
        attacker = std::make_unique<CCorps>();
        attacker->m_nKind = kCorpsKindAttack;
        attacker->m_nTankKind = 4;
        attacker->m_nAntiPersonnelFire = 10;
        goal->m_nTerrain = 0;
        goal->m_CorpsList.AddCount(goal->m_CorpsList.FindOrAdd(defender.get()), 0, 4);
        transport->m_nMaxCargoKinds = 2;
        fleet = AddFleet(kMoveModeAlliedLanding);
        troopship = AddShip(transport, fleet);
    }
    void Embark(int units, int ammunition) {
        CCarryList& cargo = *troopship->m_pCargo;
        cargo.AddAmount(cargo.FindOrAddCorps(attacker.get()), 0, units);
        if (ammunition > 0) cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialAmmunition), 0, ammunition);
    }

    std::unique_ptr<CCorps> defender;
    std::unique_ptr<CCorps> attacker;
    CTF* fleet = nullptr;
    CShip* troopship = nullptr;
};

TEST_F(LandingCheckTest, FireOfExactly60PerCentOfTheDefenceTurnsBack) {
    AlliedStepRecorder steps(doc);
    Embark(10, 50); // fire 40
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn);
    EXPECT_EQ(fleet->m_pTarget, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(LandingCheckTest, StrongerFireSailsOnWithAmmunitionAboardOnly) {
    AlliedStepRecorder steps(doc);
    Embark(11, 0); // fire 44
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn) << "no ammunition aboard";
    CTF* armed = AddFleet(kMoveModeAlliedLanding);
    troopship = AddShip(transport, armed);
    steps.Clear();
    Embark(11, 50);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*armed), 1);
    EXPECT_EQ(armed->GetMoveMode(), kMoveModeAlliedLanding);
    EXPECT_EQ(armed->m_Move.m_pEnd, goal);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, armed));
}

TEST_F(LandingCheckTest, ALandingFleetChecksOnUnderATyphoonAndTurnsFromAFallenTarget) {
    AlliedStepRecorder steps(doc);
    Embark(11, 50);
    SetWeatherAt(fleet->GetPosition(), kWeatherTyphoon);
    goal->SetOwner(kSideAllied);
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedReturn);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(FleetMovementTest, EveryCheckThatAnswers1HasPostedOneStepAndOtherModesAnswer0) {
    const int modes[] = {kMoveModeOperation,
                         kMoveModeRoute,
                         kMoveModeWaypoints,
                         kMoveModeAlliedIntercept,
                         kMoveModeAlliedStrike,
                         kMoveModeAlliedReinforce,
                         kMoveModeAlliedLanding,
                         kMoveModeAlliedReturn,
                         kMoveModeAlliedTransfer,
                         kMoveModeAlliedManoeuvre,
                         5};
    for (const int mode : modes) {
        AlliedStepRecorder steps(doc);
        CTF* fleet = AddFleet(mode);
        AddShip(cruiser, fleet);
        const int answer = CAlliedFleetMovement(doc).CheckFleetMovement(*fleet);
        EXPECT_EQ(steps.posts.size(), static_cast<size_t>(answer)) << "mode " << mode;
        const bool handled = mode >= kMoveModeAlliedIntercept && mode != 5;
        EXPECT_EQ(answer, handled ? 1 : 0) << "mode " << mode;
        if (answer) { EXPECT_EQ(steps.posts[0].force, fleet); }
    }
}

TEST_F(FleetMovementTest, UnderATyphoonOnlyALandingFleetIsChecked) {
    AlliedStepRecorder steps(doc);
    SetWeatherAt(CPoint(600, 200), kWeatherTyphoon);
    for (const int mode : {kMoveModeAlliedIntercept, kMoveModeAlliedStrike, kMoveModeAlliedReturn,
                           kMoveModeAlliedTransfer, kMoveModeAlliedReinforce, kMoveModeAlliedManoeuvre}) {
        CTF* fleet = AddFleet(mode);
        AddShip(cruiser, fleet);
        EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 0) << mode;
        EXPECT_EQ(CAlliedFleetMovement(doc).CheckRoutePhaseMovement(*fleet), 0) << mode;
    }
    EXPECT_TRUE(steps.posts.empty());
}

TEST_F(FleetMovementTest, AnInterceptorWithoutATargetHeadsForItsBaseThroughTheCentre) {
    AlliedStepRecorder steps(doc);
    MakeInterceptionBase(*home, CPoint(650, 210), 30);
    CTF* fleet = AddFleet(kMoveModeAlliedIntercept);
    AddShip(cruiser, fleet); // 30 knots cruise at 15: 125 cells a turn
    fleet->m_pTarget = nullptr;
    fleet->SetPosition(CPoint(300, 200));

    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->m_pTarget, home);
    ASSERT_EQ(fleet->m_Move.GetCount(), 3) << "the base is beyond a turn's move";
    EXPECT_EQ(fleet->m_Move.GetPoint(0), CPoint(300, 200));
    EXPECT_EQ(fleet->m_Move.GetPoint(1), CPoint(650, 210));
    EXPECT_EQ(fleet->m_Move.GetPoint(2), CPoint(698, 200));
    EXPECT_EQ(fleet->m_Move.m_pEnd, home);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));

    // Within a turn's move it sails straight in.
    fleet->SetPosition(CPoint(600, 200));
    fleet->m_bSeaCommandDone = 0;
    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    ASSERT_EQ(fleet->m_Move.GetCount(), 2);
    EXPECT_EQ(fleet->m_Move.GetPoint(1), CPoint(698, 200));
}

TEST_F(FleetMovementTest, AnInterceptorTurnsOnASpottedFleetInItsReach) {
    AlliedStepRecorder steps(doc);
    MakeInterceptionBase(*home, CPoint(620, 200), 60);
    CTF* fleet = AddFleet(kMoveModeAlliedIntercept);
    for (int i = 0; i < 3; ++i)
        AddShip(battleship, fleet)->m_nWeaponUses[0] = 10;
    fleet->m_pTarget = nullptr;
    // A carrier: worth its 200 steps as a target, no gun power to fear.
    CClass* enemyClass = AddClassOfSpeed(kFleetCarrier, 30);
    enemyClass->m_nNationality = kClassNationJapan;
    enemyClass->m_nUpperSteps = 200;
    CTF* enemy = doc.CreateFleet();
    enemy->SetOwner(kSideJapan);
    enemy->SetPosition(CPoint(580, 220));
    enemy->m_bDetected = 1;
    AddShip(enemyClass, enemy);

    EXPECT_EQ(CAlliedFleetMovement(doc).CheckFleetMovement(*fleet), 1);
    EXPECT_EQ(fleet->m_pTarget, enemy);
    ASSERT_EQ(fleet->m_Move.GetCount(), 2);
    EXPECT_EQ(fleet->m_Move.GetPoint(0), CPoint(600, 200));
    EXPECT_EQ(fleet->m_Move.GetPoint(1), CPoint(580, 220));
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(FleetMovementTest, UnmovedReturnFleetsMoveFirstThenOneSubmarineForce) {
    AlliedStepRecorder steps(doc);
    CTF* returning = AddFleet(kMoveModeAlliedReturn);
    AddShip(cruiser, returning);
    CSF* force = doc.CreateSubForce();
    force->SetOwner(kSideAllied);
    force->SetMoveMode(kMoveModeRoute);
    force->SetPosition(CPoint(400, 300));
    force->m_Move.AddPoint(CPoint(400, 300));
    force->m_Move.AddPoint(CPoint(300, 300));
    CClass* submarine = AddClassOfSpeed(kSubmarine, 18);
    submarine->m_nCount[0] = 4;
    AddShip(submarine, force)->m_nWeaponUses[0] = 20;

    EXPECT_EQ(CAlliedFleetMovement(doc).MoveUnmovedRoutes(), 1);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, returning));
    returning->m_bSeaCommandDone = 1;
    steps.Clear();
    EXPECT_EQ(CAlliedFleetMovement(doc).MoveUnmovedRoutes(), 1);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, force));
    force->m_bSeaCommandDone = 1;
    steps.Clear();
    EXPECT_EQ(CAlliedFleetMovement(doc).MoveUnmovedRoutes(), 0);
    EXPECT_TRUE(steps.posts.empty());
}

// --- sailing unseen

class SailUnseenTest : public FleetMovementTest {
protected:
    SailUnseenTest() {
        ships.Add(AddShip(cruiser, home)); // 30 knots cruise at 15: 125 cells a turn
        route.AddPoint(CPoint(700, 100));
        route.AddPoint(CPoint(300, 100)); // the turn's move ends at (575, 100)
    }
    CShipArray ships;
    CRute route;
};

TEST_F(SailUnseenTest, TheLookAheadLeavesTheMoveInProgressAlone) {
    CTF* moving = AddFleet(kMoveModeAlliedStrike);
    AddShip(battleship, moving);
    moving->BeginMove();
    CPoint cell;
    moving->m_Move.Advance(cell);
    const CPoint origin = CRuteMove::GetMoveOrigin();
    const int allowance = CRuteMove::GetMoveAllowance();
    const int carried = CRuteMove::GetCarriedDistance();
    const CPoint next = moving->m_Move.PeekNextPoint();

    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
    EXPECT_EQ(CRuteMove::GetMoveOrigin(), origin);
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), allowance);
    EXPECT_EQ(CRuteMove::GetCarriedDistance(), carried);
    EXPECT_EQ(moving->m_Move.PeekNextPoint(), next);
}

TEST_F(SailUnseenTest, JapaneseBasesSeeWithinTheirPatrolRadiusOrCloseBy) {
    CBase* watcher = AddPort("ｸｪｾﾞﾘﾝ", kSideJapan, CPoint(575, 130));
    watcher->m_nPatrolRadius = 30;
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0) << "30 cells off, radius 30";
    watcher->m_nPatrolRadius = 29;
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
    // Rain at the end: poor sight, the radius no longer counts.
    watcher->m_nPatrolRadius = 30;
    SetWeatherAt(CPoint(575, 100), kWeatherRain);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
    // Radius 0 still sees 6 cells, in weather no worse than snow at the base.
    watcher->m_nPatrolRadius = 0;
    watcher->m_ptPosition = CPoint(575, 106);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
    watcher->m_ptPosition = CPoint(575, 107);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
    // Demilitarised bases watch as well; Allied ones do not.
    watcher->m_ptPosition = CPoint(575, 106);
    watcher->SetOwner(kSideDemilitarised);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
    watcher->SetOwner(kSideAllied);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
}

TEST_F(SailUnseenTest, HeavyRainOrFogAtTheEndHidesTheShipsFromAnyone) {
    CBase* watcher = AddPort("ｸｪｾﾞﾘﾝ", kSideJapan, CPoint(576, 100));
    watcher->m_nPatrolRadius = 50;
    for (const int code : {kWeatherHeavyRain, kWeatherFog}) {
        SetWeatherAt(CPoint(575, 100), code);
        EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1) << code;
    }
    SetWeatherAt(CPoint(575, 100), kWeatherSnow);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
}

TEST_F(SailUnseenTest, ARouteThatEndsWithinTheTurnAlwaysSails) {
    CBase* watcher = AddPort("ｸｪｾﾞﾘﾝ", kSideJapan, CPoint(650, 100));
    watcher->m_nPatrolRadius = 50;
    CRute shortRoute;
    shortRoute.AddPoint(CPoint(700, 100));
    shortRoute.AddPoint(CPoint(600, 100));
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(shortRoute, ships), 1)
        << "its end (600, 100) lies 50 cells off";
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1) << "(575, 100) lies 75 cells off";
    watcher->m_ptPosition = CPoint(585, 100);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
}

TEST_F(SailUnseenTest, FleetsSeeAtTheirRangeInGoodWeatherSubmarinesOnlyInClearSight) {
    CTF* fleet = doc.CreateFleet();
    fleet->SetOwner(kSideJapan);
    fleet->SetPosition(CPoint(575, 140));
    fleet->m_nPatrolRadius = 40;
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
    // Rain at the end: the fleet in fair weather still sees at its range.
    SetWeatherAt(CPoint(575, 100), kWeatherRain);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
    fleet->SetOwner(kSideAllied);
    CSF* force = doc.CreateSubForce();
    force->SetOwner(kSideJapan);
    force->SetPosition(CPoint(575, 140));
    force->m_nPatrolRadius = 40;
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1) << "a submarine force needs clear sight";
    SetWeatherAt(CPoint(575, 100), kWeatherFine);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 0);
    // In port it watches nothing.
    force->SetPortBase(goal);
    EXPECT_EQ(CAlliedFleetMovement(doc).CanSailUndetected(route, ships), 1);
}

} // namespace
