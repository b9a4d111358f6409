/*
 * Exercises a fixed set of aircraft slots, where a slot pairs a type pointer with a not-moved and
 * a moved count, from basic counting through launching, searching and report texts to saved
 * records. The fixture creates ten sample types in an array that outlives the lists under test. A
 * typical test fills a list through Load, calls one operation and compares a snapshot from
 * SlotsOf, padded to full length, so leftovers in later slots show up too. Tests that seed the
 * random generator or edit a type's fields set them before calling the list, since the results
 * depend on them.
 */
#include "model/AirList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AppHelpers.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// One slot as the tests see it.
struct Slot {
    // Null stands for an empty slot; the counts beside it may still be non-zero.
    const CAir* type;
    int notMoved;
    int moved;
    // Compares the type by pointer, so two types with the same name are still different.
    bool operator==(const Slot&) const = default;
};

// Lets gtest print a readable slot when a comparison fails; a null type appears as "-", so
// printing an empty slot never follows the pointer.
std::ostream& operator<<(std::ostream& os, const Slot& s) {
    os << "{";
    PrintTo(s.type ? s.type->m_strShortName : CString("-"), &os);
    return os << ", " << s.notMoved << ", " << s.moved << "}";
}

class AirListTest : public ::testing::Test {
protected:
    AirListTest() {
        // Make creates the types with new and the fixture has no destructor, so releasing them is
        // left to the array.
        m_types.m_bOwnsElements = TRUE;
        // The order of these Make calls fixes the array indices: zero 0, rikko 1, floatplane 2,
        // PBY 3, P40 4, B17 5, and so on up to seiran 9. The record test expects indices 1 and 4,
        // and the searches that take the array depend on this order, so a new type belongs at the
        // end.
        m_zero = Make("零戦", kAirNationNavy, 0, kAirRoleFighter, 0);
        m_rikko = Make("一式陸攻", kAirNationNavy, 5, kAirRoleBomber, 1);
        m_floatplane = Make("零観", kAirNationNavy, 3, kAirRoleFighter, 2);
        m_pby = Make("PBY", kAirNationUsa, 8, kAirRoleBomber, 2);
        m_pby->m_bPby = 1;
        m_p40 = Make("P40", kAirNationUsa, 1, kAirRoleFighter, 1);
        m_b17 = Make("B17", kAirNationUsa, 5, kAirRoleBomber, 1);
        m_dauntless = Make("SBD", kAirNationUsa, 6, kAirRoleBomber, 0);
        m_c47 = Make("C47", kAirNationUsa, 10, kAirRoleBomber, 1);
        m_c47->m_bC47 = 1;
        m_sunderland = Make("ｻﾝﾀﾞｰﾗﾝﾄﾞ", kAirNationBritain, 8, kAirRoleBomber, 2);
        m_sunderland->m_bSunderland = 1;
        m_seiran = Make("晴嵐水攻", kAirNationNavy, 3, kAirRoleBomber, 4);
    }

    // Adds the new type at the end of the array and returns a pointer for the test to adjust. A
    // type made inside a test therefore gets index 10 or higher.
    CAir* Make(const char* name, int nation, int kind, int role, int takeoff) {
        auto* type = new CAir;
        type->m_strShortName = name;
        type->m_nNationality = nation;
        type->m_nKind = kind;
        type->m_nRole = role;
        type->m_nTakeoffClass = takeoff;
        m_types.Add(type);
        return type;
    }

    // Fills slots in the order given, through the list's own claiming and adding. Counts are added
    // rather than set, so a value above 999 would be cut to 999, while a negative one is kept as
    // given.
    static void Load(CAirList& list, std::initializer_list<Slot> slots) {
        for (const Slot& s : slots) {
            // Slot keeps a const pointer so it can be compared with GetAir; the cast is needed
            // because claiming a slot takes a non-const type.
            const int slot = list.FindOrAddSlot(const_cast<CAir*>(s.type));
            // A failed assertion returns from Load alone; the calling test carries on with a
            // partly filled list.
            ASSERT_NE(slot, -1);
            list.AddCount(slot, CAirList::kNotMoved, s.notMoved);
            list.AddCount(slot, CAirList::kMoved, s.moved);
        }
    }

    // Reads the full nine slots, whatever the capacity and past any hole, so a stray value behind
    // an empty slot is seen. Count index 0 is not moved and 1 is moved.
    static std::vector<Slot> SlotsOf(const CAirList& list) {
        std::vector<Slot> slots;
        for (int i = 0; i < CAirList::kMaxSlots; ++i)
            slots.push_back({list.GetAir(i), list.GetCount(i, 0), list.GetCount(i, 1)});
        return slots;
    }

    // Extends the expected slots with empty ones to nine, which makes a comparison also demand
    // that the rest of the list is blank.
    static std::vector<Slot> Padded(std::vector<Slot> slots) {
        slots.resize(CAirList::kMaxSlots, Slot{nullptr, 0, 0});
        return slots;
    }

    CAirArray m_types;
    CAir *m_zero, *m_rikko, *m_floatplane, *m_pby, *m_p40, *m_b17, *m_dauntless, *m_c47, *m_sunderland, *m_seiran;
};

