/*
 * Checks an array of bases through its record, partial-data and link passes, its sorting and
 * searching, its list handling, and the passes that change each base in turn. The tests share a
 * fixture whose array owns its bases. A helper creates each base, hands it to that array and
 * returns a borrowed pointer for setting fields, and another turns an array into a comma-separated
 * string of names, so that content and order are compared together. Serialization tests write to a
 * byte record and read it back, and links only resolve once the bases they point to have been
 * loaded. Operations with random ties are repeated over fixed seeds, so that each possible outcome
 * turns up repeatably.
 */
#include "model/BaseArray.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AppHelpers.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/ObjectChangedNotice.h"
#include "model/PointIndex.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// The document's index space as the bases of one array: index = position.
class ArrayIndex : public IPointIndex {
public:
    explicit ArrayIndex(const CBaseArray& bases) : m_bases(bases) {}
    // A null point maps to -1, the index that stands for no link.
    int GetPointIndex(const CBasePoint* point) const override { return point ? m_bases.IndexOfObject(point) : -1; }
    CBasePoint* GetPointByIndex(int index) const override { return m_bases.GetAtOrNull(index); }

private:
    // Held by reference, so the array must outlive the adapter. The link test builds a temporary
    // adapter for each call.
    const CBaseArray& m_bases;
};

// A small map of owned bases, added in order.
class BaseArrayTest : public ::testing::Test {
protected:
    // With the flag set, the array frees the bases that Add releases to it. Tests must not delete
    // a pointer obtained from Add.
    BaseArrayTest() { m_bases.m_bOwnsElements = 1; }

    // The returned pointer is borrowed and lasts as long as the base stays in m_bases. The
    // defaults give a Japanese base at the origin, so a test only names what it cares about.
    CBase* Add(const char* name, int x = 0, int y = 0, int side = kSideJapan) {
        auto base = std::make_unique<CBase>();
        base->SetName(name);
        base->SetPosition(CPoint(x, y));
        base->SetOwner(side);
        // The smart pointer lets go only after the array has taken the base, so a throw on the way
        // here would still free it.
        m_bases.Add(base.get());
        return base.release();
    }

    // Joins names in array order, so two bases named A and B give "A,B" and an empty array gives
    // an empty string.
    std::string NamesOf(const CBaseArray& bases) const {
        std::string names;
        for (int i = 0; i < bases.GetSize(); ++i)
            names += std::string(i ? "," : "") + bases.GetAtOrNull(i)->GetName().GetString();
        return names;
    }

    CBaseArray m_bases;
};

TEST_F(BaseArrayTest, RecordRoundTripReplacesTheHeldBases) {
    Add("A", 3, 4)->m_nFactoryScale = 17;
    Add("B", 5, 6, kSideAllied)->m_nRequiredRange = 800;
    // The sentinel sits directly behind the record. Reading it right after Serialize proves that
    // loading consumed exactly the bytes that storing wrote, neither more nor fewer.
    const RecordBytes bytes = WithSentinel(WriteRecord([&](CArchive& ar) { m_bases.Serialize(ar); }));

    CBaseArray loaded;
    loaded.m_bOwnsElements = 1;
    // This base has to disappear on loading. If records were appended to it, the size below would
    // be 3 instead of 2.
    loaded.Add(new CBase);
    ReadRecord(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(NamesOf(loaded), "A,B");
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_nFactoryScale, 17);
    EXPECT_EQ(loaded.GetAtOrNull(1)->GetPosition(), CPoint(5, 6));
    EXPECT_EQ(loaded.GetAtOrNull(1)->GetSide(), kSideAllied);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nRequiredRange, 800);
}

// Builds a partial file by hand: the value 1, the record count, then the integers of each record
// back to back with no length field, and the sentinel. For {{tag, 2, 3}} the stream holds 1, 1,
// tag, 2, 3, sentinel.
RecordBytes PartialFile(std::vector<std::vector<std::int32_t>> records) {
    return WithSentinel(WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{1} << static_cast<std::int32_t>(records.size());
        for (const auto& record : records)
            for (std::int32_t value : record)
                ar << value;
    }));
}

