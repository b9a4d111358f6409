/*
 * Tests lists of routes: lookup by end, removal and replacement by equality, random picks, the
 * repair passes and the stored record. Random picks are checked in two ways: by replaying the
 * generator from a known seed, which shows how many draws were made, and by picking under many
 * seeds, which shows the positions that can come up. Links between routes and bases are stored as
 * indexes, so FixupPointers runs before a store and after a load. The last tests cover the list
 * that keeps two extra values beside each route.
 */
#include "model/RuteArray.h"
#include "model/RuteArrayPlus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/AppHelpers.h"
#include "tests/model/RecordBytes.h"
#include "tests/model/RuteWorld.h"
#include "tests/support/Printers.h"

namespace {

using namespace rute_test;
using Points = std::vector<CPoint>;

// Appends an owned copy of route; returns the list's copy.
CRute* AddCopy(CRuteArray& list, const CRute& route) {
    auto* copy = new CRute(route);
    list.Add(copy);
    return copy;
}

// The first cell of each route tells which route a result is.
std::vector<int> FirstXs(const std::vector<CRute*>& routes) {
    // A null route becomes -1, so a failed lookup can be compared like a found one. A route that
    // is not null needs at least one point.
    std::vector<int> xs;
    for (const CRute* route : routes)
        xs.push_back(route ? route->GetPoint(0).x : -1);
    return xs;
}

constexpr unsigned int kSeed = 4242;

// The draws the generator makes from kSeed, to tell which candidate a pick must take and whether
// a pick drew at all.
std::vector<int> DrawsFromSeed(std::vector<int> ranges) {
    // This leaves the shared generator advanced, so a test has to seed it again before the pick it
    // wants to compare.
    SeedRandom(kSeed);
    std::vector<int> draws;
    for (int n : ranges)
        draws.push_back(RandomBelow(n));
    return draws;
}

class RuteArrayTest : public testing::Test {
protected:
    // Routes are made with new and the tests do not delete them, so each list that receives routes
    // sets this flag first.
    RuteArrayTest() { m_list.m_bOwnsElements = 1; }
    // Route x leads to end; its cells start at (x, 0).
    CRute* Add(int x, CBasePoint* end, CBasePoint* start = nullptr) {
        return AddCopy(m_list, MakeRoute({{x, 0}, {x, 9}}, start, end));
    }
    // Declared before the list so that it is destroyed after it: the routes point at bases in this
    // world.
    FakeWorld m_world;
    CRuteArray m_list;
};

TEST_F(RuteArrayTest, GetRouteToCountsOnlyRoutesToTheEnd) {
    CBasePoint* truk = m_world.At(2);
    Add(0, truk);
    Add(1, m_world.At(1));
    Add(2, truk);
    Add(3, truk);
    struct Case {
        const CBasePoint* end;
        int n;
        int x;
    };
    // The routes to truk sit at positions 0, 2 and 3, so n = 2 finds route 3 and n = 3 falls back
    // to route 0. No route leads to base 0, which gives null, seen here as -1.
    const Case cases[] = {
        {truk, 0, 0},
        {truk, 1, 2},
        {truk, 2, 3},
        // Fewer matches than asked for: the first match.
        {truk, 3, 0},
        {truk, 40, 0},
        {m_world.At(1), 0, 1},
        {m_world.At(0), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " x=" << c.x);
        EXPECT_EQ(FirstXs({m_list.GetRouteTo(c.end, c.n)}), std::vector<int>{c.x});
    }
}

TEST_F(RuteArrayTest, RemoveAndReplaceTakeTheFirstEqualRoute) {
    CBasePoint* kure = m_world.At(1);
    Add(0, kure);
    Add(1, kure);
    Add(0, kure);
    // Positions 0 and 2 hold equal routes. Replacing changes position 0 alone, so the removal
    // below finds its first match at position 2.
    m_list.ReplaceRoute(MakeRoute({{0, 0}, {0, 9}}, nullptr, kure), MakeRoute({{7, 0}}, m_world.At(3)));
    EXPECT_EQ(FirstXs({m_list.GetRoute(0), m_list.GetRoute(1), m_list.GetRoute(2)}), (std::vector<int>{7, 1, 0}));
    EXPECT_EQ(m_list.GetRoute(0)->m_pStart, m_world.At(3));
    m_list.RemoveRoute(MakeRoute({{0, 0}, {0, 9}}, nullptr, kure));
    EXPECT_EQ(FirstXs({m_list.GetRoute(0), m_list.GetRoute(1)}), (std::vector<int>{7, 1}));
    EXPECT_EQ(m_list.GetSize(), 2);
    // No equal route: nothing happens.
    m_list.RemoveRoute(MakeRoute({{1, 0}, {1, 9}}));
    // These cells are those of the route at position 1, but its end kure is not given, so the
    // routes are not equal: the ends count as well as the cells.
    m_list.ReplaceRoute(MakeRoute({{1, 0}, {1, 9}}), MakeRoute({{5, 5}}));
    EXPECT_EQ(FirstXs({m_list.GetRoute(0), m_list.GetRoute(1)}), (std::vector<int>{7, 1}));
}

TEST_F(RuteArrayTest, RandomPickDrawsOnceAmongTheCandidates) {
    CBasePoint* truk = m_world.At(2);
    Add(0, truk);
    Add(1, m_world.At(1));
    Add(2, truk);
    Add(3, truk);
    // The range is 30 because each of the three candidates takes ten numbers: a draw of 17 gives
    // 17 / 10 = 1, the second candidate, at position 2.
    const std::vector<int> draws = DrawsFromSeed({30, 1000});
    const int candidates[] = {0, 2, 3};

    // Back to the start of the sequence, which working out the draws has used up.
    SeedRandom(kSeed);
    const CRute* picked = m_list.PickRandomRouteTo(truk);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetPoint(0).x, candidates[draws[0] / 10]);
    // Exactly one draw was made: the next one is the second of the sequence.
    EXPECT_EQ(RandomBelow(1000), draws[1]);
}

