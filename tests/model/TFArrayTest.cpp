// The fleet array: lookups by code, the searches around a moving force and a point, the lists the
// turn and the Allied player draw from, the Allied choice of a target fleet and free numbers.
#include "model/TFArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/SF.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

using fleets::TestWorld;

constexpr int kTypeCarrier = 1;
constexpr int kTypeBattleship = 4;

// Keeps one array that owns its fleets, next to the world that supplies weather, ship classes and
// fleet values. m_fleets is declared after m_world and is therefore destroyed before it.
class TFArrayTest : public ::testing::Test {
protected:
    TFArrayTest() { m_fleets.m_bOwnsElements = 1; }
    // CheckFlags outlives a test, so the flags raised here are lowered even when an assertion has
    // ended the test early.
    ~TFArrayTest() override {
        CheckFlags[CFDATAFREE] = 0;
        CheckFlags[CFUSALANDOPERATION] = 0;
        CheckFlags[CFUSASEASAIL] = 0;
    }

    // The name is built after side and number are set, because it is made from both. The port is
    // only recorded as a pointer; the position does not follow it, so a test has to give both. The
    // array owns the fleet, and the returned pointer is for looking at and changing it.
    CTF* Add(int side, int number, CPoint at = CPoint(100, 100), CBasePoint* port = nullptr) {
        auto* tf = new CTF;
        tf->m_nSide = side;
        tf->m_nNumber = number;
        tf->BuildName();
        tf->m_ptPosition = at;
        tf->m_pPortBase = port;
        m_fleets.Add(tf);
        return tf;
    }
    // Candidate lists of the Allied player do not own their fleets.
    static std::unique_ptr<CTFArray> ListOf(std::initializer_list<CTF*> fleets) {
        auto list = std::make_unique<CTFArray>();
        for (CTF* tf : fleets)
            list->Add(tf);
        return list;
    }
    // Compares pointers, so an expected list checks which fleets were found and in what order.
    static std::vector<CObject*> Items(const CObArray& list) { return {list.begin(), list.end()}; }

    TestWorld m_world;
    CTFArray m_fleets;
    CBase m_port;
};

