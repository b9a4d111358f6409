/*
 * Makes the decisions behind the base mission dialog without touching a window: which counts and
 * loadouts may change, whether OK and the patrol button work, what the mouse is over and what
 * follows OK. The organiser it owns holds counts, loadouts and a refusal code per slot, where zero
 * means nothing is refused. A change goes into the organiser first, then Refresh derives the
 * button states and ApplyTypeLimit locks or frees unused slots. The text getters give an empty
 * string when the base or raid they need is missing.
 */
#include "airops/AirOrganizeBaseRules.h"

#include <utility>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/PatrolArray.h"
#include "air/ResponseLevel.h"
#include "airops/AirGreyOkText.h"
#include "airops/AirMissionPainter.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/Materials.h"

using namespace AirOrganizeBaseLayout;

// For a reopened organiser the mission argument is ignored and its own loadouts are kept; default
// loadouts and the type check apply only to a new one. Both paths end in Refresh and
// ApplyTypeLimit, so the button states hold before the first paint.
CAirOrganizeBaseRules::CAirOrganizeBaseRules(CBase* base, int mission, std::unique_ptr<CAirOrganizeBase> reopen,
                                             CAirForce* raid, CPatrolArray* patrols)
    : m_pBase(base), m_pRaid(raid), m_pPatrols(patrols) {
    if (reopen) {
        // Cargo and troops are chosen again on OK.
        m_pOrganiser = std::move(reopen);
        m_pOrganiser->m_pCargo.reset();
        m_pOrganiser->m_pAirborneTroops.reset();
    } else {
        m_pOrganiser = std::make_unique<CAirOrganizeBase>(base);
        m_pOrganiser->m_nMission = mission;
        m_pOrganiser->SetDefaultLoadouts(mission);
        m_pOrganiser->CheckTypesForMission(mission);
    }
    // The response level is borrowed from the raid, so the raid must live as long as the organiser
    // uses it.
    if (raid) m_pOrganiser->m_pResponseLevel = raid->m_pResponseLevel.get();
    Refresh();
    ApplyTypeLimit();
}

bool CAirOrganizeBaseRules::IsPatrol() const { return Mission() == kAirMissionPatrol; }

bool CAirOrganizeBaseRules::HasType(int slot) const { return m_pOrganiser->GetAirList().GetAir(slot) != nullptr; }

bool CAirOrganizeBaseRules::IsCountEnabled(int slot) const {
    return HasType(slot) && m_pOrganiser->GetTypeRefusal(slot) == 0;
}

bool CAirOrganizeBaseRules::IsLoadoutSwitchable(int slot) const {
    return HasType(slot) && m_pOrganiser->GetLoadoutNote(slot) == 0;
}

// An empty slot gives empty texts, which the dialog skips when drawing. The last five depend on
// the loadout chosen and the mission, so they must be fetched again after a switch.
AirOrganizeRowTexts CAirOrganizeBaseRules::RowTexts(int slot) const {
    AirOrganizeRowTexts texts;
    const CAir* type = m_pOrganiser->GetAirList().GetAir(slot);
    if (!type) return texts;
    texts.type = type->m_strShortName;
    type->GetRoleLetter(texts.role);
    m_pOrganiser->FormatRemaining(slot, texts.remaining);
    m_pOrganiser->GetAirList().FormatCount(slot, CAirList::kMoved, texts.moved);
    const LoadoutTexts loadout = FormatLoadoutTexts(*type, m_pOrganiser->GetLoadout(slot), Mission());
    texts.mobility = loadout.mobility;
    texts.range = loadout.range;
    texts.fuel = loadout.fuel;
    texts.failure = loadout.failure;
    texts.flag = loadout.flag;
    return texts;
}

CString CAirOrganizeBaseRules::AirfieldText() const {
    CString text;
    if (m_pBase) m_pBase->FormatAirfield(text);
    return text;
}

