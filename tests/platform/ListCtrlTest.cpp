// The report-view list control: columns and cells, row rectangles, selection and focus with their
// notifications, column clicks and sorting, scrolling, hit tests, keys, the mouse, owner-drawn
// rows and the colours of a selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/ListCtrl.h"
#include "platform/NonClientPainter.h"
#include "platform/SurfaceColor.h"
#include "tests/platform/CommonControlTestSupport.h"
#include "tests/support/Printers.h"

namespace {

using cctest::CNotifyParent;
using Lines = std::vector<std::string>;

// Also expected back as CtlID in the requests to draw owner-drawn rows, so it identifies the
// control there as well as at its creation.
constexpr UINT kListId = 1261;
// The usual style of these tests. Those that need multiple selection or a selection hidden without
// the focus take one flag out of it.
constexpr DWORD kReport = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

struct ColumnSpec {
    const char* title;
    int width;
    int format;
};
// The widths put the column edges at 0, 100, 160 and 240. The x values used by the tests, such as
// 20, 120 and 200, are chosen to fall into the first, second and third column.
constexpr ColumnSpec kColumns[] = {
    {"艦名", 100, LVCFMT_LEFT}, {"速力", 60, LVCFMT_RIGHT}, {"所在地", 80, LVCFMT_CENTER}};
// Must stay the sum of the three widths above. Row rectangles and the range of the horizontal bar
// are checked against it.
constexpr int kTotalWidth = 240;

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH, "ＭＳ ゴシック");
        ASSERT_TRUE(m_parent.CreateTop(CRect(0, 0, 400, 300)));
        // Makes the parent's window active, so that setting the focus and sending keys work as for
        // a real user.
        m_parent.SetActiveWindow();
    }
    void TearDown() override {
        // Saves the picture under the name of the test, so a failed pixel check can be looked at
        // afterwards.
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Creates the control on the same m_list object each time, so a test that calls it twice
    // destroys the first window before. The sunken edge takes 2 pixels on each side, which leaves
    // a client of 296 by 196 for the default rectangle.
    void Make(DWORD style = kReport, CRect rect = CRect(10, 10, 310, 210)) {
        ASSERT_TRUE(m_list.CreateEx(WS_EX_CLIENTEDGE, style, rect, &m_parent, kListId));
        // Set before any row exists, so that the rows are laid out with the test's font from the
        // start.
        m_list.SetFont(&m_font);
        for (int c = 0; c < 3; ++c)
            m_list.InsertColumn(c, kColumns[c].title, kColumns[c].format, kColumns[c].width);
        m_h.PumpUntilIdle();
    }
    // Appends after the rows already there. Row 2, for example, gets "艦2", "6", "港2" and the value
    // 102, so text and value both tell where a row came from.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            const int at = m_list.GetItemCount();
            ASSERT_EQ(m_list.InsertItem(at, ("艦" + std::to_string(at)).c_str()), at);
            m_list.SetItemText(at, 1, std::to_string(at * 3).c_str());
            m_list.SetItemText(at, 2, ("港" + std::to_string(at)).c_str());
            m_list.SetItemData(at, static_cast<DWORD_PTR>(100 + at));
        }
        m_h.PumpUntilIdle();
        // Drops what the insertions reported. Notifications a test finds later therefore come from
        // its own actions.
        m_parent.m_log.clear();
    }
    CRect Rect(int row, UINT code = LVIR_BOUNDS) const {
        CRect r;
        EXPECT_TRUE(m_list.GetItemRect(row, &r, code));
        return r;
    }
    int RowHeight() const { return Rect(0).Height(); }
    // Where the rows begin: the header's bottom edge.
    int HeaderBottom() const {
        // The header is a child window with a rectangle in screen coordinates; converting it into
        // the list's client coordinates makes it comparable with GetItemRect.
        CRect header;
        m_list.GetHeaderCtrl()->GetWindowRect(&header);
        m_list.ScreenToClient(&header);
        return header.bottom;
    }
    // The default x of 20 lies in the first column, because without full-row selection a point in
    // another column does not hit the row.
    CPoint RowPoint(int row, int x = 20) const { return CPoint(x, Rect(row).CenterPoint().y); }
    void ClickRow(int row) { m_h.Click(&m_list, RowPoint(row)); }
    // The search starts after the index given, so -1 covers the rows from the first on, and -1 is
    // also the answer when no row has the state.
    int Focused() const { return m_list.GetNextItem(-1, LVNI_FOCUSED); }
    int Selected() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }
    std::uint32_t Pixel(CPoint pt) const { return m_h.ClientPixel(&m_list, pt); }

    // The list is declared last and therefore destructed first, before the parent it lives in and
    // the font it uses.
    CHeadlessHarness m_h;
    CFont m_font;
    CNotifyParent m_parent;
    CListCtrl m_list;
};