// AddCount caps at 999 and SubtractCount stops at 0, whereas DecrementCount has no floor.
TEST_F(AirListTest, CountsSaturateAt999AndStopAtZeroWhenSubtracted) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    const Case cases[] = {{996, 5, 999}, {998, 1, 999}, {0, 999, 999}, {500, 400, 900}, {10, -3, 7}, {0, 1200, 999}};
    // Both numbers go through AddCount: 996 + 5 would be 1001 and becomes 999, and a single add of
    // 1200 is capped the same way. A negative amount is accepted, so 10 with -3 gives 7.
    for (const Case& c : cases) {
        CAirList list;
        const int slot = list.FindOrAddSlot(m_zero);
        list.AddCount(slot, CAirList::kMoved, c.start);
        list.AddCount(slot, CAirList::kMoved, c.add);
        EXPECT_EQ(list.GetCount(slot, CAirList::kMoved), c.expected) << c.start << " + " << c.add;
    }
    CAirList list;
    Load(list, {{m_zero, 5, 3}});
    // 5 - 8 ends at 0 instead of -3. The four decrements that follow take the moved count from 3
    // to -1.
    list.SubtractCount(0, CAirList::kNotMoved, 8);
    list.DecrementCount(0, CAirList::kMoved);
    list.DecrementCount(0, CAirList::kMoved);
    list.DecrementCount(0, CAirList::kMoved);
    list.DecrementCount(0, CAirList::kMoved);
    EXPECT_EQ(SlotsOf(list)[0], (Slot{m_zero, 0, -1}));
    // An index outside 0 to 8 reads as zero.
    EXPECT_EQ(list.GetCount(-1, CAirList::kBoth), 0);
    EXPECT_EQ(list.GetCount(9, CAirList::kBoth), 0);
}

// The setters write what they are given: they neither cap the count nor require the earlier slots
// to be filled.
TEST_F(AirListTest, ATypedSlotTypeAndCountAreStoredAsGiven) {
    CAirList list(3);
    Load(list, {{m_zero, 5, 3}});
    list.SetSlotType(0, m_rikko);
    list.SetSlotType(2, m_p40);                  // below the capacity, behind an empty slot
    list.SetCount(0, CAirList::kNotMoved, 1200); // no cap, unlike AddCount
    list.SetCount(2, CAirList::kMoved, -4);
    // This call and the next two are expected to change nothing: slot 9 is past the last slot,
    // kBoth names no single count to set, and -1 is no slot.
    list.SetSlotType(9, m_b17);
    list.SetCount(0, CAirList::kBoth, 7);
    list.SetCount(-1, CAirList::kMoved, 7);
    EXPECT_EQ(SlotsOf(list)[0], (Slot{m_rikko, 1200, 3}));
    EXPECT_EQ(SlotsOf(list)[1], (Slot{nullptr, 0, 0}));
    EXPECT_EQ(SlotsOf(list)[2], (Slot{m_p40, 0, -4}));
    // Clearing the type leaves the counts behind, so a null type alone doesn't mean the numbers
    // are zero.
    list.SetSlotType(0, nullptr);
    EXPECT_EQ(SlotsOf(list)[0], (Slot{nullptr, 1200, 3}));
}

// Claiming takes the first empty slot below the capacity and returns -1 once there is none,
// leaving the list as it was.
TEST_F(AirListTest, SlotsAreClaimedOnlyBelowTheCapacity) {
    CAir* const nine[] = {m_zero, m_rikko, m_floatplane, m_pby, m_p40, m_b17, m_dauntless, m_c47, m_sunderland};
    CAirList full;
    for (CAir* type : nine)
        ASSERT_NE(full.FindOrAddSlot(type), -1);
    const std::vector<Slot> before = SlotsOf(full);
    EXPECT_EQ(full.FindOrAddSlot(m_seiran), -1);
    EXPECT_EQ(full.FindSlotOrEmpty(m_seiran), -1);
    EXPECT_EQ(SlotsOf(full), before);
    EXPECT_EQ(full.GetTypeCount(), 9);

    // With capacity 4 the first four types are taken and the other five refused, so slots 4 to 8
    // stay empty although they exist.
    CAirList strike(4);
    for (CAir* type : nine)
        strike.FindOrAddSlot(type);
    EXPECT_EQ(strike.GetTypeCount(), 4);
    for (int slot = 4; slot < CAirList::kMaxSlots; ++slot)
        EXPECT_EQ(strike.GetAir(slot), nullptr) << slot;

    CAirList some;
    Load(some, {{m_zero, 1, 0}, {m_rikko, 1, 0}});
    // For a type not held this gives the index of the first empty slot, here 2 behind zero and
    // rikko; for a held type it gives that type's own slot.
    EXPECT_EQ(some.FindSlotOrEmpty(m_b17), 2);
    EXPECT_EQ(some.GetAir(2), nullptr) << "only asked, not claimed";
    EXPECT_EQ(some.FindSlotOrEmpty(m_rikko), 1);
    // A capacity above the nine existing slots is cut to nine.
    EXPECT_EQ(CAirList(42).m_nCapacity, 9);
}

// The limit counts the held types that share the new type's role, and a type already held gets its
// slot back even when the limit is reached.
TEST_F(AirListTest, PerRoleLimitOnlyAddsToTypesAlreadyHeld) {
    CAirList list;
    Load(list, {{m_zero, 1, 0}, {m_pby, 1, 0}, {m_rikko, 1, 0}});
    // The PBY does not count against the bombers' limit.
    EXPECT_EQ(list.CountTypesOfRole(m_b17), 1);
    // One bomber type, the rikko, is counted. With limit 1 the B17 is refused, the rikko itself
    // still gets slot 2, and with limit 2 the B17 fits and takes slot 3.
    EXPECT_EQ(list.FindOrAddSlotWithinLimit(m_b17, 1), -1);
    EXPECT_EQ(list.FindOrAddSlotWithinLimit(m_rikko, 1), 2);
    EXPECT_EQ(list.FindOrAddSlotWithinLimit(m_b17, 2), 3);
}