CString CAirOrganizeBaseRules::FuelStockText() const {
    CString text;
    if (m_pBase) m_pBase->FormatStock(kMaterialFuel, CAirList::kNotMoved, text);
    return text;
}

CString CAirOrganizeBaseRules::AmmunitionStockText() const {
    CString text;
    if (m_pBase) m_pBase->FormatStock(kMaterialAmmunition, CAirList::kNotMoved, text);
    return text;
}

CString CAirOrganizeBaseRules::FuelNeededText() const {
    CString text;
    m_pOrganiser->FormatFuel(text);
    return text;
}

CString CAirOrganizeBaseRules::AmmunitionNeededText() const {
    CString text;
    m_pOrganiser->FormatAmmunition(text);
    return text;
}

CString CAirOrganizeBaseRules::AssignedTotalText() const {
    CString text;
    m_pOrganiser->FormatAssignedTotal(text);
    return text;
}

CString CAirOrganizeBaseRules::RangeText() const {
    CString text;
    m_pOrganiser->FormatRange(text);
    return text;
}

CString CAirOrganizeBaseRules::RaidSizeText() const {
    CString text;
    if (m_pRaid) m_pRaid->m_Group.FormatTotal(text);
    return text;
}

CString CAirOrganizeBaseRules::ResponseLevelText() const {
    CString text;
    if (m_pRaid && m_pRaid->m_pResponseLevel) m_pRaid->m_pResponseLevel->FormatLevel(text);
    return text;
}

CString CAirOrganizeBaseRules::ResponseAmountText() const {
    CString text;
    if (m_pRaid && m_pRaid->m_pResponseLevel) m_pRaid->m_pResponseLevel->FormatAmount(text);
    return text;
}

// Zero stands both for no raid and for a raid without a response level.
int CAirOrganizeBaseRules::ResponseLevel() const {
    return m_pRaid && m_pRaid->m_pResponseLevel ? m_pRaid->m_pResponseLevel->m_nLevel : 0;
}

// Tells whether OK could ever become useful; the dialog uses it to let Enter close a screen with
// nothing to send.
bool CAirOrganizeBaseRules::CanFlyAny() const {
    const CAirOrganizeBase& organiser = *m_pOrganiser;
    if (organiser.m_nAssignedTotal != 0) return true;
    for (int slot = 0; slot < kRows; ++slot) {
        if (!IsCountEnabled(slot)) continue;
        // Both limits must leave room: if 12 may be assigned but only 5 have not moved, the
        // smaller is 5 and the answer is true; with none left unmoved it is 0 and the search goes
        // on.
        if (std::min(organiser.MaxAssignable(slot), organiser.GetAirList().GetCount(slot, CAirList::kNotMoved)) > 0)
            return true;
    }
    return false;
}

// Returns the count the organiser ended up with, which may differ from the request, or 0 for a
// slot out of range.
int CAirOrganizeBaseRules::RequestCount(int slot, int requested) {
    if (slot < 0 || slot >= kRows) return 0;
    m_pOrganiser->SetAssigned(slot, requested);
    Refresh();
    ApplyTypeLimit();
    return m_pOrganiser->GetAssigned(slot);
}

void CAirOrganizeBaseRules::ClearCounts() {
    m_pOrganiser->ClearAssigned();
    Refresh();
    ApplyTypeLimit();
}

// True means there is nothing to complain about, which includes a slot that cannot be switched. On
// false the new loadout is already set, and the caller has to switch back.
bool CAirOrganizeBaseRules::SwitchLoadout(int slot) {
    if (slot < 0 || slot >= kRows || !IsLoadoutSwitchable(slot)) return true;
    m_pOrganiser->SetLoadout(slot, m_pOrganiser->GetLoadout(slot) == kMissionBomb1 ? kMissionBomb2 : kMissionBomb1);
    // Range and supplies depend on the loadout, so they are worked out again before the ammunition
    // need is read below.
    m_pOrganiser->UpdateRange();
    m_pOrganiser->RecomputeSupplies();
    Refresh();
    ApplyTypeLimit();
    // The need is rounded up to whole hundreds, the unit the stock is compared in: 250 gives 349 /
    // 100 = 3, 200 gives 2 and 0 stays 0.
    const int needed = (m_pOrganiser->GetAmmunitionNeeded() + 99) / 100;
    return !m_pBase || needed <= m_pBase->GetStock(kMaterialAmmunition, CAirList::kNotMoved);
}

