// One side of a land battle: durability and defence, shares of the enemy, the attack that turns
// points into hits, the loss band, the dry-run hit count, landing losses, texts and traces.
#include "model/CorpsListBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "platform/Archive.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

// In a battle side the two counts change their meaning: N holds the units still fighting and M the
// ones destroyed. A hit that kills moves one unit from N to M, and B addresses the two together.
constexpr int N = CCorpsList::kNotMoved;
constexpr int M = CCorpsList::kMoved;
constexpr int B = CCorpsList::kBoth;

// What RandomBelow will give for each bound in turn after SeedRandom(seed); the generator is left
// seeded as before, so the code under test draws the same numbers.
std::vector<int> PeekDraws(unsigned seed, std::initializer_list<int> bounds) {
    // The bounds must be listed in the order in which the tested code draws, since each draw
    // advances the generator.
    SeedRandom(seed);
    std::vector<int> draws;
    for (int n : bounds)
        draws.push_back(RandomBelow(n));
    // Callers rely on this second seeding and often run the tested method straight after the peek,
    // without seeding again.
    SeedRandom(seed);
    return draws;
}

// A seed whose draws against bounds end with want.
unsigned SeedEndingIn(std::initializer_list<int> bounds, int want) {
    // The search has no upper limit, so want must be below the last bound or it never ends. On
    // return the generator is already seeded with the seed found.
    for (unsigned seed = 1;; ++seed)
        if (PeekDraws(seed, bounds).back() == want) return seed;
}

// The tests drive one side of a battle directly: Side loads slots and ammunition, SetDurability or
// ResetDurability prepares the chance of surviving, BeginHitCount opens a round, and HitsTaken
// reads back what landed. The durabilities set in the constructor are the ones that later
// expectations quote, such as 50 for attack and 70 for tankA, so changing one breaks those
// numbers.
class CorpsListBattleTest : public ::testing::Test, public CorpsListFixture {
protected:
    CorpsListBattleTest() {
        attack->m_nDurability = 50;
        guard->m_nDurability = 60;
        airborne->m_nDurability = 45;
        tankA->m_nDurability = 70;
        tankB->m_nDurability = 80;
        amphibious->m_bAmphibious = 1;
    }
    // The flag is global and would outlive the test. Clearing it in the destructor also covers a
    // test that a failed ASSERT leaves early.
    ~CorpsListBattleTest() override { CheckFlags[CFLANDBATTLE] = 0; }

    // Ammunition defaults to 0, which suits tests that call the hit methods directly, as these do
    // not ask for any.
    static CCorpsListBattle Side(const std::vector<CorpsSlot>& slots, int ammo = 0) {
        CCorpsListBattle side;
        Load(side, slots);
        side.SetAmmo(ammo);
        return side;
    }
    // Every used slot's durability set to the same value.
    static void SetDurability(CCorpsListBattle& side, int durability) {
        // Empty slots are skipped and keep the durability they had.
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (side.GetCorps(slot)) side.m_nDurability[slot] = durability;
    }
    // Hits taken since BeginHitCount by the troop slots and by the vehicle slots.
    static std::pair<int, int> HitsTaken(const CCorpsListBattle& side) {
        // The counter rises for each hit, whether or not it destroyed a unit, so these sums
        // measure hits and not losses.
        std::pair<int, int> hits{0, 0};
        // The type is checked before IsVehicle is asked, because an unused slot has no type to
        // ask.
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (side.GetCorps(slot))
                (side.GetCorps(slot)->IsVehicle() ? hits.second : hits.first) += side.m_nHits[slot];
        return hits;
    }

    // Being a member initializer, this runs before the constructor body, which then marks the type
    // as amphibious.
    CCorps* amphibious = Make("特二", kCorpsKindArmour, 15);
    TraceCapture m_trace;
};

