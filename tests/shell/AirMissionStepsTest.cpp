// An air mission flown step by step through the frame, with a main map that records the flights it
// is asked for (the test ends each flight by posting the arrival) and raid and combat screens that
// only take the group: the launch from a base's organiser, the arrival, one interception after
// another, the raid screens' ends, the flight home and the end of the mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "app/AlliedPlayerInstall.h"
#include "core/CheckFlags.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/AirMissionOrder.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CorpsListPlus.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/TF.h"
#include "platform/MessageQueue.h"
#include "platform/View.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/AlliedPlayerRecorder.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/StandInRuns.h"

namespace air_mission_steps_test {

// The main map: each flight asked for is kept with the leg it flies (outbound or home).
class CMissionMap : public CView, public CMapScreenCalls {
    // The screen registry is given the view's runtime class and not an object, so the frame
    // creates the view itself and the class has to support dynamic creation.
    DECLARE_DYNCREATE(CMissionMap)
public:
    // The leg is copied when the flight is asked for, because the same group later turns round and
    // its own flag changes. The group pointer is a plain one and may outlive the group, so compare
    // it only while the raid exists.
    struct Flight {
        CAirForce* group;
        int outbound;
    };
    std::vector<Flight> m_flights;
    std::vector<CBasePoint*> m_marked;

    void OnDraw(CDC*) override {}
    void AnimateAirForce(CAirForce* group) override {
        Note("AnimateAirForce");
        // A call without a group is recorded as -1, which matches neither the outbound leg (1) nor
        // the leg home (0).
        m_flights.push_back({group, group ? group->m_bOutbound : -1});
    }
    void MarkTarget(CBasePoint* object) override {
        Note("MarkTarget");
        m_marked.push_back(object);
    }
    // Counts the noted calls with this name, which lets a test prove that no flight was asked for
    // at all.
    int Count(const char* call) const {
        return static_cast<int>(std::count(m_mapCalls.begin(), m_mapCalls.end(), call));
    }
};
IMPLEMENT_DYNCREATE(CMissionMap, CView)

// A raid or combat screen: it takes the group and waits for the test to post its end.
class CMissionScreen : public CView, public IAirBattleScreen {
    DECLARE_DYNCREATE(CMissionScreen)
public:
    // The screen does not own the group. It stays null until the frame hands one over, so a test
    // can tell a screen that was given its raid from one that was merely created.
    CAirForce* m_pForce = nullptr;
    void OnDraw(CDC*) override {}
    void SetAirForce(CAirForce* force) override { m_pForce = force; }
};
IMPLEMENT_DYNCREATE(CMissionScreen, CView)

} // namespace air_mission_steps_test