// The text stays until Refresh runs or the hover state changes. The last argument is true for an
// airborne mission that has aircraft but, since OK is still greyed, no transports among them.
void CAirOrganizeBaseRules::PressGreyOk() {
    if (m_bOkEnabled) return;
    m_pGreyOkText = AirGreyOkText(CanFlyAny(), m_nOkRefusal,
                                  Mission() == kAirMissionAirborne && m_pOrganiser->m_nAssignedTotal != 0);
}

void CAirOrganizeBaseRules::Refresh() {
    m_pGreyOkText = nullptr;
    const int total = m_pOrganiser->m_nAssignedTotal;
    const bool wasEnabled = m_bOkEnabled;
    if (Mission() == kAirMissionAirborne)
        m_bOkEnabled = m_pOrganiser->HasAssignedTransports();
    else
        m_bOkEnabled = total != 0;
    // For a patrol the total must match exactly, so too many aircraft grey both buttons just as
    // too few do. This overrides the general rule set above.
    if (IsPatrol()) {
        const bool eight = total == CAirOrganizeBase::kPatrolAircraft;
        m_bOkEnabled = eight;
        m_bPatrolEnabled = eight;
        m_nOkRefusal = eight ? 0 : kRefusePatrolNeedsEight;
        m_nPatrolRefusal = m_nOkRefusal;
    } else {
        m_bPatrolEnabled = false;
    }
    // An OK button that greys under the mouse loses its hover flag at once; the next UpdateHover
    // sets it again if the mouse is still there.
    if (wasEnabled && !m_bOkEnabled) m_hover.ok = false;
}

// Slots that already have aircraft are skipped, so their counts can still be lowered. Only a zero
// code is replaced and only the two limit codes are removed, so a type refused for another reason
// stays refused when the limit no longer applies.
void CAirOrganizeBaseRules::ApplyTypeLimit() {
    CAirOrganizeBase& organiser = *m_pOrganiser;
    const int limitCode = IsPatrol() ? kRefusePatrolOneType : kRefuseTypeLimit;
    const bool reached = organiser.IsTypeLimitReached();
    for (int slot = 0; slot < kRows; ++slot) {
        if (!HasType(slot) || organiser.GetAssigned(slot) != 0) continue;
        const int refusal = organiser.GetTypeRefusal(slot);
        if (reached && refusal == 0)
            organiser.SetTypeRefusal(slot, limitCode);
        else if (!reached && (refusal == kRefuseTypeLimit || refusal == kRefusePatrolOneType))
            organiser.SetTypeRefusal(slot, 0);
    }
}