TEST_F(CorpsListBattleTest, CopyCarriesTheRoundValuesButNotTheHitCounters) {
    const CCorpsListBattle fresh;
    EXPECT_EQ(Contents(fresh), std::vector<CorpsSlot>{});
    EXPECT_EQ(fresh.GetAmmo(), 0);
    EXPECT_EQ(fresh.m_nMorale, 0);
    EXPECT_EQ(fresh.m_nSide, 0);

    CCorpsListBattle source = Side({{attack, 3, 1}, {tankA, 2, 0}}, 40);
    // Durability is filled from the types, 50 and 70, so the copy can be checked against known
    // numbers.
    source.ResetDurability();
    source.m_nMorale = 3;
    source.m_nCommand = 8;
    source.m_nUnitAttack = 11;
    source.m_nTankAttack = 12;
    source.m_nAmmoPeriod = 5;
    source.m_nUnitHitCount = 2;
    source.m_nTankHitCount = 1;
    source.m_nSide = 1;
    source.m_nUnitShare = 60;
    source.m_nTankShare = 40;
    // These three belong to the source's own round and must not travel: hits taken, start counts
    // and m_bJapanContinued.
    source.m_nHits[0] = 5;
    source.m_nStartCount[0] = 3;
    source.m_bJapanContinued = 1;

    CCorpsListBattle copy;
    // Values other than 0 are placed in the target beforehand, so that counters left alone can be
    // told from counters cleared or copied: 9 must survive, neither 0 nor the source's 5.
    copy.m_nHits[0] = 9;
    copy.m_nStartCount[0] = 7;
    EXPECT_EQ(&copy.Copy(source), &copy);
    EXPECT_EQ(Contents(copy), Contents(source));
    EXPECT_EQ(copy.GetAmmo(), 40);
    EXPECT_EQ(copy.m_nDurability[0], 50);
    EXPECT_EQ(copy.m_nDurability[1], 70);
    const int values[] = {copy.m_nMorale,     copy.m_nCommand,      copy.m_nUnitAttack,   copy.m_nTankAttack,
                          copy.m_nAmmoPeriod, copy.m_nUnitHitCount, copy.m_nTankHitCount, copy.m_nSide,
                          copy.m_nUnitShare,  copy.m_nTankShare};
    EXPECT_EQ(std::vector<int>(std::begin(values), std::end(values)),
              (std::vector<int>{3, 8, 11, 12, 5, 2, 1, 1, 60, 40}));
    EXPECT_EQ(copy.m_nHits[0], 9);
    EXPECT_EQ(copy.m_nStartCount[0], 7);
    EXPECT_EQ(copy.m_bJapanContinued, 0);

    // SetFromPlus brings the ammunition along, 17 here. SetFromList, called next, replaces the
    // slots but has no store to bring, so the 17 remains. Each returns the list itself, which
    // allows chaining.
    CCorpsListPlus force;
    Load(force, {{guard, 4, 2}});
    force.SetAmmo(17);
    EXPECT_EQ(&copy.SetFromPlus(force), &copy);
    EXPECT_EQ(Contents(copy), (std::vector<CorpsSlot>{{guard, 4, 2}}));
    EXPECT_EQ(copy.GetAmmo(), 17);
    EXPECT_EQ(&copy.SetFromList(Stack({{tankB, 1, 0}, {militia, 0, 6}})), &copy);
    EXPECT_EQ(Contents(copy), (std::vector<CorpsSlot>{{tankB, 1, 0}, {militia, 0, 6}}));
    EXPECT_EQ(copy.GetAmmo(), 17);
}

TEST_F(CorpsListBattleTest, BattleSidesWriteThePlainForceRecord) {
    CCorpsListBattle side = Side({{tankA, 3, 1}}, 12);
    side.ResetDurability();
    side.m_nMorale = 4;
    CCorpsListPlus force;
    // The plain force gets the slots and ammunition from the side but has no place for durability.
    // Equal bytes then mean that a battle side adds nothing to the record, and a reader of plain
    // forces can read it.
    force.Copy(side);
    // The links go before the body for both objects, as a different order would change the bytes
    // by itself.
    auto bytesOf = [&](CCorpsListPlus& f) {
        return WriteRecord([&](CArchive& ar) {
            f.SerializeLinks(ar, m_types);
            f.Serialize(ar);
        });
    };
    EXPECT_EQ(bytesOf(side), bytesOf(force));
}

TEST_F(CorpsListBattleTest, AdjustedDurabilityStaysWithinTenToNinetyForTroopsOnly) {
    struct Case {
        int typeDurability, modifier, want;
    };
    // The modifier is added first and the limits applied to the sum: 50 + 45 is 95 and becomes 90,
    // 50 - 45 is 5 and becomes 10. A modifier of 0 still limits, so a type with 95 drops to 90 and
    // one with 5 rises to 10.
    const Case cases[] = {
        {50, 45, 90},  {50, 40, 90}, {50, 39, 89}, {50, -45, 10}, {50, -40, 10},
        {50, -39, 11}, {95, 0, 90},  {5, 0, 10},   {50, 0, 50},
    };
    for (const Case& c : cases) {
        guard->m_nDurability = c.typeDurability;
        tankA->m_nDurability = 95;
        CCorpsListBattle side = Side({{guard, 1, 0}, {tankA, 1, 0}});
        side.m_nDurability[2] = 55; // a stale value in an empty slot
        side.ResetDurability();
        EXPECT_EQ(side.m_nDurability[2], 0);
        side.AdjustDurability(c.modifier);
        EXPECT_EQ(side.m_nDurability[0], c.want) << c.typeDurability << " " << c.modifier;
        // A vehicle keeps its 95, above the troops' limit and whatever the modifier.
        EXPECT_EQ(side.m_nDurability[1], 95) << c.modifier;
        // If the limits were applied to unused slots, the 0 here would rise to at least 10.
        EXPECT_EQ(side.m_nDurability[2], 0) << c.modifier;
    }
    // A second adjustment builds on the first.
    guard->m_nDurability = 50;
    // 50 + 30 is 80, less 5 gives 75; the second call starts from the adjusted value, not from the
    // type's own 50.
    CCorpsListBattle side = Side({{guard, 1, 0}});
    side.ResetDurability();
    side.AdjustDurability(30);
    side.AdjustDurability(-5);
    EXPECT_EQ(side.m_nDurability[0], 75);
}

