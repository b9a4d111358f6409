/*
 * Plans a transfer of aircraft between a base and a ship on working copies of their lists, then
 * carries it out on the real ones. Each accepted count makes Rebuild copy both lists afresh,
 * replay every row's count and work out the refusals again, so limits and refusals reflect what
 * the other rows already claim. Only the count array of the current mode is ever filled. Apply
 * repeats the same transfers on the base and the ship, which stay untouched until then.
 */
#include "industry/AirLoadRules.h"

#include <algorithm>

#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Ship.h"

namespace {

constexpr int kNot = CAirList::kNotMoved;
constexpr int kMoved = CAirList::kMoved;
constexpr int kBoth = CAirList::kBoth;

// Moves n aircraft of the source slot's type: off its not-moved count, onto the destination's
// moved count. False, and nothing moved, when the destination has no room for the type.
bool Transfer(CAirList& from, int slot, CAirList& to, int n) {
    CAir* type = from.GetAir(slot);
    // The destination slot is secured before any count changes, so a failure leaves the source
    // whole.
    const int into = type ? to.FindOrAddSlot(type) : -1;
    if (into < 0) return false;
    to.AddCount(into, kMoved, n);
    from.SubtractCount(slot, kNot, n);
    return true;
}

} // namespace

CAirLoadRules::CAirLoadRules(CShip& ship, CBase& base, bool unload)
    : m_ship(ship), m_base(base), m_bUnload(unload), m_baseList(base.m_AirList), m_shipList(0) {
    Rebuild();
}

int CAirLoadRules::GetShipSlots() const { return m_ship.m_pAirList ? m_ship.m_pAirList->m_nCapacity : 0; }

int CAirLoadRules::GetClassMaximum() const { return m_ship.m_pClass ? m_ship.m_pClass->m_nMaxAircraft : 0; }

int& CAirLoadRules::Count(int id) {
    const int baseRow = BaseRow(id);
    const int shipRow = ShipRow(id);
    if (!m_bUnload && baseRow >= 0) return m_nBaseCount[baseRow];
    if (m_bUnload && shipRow >= 0) return m_nShipCount[shipRow];
    // Rows of the other mode and unknown ids get this dummy, which SetRowCount recognises by its
    // address.
    m_nUnused = 0;
    return m_nUnused;
}

int CAirLoadRules::GetRowCount(int id) const {
    if (!m_bUnload && BaseRow(id) >= 0) return m_nBaseCount[BaseRow(id)];
    if (m_bUnload && ShipRow(id) >= 0) return m_nShipCount[ShipRow(id)];
    return 0;
}

CAir* CAirLoadRules::GetRowType(int id) const {
    if (BaseRow(id) >= 0) return m_baseList.GetAir(BaseRow(id));
    const int row = ShipRow(id);
    return row >= 0 && row < GetShipSlots() ? m_shipList.GetAir(row) : nullptr;
}

int CAirLoadRules::GetRowLimit(int id) const {
    if (GetRowType(id) == nullptr || GetRefusal(id) != 0) return 0;
    // The working lists carry this row's own count too: take it back out first.
    const int own = GetRowCount(id);
    int limit = 0;
    if (!m_bUnload && BaseRow(id) >= 0) {
        const int ready = m_baseList.GetCount(BaseRow(id), kNot) + own;
        // The ship's total is shared by all rows, so the other rows' loads reduce the room. With a
        // maximum of 18 and a total of 10 that includes 5 of its own, a row has room for 18 - (10
        // - 5) = 13.
        const int room = GetClassMaximum() - (m_shipList.GetTotal(kBoth) - own);
        limit = std::min(ready, room);
    } else if (m_bUnload && ShipRow(id) >= 0) {
        const int row = ShipRow(id);
        const int ready = m_shipList.GetCount(row, kNot) + own;
        const int held = m_baseList.FindSlot(m_shipList.GetAir(row));
        // Only the base's moved count of this type restricts unloading, because that is the count
        // the aircraft join.
        const int room =
            held < 0 ? CAirList::kMaxCount : CAirList::kMaxCount - (m_baseList.GetCount(held, kMoved) - own);
        limit = std::min(ready, room);
    }
    // The room is negative when the ship already carries more than its class maximum. The floor of
    // 0 also gives SetRowCount a valid range for std::clamp.
    return std::max(0, limit);
}

