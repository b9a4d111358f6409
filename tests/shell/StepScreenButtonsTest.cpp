// The painted buttons of the step screens without a window: hover, the click's button and the
// notice under the mouse.
#include <gtest/gtest.h>

#include <vector>

#include "shell/StepScreenButtons.h"

namespace {

CStepScreenButtons KitTwoButtons() {
    CStepScreenButtons buttons;
    buttons.Add(CRect(590, 475, 692, 500), CPoint(0, 519), 50);
    buttons.Add(CRect(700, 475, 794, 500), CPoint(204, 519));
    return buttons;
}

} // namespace

TEST(StepScreenButtonsTest, HoverFollowsThePointAndReportsOnlyTheButtonsThatChanged) {
    CStepScreenButtons buttons = KitTwoButtons();
    EXPECT_TRUE(buttons.Follow(CPoint(10, 10)).empty());
    std::vector<CRect> changed = buttons.Follow(CPoint(700, 475));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], CRect(700, 475, 794, 500));
    EXPECT_TRUE(buttons.Follow(CPoint(793, 499)).empty());
    // Right and bottom edges lie outside; moving across lights one and puts out the other.
    changed = buttons.Follow(CPoint(691, 480));
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_TRUE(buttons[0].hover);
    EXPECT_FALSE(buttons[1].hover);
    EXPECT_EQ(buttons.ClearHover(), std::vector<CRect>{CRect(590, 475, 692, 500)});
    EXPECT_FALSE(buttons[0].hover);
}

TEST(StepScreenButtonsTest, AClickActsOnlyOnAHoveredEnabledButton) {
    CStepScreenButtons buttons = KitTwoButtons();
    EXPECT_EQ(buttons.Clicked(), -1);
    buttons.Follow(CPoint(600, 480));
    EXPECT_EQ(buttons.Clicked(), 0);
    buttons[0].enabled = FALSE;
    EXPECT_EQ(buttons.Clicked(), -1);
    buttons.Follow(CPoint(750, 480));
    EXPECT_EQ(buttons.Clicked(), 1);
}

TEST(StepScreenButtonsTest, TheNoticeIsTheCodeOfTheButtonUnderTheMouseEnabledOrNot) {
    CStepScreenButtons buttons = KitTwoButtons();
    buttons[0].enabled = FALSE;
    EXPECT_EQ(buttons.NoticeAt(CPoint(600, 480)), 50);
    EXPECT_EQ(buttons.NoticeAt(CPoint(750, 480)), 0);
    EXPECT_EQ(buttons.NoticeAt(CPoint(100, 100)), 0);
    EXPECT_EQ(buttons.NoticeAt(CPoint(692, 480)), 0);
}

TEST(StepScreenButtonsTest, AButtonDrawnWiderThanItAnswersRepaintsWhereItIsDrawn) {
    CStepScreenButtons buttons;
    const int priority = buttons.Add(CRect(590, 475, 691, 500), CPoint(0, 519));
    buttons[priority].drawn = CRect(590, 475, 692, 500);
    EXPECT_TRUE(buttons.Follow(CPoint(691, 480)).empty());
    EXPECT_EQ(buttons.Follow(CPoint(690, 480)), std::vector<CRect>{CRect(590, 475, 692, 500)});
}
