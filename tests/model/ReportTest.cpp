/*
 * Tests a fixed table of 11 records with 7 ints each, kept oldest first, in which -1 marks what is
 * empty. Pushes fill the free records in order, and once the table is full they drop the oldest.
 * The archive tests store the table, load it over a report that already holds data, and check that
 * a load cut short changes nothing.
 */
#include "model/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"

namespace {

using Table = int[CReport::kTableSize];

// A record whose values are base, base + 1, ... so every slot tells where it came from.
void Push(CReport& report, int base) {
    int values[CReport::kValueCount];
    for (int v = 0; v < CReport::kValueCount; ++v)
        values[v] = base + v;
    report.PushTurnRecord(values);
}

// Copies out the whole flat table and picks the slot where the given record starts.
int FirstValueOf(const CReport& report, int record) {
    Table table;
    report.GetRecords(table);
    return table[record * CReport::kValueCount];
}

TEST(ReportTest, StartsWithEveryValueEmpty) {
    CReport report;
    Table table;
    report.GetRecords(table);
    for (int value : table)
        EXPECT_EQ(value, -1);
}

TEST(ReportTest, PushesFillFromTheOldestRecord) {
    CReport report;
    Push(report, 100);
    Push(report, 200);
    Table table;
    report.GetRecords(table);
    for (int v = 0; v < CReport::kValueCount; ++v) {
        EXPECT_EQ(table[v], 100 + v);
        EXPECT_EQ(table[CReport::kValueCount + v], 200 + v);
        EXPECT_EQ(table[2 * CReport::kValueCount + v], -1);
    }
}

// Turn 1 is pushed out, so record 0 starts at 200 and record 10 at 1200.
TEST(ReportTest, TwelvePushesKeepTheLastEleven) {
    CReport report;
    for (int turn = 1; turn <= 12; ++turn)
        Push(report, turn * 100);
    Table table;
    report.GetRecords(table);
    for (int record = 0; record < CReport::kRecordCount; ++record) {
        for (int v = 0; v < CReport::kValueCount; ++v) {
            EXPECT_EQ(table[record * CReport::kValueCount + v], (record + 2) * 100 + v) << record << "/" << v;
        }
    }
}

TEST(ReportTest, RecordStartingWithMinusOneIsOverwrittenByTheNextPush) {
    CReport report;
    Push(report, 100);
    // This pushes -1, 0, 1 and so on: the first value alone decides whether a record counts as
    // empty.
    Push(report, -1);
    EXPECT_EQ(FirstValueOf(report, 1), -1);
    Push(report, 300);
    EXPECT_EQ(FirstValueOf(report, 0), 100);
    EXPECT_EQ(FirstValueOf(report, 1), 300);
    EXPECT_EQ(FirstValueOf(report, 2), -1);
}

TEST(ReportTest, RecordRoundTripsThroughAnArchive) {
    CReport saved;
    // The bases run from -4000 to -1000, so negative values are stored too and no record starts
    // with the empty mark -1.
    for (int turn = 1; turn <= 4; ++turn)
        Push(saved, turn * 1000 - 5000);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        saved.Serialize(ar);
        ar.Close();
    }
    // int version and the 77 values.
    ASSERT_EQ(file.GetLength(), 4u + 308u);
    EXPECT_EQ(file.GetData()[0], 1);

    // Writing left the file position at the end, so loading needs it moved back.
    file.SeekToBegin();
    CReport loaded;
    // Old contents that the load has to replace.
    Push(loaded, 7);
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    Table expected, actual;
    saved.GetRecords(expected);
    loaded.GetRecords(actual);
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(actual)));
}

TEST(ReportTest, TruncatedRecordLeavesTheTableAsItWas) {
    CReport saved;
    Push(saved, 1);
    CMemFile full;
    {
        CArchive ar(&full, CArchive::store);
        saved.Serialize(ar);
        ar.Close();
    }
    std::vector<unsigned char> bytes = full.GetData();
    // 100 bytes hold the version and 24 of the 77 values, so reading fails inside the fourth
    // record.
    bytes.resize(100);
    CMemFile truncated(bytes.data(), bytes.size());
    CReport loaded;
    Push(loaded, 50);
    {
        CArchive ar(&truncated, CArchive::load);
        EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
    }
    // A load straight into the table would already have put 1 here.
    EXPECT_EQ(FirstValueOf(loaded, 0), 50);
    EXPECT_EQ(FirstValueOf(loaded, 1), -1);
}

} // namespace