TEST_F(BaseArrayTest, PartialPassReadsLeadingBasesAndSkipsForeignTags) {
    CBase* a = Add("A");
    CBase* b = Add("B");
    b->m_nSettlement = 9;
    // One record for two bases: the record goes to the base at the same position, so A takes
    // settlement 2 and port size 3 while B, which has no record, keeps its 9.
    ReadRecord(PartialFile({{CBase::kPartialTag, 2, 3}}), [&](CArchive& ar) {
        m_bases.SerializePartial(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(a->m_nSettlement, 2);
    EXPECT_EQ(a->m_nPortSize, 3);
    EXPECT_EQ(b->m_nSettlement, 9);

    // The record is a lone tag that does not match, with no values behind it. The pass must leave
    // A at 2 and 3 from the previous read.
    ReadRecord(PartialFile({{CBase::kPartialTag - 1}}), [&](CArchive& ar) { m_bases.SerializePartial(ar); });
    EXPECT_EQ(a->m_nSettlement, 2);
    EXPECT_EQ(a->m_nPortSize, 3);
}

TEST_F(BaseArrayTest, PartialFileWithMoreRecordsThanBasesIsRefusedUntouched) {
    CBase* a = Add("A");
    a->m_nSettlement = 5;
    const RecordBytes bytes = PartialFile({{CBase::kPartialTag, 1, 1}, {CBase::kPartialTag, 2, 2}});
    // The count of 2 exceeds the single base, and the refusal has to come before the first record
    // is applied: A keeps settlement 5 and does not become 1.
    EXPECT_THROW(ReadRecord(bytes, [&](CArchive& ar) { m_bases.SerializePartial(ar); }), CArchiveException);
    EXPECT_EQ(m_bases.GetSize(), 1);
    EXPECT_EQ(a->m_nSettlement, 5);
}

TEST_F(BaseArrayTest, PartialStoreAndLoadRoundTrip) {
    Add("A")->m_nPortSize = 4;
    Add("B")->m_nSettlement = 6;
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { m_bases.SerializePartial(ar); });
    CBaseArray other;
    other.m_bOwnsElements = 1;
    // The partial pass fills bases that already exist and creates none, so the receiver needs as
    // many bases as the file has records.
    other.Add(new CBase);
    other.Add(new CBase);
    ReadRecord(bytes, [&](CArchive& ar) { other.SerializePartial(ar); });
    EXPECT_EQ(other.GetAtOrNull(0)->m_nPortSize, 4);
    EXPECT_EQ(other.GetAtOrNull(1)->m_nSettlement, 6);
}

// Links travel as positions in the array. With A, B and C at 0, 1 and 2, A's first neighbour is
// stored as 1 and turned back into a pointer to the loaded B.
TEST_F(BaseArrayTest, LinkPassRoundTripOverASmallWorld) {
    CBase* a = Add("A");
    CBase* b = Add("B");
    CBase* c = Add("C");
    a->m_pNeighbour[0] = b;
    a->m_nRoadGrade[0] = 2;
    a->m_pNeighbour[1] = c;
    b->m_pAirAdvance[0] = a;
    c->m_pWestBase = b;
    CAirArray airTypes;
    CCorpsArray corpsTypes;
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // When storing, the link pass runs first, because it turns pointers into the indices that
        // the base records then carry.
        m_bases.SerializeLinks(ar, ArrayIndex(m_bases), airTypes, corpsTypes);
        m_bases.Serialize(ar);
    });

    CBaseArray loaded;
    loaded.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        // Loading reverses the order: the records must be read first, so that the indices are
        // known and each target base exists when the links are resolved.
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar, ArrayIndex(loaded), airTypes, corpsTypes);
    });
    ASSERT_EQ(loaded.GetSize(), 3);
    CBase* la = loaded.GetAtOrNull(0);
    CBase* lb = loaded.GetAtOrNull(1);
    CBase* lc = loaded.GetAtOrNull(2);
    EXPECT_EQ(la->m_pNeighbour[0], lb);
    EXPECT_EQ(la->m_nRoadGrade[0], 2);
    EXPECT_EQ(la->m_pNeighbour[1], lc);
    // A neighbour slot that was never set must come back null, not as a pointer to the base at
    // position 0.
    EXPECT_EQ(la->m_pNeighbour[2], nullptr);
    EXPECT_EQ(lb->m_pAirAdvance[0], la);
    EXPECT_EQ(lc->m_pWestBase, lb);
}

// The generic pass serves the arrays of countries, fleets and submarine forces: their map-object
// link resolves through the archive's document. A base leaves that link alone.
TEST_F(BaseArrayTest, GenericLinkPassResolvesThroughTheArchiveDocument) {
    // The generic pass receives no index argument, only the archive. The object set as its
    // document therefore has to offer the index lookup as well, which is why this type derives
    // from both.
    class IndexedDocument : public CDocument, public IPointIndex {
    public:
        explicit IndexedDocument(const CObArray& points) : m_points(points) {}
        // Searches linearly and returns the position of the point. Null and a point outside the
        // array both give -1.
        int GetPointIndex(const CBasePoint* point) const override {
            for (int i = 0; i < m_points.GetSize(); ++i)
                if (point && m_points.GetAt(i) == point) return i;
            return -1;
        }
        CBasePoint* GetPointByIndex(int index) const override {
            // The range check lets a stored -1 come back as null. The cast holds because only
            // objects derived from CBasePoint are put in the array.
            return index >= 0 && index < m_points.GetSize() ? static_cast<CBasePoint*>(m_points.GetAt(index)) : nullptr;
        }

    private:
        const CObArray& m_points;
    };
    CBasePoint a, b;
    CBase* base = Add("A");
    CObArray forces;
    forces.Add(&a);
    forces.Add(&b);
    forces.Add(base);
    a.m_pLink = &b;
    base->m_pLink = &a;
    IndexedDocument document(forces);
    WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &document;
        CBaseArray::SerializeLinksOf(forces, ar);
    });
    // b is at position 1, so a gets index 1. The base also has its link set, to a, yet its index
    // stays -1 because the pass skips bases.
    EXPECT_EQ(a.m_nLinkIndex, 1);
    EXPECT_EQ(base->m_nLinkIndex, -1);
    a.m_pLink = nullptr;
    // The record read here is empty: the generic pass takes nothing from the stream and restores
    // the pointer from the index kept in the object. Clearing the pointer first makes sure the
    // value seen below is the restored one.
    ReadRecord(WriteRecord([](CArchive&) {}), [&](CArchive& ar) {
        ar.m_pDocument = &document;
        CBaseArray::SerializeLinksOf(forces, ar);
    });
    EXPECT_EQ(a.m_pLink, &b);
}

