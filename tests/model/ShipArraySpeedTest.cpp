// The speed text of the ship data screen: class speed, battle speed, and the battle speed of the
// slowest ship of the list that sails in the same force.
#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"
#include "model/ShipArray.h"
#include "tests/model/FakeKind.h"
#include "tests/support/Printers.h"

namespace {

constexpr char kFleetName[] = "CTF";
using FakeFleet = fakes::FakeKind<kFleetName>;

constexpr int kHeavyCruiser = 7;
constexpr int kHull10 = 0;

class ShipArraySpeedTest : public ::testing::Test {
protected:
    static constexpr HullSpec kHulls[] = {{"大", 10}};

    ShipArraySpeedTest() {
        m_classes.m_bOwnsElements = 1;
        m_ships.m_bOwnsElements = 1;
    }
    void SetUp() override { m_previousHulls = SetHullTable(kHulls); }
    void TearDown() override { SetHullTable(m_previousHulls); }

    // An undamaged ship with a hull of 10 steps, of a class of the speed, in the force.
    CShip* AddShip(const char* name, int classSpeed, CBasePoint* force) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = kHeavyCruiser;
        shipClass->m_nUpperSteps = 2;
        shipClass->m_nHullId = kHull10;
        shipClass->m_nSpeed = classSpeed;
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = shipClass.get();
        m_classes.Add(shipClass.release());
        ship->m_pLocation = force;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = ship->GetFullUpperSteps();
        ship->m_nLowerSteps = ship->GetFullLowerSteps();
        m_ships.Add(ship.get());
        return ship.release();
    }

    std::span<const HullSpec> m_previousHulls;
    CClassArray m_classes;
    CShipArray m_ships;
};

TEST_F(ShipArraySpeedTest, TheThirdValueIsTheSlowestBattleSpeedInTheSameForce) {
    FakeFleet fleet, otherFleet;
    // Half its hull gone: 30 knots less half of 30, 15.
    CShip* damaged = AddShip("D", 30, &fleet);
    damaged->m_nLowerSteps = 5;
    CShip* slowClass = AddShip("E", 20, &fleet);
    CShip* fast = AddShip("F", 30, &fleet);
    // The slowest ship of the whole list sails with another force.
    CShip* elsewhere = AddShip("S", 9, &otherFleet);

    CShipArray withoutDamaged;
    withoutDamaged.Add(slowClass);
    withoutDamaged.Add(fast);
    withoutDamaged.Add(elsewhere);
    CShipArray otherForceOnly;
    otherForceOnly.Add(elsewhere);

    const struct {
        const char* what;
        const CShipArray* list;
        const CShip* ship;
        const char* expected;
    } cases[] = {
        // The damaged ship's battle speed of 15 is below the 20 knots of the slow class.
        {"fast ship", &m_ships, fast, "30:30:15"},
        {"slow class", &m_ships, slowClass, "20:20:15"},
        {"the damaged ship itself", &m_ships, damaged, "30:15:15"},
        {"alone in its force", &m_ships, elsewhere, " 9: 9: 9"},
        {"only what the list holds", &withoutDamaged, fast, "30:30:20"},
        // No ship of the list in the force: the search's start value shows.
        {"none of the force listed", &otherForceOnly, fast, "30:30:10000"},
    };
    for (const auto& c : cases) {
        CString text;
        c.list->FormatShipSpeeds(*c.ship, text);
        EXPECT_EQ(text, CString(c.expected)) << c.what;
    }
}

} // namespace
