// A force's move on the main map without a window: the typhoon warning and damage, the sighting
// reports, meetings at sea and under it, port entry at the end of the route, the Allied orders
// there, and a move that never runs past its route's last point.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/ForceMover.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/History.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

constexpr int kTypeCruiser = 7;
constexpr int kTypeDestroyer = 16;
constexpr int kTypeSubmarine = 22;

// What the move asked of its window, in order, and the answers the test gives.
class RecordingHost : public IForceMoveHost {
public:
    // The refuelling test compares this whole list, so a new entry in any callback changes its
    // expected order. Attack orders, air strikes and battles are left out of it and kept in the
    // vectors below.
    std::vector<std::string> calls;
    // Nothing ever fires. The flag only lets HasMoveTimer answer in line with the last start or
    // stop, while the fixture's Move takes the steps itself.
    bool timer = false;
    // Move stops stepping once this is above 0. A test that moves a second force must set it back
    // to 0 first, or the loop takes no step at all.
    int moveOvers = 0;
    // The one answer given to both the air-strike form and the attack order: 0 fights, 1 holds
    // back, 2 evades.
    int attackOrder = 0;
    int subIntent = 0;
    // When false the battle is still recorded but the switch reports failure, so the mover has to
    // finish the meeting by itself.
    bool battleOpens = true;
    // Battle screens that opened and took the move over.
    int takeovers = 0;
    // Shared by both kinds of battle. For a submarine battle kind holds the detected value and day
    // holds the weather, while rounds and side are 0.
    struct Battle {
        CBasePoint* a;
        CBasePoint* b;
        int kind, rounds, day, side;
    };
    std::vector<Battle> seaBattles;
    std::vector<Battle> subBattles;
    // One entry for each question put to the player, in order: 1 for the air-strike form and 0 for
    // the order itself.
    std::vector<int> attackOrderForms;
    bool strikeLaunches = false;
    struct Strike {
        CTF* striker;
        CTF* target;
        // Lets a test compare the whole strikes vector with the expected one in a single
        // EXPECT_EQ.
        bool operator==(const Strike&) const = default;
    };
    std::vector<Strike> strikes;

    void StopMoveTimer() override {
        calls.emplace_back("stop");
        timer = false;
    }
    bool HasMoveTimer() const override { return timer; }
    void StartMoveTimer(bool unseen) override {
        calls.emplace_back(unseen ? "start unseen" : "start");
        timer = true;
    }
    void PostUnseenStep() override { calls.emplace_back("unseen step"); }
    void RepaintNow() override {}
    void InvalidateMap() override { calls.emplace_back("invalidate"); }
    void BlinkMarker(CBasePoint* object) override { calls.emplace_back(object ? "blink" : "unblink"); }
    void PostMoveOver() override {
        calls.emplace_back("72");
        ++moveOvers;
    }
    int AskAttackOrder(CTF*, CTF*, int, int airStrike) override {
        attackOrderForms.push_back(airStrike);
        return attackOrder;
    }
    void RunSeaSupply(CTF*) override { calls.emplace_back("sea supply"); }
    int AskSubmarineIntent(CSF*, CTF*, int) override {
        calls.emplace_back("submarine dialog");
        return subIntent;
    }
    // The carrier strikes the meeting asked for (striker, target); one launched takes the move over.
    bool LaunchEncounterAirStrike(CTF* striker, CTF* target) override {
        strikes.push_back({striker, target});
        // Only a strike that was launched counts, because a change in this number is what ends the
        // loop in Move. A refused one leaves the move running.
        takeovers += strikeLaunches ? 1 : 0;
        return strikeLaunches;
    }
    bool SwitchToSeaBattle(CTF* mover, CTF* met, int outcome, int rounds, int day, int side) override {
        seaBattles.push_back({mover, met, outcome, rounds, day, side});
        takeovers += battleOpens ? 1 : 0;
        return battleOpens;
    }
    bool SwitchToSubmarineBattle(CTF* fleet, CSF* subs, int detected, int weather) override {
        // The fleet comes first and the submarines second, whichever of them was moving.
        subBattles.push_back({fleet, subs, detected, 0, weather, 0});
        takeovers += battleOpens ? 1 : 0;
        return battleOpens;
    }
};

class ForceMoverTest : public ::testing::Test {
protected:
    ForceMoverTest() {
        // A fixed seed makes the rolls the same on every run. Tests that depend on day or night
        // also force it with a check flag, so they do not rest on the sequence.
        SeedRandom(5);
        // The player sees the enemy's forces as "敵艦隊" and "敵潜水隊".
        doc.m_SinarioHeader.m_bShowEnemyNames = 0;
        // Two countries: the home waters an Allied force may be sent to.
        for (int i = 0; i < 2; ++i) {
            // Countries, bases, forces and ships are made with new and handed to the document; the
            // fixture never deletes them. Only the ship classes are owned here, through the vector
            // of unique pointers.
            auto* country = new CCountry;
            country->m_nDataId = i;
            country->m_strName = i == 0 ? "米本土" : "豪州";
            doc.m_CountryArray.Add(country);
        }
    }

