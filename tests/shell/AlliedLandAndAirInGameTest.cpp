// Whole games of scenario 1 from three seeds with the Allied computer player installed as the
// program installs it, played turn by turn by the play harness with the world checked after every
// turn: the Allies shell a Japanese base from the sea on the bombardment screen, raid Japanese
// fleets and bases from the air and move troops forward over land, and each shows in the history
// or in the world. Every answer of the Allied rules, the paratroop drop's included, had its step.
// A landing fleet puts its troops ashore and the battle for the base is fought on its screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "land/LandBattleView.h"
#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "naval/LandCannonView.h"
#include "shell/PostedOrders.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/support/AlliedActionWatch.h"
#include "tests/support/GameInProgress.h"

namespace allied_land_and_air_in_game_test {

// The game's bombardment screen, noting the fleet and base it opens with and how far it got.
class CWatchedLandCannonView : public CLandCannonView {
    DECLARE_DYNCREATE(CWatchedLandCannonView)
public:
    struct Shelling {
        CTF* fleet = nullptr;
        CBase* base = nullptr;
        int rounds = 0;
        bool ended = false;
    };
    static std::vector<Shelling> s_shellings;

    void SetBombardment(CTF* fleet, CBase* base, int finalDistance) override {
        s_shellings.push_back({fleet, base, 0, false});
        CLandCannonView::SetBombardment(fleet, base, finalDistance);
    }

protected:
    void OnDestroy() override {
        if (!s_shellings.empty()) {
            s_shellings.back().rounds = Rules().GetRound();
            s_shellings.back().ended = Rules().GetPhase() == CShoreBombardmentRules::kPhaseOver;
        }
        CLandCannonView::OnDestroy();
    }
};
IMPLEMENT_DYNCREATE(CWatchedLandCannonView, CLandCannonView)
std::vector<CWatchedLandCannonView::Shelling> CWatchedLandCannonView::s_shellings;

// The game's land battle screen, noting the battles it opens: where, from what and with how many
// attacking units, and the round it reached.
class CWatchedLandBattleView : public CLandBattleView {
    DECLARE_DYNCREATE(CWatchedLandBattleView)
public:
    struct Battle {
        CBasePoint* source = nullptr;
        CBase* target = nullptr;
        int attackers = 0;
        int rounds = 0;
    };
    static std::vector<Battle> s_battles;

    void SetBattle(CBasePoint* source, CBase* target, CCorpsListPlus* attackers, CCorpsListPlus* defenders,
                   CCorpsList* airborne) override {
        s_battles.push_back({source, target, attackers ? attackers->GetTotal(CCorpsList::kBoth) : 0, 0});
        CLandBattleView::SetBattle(source, target, attackers, defenders, airborne);
    }

protected:
    void OnDestroy() override {
        if (!s_battles.empty()) s_battles.back().rounds = Rules().m_nRound;
        CLandBattleView::OnDestroy();
    }
};
IMPLEMENT_DYNCREATE(CWatchedLandBattleView, CLandBattleView)
std::vector<CWatchedLandBattleView::Battle> CWatchedLandBattleView::s_battles;

} // namespace allied_land_and_air_in_game_test

namespace {

using allied_land_and_air_in_game_test::CWatchedLandBattleView;
using allied_land_and_air_in_game_test::CWatchedLandCannonView;

class AlliedLandAndAirInGameTest : public GameInProgressTest, public ::testing::WithParamInterface<unsigned int> {
protected:
    // Every kind is seen by turn 10 in each seed; the bound leaves room.
    static constexpr int kMaxTurns = 20;

    void SetUp() override {
        CWatchedLandCannonView::s_shellings.clear();
        CWatchedLandBattleView::s_battles.clear();
    }
    ~AlliedLandAndAirInGameTest() override {
        watch.reset();
        CWatchedLandCannonView::s_shellings.clear();
        CWatchedLandBattleView::s_battles.clear();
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
            if (const CHistory* entry = history.GetAtOrNull(i); entry && entry != history.GetOpenEntry())
                raids +=
                    entry->m_nType == CHistory::kAlliedRaidOnBase || entry->m_nType == CHistory::kAlliedRaidOnFleet;
        return raids;
    }
    // A land move as the garrisons show it: units left one base and as many reached another.
    bool SawLandMove() const {
        for (const AlliedActionWatch::LandMove& move : watch->LandMoves())
            if (move.source && move.destination && move.source != move.destination && move.left > 0 &&
                move.left == move.arrived)
                return true;
        return false;
    }
    // A bombardment the rules ordered opened the game's screen on its fleet and base and fought
    // its rounds to the end.
    bool SawBombardmentOnTheScreen() const {
        for (const auto& shelling : CWatchedLandCannonView::s_shellings)
            for (CBase* target : watch->BombardmentTargets())
                if (shelling.base == target && shelling.fleet && shelling.rounds > 0 && shelling.ended) return true;
        return false;
    }
    bool SawEveryKind() { return SawBombardmentOnTheScreen() && AlliedRaidsInHistory() > 0 && SawLandMove(); }

