/*
 * Turns one material's values across the statistics records into screen points, oldest first, for
 * a line inside kPlot.
 */
#include "industry/MaterialChart.h"

#include <algorithm>

namespace MaterialChart {

std::vector<CPoint> Points(const int (&records)[CReport::kTableSize], const Series& series) {
    std::vector<CPoint> points;
    if (series.material < 0 || series.material >= CReport::kValueCount || series.divisor <= 0) return points;
    const long long first = records[series.material];
    for (int i = 0; i < CReport::kRecordCount; ++i) {
        const int value = records[i * CReport::kValueCount + series.material];
        if (value == CReport::kEmpty) break;
        // Totals run up to the largest int: the difference times 43 is taken wide.
        const long long rise = 43 * (first - value) / series.divisor;
        // Screen y grows downwards, so a rise is negative: crude oil 40000 above its first record
        // gives -43, and y is 363 - 43 = 320.
        const long long y = std::clamp<long long>(series.baseline + rise, kPlot.top, kPlot.bottom);
        points.emplace_back(kPlot.left + i * kPlot.Width() / (CReport::kRecordCount - 1), static_cast<int>(y));
    }
    return points;
}

} // namespace MaterialChart