namespace {

using air_mission_steps_test::CMissionMap;
using air_mission_steps_test::CMissionScreen;

// The interception dialog, scripted: each defender it was opened for, and its answer.
struct MissionInterceptCall {
    CBasePoint* defender;
    int mission;
    CAirForce* raid;
};
// These are globals because the frame's hook is a plain function pointer and cannot carry the
// fixture with it. SetUp empties both, so nothing leaks from one test into the next.
std::vector<MissionInterceptCall> g_missionInterceptCalls;
std::function<std::unique_ptr<CAirOrganize>(CBasePoint*, int)> g_missionInterceptAnswer;

std::unique_ptr<CAirOrganize> ScriptedInterceptionDialog(CWnd*, CBasePoint* defender, int mission, CAirForce* raid) {
    // The call is recorded before the answer is asked for, so a defender that declines is listed
    // too. With no answer installed the result is null, which stands for Cancel.
    g_missionInterceptCalls.push_back({defender, mission, raid});
    return g_missionInterceptAnswer ? g_missionInterceptAnswer(defender, mission) : nullptr;
}

// The main map has to stay first: SetUp gives index 0 the map class and the others the raid screen
// class. TearDown uses the same index to put the earlier classes back.
constexpr ScreenKind kMissionScreens[] = {ScreenKind::MainMap, ScreenKind::DogFight, ScreenKind::BombingForce,
                                          ScreenKind::BombingBase};

// 鹿屋 (Japanese, 20 Zeros and 18 Bettys) and マニラ (Allied, 12 B-17s) ten cells apart, an Allied
// fleet between them; no aircraft breaks down at launch, no target is lost on the way.
class AirMissionStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (size_t i = 0; i < std::size(kMissionScreens); ++i)
            m_previous[i] = RegisterScreenView(kMissionScreens[i],
                                               i == 0 ? RUNTIME_CLASS(CMissionMap) : RUNTIME_CLASS(CMissionScreen));
        // No land battle screen, whatever a test before installed: an airborne drop's troops fly back.
        m_previousLandBattle = RegisterScreenView(ScreenKind::LandBattle, nullptr);
        // The test views are registered before the program starts, so whatever screens it opens
        // from here on come from them.
        ASSERT_TRUE(app.Start());
        m_recorder = std::make_unique<NoticeRecorder>();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        // Every entry is kept when it closes, however few aircraft it counts, so the steps'
        // totals can be read after the mission.
        doc->m_HistoryArray.SetContext(nullptr, &doc->m_BaseArray);
        // The earlier hook is kept so that TearDown can restore it; s_parts is static and would
        // carry the scripted dialog into later tests.
        m_previousDialog = CMainFrame::s_parts.airInterceptionDlg;
        CMainFrame::s_parts.airInterceptionDlg = &ScriptedInterceptionDialog;
        g_missionInterceptCalls.clear();
        g_missionInterceptAnswer = nullptr;
        ClearRunStepStandIns();
        Type(zero, "零戦", kAirNationNavy, kAirRoleFighter, kAirKindCarrierFighter);
        Type(betty, "一式陸攻", kAirNationNavy, kAirRoleBomber, kAirKindLightBomber);
        Type(b17, "B-17", kAirNationUsa, kAirRoleBomber, kAirKindHeavyBomber);
        // The bases differ by 6 and 8 cells, a distance of 10. The fleet at (303, 204) is 3 and 4
        // cells from either base, a distance of 5, so it lies exactly halfway.
        kanoya = AddBase("鹿屋", {300, 200}, kSideJapan);
        manila = AddBase("マニラ", {306, 208}, kSideAllied);
        Station(kanoya, zero, 20);
        Station(kanoya, betty, 18);
        Station(manila, b17, 12);
        fleet = doc->CreateFleet();
        fleet->m_strName = "第十七任務部隊";
        fleet->m_ptPosition = CPoint(303, 204);
        fleet->m_nSide = kSideAllied;
        // The tests count on these values. The five commands are the base for the checks that one
        // action leaves four, and the two zeros switch off the target loss check and the return
        // base rule unless a test sets them again.
        CSinarioHeader& h = doc->m_SinarioHeader;
        h.m_nPhase = TurnPhase::Operation;
        h.m_nCommandsLeft = 5;
        h.m_bAlliedInitiative = 0;
        h.m_bTargetLostCheck = 0;
        h.m_nReturnBaseRule = 0;
        // The map view comes into being with this switch, so the pointer to it can be fetched only
        // afterwards.
        ASSERT_TRUE(frame->SwitchToMainMap());
        map = dynamic_cast<CMissionMap*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
    }
    // The recorder goes before the program ends, the reverse of the order in which they were made.
    // The registry is restored after the exit, when no view of the test classes is in use by the
    // frame any more.
    void TearDown() override {
        CMainFrame::s_parts.airInterceptionDlg = m_previousDialog;
        g_missionInterceptAnswer = nullptr;
        m_recorder.reset();
        app.Exit();
        for (size_t i = 0; i < std::size(kMissionScreens); ++i)
            RegisterScreenView(kMissionScreens[i], m_previous[i]);
        RegisterScreenView(ScreenKind::LandBattle, m_previousLandBattle);
        ClearRunStepStandIns();
    }

    static void Type(CAir& type, const char* name, int nation, int role, int kind) {
        type.m_strName = name;
        type.m_strShortName = name;
        type.m_nNationality = nation;
        type.m_nRole = role;
        type.m_nKind = kind;
    }
    // The base is handed to the document's array as a plain pointer. Taking it out with RemoveAt
    // does not free it, so a test that removes a base has to delete it as well.
    CBase* AddBase(const char* name, CPoint at, int side) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_ptPosition = at;
        base->m_nSide = side;
        base->m_nAirfield = 100;
        doc->m_BaseArray.Add(base);
        return base;
    }
    static void Station(CBase* base, CAir& type, int n) {
        const int slot = base->m_AirList.FindOrAddSlot(&type);
        base->m_AirList.AddCount(slot, CAirList::kNotMoved, n);
    }
    // The type's aircraft at the base that have not flown this turn, and those that have (a group
    // coming home lands its aircraft as moved).
    static int Ready(const CBase* base, const CAir& type) { return CountAt(base, type, CAirList::kNotMoved); }
    static int Flown(const CBase* base, const CAir& type) { return CountAt(base, type, CAirList::kMoved); }
    // The half chooses between aircraft that have moved this turn and those that have not. A type
    // without a slot at the base counts as 0, so a base whose aircraft are gone needs no special
    // case.
    static int CountAt(const CBase* base, const CAir& type, int half) {
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            if (base->m_AirList.GetAir(slot) == &type) return base->m_AirList.GetCount(slot, half);
        return 0;
    }
    // A mission of the base: n aircraft of the type on the loadout row.
    static std::unique_ptr<CAirOrganizeBase> Mission(CBase* base, int mission, const CAir& type, int n, int loadout) {
        auto organiser = std::make_unique<CAirOrganizeBase>(base);
        organiser->m_nMission = mission;
        // The organiser takes its aircraft from the base, so the type must have been stationed
        // there before this call. If it was not, no slot matches and the mission comes back with
        // nothing assigned.
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            if (organiser->GetAirList().GetAir(slot) != &type) continue;
            organiser->SetLoadout(slot, loadout);
            organiser->SetAssigned(slot, n);
        }
        return organiser;
    }
    // The launch as the player's action (the Allied one: 0).
    std::vector<TurnStep> Launch(std::unique_ptr<CAirOrganize> organiser, CBasePoint* target, int player = 1) {
        // The frame's member is a plain pointer, so the organiser is released into it and no
        // longer belongs to the caller.
        frame->AirMission().m_pAirOrganize = organiser.release();
        // The side that acts is marked before the launch, because the end of the mission closes
        // that side's action and the launch may run steps straight away.
        if (player)
            OperationStateOf(*frame).MarkPlayerAction();
        else
            OperationStateOf(*frame).MarkAlliedAction();
        frame->AirMission().LaunchAirMission(target);
        return Drain();
    }
    // The step is posted and not called, so it travels through the queue like the frame's own
    // steps. What it posts in turn is run by the same drain.
    std::vector<TurnStep> Post(TurnStep step, LPARAM lParam = 0) {
        PostStep(*frame, step, lParam);
        return Drain();
    }
    // Runs the queue, keeping the frame's steps in the order they ran.
    std::vector<TurnStep> Drain() {
        std::vector<TurnStep> ran;
        CMessageQueue& queue = app.H().Wm().Queue();
        MSG msg;
        // The limit of 10000 messages ends the loop if steps keep posting one another, so such a
        // fault shows up as a failed check and not as a hang.
        for (int handled = 0; handled < 10000 && queue.Peek(msg, true); ++handled) {
            app.H().Wm().DispatchMessage(msg);
            // Only the frame's own trigger messages are listed; other messages are dispatched but
            // leave no trace. Steps that run in the final pump below are not listed either.
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd)
                ran.push_back(ToTurnStep(static_cast<int>(msg.wParam)));
        }
        app.H().PumpUntilIdle();
        return ran;
    }
    // A screen's end: the first delivery brings the map back, its wipe posts the step again.
    std::vector<TurnStep> EndScreen(TurnStep step) {
        std::vector<TurnStep> ran = Post(step);
        const std::vector<TurnStep> after = Post(step);
        // Both deliveries are joined into one list, so a test can check the order of steps across
        // the whole end of a screen.
        ran.insert(ran.end(), after.begin(), after.end());
        return ran;
    }
    CMissionScreen* Screen(CView* view) const {
        // Asking for the active view separates a screen that is being shown from one that exists
        // behind the map. Null means that it is not in front.
        return frame->GetActiveView() == view ? dynamic_cast<CMissionScreen*>(view) : nullptr;
    }
    static bool Has(const std::vector<TurnStep>& steps, TurnStep step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    bool Told(const char* text) const {
        const std::vector<std::string> texts = Recorder().Texts();
        // The whole text has to match, line breaks included; part of a message is not enough.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    AppStart app;
    // Made after the program starts: the program's own message boxes take the notices otherwise.
    std::unique_ptr<NoticeRecorder> m_recorder;
    NoticeRecorder& Recorder() const { return *m_recorder; }
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CMissionMap* map = nullptr;
    CBase* kanoya = nullptr;
    CBase* manila = nullptr;
    CTF* fleet = nullptr;
    // The air lists point at these types. TearDown ends the program while the fixture's members
    // are still alive, so the lists do not outlast them.
    CAir zero;
    CAir betty;
    CAir b17;

private:
    const CRuntimeClass* m_previous[std::size(kMissionScreens)] = {};
    const CRuntimeClass* m_previousLandBattle = nullptr;
    AirInterceptionDialogRunner m_previousDialog = nullptr;
};

TEST_F(AirMissionStepsTest, ADayRaidFliesOutRaidsTheBaseFliesHomeLandsAndEndsThePlayersAction) {
    // The helper launches directly and skips the order step that would open an entry, so the test
    // opens the raid's entry itself. The results checked below are written to it.
    doc->m_HistoryArray.AddEntry(CHistory::kRaidOnBase, manila);
    Launch(Mission(kanoya, kAirMissionDayBombing, betty, 9, kMissionBomb1), manila);
    EXPECT_EQ(Ready(kanoya, betty), 9) << "nine took off";
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    CAirForce* raid = frame->AirMission().m_pRaid;
    EXPECT_EQ(raid->m_pTarget, manila);
    EXPECT_EQ(raid->m_ptTarget, CPoint(306, 208));
    ASSERT_EQ(map->m_flights.size(), 1u);
    EXPECT_EQ(map->m_flights[0].group, raid);
    EXPECT_EQ(map->m_flights[0].outbound, 1);
    // The reference is used again after the entry has closed. That works because SetUp made the
    // history keep closed entries; a dropped entry would take its result with it.
    const CAirBombingInfo& result = *doc->m_HistoryArray.GetOpenEntry()->m_pAirBombing;
    EXPECT_EQ(result.m_nJapanEngaged, 9);

    // Over マニラ: its own side is asked, but マニラ holds only bombers and the fleet no carrier, so
    // no fighter rises; then the raid.
    const std::vector<TurnStep> over = Post(TurnStep::StrikeArrival);
    EXPECT_TRUE(Has(over, TurnStep::Interception));
    EXPECT_NE(raid->m_pResponseLevel, nullptr) << "a defender was checked";
    EXPECT_EQ(raid->m_pInterceptors, nullptr);
    EXPECT_EQ(Ready(manila, b17), 12);
    CMissionScreen* screen = Screen(frame->m_pBombingBaseView);
    ASSERT_NE(screen, nullptr) << "the raid on a base";
    EXPECT_EQ(screen->m_pForce, raid);

    // The first delivery brings the map back and the second sends the group home, which is why the
    // second flight appears only after both.
    EndScreen(TurnStep::BaseRaidOver);
    ASSERT_EQ(map->m_flights.size(), 2u) << "home";
    EXPECT_EQ(map->m_flights[1].outbound, 0);

    // The same step ends both legs. The group is now on its way home, so this arrival lands it
    // where the earlier one opened the raid.
    Post(TurnStep::StrikeArrival);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Flown(kanoya, betty), 9) << "all nine landed";
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << "the entry closed";
    EXPECT_EQ(result.m_nJapanRemaining, 9);
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4) << "the player's action and the Allies' pass";
    EXPECT_FALSE(OperationStateOf(*frame).IsStepRunning());
}