// Japanese fleets are coded by their number and Allied ones by 30 plus their number, so 31 is
// Allied number 1, shown as the second fleet. The Allied fleets are added in reverse, so that a
// lookup by array index would give the wrong one. A code without a fleet gives null.
TEST_F(TFArrayTest, FindByCodeReadsSideAndNumber) {
    CTF* japanese0 = Add(kSideJapan, 0);
    CTF* japanese1 = Add(kSideJapan, 1);
    CTF* allied1 = Add(kSideAllied, 1);
    CTF* allied0 = Add(kSideAllied, 0);
    struct Case {
        int code;
        CTF* fleet;
    } cases[] = {{0, japanese0}, {1, japanese1}, {30, allied0}, {31, allied1}, {45, nullptr}, {61, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(m_fleets.FindByCode(c.code), c.fleet) << c.code;
    EXPECT_EQ(m_fleets.FindByCode(31)->GetName(), "連合軍第2艦隊");
}

// The offsets close in on a different reach for each kind of mover. For a fleet, (5, 4) with a
// squared distance of 41 is met and (0, -7) with 49 is not. For a submarine force, (-3, 1) with 10
// is met and (2, 3) with 13 is not.
TEST_F(TFArrayTest, EnemiesMetOnTheWayLieWithinTheMoversReach) {
    struct Case {
        int dx, dy;
        bool byFleet, bySubForce;
    } cases[] = {
        {5, 4, true, false}, {5, 5, false, false}, {6, 0, true, false}, {0, -7, false, false},
        {2, 2, true, true},  {-3, 1, true, true},  {2, 3, true, false},
    };
    const CPoint from(200, 200);
    for (const Case& c : cases)
        Add(kSideAllied, 0, CPoint(from.x + c.dx, from.y + c.dy));
    // These two lie one cell away but must not be collected: the first has already been
    // encountered, the second is no enemy. The expected list is built from the cases alone, so
    // finding either would fail the test.
    Add(kSideAllied, 0, CPoint(201, 200))->SetEncountered(1);
    Add(kSideJapan, 0, CPoint(201, 200));

    CTF fleet;
    fleet.m_ptPosition = from;
    CSF subForce;
    subForce.m_ptPosition = from;
    // Both movers are passed as CBasePoint, so the choice of reach has to come from the object
    // itself and not from the type at the call.
    for (const CBasePoint* mover :
         {static_cast<const CBasePoint*>(&fleet), static_cast<const CBasePoint*>(&subForce)}) {
        const bool isFleet = mover == &fleet;
        CObArray met;
        met.Add(&m_port); // what the list held stays
        m_fleets.CollectEnemiesNear(*mover, met);
        std::vector<CObject*> expected{&m_port};
        for (size_t i = 0; i < std::size(cases); ++i)
            if (isFleet ? cases[i].byFleet : cases[i].bySubForce)
                expected.push_back(m_fleets.GetAt(static_cast<int>(i)));
        EXPECT_EQ(Items(met), expected) << (isFleet ? "fleet" : "submarine force");
    }
}

// One cell is 16 km, so the limit lies between 3 cells (48 km) and 4 cells (64 km). The fleets
// differ in side, distance, port and sighting, so that each search leaves out something different.
TEST_F(TFArrayTest, SearchesAroundAPoint) {
    m_port.SetPosition(CPoint(100, 100));
    CTF* near = Add(kSideJapan, 0, CPoint(103, 100)); // 48 km
    CTF* far = Add(kSideJapan, 1, CPoint(104, 100));  // 64 km
    CTF* inPort = Add(kSideJapan, 2, CPoint(100, 100), &m_port);
    CTF* allied = Add(kSideAllied, 0, CPoint(101, 100));
    allied->m_bDetected = 1;
    CTF* scouted = Add(kSideAllied, 1, CPoint(130, 100));
    scouted->SetScouted(1);
    // Detected and close by, but in port, so the search for spotted fleets at sea has to pass over
    // it.
    Add(kSideAllied, 2, CPoint(100, 101), &m_port)->m_bDetected = 1;

    CObArray out;
    m_fleets.CollectJapaneseNear(m_port, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{near, inPort}));
    out.RemoveAll();
    m_fleets.CollectJapaneseAtSeaNear(m_port, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{near}));

    // One form returns a new array to the caller, the other fills the array it is given and
    // returns a reference to that same one. The side comes from the point asked about: for the
    // Allied mover the two close Allied fleets count, even the one in port, while the one 30 cells
    // away does not.
    std::unique_ptr<CBasePointArray> made = m_fleets.CollectSameSideNear(m_port);
    EXPECT_EQ(Items(*made), (std::vector<CObject*>{near, inPort}));
    CTF mover;
    mover.m_nSide = kSideAllied;
    mover.m_ptPosition = CPoint(100, 100);
    CBasePointArray given;
    EXPECT_EQ(&m_fleets.CollectSameSideNear(mover, given), &given);
    EXPECT_EQ(given.GetSize(), 2);

    out.RemoveAll();
    // The radius is inclusive: the scouted fleet lies exactly 30 cells away, so it is found with
    // 30 and lost with 29. Being detected or being scouted is enough to count as spotted.
    m_fleets.CollectSpottedAtSea(kSideAllied, CPoint(100, 100), 30, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{allied, scouted}));
    out.RemoveAll();
    m_fleets.CollectSpottedAtSea(kSideAllied, CPoint(100, 100), 29, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{allied}));
    (void)far;
}

TEST_F(TFArrayTest, RouteMoversAreAtSeaWithTheirSeaCommandUnusedInARouteMode) {
    // Indexed by move mode. A new mode needs an entry here, as a shorter list would silently be
    // filled up with false.
    const bool moves[kMoveModeCount] = {false, true,  true, false, false, false, false,
                                        false, false, true, false, true,  true,  false};
    std::vector<CObject*> expected;
    for (int mode = 0; mode < kMoveModeCount; ++mode) {
        CTF* tf = Add(kSideAllied, mode);
        tf->m_nMoveMode = mode;
        if (moves[mode]) expected.push_back(tf);
    }
    // A cleared slot is stepped over.
    std::unique_ptr<CTF> cleared(Add(kSideAllied, 20));
    cleared->m_nMoveMode = kMoveModeRoute;
    // The slot becomes null while the fleet lives on, so the array can no longer delete it and the
    // unique_ptr above has to.
    m_fleets.SetAt(m_fleets.GetUpperBound(), nullptr);
    // The last three fleets share kMoveModeRoute, and each has one reason to stay out: lying in
    // port, a sea command already used, or the wrong side.
    Add(kSideAllied, 21, CPoint(1, 1), &m_port)->m_nMoveMode = kMoveModeRoute;
    Add(kSideAllied, 22)->m_nMoveMode = kMoveModeRoute;
    static_cast<CTF*>(m_fleets.GetAt(m_fleets.GetUpperBound()))->m_bSeaCommandDone = 1;
    Add(kSideJapan, 23)->m_nMoveMode = kMoveModeRoute;
    CObArray out;
    m_fleets.CollectRouteMovers(kSideAllied, out);
    EXPECT_EQ(Items(out), expected);
}

