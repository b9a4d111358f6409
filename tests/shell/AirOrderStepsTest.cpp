// The frame's side of ordering an air mission from a base, with a recording mission dialog in
// place of the real one: the pop-up's air commands open the dialog with their mission, the range
// and the air group window show while the target is chosen, the target launches, "編成に戻る"
// hands the mission back to the dialog and "作戦中止" drops it, and the strategic bombing's city
// comes from the US-mainland map. Nothing is left pointing at an organiser that is gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "air/AirOrganizeBase.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/TF.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/AirGroupWnd.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PopupCommand.h"

namespace air_order_steps_test {

// The main map as the frame talks to it, with its marks kept.
class CAirOrderMap : public CView, public CMapScreenCalls {
    // SetUp hands this runtime class to RegisterScreenView, and the frame then creates its main
    // map view from it. The dynamic_cast at the end of SetUp checks that this really happened.
    DECLARE_DYNCREATE(CAirOrderMap)
public:
    // Holds the argument of the last MarkSelected call, so null means the mark was taken off or
    // not yet set.
    CBasePoint* m_pSelected = nullptr;
    // Follows MarkTarget in the same way. Some tests also write it directly to put a target mark
    // on the map before a command that has to clear it.
    CBasePoint* m_pTarget = nullptr;
    // The kinds are kept in the order they were started. Comparing the whole vector therefore
    // checks the number of transitions as well as their kind.
    std::vector<int> m_transitions;

    void OnDraw(CDC*) override {}
    void MarkSelected(CBasePoint* object) override { m_pSelected = object; }
    void MarkTarget(CBasePoint* object) override { m_pTarget = object; }
    // The transition is only recorded and no wipe runs, so nothing reports its end. The strategic
    // bombing tests post the follow-up step themselves for that reason.
    void StartScreenTransition(int kind) override { m_transitions.push_back(kind); }
};
IMPLEMENT_DYNCREATE(CAirOrderMap, CView)

class CAirOrderUsaMap : public CView {
    // This view only has to exist and be activated: the strategic bombing test compares it with
    // the frame's active view.
    DECLARE_DYNCREATE(CAirOrderUsaMap)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CAirOrderUsaMap, CView)

} // namespace air_order_steps_test

