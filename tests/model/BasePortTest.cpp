// A base's port: forces coming in, and the port dialog's undo, which hands back what the last
// action moved or refuses when the base has no room for it.
#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/model/FakeKind.h"

namespace {

constexpr int kNot = CBase::kNotMoved;
constexpr int kMov = CBase::kMoved;

constexpr char kTFName[] = "CTF";

// A fleet that remembers its port.
class Fleet : public fakes::FakeKind<kTFName> {
public:
    // Overridden with its setter so that the port a base hands over can be read back by the test.
    CBasePoint* GetPortBase() const override { return m_pPort; }
    void SetPortBase(CBasePoint* port) override { m_pPort = port; }

private:
    // Starts null, so finding the base here after ReceiveForce proves that the call set it.
    CBasePoint* m_pPort = nullptr;
};

class BasePortTest : public ::testing::Test, public BaseRulesFixture {
protected:
    // Tests reach through m_pCargo and m_pAirList directly, so both lists have to exist before a
    // test body runs. A weight of 1 makes cargo weight readable as a plain sum: 20 units and 50
    // iron weigh 70.
    BasePortTest() {
        attack->m_nWeight = 1;
        ship.CreateCargoList(CCarryList::kMaxSlots);
        ship.CreateAirList(CAirList::kMaxSlots);
    }

    // A given corps wins and the material is ignored; a null corps selects the material. Either
    // way the amount goes to the not-moved half.
    void LoadCargo(CCorps* corps, int material, int amount) {
        const int slot = corps ? ship.m_pCargo->FindOrAddCorps(corps) : ship.m_pCargo->FindOrAddMaterial(material);
        ship.m_pCargo->AddAmount(slot, CCarryList::kNotMoved, amount);
    }
    int CargoWeight() const { return ship.m_pCargo->GetTotalWeight(); }

    // The fixture's vector owns the base, so the reference holds for the whole test. Its
    // initializer may call MakeBase because base classes are constructed before members.
    CBase& base = *MakeBase("港");
    CShip ship;
};

// The ship's fuel is compared with its newest snapshot, and the difference is settled with the
// base. Going from 100 to 300 means 200 were taken aboard, so undo puts 200 back into the
// not-moved half and uses up the snapshot.
TEST_F(BasePortTest, UndoingFuelHandsItBackToTheHalfItCameFrom) {
    ship.m_nFuel = 100;
    ship.PushSnapshot();
    ship.m_nFuel = 300;
    EXPECT_EQ(base.UndoPortAction(ship), 0);
    EXPECT_EQ(base.GetStock(kMaterialFuel, kNot), 200);
    EXPECT_EQ(ship.m_nFuel, 100);
    EXPECT_EQ(ship.GetNewestSnapshot(), nullptr);

    ship.PushSnapshot();
    ship.m_nFuel = 40; // 60 went ashore as moved fuel
    // The test books the 60 ashore itself, since changing the ship's field does not touch the
    // base. Undo has to take them out of the moved half again.
    base.AddStock(kMaterialFuel, kMov, 60);
    EXPECT_EQ(base.UndoPortAction(ship), 0);
    EXPECT_EQ(base.GetStock(kMaterialFuel, kMov), 0);
    EXPECT_EQ(ship.m_nFuel, 100);
}

// Undo must either return the whole load or change nothing. With 20 units coming back, 200 guards
// make 220 and fit, while 250 make exactly 270 and are refused with 121.
TEST_F(BasePortTest, UndoingALoadingReturnsUnitsAndMaterialsUnlessTheGarrisonIsFull) {
    struct Case {
        const char* what;
        int guards; // in a garrison of 270
        int code;
    };
    const Case cases[] = {
        {"room to spare", 200, 0},
        {"exactly to capacity is refused", 250, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("港");
        // MakeBase gives an area of 1; the capacity of 270 used by the cases goes with area 0.
        b.m_nArea = 0;
        Load(b.m_CorpsList, {{guard, c.guards, 0}});
        // The ship is shared by both cases. Emptying it before the snapshot makes everything
        // loaded afterwards count as the action to undo.
        ship.m_pCargo->Clear();
        ship.PushSnapshot();
        LoadCargo(attack, kMaterialNone, 20);
        LoadCargo(nullptr, kMaterialIron, 50);
        EXPECT_EQ(b.UndoPortAction(ship), c.code);
        if (c.code == 0) {
            EXPECT_EQ(Contents(b.m_CorpsList), (std::vector<CorpsSlot>{{guard, c.guards, 0}, {attack, 20, 0}}));
            EXPECT_EQ(b.GetStock(kMaterialIron, kNot), 50);
            EXPECT_EQ(CargoWeight(), 0);
            EXPECT_EQ(ship.GetNewestSnapshot(), nullptr);
        } else {
            EXPECT_EQ(Contents(b.m_CorpsList), (std::vector<CorpsSlot>{{guard, c.guards, 0}}));
            EXPECT_EQ(CargoWeight(), 70) << "the ship keeps its load";
            EXPECT_NE(ship.GetNewestSnapshot(), nullptr) << "and its snapshot";
            // A refused undo leaves its snapshot in place, so the case has to remove it itself.
            ship.DropSnapshots();
        }
    }
}

// Eight types already occupy the garrison and attack is not among them, so its 5 units would need
// another slot. The code is 120, not the 121 of a full garrison, and no trace of the type may be
// left behind.
TEST_F(BasePortTest, UndoingALoadingOfANinthTypeIsRefused) {
    Load(base.m_CorpsList, {{attack2, 1, 0},
                            {guard, 1, 0},
                            {engineer, 1, 0},
                            {maintenance, 1, 0},
                            {militia, 1, 0},
                            {airborne, 1, 0},
                            {security, 1, 0},
                            {tankA, 1, 0}});
    ship.PushSnapshot();
    LoadCargo(attack, kMaterialNone, 5);
    EXPECT_EQ(base.UndoPortAction(ship), 120);
    EXPECT_EQ(base.m_CorpsList.FindType(attack), -1);
}

TEST_F(BasePortTest, UndoingAnUnloadingTakesBackWhatWentAshore) {
    LoadCargo(attack, kMaterialNone, 20);
    LoadCargo(nullptr, kMaterialIron, 50);
    ship.PushSnapshot();
    ship.m_pCargo->Clear();
    // State after the unloading: the 20 units stand ashore as moved, beside 10 guards that were
    // there before. Undo must take only the former, and the emptied attack slot must vanish from
    // the list.
    Load(base.m_CorpsList, {{guard, 10, 0}, {attack, 0, 20}});
    base.AddStock(kMaterialIron, kMov, 50);

    EXPECT_EQ(base.UndoPortAction(ship), 0);

    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{guard, 10, 0}}));
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(CargoWeight(), 70);
}

