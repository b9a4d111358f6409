// The enlarged map in the headless program with the opening scenario's world: the command that
// opens it and re-centres it, the scroll limits, the wheel, the drag that is no click, the click
// that selects, the right button, the layer cache whole and in halves, the route check, what it
// takes over from the main map, the point panel following the active map, and hiding it around an
// order's dialog, and the strike group flying on the main map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapRules.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelInstall.h"
#include "maps/UsaMapView.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/DibOps.h"
#include "model/Pixel24.h"
#include "model/Rute.h"
#include "model/TurnDate.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/Printers.h"
#include "tests/support/RouteClickWnd.h"

using namespace LargeMapRules;

namespace {

class LargeMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace MainMapLayout;
        app.LinkBuiltFiles({"kvrsnr1.snr", "mapbase1.bmp", "GndMap1.bmp", "GndMap2.bmp", "zoommap1a.bmp", "rail1.bmp",
                            kBaseMarks, kBoardNormal, kBoardPanel, kBoardNavigation, kBoardCircleScale, kBoardLineScale,
                            MainMapLayout::kFleetMarkers, kLargeFleetMarkers, kFlightMarkers, kBlinkMarker,
                            kPatrolCircles, LargeMapRules::kFleetMarkers, kWeatherSymbols});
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
        map = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
        while (map->GetAnimationTimer())
            map->TickAnimation();
        CLargeMapView::s_nMaxCacheRows = kMapPixels.cy;
    }
    void TearDown() override {
        CLargeMapView::s_nMaxCacheRows = kMapPixels.cy;
        frame->ClosePointPanels();
        frame->CloseLargeMap();
        RegisterScreenView(ScreenKind::MainMap, previous);
        notices.reset();
    }
    ~LargeMapViewTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("LargeMapView");
    }
    // "マップ拡大" as the menu sends it, on the cell.
    CLargeMapFrame* OpenOn(CPoint cell) {
        frame->m_ptLargeMapCentre = cell;
        frame->SendMessage(WM_COMMAND, ID_LARGE_MAP, 0);
        app.H().PumpUntilIdle();
        return dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
    }
    CLargeMapView* View() const {
        auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
        return large ? large->GetMapView() : nullptr;
    }
    CSize Client(CWnd* wnd) const {
        CRect r;
        wnd->GetClientRect(&r);
        return r.Size();
    }
    void Wheel(CLargeMapView* view, int delta, UINT keys = 0) {
        view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), 0);
    }
    void Mouse(CLargeMapView* view, UINT message, CPoint client, UINT keys = 0) {
        view->SendMessage(message, keys, MAKELPARAM(client.x, client.y));
        app.H().PumpUntilIdle();
    }
    bool PanelOpen() const {
        auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
        return frame->m_pPointPanel || (large && large->GetPointPanel());
    }
    // A base of the scenario on the map, with its cell in the client area of the view.
    CBase* VisibleBase(CLargeMapView* view, CPoint& client) {
        const CSize size = Client(view);
        const CPoint scroll = view->GetScrollPosition();
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* base = doc->m_BaseArray.GetAtOrNull(i);
            CPoint p = CellPixel(base->GetPosition());
            p -= scroll;
            if (p.x > 8 && p.y > 8 && p.x < size.cx - 8 && p.y < size.cy - 8) {
                client = p;
                return base;
            }
        }
        return nullptr;
    }

    AppStart app;
    std::unique_ptr<NoticeRecorder> notices;
    const CRuntimeClass* previous = nullptr;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CMainMapView* map = nullptr;
};

TEST_F(LargeMapViewTest, TheCommandOpensTheMapOnTheCellAndASecondOneReCentresTheSameFrame) {
    CLargeMapFrame* large = OpenOn(CPoint(400, 250));
    ASSERT_NE(large, nullptr);
    CString title;
    large->GetWindowText(title);
    EXPECT_EQ(title, CString("拡大マップ"));
    CRect mainRect, largeRect;
    frame->GetWindowRect(&mainRect);
    large->GetWindowRect(&largeRect);
    EXPECT_EQ(largeRect, mainRect) << "over the main window";
    const CSize client = Client(View());
    EXPECT_EQ(View()->GetScrollPosition(), CPoint(1600 - client.cx / 2, 1000 - client.cy / 2));

    EXPECT_EQ(OpenOn(CPoint(150, 160)), large) << "at most one enlarged map";
    EXPECT_EQ(View()->GetScrollPosition(), CPoint(600 - client.cx / 2, 640 - client.cy / 2));
    OpenOn(CPoint(2, 2));
    EXPECT_EQ(View()->GetScrollPosition(), CPoint(0, 0)) << "pulled inside the map";

    // Closed by its own close box: the main frame's slot empties.
    large->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr);
}