TEST_F(BaseArrayTest, SortByRequiredRangeOrdersKeysAndBreaksTiesBothWays) {
    Add("far")->m_nRequiredRange = 900;
    Add("tie1")->m_nRequiredRange = 300;
    Add("near")->m_nRequiredRange = 100;
    Add("tie2")->m_nRequiredRange = 300;
    std::set<std::string> orders;
    // Ties are settled at random, so one run shows only one order. Reseeding for each round keeps
    // the 40 results repeatable while letting both orders of the two 300s appear.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        CBaseArray copy;
        // Each round sorts a fresh copy, so it starts from the same unsorted order and leaves
        // m_bases as it was.
        copy.CopyFrom(m_bases);
        copy.SortByRequiredRange();
        const std::string names = NamesOf(copy);
        EXPECT_TRUE(names == "near,tie1,tie2,far" || names == "near,tie2,tie1,far") << names;
        orders.insert(names);
    }
    // Two distinct orders mean both tie results occurred, since the check in the loop admits no
    // others.
    EXPECT_EQ(orders.size(), 2u);

    // A single element gives the sort nothing to compare and must come through unchanged.
    CBaseArray single;
    single.Add(m_bases.GetAtOrNull(0));
    single.SortByRequiredRange();
    EXPECT_EQ(NamesOf(single), "far");
}

// This sort is stable, unlike the one by required range: a1 and a2 share number 2 and must keep
// the order in which they were added.
TEST_F(BaseArrayTest, SortBySectorNumberKeepsEqualsInOrder) {
    Add("c")->m_nBattleAreaNumber = 7;
    Add("a1")->m_nBattleAreaNumber = 2;
    Add("b")->m_nBattleAreaNumber = 5;
    Add("a2")->m_nBattleAreaNumber = 2;
    m_bases.SortBySectorNumber();
    EXPECT_EQ(NamesOf(m_bases), "a1,a2,b,c");
}

TEST_F(BaseArrayTest, NearestInRange) {
    CBasePoint object;
    object.SetPosition(CPoint(10, 10));
    Add("east", 12, 10);
    Add("west", 8, 10);
    Add("far", 30, 10);
    // A cell counts 16 km, so the bases two cells away lie just outside a range of 31.
    EXPECT_EQ(m_bases.FindNearestInRange(object, 31), nullptr) << "two cells are 32 km";
    EXPECT_EQ(m_bases.FindNearestInRange(object, 0), nullptr);
    std::set<std::string> picked;
    // East and west are equally near, so the choice between them is random and both must turn up
    // over the seeds. The third base is 20 cells or 320 km away, inside the range of 1000 but
    // never the nearest.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        picked.insert(m_bases.FindNearestInRange(object, 1000)->GetName().GetString());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"east", "west"}));

    // The range limit is inclusive: a base in the object's own cell is at distance 0 and is found
    // even with range 0, where the same call found nothing before.
    Add("here", 10, 10);
    EXPECT_EQ(m_bases.FindNearestInRange(object, 0)->GetName(), CString("here"));
}

TEST_F(BaseArrayTest, JapaneseBaseCoveringByDistanceAndPatrolRadius) {
    struct Case {
        int distance;
        int patrolRadius;
        bool ignorePatrol;
        bool covers;
    };
    // Each row gives distance, patrol radius, ignore flag and result. At distance 5 the radius
    // does not matter. At 8 the base covers only through its patrol: radius 8 reaches, 7 falls
    // short, and ignoring patrols rules it out.
    const Case cases[] = {
        {5, 0, true, true},  {5, 0, false, true},  {0, 0, true, true},  {8, 8, false, true},
        {8, 8, true, false}, {8, 7, false, false}, {8, 7, true, false},
    };
    for (const Case& c : cases) {
        CBaseArray bases;
        bases.m_bOwnsElements = 1;
        auto* base = new CBase;
        base->SetPosition(CPoint(c.distance, 0));
        base->m_nPatrolRadius = c.patrolRadius;
        bases.Add(base);
        EXPECT_EQ(bases.IsJapaneseBaseCovering(CPoint(0, 0), c.ignorePatrol), c.covers)
            << "distance " << c.distance << " radius " << c.patrolRadius << " ignore " << c.ignorePatrol;
        // The same base under Allied ownership must stop covering in each row, whatever the
        // distance or radius.
        base->SetOwner(kSideAllied);
        EXPECT_FALSE(bases.IsJapaneseBaseCovering(CPoint(0, 0), c.ignorePatrol));
    }
}

