#include "air/PatrolArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Base.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/PointList.h"

namespace {

class PatrolArrayTest : public ::testing::Test {
protected:
    PatrolArrayTest() {
        for (int i = 0; i < 3; ++i) {
            m_bases.push_back(std::make_unique<CBase>());
            m_world.Add(m_bases.back().get());
        }
        m_types.m_bOwnsElements = 1;
        for (int i = 0; i < 2; ++i)
            m_types.Add(new CAir);
        m_patrols.m_bOwnsElements = 1;
    }
    CBase* B(int i) { return m_bases[static_cast<size_t>(i)].get(); }
    CAir* T(int i) { return m_types.GetAtOrNull(i); }

    std::vector<std::unique_ptr<CBase>> m_bases;
    CPointList m_world;
    CAirArray m_types;
    CPatrolArray m_patrols;
};

TEST_F(PatrolArrayTest, LookupsOnAnEmptyAndAFilledList) {
    EXPECT_EQ(m_patrols.FindByBase(B(0)), -1);
    EXPECT_EQ(m_patrols.TakeNextQueued(), nullptr);
    m_patrols.ClearQueue();
    m_patrols.Add(B(1), T(0));
    m_patrols.Add(B(2), T(1));
    EXPECT_EQ(m_patrols.FindByBase(B(2)), 1);
    EXPECT_EQ(m_patrols.Contains(B(2), T(1)), 1);
    EXPECT_EQ(m_patrols.Contains(B(2), T(0)), 0);
    m_patrols.RemoveByBase(B(1));
    m_patrols.RemoveByBase(B(0)); // none: nothing happens
    ASSERT_EQ(m_patrols.GetSize(), 1);
    EXPECT_EQ(m_patrols.FindByBase(B(2)), 0);
}

TEST_F(PatrolArrayTest, WorkQueueIsASnapshotTakenOncePerPhaseEnd) {
    for (int i = 0; i < 3; ++i)
        m_patrols.Add(B(i), T(0));
    EXPECT_EQ(m_patrols.TakeNextQueued(), m_patrols.GetAtOrNull(0));
    m_patrols.Add(B(0), T(1)); // registered now: waits for the next phase end
    EXPECT_EQ(m_patrols.TakeNextQueued(), m_patrols.GetAtOrNull(1));
    EXPECT_EQ(m_patrols.TakeNextQueued(), m_patrols.GetAtOrNull(2));
    EXPECT_EQ(m_patrols.TakeNextQueued(), nullptr);
    EXPECT_EQ(m_patrols.TakeNextQueued(), nullptr);
    m_patrols.ClearQueue();
    EXPECT_EQ(m_patrols.TakeNextQueued(), m_patrols.GetAtOrNull(0));
    m_patrols.ClearQueue();
}

TEST_F(PatrolArrayTest, PatrolRemovedDuringAPhaseEndIsNotHandedOut) {
    for (int i = 0; i < 3; ++i)
        m_patrols.Add(B(i), T(0));
    CPatrol* first = m_patrols.TakeNextQueued();
    EXPECT_EQ(first->m_pBase, B(0));
    m_patrols.RemoveByBase(B(1)); // the base changed hands between two flights
    EXPECT_EQ(m_patrols.TakeNextQueued()->m_pBase, B(2));
    EXPECT_EQ(m_patrols.TakeNextQueued(), nullptr);
}

TEST_F(PatrolArrayTest, RemovalThroughTheOwningArrayStillGuardsTheQueue) {
    for (int i = 0; i < 3; ++i)
        m_patrols.Add(B(i), T(0));
    EXPECT_EQ(m_patrols.TakeNextQueued()->m_pBase, B(0));
    CObArrayOwner& owner = m_patrols; // as the patrol editors remove one
    owner.RemoveOwnedElementAt(1);
    EXPECT_EQ(m_patrols.TakeNextQueued()->m_pBase, B(2));
    EXPECT_EQ(m_patrols.TakeNextQueued(), nullptr);
}

TEST_F(PatrolArrayTest, RecordRoundTripAndTruncation) {
    m_patrols.Add(B(2), T(1));
    m_patrols.Add(B(0), T(0));
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        m_patrols.FixupPointers(ar, m_world, m_types);
        m_patrols.Serialize(ar);
    });
    ASSERT_EQ(bytes.size(), 8u + 2 * 12);
    ReadRecord(bytes, [](CArchive& ar) {
        for (int expected : {1, 2, 1, 1, 2})
            EXPECT_EQ(ReadInt(ar), expected); // version, count, version, type index, base index
    });
    CPatrolArray back;
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, m_world, m_types);
    });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAtOrNull(0)->m_pBase, B(2));
    EXPECT_EQ(back.GetAtOrNull(0)->m_pAir, T(1));
    EXPECT_EQ(back.GetAtOrNull(1)->m_pBase, B(0));

    // Cut inside the count, before the first patrol, inside the first, and inside the last: each
    // is refused and leaves the list it was read into, and the patrol it was handing out, alone.
    for (size_t cut : {size_t{0}, size_t{6}, size_t{8}, size_t{8 + 5}, size_t{8 + 12 + 8}, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        CPatrolArray held;
        held.m_bOwnsElements = 1;
        held.Add(B(1), T(0));
        held.Add(B(2), T(0));
        CPatrol* const kept = held.GetAtOrNull(0);
        ASSERT_EQ(held.TakeNextQueued(), kept);
        const RecordBytes shortBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        ReadRecord(shortBytes, [&](CArchive& ar) { EXPECT_THROW(held.Serialize(ar), CArchiveException); });
        ASSERT_EQ(held.GetSize(), 2);
        ASSERT_EQ(held.GetAtOrNull(0), kept);
        EXPECT_EQ(kept->m_pBase, B(1));
        ASSERT_NE(held.GetAtOrNull(1), nullptr);
        EXPECT_EQ(held.GetAtOrNull(1)->m_pBase, B(2));
        EXPECT_EQ(held.TakeNextQueued(), held.GetAtOrNull(1)) << "the running queue goes on";
    }
}

} // namespace
