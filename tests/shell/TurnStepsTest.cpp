// The turn's step dispatcher on an empty world, the program started headless: the turn's chain of
// steps and phases, the skip flags, who acts first, the operation commands, the end of a scenario,
// the two deliveries of a screen's end code, and the bound on a step that would never stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AlliedPlayerInstall.h"
#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "editors/OptionView.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/Report.h"
#include "model/Rute.h"
#include "platform/Cursor.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepRunBound.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/AlliedPlayerRecorder.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/StandInRuns.h"
#include "tests/support/TraceCapture.h"

namespace turn_steps_test {

// The main map as far as the dispatcher talks to it: it records the wipes it is asked for.
class CRecordingMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CRecordingMap)
public:
    std::vector<int> m_transitions;
    int m_navigationFlag = 0;
    const CRute* m_pEditedRoute = nullptr;

    void OnDraw(CDC*) override {}
    void StartScreenTransition(int kind) override { m_transitions.push_back(kind); }
    void SetEditedRoute(const CRute* route) override { m_pEditedRoute = route; }
    int GetNavigationFlag() const override { return m_navigationFlag; }
    void SetNavigationFlag(int flag) override { m_navigationFlag = flag; }
};
IMPLEMENT_DYNCREATE(CRecordingMap, CView)

// Any other screen: it only has to be there.
class CPlainScreen : public CView {
    DECLARE_DYNCREATE(CPlainScreen)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPlainScreen, CView)

} // namespace turn_steps_test

namespace {

using turn_steps_test::CPlainScreen;
using turn_steps_test::CRecordingMap;

// One step the frame handled: its code and argument, and the phase it left.
struct Ran {
    TurnStep step;
    LPARAM lParam;
    int phaseAfter;
};

std::vector<TurnStep> Steps(const std::vector<Ran>& ran) {
    std::vector<TurnStep> steps;
    for (const Ran& r : ran)
        steps.push_back(r.step);
    return steps;
}

class TurnStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 1; k < kScreenKindCount; ++k)
            m_registered[k] = RegisterScreenView(static_cast<ScreenKind>(k), nullptr);
        std::fill(std::begin(CheckFlags), std::end(CheckFlags), 0);
        ASSERT_TRUE(m_app.Start("-qelt"));
        frame = m_app.Frame();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        m_told.emplace();
        m_told->AnswerQuestions(kNoticeNo);
        ClearRunStepStandIns();
        SeedRandom(7);
        // The Allied computer player as the program installs it, its questions recorded.
        InstallAlliedComputerPlayer(*frame);
        m_allies.emplace(frame->m_pAlliedPlayer);
        frame->m_pAlliedPlayer = &*m_allies;
    }
    void TearDown() override {
        frame->m_pAlliedPlayer = nullptr;
        doc->m_pAlliedStepPoster = nullptr;
        UninstallAlliedComputerPlayer();
        m_allies.reset();
        m_told.reset();
        m_app.Exit();
        std::fill(std::begin(CheckFlags), std::end(CheckFlags), 0);
        for (int k = 1; k < kScreenKindCount; ++k)
            RegisterScreenView(static_cast<ScreenKind>(k), m_registered[k]);
        ClearRunStepStandIns();
    }

    // Posts the step and hands out every message that follows, one at a time, until none is left;
    // the frame's steps are recorded as they run.
    std::vector<Ran> Run(TurnStep step, LPARAM lParam = 0, int limit = 100000) {
        PostStep(*frame, step, lParam);
        return Drain(limit);
    }
    std::vector<Ran> Drain(int limit = 100000) {
        std::vector<Ran> ran;
        CMessageQueue& queue = m_app.H().Wm().Queue();
        MSG msg;
        int handled = 0;
        while (handled < limit && queue.Peek(msg, true)) {
            ++handled;
            m_app.H().Wm().DispatchMessage(msg);
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd)
                ran.push_back({ToTurnStep(static_cast<int>(msg.wParam)), msg.lParam, Header().m_nPhase});
        }
        m_drained = !queue.Peek(msg, false);
        return ran;
    }
    CSinarioHeader& Header() { return doc->m_SinarioHeader; }
    bool StandInRan(StepStandIn id) const { return CountStandInRuns(id) > 0; }
    // No screen is registered here: a step that shows the mobilisation screen is told it lacks one.
    bool MobilisationScreenAsked() const {
        const std::vector<std::string> notices = m_told->Texts();
        return std::find(notices.begin(), notices.end(), "動員の画面は未実装です") != notices.end();
    }
    // The Allied turns taken: each in which nothing starts ends with the unused routes.
    int AlliedTurns() const { return m_allies->Count("routes"); }
    bool SkipOffered() {
        CMenu* bar = frame->GetMenu();
        if (!bar) return false;
        const UINT state = bar->GetMenuState(ID_SKIP, MF_BYCOMMAND);
        return state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0;
    }

    // The tests' own folder, with the built program folder beside them; the program runs in a fresh one.
    const std::filesystem::path m_home = std::filesystem::current_path();
    AppStart m_app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    // Every notice told; the questions answered No unless a test says otherwise.
    std::optional<NoticeRecorder> m_told;
    std::optional<AlliedPlayerRecorder> m_allies;
    bool m_drained = false;