TEST_F(BaseArrayTest, ListHandlingNeverTakesOwnership) {
    CBase* a = Add("A");
    CBase* b = Add("B");
    CBaseArray list;
    // AddUnique returns the position of the base, whether it was just appended or already there,
    // so adding A a second time gives 0 again and the size stays 2.
    EXPECT_EQ(list.AddUnique(a), 0);
    EXPECT_EQ(list.AddUnique(b), 1);
    EXPECT_EQ(list.AddUnique(a), 0);
    EXPECT_EQ(list.GetSize(), 2);

    // Plain Add accepts duplicates, so the list is now A, B, A. RemoveListed must drop both
    // entries of A, and must also cope with A being named twice in the list of removals.
    list.Add(a);
    CBaseArray twice;
    twice.Add(a);
    twice.Add(a);
    list.RemoveListed(twice);
    EXPECT_EQ(NamesOf(list), "B");

    CBaseArray copy;
    copy.CopyFrom(m_bases);
    // The copy points at the same base objects as the owning array. If the flag were copied too,
    // both arrays would delete them.
    EXPECT_EQ(copy.m_bOwnsElements, 0);
    EXPECT_EQ(NamesOf(copy), "A,B");
    copy.RemoveNonJapanese();
    // The copy shares its bases with m_bases, so this change of side is seen through the copy, and
    // the next removal drops B from it while m_bases still holds both.
    b->SetOwner(kSideAllied);
    copy.RemoveNonJapanese();
    EXPECT_EQ(NamesOf(copy), "A");
    EXPECT_EQ(m_bases.GetSize(), 2);
}

// A base that says when it is deleted, so a test sees a deletion without touching freed memory.
class WatchedBase : public CBase {
public:
    explicit WatchedBase(bool& deleted) : m_deleted(deleted) {}
    ~WatchedBase() override { m_deleted = true; }

private:
    // The flag belongs to the caller and must outlive the base, because the destructor writes to
    // it.
    bool& m_deleted;
};

TEST_F(BaseArrayTest, RemovalsFromAnOwningArrayNeverDeleteTheBases) {
    struct Case {
        const char* what;
        void (*remove)(CBaseArray& bases, CBase* leaving);
    };
    const Case cases[] = {
        {"RemoveListed",
         [](CBaseArray& bases, CBase* leaving) {
             CBaseArray listed;
             listed.Add(leaving);
             bases.RemoveListed(listed);
         }},
        {"RemoveNonJapanese", [](CBaseArray& bases, CBase*) { bases.RemoveNonJapanese(); }},
        {"RemoveBasesWithoutNeighbours", [](CBaseArray& bases, CBase*) { bases.RemoveBasesWithoutNeighbours(); }},
    };
    // One setup serves all three removals: the leaving base is the one listed, the only Allied one
    // and the only one without neighbours, so each call must take out exactly that base.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseArray owning;
        owning.m_bOwnsElements = 1;
        auto* a = new CBase;
        bool deleted = false;
        auto* leaving = new WatchedBase(deleted);
        auto* b = new CBase;
        // A braced list needs a single element type, hence the cast of the WatchedBase pointer to
        // CBase.
        for (CBase* base : {static_cast<CBase*>(a), static_cast<CBase*>(leaving), b})
            owning.Add(base);
        a->SetName("A");
        b->SetName("C");
        leaving->SetName("B");
        leaving->SetOwner(kSideAllied);
        a->m_pNeighbour[0] = b;
        b->m_pNeighbour[0] = a;

        c.remove(owning, leaving);
        EXPECT_EQ(NamesOf(owning), "A,C");
        ASSERT_FALSE(deleted) << "the list gave up the base; its owner still holds it";
        // The array no longer refers to this base, so the test has to free it. Taking it over only
        // after the check above avoids deleting it twice should the removal have done so already.
        const std::unique_ptr<CBase> adopted(leaving);
        EXPECT_EQ(adopted->GetName(), CString("B"));
    }
}

TEST_F(BaseArrayTest, FindByNameComparesCp932Text) {
    Add("呉");
    Add("大阪");
    EXPECT_EQ(m_bases.FindByName("大阪"), m_bases.GetAtOrNull(1));
    // The whole name has to match. A name that is only the beginning of a stored one finds
    // nothing.
    EXPECT_EQ(m_bases.FindByName("大"), nullptr);
}

TEST_F(BaseArrayTest, OsakaLinksLeaveMissingNeighboursEmpty) {
    // Without an Osaka base the call must simply do nothing.
    m_bases.FixOsakaLinks(); // no Osaka at all
    CBase* osaka = Add("大阪");
    CBase* kure = Add("呉");
    CBase* maizuru = Add("舞鶴");
    // Puts 呉 in the wrong slot on purpose. The fix has to overwrite slot 1 and place 呉 in slot 2,
    // not merely fill slots that are empty.
    osaka->m_pNeighbour[1] = kure;
    m_bases.FixOsakaLinks();
    EXPECT_EQ(osaka->m_pNeighbour[0], maizuru);
    EXPECT_EQ(osaka->m_pNeighbour[1], nullptr) << "名古屋 is not in the data";
    EXPECT_EQ(osaka->m_pNeighbour[2], kure);
    EXPECT_EQ(osaka->m_nRoadGrade[0], 2);
    // The road grade is set even though the neighbour in this slot is missing, so a null neighbour
    // does not imply grade 0.
    EXPECT_EQ(osaka->m_nRoadGrade[1], 1);
    EXPECT_EQ(osaka->m_nRoadGrade[2], 1);
}

