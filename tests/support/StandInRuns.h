#pragma once
// How often a row of the stand-in table ran since the last clear.
#include <algorithm>

#include "shell/StepStandIns.h"

inline int CountStandInRuns(StepStandIn id) {
    const auto& run = GetRunStepStandIns();
    return static_cast<int>(std::count(run.begin(), run.end(), id));
}