private:
    const CRuntimeClass* m_registered[kScreenKindCount] = {};
};

// ---- the turn's chain

TEST_F(TurnStepsTest, ATurnRunsFromItsStartToThePatrolPhaseThroughEveryScreenStep) {
    Header().m_nTurn = 1; // period 2 of December 1941: no mobilisation
    const std::vector<Ran> ran = Run(TurnStep::TurnStart);
    EXPECT_EQ(Steps(ran), (std::vector<TurnStep>{
                              TurnStep::TurnStart, TurnStep::Diplomacy, TurnStep::TechnologyDevelopment,
                              TurnStep::AirDevelopmentFirst, TurnStep::AirDevelopmentSecond, TurnStep::TankDevelopment,
                              TurnStep::ClassDevelopment, TurnStep::Mining, TurnStep::Processing,
                              TurnStep::Mobilisation, TurnStep::Shipyard, TurnStep::NavyAirProduction,
                              TurnStep::ArmyAirProduction, TurnStep::TankProduction, TurnStep::PatrolPhase}));
    using namespace TurnPhase;
    const std::vector<int> phases = {TurnStart,
                                     Diplomacy,
                                     TechnologyDevelopment,
                                     AirDevelopmentFirst,
                                     AirDevelopmentSecond,
                                     TankDevelopment,
                                     ClassDevelopment,
                                     Mining,
                                     Processing,
                                     Processing,
                                     Processing,
                                     NavyAircraft,
                                     ArmyAircraft,
                                     TankProduction,
                                     Patrol};
    for (size_t i = 0; i < ran.size() && i < phases.size(); ++i)
        EXPECT_EQ(ran[i].phaseAfter, phases[i]) << "step " << StepCode(ran[i].step);
    EXPECT_TRUE(m_drained) << "the patrol phase waits for the player";
    EXPECT_FALSE(MobilisationScreenAsked()) << "no mobilisation in the second period";
    const std::vector<std::string> notices = m_told->Texts();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "哨戒フェイズ"), notices.end()) << "the phase's notice";
}

TEST_F(TurnStepsTest, TheTurnStartAndTheSpecialMissionsShowTheTurnStepScreensMenu) {
    // Hands out messages until the step itself has run, and no further.
    auto runOnly = [this](TurnStep step) {
        PostStep(*frame, step);
        for (int i = 0; i < 1000 && Drain(1).empty(); ++i) {}
    };
    // The program runs in developer mode: the developer's bar has the phase end, the skip and
    // the Debug menu.
    runOnly(TurnStep::TurnStart);
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuItemCount(), 7);
    EXPECT_NE(bar->GetMenuState(ID_PHASE_END, MF_BYCOMMAND), static_cast<UINT>(-1));
    // The player's bar: File, Info, Options, Help; no phase end, no skip.
    Drain();
    DeveloperMode = 0;
    runOnly(TurnStep::SpecialMissionPhase);
    bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuItemCount(), 4);
    EXPECT_EQ(bar->GetMenuState(ID_PHASE_END, MF_BYCOMMAND), static_cast<UINT>(-1));
    DeveloperMode = 1;
}

TEST_F(TurnStepsTest, TheStartDialogsSetTheCommandsATurnAndAskAboutTheEditorBeforeTheFirstTurn) {
    // One aircraft type: Yes takes its entry copy, No none.
    doc->m_AirArray.Add(new CAir);
    const struct {
        int answer;
        TurnStep next;
        int copies;
    } cases[] = {{kNoticeNo, TurnStep::TurnStart, 0}, {kNoticeYes, TurnStep::ScenarioEditorHub, 1}};
    for (const auto& c : cases) {
        m_told->Clear();
        doc->m_AirSnapshot.DeleteOwnedElementsAndValues();
        m_told->AnswerQuestions(c.answer);
        Header().m_nCommandsPerTurn = 7;
        Header().m_nEndingBaseReference = 99;
        const std::vector<Ran> ran = Run(TurnStep::StartDialogs);
        ASSERT_GE(ran.size(), 2u);
        EXPECT_EQ(ran[1].step, c.next);
        EXPECT_EQ(Header().m_nCommandsPerTurn, 30) << "the dialog's first choice";
        EXPECT_EQ(Header().m_nEndingBaseReference, 0) << "no Japanese base in an empty world";
        EXPECT_EQ(doc->m_AirSnapshot.GetSize(), c.copies);
        EXPECT_EQ(Header().m_bEditorUsed, 0) << "only the end of editing marks the game";
        const std::vector<std::string> questions = m_told->Questions();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "シナリオエディターを使用しますか？\n"
                                "\n"
                                "警告：シナリオエディターを使用すると\n"
                                "　　　エンディングメッセージが表示されなくなります\n"
                                "　　　最初は使用しないでプレイする事をお勧めします\n"
                                "　　　またエディタ使用時の諸注意はメニューから[ﾍﾙﾌﾟ]-[ｱﾄﾞﾊﾞｲｽ]をご覧下さい");
        for (const RecordedNotice& notice : m_told->Notices())
            if (notice.style == 1) {
                EXPECT_EQ(notice.caption, CString("シナリオエディター")) << "the question is titled";
            }
    }
    m_told->AnswerQuestions(kNoticeNo);
}

