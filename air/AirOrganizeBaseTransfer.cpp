// The computer's transfers from a base: aircraft to another field, PBYs, C47s with airborne units,
// and the airborne drop.
#include <algorithm>
#include <memory>

#include "air/AirOrganizeBase.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CorpsTables.h"

namespace {

constexpr int kAirOperationChannel = 21;
constexpr int kTransferTraceIndent = 2;
constexpr int kTransferListIndent = 4;
// A transfer of fewer aircraft is not worth the flight.
constexpr int kMinimumTransfer = 20;
// The flying boats a base always keeps: PBYs, and Sunderlands on a transfer.
constexpr int kFlyingBoatsKept = 12;
// The bomber room a PBY base keeps for its own PBYs at least.
constexpr int kPbyRoomKept = 12;

// The lines of a transfer's trace, each under the same indent.
void TraceTransfer(const char* reason) {
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s", kTransferTraceIndent, "", reason);
}

// Ready and moved aircraft together, so that boats which have already flown today still count
// toward those the base keeps.
int BothCounts(const CAirList& list, int slot) {
    return list.GetCount(slot, CAirList::kNotMoved) + list.GetCount(slot, CAirList::kMoved);
}

// The fighter and bomber room at a field of half its scale each, less the aircraft there: fighters
// over their half take bomber room, bombers over theirs take fighter room. pbyReserve is held back
// from the bomber room first.
struct FieldRoom {
    int fighters = 0;
    int bombers = 0;
};

// With scale 100, no reserve, 60 fighters and 30 bombers there, both rooms start at 50; the 10
// fighters too many cut the bomber room to 40, and the bombers leave 10 of it. With 20 fighters
// and 70 bombers the result is 10 for fighters and 0 for bombers. Neither room is returned below
// 0.
FieldRoom RoomAt(CBase& field, int bombersThere, int pbyReserve) {
    FieldRoom room;
    room.fighters = room.bombers = field.GetAirfield() / 2;
    room.bombers -= pbyReserve;
    const CString name = field.GetDisplayName();
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s飛行場能力%d 戦闘機空き%d 爆撃機空き%d",
                 kTransferTraceIndent, "", name.GetString(), field.GetAirfield(), room.fighters, room.bombers);
    room.fighters -= field.m_AirList.CountFighterRole();
    if (room.fighters < 0) {
        // The fighter room is negative here, so adding it takes the excess off the bomber room.
        // This must be done before the bombers are subtracted, or their own excess would be judged
        // against too much room.
        room.bombers += room.fighters;
        room.fighters = 0;
    }
    room.bombers -= bombersThere;
    if (room.bombers < 0) {
        room.fighters = std::max(0, room.fighters + room.bombers);
        room.bombers = 0;
    }
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s補正後 飛行場能力%d 戦闘機空き%d 爆撃機空き%d",
                 kTransferTraceIndent, "", name.GetString(), field.GetAirfield(), room.fighters, room.bombers);
    return room;
}

} // namespace

// Moves what the source has above its establishment, as far as the destination has room.
// m_nDistance must already hold the distance to the target, because it decides which types can
// make the flight. Slots are served in order, so earlier ones use up the spare aircraft and the
// room first. A total below kMinimumTransfer returns false, but the assignments made are not
// cleared here.
bool CAirOrganizeBase::OrganizeAircraftMove() {
    CBase* source = GetBase();
    auto* destination = dynamic_cast<CBase*>(m_pTarget);
    if (!source || !destination) return false;
    FieldRoom room = RoomAt(*destination, destination->m_AirList.CountBombers(), 0);
    if (room.fighters == 0 && room.bombers == 0) return false;

    // With 50 fighters and an establishment of 36, 14 are spare; a base below its establishment
    // has 0 spare, not a negative number. PBYs are taken out of the bomber count because the loop
    // below never moves them.
    int spareFighters = std::max(0, m_AirList.CountFighterRole() - source->m_nAirEstablishment[0]);
    int spareBombers = std::max(0, m_AirList.CountBomberRole() - m_AirList.GetPbyCount(CAirList::kBoth) -
                                       source->m_nAirEstablishment[1]);
    const CString sourceName = source->GetDisplayName();
    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s 余剰戦闘機%d 余剰爆撃機%d", kTransferTraceIndent, "",
                 sourceName.GetString(), spareFighters, spareBombers);

    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = m_AirList.GetAir(slot);
        if (!type || type->GetMission(kMissionMove).m_nRange < m_nDistance) continue;
        // PBYs and C47s have their own transfers, OrganizePbyMove and OrganizeC47Move.
        if (type->m_nDevelopment != kAirStateNewModel || type->m_bPby || type->m_bC47) continue;
        int n = m_AirList.GetCount(slot, CAirList::kNotMoved);
        // Sunderlands need a port at the destination. With 10 ready and 6 moved, 16 less the 12
        // kept lets 4 go; with 12 or fewer in all the number is not positive and the slot is
        // passed over below.
        if (type->m_bSunderland) {
            if (destination->m_nPortSize == 0) continue;
            n = std::min(n, BothCounts(m_AirList, slot) - kFlyingBoatsKept);
        }
        const bool fighter = type->m_nRole == kAirRoleFighter;
        // References, so that the subtractions at the end of the loop lower the budget of the
        // right role for the slots that follow.
        int& spare = fighter ? spareFighters : spareBombers;
        int& fieldRoom = fighter ? room.fighters : room.bombers;
        n = std::min({n, spare, fieldRoom});
        if (n <= 0) continue;
        // A fifth type would need a fifth slot in the flying group: the assignment ends.
        if (CountAssignedSlots() >= kMaxTypes) break;
        m_nAssigned[slot] = n;
        m_nLoadout[slot] = kMissionMove;
        spare -= n;
        fieldRoom -= n;
    }
    TraceTransfer("編成後データ");
    if (CheckFlags[CFUSAAIROPERATION]) TraceOrganisation(kAirOperationChannel, kTransferListIndent);
    RecountAssigned();
    return m_nAssignedTotal >= kMinimumTransfer;
}