TEST_F(ListCtrlTest, ColumnsKeepTitlesWidthsAndFormatsAndTheCellsFollowColumnDeletion) {
    Make();
    AddRows(3);
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->GetItemCount(), 3);
    for (int c = 0; c < 3; ++c) {
        char text[32] = {};
        HDITEM item;
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        ASSERT_TRUE(header->GetItem(c, &item));
        EXPECT_EQ(CString(text), CString(kColumns[c].title)) << c;
        EXPECT_EQ(item.cxy, kColumns[c].width) << c;
        // A header item's format holds other flags besides the alignment, so only the alignment
        // bits are compared with the column's.
        EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, kColumns[c].format) << c;
        EXPECT_EQ(m_list.GetColumnWidth(c), kColumns[c].width) << c;
        LVCOLUMN column;
        char title[32] = {};
        column.mask = LVCF_FMT | LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = sizeof(title);
        ASSERT_TRUE(m_list.GetColumn(c, &column));
        EXPECT_EQ(column.fmt, kColumns[c].format);
        EXPECT_EQ(CString(title), CString(kColumns[c].title));
    }
    EXPECT_EQ(m_list.GetItemText(1, 0), CString("艦1"));
    EXPECT_EQ(m_list.GetItemText(1, 1), CString("3"));
    EXPECT_EQ(m_list.GetItemText(1, 2), CString("港1"));
    EXPECT_FALSE(m_list.SetItemText(1, 3, "x")) << "there is no fourth column";
    EXPECT_EQ(m_list.GetItemData(2), DWORD_PTR{102});

    // Deleting a middle column takes its cells along; the later ones move down one place.
    ASSERT_TRUE(m_list.DeleteColumn(1));
    // Column 1 held the speeds. With it gone, the harbour text and the width of 80 that were
    // column 2 answer for column 1.
    EXPECT_EQ(m_list.GetItemText(1, 1), CString("港1"));
    EXPECT_EQ(m_list.GetColumnWidth(1), 80);
    EXPECT_EQ(header->GetItemCount(), 2);
    // A page switch deletes column 1 until the control refuses.
    int deleted = 0;
    // Two columns are left here, so one deletion succeeds and the next finds no column 1. If the
    // control went on saying yes, this loop, like the page switch it imitates, would never end.
    while (m_list.DeleteColumn(1))
        ++deleted;
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(header->GetItemCount(), 1);
    EXPECT_EQ(m_list.GetItemText(1, 0), CString("艦1"));
    ASSERT_EQ(m_list.InsertColumn(1, "積載", LVCFMT_LEFT, 50), 1);
    // The cells of the deleted columns must not come back when a new column takes over their
    // index.
    EXPECT_EQ(m_list.GetItemText(1, 1), CString()) << "a new column starts empty";
    EXPECT_EQ(header->GetItemCount(), 2);
}

TEST_F(ListCtrlTest, RowRectanglesLieUnderTheHeaderAndMoveWithTheTopRow) {
    Make();
    AddRows(30);
    const int h = RowHeight();
    const int top = HeaderBottom();
    ASSERT_GT(h, 0);
    ASSERT_GT(top, 0);
    // Here i counts rows down from the header and not items, so the same helper serves after
    // scrolling: the top item is then row(0).
    auto row = [&](int i, int left, int right) { return CRect(left, top + i * h, right, top + (i + 1) * h); };
    struct Case {
        int item;
        int code;
        int subItem; // -1: GetItemRect
        // Without images the icon part has no width, and the label and the selection bounds both
        // cover just the first column, 0 to 100. Sub-item 2 begins at 100 + 60 = 160.
        CRect expected;
    } const cases[] = {
        {0, LVIR_BOUNDS, -1, row(0, 0, kTotalWidth)},
        {3, LVIR_BOUNDS, -1, row(3, 0, kTotalWidth)},
        {3, LVIR_LABEL, -1, row(3, 0, 100)},
        {3, LVIR_SELECTBOUNDS, -1, row(3, 0, 100)},
        {3, LVIR_ICON, -1, row(3, 0, 0)},
        {4, LVIR_BOUNDS, 1, row(4, 100, 160)},
        {4, LVIR_BOUNDS, 2, row(4, 160, 240)},
    };
    for (const Case& c : cases) {
        CRect r;
        if (c.subItem < 0) {
            ASSERT_TRUE(m_list.GetItemRect(c.item, &r, static_cast<UINT>(c.code)));
        } else {
            ASSERT_TRUE(m_list.GetSubItemRect(c.item, c.subItem, c.code, r));
        }
        EXPECT_EQ(r, c.expected) << "item " << c.item << " code " << c.code << " sub " << c.subItem;
    }
    CRect none;
    EXPECT_FALSE(m_list.GetItemRect(30, &none, LVIR_BOUNDS));

    ASSERT_TRUE(m_list.EnsureVisible(29, FALSE));
    const int first = m_list.GetTopIndex();
    EXPECT_GT(first, 0);
    EXPECT_EQ(Rect(first), row(0, 0, kTotalWidth)) << "the top row sits under the header";
    // Rows scrolled away still have a rectangle, found by the same arithmetic. With a top index of
    // 5, row 0 would start five row heights above the first visible place.
    EXPECT_EQ(Rect(0).top, top - first * h) << "rows above the top lie above the client area";
}