// The mining step records the turn's totals first, its skip flag on or off; the skipped screen
// leaves the statistics phase.
TEST_F(TurnStepsTest, TheMiningStepRecordsTheTotalsEvenWhenItsScreenIsSkipped) {
    for (const int skip : {1, 0}) {
        doc->m_Report = CReport();
        CheckFlags[CFMINEPRODUCTSKIP] = skip;
        Header().m_nPhase = TurnPhase::ClassDevelopment;
        const std::vector<Ran> ran = Run(TurnStep::Mining, 0, 1);
        CheckFlags[CFMINEPRODUCTSKIP] = 0;
        ASSERT_EQ(ran.size(), 1u) << skip;
        EXPECT_EQ(ran[0].phaseAfter, skip ? TurnPhase::Statistics : TurnPhase::Mining) << skip;
        int records[CReport::kTableSize];
        doc->m_Report.GetRecords(records);
        EXPECT_NE(records[0], CReport::kEmpty) << skip;
        EXPECT_EQ(records[CReport::kValueCount], CReport::kEmpty) << skip << ": one record";
        Drain();
    }
}

TEST_F(TurnStepsTest, MobilisationOnlyInTheFirstPeriodOfAMonth) {
    const struct {
        int turn;
        bool mobilises;
    } cases[] = {{0, true}, {1, false}, {9, false}, {10, true}, {11, false}};
    for (const auto& c : cases) {
        ClearRunStepStandIns();
        StartStandInTurn();
        m_told->Clear();
        Header().m_nTurn = c.turn;
        const std::vector<Ran> ran = Run(TurnStep::Mobilisation);
        ASSERT_GE(ran.size(), 2u);
        EXPECT_EQ(ran[1].step, TurnStep::Shipyard) << "turn " << c.turn;
        EXPECT_EQ(MobilisationScreenAsked(), c.mobilises) << "turn " << c.turn;
    }
}

TEST_F(TurnStepsTest, SkipFlagsPostTheNextStepAndKeepThePhase) {
    const struct {
        int flag;
        TurnStep step;
        int phaseBefore;
        std::vector<TurnStep> skipped; // the steps that leave the phase alone, in order
    } cases[] = {
        {CFTECHNOLOGYDEVELOPMENTSKIP,
         TurnStep::TechnologyDevelopment,
         TurnPhase::Diplomacy,
         {TurnStep::TechnologyDevelopment}},
        {AIRDEVELOPMENTSKIP,
         TurnStep::AirDevelopmentFirst,
         TurnPhase::TechnologyDevelopment,
         {TurnStep::AirDevelopmentFirst, TurnStep::AirDevelopmentSecond}},
        {CFTANKDEVELOPMENTSKIP,
         TurnStep::TankDevelopment,
         TurnPhase::AirDevelopmentSecond,
         {TurnStep::TankDevelopment}},
        {CFCLASSDEVELOPMENTSKIP, TurnStep::ClassDevelopment, TurnPhase::TankDevelopment, {TurnStep::ClassDevelopment}},
        {CFMAKEPRODUCTSKIP, TurnStep::Processing, TurnPhase::Statistics, {TurnStep::Processing}},
        {SHIPBUILDSKIP, TurnStep::Shipyard, TurnPhase::Statistics, {TurnStep::Shipyard}},
        {AIRPRODUCTSKIP,
         TurnStep::NavyAirProduction,
         TurnPhase::Statistics,
         {TurnStep::NavyAirProduction, TurnStep::ArmyAirProduction}},
        {CFTANKPRODUCTSKIP, TurnStep::TankProduction, TurnPhase::ArmyAircraft, {TurnStep::TankProduction}},
        {CFRUTEPHASESKIP, TurnStep::RouteNavigationPhase, TurnPhase::Operation, {TurnStep::RouteNavigationPhase}},
    };
    for (const auto& c : cases) {
        CheckFlags[c.flag] = 1;
        ClearRunStepStandIns();
        Header().m_nTurn = 1;
        Header().m_nPhase = c.phaseBefore;
        const std::vector<Ran> ran = Run(c.step);
        CheckFlags[c.flag] = 0;
        ASSERT_GT(ran.size(), c.skipped.size()) << "flag " << c.flag;
        for (size_t i = 0; i < c.skipped.size(); ++i) {
            EXPECT_EQ(ran[i].step, c.skipped[i]) << "flag " << c.flag;
            EXPECT_EQ(ran[i].phaseAfter, c.phaseBefore) << "flag " << c.flag << " step " << StepCode(ran[i].step);
        }
        EXPECT_NE(ran[c.skipped.size()].step, c.skipped.back()) << "flag " << c.flag << ": the next step follows";
    }
}