// Checks the three passes together, on fleets that start with every flag raised. Renaming shortens
// the ending 哨戒部隊 to 哨戒隊 whatever the side, and a fleet without that ending keeps its name.
TEST_F(TFArrayTest, TurnResetAndLoadFixUps) {
    CTF* patrol = Add(kSideAllied, 0);
    patrol->SetName("米太平洋哨戒部隊");
    CTF* other = Add(kSideJapan, 1);
    other->SetName("英大西洋哨戒部隊");
    CTF* plain = Add(kSideAllied, 2);
    for (CTF* tf : {patrol, other, plain}) {
        tf->m_bSeaCommandDone = tf->m_bLandCommandDone = 1;
        tf->SetScouted(1);
        tf->m_nPatrolRadius = 12;
        tf->m_bDetected = 1;
        tf->SetEncountered(1);
    }
    m_fleets.ResetTurnFlags();
    m_fleets.ClearEncounteredAll();
    m_fleets.RenamePatrolFleets();
    for (CTF* tf : {patrol, other, plain}) {
        EXPECT_FALSE(tf->IsSeaCommandDone());
        EXPECT_FALSE(tf->IsLandCommandDone());
        EXPECT_FALSE(tf->IsScouted());
        EXPECT_EQ(tf->m_nPatrolRadius, 0);
        EXPECT_EQ(tf->m_bDetected, 1); // detection is the detection rules' business
        EXPECT_FALSE(tf->IsEncountered());
    }
    EXPECT_EQ(patrol->GetName(), "米太平洋哨戒隊");
    EXPECT_EQ(other->GetName(), "英大西洋哨戒隊");
    EXPECT_EQ(plain->GetName(), "連合軍第3艦隊");
}

// The Japanese fleet carries the landing mode and is detected, so any of these searches that
// forgot to test the side would pick it up or count it.
TEST_F(TFArrayTest, AlliedIntentionsAndWhatThePlayerSees) {
    CBase elsewhere;
    CTF* supply = Add(kSideAllied, 0);
    supply->m_nMoveMode = kMoveModeAlliedReinforce;
    supply->m_Move.m_pEnd = &m_port;
    CTF* landing = Add(kSideAllied, 1);
    landing->m_nMoveMode = kMoveModeAlliedLanding;
    landing->m_bDetected = 1;
    CTF* secondLanding = Add(kSideAllied, 2);
    secondLanding->m_nMoveMode = kMoveModeAlliedLanding;
    secondLanding->m_bSeaCommandDone = 1;
    CTF* japanese = Add(kSideJapan, 3);
    japanese->m_nMoveMode = kMoveModeAlliedLanding;
    japanese->m_bDetected = 1;

    // The destination is taken from the end of the route, m_Move.m_pEnd, and not from the fleet's
    // target, which is left unset here.
    EXPECT_TRUE(m_fleets.HasAlliedSupplyFleetTo(&m_port));
    EXPECT_FALSE(m_fleets.HasAlliedSupplyFleetTo(&elsewhere));
    EXPECT_TRUE(m_fleets.HasAlliedLandingFleet());
    EXPECT_EQ(m_fleets.FindAlliedLandingFleet(), landing);
    EXPECT_EQ(m_fleets.CountBySide(kSideAllied), 3);

    CObArray out;
    // The second landing fleet has the right mode but has used its sea command, so it is not idle.
    m_fleets.CollectAlliedIdleByMode(kMoveModeAlliedLanding, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{landing}));
    out.RemoveAll();
    m_fleets.CollectSpottedAllied(out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{landing}));
    out.RemoveAll();
    m_fleets.CollectVisibleAllied(out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{landing}));
    // With CFDATAFREE raised sighting no longer matters, and the whole Allied side appears in
    // array order. Before that, the same call gives just the detected fleet.
    CheckFlags[CFDATAFREE] = 1;
    out.RemoveAll();
    m_fleets.CollectVisibleAllied(out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{supply, landing, secondLanding}));
}