TEST_F(ListCtrlTest, AClickSelectsAndFocusesOneRowAndTheOldRowGivesUpFirst) {
    Make();
    AddRows(5);
    ClickRow(2);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    // The two numbers around ">" are the old and new state, with LVIS_FOCUSED as 1 and
    // LVIS_SELECTED as 2, so 3 is both. Only matches the start of an entry, which is why
    // "ITEMCHANG" gathers the question and the report.
    EXPECT_EQ(m_parent.Only("ITEMCHANG"), (Lines{"ITEMCHANGING 2 0>3", "ITEMCHANGED 2 0>3"}));
    EXPECT_EQ(m_parent.Only("CLICK"), Lines{"CLICK 2 0"});

    m_parent.m_log.clear();
    ClickRow(4);
    // Row 2 first loses the selection (3 to 1), then the focus (1 to 0), and only then does row 4
    // get both in one step. An owner that follows these reports never sees two rows selected.
    EXPECT_EQ(m_parent.Only("ITEMCHANGED"), (Lines{"ITEMCHANGED 2 3>1", "ITEMCHANGED 2 1>0", "ITEMCHANGED 4 0>3"}));
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Focused(), 4);
    EXPECT_EQ(m_list.GetSelectedCount(), 1u);

    // Empty space below the rows drops the selection but not the focus, and reports row -1.
    m_parent.m_log.clear();
    m_h.Click(&m_list, CPoint(20, Rect(4).bottom + 3));
    // The state goes from 3 to 1: the focus bit stays, so the keyboard can continue from row 4.
    EXPECT_EQ(m_parent.Only("ITEMCHANGED"), Lines{"ITEMCHANGED 4 3>1"});
    EXPECT_EQ(m_parent.Only("CLICK"), Lines{"CLICK -1 0"});
    EXPECT_EQ(Focused(), 4);
    EXPECT_EQ(Selected(), -1);
}

TEST_F(ListCtrlTest, TheClickIsReportedWhenTheButtonComesUpWithTheRowItWentDownOn) {
    Make();
    AddRows(5);
    m_h.ButtonDown(m_h.ToScreen(&m_list, RowPoint(1)));
    // The press changes the selection at once, but the click itself has not been reported yet.
    EXPECT_TRUE(m_parent.Only("CLICK").empty());
    EXPECT_EQ(Selected(), 1) << "the press itself selects";
    m_h.MoveMouse(m_h.ToScreen(&m_list, RowPoint(3)));
    m_h.ButtonUp(m_h.ToScreen(&m_list, RowPoint(3)));
    // The release happened over row 3, yet the report names row 1, where the button went down, and
    // the selection has not followed the mouse.
    EXPECT_EQ(m_parent.Only("CLICK"), Lines{"CLICK 1 0"});
    EXPECT_EQ(Selected(), 1);
}

TEST_F(ListCtrlTest, DoubleAndRightClicksReportTheRowAndTheRightClickAsksForTheContextMenu) {
    Make();
    AddRows(5);
    m_h.DoubleClick(&m_list, RowPoint(2, 120));
    // The point at x = 120 is in the second column, so the report carries column 1 beside the row.
    EXPECT_EQ(m_parent.Only("DBLCLK"), Lines{"DBLCLK 2 1"});
    // Keeps the next press from being taken as part of the double click.
    m_h.AdvanceTime(1000);

    m_parent.m_log.clear();
    m_h.RightClick(&m_list, RowPoint(3));
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(m_parent.Only("RCLICK"), Lines{"RCLICK 3 0"});
    ASSERT_EQ(m_parent.m_contextMenus.size(), 1u);
    // Only the beginning of the recorded entry is compared; what follows it is left open.
    EXPECT_EQ(m_parent.m_contextMenus[0].substr(0, 5), "from ");

    // An owner that takes the right click keeps the menu away.
    m_parent.m_answer = [](NMHDR* h) -> LRESULT { return h->code == NM_RCLICK; };
    // Time passes again so that the two right presses stay separate clicks.
    m_h.AdvanceTime(1000);
    m_h.RightClick(&m_list, RowPoint(1));
    // The number is still the one from before: the non-zero answer to NM_RCLICK stopped the second
    // request for a menu.
    EXPECT_EQ(m_parent.m_contextMenus.size(), 1u);
}

TEST_F(ListCtrlTest, AnOwnerRefusingAChangeKeepsEveryRowAsItWas) {
    Make();
    AddRows(5);
    ASSERT_TRUE(m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    m_parent.m_log.clear();
    // A non-zero answer to LVN_ITEMCHANGING forbids the change. Only row 3 is refused, so if row 1
    // were changed on the way, nothing here would stop it.
    m_parent.m_answer = [](NMHDR* h) -> LRESULT {
        return h->code == LVN_ITEMCHANGING && reinterpret_cast<NMLISTVIEW*>(h)->iItem == 3;
    };
    EXPECT_FALSE(m_list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(m_list.GetItemState(3, LVIS_SELECTED | LVIS_FOCUSED), 0u);
    // Selecting row 3 in a single-selection list means clearing row 1. The refusal has to be known
    // before row 1 is touched, or the list would end up with no selection at all.
    EXPECT_EQ(m_list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), UINT{LVIS_SELECTED | LVIS_FOCUSED});
    EXPECT_TRUE(m_parent.Only("ITEMCHANGED").empty());
}

TEST_F(ListCtrlTest, OnlyTheSingleSelectionStyleKeepsOneRowSelected) {
    struct Case {
        DWORD style;
        std::vector<int> selected;
    } const cases[] = {
        {kReport, {3}},
        {kReport & ~LVS_SINGLESEL, {1, 3}},
    };
    for (const Case& c : cases) {
        Make(c.style);
        AddRows(5);
        m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        m_list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
        std::vector<int> found;
        // Passing the last hit back as the start moves the search on to the next selected row, and
        // -1 ends the loop.
        for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED))
            found.push_back(i);
        EXPECT_EQ(found, c.selected);
        EXPECT_EQ(m_list.GetSelectedCount(), c.selected.size());
        // Every row at once: -1.
        m_list.SetItemState(-1, 0, LVIS_SELECTED);
        // Row -1 stands for the whole list. The new state is 0 and the mask names the selection
        // alone, so other state bits would stay as they are.
        EXPECT_EQ(m_list.GetSelectedCount(), 0u);
        m_list.DestroyWindow();
    }
}