TEST_F(AirMissionStepsTest, ACounterAttackArrivesUnflownAndHandsBackToTheMeetingsMove) {
    // The raid screen is open as soon as the launch has been drained: no arrival is posted here,
    // unlike in the day raid.
    Launch(Mission(kanoya, kAirMissionCounterAttack, betty, 6, kMissionBomb1), fleet);
    EXPECT_EQ(map->Count("AnimateAirForce"), 0) << "no flight out";
    CMissionScreen* screen = Screen(frame->m_pBombingForceView);
    ASSERT_NE(screen, nullptr) << "the raid on the fleet";
    const std::vector<TurnStep> ran = EndScreen(TurnStep::FleetRaidOver);
    EXPECT_EQ(map->Count("AnimateAirForce"), 0) << "no flight home";
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    // The strike's end hands back to the meeting (69); this map holds no move to take up, so the
    // move is over (72) and the command counter goes on.
    const auto handedBack = std::find(ran.begin(), ran.end(), TurnStep::AirStrikeContinue);
    ASSERT_NE(handedBack, ran.end());
    // The search starts at the hand-back and not at the beginning, so it proves that the move
    // ended after it.
    EXPECT_NE(std::find(handedBack, ran.end(), TurnStep::MoveOver), ran.end());
    EXPECT_EQ(Flown(kanoya, betty), 6);
}

TEST_F(AirMissionStepsTest, AStrategicRaidOnAUsMainlandCityNeverFliesOnTheMapAndOnlyTheCityDefends) {
    auto* city = new CBase;
    city->m_strName = "シアトル";
    city->m_ptPosition = CPoint(20, 20);
    city->m_nSide = kSideAllied;
    city->m_bWestCoast = 1;
    // The city goes into the mainland array and not among the bases of the map. With no map target
    // to fly to, the raid gets the special target point checked below.
    doc->m_UsMainlandBaseArray.Add(city);
    Launch(Mission(kanoya, kAirMissionStrategicDay, betty, 4, kMissionBomb1), city);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_ptTarget, CAirForce::kNoTargetPoint);
    EXPECT_NE(frame->AirMission().m_pRaid->m_pResponseLevel, nullptr) << "the city was checked";
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pInterceptors, nullptr) << "a city with no fighter sends none up";
    ASSERT_NE(Screen(frame->m_pBombingBaseView), nullptr);
    EndScreen(TurnStep::BaseRaidOver);
    EXPECT_EQ(map->Count("AnimateAirForce"), 0);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Flown(kanoya, betty), 4);
}

TEST_F(AirMissionStepsTest, ARaidScreenThatCannotOpenSendsTheGroupHomeUnbombed) {
    // The null class replaces the one from SetUp, so the frame cannot create this screen. TearDown
    // registers the earlier class again, whatever is set here.
    RegisterScreenView(ScreenKind::BombingBase, nullptr);
    Launch(Mission(kanoya, kAirMissionDayBombing, betty, 5, kMissionBomb1), manila);
    Post(TurnStep::StrikeArrival);
    EXPECT_EQ(frame->m_pBombingBaseView, nullptr);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    // The arrival still ends in a flight home: the group is kept, but its bombing result stays 0
    // because no raid took place.
    EXPECT_EQ(frame->AirMission().m_pRaid->m_bBombsHit, 0);
    ASSERT_EQ(map->m_flights.size(), 2u) << "out, and straight home";
    EXPECT_EQ(map->m_flights[1].outbound, 0);
}

