#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "core/DebugTrace.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace {

// A pop-up frame as the game's data sheets and editors behave: it tells the main window from its
// DestroyWindow that it goes.
class CSheetFrame : public CFrameWnd {
public:
    static inline int s_destroyed = 0;
    static inline bool s_mainAliveAtClose = false;

    static CSheetFrame* Open() {
        auto* frame = new CSheetFrame;
        frame->Create(nullptr, "sheet", WS_OVERLAPPEDWINDOW, rectDefault);
        return frame;
    }
    BOOL DestroyWindow() override {
        CWnd* main = AfxGetMainWnd();
        s_mainAliveAtClose = main && ::IsWindow(main->m_hWnd);
        if (main)
            main->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
        ++s_destroyed;
        return CFrameWnd::DestroyWindow();
    }
};

// Counts the repaint broadcasts it hears.
class CListenerWnd : public CWnd {
public:
    int m_repaints = 0;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GetTriggerMessage() && wParam == kTriggerRepaint) ++m_repaints;
        return CWnd::OnRegisteredMessage(message, wParam, lParam);
    }
};

std::vector<std::string> BarTexts(CMenu* bar) {
    std::vector<std::string> texts;
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
        CString text;
        bar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        texts.emplace_back(text.GetString());
    }
    return texts;
}

std::vector<std::string> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

TEST(MainFrameTest, TheWindowIsSizedForAnEightHundredBy519ClientAndPlacedByTheWorkArea) {
    const int sideX = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXDLGFRAME);
    const struct {
        CSize screen;
        bool centred;
    } cases[] = {{{1024, 768}, true}, {{801, 700}, true}, {{800, 600}, false}, {{640, 480}, false}};
    for (const auto& c : cases) {
        AppStart app(c.screen);
        ASSERT_TRUE(app.Start());
        CMainFrame* frame = app.Frame();
        ASSERT_NE(frame, nullptr);
        CRect client;
        frame->GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(800, 519)) << c.screen.cx;
        CRect window;
        frame->GetWindowRect(&window);
        if (c.centred) {
            // Kept inside the work area when the screen is too narrow for the borders.
            EXPECT_EQ(window.left, std::max((c.screen.cx - window.Width()) / 2, 0)) << c.screen.cx;
        } else {
            EXPECT_EQ(window.TopLeft(), CPoint(-sideX, 0)) << c.screen.cx;
            CPoint origin(0, 0);
            frame->ClientToScreen(&origin);
            EXPECT_EQ(origin.x, 0) << "the client area starts at the screen's left edge";
        }
        app.Exit();
    }
}

TEST(MainFrameTest, TheFrameHasAFixedBorderAndTheProgramsTitle) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CString title;
    app.Frame()->GetWindowText(title);
    EXPECT_EQ(title, CString("Ostrevo２"));
    const DWORD style = app.Frame()->GetStyle();
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | FWS_ADDTOTITLE), 0u);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0u);
    app.Exit();
}

TEST(MainFrameTest, TheTitleScreenShowsTheMenuOfItsMode) {
    const struct {
        const char* line;
        std::vector<std::string> bar;
    } cases[] = {
        {"", Texts({"ﾌｧｲﾙ(&F)", "オプション(&O)", "ﾍﾙﾌﾟ(&H)"})},
        {"-qelt", Texts({"ﾌｧｲﾙ(&F)", "情報(&I)", "フェイズ終了(&E)", "オプション(&O)", "スキップ(&S)", "ﾍﾙﾌﾟ(&H)",
                         "ﾃﾞﾊﾞｯｸﾞ(&D)"})},
    };
    for (const auto& c : cases) {
        AppStart app;
        ASSERT_TRUE(app.Start(c.line));
        CMenu* bar = app.Frame()->GetMenu();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(BarTexts(bar), c.bar) << c.line;
        // Nothing to save on the title screen of a player's run.
        const UINT saveState = bar->GetMenuState(ID_DATA_SAVE, MF_BYCOMMAND);
        EXPECT_EQ(saveState == kMenuError, DeveloperMode == 0) << c.line;
        app.Exit();
    }
}

