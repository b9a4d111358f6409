// An airborne drop's land side: with the target the player says whether land units join the drop
// (from a base next to the target or from a fleet near it) or the paratroops go alone, and after
// the drop the land battle opens on the target with the paratroops that landed and the units that
// joined them.
#include <memory>
#include <utility>
#include <vector>

#include "air/AirForce.h"
#include "air/AirOrganize.h"
#include "air/AirReturnRules.h"
#include "air/AirborneAttackPlan.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/CorpsListPlus.h"
#include "model/History.h"
#include "model/LandingPlan.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/AirborneFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"

namespace {

// The cargo of a landing's ships as it was before they put it ashore.
class LandingCargoBackup {
public:
    explicit LandingCargoBackup(const LandingPlan& plan) {
        for (int i = 0; i < plan.m_Ships.GetSize(); ++i)
            if (CShip* ship = plan.m_Ships.GetAtOrNull(i); ship && ship->m_pCargo)
                m_cargo.emplace_back(ship, *ship->m_pCargo);
    }
    void Restore() const {
        for (const auto& [ship, cargo] : m_cargo)
            if (ship->m_pCargo) ship->m_pCargo->Copy(cargo);
    }

private:
    std::vector<std::pair<CShip*, CCarryList>> m_cargo;
};

bool AskYesNo(const char* text) {
    Notice question;
    question.style = 1;
    question.text = text;
    return ShowNotice(question) == kNoticeYes;
}

} // namespace

CAirborneFlow::CAirborneFlow(CMainFrame& frame, CAirMissionFlow& airMission)
    : m_frame(frame), m_airMission(airMission) {}

bool CAirborneFlow::ChooseAirborneTarget(CBasePoint* target) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    // Troops are dropped on a base.
    auto* base = dynamic_cast<CBase*>(target);
    if (!base || !doc || !m_airMission.m_pAirOrganize) return false;
    CBasePointArray candidates;
    doc->CollectJointAttackPoints(*base, candidates);
    if (candidates.GetSize() > 0) {
        if (AskYesNo("協同攻撃を行いますか？")) {
            const bool organised = CallFramePart(CMainFrame::s_parts, &FrameParts::airborneJointAttack, m_frame,
                                                 *m_airMission.m_pAirOrganize, base, candidates);
            // The game may have gone, or the target left it, while the dialogs were open.
            if (m_frame.GetTamrelDoc() != doc || !doc->IsLiveObject(base)) {
                if (m_frame.GetTamrelDoc() == doc) m_airMission.EndAirOperation();
                return false;
            }
            if (!organised) {
                // Another target may be picked.
                if (IMainMapScreen* map = m_frame.GetMainMapScreen()) map->MarkTarget(nullptr);
                return false;
            }
            doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, base);
            return true;
        }
    } else if (!AskYesNo("単独空挺作戦を行いますか？")) {
        return false;
    }
    auto plan = std::make_unique<AirborneAttackPlan>();
    plan->m_pTarget = base;
    m_airMission.m_pAirOrganize->m_pAttackPlan = std::move(plan);
    doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, base);
    return true;
}

void CAirborneFlow::AfterAirborneDrop() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!m_airMission.m_pRaid || !doc) return;
    CAirForce& raid = *m_airMission.m_pRaid;
    m_airMission.ForgetGoneEnds();
    // The plan and the landing ships are used up here, whatever the battle does.
    std::unique_ptr<AirborneAttackPlan> plan = std::move(raid.m_pAttackPlan);
    std::unique_ptr<LandingPlan> ships = std::move(raid.m_pLandingPlan);
    auto* target = dynamic_cast<CBase*>(raid.m_pTarget);
    CBasePoint* origin = plan ? plan->m_pOrigin : nullptr;
    // Land units whose base or fleet is gone do not come.
    if (origin && !doc->IsLiveObject(origin)) origin = nullptr;
    std::unique_ptr<CCorpsListPlus> attackers;
    std::unique_ptr<LandingCargoBackup> cargo;
    if (origin && ships && IsTF(origin)) {
        cargo = std::make_unique<LandingCargoBackup>(*ships);
        attackers = std::make_unique<CCorpsListPlus>();
        ships->Unload(*attackers);
    } else if (origin && plan->m_pCorps) {
        attackers = std::move(plan->m_pCorps);
    }
    if (!attackers) origin = nullptr;
    std::unique_ptr<CCorpsListPlus> defence;
    if (raid.m_nSide == kSideAllied) {
        if (target)
            defence = CallFramePart(CMainFrame::s_parts, &FrameParts::airborneDefenceDlg, m_frame, origin, target,
                                    attackers.get(), raid.m_pAirborneTroops.get());
        m_frame.m_operation.CountActionAsAllies();
    } else {
        m_frame.m_operation.CountActionAsPlayers();
    }
    m_frame.m_operation.BeginStep();
    CView* raidScreen = m_frame.m_pBombingBaseView;
    if (target &&
        m_frame.SwitchToLandBattleView(origin, target, attackers.get(), defence.get(), raid.m_pAirborneTroops.get())) {
        // The battle screen owns both forces; the raid screen it replaced is done with.
        attackers.release();
        defence.release();
        if (raidScreen && raidScreen == m_frame.m_pBombingBaseView && m_frame.GetActiveView() != raidScreen) {
            m_frame.HideScreenView(raidScreen);
            m_frame.DestroyScreenView(raidScreen);
        }
        return;
    }
    // No battle: the ships keep their cargo, the marching units their base, and the troops on the
    // ground fly back with the rest.
    if (cargo) cargo->Restore();
    if (CCorpsList* troops = raid.m_pAirborneTroops.get()) ReboardLandedTroops(*troops);
    // The raid screen is still up: its return brings the map back, and the map's follow-up step
    // sends the group home as after any raid on a base.
    if (m_frame.m_pBombingBaseView && m_frame.GetActiveView() == m_frame.m_pBombingBaseView) {
        m_frame.ReturnFromBombingBaseView(TurnStep::BaseRaidOver);
        return;
    }
    m_airMission.AfterRaid();
}
