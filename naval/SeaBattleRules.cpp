/*
 * Decides a sea battle step by step and keeps its state, while the caller sets the pace. Begin
 * gathers and arranges the ships. In a round the two Order calls fill one weapon list per side,
 * FireJapanese and then FireAllied turn those lists into fires on a shared target list, and
 * ResolveNextFire hands the fires out singly with their hit rate and hits. The caller applies the
 * damage and reports to AfterDamage, which drops a sunk ship from the lists. EndRound tells
 * whether AdvanceRound may follow. FireJapanese must come first, as it empties the list FireAllied
 * adds to.
 */
#include "naval/SeaBattleRules.h"

#include <vector>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "industry/Technology.h"
#include "model/AirBombingInfo.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/ClassTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/ShipCategory.h"
#include "model/ShipTypeCount.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "naval/ShipFireList.h"

namespace {

constexpr int kTraceChannel = 24;
// Indexed by side with the Japanese entry first, as are kNightFactor and kNightLines, so the side
// constants must stay 0 and 1.
constexpr const char* kSideNames[] = {"日本軍", "連合軍"};

// Base hit-rate kinds of the scenario header.
constexpr int kHitRateGunfire = 0;
constexpr int kHitRateTorpedoes = 1;

// History causes of a ship lost in the battle.
constexpr int kCauseTorpedoed = 3;
constexpr int kCauseShelled = 5;

// The Allied reinforcement fleets lose their purpose with their last transport.
constexpr int kMoveModeAlliedReinforcement = 9;

// Radars and torpedoes of the technology table: group, item, the log line when it counts.
struct TechFactor {
    // The same pair names a different technology on each side, because IsDone looks it up in a
    // separate table per side: {2, 1} stands in both gun radar lists.
    int group;
    int item;
    const char* line;
};
// Applied once for each finished radar, so the factors multiply: three finished radars give 1.1 x
// 1.1 x 1.1 = 1.331.
constexpr double kRadarFactor = 1.1;
constexpr TechFactor kAlliedGunRadars[] = {
    {2, 1, "ＭＫ８大型レーダー修正 1.1倍"},
    {2, 4, "ＭＫ３大型レーダー修正 1.1倍"},
    {2, 6, "ＭＫ１３大型レーダー修正 1.1倍"},
};
constexpr TechFactor kJapaneseGunRadars[] = {
    {2, 1, "２２号電波探信儀修正 1.1倍"},
    {2, 2, "逆探修正 1.1倍"},
    {2, 5, "２４号電波探信儀修正 1.1倍"},
};
constexpr TechFactor kAlliedTorpedoRadars[] = {
    {2, 0, "ＭＫ４小型レーダー修正 1.1倍"},
    {2, 3, "ＭＫ１２レーダー修正 1.1倍"},
    {2, 7, "ＭＫ２２小型レーダー修正 1.1倍"},
};
constexpr double kGuidedTorpedoFactor = 1.5;
constexpr const char* kGuidedTorpedoLine = "誘導魚雷修正 1.5倍";
constexpr TechFactor kAlliedGuidedTorpedo{2, 5, kGuidedTorpedoLine};
constexpr TechFactor kJapaneseGuidedTorpedo{2, 4, kGuidedTorpedoLine};

// The long-range cut of the 61 cm torpedo by day at ranges 5 to 8; by night every long range
// takes the last.
struct LongRangeCut {
    int range;
    double factor;
    const char* line;
};
// By day a range without a row here, such as 4, takes no cut. The last row doubles as the night
// value, so it must stay last.
constexpr LongRangeCut kLongRangeCuts[] = {
    {5, 0.8, "遠距離雷撃修正 0.8倍"},
    {6, 0.6, "遠距離雷撃修正 0.6倍"},
    {7, 0.4, "遠距離雷撃修正 0.4倍"},
    {8, 0.2, "遠距離雷撃修正 0.2倍"},
};
constexpr int kShortestLongRange = 5;

constexpr double kNightFactor[] = {0.7, 0.6};
constexpr const char* kNightLines[] = {"夜戦修正 0.7倍", "夜戦修正 0.6倍"};
constexpr double kBadWeatherFactor = 0.6;
constexpr const char* kBadWeatherLine = "悪天候修正 0.6倍";

// The night ranges at which the fleets see each other well enough to fire.
constexpr int kNightFireRanges[] = {12, 8, 1};

// Any other weather code leaves the hit rate as it is.
bool IsBadWeather(int weather) { return weather == 2 || weather == 4 || weather == 7; }

// Japanese research counts as done once nothing remains to be worked off; the Allied table carries
// a plain flag instead.
bool IsDone(const CTechnology& technology, int side, const TechFactor& tech) {
    if (side == kSideJapan) return technology.m_Research[tech.group][tech.item].m_nRemaining == 0;
    return technology.m_Allied[tech.group][tech.item].m_bDone != 0;
}

bool IsTorpedoGroup(int weapon) {
    return weapon >= CSeaBattleRules::kTorpedoFirst && weapon <= CSeaBattleRules::kTorpedoLast;
}

// A number outside the weapon table gives an empty name instead of a read past its end.
const char* WeaponName(int weapon) { return weapon >= 0 && weapon < kShipWeaponCount ? kShipWeapons[weapon].name : ""; }

// Penetration tells guns from torpedoes here, so ComputeHitRate treats a weapon without it, or one
// outside the table, as a torpedo.
bool IsGun(int weapon) { return weapon >= 0 && weapon < kShipWeaponCount && kShipWeapons[weapon].penetration > 0; }

// The arguments go through printf-style formatting, so strings must be passed as C strings, as
// ComputeHitRate does with GetString().
void AddLine(CStringArrayPlus& log, const char* format, auto... args) {
    CString line;
    line.Format(format, args...);
    log.AddLine(line);
}

} // namespace

