// The return and landing of air groups: strike groups and interceptors coming home, the crews'
// skill their losses cost, the breakdowns of a launch, and a patrol flight's end.
#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "air/AirReturnRules.h"
#include "core/Notice.h"
#include "document/NoticeAbout.h"
#include "document/PhaseStepRules.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"

namespace {

// The survivors bound for a Japanese fleet come down as the player spreads them over its carriers;
// without the dialog the ships take them as each can.
void LandOnCarriers(CMainFrame& frame, CTF* fleet, CAirForce& group) {
    if (!fleet) return;
    if (CMainFrame::s_parts.carrierLandingDlg)
        CMainFrame::s_parts.carrierLandingDlg(&frame, fleet, &group);
    else if (CTamrelDoc* doc = frame.GetTamrelDoc())
        group.LandOnFleet(doc->m_ShipArray);
}

} // namespace

void CAirMissionFlow::ReturnAirForce(CAirForce* group) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!group || !doc) return;
    doc->SettleReturnedLoad(*group);
    ApplyCrewSkillLoss(group);
    LandOnCarriers(m_frame, doc->LandAirForce(*group), *group);
}

void CAirMissionFlow::ReturnInterceptors(CAirForce* interceptors) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!interceptors || !doc) return;
    ApplyCrewSkillLoss(interceptors);
    LandOnCarriers(m_frame, doc->LandInterceptors(*interceptors), *interceptors);
}

void CAirMissionFlow::ReturnHeldAirForce() {
    if (!m_pRaid) return;
    const std::unique_ptr<CAirForce> interceptors(m_pRaid->TakeInterceptors());
    ReturnAirForce(interceptors.get());
}

void CAirMissionFlow::ReturnHeldInterceptors() {
    if (!m_pRaid) return;
    const std::unique_ptr<CAirForce> interceptors(m_pRaid->TakeInterceptors());
    ReturnInterceptors(interceptors.get());
}

void CAirMissionFlow::ShowAircraftBreakdowns(CAirForce* group) {
    if (!group) return;
    const CString text = FormatBreakdowns(group->m_Breakdowns);
    if (text.IsEmpty()) return;
    ShowNoticeAbout(group->m_pSource, kBreakdownCaption, text);
}

void CAirMissionFlow::ApplyCrewSkillLoss(CAirForce* group) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!group || !doc) return;
    const CString text = FormatCrewSkillDrops(LowerCrewSkill(group->m_Group, doc->m_SinarioHeader));
    if (!text.IsEmpty()) ShowNotice(kCrewSkillCaption, text);
}

void CAirMissionFlow::FinishPatrol(CAirForce* group) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!group || !doc || !doc->IsLiveObject(group->m_pSource)) return;
    FinishPatrolFlight(*doc, *group->m_pSource, group->m_nSide, group->m_Group);
    m_frame.RefreshAllWindows();
    if (IMainMapScreen* map = m_frame.GetMainMapScreen()) map->RefreshBoard();
}

void CAirMissionFlow::FlyPatrol(std::unique_ptr<CAirOrganize> organiser) {
    std::unique_ptr<CAirForce> group;
    if (IsAirOrganizeBase(organiser.get()))
        group.reset(static_cast<CAirOrganizeBase*>(organiser.get())->CreateAirForce());
    else if (IsAirOrganizeForce(organiser.get()))
        group.reset(static_cast<CAirOrganizeForce*>(organiser.get())->CreateAirForce());
    organiser.reset();
    if (!group) return;
    FinishPatrol(group.get());
    ReturnAirForce(group.get());
}

void CAirMissionFlow::OrderPanelPatrol(CBasePoint* object) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!doc || !doc->IsLiveObject(object)) return;
    std::unique_ptr<CAirOrganize> organiser;
    if (IsBase(object))
        organiser = CallFramePart(CMainFrame::s_parts, &FrameParts::airOrganizeBaseDlg, &m_frame,
                                  static_cast<CBase*>(object), kAirMissionPatrol, nullptr);
    else if (IsTF(object))
        organiser = CallFramePart(CMainFrame::s_parts, &FrameParts::airOrganizeForceDlg, &m_frame,
                                  static_cast<CTF*>(object), kAirMissionPatrol, nullptr);
    if (organiser) FlyPatrol(std::move(organiser));
}
