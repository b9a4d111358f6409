#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/Wnd.h"
#include "shell/HoverListBox.h"
#include "shell/HoverListCtrl.h"
#include "shell/ListDescriptors.h"
#include "shell/RegisteredMessages.h"

namespace {

// The list's parent: records TRIGGER codes, right-click notices and forwarded mouse moves.
class CCtrlOwner : public CWnd {
public:
    std::vector<WPARAM> m_triggers;
    std::vector<CPoint> m_moves;
    int m_rightClicks = 0;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message == GetTriggerMessage()) m_triggers.push_back(wParam);
        return 0;
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code == NM_RCLICK) ++m_rightClicks;
        *result = 0;
        return TRUE;
    }
    void OnMouseMove(UINT, CPoint point) override { m_moves.push_back(point); }
};

class HoverListCtrlTest : public ::testing::Test {
protected:
    static constexpr CPoint kListOrigin{10, 20};

    HoverListCtrlTest() {
        RegisterFrameMessages();
        owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(50, 50, 450, 450), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL,
                    CRect(kListOrigin.x, kListOrigin.y, kListOrigin.x + 200, kListOrigin.y + 300), &owner, 1);
        list.InsertColumn(0, "name", LVCFMT_LEFT, 150);
        owner.SetActiveWindow();
        list.SetFocus();
    }
    ~HoverListCtrlTest() override { owner.DestroyWindow(); }

    void Fill(int rows, int height) {
        for (int i = 0; i < rows; ++i)
            list.InsertItem(i, "row");
        list.MoveWindow(kListOrigin.x, kListOrigin.y, 200, height);
        h.PumpUntilIdle();
    }
    CPoint RowPoint(int row) const {
        CRect r;
        list.GetItemRect(row, &r, LVIR_BOUNDS);
        return CPoint(r.left + 20, r.top + r.Height() / 2);
    }
    int Selected() const { return list.GetNextItem(-1, LVNI_SELECTED); }

    CHeadlessHarness h;
    CCtrlOwner owner;
    CHoverListCtrl list;
};

TEST_F(HoverListCtrlTest, CreatedWithTheClientEdge) { EXPECT_TRUE(list.GetExStyle() & WS_EX_CLIENTEDGE); }

TEST_F(HoverListCtrlTest, HoverSelectsAndFocusesTheRowButNotTheInertLastRow) {
    Fill(5, 300);
    list.m_lastRowInert = 1;
    h.MoveMouse(&list, RowPoint(2));
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
    h.MoveMouse(&list, RowPoint(4));
    EXPECT_EQ(Selected(), 2);
    // Without the mark the last row is hovered like any other.
    list.m_lastRowInert = 0;
    h.MoveMouse(&list, RowPoint(4) + CPoint(1, 0));
    EXPECT_EQ(Selected(), 4);
}

TEST_F(HoverListCtrlTest, NoHoverWhileAnotherWindowIsActive) {
    Fill(5, 300);
    CWnd other;
    other.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(500, 50, 600, 150), nullptr, 0);
    other.SetActiveWindow();
    h.MoveMouse(&list, RowPoint(1));
    EXPECT_EQ(Selected(), -1);
    owner.SetActiveWindow();
    h.MoveMouse(&list, RowPoint(1) + CPoint(1, 0));
    EXPECT_EQ(Selected(), 1);
    other.DestroyWindow();
}

// The recheck after a wheel turn hovers even while another window is active: the list only gets
// the wheel when it has the keyboard.
TEST_F(HoverListCtrlTest, TheWheelRecheckHoversWhateverWindowIsActive) {
    Fill(5, 300);
    CWnd other;
    other.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(500, 50, 600, 150), nullptr, 0);
    other.SetActiveWindow();
    h.MoveMouse(&list, RowPoint(3));
    ASSERT_EQ(Selected(), -1);
    list.PostMessage(GetTriggerMessage(), kTriggerListWheel, 0);
    h.PumpUntilIdle();
    EXPECT_EQ(Selected(), 3);
    other.DestroyWindow();
}

TEST_F(HoverListCtrlTest, MovesReachTheParentOnlyWhenForwarded) {
    Fill(5, 300);
    h.MoveMouse(&list, RowPoint(1));
    EXPECT_TRUE(owner.m_moves.empty());
    list.m_forwardMouse = 1;
    h.MoveMouse(&list, RowPoint(2));
    EXPECT_EQ(owner.m_moves, (std::vector<CPoint>{kListOrigin + CPoint(2, 2) + RowPoint(2)}));
}