// Sorting by the clicked column, as an owner does on LVN_COLUMNCLICK.
struct Ship {
    const char* name;
    int speed;
};
// A ship's index in this table is stored as its row's item data, which is how the comparison finds
// the ship after the rows have moved.
constexpr Ship kShips[] = {{"Bravo", 30}, {"alpha", 18}, {"Delta", 33}, {"charlie", 25}};

// The first two arguments are the item data of two rows and not their positions; the third is the
// value given to SortItems, here the clicked column. A negative result puts the first row before
// the second.
int CompareShips(LPARAM a, LPARAM b, LPARAM column) {
    const Ship& x = kShips[a];
    const Ship& y = kShips[b];
    // Subtracting the other way round sorts downwards: for Delta and Bravo it is 30 - 33 = -3, so
    // Delta comes first. The speeds are small, so the difference cannot overflow.
    if (column == 1) return y.speed - x.speed; // fastest first
    // Ignoring case puts "alpha" before "Bravo"; a plain byte comparison would put the capitals
    // first.
    return CString(x.name).CompareNoCase(y.name);
}

TEST_F(ListCtrlTest, AColumnClickTellsTheOwnerWhichSortsTheRowsByTheirData) {
    Make();
    for (int i = 0; i < 4; ++i) {
        m_list.InsertItem(i, kShips[i].name);
        m_list.SetItemData(i, static_cast<DWORD_PTR>(i));
    }
    // Only a state bit is set, without a click. The loop below asks for the text of the selected
    // row, so it would notice if the selection stayed at a position when it should move with the
    // row.
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED); // "Bravo" stays selected wherever it goes
    // Sorts while the click on the header is still being handled. The rows are therefore in their
    // new order as soon as the harness returns from the click.
    m_parent.m_answer = [this](NMHDR* h) -> LRESULT {
        if (h->code == LVN_COLUMNCLICK) m_list.SortItems(CompareShips, reinterpret_cast<NMLISTVIEW*>(h)->iSubItem);
        return 0;
    };
    auto names = [this] {
        std::vector<CString> out;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            out.push_back(m_list.GetItemText(i, 0));
        return out;
    };
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    struct Case {
        int column;
        std::vector<CString> order;
    } const cases[] = {
        {1, {"Delta", "Bravo", "charlie", "alpha"}},
        {0, {"alpha", "Bravo", "charlie", "Delta"}},
    };
    // The second pass starts from the order the first one left. It can only come out right if the
    // comparison gets the stored indices and not the current row numbers.
    for (const Case& c : cases) {
        m_parent.m_log.clear();
        CRect title;
        ASSERT_TRUE(header->GetItemRect(c.column, &title));
        m_h.Click(header, title.CenterPoint());
        EXPECT_EQ(m_parent.Only("COLUMNCLICK"), Lines{"COLUMNCLICK " + std::to_string(c.column)});
        EXPECT_EQ(m_parent.Only("HDCLICK"), Lines{"HDCLICK " + std::to_string(c.column)}) << "the header's own word";
        EXPECT_EQ(names(), c.order);
        EXPECT_EQ(m_list.GetItemText(Selected(), 0), CString("Bravo"));
    }
    // Without sort headers the titles are not buttons.
    m_list.DestroyWindow();
    // The handler that sorts is still in place, but with LVS_NOSORTHEADER there should be no
    // column click to set it off.
    Make(kReport | LVS_NOSORTHEADER);
    AddRows(2);
    CRect title;
    ASSERT_TRUE(m_list.GetHeaderCtrl()->GetItemRect(1, &title));
    m_h.Click(m_list.GetHeaderCtrl(), title.CenterPoint());
    EXPECT_TRUE(m_parent.Only("COLUMNCLICK").empty());
}

TEST_F(ListCtrlTest, EnsureVisibleScrollsTheLeastAndTheScrollBarShowsTheRows) {
    Make();
    AddRows(30);
    // Leave a partly shown row at the bottom, whatever the font's height.
    CRect client;
    m_list.GetClientRect(&client);
    const int h = RowHeight();
    // If whole rows fill the space exactly, there is no cut row and two of the cases below would
    // have nothing to test. Half a row more height makes one.
    if ((client.Height() - HeaderBottom()) % h == 0) {
        CRect window;
        m_list.GetWindowRect(&window);
        // MoveWindow takes the parent's client coordinates, while GetWindowRect gives screen ones.
        m_parent.ScreenToClient(&window);
        m_list.MoveWindow(window.left, window.top, window.Width(), window.Height() + h / 2);
    }
    // Counts whole rows only, which is what the page of the scroll bar must equal.
    const int perPage = m_list.GetCountPerPage();
    ASSERT_GT(perPage, 3);
    ASSERT_LT(perPage, 30);
    SCROLLINFO info;
    ASSERT_TRUE(m_list.GetScrollInfo(SB_VERT, &info));
    EXPECT_TRUE(m_list.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(static_cast<int>(info.nPage), perPage);

    struct Case {
        const char* name;
        int item;
        BOOL partialOk;
        // The cases run on from each other's top row. With 10 rows to a page, item 20 gives a top
        // of 11; item 3 then brings it to 3; item 13 is the cut row, which stays at 3 if a part
        // will do and moves to 4 if not; item 29 ends at 20.
        int top;
    } const cases[] = {
        {"below: to the bottom edge", 20, FALSE, 20 - perPage + 1},
        {"already shown: stays", 20 - perPage + 1, FALSE, 20 - perPage + 1},
        {"above: to the top edge", 3, FALSE, 3},
        {"last whole row: stays", 3 + perPage - 1, FALSE, 3},
        {"cut row, a part will do: stays", 3 + perPage, TRUE, 3},
        {"cut row, wholly: one down", 3 + perPage, FALSE, 4},
        {"last row", 29, FALSE, 30 - perPage},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_list.EnsureVisible(c.item, c.partialOk)) << c.name;
        EXPECT_EQ(m_list.GetTopIndex(), c.top) << c.name;
        EXPECT_EQ(m_list.GetScrollPos(SB_VERT), c.top) << c.name;
    }

    m_list.DeleteAllItems();
    // The top was far down the list just before, so it has to be reset when the rows go and not
    // only when they are scrolled.
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    EXPECT_FALSE(m_list.GetStyle() & WS_VSCROLL) << "nothing left to scroll";
}

