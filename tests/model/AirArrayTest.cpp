/*
 * Exercises the array of aircraft types: its saved records, the lookups along a development line,
 * the turn step that brings new models into service, and the extents used for charts. The tests
 * fill one shared owning array through a helper and mostly compare results by position, so the
 * order of the Add calls is part of what is expected. Record tests write to a byte buffer and read
 * it back, sometimes altered, into a second array or the same one. The tests with random rolls
 * reseed the generator to predict each draw.
 */
#include "model/AirArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/AppHelpers.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// Each test gets a fresh, empty m_types. Pointers returned by Add belong to that array and must
// not be deleted by the test.
class AirArrayTest : public ::testing::Test {
protected:
    // With ownership on, the array frees the types that Add creates with new.
    AirArrayTest() { m_types.m_bOwnsElements = TRUE; }

    // A type of development line category at place order; remaining is its points left or state.
    CAir* Add(int category, int order, int remaining, const char* shortName = "") {
        // Nothing checks for duplicates: several types may share a category and order, and some
        // tests depend on that. The position in m_types is simply the count of earlier additions,
        // null entries included.
        auto* type = new CAir;
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopment = remaining;
        type->m_strShortName = shortName;
        m_types.Add(type);
        return type;
    }

    // Turns a result list into positions in m_types, keeping the list's order, so a failed
    // comparison prints readable numbers instead of pointers. It takes the base class CObArray so
    // that both plain report lists and CAirArray results fit.
    std::vector<int> IndicesOf(const CObArray& list) const {
        std::vector<int> indices;
        for (int i = 0; i < list.GetSize(); ++i)
            indices.push_back(m_types.IndexOfObject(list.GetAt(i)));
        return indices;
    }

    CAirArray m_types;
};

// The two types carry different non-default fields, so a swapped order or a skipped field shows up
// after loading.
TEST_F(AirArrayTest, RecordRoundTripsEveryType) {
    Add(0, 0, 0, "零戦２１")->m_missions[kMissionBomb1].m_nRange = 560;
    Add(12, 3, 2, "F6F")->m_nTotalProduced = 12000;
    // Marks are set before saving; otherwise a null GetValues() on the loaded array would prove
    // nothing about the record.
    m_types.SetAllValues(4);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { m_types.Serialize(ar); });

    CAirArray loaded;
    loaded.m_bOwnsElements = TRUE;
    ReadRecord(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The size is asserted, not just expected, because the lines below dereference both entries.
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_strShortName, CString("零戦２１"));
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_missions[kMissionBomb1].m_nRange, 560);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nDevelopmentCategory, 12);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nTotalProduced, 12000);
    EXPECT_EQ(loaded.GetValues(), nullptr) << "the marks are never saved";
}

