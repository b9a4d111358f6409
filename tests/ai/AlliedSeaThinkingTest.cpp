// The Allied sea thinking of the operation phase: the launch every fleet type shares, the
// departure checks and the interception fleets.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

#include "ai/AlliedSeaThinking.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

using namespace allied_sea;

class SeaLaunchTest : public AlliedSeaWorld {
public:
    SeaLaunchTest() : AlliedSeaWorld(5, Countries::None) {
        base = AddPort("ﾊﾟｰﾙﾊｰﾊﾞｰ", kSideAllied, CPoint(700, 200));
        target = AddBase("ｳｪｰｸ", kSideJapan, CPoint(600, 220));
        route.AddPoint(CPoint(698, 200));
        route.AddPoint(CPoint(650, 210));
        route.AddPoint(CPoint(602, 220));
        route.m_pStart = base;
        route.m_pEnd = target;
    }
    CTF* AddAlliedFleetAtSea(int number) {
        CTF* fleet = AddFleetAtSea(kSideAllied, CPoint(300, 300));
        fleet->m_nNumber = number;
        return fleet;
    }

    CBase* base = nullptr;
    CBase* target = nullptr;
    CRute route;
};

TEST_F(SeaLaunchTest, TheFleetIsFormedInPortWithItsShipsAndItsMovePosted) {
    AlliedStepRecorder steps(doc);
    CClass* battleship = AddClassOfSpeed(kBattleship, 21);
    CShip* first = AddShip(battleship, base);
    CShip* second = AddShip(battleship, base);
    CShip* left = AddShip(battleship, base);
    // Numbers 0-97 are held at sea, so 98 is the only free one: the fleet is the 99th.
    for (int n = 0; n < 98; ++n)
        AddAlliedFleetAtSea(n);
    CShipArray chosen;
    chosen.Add(first);
    chosen.Add(second);

    auto launch = CAlliedSeaThinking::AlliedFleetLaunch::FromPort(base, target, kMoveModeAlliedStrike, route, chosen);
    launch.dayBattle = 0;
    launch.carrierOnly = 1;
    CTF* fleet = CAlliedSeaThinking(doc).LaunchAlliedFleet(launch);

    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 99);
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(98), fleet);
    EXPECT_EQ(fleet->GetOwner(), kSideAllied);
    EXPECT_EQ(fleet->m_nNumber, 98);
    EXPECT_STREQ(fleet->GetName().GetString(), "連合軍第99艦隊");
    EXPECT_EQ(fleet->GetPortBase(), base);
    EXPECT_EQ(fleet->m_pDeparture, base);
    EXPECT_EQ(fleet->m_pTarget, target);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedStrike);
    EXPECT_EQ(fleet->GetPosition(), CPoint(-1, -1));
    EXPECT_TRUE(RoutesEqual(fleet->m_Move, route));
    EXPECT_EQ(fleet->m_Move.GetSegmentIndex(), -1) << "it is put on the route by its first step";
    EXPECT_EQ(fleet->m_bDayBattle, 0);
    EXPECT_EQ(fleet->m_bStopShort, 1);
    EXPECT_EQ(first->m_pLocation, fleet);
    EXPECT_EQ(second->m_pLocation, fleet);
    EXPECT_EQ(left->m_pLocation, base);
    // 21 knots cruise at 15: 5 range steps of 25 cells this turn.
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 125);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(SeaLaunchTest, WithoutAFreeNumberNoFleetIsFormedAndTheShipsStay) {
    AlliedStepRecorder steps(doc);
    CShip* ship = AddShip(AddClassOfSpeed(kBattleship, 21), base);
    for (int n = 0; n < 99; ++n)
        AddAlliedFleetAtSea(n);
    CShipArray chosen;
    chosen.Add(ship);
    const auto launch =
        CAlliedSeaThinking::AlliedFleetLaunch::FromPort(base, target, kMoveModeAlliedIntercept, route, chosen);

    EXPECT_EQ(CAlliedSeaThinking(doc).LaunchAlliedFleet(launch), nullptr);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 99);
    EXPECT_EQ(ship->m_pLocation, base);
    EXPECT_TRUE(steps.posts.empty());
}

TEST_F(SeaLaunchTest, TheDayOrNightChoiceIsDrawnWhenTheTypeLeavesItOpen) {
    AlliedStepRecorder steps(doc);
    CClass* cruiser = AddClassOfSpeed(kHeavyCruiser, 30);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        CShipArray chosen;
        chosen.Add(AddShip(cruiser, base));
        CAlliedSeaThinking::AlliedFleetLaunch launch;
        launch.port = base;
        launch.route = route;
        launch.ships = &chosen;
        CTF* fleet = CAlliedSeaThinking(doc).LaunchAlliedFleet(launch);
        ASSERT_NE(fleet, nullptr);
        seen.insert(fleet->m_bDayBattle);
        // Launched fleets wait in port, so their numbers may be drawn again.
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(steps.posts.size(), 40u);
}