TEST_F(LargeMapViewTest, TheMainMapsMenuOpensTheEnlargedMapOnTheCellItWasOpenedOn) {
    OperationStateOf(*frame).ClearPendingOrder();
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        CMenu* menu = CMenu::FromHandle(popups[0]->Menu());
        const int last = menu->GetMenuItemCount() - 1;
        ASSERT_EQ(menu->GetMenuItemID(last), ID_LARGE_MAP);
        menutest::QueueClick(app.H().Backend(), menutest::Centre(popups[0]->ItemRectScreen(last)));
    });
    app.H().RightClick(map, CPoint(300, 200));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_ptLargeMapCentre, CPoint(300, 200));
    ASSERT_NE(View(), nullptr) << "the enlarged map opened";
    const CSize client = Client(View());
    EXPECT_EQ(View()->GetScrollPosition(), CPoint(1200 - client.cx / 2, 800 - client.cy / 2));
}

TEST_F(LargeMapViewTest, AWindowLargerThanTheMapStaysAtZeroInThatAxis) {
    CLargeMapFrame* large = OpenOn(CPoint(400, 250));
    ASSERT_NE(large, nullptr);
    large->MoveWindow(0, 0, 3400, 600);
    app.H().PumpUntilIdle();
    CLargeMapView* view = View();
    ASSERT_GT(Client(view).cx, kMapPixels.cx);
    EXPECT_EQ(view->GetScrollPosition().x, 0);
    Wheel(view, -120, MK_RBUTTON);
    EXPECT_EQ(view->GetScrollPosition().x, 0) << "no sideways scroll for a window wider than the map";
    const int y = view->GetScrollPosition().y;
    Wheel(view, -120);
    EXPECT_EQ(view->GetScrollPosition().y, y + 50) << "the other axis still scrolls";
    large->MoveWindow(0, 0, 3400, 2300);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
}

TEST_F(LargeMapViewTest, ANotchScrollsFiftyPixelsAndTwoHalfNotchesScrollFiftyOnTheSecond) {
    OpenOn(CPoint(400, 250));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    const CPoint start = view->GetScrollPosition();
    Wheel(view, 120);
    EXPECT_EQ(view->GetScrollPosition(), start - CSize(0, 50)) << "a notch away from the player scrolls up";
    Wheel(view, 60);
    EXPECT_EQ(view->GetScrollPosition(), start - CSize(0, 50)) << "half a notch waits";
    Wheel(view, 60);
    EXPECT_EQ(view->GetScrollPosition(), start - CSize(0, 100));
    Wheel(view, -120, MK_RBUTTON);
    EXPECT_EQ(view->GetScrollPosition(), start + CSize(50, -100)) << "sideways with the right button held";
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    view->GetScrollInfo(SB_VERT, &info, SIF_ALL);
    EXPECT_EQ(info.nPos, start.y - 100) << "the bar follows";
    EXPECT_EQ(info.nMax, kMapPixels.cy - 1);
}

