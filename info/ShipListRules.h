#pragma once
// What the ship overview decides without its window.

// The step gauge drawn after a steps cell: 50 pixels, cyan for the steps a ship has left and red
// for the rest. The cyan part is current / full of the gauge, rounded to the nearest pixel. A
// current value below 0 or above full is held to the gauge, and a full value of 0 or less gives
// an all-red gauge, so the gauge never leaves its 50 pixels.
struct StepGaugeSplit {
    static constexpr int kLength = 50;
    int cyan = 0;
    int red = kLength;
};
StepGaugeSplit SplitStepGauge(int current, int full);
