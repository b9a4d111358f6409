// Turns of scenario 1 in the whole program with the Allied computer player installed as the
// program installs it: the Allies move troops forward or strike on land, each step they post is
// carried through to its end, and the world stays whole.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "shell/PostedOrders.h"
#include "tests/support/GameInProgress.h"

namespace {

// Stands between the rules and the computer player: notes the land steps, hands every step on.
class AlliedLandStepWatch : public CTamrelDoc::IAlliedStepPoster {
public:
    explicit AlliedLandStepWatch(CTamrelDoc& doc) : m_doc(doc) { doc.m_pAlliedStepPoster = this; }
    ~AlliedLandStepWatch() { m_doc.m_pAlliedStepPoster = nullptr; }
    AlliedLandStepWatch(const AlliedLandStepWatch&) = delete;
    AlliedLandStepWatch& operator=(const AlliedLandStepWatch&) = delete;

    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        Note(step);
        GetInstalledAlliedComputerPlayer()->PostAlliedStep(step, force);
    }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        Note(step);
        GetInstalledAlliedComputerPlayer()->PostAlliedOrder(step, std::move(order));
    }
    int LandSteps() const { return static_cast<int>(m_land.size()); }

private:
    void Note(TurnStep step) {
        if (step == TurnStep::AlliedInvasion || step == TurnStep::AlliedLanding || step == TurnStep::AlliedLandMove ||
            step == TurnStep::AlliedLandBattle || step == TurnStep::AlliedBombardment)
            m_land.push_back(step);
    }
    CTamrelDoc& m_doc;
    std::vector<TurnStep> m_land;
};

class AlliedLandInGameTest : public GameInProgressTest {
protected:
    ~AlliedLandInGameTest() override {
        watch.reset();
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
    std::unique_ptr<AlliedLandStepWatch> watch;
};

TEST_F(AlliedLandInGameTest, TheAlliesActOnLandWhileTheWorldStaysWhole) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, 1));
    watch = std::make_unique<AlliedLandStepWatch>(Doc());
    for (int turn = 0; turn < 12 && watch->LandSteps() == 0; ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << outcome.Describe();
    }
    EXPECT_GT(watch->LandSteps(), 0);
    EXPECT_FALSE(GetInstalledAlliedComputerPlayer()->StepCheck().HasMismatches());
    EXPECT_EQ(CountPostedOrders(), 0) << "every order was taken by its step or dropped with the queue";
}

} // namespace
