// The research screen headless, in the whole program with pictures whose parts have colours of
// their own: the items shown, the estimates, the priority marker and its choice, the end of the
// step with its announcements, and the right click of the selection mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/TechnologyDevelopmentLayout.h"
#include "factory/TechnologyDevelopmentView.h"
#include "industry/ResearchRules.h"
#include "industry/Technology.h"
#include "model/RefusalTexts.h"
#include "model/SinarioHeader.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ScopedCheckFlag.h"

namespace technology_development_view_test {

using namespace TechnologyDevelopmentLayout;

// Every part has a colour of its own, so one pixel tells what was drawn. ItemColour always ends in
// C8, which none of these does.
constexpr std::uint32_t kScreenColour = 0x101010;
constexpr std::uint32_t kPriorityLit = 0x0000AA;
constexpr std::uint32_t kEndLit = 0x00AA00;
constexpr std::uint32_t kMarkerColour = 0xCC0000;
constexpr std::uint32_t kAidColour = 0x00CCCC;

// The group goes into the upper byte and the item into the middle one: group 1, item 3 gives 80
// and 110, so 0x506EC8. Item 6 of group 2 gives 120 and 200, so the values the tests use stay
// within a byte.
std::uint32_t ItemColour(int group, int item) {
    return (static_cast<std::uint32_t>(40 + 40 * group) << 16) | (static_cast<std::uint32_t>(20 + 30 * item) << 8) |
           0xC8;
}

// Rows 0 to 518 are the screen itself; the faces the view copies from lie in the strip below, down
// to 569. What belongs to no face is black, so a wrong source rectangle shows up as a wrong
// colour.
std::uint32_t BackgroundColour(int x, int y) {
    const CPoint p(x, y);
    if (y < 519) return kScreenColour;
    if (CRect(kPriorityFace, kPriorityButton.Size()).PtInRect(p)) return kPriorityLit;
    if (CRect(kEndFace, kEndButton.Size()).PtInRect(p)) return kEndLit;
    if (kMarkerImage.PtInRect(p)) return kMarkerColour;
    if (kScienceAidImage.PtInRect(p)) return kAidColour;
    return 0;
}

// What a box showed while it was open.
struct ShownBox {
    std::string caption;
    CRect text;
    // Taken from the view while the box is open, so each box keeps its own completion; three times
    // -1 when another view was active.
    ResearchCompletion completion;
};

// A test sets points, priority and aid after SetUp and before Open, because opening the screen
// picks the current items and corrects the priority. It then ends the step with a sent message and
// looks at the frame's queue.
class TechnologyDevelopmentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kBackgroundPicture, MakeBmp24(800, 569, BackgroundColour));
        app.folder.WriteFile(kItemPicture, MakeBmp24(kItemPictureSize.cx, kItemPictureSize.cy, [](int x, int y) {
                                 return ItemColour(x / kItemCell.cx, y / kItemCell.cy);
                             }));
        m_previous = RegisterScreenView(ScreenKind::TechnologyDevelopment, RUNTIME_CLASS(CTechnologyDevelopmentView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // A new CTechnology has nothing remaining anywhere, so a group that a test does not set
        // counts as finished.
        doc->m_Technology = CTechnology();
        doc->m_SinarioHeader.m_nTurn = 12;
        doc->m_SinarioHeader.m_nResearchPriority = -1;
        doc->m_SinarioHeader.m_nUboatAid = 0;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::TechnologyDevelopment, m_previous);
    }
    // Fills the group from item 0; items not listed keep 0 and count as finished. {0, 10, 5} makes
    // item 1 the current one, the first with points remaining. Item 5 is the last of a group, so a
    // list holds at most six values.
    void SetGroup(int group, std::initializer_list<int> remaining) {
        int item = 0;
        for (int points : remaining)
            doc->m_Technology.m_Research[group][item++].m_nRemaining = points;
    }
    CTechnologyDevelopmentView* Open() {
        frame->SwitchToTechnologyDevelopmentView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CTechnologyDevelopmentView*>(frame->GetActiveView());
    }
    // Every box that opens is read and closed with OK, until the test ends.
    void AnswerBoxes() {
        // Each step serves one box and sets up the next before closing its own, since a second box
        // may open straight after EndDialog. A step that finds no box ends the chain. Call this
        // before the click or Esc that ends the research step: the boxes are modal, so the test
        // goes on only when they are closed.
        app.H().AddStep([this] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            if (!box) return;
            auto* view = dynamic_cast<CTechnologyDevelopmentView*>(frame->GetActiveView());
            boxes.push_back({box->m_strCaption.GetString(), box->GetTextRect(),
                             view ? view->GetLastCompletion() : ResearchCompletion{-1, -1, -1}});
            AnswerBoxes();
            box->EndDialog(IDOK);
        });
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }
    // Sent rather than typed, so that the step the view posts waits in the queue to be seen.
    static void SendEscape(CWnd* view) { view->SendMessage(WM_CHAR, 27, 0); }
    static void SendClick(CWnd* view, CPoint point) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    // Take the steps before pumping, or the frame carries them out and they are no longer in the
    // queue.
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // The character cell of the box's font.
    CSize BoxCell() {
        // The expected box sizes are given in character cells, so the cell is measured in the font
        // instead of being written down as a number.
        CSize cell;
        MeasureZeroDigit(frame, &FontGothic16, cell);
        return cell;
    }

    std::vector<ShownBox> boxes;
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(TechnologyDevelopmentViewTest, UnderNoEffectItemsEstimatesAndMarkerAreShownAndTheScreenAnswersAtOnce) {
    // The flag skips the gradual uncovering, during which the screen takes no input; the last test
    // turns it off.
    ScopedCheckFlag noEffect(NOEFFECT);
    SetGroup(0, {0, 10, 5});
    SetGroup(1, {0, 0, 0, 12});
    SetGroup(2, {3});
    doc->m_SinarioHeader.m_nResearchPriority = 1;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_EQ(view->GetCurrentItem(0), 1);
    EXPECT_EQ(view->GetCurrentItem(1), 3);
    EXPECT_EQ(view->GetCurrentItem(2), 0);
    EXPECT_EQ(Pixel(view, ItemRect(0).CenterPoint()), ItemColour(0, 1));
    EXPECT_EQ(Pixel(view, ItemRect(1).CenterPoint()), ItemColour(1, 3));
    EXPECT_EQ(Pixel(view, ItemRect(2).CenterPoint()), ItemColour(2, 0));
    // The marker on the priority row only; no science aid this turn.
    EXPECT_EQ(Pixel(view, MarkerRect(1).CenterPoint()), kMarkerColour);
    EXPECT_NE(Pixel(view, MarkerRect(0).CenterPoint()), kMarkerColour);
    EXPECT_NE(Pixel(view, kScienceAid.CenterPoint()), kAidColour);
    // Turn 12 is the third period of January 1942; 10 less 2 leaves 8: four turns on; 12 less 3
    // leaves 9: five turns; 3 less 2 leaves 1: one turn.
    EXPECT_STREQ(view->GetDateText().GetString(), "1942年 1月第 3ターン");
    // This turn takes off the full rate, 2 points or 3 for the priority group; what then remains
    // is counted at 2 a turn and rounded up, for the priority group as well. So 9 / 2 gives five
    // turns, and period 3 becomes 8.
    EXPECT_STREQ(view->GetEstimateText(0).GetString(), "1942年 1月第 7ターン");
    EXPECT_STREQ(view->GetEstimateText(1).GetString(), "1942年 1月第 8ターン");
    EXPECT_STREQ(view->GetEstimateText(2).GetString(), "1942年 1月第 4ターン");

    app.H().MoveMouse(view, kEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, kEndButton.CenterPoint()), kEndLit);
}

