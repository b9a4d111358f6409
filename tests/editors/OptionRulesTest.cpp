// The scenario-settings screen's rows without a screen: what each button stores in the header,
// which button shows a stored value, the reset's values, and what the date-dependent settings do
// over the opening turns.
#include <gtest/gtest.h>

#include <vector>

#include "editors/OptionRules.h"
#include "model/SinarioHeader.h"

namespace {

using OptionLayout::kHitRatePage;
using OptionLayout::kHitRateRowCount;
using OptionLayout::kSettingsPage;
using OptionLayout::kSettingsRowCount;

// Every row's button on both pages, settings rows first.
std::vector<int> AllButtons(const CSinarioHeader& header) {
    std::vector<int> buttons;
    for (int row = 0; row < kSettingsRowCount; ++row)
        buttons.push_back(COptionRules::GetButton(header, kSettingsPage, row));
    for (int row = 0; row < kHitRateRowCount; ++row)
        buttons.push_back(COptionRules::GetButton(header, kHitRatePage, row));
    return buttons;
}

struct RowCase {
    int row; // 1-based, as the screen counts them
    int CSinarioHeader::*field;
    std::vector<int> stored; // by button
};

const std::vector<RowCase> kRowCases = {
    {1, &CSinarioHeader::m_bLandCountAll, {1, 0}},
    {2, &CSinarioHeader::m_nAllianceMorale, {1, 0}},
    {3, &CSinarioHeader::m_bShowEnemyNames, {1, 0}},
    {4, &CSinarioHeader::m_nUboatStrength, {0, 1, 2}},
    {5, &CSinarioHeader::m_nAttackCountLimit, {0, 1, 2, 3}},
    {6, &CSinarioHeader::m_bTorpedoDuds, {1, 0}},
    {7, &CSinarioHeader::m_bDetection, {1, 0}},
    {8, &CSinarioHeader::m_bYearModifier, {1, 0}},
    {9, &CSinarioHeader::m_bMoraleByDate, {1, 0}},
    {10, &CSinarioHeader::m_bNightBattle, {0, 1}},
    {11, &CSinarioHeader::m_bAutoPortEntry, {1, 0}},
    {12, &CSinarioHeader::m_bInitiativePenalty, {1, 0}},
    {13, &CSinarioHeader::m_nScrapConfirmation, {1, 0}},
    {14, &CSinarioHeader::m_nBaseAaLimit, {0, 1, 2}},
    {15, &CSinarioHeader::m_nFleetAaLimit, {0, 1, 2}},
    {16, &CSinarioHeader::m_nLevelBombingShip, {0, 1, 2}},
    {17, &CSinarioHeader::m_bTargetLostCheck, {1, 0}},
    {18, &CSinarioHeader::m_nReturnBaseRule, {1, 0}},
};

TEST(OptionRulesTest, EachButtonStoresItsRowsValueAndShowsItAgainWithNothingElseTouched) {
    ASSERT_EQ(static_cast<int>(kRowCases.size()), kSettingsRowCount);
    for (const RowCase& c : kRowCases) {
        const int row = c.row - 1;
        ASSERT_EQ(OptionLayout::ButtonCount(kSettingsPage, row), static_cast<int>(c.stored.size())) << "row " << c.row;
        for (int button = 0; button < static_cast<int>(c.stored.size()); ++button) {
            CSinarioHeader header;
            // Start from a value no button stores, so the store is seen.
            header.*c.field = 7;
            std::vector<int> before = AllButtons(header);
            COptionRules::StoreSettingsButton(header, row, button);
            EXPECT_EQ(header.*c.field, c.stored[button]) << "row " << c.row << " button " << button;
            EXPECT_EQ(COptionRules::GetStoredValue(row, button), c.stored[button]);
            EXPECT_EQ(COptionRules::GetSettingsButton(header, row), button) << "row " << c.row;
            before[row] = button;
            EXPECT_EQ(AllButtons(header), before) << "row " << c.row << " changed another row";
        }
        // A button the row does not have stores nothing.
        CSinarioHeader header;
        const int value = header.*c.field;
        COptionRules::StoreSettingsButton(header, row, static_cast<int>(c.stored.size()));
        COptionRules::StoreSettingsButton(header, row, -1);
        EXPECT_EQ(header.*c.field, value) << "row " << c.row;
    }
}

TEST(OptionRulesTest, TheResetsValuesShowAsTheDefaultButtons) {
    CSinarioHeader header;
    header.ResetDefaults();
    // Row 10 (new fleets fight at night) shows button 1 and row 16 (level bombing 1.0) button 2.
    const std::vector<int> settings = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 2, 1, 1};
    const std::vector<int> levels = {1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 0, 0};
    std::vector<int> expected = settings;
    for (int level : levels)
        expected.insert(expected.end(), {level, level});
    EXPECT_EQ(AllButtons(header), expected);
}

