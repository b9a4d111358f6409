// The world checks of tests/support on every scenario file with a world: a freshly loaded game
// breaks none of them, and a fault planted in the game for each of them is caught by that check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/assets/ScenarioWorldFixture.h"
#include "tests/support/TempFolder.h"

namespace {

class WorldInvariantsTest : public ScenarioWorldFileTest {
protected:
    WorldInvariantsTest() : ScenarioWorldFileTest({.programHulls = true, .landMask = true}) {}

    // The breaks the one check of the invariant finds.
    std::vector<WorldBreak> Check(WorldInvariant invariant) {
        std::vector<WorldBreak> breaks;
        switch (invariant) {
        case WorldInvariant::Reference:
            CheckReferences(Doc(), breaks);
            break;
        case WorldInvariant::Count:
            CheckCounts(Doc(), breaks);
            break;
        case WorldInvariant::ForcePlace:
            CheckForcePlaces(Doc(), breaks);
            break;
        case WorldInvariant::SaveRoundTrip:
            CheckSaveRoundTrip(Doc(), breaks);
            break;
        case WorldInvariant::AlliedSteps:
        case WorldInvariant::HeldMission:
            // The play harness's checks of a turn, not of the world.
            break;
        }
        return breaks;
    }

    CTF& SomeFleet() {
        EXPECT_GT(Doc().m_TFArray.GetSize(), 0);
        return *Doc().m_TFArray.GetAtOrNull(0);
    }
    CSF& SomeSubForce() {
        EXPECT_GT(Doc().m_SFArray.GetSize(), 0);
        return *Doc().m_SFArray.GetAtOrNull(0);
    }
    CShip& SomeShip() { return *Doc().m_ShipArray.GetAtOrNull(0); }
    CBase& SomeBase() { return *Doc().m_BaseArray.GetAtOrNull(0); }

    // A map cell the land mask holds as land: where the sea check of a segment from it to a
    // neighbouring cell fails at once.
    CPoint LandCell() {
        for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i) {
            const CPoint at = Doc().m_BaseArray.GetAtOrNull(i)->GetPosition();
            const CPoint right(at.x + 1, at.y);
            if (at.x >= 0 && at.y >= 0 && !Doc().IsSeaSegment(right, at)) return at;
        }
        ADD_FAILURE() << "no base stands on land";
        return CPoint(0, 0);
    }
};

INSTANTIATE_SCENARIO_WORLD_TEST(WorldInvariantsTest);

TEST_P(WorldInvariantsTest, TheLoadedWorldBreaksNone) {
    ASSERT_GT(Doc().m_ShipArray.GetSize(), 0);
    const std::vector<WorldBreak> breaks = CheckWorldInvariants(Doc());
    EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
}

