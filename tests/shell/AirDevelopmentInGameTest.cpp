// The two aircraft development screens in a game of scenario 1, as the player meets them: on the
// navy's and then the army's the player picks a priority line with the mouse and ends the step;
// the document shows the line's progress and keeps each service's choice.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "factory/AirDevelopmentLayout.h"
#include "factory/AirDevelopmentView.h"
#include "model/Air.h"
#include "model/SinarioHeader.h"
#include "tests/support/StepScreenGame.h"

namespace {

class AirDevelopmentInGameTest : public StepScreenGameTest {
protected:
    // The first line of the screen's service, other than its priority, whose type in development
    // is far enough from done that this turn cannot finish it; -1 none.
    static int PickLine(const CAirDevelopmentView& view) {
        const CAirDevelopmentRows& rows = *view.GetRows();
        for (int category = 0; category < CAirDevelopmentRows::kCategoryCount; ++category) {
            const CAir* target = rows.GetRow(category).m_pTarget;
            if (view.RowOf(category) >= 0 && category != rows.GetPriority() && target && target->m_nDevelopment > 3)
                return category;
        }
        return -1;
    }
    // Picks the line as the priority on the screen, ends it and checks what the line gained.
    void PlayScreen(CAirDevelopmentView* view, int CSinarioHeader::*priority) {
        using namespace AirDevelopmentLayout;
        const int chosen = PickLine(*view);
        ASSERT_GE(chosen, 0) << "a line in development besides the priority";
        CAir* target = view->GetRows()->GetRow(chosen).m_pTarget;
        const int before = target->m_nDevelopment;

        ClickAt(view, kPriorityHit.CenterPoint());
        ASSERT_EQ(view->GetMode(), CAirDevelopmentView::Mode::Priority);
        ClickAt(view, AtRow(kGraphicArea, view->RowOf(chosen)).CenterPoint());
        EXPECT_EQ(view->GetMode(), CAirDevelopmentView::Mode::None);
        EXPECT_EQ(view->GetRows()->GetPriority(), chosen);
        EXPECT_EQ(Doc().m_SinarioHeader.*priority, chosen);
        const int speed = view->GetRows()->GetRow(chosen).m_nSpeed;
        ASSERT_TRUE(speed >= 0 && speed <= 2);

        EndScreen(view);
        const int gained[] = {1, 2, 3}; // the speed and one for the priority
        EXPECT_EQ(target->m_nDevelopment, before - gained[speed]);
        EXPECT_NE(app.Frame()->GetActiveView(), view) << "the step is over";
        EXPECT_EQ(Doc().m_SinarioHeader.*priority, chosen);
    }
};

TEST_F(AirDevelopmentInGameTest, EachServicesPriorityChosenOnItsScreenAdvancesTheLineAndStays) {
    ASSERT_TRUE(StartOpeningGame());
    auto* navy = PlayUntilScreen<CAirDevelopmentView>(RUNTIME_CLASS(CAirDevelopmentView));
    ASSERT_NE(navy, nullptr) << "the navy's screen of the second turn";
    ASSERT_FALSE(navy->IsArmy());
    PlayScreen(navy, &CSinarioHeader::m_nNavyAirPriority);
    if (HasFatalFailure()) return;
    const int navyChoice = Doc().m_SinarioHeader.m_nNavyAirPriority;

    auto* army = PlayUntilScreen<CAirDevelopmentView>(RUNTIME_CLASS(CAirDevelopmentView));
    ASSERT_NE(army, nullptr) << "the army's screen of the same turn";
    ASSERT_TRUE(army->IsArmy());
    PlayScreen(army, &CSinarioHeader::m_nArmyAirPriority);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Doc().m_SinarioHeader.m_nNavyAirPriority, navyChoice) << "the army's choice is its own";

    // The next turn's navy screen opens with the choice kept.
    navy = PlayUntilScreen<CAirDevelopmentView>(RUNTIME_CLASS(CAirDevelopmentView));
    ASSERT_NE(navy, nullptr) << "the navy's screen of the third turn";
    EXPECT_FALSE(navy->IsArmy());
    EXPECT_EQ(navy->GetRows()->GetPriority(), navyChoice);
}

} // namespace
