/*
 * Checks the sea battle rules by setting up small fights in memory and comparing orders, resolved
 * fire, log lines, hit rates and sinkings with expected values. World holds the forces, ships,
 * technology, header and history that the rules work on through pointers, and it also removes sunk
 * ships when the rules ask. ScriptedPlayer stands in for the order dialog. A round runs in a fixed
 * order: Japanese orders, Allied orders, Japanese fire, Allied fire, resolution of each fire,
 * EndRound, then AdvanceRound. Tests either drive that through PlayOut or call single steps, and
 * they set the sunk state by hand because no damage is computed here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "industry/Technology.h"
#include "model/AirBombingInfo.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "naval/SeaBattleRules.h"
#include "naval/ShipFireList.h"
#include "tests/support/Printers.h"

namespace {

// Values for CClass::m_nType. The type decides which block of the battle line a ship stands in and
// which target choice can pick it.
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kDestroyer = 16;
constexpr int kSubmarine = 22;
constexpr int kTransport = 25;

// Indices into the weapon table, as stored in CClass::m_nWeapon. The calibre class at the end of a
// line is also the range at which that gun is ordered: the 20 cm gun of class 11 comes up at range
// 11, in the ninth round of a battle that starts at 19.
constexpr int kGun51 = 0;   // calibre class 19
constexpr int kGun30 = 7;   // 12
constexpr int kGun20 = 8;   // 11
constexpr int kGun14 = 12;  // 8
constexpr int kGun114 = 18; // 5
constexpr int kGun8 = 22;   // 1
constexpr int kTorpedo61 = 25;

// Day and weather arguments for Begin. The two sets overlap in value, so swapping the arguments
// would compile and quietly change the hit rates.
constexpr int kDay = 1;
constexpr int kNight = 0;
constexpr int kFair = 0;
constexpr int kRain = 2;

// One weapon position of a ship. Its place in the list passed to Add becomes the index in the
// class's weapon and count arrays and in the ship's uses, which is how a test later finds the
// remaining uses of a given gun.
struct Slot {
    int weapon;
    int mounts;
    int uses;
};

// The game's ships of a small battle: the array owns them, as the document's does, and the
// remover takes a sunk ship out of it the way the document would.
class World : public IShipRemover {
public:
    World() {
        // Add hands over ships made with plain new, so the array has to own them; nothing else in
        // World deletes them.
        m_ships.m_bOwnsElements = 1;
        m_japanese.m_nSide = kSideJapan;
        m_japanese.SetName("第一艦隊");
        m_allied.m_nSide = kSideAllied;
        m_allied.SetName("TF17");
        // Nothing researched or in service unless a test says so.
        for (auto& group : m_technology.m_Research)
            for (auto& item : group)
                item.m_nRemaining = 10;
        // A fixed mid-1943 date with the year modifier off keeps the side's yearly factor out of
        // the rates. The hit rate cases override both values.
        m_header.m_nTurn = DateToTurn(1943, 6, 1);
        m_header.m_bYearModifier = 0;
    }

    // Builds a class and a ship of that class with equal upper steps, so the ship starts
    // undamaged. The list of slots must not be longer than the weapon arrays of CClass and CShip;
    // positions beyond the list keep their default contents.
    CShip* Add(CTF& force, int type, std::vector<Slot> slots, int upper = 8, const char* name = "艦") {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = upper;
        shipClass->m_nNationality = force.GetSide() == kSideJapan ? 0 : 1;
        for (size_t s = 0; s < slots.size(); ++s) {
            shipClass->m_nWeapon[s] = slots[s].weapon;
            shipClass->m_nCount[s] = slots[s].mounts;
        }
        // The ship is a raw pointer until m_ships takes it over below. Callers get the same
        // pointer back as a borrowed one, good until RemoveShip deletes the ship.
        auto* ship = new CShip;
        ship->m_pClass = shipClass.get();
        ship->m_nAllegiance = force.GetSide();
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = 4;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        // The rules receive the two forces and one array holding the ships of both, so this link
        // is what ties a ship to its force.
        ship->m_pLocation = &force;
        for (size_t s = 0; s < slots.size(); ++s)
            ship->m_nWeaponUses[s] = slots[s].uses;
        m_ships.Add(ship);
        // Moving the unique_ptr, or growing the vector later, does not move the class object
        // itself, so the address already stored in m_pClass stays good.
        m_classes.push_back(std::move(shipClass));
        return ship;
    }

    void RemoveShip(CShip* ship) override {
        // Recorded before the deletion, and afterwards good for comparing addresses only: the
        // object behind it is gone once the next line has run.
        m_removed.push_back(ship);
        m_ships.RemoveAndDelete(ship);
    }

    // The result points into this World, so the World must outlive the rules object that was
    // started with it and must not be copied or moved meanwhile.
    SeaBattleWorld Make() { return {&m_header, &m_technology, &m_history, &m_ships, this}; }

    CShipArray m_ships;
    std::vector<std::unique_ptr<CClass>> m_classes;
    CTF m_japanese;
    CTF m_allied;
    CSinarioHeader m_header;
    CTechnology m_technology;
    CHistoryArray m_history;
    std::vector<const CShip*> m_removed;
};

// The player's answers: OK for every group unless the script says otherwise; every question is
// remembered with the range and the group.
class ScriptedPlayer : public ISeaBattleOrders {
public:
    std::function<bool(CShipFireList&, int range)> answer;
    std::vector<std::pair<int, int>> asked; // range, weapon group
    std::vector<int> longRangeAsked;

    // Returning false cancels the group. The script may also change the fire it is given, for
    // example the target type, the number of targets or the selected mounts, and the rules then
    // use the changed order. The question is noted before the answer is worked out, so cancelled
    // groups show up in the record too.
    bool AskGroupOrder(CShipFireList& fire, const CShipArray&, int, int range, bool longRange) override {
        asked.emplace_back(range, fire.m_nWeaponKey);
        if (longRange) longRangeAsked.push_back(range);
        return answer ? answer(fire, range) : true;
    }
    // Ranges come back in the order asked, with repeats kept, so a group that is offered twice at
    // one range would make a comparison fail.
    std::vector<int> RangesAskedFor(int weapon) const {
        std::vector<int> ranges;
        for (auto [range, w] : asked)
            if (w == weapon) ranges.push_back(range);
        return ranges;
    }
};

// What one round did: its range and the groups whose fire was resolved.
struct RoundRecord {
    // A set, so a group that fires at several targets in a round, or is fired by both sides,
    // counts once.
    int range;
    std::set<int> resolved;
};

// Plays rounds until the battle ends; no hit window runs, so no ship is damaged.
std::vector<RoundRecord> PlayOut(CSeaBattleRules& rules, ScriptedPlayer& player) {
    std::vector<RoundRecord> rounds;
    // The longest battle here has 19 rounds; the cap of 40 makes a battle that fails to end show
    // up as a wrong round count instead of a hang.
    for (int guard = 0; guard < 40; ++guard) {
        RoundRecord record{rules.GetRange(), {}};
        rules.OrderJapaneseFire(player);
        rules.OrderAlliedFire();
        CStringArrayPlus panel;
        // NoExchange means there is nothing to resolve this round, so the Allied salvo and the
        // cursor are skipped. Otherwise both salvoes must be in place before the cursor is reset,
        // since resolution walks through the fire of both. The result of FireAllied is ignored
        // because NoOrders is normal for a side without guns.
        if (rules.FireJapanese(panel) != CSeaBattleRules::Fire::NoExchange) {
            rules.FireAllied(panel);
            rules.ResetFireCursor();
            while (rules.ResolveNextFire(panel))
                record.resolved.insert(rules.GetCurrentFire().weapon);
        }
        rounds.push_back(record);
        // Leaving before AdvanceRound keeps the rules at the range of the final round, which the
        // callers check afterwards.
        if (rules.EndRound(panel) != CSeaBattleRules::RoundEnd::NextRound) break;
        rules.AdvanceRound();
    }
    return rounds;
}

std::vector<std::string> Lines(const CStringArrayPlus& log) {
    std::vector<std::string> lines;
    for (int i = 0; i < log.GetSize(); ++i)
        lines.emplace_back(log.GetAt(i)->GetString());
    return lines;
}

class SeaBattleRulesTest : public ::testing::Test {
protected:
    // A fixed seed makes the random parts of a battle, such as how mounts are shared among
    // targets, come out the same on each run.
    void SetUp() override { SeedRandom(7); }
    World world;
    CSeaBattleRules rules;
    ScriptedPlayer player;
};

// --- rounds and ranges

struct RoundsCase {
    const char* name;
    int battleType;
    int rounds;
    int lastRange;
    bool lightCruiserGunsFire; // the 20 cm guns, calibre class 11
};

// Round i, counted from 0, is fought at range 19 - i. Eight rounds therefore end at 19 - 7 = 12
// and six at 14, both short of the 11 that the 20 cm guns need, so in those pursuits the player is
// never asked about them.
TEST_F(SeaBattleRulesTest, TheRangeClosesByOneEachRoundAndTheBattleEndsAfterItsLastRound) {
    const RoundsCase cases[] = {
        {"an encounter battle runs from range 19 to 1", 0, 19, 1, true},
        {"a pursuit of 8 rounds ends after range 12", 1, 8, 12, false},
        {"the shortest pursuit", 1, 6, 14, false},
    };
    for (const RoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.Add(w.m_japanese, kHeavyCruiser, {{kGun20, 10, 99}});
        w.Add(w.m_allied, kHeavyCruiser, {{kGun20, 9, 99}});
        CSeaBattleRules r;
        ScriptedPlayer p;
        r.Begin(w.Make(), &w.m_japanese, &w.m_allied, c.battleType, c.rounds, kDay, kFair);
        const auto played = PlayOut(r, p);
        ASSERT_EQ(static_cast<int>(played.size()), c.rounds);
        for (size_t i = 0; i < played.size(); ++i)
            EXPECT_EQ(played[i].range, 19 - static_cast<int>(i));
        EXPECT_EQ(r.GetRange(), c.lastRange);
        EXPECT_EQ(r.GetPhase(), CSeaBattleRules::kPhaseLastRound);
        EXPECT_EQ(p.RangesAskedFor(kGun20), c.lightCruiserGunsFire ? std::vector<int>{11} : std::vector<int>{});
        // The size is tested first so that the shorter pursuits never index played[8], the round
        // at range 11.
        EXPECT_EQ(played.size() >= 9 && played[8].resolved.count(kGun20) == 1, c.lightCruiserGunsFire);
    }
}

TEST_F(SeaBattleRulesTest, TheLastRoundEndsWithItsTwoLines) {
    world.Add(world.m_japanese, kDestroyer, {});
    world.Add(world.m_allied, kDestroyer, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 1, 6, kDay, kFair);
    CStringArrayPlus panel;
    // Five rounds end with NextRound and the sixth with LastRound. The same panel is used
    // throughout, so the two expected lines also show that the earlier rounds wrote nothing to it.
    // With ships left on both sides there is no list of annihilated forces.
    for (int round = 1; round < 6; ++round) {
        ASSERT_EQ(rules.EndRound(panel), CSeaBattleRules::RoundEnd::NextRound) << round;
        rules.AdvanceRound();
    }
    EXPECT_EQ(rules.EndRound(panel), CSeaBattleRules::RoundEnd::LastRound);
    EXPECT_EQ(Lines(panel), (std::vector<std::string>{"最終ラウンド終了", "海戦終了"}));
    EXPECT_EQ(rules.MakeAnnihilatedList(), nullptr);
}

// --- the night

TEST_F(SeaBattleRulesTest, AtNightOnlyRanges12_8And1SeeFireAndTheOtherNightOrdersSpendTheirUses) {
    // One gun from each of the calibre classes 12, 8, 5 and 1, so each is ordered at its own
    // range. The Allied ships carry no weapons, so whatever is resolved must come from the
    // Japanese side.
    CShip* gunship =
        world.Add(world.m_japanese, kBattleship, {{kGun30, 4, 20}, {kGun14, 6, 20}, {kGun114, 4, 20}, {kGun8, 2, 20}});
    world.Add(world.m_japanese, kDestroyer, {{kTorpedo61, 8, 2}});
    world.Add(world.m_allied, kBattleship, {}, 12);
    world.Add(world.m_allied, kHeavyCruiser, {}, 8);
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kNight, kFair);
    const auto played = PlayOut(rules, player);

    std::map<int, std::set<int>> firedAt;
    for (const RoundRecord& r : played)
        if (!r.resolved.empty()) firedAt[r.range] = r.resolved;
    const std::map<int, std::set<int>> expected = {
        {12, {kGun30}},
        {8, {kGun14, kTorpedo61}},
        {1, {kGun8}},
    };
    EXPECT_EQ(firedAt, expected);
    // The 11.4 cm guns were ordered at range 5 and lost a use without firing.
    EXPECT_EQ(player.RangesAskedFor(kGun114), std::vector<int>{5});
    // Index 2 is the 11.4 cm gun, third in the list above; it started with 20 uses. The order
    // itself costs the use, whether or not the night lets the gun fire.
    EXPECT_EQ(gunship->m_nWeaponUses[2], 19);
    // The 61 cm torpedoes reach out only at range 8 by night, and once.
    EXPECT_EQ(player.RangesAskedFor(kTorpedo61), std::vector<int>{8});
    EXPECT_EQ(player.longRangeAsked, std::vector<int>{8});
}

// --- the long torpedo

struct LongTorpedoCase {
    const char* name;
    std::set<int> cancelledAt;
    std::vector<int> asked;
    int resolvedAt; // -1 none
};

// Ranges 8 to 5 are long range for this torpedo and 4 is its own. The ship has 4 uses, so in the
// first case it is the spent long torpedo, not a lack of ammunition, that stops further questions
// after the salvo at range 8.
TEST_F(SeaBattleRulesTest, TheLongTorpedoIsOrderedUntilOneSalvoHasGoneAndNeverAgain) {
    const LongTorpedoCase cases[] = {
        {"fired at the first long range", {}, {8}, 8},
        {"held back once", {8}, {8, 7}, 7},
        {"held back at every long range, it fires at its own range", {8, 7, 6, 5}, {8, 7, 6, 5, 4}, 4},
        {"held back throughout", {8, 7, 6, 5, 4}, {8, 7, 6, 5, 4}, -1},
    };
    for (const LongTorpedoCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.Add(w.m_japanese, kDestroyer, {{kTorpedo61, 8, 4}});
        w.Add(w.m_allied, kHeavyCruiser, {});
        CSeaBattleRules r;
        ScriptedPlayer p;
        p.answer = [&](CShipFireList& fire, int range) {
            return !(fire.m_nWeaponKey == kTorpedo61 && c.cancelledAt.count(range));
        };
        r.Begin(w.Make(), &w.m_japanese, &w.m_allied, 0, 19, kDay, kFair);
        const auto played = PlayOut(r, p);
        EXPECT_EQ(p.RangesAskedFor(kTorpedo61), c.asked);
        // A list and not a single value, so a second salvo at another range would appear as an
        // extra entry and fail the comparison.
        std::vector<int> resolved;
        for (const RoundRecord& round : played)
            if (round.resolved.count(kTorpedo61)) resolved.push_back(round.range);
        EXPECT_EQ(resolved, c.resolvedAt < 0 ? std::vector<int>{} : std::vector<int>{c.resolvedAt});
        // Only a salvo beyond range 4 spends the long torpedo.
        EXPECT_EQ(r.IsLongTorpedoUsed(), c.resolvedAt > 4);
    }
}

// --- hit rates

struct RateCase {
    const char* name;
    int attackerSide;
    int weapon;
    int range;
    int day;
    int weather;
    bool yearModifier;
    int year;
    // Pairs index the research table of the side. Japanese items count as researched when
    // m_nRemaining is 0, Allied ones when m_bDone is set, which is why the two lists are applied
    // differently below.
    std::vector<std::pair<int, int>> japaneseResearched; // group, item
    std::vector<std::pair<int, int>> alliedDone;
    int rate;
    std::vector<std::string> lines; // after the first line
};

TEST_F(SeaBattleRulesTest, TheHitRateMultipliesItsCausesRoundsHalfUpAndLogsEach) {
    const RateCase cases[] = {
        {"a night salvo in rain with three radars: 30.7 is 31",
         0,
         kGun30,
         12,
         kNight,
         kRain,
         true,
         1942,
         {{2, 1}, {2, 2}, {2, 5}},
         {},
         31,
         {"砲撃基本命中率50%", "日本軍砲撃修正1.1倍", "２２号電波探信儀修正 1.1倍", "逆探修正 1.1倍",
          "２４号電波探信儀修正 1.1倍", "夜戦修正 0.7倍", "悪天候修正 0.6倍", "最終命中率 31%"}},
        {"radars do not count by day",
         0,
         kGun30,
         12,
         kDay,
         kFair,
         false,
         1943,
         {{2, 1}, {2, 2}, {2, 5}},
         {},
         50,
         {"砲撃基本命中率50%", "最終命中率 50%"}},
        {"Allied guns at night with the Mk 8 radar, 1944: 50 x 1.1 x 1.1 x 0.6 = 36.3",
         1,
         kGun30,
         12,
         kNight,
         kFair,
         true,
         1944,
         {},
         {{2, 1}},
         36,
         {"砲撃基本命中率50%", "連合軍砲撃修正1.1倍", "ＭＫ８大型レーダー修正 1.1倍", "夜戦修正 0.6倍",
          "最終命中率 36%"}},
        {"Allied guided torpedoes by day, 1942: 8 x 0.8 x 1.5 = 9.6",
         1,
         26,
         2,
         kDay,
         kFair,
         true,
         1942,
         {},
         {{2, 5}},
         10,
         {"雷撃基本命中率8%", "連合軍雷撃修正0.8倍", "誘導魚雷修正 1.5倍", "最終命中率 10%"}},
        {"the long torpedo at range 6 by day in snow: 8 x 1.2 x 0.6 x 0.6 = 3.5",
         0,
         kTorpedo61,
         6,
         kDay,
         4,
         true,
         1942,
         {},
         {},
         3,
         {"雷撃基本命中率8%", "日本軍雷撃修正1.2倍", "遠距離雷撃修正 0.6倍", "悪天候修正 0.6倍", "最終命中率 3%"}},
        {"a night long torpedo takes the last cut: 8 x 0.2 x 0.7 = 1.1",
         0,
         kTorpedo61,
         8,
         kNight,
         kFair,
         false,
         1943,
         {},
         {},
         1,
         {"雷撃基本命中率8%", "遠距離雷撃修正 0.2倍", "夜戦修正 0.7倍", "最終命中率 1%"}},
        {"the 61 cm torpedo at its own range has no cut",
         0,
         kTorpedo61,
         4,
         kDay,
         kFair,
         false,
         1943,
         {{2, 4}},
         {},
         12,
         {"雷撃基本命中率8%", "誘導魚雷修正 1.5倍", "最終命中率 12%"}},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.m_header.m_bYearModifier = c.yearModifier ? 1 : 0;
        w.m_header.m_nTurn = DateToTurn(c.year, 6, 1);
        for (auto [g, i] : c.japaneseResearched)
            w.m_technology.m_Research[g][i].m_nRemaining = 0;
        for (auto [g, i] : c.alliedDone)
            w.m_technology.m_Allied[g][i].m_bDone = 1;
        CTF& targetSide = c.attackerSide == 0 ? w.m_allied : w.m_japanese;
        CShip* target = w.Add(targetSide, kHeavyCruiser, {}, 8, "那智");
        // The attacker needs no weapon slots, because ComputeHitRate is told the weapon directly;
        // the destroyer is there so that both sides have a ship.
        w.Add(c.attackerSide == 0 ? w.m_japanese : w.m_allied, kDestroyer, {});
        CSeaBattleRules r;
        r.Begin(w.Make(), &w.m_japanese, &w.m_allied, 0, 19, c.day, c.weather);
        // Range has no setter here and starts at 19, so it is brought down one round at a time: 13
        // calls for range 6.
        for (int i = 19; i > c.range; --i)
            r.AdvanceRound();
        CStringArrayPlus log;
        EXPECT_EQ(r.ComputeHitRate(*target, c.weapon, 12, log), c.rate);
        auto lines = Lines(log);
        // Erasing from an empty vector is undefined, so the test has to stop here if nothing was
        // logged. The dropped first line has its own test below.
        ASSERT_FALSE(lines.empty());
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(SeaBattleRulesTest, TheFirstLineNamesRoundsAndTargetAGunWithItsShells) {
    CShip* target = world.Add(world.m_allied, kHeavyCruiser, {}, 8, "ﾋｭｰｽﾄﾝ");
    world.Add(world.m_japanese, kDestroyer, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    CStringArrayPlus gun;
    CStringArrayPlus torpedo;
    rules.ComputeHitRate(*target, kGun20, 9, gun);
    rules.ComputeHitRate(*target, 26, 4, torpedo);
    EXPECT_EQ(Lines(gun).front(), "20cm砲弾9発⇒重巡ﾋｭｰｽﾄﾝ");
    EXPECT_EQ(Lines(torpedo).front(), "53cm発射管4発⇒重巡ﾋｭｰｽﾄﾝ");
}

// --- salvoes

TEST_F(SeaBattleRulesTest, ASalvoIsAnnouncedAndItsMountsAreSpreadOverTheTargets) {
    world.Add(world.m_japanese, kBattleship, {{kGun51, 9, 10}});
    for (int i = 0; i < 3; ++i)
        world.Add(world.m_allied, kBattleship, {});
    // The script aims at battleships and asks for three targets, matching the three Allied ships,
    // so the nine mounts must be split.
    player.answer = [](CShipFireList& fire, int) {
        fire.m_nTargetType = kGunTargetBattleships;
        fire.m_nTargetCount = 3;
        return true;
    };
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    rules.OrderJapaneseFire(player);
    rules.OrderAlliedFire();
    CStringArrayPlus panel;
    ASSERT_EQ(rules.FireJapanese(panel), CSeaBattleRules::Fire::Announced);
    EXPECT_EQ(Lines(panel), (std::vector<std::string>{"日本軍", "51cm砲 × 9門発射！"}));
    EXPECT_EQ(rules.GetPhase(), CSeaBattleRules::kPhaseJapaneseSalvo);
    EXPECT_EQ(rules.GetDisplayWeapon(), kGun51);
    const CShipTargetList& list = rules.GetTargetList();
    ASSERT_EQ(list.GetTargetCount(), 3);
    int total = 0;
    for (int t = 0; t < 3; ++t) {
        // An even split of 9 mounts over 3 targets is 3 each, and half of that rounded down is 1.
        // The exact shares are random, so the test checks this floor and the total.
        const int share = list.GetFire(t)->GetCount(0);
        EXPECT_GE(share, 1) << "each target takes at least its even half share";
        total += share;
    }
    EXPECT_EQ(total, 9);
    EXPECT_EQ(rules.GetOrders(0).GetSize(), 0) << "the orders are spent";
    EXPECT_EQ(rules.FireAllied(panel), CSeaBattleRules::Fire::NoOrders) << "the Allied battleships carry no guns";
}

TEST_F(SeaBattleRulesTest, TheSalvoPictureIsTheLastTorpedoGroupElseTheHeaviestGun) {
    world.Add(world.m_japanese, kHeavyCruiser, {{kGun14, 4, 9}, {kTorpedo61, 8, 2}, {26, 4, 2}, {kGun114, 2, 9}});
    world.Add(world.m_allied, kHeavyCruiser, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    // Eleven rounds take the range from 19 to 8, where both the 14 cm gun and the long 61 cm
    // torpedo are offered.
    for (int range = 19; range > 8; --range)
        rules.AdvanceRound();
    rules.OrderJapaneseFire(player);
    CStringArrayPlus panel;
    ASSERT_EQ(rules.FireJapanese(panel), CSeaBattleRules::Fire::Announced);
    EXPECT_EQ(rules.GetDisplayWeapon(), kTorpedo61);

    CSeaBattleRules guns;
    guns.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    for (int range = 19; range > 8; --range)
        guns.AdvanceRound();
    // Refusing the 61 cm group leaves guns alone in the salvo. The second rules object starts its
    // own battle on the same world, so the first battle's long torpedo does not carry over.
    player.answer = [](CShipFireList& fire, int) { return fire.m_nWeaponKey != kTorpedo61; };
    guns.OrderJapaneseFire(player);
    ASSERT_EQ(guns.FireJapanese(panel), CSeaBattleRules::Fire::Announced);
    EXPECT_EQ(guns.GetDisplayWeapon(), kGun14);
}

TEST_F(SeaBattleRulesTest, ACancelledGroupOrOneWithoutMountsIsDroppedAndKeepsItsUses) {
    CShip* ship = world.Add(world.m_japanese, kBattleship, {{kGun51, 9, 10}});
    world.Add(world.m_allied, kBattleship, {});
    const std::pair<const char*, std::function<bool(CShipFireList&, int)>> answers[] = {
        {"cancel", [](CShipFireList&, int) { return false; }},
        {"every mount deselected",
         [](CShipFireList& fire, int) {
             // The answer is still OK, but with no mount left the order is empty and is dropped
             // just like a cancelled one. Since neither case spends a use, one ship with 10 uses
             // serves both.
             fire.DeselectAll();
             return true;
         }},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        player.answer = answer;
        rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
        rules.OrderJapaneseFire(player);
        EXPECT_EQ(rules.GetOrders(0).GetSize(), 0);
        EXPECT_EQ(ship->m_nWeaponUses[0], 10);
    }
}

// --- sinkings and the end

TEST_F(SeaBattleRulesTest, ASunkShipLeavesItsLineAndTheGameAndIsRecordedWithItsCause) {
    // AfterDamage writes the sunk ship into the open history entry, so an entry has to exist
    // before the first sinking.
    world.m_history.AddEntry(CHistory::kSeaBattle, &world.m_japanese);
    CShip* battleship = world.Add(world.m_allied, kBattleship, {}, 12, "ｱﾘｿﾞﾅ");
    CShip* cruiser = world.Add(world.m_allied, kHeavyCruiser, {}, 8, "ｼｶｺﾞ");
    world.Add(world.m_allied, kDestroyer, {}, 4);
    world.Add(world.m_japanese, kBattleship, {{kGun51, 9, 10}});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    ASSERT_EQ(rules.GetLine(1).GetAtOrNull(0), battleship);
    ASSERT_EQ(rules.GetLine(1).GetAtOrNull(1), cruiser);

    struct Sinking {
        CShip* ship;
        int weapon;
        int cause;
    };
    const int counterBefore = world.m_header.m_nSinkCounter;
    // The battleship goes to a torpedo, the cruiser to gunfire.
    for (Sinking s : {Sinking{battleship, 26, 3}, Sinking{cruiser, kGun51, 5}}) {
        // The state is what AfterDamage goes by. The call removes and deletes the ship, so after
        // it the pointer may only be compared, never followed.
        s.ship->m_nState = kShipStateSunk;
        rules.AfterDamage(s.ship, s.weapon);
        const CDeadShipArray& dead = *world.m_history.GetOpenEntry()->m_pDeadShips;
        EXPECT_EQ(dead.GetAtOrNull(dead.GetSize() - 1)->m_nCause, s.cause);
    }
    EXPECT_EQ(world.m_header.m_nSinkCounter, counterBefore + 1) << "only carriers and battleships count";
    EXPECT_EQ(world.m_removed, (std::vector<const CShip*>{battleship, cruiser}));
    EXPECT_EQ(rules.GetLine(1).GetAtOrNull(0), nullptr) << "the position stays empty";
    EXPECT_EQ(rules.GetLine(1).GetAtOrNull(1), nullptr);
    EXPECT_NE(rules.GetLine(1).GetAtOrNull(20), nullptr) << "the destroyer keeps its place";
    EXPECT_EQ(CSeaBattleRules::CountShips(rules.GetShips(1)), 1);
}

TEST_F(SeaBattleRulesTest, AShipSunkByOneGroupTakesNoMoreFireFromTheNext) {
    // The destroyer keeps the Allied side in the battle after the sinking, while the order aims at
    // battleships only, so the second group ends up without a target.
    CShip* target = world.Add(world.m_allied, kBattleship, {}, 12);
    world.Add(world.m_allied, kDestroyer, {}, 4);
    // The 14 cm and the 13.3 cm guns are two groups of one calibre class.
    world.Add(world.m_japanese, kHeavyCruiser, {{kGun14, 4, 10}, {13, 4, 10}});
    player.answer = [](CShipFireList& fire, int) {
        fire.m_nTargetType = kGunTargetBattleships;
        fire.m_nTargetCount = 1;
        return true;
    };
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    for (int range = 19; range > 8; --range)
        rules.AdvanceRound();
    rules.OrderJapaneseFire(player);
    // Two groups are required here; with one, the final ResolveNextFire would return false even if
    // the sunk ship had stayed in the target list.
    ASSERT_EQ(rules.GetOrders(0).GetSize(), 2);
    CStringArrayPlus log;
    ASSERT_EQ(rules.FireJapanese(log), CSeaBattleRules::Fire::Announced);
    rules.ResetFireCursor();
    ASSERT_TRUE(rules.ResolveNextFire(log));
    ASSERT_EQ(rules.GetCurrentFire().target, target);
    target->m_nState = kShipStateSunk;
    rules.AfterDamage(target, rules.GetCurrentFire().weapon);
    EXPECT_FALSE(rules.ResolveNextFire(log)) << "the sunk battleship was the only target";
    EXPECT_EQ(rules.GetTargetList().GetTargetCount(), 0);
}

TEST_F(SeaBattleRulesTest, ADamagedShipThatStaysAfloatChangesNothing) {
    CShip* cruiser = world.Add(world.m_allied, kHeavyCruiser, {});
    world.Add(world.m_japanese, kDestroyer, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    // One upper step of 8 is left, but the state is not sunk, so neither the removal nor the ship
    // count may change.
    cruiser->m_nUpperSteps = 1;
    rules.AfterDamage(cruiser, kGun51);
    EXPECT_TRUE(world.m_removed.empty());
    EXPECT_EQ(CSeaBattleRules::CountShips(rules.GetShips(1)), 1);
}

TEST_F(SeaBattleRulesTest, AReinforcementFleetThatLosesItsLastTransportMarksItsDestination) {
    CBase target;
    world.m_allied.m_nMoveMode = 9;
    world.m_allied.m_pTarget = &target;
    CShip* first = world.Add(world.m_allied, kTransport, {});
    CShip* second = world.Add(world.m_allied, kTransport, {});
    world.Add(world.m_allied, kDestroyer, {});
    world.Add(world.m_japanese, kDestroyer, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    // Two destinations are needed to see the effect, since moving a lone entry to the end changes
    // nothing. The target starts at index 0, stays there after the first transport sinks and is at
    // index 1 after the second. The destroyer is still afloat, so losing the transports is enough.
    CObArray points;
    points.Add(&target);
    CBase other;
    points.Add(&other);
    first->m_nState = kShipStateSunk;
    rules.AfterDamage(first, kGun51);
    world.m_header.MoveLostConvoyTargetsLast(points);
    EXPECT_EQ(points.GetAt(0), &target) << "one transport is left";
    second->m_nState = kShipStateSunk;
    rules.AfterDamage(second, kGun51);
    world.m_header.MoveLostConvoyTargetsLast(points);
    EXPECT_EQ(points.GetAt(1), &target) << "the last transport is gone";
}

struct EndCase {
    const char* name;
    bool japaneseSunk;
    bool alliedSunk;
    const char* line;
};

// The battle is in its first of 19 rounds, so the end can only come from the losses. EndRound
// reports it, after the sinkings have been handled.
TEST_F(SeaBattleRulesTest, ASideWithoutShipsEndsTheBattleAndItsForceIsHandedBack) {
    const EndCase cases[] = {
        {"the Japanese fleet", true, false, "日本軍全滅！海戦終了"},
        {"the Allied fleet", false, true, "連合軍全滅！海戦終了"},
        {"both in the same round", true, true, "両軍全滅！海戦終了"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        CShip* japanese = w.Add(w.m_japanese, kDestroyer, {});
        CShip* allied = w.Add(w.m_allied, kDestroyer, {});
        CSeaBattleRules r;
        r.Begin(w.Make(), &w.m_japanese, &w.m_allied, 0, 19, kDay, kFair);
        if (c.japaneseSunk) {
            japanese->m_nState = kShipStateSunk;
            r.AfterDamage(japanese, kGun51);
        }
        if (c.alliedSunk) {
            allied->m_nState = kShipStateSunk;
            r.AfterDamage(allied, kGun51);
        }
        CStringArrayPlus panel;
        EXPECT_EQ(r.EndRound(panel), CSeaBattleRules::RoundEnd::Annihilated);
        EXPECT_EQ(Lines(panel), std::vector<std::string>{c.line});
        EXPECT_EQ(r.GetPhase(), CSeaBattleRules::kPhaseAnnihilated);
        // The caller owns the returned list. It holds the beaten forces, not their ships, with the
        // Japanese force first when both are lost.
        std::unique_ptr<CBasePointArray> lost(r.MakeAnnihilatedList());
        ASSERT_NE(lost, nullptr);
        std::vector<CBasePoint*> forces;
        for (int i = 0; i < lost->GetSize(); ++i)
            forces.push_back(lost->GetAtOrNull(i));
        std::vector<CBasePoint*> expected;
        if (c.japaneseSunk) expected.push_back(&w.m_japanese);
        if (c.alliedSunk) expected.push_back(&w.m_allied);
        EXPECT_EQ(forces, expected);
    }
}

// --- the lines and the history

TEST_F(SeaBattleRulesTest, TheLinesHoldLargeSmallAndMerchantShipsStrongestFirstAndNoSubmarine) {
    // Added weaker first, 8 steps before 14, so the order of the line must come from sorting. Its
    // 60 positions start a new block at 0 for large ships, 20 for small ones and 40 for merchants,
    // and unused positions are null. The submarine is in the ship list, hence the count of 5, but
    // has no position.
    CShip* cruiser = world.Add(world.m_japanese, kHeavyCruiser, {}, 8);
    CShip* battleship = world.Add(world.m_japanese, kBattleship, {}, 14);
    CShip* destroyer = world.Add(world.m_japanese, kDestroyer, {}, 3);
    CShip* submarine = world.Add(world.m_japanese, kSubmarine, {}, 2);
    CShip* transport = world.Add(world.m_japanese, kTransport, {}, 2);
    world.Add(world.m_allied, kDestroyer, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    const CShipArray& line = rules.GetLine(0);
    ASSERT_EQ(line.GetSize(), 60);
    EXPECT_EQ(line.GetAtOrNull(0), battleship);
    EXPECT_EQ(line.GetAtOrNull(1), cruiser);
    EXPECT_EQ(line.GetAtOrNull(2), nullptr);
    EXPECT_EQ(line.GetAtOrNull(20), destroyer);
    EXPECT_EQ(line.GetAtOrNull(40), transport);
    EXPECT_EQ(line.IndexOfObject(submarine), -1);
    EXPECT_EQ(CSeaBattleRules::CountShips(rules.GetShips(0)), 5);
}

TEST_F(SeaBattleRulesTest, TheOpenHistoryEntryGetsBothSidesShipCountsOnce) {
    // The counts are kept in the open history entry, indexed by side and then by ship group, so
    // the entry must be added before RecordShipCounts runs.
    world.m_history.AddEntry(CHistory::kSeaBattle, &world.m_japanese);
    world.Add(world.m_japanese, kBattleship, {});
    world.Add(world.m_japanese, kDestroyer, {});
    world.Add(world.m_allied, kHeavyCruiser, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    rules.RecordShipCounts();
    const CAirBombingInfo& record = *world.m_history.GetOpenEntry()->m_pAirBombing;
    EXPECT_EQ(record.m_nShipCounts[0][0], 1); // battleships
    EXPECT_EQ(record.m_nShipCounts[0][3], 1); // small ships
    EXPECT_EQ(record.m_nShipCounts[1][2], 1); // cruisers
    // A second battle in the same entry keeps the first counts.
    world.Add(world.m_allied, kHeavyCruiser, {});
    rules.Begin(world.Make(), &world.m_japanese, &world.m_allied, 0, 19, kDay, kFair);
    rules.RecordShipCounts();
    // The Allied side now has two cruisers: overwriting would give 2 and adding 3, so 1 shows that
    // the first record was left alone.
    EXPECT_EQ(record.m_nShipCounts[1][2], 1);
}

} // namespace