// Compacting moves the kept slots forward in their old order. A slot goes when both counts are
// zero; a negative count is not zero, so that slot stays unless clamping comes first.
TEST_F(AirListTest, CompactionDropsEmptyAndZeroSlots) {
    struct Case {
        const char* what;
        std::vector<Slot> before;
        bool clamp;
        std::vector<Slot> after;
    };
    const Case cases[] = {
        {"zero slot first", {{m_zero, 0, 0}, {m_rikko, 3, 0}, {m_p40, 0, 2}}, false, {{m_rikko, 3, 0}, {m_p40, 0, 2}}},
        {"negatives stay", {{m_zero, -2, 0}, {m_rikko, 0, 0}}, false, {{m_zero, -2, 0}}},
        {"negatives clamped", {{m_zero, -2, 0}, {m_rikko, -1, 4}}, true, {{m_rikko, 0, 4}}},
    };
    for (const Case& c : cases) {
        CAirList list;
        for (const Slot& s : c.before) {
            const int slot = list.FindOrAddSlot(const_cast<CAir*>(s.type));
            // Negative starting values are reached by decrementing from zero: -2 takes two calls,
            // and the std::max below then adds 0.
            for (int n = s.notMoved; n < 0; ++n)
                list.DecrementCount(slot, CAirList::kNotMoved);
            list.AddCount(slot, CAirList::kNotMoved, std::max(s.notMoved, 0));
            list.AddCount(slot, CAirList::kMoved, s.moved);
        }
        // Removing a null type must not disturb the list, or the expected slots below would no
        // longer match.
        list.RemoveType(nullptr);
        // Clamping raises negatives to 0 before the empty check: -2/0 becomes 0/0 and is dropped,
        // while -1/4 becomes 0/4 and stays.
        c.clamp ? list.ClampAndCompact() : list.Compact();
        EXPECT_EQ(SlotsOf(list), Padded(c.after)) << c.what;
    }
    CAirList holes;
    Load(holes, {{m_zero, 1, 0}, {m_rikko, 2, 0}, {m_p40, 3, 0}});
    // RemoveType empties slot 0 without closing the gap. GetTypeCount stops at the first empty
    // slot, so it reports 0 until Compact has run.
    holes.RemoveType(m_zero);
    EXPECT_EQ(holes.GetTypeCount(), 0) << "a hole at the front hides the rest until compacted";
    holes.Compact();
    EXPECT_EQ(SlotsOf(holes), Padded({{m_rikko, 2, 0}, {m_p40, 3, 0}}));
}

// Losses come off the moved count first and then the not-moved one; RemoveAircraft starts with the
// count it is told. The first count stops at zero, but the other takes the whole shortfall and can
// go negative.
TEST_F(AirListTest, LossesAndRemovalsTakeTheShortfallFromTheOtherCount) {
    struct Case {
        const char* what;
        int op; // 0 RemoveLosses, 1 RemoveAircraft not moved, 2 RemoveAircraft moved
        int n;
        Slot after;
    };
    // The slot starts at 4 not moved and 2 moved. Losing 5 takes both moved aircraft and 3 others,
    // leaving 1/0; losing 9 needs 7 from the 4, giving -3. A loss of -1 means the whole slot.
    // Removing 7 ready takes 4, then 3 from the 2 moved, giving -1.
    const Case cases[] = {
        {"losses 5 of 4/2", 0, 5, {m_zero, 1, 0}}, {"losses 1 of 4/2", 0, 1, {m_zero, 4, 1}},
        {"losses all", 0, -1, {m_zero, 0, 0}},     {"losses 9 of 4/2", 0, 9, {m_zero, -3, 0}},
        {"remove 6 ready", 1, 6, {m_zero, 0, 0}},  {"remove 7 ready", 1, 7, {m_zero, 0, -1}},
        {"remove 3 moved", 2, 3, {m_zero, 3, 0}},  {"remove 1 ready", 1, 1, {m_zero, 3, 2}},
    };
    for (const Case& c : cases) {
        CAirList list;
        Load(list, {{m_zero, 4, 2}});
        if (c.op == 0) {
            list.RemoveLosses(0, c.n);
        } else {
            // Turns op 1 into count index 0, not moved, and op 2 into index 1, moved.
            list.RemoveAircraft(0, c.op - 1, c.n);
        }
        EXPECT_EQ(SlotsOf(list)[0], c.after) << c.what;
    }
}

