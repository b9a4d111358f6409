// The ships offered for a new force at a base and the refusal of each: moved and dry ships never,
// the composition limits of a task force (20 large, 20 small, 20 merchant ships, 6 flight decks)
// and of a submarine force (10 submarines), and no mixing of submarines with surface ships.
#include "naval/ForceShipSelection.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "model/Base.h"
#include "model/ClassArray.h"
#include "model/TF.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"

namespace {

using fleets::TestWorld;

constexpr int kCarrier = 1;
constexpr int kBattleship = 4;
constexpr int kAircraftTransport = 13;
constexpr int kDestroyer = 16;
constexpr int kSubmarine = 22;
constexpr int kTransport = 25;
constexpr int kAuxiliaryCarrier = 27;

constexpr int kFleet = 1;
constexpr int kSubForce = 0;

// Kure with a class of each kind the rules tell apart, registered in that order.
class ForceShipSelectionTest : public ::testing::Test {
protected:
    ForceShipSelectionTest() {
        m_kure.m_strName = "呉";
        for (int type :
             {kCarrier, kBattleship, kAircraftTransport, kDestroyer, kSubmarine, kTransport, kAuxiliaryCarrier}) {
            CClass* shipClass = m_world.MakeClass(type);
            shipClass->m_nMaxFuel = 1000;
            m_classArray.Add(shipClass);
            m_class[type] = shipClass;
        }
    }
    CShip* Ship(int type, CBasePoint* at = nullptr) {
        CShip* ship = m_world.AddShip(m_class[type], at ? at : &m_kure);
        ship->m_nFuel = 500;
        return ship;
    }
    std::vector<CShip*> Ships(int type, int count) {
        std::vector<CShip*> ships;
        for (int i = 0; i < count; ++i)
            ships.push_back(Ship(type));
        return ships;
    }
    void Collect(int kind) { m_selection.Collect(m_world.m_Ships, &m_kure, kind, m_classArray); }
    int Row(const CShip* ship) const {
        for (int i = 0; i < m_selection.GetCount(); ++i)
            if (m_selection.GetShip(i) == ship) return i;
        return -1;
    }
    void Choose(const std::vector<CShip*>& ships) {
        for (CShip* ship : ships)
            ASSERT_TRUE(m_selection.Toggle(Row(ship))) << "row " << Row(ship);
    }
    int Code(const CShip* ship) const { return m_selection.GetRefusal(Row(ship)); }

