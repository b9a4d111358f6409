// The air group window: its lines (one per type, empty slots skipped), its size and place beside
// the frame, and its end, which tells the frame and frees the group.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "shell/AirGroupWnd.h"
#include "shell/MainFrame.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"
#include "tests/shell/AppStart.h"

namespace {

// A group that counts its own end.
class AirGroupWndCountedGroup : public CAirListPlus {
public:
    // The count is held by reference, so the integer passed in has to outlive the group, wherever
    // the group ends up being freed.
    explicit AirGroupWndCountedGroup(int& deleted) : CAirListPlus(CAirList::kMaxSlots), m_deleted(deleted) {}
    ~AirGroupWndCountedGroup() override { ++m_deleted; }

private:
    int& m_deleted;
};

// The groups hold pointers to the three types, and the tests compare those pointers, so the types
// are members that live as long as the test.
class AirGroupWndTest : public ::testing::Test {
protected:
    AirGroupWndTest() {
        zero.m_strShortName = "零戦";
        val.m_strShortName = "九九艦爆";
        kate.m_strShortName = "九七艦攻";
    }
    // Zeros on interception in slot 0, an empty slot 1, Vals on the first bombing row in slot 2.
    void FillWithGap(CAirListPlus& group) {
        const int first = group.FindOrAddLoadoutSlot(&zero, kMissionIntercept);
        group.AddCount(first, CAirList::kNotMoved, 12);
        group.AddCount(first, CAirList::kMoved, 5); // moved aircraft are not listed
        const int gap = group.FindOrAddLoadoutSlot(&kate, kMissionBomb2);
        group.AddCount(gap, CAirList::kNotMoved, 9);
        const int third = group.FindOrAddLoadoutSlot(&val, kMissionBomb1);
        group.AddCount(third, CAirList::kNotMoved, 108);
        // The type is removed after the third one has taken its slot. Removed earlier, it would
        // leave slot 1 free for the Vals and there would be no gap to test.
        group.RemoveType(&kate);
        ASSERT_EQ(group.GetAir(1), nullptr);
        ASSERT_EQ(group.GetAir(2), &val);
    }

    CAir zero;
    CAir val;
    CAir kate;
};

TEST_F(AirGroupWndTest, EachTypeIsOneLineAndAnEmptySlotTakesNone) {
    CAirListPlus group(CAirList::kMaxSlots);
    FillWithGap(group);
    // With a line height of 12 the first line starts at y = 2 and the second at 2 + 12 + 2 = 16.
    // The hole in slot 1 adds nothing to y.
    const std::vector<CAirGroupWnd::Line> lines = CAirGroupWnd::LayOut(group, 12);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y, 2);
    EXPECT_EQ(lines[1].y, 16) << "2 + the line height 12 + 2";
    // The short name padded to ten bytes (a full-width character is two), the count in three.
    EXPECT_EQ(lines[0].text, CString("零戦" "        " "12機 迎撃"));
    // The name takes 8 of its 10 bytes, so 2 spaces fill it, one more separates the columns, and
    // 108 fills its three places: 3 spaces in all. For the line above it is 6 + 1 + 1 = 8, since
    // 12 leaves one place blank.
    EXPECT_EQ(lines[1].text, CString("九九艦爆   108機 爆撃１"));
    EXPECT_TRUE(CAirGroupWnd::LayOut(CAirListPlus(CAirList::kMaxSlots), 12).empty());
}

TEST_F(AirGroupWndTest, TheWindowSitsAtTheFramesClientCornerWithoutTakingTheFocus) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    CWnd* activeBefore = CWnd::GetActiveWindow();
    auto group = std::make_unique<CAirListPlus>(CAirList::kMaxSlots);
    FillWithGap(*group);
    frame->CreateAirGroupWnd(std::move(group));
    auto* window = dynamic_cast<CAirGroupWnd*>(frame->GetAirGroupWnd());
    ASSERT_NE(window, nullptr);
    CRect rect;
    window->GetWindowRect(&rect);
    CPoint corner(0, 0);
    // Client point (0, 0) becomes a screen point here, because GetWindowRect gives screen
    // coordinates and the two are compared next.
    frame->ClientToScreen(&corner);
    EXPECT_EQ(rect.TopLeft(), corner);
    EXPECT_EQ(rect.Size(), CAirGroupWnd::kOuterSize) << "whatever size the frame asked for";
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), activeBefore) << "shown without being activated";
    CMenu* system = window->GetSystemMenu(FALSE);
    ASSERT_NE(system, nullptr);
    for (UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        EXPECT_NE(system->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED, 0u) << command;
    app.Exit();
}

