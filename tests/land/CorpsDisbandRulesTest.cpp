// Disbanding without the window: entries taken from the moved units first and cut to every unit
// of the type, "最大" and long digit strings, the iron refund, the garrison compacted on OK, and
// nothing changed before it; which bases the base data screen offers it for.
#include "land/CorpsDisbandRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Materials.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

class CorpsDisbandRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    CorpsDisbandRulesTest() {
        base = MakeBase("ココポ");
        base->m_nArea = 1; // room for 540
        tankA->m_nIron = 12;
        guard->m_nIron = 7;
    }
    int MovedIron() const { return base->m_nStock[kMaterialIron][CBase::kMoved]; }
    int WaitingIron() const { return base->m_nStock[kMaterialIron][CBase::kNotMoved]; }

    CBase* base = nullptr;
};

TEST_F(CorpsDisbandRulesTest, AnEntryIsTakenFromTheMovedUnitsFirst) {
    Load(base->m_CorpsList, {{attack, 20, 0}, {guard, 5, 3}});
    CCorpsDisbandRules rules(base);
    EXPECT_EQ(rules.GetCapacity(), 540);
    EXPECT_EQ(rules.GetTotal(), 28);

    EXPECT_EQ(rules.Apply(1, 4), 4);

    EXPECT_EQ(Contents(rules.GetGarrisonCopy()), (std::vector<CorpsSlot>{{attack, 20, 0}, {guard, 4, 0}}));
    EXPECT_EQ(rules.GetTotal(), 24);
    EXPECT_TRUE(rules.HasAnythingToDisband());
    EXPECT_EQ(Contents(base->m_CorpsList), (std::vector<CorpsSlot>{{attack, 20, 0}, {guard, 5, 3}}))
        << "the base changes only on OK";

    EXPECT_EQ(rules.Apply(1, 2), 2) << "a new entry replaces the old one";
    EXPECT_EQ(Contents(rules.GetGarrisonCopy()), (std::vector<CorpsSlot>{{attack, 20, 0}, {guard, 5, 1}}));
}