TEST_F(TurnStepsTest, ThePatrolPhaseStartsWithTheTurnsCombatUnitFactor) {
    // The first turn of a war-opening scenario that changes its factor after 5 turns: 60.
    Header().m_nSinarioType = 1;
    Header().m_nFirstTurn = 0;
    Header().m_nTurn = 0;
    Header().m_nLandFactorTurn = 5;
    Header().m_nCombatQuotaFactor = 0;
    Run(TurnStep::PatrolPhase);
    EXPECT_EQ(Header().m_nCombatQuotaFactor, 60);
    EXPECT_EQ(Header().m_nPhase, TurnPhase::Patrol);
}

TEST_F(TurnStepsTest, ThePatrolAndOperationSkipsSetTheirPhaseUpAndGoOn) {
    CheckFlags[CFPATROLSKIP] = 1;
    CheckFlags[CFOPERATIONSKIP] = 1;
    Header().m_nTurn = 3;
    const std::vector<Ran> ran = Run(TurnStep::PatrolPhase);
    EXPECT_EQ(Steps(ran),
              (std::vector<TurnStep>{TurnStep::PatrolPhase, TurnStep::OperationPhase, TurnStep::RouteNavigationPhase,
                                     TurnStep::RouteMove, TurnStep::MaterialsPhase}));
    EXPECT_EQ(ran[0].phaseAfter, TurnPhase::Patrol);
    EXPECT_EQ(ran[1].phaseAfter, TurnPhase::Operation);
    EXPECT_EQ(Header().m_nPhase, TurnPhase::Materials) << "the materials phase waits for the player";
}

// ---- who acts first, and the command cycles

TEST_F(TurnStepsTest, TurnTwoGivesJapanTheFirstMoveAndOtherTurnsDrawIt) {
    int alliedFirst = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        Header().m_nTurn = 2;
        Header().m_nPhase = TurnPhase::Patrol;
        Header().m_bAlliedInitiative = 1;
        Run(TurnStep::OperationPhase);
        EXPECT_EQ(Header().m_bAlliedInitiative, 0) << "seed " << seed;

        Header().m_nTurn = 3;
        Header().m_nPhase = TurnPhase::Patrol;
        Run(TurnStep::OperationPhase);
        alliedFirst += Header().m_bAlliedInitiative;
    }
    EXPECT_GT(alliedFirst, 5) << "the Allies act first on some turns";
    EXPECT_LT(alliedFirst, 35) << "and Japan on others";
}

TEST_F(TurnStepsTest, ADrawBelowFiftyGivesTheAlliesTheFirstMoveWhichTheyTakeAtOnce) {
    const struct {
        int draw;
        int alliedFirst;
    } cases[] = {{0, 1}, {49, 1}, {50, 0}, {99, 0}};
    for (const auto& c : cases) {
        m_allies->calls.clear();
        Header().m_nCommandsPerTurn = 30;
        Header().m_nTurn = 3;
        Header().m_nPhase = TurnPhase::Patrol;
        // The draw of the first move is the phase's first.
        SeedWhere([&] { return RandomBelow(100) == c.draw; });
        Run(TurnStep::OperationPhase);
        EXPECT_EQ(Header().m_bAlliedInitiative, c.alliedFirst) << "draw " << c.draw;
        EXPECT_EQ(AlliedTurns(), c.alliedFirst)
            << "draw " << c.draw << ": the Allies move as the phase opens only when they have the first move";
    }
}

TEST_F(TurnStepsTest, TheOperationPhaseStartsWithTheCommandsOfATurnAndTheSideThatActsFirst) {
    Header().m_nCommandsPerTurn = 30;
    Header().m_nCommandsLeft = 0;
    Header().m_nTurn = 2;
    Run(TurnStep::OperationPhase);
    EXPECT_EQ(Header().m_nPhase, TurnPhase::Operation);
    EXPECT_EQ(Header().m_nCommandsLeft, 30);
    EXPECT_EQ(AlliedTurns(), 0) << "Japan first: the player is to order";
    EXPECT_FALSE(OperationStateOf(*frame).IsStepRunning());
}