    std::unique_ptr<AlliedActionWatch> watch;
};

TEST_P(AlliedLandAndAirInGameTest, TheAlliesShellRaidAndMoveWhileEveryTurnStaysWhole) {
    // The player takes part from the first turn's start (its battle area and production), as in
    // the program.
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, GetParam()));
    RegisterScreenView(ScreenKind::LandCannon, RUNTIME_CLASS(CWatchedLandCannonView));
    watch = std::make_unique<AlliedActionWatch>(*app.Frame());
    int turn = 0;
    for (; turn < kMaxTurns && !SawEveryKind(); ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << "turn " << turn << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << "turn " << turn << outcome.Describe();
    }
    const std::string seen = "after " + std::to_string(turn) + " turns: " + watch->Describe();
    RecordProperty("turns", turn);
    EXPECT_GT(watch->Posted(TurnStep::AlliedBombardment), 0) << seen;
    EXPECT_TRUE(SawBombardmentOnTheScreen()) << seen;
    EXPECT_GT(watch->AirMissions(AlliedActionWatch::AirKind::FleetRaid) +
                  watch->AirMissions(AlliedActionWatch::AirKind::BaseRaid),
              0)
        << seen;
    EXPECT_GT(AlliedRaidsInHistory(), 0) << "the raids flown are in the history; " << seen;
    EXPECT_GT(watch->Posted(TurnStep::AlliedLandMove), 0) << seen;
    EXPECT_TRUE(SawLandMove()) << seen;
    EXPECT_EQ(CountPostedOrders(), 0) << "every order was taken by its step or dropped with the queue";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AlliedLandAndAirInGameTest, ::testing::Values(1u, 2u, 3u));

// The landing fleets sail with troops aboard: from these seeds the first lands by turn 12.
class AlliedLandingInGameTest : public AlliedLandAndAirInGameTest {
protected:
    static constexpr int kMaxLandingTurns = 16;

    // A landing the rules ordered opened the land battle screen at its base with the troops it
    // carried, and the battle is in the history or took the base.
    bool SawLandingFought() {
        for (const auto& battle : CWatchedLandBattleView::s_battles) {
            if (battle.attackers == 0 || battle.rounds == 0) continue;
            for (CBase* target : watch->LandingTargets())
                if (battle.target == target && (LandDefenceInHistory(target) || target->GetOwner() != kSideJapan))
                    return true;
        }
        return false;
    }
    bool LandDefenceInHistory(const CBase* base) {
        const CHistoryArray& history = Doc().m_HistoryArray;
        for (int i = 0; i < history.GetSize(); ++i)
            if (const CHistory* entry = history.GetAtOrNull(i); entry && entry != history.GetOpenEntry() &&
                                                                entry->m_nType == CHistory::kLandDefence &&
                                                                entry->m_pSubject == base)
                return true;
        return false;
    }
};

TEST_P(AlliedLandingInGameTest, ALandingFleetPutsItsTroopsAshoreAndTheBaseIsFoughtFor) {
    // The player takes part from the first turn's start (its battle area and production), as in
    // the program.
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, GetParam()));
    RegisterScreenView(ScreenKind::LandBattle, RUNTIME_CLASS(CWatchedLandBattleView));
    watch = std::make_unique<AlliedActionWatch>(*app.Frame());
    int turn = 0;
    for (; turn < kMaxLandingTurns && !SawLandingFought(); ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << "turn " << turn << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << "turn " << turn << outcome.Describe();
    }
    const std::string seen = "after " + std::to_string(turn) + " turns: " + watch->Describe();
    RecordProperty("turns", turn);
    EXPECT_GT(watch->Posted(TurnStep::AlliedLanding), 0) << seen;
    EXPECT_TRUE(SawLandingFought()) << seen;
    EXPECT_EQ(CountPostedOrders(), 0) << "every order was taken by its step or dropped with the queue";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AlliedLandingInGameTest, ::testing::Values(1u, 2u));

} // namespace
