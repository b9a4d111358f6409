// The column header: titles and widths, hit tests on titles and dividers, dragging a divider with
// its notifications (and an owner's refusals), clicks on a title, and a list view following the
// drag of its own header.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/HeaderCtrl.h"
#include "platform/HeadlessHarness.h"
#include "platform/ListCtrl.h"
#include "tests/platform/CommonControlTestSupport.h"
#include "tests/support/Printers.h"

namespace {

using cctest::CNotifyParent;
using Lines = std::vector<std::string>;

// These put the dividers at x 50, 110 and 180, the positions the mouse coordinates in the tests
// are chosen from.
constexpr int kWidths[] = {50, 60, 70};

class HeaderCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateTop(CRect(0, 0, 400, 300)));
        m_parent.SetActiveWindow();
    }
    void TearDown() override {
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Creates the header with its three titles, then lets pending work finish and empties the log,
    // so a test sees only the notifications it causes. The loops below call it again on the same
    // m_header, which works because they destroy the window between rounds.
    void Make(DWORD style = WS_CHILD | WS_VISIBLE | HDS_BUTTONS) {
        ASSERT_TRUE(m_header.Create(style, CRect(10, 10, 310, 30), &m_parent, 7));
        const char* titles[] = {"艦名", "速力", "所在地"};
        for (int i = 0; i < 3; ++i) {
            HDITEM item;
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            // The item struct takes a non-const pointer, as it serves for reading text as well as
            // setting it.
            item.pszText = const_cast<char*>(titles[i]);
            item.cxy = kWidths[i];
            item.fmt = HDF_LEFT | HDF_STRING;
            ASSERT_EQ(m_header.InsertItem(i, &item), i);
        }
        m_h.PumpUntilIdle();
        m_parent.m_log.clear();
    }
    int Width(int index) const {
        HDITEM item;
        item.mask = HDI_WIDTH;
        EXPECT_TRUE(m_header.GetItem(index, &item));
        return item.cxy;
    }
    // Turns an x within the header into a screen point at half the header's height of 20.
    CPoint At(int x) const { return m_h.ToScreen(&m_header, CPoint(x, 10)); }
    // Presses, visits each x in turn and releases at the last one, so the release adds no movement
    // of its own. An empty path is a press and release on the spot.
    void Drag(int fromX, std::vector<int> path) {
        m_h.ButtonDown(At(fromX));
        for (int x : path)
            m_h.MoveMouse(At(x));
        m_h.ButtonUp(At(path.empty() ? fromX : path.back()));
    }

    // Members are destroyed in reverse order: the header goes before its parent, and the harness
    // outlives both.
    CHeadlessHarness m_h;
    CNotifyParent m_parent;
    CHeaderCtrl m_header;
};

// A divider can be grabbed from either side and belongs to the title on its left: x 47 and x 53
// both hit divider 0 at x 50, while 45 and 54 are plain titles. Past the last title but inside the
// 300 wide window, x 190 is nowhere; x 400 is outside, to the right.
TEST_F(HeaderCtrlTest, HitTestsTellTitlesFromDividersNearTheirEdges) {
    Make();
    struct Case {
        CPoint pt;
        int item;
        UINT flags;
    } const cases[] = {
        {{10, 5}, 0, HHT_ONHEADER},  {{45, 5}, 0, HHT_ONHEADER},  {{47, 5}, 0, HHT_ONDIVIDER},
        {{53, 5}, 0, HHT_ONDIVIDER}, {{54, 5}, 1, HHT_ONHEADER},  {{178, 5}, 2, HHT_ONDIVIDER},
        {{190, 5}, -1, HHT_NOWHERE}, {{-1, 5}, -1, HHT_TOLEFT},   {{10, 25}, -1, HHT_BELOW},
        {{10, -1}, -1, HHT_ABOVE},   {{400, 5}, -1, HHT_TORIGHT},
    };
    for (const Case& c : cases) {
        HDHITTESTINFO info;
        info.pt = c.pt;
        EXPECT_EQ(m_header.HitTest(&info), c.item) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(info.flags, c.flags) << c.pt.x << "," << c.pt.y;
    }
    CRect r;
    ASSERT_TRUE(m_header.GetItemRect(1, &r));
    EXPECT_EQ(r, CRect(50, 0, 110, 20));
    // Index 3 is one past the last title.
    EXPECT_FALSE(m_header.GetItemRect(3, &r));
}

