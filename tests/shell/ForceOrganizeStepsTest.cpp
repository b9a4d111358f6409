// The operation commands that form and route a sea force, driven through the frame's steps with
// the program started headless: the pop-up's command, the movement mode and its buttons, the legs
// plotted and taken back, the plot given up, and the force that sails at the end. The dialogs
// answer from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/ForceOrganize.h"
#include "model/ShipArray.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "platform/Wnd.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace force_organize_steps_test {

// The main map as the steps talk to it: it records the force it is asked to show being plotted.
class CPlotMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CPlotMap)
public:
    std::vector<CForceOrganize*> m_plotting;
    std::vector<CBasePoint*> m_selected;
    int m_invalidations = 0;

    void OnDraw(CDC*) override {}
    void MarkSelected(CBasePoint* object) override { m_selected.push_back(object); }
    void SetPlottingForce(CForceOrganize* organize) override { m_plotting.push_back(organize); }
    void InvalidateBoth() override { ++m_invalidations; }
};
IMPLEMENT_DYNCREATE(CPlotMap, CView)

} // namespace force_organize_steps_test

namespace {

using force_organize_steps_test::CPlotMap;

// The dialogs' answers, taken in order, and what they were asked.
struct DialogScript {
    std::vector<int> modeButtons;
    std::vector<int> modeForceFlags;
    std::vector<int> routeChoices;
    // The ship selection's answer: these ships for a new force, or Cancel when empty.
    std::vector<std::vector<CShip*>> shipChoices;
    std::vector<bool> shipSelectHandedBack;
    std::vector<int> shipSelectKinds;
    const char* forceName = "第五艦隊";
    int nameId = 4;
};
DialogScript g_script;

int TakeFront(std::vector<int>& answers) {
    if (answers.empty()) return -1;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

std::unique_ptr<CForceOrganize> SelectShips(CWnd*, CBasePoint* base, int kind, std::unique_ptr<CForceOrganize> back) {
    g_script.shipSelectHandedBack.push_back(back != nullptr);
    g_script.shipSelectKinds.push_back(kind);
    if (g_script.shipChoices.empty()) return nullptr;
    std::vector<CShip*> ships = g_script.shipChoices.front();
    g_script.shipChoices.erase(g_script.shipChoices.begin());
    if (ships.empty()) return nullptr;
    auto organize = back ? std::move(back) : std::make_unique<CForceOrganize>();
    organize->m_pOrigin = base;
    organize->m_nKind = kind;
    organize->m_nNameId = g_script.nameId;
    organize->SetName(g_script.forceName);
    auto chosen = std::make_unique<CShipArray>();
    for (CShip* ship : ships)
        chosen->Add(ship);
    organize->SetShips(std::move(chosen));
    return organize;
}
int ChooseMode(CWnd*, CBasePoint*, int force) {
    g_script.modeForceFlags.push_back(force);
    return TakeFront(g_script.modeButtons);
}
int ChooseRoute(CWnd*, CForceOrganize*) { return TakeFront(g_script.routeChoices); }

std::vector<CPoint> Points(const CRute& route) {
    std::vector<CPoint> points;
    for (int i = 0; i < route.GetCount(); ++i)
        points.push_back(route.GetPoint(i));
    return points;
}

// Kure with its anchorage at (100, 100), two cruisers and a destroyer lying there, a fleet in
// port at Kure with one cruiser, and a fleet at sea at (150, 150) sailing a route to Kure.
class ForceOrganizeStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 1; k < kScreenKindCount; ++k)
            m_registered[k] = RegisterScreenView(static_cast<ScreenKind>(k), nullptr);
        RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CPlotMap));
        std::fill(std::begin(CheckFlags), std::end(CheckFlags), 0);
        ASSERT_TRUE(m_app.Start("-qelt"));
        frame = m_app.Frame();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        m_told.emplace();
        m_told->AnswerQuestions(kNoticeYes);
        ClearRunStepStandIns();
        g_script = DialogScript();
        BuildWorld();
        ASSERT_TRUE(frame->SwitchToMainMap());
        map = dynamic_cast<CPlotMap*>(frame->GetMainMapScreen());
        ASSERT_NE(map, nullptr);
        // The operation phase with commands to spare: after the player's move the Allies pass (the next-operation
        // step).
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        Drain();
    }
    void TearDown() override {
        CMainFrame::s_pfnForceShipSelectDlg = nullptr;
        CMainFrame::s_pfnMoveModeDlg = nullptr;
        CMainFrame::s_pfnRouteSelectDlg = nullptr;
        m_told.reset();
        m_app.Exit();
        for (int k = 1; k < kScreenKindCount; ++k)
            RegisterScreenView(static_cast<ScreenKind>(k), m_registered[k]);
        ClearRunStepStandIns();
    }

    void BuildWorld() {
        auto base = std::make_unique<CBase>();
        base->m_strName = "呉";
        base->m_ptPosition = CPoint(98, 96);
        base->m_ptOffshore = CPoint(100, 100);
        kure = base.get();
        doc->m_BaseArray.Add(base.release());
        auto type = std::make_unique<CClass>();
        type->m_strName = "妙高";
        type->m_nType = 7;
        type->m_nSpeed = 30;
        type->m_nUpperSteps = 10;
        type->m_nHullId = -1;
        type->m_nMaxFuel = 1000;
        type->m_nFuelConsumption = 300;
        CClass* cruiser = type.get();
        doc->m_ClassArray.Add(type.release());
        for (int i = 0; i < 3; ++i)
            ships[i] = AddShip(cruiser, kure);
        inPort = doc->CreateFleet();
        inPort->m_nNumber = 1;
        inPort->m_strName = "第二艦隊";
        inPort->m_pPortBase = kure;
        inPortShip = AddShip(cruiser, inPort);
        atSea = doc->CreateFleet();
        atSea->m_nNumber = 0;
        atSea->m_strName = "第一艦隊";
        atSea->m_ptPosition = CPoint(150, 150);
        atSea->m_nMoveMode = kMoveModeRoute;
        atSea->m_pTarget = kure;
        atSeaShip = AddShip(cruiser, atSea);
    }
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc->AddShip(ship.release());
        return made;
    }

    // Posts the step and hands out every message that follows; the frame's steps are returned.
    std::vector<TurnStep> Run(TurnStep step, LPARAM lParam = 0) {
        PostStep(*frame, step, lParam);
        return Drain();
    }
    std::vector<TurnStep> Drain() {
        std::vector<TurnStep> ran;
        CMessageQueue& queue = m_app.H().Wm().Queue();
        MSG msg;
        for (int handled = 0; handled < 10000 && queue.Peek(msg, true); ++handled) {
            m_app.H().Wm().DispatchMessage(msg);
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd)
                ran.push_back(ToTurnStep(static_cast<int>(msg.wParam)));
        }
        return ran;
    }
    std::vector<TurnStep> Command(int code, CBasePoint* object) {
        PopupCommand command(code, object);
        return Run(TurnStep::OperationCommand, command.AsLParam());
    }
    // Moves the cursor and confirms the leg with the step.
    std::vector<TurnStep> Leg(CPoint to, TurnStep step = TurnStep::AddLeg, LPARAM lParam = 0) {
        frame->ForceOrganize().GetForceOrganize()->SetCursorPoint(to);
        return Run(step, lParam);
    }
    bool HasFleet(const CTF* fleet) const {
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
            if (doc->m_TFArray.GetAtOrNull(i) == fleet) return true;
        return false;
    }
    // The movement mode answers an operation voyage for the fleet leaving Kure.
    void SailOnAnOperationVoyage() {
        InstallDialogs();
        g_script.modeButtons = {0};
        Command(OperationCommand::PortDeparture, inPort);
    }
    void InstallDialogs() {
        CMainFrame::s_pfnForceShipSelectDlg = &SelectShips;
        CMainFrame::s_pfnMoveModeDlg = &ChooseMode;
        CMainFrame::s_pfnRouteSelectDlg = &ChooseRoute;
    }

    AppStart m_app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CPlotMap* map = nullptr;
    CBase* kure = nullptr;
    CShip* ships[3] = {};
    CTF* inPort = nullptr;
    CShip* inPortShip = nullptr;
    CTF* atSea = nullptr;
    CShip* atSeaShip = nullptr;
    // The questions answered Yes unless a test says otherwise.
    std::optional<NoticeRecorder> m_told;

