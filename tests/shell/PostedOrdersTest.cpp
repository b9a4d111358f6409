// The orders that travel with posted steps: the handler takes the order it was posted with, and a
// purge of the queued steps frees the orders still waiting (the sanitizer build would see a leak).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "air/AirOrganizeBase.h"
#include "core/TurnSteps.h"
#include "document/AirMissionOrder.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "platform/HeadlessHarness.h"
#include "platform/Wnd.h"
#include "shell/AnimationTimer.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"

namespace {

// Takes the order of every step it gets, as the frame's handlers do.
class COrderTakerWnd : public CWnd {
public:
    std::vector<std::unique_ptr<BombardmentOrder>> m_taken;
    int m_steps = 0;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message != GetTriggerMessage()) return 0;
        ++m_steps;
        m_taken.push_back(TakePostedOrder<BombardmentOrder>(lParam));
        return 0;
    }
};

class PostedOrdersTest : public ::testing::Test {
protected:
    PostedOrdersTest() {
        RegisterFrameMessages();
        DropPostedOrders();
        taker.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    ~PostedOrdersTest() override {
        taker.DestroyWindow();
        DropPostedOrders();
    }

    CHeadlessHarness h;
    COrderTakerWnd taker;
};

TEST_F(PostedOrdersTest, TheHandlerTakesTheOrderItWasPostedWith) {
    auto order = std::make_unique<BombardmentOrder>();
    const BombardmentOrder* posted = order.get();
    ASSERT_TRUE(PostOrderStep(taker, TurnStep::AlliedBombardment, std::move(order)));
    EXPECT_EQ(CountPostedOrders(), 1);
    h.PumpUntilIdle();
    ASSERT_EQ(taker.m_taken.size(), 1u);
    EXPECT_EQ(taker.m_taken[0].get(), posted);
    EXPECT_EQ(CountPostedOrders(), 0) << "the handler owns it now";
}

TEST_F(PostedOrdersTest, AnOrderOfAnotherKindOrNeverPostedIsNotTaken) {
    ASSERT_TRUE(PostOrderStep(taker, TurnStep::AlliedInvasion, std::make_unique<LandAttackOrder>()));
    BombardmentOrder stranger;
    PostStep(taker, TurnStep::AlliedBombardment, reinterpret_cast<LPARAM>(&stranger));
    h.PumpUntilIdle();
    ASSERT_EQ(taker.m_taken.size(), 2u);
    EXPECT_EQ(taker.m_taken[0], nullptr) << "a land attack is no bombardment: freed, not handed on";
    EXPECT_EQ(taker.m_taken[1], nullptr) << "an address never posted as an order";
    EXPECT_EQ(CountPostedOrders(), 0);
}

TEST_F(PostedOrdersTest, AnOrderPurgedWithTheQueueIsFreedAndNeverDelivered) {
    CAnimationTimer timer(taker.m_hWnd);
    ASSERT_NE(timer.Start(40), 0u);
    auto order = std::make_unique<LandAttackOrder>();
    order->units = std::make_unique<CCorpsListPlus>();
    ASSERT_TRUE(PostOrderStep(taker, TurnStep::AlliedLanding, std::move(order)));
    ASSERT_EQ(CountPostedOrders(), 1);
    timer.Stop();
    EXPECT_EQ(CountPostedOrders(), 0);
    h.PumpUntilIdle();
    EXPECT_EQ(taker.m_steps, 0);
}

TEST_F(PostedOrdersTest, AnAirMissionOrderAndItsOrganiserGoWhetherTakenOrPurged) {
    // Taken: the handler here wants a bombardment, so it frees the air mission with its organiser.
    auto taken = std::make_unique<AirMissionOrder>();
    taken->organiser = std::make_unique<CAirOrganizeBase>();
    ASSERT_TRUE(PostOrderStep(taker, TurnStep::AlliedAirMission, std::move(taken)));
    h.PumpUntilIdle();
    EXPECT_EQ(taker.m_steps, 1);
    EXPECT_EQ(CountPostedOrders(), 0);

    // Purged before delivery: freed with the queue, never delivered.
    CAnimationTimer timer(taker.m_hWnd);
    ASSERT_NE(timer.Start(40), 0u);
    auto purged = std::make_unique<AirMissionOrder>();
    purged->organiser = std::make_unique<CAirOrganizeBase>();
    ASSERT_TRUE(PostOrderStep(taker, TurnStep::AlliedAirMission, std::move(purged)));
    ASSERT_EQ(CountPostedOrders(), 1);
    timer.Stop();
    EXPECT_EQ(CountPostedOrders(), 0);
    h.PumpUntilIdle();
    EXPECT_EQ(taker.m_steps, 1);
}

// Every Allied step that carries an order: the order and all it holds (the attacking units, the
// mission's organiser) are freed when a timer stop purges the queue between post and delivery.
TEST_F(PostedOrdersTest, EveryAlliedStepsOrderIsFreedWhenTheQueueIsPurgedBeforeDelivery) {
    auto attack = [] {
        auto order = std::make_unique<LandAttackOrder>();
        order->units = std::make_unique<CCorpsListPlus>();
        return std::unique_ptr<AlliedOrder>(std::move(order));
    };
    auto mission = [] {
        auto order = std::make_unique<AirMissionOrder>();
        order->organiser = std::make_unique<CAirOrganizeBase>();
        return std::unique_ptr<AlliedOrder>(std::move(order));
    };
    const struct {
        TurnStep step;
        std::unique_ptr<AlliedOrder> (*make)();
    } cases[] = {
        {TurnStep::AlliedInvasion, +attack},
        {TurnStep::AlliedLanding, +attack},
        {TurnStep::AlliedBombardment, [] { return std::unique_ptr<AlliedOrder>(std::make_unique<BombardmentOrder>()); }},
        {TurnStep::AlliedAirMission, +mission},
    };
    CAnimationTimer timer(taker.m_hWnd);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        ASSERT_NE(timer.Start(40), 0u);
        ASSERT_TRUE(PostOrderStep(taker, c.step, c.make()));
        ASSERT_TRUE(PostOrderStep(taker, c.step, c.make()));
        ASSERT_EQ(CountPostedOrders(), 2);
        timer.Stop();
        EXPECT_EQ(CountPostedOrders(), 0);
        h.PumpUntilIdle();
        EXPECT_EQ(taker.m_steps, 0) << "nothing delivered after the purge";
    }
}

} // namespace