// Builds a fresh hover state and returns true only if it differs from the stored one. Where
// several hints apply, the one assigned last wins.
bool CAirOrganizeBaseRules::UpdateHover(CPoint point) {
    Hover hover;
    const CAirOrganizeBase& organiser = *m_pOrganiser;
    for (int row = kRows - 1; row >= 0; --row)
        if (RowCell(row, kColumnDataButton).PtInRect(point) && HasType(row)) {
            hover.dataRow = row;
            break;
        }
    for (int row = kRows - 1; row >= 0; --row) {
        if (!RowCell(row, kColumnLoadoutButton).PtInRect(point)) continue;
        // A locked button gives its note as a hint but does not become the loadout row, so a click
        // on it switches nothing.
        if (organiser.GetLoadoutNote(row) != 0) hover.hint = organiser.GetLoadoutNote(row);
        if (IsLoadoutSwitchable(row)) {
            hover.loadoutRow = row;
            break;
        }
    }
    // Set even while OK is greyed, so that a click there can be answered with the reason.
    hover.ok = kOkButton.PtInRect(point);
    if (hover.ok && m_nOkRefusal != 0) hover.hint = m_nOkRefusal;
    hover.clear = kClearButton.PtInRect(point);
    // The clear and cancel rectangles share the pixel column x = 557, where both flags are set;
    // the dialog tests cancel first.
    hover.cancel = kCancelButton.PtInRect(point);
    // Windows passes mouse input over a disabled child to its parent, so this hint can appear over
    // the locked count field of a refused type.
    for (int row = 0; row < kRows; ++row)
        if (RowCell(row, kColumnAssigned).PtInRect(point) && HasType(row) && organiser.GetTypeRefusal(row) != 0)
            hover.hint = organiser.GetTypeRefusal(row);
    if (IsPatrol()) {
        hover.patrol = kPatrolButton.PtInRect(point);
        if (hover.patrol && m_nPatrolRefusal != 0) hover.hint = m_nPatrolRefusal;
    }
    // An unchanged state also keeps the greyed-OK text, so small moves within the same region do
    // not wipe it.
    if (hover == m_hover) return false;
    m_hover = hover;
    m_pGreyOkText = nullptr;
    return true;
}

// The list is filled only for airborne and transfer missions. A transfer without transport
// capacity has nothing to load and ends directly.
CAirOrganizeBaseRules::FinishStep CAirOrganizeBaseRules::Finish(CAirList& assigned) const {
    const int mission = Mission();
    if (mission != kAirMissionAirborne && mission != kAirMissionTransfer) return FinishStep::kEnd;
    m_pOrganiser->CollectAssigned(assigned);
    if (mission == kAirMissionAirborne) return FinishStep::kAskTroops;
    return assigned.GetTransportCapacity() == 0 ? FinishStep::kEnd : FinishStep::kAskCargo;
}

// Takes the first entry of the collected aircraft, relying on a patrol being limited to one type;
// null means there is none.
CAir* CAirOrganizeBaseRules::PatrolType() const {
    CAirList assigned(CAirList::kMaxSlots);
    m_pOrganiser->CollectAssigned(assigned);
    return assigned.GetAir(0);
}

CAirOrganizeBaseRules::PatrolStep CAirOrganizeBaseRules::RegisterPatrol(CString& question) {
    question.Empty();
    CAir* type = PatrolType();
    if (!m_pPatrols || !type || !m_bPatrolEnabled) return PatrolStep::kUnchanged;
    // The same base and type is already on the list, so no second entry is made.
    if (m_pPatrols->Contains(m_pBase, type)) return PatrolStep::kUnchanged;
    const int index = m_pPatrols->FindByBase(m_pBase);
    if (index < 0) {
        m_pPatrols->Add(m_pBase, type);
        return PatrolStep::kAdded;
    }
    // Nothing is changed yet: the question names the present type, and the caller calls
    // ReplacePatrol only after a Yes.
    const CPatrol* existing = m_pPatrols->GetAtOrNull(index);
    question.Format("この根拠地は%s８機による定期哨戒が設定されています\n変更しますか？",
                    existing && existing->m_pAir ? existing->m_pAir->m_strShortName.GetString() : "");
    return PatrolStep::kAskReplace;
}

void CAirOrganizeBaseRules::ReplacePatrol() {
    CAir* type = PatrolType();
    if (!m_pPatrols || !type) return;
    const int index = m_pPatrols->FindByBase(m_pBase);
    // The old entry goes before the new one is added, so the base does not end up with two
    // patrols.
    if (index >= 0) m_pPatrols->RemoveOwnedElementAt(index);
    m_pPatrols->Add(m_pBase, type);
}
