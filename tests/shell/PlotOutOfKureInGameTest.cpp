// A route out of the Inland Sea plotted with the mouse alone, in the whole program headless. Kure's
// way to the open sea is the Bungo channel, three or four cells wide: on the main map (a pixel a
// cell) a leg straight out to the ocean crosses Shikoku and is refused, as the land test says it
// must be. The plotting menu of the main map opens the enlarged map (four pixels a cell), where the
// player clicks sea cells he can see down the channel, out into the Pacific and into 銚子; the
// route voyage is registered at Kure, and a second fleet takes it from the registered routes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "maps/CommandPopupWnd.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/ForceOrganize.h"
#include "model/LineStepper.h"
#include "model/TF.h"
#include "naval/EntryPortDlg.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "naval/RouteSelectDlg.h"
#include "platform/Menu.h"
#include "shell/ForceOrganizeFlow.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

// The sea as the ground pictures paint it: open water, and the water next to a coast.
constexpr std::uint32_t kDeepSea = 0x224A7A;
constexpr std::uint32_t kShallowSea = 0x3A6896;
// The pointer's colours: the selection's fill and outline.
constexpr std::uint32_t kPointerFill = 0xFFFF00;
constexpr std::uint32_t kPointerOutline = 0x801010;
// The plotting menu's item that opens the enlarged map (after two separators).
constexpr int kLargeMapItem = 5;
// Rows of the operation pop-ups: a row is 25 pixels under a frame of 2.
CPoint PopupRow(int row) { return CPoint(47, 2 + 25 * row + 12); }

// The ground's land and coast are greens and browns: red and green both above blue.
bool LooksLikeLand(std::uint32_t rgb) {
    const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > b && g > b;
}

std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

class PlotOutOfKureInGameTest : public GameInProgressTest {
protected:
    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    static CPoint RowCentre(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    void Click(CWnd* wnd, CPoint client) {
        app.H().MoveMouse(wnd, client);
        app.H().Click(wnd, client);
        app.H().PumpUntilIdle();
    }
    // The departure of a fleet from Kure, ordered on its panel: the sea button, the departure row,
    // the fleet row. The dialogs it opens are answered by the steps queued before.
    void OrderFleetDeparture(CMainMapView& map, CBase& kure) {
        Click(&map, kure.GetPosition());
        auto* panel = dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), &kure);
        Click(panel, panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)].rect.CenterPoint());
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr);
        Click(popup, PopupRow(1));
        CCommandPopupWnd* departure = popup->GetChild();
        ASSERT_NE(departure, nullptr);
        Click(departure, PopupRow(1));
    }
    // Two (or one) ships of Kure, a name, and the movement mode's button.
    void QueueFormingDialogs(int ships, int modeButton) {
        Step<CForceShipSelectDlg>([this, ships](CForceShipSelectDlg& dlg) {
            int chosen = 0;
            for (int i = 0; i < dlg.GetSelection().GetCount() && chosen < ships; ++i) {
                if (dlg.GetSelection().GetRefusal(i) != 0) continue;
                app.H().MoveMouse(&dlg.GetList(), RowCentre(dlg.GetList(), i));
                app.H().Click(&dlg.GetList(), RowCentre(dlg.GetList(), i));
                ++chosen;
            }
            ASSERT_EQ(chosen, ships) << "Kure has the ships";
            ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, ForceShipSelectLayout::kOkButton.CenterPoint()));
        });
        Step<CForceNameDlg>([this](CForceNameDlg& dlg) {
            ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg.GetList(), RowCentre(dlg.GetList(), 0)));
        });
        Step<CMoveModeDlg>([this, modeButton](CMoveModeDlg& dlg) {
            ASSERT_TRUE(dlg.IsButtonEnabled(modeButton));
            ClickScreenPoint(app.H().Backend(),
                             app.H().ToScreen(&dlg, MoveModeLayout::ButtonRect(modeButton).CenterPoint()));
        });
    }
};