TEST_F(ListCtrlTest, TheScrollBarArrowsAndTheWheelMoveTheTopRow) {
    Make();
    AddRows(30);
    CRect window;
    m_list.GetWindowRect(&window);
    // The down arrow: the bottom square of the bar, inside the 2-pixel sunken edge.
    const CPoint downArrow(window.right - 2 - 8, window.bottom - 2 - 8);
    m_h.Click(downArrow);
    EXPECT_EQ(m_list.GetTopIndex(), 1);
    m_h.AdvanceTime(1000); // not a double click
    m_h.Click(downArrow);
    EXPECT_EQ(m_list.GetTopIndex(), 2);

    // The wheel goes to the window with the focus: three rows a notch.
    m_list.SetFocus();
    // The top was 2, and three rows down makes 5.
    m_h.Wheel(window.CenterPoint(), -WHEEL_DELTA);
    EXPECT_EQ(m_list.GetTopIndex(), 5);
    m_h.Wheel(window.CenterPoint(), WHEEL_DELTA / 2);
    // Each half alone is less than a notch, so the control has to keep the first one. Together
    // they take the top from 5 back to 2.
    m_h.Wheel(window.CenterPoint(), WHEEL_DELTA / 2);
    EXPECT_EQ(m_list.GetTopIndex(), 2) << "two half notches make one";
    // Ten notches ask for thirty rows up from row 2, and the top stops at 0.
    m_h.Wheel(window.CenterPoint(), 10 * WHEEL_DELTA);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
}

TEST_F(ListCtrlTest, HitTestsFindTheRowAndColumnUnderAPoint) {
    Make();
    AddRows(3);
    CRect client;
    m_list.GetClientRect(&client);
    const int y1 = Rect(1).CenterPoint().y;
    struct Case {
        const char* name;
        CPoint pt;
        DWORD exStyle;
        int item;
        UINT flags;
        int subItem; // of the sub-item hit test
    } const cases[] = {
        {"first column", {20, y1}, 0, 1, LVHT_ONITEMLABEL, 0},
        {"second column", {120, y1}, 0, -1, LVHT_NOWHERE, 1},
        {"second column, full rows", {120, y1}, LVS_EX_FULLROWSELECT, 1, LVHT_ONITEMLABEL, 1},
        {"right of the columns", {kTotalWidth + 5, y1}, LVS_EX_FULLROWSELECT, -1, LVHT_NOWHERE, -1},
        {"below the last row", {20, Rect(2).bottom + 2}, 0, -1, LVHT_NOWHERE, -1},
        {"on the header", {20, HeaderBottom() / 2}, 0, -1, LVHT_NOWHERE, -1},
        {"above the control", {20, -3}, 0, -1, LVHT_ABOVE, -1},
        {"below the control", {20, client.bottom + 1}, 0, -1, LVHT_BELOW, -1},
        {"left of the control", {-2, y1}, 0, -1, LVHT_TOLEFT, -1},
    };
    for (const Case& c : cases) {
        // Set for each case, including back to 0, so that full-row selection from one case does
        // not leak into the next.
        m_list.SetExtendedStyle(c.exStyle);
        UINT flags = 0;
        EXPECT_EQ(m_list.HitTest(c.pt, &flags), c.item) << c.name;
        EXPECT_EQ(flags, c.flags) << c.name;
        LVHITTESTINFO info;
        info.pt = c.pt;
        const int sub = m_list.SubItemHitTest(&info);
        // iSubItem is read only when a row was hit; on a miss the case expects -1 and the field
        // does not matter.
        EXPECT_EQ(sub >= 0 ? info.iSubItem : -1, c.subItem) << c.name;
    }
}

TEST_F(ListCtrlTest, KeysMoveTheFocusAndSelectionAndScrollAlong) {
    Make();
    AddRows(30);
    m_list.SetFocus();
    const int perPage = m_list.GetCountPerPage();
    const int last = 29;
    struct Step {
        UINT key;
        int focus;
    } const steps[] = {
        {VK_DOWN, 0}, // nothing focused yet: the first row
        {VK_DOWN, 1},
        {VK_UP, 0},
        {VK_UP, 0},
        {VK_NEXT, perPage - 1}, // to the bottom of the page first
        {VK_NEXT, 2 * perPage - 2},
        {VK_PRIOR, perPage - 1}, // to the top of the page first
        {VK_END, last},
        {VK_HOME, 0},
    };
    for (const Step& s : steps) {
        m_parent.m_log.clear();
        m_h.Key(s.key);
        EXPECT_EQ(Focused(), s.focus) << "key " << s.key;
        EXPECT_EQ(Selected(), s.focus) << "key " << s.key;
        const int top = m_list.GetTopIndex();
        // The focused row must be one of the whole rows in view, so scrolling has to keep up with
        // the focus.
        EXPECT_TRUE(s.focus >= top && s.focus < top + perPage) << "key " << s.key << " top " << top;
        // The key is reported even when it moves nothing, as with the second Up at row 0.
        EXPECT_EQ(m_parent.Only("LVKEYDOWN"), Lines{"LVKEYDOWN " + std::to_string(s.key)});
    }
    m_h.Key(VK_RETURN);
    EXPECT_EQ(m_parent.Only("RETURN"), Lines{"RETURN"});
}

