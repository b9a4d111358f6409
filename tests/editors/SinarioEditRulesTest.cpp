// The scenario header editor's conversions: the combo items of the battle area and the landing
// memory both ways, the turn of a date typed part by part, the turn number of a typed date, the U-boat schedule's flip
// and the lines of the lost raids and convoys.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "editors/SinarioEditRules.h"
#include "model/Base.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/HomeCountries.h"

namespace sinario_edit_rules_test {

using Rules = CSinarioEditRules;

class SinarioEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillBaseSheetWorld(doc);
        AddHomeCountries(doc);
    }
    CBasePoint* UsMainland() const { return doc.m_UsMainlandBaseArray.GetAtOrNull(0); }

    CTamrelDoc doc;
};

TEST_F(SinarioEditRulesTest, TheBattleAreaShowsAMainBaseByIndexTheCountryNextAndNoneLast) {
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, nullptr), 186);
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, doc.GetBase(0)), 0);
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, doc.GetBase(184)), 184);
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, doc.m_CountryArray.GetAtOrNull(0)), 185);
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, doc.m_CountryArray.GetAtOrNull(3)), 185) << "any other object";
    EXPECT_EQ(Rules::GetBattleAreaItem(doc, UsMainland()), -1) << "a US-mainland base selects nothing";

    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, 185), doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, 186), nullptr);
    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, 7), doc.GetBase(7));
    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, 184), doc.GetBase(184));
    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, -1), nullptr);
    EXPECT_EQ(Rules::GetBattleAreaOfItem(doc, 187), nullptr);
}

TEST_F(SinarioEditRulesTest, TheLandingMemoryShowsAMainBaseByIndexAndEverythingElseAsNone) {
    EXPECT_EQ(Rules::GetLandingItem(doc, nullptr), 185);
    EXPECT_EQ(Rules::GetLandingItem(doc, doc.GetBase(3)), 3);
    EXPECT_EQ(Rules::GetLandingItem(doc, UsMainland()), 185);
    EXPECT_EQ(Rules::GetLandingItem(doc, doc.m_CountryArray.GetAtOrNull(0)), 185);
    EXPECT_EQ(Rules::GetLandingOfItem(doc, 3), doc.GetBase(3));
    EXPECT_EQ(Rules::GetLandingOfItem(doc, 185), nullptr);
}

TEST(SinarioEditTurnsTest, ATypedDateIsTheTurnItStandsForWithinTheCalendar) {
    // Turn 0 is period 1 of December 1941; the calendar runs from -110, period 1 of January 1941,
    // to the last period of 9999.
    const struct {
        int year;
        int month;
        int period;
        int expected;
    } cases[] = {
        {1942, 12, 1, 120},
        {42, 12, 1, 120},     // two digits are a year of the 1900s
        {194, 12, 1, 18360},  // 120 years on from 41
        {1942, 13, 1, 130},   // month 13 is January 1943
        {1942, 1, 6, 15},     // January 1942, period 6
        {1942, 12, 11, 130},  // past the month's last period: the next month's first
        {1942, 12, 0, 0},     // a date without a period is turn 0
        {1941, 1, 1, -110},   // where the calendar starts
        {1, 12, 1, -110},     // 1901: before it
        {19, 12, 1, -110},    // 1919
        {1940, 12, 10, -110}, // the period before it
        {9999, 12, 10, kLatestTurn},
        {10000, 1, 1, kLatestTurn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::GetTypedTurn(c.year, c.month, c.period), c.expected)
            << c.year << "-" << c.month << "-" << c.period;
}

TEST(SinarioEditTurnsTest, TheTurnNumberOfATypedDate) {
    EXPECT_EQ(Rules::FormatTurnNumber(1941, 12, 1), CString("第0ターン"));
    EXPECT_EQ(Rules::FormatTurnNumber(1942, 1, 1), CString("第10ターン"));
    EXPECT_EQ(Rules::FormatTurnNumber(42, 12, 1), CString("第120ターン"));
    EXPECT_EQ(Rules::FormatTurnNumber(1943, 5, 0), CString("第0ターン"));
    EXPECT_EQ(Rules::FormatTurnNumber(1941, 1, 1), CString("第-110ターン"));
}

TEST(SinarioEditUboatsTest, AFlipTurnsAnArrivalIntoNoneAndNoneIntoAnArrival) {
    CDWordArray schedule;
    for (DWORD entry : {1u, 0u, 5u})
        schedule.Add(entry);
    EXPECT_STREQ(Rules::GetUboatEntryText(schedule[0]), "来日");
    EXPECT_STREQ(Rules::GetUboatEntryText(schedule[1]), "なし");
    EXPECT_STREQ(Rules::GetUboatEntryText(schedule[2]), "来日");
    EXPECT_TRUE(Rules::FlipUboatEntry(schedule, 0));
    EXPECT_TRUE(Rules::FlipUboatEntry(schedule, 1));
    EXPECT_TRUE(Rules::FlipUboatEntry(schedule, 2));
    EXPECT_EQ(schedule[0], 0u);
    EXPECT_EQ(schedule[1], 1u);
    EXPECT_EQ(schedule[2], 0u);
    EXPECT_FALSE(Rules::FlipUboatEntry(schedule, 3));
    EXPECT_FALSE(Rules::FlipUboatEntry(schedule, -1));
    EXPECT_EQ(schedule.GetSize(), 3);

    CDWordArray empty;
    EXPECT_FALSE(Rules::FlipUboatEntry(empty, 0));
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST_F(SinarioEditRulesTest, TheLostRaidsAndConvoysListOnlyTheSlotsThatAreSet) {
    CSinarioHeader& h = doc.m_SinarioHeader;
    CStringArray lines;
    Rules::FormatLostRaids(h, lines);
    EXPECT_EQ(lines.GetSize(), 0) << "three empty slots";
    Rules::FormatLostConvoys(h, lines);
    EXPECT_EQ(lines.GetSize(), 0);

    h.m_aLostRaids[0] = {doc.GetBase(1), doc.GetBase(12), 0};
    h.m_aLostRaids[2] = {doc.GetBase(3), nullptr, 125};
    // A target without a source is no raid.
    h.m_aLostRaids[1] = {nullptr, doc.GetBase(4), 7};
    Rules::FormatLostRaids(h, lines);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0], CString("基地1       ->基地12      1941年12月第 1ターン"));
    EXPECT_EQ(lines[1], CString("基地3       ->            1942年12月第 6ターン"));

    h.m_aLostConvoys[1] = {doc.GetBase(100), 130};
    Rules::FormatLostConvoys(h, lines);
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(lines[0], CString("基地100      1943年 1月第 1ターン"));
}

} // namespace sinario_edit_rules_test