    // The returned pointer stays good when the vector grows, since only the unique pointers are
    // moved and not the classes. In the meeting and interceptor tests upperSteps serves as a
    // ship's firepower.
    CClass* Class(int type, int speed, int upperSteps = 10) {
        auto made = std::make_unique<CClass>();
        made->m_nType = type;
        made->m_nSpeed = speed;
        made->m_nUpperSteps = upperSteps;
        made->m_nHullId = -1;
        made->m_nMaxFuel = 100;
        made->m_nFuelConsumption = 1;
        classes.push_back(std::move(made));
        return classes.back().get();
    }
    CShip* Ship(CClass* shipClass, CBasePoint* at, int side) {
        auto* ship = new CShip;
        // The class has to be set before InitFromClass, which fills the ship from it. The
        // location, state and side are set afterwards so that the test's values are the ones that
        // remain.
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        // This pointer alone places a ship in a fleet, submarine force or base here; the helpers
        // fill no list of ships on the force itself.
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nAllegiance = side;
        doc.AddShip(ship);
        return ship;
    }
    CBase* Base(const char* name, int side, CPoint at, int portSize) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_nSide = side;
        base->m_ptPosition = at;
        base->m_nPortSize = portSize;
        doc.m_BaseArray.Add(base);
        return base;
    }
    // A fleet at sea at the first point of its route, with ships of the class.
    CTF* Fleet(const char* name, int side, std::vector<CPoint> route, CClass* shipClass, int ships = 1) {
        auto* fleet = new CTF;
        fleet->m_strName = name;
        fleet->m_nSide = side;
        // The route must hold at least one point, as front() on an empty vector is undefined. A
        // single point makes a force that simply waits there, as the Allied fleets in the meeting
        // tests do.
        fleet->m_ptPosition = route.front();
        // Every fleet starts in the route mode. Tests that need an Allied order overwrite it after
        // this helper returns and before the move starts.
        fleet->m_nMoveMode = kMoveModeRoute;
        for (CPoint p : route)
            fleet->m_Move.AddPoint(p);
        doc.m_TFArray.Add(fleet);
        for (int i = 0; i < ships; ++i)
            Ship(shipClass, fleet, side);
        return fleet;
    }
    CSF* SubForce(const char* name, int side, std::vector<CPoint> route, CClass* shipClass) {
        auto* force = new CSF;
        force->m_strName = name;
        force->m_nSide = side;
        force->m_ptPosition = route.front();
        force->m_nMoveMode = kMoveModeRoute;
        for (CPoint p : route)
            force->m_Move.AddPoint(p);
        doc.m_SFArray.Add(force);
        Ship(shipClass, force, side);
        return force;
    }
    // Weather is kept by zone, so this changes the whole zone around the cell and not the cell
    // alone.
    void SetWeather(CPoint at, int code) { doc.m_Weather.m_anCode[CWeather::GetZone(at)] = code; }
    // A fleet that dissolves, goes home or is lost leaves this array. After such a move the tests
    // ask here and no longer read anything through the fleet pointer.
    bool HasFleet(const CTF* fleet) const { return doc.m_TFArray.IndexOfObject(fleet) >= 0; }

    // Begins the move and takes its steps, as the timer would, until it is over or a battle takes
    // over; every cell the force stood on is kept.
    void Move(CBasePoint* force) {
        force->BeginMove();
        mover.Start(force);
        // Compared with the count at the start and not with 0, so a test may move again after an
        // earlier battle. The count of finished moves has no such starting value and must be reset
        // by the test.
        const int takeovers = host.takeovers;
        // The limit of 1000 steps turns a move that never ends into a failed expectation instead
        // of a test that hangs.
        for (int i = 0; i < 1000 && host.moveOvers == 0 && host.takeovers == takeovers; ++i) {
            mover.Step();
            // The mover has no force any more once the fleet has dissolved or gone home in the
            // step just taken, so the pointer is checked before it is read.
            if (mover.GetMovingForce()) cells.push_back(mover.GetMovingForce()->GetPosition());
        }
    }
    std::vector<RecordedNotice> NoticesCaptioned(const char* caption) const {
        std::vector<RecordedNotice> found;
        // The caption must match exactly. Notices of meetings and of lost forces have an empty
        // one, so tests that look for a loss clear the earlier notices first.
        for (const RecordedNotice& n : notices.Notices())
            if (n.caption == caption) found.push_back(n);
        return found;
    }

    NoticeRecorder notices;
    CTamrelDoc doc;
    RecordingHost host;
    // Built from doc and host, so both must stay declared above it.
    CForceMover mover{doc, host};
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<CPoint> cells;
};

// ---- typhoons