// The base's own boats come first: with 10 ready, 5 moved and 8 needed, 15 less 12 lets only 3 go.
// Nothing is assigned when it returns false, which includes a need of 0.
bool CAirOrganizeBase::OrganizePbyMove(int needed) {
    const int slot = m_AirList.FindPbySlot();
    if (slot < 0) return false;
    const int both = BothCounts(m_AirList, slot);
    if (both <= kFlyingBoatsKept) return false;
    const int n = std::min({m_AirList.GetCount(slot, CAirList::kNotMoved), both - kFlyingBoatsKept, needed});
    if (n <= 0) return false;
    m_nAssigned[slot] = n;
    m_nLoadout[slot] = kMissionMove;
    RecountAssigned();
    return true;
}

// All the ready C47s go or none does, together with airborne units of the garrison. Each test that
// can refuse the move stands before the first change, so a refusal leaves the assignments, the
// garrison and the cargo as they were.
bool CAirOrganizeBase::OrganizeC47Move(CBase& destination) {
    CBase* source = GetBase();
    if (!source) return false;
    int pbyReserve = 0;
    // A PBY base holds back room for the PBYs it has, and for at least 12: with 5 there 12 places
    // are reserved, with 20 there 20.
    if (destination.m_bPbyRelay || destination.m_bPbyResident)
        pbyReserve = std::max(kPbyRoomKept, destination.m_AirList.GetPbyCount(CAirList::kBoth));
    const FieldRoom room = RoomAt(destination, destination.m_AirList.CountRegularBombers(), pbyReserve);
    if (room.fighters == 0 && room.bombers == 0) return false;

    const int slot = m_AirList.FindC47Slot();
    if (slot < 0) {
        TraceTransfer("C47がいない");
        return false;
    }
    const int n = m_AirList.GetCount(slot, CAirList::kNotMoved);
    if (n <= 0) {
        TraceTransfer("整備済みなし");
        return false;
    }
    // The transports take bomber room at the destination; spare fighter room does not help them.
    if (n > room.bombers) {
        TraceTransfer("移動先に全機行けない");
        return false;
    }

    CCorpsList& garrison = source->m_CorpsList;
    const int unitSlot = garrison.FindKind(kCorpsKindAirborne);
    if (unitSlot < 0) {
        TraceTransfer("空挺部隊がいない");
        return false;
    }
    CCorps* unitType = garrison.GetCorps(unitSlot);
    // One unit per aircraft at most: 12 transports lift 12 of 30 ready units.
    const int units = std::min(garrison.GetCount(unitSlot, CCorpsList::kNotMoved), n);
    const int unitRoom = destination.GetUnitCapacity() - destination.m_CorpsList.GetTotal(CCorpsList::kBoth);
    if (unitRoom < units) {
        TraceTransfer("行き先に空挺部隊がスタックオーバー");
        return false;
    }
    if (destination.m_CorpsList.FindSlot(unitType) < 0) {
        TraceTransfer("行き先が種類数オーバーになる");
        return false;
    }

    FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%d機で移動", kTransferTraceIndent, "", n);
    m_nAssigned[slot] = n;
    m_nLoadout[slot] = kMissionMove;
    RecountAssigned();
    auto cargo = std::make_unique<CCarryList>();
    cargo->AddAmount(cargo->FindOrAddCorps(unitType), CCarryList::kNotMoved, units);
    // The units leave the garrison now, while the mission is being organised, and from here on the
    // cargo list holds them. Compact closes up the list, so unitSlot must not be used after it.
    garrison.SubCount(unitSlot, CCorpsList::kNotMoved, units);
    garrison.Compact();
    m_pCargo = std::move(cargo);
    return true;
}

// Sends all the ready C47s and loads paratroops within the room left at the target once the
// committed units are counted. troops is written only on success and points into the stack that
// m_pAirborneTroops owns, so the caller must not delete it.
bool CAirOrganizeBase::OrganizeAirborne(CCorpsList*& troops, int committed) {
    CBase* source = GetBase();
    const auto* target = dynamic_cast<const CBase*>(m_pTarget);
    if (!source || !target) return false;
    const int room = target->GetUnitCapacity() - committed;
    if (room <= 0) return false;
    const int slot = m_AirList.FindC47Slot();
    // Without a ready C47 nobody flies and nobody is lifted.
    const int aircraft = m_AirList.GetCount(slot, CAirList::kNotMoved);
    if (slot < 0 || aircraft <= 0) return false;
    m_nAssigned[slot] = aircraft;
    m_nLoadout[slot] = kMissionAirborne;
    RecountAssigned();
    auto stack = std::make_unique<CCorpsList>();
    if (!source->TakeParatroops(room, *stack, aircraft)) return false;
    // The pointer has to be read before the move, which leaves stack empty.
    troops = stack.get();
    m_pAirborneTroops = std::move(stack);
    return true;
}
