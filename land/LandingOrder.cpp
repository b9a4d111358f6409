#include "land/LandingOrder.h"

#include <memory>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "land/LandingOrganizeDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CarryList.h"
#include "model/CorpsListPlus.h"
#include "model/History.h"
#include "model/LandingPlan.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/OrderScope.h"

namespace {

constexpr int kLandingRangeKm = 50;

// The base the player picks; null when cancelled or when none lies in range.
CBase* AskLandingTarget(CMainFrame& frame, CTamrelDoc& doc, CTF& fleet) {
    CBasePointArray bases;
    doc.GetBasesInRange(fleet.GetPosition(), kLandingRangeKm, &bases);
    // The command is refused on the map when no base lies in range; an empty list leaves nothing to pick.
    if (bases.GetSize() == 0) return nullptr;
    CBaseSelectDlg picker(&frame);
    picker.m_pOrigin = &fleet;
    picker.m_pCandidates = &bases;
    picker.m_nMode = BaseSelectMode::kLanding;
    picker.m_pDoc = &doc;
    if (picker.DoModal() != IDOK) return nullptr;
    return dynamic_cast<CBase*>(picker.m_pChosen);
}

// The cargo of the ships that take part, as it was before the landing.
class CargoBackup {
public:
    explicit CargoBackup(const LandingPlan& plan) {
        for (int i = 0; i < plan.m_Ships.GetSize(); ++i)
            if (CShip* ship = plan.m_Ships.GetAtOrNull(i); ship && ship->m_pCargo)
                m_cargo.emplace_back(ship, *ship->m_pCargo);
    }
    void Restore() const {
        for (const auto& [ship, cargo] : m_cargo)
            ship->m_pCargo->Copy(cargo);
    }

private:
    std::vector<std::pair<CShip*, CCarryList>> m_cargo;
};

} // namespace

bool RunLandingOrder(CMainFrame& frame, int command, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    auto* fleet = dynamic_cast<CTF*>(object);
    if (!doc || !fleet) return true;
    COrderScope scope(frame, command, fleet);
    CBase* target = AskLandingTarget(frame, *doc, *fleet);
    std::unique_ptr<CargoBackup> backup;
    std::unique_ptr<CCorpsListPlus> force;
    if (target && doc->IsLiveObject(fleet) && doc->IsLiveObject(target)) {
        CLandingOrganizeDlg dialog(&frame);
        dialog.m_pTarget = target;
        dialog.m_pFleet = fleet;
        dialog.m_pDoc = doc;
        // A fleet or base taken out of the game while the dialog was open lands nothing.
        if (dialog.DoModal() == IDOK && frame.GetTamrelDoc() == doc && doc->IsLiveObject(fleet) &&
            doc->IsLiveObject(target)) {
            if (std::unique_ptr<LandingPlan> plan = dialog.TakeLandingPlan())
                backup = std::make_unique<CargoBackup>(*plan);
            force = dialog.TakeLandingForce();
        }
    }
    scope.End(force != nullptr);
    if (!force) return true;

    if (target->GetBattleAttacker()) {
        // The landed units join the battle that goes on there; it is fought at its next round.
        target->MergeIntoAttacker(*force);
        COrderScope::EndAsPlayerAction(frame, COrderScope::NextOperation::Posted);
        return true;
    }
    fleet->m_bLandCommandDone = 1;
    doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, target);
    // The battle screen's end counts the landing as the player's action.
    COperationState& state = OperationStateOf(frame);
    state.MarkPlayerAction();
    CCorpsListPlus* attackers = force.release();
    if (!frame.SwitchToLandBattleView(fleet, target, attackers, nullptr, nullptr)) {
        // No battle: the troops go back aboard, the fleet keeps its command and the player the turn.
        delete attackers;
        if (backup) backup->Restore();
        fleet->m_bLandCommandDone = 0;
        doc->m_HistoryArray.DropOpenEntry();
        state.EndStep();
    }
    return true;
}
