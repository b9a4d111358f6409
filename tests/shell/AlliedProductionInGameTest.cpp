// Ten turns of scenario 1 in the whole program, headless: the Allied turn-start production runs at
// every turn start, decides the battle area on its turn and leaves the world whole.
#include <gtest/gtest.h>

#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/TurnDate.h"
#include "tests/support/GameInProgress.h"

namespace {

class AlliedProductionInGameTest : public GameInProgressTest {};

TEST_F(AlliedProductionInGameTest, TenTurnsDecideTheBattleAreaAndKeepTheWorldWhole) {
    ASSERT_TRUE(StartOpeningGame());
    const CSinarioHeader& header = Doc().m_SinarioHeader;
    // The first turn start scheduled the first decision for period 8 of December 1941.
    EXPECT_EQ(header.m_nBattleAreaTurn, DateToTurn(1941, 12, 8));
    EXPECT_EQ(header.m_pBattleArea, nullptr);

    const CPlayDriver::Outcome outcome = driver->PlayTurns(10);
    ASSERT_EQ(outcome.turnsPlayed, 10) << outcome.Describe();
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    ASSERT_EQ(header.m_nTurn, 10);
    // Decided on turn 7: a sector's centre or the home country; the next decision 9 to 11 turns on.
    EXPECT_NE(header.m_pBattleArea, nullptr);
    EXPECT_GE(header.m_nBattleAreaTurn, 16);
    EXPECT_LE(header.m_nBattleAreaTurn, 18);
}

} // namespace