TEST_F(CorpsListBattleTest, DefenceFactorSteps) {
    // The pairs sit on both sides of each threshold, for example 85 gives 66 and 84 gives 50.
    // Below 20 the factor stays at 10, even for a negative durability.
    const std::pair<int, int> steps[] = {
        {100, 100}, {90, 100}, {89, 66}, {85, 66}, {84, 50}, {80, 50}, {79, 33}, {70, 33}, {69, 25}, {60, 25}, {59, 20},
        {50, 20},   {49, 17},  {40, 17}, {39, 14}, {30, 14}, {29, 12}, {20, 12}, {19, 10}, {0, 10},  {-5, 10},
    };
    for (auto [durability, factor] : steps) {
        CCorpsListBattle side = Side({{guard, 1, 0}});
        side.m_nDurability[0] = durability;
        side.m_nDurability[1] = 77; // empty slots are left alone
        // The factor overwrites the durability in the same array, so the call is good for one use
        // per reset: 50 becomes 20, and a second call would read that 20 as a durability and make
        // it 12.
        side.DurabilityToDefence();
        EXPECT_EQ(side.m_nDurability[0], factor) << durability;
        EXPECT_EQ(side.m_nDurability[1], 77);
    }
}

TEST_F(CorpsListBattleTest, UnitAndTankDefenceCountBothCountsTimesTheFactor) {
    // Fighting and destroyed units both count here: attack weighs 3 + 1 = 4 times its factor, and
    // the 4 maintenance units count although none is in N.
    CCorpsListBattle side = Side({{attack, 3, 1},
                                  {guard, 2, 0},
                                  {engineer, 5, 0},
                                  {maintenance, 0, 4},
                                  {militia, 1, 0},
                                  {airborne, 2, 0},
                                  {security, 1, 0},
                                  {tankA, 2, 1}});
    const int factors[] = {10, 12, 14, 17, 20, 25, 33, 50};
    std::copy(std::begin(factors), std::end(factors), side.m_nDurability);
    // The sum is 305 with engineers and maintenance, and 167 when the argument leaves out their 70
    // and 68. Vehicles appear in neither and are asked for separately.
    EXPECT_EQ(side.GetUnitDefence(false), 4 * 10 + 2 * 12 + 5 * 14 + 4 * 17 + 1 * 20 + 2 * 25 + 1 * 33);
    EXPECT_EQ(side.GetUnitDefence(true), 4 * 10 + 2 * 12 + 1 * 20 + 2 * 25 + 1 * 33);
    EXPECT_EQ(side.GetTankDefence(), 3 * 50);

    // A gun carrier of an infantry kind is neither troops nor armour.
    CCorps* carrier = Make("装甲車", kCorpsKindAttack);
    carrier->m_nTankKind = 2;
    CCorpsListBattle other = Side({{carrier, 5, 0}, {tankB, 1, 0}});
    other.m_nDurability[0] = 100;
    other.m_nDurability[1] = 66;
    EXPECT_EQ(other.GetUnitDefence(false), 0);
    EXPECT_EQ(other.GetTankDefence(), 66);
}

TEST_F(CorpsListBattleTest, TargetSharesRoundHalfUpAndScale) {
    struct Case {
        std::vector<CorpsSlot> enemy;
        int k, unitShare, tankShare;
    };
    // With nothing to aim at in the chosen count, both shares are 100, as for vehicles that are
    // all in M when N is asked. One troop unit against 7 vehicles is 12.5 percent, rounded up to
    // 13; the vehicles then get the remaining 87, so the two add up to 100.
    const Case cases[] = {
        {{}, B, 100, 100},
        {{{tankA, 0, 5}}, N, 100, 100},
        {{{attack, 1, 0}, {tankA, 2, 0}}, B, 33, 67},
        {{{attack, 1, 0}, {tankA, 1, 0}}, B, 50, 50},
        {{{attack, 1, 0}, {tankA, 7, 0}}, B, 13, 87},
        {{{attack, 2, 0}, {tankA, 1, 0}}, B, 67, 33},
        {{{attack, 0, 4}, {tankA, 3, 0}}, N, 0, 100},
        {{{attack, 0, 4}, {tankA, 3, 0}}, M, 100, 0},
        {{{attack, 0, 4}, {tankA, 3, 0}}, B, 57, 43},
    };
    for (const Case& c : cases) {
        CCorpsListBattle side;
        side.SetTargetShares(Stack(c.enemy), c.k);
        EXPECT_EQ(side.m_nUnitShare, c.unitShare) << c.enemy.size() << " k " << c.k;
        EXPECT_EQ(side.m_nTankShare, c.tankShare) << c.enemy.size() << " k " << c.k;
    }

    struct Scale {
        int share, v, want;
    };
    // Scaling rounds half up too: 50 percent of 3 is 1.5 and gives 2, 49 percent of 1 gives 0.
    const Scale scales[] = {{50, 3, 2}, {49, 1, 0}, {50, 1, 1}, {100, 7, 7}, {0, 500, 0}, {33, 10, 3}, {67, 10, 7}};
    for (const Scale& s : scales) {
        CCorpsListBattle side;
        side.m_nUnitShare = s.share;
        side.m_nTankShare = s.share;
        EXPECT_EQ(side.ScaleByUnitShare(s.v), s.want) << s.share << " " << s.v;
        EXPECT_EQ(side.ScaleByTankShare(s.v), s.want) << s.share << " " << s.v;
    }
}