TEST_F(SeaLaunchTest, AircraftAreTakenAboardOnlyWhenTheTypeAsksForThem) {
    AlliedStepRecorder steps(doc);
    auto seaplane = std::make_unique<CAir>();
    seaplane->m_nNationality = kAirNationUsa;
    seaplane->m_nDevelopment = kAirStateNewModel;
    seaplane->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    doc.m_AirArray.Add(seaplane.release());
    CClass* cruiser = AddClassOfSpeed(kHeavyCruiser, 30, 4);
    for (bool load : {false, true}) {
        CShip* ship = AddShip(cruiser, base);
        ASSERT_NE(ship->m_pAirList, nullptr);
        CShipArray chosen;
        chosen.Add(ship);
        CAlliedSeaThinking::AlliedFleetLaunch launch;
        launch.port = base;
        launch.mode = kMoveModeAlliedManoeuvre;
        launch.route = route;
        launch.ships = &chosen;
        launch.loadAircraft = load;
        ASSERT_NE(CAlliedSeaThinking(doc).LaunchAlliedFleet(launch), nullptr);
        EXPECT_EQ(ship->m_pAirList->GetTotal(CAirList::kBoth), load ? 4 : 0) << "load " << load;
    }
}

// --- interception

// Public: the case tables arrange through it.
class InterceptionTest : public SeaLaunchTest {
public:
    InterceptionTest() {
        SetFineWeather();
        MakeInterceptionBase(*base, CPoint(660, 200), 60);
        enemyClass = AddClassOfSpeed(kBattleship, 25);
        enemyClass->m_nNationality = kClassNationJapan;
        enemyClass->m_nUpperSteps = 120;
        fast = AddClassOfSpeed(kHeavyCruiser, 30);
        slow = AddClassOfSpeed(kBattleship, 21);
        destroyer = AddClassOfSpeed(kShipTypeDestroyer, 35);
    }
    // A spotted Japanese fleet at sea with ships worth 120 steps each.
    CTF* AddEnemy(CPoint at, int ships) {
        CTF* fleet = AddFleetAtSea(kSideJapan, at);
        fleet->m_bDetected = 1;
        for (int i = 0; i < ships; ++i)
            AddShip(enemyClass, fleet);
        return fleet;
    }
    // Ships of the class in the base's port.
    void AddShips(CClass* shipClass, int count) { AlliedSeaWorld::AddShips(count, shipClass, base); }
    CTF* NewAlliedFleet() const {
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
            if (CTF* tf = doc.m_TFArray.GetAtOrNull(i); tf->GetOwner() == kSideAllied && tf->GetPortBase() == base)
                return tf;
        return nullptr;
    }
    using AlliedSeaWorld::ShipsIn;
    int ShipsIn(const CTF* fleet, const CClass* shipClass) const {
        int n = 0;
        for (const CShip* ship : ShipsIn(fleet))
            n += ship->m_pClass == shipClass ? 1 : 0;
        return n;
    }

    CClass* enemyClass = nullptr;
    CClass* fast = nullptr;
    CClass* slow = nullptr;
    CClass* destroyer = nullptr;
};

TEST_F(InterceptionTest, AnInterceptionFleetSailsAtTheSpottedFleetByWayOfTheCentre) {
    AlliedStepRecorder steps(doc);
    CTF* enemy = AddEnemy(CPoint(640, 230), 2);
    AddShips(fast, 2);
    AddShips(destroyer, 3);

    ASSERT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 1);
    CTF* fleet = NewAlliedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeAlliedIntercept);
    EXPECT_EQ(fleet->m_pTarget, enemy);
    EXPECT_EQ(fleet->m_pDeparture, base);
    ASSERT_EQ(fleet->m_Move.GetCount(), 3);
    EXPECT_EQ(fleet->m_Move.GetPoint(0), CPoint(698, 200));
    EXPECT_EQ(fleet->m_Move.GetPoint(1), CPoint(660, 200));
    EXPECT_EQ(fleet->m_Move.GetPoint(2), CPoint(640, 230));
    EXPECT_EQ(fleet->m_Move.m_pStart, base);
    EXPECT_EQ(fleet->m_Move.m_pEnd, nullptr);
    EXPECT_EQ(fleet->m_bDayBattle, 1) << "no carrier bombers against it";
    EXPECT_EQ(ShipsIn(fleet, fast), 2);
    EXPECT_EQ(ShipsIn(fleet, destroyer), 3);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedSeaMove, fleet));
}

