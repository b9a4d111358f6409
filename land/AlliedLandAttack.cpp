#include "land/AlliedLandAttack.h"

#include <memory>

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "land/DefenseOrganizeDlg.h"
#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "model/History.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"

bool StartAlliedLandAttack(CMainFrame& frame, bool landing, CCorpsListPlus* force, CBasePoint* origin, CBase* target) {
    std::unique_ptr<CCorpsListPlus> attackers(force);
    CTamrelDoc* doc = frame.GetTamrelDoc();
    // A record that outlived its base or its origin (taken or sunk since it was posted) attacks nothing.
    if (!doc || !attackers || !target || !doc->IsLiveObject(target) || (origin && !doc->IsLiveObject(origin)))
        return false;
    doc->m_HistoryArray.AddEntry(CHistory::kLandDefence, target);
    OperationStateOf(frame).BeginStep();
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->BlinkMarker(target);
    ShowNotice("", target->GetDisplayName() + (landing ? "より入電、敵軍上陸せり！" : "より入電、敵軍侵攻せり！"));
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->BlinkMarker(nullptr);
    std::unique_ptr<CCorpsListPlus> defence;
    CDefenseOrganizeDlg dlg(&frame);
    dlg.m_pOrigin = origin;
    dlg.m_pBase = target;
    dlg.m_pAttackers = attackers.get();
    if (dlg.DoModal() == IDOK) defence = dlg.TakeDefenceForce();
    // The battle's end counts the command as the Allies' action.
    OperationStateOf(frame).CountActionAsAllies();
    CCorpsListPlus* attacking = attackers.release();
    CCorpsListPlus* defending = defence.release();
    if (frame.SwitchToLandBattleView(origin, target, attacking, defending, nullptr)) return true;
    delete attacking;
    delete defending;
    doc->m_HistoryArray.DropOpenEntry();
    OperationStateOf(frame).EndStep();
    return false;
}

bool ResumeAlliedLandBattle(CMainFrame& frame, CBase* base) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    if (!doc || !base || !doc->IsLiveObject(base) || !base->GetBattleAttacker()) return false;
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->BlinkMarker(base);
    ShowNotice("", base->GetDisplayName() + "より入電、戦闘再開せり！");
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->BlinkMarker(nullptr);
    doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, base);
    // The battle's end counts the command as the Allies' action.
    OperationStateOf(frame).MarkAlliedAction();
    if (frame.SwitchToLandBattleView(nullptr, base, nullptr, nullptr, nullptr)) return true;
    doc->m_HistoryArray.DropOpenEntry();
    OperationStateOf(frame).EndStep();
    return false;
}