TEST_F(CorpsListBattleTest, AttackSpendsTenPointsAHitAndPaysInAmmunition) {
    // Targets of durability 100 are never destroyed, so every hit lands on a full target.
    const std::vector<CorpsSlot> mixed = {{guard, 50, 0}, {tankA, 50, 0}};
    // Points are first scaled by the shares, then ten of them make a hit. Side 0 also pays one
    // round per period points, while side 1 pays nothing.
    struct Case {
        const char* what;
        std::vector<CorpsSlot> target;
        int side, ammo, period, unitAttack, tankAttack, unitShare, tankShare;
        int unitHits, tankHits, ammoLeft;
    };
    // Period 5 makes 4 rounds last for 20 points, hence 2 hits. Points of both kinds feed one
    // ammunition count, so 5 and 5 cost a single round, and with 20 of each and 2 rounds the kinds
    // take turns and score one hit apiece. A store of -1 is not reduced, but -3 is, and 10 rounds
    // bring it to -13.
    const Case cases[] = {
        {"allied, no ammunition needed", mixed, 1, 0, 10, 100, 0, 100, 100, 10, 0, 0},
        {"both kinds, halved by shares", mixed, 1, 0, 10, 100, 100, 50, 50, 5, 5, 0},
        {"shares round", mixed, 1, 0, 10, 100, 100, 33, 67, 3, 6, 0},
        {"japanese, no ammunition", mixed, 0, 0, 10, 100, 0, 100, 100, 0, 0, 0},
        {"no ammunition: nine points need none", mixed, 0, 0, 10, 9, 0, 100, 100, 0, 0, 0},
        {"no ammunition: the tenth point stops before its hit", mixed, 0, 0, 10, 10, 0, 100, 100, 0, 0, 0},
        {"allied: the tenth point hits", mixed, 1, 0, 10, 10, 0, 100, 100, 1, 0, 0},
        {"one round of ammunition", mixed, 0, 1, 10, 100, 0, 100, 100, 1, 0, 0},
        {"three rounds", mixed, 0, 3, 10, 100, 0, 100, 100, 3, 0, 0},
        {"all-out attack spends twice as fast", mixed, 0, 4, 5, 100, 0, 100, 100, 2, 0, 0},
        {"both kinds share the store", mixed, 0, 2, 10, 20, 20, 100, 100, 1, 1, 0},
        {"five points of each kind cost one round", mixed, 0, 3, 10, 5, 5, 100, 100, 0, 0, 2},
        {"plenty", mixed, 0, 50, 10, 100, 0, 100, 100, 10, 0, 40},
        {"unlimited stays unlimited", mixed, 0, -1, 10, 100, 0, 100, 100, 10, 0, -1},
        {"unlimited, all-out", mixed, 0, -1, 5, 60, 60, 100, 100, 6, 6, -1},
        {"a store below zero never runs out", mixed, 0, -3, 10, 100, 0, 100, 100, 10, 0, -13},
        {"no vehicles: tank points dropped", {{guard, 50, 0}}, 1, 0, 10, 30, 50, 100, 100, 3, 0, 0},
        {"no troops: unit points dropped", {{tankA, 50, 0}}, 1, 0, 10, 50, 30, 100, 100, 0, 3, 0},
        {"moved units are not there", {{guard, 0, 50}, {tankA, 50, 0}}, 1, 0, 10, 50, 30, 100, 100, 0, 3, 0},
    };
    // One seeding is enough for the whole table. Each kind has a single slot to hit and nothing is
    // destroyed, so the draws cannot change the counts compared.
    SeedRandom(1);
    for (const Case& c : cases) {
        CCorpsListBattle target = Side(c.target);
        SetDurability(target, 100);
        target.BeginHitCount();
        CCorpsListBattle side;
        side.m_nSide = c.side;
        side.SetAmmo(c.ammo);
        side.m_nAmmoPeriod = c.period;
        side.m_nUnitAttack = c.unitAttack;
        side.m_nTankAttack = c.tankAttack;
        side.m_nUnitShare = c.unitShare;
        side.m_nTankShare = c.tankShare;
        side.Attack(target, false);
        EXPECT_EQ(HitsTaken(target), std::make_pair(c.unitHits, c.tankHits)) << c.what;
        EXPECT_EQ(side.GetAmmo(), c.ammoLeft) << c.what;
        // Points are used up in any case, including those dropped for want of a target or
        // ammunition.
        EXPECT_EQ(side.m_nUnitAttack, 0) << c.what;
        EXPECT_EQ(side.m_nTankAttack, 0) << c.what;
        EXPECT_EQ(Contents(target), c.target) << c.what;
    }
}

