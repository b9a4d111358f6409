// A computer raid chooses its own attacks, slot by slot: which slot goes next, what it attacks at a
// base, and against ships which kind and over how many ships it spreads its bombs.
#include <algorithm>
#include <climits>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/CorpsList.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"

namespace {

constexpr int kBaseBombChannel = 10;
constexpr int kShipTargetChannel = 23;
constexpr int kTraceIndent = 2;
constexpr int kDetailIndent = 4;

// Base facts the choice weighs.
constexpr int kManySteps = 200;
constexpr int kSomeSteps = 20;
// The size thresholds come in pairs that ChooseBombingTarget tries in turn: a big factory or many
// ship steps rank high, while a mid-sized factory or a few steps rank only after other targets
// have been tried.
constexpr int kBigFactory = 200;
constexpr int kMidFactory = 50;
constexpr int kBusyAirfield = 60;
constexpr int kManyParkedAircraft = 30;
constexpr int kSmallestAirfield = 30;
// One above the smallest airfield, so an airfield of 30 with nothing parked on it does not qualify
// as a last resort.
constexpr int kAirfieldWorthBombing = 31;
// From this ratio on, raiders that would go for the garrison turn to its fortifications instead.
constexpr int kFortifiedRatio = 5;
constexpr int kManyUnits = 10;
constexpr int kFighterSweepAircraft = 20;
constexpr int kSomeParkedAircraft = 10;
constexpr int kHeavyGunsBomber = 10;

// A bomb harms ships whose deck armour lies below its limit; a torpedo any ship.
constexpr int kArmourLimit[] = {INT_MAX, 4, 9, 16}; // torpedo, small, medium, large
// Battleships with deck armour of 15 or more draw torpedoes ahead of carriers.
constexpr int kArmouredBattleship = 15;
// Aircraft added to the need per ship, by target category: level, dive, torpedo.
constexpr int kExtraAircraft[kShipTargetCategoryCount][3] = {{2, 5, 5}, {2, 5, 5}, {1, 2, 2}, {1, 2, 2},
                                                             {0, 0, 0}, {0, 1, 1}, {1, 2, 2}};
constexpr int kColumnLevel = 0;
constexpr int kColumnDive = 1;
constexpr int kColumnTorpedo = 2;
// Level bombing multiplies the need by this: a medium bomb load that needs 15 against a battleship
// in a dive needs 150 from level flight.
constexpr int kLevelBombingFactor = 10;

bool HasGuns(const CAir& type) { return type.m_nFixedGunPower + type.m_nFixedCannonPower != 0; }

// The ships a load can harm, counted by role category.
struct ShipCounts {
    int carriers;
    int battleships;
    int cruisers;
    int small;
    int rest; // large transports, seaplane tenders, others, merchant hulls
};

// Submarines get no bucket, so the counts can all be 0 even when the array holds ships the load
// can harm. ChooseCategory then ends at kShipTargetAny.
ShipCounts CountTargets(const CShipArray& ships, int armourLimit) {
    const auto count = [&](int category) { return ships.CountDeckArmourBelow(armourLimit, category); };
    return {count(kShipCategoryCarrier), count(kShipCategoryBattleship), count(kShipCategoryCruiser),
            count(kShipCategorySmall),
            count(kShipCategoryMerchant) + count(kShipCategoryOther) + count(kShipCategorySeaplaneTender) +
                count(kShipCategoryLargeTransport)};
}

// The need counts bombs, not aircraft, until ChooseShipTarget divides it by the bombs each
// aircraft carries.
struct ShipChoice {
    int category;
    int need; // aircraft-bombs per ship
};

// The first kind present in the bomb's own order wins, however few its ships are: one battleship
// outranks ten cruisers for a large bomb. The need returned is the figure for a dive or a torpedo
// run; ChooseShipTarget scales it for level bombing.
ShipChoice ChooseCategory(int bomb, const ShipCounts& n, const CShipArray& ships) {
    switch (bomb) {
    case kBombTorpedo: {
        // All battleships less those under 15 leaves the heavily armoured ones: deck armours of 6,
        // 15 and 18 give 3 - 1 = 2.
        const int armoured = ships.CountDeckArmourBelow(INT_MAX, kShipCategoryBattleship) -
                             ships.CountDeckArmourBelow(kArmouredBattleship, kShipCategoryBattleship);
        if (armoured > 0) return {kShipTargetBattleship, 30};
        if (n.carriers > 0) return {kShipTargetCarrier, 20};
        if (n.battleships > 0) return {kShipTargetBattleship, 30};
        // Asks for merchant hulls alone, not n.rest, so tenders and large transports do not
        // trigger this branch and can end at kShipTargetAny.
        if (ships.CountDeckArmourBelow(INT_MAX, kShipCategoryMerchant) > 0) return {kShipTargetMerchant, 5};
        if (n.cruisers > 0) return {kShipTargetCruiser, 10};
        return {kShipTargetAny, 5};
    }
    case kBombLarge:
        if (n.battleships > 0) return {kShipTargetBattleship, 10};
        if (n.carriers > 0) return {kShipTargetCarrier, 8};
        if (n.cruisers > 0) return {kShipTargetCruiser, 4};
        // The whole rest group is reported as merchant, the one target category that stands for
        // it.
        if (n.rest > 0) return {kShipTargetMerchant, 2};
        if (n.small > 0) return {kShipTargetSmall, 2};
        return {kShipTargetAny, 2};
    case kBombMedium:
        if (n.battleships > 0) return {kShipTargetBattleship, 15};
        if (n.carriers > 0) return {kShipTargetCarrier, 10};
        // Unlike large bombs, medium ones prefer the rest group to cruisers.
        if (n.rest > 0) return {kShipTargetMerchant, 3};
        if (n.cruisers > 0) return {kShipTargetCruiser, 6};
        if (n.small > 0) return {kShipTargetSmall, 3};
        return {kShipTargetAny, 3};
    default: // small bombs
        // Battleships have no branch here; even one with deck armour under 4 is met only through
        // kShipTargetAny.
        if (n.carriers > 0) return {kShipTargetCarrier, 15};
        if (n.rest > 0) return {kShipTargetMerchant, 4};
        if (n.cruisers > 0) return {kShipTargetCruiser, 8};
        if (n.small > 0) return {kShipTargetSmall, 4};
        return {kShipTargetAny, 4};
    }
}

// ChooseShipTarget traces the name before it checks the bomb code, so a code outside the table
// must still give a printable name.
const char* BombName(int bomb) {
    return bomb >= 0 && bomb < static_cast<int>(std::size(kBombTableEntrys)) ? kBombTableEntrys[bomb].longName
                                                                             : kBombNoneName;
}

} // namespace