// Null slots are skipped, so the result can be smaller than the array's size.
int CSeaBattleRules::CountShips(const CShipArray& ships) {
    int n = 0;
    for (int i = 0; i < ships.GetSize(); ++i)
        if (ships.GetAtOrNull(i)) ++n;
    return n;
}

// Resets the battle to round 1 at range 19. The rounds are held between 1 and 19 because the range
// falls by one each round: the 19th round is fought at range 1. The ship lines come last, since
// they are gathered from the world and forces stored above.
void CSeaBattleRules::Begin(const SeaBattleWorld& world, CTF* japanese, CTF* allied, int battleType, int rounds,
                            int day, int weather) {
    m_World = world;
    m_pJapanese = japanese;
    m_pAllied = allied;
    m_nBattleType = battleType;
    // A battle has at least its first round, and never more than the range allows.
    m_nRounds = rounds < 1 ? 1 : rounds > kOpeningRange ? kOpeningRange : rounds;
    m_bDay = day ? 1 : 0;
    m_nWeather = weather;
    m_nRound = 1;
    m_nRange = kOpeningRange;
    m_bLongTorpedoUsed = 0;
    m_nPhase = kPhaseNone;
    m_JapaneseOrders.RemoveAll();
    m_AlliedOrders.RemoveAll();
    m_TargetList.Clear();
    m_Current = CurrentFire{};
    SetUpShipLines();
}

// Builds two views of each side: the plain list of its ships, used for weapons, targets and
// counts, and the line, whose slots fix where a ship stands. Without a world or a force both lists
// are emptied and no ship is gathered.
void CSeaBattleRules::SetUpShipLines() {
    struct Side {
        CTF* force;
        CShipArray& ships;
        CShipArray& line;
    };
    for (Side side :
         {Side{m_pJapanese, m_JapaneseShips, m_JapaneseLine}, Side{m_pAllied, m_AlliedShips, m_AlliedLine}}) {
        side.ships.RemoveAll();
        side.line.RemoveAll();
        if (m_World.ships && side.force) m_World.ships->CollectShipsAt(side.force, &side.ships);
        CShipArray large;
        CShipArray small;
        CShipArray merchant;
        side.ships.SelectLargeShips(large);
        side.ships.SelectSmallShips(small);
        side.ships.SelectMerchantShips(merchant);
        // Sorting comes before the slots are filled, because the order in these lists decides the
        // positions in the line.
        large.SortByMaxSteps();
        small.SortByMaxSteps();
        merchant.SortByMaxSteps();
        // Large ships take the first block of slots, small ships the second and merchants the
        // third, so a position alone tells which kind stands there. The view's LinePosition relies
        // on this.
        side.line.SetTwentySlots(0, large);
        side.line.SetTwentySlots(CShipArray::kBattleLineSlots, small);
        side.line.SetTwentySlots(2 * CShipArray::kBattleLineSlots, merchant);
    }
}