TEST(OptionRulesTest, AStoredValueNoButtonHasShowsNoButtonAndAnyOnValueShowsOn) {
    CSinarioHeader header;
    header.m_nAttackCountLimit = 4;
    header.m_nLevelBombingShip = -1;
    header.m_bShowEnemyNames = 5;
    header.m_bNightBattle = 9;
    header.m_anHitRateLevel[5] = 3;
    EXPECT_EQ(COptionRules::GetSettingsButton(header, 4), -1);
    EXPECT_EQ(COptionRules::GetSettingsButton(header, 15), -1);
    EXPECT_EQ(COptionRules::GetSettingsButton(header, 2), 0) << "real names";
    EXPECT_EQ(COptionRules::GetSettingsButton(header, 9), 1) << "night battle";
    EXPECT_EQ(COptionRules::GetHitRateButton(header, 5), -1);
    EXPECT_EQ(COptionRules::GetSettingsButton(header, 18), -1) << "no such row";
}

TEST(OptionRulesTest, HitRateRowTwoKPlusSStoresTheLevelOfKindKForSideS) {
    const struct {
        int row;
        int button;
        int kind;
        int side;
    } cases[] = {{2, 2, 1, 0}, {3, 0, 1, 1}, {0, 1, 0, 0}, {31, 2, 15, 1}, {24, 0, 12, 0}};
    for (const auto& c : cases) {
        CSinarioHeader header;
        header.ResetHitRateLevels();
        std::vector<int> before = AllButtons(header);
        COptionRules::StoreHitRateButton(header, c.row, c.button);
        EXPECT_EQ(header.HitRateLevel(c.kind, c.side), c.button) << "row " << c.row;
        before[kSettingsRowCount + c.row] = c.button;
        EXPECT_EQ(AllButtons(header), before) << "row " << c.row;
    }
    // Level 2 of ship torpedoes for Japan: the top of their table, 10 per cent.
    CSinarioHeader header;
    COptionRules::StoreButton(header, kHitRatePage, 2, 2);
    EXPECT_EQ(header.GetBaseHitRate(1, 0), 10);
    COptionRules::StoreButton(header, kHitRatePage, 3, 0);
    EXPECT_EQ(header.GetBaseHitRate(1, 1), 6);
}

// The opening turns 0 to 9 (the index space of December 1941; January 1942 starts at turn 10)
// under the two date-dependent settings: the Allies' base morale rises with January 1942 only while
// morale goes by date, and Allied torpedoes fail three times in ten only while the duds are on.
TEST(OptionRulesTest, TurnsZeroToNineUnderTheDateDependentSettings) {
    for (int button = 0; button < 2; ++button) {
        const bool on = button == 0;
        CSinarioHeader header;
        header.ResetDefaults();
        COptionRules::StoreSettingsButton(header, 8, button); // row 9: morale by date
        COptionRules::StoreSettingsButton(header, 5, button); // row 6: torpedo duds
        for (int turn = 0; turn <= 10; ++turn) {
            header.m_nTurn = turn;
            EXPECT_EQ(header.GetBaseMorale(0), on ? 5 : 4) << "turn " << turn << " button " << button;
            EXPECT_EQ(header.GetBaseMorale(1), on ? (turn < 10 ? 3 : 4) : 4) << "turn " << turn << " button " << button;
            EXPECT_EQ(header.GetTorpedoDudRate(), on ? 30 : 0) << "turn " << turn << " button " << button;
        }
    }
}

} // namespace
