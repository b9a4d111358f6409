// The mobilisation step's rows without a window: the refusals fixed when the rows are made, the
// end held by a refused batch, the totals and civic-level change, the iron figures, and the
// mobilisation cut to the garrison's room with the iron taken from the moved half first.
#include "industry/MobilisationSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Materials.h"

namespace {

// Large cities take the first rows and medium ones follow, so this is the first medium city's row
// however few large cities there are.
constexpr int kMobilFirstMedium = CMobilisationSession::kLargeRows;

// Builds the cities first and opens the session last. Members are destroyed in reverse order, so
// types, declared first, outlives the bases whose garrison lists point at its entries.
class MobilisationSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        types.m_bOwnsElements = 1;
        // One type of each infantry kind: 3 iron a unit, 20 units a batch.
        const char* names[] = {"攻撃", "守備", "工兵", "整備", "民兵", "空挺", "治安"};
        // The kind doubles as the index into names, so the table must follow the order of the
        // kinds from attack to security.
        for (int kind = kCorpsKindAttack; kind <= kCorpsKindSecurity; ++kind) {
            auto* type = new CCorps;
            type->m_nKind = kind;
            type->m_strShortName = names[kind];
            type->m_nIron = 3;
            type->m_nMobilization = 20;
            types.Add(type);
        }
    }
    CCorps* Type(int kind) const { return types.FindByKind(kind); }
    // A Japanese city of the settlement size with civic level 80, 500 iron not moved, area 0 (room 270).
    CBase* City(int settlement) {
        // The fixture owns the city; the two arrays get just its pointer. Clearing an array
        // therefore leaves the pointer a test holds usable.
        owned.push_back(std::make_unique<CBase>());
        CBase* base = owned.back().get();
        base->m_nSettlement = settlement;
        base->m_nPublicOrder = 80;
        base->m_nStock[kMaterialIron][CBase::kNotMoved] = 500;
        (settlement == 4 ? large : medium).Add(base);
        return base;
    }
    // To be called after the cities have their stocks, owners and garrisons, because the rows
    // judge them at this moment.
    void Open() { session.Open(large, medium, types); }
    std::vector<std::string> Items(int row) const {
        std::vector<std::string> out;
        for (int i = 0; i < session.GetItemCount(row); ++i)
            out.push_back(session.GetItem(row, i)->text.GetString());
        return out;
    }

    CCorpsArray types;
    std::vector<std::unique_ptr<CBase>> owned;
    CBaseArray large;
    CBaseArray medium;
    CMobilisationSession session;
    CHistoryArray history;
};

// Item 0 is the choice of no mobilisation, so the unit batches start at item 1. The militia kind
// exists among the types but is offered in neither list.
TEST_F(MobilisationSessionTest, LargeCitiesOfferFiveKindsAndMediumCitiesSecurityTroops) {
    City(4);
    City(3);
    Open();
    EXPECT_EQ(Items(0), (std::vector<std::string>{"動員なし", "攻撃", "守備", "工兵", "整備", "空挺"}));
    EXPECT_EQ(Items(kMobilFirstMedium), (std::vector<std::string>{"動員なし", "治安"}));
    EXPECT_EQ(session.GetItemCount(1), 0) << "a row without a city";
    EXPECT_EQ(session.GetIronLeft(0), 500);
    EXPECT_EQ(session.GetIronUsed(0), 0);
}