TEST_F(AirMissionStepsTest, AGroupWhollyStoppedInCombatEndsOverTheTargetWithItsSidesMessageAndNothingLands) {
    ScopedCheckFlag unlimited(CFINTERSEPTRATE100);
    // The Allied raid on 鹿屋 meets 10 Zeros; the screen shoots every B-17 down.
    g_missionInterceptAnswer = [this](CBasePoint* defender, int mission) -> std::unique_ptr<CAirOrganize> {
        // The cast holds because the one defender asked in this test is 鹿屋, a base. Ten of its 20
        // Zeros rise, which leaves ten ready.
        return Mission(static_cast<CBase*>(defender), mission, zero, 10, kMissionIntercept);
    };
    doc->m_HistoryArray.AddEntry(CHistory::kAlliedRaidOnBase, kanoya);
    Launch(Mission(manila, kAirMissionDayBombing, b17, 12, kMissionBomb1), kanoya, 0);
    Post(TurnStep::StrikeArrival);
    EXPECT_TRUE(Told("鹿屋\n上空に敵機来襲！"));
    // Checked with ASSERT because the lines below read the first call, which must exist.
    ASSERT_EQ(g_missionInterceptCalls.size(), 1u);
    EXPECT_EQ(g_missionInterceptCalls[0].defender, kanoya);
    EXPECT_EQ(g_missionInterceptCalls[0].mission, kAirMissionInterceptDay);
    CMissionScreen* combat = Screen(frame->m_pDogFightView);
    ASSERT_NE(combat, nullptr);
    CAirForce* raid = combat->m_pForce;
    ASSERT_NE(raid->m_pInterceptors, nullptr);
    EXPECT_EQ(Ready(kanoya, zero), 10);
    // One aircraft is lost per call and the group has a single type in slot 0, so twelve calls
    // empty a group of 12.
    for (int i = 0; i < 12; ++i)
        raid->m_Group.ShootDown(0);

    // The warning of the raid was already recorded on arrival. It is cleared here so that the
    // first notice read below is the one told at the end of the combat.
    Recorder().Clear();
    EndScreen(TurnStep::AirCombatOver);
    EXPECT_EQ(Flown(kanoya, zero), 10) << "the Zeros landed after the combat";
    ASSERT_FALSE(Recorder().Notices().empty());
    EXPECT_EQ(Recorder().Notices()[0].caption, CString("昼間爆撃"));
    EXPECT_EQ(Recorder().Notices()[0].text, CString("敵編隊全機撃墜・撃退！"));
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Ready(manila, b17) + Flown(manila, b17), 0) << "none came home";
    EXPECT_EQ(map->m_flights.size(), 1u) << "no flight home";
    // The entry is fetched by its position at the end of the history, which works whether or not
    // it is still open after the mission.
    const CHistory* last = doc->m_HistoryArray.GetAtOrNull(doc->m_HistoryArray.GetSize() - 1);
    ASSERT_NE(last, nullptr);
    // Twelve B-17s came and none is left; ten Zeros rose and all ten are left. The ten that stayed
    // on the ground are not counted as engaged.
    EXPECT_EQ(last->m_pAirBombing->m_nAlliedEngaged, 12);
    EXPECT_EQ(last->m_pAirBombing->m_nJapanEngaged, 10);
    EXPECT_EQ(last->m_pAirBombing->m_nJapanRemaining, 10);
    EXPECT_EQ(last->m_pAirBombing->m_nAlliedRemaining, 0);
}

TEST_F(AirMissionStepsTest, AJapaneseGroupWithNothingLeftOverItsTargetTellsItsOwnMessage) {
    Launch(Mission(kanoya, kAirMissionNightBombing, betty, 3, kMissionBomb1), manila);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    // The three are lost before the arrival is posted, so the group is already empty when it
    // reaches the target and no combat is needed to end it.
    for (int i = 0; i < 3; ++i)
        frame->AirMission().m_pRaid->m_Group.ShootDown(0);
    Post(TurnStep::StrikeArrival);
    EXPECT_TRUE(Told("我が編隊全機撃墜・撃退せり！"));
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(Flown(kanoya, betty), 0);
}

// An airborne group whose transports were all turned back before the target still settles its
// troops: of ten, one counts as landed (a drop lands at least one) and nine fly home with the
// transports and join 鹿屋's garrison.
TEST_F(AirMissionStepsTest, AnAirborneGroupStoppedBeforeItsTargetBringsItsTroopsHome) {
    // The bomber becomes a transport for this test alone, as each test has a fixture of its own.
    // It must be changed before the launch, so that the mission is flown by a transport type.
    betty.m_nKind = kAirKindTransport;
    Launch(Mission(kanoya, kAirMissionAirborne, betty, 2, kMissionAirborne), manila);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    CAirForce& raid = *frame->AirMission().m_pRaid;
    // The troops are put aboard after the launch because the helper assigns aircraft only. All ten
    // start in the half that counts as landed.
    raid.m_pAirborneTroops = std::make_unique<CCorpsList>();
    static CCorps paratroops; // outlives the garrison that lists it
    raid.m_pAirborneTroops->AddCount(raid.m_pAirborneTroops->FindOrAdd(&paratroops), CCorpsList::kNotMoved, 10);
    // Each call turns back one aircraft, so two calls empty the group of two transports. The group
    // is stopped without any being shot down.
    raid.m_Group.Repel(0);
    raid.m_Group.Repel(0);
    Post(TurnStep::StrikeArrival);
    EXPECT_TRUE(Told("我が編隊全機撃墜・撃退せり！"));
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    const int slot = kanoya->m_CorpsList.FindType(&paratroops);
    ASSERT_GE(slot, 0) << "the troops came home";
    // Of the ten, one stays behind as landed and 10 - 1 = 9 come home. They arrive as moved, so
    // the other half stays 0.
    EXPECT_EQ(kanoya->m_CorpsList.GetCount(slot, CCorpsList::kMoved), 9);
    EXPECT_EQ(kanoya->m_CorpsList.GetCount(slot, CCorpsList::kNotMoved), 0);
}