// Each rejected row departs in one point from the accepted landing row, so its reason is
// unambiguous. Both the landing and the return mode qualify.
TEST_F(TFArrayTest, LandingCandidatesAndTheReasonsTheOthersAreSkipped) {
    for (int& code : m_world.m_Weather.m_anCode)
        code = kWeatherFine;
    const CPoint stormy(450, 300);
    // Rain in this one zone is already bad enough to rule out a landing; the other zones stay
    // fine.
    m_world.m_Weather.m_anCode[CWeather::GetZone(stormy)] = kWeatherRain;
    struct Case {
        int side, inPort, landDone, mode;
        CPoint at;
        const char* reason; // null: a candidate
    } cases[] = {
        {kSideJapan, 0, 0, kMoveModeAlliedLanding, {100, 100}, "日本軍"},
        {kSideAllied, 1, 0, kMoveModeAlliedLanding, {100, 100}, "洋上でない"},
        {kSideAllied, 0, 0, kMoveModeAlliedLanding, stormy, "悪天候"},
        {kSideAllied, 0, 1, kMoveModeAlliedLanding, {100, 100}, "陸上作戦済み"},
        {kSideAllied, 0, 0, kMoveModeAlliedLanding, {100, 100}, nullptr},
        {kSideAllied, 0, 0, kMoveModeAlliedReturn, {100, 100}, nullptr},
        {kSideAllied, 0, 0, kMoveModeAlliedReinforce, {100, 100}, "モードが違う"},
    };
    std::vector<CObject*> expected;
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CTF* tf = Add(c.side, static_cast<int>(i), c.at, c.inPort ? &m_port : nullptr);
        tf->m_bLandCommandDone = c.landDone;
        tf->m_nMoveMode = c.mode;
        // The trace names each fleet looked at and adds an indented reason below it if it is
        // skipped. A candidate leaves just its name, so seven fleets give twelve lines.
        lines.push_back(std::string("9:") + static_cast<const char*>(tf->GetName()));
        if (c.reason)
            lines.push_back(std::string("9:  ") + c.reason);
        else
            expected.push_back(tf);
    }
    // The flag must be up before the search runs, as the expected trace depends on it.
    CheckFlags[CFUSALANDOPERATION] = 1;
    TraceCapture trace(TraceCapture::Keep::TextLines);
    CObArray out;
    m_fleets.CollectLandingCandidates(out);
    EXPECT_EQ(Items(out), expected);
    EXPECT_EQ(trace.ChannelLines(), lines);
}

// With its patrol radius of 10 the Japanese fleet covers up to x = 110 and no longer 111. When the
// patrol is ignored, 106 is still covered and 108 is not. Allied fleets are tested at their own
// reach, with 506 inside and 507 outside for the fleet at 500.
TEST_F(TFArrayTest, CoverOfAPointByJapaneseAndAlliedFleets) {
    CTF* japanese = Add(kSideJapan, 0, CPoint(100, 100));
    japanese->m_nPatrolRadius = 10;
    Add(kSideJapan, 1, CPoint(300, 300), &m_port); // in port: covers nothing
    Add(kSideAllied, 0, CPoint(500, 100));
    struct Case {
        CPoint point;
        bool withPatrol, ignoringPatrol, allied;
    } cases[] = {
        {{100, 100}, true, true, false},  {{106, 100}, true, true, false},   {{108, 100}, true, false, false},
        {{110, 100}, true, false, false}, {{111, 100}, false, false, false}, {{300, 302}, false, false, false},
        {{506, 100}, false, false, true}, {{507, 100}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_fleets.IsJapaneseFleetCovering(c.point, 0), c.withPatrol) << c.point.x << "," << c.point.y;
        EXPECT_EQ(m_fleets.IsJapaneseFleetCovering(c.point, 1), c.ignoringPatrol) << c.point.x << "," << c.point.y;
        EXPECT_EQ(m_fleets.IsAlliedFleetNear(c.point), c.allied) << c.point.x << "," << c.point.y;
    }
    CObArray atSea;
    m_fleets.CollectAtSea(kSideJapan, atSea);
    EXPECT_EQ(Items(atSea), (std::vector<CObject*>{japanese}));
}