TEST(MainFrameTest, CommandsWithoutAHandlerAreGreyedWhenTheirMenuOpens) {
    AppStart app;
    ASSERT_TRUE(app.Start("-qelt"));
    CMenu* bar = app.Frame()->GetMenu();
    ASSERT_NE(bar, nullptr);
    const struct {
        int popup;
        UINT id;
        bool enabled;
    } cases[] = {
        {0, ID_FILE_EXIT, true},
        {1, ID_TURN_INFO, true},
        {1, ID_SPECIAL_MISSION_MAP, false},
        {3, ID_ALL_CONSTRUCTION_DUTY, false},
        {5, ID_HELP_ABOUT, true},
        {5, ID_ADVICE, true},
        // An editor whose classes the program did not install (this start installs none) is not
        // offered.
        {6, ID_EDIT_SHIP, false},
        {6, ID_CHECK_FLAGS, true},
    };
    for (const auto& c : cases) {
        CMenu* popup = bar->GetSubMenu(c.popup);
        ASSERT_NE(popup, nullptr);
        app.Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), c.popup);
        const UINT state = popup->GetMenuState(c.id, MF_BYCOMMAND);
        ASSERT_NE(state, kMenuError) << c.id;
        EXPECT_EQ((state & MF_GRAYED) == 0, c.enabled) << c.id;
    }
    app.Exit();
}

TEST(MainFrameTest, SwitchingTheMenuReplacesTheBarAndDestroysTheOldMenu) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    HMENU old = ::GetMenu(frame->m_hWnd);
    ASSERT_TRUE(frame->SwitchMenu(IDR_MENU_TITLE_DEVELOPER));
    HMENU now = ::GetMenu(frame->m_hWnd);
    EXPECT_NE(now, old);
    EXPECT_EQ(frame->m_hMenuDefault, now);
    EXPECT_FALSE(IsMenu(old));
    EXPECT_EQ(GetMenuItemCount(now), 7);
    EXPECT_FALSE(frame->SwitchMenu(999)) << "an unknown menu leaves the bar alone";
    EXPECT_EQ(::GetMenu(frame->m_hWnd), now);
    app.Exit();
}

TEST(MainFrameTest, ClosingAPopupEmptiesItsSlotSoTheNextOpenerMakesAFreshOne) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    frame->m_pShipDataFrame = CSheetFrame::Open();
    frame->m_pHistoryFrame = CSheetFrame::Open();
    frame->m_pPointPanel = CSheetFrame::Open();
    frame->m_pShipDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
    EXPECT_NE(frame->m_pHistoryFrame, nullptr);
    frame->m_pPointPanel->DestroyWindow();
    EXPECT_EQ(frame->m_pPointPanel, nullptr);

    // A window no slot holds is not one of the frame's.
    CSheetFrame* stranger = CSheetFrame::Open();
    EXPECT_EQ(frame->SendMessage(GetCloseMessage(), 0, reinterpret_cast<LPARAM>(stranger->m_hWnd)), 0);
    EXPECT_NE(frame->m_pHistoryFrame, nullptr);
    EXPECT_EQ(frame->SendMessage(GetCloseMessage(), 0, reinterpret_cast<LPARAM>(frame->m_pHistoryFrame->m_hWnd)), 1);
    EXPECT_EQ(frame->m_pHistoryFrame, nullptr);
    stranger->DestroyWindow();
    app.Exit();
}

TEST(MainFrameTest, CloseAllPopupsClosesTheInformationWindowsAndLeavesTheEditors) {
    AppStart app;
    ASSERT_TRUE(app.Start("-qelt"));
    CMainFrame* frame = app.Frame();
    frame->m_pAirEditFrame = CSheetFrame::Open();
    frame->m_pCheckFlagFrame = CSheetFrame::Open();
    frame->m_pWeatherEditFrame = CSheetFrame::Open();
    frame->m_pLargeMapFrame = CSheetFrame::Open();
    frame->m_pBaseListFrame = CSheetFrame::Open();
    frame->m_pAirSpecFrame = CSheetFrame::Open();
    frame->m_pPointPanel = CSheetFrame::Open();
    frame->m_pAirGroupWnd = CSheetFrame::Open();
    frame->CloseAllPopups();
    EXPECT_NE(frame->m_pAirEditFrame, nullptr);
    EXPECT_NE(frame->m_pCheckFlagFrame, nullptr);
    EXPECT_NE(frame->m_pWeatherEditFrame, nullptr);
    EXPECT_EQ(frame->m_pLargeMapFrame, nullptr);
    EXPECT_EQ(frame->m_pBaseListFrame, nullptr);
    EXPECT_EQ(frame->m_pAirSpecFrame, nullptr);
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    EXPECT_EQ(frame->m_pAirGroupWnd, nullptr);

    // The frame's own end takes the rest first, while it still exists to hear their CLOSE.
    CSheetFrame::s_destroyed = 0;
    app.Exit();
    EXPECT_EQ(CSheetFrame::s_destroyed, 3);
    EXPECT_TRUE(CSheetFrame::s_mainAliveAtClose);
}

