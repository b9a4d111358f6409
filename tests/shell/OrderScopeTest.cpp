// The scope around an order's dialogs: the order pending and the frame busy while it is open,
// both cleared when it ends, also when the order returns early; and the order that is the
// player's action handing on to the next operation.
#include <gtest/gtest.h>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/OrderScope.h"
#include "tests/shell/AppStart.h"

namespace {

class OrderScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        state = &OperationStateOf(*frame);
    }
    void TearDown() override { app.Exit(); }

    // An order that leaves before its dialogs are over, as on a Cancel.
    void OrderThatReturnsEarly(int& pendingInside, int& busyInside) {
        COrderScope scope(*frame, OperationCommand::LandMove, nullptr);
        pendingInside = state->PendingOrder();
        busyInside = frame->m_bDialogBusy;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    COperationState* state = nullptr;
};

TEST_F(OrderScopeTest, TheOrderIsPendingAndTheFrameBusyUntilTheScopeEnds) {
    for (const bool hideLargeMap : {true, false}) {
        int pendingInside = -2;
        int busyInside = -2;
        OrderThatReturnsEarly(pendingInside, busyInside);
        EXPECT_EQ(pendingInside, OperationCommand::LandMove);
        EXPECT_EQ(busyInside, 1);
        EXPECT_EQ(state->PendingOrder(), -1) << "the scope ended on the way out";
        EXPECT_EQ(frame->m_bDialogBusy, 0);

        COrderScope scope(*frame, OperationCommand::Split, nullptr, {.hideLargeMap = hideLargeMap});
        EXPECT_EQ(state->PendingOrder(), OperationCommand::Split);
        scope.End(true);
        EXPECT_EQ(state->PendingOrder(), -1);
        EXPECT_EQ(frame->m_bDialogBusy, 0);
        // A second end changes nothing: the frame may be busy again with something else.
        frame->SetDialogBusy(1);
        scope.End(false);
        EXPECT_EQ(frame->m_bDialogBusy, 1);
        frame->SetDialogBusy(0);
    }
    EXPECT_FALSE(state->PlayerActed()) << "ending an order is not an action";
    EXPECT_FALSE(state->IsStepRunning());
}

TEST_F(OrderScopeTest, AnOrderThatIsThePlayersActionHandsOnToTheNextOperation) {
    state->SetPendingOrder(OperationCommand::SpecialMission);
    COrderScope::EndUnstarted(*frame);
    EXPECT_EQ(state->PendingOrder(), -1);

    // Outside the operation phase the next operation step does nothing: what the order set stands.
    frame->GetTamrelDoc()->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    COrderScope::EndAsPlayerAction(*frame, COrderScope::NextOperation::Now);
    EXPECT_TRUE(state->PlayerActed());
    EXPECT_TRUE(state->IsStepRunning());
}

} // namespace