namespace {

using air_order_steps_test::CAirOrderMap;
using air_order_steps_test::CAirOrderUsaMap;

// A mission of the base the recording dialog builds: the aircraft it shows are fixed, none of the
// base's own is assigned, and it counts its own end.
class AirOrderMission : public CAirOrganizeBase {
public:
    // The range is in kilometres, and the map's circle is in cells of 16 km, so 800 gives a radius
    // of 50. The counter is kept by reference and must outlive the mission.
    AirOrderMission(CBase* source, int mission, int range, int& deleted) : CAirOrganizeBase(source), m_deleted(deleted) {
        m_nMission = mission;
        m_nRange = range;
    }
    // Runs when the owning unique_ptr lets go of the mission, which is how the tests see the exact
    // point where the organiser is deleted.
    ~AirOrderMission() override { ++m_deleted; }
    // Fills the group from m_aircraft instead of from the base. A slot belongs to a type together
    // with its loadout, so in an empty group seven Zeros on interception and six dive bombers on
    // kMissionBomb1 land in slots 0 and 1, where the tests look for them.
    void AddAssignedAir(CAirListPlus& group) const override {
        for (const auto& [type, loadout, count] : m_aircraft) {
            const int slot = group.FindOrAddLoadoutSlot(type, loadout);
            group.AddCount(slot, CAirList::kNotMoved, count);
        }
    }
    struct Aircraft {
        CAir* type;
        int loadout;
        int count;
    };
    // The order matters, because the tests read the air group window by slot number. The types are
    // plain pointers to the fixture's zero and val.
    std::vector<Aircraft> m_aircraft;

private:
    // Refers to missionsDeleted in the fixture.
    int& m_deleted;
};

// What the recording dialog was opened with, and what it answers.
struct AirOrderDialogCall {
    CBase* base;
    int mission;
    // Null for a new order. For a mission handed back it serves only to compare identity: once the
    // answer has dropped the mission, this pointer must not be followed.
    CAirOrganize* reopened;
    CAirOrganize* heldByFrame; // the frame's organiser while the dialog is open
};
// The recording dialog is a free function with no access to the fixture, so its calls and its
// answer are kept at file level. SetUp clears both, so that one test's calls are not counted in
// the next.
std::vector<AirOrderDialogCall> g_airOrderCalls;
// Decides the dialog's result: a returned mission is OK and a null one is Cancel. Left empty, it
// makes the dialog cancel as well.
std::function<std::unique_ptr<CAirOrganize>(CBase*, int, std::unique_ptr<CAirOrganize>)> g_airOrderAnswer;

// Takes the place of the base's mission dialog. It receives ownership of a mission handed back,
// notes the call, and passes the mission on to the answer, which returns it or lets it be
// destroyed.
std::unique_ptr<CAirOrganize> RecordingAirOrderDialog(CWnd* parent, CBase* base, int mission,
                                                      std::unique_ptr<CAirOrganize> reopen) {
    auto* frame = dynamic_cast<CMainFrame*>(parent);
    // The record is made before the answer runs, because reopen is moved away below and its
    // address would be lost. The frame's organiser is read at the same moment, to show whether the
    // frame still points at a mission the dialog now owns.
    g_airOrderCalls.push_back({base, mission, reopen.get(), frame ? frame->AirMission().m_pAirOrganize : nullptr});
    // With no answer set, a mission handed in is destroyed on return, as with Cancel.
    if (!g_airOrderAnswer) return nullptr;
    return g_airOrderAnswer(base, mission, std::move(reopen));
}

// Starts the application with recording map views and a recording dialog, and puts two bases into
// its document: kanoya as the source of the orders and target as an Allied objective. The tests
// then drive the frame through pop-up commands and posted turn steps, and read the result from the
// frame, the map and the document.
class AirOrderStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The views are registered before the application starts, so that the frame creates these
        // classes. The previous registrations are kept because they are shared by the whole
        // process and TearDown has to put them back.
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CAirOrderMap));
        m_previousUsa = RegisterScreenView(ScreenKind::UsaMap, RUNTIME_CLASS(CAirOrderUsaMap));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        // s_parts is static and outlives the fixture, so both dialog runners are saved before they
        // are replaced.
        m_previousDialog = CMainFrame::s_parts.airOrganizeBaseDlg;
        m_previousFleetDialog = CMainFrame::s_parts.airOrganizeForceDlg;
        CMainFrame::s_parts.airOrganizeForceDlg = nullptr;
        CMainFrame::s_parts.airOrganizeBaseDlg = RecordingAirOrderDialog;
        g_airOrderCalls.clear();
        g_airOrderAnswer = nullptr;
        ClearRunStepStandIns();
        // Created with new and added to the document's array; the fixture does not delete it.
        kanoya = new CBase;
        kanoya->m_strName = "鹿屋";
        // The range circle is expected to be centred on exactly this position.
        kanoya->SetPosition(CPoint(300, 200));
        doc->m_BaseArray.Add(kanoya);
        target = new CBase;
        target->m_strName = "マニラ";
        target->SetPosition(CPoint(260, 300));
        target->SetOwner(kSideAllied);
        doc->m_BaseArray.Add(target);
        zero.m_strShortName = "零戦";
        val.m_strShortName = "九九艦爆";
        // Orders are given in the operation phase. The five commands are the baseline for the
        // tests: a dropped order leaves 5, and a reconnaissance flown to its end leaves 4.
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        ASSERT_TRUE(frame->SwitchToMainMap());
        // The view can be fetched only after the switch to the main map has succeeded.
        map = dynamic_cast<CAirOrderMap*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        CMainFrame::s_parts.airOrganizeBaseDlg = m_previousDialog;
        CMainFrame::s_parts.airOrganizeForceDlg = m_previousFleetDialog;
        // The answer may hold references to local variables of a test body that has already
        // returned, so it is dropped before the application shuts down.
        g_airOrderAnswer = nullptr;
        // The application is closed here and not left to its destructor. Members are destroyed in
        // reverse order, so app goes last, after zero, val and missionsDeleted, to which a
        // remaining mission would still refer.
        app.Exit();
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        RegisterScreenView(ScreenKind::UsaMap, m_previousUsa);
        ClearRunStepStandIns();
    }

    // The dialog's OK: a new mission of ten Zeros (or the handed-back one with its counts changed).
    void AnswerOk(int range, int zeros = 10) {
        // Range and count are captured by value because the lambda is called long after AnswerOk
        // has returned. The fixture is reached through this, for the aircraft types and the
        // counter.
        g_airOrderAnswer = [this, range, zeros](CBase* base, int mission, std::unique_ptr<CAirOrganize> reopen) {
            if (reopen) {
                // The cast holds because the missions handed to the frame in these tests are
                // created below as AirOrderMission. The local name hides the mission code of the
                // same name.
                auto* mission = static_cast<AirOrderMission*>(reopen.get());
                // The loadout of the Zeros changes and a second type is added, so a window still
                // showing the old group can be told from a refreshed one.
                mission->m_aircraft = {{&zero, kMissionIntercept, zeros}, {&val, kMissionBomb1, 6}};
                mission->m_nRange = range;
                // The same object goes back, which lets a test compare its address before and
                // after the dialog.
                return reopen;
            }
            auto organiser = std::make_unique<AirOrderMission>(base, mission, range, missionsDeleted);
            organiser->m_aircraft = {{&zero, kMissionRecon, zeros}};
            return std::unique_ptr<CAirOrganize>(std::move(organiser));
        };
    }
    void Order(int code, CBasePoint* object) { OrderFromPopup(app, code, object); }
    void Command(UINT id) {
        // SendMessage runs the handler at once, but that handler may post further steps. Pumping
        // until idle lets them finish before the test checks anything.
        frame->SendMessage(WM_COMMAND, id, 0);
        app.H().PumpUntilIdle();
    }
    const CAirListPlus* GroupShown() const {
        // Looks at the main frame only. Null means that there is no air group window there, or
        // that it has no group.
        auto* window = dynamic_cast<CAirGroupWnd*>(frame->GetAirGroupWnd());
        return window ? window->GetGroup() : nullptr;
    }
    int RangeRadius() const {
        // Starts at 0, which is neither the -1 of a map without a circle nor one of the radii the
        // tests expect.
        int radius = 0;
        CPoint centre;
        map->GetRangeCircle(radius, centre);
        return radius;
    }
    // Nothing is left of the order: no organiser, window, range, mark or busy flag.
    void ExpectOrderGone(const char* when) {
        // The strike in the air is deliberately not looked at: after a strategic launch the order
        // is gone in this sense while m_pRaid is set.
        EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr) << when;
        EXPECT_EQ(frame->GetAirGroupWnd(), nullptr) << when;
        EXPECT_EQ(RangeRadius(), -1) << when;
        EXPECT_EQ(map->m_pSelected, nullptr) << when;
        EXPECT_EQ(map->m_pTarget, nullptr) << when;
        EXPECT_EQ(frame->m_bDialogBusy, 0) << when;
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1) << when;
    }

    AppStart app;
    NoticeRecorder told;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CAirOrderMap* map = nullptr;
    CBase* kanoya = nullptr;
    CBase* target = nullptr;
    // The missions and the air group window's group point at these two objects, so the tests can
    // compare aircraft types by address.
    CAir zero;
    CAir val;
    // Counts the missions destroyed since the fixture was built. 0 shows that the mission is still
    // alive, and 1 that it was deleted exactly once.
    int missionsDeleted = 0;