TEST_F(ListCtrlTest, OwnerDrawnRowsAreMeasuredWhenTheFirstRowComesAndDrawnByTheOwner) {
    // The owner learns its font's height only after making the control, as the game's lists do.
    Make(kReport | LVS_OWNERDRAWFIXED);
    m_list.SetBkColor(RGB(0, 0, 0));
    // Changed after the control was made but before its first row. An answer taken at creation
    // would miss it.
    m_parent.m_measureHeight = 20;
    const COLORREF green = RGB(0, 255, 0);
    const COLORREF grey = RGB(90, 90, 90);
    m_parent.m_onDraw = [&](const DRAWITEMSTRUCT& d) {
        d.hDC->FillSolidRect(d.rcItem, (d.itemState & ODS_SELECTED) ? green : grey);
        if (d.itemState & ODS_FOCUS) d.hDC->DrawFocusRect(d.rcItem);
    };
    // The first insertion is what makes the control ask for the height, and the rows after it use
    // the same one.
    AddRows(5);
    EXPECT_EQ(RowHeight(), 20);
    m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetFocus();
    // Forgets the earlier draws just before a full repaint, so the count below is one request for
    // each of the five rows.
    m_parent.m_draws.clear();
    m_list.Invalidate();
    m_h.PumpUntilIdle();

    ASSERT_EQ(m_parent.m_draws.size(), 5u);
    for (const DRAWITEMSTRUCT& d : m_parent.m_draws) {
        const int row = static_cast<int>(d.itemID);
        EXPECT_EQ(d.CtlType, UINT{ODT_LISTVIEW});
        EXPECT_EQ(d.CtlID, kListId);
        // AddRows stored 100 + row as the data, and the owner gets it back with the request to
        // draw.
        EXPECT_EQ(d.itemData, static_cast<std::uintptr_t>(100 + row));
        EXPECT_EQ(d.rcItem, Rect(row)) << row;
        EXPECT_EQ(d.itemState, row == 1 ? UINT{ODS_SELECTED | ODS_FOCUS} : 0u) << row;
    }
    // Owner-drawn rows count across their full width.
    EXPECT_EQ(m_list.HitTest(RowPoint(1, 200)), 1);
    EXPECT_EQ(Pixel(RowPoint(1, 150)), ToSurfaceColor(green));
    EXPECT_EQ(Pixel(RowPoint(2, 150)), ToSurfaceColor(grey));
    EXPECT_EQ(Pixel(CPoint(150, Rect(4).bottom + 5)), ToSurfaceColor(RGB(0, 0, 0))) << "the background below";

    // Without the focus the selection still shows (LVS_SHOWSELALWAYS), the focus mark does not.
    m_parent.SetFocus();
    // The repaint is still waiting at this point, so clearing now loses nothing and leaves only
    // draws made without the focus.
    m_parent.m_draws.clear();
    m_h.PumpUntilIdle();
    // The loop checks only row 1 and would pass quietly if that row were not drawn again. This
    // flag makes a missing repaint a failure.
    bool sawRow1 = false;
    for (const DRAWITEMSTRUCT& d : m_parent.m_draws) {
        if (d.itemID != 1) continue;
        sawRow1 = true;
        EXPECT_EQ(d.itemState, UINT{ODS_SELECTED});
    }
    EXPECT_TRUE(sawRow1);
    EXPECT_EQ(m_parent.m_measureCount, 1) << "measured once";
}

