// The statistics, mining and processing steps in a game of scenario 1: the mining step records the
// turn's totals as the newest record, the mining screen lists the Japanese mines and adds their
// output when the player ends it, and the processing screen that follows lets the factories
// produce.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/TamrelDoc.h"
#include "factory/MakeProductView.h"
#include "factory/MineProductView.h"
#include "industry/MiningRules.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/Report.h"
#include "tests/support/StepScreenGame.h"

namespace {

class ProductionStepsInGameTest : public StepScreenGameTest {
protected:
    // The records in use, oldest first.
    int RecordCount() {
        int records[CReport::kTableSize];
        Doc().m_Report.GetRecords(records);
        int n = 0;
        while (n < CReport::kRecordCount && records[n * CReport::kValueCount] != CReport::kEmpty)
            ++n;
        return n;
    }
    int NewestValue(int material) {
        int records[CReport::kTableSize];
        Doc().m_Report.GetRecords(records);
        const int n = RecordCount();
        return n > 0 ? records[(n - 1) * CReport::kValueCount + material] : CReport::kEmpty;
    }
};

TEST_F(ProductionStepsInGameTest, ATurnRecordsItsTotalsMinesAndProcesses) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc& doc = Doc();

    auto* mining = PlayUntilScreen<CMineProductView>(RUNTIME_CLASS(CMineProductView));
    ASSERT_NE(mining, nullptr) << "the mining screen";
    const int records = RecordCount();
    ASSERT_GE(records, 1) << "this turn's totals are recorded before the screen";
    int totals[kMaterialCount];
    doc.CollectMaterialTotals(totals);
    for (int k = 0; k < kMaterialCount; ++k)
        EXPECT_EQ(NewestValue(k), totals[k]) << "material " << k;
    ASSERT_EQ(mining->GetChart().size(), 3u);
    EXPECT_EQ(static_cast<int>(mining->GetChart()[0].size()), records) << "a point per record";

    // Scenario 1 has Japanese mines; the first one's output goes into its stock.
    ASSERT_GT(mining->GetBases().GetSize(), 0);
    CBase* mine = mining->GetBases().GetAtOrNull(0);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mining->GetList()->GetCount(), mining->GetBases().GetSize());
    const int before = mine->GetStock(mine->m_nResource, CBase::kMoved);
    const int output = MiningOutput(*mine);
    EndScreen(mining);
    EXPECT_EQ(mine->GetStock(mine->m_nResource, CBase::kMoved), std::min(before + output, CBase::kMaxStock));

    auto* processing = PlayUntilScreen<CMakeProductView>(RUNTIME_CLASS(CMakeProductView), 1);
    ASSERT_NE(processing, nullptr) << "the processing screen follows in the same turn";
    ASSERT_GT(processing->GetRowCount(), 0) << "scenario 1 has factories";
    CBase* factory = processing->GetBases().GetAtOrNull(0);
    ASSERT_NE(factory, nullptr);
    const int product = factory->GetFactoryMaterial();
    const int made = processing->GetRow(0).output;
    const int stock = factory->GetStock(product, CBase::kMoved);
    EndScreen(processing);
    EXPECT_EQ(factory->GetStock(product, CBase::kMoved), stock + made);

    // The next turn adds one record (or drops the oldest of eleven).
    mining = PlayUntilScreen<CMineProductView>(RUNTIME_CLASS(CMineProductView));
    ASSERT_NE(mining, nullptr);
    EXPECT_EQ(RecordCount(), std::min(records + 1, CReport::kRecordCount));
}

} // namespace
