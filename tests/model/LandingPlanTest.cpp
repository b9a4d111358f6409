// A landing plan put ashore: per ship the entries of its first two cargo slots leave the ship into
// the force (units as not moved, ammunition into the supply), other materials stay aboard, a type
// that finds no slot in the force stays aboard, and each ship's cargo closes up.
#include "model/LandingPlan.h"

#include <gtest/gtest.h>

#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/model/TFWorld.h"

namespace {

class LandingPlanTest : public CorpsListFixture, public ::testing::Test {
protected:
    LandingPlanTest() { freighter = world.MakeClass(kShipTypeLargeTransport, 14, 0, 4, 5000); }

    CShip* ShipIn(LandingPlan& plan, LandingPlan::Entries entries) {
        CShip* ship = world.AddShip(freighter, nullptr);
        plan.m_Ships.Add(ship);
        plan.m_Entries.push_back(entries);
        return ship;
    }
    static void Put(CShip& ship, CCorps* type, int n) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(type), CCarryList::kNotMoved, n);
    }
    static void PutMaterial(CShip& ship, int material, int n) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddMaterial(material), CCarryList::kNotMoved, n);
    }

    fleets::TestWorld world;
    CClass* freighter = nullptr;
};

TEST_F(LandingPlanTest, EntriesGoAshoreAndEachShipsCargoClosesUp) {
    LandingPlan plan;
    CShip* first = ShipIn(plan, {15, 0});
    Put(*first, attack, 15);
    Put(*first, tankA, 4);
    CShip* second = ShipIn(plan, {300, 7});
    PutMaterial(*second, kMaterialFuel, 500);
    PutMaterial(*second, kMaterialAmmunition, 90);
    Put(*second, attack2, 3);
    CCorpsListPlus force;
    force.SetAmmo(10);
    plan.Unload(force);

    EXPECT_EQ(Contents(force), (std::vector<CorpsSlot>{{attack, 15, 0}}));
    EXPECT_EQ(force.GetAmmo(), 17);
    // The first ship's emptied slot closes up behind the tanks.
    EXPECT_EQ(first->m_pCargo->GetCorps(0), tankA);
    EXPECT_TRUE(first->m_pCargo->IsSlotEmpty(1));
    // Fuel stays aboard whatever the entry; the ammunition slot keeps 83; slot 2 was not in the plan.
    EXPECT_EQ(second->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 500);
    EXPECT_EQ(second->m_pCargo->GetAmount(1, CCarryList::kNotMoved), 83);
    EXPECT_EQ(second->m_pCargo->GetAmount(2, CCarryList::kNotMoved), 3);
    EXPECT_EQ(plan.GetEntry(2, 0), 0) << "no third ship";
}

TEST_F(LandingPlanTest, UnitsWhoseTypeFindsNoSlotInTheForceStayAboard) {
    LandingPlan plan;
    CShip* ship = ShipIn(plan, {6, 2});
    Put(*ship, tankFar, 6);
    Put(*ship, attack, 2);
    CCorpsListPlus force;
    Load(force, {{attack, 1, 0}, {attack2, 1, 0}, {guard, 1, 0}, {engineer, 1, 0}, {airborne, 1, 0},
                 {security, 1, 0}, {tankA, 1, 0}, {tankB, 1, 0}});
    plan.Unload(force);
    EXPECT_EQ(ship->m_pCargo->GetCorps(0), tankFar);
    EXPECT_EQ(ship->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 6);
    EXPECT_EQ(force.GetCount(0, CCorpsList::kNotMoved), 3) << "the infantry found its slot";
    EXPECT_EQ(ship->m_pCargo->FindCorps(attack), -1);
}

} // namespace