TEST_F(InterceptionTest, ATargetOnTheCentreMakesNoDoubledRoutePoint) {
    AlliedStepRecorder steps(doc);
    CTF* enemy = AddEnemy(CPoint(660, 200), 2);
    AddShips(destroyer, 1);
    ASSERT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 1);
    CTF* fleet = NewAlliedFleet();
    ASSERT_NE(fleet, nullptr);
    ASSERT_EQ(fleet->m_Move.GetCount(), 2);
    EXPECT_EQ(fleet->m_Move.GetPoint(0), CPoint(698, 200));
    EXPECT_EQ(fleet->m_Move.GetPoint(1), enemy->GetPosition());
}

TEST_F(InterceptionTest, NoTargetNoWeatherNoSideNoShipsNoFleet) {
    AlliedStepRecorder steps(doc);
    AddShips(fast, 2);
    struct Case {
        const char* what;
        void (*arrange)(InterceptionTest&, CTF&);
    } cases[] = {
        {"in harbour", [](InterceptionTest& t, CTF& e) { e.SetPortBase(t.target); }},
        {"not spotted", [](InterceptionTest&, CTF& e) { e.m_bDetected = 0; }},
        {"out of range", [](InterceptionTest&, CTF& e) { e.SetPosition(CPoint(560, 200)); }},
        // Two ships of 99 steps: 198.
        {"worth 198", [](InterceptionTest& t, CTF&) { t.enemyClass->m_nUpperSteps = 99; }},
        {"in heavy rain",
         [](InterceptionTest& t, CTF& e) {
             t.doc.m_Weather.m_anCode[CWeather::GetZone(e.GetPosition())] = kWeatherHeavyRain;
         }},
        {"typhoon at the base",
         [](InterceptionTest& t, CTF&) {
             t.doc.m_Weather.m_anCode[CWeather::GetZone(t.base->GetPosition())] = kWeatherTyphoon;
         }},
        {"base not Allied", [](InterceptionTest& t, CTF&) { t.base->SetOwner(kSideNeutral); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTF* enemy = AddEnemy(CPoint(640, 230), 2);
        c.arrange(*this, *enemy);
        EXPECT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 0);
        EXPECT_EQ(NewAlliedFleet(), nullptr);
        EXPECT_TRUE(steps.posts.empty());
        // Put everything back for the next case.
        enemy->SetOwner(kSideNeutral);
        enemyClass->m_nUpperSteps = 120;
        base->SetOwner(kSideAllied);
        for (int& code : doc.m_Weather.m_anCode)
            code = kWeatherFine;
    }
    // The same base sails once a target is there.
    AddEnemy(CPoint(640, 230), 2);
    EXPECT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 1);
}

TEST_F(InterceptionTest, WithoutLargeOrSmallShipsNothingSails) {
    AlliedStepRecorder steps(doc);
    AddEnemy(CPoint(640, 230), 2);
    EXPECT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 0);
    // Damaged ships stay too.
    AddShips(fast, 1);
    doc.m_ShipArray.GetAtOrNull(doc.m_ShipArray.GetSize() - 1)->m_nUpperSteps = 1;
    EXPECT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 0);
    AddShips(destroyer, 1);
    EXPECT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 1) << "small warships alone intercept";
}

struct GroupCase {
    int fastShips;
    int slowShips;
    int destroyers;
    int fastSailing;
    int slowSailing;
    int destroyersSailing;
    bool nearTarget;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.fastShips << " fast, " << c.slowShips << " slow"; }

class InterceptionGroupTest : public InterceptionTest, public testing::WithParamInterface<GroupCase> {};

// Two targets: a near one of 2 ships (240 steps) and a far one of 4 (480).
TEST_P(InterceptionGroupTest, TheGroupAndItsTargetFollowTheCountsOfFastAndSlowShips) {
    const GroupCase c = GetParam();
    AlliedStepRecorder steps(doc);
    CTF* nearEnemy = AddEnemy(CPoint(650, 205), 2);
    CTF* farEnemy = AddEnemy(CPoint(620, 240), 4);
    AddShips(fast, c.fastShips);
    AddShips(slow, c.slowShips);
    AddShips(destroyer, c.destroyers);

    ASSERT_EQ(CAlliedSeaThinking(doc).InterceptFrom(*base), 1);
    CTF* fleet = NewAlliedFleet();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(ShipsIn(fleet, fast), c.fastSailing);
    EXPECT_EQ(ShipsIn(fleet, slow), c.slowSailing);
    EXPECT_EQ(ShipsIn(fleet, destroyer), c.destroyersSailing);
    EXPECT_EQ(fleet->m_pTarget, c.nearTarget ? nearEnemy : farEnemy);
}

