/*
 * Decides whether a chosen duty can be accepted and carries it out. ConfirmChoice only asks and
 * changes nothing; Apply makes the change without asking, so it belongs after a confirmed choice.
 */
#include "industry/ConstructionDuty.h"

#include "core/Notice.h"
#include "industry/TrainArray.h"
#include "model/Base.h"

CBase* CConstructionDutyRules::PartnerOf(const CTrainArray& trains, const CBase& base) {
    return trains.GetConstructionPartner(&base);
}

CString CConstructionDutyRules::PartnerText(CBase* partner) {
    return partner ? partner->GetDisplayName() : CString("工事先なし");
}

bool CConstructionDutyRules::ConfirmChoice(const CTrainArray& trains, CBase& base, int duty, CBase* partner) {
    if (duty != ConstructionDuty::kRailway) return true;
    // A railway leads somewhere or it is no railway work at all.
    if (!partner) return false;
    // Nothing would be interrupted if no complete line is under way or this very pair is being
    // built.
    if (!trains.m_pBuildBase1 || !trains.m_pBuildBase2 || trains.IsUnderConstruction(&base, partner)) return true;
    Notice question;
    question.style = 1;
    // No is the default, so the current line is given up only on a deliberate Yes.
    question.defaultButton = kNoticeNo;
    question.text.Format("現在 %s ＜＝＞ %s 間の鉄道敷設を行っています。\n中断して %s ＜＝＞ %s 間の鉄道敷設に変更しますか？",
                         trains.m_pBuildBase1->GetDisplayName().GetString(),
                         trains.m_pBuildBase2->GetDisplayName().GetString(), base.GetDisplayName().GetString(),
                         partner->GetDisplayName().GetString());
    return ShowNotice(question) == kNoticeYes;
}

void CConstructionDutyRules::Apply(CTrainArray& trains, CBase& base, int duty, CBase* partner) {
    // Without a partner the base keeps the duty it had.
    if (duty == ConstructionDuty::kRailway) {
        if (partner) trains.StartConstruction(&base, partner);
        return;
    }
    // Cancelling needs both the duty and a place on the line.
    if (base.m_nConstruction == ConstructionDuty::kRailway && trains.GetConstructionPartner(&base)) {
        trains.CancelConstruction();
        return;
    }
    base.m_nConstruction = duty;
}