// A city needs a Japanese owner and a civic level of at least 70. Otherwise item 0 is its single
// item and carries the refusal, and the city still counts as an idle large one.
TEST_F(MobilisationSessionTest, ACityThatCannotMobiliseShowsOnlyItsRefusalAndCountsAsARaise) {
    struct Case {
        int side;
        int civic;
        const char* first;
        int refusal;
        int items;
    };
    const Case cases[] = {
        {kSideAllied, 80, "動員不可", 71, 1},
        {kSideJapan, 69, "動員不可", 72, 1},
        {kSideJapan, 70, "動員なし", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.civic);
        // The city of the pass before stays in owned but must leave the list, or it would keep row
        // 0 and the new one would go to row 1.
        large.RemoveAll();
        CBase* city = City(4);
        city->SetOwner(c.side);
        city->m_nPublicOrder = c.civic;
        Open();
        EXPECT_EQ(Items(0).front(), c.first);
        EXPECT_EQ(session.GetItemCount(0), c.items);
        EXPECT_EQ(session.GetItem(0, 0)->refusal, c.refusal);
        EXPECT_TRUE(session.CanEnd()) << "item 0 never blocks the end";
        EXPECT_EQ(session.GetCivicChange(), 1);
        CBaseArray home;
        // The home list is empty here: the count of raises comes from the session's rows, not from
        // the bases in home.
        EXPECT_EQ(session.ExecuteMobilisation(history, false, home).raises, 1);
    }
}

// Each of the four cities meets one condition: too little iron, just enough, no free slot, no
// room. The other conditions hold in each, so the refusal number points at a single cause.
TEST_F(MobilisationSessionTest, UnitItemsAreRefusedForIronThenSlotsThenRoom) {
    // 59 iron against a batch of 20 × 3 = 60 (both halves count).
    CBase* poor = City(4);
    poor->m_nStock[kMaterialIron][CBase::kNotMoved] = 40;
    poor->m_nStock[kMaterialIron][CBase::kMoved] = 19;
    // 30 + 30 is exactly the 60 a batch costs, and that is enough.
    CBase* even = City(4);
    even->m_nStock[kMaterialIron][CBase::kNotMoved] = 30;
    even->m_nStock[kMaterialIron][CBase::kMoved] = 30;
    // Eight other types fill the garrison; the attack type is one of them.
    CBase* full = City(4);
    std::vector<std::unique_ptr<CCorps>> others;
    // Seven made-up types and the attack type below take all eight slots of the garrison. A type
    // that already has a slot can still grow, which is why item 1 is accepted and items 2 to 5 get
    // 75.
    for (int i = 0; i < 7; ++i) {
        others.push_back(std::make_unique<CCorps>());
        full->m_CorpsList.AddCount(full->m_CorpsList.FindOrAdd(others.back().get()), CCorpsList::kNotMoved, 1);
    }
    full->m_CorpsList.AddCount(full->m_CorpsList.FindOrAdd(Type(kCorpsKindAttack)), CCorpsList::kNotMoved, 1);
    // A garrison at its capacity.
    CBase* crowded = City(4);
    // These 270 units stand in the moved half, while other tests fill the not moved one: the
    // capacity applies to both halves.
    crowded->m_CorpsList.AddCount(crowded->m_CorpsList.FindOrAdd(Type(kCorpsKindAttack)), CCorpsList::kMoved, 270);
    Open();
    for (int item = 1; item <= 5; ++item) {
        EXPECT_EQ(session.GetItem(0, item)->refusal, 73) << item;
        EXPECT_EQ(session.GetItem(1, item)->refusal, 0) << item;
        EXPECT_EQ(session.GetItem(2, item)->refusal, item == 1 ? 0 : 75) << item;
        EXPECT_EQ(session.GetItem(3, item)->refusal, 79) << item;
    }
}

TEST_F(MobilisationSessionTest, ARefusedChoiceHoldsTheEndUntilItIsReplaced) {
    CBase* poor = City(4);
    poor->m_nStock[kMaterialIron][CBase::kNotMoved] = 10;
    Open();
    // A refused item can be chosen and stays chosen. The row then reports its own reason, 73,
    // while the end is held with a different number, 74.
    session.Choose(0, 2);
    EXPECT_FALSE(session.CanEnd());
    EXPECT_EQ(session.GetEndRefusal(), 74);
    EXPECT_EQ(session.GetChosenRefusal(0), 73);
    EXPECT_EQ(session.GetIronUsed(0), 0) << "a refused batch uses no iron";
    EXPECT_EQ(session.GetTotal(1), 0) << "nor counts in the totals";
    session.Choose(0, 0);
    EXPECT_TRUE(session.CanEnd());
    EXPECT_EQ(session.GetEndRefusal(), 0);
    // The row has six items, so 9 is out of range and the earlier choice of 0 stands.
    session.Choose(0, 9);
    EXPECT_EQ(session.GetChoice(0), 0) << "an item the row lacks is ignored";
}