TEST(MainFrameTest, TheFrameIsBusyWithAnyFlagAndOutsideThePlayersPhases) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(doc, nullptr);
    const struct {
        int phase;
        BOOL idle;
    } phases[] = {
        {TurnPhase::TurnStart, TRUE},    {TurnPhase::Diplomacy, TRUE},      {TurnPhase::NavyAircraft, TRUE},
        {TurnPhase::Patrol, FALSE},      {TurnPhase::Operation, FALSE},     {TurnPhase::RouteNavigation, TRUE},
        {TurnPhase::Materials, FALSE},   {TurnPhase::Construction, FALSE},  {TurnPhase::PublicOrder, TRUE},
        {TurnPhase::Maintenance, FALSE}, {TurnPhase::SpecialMissions, TRUE}};
    for (const auto& p : phases) {
        doc->m_SinarioHeader.m_nPhase = p.phase;
        EXPECT_EQ(frame->IsBusy(), p.idle) << p.phase;
        for (void (CMainFrame::*set)(int) : {&CMainFrame::SetStepRunning, &CMainFrame::SetDialogBusy,
                                             &CMainFrame::SetDataWindowBusy, &CMainFrame::SetScaleMode}) {
            (frame->*set)(1);
            EXPECT_TRUE(frame->IsBusy()) << p.phase;
            (frame->*set)(0);
        }
    }
    app.Exit();
}

TEST(MainFrameTest, RepaintReachesEveryDescendantAndTheDataSheetsButNoOtherWindow) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    CListenerWnd child;
    CListenerWnd grandchild;
    CListenerWnd stranger;
    CListenerWnd sheetChild;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 50, 50), frame->GetActiveView(), 1));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &child, 2));
    ASSERT_TRUE(stranger.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    frame->m_pBaseDataFrame = CSheetFrame::Open();
    ASSERT_TRUE(sheetChild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), frame->m_pBaseDataFrame, 3));

    frame->RefreshAllWindows();
    frame->SetDialogBusy(1);
    EXPECT_EQ(child.m_repaints, 2);
    EXPECT_EQ(grandchild.m_repaints, 2);
    EXPECT_EQ(sheetChild.m_repaints, 2);
    EXPECT_EQ(stranger.m_repaints, 0);
    frame->SetDialogBusy(0);
    grandchild.DestroyWindow();
    child.DestroyWindow();
    stranger.DestroyWindow();
    app.Exit();
}

} // namespace

// A strike group that counts its own deletion.
class MainFrameCountedRaid : public CAirForce {
public:
    explicit MainFrameCountedRaid(int& deleted) : m_deleted(deleted) {}
    ~MainFrameCountedRaid() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST(MainFrameTest, AStrikeGroupStillInFlightGoesWithTheFrame) {
    int deleted = 0;
    {
        CMainFrame frame;
        frame.AirMission().m_pRaid = new MainFrameCountedRaid(deleted);
        EXPECT_EQ(0, deleted);
    }
    EXPECT_EQ(1, deleted);
}

TEST(MainFrameTest, TraceLinesBeforeTheMainWindowExistsGoToStandardError) {
    {
        CMainFrame frame;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(DebugTrace(3, "early", "start"), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[trace 3 start] early\n");
    }
    // The frame gave the channel back as it went.
    ::testing::internal::CaptureStderr();
    DebugTrace(4, "late");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[trace 4] late\n");
}