TEST_F(ForceMoverTest, AFleetWarnedOfATyphoonThatSailsOnIsNotWarnedAgainAndTakesDamageOnce) {
    // The zone border lies between x = 99 and x = 100. The assertion below guards this, since in a
    // shared zone the fleet would already start inside the typhoon.
    const CPoint before(99, 40);
    const CPoint inside(100, 40);
    ASSERT_NE(CWeather::GetZone(before), CWeather::GetZone(inside));
    SetWeather(inside, kWeatherTyphoon);
    CTF* fleet = Fleet("第一艦隊", kSideJapan, {CPoint(96, 40), CPoint(104, 40)}, Class(kTypeCruiser, 30));
    // The question is whether to stop the move, so No means sailing on into the typhoon.
    notices.Answer(kNoticeNo);

    Move(fleet);

    const auto typhoon = NoticesCaptioned("台風");
    // One question and one damage report. A second warning or a second round of damage on the
    // cells after x = 100 would make it three.
    ASSERT_EQ(typhoon.size(), 2u);
    EXPECT_EQ(typhoon[0].style, 1);
    EXPECT_EQ(typhoon[0].text, CString("第一艦隊は\nこのまま移動を行うと台風に遭遇します\n移動を停止しますか？"));
    EXPECT_EQ(typhoon[1].style, 0);
    EXPECT_EQ(typhoon[1].text, CString("第一艦隊\n航行中台風に遭遇！\n各艦損傷せり"));
    EXPECT_TRUE(mover.IsTyphoonDamaged());
    EXPECT_EQ(fleet->GetPosition(), CPoint(104, 40));
    EXPECT_EQ(host.moveOvers, 1);
}

// Answering Yes leaves the fleet on x = 99, the last cell before the typhoon's zone. Its command
// counts as done, so stopping uses up the move, and the single notice is the question, with no
// damage report after it.
TEST_F(ForceMoverTest, AFleetThatStopsBeforeTheTyphoonEndsItsMoveOutsideIt) {
    SetWeather(CPoint(100, 40), kWeatherTyphoon);
    CTF* fleet = Fleet("第一艦隊", kSideJapan, {CPoint(96, 40), CPoint(104, 40)}, Class(kTypeCruiser, 30));
    notices.AnswerQuestions(kNoticeYes);

    Move(fleet);

    EXPECT_EQ(fleet->GetPosition(), CPoint(99, 40));
    EXPECT_TRUE(fleet->IsSeaCommandDone());
    EXPECT_FALSE(mover.IsTyphoonDamaged());
    EXPECT_EQ(NoticesCaptioned("台風").size(), 1u);
    EXPECT_EQ(host.moveOvers, 1);
}

// ---- the refuelling at sea

// A Japanese fleet at sea that sets out is offered the refuelling, or told why not: first without
// a ship carrying fuel, then in weather worse than 時化, then with an Allied fleet within 6 cells.
// The fleet's marker blinks while each box is open.
TEST_F(ForceMoverTest, AFleetSettingOutIsOfferedTheRefuellingOrToldWhyNot) {
    const struct Case {
        const char* what;
        bool tanker;
        int weather;
        // Set together with the bad weather and the missing tanker in one row, so that only the
        // first reason in the order may be told. The row with a tanker, rain and an enemy at 6
        // cells shows that weather comes before the enemy.
        int alliedCells;  // 0: no Allied fleet
        const char* told; // null: the question
    } cases[] = {
        {"fair", true, kWeatherFine, 0, nullptr},
        {"rough sea", true, kWeatherRoughSea, 0, nullptr},
        {"Allied fleet 7 cells off", true, kWeatherFine, 7, nullptr},
        {"no tanker in rain by the enemy", false, kWeatherRain, 6, "補給可能艦なし！洋上補給不可"},
        {"rain by the enemy", true, kWeatherRain, 6, "悪天候により洋上補給不可"},
        {"snow", true, kWeatherSnow, 0, "悪天候により洋上補給不可"},
        {"Allied fleet 6 cells off", true, kWeatherCloudy, 6, "敵艦隊近接中！洋上補給不可"},
    };
    CClass* cruiser = Class(kTypeCruiser, 30);
    int place = 0;
    for (const Case& c : cases) {
        // Each case far from the others, in a weather zone of its own.
        const CPoint at(50 + 100 * place++, 60);
        CTF* fleet = Fleet("第一艦隊", kSideJapan, {at, at + CPoint(10, 0)}, cruiser);
        if (c.tanker) {
            // The tanker has the cruiser's class too: the fuel in its cargo is what makes the
            // refuelling possible, not its type.
            CShip* tanker = Ship(cruiser, fleet, kSideJapan);
            // The list has to be created before m_pCargo is used on the next line.
            tanker->CreateCargoList(CCarryList::kMaxSlots);
            tanker->m_pCargo->AddAmount(tanker->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 500);
        }
        if (c.alliedCells) Fleet("敵艦隊", kSideAllied, {at + CPoint(0, c.alliedCells)}, cruiser);
        SetWeather(at, c.weather);
        notices.Clear();
        host.calls.clear();
        notices.Answer(kNoticeYes);

        fleet->BeginMove();
        // No step is taken: the question or the refusal belongs to Start, before the fleet has
        // left its first cell.
        mover.Start(fleet);

        // An assertion that ends the test, because the next line reads the first notice.
        ASSERT_EQ(notices.Count(), 1u) << c.what;
        const RecordedNotice& told = notices.Notices()[0];
        EXPECT_EQ(told.caption, CString("洋上補給")) << c.what;
        if (c.told) {
            EXPECT_EQ(told.style, 0) << c.what;
            EXPECT_EQ(told.text, CString(c.told)) << c.what;
            // The marker is switched off before the timer starts, so the blinking never runs on
            // into the move. A refusal does not stop the fleet from sailing.
            EXPECT_EQ(host.calls, (std::vector<std::string>{"blink", "unblink", "start"})) << c.what;
        } else {
            EXPECT_EQ(told.style, 1) << c.what;
            EXPECT_EQ(told.text, CString("第一艦隊\n洋上補給を実行しますか？")) << c.what;
            // After a Yes the supply runs between the closing of the box and the start of the
            // timer, so no step can be taken while it is under way.
            EXPECT_EQ(host.calls, (std::vector<std::string>{"blink", "unblink", "sea supply", "start"})) << c.what;
        }
    }
}

