#include "land/InvasionOrder.h"

#include <memory>

#include "core/OperationCommands.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "land/InvasionOrganizeDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CorpsListPlus.h"
#include "model/History.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/OrderScope.h"
#include "shell/RegisteredMessages.h"

namespace {

// The neighbour the player picks to invade; null when cancelled or when the base has none.
CBase* AskTarget(CMainFrame& frame, CTamrelDoc& doc, CBase& base) {
    CBasePointArray neighbours;
    base.GetNeighbours(&neighbours);
    if (neighbours.GetSize() == 0) return nullptr;
    CBaseSelectDlg picker(&frame);
    picker.m_pOrigin = &base;
    picker.m_pCandidates = &neighbours;
    picker.m_nMode = BaseSelectMode::kInvasion;
    picker.m_pDoc = &doc;
    if (picker.DoModal() != IDOK) return nullptr;
    return dynamic_cast<CBase*>(picker.m_pChosen);
}

// The force the player organises; null on Cancel.
std::unique_ptr<CCorpsListPlus> AskForce(CMainFrame& frame, CTamrelDoc& doc, CBase& base, CBase& target) {
    CInvasionOrganizeDlg dialog(&frame);
    dialog.m_pSource = &base;
    dialog.m_pTarget = &target;
    dialog.m_pWeather = &doc.m_Weather;
    if (dialog.DoModal() != IDOK) return nullptr;
    return std::unique_ptr<CCorpsListPlus>(dialog.DetachForce());
}

bool HoldsBase(const CTamrelDoc& doc, const CBase* base) { return doc.m_BaseArray.IndexOfObject(base) >= 0; }

// The game the order was given in still holds both bases: a dialog may have been open while the
// game ended or the base went.
bool StillInGame(CMainFrame& frame, const CTamrelDoc& doc, const CBase* base, const CBase* target) {
    return frame.GetTamrelDoc() == &doc && HoldsBase(doc, base) && HoldsBase(doc, target);
}

// False when the screen could not open: nothing happened and the player keeps the step.
bool StartBattle(CMainFrame& frame, CTamrelDoc& doc, CBasePoint* source, CBase& target,
                 std::unique_ptr<CCorpsListPlus> force) {
    doc.m_HistoryArray.AddEntry(CHistory::kLandAttack, &target);
    // The step's action is used: the battle screen's end counts it.
    COperationState& state = OperationStateOf(frame);
    state.MarkPlayerAction();
    frame.RefreshAllWindows();
    // The screen owns the force from here on.
    if (frame.SwitchToLandBattleView(source, &target, force.get(), nullptr, nullptr)) {
        force.release();
        return true;
    }
    doc.m_HistoryArray.DropOpenEntry();
    state.CountActionAsAllies();
    state.EndStep();
    return false;
}

void Invade(CMainFrame& frame, CTamrelDoc& doc, CBase& base) {
    COrderScope scope(frame, OperationCommand::LandBattle, &base);
    CBase* target = AskTarget(frame, doc, base);
    std::unique_ptr<CCorpsListPlus> force;
    if (target) force = AskForce(frame, doc, base, *target);
    if (force && !StillInGame(frame, doc, &base, target)) force.reset();
    scope.End(force != nullptr);
    if (!force) return;
    if (target->GetBattleAttacker()) {
        // Reinforcements for a battle that goes on: they leave the base now and fight with its stack.
        base.DetachCorps(*force);
        target->MergeIntoAttacker(*force);
        // The step's action is used; the posted next operation counts it.
        OperationStateOf(frame).MarkPlayerAction();
        frame.RefreshAllWindows();
        PostStep(frame, TurnStep::NextOperation);
        return;
    }
    StartBattle(frame, doc, &base, *target, std::move(force));
}

void Renew(CMainFrame& frame, CTamrelDoc& doc, CBase& base) {
    COrderScope::EndUnstarted(frame);
    CCorpsListPlus* stack = base.GetBattleAttacker();
    // The pop-up offers the renewal only where a battle goes on and has not been renewed.
    if (!stack || stack->m_bJapanContinued) return;
    stack->m_bJapanContinued = 1;
    if (!StartBattle(frame, doc, nullptr, base, nullptr)) stack->m_bJapanContinued = 0;
}

} // namespace

bool RunInvasionOrder(CMainFrame& frame, int command, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    auto* base = dynamic_cast<CBase*>(object);
    if (!doc || !base) return true;
    if (command == OperationCommand::LandBattle)
        Invade(frame, *doc, *base);
    else
        Renew(frame, *doc, *base);
    return true;
}
