// The aircraft scrapping rules without a window: counts cut to what a slot holds, moved aircraft
// scrapped first, the slot dropped and the later ones moved up after OK, the materials a base
// gets back and a ship does not.
#include "industry/AirScrapRules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"

namespace {

// The vector owns the aircraft types through unique_ptr, so a pointer from Type stays valid when
// the vector grows. It is declared before the base and therefore destroyed after it, which keeps
// the types alive for as long as the base's list can point at them.
class AirScrapRulesTest : public ::testing::Test {
protected:
    CAir* Type(int iron = 0, int aluminium = 0) {
        types.push_back(std::make_unique<CAir>());
        types.back()->m_nIron = iron;
        types.back()->m_nAluminium = aluminium;
        return types.back().get();
    }
    // ASSERT_GE may only stand in a function returning void, and on failure it leaves Put alone,
    // not the calling test.
    static void Put(CAirList& list, CAir* type, int notMoved, int moved) {
        const int slot = list.FindOrAddSlot(type);
        ASSERT_GE(slot, 0);
        list.AddCount(slot, CAirList::kNotMoved, notMoved);
        list.AddCount(slot, CAirList::kMoved, moved);
    }
    // Not moved first, then moved, so both halves of a slot compare in one EXPECT_EQ.
    static std::array<int, 2> ScrapCounts(const CAirList& list, int slot) {
        return {list.GetCount(slot, CAirList::kNotMoved), list.GetCount(slot, CAirList::kMoved)};
    }

    std::vector<std::unique_ptr<CAir>> types;
    CBase base;
};

TEST_F(AirScrapRulesTest, MovedAircraftGoFirst) {
    Put(base.m_AirList, Type(), 5, 3);
    CAirScrapRules rules(&base, nullptr);
    EXPECT_FALSE(rules.CanConfirm());
    // Of 5 not moved and 3 moved, 4 are scrapped: the 3 moved go first and then 1 of the others,
    // leaving 4 and 0.
    EXPECT_EQ(rules.SetRowCount(0, 4), 4);
    EXPECT_EQ(ScrapCounts(rules.GetWorkingList(), 0), (std::array<int, 2>{4, 0}));
    EXPECT_EQ(ScrapCounts(base.m_AirList, 0), (std::array<int, 2>{5, 3})) << "nothing changes before OK";
    EXPECT_TRUE(rules.CanConfirm());
    rules.Apply();
    EXPECT_EQ(ScrapCounts(base.m_AirList, 0), (std::array<int, 2>{4, 0}));
}

TEST_F(AirScrapRulesTest, TheWholeSlotGoesAndTheLaterOnesMoveUp) {
    CAir* first = Type();
    CAir* second = Type();
    CAir* third = Type();
    Put(base.m_AirList, first, 2, 0);
    Put(base.m_AirList, second, 5, 3);
    Put(base.m_AirList, third, 1, 1);
    base.m_nAirfield = 50;
    CAirScrapRules rules(&base, nullptr);
    // 2 + 8 + 2 aircraft make 12, shown beside the airfield value of 50. Once the middle 8 are
    // typed the line reads 4, before Apply has run.
    EXPECT_STREQ(rules.GetCountLine().GetString(), "   12/   12/ 50");
    EXPECT_EQ(rules.SetRowCount(1, CAirScrapRules::kMaximum), 8);
    EXPECT_STREQ(rules.GetCountLine().GetString(), "    4/    4/ 50");
    rules.Apply();
    EXPECT_EQ(base.m_AirList.GetAir(0), first);
    EXPECT_EQ(base.m_AirList.GetAir(1), third);
    EXPECT_EQ(base.m_AirList.GetAir(2), nullptr);
    EXPECT_EQ(ScrapCounts(base.m_AirList, 1), (std::array<int, 2>{1, 1}));
}

TEST_F(AirScrapRulesTest, CountsAreCutToWhatTheRowHolds) {
    Put(base.m_AirList, Type(), 5, 3);
    CAirScrapRules rules(&base, nullptr);
    struct Case {
        int value, count;
    };
    // Each call replaces the row's earlier count instead of adding to it, so after -5 has given 0,
    // kMaximum can still take the full 5 + 3 = 8.
    for (const Case c : {Case{20, 8}, Case{3, 3}, Case{0, 0}, Case{-5, 0}, Case{CAirScrapRules::kMaximum, 8}})
        EXPECT_EQ(rules.SetRowCount(0, c.value), c.count) << c.value;
    EXPECT_EQ(rules.SetRowCount(4, CAirScrapRules::kMaximum), 0) << "a row without a type";
    EXPECT_EQ(rules.SetRowCount(9, 3), 0);
}

TEST_F(AirScrapRulesTest, ABaseGetsTheMaterialsBackInTheMovedHalves) {
    Put(base.m_AirList, Type(3, 5), 10, 2);
    base.AddStock(kMaterialIron, CBase::kNotMoved, 7);
    CAirScrapRules rules(&base, nullptr);
    rules.SetRowCount(0, 10);
    // Ten aircraft at 3 iron and 5 aluminium each return 30 and 50. Both are credited as moved
    // stock, so the 7 iron that had not moved stay 7.
    EXPECT_EQ(rules.GetReturnedIron(), 30);
    rules.Apply();
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 30);
    EXPECT_EQ(base.GetStock(kMaterialAluminium, CBase::kMoved), 50);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 7);
    EXPECT_EQ(ScrapCounts(base.m_AirList, 0), (std::array<int, 2>{2, 0}));
}

TEST_F(AirScrapRulesTest, AShipGetsNothingBack) {
    CClass shipClass;
    shipClass.m_nMaxAircraft = 24;
    CShip ship;
    ship.m_pClass = &shipClass;
    // The list has to exist before Put dereferences m_pAirList.
    ship.CreateAirList(3);
    Put(*ship.m_pAirList, Type(3, 5), 10, 0);
    CAirScrapRules rules(nullptr, &ship);
    EXPECT_EQ(rules.GetCapacity(), 24);
    EXPECT_EQ(rules.SetRowCount(0, 10), 10);
    EXPECT_EQ(rules.GetReturnedIron(), 0);
    rules.Apply();
    EXPECT_EQ(ship.m_pAirList->GetAir(0), nullptr);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 0);
}

TEST_F(AirScrapRulesTest, OtherRowsNeverLimitARowOfItsOwnSlot) {
    Put(base.m_AirList, Type(), 4, 0);
    Put(base.m_AirList, Type(), 0, 6);
    CAirScrapRules rules(&base, nullptr);
    // Taking all 4 empties the first slot of the working list, yet row 1 still means the second
    // type: slots close up only at Apply. Lowering row 0 to 2 afterwards puts 2 aircraft back.
    EXPECT_EQ(rules.SetRowCount(0, 4), 4);
    EXPECT_EQ(rules.SetRowCount(1, 6), 6);
    EXPECT_EQ(rules.SetRowCount(0, 2), 2);
    EXPECT_EQ(rules.GetRowCount(1), 6);
    EXPECT_EQ(ScrapCounts(rules.GetWorkingList(), 0), (std::array<int, 2>{2, 0}));
}

} // namespace