// Nobody is asked for a fleet in port, an Allied fleet or a submarine force.
TEST_F(ForceMoverTest, OnlyAJapaneseFleetAtSeaIsOfferedTheRefuelling) {
    CClass* cruiser = Class(kTypeCruiser, 30);
    CBase* base = Base("ﾄﾗｯｸ", kSideJapan, CPoint(60, 40), 3);
    CTF* inPort = Fleet("第一艦隊", kSideJapan, {CPoint(60, 40), CPoint(70, 40)}, cruiser);
    // Standing on the base's cell is not enough to be in port; the fleet needs the port base set
    // as well.
    inPort->SetPortBase(base);
    CTF* allied = Fleet("敵艦隊", kSideAllied, {CPoint(100, 80), CPoint(110, 80)}, cruiser);
    CSF* boats = SubForce("第一潜水隊", kSideJapan, {CPoint(150, 80), CPoint(160, 80)}, Class(kTypeSubmarine, 20));
    // The list's type is written out because the three pointers are of two different types and
    // none could be deduced from them.
    for (CBasePoint* force : std::initializer_list<CBasePoint*>{inPort, allied, boats}) {
        force->BeginMove();
        mover.Start(force);
    }
    EXPECT_EQ(notices.Count(), 0u);
}

// ---- the end of the route

