// The Allied computer player without a window: it plays on its host's document, becomes that
// document's step poster unless another is installed, and hands every step its rules post to the
// host, counted for the step check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedComputerPlayer.h"
#include "document/LandAttackOrder.h"
#include "model/TF.h"

namespace {

class RecordingPlayerHost : public IAlliedPlayerHost {
public:
    CTamrelDoc* GetAlliedPlayerDocument() override { return doc; }
    void HandOnAlliedStep(TurnStep step, CBasePoint* force) override {
        steps.push_back(step);
        forces.push_back(force);
    }
    void HandOnAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        steps.push_back(step);
        orders += order ? 1 : 0;
    }

    CTamrelDoc* doc = nullptr;
    std::vector<TurnStep> steps;
    std::vector<CBasePoint*> forces;
    int orders = 0;
};

class NoStepPoster : public CTamrelDoc::IAlliedStepPoster {
public:
    void PostAlliedStep(TurnStep, CBasePoint*) override {}
    void PostAlliedOrder(TurnStep, std::unique_ptr<AlliedOrder>) override {}
};

TEST(AlliedComputerPlayerTest, WithoutADocumentNoDecisionIsMade) {
    RecordingPlayerHost host;
    CAlliedComputerPlayer player(host);
    LandAttackOrder order;
    const struct {
        const char* what;
        int (*ask)(CAlliedComputerPlayer&, LandAttackOrder&);
    } cases[] = {
        {"pby", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.DeployPby(); }},
        {"land", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.ThinkLandBattle(nullptr); }},
        {"air", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.ThinkAirOperation(nullptr); }},
        {"sea", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.ThinkSea(nullptr); }},
        {"air move", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.ThinkAirMove(); }},
        {"land move", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.ThinkLandMove(); }},
        {"routes", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.MoveUnmovedRoutes(); }},
        {"airborne", [](CAlliedComputerPlayer& p, LandAttackOrder& o) { return p.ThinkAirborneOperation(o); }},
        {"battle area", [](CAlliedComputerPlayer& p, LandAttackOrder&) { return p.DecideBattleArea(); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ask(player, order), 0) << c.what;
    EXPECT_TRUE(host.steps.empty());
    EXPECT_FALSE(player.StepCheck().HasMismatches());
}

// The land move of an empty world moves nothing, but the player has taken up its document.
TEST(AlliedComputerPlayerTest, ItBecomesTheDocumentsStepPosterUnlessAnotherIsThere) {
    CTamrelDoc doc;
    RecordingPlayerHost host;
    host.doc = &doc;
    CAlliedComputerPlayer player(host);
    EXPECT_EQ(player.ThinkLandMove(), 0);
    EXPECT_EQ(doc.m_pAlliedStepPoster, &player);

    NoStepPoster recorder;
    doc.m_pAlliedStepPoster = &recorder;
    EXPECT_EQ(player.ThinkLandMove(), 0);
    EXPECT_EQ(doc.m_pAlliedStepPoster, &recorder) << "a test's recorder stays";
    doc.m_pAlliedStepPoster = nullptr;
}

TEST(AlliedComputerPlayerTest, EveryPostedStepReachesTheHostAndCountsForTheCheck) {
    RecordingPlayerHost host;
    CAlliedComputerPlayer player(host);
    CTF fleet;
    CBasePoint* const force = &fleet;
    EXPECT_EQ(player.StepCheck().Check("ThinkSea",
                                       [&] {
                                           player.PostAlliedStep(TurnStep::AlliedSeaMove, force);
                                           return 1;
                                       }),
              1);
    EXPECT_EQ(player.StepCheck().Check("ThinkLandBattle",
                                       [&] {
                                           player.PostAlliedOrder(TurnStep::AlliedInvasion,
                                                                  std::make_unique<LandAttackOrder>());
                                           return 0;
                                       }),
              0);
    EXPECT_EQ(host.steps, (std::vector<TurnStep>{TurnStep::AlliedSeaMove, TurnStep::AlliedInvasion}));
    EXPECT_EQ(host.forces, std::vector<CBasePoint*>{force});
    EXPECT_EQ(host.orders, 1);
    EXPECT_EQ(player.StepCheck().TakeMismatches(),
              std::vector<std::string>{"ThinkLandBattle answered 0 with 1 step posted"});
}

} // namespace
