/*
 * Decides which attacks the chosen slot of a strike group may make on a base and turns the choice
 * into an order. Construction packs the usable slots into places and counts the ships by kind,
 * then works out refusals and the maximum before picking a starting kind. A change of place
 * recomputes both but keeps the kind, so the selection can become refused and is tested again on
 * acceptance. The accepted kind is kept in a static for the next instance.
 */
#include "airops/BaseBombTargetRules.h"

#include <algorithm>

#include "air/AirMissionCodes.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CorpsList.h"
#include "model/ShipTypeCount.h"

namespace {

constexpr const char* kAnyText = "任意";
constexpr const char* kOtherKindRangeText = "--------";
constexpr const char* kNoAttackText = "不可";
constexpr int kNameColumns = 12;

bool IsKind(int kind) { return kind >= 0 && kind < CBaseBombTargetRules::kKindCount; }

} // namespace

int CBaseBombTargetRules::s_nRememberedKind = CBaseBombTargetRules::kNoKind;

// Copies the figures, so later changes to the base do not reach the rules.
BaseBombFacts BaseBombFacts::Of(const CBase& base) {
    BaseBombFacts facts;
    facts.units = base.m_CorpsList.GetTotal(CCorpsList::kBoth);
    facts.factory = base.m_nFactory;
    facts.factoryScale = base.m_nFactoryScale;
    facts.airfield = base.m_nAirfield;
    facts.parkedAircraft = base.m_AirList.GetTotal(CAirList::kBoth);
    facts.fortification = base.m_nFortification;
    return facts;
}

// The group is held by reference and must outlive this object; the base facts are copied and the
// tally is read only here.
CBaseBombTargetRules::CBaseBombTargetRules(const CAirListPlus& group, const BaseBombFacts& base,
                                           const CShipTypeCount& tally, int shipsInPort, int attackLimit)
    : m_Group(group), m_Base(base), m_nShipsInPort(shipsInPort), m_nAttackLimit(attackLimit) {
    m_slots.fill(kNoSlot);
    size_t filled = 0;
    // The type is tested before the count, and the slots that pass close up in order: with
    // aircraft only in slots 0 and 2, m_slots becomes {0, 2, -1, -1}.
    for (int slot = 0; slot < kSlotPlaces; ++slot)
        if (group.GetAir(slot) && group.GetCount(slot, CAirList::kNotMoved) > 0) m_slots[filled++] = slot;
    for (int shipKind = 0; shipKind < PortShipKinds::kCount; ++shipKind) {
        const auto k = static_cast<size_t>(shipKind);
        m_shipKindCounts[k] = PortShipKinds::CountOf(tally, shipKind);
        m_shipKindRefusals[k] = m_shipKindCounts[k] == 0 ? PortShipKinds::RefusalWhenNone(shipKind) : 0;
    }
    // Both read m_slots through place 0, so they must follow the loop that fills it; the choice of
    // kind below needs the refusals in turn.
    UpdateRefusals();
    UpdateMaximum();
    // The kind chosen last time when this slot may take it, else the first it may.
    if (IsKind(s_nRememberedKind) && GetKindRefusal(s_nRememberedKind) == 0) {
        m_nKind = s_nRememberedKind;
    } else {
        for (int kind = 0; kind < kKindCount && m_nKind == kNoKind; ++kind)
            if (GetKindRefusal(kind) == 0) m_nKind = kind;
    }
}

bool CBaseBombTargetRules::HasPlace(int place) const { return GetSlot(place) != kNoSlot; }

int CBaseBombTargetRules::GetSlot(int place) const {
    return place >= 0 && place < kSlotPlaces ? m_slots[static_cast<size_t>(place)] : kNoSlot;
}

CAir* CBaseBombTargetRules::GetSlotType(int place) const {
    return HasPlace(place) ? m_Group.GetAir(GetSlot(place)) : nullptr;
}

void CBaseBombTargetRules::SelectPlace(int place) {
    if (!HasPlace(place)) return;
    m_nPlace = place;
    UpdateRefusals();
    UpdateMaximum();
}

CString CBaseBombTargetRules::SlotRowText(int place) const {
    const CAir* type = GetSlotType(place);
    if (!type) return CString();
    CString text;
    text.Format("%-*s   %3d", kNameColumns, type->m_strName.GetString(),
                m_Group.GetCount(GetSlot(place), CAirList::kNotMoved));
    return text;
}

CString CBaseBombTargetRules::LoadoutText() const {
    CString text;
    if (const CAir* type = GetSlotType(m_nPlace)) type->FormatMissionBombs(m_Group.GetLoadout(GetSlot(m_nPlace)), text);
    return text;
}

int CBaseBombTargetRules::SlotBombType() const {
    const CAir* type = GetSlotType(m_nPlace);
    return type ? type->GetMission(m_Group.GetLoadout(GetSlot(m_nPlace))).m_nBombType : kBombNone;
}

// A load outside this range that is not kBombNone still serves against ships in port, but not
// against the factory or the fortification.
bool CBaseBombTargetRules::SlotHasBombs() const {
    const int bomb = SlotBombType();
    return bomb >= kBombSmall && bomb <= kBombLarge;
}

