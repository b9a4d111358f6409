#include "air/BomberList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/BomberKeyTypes.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "tests/support/TraceCapture.h"

namespace {

// The types a list is built from, each named by its short name.
class BomberListTest : public ::testing::Test {
protected:
    CAir* Type(const char* name, int kind = kAirKindLightBomber) {
        held.push_back(std::make_unique<CAir>());
        CAir* type = held.back().get();
        type->m_strShortName = name;
        type->m_nKind = kind;
        return type;
    }
    static std::vector<std::string> Names(const CBomberList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetSize(); ++i) names.push_back(list.GetType(i)->m_strShortName.GetString());
        return names;
    }

    std::vector<std::unique_ptr<CAir>> held;
    CBomberList list;
};

TEST_F(BomberListTest, ALongerReachComesFirstAndTheRangeIsWhereTenAreReached) {
    // Nine light bombers of 1,200 km, then four heavy of 2,000 km.
    list.Add(Type("A20"), 9, 1200);
    list.Add(Type("B17", kAirKindHeavyBomber), 4, 2000);
    list.SortByRange();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B17", "A20"}));
    // 4 after the heavy bombers, 13 after the light: ten are first reached at 1,200 km.
    EXPECT_EQ(list.GetRangeForTen(BomberKeyTypes{}), 1200);
    EXPECT_EQ(list.GetTotal(), 13);
}

TEST_F(BomberListTest, TheKeyLightBombersCountHalfTowardTen) {
    CAir* mosquito = Type("ﾓｽｷｰﾄ4軽爆");
    list.Add(mosquito, 6, 1800);
    list.Add(Type("A20"), 7, 1000);
    BomberKeyTypes keys;
    keys.halfWeight[1] = mosquito;
    // Running sums 3 then 10.
    EXPECT_EQ(list.GetRangeForTen(keys), 1000);

    // Six others instead of seven: 3 + 6 = 9 never reaches ten, though 12 aircraft are there.
    CBomberList shorter;
    shorter.Add(mosquito, 6, 1800);
    shorter.Add(Type("B25"), 6, 1000);
    EXPECT_EQ(shorter.GetRangeForTen(keys), -1);
    // A game without the key type counts every aircraft whole.
    EXPECT_EQ(shorter.GetRangeForTen(BomberKeyTypes{}), 1000);
    // Half of an odd count is rounded down: 5 of eleven, then 5 more reach ten.
    CBomberList odd;
    odd.Add(mosquito, 11, 1800);
    odd.Add(Type("B26"), 5, 900);
    EXPECT_EQ(odd.GetRangeForTen(keys), 900);
}

// Seven key light bombers count 3, not 4: after six others the sum is 9 at 1,200 km, and ten is
// reached only with the one of 900 km.
TEST_F(BomberListTest, HalfWeightTypesRoundTheirHalfDown) {
    CAir* mosquito = Type("ﾓｽｷｰﾄ4軽爆");
    BomberKeyTypes keys;
    keys.halfWeight[1] = mosquito;
    list.Add(Type("B25"), 6, 1800);
    list.Add(mosquito, 7, 1200);
    list.Add(Type("A20"), 1, 900);
    EXPECT_EQ(list.GetRangeForTen(keys), 900);
}

struct RunningSumCase {
    std::vector<int> counts; // ranges 3000, 2000, 1000 ... in order
    int rangeForTen;
    int rangeForThree;
};

class BomberListRunningSumTest : public BomberListTest, public ::testing::WithParamInterface<RunningSumCase> {};

TEST_P(BomberListRunningSumTest, TheRangeOfTheEntryWhereTheSumIsReached) {
    const RunningSumCase& c = GetParam();
    int range = 3000;
    for (const int count : c.counts) {
        list.Add(Type("X"), count, range);
        range -= 1000;
    }
    EXPECT_EQ(list.GetRangeForTen(BomberKeyTypes{}), c.rangeForTen);
    EXPECT_EQ(list.GetRangeForThree(), c.rangeForThree);
}

INSTANTIATE_TEST_SUITE_P(Counts, BomberListRunningSumTest,
                         ::testing::Values(RunningSumCase{{}, -1, -1}, RunningSumCase{{2}, -1, -1},
                                           RunningSumCase{{3}, -1, 3000}, RunningSumCase{{2, 1}, -1, 2000},
                                           RunningSumCase{{9}, -1, 3000}, RunningSumCase{{9, 1}, 2000, 3000},
                                           RunningSumCase{{1, 1, 8}, 1000, 1000}, RunningSumCase{{10, 5}, 3000, 3000}));