// Launch must make exactly one random draw per aircraft after the first, even where failures are
// off or the rate is zero. A different number of draws would shift every later random result, so
// the test replays the sequence and checks the generator's position as well.
TEST_F(AirListTest, LaunchDrawsOncePerAircraftButTheLeader) {
    struct Case {
        const char* what;
        int rate;
        int count;
        int failedIn;
    };
    const Case cases[] = {
        {"one plane", 100, 1, 0}, {"failures off", 100, 10, -1}, {"all but the leader fail", 100, 10, 0},
        {"a third", 33, 12, 0},   {"never fails", 0, 5, 0},
    };
    for (const Case& c : cases) {
        // The rate is a percentage compared with a draw from 0 to 99, so 100 always fails and 0
        // never does.
        m_b17->m_nFailureRate = c.rate;
        CAirList base, failedList;
        Load(base, {{m_b17, 20, 1}});
        SeedRandom(4711);
        int expectedFailed = 0;
        // Starts at 1 because the leader draws nothing. The draw stands left of && on purpose:
        // were the failedIn test first, short-circuiting would skip the draws when failures are
        // off and the sequences would part.
        for (int i = 1; i < c.count; ++i)
            expectedFailed += (RandomBelow(100) < c.rate && c.failedIn != -1);
        // The next number after the expected draws serves as a marker; Launch passes if the
        // generator gives the same one afterwards.
        const int nextAfterDraws = RandomBelow(32768);

        SeedRandom(4711);
        // Both variables are passed in and changed: count comes back as the aircraft that got
        // away, and failed, where -1 on entry switches failures off, as the number that did not.
        int count = c.count, failed = c.failedIn;
        base.Launch(0, count, failed, failedList);
        EXPECT_EQ(RandomBelow(32768), nextAfterDraws) << c.what << ": draws made";
        EXPECT_EQ(failed, expectedFailed) << c.what;
        EXPECT_EQ(count, c.count - expectedFailed) << c.what;
        // The full requested number leaves the not-moved count and the failures return as moved.
        // With 10 asked and 9 failing, 20/1 becomes 10/10.
        EXPECT_EQ(SlotsOf(base)[0], (Slot{m_b17, 20 - c.count, 1 + expectedFailed})) << c.what;
        // Failures also enter the failed list as not moved; without any, no slot is claimed there.
        EXPECT_EQ(SlotsOf(failedList)[0], (Slot{expectedFailed ? m_b17 : nullptr, expectedFailed, 0})) << c.what;
    }
}

// Returning failures skip the 999 cap that AddCount applies, and a failed list without room for
// the type is left as it was.
TEST_F(AirListTest, LaunchAddsFailuresUncappedAndSkipsAFullFailedList) {
    m_b17->m_nFailureRate = 100;
    CAirList base, failedList;
    Load(base, {{m_b17, 30, 990}});
    // Nine other types fill the failed list, so the B17 finds neither its own slot nor an empty
    // one.
    for (CAir* type : {m_zero, m_rikko, m_floatplane, m_pby, m_p40, m_dauntless, m_c47, m_sunderland, m_seiran})
        failedList.FindOrAddSlot(type);
    const std::vector<Slot> fullBefore = SlotsOf(failedList);
    int count = 30, failed = 0;
    base.Launch(0, count, failed, failedList);
    EXPECT_EQ(count, 1);
    // 29 of the 30 fail, since the leader is exempt: 990 + 29 = 1019.
    EXPECT_EQ(SlotsOf(base)[0], (Slot{m_b17, 0, 1019}));
    EXPECT_EQ(SlotsOf(failedList), fullBefore);

    CAirList empty;
    count = 5;
    failed = 0;
    empty.Launch(3, count, failed, failedList);
    EXPECT_EQ(count, 0) << "an empty slot launches nothing";
    EXPECT_EQ(failed, 0);
}

// Checks the tallies against each other on one mixed list of 39 aircraft, 33 not moved and 6
// moved.
TEST_F(AirListTest, RoleKindAndClassTallies) {
    CAirList list;
    Load(list, {{m_zero, 10, 2},
                {m_rikko, 5, 1},
                {m_floatplane, 3, 0},
                {m_pby, 4, 0},
                {m_c47, 2, 2},
                {m_sunderland, 1, 1},
                {m_dauntless, 8, 0}});
    // Starts at -1 to show that CountByRole overwrites the array instead of adding to it.
    int roles[2] = {-1, -1};
    list.CountByRole(roles);
    // Role tallies include seaplanes: fighters are 12 zeros and 3 floatplanes, 15 in total. The
    // fighter and bomber tallies further down leave the seaplanes out, hence 12 and 18, with 9
    // seaplanes apart.
    EXPECT_EQ(roles[0], 15);
    EXPECT_EQ(roles[1], 24);
    EXPECT_EQ(list.CountFighterRole(), 15);
    EXPECT_EQ(list.CountBomberRole(), 24);
    EXPECT_EQ(list.CountFighters(), 12);
    EXPECT_EQ(list.CountBombers(), 18);
    EXPECT_EQ(list.CountSeaplanes(), 9);
    EXPECT_EQ(list.CountAirfieldAircraft(), 30);
    // Leaves out the 4 PBYs from 24, giving 20. The regular bombers also drop the 4 C47s and 2
    // Sunderlands, giving 14.
    EXPECT_EQ(list.CountBombersExceptPby(), 20);
    EXPECT_EQ(list.CountRegularBombers(), 14);
    EXPECT_EQ(list.CountRolesPresent(), 2);
    EXPECT_EQ(list.GetTotal(CAirList::kNotMoved), 33);
    EXPECT_EQ(list.GetTotal(CAirList::kMoved), 6);
    int display[3] = {};
    list.CountForDisplay(display);
    EXPECT_EQ(display[0], 12);
    EXPECT_EQ(display[1], 18);
    EXPECT_EQ(display[2], 9);
    int kinds[11] = {};
    kinds[0] = 100;
    list.CountByKind(kinds, false);
    EXPECT_EQ(kinds[0], 112) << "adds without clear";
    // With the flag set the array is cleared first, so the 112 from the previous call falls back
    // to 12.
    list.CountByKind(kinds, true);
    EXPECT_EQ(kinds[0], 12);
    EXPECT_EQ(kinds[8], 6);
    // The array holds eleven kinds not moved, then the same eleven moved, so kind 10 is found at
    // 10 and 21. It needs no initial values because the call clears it.
    int split[22];
    list.CountByKindSplit(split, true);
    EXPECT_EQ(split[10], 2);
    EXPECT_EQ(split[21], 2);
    EXPECT_EQ(list.GetPbyCount(CAirList::kNotMoved), 4);
    EXPECT_EQ(list.GetB36Count(CAirList::kBoth), 0);
    EXPECT_EQ(list.GetC47ReadyCount(), 2);
    EXPECT_TRUE(list.HasReadyCarrierBombers());
    EXPECT_TRUE(list.HasShipBomberGroup()) << "8 ready carrier bombers";
    // Null entries add nothing: 12 zeros and 4 PBYs make 16.
    CAir* const picked[5] = {m_zero, m_pby, nullptr, nullptr, nullptr};
    EXPECT_EQ(list.CountOfTypes(picked, CAirList::kBoth), 16);

    CAirList fightersOnly;
    // The zero has no aircraft at all, yet the list still reports one role.
    Load(fightersOnly, {{m_zero, 0, 0}, {m_p40, 1, 0}});
    EXPECT_EQ(fightersOnly.CountRolesPresent(), 1);
    fightersOnly.RemoveType(m_zero);
    EXPECT_EQ(fightersOnly.CountRolesPresent(), 0) << "stops at the first empty slot";
}

