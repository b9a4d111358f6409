// The order in which the Allied computer player is asked to act in a command cycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

// Records every question with the fleet it was about and starts an action at the one named.
class RecordingPlayer : public IAlliedPlayer {
public:
    int DeployPby() override { return Ask("pby", nullptr); }
    int ThinkLandBattle(CTF* fleet) override { return Ask("land", fleet); }
    int ThinkAirOperation(CTF* fleet) override { return Ask("air", fleet); }
    int ThinkSea(CTF* fleet) override { return Ask("sea", fleet); }
    int ThinkAirMove() override { return Ask("airmove", nullptr); }
    int ThinkLandMove() override { return Ask("landmove", nullptr); }
    int MoveUnmovedRoutes() override { return Ask("routes", nullptr); }
    bool PlanRoutePhaseFleet(CTamrelDoc&, CTF& fleet) override { return Ask("route", &fleet) != 0; }
    int ThinkAirborneOperation(LandAttackOrder&) override { return Ask("airborne", nullptr); }
    int OrganizeAlliedInterception(CAirForce&, CBasePoint&) override { return Ask("intercept", nullptr); }
    int DecideBattleArea() override { return Ask("battlearea", nullptr); }
    void RunAlliedProduction(CShipArray&) override { Ask("production", nullptr); }

    int Ask(const std::string& what, CTF* fleet) {
        const std::string call = fleet ? what + ":" + fleet->m_strName.GetString() : what;
        m_calls.push_back(call);
        return call == m_starts ? 1 : 0;
    }

    std::string m_starts; // the call that starts an action; none when empty
    std::vector<std::string> m_calls;
};

CTF* AddFleet(CTamrelDoc& doc, const char* name, int side, int detected) {
    auto fleet = std::make_unique<CTF>();
    fleet->m_strName = name;
    fleet->m_nSide = side;
    fleet->m_bDetected = detected;
    doc.m_TFArray.Add(fleet.get());
    return fleet.release();
}

// The patterns a given seed draws in turn, read off the generator itself.
std::vector<int> DrawPatterns(int seed, int count) {
    SeedRandom(seed);
    std::vector<int> patterns;
    for (int i = 0; i < count; ++i)
        patterns.push_back(RandomBelow(60) / 10);
    return patterns;
}

std::vector<std::string> PatternCalls(int pattern, const char* fleet) {
    static const char* const kNames[] = {"land", "air", "sea"};
    std::vector<std::string> calls;
    for (const int action : kAlliedActionPatterns[pattern]) {
        if (action < 3) {
            calls.push_back(fleet ? std::string(kNames[action]) + ":" + fleet : kNames[action]);
        } else if (!fleet) {
            calls.push_back(action == 3 ? "airmove" : "landmove");
            calls.push_back(action == 3 ? "landmove" : "airmove");
        }
    }
    return calls;
}

TEST(AlliedTurnDriverTest, PatternTableHoldsSixRowsOfTheThreeThinkingsAndOneMovePair) {
    for (const auto& row : kAlliedActionPatterns) {
        int seen[5] = {};
        for (const int action : row)
            ++seen[action];
        EXPECT_EQ(seen[0] + seen[1] + seen[2], 3);
        EXPECT_EQ(seen[0] * seen[1] * seen[2], 1);
        EXPECT_EQ(row[3] == 3 || row[3] == 4, true);
    }
    EXPECT_EQ(kAlliedActionPatterns[2][0], 2);
    EXPECT_EQ(kAlliedActionPatterns[5][3], 4);
}