TEST_F(AirArrayTest, DamagedRecordThrows) {
    Add(0, 0, 0, "零戦２１");
    Add(0, 1, 0, "零戦５２");
    const RecordBytes whole = WriteRecord([&](CArchive& ar) { m_types.Serialize(ar); });
    CAirArray loaded;
    loaded.m_bOwnsElements = TRUE;
    // Dropping the last five bytes makes the data end inside the record, after the count and the
    // first type have been readable.
    const RecordBytes cut(whole.begin(), whole.end() - 5);
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);

    // Bytes 4 to 7 hold the count, lowest byte first. Setting the top one to 0x40 turns 2 into
    // 0x40000002, over a thousand million and still positive, so a test for negative counts alone
    // would not catch it.
    RecordBytes hugeCount = whole;
    hugeCount[7] = 0x40; // the count's top byte
    EXPECT_THROW(ReadRecord(hugeCount, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

// Tables are matched to types by position alone. Reading three tables into one type updates index
// 0 and creates indices 1 and 2; reading them into four types leaves index 3 alone and never
// shortens the array.
TEST_F(AirArrayTest, MissionTablesUpdateLeadingTypesAndAppendSurplus) {
    // The file of a game with three types: each mission table marks its type's index.
    CAirArray fileTypes;
    fileTypes.m_bOwnsElements = TRUE;
    for (int i = 0; i < 3; ++i) {
        auto* type = new CAir;
        // The fields are mobility, bomb type, bomb count and range. Type 1 gets mobility 11 and
        // range 1001, so a table landing on the wrong type is visible.
        type->m_missions[kMissionMove] = {10 + i, kBombNone, 0, 1000 + i};
        fileTypes.Add(type);
    }
    const RecordBytes file = WriteRecord([&](CArchive& ar) { fileTypes.SerializeMissionTables(ar); });

    // Into a game with one type: it takes the first table, two new types carry only theirs.
    Add(5, 2, 40, "彗星")->m_nDefence = 7;
    ReadRecord(file, [&](CArchive& ar) { m_types.SerializeMissionTables(ar); });
    ASSERT_EQ(m_types.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_types.GetAtOrNull(i)->m_missions[kMissionMove].m_nMobility, 10 + i);
        EXPECT_EQ(m_types.GetAtOrNull(i)->m_missions[kMissionMove].m_nRange, 1000 + i);
    }
    // The existing type keeps everything outside its mission table.
    EXPECT_EQ(m_types.GetAtOrNull(0)->m_strShortName, CString("彗星"));
    EXPECT_EQ(m_types.GetAtOrNull(0)->m_nDefence, 7);
    // A type created from a surplus table has the values of a new CAir elsewhere: no name, size 1,
    // picture -1.
    EXPECT_TRUE(m_types.GetAtOrNull(2)->m_strName.IsEmpty());
    EXPECT_EQ(m_types.GetAtOrNull(2)->m_nSize, 1);
    EXPECT_EQ(m_types.GetAtOrNull(2)->m_nPicture, -1);

    // Into a game with more types: the ones past the file keep their tables.
    CAir* fourth = Add(0, 0, 0);
    // 99 occurs nowhere in the file, whose mobilities are 10 to 12, so it survives only if this
    // type is left untouched.
    fourth->m_missions[kMissionMove].m_nMobility = 99;
    ReadRecord(file, [&](CArchive& ar) { m_types.SerializeMissionTables(ar); });
    EXPECT_EQ(m_types.GetSize(), 4);
    EXPECT_EQ(fourth->m_missions[kMissionMove].m_nMobility, 99);
}

// A record with another sub-version is stepped over but still uses up its position: the first type
// keeps its 3, and the following record goes to the second type, not the first.
TEST_F(AirArrayTest, MissionTablesSkipRecordsOfAnotherSubVersion) {
    CAir* first = Add(0, 0, 0);
    CAir* second = Add(0, 1, 0);
    first->m_missions[kMissionIntercept].m_nMobility = 3;
    second->m_missions[kMissionIntercept].m_nMobility = 4;
    // version, count, a record of sub-version 4 (the int alone), a record of sub-version 5
    const RecordBytes file = WriteRecord([&](CArchive& ar) {
        // The four integers are the version 1, the count 2 and the two sub-versions. Only the last
        // is followed by mission rows, four integers each. The mobility 20 + r names its row, so
        // the 21 expected below is row 1.
        ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{4} << std::int32_t{5};
        for (int r = 0; r < kMissionCount; ++r)
            ar << std::int32_t{20 + r} << std::int32_t{-1} << std::int32_t{0} << std::int32_t{300};
    });
    // The sentinel behind the record must be the next integer read. That proves the reader took
    // exactly the record's bytes, neither stopping short in the skipped record nor running past
    // the end.
    ReadRecord(WithSentinel(file), [&](CArchive& ar) {
        m_types.SerializeMissionTables(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(first->m_missions[kMissionIntercept].m_nMobility, 3);
    EXPECT_EQ(second->m_missions[kMissionIntercept].m_nMobility, 21);
}

// The previous model is found by order alone, so a cancelled type still counts as one, and order 0
// has none. The next type to develop depends on how far the line has come.
TEST_F(AirArrayTest, DevelopmentLineLookups) {
    // Line 7: orders 0 and 1 finished, 2 cancelled, 3 and 4 waiting; line 8 has nothing done.
    Add(7, 0, 0);
    Add(7, 1, 0);
    CAir* cancelled = Add(7, 2, -1);
    CAir* next = Add(7, 3, 50);
    CAir* last = Add(7, 4, 60);
    CAir* eightFirst = Add(8, 0, 30);
    // A null entry sits in the middle of the array, so every lookup that runs past it has to
    // tolerate empty slots.
    m_types.Add(nullptr);
    Add(8, 1, 30);

    EXPECT_EQ(m_types.FindByCategoryOrder(7, 3), next);
    EXPECT_EQ(m_types.FindByCategoryOrder(7, 5), nullptr);
    EXPECT_EQ(m_types.FindPreviousModel(next), cancelled);
    EXPECT_EQ(m_types.FindPreviousModel(eightFirst), nullptr);
    EXPECT_EQ(m_types.FindPreviousModel(nullptr), nullptr);
    EXPECT_EQ(m_types.FindNextToDevelop(7), next) << "the cancelled order 2 counts as done";
    EXPECT_EQ(m_types.FindNextToDevelop(8), eightFirst);
    EXPECT_EQ(m_types.FindNextToDevelop(9), nullptr);
    // Order 3 still has 50 points left, yet nothing is returned once order 4 is finished. The
    // search continues from the highest order that is finished or cancelled and does not go back
    // to gaps below it.
    last->m_nDevelopment = 0;
    EXPECT_EQ(m_types.FindNextToDevelop(7), nullptr) << "after the last of the line";
}

// Of two new models in one category the earlier entry wins, and a category without one gives null.
TEST_F(AirArrayTest, NewModelAndFinishedTypesOfACategory) {
    Add(13, 0, kAirStateOldModel);
    CAir* newModel = Add(13, 1, kAirStateNewModel);
    Add(13, 2, kAirStateNewModel);
    Add(1, 0, 0);
    Add(1, 1, 0);
    Add(1, 2, 20);
    Add(2, 0, 0);
    EXPECT_EQ(m_types.FindNewModel(13), newModel);
    EXPECT_EQ(m_types.FindNewModel(1), nullptr);

    // Without a list to fill, a new array is allocated and the caller must delete it, hence the
    // unique_ptr. It does not own its elements, so deleting it leaves the types to m_types.
    std::unique_ptr<CAirArray> made(m_types.CollectByCategory(1, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->m_bOwnsElements);
    // Index 5 is missing because that type still has 20 points to go.
    EXPECT_EQ(IndicesOf(*made), (std::vector<int>{3, 4}));

    CAirArray list;
    list.Add(newModel);
    // A list that is passed in is appended to, not cleared: newModel, index 1, stays in front of
    // the finished type at index 6. The same pointer comes back, so there is nothing to delete
    // here.
    EXPECT_EQ(m_types.CollectByCategory(2, &list), &list);
    EXPECT_EQ(IndicesOf(list), (std::vector<int>{1, 6}));
}

// Two types carry both the PBY flag and the PBY name; each lookup must give the first. Short names
// match whole and case-sensitively, so "PB" and "pby" find nothing.
TEST_F(AirArrayTest, SpecialTypesAndNames) {
    Add(0, 0, 0, "零戦２１");
    CAir* pby = Add(0, 0, 0, "PBY");
    pby->m_bPby = 1;
    Add(0, 0, 0, "PBY")->m_bPby = 1;
    CAir* b36 = Add(0, 0, 0, "B36");
    b36->m_bB36 = 1;
    CAir* sunderland = Add(0, 0, 0, "ｻﾝﾀﾞｰﾗﾝﾄﾞ");
    sunderland->m_bSunderland = 1;
    CAir* c47 = Add(0, 0, 0, "C47");
    c47->m_bC47 = 1;

    EXPECT_EQ(m_types.FindPby(), pby);
    EXPECT_EQ(m_types.FindB36(), b36);
    EXPECT_EQ(m_types.FindSunderland(), sunderland);
    EXPECT_EQ(m_types.FindC47(), c47);
    EXPECT_EQ(m_types.FindByShortName("PBY"), pby);
    EXPECT_EQ(m_types.FindByShortName("ｻﾝﾀﾞｰﾗﾝﾄﾞ"), sunderland);
    EXPECT_EQ(m_types.FindByShortName("PB"), nullptr);
    EXPECT_EQ(m_types.FindByShortName("pby"), nullptr);

    CAirArray empty;
    EXPECT_EQ(empty.FindPby(), nullptr);
    EXPECT_EQ(empty.FindC47(), nullptr);
}

// Only types in service compete, here those in state 1 or 2. The highest grade wins, and on a tie
// the earlier entry does, whichever of the two states it has: index 2 beats index 3.
TEST_F(AirArrayTest, BestCarrierGradeInService) {
    const struct { int grade, state; } bombers[] = {{2, 1}, {5, 0}, {3, 2}, {3, 1}, {-1, 2}};
    std::vector<CAir*> added;
    for (const auto& b : bombers) {
        CAir* type = Add(15, 0, b.state);
        type->m_nCarrierBomberGrade = b.grade;
        // Only the first type gets an attacker grade. Its 0 is a valid grade, while -1 keeps the
        // others out of the choice.
        type->m_nCarrierAttackerGrade = b.grade == 2 ? 0 : -1;
        added.push_back(type);
    }
    EXPECT_EQ(m_types.FindBestCarrierBomber(), added[2]) << "grade 5 is not in service, the first grade 3 is";
    EXPECT_EQ(m_types.FindBestCarrierAttacker(), added[0]);
    // State 0 takes the only attacker out of service, so no candidate is left.
    added[0]->m_nDevelopment = 0;
    EXPECT_EQ(m_types.FindBestCarrierAttacker(), nullptr);
}

// Allied nations 1, 2 and 3 look for nationalities 2, 3 and 5; the other numbers tried are used
// unchanged. Nations 3 and 5 therefore both reach index 4, and 9 matches no type, which
// IndexOfObject turns into -1.
TEST_F(AirArrayTest, ShipSeaplaneByAlliedNation) {
    const int nationalities[] = {0, 2, 3, 4, 5, 7};
    for (int nationality : nationalities) {
        CAir* type = Add(16, 0, 0);
        type->m_nTakeoffClass = kAirTakeoffShipSeaplane;
        type->m_nNationality = nationality;
    }
    Add(16, 0, 0)->m_nNationality = 2; // a land plane of the USA, never chosen
    const struct {
        int alliedNation, index;
    } cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 3}, {0, 0}, {7, 5}, {5, 4}, {9, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_types.IndexOfObject(m_types.FindShipSeaplane(c.alliedNation)), c.index) << c.alliedNation;
}

// A type enters service only if it is undeveloped and its completion turn equals the current turn.
// With a probability of 100 each one introduced is reported, and the retired f4f is not.
TEST_F(AirArrayTest, NewModelsComeIntoServiceOnTheirTurn) {
    const int turn = 48;
    CAir* f4f = Add(12, 0, kAirStateNewModel);
    CAir* f6f = Add(12, 1, kAirStateUndeveloped);
    f6f->m_nCompletionTurn = turn;
    CAir* p38 = Add(14, 0, kAirStateUndeveloped);
    p38->m_nCompletionTurn = turn;
    CAir* late = Add(12, 2, kAirStateUndeveloped);
    late->m_nCompletionTurn = turn + 1;
    CAir* overdue = Add(13, 0, kAirStateUndeveloped);
    overdue->m_nCompletionTurn = turn - 1;
    // The turn matches here, but the type is already in service, so it must be neither renewed nor
    // reported.
    CAir* inService = Add(13, 1, kAirStateOldModel);
    inService->m_nCompletionTurn = turn;

    CObArray reports;
    m_types.IntroduceNewModels(reports, turn, 100);
    EXPECT_EQ(f6f->m_nDevelopment, kAirStateNewModel);
    EXPECT_EQ(f4f->m_nDevelopment, kAirStateOldModel);
    EXPECT_EQ(p38->m_nDevelopment, kAirStateNewModel) << "order 0 retires nothing";
    EXPECT_EQ(late->m_nDevelopment, kAirStateUndeveloped);
    EXPECT_EQ(overdue->m_nDevelopment, kAirStateUndeveloped) << "only the exact turn counts";
    EXPECT_EQ(inService->m_nDevelopment, kAirStateOldModel);
    EXPECT_EQ(IndicesOf(reports), (std::vector<int>{1, 2}));
}

// Retirement reaches the types of the same category at exactly the due order minus one: for order
// 3 both types at order 2, and nothing at 0 or 1.
TEST_F(AirArrayTest, ANewModelRetiresOnlyTheModelsOneOrderBelowIt) {
    const int turn = 30;
    // Line 12: orders 0 to 3, two types at order 2; order 3 is due.
    CAir* first = Add(12, 0, kAirStateNewModel);
    CAir* second = Add(12, 1, kAirStateNewModel);
    CAir* predecessor = Add(12, 2, kAirStateNewModel);
    CAir* variant = Add(12, 2, kAirStateNewModel);
    CAir* due = Add(12, 3, kAirStateUndeveloped);
    due->m_nCompletionTurn = turn;
    // Line 13 has a type at order 2 as well.
    CAir* otherLine = Add(13, 2, kAirStateNewModel);

    CObArray reports;
    // Probability 0 suppresses reports only; the changes of state still take place.
    m_types.IntroduceNewModels(reports, turn, 0);
    EXPECT_EQ(due->m_nDevelopment, kAirStateNewModel);
    EXPECT_EQ(predecessor->m_nDevelopment, kAirStateOldModel);
    EXPECT_EQ(variant->m_nDevelopment, kAirStateOldModel);
    EXPECT_EQ(second->m_nDevelopment, kAirStateNewModel) << "two orders below";
    EXPECT_EQ(first->m_nDevelopment, kAirStateNewModel) << "three orders below";
    EXPECT_EQ(otherLine->m_nDevelopment, kAirStateNewModel) << "another line";
}

// The three due types stand at order 0 of separate lines, so none retires another and each needs
// just its own roll.
TEST_F(AirArrayTest, IntelligenceRollsOncePerNewModel) {
    for (int i = 0; i < 3; ++i)
        Add(12 + i, 0, kAirStateUndeveloped)->m_nCompletionTurn = 10;
    // This type is due a turn later. It must not use up a draw, or the number compared after the
    // call would shift.
    Add(15, 0, kAirStateUndeveloped)->m_nCompletionTurn = 11;

    for (unsigned int seed : {1u, 77u, 12345u}) {
        // The draws the rule should make, against a probability that lets some through.
        SeedRandom(seed);
        // The draws are taken in advance: one roll below 100 per due type, then one more number.
        // After reseeding, the call must consume exactly the three rolls, leaving that fourth
        // number next in the sequence.
        std::vector<int> rolls;
        for (int i = 0; i < 3; ++i)
            rolls.push_back(RandomBelow(100));
        const int after = RandomBelow(32768);

        // The previous seed's pass left the types in service; without this reset nothing would be
        // due again.
        for (int i = 0; i < m_types.GetSize(); ++i)
            m_types.GetAtOrNull(i)->m_nDevelopment = kAirStateUndeveloped;
        SeedRandom(seed);
        CObArray reports;
        m_types.IntroduceNewModels(reports, 10, 50);
        std::vector<int> expected;
        for (int i = 0; i < 3; ++i) {
            // The comparison is strict: a roll of 49 is reported at 50 and a roll of 50 is not. So
            // probability 0 never reports, and 100 always does, as rolls end at 99.
            if (rolls[static_cast<size_t>(i)] < 50) expected.push_back(i);
        }
        EXPECT_EQ(IndicesOf(reports), expected) << seed;
        EXPECT_EQ(RandomBelow(32768), after) << "one draw per type brought into service";

        CObArray none;
        for (int i = 0; i < m_types.GetSize(); ++i)
            m_types.GetAtOrNull(i)->m_nDevelopment = kAirStateUndeveloped;
        m_types.IntroduceNewModels(none, 10, 0);
        EXPECT_EQ(none.GetSize(), 0);
    }
}

// Without types the extents keep their starting values, 100000 and 0, so the minimum lies above
// the maximum; a caller has to expect that for an empty array.
TEST_F(AirArrayTest, ChartExtents) {
    int minimum = -1, maximum = -1;
    m_types.GetAttackRangeExtent(minimum, maximum);
    EXPECT_EQ(minimum, 100000);
    EXPECT_EQ(maximum, 0);

    const struct {
        int role, bomb1Range, bomb1Mobility, reconRange, reconMobility, manHours, defence, bombType, bombCount, gun,
            cannon;
    } types[] = {
        // fighter: gun power 6 + 8 / 4 = 8
        {kAirRoleFighter, 400, 9, 900, 11, 3, 5, kBombSmall, 2, 6, 8},
        // bomber without a bombing row: charted by reconnaissance; load 4 × 3 capped at 10
        {kAirRoleBomber, 0, 0, 2400, 4, 14, 30, kBombLarge, 4, 40, 0},
        // fighter with big guns: 30 capped at 20; bomber's load 1 × 2
        {kAirRoleFighter, 0, 0, 700, 3, 2, 2, kBombNone, 0, 30, 0},
        {kAirRoleBomber, 1200, 6, 0, 0, 6, 12, kBombMedium, 1, 0, 0},
    };
    for (const auto& t : types) {
        CAir* type = Add(0, 0, 0);
        type->m_nRole = t.role;
        // The initialiser follows the mission row's own order, mobility first and range last,
        // whereas the table above lists range before mobility.
        type->m_missions[kMissionBomb1] = {t.bomb1Mobility, t.bombType, t.bombCount, t.bomb1Range};
        type->m_missions[kMissionRecon] = {t.reconMobility, kBombNone, 0, t.reconRange};
        type->m_nManHours = t.manHours;
        type->m_nDefence = t.defence;
        type->m_nFixedGunPower = t.gun;
        type->m_nFixedCannonPower = t.cannon;
    }
    // An empty slot must not affect any extent.
    m_types.Add(nullptr);

    // The range minimum 0 comes from the third type: a fighter without a bombing range counts as
    // 0, and its reconnaissance range of 700 is not used. The second type, a bomber, does fall
    // back on reconnaissance, and its 2400 is charted as 1600. Bomb load looks at bombers only and
    // gun power at fighters only; the 0 load of the third type and the 0 guns of the fourth would
    // otherwise be the minima.
    const struct {
        const char* what;
        void (CAirArray::*extent)(int&, int&) const;
        int minimum, maximum;
    } cases[] = {
        {"range", &CAirArray::GetAttackRangeExtent, 0, 1600}, {"mobility", &CAirArray::GetAttackMobilityExtent, 0, 9},
        {"man-hours", &CAirArray::GetManHoursExtent, 2, 10},  {"defence", &CAirArray::GetDefenceExtent, 2, 30},
        {"bomb load", &CAirArray::GetBombLoadExtent, 2, 10},  {"gun power", &CAirArray::GetGunPowerExtent, 8, 20},
    };
    // Both variables carry over from one case to the next, so each function must set them afresh.
    // A minimum of 0 left from mobility would break the 2 expected for man-hours.
    for (const auto& c : cases) {
        (m_types.*c.extent)(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum) << c.what;
        EXPECT_EQ(maximum, c.maximum) << c.what;
    }
}

} // namespace
