// The master-data editors' deletions on the opening scenario's whole world: an aircraft type, a
// land-weapon type and a ship class, each held by every kind of holder the game has, leave no
// holder behind, and every reference of the world stays whole and the game saves and loads as
// before. (The counts are not judged: the planted aircraft and cargo need not fit the ship.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/TamrelDoc.h"
#include "tests/assets/ScenarioWorldFixture.h"
#include "tests/support/TypeHolders.h"

namespace {

class MasterListPurgeWorldTest : public ScenarioWorldFileTest {
protected:
    MasterListPurgeWorldTest() : ScenarioWorldFileTest({.programHulls = true}) {}

    // The type of the array that the most holders of the loaded world hold: the hardest to purge.
    template <class Array> int MostHeld(const Array& array) {
        const TypeHolders held = CollectTypeHolders(Doc());
        int best = 0;
        size_t most = 0;
        for (int i = 0; i < array.GetSize(); ++i) {
            const size_t n = held.HoldersOf(array.GetAtOrNull(i)).size();
            if (n > most) {
                most = n;
                best = i;
            }
        }
        return best;
    }

    void ExpectWorldWhole() {
        std::vector<WorldBreak> breaks;
        CheckReferences(Doc(), breaks);
        CheckSaveRoundTrip(Doc(), breaks);
        EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
    }
};

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MasterListPurgeWorldTest);
INSTANTIATE_TEST_SUITE_P(Opening, MasterListPurgeWorldTest, testing::Values(1), ScenarioWorldName);

TEST_P(MasterListPurgeWorldTest, DeletedAircraftTypeLeavesEveryHolder) {
    const int index = MostHeld(Doc().m_AirArray);
    CAir* type = Doc().m_AirArray.GetAtOrNull(index);
    PlantTypesEverywhere(Doc(), type, Doc().m_CorpsArray.GetAtOrNull(0), Doc().m_ClassArray.GetAtOrNull(0));
    ASSERT_EQ(CollectTypeHolders(Doc()).HoldersOf(type), AirTypeHolderKinds());
    const int count = Doc().m_AirArray.GetSize();
    ASSERT_TRUE(Doc().DeleteAir(index));
    EXPECT_EQ(Doc().m_AirArray.GetSize(), count - 1);
    EXPECT_EQ(CollectTypeHolders(Doc()).HoldersOf(type), std::set<std::string>{});
    ExpectWorldWhole();
}

TEST_P(MasterListPurgeWorldTest, DeletedLandWeaponTypeLeavesEveryHolder) {
    const int index = MostHeld(Doc().m_CorpsArray);
    CCorps* type = Doc().m_CorpsArray.GetAtOrNull(index);
    PlantTypesEverywhere(Doc(), Doc().m_AirArray.GetAtOrNull(0), type, Doc().m_ClassArray.GetAtOrNull(0));
    ASSERT_EQ(CollectTypeHolders(Doc()).HoldersOf(type), CorpsTypeHolderKinds());
    ASSERT_TRUE(Doc().DeleteCorps(index));
    EXPECT_EQ(CollectTypeHolders(Doc()).HoldersOf(type), std::set<std::string>{});
    ExpectWorldWhole();
}

TEST_P(MasterListPurgeWorldTest, DeletedClassLeavesEveryHolder) {
    const int index = MostHeld(Doc().m_ClassArray);
    ASSERT_GT(index, 0);
    CClass* shipClass = Doc().m_ClassArray.GetAtOrNull(index);
    CClass* heir = Doc().m_ClassArray.GetAtOrNull(0);
    PlantTypesEverywhere(Doc(), Doc().m_AirArray.GetAtOrNull(0), Doc().m_CorpsArray.GetAtOrNull(0), shipClass);
    ASSERT_EQ(CollectTypeHolders(Doc()).HoldersOf(shipClass), ClassHolderKinds());
    ASSERT_TRUE(Doc().DeleteClass(index));
    EXPECT_EQ(CollectTypeHolders(Doc()).HoldersOf(shipClass), std::set<std::string>{});
    // The class's ships sail on as class 0.
    EXPECT_TRUE(CollectTypeHolders(Doc()).HoldersOf(heir).contains("ship"));
    ExpectWorldWhole();
}

} // namespace