TEST_F(BaseArrayTest, CountsAndFactorySumsByRegionOwnerAndType) {
    // The region is left at its default, which counts as home region 0. The next base shares
    // region and factory type but is Allied, which separates the sums that look at the owner from
    // those that do not.
    CBase* home = Add("home");
    home->m_nFactory = 3;
    home->m_nFactoryScale = 10;
    CBase* lostHome = Add("lostHome", 0, 0, kSideAllied);
    lostHome->m_nFactory = 3;
    lostHome->m_nFactoryScale = 20;
    CBase* coast = Add("coast", 0, 0, kSideAllied);
    coast->m_nRegion = 5;
    coast->m_bWestCoast = 1;
    coast->m_nFactory = 4;
    coast->m_nFactoryScale = 40;
    Add("demil", 0, 0, kSideDemilitarised)->m_nRegion = 6;

    EXPECT_EQ(m_bases.CountJapaneseBases(), 1);
    EXPECT_EQ(m_bases.CountJapaneseHome(), 1);
    EXPECT_EQ(m_bases.CountAlliedInRegions(), 1);
    EXPECT_TRUE(m_bases.HasAlliedBase());
    // Only the Japanese-held home base counts here, giving 10. The two sums that follow ignore the
    // owner and add the lost one: 10 + 20 = 30.
    EXPECT_EQ(m_bases.SumHomeFactoryScale(), 10);
    EXPECT_EQ(m_bases.SumRegion0FactoryScale(), 30);
    EXPECT_EQ(m_bases.SumFactoryScaleByType(3), 30);
    EXPECT_EQ(m_bases.SumWestCoastFactoryScale(), 40);
    // Returns the scale of the first base with this type, not the sum: 10 rather than 30. A type
    // that no base has gives 0.
    EXPECT_EQ(m_bases.GetFactoryScaleByType(3), 10);
    EXPECT_EQ(m_bases.GetFactoryScaleByType(9), 0);
    // The base passed as second argument is passed over, so the search yields the other base of
    // type 3.
    EXPECT_EQ(m_bases.FindByFactoryType(3, home), lostHome);

    // The amount goes to each base of the type separately and whatever its owner: 10 + 985 = 995
    // fits, while 20 + 985 = 1005 ends at the maximum.
    m_bases.AddFactoryScaleByType(3, 985);
    EXPECT_EQ(home->m_nFactoryScale, 995);
    EXPECT_EQ(lostHome->m_nFactoryScale, CBase::kMaxFactoryScale);

    // Passing null makes the method allocate the list, which the caller must then free. The list
    // does not own its bases, so freeing it leaves them alive.
    std::unique_ptr<CBaseArray> yards(m_bases.CollectJapaneseYards(nullptr));
    EXPECT_EQ(NamesOf(*yards), "home");
    EXPECT_EQ(yards->m_bOwnsElements, 0);

    CBaseArray empty;
    EXPECT_EQ(empty.CountJapaneseBases(), 0);
    EXPECT_EQ(empty.SumFactoryScaleByType(3), 0);
    EXPECT_FALSE(empty.HasAlliedBase());
}

TEST_F(BaseArrayTest, NearnessCountsFriendlyOrAll) {
    Add("own", 3, 0);
    Add("demil", 0, 3, kSideDemilitarised);
    Add("enemy", 1, 1, kSideAllied);
    // Near means at most 3 cells, so this base at distance 4 is left out of each count below.
    Add("beyond", 4, 0);
    const CPoint origin(0, 0);
    // With true, the count takes in bases of either side, giving 3. With false it takes only
    // friendly ones, and a demilitarised base is one of these, giving 2.
    EXPECT_EQ(m_bases.CountNear(origin, true), 3);
    EXPECT_EQ(m_bases.CountNear(origin, false), 2);
    EXPECT_TRUE(m_bases.IsJapaneseBaseNear(origin));
    std::unique_ptr<CBaseArray> friendly(m_bases.CollectFriendlyNear(origin, nullptr));
    EXPECT_EQ(NamesOf(*friendly), "own,demil");
    // Unlike the friendly list, the range query does not filter by side, and its limit is
    // inclusive: the bases at exactly 48 km and the enemy one all count.
    std::unique_ptr<CBasePointArray> inRange(m_bases.CollectInRange(origin, 48, nullptr));
    EXPECT_EQ(inRange->GetSize(), 3) << "3 cells are 48 km";
    EXPECT_FALSE(m_bases.IsJapaneseBaseNear(CPoint(100, 100)));
}