TEST_F(RuteArrayTest, NoCandidateMeansNoDraw) {
    Add(0, m_world.At(1));
    CRuteArray empty;
    const std::vector<int> draws = DrawsFromSeed({1000});
    struct Case {
        const char* name;
        const CRuteArray* list;
        CBasePoint* end;
    };
    for (const Case& c : {Case{"no route to it", &m_list, m_world.At(2)}, Case{"empty list", &empty, m_world.At(1)}}) {
        SCOPED_TRACE(c.name);
        SeedRandom(kSeed);
        EXPECT_EQ(c.list->PickRandomRouteTo(c.end), nullptr);
        EXPECT_EQ(c.list->PickRandomOtherRouteTo(c.end, nullptr), nullptr);
        EXPECT_EQ(c.list->PickRandomHomeRoute(nullptr, 0), nullptr);
        // Still the first number from the seed, so none of the three picks above touched the
        // generator. A stray draw would shift all later random results.
        EXPECT_EQ(RandomBelow(1000), draws[0]);
    }
}

// The list positions of every route a pick can return, found by picking under many seeds.
template <class Pick> std::vector<int> ReachablePositions(const CRuteArray& list, Pick pick) {
    std::vector<bool> seen(static_cast<size_t>(list.GetSize()), false);
    // The seeds are fixed, so the outcome is the same on each run. With eight equally likely
    // candidates, the chance of missing one in 400 picks is (7/8)^400, practically zero.
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // A pick that returns null marks no position.
        if (const CRute* route = pick()) seen[static_cast<size_t>(list.IndexOfObject(route))] = true;
    }
    std::vector<int> positions;
    for (int i = 0; i < list.GetSize(); ++i)
        if (seen[static_cast<size_t>(i)]) positions.push_back(i);
    return positions;
}

TEST_F(RuteArrayTest, OtherRoutePickLeavesOutTheRouteAndItsCellsReversed) {
    CBasePoint* truk = m_world.At(2);
    // Position 0 equals this route and position 1 has its cells reversed with the same ends, so
    // both drop out. Position 3 leads elsewhere, which leaves position 2.
    const CRute sailed = MakeRoute({{1, 0}, {1, 5}, {2, 9}}, m_world.At(0), truk);
    AddCopy(m_list, sailed);
    AddCopy(m_list, MakeRoute({{2, 9}, {1, 5}, {1, 0}}, m_world.At(0), truk));
    Add(3, truk, m_world.At(1));
    Add(4, m_world.At(1));
    EXPECT_EQ(ReachablePositions(m_list, [&] { return m_list.PickRandomOtherRouteTo(truk, &sailed); }),
              (std::vector<int>{2}));
    // The plain pick over the same list still reaches positions 0 and 1, so it is the sailed route
    // that rules them out above.
    EXPECT_EQ(ReachablePositions(m_list, [&] { return m_list.PickRandomRouteTo(truk); }), (std::vector<int>{0, 1, 2}));
}