TEST_F(PlotOutOfKureInGameTest, TheEnlargedMapTakesARouteDownTheBungoChannelThatTheNextFleetChooses) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    // From here the player answers every dialog himself.
    driver.reset();
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr);
    CBase* kure = FindBase("呉");
    CBase* choshi = FindBase("銚子");
    ASSERT_NE(kure, nullptr);
    ASSERT_NE(choshi, nullptr);
    ASSERT_EQ(kure->GetOffshorePoint(), CPoint(354, 156));
    ASSERT_EQ(choshi->GetOffshorePoint(), CPoint(412, 141));
    NoticeRecorder notices;

    // A new route voyage: the plot starts at Kure's anchorage, Kure marked.
    QueueFormingDialogs(2, MoveModeLayout::kButtonRoute);
    OrderFleetDeparture(*map, *kure);
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr) << "plotting";
    ASSERT_EQ(organize->GetLastPoint(), CPoint(354, 156));
    ASSERT_EQ(map->GetFirstMark(), kure);
    // The pointer leaves Kure, its anchorage and the cells around them in sight.
    app.H().MoveMouse(map, CPoint(600, 400));
    app.H().PumpUntilIdle();
    for (int y = 153; y <= 157; ++y)
        for (int x = 352; x <= 356; ++x) {
            const std::uint32_t pixel = app.H().ClientPixel(map, CPoint(x, y));
            EXPECT_NE(pixel, kPointerFill) << x << "," << y;
            EXPECT_NE(pixel, kPointerOutline) << x << "," << y;
        }

    // On the main map the ocean south of Shikoku is one straight leg away, over land: refused.
    Click(map, CPoint(360, 185));
    ASSERT_EQ(notices.Texts(), std::vector<std::string>{"陸地を通過しています"});
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    EXPECT_EQ(organize->GetRoute().GetCount(), 1);

    // The plotting menu opens the enlarged map on the cell it was opened on.
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(CMenu::FromHandle(popups[0]->Menu())->GetMenuItemID(kLargeMapItem), ID_LARGE_MAP);
        menutest::QueueClick(app.H().Backend(), menutest::Centre(popups[0]->ItemRectScreen(kLargeMapItem)));
    });
    app.H().RightClick(map, kure->GetPosition());
    app.H().PumpUntilIdle();
    auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
    ASSERT_NE(large, nullptr) << "the enlarged map during the plot";
    CLargeMapView* view = large->GetMapView();
    ASSERT_EQ(view->GetDisplay().force, organize);
    app.H().PumpUntilIdle();

    // Down the channel and out: each point a sea cell in sight, its leg clear, confirmed on the
    // force's panel.
    const std::vector<CPoint> waypoints = {{353, 161}, {350, 164}, {352, 170}, {360, 185}, {400, 160}, {416, 145}};
    CRect client;
    view->GetClientRect(&client);
    auto clientOf = [&](CPoint cell) {
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(4 * cell.x + 2 - scroll.x, 4 * cell.y + 2 - scroll.y);
    };
    auto clickCell = [&](CPoint cell) {
        const CPoint at = clientOf(cell);
        ASSERT_TRUE(client.PtInRect(at)) << "in the window: " << cell.x << "," << cell.y;
        const std::uint32_t ground = Rgb(view->GetCachePixel(CPoint(4 * cell.x + 2, 4 * cell.y + 2)));
        EXPECT_TRUE(ground == kDeepSea || ground == kShallowSea)
            << "sea in sight at " << cell.x << "," << cell.y << ": " << std::hex << ground;
        Click(view, at);
    };
    // Every cell a leg walks after its start is sea in all its pixels, as the route check finds it.
    auto expectLegShownAsSea = [&](CPoint from, CPoint to) {
        CLineStepper stepper;
        stepper.Setup(from, to);
        for (stepper.Advance(); stepper.GetPoint().x != kNoPointCoord; stepper.Advance()) {
            const CPoint cell = stepper.GetPoint();
            int land = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    land += LooksLikeLand(Rgb(view->GetCachePixel(CPoint(4 * cell.x + dx, 4 * cell.y + dy)))) ? 1 : 0;
            EXPECT_EQ(land, 0) << "land drawn in " << cell.x << "," << cell.y << " on the leg to " << to.x << ","
                               << to.y;
        }
    };
    CPoint legStart = organize->GetLastPoint();
    for (const CPoint& cell : waypoints) {
        expectLegShownAsSea(legStart, cell);
        legStart = cell;
        clickCell(cell);
        auto* panel = dynamic_cast<CPointPanelWnd*>(large->GetPointPanel());
        ASSERT_NE(panel, nullptr) << "the force's panel at " << cell.x << "," << cell.y;
        EXPECT_EQ(panel->GetSelectedObject(), organize);
        Click(panel, panel->GetButtons()[static_cast<size_t>(PanelButton::CourseChange)].rect.CenterPoint());
        ASSERT_EQ(organize->GetLastPoint(), cell);
    }
    // Into Choshi: its anchorage, then the port from the list.
    expectLegShownAsSea(legStart, choshi->GetOffshorePoint());
    clickCell(choshi->GetOffshorePoint());
    auto* panel = dynamic_cast<CPointPanelWnd*>(large->GetPointPanel());
    ASSERT_NE(panel, nullptr);
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        int row = -1;
        for (size_t i = 0; i < dlg.GetCandidates().size(); ++i)
            if (dlg.GetCandidates()[i].base == choshi) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << "銚子 among the ports";
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg.GetList(), RowCentre(dlg.GetList(), row)));
    });
    const int fleetsBefore = Doc().m_TFArray.GetSize();
    Click(panel, panel->GetButtons()[static_cast<size_t>(PanelButton::EnterPort)].rect.CenterPoint());
    EXPECT_EQ(notices.Count(), 1u) << "no leg refused on the enlarged map";

    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 1) << "the route voyage's route, registered at Kure";
    const CRute& registered = *kure->m_RegisteredRutes.GetRoute(0);
    EXPECT_EQ(registered.m_pStart, kure);
    EXPECT_EQ(registered.m_pEnd, choshi);
    const std::vector<CPoint> expected = {{354, 156}, {353, 161}, {350, 164}, {352, 170},
                                          {360, 185}, {400, 160}, {416, 145}, {412, 141}};
    std::vector<CPoint> points;
    for (int i = 0; i < registered.GetCount(); ++i)
        points.push_back(registered.GetPoint(i));
    EXPECT_EQ(points, expected);
    EXPECT_TRUE(Doc().IsSeaRoute(registered));
    ASSERT_EQ(Doc().m_TFArray.GetSize(), fleetsBefore + 1);
    CTF* first = Doc().m_TFArray.GetAtOrNull(fleetsBefore);
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr) << "the order closed the enlarged map";
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(first->GetPortBase(), choshi) << "it sailed the route into Choshi";

    // The next fleet takes the registered route: 航路航海(既存) and its list.
    QueueFormingDialogs(1, MoveModeLayout::kButtonRouteList);
    Step<CRouteSelectDlg>([&](CRouteSelectDlg& dlg) {
        ASSERT_EQ(dlg.GetRows().size(), 1u);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg.GetList(), RowCentre(dlg.GetList(), 0)));
    });
    OrderFleetDeparture(*map, *kure);
    ASSERT_EQ(Doc().m_TFArray.GetSize(), fleetsBefore + 2);
    CTF* second = Doc().m_TFArray.GetAtOrNull(fleetsBefore + 1);
    EXPECT_TRUE(RoutesEqual(second->m_Move, registered)) << "the registered route, sailed";
    EXPECT_EQ(second->m_pTarget, choshi);
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 1);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "every dialog came";
}

} // namespace
