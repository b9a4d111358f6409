// A base changing hands, with the messages the player is told, and public order with its
// uprisings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseOwnerServices.h"
#include "model/BasePointArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/model/FakeKind.h"
#include "tests/support/NoticeRecorder.h"

namespace {

// A string literal cannot be a template argument itself, so the name sits in a named constexpr
// array that the template can refer to.
constexpr char kTFName[] = "CTF";
using FakeFleet = fakes::FakeKind<kTFName>;

// The document's side of an owner change, over a real ship array, recording what it was asked.
class RecordingWorld : public IBaseOwnerServices {
public:
    // AddShip hands over ships made with new and nothing in the fixture deletes them again, so the
    // array is marked as their owner.
    RecordingWorld() { ships.m_bOwnsElements = 1; }
    CShipArray& GetShips() override { return ships; }
    // The sum makes the answer depend on the side asked for. ACaptureClearsWhatTheOldOwnerHeld
    // expects a morale of 10, which is the answer for side 0.
    int GetBaseMorale(int side) const override { return 10 + side; }
    // The three cancelling calls share one list of texts, each with the base's name. One
    // comparison of the list therefore checks which calls came, for which base and in what order.
    void CancelRailwaysAt(CBase& base) override { calls.push_back("railways " + Name(base)); }
    void RemovePatrolOf(CBase& base) override { calls.push_back("patrol " + Name(base)); }
    void RemoveTransportOf(CBase& base) override { calls.push_back("transport " + Name(base)); }
    // The checks sit inside the callback, so they run for every lost ship in whichever test sinks
    // one. A ship must be reported with cause 4 while its state is still the one from before the
    // sinking; the name is copied because the ship is deleted later.
    void RecordLostShip(CShip& ship, int cause) override {
        lost.push_back(ship.m_strOwnName.GetString());
        EXPECT_EQ(cause, 4);
        EXPECT_NE(ship.m_nState, kShipStateSunk) << "recorded before it sinks";
    }
    // The state has to be noted before RemoveAndDelete, since the ship no longer exists
    // afterwards. Together with the check in RecordLostShip this pins the order: record the loss,
    // mark as sunk, remove.
    void RemoveShip(CShip* ship) override {
        removedStates.push_back(ship->m_nState);
        ships.RemoveAndDelete(ship);
    }
    // Filters like a document would, keeping the order of the list, so a test can mix forces of
    // both sides and see that just the loser's are considered.
    void CollectForcesBySide(int side, CBasePointArray& out) override {
        for (CBasePoint* force : forces)
            if (force->GetSide() == side) out.Add(force);
    }
    // The pointer is noted and nothing more: the forces are local variables of the test, so they
    // must not be deleted here, and the list they came from stays as it was.
    void RemoveForce(CBasePoint* force) override { removedForces.push_back(force); }
    void RemoveSovietShips(int all) override { calls.push_back("soviet " + std::to_string(all)); }
    void RemoveEmptyForces() override { calls.push_back("empty forces"); }

    // The result is a std::string with its own characters, so a recorded call does not depend on
    // the base's name staying alive or unchanged.
    static std::string Name(CBasePoint& point) { return point.GetDisplayName().GetString(); }

    CShipArray ships;
    std::vector<CBasePoint*> forces;
    std::vector<std::string> calls;
    std::vector<std::string> lost;
    std::vector<int> removedStates;
    std::vector<CBasePoint*> removedForces;
};

// Each test gets a fresh Allied base, a world that records the requests made to it, and a recorder
// for the message boxes. A test fills the base and the ship array, calls one owner change with the
// world, and then compares the base, the world's lists and the boxes.
class BaseCaptureTest : public ::testing::Test, public BaseRulesFixture {
protected:
    BaseCaptureTest() { m_classes.m_bOwnsElements = 1; }