TEST_F(CorpsListBattleTest, AttackEndsWhenTheTargetIsWipedOut) {
    CCorpsListBattle target = Side({{guard, 2, 0}, {tankA, 1, 0}});
    // Durability 0 makes the outcome independent of the seed: 100 points would give 10 hits of
    // each kind, but they stop after the 2 guards and the one vehicle.
    SetDurability(target, 0); // every hit destroys
    target.BeginHitCount();
    CCorpsListBattle side;
    side.m_nSide = 1;
    side.m_nUnitAttack = 100;
    side.m_nTankAttack = 100;
    side.m_nUnitShare = 100;
    side.m_nTankShare = 100;
    SeedRandom(3);
    side.Attack(target, false);
    EXPECT_EQ(HitsTaken(target), std::make_pair(2, 1));
    // Wiped out: the loss band leaves the losses alone.
    EXPECT_EQ(Contents(target), (std::vector<CorpsSlot>{{guard, 0, 2}, {tankA, 0, 1}}));
}

TEST_F(CorpsListBattleTest, AHitFallsOnASlotByWeightAndDestroysByDurability) {
    // A hit draws twice: first below n, the weight of the slots that can be hit, then below 100
    // for the unit's fate. A slot weighs its fighting units, so troops give 3 + 5 + 2 = 10, and
    // with airborne doubled 3 + 10 + 2 = 15. The destroyed airborne unit adds no weight.
    struct Case {
        const char* what;
        std::vector<CorpsSlot> slots;
        bool vehicles, airborneDouble;
        int n;
        std::vector<std::pair<int, int>> ranges; // (first r past the slot, slot)
    };
    const std::vector<CorpsSlot> withAirborne = {{attack, 3, 0}, {tankA, 4, 0}, {airborne, 5, 1}, {guard, 2, 0}};
    const Case cases[] = {
        {"troops", withAirborne, false, false, 10, {{3, 0}, {8, 2}, {10, 3}}},
        {"airborne drawn twice", withAirborne, false, true, 15, {{3, 0}, {13, 2}, {15, 3}}},
        {"vehicles", {{attack, 3, 0}, {tankA, 4, 0}, {guard, 2, 0}, {tankB, 2, 0}}, true, false, 6, {{4, 1}, {6, 3}}},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // Peeking leaves the generator seeded for this very seed, so the hit further down sees
            // the same two numbers.
            const std::vector<int> draws = PeekDraws(seed, {c.n, 100});
            int hit = -1;
            // The ranges are cumulative. For troops a draw of 7 is past attack's 3 and below 8, so
            // it hits slot 2, the airborne units; the vehicles in slot 1 take no part.
            for (auto [end, slot] : c.ranges) {
                if (draws[0] < end) {
                    hit = slot;
                    break;
                }
            }
            ASSERT_GE(hit, 0);
            CCorpsListBattle side = Side(c.slots);
            SetDurability(side, 40);
            side.BeginHitCount();
            const std::vector<CorpsSlot> before = Contents(side);
            EXPECT_EQ(c.vehicles ? side.HitTanks() : side.HitUnits(c.airborneDouble), 1);
            std::vector<CorpsSlot> want = before;
            // At durability 40, rolls 0 to 59 destroy, which is 100 less the durability.
            if (draws[1] < 60) {
                --want[hit].notMoved;
                ++want[hit].moved;
            }
            EXPECT_EQ(Contents(side), want) << c.what << " seed " << seed;
            // The hit is counted for the chosen slot even when the unit survives, since
            // LimitLosses later needs the hits and not the kills.
            for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
                EXPECT_EQ(side.m_nHits[slot], slot == hit ? 1 : 0) << c.what << " seed " << seed;
        }
    }
}

TEST_F(CorpsListBattleTest, DurabilityIsTheChanceOfSurvivingAHit) {
    struct Case {
        int durability, roll;
        bool destroyed;
    };
    // The pairs sit on the edge of the rule that a roll below 100 less durability destroys: at 90
    // a roll of 9 kills and 10 does not. Durability 0 falls even to a 99, and 100 withstands a 0.
    const Case cases[] = {{90, 9, true}, {90, 10, false}, {10, 89, true}, {10, 90, false},
                          {0, 99, true}, {100, 0, false}, {50, 49, true}, {50, 50, false}};
    for (const Case& c : cases) {
        CCorpsListBattle side = Side({{guard, 5, 0}});
        side.m_nDurability[0] = c.durability;
        // The first bound is 5 because five guards are in the slot; another count would shift the
        // numbers and spoil the roll.
        SeedRandom(SeedEndingIn({5, 100}, c.roll));
        side.HitUnits(false);
        EXPECT_EQ(Contents(side), (std::vector<CorpsSlot>{{guard, c.destroyed ? 4 : 5, c.destroyed ? 1 : 0}}))
            << c.durability << " " << c.roll;
    }
}