// Sets up five types with state 1 for old and 2 for new, then searches by state, order, completion
// turn and deletion priority. List slots and array positions differ deliberately, so a mix-up of
// the two would show.
TEST_F(AirListTest, SearchesByModelState) {
    struct Model {
        CAir* type;
        int state;
        int order;
        int completion;
        int deletion;
    };
    const Model models[] = {{m_p40, 1, 1, 30, 5},
                            {m_b17, 2, 2, 10, 3},
                            {m_rikko, 1, 3, 5, 99},
                            {m_dauntless, 1, 4, 200000, 1},
                            {m_zero, 2, 5, 0, 4}};
    for (const Model& m : models) {
        m.type->m_nDevelopment = m.state;
        m.type->m_nDevelopmentOrder = m.order;
        m.type->m_nCompletionTurn = m.completion;
        m.type->m_nPriorityDeletion = m.deletion;
    }
    CAirList list;
    Load(list, {{m_zero, 1, 0}, {m_dauntless, 1, 0}, {m_p40, 1, 0}, {m_rikko, 1, 0}, {m_b17, 1, 0}});
    EXPECT_EQ(list.FindNewModelSlot(5, kAirNationUsa, 0), 4);
    EXPECT_EQ(list.FindNewModelSlot(5, kAirNationBritain, 0), -1);
    // Nation -1 accepts any nation, which lets the navy's zero match.
    EXPECT_EQ(list.FindNewModelSlot(0, -1, 0), 0);
    EXPECT_EQ(list.FindNewModelSlot(0, -1, 1), -1);
    // Among old bombers the rikko completes at 5 and wins; the B17 is new and so not considered.
    EXPECT_EQ(list.FindEarliestOldBomberSlot(), 3) << "200000 is never chosen";
    EXPECT_EQ(list.FindEarliestOldFighterSlot(), 2);
    // array order: zero, rikko, floatplane, pby, p40, b17, dauntless
    EXPECT_EQ(list.FindLatestOldModelSlot(0, m_types), 1);
    EXPECT_EQ(list.FindLatestOldModelSlot(2, m_types), 2);
    // Looks for kind 5 with an order strictly below the given one. The B17 has order 2, so it is
    // found for 3 but not for 2.
    EXPECT_EQ(list.FindLowerOrderOfKind(5, 3), 4);
    EXPECT_EQ(list.FindLowerOrderOfKind(5, 2), -1);
    // Walks down the array from the given type, or from the end for null, and returns the next
    // type that the list holds. From the P40 at index 4 it passes the PBY and floatplane, which
    // are not held, and reaches the rikko at 1.
    EXPECT_EQ(list.FindPreviousType(nullptr, m_types), m_dauntless);
    EXPECT_EQ(list.FindPreviousType(m_dauntless, m_types), m_b17);
    EXPECT_EQ(list.FindPreviousType(m_p40, m_types), m_rikko);
    EXPECT_EQ(list.FindPreviousType(m_rikko, m_types), nullptr) << "index 0 is never returned";

    // Bombers compete for deletion; the rikko's 99 keeps it.
    list.DropLowestPriorityType(m_b17);
    EXPECT_EQ(SlotsOf(list), Padded({{m_zero, 1, 0}, {m_p40, 1, 0}, {m_rikko, 1, 0}, {m_b17, 1, 0}}));
    list.DropLowestPriorityType(m_b17);
    EXPECT_EQ(list.FindSlot(m_b17), -1);
    list.DropLowestPriorityType(m_b17);
    EXPECT_EQ(list.GetTypeCount(), 3) << "nothing below 99 left";
}