// The civic-level change is the number of idle large cities minus the number of security batches.
// With both large cities busy and one batch that is 0 - 1 = -1; after the reset it is 2 - 0 = 2,
// as idle medium cities do not count.
TEST_F(MobilisationSessionTest, TotalsFiguresAndResetFollowTheChoices) {
    City(4);
    CBase* tight = City(4);
    // Room 15 of 270: a batch of 20 takes 15 × 3 = 45 iron.
    tight->m_CorpsList.AddCount(tight->m_CorpsList.FindOrAdd(Type(kCorpsKindDefence)), CCorpsList::kNotMoved, 255);
    City(3);
    City(3);
    Open();
    session.Choose(0, 1);
    session.Choose(1, 1);
    session.Choose(kMobilFirstMedium, 1);
    // The total counts full batches: the second city has room for 15 units but adds 20. Its iron
    // figure does follow the cut, 15 × 3 = 45, so the two figures cannot be derived from each
    // other.
    EXPECT_EQ(session.GetTotal(0), 40) << "two attack batches of 20";
    EXPECT_EQ(session.GetTotal(5), 20) << "one security batch";
    EXPECT_EQ(session.GetCivicChange(), -1) << "no large city idle, one security batch";
    EXPECT_EQ(session.GetIronUsed(0), 60);
    EXPECT_EQ(session.GetIronLeft(0), 440);
    EXPECT_EQ(session.GetIronUsed(1), 45);
    EXPECT_EQ(session.GetIronLeft(1), 455);
    session.ResetChoices();
    for (int row : {0, 1, kMobilFirstMedium}) {
        EXPECT_EQ(session.GetIronUsed(row), 0);
        EXPECT_EQ(session.GetIronLeft(row), 500);
    }
    EXPECT_EQ(session.GetTotal(0), 0);
    EXPECT_EQ(session.GetCivicChange(), 2);
}

// The garrison has room for 270 - 255 = 15 units, so the batch of 20 becomes 15 and iron is paid
// for those alone. MobiliseUnit is static and needs no open session.
TEST_F(MobilisationSessionTest, ABatchIsCutToTheRoomAndTakesMovedIronFirst) {
    CBase base;
    base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(Type(kCorpsKindDefence)), CCorpsList::kNotMoved, 255);
    base.m_nStock[kMaterialIron][CBase::kNotMoved] = 100;
    base.m_nStock[kMaterialIron][CBase::kMoved] = 30;
    CCorps* attack = Type(kCorpsKindAttack);
    EXPECT_EQ(CMobilisationSession::MobiliseUnit(base, *attack, history, false), 15);
    const int slot = base.m_CorpsList.FindType(attack);
    ASSERT_GE(slot, 0);
    // New units land in the moved half, so they count as having moved this turn.
    EXPECT_EQ(base.m_CorpsList.GetCount(slot, CCorpsList::kMoved), 15);
    EXPECT_EQ(base.m_CorpsList.GetCount(slot, CCorpsList::kNotMoved), 0);
    // 45 iron: the 30 moved, then 15 of the not moved.
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 0);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 85);
    EXPECT_EQ(history.GetSize(), 0) << "the production record is off";
    EXPECT_EQ(attack->m_nTotalProduction, 0);
}