TEST_F(HeaderCtrlTest, DraggingADividerResizesItsTitleAsTheMouseMoves) {
    Make();
    // The width follows the distance from the press: 60 + (130 - 110) is 80, then 60 + (150 - 110)
    // is 100. Each move announces the track first and then the change, before and after it is
    // made.
    Drag(110, {130, 150});
    EXPECT_EQ(Width(1), 100);
    EXPECT_EQ(m_parent.m_log, (Lines{"BEGINTRACK 1 w60", "TRACK 1 w80", "HDCHANGING 1 w80", "HDCHANGED 1 w80",
                                     "TRACK 1 w100", "HDCHANGING 1 w100", "HDCHANGED 1 w100", "ENDTRACK 1 w100"}));
    CRect r;
    ASSERT_TRUE(m_header.GetItemRect(2, &r));
    EXPECT_EQ(r.left, 150) << "the titles after it move along";
    EXPECT_EQ(Width(0), 50);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Grabbed a little off the divider, it keeps that offset; past the left edge it stops at 0.
    Drag(52, {62});
    EXPECT_EQ(Width(0), 60);
    // The divider is at 60 by now, so x -5 would make the width -5.
    Drag(60, {-5});
    EXPECT_EQ(Width(0), 0);
}

// A nonzero answer refuses, and the width stays 60 in all three cases. Refusing the start ends the
// matter there; refusing a track or a change lets the drag run on to an ENDTRACK that reports the
// old width.
TEST_F(HeaderCtrlTest, AnOwnerCanRefuseTheDragOrEachChange) {
    struct Case {
        const char* name;
        int refused;
        int width;
        Lines tracks;
    } const cases[] = {
        {"drag refused", HDN_BEGINTRACK, 60, {"BEGINTRACK 1 w60"}},
        {"change refused", HDN_ITEMCHANGING, 60, {"BEGINTRACK 1 w60", "TRACK 1 w80", "ENDTRACK 1 w60"}},
        {"track stopped", HDN_TRACK, 60, {"BEGINTRACK 1 w60", "TRACK 1 w80", "ENDTRACK 1 w60"}},
    };
    for (const Case& c : cases) {
        Make();
        const int refused = c.refused;
        m_parent.m_answer = [refused](NMHDR* h) -> LRESULT { return h->code == refused; };
        Drag(110, {130});
        EXPECT_EQ(Width(1), c.width) << c.name;
        EXPECT_EQ(m_parent.Only("BEGINTRACK"), Lines{c.tracks.front()}) << c.name;
        // The substring picks out BEGINTRACK, TRACK and ENDTRACK and leaves out the HDCHANGING and
        // HDCHANGED lines, whose presence differs between the cases.
        Lines tracks;
        for (const auto& line : m_parent.m_log) {
            if (line.find("TRACK") != std::string::npos) tracks.push_back(line);
        }
        EXPECT_EQ(tracks, c.tracks) << c.name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.name;
        // The refusing handler goes before the next round builds its header, so it cannot answer
        // for that one.
        m_parent.m_answer = nullptr;
        m_header.DestroyWindow();
    }
}

