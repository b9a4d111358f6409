// Clicks on the main map in the headless program with the opening scenario's world: what is under
// the cursor goes to the point panel (with the force list beside it when there are several), the
// line scale measures a lone object at once, the modifier keys, the operation command pop-up's
// refusals and its command, and "表示終了" by phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/CommandPopupWnd.h"
#include "maps/ForceListWnd.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelInstall.h"
#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/ForceOrganize.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MapSelection.h"
#include "shell/MapSelectionCommands.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"

using namespace MainMapLayout;

namespace {

class MapSelectionClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr", "mapbase1.bmp", "GndMap1.bmp", "GndMap2.bmp", "rail1.bmp", kBaseMarks,
                            kBoardNormal, kBoardPanel, kBoardNavigation, kBoardCircleScale, kBoardLineScale,
                            kFleetMarkers, kLargeFleetMarkers, kFlightMarkers, kBlinkMarker, kPatrolCircles,
                            "aircom3.bmp"});
        ASSERT_TRUE(app.Start());
        notices = std::make_unique<NoticeRecorder>();
        previous = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMainMapView));
        InstallPointPanel();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        CSinarioHeader& h = doc->m_SinarioHeader;
        h.m_nTurn = DateToTurn(1942, 3, 4);
        h.m_nPhase = TurnPhase::Operation;
        h.m_nCommandsLeft = 30;
        ASSERT_TRUE(frame->SwitchToMainMap());
        app.H().PumpUntilIdle();
        view = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
        ASSERT_NE(view, nullptr);
        while (view->GetAnimationTimer())
            view->TickAnimation();
        TakeSteps();
    }
    void TearDown() override {
        frame->ClosePointPanels();
        RegisterScreenView(ScreenKind::MainMap, previous);
        notices.reset();
    }
    // A left click on the map's cell, handled at once (the steps it posts stay queued).
    void ClickCell(CPoint cell, UINT keys = 0) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(cell.x, cell.y));
    }
    std::vector<TurnStep> TakeSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // A cell of the map with nothing within the selection's square.
    CPoint EmptyCell() {
        for (int y = 20; y < 480; y += 13)
            for (int x = 20; x < 780; x += 13) {
                CBasePointArray list;
                MapSelection::CollectAtPoint(*doc, CPoint(x, y), false, list);
                if (list.GetSize() == 0) return CPoint(x, y);
            }
        return CPoint(-1, -1);
    }
    // The first n bases of the scenario, all moved to the cell.
    std::vector<CBase*> BasesAt(CPoint cell, int n) {
        std::vector<CBase*> bases;
        for (int i = 0; i < n; ++i) {
            CBase* base = doc->m_BaseArray.GetAtOrNull(i);
            base->SetPosition(cell);
            bases.push_back(base);
        }
        return bases;
    }
    CPointPanelWnd* Panel() const { return dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel); }

    AppStart app;
    std::unique_ptr<NoticeRecorder> notices;
    const CRuntimeClass* previous = nullptr;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CMainMapView* view = nullptr;
};

TEST_F(MapSelectionClickTest, InTheLineScaleALoneObjectIsMeasuredAtOnceAndTwoOpenThePanel) {
    const CPoint cell = EmptyCell();
    ASSERT_NE(cell.x, -1);
    CBase* lone = BasesAt(cell, 1)[0];
    view->ToggleLineScale();
    TakeSteps();
    ClickCell(cell);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::ScaleStart});
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    // The frame hands the step's object to the map as the scale's start.
    SendStep(*frame, TurnStep::ScaleStart, reinterpret_cast<LPARAM>(lone));
    EXPECT_EQ(view->GetScaleStart(), lone);
    TakeSteps();

    BasesAt(cell, 2);
    view->ToggleLineScale();
    view->ToggleLineScale();
    ClickCell(cell);
    // The panel marks its object; nothing is measured.
    for (TurnStep step : TakeSteps())
        EXPECT_TRUE(step != TurnStep::ScaleStart && step != TurnStep::ScaleEnd) << StepCode(step);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetKind(), MapSelection::kPanelLineStart);
    EXPECT_EQ(Panel()->GetObjects()->GetSize(), 2);
}

