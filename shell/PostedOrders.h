#pragma once
// The orders that travel with posted steps. A step's lParam cannot own anything: a posted order is
// held here until its step's handler takes it, and when the queued steps are dropped (an animation
// timer's stop purges them) the orders still held are freed with them.
//
//     PostOrderStep(frame, TurnStep::AlliedBombardment, std::move(order));
//     ...and in the handler:
//     const std::unique_ptr<BombardmentOrder> order = TakePostedOrder<BombardmentOrder>(lParam);
#include <memory>

#include "core/TurnSteps.h"
#include "document/AlliedOrder.h"
#include "platform/Types.h"

class CWnd;

// Holds the order and posts the step with it as lParam.
BOOL PostOrderStep(CWnd& target, TurnStep step, std::unique_ptr<AlliedOrder> order);
// The order posted as lParam, now the caller's; null when no order is held under it (never
// posted, or dropped with the queue).
std::unique_ptr<AlliedOrder> TakePostedOrder(LPARAM lParam);
template <class Order> std::unique_ptr<Order> TakePostedOrder(LPARAM lParam) {
    std::unique_ptr<AlliedOrder> order = TakePostedOrder(lParam);
    auto* typed = dynamic_cast<Order*>(order.get());
    if (!typed) return nullptr;
    order.release();
    return std::unique_ptr<Order>(typed);
}
// The queued steps are gone: every order still held is freed.
void DropPostedOrders();
int CountPostedOrders();
