// The Allied computer player's answers held against the steps its rules posted, in the play
// harness: a rule whose step goes nowhere is named in the report of the play it stopped.
#include <gtest/gtest.h>

#include <string>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "tests/support/GameInProgress.h"

namespace {

// Where the rules hand their steps in place of the computer player: the steps go nowhere.
class SwallowedAlliedSteps : public CTamrelDoc::IAlliedStepPoster {
public:
    void PostAlliedStep(TurnStep, CBasePoint*) override { ++swallowed; }
    void PostAlliedOrder(TurnStep, std::unique_ptr<AlliedOrder>) override { ++swallowed; }
    int swallowed = 0;
};

class AlliedStepHarnessTest : public GameInProgressTest {
protected:
    ~AlliedStepHarnessTest() override {
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
};

// The Allies' first action posts its step where nothing comes of it: the turn waits for a step
// that never comes, and the play's report names the rule that answered 1 without it.
TEST_F(AlliedStepHarnessTest, ARuleWhoseStepGoesNowhereIsNamedInThePlaysReport) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, 7));
    SwallowedAlliedSteps nowhere;
    Doc().m_pAlliedStepPoster = &nowhere;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(3);
    ASSERT_GT(nowhere.swallowed, 0) << "the Allies started an action: " << outcome.Describe();
    EXPECT_NE(outcome.stopReason.find("; Allied steps: "), std::string::npos) << outcome.Describe();
    EXPECT_NE(outcome.stopReason.find(" answered 1 with 0 steps posted"), std::string::npos) << outcome.Describe();
    EXPECT_FALSE(GetInstalledAlliedComputerPlayer()->StepCheck().HasMismatches()) << "the report took them";
}

} // namespace