// Each planted fault is reported by the check of its invariant, and only while it is there.
TEST_P(WorldInvariantsTest, EveryPlantedFaultIsCaughtByItsCheck) {
    // Objects of no game: what a reference left behind by a removal would point at.
    CBase strayBase;
    CTF strayFleet;
    CShip strayShip;
    CClass strayClass;
    // Restores what the plant changed.
    using Plant = std::function<std::function<void()>()>;
    const CPoint land = LandCell();
    const struct {
        const char* what;
        WorldInvariant invariant;
        Plant plant;
    } cases[] = {
        {"a fleet's target gone", WorldInvariant::Reference,
         [&] {
             CTF& fleet = SomeFleet();
             CBasePoint* was = fleet.m_pTarget;
             fleet.m_pTarget = &strayBase;
             return [&fleet, was] { fleet.m_pTarget = was; };
         }},
        {"a ship lying in a fleet that is gone", WorldInvariant::Reference,
         [&] {
             CShip& ship = SomeShip();
             CBasePoint* was = ship.m_pLocation;
             ship.m_pLocation = &strayFleet;
             return [&ship, was] { ship.m_pLocation = was; };
         }},
        {"a ship repaired by a ship that is gone", WorldInvariant::Reference,
         [&] {
             CShip& ship = SomeShip();
             CShip* was = ship.m_pRepairShip;
             ship.m_pRepairShip = &strayShip;
             return [&ship, was] { ship.m_pRepairShip = was; };
         }},
        {"a ship of a class the game lacks", WorldInvariant::Reference,
         [&] {
             CShip& ship = SomeShip();
             CClass* was = ship.m_pClass;
             ship.m_pClass = &strayClass;
             return [&ship, was] { ship.m_pClass = was; };
         }},
        {"a road to a base that is gone", WorldInvariant::Reference,
         [&] {
             CBase& base = SomeBase();
             CBase* was = base.m_pNeighbour[0];
             base.m_pNeighbour[0] = &strayBase;
             return [&base, was] { base.m_pNeighbour[0] = was; };
         }},
        {"the battle area a fleet", WorldInvariant::Reference,
         [&] {
             CBasePoint*& area = Doc().m_SinarioHeader.m_pBattleArea;
             CBasePoint* was = area;
             area = &SomeFleet();
             return [&area, was] { area = was; };
         }},
        {"public order past 100", WorldInvariant::Count,
         [&] {
             CBase& base = SomeBase();
             const int was = base.m_nPublicOrder;
             base.m_nPublicOrder = 101;
             return [&base, was] { base.m_nPublicOrder = was; };
         }},
        {"more fuel than the class holds", WorldInvariant::Count,
         [&] {
             CShip& ship = SomeShip();
             const int was = ship.m_nFuel;
             ship.m_nFuel = ship.m_pClass->m_nMaxFuel + 1;
             return [&ship, was] { ship.m_nFuel = was; };
         }},
        {"more fuel owed than a tank holds", WorldInvariant::Count,
         [&] {
             CShip& ship = SomeShip();
             const int was = ship.m_nFuel;
             ship.m_nFuel = -ship.m_pClass->m_nMaxFuel - 1;
             return [&ship, was] { ship.m_nFuel = was; };
         }},
        {"a ship state past the canal's", WorldInvariant::Count,
         [&] {
             CShip& ship = SomeShip();
             const int was = ship.m_nState;
             ship.m_nState = kShipStatePanamaLast + 1;
             return [&ship, was] { ship.m_nState = was; };
         }},
        {"more commands left than a turn has", WorldInvariant::Count,
         [&] {
             CSinarioHeader& header = Doc().m_SinarioHeader;
             const int was = header.m_nCommandsLeft;
             header.m_nCommandsLeft = header.m_nCommandsPerTurn + 1;
             return [&header, was] { header.m_nCommandsLeft = was; };
         }},
        {"a fleet at sea on land", WorldInvariant::ForcePlace,
         [&] {
             CTF& fleet = SomeFleet();
             CBasePoint* port = fleet.m_pPortBase;
             const CPoint at = fleet.GetPosition();
             fleet.m_pPortBase = nullptr;
             fleet.SetPosition(land);
             return [&fleet, port, at] {
                 fleet.m_pPortBase = port;
                 fleet.SetPosition(at);
             };
         }},
        {"a submarine force at sea off the map", WorldInvariant::ForcePlace,
         [&] {
             CSF& force = SomeSubForce();
             CBasePoint* port = force.m_pPortBase;
             const CPoint at = force.GetPosition();
             force.m_pPortBase = nullptr;
             force.SetPosition(CPoint(800, 10));
             return [&force, port, at] {
                 force.m_pPortBase = port;
                 force.SetPosition(at);
             };
         }},
        // The load clamps a negative stock to 0, so the loaded game saves otherwise.
        {"a negative stock", WorldInvariant::SaveRoundTrip,
         [&] {
             CBase& base = SomeBase();
             const int was = base.m_nStock[0][0];
             base.m_nStock[0][0] = -5;
             return [&base, was] { base.m_nStock[0][0] = was; };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Check(c.invariant).empty()) << "broken before the plant" << DescribeBreaks(Check(c.invariant));
        const std::function<void()> undo = c.plant();
        const std::vector<WorldBreak> breaks = Check(c.invariant);
        EXPECT_FALSE(breaks.empty()) << "not caught";
        EXPECT_TRUE(std::all_of(breaks.begin(), breaks.end(), [&](const WorldBreak& b) {
            return b.invariant == c.invariant;
        })) << DescribeBreaks(breaks);
        undo();
        EXPECT_TRUE(Check(c.invariant).empty()) << "still broken after the undo";
    }
}

// Without the land mask the force check cannot judge a cell; it says so instead of passing.
TEST(WorldInvariantsWithoutMaskTest, AMissingLandMaskIsABreak) {
    TempFolder folder;
    CTamrelDoc doc;
    std::vector<WorldBreak> breaks;
    {
        const std::filesystem::path saved = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        StoreAppFolder();
        CheckForcePlaces(doc, breaks);
        std::filesystem::current_path(saved);
        StoreAppFolder();
    }
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].invariant, WorldInvariant::ForcePlace);
}

} // namespace
