// The openings of the turn and of the operation phase: the draws of the computer's mode and of the
// first move, the commands given before the surprise attack is judged, the periods that mobilise
// and the notice that names a phase.
#include "document/PhaseOpenings.h"

#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "tests/support/Printers.h"
#include "tests/support/SeedWhere.h"

namespace {

TEST(PhaseOpeningsTest, TheTurnsFirstDrawOf100GivesTheComputerMode0Below50And1From50) {
    const struct { int draw, mode; } cases[] = {{0, 0}, {49, 0}, {50, 1}, {99, 1}};
    for (const auto& c : cases) {
        CTamrelDoc doc;
        doc.m_SinarioHeader.m_nTurn = DateToTurn(1942, 6, 1);
        doc.m_SinarioHeader.m_nPhase = TurnPhase::Maintenance;
        doc.m_SinarioHeader.m_nCpuMode = 7;
        SeedWhere([&] { return RandomBelow(100) == c.draw; });
        OpenTurn(doc);
        EXPECT_EQ(doc.m_SinarioHeader.m_nCpuMode, c.mode) << "draw " << c.draw;
        EXPECT_EQ(doc.m_SinarioHeader.m_nPhase, TurnPhase::TurnStart) << "draw " << c.draw;
    }
}

TEST(PhaseOpeningsTest, TheAlliesMoveFirstOnADrawBelow50ButNeverOnTheThirdPeriodOfDecember1941) {
    const struct {
        int turn, draw;
        bool alliedFirst;
    } cases[] = {
        {3, 0, true}, {3, 49, true}, {3, 50, false}, {3, 99, false}, {2, 0, false}, {2, 49, false},
    };
    for (const auto& c : cases) {
        CTamrelDoc doc;
        doc.m_SinarioHeader.m_nTurn = c.turn;
        doc.m_SinarioHeader.m_bAlliedInitiative = c.alliedFirst ? 0 : 1;
        SeedWhere([&] { return RandomBelow(100) == c.draw; });
        EXPECT_EQ(OpenOperationPhase(doc), c.alliedFirst) << "turn " << c.turn << ", draw " << c.draw;
        EXPECT_EQ(doc.m_SinarioHeader.m_bAlliedInitiative, c.alliedFirst ? 1 : 0)
            << "turn " << c.turn << ", draw " << c.draw;
        EXPECT_EQ(doc.m_SinarioHeader.m_nPhase, TurnPhase::Operation);
    }
}

TEST(PhaseOpeningsTest, TheCommandsAreGivenBeforeTheSurpriseAttackIsJudged) {
    // Thresholds 5 and 3 of 30 commands: with all 30 left none is used yet, so both hold on the
    // war's first turn of a scenario that opens on it, and neither holds on any other.
    const struct {
        int scenarioType, turn;
        int surprise, skipInterception, skipCommands;
    } cases[] = {
        {CSinarioHeader::kWarOpeningType, 2, 1, 1, 1}, {CSinarioHeader::kWarOpeningType, 3, 0, 0, 0}, {0, 2, 0, 0, 0}};
    for (const auto& c : cases) {
        CTamrelDoc doc;
        CSinarioHeader& h = doc.m_SinarioHeader;
        h.m_nSinarioType = c.scenarioType;
        h.m_nTurn = c.turn;
        h.m_nCommandsPerTurn = 30;
        h.m_nCommandsLeft = 0; // last turn's commands all used
        h.m_anSurpriseThreshold[0] = 5;
        h.m_anSurpriseThreshold[1] = 3;
        h.m_bSurpriseAttack = h.m_bSkipAlliedInterception = h.m_bSkipAlliedCommands = 1 - c.surprise;
        OpenOperationPhase(doc);
        EXPECT_EQ(h.m_nCommandsLeft, 30);
        EXPECT_EQ(h.m_bSurpriseAttack, c.surprise) << "type " << c.scenarioType << ", turn " << c.turn;
        EXPECT_EQ(h.m_bSkipAlliedInterception, c.skipInterception) << "type " << c.scenarioType << ", turn " << c.turn;
        EXPECT_EQ(h.m_bSkipAlliedCommands, c.skipCommands) << "type " << c.scenarioType << ", turn " << c.turn;
    }
}

TEST(PhaseOpeningsTest, OnlyTheFirstPeriodOfAMonthMobilises) {
    const struct {
        int year, month, period;
        bool mobilises;
    } cases[] = {
        {1941, 12, 3, false}, {1942, 1, 1, true}, {1942, 6, 1, true}, {1942, 6, 2, false}, {1942, 6, 10, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsMobilisationTurn(DateToTurn(c.year, c.month, c.period)), c.mobilises)
            << c.year << "/" << c.month << " period " << c.period;
}

TEST(PhaseOpeningsTest, ThePhaseNoticeNamesTheDateThePhaseAndInTheOperationPhaseWhoMovesFirst) {
    const struct {
        int phase, alliedFirst;
        const char* text;
        bool restoreCursor;
    } cases[] = {
        {TurnPhase::Operation, 1, "作戦フェイズ(連合軍先攻)", true},
        {TurnPhase::Operation, 0, "作戦フェイズ(日本軍先攻)", true},
        {TurnPhase::Maintenance, 1, "整備フェイズ", true},
        {TurnPhase::Patrol, 0, "哨戒フェイズ", false},
    };
    for (const auto& c : cases) {
        CSinarioHeader header;
        header.m_nTurn = DateToTurn(1942, 6, 1);
        header.m_nPhase = c.phase;
        header.m_bAlliedInitiative = c.alliedFirst;
        const Notice notice = MakePhaseNotice(header);
        EXPECT_EQ(notice.caption, CString("1942年6月第1ターン")) << c.text;
        EXPECT_EQ(notice.text, CString(c.text));
        EXPECT_EQ(notice.style, 0) << c.text;
        EXPECT_EQ(notice.defaultButton, kNoticeOk) << c.text;
        EXPECT_EQ(notice.restoreCursor, c.restoreCursor) << c.text;
    }
}

} // namespace