// A scroll moves the window's own pixels and paints only the strips that come into view: what the
// window shows then is what a whole repaint shows.
TEST_F(LargeMapViewTest, AScrolledWindowShowsWhatAWholeRepaintShows) {
    OpenOn(CPoint(480, 180));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    map->MarkSelected(doc->m_BaseArray.GetAtOrNull(0));
    view->UpdateWindow();
    const CSize client = Client(view);
    auto shown = [&] {
        std::vector<COLORREF> pixels;
        CClientDC dc(view);
        for (int y = 0; y < client.cy; y += 3)
            for (int x = 0; x < client.cx; x += 7)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    const struct {
        const char* name;
        int delta;
        UINT keys;
    } steps[] = {{"down", -120, 0}, {"up twice", 240, 0}, {"sideways", -120, MK_RBUTTON}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const CPoint before = view->GetScrollPosition();
        Wheel(view, step.delta, step.keys);
        ASSERT_NE(view->GetScrollPosition(), before);
        view->UpdateWindow();
        const std::vector<COLORREF> scrolled = shown();
        view->Invalidate(FALSE);
        view->UpdateWindow();
        EXPECT_EQ(scrolled, shown());
    }
}

TEST_F(LargeMapViewTest, APressAndAReleaseElsewhereIsADragThatOpensNothingAndAStillOneSelects) {
    OpenOn(CPoint(400, 250));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    CPoint at;
    CBase* base = VisibleBase(view, at);
    ASSERT_NE(base, nullptr) << "a base in the window";
    const CPoint start = view->GetScrollPosition();
    Mouse(view, WM_LBUTTONDOWN, at, MK_LBUTTON);
    Mouse(view, WM_MOUSEMOVE, at + CSize(30, 20), MK_LBUTTON);
    Mouse(view, WM_LBUTTONUP, at + CSize(30, 20));
    EXPECT_EQ(view->GetScrollPosition(), start - CSize(30, 20)) << "the content followed the mouse";
    EXPECT_FALSE(PanelOpen()) << "a drag is no click";

    at = at + CSize(30, 20);
    Mouse(view, WM_LBUTTONDOWN, at, MK_LBUTTON);
    Mouse(view, WM_LBUTTONUP, at);
    EXPECT_EQ(view->GetScrollPosition(), start - CSize(30, 20));
    EXPECT_TRUE(PanelOpen()) << "a click on the base selects it";
}

TEST_F(LargeMapViewTest, AClickOnTheActiveEnlargedMapOpensItsOwnPanelAndTheMainFramesCloses) {
    CLargeMapFrame* large = OpenOn(CPoint(400, 250));
    ASSERT_NE(large, nullptr);
    CBase* first = doc->m_BaseArray.GetAtOrNull(0);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    map->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first->GetPosition().x, first->GetPosition().y));
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pPointPanel, nullptr) << "the main map's click, on the main frame";
    frame->ClosePointPanels();
    large->SetActiveWindow();
    app.H().PumpUntilIdle();
    CPoint at;
    CBase* base = VisibleBase(View(), at);
    ASSERT_NE(base, nullptr);
    Mouse(View(), WM_LBUTTONDOWN, at, MK_LBUTTON);
    Mouse(View(), WM_LBUTTONUP, at);
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    ASSERT_NE(large->GetPointPanel(), nullptr) << "the enlarged map's own panel";
    // Its panel goes with it.
    large->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr);
}

TEST_F(LargeMapViewTest, ARightDragOrTheWheelOpensNoMenuAndAPlainRightClickClosesTheMap) {
    OpenOn(CPoint(400, 250));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    const CPoint at(200, 150);
    Mouse(view, WM_RBUTTONDOWN, at, MK_RBUTTON);
    Mouse(view, WM_MOUSEMOVE, at + CSize(40, 0), MK_RBUTTON);
    Mouse(view, WM_RBUTTONUP, at + CSize(40, 0));
    EXPECT_NE(frame->m_pLargeMapFrame, nullptr) << "a right drag";
    Mouse(view, WM_RBUTTONDOWN, at, MK_RBUTTON);
    Wheel(view, 120, MK_RBUTTON);
    Mouse(view, WM_RBUTTONUP, at);
    EXPECT_NE(frame->m_pLargeMapFrame, nullptr) << "the wheel with the right button";
    Mouse(view, WM_RBUTTONDOWN, at, MK_RBUTTON);
    Mouse(view, WM_RBUTTONUP, at);
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr) << "a right click in the map closes it";
}

TEST_F(LargeMapViewTest, TheCacheInTwoHalvesShowsWhatTheWholeCacheShows) {
    OpenOn(CPoint(400, 250));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    // The first mark on a base in the lower half, so a layer crosses into it.
    CBase* south = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !south; ++i)
        if (doc->m_BaseArray.GetAtOrNull(i)->GetPosition().y > 300) south = doc->m_BaseArray.GetAtOrNull(i);
    ASSERT_NE(south, nullptr);
    map->MarkSelected(south);
    view->UpdateWindow();
    ASSERT_TRUE(view->HasCache());
    EXPECT_FALSE(view->IsCacheSplit());
    EXPECT_EQ(view->GetCacheBytes(), size_t{3200} * 2000 * 4);
    std::vector<COLORREF> whole;
    std::vector<CPoint> probes;
    for (int y = 0; y < kMapPixels.cy; y += 37)
        for (int x = 0; x < kMapPixels.cx; x += 53)
            probes.emplace_back(x, y);
    const CPoint p = CellPixel(south->GetPosition());
    for (int dy = -24; dy < 24; ++dy)
        for (int dx = -2; dx < 24; ++dx)
            probes.emplace_back(p.x + dx, p.y + dy);
    for (CPoint q : probes)
        whole.push_back(view->GetCachePixel(q));

    CLargeMapView::s_nMaxCacheRows = kHalfRows;
    view->RedrawLargeMap();
    EXPECT_FALSE(view->HasCache()) << "dropped";
    view->UpdateWindow();
    ASSERT_TRUE(view->HasCache());
    EXPECT_TRUE(view->IsCacheSplit());
    EXPECT_EQ(view->GetCacheBytes(), size_t{3200} * 2000 * 4);
    for (size_t i = 0; i < probes.size(); ++i)
        ASSERT_EQ(view->GetCachePixel(probes[i]), whole[i]) << probes[i].x << ", " << probes[i].y;
}