TEST_F(TechnologyDevelopmentViewTest, TheScienceAidShowsItsOverlayAndSixfoldEstimates) {
    ScopedCheckFlag noEffect(NOEFFECT);
    SetGroup(0, {30});
    SetGroup(1, {30});
    doc->m_SinarioHeader.m_nResearchPriority = 0;
    doc->m_SinarioHeader.m_nUboatAid = kUboatAidScience;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Pixel(view, kScienceAid.CenterPoint()), kAidColour);
    // 18 a turn leaves 12: six turns; 12 a turn leaves 18: nine turns.
    EXPECT_STREQ(view->GetEstimateText(0).GetString(), "1942年 1月第 9ターン");
    // The aid multiplies this turn's 2 or 3 points by six. A month has ten periods: period 3 and
    // nine more make 12, which is the second of February.
    EXPECT_STREQ(view->GetEstimateText(1).GetString(), "1942年 2月第 2ターン");
}

TEST_F(TechnologyDevelopmentViewTest, AllGroupsFinishedShowHyphensNoMarkerAndEndWithoutABox) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The stored priority names a finished group and no other is open, so opening the screen sets
    // it to -1, in the document too.
    doc->m_SinarioHeader.m_nResearchPriority = 2;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPriorityGroup(), -1);
    EXPECT_EQ(doc->m_SinarioHeader.m_nResearchPriority, -1);
    for (int group = 0; group < 3; ++group) {
        EXPECT_STREQ(view->GetEstimateText(group).GetString(), "--------------------");
        EXPECT_NE(Pixel(view, MarkerRect(group).CenterPoint()), kMarkerColour) << group;
        // 6 is one past the last item; the picture has a cell for it, shown once the group is
        // finished.
        EXPECT_EQ(Pixel(view, ItemRect(group).CenterPoint()), ItemColour(group, 6)) << group;
    }
    // Set up all the same, so that an unexpected box would be recorded and closed instead of
    // holding the test.
    AnswerBoxes();
    SendEscape(view);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::AirDevelopmentFirst});
}