TEST_F(MapSelectionClickTest, ElevenObjectsAtThePointGetAForceListWithAScrollBar) {
    const CPoint cell = EmptyCell();
    ASSERT_NE(cell.x, -1);
    BasesAt(cell, 11);
    ClickCell(cell);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetObjects()->GetSize(), 11);
    auto* list = dynamic_cast<CForceListWnd*>(Panel()->m_pForceList);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasScrollBar());
    EXPECT_EQ(list->GetList().GetCount(), 11);
    CRect listWindow, panelWindow;
    list->GetWindowRect(&listWindow);
    Panel()->GetWindowRect(&panelWindow);
    EXPECT_EQ(listWindow.TopLeft(), CPoint(panelWindow.right, panelWindow.top));
    EXPECT_TRUE(list->IsWindowVisible());

    // A click on nothing closes the panel and its list with it.
    BasesAt(CPoint(-1, -1), 11);
    ClickCell(cell);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
}

TEST_F(MapSelectionClickTest, CtrlListsTheJapaneseForcesNotAtHome) {
    ClickCell(CPoint(400, 250), MK_CONTROL);
    ASSERT_NE(Panel(), nullptr);
    CBasePointArray expected;
    MapSelection::CollectForModifiers(*doc, MapSelection::kCtrl, expected);
    EXPECT_EQ(Panel()->GetObjects()->GetSize(), expected.GetSize());
    // In a scale mode Shift moves the map pin instead.
    view->ToggleCircleScale();
    ClickCell(CPoint(123, 234), MK_SHIFT);
    EXPECT_EQ(doc->m_UserFlag.GetPosition(), CPoint(123, 234));
    ClickCell(CPoint(50, 60), MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(doc->m_UserFlag.GetPosition(), CPoint(-1, -1));
}

TEST_F(MapSelectionClickTest, ADemilitarisedBasesAirMenuRefusesBombingByClickAndByKeyButAllowsTheMove) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    base->m_nSide = kSideDemilitarised;
    auto* popup = new CCommandPopupWnd;
    popup->m_nMode = CommandPopupRules::kBaseAir;
    popup->m_pObject = base;
    popup->m_rcAnchor = CRect(300, 200, 394, 225);
    ASSERT_TRUE(popup->Create(frame));
    EXPECT_EQ(popup->GetRefusal(1), 212);
    EXPECT_EQ(popup->GetRefusal(3), 0);
    CRect window;
    popup->GetWindowRect(&window);
    EXPECT_EQ(window, CRect(298, 198, 396, 198 + 25 * (popup->GetRowCount() + 1) + 4));

    // The frame, a refused row's face and an allowed row's face, from the generated menu picture.
    popup->Invalidate(FALSE);
    popup->UpdateWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().ClientPixel(popup, CPoint(0, 0)), 0x00FFFFu);
    EXPECT_EQ(app.H().ClientPixel(popup, CPoint(12, 2 + 25 + 3)), 0x3C3C42u);
    EXPECT_EQ(app.H().ClientPixel(popup, CPoint(12, 2 + 75 + 3)), 0x0D4F5Fu);

    popup->ChooseRow(1);
    ASSERT_EQ(notices->Count(), 1u);
    EXPECT_EQ(notices->Notices()[0].caption, CString("航空作戦：爆撃"));
    EXPECT_EQ(notices->Notices()[0].text, CString("非武装根拠地不可"));
    EXPECT_EQ(SendStep(*popup, TurnStep::PopupKey, 'B'), 1);
    ASSERT_EQ(notices->Count(), 2u);
    EXPECT_EQ(notices->Notices()[1].text, CString("非武装根拠地不可"));
    EXPECT_EQ(popup->GetChild(), nullptr);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{});

    popup->ChooseRow(3);
    EXPECT_EQ(popup->GetCommandCode(), OperationCommand::AirMove);
    EXPECT_EQ(popup->GetCommandObject(), base);
    EXPECT_EQ(notices->Count(), 2u);
    // TurnStep::OperationCommand is posted for the frame to read the pop-up; it is taken here before the frame runs it.
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::OperationCommand});
    popup->DestroyWindow();
}

TEST_F(MapSelectionClickTest, DisplayEndBringsBackThePatrolPhasesMapAndDoesNothingInPhase500) {
    view->SetDisplay(1, 0, kMapModeRailway);
    doc->m_SinarioHeader.m_nPhase = TurnPhase::RouteNavigation;
    frame->SendMessage(WM_COMMAND, ID_MAP_DISPLAY_END);
    EXPECT_EQ(view->GetSpecialAreas(), 1);
    EXPECT_EQ(view->GetPatrolOverlay(), 0);
    EXPECT_EQ(doc->m_nMapMode, kMapModeRailway);
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    frame->SendMessage(WM_COMMAND, ID_MAP_DISPLAY_END);
    EXPECT_EQ(view->GetSpecialAreas(), 0);
    EXPECT_EQ(view->GetPatrolOverlay(), 1);
    EXPECT_EQ(doc->m_nMapMode, kMapModeNormal);
}

