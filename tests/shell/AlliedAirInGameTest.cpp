// Turns of scenario 1 in the whole program with the Allied computer player installed as the
// program installs it: the Allies raid Japanese fleets and bases from their carriers and airfields,
// each raid flies to its end, goes into the history, and the world stays whole.
#include <gtest/gtest.h>

#include <memory>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/History.h"
#include "shell/PostedOrders.h"
#include "tests/support/GameInProgress.h"

namespace {

// Stands between the rules and the computer player: counts the air missions, hands every step on.
class AlliedAirStepWatch : public CTamrelDoc::IAlliedStepPoster {
public:
    explicit AlliedAirStepWatch(CTamrelDoc& doc) : m_doc(doc) { doc.m_pAlliedStepPoster = this; }
    ~AlliedAirStepWatch() { m_doc.m_pAlliedStepPoster = nullptr; }
    AlliedAirStepWatch(const AlliedAirStepWatch&) = delete;
    AlliedAirStepWatch& operator=(const AlliedAirStepWatch&) = delete;

    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        GetInstalledAlliedComputerPlayer()->PostAlliedStep(step, force);
    }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        if (step == TurnStep::AlliedAirMission) ++m_missions;
        GetInstalledAlliedComputerPlayer()->PostAlliedOrder(step, std::move(order));
    }
    int Missions() const { return m_missions; }

private:
    CTamrelDoc& m_doc;
    int m_missions = 0;
};

class AlliedAirInGameTest : public GameInProgressTest {
protected:
    ~AlliedAirInGameTest() override {
        watch.reset();
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
    int AlliedRaidsInHistory() {
        int raids = 0;
        const CHistoryArray& history = Doc().m_HistoryArray;
        for (int i = 0; i < history.GetSize(); ++i)
            if (const CHistory* entry = history.GetAtOrNull(i))
                raids +=
                    entry->m_nType == CHistory::kAlliedRaidOnBase || entry->m_nType == CHistory::kAlliedRaidOnFleet;
        return raids;
    }
    std::unique_ptr<AlliedAirStepWatch> watch;
};

TEST_F(AlliedAirInGameTest, TheAlliesRaidFromTheAirWhileTheWorldStaysWhole) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, 1));
    watch = std::make_unique<AlliedAirStepWatch>(Doc());
    const int before = AlliedRaidsInHistory();
    for (int turn = 0; turn < 12 && AlliedRaidsInHistory() == before; ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << outcome.Describe();
    }
    EXPECT_GT(watch->Missions(), 0);
    EXPECT_GT(AlliedRaidsInHistory(), before) << "the raids flown are in the history";
    EXPECT_FALSE(GetInstalledAlliedComputerPlayer()->StepCheck().HasMismatches());
    EXPECT_EQ(CountPostedOrders(), 0) << "every order was taken by its step or dropped with the queue";
}

} // namespace