INSTANTIATE_TEST_SUITE_P(Counts, InterceptionGroupTest,
                         testing::Values(
                             // Both below 9: one mixed group against the nearest target.
                             GroupCase{8, 8, 25, 8, 8, 20, true},
                             // More slow ones: the slow group against the nearest target.
                             GroupCase{9, 12, 0, 0, 12, 0, true},
                             // More fast ones: the fast group against the most steps.
                             GroupCase{12, 9, 2, 12, 0, 2, false},
                             // A tie goes to the fast group.
                             GroupCase{9, 9, 0, 9, 0, 0, false},
                             // 20 large ships at most.
                             GroupCase{22, 3, 0, 20, 0, 0, false}));

TEST_F(InterceptionTest, TheDepartureChecksDepartOnlyInTheWholeSidesPassAndBelow80Fleets) {
    AlliedStepRecorder steps(doc);
    AddEnemy(CPoint(640, 230), 2);
    AddShips(fast, 2);
    CTF* own = AddAlliedFleetAtSea(0);
    for (int pattern = 0; pattern < 4; ++pattern)
        EXPECT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(own, pattern), 0);
    EXPECT_EQ(NewAlliedFleet(), nullptr);
    // 80 Allied fleets, whether at sea or in port, keep everyone in port.
    for (int n = 1; n < 80; ++n)
        AddAlliedFleetAtSea(n)->SetPortBase(n % 2 ? target : nullptr);
    for (int pattern = 0; pattern < 4; ++pattern)
        EXPECT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(nullptr, pattern), 0);
    EXPECT_EQ(NewAlliedFleet(), nullptr);
    EXPECT_TRUE(steps.posts.empty());
    doc.RemoveFleetAt(1);
    EXPECT_EQ(CAlliedSeaThinking(doc).CheckFleetDepartures(nullptr, 0), 1);
    EXPECT_NE(NewAlliedFleet(), nullptr);
}

TEST_F(InterceptionTest, TheSeaThinkingStaysIdleUnderItsSkipFlag) {
    AlliedStepRecorder steps(doc);
    AddEnemy(CPoint(640, 230), 2);
    AddShips(fast, 2);
    {
        ScopedCheckFlag skip(CFUSASEAOPERATIONSKIP);
        EXPECT_EQ(CAlliedSeaThinking(doc).ThinkSea(nullptr), 0);
        EXPECT_EQ(NewAlliedFleet(), nullptr);
    }
    // Interception is in every pattern, so the whole side's pass always finds it.
    EXPECT_EQ(CAlliedSeaThinking(doc).ThinkSea(nullptr), 1);
    EXPECT_NE(NewAlliedFleet(), nullptr);
}

TEST_F(InterceptionTest, TheBattleAreaBaseInterceptsFirstAndSectorCentresStayOut) {
    AlliedStepRecorder steps(doc);
    AddEnemy(CPoint(640, 230), 2);
    AddShips(fast, 2);
    base->m_bBattleAreaCentre = 1;
    // A country as battle area: the sector centre is left out.
    auto* country = new CCountry;
    doc.m_CountryArray.Add(country);
    doc.m_SinarioHeader.m_pBattleArea = country;
    EXPECT_EQ(CAlliedSeaThinking(doc).DepartInterceptionFleet(), 0);
    // The base is the battle area itself: it is tried first.
    doc.m_SinarioHeader.m_pBattleArea = base;
    EXPECT_EQ(CAlliedSeaThinking(doc).DepartInterceptionFleet(), 1);
    EXPECT_NE(NewAlliedFleet(), nullptr);
}

TEST_F(InterceptionTest, TheTargetValueCountsBigShipsAndTransportsWithFightingTroops) {
    CTF* point = doc.CreateFleet();
    CClass* transport = AddClassOfSpeed(kShipTypeTransport, 12);
    transport->m_nMaxCargoKinds = 2;
    transport->m_nUpperSteps = 5;
    auto attack = std::make_unique<CCorps>();
    attack->m_nKind = kCorpsKindAttack;
    auto engineers = std::make_unique<CCorps>();
    engineers->m_nKind = kCorpsKindEngineer;
    AddShip(slow, point);      // 6
    AddShip(destroyer, point); // small warships count nothing
    CShip* troopship = AddShip(transport, point);
    CShip* workship = AddShip(transport, point);
    AddShip(transport, point); // empty: nothing
    troopship->m_pCargo->AddAmount(troopship->m_pCargo->FindOrAddCorps(attack.get()), 0, 3);
    workship->m_pCargo->AddAmount(workship->m_pCargo->FindOrAddCorps(engineers.get()), 0, 3);
    // 6 + 10 × 5 for the troopship; the engineers' ship counts nothing.
    EXPECT_EQ(doc.CalcTargetValue(point), 56);
    troopship->m_pCargo->ClearCorps();
    workship->m_pCargo->ClearCorps();
}

} // namespace