private:
    const CRuntimeClass* m_registered[kScreenKindCount] = {};
};

TEST_F(ForceOrganizeStepsTest, ANewFleetFormedAtABaseSailsItsRouteIntoPortAndTheRouteIsRegistered) {
    InstallDialogs();
    // Two cruisers of the base and the one of the fleet in port: that fleet is left empty.
    g_script.shipChoices = {{ships[0], ships[1], inPortShip}};
    g_script.modeButtons = {1};
    EXPECT_EQ(Command(OperationCommand::FleetDeparture, kure),
              (std::vector<TurnStep>{TurnStep::OperationCommand, TurnStep::MoveMode}));
    ASSERT_NE(frame->ForceOrganize().GetForceOrganize(), nullptr);
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    EXPECT_EQ(g_script.shipSelectKinds, std::vector<int>{kOrganizeTaskForce});
    EXPECT_EQ(g_script.modeForceFlags, std::vector<int>{0}) << "a new force";
    EXPECT_EQ(organize->GetMoveMode(), kMoveModeRoute);
    EXPECT_EQ(Points(organize->GetRoute()), std::vector<CPoint>{CPoint(100, 100)});
    EXPECT_EQ(map->m_plotting.back(), organize);

    Leg(CPoint(110, 100));
    Leg(CPoint(130, 100));
    EXPECT_EQ(Run(TurnStep::UndoLeg), std::vector<TurnStep>{TurnStep::UndoLeg});
    EXPECT_EQ(organize->GetRoute().GetCount(), 2);
    EXPECT_EQ(map->m_invalidations, 3);
    // The map moves the new force and says when it is over.
    EXPECT_EQ(Leg(CPoint(120, 110), TurnStep::EnterPort, reinterpret_cast<LPARAM>(kure)),
              (std::vector<TurnStep>{TurnStep::EnterPort, TurnStep::FinishPlot}));
    EXPECT_EQ(map->m_mapCalls.back(), "AnimateForceMove");
    EXPECT_EQ(Run(TurnStep::MoveOver), (std::vector<TurnStep>{TurnStep::MoveOver, TurnStep::NextOperation}));

    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(map->m_plotting.back(), nullptr);
    const std::vector<CPoint> route = {CPoint(100, 100), CPoint(110, 100), CPoint(120, 110)};
    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 1);
    EXPECT_EQ(Points(*kure->m_RegisteredRutes.GetRoute(0)), route);
    EXPECT_EQ(kure->m_RegisteredRutes.GetRoute(0)->m_pEnd, kure);

    // The fleet at sea, then the new one: the emptied fleet in port is gone.
    ASSERT_EQ(doc->m_TFArray.GetSize(), 2);
    EXPECT_FALSE(HasFleet(inPort));
    CTF* made = doc->m_TFArray.GetAtOrNull(1);
    EXPECT_EQ(made->m_nNumber, 4);
    EXPECT_EQ(made->GetName(), CString("第五艦隊"));
    EXPECT_EQ(made->GetPortBase(), kure);
    EXPECT_EQ(made->GetPosition(), CPoint(-1, -1));
    EXPECT_EQ(made->GetMoveMode(), kMoveModeRoute);
    EXPECT_EQ(Points(made->m_Move), route);
    EXPECT_EQ(made->m_pTarget, kure);
    for (CShip* ship : {ships[0], ships[1], inPortShip})
        EXPECT_EQ(ship->m_pLocation, made);
    EXPECT_EQ(ships[2]->m_pLocation, kure);
    EXPECT_EQ(map->m_selected.back(), made);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

