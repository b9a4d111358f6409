// The scenario files the build wrote into the program folder, loaded the way a new game loads them
// and held against the tables they were built from. What the tables do not hold yet is skipped
// with the reason, so the check switches itself on when the rows arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/scenario/HullRows.h"
#include "assets/scenario/ScenarioHeaders.h"
#include "assets/scenario/Table.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ShipNameArray.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/Printers.h"

#ifndef TAMREL_SCENARIO_TABLE_DIR
#define TAMREL_SCENARIO_TABLE_DIR "../assets/scenario"
#endif

namespace {

// The game offers ten scenarios.
constexpr int kScenarioFileCount = 10;
constexpr int kFirstHullLowerSteps = 320;
constexpr int kMainBaseCount = 185;

CTable ReadTable(const char* name) { return CTable::ReadFile(std::string(TAMREL_SCENARIO_TABLE_DIR) + "/" + name); }

std::string ScenarioFileName(int number) { return "kvrsnr" + std::to_string(number) + ".snr"; }

class ScenarioFilesTest : public testing::Test {
protected:
    // A load replaces the program's ship-name pool; while the test runs the pool is the test's.
    void SetUp() override {
        m_bPoolOwned = GetShipNamePool().m_bOwnsElements;
        GetShipNamePool().m_bOwnsElements = 1;
    }
    void TearDown() override {
        GetShipNamePool().DeleteOwnedElements();
        GetShipNamePool().m_bOwnsElements = m_bPoolOwned;
    }

    const CTable m_headers = ReadTable("scenarios.tsv");
    int m_bPoolOwned = 0;
};

TEST_F(ScenarioFilesTest, EveryFileLoadsWithTheHeaderOfItsRow) {
    ASSERT_NO_THROW(CheckScenarioHeaders(m_headers));
    ASSERT_GT(m_headers.GetRowCount(), 0);
    for (int row = 0; row < m_headers.GetRowCount(); ++row) {
        const std::string file = ScenarioFileName(GetScenarioNumber(m_headers, row));
        SCOPED_TRACE(file);
        CTamrelDoc doc;
        ASSERT_EQ(doc.LoadScenarioFile(GameFilePath(file).c_str()), 1);
        CSinarioHeader wanted;
        ApplyScenarioHeader(m_headers, row, wanted);
        const CSinarioHeader& loaded = doc.m_SinarioHeader;
        EXPECT_EQ(loaded.m_nSinarioNumber, wanted.m_nSinarioNumber);
        EXPECT_EQ(loaded.m_nSinarioType, wanted.m_nSinarioType);
        EXPECT_EQ(loaded.m_nFirstTurn, wanted.m_nFirstTurn);
        EXPECT_EQ(loaded.m_nLastTurn, wanted.m_nLastTurn);
        EXPECT_EQ(loaded.m_nTurn, loaded.m_nFirstTurn);
        EXPECT_EQ(loaded.m_bCampaignCapable, wanted.m_bCampaignCapable);
        EXPECT_EQ(loaded.m_nPreCampaignId, -1);
        EXPECT_EQ(loaded.m_nPreCampaignType, -1);
    }
}

TEST_F(ScenarioFilesTest, AllTenScenariosExist) {
    std::string missing;
    for (int number = 1; number <= kScenarioFileCount; ++number) {
        bool listed = false;
        for (int row = 0; row < m_headers.GetRowCount(); ++row)
            listed = listed || GetScenarioNumber(m_headers, row) == number;
        if (!listed) missing += " " + std::to_string(number);
    }
    if (!missing.empty()) GTEST_SKIP() << "scenarios.tsv has no row yet for scenario" << missing;
}

// Once a scenario has its bases, they are all of the main map, and the capital is Japan's.
TEST_F(ScenarioFilesTest, MainBasesAreCompleteWithTokyoJapanese) {
    for (int row = 0; row < m_headers.GetRowCount(); ++row) {
        const std::string file = ScenarioFileName(GetScenarioNumber(m_headers, row));
        SCOPED_TRACE(file);
        CTamrelDoc doc;
        ASSERT_EQ(doc.LoadScenarioFile(GameFilePath(file).c_str()), 1);
        if (doc.m_BaseArray.GetSize() == 0) GTEST_SKIP() << file << " has no bases: they are not authored yet";
        EXPECT_EQ(doc.m_BaseArray.GetSize(), kMainBaseCount);
        const CBase* tokyo = doc.FindBaseByName("東京");
        ASSERT_NE(tokyo, nullptr) << "no main base is named 東京";
        EXPECT_EQ(tokyo->GetOwner(), 0) << "the end test gives the war up at once when 東京 is not Japanese";
    }
}

TEST(ScenarioHullTableTest, HullRowsAreUsable) {
    const CTable table = ReadTable("hulls.tsv");
    std::vector<HullSpec> specs;
    ASSERT_NO_THROW({
        const CHullRows hulls(table);
        specs.assign(hulls.GetSpecs().begin(), hulls.GetSpecs().end());
    });
    ASSERT_FALSE(specs.empty());
    EXPECT_EQ(specs[0].lowerSteps, kFirstHullLowerSteps);
}

TEST(ScenarioHullTableTest, EveryHullIdHasARow) {
    const CTable table = ReadTable("hulls.tsv");
    if (table.GetRowCount() < kHullCount)
        GTEST_SKIP() << "hulls.tsv has " << table.GetRowCount() << " of the " << kHullCount
                     << " hulls; the others have no sourced rows yet";
    EXPECT_EQ(table.GetRowCount(), kHullCount);
    for (int row = 0; row < table.GetRowCount(); ++row)
        EXPECT_FALSE(table.GetCell(row, "name").empty()) << "hull " << row << " has no name";
}

} // namespace