TEST_F(LargeMapViewTest, TheEditedRouteShowsTheLandItCrossesInRedOnLandWhiteAndSeaBlack) {
    // A straight leg along a row from sea over land to sea, found on the land mask.
    BITMAPINFOHEADER* mask = nullptr;
    BYTE* bits = nullptr;
    ASSERT_TRUE(LoadBitmapFile(&mask, &bits, MakeAppPath("mapbase1.bmp")));
    auto land = [&](CPoint c) { return bits[static_cast<size_t>(GetDibStride(mask)) * c.y + c.x] != 0; };
    CPoint from(-1, -1), over, to;
    for (int y = 100; y < 450 && from.x < 0; y += 7)
        for (int x = 100; x < 700 && from.x < 0; ++x)
            if (!land({x, y}) && land({x + 1, y}) && !land({x + 5, y}) && !land({x + 6, y})) {
                from = CPoint(x - 3, y);
                over = CPoint(x + 1, y);
                to = CPoint(x + 6, y);
            }
    ASSERT_GE(from.x, 0);
    CPoint landOff(-1, -1);
    for (int x = 100; x < 700 && landOff.x < 0; ++x)
        if (land({x, over.y + 40})) landOff = CPoint(x, over.y + 40);
    FreeAndNull(&mask);
    FreeAndNull(&bits);
    ASSERT_GE(landOff.x, 0);

    OpenOn(over);
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    CRute route;
    route.AddPoint(from);
    route.AddPoint(to);
    map->SetEditedRoute(&route);
    EXPECT_EQ(view->GetDisplay().editedRoute, &route);
    view->UpdateWindow();
    // Off the drawn route line (rows 1 and 2 of a cell are its pixels): the cell's corner pixel.
    auto cellColour = [&](CPoint c) { return view->GetCachePixel(CPoint(4 * c.x + 3, 4 * c.y + 3)); };
    EXPECT_EQ(cellColour(over), RGB(255, 0, 0)) << "land the leg crosses";
    EXPECT_EQ(cellColour(from), RGB(0, 0, 0)) << "sea";
    EXPECT_EQ(cellColour(landOff), RGB(255, 255, 255)) << "land off the route";
    map->SetEditedRoute(nullptr);
    view->UpdateWindow();
    EXPECT_NE(cellColour(over), RGB(255, 0, 0)) << "without a route the ground comes back";
}

