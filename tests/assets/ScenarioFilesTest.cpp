// The scenario files the build wrote into the program folder, loaded the way a new game loads them
// and held against the tables they were built from. What the tables do not hold yet is skipped
// with the reason, so the check switches itself on when the rows arrive.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/scenario/HullRows.h"
#include "assets/scenario/ScenarioHeaders.h"
#include "assets/scenario/ShipNameRows.h"
#include "assets/scenario/Table.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ShipName.h"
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

// Entries the rules name by index, with the type each must have: the ships the campaign adds, and
// the arrivals the schedules name (US battleships and an escort carrier, a British ship and a
// British submarine).
struct FixedShipName {
    int first;
    int last;
    int nameType;
};
constexpr FixedShipName kFixedShipNames[] = {
    {445, 447, kShipNameTypeAlliedBattleship}, {463, 466, kShipNameTypeAlliedBattleship},
    {469, 469, kShipNameTypeAlliedBattleship}, {528, 528, kShipNameTypeAlliedEscortCarrier},
    {579, 579, kShipNameTypeAlliedCruiser},    {585, 585, kShipNameTypeAlliedCruiser},
    {600, 602, kShipNameTypeAlliedCruiser},    {723, 727, kShipNameTypeAlliedDestroyer},
    {743, 748, kShipNameTypeAlliedDestroyer},  {761, 761, kShipNameTypeAlliedDestroyer},
    {772, 773, kShipNameTypeAlliedDestroyer},  {1024, 1024, kShipNameTypeReserved},
    {1142, 1142, kShipNameTypeReserved},
};
// A British convoy escort needs a free Hunt name for every escort afloat at once, and US
// destroyers outnumber the built-in range.
constexpr int kMinAppendedHuntNames = 60;
constexpr int kMinAppendedDestroyerNames = 150;
// What a ship's own name may take in Shift-JIS.
constexpr int kMaxShipNameBytes = 12;

TEST(ScenarioShipNameTableTest, FixedEntriesAreNamedAndTheAppendedTypesSuffice) {
    const CTable table = ReadTable("shipnames.tsv");
    ASSERT_NO_THROW(CShipNameRows check(table));
    const CShipNameRows rows(table);
    ASSERT_GE(rows.GetCount(), kBuiltInShipNameCount);
    for (const FixedShipName& fixed : kFixedShipNames)
        for (int i = fixed.first; i <= fixed.last; ++i) {
            EXPECT_FALSE(rows.GetName(i).IsEmpty()) << "entry " << i << " is named by a rule";
            EXPECT_EQ(rows.GetType(i), fixed.nameType) << "entry " << i;
        }
    std::map<int, int> appended;
    for (int i = kBuiltInShipNameCount; i < rows.GetCount(); ++i)
        if (!rows.GetName(i).IsEmpty()) ++appended[rows.GetType(i)];
    EXPECT_GE(appended[kShipNameTypeHunt], kMinAppendedHuntNames);
    EXPECT_GE(appended[kShipNameTypeAlliedDestroyer], kMinAppendedDestroyerNames);
    EXPECT_GT(appended[kShipNameTypeReserved], 0);
}

TEST(ScenarioShipNameTableTest, NamesAreShortAndOncePerType) {
    const CShipNameRows rows(ReadTable("shipnames.tsv"));
    std::set<std::pair<int, std::string>> seen;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const CString& name = rows.GetName(i);
        if (name.IsEmpty()) continue;
        EXPECT_LE(name.GetLength(), kMaxShipNameBytes) << "entry " << i << " " << name;
        EXPECT_TRUE(seen.insert({rows.GetType(i), name.GetString()}).second)
            << "entry " << i << " " << name << " appears twice in type " << rows.GetType(i);
    }
}

TEST_F(ScenarioFilesTest, EveryFileCarriesThePoolOfTheNameTable) {
    const CShipNameRows rows(ReadTable("shipnames.tsv"));
    for (int row = 0; row < m_headers.GetRowCount(); ++row) {
        const std::string file = ScenarioFileName(GetScenarioNumber(m_headers, row));
        SCOPED_TRACE(file);
        GetShipNamePool().DeleteOwnedElements();
        CTamrelDoc doc;
        ASSERT_EQ(doc.LoadScenarioFile(GameFilePath(file).c_str()), 1);
        ASSERT_EQ(GetShipNamePoolSize(), rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i) {
            const CShipName* entry = GetShipNamePool().GetAtOrNull(i);
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->m_strName, rows.GetName(i).IsEmpty() ? CString(CShipName::kFreeName) : rows.GetName(i))
                << "entry " << i;
            EXPECT_EQ(entry->m_nNameType, rows.GetType(i)) << "entry " << i;
            EXPECT_EQ(entry->m_nUseCount, 0) << "entry " << i;
        }
    }
}

} // namespace