// The turn start asks the player for the battle area, completes the technologies itself, then asks
// for the production. Without a player nothing is decided or produced and the developer's trace
// says so for each step; the technologies still come.
TEST(AlliedTurnDriverTest, TheTurnStartAsksForTheBattleAreaAndTheProductionAroundTheTechnologies) {
    CTamrelDoc doc;
    CSinarioHeader& header = doc.m_SinarioHeader;
    header.m_nTurn = DateToTurn(1942, 10, 1); // the bazooka's date
    RecordingPlayer player;
    player.m_starts = "battlearea";
    CTamrelDoc::AlliedTurnNews news;
    RunAlliedTurnStartProduction(doc, &player, news);
    EXPECT_EQ(player.m_calls, (std::vector<std::string>{"battlearea", "production"}));
    EXPECT_EQ(news.battleAreaDecided, 1);
    EXPECT_EQ(header.m_bBazooka, 1);

    header.m_bBazooka = 0;
    CTamrelDoc::AlliedTurnNews alone;
    TraceCapture traces;
    RunAlliedTurnStartProduction(doc, nullptr, alone);
    EXPECT_EQ(alone.battleAreaDecided, 0);
    EXPECT_EQ(header.m_bBazooka, 1) << "the technologies are the document's";
    int told = 0;
    for (const CapturedTrace& record : traces.Records())
        if (record.text && record.text->find("コンピュータープレイヤーがいない") != std::string::npos) ++told;
    EXPECT_EQ(told, 2);
}

TEST(AlliedTurnDriverTest, PbyGoesFirstWithOneCommandLeft) {
    CTamrelDoc doc;
    RecordingPlayer player;
    player.m_starts = "pby";
    doc.m_SinarioHeader.m_nCommandsLeft = 1;
    EXPECT_EQ(RunAlliedActions(doc, player), 1);
    EXPECT_EQ(player.m_calls, std::vector<std::string>{"pby"});

    // With two commands left the PBY is not asked: the global pass runs and, with nothing
    // started, the unused routes are moved last.
    player.m_calls.clear();
    player.m_starts.clear();
    doc.m_SinarioHeader.m_nCommandsLeft = 2;
    const std::vector<int> pattern = DrawPatterns(11, 1);
    SeedRandom(11);
    EXPECT_EQ(RunAlliedActions(doc, player), 0);
    std::vector<std::string> expected = PatternCalls(pattern[0], nullptr);
    expected.push_back("routes");
    EXPECT_EQ(player.m_calls, expected);

    // One command left and the PBY starts nothing: the rest follows.
    player.m_calls.clear();
    doc.m_SinarioHeader.m_nCommandsLeft = 1;
    SeedRandom(11);
    EXPECT_EQ(RunAlliedActions(doc, player), 0);
    expected.insert(expected.begin(), "pby");
    EXPECT_EQ(player.m_calls, expected);
}

TEST(AlliedTurnDriverTest, SpottedFleetsAreAskedWithoutTheMoveActionsUntilOneStarts) {
    CTamrelDoc doc;
    AddFleet(doc, "A", kSideAllied, 1);
    AddFleet(doc, "hidden", kSideAllied, 0);
    AddFleet(doc, "B", kSideAllied, 1);
    AddFleet(doc, "own", kSideJapan, 1);
    RecordingPlayer player;
    SeedRandom(5);
    EXPECT_EQ(RunAlliedForceActions(doc, player), 0);
    // Both spotted fleets once each, three thinkings each, no moves, no routes.
    ASSERT_EQ(player.m_calls.size(), 6u);
    int a = 0;
    int b = 0;
    for (const std::string& call : player.m_calls) {
        EXPECT_TRUE(call.ends_with(":A") || call.ends_with(":B")) << call;
        (call.ends_with(":A") ? a : b)++;
    }
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);

    // The first sea action for B ends the pass with 1.
    player.m_calls.clear();
    player.m_starts = "sea:B";
    SeedRandom(5);
    EXPECT_EQ(RunAlliedForceActions(doc, player), 1);
    EXPECT_EQ(player.m_calls.back(), "sea:B");
    EXPECT_LE(player.m_calls.size(), 6u);
}

TEST(AlliedTurnDriverTest, GlobalPassStopsAtTheFirstActionThatStarts) {
    // The land move starts: for a pattern ending in 3 the air move was asked just before it, for
    // one ending in 4 it is the first of the pair.
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        const int pattern = DrawPatterns(seed, 1)[0];
        RecordingPlayer player;
        player.m_starts = "landmove";
        SeedRandom(seed);
        EXPECT_EQ(RunAlliedPriorityAction(player, nullptr), 1);
        std::vector<std::string> expected = PatternCalls(pattern, nullptr);
        if (kAlliedActionPatterns[pattern][3] == 4) expected.pop_back();
        EXPECT_EQ(player.m_calls, expected);
    }
}

} // namespace
