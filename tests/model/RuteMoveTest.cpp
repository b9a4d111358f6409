/*
 * Tests how a force moves along a route cell by cell within a turn's allowance. The segment index
 * belongs to each move, while the allowance, origin, carried distance and end flag are static and
 * shared by all moves, so a turn has to set them up before it sails. A turn seeks the force's
 * position, sets allowance and origin, then alternates PeekNextPoint and Advance until the peek
 * returns kNoPointCoord. Passing a vertex charges the finished leg to the allowance and restarts
 * measuring from there.
 */
#include "model/RuteMove.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/LineStepper.h"
#include "tests/model/RecordBytes.h"
#include "tests/model/RuteWorld.h"

namespace {

using namespace rute_test;
using Points = std::vector<CPoint>;

// The move comes back with segment index -1, meaning not yet placed on the route.
CRuteMove MakeMove(const Points& points) {
    CRuteMove move;
    move.SetRoute(MakeRoute(points));
    return move;
}

// The four steps every turn's move begins with, for a force at sea at position.
void BeginTurn(CRuteMove& move, CPoint position, int allowance) {
    // Left at -1, the first step would put the force on the route's first point instead of moving
    // it on from position.
    if (move.GetSegmentIndex() == -1) move.SetSegmentIndex(0);
    move.SeekPosition(position);
    // Both values are static and may still be those of the last move that sailed.
    CRuteMove::SetMoveAllowance(allowance);
    CRuteMove::SetMoveOrigin(position);
}

// What one turn produced, also used to write down the expected result of a case.
struct Sailed {
    Points cells;
    // Cells on which Advance reported another 25 cells.
    Points reports;
};

// The map's movement loop: look ahead, then step, until the look-ahead says no.
Sailed SailTurn(CRuteMove& move) {
    Sailed sailed;
    for (CPoint next = move.PeekNextPoint(); next.x != kNoPointCoord; next = move.PeekNextPoint()) {
        CPoint cell;
        const int report = move.Advance(cell);
        // The look-ahead and the step work out the next cell separately and have to agree.
        EXPECT_EQ(cell, next);
        sailed.cells.push_back(cell);
        if (report) sailed.reports.push_back(cell);
        // Stops a move that never ends from hanging the test.
        if (sailed.cells.size() > 2000) break;
    }
    return sailed;
}

// Both ends are included; the result is empty when fromX is greater than toX.
Points Row(int fromX, int toX, int y) {
    Points cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y});
    return cells;
}

Points Column(int x, int fromY, int toY) {
    Points cells;
    for (int y = fromY; y <= toY; ++y)
        cells.push_back({x, y});
    return cells;
}

Points Concat(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RuteMove, ANewRouteStartsOnItsFirstPointWhateverTheAllowance) {
    CRuteMove move = MakeMove({{4, 4}, {9, 4}});
    EXPECT_EQ(move.GetSegmentIndex(), -1);
    CRuteMove::SetMoveAllowance(0);
    // Far from the route on purpose: the first step places the force, so neither distance nor
    // allowance matters.
    CRuteMove::SetMoveOrigin({100, 100});
    EXPECT_EQ(move.PeekNextPoint(), CPoint(4, 4));
    CPoint cell;
    EXPECT_EQ(move.Advance(cell), 0);
    EXPECT_EQ(cell, CPoint(4, 4));
    EXPECT_EQ(move.GetSegmentIndex(), 0);
    EXPECT_EQ(CRuteMove::GetMoveOrigin(), CPoint(4, 4));
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 0);
    // Placed, not moved: nothing sailed yet, and the allowance of 0 lets it go no further.
    EXPECT_FALSE(CRuteMove::HasAdvanced());
    EXPECT_EQ(move.PeekNextPoint().x, kNoPointCoord);
}