// An information window's "show on the map": only with no operation command under way; the
// minimised main window comes back and the panel opens on the object.
TEST_F(MapSelectionClickTest, SelectOnMapOpensThePanelOnTheObjectWithNoCommandUnderWay) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    EXPECT_EQ(MapSelectionCommands::GetActiveMainMap(*frame), static_cast<IMainMapScreen*>(view));
    OperationStateOf(*frame).SetPendingOrder(3);
    EXPECT_FALSE(MapSelectionCommands::SelectOnMap(*frame, base));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(MapSelectionCommands::IsPointPanelOpen(*frame));
    OperationStateOf(*frame).ClearPendingOrder();
    frame->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(frame->IsIconic());
    EXPECT_TRUE(MapSelectionCommands::SelectOnMap(*frame, base));
    EXPECT_FALSE(frame->IsIconic());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(MapSelectionCommands::IsPointPanelOpen(*frame));
    EXPECT_EQ(Panel()->GetSelectedObject(), base);
    EXPECT_EQ(Panel()->GetObjects()->GetSize(), 1);
    EXPECT_EQ(Panel()->GetKind(), MapSelection::kPanelNormal);
    // The panel marks it on the map.
    auto steps = TakeSteps();
    ASSERT_EQ(steps, std::vector<TurnStep>{TurnStep::PanelMark});
}

// The panel's mark: the selected object with no command under way, else the command's
// target; 0 clears it. No stand-in answers it.
TEST_F(MapSelectionClickTest, StepOneTwentyNineMarksTheSelectedObjectOrTheTarget) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    ClearRunStepStandIns();
    struct Case {
        int order;
        LPARAM object;
        CBasePoint* first;
        CBasePoint* second;
    };
    const Case cases[] = {
        {-1, reinterpret_cast<LPARAM>(base), base, nullptr},
        {-1, 0, nullptr, nullptr},
        {3, reinterpret_cast<LPARAM>(base), nullptr, base},
        {3, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " object " << c.object);
        OperationStateOf(*frame).SetPendingOrder(c.order);
        SendStep(*frame, TurnStep::PanelMark, c.object);
        EXPECT_EQ(view->GetFirstMark(), c.first);
        EXPECT_EQ(view->GetSecondMark(), c.second);
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), c.order) << "the command stays under way";
    }
    OperationStateOf(*frame).ClearPendingOrder();
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(notices->Count(), 0u);
}

// Route plotting: a click on a cell the leg may reach opens the panel of the force being
// organised there, with its plotting buttons; a second click while it is open only closes it.
TEST_F(MapSelectionClickTest, ARoutePlotClickOpensThePlottedForcesPanelAtTheCell) {
    CTF* fleet = nullptr;
    for (int i = 0; i < doc->m_TFArray.GetSize() && !fleet; ++i) {
        CTF* f = doc->m_TFArray.GetAtOrNull(i);
        if (f && f->IsJapanese() && !f->GetPortBase()) fleet = f;
    }
    ASSERT_NE(fleet, nullptr);
    CForceOrganize organiser;
    organiser.m_pOrigin = fleet;
    organiser.m_nMoveMode = kMoveModeRoute; // not held to a range
    organiser.BeginPlot();
    CPoint target(-1, -1);
    const CPoint start = fleet->GetPosition();
    for (CPoint offset : {CPoint(3, 0), CPoint(0, 3), CPoint(-3, 0), CPoint(0, -3), CPoint(2, 2), CPoint(-2, -2)}) {
        organiser.SetCursorPoint(start + CSize(offset.x, offset.y));
        if (organiser.HasPendingLeg() && organiser.IsLegClear()) {
            target = start + CSize(offset.x, offset.y);
            break;
        }
    }
    ASSERT_NE(target.x, -1) << "no open sea next to the fleet";
    OperationStateOf(*frame).SetPendingOrder(12);
    view->SetPlottingForce(&organiser);
    TakeSteps();

    ClickCell(target);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetKind(), kPanelKindRoutePlot);
    EXPECT_EQ(Panel()->GetSelectedObject(), &organiser);
    EXPECT_EQ(Panel()->GetObjects()->m_ptReference, target);
    EXPECT_FALSE(Panel()->GetButtons()[static_cast<size_t>(PanelButton::CourseChange)].rect.IsRectEmpty());
    EXPECT_TRUE(TakeSteps().empty()) << "the plotted force is not marked";

    ClickCell(target);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(MapSelectionCommands::IsPointPanelOpen(*frame));
    view->SetPlottingForce(nullptr);
    OperationStateOf(*frame).ClearPendingOrder();
}

} // namespace
