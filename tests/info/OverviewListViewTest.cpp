// The overview list pattern in the running program, on a small list of four pages: where the
// control lies and how its columns and rows are measured, the page buttons with their hover and
// the page keys, the rows drawn cell by cell, and a row's sheet opened by a click or Enter.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/CheckFlags.h"
#include "info/InfoFrame.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/OverviewListView.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace overview_list_view_test {

// Runs a small view derived from COverviewListView inside the started application and checks what
// the base class makes of its style, columns and rows. The fixture registers that view under
// PopupKind::StockList before the start, so opening that popup builds it, and puts the previous
// registration back after the exit. Tests send keys and clicks through the application's harness,
// pump until idle and then read the list control, the view or single pixels. The view's Esc
// behaviour is a static flag, so it has to be set before Open.
constexpr UINT kSampleListId = 1260;

// Each entry gives the header, the width in half digit cells, extra pixels and the text alignment.
// "左" with 12 half cells is 6 digit cells wide, "中" with 21 is 10 cells plus w / 2, and "甲" with
// 10 and 1 is 5 cells plus one pixel.
constexpr OverviewColumn kSamplePage0[] = {{"左", 12, 0, DT_LEFT}, {"右", 16, 0, DT_RIGHT}};
constexpr OverviewColumn kSamplePage1[] = {{"中", 21, 0, DT_CENTER}};
constexpr OverviewColumn kSamplePage2[] = {{"甲", 10, 1, DT_LEFT}, {"乙", 10, 0, DT_LEFT}, {"丙", 10, 0, DT_LEFT}};
constexpr OverviewColumn kSamplePage3[] = {{"末", 8, 0, DT_RIGHT}};

// Four pages on the aircraft overview's switch picture, three rows; Esc in the list closes the
// frame unless the test says otherwise.
class CSampleOverviewView : public COverviewListView {
    DECLARE_DYNCREATE(CSampleOverviewView)
public:
    // Static because the view is created through its runtime class, which leaves a test no chance
    // to pass a value in. All instances share it, so the fixture resets it before and after each
    // test.
    static inline bool s_escapeCloses = true;
    // Rows handed to OpenRowSheet, in order and with repeats, so a test can tell a second opening
    // from none.
    std::vector<int> m_opened;

protected:
    // Returns a reference, so both variants are function statics that outlive the call. The second
    // is a copy of the first with only escapeKeyCloses changed; which one is returned is decided
    // anew on each call.
    const OverviewListStyle& GetListStyle() const override {
        static const OverviewListStyle closing{.controlId = kSampleListId,
                                               .firstHeader = "名前",
                                               .firstHalfCells = 26,
                                               .switchPicture = "switch3.bmp",
                                               .pageCount = 4,
                                               .placement = OverviewListPlacement::BelowButtons,
                                               .rightEnd = OverviewRightEnd::HalfCellIn,
                                               .escapeKeyCloses = true,
                                               .escapeCharCloses = false,
                                               .buttonGaps = {}};
        static const OverviewListStyle staying = [] {
            OverviewListStyle style = closing;
            style.escapeKeyCloses = false;
            return style;
        }();
        return s_escapeCloses ? closing : staying;
    }
    // The spans point at arrays of static storage and stay valid after the return. Page 3 is
    // served by the default branch, so any other number would get its columns too.
    std::span<const OverviewColumn> GetPageColumns(int page) const override {
        switch (page) {
        case 0:
            return kSamplePage0;
        case 1:
            return kSamplePage1;
        case 2:
            return kSamplePage2;
        default:
            return kSamplePage3;
        }
    }
    void FillRows() override {
        for (int row = 0; row < 3; ++row)
            AddRow(0);
    }
    // Column 0 is the name column, and the page's own columns count from 1. Numbers differ by row
    // and column but not by page: row 0, column 2 gives 8 * 1 + 2 = 10, and row 2, column 1 gives
    // 25. Only rows 0 to 2 have a name, which matches the three rows FillRows adds.
    void FormatCell(int row, int column, CString& text) const override {
        static const char* const names[] = {"一号", "二号", "三号"};
        if (column == 0)
            text = names[row];
        else
            text.Format("%d", 8 * (row + 1) + column);
    }
    // Records the row instead of opening a window, so the tests need no data sheet.
    void OpenRowSheet(int row) override { m_opened.push_back(row); }
};
// Supplies the runtime class that SetUp registers; creation through it needs the default
// constructor.
IMPLEMENT_DYNCREATE(CSampleOverviewView, COverviewListView)

