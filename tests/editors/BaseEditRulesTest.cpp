// The base editor's rules without a window: the code combos' names in both modes, "なし" for no
// material or factory, and the base a typed ID shows.
#include <gtest/gtest.h>

#include <string>

#include "editors/BaseEditRules.h"
#include "model/Base.h"
#include "model/CorpsListPlus.h"

namespace {

using BaseRules = CBaseEditRules;

// ComboNames takes the mode as its second argument, and only the factory list is asked for in both
// modes here. The names it returns leave "なし" out, so the size of the list is also the item number
// of "なし". That size is what ItemOfCode and CodeOfItem take as their second argument.
TEST(BaseEditRulesTest, TheFactoryComboListsNineKindsOnTheMainMapAndFifteenOnTheMainland) {
    const auto mainMap = BaseRules::ComboNames(BaseRules::kFactoryKind, false);
    const auto mainland = BaseRules::ComboNames(BaseRules::kFactoryKind, true);
    // The sizes are asserted, not just expected, because items 8 and 14 are read by index below
    // and a shorter list would be read past its end.
    ASSERT_EQ(mainMap.size(), 9u);
    ASSERT_EQ(mainland.size(), 15u);
    EXPECT_EQ(std::string(mainMap[8]), "戦車工場");
    EXPECT_EQ(std::string(mainland[9]), "海軍工廠(大型艦用)");
    EXPECT_EQ(std::string(mainland[14]), "航空機工場(小型用)");
    // "なし" comes after the kinds: item 9 on the main map, 15 on the mainland.
    EXPECT_EQ(BaseRules::ItemOfCode(-1, static_cast<int>(mainMap.size())), 9);
    EXPECT_EQ(BaseRules::ItemOfCode(-1, static_cast<int>(mainland.size())), 15);
    // Item 15 equals the count, so it turns back into -1, while 14 is the last real code and comes
    // back unchanged.
    EXPECT_EQ(BaseRules::CodeOfItem(15, static_cast<int>(mainland.size())), -1);
    EXPECT_EQ(BaseRules::CodeOfItem(14, static_cast<int>(mainland.size())), 14);
}

TEST(BaseEditRulesTest, TheCodeCombosListTheirNamesItemByCode) {
    // Each row gives a combo, the length of its list, and one item with the name it must show. The
    // item number is the stored code itself: code 5 of the region combo is the sixth name.
    const struct {
        UINT id;
        size_t count;
        int item;
        const char* name;
    } cases[] = {
        {BaseRules::kRegion, 18, 5, "太平洋１"},
        {BaseRules::kRegion, 18, 17, "ソ連"},
        {BaseRules::kTerrain, 6, 3, "密林"},
        {BaseRules::kSettlement, 5, 4, "大都市"},
        {BaseRules::kMinedMaterial, 7, 2, "ボーキサイト"},
        {BaseRules::kConstructionTask, 4, 0, "なし"},
        {BaseRules::kPortSize, 4, 0, "泊地なし"},
        {BaseRules::kEmergence, 6, 5, "出現根拠地英軍"},
        {BaseRules::kArea, 3, 2, "大"},
    };
    for (const auto& c : cases) {
        const auto names = BaseRules::ComboNames(c.id, false);
        // A wrong size stops the test here, before the item is used as an index.
        ASSERT_EQ(names.size(), c.count) << c.id;
        EXPECT_EQ(std::string(names[static_cast<size_t>(c.item)]), c.name) << c.id;
    }
    // An ID that belongs to no code combo gives an empty list rather than an error.
    EXPECT_TRUE(BaseRules::ComboNames(1283, false).empty());
}

// The construction combo already has "なし" as its own code 0, so it must not get a second one at
// its end. For the material and factory combos "なし" stands outside the codes and is stored as -1.
TEST(BaseEditRulesTest, OnlyTheMaterialAndFactoryCombosEndWithNone) {
    EXPECT_TRUE(BaseRules::EndsWithNone(BaseRules::kMinedMaterial));
    EXPECT_TRUE(BaseRules::EndsWithNone(BaseRules::kFactoryKind));
    EXPECT_FALSE(BaseRules::EndsWithNone(BaseRules::kConstructionTask));
    EXPECT_FALSE(BaseRules::EndsWithNone(BaseRules::kRegion));
}

TEST(BaseEditRulesTest, MinedNoneIsTheItemAfterTheSevenMaterials) {
    const struct {
        int code;
        int item;
    } cases[] = {{-1, 7}, {0, 0}, {6, 6}};
    // Both directions are checked on the same pairs, so a code loaded into the combo and stored
    // again stays the same.
    for (const auto& c : cases) {
        EXPECT_EQ(BaseRules::ItemOfCode(c.code, 7), c.item) << c.code;
        EXPECT_EQ(BaseRules::CodeOfItem(c.item, 7), c.code) << c.item;
    }
    // A combo box reports -1 when no item is selected. That gives code -1 too, the same as
    // choosing "なし".
    EXPECT_EQ(BaseRules::CodeOfItem(-1, 7), -1); // nothing chosen
}

TEST(BaseEditRulesTest, ATypedIdOfMinusOneShowsTheLastBaseAndOneBeyondShowsTheCurrentAgain) {
    // With 185 bases the valid numbers are 0 to 184. Typed -1 gives 184, while 185 and -2 are out
    // of range and give back the current base, 12 and 40 in these rows.
    const struct {
        int typed;
        int count;
        int current;
        int shown;
    } cases[] = {
        {-1, 185, 12, 184}, {185, 185, 12, 12}, {0, 185, 12, 0}, {184, 185, 12, 184},
        {-2, 185, 40, 40},  {-1, 6, 2, 5},      {6, 6, 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseRules::BaseOfTypedId(c.typed, c.count, c.current), c.shown) << c.typed << " of " << c.count;
}

TEST(BaseEditRulesTest, EachContinuedBoxSetsOnlyItsSideAndABaseWithoutABattleShowsBothClear) {
    CBase base;
    // Both start at 1 so that the load has to write the zeros itself; a load that left them alone
    // would fail.
    int japan = 1;
    int allied = 1;
    // The base has no battle record yet. Storing a flag must not create one, which the null check
    // on the next line proves.
    BaseRules::StoreContinuedFlag(base, BaseRules::kAlliedContinued, 1);
    EXPECT_EQ(base.GetBattleAttacker(), nullptr);
    BaseRules::LoadContinuedFlags(base, japan, allied);
    EXPECT_EQ(japan, 0);
    EXPECT_EQ(allied, 0);

    // The record has to exist before a flag can be kept, so this call comes before the stores that
    // are expected to last.
    base.EnsureBattleAttacker();
    BaseRules::StoreContinuedFlag(base, BaseRules::kAlliedContinued, 1);
    BaseRules::LoadContinuedFlags(base, japan, allied);
    EXPECT_EQ(japan, 0);
    EXPECT_EQ(allied, 1);

    // One side is set and the other cleared before a single load, which shows that neither store
    // touches the other side's flag.
    BaseRules::StoreContinuedFlag(base, BaseRules::kJapanContinued, 1);
    BaseRules::StoreContinuedFlag(base, BaseRules::kAlliedContinued, 0);
    BaseRules::LoadContinuedFlags(base, japan, allied);
    EXPECT_EQ(japan, 1);
    EXPECT_EQ(allied, 0);
}

} // namespace