void CSeaBattleRules::RecordShipCounts() {
    CHistory* entry = m_World.history ? m_World.history->GetOpenEntry() : nullptr;
    // Counts already present are kept, so a second call cannot replace the opening strength with a
    // later, smaller one.
    if (!entry || !entry->m_pAirBombing || entry->m_pAirBombing->HasShipCounts()) return;
    CShipTypeCount japanese;
    CShipTypeCount allied;
    m_JapaneseShips.CountTypes(japanese);
    m_AlliedShips.CountTypes(allied);
    entry->m_pAirBombing->SetShipCounts(kSideJapan, japanese);
    entry->m_pAirBombing->SetShipCounts(kSideAllied, allied);
}

bool CSeaBattleRules::IsFireExchangedAt(int range, bool day) {
    if (day) return true;
    for (int r : kNightFireRanges)
        if (r == range) return true;
    return false;
}

bool CSeaBattleRules::IsFireExchanged() const { return IsFireExchangedAt(m_nRange, IsDay()); }

// Lists the weapon groups a side may fire at the current range. The long torpedo needs a second
// tally with its own calibre range, because the tally at the real range would not offer it further
// out. At night 8 is the one long range left, since of 12, 8 and 1 no other lies between 5 and 8.
void CSeaBattleRules::TallyGroups(int side, CWeaponList& tally) const {
    const CShipArray& ships = side == kSideJapan ? m_JapaneseShips : m_AlliedShips;
    ships.TallyWeapons(m_nRange, tally);
    if (side != kSideJapan || m_bLongTorpedoUsed) return;
    // The 61 cm torpedo reaches beyond its own range: by day from 5 to 8, by night at 8.
    const bool longRange = IsDay() ? m_nRange >= kShortestLongRange && m_nRange <= 8 : m_nRange == 8;
    if (longRange) ships.TallyWeapons(kLongTorpedoCalibre, tally);
}

// Copies the group's key, mounts and target choice into the orders, then spends the selected
// mounts. The copy comes first because the fire list is changed by the spending. With no mount
// selected nothing is stored or spent.
bool CSeaBattleRules::StoreOrder(CShipFireList& fire, CWeaponList& orders) {
    const int mounts = fire.GetSelectedMounts();
    if (mounts <= 0) return false;
    const int index = orders.FindOrAdd(fire.m_nWeaponKey);
    orders.SetCount(index, mounts);
    orders.SetTargetType(index, fire.m_nTargetType);
    orders.SetTargetCount(index, fire.m_nTargetCount);
    fire.ConsumeSelected();
    return true;
}

// Asks the player about one weapon group after another. A refused dialog leaves the group without
// an order and its mounts unspent.
void CSeaBattleRules::OrderJapaneseFire(ISeaBattleOrders& player) {
    m_JapaneseOrders.RemoveAll();
    CWeaponList tally;
    TallyGroups(kSideJapan, tally);
    // Without a scenario header the limit of a default one applies.
    const int attackLimit = m_World.header ? m_World.header->GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    for (int i = 0; i < tally.GetSize(); ++i) {
        const int weapon = tally.GetKey(i);
        // The tally at the real range may still list this group after its long shot, so it has to
        // be skipped here as well.
        if (weapon == kLongTorpedo && m_bLongTorpedoUsed) continue;
        CShipFireList fire;
        fire.Build(weapon, m_JapaneseShips);
        fire.m_nWeather = m_nWeather;
        // The dialog opens on "任意", which leaves the choice to the plan below.
        fire.m_nTargetType = kGunTargetAny;
        const bool longRange = weapon == kLongTorpedo && m_nRange != kLongTorpedoCalibre;
        if (!player.AskGroupOrder(fire, m_AlliedShips, m_nRound, m_nRange, longRange)) continue;
        // A player who took every mount out meant the group to hold its fire, even on "任意",
        // whose plan would otherwise pick the mounts again.
        if (fire.GetSelectedMounts() <= 0) continue;
        if (fire.m_nTargetType == kGunTargetAny) fire.PlanGunfire(m_AlliedShips, IsDay(), attackLimit);
        StoreOrder(fire, m_JapaneseOrders);
    }
}

