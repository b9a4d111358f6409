// The mining step's rules: a base's output from its civic level and mining scale, and the end of
// the step adding it to the moved half of the mined resource.
#include "industry/MiningRules.h"

#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Materials.h"

namespace {

// Sets the three fields that the mining rules read. Stocks are left as they are, so a test can
// fill them before or after the call.
void MiningTestBase(CBase& base, int civic, int scale, int resource = kMaterialCrudeOil) {
    base.m_nPublicOrder = civic;
    base.m_nMiningScale = scale;
    base.m_nResource = resource;
}

// The product is divided by 100 and the rest dropped: 33 × 10 = 330 gives 3, and 99 × 1 gives 0. A
// small mine can therefore yield nothing at a high civic level.
TEST(MiningRulesTest, OutputIsCivicLevelTimesScaleInHundredths) {
    const struct {
        int civic, scale, output;
    } cases[] = {
        {50, 30, 15}, {0, 30, 0}, {100, 7, 7}, {33, 10, 3}, {99, 1, 0}, {100, 0, 0},
    };
    for (const auto& c : cases) {
        CBase base;
        MiningTestBase(base, c.civic, c.scale);
        EXPECT_EQ(MiningOutput(base), c.output) << c.civic << " x " << c.scale;
    }
}

// The oil base makes 50 × 30 / 100 = 15 on top of the 4 already moved, so 19, and the ore base
// makes 80 × 25 / 100 = 20.
TEST(MiningRulesTest, TheEndAddsEachOutputToTheMovedHalfOfItsResource) {
    CBase oil;
    MiningTestBase(oil, 50, 30, kMaterialCrudeOil);
    oil.AddStock(kMaterialCrudeOil, CBase::kNotMoved, 100);
    oil.AddStock(kMaterialCrudeOil, CBase::kMoved, 4);
    CBase ore;
    MiningTestBase(ore, 80, 25, kMaterialIronOre);
    CBase idle;
    MiningTestBase(idle, 0, 90, kMaterialBauxite);
    CBase full;
    MiningTestBase(full, 100, 40, kMaterialBauxite);
    // Room for 10 is left while the output is 40, so the sum passes the limit by 30, which is
    // lost.
    full.AddStock(kMaterialBauxite, CBase::kMoved, CBase::kMaxStock - 10);
    CBaseArray bases;
    for (CBase* base : {&oil, &ore, &idle, &full})
        bases.Add(base);
    ApplyMining(bases);
    EXPECT_EQ(oil.GetStock(kMaterialCrudeOil, CBase::kNotMoved), 100);
    EXPECT_EQ(oil.GetStock(kMaterialCrudeOil, CBase::kMoved), 19);
    EXPECT_EQ(ore.GetStock(kMaterialIronOre, CBase::kMoved), 20);
    EXPECT_EQ(ore.GetStock(kMaterialCrudeOil, CBase::kMoved), 0) << "only the mined resource grows";
    EXPECT_EQ(idle.GetStock(kMaterialBauxite, CBase::kBoth), 0);
    EXPECT_EQ(full.GetStock(kMaterialBauxite, CBase::kMoved), CBase::kMaxStock) << "capped, not wrapped";
    // The array just points at the local bases above, so it is emptied before they go out of
    // scope.
    bases.RemoveAll();
}

} // namespace
