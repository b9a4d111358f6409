// The processing step's rules: which factories process, the extension codes in the order they
// are checked, a factory's row, and the end of the step: production from the input stock, the
// moved half used first, and extension of the marked factories.
#include "industry/ProcessingRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Materials.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kSteelworks = 0;
constexpr int kRefinery = 1;
constexpr int kOilRefinery = 2;
constexpr int kShipyard = 3;
constexpr int kAmmunitionWorks = 6;
constexpr int kSyntheticOilPlant = 7;
constexpr int kTankWorks = 8;

void ProcessingTestFactory(CBase& base, int factory, int scale, int civic) {
    base.m_nFactory = factory;
    base.m_nFactoryScale = scale;
    base.m_nPublicOrder = civic;
}

// Runs the end of the step over the one factory.
void ProcessingTestApply(CBase& base, bool marked, int syntheticOilLevel = 0) {
    CBaseArray list;
    list.Add(&base);
    ApplyProcessing(list, {marked ? 1 : 0}, syntheticOilLevel);
    list.RemoveAll();
}

TEST(ProcessingRulesTest, OnlyTheFiveProcessingFactoriesAreListed) {
    const struct {
        int factory;
        bool processes;
    } cases[] = {
        {kSteelworks, true}, {kRefinery, true},        {kOilRefinery, true},       {kShipyard, false},  {4, false},
        {5, false},          {kAmmunitionWorks, true}, {kSyntheticOilPlant, true}, {kTankWorks, false}, {-1, false},
        {14, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsProcessingFactory(c.factory), c.processes) << c.factory;
}

TEST(ProcessingRulesTest, TheFirstReasonAgainstAnExtensionWins) {
    const struct {
        const char* what;
        int factory, scale, civic, ironNotMoved, ironMoved, period, code;
    } cases[] = {
        {"all there, period 1", kSteelworks, 100, 90, 700, 0, 1, 0},
        {"all there, period 6", kSteelworks, 100, 90, 700, 0, 6, 0},
        {"iron from both halves", kOilRefinery, 100, 95, 400, 300, 1, 0},
        {"period 3", kSteelworks, 100, 90, 700, 0, 3, 36},
        {"period 3 before the largest scale", kSteelworks, 999, 10, 0, 0, 3, 36},
        {"largest scale", kSteelworks, 999, 90, 700, 0, 1, 39},
        {"largest scale before civic level", kRefinery, 999, 10, 0, 0, 6, 39},
        {"civic level 89", kSteelworks, 100, 89, 700, 0, 1, 78},
        {"civic level before iron", kSteelworks, 100, 50, 0, 0, 1, 78},
        {"699 iron for 700", kSteelworks, 100, 90, 699, 0, 1, 68},
        {"499 iron for 500", kAmmunitionWorks, 100, 90, 499, 0, 1, 77},
        {"999 iron for 1000", kSyntheticOilPlant, 100, 90, 500, 499, 6, 206},
        {"500 iron for 500", kAmmunitionWorks, 100, 90, 0, 500, 1, 0},
    };
    for (const auto& c : cases) {
        CBase base;
        ProcessingTestFactory(base, c.factory, c.scale, c.civic);
        base.AddStock(kMaterialIron, CBase::kNotMoved, c.ironNotMoved);
        base.AddStock(kMaterialIron, CBase::kMoved, c.ironMoved);
        EXPECT_EQ(ExtensionCode(base, c.period), c.code) << c.what;
    }
}

// Capacity 80 units, but 1,000 ore are 25 units of 40: 50 iron, and every ore used.
TEST(ProcessingRulesTest, ASteelworksIsLimitedByItsOre) {
    CBase base;
    ProcessingTestFactory(base, kSteelworks, 100, 80);
    base.AddStock(kMaterialIronOre, CBase::kNotMoved, 1000);
    const ProcessingRow row = MakeProcessingRow(base, 3, 0);
    EXPECT_EQ(row.capacity, 80);
    EXPECT_EQ(row.output, 50);
    EXPECT_EQ(row.code, 36);
    EXPECT_EQ(row.input, CString("鉄鉱石 :    1000"));
    EXPECT_EQ(row.produced, CString("鉄     :      50"));
    ProcessingTestApply(base, false);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 50);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 0);
    EXPECT_EQ(base.GetStock(kMaterialIronOre, CBase::kBoth), 0);
    EXPECT_EQ(base.m_nFactoryScale, 100);
}

// 20 units of 40 ore: 300 from the moved half, the other 500 from the not-moved half.
TEST(ProcessingRulesTest, TheInputComesFromTheMovedHalfFirst) {
    CBase base;
    ProcessingTestFactory(base, kSteelworks, 100, 20);
    base.AddStock(kMaterialIronOre, CBase::kNotMoved, 900);
    base.AddStock(kMaterialIronOre, CBase::kMoved, 300);
    ProcessingTestApply(base, false);
    EXPECT_EQ(base.GetStock(kMaterialIronOre, CBase::kMoved), 0);
    EXPECT_EQ(base.GetStock(kMaterialIronOre, CBase::kNotMoved), 400);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 40);
}