    TestWorld m_world;
    CBase m_kure;
    CClassArray m_classArray; // does not own the world's classes
    std::map<int, CClass*> m_class;
    CForceShipSelection m_selection;
};

TEST_F(ForceShipSelectionTest, AFleetIsOfferedTheSurfaceShipsAtTheBaseInClassOrderAndASubForceOnlyItsSubmarines) {
    CShip* sub = Ship(kSubmarine);
    CShip* transport = Ship(kTransport);
    CShip* carrier = Ship(kCarrier);
    CTF inPort;
    inPort.m_pPortBase = &m_kure;
    CShip* inForce = Ship(kDestroyer, &inPort);
    CBase elsewhere;
    Ship(kBattleship, &elsewhere);
    CShip* allied = Ship(kBattleship);
    allied->m_nAllegiance = 1;
    CShip* docked = Ship(kBattleship);
    docked->m_nState = kShipStateInDock;

    Collect(kFleet);
    ASSERT_EQ(m_selection.GetCount(), 3);
    EXPECT_EQ(m_selection.GetShip(0), carrier);
    EXPECT_EQ(m_selection.GetShip(1), inForce) << "a ship of a force in port is offered";
    EXPECT_EQ(m_selection.GetShip(2), transport);
    EXPECT_FALSE(m_selection.AnyChosen());

    Collect(kSubForce);
    ASSERT_EQ(m_selection.GetCount(), 1);
    EXPECT_EQ(m_selection.GetShip(0), sub);
}

TEST_F(ForceShipSelectionTest, AMovedOrDryShipIsNeverChosen) {
    struct Case {
        int state;
        int fuel;
        int kind;
        int type;
        int code;
    };
    const Case cases[] = {
        {kShipStateMoved, 500, kFleet, kDestroyer, 87},    {kShipStateMoved, 0, kFleet, kDestroyer, 87},
        {kShipStateNotMoved, 0, kFleet, kDestroyer, 88},   {kShipStateNotMoved, -30, kFleet, kCarrier, 88},
        {kShipStateMoved, 500, kSubForce, kSubmarine, 87}, {kShipStateNotMoved, 0, kSubForce, kSubmarine, 88},
        {kShipStateNotMoved, 1, kFleet, kDestroyer, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        CClass* shipClass = world.MakeClass(c.type);
        CShip* ship = world.AddShip(shipClass, &m_kure);
        ship->m_nState = c.state;
        ship->m_nFuel = c.fuel;
        CClassArray classes;
        classes.Add(shipClass);
        CForceShipSelection selection;
        selection.Collect(world.m_Ships, &m_kure, c.kind, classes);
        ASSERT_EQ(selection.GetCount(), 1);
        EXPECT_EQ(selection.GetRefusal(0), c.code) << c.state << " " << c.fuel;
        EXPECT_EQ(selection.Toggle(0), c.code == 0);
        EXPECT_EQ(selection.AnyChosen(), c.code == 0);
    }
}

TEST_F(ForceShipSelectionTest, SixFlightDecksRefuseTheNextCarrierUntilTwentyLargeShipsRefuseItAsALargeShip) {
    std::vector<CShip*> carriers = Ships(kCarrier, 6);
    CShip* seventh = Ship(kCarrier);
    CShip* aircraftTransport = Ship(kAircraftTransport);
    CShip* auxiliary = Ship(kAuxiliaryCarrier);
    CShip* destroyer = Ship(kDestroyer);
    std::vector<CShip*> battleships = Ships(kBattleship, 15);
    Collect(kFleet);

    Choose({carriers.begin(), carriers.begin() + 5});
    EXPECT_EQ(Code(seventh), 0) << "five flight decks";
    Choose({carriers[5]});
    EXPECT_EQ(Code(seventh), 84);
    EXPECT_EQ(Code(aircraftTransport), 84) << "an aircraft transport has a flight deck too";
    EXPECT_EQ(Code(auxiliary), 84) << "and an auxiliary carrier, a merchant hull";
    EXPECT_EQ(Code(destroyer), 0);
    EXPECT_EQ(Code(carriers[0]), 0) << "a chosen carrier may leave";
    EXPECT_FALSE(m_selection.Toggle(Row(seventh)));
    EXPECT_EQ(m_selection.GetChosen().GetSize(), 6);

    // 6 carriers and 14 battleships are 20 large ships: the large-ship limit outweighs the deck.
    Choose({battleships.begin(), battleships.begin() + 13});
    EXPECT_EQ(Code(seventh), 84) << "19 large ships";
    Choose({battleships[13]});
    EXPECT_EQ(Code(seventh), 80);
    EXPECT_EQ(Code(aircraftTransport), 80);
    EXPECT_EQ(Code(battleships[14]), 80);
    EXPECT_EQ(Code(auxiliary), 84) << "a merchant hull is not a large ship";
    EXPECT_EQ(Code(destroyer), 0);
}

TEST_F(ForceShipSelectionTest, TheTenthSubmarineRefusesTheOthersAndLettingOneGoClearsIt) {
    std::vector<CShip*> subs = Ships(kSubmarine, 12);
    Collect(kSubForce);
    Choose({subs.begin(), subs.begin() + 9});
    EXPECT_EQ(Code(subs[10]), 0);
    Choose({subs[9]});
    EXPECT_EQ(Code(subs[10]), 83);
    EXPECT_EQ(Code(subs[11]), 83);
    EXPECT_EQ(Code(subs[9]), 0) << "chosen";
    EXPECT_FALSE(m_selection.Toggle(Row(subs[10])));

    EXPECT_TRUE(m_selection.Toggle(Row(subs[3])));
    EXPECT_TRUE(m_selection.Recount().empty()) << "the toggle counted the codes already";
    EXPECT_EQ(Code(subs[10]), 0);
    EXPECT_EQ(Code(subs[11]), 0);
    EXPECT_EQ(Code(subs[3]), 0);
    EXPECT_TRUE(m_selection.Toggle(Row(subs[10])));
    EXPECT_EQ(Code(subs[3]), 83) << "ten again";
}

TEST_F(ForceShipSelectionTest, EachKindOfForceRefusesTheOtherKindsShipsAndCountsItsOwnLimits) {
    struct Case {
        int kind;
        int type;
        int chosenOfType; // ships of the type already chosen
        int code;
    };
    const Case cases[] = {
        {kFleet, kSubmarine, 0, 85},   {kSubForce, kDestroyer, 0, 86}, {kSubForce, kBattleship, 0, 86},
        {kSubForce, kCarrier, 0, 86},  {kSubForce, kTransport, 0, 86}, {kSubForce, kAuxiliaryCarrier, 0, 86},
        {kFleet, kDestroyer, 19, 0},   {kFleet, kDestroyer, 20, 81},   {kFleet, kTransport, 19, 0},
        {kFleet, kTransport, 20, 82},  {kFleet, kBattleship, 20, 80},  {kSubForce, kSubmarine, 10, 83},
        {kSubForce, kSubmarine, 9, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        CClass* shipClass = world.MakeClass(c.type);
        CShipArray chosen;
        for (int i = 0; i < c.chosenOfType; ++i)
            chosen.Add(world.AddShip(shipClass, &m_kure));
        CShip* candidate = world.AddShip(shipClass, &m_kure);
        candidate->m_nFuel = 100;
        EXPECT_EQ(GetShipChoiceRefusal(*candidate, false, c.kind, chosen), c.code)
            << "kind " << c.kind << " type " << c.type << " with " << c.chosenOfType;
        EXPECT_EQ(GetShipChoiceRefusal(*candidate, true, c.kind, chosen), 0) << "a chosen ship stays allowed";
    }
}

TEST_F(ForceShipSelectionTest, ShipsHandedBackAreChosenAgainAndTakenAwayWithTheArray) {
    CShip* first = Ship(kDestroyer);
    CShip* second = Ship(kBattleship);
    CShip* other = Ship(kTransport);
    Collect(kFleet);
    CShipArray back;
    back.Add(first);
    back.Add(second);
    CBase away;
    CShip* gone = Ship(kDestroyer, &away);
    back.Add(gone); // no longer at the base: not offered, so not chosen
    m_selection.ChooseAgain(back);
    EXPECT_TRUE(m_selection.IsChosen(Row(first)));
    EXPECT_TRUE(m_selection.IsChosen(Row(second)));
    EXPECT_FALSE(m_selection.IsChosen(Row(other)));
    ASSERT_EQ(m_selection.GetChosen().GetSize(), 2);
    EXPECT_EQ(m_selection.GetChosen().GetAtOrNull(0), first);

    std::unique_ptr<CShipArray> taken = m_selection.TakeChosen();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSize(), 2);
    EXPECT_FALSE(m_selection.AnyChosen());
    EXPECT_FALSE(m_selection.IsChosen(Row(first)));
}

} // namespace
