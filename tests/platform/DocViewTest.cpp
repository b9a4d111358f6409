/*
 * Checks how an application, a document template, a frame, a document and its views create, notify
 * and delete one another on a headless display. The ledger and chart classes append a line to the
 * vector behind g_log when the framework calls them, so a test can compare the order of calls as
 * plain strings. Every test starts from OpenNew, directly or through ScrollViewTest, and those
 * interested in one later action clear the log first. The scroll tests add a second frame on the
 * same document and look at pixels and scroll positions instead of the log.
 */
#include <gtest/gtest.h>

#include "platform/DC.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FrameWnd.h"
#include "platform/HeadlessHarness.h"
#include "platform/ScrollView.h"
#include "platform/SurfaceColor.h"
#include "platform/View.h"

namespace docview_test {

// The framework creates documents and views from their runtime classes, with no constructor
// arguments, so they reach the running test's log through this global. While it is null, Note
// drops its text.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class CLedgerDoc : public CDocument {
    DECLARE_DYNCREATE(CLedgerDoc)
public:
    CLedgerDoc() { Note("doc:new"); }
    ~CLedgerDoc() override { Note("doc:deleted"); }
    BOOL OnNewDocument() override {
        Note("doc:OnNewDocument");
        return CDocument::OnNewDocument();
    }
};

class CLedgerView : public CView {
    DECLARE_DYNCREATE(CLedgerView)
public:
    void OnDraw(CDC* dc) override {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(client, RGB(0, 128, 255));
    }
    void OnInitialUpdate() override {
        Note("view:OnInitialUpdate");
        CView::OnInitialUpdate();
    }
    // The base class is not called, so an update leaves a log line and nothing else; in MFC the
    // base version would also invalidate the view.
    void OnUpdate(CView*, LPARAM hint, CObject*) override { Note("view:OnUpdate " + std::to_string(hint)); }
    void OnActivateView(BOOL activate, CView* a, CView* d) override {
        Note(std::string("view:OnActivateView ") + (activate ? "1" : "0"));
        CView::OnActivateView(activate, a, d);
    }
};

class CLedgerFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CLedgerFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        // The game's main frame: fixed size from the metrics, no sizing border, no document title.
        cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        // The first test expects an 800 x 519 view in this 810 x 567 frame: borders, caption and
        // menu bar take 10 pixels of the width and 48 of the height. Changing the size or the
        // style moves those numbers.
        cs.cx = 810;
        cs.cy = 567;
        cs.x = 107;
        cs.y = 84;
        return CFrameWnd::PreCreateWindow(cs);
    }
};

// The second argument must be the direct base class, because IsKindOf climbs this chain.
IMPLEMENT_DYNCREATE(CLedgerDoc, CDocument)
IMPLEMENT_DYNCREATE(CLedgerView, CView)
IMPLEMENT_DYNCREATE(CLedgerFrame, CFrameWnd)

// A second view for switching, and a scroll view.
class CChartView : public CView {
    DECLARE_DYNCREATE(CChartView)
public:
    // Paints nothing; the log line shows when the view was asked to draw.
    void OnDraw(CDC*) override { Note("chart:OnDraw"); }
    void OnActivateView(BOOL activate, CView* a, CView* d) override {
        Note(std::string("chart:OnActivateView ") + (activate ? "1" : "0"));
        CView::OnActivateView(activate, a, d);
    }
};
IMPLEMENT_DYNCREATE(CChartView, CView)

class CMapScrollView : public CScrollView {
    DECLARE_DYNCREATE(CMapScrollView)
public:
    void OnDraw(CDC* dc) override {
        // Document coordinates: a marker row at y = 100 and a column at x = 300.
        dc->FillSolidRect(CRect(0, 100, 1000, 101), RGB(255, 0, 0));
        dc->FillSolidRect(CRect(300, 0, 301, 1000), RGB(0, 255, 0));
    }
    // TRUE says the background is dealt with, so pixels outside the two markers keep whatever was
    // there before. Checks should therefore look for the marker colours and assume nothing about
    // the rest.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CMapScrollView, CScrollView)

} // namespace docview_test

