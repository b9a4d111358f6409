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

    // The types first to last - 1 leave their holders; the saved game must then stay the same byte
    // for byte when copies of them take their places in the array, since a holder still naming one
    // would be saved with its index the first time and without it the second. This finds a holder
    // that is saved, whether or not the census and the deletions know its kind.
    template <class Array, class Forget>
    void ExpectForgottenTypesUnsaved(Array& array, int first, int last, Forget forget) {
        using Type = std::remove_pointer_t<decltype(array.GetAtOrNull(0))>;
        for (int i = first; i < last; ++i) {
            ASSERT_NE(array.GetAtOrNull(i), nullptr) << i;
            forget(Doc(), array.GetAtOrNull(i));
        }
        const std::vector<unsigned char> withTypes = SavedGame();
        std::vector<Type*> types;
        std::vector<std::unique_ptr<Type>> copies;
        for (int i = first; i < last; ++i) {
            types.push_back(array.GetAtOrNull(i));
            copies.push_back(std::make_unique<Type>());
            *copies.back() = *types.back();
            array.SetAt(i, copies.back().get());
        }
        const std::vector<unsigned char> withCopies = SavedGame();
        for (int i = first; i < last; ++i)
            array.SetAt(i, types[static_cast<size_t>(i - first)]);
        EXPECT_TRUE(withTypes == withCopies) << "a type of " << first << " to " << last - 1 << " is still named";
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
    CTamrelDoc& doc = Doc();
    ExpectForgottenTypesUnsaved(doc.m_AirArray, 0, doc.m_AirArray.GetSize(), &ForgetAirType);
    ExpectForgottenTypesUnsaved(doc.m_CorpsArray, 0, doc.m_CorpsArray.GetSize(), &ForgetCorpsType);
    // The ships keep a class: every class but the first leaves them to it, then the first to the
    // second.
    ExpectForgottenTypesUnsaved(doc.m_ClassArray, 1, doc.m_ClassArray.GetSize(), &ForgetClass);
    ExpectForgottenTypesUnsaved(doc.m_ClassArray, 0, 1, &ForgetClass);
}

} // namespace