TEST_F(HeaderCtrlTest, AClickCountsOnlyWhenReleasedOverTheTitleItStartedOn) {
    struct Case {
        const char* name;
        DWORD style;
        int down;
        int up;
        Lines clicks;
    } const cases[] = {
        {"same title", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 20, 30, {"HDCLICK 0"}},
        {"slid onto the next", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 20, 80, {}},
        {"titles are not buttons", WS_CHILD | WS_VISIBLE, 20, 20, {}},
    };
    for (const Case& c : cases) {
        Make(c.style);
        // Every case presses at x 20; a second between them is longer than the usual double-click
        // time of 500 ms, so two presses do not pair up.
        m_h.AdvanceTime(1000);
        Drag(c.down, {c.up});
        EXPECT_EQ(m_parent.Only("HDCLICK"), c.clicks) << c.name;
        // A drag that starts on a title, even one that ends on another, must not resize anything.
        EXPECT_EQ(Width(0), 50) << c.name;
        m_header.DestroyWindow();
    }
}

TEST_F(HeaderCtrlTest, AListFollowsTheDragOfItsHeaderAndItsOwnerHearsOfIt) {
    CListCtrl list;
    ASSERT_TRUE(list.CreateEx(WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                              CRect(10, 10, 310, 210), &m_parent, 1262));
    for (int c = 0; c < 3; ++c)
        list.InsertColumn(c, "x", LVCFMT_LEFT, kWidths[c]);
    for (int r = 0; r < 3; ++r)
        list.InsertItem(r, "row");
    m_h.PumpUntilIdle();
    m_parent.m_log.clear();
    m_parent.m_draws.clear();

    CHeaderCtrl* header = list.GetHeaderCtrl();
    // Takes the divider of column 0 at x 50 and pulls it 25 to the right in a single move, hence
    // exactly one HDCHANGED line.
    m_h.ButtonDown(m_h.ToScreen(header, CPoint(50, 5)));
    m_h.MoveMouse(m_h.ToScreen(header, CPoint(75, 5)));
    m_h.ButtonUp(m_h.ToScreen(header, CPoint(75, 5)));
    EXPECT_EQ(list.GetColumnWidth(0), 75);
    EXPECT_EQ(m_parent.Only("HDCHANGED"), Lines{"HDCHANGED 0 w75"});
    EXPECT_EQ(m_parent.Only("ENDTRACK"), Lines{"ENDTRACK 0 w75"});
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    EXPECT_EQ(cell.left, 75) << "the next column's cells start further right";
    // Every row is drawn again to the new widths.
    std::vector<UINT> redrawn;
    for (const auto& d : m_parent.m_draws)
        redrawn.push_back(d.itemID);
    // A row may be drawn more than once, and unique drops only neighbouring duplicates, so the ids
    // are sorted first.
    std::sort(redrawn.begin(), redrawn.end());
    redrawn.erase(std::unique(redrawn.begin(), redrawn.end()), redrawn.end());
    EXPECT_EQ(redrawn, (std::vector<UINT>{0, 1, 2}));

    // Setting a width from the program moves the header's title, and tells no one.
    m_parent.m_log.clear();
    ASSERT_TRUE(list.SetColumnWidth(2, 33));
    HDITEM item;
    item.mask = HDI_WIDTH;
    ASSERT_TRUE(header->GetItem(2, &item));
    EXPECT_EQ(item.cxy, 33);
    EXPECT_TRUE(m_parent.m_log.empty());
}

// Each round destroys the header from inside a different notification of the drag. The code that
// sent it must then stop using the window and leave no mouse capture behind.
TEST_F(HeaderCtrlTest, AnOwnerMayDestroyTheHeaderWhileItIsBeingTold) {
    for (int code : {HDN_BEGINTRACK, HDN_TRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED, HDN_ENDTRACK}) {
        Make();
        // Copied before the drag, because m_header may no longer hold the handle once its window
        // is destroyed.
        const HWND hwnd = m_header.m_hWnd;
        m_parent.m_answer = [this, code](NMHDR* h) -> LRESULT {
            if (h->code == code) m_header.DestroyWindow();
            return 0;
        };
        // With two moves in the path, mouse input still follows the destruction for every code but
        // HDN_ENDTRACK.
        Drag(110, {130, 150});
        EXPECT_FALSE(IsWindow(hwnd)) << code;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << code;
        m_parent.m_answer = nullptr;
        m_h.AdvanceTime(1000);
    }
}

} // namespace
