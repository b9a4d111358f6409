#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirOrganize.h"
#include "air/AirPlanningWorld.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

// An Allied base at the origin looking for Japanese fleets and bases to strike or scout.
class AirTargetFleetTest : public ::testing::Test {
protected:
    AirTargetFleetTest() {
        source.SetOwner(kSideAllied);
        organiser.m_pSource = &source;
        SeedRandom(11);
    }
    CTF* NewFleet(CPoint at, bool detected) {
        heldFleets.push_back(std::make_unique<CTF>());
        CTF* fleet = heldFleets.back().get();
        fleet->SetPosition(at);
        fleet->m_bDetected = detected ? 1 : 0;
        fleets.Add(fleet);
        return fleet;
    }
    CClass* NewClass(int type, int upperSteps, int deckArmour) {
        classes.push_back(std::make_unique<CClass>());
        CClass* c = classes.back().get();
        c->m_nType = type;
        c->m_nUpperSteps = upperSteps;
        c->m_nDeckArmour = deckArmour;
        c->m_nHullId = -1; // no hull row: no lower steps
        return c;
    }
    CShip* NewShip(CClass* shipClass, CBasePoint* at, int upperSteps) {
        heldShips.push_back(std::make_unique<CShip>());
        CShip* ship = heldShips.back().get();
        ship->m_pClass = shipClass;
        ship->m_pLocation = at;
        ship->m_nUpperSteps = upperSteps;
        ships.Add(ship);
        return ship;
    }
    AirPlanningWorld World() const { return {bases, ships, fleets, weather, header}; }

    std::vector<std::unique_ptr<CTF>> heldFleets;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> heldShips;
    CBase source;
    CBaseArray bases;
    CShipArray ships;
    CTFArray fleets;
    CWeather weather;
    CSinarioHeader header;
    CAirOrganize organiser;
};

TEST_F(AirTargetFleetTest, StrikesOnlyASpottedFleetAtSeaWithinRange) {
    NewFleet({3, 0}, false);                       // not spotted
    NewFleet({4, 0}, true)->m_pPortBase = &source; // in port
    CTF* far = NewFleet({20, 0}, true);            // 320 km
    EXPECT_EQ(organiser.FindTargetFleet(300, World()), nullptr);
    EXPECT_EQ(organiser.FindTargetFleet(320, World()), far);
    EXPECT_EQ(organiser.m_nDistance, 320);
    EXPECT_EQ(organiser.m_nTargetStrength, 0);
    CTF* scouted = NewFleet({0, 5}, false);
    scouted->SetScouted(1);
    EXPECT_EQ(organiser.FindTargetFleet(100, World()), scouted);
    EXPECT_EQ(organiser.m_nDistance, 80);
}

TEST_F(AirTargetFleetTest, SurveyCountsTheDecksThatStillFlyAndEveryStep) {
    CTF* fleet = NewFleet({5, 0}, true);
    organiser.m_pTarget = fleet;
    CClass* carrier = NewClass(kShipTypeEscortCarrier, 4, 20);
    ASSERT_EQ(carrier->GetRoleCategory(), kShipCategoryCarrier);
    NewShip(carrier, fleet, 4);
    NewShip(carrier, fleet, 2);   // half its deck gone: no flying
    NewShip(carrier, &source, 4); // elsewhere
    int allHeavy = -1;
    organiser.SurveyTargetFleet(allHeavy, World());
    EXPECT_EQ(organiser.m_nTargetCarriers, 1);
    EXPECT_EQ(organiser.m_nTargetSteps, 8); // full steps, damage or not
    EXPECT_EQ(allHeavy, 1);

    NewShip(NewClass(kShipTypeDestroyer, 2, 0), fleet, 2);
    organiser.SurveyTargetFleet(allHeavy, World());
    EXPECT_EQ(organiser.m_nTargetCarriers, 1);
    EXPECT_EQ(organiser.m_nTargetSteps, 10);
    EXPECT_EQ(allHeavy, 0);
}

