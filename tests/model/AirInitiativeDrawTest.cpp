// The scenario's initiative penalty: each fighter's one roll of 0-99 loses it a mobility step below
// 25, gains it one from 25 to 49, and changes nothing from 50.
#include <gtest/gtest.h>

#include <vector>

#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AppHelpers.h"
#include "model/RandomSource.h"
#include "model/SinarioHeader.h"
#include "tests/support/SeedWhere.h"

namespace {

class AirInitiativeDrawTest : public ::testing::Test {
protected:
    AirInitiativeDrawTest() {
        // Mobility 7 on every row and no crew skill: 7000 before the roll, 7001 for Japan.
        for (CAir* type : {&m_f4f, &m_zero}) {
            type->m_nRole = kAirRoleFighter;
            for (AirMissionRow& row : type->m_missions)
                row.m_nMobility = 7;
        }
        m_f4f.m_nNationality = kAirNationUsa;
        m_zero.m_nNationality = kAirNationNavy;
        for (int& skill : m_header.m_anAircrewSkill)
            skill = 0;
        m_header.m_bInitiativePenalty = 1;
    }

    static void Load(CAirListPlus& list, CAir& type) {
        list.AddCount(list.FindOrAddLoadoutSlot(&type, kMissionIntercept), CAirList::kNotMoved, 1);
    }

    CAir m_f4f, m_zero;
    CSinarioHeader m_header;
    // The game's generator, seeded by the tests.
    CGameRandom m_gameRandom;
};

TEST_F(AirInitiativeDrawTest, TheRollsEdgesAt25And50) {
    const struct {
        int roll, initiative;
    } cases[] = {{0, 6000}, {24, 6000}, {25, 8000}, {49, 8000}, {50, 7000}, {99, 7000}};
    for (const auto& c : cases) {
        CAirListPlus fight;
        Load(fight, m_f4f);
        SeedWhere([&] { return RandomBelow(100) == c.roll; });
        fight.DecideInitiative(false, m_header, m_gameRandom);
        EXPECT_EQ(fight.GetInitiative(0), c.initiative) << "roll " << c.roll;
    }
}

TEST_F(AirInitiativeDrawTest, EachFighterRollsInSlotOrderAndOnlyWithThePenaltyOn) {
    CAirListPlus fight;
    Load(fight, m_f4f);
    Load(fight, m_zero);
    SeedWhere([] { return RandomBelow(100) == 24 && RandomBelow(100) == 25; });
    fight.DecideInitiative(false, m_header, m_gameRandom);
    EXPECT_EQ(fight.GetInitiative(0), 6000);
    EXPECT_EQ(fight.GetInitiative(1), 8001);

    // Without the penalty no roll is made.
    m_header.m_bInitiativePenalty = 0;
    SeedRandom(5);
    const int firstDraw = RandomBelow(32768);
    SeedRandom(5);
    fight.DecideInitiative(false, m_header, m_gameRandom);
    EXPECT_EQ(fight.GetInitiative(0), 7000);
    EXPECT_EQ(fight.GetInitiative(1), 7001);
    EXPECT_EQ(RandomBelow(32768), firstDraw);
}

// Japanese fighters, navy or army, win a tie of mobility and skill with an Allied one by 1.
TEST_F(AirInitiativeDrawTest, JapaneseNavyAndArmyFightersBreakATieByOne) {
    m_header.m_bInitiativePenalty = 0;
    const struct {
        int nationality, initiative;
    } cases[] = {{kAirNationNavy, 7001}, {kAirNationArmy, 7001}, {kAirNationUsa, 7000}, {kAirNationBritain, 7000}};
    for (const auto& c : cases) {
        CAir type = m_f4f;
        type.m_nNationality = c.nationality;
        CAirListPlus fight;
        Load(fight, type);
        fight.DecideInitiative(false, m_header, m_gameRandom);
        EXPECT_EQ(fight.GetInitiative(0), c.initiative) << "nationality " << c.nationality;
    }
}

} // namespace