// The Allies go the way of a player who leaves every choice to the plan. A group for which the
// plan selects no mount gets no order, as StoreOrder turns it away.
void CSeaBattleRules::OrderAlliedFire() {
    m_AlliedOrders.RemoveAll();
    CWeaponList tally;
    TallyGroups(kSideAllied, tally);
    const int attackLimit = m_World.header ? m_World.header->GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    for (int i = 0; i < tally.GetSize(); ++i) {
        CShipFireList fire;
        fire.Build(tally.GetKey(i), m_AlliedShips);
        fire.m_nWeather = m_nWeather;
        fire.PlanGunfire(m_JapaneseShips, IsDay(), attackLimit);
        StoreOrder(fire, m_AlliedOrders);
    }
}

// Turns one side's orders into fires on the target list and writes the salvo to the panel. With no
// orders it returns before touching the panel or the phase, so the caller can move straight on.
CSeaBattleRules::Fire CSeaBattleRules::Announce(int side, CStringArrayPlus& panel) {
    CWeaponList& orders = side == kSideJapan ? m_JapaneseOrders : m_AlliedOrders;
    const CShipArray& enemies = side == kSideJapan ? m_AlliedShips : m_JapaneseShips;
    if (orders.GetSize() == 0) return Fire::NoOrders;
    m_nPhase = side == kSideJapan ? kPhaseJapaneseSalvo : kPhaseAlliedSalvo;
    panel.Clear();
    panel.AddLine(kSideNames[side]);
    // The salvo picture: the side's torpedoes when it fires any, else its heaviest gun.
    int lowest = -1;
    // With weapons 3, 7 and 25 ordered the picture shows 25; with 3 and 7 alone it shows 3, the
    // lower number being the heavier gun.
    int lastTorpedo = -1;
    for (int i = 0; i < orders.GetSize(); ++i) {
        const int weapon = orders.GetKey(i);
        const int mounts = orders.GetCount(i);
        if (IsTorpedoGroup(weapon)) lastTorpedo = weapon;
        if (lowest < 0 || weapon < lowest) lowest = weapon;
        AddLine(panel, "%s × %d門発射！", WeaponName(weapon), mounts);
        CShipArray targets;
        enemies.PickGunneryTargets(targets, orders.GetTargetType(i), orders.GetTargetCount(i));
        const int n = targets.GetSize();
        // The salvo stays announced on the panel, but without a target it adds no fire.
        if (n <= 0) continue;
        // One share of the mounts per target. If six mounts fall as 3, 0, 2 and 1 on four targets,
        // three fires are added and the second target is left alone.
        std::vector<int> shares(static_cast<size_t>(n));
        SpreadRandomly(mounts, n, shares.data());
        for (int t = 0; t < n; ++t)
            if (shares[static_cast<size_t>(t)] > 0)
                m_TargetList.AddFire(targets.GetAtOrNull(t), weapon, shares[static_cast<size_t>(t)]);
    }
    m_nDisplayWeapon = lastTorpedo >= 0 ? lastTorpedo : lowest;
    if (CheckFlags[CFSEABATTLE]) {
        FlaggedTrace(CFSEABATTLE, kTraceChannel, "%*s損害判定リスト", 0, "");
        m_TargetList.Trace(kTraceChannel, 2);
    }
    // The orders are used up, so another call for this side reports NoOrders.
    orders.RemoveAll();
    return Fire::Announced;
}

// Opens the firing part of a round for both sides: the night check here covers the Allies too, and
// the target list is emptied once for both salvoes.
CSeaBattleRules::Fire CSeaBattleRules::FireJapanese(CStringArrayPlus& panel) {
    if (!IsFireExchanged()) {
        // The orders were given and their uses spent, but nobody could see a target.
        m_JapaneseOrders.RemoveAll();
        m_AlliedOrders.RemoveAll();
        return Fire::NoExchange;
    }
    m_TargetList.Clear();
    return Announce(kSideJapan, panel);
}

// Does not check the range itself: on a night without fire, FireJapanese has already dropped the
// Allied orders.
CSeaBattleRules::Fire CSeaBattleRules::FireAllied(CStringArrayPlus& panel) { return Announce(kSideAllied, panel); }