TEST_F(ListCtrlTest, TheSelectionShowsInTheHighlightOnlyWhileFocusedUnlessAlwaysShown) {
    struct Case {
        const char* name;
        DWORD style;
        bool focused;
        COLORREF label;
    } const cases[] = {
        {"focused", kReport, true, RGB(0, 0, 128)},
        {"unfocused, always shown", kReport, false, kNcFace},
        {"unfocused, hidden", kReport & ~LVS_SHOWSELALWAYS, false, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        Make(c.style);
        AddRows(3);
        m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (c.focused) {
            m_list.SetFocus();
        } else {
            m_parent.SetFocus();
        }
        m_h.PumpUntilIdle();
        // Past the text of the label, clear of the focus rectangle.
        EXPECT_EQ(Pixel(CPoint(90, Rect(1).CenterPoint().y)), ToSurfaceColor(c.label)) << c.name;
        // Row 0 is never selected and must stay white, which shows that the colour belongs to the
        // selected row and not to the list.
        EXPECT_EQ(Pixel(CPoint(90, Rect(0).CenterPoint().y)), ToSurfaceColor(RGB(255, 255, 255))) << c.name;
        // Leaves the window standing after a failure, so that the picture saved in TearDown still
        // shows the list.
        if (HasFailure()) return;
        m_list.DestroyWindow();
    }
}

TEST_F(ListCtrlTest, RowsAreFoundByTheirDataOrTheirText) {
    Make();
    AddRows(4);
    // The other rows have double-byte names, so one ASCII name is needed to try out matching
    // without regard to case.
    m_list.SetItemText(2, 0, "Yamato");
    struct Case {
        const char* name;
        UINT flags;
        const char* text;
        LPARAM data;
        int start;
        int found;
    } const cases[] = {
        {"by data", LVFI_PARAM, nullptr, 103, -1, 3},
        {"missing data", LVFI_PARAM, nullptr, 99, -1, -1},
        {"by text, any case", LVFI_STRING, "yAMATO", 0, -1, 2},
        {"part of a text is not enough", LVFI_STRING, "Yama", 0, -1, -1},
        {"a beginning", LVFI_PARTIAL | LVFI_STRING, "yama", 0, -1, 2},
        {"after the start only", LVFI_PARAM, nullptr, 101, 1, -1},
        {"round again", LVFI_PARAM | LVFI_WRAP, nullptr, 101, 1, 1},
        {"double-byte text exactly", LVFI_STRING, "艦3", 0, -1, 3},
    };
    for (const Case& c : cases) {
        LVFINDINFO info;
        info.flags = c.flags;
        info.psz = c.text;
        info.lParam = c.data;
        EXPECT_EQ(m_list.FindItem(&info, c.start), c.found) << c.name;
    }
    // Deleting a row moves the later ones up with their data.
    ASSERT_TRUE(m_list.DeleteItem(1));
    EXPECT_EQ(m_list.GetItemCount(), 3);
    // Row 2 with its 102 has moved up into the gap. Three rows remain, so index 3 is now out of
    // range.
    EXPECT_EQ(m_list.GetItemData(1), DWORD_PTR{102});
    EXPECT_FALSE(m_list.DeleteItem(3));
}

TEST_F(ListCtrlTest, ColumnsWiderThanTheControlScrollSidewaysWithTheHeader) {
    Make();
    m_list.InsertColumn(3, "備考", LVCFMT_LEFT, 200);
    AddRows(3);
    EXPECT_TRUE(m_list.GetStyle() & WS_HSCROLL);
    SCROLLINFO info;
    ASSERT_TRUE(m_list.GetScrollInfo(SB_HORZ, &info));
    // The range is in pixels and its end is inclusive: 240 + 200 = 440 of column width gives 439.
    EXPECT_EQ(info.nMax, kTotalWidth + 200 - 1);
    ASSERT_TRUE(m_list.Scroll(CSize(50, 0)));
    // Positive scrolling moves the contents to the left, so the row starts outside the client
    // area.
    EXPECT_EQ(Rect(0).left, -50);
    CRect header;
    m_list.GetHeaderCtrl()->GetWindowRect(&header);
    m_list.ScreenToClient(&header);
    EXPECT_EQ(header.left, -50) << "the titles stay over their columns";
    // Column 0 ends at 100 of the rows, which is 50 on the screen now.
    EXPECT_EQ(m_list.HitTest(CPoint(40, Rect(1).CenterPoint().y)), 1);
    // 60 on the screen is 110 in the row, past the first column's edge at 100, so no label is hit.
    // The 40 above is 90 and still inside.
    EXPECT_EQ(m_list.HitTest(CPoint(60, Rect(1).CenterPoint().y)), -1);
}

TEST_F(ListCtrlTest, TheVerticalBarsRoomBringsTheHorizontalBarAndBothPagesFitWhatIsLeft) {
    // The client is 246 wide inside its edge: the columns (240) fit until the vertical bar takes 16.
    Make(kReport, CRect(10, 10, 260, 270));
    AddRows(10);
    ASSERT_FALSE(m_list.GetStyle() & (WS_VSCROLL | WS_HSCROLL)) << "the rows should fit at first";
    // Made shorter, the list needs the vertical bar, and with it the horizontal one, which hides
    // a row more.
    m_list.MoveWindow(10, 10, 250, 120);
    m_h.PumpUntilIdle();
    // Ten rows no longer fit into the 116 pixels inside the edge. The vertical bar narrows the
    // client from 246 to 230, which is less than the 240 of the columns, so the second bar follows
    // from the first.
    EXPECT_TRUE(m_list.GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(m_list.GetStyle() & WS_HSCROLL);
    CRect client;
    m_list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 230);
    int wholeRows = 0;
    // Counted from the rectangles after both bars have taken their room. A page worked out before
    // the horizontal bar appeared would include rows that the bar now hides.
    for (int row = 0; row < 10; ++row)
        wholeRows += Rect(row).bottom <= client.bottom ? 1 : 0;
    SCROLLINFO vertical;
    ASSERT_TRUE(m_list.GetScrollInfo(SB_VERT, &vertical));
    EXPECT_EQ(static_cast<int>(vertical.nPage), wholeRows);
    EXPECT_EQ(m_list.GetCountPerPage(), wholeRows);
    SCROLLINFO horizontal;
    ASSERT_TRUE(m_list.GetScrollInfo(SB_HORZ, &horizontal));
    // The horizontal page is the visible width in pixels, while the vertical one is a number of
    // rows.
    EXPECT_EQ(horizontal.nPage, 230u);
    EXPECT_EQ(horizontal.nMax, kTotalWidth - 1);
}

// The game's hover list on top of the control: the row under the mouse becomes the selected and
// focused one and scrolls into view; a right press off the rows is swallowed.
class CHoverList : public CListCtrl {
protected:
    void OnMouseMove(UINT flags, CPoint pt) override {
        const int row = HitTest(pt);
        // Rows that are already selected are left alone, so moving within one row causes no new
        // notifications and no scrolling.
        if (row >= 0 && !(GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) {
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            // FALSE asks for the whole row, so hovering over a row cut at the bottom scrolls it
            // fully into view.
            EnsureVisible(row, FALSE);
        }
        CListCtrl::OnMouseMove(flags, pt);
    }
    void OnRButtonDown(UINT flags, CPoint pt) override {
        // Returning before the base class runs means that neither the selection nor the
        // right-click report takes place for a press off the rows.
        if (HitTest(pt) < 0) return;
        CListCtrl::OnRButtonDown(flags, pt);
    }
};

TEST_F(ListCtrlTest, AHoverListBuiltOnTheControlSelectsAndScrollsAsTheMouseMoves) {
    CHoverList hover;
    m_parent.m_measureHeight = 20;
    ASSERT_TRUE(
        hover.CreateEx(WS_EX_CLIENTEDGE, kReport | LVS_OWNERDRAWFIXED, CRect(10, 10, 310, 211), &m_parent, kListId));
    hover.InsertColumn(0, "艦名", LVCFMT_LEFT, 200);
    for (int i = 0; i < 30; ++i)
        hover.InsertItem(i, "row");
    m_h.PumpUntilIdle();
    CRect client;
    hover.GetClientRect(&client);
    CRect first;
    hover.GetItemRect(0, &first, LVIR_BOUNDS);
    ASSERT_EQ(first.Height(), 20);
    // The window is 201 high: whatever the header's height, a row is cut at the bottom unless the
    // rows happen to fit exactly, which a pixel more or less changes.
    if ((client.bottom - first.top) % 20 == 0) hover.MoveWindow(10, 10, 300, 211 - 7);
    // Read again because the window may just have been made shorter, and the points below are
    // measured from its bottom edge.
    hover.GetClientRect(&client);
    const int perPage = hover.GetCountPerPage();
    m_parent.m_log.clear();

    // Three rows of 20 and 5 pixels more land inside row 3, well within view, so nothing should
    // scroll.
    m_h.MoveMouse(&hover, CPoint(50, first.top + 3 * 20 + 5));
    EXPECT_EQ(hover.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(hover.GetNextItem(-1, LVNI_FOCUSED), 3);
    EXPECT_EQ(m_parent.Only("ITEMCHANGED"), Lines{"ITEMCHANGED 3 0>3"});
    EXPECT_EQ(hover.GetTopIndex(), 0);

    // Onto the row cut by the bottom edge: it comes wholly into view.
    m_h.MoveMouse(&hover, CPoint(50, client.bottom - 2));
    // With the top at 0 the whole rows are 0 to perPage - 1, so the cut one has the index perPage.
    // Showing it wholly takes one step of scrolling.
    EXPECT_EQ(hover.GetNextItem(-1, LVNI_SELECTED), perPage);
    EXPECT_EQ(hover.GetTopIndex(), 1);

    // A right press off the rows changes nothing; on a row it selects and is reported.
    m_parent.m_log.clear();
    // The only column is 200 wide, so x = 250 is right of the rows even at a height where there is
    // one.
    m_h.RightClick(&hover, CPoint(250, first.top + 5));
    EXPECT_EQ(hover.GetNextItem(-1, LVNI_SELECTED), perPage);
    EXPECT_TRUE(m_parent.Only("RCLICK").empty());
    m_h.AdvanceTime(1000);
    m_h.RightClick(&hover, CPoint(50, first.top + 5));
    // The list has scrolled by one, so the row directly under the header is now row 1.
    EXPECT_EQ(hover.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(m_parent.Only("RCLICK"), Lines{"RCLICK 1 0"});
}

// Each case destroys the window from inside a different notification. The control has to stop
// using its window once the owner returns, whichever path led there; for the column click, the
// header that is handling the mouse goes as well.
TEST_F(ListCtrlTest, AnOwnerMayDestroyTheListWhileItIsBeingTold) {
    struct Case {
        const char* name;
        int code;
        std::function<void()> act;
    } const cases[] = {
        {"selection by click", LVN_ITEMCHANGED, [this] { ClickRow(2); }},
        {"click", NM_CLICK, [this] { ClickRow(2); }},
        {"refusable change by key", LVN_ITEMCHANGING, [this] { m_h.Key(VK_DOWN); }},
        {"key", LVN_KEYDOWN, [this] { m_h.Key(VK_END); }},
        {"column click", LVN_COLUMNCLICK,
         [this] {
             CRect title;
             m_list.GetHeaderCtrl()->GetItemRect(1, &title);
             m_h.Click(m_list.GetHeaderCtrl(), title.CenterPoint());
         }},
    };
    for (const Case& c : cases) {
        Make();
        AddRows(5);
        m_list.SetFocus();
        // Kept aside because the object's own handle no longer names this window once it has been
        // destroyed.
        const HWND hwnd = m_list.m_hWnd;
        const int code = c.code;
        // Set only after Make and AddRows, so the window is complete before any notification can
        // take it down.
        m_parent.m_answer = [this, code](NMHDR* h) -> LRESULT {
            if (h->code == code) m_list.DestroyWindow();
            return 0;
        };
        c.act();
        EXPECT_FALSE(IsWindow(hwnd)) << c.name;
        // Removed before the next pass, or the handler of this case could destroy the new list
        // while it is still being filled.
        m_parent.m_answer = nullptr;
        // The first two cases click the same spot, and without the pause the second click could
        // count as a double click.
        m_h.AdvanceTime(1000);
    }
}

} // namespace