TEST_F(AirGroupWndTest, TheLinesArePaintedWhiteOnBlackFromTheTopLeftAndNothingBelowThem) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    auto group = std::make_unique<CAirListPlus>(CAirList::kMaxSlots);
    FillWithGap(*group);
    frame->CreateAirGroupWnd(std::move(group));
    CWnd* window = frame->GetAirGroupWnd();
    ASSERT_NE(window, nullptr);
    // Pixels are read below, so the window has to have painted first; UpdateWindow sends any
    // pending WM_PAINT at once instead of leaving it in the queue.
    window->UpdateWindow();
    app.H().PumpUntilIdle();
    CSize cell;
    // The line height is measured with the font rather than assumed, so the bands tested below
    // follow the font that is really there.
    MeasureZeroDigit(window, &FontGothic12, cell);
    ASSERT_GT(cell.cy, 0);
    CRect client;
    window->GetClientRect(&client);
    // Rows of white in each band; the bands are [top, top + height).
    const auto whiteIn = [&](int top, int bottom, int left) {
        int white = 0;
        // The band is cut to the client area, so a band that reaches past the bottom is counted as
        // far as the window goes.
        for (int y = std::max(top, 0); y < std::min<int>(bottom, client.Height()); ++y)
            for (int x = left; x < client.Width(); ++x)
                if (app.H().ClientPixel(window, CPoint(x, y)) == 0xFFFFFFu) ++white;
        return white;
    };
    // This is the same step as in the layout test: the top margin, one line, and the gap of 2
    // below it. A cell height of 12 gives 16.
    const int second = 2 + cell.cy + 2;
    EXPECT_GT(whiteIn(2, 2 + cell.cy, 2), 0) << "the first line";
    EXPECT_GT(whiteIn(second, second + cell.cy, 2), 0) << "the second line";
    EXPECT_EQ(whiteIn(0, 2, 0), 0) << "nothing above the first line";
    EXPECT_EQ(whiteIn(second + cell.cy, client.Height(), 0), 0) << "an empty slot draws no third line";
    EXPECT_EQ(app.H().ClientPixel(window, CPoint(client.Width() - 1, client.Height() - 1)), 0u) << "black ground";
    app.Exit();
}

TEST_F(AirGroupWndTest, ASecondRequestChangesNothingAndClosingTellsTheFrameAndFreesTheGroup) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    int firstDeleted = 0;
    int secondDeleted = 0;
    auto first = std::make_unique<AirGroupWndCountedGroup>(firstDeleted);
    FillWithGap(*first);
    // The plain pointer is kept for comparison, since the unique_ptr is empty once the group has
    // been handed to the frame.
    const CAirListPlus* shown = first.get();
    frame->ShowAirGroupWnd(std::move(first));
    CWnd* window = frame->GetAirGroupWnd();
    ASSERT_NE(window, nullptr);

    frame->ShowAirGroupWnd(std::make_unique<AirGroupWndCountedGroup>(secondDeleted));
    EXPECT_EQ(frame->GetAirGroupWnd(), window) << "the frame shows at most one";
    EXPECT_EQ(dynamic_cast<CAirGroupWnd*>(window)->GetGroup(), shown);
    EXPECT_EQ(secondDeleted, 1) << "the group of the refused request goes at once";

    // Closed from its system menu.
    window->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetAirGroupWnd(), nullptr) << "the frame forgot it";
    EXPECT_EQ(firstDeleted, 1) << "the group went with the window";
    app.Exit();
}

} // namespace