TEST_F(CorpsListBattleTest, NothingToHitDrawsNothing) {
    // The guards and vehicles in M are already destroyed and offer no target, so each side lacks
    // one kind completely.
    const CCorpsListBattle sides[] = {Side({{tankA, 3, 0}, {guard, 0, 4}}), Side({{guard, 3, 0}, {tankA, 0, 2}})};
    CCorpsListBattle noTroops = sides[0];
    CCorpsListBattle noVehicles = sides[1];
    const int firstDraw = PeekDraws(11, {1000})[0];
    EXPECT_EQ(noTroops.HitUnits(true), 0);
    EXPECT_EQ(noVehicles.HitTanks(), 0);
    // The next number is still the first of seed 11, so neither call used the generator. A stray
    // draw would shift each later roll of a seeded battle.
    EXPECT_EQ(RandomBelow(1000), firstDraw);
    EXPECT_EQ(Contents(noTroops), Contents(sides[0]));
    EXPECT_EQ(Contents(noVehicles), Contents(sides[1]));
}

TEST_F(CorpsListBattleTest, HitTracesUnderTheLandBattleFlag) {
    const unsigned seed = SeedEndingIn({5, 100}, 42);
    const int r = PeekDraws(seed, {5})[0];
    CCorpsListBattle quiet = Side({{guard, 5, 0}});
    quiet.m_nDurability[0] = 30;
    // The copy is made before the first hit, so both sides start out alike.
    CCorpsListBattle traced = quiet;
    // No seeding is needed here, as PeekDraws left the generator at seed.
    quiet.HitUnits(false);
    EXPECT_TRUE(m_trace.Lines().empty());

    CheckFlags[CFLANDBATTLE] = 1;
    SeedRandom(seed);
    traced.HitUnits(false);
    // Tracing must not disturb the battle: with the same seed the traced side ends like the quiet
    // one. The roll of 42 is below 100 - 30, so a guard is lost.
    EXPECT_EQ(Contents(traced), Contents(quiet));
    // A side without vehicles still writes its total of 0, but no draw follows.
    CCorpsListBattle empty;
    empty.HitTanks();
    EXPECT_EQ(m_trace.Lines(), (std::vector<std::string>{"  部隊残5", "    乱数" + std::to_string(r),
                                                         "    守備に命中 耐久30 乱数42", "    守備撃破", "  戦車残0"}));
}