namespace {

using namespace docview_test;

class DocViewTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so anything noted while the harness was being
    // built is dropped.
    DocViewTest() { g_log = &log; }
    ~DocViewTest() override {
        // The harness goes while g_log still points at a live vector, so documents deleted with it
        // can still write their notes.
        h.reset();
        g_log = nullptr;
    }
    CFrameWnd* MainFrame() { return static_cast<CFrameWnd*>(h->App().m_pMainWnd); }
    // Registers the ledger template and starts the application as if from its command line.
    // Returns the active view, or null if no main frame came up.
    CView* OpenNew() {
        h->App().AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CLedgerDoc), RUNTIME_CLASS(CLedgerFrame),
                                                       RUNTIME_CLASS(CLedgerView)));
        CCommandLineInfo info;
        h->App().ParseCommandLine(info);
        // A fresh CCommandLineInfo asks for a new file, so without arguments this makes the
        // document, frame and view. EXPECT_TRUE is used because an ASSERT_ macro cannot return
        // from a function with a result.
        EXPECT_TRUE(h->App().ProcessShellCommand(info));
        h->PumpUntilIdle();
        return MainFrame() ? MainFrame()->GetActiveView() : nullptr;
    }

    std::vector<std::string> log;
    std::unique_ptr<CHeadlessHarness> h = std::make_unique<CHeadlessHarness>();
};

TEST_F(DocViewTest, AnEmptyCommandLineMakesDocumentFrameAndView) {
    CView* view = OpenNew();
    ASSERT_NE(MainFrame(), nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CLedgerView)));
    EXPECT_TRUE(view->GetDocument()->IsKindOf(RUNTIME_CLASS(CLedgerDoc)));
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(view->GetParentFrame(), MainFrame());
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), MainFrame());
    EXPECT_EQ(CWnd::GetFocus(), view);
    EXPECT_TRUE(MainFrame()->HasMenuBar());
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 800, 519));
    // The update with hint 0 comes out of the base class's OnInitialUpdate, and activation follows
    // once the view is initialised.
    EXPECT_EQ(log, (std::vector<std::string>{"doc:new", "doc:OnNewDocument", "view:OnInitialUpdate", "view:OnUpdate 0",
                                             "view:OnActivateView 1"}));
    // The view painted its whole client area.
    CPoint corner = h->ToScreen(view, CPoint(799, 518));
    // A client rectangle excludes its right and bottom edges, so (799, 518) is the last pixel of
    // 800 x 519.
    EXPECT_EQ(h->CanvasPixel(corner), ToSurfaceColor(RGB(0, 128, 255)));
}

TEST_F(DocViewTest, ClosingTheMainFrameDeletesTheDocumentAndQuits) {
    OpenNew();
    log.clear();
    // Posted, not sent, so the close happens inside the pump. The frame and view are gone
    // afterwards and earlier pointers to them must not be used.
    MainFrame()->PostMessage(WM_CLOSE);
    h->PumpUntilIdle();
    EXPECT_EQ(h->App().m_pMainWnd, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"doc:deleted"});
    EXPECT_TRUE(h->QuitReceived());
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSender) {
    CView* view = OpenNew();
    log.clear();
    view->GetDocument()->UpdateAllViews(nullptr, 45);
    // The sender is the document's sole view, so hint 46 reaches nobody.
    view->GetDocument()->UpdateAllViews(view, 46);
    EXPECT_EQ(log, std::vector<std::string>{"view:OnUpdate 45"});
}

TEST_F(DocViewTest, SwitchingTheActiveViewNotifiesBothAndMovesThePane) {
    CView* ledger = OpenNew();
    CFrameWnd* frame = MainFrame();
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CChartView);
    context.m_pCurrentDoc = ledger->GetDocument();
    auto* chart = static_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(ledger->GetDocument()->GetViews().size(), 2u);
    log.clear();
    // The game's switch: swap pane ids, hide one, show the other, lay out, activate.
    ledger->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
    // Layout gives the client area to the window with the first pane id, so the ids have to be
    // swapped before RecalcLayout.
    chart->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    ledger->ShowWindow(SW_HIDE);
    chart->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    frame->SetActiveView(chart);
    h->PumpUntilIdle();
    // The old view is told before the new one; the drawing comes last because painting waits for
    // the pump.
    EXPECT_EQ(log, (std::vector<std::string>{"view:OnActivateView 0", "chart:OnActivateView 1", "chart:OnDraw"}));
    EXPECT_EQ(CWnd::GetFocus(), chart);
    CRect client;
    chart->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(800, 519));
    log.clear();
    // FALSE switches the frame's active view without calling OnActivateView on either view.
    frame->SetActiveView(ledger, FALSE);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frame->GetActiveView(), ledger);
}