void CBaseBombTargetRules::UpdateRefusals() {
    const bool bombs = SlotHasBombs();
    int units = 0;
    if (m_Base.units == 0) units = kRefuseNoUnits;
    int factory = 0;
    // The target is tested before the load, so a missing or destroyed factory is reported ahead of
    // a lack of bombs.
    if (m_Base.factory == -1)
        factory = kRefuseNoFactory;
    else if (m_Base.factoryScale == 0)
        factory = kRefuseFactoryDestroyed;
    else if (!bombs)
        factory = kRefuseNoBombs;
    int airfield = 0;
    // Both conditions must hold: scale 30 with nothing parked is refused, while scale 30 with one
    // aircraft parked, or scale 31 with none, is allowed.
    if (m_Base.airfield <= kWreckedAirfield && m_Base.parkedAircraft == 0) airfield = kRefuseAirfieldDestroyed;
    int fortification = 0;
    if (m_Base.fortification == 0)
        fortification = kRefuseFortificationDestroyed;
    else if (!bombs)
        fortification = kRefuseNoBombs;
    int port = 0;
    if (m_nShipsInPort == 0)
        port = kRefuseNoShips;
    else if (SlotBombType() == kBombNone)
        port = kRefuseNothingToDrop;
    // The list below is filled by position and read by kind code, so the codes must keep these
    // values.
    static_assert(kAirAttackUnits == 0 && kAirAttackFactory == 1 && kAirAttackAirfield == 2 &&
                  kAirAttackFortifications == 3 && kAirAttackShipsInPort == 4);
    m_kindRefusals = {units, factory, airfield, fortification, port};
}

// Gives 0 for an unknown kind as well as for an allowed one, so callers test IsKind() first.
int CBaseBombTargetRules::GetKindRefusal(int kind) const {
    return IsKind(kind) ? m_kindRefusals[static_cast<size_t>(kind)] : 0;
}

int CBaseBombTargetRules::SelectKind(int kind) {
    if (!IsKind(kind)) return 0;
    if (const int refusal = GetKindRefusal(kind)) return refusal;
    m_nKind = kind;
    return 0;
}

CString CBaseBombTargetRules::ShipKindText(int shipKind) const {
    if (shipKind < 0 || shipKind >= PortShipKinds::kCount) return CString();
    return PortShipKinds::Text(shipKind, m_shipKindCounts[static_cast<size_t>(shipKind)]);
}

int CBaseBombTargetRules::GetShipKindRefusal(int shipKind) const {
    return shipKind >= 0 && shipKind < PortShipKinds::kCount ? m_shipKindRefusals[static_cast<size_t>(shipKind)] : 0;
}

void CBaseBombTargetRules::SetShipKind(int shipKind) {
    if (shipKind < 0 || shipKind >= PortShipKinds::kCount) return;
    m_nShipKind = shipKind;
    UpdateMaximum();
}

void CBaseBombTargetRules::UpdateMaximum() {
    const int aircraft = HasPlace(m_nPlace) ? m_Group.GetCount(GetSlot(m_nPlace), CAirList::kNotMoved) : 0;
    // The smallest figure wins: a limit of 6, 9 ships and 4 aircraft give 4. Without a slot the
    // aircraft count as 0, and so does the maximum.
    m_nMaximum = std::max(0, std::min({m_nAttackLimit, m_nShipsInPort, aircraft}));
    // Only ever lowers the count: 5 becomes 4 under a maximum of 4 and stays 4 when a larger slot
    // is chosen. A maximum of 0 leaves it untouched.
    if (m_nMaximum != 0) m_nCount = std::min(m_nCount, m_nMaximum);
}

void CBaseBombTargetRules::SetCount(int v) {
    // With a maximum of 4, 0 becomes 1 and both -1 and 7 become 4; with a maximum of 0, 7 becomes
    // 0.
    if (v == 0 && m_nMaximum != 0) v = 1;
    if (v == -1) v = m_nMaximum;
    if (m_nMaximum != kNoAttackLimit) v = std::min(v, m_nMaximum);
    m_nCount = v;
}

CString CBaseBombTargetRules::RangeText() const {
    if (m_nKind != kAirAttackShipsInPort) return CString(kOtherKindRangeText);
    if (m_nMaximum == 0) return CString(kNoAttackText);
    CString text;
    text.Format("%d～%d", 1, m_nMaximum);
    return text;
}

bool CBaseBombTargetRules::IsCountEditable() const {
    return m_nKind == kAirAttackShipsInPort && m_nMaximum != 0 && m_nShipKind != PortShipKinds::kAny;
}

CString CBaseBombTargetRules::CountFieldText() const {
    if (m_nKind == kAirAttackShipsInPort && m_nMaximum != 0 && m_nShipKind == PortShipKinds::kAny)
        return CString(kAnyText);
    CString text;
    text.Format("%d", m_nCount);
    return text;
}

int CBaseBombTargetRules::GetSelectionRefusal() const {
    if (!IsKind(m_nKind)) return kRefuseNoKind;
    // SelectPlace() keeps the kind, so a factory attack chosen with bombs gives 151 here after a
    // change to a slot without them.
    if (const int refusal = GetKindRefusal(m_nKind)) return refusal;
    if (m_nKind == kAirAttackShipsInPort) return GetShipKindRefusal(m_nShipKind);
    return 0;
}

int CBaseBombTargetRules::Accept(BaseBombOrder& order) {
    if (const int refusal = GetSelectionRefusal()) return refusal;
    s_nRememberedKind = m_nKind;
    order.result = IDOK;
    order.kind = m_nKind;
    // The group's own index, not the place: with slots 0 and 2 in use, place 1 gives 2.
    order.slot = GetSlot(m_nPlace);
    order.shipKind = m_nShipKind;
    order.count = m_nCount;
    order.maximum = m_nMaximum;
    return 0;
}