TEST_F(RuteArrayTest, HomeRoutePickTakesCountriesAndCanSkipPositionsFiveAndSix) {
    // Positions 1 and 3 end at a base and a fleet instead of a country, so no case below expects
    // them.
    CBasePoint* japan = m_world.At(FakeWorld::kFirstCountry);
    CBasePoint* us = m_world.At(FakeWorld::kFirstCountry + 1);
    Add(0, japan);
    Add(1, m_world.At(1));
    Add(2, us);
    Add(3, m_world.At(FakeWorld::kFleet));
    Add(4, us);
    Add(5, japan);
    Add(6, us);
    const CRute sailed = MakeRoute({{8, 0}, {9, 9}}, japan, us);
    AddCopy(m_list, sailed);                                 // 7
    AddCopy(m_list, MakeRoute({{9, 9}, {8, 0}}, japan, us)); // 8: cells reversed, ends kept
    AddCopy(m_list, MakeRoute({{9, 9}, {8, 0}}, us, japan)); // 9: the way back
    struct Case {
        const CRute* sailed;
        int skipHomeSlots;
        std::vector<int> positions;
    };
    // The skip flag takes out positions 5 and 6 whatever they hold. A sailed route takes out 7,
    // its equal, and 8, its cells reversed under the same ends. Position 9 stays, because its ends
    // are swapped too and it is a real way back.
    const Case cases[] = {
        {nullptr, 0, {0, 2, 4, 5, 6, 7, 8, 9}},
        {nullptr, 1, {0, 2, 4, 7, 8, 9}},
        {&sailed, 0, {0, 2, 4, 5, 6, 9}},
        {&sailed, 1, {0, 2, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "route " << (c.sailed != nullptr) << " skip " << c.skipHomeSlots);
        EXPECT_EQ(ReachablePositions(m_list, [&] { return m_list.PickRandomHomeRoute(c.sailed, c.skipHomeSlots); }),
                  c.positions);
    }
}

TEST_F(RuteArrayTest, RepairPassesRunOverEveryRoute) {
    FakeBase* first = m_world.Base(0);
    first->SetPosition({10, 10});
    first->m_offshore = {12, 10};
    AddCopy(m_list, MakeRoute({{12, 10}, {30, 30}, {11, 11}}));
    AddCopy(m_list, MakeRoute({{12, 10}, {12, 10}, {11, 11}}));
    // This pass sets the end of both routes, whose last cell (11, 11) is one diagonal step from
    // the base at (10, 10). It leaves the doubled first cell of the second route alone, hence the
    // count of 3.
    m_list.AttachAllToFirstBase(first);
    EXPECT_EQ(m_list.GetRoute(0)->m_pEnd, first);
    EXPECT_EQ(m_list.GetRoute(1)->GetCount(), 3);
    EXPECT_EQ(m_list.GetRoute(1)->m_pEnd, first);

    CRuteArray list;
    list.m_bOwnsElements = 1;
    AddCopy(list, MakeRoute({{1, 1}, {1, 1}}));
    AddCopy(list, MakeRoute({{12, 10}, {11, 11}}));
    // This pass does drop a doubled cell, and it links a route starting on the base's offshore
    // cell (12, 10) to that base.
    list.NormalizeAll(first);
    EXPECT_EQ(list.GetRoute(0)->GetCount(), 1);
    EXPECT_EQ(list.GetRoute(1)->m_pStart, first);
}

TEST_F(RuteArrayTest, RecordRoundTripsWithTheLinkPass) {
    Add(0, m_world.At(FakeWorld::kFirstCountry), m_world.At(1));
    Add(1, m_world.At(FakeWorld::kFleet), m_world.At(2));
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // The link pass needs the document to find the bases, and it has to come before Serialize
        // so that the indexes are set when they are written.
        ar.m_pDocument = &m_world;
        m_list.FixupPointers(ar);
        m_list.Serialize(ar);
    });
    CRuteArray loaded;
    loaded.m_bOwnsElements = 1;
    // A route already in the list, which loading must replace rather than add to.
    AddCopy(loaded, MakeRoute({{9, 9}}));
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        ar.m_pDocument = &m_world;
        loaded.Serialize(ar);
        // When loading the order is the reverse: the indexes have to be read before they can
        // become pointers.
        loaded.FixupPointers(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_TRUE(RoutesEqual(*loaded.GetRoute(0), *m_list.GetRoute(0)));
    EXPECT_EQ(PointsOf(*loaded.GetRoute(1)), PointsOf(*m_list.GetRoute(1)));
    EXPECT_EQ(loaded.GetRoute(1)->m_pStart, m_world.At(2));
    // A link to a fleet does not survive the record, unlike links to bases and countries.
    EXPECT_EQ(loaded.GetRoute(1)->m_pEnd, nullptr);
}

