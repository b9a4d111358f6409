// The first special-mission phase of each scenario with a world: its classes, names and countries
// give the theatres their full convoys and patrols, and every ship made has a place.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "naval/TheatreForces.h"
#include "tests/assets/ScenarioWorldFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

class TheatreForcesWorldTest : public ScenarioWorldFileTest {
protected:
    TheatreForcesWorldTest() : ScenarioWorldFileTest(WorldNeeds{.programHulls = true}) {}

    CTF* FirstFleetNamed(int theatre, const char* name) {
        CBasePointArray fleets;
        Doc().GetFleetsAtBase(Doc().m_CountryArray.FindById(theatre), &fleets);
        for (int i = 0; i < fleets.GetSize(); ++i)
            if (fleets.GetAtOrNull(i)->GetName() == name) return static_cast<CTF*>(fleets.GetAtOrNull(i));
        return nullptr;
    }
    int CountFleets(int theatre) {
        CBasePointArray fleets;
        Doc().GetFleetsAtBase(Doc().m_CountryArray.FindById(theatre), &fleets);
        return fleets.GetSize();
    }
    // Transports, tankers and ships of the escort class.
    void ExpectConvoy(CTF* fleet, int transports, int tankers, const CClass* escortClass, int escorts) {
        ASSERT_NE(fleet, nullptr);
        ASSERT_NE(escortClass, nullptr);
        std::unique_ptr<CShipArray> ships(Doc().m_ShipArray.CollectShipsAt(fleet, nullptr));
        EXPECT_EQ(ships->CountOfType(kShipTypeTransport), transports);
        EXPECT_EQ(ships->CountOfType(kShipTypeTanker), tankers);
        CShipArray ofClass;
        ships->CollectShipsOfClass(escortClass, ofClass);
        EXPECT_EQ(ofClass.GetSize(), escorts);
        EXPECT_EQ(ships->CountSmallShips(), escorts);
    }
};

INSTANTIATE_SCENARIO_WORLD_TEST(TheatreForcesWorldTest);

TEST_P(TheatreForcesWorldTest, FirstPhaseGivesEveryTheatreItsFleets) {
    CTamrelDoc& doc = Doc();
    const CSinarioHeader& header = doc.m_SinarioHeader;
    ASSERT_EQ(header.m_nTurn, header.m_nFirstTurn);
    const bool pact = header.m_bJapanBritainTreaty != 0;
    doc.MarkUsedShipNames();
    CTheatreForces forces(doc);
    forces.SetUpAtlanticPatrols();
    forces.SetUpPacificPatrol();
    forces.SetUpUsConvoys();
    forces.SetUpIndianOceanConvoy();

    CClass* usEscort = doc.GetUsEscortClass();
    CClass* ukEscort = doc.GetUkEscortClass();
    {
        SCOPED_TRACE("US convoys");
        EXPECT_EQ(CountFleets(CTheatreForces::kUsWestCoast), 2);
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kUsWestCoast, "米第１船団"), 16, 4, usEscort, 5);
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kUsWestCoast, "米第２船団"), 16, 4, usEscort, 5);
    }
    if (pact) {
        EXPECT_EQ(CountFleets(CTheatreForces::kIndianOcean), 0);
    } else {
        SCOPED_TRACE("Indian Ocean convoy");
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kIndianOcean, "インド洋英船団"), 16, 4, ukEscort, 4);
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kGermany, "英大西洋哨戒隊"), 0, 0, ukEscort, 4);
    }
    {
        SCOPED_TRACE("patrols");
        const int atlanticEscorts = doc.m_CountryArray.FindById(CTheatreForces::kGermany)->m_nEscorts;
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kGermany, "米大西洋哨戒隊"), 0, 0, usEscort, atlanticEscorts);
        ExpectConvoy(FirstFleetNamed(CTheatreForces::kPanama, "米太平洋哨戒隊"), 0, 0, usEscort,
                     header.m_bPanamaBombed ? 20 : 5);
    }

    // Every ship stands somewhere: the new ones in their fleets, the carriers taken where they went.
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (ship->m_nAllegiance == kSideAllied && ship->IsAfloat()) {
            EXPECT_NE(ship->m_pLocation, nullptr) << "ship " << i;
        }
    }

    CString indianText;
    CString usText;
    forces.UpdateEffectTexts(indianText, usText);
    EXPECT_EQ(indianText, pact ? "---" : "0%");
    EXPECT_EQ(usText, "0%");
}

TEST_P(TheatreForcesWorldTest, TheatreFleetsAreSavedWithTheGame) {
    CTamrelDoc& doc = Doc();
    doc.MarkUsedShipNames();
    CTheatreForces forces(doc);
    forces.SetUpPacificPatrol();
    forces.SetUpUsConvoys();
    TempFolder folder;
    ASSERT_TRUE(doc.SaveGameFile((folder / "theatre.sav").c_str()));
    ASSERT_EQ(doc.LoadGameFile((folder / "theatre.sav").c_str()), 1);
    EXPECT_EQ(CountFleets(CTheatreForces::kUsWestCoast), 2);
    CTF* convoy = FirstFleetNamed(CTheatreForces::kUsWestCoast, "米第２船団");
    ASSERT_NE(convoy, nullptr);
    EXPECT_EQ(convoy->GetOwner(), kSideAllied);
    EXPECT_EQ(convoy->m_nNumber, 10000);
    ExpectConvoy(convoy, 16, 4, doc.GetUsEscortClass(), 5);
    ExpectConvoy(FirstFleetNamed(CTheatreForces::kPanama, "米太平洋哨戒隊"), 0, 0, doc.GetUsEscortClass(),
                 doc.m_SinarioHeader.m_bPanamaBombed ? 20 : 5);
}

} // namespace