TEST_F(TurnStepsTest, OneCommandATurnRunsOneCycleWithEitherSideFirst) {
    const struct {
        int alliedFirst;
        const char* name;
    } cases[] = {{1, "Allies first"}, {0, "Japan first"}};
    for (const auto& c : cases) {
        m_allies->calls.clear();
        Header().m_nTurn = 5;
        Header().m_nPhase = TurnPhase::Operation;
        Header().m_nCommandsLeft = 1;
        Header().m_bAlliedInitiative = c.alliedFirst;
        frame->m_bPhaseEndRequested = 0;
        if (c.alliedFirst) {
            // The Allies have acted: the player is to order, and the command is not used yet.
            OperationStateOf(*frame).MarkAlliedAction();
            Run(TurnStep::NextOperation);
            EXPECT_EQ(Header().m_nCommandsLeft, 1) << c.name;
            EXPECT_EQ(Header().m_nPhase, TurnPhase::Operation) << c.name;
            EXPECT_FALSE(OperationStateOf(*frame).IsStepRunning()) << c.name;
            EXPECT_TRUE(SkipOffered()) << c.name;
        }
        // The player passes.
        OperationStateOf(*frame).MarkPlayerAction();
        const std::vector<Ran> ran = Run(TurnStep::NextOperation);
        EXPECT_EQ(Header().m_nCommandsLeft, 0) << c.name;
        EXPECT_EQ(AlliedTurns(), c.alliedFirst ? 0 : 1) << c.name << ": the computer acts once after the player";
        const std::vector<TurnStep> steps = Steps(ran);
        EXPECT_NE(std::find(steps.begin(), steps.end(), TurnStep::RouteNavigationPhase), steps.end())
            << c.name << ": route navigation follows";
        EXPECT_EQ(Header().m_nPhase, TurnPhase::Materials) << c.name;
    }
}

TEST_F(TurnStepsTest, AfterThePhaseEndTheAlliesActUntilTheCommandsRunOut) {
    Header().m_nPhase = TurnPhase::Operation;
    Header().m_nCommandsLeft = 3;
    Header().m_bAlliedInitiative = 0;
    frame->m_bPhaseEndRequested = 1;
    OperationStateOf(*frame).MarkPlayerAction();
    Run(TurnStep::NextOperation);
    EXPECT_EQ(AlliedTurns(), 3) << "one Allied action a command";
    EXPECT_EQ(Header().m_nPhase, TurnPhase::Materials);
    EXPECT_EQ(frame->m_bPhaseEndRequested, 0);
}

TEST_F(TurnStepsTest, TheCounterWorksOnlyInTheOperationPhase) {
    Header().m_nPhase = TurnPhase::Patrol;
    Header().m_nCommandsLeft = 1;
    OperationStateOf(*frame).MarkPlayerAction();
    EXPECT_TRUE(Run(TurnStep::NextOperation).size() == 1);
    EXPECT_EQ(Header().m_nCommandsLeft, 1);
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());
}

// ---- the end of a scenario

TEST_F(TurnStepsTest, TheLastTurnEndsTheScenarioOrBecomesACampaignOnlyWhenAllowed) {
    const struct {
        int campaign;
        int answer;
        bool asks;
        bool ends; // the ending, of kind 4; else the turn end and the next turn
    } cases[] = {
        {0, kNoticeYes, false, true},
        {1, kNoticeNo, true, true},
        {1, kNoticeYes, true, false},
    };
    for (const auto& c : cases) {
        m_told->Clear();
        Header().m_nSinarioNumber = 5; // the home islands: no industry to lose
        Header().m_nTurn = 40;
        Header().m_nLastTurn = 40;
        Header().m_bCampaignCapable = c.campaign;
        m_told->AnswerQuestions(c.answer);
        const std::vector<Ran> ran = Run(TurnStep::TurnEnd);
        ASSERT_GE(ran.size(), 1u);
        const std::vector<std::string> questions = m_told->Questions();
        EXPECT_EQ(questions.size(), c.asks ? 1u : 0u) << c.campaign;
        if (c.asks) {
            EXPECT_EQ(questions[0],
                      "シナリオの最終ターンが終了しました。\nこのシナリオをキャンペーンシナリオへ移行しますか？");
        }
        if (c.ends) {
            ASSERT_EQ(ran.size(), 2u);
            EXPECT_EQ(ran[1].step, TurnStep::Ending);
            EXPECT_EQ(ran[1].lParam, 4);
        } else {
            ASSERT_GE(ran.size(), 2u);
            EXPECT_EQ(ran[1].step, TurnStep::TurnStart) << "the turn end runs and the next turn starts";
            EXPECT_EQ(Header().m_nTurn, 41);
            EXPECT_EQ(Header().m_bCampaignCapable, 0);
        }
    }
    m_told->AnswerQuestions(kNoticeNo);
}

