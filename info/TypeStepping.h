#pragma once
// Stepping a data sheet through the types of its array: previous of the first is the last, next of
// the last the first, and the types the sheet may not show are passed over.
#include <functional>

// The index `step` (+1 next, -1 previous) away from current among count types, going on past each
// index that passedOver accepts. When every other index is passed over the step ends at current;
// it never goes round more than once. A current outside the array steps from its end (next gives
// the first index, previous the last one that is not passed over); -1 when there is none.
int StepTypeIndex(int count, int current, int step, const std::function<bool(int)>& passedOver);