TEST_F(ForceMoverTest, AFleetCannotEnterABaseWithoutAnchorage) {
    CBase* base = Base("ﾊﾟﾗｵ", kSideJapan, CPoint(60, 40), 0);
    CTF* fleet = Fleet("第一艦隊", kSideJapan, {CPoint(55, 40), CPoint(60, 40)}, Class(kTypeCruiser, 30));
    // The end of the route and the target are separate pointers. The first names the base to enter
    // on arrival, and the second must be cleared when the move is over.
    fleet->m_Move.m_pEnd = base;
    fleet->m_pTarget = base;

    Move(fleet);

    const auto port = NoticesCaptioned("入港");
    ASSERT_EQ(port.size(), 1u);
    EXPECT_EQ(port[0].text, CString("第一艦隊は\n泊地オーバーのため入港できません"));
    EXPECT_TRUE(HasFleet(fleet));
    // The fleet stops on the base's own cell yet stays at sea: it keeps its place in the document,
    // has no port base, and changes from the route mode to the operation mode.
    EXPECT_EQ(fleet->GetPortBase(), nullptr);
    EXPECT_EQ(fleet->GetPosition(), CPoint(60, 40));
    EXPECT_TRUE(fleet->IsSeaCommandDone());
    EXPECT_EQ(fleet->GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(fleet->m_pTarget, nullptr);
    EXPECT_EQ(host.moveOvers, 1);
}

// A port size of 2 leaves room for the single ship, so the question about dissolving takes the
// place of the refusal. On No the fleet stays whole and the base becomes its port.
TEST_F(ForceMoverTest, AFleetAtABaseWithRoomIsAskedWhetherToDissolveAndAnchorsOnNo) {
    CBase* base = Base("ﾊﾟﾗｵ", kSideJapan, CPoint(60, 40), 2);
    CTF* fleet = Fleet("第一艦隊", kSideJapan, {CPoint(55, 40), CPoint(60, 40)}, Class(kTypeCruiser, 30));
    fleet->m_Move.m_pEnd = base;
    notices.Answer(kNoticeNo);

    Move(fleet);

    const auto port = NoticesCaptioned("入港");
    ASSERT_EQ(port.size(), 1u);
    EXPECT_EQ(port[0].style, 1);
    // The cut counts bytes: twelve Japanese characters of two bytes each and two line breaks make
    // 26. The rest of the text is not compared.
    EXPECT_EQ(port[0].text.Left(26), CString("第一艦隊\nを解散しますか？\n"));
    EXPECT_TRUE(HasFleet(fleet));
    EXPECT_EQ(fleet->GetPortBase(), base);
}

TEST_F(ForceMoverTest, TheScenariosArrivalSettingDissolvesWithoutAsking) {
    CBase* base = Base("ﾊﾟﾗｵ", kSideJapan, CPoint(60, 40), 2);
    CTF* fleet = Fleet("第一艦隊", kSideJapan, {CPoint(55, 40), CPoint(60, 40)}, Class(kTypeCruiser, 30));
    // Fetched before the move because the fleet is gone afterwards. It is the only ship made, so
    // it has index 0.
    CShip* ship = static_cast<CShip*>(doc.m_ShipArray.GetAt(0));
    fleet->m_Move.m_pEnd = base;
    doc.m_SinarioHeader.m_bAutoPortEntry = 1;

    Move(fleet);

    EXPECT_TRUE(NoticesCaptioned("入港").empty());
    EXPECT_FALSE(HasFleet(fleet));
    // Dissolving removes only the fleet; its ship lives on with the base as its new location.
    EXPECT_EQ(ship->m_pLocation, base);
    EXPECT_EQ(mover.GetMovingForce(), nullptr);
    EXPECT_EQ(host.moveOvers, 1);
}

TEST_F(ForceMoverTest, AMoveNeverRunsPastTheLastPointOfItsRoute) {
    // The route turns a corner, 3 cells along x and then 2 along y, far less than the move could
    // cover. The bounds below catch a step past either leg, while the last recorded cell shows
    // that the end was reached.
    CTF* fleet =
        Fleet("第一艦隊", kSideJapan, {CPoint(50, 50), CPoint(53, 50), CPoint(53, 52)}, Class(kTypeCruiser, 30));
    Move(fleet);
    EXPECT_EQ(cells.back(), CPoint(53, 52));
    for (CPoint cell : cells) {
        EXPECT_GE(cell.x, 50);
        EXPECT_LE(cell.x, 53);
        EXPECT_GE(cell.y, 50);
        EXPECT_LE(cell.y, 52);
    }
    // Next turn, from the end of the route, the force stays where it is.
    host.moveOvers = 0;
    cells.clear();
    // Cleared by hand as a new turn would do, since the first move left the command marked as
    // done.
    fleet->m_bSeaCommandDone = 0;
    Move(fleet);
    // A move with nowhere left to go must still report its end, and only once.
    EXPECT_EQ(host.moveOvers, 1);
    for (CPoint cell : cells)
        EXPECT_EQ(cell, CPoint(53, 52));
}

// The fleet leaves the document in the move that reaches the end of its route, and its ship passes
// to the first country. The mover must let go of the fleet as well, hence the null moving force.
TEST_F(ForceMoverTest, AnAlliedFleetSentHomeFromABaseGoesToItsHomeCountry) {
    CBase* base = Base("ｽﾗﾊﾞﾔ", kSideAllied, CPoint(300, 300), 3);
    CTF* fleet = Fleet("連合軍第1艦隊", kSideAllied, {CPoint(300, 310), CPoint(300, 314)}, Class(kTypeCruiser, 30));
    CShip* ship = static_cast<CShip*>(doc.m_ShipArray.GetAt(0));
    fleet->m_nMoveMode = kMoveModeAlliedReturn;
    fleet->m_pDeparture = base;

    Move(fleet);

    EXPECT_FALSE(HasFleet(fleet));
    EXPECT_EQ(ship->m_pLocation, doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(mover.GetMovingForce(), nullptr);
    EXPECT_EQ(host.moveOvers, 1);
}

// ---- interceptors

// An Allied interceptor waits on its route's middle point for its Japanese target: it stops there
// when the target's firepower is twice its own or more, carriers and transports not counted on
// either side.
TEST_F(ForceMoverTest, AnInterceptorStopsOnItsMiddlePointBeforeATargetOfTwiceItsFirepower) {
    constexpr int kTypeCarrier = 1;
    constexpr int kTypeBattleship = 4;
    constexpr int kTypeLargeTransport = 12;
    struct Ships {
        int type, upperSteps;
    };
    struct Case {
        const char* what;
        std::vector<Ships> interceptor, target;
        bool stops;
    };
    // Against the interceptor's 10 the limit is 20. In the third case 12 counts and the 80 of the
    // carrier and transport do not; with them the total of 92 would stop it. In the fourth the
    // interceptor's own 40 is left out; at 50 it would need a target of 100 to stop.
    const Case cases[] = {
        {"twice", {{kTypeCruiser, 10}}, {{kTypeBattleship, 20}}, true},
        {"just under twice", {{kTypeCruiser, 10}}, {{kTypeBattleship, 19}}, false},
        {"the target's carriers and transports",
         {{kTypeCruiser, 10}},
         {{kTypeBattleship, 12}, {kTypeCarrier, 40}, {kTypeLargeTransport, 40}},
         false},
        {"the interceptor's carrier", {{kTypeCruiser, 10}, {kTypeCarrier, 40}}, {{kTypeBattleship, 20}}, true},
    };
    int row = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTF* interceptor = Fleet("連合軍第1艦隊", kSideAllied, {CPoint(100, row), CPoint(103, row), CPoint(300, row)},
                                 Class(c.interceptor[0].type, 30, c.interceptor[0].upperSteps));
        // The first entry of each list has already become the fleet's ship above, so this starts
        // at 1. The target's loop below does the same.
        for (size_t i = 1; i < c.interceptor.size(); ++i)
            Ship(Class(c.interceptor[i].type, 30, c.interceptor[i].upperSteps), interceptor, kSideAllied);
        interceptor->m_nMoveMode = kMoveModeAlliedIntercept;
        // The target lies off the route, out of any meeting; the route's end lies beyond this turn's reach.
        CTF* target =
            Fleet("第一艦隊", kSideJapan, {CPoint(150, row + 20)}, Class(c.target[0].type, 30, c.target[0].upperSteps));
        for (size_t i = 1; i < c.target.size(); ++i)
            Ship(Class(c.target[i].type, 30, c.target[i].upperSteps), target, kSideJapan);
        interceptor->m_pTarget = target;
        // The finished move of the case before would otherwise keep Move from taking a single
        // step.
        host.moveOvers = 0;

        Move(interceptor);

        EXPECT_EQ(host.moveOvers, 1);
        if (c.stops) {
            EXPECT_EQ(interceptor->GetPosition(), CPoint(103, row));
            // Stopping gives the target up and ends the command. An interceptor that sails on, as
            // below, keeps both its row and its target.
            EXPECT_EQ(interceptor->m_pTarget, nullptr);
            EXPECT_TRUE(interceptor->IsSeaCommandDone());
        } else {
            EXPECT_GT(interceptor->GetPosition().x, 103);
            EXPECT_EQ(interceptor->GetPosition().y, row);
            EXPECT_EQ(interceptor->m_pTarget, target);
        }
        // Fleets of earlier cases stay on the map, so each case moves down to rows of its own.
        row += 30;
    }
}

// ---- sightings

class SightingTest : public ForceMoverTest {
protected:
    // An Allied fleet 14 cells north of a Japanese fleet whose patrols reach 20 cells: seen, but
    // too far to meet. The base lies 20 cells south of it, or far beyond 10,000 km.
    void Sight(CPoint basePosition) {
        CClass* shipClass = Class(kTypeCruiser, 30);
        // The route has one point, so the enemy stays at (20, 10) and the distances to the
        // Japanese fleet and the base follow from the test's own numbers.
        enemy = Fleet("米第1艦隊", kSideAllied, {CPoint(20, 10)}, shipClass);
        enemy->m_nMoveMode = kMoveModeAlliedIntercept;
        CTF* japanese = Fleet("第一艦隊", kSideJapan, {CPoint(20, 24), CPoint(20, 26)}, shipClass);
        // The distance of 14 cells lies within this radius of 20, which is what makes the enemy
        // seen.
        japanese->m_nPatrolRadius = 20;
        Base("ﾄﾗｯｸ", kSideNeutral, basePosition, 0);
        Move(japanese);
    }
    CTF* enemy = nullptr;
};

// The direction is read from the base to the fleet: the base at (20, 30) has the fleet at (20, 10)
// to its north. Twenty cells give 320 km, or 16 km to a cell. The Japanese fleet takes more than
// one step in range, yet only one notice appears.
TEST_F(SightingTest, ASightedFleetIsPlacedByTheNearestBase) {
    Sight(CPoint(20, 30));
    const auto found = NoticesCaptioned("敵発見！");
    ASSERT_EQ(found.size(), 1u) << "reported once a move";
    EXPECT_EQ(found[0].text, CString("ﾄﾗｯｸ北方320km地点に敵艦隊出現！"));
    EXPECT_EQ(enemy->m_bSightingReported, 1);
}

// Along x alone the base is 779 cells away, about 12,460 km at 16 km to a cell. The text says 敵艦隊
// and not the fleet's real name because the fixture has switched enemy names off.
TEST_F(SightingTest, WithNoBaseWithin10000KmTheFleetIsNamed) {
    Sight(CPoint(799, 499));
    const auto found = NoticesCaptioned("敵発見！");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, CString("敵艦隊発見せり！"));
}

