/*
 * Checks a fixed table of unit types and their counts: how repeated types merge, what happens once
 * the slots run out, and how the saved record is stored and read. Loading takes two steps in a set
 * order: Serialize reads the type indices and counts, then SerializeLinks turns the indices into
 * pointers. Storing calls them the other way round.
 */
#include "model/CorpsProductHistory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/model/RecordBytes.h"

namespace {

using Entries = std::vector<std::pair<const CCorps*, int>>;

// A slot counts as used if it has a type or a count, so one whose type could not be linked on
// loading still shows up, with a null pointer.
Entries EntriesOf(const CCorpsProductHistory& history) {
    Entries out;
    for (int i = 0; i < CCorpsProductHistory::kMaxEntries; ++i)
        if (history.GetType(i) || history.GetCount(i)) out.emplace_back(history.GetType(i), history.GetCount(i));
    return out;
}

class CorpsProductHistoryTest : public ::testing::Test, public CorpsListFixture {};

TEST_F(CorpsProductHistoryTest, AddRemembersEachTypeOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<CCorps*, int>> adds;
        Entries want;
    };
    // A count of -1 means as many as possible and absorbs later additions: 5, -1, 2 ends as -1,
    // not as the sum 6.
    const std::vector<Case> cases = {
        {"counts add up", {{tankA, 5}, {tankB, 2}, {tankA, 3}}, {{tankA, 8}, {tankB, 2}}},
        {"as many as possible sticks", {{tankA, -1}, {tankA, 5}}, {{tankA, -1}}},
        {"as many as possible replaces a count", {{tankA, 5}, {tankA, -1}, {tankA, 2}}, {{tankA, -1}}},
        {"no type, no entry", {{nullptr, 4}, {tankC, 1}}, {{tankC, 1}}},
    };
    for (const Case& c : cases) {
        CCorpsProductHistory history;
        for (auto [type, count] : c.adds)
            history.Add(type, count);
        EXPECT_EQ(EntriesOf(history), c.want) << c.name;
    }
}

TEST_F(CorpsProductHistoryTest, ANinthTypeIsNotRemembered) {
    CCorpsProductHistory history;
    Entries want;
    for (int i = 0; i < 8; ++i) {
        // The eight types are made from the same arguments, yet each must get a slot of its own,
        // so types are told apart by pointer.
        CCorps* type = Make("戦", 7);
        history.Add(type, i + 1);
        want.emplace_back(type, i + 1);
    }
    history.Add(tankA, 4);
    EXPECT_EQ(EntriesOf(history), want);

    CCorpsProductHistory copy;
    copy.Copy(history);
    EXPECT_EQ(EntriesOf(copy), want);
    copy.Clear();
    EXPECT_EQ(EntriesOf(copy), Entries{});
    EXPECT_EQ(copy.GetType(-1), nullptr);
    EXPECT_EQ(copy.GetCount(8), 0);
}

TEST_F(CorpsProductHistoryTest, RecordRoundTripOldIndexAndTruncations) {
    CCorpsProductHistory history;
    history.Add(tankB, 7);
    history.Add(tankA, -1);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        history.SerializeLinks(ar, m_types);
        history.Serialize(ar);
    });
    // One leading 32-bit value, then eight pairs of index and count at 8 bytes each, unused slots
    // included: 68 bytes.
    ASSERT_EQ(bytes.size(), 4u + 8 * 8);
    CCorpsProductHistory loaded;
    // Loading has to replace this entry, not merge with it.
    loaded.Add(attack, 1);
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        EXPECT_EQ(loaded.GetSavedIndex(1), tankA->m_nPicture);
        EXPECT_EQ(loaded.GetSavedIndex(2), -1);
        loaded.SerializeLinks(ar, m_types);
    });
    EXPECT_EQ(EntriesOf(loaded), EntriesOf(history));

    // An index past the array links to no type but keeps its count.
    const RecordBytes stale = WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{5};
        for (int i = 0; i < 8; ++i)
            ar << std::int32_t{i == 0 ? 500 : -1} << std::int32_t{i == 0 ? 3 : 0};
    });
    ReadRecord(stale, [&](CArchive& ar) {
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar, m_types);
    });
    EXPECT_EQ(EntriesOf(loaded), (Entries{{nullptr, 3}}));

    // The cuts leave nothing, the leading value alone, two bytes of the fourth pair (4 + 3 * 8 =
    // 28), and all but the last byte. Each must throw before the object changes.
    for (size_t cut : {size_t{0}, size_t{4}, size_t{30}, bytes.size() - 1}) {
        CCorpsProductHistory keep;
        keep.Add(attack, 2);
        const RecordBytes shortBytes(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_THROW(ReadRecord(shortBytes, [&](CArchive& ar) { keep.Serialize(ar); }), CArchiveException) << cut;
        EXPECT_EQ(EntriesOf(keep), (Entries{{attack, 2}})) << cut;
    }
}

} // namespace