// A route editor's marks come to the enlarged map through the frame's steps also while another
// screen than the main map is active (the editors are screens of their own): the route with the
// land it crosses, its highlighted point, and the window its clicks go to, which is kept without
// drawing anything again; the main map, not active, is left as it was.
TEST_F(LargeMapViewTest, ARouteEditorsMarksReachTheEnlargedMapWhateverScreenIsActive) {
    OpenOn(CPoint(354, 160));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    // The US mainland map as the screen in front, the main map kept behind it.
    const CRuntimeClass* usaBefore = RegisterScreenView(ScreenKind::UsaMap, RUNTIME_CLASS(CUsaMapView));
    ASSERT_TRUE(frame->SwitchToUsaMapView(1));
    app.H().PumpUntilIdle();
    ASSERT_FALSE(frame->IsMainMapActive());
    ASSERT_EQ(View(), view) << "the enlarged map stays";
    // From Kure's anchorage straight south over Shikoku: (354, 161) is land.
    CRute route;
    route.AddPoint(CPoint(354, 156));
    route.AddPoint(CPoint(354, 170));
    route.AddPoint(CPoint(370, 175));
    SendStep(*frame, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(&route));
    EXPECT_EQ(view->GetDisplay().editedRoute, &route);
    view->UpdateWindow();
    auto cellColour = [&](CPoint c) { return view->GetCachePixel(CPoint(4 * c.x + 3, 4 * c.y + 3)); };
    EXPECT_EQ(cellColour(CPoint(354, 161)), RGB(255, 0, 0)) << "land the route crosses";
    EXPECT_EQ(cellColour(CPoint(354, 158)), RGB(0, 0, 0)) << "sea";
    SendStep(*frame, TurnStep::EditedRoutePoint, 1);
    EXPECT_EQ(view->GetDisplay().editedPoint, 1);
    view->UpdateWindow();
    // The leg that starts at the highlighted point is yellow: half way from (1417, 681) to
    // (1481, 701), the pixels of (354, 170) and (370, 175).
    EXPECT_EQ(view->GetCachePixel(CPoint(1449, 691)), RGB(255, 255, 0));

    CRouteClickWnd editor;
    ASSERT_TRUE(editor.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    SendStep(*frame, TurnStep::ClickForwarding, reinterpret_cast<LPARAM>(&editor));
    EXPECT_EQ(view->GetDisplay().clickForwarding, &editor);
    EXPECT_TRUE(view->HasCache()) << "nothing drawn again";
    const CPoint at(4 * 360 + 2 - view->GetScrollPosition().x, 4 * 165 + 2 - view->GetScrollPosition().y);
    Mouse(view, WM_LBUTTONDOWN, at, MK_LBUTTON);
    Mouse(view, WM_LBUTTONUP, at);
    EXPECT_EQ(editor.m_clicks, std::vector<CPoint>{CPoint(360, 165)});
    const CRute* mainRoute = &route;
    CWnd* mainWindow = &editor;
    int mainPoint = 0;
    map->GetRouteEditState(mainWindow, mainRoute, mainPoint);
    EXPECT_EQ(mainRoute, nullptr);
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_EQ(mainPoint, -1);

    SendStep(*frame, TurnStep::ClickForwarding);
    SendStep(*frame, TurnStep::EditedRoute);
    EXPECT_EQ(view->GetDisplay().clickForwarding, nullptr);
    EXPECT_EQ(view->GetDisplay().editedRoute, nullptr);
    EXPECT_EQ(view->GetDisplay().editedPoint, -1) << "a new route has no point highlighted";
    editor.DestroyWindow();
    RegisterScreenView(ScreenKind::UsaMap, usaBefore);
}

TEST_F(LargeMapViewTest, TheMarksAndOverlaysOfTheMainMapReachTheEnlargedMap) {
    OpenOn(CPoint(400, 250));
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    view->UpdateWindow();
    ASSERT_TRUE(view->HasCache());
    map->MarkSelected(base);
    EXPECT_EQ(view->GetDisplay().firstMark, base);
    EXPECT_FALSE(view->HasCache()) << "a change drops the cache";
    view->UpdateWindow();
    map->MarkSelected(base);
    EXPECT_TRUE(view->HasCache()) << "the same mark again keeps it";
    map->MarkTarget(base);
    EXPECT_EQ(view->GetDisplay().secondMark, base);
    map->SetSpecialAreas(1);
    EXPECT_EQ(view->GetDisplay().specialAreas, 1);
    map->SetPatrolOverlay(1);
    EXPECT_EQ(view->GetDisplay().patrol, 1);
    // The frame's repaint of every window after a step: the forces may have moved.
    view->UpdateWindow();
    ASSERT_TRUE(view->HasCache());
    frame->SetStepRunning(0);
    EXPECT_FALSE(view->HasCache());
}

TEST_F(LargeMapViewTest, ThePanelFollowsTheActiveMapAndTheMapHidesAroundAnOrder) {
    CLargeMapFrame* large = OpenOn(CPoint(400, 250));
    ASSERT_NE(large, nullptr);
    // A click on the main map opens the main frame's panel.
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    map->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(base->GetPosition().x, base->GetPosition().y));
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pPointPanel, nullptr);
    large->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    ASSERT_NE(large->GetPointPanel(), nullptr) << "the panel moved to the enlarged map";
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(large->GetPointPanel(), nullptr);
    EXPECT_NE(frame->m_pPointPanel, nullptr) << "and back";
    frame->ClosePointPanels();

    large->SetActiveWindow();
    app.H().PumpUntilIdle();
    frame->HideLargeMap();
    EXPECT_FALSE(large->IsWindowVisible());
    EXPECT_EQ(frame->m_bLargeMapWasActive, 1);
    frame->RestoreLargeMap();
    EXPECT_TRUE(large->IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), large) << "activated again, as it was";
    frame->SetActiveWindow();
    frame->HideLargeMap();
    EXPECT_EQ(frame->m_bLargeMapWasActive, 0);
    frame->RestoreLargeMap();
    EXPECT_TRUE(large->IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), frame) << "shown without taking the activation";

    // TurnStep::EnableLargeMap on the enlarged map keeps the main window still; on the main frame, the other way.
    SendStep(*large, TurnStep::EnableLargeMap);
    EXPECT_FALSE(frame->IsWindowEnabled());
    SendStep(*large, TurnStep::EnableLargeMap, 1);
    EXPECT_TRUE(frame->IsWindowEnabled());
    frame->EnableLargeMap(0);
    EXPECT_FALSE(large->IsWindowEnabled());
    frame->EnableLargeMap(1);
    EXPECT_TRUE(large->IsWindowEnabled());
}