private:
    const CRuntimeClass* m_previousMap = nullptr;
    const CRuntimeClass* m_previousUsa = nullptr;
    AirOrganizeDialogRunner m_previousDialog = nullptr;
    FleetAirOrganizeDialogRunner m_previousFleetDialog = nullptr;
};

// Runs all nine air commands in one application, one after the other, with a dialog that cancels.
// Each round has to leave the frame clean, or the next order would start with the remains of the
// last one.
TEST_F(AirOrderStepsTest, EachAirCommandOpensTheBasesDialogWithItsMissionAndCancelEndsTheOrder) {
    const struct {
        int command;
        int mission;
    } cases[] = {
        {OperationCommand::AirMove, kAirMissionTransfer},
        {OperationCommand::AirReconnaissance, kAirMissionReconnaissance},
        {OperationCommand::Airborne, kAirMissionAirborne},
        {OperationCommand::BombingDay, kAirMissionDayBombing},
        {OperationCommand::BombingNight, kAirMissionNightBombing},
        {OperationCommand::BombingHighAltitude, kAirMissionHighAltitudeBombing},
        {OperationCommand::StrategicBombingDay, kAirMissionStrategicDay},
        {OperationCommand::StrategicBombingNight, kAirMissionStrategicNight},
        {OperationCommand::StrategicBombingHighAltitude, kAirMissionStrategicHigh},
    };
    // Empty until the dialog has run, so a dialog that does not open in the first round cannot
    // pass by matching a default value.
    std::optional<int> pendingInDialog;
    std::optional<int> busyInDialog;
    CBasePoint* markedInDialog = nullptr;
    // The frame's state is sampled inside the dialog because Cancel clears it again: after the
    // order returns, the pending command, the busy flag and the mark are gone.
    g_airOrderAnswer = [&](CBase*, int, std::unique_ptr<CAirOrganize>) {
        pendingInDialog = OperationStateOf(*frame).PendingOrder();
        busyInDialog = frame->m_bDialogBusy;
        markedInDialog = map->m_pSelected;
        return std::unique_ptr<CAirOrganize>();
    };
    for (const auto& c : cases) {
        // Cleared in each round, so that a size of 1 means one dialog for this command.
        g_airOrderCalls.clear();
        Order(c.command, kanoya);
        ASSERT_EQ(g_airOrderCalls.size(), 1u) << c.command;
        EXPECT_EQ(g_airOrderCalls[0].base, kanoya) << c.command;
        EXPECT_EQ(g_airOrderCalls[0].mission, c.mission) << c.command;
        EXPECT_EQ(g_airOrderCalls[0].reopened, nullptr) << c.command;
        EXPECT_EQ(pendingInDialog, c.command);
        EXPECT_EQ(busyInDialog, 1) << "busy while the dialog is open";
        EXPECT_EQ(markedInDialog, kanoya) << "the base is marked while the dialog is open";
        ExpectOrderGone("after Cancel");
    }
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "a base's air commands are orders";
    // Nine cancelled orders have cost no command.
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5);
}