int CSeaBattleRules::ComputeHitRate(const CShip& target, int weapon, int rounds, CStringArrayPlus& log) {
    // Stand in when the world has no header or technology, so the rest needs no null checks.
    static const CSinarioHeader kNoHeader;
    static const CTechnology kNoTechnology;
    const CSinarioHeader& header = m_World.header ? *m_World.header : kNoHeader;
    const CTechnology& technology = m_World.technology ? *m_World.technology : kNoTechnology;
    // The fire does not name its shooter; with two sides it must be the one the target does not
    // belong to.
    const int attacker = target.m_nAllegiance == kSideJapan ? kSideAllied : kSideJapan;
    const bool gun = IsGun(weapon);

    CString targetName;
    target.GetNameWithType(targetName);
    AddLine(log, gun ? "%s弾%d発⇒%s" : "%s%d発⇒%s", WeaponName(weapon), rounds, targetName.GetString());

    const int base = header.GetBaseHitRate(gun ? kHitRateGunfire : kHitRateTorpedoes, attacker);
    AddLine(log, gun ? "砲撃基本命中率%d%%" : "雷撃基本命中率%d%%", base);
    double rate = base;

    const double sideFactor = gun ? header.GetGunneryYearFactor(attacker) : header.GetTorpedoYearFactor(attacker);
    if (sideFactor != 1.0) {
        rate *= sideFactor;
        AddLine(log, gun ? "%s砲撃修正%1.1f倍" : "%s雷撃修正%1.1f倍", kSideNames[attacker], sideFactor);
    }
    auto apply = [&](const TechFactor& tech, double factor) {
        if (!IsDone(technology, attacker, tech)) return;
        rate *= factor;
        log.AddLine(tech.line);
    };
    // Radars help by night alone, and Japanese torpedoes have none in these tables. Guided
    // torpedoes count by day and by night.
    if (gun) {
        if (!IsDay()) {
            for (const TechFactor& radar : attacker == kSideAllied ? kAlliedGunRadars : kJapaneseGunRadars)
                apply(radar, kRadarFactor);
        }
    } else if (attacker == kSideAllied) {
        if (!IsDay())
            for (const TechFactor& radar : kAlliedTorpedoRadars)
                apply(radar, kRadarFactor);
        apply(kAlliedGuidedTorpedo, kGuidedTorpedoFactor);
    } else {
        apply(kJapaneseGuidedTorpedo, kGuidedTorpedoFactor);
    }

    if (weapon == kLongTorpedo && m_nRange != kLongTorpedoCalibre) {
        // Spent on resolving, not on ordering, so the other fires of the same salvo still count in
        // this round; the next round's tally sees the flag.
        m_bLongTorpedoUsed = 1;
        const LongRangeCut* cut = nullptr;
        if (IsDay()) {
            for (const LongRangeCut& c : kLongRangeCuts)
                if (c.range == m_nRange) cut = &c;
        } else if (m_nRange >= kShortestLongRange) {
            cut = &kLongRangeCuts[std::size(kLongRangeCuts) - 1];
        }
        if (cut) {
            rate *= cut->factor;
            log.AddLine(cut->line);
        }
    }
    if (!IsDay()) {
        rate *= kNightFactor[attacker];
        log.AddLine(kNightLines[attacker]);
    }
    if (IsBadWeather(m_nWeather)) {
        rate *= kBadWeatherFactor;
        log.AddLine(kBadWeatherLine);
    }
    // Adding 0.5 before the cut rounds to the nearest whole percent. The limits keep a hit
    // possible however many cuts pile up, and the rate at 100 at most.
    int final = static_cast<int>(rate + 0.5);
    final = final < 1 ? 1 : final > 100 ? 100 : final;
    AddLine(log, "最終命中率 %d%%", final);
    return final;
}

// Takes the next fire, works out its rate and rolls its hits at once, so the damage window gets a
// settled result. A target still null after NextFire means the list is used up; the current fire
// is then reset and the log left alone.
bool CSeaBattleRules::ResolveNextFire(CStringArrayPlus& log) {
    CShip* target = nullptr;
    int weapon = -1;
    int rounds = 0;
    m_TargetList.NextFire(target, weapon, rounds);
    if (!target) {
        m_Current = CurrentFire{};
        return false;
    }
    log.Clear();
    m_Current.target = target;
    m_Current.weapon = weapon;
    m_Current.rounds = rounds;
    m_Current.attackerSide = target->m_nAllegiance == kSideJapan ? kSideAllied : kSideJapan;
    m_Current.hitRate = ComputeHitRate(*target, weapon, rounds, log);
    m_Current.hits = RollHits(rounds, m_Current.hitRate);
    m_nPhase = kPhaseHitRate;
    return true;
}