TEST_F(ForceOrganizeStepsTest, AFleetInPortSetsOutFromItsPortsAnchorageOnAnOperationVoyage) {
    InstallDialogs();
    g_script.modeButtons = {0};
    EXPECT_EQ(Command(OperationCommand::PortDeparture, inPort),
              (std::vector<TurnStep>{TurnStep::OperationCommand, TurnStep::MoveMode}));
    EXPECT_EQ(g_script.modeForceFlags, std::vector<int>{1}) << "the force exists: its cancel says so";
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    EXPECT_EQ(organize->GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(organize->GetLastPoint(), CPoint(100, 100));
    EXPECT_EQ(organize->GetPlotRange(), 125) << "cruise 15: 5 thirds of 25 cells";

    // The plot ends with a point panel open on the organiser: the panel goes before it.
    CWnd panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    frame->m_pPointPanel = &panel;
    EXPECT_EQ(Leg(CPoint(130, 140), TurnStep::StartMove), (std::vector<TurnStep>{TurnStep::StartMove}));
    // The map moves the force and says when it is over.
    EXPECT_EQ(map->m_mapCalls.back(), "AnimateForceMove");
    EXPECT_EQ(Run(TurnStep::MoveOver), (std::vector<TurnStep>{TurnStep::MoveOver, TurnStep::NextOperation}));
    EXPECT_EQ(panel.m_hWnd, nullptr);
    frame->m_pPointPanel = nullptr;
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(Points(inPort->m_Move), (std::vector<CPoint>{CPoint(100, 100), CPoint(130, 140)}));
    EXPECT_EQ(inPort->GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(inPort->m_pTarget, nullptr);
    EXPECT_EQ(inPort->m_nNumber, 1);
    EXPECT_EQ(inPort->GetPortBase(), kure);
    EXPECT_EQ(inPortShip->m_pLocation, inPort);
    EXPECT_EQ(doc->m_TFArray.GetSize(), 2) << "no new fleet";
}

TEST_F(ForceOrganizeStepsTest, AFleetOnARouteIsAskedBeforeItIsPutOnAnOperationVoyage) {
    m_told->AnswerQuestions(kNoticeNo);
    EXPECT_EQ(Command(OperationCommand::ForceMove, atSea), std::vector<TurnStep>{TurnStep::OperationCommand});
    ASSERT_EQ(m_told->Questions().size(), 1u);
    CString expected("第一艦隊は現在航路航海中です\n作戦航海に変更しますか？");
    EXPECT_EQ(m_told->Questions()[0], expected.GetString());
    EXPECT_EQ(atSea->GetMoveMode(), kMoveModeRoute);
    EXPECT_EQ(atSea->m_pTarget, kure);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);

    m_told->AnswerQuestions(kNoticeYes);
    Command(OperationCommand::ForceMove, atSea);
    EXPECT_EQ(atSea->GetMoveMode(), kMoveModeOperation);
    EXPECT_EQ(atSea->m_pTarget, nullptr);
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), 12);
    EXPECT_EQ(organize->GetLastPoint(), CPoint(150, 150));
    EXPECT_EQ(map->m_plotting.back(), organize);

    // Given up, with a point panel open: the panel goes, and the fleet keeps its old route.
    Leg(CPoint(160, 150));
    CWnd panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    frame->m_pPointPanel = &panel;
    EXPECT_EQ(Run(TurnStep::CancelPlot), std::vector<TurnStep>{TurnStep::CancelPlot});
    EXPECT_EQ(panel.m_hWnd, nullptr);
    frame->m_pPointPanel = nullptr;
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(map->m_plotting.back(), nullptr);
    EXPECT_EQ(atSea->m_Move.GetCount(), 0);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