TEST_F(TechnologyDevelopmentViewTest, TwoRemainingWithoutPriorityFinishAndTheNextItemStartsWithNothing) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The priority group drops by 3 to 37, group 1 by 2 to exactly 0, so there is nothing to carry
    // into its item 3, which keeps 20. Group 2 is already finished.
    SetGroup(0, {40});
    SetGroup(1, {0, 0, 2, 20});
    doc->m_SinarioHeader.m_nResearchPriority = 0;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    AnswerBoxes();
    SendClick(view, kEndButton.CenterPoint());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::AirDevelopmentFirst});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "開発終了");
    EXPECT_EQ(boxes[0].completion.group, 1);
    EXPECT_EQ(boxes[0].completion.finished, 2);
    EXPECT_EQ(boxes[0].completion.next, 3);
    // Two pictures with their lines: 205 + 6w wide, 104 + 5h high.
    const CSize cell = BoxCell();
    EXPECT_EQ(boxes[0].text.Width(), 205 + 6 * cell.cx);
    EXPECT_EQ(boxes[0].text.Height(), 104 + 5 * cell.cy);
    EXPECT_EQ(doc->m_Technology.m_Research[0][0].m_nRemaining, 37);
    EXPECT_EQ(doc->m_Technology.m_Research[1][2].m_nRemaining, 0);
    EXPECT_EQ(doc->m_Technology.m_Research[1][3].m_nRemaining, 20);
    EXPECT_EQ(view->GetCurrentItem(1), 3);
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, ItemRect(1).CenterPoint()), ItemColour(1, 3));
}

TEST_F(TechnologyDevelopmentViewTest, ThePriorityWithTheAidCarriesSeventeenAndTheNextItemFinishedAtOnceIsStillStarted) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // 3 points times six are 18: 1 finishes item 0 and 17 carry over to item 1. It needs 10; the
    // other 7 are lost, and item 2 keeps its 30. Group 2 gets 12 for the 2 its last item needs.
    SetGroup(0, {1, 10, 30});
    SetGroup(2, {0, 0, 0, 0, 0, 2});
    doc->m_SinarioHeader.m_nResearchPriority = 0;
    doc->m_SinarioHeader.m_nUboatAid = kUboatAidScience;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    AnswerBoxes();
    SendEscape(view);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::AirDevelopmentFirst});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].completion.group, 0);
    EXPECT_EQ(boxes[0].completion.finished, 0);
    // Item 1 is announced as the next one although the carried points brought it to 0 in the same
    // turn.
    EXPECT_EQ(boxes[0].completion.next, 1);
    EXPECT_EQ(doc->m_Technology.m_Research[0][1].m_nRemaining, 0);
    EXPECT_EQ(doc->m_Technology.m_Research[0][2].m_nRemaining, 30);
    // The last item of a group: one picture and its line.
    EXPECT_EQ(boxes[1].completion.group, 2);
    EXPECT_EQ(boxes[1].completion.next, 6);
    const CSize cell = BoxCell();
    EXPECT_EQ(boxes[1].text.Height(), 52 + 2 * cell.cy);

    // The next opening moves on to the item after the one finished at once.
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentItem(0), 2);
    EXPECT_EQ(view->GetCurrentItem(2), 6);
}