    // Makes a new class on every call, even for a type that already exists. Tests may therefore
    // call it again just to ask for a type's name.
    CClass* ClassOf(int shipType) {
        auto* c = new CClass;
        c->m_nType = shipType;
        m_classes.Add(c);
        return c;
    }
    // Places a ship by pointing its location at a base or at a force; the location is how the
    // tests tell ships in this port from ships elsewhere. The expected messages show the text
    // given as the name, which goes into the own name while the name id is -1.
    CShip* AddShip(const char* name, int shipType, CBasePoint* at, int state = kShipStateNotMoved) {
        auto* ship = new CShip;
        ship->m_strOwnName = name;
        ship->m_nNameId = -1;
        ship->m_pClass = ClassOf(shipType);
        ship->m_pLocation = at;
        ship->m_nState = state;
        world.ships.Add(ship);
        return ship;
    }

    // What the player was told, in order.
    const std::vector<RecordedNotice>& Boxes() const { return m_told.Notices(); }

    NoticeRecorder m_told;
    // Declared before the world, so it is destroyed after it: the ships in the world's array point
    // to classes held here.
    CClassArray m_classes;
    RecordingWorld world;
    // Starts on the Allied side, so a capture by Japan is a real change of owner.
    CBase& base = *MakeBase("ﾗﾊﾞｳﾙ", kSideAllied);
};

// Predicts the draw by running the same generator from the same seed, then compares the factory,
// the airfield and the message with the prediction.
TEST_F(BaseCaptureTest, ACaptureWrecksTheFactoryByADrawAndTellsThePlayer) {
    struct Case {
        const char* what;
        bool keep, skipAll, skipFactory;
        int tenthsBase; // added to the draw's tens; -1: the factory is not touched
        int airfield;
    };
    const Case cases[] = {
        {"taken without care: 10-50 % stay", false, false, false, 1, 30},
        {"taken with care: 60-100 % stay", true, false, false, 6, 30},
        {"the factory is left alone", false, false, true, -1, 30},
        {"airfield and factory are left alone", false, true, false, -1, 120},
    };
    for (const Case& c : cases) {
        for (unsigned seed : {1u, 5u, 9u, 17u, 23u}) {
            SCOPED_TRACE(testing::Message() << c.what << " seed " << seed);
            CBase& b = *MakeBase("工業地", kSideAllied);
            b.m_nFactory = 0;
            b.m_nFactoryScale = 100;
            b.m_nAirfield = 120;
            SeedRandom(seed);
            // RandomBelow(50) / 10 is a whole number from 0 to 4. A draw of 37 gives 3; without
            // care that makes 3 + 1 = 4 tenths, so 40 of 100 stay, and with care 3 + 6 = 9 tenths,
            // so 90 stay.
            const int after = c.tenthsBase < 0 ? 100 : 100 * (RandomBelow(50) / 10 + c.tenthsBase) / 10;
            // Seeding again rewinds the generator, so Capture draws the number that was used for
            // the prediction. Any extra draw before it inside Capture would break the match.
            SeedRandom(seed);
            // The recorder is shared by all cases and seeds, so boxes from the previous round have
            // to go before the count is checked.
            m_told.Clear();
            b.Capture(kSideJapan, c.keep, c.skipAll, c.skipFactory, world);
            EXPECT_EQ(b.m_nFactoryScale, after);
            EXPECT_EQ(b.m_nAirfield, c.airfield);
            // A box is due when the figure changed. With care, a draw from 40 to 49 gives ten
            // tenths, so the factory keeps its 100 and the player is told nothing.
            ASSERT_EQ(Boxes().size(), after != 100 ? 1u : 0u);
            if (!Boxes().empty()) {
                CString text;
                text.Format("占領により製鉄所工場生産力低下\n100 → %d", after);
                EXPECT_EQ(Boxes()[0].caption, "占領");
                EXPECT_EQ(Boxes()[0].text, text);
            }
        }
    }
}

// Fills the base with one of everything the old owner could leave behind, then captures it with
// the factory skipped, so that no factory damage mixes into the result.
TEST_F(BaseCaptureTest, ACaptureClearsWhatTheOldOwnerHeld) {
    CAir* type = MakeAir("B-17", kAirRoleBomber);
    AddAir(base, type, 5, 5);
    Load(base.m_CorpsList, {{guard, 30, 0}});
    base.m_nFortification = 200;
    base.m_nPublicOrder = 90;
    base.SetScouted(1);
    base.AddStock(kMaterialFuel, CBase::kNotMoved, 500);
    base.AddStock(kMaterialIron, CBase::kMoved, 70);
    base.m_bConfusion = 1;
    base.m_nConstruction = 1;
    base.m_nPatrolRadius = 8;

    base.Capture(kSideJapan, true, false, true, world);

    EXPECT_EQ(base.GetSide(), kSideJapan);
    EXPECT_EQ(base.m_nFortification, 0);
    EXPECT_EQ(base.m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(base.m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    // Order is set to a fixed 50 rather than lowered by a step: it stood at 90 before.
    EXPECT_EQ(base.m_nPublicOrder, 50);
    EXPECT_FALSE(base.IsScouted());
    // Goes through all materials, not just the fuel and iron stocked above, and adds both halves,
    // so a stock left among the moved goods would show too.
    for (int m = 0; m < kMaterialCount; ++m)
        EXPECT_EQ(base.GetStock(m, CBase::kBoth), 0) << m;
    EXPECT_EQ(base.m_bConfusion, 0);
    EXPECT_EQ(base.m_nMorale, 10);
    EXPECT_EQ(base.m_nConstruction, 0);
    EXPECT_EQ(base.m_nPatrolRadius, 0);
    // The order counts as well: railways, then patrol, then transport. The exact comparison also
    // shows that this base triggers none of the Soviet calls.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"railways ﾗﾊﾞｳﾙ", "patrol ﾗﾊﾞｳﾙ", "transport ﾗﾊﾞｳﾙ"}));
}

// The 23 ships have to fill three boxes of 10, 10 and 3 lines, with the ships in the order in
// which they were added.
TEST_F(BaseCaptureTest, ShipsInPortGoDownAndTheLargeOnesAreReportedTenToABox) {
    std::vector<std::string> names;
    for (int i = 0; i < 23; ++i) {
        names.push_back("艦" + std::to_string(i));
        // The types run from 4 to 11 and start again: ship 7 is of type 11, ship 8 of type 4
        // again.
        AddShip(names.back().c_str(), 4 + i % 8, &base); // 戦艦 to 海防巡洋艦
    }
    base.Capture(kSideJapan, false, true, true, world);

    ASSERT_EQ(Boxes().size(), 3u);
    for (size_t box = 0; box < 3; ++box) {
        CString expected;
        // The upper limit stops at 23 for the last box, which covers ships 20 to 22.
        for (size_t i = box * 10; i < std::min<size_t>(23, box * 10 + 10); ++i) {
            CClass* c = ClassOf(4 + static_cast<int>(i) % 8);
            CString type;
            c->GetTypeShortName(type);
            // The line break goes in front of each line but the first, so a box does not end in an
            // empty line.
            if (!expected.IsEmpty()) expected += "\n";
            expected += type + names[i].c_str() + "沈没！";
        }
        EXPECT_EQ(Boxes()[box].caption, "占領");
        EXPECT_EQ(Boxes()[box].text, expected) << box;
    }
    EXPECT_EQ(world.ships.GetSize(), 0);
    EXPECT_EQ(world.lost.size(), 23u);
    // One entry for each of the 23 ships, and each was already marked as sunk when it was handed
    // over for removal.
    EXPECT_EQ(world.removedStates, std::vector<int>(23, kShipStateSunk));
}

// Separates three outcomes: ships that sink with a line in the box, ships that sink silently, and
// ships the capture leaves alone.
TEST_F(BaseCaptureTest, SmallShipsSubmarinesAndMerchantShipsSinkWithoutALine) {
    CBase& elsewhere = *MakeBase("遠方", kSideAllied);
    AddShip("長門", 4, &base);
    AddShip("雪風", 16, &base);
    AddShip("伊58", 22, &base);
    AddShip("氷川丸", 25, &base);
    AddShip("隼鷹", 27, &base); // an auxiliary carrier is a merchant hull
    // A ship in dock is lost with the base and gets its line like the others. Neutralise differs
    // here, as it spares docked ships.
    AddShip("大和", 4, &base, kShipStateInDock);
    // Already sunk, so it must be neither recorded nor removed a second time; it is still in the
    // array afterwards, next to the ship at the other base.
    AddShip("沈没済", 4, &base, kShipStateSunk);
    AddShip("金剛", 4, &elsewhere);

    base.Capture(kSideJapan, false, true, true, world);

    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "戦艦長門沈没！\n戦艦大和沈没！");
    EXPECT_EQ(world.lost, (std::vector<std::string>{"長門", "雪風", "伊58", "氷川丸", "隼鷹", "大和"}));
    ASSERT_EQ(world.ships.GetSize(), 2);
    EXPECT_EQ(world.ships.GetAtOrNull(0)->m_strOwnName, "沈没済");
    EXPECT_EQ(world.ships.GetAtOrNull(1)->m_strOwnName, "金剛");
}

// Of three forces just one may go: it belongs to the losing side and no ship is located in it. The
// second is kept by its destroyer, the third by its side.
TEST_F(BaseCaptureTest, TheLosersForcesWithoutShipsAreRemoved) {
    FakeFleet allied, alliedWithShip, japanese;
    allied.m_nSide = kSideAllied;
    alliedWithShip.m_nSide = kSideAllied;
    japanese.m_nSide = kSideJapan;
    world.forces = {&allied, &alliedWithShip, &japanese};
    AddShip("ﾌﾚｯﾁｬｰ", 16, &alliedWithShip);
    std::vector<std::pair<int, CObject*>> notices;
    // The handler's lambda captures nothing, so it reaches the local vector through a static
    // pointer, which needs no capture.
    static std::vector<std::pair<int, CObject*>>* seen = nullptr;
    seen = &notices;
    const ObjectChangedHandler previous = SetObjectChangedHandler([](int kind, CObject* object, int) {
        seen->push_back({kind, object});
    });

    base.Capture(kSideJapan, false, true, true, world);

    // The handler is global and writes into a vector of this test, so the earlier one must be back
    // before the vector is destroyed.
    SetObjectChangedHandler(previous);
    EXPECT_EQ(world.removedForces, (std::vector<CBasePoint*>{&allied}));
    EXPECT_EQ(notices, (std::vector<std::pair<int, CObject*>>{{kObjectChangedForceRemoving, &allied}}));
}

// Both the name and the new owner have to match: the same base taken by the Allies, or another
// base taken by Japan, leaves the Soviet ships alone.
TEST_F(BaseCaptureTest, TakingVladivostokEndsTheSovietFleet) {
    for (auto [name, side, soviet] :
         {std::tuple{"ｳﾗｼﾞｵｽﾄｯｸ", kSideJapan, true}, std::tuple{"ｳﾗｼﾞｵｽﾄｯｸ", kSideAllied, false},
          std::tuple{"ﾅﾎﾄｶ", kSideJapan, false}}) {
        // The world is shared by the three cases, so a call left from the first would make the
        // others fail.
        world.calls.clear();
        CBase& b = *MakeBase(name, kSideNeutral);
        b.Capture(side, false, true, true, world);
        const bool removed = std::find(world.calls.begin(), world.calls.end(), "soviet 0") != world.calls.end();
        const bool emptied = std::find(world.calls.begin(), world.calls.end(), "empty forces") != world.calls.end();
        EXPECT_EQ(removed, soviet) << name << side;
        EXPECT_EQ(emptied, soviet) << name << side;
    }
}

// The two halves show opposite results. On an Allied base the attackers replace the garrison and
// the old stocks, aircraft, works and ships go; on a Japanese base the garrison and positions stay
// and the attackers vanish.
TEST_F(BaseCaptureTest, DemilitarisingAnAlliedBaseLeavesItsAttackersAsTheGarrison) {
    AddAir(base, MakeAir("P-39", kAirRoleFighter), 4, 0);
    Load(base.m_CorpsList, {{guard, 30, 0}});
    base.AddStock(kMaterialFuel, CBase::kNotMoved, 100);
    base.m_nFortification = 50;
    base.m_nConstruction = 2;
    base.m_nPublicOrder = 40;
    AddShip("ﾎﾉﾙﾙ", 8, &base);
    // Has to come before GetBattleAttacker is used, which returns null while there is no attacker,
    // as the checks after the call show.
    base.EnsureBattleAttacker();
    Load(*base.GetBattleAttacker(), {{attack, 20, 5}});
    base.GetBattleAttacker()->SetAmmo(300);

    base.Demilitarise(world);

    EXPECT_EQ(base.GetSide(), kSideDemilitarised);
    EXPECT_EQ(base.m_nPublicOrder, 100);
    EXPECT_EQ(base.GetBattleAttacker(), nullptr);
    // The 20 ready and 5 moved attackers arrive as 25 moved ones, and their ammunition of 300 also
    // lands in the moved half.
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 25}}));
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kMoved), 300);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kBoth), 0);
    EXPECT_EQ(base.m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(base.m_nFortification, 0);
    EXPECT_EQ(base.m_nConstruction, 0);
    EXPECT_EQ(world.ships.GetSize(), 0);

    CBase& japanese = *MakeBase("日本側", kSideJapan);
    Load(japanese.m_CorpsList, {{guard, 30, 0}});
    japanese.m_nFortification = 50;
    japanese.EnsureBattleAttacker();
    Load(*japanese.GetBattleAttacker(), {{attack, 20, 5}});
    japanese.Demilitarise(world);
    EXPECT_EQ(japanese.GetSide(), kSideDemilitarised);
    EXPECT_EQ(japanese.GetBattleAttacker(), nullptr);
    EXPECT_EQ(Contents(japanese.m_CorpsList), (std::vector<CorpsSlot>{{guard, 30, 0}}));
    EXPECT_EQ(japanese.m_nFortification, 50);
}