// Old models are expected in falling array order: C47 at 7, dauntless 6, B17 5, P40 4.
TEST_F(AirListTest, AlliedSortPutsPatrolBoatsThenNewModelsThenLatestOldOnes) {
    for (CAir* t : {m_p40, m_b17, m_dauntless, m_c47})
        t->m_nDevelopment = kAirStateOldModel;
    CAir* newFighter = Make("P38", kAirNationUsa, 2, kAirRoleFighter, 1);
    newFighter->m_nDevelopment = kAirStateNewModel;
    CAir* spitfire = Make("ｽﾋﾟｯﾄ", kAirNationBritain, 1, kAirRoleFighter, 1);
    spitfire->m_nDevelopment = kAirStateNewModel;
    CAirList list;
    Load(list, {{m_p40, 1, 0},
                {m_b17, 2, 0},
                {newFighter, 3, 0},
                {m_sunderland, 4, 0},
                {m_dauntless, 5, 0},
                {spitfire, 6, 0},
                {m_pby, 7, 0},
                {m_c47, 8, 0}});
    list.SortForAlliedUse(m_types);
    std::vector<const CAir*> order;
    // GetTypeCount stops at the first hole, so a gap left by the sort would shorten this vector
    // and fail the comparison.
    for (int slot = 0; slot < list.GetTypeCount(); ++slot)
        order.push_back(list.GetAir(slot));
    EXPECT_EQ(order,
              (std::vector<const CAir*>{m_pby, m_sunderland, spitfire, newFighter, m_c47, m_dauntless, m_b17, m_p40}));
}

// An old Soviet type is exchanged for the one that follows it in its development line, but only if
// that next type is a new model. Other nations' types are left alone.
TEST_F(AirListTest, SovietOldModelsBecomeTheNextNewModel) {
    // Builds one member of a development line: the shared category ties the types together and the
    // order gives their sequence.
    auto line = [&](const char* name, int order, int state) {
        CAir* t = Make(name, kAirNationSoviet, 1, kAirRoleFighter, 1);
        t->m_nDevelopmentCategory = 23;
        t->m_nDevelopmentOrder = order;
        t->m_nDevelopment = state;
        return t;
    };
    CAir* i16 = line("I16", 0, kAirStateOldModel);
    CAir* yak1 = line("Yak1", 1, kAirStateOldModel);
    CAir* yak9 = line("Yak9", 2, kAirStateNewModel);
    CAirList list;
    Load(list, {{i16, 4, 1}, {yak1, 3, 2}, {m_p40, 1, 0}});
    TraceCapture trace;
    {
        // The trace line is expected while this flag is set, so the upgrade has to run inside the
        // flag's scope.
        const ScopedCheckFlag upgradeTrace(CFUSAAIRPRODUCT);
        list.UpgradeSovietTypes(m_types);
    }
    EXPECT_EQ(SlotsOf(list), Padded({{i16, 4, 1}, {yak9, 3, 2}, {m_p40, 1, 0}})) << "Yak1 is old: I16 stays";
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"Yak1をYak9に変更"}));

    // With Yak1 now new, I16 can move on to it. Its 4 ready aircraft join the 998 already held and
    // the sum is capped at 999; the emptied I16 slot is closed up.
    yak1->m_nDevelopment = kAirStateNewModel;
    CAirList both;
    Load(both, {{yak1, 998, 1}, {i16, 4, 0}, {m_p40, 1, 0}});
    both.UpgradeSovietTypes(m_types);
    EXPECT_EQ(SlotsOf(both), Padded({{yak1, 999, 1}, {m_p40, 1, 0}})) << "the old planes join the held new model";
}

// Points are spent slot by slot to turn moved aircraft back to not moved, at each type's own cost.
// Turn end does the same without a cost, and both stop at 999 ready.
TEST_F(AirListTest, MaintenanceAndTurnEndReadyMovedAircraft) {
    m_zero->m_nMaintenancePoints = 3;
    m_rikko->m_nMaintenancePoints = 5;
    m_p40->m_nMaintenancePoints = 0;
    struct Case {
        int points;
        Slot zero, rikko;
    };
    // With 17 points the zeros take 4 x 3 = 12 and the remaining 5 ready one rikko. With 7, two
    // zeros use 6 and the last point buys nothing. With 100, there would be points for 17 rikkos,
    // but 990 can only grow by 9, so 11 stay moved. The P40 costs 0 and is never restored.
    const Case cases[] = {
        {0, {m_zero, 1, 4}, {m_rikko, 990, 20}},
        {7, {m_zero, 3, 2}, {m_rikko, 990, 20}},
        {17, {m_zero, 5, 0}, {m_rikko, 991, 19}},
        {100, {m_zero, 5, 0}, {m_rikko, 999, 11}},
    };
    for (const Case& c : cases) {
        CAirList list;
        Load(list, {{m_zero, 1, 4}, {m_rikko, 990, 20}, {m_p40, 0, 6}});
        list.RestoreWithMaintenance(c.points);
        EXPECT_EQ(SlotsOf(list), Padded({c.zero, c.rikko, {m_p40, 0, 6}})) << c.points;
    }
    CAirList list;
    Load(list, {{m_zero, 1, 4}, {m_rikko, 990, 20}});
    // Here too 990 + 20 stops at 999 and the other 11 remain moved.
    list.ResetMoved();
    EXPECT_EQ(SlotsOf(list), Padded({{m_zero, 5, 0}, {m_rikko, 999, 11}}));
}