TEST_F(AirTargetFleetTest, ScoutsWhatIsNotScoutedYet) {
    CBase japanese;
    japanese.SetPosition({5, 0});
    bases.Add(&japanese);
    EXPECT_EQ(organiser.PickReconTarget(100, World()), &japanese);
    EXPECT_EQ(organiser.PickReconTarget(79, World()), nullptr);
    japanese.SetScouted(1);
    EXPECT_EQ(organiser.PickReconTarget(100, World()), nullptr);
    CTF* fleet = NewFleet({0, 4}, true);
    NewFleet({0, 2}, false); // not seen: nothing to scout
    EXPECT_EQ(organiser.PickReconTarget(100, World()), fleet);
    fleet->SetScouted(1);
    EXPECT_EQ(organiser.PickReconTarget(100, World()), nullptr);
    bases.RemoveAll();
}

TEST_F(AirTargetFleetTest, BombsMustHitEnoughOfTroopsInTheOpen) {
    CBase target;
    CCorps troops;
    target.m_CorpsList.AddCount(target.m_CorpsList.FindOrAdd(&troops), CCorpsList::kNotMoved, 1);
    CAir level;
    level.m_nNationality = kAirNationUsa;
    level.m_missions[kMissionBomb1] = AirMissionRow{5, kBombLarge, 10, 800};
    CAir torpedo;
    torpedo.m_nNationality = kAirNationUsa;
    torpedo.m_missions[kMissionBomb1] = AirMissionRow{5, kBombTorpedo, 1, 800};
    ASSERT_GT(header.GetBaseHitRate(12, kSideAllied) * header.GetAircrewFactor(level), 0.5);

    CAirListPlus group(4);
    group.AddCount(group.FindOrAddLoadoutSlot(&torpedo, kMissionBomb1), CAirList::kNotMoved, 100);
    EXPECT_FALSE(organiser.CheckBombingWorth(group, target, World())); // torpedoes do not count
    group.AddCount(group.FindOrAddLoadoutSlot(&level, kMissionBomb1), CAirList::kNotMoved, 100);
    EXPECT_TRUE(organiser.CheckBombingWorth(group, target, World()));

    // Anything else there is worth bombing whatever the group carries.
    CAirListPlus empty(4);
    EXPECT_FALSE(organiser.CheckBombingWorth(empty, target, World()));
    CAir parked;
    target.m_AirList.AddCount(target.m_AirList.FindOrAddSlot(&parked), CAirList::kNotMoved, 1);
    EXPECT_TRUE(organiser.CheckBombingWorth(empty, target, World()));
    CBase deserted;
    EXPECT_TRUE(organiser.CheckBombingWorth(empty, deserted, World()));
}

// Dive bombers with one medium bomb (power 20) hit 30 % of the time; troops in the open on flat
// ground take 30 points a blow. 14 aircraft land 4 hits, 80 points: 2 blows, not enough; 17 land
// 5 hits, 100 points: 3 blows.
TEST_F(AirTargetFleetTest, ABombingMustLandMoreThanTwoBlows) {
    for (int& skill : header.m_anAircrewSkill)
        skill = 50;
    header.HitRateLevel(11, kSideAllied) = 0;
    CBase target;
    CCorps troops;
    target.m_CorpsList.AddCount(target.m_CorpsList.FindOrAdd(&troops), CCorpsList::kNotMoved, 1);
    CAir dive;
    dive.m_nNationality = kAirNationUsa;
    dive.m_bDiveBomber = 1;
    dive.m_missions[kMissionBomb1] = AirMissionRow{5, kBombMedium, 1, 800};
    struct Case {
        int aircraft;
        bool worth;
    };
    for (const Case c : {Case{14, false}, Case{17, true}}) {
        CAirListPlus group(4);
        group.AddCount(group.FindOrAddLoadoutSlot(&dive, kMissionBomb1), CAirList::kNotMoved, c.aircraft);
        EXPECT_EQ(organiser.CheckBombingWorth(group, target, World()), c.worth) << c.aircraft << " aircraft";
    }
}

} // namespace