TEST(RuteArrayPlus, RecordKeepsTwoValuesBesideEachRoute) {
    FakeWorld world;
    CRuteArrayPlus list;
    list.m_bOwnsElements = 1;
    list.AddRoute(new CRute(MakeRoute({{1, 2}}, world.At(0), world.At(3))), 11, -12);
    list.AddRoute(new CRute(MakeRoute({})), 21, 22);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { list.Serialize(ar); });
    // version, count, then each route record followed by its two values.
    const RecordBytes expected = WriteRecord([](CArchive& ar) {
        // The leading 1, 2 are the version and the count. The first route is version 1, one point
        // (1, 2), and -1, -1 for its ends: no link pass ran, so the bases it points at are not
        // recorded.
        for (int v : {1, 2, /*route*/ 1, 1, 1, 2, -1, -1, 11, -12, /*route*/ 1, 0, -1, -1, 21, 22})
            ar << std::int32_t{v};
    });
    EXPECT_EQ(bytes, expected);

    CRuteArrayPlus loaded;
    loaded.m_bOwnsElements = 1;
    // Three routes with values, one more than the record holds, so that a leftover would show at
    // index 2.
    loaded.AddRoute(new CRute(MakeRoute({{5, 5}})), 1, 1);
    loaded.AddRoute(new CRute(MakeRoute({{5, 5}})), 2, 2);
    loaded.AddRoute(new CRute(MakeRoute({{5, 5}})), 3, 3);
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(PointsOf(*loaded.GetRoute(0)), (Points{{1, 2}}));
    EXPECT_EQ(loaded.GetRoute(1)->GetCount(), 0);
    struct Case {
        int index;
        int a;
        int b;
    };
    // Indexes 2 and -1 are outside the list and give zeros; starting from -99 proves that both
    // outputs are written.
    for (const Case& c : {Case{0, 11, -12}, Case{1, 21, 22}, Case{2, 0, 0}, Case{-1, 0, 0}}) {
        int a = -99, b = -99;
        loaded.GetRouteValues(c.index, a, b);
        EXPECT_EQ(a, c.a) << c.index;
        EXPECT_EQ(b, c.b) << c.index;
    }
    loaded.RemoveAll();
    EXPECT_EQ(loaded.GetSize(), 0);
    int a = -99, b = -99;
    loaded.GetRouteValues(0, a, b);
    EXPECT_EQ(a, 0);
}

TEST(RuteArrayPlus, RoutesAddedWithoutValuesKeepTheirPlace) {
    CRuteArrayPlus list;
    list.m_bOwnsElements = 1;
    // Added through the plain Add, so no values come with it. It reads as 0, and the pair 5, 6
    // must land at index 1 instead of sliding down to 0.
    list.Add(new CRute(MakeRoute({{1, 1}})));
    list.AddRoute(new CRute(MakeRoute({{2, 2}})), 5, 6);
    int a = -1, b = -1;
    list.GetRouteValues(1, a, b);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    list.GetRouteValues(0, a, b);
    EXPECT_EQ(a, 0);
}

} // namespace