// Each filter takes fleets out of the candidate list in place. The worth has to reach 200, so 199
// goes and 200 stays. The fleet worth 500 goes all the same, because of the heavy rain over it.
TEST_F(TFArrayTest, FiltersOfTheAlliedTargetList) {
    for (int& code : m_world.m_Weather.m_anCode)
        code = kWeatherFine;
    CTF* worthless = Add(kSideJapan, 0, CPoint(50, 50));
    CTF* worthy = Add(kSideJapan, 1, CPoint(60, 50));
    CTF* stormbound = Add(kSideJapan, 2, CPoint(450, 300));
    CTF* behindLand = Add(kSideJapan, 3, CPoint(70, 50));
    m_world.m_values = {{worthless, 199}, {worthy, 200}, {stormbound, 500}, {behindLand, 300}};
    m_world.m_Weather.m_anCode[CWeather::GetZone(CPoint(450, 300))] = kWeatherHeavyRain;
    // Makes the sea route to this fleet count as blocked, so that it passes the worth filter and
    // falls at the next one.
    m_world.BlockFrom(CPoint(70, 50));

    auto list = ListOf({worthless, worthy, stormbound, behindLand});
    list->RemoveUnworthyTargets();
    EXPECT_EQ(Items(*list), (std::vector<CObject*>{worthy, behindLand}));
    list->RemoveUnreachableBySea(CPoint(0, 0));
    EXPECT_EQ(Items(*list), (std::vector<CObject*>{worthy}));
    list->RemoveAtPosition(CPoint(60, 50));
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(m_fleets.GetSize(), 4); // the fleets themselves stay
}

// By distance, the two fleets 3 cells away tie. By value, the two worth 40 tie, although one is 3
// and the other 8 cells away, so distance plays no part there.
TEST_F(TFArrayTest, NearestTargetBreaksTiesWithOneDraw) {
    CTF* five = Add(kSideJapan, 0, CPoint(105, 100));
    CTF* threeA = Add(kSideJapan, 1, CPoint(100, 103));
    CTF* threeB = Add(kSideJapan, 2, CPoint(97, 100));
    CTF* eight = Add(kSideJapan, 3, CPoint(100, 92));
    m_world.m_values = {{five, 0}, {threeA, 40}, {threeB, 0}, {eight, 40}};
    auto list = ListOf({five, threeA, threeB, eight});
    struct Case {
        int byValue;
        std::vector<CTF*> tied;
    } cases[] = {{0, {threeA, threeB}}, {1, {threeA, eight}}};
    for (const Case& c : cases) {
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            // Draws the expected fleet first, then seeds again so that the call sees the same
            // random sequence. This ties the test to the order of the candidates in the list as
            // well as to the way the draw is made.
            SeedRandom(seed);
            CTF* expected = c.tied[static_cast<size_t>(RandomBelow(static_cast<int>(c.tied.size())))];
            SeedRandom(seed);
            EXPECT_EQ(list->ChooseNearestTarget(CPoint(100, 100), c.byValue), expected) << c.byValue << " " << seed;
        }
    }
    // Worth nothing, all of them tie; a score of -1 takes no part.
    m_world.m_values = {{five, 0}, {threeA, -1}, {threeB, 0}, {eight, 0}};
    const std::vector<CTF*> zeros{five, threeB, eight};
    for (unsigned seed : {7u, 8u, 9u}) {
        SeedRandom(seed);
        CTF* expected = zeros[static_cast<size_t>(RandomBelow(3))];
        SeedRandom(seed);
        EXPECT_EQ(list->ChooseNearestTarget(CPoint(100, 100), 1), expected) << seed;
    }
    // Nothing to choose from: no draw either.
    CTFArray empty;
    // Notes the first number after the seed, then checks that it is still the next one after the
    // call. An extra draw would shift every later random result.
    SeedRandom(11);
    const int untouched = RandomBelow(1000);
    SeedRandom(11);
    EXPECT_EQ(empty.ChooseNearestTarget(CPoint(0, 0), 0), nullptr);
    EXPECT_EQ(RandomBelow(1000), untouched);
}

