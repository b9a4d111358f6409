#include "shell/PostedOrders.h"

#include <algorithm>
#include <vector>

#include "shell/RegisteredMessages.h"

namespace {

std::vector<std::unique_ptr<AlliedOrder>>& HeldOrders() {
    static std::vector<std::unique_ptr<AlliedOrder>> orders;
    return orders;
}

} // namespace

BOOL PostOrderStep(CWnd& target, TurnStep step, std::unique_ptr<AlliedOrder> order) {
    const auto lParam = reinterpret_cast<LPARAM>(order.get());
    if (order) HeldOrders().push_back(std::move(order));
    const BOOL posted = PostStep(target, step, lParam);
    if (!posted) TakePostedOrder(lParam).reset();
    return posted;
}

std::unique_ptr<AlliedOrder> TakePostedOrder(LPARAM lParam) {
    auto& held = HeldOrders();
    const auto it = std::find_if(held.begin(), held.end(), [lParam](const std::unique_ptr<AlliedOrder>& order) {
        return reinterpret_cast<LPARAM>(order.get()) == lParam;
    });
    if (it == held.end()) return nullptr;
    std::unique_ptr<AlliedOrder> order = std::move(*it);
    held.erase(it);
    return order;
}

void DropPostedOrders() { HeldOrders().clear(); }

int CountPostedOrders() { return static_cast<int>(HeldOrders().size()); }
