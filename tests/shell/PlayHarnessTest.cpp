// The headless play harness: scenario 1 started in the whole program and played turn after turn by
// a player who ends every phase at once, the world whole after every turn, and the same seed
// playing the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "air/Patrol.h"
#include "air/PatrolArray.h"
#include "app/PlayDriver.h"
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Ship.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "tests/shell/AppStart.h"
#include "tests/support/GameInProgress.h"

namespace play_harness_test {

constexpr int kOpeningScenario = 1;

// The program folder of a fresh program with the scenario file and the land mask of the build.
class PlayHarnessTest : public ::testing::Test {
protected:
    PlayHarnessTest() : m_built(std::filesystem::current_path() / "game") {}

    std::unique_ptr<AppStart> StartProgram() {
        auto app = std::make_unique<AppStart>();
        for (const std::string name : {"kvrsnr1.snr", "mapbase1.bmp"}) {
            EXPECT_TRUE(LinkBuiltFile(m_built / name, app->folder / name)) << name;
        }
        EXPECT_TRUE(app->Start());
        return app;
    }

    // The game as its save file's bytes.
    static std::vector<unsigned char> SavedBytes(AppStart& app) {
        CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
        const std::string path = app.folder / "played.save";
        EXPECT_TRUE(doc->SaveGameFile(path.c_str()));
        const std::string bytes = app.folder.ReadFile("played.save");
        return {bytes.begin(), bytes.end()};
    }

    std::filesystem::path m_built;
    // The screens and pop-ups as the program installs them: the map moves the forces the turn's
    // steps hand it.
    InstalledGame m_game;
};

TEST_F(PlayHarnessTest, TwentyTurnsOfTheOpeningKeepTheWorldWhole) {
    auto app = StartProgram();
    CPlayDriver driver(app->H());
    driver.SetRegularPatrols(CPlayDriver::kPlayRegularPatrols);
    ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 7)) << driver.LastStop();
    EXPECT_EQ(driver.RegisteredPatrols(), 2);
    EXPECT_EQ(app->Frame()->GetTamrelDoc()->m_PatrolArray.GetSize(), 2);
    const int first = app->Frame()->GetTamrelDoc()->m_SinarioHeader.m_nTurn;
    const CPlayDriver::Outcome outcome = driver.PlayTurns(20);
    EXPECT_EQ(outcome.turnsPlayed, 20) << outcome.Describe();
    EXPECT_TRUE(outcome.stopReason.empty()) << outcome.Describe();
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    EXPECT_EQ(app->Frame()->GetTamrelDoc()->m_SinarioHeader.m_nTurn, first + 20);
    app->Exit();
}

// The two regular patrols registered at the start go out every turn of the twenty: each is told
// flown with what came home, or called off with its reason (bad weather keeps aircraft on the
// ground), and no turn ends with a strike group or an air organiser held.
TEST_F(PlayHarnessTest, TheRegisteredPatrolsGoOutEveryTurnOfTheTwenty) {
    auto app = StartProgram();
    CPlayDriver driver(app->H());
    driver.SetRegularPatrols(CPlayDriver::kPlayRegularPatrols);
    ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 5)) << driver.LastStop();
    ASSERT_EQ(driver.RegisteredPatrols(), 2);
    CMainFrame* frame = app->Frame();
    const CPatrolArray& patrols = frame->GetTamrelDoc()->m_PatrolArray;
    ASSERT_EQ(patrols.GetSize(), 2);
    std::vector<std::string> bases;
    for (int i = 0; i < patrols.GetSize(); ++i)
        bases.emplace_back(patrols.GetAtOrNull(i)->m_pBase->GetDisplayName().GetString());
    std::sort(bases.begin(), bases.end());
    int flights = 0;
    for (int turn = 0; turn < 20; ++turn) {
        SCOPED_TRACE(turn);
        const size_t before = driver.AnsweredBoxes().size();
        const CPlayDriver::Outcome outcome = driver.PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
        EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
        // "base: text -> answer": a flight's report or a called-off patrol's reason.
        std::vector<std::string> wentOut;
        for (size_t i = before; i < driver.AnsweredBoxes().size(); ++i) {
            const std::string& box = driver.AnsweredBoxes()[i];
            const bool flown = box.find(": 哨戒完了！") != std::string::npos;
            if (flown || box.find("定期哨戒中止") != std::string::npos) wentOut.push_back(box.substr(0, box.find(": ")));
            flights += flown ? 1 : 0;
        }
        std::sort(wentOut.begin(), wentOut.end());
        EXPECT_EQ(wentOut, bases) << "each patrol once";
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
        EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    }
    EXPECT_GT(flights, 20) << "the patrols flew in most turns";
    app->Exit();
}

// The harness is only as good as its checks after a turn: a world broken in the middle of play is
// reported with the turn it was played in.
TEST_F(PlayHarnessTest, AWorldBrokenDuringATurnIsReportedAfterIt) {
    auto app = StartProgram();
    CPlayDriver driver(app->H());
    ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 7)) << driver.LastStop();
    CTamrelDoc* doc = app->Frame()->GetTamrelDoc();
    const int turn = doc->m_SinarioHeader.m_nTurn;
    ASSERT_GT(doc->m_ShipArray.GetSize(), 0);
    // A state no rule gives a ship, and none reads as one it knows.
    doc->m_ShipArray.GetAtOrNull(0)->m_nState = kShipStatePanamaLast + 5;
    const CPlayDriver::Outcome outcome = driver.PlayTurns(1);
    ASSERT_EQ(outcome.turns.size(), 1u) << outcome.Describe();
    EXPECT_EQ(outcome.turns[0].turn, turn);
    EXPECT_FALSE(outcome.AllWhole());
    const std::vector<WorldBreak>& breaks = outcome.turns[0].breaks;
    EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [](const WorldBreak& b) {
        return b.invariant == WorldInvariant::Count;
    })) << outcome.Describe();
    app->Exit();
}

// A game that reaches its last turn has ended, not stalled: the last turn counts as played, and
// the play says how the game ended instead of why it broke off.
TEST_F(PlayHarnessTest, AGameThatPlaysItsLastTurnEndsWithoutAStop) {
    auto app = StartProgram();
    CPlayDriver driver(app->H());
    ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 7)) << driver.LastStop();
    CSinarioHeader& header = app->Frame()->GetTamrelDoc()->m_SinarioHeader;
    ASSERT_EQ(header.m_nTurn, 0);
    // The game's last turn is its second.
    header.m_nLastTurn = 1;
    const CPlayDriver::Outcome outcome = driver.PlayTurns(5);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.Describe();
    ASSERT_EQ(outcome.turns.size(), 2u) << outcome.Describe();
    EXPECT_EQ(outcome.turns[1].turn, 1);
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    EXPECT_TRUE(outcome.stopReason.empty()) << outcome.Describe();
    EXPECT_EQ(outcome.endReason, "its last turn, 1, was played (ending 2)") << outcome.Describe();
    app->Exit();
}

// All randomness goes through the one generator: the seed decides the whole game.
TEST_F(PlayHarnessTest, TheSameSeedPlaysTheSameGame) {
    std::vector<std::vector<unsigned char>> games;
    for (int run = 0; run < 2; ++run) {
        auto app = StartProgram();
        CPlayDriver driver(app->H());
        ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 11)) << driver.LastStop();
        ASSERT_EQ(driver.PlayTurns(3).turnsPlayed, 3);
        games.push_back(SavedBytes(*app));
        app->Exit();
    }
    EXPECT_TRUE(games[0] == games[1]) << "two plays from one seed saved different games";
}

} // namespace play_harness_test
