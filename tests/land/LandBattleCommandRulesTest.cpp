// The land battle's command pop-up without its window: the column of each mode, refused rows and
// their faces, the help text a row puts into the screen's help line, where the column opens over
// the command picture (upwards when the current command is low in the column) and the row under a
// point.
#include "land/LandBattleCommandRules.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "model/LandBattleCommandAvailability.h"
#include "model/LandBattleRules.h"
#include "tests/support/Printers.h"

namespace {

// The round's availability as the screen keeps it: a refusal code per command.
class CRulesTestAvailability : public ILandBattleCommandAvailability {
public:
    CRulesTestAvailability(std::initializer_list<std::pair<int, int>> refusals = {}) {
        for (const auto& [command, code] : refusals)
            m_codes[command] = code;
    }
    int GetCommandRefusal(int command) const override { return m_codes.at(command); }

private:
    std::array<int, 13> m_codes{};
};

using Rules = CLandBattleCommandRules;

TEST(LandBattleCommandRulesTest, AttackModeOffersTheSevenAttackCommandsAndDefenceModeTheSixDefences) {
    const CRulesTestAvailability all;
    const Rules attack(Rules::kAttackMode, 0, all);
    EXPECT_EQ(attack.FirstCommand(), 0);
    EXPECT_EQ(attack.RowCount(), 7);
    EXPECT_EQ(attack.CommandOfRow(6), 6);
    EXPECT_EQ(attack.ClientSize(), CSize(110, 168));
    const Rules defence(Rules::kDefenceMode, 7, all);
    EXPECT_EQ(defence.FirstCommand(), 7);
    EXPECT_EQ(defence.RowCount(), 6);
    EXPECT_EQ(defence.CommandOfRow(5), 12);
    EXPECT_EQ(defence.ClientSize(), CSize(110, 144));
}

// Hold taken last round: every other defence is locked with 167, so only the hold row is bright;
// over the others the help line says why, over the hold row what it does.
TEST(LandBattleCommandRulesTest, AfterAHoldOrderOnlyTheHoldRowIsOffered) {
    const CRulesTestAvailability locked{{7, 167}, {8, 167}, {9, 167}, {10, 167}, {12, 167}};
    const Rules rules(Rules::kDefenceMode, 11, locked);
    struct Case {
        int row;
        bool available;
        int help;
        CRect face;
        CRect litFace;
    };
    const Case cases[] = {
        {0, false, 167, {330, 168, 440, 192}, {440, 168, 550, 192}},
        {1, false, 167, {330, 192, 440, 216}, {440, 192, 550, 216}},
        {3, false, 167, {330, 240, 440, 264}, {440, 240, 550, 264}},
        {4, true, 193, {0, 264, 110, 288}, {110, 264, 220, 288}},
        {5, false, 167, {330, 288, 440, 312}, {440, 288, 550, 312}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rules.IsAvailable(c.row), c.available);
        EXPECT_EQ(rules.HelpText(c.row), c.help);
        EXPECT_EQ(rules.FaceCell(c.row, false), c.face);
        EXPECT_EQ(rules.FaceCell(c.row, true), c.litFace);
    }
}

// A defender of morale 1 may not riposte (173) or counter-attack (170); normal defence, ambush,
// hold and retreat stay bright with their own help texts.
TEST(LandBattleCommandRulesTest, HelpTextIsTheRefusalOrTheCommandsOwnText) {
    const CRulesTestAvailability lowMorale{{8, 170}, {9, 173}};
    const Rules rules(Rules::kDefenceMode, 7, lowMorale);
    const int expected[6] = {189, 170, 173, 192, 193, 194};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(rules.HelpText(row), expected[row]) << "row " << row;
    EXPECT_EQ(rules.HelpText(-1), 0) << "off the rows the help line clears";
    EXPECT_EQ(rules.HelpText(6), 0);
    EXPECT_FALSE(rules.IsAvailable(6));
    EXPECT_FALSE(rules.IsAvailable(-1));

    const CRulesTestAvailability firstRound{{6, 168}};
    const Rules attack(Rules::kAttackMode, 0, firstRound);
    EXPECT_EQ(attack.HelpText(0), 182);
    EXPECT_EQ(attack.HelpText(5), 187);
    EXPECT_EQ(attack.HelpText(6), 168);
}

// The battle's own rules answer the pop-up: a defender of morale 1 in round 1 is offered normal
// defence, ambush, hold and retreat; the attacker of morale 2 neither the night attack, the
// breakthrough, the bayonet charge nor (in round 1) withdrawal.
TEST(LandBattleCommandRulesTest, TheBattlesRulesAnswerWhichRowsAreOffered) {
    CLandBattleRules battle;
    battle.m_Attacker.m_nMorale = 2;
    battle.m_Defender.m_nMorale = 1;
    battle.UpdateAvailability();
    const Rules defence(Rules::kDefenceMode, 7, battle);
    const bool defenceOffered[6] = {true, false, false, true, true, true};
    const int defenceHelp[6] = {189, 170, 173, 192, 193, 194};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(defence.IsAvailable(row), defenceOffered[row]) << "defence row " << row;
        EXPECT_EQ(defence.HelpText(row), defenceHelp[row]) << "defence row " << row;
    }
    const Rules attack(Rules::kAttackMode, 0, battle);
    const int attackHelp[7] = {182, 183, 184, 177, 178, 179, 168};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(attack.HelpText(row), attackHelp[row]) << "attack row " << row;
}

// The column opens at the anchor's top-left corner with its 2-pixel frame around it, shifted up
// so that the current command's row lies over the anchor.
TEST(LandBattleCommandRulesTest, TheColumnOpensWithTheCurrentCommandOverTheAnchor) {
    const CRulesTestAvailability all;
    const CRect attackAnchor(430, 231, 540, 255);
    const CRect defenceAnchor(587, 246, 697, 270);
    struct Case {
        const char* what;
        int mode;
        int current;
        CRect anchor;
        CRect window;
    };
    const Case cases[] = {
        {"the first attack command", Rules::kAttackMode, 0, attackAnchor, {428, 229, 542, 401}},
        {"the all-out attack", Rules::kAttackMode, 1, attackAnchor, {428, 205, 542, 377}},
        {"withdrawal, the last row: upwards", Rules::kAttackMode, 6, attackAnchor, {428, 85, 542, 257}},
        {"normal defence", Rules::kDefenceMode, 7, defenceAnchor, {585, 244, 699, 392}},
        {"retreat, the last row: upwards", Rules::kDefenceMode, 12, defenceAnchor, {585, 124, 699, 272}},
        {"an attack command in defence mode stays unshifted", Rules::kDefenceMode, 3, defenceAnchor,
         {585, 244, 699, 392}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules rules(c.mode, c.current, all);
        EXPECT_EQ(rules.WindowRect(c.anchor), c.window);
    }
}

TEST(LandBattleCommandRulesTest, HitRowFindsTheRowUnderAClientPoint) {
    const CRulesTestAvailability all;
    const Rules rules(Rules::kAttackMode, 0, all);
    const std::pair<CPoint, int> cases[] = {
        {{0, 0}, 0},   {{109, 23}, 0}, {{109, 24}, 1},  {{50, 167}, 6},
        {{50, 168}, -1}, {{110, 5}, -1}, {{-1, 5}, -1}, {{5, -1}, -1},
    };
    for (const auto& [point, row] : cases)
        EXPECT_EQ(rules.HitRow(point), row) << point.x << "," << point.y;
}

} // namespace
