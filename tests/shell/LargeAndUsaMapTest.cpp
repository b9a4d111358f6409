// The enlarged map and the US-mainland map in the whole program, headless: a new game of scenario
// 1 is played to its first turn as the player meets it; the map's pop-up menu offers "マップ拡大",
// whose command opens the enlarged map over the main window on the cell of the menu, and the
// Information menu's "米本土マップ" shows the US-mainland map, whose return button brings the
// main map back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapView.h"
#include "maps/UsaMapLayout.h"
#include "maps/UsaMapView.h"
#include "platform/Menu.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/GameInProgress.h"

namespace {

class LargeAndUsaMapTest : public GameInProgressTest {};

TEST_F(LargeAndUsaMapTest, FromTheFirstTurnTheMapMenuOpensTheEnlargedMapAndTheInfoMenuTheUsMap) {
    ASSERT_TRUE(StartOpeningGame());
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_EQ(doc->m_SinarioHeader.m_nTurn, doc->m_SinarioHeader.m_nFirstTurn);
    auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(map, nullptr) << "on the main map";

    // The map's pop-up menu offers the enlarged map on the main map.
    CMenu popup;
    ASSERT_TRUE(popup.LoadMenu(IDR_MENU_MAP_POPUP));
    CMenu* mapMenu = popup.GetSubMenu(0);
    ASSERT_NE(mapMenu, nullptr);
    CString text;
    mapMenu->GetMenuString(ID_LARGE_MAP, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("マップ拡大"));
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(mapMenu->m_hMenu), 0);
    EXPECT_EQ(mapMenu->GetMenuState(ID_LARGE_MAP, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // Chosen from the menu opened over Tokyo Bay's cell.
    frame->m_ptLargeMapCentre = CPoint(480, 180);
    frame->SendMessage(WM_COMMAND, ID_LARGE_MAP, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
    ASSERT_NE(large, nullptr) << "the enlarged map";
    EXPECT_TRUE(large->IsWindowVisible());
    CLargeMapView* view = large->GetMapView();
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(1920 - client.Width() / 2, 720 - client.Height() / 2));
    view->UpdateWindow();
    EXPECT_TRUE(view->HasCache()) << "painted from its layer cache";
    // The ground of the enlarged map, not black.
    EXPECT_NE(view->GetCachePixel(CPoint(1920, 720)), RGB(0, 0, 0));
    large->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr);

    // The Information menu's US-mainland map, and back.
    frame->SendMessage(WM_COMMAND, ID_USA_MAP, 0);
    app.H().PumpUntilIdle();
    auto* usa = dynamic_cast<CUsaMapView*>(frame->GetActiveView());
    ASSERT_NE(usa, nullptr) << "the US-mainland map";
    EXPECT_EQ(usa->GetMode(), CUsaMapView::kInformationMode);
    app.H().AdvanceTime(1000);
    EXPECT_FALSE(usa->IsRevealing());
    EXPECT_FALSE(usa->GetTexts()[UsaMapRules::kWarWill].IsEmpty());
    app.H().Click(usa, UsaMapLayout::kButtonRect.CenterPoint());
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->GetActiveView(), map) << "back on the main map";
    EXPECT_EQ(frame->m_pUsaMapView, nullptr) << "the US-mainland view is gone";
}

} // namespace