// Capacity 80 units of 40 ore; 2,000 ore make 50 units (100 iron) however they are split between
// the halves, 1,000 make 25.
TEST(ProcessingRulesTest, TheInputLimitCountsBothHalvesOfTheStock) {
    const struct {
        int notMoved, moved, iron;
    } cases[] = {{1000, 1000, 100}, {2000, 0, 100}, {0, 2000, 100}, {1000, 0, 50}, {600, 400, 50}};
    for (const auto& c : cases) {
        CBase base;
        ProcessingTestFactory(base, kSteelworks, 100, 80);
        base.AddStock(kMaterialIronOre, CBase::kNotMoved, c.notMoved);
        base.AddStock(kMaterialIronOre, CBase::kMoved, c.moved);
        EXPECT_EQ(MakeProcessingRow(base, 3, 0).output, c.iron) << c.notMoved << " + " << c.moved;
        ProcessingTestApply(base, false);
        EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), c.iron) << c.notMoved << " + " << c.moved;
        EXPECT_EQ(base.GetStock(kMaterialIronOre, CBase::kBoth), 0) << c.notMoved << " + " << c.moved;
    }
}

TEST(ProcessingRulesTest, SyntheticOilGrowsWithItsAidsAndUsesNothing) {
    const struct { int aids, fuel; } cases[] = {{0, 50}, {5, 100}, {1, 60}};
    for (const auto& c : cases) {
        CBase base;
        ProcessingTestFactory(base, kSyntheticOilPlant, 100, 100);
        base.AddStock(kMaterialCrudeOil, CBase::kNotMoved, 77);
        const ProcessingRow row = MakeProcessingRow(base, 1, c.aids);
        EXPECT_EQ(row.output, c.fuel) << c.aids;
        EXPECT_EQ(row.input, CString("-------:--------"));
        ProcessingTestApply(base, false, c.aids);
        EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kMoved), c.fuel) << c.aids;
        EXPECT_EQ(base.GetStock(kMaterialCrudeOil, CBase::kNotMoved), 77) << c.aids;
    }
}

// Three iron make one round of two: one iron is left.
TEST(ProcessingRulesTest, AnAmmunitionWorksUsesWholeUnitsOfIron) {
    CBase base;
    ProcessingTestFactory(base, kAmmunitionWorks, 100, 100);
    base.AddStock(kMaterialIron, CBase::kNotMoved, 3);
    ProcessingTestApply(base, false);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kMoved), 1);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kBoth), 1);
}

TEST(ProcessingRulesTest, AMarkedFactoryIsExtendedAndMakesNothing) {
    CBase base;
    ProcessingTestFactory(base, kSteelworks, 100, 95);
    base.AddStock(kMaterialIron, CBase::kNotMoved, 700);
    base.AddStock(kMaterialIronOre, CBase::kNotMoved, 4000);
    ProcessingTestApply(base, true);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 0);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 0);
    EXPECT_EQ(base.m_nFactoryScale, 150);
    EXPECT_EQ(base.GetStock(kMaterialIronOre, CBase::kNotMoved), 4000) << "no production this turn";
}

TEST(ProcessingRulesTest, AnExtensionStopsAtTheLargestScale) {
    const struct {
        int factory, scale, after;
    } cases[] = {{kSteelworks, 990, 999}, {kAmmunitionWorks, 960, 990}, {kSyntheticOilPlant, 995, 999}};
    for (const auto& c : cases) {
        CBase base;
        ProcessingTestFactory(base, c.factory, c.scale, 90);
        base.AddStock(kMaterialIron, CBase::kMoved, 1000);
        ProcessingTestApply(base, true);
        EXPECT_EQ(base.m_nFactoryScale, c.after) << c.factory;
    }
}

// Only the marked factory of a list is extended; a marks list shorter than the list marks nothing more.
TEST(ProcessingRulesTest, MarksGoWithTheirRows) {
    CBase first;
    ProcessingTestFactory(first, kOilRefinery, 100, 100);
    CBase second;
    ProcessingTestFactory(second, kOilRefinery, 100, 100);
    CBase third;
    ProcessingTestFactory(third, kOilRefinery, 100, 100);
    for (CBase* base : {&first, &second, &third}) {
        base->AddStock(kMaterialIron, CBase::kMoved, 700);
        base->AddStock(kMaterialCrudeOil, CBase::kNotMoved, 100);
    }
    CBaseArray list;
    for (CBase* base : {&first, &second, &third})
        list.Add(base);
    ApplyProcessing(list, {0, 1}, 0);
    list.RemoveAll();
    EXPECT_EQ(first.m_nFactoryScale, 100);
    EXPECT_EQ(first.GetStock(kMaterialFuel, CBase::kMoved), 50);
    EXPECT_EQ(second.m_nFactoryScale, 150);
    EXPECT_EQ(second.GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(second.GetStock(kMaterialFuel, CBase::kMoved), 0);
    EXPECT_EQ(third.m_nFactoryScale, 100);
    EXPECT_EQ(third.GetStock(kMaterialFuel, CBase::kMoved), 50);
}

} // namespace