// Does nothing for a ship still afloat. For a sunk one the order counts: the history and the type
// checks read the ship, then the lists let go of it, and its removal from the game comes last
// because the pointer is dead afterwards.
void CSeaBattleRules::AfterDamage(CShip* ship, int weapon) {
    if (!ship || ship->m_nState != kShipStateSunk) return;
    CHistory* entry = m_World.history ? m_World.history->GetOpenEntry() : nullptr;
    if (entry) entry->AddSunkShip(*ship, IsTorpedoGroup(weapon) ? kCauseTorpedoed : kCauseShelled);
    const bool japanese = ship->m_nAllegiance == kSideJapan;
    if (!japanese && m_World.header) {
        const int category = CategoryOf(*ship);
        if (category == kShipCategoryCarrier || category == kShipCategoryBattleship) ++m_World.header->m_nSinkCounter;
    }
    if (japanese) {
        m_JapaneseShips.RemoveShip(ship);
        // The ship's slot in the line is blanked instead of closed up, so the other ships keep
        // their places on the screen.
        m_JapaneseLine.NullEntry(ship);
    } else {
        // Counted before the removal, so the lost convoy is recorded once, when the last transport
        // goes, and not for a fleet that had none.
        const int transportsBefore = m_AlliedShips.CountOfType(kShipTypeTransport);
        m_AlliedShips.RemoveShip(ship);
        m_AlliedLine.NullEntry(ship);
        if (m_pAllied && m_World.header && m_pAllied->GetMoveMode() == kMoveModeAlliedReinforcement &&
            transportsBefore > 0 && m_AlliedShips.CountOfType(kShipTypeTransport) == 0)
            m_World.header->RecordLostConvoyTarget(m_pAllied->GetDestination());
    }
    // Drops the fires still waiting for this ship, or ResolveNextFire would hand out a deleted
    // one.
    m_TargetList.RemoveTarget(ship);
    if (m_Current.target == ship) m_Current.target = nullptr;
    // The game lets go of the ship: the open windows are told, then it is deleted.
    if (m_World.remover) m_World.remover->RemoveShip(ship);
}

// Annihilation is tested before the round limit, so a fleet wiped out in the last round still ends
// the battle as annihilated. When the battle goes on, panel and phase stay unchanged.
CSeaBattleRules::RoundEnd CSeaBattleRules::EndRound(CStringArrayPlus& panel) {
    const bool japaneseGone = CountShips(m_JapaneseShips) == 0;
    const bool alliedGone = CountShips(m_AlliedShips) == 0;
    if (japaneseGone || alliedGone) {
        panel.Clear();
        AddLine(panel, "%s全滅！海戦終了", japaneseGone && alliedGone ? "両軍" : japaneseGone ? "日本軍" : "連合軍");
        m_nPhase = kPhaseAnnihilated;
        return RoundEnd::Annihilated;
    }
    if (m_nRound >= m_nRounds) {
        panel.Clear();
        panel.AddLine("最終ラウンド終了");
        panel.AddLine("海戦終了");
        m_nPhase = kPhaseLastRound;
        return RoundEnd::LastRound;
    }
    return RoundEnd::NextRound;
}

// Round and range move together and add up to 20: round 5 is fought at range 15.
void CSeaBattleRules::AdvanceRound() {
    ++m_nRound;
    --m_nRange;
}

// Counts the ships afresh, so it can be asked at any time after Begin. Both forces are listed when
// neither has a ship left.
CBasePointArray* CSeaBattleRules::MakeAnnihilatedList() const {
    const bool japaneseGone = CountShips(m_JapaneseShips) == 0;
    const bool alliedGone = CountShips(m_AlliedShips) == 0;
    if (!japaneseGone && !alliedGone) return nullptr;
    auto* list = new CBasePointArray;
    if (japaneseGone && m_pJapanese) list->Add(m_pJapanese);
    if (alliedGone && m_pAllied) list->Add(m_pAllied);
    return list;
}
