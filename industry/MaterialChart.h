#pragma once
// The material charts of the mining and processing screens: one series of a material over the
// statistics records, the oldest record as the baseline. A point lies above its baseline by 43
// pixels for every divisor units the stock rose since the oldest record, clamped to the plot.
#include <vector>

#include "model/Report.h"
#include "platform/Geometry.h"

namespace MaterialChart {

inline constexpr CRect kPlot(19, 289, 369, 457);

struct Series {
    int material; // the record's value 0-6
    int baseline; // y of the oldest record's value
    int divisor;  // units per 43 pixels
};

// The raw materials of the mining screen, and the products of the processing screen.
inline constexpr Series kCrudeOil{0, 363, 40000};
inline constexpr Series kIronOre{1, 373, 40000};
inline constexpr Series kBauxite{2, 383, 40000};
inline constexpr Series kIron{3, 358, 10000};
inline constexpr Series kAluminium{4, 368, 500};
inline constexpr Series kFuel{5, 378, 20000};
inline constexpr Series kAmmunition{6, 388, 2000};

// The points of the series from record 0 on, stopping at the first record whose value is empty
// (-1): none when the oldest is empty.
std::vector<CPoint> Points(const int (&records)[CReport::kTableSize], const Series& series);

} // namespace MaterialChart
