#pragma once
// An order the Allied planner posts with a step (a land attack, a landing, a bombardment). It
// travels with the step: the step's handler owns it, and it is freed when the step is handled or
// dropped from the queue.
struct AlliedOrder {
    AlliedOrder() = default;
    AlliedOrder(const AlliedOrder&) = delete;
    AlliedOrder& operator=(const AlliedOrder&) = delete;
    virtual ~AlliedOrder() = default;
};