TEST_F(BaseArrayTest, PassesOverEveryBase) {
    CBase* own = Add("own");
    CBase* enemy = Add("enemy", 0, 0, kSideAllied);
    CBase* neutral = Add("neutral", 0, 0, kSideNeutral);
    own->m_nPublicOrder = 5;
    enemy->m_nPublicOrder = 1;
    // Public order stops at 0: lowering 1 by 2 must not give -1.
    m_bases.LowerPublicOrderAll(2);
    EXPECT_EQ(own->m_nPublicOrder, 3);
    EXPECT_EQ(enemy->m_nPublicOrder, 0);

    // The first value goes to the Japanese base and the second to the Allied one. The neutral base
    // gets neither and keeps its starting morale of 3.
    m_bases.SetMoraleBySide(8, 6);
    EXPECT_EQ(own->m_nMorale, 8);
    EXPECT_EQ(enemy->m_nMorale, 6);
    EXPECT_EQ(neutral->m_nMorale, 3);

    own->AddStock(0, CBase::kNotMoved, 5);
    // Uses 9 of a stock of 5, an overdraft of 4. After the repair no deficit may remain in the
    // moved half.
    own->UseStock(0, CBase::kNotMoved, 9);
    m_bases.RepairStocksAll();
    EXPECT_EQ(own->GetStock(0, CBase::kMoved), 0);

    // An attacker entry is what makes a base count as being in battle, for the scouting pass as
    // well as for the collected list.
    enemy->EnsureBattleAttacker();
    m_bases.MarkBattleBasesScouted();
    EXPECT_TRUE(enemy->IsScouted());
    EXPECT_FALSE(own->IsScouted());
    std::unique_ptr<CBaseArray> battles(m_bases.CollectBattleBases(nullptr));
    EXPECT_EQ(NamesOf(*battles), "enemy");
}

TEST_F(BaseArrayTest, StockHoldersListBothHalvesOfFriendlyBases) {
    CBase* a = Add("a");
    a->AddStock(2, CBase::kNotMoved, 7);
    a->AddStock(2, CBase::kMoved, 3);
    Add("dry");
    Add("enemy", 0, 0, kSideAllied)->AddStock(2, CBase::kNotMoved, 4);
    CBaseArray bases;
    CDWordArray notMoved, moved;
    // Fills three parallel lists: entry i of both count lists belongs to base i. A base with no
    // stock of the material is skipped, and so is the enemy base despite its stock.
    m_bases.CollectStockHolders(2, bases, notMoved, moved);
    EXPECT_EQ(NamesOf(bases), "a");
    ASSERT_EQ(notMoved.GetSize(), 1);
    EXPECT_EQ(notMoved[0], 7u);
    EXPECT_EQ(moved[0], 3u);
}

TEST_F(BaseArrayTest, AircraftHoldersAreTheFriendlyBasesThatHoldTheTypeOrAnyWithDataFree) {
    CAir fighter, bomber;
    struct Holding {
        const char* name;
        int side;
        CAir* type;
        int notMoved, moved;
    };
    const Holding holdings[] = {
        {"own", kSideJapan, &fighter, 3, 4},    {"demil", kSideDemilitarised, &fighter, 1, 0},
        {"enemy", kSideAllied, &fighter, 5, 6}, {"neutral", kSideNeutral, &fighter, 2, 2},
        {"other", kSideJapan, &bomber, 9, 9},   {"idle", kSideJapan, &fighter, 0, 0}, // holds the type, no aircraft
    };
    for (const Holding& h : holdings) {
        CAirList& list = Add(h.name, 0, 0, h.side)->m_AirList;
        // The slot is created even when both counts are 0. That is how the idle base comes to hold
        // the type without having any aircraft.
        const int slot = list.FindOrAddSlot(h.type);
        list.AddCount(slot, CBase::kNotMoved, h.notMoved);
        list.AddCount(slot, CBase::kMoved, h.moved);
    }
    struct Case {
        bool dataFree;
        const CAir* type;
        const char* names;
        std::vector<DWORD> notMoved, moved;
    };
    // Normally only friendly bases are listed; with the flag set the side no longer matters. A
    // base qualifies by having a slot for the type, so the idle one appears with 0 and 0, and a
    // null type matches nothing in either mode.
    const Case cases[] = {
        {false, &fighter, "own,demil,idle", {3, 1, 0}, {4, 0, 0}},
        {true, &fighter, "own,demil,enemy,neutral,idle", {3, 1, 5, 2, 0}, {4, 0, 6, 2, 0}},
        {false, nullptr, "", {}, {}},
        {true, nullptr, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "data free " << c.dataFree << (c.type ? "" : ", no type"));
        // Scoped to one row, so the setting does not carry over into the next.
        const ScopedCheckFlag dataFree(CFDATAFREE, c.dataFree ? 1 : 0);
        CBaseArray bases;
        CDWordArray notMoved, moved;
        m_bases.CollectAircraftHolders(c.type, bases, notMoved, moved);
        EXPECT_EQ(NamesOf(bases), c.names);
        EXPECT_EQ(std::vector<DWORD>(notMoved.begin(), notMoved.end()), c.notMoved);
        EXPECT_EQ(std::vector<DWORD>(moved.begin(), moved.end()), c.moved);
    }
}

TEST_F(BaseArrayTest, UnitHoldersAreTheBasesThatHoldTheType) {
    CCorps infantry, tanks;
    CBase* holder = Add("holder");
    // Tanks go in first, so infantry sits second in this list and the search has to go by type
    // rather than by position.
    holder->m_CorpsList.AddCount(holder->m_CorpsList.FindOrAdd(&tanks), CBase::kNotMoved, 1);
    holder->m_CorpsList.AddCount(holder->m_CorpsList.FindOrAdd(&infantry), CBase::kMoved, 5);
    CBase* roomy = Add("roomy"); // room for the type, but none of it
    roomy->m_CorpsList.AddCount(roomy->m_CorpsList.FindOrAdd(&tanks), CBase::kNotMoved, 2);
    CBaseArray bases;
    CDWordArray notMoved, moved;
    m_bases.CollectCorpsHolders(&infantry, bases, notMoved, moved);
    EXPECT_EQ(NamesOf(bases), "holder");
    ASSERT_EQ(moved.GetSize(), 1);
    // Units that have already moved are enough for the base to be listed, with 0 as its other
    // count.
    EXPECT_EQ(notMoved[0], 0u);
    EXPECT_EQ(moved[0], 5u);
}