// Much milder than a capture: garrison and stocks stay, the railways are not cancelled, and of the
// two cruisers just the one outside the dock is removed.
TEST_F(BaseCaptureTest, ANeutralisedBaseLosesItsShipsPatrolsAndTransportsOnly) {
    Load(base.m_CorpsList, {{guard, 30, 0}});
    base.AddStock(kMaterialFuel, CBase::kNotMoved, 100);
    AddShip("ﾋｭｰｽﾄﾝ", 7, &base);
    AddShip("ﾄﾞｯｸ", 7, &base, kShipStateInDock);

    base.Neutralise(world);

    EXPECT_EQ(base.GetOwner(), kSideNeutral);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"patrol ﾗﾊﾞｳﾙ", "transport ﾗﾊﾞｳﾙ"}));
    ASSERT_EQ(world.ships.GetSize(), 1);
    EXPECT_EQ(world.ships.GetAtOrNull(0)->m_strOwnName, "ﾄﾞｯｸ");
    EXPECT_EQ(base.m_CorpsList.GetTotal(CCorpsList::kBoth), 30);
    EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kNotMoved), 100);
}

// Besides the outcome, the test checks whether a random number was used at all, so that cases
// decided beforehand do not shift later draws.
TEST_F(BaseCaptureTest, UprisingsNeedSettlementDisorderAndTooLittleFirepower) {
    // A security unit gives 4 points; a village needs 10, a small town 30.
    struct Case {
        const char* what;
        int region, settlement, order, units;
        bool draws;
    };
    const Case cases[] = {
        {"never in Japan", 0, 4, 0, 0, false},
        {"never where nobody lives", 5, 0, 0, 0, false},
        {"never at order 100", 5, 2, 100, 0, false},
        {"enough firepower", 5, 1, 0, 3, false},
        {"too little firepower: a draw against the order", 5, 2, 40, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("治安", kSideJapan);
        b.m_nRegion = c.region;
        b.m_nSettlement = c.settlement;
        b.m_nPublicOrder = c.order;
        // One unit is placed in the moved half. With three units it must count, since 3 * 4 = 12
        // covers the village's 10 but the two ready ones alone give 8.
        if (c.units) Load(b.m_CorpsList, {{security, c.units - 1, 1}});
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            // Looks ahead at the next two numbers, then the seed is set again so that
            // CheckUprising starts from the first.
            const int first = RandomBelow(100);
            const int second = RandomBelow(100);
            SeedRandom(seed);
            // With order 40 a draw of 41 or more brings an uprising, and a draw of exactly 40 does
            // not.
            EXPECT_EQ(b.CheckUprising(), c.draws && c.order < first);
            EXPECT_EQ(RandomBelow(100), c.draws ? second : first) << "the draw is taken only when it decides";
        }
    }
    CBase& b = *MakeBase("強さ", kSideJapan);
    b.m_nSettlement = 3; // 60
    Load(b.m_CorpsList, {{security, 10, 5}});
    // The strength is the need less the firepower: 60 - 15 * 4 = 0. Five more units make it 60 -
    // 80 = -20, so it may be negative and is not cut off at zero.
    EXPECT_EQ(b.GetUprisingStrength(), 0);
    b.m_CorpsList.AddCount(0, CBase::kMoved, 5);
    EXPECT_EQ(b.GetUprisingStrength(), -20);
}

