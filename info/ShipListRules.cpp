#include "info/ShipListRules.h"

#include <algorithm>

StepGaugeSplit SplitStepGauge(int current, int full) {
    StepGaugeSplit split;
    if (full <= 0) return split;
    const int held = std::clamp(current, 0, full);
    split.cyan = static_cast<int>(static_cast<double>(held) / full * StepGaugeSplit::kLength + 0.5);
    split.red = StepGaugeSplit::kLength - split.cyan;
    return split;
}