TEST_F(BaseArrayTest, FlyingBoatSlotsWithANegativeCountAreEmptied) {
    CAir boat;
    boat.m_bSunderland = 1;
    CAir fighter;
    CBase* base = Add("A");
    CAirList& list = base->m_AirList;
    const int boatSlot = list.FindOrAddSlot(&boat);
    list.AddCount(boatSlot, CBase::kNotMoved, 4);
    // Removing 5 from 4 empties the unmoved count and carries the missing one over, leaving the
    // moved count at -1.
    list.RemoveAircraft(boatSlot, CBase::kNotMoved, 5); // the moved count goes negative
    const int fighterSlot = list.FindOrAddSlot(&fighter);
    list.AddCount(fighterSlot, CBase::kNotMoved, 2);
    list.RemoveAircraft(fighterSlot, CBase::kNotMoved, 3);
    // A damaged file can hold the most negative count there is: it must not overflow on the way to 0.
    CAir secondBoat;
    secondBoat.m_bSunderland = 1;
    CBase* other = Add("B");
    const int extreme = other->m_AirList.FindOrAddSlot(&secondBoat);
    // Two calls are needed, because the size of INT_MIN is one more than an int can hold as a
    // positive number: the first reaches -INT_MAX, the second INT_MIN.
    other->m_AirList.RemoveAircraft(extreme, CBase::kNotMoved, INT_MAX); // the deficit lands in the moved count
    other->m_AirList.RemoveAircraft(extreme, CBase::kNotMoved, 1);
    ASSERT_EQ(other->m_AirList.GetCount(extreme, CBase::kMoved), INT_MIN);
    m_bases.CleanFlyingBoatCounts();
    EXPECT_LT(other->m_AirList.FindSlot(&secondBoat), 0);
    EXPECT_LT(list.FindSlot(&boat), 0);
    ASSERT_EQ(list.FindSlot(&fighter), 0) << "only flying boats are cleaned, and the list is compacted";
    // The fighter went to -1 the same way (2 - 3) and must keep it. Its slot index drops from 1 to
    // 0 once the boat's slot is gone.
    EXPECT_EQ(list.GetCount(0, CBase::kMoved), -1);
}

// Collects the announced bases. The handler lambda captures nothing, so it needs a list at
// namespace scope, which the test clears before use.
std::vector<CObject*> g_changed;

TEST_F(BaseArrayTest, ReplaceConstructionTaskOnJapaneseBasesAnnouncesThem) {
    CBase* own = Add("own");
    own->m_nConstruction = 1;
    CBase* other = Add("other");
    other->m_nConstruction = 2;
    CBase* enemy = Add("enemy", 0, 0, kSideAllied);
    enemy->m_nConstruction = 1;
    g_changed.clear();
    // The handler is global state, so the previous one is kept and put back right after the call
    // under test.
    const ObjectChangedHandler previous = SetObjectChangedHandler([](int kind, CObject* object, int) {
        if (kind == kObjectChangedBase) g_changed.push_back(object);
    });
    m_bases.ReplaceConstructionTask(1, 3);
    SetObjectChangedHandler(previous);
    EXPECT_EQ(own->m_nConstruction, 3);
    EXPECT_EQ(other->m_nConstruction, 2);
    EXPECT_EQ(enemy->m_nConstruction, 1);
    // Both Japanese bases are announced, in array order, even the one whose task was not 1 and did
    // not change. The enemy base is neither changed nor announced.
    EXPECT_EQ(g_changed, (std::vector<CObject*>{own, other}));
}

TEST_F(BaseArrayTest, TurnEndPassesRunOnEveryBase) {
    CBase* own = Add("own");
    CBase* enemy = Add("enemy", 0, 0, kSideAllied);
    for (CBase* base : {own, enemy}) {
        base->AddStock(kMaterialFuel, CBase::kMoved, 30);
        base->SetScouted(1);
        base->m_nPatrolRadius = 9;
    }
    // The two passes together close a turn for bases of either side: moved fuel becomes available
    // again as unmoved, and the scouted mark and patrol radius are cleared.
    m_bases.EndTurnAll();
    m_bases.ResetTurnFlagsAll();
    for (CBase* base : {own, enemy}) {
        EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kNotMoved), 30);
        EXPECT_FALSE(base->IsScouted());
        EXPECT_EQ(base->m_nPatrolRadius, 0);
    }
}