TEST_F(BomberListTest, AListedTypeGainsTheCountAndKeepsItsRange) {
    CAir* b25 = Type("B25");
    list.Add(b25, 4, 1500);
    list.Add(Type("A20"), 2, 1100);
    list.Add(b25, 3, 900);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetCount(0), 7);
    EXPECT_EQ(list.GetRange(0), 1500);
    EXPECT_EQ(list.GetTotal(), 9);
    // Out of range: nothing.
    EXPECT_EQ(list.GetType(2), nullptr);
    EXPECT_EQ(list.GetCount(-1), 0);
    EXPECT_EQ(list.GetRange(2), 0);

    CBomberList copy;
    copy.Add(Type("B24"), 1, 1);
    copy.CopyFrom(list);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"B25", "A20"}));
    EXPECT_EQ(copy.GetCount(0), 7);
}

TEST_F(BomberListTest, CountsTheAircraftThatReachAtLeastTheDistance) {
    list.Add(Type("B29"), 30, 3000);
    list.Add(Type("B17"), 25, 2000);
    list.Add(Type("B25"), 12, 1500);
    const int expected[][2] = {{0, 67}, {1500, 67}, {1501, 55}, {2000, 55}, {2999, 30}, {3000, 30}, {3001, 0}};
    for (const auto& [range, count] : expected) EXPECT_EQ(list.CountWithRange(range), count) << range;
}

TEST_F(BomberListTest, EqualRangesKeepTheirOrder) {
    list.Add(Type("a"), 1, 1000);
    list.Add(Type("b"), 1, 2000);
    list.Add(Type("c"), 1, 1000);
    list.Add(Type("d"), 1, 2000);
    list.Add(Type("e"), 1, 500);
    list.SortByRange();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "d", "a", "c", "e"}));
}

TEST_F(BomberListTest, TorpedoCarriersFirstOnEitherBombingRow) {
    CAir* bombs = Type("bombs");
    bombs->m_missions[kMissionBomb1] = {5, kBombSmall, 2, 800};
    CAir* second = Type("second");
    second->m_missions[kMissionBomb1] = {5, kBombMedium, 1, 800};
    second->m_missions[kMissionBomb2] = {5, kBombTorpedo, 1, 600};
    CAir* noRow = Type("noRow"); // a torpedo on a row it cannot fly counts for nothing
    noRow->m_missions[kMissionBomb2] = {0, kBombTorpedo, 1, 600};
    CAir* first = Type("first");
    first->m_missions[kMissionBomb1] = {5, kBombTorpedo, 1, 700};
    for (CAir* type : {bombs, second, noRow, first}) list.Add(type, 1, 1000);
    list.SortTorpedoFirst();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"second", "first", "bombs", "noRow"}));
}

TEST_F(BomberListTest, FightersByGroupThenLatestFirstAndUndatedLastOfTheirGroup) {
    struct Fighter {
        const char* name;
        int kind;
        int completion;
    };
    const Fighter fighters[] = {
        {"F4F", kAirKindCarrierFighter, 10},  {"P40", kAirKindLandFighter, 5},  {"P38", kAirKindTwinFighter, 40},
        {"P39", kAirKindLandFighter, -1},     {"P47", kAirKindLandFighter, 80}, {"F6F", kAirKindCarrierFighter, 60},
        {"P61", kAirKindTwinFighter, 90},     {"P51", kAirKindLandFighter, 80}, {"Old", kAirKindTwinFighter, -1},
        {"Gladiator", kAirKindCarrierFighter, -1},
    };
    for (const Fighter& f : fighters) {
        CAir* type = Type(f.name, f.kind);
        type->m_nCompletionTurn = f.completion;
        list.Add(type, 1, 100);
    }
    list.SortFighters();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"P61", "P38", "Old", "P47", "P51", "P40", "P39", "F6F", "F4F",
                                                     "Gladiator"}));
}

TEST_F(BomberListTest, PatrolOrderPbysSunderlandsShipSeaplanesThenTheRestByRange) {
    CAir* pby = Type("PBY");
    pby->m_bPby = 1;
    CAir* sunderland = Type("Sunderland");
    sunderland->m_bSunderland = 1;
    CAir* kingfisher = Type("Kingfisher");
    kingfisher->m_nTakeoffClass = kAirTakeoffShipSeaplane;
    list.Add(Type("short"), 1, 800);
    list.Add(kingfisher, 1, 500);
    list.Add(Type("long"), 1, 2400);
    list.Add(sunderland, 1, 3000);
    list.Add(Type("long2"), 1, 2400);
    list.Add(pby, 1, 2000);
    list.SortForPatrol();
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"PBY", "Sunderland", "Kingfisher", "long", "long2", "short"}));
}

TEST_F(BomberListTest, TracesOneLinePerEntry) {
    list.Add(Type("B17"), 4, 2000);
    list.Add(Type("A20"), 123, 950);
    TraceCapture capture(TraceCapture::Keep::TextLines);
    list.Trace(21, 2);
    EXPECT_EQ(capture.Lines(21), (std::vector<std::string>{"  B17         航続 2000 機数   4",
                                                            "  A20         航続  950 機数 123"}));
}

} // namespace
