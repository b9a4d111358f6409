/*
 * Checks a route of map cells with two optional end objects, from editing and measuring to tying a
 * round trip to the first base and storing the binary record. MakeRoute builds the routes and
 * PointsOf reads them back, so expectations are whole cell lists. FakeWorld supplies the end
 * objects by index and also serves as the archive's document. Saving runs FixupPointers before
 * Serialize and loading runs them the other way round, because the record holds indices while the
 * route works with pointers.
 */
#include "model/Rute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/BasePoint.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/model/RuteWorld.h"
#include "tests/support/Printers.h"

namespace {

using namespace rute_test;
using Points = std::vector<CPoint>;

TEST(Rute, EditingKeepsThePointsInOrder) {
    CRute route = MakeRoute({{1, 1}, {2, 2}, {3, 3}});
    route.InsertPoint(0, {0, 0});
    // The route holds four cells by now, so index 4 equals the count and the insertion appends.
    // Index 2 then lands between (1, 1) and (2, 2) and pushes the later cells back.
    route.InsertPoint(4, {4, 4});
    route.InsertPoint(2, {9, 9});
    EXPECT_EQ(PointsOf(route), (Points{{0, 0}, {1, 1}, {9, 9}, {2, 2}, {3, 3}, {4, 4}}));
    route.RemovePoint(2);
    route.RemovePoint(0);
    EXPECT_EQ(PointsOf(route), (Points{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // Indices from a list selection that is gone change nothing.
    route.RemovePoint(-1);
    // The upper limits differ: with four cells, 4 is already too high for a removal, while an
    // insertion would still take 4 as an append and is refused at 5.
    route.RemovePoint(4);
    route.InsertPoint(5, {7, 7});
    route.InsertPoint(-1, {7, 7});
    EXPECT_EQ(PointsOf(route), (Points{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(Rute, RemovingTheOnlyPointLeavesAnEmptyRouteThatTakesPointsAgain) {
    CRute route = MakeRoute({{5, 6}});
    route.RemovePoint(0);
    EXPECT_EQ(route.GetCount(), 0);
    route.RemovePoint(0);
    EXPECT_EQ(route.GetCount(), 0);
    EXPECT_EQ(route.AddPoint({8, 9}), 1);
    EXPECT_EQ(route.GetPoint(0), CPoint(8, 9));
}

TEST(Rute, ReverseSailsTheSameCellsBackwards) {
    FakeWorld world;
    CRute route = MakeRoute({{1, 0}, {2, 0}, {3, 5}}, world.At(0), world.At(3));
    // ReversePoints turns round the cells alone and leaves the ends, whereas Reverse also swaps
    // m_pStart and m_pEnd.
    route.ReversePoints();
    EXPECT_EQ(PointsOf(route), (Points{{3, 5}, {2, 0}, {1, 0}}));
    EXPECT_EQ(route.m_pStart, world.At(0));
    route.ReversePoints();
    route.Reverse();
    EXPECT_EQ(PointsOf(route), (Points{{3, 5}, {2, 0}, {1, 0}}));
    EXPECT_EQ(route.m_pStart, world.At(3));
    EXPECT_EQ(route.m_pEnd, world.At(0));
}

TEST(Rute, LengthRoundsEveryLegOnItsOwn) {
    struct Case {
        Points points;
        int length;
    };
    // The last row tells the two ways of rounding apart: legs of 2.24 and 1.41 count 2 + 1 = 3,
    // while their sum of 3.65 would round to 4. The row that goes out and back gives 2 + 2 = 4
    // although it ends where it began.
    const Case cases[] = {
        {{}, 0},
        {{{4, 4}}, 0},
        {{{0, 0}, {3, 4}}, 5},
        // Two legs of 1.41 count 1 each, though the straight line would be 2.83.
        {{{0, 0}, {1, 1}, {2, 2}}, 2},
        {{{0, 0}, {1, 3}}, 3},
        {{{0, 0}, {2, 2}}, 3},
        {{{0, 0}, {2, 1}, {0, 0}}, 4},
        {{{0, 0}, {1, 2}, {2, 3}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.points));
        EXPECT_EQ(MakeRoute(c.points).GetLength(), c.length);
    }
}

TEST(Rute, FormatNamesTheEndsAndListsTheCells) {
    FakeWorld world;
    struct Case {
        CBasePoint* start;
        CBasePoint* end;
        const char* text;
    };
    // Names are padded to 13 columns with a full-width character counted as two, so 横須賀 takes 6
    // and gets 7 spaces. A null end reads なし, while a force leaves its columns blank.
    const Case cases[] = {
        {world.At(0), world.At(3), "横須賀       ->日本         :(  5, 17)(123,  4)"},
        {nullptr, world.At(1), "なし         ->呉           :(  5, 17)(123,  4)"},
        // A force as an end is not named.
        {world.At(2), world.At(FakeWorld::kFleet), "トラック     ->             :(  5, 17)(123,  4)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeRoute({{5, 17}, {123, 4}}, c.start, c.end).Format(), CString(c.text));
}

TEST(Rute, RoutesAreEqualOnlyWithTheSameEndsAndCells) {
    FakeWorld world;
    const CRute base = MakeRoute({{1, 1}, {2, 2}}, world.At(0), world.At(1));
    struct Case {
        const char* name;
        CRute other;
        bool equal;
    };
    const Case cases[] = {
        {"same", MakeRoute({{1, 1}, {2, 2}}, world.At(0), world.At(1)), true},
        {"other start", MakeRoute({{1, 1}, {2, 2}}, world.At(2), world.At(1)), false},
        {"other end", MakeRoute({{1, 1}, {2, 2}}, world.At(0), nullptr), false},
        {"one more cell", MakeRoute({{1, 1}, {2, 2}, {3, 3}}, world.At(0), world.At(1)), false},
        {"cells reversed", MakeRoute({{2, 2}, {1, 1}}, world.At(0), world.At(1)), false},
        {"other y", MakeRoute({{1, 1}, {2, 3}}, world.At(0), world.At(1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoutesEqual(base, c.other), c.equal);
        // Both directions are needed for the row with one more cell: a comparison that walked just
        // the cells of base would find all of them equal.
        EXPECT_EQ(RoutesEqual(c.other, base), c.equal);
    }
}

TEST(Rute, CopyTakesEndsAndCellsButNotTheSavedIndices) {
    FakeWorld world;
    CRute source = MakeRoute({{1, 2}, {3, 4}}, world.At(0), world.At(4));
    source.m_nStartIndex = 0;
    source.m_nEndIndex = 4;
    CRute copy = MakeRoute({{9, 9}});
    // A value other than the default -1 and the source's 4 shows that Copy leaves the target's own
    // index in place instead of resetting it.
    copy.m_nEndIndex = 2;
    copy.Copy(source);
    EXPECT_TRUE(RoutesEqual(copy, source));
    EXPECT_EQ(copy.m_nStartIndex, -1);
    EXPECT_EQ(copy.m_nEndIndex, 2);
    // The copy owns its cells.
    source.AddPoint({5, 6});
    EXPECT_EQ(copy.GetCount(), 2);
}

// Base 0 sits at (100, 100) and leaves harbour at (104, 100).
class RuteNormalizeTest : public testing::Test {
protected:
    // The offshore cell is 4 cells from the base, one beyond the distance of 3 that the cases
    // below still accept, so being offshore does not count as being near the base.
    RuteNormalizeTest() {
        m_world.Base(0)->SetPosition({100, 100});
        m_world.Base(0)->m_offshore = {104, 100};
    }
    FakeBase* FirstBase() { return m_world.Base(0); }
    FakeWorld m_world;
};

TEST_F(RuteNormalizeTest, RemovesOneDoubledCellPerCall) {
    CRute route = MakeRoute({{5, 5}, {5, 5}, {6, 6}, {6, 6}});
    route.Normalize(FirstBase());
    EXPECT_EQ(PointsOf(route), (Points{{5, 5}, {6, 6}, {6, 6}}));
    route.Normalize(FirstBase());
    EXPECT_EQ(PointsOf(route), (Points{{5, 5}, {6, 6}}));
    route.Normalize(FirstBase());
    EXPECT_EQ(PointsOf(route), (Points{{5, 5}, {6, 6}}));
}

TEST_F(RuteNormalizeTest, TiesAnUnattachedRoundTripToTheFirstBase) {
    FakeWorld& w = m_world;
    struct Case {
        const char* name;
        CRute route;
        bool attached;
    };
    // To be tied, a route needs at least two cells, no end set yet, one end on the offshore cell
    // and the other at most 3 cells from the base: (100, 103) is 3 away and passes, (100, 104) is
    // 4 away and fails.
    const Case cases[] = {
        {"leaves offshore, ends 3 cells away", MakeRoute({{104, 100}, {150, 150}, {100, 103}}), true},
        {"leaves offshore, ends 4 cells away", MakeRoute({{104, 100}, {150, 150}, {100, 104}}), false},
        // 2.83 rounds to 3.
        {"ends on a diagonal 2.83 away", MakeRoute({{104, 100}, {98, 98}}), true},
        {"arrives offshore, left from 3 cells away", MakeRoute({{97, 100}, {150, 150}, {104, 100}}), true},
        {"arrives offshore, left from far away", MakeRoute({{50, 50}, {104, 100}}), false},
        {"start already set", MakeRoute({{104, 100}, {100, 101}}, w.At(1)), false},
        {"end already set", MakeRoute({{104, 100}, {100, 101}}, nullptr, w.At(1)), false},
        {"a single cell", MakeRoute({{104, 100}}), false},
        {"neither end offshore", MakeRoute({{101, 100}, {100, 101}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // None of these routes holds a doubled cell, so Normalize goes on to the tying and must
        // agree with a direct AttachToFirstBase. Working on copies keeps c.route as the reference
        // for the checks.
        CRute normalized(c.route);
        normalized.Normalize(FirstBase());
        CRute attached(c.route);
        attached.AttachToFirstBase(FirstBase());
        for (const CRute* route : {&normalized, &attached}) {
            if (c.attached) {
                EXPECT_EQ(route->m_pStart, FirstBase());
                EXPECT_EQ(route->m_pEnd, FirstBase());
            } else {
                EXPECT_EQ(route->m_pStart, c.route.m_pStart);
                EXPECT_EQ(route->m_pEnd, c.route.m_pEnd);
            }
            EXPECT_EQ(PointsOf(*route), PointsOf(c.route));
        }
    }
}

TEST_F(RuteNormalizeTest, RemovingADoubledCellWaitsWithTheTying) {
    CRute route = MakeRoute({{104, 100}, {104, 100}, {100, 102}});
    // This call drops the doubled cell and stops; the tying happens on the next call, so a caller
    // that wants both has to call again.
    route.Normalize(FirstBase());
    EXPECT_EQ(route.m_pStart, nullptr);
    route.Normalize(FirstBase());
    EXPECT_EQ(route.m_pStart, FirstBase());
    // Tying alone does not look for doubled cells.
    CRute doubled = MakeRoute({{104, 100}, {100, 102}, {100, 102}});
    doubled.AttachToFirstBase(FirstBase());
    EXPECT_EQ(doubled.GetCount(), 3);
    EXPECT_EQ(doubled.m_pEnd, FirstBase());
}

TEST_F(RuteNormalizeTest, NoFirstBaseTiesNothing) {
    CRute route = MakeRoute({{104, 100}, {100, 102}});
    // The cells would qualify, as (100, 102) is 2 cells away; the missing base alone prevents the
    // tying.
    route.Normalize(nullptr);
    EXPECT_EQ(route.m_pStart, nullptr);
}

// The record layout of a route, written field by field.
RecordBytes RouteRecord(const Points& points, int startIndex, int endIndex) {
    return WriteRecord([&](CArchive& ar) {
        // The count stands before the coordinate pairs and tells the reader how many to take. All
        // fields are 32 bits wide, so a route of two cells gives 8 integers, or 32 bytes.
        ar << std::int32_t{1} << static_cast<std::int32_t>(points.size());
        for (CPoint p : points)
            ar << std::int32_t{p.x} << std::int32_t{p.y};
        ar << std::int32_t{startIndex} << std::int32_t{endIndex};
    });
}

TEST(RuteRecord, StoresTheEndsAsBaseOrCountryIndices) {
    FakeWorld world;
    struct Case {
        const char* name;
        int start;
        int end;
        int savedStart;
        int savedEnd;
    };
    const Case cases[] = {
        {"base to country", 1, FakeWorld::kFirstCountry + 1, 1, FakeWorld::kFirstCountry + 1},
        {"no ends", -1, -1, -1, -1},
        // Forces are numbered anew on every load, so a force end is not kept.
        {"base to fleet", 2, FakeWorld::kFleet, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRute route = MakeRoute({{3, 4}, {798, 499}}, world.At(c.start), world.At(c.end));
        const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
            ar.m_pDocument = &world;
            // FixupPointers has to run first: it turns the end pointers into m_nStartIndex and
            // m_nEndIndex, which Serialize then writes.
            route.FixupPointers(ar);
            route.Serialize(ar);
        });
        EXPECT_EQ(bytes, RouteRecord({{3, 4}, {798, 499}}, c.savedStart, c.savedEnd));

        CRute loaded = MakeRoute({{7, 7}}, world.At(0), world.At(0));
        ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
            ar.m_pDocument = &world;
            loaded.Serialize(ar);
            // The ends stay unset until the link pass.
            EXPECT_EQ(loaded.m_pStart, nullptr);
            EXPECT_EQ(loaded.m_pEnd, nullptr);
            loaded.FixupPointers(ar);
            // Finding the sentinel next proves that Serialize took exactly its own record and that
            // FixupPointers read nothing.
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        EXPECT_EQ(PointsOf(loaded), (Points{{3, 4}, {798, 499}}));
        EXPECT_EQ(loaded.m_pStart, world.At(c.savedStart));
        EXPECT_EQ(loaded.m_pEnd, world.At(c.savedEnd));
    }
}

TEST(RuteRecord, LoadingResolvesOnlyBasesAndCountries) {
    FakeWorld world;
    CRute route;
    // Index 5 exists in the world but belongs to a fleet, and 99 lies beyond its six objects; both
    // must resolve to null.
    ReadRecord(RouteRecord({{1, 1}}, FakeWorld::kFleet, 99), [&](CArchive& ar) {
        ar.m_pDocument = &world;
        route.Serialize(ar);
        route.FixupPointers(ar);
    });
    EXPECT_EQ(route.m_pStart, nullptr);
    EXPECT_EQ(route.m_pEnd, nullptr);
}

TEST(RuteRecord, EmptyRecordGivesAnEmptyRoute) {
    CRute route = MakeRoute({{1, 1}, {2, 2}});
    ReadRecord(WithSentinel(RouteRecord({}, -1, -1)), [&](CArchive& ar) {
        route.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(route.GetCount(), 0);
    EXPECT_EQ(route.GetLength(), 0);
}

TEST(RuteRecord, DamagedRecordIsRefusedAndLeavesTheRoute) {
    const RecordBytes whole = RouteRecord({{1, 2}, {3, 4}}, 0, 1);
    // Six bytes less removes the end index and half of the start index, so the data runs out after
    // the cells have been read in full.
    const RecordBytes cut(whole.begin(), whole.end() - 6);
    const RecordBytes badCount = WriteRecord([](CArchive& ar) { ar << std::int32_t{1} << std::int32_t{-3}; });
    // A route is a line of map cells: its lengths square the coordinates.
    const RecordBytes offMap = RouteRecord({{1, 2}, {800, 4}}, 0, 1);
    const RecordBytes notPlaced = RouteRecord({{kNotPlaced, kNotPlaced}}, 0, 1);
    const RecordBytes farOff = RouteRecord({{2147483647, -2147483647 - 1}}, 0, 1);
    for (const RecordBytes& bytes : {cut, badCount, offMap, notPlaced, farOff}) {
        CRute route = MakeRoute({{9, 8}});
        EXPECT_THROW(ReadRecord(bytes, [&](CArchive& ar) { route.Serialize(ar); }), CArchiveException);
        // The old cell survives, which requires Serialize to accept the whole record before it
        // replaces the cells.
        EXPECT_EQ(PointsOf(route), (Points{{9, 8}}));
    }
}

TEST(RuteRecord, WithoutADocumentTheEndsAreLeftAlone) {
    FakeWorld world;
    CRute route = MakeRoute({{1, 1}}, world.At(0), world.At(1));
    route.m_nStartIndex = 7;
    // No document is set on this archive, so the ends cannot be looked up; with one, the 7 would
    // have become 0, the index of base 0.
    WriteRecord([&](CArchive& ar) { route.FixupPointers(ar); });
    EXPECT_EQ(route.m_nStartIndex, 7);
    EXPECT_EQ(route.m_pStart, world.At(0));
}

} // namespace