TEST_F(TurnStepsTest, TheScenarioGoesOnWithTheTurnEndOrEndsWithItsKind) {
    // The home islands have no industry to lose; elsewhere an empty world has none left.
    const struct {
        int scenario;
        int lastTurn;
        TurnStep next;
        LPARAM kind;
    } cases[] = {{5, 41, TurnStep::TurnStart, 0}, {1, 41, TurnStep::Ending, 3}};
    for (const auto& c : cases) {
        Header().m_nSinarioNumber = c.scenario;
        Header().m_nTurn = 40;
        Header().m_nLastTurn = c.lastTurn;
        const std::vector<Ran> ran = Run(TurnStep::TurnEnd);
        ASSERT_GE(ran.size(), 2u) << c.scenario;
        EXPECT_EQ(ran[1].step, c.next) << c.scenario;
        if (c.next == TurnStep::Ending) {
            EXPECT_EQ(ran[1].lParam, c.kind);
            EXPECT_EQ(Header().m_nTurn, 40);
        } else {
            EXPECT_EQ(Header().m_nTurn, 41) << "the turn end ran first";
        }
    }
}

// ---- a screen's end code, delivered twice

TEST_F(TurnStepsTest, AScreensEndCodeFirstStartsTheWipeAndOnTheSecondDeliveryDoesTheAfterWork) {
    RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CRecordingMap));
    RegisterScreenView(ScreenKind::Diplomacy, RUNTIME_CLASS(CPlainScreen));
    RegisterScreenView(ScreenKind::DogFight, RUNTIME_CLASS(CPlainScreen));
    const struct {
        TurnStep step;
        int transition;
        ScreenKind screen;
    } cases[] = {{TurnStep::DiplomacyClosed, 14, ScreenKind::Diplomacy},
                 {TurnStep::AirCombatOver, 0, ScreenKind::DogFight}};
    for (const auto& c : cases) {
        Header().m_nPhase = TurnPhase::Operation;
        Header().m_nCommandsLeft = 5;
        Header().m_bAlliedInitiative = 1;
        ASSERT_TRUE(frame->SwitchToMainMap());
        auto* map = dynamic_cast<CRecordingMap*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
        frame->SwitchMenu(IDR_MENU_TITLE); // the title's bar: the after-work is what changes it
        if (c.screen == ScreenKind::Diplomacy)
            ASSERT_TRUE(frame->SwitchToDiplomacyView(1));
        else
            ASSERT_TRUE(frame->SwitchToDogFightView());
        ClearRunStepStandIns();

        Run(c.step);
        const int code = StepCode(c.step);
        EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView) << code;
        EXPECT_EQ(map->m_transitions, std::vector<int>{c.transition}) << code;
        EXPECT_TRUE(GetRunStepStandIns().empty()) << code << ": nothing after the first delivery";
        EXPECT_FALSE(SkipOffered()) << code;

        // The map's wipe is over: it posts the follow-up.
        OperationStateOf(*frame).CountActionAsAllies();
        Run(c.step);
        EXPECT_EQ(map->m_transitions, std::vector<int>{c.transition}) << code << ": no second wipe";
        if (c.step == TurnStep::DiplomacyClosed) {
            EXPECT_TRUE(SkipOffered()) << "the operation phase's menu";
        } else {
            EXPECT_TRUE(GetRunStepStandIns().empty()) << "no strike group held: nothing flies";
            EXPECT_EQ(Header().m_nCommandsLeft, 5) << "the action ended: the player is to order";
        }
    }
}

// Back on the map after a battle that no air mission holds: the land battle was the Allies' action,
// which ends and hands the cycle's command on; a sea battle with no move left to take up ends the
// move. No step of it is stood in for and the player is told nothing.
TEST_F(TurnStepsTest, ABattlesSecondDeliveryEndsTheActionWithoutAStandIn) {
    RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CRecordingMap));
    const struct {
        TurnStep step;
        std::vector<TurnStep> ran;
    } cases[] = {
        {TurnStep::LandBattleOver, {TurnStep::LandBattleOver}},
        {TurnStep::SeaBattleOver, {TurnStep::SeaBattleOver, TurnStep::MoveOver}},
        {TurnStep::SubmarineBattleOver, {TurnStep::SubmarineBattleOver, TurnStep::MoveOver}},
    };
    for (const auto& c : cases) {
        const int code = StepCode(c.step);
        Header().m_nPhase = TurnPhase::Operation;
        Header().m_nCommandsLeft = 5;
        Header().m_bAlliedInitiative = 0;
        ASSERT_TRUE(frame->SwitchToMainMap());
        OperationStateOf(*frame).CountActionAsAllies();
        OperationStateOf(*frame).SetPendingOrder(3);
        // The operation phase's bar, its skip greyed while the battle ran.
        frame->SetMenuByPhase();
        ASSERT_NE(frame->GetMenu(), nullptr);
        frame->GetMenu()->EnableMenuItem(ID_SKIP, MF_BYCOMMAND | MF_GRAYED);
        ASSERT_FALSE(SkipOffered());
        ClearRunStepStandIns();
        StartStandInTurn();
        m_told->Clear();

        const std::vector<Ran> ran = Run(c.step);
        EXPECT_EQ(Steps(ran), c.ran) << code;
        EXPECT_TRUE(GetRunStepStandIns().empty()) << code;
        EXPECT_TRUE(m_told->Texts().empty()) << code << ": nothing to tell the player";
        EXPECT_EQ(Header().m_nCommandsLeft, 4) << code << ": the Allies' action closed the cycle";
        EXPECT_TRUE(SkipOffered()) << code << ": the player is to order";
        if (c.step != TurnStep::LandBattleOver) {
            EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1) << code << ": the move is over";
        }
    }
}