TEST_F(AirMissionStepsTest, WithTheReturnBaseRuleTheAttackedBaseNeverRises) {
    // Three cells from 鹿屋, so it is the second to be asked when 鹿屋 itself is the target at
    // distance 0.
    CBase* kagoshima = AddBase("鹿児島", {303, 200}, kSideJapan);
    Station(kagoshima, zero, 8);
    ScopedCheckFlag unlimited(CFINTERSEPTRATE100);
    // With rule 0 both bases are asked, the attacked one first; with rule 1 the attacked one is
    // left out and its neighbour is still asked.
    const struct {
        int rule;
        std::vector<CBasePoint*> asked;
    } cases[] = {{0, {kanoya, kagoshima}}, {1, {kagoshima}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        doc->m_SinarioHeader.m_nReturnBaseRule = c.rule;
        // The list is emptied for each rule, or the second case would also hold the defenders
        // asked in the first.
        g_missionInterceptCalls.clear();
        Launch(Mission(manila, kAirMissionDayBombing, b17, 2, kMissionBomb1), kanoya, 0);
        Post(TurnStep::StrikeArrival);
        std::vector<CBasePoint*> asked;
        for (const MissionInterceptCall& call : g_missionInterceptCalls)
            asked.push_back(call.defender);
        EXPECT_EQ(asked, c.asked) << "nearest first; each Cancel asks the next";
        // Nobody rose: the raid screen; it ends, and the group flies home and lands.
        ASSERT_NE(Screen(frame->m_pBombingBaseView), nullptr);
        // The mission is flown to its very end before the next case, because the frame holds one
        // raid at a time.
        EndScreen(TurnStep::BaseRaidOver);
        Post(TurnStep::StrikeArrival);
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    }
}

TEST_F(AirMissionStepsTest, AReconnaissanceFlightPhotographsItsTargetOrIsSeenOverAJapaneseOne) {
    const struct {
        bool japanese;
        const char* caption;
        const char* text;
    } cases[] = {{true, "マニラ", "偵察写真撮影成功！"}, {false, "鹿屋：上空", "敵偵察機上空通過！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Recorder().Clear();
        CBase* from = c.japanese ? kanoya : manila;
        CBase* over = c.japanese ? manila : kanoya;
        // The mark is cleared first, so that finding it set afterwards proves this flight did it.
        over->SetScouted(0);
        Launch(Mission(from, kAirMissionReconnaissance, c.japanese ? zero : b17, 1, kMissionRecon), over,
               c.japanese ? 1 : 0);
        // This arrival takes the photograph over the target; the second one further down brings
        // the flight home and ends it.
        Post(TurnStep::StrikeArrival);
        bool shown = false;
        // Other notices may be told on the way, so the pair is looked for among all of them.
        // Caption and text must belong to the same notice.
        for (const RecordedNotice& notice : Recorder().Notices())
            shown = shown || (notice.caption == CString(c.caption) && notice.text == CString(c.text));
        EXPECT_TRUE(shown);
        EXPECT_TRUE(over->IsScouted());
        EXPECT_NE(std::find(map->m_marked.begin(), map->m_marked.end(), over), map->m_marked.end());
        // Only the Allied flight's target is remembered as recently scouted: the expected value is
        // false for the Japanese flight over マニラ and true for the Allied one over 鹿屋.
        EXPECT_EQ(doc->m_SinarioHeader.IsRecentReconTarget(over) != 0, !c.japanese);
        // This check depends on the order of the cases. The Japanese flight runs first and leaves
        // the flag at 0; the Allied flight then sets it to 1.
        EXPECT_EQ(doc->m_SinarioHeader.m_bReconDone, c.japanese ? 0 : 1);
        Post(TurnStep::StrikeArrival);
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    }
}

TEST_F(AirMissionStepsTest, AFleetSunkWhileTheGroupFliesIsNotFoundAndTheGroupTurnsHome) {
    Launch(Mission(kanoya, kAirMissionDayBombing, betty, 4, kMissionBomb1), fleet);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    // The fleet leaves the game while the raid still has it as its target. The fixture's own
    // pointer is cleared next, so that nothing here uses it afterwards.
    doc->RemoveForce(fleet);
    fleet = nullptr;
    Post(TurnStep::StrikeArrival);
    EXPECT_TRUE(Told("我、目標を発見できず！！"));
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pTarget, nullptr) << "nothing points at the fleet that went";
    // One flight out and one home: the group turns round at the arrival itself, with no raid
    // screen in between.
    ASSERT_EQ(map->m_flights.size(), 2u);
    EXPECT_EQ(map->m_flights[1].outbound, 0);
    Post(TurnStep::StrikeArrival);
    EXPECT_EQ(Flown(kanoya, betty), 4);
}

TEST_F(AirMissionStepsTest, TheAirborneOrderAsksForASingleDropAndYesLaunchesItWithAHistoryEntry) {
    // No comes first because it leaves the order pending and nothing in the air, so the second
    // case can start from the same state.
    const struct {
        int answer;
        bool launched;
    } cases[] = {{kNoticeNo, false}, {kNoticeYes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Recorder().Clear();
        // The answer is set before the step is posted, since the question is asked and answered
        // while the queue is being drained.
        Recorder().Answer(c.answer);
        // The Launch helper is not used here. The pending order and the organiser are what the
        // target step finds, and that step decides whether to launch.
        OperationStateOf(*frame).SetPendingOrder(OperationCommand::Airborne);
        frame->AirMission().m_pAirOrganize = Mission(kanoya, kAirMissionAirborne, betty, 2, kMissionAirborne).release();
        Post(TurnStep::AirTarget, reinterpret_cast<LPARAM>(manila));
        ASSERT_FALSE(Recorder().Questions().empty());
        EXPECT_EQ(Recorder().Questions()[0], "単独空挺作戦を行いますか？");
        if (!c.launched) {
            EXPECT_NE(frame->AirMission().m_pAirOrganize, nullptr) << "the order stays pending";
            EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), OperationCommand::Airborne);
            EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
            // The next case gives the frame an order of its own.
            delete frame->AirMission().m_pAirOrganize;
            // The pointer is cleared after the delete, so the frame is not left holding a freed
            // organiser before the next case sets a new one.
            frame->AirMission().m_pAirOrganize = nullptr;
            continue;
        }
        ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
        ASSERT_NE(frame->AirMission().m_pRaid->m_pAttackPlan, nullptr);
        EXPECT_EQ(frame->AirMission().m_pRaid->m_pAttackPlan->m_pTarget, manila);
        // A single drop has a plan with a target but no land units, unlike a drop that opens a
        // land attack.
        EXPECT_EQ(frame->AirMission().m_pRaid->m_pAttackPlan->m_pCorps, nullptr);
        const CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_nType, CHistory::kLandAttack);
        EXPECT_EQ(entry->m_pSubject, manila);
        EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
    }
}

