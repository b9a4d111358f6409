// The defence organisation's rules: units and ammunition that have moved this turn defend first,
// every entry is cut to what the base holds, the paratroops join the attackers as shown, and the
// defence force carries the entries in the garrison's slots, the base itself unchanged.
#include "land/DefenseOrganizeRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "tests/model/BaseRulesFixture.h"

namespace {

class DefenseOrganizeRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    DefenseOrganizeRulesTest() { base = MakeBase("ラバウル"); }

    void SetAmmunition(int notMoved, int moved) {
        base->AddStock(kMaterialAmmunition, CBase::kNotMoved, notMoved);
        base->AddStock(kMaterialAmmunition, CBase::kMoved, moved);
    }

    CBase* base = nullptr;
};

TEST_F(DefenseOrganizeRulesTest, MovedUnitsAndMovedAmmunitionAreUsedFirst) {
    Load(base->m_CorpsList, {{attack, 3, 2}, {guard, 0, 5}});
    SetAmmunition(100, 30);
    CDefenseOrganizeRules rules(*base, nullptr, nullptr);
    // 4 infantry: the 2 moved, then 2 of the 3 not moved.
    EXPECT_EQ(rules.Apply(0, 4), 4);
    // Every guard has moved: 3 of the 5 still defend.
    EXPECT_EQ(rules.Apply(1, 3), 3);
    EXPECT_EQ(Contents(rules.GetGarrisonCopy()), (std::vector<CorpsSlot>{{attack, 1, 0}, {guard, 0, 2}}));
    // Ammunition 100 not moved and 30 moved, 50 taken: the moved 30, then 20.
    EXPECT_EQ(rules.Apply(CDefenseOrganizeRules::kAmmunition, 50), 50);
    EXPECT_EQ(rules.GetAmmunition(0), 80);
    EXPECT_EQ(rules.GetAmmunition(1), 0);
    // The base is as it was.
    EXPECT_EQ(Contents(base->m_CorpsList), (std::vector<CorpsSlot>{{attack, 3, 2}, {guard, 0, 5}}));
    EXPECT_EQ(base->GetStock(kMaterialAmmunition, 0), 100);
    EXPECT_EQ(base->GetStock(kMaterialAmmunition, 1), 30);
}

TEST_F(DefenseOrganizeRulesTest, EachEntryIsCutToWhatTheBaseHolds) {
    Load(base->m_CorpsList, {{attack, 3, 2}});
    SetAmmunition(100, 0);
    CDefenseOrganizeRules rules(*base, nullptr, nullptr);
    struct Case {
        int entry;
        int asked;
        int taken;
    } cases[] = {
        {0, 9, 5},                                                      // all five, moved or not
        {0, CDefenseOrganizeRules::kMaximum, 5},                        // the maximum
        {0, -7, 0},                                                     // nothing below nothing
        {CDefenseOrganizeRules::kAmmunition, 60, 60},                   // then raised
        {CDefenseOrganizeRules::kAmmunition, 90, 90},                   // from 60 to 90 of 100
        {CDefenseOrganizeRules::kAmmunition, 101, 100},                 // the whole stock
        {3, 4, 0},                                                      // a row without a type
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.Apply(c.entry, c.asked), c.taken) << c.entry << " asked " << c.asked;
}

TEST_F(DefenseOrganizeRulesTest, TheParatroopsJoinTheAttackersAsShown) {
    const CCorpsList attackers = Stack({{attack, 6, 0}, {airborne, 1, 0}});
    const CCorpsList paratroops = Stack({{airborne, 4, 2}});
    CDefenseOrganizeRules rules(*base, &attackers, &paratroops);
    // Only the paratroops that landed (not moved) count.
    EXPECT_EQ(Contents(rules.GetAttackCopy()), (std::vector<CorpsSlot>{{attack, 6, 0}, {airborne, 5, 0}}));
    // Without a list of paratroops the attackers show as they are, gaps closed.
    CCorpsList gapped;
    Load(gapped, {{attack, 2, 0}, {guard, 1, 0}});
    gapped.SubCount(0, CCorpsList::kNotMoved, 2);
    CDefenseOrganizeRules plain(*base, &gapped, nullptr);
    EXPECT_EQ(Contents(plain.GetAttackCopy()), (std::vector<CorpsSlot>{{guard, 1, 0}}));
}

TEST_F(DefenseOrganizeRulesTest, TheDefenceForceHoldsTheEntriesInTheGarrisonsSlots) {
    Load(base->m_CorpsList, {{attack, 3, 2}, {guard, 4, 0}, {engineer, 1, 0}});
    SetAmmunition(40, 10);
    CDefenseOrganizeRules rules(*base, nullptr, nullptr);
    rules.Apply(0, 5);
    rules.Apply(2, 1);
    rules.Apply(CDefenseOrganizeRules::kAmmunition, 45);
    const std::unique_ptr<CCorpsListPlus> force = rules.TakeDefenceForce();
    ASSERT_TRUE(force);
    // The guards stay at the base: their slot is kept, empty.
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack, 5, 0}, {guard, 0, 0}, {engineer, 1, 0}}));
    EXPECT_EQ(force->GetAmmo(), 45);
    // No entry at all: an empty defence, never a loss.
    CDefenseOrganizeRules none(*base, nullptr, nullptr);
    const std::unique_ptr<CCorpsListPlus> empty = none.TakeDefenceForce();
    EXPECT_EQ(empty->GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(empty->GetAmmo(), 0);
}

} // namespace