class OverviewListViewTest : public ::testing::Test {
protected:
    // The old registration is saved before the first assertion, because googletest runs TearDown
    // even when SetUp fails fatally and TearDown installs whatever m_saved holds.
    void SetUp() override {
        CSampleOverviewView::s_escapeCloses = true;
        m_saved = CPopupFrameKinds::Install(PopupKind::StockList, {});
        ASSERT_TRUE(InstallInfoView(PopupKind::StockList, RUNTIME_CLASS(CSampleOverviewView), nullptr, nullptr));
        app.LinkBuiltFiles({"switch3.bmp"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        // Forgotten here and again in TearDown, so that no test depends on a window place left by
        // another one.
        ForgetInfoFramePlaces();
    }
    // The application ends first, while the sample view is still registered; only then does the
    // previous registration return.
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        CPopupFrameKinds::Install(PopupKind::StockList, m_saved);
        CSampleOverviewView::s_escapeCloses = true;
    }
    // The pump lets the new window settle before it is looked up. The result is null if no popup
    // came up or its pane is of another class, so callers assert on it first.
    CSampleOverviewView* Open() {
        CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::StockList, nullptr);
        Pump();
        return View();
    }
    // Looks the pane up afresh through the main frame's slot, so a closed popup gives null rather
    // than an old pointer.
    CSampleOverviewView* View() const {
        CFrameWnd* popup = frame->m_pStockListFrame;
        return popup ? dynamic_cast<CSampleOverviewView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    void Pump() { app.H().PumpUntilIdle(); }
    // Control goes down before the key and up after it, so the key arrives as a combination and
    // later plain keys are not affected.
    void CtrlKey(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        Pump();
    }
    static std::vector<CString> Headers(CListCtrl& list) {
        std::vector<CString> headers;
        char buffer[64];
        LVCOLUMN column;
        column.mask = LVCF_TEXT;
        column.pszText = buffer;
        column.cchTextMax = sizeof buffer;
        // GetColumn fails past the last column, which ends the loop. The same structure and buffer
        // serve each round, so the text is copied out before the next call.
        for (int i = 0; list.GetColumn(i, &column); ++i)
            headers.emplace_back(buffer);
        return headers;
    }
    // The right-most pixel of the row's band between from and to that is not the black fill, or -1.
    int RightmostInk(CSampleOverviewView* view, int row, int from, int to) {
        CRect bounds;
        view->GetList().GetItemRect(row, &bounds, LVIR_BOUNDS);
        for (int x = to - 1; x >= from; --x)
            for (int y = bounds.top; y < bounds.bottom; ++y)
                if (app.H().ClientPixel(&view->GetList(), CPoint(x, y)) != 0) return x;
        return -1;
    }

    AppStart app;
    // Null until SetUp has started the application.
    CMainFrame* frame = nullptr;
    PopupFrameClasses m_saved;
};

TEST_F(OverviewListViewTest, TheListLiesBelowTheButtonsAndItsColumnsAndRowsAreMeasuredInDigitCells) {
    CSampleOverviewView* view = Open();
    ASSERT_NE(view, nullptr);
    CSize cell;
    // The cell is measured here independently of the view, and the expected widths and row height
    // below are built on it.
    MeasureZeroDigit(view, &FontGothic12, cell);
    EXPECT_EQ(view->GetDigitCell(), cell);
    CRect client;
    view->GetClientRect(&client);
    CRect placed;
    view->GetList().GetWindowRect(&placed);
    view->ScreenToClient(&placed);
    const int cx = GetSystemMetrics(SM_CXEDGE);
    const int cy = GetSystemMetrics(SM_CYEDGE);
    // The list starts 5 pixels in and 30 down. Taking off 10 and 35 besides the two edge widths
    // leaves its right and bottom sides 5 pixels plus those edges short of the client area.
    EXPECT_EQ(placed, CRect(CPoint(5, 30), CSize(client.Width() - 2 * cx - 10, client.Height() - 2 * cy - 35)));
    CListCtrl& list = view->GetList();
    EXPECT_EQ(Headers(list), (std::vector<CString>{"名前", "左", "右"}));
    // The first column's 26 half cells make 13 cells; it stands before the columns of whichever
    // page is shown.
    EXPECT_EQ(list.GetColumnWidth(0), 13 * cell.cx);
    EXPECT_EQ(list.GetColumnWidth(1), 6 * cell.cx);
    EXPECT_EQ(list.GetColumnWidth(2), 8 * cell.cx);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.Height(), cell.cy + 4);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_TRUE(static_cast<CInfoFrame*>(frame->m_pStockListFrame)->IsTrackingPlace()) << "placement reported";
    EXPECT_EQ(CWnd::GetFocus(), &list);
    // Buttons are 94 by 25 pixels with a gap of 3, so each starts 97 after the one before: 6, 103,
    // 200, 297.
    const CRect buttons[] = {{6, 2, 100, 27}, {103, 2, 197, 27}, {200, 2, 294, 27}, {297, 2, 391, 27}};
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(view->GetButtonRect(button), buttons[button]) << button;
}

