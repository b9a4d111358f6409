// The ships a raid on a base finds in port: the afloat ships at the base and in a fleet in its
// port, or for a strategic bombing of the two west-coast ports the home country's fully fuelled
// surface ships or submarines.
#include "air/RaidShipsInPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

constexpr int kPortCruiserType = 7;

class RaidShipsInPortTest : public ::testing::Test {
protected:
    RaidShipsInPortTest() {
        classes.m_bOwnsElements = 1;
        ships.m_bOwnsElements = 1;
        countries.m_bOwnsElements = 1;
    }
    void SetUp() override {
        homeland = new CCountry;
        countries.Add(homeland);
        countries.Add(new CCountry);
        cruiser = AddClass(kPortCruiserType);
        submarine = AddClass(kShipTypeSubmarine);
        group.m_nSide = kSideJapan;
        group.m_nMission = kAirMissionStrategicDay;
    }
    CClass* AddClass(int type) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = 2;
        shipClass->m_nMaxFuel = 100;
        classes.Add(shipClass.get());
        return shipClass.release();
    }
    // Fully fuelled unless told.
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* location, int fuel = 100) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = shipClass;
        ship->m_pLocation = location;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = ship->GetFullUpperSteps();
        ship->m_nFuel = fuel;
        ship->m_nAllegiance = kSideAllied;
        ships.Add(ship.get());
        return ship.release();
    }
    std::string Found(CBase& target, int mission) {
        group.m_pTarget = &target;
        group.m_nMission = mission;
        CShipArray out;
        CollectRaidShipsInPort(group, ships, countries, surfacePort, submarinePort, out);
        std::string names;
        for (int i = 0; i < out.GetSize(); ++i)
            names += (names.empty() ? "" : ",") + std::string(out.GetAtOrNull(i)->m_strOwnName.GetString());
        return names;
    }

    CClassArray classes;
    CShipArray ships;
    CCountryArray countries;
    CCountry* homeland = nullptr;
    CClass* cruiser = nullptr;
    CClass* submarine = nullptr;
    CAirForce group;
    // The two west-coast ports as the document found them; none unless a test names them.
    const CBasePoint* surfacePort = nullptr;
    const CBasePoint* submarinePort = nullptr;
};

TEST_F(RaidShipsInPortTest, WestCoastPortsOfAStrategicBombingFindTheHomeFleet) {
    CBase sanDiego;
    sanDiego.SetName("ｻﾝﾃﾞｨｴｺﾞ");
    sanDiego.m_bWestCoast = 1;
    CBase sanFrancisco;
    sanFrancisco.SetName("ｻﾝﾌﾗﾝｼｽｺ");
    sanFrancisco.m_bWestCoast = 1;
    CBase seattle;
    seattle.SetName("ｼｱﾄﾙ");
    seattle.m_bWestCoast = 1;
    surfacePort = &sanDiego;
    submarinePort = &sanFrancisco;
    AddShip("CA1", cruiser, homeland);
    AddShip("SS1", submarine, homeland);
    AddShip("CA2", cruiser, homeland, 40);
    AddShip("SS2", submarine, homeland, 40);
    AddShip("CA3", cruiser, countries.GetAtOrNull(1));
    AddShip("CA4", cruiser, &sanDiego);
    AddShip("CA5", cruiser, &seattle);

    struct PortCase {
        CBase* target;
        int mission;
        const char* found;
    };
    const PortCase cases[] = {
        // Only the fully fuelled ships of the first country, by kind; never those at the base.
        {&sanDiego, kAirMissionStrategicDay, "CA1"},
        {&sanFrancisco, kAirMissionStrategicNight, "SS1"},
        {&sanDiego, kAirMissionStrategicHigh, "CA1"},
        // Another west-coast base, or a raid that is no strategic bombing, finds what lies there.
        {&seattle, kAirMissionStrategicDay, "CA5"},
        {&sanDiego, kAirMissionDayBombing, "CA4"},
    };
    for (const PortCase& c : cases)
        EXPECT_EQ(Found(*c.target, c.mission), c.found) << c.target->GetName().GetString() << " " << c.mission;
}

TEST_F(RaidShipsInPortTest, AnyOtherBaseFindsItsAfloatShipsAndThoseOfFleetsInPort) {
    CBase port;
    port.SetName("ｻﾝﾃﾞｨｴｺﾞ");
    AddShip("CA1", cruiser, &port);
    AddShip("CA2", cruiser, &port)->m_nState = kShipStateSunk;
    AddShip("SS1", submarine, &port, 10);
    AddShip("CA3", cruiser, homeland);
    CTF inPort;
    inPort.SetPortBase(&port);
    AddShip("DD1", cruiser, &inPort);
    CTF atSea;
    AddShip("DD2", cruiser, &atSea);
    // Not the document's west-coast port: the name alone does not bring the home fleet.
    EXPECT_EQ(Found(port, kAirMissionStrategicDay), "CA1,SS1,DD1");

    group.m_pTarget = nullptr;
    CShipArray out;
    CollectRaidShipsInPort(group, ships, countries, surfacePort, submarinePort, out);
    EXPECT_EQ(out.GetSize(), 0);
}

} // namespace