TEST_F(AirMissionStepsTest, AnAlliedAirMissionOpensItsEntryAndLaunchesAsTheComputersAction) {
    auto order = std::make_unique<AirMissionOrder>();
    // The order owns the organiser but merely points at its target. Once it is posted, the order
    // belongs to the queue and is gone from this test.
    order->organiser = Mission(manila, kAirMissionNightBombing, b17, 5, kMissionBomb1);
    order->target = kanoya;
    PostOrderStep(*frame, TurnStep::AlliedAirMission, std::move(order));
    Drain();
    // No order is left waiting: the step has taken it over, which is also where its ownership ends
    // up.
    EXPECT_EQ(CountPostedOrders(), 0);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pSource, manila);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    // The group is still on its way out, so the computer's action has not ended and the step
    // counts as running.
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());
    const CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kAlliedRaidOnBase);
    EXPECT_EQ(entry->m_pAirBombing->m_nAlliedEngaged, 5);
    EXPECT_EQ(CountStandInRuns(StepStandIn::StepWithoutHandler), 0);

    // An order without a mission ends the computer's action at once.
    delete frame->AirMission().m_pRaid;
    frame->AirMission().m_pRaid = nullptr;
    // Neither organiser nor target is set in this order. The first mission was deleted in flight
    // and used up no command, so ending this one takes the count from 5 to 4.
    PostOrderStep(*frame, TurnStep::AlliedAirMission, std::make_unique<AirMissionOrder>());
    Drain();
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4);
}

TEST_F(AirMissionStepsTest, AnAlliedAirMissionWhoseSourceOrTargetWentEndsTheActionAndFliesNothing) {
    // Each case takes away one end after the mission was organised; the organiser and order still
    // point at it. The sanitizer build would see any read of the freed object.
    struct GoneCase {
        const char* what;
        bool sourceGone;
    };
    for (const GoneCase gone : {GoneCase{"source base", true}, GoneCase{"target fleet", false}}) {
        SCOPED_TRACE(gone.what);
        // An entry left open by the case before would blur the count taken below, so it is closed
        // first.
        doc->m_HistoryArray.CloseEntry();
        // The counts are taken for each case and compared relatively, because the second case goes
        // on from the state the first one left.
        const int commands = doc->m_SinarioHeader.m_nCommandsLeft;
        const int entries = doc->m_HistoryArray.GetSize();
        auto* airfield = new CBase;
        airfield->m_strName = "ｴｽﾋﾟﾘﾄｩｻﾝﾄ";
        airfield->m_nSide = kSideAllied;
        airfield->m_nAirfield = 100;
        doc->m_BaseArray.Add(airfield);
        Station(airfield, b17, 5);
        CTF* prey = doc->CreateFleet();
        prey->m_nSide = kSideJapan;
        auto order = std::make_unique<AirMissionOrder>();
        order->organiser = Mission(airfield, kAirMissionNightBombing, b17, 5, kMissionBomb1);
        order->target = prey;
        // The order is posted while both ends still exist and runs only at the Drain below. In
        // between one of them is freed, so the step meets a pointer to something that is gone.
        PostOrderStep(*frame, TurnStep::AlliedAirMission, std::move(order));
        if (gone.sourceGone) {
            // The airfield was added last, so the last index is the one to remove. It leaves the
            // array before it is deleted, which keeps the array free of a dangling pointer.
            doc->m_BaseArray.RemoveAt(doc->m_BaseArray.GetSize() - 1);
            delete airfield;
        } else {
            for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
                if (doc->m_TFArray.GetAt(i) == prey) doc->m_TFArray.RemoveAt(i);
            delete prey;
        }
        Drain();
        // The step has to recognise the missing end by looking the pointer up among the living
        // objects, without reading through it.
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
        EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
        EXPECT_EQ(CountPostedOrders(), 0);
        EXPECT_EQ(doc->m_HistoryArray.GetSize(), entries) << "no raid entry for a raid that never flew";
        EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, commands - 1) << "the computer's action is over";
        EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    }
}