// Bombers go before fighters whatever their numbers: a slot of 1 bomber is chosen ahead of a slot
// of 40 fighters. Within a role the slot with the most unmoved aircraft wins, and on a tie the
// lower slot stays, because the comparison is strict. Returns -1 when no bomber or fighter slot
// qualifies.
int CAirForce::ChooseAttackSlot() const {
    // For these two target classes a slot whose loadout carries no bomb is passed over, so
    // gun-armed fighters are not sent.
    const bool needsBomb = m_nTargetClass == kTargetFactoryOnly || m_nTargetClass == kTargetShipsInPort;
    for (const int role : {kAirRoleBomber, kAirRoleFighter}) {
        int best = -1;
        for (int slot = 0; slot < kGroupSlots; ++slot) {
            const CAir* type = m_Group.GetAir(slot);
            const int count = m_Group.GetCount(slot, CAirList::kNotMoved);
            if (!type || type->m_nRole != role || count == 0) continue;
            if (needsBomb && type->GetMission(m_Group.GetLoadout(slot)).m_nBombType == kBombNone) continue;
            if (best < 0 || count > m_Group.GetCount(best, CAirList::kNotMoved)) best = slot;
        }
        if (best >= 0) return best;
    }
    return -1;
}

// Sets m_nAttackKind and returns true, or returns false and leaves the earlier choice as it was. A
// fixed target class settles the matter at once; a free raid walks a priority list that depends on
// the aircraft, from rich targets down to whatever is left.
bool CAirForce::ChooseBombingTarget(int slot, const CBase& base, const RaidTargetWorld& world) {
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return false;
    FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s%sの爆撃目標選定", kTraceIndent, "", type->m_strName.GetString());
    const bool hasFactory = base.m_nFactory != -1 && base.m_nFactoryScale != 0;
    if (m_nTargetClass == kTargetFactoryOnly) {
        // The load is not examined on this path; for this target class ChooseAttackSlot does the
        // bomb check when it picks the slot.
        if (!hasFactory) return false;
        m_nAttackKind = kAirAttackFactory;
        return true;
    }
    if (m_nTargetClass == kTargetShipsInPort) return TryAttackKind(slot, kAirAttackShipsInPort, base, world);

    CShipArray afloat;
    world.ships.CollectShipsAtBase(&base, &afloat);
    const int steps = afloat.GetTotalSteps();
    const int parked = base.m_AirList.GetTotal(CAirList::kBoth);
    const int units = base.m_CorpsList.GetTotal(CCorpsList::kBoth);
    const int fortRatio = base.GetFortificationRatio(-1);
    // A missing factory counts as size 0, so every factory threshold below fails without a test of
    // its own.
    const int factory = hasFactory ? base.m_nFactoryScale : 0;
    const int airfield = base.m_nAirfield;
    const int forts = base.m_nFortification;

    // The threshold is tested first, and a kind the load cannot hurt returns false, so the ||
    // chains simply move on to the next entry. The order of a chain is therefore its priority, and
    // one kind may appear twice with a lower threshold the second time.
    const auto attack = [&](bool worth, int kind) { return worth && TryAttackKind(slot, kind, base, world); };
    const auto fortOrTroops = [&] {
        // The ratio picks one of the two kinds and the other is not tried here. With a ratio of 6
        // and no fortifications standing the result is false, even with units present.
        return units >= 1 &&
               TryAttackKind(slot, fortRatio >= kFortifiedRatio ? kAirAttackFortifications : kAirAttackUnits, base,
                             world);
    };
    // The tail every bomber and every fighter with bombs falls back on.
    const auto leftovers = [&] {
        return attack(steps >= 1, kAirAttackShipsInPort) || attack(factory >= 1, kAirAttackFactory) ||
               attack(airfield >= kAirfieldWorthBombing, kAirAttackAirfield) ||
               attack(forts >= 1, kAirAttackFortifications);
    };
    // Both must hold: an airfield of 100 with 29 aircraft parked is not busy.
    const bool busyAirfield = airfield >= kBusyAirfield && parked >= kManyParkedAircraft;
    const int row = m_Group.GetLoadout(slot);

    if (type->m_nRole == kAirRoleBomber) {
        // This test takes in strategic day raids, while the dive test in ChooseShipTarget takes in
        // counter-attacks instead. The dive case comes first, so a dive bomber with heavy guns
        // still uses this list by day.
        if ((m_nMission == kAirMissionDayBombing || m_nMission == kAirMissionStrategicDay) && type->m_bDiveBomber) {
            FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s急降下爆撃機", kDetailIndent, "");
            // With 50 ship steps, a factory of 200 and 10 aircraft parked, the steps miss 200 and
            // the airfield is not busy, so a bomb load goes to the factory. With a factory of 150
            // it would go for the ships.
            return attack(steps >= kManySteps, kAirAttackShipsInPort) || attack(busyAirfield, kAirAttackAirfield) ||
                   attack(factory >= kBigFactory, kAirAttackFactory) ||
                   attack(steps >= kSomeSteps, kAirAttackShipsInPort) || attack(parked >= 1, kAirAttackAirfield) ||
                   attack(factory >= kMidFactory, kAirAttackFactory) || fortOrTroops() || leftovers();
        }
        // Guns can destroy parked aircraft without bombs, and this list puts a busy airfield
        // first.
        if (type->m_nFixedGunPower + type->m_nFixedCannonPower >= kHeavyGunsBomber) {
            FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s爆撃機で火力合計１０以上", kDetailIndent, "");
            return attack(busyAirfield, kAirAttackAirfield) || attack(steps >= kManySteps, kAirAttackShipsInPort) ||
                   attack(factory >= kBigFactory, kAirAttackFactory) || attack(parked >= 1, kAirAttackAirfield) ||
                   attack(steps >= kSomeSteps, kAirAttackShipsInPort) ||
                   attack(factory >= kMidFactory, kAirAttackFactory) || fortOrTroops() || leftovers();
        }
        if (type->m_nKind == kAirKindHeavyBomber) {
            FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s重爆爆撃機", kDetailIndent, "");
            // Heavy bombers put a big factory first, and a mid-sized one ahead of a few parked
            // aircraft or ships.
            return attack(factory >= kBigFactory, kAirAttackFactory) || attack(busyAirfield, kAirAttackAirfield) ||
                   attack(steps >= kManySteps, kAirAttackShipsInPort) ||
                   attack(factory >= kMidFactory, kAirAttackFactory) || attack(parked >= 1, kAirAttackAirfield) ||
                   attack(steps >= kSomeSteps, kAirAttackShipsInPort) || fortOrTroops() || leftovers();
        }
        FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s通常爆撃機", kDetailIndent, "");
        // Differs from the dive bomber's list in placing a big factory before a busy airfield, and
        // a mid-sized factory before a few parked aircraft.
        return attack(steps >= kManySteps, kAirAttackShipsInPort) ||
               attack(factory >= kBigFactory, kAirAttackFactory) || attack(busyAirfield, kAirAttackAirfield) ||
               attack(steps >= kSomeSteps, kAirAttackShipsInPort) ||
               attack(factory >= kMidFactory, kAirAttackFactory) || attack(parked >= 1, kAirAttackAirfield) ||
               fortOrTroops() || leftovers();
    }
    if (type->GetMission(row).m_nBombType != kBombNone) {
        FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*s爆弾持ち戦闘機", kDetailIndent, "");
        // Here the garrison comes ahead of ships in small numbers, but only while it is lightly
        // fortified; behind a ratio of 5 or more the fortifications are bombed instead. The
        // factory is left until late, whatever its size.
        return attack(busyAirfield, kAirAttackAirfield) || attack(steps >= kManySteps, kAirAttackShipsInPort) ||
               attack(fortRatio < kFortifiedRatio && units >= kManyUnits, kAirAttackUnits) ||
               attack(parked >= kSomeParkedAircraft, kAirAttackAirfield) ||
               attack(fortRatio < kFortifiedRatio && units >= 1, kAirAttackUnits) ||
               attack(steps >= 1, kAirAttackShipsInPort) ||
               attack(fortRatio >= kFortifiedRatio && units >= 1, kAirAttackFortifications) ||
               attack(parked >= 1, kAirAttackAirfield) || attack(factory >= 1, kAirAttackFactory) ||
               attack(airfield >= kAirfieldWorthBombing, kAirAttackAirfield) ||
               attack(forts >= 1, kAirAttackFortifications);
    }
    FlaggedTrace(CFBASEBOMB, kBaseBombChannel, "%*sその他の航空機", kDetailIndent, "");
    // Without bombs only units and parked aircraft can be hurt, so no other kind is listed. With
    // 15 aircraft parked and 12 units at a ratio of 2, the sweep threshold of 20 fails and the
    // units are attacked. The last entry takes units at any ratio.
    return attack(parked >= kFighterSweepAircraft, kAirAttackAirfield) ||
           attack(fortRatio < kFortifiedRatio && units >= kManyUnits, kAirAttackUnits) ||
           attack(parked >= kSomeParkedAircraft, kAirAttackAirfield) ||
           attack(fortRatio < kFortifiedRatio && units >= 1, kAirAttackUnits) ||
           attack(parked >= 1, kAirAttackAirfield) || attack(units >= 1, kAirAttackUnits);
}

