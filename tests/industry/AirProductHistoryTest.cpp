#include "industry/AirProductHistory.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Air.h"
#include "model/AirArray.h"
#include "tests/model/RecordBytes.h"

namespace {

class AirProductHistoryTest : public ::testing::Test {
protected:
    AirProductHistoryTest() {
        m_types.m_bOwnsElements = 1;
        for (int i = 0; i < 10; ++i)
            m_types.Add(new CAir);
    }
    CAir* Type(int i) { return m_types.GetAtOrNull(i); }

    CAirArray m_types;
};

TEST_F(AirProductHistoryTest, AddMergesCountsAndMaximumSticks) {
    struct Case {
        int first, second, merged;
    } cases[] = {{3, 4, 7}, {-1, 5, -1}, {5, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        CAirProductHistory h;
        h.Add(Type(0), c.first);
        h.Add(Type(0), c.second);
        EXPECT_EQ(h.GetEntryCount(), 1);
        EXPECT_EQ(h.GetCount(0), c.merged) << c.first << " + " << c.second;
    }
}

TEST_F(AirProductHistoryTest, NineTypesAtMostAndCopyReplaces) {
    CAirProductHistory h;
    EXPECT_EQ(h.GetEntryCount(), 0);
    for (int i = 0; i < 10; ++i)
        h.Add(Type(i), i + 1);
    EXPECT_EQ(h.GetEntryCount(), 9);
    EXPECT_EQ(h.GetType(8), Type(8));
    EXPECT_EQ(h.GetType(9), nullptr); // outside the entries
    h.Add(Type(9), 4);                // still no room
    EXPECT_EQ(h.GetEntryCount(), 9);

    CAirProductHistory empty;
    h.CopyFrom(empty);
    EXPECT_EQ(h.GetEntryCount(), 0);
}

TEST_F(AirProductHistoryTest, RecordRoundTripWithIndexBeyondTheTypes) {
    CAirProductHistory h;
    h.Add(Type(2), -1);
    h.Add(Type(9), 12);
    h.Add(Type(4), 3);
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        h.FixupPointers(ar, m_types);
        h.Serialize(ar);
    });
    ASSERT_EQ(bytes.size(), 76u);
    ReadRecord(bytes, [](CArchive& ar) {
        EXPECT_EQ(ReadInt(ar), 1);
        EXPECT_EQ(ReadInt(ar), 2);
        EXPECT_EQ(ReadInt(ar), -1);
    });

    // Loaded into a game with fewer types: index 9 has no type, so the pattern ends there.
    CAirArray fewer;
    fewer.m_bOwnsElements = 0;
    for (int i = 0; i < 5; ++i)
        fewer.Add(Type(i));
    CAirProductHistory back;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, fewer);
    });
    EXPECT_EQ(back.GetType(0), Type(2));
    EXPECT_EQ(back.GetCount(0), -1);
    EXPECT_EQ(back.GetType(1), nullptr);
    EXPECT_EQ(back.GetType(2), Type(4));
    EXPECT_EQ(back.GetEntryCount(), 1);
}

} // namespace