// Ctrl+Page Up from the first page goes round to the last, Ctrl+Page Down from the last to the
// first; each shows the page's columns, with half cells and extra pixels in their widths.
TEST_F(OverviewListViewTest, ThePageKeysGoRoundTheFourPages) {
    CSampleOverviewView* view = Open();
    ASSERT_NE(view, nullptr);
    const int w = view->GetDigitCell().cx;
    // The steps build on one another: from page 0 they go to 3, 2, 3, 0 and 1. Reordering them
    // changes the expected pages. firstWidth belongs to list column 1, the page's first column
    // after the names.
    const struct {
        UINT key;
        int page;
        std::vector<CString> headers;
        int firstWidth;
    } steps[] = {
        {VK_PRIOR, 3, {"名前", "末"}, 4 * w},         {VK_PRIOR, 2, {"名前", "甲", "乙", "丙"}, 5 * w + 1},
        {VK_NEXT, 3, {"名前", "末"}, 4 * w},          {VK_NEXT, 0, {"名前", "左", "右"}, 6 * w},
        {VK_NEXT, 1, {"名前", "中"}, 10 * w + w / 2},
    };
    for (const auto& step : steps) {
        CtrlKey(step.key);
        EXPECT_EQ(view->CurrentPageShown(), step.page);
        EXPECT_EQ(Headers(view->GetList()), step.headers);
        EXPECT_EQ(view->GetList().GetColumnWidth(1), step.firstWidth) << step.page;
    }
    app.H().Key(VK_NEXT);
    Pump();
    EXPECT_EQ(view->CurrentPageShown(), 1) << "Page Down alone pages nothing";
}

// A button lights up under the pointer and goes dark when the pointer moves on, also onto the
// list; the current page's button never lights up; a click on a lit button shows its page.
TEST_F(OverviewListViewTest, TheButtonsHoverExceptTheCurrentPagesAndAClickShowsThePage) {
    CSampleOverviewView* view = Open();
    ASSERT_NE(view, nullptr);
    auto centre = [&](int button) { return view->GetButtonRect(button).CenterPoint(); };
    // The buttons' images: the selected one at y 50, the hover one at y 25 of the picture.
    const std::uint32_t normal = app.H().ClientPixel(view, centre(2));
    // Sampled before the pointer moves, as the reference for the comparisons after the click.
    const std::uint32_t firstSelected = app.H().ClientPixel(view, centre(0));
    const std::uint32_t lastNormal = app.H().ClientPixel(view, centre(3));
    app.H().MoveMouse(view, centre(0));
    Pump();
    EXPECT_FALSE(view->IsButtonHovered(0)) << "the current page";
    app.H().MoveMouse(view, centre(2));
    Pump();
    EXPECT_TRUE(view->IsButtonHovered(2));
    const std::uint32_t hover = app.H().ClientPixel(view, centre(2));
    EXPECT_NE(hover, normal);
    // In view coordinates this point is below y 30, inside the list, so the move reaches the child
    // window and not the view.
    app.H().MoveMouse(view, CPoint(200, 150));
    Pump();
    EXPECT_FALSE(view->IsButtonHovered(2)) << "the list passes the move on";
    EXPECT_EQ(app.H().ClientPixel(view, centre(2)), normal);

    app.H().Click(view, centre(1));
    Pump();
    EXPECT_EQ(view->CurrentPageShown(), 1);
    EXPECT_FALSE(view->IsButtonHovered(1));
    EXPECT_EQ(Headers(view->GetList()), (std::vector<CString>{"名前", "中"}));
    const std::uint32_t selected = app.H().ClientPixel(view, centre(1));
    EXPECT_NE(selected, hover);
    EXPECT_NE(app.H().ClientPixel(view, centre(0)), firstSelected) << "the old page's button is normal again";
    EXPECT_EQ(app.H().ClientPixel(view, centre(3)), lastNormal);
    // Three pixels to the side is still inside button 1, so this is a real move over the button
    // that has just become current.
    app.H().MoveMouse(view, centre(1) + CSize(3, 0));
    Pump();
    EXPECT_FALSE(view->IsButtonHovered(1));
    EXPECT_EQ(app.H().ClientPixel(view, centre(1)), selected);
}