// The swapped forms exchange the two counts on the way: the other list's moved aircraft go to not
// moved and the reverse. A result of 0 means accepted, other values are refusal codes.
TEST_F(AirListTest, ListToListOperations) {
    CAirList base, loaded;
    Load(base, {{m_zero, 10, 5}, {m_rikko, 4, 4}});
    Load(loaded, {{m_zero, 3, 2}, {m_b17, 1, 1}});
    CAirList undo = base;
    // The loaded zeros are 3/2, so 10/5 gains 2 and 3 and becomes 12/8.
    EXPECT_EQ(undo.AddListSwapped(loaded), 0);
    EXPECT_EQ(SlotsOf(undo), Padded({{m_zero, 12, 8}, {m_rikko, 4, 4}, {m_b17, 1, 1}}));
    // Restores the old counts but not the old slots: the B17 keeps a slot with 0/0 until something
    // compacts the list.
    undo.SubtractListSwapped(loaded);
    EXPECT_EQ(SlotsOf(undo), Padded({{m_zero, 10, 5}, {m_rikko, 4, 4}, {m_b17, 0, 0}}));
    // Subtracts count by count without swapping, and claims no slot for the B17, which base does
    // not hold.
    base.SubtractList(loaded);
    EXPECT_EQ(SlotsOf(base), Padded({{m_zero, 7, 3}, {m_rikko, 4, 4}}));

    CAirList narrow(2);
    Load(narrow, {{m_rikko, 1, 0}});
    // The zero fits in the second slot and the B17 does not. The refusal doesn't undo what was
    // already added, so a caller that needs all or nothing has to check for room first, as
    // CheckTypeRoom does below.
    EXPECT_EQ(narrow.AddListSwapped(loaded), CAirList::kRefuseCannotUndoLoading);
    EXPECT_EQ(SlotsOf(narrow), Padded({{m_rikko, 1, 0}, {m_zero, 2, 3}})) << "the earlier type stays added";
    CAirList room(2);
    Load(room, {{m_rikko, 1, 0}});
    EXPECT_EQ(room.CheckTypeRoom(loaded), CAirList::kRefuseTooManyTypes);
    CAirList wide;
    EXPECT_EQ(wide.CheckTypeRoom(loaded), 0);
}

// Takeoff class decides the need: class 0 wants an airfield of at least 40, class 1 at least 80,
// and class 2 no airfield but an anchorage.
TEST_F(AirListTest, AirfieldAndAnchorageRefusals) {
    struct Case {
        std::vector<CAir*> types;
        int scale;
        int anchorage;
        int airfield;
        int seaplanes;
    };
    // The limits are inclusive, so 40 and 80 pass while 39 and 79 fail. At 39 the answer is the
    // below-40 refusal even with the B17 in the first slot.
    const Case cases[] = {
        {{m_floatplane}, 0, 0, 0, CAirList::kRefuseNoAnchorage},
        {{m_floatplane}, 0, 1, 0, 0},
        {{m_floatplane, m_zero}, 39, 1, CAirList::kRefuseAirfieldBelow40, 0},
        {{m_zero}, 40, 0, 0, 0},
        {{m_zero, m_b17}, 79, 0, CAirList::kRefuseAirfieldBelow80, 0},
        {{m_b17, m_zero}, 39, 0, CAirList::kRefuseAirfieldBelow40, 0},
        {{m_b17}, 80, 0, 0, 0},
        {{m_pby}, 10, 1, 0, 0},
    };
    for (const Case& c : cases) {
        CAirList list;
        for (CAir* t : c.types)
            list.FindOrAddSlot(t);
        EXPECT_EQ(list.CheckAirfield(c.scale), c.airfield) << c.types[0]->m_strShortName << " " << c.scale;
        EXPECT_EQ(list.CheckSeaplaneAnchorage(c.anchorage), c.seaplanes) << c.types[0]->m_strShortName;
    }
}

// Transport capacity counts ready aircraft only, 4 x 25 = 100 with the 9 moved ones ignored, while
// the fighter capabilities take both counts.
TEST_F(AirListTest, TransportCapabilitiesAndSpecialFloatplanes) {
    m_c47->m_nTransportCapacity = 25;
    m_zero->m_bHighAltitude = 1;
    m_p40->m_bNightFlight = 1;
    m_p40->m_bHighAltitude = 1;
    m_b17->m_bHighAltitude = 1;
    CAirList list;
    Load(list, {{m_c47, 4, 9}, {m_zero, 6, 1}, {m_p40, 2, 0}, {m_b17, 5, 0}, {m_seiran, 3, 0}});
    EXPECT_EQ(list.GetTransportCapacity(), 100);
    // The starting 1 must be overwritten. High altitude gives 7 zeros and 2 P40s, 9 in all; the
    // B17 has the flag but is no fighter, and the P40 counts in both results.
    int high = 1, night = 0;
    list.CountFighterCapabilities(high, night);
    EXPECT_EQ(high, 9);
    EXPECT_EQ(night, 2);
    EXPECT_EQ(list.GetSpecialFloatplaneCount(), 3);
    struct Case {
        int asked;
        int left;
        int ready;
    };
    for (const Case& c : {Case{2, 0, 1}, Case{5, 2, 0}}) {
        CAirList copy = list;
        int n = c.asked;
        // Reduces n by the aircraft taken and leaves the unmet part in it: asking 5 of 3 takes all
        // three and returns 2.
        copy.TakeSpecialFloatplanes(n);
        EXPECT_EQ(n, c.left);
        EXPECT_EQ(copy.GetSpecialFloatplaneCount(), c.ready);
    }
}