// The first batch opens the entry and the later ones add to it; it is closed at the end, so that
// later production does not run into it.
TEST_F(MobilisationSessionTest, TheProductionRecordTalliesEveryTypeInOneEntry) {
    City(4);
    City(4);
    City(3);
    Open();
    session.Choose(0, 1);
    session.Choose(1, 2);
    session.Choose(kMobilFirstMedium, 1);
    CBaseArray home;
    session.ExecuteMobilisation(history, true, home);
    ASSERT_EQ(history.GetSize(), 1);
    const CHistory* entry = history.GetAtOrNull(0);
    EXPECT_EQ(entry->m_nType, CHistory::kMobilisation);
    EXPECT_EQ(history.GetOpenEntry(), nullptr) << "closed at the end";
    // The cast is there to reach the unit list of a const entry; the list is only searched and
    // read here.
    CCorpsList* tally = const_cast<CHistory*>(entry)->GetUnitList();
    for (int kind : {kCorpsKindAttack, kCorpsKindDefence, kCorpsKindSecurity}) {
        const int slot = tally->FindType(Type(kind));
        ASSERT_GE(slot, 0) << kind;
        // The record keeps its counts in the not moved half, unlike the garrison, where new units
        // go to the moved half.
        EXPECT_EQ(tally->GetCount(slot, CCorpsList::kNotMoved), 20) << kind;
        EXPECT_EQ(Type(kind)->m_nTotalProduction, 20) << kind;
    }
}

// Both batches are subtracted from each Japanese home base, not just from the cities that raised
// them: 80 - 2 = 78 for the idle large cities too.
TEST_F(MobilisationSessionTest, SecurityBatchesLowerEveryJapaneseHomeBaseAndIdleCitiesEarnRaises) {
    for (int i = 0; i < 3; ++i)
        City(4);
    CBase* first = City(3);
    CBase* second = City(3);
    Open();
    session.Choose(kMobilFirstMedium, 1);
    session.Choose(kMobilFirstMedium + 1, 1);
    EXPECT_EQ(session.GetCivicChange(), 1) << "three idle large cities, two security batches: +1";
    // The home bases: the cities and two more, one of them held by the Allies.
    CBase village;
    village.m_nPublicOrder = 1;
    CBase lost;
    lost.SetOwner(kSideAllied);
    lost.m_nPublicOrder = 60;
    CBaseArray home;
    // The drop reaches the bases in this list, so the cities have to be in it along with the two
    // others.
    home.CopyFrom(large);
    for (CBase* base : {first, second, &village, &lost})
        home.Add(base);
    const CMobilisationSession::Outcome outcome = session.ExecuteMobilisation(history, false, home);
    // The raises are just counted and returned. The levels checked below are 78, so the call
    // lowers them and does not add the three raises itself.
    EXPECT_EQ(outcome.raises, 3);
    EXPECT_EQ(outcome.securityBatches, 2);
    for (int i = 0; i < large.GetSize(); ++i)
        EXPECT_EQ(large.GetAtOrNull(i)->m_nPublicOrder, 78);
    EXPECT_EQ(first->m_nPublicOrder, 78);
    EXPECT_EQ(village.m_nPublicOrder, 0) << "not below 0";
    EXPECT_EQ(lost.m_nPublicOrder, 60) << "an Allied-held base keeps its level";
    EXPECT_EQ(first->m_CorpsList.GetTotal(CCorpsList::kMoved), 20);
}

TEST_F(MobilisationSessionTest, CitiesBeyondTheRowsAreLeftOut) {
    for (int i = 0; i < 6; ++i)
        City(4);
    for (int i = 0; i < 9; ++i)
        City(3);
    Open();
    for (int row = 0; row < CMobilisationSession::kRowCount; ++row)
        EXPECT_NE(session.GetBase(row), nullptr) << row;
    // kRowCount is the first number past the last row, and asking for it yields null instead of
    // reading beyond the rows.
    EXPECT_EQ(session.GetBase(CMobilisationSession::kRowCount), nullptr);
    CBaseArray home;
    // An idle large city without a row earns no raise: six were added and five are counted.
    EXPECT_EQ(session.ExecuteMobilisation(history, false, home).raises, 5) << "the sixth large city has no row";
}

} // namespace