TEST_F(ForceOrganizeStepsTest, OnlyARouteIsAskedAboutBeforeAWaypointVoyage) {
    atSea->m_nMoveMode = kMoveModeWaypoints;
    Command(OperationCommand::WaypointVoyage, atSea);
    EXPECT_TRUE(m_told->Questions().empty());
    ASSERT_NE(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize()->GetMoveMode(), kMoveModeWaypoints);
    EXPECT_EQ(atSea->m_pTarget, kure) << "not asked, not cleared";

    atSea->m_nMoveMode = kMoveModeRoute;
    Command(OperationCommand::WaypointVoyage, atSea);
    ASSERT_EQ(m_told->Questions().size(), 1u);
    CString expected("第一艦隊は現在航路航海中です\n経路航海に変更しますか？");
    EXPECT_EQ(m_told->Questions()[0], expected.GetString());
    EXPECT_EQ(atSea->GetMoveMode(), kMoveModeWaypoints);
    EXPECT_EQ(atSea->m_pTarget, nullptr);
}

TEST_F(ForceOrganizeStepsTest, TakingBackALegWithOnlyTheDepartureKeepsTheDeparture) {
    SailOnAnOperationVoyage();
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    organize->SetCursorPoint(CPoint(120, 100));
    Run(TurnStep::UndoLeg);
    EXPECT_EQ(Points(organize->GetRoute()), std::vector<CPoint>{CPoint(100, 100)});
    EXPECT_EQ(organize->GetRangeLeft(), 125);
}