// ---- meetings at sea

class SeaMeetingTest : public ForceMoverTest {
protected:
    // The Japanese fleet sails east at the Allied fleet, which waits 5 cells ahead.
    void Meet(int japaneseUpper, int alliedUpper, int japaneseSpeed = 30, int alliedSpeed = 30, int row = 100) {
        // Speed and firepower come from a class made for each fleet. The Japanese fleet is the one
        // that moves, so it is the mover in the battles and the target of the other's strike.
        japanese = Fleet("第一艦隊", kSideJapan, {CPoint(100, row), CPoint(110, row)},
                         Class(kTypeCruiser, japaneseSpeed, japaneseUpper));
        allied = Fleet("米第1艦隊", kSideAllied, {CPoint(105, row)}, Class(kTypeCruiser, alliedSpeed, alliedUpper));
        allied->m_nMoveMode = kMoveModeAlliedIntercept;
        Move(japanese);
    }
    CTF* japanese = nullptr;
    CTF* allied = nullptr;
};

TEST_F(SeaMeetingTest, HoldingBackAgainstHoldingBackIsNoBattleAndTheMoveGoesOn) {
    ScopedCheckFlag day(CFDAYFIX);
    host.attackOrder = 1;
    // 35 against 20: the Allied 30 does not reach 35, and 35 is under twice 20.
    Meet(35, 20);
    EXPECT_TRUE(host.seaBattles.empty());
    EXPECT_EQ(japanese->m_nEncounterChoice, 1);
    EXPECT_EQ(allied->m_nEncounterChoice, 1);
    EXPECT_TRUE(allied->IsEncountered());
    // A meeting without a battle must leave no history entry open behind it.
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(japanese->GetPosition(), CPoint(110, 100));
    EXPECT_EQ(host.moveOvers, 1);
    // By day the air-strike form comes first, then the order.
    EXPECT_EQ(host.attackOrderForms, (std::vector<int>{1, 0}));
}