TEST(RuteMove, ATurnEndsWhenTheAllowanceOrTheRouteRunsOut) {
    struct Case {
        const char* name;
        Points route;
        CPoint position;
        int allowance;
        Sailed sailed;
        int endReached;
    };
    // Reports depend on distance sailed this turn, not on position along the route: resuming at x
    // = 20 covers just 10 cells and gives none. In the diagonal case the first leg is four cells
    // but costs 5, and the remaining 3 reach (6, 4) exactly.
    const Case cases[] = {
        {"allowance used up", {{0, 0}, {30, 0}}, {0, 0}, 25, {Row(1, 25, 0), {{25, 0}}}, 0},
        {"route ends", {{0, 0}, {30, 0}}, {0, 0}, 100, {Row(1, 30, 0), {{25, 0}}}, 1},
        {"resumed mid-route", {{0, 0}, {30, 0}}, {20, 0}, 100, {Row(21, 30, 0), {}}, 1},
        // 12 - 10 - 1 >= 0 lets the force round the vertex; 2 cells are left beyond it.
        {"rounding a vertex",
         {{0, 0}, {10, 0}, {10, 10}},
         {0, 0},
         12,
         {Concat(Row(1, 10, 0), {{10, 1}, {10, 2}}), {}},
         0},
        // 11 - 10 - 1 = 0: the allowance reaches exactly the first cell beyond the vertex.
        {"just round a vertex", {{0, 0}, {10, 0}, {10, 10}}, {0, 0}, 11, {Concat(Row(1, 10, 0), {{10, 1}}), {}}, 0},
        // The vertex takes 10 of the allowance, so the cell after it would need 11.
        {"stopped at a vertex", {{0, 0}, {10, 0}, {10, 10}}, {0, 0}, 10, {Row(1, 10, 0), {}}, 0},
        // 20 to the vertex, then 5 more make the first 25.
        {"report after a vertex",
         {{0, 0}, {20, 0}, {20, 20}},
         {0, 0},
         100,
         {Concat(Row(1, 20, 0), Column(20, 1, 20)), {{20, 5}}},
         1},
        // Each leg is measured straight from the last vertex: (0,0)-(3,4) costs 5, then 3 more.
        {"diagonal legs",
         {{0, 0}, {3, 4}, {6, 4}},
         {0, 0},
         8,
         {{{1, 1}, {2, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}, {}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuteMove move = MakeMove(c.route);
        // Also clears the end flag that the previous case may have left set.
        BeginTurn(move, c.position, c.allowance);
        const Sailed sailed = SailTurn(move);
        EXPECT_EQ(sailed.cells, c.sailed.cells);
        EXPECT_EQ(sailed.reports, c.sailed.reports);
        EXPECT_EQ(CRuteMove::IsEndReached(), c.endReached);
    }
}

TEST(RuteMove, PassingAVertexMovesTheOriginThere) {
    CRuteMove move = MakeMove({{0, 0}, {10, 0}, {10, 10}});
    BeginTurn(move, {0, 0}, 12);
    CPoint cell;
    // Ten steps bring the force onto the vertex, which still belongs to segment 0, so the origin
    // has not moved yet.
    for (int i = 0; i < 10; ++i)
        move.Advance(cell);
    EXPECT_EQ(cell, CPoint(10, 0));
    EXPECT_EQ(CRuteMove::GetMoveOrigin(), CPoint(0, 0));
    EXPECT_EQ(move.PeekNextPoint(), CPoint(10, 1));
    // Looking ahead past the vertex changes nothing.
    EXPECT_EQ(move.GetSegmentIndex(), 0);
    // Stepping beyond the vertex makes the change: the leg's 10 cells are carried, 12 - 10 leaves
    // an allowance of 2, and distance is measured from (10, 0).
    EXPECT_EQ(move.Advance(cell), 0);
    EXPECT_EQ(cell, CPoint(10, 1));
    EXPECT_EQ(move.GetSegmentIndex(), 1);
    EXPECT_EQ(CRuteMove::GetCarriedDistance(), 10);
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 2);
    EXPECT_EQ(CRuteMove::GetMoveOrigin(), CPoint(10, 0));
}

TEST(RuteMove, HasAdvancedCountsCellsSailedThisTurn) {
    CRuteMove move = MakeMove({{0, 0}, {10, 0}, {10, 10}});
    // The force starts on the vertex, so its first step changes segment and still has to count as
    // sailing.
    BeginTurn(move, {10, 0}, 50);
    EXPECT_FALSE(CRuteMove::HasAdvanced());
    CPoint cell;
    move.Advance(cell);
    EXPECT_EQ(cell, CPoint(10, 1));
    EXPECT_TRUE(CRuteMove::HasAdvanced());
}

TEST(RuteMove, SeekFindsTheForceOnALaterSegment) {
    // Four points make segments 0 to 2, and (10, 5) lies on segment 1. The search runs forward
    // from the current index, so starting at 2 it cannot go back there.
    CRuteMove move = MakeMove({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    BeginTurn(move, {10, 5}, 100);
    EXPECT_EQ(move.GetSegmentIndex(), 1);
    EXPECT_EQ(move.PeekNextPoint(), CPoint(10, 6));
    // A segment already passed is not searched again.
    move.SetSegmentIndex(2);
    move.SeekPosition({10, 5});
    EXPECT_EQ(move.GetSegmentIndex(), 2);
}

TEST(RuteMove, SeekOffTheRouteEndsTheMoveWithoutReadingPastTheLastPoint) {
    struct Case {
        const char* name;
        Points route;
        int segment;
        // The last segment, where the force now stands at the route's end.
        int segmentAfter;
    };
    // The index ends on the last segment, the number of points less two but not below 0. A saved
    // index of 7 is brought back to 1 in the same way.
    const Case cases[] = {
        {"three points", {{0, 0}, {10, 0}, {10, 10}}, 0, 1},
        {"saved segment beyond the points", {{0, 0}, {10, 0}, {10, 10}}, 7, 1},
        {"one point", {{3, 3}}, 0, 0},
        {"no points", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuteMove move = MakeMove(c.route);
        move.SetSegmentIndex(c.segment);
        move.SeekPosition({500, 400});
        CRuteMove::SetMoveAllowance(100);
        CRuteMove::SetMoveOrigin({500, 400});
        EXPECT_EQ(move.PeekNextPoint().x, kNoPointCoord);
        EXPECT_EQ(CRuteMove::IsEndReached(), 1);
        EXPECT_EQ(move.GetSegmentIndex(), c.segmentAfter);
    }
}

TEST(RuteMove, SeekBeforeTheStartOnlyClearsTheEndFlag) {
    CRuteMove move = MakeMove({{0, 0}, {2, 0}});
    BeginTurn(move, {0, 0}, 10);
    // Sails to the end to set the shared flag, which a different move then clears.
    SailTurn(move);
    ASSERT_EQ(CRuteMove::IsEndReached(), 1);
    CRuteMove fresh = MakeMove({{5, 5}, {5, 9}});
    // Although (5, 7) is on the route, a move at index -1 is not searched: it still has to be
    // placed on its first point.
    fresh.SeekPosition({5, 7});
    EXPECT_EQ(CRuteMove::IsEndReached(), 0);
    EXPECT_EQ(fresh.GetSegmentIndex(), -1);
    EXPECT_EQ(fresh.PeekNextPoint(), CPoint(5, 5));
}

TEST(RuteMove, AnEmptyRouteGoesNowhere) {
    CRuteMove move;
    EXPECT_EQ(move.PeekNextPoint().x, kNoPointCoord);
    EXPECT_EQ(CRuteMove::IsEndReached(), 1);
    // Starts with real coordinates to show that Advance overwrites them even when there is nowhere
    // to go.
    CPoint cell(1, 1);
    EXPECT_EQ(move.Advance(cell), 0);
    EXPECT_EQ(cell.x, kNoPointCoord);
    EXPECT_EQ(move.GetSegmentIndex(), -1);
}

TEST(RuteMove, SetRouteAndClearStartOver) {
    FakeWorld world;
    CRuteMove move = MakeMove({{0, 0}, {5, 0}});
    // An index from the old route would mean nothing on the new one, so SetRoute and Clear both
    // put it back to -1.
    move.SetSegmentIndex(1);
    move.SetRoute(MakeRoute({{1, 1}, {2, 2}, {3, 3}}, world.At(0), world.At(3)));
    EXPECT_EQ(move.GetSegmentIndex(), -1);
    EXPECT_TRUE(RoutesEqual(move, MakeRoute({{1, 1}, {2, 2}, {3, 3}}, world.At(0), world.At(3))));
    move.SetSegmentIndex(1);
    move.Clear();
    EXPECT_EQ(move.GetSegmentIndex(), -1);
    EXPECT_EQ(move.GetCount(), 0);
    EXPECT_EQ(move.m_pStart, nullptr);
}

TEST(RuteMoveRecord, SegmentFollowsTheRouteRecord) {
    const RecordBytes bytes = WithSentinel(WriteRecord([](CArchive& ar) {
        // The route part is version 1, two points (7, 8) and (9, 10), start index 4 and end index
        // -1. Segment 3 is more than two points allow, but it is loaded as it stands; SeekPosition
        // brings such an index back into range.
        for (int v : {1, 2, 7, 8, 9, 10, 4, -1, /*version*/ 1, /*segment*/ 3})
            ar << std::int32_t{v};
    }));
    CRuteMove move;
    ReadRecord(bytes, [&](CArchive& ar) {
        move.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(move.GetSegmentIndex(), 3);
    EXPECT_EQ(PointsOf(move), (Points{{7, 8}, {9, 10}}));
    EXPECT_EQ(move.m_nStartIndex, 4);
    EXPECT_EQ(move.m_nEndIndex, -1);
    // No link pass runs in between, so the indexes 4 and -1 are written back as read and the bytes
    // match.
    const RecordBytes again = WithSentinel(WriteRecord([&](CArchive& ar) { move.Serialize(ar); }));
    EXPECT_EQ(again, bytes);
}

} // namespace