// Rows are white on black, the selected one green; a right-aligned cell ends half a digit cell
// before its column's edge, and a column dragged wider moves the cells after it.
TEST_F(OverviewListViewTest, RowsAreDrawnCellByCellInTheColumnsAsTheyAreNow) {
    CSampleOverviewView* view = Open();
    ASSERT_NE(view, nullptr);
    CListCtrl& list = view->GetList();
    const int w = view->GetDigitCell().cx;
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Pump();
    // Collects the distinct colours other than black in the name column, 13 cells wide, in the
    // order met. Expecting a single entry also rules out blended edge pixels in the text.
    auto inkColours = [&](int row) {
        CRect bounds;
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        std::vector<std::uint32_t> colours;
        for (int x = bounds.left; x < bounds.left + 13 * w; ++x)
            for (int y = bounds.top; y < bounds.bottom; ++y) {
                const std::uint32_t pixel = app.H().ClientPixel(&list, CPoint(x, y));
                if (pixel != 0 && std::find(colours.begin(), colours.end(), pixel) == colours.end())
                    colours.push_back(pixel);
            }
        return colours;
    };
    EXPECT_EQ(inkColours(0), std::vector<std::uint32_t>{0xFFFFFF});
    EXPECT_EQ(inkColours(1), std::vector<std::uint32_t>{0x00FF00});

    // Column 2 ("右") spans 19 to 27 cells: its text "18" ends within the half cell before 27.
    int edge = 27 * w;
    // The name column's 13 cells and the 6 of "左" put the start at 19. The two checks place the
    // last digit's ink within one cell left of the half-cell margin, which also catches text drawn
    // too far left.
    int ink = RightmostInk(view, 0, 19 * w, edge);
    EXPECT_LT(ink, edge - w / 2);
    EXPECT_GE(ink, edge - w / 2 - w);
    // Widening column 1 from 6 to 10 cells shifts column 2 by 4, from 19–27 to 23–31, while its
    // own width stays 8.
    list.SetColumnWidth(1, 10 * w);
    Pump();
    edge = 31 * w;
    ink = RightmostInk(view, 0, 23 * w, edge);
    EXPECT_LT(ink, edge - w / 2);
    EXPECT_GE(ink, edge - w / 2 - w);
}

TEST_F(OverviewListViewTest, AClickOrEnterOpensTheRowsSheetAndEmptySpaceOpensNothing) {
    CSampleOverviewView* view = Open();
    ASSERT_NE(view, nullptr);
    CListCtrl& list = view->GetList();
    CRect row;
    list.GetItemRect(2, &row, LVIR_BOUNDS);
    app.H().Click(&list, row.CenterPoint());
    Pump();
    EXPECT_EQ(view->m_opened, std::vector<int>{2});
    // More than three row heights below row 2, the last one, so the click hits the list but no
    // item.
    app.H().Click(&list, CPoint(row.CenterPoint().x, row.bottom + 3 * row.Height()));
    Pump();
    EXPECT_EQ(view->m_opened, std::vector<int>{2}) << "below the last row";
    // Index -1 addresses all items, and the mask limits the change to the selection bit. A focused
    // row keeps its focus, so this shows that Enter goes by the selection.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    app.H().Key(VK_RETURN);
    Pump();
    EXPECT_EQ(view->m_opened, std::vector<int>{2}) << "Enter without a selection";
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    app.H().Key(VK_RETURN);
    Pump();
    EXPECT_EQ(view->m_opened, (std::vector<int>{2, 0}));
}

TEST_F(OverviewListViewTest, EscInTheListClosesOnlyAListThatAsksForItAndARightClickOnlyWithTheFlag) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes);
        // Set before Open so the new view has the wanted style from the start. The second round
        // leaves it false, and the right-click rounds below run with that value.
        CSampleOverviewView::s_escapeCloses = closes;
        ASSERT_NE(Open(), nullptr);
        app.H().Key(VK_ESCAPE);
        Pump();
        EXPECT_EQ(frame->m_pStockListFrame == nullptr, closes);
        // The round in which Esc does not close leaves the popup open; closing it by hand lets the
        // next Open start without one.
        if (frame->m_pStockListFrame) frame->m_pStockListFrame->SendMessage(WM_CLOSE);
        Pump();
    }
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // Lives for one round and is declared before Open, so the flag holds from the opening to
        // the closing of the popup.
        ScopedCheckFlag rightClick(RIGHTCLICK, flag ? 1 : 0);
        CSampleOverviewView* view = Open();
        ASSERT_NE(view, nullptr);
        // Right of the last button, which ends at 391, and above the list, which starts at y 30,
        // so the click lands on the view's bare area.
        app.H().RightClick(view, CPoint(400, 10));
        Pump();
        EXPECT_EQ(frame->m_pStockListFrame == nullptr, flag);
        if (frame->m_pStockListFrame) frame->m_pStockListFrame->SendMessage(WM_CLOSE);
        Pump();
    }
}

} // namespace overview_list_view_test