// The limit is every unit of the type, whatever the other rows hold; text reads as the field
// shows it.
TEST_F(CorpsDisbandRulesTest, RequestsAreCutToEveryUnitOfTheType) {
    Load(base->m_CorpsList, {{attack, 20, 0}, {guard, 5, 3}});
    struct Case {
        const char* what;
        int row;
        int value;
        const char* text; // typed instead of the value when set
        int entry;
    };
    const Case cases[] = {
        {"within", 1, 6, nullptr, 6},
        {"above", 1, 20, nullptr, 8},
        {"maximum", 1, CCorpsDisbandRules::kMaximum, nullptr, 8},
        {"below -1", 1, -7, nullptr, 0},
        {"row without a type", 2, 5, nullptr, 0},
        {"maximum of a row without a type", 2, CCorpsDisbandRules::kMaximum, nullptr, 0},
        {"row outside the table", 8, 5, nullptr, 0},
        {"typed", 0, 0, "13", 13},
        {"typed 最大", 0, 0, "最大", 20},
        {"typed past int", 0, 0, "99999999999999999999", 20},
        {"typed letters", 0, 0, "abc", 0},
        {"typed negative", 0, 0, "-5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCorpsDisbandRules rules(base);
        rules.Apply(0, 7);
        const int entry = c.text ? rules.ApplyText(c.row, c.text) : rules.Apply(c.row, c.value);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(rules.GetEntry(c.row), c.entry);
        if (c.row != 0) { EXPECT_EQ(rules.GetEntry(0), 7) << "the other rows keep theirs"; }
    }
}

// 10 tanks of production iron 12 and 2 guards of 7: 134 iron joins the moved stock; the whole
// tank type goes and the later types move up.
TEST_F(CorpsDisbandRulesTest, OkReturnsTheProductionIronAndCompactsTheGarrison) {
    Load(base->m_CorpsList, {{tankA, 6, 4}, {guard, 5, 3}, {attack, 9, 0}});
    base->m_nStock[kMaterialIron][CBase::kMoved] = 50;
    base->m_nStock[kMaterialIron][CBase::kNotMoved] = 30;
    CCorpsDisbandRules rules(base);
    rules.Apply(0, CCorpsDisbandRules::kMaximum);
    rules.Apply(1, 2);
    EXPECT_EQ(rules.GetIronRefund(), 134);

    rules.Disband();

    EXPECT_EQ(Contents(base->m_CorpsList), (std::vector<CorpsSlot>{{guard, 5, 1}, {attack, 9, 0}}));
    EXPECT_EQ(MovedIron(), 184);
    EXPECT_EQ(WaitingIron(), 30);
}

TEST_F(CorpsDisbandRulesTest, TheIronStockStopsAtSevenDigits) {
    Load(base->m_CorpsList, {{tankA, 10, 0}});
    base->m_nStock[kMaterialIron][CBase::kMoved] = 9999990;
    CCorpsDisbandRules rules(base);
    rules.Apply(0, 10);
    rules.Disband();
    EXPECT_EQ(MovedIron(), 9999999);
    EXPECT_TRUE(Contents(base->m_CorpsList).empty());
}

// OK with nothing entered drops the slots that hold no unit and adds no iron.
TEST_F(CorpsDisbandRulesTest, OkWithNothingEnteredOnlyDropsEmptySlots) {
    Load(base->m_CorpsList, {{attack, 4, 0}, {tankA, 0, 0}, {guard, 2, 1}});
    CCorpsDisbandRules rules(base);
    EXPECT_TRUE(rules.HasRow(1)) << "a type without units still has its row";
    EXPECT_FALSE(rules.HasAnythingToDisband());
    rules.Disband();
    EXPECT_EQ(Contents(base->m_CorpsList), (std::vector<CorpsSlot>{{attack, 4, 0}, {guard, 2, 1}}));
    EXPECT_EQ(MovedIron(), 0);
}

TEST_F(CorpsDisbandRulesTest, AnEmptyGarrisonOrNoBaseOffersNoRow) {
    CCorpsDisbandRules empty(base);
    CCorpsDisbandRules none(nullptr);
    for (CCorpsDisbandRules* rules : {&empty, &none}) {
        for (int row = 0; row < CCorpsDisbandRules::kRows; ++row)
            EXPECT_FALSE(rules->HasRow(row)) << row;
        EXPECT_EQ(rules->Apply(0, CCorpsDisbandRules::kMaximum), 0);
        EXPECT_FALSE(rules->HasAnythingToDisband());
        EXPECT_EQ(rules->GetTotal(), 0);
    }
    none.Disband();
    EXPECT_EQ(none.GetCapacity(), 0);
}

TEST_F(CorpsDisbandRulesTest, TheBaseDataScreenOffersItForFriendlyBasesWithUnits) {
    struct Case {
        const char* what;
        int side;
        bool units;
        bool anyBase; // the developer's data check flag
        bool offered;
    };
    const Case cases[] = {
        {"Japanese with units", kSideJapan, true, false, true},
        {"demilitarised with units", kSideDemilitarised, true, false, true},
        {"Allied with units", kSideAllied, true, false, false},
        {"neutral with units", kSideNeutral, true, false, false},
        {"Japanese without units", kSideJapan, false, false, false},
        {"Allied with units, data check on", kSideAllied, true, true, true},
        {"Allied without units, data check on", kSideAllied, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedCheckFlag dataCheck(CFDATAFREE, c.anyBase ? 1 : 0);
        CBase* place = MakeBase("ﾗｴ", c.side);
        if (c.units) Load(place->m_CorpsList, {{attack, 0, 1}});
        EXPECT_EQ(CCorpsDisbandRules::IsOffered(*place), c.offered);
    }
}

} // namespace