// The margin is the pursuer's speed less that of the pursued: 10 - 30 = -20 gives the least of 6
// rounds, 19 - 20 = -1 gives 12, and 27 - 10 = 17 gives the most, 18. The Allied 20 against 10 is
// well over the limit for a fight.
TEST_F(SeaMeetingTest, APursuitLastsByTheSpeedMarginOfThePursuer) {
    ScopedCheckFlag day(CFDAYFIX);
    struct Case {
        int japaneseSpeed, alliedSpeed;
        int rounds;
    } cases[] = {{30, 10, 6}, {20, 19, 12}, {10, 27, 18}};
    int row = 100;
    for (const Case& c : cases) {
        // The Japanese evade; the Allies, strong enough, fight: the Allies pursue. Each pair
        // meets on its own row, far from the others.
        host.attackOrder = 2;
        // Battles pile up over the cases, so each one checks that exactly one was added before it
        // reads the last.
        const size_t battlesBefore = host.seaBattles.size();
        host.moveOvers = 0;
        Meet(10, 20, c.japaneseSpeed, c.alliedSpeed, row);
        row += 30;
        ASSERT_EQ(host.seaBattles.size(), battlesBefore + 1) << c.rounds;
        const auto& battle = host.seaBattles.back();
        EXPECT_EQ(battle.kind, 1);
        EXPECT_EQ(battle.rounds, c.rounds) << "d = " << c.alliedSpeed - c.japaneseSpeed;
        EXPECT_EQ(battle.day, 1);
        ASSERT_NE(doc.m_HistoryArray.GetOpenEntry(), nullptr);
        // Closed here so that an open entry in the next case can only come from that case's own
        // meeting.
        doc.m_HistoryArray.CloseEntry();
    }
}

TEST_F(SeaMeetingTest, WithBothFixesOnTheMeetingIsANightEncounterBattle) {
    ScopedCheckFlag day(CFDAYFIX);
    ScopedCheckFlag night(CFNIGHTFIX);
    Meet(35, 20);
    ASSERT_EQ(host.seaBattles.size(), 1u);
    const auto& battle = host.seaBattles[0];
    EXPECT_EQ(battle.a, japanese);
    EXPECT_EQ(battle.b, allied);
    EXPECT_EQ(battle.kind, 0);
    EXPECT_EQ(battle.rounds, 19);
    EXPECT_EQ(battle.day, 0);
    EXPECT_EQ(battle.side, kSideJapan);
    // At night the player is asked neither for an air strike nor for an order, and the two fleets
    // go straight into the encounter battle.
    EXPECT_TRUE(host.attackOrderForms.empty());
    const auto met = NoticesCaptioned("");
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].text, CString("第一艦隊、敵艦隊と遭遇"));
    // The move waits for the battle; back from it the fleet sails on.
    EXPECT_EQ(host.moveOvers, 0);
    // The battle left the move on hold. This call takes it up again and closes the history entry
    // that the meeting had opened.
    EXPECT_TRUE(mover.AfterBattleContinue());
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr);
}

// The battle is asked for once and refused. The mover then closes the history entry itself and
// sails on to the end of the route, where waiting for a return from the battle would leave the
// move stuck.
TEST_F(SeaMeetingTest, WithoutABattleScreenTheMeetingIsOverAndTheMoveGoesOn) {
    ScopedCheckFlag night(CFNIGHTFIX);
    host.battleOpens = false;
    Meet(35, 20);
    EXPECT_EQ(host.seaBattles.size(), 1u);
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(host.moveOvers, 1);
    EXPECT_EQ(japanese->GetPosition(), CPoint(110, 100));
}