TEST_F(BaseArrayTest, PublicOrderRisesAtJapaneseBasesWithEnoughFirepower) {
    CCorps police;
    police.m_nKind = 6;
    police.m_nSecurityFire = 10;
    CBase* guarded = Add("guarded");
    CBase* bare = Add("bare");
    CBase* enemy = Add("enemy", 0, 0, kSideAllied);
    for (CBase* base : {guarded, bare, enemy}) {
        base->m_nSettlement = 1; // needs 10, so 20 to raise
        base->m_nPublicOrder = 60;
    }
    // Two units of 10 give firepower 20, exactly the amount needed, so order rises from 60 to 65.
    // The enemy base gets the same units to show that its side alone excludes it.
    guarded->m_CorpsList.AddCount(guarded->m_CorpsList.FindOrAdd(&police), CBase::kNotMoved, 2);
    enemy->m_CorpsList.AddCount(enemy->m_CorpsList.FindOrAdd(&police), CBase::kNotMoved, 2);
    m_bases.RaisePublicOrderAll();
    EXPECT_EQ(guarded->m_nPublicOrder, 65);
    EXPECT_EQ(bare->m_nPublicOrder, 60);
    EXPECT_EQ(enemy->m_nPublicOrder, 60);
}

TEST_F(BaseArrayTest, ConstructionStepBuildsTheStandingTaskAtJapaneseBasesOnly) {
    CCorps engineer;
    engineer.m_nKind = 2;
    engineer.m_nTankKind = 4;
    CWeather weather;
    // Empty braces set each zone to 0, which stands for fine weather throughout.
    const unsigned char fine[kWeatherZoneCount] = {};
    weather.SetFromBytes(fine);
    struct Case {
        const char* name;
        int side, task;
        int airfield, fortification;
    };
    // 10 engineers on a plain in fine weather: 10 airfield or 10 fortification (cap 50).
    const Case cases[] = {{"airfield", kSideJapan, 1, 10, 0},
                          {"positions", kSideJapan, 2, 0, 10},
                          {"railway", kSideJapan, 3, 0, 0},
                          {"Allied", kSideAllied, 1, 0, 0}};
    for (const Case& c : cases) {
        CBase* base = Add(c.name, 0, 0, c.side);
        base->m_nArea = 1;
        base->m_nConstruction = c.task;
        base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(&engineer), CBase::kNotMoved, 10);
    }
    m_bases.ConstructionStepAll(weather);
    // The bases were added to an empty array in the order of the cases, so index i matches in
    // both.
    for (int i = 0; i < 4; ++i) {
        const CBase* base = m_bases.GetAtOrNull(i);
        EXPECT_EQ(base->m_nAirfield, cases[i].airfield) << cases[i].name;
        EXPECT_EQ(base->m_nFortification, cases[i].fortification) << cases[i].name;
    }
}

TEST_F(BaseArrayTest, AlliedAirListsAreReorderedJapaneseOnesLeftAlone) {
    CAirArray types;
    auto* fighter = new CAir;
    fighter->m_nKind = 1;
    auto* pby = new CAir;
    pby->m_bPby = 1;
    types.m_bOwnsElements = 1;
    types.Add(fighter);
    types.Add(pby);
    CBase* own = Add("own");
    CBase* enemy = Add("enemy", 0, 0, kSideAllied);
    // Both lists start with the fighter in slot 0, so a different type there afterwards can only
    // come from the reordering.
    for (CBase* base : {own, enemy}) {
        base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(fighter), CBase::kNotMoved, 3);
        base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(pby), CBase::kNotMoved, 2);
    }
    // The type array lists the fighter first as well, so the patrol boat's lead does not come from
    // the order of that array.
    m_bases.ReorderAlliedAirLists(types);
    EXPECT_EQ(own->m_AirList.GetAir(0), fighter);
    EXPECT_EQ(enemy->m_AirList.GetAir(0), pby) << "the patrol boats lead an Allied list";
}

TEST_F(BaseArrayTest, EstablishmentsAreRecomputedForEveryBase) {
    CBase* china = Add("china");
    china->m_nRegion = 7;
    china->m_nEmergence = 3;
    CBase* japan = Add("japan");
    japan->m_nTerrain = 2; // 100 at most: class 2
    m_bases.RecomputeQuotasAll();
    EXPECT_EQ(china->m_nAirEstablishment[0], 50);
    EXPECT_EQ(china->m_nAirEstablishment[1], 20);
    EXPECT_EQ(japan->m_nAirEstablishment[0], 10);
    EXPECT_EQ(japan->m_nLandEstablishment[2], 10);
}

TEST_F(BaseArrayTest, SunderlandsLeaveHalmaheraAndItsAdvanceBasesEvenWithoutDavao) {
    CAir boat;
    boat.m_bSunderland = 1;
    CBase* halmahera = Add("ﾊﾙﾏﾍﾗ");
    CBase* advance = Add("ﾓﾛﾀｲ");
    CBase* other = Add("ｱﾝﾎﾞﾝ");
    // The pass reaches the advance base through this link, not by its name. With the link back
    // below, a walk along these links has to recognise where it has already been, or it would
    // never end.
    halmahera->m_pAirAdvance[0] = advance;
    advance->m_pAirAdvance[0] = halmahera; // edited data may close a ring
    for (CBase* base : {halmahera, advance, other})
        base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(&boat), CBase::kNotMoved, 6);
    m_bases.CleanFlyingBoatLists();
    EXPECT_EQ(halmahera->m_AirList.FindSlot(&boat), -1);
    EXPECT_EQ(advance->m_AirList.FindSlot(&boat), -1);
    // This base is not linked to the other two and keeps all 6 of its boats.
    EXPECT_EQ(other->m_AirList.GetCount(0, CBase::kNotMoved), 6);
}

} // namespace
