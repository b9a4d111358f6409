// Turns of scenario 1 in the whole program with the Allied computer player installed as the
// program installs it: the Allies ferry aircraft and flying boats forward or scout, each mission
// they hand on flies to its end, and the world stays whole.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirMissionCodes.h"
#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/AirMissionOrder.h"
#include "document/TamrelDoc.h"
#include "shell/PostedOrders.h"
#include "tests/support/GameInProgress.h"

namespace {

// Stands between the rules and the computer player: notes the air moves and scouting missions,
// hands every step on.
class AlliedAirMoveWatch : public CTamrelDoc::IAlliedStepPoster {
public:
    explicit AlliedAirMoveWatch(CTamrelDoc& doc) : m_doc(doc) { doc.m_pAlliedStepPoster = this; }
    ~AlliedAirMoveWatch() { m_doc.m_pAlliedStepPoster = nullptr; }
    AlliedAirMoveWatch(const AlliedAirMoveWatch&) = delete;
    AlliedAirMoveWatch& operator=(const AlliedAirMoveWatch&) = delete;

    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        GetInstalledAlliedComputerPlayer()->PostAlliedStep(step, force);
    }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        if (const auto* mission = dynamic_cast<const AirMissionOrder*>(order.get()); mission && mission->organiser) {
            const int code = mission->organiser->m_nMission;
            if (code == kAirMissionTransfer || code == kAirMissionReconnaissance) m_missions.push_back(code);
        }
        GetInstalledAlliedComputerPlayer()->PostAlliedOrder(step, std::move(order));
    }
    int Moves() const { return static_cast<int>(m_missions.size()); }

private:
    CTamrelDoc& m_doc;
    std::vector<int> m_missions;
};

class AlliedAirMovesInGameTest : public GameInProgressTest {
protected:
    ~AlliedAirMovesInGameTest() override {
        watch.reset();
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
    std::unique_ptr<AlliedAirMoveWatch> watch;
};

TEST_F(AlliedAirMovesInGameTest, TheAlliesMoveAircraftForwardWhileTheWorldStaysWhole) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, 1));
    watch = std::make_unique<AlliedAirMoveWatch>(Doc());
    for (int turn = 0; turn < 12 && watch->Moves() < 2; ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << outcome.Describe();
    }
    EXPECT_GE(watch->Moves(), 2);
    EXPECT_FALSE(GetInstalledAlliedComputerPlayer()->StepCheck().HasMismatches());
    EXPECT_EQ(CountPostedOrders(), 0) << "every order was taken by its step or dropped with the queue";
}

} // namespace