TEST_F(HoverListCtrlTest, InertLastRowIgnoresLeftClicksButNotTheRightButton) {
    Fill(5, 300);
    list.m_lastRowInert = 1;
    const CPoint last = h.ToScreen(&list, RowPoint(4));
    h.ButtonDown(last);
    h.ButtonUp(last);
    h.DoubleClick(last);
    EXPECT_EQ(Selected(), -1);
    h.RightClick(&list, RowPoint(4));
    EXPECT_EQ(owner.m_rightClicks, 1);
    // Below the rows a right press is swallowed, so no right click is reported.
    h.RightClick(&list, RowPoint(4) + CPoint(0, 100));
    EXPECT_EQ(owner.m_rightClicks, 1);
    list.m_lastRowInert = 0;
    h.Click(&list, RowPoint(3));
    EXPECT_EQ(Selected(), 3);
}

TEST_F(HoverListCtrlTest, WheelHoversTheRowThatComesUnderThePointer) {
    Fill(30, 150);
    list.m_forwardMouse = 1;
    const CPoint at = RowPoint(1);
    h.MoveMouse(&list, at);
    ASSERT_EQ(Selected(), 1);
    // The parent gets the move in its own coordinates: past the list's 2-pixel client edge.
    EXPECT_EQ(owner.m_moves.back(), kListOrigin + CPoint(2, 2) + at);
    const int topBefore = list.GetTopIndex();
    h.Wheel(h.ToScreen(&list, at), -120);
    const int scrolled = list.GetTopIndex() - topBefore;
    ASSERT_GT(scrolled, 0);
    EXPECT_EQ(Selected(), 1 + scrolled);
    // The wheel report goes to the list itself only.
    EXPECT_TRUE(owner.m_triggers.empty());
}

TEST_F(HoverListCtrlTest, CtrlPageKeysGoToTheParent) {
    Fill(30, 150);
    struct Case {
        UINT vk;
        bool ctrl;
        std::vector<WPARAM> expected;
    };
    const Case cases[] = {
        {VK_PRIOR, true, {kTriggerListCtrlPrevious}},
        {VK_NEXT, true, {kTriggerListCtrlNext}},
        {VK_NEXT, false, {}},
    };
    for (const Case& c : cases) {
        owner.m_triggers.clear();
        if (c.ctrl) h.KeyDown(VK_CONTROL);
        h.Key(c.vk);
        if (c.ctrl) h.KeyUp(VK_CONTROL);
        EXPECT_EQ(owner.m_triggers, c.expected) << c.vk;
    }
}

TEST(ListDescriptorsTest, SettersMarkTheirFieldsAndTheRecordsFillAList) {
    CListColumnDesc column;
    EXPECT_EQ(column.mask, 0u);
    column.SetFormat(LVCFMT_RIGHT);
    EXPECT_EQ(column.mask, 1u);
    column.SetWidth(64);
    EXPECT_EQ(column.mask, 3u);
    CString heading("艦名");
    column.SetTextFromString(heading);
    EXPECT_EQ(column.mask, 7u);
    column.SetSubItem(2);
    EXPECT_EQ(column.mask, 15u);
    EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 64);
    EXPECT_EQ(column.iSubItem, 2);
    EXPECT_STREQ(column.pszText, "艦名");
    column.Clear();
    EXPECT_EQ(column.mask, 0u);
    EXPECT_EQ(column.cx, 0);
    EXPECT_EQ(column.pszText, nullptr);

    CListItemDesc item;
    item.SetItem(3);
    item.SetSubItem(1);
    EXPECT_EQ(item.mask, 0u);
    CString text("長門");
    item.SetText(text);
    text = "陸奥";
    EXPECT_STREQ(item.pszText, "長門"); // the record keeps its own copy
    item.SetParam(77);
    EXPECT_EQ(item.mask, 5u);
    EXPECT_EQ(item.iItem, 3);
    EXPECT_EQ(item.iSubItem, 1);
    EXPECT_EQ(item.lParam, 77);

    CHeadlessHarness h;
    CWnd owner;
    owner.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    CHoverListCtrl list;
    list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 200), &owner, 1);
    CListColumnDesc first;
    first.SetWidth(80);
    first.SetText(const_cast<char*>("name"));
    ASSERT_EQ(list.InsertColumn(0, &first), 0);
    EXPECT_EQ(list.GetColumnWidth(0), 80);
    CListItemDesc row;
    row.SetItem(0);
    row.SetText(CString("大和"));
    row.SetParam(5);
    ASSERT_EQ(list.InsertItem(&row), 0);
    EXPECT_EQ(list.GetItemText(0, 0), CString("大和"));
    EXPECT_EQ(list.GetItemData(0), 5u);
    owner.DestroyWindow();
}

} // namespace