TEST_F(AirOrderStepsTest, AFleetsAirCommandsOpenTheFleetsDialogAndItsStrategicOnesEndTheOrder) {
    auto* fleet = new CTF;
    fleet->m_strName = "第一航空艦隊";
    fleet->SetPosition(CPoint(320, 220));
    doc->AddFleet(fleet);
    // Being static, the vector can be used in the lambda without a capture, and a lambda without
    // captures converts to a plain function pointer. It keeps its contents between runs in the
    // same process and is therefore cleared first.
    static std::vector<std::pair<CTF*, int>> fleetCalls;
    fleetCalls.clear();
    CMainFrame::s_parts.airOrganizeForceDlg = [](CWnd*, CTF* f, int mission, std::unique_ptr<CAirOrganize>) {
        fleetCalls.emplace_back(f, mission);
        return std::unique_ptr<CAirOrganize>();
    };
    // This prepares the base's dialog to answer OK. If it were opened for a fleet, the call would
    // appear in g_airOrderCalls.
    AnswerOk(800);
    Order(OperationCommand::BombingNight, fleet);
    EXPECT_TRUE(g_airOrderCalls.empty()) << "the base's dialog does not open for a fleet";
    ASSERT_EQ(fleetCalls.size(), 1u);
    EXPECT_EQ(fleetCalls[0].first, fleet);
    EXPECT_EQ(fleetCalls[0].second, kAirMissionNightBombing);
    ExpectOrderGone("after the fleet's Cancel");

    Order(OperationCommand::StrategicBombingDay, fleet);
    // The count is cumulative: still 1 from the night bombing, so the strategic command has opened
    // no dialog.
    EXPECT_EQ(fleetCalls.size(), 1u) << "a fleet does not bomb the US mainland";
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1) << "the order ends";
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "nothing is missing";
}

