// Three turns of scenario 1 as a new player meets them in the whole program, headless: each piece
// the game does not have yet tells the player once a turn, and one answer ends the operation phase.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/PlayDriver.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "tests/support/GameInProgress.h"

namespace {

constexpr const char* kPhaseEndQuestion = "フェイズ終了: 作戦フェイズを終了しますか？";
constexpr const char* kStandInEnd = "は未実装です";

// The end of the box that opens every turn on the event screen ("<scenario>: <date>開始").
constexpr const char* kTurnOpens = "ターン開始";

class OpeningTurnsInGameTest : public GameInProgressTest {
protected:
    // The boxes answered since the mark, and the mark moved past them.
    std::vector<std::string> BoxesSinceMark() {
        const std::vector<std::string>& all = driver->AnsweredBoxes();
        std::vector<std::string> boxes(all.begin() + static_cast<long>(m_mark), all.end());
        m_mark = all.size();
        return boxes;
    }

    // How often each notice of a missing piece was told ("お知らせ: …は未実装です").
    static std::map<std::string, int> StandInNotices(const std::vector<std::string>& boxes) {
        std::map<std::string, int> told;
        for (const std::string& box : boxes)
            if (box.starts_with("お知らせ: ") && box.find(kStandInEnd) != std::string::npos) ++told[box];
        return told;
    }

    static int CountBox(const std::vector<std::string>& boxes, const std::string& start) {
        int count = 0;
        for (const std::string& box : boxes)
            count += box.starts_with(start) ? 1 : 0;
        return count;
    }

    size_t m_mark = 0;
};

TEST_F(OpeningTurnsInGameTest, ThreeTurnsTellEachMissingPieceOnceATurnAndTakeOnePhaseEndAnswerEach) {
    ASSERT_TRUE(StartOpeningGame());
    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    ASSERT_EQ(outcome.turnsPlayed, 3) << outcome.Describe();
    // The turns' boxes, each turn from its opening notice to the next turn's; the fourth turn has
    // only opened.
    std::vector<std::vector<std::string>> turns;
    for (const std::string& box : BoxesSinceMark()) {
        if (box.find(kTurnOpens) != std::string::npos) turns.emplace_back();
        if (!turns.empty()) turns.back().push_back(box);
    }
    ASSERT_EQ(turns.size(), 4u);
    for (size_t turn = 0; turn < 3; ++turn) {
        const std::vector<std::string>& boxes = turns[turn];
        EXPECT_EQ(CountBox(boxes, kPhaseEndQuestion), 1) << "turn " << turn;
        const std::map<std::string, int> told = StandInNotices(boxes);
        for (const auto& [text, count] : told)
            EXPECT_EQ(count, 1) << "turn " << turn << ": " << text;
        // The navy's and the army's aircraft production screens are the game's own: neither is told.
        for (const auto& [text, count] : told)
            EXPECT_EQ(text.find("航空機生産画面"), std::string::npos) << "turn " << turn << ": " << text;
    }
}

// The operation phase of the second turn, where the Allies act after every command: one Yes to the
// phase end plays out every remaining command and the route phase runs.
TEST_F(OpeningTurnsInGameTest, OneYesEndsTheOperationPhaseAndTheRoutePhaseFollows) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_EQ(driver->PlayTurns(1).turnsPlayed, 1);
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    const CSinarioHeader& header = Doc().m_SinarioHeader;
    ASSERT_GT(header.m_nCommandsLeft, 1) << "commands remain to be passed";
    BoxesSinceMark();
    app.Frame()->SendMessage(WM_COMMAND, ID_PHASE_END, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    // The route phase has moved the forces and the materials phase waits for the player.
    EXPECT_EQ(header.m_nPhase, TurnPhase::Materials);
    EXPECT_EQ(header.m_nCommandsLeft, 0);
    const std::vector<std::string> boxes = BoxesSinceMark();
    EXPECT_EQ(CountBox(boxes, kPhaseEndQuestion), 1);
    for (const auto& [text, count] : StandInNotices(boxes))
        EXPECT_LE(count, 1) << text;
}

} // namespace
