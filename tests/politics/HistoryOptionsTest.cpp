// The battle-history settings as stored: each button of each row writes its setting's value into
// the scenario header, and the header's value marks the button that stands for it.
#include "politics/HistoryOptions.h"

#include <gtest/gtest.h>

#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleInfo.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"

namespace {

using O = CHistoryOptions;

// Every setting the dialog writes, read back from the header.
struct Settings {
    int recording, land, air, sea, completions, losses, production;
    bool operator==(const Settings&) const = default;
};
Settings Read(const CSinarioHeader& h) {
    return {h.m_bHistoryRecording,    h.m_nHistoryLandThreshold, h.m_nHistoryAirThreshold, h.m_nHistorySeaThreshold,
            h.m_nCommissionRecording, h.m_nSunkRecording,        h.m_bProductionRecording};
}
void PrintTo(const Settings& s, std::ostream* os) {
    *os << s.recording << " " << s.land << " " << s.air << " " << s.sea << " " << s.completions << " " << s.losses
        << " " << s.production;
}

// Every setting at 7, no button's value, and display mode 3.
void Mark(CSinarioHeader& h) {
    h.m_bHistoryRecording = 7;
    h.m_nHistoryLandThreshold = 7;
    h.m_nHistoryAirThreshold = 7;
    h.m_nHistorySeaThreshold = 7;
    h.m_nCommissionRecording = 7;
    h.m_nSunkRecording = 7;
    h.m_bProductionRecording = 7;
    h.m_nHistoryDisplay = 3;
}

// Button by button: the one setting it writes and the value; nothing else in the header moves.
TEST(HistoryOptionsTest, EachButtonWritesItsOwnSettingOnly) {
    const struct {
        int row;
        int button;
        Settings after;
    } cases[] = {
        {O::kRecording, 0, {1, 7, 7, 7, 7, 7, 7}},
        {O::kRecording, 1, {0, 7, 7, 7, 7, 7, 7}},
        {O::kLandThreshold, 0, {7, 0, 7, 7, 7, 7, 7}},
        {O::kLandThreshold, 2, {7, 2, 7, 7, 7, 7, 7}},
        {O::kAirThreshold, 1, {7, 7, 1, 7, 7, 7, 7}},
        {O::kSeaThreshold, 2, {7, 7, 7, 2, 7, 7, 7}},
        {O::kCompletions, 1, {7, 7, 7, 7, 1, 7, 7}},
        {O::kCompletions, 2, {7, 7, 7, 7, 2, 7, 7}},
        {O::kLosses, 0, {7, 7, 7, 7, 7, 0, 7}},
        {O::kLosses, 1, {7, 7, 7, 7, 7, 1, 7}},
        {O::kProduction, 0, {7, 7, 7, 7, 7, 7, 1}},
        {O::kProduction, 1, {7, 7, 7, 7, 7, 7, 0}},
        // Outside the rows and buttons: nothing.
        {O::kRecording, 2, {7, 7, 7, 7, 7, 7, 7}},
        {O::kLosses, 3, {7, 7, 7, 7, 7, 7, 7}},
        {7, 0, {7, 7, 7, 7, 7, 7, 7}},
        {O::kLandThreshold, -1, {7, 7, 7, 7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        CSinarioHeader h;
        Mark(h);
        O::WriteButton(h, c.row, c.button);
        EXPECT_EQ(Read(h), c.after) << "row " << c.row << " button " << c.button;
        EXPECT_EQ(h.m_nHistoryDisplay, 3) << "the display mode is not the dialog's";
    }
}

// The marked button of each row, for the values a header holds; a value that is no button's (a
// damaged file) marks none.
TEST(HistoryOptionsTest, TheHeadersValueMarksItsButton) {
    const struct {
        int row;
        int value;
        int button;
    } cases[] = {
        {O::kRecording, 1, 0},     {O::kRecording, 0, 1},      {O::kRecording, 2, -1},   {O::kLandThreshold, 0, 0},
        {O::kLandThreshold, 2, 2}, {O::kLandThreshold, 3, -1}, {O::kAirThreshold, 1, 1}, {O::kSeaThreshold, -1, -1},
        {O::kCompletions, 2, 2},   {O::kLosses, 1, 1},         {O::kProduction, 1, 0},   {O::kProduction, 0, 1},
    };
    for (const auto& c : cases) {
        CSinarioHeader h;
        Mark(h);
        O::WriteButton(h, c.row, 0);
        // Set the raw value the way a loaded file would.
        int* fields[] = {&h.m_bHistoryRecording,    &h.m_nHistoryLandThreshold, &h.m_nHistoryAirThreshold,
                         &h.m_nHistorySeaThreshold, &h.m_nCommissionRecording,  &h.m_nSunkRecording,
                         &h.m_bProductionRecording};
        *fields[c.row] = c.value;
        EXPECT_EQ(O::ReadButton(h, c.row), c.button) << "row " << c.row << " value " << c.value;
    }
    CSinarioHeader h;
    Mark(h);
    EXPECT_EQ(O::ReadButton(h, 7), -1);
}

TEST(HistoryOptionsTest, RowsOneAndSevenHaveTwoButtonsTheOthersThree) {
    const int expected[O::kRowCount] = {2, 3, 3, 3, 3, 3, 2};
    for (int row = 0; row < O::kRowCount; ++row)
        EXPECT_EQ(O::ButtonsInRow(row), expected[row]) << row;
    EXPECT_EQ(O::ButtonsInRow(7), 0);
}

// What the clicked buttons make the log keep: the thresholds' index 2 is 200 units, "major ships
// only" leaves a destroyer's loss out, and recording off drops everything, losses included.
TEST(HistoryOptionsTest, TheStoredButtonsRuleWhatTheLogKeeps) {
    CSinarioHeader h;
    Mark(h);
    for (int row : {O::kLandThreshold, O::kAirThreshold, O::kSeaThreshold})
        O::WriteButton(h, row, 2);
    O::WriteButton(h, O::kRecording, 0);
    O::WriteButton(h, O::kLosses, 1);
    h.m_nHistoryDisplay = 0;
    h.m_nTurn = 3;
    CHistoryArray log;
    log.SetContext(&h, nullptr);
    auto land = [&](int japan, int allied) {
        const int before = log.GetSize();
        CHistory* entry = log.AddEntry(CHistory::kLandAttack, nullptr);
        entry->m_pLandBattle->m_nJapanForces = japan;
        entry->m_pLandBattle->m_nAlliedForces = allied;
        log.CloseEntry();
        return log.GetSize() > before;
    };
    EXPECT_FALSE(land(150, 199));
    EXPECT_TRUE(land(200, 0));
    EXPECT_TRUE(land(0, 200));

    CClass destroyer;
    destroyer.m_nType = kShipTypeDestroyer;
    CClass battleship;
    battleship.m_nType = 4;
    CShip ship;
    ship.m_nNameId = -1;
    ship.m_strOwnName = "若葉";
    auto loss = [&](CClass& shipClass) {
        ship.m_pClass = &shipClass;
        const int before = log.GetSize();
        log.AddEntry(CHistory::kSubmarineBattle, nullptr)->AddSunkShip(ship, 3);
        log.CloseEntry();
        return log.GetSize() > before;
    };
    EXPECT_FALSE(loss(destroyer)) << "a minor ship's loss is not listed";
    EXPECT_TRUE(loss(battleship));

    O::WriteButton(h, O::kRecording, 1);
    EXPECT_FALSE(loss(battleship));
    EXPECT_FALSE(land(500, 500));
}

} // namespace