TEST_F(ForceOrganizeStepsTest, ARegisteredRouteChosenInTheMovementModeSendsTheNewForceAtOnce) {
    CRute registered;
    registered.m_pStart = kure;
    registered.m_pEnd = kure;
    registered.AddPoint(CPoint(100, 100));
    registered.AddPoint(CPoint(140, 120));
    kure->AddRegisteredRoute(registered);
    InstallDialogs();
    g_script.shipChoices = {{ships[2]}};
    // The route list cancelled goes back to the movement mode; then the first route.
    g_script.modeButtons = {2, 2};
    g_script.routeChoices = {-1, 0};
    EXPECT_EQ(Command(OperationCommand::FleetDeparture, kure),
              (std::vector<TurnStep>{TurnStep::OperationCommand, TurnStep::MoveMode, TurnStep::MoveMode,
                                     TurnStep::FinishPlot}));
    // The map moves the force and says when it is over.
    EXPECT_EQ(map->m_mapCalls.back(), "AnimateForceMove");
    EXPECT_EQ(Run(TurnStep::MoveOver), (std::vector<TurnStep>{TurnStep::MoveOver, TurnStep::NextOperation}));
    ASSERT_EQ(doc->m_TFArray.GetSize(), 3);
    CTF* made = doc->m_TFArray.GetAtOrNull(2);
    EXPECT_EQ(Points(made->m_Move), (std::vector<CPoint>{CPoint(100, 100), CPoint(140, 120)}));
    EXPECT_EQ(made->GetMoveMode(), kMoveModeRoute);
    EXPECT_EQ(made->m_pTarget, kure);
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 1) << "a chosen route is not registered again";
}

TEST_F(ForceOrganizeStepsTest, ANewForceGoesBackToItsShipsWhenTheMovementModeIsCancelled) {
    InstallDialogs();
    // Chosen, movement mode cancelled, chosen again from the same organiser, plot given up,
    // movement mode cancelled, the ships cancelled: the operation ends.
    g_script.shipChoices = {{ships[0]}, {ships[0], ships[1]}, {}};
    g_script.modeButtons = {-1, 3, -1};
    EXPECT_EQ(Command(OperationCommand::SubForceDeparture, kure),
              (std::vector<TurnStep>{TurnStep::OperationCommand, TurnStep::MoveMode, TurnStep::MoveMode}));
    EXPECT_EQ(g_script.shipSelectHandedBack, (std::vector<bool>{false, true}));
    EXPECT_EQ(g_script.shipSelectKinds, (std::vector<int>{kOrganizeSubmarineForce, kOrganizeSubmarineForce}));
    ASSERT_NE(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize()->GetMoveMode(), kMoveModeWaypoints);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize()->GetShips()->GetSize(), 2);

    EXPECT_EQ(Run(TurnStep::CancelPlot), (std::vector<TurnStep>{TurnStep::CancelPlot, TurnStep::MoveMode}));
    EXPECT_EQ(g_script.shipSelectHandedBack, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_EQ(doc->m_SFArray.GetSize(), 0);
}

TEST_F(ForceOrganizeStepsTest, WithoutTheShipSelectionNoForceIsFormedNorByOtherCommands) {
    EXPECT_EQ(Command(OperationCommand::FleetDeparture, kure), std::vector<TurnStep>{TurnStep::OperationCommand});
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);

    Command(OperationCommand::TemporaryTransport, kure); // a material move to a neighbour, of which 呉 has none
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    // The plotting steps without a force being organised do nothing.
    EXPECT_EQ(Run(TurnStep::AddLeg), std::vector<TurnStep>{TurnStep::AddLeg});
    EXPECT_EQ(Run(TurnStep::FinishPlot), std::vector<TurnStep>{TurnStep::FinishPlot});
    EXPECT_EQ(doc->m_TFArray.GetSize(), 2);
}

TEST_F(ForceOrganizeStepsTest, ALoadedGameGivesUpTheForceBeingOrganised) {
    SailOnAnOperationVoyage();
    ASSERT_NE(frame->ForceOrganize().GetForceOrganize(), nullptr);
    frame->ReturnFromDataScreen(0);
    EXPECT_NE(frame->ForceOrganize().GetForceOrganize(), nullptr) << "a save keeps it";
    frame->ReturnFromDataScreen(1);
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_EQ(map->m_plotting.back(), nullptr);
}

TEST_F(ForceOrganizeStepsTest, TheFramesRangeAndBaseCountsFollowTheCursor) {
    EXPECT_EQ(frame->ForceOrganize().GetOrganizeRemainingRange(), 0);
    SailOnAnOperationVoyage();
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    organize->SetCursorPoint(CPoint(103, 104));
    EXPECT_EQ(frame->ForceOrganize().GetOrganizeRemainingRange(), 120);
    organize->SetCursorPoint(CPoint(99, 98)); // 2.2 cells from Kure at (98, 96)
    EXPECT_EQ(frame->ForceOrganize().CountBasesNearOrganize(1), 1);
    organize->SetCursorPoint(CPoint(110, 110));
    EXPECT_EQ(frame->ForceOrganize().CountBasesNearOrganize(1), 0);
}

} // namespace