// Five aircraft are aboard, 3 not moved and 2 moved. An airfield of 4 refuses them with 123 and
// one of 5 takes them, so filling it exactly is allowed, unlike the garrison.
TEST_F(BasePortTest, UndoingAnEmbarkationReturnsTheAircraftIfTheAirfieldHoldsThem) {
    CAir* fighter = MakeAir("零戦", kAirRoleFighter);
    for (auto [airfield, code] : {std::pair{4, 123}, {5, 0}}) {
        CBase& b = *MakeBase("飛行場");
        b.m_nAirfield = airfield;
        ship.m_pAirList->Clear();
        ship.PushSnapshot();
        const int slot = ship.m_pAirList->FindOrAddSlot(fighter);
        ship.m_pAirList->AddCount(slot, CAirList::kNotMoved, 3);
        ship.m_pAirList->AddCount(slot, CAirList::kMoved, 2);
        EXPECT_EQ(b.UndoPortAction(ship), code) << airfield;
        if (code == 0) {
            // Ready aboard were moved ashore and the other way round.
            EXPECT_EQ(AirContents(b.m_AirList), (std::vector<AirSlot>{{fighter, 2, 3}}));
            EXPECT_EQ(ship.m_pAirList->GetTotal(CAirList::kBoth), 0);
        } else {
            EXPECT_EQ(b.m_AirList.GetTotal(CAirList::kBoth), 0);
            // The refused case runs first; without this its snapshot would still be on the ship
            // when the next case pushes its own.
            ship.DropSnapshots();
        }
    }
}

TEST_F(BasePortTest, UndoingADisembarkationTakesTheAircraftBack) {
    CAir* fighter = MakeAir("零戦", kAirRoleFighter);
    ship.m_pAirList->AddCount(ship.m_pAirList->FindOrAddSlot(fighter), CAirList::kNotMoved, 4);
    ship.PushSnapshot();
    ship.m_pAirList->Clear();
    // One fighter belongs to the base and 4 came ashore as moved. Undo takes the 4 from the moved
    // half and leaves the 1.
    AddAir(base, fighter, 1, 4);
    EXPECT_EQ(base.UndoPortAction(ship), 0);
    EXPECT_EQ(AirContents(base.m_AirList), (std::vector<AirSlot>{{fighter, 1, 0}}));
    EXPECT_EQ(ship.m_pAirList->GetTotal(CAirList::kBoth), 4);
}

// The return value alone does not say whether anything was undone: 0 also comes back for an
// unchanged ship and for one without a snapshot. A change in steps only is reported as -1,
// although the steps are restored.
TEST_F(BasePortTest, StepsAloneGoBackWithMinusOneAndAnUnchangedShipKeepsItsSnapshot) {
    ship.m_nUpperSteps = 5;
    ship.PushSnapshot();
    ship.m_nUpperSteps = 3;
    EXPECT_EQ(base.UndoPortAction(ship), -1);
    EXPECT_EQ(ship.m_nUpperSteps, 5);

    ship.PushSnapshot();
    EXPECT_EQ(base.UndoPortAction(ship), 0);
    EXPECT_NE(ship.GetNewestSnapshot(), nullptr);
    ship.DropSnapshots();
    EXPECT_EQ(base.UndoPortAction(ship), 0) << "without a snapshot nothing is undone";
}

TEST_F(BasePortTest, AForceEntersPortOrDissolvesIntoTheBase) {
    CShipArray ships;
    ships.m_bOwnsElements = 1;
    Fleet fleet, other;
    // Ships 0 and 1 sail with the fleet and ship 2 with another one, which shows that only ships
    // located at the given force are touched.
    for (CBasePoint* at :
         {static_cast<CBasePoint*>(&fleet), static_cast<CBasePoint*>(&fleet), static_cast<CBasePoint*>(&other)}) {
        auto* s = new CShip;
        s->m_pLocation = at;
        ships.Add(s);
    }
    // With false the fleet stays in being: it gets the base as its port, its position becomes (-1,
    // -1) and its ships remain located at it.
    base.ReceiveForce(fleet, false, ships);
    EXPECT_EQ(fleet.GetPortBase(), &base);
    EXPECT_EQ(fleet.GetPosition(), CPoint(-1, -1));
    EXPECT_EQ(ships.GetAtOrNull(0)->m_pLocation, &fleet);

    // With true the force dissolves, so its two ships are now located at the base itself.
    base.ReceiveForce(fleet, true, ships);
    EXPECT_EQ(ships.GetAtOrNull(0)->m_pLocation, &base);
    EXPECT_EQ(ships.GetAtOrNull(1)->m_pLocation, &base);
    EXPECT_EQ(ships.GetAtOrNull(2)->m_pLocation, &other);
}

} // namespace