TEST_F(AirOrderStepsTest, OkShowsTheRangeAndTheGroupWhileTheTargetIsChosen) {
    AnswerOk(800);
    Order(OperationCommand::AirReconnaissance, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(frame->AirMission().m_pAirOrganize->GetSource(), kanoya);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), OperationCommand::AirReconnaissance);
    // The flag that was set for the dialog stays set after OK, and goes back to 0 when the target
    // launches the strike or the order is dropped.
    EXPECT_EQ(frame->m_bDialogBusy, 1) << "the order goes on on the map";
    EXPECT_EQ(map->m_pSelected, kanoya);
    int radius = 0;
    CPoint centre;
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, 50) << "800 km of 16 km cells";
    EXPECT_EQ(centre, CPoint(300, 200));
    const CAirListPlus* group = GroupShown();
    ASSERT_NE(group, nullptr) << "the air group window on the main frame";
    EXPECT_EQ(group->GetAir(0), &zero);
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 10);
    EXPECT_EQ(group->GetLoadout(0), kMissionRecon);
    // The frame now owns the mission and keeps it alive while the target is chosen.
    EXPECT_EQ(missionsDeleted, 0);
}

// Follows one reconnaissance through its posted steps: PanelMark marks the target, AirTarget turns
// the organiser into a strike group, and StrikeArrival ends the flight. The command is charged at
// the end and not at the launch.
TEST_F(AirOrderStepsTest, TheTargetLaunchesTheStrikeGroupAsThePlayersActionUntilItComesHome) {
    AnswerOk(800);
    Order(OperationCommand::AirReconnaissance, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    PostStep(*frame, TurnStep::PanelMark, reinterpret_cast<LPARAM>(target));
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->m_pTarget, target) << "with an order pending the panel's object is the target";
    PostStep(*frame, TurnStep::AirTarget, reinterpret_cast<LPARAM>(target));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(missionsDeleted, 1) << "the organiser went at the launch";
    EXPECT_EQ(frame->GetAirGroupWnd(), nullptr);
    EXPECT_EQ(RangeRadius(), -1);
    EXPECT_EQ(map->m_pSelected, nullptr);
    EXPECT_EQ(map->m_pTarget, nullptr);
    EXPECT_EQ(frame->m_bDialogBusy, 0);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr) << "the group is in the air";
    // Source, target and mission code are read from the strike group, since the organiser that
    // held them has already been deleted.
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pSource, kanoya);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pTarget, target);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_nMission, kAirMissionReconnaissance);
    EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning()) << "no order while it flies";
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5) << "the action is not over yet";

    // The map's flight ends over the target: the dialog assigned none of the base's aircraft, so
    // nothing is left over the target and the mission ends there.
    PostStep(*frame, TurnStep::StrikeArrival);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    // One command of the five is used up, 5 - 1 = 4, now that the action is over.
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4) << "the player's action and the Allies' pass";
}