// A force list whose destructor counts: the battle hands one over with its end code.
class CountedForceList : public CBasePointArray {
public:
    explicit CountedForceList(int& deleted) : m_deleted(deleted) {}
    ~CountedForceList() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST_F(TurnStepsTest, ABattlesForceListIsDeletedWhenItsViewIsNoLongerActive) {
    RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CRecordingMap));
    Header().m_nPhase = TurnPhase::Operation;
    ASSERT_TRUE(frame->SwitchToMainMap());
    for (const TurnStep step : {TurnStep::SeaBattleOver, TurnStep::SubmarineBattleOver}) {
        int deleted = 0;
        auto* forces = new CountedForceList(deleted);
        Run(step, reinterpret_cast<LPARAM>(forces));
        EXPECT_EQ(deleted, 1) << static_cast<int>(step) << ": the list reached no battle view";
    }
}

// ---- the scenario choice

TEST_F(TurnStepsTest, AScenarioThatDoesNotLoadLeavesThePlayerOnTheSelection) {
    Header().m_nTurn = 17;
    const std::vector<Ran> ran = Run(TurnStep::ScenarioChosen, 3);
    EXPECT_EQ(Steps(ran), std::vector<TurnStep>{TurnStep::ScenarioChosen}) << "no new game";
    EXPECT_EQ(Header().m_nTurn, 17);
    ASSERT_EQ(m_told->Count(), 1u);
}

TEST_F(TurnStepsTest, TheChosenScenarioStartsANewGameAndTheDevelopersFileComesFirstOnlyInDeveloperMode) {
    namespace fs = std::filesystem;
    const fs::path game = m_home / "game";
    ASSERT_TRUE(fs::exists(game / "kvrsnr1.snr")) << "build the assets first";
    const fs::path folder(m_app.folder.Path());
    ASSERT_TRUE(LinkBuiltFile(game / "kvrsnr1.snr", folder / "kvrsnr1.snr"));
    ASSERT_TRUE(LinkBuiltFile(game / "kvrsnr6.snr", folder / "kvrsnr16.snr"));
    const struct {
        int developer;
        int loaded;
    } cases[] = {{0, 1}, {1, 6}};
    // The new game waits on its settings screen, whose bottom button (under the pointer at once
    // without the wipe) goes on with the start dialogs.
    RegisterScreenView(ScreenKind::Option, RUNTIME_CLASS(COptionView));
    CheckFlags[NOEFFECT] = 1;
    for (const auto& c : cases) {
        DeveloperMode = c.developer;
        Header().m_nSinarioNumber = -5;
        const std::vector<Ran> ran = Run(TurnStep::ScenarioChosen, 1);
        EXPECT_EQ(Steps(ran), (std::vector<TurnStep>{TurnStep::ScenarioChosen, TurnStep::NewGame})) << "a new game";
        EXPECT_EQ(Header().m_nNewGameValue, 5) << "the new game's mark";
        EXPECT_EQ(Header().m_nSinarioNumber, c.loaded) << "developer mode " << c.developer;
        ASSERT_NE(frame->m_pOptionView, nullptr);
        ASSERT_EQ(frame->GetActiveView(), frame->m_pOptionView);
        CPoint pointer;
        GetCursorPos(&pointer);
        m_app.H().Click(pointer);
        EXPECT_EQ(Header().m_nPhase, TurnPhase::Patrol) << "the first turn waits in its patrol phase";
    }
    DeveloperMode = 0;
}

// ---- the route editors' highlight

// The US-mainland map, a battle or the save screen in front keep the main map behind them: an
// editor that drops its route before deleting it must reach the main map there too.
TEST_F(TurnStepsTest, ARouteDroppedLeavesTheMainMapBehindAnotherScreen) {
    RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CRecordingMap));
    RegisterScreenView(ScreenKind::Diplomacy, RUNTIME_CLASS(CPlainScreen));
    ASSERT_TRUE(frame->SwitchToMainMap());
    auto* map = dynamic_cast<CRecordingMap*>(frame->m_pMainMapView);
    ASSERT_NE(map, nullptr);
    CRute route;
    SendStep(*frame, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(&route));
    ASSERT_EQ(map->m_pEditedRoute, &route);
    ASSERT_TRUE(frame->SwitchToDiplomacyView(1));
    ASSERT_FALSE(frame->IsMainMapActive());
    ASSERT_EQ(frame->m_pMainMapView, map);

    SendStep(*frame, TurnStep::EditedRoute);
    EXPECT_EQ(map->m_pEditedRoute, nullptr);
}