int CAirLoadRules::SetRowCount(int id, int value) {
    int& count = Count(id);
    if (&count == &m_nUnused) return 0;
    // The row's old claim is withdrawn first, so that its limit and refusal are judged against the
    // other rows alone.
    count = 0;
    Rebuild();
    const int limit = GetRowLimit(id);
    count = value == kMaximum ? limit : std::clamp(value, 0, limit);
    Rebuild();
    // Read after Rebuild, which sets the count back to 0 through the same reference if the type
    // found no slot.
    return count;
}

int CAirLoadRules::GetRefusal(int id) const {
    if (!m_bUnload && BaseRow(id) >= 0) return m_nBaseRefusal[BaseRow(id)];
    if (m_bUnload && ShipRow(id) >= 0) return m_nShipRefusal[ShipRow(id)];
    return 0;
}

bool CAirLoadRules::CanConfirm() const {
    const auto moves = [](int n) { return n > 0; };
    return std::any_of(std::begin(m_nBaseCount), std::end(m_nBaseCount), moves) ||
           std::any_of(std::begin(m_nShipCount), std::end(m_nShipCount), moves);
}

void CAirLoadRules::Rebuild() {
    m_baseList = m_base.m_AirList;
    if (m_ship.m_pAirList)
        m_shipList = *m_ship.m_pAirList;
    else
        m_shipList = CAirList(0);
    // A row whose type found no room moves nothing rather than vanishing from its source.
    if (!m_bUnload) {
        // Row numbers are slot numbers of the source list, so the working lists are not compacted
        // between transfers.
        for (int row = 0; row < kBaseRows; ++row)
            if (m_nBaseCount[row] > 0 && !Transfer(m_baseList, row, m_shipList, m_nBaseCount[row]))
                m_nBaseCount[row] = 0;
    } else {
        for (int row = 0; row < kShipRows; ++row)
            if (m_nShipCount[row] > 0 && !Transfer(m_shipList, row, m_baseList, m_nShipCount[row]))
                m_nShipCount[row] = 0;
    }
    UpdateRefusals();
}

void CAirLoadRules::UpdateRefusals() {
    std::fill(std::begin(m_nBaseRefusal), std::end(m_nBaseRefusal), 0);
    std::fill(std::begin(m_nShipRefusal), std::end(m_nShipRefusal), 0);
    if (!m_bUnload) {
        for (int row = 0; row < kBaseRows; ++row) {
            const CAir* type = m_baseList.GetAir(row);
            if (!type) continue;
            int code = m_ship.m_pClass ? m_ship.m_pClass->CheckAircraftLoading(*type) : 0;
            // Tested on the working list: once another row's new type has taken the last free
            // slot, further new types are refused, while types that already hold a slot stay open.
            // A refusal by the ship's class takes precedence.
            if (code == 0 && m_shipList.FindSlotOrEmpty(type) < 0) code = kRefuseTooManyTypes;
            m_nBaseRefusal[row] = code;
        }
    } else {
        for (int row = 0; row < std::min(kShipRows, GetShipSlots()); ++row) {
            const CAir* type = m_shipList.GetAir(row);
            if (type && m_baseList.FindSlotOrEmpty(type) < 0) m_nShipRefusal[row] = kRefuseTooManyTypes;
        }
    }
}

void CAirLoadRules::Apply() {
    if (!m_ship.m_pAirList || !CanConfirm()) return;
    // Must precede the transfers, or an undo would bring back the ship with its aircraft already
    // changed.
    m_ship.PushSnapshot();
    CAirList& shipList = *m_ship.m_pAirList;
    if (!m_bUnload) {
        for (int row = 0; row < kBaseRows; ++row)
            if (m_nBaseCount[row] > 0) Transfer(m_base.m_AirList, row, shipList, m_nBaseCount[row]);
        // Compacting waits until the loop is done, because it can shift slots and the remaining
        // counts would then refer to the wrong types.
        m_base.m_AirList.Compact();
    } else {
        for (int row = 0; row < kShipRows; ++row)
            if (m_nShipCount[row] > 0) Transfer(shipList, row, m_base.m_AirList, m_nShipCount[row]);
        shipList.Compact();
    }
    m_ship.m_nState = kShipStateMoved;
    std::fill(std::begin(m_nBaseCount), std::end(m_nBaseCount), 0);
    std::fill(std::begin(m_nShipCount), std::end(m_nShipCount), 0);
    // The counts are cleared first; otherwise Rebuild would replay the finished transfers on top
    // of the new lists.
    Rebuild();
}
