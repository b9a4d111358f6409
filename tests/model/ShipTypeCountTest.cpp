/*
 * Feeds ship types into a tally and checks the three ways it adds them up: by display category, by
 * role category and by group. Two tests share a tally in which each type has a different count, so
 * a type put into the wrong sum changes the result. The remaining tests cover input that is not a
 * ship type and the multi-line composition text, which splits the types differently again.
 */
#include "model/ShipTypeCount.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/Class.h"
#include "tests/support/Printers.h"

namespace {

// Type t counted t + 1 times, so every sum shows which types went into it.
CShipTypeCount CountEveryTypeDistinctly() {
    CShipTypeCount tally;
    for (int type = 0; type < kShipTypeCount; ++type)
        for (int i = 0; i <= type; ++i)
            tally.AddShipType(type);
    return tally;
}

// Expected sum for a tally made by CountEveryTypeDistinctly: types 15, 27 and 28 give 16 + 28 + 29
// = 73, type 15 alone gives 16.
int SumOfTypes(std::initializer_list<int> types) {
    int sum = 0;
    for (int type : types)
        sum += type + 1;
    return sum;
}

TEST(ShipTypeCount, DisplayCategoriesPutAuxiliaryCarriersAndMerchantCruisersAmongTheOthers) {
    const CShipTypeCount tally = CountEveryTypeDistinctly();
    struct Case {
        int category;
        int display;
        int role;
    };
    const Case cases[] = {
        {0, SumOfTypes({0, 1, 2, 3}), SumOfTypes({0, 1, 2, 3})},
        {1, SumOfTypes({4, 5, 6}), SumOfTypes({4, 5, 6})},
        {2, SumOfTypes({7, 8, 9, 10, 11}), SumOfTypes({7, 8, 9, 10, 11})},
        {3, SumOfTypes({12, 13}), SumOfTypes({12, 13})},
        {4, SumOfTypes({14}), SumOfTypes({14})},
        {5, SumOfTypes({15, 27, 28}), SumOfTypes({15})},
        {6, SumOfTypes({16, 17, 18, 19, 20, 21}), SumOfTypes({16, 17, 18, 19, 20, 21})},
        {7, SumOfTypes({22, 23, 24}), SumOfTypes({22, 23, 24})},
        {8, SumOfTypes({25, 26}), SumOfTypes({25, 26, 27, 28})},
        {9, 0, 0},
        {-1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(tally.CountByCategory(c.category), c.display);
        // The two groupings part at types 27 and 28: display category 5 takes them and category 8
        // is left with 26 + 27 = 53, while role category 8 keeps them and reaches 110.
        EXPECT_EQ(tally.CountByRoleCategory(c.category), c.role);
        CString text;
        tally.GetCategoryText(c.category, text);
        EXPECT_EQ(text, CString(std::to_string(c.display)));
    }
}

TEST(ShipTypeCount, GroupsFollowTheRoleCategories) {
    const CShipTypeCount tally = CountEveryTypeDistinctly();
    struct Case {
        int group;
        int count;
    };
    const Case cases[] = {
        {0, SumOfTypes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {1, SumOfTypes({16, 17, 18, 19, 20, 21})},
        {2, SumOfTypes({22, 23, 24})},
        {3, SumOfTypes({25, 26, 27, 28})},
        {4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tally.CountByGroup(c.group), c.count) << c.group;
    // Types 0 to 28 are counted 1 to 29 times, which adds up to 435.
    EXPECT_EQ(tally.GetTotal(), 29 * 30 / 2);
}

TEST(ShipTypeCount, CountsByTypeAndIgnoresWhatIsNoShipType) {
    CShipTypeCount tally;
    CClass tanker;
    tanker.m_nType = 26;
    CClass unknown;
    // The valid types end at 28, so 29 is the first number past the range and must not reach the
    // total.
    unknown.m_nType = 29;
    tally.AddClass(&tanker);
    tally.AddClass(&tanker);
    tally.AddClass(&unknown);
    tally.AddClass(nullptr);
    tally.AddShipType(-1);
    EXPECT_EQ(tally.GetCount(26), 2);
    EXPECT_EQ(tally.GetCount(29), 0);
    EXPECT_EQ(tally.GetTotal(), 2);
    CString text;
    tally.GetTypeCountText(26, text);
    EXPECT_EQ(text, "2");
    tally.Clear();
    EXPECT_EQ(tally.GetTotal(), 0);
}

TEST(ShipTypeCount, CompositionOfAnEmptyTallyHasTenZeroLines) {
    // The starting text has to survive, since the composition is appended to it.
    CString text = "艦隊";
    CShipTypeCount().FormatComposition(text);
    EXPECT_EQ(text, "艦隊"
                    "\n戦艦　　　： 0隻"
                    "\n空母　　　： 0隻"
                    "\n巡洋艦　　： 0隻"
                    "\n小型艦　　： 0隻"
                    "\n潜水艦　　： 0隻"
                    "\n水上機母艦： 0隻"
                    "\n大型輸送艦： 0隻"
                    "\n輸送船　　： 0隻"
                    "\nタンカー　： 0隻"
                    "\nその他　　： 0隻");
}

TEST(ShipTypeCount, CompositionListsTransportsAndTankersApart) {
    CShipTypeCount tally;
    for (int type : {4, 5, 6, 6, 1, 25, 25, 26, 27, 28, 15, 16, 23})
        tally.AddShipType(type);
    // Twelve more of type 17 and the single 16 make 13, a two-digit count that fills the place
    // where smaller counts have a leading space.
    for (int i = 0; i < 12; ++i)
        tally.AddShipType(17);
    CString text;
    tally.FormatComposition(text);
    EXPECT_EQ(text, "\n戦艦　　　： 4隻"
                    "\n空母　　　： 1隻"
                    "\n巡洋艦　　： 0隻"
                    "\n小型艦　　：13隻"
                    "\n潜水艦　　： 1隻"
                    "\n水上機母艦： 0隻"
                    "\n大型輸送艦： 0隻"
                    "\n輸送船　　： 2隻"
                    "\nタンカー　： 1隻"
                    "\nその他　　： 3隻");
}

} // namespace