// A base file read from the Debug menu replaces the bases and their routes: the route the maps
// show goes first, as it does before an import.
TEST_F(TurnStepsTest, AMasterFileReadDropsTheRouteTheMapsShow) {
    RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CRecordingMap));
    ASSERT_TRUE(frame->SwitchToMainMap());
    auto* map = dynamic_cast<CRecordingMap*>(frame->m_pMainMapView);
    ASSERT_NE(map, nullptr);
    const std::string file = (std::filesystem::path(m_app.folder.Path()) / "routes.base").string();
    ASSERT_TRUE(doc->SaveBaseFile(file.c_str()));
    CRute route;
    SendStep(*frame, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(&route));
    ASSERT_EQ(map->m_pEditedRoute, &route);

    m_app.H().AddStep([&] {
        m_app.H().Backend().InjectText(file.c_str());
        PressKey(m_app.H().Backend(), VK_RETURN);
    });
    frame->SendMessage(WM_COMMAND, ID_BASE_LOAD, 0);
    m_app.H().PumpUntilIdle();
    EXPECT_EQ(map->m_pEditedRoute, nullptr);
}

// ---- every code, and the bound

TEST_F(TurnStepsTest, EveryStepCodeOnAnEmptyWorldComesToRest) {
    std::vector<int> codes;
    for (int code = -2; code <= 146; ++code)
        codes.push_back(code);
    codes.push_back(1000);
    for (int code : codes) {
        Run(ToTurnStep(code), 0, 20000);
        EXPECT_TRUE(m_drained) << "step " << code << " is still running";
    }
}

TEST_F(TurnStepsTest, AStepThatWouldRunForEverIsStoppedAndReported) {
    // A header with commands beyond any turn's: the player passes on and on.
    Header().m_nPhase = TurnPhase::Operation;
    Header().m_nCommandsLeft = 1000000;
    Header().m_bAlliedInitiative = 0;
    frame->m_bPhaseEndRequested = 1;
    OperationStateOf(*frame).MarkPlayerAction();
    const std::vector<Ran> ran = Run(TurnStep::NextOperation, 0, 100000);
    EXPECT_TRUE(m_drained);
    const std::vector<std::string> notices = m_told->Texts();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "ステップ55が繰り返し続くため止めました"), 1);
    EXPECT_LT(ran.size(), 9000u);
}

TEST_F(TurnStepsTest, ACodeThatNoHandlerTakesIsDroppedAndTracedWithoutTellingThePlayer) {
    Header().m_nPhase = TurnPhase::Operation;
    // Steps other windows take, a window notification and a code of nothing.
    for (int code : {StepCode(TurnStep::RouteClick), kTriggerRepaint, StepCode(TurnStep::SwitchObject), 1000}) {
        TraceCapture traces(TraceCapture::Keep::TextLines);
        ClearRunStepStandIns();
        m_told->Clear();
        EXPECT_EQ(Steps(Run(ToTurnStep(code))), std::vector<TurnStep>{ToTurnStep(code)}) << code << ": nothing follows";
        EXPECT_TRUE(m_drained);
        EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::StepWithoutHandler}) << code;
        EXPECT_TRUE(m_told->Texts().empty()) << code;
        const std::string line = "ステップ" + std::to_string(code) + "の処理は未実装です";
        EXPECT_EQ(traces.Lines(kStandInTraceChannel), std::vector<std::string>{line}) << code;
        EXPECT_EQ(Header().m_nPhase, TurnPhase::Operation) << code;
    }
    // A code the table has is not traced.
    TraceCapture traces(TraceCapture::Keep::TextLines);
    ClearRunStepStandIns();
    Run(TurnStep::ScaleStart);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_TRUE(traces.Lines(kStandInTraceChannel).empty());
}

TEST(StepRunBoundTest, CountsEachCodeWithinOnePhaseOfOneTurn) {
    CStepRunBound bound;
    const int next = StepCode(TurnStep::NextOperation);
    for (int i = 0; i < CStepRunBound::kMaxRuns; ++i)
        ASSERT_EQ(bound.Check(next, 3, TurnPhase::Operation), CStepRunBound::kRun);
    EXPECT_EQ(bound.Check(StepCode(TurnStep::RouteMove), 3, TurnPhase::Operation), CStepRunBound::kRun)
        << "another code counts on its own";
    EXPECT_EQ(bound.Check(next, 3, TurnPhase::Operation), CStepRunBound::kStopNow);
    EXPECT_EQ(bound.Check(next, 3, TurnPhase::Operation), CStepRunBound::kStopped);
    EXPECT_EQ(bound.Check(next, 3, TurnPhase::RouteNavigation), CStepRunBound::kRun) << "a new phase starts afresh";
    EXPECT_EQ(bound.Check(500, 3, TurnPhase::RouteNavigation), CStepRunBound::kRun)
        << "codes outside the table are not counted";
}

} // namespace