// Decides whether the slot's load can hurt this kind of target at this base. m_nAttackKind is
// written only on success, which lets a caller try several kinds in a row without undoing
// anything.
bool CAirForce::TryAttackKind(int slot, int kind, const CBase& base, const RaidTargetWorld& world) {
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return false;
    const int bombType = type->GetMission(m_Group.GetLoadout(slot)).m_nBombType;
    // Torpedoes are no use against anything on land.
    const bool bomb = bombType != kBombNone && bombType != kBombTorpedo;
    const bool guns = HasGuns(*type);
    const int parked = base.m_AirList.GetTotal(CAirList::kBoth);
    bool can = false;
    switch (kind) {
    case kAirAttackUnits:
        can = base.m_CorpsList.GetTotal(CCorpsList::kBoth) != 0 && (bomb || guns);
        break;
    case kAirAttackFactory:
        // Guns do not count against a factory, nor against fortifications below.
        can = base.m_nFactory != -1 && base.m_nFactoryScale != 0 && bomb;
        break;
    case kAirAttackAirfield:
        // The smallest airfield with nothing on it is no target, whatever the load.
        can = !(parked == 0 && base.m_nAirfield == kSmallestAirfield) && (bomb || (guns && parked != 0));
        break;
    case kAirAttackFortifications:
        can = base.m_nFortification != 0 && bomb;
        break;
    case kAirAttackShipsInPort: {
        CShipArray afloat;
        // Torpedoes are allowed here, so the load is judged by ChooseShipTarget, which also sets
        // the ship category and the number of ships.
        world.ships.CollectShipsAtBase(&base, &afloat);
        can = ChooseShipTarget(slot, afloat, world.header);
        break;
    }
    default:
        break;
    }
    if (can) m_nAttackKind = kind;
    return can;
}

