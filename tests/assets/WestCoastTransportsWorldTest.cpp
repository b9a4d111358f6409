// The slow transports the US west coast keeps for the Allied landings. The merchant building fills
// the slow transports up to 50 counting every base and force, and the three theatre convoys take 48
// of them in the first special-mission phase; the opening stock on the west coast is all the
// larger landing organisations can draw on beyond the two the building adds.
#include <gtest/gtest.h>

#include "ai/AlliedShipBuilding.h"
#include "document/TamrelDoc.h"
#include "model/Country.h"
#include "model/ShipArray.h"
#include "naval/TheatreForces.h"
#include "tests/assets/ScenarioWorldFixture.h"

namespace {

// The largest landing organisation sails with 19 slow transports.
constexpr int kWestCoastLargestLandingSlowTransports = 19;
// Enough turn starts for every merchant kind to reach its number, ten ships a turn.
constexpr int kWestCoastBuildingTurns = 30;

class WestCoastTransportsWorldTest : public ScenarioWorldFileTest {
protected:
    WestCoastTransportsWorldTest() : ScenarioWorldFileTest(WorldNeeds{.programHulls = true}) {}

    int SlowTransportsOnTheWestCoast() {
        CShipArray here;
        Doc().m_ShipArray.CollectAfloatShipsAt(Doc().m_CountryArray.FindById(0), &here);
        CShipArray slow;
        here.SelectTransportsOfSpeed(true, 1, slow);
        return slow.GetSize();
    }
};

INSTANTIATE_SCENARIO_WORLD_TEST(WestCoastTransportsWorldTest);

TEST_P(WestCoastTransportsWorldTest, TheLargestLandingFindsItsSlowTransportsOnceTheConvoysAreFull) {
    CTamrelDoc& doc = Doc();
    doc.MarkUsedShipNames();
    CAlliedShipBuilding building(doc);
    // The first turn: its start builds, its special-mission phase forms the convoys.
    building.BuildUsMerchantShips();
    CTheatreForces forces(doc);
    forces.SetUpAtlanticPatrols();
    forces.SetUpPacificPatrol();
    forces.SetUpUsConvoys();
    forces.SetUpIndianOceanConvoy();
    for (int turn = 1; turn < kWestCoastBuildingTurns; ++turn)
        building.BuildUsMerchantShips();

    EXPECT_GE(SlowTransportsOnTheWestCoast(), kWestCoastLargestLandingSlowTransports);
}

} // namespace
