// The material charts: the oldest record is the baseline, 43 pixels per divisor units, truncated
// towards zero, clamped to the plot, and a series ends at its first empty record.
#include "industry/MaterialChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "model/Report.h"
#include "tests/support/Printers.h"

namespace {

using MaterialChart::Points;

// A report with one record per entry; each record has value v of every material.
CReport ChartTestReport(const std::vector<int>& values) {
    CReport report;
    for (int v : values) {
        int record[CReport::kValueCount];
        for (int& slot : record)
            slot = v;
        report.PushTurnRecord(record);
    }
    return report;
}

std::vector<CPoint> ChartTestPoints(const CReport& report, const MaterialChart::Series& series) {
    int records[CReport::kTableSize];
    report.GetRecords(records);
    return Points(records, series);
}

TEST(MaterialChartTest, TheFirstTurnIsOnePointOnEachBaseline) {
    const CReport report = ChartTestReport({5000});
    const struct {
        MaterialChart::Series series;
        int y;
    } cases[] = {{MaterialChart::kCrudeOil, 363},  {MaterialChart::kIronOre, 373},   {MaterialChart::kBauxite, 383},
                 {MaterialChart::kIron, 358},      {MaterialChart::kAluminium, 368}, {MaterialChart::kFuel, 378},
                 {MaterialChart::kAmmunition, 388}};
    for (const auto& c : cases)
        EXPECT_EQ(ChartTestPoints(report, c.series), std::vector<CPoint>{CPoint(19, c.y)}) << c.series.material;
    EXPECT_TRUE(ChartTestPoints(CReport(), MaterialChart::kCrudeOil).empty()) << "no record, no line";
}

// Crude oil falls by 40,000 a turn: 43 pixels lower each turn until the plot's bottom.
TEST(MaterialChartTest, AFallingStockLiesBelowItsBaselineAndIsClamped) {
    std::vector<int> values;
    for (int i = 0; i < 11; ++i)
        values.push_back(500000 - 40000 * i);
    const std::vector<CPoint> points = ChartTestPoints(ChartTestReport(values), MaterialChart::kCrudeOil);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0], CPoint(19, 363));
    EXPECT_EQ(points[1], CPoint(54, 406));
    EXPECT_EQ(points[2], CPoint(89, 449));
    EXPECT_EQ(points[3], CPoint(124, 457));
    EXPECT_EQ(points[10], CPoint(369, 457));
}

TEST(MaterialChartTest, ARisingStockRisesAndTruncatesTowardsZero) {
    const struct {
        int newer;
        int y;
    } cases[] = {
        {101000, 362},  // 43 × 1,000 / 40,000 = 1.075 up: 1
        {99000, 364},   // 1.075 down: 1
        {100930, 363},  // 0.99975 up: none
        {200000, 289},  // 107.5 up: above the plot's top
        {INT_MAX, 289}, // the largest total
        {0, 457},       // 107.5 down
    };
    for (const auto& c : cases) {
        const std::vector<CPoint> points =
            ChartTestPoints(ChartTestReport({100000, c.newer}), MaterialChart::kCrudeOil);
        ASSERT_EQ(points.size(), 2u) << c.newer;
        EXPECT_EQ(points[1], CPoint(54, c.y)) << c.newer;
    }
}

// Aluminium moves 43 pixels per 500; after the twelfth record the oldest has gone.
TEST(MaterialChartTest, TheOldestKeptRecordIsTheBaseline) {
    std::vector<int> values = {99999};
    for (int i = 0; i < 11; ++i)
        values.push_back(1000 + 500 * i);
    const std::vector<CPoint> points = ChartTestPoints(ChartTestReport(values), MaterialChart::kAluminium);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0], CPoint(19, 368));
    EXPECT_EQ(points[1], CPoint(54, 325));
    EXPECT_EQ(points[2], CPoint(89, 289));
}

// Record 3 has no crude oil: its series ends there, the iron ore's goes on to record 4.
TEST(MaterialChartTest, AnEmptyValueEndsTheSeries) {
    int records[CReport::kTableSize];
    std::fill(std::begin(records), std::end(records), CReport::kEmpty);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < CReport::kValueCount; ++k)
            records[i * CReport::kValueCount + k] = 100 * (i + 1);
    records[3 * CReport::kValueCount + 0] = CReport::kEmpty;
    EXPECT_EQ(Points(records, MaterialChart::kCrudeOil).size(), 3u);
    EXPECT_EQ(Points(records, MaterialChart::kIronOre).size(), 5u);
}

} // namespace