// The interceptor has firepower 10 and a radius of 30. Twice its firepower, 20, is already too
// strong, and distance 31 is too far while 30 is allowed. Of the two left, the carriers win with
// strength 20 against 10, although they have no guns and lie farther away.
TEST_F(TFArrayTest, InterceptionDropsTooStrongAndTooFarTargetsAndTakesTheStrongest) {
    CClass* battleship = m_world.MakeClass(kTypeBattleship);
    CClass* carrier = m_world.MakeClass(kTypeCarrier);
    CTF* tooStrong = Add(kSideJapan, 0, CPoint(110, 100));
    CTF* tooFar = Add(kSideJapan, 1, CPoint(131, 100));
    CTF* gunline = Add(kSideJapan, 2, CPoint(120, 100));
    CTF* carriers = Add(kSideJapan, 3, CPoint(130, 100));
    for (int i = 0; i < 2; ++i)
        m_world.AddShip(battleship, tooStrong); // firepower 20, twice the interceptor's
    m_world.AddShip(battleship, tooFar);
    m_world.AddShip(battleship, gunline);
    for (int i = 0; i < 2; ++i)
        m_world.AddShip(carrier, carriers); // no guns, but worth two ships

    CheckFlags[CFUSASEASAIL] = 1;
    TraceCapture trace(TraceCapture::Keep::TextLines);
    auto list = ListOf({tooStrong, tooFar, gunline, carriers});
    EXPECT_EQ(list->ChooseInterceptTarget(CPoint(100, 100), 10, 30), carriers);
    const std::vector<std::string> traced = trace.ChannelLines();
    // The choice also narrows the caller's list: rejected targets are gone from it afterwards.
    EXPECT_EQ(Items(*list), (std::vector<CObject*>{gunline, carriers}));
    const std::vector<std::string> lines{
        "14:  迎撃目標決定処理 迎撃艦隊火力10",
        "14:    目標日本軍第1艦隊 火力20 兵力20 距離10",
        "14:      火力２倍以上で除外",
        "14:    目標日本軍第2艦隊 火力10 兵力10 距離31",
        "14:      航続半径外で除外",
        "14:    目標日本軍第3艦隊 火力10 兵力10 距離20",
        "14:    目標日本軍第4艦隊 火力0 兵力20 距離30",
    };
    EXPECT_EQ(traced, lines);

    CheckFlags[CFUSASEASAIL] = 0;
    // When the filters leave nothing, the result is null and the list is empty.
    auto hopeless = ListOf({tooStrong});
    EXPECT_EQ(hopeless->ChooseInterceptTarget(CPoint(100, 100), 10, 30), nullptr);
    EXPECT_TRUE(hopeless->IsEmpty());
}

// Number 57 is held just by an Allied fleet in port and a Japanese one, neither of which blocks
// it. As the other numbers are taken at sea, the answer is 57 whatever the seed.
TEST_F(TFArrayTest, FreeAlliedNumbersIgnoreFleetsInPortAndJapaneseOnes) {
    for (int n = 0; n < kForceNumberCount; ++n)
        if (n != 57) Add(kSideAllied, n);
    Add(kSideAllied, 57, CPoint(1, 1), &m_port);
    Add(kSideJapan, 57);
    for (unsigned seed : {1u, 99u, 12345u}) {
        SeedRandom(seed);
        EXPECT_EQ(m_fleets.PickFreeAlliedNumber(), 57) << seed;
    }
    // With every number taken at sea there is nothing to draw.
    Add(kSideAllied, 57);
    SeedRandom(5);
    const int untouched = RandomBelow(1000);
    SeedRandom(5);
    EXPECT_EQ(m_fleets.PickFreeAlliedNumber(), -1);
    EXPECT_EQ(RandomBelow(1000), untouched);
}

// The first argument is the trace channel and the second the indent in spaces. Display names are
// used, so an Allied fleet appears merely as an enemy fleet while names are hidden.
TEST_F(TFArrayTest, TraceListNamesEveryFleet) {
    Add(kSideJapan, 0);
    Add(kSideAllied, 4);
    m_world.m_bShowNames = false;
    TraceCapture trace(TraceCapture::Keep::TextLines);
    m_fleets.TraceList(3, 2);
    EXPECT_EQ(trace.ChannelLines(), (std::vector<std::string>{"3:  日本軍第1艦隊", "3:  敵艦隊"}));
}

} // namespace