TEST_F(AirOrderStepsTest, ATargetWithoutAnAirOrderDoesNothing) {
    // The step arrives with no organiser and no pending order, and must then neither create a
    // strike nor leave an order behind.
    PostStep(*frame, TurnStep::AirTarget, reinterpret_cast<LPARAM>(target));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

TEST_F(AirOrderStepsTest, BackToOrganizeHandsTheMissionBackAndShowsItsNewCounts) {
    AnswerOk(800);
    Order(OperationCommand::BombingDay, kanoya);
    // Kept only to compare addresses. It stays valid across the second dialog because the answer
    // returns the same object.
    CAirOrganize* mission = frame->AirMission().m_pAirOrganize;
    ASSERT_NE(mission, nullptr);
    // Set by hand in place of a PanelMark step, so that its removal by the command can be seen.
    map->m_pTarget = target;
    // Both values differ from the first answer, 480 km instead of 800 and 7 aircraft instead of
    // 10, so a circle or window left from the first dialog would fail. The new radius is 480 / 16
    // = 30 cells.
    AnswerOk(480, 7);
    Command(ID_BACK_TO_ORGANIZE);
    ASSERT_EQ(g_airOrderCalls.size(), 2u);
    EXPECT_EQ(g_airOrderCalls[1].base, kanoya);
    EXPECT_EQ(g_airOrderCalls[1].mission, kAirMissionDayBombing);
    EXPECT_EQ(g_airOrderCalls[1].reopened, mission) << "the same mission, its counts kept";
    // The mission is passed as a unique_ptr, so the frame has to give up its own pointer first.
    // Otherwise a Cancel would leave it pointing at a deleted object.
    EXPECT_EQ(g_airOrderCalls[1].heldByFrame, nullptr) << "the dialog holds it alone";
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, mission);
    EXPECT_EQ(missionsDeleted, 0);
    EXPECT_EQ(map->m_pTarget, nullptr) << "the target mark went";
    EXPECT_EQ(map->m_pSelected, kanoya);
    EXPECT_EQ(RangeRadius(), 30) << "480 km";
    const CAirListPlus* group = GroupShown();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 7);
    EXPECT_EQ(group->GetAir(1), &val);
    EXPECT_EQ(group->GetLoadout(1), kMissionBomb1);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), OperationCommand::BombingDay);
}

TEST_F(AirOrderStepsTest, BackToOrganizeCancelledDeletesTheMissionAndEverythingPointingAtIt) {
    AnswerOk(800);
    Order(OperationCommand::AirMove, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    // The dialog's Cancel: the mission handed in goes with it.
    g_airOrderAnswer = [](CBase*, int, std::unique_ptr<CAirOrganize>) { return std::unique_ptr<CAirOrganize>(); };
    Command(ID_BACK_TO_ORGANIZE);
    // The mission was destroyed with the dialog's by-value parameter. A count of 1 also shows that
    // the frame did not delete it a second time.
    EXPECT_EQ(missionsDeleted, 1);
    ExpectOrderGone("after 32808 was cancelled");
}

TEST_F(AirOrderStepsTest, CancelOperationDropsTheOrderWithoutTheDialog) {
    AnswerOk(800);
    Order(OperationCommand::BombingNight, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    map->m_pTarget = target;
    Command(ID_CANCEL_OPERATION);
    // The one call is that of the original order; dropping the order adds none.
    EXPECT_EQ(g_airOrderCalls.size(), 1u) << "no dialog";
    EXPECT_EQ(missionsDeleted, 1);
    ExpectOrderGone("after 32837");
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5);
}

TEST_F(AirOrderStepsTest, ThePopupsAirCommandsAreOfferedOnlyWhileAMissionsTargetIsChosen) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU_MAP_POPUP));
    // Finds the pop-up by a command it contains and not by its position. GetMenuState returns
    // 0xFFFFFFFF when a menu has no such item.
    CMenu* airMenu = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount() && !airMenu; ++i)
        if (CMenu* sub = menu.GetSubMenu(i); sub && sub->GetMenuState(ID_BACK_TO_ORGANIZE, MF_BYCOMMAND) != 0xFFFFFFFFu)
            airMenu = sub;
    ASSERT_NE(airMenu, nullptr) << "the map's air pop-up";
    // Sends the message a menu gets just before it opens, so that the frame sets the items' state
    // for the present moment; without it the state of the last query would be read. An item that
    // is absent counts as not offered, because 0xFFFFFFFF includes MF_GRAYED.
    const auto offered = [&](UINT id) {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(airMenu->m_hMenu), 0);
        return (airMenu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    EXPECT_FALSE(offered(ID_BACK_TO_ORGANIZE));
    EXPECT_FALSE(offered(ID_CANCEL_OPERATION));
    AnswerOk(800);
    Order(OperationCommand::AirReconnaissance, kanoya);
    EXPECT_TRUE(offered(ID_BACK_TO_ORGANIZE));
    EXPECT_TRUE(offered(ID_CANCEL_OPERATION));
    Command(ID_CANCEL_OPERATION);
    // The same menu object is asked again, so the frame has to grey the item actively once the
    // order is gone.
    EXPECT_FALSE(offered(ID_BACK_TO_ORGANIZE));
}