TEST_F(CorpsListBattleTest, LossesOfARoundStayInTheirBand) {
    // Expected losses are hits times (100 - durability) percent, rounded half up, and the actual
    // ones are moved into a band around that. The two counts are shifted against each other, so
    // their sum stays the same.
    struct Case {
        const char* what;
        int durability, hits, startCount, fighting, destroyed;
        int wantFighting, wantDestroyed;
    };
    // Ten hits at durability 50 expect 5, with a band of 3 to 6: 9 losses fall to 6 and 3 units
    // return, 1 loss rises to 3. At durability 30 the expectation is 7 and the top 9. The start
    // count caps the top, so 6 losses with 4 at the start become 4.
    const Case cases[] = {
        {"no hits: every loss returns", 50, 0, 10, 7, 3, 10, 0},
        {"inside the band", 50, 10, 10, 5, 5, 5, 5},
        {"above: the surplus returns", 50, 10, 10, 1, 9, 4, 6},
        {"below: more are destroyed", 50, 10, 10, 9, 1, 7, 3},
        {"expectation rounds half up", 50, 3, 10, 10, 0, 9, 1},
        {"the band truncates", 30, 10, 10, 5, 10, 6, 9},
        {"no more than were there", 10, 20, 10, 5, 5, 0, 10},
        {"the top of the band is the start count", 50, 10, 4, 4, 6, 6, 4},
        {"wiped out keeps its losses", 50, 1, 5, 0, 5, 0, 5},
        {"wiped out keeps even losses below the band", 10, 20, 20, 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        CCorpsListBattle side = Side({{guard, c.fighting, c.destroyed}});
        side.m_nDurability[0] = c.durability;
        side.m_nHits[0] = c.hits;
        side.m_nStartCount[0] = c.startCount;
        side.LimitLosses();
        EXPECT_EQ(Contents(side), (std::vector<CorpsSlot>{{guard, c.wantFighting, c.wantDestroyed}})) << c.what;
    }

    CheckFlags[CFLANDBATTLE] = 1;
    // The vehicles are wiped out: their 5 losses exceed the maximum of 1, yet the last line
    // reports that no correction is made. The figures are traced before that decision.
    CCorpsListBattle side = Side({{guard, 1, 9}, {tankA, 0, 5}});
    side.m_nDurability[0] = 50;
    side.m_nHits[0] = 10;
    side.m_nStartCount[0] = 10;
    side.m_nDurability[1] = 50;
    side.m_nHits[1] = 1;
    side.m_nStartCount[1] = 5;
    side.LimitLosses();
    EXPECT_EQ(m_trace.Lines(),
              (std::vector<std::string>{"守備 損害数9 耐久50 命中数10 撃破期待値5 MAX6 MIN3",
                                        "チハ 損害数5 耐久50 命中数1 撃破期待値1 MAX1 MIN0", "全滅のため補正なし"}));
}

TEST_F(CorpsListBattleTest, DryRunCountsHitsWithinTheAmmunition) {
    struct Case {
        int unitAttack, tankAttack, unitShare, tankShare, ammo, period;
        int unitHits, tankHits;
    };
    // Units go first when rounds run short: 3 rounds for 50 and 50 points give 2 and 1. Here a hit
    // takes one round whatever the period, so 2 rounds at period 5 still count 2 hits. Any
    // negative store sets no limit.
    const Case cases[] = {
        {95, 0, 100, 100, -1, 10, 9, 0},  {100, 100, 50, 50, -1, 10, 5, 5},  {100, 0, 100, 100, 0, 10, 0, 0},
        {100, 0, 100, 100, 2, 10, 2, 0},  {50, 50, 100, 100, 3, 10, 2, 1},   {100, 0, 100, 100, 2, 5, 2, 0},
        {200, 0, 100, 100, -1, 5, 20, 0}, {100, 0, 100, 100, -3, 10, 10, 0}, {9, 9, 100, 100, -1, 10, 0, 0},
        {0, 30, 100, 100, 1, 10, 0, 1},
    };
    // Either side: the count always heeds the ammunition it is given.
    for (int sideCode : {0, 1}) {
        for (const Case& c : cases) {
            CCorpsListBattle side;
            side.m_nSide = sideCode;
            side.m_nUnitAttack = c.unitAttack;
            side.m_nTankAttack = c.tankAttack;
            side.m_nUnitShare = c.unitShare;
            side.m_nTankShare = c.tankShare;
            side.SetAmmo(c.ammo);
            side.m_nAmmoPeriod = c.period;
            // Stale counts of 99 show that the call replaces both results, also when the answer is
            // 0.
            side.m_nUnitHitCount = 99;
            side.m_nTankHitCount = 99;
            side.CountHits();
            EXPECT_EQ(std::make_pair(side.m_nUnitHitCount, side.m_nTankHitCount),
                      std::make_pair(c.unitHits, c.tankHits))
                << c.unitAttack << " " << c.tankAttack << " ammo " << c.ammo << " period " << c.period;
            // Unlike Attack, the count spends nothing: points and ammunition must be intact for
            // the real attack afterwards.
            EXPECT_EQ(side.m_nUnitAttack, c.unitAttack);
            EXPECT_EQ(side.m_nTankAttack, c.tankAttack);
            EXPECT_EQ(side.GetAmmo(), c.ammo);
        }
    }
}

TEST_F(CorpsListBattleTest, StartCopyTakesOverTheRoundsLosses) {
    CCorpsListBattle start = Side({{attack, 10, 1}, {tankA, 4, 0}});
    // The slots are deliberately in another order than in the start copy, so losses have to be
    // matched by type and not by slot index.
    CCorpsListBattle side = Side({{tankA, 2, 2}, {attack, 6, 3}, {guard, 5, 0}, {militia, 1, 4}});
    start.AccumulateLosses(side);
    // Attack had 1 loss and takes over 3. Militia were not there at the start and get a new slot
    // with 0 fighting and 4 lost, whereas guards without losses get none.
    EXPECT_EQ(Contents(start), (std::vector<CorpsSlot>{{attack, 10, 4}, {tankA, 4, 2}, {militia, 0, 4}}));
    // The losses are moved, not copied. A second call without new losses would therefore add
    // nothing.
    EXPECT_EQ(Contents(side), (std::vector<CorpsSlot>{{tankA, 2, 0}, {attack, 6, 0}, {guard, 5, 0}, {militia, 1, 0}}));
}

TEST_F(CorpsListBattleTest, LandingDrownsVehiclesButNeverAWholeSlot) {
    const std::vector<CorpsSlot> landing = {{attack, 5, 0}, {tankA, 1, 0}, {amphibious, 6, 0},
                                            {tankB, 40, 0}, {tankC, 0, 3}, {tankD, 2, 0}};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        // The slots roll in order: one shot for tankA, then forty for tankB, then two for tankD.
        SeedRandom(seed);
        // The result is dropped because the slot's last vehicle is kept, but the call has to be
        // made so that the rolls for tankB and tankD begin at the same point.
        RollHits(1, 25);
        const int lostB = RollHits(40, 25);
        // Of two vehicles at most one may be lost, even if both rolls hit.
        const int lostD = std::min(RollHits(2, 25), 1);
        // The generator goes back to the start so that the landing repeats the rolls just
        // predicted. A roll for the amphibious slot would put them out of step.
        SeedRandom(seed);

        CCorpsListBattle side = Side(landing);
        // The list already has 2 drowned tankB, so the new losses must be added to that slot
        // instead of replacing it.
        CCorpsList drowned = Stack({{tankB, 2, 0}});
        side.ApplyLandingLosses(drowned);
        ASSERT_GE(lostB, 5);
        ASSERT_LE(lostB, 15);
        EXPECT_EQ(Contents(side), (std::vector<CorpsSlot>{{attack, 5, 0},
                                                          {tankA, 1, 0},
                                                          {amphibious, 6, 0},
                                                          {tankB, 40 - lostB, 0},
                                                          {tankC, 0, 3},
                                                          {tankD, 2 - lostD, 0}}))
            << seed;
        std::vector<CorpsSlot> wantDrowned = {{tankB, 2 + lostB, 0}};
        // A type without losses gets no slot in the drowned list.
        if (lostD > 0) wantDrowned.push_back({tankD, lostD, 0});
        EXPECT_EQ(Contents(drowned), wantDrowned) << seed;
    }
}