// The strike splits the meeting in two. Until AfterAirStrikeContinue is called there is neither a
// battle nor the end of the move, and only the air-strike form has been shown. The second half
// asks for the order and opens the battle without offering another strike.
TEST_F(SeaMeetingTest, ACarrierStrikeByDayHoldsTheMoveAndBackFromItTheMeetingGoesOn) {
    ScopedCheckFlag day(CFDAYFIX);
    host.strikeLaunches = true;
    Meet(35, 20);
    // The fleet met strikes at the one that moves; nothing else happens until the strike is over.
    EXPECT_EQ(host.strikes, (std::vector<RecordingHost::Strike>{{allied, japanese}}));
    EXPECT_TRUE(host.seaBattles.empty());
    EXPECT_EQ(host.moveOvers, 0);
    EXPECT_EQ(host.attackOrderForms, (std::vector<int>{1}));
    // Back from it the two fleets meet by day: the order, then the encounter battle.
    EXPECT_TRUE(mover.AfterAirStrikeContinue());
    ASSERT_EQ(host.seaBattles.size(), 1u);
    EXPECT_EQ(host.seaBattles[0].a, japanese);
    EXPECT_EQ(host.seaBattles[0].b, allied);
    EXPECT_EQ(host.seaBattles[0].kind, 0);
    EXPECT_EQ(host.seaBattles[0].rounds, 19);
    EXPECT_EQ(host.seaBattles[0].day, 1);
    EXPECT_EQ(host.attackOrderForms, (std::vector<int>{1, 0}));
    EXPECT_NE(doc.m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(host.strikes.size(), 1u) << "one strike a meeting";
}

TEST_F(SeaMeetingTest, AFleetLostToTheStrikeIsRemovedAndTheMoveEnds) {
    ScopedCheckFlag day(CFDAYFIX);
    host.strikeLaunches = true;
    Meet(35, 20);
    ASSERT_EQ(host.strikes.size(), 1u);
    // Stands for the entry that the strike itself would have opened, so the test can see that the
    // mover closes it.
    doc.m_HistoryArray.AddEntry(CHistory::kSeaBattle, allied);
    CShipArray lost;
    // Removing every ship but leaving the fleet in the document is the state the strike would
    // leave. Clearing the fleet away is the mover's part.
    doc.m_ShipArray.CollectShipsAt(japanese, &lost);
    doc.RemoveShips(lost);
    // The notice of the meeting has the same empty caption as the notice of the loss and would be
    // counted with it.
    notices.Clear();
    EXPECT_TRUE(mover.AfterAirStrikeContinue());
    EXPECT_FALSE(HasFleet(japanese));
    EXPECT_TRUE(host.seaBattles.empty());
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr) << "the strike's entry is closed";
    const auto lostText = NoticesCaptioned("");
    ASSERT_EQ(lostText.size(), 1u);
    EXPECT_EQ(lostText[0].text, CString("第一艦隊全滅！"));
    EXPECT_EQ(host.moveOvers, 1);
    EXPECT_FALSE(mover.AfterAirStrikeContinue()) << "no move is under way any more";
}

// As after a lost air strike, but by way of the battle: the mover finds its own fleet without
// ships, removes it, tells the player and ends the move. With no force left, a second call has
// nothing to continue and returns false.
TEST_F(SeaMeetingTest, AFleetLostInTheBattleIsRemovedAndTheMoveEnds) {
    ScopedCheckFlag night(CFNIGHTFIX);
    Meet(35, 20);
    ASSERT_EQ(host.seaBattles.size(), 1u);
    CShipArray lost;
    doc.m_ShipArray.CollectShipsAt(japanese, &lost);
    doc.RemoveShips(lost);
    notices.Clear();
    EXPECT_TRUE(mover.AfterBattleContinue());
    EXPECT_FALSE(HasFleet(japanese));
    const auto lostText = NoticesCaptioned("");
    ASSERT_EQ(lostText.size(), 1u);
    EXPECT_EQ(lostText[0].text, CString("第一艦隊全滅！"));
    EXPECT_EQ(host.moveOvers, 1);
    EXPECT_FALSE(mover.AfterBattleContinue()) << "no move is under way any more";
}

// The fleet waits 2 cells ahead on the submarines' route. The player's answer 0 means attack and
// is stored as the force's encounter choice. The fleet is passed first although the submarines are
// moving, and the history entry stays open while the battle runs.
TEST_F(ForceMoverTest, AJapaneseSubmarineForceMeetingAFleetAsksThePlayerAndAttacks) {
    CSF* subs = SubForce("第一潜水隊", kSideJapan, {CPoint(200, 100), CPoint(210, 100)}, Class(kTypeSubmarine, 20));
    CTF* fleet = Fleet("米第1艦隊", kSideAllied, {CPoint(202, 100)}, Class(kTypeDestroyer, 30));
    fleet->m_nMoveMode = kMoveModeAlliedIntercept;
    host.subIntent = 0;

    Move(subs);

    ASSERT_EQ(host.subBattles.size(), 1u);
    EXPECT_EQ(host.subBattles[0].a, fleet);
    EXPECT_EQ(host.subBattles[0].b, subs);
    EXPECT_EQ(subs->m_nEncounterChoice, 0);
    const auto met = NoticesCaptioned("");
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].text, CString("第一潜水隊、敵艦隊と遭遇！"));
    const CHistory* entry = doc.m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
}

} // namespace