// The launch takes two passes of the same step. The first brings the city, stores it in the
// organiser and starts the transition to the main map; the second, posted when the transition is
// over, launches the strike.
TEST_F(AirOrderStepsTest, StrategicBombingTakesItsCityFromTheUsMapAndLaunchesBackOnTheMainMap) {
    AnswerOk(3000);
    Order(OperationCommand::StrategicBombingHighAltitude, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->m_pUsaMapView) << "the city is chosen on the US-mainland map";
    EXPECT_EQ(frame->GetAirGroupWnd(), nullptr) << "no group window and no range for a city";
    EXPECT_EQ(RangeRadius(), -1);
    auto* city = new CBase;
    city->m_strName = "シアトル";
    doc->m_BaseArray.Add(city);

    PostStep(*frame, TurnStep::StrategicTargetChosen, reinterpret_cast<LPARAM>(city));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView);
    // Exactly one transition was started. A chosen city gives kind 12, while the cancel in the
    // next test gives 13.
    EXPECT_EQ(map->m_transitions, std::vector<int>{12});
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr) << "kept until the map is back";
    EXPECT_EQ(frame->AirMission().m_pAirOrganize->m_pTarget, city);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);

    // The map's wipe is over: it posts the step again.
    PostStep(*frame, TurnStep::StrategicTargetChosen, 0);
    app.H().PumpUntilIdle();
    ExpectOrderGone("after the strategic launch");
    EXPECT_EQ(missionsDeleted, 1);
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr) << "the strike left";
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pTarget, city);
    EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
    // The launch has opened a history entry for the raid with the city as its subject, and it is
    // still open while the strike is in the air.
    const CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kRaidOnBase);
    EXPECT_EQ(entry->m_pSubject, city);
}

// Cancelling also takes two passes: the first starts the transition back, and the organiser is
// checked as deleted after the second. Neither a strike nor an open history entry may result.
TEST_F(AirOrderStepsTest, StrategicBombingCancelledOnTheUsMapLeavesNoOrganiser) {
    AnswerOk(3000);
    Order(OperationCommand::StrategicBombingDay, kanoya);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    PostStep(*frame, TurnStep::StrategicTargetCancelled, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(map->m_transitions, std::vector<int>{13});
    PostStep(*frame, TurnStep::StrategicTargetCancelled, 0);
    app.H().PumpUntilIdle();
    ExpectOrderGone("after the US-mainland map's cancel");
    EXPECT_EQ(missionsDeleted, 1);
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
}

} // namespace
