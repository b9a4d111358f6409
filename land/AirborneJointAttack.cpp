#include "land/AirborneJointAttack.h"

#include <utility>

#include "air/AirOrganize.h"
#include "air/AirborneAttackPlan.h"
#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "land/DefenseOrganizeDlg.h"
#include "land/InvasionOrganizeDlg.h"
#include "land/LandingOrganizeDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CorpsListPlus.h"
#include "model/LandingPlan.h"
#include "model/TF.h"
#include "shell/MainFrame.h"

namespace {

// The place picked; null on Cancel.
CBasePoint* AskJointAttackOrigin(CMainFrame& frame, CTamrelDoc& doc, CBase& target, CBasePointArray& candidates) {
    CBaseSelectDlg picker(&frame);
    picker.m_pOrigin = &target;
    picker.m_pCandidates = &candidates;
    picker.m_nMode = BaseSelectMode::kCooperativeAttack;
    picker.m_pDoc = &doc;
    if (picker.DoModal() != IDOK) return nullptr;
    return picker.m_pChosen;
}

std::unique_ptr<AirborneAttackPlan> MakePlan(CBasePoint* origin, CBase& target) {
    auto plan = std::make_unique<AirborneAttackPlan>();
    plan->m_pOrigin = origin;
    plan->m_pTarget = &target;
    return plan;
}

enum class Outcome { kGiven, kBackToPicker, kGone };

Outcome MarchFromBase(CMainFrame& frame, CTamrelDoc& doc, CAirOrganize& organiser, CBase& base, CBase& target) {
    CInvasionOrganizeDlg dialog(&frame);
    dialog.m_pSource = &base;
    dialog.m_pTarget = &target;
    dialog.m_pWeather = &doc.m_Weather;
    dialog.SetAirborne(organiser.m_pAirborneTroops.get(), dynamic_cast<const CBase*>(organiser.GetSource()));
    const bool ok = dialog.DoModal() == IDOK;
    std::unique_ptr<CCorpsListPlus> force(dialog.DetachForce());
    if (frame.GetTamrelDoc() != &doc || !doc.IsLiveObject(&base) || !doc.IsLiveObject(&target)) return Outcome::kGone;
    if (!ok || !force) return Outcome::kBackToPicker;
    std::unique_ptr<AirborneAttackPlan> plan = MakePlan(&base, target);
    plan->m_pCorps = std::move(force);
    organiser.m_pAttackPlan = std::move(plan);
    return Outcome::kGiven;
}

Outcome LandFromFleet(CMainFrame& frame, CTamrelDoc& doc, CAirOrganize& organiser, CTF& fleet, CBase& target) {
    CLandingOrganizeDlg dialog(&frame);
    dialog.m_pTarget = &target;
    dialog.m_pFleet = &fleet;
    dialog.m_pParatroops = organiser.m_pAirborneTroops.get();
    dialog.m_pDoc = &doc;
    const bool ok = dialog.DoModal() == IDOK;
    if (frame.GetTamrelDoc() != &doc || !doc.IsLiveObject(&fleet) || !doc.IsLiveObject(&target)) return Outcome::kGone;
    std::unique_ptr<LandingPlan> ships = ok ? dialog.TakeLandingPlan() : nullptr;
    if (!ships) return Outcome::kBackToPicker;
    // The ships keep their cargo until the troops land after the drop.
    organiser.m_pLandingPlan = std::move(ships);
    organiser.m_pAttackPlan = MakePlan(&fleet, target);
    return Outcome::kGiven;
}

} // namespace

bool RunAirborneJointAttack(CMainFrame& frame, CAirOrganize& organiser, CBase* target, CBasePointArray& candidates) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    if (!doc || !target) return false;
    for (;;) {
        CBasePoint* chosen = AskJointAttackOrigin(frame, *doc, *target, candidates);
        if (!chosen || frame.GetTamrelDoc() != doc || !doc->IsLiveObject(target) || !doc->IsLiveObject(chosen))
            return false;
        Outcome outcome = Outcome::kGone;
        if (auto* base = dynamic_cast<CBase*>(chosen))
            outcome = MarchFromBase(frame, *doc, organiser, *base, *target);
        else if (auto* fleet = dynamic_cast<CTF*>(chosen))
            outcome = LandFromFleet(frame, *doc, organiser, *fleet, *target);
        if (outcome != Outcome::kBackToPicker) return outcome == Outcome::kGiven;
    }
}

std::unique_ptr<CCorpsListPlus> RunAirborneDefence(CMainFrame& frame, CBasePoint* origin, CBase* target,
                                                   CCorpsList* attackers, CCorpsList* paratroops) {
    if (!target) return nullptr;
    CDefenseOrganizeDlg dialog(&frame);
    dialog.m_pOrigin = origin;
    dialog.m_pBase = target;
    dialog.m_pAttackers = attackers;
    dialog.m_pParatroops = paratroops;
    if (dialog.DoModal() != IDOK) return nullptr;
    return dialog.TakeDefenceForce();
}