TEST_F(DocViewTest, APopUpFrameWithAContextGetsItsViewOnTheSameDocument) {
    CView* ledger = OpenNew();
    auto* popup = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CMapScrollView);
    context.m_pCurrentDoc = ledger->GetDocument();
    // The context makes Create build the view as the frame's first pane and attach it to the
    // existing document.
    ASSERT_TRUE(popup->Create(nullptr, "航空機データ", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                              &context));
    auto* view = dynamic_cast<CMapScrollView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    popup->InitialUpdateFrame(ledger->GetDocument(), TRUE);
    EXPECT_EQ(popup->GetActiveView(), view);
    EXPECT_EQ(CWnd::GetActiveWindow(), popup);
    popup->DestroyWindow(); // frame and view delete themselves
    EXPECT_EQ(ledger->GetDocument()->GetViews().size(), 1u);
}

class ScrollViewTest : public DocViewTest {
protected:
    ScrollViewTest() {
        CView* ledger = OpenNew();
        frame = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CMapScrollView);
        context.m_pCurrentDoc = ledger->GetDocument();
        frame->Create(nullptr, "map", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 250), nullptr, nullptr, 0, &context);
        view = static_cast<CMapScrollView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        // The sizes have to be known before the first update and paint. A step is 10 and a page
        // 100 in both directions, and 1000 x 1000 does not fit a 300 x 250 frame, so both bars
        // appear.
        view->SetScrollSizes(MM_TEXT, CSize(1000, 1000), CSize(100, 100), CSize(10, 10));
        frame->InitialUpdateFrame(ledger->GetDocument(), TRUE);
        h->PumpUntilIdle();
    }
    std::uint32_t ViewPixel(int x, int y) { return h->ClientPixel(view, CPoint(x, y)); }
    CFrameWnd* frame = nullptr;
    CMapScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, BarsAppearAndTheDrawingFollowsThePosition) {
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);
    EXPECT_EQ(ViewPixel(0, 100), ToSurfaceColor(RGB(255, 0, 0)));
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    h->PumpUntilIdle();
    // One line of 10 and one page of 100.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 110));
    // The marker row went up out of sight; the strip that came into view is not erased.
    for (int y : {0, 100, 200})
        EXPECT_NE(ViewPixel(0, y), ToSurfaceColor(RGB(255, 0, 0))) << y;
    view->ScrollToPosition(CPoint(250, 100));
    h->PumpUntilIdle();
    // At position (250, 100) document row 100 lands on client row 0 and document column 300 on
    // client column 50.
    EXPECT_EQ(ViewPixel(0, 0), ToSurfaceColor(RGB(255, 0, 0)));
    EXPECT_EQ(ViewPixel(50, 5), ToSurfaceColor(RGB(0, 255, 0)));
}

TEST_F(ScrollViewTest, ClickingTheBarsArrowsAndDraggingTheThumbScroll) {
    CRect window;
    view->GetWindowRect(&window);
    FrameLayout layout = ComputeFrameLayout(window.Size(), view->GetStyle(), view->GetExStyle(), false);
    // The layout is relative to the window's own corner, so the screen position of that corner is
    // added; 4 pixels above the bar's bottom lies inside the arrow.
    CPoint downArrow = window.TopLeft() + CSize(layout.vscroll.CenterPoint().x, layout.vscroll.bottom - 4);
    h->Click(downArrow);
    EXPECT_EQ(view->GetScrollPosition().y, 10);
    // The thumb starts near the top of the shaft; drag it to the bottom.
    CRect bar = layout.vscroll + window.TopLeft();
    SCROLLINFO info;
    // Read after the click, since the thumb has already moved with the position.
    view->GetScrollInfo(SB_VERT, &info);
    ScrollBarParts parts = ComputeScrollBarParts(bar, true, info);
    CPoint grab = parts.thumb.CenterPoint();
    h->ButtonDown(grab);
    // 1000 pixels is far beyond the shaft, so the position has to stop at the scroll limit.
    h->MoveMouse(grab + CSize(0, 1000));
    h->ButtonUp(grab + CSize(0, 1000));
    EXPECT_EQ(view->GetScrollPosition().y, view->GetScrollLimit(SB_VERT));
}

} // namespace