TEST_F(TechnologyDevelopmentViewTest, AStoredPriorityOnAFinishedGroupIsReplacedByTheFirstUnfinished) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Group 0 is left finished, so its stored priority cannot stand. Groups 1 and 2 are both open,
    // and the lower number is taken, not the one with more points remaining.
    SetGroup(1, {0, 4});
    SetGroup(2, {9});
    doc->m_SinarioHeader.m_nResearchPriority = 0;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPriorityGroup(), 1);
    EXPECT_EQ(doc->m_SinarioHeader.m_nResearchPriority, 1);
    EXPECT_EQ(Pixel(view, MarkerRect(1).CenterPoint()), kMarkerColour);
    EXPECT_NE(Pixel(view, MarkerRect(0).CenterPoint()), kMarkerColour);
}

TEST_F(TechnologyDevelopmentViewTest, ThePlayerPicksAPriorityGroupAndARightClickInSelectionOnlyCancels) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // With this flag on a right click can close the screen, so the checks on the active view and
    // on QuitReceived have something to catch.
    ScopedCheckFlag rightClick(RIGHTCLICK);
    SetGroup(0, {10});
    SetGroup(1, {0, 0, 0, 0, 0, 0});
    SetGroup(2, {11});
    doc->m_SinarioHeader.m_nResearchPriority = 0;
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);

    // The priority button enters the selection: lamp green, notice 50.
    app.H().MoveMouse(view, CPoint(640, 487));
    app.H().Click(view, CPoint(640, 487));
    app.H().PumpUntilIdle();
    ASSERT_TRUE(view->IsSelecting());
    EXPECT_EQ(view->GetNoticeCode(), 50);
    EXPECT_STREQ(RefusalTexts[50],
                 "重点開発をする科学兵器のグラフィックを左クリックして下さい。（右クリックでキャンセル)");
    EXPECT_EQ(Pixel(view, kSelectionLamp.CenterPoint()), 0x00FF00u);

    // A right click leaves the selection and closes nothing.
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->IsSelecting());
    EXPECT_EQ(view->GetNoticeCode(), 0);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_FALSE(app.H().QuitReceived());
    EXPECT_EQ(Pixel(view, kSelectionLamp.CenterPoint()), 0u);

    // Again; the finished group does not light, the other one does, inverted.
    app.H().MoveMouse(view, CPoint(640, 487));
    app.H().Click(view, CPoint(640, 487));
    app.H().MoveMouse(view, ItemRect(1).CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetHoveredGroup(), -1);
    app.H().MoveMouse(view, ItemRect(2).CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetHoveredGroup(), 2);
    // The xor turns each channel around: 0x7814C8 becomes 0x87EB37.
    EXPECT_EQ(Pixel(view, ItemRect(2).CenterPoint()), ItemColour(2, 0) ^ 0xFFFFFFu);
    app.H().Click(view, ItemRect(2).CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->IsSelecting());
    EXPECT_EQ(view->GetPriorityGroup(), 2);
    // The choice goes into the document at once, not when the step ends.
    EXPECT_EQ(doc->m_SinarioHeader.m_nResearchPriority, 2);
    EXPECT_EQ(Pixel(view, MarkerRect(2).CenterPoint()), kMarkerColour);
    // 11 less 3 leaves 8: four turns; group 0 now at 2 a turn: 10 less 2 leaves 8 as well.
    EXPECT_STREQ(view->GetEstimateText(2).GetString(), "1942年 1月第 7ターン");
    // The former priority group falls back to 2 points, so a new choice changes the basis of its
    // estimate too, not only that of the chosen group.
    EXPECT_STREQ(view->GetEstimateText(0).GetString(), "1942年 1月第 7ターン");
    EXPECT_TRUE(FrameSteps().empty());
}

TEST_F(TechnologyDevelopmentViewTest, TheRevealHoldsInputBackUntilTheScreenIsUncovered) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    SetGroup(0, {10});
    CTechnologyDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRevealing());
    // Esc during the reveal has no effect: after the pump the view is still not busy. The same key
    // ends the step once the screen is uncovered.
    app.H().Key(VK_ESCAPE);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->IsBusy());
    // At most 200 ticks of 10, so a reveal that never finished would fail the assertion below and
    // not hang the test.
    for (int tick = 0; tick < 200 && view->IsRevealing(); ++tick) {
        app.H().AdvanceTime(10);
        app.H().PumpUntilIdle();
    }
    ASSERT_FALSE(view->IsRevealing());
    EXPECT_EQ(Pixel(view, ItemRect(0).CenterPoint()), ItemColour(0, 0));
    SendEscape(view);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::AirDevelopmentFirst});
}

} // namespace technology_development_view_test