// Works out how many aircraft one ship of the chosen kind takes, then how many ships the slot can
// cover. On false the category and ship count keep their earlier values; on true the count is at
// least 1.
bool CAirForce::ChooseShipTarget(int slot, const CShipArray& ships, const CSinarioHeader& header) {
    const CAir* type = m_Group.GetAir(slot);
    if (!type) return false;
    const int row = m_Group.GetLoadout(slot);
    const AirMissionRow& load = type->GetMission(row);
    const int aircraft = m_Group.GetCount(slot, CAirList::kNotMoved);
    const int bomb = load.m_nBombType;
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*s☆対艦爆撃目標思考", kTraceIndent, "");
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*s航空機%s 任務%s 機数%d 爆弾%s", kDetailIndent, "",
                 type->m_strName.GetString(), row >= 0 && row < kMissionCount ? kMissionNames[row] : "", aircraft,
                 BombName(bomb));
    // The bomb code indexes kArmourLimit below, so codes outside its four entries must be turned
    // away first.
    if (bomb < kBombTorpedo || bomb > kBombLarge) return false;

    const int armourLimit = kArmourLimit[bomb];
    const int candidates = ships.CountDeckArmourBelow(armourLimit, -1);
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*sＴ%d", kDetailIndent, "", candidates);
    if (candidates == 0) return false;
    const bool dive =
        type->m_bDiveBomber && (m_nMission == kAirMissionDayBombing || m_nMission == kAirMissionCounterAttack);
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*s急降下%s", kDetailIndent, "", dive ? "あり" : "なし");

    ShipChoice choice = ChooseCategory(bomb, CountTargets(ships, armourLimit), ships);
    // Torpedoes are exempt because their need does not depend on diving.
    if (bomb != kBombTorpedo && !dive) choice.need *= kLevelBombingFactor;
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*sＮ%d 目標%s", kDetailIndent, "", aircraft,
                 kShipTargetNames[choice.category]);
    // A load row that names a bomb but holds none is taken as one bomb per aircraft, so that the
    // need is never divided by 0.
    const int perAircraft = std::max(load.m_nBombCount, 1);
    // Rounds up, so that a need of 15 with 2 bombs per aircraft asks for 8 aircraft and not 7.
    const int perShip = (choice.need + perAircraft - 1) / perAircraft;
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*sＰ%d Ｂ%d Ｇ%d", kDetailIndent, "", choice.need, perAircraft,
                 perShip);
    const int column = bomb == kBombTorpedo ? kColumnTorpedo : dive ? kColumnDive : kColumnLevel;
    const int add = kExtraAircraft[choice.category][column];
    // 40 dive bombers with one medium bomb each against battleships need 15 + 5 = 20 per ship, so
    // they spread over 2. The divisor cannot be 0, since the smallest need is 2 and perShip is
    // then at least 1.
    const int spread = aircraft / (perShip + add);
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*sAddG%d => G%d X%d", kDetailIndent, "", add, perShip + add,
                 spread);

    m_nShipTargetCategory = choice.category;
    // The spread is held to the ships that can be harmed and to the scenario's limit. The final 1
    // matters for weak slots: 40 level bombers with 2 medium bombs each need 75 + 2 = 77 per
    // battleship, and 40 / 77 gives 0.
    m_nShipCount = std::max(std::min({candidates, header.GetMaxAttackCount(), spread}), 1);
    FlaggedTrace(CFUSABOMBTARGET, kShipTargetChannel, "%*s最終決定　目標%s 隻数%d", kDetailIndent, "",
                 kShipTargetNames[choice.category], m_nShipCount);
    return true;
}