TEST_F(CorpsListBattleTest, TenVehiclesAshoreLoseOneToThree) {
    // The index is the number lost, 0 to 10, which covers whatever a slot of ten could lose.
    std::vector<int> seen(11, 0);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        CCorpsListBattle side = Side({{tankA, 10, 0}, {tankB, 1, 0}});
        CCorpsList drowned;
        side.ApplyLandingLosses(drowned);
        const int lost = 10 - side.GetCount(0, N);
        ASSERT_GE(lost, 1) << seed;
        ASSERT_LE(lost, 3) << seed;
        ++seen[lost];
        // A single vehicle is never lost, whatever the seed.
        EXPECT_EQ(side.GetCount(1, N), 1) << seed;
        EXPECT_EQ(Contents(drowned), (std::vector<CorpsSlot>{{tankA, lost, 0}})) << seed;
    }
    // Over the 200 seeds each of 1, 2 and 3 must turn up, or a constant loss would pass the range
    // check too.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(CorpsListBattleTest, TextsAndTraceList) {
    CCorpsListBattle side = Side({{attack, 3, 2}, {guard, 4, 0}, {tankA, 1, 11}, {militia, 0, 1}}, -1);
    side.ResetDurability();
    // Morale has no floor at 0: lowering it from there gives the -1 expected below.
    side.m_nMorale = 0;
    side.LowerMorale();
    side.m_nUnitAttack = 120;
    side.m_nTankAttack = 45;
    side.m_nUnitHitCount = 12;
    side.m_nTankHitCount = 4;
    side.m_nUnitShare = 73;
    side.m_nTankShare = 27;
    struct Case {
        void (CCorpsListBattle::*format)(CString&) const;
        const char* want;
    };
    const Case cases[] = {
        {&CCorpsListBattle::FormatMorale, "-1"},     {&CCorpsListBattle::FormatUnitAttack, "120"},
        {&CCorpsListBattle::FormatTankAttack, "45"}, {&CCorpsListBattle::FormatUnitHits, "12"},
        {&CCorpsListBattle::FormatTankHits, "4"},    {&CCorpsListBattle::FormatUnitShare, "73%"},
        {&CCorpsListBattle::FormatTankShare, "27%"},
    };
    CString text;
    // One string is reused throughout, so each of these formatters has to replace the old text and
    // not append to it.
    for (const Case& c : cases) {
        (side.*c.format)(text);
        EXPECT_EQ(text, c.want);
    }
    // The slots past the list's four give 0 instead of failing.
    for (auto [slot, want] : {std::pair{0, "50"}, std::pair{2, "70"}, std::pair{5, "0"}, std::pair{8, "0"}}) {
        side.FormatDurability(slot, text);
        EXPECT_EQ(text, want) << slot;
    }

    // Unlike the other formatters, this one appends and keeps what the caller wrote. It lists
    // types with losses, two to a line, so guards are missing and militia begin a second line. No
    // line break follows the last entry.
    text = "前\n";
    side.FormatLosses(text);
    EXPECT_EQ(text, "前\n歩兵     ×  2    チハ     × 11\n民兵     ×  1");

    // The list is traced although this test does not set the land battle flag. Militia show
    // durability 0, and the ammunition line closes the list.
    side.TraceList(5, 2);
    EXPECT_EQ(
        m_trace.Lines(),
        (std::vector<std::string>{"  歩兵            3   2 耐 50", "  守備            4   0 耐 60",
                                  "  チハ            1  11 耐 70", "  民兵            0   1 耐  0", "  弾薬      -1"}));
}

} // namespace
