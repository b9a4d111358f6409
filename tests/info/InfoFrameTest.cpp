// The information frames: where a kind opens (centred the first time, then where the user left
// it), how large it may be tracked, which kinds never remember their place, the rectangle the two
// force overviews share, and how the views close their frames.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "core/CheckFlags.h"
#include "info/InfoFrame.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/InfoViewHelpers.h"
#include "platform/FrameWnd.h"
#include "platform/MinMaxInfo.h"
#include "platform/View.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace info_frame_test {

class CSheetObject : public CObject {};

// A sheet as every information view behaves: centres its frame at its set-up and reports the
// placement done; closes the frame on Esc and (with the developer flag) on a right click.
class CPlacedSheetView : public CView, public IRefreshableSheet {
    DECLARE_DYNCREATE(CPlacedSheetView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        CView::OnInitialUpdate();
        if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
        GetParentFrame()->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        AddClientEdgeStyle(cs);
        return CView::PreCreateWindow(cs);
    }
    void RecomputeTexts() override { ++m_recomputes; }

    CObject* m_object = nullptr;
    int m_recomputes = 0;

protected:
    void OnContextMenu(CWnd* wnd, CPoint point) override { CloseFrameOnRightClick(*this, wnd, point); }
    void OnChar(UINT nChar, UINT, UINT) override { CloseFrameOnEscapeChar(*this, nChar); }
    BOOL OnEraseBkgnd(CDC*) override { return NoEraseBackground(); }
};
IMPLEMENT_DYNCREATE(CPlacedSheetView, CView)

void Prepare(CView* view, int, CObject* object) { static_cast<CPlacedSheetView*>(view)->m_object = object; }
void Show(CView* view, CObject* object) { static_cast<CPlacedSheetView*>(view)->m_object = object; }

class InfoFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        // A fresh program: no kind has been placed yet.
        ForgetInfoFramePlaces();
    }
    void TearDown() override {
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        app.Exit();
        ForgetInfoFramePlaces();
    }

    // The kind's frame with the test sheet as its view, for this test only.
    void UseSheet(PopupKind kind) {
        m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        ASSERT_TRUE(InstallInfoView(kind, RUNTIME_CLASS(CPlacedSheetView), &Prepare, &Show));
    }
    CFrameWnd* Open(PopupKind kind, CObject* object = nullptr) {
        CFrameWnd* opened = CPopupFrameKinds::OpenOrActivate(*frame, kind, object);
        app.H().PumpUntilIdle();
        return opened;
    }
    void Close(CFrameWnd* popup) {
        popup->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
    }
    static CRect WindowRect(const CWnd* wnd) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        return rect;
    }
    // The frame of the given size centred on the main window, but starting no higher than the
    // main window's client area: the caption and menu bar stay in sight.
    CRect Centred(CSize size) const {
        const CPoint centre = WindowRect(frame).CenterPoint();
        return CRect(CPoint(centre.x - size.cx / 2, std::max(centre.y - size.cy / 2, MainClientTop())), size);
    }
    // The top of the main window's client area, below its menu bar, on the screen.
    int MainClientTop() const {
        CRect client;
        frame->GetClientRect(&client);
        frame->ClientToScreen(&client);
        return client.top;
    }
    // The user drags the frame by its caption.
    void DragCaption(CWnd* popup, CSize by) {
        const CRect rect = WindowRect(popup);
        const CPoint grip(rect.left + 60, rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
        app.H().ButtonDown(grip);
        app.H().MoveMouse(grip + by);
        app.H().ButtonUp(grip + by);
        app.H().PumpUntilIdle();
    }
    static CPlacedSheetView* Sheet(CFrameWnd* popup) {
        return popup ? dynamic_cast<CPlacedSheetView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

// Window sizes with our metrics: the sizing frame 4, the view's edge 2, the caption 19.
TEST_F(InfoFrameTest, EachKindHasItsWindowSizeTrackingLimitsAndMaximiseBox) {
    const struct Case {
        PopupKind kind;
        CSize window;   // centred at this size; empty: the window system's first size
        CSize maxTrack; // empty: no limit
        CSize minTrack; // empty: no limit
        bool maximizeBox;
    } cases[] = {
        {PopupKind::AirData, {652, 561}, {652, 561}, {}, false},
        {PopupKind::BaseData, {652, 569}, {652, 569}, {}, false},
        {PopupKind::ClassData, {652, 478}, {652, 478}, {}, false},
        {PopupKind::ShipData, {652, 571}, {652, 571}, {}, false},
        {PopupKind::CorpsData, {652, 393}, {}, {}, true},
        {PopupKind::TFData, {660, 522}, {660, 522}, {}, true},
        {PopupKind::SFData, {660, 522}, {660, 522}, {}, true},
        {PopupKind::ClassList, {800, 519}, {800, 519}, {}, false},
        {PopupKind::AirPositionList, {800, 519}, {800, 519}, {}, false},
        {PopupKind::StockList, {800, 519}, {800, 519}, {}, false},
        {PopupKind::SFList, {800, 519}, {800, 519}, {}, false},
        {PopupKind::ClassSpec, {}, {}, {300, 300}, true},
        {PopupKind::AirSpec, {}, {}, {300, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CPopupFrameKinds::Info(c.kind).title);
        SCOPED_TRACE(static_cast<int>(c.kind));
        UseSheet(c.kind);
        CFrameWnd* popup = Open(c.kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ((popup->GetStyle() & WS_MAXIMIZEBOX) != 0, c.maximizeBox);
        if (c.window.cx) { EXPECT_EQ(WindowRect(popup), Centred(c.window)); }

        MINMAXINFO info;
        const CPoint untouched(5000, 5000);
        info.ptMaxTrackSize = untouched;
        info.ptMinTrackSize = CPoint(1, 1);
        popup->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMaxTrackSize, c.maxTrack.cx ? CPoint(c.maxTrack.cx, c.maxTrack.cy) : untouched);
        EXPECT_EQ(info.ptMinTrackSize, c.minTrack.cx ? CPoint(c.minTrack.cx, c.minTrack.cy) : CPoint(1, 1));
        Close(popup);
    }
}

TEST_F(InfoFrameTest, FirstOpeningIsCentredAndAReopeningComesBackWhereTheUserLeftIt) {
    UseSheet(PopupKind::AirData);
    CFrameWnd* sheet = Open(PopupKind::AirData);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(WindowRect(sheet), Centred({652, 561}));

    DragCaption(sheet, {-70, 40});
    // Shrunk by the user.
    sheet->SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    app.H().PumpUntilIdle();
    const CRect left = WindowRect(sheet);
    EXPECT_EQ(left, CRect(Centred({652, 561}).TopLeft() + CSize(-70, 40), CSize(500, 400)));
    Close(sheet);
    ASSERT_EQ(frame->m_pAirDataFrame, nullptr);

    sheet = Open(PopupKind::AirData);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(WindowRect(sheet), left) << "at the moved place, with the shrunk size";
    // Another kind was never placed: it opens centred.
    UseSheet(PopupKind::ClassData);
    EXPECT_EQ(WindowRect(Open(PopupKind::ClassData)), Centred({652, 478}));
}

// A sheet as tall as the ship sheet, opened over the main window, leaves the main window's caption
// and menu bar in sight: it starts where the client area starts.
TEST_F(InfoFrameTest, ATallSheetOpensBelowTheMenuBar) {
    UseSheet(PopupKind::ShipData);
    CFrameWnd* sheet = Open(PopupKind::ShipData);
    ASSERT_NE(sheet, nullptr);
    const int centredTop = WindowRect(frame).CenterPoint().y - 571 / 2;
    ASSERT_LT(centredTop, MainClientTop()) << "centred, it would cover the menu bar";
    EXPECT_EQ(WindowRect(sheet).top, MainClientTop());
    EXPECT_EQ(WindowRect(sheet).Size(), CSize(652, 571));
    EXPECT_EQ(WindowRect(sheet).CenterPoint().x, WindowRect(frame).CenterPoint().x);
}

// Nothing is recorded before the view reports its placement: a move then is forgotten.
TEST_F(InfoFrameTest, MovesBeforeThePlacementIsReportedAreNotRemembered) {
    UseSheet(PopupKind::ShipData);
    CFrameWnd* sheet = CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ShipData);
    ASSERT_NE(sheet, nullptr);
    auto* info = dynamic_cast<CInfoFrame*>(sheet);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsTrackingPlace()) << "the report is still queued";
    sheet->SetWindowPos(static_cast<const CWnd*>(nullptr), 3, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(CInfoFrame::IsPlaced(info->LastWindowRect()));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(info->IsTrackingPlace());
    EXPECT_EQ(info->LastWindowRect(), WindowRect(sheet));
}

TEST_F(InfoFrameTest, LandWeaponAndForceSheetsOpenCentredEveryTime) {
    const struct Case {
        PopupKind kind;
        CSize window;
    } cases[] = {{PopupKind::CorpsData, {652, 393}}, {PopupKind::TFData, {660, 522}}, {PopupKind::SFData, {660, 522}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        UseSheet(c.kind);
        CFrameWnd* sheet = Open(c.kind);
        ASSERT_NE(sheet, nullptr);
        DragCaption(sheet, {50, -30});
        EXPECT_EQ(WindowRect(sheet), Centred(c.window) + CPoint(50, -30));
        Close(sheet);
        EXPECT_EQ(WindowRect(Open(c.kind)), Centred(c.window));
    }
    auto* subs = dynamic_cast<CForceDataFrame*>(frame->m_pSFDataFrame);
    auto* fleet = dynamic_cast<CForceDataFrame*>(frame->m_pTFDataFrame);
    ASSERT_NE(subs, nullptr);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(subs->m_nMode, 1);
    EXPECT_EQ(fleet->m_nMode, 0);
}

TEST_F(InfoFrameTest, FleetAndSubmarineOverviewsShareOneRectangle) {
    UseSheet(PopupKind::TFList);
    UseSheet(PopupKind::SFList);
    CFrameWnd* fleets = Open(PopupKind::TFList);
    ASSERT_NE(fleets, nullptr);
    EXPECT_EQ(WindowRect(fleets), Centred({800, 519}));
    DragCaption(fleets, {-100, -60});
    const CRect moved = WindowRect(fleets);
    Close(fleets);

    CFrameWnd* subs = Open(PopupKind::SFList);
    ASSERT_NE(subs, nullptr);
    EXPECT_EQ(WindowRect(subs), moved) << "where the fleet overview was left";
    // A kind of another class keeps its own.
    UseSheet(PopupKind::ShipList);
    EXPECT_EQ(WindowRect(Open(PopupKind::ShipList)), Centred({800, 519}));
}

TEST_F(InfoFrameTest, AnotherObjectKeepsThePlaceAndSize) {
    UseSheet(PopupKind::AirData);
    CSheetObject first;
    CSheetObject second;
    CFrameWnd* sheet = Open(PopupKind::AirData, &first);
    ASSERT_NE(sheet, nullptr);
    DragCaption(sheet, {30, 30});
    sheet->SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 420, 300, SWP_NOMOVE | SWP_NOZORDER);
    app.H().PumpUntilIdle();
    const CRect before = WindowRect(sheet);

    EXPECT_EQ(Open(PopupKind::AirData, &second), sheet);
    EXPECT_EQ(Sheet(sheet)->m_object, &second);
    EXPECT_EQ(WindowRect(sheet), before);
}

TEST_F(InfoFrameTest, RightClickClosesOnlyWithTheFlagAndOnlyInsideTheView) {
    const struct Case {
        const char* name;
        int flag;
        bool keyboard;
        bool closes;
    } cases[] = {
        {"flag off, click inside", 0, false, false},
        {"flag on, click inside", 1, false, true},
        {"flag on, menu key", 1, true, false},
    };
    UseSheet(PopupKind::BaseList);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedCheckFlag flag(RIGHTCLICK, c.flag);
        CFrameWnd* list = Open(PopupKind::BaseList);
        ASSERT_NE(list, nullptr);
        CPlacedSheetView* view = Sheet(list);
        ASSERT_NE(view, nullptr);
        if (c.keyboard) {
            view->SetFocus();
            app.H().Key(VK_APPS);
        } else {
            app.H().RightClick(view, CPoint(200, 150));
        }
        app.H().PumpUntilIdle();
        EXPECT_EQ(frame->m_pBaseListFrame == nullptr, c.closes);
        if (frame->m_pBaseListFrame) Close(frame->m_pBaseListFrame);
    }
}

TEST_F(InfoFrameTest, EscClosesTheSheetThatAsksForIt) {
    UseSheet(PopupKind::ClassData);
    CFrameWnd* sheet = Open(PopupKind::ClassData);
    ASSERT_NE(sheet, nullptr);
    Sheet(sheet)->SetFocus();
    app.H().Key('A');
    app.H().PumpUntilIdle();
    ASSERT_EQ(frame->m_pClassDataFrame, sheet) << "other keys do nothing";
    app.H().Key(VK_ESCAPE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pClassDataFrame, nullptr);
}

TEST_F(InfoFrameTest, TheBaseAndForceSheetsRecomputeWhenActivatedOrLeft) {
    UseSheet(PopupKind::BaseData);
    UseSheet(PopupKind::AirData);
    CFrameWnd* base = Open(PopupKind::BaseData);
    CFrameWnd* air = Open(PopupKind::AirData);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(air, nullptr);
    const int baseBefore = Sheet(base)->m_recomputes;
    const int airBefore = Sheet(air)->m_recomputes;
    base->ActivateFrame();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Sheet(base)->m_recomputes, baseBefore + 1) << "activated";
    air->ActivateFrame();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Sheet(base)->m_recomputes, baseBefore + 2) << "left";
    EXPECT_EQ(Sheet(air)->m_recomputes, airBefore) << "the aircraft sheet has no such handler";
}