// The ceiling limits the rise but does not pull order down: 88 + 5 stops at 90, while 92 stays 92.
TEST_F(BaseCaptureTest, PublicOrderRisesByFiveUpToNinetyWithTwiceTheFirepower) {
    CBase& allied = *MakeBase("敵", kSideAllied);
    struct Case {
        const char* what;
        int side, order, ready, moved;
        bool alliedNeighbour;
        int after;
    };
    // A small town needs 30: 60 points, 15 security units, ready ones only.
    const Case cases[] = {
        {"88 reaches the ceiling", kSideJapan, 88, 15, 0, false, 90},
        {"80 rises by five", kSideJapan, 80, 15, 0, false, 85},
        {"moved units do not count", kSideJapan, 80, 14, 5, false, 80},
        {"an Allied neighbour keeps it down", kSideJapan, 80, 15, 0, true, 80},
        {"not above 90", kSideJapan, 92, 15, 0, false, 92},
        {"only Japan's bases", kSideDemilitarised, 80, 15, 0, false, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("治安", c.side);
        b.m_nSettlement = 2;
        b.m_nPublicOrder = c.order;
        Load(b.m_CorpsList, {{security, c.ready, c.moved}});
        // One Allied neighbour in any single slot is meant to be enough; slot 2 is used here so
        // that a look at the first slot alone would not do.
        if (c.alliedNeighbour) b.m_pNeighbour[2] = &allied;
        b.RaisePublicOrder();
        EXPECT_EQ(b.m_nPublicOrder, c.after);
    }
}

// In this table the fuze regions are the Pacific ones plus 3 and 9. The northern group cuts across
// both: 5 and 6 are in all three groups, and 4 is in none.
TEST_F(BaseCaptureTest, RegionGroupsAndTheNorthernBases) {
    struct Case {
        int region;
        const char* name;
        bool pacific, vtFuze, northern;
    };
    const Case cases[] = {
        {0, "東京", true, true, false},    {1, "新京", false, false, true},   {3, "台北", false, true, true},
        {6, "ｳﾙｯﾌﾟ", true, true, true},    {7, "重慶", false, false, true},   {9, "ﾗﾝｸﾞｰﾝ", false, true, false},
        {16, "ﾀﾞｰｳｨﾝ", true, true, false}, {17, "ﾁﾀ", false, false, true},    {5, "ﾀﾞｯﾁﾊｰﾊﾞｰ", true, true, true},
        {14, "ﾏﾆﾗ", true, true, false},    {4, "ｻｲｺﾞﾝ", false, false, false},
    };
    for (const Case& c : cases) {
        CBase& b = *MakeBase(c.name);
        b.m_nRegion = c.region;
        EXPECT_EQ(b.IsPacificRegion(), c.pacific) << c.region;
        EXPECT_EQ(b.IsVtFuzeRegion(), c.vtFuze) << c.region;
        EXPECT_EQ(b.IsNorthernBase(), c.northern) << c.region;
    }
}

} // namespace
