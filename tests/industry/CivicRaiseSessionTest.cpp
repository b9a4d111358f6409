// The civic-level raises without a window: +19 on one base capped at 100, +1 on every
// Japanese-held base, nothing for a base of another side or at 100, the reset, the rows by
// settlement size, and nothing written to the bases before Apply.
#include "industry/CivicRaiseSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Base.h"
#include "model/BaseArray.h"

namespace {

// The vector owns the bases and the list only points at them. A test fills the list first, since
// Open takes the levels and lays out the rows from it.
class CivicRaiseSessionTest : public ::testing::Test {
protected:
    // Settlement 4 is a large city, 3 a medium and 2 a small one; m_nPublicOrder is the level the
    // session raises. The order of the calls is the order in the list and so that of the rows
    // within one size.
    CBase* Home(int settlement, int level, int side = kSideJapan) {
        bases.push_back(std::make_unique<CBase>());
        CBase* base = bases.back().get();
        base->m_nSettlement = settlement;
        base->m_nPublicOrder = level;
        base->SetOwner(side);
        list.Add(base);
        return base;
    }
    // The home region of the picture: 5 large, 8 medium and 6 small cities, all at the level.
    void FullRegion(int level) {
        for (int size : {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2})
            Home(size, level);
    }
    std::vector<std::unique_ptr<CBase>> bases;
    CBaseArray list;
    CCivicRaiseSession session;
};

TEST_F(CivicRaiseSessionTest, OneRaiseAddsNineteenCappedAtAHundred) {
    CBase* base = Home(4, 85);
    Home(4, 100);
    session.Open(list, 2);
    // 85 + 19 would be 104 and is cut to 100; the raise is spent all the same.
    EXPECT_TRUE(session.RaiseOneBase(0));
    EXPECT_EQ(session.GetLevel(0), 100);
    EXPECT_EQ(session.GetRaisesLeft(), 1);
    EXPECT_EQ(base->m_nPublicOrder, 85) << "nothing reaches the base before the end";
    // A refused raise returns false and costs nothing, so one raise is still left.
    EXPECT_FALSE(session.RaiseOneBase(0)) << "now at 100";
    EXPECT_FALSE(session.RaiseOneBase(1));
    EXPECT_EQ(session.GetRaisesLeft(), 1) << "a base at 100 takes no raise";
    session.Apply();
    EXPECT_EQ(base->m_nPublicOrder, 100);
}

TEST_F(CivicRaiseSessionTest, RaiseAllAddsOneToEveryJapaneseBase) {
    FullRegion(50);
    session.Open(list, 3);
    // One raise pays for the whole region, however many bases it lifts: 3 - 1 = 2.
    EXPECT_TRUE(session.RaiseAllBases());
    for (int row = 0; row < CCivicRaiseSession::kRowCount; ++row)
        EXPECT_EQ(session.GetLevel(row), 51) << row;
    EXPECT_EQ(session.GetRaisesLeft(), 2);
    CString text;
    session.FormatRaises(text);
    EXPECT_EQ(text, CString("2回"));
}

TEST_F(CivicRaiseSessionTest, BasesOfOtherSidesAreShownButNeverRaised) {
    Home(4, 40, kSideAllied);
    Home(4, 40);
    session.Open(list, 5);
    EXPECT_FALSE(session.RaiseOneBase(0));
    // One base that can take the raise is enough for success; the allied one is passed over.
    EXPECT_TRUE(session.RaiseAllBases());
    EXPECT_EQ(session.GetLevel(0), 40);
    EXPECT_EQ(session.GetLevel(1), 41);
    CString text;
    // The dashes hide the level of another side's base, although GetLevel still returns its 40.
    session.FormatLevel(0, text);
    EXPECT_EQ(text, CString("--"));
    session.FormatLevel(1, text);
    EXPECT_EQ(text, CString("41"));
    session.FormatLevel(2, text);
    EXPECT_EQ(text, CString("")) << "a row without a base";
}

TEST_F(CivicRaiseSessionTest, NoRaiseLeftChangesNothing) {
    Home(4, 10);
    session.Open(list, 1);
    // 10 + 19 = 29 uses up the single raise, so both kinds of raise are refused afterwards.
    EXPECT_TRUE(session.RaiseOneBase(0));
    EXPECT_FALSE(session.RaiseOneBase(0));
    EXPECT_FALSE(session.RaiseAllBases());
    EXPECT_EQ(session.GetLevel(0), 29);
    EXPECT_EQ(session.GetRaisesLeft(), 0);
}

TEST_F(CivicRaiseSessionTest, ResetRestoresTheLevelsAndTheRaises) {
    FullRegion(60);
    session.Open(list, 3);
    session.RaiseOneBase(4);
    session.RaiseAllBases();
    // 60 + 19 from the single raise + 1 from the common one makes 80. Reset goes back to the state
    // at Open and returns both raises spent.
    EXPECT_EQ(session.GetLevel(4), 80);
    session.Reset();
    EXPECT_EQ(session.GetLevel(4), 60);
    EXPECT_EQ(session.GetLevel(0), 60);
    EXPECT_EQ(session.GetRaisesLeft(), 3);
}

TEST_F(CivicRaiseSessionTest, EachSettlementSizeFillsItsOwnRows) {
    // Two large, one medium and one small city, listed by size as the document collects them.
    CBase* large1 = Home(4, 70);
    CBase* large2 = Home(4, 70);
    CBase* medium = Home(3, 70);
    CBase* small = Home(2, 70);
    for (int i = 0; i < 8; ++i)
        Home(2, 70); // two more small cities than rows
    session.Open(list, 1);
    EXPECT_EQ(session.GetBase(0), large1);
    EXPECT_EQ(session.GetBase(1), large2);
    // A size with too few cities leaves its remaining rows empty. The medium ones still start at
    // kLargeRows, so the row number alone tells the size.
    EXPECT_EQ(session.GetBase(2), nullptr);
    EXPECT_EQ(session.GetBase(CCivicRaiseSession::kLargeRows), medium);
    EXPECT_EQ(session.GetBase(CCivicRaiseSession::kLargeRows + 1), nullptr);
    EXPECT_EQ(session.GetBase(CCivicRaiseSession::kLargeRows + CCivicRaiseSession::kMediumRows), small);
    EXPECT_NE(session.GetBase(CCivicRaiseSession::kRowCount - 1), nullptr);
    EXPECT_TRUE(session.RaiseAllBases());
    // Apply writes to the bases that hold a row: the first small city goes to 71, while the last
    // one in the list found no row and keeps 70.
    session.Apply();
    EXPECT_EQ(bases.back()->m_nPublicOrder, 70) << "a city without a row is left alone";
    EXPECT_EQ(small->m_nPublicOrder, 71);
}

} // namespace