// Opened while a group flies, the enlarged map draws the group's marker over its cache, at four
// pixels a cell, and takes it away once the group has arrived.
TEST_F(LargeMapViewTest, OpenedMidFlightItDrawsTheFlyingGroupOverItsCache) {
    using MainMapLayout::kFlightSprite;
    CAirForce group;
    group.m_nSide = kSideJapan;
    group.m_nMission = kAirMissionDayBombing;
    group.m_pSource = doc->m_BaseArray.GetAtOrNull(0);
    group.m_pTarget = doc->m_BaseArray.GetAtOrNull(1);
    ASSERT_NE(group.m_pSource, nullptr);
    ASSERT_NE(group.m_pTarget, nullptr);
    group.m_pSource->SetPosition(CPoint(400, 250));
    group.m_pTarget->SetPosition(CPoint(420, 250));
    map->AnimateAirForce(&group);
    for (int i = 0; i < 3; ++i)
        map->TickAnimation();
    ASSERT_NE(OpenOn(CPoint(403, 250)), nullptr);
    CLargeMapView* view = View();
    ASSERT_NE(view, nullptr);
    CRect square;
    int frameIndex = -1;
    ASSERT_TRUE(view->GetFlightSprite(square, frameIndex));
    EXPECT_EQ(square, CRect(1605, 993, 1621, 1009)); // centred on 4 x (403, 250) + 1
    EXPECT_EQ(frameIndex, 2);                          // east
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    ASSERT_TRUE(LoadBitmapFile(&header, &bits, MakeAppPath(MainMapLayout::kFlightMarkers)));
    auto sheet = [&](int x, int y) {
        const std::uint32_t p = pixel24::Read(bits + GetDibPixelOffset(header, CPoint(x, y)));
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    // The sprite's pixels, where the mask lets them through.
    auto spritePixels = [&] {
        std::vector<CPoint> pixels;
        for (int y = 0; y < kFlightSprite; ++y)
            for (int x = 0; x < kFlightSprite; ++x)
                if (sheet(kFlightSprite + x, kFlightSprite * 2 + y) == RGB(0, 0, 0)) pixels.emplace_back(x, y);
        return pixels;
    };
    const std::vector<CPoint> pixels = spritePixels();
    ASSERT_GT(pixels.size(), 20u);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    const CPoint scroll = view->GetScrollPosition();
    int differFromCache = 0;
    {
        CClientDC dc(view);
        for (CPoint p : pixels) {
            const CPoint mapPixel(square.left + p.x, square.top + p.y);
            ASSERT_EQ(dc.GetPixel(mapPixel.x - scroll.x, mapPixel.y - scroll.y), sheet(p.x, kFlightSprite * 2 + p.y))
                << p.x << "," << p.y;
            if (view->GetCachePixel(mapPixel) != sheet(p.x, kFlightSprite * 2 + p.y)) ++differFromCache;
        }
    }
    EXPECT_GT(differFromCache, 0);
    // Arrived: the square shows the cache again.
    while (map->GetAnimationTimer())
        map->TickAnimation();
    EXPECT_FALSE(view->GetFlightSprite(square, frameIndex));
    view->UpdateWindow();
    {
        CClientDC dc(view);
        const CRect shown(1605, 993, 1621, 1009);
        for (CPoint p : pixels) {
            const CPoint mapPixel(shown.left + p.x, shown.top + p.y);
            ASSERT_EQ(dc.GetPixel(mapPixel.x - scroll.x, mapPixel.y - scroll.y), view->GetCachePixel(mapPixel))
                << p.x << "," << p.y;
        }
    }
    FreeAndNull(&header);
    FreeAndNull(&bits);
    TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true);
}

} // namespace