TEST_F(AirMissionStepsTest, AnAlliedLandOrShellingRecordWhoseBaseOrFleetWentEndsTheActionUnread) {
    // Each case posts its step for a base or fleet of its own, then takes one of them out of the
    // game before the step arrives: the record still points at it. Nothing is announced, no entry
    // opens and the computer's action is over; the sanitizer build would see any read of the
    // freed object, and any order or units left behind.
    enum class Gone { Target, Source, Fleet };
    // Each row names the step to post and which of the three objects disappears before it runs.
    // The objects are made afresh for each row.
    const struct {
        const char* what;
        TurnStep step;
        Gone gone;
    } cases[] = {
        {"an invasion whose target was taken off", TurnStep::AlliedInvasion, Gone::Target},
        {"an invasion whose base was taken off", TurnStep::AlliedInvasion, Gone::Source},
        {"a landing whose fleet was sunk", TurnStep::AlliedLanding, Gone::Fleet},
        {"a shelling whose fleet was sunk", TurnStep::AlliedBombardment, Gone::Fleet},
        {"a shelling whose target was taken off", TurnStep::AlliedBombardment, Gone::Target},
        {"a resumed battle whose base was taken off", TurnStep::AlliedLandBattle, Gone::Target},
    };
    // One corps type serves every row. It is added to the document because the garrisons and the
    // attacking units both point at it.
    auto* infantry = new CCorps;
    infantry->m_nKind = kCorpsKindAttack;
    doc->m_CorpsArray.Add(infantry);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc->m_HistoryArray.CloseEntry();
        Recorder().Clear();
        // Each case in the operation phase with commands to spare.
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        const int entries = doc->m_HistoryArray.GetSize();
        // A resumed battle is fought at a base that is still Allied here, while the other steps
        // are aimed at a Japanese one, so the side depends on the step.
        CBase* target = AddBase("ｳｪｰｷ", {320, 220}, c.step == TurnStep::AlliedLandBattle ? kSideAllied : kSideJapan);
        target->m_CorpsList.AddCount(target->m_CorpsList.FindOrAdd(infantry), CCorpsList::kNotMoved, 10);
        CBase* source = AddBase("ﾐｯﾄﾞｳｪｰ", {321, 220}, kSideAllied);
        CTF* shooter = doc->CreateFleet();
        shooter->m_nSide = kSideAllied;
        shooter->m_ptPosition = CPoint(322, 221);
        // The steps carry different records: a shelling has a fleet and a target, a resumed battle
        // has just the base itself, and an invasion or landing has units, source and target.
        if (c.step == TurnStep::AlliedBombardment) {
            auto order = std::make_unique<BombardmentOrder>();
            order->fleet = shooter;
            order->target = target;
            ASSERT_TRUE(PostOrderStep(*frame, c.step, std::move(order)));
        } else if (c.step == TurnStep::AlliedLandBattle) {
            // The base gets its attacker record here, so that there is a battle to resume. No
            // order object is posted for this step; the base pointer travels as the message's
            // parameter.
            target->EnsureBattleAttacker();
            PostStep(*frame, c.step, reinterpret_cast<LPARAM>(target));
        } else {
            auto order = std::make_unique<LandAttackOrder>();
            order->units = std::make_unique<CCorpsListPlus>();
            order->units->AddCount(order->units->FindOrAdd(infantry), CCorpsList::kNotMoved, 40);
            // The cast gives both arms of the choice a common type: a fleet and a base are both
            // base points, but neither pointer converts to the other.
            order->source = c.step == TurnStep::AlliedLanding ? static_cast<CBasePoint*>(shooter) : source;
            order->target = target;
            ASSERT_TRUE(PostOrderStep(*frame, c.step, std::move(order)));
        }
        // Null here means that the fleet is the one to go. Bases and fleets live in different
        // arrays and are removed by separate loops.
        CBase* goneBase = c.gone == Gone::Target ? target : c.gone == Gone::Source ? source : nullptr;
        if (goneBase) {
            // The loop runs from the end, so taking an element out does not shift those still to
            // be looked at. Objects are found by pointer, because earlier rows leave bases of the
            // same name behind.
            for (int i = doc->m_BaseArray.GetSize() - 1; i >= 0; --i)
                if (doc->m_BaseArray.GetAt(i) == goneBase) doc->m_BaseArray.RemoveAt(i);
            delete goneBase;
        } else {
            for (int i = doc->m_TFArray.GetSize() - 1; i >= 0; --i)
                if (doc->m_TFArray.GetAt(i) == shooter) doc->m_TFArray.RemoveAt(i);
            delete shooter;
        }
        Drain();
        EXPECT_EQ(CountPostedOrders(), 0);
        // An announcement of an Allied action would contain this phrase. Searching for it in each
        // text catches one for any base.
        for (const std::string& text : Recorder().Texts())
            EXPECT_EQ(text.find("より入電"), std::string::npos) << text;
        EXPECT_EQ(doc->m_HistoryArray.GetSize(), entries) << "no entry for an action that never began";
        EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr) << "no paratroops either";
        // The count was set back to 5 at the top of the row, so 4 means that exactly one command
        // was used.
        EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4) << "the computer's action is over";
        EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
        EXPECT_EQ(CountStandInRuns(StepStandIn::StepWithoutHandler), 0);
    }
}

TEST_F(AirMissionStepsTest, AnAirborneDropBringsItsLandedTroopsBackAndTheRaidThatLostAllLandsAtOnce) {
    // The drop: 7 landed, 3 flew back; this fixture has no land battle screen, so the landed troops
    // fly back with the group.
    Launch(Mission(kanoya, kAirMissionAirborne, betty, 2, kMissionAirborne), manila);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    frame->AirMission().m_pRaid->m_pAirborneTroops = std::make_unique<CCorpsList>();
    // The reference stays good for as long as the raid keeps this list; it must not be used after
    // the reset further down.
    CCorpsList& troops = *frame->AirMission().m_pRaid->m_pAirborneTroops;
    CCorps paratroops;
    const int slot = troops.FindOrAdd(&paratroops);
    troops.AddCount(slot, CCorpsList::kNotMoved, 7);
    troops.AddCount(slot, CCorpsList::kMoved, 3);
    Post(TurnStep::StrikeArrival);
    ASSERT_NE(Screen(frame->m_pBombingBaseView), nullptr);
    // The step is posted once and not through EndScreen, so that the state between the return of
    // the map and the flight home can be checked.
    Post(TurnStep::AirborneLanding);
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView) << "the raid screen gave way to the map";
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(map->m_flights.back().outbound, 1) << "not home before the map's wipe is over";
    // The map's wipe is over: its follow-up sends the group home as after any raid on a base.
    Post(TurnStep::BaseRaidOver);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(troops.GetCount(slot, CCorpsList::kNotMoved), 0);
    // The 7 that landed join the 3 that had flown back, which makes 10 in the moved half and 0 in
    // the other.
    EXPECT_EQ(troops.GetCount(slot, CCorpsList::kMoved), 10);
    EXPECT_EQ(map->m_flights.back().outbound, 0);
    // The troops are dropped before the group lands. Otherwise they would join the garrison of 鹿屋,
    // which would then point at a corps that ends with this test.
    frame->AirMission().m_pRaid->m_pAirborneTroops.reset();
    Post(TurnStep::StrikeArrival);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);

    // A raid whose attackers are all lost over the base: the screen's other ending lands the
    // group at once and ends the action.
    doc->m_HistoryArray.AddEntry(CHistory::kRaidOnBase, manila);
    Launch(Mission(kanoya, kAirMissionDayBombing, betty, 4, kMissionBomb1), manila);
    Post(TurnStep::StrikeArrival);
    ASSERT_NE(Screen(frame->m_pBombingBaseView), nullptr);
    // The number of flights is noted once the raid has arrived, so an unchanged number afterwards
    // means that no flight home was asked for.
    const size_t flights = map->m_flights.size();
    EndScreen(TurnStep::AirborneLandingOver);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(map->m_flights.size(), flights) << "no flight home";
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
    // The two missions add up: 2 transports from the drop and 4 from the raid make 6 aircraft that
    // have flown.
    EXPECT_EQ(Flown(kanoya, betty), 6) << "two transports flew back, four raiders landed";
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