// Groups go in the order fighters, bombers, seaplanes, counting moved and not moved together, and
// a group without aircraft is skipped.
TEST_F(AirListTest, CompositionAndReportTexts) {
    struct Case {
        std::vector<Slot> slots;
        const char* composition;
        const char* line1;
        const char* line2;
    };
    // The two-line form shows the first two groups present, so with three groups the seaplanes are
    // dropped. A missing second group becomes eight spaces, but a missing first one an empty
    // string.
    const Case cases[] = {
        {{{m_zero, 12, 0}, {m_rikko, 0, 9}, {m_floatplane, 3, 0}},
         "戦 ×  12機 爆 ×   9機 水 ×   3機 ",
         "戦× 12機 ",
         "爆×  9機 "},
        {{{m_rikko, 5, 0}, {m_floatplane, 3, 0}}, "爆 ×   5機 水 ×   3機 ", "爆×  5機 ", "水×  3機 "},
        {{{m_floatplane, 100, 0}}, "水 × 100機 ", "水×100機 ", "        "},
        {{}, "", "", "        "},
    };
    for (const Case& c : cases) {
        CAirList list;
        // Load takes an initializer list, which a vector cannot turn into, so the slots go in one
        // by one.
        for (const Slot& s : c.slots)
            Load(list, {s});
        // The text already there must survive, as the composition is appended to it.
        CString text = "前";
        list.FormatComposition(text);
        EXPECT_EQ(text, CString("前") + c.composition);
        CString line1, line2;
        list.FormatCompositionTwoLines(line1, line2);
        EXPECT_EQ(line1, c.line1);
        EXPECT_EQ(line2, c.line2);
    }

    CAirList list;
    Load(list, {{m_zero, 12, 3}, {m_b17, 105, 0}});
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { list.WriteReportLine(ar); });
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("　　　零戦×15機 B17×105機 \r\n"));
    TextLines lines;
    CPoint pos(2, 30);
    // Paints the same text without the line end and moves the position down by 16 for the next
    // line.
    list.PaintReportLine(lines, pos);
    EXPECT_EQ(lines, (TextLines{{CPoint(2, 30), "　　　零戦×15機 B17×105機 "}}));
    EXPECT_EQ(pos, CPoint(2, 46));
    CSize size(20, 5);
    list.MeasureReportLine(size);
    // The width is the larger of the old width and this line's: 6 for the indent, then per type
    // the name, the digits and 3 more, 24 in total. The height grows by 32.
    EXPECT_EQ(size, CSize(6 + (4 + 2 + 3) + (3 + 3 + 3), 37));
    size = CSize(40, 0);
    list.MeasureReportLine(size);
    EXPECT_EQ(size, CSize(40, 32));
    CString total;
    list.FormatTotal(total);
    EXPECT_EQ(total, "120");

    TraceCapture trace;
    list.TraceList(7, 2);
    // Names are right-aligned to 14 columns and counts to 3.
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"          零戦 未 12 済  3", "           B17 未105 済  0"}));
}

// --- records

RecordBytes Ints(std::initializer_list<std::int32_t> values) {
    // Writes through the same archive class as the list, so the expected bytes share its integer
    // size and byte order.
    return WriteRecord([&](CArchive& ar) {
        for (std::int32_t value : values)
            ar << value;
    });
}

// Saving must run the link pass first, to turn type pointers into array indices, and loading must
// run it last, to turn the indices back. The link pass writes no bytes of its own.
TEST_F(AirListTest, RecordRoundTripsThroughTheLinkPass) {
    // This type is not in the array, so it is saved as -1. After loading, its slot has no type but
    // keeps its counts of 1 and 1.
    CAir stranger;
    CAirList list(4);
    Load(list, {{m_rikko, 7, 2}, {&stranger, 1, 1}, {m_p40, 999, -3}});
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        list.SerializeLinks(ar, m_types);
        list.Serialize(ar);
    });
    EXPECT_EQ(bytes,
              Ints({1, 4, 1, 7, 2, -1, 1, 1, 4, 999, -3, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0}));
    CAirList loaded;
    ReadRecord(WithSentinel(bytes), [&](CArchive& ar) {
        loaded.Serialize(ar);
        loaded.SerializeLinks(ar, m_types);
        // Reading the sentinel right after the record shows that loading consumed exactly its own
        // bytes.
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(loaded.m_nCapacity, 4);
    EXPECT_EQ(SlotsOf(loaded), Padded({{m_rikko, 7, 2}, {nullptr, 1, 1}, {m_p40, 999, -3}}));
    EXPECT_EQ(loaded.GetSavedIndex(2), 4);
}

// A failed load must be all or nothing: neither the slots nor the capacity may change, even when
// the error comes after most of the record was read.
TEST_F(AirListTest, DamagedRecordsThrowAndLeaveTheListAlone) {
    const RecordBytes whole =
        Ints({1, 9, 0, 1, 2, 1, 3, 4, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0});
    struct Case {
        const char* what;
        RecordBytes bytes;
    };
    // The second case lacks just two bytes of the ninth slot, so the earlier slots were readable
    // before the throw. Capacities outside the nine slots are refused as well.
    const Case cases[] = {
        {"cut in the header", RecordBytes(whole.begin(), whole.begin() + 6)},
        {"cut in the last slot", RecordBytes(whole.begin(), whole.end() - 2)},
        {"capacity 10", Ints({1, 10, 0, 0, 0})},
        {"negative capacity", Ints({1, -1})},
    };
    for (const Case& c : cases) {
        CAirList list;
        Load(list, {{m_zero, 5, 6}});
        const std::vector<Slot> before = SlotsOf(list);
        ReadRecord(c.bytes, [&](CArchive& ar) { EXPECT_THROW(list.Serialize(ar), CArchiveException) << c.what; });
        EXPECT_EQ(SlotsOf(list), before) << c.what;
        EXPECT_EQ(list.m_nCapacity, 9) << c.what;
    }
}

} // namespace