TEST_F(InfoFrameTest, TheHistorySheetsAndTheAircraftSheetOpenAtProgramStartAndEveryInformationKindHasItsFrame) {
    // Undo whatever another test installed: what the program's start installs.
    for (PopupKind kind : {PopupKind::AirSpec, PopupKind::ClassSpec, PopupKind::TankSpec, PopupKind::AirData,
                           PopupKind::AirPositionList, PopupKind::ShipData, PopupKind::StockList})
        m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
    InstallInfoFrames();
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::AirSpec));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::ClassSpec));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::TankSpec));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::ShipData));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::AirData));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::AirPositionList));
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::StockList));
    // A kind whose classes are taken out opens nothing.
    CPopupFrameKinds::Install(PopupKind::AirPositionList, {});
    EXPECT_FALSE(CPopupFrameKinds::IsAvailable(PopupKind::AirPositionList));
    EXPECT_EQ(Open(PopupKind::AirPositionList), nullptr);

    EXPECT_EQ(GetInfoFrameClass(PopupKind::TFList), GetInfoFrameClass(PopupKind::SFList));
    EXPECT_EQ(GetInfoFrameClass(PopupKind::TFData), GetInfoFrameClass(PopupKind::SFData));
    EXPECT_EQ(GetInfoFrameClass(PopupKind::ClassSpec), RUNTIME_CLASS(CClassSpecFrame));
    EXPECT_EQ(GetInfoFrameClass(PopupKind::CheckFlag), nullptr);
    EXPECT_FALSE(InstallInfoView(PopupKind::BaseEdit, RUNTIME_CLASS(CPlacedSheetView), nullptr, nullptr));
}

} // namespace info_frame_test