// Hands the document's Allied steps straight to the frame, as the computer player does.
class MissionStepsPoster : public CTamrelDoc::IAlliedStepPoster {
public:
    explicit MissionStepsPoster(CMainFrame& frame) : m_frame(frame) {}
    // The object travels as the message's parameter, a bare pointer, so it has to stay alive until
    // the step runs.
    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        PostStep(m_frame, step, reinterpret_cast<LPARAM>(force));
    }
    // The order is moved on to the queue, so its ownership passes with the step and the poster
    // keeps nothing.
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        PostOrderStep(m_frame, step, std::move(order));
    }

private:
    CMainFrame& m_frame;
};

TEST_F(AirMissionStepsTest, AnAlliedLandAttackOpensWithAParatroopDropWhenTheTransportsAreReady) {
    // The computer player thinks of the drop; the steps it starts go through the poster below.
    struct ComputerPlayer {
        CMainFrame& frame;
        explicit ComputerPlayer(CMainFrame& f) : frame(f) { InstallAlliedComputerPlayer(frame); }
        // The destructor also runs when a failed ASSERT leaves the test early, so the computer
        // player does not stay installed for the tests that follow.
        ~ComputerPlayer() {
            frame.m_pAlliedPlayer = nullptr;
            UninstallAlliedComputerPlayer();
        }
    } computer(*frame);
    MissionStepsPoster poster(*frame);
    // The document keeps a plain pointer to a local object, which is why it is cleared at the end
    // of the test.
    doc->m_pAlliedStepPoster = &poster;
    auto* c47 = new CAir;
    doc->m_AirArray.Add(c47);
    Type(*c47, "C-47", kAirNationUsa, kAirRoleBomber, kAirKindTransport);
    c47->m_bC47 = 1;
    // These six transports set the size of the drop: nine paratroop units are stationed below, and
    // six of them go aboard.
    Station(manila, *c47, 6);
    auto* paratroops = new CCorps;
    paratroops->m_nKind = kCorpsKindAirborne;
    doc->m_CorpsArray.Add(paratroops);
    auto* infantry = new CCorps;
    infantry->m_nKind = kCorpsKindAttack;
    doc->m_CorpsArray.Add(infantry);
    manila->m_CorpsList.AddCount(manila->m_CorpsList.FindOrAdd(paratroops), CCorpsList::kNotMoved, 9);

    auto order = std::make_unique<LandAttackOrder>();
    order->units = std::make_unique<CCorpsListPlus>();
    order->units->AddCount(order->units->FindOrAdd(infantry), CCorpsList::kNotMoved, 20);
    // The address is kept to recognise the units later. The order is moved away below, and the
    // same list is expected again inside the raid's attack plan.
    const CCorpsListPlus* units = order->units.get();
    order->source = manila;
    order->target = kanoya;
    ASSERT_TRUE(PostOrderStep(*frame, TurnStep::AlliedInvasion, std::move(order)));
    const std::vector<TurnStep> ran = Drain();

    // The invasion step itself starts the air mission step, and one drain runs both.
    EXPECT_NE(std::find(ran.begin(), ran.end(), TurnStep::AlliedAirMission), ran.end());
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr) << "the drop flies first";
    EXPECT_EQ(frame->AirMission().m_pRaid->m_nMission, kAirMissionAirborne);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pSource, manila);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pTarget, kanoya);
    ASSERT_NE(frame->AirMission().m_pRaid->m_pAttackPlan, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pAttackPlan->m_pCorps.get(), units) << "the attack's units go with it";
    ASSERT_NE(frame->AirMission().m_pRaid->m_pAirborneTroops, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pAirborneTroops->GetTotal(CCorpsList::kBoth), 6);
    const CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandDefence);
    EXPECT_EQ(entry->m_pSubject, kanoya);
    EXPECT_EQ(CountPostedOrders(), 0);

    // The raid is still in the air when the test ends, so it is deleted here. The exchange clears
    // the frame's pointer first, so the frame does not hold the raid while it is being destroyed.
    delete std::exchange(frame->AirMission().m_pRaid, nullptr);
    doc->m_pAlliedStepPoster = nullptr;
}

// With a computer player installed, the land attack's step asks it for the drop, so the player can
// hold the answer to the step it posted: its 1 ends the step with the attack's entry open and
// nothing else started, its 0 lets the attack go on.
TEST_F(AirMissionStepsTest, TheLandAttacksStepAsksTheInstalledPlayerForTheDrop) {
    // Without a land battle to open, an attack that goes on ends the Allies' action at once.
    struct NoLandBattle {
        // The starter is a static hook shared by all tests. It is taken out when the object is
        // made and put back by the destructor, however the test is left.
        AlliedLandAttackStarter starter = std::exchange(CMainFrame::s_parts.alliedLandAttack, nullptr);
        ~NoLandBattle() { CMainFrame::s_parts.alliedLandAttack = starter; }
    } noLandBattle;
    for (const bool drop : {true, false}) {
        AlliedPlayerRecorder allies;
        // The recorder is told the name of the call it should answer with 1; an empty name makes
        // it decline the drop.
        allies.starts = drop ? "airborne" : "";
        frame->m_pAlliedPlayer = &allies;
        const int entries = doc->m_HistoryArray.GetSize();
        auto order = std::make_unique<LandAttackOrder>();
        order->units = std::make_unique<CCorpsListPlus>();
        order->source = manila;
        order->target = kanoya;
        // The result is kept and asserted only after the frame has let go of the recorder. An
        // ASSERT at this point could leave the test with the frame still pointing at a local
        // object.
        const bool posted = PostOrderStep(*frame, TurnStep::AlliedInvasion, std::move(order));
        Drain();
        frame->m_pAlliedPlayer = nullptr;
        ASSERT_TRUE(posted);

        EXPECT_EQ(allies.calls, std::vector<std::string>{"airborne"}) << drop;
        EXPECT_EQ(CountPostedOrders(), 0) << drop;
        if (drop) {
            const CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->m_nType, CHistory::kLandDefence);
            EXPECT_EQ(entry->m_pSubject, kanoya);
            // The entry opened for the drop is taken out again, so the count below is the same as
            // at the start in both cases and the next round begins with no open entry.
            doc->m_HistoryArray.DropOpenEntry();
        } else {
            EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << "no drop entry";
        }
        EXPECT_EQ(doc->m_HistoryArray.GetSize(), entries) << drop;
    }
}

} // namespace
