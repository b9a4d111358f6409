// The master-data editors' deletions on the opening scenario's whole world: an aircraft type, a
// land-weapon type and a ship class, each held by every kind of holder the game has, leave no
// holder behind, and every reference of the world stays whole and the game saves and loads as
// before. (The counts are not judged: the planted aircraft and cargo need not fit the ship.) And
// every type of the world, once it has left its holders, is named by nothing in the saved game.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "document/TypeForgetting.h"
#include "platform/Archive.h"
#include "platform/File.h"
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

    std::vector<unsigned char> SavedGame() {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            WriteGameArchive(Doc(), ar);
            ar.Close();
        }
        return file.GetData();
    }

    // Each type in turn leaves its holders; the saved game must then stay the same byte for byte
    // when a copy of the type takes its place in the array, since a holder still naming it would
    // be saved with its index the first time and without it the second. This finds a holder that
    // is saved, whether or not the census and the deletions know its kind.
    template <class Array, class Forget> void ExpectForgottenTypesUnsaved(Array& array, Forget forget) {
        for (int i = 0; i < array.GetSize(); ++i) {
            auto* type = array.GetAtOrNull(i);
            if (!type) continue;
            forget(Doc(), type);
            const std::vector<unsigned char> withType = SavedGame();
            auto copy = std::make_unique<std::remove_pointer_t<decltype(type)>>();
            *copy = *type;
            array.SetAt(i, copy.get());
            const std::vector<unsigned char> withCopy = SavedGame();
            array.SetAt(i, type);
            ASSERT_TRUE(withType == withCopy) << "type " << i << " is still named in the saved game";
        }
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

// The census's kinds planted as in the tests above, and the world's own holders besides.
TEST_P(MasterListPurgeWorldTest, NoSavedHolderNamesAForgottenType) {
    PlantTypesEverywhere(Doc(), Doc().m_AirArray.GetAtOrNull(MostHeld(Doc().m_AirArray)),
                         Doc().m_CorpsArray.GetAtOrNull(MostHeld(Doc().m_CorpsArray)),
                         Doc().m_ClassArray.GetAtOrNull(MostHeld(Doc().m_ClassArray)));
    ExpectForgottenTypesUnsaved(Doc().m_AirArray, &ForgetAirType);
    ExpectForgottenTypesUnsaved(Doc().m_CorpsArray, &ForgetCorpsType);
    ExpectForgottenTypesUnsaved(Doc().m_ClassArray, &ForgetClass);
}

} // namespace
